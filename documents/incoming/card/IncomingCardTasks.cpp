/*
 * Drives the card's three lists: the document's tasks, the executives of the current task, and the
 * executives late with their parts. SetUp gives each grid a query and has to run before QueryData,
 * which fills the lists of one page; scrolling the tasks then reopens the executives. The page
 * entered and the focus set the grid mode, and the mode decides which record commands are offered
 * and what Count counts. Commands that change tasks or stages work in the card's transaction,
 * editors and the stages window under a savepoint, and a successful change sets changed_ and
 * refreshes the card. The work query is shared by these commands, so its contents do not survive
 * from one to the next.
 */
#include "documents/incoming/card/IncomingCardTasks.h"

#include "properties/AddPropertyColumns.h"
#include "appeals/question/QuestionTaskLists.h"
#include "documents/incoming/card/Idcsr.h"
#include "documents/incoming/card/IncomingDocEditorForm.h"
#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/ListWindowParts.h"
#include "platform/IBError.h"
#include "platform/IBField.h"
#include "platform/IBQuery.h"
#include "settings/RecordActionsLog.h"
#include "shell/ApplicationSettings.h"
#include "shell/Documentrecords.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "tasks/stages/Taskdata.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "tasks/stages/Taskstagedata.h"
#include "framework/forms/SplitterExtents.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace {

const char* const kContext = "IncomingDocEditor";
const ResourceString _strTaskDC{kContext, "Ви дійсно бажаєте видалити обране доручення?"};
const ResourceString _strTaskEM1{kContext, "Обране доручення вже прийняте до виконання та не може бути видалено."};
const ResourceString _strTaskEM6{kContext, "Ви не маєте права на видалення обраного доручення."};
const ResourceString _strTaskStageChanged{kContext, "Етап доручення було змінено іншим користувачем."};

// Reported for failures of reading, locking and the editors; the delete statement reports 0x1B014
// or 0x1B015 instead.
constexpr std::int32_t kCardCode = 0xB014;

const ResourceString _strTasksGroup{kContext, "Доручення"};
const ResourceString _strExecutivesGroup{kContext, "Виконавці за дорученням"};
const ResourceString _strTaskContentGroup{kContext, "Зміст доручення"};

// The commands look up TASK_CONTENT, IS_CLOSED_DOCS, ACCESS_RIGHTS and the stage map by name in
// the current task row, so the tasks query has to select them. T is the alias BuildQueryText gives
// the task list.
const char* const kTasksQueried =
    "T.DOC_ID,T.FIRST_OFFICIAL_ID,T.LINK_ID,T.TASK_OFFICIAL_ID,T.TASK_CONTENT,T.TASK_STAGE_TYPE,T.TASK_STAGE_CONTENT,"
    "T.IS_ACCEPT_BY_EXECUTIVE,T.IS_LINKED,T.IS_LOCKED_BY_CHILD,T.IS_CLOSED_DOCS,T.ACCESS_RIGHTS,"
    "T.CX_MANAGER_TASK_STAGES_MAP,T.CX_MANAGER_TERM_CHANGES_MAP,T.MANAGER_TS_DATE_RESTRICTION";
// ChangeStateAllowed reads IS_LOCKED_BY_CHILD and the two CX_ stage maps from the current part.
const char* const kExecutivesQueried =
    "TASK_ID,EXECUTIVE_CLASS,TASK_EXECUTIVE_ID,TASK_EXECUTIVE_NAME,TASK_STAGE_CONTENT,IS_LOCKED_BY_CHILD,"
    "MANAGER_TASK_STAGES_MAP,CX_MANAGER_TASK_STAGES_MAP,MANAGER_TERM_CHANGES_MAP,CX_MANAGER_TERM_CHANGES_MAP,"
    "MANAGER_TS_DATE_RESTRICTION,EXECUTIVE_TASK_STAGES_MAP,CX_EXECUTIVE_TASK_STAGES_MAP,EXECUTIVE_TS_DATE_RESTRICTION,"
    "TASK_STAGE_TYPE,TASK_PART_PARAMS";

// Null reads as 0, so an unset flag counts as off and an unset stage map allows nothing.
std::int64_t intOf(TIBQuery* q, const char* field)
{
    const TField& f = q->FieldByName(QString::fromLatin1(field));
    return f.IsNull() ? 0 : f.AsInt64();
}

// Accepts a null or closed query and answers false, which lets callers ask before the list was
// ever opened.
bool hasRows(TIBQuery* q)
{
    return q && q->Active() && !q->IsEmpty();
}

// Null when there is no current task; a TASK_ID compared with null matches no row, so the
// dependent queries come back empty.
Variant currentTask(TIBQuery* tasks)
{
    return hasRows(tasks) ? tasks->FieldByName(QStringLiteral("TASK_ID")).Value() : Variant::Null();
}

} // namespace

