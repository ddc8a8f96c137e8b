/*
 * Carries out the commands of the question card's task lists and decides when they are offered.
 * Lists are numbered 0 to 2 for the main tasks, executives and guilties and 3 to 5 for those of
 * the additional control; 6 means none. The focus sets the card's current list, from which the
 * stage commands are enabled. Editors run through runUnderTaskSavepoint, and a change marks the
 * question as changed and rereads the lists. SetUpStageActions builds the actions and menus, so it
 * must precede SetUpRecordActions.
 */
#include "appeals/question/QuestionTaskCommands.h"

#include "appeals/question/ComplQuestionEditorForm.h"
#include "appeals/question/QuestionTaskLists.h"
#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/PageChangeVeto.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBError.h"
#include "platform/IBField.h"
#include "platform/IBQuery.h"
#include "settings/RecordActionsLog.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"
#include "shell/Windowdispatcher.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "tasks/stages/Taskstagedata.h"

#include <QAction>
#include <QApplication>
#include <QTabWidget>

namespace {

const ResourceString _strTaskMDC{"ComplQuestionEditor", "Ви дійсно бажаєте видалити обрані доручення?"};
const ResourceString _strTaskDC{"ComplQuestionEditor", "Ви дійсно бажаєте видалити обране доручення?"};
const ResourceString _strTaskEM1{"ComplQuestionEditor", "Обране доручення вже прийняте до виконання та не може бути видалено."};
const ResourceString _strTaskEM2{"ComplQuestionEditor",
                                 "Одне з обраних доручень вже прийняте до виконання та не може бути видалено."};
const ResourceString _strTaskEM6{"ComplQuestionEditor", "Ви не маєте права на видалення обраного доручення."};
const ResourceString _strTaskEM7{"ComplQuestionEditor", "Ви не маєте права на видалення одного з обраних доручень."};
const ResourceString _strTaskStageChanged{"ComplQuestionEditor", "Етап доручення було змінено іншим користувачем."};

// Reads a Null as 0, so a missing flag or map counts as not set.
std::int64_t intOf(const TField& field)
{
    return field.IsNull() ? 0 : field.AsInt64();
}

} // namespace

bool TQuestionTaskCommands::LockCurrentTask()
{
    if (!card_.serviceQuery_)
        return false;
    // Any page but the main one means the additional tasks, the same rule ChangeStateExecute
    // follows. Without a current row a Null key is passed on, and the result is LockTask's answer.
    TIBQuery* tasks = card_.ListQuery(card_.QuestionPages->currentIndex() == TQuestionCardControls::kMainPage ? 0 : 3);
    try {
        return LockTask(*card_.serviceQuery_->Query(),
                        tasks->Active() && !tasks->IsEmpty() ? tasks->FieldByName(QStringLiteral("TASK_ID")).Value()
                                                             : Variant::Null(),
                        &card_);
    } catch (const EIBError& e) {
        // The error is shown here, so for the callers a false simply means to stop.
        card_.serviceQuery_->Query()->Close();
        ProcessDatabaseError(card_.LocalDataModule, e, TComplQuestionEditorForm::kCardCode, &card_, {}, true);
        return false;
    }
}

void TQuestionTaskCommands::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    // The log goes by the grid that holds the focus, while adding, editing and deleting below go
    // by the page. Hence a double click on an executive of the main page edits the task in list 0.
    if (actionClass == TDBActionClass(typeid(TDBFRecordActionsList))) {
        auto* grid = qobject_cast<TDBExtGrid*>(QApplication::focusWidget());
        if (!grid || !card_.LocalDataModule)
            return;
        // Executives and guilties are both rows of task parts, so whatever is not a tasks grid is
        // looked up under TASK_PARTS.
        const bool tasks = grid == card_.MainTasksGrid || grid == card_.AddTasksGrid;
        Variant id;
        grid->GetRecordId(id);
        ShowRecordActionsLog(&card_, tasks ? QStringLiteral("TASKS") : QStringLiteral("TASK_PARTS"), id,
                             card_.LocalDataModule->GetTransaction());
        return;
    }
    const bool deleting = actionClass == TDBActionClass(typeid(TDBFDeleteRecord));
    const bool adding = actionClass == TDBActionClass(typeid(TDBFAddRecord));
    if (!deleting && !adding && actionClass != TDBActionClass(typeid(TDBFEditRecord)))
        return;
    const int page = card_.QuestionPages->currentIndex();
    // Only these two pages hold tasks; on the others the command does nothing.
    if (page != TQuestionCardControls::kMainPage && page != TQuestionCardControls::kAddControlPage)
        return;
    const int list = page == TQuestionCardControls::kMainPage ? 0 : 3;
    if (deleting)
        deleteTasks(list);
    else
        editTask(list, adding);
}

