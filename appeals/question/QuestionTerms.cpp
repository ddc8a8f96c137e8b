/*
 * Checks a question's hand-over, desired and closing dates against each other and against the
 * journal's terms, and proposes a desired date when the settings ask for one. The edit checks are
 * given the question record's own fields, and the order and term rules then read those fields, so
 * an edit has to be checked before the rule that depends on it. Methods ending in Fits check one
 * edit, while the Check methods run a whole group and stop at the first refusal, after which the
 * result is false. Whether the time of day counts is decided by the journal, and each order
 * comparison follows that through DayOf.
 */
#include "appeals/question/QuestionTerms.h"

#include "appeals/question/QuestionCardControls.h"
#include "appeals/register/Desiredconsiderationdate.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/Format.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"

#include <cmath>

namespace {

const char* const kTermsContext = "ComplQuestionEditor";
constexpr unsigned kTermRefuse = MB_OK | MB_ICONERROR;
// The second button, No, is the default, so pressing Enter by habit does not accept a date beyond
// its term.
constexpr unsigned kTermAsk = MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2;

const ResourceString _strComplQuestionEM3{kTermsContext,
                                          "Бажана дата вирішення не може бути раніш за дату реєстрації звернення."};
// Takes a whole number and then its unit; the question whether to save is appended separately from
// _strConfirmEnteredData.
const ResourceString _strComplQuestionEM4{
    kTermsContext, "Бажана дата вирішення перевищує термін, встановлений для вказаного базового питання (%u %s від дати "
              "реєстрації звернення)."};
const ResourceString _strConfirmEnteredData{kTermsContext, "\r\nВи дійсно бажаєте зберегти ці дані?"};
// Shares one argument list with _strComplQuestionEM6: limit date, number, unit. A change to the
// placeholders here has to be made there and in CheckDesiredDate too.
const ResourceString _strComplQuestionEM5{
    kTermsContext, "Бажана дата вирішення не може бути пізніша за %s (%u %s від дати реєстрації звернення)."};
const ResourceString _strComplQuestionEM6{
    kTermsContext,
    "Бажана дата вирішення пізніша за %s (%u %s від дати реєстрації звернення). Ви дійсно бажаєте зберегти ці дані?"};
const ResourceString _strComplQuestionEM7{
    kTermsContext,
    "Дата зачинення основного контролю по питанню звернення не може бути раніш за дату його передачі на виконання."};
const ResourceString _strComplQuestionEM19{
    kTermsContext, "Дата остаточного зачинення не може бути раніш за дату зачинення основного контролю."};
const ResourceString _strTermInHours{kTermsContext, "годин"};
const ResourceString _strTermInDays{kTermsContext, "діб"};
const ResourceString _strFirstOfficialDateEM1{kTermsContext, "Дата передачі на виконання не може бути раніш за %s."};
const ResourceString _strFirstOfficialDateEM2{kTermsContext, "Дата передачі на виконання не може бути пізніша за %s."};
const ResourceString _strFirstOfficialDateEM3{
    kTermsContext, "Дата передачі на виконання не повинна бути раніш за дату реєстрації документа."};
const ResourceString _strFirstOfficialDateEM4{
    kTermsContext, "Не визначено посадову особу, яка здійснює первинний розгляд документа."};

} // namespace

TQuestionTerms::TQuestionTerms(TComplQuestionData& question, TQuestionCardControls& controls, QWidget* owner,
                               std::function<void(QWidget* page)> showPage)
    : question_(question), c_(controls), owner_(owner), showPage_(std::move(showPage))
{
}

// Dereferences the question's complaint without a test, so it must be set before any check runs;
// Journal and UsesTimes depend on it as well.
TComplaintData& TQuestionTerms::Complaint() const
{
    return *question_.Complaint;
}

const TRegJournalWorkParams& TQuestionTerms::Journal() const
{
    return Complaint().RegJournalParams;
}

bool TQuestionTerms::UsesTimes() const
{
    return Journal().UseOnLineAccounting();
}

// Drops the time of day when the journal does not count times, so two moments of one day compare
// as equal: 45000.25 and 45000.75 both become 45000.
double TQuestionTerms::DayOf(double value) const
{
    return UsesTimes() ? value : Trunc(value);
}

