/*
 * Creates the commands of the tasks window and hangs them on its menus, grids and keys. The first
 * function fills the window's action fields, and the second puts those same actions into popup
 * menus and double clicks, so it has to run later and needs the grids and the content memo to
 * exist. A command wired here mostly travels from its triggered signal through RunUserAction to a
 * method of the window: F7, for instance, ends in acTaskStagesListExecute. State such as the
 * chosen content scope lives in the actions' check marks.
 */
#include "tasks/registers/TasksRegisterCommands.h"

#include "framework/forms/ActionGroupsMenu.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/DoubleClickAction.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/ListGrids.h"
#include "framework/pickers/ListWindowParts.h"
#include "shell/Clientactions.h"
#include "shell/Mainimages.h"
#include "tasks/registers/TasksAccForm.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QTextEdit>

#include <utility>

#define RS(text) ResourceString("TasksAcc", text)
// These two stand outside the unnamed namespace, unlike the texts below. They serve as the hints
// of the two scope commands, whose captions are shorter.
const ResourceString TasksContentOfListText = RS("Зміст низки доручень");
const ResourceString TasksContentOfTaskText = RS("Зміст поточного доручення");

namespace {

const ResourceString _strClose = RS("Зачинити");
const ResourceString _strTaskContentView = RS("Зміст доручення");
const ResourceString _strAccomplicesView = RS("Співвиконавці доручення");
const ResourceString _strLinkedDocsView = RS("Пов’язані документи");
const ResourceString _strByCurrentTask = RS("Поточне доручення");
const ResourceString _strByTasksList = RS("Низка доручень");
const ResourceString _strDescTasksOrder = RS("Формувати у зворотному порядку");
const ResourceString _strTaskStagesList = RS("Хід виконання доручення");
const ResourceString _strTaskStagesListII = RS("Хід виконання");
// The key is written into the text by hand, so a change of the shortcut of acTaskStagesList has to
// be repeated here.
const ResourceString _strTaskStagesListIIHint = RS("Хід виконання доручення (F7)");
const ResourceString _strTaskContentTemplate = RS("Шаблон доручення");
const ResourceString _strChangeAsManager = RS("Змінити етап - керівник");
const ResourceString _strChangeAsExecutive = RS("Змінити етап - виконавець");
const ResourceString _strPersonalTaskDocuments = RS("Відповіді виконавця");
const ResourceString _strTaskDocuments = RS("Відповіді по дорученню");
const ResourceString _strOriginals = RS("Оригінали");

} // namespace
#undef RS