// Works in two steps: one query sums up the obstacles over all the selected tasks, and only when
// there are none is the delete statement run. One task that may not go therefore holds back the
// whole selection.
void TQuestionTaskCommands::deleteTasks(int list)
{
    const std::int32_t remembered = card_.currentList_;
    card_.currentList_ = list;
    TDBExtGrid* grid = card_.ListGrid(list);
    const QString ids = grid->GetSelectedIds();
    if (ids.trimmed().isEmpty())
        return;
    // The ids come as a comma-separated text: "12,15" takes the plural messages, "12" the singular
    // ones.
    const bool several = ids.contains(u',');
    // The second button, No, is the default, so a hasty Enter deletes nothing. With the setting
    // off there is no question at all.
    if (GetApplicationSettings().Confirmations.DeleteRecord
        && ShowMessageBox(&card_, several ? _strTaskMDC : _strTaskDC, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    TIBQuery* q = card_.serviceQuery_->Query();
    const TQueryKind kind(TQueryOperation::List, list);
    try {
        // CANTDELETE counts the tasks that lack right bit 8: rights 13 contain it and add 0,
        // rights 5 do not and add 1.
        q->Close();
        q->SetSQLText(card_.BuildQueryText(
            QStringLiteral("SUM(T.IS_LINKED) AS LINKED,SUM(T.IS_ACCEPT_BY_EXECUTIVE) AS ACCEPT_BY_EXECUTIVE,"
                           "SUM(IIF(BIN_AND(T.ACCESS_RIGHTS,:DEL_RIGHT)=:DEL_RIGHT,0,1)) AS CANTDELETE"),
            TOrderBy::Without, kind, TFilterConditions::Without, TJoins::OfVisibleColumns,
            MakeInCondition(QString(), QStringLiteral("T.TASK_ID"), ids)));
        card_.SetQueryParams(q, kind, Variant(), Variant());
        q->ParamByName(QStringLiteral("DEL_RIGHT")).SetAsInteger(8);
        q->Open();
        // SUM over no rows gives Null, which is taken as 0.
        const auto sum = [q](const char* name) {
            const TField& field = q->FieldByName(QString::fromLatin1(name));
            return field.IsNull() ? 0 : field.AsInteger();
        };
        const int linked = sum("LINKED") + sum("ACCEPT_BY_EXECUTIVE");
        const int cantDelete = sum("CANTDELETE");
        q->Close();
        if (linked != 0 || cantDelete != 0) {
            // A linked or accepted task is reported before a missing right: with both sums above
            // zero the user sees only the first reason.
            ShowMessageBox(&card_, linked != 0 ? (several ? _strTaskEM2 : _strTaskEM1) : (several ? _strTaskEM7 : _strTaskEM6),
                           MB_OK | MB_ICONERROR);
            card_.SetCurrentList(remembered);
            return;
        }
    } catch (const EIBError& e) {
        q->Close();
        card_.SetCurrentList(remembered);
        ProcessDatabaseError(card_.LocalDataModule, e, TComplQuestionEditorForm::kCardCode, &card_, {}, true);
        return;
    }
    try {
        q->SetSQLText(card_.BuildQueryText(QString(), TOrderBy::Without, TQueryKind(TQueryOperation::Delete, list),
                                     TFilterConditions::Without, TJoins::OfVisibleColumns, QString()));
        q->ExecSQL();
        q->Close();
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(card_.LocalDataModule, e, card_.storedErrorCode(), &card_, {}, true);
        return;
    }
    card_.question_.Changed = true;
    card_.RefreshRecords(Variant(), nullptr, true);
    // The number of tasks can decide which controls are enabled, so the states are asked again
    // after the deletion.
    card_.UpdateControlStates();
}

// Fills a task from the appeal and the question, then lets the task editor work on it. An existing
// task is locked first unless the card is view only. A cancelled editor, or one closed without a
// modification, brings back the list that was current before and refreshes nothing.
void TQuestionTaskCommands::editTask(int list, bool adding)
{
    const std::int32_t remembered = card_.currentList_;
    card_.currentList_ = list;
    TDBExtGrid* grid = card_.ListGrid(list);
    grid->clearSelection();
    if (!card_.CheckQuestionData(1, list == 0 ? 3 : 4))
        return;
    TIBQuery* tasks = card_.ListQuery(list);
    const bool empty = !tasks->Active() || tasks->IsEmpty();
    TTaskData task;
    task.FDocDate = card_.complaint().COMPLAINT_DATE;
    // The task record names the appeal as its document and the question as the part the task is
    // given on (and linked to).
    task.FDocumentId = card_.complaint().Id;
    task.FDocPartId = card_.question_.Id;
    task.FDocDesiredExecuteDate = card_.question_.DESIRED_CONSIDERATION_DATE;
    task.FFirstOfficial = card_.question_.FIRST_OFFICIAL_ID;
    task.FDocFirstOfficialDate = card_.question_.FIRST_OFFICIAL_DATE;
    task.FJournal = card_.journal();
    if (list == 3)
        task.SetControlKind(TaskAdditionalControl);
    // The first task of the list is managed by the question's first official; a further one is
    // created as a subordinate task.
    if (adding) {
        if (empty)
            task.FManager = card_.question_.FIRST_OFFICIAL_ID;
        else
            task.SetTaskType(ttSubordinate);
    } else {
        // A card that can store nothing only shows the task, and leaves it free for the user who
        // holds the appeal.
        if (empty || (!card_.ViewOnly() && !LockCurrentTask()))
            return;
        task.Id = tasks->FieldByName(QStringLiteral("TASK_ID")).Value();
        const std::int64_t rights = tasks->FieldByName(QStringLiteral("ACCESS_RIGHTS")).AsInteger();
        // A task whose control is over (main control past phase 1, additional past phase 3)
        // is edited with its control inactive.
        const std::int32_t phase = card_.question_.COMPL_QUESTION_FILLING_PHASE;
        const std::int32_t kind = tasks->FieldByName(QStringLiteral("TASK_SUBTYPE")).AsInteger();
        // Phases before the control's own count as well: a main task is active in phase 1 alone,
        // so phases 0 and 2 both make it inactive, and an additional task is active only in phase
        // 3.
        task.FControlInactive = (kind == TaskMainControl && phase != 1) || (kind == TaskAdditionalControl && phase != 3);
        // Editing takes three things: a card that can store, right 0x40 on the appeal and right 4
        // on the task. With 0x40 present, task rights 5 (5 & 4 = 4) allow it, and rights 3 (3 & 4
        // = 0) leave the task read-only.
        task.ReadOnly = card_.ViewOnly() || ((card_.complaint().ACCESS_RIGHTS & 0x40u) ? (rights & 4) == 0 : true);
    }
    // Taken once the fields are filled, so that IsModified later tells the user's changes from the
    // values preset here.
    task.SaveOriginal();
    // The editor opens only after the savepoint was set.
    if (!card_.SetTaskStateSavepoint())
        return;
    bool shown = false;
    try {
        shown = runUnderTaskSavepoint(
            [&] { return ShowTaskEditor(task, &card_, card_.Database, card_.Transaction) == 1 && task.IsModified(); });
    } catch (...) {
        // The current list is put back before the exception goes on to the caller, so the card
        // does not stay on the list chosen for the editing.
        card_.SetCurrentList(remembered);
        throw;
    }
    if (!shown) {
        card_.SetCurrentList(remembered);
        return;
    }
    card_.question_.Changed = true;
    card_.RefreshRecords(task.Id, nullptr, true);
    card_.UpdateControlStates();
}

// The one way in which this class shows a task editor or the stages window. `show` returns whether
// something was changed, and the callers refresh only on true. Database errors that the savepoint
// hands over are reported here; without a service query `show` is not run at all.
bool TQuestionTaskCommands::runUnderTaskSavepoint(const std::function<bool()>& show)
{
    if (!card_.serviceQuery_)
        return false;
    return card_.taskSavepoint_.Run(show, [this](const EIBError& e) {
        ProcessDatabaseError(card_.LocalDataModule, e, TComplQuestionEditorForm::kCardCode, &card_, {}, true);
    });
}

void TQuestionTaskCommands::SetUpStageActions()
{
    // The actions must exist before they are bound and before the first UpdateStageActions, which
    // returns at once while they are null.
    card_.BuildTaskActions(&card_);
    card_.BindStageCommands(&guard_, [this] { UpdateStageActions(); }, [this](QAction* action) {
        RunUserAction(&card_, [this, action] {
            if (action == card_.acTaskStagesList)
                TaskStagesListExecute();
            else
                ChangeStateExecute(action);
        });
    });
    // The commands follow the current row of the list as well as the focus.
    card_.lists_->RowMoved = [this] { UpdateStageActions(); };
    // The application object outlives the card, so the connection hangs on guard_ and ends with
    // it. The list is switched first, because TaskStagesListAllowed compares against the current
    // list.
    QObject::connect(qApp, &QApplication::focusChanged, &guard_, [this](QWidget*, QWidget* now) {
        focusMoved(now);
        UpdateStageActions();
    });
    UpdateStageActions();
}

// Gives each of the six grids its popup menu and double click. It uses the menus and the edit
// action, which SetUpStageActions has to have made.
void TQuestionTaskCommands::SetUpRecordActions()
{
    for (int list = 0; list < 6; ++list) {
        TDBExtGrid* grid = card_.ListGrid(list);
        QMenu* popup = list == 0 || list == 3 ? card_.TasksPopupMenu : list == 1 || list == 4 ? card_.ExecutivesPopupMenu
                                                                                        : card_.GuiltiesPopupMenu;
        // A double click edits the task, in the tasks and executives lists alike.
        card_.BindListCommands(&card_, grid, popup, popup != card_.GuiltiesPopupMenu, [this](TDBExtGrid* focused) {
            // The same two steps as on a change of focus, needed again because a right click in an
            // already focused grid causes none.
            focusMoved(focused);
            UpdateStageActions();
        });
    }
    TDBFCustomAction::UpdateAll();
}

void TQuestionTaskCommands::focusMoved(QWidget* now)
{
    // When the focus leaves for another window or for nothing, the current list is kept, so a
    // dialog or a menu does not take the commands away from it. Moves during loading or while the
    // page veto is showing are not the user's choice of a list.
    if (!now || now->window() != &card_ || card_.loading_ || (card_.pageVeto_ && card_.pageVeto_->Showing()))
        return;
    std::int32_t list = 6;
    // The first match wins, so the executives grids stand before the pages that contain them: the
    // main executives grid gives 1, anything else on the main page 0.
    const std::pair<QWidget*, std::int32_t> areas[] = {
        {card_.MainExecutivesGrid, 1}, {card_.AddExecutivesGrid, 4}, {card_.MainTabSheet, 0},
        {card_.ResultsTabSheet, 2},   {card_.AddControlTabSheet, 3}, {card_.AddControlResultTabSheet, 5}};
    for (const auto& [area, areaList] : areas)
        if (area == now || area->isAncestorOf(now)) {
            list = areaList;
            break;
        }
    // Moving between controls of the same area does not set the list up again.
    if (list == card_.currentList_)
        return;
    if (list == 6)
        card_.dropRecordActions();
    else
        card_.SetCurrentList(list);
}

// The course of execution is shown for an executive or a guilty, not for a task: on the main page
// list 1 has to be current, and with list 0 the command is off. The list must also have a row.
bool TQuestionTaskCommands::TaskStagesListAllowed() const
{
    const int page = card_.QuestionPages->currentIndex();
    const int list = page == TQuestionCardControls::kMainPage ? 1 : page == TQuestionCardControls::kResultsPage ? 2 : page == TQuestionCardControls::kAddControlPage ? 4
                   : page == TQuestionCardControls::kAddControlResultPage ? 5 : -1;
    if (list < 0 || card_.currentList_ != list)
        return false;
    TIBQuery* q = card_.ListQuery(list);
    return q && q->Active() && !q->IsEmpty();
}

bool TQuestionTaskCommands::ChangeStateAllowed(QAction* action) const
{
    // The card's own focusWidget() still names its last focused child while another window is
    // active, which QApplication::focusWidget() would not.
    auto* grid = qobject_cast<TDBExtGrid*>(card_.focusWidget());
    // A stage written in a card that can store nothing would be lost with it.
    if (!action || !grid || card_.ViewOnly())
        return false;
    const int tag = action->data().toInt();
    int list = -1;
    // The guilties lists 2 and 5 are left out, so a grid of theirs keeps -1 and is refused.
    for (int i : {0, 1, 3, 4})
        if (card_.ListGrid(i) == grid)
            list = i;
    // A row of a tasks list can change its stage only as manager; the executive's change needs an
    // executives list.
    if (list < 0 || ((list == 0 || list == 3) && tag != 0))
        return false;
    TIBQuery* q = card_.ListQuery(list);
    if (!q || !q->Active() || q->IsEmpty() || intOf(q->FieldByName(QStringLiteral("IS_LOCKED_BY_CHILD"))) != 0)
        return false;
    // Each control's stages move only in its own phase: in phase 3 lists 3 and 4 pass, while 0 and
    // 1 are refused.
    const std::int32_t phase = card_.question_.COMPL_QUESTION_FILLING_PHASE;
    if ((list < 3 && phase != 1) || (list >= 3 && phase != 3))
        return false;
    // Each role has a map of its own in the row; 0 or Null there refuses the command.
    return intOf(q->FieldByName(tag == 1 ? QStringLiteral("CX_EXECUTIVE_TASK_STAGES_MAP")
                                         : QStringLiteral("CX_MANAGER_TASK_STAGES_MAP")))
           != 0;
}

void TQuestionTaskCommands::UpdateStageActions()
{
    // The three actions are made together, so one check covers them during the time before
    // SetUpStageActions.
    if (!card_.acTaskStagesList)
        return;
    card_.acTaskStagesList->setEnabled(TaskStagesListAllowed());
    card_.acChangeStageAsExecutive->setEnabled(ChangeStateAllowed(card_.acChangeStageAsExecutive));
    card_.acChangeStageAsManager->setEnabled(ChangeStateAllowed(card_.acChangeStageAsManager));
}

void TQuestionTaskCommands::TaskStagesListExecute()
{
    TIBQuery* q = card_.ListQuery(card_.currentList_);
    if (!q || !q->Active() || q->IsEmpty())
        return;
    // The filter carries data both ways: the current row and ReadOnly go in with it, and Changed
    // is read from it once the window call returns.
    TTaskStagesFilter filter(nullptr, false);
    AimStagesFilterAtRow(filter, q);
    const int page = card_.QuestionPages->currentIndex();
    const std::int32_t phase = card_.question_.COMPL_QUESTION_FILLING_PHASE;
    // Stages can be changed only from the page of the control that is running: the main page in
    // phase 1 or the additional control's page in phase 3. From the results pages they can only be
    // looked at.
    filter.ReadOnly = page == TQuestionCardControls::kResultsPage || page == TQuestionCardControls::kAddControlResultPage || (page == TQuestionCardControls::kMainPage && phase != 1)
                      || (page == TQuestionCardControls::kAddControlPage && phase != 3) || card_.ViewOnly();
    const bool changed = runUnderTaskSavepoint([&] {
        OpenWindowByCode(wcTaskStagesList, &card_, true, &filter, card_.LocalDataModule->GetTransaction(), nullptr, false);
        return filter.Changed;
    });
    if (changed) {
        card_.question_.Changed = true;
        card_.RefreshRecords(Variant(), &card_, false);
    }
}

// Locks the task before reading its row, so that the stage shown in the editor belongs to a task
// this user holds. Without the lock nothing is read or opened.
void TQuestionTaskCommands::ChangeStateExecute(QAction* action)
{
    if (!action || !card_.serviceQuery_ || !LockCurrentTask())
        return;
    const bool additional = card_.QuestionPages->currentIndex() != TQuestionCardControls::kMainPage;
    const int tasksList = additional ? 3 : 0;
    const bool asExecutive = action->data().toInt() == 1;
    TTaskStageData stage;
    stage.FOnLineAccounting = card_.usesTimes();
    TIBQuery* q = card_.serviceQuery_->Query();
    // The list may be older than the database, so the row is checked for freshness, with a message
    // ready for a stage that another user has changed meanwhile.
    const TFreshRow fresh = StageRowStillFresh(&card_, q, _strTaskStageChanged);
    try {
        if (!card_.lists_->ReadStageChange(q, card_.currentList_, tasksList, asExecutive, card_.complaint().RegJournalParams.Id.ToString(),
                                     fresh, stage))
            return;
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(card_.LocalDataModule, e, TComplQuestionEditorForm::kCardCode, &card_, {}, true);
        return;
    }
    // The editor's result 1 alone counts as a change; any other leaves the question's Changed flag
    // and the lists as they are.
    if (runUnderTaskSavepoint([&] { return ShowTaskStageEditor(stage, &card_, card_.Database, card_.Transaction) == 1; })) {
        card_.question_.Changed = true;
        card_.RefreshRecords(Variant(), &card_, false);
    }
}

