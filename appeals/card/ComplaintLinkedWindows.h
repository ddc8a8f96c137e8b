#pragma once
// The windows the appeal card opens about its appeal: the obtaining ways (their summary taken
// back into the card), the answers to the current question's tasks, the tasks of the appeal and
// its originals, each in the card's transaction, with the appeal's short description.
#include <QString>

#include <cstdint>

class TComplaintEditorForm;

class TComplaintLinkedWindows {
public:
    explicit TComplaintLinkedWindows(TComplaintEditorForm& card) : card_(card) {}
    // The appeal's short description for the windows of its tasks: false when the main page
    // does not pass or the appeal has no questions.
    bool BuildDocumentTitle(QString& title);
    void ReceivedFrom();
    void TaskDocuments();
    void Tasks();
    void Originals();

private:
    TComplaintEditorForm& card_;
};
