#pragma once
// The task commands of the question card: the record commands on its task lists (adding and
// editing a task through the task card, deleting the chosen tasks once the server allows it,
// the action log of a row), the lock of the current task, the course of execution and the
// changes of stage as executive or as manager, and the list that the focus stands in, which
// decides what is offered. A window that writes tasks or stages runs under the card's task
// savepoint, kept when it answers accepted and taken back otherwise.
#include "framework/forms/DBExtActions.h"

#include <QObject>

#include <functional>

class QAction;
class QWidget;
class TComplQuestionEditorForm;

class TQuestionTaskCommands {
public:
    explicit TQuestionTaskCommands(TComplQuestionEditorForm& card) : card_(card) {}

    // The stage commands and their enabling as the focus moves; the lists' menus and double clicks.
    void SetUpStageActions();
    void SetUpRecordActions();
    // Locks the current task of the active page's tasks list; false, told, when it is gone.
    bool LockCurrentTask();
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action);
    bool TaskStagesListAllowed() const;
    bool ChangeStateAllowed(QAction* action) const;
    void UpdateStageActions();
    void TaskStagesListExecute();
    void ChangeStateExecute(QAction* action);

private:
    void deleteTasks(int list);
    void editTask(int list, bool adding);
    void focusMoved(QWidget* now);
    bool runUnderTaskSavepoint(const std::function<bool()>& show);

    TComplQuestionEditorForm& card_;
    // The context of the connections that call back here: they end with the commands.
    QObject guard_;
};
