// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) the stage editor (a new change as
// manager, close mode, a viewed stage) and the task document editor are saved as pictures, as a
// person would see them.
#include "support/FormTestSupport.h"
#include "support/Screenshots.h"
#include "support/TaskTestData.h"
#include "tasks/stages/TaskDocumentEditorForm.h"
#include "tasks/stages/TaskStageEditorForm.h"
#include "tasks/stages/Taskdocumentdata.h"
#include "tasks/stages/Taskstagedata.h"

#include <gtest/gtest.h>

#include <QTest>

#include <cstdlib>

using namespace tasktest;

namespace {

using screenshot::Shoot;

// Adds nothing to its base and only gives the suite its own name; tr_, database_ and the ids
// journal_, official_ and executive_ are inherited.
class TaskStagesScreenshots : public TaskSchemaTest {};

TEST_F(TaskStagesScreenshots, Windows)
{
    // GTEST_SKIP returns from the test body, so without the variable no rows are added and no form
    // is built, and the run reports a skip, not a pass.
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    const int task = AddTask(*tr_, journal_, official_);
    const int part = AddPart(*tr_, task, executive_);
    // Fills what the three stage pictures share, with the ids passed as decimal text; mode, type
    // and dates are left for each block to set.
    auto stage = [&](TTaskStageData& data) {
        data.FTaskIds = QString::number(task);
        data.FTaskPartIds = QString::number(part);
        data.FRegJournalIds = QString::number(journal_);
        data.FActor.Key = Variant(official_);
        data.FActor.SetValue(0, Variant(QStringLiteral("Голова")));
        data.FContent = QStringLiteral("Прошу доопрацювати відповідь заявнику.");
    };
    {
        TTaskStageData data;
        stage(data);
        // 0x70 has bits 4, 5 and 6 set and 0x10 has bit 4 alone, so type 4 below, taken as a bit
        // number, falls in both maps.
        data.FStagesMap = 0x70;
        data.FTermChangesMap = 0x10;
        data.FStageType = 4;
        // Counted from the clock, so this value differs from run to run.
        data.FNewExecuteDate = Now() + 10;
        auto* form = CreateDBExtForm<TTaskStageEditorForm>(data, nullptr, database_.get(), tr_.get());
        Shoot(form, QStringLiteral("stage-editor-new.png"));
        delete form;
    }
    {
        TTaskStageData data;
        stage(data);
        data.FCloseMode = true;
        data.FNextStageTypes = QStringLiteral("6");
        auto* form = CreateDBExtForm<TTaskStageEditorForm>(data, nullptr, database_.get(), tr_.get());
        Shoot(form, QStringLiteral("stage-editor-close.png"));
        delete form;
    }
    {
        TTaskStageData data;
        stage(data);
        // The row is added through the same tr_ that the form receives, so the form can read it
        // without a commit.
        data.Id = Variant(AddStage(*tr_, task, part, 1, true));
        data.FStageType = 1;
        data.FStageDate = Now();
        data.ReadOnly = true;
        // Comes after the last field is set, so the call sees the finished record.
        data.SaveOriginal();
        auto* form = CreateDBExtForm<TTaskStageEditorForm>(data, nullptr, database_.get(), tr_.get());
        Shoot(form, QStringLiteral("stage-editor-view.png"));
        delete form;
    }
    {
        TTaskDocumentData document;
        document.FExecutive.Key = Variant(executive_);
        document.FExecutive.SetValue(0, Variant(QStringLiteral("Відділ звернень")));
        document.FContent = QStringLiteral("Про розгляд звернення");
        document.FDocNumber = QStringLiteral("12/3");
        document.FDocDate = Date();
        document.FExecutiveClassEditable = true;
        auto* form = CreateDBExtForm<TTaskDocumentEditorForm>(document, nullptr, database_.get(), tr_.get());
        Shoot(form, QStringLiteral("task-document-editor.png"));
        delete form;
    }
    // Runs once, after all four forms are deleted and before the fixture is torn down.
    formtest::ProcessReleases();
}

}