// Creates the controls into the card's own members, with Qt parents owning them. The outer
// Splitter gets the sheet as parent but is put into no layout here; that is left to the caller.
void BuildTaskPanes(TIncomingDocEditorForm& card, QWidget* sheet)
{
    auto* tasksBox = new QGroupBox(_strTasksGroup, sheet);
    tasksBox->setObjectName(QStringLiteral("TasksBox"));
    tasksBox->setToolTip(QStringLiteral("Перелік доручень за документом"));
    auto* tasksLayout = new QVBoxLayout(tasksBox);
    card.TasksGrid = new TDBExtGrid(tasksBox);
    card.TasksGrid->setObjectName(QStringLiteral("TasksGrid"));
    tasksLayout->addWidget(card.TasksGrid, 1);
    auto* buttons = new QHBoxLayout;
    // The tuples hold addresses of the card's button members, so the loop stores each new button
    // in its field as well as in the row.
    for (auto [button, name, caption] : {std::tuple{&card.TaskAddButton, "TaskAddButton", "Додати"},
                                         std::tuple{&card.TaskEditButton, "TaskEditButton", "Редагувати"},
                                         std::tuple{&card.TaskDeleteButton, "TaskDeleteButton", "Видалити"}}) {
        *button = new QPushButton(QString::fromUtf8(caption), tasksBox);
        (*button)->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(*button);
    }
    tasksLayout->addLayout(buttons);
    auto* executivesBox = new QGroupBox(_strExecutivesGroup, sheet);
    executivesBox->setObjectName(QStringLiteral("ExecutivesBox"));
    executivesBox->setToolTip(QStringLiteral("Перелік виконавців за дорученням"));
    auto* executivesLayout = new QVBoxLayout(executivesBox);
    card.ExecutivesGrid = new TDBExtGrid(executivesBox);
    card.ExecutivesGrid->setObjectName(QStringLiteral("ExecutivesGrid"));
    executivesLayout->addWidget(card.ExecutivesGrid);
    // The same scaled 322 and 292 are passed to KeepPanes below; change them together.
    tasksBox->setMinimumWidth(card.ScaleValue(322));
    executivesBox->setMinimumWidth(card.ScaleValue(292));
    card.GridsSplitter = new QSplitter(Qt::Horizontal, sheet);
    card.GridsSplitter->setObjectName(QStringLiteral("GridsSplitter"));
    card.GridsSplitter->addWidget(tasksBox);
    card.GridsSplitter->addWidget(executivesBox);
    rz::forms::KeepPanes(card.GridsSplitter, {card.ScaleValue(322), card.ScaleValue(292)});
    auto* contentBox = new QGroupBox(_strTaskContentGroup, sheet);
    contentBox->setObjectName(QStringLiteral("TaskContentBox"));
    auto* contentLayout = new QVBoxLayout(contentBox);
    card.TaskContentMemo = new TLazyMemo(contentBox);
    card.TaskContentMemo->setObjectName(QStringLiteral("TaskContentMemo"));
    card.TaskContentMemo->setReadOnly(true);
    card.TaskContentMemo->installEventFilter(&card);
    contentLayout->addWidget(card.TaskContentMemo);
    card.Splitter = new QSplitter(Qt::Vertical, sheet);
    card.Splitter->setObjectName(QStringLiteral("Splitter"));
    card.Splitter->addWidget(card.GridsSplitter);
    card.Splitter->addWidget(contentBox);
    rz::forms::KeepPanes(card.Splitter, {card.ScaleValue(169), card.ScaleValue(71)});
    // Extra height is shared 3 to 1: of 40 more pixels the grids take about 30 and the content
    // about 10.
    card.Splitter->setStretchFactor(0, 3);
    card.Splitter->setStretchFactor(1, 1);
}

// The array is indexed by the same list numbers that Grid and Query take, so the grids must arrive
// in the order tasks, executives, guilties.
TIncomingCardTasks::TIncomingCardTasks(TIncomingDocEditorForm& card, const std::array<TDBExtGrid*, 3>& grids,
                                       TLazyMemo* content)
    : card_(card), grids_(grids), content_(content)
{
}

// The scroll handlers capture this object, so they are cleared before it goes; a query scrolled
// later would otherwise call into a destroyed object.
TIncomingCardTasks::~TIncomingCardTasks()
{
    for (int list = 0; list < 3; ++list) {
        if (TIBQuery* q = Query(list))
            q->AfterScroll = nullptr;
        if (grids_[std::size_t(list)])
            grids_[std::size_t(list)]->SetDataSet(nullptr);
    }
}

TEXIBQuery* TIncomingCardTasks::work() const
{
    return card_.WorkQuery();
}

TDBExtGrid* TIncomingCardTasks::Grid(int list) const
{
    return list >= 0 && list < 3 ? grids_[std::size_t(list)] : nullptr;
}

// Null for an index outside 0 to 2 and for a list without a query, which is why callers test the
// result.
TIBQuery* TIncomingCardTasks::Query(int list) const
{
    return list >= 0 && list < 3 && queries_[std::size_t(list)] ? queries_[std::size_t(list)]->Query() : nullptr;
}

