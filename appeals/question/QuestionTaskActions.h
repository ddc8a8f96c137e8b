#pragma once
// The commands of the question card's task lists: the course of execution and the changes of
// stage as executive or as manager, the record commands bound to the card (they act on the list
// that holds the focus, as the card offers them), the column and sort managers, and the popup
// menus of the tasks, executives and guilties lists with each list's own commands first. The
// card connects them to what they do.
#include "framework/grid/DBExtFwd.h"

#include <functional>

class QAction;
class QMenu;
class QObject;

struct TQuestionTaskActions {
    QAction* acTaskStagesList = nullptr;
    QAction* acChangeStageAsExecutive = nullptr; // data 1
    QAction* acChangeStageAsManager = nullptr;   // data 0
    // The record commands of the task lists, bound to the card: they act on the list that holds
    // the focus, as SetCurrentList offers them.
    TDBFCustomAction* acAddRecord = nullptr;
    TDBFCustomAction* acEditRecord = nullptr;
    TDBFCustomAction* acDeleteRecord = nullptr;
    TDBFCustomAction* acRecordActionsList = nullptr;
    TDBFCustomAction* acRecordsCount = nullptr;
    TDBFCustomAction* acRefreshRecords = nullptr;
    TDBFCustomAction* acSaveSettings = nullptr;
    TDBFCustomAction* acResetSettings = nullptr;
    TDBFCustomAction* acActivateDataGrid = nullptr;
    TDBGColManagerAction* acColManager = nullptr;
    TDBGSortManagerAction* acSortManager = nullptr;
    QMenu* TasksPopupMenu = nullptr;      // the two tasks lists
    QMenu* ExecutivesPopupMenu = nullptr; // the two executives lists
    QMenu* GuiltiesPopupMenu = nullptr;   // the two guilties lists

    // Makes the commands and menus, the form's own.
    void BuildTaskActions(TDBExtForm* owner);
    // The course of execution and the two changes of stage run only as they stand when their
    // key or menu item comes: `update` asks again (the current row may have moved since the
    // focus or a row last asked), and `run` gets the command only when it is still enabled.
    void BindStageCommands(QObject* context, const std::function<void()>& update,
                           const std::function<void(QAction*)>& run);
    // The list's popup menu on a right click, after the focus moved to it and `focused` ran; a
    // double click edits the task when `edits`.
    void BindListCommands(TDBExtForm* owner, TDBExtGrid* grid, QMenu* popup, bool edits,
                          const std::function<void(TDBExtGrid*)>& focused);
};
