// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) the executive card, the external
// task card and the co-executors window are saved as pictures, as a person would see them.
#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBLazyEdit.h"
#include "platform/SysUtils.h"
#include "shell/Commontypes.h"
#include "shell/Mainimages.h"
#include "shell/Receptionrecords.h"
#include "support/FormTestSupport.h"
#include "support/TaskTestData.h"
#include "support/Screenshots.h"
#include "tasks/card/ExternalTaskEditorForm.h"
#include "tasks/card/TaskAccomplicesForm.h"
#include "tasks/card/TaskPartEditorForm.h"
#include "tasks/stages/Taskdata.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tasktest;

namespace {

using screenshot::Shoot;
using screenshot::Target;

// Opens three windows of the task card on sample data and saves a picture of each. The class adds
// nothing of its own and takes the transaction, journal, official and executive from
// TaskSchemaTest. The first two blocks share one hand-filled task, so the external card also shows
// what was set for the first. The third block works on stored rows, which have to be inserted
// before the co-executors window is created.
class TaskCompanionsScreenshots : public TaskSchemaTest {};

TEST_F(TaskCompanionsScreenshots, Windows)
{
    // The skip comes before the first insert, so a run without the variable touches no rows in
    // this body.
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    TTaskData task;
    task.FJournal.FMainBitParams = 1u << 6;
    // A date and a time of day are added because TDateTime counts days: 10:00 adds 10/24 of a day.
    task.FTaskDate = EncodeDate(2026, 3, 11) + EncodeTime(10, 0, 0, 0);
    task.FManager.SetValue(0, Variant(QStringLiteral("Петренко П.П.")));
    {
        TTaskPartData part;
        // The part holds a plain pointer to the task, which is declared outside the block and
        // outlives the card.
        part.Task = &task;
        part.TASK_EXECUTIVE_ID.Key = Variant(executive_);
        part.TASK_EXECUTIVE_ID.SetValue(0, Variant(QStringLiteral("Відділ звернень громадян")));
        part.TASK_EXECUTIVE_TYPE = 0;
        part.EXECUTE_DATE = EncodeDate(2026, 3, 25) + EncodeTime(17, 0, 0, 0);
        part.TASK_PART_PARAMS = 2 | 8;
        part.TASK_PART_INFO = QStringLiteral("Доповісти до 12:00");
        auto* card = CreateDBExtForm<TTaskPartEditorForm>(part, nullptr, database_.get(), tr_.get());
        Shoot(card, QStringLiteral("executive-card.png"));
        delete card;
    }
    {
        task.FObtainWay.Key = Variant(1);
        task.FObtainWay.SetValue(0, Variant(QStringLiteral("Обласна державна адміністрація")));
        task.FCorrespondentEditable = true;
        task.FContent = QStringLiteral("Розглянути звернення та надати відповідь заявнику і адміністрації.");
        task.FExecuteDate = EncodeDate(2026, 4, 1) + EncodeTime(12, 0, 0, 0);
        task.FExecutiveParams = 1 | 4;
        auto* card = CreateDBExtForm<TExternalTaskEditorForm>(task, nullptr, database_.get(), tr_.get());
        Shoot(card, QStringLiteral("external-task-card.png"));
        delete card;
    }
    {
        const int id = AddTask(*tr_, journal_, official_);
        const int own = AddPart(*tr_, id, executive_);
        AddPart(*tr_, id, AddExecutive(*tr_, QStringLiteral("Юридичний відділ")));
        AddPart(*tr_, id, AddOfficial(*tr_, QStringLiteral("Коваленко О.М.")), 0, 1);
        TTaskStagesFilter filter(nullptr, false);
        filter.TaskData.Key = Variant(id);
        filter.TaskData.SetValue(0, Variant::FromDateTime(EncodeDate(2026, 3, 11)));
        filter.TaskData.SetValue(2, Variant(QStringLiteral("Голова")));
        filter.TaskData.SetValue(5, Variant(QStringLiteral("Відділ звернень")));
        // The filter names both the task and the executive's own part of it, and is complete
        // before the window receives its address.
        filter.Key = Variant(own);
        // The marks as the running client draws them, with the main window's pictures.
        const rz::forms::TImageList images = CommonGridImages();
        // The pictures are a local of this block while the pointer to them is set globally. It is
        // put back to null below, after the window is deleted, so that nothing is left pointing at
        // a destroyed list.
        SetCommonImageList(&images);
        AddStage(*tr_, id, AddPart(*tr_, id, AddExecutive(*tr_, QStringLiteral("Фінансовий відділ"))), 1, true);
        auto* window = CreateDBExtForm<TTaskAccomplicesForm>(nullptr, database_.get(), tr_.get(), false, &filter);
        Shoot(window, QStringLiteral("task-accomplices.png"));
        delete window;
        SetCommonImageList(nullptr);
    }
    formtest::ProcessReleases();
}

} // namespace
