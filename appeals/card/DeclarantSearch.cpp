#include "appeals/card/DeclarantSearch.h"

#include "appeals/card/ComplaintEditorForm.h"

#include "appeals/card/ComplaintCardStatements.h"
#include "appeals/card/DeclarantAutoCompliteForm.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/ListLookUps.h"
#include "platform/IBSQL.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "shell/Editorssettings.h"
#include "shell/Windowdispatcher.h"
#include "filters/Localfilters.h"
#include "tasks/stages/Taskstagedata.h"

#include <QKeyEvent>




using namespace ComplaintCardStatements;

namespace {

// The beginning of a LIKE pattern up to its first wildcard: every name the pattern matches starts
// with it. At most 60 characters, which the transaction's context (255 bytes) always holds; a
// shorter beginning is still one that every match starts with.
QString patternBeginning(const QString& pattern)
{
    qsizetype end = 0;
    while (end < pattern.size() && end < 60 && pattern[end] != u'%' && pattern[end] != u'_')
        ++end;
    if (end > 0 && pattern[end - 1].isHighSurrogate())
        --end;
    return pattern.left(end);
}

// For the time the earlier declarants are searched, the beginning of the typed name is in the
// card's transaction, where DECLARANT_AUTO_COMPLITE_VIEW finds it and reads only the appeals
// whose names start so (through the index on the name) instead of every appeal of the journal.
// The view offers the same rows with or without it; it is taken away again before anything else
// reads the view in that transaction.
class DeclarantNameBeginning {
public:
    DeclarantNameBeginning(TIBQuery* query, const QString& beginning)
        : sql_(query->Database(), query->Transaction())
    {
        if (beginning.isEmpty())
            return;
        if (!query->Transaction()->InTransaction())
            query->Transaction()->StartTransaction();
        set(beginning);
        set_ = true;
    }
    ~DeclarantNameBeginning()
    {
        // After an error: the statement's own error is the one reported.
        try {
            Clear();
        } catch (...) {
        }
    }
    void Clear()
    {
        if (!set_ || !sql_.Transaction()->InTransaction())
            return;
        set_ = false;
        set(QString());
    }

private:
    void set(const QString& beginning)
    {
        sql_.SetSQLText(QStringLiteral(
            "SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'DECLARANT_NAME_PREFIX', :PREFIX) FROM RDB$DATABASE"));
        if (beginning.isEmpty())
            sql_.ParamByName(QStringLiteral("PREFIX")).Clear();
        else
            sql_.ParamByName(QStringLiteral("PREFIX")).SetAsString(beginning);
        sql_.ExecQuery();
        sql_.Close();
    }

    TIBSQL sql_;
    bool set_ = false;
};


} // namespace

