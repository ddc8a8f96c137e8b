/*
 * Keeps a set of checkable commands in step with the bits of TasksFilter, the tag of a command
 * being the number of its bit. makeTasksFilterCommands has to run first, since the other methods
 * use the actions it creates. From then on state flows both ways: a user's toggle reaches the
 * window through its change callback, where takeTasksFilterBit can fold the check into the mask,
 * and showTasksFilter puts a loaded mask back on the checks.
 */
#include "registers/RegisterTaskFilter.h"

#include "framework/foundation/Windowservice.h"
#include "filters/Commonlocalfilters.h"
#include "framework/forms/ActionGroupsMenu.h"
#include "framework/forms/DBExtStandardActions.h"
#include "registers/RegisterForm.h"
#include "platform/IBQuery.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QMenu>

QList<QAction*> TRegisterTaskFilter::tasksFilterActions() const
{
    return {acShowAppointTasks, acShowOnExecutionTasks, acShowRejectedTasks, acShowExecutedTasks, acShowFinishOffTasks,
            acShowClosedTasks,  acShowAbortedTasks,     acShowExecutiveTasks, acShowCuratorTasks,  acShowExternalTasks};
}

void TRegisterTaskFilter::makeTasksFilterCommands(TRegisterForm& window, std::function<void(QAction*)> change)
{
    TRegisterForm* const w = &window;
    const auto filterAction = [this, w, change](const char* name, const QString& caption, int tag) {
        // The starting check is the command's own bit: with the default 0x13F, tag 8 gives 0x100
        // and is checked, tag 6 gives 0 and is not.
        QAction* a = w->checkAction(name, caption, tag, TasksFilter & (1 << tag));
        // Bound to triggered, not toggled, because setChecked in showTasksFilter emits only
        // toggled and so does not run change. The slot outlives this call and therefore holds
        // copies of the pointers and of change.
        QObject::connect(a, &QAction::triggered, w, [w, a, change] { RunUserAction(w, [a, change] { change(a); }); });
        return a;
    };
    acShowAppointTasks = filterAction("acShowAppointTasks", QStringLiteral("Призначені доручення"), 0);
    acShowOnExecutionTasks = filterAction("acShowOnExecutionTasks", QStringLiteral("Доручення, що виконуються"), 1);
    acShowRejectedTasks = filterAction("acShowRejectedTasks", QStringLiteral("Відхилені доручення"), 2);
    acShowExecutedTasks = filterAction("acShowExecutedTasks", QStringLiteral("Виконані доручення"), 3);
    acShowFinishOffTasks = filterAction("acShowFinishOffTasks", QStringLiteral("Доручення на доопрацюванні"), 4);
    acShowClosedTasks = filterAction("acShowClosedTasks", QStringLiteral("Завершені доручення"), 5);
    acShowAbortedTasks = filterAction("acShowAbortedTasks", QStringLiteral("Скасовані доручення"), 6);
    // Tag 7 is skipped, so no command here sets or clears bit 7 of the mask.
    acShowExecutiveTasks = filterAction("acShowExecutiveTasks", QStringLiteral("Доручення виконавцям"), 8);
    acShowCuratorTasks = filterAction("acShowCuratorTasks", QStringLiteral("Доручення кураторам"), 9);
    acShowExternalTasks = filterAction("acShowExternalTasks", QStringLiteral("Зовнішні доручення"), 10);
}

void TRegisterTaskFilter::takeTasksFilterBit(const QAction* action)
{
    const int bit = 1 << ComponentTag(action);
    // A triggered action already has its new check. Unchecking tag 3 turns 0x13F into 0x137;
    // checking tag 10 turns it into 0x53F.
    TasksFilter = action->isChecked() ? TasksFilter | bit : TasksFilter & ~bit;
}

void TRegisterTaskFilter::showTasksFilter() const
{
    for (QAction* a : tasksFilterActions())
        a->setChecked(TasksFilter & (1 << ComponentTag(a)));
}

void TRegisterTaskFilter::addTasksFilterMenu(QMenu* menu, const QList<QList<QAction*>>& ownGroups) const
{
    QMenu* filter = menu->addMenu(QStringLiteral("Фільтр доручень"));
    filter->addAction(acShowExternalTasks);
    for (const QList<QAction*>& group : ownGroups) {
        filter->addSeparator();
        filter->addActions(group);
    }
    filter->addSeparator();
    filter->addActions({acShowCuratorTasks, acShowExecutiveTasks});
    filter->addSeparator();
    filter->addActions({acShowAppointTasks, acShowOnExecutionTasks, acShowRejectedTasks, acShowExecutedTasks,
                        acShowFinishOffTasks, acShowClosedTasks, acShowAbortedTasks});
}

void TRegisterTaskFilter::addTasksListMenu(TRegisterForm& window, QMenu* menu, const TTasksMenu& items) const
{
    AddActionGroups(menu, {{items.StagesList}, {items.AsManager, items.AsExecutive}, items.Answers});
    menu->addSeparator();
    window.addListTools(menu);
    menu->addActions(items.Panes);
    addTasksFilterMenu(menu, items.FilterGroups);
    menu->addSeparator();
    menu->addAction(window.acRefreshRecords);
}

void ChooseTaskRowAnswers(TTaskDocumentsFilter& filter, TIBQuery& tasks, bool wholeTask)
{
    const Variant part = tasks.FieldByName(QStringLiteral("TASK_PART_ID")).Value();
    // Without a part there is no key for type 1, so such a row falls back to its whole task.
    if (wholeTask || part.IsEmptyOrNull()) {
        filter.ObjectType = 2;
        filter.ObjectData.Key = tasks.FieldByName(QStringLiteral("TASK_ID")).Value();
    } else {
        filter.ObjectType = 1;
        filter.ObjectData.Key = part;
    }
}
