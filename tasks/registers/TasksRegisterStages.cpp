/*
 * Each action here first checks that the focused list has a current row, then takes keys from the
 * register's queries, passes a record on the stack to another window and refreshes the lists if
 * that window reports a change. The two stage actions do their work inside the savepoint's Run
 * with a callback that tells the error, while the answers action only reads a title through the
 * service query before its window opens. Queries, grids and transactions belong to the register
 * window; this class keeps a reference to it and the savepoint object.
 */
#include "tasks/registers/TasksRegisterStages.h"

#include "filters/Commonlocalfilters.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/SysUtils.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "tasks/registers/TasksAccForm.h"
#include "tasks/registers/TasksRegisterQuery.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "tasks/stages/Taskstagedata.h"

#include <QAction>

// Only the savepoint's name is handed over here; savepoint() supplies the query and the
// transaction mode again at each use, so Run should be reached through it and not through
// savepoint_ directly.
TTasksRegisterStages::TTasksRegisterStages(TTasksAccForm& window) : w_(window), savepoint_(window.SavepointName) {}

TTaskStateSavepoint& TTasksRegisterStages::savepoint()
{
    // The service query and whether its transaction is the window's own are known once the
    // window's queries are made.
    savepoint_.SetQuery(w_.ServiceQuery);
    savepoint_.SetWholeTransaction(w_.OwnTransaction);
    return savepoint_;
}

// Two lists are involved: the task comes from the task list's current row, the part from the
// focused list's row. With the co-executors focused, this gives the current task together with the
// chosen co-executor's part.
void TTasksRegisterStages::ShowCourseOfExecution()
{
    TIBQuery* parts = w_.taskParts_ ? w_.taskParts_->Query() : nullptr;
    TIBQuery* focused = w_.taskParts_ ? w_.focusedTasksQuery()->Query() : nullptr;
    // Without taskParts_ both pointers are null; the test of parts comes first, so focused is not
    // dereferenced then.
    if (!parts || !parts->Active() || parts->IsEmpty() || !focused->Active() || focused->IsEmpty())
        return;
    // The course concerns one row, so a multiple selection in the task list is dropped; with the
    // co-executors focused it stays.
    if (w_.focusedGrid() != w_.AccomplicesGrid)
        w_.TasksGrid->clearSelection();
    TTaskStagesFilter filter(nullptr, false);
    // ShowTaskDocuments chooses its view by the same OpenMode test; the two choices have to stay
    // in step.
    filter.PartsViewName = w_.Filter->OpenMode != 0 ? QStringLiteral("TASK_PARTS_VIEW") : QStringLiteral("TASK_PARTS_REG_VIEW");
    filter.LoadTaskHeader = true;
    filter.TaskData.Key = parts->FieldByName(QStringLiteral("TASK_ID")).Value();
    filter.TaskData.SetValue(7, focused->FieldByName(QStringLiteral("TASK_PART_ID")).Value());
    const auto tell = [this](const EIBError& error) {
        ProcessDatabaseError(w_.LocalDataModule, error, TTasksAccForm::CallerCode, &w_, {}, true);
    };
    try {
        // What was begun is undone before an error is told.
        const bool changed = savepoint().Run(
            [&] {
                // The window gets the service query's transaction, so what it writes there lies
                // inside the savepoint. It reports back through filter.Changed, which becomes the
                // result of Run.
                OpenWindowByCode(wcTaskStagesList, &w_, true, &filter, w_.ServiceQuery->Transaction(), nullptr, false);
                return filter.Changed;
            },
            tell);
        if (changed) {
            // The cast gives null when the register was opened with no record or with one of
            // another type; then there is no opener to tell.
            if (auto* opening = dynamic_cast<TTasksFilter*>(w_.OpenParams))
                opening->Changed = true;
            w_.RefreshRecords(Variant(), &w_, false);
        }
    } catch (const EIBError& error) {
        // Covers database errors thrown outside Run, for example by the refresh after a change.
        tell(error);
    }
}

