/*
 * Edits one question on the shared frame of THandbookRecordEditorForm. The constructor lays out
 * the controls, fills them from Data and sets the checks for leaving a field; CheckFields checks
 * the card as a whole and stores the entries in Data. PrepareInsert then binds those stored
 * values, so it depends on a successful CheckFields.
 */
#include "handbooks/editors/QuestionEditorForm.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "handbooks/editors/RecordEditorTexts.h"
#include "platform/IBQuery.h"
#include "shell/Categoryrecords.h"
#include "shell/Windowcodes.h"

namespace {

// Built once on first use and static, so the reference passed to the base constructor stays valid
// after the call.
const THandbookRecordKind& questions()
{
    static const THandbookRecordKind kind{
        "QuestionEditorForm", &Esr::_strQuestionBox, &Esr::_strQuestionAdd, &Esr::_strQuestionEdit,
        &Esr::_strQuestionMultipleEdit, wcQuestionCategories, QStringLiteral("QUESTIONS_VIEW"), 0x1F00F};
    return kind;
}

} // namespace

// Data refers to the caller's record, the same one the base receives, and does not own it.
TQuestionEditorForm::TQuestionEditorForm(TQuestionData& data, QWidget* owner, TIBDatabase* database,
                                         TIBTransaction* transaction)
    : THandbookRecordEditorForm(data, questions(), owner, database, transaction), Data(data)
{
    CategoryEdit->setToolTip(Esr::_strQuestionCategoryHint);
    ContentEdit = AddEdit("ContentEdit", Esr::_strQuestionContentHint, 150);
    CodeEdit = AddEdit("CodeEdit", Esr::_strQuestionCodeHint, 5, true);
    MakeExecuteTerm();

    Place(CategoryEdit, Esr::_strRecordCategoryLabel, 0, 0, 4);
    Place(ContentEdit, Esr::_strQuestionContentLabel, 2, 0, 4);
    Place(CodeEdit, Esr::_strRecordCodeLabel, 4, 0, 2);
    Place(MaxExecuteTermEdit, Esr::_strRecordMaxTermLabel, 4, 2);
    Place(TermUnitsBox, QString(), 4, 3);
    Place(DescriptionMemo, Esr::_strRecordCommentLabel, 6, 0, 4);
    Place(StartTermEdit, Esr::_strRecordStartTermLabel, 8, 0, 2);
    Place(StopTermEdit, Esr::_strRecordStopTermLabel, 8, 2, 2);
    ChainTabOrder({CategoryEdit, ContentEdit, CodeEdit, MaxExecuteTermEdit, TermUnitsBox, DescriptionMemo,
                   StartTermEdit, StopTermEdit});
    resize(ScaleValue(440), ScaleValue(320));

    ContentEdit->setText(Data.NAME);
    CodeEdit->setText(Data.CODE);
    DescriptionMemo->setPlainText(Data.DESCRIPTION);
    BindExecuteTerm(Data.MAX_EXECUTE_TERM, Data.EXECUTE_TERM_UNITS, true);

    // The same texts are used again in CheckFields, so an empty field is reported alike on leaving
    // it and on accepting the card.
    RequireOnEnter(ContentEdit, Esr::_strQuestionEM1);
    RequireOnEnter(CodeEdit, Esr::_strQuestionEM2);
    CheckTermOnEnter([this] { return checkMaxTerm(); });
    // Category and execution term are not listed: a batch edit still checks them.
    ApplyModes(ContentEdit, {CodeEdit, DescriptionMemo, StartTermEdit, StopTermEdit});
}

// Serves both the check on leaving the field and CheckFields, so the two cannot come to apply
// different limits.
bool TQuestionEditorForm::checkMaxTerm()
{
    return CheckExecuteTerm(Data.MAX_EXECUTE_TERM, false, 1, Esr::_strQuestionEM6);
}

bool TQuestionEditorForm::CheckFields()
{
    if (!RequireCategory(Esr::_strQuestionEM3))
        return false;
    const bool batch = Data.BatchEdit != 0;
    if (!batch) {
        if (!RequireText(ContentEdit, Esr::_strQuestionEM1, Data.NAME) || !RequireText(CodeEdit, Esr::_strQuestionEM2, Data.CODE))
            return false;
        // Stored outside a batch edit only, so a batch leaves the record's description as it was.
        Data.DESCRIPTION = DescriptionMemo->toPlainText().trimmed();
    }
    if (!checkMaxTerm() || !CheckPeriodDates())
        return false;
    Data.EXECUTE_TERM_UNITS = TermUnitsBox->currentIndex();
    // Position 0 of the unit box is days, the only unit compared with the limit. With a limit of
    // 30, a term of 45 days brings up the question, while 30 days, or 45 of another unit, passes
    // without it. The test needs the term that checkMaxTerm has just accepted, and it comes before
    // the batch exit, so it applies to batch edits as well.
    if (Data.EXECUTE_TERM_UNITS == 0 && Data.MAX_EXECUTE_TERM > Data.MAX_Q_EXEC_TERM
        && ShowMessageBox(this, Esr::_strQuestionEM7, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, MaxExecuteTermEdit) != IDYES)
        return false;
    if (batch)
        return true;
    // Each step runs only if the one before succeeded: period order, then the code within that
    // period, then the question about a repeated content, which looks only at records with
    // DONT_USE=0.
    return CheckPeriodOrder() && CheckCodeInPeriod(Data.CODE, Esr::_strQuestionEM4, CodeEdit)
           && AcceptNameInUse(QStringLiteral("DONT_USE=0 AND UPPER(NAME)=:NAME"), Data.NAME, Esr::_strQuestionEM5,
                              ContentEdit);
}

// The content is kept in Data.NAME and goes to the procedure as CONTENT. The key is passed as
// NULL, and the caller receives the field name QUESTION_ID.
QString TQuestionEditorForm::PrepareInsert(TIBQuery* q)
{
    q->SetSQLText(QStringLiteral("SELECT * FROM COMPL$INSQUESTION(NULL,:CATEGORYID,:CONTENT,:CODE,:MAXEXECUTETERM,"
                                 ":EXECUTETERMUNITS,:DESCRIPTION,:START_DATE,:STOP_DATE)"));
    q->ParamByName(QStringLiteral("CATEGORYID")).SetValue(Data.CATEGORY_ID.Key);
    q->ParamByName(QStringLiteral("CONTENT")).SetAsString(Data.NAME);
    q->ParamByName(QStringLiteral("CODE")).SetAsString(Data.CODE);
    q->ParamByName(QStringLiteral("MAXEXECUTETERM")).SetAsInteger(Data.MAX_EXECUTE_TERM);
    q->ParamByName(QStringLiteral("EXECUTETERMUNITS")).SetAsInteger(Data.EXECUTE_TERM_UNITS);
    q->ParamByName(QStringLiteral("DESCRIPTION")).SetValue(StrToVariant(Data.DESCRIPTION));
    // Fills START_DATE and STOP_DATE, which the statement names but the lines above leave unset.
    BindPeriod(q);
    return QStringLiteral("QUESTION_ID");
}
