// The stage editor's checks that need none of its controls, and the first write of the stage
// rows: one row per part in list order inside the savepoint, nothing more on a second store, and
// nothing at all after a failure on a later part, until the next try stores every part.
#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/Format.h"
#include "support/ModalAnswerer.h"
#include "support/TaskTestData.h"
#include "tasks/stages/Cesr.h"
#include "tasks/stages/Taskstagedata.h"
#include "tasks/stages/Taskstagestore.h"

#include <gtest/gtest.h>

using namespace dbtest;
using namespace tasktest;

namespace {

// Day D is 2027-03-10.
TDateTime at(int dayOffset, int hour, int minute = 0)
{
    // A TDateTime counts days, with the time as the fraction, so a whole offset moves the date and
    // a negative one goes back: at(-1, 23) is 2027-03-09 23:00.
    return EncodeDate(2027, 3, 10) + dayOffset + EncodeTime(hour, minute, 0, 0);
}

TEST(TaskStageChecks, StageDateAgainstItsLimits)
{
    // Bit 14 switches the lower limit on, bits 12-13 hold its unit (1 is hours, 0 days) and the
    // low bits its amount, here 2. Bit 29 switches the upper limit on, with its amount from bit
    // 15.
    constexpr std::uint32_t lowerTwoHours = (1u << 14) | (1u << 12) | 2u;
    constexpr std::uint32_t upperOneDay = (1u << 29) | (1u << 15);
    struct Case {
        const char* name;
        bool withTime;
        TDateTime earliest, latest;
        std::uint32_t restriction;
        TDateTime date;
        const ResourceString* message; // null: accepted
        // The limit the message has to quote; it is not read when the date is accepted.
        TDateTime bound;
    };
    // Without time, the two limits treat the hour differently. The latest date is compared by day,
    // so D 20:00 passes a limit of D 08:00. The upper restriction is midnight of D+1 and the stage
    // date keeps its hour, so D+1 00:00 passes while D+1 10:00 is refused.
    const Case cases[] = {
        {"whole days: same day earlier hour", false, at(0, 15), 0, 0, at(0, 9), nullptr, 0},
        {"with time: same day earlier hour", true, at(0, 15), 0, 0, at(0, 9), &Cesr::_strTaskStageEM1, at(0, 15)},
        {"before the earliest day", false, at(0, 15), 0, 0, at(-1, 23), &Cesr::_strTaskStageEM1, at(0, 15)},
        {"after the latest day", false, 0, at(0, 8), 0, at(1, 0), &Cesr::_strTaskStageEM2, at(0, 8)},
        {"latest day, later hour", false, 0, at(0, 8), 0, at(0, 20), nullptr, 0},
        {"two hours round up to the day before", false, 0, 0, lowerTwoHours, at(-1, 0), nullptr, 0},
        {"before the day before", false, 0, 0, lowerTwoHours, at(-2, 23), &Cesr::_strTaskStageEM1, at(-1, 0)},
        {"with time, two hours", true, 0, 0, lowerTwoHours, at(0, 9), &Cesr::_strTaskStageEM1, at(0, 10)},
        {"upper day D+1 at midnight", false, 0, 0, upperOneDay, at(1, 0), nullptr, 0},
        {"upper day D+1 later that day", false, 0, 0, upperOneDay, at(1, 10), &Cesr::_strTaskStageEM2, at(1, 0)},
        {"upper day D+2", false, 0, 0, upperOneDay, at(2, 0), &Cesr::_strTaskStageEM2, at(1, 0)},
        {"with time, upper one day", true, 0, 0, upperOneDay, at(1, 12, 1), &Cesr::_strTaskStageEM2, at(1, 12)},
        {"no limits", false, 0, 0, 0, at(-300, 0), nullptr, 0},
    };
    for (const Case& c : cases) {
        TTaskStageData stage;
        // The restriction is counted from the server's time. From D 12:00, two hours back is D
        // 10:00 and one day ahead is D+1 12:00, so 12:01 that day is one minute too late. In whole
        // days the two hours become one day, which gives D-1.
        stage.FServerTime = at(0, 12);
        stage.FOnLineAccounting = c.withTime;
        // Zero in either date means that there is no such limit, so the last case accepts a date
        // 300 days back.
        stage.FLastStageDate = c.earliest;
        stage.FLastStageDateStop = c.latest;
        stage.FDateRestriction = TDateRestriction(c.restriction);
        stage.FStageDate = c.date;
        const TStageEntryCheck check = CheckStageDate(stage);
        if (!c.message) {
            EXPECT_TRUE(check.Passed()) << c.name << ": " << check.message.toStdString();
            continue;
        }
        // The whole text is compared, so a refusal that quotes the wrong limit, or shows the time
        // when only days count, fails as well.
        EXPECT_EQ(check.message, Format(c.message->toString(), {Variant(StageDateText(c.bound, c.withTime))})) << c.name;
    }
}

TEST(TaskStageChecks, NewTermTextAndDocuments)
{
    // The term runs from D to D+30. Until FNewExecuteDate is set there is nothing to hold against
    // it.
    TTaskStageData stage;
    stage.FNewExecuteDateTerm.StartTerm = at(0, 0);
    stage.FNewExecuteDateTerm.StopTerm = at(30, 0);
    EXPECT_TRUE(CheckNewExecuteDate(stage).Passed()) << "no new term, no check";
    stage.FNewExecuteDate = at(-1, 0);
    EXPECT_EQ(CheckNewExecuteDate(stage).message, Format(Cesr::_strTaskStageEM4.toString(), {Variant(DateToStr(at(0, 0)))}));
    stage.FNewExecuteDate = at(31, 0);
    EXPECT_EQ(CheckNewExecuteDate(stage).message, Format(Cesr::_strTaskStageEM5.toString(), {Variant(DateToStr(at(30, 0)))}));
    // 18:00 on D+30 is past the midnight in StopTerm and still passes: the new term is compared by
    // day.
    stage.FNewExecuteDate = at(30, 18);
    EXPECT_TRUE(CheckNewExecuteDate(stage).Passed());

    struct Case {
        int stage;
        int partFlags;
        bool text;
        bool documentsMissing; // with no document given
    };
    // Stages 2 and 4 ask for a text with no flag set, stage 3 only under its flag. The flags
    // belong to stage 3: at stage 1 both together ask for nothing.
    const Case cases[] = {
        {1, 0, false, false}, {2, 0, true, false}, {4, 0, true, false}, {3, 0, false, false},
        {3, TaskPartTextReportRequired, true, false}, {3, TaskPartDocumentsRequired, false, true},
        {1, TaskPartTextReportRequired | TaskPartDocumentsRequired, false, false},
    };
    for (const Case& c : cases) {
        TTaskStageData data;
        data.FPartFlags = c.partFlags;
        EXPECT_EQ(StageTextRequired(data, c.stage), c.text) << c.stage << "/" << c.partFlags;
        EXPECT_EQ(StageDocumentsMissing(data, c.stage, false), c.documentsMissing) << c.stage << "/" << c.partFlags;
        // Once a document is given nothing is missing, whatever the stage and flags.
        EXPECT_FALSE(StageDocumentsMissing(data, c.stage, true));
    }
}

// A list read in one pass gives each item as reading it by its place does: integers with blanks
// around them, "NULL" where a missing part is allowed, and a raise for a faulty, a missing or a
// NULL item where none is allowed; items past the count are not read.
TEST(TaskStageChecks, ListsReadInOnePassAsItemByItem)
{
    struct Case {
        const char* list;
        int count;
        bool nullAllowed;
        bool raises;
    };
    // "NULL" is taken in either letter case. A permitted NULL has to be written out: "1,,3" and a
    // list that ends too early raise even where NULL is allowed. "1,2,3" with a count of 2 gives 1
    // and 2.
    const Case cases[] = {
        {"", 0, false, false},          {"7", 1, false, false},          {" 7 , 12,NULL ,null", 4, true, false},
        {"1,2,3", 2, false, false},     {"1,x,3", 3, false, true},      {"1,2", 3, true, true},
        {"1,NULL", 2, false, true},     {"1,,3", 3, true, true},        {"1,2 OR 1=1", 2, false, true},
    };
    for (const Case& c : cases) {
        const QString list = QString::fromUtf8(c.list);
        QList<Variant> single;
        bool singleRaised = false;
        // The try encloses the whole loop, so one faulty item marks the list as raising, as the
        // single pass must do for the list as a whole.
        try {
            for (int i = 0; i < c.count; ++i)
                single.append(StageListItem(list, i, c.nullAllowed));
        } catch (const Exception&) {
            singleRaised = true;
        }
        EXPECT_EQ(singleRaised, c.raises) << c.list;
        if (c.raises) {
            EXPECT_THROW(StageListItems(list, c.count, c.nullAllowed), Exception) << c.list;
            continue;
        }
        const QList<Variant> items = StageListItems(list, c.count, c.nullAllowed);
        // Stops the test here on a wrong size, since at(i) below must stay within the list.
        ASSERT_EQ(items.size(), c.count) << c.list;
        for (int i = 0; i < c.count; ++i)
            EXPECT_TRUE(items.at(i).IsNull() ? single.at(i).IsNull() : items.at(i).ToString() == single.at(i).ToString())
                << c.list << " item " << i;
    }
}

// Gives each test a store that works in tr_, the transaction the tests also read through, so they
// see its rows before any commit. A test calls makeStore() itself before using store_.
class TaskStageStore : public TaskSchemaTest {
protected:
    void TearDown() override
    {
        // The store holds plain pointers to the module and its query, and the module to the
        // database and transaction. They are released in that order, before the base class tears
        // down its own.
        store_.reset();
        module_.reset();
        TaskSchemaTest::TearDown();
    }
    void makeStore()
    {
        // The query has to be created before GetQuery(0) can hand it to the store.
        module_ = std::make_unique<TLocalDataModule>(database_.get(), tr_.get(), nullptr);
        module_->CreateQueries(1, false, true, 0);
        store_ = std::make_unique<TTaskStageStore>(module_.get(), module_->GetQuery(0), nullptr);
    }
    // Fills in a stage change made by an executive. The two lists run in parallel: the part at a
    // place belongs to the task at the same place, and "NULL" stands for a task taken as a whole.
    // Tests that need a manager's change overwrite the fields afterwards.
    void change(TTaskStageData& data, const QString& tasks, const QString& parts, int stageType)
    {
        data.FAsExecutive = true;
        data.FStageType = stageType;
        data.FStageDate = Now();
        data.FServerTime = Now();
        data.FContent = QStringLiteral("Взято в роботу");
        data.FTaskIds = tasks;
        data.FTaskPartIds = parts;
    }

