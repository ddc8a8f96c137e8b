#pragma once
// The questions page of the appeal card: the list of the appeal's questions with their commands,
// and the comment area that shows the appeal's comment or the current question's content. The
// questions are added, edited and copied through the question card and deleted here, each
// under the card's savepoint, pending in the card's transaction until OK.
#include <QString>

#include "platform/Variants.h"

#include <cstdint>

class QWidget;
class TComplaintEditorForm;
class TDBFCustomAction;

enum class TQuestionAction { Add, Edit, Duplicate };

class TComplaintQuestionsPage {
public:
    explicit TComplaintQuestionsPage(TComplaintEditorForm& card) : card_(card) {}
    QWidget* Build();
    // The question the card was opened for (0: none): its readings show it until the card is on
    // the screen, with the list as the card's active control; the readings after that keep to
    // their own key.
    void OpenFor(std::int32_t question) { firstQuestion_ = question; }
    bool HasFirstQuestion() const { return firstQuestion_ != 0; }
    void CardShown();
    // Reads the list anew (rebuild, or when closed) or refreshes it, and stands on the key.
    void Read(const Variant& key, bool rebuild);
    void ChangeCommentState();
    void ShowCurrentQuestion();
    // Offers the delete and the action log while the list has rows (delete not when read-only).
    void UpdateRecordActions();
    void RecordAction(TQuestionAction action);
    void ShowActions();
    void Delete();
    // Tells the count of the questions through the count command.
    void Count(TDBFCustomAction* action);

private:
    TComplaintEditorForm& card_;
    std::int32_t firstQuestion_ = 0;
};
