/*
 * Creates the commands of the appeals register's window, ties them to the window's handlers, and
 * builds the popup menus that offer them. Both functions work on the window's own members: the
 * first stores the action pointers, the second puts them into menus, so the actions have to be
 * built first. The edits, buttons and grids they refer to must exist before either runs. Later, a
 * trigger goes from the action to a handler of the window, and a right click first refreshes the
 * actions' state and then opens the menu of that grid.
 */
#include "appeals/register/ComplaintsRegisterCommands.h"

#include "appeals/register/ComplaintsRegisterRows.h"
#include "appeals/register/ComplaintAccountingForm.h"
#include "filters/Localfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/pickers/ListWindowParts.h"
#include "platform/IBQuery.h"
#include "shell/Clientactions.h"
#include "shell/Mainimages.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

// Runs once over an already built window. The make calls create the commands shared with other
// registers, and the rest are made here one by one. Many start disabled, and AfterAction at the
// end runs when all of them exist.
void BuildComplaintsRegisterActions(TComplaintAccountingForm& window)
{
    // The lambdas below outlive this call, so they copy this pointer instead of referring to the
    // parameter. The window is also the context object of the connections, so Qt drops them when
    // it is destroyed.
    TComplaintAccountingForm* const w = &window;
    // This and the following make calls fill the members that the AddWindowActions list reads, so
    // they have to stand before it.
    w->makeRecordCommands();
    w->acDuplicateRecord = new TDBFDuplicateRecord(w);
    w->makeListCommands(true);
    w->makePrintCommands(QStringLiteral("Реєстраційно-контрольна картка"), {}, QStringLiteral("Попередній перегляд РКК"), {});
    w->makeJournalCommands();
    w->acQuestionsCount = new TDBFQuestionsCount(w);
    w->acDeclarantsCount = new TDBFDeclarantsCount(w);
    // The list copies the pointers at this moment. An action created further down cannot be added
    // here without moving its creation up.
    rz::pickers::AddWindowActions(
        w, {w->acAddRecord, w->acDuplicateRecord, w->acEditRecord, w->acDeleteRecord, w->acRecordActionsList, w->acRecordsCount,
               w->acActivateDataGrid, w->acRefreshRecords, w->acClearFilters, w->acAdvFiltering, w->acSaveSettings, w->acResetSettings,
               w->acMainButtonsState, w->acPrint, w->acPrintPreview, w->acRegJournals, w->acAddRegJournals, w->acChangeDocRegJournal,
               w->acCommonDocInfo, w->acDocumentsRegistry, w->acQuestionsCount, w->acDeclarantsCount});
    // The registration-control card and its preview wait for their dialog (see updateRecordGroup).
    w->makeGridCommands();

    w->acMakeAffair = w->plainAction("acMakeAffair", QStringLiteral("Обкладинка справи"), QKeySequence(Qt::Key_F7));
    w->acMakeAddControlCards = w->plainAction("acMakeAddControlCards", QStringLiteral("Картка додаткового контролю"),
                                        QKeySequence(Qt::SHIFT | Qt::Key_F7));
    w->acMakeAffair->setToolTip(QStringLiteral("Формування обкладинки справи"));
    // The inner lambda is what RunUserAction executes; handlers connected in this way are not
    // called directly by the signal.
    QObject::connect(w->acMakeAffair, &QAction::triggered, w, [w] { RunUserAction(w, [w] { w->acMakeAffairExecute(); }); });
    w->acAnswerNumber = w->plainAction("acAnswerNumber", QStringLiteral("Номери відповідей"),
                                 QKeySequence(Qt::ALT | Qt::Key_F7));
    w->acAnswerNumber->setToolTip(QStringLiteral("Формування номерів відповідей"));
    QObject::connect(w->acMakeAddControlCards, &QAction::triggered, w,
            [w] { RunUserAction(w, [w] { w->acMakeAddControlCardsExecute(); }); });
    QObject::connect(w->acAnswerNumber, &QAction::triggered, w, [w] { RunUserAction(w, [w] { w->acAnswerNumberExecute(); }); });
    w->makeCloseCommand();
    // Has no text of its own, only a tooltip, because it is shown as a picture button that opens
    // the import menu.
    w->acImport = w->plainAction("acImport", QString());
    w->acImport->setToolTip(QStringLiteral("Імпорт доручень по зверненнях, спрямованих до виконання"));
    w->acImportFromTasks = w->plainAction("acImportFromTasks", QStringLiteral("Імпорт з реєстру доручень"),
                                    QKeySequence(Qt::CTRL | Qt::Key_I));
    w->acImportFromTasks->setEnabled(false);
    w->acImportFromTasks->setVisible(false);
    // The import button shows the picture of the import it offers.
    w->acImportFromTasks->setIcon(ShellPicture(QStringLiteral("register-tasks")));
    // Takes a copy of the icon, so this has to follow the line that sets it; a later change of the
    // other action's icon would not reach this one.
    w->acImport->setIcon(w->acImportFromTasks->icon());
    w->acUserActionsSelector = w->plainAction("acUserActionsSelector", QStringLiteral("Відбір за діями"),
                                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F5));
    w->acUserActionsSelector->setToolTip(QStringLiteral("Відбір за діями користувачів"));

    // Focus shortcuts of the quick filter and the row values taken into it.
    w->acTermFiltering = w->focusAction("acTermFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), w->TermStartEdit, false);
    w->acNumberFiltering = w->focusAction("acNumberFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), w->ComplNumEdit, true);
    w->acDeclarantFiltering =
        w->focusAction("acDeclarantFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), w->DeclarantEdit, true);
    w->acAddressFiltering = w->focusAction("acAddressFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), w->AddressEdit, true);
    w->acHighDocumentFiltering =
        w->focusAction("acHighDocumentFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), w->HighOrgDocNumberEdit, true);
    w->acConsiderationFiltering = w->focusAction("acConsiderationFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                                           w->ConsiderationStartEdit, false);
    // Makes a command that copies one field of the current appeal into one text of the filter. The
    // pointer to member says which text is written, so one lambda serves both the declarant and
    // the address.
    const auto rowToFilter = [w](const char* name, const QKeySequence& key, const char* field, QString TRoradozuroFilter::*value) {
        QAction* a = w->plainAction(name, QString(), key);
        QObject::connect(a, &QAction::triggered, w, [w, field, value] {
            // With no appeal in the list there is nothing to take, and the filter stays as it was.
            if (!HasRows(w->AppealsQuery))
                return;
            // The field is looked up at each trigger and not kept, as the query's fields may
            // differ from one opening to the next. A field that is not there ends the command
            // without touching the filter.
            TField* f = w->AppealsQuery->Query()->FindField(QString::fromLatin1(field));
            if (!f)
                return;
            // Replaces only the chosen text; the other filter values stay, so the new condition is
            // applied together with them.
            w->RoradozuroFilter->*value = f->AsString();
            w->ApplyFilters(w->Filters);
        });
        return a;
    };
    // For example, Shift+Alt+Z on an appeal puts its DECLARANT_NAME into Declarant and filters the
    // list by it.
    w->acDeclarantToFilter = rowToFilter("acDeclarantToFilter", QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_Z),
                                      "DECLARANT_NAME", &TRoradozuroFilter::Declarant);
    w->acAddressToFilter = rowToFilter("acAddressToFilter", QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_A), "ADDRESS",
                                    &TRoradozuroFilter::Address);

    // The panes.
    w->acQuestionsView = w->plainAction("acQuestionsView", QStringLiteral("Питання"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Qt flips the check mark before it emits triggered, so the handler already sees the new state
    // of the pane.
    w->acQuestionsView->setCheckable(true);
    QObject::connect(w->acQuestionsView, &QAction::triggered, w, [w] { RunUserAction(w, [w] { w->acQuestionsViewExecute(); }); });
    w->acTasksContentView =
        w->plainAction("acTasksContentView", QStringLiteral("Зміст доручень"), QKeySequence(Qt::CTRL | Qt::Key_R));
    w->acTasksContentView->setCheckable(true);
    // The contents and tasks panes start disabled, unlike the questions pane, so their shortcuts
    // have no effect until they are enabled.
    w->acTasksContentView->setEnabled(false);
    QObject::connect(w->acTasksContentView, &QAction::triggered, w,
            [w] { RunUserAction(w, [w] { w->acTasksContentViewExecute(); }); });
    w->acTasksView = w->plainAction("acTasksView", QStringLiteral("Доручення"), QKeySequence(Qt::CTRL | Qt::Key_T));
    w->acTasksView->setCheckable(true);
    w->acTasksView->setEnabled(false);
    QObject::connect(w->acTasksView, &QAction::triggered, w, [w] { RunUserAction(w, [w] { w->acTasksViewExecute(); }); });

    // The task filter.
    w->makeTasksFilterCommands(*w, [w](QAction* a) { w->acChangeTasksFilterExecute(a); });

    // A QActionGroup is exclusive by default: checking one of the four unchecks the rest. The
    // current tasks are the choice at the start.
    auto* own = new QActionGroup(w);
    w->acShowMainTasks = w->checkAction("acShowMainTasks", QStringLiteral("Власні по основному контролю"), 0, false, own);
    w->acShowAddTasks = w->checkAction("acShowAddTasks", QStringLiteral("Власні по додатковому контролю"), 0, false, own);
    w->acShowCurrentTasks = w->checkAction("acShowCurrentTasks", QStringLiteral("Поточні власні доручення"), 0, true, own);
    w->acShowAllTasks = w->checkAction("acShowAllTasks", QStringLiteral("Всі власні доручення"), 0, false, own);
    // One handler serves all four and is not told which was chosen. The signal comes from a user's
    // choice and not from setChecked, so setting a mark in code does not start the handler.
    for (QAction* a : {w->acShowMainTasks, w->acShowAddTasks, w->acShowCurrentTasks, w->acShowAllTasks})
        QObject::connect(a, &QAction::triggered, w, [w] { RunUserAction(w, [w] { w->acShowMainTasksExecute(); }); });
    // A second group keeps this choice independent of the first: any of the four task kinds can be
    // combined with either scope.
    auto* scope = new QActionGroup(w);
    w->acByQuestionTasks = w->checkAction("acByQuestionTasks", QStringLiteral("Окремо по кожному питанню"), 0, false, scope);
    w->acByComplaintTasks = w->checkAction("acByComplaintTasks", QStringLiteral("По зверненню в цілому"), 0, true, scope);
    for (QAction* a : {w->acByQuestionTasks, w->acByComplaintTasks})
        QObject::connect(a, &QAction::triggered, w, [w] {
            RunUserAction(w, [w] {
                // While the window is not visible, the choice only changes the check mark and no
                // query is run.
                if (w->isVisible())
                    w->RefreshRecords(Variant(), nullptr, true);
            });
        });

    // The task contents.
    w->acTCByComplaint = w->checkAction("acTCByComplaint", QStringLiteral("Доручення по зверненню"), 0, false);
    w->acTCByComplQuestion = w->checkAction("acTCByComplQuestion", QStringLiteral("Доручення по питанню звернення"), 1, false);
    w->acTCByTask = w->checkAction("acTCByTask", QStringLiteral("Обране доручення"), 2, false);
    w->acByExternalTasks = w->checkAction("acByExternalTasks", QStringLiteral("Зовнішні доручення"), 3, false);
    w->acByMainTasks = w->checkAction("acByMainTasks", QStringLiteral("Власні доручення основного контролю"), 4, false);
    w->acByAddTasks = w->checkAction("acByAddTasks", QStringLiteral("Власні доручення додаткового контролю"), 5, false);
    w->acByCurrentTasks = w->checkAction("acByCurrentTasks", QStringLiteral("Поточні влані доручення"), 6, false);
    w->acByAbortedTasks = w->checkAction("acByAbortedTasks", QStringLiteral("Скасовані доручення"), 7, false);
    w->acDescTasksOrder = w->checkAction("acDescTasksOrder", QStringLiteral("Формувати у зворотному порядку"), 8, false);
    // The handler receives the action itself, since it has to know which of the nine was changed.
    // The pointer is captured by value because the loop variable is gone when the signal arrives.
    for (QAction* a : {w->acTCByComplaint, w->acTCByComplQuestion, w->acTCByTask, w->acByExternalTasks, w->acByMainTasks, w->acByAddTasks,
                       w->acByCurrentTasks, w->acByAbortedTasks, w->acDescTasksOrder})
        QObject::connect(a, &QAction::triggered, w, [w, a] { RunUserAction(w, [w, a] { w->ChangeTaskContentExecute(a); }); });
    w->acTaskContentTemplate = w->plainAction("acTaskContentTemplate", QStringLiteral("Шаблон доручення"));
    QObject::connect(w->acTaskContentTemplate, &QAction::triggered, w,
            [w] { RunUserAction(w, [w] { w->acTaskContentTemplateExecute(); }); });

    // Task operations of the task registers.
    // F7 is also the affair cover's: the course of execution takes it only in the tasks grid.
    w->acTaskStagesList =
        w->listAction("acTaskStagesList", QStringLiteral("Хід виконання доручення"), QKeySequence(Qt::Key_F7), w->TasksGrid);
    // The two stage commands differ in the role that acts and end in one handler; the tags set
    // below number them.
    w->acChangeStageAsManager = w->plainAction("acChangeStageAsManager", QStringLiteral("Змінити етап - керівник"),
                                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    w->acChangeStageAsExecutive = w->plainAction("acChangeStageAsExecutive", QStringLiteral("Змінити етап - виконавець"),
                                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    w->acSelfTasks = w->plainAction("acSelfTasks", QStringLiteral("Власні доручення"), QKeySequence(Qt::CTRL | Qt::Key_F9));
    w->acExternalTasks = w->plainAction("acExternalTasks", QStringLiteral("Зовнішні доручення"),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9));
    w->acAllTasks = w->plainAction("acAllTasks", QStringLiteral("Будь-які доручення"),
                             QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F9));
    // Two commands with the same caption and different keys, F9 and Shift+F9. They share a
    // handler, which gets the action and can tell them apart.
    w->acTaskDocuments = w->plainAction("acTaskDocuments", QStringLiteral("Відповіді"), QKeySequence(Qt::Key_F9));
    w->acTaskDocumentsII = w->plainAction("acTaskDocumentsII", QStringLiteral("Відповіді"), QKeySequence(Qt::SHIFT | Qt::Key_F9));
    w->acOriginals = w->plainAction("acOriginals", QStringLiteral("Оригінали"), QKeySequence(Qt::Key_F12));
    // setShortcuts replaces the key given at creation, so F12 is listed again beside Ctrl+O.
    w->acOriginals->setShortcuts({QKeySequence(Qt::Key_F12), QKeySequence(Qt::CTRL | Qt::Key_O)});
    w->acToExecute = w->plainAction("acToExecute", QStringLiteral("Передати на розгляд"), QKeySequence(Qt::CTRL | Qt::Key_E));
    w->acAllDocMaterials = w->plainAction("acAllDocMaterials", QStringLiteral("Матеріали"), QKeySequence(Qt::ALT | Qt::Key_F9));
    // The commands on an appeal or a task start disabled, so neither menus nor shortcuts can run
    // them before the window enables them. An action added to this group of commands should be
    // listed here as well.
    for (QAction* a : {w->acMakeAffair, w->acMakeAddControlCards, w->acAnswerNumber, w->acTaskStagesList, w->acChangeStageAsManager,
                       w->acChangeStageAsExecutive, w->acSelfTasks, w->acExternalTasks, w->acAllTasks, w->acTaskDocuments,
                       w->acTaskDocumentsII, w->acOriginals, w->acToExecute, w->acAllDocMaterials})
        a->setEnabled(false);
    // Numbers the two actions that share acChangeStateExecute: 1 for the executive, 0 for the
    // manager. The handler is given the action, so the tag travels with it.
    SetComponentTag(w->acChangeStageAsExecutive, 1);
    SetComponentTag(w->acChangeStageAsManager, 0);
    QObject::connect(w->acTaskStagesList, &QAction::triggered, w, [w] { RunUserAction(w, [w] { w->acTaskStagesListExecute(); }); });
    for (QAction* a : {w->acChangeStageAsExecutive, w->acChangeStageAsManager})
        QObject::connect(a, &QAction::triggered, w, [w, a] { RunUserAction(w, [w, a] { w->acChangeStateExecute(a); }); });
    QObject::connect(w->acToExecute, &QAction::triggered, w, [w] { RunUserAction(w, [w] { w->acToExecuteExecute(); }); });
    QObject::connect(w->acOriginals, &QAction::triggered, w, [w] { RunUserAction(w, [w] { w->acOriginalsExecute(); }); });
    // The three task commands share acTasksExecute in the same way: 0 for all tasks, 1 for own
    // ones, 2 for external ones.
    SetComponentTag(w->acAllTasks, 0);
    SetComponentTag(w->acSelfTasks, 1);
    SetComponentTag(w->acExternalTasks, 2);
    for (QAction* a : {w->acAllTasks, w->acSelfTasks, w->acExternalTasks})
        QObject::connect(a, &QAction::triggered, w, [w, a] { RunUserAction(w, [w, a] { w->acTasksExecute(a); }); });
    for (QAction* a : {w->acTaskDocuments, w->acTaskDocumentsII})
        QObject::connect(a, &QAction::triggered, w, [w, a] { RunUserAction(w, [w, a] { w->acTaskDocumentsExecute(a); }); });
    // Connected without the action as an argument, since this handler serves a single command.
    QObject::connect(w->acAllDocMaterials, &QAction::triggered, w, [w] { RunUserAction(w, [w] { w->acAllDocMaterialsExecute(); }); });

    // The buttons are bound once their actions have texts, keys and state. The import button is
    // bound through the picture variant, as its action has no caption.
    BindActionButton(w->OriginalsButton, w->acOriginals);
    BindActionButton(w->AnswersButton, w->acTaskDocuments);
    BindPictureButton(w->ImportButton, w->acImport);
    // The menu is created only later, by BuildComplaintsRegisterMenus. The lambda captures the
    // window and reads the member at the click, so the order of the two builds does no harm here.
    // The menu opens at the mouse pointer, wherever the button is.
    QObject::connect(w->acImport, &QAction::triggered, w, [w] { w->ImportPopupMenu->popup(QCursor::pos()); });
    // Stays last, when all the commands above have been created and connected.
    w->AfterAction();
}

// Puts the existing actions into five menus, then connects the context menus and double clicks. A
// menu holds the same action objects as the buttons and other menus, so a state set once shows in
// all of them.
void BuildComplaintsRegisterMenus(TComplaintAccountingForm& window)
{
    TComplaintAccountingForm* const w = &window;
    const auto menu = [w](const char* name) { return w->makeMenu(name); };
    w->RoradozuroListPopupMenu = menu("RoradozuroListPopupMenu");
    // A short name for the menu being filled; it is pointed at the next menu further down, so each
    // addAction belongs to the latest assignment above it.
    QMenu* m = w->RoradozuroListPopupMenu;
    // The window's helper adds the common head of a main list; the matching tail closes the menu
    // below, and the register's own entries go between them.
    w->addMainListHead(m, {w->acAddRecord, w->acDuplicateRecord, w->acEditRecord, w->acDeleteRecord});
    m->addMenu(QStringLiteral("Локальні звіти"))->addActions({w->acQuestionsCount, w->acDeclarantsCount});
    m->addSeparator();
    // The card, the additional control card, the answer numbers and the affair cover go into one
    // print menu; all but the first were made by this register itself.
    w->addDocumentsPrintMenu(m, {w->acPrint, w->acMakeAddControlCards, w->acAnswerNumber, w->acMakeAffair});
    m->addSeparator();
    m->addAction(w->acToExecute);
    m->addSeparator();
    m->addMenu(QStringLiteral("Доручення"))->addActions({w->acSelfTasks, w->acExternalTasks, w->acAllTasks});
    m->addActions({w->acTaskDocuments, w->acAllDocMaterials, w->acOriginals});
    m->addSeparator();
    // A submenu for the rarer operations: the move to another journal and, parted from it, the
    // import from the tasks register.
    QMenu* more = m->addMenu(QStringLiteral("Додаткова обробка"));
    more->addAction(w->acChangeDocRegJournal);
    more->addSeparator();
    more->addAction(w->acImportFromTasks);
    w->addMainListTail(m, w->acQuestionsView);

    // The record's log, the count and the column and sort managers of a detail list.
    const auto listTools = [w](QMenu* m) {
        // The parameter hides the outer m, so the tools go to the menu passed in. The separator
        // comes first, which suits a menu that already has entries.
        m->addSeparator();
        w->addListTools(m);
    };
    w->QuestionsListPopupMenu = menu("QuestionsListPopupMenu");
    // From here the additions go to the questions menu.
    m = w->QuestionsListPopupMenu;
    m->addActions({w->acSelfTasks, w->acTaskDocuments});
    listTools(m);
    // The three pane switches carry check marks, and the same actions appear in other menus, so a
    // pane switched here is shown as switched there too.
    m->addActions({w->acQuestionsView, w->acTasksContentView, w->acTasksView});
    m->addSeparator();
    m->addAction(w->acRefreshRecords);

    w->TasksListPopupMenu = menu("TasksListPopupMenu");
    // The parts are named by designated initializers, which C++ accepts only in the order of the
    // structure's own members. The two filter groups repeat the two action groups made above, so
    // each part of the menu holds one exclusive choice.
    w->addTasksListMenu(*w, w->TasksListPopupMenu,
                        {.StagesList = w->acTaskStagesList,
                         .AsManager = w->acChangeStageAsManager,
                         .AsExecutive = w->acChangeStageAsExecutive,
                         .Answers = {w->acTaskDocuments},
                         .Panes = {w->acTasksView},
                         .FilterGroups = {{w->acShowMainTasks, w->acShowAddTasks, w->acShowCurrentTasks, w->acShowAllTasks},
                                          {w->acByQuestionTasks, w->acByComplaintTasks}}});

    w->ResolutionsPopupMenu = menu("ResolutionsPopupMenu");
    m = w->ResolutionsPopupMenu;
    m->addAction(w->acTasksContentView);
    m->addSeparator();
    // What the contents are taken from comes first: the appeal, the question or the chosen task.
    // The kinds of tasks, the cancelled ones and the order follow, parted by separators, though
    // all of these are independent check marks.
    m->addActions({w->acTCByComplaint, w->acTCByComplQuestion, w->acTCByTask});
    m->addSeparator();
    m->addActions({w->acByExternalTasks, w->acByMainTasks, w->acByAddTasks, w->acByCurrentTasks});
    m->addSeparator();
    m->addAction(w->acByAbortedTasks);
    m->addSeparator();
    m->addAction(w->acDescTasksOrder);
    m->addSeparator();
    m->addAction(w->acTaskContentTemplate);

    // Opened by the import button and not by a right click, so it is missing from the grid pairs
    // below.
    w->ImportPopupMenu = menu("ImportPopupMenu");
    w->ImportPopupMenu->addAction(w->acImportFromTasks);

    // Ties each grid to its menu. Qt emits customContextMenuRequested only under the custom
    // context menu policy, so the grids need that policy for these menus to open.
    for (auto [grid, popup] : {std::pair{w->RoradozuroGrid, w->RoradozuroListPopupMenu}, std::pair{w->QuestionsGrid, w->QuestionsListPopupMenu},
                               std::pair{w->TasksGrid, w->TasksListPopupMenu}}) {
        // The init-captures copy both pointers, because the pair they come from lasts only for one
        // turn of the loop.
        QObject::connect(grid, &QWidget::customContextMenuRequested, w, [w, grid = grid, popup = popup](const QPoint& at) {
            // The three updates come before the menu opens, so that its entries are enabled and
            // checked for the row and state of this moment.
            TDBFCustomAction::UpdateAll();
            w->ChangeTaskContentUpdate();
            w->TaskActionsUpdate();
            // The column manager, the sort manager and the selected rows count are single actions
            // offered for several grids. They are pointed at the clicked grid first, or a choice
            // could act on the grid they served before.
            for (TDBGActions* a : std::initializer_list<TDBGActions*>{w->acColManager, w->acSortManager, w->acSelRowsCount})
                a->UpdateTarget(grid);
            // A scroll area reports the position in its viewport's coordinates, so the viewport
            // does the mapping; mapping by the grid would shift the menu by the header and frame.
            popup->popup(grid->viewport()->mapToGlobal(at));
        });
        // The window's eventFilter sees the grid's events before the grid handles them.
        grid->installEventFilter(w);
    }
    // The memo has only contents commands in its menu, so their state alone is refreshed and no
    // grid tools have to be retargeted.
    QObject::connect(w->ResolutionsMemo, &QWidget::customContextMenuRequested, w, [w](const QPoint& at) {
        w->ChangeTaskContentUpdate();
        w->ResolutionsPopupMenu->popup(w->ResolutionsMemo->mapToGlobal(at));
    });
    // A double click on a question runs the same handler as one on an appeal, while the tasks grid
    // has a handler of its own.
    for (TDBExtGrid* grid : {w->RoradozuroGrid, w->QuestionsGrid})
        QObject::connect(grid, &QAbstractItemView::doubleClicked, w, [w] { RunUserAction(w, [w] { w->RoradozuroGridDblClick(); }); });
    QObject::connect(w->TasksGrid, &QAbstractItemView::doubleClicked, w, [w] { RunUserAction(w, [w] { w->TasksGridDblClick(); }); });
}
