#pragma once
// The six task lists of the question card, numbered as the card numbers them: 0 the tasks of
// the main control, 1 the executives of the current one of them, 2 the guilty executives of the
// main control's closed tasks; 3, 4 and 5 the same for the additional control; 6 names no list.
// The unit holds their columns with the pictures and letters of their coded values, their
// statements over the schema with the question's parameters, the executives and the content
// that follow the current task, their counts and the reading of the row whose stage is to
// change. It runs its statements and leaves their errors to the card.
#include "framework/foundation/QueryDescription.h"
#include "framework/grid/DBExtFwd.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class TComplQuestionData;
class TIBQuery;
class TTaskStageData;
class TTaskStagesFilter;
class Variant;

// The columns of a document's tasks list, the executives of its current task and its late
// executives, with the letters and pictures of their coded values and the stage's content in the
// stage's hint; the executives' columns read their view by the prefix when their statement joins
// others.
void SetUpDocumentTaskGrids(TDBExtGrid* tasks, const QString& tasksQueried, TDBExtGrid* executives,
                            const QString& executivesQueried, const char* executivesPrefix, TDBExtGrid* guilties);

// Whether the row the list shows may still change: false once told why.
using TFreshRow = std::function<bool(TIBQuery* shown, const QString& mapField)>;
// The row read again in `fresh` against the one the card shows: a row that another user moved
// on is told with the message and the card's lists are read again; the change goes on while the
// fresh row still allows one.
TFreshRow StageRowStillFresh(TDBExtForm* card, TIBQuery* fresh, const QString& message);

// The course of execution of the task part in the list's current row, read with its task from
// the database and with the stages of closed documents left in.
void AimStagesFilterAtRow(TTaskStagesFilter& filter, TIBQuery* row);

// The statements of a card's lists that read a row again before its stage changes: one part by
// TASK_ID and TASK_PART_ID over the part fields, one task over its stage fields (with the list's
// own parameters and TASK_ID), the lists of a task's parts by TASK_ID.
struct TStageRowStatements {
    QString PartRow;
    QString TaskRow;
    QString TaskParts;
    std::function<void(TIBQuery*)> TaskParams;
};
// The fields those statements read.
inline constexpr const char* kStageRowPartFields =
    "P.TASK_ID,P.TASK_PART_ID,P.TASK_OFFICIAL_ID,P.TASK_OFFICIAL,P.EXECUTIVE_CLASS,P.TASK_EXECUTIVE_ID,"
    "P.TASK_EXECUTIVE_NAME,P.TASK_PART_PARAMS,P.TASK_STAGE_TYPE,AR.CX_MANAGER_TASK_STAGES_MAP,"
    "AR.CX_MANAGER_TERM_CHANGES_MAP,AR.MANAGER_TS_DATE_RESTRICTION,AR.CX_EXECUTIVE_TASK_STAGES_MAP,"
    "AR.EXECUTIVE_TS_DATE_RESTRICTION";
inline constexpr const char* kStageRowTaskFields =
    "TASK_STAGE_TYPE,CX_MANAGER_TASK_STAGES_MAP,CX_MANAGER_TERM_CHANGES_MAP,MANAGER_TS_DATE_RESTRICTION";
inline constexpr const char* kStageRowPartsLists =
    "LIST(P.TASK_ID,',') AS TASKS_LIST, LIST(P.TASK_PART_ID,',') AS TASK_PARTS_LIST";

// Reads again in the query the shown row whose stage is to change: an executive's part (as
// manager or executive) or a task as manager with all its parts; fills the stage record with it
// and the journal; false when the row is gone or `fresh` refuses it.
bool ReadTaskStageChange(TIBQuery& query, TIBQuery& row, bool partRow, bool asExecutive, const QString& journal,
                         const TStageRowStatements& statements, const TFreshRow& fresh, TTaskStageData& stage);

// The RESULT of a list's count statement, its parameters set by `params`; the query is closed
// after it, also when it fails.
std::int64_t CountListRows(TIBQuery& query, const QString& countText, const std::function<void(TIBQuery*)>& params);

class TQuestionTaskLists {
public:
    static constexpr int kNoList = 6;

    // The grids in the lists' order, and the memos of the contents of the two tasks lists.
    TQuestionTaskLists(const TComplQuestionData& question, const std::array<TDBExtGrid*, 6>& grids,
                       TLazyMemo* mainContent, TLazyMemo* addContent);
    ~TQuestionTaskLists();

    // The columns; the first six queries of the data module, when there is one, become the
    // lists' data sets, and the executives follow their task from then on.
    void SetUp(TLocalDataModule* module);
    TDBExtGrid* Grid(int list) const;
    TIBQuery* Query(int list) const;

    // The list's statements: list and row refresh of each list, deletion of chosen tasks; the
    // filter conditions and joins are all the lists' own.
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) const;
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind) const;

    // A tasks list (0 or 3) with the executives of its current task: built and opened anew,
    // on the task of the key when there is one, with `rebuild`; else read again, its executives
    // too when `currentList` is theirs.
    void OpenTasks(int tasksList, const Variant& key, bool rebuild, int currentList);
    // A guilties list (2 or 5), built and opened anew.
    void OpenGuilties(int list);
    // The rows of a list by its own statement, run in the query; the executives are those of
    // the current task.
    std::int64_t Count(TIBQuery& query, int list) const;

    // Told when the current row of a tasks or executives list moved (the executives following
    // their task included), so that the commands offered for the row follow it.
    std::function<void()> RowMoved;

    using TFreshRow = ::TFreshRow;
    // Reads again in the query the row of `list` whose stage is to change: the executive's part
    // (list 1 or 4) as manager or executive, else the current task of `tasksList` as manager with
    // all its parts; fills the stage record with it and the journal; false when the row is gone
    // or `fresh` refuses it.
    bool ReadStageChange(TIBQuery* q, int list, int tasksList, bool asExecutive, const QString& journal,
                         const TFreshRow& fresh, TTaskStageData& stage) const;

private:
    void reopenExecutives(int list);
    void rowMoved() const;
    void showTaskContent(int tasksList);

    const TComplQuestionData& question_;
    std::array<TDBExtGrid*, 6> grids_;
    TLazyMemo* mainContent_;
    TLazyMemo* addContent_;
    TLocalDataModule* module_ = nullptr;
};