// Rounds a limit up to whole days when times do not count, to match the whole days DayOf gives:
// 1.5 days becomes 2, while a journal with times keeps 1.5.
double TQuestionTerms::LimitOf(double days) const
{
    return UsesTimes() ? days : std::ceil(days);
}

// A value whose whole part is 0 means no date and clears the date edit. The time edit may be null
// for dates shown without one.
void TQuestionTerms::ShowDate(TLazyEdit* dateEdit, TLazyEdit* timeEdit, TDateTime value) const
{
    if (Trunc(value) != 0)
        dateEdit->setText(DateToStr(value));
    else
        dateEdit->clear();
    if (!timeEdit)
        return;
    // With times in use midnight is shown as a time too, since there a fraction of 0 is a real
    // value and not a missing one.
    if (Frac(value) != 0 || UsesTimes())
        timeEdit->setText(TimeToStr(value));
    else
        timeEdit->clear();
}

// Demands a first official, then checks the hand-over date and the desired date, each only while
// its date edit can be changed. A read-only date is therefore never refused here, even if it
// breaks today's limits.
bool TQuestionTerms::CheckHandOver()
{
    if (!question_.FIRST_OFFICIAL_ID.HasValue()) {
        ShowMessageBox(owner_, _strFirstOfficialDateEM4, kTermRefuse, c_.FirstOfficialEdit);
        return false;
    }
    if (!c_.FirstOfficialDateEdit->isReadOnly()) {
        if (!CheckDateEdit(owner_, c_.FirstOfficialDateEdit, &question_.FIRST_OFFICIAL_DATE, TAllowEmpty::Yes, nullptr,
                           TClearTime::No))
            return false;
        // The time may stay empty when the journal ignores times or when there is no date for it
        // to belong to.
        const bool timeEmpty = !UsesTimes() || Trunc(question_.FIRST_OFFICIAL_DATE) == 0;
        if (!CheckTimeEdit(owner_, c_.FirstOfficialTimeEdit, &question_.FIRST_OFFICIAL_DATE,
                           timeEmpty ? TAllowEmpty::Yes : TAllowEmpty::No, nullptr, TClearDate::No))
            return false;
        // The journal's window is measured from the creation date, not from the registration date,
        // which is a separate bound below. Without times, a creation of 45000.6 and a lower limit
        // of 1.5 days give 45000 - 2 = 44998 as the earliest day; with times the bound is 44999.1.
        const TDateRestriction& restriction = Journal().FToExecuteDateRestriction;
        const TDateTime handOver = DayOf(question_.FIRST_OFFICIAL_DATE);
        const TDateTime creation = question_.FIRST_OFFICIAL_CREATION_DATE;
        // Repeats the arithmetic of the comparisons for the message, so the user reads the very
        // bound that refused the date; the lower limit is passed in negated.
        const auto bound = [this, creation](double days) {
            return UsesTimes() ? DateTimeToStr(creation + days) : DateToStr(Trunc(creation) + days);
        };
        if (restriction.HasLowerLimit()) {
            const double lower = LimitOf(restriction.LowerLimitDays());
            if (handOver < DayOf(creation) - lower) {
                ShowMessageBox(owner_, Format(_strFirstOfficialDateEM1, {Variant(bound(-lower))}), kTermRefuse,
                               c_.FirstOfficialDateEdit);
                return false;
            }
        }
        if (restriction.HasUpperLimit()) {
            const double upper = LimitOf(restriction.UpperLimitDays());
            if (handOver > DayOf(creation) + upper) {
                ShowMessageBox(owner_, Format(_strFirstOfficialDateEM2, {Variant(bound(upper))}), kTermRefuse,
                               c_.FirstOfficialDateEdit);
                return false;
            }
        }
        // Applies whether or not the journal sets a window, so a wide lower limit cannot let the
        // hand-over precede registration.
        if (DayOf(Complaint().COMPLAINT_DATE) > handOver) {
            ShowMessageBox(owner_, _strFirstOfficialDateEM3, kTermRefuse, c_.FirstOfficialDateEdit);
            return false;
        }
    }
    if (!c_.DesiredExecuteDateEdit->isReadOnly()) {
        if (!CheckDateEdit(owner_, c_.DesiredExecuteDateEdit, &question_.DESIRED_CONSIDERATION_DATE, TAllowEmpty::Yes,
                           nullptr, TClearTime::No))
            return false;
        const bool timeEmpty = !UsesTimes() || Trunc(question_.DESIRED_CONSIDERATION_DATE) == 0;
        if (!CheckTimeEdit(owner_, c_.DesiredExecuteTimeEdit, &question_.DESIRED_CONSIDERATION_DATE,
                           timeEmpty ? TAllowEmpty::Yes : TAllowEmpty::No, nullptr, TClearDate::No))
            return false;
        // Runs after both edits are checked, because it judges the date and time together from the
        // record.
        if (!CheckDesiredDate())
            return false;
    }
    return true;
}

