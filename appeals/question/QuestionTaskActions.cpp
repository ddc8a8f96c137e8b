/*
 * Creates the actions and popup menus of the question card's task lists and connects them to
 * callbacks the card supplies. BuildTaskActions must run first, since both binding methods use the
 * pointers it fills. The menus share the same action objects, so enabling or disabling a command
 * shows in each menu that has it. Before a stage command runs, a menu opens or a double click
 * edits, the commands' states are asked again, because the focus or the current row may have
 * changed.
 */
#include "appeals/question/QuestionTaskActions.h"

#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/pickers/ListWindowParts.h"
#include "platform/ResourceString.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace {

const char* const kActionsContext = "ComplQuestionEditor";

const ResourceString _strTaskStagesList{kActionsContext, "Хід виконання доручення"};
const ResourceString _strTaskStagesListHint{kActionsContext, "Перелік етапів виконання доручення"};
const ResourceString _strChangeStageAsExecutive{kActionsContext, "Змінити етап - виконавець"};
const ResourceString _strChangeStageAsExecutiveHint{
    kActionsContext, "Змінити поточнний етап виконання доручення в якості виконавця"};
const ResourceString _strChangeStageAsManager{kActionsContext, "Змінити етап - керівник"};
const ResourceString _strChangeStageAsManagerHint{kActionsContext,
                                                  "Змінити поточнний етап виконання доручення в якості керівника"};

} // namespace

void TQuestionTaskActions::BuildTaskActions(TDBExtForm* owner)
{
    // Adding the action to the form is what makes its shortcut work without a menu being open. The
    // tag tells the two stage changes apart later: 1 as executive, 0 as manager.
    const auto make = [owner](const char* name, const ResourceString& caption, const ResourceString& hint,
                             const QKeySequence& keys, int tag) {
        auto* action = new QAction(caption, owner);
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(hint);
        action->setShortcut(keys);
        action->setData(tag);
        owner->addAction(action);
        return action;
    };
    acTaskStagesList = make("acTaskStagesList", _strTaskStagesList, _strTaskStagesListHint, QKeySequence(Qt::Key_F7), 0);
    acChangeStageAsExecutive = make("acChangeStageAsExecutive", _strChangeStageAsExecutive,
                                    _strChangeStageAsExecutiveHint, QKeySequence(QStringLiteral("Shift+Ctrl+E")), 1);
    acChangeStageAsManager = make("acChangeStageAsManager", _strChangeStageAsManager, _strChangeStageAsManagerHint,
                                  QKeySequence(QStringLiteral("Shift+Ctrl+M")), 0);

    acAddRecord = new TDBFAddRecord(owner);
    acEditRecord = new TDBFEditRecord(owner);
    acDeleteRecord = new TDBFDeleteRecord(owner);
    acRecordActionsList = new TDBFRecordActionsList(owner);
    acRecordsCount = new TDBFRecordsCount(owner);
    acRefreshRecords = new TDBFRefreshRecords(owner);
    acSaveSettings = new TDBFSaveSettings(owner);
    acResetSettings = new TDBFResetSettings(owner);
    acActivateDataGrid = new TDBFActivateDataGrid(owner);
    rz::pickers::AddWindowActions(owner, {acAddRecord, acEditRecord, acDeleteRecord, acRecordActionsList,
                                          acRecordsCount, acRefreshRecords, acSaveSettings, acResetSettings,
                                          acActivateDataGrid});
    // This fills acColManager and acSortManager, so it has to come before their use below. The
    // list of common commands copies the pointers, and a null one there would turn into a
    // separator.
    rz::pickers::NewGridActions(owner, nullptr, acColManager, acSortManager);
    acColManager->HelpContext = 1013;
    acSortManager->HelpContext = 1023;

    // Each list's own commands, then those every list has.
    const QList<QAction*> common = {nullptr,       acRecordActionsList, nullptr, acRecordsCount, nullptr,
                                    acSortManager, acColManager,        nullptr, acRefreshRecords};
    // A null entry stands for a separator. The common part begins with one, which divides it from
    // the list's own commands: the guilties menu shows the course of execution, a separator, the
    // record actions list, and so on.
    const auto menu = [owner, &common](const char* name, const QList<QAction*>& own) {
        auto* m = new QMenu(owner);
        m->setObjectName(QString::fromLatin1(name));
        for (QAction* action : own + common) {
            if (action)
                m->addAction(action);
            else
                m->addSeparator();
        }
        return m;
    };
    TasksPopupMenu = menu("TasksPopupMenu", {acAddRecord, acEditRecord, acDeleteRecord, nullptr, acChangeStageAsManager});
    ExecutivesPopupMenu =
        menu("ExecutivesPopupMenu", {acTaskStagesList, nullptr, acChangeStageAsManager, acChangeStageAsExecutive});
    GuiltiesPopupMenu = menu("GuiltiesPopupMenu", {acTaskStagesList});
}

void TQuestionTaskActions::BindStageCommands(QObject* context, const std::function<void()>& update,
                                             const std::function<void(QAction*)>& run)
{
    // The callbacks are copied into each connection, so the caller's function objects need not
    // outlive this call, but what they capture must live as long as the context, whose destruction
    // ends the connections.
    for (QAction* action : {acTaskStagesList, acChangeStageAsExecutive, acChangeStageAsManager})
        QObject::connect(action, &QAction::triggered, context, [action, update, run] {
            // The update may disable the very action that was triggered, so its state is read only
            // afterwards.
            update();
            if (action->isEnabled())
                run(action);
        });
}

void TQuestionTaskActions::BindListCommands(TDBExtForm* owner, TDBExtGrid* grid, QMenu* popup, bool edits,
                                            const std::function<void(TDBExtGrid*)>& focused)
{
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(grid, &QWidget::customContextMenuRequested, owner, [this, grid, popup, focused](const QPoint& at) {
        // The record commands act on the focused list, so the focus moves before any state is
        // asked.
        if (!grid->hasFocus())
            grid->setFocus(Qt::MouseFocusReason);
        // Called even when the grid had the focus already, as no focus change would then report
        // it.
        focused(grid);
        TDBFCustomAction::UpdateAll();
        // The column and sort managers are aimed at this grid by hand, so that they work on the
        // list that was clicked.
        for (TDBGActions* action : std::initializer_list<TDBGActions*>{acColManager, acSortManager})
            action->UpdateTarget(grid);
        // The position comes in the coordinates of the viewport, not of the grid's frame. The menu
        // opens without blocking, so the states must be settled by now.
        popup->popup(grid->viewport()->mapToGlobal(at));
    });
    if (edits)
        QObject::connect(grid, &QAbstractItemView::doubleClicked, owner, [this] {
            // The click may have moved the current row, so the edit command is asked again before
            // it is triggered.
            TDBFCustomAction::UpdateAll();
            if (acEditRecord->isEnabled())
                acEditRecord->trigger();
        });
}