// The handlers capture the pointer w by value, so they stay usable after this function returns.
// With w also as the context object of the connections, Qt drops them when the window is
// destroyed.
void BuildTasksRegisterActions(TTasksAccForm& window)
{
    TTasksAccForm* const w = &window;
    // Fills the action fields passed to it; the next call already reads three of them, so the
    // order is fixed.
    rz::pickers::NewWindowActions(w, w->acEditRecord, w->acRecordActionsList, w->acRecordsCount, w->acRefreshRecords,
                                  w->acClearFilters, w->acAdvFiltering, w->acActivateDataGrid, w->acSaveSettings,
                                  w->acSaveSettingsAsTemplate, w->acResetSettings, w->acMainButtonsState,
                                  w->acFormTemplates);
    // The filter box's buttons show only the pictures of their commands.
    SetSearchCommandPictures(w->acRefreshRecords, w->acClearFilters, w->acAdvFiltering);
    rz::pickers::NewGridActions(w, nullptr, w->acSort, w->acVisible, w->acSortManager, w->acColManager,
                                w->acSelRowsCount, w->acDataExport, w->acDataAggregate);
    // Possible only after NewGridActions, which creates both managers' actions.
    w->acColManager->HelpContext = 1013;
    w->acSortManager->HelpContext = 1023;
    rz::pickers::NewWindowActions(w, w->acCommonDocInfo);

    w->acClose = CreateDialogAction(w, "acClose", _strClose, _strClose, QKeySequence(Qt::Key_Escape));
    // Connected straight to close, which sends a close event first, so the window can still
    // refuse.
    QObject::connect(w->acClose, &QAction::triggered, w, &QWidget::close);
    // Makes a checkable command for one detail part; show is the window's method that shows or
    // hides that part.
    const auto view = [w](const char* name, const ResourceString& caption, QKeySequence key,
                             void (TTasksAccForm::*show)(bool)) {
        QAction* a = CreateDialogAction(w, name, caption, caption, key);
        a->setCheckable(true);
        // Qt has already flipped the mark when triggered arrives, so checked is the wanted new
        // state. Only a user's choice emits this signal: code that calls setChecked moves the mark
        // without showing or hiding the part. The comparison with acLinkedDocsView is made at the
        // click, when that field is long assigned, not while the action is being built.
        QObject::connect(a, &QAction::triggered, w, [w, a, show](bool checked) {
            // A part that has no room beside the task list's minimum height stays hidden.
            if (checked && !w->DetailPartFits(a == w->acLinkedDocsView)) {
                // Takes back the mark that the click has just set. setChecked does not emit
                // triggered, so the handler is not entered again.
                a->setChecked(false);
                return;
            }
            // Hiding comes here without the room test, since that test applies only when checked
            // is true.
            RunUserAction(w, [w, show, checked] { (w->*show)(checked); });
        });
        return a;
    };
    w->acTaskContentView = view("acTaskContentView", _strTaskContentView, QKeySequence(Qt::CTRL | Qt::Key_T),
                             &TTasksAccForm::SetTaskContentVisible);
    w->acAccomplicesView = view("acAccomplicesView", _strAccomplicesView, QKeySequence(Qt::CTRL | Qt::Key_M),
                             &TTasksAccForm::SetAccomplicesVisible);
    w->acLinkedDocsView = view("acLinkedDocsView", _strLinkedDocsView, QKeySequence(Qt::CTRL | Qt::Key_D),
                            &TTasksAccForm::SetLinkedDocsVisible);
    w->acByCurrentTask = CreateDialogAction(w, "acByCurrentTask", _strByCurrentTask, TasksContentOfTaskText, QKeySequence());
    w->acByTasksList = CreateDialogAction(w, "acByTasksList", _strByTasksList, TasksContentOfListText, QKeySequence());
    w->acDescTasksOrder = CreateDialogAction(w, "acDescTasksOrder", _strDescTasksOrder, _strDescTasksOrder, QKeySequence());
    // An action group is exclusive by default, so choosing one scope clears the other and one of
    // the two stays checked. The reverse order is left out of the group because it combines with
    // either.
    auto* scope = new QActionGroup(w);
    for (QAction* a : {w->acByCurrentTask, w->acByTasksList}) {
        a->setCheckable(true);
        scope->addAction(a);
    }
    // Sets the starting scope without refreshing the content, as setChecked does not emit
    // triggered.
    w->acByCurrentTask->setChecked(true);
    w->acDescTasksOrder->setCheckable(true);
    // One handler serves all three: it passes no argument, and the choice stays in the check
    // marks.
    for (QAction* a : {w->acByCurrentTask, w->acByTasksList, w->acDescTasksOrder})
        QObject::connect(a, &QAction::triggered, w, [w] { RunUserAction(w, [w] { w->UpdateTasksContent(); }); });

    w->acTaskStagesList = CreateDialogAction(w, "acTaskStagesList", _strTaskStagesList, _strTaskStagesList,
                                          QKeySequence(Qt::Key_F7));
    QObject::connect(w->acTaskStagesList, &QAction::triggered, w,
            [w] { RunUserAction(w, [w] { w->acTaskStagesListExecute(); }); });
    // The button's own command: F7 belongs to acTaskStagesList, which Qt would not fire if two
    // actions of the window shared it, so the key is only named in the hint here.
    w->acTaskStagesListII = CreateDialogAction(w, "acTaskStagesListII", _strTaskStagesListII, _strTaskStagesListIIHint,
                                            QKeySequence());
    // Ends in the same method as F7, so the two commands differ only in caption, hint and key.
    QObject::connect(w->acTaskStagesListII, &QAction::triggered, w,
            [w] { RunUserAction(w, [w] { w->acTaskStagesListExecute(); }); });
    w->acChangeStageAsManager = CreateDialogAction(w, "acChangeStageAsManager", _strChangeAsManager, _strChangeAsManager,
                                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    // The tag tells the two roles apart, 0 for the manager and 1 for the executive; the shared
    // handler receives the action and with it the tag.
    SetComponentTag(w->acChangeStageAsManager, 0);
    w->acChangeStageAsExecutive = CreateDialogAction(w, "acChangeStageAsExecutive", _strChangeAsExecutive,
                                                  _strChangeAsExecutive, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    SetComponentTag(w->acChangeStageAsExecutive, 1);
    // Asked again first: the key may come after the focus or the row moved.
    for (QAction* a : {w->acChangeStageAsManager, w->acChangeStageAsExecutive})
        QObject::connect(a, &QAction::triggered, w, [w, a] {
            // Must come before isEnabled is read: a command enabled for the previous row may not
            // apply to the current one, and then the key does nothing.
            w->UpdateActions();
            if (a->isEnabled())
                RunUserAction(w, [w, a] { w->acChangeStateExecute(a); });
        });

    w->acPersonalTaskDocuments = CreateDialogAction(w, "acPersonalTaskDocuments", _strPersonalTaskDocuments,
                                                 _strPersonalTaskDocuments, QKeySequence(Qt::Key_F9));
    w->acTaskDocuments = CreateDialogAction(w, "acTaskDocuments", _strTaskDocuments, _strTaskDocuments,
                                         QKeySequence(Qt::SHIFT | Qt::Key_F9));
    // The action itself tells the shared method which answers are wanted. It is captured by value,
    // because the loop variable is gone by the time a command fires.
    for (QAction* a : {w->acPersonalTaskDocuments, w->acTaskDocuments})
        QObject::connect(a, &QAction::triggered, w, [w, a] { RunUserAction(w, [w, a] { w->acTaskDocumentsExecute(a); }); });
    w->acOriginals = CreateDialogAction(w, "acOriginals", _strOriginals, _strOriginals, QKeySequence(Qt::Key_F12));
    // setShortcuts replaces the key given at creation, so F12 is repeated; as the first in the
    // list it remains the primary one, the one a menu shows.
    w->acOriginals->setShortcuts({QKeySequence(Qt::Key_F12), QKeySequence(Qt::CTRL | Qt::Key_O)});
    // Until something enables it, neither its keys nor a menu can fire it.
    w->acOriginals->setEnabled(false);
    QObject::connect(w->acOriginals, &QAction::triggered, w, [w] { RunUserAction(w, [w] { w->acOriginalsExecute(); }); });

}

// Expects the actions to be built already, since the menus take the pointers as they are at this
// moment. Only acTaskContentTemplate is created here, just before the one menu that holds it.
void BuildTasksRegisterMenus(TTasksAccForm& window)
{
    TTasksAccForm* const w = &window;
    // The lists of tasks and of co-executors share their commands; only the task list shows or
    // hides the detail parts.
    const auto taskCommands = [w](const char* name) {
        // Each inner list is one group of the menu. A call makes a separate menu, but both hold
        // the same action objects, so enabling or disabling a command shows in both.
        return NewActionGroupsMenu(w, name,
                                   {{w->acTaskStagesList},
                                    {w->acChangeStageAsManager, w->acChangeStageAsExecutive},
                                    {w->acPersonalTaskDocuments, w->acTaskDocuments},
                                    {w->acRecordActionsList},
                                    {w->acRecordsCount},
                                    {w->acSortManager, w->acColManager}});
    };
    w->TasksPopupMenu = taskCommands("TasksPopupMenu");
    // Appended after the shared groups, which keeps the refresh command last here as in the
    // co-executors' menu.
    AddActionGroups(w->TasksPopupMenu,
                    {{w->acTaskContentView, w->acAccomplicesView, w->acLinkedDocsView}, {w->acRefreshRecords}});
    w->AccomplicesPopupMenu = taskCommands("AccomplicesPopupMenu");
    AddActionGroups(w->AccomplicesPopupMenu, {{w->acRefreshRecords}});
    w->DocumentsPopupMenu = NewActionGroupsMenu(w, "DocumentsPopupMenu",
                                                {{w->acCommonDocInfo, w->acOriginals},
                                                 {w->acRecordsCount},
                                                 {w->acSortManager, w->acColManager},
                                                 {w->acRefreshRecords}});
    w->acTaskContentTemplate = CreateDialogAction(w, "acTaskContentTemplate", _strTaskContentTemplate,
                                                  _strTaskContentTemplate, QKeySequence());
    QObject::connect(w->acTaskContentTemplate, &QAction::triggered, w,
                     [w] { RunUserAction(w, [w] { w->acTaskContentTemplateExecute(); }); });
    w->ContentPopupMenu = NewActionGroupsMenu(
        w, "ContentPopupMenu",
        {{w->acByCurrentTask, w->acByTasksList}, {w->acDescTasksOrder}, {w->acTaskContentTemplate}});

    // The braced list compiles only while the three pairs have the same type, so the grids must
    // share one pointer type, and the menus too.
    for (auto [grid, menu] : {std::pair{w->TasksGrid, w->TasksPopupMenu},
                              std::pair{w->AccomplicesGrid, w->AccomplicesPopupMenu},
                              std::pair{w->DocumentsGrid, w->DocumentsPopupMenu}})
        PopUpGridMenu(w, grid, menu, {w->acColManager, w->acSortManager, w->acSelRowsCount}, [w] { w->UpdateActions(); });
    // Qt emits this signal only while the memo's context menu policy is Qt::CustomContextMenu.
    QObject::connect(w->TaskContentMemo, &QWidget::customContextMenuRequested, w, [w](const QPoint& at) {
        // A scroll area such as a text edit reports the point in the coordinates of its viewport,
        // so mapping it through the memo itself would shift the menu by the frame.
        w->ContentPopupMenu->popup(w->TaskContentMemo->viewport()->mapToGlobal(at));
    });
    TriggerOnDoubleClick(w->TasksGrid, w->acEditRecord, [] { TDBFCustomAction::UpdateAll(); });
    // acOriginals starts disabled, and triggering a disabled action does nothing, so this double
    // click is given UpdateActions to bring the command's state up to date.
    TriggerOnDoubleClick(w->DocumentsGrid, w->acOriginals, [w] { w->UpdateActions(); });
}
