#pragma once
// The task commands of the obtaining ways window over its list of external tasks: the course of
// execution of the current task, its co-executors, and the change of stage of the chosen task
// parts as executive or manager. Each runs after the window's savepoint; a stored change marks
// the card's filter changed and reads the list again.
class QAction;
class TObtainWaysAndExtTasksEditorForm;

class TObtainingWaysTaskStages {
public:
    explicit TObtainingWaysTaskStages(TObtainWaysAndExtTasksEditorForm& window);

    void ShowCourseOfExecution();
    void ShowAccomplices();
    // As executive (Tag 1) or as manager.
    void ChangeStage(QAction* sender);

private:
    TObtainWaysAndExtTasksEditorForm& w_;
};