void TIncomingCardTasks::SetUp()
{
    SetUpDocumentTaskGrids(Grid(Tasks), QString::fromLatin1(kTasksQueried), Grid(Executives),
                           QString::fromLatin1(kExecutivesQueried), "P.", Grid(Guilties));
    Grid(Tasks)->RecordIdFieldName = QStringLiteral("TASK_ID");
    // The late executives name the control kind by its letter alone.
    if (TDBExtGridColumn* kind = Grid(Guilties)->FindColumn(QStringLiteral("TASK_SUBTYPE")))
        kind->PickList = {QStringLiteral("О"), QStringLiteral("Д")};
    // The tasks' spare columns show properties of the tasks of incoming documents' journals.
    AddAddPropertyColumns(Grid(Tasks), 3, card_.LocalDataModule ? card_.LocalDataModule->Database() : nullptr, 64, 2);
    // The savepoint works through the card's work query, so rolling back to it undoes an editor's
    // failed changes without ending the card's transaction.
    savepoint_.SetQuery(work());
    // Without a data module the lists stay without queries, and QueryData then returns at once.
    TLocalDataModule* module = card_.LocalDataModule;
    if (!module)
        return;
    for (int list = 0; list < 3; ++list) {
        queries_[std::size_t(list)] = module->AddQuery(true, true, 0);
        Grid(list)->SetDataSet(Query(list));
    }
    // The stage commands follow the current part as well as the focus (the tasks' rows reopen
    // the parts, which asks them again).
    Query(Executives)->AfterScroll = [this](TIBQuery*) { UpdateStageActions(); };
}

// Builds the statement for one kind of list, single row or deletion around the given field list.
// The extra condition is used only for the task list, and an unknown kind gives an empty text.
QString TIncomingCardTasks::BuildQueryText(const QString& fields, bool ordered, std::int32_t kind,
                                           const QString& extraCondition) const
{
    // Counts and single-row statements pass ordered as false: sorting is pointless for one row and
    // can name columns that a COUNT does not select.
    const auto order = [&](int list) { return ordered ? QStringLiteral(" ") + Grid(list)->GetOrderByClause() : QString(); };
    // Shared by the executives and the guilties. It ends with an open WHERE, so whoever appends it
    // must add a condition straight after.
    const QString parts = QStringLiteral(
        " LEFT JOIN COMPL$GETTASKACCESSRIGHTS(P.REG_JOURNAL_ID,P.TASK_ID,P.TASK_TYPE,P.TASK_OFFICIAL_ID,"
        "P.TASK_EXECUTIVE_TYPE,P.TASK_PART_PARAMS,P.TASK_STAGE_TYPE,NULL,P.TASK_PART_ID,P.CURATOR_ID,P.EXECUTIVE_ID) AR "
        "ON 1=1 LEFT JOIN COMPL$GETTASKEXECUTIVEGUILT(P.TASK_ID,P.TASK_PART_ID,P.TASK_EXECUTIVE_TYPE,P.EXECUTE_DATE,"
        "P.TASK_STAGE_TYPE,P.REG_JOURNAL_BIT_PARAMS) G ON 1=1 WHERE ");
    // The joins are built from the tasks grid as it is at the time of the call, so the field list
    // passed in should come from the same state of the grid.
    const QString tasks =
        QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM COMPL$GETDOCUMENTTASKSLIST(2,:DOC_ID,:FIRST_OFFICIAL_ID) T")
        + BuildShownAddPropertyJoins(Grid(Tasks), 3, false, QStringLiteral("T.REG_JOURNAL_ID"), QStringLiteral("T.TASK_ID"));
    switch (kind) {
    case Tasks: {
        QString text = tasks;
        if (!extraCondition.trimmed().isEmpty())
            text += QStringLiteral(" WHERE (") + extraCondition + QStringLiteral(")");
        return text + order(Tasks);
    }
    // The row is read from the same procedure as the list, so DOC_ID and FIRST_OFFICIAL_ID must be
    // set as well as TASK_ID.
    case kTaskRow: return tasks + QStringLiteral(" WHERE TASK_ID=:TASK_ID");
    case Executives:
        return QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM TASK_PARTS_VIEW P") + parts
               + QStringLiteral("P.TASK_ID=:TASK_ID") + order(Executives);
    case kExecutiveRow:
        return QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM TASK_PARTS_VIEW P") + parts
               + QStringLiteral("P.TASK_ID=:TASK_ID AND P.TASK_PART_ID=:TASK_PART_ID");
    case Guilties:
        // Starts from the document's links rather than from the task list. The conditions on P and
        // G drop links without a matching part or guilt row, although the joins themselves are
        // LEFT.
        return QStringLiteral("SELECT ") + fields
               + QStringLiteral(" FROM LINKS L LEFT JOIN TASK_PARTS_VIEW P ON P.TASK_ID=L.CHILD_TASK_ID") + parts
               + QStringLiteral("L.LINK_TYPE=103 AND L.PARENT_INCOMING_DOC_ID=:DOC_ID AND P.TASK_STAGE_TYPE=5 AND "
                                "G.IS_GUILT=1")
               + order(Guilties);
    case kDeleteTasks: {
        // Without a chosen task there is nothing to delete: an empty list must never become a
        // statement over every task.
        const QString ids = Grid(Tasks)->GetSelectedIds();
        if (ids.trimmed().isEmpty())
            return {};
        return QStringLiteral("DELETE FROM TASKS ") + MakeInCondition(QStringLiteral("WHERE"), QStringLiteral("TASK_ID"), ids);
    }
    default: return {};
    }
}

