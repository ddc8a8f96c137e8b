#pragma once
// The task filter of a register with a tasks list: one checkable command a bit of TasksFilter
// (its Tag: the stages 0-6, the executives' tasks 8, the curators' 9, the external tasks 10) and
// the "Фільтр доручень" submenu that holds them. The registers of appeals and of incoming
// documents carry it beside their base window.
#include <QList>

#include <cstdint>
#include <functional>

class QAction;
class QMenu;
class TRegisterForm;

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
};