    std::unique_ptr<TLocalDataModule> module_;
    std::unique_ptr<TTaskStageStore> store_;
};

TEST_F(TaskStageStore, BatchInListOrderOnce)
{
    const int first = AddTask(*tr_, journal_, official_);
    const int whole = AddTask(*tr_, journal_, official_);
    const int third = AddTask(*tr_, journal_, official_);
    const int a = AddPart(*tr_, first, executive_);
    const int c = AddPart(*tr_, third, executive_);
    makeStore();
    TTaskStageData data;
    change(data, QStringLiteral("%1,%2,%3").arg(first).arg(whole).arg(third),
                                 QStringLiteral("%1,NULL,%2").arg(a).arg(c), 1);
    // The new ids go into the SQL below, so the test cannot continue without them.
    ASSERT_TRUE(store_->StoreStage(data));
    EXPECT_TRUE(store_->SavepointSet());
    const QStringList ids = data.FNewStageIds.split(QLatin1Char(','));
    ASSERT_EQ(ids.size(), 3);
    EXPECT_EQ(data.Id.ToString(), ids.first());
    // Ordering by id shows the order of writing. COALESCE is needed because joining a NULL part
    // would make the whole entry NULL, and LIST leaves NULLs out. With tasks 10, 11, 12 and parts
    // 7 and 8 the text is "10:7:1,11:0:1,12:8:1".
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT LIST(TASK_ID || ':' || COALESCE(TASK_PART_ID, 0) || ':' || TASK_STAGE_TYPE) "
                                          "FROM (SELECT * FROM TASK_STAGES WHERE TASK_STAGE_ID IN (%1) ORDER BY TASK_STAGE_ID)")
                                .arg(data.FNewStageIds))
                  .toString(),
              QStringLiteral("%1:%2:1,%3:0:1,%4:%5:1").arg(first).arg(a).arg(whole).arg(third).arg(c));
    EXPECT_TRUE(store_->StoreStage(data)) << "stored already";
    // Rows are counted by task and not by the returned ids, so a duplicate missing from
    // FNewStageIds would show up too.
    EXPECT_EQ(StageRows(*tr_, first) + StageRows(*tr_, whole) + StageRows(*tr_, third), 3);
    // Rolling back to the savepoint undoes the rows, as a cancelled editor does.
    module_->GetQuery(0)->Rollback(TTaskStageStore::SavepointName, false);
    EXPECT_EQ(StageRows(*tr_, first) + StageRows(*tr_, whole) + StageRows(*tr_, third), 0);
}

