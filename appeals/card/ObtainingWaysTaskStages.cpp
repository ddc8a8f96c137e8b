/*
 * Opens two task windows and the stage editor for the rows of the window's task grid. The first
 * two commands copy the current task into a TTaskStagesFilter that the opened window receives by
 * pointer, while the stage change works on the chosen task parts through TTaskStageData. They
 * share the form's work query, its savepoint and its data module's transaction, so the form must
 * outlive this object, which keeps just a reference to it. A change reported back sets
 * OpenWaysParams->Modified and reads the records again.
 */
#include "appeals/card/ObtainingWaysTaskStages.h"

#include "appeals/card/ObtainingWaysForm.h"
#include "appeals/card/ObtainingWaysValues.h"
#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "tasks/registers/TaskStageRights.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "tasks/stages/Taskstagedata.h"

#include <QAction>

#include <memory>

TObtainingWaysTaskStages::TObtainingWaysTaskStages(TObtainWaysAndExtTasksEditorForm& window) : w_(window) {}

void TObtainingWaysTaskStages::ShowCourseOfExecution()
{
    TIBQuery* tasks = w_.listQuery(1);
    // Nothing happens unless list 1 is the current one and its query is open with a row; the null
    // test has to come before Active().
    if (w_.CurrentList != 1 || !tasks || !tasks->Active() || tasks->IsEmpty())
        return;
    w_.TasksGrid->clearSelection();
    auto filter = std::make_unique<TTaskStagesFilter>(nullptr, false);
    try {
        w_.StartSavepoint();
        TIBQuery* q = w_.WorkQuery->Query();
        q->Close();
        // The kind okTaskRow goes both to BuildText and to BindParams, so that the parameters
        // bound are those the text was built with. TASK_ID and LINK_ID are then taken from the
        // current row of the grid's query, which narrows the result to that task.
        q->SetSQLText(w_.BuildText(
            QStringLiteral("P.REG_JOURNAL_BIT_PARAMS,P.TASK_ID,P.TASK_PART_ID,P.TASK_DATE,P.TASK_OBTAIN_WAY_ID,"
                           "P.TASK_CORRESPONDENT_ID,P.TASK_CORRESPONDENT_NAME,P.TASK_OFFICIAL_ID,P.TASK_OFFICIAL,"
                           "P.EXECUTIVE_CLASS,P.TASK_EXECUTIVE_ID,P.TASK_EXECUTIVE_NAME,P.TASK_STAGE_TYPE,"
                           "P.TASK_PART_PARAMS,P.MANAGER_TASK_STAGES_MAP,P.MANAGER_TERM_CHANGES_MAP,"
                           "P.MANAGER_TS_DATE_RESTRICTION,P.EXECUTIVE_TASK_STAGES_MAP,P.EXECUTIVE_TS_DATE_RESTRICTION,"
                           "P.IS_LOCKED_BY_CHILD,P.IS_CLOSED_DOCS"),
            false, okTaskRow));
        w_.BindParams(q, okTaskRow);
        q->ParamByName(QStringLiteral("TASK_ID")).SetValue(tasks->FieldByName(QStringLiteral("TASK_ID")).Value());
        q->ParamByName(QStringLiteral("LINK_ID")).SetValue(tasks->FieldByName(QStringLiteral("LINK_ID")).Value());
        q->Open();
        // The row may no longer be found although the grid still shows it; the command then ends
        // without opening a window.
        if (q->IsEmpty()) {
            q->Close();
            return;
        }
        const auto field = [q](const char* name) -> TField& { return q->FieldByName(QString::fromLatin1(name)); };
        TTaskStagesFilter& f = *filter;
        // One bit of the journal's parameters decides this: 0x41 gives true, 0x3F gives false, and
        // a null field reads as 0 and so gives false.
        f.OnLineAccounting = (ObtainingWaysInt(field("REG_JOURNAL_BIT_PARAMS")) & 0x40) != 0;
        f.TaskData.Key = field("TASK_ID").Value();
        f.TaskData.SetValue(7, field("TASK_PART_ID").Value());
        f.TaskData.SetValue(0, field("TASK_DATE").Value());
        // Slots 1 and 2 hold whoever gave the task. Without an obtaining way that is the official;
        // with one it is the correspondent, and slot 6 is set to 1 to tell the two cases apart.
        if (field("TASK_OBTAIN_WAY_ID").IsNull()) {
            f.TaskData.SetValue(1, field("TASK_OFFICIAL_ID").Value());
            f.TaskData.SetValue(2, field("TASK_OFFICIAL").Value());
        } else {
            f.TaskData.SetValue(6, Variant(1));
            f.TaskData.SetValue(1, field("TASK_CORRESPONDENT_ID").Value());
            f.TaskData.SetValue(2, field("TASK_CORRESPONDENT_NAME").Value());
        }
        f.TaskData.SetValue(3, field("EXECUTIVE_CLASS").Value());
        f.TaskData.SetValue(4, field("TASK_EXECUTIVE_ID").Value());
        f.TaskData.SetValue(5, field("TASK_EXECUTIVE_NAME").Value());
        f.TaskPartParams = ObtainingWaysInt(field("TASK_PART_PARAMS"));
        f.TaskStageType = ObtainingWaysInt(field("TASK_STAGE_TYPE"));
        ReadTaskStageRights(q, f);
        f.LimitedMode = ObtainingWaysInt(field("IS_LOCKED_BY_CHILD")) != 0 || ObtainingWaysInt(field("IS_CLOSED_DOCS")) != 0;
        f.ReadOnly = w_.OpenWaysParams->CardViewOnly;
        // Everything needed has been copied into the filter by now, so the shared work query is
        // free before the next window opens. The field lambda must not be used after this.
        q->Close();
    } catch (const EIBError& error) {
        w_.reportDatabaseError(error);
        return;
    }
    OpenWindowByCode(wcTaskStagesList, &w_, true, filter.get(), w_.LocalDataModule->GetTransaction(), nullptr, false);
    // The opened window reports through the same filter object, so it has to stay alive until this
    // test.
    if (filter->Changed) {
        w_.OpenWaysParams->Modified = true;
        w_.RefreshRecords(Variant(), &w_, false);
    }
}