void TTasksRegisterStages::ChangeStage(QAction* sender)
{
    if (!sender || !w_.taskParts_)
        return;
    TIBQuery* focused = w_.focusedTasksQuery()->Query();
    if (!focused->Active() || focused->IsEmpty())
        return;
    // Any focus other than the co-executors' grid counts as the task list.
    TDBExtGrid* grid = w_.focusedGrid() == w_.AccomplicesGrid ? w_.AccomplicesGrid : w_.TasksGrid;
    // The grid's Tag serves as the statement kind. A grid without that property would give 0,
    // which equals kTaskParts.
    const int kind = grid->property("Tag").toInt();
    TTaskStageData stage;
    stage.FAsExecutive = ComponentTag(sender) == 1;
    TIBQuery* parts = w_.taskParts_->Query();
    // Both keys are read before the savepoint opens and copied into params, so each statement
    // built later is bound to the same row.
    const Variant task = parts->FieldByName(QStringLiteral("TASK_ID")).Value();
    const Variant part = parts->FieldByName(QStringLiteral("TASK_PART_ID")).Value();
    const auto build = [this](const QString& fields, const QString& extra, std::int32_t queryKind, bool applyFilters) {
        return w_.BuildTasksQueryText(fields, false, extra, false, applyFilters, queryKind);
    };
    // The co-executors' statement takes the current task of the task list, as their list does.
    const auto params = [this, task, part](TIBQuery* q, std::int32_t queryKind, bool) {
        // Only the plain task list takes its parameters from the filter. Every other kind gets the
        // two keys, including a one-row refresh of the task list, because kTaskParts | kRefresh is
        // 0x10000 and not 0. FindParam allows for statements that have just one of them.
        if (queryKind == TasksRegisterQuery::kTaskParts) {
            w_.SetQueryParams(q, qkList, Variant(), Variant());
            return;
        }
        if (TParam* p = q->FindParam(QStringLiteral("TASK_ID")))
            p->SetValue(task);
        if (TParam* p = q->FindParam(QStringLiteral("TASK_PART_ID")))
            p->SetValue(part);
    };
    const auto tell = [this](const EIBError& error) {
        ProcessDatabaseError(w_.LocalDataModule, error, TTasksAccForm::CallerCode | 0x10000, &w_, {}, true);
    };
    try {
        // The tasks are locked inside the savepoint: a refused change keeps no lock on the
        // tasks it read.
        const bool stored = savepoint().Run(
            [&] {
                const QString condition = stage.GetSelectedTaskPartsCondition(grid, QStringLiteral("P"));
                const bool several = grid->SeveralRowsChosen();
                // The editor opens only if the preparation succeeded, and only its result 1 counts
                // as stored; a refusal or any other result makes the whole function return false.
                return stage.PrepareRegisterTaskStageChange(&w_, w_.LocalDataModule, TTasksAccForm::CallerCode,
                                                            w_.LocalDataModule->IndexOfQuery(w_.ServiceQuery), build, params,
                                                            kind, true, false, condition, several)
                       && ShowTaskStageEditor(stage, &w_, w_.Database, w_.ServiceQuery->Transaction()) == 1;
            },
            tell);
        if (stored) {
            if (auto* opening = dynamic_cast<TTasksFilter*>(w_.OpenParams))
                opening->Changed = true;
            // The last argument is true only when more than one journal is involved: "12,15" gives
            // two items and true, while "12," or an empty list gives one or none and false.
            w_.RefreshRecords(Variant(), &w_, stage.FRegJournalIds.split(u',', Qt::SkipEmptyParts).size() > 1);
        }
    } catch (const EIBError& error) {
        tell(error);
    }
}

void TTasksRegisterStages::ShowTaskDocuments(QAction* sender)
{
    if (!sender || !w_.taskParts_)
        return;
    TDBExtGrid* grid = w_.focusedGrid() == w_.AccomplicesGrid ? w_.AccomplicesGrid : w_.TasksGrid;
    TIBQuery* focused = w_.focusedTasksQuery()->Query();
    if (!focused->Active() || focused->IsEmpty())
        return;
    grid->clearSelection();
    // Here both keys come from the focused list, unlike in the two stage actions.
    const Variant task = focused->FieldByName(QStringLiteral("TASK_ID")).Value();
    const Variant part = focused->FieldByName(QStringLiteral("TASK_PART_ID")).Value();
    const bool personal = sender == w_.acPersonalTaskDocuments;
    // The executive's name joins the title when the answers are those of one executive.
    const bool withExecutive = personal || part.IsEmptyOrNull();
    TTaskDocumentsFilter filter(nullptr, false);
    // A personal request on a row without a part falls back to the whole task.
    if (personal && !part.IsEmptyOrNull()) {
        filter.ObjectType = 1;
        filter.ObjectData.Key = part;
    } else {
        filter.ObjectType = 2;
        filter.ObjectData.Key = task;
    }
    TIBQuery* q = w_.ServiceQuery->Query();
    try {
        q->Close();
        // The texts joined into the statement are constants; the keys are bound. A null part makes
        // the first half of the OR true, so any part of the task matches and the first row read
        // supplies the title. The CAST gives the parameter a type for the IS NULL test.
        q->SetSQLText(QStringLiteral("SELECT P.TASK_OFFICIAL")
                      + (withExecutive ? QStringLiteral("||' => '||P.TASK_EXECUTIVE_NAME") : QString())
                      + QStringLiteral(" AS TASK_FROM, P.TASK_DATE FROM ")
                      + (w_.Filter->OpenMode != 0 ? QStringLiteral("TASK_PARTS_VIEW") : QStringLiteral("TASK_PARTS_REG_VIEW"))
                      + QStringLiteral(" P WHERE P.TASK_ID=:TASK_ID AND (CAST(:TASK_PART_ID AS TASK_PART_ID) IS NULL OR "
                                       "P.TASK_PART_ID=:TASK_PART_ID)"));
        q->ParamByName(QStringLiteral("TASK_ID")).SetValue(task);
        q->ParamByName(QStringLiteral("TASK_PART_ID")).SetValue(part);
        q->Open();
        if (!q->IsEmpty()) {
            // In SQL, joining with a null gives null, so TASK_FROM can be null as a whole and is
            // then shown as an empty text.
            const QString from = q->FieldByName(QStringLiteral("TASK_FROM")).IsNull()
                                     ? QString() : q->FieldByName(QStringLiteral("TASK_FROM")).AsString();
            const QString date = q->FieldByName(QStringLiteral("TASK_DATE")).IsNull()
                                     ? QString()
                                     : DateToStr(q->FieldByName(QStringLiteral("TASK_DATE")).AsDateTime());
            // The two-argument form of arg replaces both places in one pass, so a "%2" inside a
            // name stays as it is. With no row found the title is left unset and the window still
            // opens.
            filter.ObjectData.SetValue(0, Variant(QStringLiteral("%1 від %2").arg(from, date)));
        }
        q->Close();
        w_.commitService();
    } catch (const EIBError& error) {
        q->Close();
        ProcessDatabaseError(w_.LocalDataModule, error, TTasksAccForm::CallerCode, &w_, {}, true);
        return;
    }
    OpenWindowByCode(wcTaskDocuments, &w_, true, &filter, nullptr, nullptr, false);
    if (filter.Changed)
        w_.RefreshRecords(Variant(), &w_, false);
}
