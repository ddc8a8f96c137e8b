// The steps around a change of stage over a schema database: the savepoint kept, rolled back to
// or failing itself, the lock of a task that is gone or held by another connection, and a row
// that another user moved on before its stage changes.
#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "shell/Asr.h"
#include "support/ModalAnswerer.h"
#include "support/TaskTestData.h"
#include "tasks/stages/TaskStageChange.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace dbtest;
using namespace tasktest;

namespace {

class TaskStageChangeSteps : public TaskSchemaTest {
protected:
    void SetUp() override
    {
        TaskSchemaTest::SetUp();
        module_ = std::make_unique<TLocalDataModule>(database_.get(), tr_.get(), nullptr);
        module_->CreateQueries(3, false, true, 0);
        savepoint_.SetQuery(module_->GetQuery(0));
        task_ = AddTask(*tr_, journal_, official_);
        part_ = AddPart(*tr_, task_, executive_);
    }
    void TearDown() override
    {
        module_.reset();
        TaskSchemaTest::TearDown();
    }

    TIBQuery* query(int index) { return module_->GetQuery(index)->Query(); }

    // The part's stage with the manager's map, as a tasks list reads it.
    void openRow(TIBQuery* q)
    {
        q->Close();
        q->SetSQLText(QStringLiteral(
            "SELECT P.TASK_STAGE_TYPE, AR.CX_MANAGER_TASK_STAGES_MAP FROM TASK_PARTS_VIEW P "
            "LEFT JOIN COMPL$GETTASKACCESSRIGHTS(P.REG_JOURNAL_ID,P.TASK_ID,P.TASK_TYPE,P.TASK_OFFICIAL_ID,"
            "P.TASK_EXECUTIVE_TYPE,P.TASK_PART_PARAMS,P.TASK_STAGE_TYPE,NULL,P.TASK_PART_ID,P.CURATOR_ID,"
            "P.EXECUTIVE_ID) AR ON 1=1 WHERE P.TASK_PART_ID = :PART"));
        q->ParamByName(QStringLiteral("PART")).SetAsInteger(part_);
        q->Open();
    }

    std::unique_ptr<TLocalDataModule> module_;
    TTaskStateSavepoint savepoint_{QStringLiteral("TestTaskState")};
    int task_ = 0;
    int part_ = 0;
};

// A stage written inside the run stays only when the step answers true; a failing step is
// rolled back to before its exception goes on. The flag is clear after every run.
TEST_F(TaskStageChangeSteps, TheRunKeepsOnlyAStoredChange)
{
    enum class Step { Stores, Refuses, Fails };
    struct Case {
        Step step;
        bool kept;
    };
    for (const Case c : {Case{Step::Refuses, false}, Case{Step::Fails, false}, Case{Step::Stores, true}}) {
        const int before = PartStage(*tr_, part_);
        const int rows = StageRows(*tr_, task_);
        int told = 0;
        bool answered = false;
        bool thrown = false;
        try {
            answered = savepoint_.Run(
                [&] {
                    EXPECT_TRUE(savepoint_.IsSet());
                    AddStage(*tr_, task_, part_, 1, true);
                    if (c.step == Step::Fails)
                        throw std::runtime_error("the editor failed");
                    return c.step == Step::Stores;
                },
                [&](const EIBError&) { ++told; });
        } catch (const std::runtime_error&) {
            thrown = true;
        }
        EXPECT_EQ(answered, c.kept);
        EXPECT_EQ(thrown, c.step == Step::Fails);
        EXPECT_EQ(told, 0);
        EXPECT_FALSE(savepoint_.IsSet());
        EXPECT_EQ(StageRows(*tr_, task_), rows + (c.kept ? 1 : 0));
        if (!c.kept) {
            EXPECT_EQ(PartStage(*tr_, part_), before) << "a rollback leaves the stage unchanged";
        }
    }
    EXPECT_EQ(PartStage(*tr_, part_), 1);
}

// The savepoint failing itself (here: released under the run) is told once, and the flag is
// clear all the same.
TEST_F(TaskStageChangeSteps, AFailingSavepointIsTold)
{
    for (const bool accept : {false, true}) {
        int told = 0;
        const bool answered = savepoint_.Run(
            [&] {
                Scalar(*tr_, QStringLiteral("RELEASE SAVEPOINT TestTaskState"));
                return accept;
            },
            [&](const EIBError&) { ++told; });
        EXPECT_FALSE(answered);
        EXPECT_EQ(told, 1) << accept;
        EXPECT_FALSE(savepoint_.IsSet());
    }
}

TEST_F(TaskStageChangeSteps, LockTask)
{
    ModalAnswerer answers;
    EXPECT_TRUE(LockTask(*query(1), Variant(task_), nullptr));
    EXPECT_FALSE(query(1)->Active());
    EXPECT_FALSE(LockTask(*query(1), Variant(task_ + 100000), nullptr));
    EXPECT_EQ(answers.Texts(), QStringList{Asr::_msgRecordNotExists});

    // Another user's lock refuses the change with the database's error.
    const TTwoTasks t = CommitTwoTasks();
    THolder holder = HoldElsewhere(QStringLiteral("SELECT TASK_ID FROM COMPL$LOCKTASK(:T)"), {t.second});
    EXPECT_TRUE(LockTask(*query(1), Variant(t.first), nullptr));
    EXPECT_THROW(LockTask(*query(1), Variant(t.second), nullptr), EIBError);
    EXPECT_FALSE(query(1)->Active());
    holder.transaction->Rollback();
}

TEST_F(TaskStageChangeSteps, RowsReadAgain)
{
    const QString map = QStringLiteral("CX_MANAGER_TASK_STAGES_MAP");
    struct Case {
        int shownStage, shownMap, freshStage, freshMap;
        TStageRowState state;
    };
    const Case cases[] = {
        {1, 6, 1, 6, TStageRowState::Unchanged},
        {1, 6, 2, 6, TStageRowState::Changed},
        {1, 6, 1, 4, TStageRowState::Changed},
        {1, 6, 5, 0, TStageRowState::Unchangeable},
        {0, 0, 0, 0, TStageRowState::Unchanged},
    };
    const auto open = [](TIBQuery* q, int stage, int stagesMap) {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT CAST(%1 AS INTEGER) AS TASK_STAGE_TYPE, CAST(%2 AS BIGINT) AS "
                                     "CX_MANAGER_TASK_STAGES_MAP FROM RDB$DATABASE")
                          .arg(stage)
                          .arg(stagesMap));
        q->Open();
    };
    for (const Case& c : cases) {
        open(query(1), c.shownStage, c.shownMap);
        open(query(2), c.freshStage, c.freshMap);
        EXPECT_EQ(CompareStageRows(*query(1), *query(2), map), c.state)
            << c.shownStage << '/' << c.shownMap << " against " << c.freshStage << '/' << c.freshMap;
    }

    // The list read before another change of the part's stage.
    openRow(query(1));
    openRow(query(2));
    EXPECT_EQ(CompareStageRows(*query(1), *query(2), map), TStageRowState::Unchanged);
    AddStage(*tr_, task_, part_, 1, true);
    openRow(query(2));
    EXPECT_NE(CompareStageRows(*query(1), *query(2), map), TStageRowState::Unchanged);
}

} // namespace
