#include "appeals/card/DeclarantSearch.h"

#include "appeals/card/ComplaintEditorForm.h"

#include "appeals/card/ComplaintCardStatements.h"
#include "appeals/card/ComplaintChecks.h"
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

#include <QComboBox>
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
    TDeclarantSearchCard search;
    search.Owner = &card_;
    search.Query = card_.mainQuery_;
    search.ScopeField = QStringLiteral("REG_JOURNAL_ID");
    search.ScopeKey = c.RegJournalParams.Id;
    search.ErrorCode = card_.checks_->ErrorCode();
    search.NameEdit = card_.DeclarantNameEdit;
    search.SexBox = card_.DeclarantSexBox;
    search.FullAddressEdit = card_.FullAddressEdit;
    search.TelephoneEdit = card_.TelephoneEdit;
    search.Category = &c.DECLARANT_CATEGORY_ID;
    search.Status = &c.DECLARANT_SOCIAL_STATUS_ID;
    search.Address = &c.ADDRESS_ID;
    search.SetAdminUnit = [&c](const Variant& key, const QString& name) {
        c.ADMIN_UNIT_ID.Key = key;
        c.ADMIN_UNIT_ID.SetValue(0, Variant(name));
        c.ADMIN_UNIT_ID.UpdateEditors(nullptr);
    };
    SearchEarlierDeclarants(search, ctrl, handled);
}

void SearchEarlierDeclarants(const TDeclarantSearchCard& card, bool ctrl, bool& handled)
{
    const QString name = card.NameEdit->text().trimmed();
    if (name.isEmpty())
        return;
    // The typed words are the beginnings of the name's words, in their order.
    QString pattern = name;
    pattern.replace(u' ', u'%');
    pattern += u'%';
    TIBQuery* q = card.Query->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral(
            "SELECT DECLARANT_NAME,DECLARANT_SEX,ADDRESS_ID,ADDRESS,DECLARANT_CATEGORY_ID,CATEGORY_SHORT_NAME,"
            "CATEGORY_FULL_NAME,DECLARANT_SOCIAL_STATUS_ID,SOCIAL_STATUS_NAME,ADMIN_UNIT_ID,ADMIN_UNIT_NAME,TELEPHONE,"
            "COUNT(*) AS REC_COUNT FROM DECLARANT_AUTO_COMPLITE_VIEW WHERE %1=:ID AND DECLARANT_NAME LIKE "
            ":DECLARANT_NAME GROUP BY DECLARANT_NAME,DECLARANT_SEX,ADDRESS_ID,ADDRESS,DECLARANT_CATEGORY_ID,"
            "CATEGORY_SHORT_NAME,CATEGORY_FULL_NAME,DECLARANT_SOCIAL_STATUS_ID,SOCIAL_STATUS_NAME,ADMIN_UNIT_ID,"
            "ADMIN_UNIT_NAME,TELEPHONE ORDER BY 13 DESC, 1").arg(card.ScopeField));
        q->ParamByName(QStringLiteral("ID")).SetValue(card.ScopeKey);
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
            auto* chooser = CreateDBExtForm<TDeclarantAutoCompliteForm>(card.Owner, card.Query->DataSource());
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
        card.NameEdit->setText(field("DECLARANT_NAME").AsString());
        card.SexBox->setCurrentIndex(field("DECLARANT_SEX").IsNull() ? 2 : field("DECLARANT_SEX").AsInteger());
        card.Category->Key = field("DECLARANT_CATEGORY_ID").AsVariant();
        card.Category->SetValue(1, field("CATEGORY_FULL_NAME").AsVariant());
        card.Category->UpdateEditors(nullptr);
        card.Status->Key = field("DECLARANT_SOCIAL_STATUS_ID").AsVariant();
        card.Status->SetValue(0, field("SOCIAL_STATUS_NAME").AsVariant());
        card.Status->UpdateEditors(nullptr);
        card.FullAddressEdit->setText(field("ADDRESS").IsNull() ? QString() : field("ADDRESS").AsString());
        // A known telephone is never wiped by a row without one.
        if (!field("TELEPHONE").IsNull())
            card.TelephoneEdit->setText(field("TELEPHONE").AsString());
        card.SetAdminUnit(field("ADMIN_UNIT_ID").AsVariant(), field("ADMIN_UNIT_NAME").AsString());
        const Variant addressId = field("ADDRESS_ID").AsVariant();
        q->Close();
        if (!addressId.IsEmptyOrNull()) {
            q->SetSQLText(QStringLiteral("SELECT * FROM COMPL$GETFULLADDRESSNAME(:ID)"));
            q->ParamByName(QStringLiteral("ID")).SetValue(addressId);
            q->Open();
            card.Address->Key = addressId;
            card.Address->Text = q->FieldByName(QStringLiteral("ADDRESS")).AsString();
            card.Address->AdminUnit.Key = q->FieldByName(QStringLiteral("ADMIN_UNIT_ID")).AsVariant();
            card.Address->AdminUnit.Text = q->FieldByName(QStringLiteral("ADMIN_UNIT_NAME")).AsString();
            card.Address->UpdateEditors(nullptr);
            q->Close();
        }
    } catch (const EIBError& e) {
        q->Close();
        handled = true;
        ProcessDatabaseError(card.Owner->LocalDataModule, e, card.ErrorCode, card.Owner, {}, true);
    }
}