void TDeclarantSearch::NameKey(QKeyEvent* event, bool& handled)
{
    if (card_.DeclarantNameEdit->isReadOnly() || card_.readOnly_)
        return;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    TComplaintData& c = *card_.complaint_;
    if (!ctrl && (!GetApplicationSettings().EditorsSettings.ComplaintEditor.DeclAutoCompliteByDef || c.HasId()))
        return;
    const QString name = card_.DeclarantNameEdit->text().trimmed();
    if (name.isEmpty())
        return;
    // The typed words are the beginnings of the name's words, in their order.
    QString pattern = name;
    pattern.replace(u' ', u'%');
    pattern += u'%';
    TIBQuery* q = card_.mainQuery_->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral(
            "SELECT DECLARANT_NAME,DECLARANT_SEX,ADDRESS_ID,ADDRESS,DECLARANT_CATEGORY_ID,CATEGORY_SHORT_NAME,"
            "CATEGORY_FULL_NAME,DECLARANT_SOCIAL_STATUS_ID,SOCIAL_STATUS_NAME,ADMIN_UNIT_ID,ADMIN_UNIT_NAME,TELEPHONE,"
            "COUNT(*) AS REC_COUNT FROM DECLARANT_AUTO_COMPLITE_VIEW WHERE REG_JOURNAL_ID=:ID AND DECLARANT_NAME LIKE "
            ":DECLARANT_NAME GROUP BY DECLARANT_NAME,DECLARANT_SEX,ADDRESS_ID,ADDRESS,DECLARANT_CATEGORY_ID,"
            "CATEGORY_SHORT_NAME,CATEGORY_FULL_NAME,DECLARANT_SOCIAL_STATUS_ID,SOCIAL_STATUS_NAME,ADMIN_UNIT_ID,"
            "ADMIN_UNIT_NAME,TELEPHONE ORDER BY 13 DESC, 1"));
        q->ParamByName(QStringLiteral("ID")).SetValue(c.RegJournalParams.Id);
        q->ParamByName(QStringLiteral("DECLARANT_NAME")).SetAsString(pattern);
        {
            // The grouping and the sort read every row of the view before the first one comes,
            // so the beginning is needed only while the statement opens.
            DeclarantNameBeginning beginning(q, patternBeginning(pattern));
            q->Open();
            beginning.Clear();
        }
        if (q->IsEmpty()) {
            q->Close();
            handled = ctrl;
            return;
        }
        int result = 0;
        for (;;) {
            auto* chooser = CreateDBExtForm<TDeclarantAutoCompliteForm>(&card_, card_.mainQuery_->DataSource());
            result = chooser->Execute();
            const bool again = chooser->ClosedByReset;
            delete chooser;
            if (!again)
                break;
        }
        if (result != 1) {
            q->Close();
            handled = ctrl;
            return;
        }
        auto field = [q](const char* f) -> TField& { return q->FieldByName(QString::fromLatin1(f)); };
        card_.DeclarantNameEdit->setText(field("DECLARANT_NAME").AsString());
        card_.DeclarantSexBox->setCurrentIndex(field("DECLARANT_SEX").IsNull() ? 2 : field("DECLARANT_SEX").AsInteger());
        c.DECLARANT_CATEGORY_ID.Key = field("DECLARANT_CATEGORY_ID").AsVariant();
        c.DECLARANT_CATEGORY_ID.SetValue(1, field("CATEGORY_FULL_NAME").AsVariant());
        c.DECLARANT_CATEGORY_ID.UpdateEditors(nullptr);
        c.DECLARANT_SOCIAL_STATUS_ID.Key = field("DECLARANT_SOCIAL_STATUS_ID").AsVariant();
        c.DECLARANT_SOCIAL_STATUS_ID.SetValue(0, field("SOCIAL_STATUS_NAME").AsVariant());
        c.DECLARANT_SOCIAL_STATUS_ID.UpdateEditors(nullptr);
        card_.FullAddressEdit->setText(field("ADDRESS").IsNull() ? QString() : field("ADDRESS").AsString());
        // A known telephone is never wiped by a row without one.
        if (!field("TELEPHONE").IsNull())
            card_.TelephoneEdit->setText(field("TELEPHONE").AsString());
        c.ADMIN_UNIT_ID.Key = field("ADMIN_UNIT_ID").AsVariant();
        c.ADMIN_UNIT_ID.SetValue(0, field("ADMIN_UNIT_NAME").AsVariant());
        c.ADMIN_UNIT_ID.UpdateEditors(nullptr);
        const Variant addressId = field("ADDRESS_ID").AsVariant();
        q->Close();
        if (!addressId.IsEmptyOrNull()) {
            q->SetSQLText(QStringLiteral("SELECT * FROM COMPL$GETFULLADDRESSNAME(:ID)"));
            q->ParamByName(QStringLiteral("ID")).SetValue(addressId);
            q->Open();
            c.ADDRESS_ID.Key = addressId;
            c.ADDRESS_ID.Text = q->FieldByName(QStringLiteral("ADDRESS")).AsString();
            c.ADDRESS_ID.AdminUnit.Key = q->FieldByName(QStringLiteral("ADMIN_UNIT_ID")).AsVariant();
            c.ADDRESS_ID.AdminUnit.Text = q->FieldByName(QStringLiteral("ADMIN_UNIT_NAME")).AsString();
            c.ADDRESS_ID.UpdateEditors(nullptr);
            q->Close();
        }
    } catch (const EIBError& e) {
        q->Close();
        handled = true;
        ProcessDatabaseError(card_.LocalDataModule, e, card_.existing_ ? kChangeContext : kAddContext, &card_, {}, true);
    }
}