TEST_F(TaskStageStore, CloseModeGivesEachPartItsStage)
{
    const int task = AddTask(*tr_, journal_, official_);
    const int done = AddPart(*tr_, task, executive_);
    const int open = AddPart(*tr_, task, AddExecutive(*tr_, QStringLiteral("Відділ освіти")));
    // Brings the first part to stage 3, so that the two parts start the closing from different
    // stages.
    AddStage(*tr_, task, done, 3, true);
    makeStore();
    TTaskStageData data;
    // The 99 must not reach any row: in close mode the stage comes from FNextStageTypes, by the
    // part's place in the list.
    change(data, QStringLiteral("%1,%1").arg(task), QStringLiteral("%1,%2").arg(done).arg(open), 99);
    // Closing is a manager's move; the server does not let an executive move a part to stage 5.
    data.FAsExecutive = false;
    data.FCloseMode = true;
    data.FNextStageTypes = QStringLiteral("5,6");
    ASSERT_TRUE(store_->StoreStage(data));
    EXPECT_EQ(PartStage(*tr_, done), 5);
    EXPECT_EQ(PartStage(*tr_, open), 6);
}

// The second part's row is held by another transaction: the first part's row is undone too, the
// stage counts as not stored, and once the other transaction ends the next try stores both.
TEST_F(TaskStageStore, FailureOnALaterPartStoresNone)
{
    // The tasks are committed because another transaction can lock only rows it can see.
    const TTwoTasks t = CommitTwoTasks();
    const int first = t.first, second = t.second, a = t.firstPart, b = t.secondPart;
    // Only the second part is held, so the first part's row really is written before the failure
    // and has to be undone.
    THolder holder = HoldElsewhere(QStringLiteral("UPDATE TASK_PARTS SET TASK_PART_INFO = 'x' WHERE TASK_PART_ID = :P"), {b});

    makeStore();
    // Has to exist before the store is called, because the failure is reported in a message that
    // waits for an answer.
    ModalAnswerer answers;
    TTaskStageData data;
    change(data, QStringLiteral("%1,%2").arg(first).arg(second), QStringLiteral("%1,%2").arg(a).arg(b), 1);
    EXPECT_FALSE(store_->StoreStage(data));
    // One message for the whole batch, not one for each part.
    EXPECT_EQ(answers.Texts().size(), 1);
    // The same data is stored again below, so no id of an undone row may remain in it.
    EXPECT_TRUE(data.Id.IsEmpty());
    EXPECT_TRUE(data.FNewStageIds.isEmpty());
    // tr_ sees its own uncommitted rows, so zero means that the first row was undone, not just
    // left uncommitted.
    EXPECT_EQ(StageRows(*tr_, first) + StageRows(*tr_, second), 0);
    EXPECT_TRUE(store_->SavepointSet()) << "the savepoint stays set";

    // A rollback leaves no newer version of the part's row behind, so tr_ can go on to update it.
    holder.transaction->Rollback();
    ASSERT_TRUE(store_->StoreStage(data));
    // One comma means two ids, one for each part.
    EXPECT_EQ(data.FNewStageIds.count(QLatin1Char(',')), 1);
    EXPECT_EQ(PartStage(*tr_, a), 1);
    EXPECT_EQ(PartStage(*tr_, b), 1);
}

