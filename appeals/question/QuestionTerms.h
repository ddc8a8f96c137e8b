#pragma once
// The terms of the question card: the hand-over date within the journal's bounds around the
// hand-over's creation and not before the registration, the desired decision date proposed
// from the terms and checked against the base question's and the journal's, the close dates of
// the main and of the additional control in their order, and the checks of the date and time
// edits as the user leaves them. Dates are compared by the day, or with their time of day in a
// journal that keeps times. A refusal is told over the card, on the page of its edit, and
// leaves the focus there; a question is asked where the rules let the user go on.
#include "platform/SysUtils.h"

#include <QString>

#include <functional>

class QWidget;
class TComplQuestionData;
class TComplaintData;
class TLazyEdit;
class TRegJournalWorkParams;
struct TQuestionCardControls;

class TQuestionTerms {
public:
    // `showPage` makes a page of the card current without asking it.
    TQuestionTerms(TComplQuestionData& question, TQuestionCardControls& controls, QWidget* owner,
                   std::function<void(QWidget* page)> showPage);

    TComplaintData& Complaint() const;
    const TRegJournalWorkParams& Journal() const;
    bool UsesTimes() const;
    double DayOf(double value) const;
    double LimitOf(double days) const;
    // The date, and the time when it has one or the journal keeps times; empty edits for none.
    void ShowDate(TLazyEdit* dateEdit, TLazyEdit* timeEdit, TDateTime value) const;

    // The first official chosen, the hand-over date and the desired date, where editable.
    bool CheckHandOver();
    void GenerateDesiredDate();
    bool CheckDesiredDate();
    // The close dates of the results pages, entered and not before the date they follow.
    bool CheckMainCloseDate();
    bool CheckFinalCloseDate();

    // The checks of the edits as the user leaves them.
    bool DesiredExecuteDateFits();
    bool DesiredExecuteTimeFits();
    bool FirstOfficialDateFits();
    bool FirstOfficialTimeFits();
    bool MainControlCloseDateFits();
    bool MainControlCloseTimeFits();
    bool HighOrgSendDateFits();
    bool FinalAnswerDateFits();
    bool FinalAnswerTimeFits();
    bool FinalHighOrgSendDateFits();

private:
    // A refusal when the day of `close` falls before that of `earlier`; the page, when given, is
    // shown first and the refusal leaves the focus on `focus`.
    bool closesInOrder(TDateTime earlier, TDateTime close, const QString& message, QWidget* page = nullptr,
                       QWidget* focus = nullptr);
    bool checkCloseDate(QWidget* page, TLazyEdit* dateEdit, TLazyEdit* timeEdit, TDateTime* close, TDateTime earlier,
                        const QString& message);

    TComplQuestionData& question_;
    TQuestionCardControls& c_;
    QWidget* owner_;
    std::function<void(QWidget*)> showPage_;
};