// Equal values pass, so without times a control may be closed on the day of the earlier event
// whatever the hours.
bool TQuestionTerms::closesInOrder(TDateTime earlier, TDateTime close, const QString& message, QWidget* page,
                                             QWidget* focus)
{
    if (DayOf(earlier) <= DayOf(close))
        return true;
    // The page is brought forward before the message, so that the edit to be focused is on view.
    // The callback is called untested and must be set when a page is given.
    if (page)
        showPage_(page);
    ShowMessageBox(owner_, message, kTermRefuse, focus);
    return false;
}

bool TQuestionTerms::checkCloseDate(QWidget* page, TLazyEdit* dateEdit, TLazyEdit* timeEdit, TDateTime* close,
                                              TDateTime earlier, const QString& message)
{
    // The chain runs left to right: the date, then the time, then the order. The closing moment is
    // dereferenced only for the last step, after both edits have been checked.
    return CheckDateEdit(owner_, dateEdit, close, TAllowEmpty::No, nullptr, TClearTime::Yes)
           && CheckTimeEdit(owner_, timeEdit, close, UsesTimes() ? TAllowEmpty::No : TAllowEmpty::Yes, nullptr,
                            TClearDate::No)
           && closesInOrder(earlier, *close, message, page, dateEdit);
}

bool TQuestionTerms::DesiredExecuteDateFits()
{
    return CheckDateEdit(owner_, c_.DesiredExecuteDateEdit, &question_.DESIRED_CONSIDERATION_DATE, TAllowEmpty::Yes,
                         nullptr, TClearTime::No)
           && CheckDesiredDate();
}

bool TQuestionTerms::DesiredExecuteTimeFits()
{
    return CheckTimeEdit(owner_, c_.DesiredExecuteTimeEdit, &question_.DESIRED_CONSIDERATION_DATE,
                         UsesTimes() ? TAllowEmpty::No : TAllowEmpty::Yes, nullptr, TClearDate::No)
           && CheckDesiredDate();
}

bool TQuestionTerms::FirstOfficialDateFits()
{
    if (c_.FirstOfficialDateEdit->isReadOnly())
        return true;
    return CheckDateEdit(owner_, c_.FirstOfficialDateEdit, &question_.FIRST_OFFICIAL_DATE, TAllowEmpty::Yes, nullptr,
                         TClearTime::No);
}

bool TQuestionTerms::FirstOfficialTimeFits()
{
    // The time follows the date edit's read-only state, so the pair is checked or skipped
    // together.
    if (c_.FirstOfficialDateEdit->isReadOnly())
        return true;
    const bool emptyAllowed = !UsesTimes() && Trunc(question_.FIRST_OFFICIAL_DATE) != 0;
    return CheckTimeEdit(owner_, c_.FirstOfficialTimeEdit, &question_.FIRST_OFFICIAL_DATE,
                         emptyAllowed ? TAllowEmpty::Yes : TAllowEmpty::No, nullptr, TClearDate::No);
}

bool TQuestionTerms::MainControlCloseDateFits()
{
    return CheckDateEdit(owner_, c_.MainControlCloseDateEdit, &question_.MAIN_CLOSE_DATE, TAllowEmpty::No, nullptr,
                         TClearTime::No)
           && closesInOrder(question_.FIRST_OFFICIAL_DATE, question_.MAIN_CLOSE_DATE, _strComplQuestionEM7);
}

