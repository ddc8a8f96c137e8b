/*
 * Builds the document type editor on the shared record frame and moves its values between the
 * controls and Data. The constructor creates and places the edits, fills them from Data, then
 * attaches the checks that run on Enter and applies the modes. CheckFields carries the accepted
 * entries back into Data, and PrepareInsert binds the insert from Data alone, so it relies on
 * CheckFields having passed first.
 */
#include "handbooks/editors/DocTypeEditorForm.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/Variantservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "handbooks/editors/RecordEditorTexts.h"
#include "platform/IBQuery.h"
#include "shell/Categoryrecords.h"
#include "shell/Windowcodes.h"

namespace {

const THandbookRecordKind& docTypes()
{
    // Built on the first call and kept until the program ends, so the reference handed to the base
    // constructor stays valid. The texts are held by address, not copied.
    static const THandbookRecordKind kind{
        "DocTypeEditorForm", &Esr::_strDocTypeBox, &Esr::_strDocTypeAdd, &Esr::_strDocTypeEdit,
        &Esr::_strDocTypeMultipleEdit, wcDocTypeCategories, QStringLiteral("DOCUMENT_TYPES_VIEW"), 0x1F01E};
    return kind;
}

} // namespace

TDocTypeEditorForm::TDocTypeEditorForm(TDocTypeData& data, QWidget* owner, TIBDatabase* database,
                                       TIBTransaction* transaction)
    : THandbookRecordEditorForm(data, docTypes(), owner, database, transaction), Data(data)
{
    CategoryEdit->setToolTip(Esr::_strDocTypeCategoryHint);
    CodeEdit = AddEdit("CodeEdit", Esr::_strDocTypeCodeHint, 8, true);
    NameEdit = AddEdit("NameEdit", Esr::_strDocTypeNameHint, 100);
    ShortNameEdit = AddEdit("ShortNameEdit", Esr::_strDocTypeShortNameHint, 50);
    MakeExecuteTerm();

    // The grid has four columns: the category spans three and the code takes the fourth. Rows
    // advance by two from one line of fields to the next, so a new line needs the rows below it
    // moved by two.
    Place(CategoryEdit, Esr::_strDocTypeCategoryLabel, 0, 0, 3);
    Place(CodeEdit, Esr::_strRecordCodeLabel, 0, 3);
    Place(NameEdit, Esr::_strRecordNameLabel, 2, 0, 4);
    Place(ShortNameEdit, Esr::_strRecordShortNameLabel, 4, 0, 2);
    Place(MaxExecuteTermEdit, Esr::_strRecordMaxTermLabel, 4, 2);
    Place(TermUnitsBox, QString(), 4, 3);
    Place(StartTermEdit, Esr::_strRecordPeriodLabel, 6, 0, 2);
    Place(StopTermEdit, Esr::_strRecordStopTermLabel, 6, 2, 2);
    Place(DescriptionMemo, Esr::_strRecordCommentLabel, 8, 0, 4);
    ChainTabOrder({CategoryEdit, CodeEdit, NameEdit, ShortNameEdit, MaxExecuteTermEdit, TermUnitsBox, StartTermEdit,
                   StopTermEdit, DescriptionMemo});
    resize(ScaleValue(440), ScaleValue(340));

    CodeEdit->setText(Data.CODE);
    NameEdit->setText(Data.NAME);
    ShortNameEdit->setText(Data.SHORT_NAME);
    DescriptionMemo->setPlainText(Data.DESCRIPTION);
    BindExecuteTerm(Data.MAX_EXECUTE_TERM, Data.EXECUTE_TERM_UNITS, false);

    RequireOnEnter(CodeEdit, Esr::_strDocTypeEM2);
    // The short name may stay empty; Enter in it checks the full name again.
    RequireOnEnter(NameEdit, Esr::_strDocTypeEM4);
    RequireOnEnter(ShortNameEdit, Esr::_strDocTypeEM4, NameEdit);
    CheckTermOnEnter([this] { return checkMaxTerm(); });
    ApplyModes(CodeEdit, {NameEdit, ShortNameEdit, StartTermEdit, StopTermEdit, DescriptionMemo});
}