// The statement text must be set first, since the parameters are found by name in it. The
// single-row kinds get nothing here; a caller that needs the document's values for a task row
// passes Tasks.
void TIncomingCardTasks::SetQueryParams(TIBQuery* query, std::int32_t kind) const
{
    const TIncomingDocData& d = card_.CardData();
    switch (kind) {
    case Tasks:
        query->ParamByName(QStringLiteral("DOC_ID")).SetValue(d.Id);
        query->ParamByName(QStringLiteral("FIRST_OFFICIAL_ID")).SetValue(d.FIRST_OFFICIAL_ID.Key);
        break;
    case Guilties: query->ParamByName(QStringLiteral("DOC_ID")).SetValue(d.Id); break;
    case Executives:
        // The count of the executives runs outside the list: it needs the current task itself.
        query->ParamByName(QStringLiteral("TASK_ID")).SetValue(currentTask(Query(Tasks)));
        break;
    default: break;
    }
}

// Runs whenever the current task changes: shows its content, then runs the executives' query again
// for it. With no tasks the memo is cleared and the executives' list comes back empty.
void TIncomingCardTasks::reopenExecutives()
{
    TIBQuery* tasks = Query(Tasks);
    TIBQuery* parts = Query(Executives);
    if (!tasks || !parts)
        return;
    const TField* content = hasRows(tasks) ? tasks->FindField(QStringLiteral("TASK_CONTENT")) : nullptr;
    content_->setPlainText(content && !content->IsNull() ? content->AsString() : QString());
    // Until QueryData has first given the executives their statement, only the content can be
    // shown.
    if (parts->SQL().join(QString()).trimmed().isEmpty())
        return;
    // Closed before the new TASK_ID is set, because an open query would go on showing the previous
    // task's executives.
    parts->Close();
    SetQueryParams(parts, Executives);
    parts->Open();
    Grid(Executives)->SyncCurrentRecord();
    UpdateStageActions();
}

// Page 1 holds the tasks with their executives and page 2 the guilties; another page only has its
// commands worked out again. The key names the task to return to and is used only when the task
// list is reopened.
void TIncomingCardTasks::QueryData(int page, const Variant& key, bool rebuild)
{
    if (!Query(Tasks))
        return;
    if (page == 2) {
        TIBQuery* q = Query(Guilties);
        // The guilties are queried anew each time, whatever rebuild says.
        q->Close();
        q->SetSQLText(BuildQueryText(Grid(Guilties)->GetQueryFields(), true, Guilties, {}));
        SetQueryParams(q, Guilties);
        q->Open();
        Grid(Guilties)->SyncCurrentRecord();
    } else if (page == 1) {
        TIBQuery* tasks = Query(Tasks);
        TIBQuery* parts = Query(Executives);
        if (rebuild || !tasks->Active()) {
            // The handler is taken off while the list opens and the key is sought; otherwise each
            // cursor move would reopen the executives. They are reopened once, after the cursor
            // has settled.
            tasks->AfterScroll = nullptr;
            tasks->Close();
            parts->Close();
            const QString fields = Grid(Tasks)->GetQueryFields();
            tasks->SetSQLText(BuildQueryText(fields, true, Tasks, {}));
            // Refresh uses this text to read one row again, with the same fields as the list so
            // that the row fits its columns.
            tasks->RefreshSQL() = QStringList{BuildQueryText(fields, false, kTaskRow, {})};
            SetQueryParams(tasks, Tasks);
            const QString partFields = Grid(Executives)->GetQueryFields();
            parts->SetSQLText(BuildQueryText(partFields, true, Executives, {}));
            parts->RefreshSQL() = QStringList{BuildQueryText(partFields, false, kExecutiveRow, {})};
            tasks->Open();
            if (!tasks->IsEmpty() && !key.IsEmptyOrNull())
                tasks->Locate(QStringLiteral("TASK_ID"), key);
            tasks->AfterScroll = [this](TIBQuery*) { reopenExecutives(); };
            reopenExecutives();
        } else {
            // Only the current task's row is read again here. If the user is among the executives,
            // just the current part is refreshed, so the place in that list is kept; otherwise the
            // whole list is reopened.
            tasks->Refresh();
            if (mode_ == Executives && hasRows(parts))
                parts->Refresh();
            else
                reopenExecutives();
        }
        Grid(Tasks)->SyncCurrentRecord();
        Grid(Executives)->SyncCurrentRecord();
    }
    // Applied again because the lists may have become empty or gained rows, which changes whether
    // editing and deleting are offered.
    SetActiveGridMode(mode_);
}

bool TIncomingCardTasks::HasTasks() const
{
    return hasRows(Query(Tasks));
}

// Gives the first obstacle in the order transfer, closing, right, so a document not yet
// transferred is explained by that even if the right is missing too. Empty means none of the three
// stands in the way.
QString TIncomingCardTasks::NoTaskReason() const
{
    if (!card_.ExecutionCheckBox->isChecked())
        return Idcsr::_strNoTaskBeforeTransfer;
    if (card_.ClosedCheckBox->isChecked())
        return Idcsr::_strNoTaskOnClosed;
    if ((card_.DocAccessRights() & 0x40u) == 0)
        return Idcsr::_strNoTaskRight;
    return QString();
}

