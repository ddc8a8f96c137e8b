#pragma once
// The course of execution, the change of stage and the answers of the register of tasks, for the
// focused task list (the tasks or their co-executors) and its current or chosen rows. The course
// and the change run inside the register's stage savepoint, which a refused or failed change
// undoes before its error is told; the list is read again after a stored change, and the opener
// learns that the tasks changed.
#include "tasks/stages/TaskStageChange.h"

class QAction;
class TTasksAccForm;

class TTasksRegisterStages {
public:
    explicit TTasksRegisterStages(TTasksAccForm& window);

    // The course of execution of the focused task part.
    void ShowCourseOfExecution();
    // The change of stage of the chosen task parts as manager (Tag 0) or executive (Tag 1):
    // prepared and locked inside the savepoint, which is kept only after a stored change.
    void ChangeStage(QAction* sender);
    // The answers given on the focused row: of the whole task, or of its executive's part
    // (acPersonalTaskDocuments).
    void ShowTaskDocuments(QAction* sender);

private:
    TTaskStateSavepoint& savepoint();

    TTasksAccForm& w_;
    TTaskStateSavepoint savepoint_;
};
