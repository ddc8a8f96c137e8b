/*
 * Sets up the six grids of a question's tasks, builds their SQL and keeps each executives list on
 * the task under its tasks list's cursor. The lists form two groups of three, 0-2 for the main
 * control and 3-5 for the additional one, each in the order tasks, executives, guilties, so the
 * executives are found at the tasks' number plus one. SetUp comes first, because without a module
 * there are no queries to open. OpenTasks and OpenGuilties then write the statements from the
 * grids' columns, and scrolling a tasks list reopens its executives. The last functions reread a
 * row and fill the data of a stage change from the fresh values.
 */
#include "appeals/question/QuestionTaskLists.h"

#include "properties/AddPropertyColumns.h"
#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "platform/IBField.h"
#include "platform/IBQuery.h"
#include "shell/Appealrecords.h"
#include "shell/Commontypes.h"
#include "shell/Csr.h"
#include "tasks/card/Cardesr.h"
#include "tasks/stages/Cesr.h"
#include "tasks/stages/TaskStageChange.h"
#include "tasks/stages/Taskstagedata.h"

#include <QAbstractItemView>
#include <QStringList>

namespace {

// These fields are queried apart from the columns: TASK_CONTENT feeds the memo beside the list,
// TASK_STAGE_CONTENT the stage's hint, and the CX_ maps with the date restriction belong to the
// changes of stage.
const char* const kTasksQueried =
    "T.DOC_ID,T.FIRST_OFFICIAL_ID,T.TASK_SUBTYPE,T.LINK_ID,T.TASK_OFFICIAL_ID,T.TASK_CONTENT,T.TASK_STAGE_TYPE,"
    "T.TASK_STAGE_CONTENT,T.IS_ACCEPT_BY_EXECUTIVE,T.IS_LINKED,T.IS_LOCKED_BY_CHILD,T.IS_CLOSED_DOCS,T.ACCESS_RIGHTS,"
    "T.CX_MANAGER_TASK_STAGES_MAP,T.CX_MANAGER_TERM_CHANGES_MAP,T.MANAGER_TS_DATE_RESTRICTION";
// The fields carry no alias here, while the additional control's list below names P or AR for
// each. A field added to one of the two belongs in the other as well, since both lists are read by
// the same code.
const char* const kMainExecutivesQueried =
    "TASK_ID,EXECUTIVE_CLASS,TASK_EXECUTIVE_ID,TASK_EXECUTIVE_NAME,TASK_STAGE_CONTENT,IS_LOCKED_BY_CHILD,"
    "MANAGER_TASK_STAGES_MAP,CX_MANAGER_TASK_STAGES_MAP,MANAGER_TERM_CHANGES_MAP,CX_MANAGER_TERM_CHANGES_MAP,"
    "MANAGER_TS_DATE_RESTRICTION,EXECUTIVE_TASK_STAGES_MAP,CX_EXECUTIVE_TASK_STAGES_MAP,EXECUTIVE_TS_DATE_RESTRICTION,"
    "TASK_STAGE_TYPE,TASK_PART_PARAMS";
const char* const kAddExecutivesQueried =
    "P.TASK_ID,P.EXECUTIVE_CLASS,P.TASK_EXECUTIVE_ID,P.TASK_EXECUTIVE_NAME,P.TASK_STAGE_CONTENT,P.IS_LOCKED_BY_CHILD,"
    "AR.MANAGER_TASK_STAGES_MAP,AR.CX_MANAGER_TASK_STAGES_MAP,AR.MANAGER_TERM_CHANGES_MAP,"
    "AR.CX_MANAGER_TERM_CHANGES_MAP,AR.MANAGER_TS_DATE_RESTRICTION,AR.EXECUTIVE_TASK_STAGES_MAP,"
    "AR.CX_EXECUTIVE_TASK_STAGES_MAP,AR.EXECUTIVE_TS_DATE_RESTRICTION,P.TASK_STAGE_TYPE,P.TASK_PART_PARAMS";
// Unlike the executives' fields these include TASK_CONTENT and REG_JOURNAL_ID, as a guilties list
// has no tasks list above it to take them from.
const char* const kGuiltiesQueried =
    "P.REG_JOURNAL_ID,P.TASK_ID,P.TASK_CONTENT,P.EXECUTIVE_CLASS,P.TASK_EXECUTIVE_ID,P.TASK_EXECUTIVE_NAME,"
    "P.TASK_STAGE_CONTENT,P.IS_LOCKED_BY_CHILD,AR.MANAGER_TASK_STAGES_MAP,AR.CX_MANAGER_TASK_STAGES_MAP,"
    "AR.MANAGER_TERM_CHANGES_MAP,AR.CX_MANAGER_TERM_CHANGES_MAP,AR.MANAGER_TS_DATE_RESTRICTION,"
    "AR.EXECUTIVE_TASK_STAGES_MAP,AR.CX_EXECUTIVE_TASK_STAGES_MAP,AR.EXECUTIVE_TS_DATE_RESTRICTION,"
    "P.TASK_STAGE_TYPE,P.TASK_PART_PARAMS";

// The rights and the guilt of each task part, joined to TASK_PARTS_VIEW P.
const char* const kPartsJoins =
    " LEFT JOIN COMPL$GETTASKACCESSRIGHTS(P.REG_JOURNAL_ID,P.TASK_ID,P.TASK_TYPE,P.TASK_OFFICIAL_ID,"
    "P.TASK_EXECUTIVE_TYPE,P.TASK_PART_PARAMS,P.TASK_STAGE_TYPE,NULL,P.TASK_PART_ID,P.CURATOR_ID,P.EXECUTIVE_ID) AR ON 1=1"
    " LEFT JOIN COMPL$GETTASKEXECUTIVEGUILT(P.TASK_ID,P.TASK_PART_ID,P.TASK_EXECUTIVE_TYPE,P.EXECUTE_DATE,"
    "P.TASK_STAGE_TYPE,P.REG_JOURNAL_BIT_PARAMS) G ON 1=1";

// One row describes one grid column; addListColumns turns the rows into columns in the order of
// the table.
struct TListColumn {
    const char* field;
    const char* caption;
    const char* hint;
    bool shown;
    // An expression given here is used as it stands, without the list's prefix.
    const char* query; // null: the plain field name
    const char* format;
    // Set for the columns whose field is already among the grid's default queried fields, such as
    // TASK_STAGE_TYPE, so that the column does not ask for it a second time.
    bool dontQuery;
    int width; // design pixels: the caption and the longest value in the list's font
};

// Each query names T itself, so this table is added without a prefix. TASK_DATE and TASK_OFFICIAL
// must stay in it, because SetUpDocumentTaskGrids looks both up and uses them unchecked.
const TListColumn kTaskColumns[] = {
    {"TASK_TYPE", "Тд", "Тип доручення", true, "T.TASK_TYPE", nullptr, false, 26},
    {"TASK_DATE", "Дата", "Дата та час формування доручення", true, "T.TASK_DATE", "dd.mm.yyyy", false, 76},
    {"TASK_OFFICIAL", "Керівник", "Керівник доручення", true, "T.TASK_OFFICIAL", nullptr, false, 157},
    {"EXECUTE_DATE", "ВДВ", "Встановлена дата та час виконання\n доручення", false, "T.EXECUTE_DATE", "dd.mm.yyyy", false,
     76},
    {"TASK_STAGE_TYPE", "Ед", "Поточний етап виконання доручення", false, "T.TASK_STAGE_TYPE", nullptr, true, 26},
    {"TASK_STAGE_DATE", "Встановлений", "Дата та час встановлення поточного етапу доручення", false, "T.TASK_STAGE_DATE",
     "dd.mm.yyyy", false, 100},
    {"TASK_STAGE_OWNER", "Встановив", "Особа, яка встановила поточний етап доручення", false, "T.TASK_STAGE_OWNER",
     nullptr, false, 120},
};

// Serves lists 1 and 4. IS_GUILT has to name G, because it comes from the joined guilt procedure
// and a P. prefix would look for it in the view.
const TListColumn kExecutiveColumns[] = {
    {"EXECUTIVE_CLASS", "К", "Клас виконавця", false, nullptr, nullptr, true, 26},
    {"TASK_EXECUTIVE_TYPE", "Т", "Тип виконавця", true, nullptr, nullptr, false, 26},
    {"TASK_EXECUTIVE_CODE", "Код", "Код виконавця", false, nullptr, nullptr, false, 45},
    {"TASK_EXECUTIVE_NAME", "Виконавець", "Назва виконавця", true, nullptr, nullptr, true, 250},
    {"TASK_EXECUTIVE_OFFICIAL", "Керівник", "Прізвище та ініціали керівника виконавця", false, nullptr, nullptr, false,
     110},
    {"EXECUTE_DATE", "ВДВ", "Встановлена дата та час виконання", false, nullptr, "dd.mm.yy", false, 60},
    {"EXECUTED", "Виконане", "Дата та час виконання доручення", false, "P.EXECUTED", "dd.mm.yyyy", false, 76},
    {"TASK_STAGE_TYPE", "Ед", "Поточний етап виконання персонального доручення", false, nullptr, nullptr, true, 26},
    {"TASK_STAGE_DATE", "Встановлений", "Дата та час встановлення поточного етапу персонального доручення", false,
     nullptr, "dd.mm.yyyy", false, 100},
    {"TASK_STAGE_OWNER", "Встановив", "Особа, яка встановила поточний етап персонального доручення", false, nullptr,
     nullptr, false, 120},
    {"IS_GUILT", "П", "Ознака провини виконавця", false, "G.IS_GUILT", nullptr, false, 26},
};

// Each row here is one executive's part together with the data of its task, so the task's columns
// stand beside the executive's. TASK_OFFICIAL must stay, as its IdFieldName is set later without a
// check.
const TListColumn kGuiltyColumns[] = {
    {"TASK_TYPE", "Тд", "Тип доручення", false, nullptr, nullptr, false, 26},
    {"TASK_SUBTYPE", "Вк", "Вид контролю", false, nullptr, nullptr, false, 28},
    {"TASK_DATE", "Дата", "Дата та час формування доручення", false, nullptr, nullptr, false, 76},
    {"TASK_OFFICIAL", "Керівник", "Керівник доручення", false, nullptr, nullptr, false, 157},
    {"EXECUTIVE_CLASS", "К", "Клас виконавця", false, nullptr, nullptr, true, 26},
    {"TASK_EXECUTIVE_TYPE", "Тв", "Тип виконавця", false, nullptr, nullptr, false, 26},
    {"TASK_EXECUTIVE_CODE", "Код", "Код виконавця", false, nullptr, nullptr, false, 45},
    {"TASK_EXECUTIVE_NAME", "Виконавець", "Назва виконавця", true, nullptr, nullptr, true, 250},
    {"TASK_EXECUTIVE_OFFICIAL", "Керівник", "Прізвище та ініціали керівника виконавця", false, nullptr, nullptr, false,
     110},
    {"EXECUTE_DATE", "ВДВ", "Встановлена дата та час виконання", true, nullptr, "dd.mm.yyyy", false, 76},
    {"EXECUTED", "Виконане", "Дата та час виконання доручення", true, nullptr, "dd.mm.yyyy", false, 76},
    {"TASK_STAGE_TYPE", "Ед", "Поточний етап виконання персонального доручення", false, nullptr, nullptr, true, 26},
    {"TASK_STAGE_DATE", "Встановлений", "Дата та час встановлення поточного етапу доручення", false, nullptr, nullptr,
     false, 100},
    {"TASK_STAGE_OWNER", "Встановив", "Особа, яка встановила поточний етап доручення", false, nullptr, nullptr, false,
     120},
    {"IS_GUILT", "П", "Ознака провини виконавця", false, "G.IS_GUILT", nullptr, false, 26},
};

// The columns of the executives of the additional control and of both guilties lists name
// their view: their statements join sources with columns of the same names.
template <std::size_t N>
void addListColumns(TDBExtGrid* grid, const TListColumn (&columns)[N], const char* prefix)
{
    for (const TListColumn& c : columns) {
        const QString field = QString::fromLatin1(c.field);
        // The column's own query wins, then prefix and field, then an empty text. With the prefix
        // "P." TASK_STAGE_DATE becomes P.TASK_STAGE_DATE, while IS_GUILT stays G.IS_GUILT.
        QString query = c.query ? QString::fromLatin1(c.query) : prefix ? QString::fromLatin1(prefix) + field : QString();
        TDBExtGridColumn* column = grid->AddColumn(field, QString::fromUtf8(c.caption), query, c.width);
        column->Title.Hint = QString::fromUtf8(c.hint);
        column->SetVisible(c.shown);
        column->DontQueriedField = c.dontQuery;
        if (c.format)
            column->DisplayFormat = QString::fromLatin1(c.format);
    }
}

// Reads a null as 0, so an unset stages map or date restriction becomes a value with no bits set.
std::int64_t int64Of(const TField& field)
{
    return field.IsNull() ? 0 : field.AsInt64();
}

// The lists show the codes of their coded columns as the task register does: task types, control
// kinds, executive classes and types by their letters, the stage and the guilt by their pictures
// (a key's place in the common image list is its picture: the stages 0-6 at 8-14, the guilt at
// 2) with the full texts as their hints.
void setUpCodedColumns(TDBExtGrid* tasks, TDBExtGrid* executives, TDBExtGrid* guilties)
{
    // Puts empty entries before the keys so that a key's index equals its picture's index. keys(8,
    // 7, 0) gives eight empty entries and then "0" to "6" at 8-14; keys(2, 1, 1) gives two empty
    // entries and "1" at 2.
    const auto keys = [](int first, int count, int from) {
        QStringList list(first, QString());
        for (int k = 0; k < count; ++k)
            list << QString::number(from + k);
        return list;
    };
    // The keys are counted from the pick list, so the pick list is filled first. The parameter
    // from is the code of the first text: with 1 and two texts the keys are "1" and "2".
    const auto texts = [&keys](TDBExtGrid* grid, const char* field, int from, const ResourceString& pick) {
        // The found column is used unchecked, so the columns must have been added to the grid
        // before this runs.
        TDBExtGridColumn* column = FindExtColumn(grid, QString::fromLatin1(field));
        column->PickList = pick.Lines();
        column->KeyList = keys(0, int(column->PickList.size()), from);
        column->AutoFitColWidth = false;
    };
    const auto pictures = [&keys](TDBExtGrid* grid, const char* field, QStringList keyList, const QString& hints) {
        TDBExtGridColumn* column = FindExtColumn(grid, QString::fromLatin1(field));
        column->KeyList = std::move(keyList);
        column->PickList.clear();
        SetLookupColumnLists(column, QString(), hints, false, GetCommonImageList());
        column->AutoFitColWidth = false;
    };
    for (TDBExtGrid* grid : {tasks, guilties})
        texts(grid, "TASK_TYPE", 0, Csr::_strTaskTypesKeyList);
    // The control kinds are counted from 1, matching the 1 and 2 that SetQueryParams passes as the
    // subtype.
    texts(guilties, "TASK_SUBTYPE", 1, Csr::_strTaskSubtypesKeyList);
    for (TDBExtGrid* grid : {executives, guilties}) {
        texts(grid, "EXECUTIVE_CLASS", 0, Csr::_strTaskExecutiveClassesKeyList);
        texts(grid, "TASK_EXECUTIVE_TYPE", 0, Csr::_strTaskExecutiveTypesKeyList);
        pictures(grid, "IS_GUILT", keys(2, 1, 1), Cesr::_strTaskExecutionOverdue.toString());
    }
    // All three lists have a stage column, so a change in the order of the stage pictures is made
    // here once for them all.
    for (TDBExtGrid* grid : {tasks, executives, guilties})
        pictures(grid, "TASK_STAGE_TYPE", keys(8, 7, 0), Csr::_strTaskStagesList.toString().remove(u'\r'));
}

// The settings path is the grid's object name, so the name must be set before this call and differ
// between the grids; two grids of one name would get the same path.
void setUpGrid(TDBExtGrid* grid, const QString& idField, const QString& queried)
{
    grid->RecordIdFieldName = idField;
    grid->DefaultQueriedFields = queried;
    grid->DynamicQueryFields = true;
    grid->DefaultSettingsPath = grid->objectName();
}

} // namespace

