/*
 * Gathers the pages of the journal editor into form.Data and inserts a new journal from there.
 * ReadJournalParams runs the stages in rising order and stops at the first one that fails; the
 * main page reads and checks its controls, while the two packing stages fold theirs into integer
 * words. SaveRegJournal binds what form.Data holds at that moment, so the pages must have been
 * read before it. The counts and the insert share the one query of form.WorkQuery, which is why
 * each closes it before setting its own text.
 */
#include "handbooks/editors/RegJournalSaving.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/PageChangeVeto.h"
#include "handbooks/editors/Hesr.h"
#include "handbooks/editors/RegJournalParamWords.h"
#include "handbooks/editors/RegJournalParamsEditForm.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "shell/Handbookrecords.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QTabWidget>

#include <cmath>

using namespace rz::journals;

namespace {

// Reported when a uniqueness count fails; a failed insert carries the other code, so the two can
// be told apart.
constexpr int kCheckErrorCode = 0x1F01B;
constexpr int kInsertErrorCode = 0x1F017;

// The journal's own key is left out, so a stored journal does not clash with its own code.
// Journals out of use count here, unlike in the name query.
const QString kCodeCount = QStringLiteral(
    "SELECT COUNT(*) AS RESULT FROM REGISTRATION_JOURNALS_VIEW WHERE REG_JOURNAL_ID!=:ID AND REG_JOURNAL_CODE=:CODE");
// The column is folded by UPPER and the caller folds the value by toUpper, so "Letters" and
// "LETTERS" meet as the same name.
const QString kNameCount =
    QStringLiteral("SELECT COUNT(*) AS RESULT FROM REGISTRATION_JOURNALS_VIEW WHERE REG_JOURNAL_ID!=:ID AND DONT_USE=0 "
                   "AND UPPER(REG_JOURNAL_NAME)=:NAME");
// The procedure takes its arguments by position, while SaveRegJournal binds them by name: a new
// parameter needs its place in this list and a binding there.
const QString kInsert = QStringLiteral(
    "SELECT * FROM SYS$INSREGJOURNAL(:CODE,:NAME,:TYPE,:DEPID,:TEMPLATE,:NUMGENTYPE,:CORRESPONDENT,:CANIMPORT,"
    ":CITIZENPICKUP,:OBTAINTYPEID,:TASKCONTENTTEMPLATE,:NOTE,:BITPARAMS,:TERMLIMITS,:STARTDATE,:STOPDATE)");

// A count failed and was shown: the stage fails where it stands.
struct TCountFailed {};

// Runs one of the two count queries; name is the parameter that takes the value next to ID. A
// database error is shown here and leaves as TCountFailed, so a caller cannot mistake a failed
// count for zero.
int count(TRegJournalParamsEditForm& form, const QString& text, const QString& name, const QString& value)
{
    TIBQuery* q = form.WorkQuery->Query();
    try {
        q->Close();
        q->SetSQLText(text);
        q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToId(form.Data.Id));
        q->ParamByName(name).SetAsString(value);
        q->Open();
        const int result = q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("RESULT")).AsInteger();
        q->Close();
        return result;
    } catch (const EIBError& error) {
        q->Close();
        ProcessDatabaseError(form.LocalDataModule, error, kCheckErrorCode, &form, {}, true);
        throw TCountFailed();
    }
}

// Returns false so that a check can report and leave in one statement.
bool fail(TRegJournalParamsEditForm& form, const QString& message, QWidget* control)
{
    ShowMessageBox(&form, message, MB_OK | MB_ICONERROR, nullptr);
    ShowPageAndFocus(form, 1, control);
    return false;
}

// Only Yes lets the stage go on. No is the default button, and it leads back to the control in
// question.
bool ask(TRegJournalParamsEditForm& form, const QString& question, QWidget* control)
{
    if (ShowMessageBox(&form, question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, nullptr) == IDYES)
        return true;
    ShowPageAndFocus(form, 1, control);
    return false;
}