// Works out every record command from the current state, so calling it again with the same mode
// brings the commands up to date after a check box or a list has changed.
void TIncomingCardTasks::SetActiveGridMode(int mode)
{
    mode_ = mode;
    TDBActiveActionsList& actions = card_.SupportedActions;
    // Adds an action only when it is absent, so repeated calls leave no duplicates in the list.
    const auto set = [&actions](TDBActionClass action, bool on) {
        if (on && !actions.Contains(action))
            actions.Add(action);
        else if (!on)
            actions.Remove(action);
    };
    // With tasks present in a transferred document, closing it takes away adding and deleting but
    // leaves editing and counting. An open document with bit 0x40 and no tasks offers only
    // counting and adding. The guilties offer just the count, and only once the document is
    // closed.
    const bool closed = card_.ClosedCheckBox->isChecked();
    const bool manage = (card_.DocAccessRights() & 0x40u) != 0 && !closed;
    const bool guilties = mode == Guilties && closed;
    const bool tasks = (mode == Tasks || mode == Executives) && card_.ExecutionCheckBox->isChecked();
    set(typeid(TDBFRecordsCount), guilties || tasks);
    set(typeid(TDBFAddRecord), tasks && manage);
    set(typeid(TDBFEditRecord), tasks && HasTasks());
    set(typeid(TDBFDeleteRecord), tasks && HasTasks() && manage);
}

std::int64_t TIncomingCardTasks::Count(TIBQuery& q) const
{
    if (mode_ < Tasks || mode_ > Guilties)
        return 0;
    // Counts with the list's own statement, unsorted, so the number follows the same conditions as
    // the rows; in the executives' mode that is the parts of the current task.
    return CountListRows(q, BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), false, mode_, {}),
                         [this](TIBQuery* query) { SetQueryParams(query, mode_); });
}

// The lock is taken through the card's work query and so belongs to the card's transaction. A
// database error is shown here and counts as a refusal, so callers only need to stop on false.
bool TIncomingCardTasks::LockCurrentTask()
{
    TIBQuery* q = work()->Query();
    try {
        return LockTask(*q, currentTask(Query(Tasks)), &card_);
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(card_.LocalDataModule, e, kCardCode, &card_, {}, true);
        return false;
    }
}

// Action classes not listed here are ignored.
void TIncomingCardTasks::DoRecordAction(TDBActionClass actionClass)
{
    if (actionClass == TDBActionClass(typeid(TDBFRecordActionsList)))
        showActionsLog();
    else if (actionClass == TDBActionClass(typeid(TDBFDeleteRecord)))
        deleteTasks();
    else if (actionClass == TDBActionClass(typeid(TDBFAddRecord)))
        editTask(true);
    else if (actionClass == TDBActionClass(typeid(TDBFEditRecord)))
        editTask(false);
}

void TIncomingCardTasks::showActionsLog()
{
    // The list is taken from the focus and not from the mode; with the focus outside the three
    // grids nothing is shown. Rows of the executives and of the guilties are both task parts, so
    // they share one table name.
    QWidget* focus = QApplication::focusWidget();
    int list = 0;
    while (list < 3 && Grid(list) != focus)
        ++list;
    if (list == 3)
        return;
    Variant id;
    Grid(list)->GetRecordId(id);
    ShowRecordActionsLog(&card_, list == Tasks ? QStringLiteral("TASKS") : QStringLiteral("TASK_PARTS"), id,
                         card_.LocalDataModule->GetTransaction());
}