// Prepares one group of three grids and is called once per group. The executives' fields and
// prefix are parameters because the two groups differ in them; the guilties are set up alike in
// both.
void SetUpDocumentTaskGrids(TDBExtGrid* tasks, const QString& tasksQueried, TDBExtGrid* executives,
                            const QString& executivesQueried, const char* executivesPrefix, TDBExtGrid* guilties)
{
    setUpGrid(tasks, QStringLiteral("T.TASK_ID"), tasksQueried);
    setUpGrid(executives, QStringLiteral("TASK_PART_ID"), executivesQueried);
    setUpGrid(guilties, QStringLiteral("P.TASK_PART_ID"), QString::fromLatin1(kGuiltiesQueried));
    // The columns are added before anything below, since the calls that follow find them by field
    // name.
    addListColumns(tasks, kTaskColumns, nullptr);
    addListColumns(executives, kExecutiveColumns, executivesPrefix);
    addListColumns(guilties, kGuiltyColumns, "P.");
    // These two columns identify a task in the list, so they cannot be switched off.
    tasks->FindColumn(QStringLiteral("TASK_DATE"))->SetCanBeHide(false);
    tasks->FindColumn(QStringLiteral("TASK_OFFICIAL"))->SetCanBeHide(false);
    guilties->FindColumn(QStringLiteral("TASK_OFFICIAL"))->IdFieldName = QStringLiteral("P.TASK_OFFICIAL_ID");
    // Several guilty executives can be selected at once; the tasks and executives grids keep the
    // selection mode they came with.
    guilties->setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUpCodedColumns(tasks, executives, guilties);
    // The stage's hint adds the stage's content below its name.
    for (TDBExtGrid* grid : {tasks, executives, guilties})
        if (TDBExtGridColumn* stage = grid->FindColumn(QStringLiteral("TASK_STAGE_TYPE")))
            stage->OnDataHintShow = [](TDBExtGrid* owner, TDBExtGridColumn* column, int row, TDataHintParams& params,
                                       bool& processed) {
                // The result is handed back through processed, so a hint that nothing was added to
                // is reported as such.
                processed = AppendFieldToDataHint(owner, column, row, QStringLiteral("TASK_STAGE_CONTENT"), params);
            };
}

