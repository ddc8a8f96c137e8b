/*
 * Edits one affair on the shared frame of THandbookRecordEditorForm. The constructor creates and
 * places the controls, fills them from Data and attaches the checks made on leaving a field.
 * CheckFields repeats those checks, adds the ones that concern the whole record and stores the
 * entries in Data. PrepareInsert binds its parameters from Data and not from the controls, so it
 * relies on CheckFields having succeeded first.
 */
#include "handbooks/editors/NomAffairEditorForm.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/Variantservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "handbooks/editors/RecordEditorTexts.h"
#include "platform/IBQuery.h"
#include "shell/Categoryrecords.h"
#include "shell/Windowcodes.h"

#include <QGridLayout>

namespace {

// The description is built on the first call and then shared by all forms of this kind. Being
// static, it can be handed to the base constructor by reference without dying with the call.
const THandbookRecordKind& affairs()
{
    static const THandbookRecordKind kind{
        "NomAffairEditorForm", &Esr::_strNomAffairBox, &Esr::_strNomAffairAdd, &Esr::_strNomAffairEdit,
        &Esr::_strNomAffairMultipleEdit, wcNomAffairCategories, QStringLiteral("NOMENCLATURE_OF_AFFAIRS_VIEW"), 0x1F029};
    return kind;
}

} // namespace

// The base and the Data member refer to the same caller-owned record, which therefore has to
// outlive the form.
TNomAffairEditorForm::TNomAffairEditorForm(TNomAffairData& data, QWidget* owner, TIBDatabase* database,
                                           TIBTransaction* transaction)
    : THandbookRecordEditorForm(data, affairs(), owner, database, transaction), Data(data)
{
    CategoryEdit->setToolTip(Esr::_strNomAffairCategoryHint);
    CodeEdit = AddEdit("CodeEdit", Esr::_strNomAffairCodeHint, 20, true);
    NameMemo = AddMemo("NameMemo", Esr::_strNomAffairNameHint, 200);
    NameMemo->SetWantReturns(false);
    MakeExecuteTerm();
    StorageTermEdit = AddEdit("StorageTermEdit", Esr::_strNomAffairStorageHint, 9, true);
    // Digits alone keep out a minus sign but not a zero, so checkStorageTerm still has to test the
    // minimum.
    AcceptDigitsOnly(StorageTermEdit);
    // One widget under two pointers: what is done to CommentMemo is done to the frame's
    // DescriptionMemo.
    CommentMemo = DescriptionMemo;
    CommentMemo->setObjectName(QStringLiteral("CommentMemo"));
    CommentMemo->setToolTip(Esr::_strNomAffairCommentHint);
    SetMemoBacktabToStart(false);

    // The grid has four columns: the category spans columns 0 to 2 and the code takes column 3,
    // while in row 4 the term, its unit and the storage term take 1 + 1 + 2.
    Place(CategoryEdit, Esr::_strNomAffairCategoryLabel, 0, 0, 3);
    Place(CodeEdit, Esr::_strRecordCodeLabel, 0, 3);
    Place(NameMemo, Esr::_strRecordNameLabel, 2, 0, 4);
    Place(MaxExecuteTermEdit, Esr::_strRecordMaxTermLabel, 4, 0);
    Place(TermUnitsBox, QString(), 4, 1);
    Place(StorageTermEdit, Esr::_strNomAffairStorageLabel, 4, 2, 2);
    Place(StartTermEdit, Esr::_strRecordPeriodLabel, 6, 0, 2);
    Place(StopTermEdit, Esr::_strRecordStopTermLabel, 6, 2, 2);
    Place(CommentMemo, Esr::_strRecordCommentLabel, 8, 0, 4);
    // The category and period controls come from the base, so creation order would not match the
    // layout; a control added to the grid belongs in this chain too.
    ChainTabOrder({CategoryEdit, CodeEdit, NameMemo, MaxExecuteTermEdit, TermUnitsBox, StorageTermEdit, StartTermEdit,
                   StopTermEdit, CommentMemo});
    NameMemo->setMaximumHeight(ScaleValue(50));
    resize(ScaleValue(440), ScaleValue(360));

    CodeEdit->setText(Data.CODE);
    NameMemo->setPlainText(Data.NAME);
    CommentMemo->setPlainText(Data.DESCRIPTION);
    BindExecuteTerm(Data.MAX_EXECUTE_TERM, Data.EXECUTE_TERM_UNITS, false);
    // Zero means that no storage term is set and is shown as an empty field. Shown as "0" it would
    // fail the minimum of 1 in checkStorageTerm; a term of 5 is shown as "5".
    StorageTermEdit->setText(Data.STORAGE_TERM == 0 ? QString() : QString::number(Data.STORAGE_TERM));

    CheckTermOnEnter([this] { return checkMaxTerm(); });
    // The check is given the address of Data.STORAGE_TERM, so the record can change on leaving the
    // field, before the card is accepted.
    StorageTermEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) { canSet = checkStorageTerm(); };
    // The category and the execution term are left out of the list, being the fields a batch edit
    // sets.
    ApplyModes(CodeEdit, {NameMemo, StorageTermEdit, StartTermEdit, StopTermEdit, CommentMemo});
}