// The texts go into form.Data before they are checked, so a failed check leaves the fields read so
// far already changed. The database counts come last, after the checks that need only the form.
bool mainPage(TRegJournalParamsEditForm& form)
{
    TRegJournalData& d = form.Data;
    d.REG_JOURNAL_TYPE = form.TypeBox->currentIndex();
    d.REG_JOURNAL_CODE = form.CodeEdit->text().trimmed();
    if (d.REG_JOURNAL_CODE.isEmpty())
        return fail(form, Hesr::_strRegJournalEM1, form.CodeEdit);
    d.REG_JOURNAL_NAME = form.NameEdit->text().trimmed();
    if (d.REG_JOURNAL_NAME.isEmpty())
        return fail(form, Hesr::_strRegJournalEM2, form.NameEdit);
    d.INDEX_TEMPLATE = form.IndexTemplateEdit->text().trimmed();
    d.NUMBER_CALC_TYPE = form.LastNumberCalcBox->currentIndex();
    if (d.INDEX_TEMPLATE.isEmpty() && !ask(form, Hesr::_strRegJournalEM4, form.IndexTemplateEdit))
        return false;
    // The memos keep their lines apart by line feeds; the texts are stored with the line breaks
    // they were loaded with.
    d.TASK_CONTENT_TEMPLATE = form.TaskContentTemplateMemo->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    // The note is trimmed before its breaks are widened, while the template above keeps its outer
    // blanks.
    d.REG_JOURNAL_NOTE = form.NoteMemo->toPlainText().trimmed().replace(u'\n', QStringLiteral("\r\n"));
    if (!CheckDateEdit(&form, form.StartTermEdit, &d.USED_START_STOP_DATE.StartTerm, TAllowEmpty::No, nullptr,
                       TClearTime::Yes)) {
        ShowPageAndFocus(form, 1, form.StartTermEdit);
        return false;
    }
    // Unlike the start date, the stop date may stay empty.
    if (!CheckDateEdit(&form, form.StopTermEdit, &d.USED_START_STOP_DATE.StopTerm, TAllowEmpty::Yes, nullptr,
                       TClearTime::Yes)) {
        ShowPageAndFocus(form, 1, form.StopTermEdit);
        return false;
    }
    const TTerm& term = d.USED_START_STOP_DATE;
    // A date counts whole days with the time as the fraction, so a whole part of 0 means no stop
    // date and the order is not checked. Otherwise the stop must lie after the start: 45000 to
    // 45000 fails, 45000 to 45001 passes.
    if (std::trunc(term.StopTerm) != 0 && term.StartTerm >= term.StopTerm)
        return fail(form, Hesr::_strTermError, form.StartTermEdit);
    // Without a work query the two uniqueness checks are skipped and the page still passes.
    if (!form.WorkQuery)
        return true;
    try {
        // A taken code ends the stage, a taken name only asks, and the name is looked up only once
        // the code has proved free.
        if (count(form, kCodeCount, QStringLiteral("CODE"), d.REG_JOURNAL_CODE) > 0)
            return fail(form, Format(Hesr::_strRegJournalEM5, QStringList{d.REG_JOURNAL_CODE}), form.CodeEdit);
        if (count(form, kNameCount, QStringLiteral("NAME"), d.REG_JOURNAL_NAME.toUpper()) > 0
            && !ask(form, Format(Hesr::_strRegJournalEM6, QStringList{d.REG_JOURNAL_NAME}), form.NameEdit))
            return false;
    } catch (const TCountFailed&) {
        return false;
    }
    return true;
}

// Copies the controls without checking them; a combo box with nothing chosen hands over -1.
TRegJournalAccounting accountingPage(const TRegJournalParamsEditForm& form)
{
    TRegJournalAccounting page;
    page.AddDocClassify = form.AddDocClassifyBox->currentIndex();
    page.AddDocPartClassify = form.AddDocPartClassifyBox->currentIndex();
    page.IncCorrAcc = form.IncCorrAccBox->currentIndex();
    page.AddresseeAcc = form.AddresseeAccBox->currentIndex();
    page.UseOnLineAcc = form.UseOnLineAccBox->isChecked();
    page.DeclAddressAcc = form.DeclAddressAccBox->currentIndex();
    page.RestrictByMainOfficialAndDeputies = form.RestrictByMainOfficialAndDeputiesBox->isChecked();
    page.TermLimitationType = form.TermLimitationTypeBox->currentIndex();
    page.TermUnits = form.TermUnitsBox->currentIndex();
    page.MaxExecutionTerm = form.MaxExecutionTermUpDown->value();
    return page;
}

// Feeds the current words into the packing and stores what comes back. The casts to unsigned and
// back keep the bit pattern: 0x80000000 is stored as -2147483648.
void packAccounting(TRegJournalParamsEditForm& form)
{
    TRegJournalData& d = form.Data;
    const TRegJournalAccounting page = accountingPage(form);
    d.REG_JOURNAL_BIT_PARAMS = std::int32_t(PackAccountingBits(std::uint32_t(d.REG_JOURNAL_BIT_PARAMS), page,
                                                               form.RestrictByMainOfficialAndDeputiesBox->isEnabled()));
    d.REG_JOURNAL_TERM_LIMITS = std::int32_t(PackTermLimits(std::uint32_t(d.REG_JOURNAL_TERM_LIMITS), page));
}

// Works on the same word as packAccounting and starts from its current value, so neither stage
// begins from 0. Each of the five rows pairs the exists box and the forming box of one index.
void packOfficials(TRegJournalParamsEditForm& form)
{
    TRegJournalOfficials page;
    for (int i = 0; i < 5; ++i)
        page.Lists[i] = {form.ExistsBoxes[i]->currentIndex(), form.FormingBoxes[i]->currentIndex()};
    form.Data.REG_JOURNAL_BIT_PARAMS =
        std::int32_t(PackOfficialsBits(std::uint32_t(form.Data.REG_JOURNAL_BIT_PARAMS), page));
}

} // namespace