// The grids must come in the order of the list numbers: main tasks, executives and guilties, then
// the same three of the additional control. The rest of the class addresses them by that index
// alone.
TQuestionTaskLists::TQuestionTaskLists(const TComplQuestionData& question, const std::array<TDBExtGrid*, 6>& grids,
                                       TLazyMemo* mainContent, TLazyMemo* addContent)
    : question_(question), grids_(grids), mainContent_(mainContent), addContent_(addContent)
{
}

TQuestionTaskLists::~TQuestionTaskLists()
{
    // The grids outlive the lists by a moment: they must not read the queries any more.
    for (int list = 0; list < 6; ++list) {
        // The scroll handlers capture this, so they are dropped before the object goes. Without a
        // module Query gives null, and only the grids are detached.
        if (TIBQuery* q = Query(list))
            q->AfterScroll = nullptr;
        Grid(list)->SetDataSet(nullptr);
    }
}

// A number outside 0-5 gives null, which BuildQueryText relies on to answer such a list with an
// empty text.
TDBExtGrid* TQuestionTaskLists::Grid(int list) const
{
    return list >= 0 && list < 6 ? grids_[std::size_t(list)] : nullptr;
}

// Gives null for a wrong number and also for as long as SetUp has not received a module. OpenTasks
// and OpenGuilties use the result unchecked, so they may be called only after SetUp with a module.
TIBQuery* TQuestionTaskLists::Query(int list) const
{
    if (!module_ || list < 0 || list > 5)
        return nullptr;
    return module_->GetQuery(list)->Query();
}

