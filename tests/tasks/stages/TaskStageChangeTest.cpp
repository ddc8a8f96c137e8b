// The preparation of a change of stage over a schema database, with its own query and through a
// register's query builder: who the change is made for, the combined maps, flags, restriction
// and lists, each refusal with its message, the close mode, and a task locked elsewhere.
#include "framework/foundation/DBExtFormDataModule.h"
#include "shell/Asr.h"
#include "support/ModalAnswerer.h"
#include "support/TaskTestData.h"
#include "tasks/stages/Cesr.h"
#include "tasks/stages/Taskstagedata.h"

#include <gtest/gtest.h>

using namespace dbtest;
using namespace tasktest;

namespace {

// Builds tasks and parts in a test transaction, prepares a change of stage for them and checks the
// filled record or the message shown. This helper turns a task and part into one SQL condition: 5
// and 7 give "(P.TASK_ID=5 AND P.TASK_PART_ID=7)", and a null part gives "IS NULL", since "=NULL"
// matches no row. The fixture's two prepare helpers join such conditions with OR and pass them on,
// while a ModalAnswerer collects the messages. The last test combines restriction words directly
// and needs no database.
QString term(int task, QVariant part)
{
    return QStringLiteral("(P.TASK_ID=%1 AND P.TASK_PART_ID%2)")
        .arg(task)
        .arg(part.isNull() ? QStringLiteral(" IS NULL") : QStringLiteral("=%1").arg(part.toInt()));
}

// The base fixture supplies the database, the transaction and the default journal, official and
// executive. This class adds the data module, which works on that same transaction and so sees
// rows the tests have not committed.
class TaskStageChange : public TaskSchemaTest {
protected:
    void SetUp() override
    {
        // The base must go first, because the module is built from the database and transaction it
        // prepares.
        TaskSchemaTest::SetUp();
        module_ = std::make_unique<TLocalDataModule>(database_.get(), tr_.get(), nullptr);
        module_->CreateQueries(1, false, true, 0);
    }
    void TearDown() override
    {
        // The module was given plain pointers to the database and transaction, so it is released
        // before the base takes them down.
        module_.reset();
        TaskSchemaTest::TearDown();
    }

    // No terms give an empty condition, and then the source alone chooses the rows. The second
    // argument tells the preparation that several parts were asked for, which for example selects
    // between the singular and the plural message about missing records.
    bool prepare(TTaskStageData& stage, const QStringList& terms, bool ignoreClosed = false, const QString& source = {})
    {
        const QString condition = terms.isEmpty() ? QString() : QLatin1Char('(') + terms.join(" OR ") + QLatin1Char(')');
        return stage.PrepareTaskStageChange(condition, terms.size() > 1, module_.get(), 0, nullptr, 0xB014, source,
                                            ignoreClosed);
    }

    // The register variant over a source of the columns of TASK_PARTS_VIEW; without rights in
    // the source the builder joins them as CS and AR.
    bool prepareFromRegister(TTaskStageData& stage, const QStringList& terms, const QString& source, bool rightsInView)
    {
        // Stands in for a register's own query. The fields and the extra condition come from the
        // preparation; the source, the joins and the FIRSTTASK filter are added here. Joining on
        // 1=1 with LEFT JOIN keeps a part's row even when a procedure returns nothing for it.
        const auto build = [&](const QString& fields, const QString& extra, std::int32_t, bool) {
            QString sql = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ") + source + QStringLiteral(" P");
            if (!rightsInView)
                sql += QStringLiteral(
                    " LEFT JOIN COMPL$GETLINKEDDOCSSTATE(P.TASK_ID,P.TASK_SUBTYPE) CS ON 1=1"
                    " LEFT JOIN COMPL$GETTASKACCESSRIGHTS(P.REG_JOURNAL_ID,P.TASK_ID,P.TASK_TYPE,P.TASK_OFFICIAL_ID,"
                    "P.TASK_EXECUTIVE_TYPE,P.TASK_PART_PARAMS,P.TASK_STAGE_TYPE,NULL,P.TASK_PART_ID,P.CURATOR_ID,"
                    "P.EXECUTIVE_ID) AR ON 1=1");
            // extra follows an AND, so it must arrive in its own parentheses: AND binds tighter
            // than OR, and without them the second term would escape the FIRSTTASK filter.
            return sql + QStringLiteral(" WHERE P.TASK_ID > :FIRSTTASK AND ") + extra;
        };
        // The builder's text has a parameter of its own, which has to be bound before the query
        // opens. The value 0 lets any positive task id through.
        const auto params = [](TIBQuery* q, std::int32_t, bool) {
            q->ParamByName(QStringLiteral("FIRSTTASK")).SetAsInteger(0);
        };
        return stage.PrepareRegisterTaskStageChange(nullptr, module_.get(), 0xB000, 0, build, params, 2, true,
                                                    rightsInView, QLatin1Char('(') + terms.join(" OR ") + QLatin1Char(')'),
                                                    terms.size() > 1);
    }

