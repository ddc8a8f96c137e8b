#pragma once
// The checks of the appeal card's entries: one field as Enter checks it, the main page in the
// order of its fields with the registration date within the journal's limits and the number
// free in the year, and the questions with the appeal's comment. A refusal brings its page to
// the front and focuses its control; a warning may be let stand.
#include <QString>

#include <cstdint>

class QWidget;
class TComplaintEditorForm;

class TComplaintChecks {
public:
    explicit TComplaintChecks(TComplaintEditorForm& card) : card_(card) {}
    // A journal without on-line accounting registers by days: times are not compared.
    bool DayMode() const;
    // The caller code of the card's errors: a change of a stored appeal or an addition.
    std::int32_t ErrorCode() const;
    // Shows the refusal over its page with the control focused; always false.
    bool Refuse(QWidget* page, const QString& message, QWidget* focus);
    // A warning the user may let stand (true); else its page and control come to the front.
    bool AskToGoOn(QWidget* page, const QString& message, unsigned icon, QWidget* focus);
    // Checks one entry field and copies it into the working record.
    bool CheckField(QWidget* field);
    bool CheckMainPage();
    bool CheckQuestions();

private:
    TComplaintEditorForm& card_;
};