// The columns are set up even when module is null; the grids then show their headings but get no
// data set and no scroll handlers.
void TQuestionTaskLists::SetUp(TLocalDataModule* module)
{
    SetUpDocumentTaskGrids(Grid(0), QString::fromLatin1(kTasksQueried), Grid(1), QString::fromLatin1(kMainExecutivesQueried),
                           nullptr, Grid(2));
    SetUpDocumentTaskGrids(Grid(3), QString::fromLatin1(kTasksQueried), Grid(4), QString::fromLatin1(kAddExecutivesQueried),
                           "P.", Grid(5));
    // The tasks lists' spare columns show properties of the tasks of appeals' journals.
    for (int list : {0, 3})
        AddAddPropertyColumns(Grid(list), 3, module ? module->Database() : nullptr, 64, 1);
    // Stored before the loop below, because Query answers null until module_ is set and the grids
    // would be bound to nothing.
    module_ = module;
    if (!module_)
        return;
    for (int list = 0; list < 6; ++list)
        Grid(list)->SetDataSet(Query(list));
    // The executives follow the task under the cursor.
    Query(0)->AfterScroll = [this](TIBQuery*) { reopenExecutives(1); };
    Query(3)->AfterScroll = [this](TIBQuery*) { reopenExecutives(4); };
    // The executives lists have nothing below them to reopen, so their scrolling only reports the
    // move. The tasks lists report theirs through reopenExecutives, after the executives have
    // changed.
    for (int list : {1, 4})
        Query(list)->AfterScroll = [this](TIBQuery*) { rowMoved(); };
}

