#pragma once
// The task filter of a register with a tasks list: one checkable command a bit of TasksFilter
// (its Tag: the stages 0-6, the executives' tasks 8, the curators' 9, the external tasks 10) and
// the "Фільтр доручень" submenu that holds them, in the tasks list's menu. The registers of
// appeals and of incoming documents carry it beside their base window. Also the answers of a row
// of that list.
#include <QList>

#include <cstdint>
#include <functional>

class QAction;
class QMenu;
class TIBQuery;
class TRegisterForm;
class TTaskDocumentsFilter;

class TRegisterTaskFilter {
public:
    // Every stage but the aborted one, the executives' tasks.
    static constexpr std::int32_t kDefaultTasksFilter = 0x13F;

    QAction* acShowAppointTasks = nullptr;
    QAction* acShowOnExecutionTasks = nullptr;
    QAction* acShowRejectedTasks = nullptr;
    QAction* acShowExecutedTasks = nullptr;
    QAction* acShowFinishOffTasks = nullptr;
    QAction* acShowClosedTasks = nullptr;
    QAction* acShowAbortedTasks = nullptr;
    QAction* acShowExecutiveTasks = nullptr;
    QAction* acShowCuratorTasks = nullptr;
    QAction* acShowExternalTasks = nullptr;
    std::int32_t TasksFilter = kDefaultTasksFilter;

    // The commands in the order of their bits.
    QList<QAction*> tasksFilterActions() const;
    // Makes the commands of window, each checked by its bit, a toggle running change with itself
    // as the user's action (its error shown over the window).
    void makeTasksFilterCommands(TRegisterForm& window, std::function<void(QAction*)> change);
    // The bit of the toggled command follows its check.
    void takeTasksFilterBit(const QAction* action);
    // Each command checked by its bit (after the filter was read from the settings).
    void showTasksFilter() const;
    // The submenu of menu: the external tasks, the window's own groups, the curators' and the
    // executives' tasks, the stages, each between separators.
    void addTasksFilterMenu(QMenu* menu, const QList<QList<QAction*>>& ownGroups) const;

    // What the tasks list's menu holds of the register's own commands.
    struct TTasksMenu {
        QAction* StagesList = nullptr;  // the course of execution
        QAction* AsManager = nullptr;   // the changes of stage
        QAction* AsExecutive = nullptr;
        QList<QAction*> Answers;
        QList<QAction*> Panes;          // after the list's tools
        QList<QList<QAction*>> FilterGroups;
    };
    // The tasks list's menu, between separators: the course of execution, the changes of stage,
    // the answers, the list's tools, the panes with the filter's submenu, the refresh.
    void addTasksListMenu(TRegisterForm& window, QMenu* menu, const TTasksMenu& items) const;
};

// The object of the task documents' window over the tasks list's current row (tasks): its task
// part (1), or its whole task (2) when asked or when the row has no part.
void ChooseTaskRowAnswers(TTaskDocumentsFilter& filter, TIBQuery& tasks, bool wholeTask);