bool TNomAffairEditorForm::checkMaxTerm()
{
    return CheckExecuteTerm(Data.MAX_EXECUTE_TERM, true, 0, Esr::_strMaxExecutionTermErr);
}

// An empty field passes, 0 is refused with the message and 1 is the smallest term accepted.
bool TNomAffairEditorForm::checkStorageTerm()
{
    return CheckIntegerEdit(this, StorageTermEdit, QString(), &Data.STORAGE_TERM, TAllowEmpty::Yes, nullptr,
                            TIntegerLimits{.CheckMin = true, .MinValue = 1, .MinMessage = Esr::_strNomAffairEM4});
}

// Values reach Data while the checks run, so after a refusal it may already hold some of the new
// entries.
bool TNomAffairEditorForm::CheckFields()
{
    if (!RequireCategory(Esr::_strNomAffairEM1))
        return false;
    const bool batch = Data.BatchEdit != 0;
    if (!batch
        && (!RequireText(CodeEdit, Esr::_strNomAffairEM2, Data.CODE) || !RequireText(NameMemo, Esr::_strNomAffairEM3, Data.NAME)))
        return false;
    if (!checkMaxTerm() || !checkStorageTerm() || !CheckPeriodDates())
        return false;
    // The unit is stored as its position in the box; reordering the box's items would change the
    // meaning of stored records.
    Data.EXECUTE_TERM_UNITS = TermUnitsBox->currentIndex();
    Data.DESCRIPTION = CommentMemo->toPlainText().trimmed();
    if (batch)
        return true;
    // The order matters: the search for the code in overlapping periods needs a period whose ends
    // are in order, and the question about the name comes last, so it is not asked for a record
    // that would be refused anyway.
    return CheckPeriodOrder() && CheckCodeInPeriod(Data.CODE, Esr::_strNomAffairEM5, CodeEdit)
           && AcceptNameInUse(QStringLiteral("DONT_USE=0 AND UPPER(NAME)=:NAME"), Data.NAME, Esr::_strNomAffairEM6,
                              NameMemo);
}

// The insertion is a select from a stored procedure, with NULL passed in place of the key; the
// caller gets the field name NOMENCLATURE_ID along with the prepared query.
QString TNomAffairEditorForm::PrepareInsert(TIBQuery* q)
{
    q->SetSQLText(QStringLiteral("SELECT * FROM WF$INSNOMENCLATUREOFAFFAIR(NULL,:CATEGORYID,:CODE,:NAME,:MAXEXECUTETERM,"
                                 ":EXECUTETERMUNITS,:STORAGETERM,:DESCRIPTION,:START_DATE,:STOP_DATE)"));
    q->ParamByName(QStringLiteral("CATEGORYID")).SetValue(Data.CATEGORY_ID.Key);
    q->ParamByName(QStringLiteral("CODE")).SetAsString(Data.CODE);
    q->ParamByName(QStringLiteral("NAME")).SetAsString(Data.NAME);
    q->ParamByName(QStringLiteral("MAXEXECUTETERM")).SetAsInteger(Data.MAX_EXECUTE_TERM);
    q->ParamByName(QStringLiteral("EXECUTETERMUNITS")).SetAsInteger(Data.EXECUTE_TERM_UNITS);
    q->ParamByName(QStringLiteral("STORAGETERM")).SetAsInteger(Data.STORAGE_TERM);
    q->ParamByName(QStringLiteral("DESCRIPTION")).SetValue(StrToVariant(Data.DESCRIPTION));
    // Supplies START_DATE and STOP_DATE, the two parameters of the statement not set above.
    BindPeriod(q);
    return QStringLiteral("NOMENCLATURE_ID");
}