// Shows the current task's text in the memo of its group. A closed or empty list, a missing field
// or a null gives an empty text, so the memo never keeps the text of a task that is no longer
// current.
void TQuestionTaskLists::showTaskContent(int tasksList)
{
    TIBQuery* tasks = Query(tasksList);
    TLazyMemo* memo = tasksList == 0 ? mainContent_ : addContent_;
    const TField* content =
        tasks && tasks->Active() && !tasks->IsEmpty() ? tasks->FindField(QStringLiteral("TASK_CONTENT")) : nullptr;
    memo->setPlainText(content && !content->IsNull() ? content->AsString() : QString());
}

// Takes the number of an executives list, 1 or 4, and finds its tasks list one below. It serves
// both as the scroll handler's work and as the last step of OpenTasks.
void TQuestionTaskLists::reopenExecutives(int list)
{
    TIBQuery* master = Query(list - 1);
    TIBQuery* detail = Query(list);
    if (master)
        showTaskContent(list - 1);
    // Until OpenTasks has first built the statement the executives' query has no text and so no
    // TASK_ID parameter to set. The memo is filled before this check and follows the cursor
    // regardless.
    if (!master || !detail || detail->SQL().join(QString()).trimmed().isEmpty())
        return;
    detail->Close();
    const bool current = master->Active() && !master->IsEmpty();
    // With no current task the parameter is NULL. P.TASK_ID=NULL matches no row, so the list opens
    // empty instead of keeping the previous task's executives.
    detail->ParamByName(QStringLiteral("TASK_ID"))
        .SetValue(current ? master->FieldByName(QStringLiteral("TASK_ID")).Value() : Variant::Null());
    detail->Open();
    Grid(list)->SyncCurrentRecord();
    // Reported last, when both lists already stand on their new rows, so that a listener reads
    // matching data.
    rowMoved();
}

void TQuestionTaskLists::rowMoved() const
{
    if (RowMoved)
        RowMoved();
}

// Builds the statement for one list and one operation. An empty text means that the list does not
// support the operation, such as deleting executives; callers that set parameters must ask only
// for supported pairs.
QString TQuestionTaskLists::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions,
                                           TJoins joins, const QString& extraCondition) const
{
    const int list = queryKind.List();
    TDBExtGrid* grid = Grid(list);
    if (!grid)
        return {};
    const TQueryOperation operation = queryKind.Operation();
    const bool ordered = orderBy == TOrderBy::With;
    // Only the list statement ends with the order; the row refresh returns before it is added, as
    // it reads a single row.
    const QString order = ordered ? QStringLiteral(" ") + grid->GetOrderByClause() : QString();
    switch (list) {
    case 0:
    case 3: {
        // Deletes the tasks selected in the grid. The alias T is declared in the statement because
        // the record id field is T.TASK_ID.
        if (operation == TQueryOperation::Delete)
            return QStringLiteral("DELETE FROM TASKS T ")
                   + MakeInCondition(QStringLiteral("WHERE"), grid->RecordIdFieldName, grid->GetSelectedIds());
        if (operation != TQueryOperation::List && operation != TQueryOperation::RowRefresh)
            return {};
        // The tasks come from a selectable procedure, so its three arguments are needed for the
        // row refresh too. The 3 is the same as the one SetUp gives to AddAddPropertyColumns, and
        // the two have to agree.
        QString text = QStringLiteral("SELECT ") + fields
                       + QStringLiteral(" FROM COMPL$GETDOCUMENTTASKSLIST(1,:DOC_ID,:FIRST_OFFICIAL_ID,:TASK_SUBTYPE) T")
                       + BuildShownAddPropertyJoins(grid, 3, joins == TJoins::All, QStringLiteral("T.REG_JOURNAL_ID"),
                                                    QStringLiteral("T.TASK_ID"));
        // Narrows the same source to one task, giving WHERE T.TASK_ID=:TASK_ID. The extra
        // condition is left out here.
        if (operation == TQueryOperation::RowRefresh)
            return text + QStringLiteral(" WHERE ") + grid->RecordIdFieldName + QStringLiteral("=:")
                   + ExtractFieldAlias(grid->RecordIdFieldName);
        if (!extraCondition.trimmed().isEmpty())
            text += QStringLiteral(" WHERE (") + extraCondition + QStringLiteral(")");
        return text + order;
    }
    case 1:
    case 4:
    {
        // The joined procedures take their arguments from the row of P, which is why they are
        // joined ON 1=1. The left joins keep a part in the list even when a procedure returns no
        // row for it.
        const QString text = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM TASK_PARTS_VIEW P")
                             + QString::fromLatin1(kPartsJoins) + QStringLiteral(" WHERE ");
        if (operation == TQueryOperation::RowRefresh)
            return text + QStringLiteral("P.TASK_ID=:TASK_ID AND P.TASK_PART_ID=:TASK_PART_ID");
        if (operation != TQueryOperation::List)
            return {};
        return text + QStringLiteral("P.TASK_ID=:TASK_ID") + order;
    }
    default:
        if (operation != TQueryOperation::List)
            return {};
        // Lists 2 and 5 start from the question's links instead of a current task. The conditions
        // on P and G stand in WHERE, so a link without a matching guilty part drops out despite
        // the left joins. Only TASKSUBTYPE tells the two lists apart.
        return QStringLiteral("SELECT ") + fields
               + QStringLiteral(" FROM LINKS L LEFT JOIN TASK_PARTS_VIEW P ON P.TASK_ID=L.CHILD_TASK_ID")
               + QString::fromLatin1(kPartsJoins)
               + QStringLiteral(" WHERE L.LINK_TYPE=105 AND L.PARENT_COMPL_QUESTION_ID=:COMPLQUESTIONID AND "
                                "P.TASK_STAGE_TYPE=5 AND G.IS_GUILT=1 AND P.TASK_SUBTYPE=:TASKSUBTYPE")
               + order;
    }
}

