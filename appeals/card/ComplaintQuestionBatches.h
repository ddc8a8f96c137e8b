#pragma once
// The questions of the appeal card handed over to execution and closed together, each under the
// card's savepoint: the chosen questions still at registration go to the addressee with the
// term of the batch editor; closing takes every question under execution, the card's own main
// tasks closed first.
#include <QString>

#include <cstdint>

class QAction;
class QWidget;
class TComplaintEditorForm;

class TComplaintQuestionBatches {
public:
    explicit TComplaintQuestionBatches(TComplaintEditorForm& card) : card_(card) {}
    void ToExecute();
    void GroupClose();

private:
    // The command runs on the questions page while it is offered, once the checks pass.
    bool mayRun(QAction* command);
    bool closeOwnMainTasks();

private:
    TComplaintEditorForm& card_;
};
