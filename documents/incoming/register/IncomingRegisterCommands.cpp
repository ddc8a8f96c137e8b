/*
 * Creates the incoming register window's actions and then arranges them in its three context
 * menus. The actions and menus are stored in the window's own members, and the handlers are thin:
 * they call back into the window or the shared task functions through RunUserAction. The actions
 * must be built before the menus, because a menu is filled with the action pointers as they are at
 * that moment. Both functions in turn need the window's grids, buttons and filter edits to exist
 * already.
 */
#include "documents/incoming/register/IncomingRegisterCommands.h"

#include "documents/incoming/register/IncomingDocumentsAccForm.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/pickers/ListWindowParts.h"
#include "shell/Clientactions.h"
#include "shell/Windowdispatcher.h"
#include "tasks/registers/RegisterTaskStages.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPushButton>

// The commands common to registers come from the window's make functions, and those special to
// this one are created below. Lambdas capture the window's pointer by value, not the reference
// parameter, and the window is the connections' context, so they are dropped when it is destroyed.
void BuildIncomingRegisterActions(TIncomingDocumentsAccForm& window)
{
    TIncomingDocumentsAccForm* const w = &window;
    w->makeRecordCommands();
    w->makeListCommands(true);
    w->makeJournalCommands();
    w->makePrintCommands(QStringLiteral("Реєстраційно-контрольна картка"), QStringLiteral("Друк реєстраційно-контрольної картки"),
                      QStringLiteral("Попередній перегляд РКК"),
                      QStringLiteral("Попередній перегляд реєстраційно-контрольної картки"));
    // The list is built from the current values of the members, so the make calls above have to
    // run first; an action created later would enter it as whatever its member held before.
    rz::pickers::AddWindowActions(w, {w->acAddRecord, w->acEditRecord, w->acDeleteRecord, w->acRecordActionsList, w->acRecordsCount,
                                      w->acActivateDataGrid, w->acRefreshRecords, w->acClearFilters, w->acAdvFiltering, w->acSaveSettings,
                                      w->acResetSettings, w->acMainButtonsState, w->acRegJournals, w->acAddRegJournals,
                                      w->acChangeDocRegJournal, w->acPrint, w->acPrintPreview, w->acCommonDocInfo,
                                      w->acDocumentsRegistry});
    w->makeGridCommands();

    w->makeCloseCommand();
    w->acDetailsView = w->checkableAction("acDetailsView", QStringLiteral("Зміст, доручення"), QKeySequence(Qt::CTRL | Qt::Key_D));
    // A checkable action has already flipped when triggered arrives. If the window is visible but
    // not active, the flip is undone and nothing else happens; setChecked does not send triggered,
    // so the handler is not entered again.
    QObject::connect(w->acDetailsView, &QAction::triggered, w, [w] {
        if (w->isVisible() && !w->isActiveWindow()) {
            w->acDetailsView->setChecked(!w->acDetailsView->isChecked());
            return;
        }
        // The new check state is the wanted visibility: checked shows the details, unchecked hides
        // them.
        RunUserAction(w, [w] { w->SetDetailsVisible(w->acDetailsView->isChecked()); });
    });

    // The focus shortcuts of the filter box, each only while this window is the active one.
    const auto focusAction = [w](const char* name, Qt::Key key, TLazyEdit* edit, bool caretAtEnd) {
        return w->focusAction(name, QKeySequence(Qt::CTRL | Qt::SHIFT | key), edit, caretAtEnd);
    };
    w->acTermFiltering = focusAction("acTermFiltering", Qt::Key_T, w->FilterPanel.TermStartEdit, false);
    w->acNumberFiltering = focusAction("acNumberFiltering", Qt::Key_N, w->FilterPanel.DocNumEdit, true);
    w->acExecutionFiltering = focusAction("acExecutionFiltering", Qt::Key_E, w->FilterPanel.ExecutionStartEdit, false);
    w->acCorrespondentFiltering = focusAction("acCorrespondentFiltering", Qt::Key_O, w->FilterPanel.CorrespondentEdit, true);
    // Ctrl+Shift+D here is distinct from the Ctrl+D that switches the details above.
    w->acCorrDocFiltering = focusAction("acCorrDocFiltering", Qt::Key_D, w->FilterPanel.CorrDocNumEdit, false);
    w->acContentFiltering = focusAction("acContentFiltering", Qt::Key_C, w->FilterPanel.ContentEdit, true);

    // The content choice: the kind (group 20), the scope of the tasks (group 30) and the toggles.
    auto* kind = new QActionGroup(w);
    auto* scope = new QActionGroup(w);
    w->acDocContent = w->checkAction("acDocContent", QStringLiteral("Стислий зміст документа"), 0, false, kind);
    w->acConsiderationResults = w->checkAction("acConsiderationResults", QStringLiteral("Хід та результати виконання"), 1, false, kind);
    w->acTasksContent = w->checkAction("acTasksContent", QStringLiteral("Зміст доручень по документу"), 2, false, kind);
    w->acTCByDocument = w->checkAction("acTCByDocument", QStringLiteral("Доручення по документу"), 3, false, scope);
    w->acTCByTask = w->checkAction("acTCByTask", QStringLiteral("Обране доручення"), 4, false, scope);
    // With no group these four are independent toggles, and several may be on at once.
    w->acByExternalTasks = w->checkAction("acByExternalTasks", QStringLiteral("Зовнішні доручення"), 5, false, nullptr);
    w->acBySelfTasks = w->checkAction("acBySelfTasks", QStringLiteral("Власні доручення"), 6, false, nullptr);
    w->acByAbortedTasks = w->checkAction("acByAbortedTasks", QStringLiteral("Скасовані доручення"), 7, false, nullptr);
    w->acDescTasksOrder = w->checkAction("acDescTasksOrder", QStringLiteral("Формувати у зворотному порядку"), 8, false, nullptr);
    // Nine actions share one handler and the sender is passed on, so ContentTypeChange can tell
    // which was used. The loop pointer is captured by value because it changes with each round.
    for (QAction* a : {w->acDocContent, w->acConsiderationResults, w->acTasksContent, w->acTCByDocument, w->acTCByTask, w->acByExternalTasks,
                       w->acBySelfTasks, w->acByAbortedTasks, w->acDescTasksOrder})
        QObject::connect(a, &QAction::triggered, w, [w, a] { RunUserAction(w, [w, a] { w->ContentTypeChange(a); }); });

    // The tasks. F7 is the course of execution's in the tasks list only; Ctrl+Shift+E is the
    // execution filter's, so the change of stage as executive shows no key.
    w->acTaskStagesList =
        w->listAction("acTaskStagesList", QStringLiteral("Хід виконання доручення"), QKeySequence(Qt::Key_F7), w->TasksGrid);
    QObject::connect(w->acTaskStagesList, &QAction::triggered, w, [w] { RunUserAction(w, [w] { rz::tasks::ShowTaskStages(w->taskList()); }); });
    // Two actions with one caption but different keys, F9 and Shift+F9. Both lead to
    // ShowTaskDocuments, which receives the action itself; the button is bound to the first.
    w->acTaskDocuments = w->plainAction("acTaskDocuments", QStringLiteral("Відповіді"), QKeySequence(Qt::Key_F9));
    w->acTaskDocumentsII = w->plainAction("acTaskDocumentsII", QStringLiteral("Відповіді"), QKeySequence(Qt::SHIFT | Qt::Key_F9));
    for (QAction* a : {w->acTaskDocuments, w->acTaskDocumentsII})
        QObject::connect(a, &QAction::triggered, w, [w, a] { RunUserAction(w, [w, a] { w->ShowTaskDocuments(a); }); });
    BindActionButton(w->AnswersButton, w->acTaskDocuments);
    w->acOriginals = w->plainAction("acOriginals", QStringLiteral("Оригінали"), QKeySequence(Qt::Key_F12));
    // setShortcuts replaces the key given at creation, so F12 has to be listed again beside
    // Ctrl+O.
    w->acOriginals->setShortcuts({QKeySequence(Qt::Key_F12), QKeySequence(Qt::CTRL | Qt::Key_O)});
    // Starts disabled, and nothing in this function enables it; the same holds for the three
    // document task actions below.
    w->acOriginals->setEnabled(false);
    QObject::connect(w->acOriginals, &QAction::triggered, w, [w] { RunUserAction(w, [w] { w->acOriginalsExecute(); }); });
    BindActionButton(w->OriginalsButton, w->acOriginals);
    w->acChaneStageAsManager = w->plainAction("acChaneStageAsManager", QStringLiteral("Змінити етап - керівник"),
                                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    w->acChaneStageAsExecutive = w->plainAction("acChaneStageAsExecutive", QStringLiteral("Змінити етап - виконавець"));
    // The flag is false for the manager and true for the executive. The init capture copies it
    // into the lambda, as a structured binding could not be captured by its plain name before
    // C++20.
    for (auto [a, executive] : {std::pair{w->acChaneStageAsManager, false}, std::pair{w->acChaneStageAsExecutive, true}})
        QObject::connect(a, &QAction::triggered, w, [w, executive = executive] {
            RunUserAction(w, [w, executive] { rz::tasks::ChangeTaskStage(w->taskList(), executive); });
        });
    w->makeTasksFilterCommands(*w, [w](QAction* a) { w->ChangeTasksFilter(a); });
    // Makes one of the three document task commands. They share a handler and are told apart by
    // the tag, so it is set on the action that ShowDocumentTasks receives.
    const auto tasksAction = [w](const char* name, const QString& caption, const QKeySequence& key, int tag) {
        QAction* a = w->plainAction(name, caption, key);
        SetComponentTag(a, tag);
        a->setEnabled(false);
        QObject::connect(a, &QAction::triggered, w, [w, a] { RunUserAction(w, [w, a] { w->ShowDocumentTasks(a); }); });
        return a;
    };
    // The tags are 1 for own tasks, 2 for external ones and 0 for tasks of either sort.
    w->acSelfTasks = tasksAction("acSelfTasks", QStringLiteral("Власні доручення"), QKeySequence(Qt::CTRL | Qt::Key_F9), 1);
    w->acExternalTasks = tasksAction("acExternalTasks", QStringLiteral("Зовнішні доручення"),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9), 2);
    w->acAllTasks = tasksAction("acAllTasks", QStringLiteral("Будь-які доручення"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F9), 0);
    w->acTaskContentTemplate = w->plainAction("acTaskContentTemplate", QStringLiteral("Шаблон доручення"));
    QObject::connect(w->acTaskContentTemplate, &QAction::triggered, w, [w] { RunUserAction(w, [w] { w->EditTaskContentTemplate(); }); });
}