// Must follow SetSQLText, as the parameters belong to the statement. The executives' lists fall to
// default: their TASK_ID depends on the cursor and is set by reopenExecutives or Count.
void TQuestionTaskLists::SetQueryParams(TIBQuery* query, TQueryKind queryKind) const
{
    switch (queryKind.List()) {
    case 0:
    case 3:
        query->ParamByName(QStringLiteral("DOC_ID")).SetValue(question_.Id);
        query->ParamByName(QStringLiteral("FIRST_OFFICIAL_ID")).SetValue(question_.FIRST_OFFICIAL_ID.Key);
        query->ParamByName(QStringLiteral("TASK_SUBTYPE")).SetAsInteger(queryKind.List() == 0 ? 1 : 2);
        break;
    case 2:
    case 5:
        query->ParamByName(QStringLiteral("COMPLQUESTIONID")).SetValue(question_.Id);
        query->ParamByName(QStringLiteral("TASKSUBTYPE")).SetAsInteger(queryKind.List() == 2 ? 1 : 2);
        break;
    default: break;
    }
}

// Opens or refreshes one group, with tasks being 0 or 3. With rebuild the statements are written
// anew from the current columns and the cursor goes to key; without it the open queries are
// refreshed and key is not used.
void TQuestionTaskLists::OpenTasks(int tasks, const Variant& key, bool rebuild, int currentList)
{
    TIBQuery* master = Query(tasks);
    TIBQuery* detail = Query(tasks + 1);
    TDBExtGrid* tasksGrid = Grid(tasks);
    TDBExtGrid* executivesGrid = Grid(tasks + 1);
    if (rebuild) {
        // The handler is taken off while the list is reopened. Otherwise Open and Locate could
        // each reopen the executives; it is put back below, followed by a single explicit
        // reopening.
        master->AfterScroll = nullptr;
        master->Close();
        detail->Close();
        const QString fields = tasksGrid->GetQueryFields();
        const TQueryKind kind(TQueryOperation::List, tasks);
        // The tasks join the properties of the columns they show.
        master->SetSQLText(
            BuildQueryText(fields, TOrderBy::With, kind, TFilterConditions::With, TJoins::OfVisibleColumns, {}));
        // The row refresh selects the same fields as the list, so a reread row fills every column
        // it had.
        master->RefreshSQL() = QStringList{BuildQueryText(fields, TOrderBy::Without, kind.RowRefresh(),
                                                          TFilterConditions::With, TJoins::OfVisibleColumns, {})};
        SetQueryParams(master, kind);
        const QString partFields = executivesGrid->GetQueryFields();
        const TQueryKind partKind(TQueryOperation::List, tasks + 1);
        // The executives get only their text here; reopenExecutives sets TASK_ID and opens them
        // once the tasks stand on their row.
        detail->SetSQLText(BuildQueryText(partFields, TOrderBy::With, partKind, TFilterConditions::With, TJoins::All, {}));
        detail->RefreshSQL() = QStringList{BuildQueryText(partFields, TOrderBy::Without, partKind.RowRefresh(),
                                                          TFilterConditions::With, TJoins::All, {})};
        master->Open();
        // Without a key, or when the task is no longer in the list, the cursor stays where Open
        // left it.
        if (!master->IsEmpty() && !key.IsEmptyOrNull())
            master->Locate(QStringLiteral("TASK_ID"), key);
        master->AfterScroll = [this, tasks](TIBQuery*) { reopenExecutives(tasks + 1); };
        reopenExecutives(tasks + 1);
    } else {
        master->Refresh();
        // When the work is in the executives list its row is refreshed in place, as a reopening
        // would lose the cursor there. The memo is then filled here, since reopenExecutives is not
        // called.
        if (currentList == tasks + 1) {
            detail->Refresh();
            showTaskContent(tasks);
        } else {
            reopenExecutives(tasks + 1);
        }
    }
    tasksGrid->SyncCurrentRecord();
    executivesGrid->SyncCurrentRecord();
}