bool TQuestionTerms::MainControlCloseTimeFits()
{
    return CheckTimeEdit(owner_, c_.MainControlCloseTimeEdit, &question_.MAIN_CLOSE_DATE,
                         UsesTimes() ? TAllowEmpty::No : TAllowEmpty::Yes, nullptr, TClearDate::No)
           && closesInOrder(question_.FIRST_OFFICIAL_DATE, question_.MAIN_CLOSE_DATE, _strComplQuestionEM7);
}

bool TQuestionTerms::HighOrgSendDateFits()
{
    // The sending date is mandatory only for a complaint under high control.
    return CheckDateEdit(owner_, c_.HighOrgSendDateEdit, &question_.MAIN_HIGH_ORG_SEND_DATE,
                         Complaint().HIGH_CONTROL ? TAllowEmpty::No : TAllowEmpty::Yes, nullptr, TClearTime::Yes);
}

bool TQuestionTerms::FinalAnswerDateFits()
{
    return CheckDateEdit(owner_, c_.FinalAnswerDateEdit, &question_.AC_CLOSE_DATE, TAllowEmpty::No, nullptr, TClearTime::No)
           && closesInOrder(question_.MAIN_CLOSE_DATE, question_.AC_CLOSE_DATE, _strComplQuestionEM19);
}

bool TQuestionTerms::FinalAnswerTimeFits()
{
    return CheckTimeEdit(owner_, c_.FinalAnswerTimeEdit, &question_.AC_CLOSE_DATE,
                         UsesTimes() ? TAllowEmpty::No : TAllowEmpty::Yes, nullptr, TClearDate::No);
}

bool TQuestionTerms::FinalHighOrgSendDateFits()
{
    return CheckDateEdit(owner_, c_.FinalHighOrgSendDateEdit, &question_.AC_HIGH_ORG_SEND_DATE, TAllowEmpty::Yes, nullptr,
                         TClearTime::Yes);
}

// Collects the terms of the complaint, journal, question and settings, lets ProposeDesiredDate
// work out the date, and stores it without running CheckDesiredDate on it.
void TQuestionTerms::GenerateDesiredDate()
{
    const auto& defaults = CurrentEditorsSettings().ComplQuestionsEditor;
    if (!defaults.GenConsiderationDate)
        return;
    const TDateTime stored = question_.DESIRED_CONSIDERATION_DATE;
    // A date that the record holds and the edit shows is kept.
    if (Trunc(stored) != 0 && c_.DesiredExecuteDateEdit->text().trimmed() == DateToStr(stored))
        return;
    TDesiredDateTerms terms;
    terms.Registered = Complaint().COMPLAINT_DATE;
    terms.FirstCorrespondentRegistration = Complaint().CORR_FIRST_REG_DATE;
    terms.JournalTermDays = Journal().GetTermDays();
    terms.TermLimitationType = Journal().GetTermLimitationType();
    terms.CorrespondentTermDays = Complaint().CORR_MAX_EXECUTE_TERM;
    // Element 2 of the question's value is its term in days; an empty one is passed as 0.
    terms.QuestionTermDays = question_.QUESTION_ID.GetValue(2).IsEmptyOrNull()
                                 ? 0.0
                                 : question_.QUESTION_ID.GetValue(2).ToDouble();
    terms.ReserveDays = Complaint().HIGH_CONTROL ? defaults.ReservedDaysWithControl : defaults.ReservedDays;
    terms.KeepsTimes = UsesTimes();
    terms.CountFromFirstRegistration = defaults.CalculateFromFirstRegDate;
    const TDateTime desired = ProposeDesiredDate(terms);
    // Record and edit are set together. The test above then finds them equal on the next call, so
    // a proposed date is kept from then on, even if the terms have changed, until the edit or the
    // record is changed.
    question_.DESIRED_CONSIDERATION_DATE = desired;
    c_.DesiredExecuteDateEdit->setText(DateToStr(desired));
    if (Frac(desired) != 0 || UsesTimes())
        c_.DesiredExecuteTimeEdit->setText(TimeToStr(desired));
}