// Run this after BuildIncomingRegisterActions. Adding an action to a menu does not transfer its
// ownership, so one action can serve a menu, a button and a shortcut together, and its enabled and
// checked states show in all of them.
void BuildIncomingRegisterMenus(TIncomingDocumentsAccForm& window)
{
    TIncomingDocumentsAccForm* const w = &window;
    const auto menu = [w](const char* name) { return w->makeMenu(name); };
    w->RoradozuroListPopupMenu = menu("RoradozuroListPopupMenu");
    QMenu* m = w->RoradozuroListPopupMenu;
    w->addMainListHead(m, {w->acAddRecord, w->acEditRecord, w->acDeleteRecord});
    m->addSeparator();
    w->addDocumentsPrintMenu(m, {w->acPrint});
    m->addSeparator();
    // The submenu made by addMenu belongs to its parent menu, so no pointer to it is kept.
    m->addMenu(QStringLiteral("Доручення"))->addActions({w->acSelfTasks, w->acExternalTasks, w->acAllTasks});
    m->addActions({w->acTaskDocuments, w->acOriginals});
    m->addSeparator();
    m->addMenu(QStringLiteral("Додаткова обробка"))->addAction(w->acChangeDocRegJournal);
    w->addMainListTail(m, w->acDetailsView);

    w->TasksListPopupMenu = menu("TasksListPopupMenu");
    // Designated initialisers must follow the order in which the structure declares its members.
    w->addTasksListMenu(*w, w->TasksListPopupMenu,
                        {.StagesList = w->acTaskStagesList,
                         .AsManager = w->acChaneStageAsManager,
                         .AsExecutive = w->acChaneStageAsExecutive,
                         .Answers = {w->acTaskDocuments, w->acTaskDocumentsII}});

    w->ContentPopupMenu = menu("ContentPopupMenu");
    // From here the same variable stands for the content menu.
    m = w->ContentPopupMenu;
    m->addActions({w->acDocContent, w->acTasksContent, w->acConsiderationResults});
    m->addSeparator();
    QMenu* more = m->addMenu(QStringLiteral("Додаткові параметри"));
    // The separators follow the behaviour: the exclusive scope pair first, then the three
    // independent task toggles, then the order, then the template.
    more->addActions({w->acTCByDocument, w->acTCByTask});
    more->addSeparator();
    more->addActions({w->acByExternalTasks, w->acBySelfTasks, w->acByAbortedTasks});
    more->addSeparator();
    more->addAction(w->acDescTasksOrder);
    more->addSeparator();
    more->addAction(w->acTaskContentTemplate);
}