// Takes list 2 or 5. The statement is rebuilt from the columns on every call and the list is
// opened from its start, with no row sought afterwards.
void TQuestionTaskLists::OpenGuilties(int list)
{
    TIBQuery* q = Query(list);
    q->Close();
    const TQueryKind kind(TQueryOperation::List, list);
    q->SetSQLText(
        BuildQueryText(Grid(list)->GetQueryFields(), TOrderBy::With, kind, TFilterConditions::With, TJoins::All, {}));
    SetQueryParams(q, kind);
    q->Open();
    Grid(list)->SyncCurrentRecord();
}

// Counts by the list's own FROM and WHERE, with COUNT(*) in place of the fields, so the count
// follows the list's conditions. The passed query loses its text and is closed, so it must not be
// one of the lists' queries.
std::int64_t TQuestionTaskLists::Count(TIBQuery& q, int list) const
{
    const TQueryKind kind(TQueryOperation::List, list);
    const QString text = BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without, kind,
                                        TFilterConditions::Without, TJoins::OfVisibleColumns, QString());
    return CountListRows(q, text, [&](TIBQuery* query) {
        if (list == 1 || list == 4) {
            TIBQuery* master = Query(list - 1);
            // The executives are counted for the task under the cursor; with no current task NULL
            // is passed and the count is 0.
            query->ParamByName(QStringLiteral("TASK_ID"))
                .SetValue(master && master->Active() && !master->IsEmpty()
                              ? master->FieldByName(QStringLiteral("TASK_ID")).Value()
                              : Variant::Null());
        } else {
            SetQueryParams(query, kind);
        }
    });
}

// The count text must name its result RESULT. The params callback runs after the text is set and
// before the query opens, the only point at which the parameters exist and still take effect.
std::int64_t CountListRows(TIBQuery& q, const QString& countText, const std::function<void(TIBQuery*)>& params)
{
    try {
        q.Close();
        q.SetSQLText(countText);
        params(&q);
        q.Open();
        const std::int64_t count = q.FieldByName(QStringLiteral("RESULT")).AsInt64();
        q.Close();
        return count;
    } catch (...) {
        // The query is closed before the error goes on, so the caller can use it again.
        q.Close();
        throw;
    }
}

// Prepares this class's statements for ReadTaskStageChange. The part flag follows list, while the
// sources follow tasksList: for list 4 and tasksList 3 the fresh part is read through the
// statement of list 4 and compared with that list's current row.
bool TQuestionTaskLists::ReadStageChange(TIBQuery* q, int list, int tasksList, bool asExecutive, const QString& journal,
                                         const TFreshRow& fresh, TTaskStageData& stage) const
{
    const bool part = list == 1 || list == 4;
    TStageRowStatements statements;
    statements.PartRow = BuildQueryText(QString::fromLatin1(kStageRowPartFields), TOrderBy::Without,
                                        TQueryKind(TQueryOperation::RowRefresh, tasksList + 1), TFilterConditions::Without,
                                        TJoins::All, QString());
    statements.TaskRow = BuildQueryText(QString::fromLatin1(kStageRowTaskFields), TOrderBy::Without,
                                        TQueryKind(TQueryOperation::List, tasksList).RowRefresh(),
                                        TFilterConditions::Without, TJoins::All, QString());
    // List 1 serves both groups here, because lists 1 and 4 give the same statement when the
    // fields are passed in and no order is asked for.
    statements.TaskParts = BuildQueryText(QString::fromLatin1(kStageRowPartsLists), TOrderBy::Without,
                                          TQueryKind(TQueryOperation::List, 1), TFilterConditions::Without, TJoins::All,
                                          QString());
    statements.TaskParams = [this, tasksList](TIBQuery* query) {
        SetQueryParams(query, TQueryKind(TQueryOperation::List, tasksList));
    };
    return ReadTaskStageChange(*q, *Query(part ? list : tasksList), part, asExecutive, journal, statements, fresh, stage);
}

// Makes the check that ReadTaskStageChange calls after rereading a row. The query given as fresh
// must be the one being reread there, since the check receives only the shown row. The pointers
// are captured, so card and query must outlive the check.
TFreshRow StageRowStillFresh(TDBExtForm* card, TIBQuery* fresh, const QString& message)
{
    return [card, fresh, message](TIBQuery* row, const QString& mapField) {
        const TStageRowState state = CompareStageRows(*row, *fresh, mapField);
        if (state == TStageRowState::Unchanged)
            return true;
        // For any difference the user is told and the card is refreshed. The change still goes on
        // when the state is Changed; another state ends it.
        ShowMessageBox(card, message, MB_OK | MB_ICONWARNING);
        card->RefreshRecords(Variant(), card, false);
        return state == TStageRowState::Changed;
    };
}

// The row must have both TASK_ID and TASK_PART_ID, so it comes from an executives or guilties
// list; the fields of the tasks lists include no part.
void AimStagesFilterAtRow(TTaskStagesFilter& filter, TIBQuery* row)
{
    filter.LoadTaskHeader = true;
    filter.IgnoreClosedDocs = true;
    filter.TaskData.Key = row->FieldByName(QStringLiteral("TASK_ID")).Value();
    filter.TaskData.SetValue(7, row->FieldByName(QStringLiteral("TASK_PART_ID")).Value());
}

