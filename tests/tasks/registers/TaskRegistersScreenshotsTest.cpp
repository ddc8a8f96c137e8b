// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) the course of execution of a task
// with three stages and an answer on the last one, and the register of tasks with its three detail
// panels, and the parameters of the analysis of work with tasks, are saved as pictures, as a person would see them.
#include "filters/Commonlocalfilters.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "support/FormTestSupport.h"
#include "support/TaskTestData.h"
#include "support/Screenshots.h"
#include "framework/grid/DBExtGrid.h"
#include "tasks/registers/TaskDocumentsForm.h"
#include "tasks/registers/TaskDocumentsRegistryForm.h"
#include "tasks/registers/TaskStagesListForm.h"
#include "tasks/registers/TasksAccForm.h"
#include "tasks/registers/TasksAnalysisForm.h"

#include <QAction>

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include <cstdlib>

using namespace tasktest;

namespace {

// Each test adds its rows through tr_ without committing them, opens a window over the same
// database, waits until it is on screen, grabs it into a PNG and deletes it. The register windows
// are handed tr_ so that they read those uncommitted rows; the window of the analysis needs no
// rows and gets no transaction. Every test skips before it adds a row when RZ_SCREENSHOT_DIR is
// unset, so an ordinary run writes no pictures.
class TaskRegistersScreenshots : public TaskSchemaTest {};

TEST_F(TaskRegistersScreenshots, StagesList)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    const int task = AddTask(*tr_, journal_, official_);
    const int part = AddPart(*tr_, task, executive_);
    // The last two arguments are the stage type and whether the executive set it. Stages 1 and 3
    // come from the executive and stage 4 from the manager, so the picture shows both performers.
    AddStage(*tr_, task, part, 1, true);
    AddStage(*tr_, task, part, 3, true);
    const int last = AddStage(*tr_, task, part, 4, false);
    // RETURNING turns the insert into a statement that yields one value, which Scalar hands back.
    // The id is needed below as the parent side of the link.
    const int document = dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO TASK_DOCUMENTS (TASK_DOCUMENT_CONTENT, EXECUTIVE_ID) "
                                                             "VALUES ('Відповідь заявнику', :P1) RETURNING TASK_DOCUMENT_ID"),
                                        {executive_})
                             .toInt();
    // The documents panel finds its rows through LINKS, by link type 301 or 302 and the id of the
    // stage, so the answer shows only while the last stage is the current one. The values fill :P1
    // to :P4 in order.
    dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, CHILD_TASK_ID, CHILD_TASK_PART_ID, CHILD_TASK_STAGE_ID, "
                                        "PARENT_TASK_DOCUMENT_ID) VALUES (301, :P1, :P2, :P3, :P4)"),
                   {task, part, last, document});
    TTaskStagesFilter filter(nullptr, false);
    filter.TaskData.Key = Variant(task);
    // Field 7 of TaskData carries the part. A null there would mean the task as a whole and list
    // other rows.
    filter.TaskData.SetValue(7, Variant(part));
    // With this flag the window reads the maps and the caption's data from the database, so the
    // filter needs no more than the two ids.
    filter.LoadTaskHeader = true;
    auto* form = CreateDBExtForm<TTaskStagesListForm>(nullptr, database_.get(), tr_.get(), false, &filter);
    form->show();
    // A failed EXPECT does not leave the test, so the window is still deleted at the end, before
    // the filter on the stack that it was opened with.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
    // The user moves to the last stage; its documents follow after the short delay.
    form->StagesGrid->setFocus();
    // Ctrl+End goes in as a key press, so the grid moves the way it does for a user. Of the stages
    // 1, 3 and 4 it lands on 4, the one with the document.
    QTest::keyClick(form->StagesGrid, Qt::Key_End, Qt::ControlModifier);
    // qWait keeps the event loop running, which the delayed read of the documents and the repaint
    // both need; a plain sleep would hold them up. The wait has to stay longer than that delay.
    QTest::qWait(400);
    EXPECT_TRUE(form->grab().save(screenshot::Target("task-stages-list.png")));
    delete form;
}

