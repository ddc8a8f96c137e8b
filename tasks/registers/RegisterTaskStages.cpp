#include "tasks/registers/RegisterTaskStages.h"

#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtForm.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/RegisterRows.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "shell/Windowdispatcher.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "tasks/stages/Taskstagedata.h"

namespace rz::tasks {

bool CanChangeTaskStage(const TRegisterTaskList& list, const char* map)
{
    if (!HasRows(list.Tasks) || !ShowTaskStageEditor.IsRegistered())
        return false;
    if (list.Grid->SelectionType() == gstAll || list.Grid->SelectedRows().size() > 1)
        return true;
    TIBQuery* t = list.Tasks->Query();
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
    const QString condition = data.GetSelectedTaskPartsCondition(list.Grid, QStringLiteral("P"));
    if (condition.isEmpty())
        return;
    const bool several = list.Grid->SelectionType() != gstNon;
    const int index = w->LocalDataModule->IndexOfQuery(list.WriteQuery);
    const auto build = [w](const QString& fields, const QString& extra, std::int32_t kind, bool filters) {
        return w->BuildQueryText(fields, TOrderBy::Without, TQueryKind::FromCode(kind),
                                 filters ? TFilterConditions::With : TFilterConditions::Without, TJoins::All, extra);
    };
    // The tasks statement takes the master's row, as the tasks list does.
    TIBQuery* master = list.Master->Query();
    const auto params = [master](TIBQuery* q, std::int32_t, bool) { BindFromRow(q, master); };
    TIBTransaction* transaction = list.WriteQuery->Transaction();
    const auto end = [transaction](bool commit) {
        if (!transaction->Active())
            return;
        if (commit)
            transaction->Commit();
        else
            transaction->Rollback();
    };
    if (!data.PrepareRegisterTaskStageChange(w, w->LocalDataModule, list.CallerCode, index, build, params, list.TasksKind,
                                             true, false, condition, several)) {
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
    end(result == 1);
    if (result == 1)
        w->RefreshRecords(Variant(), w, several);
    w->AfterAction();
}

} // namespace rz::tasks
