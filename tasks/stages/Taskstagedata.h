#pragma once
// A change of stage of one or several task parts, as the registers and cards prepare it and
// the stage editor edits and stores it. Its lists hold one item per task part, separated by
// ",", in the same order: the journal, the task, the task part ("NULL" for a whole task), in
// close mode the part's own next stage, and once stored the new stage row.
//
// The record also carries the two steps before the editor opens: the condition that names the
// task parts chosen in a grid, and the preparation that reads those parts again, locks their
// tasks in the caller's transaction, refuses what may not be changed together or by this user
// and fills the record. A preparation answers false once it has told the user why; it never
// starts, commits or rolls back a transaction. See shell/Recorddata.h for what every record
// does.
#include "shell/Recorddata.h"
#include "shell/Regjournalworkparams.h"
#include "shell/Taskstagesmap.h"

#include <cstdint>
#include <functional>

class QWidget;
class TDBExtGrid;
class TIBQuery;
class TLocalDataModule;

// TASK_PART_PARAMS bits the stage editor obeys.
inline constexpr std::int32_t TaskPartMayRefuse = 1;
inline constexpr std::int32_t TaskPartTextReportRequired = 2;
inline constexpr std::int32_t TaskPartDocumentsRequired = 4;

// The calling window's query builder: a complete SELECT of the select list over the window's
// own FROM clause, joins and, when asked, filters, with the extra condition ANDed in and no
// ORDER BY; and the setter of that statement's parameters.
using TStageQueryTextBuilder = std::function<QString(const QString& fields, const QString& extraCondition,
                                                     std::int32_t queryKind, bool applyFilters)>;
// The restriction of a batch: the latest of the lower bounds and the earliest of the upper
// bounds (the fewest days either way); a part without a bound of a kind leaves the other's.
TDateRestriction CombineDateRestrictions(TDateRestriction a, TDateRestriction b);

using TStageQueryParamsSetter = std::function<void(TIBQuery* query, std::int32_t queryKind, bool applyFilters)>;

class TTaskStageData : public TRecordData<TTaskStageData, TBaseIdData> {
public:
    TDateTime FServerTime = 0;                 // :CREATIONDATE, the base of the date restriction
    TDateTime FNewExecuteDate = 0;             // :NEWEXECUTEDATE, 0: the term stays
    std::int32_t FStageType = 0;               // :TASKSTAGETYPE (unused in close mode)
    QString FContent;                          // :TASKSTAGECONTENT
    TDateTime FStageDate = 0;                  // :TASKSTAGEDATE
    bool FAsExecutive = false;                 // :ASEXECUTIVE; clear: as manager
    TTaskStagesMap FStagesMap = 0;             // bit c: stage c may be chosen
    bool FCloseMode = false;                   // every part goes to its own next stage
    TVariantLookUpData FActor{1};              // on whose behalf; 0: the name
    std::int32_t FExecutiveClass = 1;          // the executive's class, or the manager's type
    TDateTime FLastStageDate = 0;              // the earliest allowed stage date, 0: none
    TTaskStagesMap FTermChangesMap = 0;        // bit c: moving to c may change the term
    bool FOnLineAccounting = false;            // dates are compared with their time of day
    std::int32_t FPartFlags = 0;               // combined TASK_PART_PARAMS
    QString FRegJournalIds;
    QString FNextStageTypes;
    QString FTaskIds;
    QString FTaskPartIds;
    TDateRestriction FDateRestriction;         // of the stage date, relative to FServerTime
    TDateTime FLastStageDateStop = 0;          // the latest allowed stage date, 0: none
    TTerm FNewExecuteDateTerm;                 // the allowed new term, 0: no limit
    QString FNewStageIds;                      // the stored rows, in the order of FTaskIds

    // The condition over the task parts chosen in the grid, for a query whose task-parts source
    // has the alias prefix: one term per row, "(P.TASK_ID=t AND P.TASK_PART_ID=p)" or
    // "... IS NULL)" for a task without parts, joined by " OR ". The selected rows (every row
    // when the whole list is selected) give their terms inside one further pair of
    // parentheses; without a selection the current row's term stands alone; an empty data set
    // gives nothing. The lists, when asked for, receive the task and task-part ids, "NULL"
    // for a missing part. Identifiers are written as integers; a row whose identifiers are
    // not integers is left out. The grid's current row stays where it was.
    QString GetSelectedTaskPartsCondition(TDBExtGrid* grid, const QString& prefix, QString* taskIds = nullptr,
                                          QString* taskPartIds = nullptr) const;

    // Prepares the change of the task parts of the condition (alias "P" over the source, or
    // TASK_PARTS_VIEW when the source is empty). FAsExecutive and FCloseMode are set by the
    // caller. The statements run on the data module's query of that index; a database error
    // goes to the error handler with the context code.
    bool PrepareTaskStageChange(const QString& condition, bool severalRecords, TLocalDataModule* dataModule,
                                std::int32_t queryIndex, QWidget* owner, std::int32_t contextCode,
                                const QString& source = {}, bool ignoreClosedDocuments = false);

    // The same for a register that lists the task parts through its own query: the window
    // builds both statements over its source, restricted to "P.IS_LOCKED_BY_CHILD=0 AND
    // (condition)". With rightsInView the source carries the linked-documents state and the
    // rights columns itself; else the window joins them as CS and AR. As manager the manager
    // is the official, or the correspondent of an external task (FExecutiveClass 1 or 2).
    bool PrepareRegisterTaskStageChange(QWidget* owner, TLocalDataModule* dataModule, std::int32_t windowCode,
                                        std::int32_t queryIndex, const TStageQueryTextBuilder& buildQueryText,
                                        const TStageQueryParamsSetter& setQueryParams, std::int32_t queryKind,
                                        bool applyFilters, bool rightsInView, const QString& condition,
                                        bool severalSelected);

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        f(a.FServerTime, b.FServerTime, Compared);
        f(a.FNewExecuteDate, b.FNewExecuteDate, Compared);
        f(a.FStageType, b.FStageType, Compared);
        f(a.FContent, b.FContent, Compared);
        f(a.FStageDate, b.FStageDate, Compared);
        f(a.FAsExecutive, b.FAsExecutive, NotCompared);
        f(a.FStagesMap, b.FStagesMap, NotCompared);
        f(a.FCloseMode, b.FCloseMode, NotCompared);
        f(a.FActor, b.FActor, NotCompared);
        f(a.FExecutiveClass, b.FExecutiveClass, NotCompared);
        f(a.FLastStageDate, b.FLastStageDate, NotCompared);
        f(a.FTermChangesMap, b.FTermChangesMap, NotCompared);
        f(a.FOnLineAccounting, b.FOnLineAccounting, NotCompared);
        f(a.FPartFlags, b.FPartFlags, NotCompared);
        f(a.FRegJournalIds, b.FRegJournalIds, NotCompared);
        f(a.FNextStageTypes, b.FNextStageTypes, NotCompared);
        f(a.FTaskIds, b.FTaskIds, NotCompared);
        f(a.FTaskPartIds, b.FTaskPartIds, NotCompared);
        f(a.FDateRestriction, b.FDateRestriction, NotCompared);
        f(a.FLastStageDateStop, b.FLastStageDateStop, NotCompared);
        f(a.FNewExecuteDateTerm, b.FNewExecuteDateTerm, NotCompared);
        f(a.FNewStageIds, b.FNewStageIds, NotCompared);
    }
};