    std::unique_ptr<TLocalDataModule> module_;
};

TEST_F(TaskStageChange, AsExecutiveCombinesThePartsOfOnePerson)
{
    // This journal allows a lower bound of 3 days and an upper bound of 2 days and has the on-line
    // accounting bit 0x40. The journal of the first task has a lower bound of 1 day and neither of
    // the others, so the combined result must take 1 day from one and 2 days from the other.
    const int onLine = AddJournal(*tr_, 0x40, (1u << 14) | 3u | (1u << 29) | (2u << 15));
    const int first = AddTask(*tr_, AddJournal(*tr_, 0, (1u << 14) | 1u), official_);
    const int second = AddTask(*tr_, onLine, official_);
    // Part a has flags 3 and part b has 4. Bit 0 is missing in b, so it drops out; bit 1 from a
    // and bit 2 from b are both kept, giving 2 + 4 = 6.
    const int a = AddPart(*tr_, first, executive_, 1 | 2);
    const int b = AddPart(*tr_, second, executive_, 4);
    AddStage(*tr_, first, a, 1, true);

    ModalAnswerer answers;
    TTaskStageData stage;
    stage.FAsExecutive = true;
    ASSERT_TRUE(prepare(stage, {term(first, a), term(second, b)}));
    EXPECT_TRUE(answers.Texts().isEmpty());
    EXPECT_EQ(stage.FActor.Key.ToString(), QString::number(executive_));
    EXPECT_EQ(stage.FActor.GetText(0), QStringLiteral("Відділ звернень"));
    // The class follows the person the change is made for: 0 for an executive here, 1 for the
    // ordinary manager and 2 for a correspondent in the tests below.
    EXPECT_EQ(stage.FExecutiveClass, 0);
    EXPECT_NE(stage.FServerTime, 0.0);
    // Part a stands "В роботі" (row 0x0C), part b "Призначене" (row 0x0E).
    EXPECT_EQ(stage.FStagesMap, 0x0Cu);
    // The parts allow stages to the executive, but the map of term changes stays 0 for him.
    EXPECT_EQ(stage.FTermChangesMap, 0u);
    EXPECT_EQ(stage.FPartFlags, 6) << "bit 0 only when every part has it, bits 1-2 when any has";
    EXPECT_TRUE(stage.FOnLineAccounting);
    EXPECT_GT(stage.FLastStageDate, 0.0) << "the stage date of part a";
    EXPECT_LE(stage.FLastStageDate, stage.FServerTime);
    // The latest of the lower bounds (1 day) and the only upper bound (2 days).
    EXPECT_TRUE(stage.FDateRestriction.HasLowerLimit());
    EXPECT_DOUBLE_EQ(stage.FDateRestriction.LowerLimitDays(), 1.0);
    EXPECT_DOUBLE_EQ(stage.FDateRestriction.UpperLimitDays(), 2.0);
    EXPECT_EQ(stage.FTaskIds, QStringLiteral("%1,%2").arg(first).arg(second));
    EXPECT_EQ(stage.FTaskPartIds, QStringLiteral("%1,%2").arg(a).arg(b));
    // One comma means two entries, one for each task's journal.
    EXPECT_EQ(stage.FRegJournalIds.count(QLatin1Char(',')), 1);
    // This list is filled in close mode, which is off here.
    EXPECT_TRUE(stage.FNextStageTypes.isEmpty());
}

TEST_F(TaskStageChange, RefusalsInTheirOrder)
{
    const int other = AddExecutive(*tr_, QStringLiteral("Відділ освіти"));
    const int task = AddTask(*tr_, journal_, official_);
    const int mine = AddPart(*tr_, task, executive_);
    const int theirs = AddPart(*tr_, task, other);
    // Same task and same executive as the part mine, so the lock flag set next is the only thing
    // that can exclude it.
    const int lockedByChild = AddPart(*tr_, task, executive_);
    Scalar(*tr_, QStringLiteral("UPDATE TASK_PARTS SET IS_LOCKED_BY_CHILD = 1 WHERE TASK_PART_ID = :P"), {lockedByChild});
    // This part gets a task of its own and is then moved to stage 1, so its rights come from
    // another row of the stage map than those of the parts still at the start.
    const int working = AddPart(*tr_, AddTask(*tr_, journal_, official_), executive_);
    // The task was created inside the call above and its id was not kept, so it is read back
    // through the part.
    const int workingTask = Scalar(*tr_, QStringLiteral("SELECT TASK_ID FROM TASK_PARTS WHERE TASK_PART_ID = :P"), {working}).toInt();
    AddStage(*tr_, workingTask, working, 1, true);

    // maps may be left empty when the default stage maps will do. An empty message means that
    // nothing may be shown.
    struct Case {
        const char* name;
        bool asExecutive;
        QStringList terms;
        std::function<void(TIBTransaction&)> maps;
        QString message;
        bool prepared;
    };
    // The two map cases differ in where the stages run out. With 0x0402 the two parts get the rows
    // 0x02 and 0x04, each allowing something, but 0x02 & 0x04 is 0, so nothing is common. With
    // 0x8000 the low byte is 0, so the single part has no stage to go to at all.
    const Case cases[] = {
        {"two executives", true, {term(task, mine), term(task, theirs)}, {}, Cesr::_strTaskStageChangeEM4, false},
        {"one manager for both", false, {term(task, mine), term(task, theirs)}, {}, QString(), true},
        {"only parts locked by a child, one", true, {term(task, lockedByChild)}, {}, Asr::_msgRecordNotExists, false},
        {"only parts locked by a child, several", true, {term(task, lockedByChild), term(task, lockedByChild)}, {},
         Asr::_msgRecordsNotExists, false},
        {"a part locked by a child is left out", true, {term(task, mine), term(task, lockedByChild)}, {}, QString(), true},
        {"each allows a stage, none is common", true, {term(task, mine), term(workingTask, working)},
         [](TIBTransaction& tr) { SetGlobalMap(tr, QStringLiteral("DEFEXECUTIVETASKSTAGESMAP"), 0x0402); },
         Cesr::_strTaskStageChangeEM2, false},
        {"no stage for the manager", false, {term(task, mine)},
         [](TIBTransaction& tr) { SetGlobalMap(tr, QStringLiteral("DEFMANAGERTASKSTAGESMAP"), 0x8000); },
         Cesr::_strTaskStageChangeEM1, false},
    };
    for (const Case& c : cases) {
        // A case may overwrite a global map. The savepoint lets the rollback at the end of the
        // loop restore it, so no case depends on the one before it.
        Scalar(*tr_, QStringLiteral("SAVEPOINT CASE_MAPS"));
        // An empty std::function tests as false; calling it would throw.
        if (c.maps)
            c.maps(*tr_);
        // A new answerer for each case keeps the messages of earlier cases out of the comparison.
        ModalAnswerer answers;
        TTaskStageData stage;
        stage.FAsExecutive = c.asExecutive;
        EXPECT_EQ(prepare(stage, c.terms), c.prepared) << c.name;
        EXPECT_EQ(answers.Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.name;
        // Among the prepared cases only the one with the left-out part is made for an executive.
        // Its list must name just the part mine, though two parts were asked for.
        if (c.prepared && c.asExecutive) {
            EXPECT_EQ(stage.FTaskPartIds, QString::number(mine)) << c.name;
        }
        // The checks above are EXPECT and not ASSERT, so this rollback is reached even when one of
        // them fails.
        Scalar(*tr_, QStringLiteral("ROLLBACK TO SAVEPOINT CASE_MAPS"));
    }
}

TEST_F(TaskStageChange, CloseModeListsEachPartsNextStage)
{
    const int task = AddTask(*tr_, journal_, official_);
    const int done = AddPart(*tr_, task, executive_);
    const int open = AddPart(*tr_, task, AddExecutive(*tr_, QStringLiteral("Відділ освіти")));
    // The parts stand at stages 3 and 1, which call for different closing stages: the finished one
    // goes on to 5, the one still in work to 6. The expected list "5,6" therefore has one entry
    // per part, not one common stage.
    AddStage(*tr_, task, done, 3, true);
    AddStage(*tr_, task, open, 1, true);

    ModalAnswerer answers;
    TTaskStageData stage;
    stage.FCloseMode = true;
    ASSERT_TRUE(prepare(stage, {term(task, done), term(task, open)}));
    EXPECT_TRUE(answers.Texts().isEmpty()) << "no one-person check in close mode";
    EXPECT_EQ(stage.FNextStageTypes, QStringLiteral("5,6"));
    // The parts belong to two executives and no single person is chosen, so the actor stays empty
    // and the class keeps its cleared value of 1.
    EXPECT_TRUE(stage.FActor.Key.IsEmpty());
    EXPECT_EQ(stage.FExecutiveClass, 1);

    // A manager whose row of "В роботі" lacks "Скасоване" may not close that part.
    SetGlobalMap(*tr_, QStringLiteral("DEFMANAGERTASKSTAGESMAP"), 0x000000E0F0C120E0);
    // A second record is used, but the same answerer, which was still empty after the first
    // preparation; the one message found below therefore belongs to this refusal.
    TTaskStageData refused;
    refused.FCloseMode = true;
    EXPECT_FALSE(prepare(refused, {term(task, done), term(task, open)}));
    EXPECT_EQ(answers.Texts(), QStringList{Cesr::_strCloseUnclosedSelfDocTasksEM1});
}

// A blank condition adds none: the source alone chooses the parts; a task without parts gives
// "NULL"; parts without stage dates leave the lower bound of the stage date at 0.
TEST_F(TaskStageChange, BlankConditionAndWholeTask)
{
    const int task = AddTask(*tr_, journal_, official_);
    TTaskStageData stage;
    stage.FAsExecutive = false;
    // The source is a SELECT in parentheses, so that it can stand in the FROM clause like a view.
    // It still returns a row for a task without parts, with no part id in it.
    ASSERT_TRUE(prepare(stage, {}, false, QStringLiteral("(SELECT * FROM TASK_PARTS_VIEW WHERE TASK_ID = %1)").arg(task)));
    EXPECT_EQ(stage.FTaskIds, QString::number(task));
    EXPECT_EQ(stage.FTaskPartIds, QStringLiteral("NULL"));
    EXPECT_EQ(stage.FLastStageDate, 0.0);
    EXPECT_EQ(stage.FActor.GetText(0), QStringLiteral("Голова"));
    EXPECT_EQ(stage.FStagesMap, 0x60u) << "the manager's row of \"Призначене\"";
}

// Another user's lock on one of the tasks ends the preparation through the error handler; the
// locks taken so far stay with the caller's transaction and nothing is written.
TEST_F(TaskStageChange, TaskLockedElsewhere)
{
    // The tasks must be committed, because another connection cannot see or lock rows that exist
    // only in this test's transaction.
    const TTwoTasks t = CommitTwoTasks();
    const int free = t.first, held = t.second, a = t.firstPart, b = t.secondPart;
    // holder keeps the other transaction open, and with it the lock, until the rollback near the
    // end of the test.
    THolder holder = HoldElsewhere(QStringLiteral("SELECT TASK_ID FROM COMPL$LOCKTASK(:T)"), {held});

    ModalAnswerer answers;
    TTaskStageData stage;
    stage.FAsExecutive = true;
    EXPECT_FALSE(prepare(stage, {term(free, a), term(held, b)}));
    // This is an ASSERT because the lines below call first(), which must not be used on an empty
    // list.
    ASSERT_EQ(answers.Texts().size(), 1);
    EXPECT_TRUE(answers.Texts().first().contains(QLatin1String("conflict"), Qt::CaseInsensitive) ||
                answers.Texts().first().contains(QLatin1String("deadlock"), Qt::CaseInsensitive))
        << answers.Texts().first().toStdString();
    holder.transaction->Rollback();
    // Row counts cannot be negative, so a sum of 0 means that neither task received a stage.
    EXPECT_EQ(StageRows(*tr_, free) + StageRows(*tr_, held), 0);
}

TEST_F(TaskStageChange, RegisterVariant)
{
    const int correspondent = AddCorrespondent(*tr_, QStringLiteral("Обласна рада"));
    const int own = AddTask(*tr_, journal_, official_);
    // The correspondent given here makes the task external, so its manager is that correspondent
    // and not the official.
    const int external = AddTask(*tr_, journal_, official_, 0, 5, correspondent);
    const int a = AddPart(*tr_, own, executive_);
    const int b = AddPart(*tr_, external, executive_);

    ModalAnswerer answers;
    TTaskStageData manager;
    ASSERT_TRUE(prepareFromRegister(manager, {term(external, b)}, QStringLiteral("TASK_PARTS_VIEW"), false));
    EXPECT_EQ(manager.FExecutiveClass, 2) << "the manager of an external task is its correspondent";
    EXPECT_EQ(manager.FActor.Key.ToString(), QString::number(correspondent));
    EXPECT_EQ(manager.FActor.GetText(0), QStringLiteral("Обласна рада"));

    // Both parts have the same executive, but one task is managed by the official and the other by
    // the correspondent. Prepared for the manager, that makes two different persons and is
    // refused.
    TTaskStageData mixed;
    EXPECT_FALSE(prepareFromRegister(mixed, {term(own, a), term(external, b)}, QStringLiteral("TASK_PARTS_VIEW"), false));
    EXPECT_EQ(answers.Texts(), QStringList{Cesr::_strTaskStageChangeEM3});

    // A source that carries the rights and the documents' state itself.
    const QString withRights = QStringLiteral(
        "(SELECT V.*, IIF(V.TASK_ID = %1, 1, 0) AS IS_CLOSED_DOCS, R.CX_MANAGER_TASK_STAGES_MAP, "
        "R.CX_MANAGER_TERM_CHANGES_MAP, R.MANAGER_TS_DATE_RESTRICTION, R.CX_EXECUTIVE_TASK_STAGES_MAP, "
        "R.EXECUTIVE_TS_DATE_RESTRICTION FROM TASK_PARTS_VIEW V LEFT JOIN COMPL$GETTASKACCESSRIGHTS(V.REG_JOURNAL_ID,"
        "V.TASK_ID,V.TASK_TYPE,V.TASK_OFFICIAL_ID,V.TASK_EXECUTIVE_TYPE,V.TASK_PART_PARAMS,V.TASK_STAGE_TYPE,NULL,"
        "V.TASK_PART_ID,V.CURATOR_ID,V.EXECUTIVE_ID) R ON 1=1)")
                                 .arg(external);
    TTaskStageData executive;
    executive.FAsExecutive = true;
    // The source marks IS_CLOSED_DOCS as 1 for the external task alone, so this task passes. Its
    // part has not left the first stage, and 0x0E is the executive's row there.
    ASSERT_TRUE(prepareFromRegister(executive, {term(own, a)}, withRights, true));
    EXPECT_EQ(executive.FStagesMap, 0x0Eu);
    TTaskStageData closedDocs;
    closedDocs.FAsExecutive = true;
    // The same source and rights, but the task now has IS_CLOSED_DOCS = 1, and that is enough to
    // refuse the change.
    EXPECT_FALSE(prepareFromRegister(closedDocs, {term(external, b)}, withRights, true));
    // The answerer already holds the message of the mixed case, so only the last text is compared.
    EXPECT_EQ(answers.Texts().last(), QString(Cesr::_strTaskDocumentsClosed));
}

TEST(TaskStageRestrictions, CombinedRestrictionKeepsTheNarrowestBounds)
{
    struct Case {
        std::uint32_t a, b;
        double lower, upper; // -1: no such bound
    };
    // Bit 14 switches the lower bound on and the low bits hold its amount, in days or, with bit 12
    // set, in hours: 5 hours is 5/24 of a day. Bit 29 switches the upper bound on, with its amount
    // starting at bit 15.
    const std::uint32_t lower2d = (1u << 14) | 2u, lower5h = (1u << 14) | (1u << 12) | 5u;
    const std::uint32_t upper3d = (1u << 29) | (3u << 15), upper1d = (1u << 29) | (1u << 15);
    // The smaller amount wins on each side separately: 2 days against 5 hours gives 5/24, and 3
    // days against 1 day gives 1. A missing bound does not count as 0, so 2 days combined with
    // nothing stays 2 days, whichever operand comes first.
    const Case cases[] = {
        {0, 0, -1, -1},
        {lower2d, 0, 2, -1},
        {0, lower2d, 2, -1},
        {lower2d, lower5h, 5.0 / 24, -1},
        {lower2d | upper1d, lower5h | upper3d, 5.0 / 24, 1},
        {upper3d, lower2d | upper1d, 2, 1},
    };
    for (const Case& c : cases) {
        const TDateRestriction r = CombineDateRestrictions(TDateRestriction(c.a), TDateRestriction(c.b));
        // A bound is expected when its number is not negative. The amount is compared only in that
        // case, since -1 stands for no bound and is not a value to match.
        EXPECT_EQ(r.HasLowerLimit(), c.lower >= 0);
        EXPECT_EQ(r.HasUpperLimit(), c.upper >= 0);
        if (c.lower >= 0) {
            EXPECT_DOUBLE_EQ(r.LowerLimitDays(), c.lower);
        }
        if (c.upper >= 0) {
            EXPECT_DOUBLE_EQ(r.UpperLimitDays(), c.upper);
        }
    }
}

}