// Checks the whole selection first and deletes second. One linked, accepted or protected task
// refuses all the chosen ones, so nothing is deleted in part.
void TIncomingCardTasks::deleteTasks()
{
    if (!HasTasks())
        return;
    const QString ids = Grid(Tasks)->GetSelectedIds();
    if (ids.trimmed().isEmpty())
        return;
    // The second button, No, is the default, so a stray Enter does not delete.
    if (GetApplicationSettings().Confirmations.DeleteRecord
        && ShowMessageBox(&card_, _strTaskDC, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    TIBQuery* q = work()->Query();
    try {
        // CANTDELETE counts the tasks whose rights lack bit 8. For chosen tasks with rights 15, 8
        // and 5 the terms are 0, 0 and 1, so the sum is 1 and the deletion is refused. Null rights
        // also count as 1, because the comparison is not true.
        q->Close();
        q->SetSQLText(BuildQueryText(
            QStringLiteral("SUM(IS_LINKED) AS LINKED,SUM(IS_ACCEPT_BY_EXECUTIVE) AS ACCEPT_BY_EXECUTIVE,"
                           "SUM(IIF(BIN_AND(ACCESS_RIGHTS,:DEL_RIGHT)=:DEL_RIGHT,0,1)) AS CANTDELETE"),
            false, Tasks, MakeInCondition(QString(), QStringLiteral("TASK_ID"), ids)));
        SetQueryParams(q, Tasks);
        q->ParamByName(QStringLiteral("DEL_RIGHT")).SetAsInteger(8);
        q->Open();
        // SUM over no rows is null; it reads as 0 here, so tasks that are no longer in the list
        // raise no refusal.
        const auto sum = [q](const char* name) {
            const TField& field = q->FieldByName(QString::fromLatin1(name));
            return field.IsNull() ? 0 : field.AsInteger();
        };
        const bool taken = sum("LINKED") != 0 || sum("ACCEPT_BY_EXECUTIVE") != 0;
        const bool refused = sum("CANTDELETE") != 0;
        q->Close();
        // When both reasons hold, the message names the accepted task rather than the missing
        // right.
        if (taken || refused) {
            ShowMessageBox(&card_, taken ? _strTaskEM1 : _strTaskEM6, MB_OK | MB_ICONERROR);
            return;
        }
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(card_.LocalDataModule, e, kCardCode, &card_, {}, true);
        return;
    }
    try {
        const QString text = BuildQueryText({}, false, kDeleteTasks, {});
        // BuildQueryText returns nothing when the grid has no chosen ids, and an empty statement
        // must not be run.
        if (text.isEmpty())
            return;
        q->SetSQLText(text);
        q->ExecSQL();
        q->Close();
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(card_.LocalDataModule, e, card_.DocumentInserted() ? 0x1B014 : 0x1B015, &card_, {}, true);
        return;
    }
    // Reached only after the deletion succeeded; each failure above returns first.
    changed_ = true;
    card_.RefreshRecords(Variant(), nullptr, true);
    card_.UpdateControlStates();
}

// Opens the task editor for a new task or for the current one. The card must pass validation
// first, because the task copies its dates, first official and journal from the card's data.
void TIncomingCardTasks::editTask(bool adding)
{
    if (!card_.ValidateCardData(4, 5))
        return;
    const TIncomingDocData& d = card_.CardData();
    TTaskData task;
    task.FDocumentId = d.Id;
    task.FDocDesiredExecuteDate = d.DESIRED_CONSIDERATION_DATE;
    task.FDocDate = d.INCOMING_DOC_DATE;
    task.FFirstOfficial = d.FIRST_OFFICIAL_ID;
    task.FDocFirstOfficialDate = d.FIRST_OFFICIAL_DATE;
    task.FJournal = d.RegJournalParams;
    // The first task of a document starts with the document's first official as its manager; each
    // later one starts as a subordinate task.
    if (adding) {
        if (!HasTasks())
            task.FManager = d.FIRST_OFFICIAL_ID;
        else
            task.SetTaskType(ttSubordinate);
    } else {
        // A card that can store nothing only shows the task, and leaves it free for the user who
        // holds the document.
        if (!HasTasks() || (!card_.ViewOnly() && !LockCurrentTask()))
            return;
        TIBQuery* tasks = Query(Tasks);
        task.Id = tasks->FieldByName(QStringLiteral("TASK_ID")).Value();
        task.FDocumentsClosed = card_.ClosedCheckBox->isChecked();
        const TField& rights = tasks->FieldByName(QStringLiteral("ACCESS_RIGHTS"));
        // Editing needs a card that can store, bit 0x40 on the document and bit 4 on the task.
        // With 0x40 present, task rights 6 allow it (6 & 4 is 4), while rights 3 or null open the
        // task read-only.
        task.ReadOnly = card_.ViewOnly()
                        || ((card_.DocAccessRights() & 0x40u) ? (rights.IsNull() || (rights.AsInteger() & 4) == 0) : true);
    }
    // Taken after all the fields above are filled, so that IsModified reports the user's changes
    // and not this preparation.
    task.SaveOriginal();
    // The task card's own failure is taken back to the savepoint before it goes on to be shown.
    const bool stored = savepoint_.Run(
        [&] { return ShowTaskEditor(task, &card_, card_.Database, work()->Transaction()) == 1 && task.IsModified(); },
        [this](const EIBError& e) { ProcessDatabaseError(card_.LocalDataModule, e, kCardCode, &card_, {}, true); });
    // An editor closed without acceptance, or accepted with nothing changed, leaves the lists as
    // they are.
    if (!stored)
        return;
    changed_ = true;
    card_.RefreshRecords(task.Id, nullptr, true);
    card_.UpdateControlStates();
}

// The focused grid decides whose stage would change: a manager may act from the tasks or the
// executives, an executive only from the executives.
bool TIncomingCardTasks::ChangeStateAllowed(bool asExecutive, QWidget* focus) const
{
    const int list = focus == Grid(Tasks) && !asExecutive ? Tasks : focus == Grid(Executives) ? Executives : NoList;
    // A stage written in a card that can store nothing would be lost with it.
    if (list == NoList || card_.ClosedCheckBox->isChecked() || card_.ViewOnly())
        return false;
    // A row locked by a child or a task of closed documents refuses any change. After that a
    // nonzero stage map in the row is enough; which stages it allows is not examined here.
    TIBQuery* q = Query(list);
    if (!hasRows(q) || !hasRows(Query(Tasks)) || intOf(q, "IS_LOCKED_BY_CHILD") != 0
        || intOf(Query(Tasks), "IS_CLOSED_DOCS") != 0)
        return false;
    return intOf(q, asExecutive ? "CX_EXECUTIVE_TASK_STAGES_MAP" : "CX_MANAGER_TASK_STAGES_MAP") != 0;
}

// The task is locked before its stage is read, so the editor starts from values that another user
// holding to the same lock cannot change meanwhile.
void TIncomingCardTasks::ChangeState(bool asExecutive)
{
    if (!LockCurrentTask())
        return;
    const TIncomingDocData& d = card_.CardData();
    TTaskStageData stage;
    stage.FOnLineAccounting = d.RegJournalParams.UseOnLineAccounting();
    TIBQuery* q = work()->Query();
    const TFreshRow fresh = StageRowStillFresh(&card_, q, _strTaskStageChanged);
    // From the tasks list the change concerns the task itself and is made as manager, whatever
    // asExecutive says; only a part can be changed as its executive.
    const bool part = mode_ == Executives;
    TStageRowStatements statements;
    statements.PartRow = BuildQueryText(QString::fromLatin1(kStageRowPartFields), false, kExecutiveRow, {});
    statements.TaskRow = BuildQueryText(QString::fromLatin1(kStageRowTaskFields), false, kTaskRow, {});
    statements.TaskParts = BuildQueryText(QString::fromLatin1(kStageRowPartsLists), false, Executives, {});
    // The task row statement needs the document's parameters, and SetQueryParams supplies them
    // under Tasks, not under kTaskRow.
    statements.TaskParams = [this](TIBQuery* query) { SetQueryParams(query, Tasks); };
    try {
        // False means there is no stage to edit, so the editor is not opened.
        if (!ReadTaskStageChange(*q, *Query(part ? Executives : Tasks), part, part && asExecutive,
                                 d.RegJournalParams.Id.ToString(), statements, fresh, stage))
            return;
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(card_.LocalDataModule, e, kCardCode, &card_, {}, true);
        return;
    }
    if (savepoint_.Run([&] { return ShowTaskStageEditor(stage, &card_, card_.Database, work()->Transaction()) == 1; },
                       [this](const EIBError& e) {
                           ProcessDatabaseError(card_.LocalDataModule, e, kCardCode, &card_, {}, true);
                       })) {
        changed_ = true;
        card_.RefreshRecords(Variant(), &card_, false);
    }
}

// The page and the mode must agree: on the tasks page the list is offered only from the
// executives, not from the tasks themselves.
bool TIncomingCardTasks::StagesListAllowed(int page) const
{
    return (page == 1 && mode_ == Executives && hasRows(Query(Executives)))
           || (page == 2 && mode_ == Guilties && hasRows(Query(Guilties)));
}

void TIncomingCardTasks::ShowStagesList()
{
    // Any mode other than the guilties falls back to the executives, and a list without rows ends
    // the command.
    TIBQuery* q = Query(mode_ == Guilties ? Guilties : Executives);
    if (!hasRows(q))
        return;
    TTaskStagesFilter filter(nullptr, false);
    AimStagesFilterAtRow(filter, q);
    filter.ReadOnly = card_.ClosedCheckBox->isChecked() || card_.ViewOnly();
    const bool changed = savepoint_.Run(
        [&] {
            // The window works in the card's transaction and reports back through the filter's
            // Changed, which becomes the result of the savepoint run.
            OpenWindowByCode(wcTaskStagesList, &card_, true, &filter, work()->Transaction(), nullptr, false);
            return filter.Changed;
        },
        [this](const EIBError& e) { ProcessDatabaseError(card_.LocalDataModule, e, kCardCode, &card_, {}, true); });
    if (changed) {
        changed_ = true;
        card_.RefreshRecords(Variant(), &card_, false);
    }
}

// Ties the card's commands, menus, buttons and focus to this object. The actions, menus and grids
// must exist by now, since they are connected here directly.
void TIncomingCardTasks::BindCommands()
{
    TIncomingDocEditorForm* card = &card_;
    card_.BindStageCommands(card, [this] { UpdateStageActions(); }, [this](QAction* action) {
        runCommand([this, action] {
            if (action == card_.acTaskStagesList)
                ShowStagesList();
            else
                ChangeState(action == card_.acChangeStageAsExecutive);
        });
    });
    // The change of stage is not for the late executives: their menu hides its items, while the
    // commands keep their keys (a hidden command would be a disabled one).
    const auto item = [this](QAction* command) {
        // The menu ends up with a separate item for the command instead of the command itself, so
        // hiding the item leaves the command and its key alone.
        QAction* it = rz::pickers::AddMenuItem(card_.ExecutivesPopupMenu, command);
        card_.ExecutivesPopupMenu->insertAction(command, it);
        card_.ExecutivesPopupMenu->removeAction(command);
        return it;
    };
    card_.pmnuManagerTPS = item(card_.acChangeStageAsManager);
    card_.pmnuExecutiveTPS = item(card_.acChangeStageAsExecutive);
    // Decided at each opening, because the executives' and the guilties' grids use this same menu.
    QObject::connect(card_.ExecutivesPopupMenu, &QMenu::aboutToShow, card, [this] {
        const bool tasksPage = card_.PageControl->currentWidget() == card_.ExecutionSheet;
        card_.pmnuManagerTPS->setVisible(tasksPage);
        card_.pmnuExecutiveTPS->setVisible(tasksPage);
    });
    // The transfer and the closing change the reason at once, before the commands follow them.
    for (QCheckBox* box : {card_.ExecutionCheckBox, card_.ClosedCheckBox})
        QObject::connect(box, &QCheckBox::toggled, card, [this] {
            card_.TaskAddButton->setToolTip(card_.TaskAddButton->isEnabled() ? QString() : NoTaskReason());
        });
    // The buttons trigger the actions instead of calling the methods, so a click, a menu item and
    // a key all take one path.
    QObject::connect(card_.TaskAddButton, &QPushButton::clicked, card_.acAddRecord, &QAction::trigger);
    QObject::connect(card_.TaskEditButton, &QPushButton::clicked, card_.acEditRecord, &QAction::trigger);
    QObject::connect(card_.TaskDeleteButton, &QPushButton::clicked, card_.acDeleteRecord, &QAction::trigger);
    for (QAction* action : {static_cast<QAction*>(card_.acAddRecord), static_cast<QAction*>(card_.acEditRecord),
                            static_cast<QAction*>(card_.acDeleteRecord)}) {
        // The buttons copy the enabled state of their actions on every change, and a disabled add
        // button explains itself through its tooltip.
        QObject::connect(action, &QAction::changed, card, [this] {
            card_.TaskAddButton->setEnabled(card_.acAddRecord->isEnabled());
            card_.TaskAddButton->setToolTip(card_.acAddRecord->isEnabled() ? QString() : NoTaskReason());
            card_.TaskEditButton->setEnabled(card_.acEditRecord->isEnabled());
            card_.TaskDeleteButton->setEnabled(card_.acDeleteRecord->isEnabled());
        });
    }
    // The guilty are executives late with their parts: their list takes the executives' menu.
    for (auto [grid, popup] : {std::pair{card_.TasksGrid, card_.TasksPopupMenu}, std::pair{card_.ExecutivesGrid, card_.ExecutivesPopupMenu},
                               std::pair{card_.MainGuiltiesGrid, card_.ExecutivesPopupMenu}}) {
        card->BindListCommands(card, grid, popup, grid != card_.MainGuiltiesGrid, [this](TDBExtGrid* focused) { FocusMoved(focused); });
    }
    // The signal covers the whole application, so FocusMoved has to sort out other windows. The
    // card as context ends the connection when the card is destroyed.
    QObject::connect(qApp, &QApplication::focusChanged, card, [this](QWidget*, QWidget* now) { FocusMoved(now); });
}

// The page entered offers the record commands of its list: the main page has none.
void TIncomingCardTasks::PageEntered(int page)
{
    if (card_.Refused())
        return;
    // The mode is set before the refresh, so the records and control states are worked out for the
    // list of the new page.
    if (card_.PageControl->widget(page) == card_.MainSheet)
        SetActiveGridMode(NoList);
    else if (card_.PageControl->widget(page) == card_.ExecutionSheet)
        SetActiveGridMode(Tasks);
    else if (card_.PageControl->widget(page) == card_.ResultsSheet)
        SetActiveGridMode(Guilties);
    card_.RefreshRecords(Variant(), nullptr, true);
    card_.UpdateControlStates();
}

// The record commands follow the list that holds the focus; the task buttons stand for the tasks.
void TIncomingCardTasks::FocusMoved(QWidget* now)
{
    // Focus lost to another window or application is ignored, so the mode survives while an editor
    // or a message stands over the card.
    if (!now || now->window() != &card_)
        return;
    // Moving to a task button switches the mode to the tasks before the click acts. Leaving the
    // executives for any other control also falls back to the tasks, while the guilties' mode
    // stays.
    if (now == card_.ExecutivesGrid)
        SetActiveGridMode(Executives);
    else if (now == card_.TasksGrid || now == card_.TaskAddButton || now == card_.TaskEditButton || now == card_.TaskDeleteButton)
        SetActiveGridMode(card_.ExecutionCheckBox->isChecked() ? Tasks : NoList);
    else if (ActiveGridMode() == Executives)
        SetActiveGridMode(Tasks);
    TDBFCustomAction::UpdateAll();
    UpdateStageActions();
}

// Does nothing until the stage commands have been created, so it may be called early, as by a
// scroll handler.
void TIncomingCardTasks::UpdateStageActions()
{
    if (!card_.acTaskStagesList)
        return;
    // This is the card's own last focused child, not the application's focus, so the answer holds
    // while a popup menu is open.
    QWidget* focus = card_.focusWidget();
    // Page 0 stands for the rest of the pages and matches neither case of StagesListAllowed.
    const int page = card_.PageControl->currentWidget() == card_.ExecutionSheet ? 1 : card_.PageControl->currentWidget() == card_.ResultsSheet ? 2 : 0;
    card_.acTaskStagesList->setEnabled(StagesListAllowed(page));
    card_.acChangeStageAsManager->setEnabled(ChangeStateAllowed(false, focus));
    card_.acChangeStageAsExecutive->setEnabled(ChangeStateAllowed(true, focus));
}

// A database error of a task command is shown here; any other failure goes on to the caller's box.
void TIncomingCardTasks::runCommand(const std::function<void()>& command)
{
    try {
        command();
    } catch (const EIBError& e) {
        ProcessDatabaseError(card_.LocalDataModule, e, kCardCode, &card_, {}, true);
    }
    // Runs after a shown database error too, since the command may have changed the rows before
    // failing; other exceptions skip it.
    UpdateStageActions();
}