// Rereads the shown row from the server and fills stage from the fresh values, for one part or for
// a whole task. False means that the row is gone or was refused by fresh; the query is closed, but
// stage may already hold its first field, so it should not be used then.
bool ReadTaskStageChange(TIBQuery& query, TIBQuery& row, bool partRow, bool asExecutive, const QString& journal,
                         const TStageRowStatements& statements, const TFreshRow& fresh, TTaskStageData& stage)
{
    TIBQuery* q = &query;
    if (partRow) {
        stage.FAsExecutive = asExecutive;
        q->Close();
        q->SetSQLText(statements.PartRow);
        q->ParamByName(QStringLiteral("TASK_ID")).SetValue(row.FieldByName(QStringLiteral("TASK_ID")).Value());
        q->ParamByName(QStringLiteral("TASK_PART_ID")).SetValue(row.FieldByName(QStringLiteral("TASK_PART_ID")).Value());
        q->Open();
        // The map of the acting side is both compared by fresh and later stored in stage, so the
        // check covers the very rights that the change will use.
        const QString mapField =
            asExecutive ? QStringLiteral("CX_EXECUTIVE_TASK_STAGES_MAP") : QStringLiteral("CX_MANAGER_TASK_STAGES_MAP");
        // Eof is tested first, so fresh runs only when there is a reread row to compare with.
        if (q->Eof() || !fresh(&row, mapField)) {
            q->Close();
            return false;
        }
        if (asExecutive) {
            stage.FExecutiveClass = int(int64Of(q->FieldByName(QStringLiteral("EXECUTIVE_CLASS"))));
            stage.FActor.Key = q->FieldByName(QStringLiteral("TASK_EXECUTIVE_ID")).Value();
            stage.FActor.SetValue(0, q->FieldByName(QStringLiteral("TASK_EXECUTIVE_NAME")).Value());
            stage.FPartFlags = int(int64Of(q->FieldByName(QStringLiteral("TASK_PART_PARAMS"))));
            stage.FDateRestriction =
                TDateRestriction(std::uint32_t(int64Of(q->FieldByName(QStringLiteral("EXECUTIVE_TS_DATE_RESTRICTION")))));
        } else {
            // As manager the actor is the task's official, not the executive of the part, and the
            // map of term changes is filled as well.
            stage.FActor.Key = q->FieldByName(QStringLiteral("TASK_OFFICIAL_ID")).Value();
            stage.FActor.SetValue(0, q->FieldByName(QStringLiteral("TASK_OFFICIAL")).Value());
            stage.FTermChangesMap = TTaskStagesMap(int64Of(q->FieldByName(QStringLiteral("CX_MANAGER_TERM_CHANGES_MAP"))));
            stage.FDateRestriction =
                TDateRestriction(std::uint32_t(int64Of(q->FieldByName(QStringLiteral("MANAGER_TS_DATE_RESTRICTION")))));
        }
        stage.FStagesMap = TTaskStagesMap(int64Of(q->FieldByName(mapField)));
        stage.FTaskIds = q->FieldByName(QStringLiteral("TASK_ID")).AsString();
        stage.FTaskPartIds = q->FieldByName(QStringLiteral("TASK_PART_ID")).AsString();
        stage.FRegJournalIds = journal;
        q->Close();
    } else {
        stage.FExecutiveClass = 1;
        q->Close();
        q->SetSQLText(statements.TaskRow);
        // The task's row comes from a procedure with arguments of its own. They are set by the
        // caller's callback, and TASK_ID then picks the row.
        statements.TaskParams(q);
        q->ParamByName(QStringLiteral("TASK_ID")).SetValue(row.FieldByName(QStringLiteral("TASK_ID")).Value());
        q->Open();
        if (q->Eof() || !fresh(&row, QStringLiteral("CX_MANAGER_TASK_STAGES_MAP"))) {
            q->Close();
            return false;
        }
        // Copied out now, because the same query is closed and reused below for the list of parts.
        stage.FStagesMap = TTaskStagesMap(int64Of(q->FieldByName(QStringLiteral("CX_MANAGER_TASK_STAGES_MAP"))));
        stage.FTermChangesMap = TTaskStagesMap(int64Of(q->FieldByName(QStringLiteral("CX_MANAGER_TERM_CHANGES_MAP"))));
        stage.FDateRestriction =
            TDateRestriction(std::uint32_t(int64Of(q->FieldByName(QStringLiteral("MANAGER_TS_DATE_RESTRICTION")))));
        const Variant task = row.FieldByName(QStringLiteral("TASK_ID")).Value();
        q->Close();
        q->SetSQLText(statements.TaskParts);
        q->ParamByName(QStringLiteral("TASK_ID")).SetValue(task);
        q->Open();
        stage.FTaskIds = q->FieldByName(QStringLiteral("TASKS_LIST")).AsString();
        stage.FTaskPartIds = q->FieldByName(QStringLiteral("TASK_PARTS_LIST")).AsString();
        q->Close();
        // A task without parts is changed as a whole: its part is named NULL.
        if (stage.FTaskPartIds.isEmpty())
            stage.FTaskPartIds = QStringLiteral("NULL");
        // Counts the ids by their commas: "12,15,20" has two, so there are three items, and a
        // single id gives one.
        const int items = int(stage.FTaskIds.count(u',')) + 1;
        QStringList journals;
        for (int i = 0; i < items; ++i)
            journals << journal;
        // The journal is repeated once per task id, so that the two lists match by position: three
        // ids with the journal 7 give "7,7,7".
        stage.FRegJournalIds = journals.join(u',');
    }
    return true;
}