TEST_F(TaskRegistersScreenshots, TaskDocumentsAndRegistry)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    // The variable is known to be set here. If the directory cannot be written, save() returns
    // false and the expectation reports it.
    const QDir dir(QString::fromLocal8Bit(std::getenv("RZ_SCREENSHOT_DIR")));
    const int task = AddTask(*tr_, journal_, official_);
    const int part = AddPart(*tr_, task, executive_);
    AddStage(*tr_, task, part, 1, true);
    const int last = AddStage(*tr_, task, part, 3, true);
    // The literals are held as UTF-8 bytes, hence fromUtf8 below. Both documents are linked to the
    // same last stage, so each register has more than one row to show.
    for (const char* content : {"Відповідь заявнику", "Довідка про виконання"}) {
        const int document =
            dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO TASK_DOCUMENTS (TASK_DOCUMENT_CONTENT, TASK_DOCUMENT_DATE, "
                                                "TASK_DOCUMENT_NUMBER, EXECUTIVE_ID) VALUES (:P1, CURRENT_DATE, '12', :P2) "
                                                "RETURNING TASK_DOCUMENT_ID"),
                           {QString::fromUtf8(content), executive_})
                .toInt();
        dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, CHILD_TASK_ID, CHILD_TASK_PART_ID, "
                                            "CHILD_TASK_STAGE_ID, PARENT_TASK_DOCUMENT_ID) VALUES (301, :P1, :P2, :P3, :P4)"),
                       {task, part, last, document});
    }
    TTaskDocumentsFilter documents(nullptr, false);
    documents.ObjectType = 1;
    // This window is keyed by the part, whereas the registry below is keyed by the executive who
    // owns the same documents.
    documents.ObjectData.Key = Variant(part);
    documents.ObjectData.SetValue(0, Variant(QStringLiteral("Відділ звернень")));
    auto* form = CreateDBExtForm<TTaskDocumentsForm>(nullptr, database_.get(), tr_.get(), false, &documents);
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
    form->RefreshRecords(Variant(), nullptr, true);
    QTest::qWait(200);
    EXPECT_TRUE(form->grab().save(dir.filePath("task-documents.png")));
    delete form;

    TTaskDocumentsRegFilter registry(nullptr, false);
    registry.LinkTarget.Key = Variant(executive_);
    registry.LinkTarget.SetValue(0, Variant(QStringLiteral("Відділ звернень")));
    registry.LinkMode = 1;
    auto* reg = CreateDBExtForm<TTaskDocumentsRegistryForm>(nullptr, database_.get(), tr_.get(), false, &registry);
    reg->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(reg));
    reg->RefreshRecords(Variant(), nullptr, true);
    QTest::qWait(400);
    EXPECT_TRUE(reg->grab().save(dir.filePath("task-documents-registry.png")));
    delete reg;
}

TEST_F(TaskRegistersScreenshots, TasksRegister)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    dbtest::SignInAs(*tr_, 1, true);
    const int other = AddExecutive(*tr_, QStringLiteral("Управління освіти"));
    // Zero means that no task has been added yet. The first pass stores its id and gives that task
    // a second part, so three tasks end up with four parts.
    int first = 0;
    for (const char* content : {"Розглянути звернення та надати відповідь заявнику", "Перевірити стан дороги",
                                "Підготувати довідку"}) {
        const int task = dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO TASKS (REG_JOURNAL_ID, TASK_PARAMS, TASK_DATE, "
                                                             "TASK_CONTENT, TASK_OFFICIAL_ID, TASK_EXECUTE_DATE) VALUES "
                                                             "(:J, 1, TIMESTAMP '2026-03-11 09:00', :C, :O, "
                                                             "TIMESTAMP '2026-04-10 00:00') RETURNING TASK_ID"),
                                        {journal_, QString::fromUtf8(content), official_})
                             .toInt();
        AddPart(*tr_, task, executive_);
        if (!first) {
            first = task;
            AddPart(*tr_, task, other);
        }
    }
    // The appeal is linked to the first task, the one with two executives, so a single row has
    // something to show in both the accomplices and the linked documents panels.
    const int appeal = dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, "
                                                           "COMPLAINT_NUM, DECLARANT_NAME, HIGH_CONTROL) VALUES (:J, "
                                                           "TIMESTAMP '2026-03-10 10:00', 5, 'Коваль Іван', 1) "
                                                           "RETURNING COMPLAINT_ID"),
                                      {journal_})
                           .toInt();
    dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, CHILD_REG_JOURNAL_ID, "
                                        "CHILD_TASK_ID) VALUES (104, :A, :J, :T)"),
                   {appeal, journal_, first});
    auto* form = CreateDBExtForm<TTasksAccForm>(nullptr, database_.get(), tr_.get(), false, nullptr);
    // The window is opened without a filter, so the journal is set by hand, both as the current
    // one and in the list, before UpdateJournals is called.
    form->CurrentJournal->Key = Variant(journal_);
    form->JournalsList = QString::number(journal_);
    form->UpdateJournals();
    form->resize(1000, 700);
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
    // The three view actions run before the refresh, so that the read which follows finds the
    // panels already switched on.
    form->acTaskContentView->trigger();
    form->acAccomplicesView->trigger();
    form->acLinkedDocsView->trigger();
    form->RefreshRecords(Variant(), nullptr, true);
    QTest::qWait(400);
    EXPECT_TRUE(form->grab().save(screenshot::Target("tasks-register.png")));
    delete form;
}

TEST_F(TaskRegistersScreenshots, TasksAnalysis)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    auto* form = CreateDBExtForm<TTasksAnalysisForm>(nullptr, database_.get());
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
    EXPECT_TRUE(form->grab().save(screenshot::Target("tasks-analysis.png")));
    delete form;
}

}