// Unlike the course of execution, this takes its values straight from the current row of the
// list's query, without reading the task again, and looks at no result afterwards. The task part
// goes into the filter's own Key, the task into TaskData.Key.
void TObtainingWaysTaskStages::ShowAccomplices()
{
    TIBQuery* tasks = w_.listQuery(1);
    if (!tasks || !tasks->Active() || tasks->IsEmpty())
        return;
    w_.TasksGrid->clearSelection();
    TTaskStagesFilter filter(nullptr, false);
    const auto field = [tasks](const char* name) -> TField& { return tasks->FieldByName(QString::fromLatin1(name)); };
    filter.OnLineAccounting = (ObtainingWaysInt(field("REG_JOURNAL_BIT_PARAMS")) & 0x40) != 0;
    filter.TaskData.Key = field("TASK_ID").Value();
    filter.TaskData.SetValue(0, field("TASK_DATE").Value());
    filter.TaskData.SetValue(1, field("TASK_OFFICIAL_ID").Value());
    filter.TaskData.SetValue(2, field("TASK_OFFICIAL").Value());
    filter.TaskData.SetValue(3, field("EXECUTIVE_CLASS").Value());
    filter.TaskData.SetValue(4, field("TASK_EXECUTIVE_ID").Value());
    filter.TaskData.SetValue(5, field("TASK_EXECUTIVE_NAME").Value());
    filter.Key = field("TASK_PART_ID").Value();
    OpenWindowByCode(wcTaskAccomplices, &w_, true, &filter, w_.LocalDataModule->GetTransaction(), nullptr, false);
}

void TObtainingWaysTaskStages::ChangeStage(QAction* sender)
{
    if (!sender || !sender->isEnabled())
        return;
    TTaskStageData data;
    data.FAsExecutive = ComponentTag(sender) == 1;
    w_.StartSavepoint();
    // The condition names the chosen parts under the alias P, so the texts it is added to must use
    // that alias. An empty one means that no part was chosen, and nothing more is done.
    const QString condition = data.GetSelectedTaskPartsCondition(w_.TasksGrid, QStringLiteral("P"));
    if (condition.isEmpty())
        return;
    // A click chooses the row it lands on: one chosen row is the current one, not a selection.
    const bool several = w_.TasksGrid->SeveralRowsChosen();
    // These two lambdas fit the form's methods to the order of arguments
    // PrepareRegisterTaskStageChange calls with; the trailing flag is not used here.
    const auto build = [this](const QString& fields, const QString& extra, std::int32_t kind, bool) {
        return w_.BuildText(fields, false, kind, extra);
    };
    const auto params = [this](TIBQuery* query, std::int32_t kind, bool) { w_.BindParams(query, kind); };
    // The preparation wants the work query's place in the data module, not its pointer.
    std::int32_t workIndex = 0;
    for (std::int32_t i = 0; i < w_.LocalDataModule->QueryCount(); ++i)
        if (w_.LocalDataModule->GetQuery(i) == w_.WorkQuery)
            workIndex = i;
    if (!data.PrepareRegisterTaskStageChange(&w_, w_.LocalDataModule, TObtainWaysAndExtTasksEditorForm::CallerCode, workIndex, build, params, okTasksList,
                                             true, true, condition, several))
        return;
    // BeforeAction and AfterAction must stay paired, which is why an exception is caught, answered
    // with AfterAction and thrown on. The returns above come before the pair begins.
    w_.BeforeAction();
    try {
        if (ShowTaskStageEditor(data, &w_, w_.LocalDataModule->Database(), w_.LocalDataModule->GetTransaction()) == 1) {
            w_.OpenWaysParams->Modified = true;
            // The last argument tells whether several parts were changed, judged by a comma in the
            // id list: "12,15" gives true, "12" gives false.
            w_.RefreshRecords(Variant(), &w_, data.FTaskPartIds.contains(u','));
        }
    } catch (...) {
        w_.AfterAction();
        throw;
    }
    w_.AfterAction();
}