// With pageTag 3 the stages 1, 2 and 3 run; with onlyThisPage as well, stage 3 alone, without the
// main page's checks.
bool ReadJournalParams(TRegJournalParamsEditForm& form, int pageTag, bool onlyThisPage)
{
    const auto runs = [&](int stage) { return stage <= pageTag && (!onlyThisPage || stage == pageTag); };
    if (runs(1) && !mainPage(form))
        return false;
    if (runs(2))
        packAccounting(form);
    if (runs(3))
        packOfficials(form);
    // The main page counts as checked here: on the full way stage 1 has just passed, while tag 4
    // alone relies on the caller. Tag 4 returns the outcome of the insert; tag 5 goes on only if
    // the insert succeeded.
    if (pageTag >= 4 && (!onlyThisPage || pageTag == 4)) {
        const bool saved = SaveRegJournal(form, true);
        if (pageTag == 4 || !saved)
            return saved;
    }
    if (runs(5))
        form.Data.CAN_DOC_IMPORT = form.CanImportDocumentsBox->isChecked() ? 1 : 0;
    return true;
}

// A journal with a key returns at once, so a repeated call does not insert twice. An unvalidated
// call reads up to stage 1, which does not lead back here, so the two methods cannot call each
// other without end.
bool SaveRegJournal(TRegJournalParamsEditForm& form, bool validated)
{
    TRegJournalData& d = form.Data;
    if (d.HasId())
        return true;
    if (!validated && !ReadJournalParams(form, 1, false))
        return false;
    if (!form.WorkQuery)
        return false;
    TIBQuery* q = form.WorkQuery->Query();
    try {
        q->Close();
        q->SetSQLText(kInsert);
        q->ParamByName(QStringLiteral("CODE")).SetValue(StrToVariant(d.REG_JOURNAL_CODE));
        q->ParamByName(QStringLiteral("NAME")).SetValue(StrToVariant(d.REG_JOURNAL_NAME));
        q->ParamByName(QStringLiteral("TYPE")).SetAsInteger(d.REG_JOURNAL_TYPE);
        q->ParamByName(QStringLiteral("DEPID")).SetValue(d.DEPARTMENT_INFO_ID.Key);
        q->ParamByName(QStringLiteral("TEMPLATE")).SetValue(StrToVariant(d.INDEX_TEMPLATE));
        q->ParamByName(QStringLiteral("NUMGENTYPE")).SetAsInteger(d.NUMBER_CALC_TYPE);
        q->ParamByName(QStringLiteral("CORRESPONDENT")).SetValue(d.HIGHER_ORGANIZATION_ID.Key);
        q->ParamByName(QStringLiteral("CANIMPORT")).SetAsInteger(d.CAN_DOC_IMPORT ? 1 : 0);
        q->ParamByName(QStringLiteral("CITIZENPICKUP")).SetValue(d.CITIZEN_PICKUP_ID.Key);
        q->ParamByName(QStringLiteral("OBTAINTYPEID")).SetValue(d.OBTAIN_TYPE_ID.Key);
        q->ParamByName(QStringLiteral("TASKCONTENTTEMPLATE")).SetValue(StrToVariant(d.TASK_CONTENT_TEMPLATE));
        q->ParamByName(QStringLiteral("NOTE")).SetValue(StrToVariant(d.REG_JOURNAL_NOTE));
        q->ParamByName(QStringLiteral("BITPARAMS")).SetAsInteger(d.REG_JOURNAL_BIT_PARAMS);
        q->ParamByName(QStringLiteral("TERMLIMITS")).SetAsInteger(d.REG_JOURNAL_TERM_LIMITS);
        // The main page requires a start date, so it is bound as a plain date; the stop date may
        // be empty and goes through DateToVariant.
        q->ParamByName(QStringLiteral("STARTDATE")).SetAsDate(d.USED_START_STOP_DATE.StartTerm);
        q->ParamByName(QStringLiteral("STOPDATE")).SetValue(DateToVariant(d.USED_START_STOP_DATE.StopTerm));
        // Opened rather than executed, because the insert is a select from a procedure that
        // returns the new key in a row.
        q->Open();
        d.Id = q->FieldByName(QStringLiteral("REG_JOURNAL_ID")).Value();
        q->Close();
    } catch (const EIBError& error) {
        q->Close();
        // A failed attempt must leave no key behind: with one, the next call would take the
        // journal as stored and skip the insert.
        d.Id = Variant();
        ProcessDatabaseError(form.LocalDataModule, error, kInsertErrorCode, &form, {}, true);
        return false;
    }
    form.UpdateControlStates();
    return true;
}

void ShowPageAndFocus(TRegJournalParamsEditForm& form, int pageTag, QWidget* control)
{
    if (form.PageTag(form.PageControl->currentIndex()) != pageTag) {
        // A tag without a page ends the call before the focus is touched.
        const int index = form.PageOfTag(pageTag);
        if (index < 0)
            return;
        form.PageVeto()->Show(index);
    }
    if (control && control->isEnabled())
        control->setFocus();
}