// Tests run from the strictest to the negotiable: not before registration, then the base
// question's term, then the journal's term. No desired date at all passes.
bool TQuestionTerms::CheckDesiredDate()
{
    const TDateTime desired = question_.DESIRED_CONSIDERATION_DATE;
    if (desired == 0)
        return true;
    const TDateTime registered = Complaint().COMPLAINT_DATE;
    // Always returns false, so a refusal can focus the edit and leave in one statement. The edit
    // is focused only when enabled and visible, as the check may run while another page is shown.
    const auto focusDate = [this] {
        if (c_.DesiredExecuteDateEdit->isEnabled() && c_.DesiredExecuteDateEdit->isVisible())
            c_.DesiredExecuteDateEdit->setFocus();
        return false;
    };
    if (DayOf(registered) > DayOf(desired)) {
        ShowMessageBox(owner_, _strComplQuestionEM3, kTermRefuse);
        return focusDate();
    }
    // Type 2 skips both term checks, type 1 lets the user confirm going past the journal's term,
    // and any other type refuses it.
    const int control = Journal().GetTermLimitationType();
    if (control == 2)
        return true;
    const Variant termValue = question_.QUESTION_ID.GetValue(2);
    const double term = termValue.IsEmptyOrNull() ? 0.0 : termValue.ToDouble();
    // A base question without a term of its own sets no limit: only the journal's term binds.
    if (term > 0 && DayOf(desired) > DayOf(registered + term)) {
        // A term with a fraction of a day is told in hours: 1.5 days reads as 36 hours, while 3
        // days stays 3 days. Rounding up keeps a fraction such as one third of a day from losing
        // an hour to floating-point error.
        const bool hours = Frac(term) != 0;
        const QString text =
            Format(_strComplQuestionEM4, {Variant(std::int32_t(std::ceil(hours ? term * 24 : term))),
                                          Variant(QString(hours ? _strTermInHours : _strTermInDays))})
            + _strConfirmEnteredData.toString();
        // Yes only waives the question's term; the journal's term below may still ask again or
        // refuse.
        if (ShowMessageBox(owner_, text, kTermAsk) != IDYES)
            return focusDate();
    }
    // The term is added to the full registration moment and only then cut to a day. Without times,
    // 45000.6 plus 1.5 days is 45002.1, so day 45002 is still accepted.
    const TDateTime limit = registered + Journal().GetTermDays();
    if (DayOf(desired) <= DayOf(limit))
        return true;
    const QList<Variant> args{Variant(UsesTimes() ? DateTimeToStr(limit) : DateToStr(limit)),
                              Variant(Journal().GetMaxExecutionTerm()),
                              Variant(QString(Journal().GetTermUnitsFlag() ? _strTermInHours : _strTermInDays))};
    if (control == 1) {
        if (ShowMessageBox(owner_, Format(_strComplQuestionEM6, args), kTermAsk) == IDYES)
            return true;
    } else {
        // A refusal and an answer of No both fall through to the focus and the false result below.
        ShowMessageBox(owner_, Format(_strComplQuestionEM5, args), kTermRefuse);
    }
    return focusDate();
}


// Unlike the single-edit checks, names its page, so it can be called while another page is in
// front. With CheckFinalCloseDate it keeps the chain: hand-over, main closing, final closing.
bool TQuestionTerms::CheckMainCloseDate()
{
    return checkCloseDate(c_.ResultsTabSheet, c_.MainControlCloseDateEdit, c_.MainControlCloseTimeEdit,
                          &question_.MAIN_CLOSE_DATE, question_.FIRST_OFFICIAL_DATE, _strComplQuestionEM7);
}

bool TQuestionTerms::CheckFinalCloseDate()
{
    return checkCloseDate(c_.AddControlResultTabSheet, c_.FinalAnswerDateEdit, c_.FinalAnswerTimeEdit,
                          &question_.AC_CLOSE_DATE, question_.MAIN_CLOSE_DATE, _strComplQuestionEM19);
}