// Shared by the Enter check and CheckFields, so that leaving the field and accepting the record
// apply the same limits and show the same message.
bool TDocTypeEditorForm::checkMaxTerm()
{
    return CheckExecuteTerm(Data.MAX_EXECUTE_TERM, true, 0, Esr::_strMaxExecutionTermErr);
}

// Stops at the first refusal. Entries read before it are already in Data by then, so Data counts
// as accepted only when the result is true. The period is checked before the code, whose
// uniqueness depends on it, and the question about a repeated name comes last, once nothing else
// can refuse.
bool TDocTypeEditorForm::CheckFields()
{
    if (!RequireCategory(Esr::_strDocTypeEM1))
        return false;
    // In a batch edit the code, names and comment in Data are left as they were; the edits are not
    // read back.
    const bool batch = Data.BatchEdit != 0;
    if (!batch) {
        if (!RequireText(CodeEdit, Esr::_strDocTypeEM2, Data.CODE) || !RequireText(NameEdit, Esr::_strDocTypeEM4, Data.NAME))
            return false;
        Data.SHORT_NAME = ShortNameEdit->text().trimmed();
        Data.DESCRIPTION = DescriptionMemo->toPlainText().trimmed();
    }
    if (!checkMaxTerm())
        return false;
    // The index itself is stored as the unit, so the order of the items in the box is part of the
    // stored data; reordering them would change the meaning of existing records.
    Data.EXECUTE_TERM_UNITS = TermUnitsBox->currentIndex();
    if (batch)
        return true;
    // The period's order is checked as in the other kinds, so that no type is stored with a stop
    // before its start (which its code check would then treat as an empty period).
    return CheckPeriodDates() && CheckPeriodOrder() && CheckCodeInPeriod(Data.CODE, Esr::_strDocTypeEM3, CodeEdit)
           && AcceptNameInUse(QStringLiteral("DONT_USE=0 AND UPPER(NAME)=:NAME"), Data.NAME, Esr::_strDocTypeEM5, NameEdit);
}

// Only sets the statement and its parameters; opening the query is left to the caller, which gets
// back the name of the result column holding the new id. BindPeriod has to supply the two
// parameters not set here, START_DATE and STOP_DATE.
QString TDocTypeEditorForm::PrepareInsert(TIBQuery* q)
{
    q->SetSQLText(QStringLiteral("SELECT * FROM WF$INSDOCTYPE(NULL,:CATEGORYID,:CODE,:NAME,:SHORTNAME,:MAXEXECUTETERM,"
                                 ":EXECUTETERMUNITS,:DESCRIPTION,:START_DATE,:STOP_DATE)"));
    q->ParamByName(QStringLiteral("CATEGORYID")).SetValue(Data.CATEGORY_ID.Key);
    q->ParamByName(QStringLiteral("CODE")).SetAsString(Data.CODE);
    q->ParamByName(QStringLiteral("NAME")).SetAsString(Data.NAME);
    // The optional texts pass through StrToVariant, while the code and name, which CheckFields
    // requires, are bound as plain strings.
    q->ParamByName(QStringLiteral("SHORTNAME")).SetValue(StrToVariant(Data.SHORT_NAME));
    q->ParamByName(QStringLiteral("MAXEXECUTETERM")).SetAsInteger(Data.MAX_EXECUTE_TERM);
    q->ParamByName(QStringLiteral("EXECUTETERMUNITS")).SetAsInteger(Data.EXECUTE_TERM_UNITS);
    q->ParamByName(QStringLiteral("DESCRIPTION")).SetValue(StrToVariant(Data.DESCRIPTION));
    BindPeriod(q);
    return QStringLiteral("DOC_TYPE_ID");
}
