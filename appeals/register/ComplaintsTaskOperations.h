#pragma once
// The task operations of the appeals register over its tasks list and the current appeal: the
// enabling of the task commands by the focused list and its row, the course of execution, the
// change of stage as manager or executive (locked by the preparation in the register's write
// transaction, committed only after a stored change), the tasks register and the answers and
// materials of the focused object, the read-only task card and the appeal's originals. Every
// window it opens is reached through its registered code; a command whose window is not
// registered stays disabled.
#include "tasks/registers/RegisterTaskStages.h"

#include <QString>

#include <cstdint>

class QAction;
class TDBExtGrid;
class TComplaintAccountingForm;

class TComplaintsTaskOperations {
public:
    explicit TComplaintsTaskOperations(TComplaintAccountingForm& window);

    void UpdateActions();
    void ShowStagesList();
    // As executive (Tag 1) or as manager (Tag 0).
    void ChangeStage(QAction* action);
    // Any (Tag 0), own (1), external (2) tasks of the appeal or its focused question.
    void ShowTasks(QAction* action);
    void ShowTaskDocuments(QAction* action);
    void ShowAllMaterials();
    void ShowTaskReadOnly();
    void ShowOriginals();
    // The hand-over of the current appeal's questions for consideration, under the appeal's lock
    // in the register's write transaction, committed only after the dialog's confirmed choice.
    void HandOver();
    // The one-line title of the focused appeal, question or task row; false for an empty list or
    // a database error (shown; the outputs untouched then).
    bool GetDocumentTitle(QString& title, TDBExtGrid* grid, QString* typeText, std::int32_t* accessRights,
                          bool withoutExecutive);

private:
    rz::tasks::TRegisterTaskList taskList() const;

    TComplaintAccountingForm& w_;
};