// The server's refusal of a move reaches the user the same way and writes nothing.
TEST_F(TaskStageStore, ServerRefusalWritesNothing)
{
    const int task = AddTask(*tr_, journal_, official_);
    const int part = AddPart(*tr_, task, executive_);
    makeStore();
    ModalAnswerer answers;
    TTaskStageData data;
    // change() acts as the executive, and a newly assigned part may not be moved to stage 5 by
    // him.
    change(data, QString::number(task), QString::number(part), 5);
    EXPECT_FALSE(store_->StoreStage(data));
    ASSERT_EQ(answers.Texts().size(), 1);
    EXPECT_TRUE(answers.Texts().first().contains(QStringLiteral("Перехід доручення на обраний етап не дозволено")))
        << answers.Texts().first().toStdString();
    EXPECT_EQ(StageRows(*tr_, task), 0);
}

// Only integers and "NULL" reach the statement: a faulty list, or a list of parts shorter than the
// list of tasks, raises before anything is written.
TEST_F(TaskStageStore, FaultyListWritesNothing)
{
    const int task = AddTask(*tr_, journal_, official_);
    const int part = AddPart(*tr_, task, executive_);
    makeStore();
    // In the first pair the first task and part are valid, so a store that wrote while still
    // reading would leave a row. The last pair shows that "NULL" is allowed for a part but not for
    // a task.
    for (const auto& [tasks, parts] : {std::pair{QStringLiteral("%1,1 OR 1=1").arg(task), QStringLiteral("%1,NULL").arg(part)},
                                       std::pair{QString::number(task), QStringLiteral("x")},
                                       std::pair{QStringLiteral("%1,%1").arg(task), QString::number(part)},
                                       std::pair{QStringLiteral("NULL"), QStringLiteral("NULL")}}) {
        TTaskStageData data;
        change(data, tasks, parts, 1);
        // A faulty list throws to the caller, unlike a server refusal, which StoreStage reports in
        // a message and answers with false.
        EXPECT_THROW(store_->StoreStage(data), Exception) << tasks.toStdString();
        EXPECT_EQ(StageRows(*tr_, task), 0);
    }
}

}
