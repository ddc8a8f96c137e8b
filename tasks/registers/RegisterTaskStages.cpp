/*
 * Works the task rows listed under a register's document through a TRegisterTaskList, which
 * carries the window, grid and queries. The stage change turns the chosen rows into a condition,
 * prepares its data in the write transaction and keeps that transaction open under the editor,
 * whose result decides between commit and rollback. The read-only view borrows the same
 * transaction and ends it with a rollback.
 */
#include "tasks/registers/RegisterTaskStages.h"

#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtForm.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/RegisterRows.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "lookups/PersonalizedLookUps.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "shell/Windowdispatcher.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "tasks/stages/Taskstagedata.h"

#include <functional>

namespace rz::tasks {

bool CanChangeTaskStage(const TRegisterTaskList& list, const char* map)
{
    if (!HasRows(list.Tasks) || !ShowTaskStageEditor.IsRegistered())
        return false;
    // Several chosen rows pass without a look at the current row's flags, so a locked current row
    // does not block the batch.
    if (list.ThroughRegisterStatement && list.Grid->SeveralRowsChosen())
        return true;
    TIBQuery* t = list.Tasks->Query();
    // Both blocking flags must be 0 and the map nonzero: a map of 4 with IS_CLOSED_DOCS at 1 still
    // gives false.
    return IntOf(t, "IS_LOCKED_BY_CHILD") == 0 && IntOf(t, "IS_CLOSED_DOCS") == 0 && IntOf(t, map) != 0;
}

void ShowTaskStages(const TRegisterTaskList& list)
{
    TDBExtForm* const w = list.Window;
    if (!w->isActiveWindow() || !HasRows(list.Tasks))
        return;
    TIBQuery* t = list.Tasks->Query();
    TTaskStagesFilter filter(w->LocalDataModule, false);
    filter.LoadTaskHeader = true;
    filter.TaskData.Key = t->FieldByName(QStringLiteral("TASK_ID")).Value();
    filter.TaskData.SetValue(7, t->FieldByName(QStringLiteral("TASK_PART_ID")).Value());
    // The filter is passed by address and lives in this call's frame; its Changed flag, read once
    // the call returns, decides whether the register is re-read.
    OpenWindowByCode(wcTaskStagesList, w, true, &filter, nullptr, nullptr, false);
    if (filter.Changed)
        w->RefreshRecords(Variant(), w, false);
}

void ChangeTaskStage(const TRegisterTaskList& list, bool asExecutive)
{
    TDBExtForm* const w = list.Window;
    if (!HasRows(list.Tasks))
        return;
    TTaskStageData data;
    data.FAsExecutive = asExecutive;
    // An empty condition ends the call here, before the preparation is started on the write
    // transaction.
    const QString condition = data.GetSelectedTaskPartsCondition(list.Grid, QStringLiteral("P"));
    if (condition.isEmpty())
        return;
    const bool several = list.Grid->SeveralRowsChosen();
    const int index = w->LocalDataModule->IndexOfQuery(list.WriteQuery);
    const auto build = [w](const QString& fields, const QString& extra, std::int32_t kind, bool filters) {
        return w->BuildQueryText(fields, TOrderBy::Without, TQueryKind::FromCode(kind),
                                 filters ? TFilterConditions::With : TFilterConditions::Without, TJoins::All, extra);
    };
    // The tasks statement takes the master's row, as the tasks list does.
    TIBQuery* master = list.Master->Query();
    const auto params = [master](TIBQuery* q, std::int32_t, bool) { BindFromRow(q, master); };
    TIBTransaction* transaction = list.WriteQuery->Transaction();
    // The test for Active lets this be called when the transaction has already ended or was not
    // started.
    const auto end = [transaction](bool commit) {
        if (!transaction->Active())
            return;
        if (commit)
            transaction->Commit();
        else
            transaction->Rollback();
    };
    const bool prepared =
        list.ThroughRegisterStatement
            ? data.PrepareRegisterTaskStageChange(w, w->LocalDataModule, list.CallerCode, index, build, params,
                                                  list.TasksKind, true, false, condition, several)
            : data.PrepareTaskStageChange(condition, several, w->LocalDataModule, index, w, list.CallerCode);
    // Without prepared data there is nothing to edit: the query is closed, an active transaction
    // is committed, and since BeforeAction has not run, no AfterAction is due.
    if (!prepared) {
        list.WriteQuery->Query()->Close();
        end(true);
        return;
    }
    list.WriteQuery->Query()->Close();
    w->BeforeAction();
    int result = 0;
    try {
        result = ShowTaskStageEditor(data, w, w->Database, transaction);
    } catch (...) {
        // The locks the preparation took must not outlive a failed editor.
        end(false);
        w->AfterAction();
        throw;
    }
    // Any result but 1 rolls back, so a result of 0 or 2 drops what was written in this
    // transaction.
    end(result == 1);
    if (result == 1)
        w->RefreshRecords(Variant(), w, several);
    w->AfterAction();
}

void ShowTaskReadOnly(const TRegisterTaskList& list)
{
    if (!HasRows(list.Tasks) || !list.WriteQuery)
        return;
    TDBExtForm* const w = list.Window;
    TEXIBQuery* const write = list.WriteQuery;
    // Ends the read on each of three ways out: no row found, a database error and, through After,
    // the end of the editor.
    const auto rollbackWrite = [write] {
        write->Query()->Close();
        if (write->Transaction()->Active())
            write->Transaction()->Rollback();
    };
    TIBQuery* t = list.Tasks->Query();
    TIBQuery* q = write->Query();
    TTaskData data;
    try {
        q->Close();
        // A row matches by task and part, or by task alone when both parts are null, since
        // comparing with = is not true for nulls in SQL; the CAST gives the parameter a type for
        // its IS NULL test.
        q->SetSQLText(QStringLiteral(
            "SELECT P.TASK_ID,P.TASK_CORRESPONDENT_NAME,P.TASK_PARAMS,P.TASK_DATE,P.TASK_OFFICIAL_ID,P.TASK_OFFICIAL,"
            "P.TASK_CONTENT,P.TASK_EXECUTIVE_TYPE,P.EXECUTE_DATE,P.TASK_PART_PARAMS,RJ.* FROM TASK_PARTS_VIEW P LEFT JOIN "
            "SYS$GETREGJOURNALPARAMS(P.REG_JOURNAL_ID) RJ ON 1=1 WHERE P.TASK_ID=:TASK_ID AND ((CAST(:TASK_PART_ID AS "
            "TASK_PART_ID) IS NULL AND P.TASK_PART_ID IS NULL) OR P.TASK_PART_ID=:TASK_PART_ID)"));
        q->ParamByName(QStringLiteral("TASK_ID")).SetValue(t->FieldByName(QStringLiteral("TASK_ID")).Value());
        q->ParamByName(QStringLiteral("TASK_PART_ID")).SetValue(t->FieldByName(QStringLiteral("TASK_PART_ID")).Value());
        q->Open();
        if (q->IsEmpty()) {
            rollbackWrite();
            return;
        }
        ReadRegJournalWorkParams(q, data.FJournal);
        data.Id = t->FieldByName(QStringLiteral("TASK_PART_ID")).Value();
        ReadExternalTaskRow(q, data);
        q->Close();
    } catch (const EIBError& error) {
        rollbackWrite();
        ProcessDatabaseError(w->LocalDataModule, error, list.CallerCode, w, {}, true);
        return;
    }
    data.ReadOnly = true;
    data.SaveOriginal();
    w->BeforeAction();
    // The view only reads: whatever it did, its transaction ends without a change.
    struct After {
        TDBExtForm* form;
        std::function<void()> rollback;
        // Runs on a normal return and also when the editor throws, so AfterAction still answers
        // the BeforeAction above.
        ~After()
        {
            rollback();
            form->AfterAction();
        }
    } after{w, rollbackWrite};
    ShowExternalTaskEditor(data, w, w->Database, write->Transaction());
}


// The row must stand on a record that has the columns named here; ShowTaskReadOnly makes sure of
// that by testing IsEmpty first. Null numbers and dates become 0 and null content an empty string,
// while the key and the names are taken without a null test.
void ReadExternalTaskRow(TIBQuery* row, TTaskData& data)
{
    const auto field = [row](const char* name) -> TField& { return row->FieldByName(QString::fromLatin1(name)); };
    const auto integer = [&field](const char* name) { return field(name).IsNull() ? 0 : field(name).AsInteger(); };
    const auto date = [&field](const char* name) { return field(name).IsNull() ? 0.0 : field(name).AsDateTime(); };
    data.FManager.Key = field("TASK_OFFICIAL_ID").Value();
    data.FManager.SetValue(0, field("TASK_OFFICIAL").Value());
    data.FObtainWay.SetValue(0, field("TASK_CORRESPONDENT_NAME").Value());
    // The cast keeps the bit pattern: a stored -1 becomes 4294967295, with all 32 bits set.
    data.FTaskParams = std::uint32_t(integer("TASK_PARAMS"));
    data.FTaskDate = date("TASK_DATE");
    data.FContent = field("TASK_CONTENT").IsNull() ? QString() : field("TASK_CONTENT").AsString();
    data.FExecutiveType = integer("TASK_EXECUTIVE_TYPE");
    data.FExecuteDate = date("EXECUTE_DATE");
    data.FExecutiveParams = integer("TASK_PART_PARAMS");
}

} // namespace rz::tasks
