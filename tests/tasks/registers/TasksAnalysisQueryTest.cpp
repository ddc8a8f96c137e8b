// The statement of the analysis of work with tasks: every variant, volume, kind and control
// choice prepared and run on the schema database with its parameters; the counts of one
// executive's parts at two dates; and the stored ordering read back only when whole.
#include "framework/pickers/HardMultiSelectorData.h"
#include "platform/IBSQL.h"
#include "support/TaskTestData.h"
#include "tasks/registers/TasksAnalysisQuery.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tasktest;

namespace {

// The year is fixed at 2027 and the "today" given to the builder is a fixed day too, so the
// expected counts do not depend on the clock.
TDateTime day(int month, int d) { return EncodeDate(2027, month, d); }
// A day as the statements take it from a text.
QString sqlDay(TDateTime value) { return DateToQDate(value).toString(QStringLiteral("yyyy-MM-dd")); }

// Binds every parameter of the statement (each one must have a value) and runs it; the rows by
// executive, each a map of column to value.
std::map<int, std::map<QString, QVariant>> runAnalysis(TIBTransaction& tr, const TTasksAnalysisStatement& st,
                                                       int* columns = nullptr)
{
    // The statement runs on the test's own transaction, so it sees the rows the test has inserted
    // without a commit.
    TIBSQL q(tr.DefaultDatabase(), &tr);
    q.SetSQLText(st.Text);
    q.Prepare();
    // Equal numbers here and a parameter found for each entry below together mean that no
    // parameter of the text is left without a value and no value is left over.
    EXPECT_EQ(q.ParamCount(), int(st.Params.size())) << st.Text.toStdString();
    for (const auto& [name, value] : st.Params) {
        TParam* param = q.FindParam(name);
        EXPECT_TRUE(param) << name.toStdString();
        // EXPECT_TRUE does not stop the test, so a missing name is skipped here before the pointer
        // is used.
        if (!param)
            continue;
        // A null value is a legitimate one and goes in as SQL NULL. ONLINEACCOUNTING is bound this
        // way when no time part is chosen.
        if (value.IsNull())
            param->Clear();
        else
            param->SetValue(value);
    }
    std::map<int, std::map<QString, QVariant>> rows;
    q.ExecQuery();
    // The column count comes from the executed statement and not from a row, so a caller gets it
    // even when the analysis returns nothing.
    if (columns)
        *columns = q.FieldCount();
    while (!q.Eof()) {
        std::map<QString, QVariant> row;
        for (int i = 0; i < q.FieldCount(); ++i)
            row[q.Fields(i).FieldName()] = q.Fields(i).Value().ToQVariant();
        // The key is the executive, so a second row for the same one would replace the first. The
        // size of the result counts executives, not fetched rows.
        rows[q.FieldByName(QStringLiteral("TASK_EXECUTIVE_ID")).AsInteger()] = row;
        q.Next();
    }
    q.Close();
    return rows;
}

// Gives the tests dated task parts with stages and a parameter set for the schema's journal. The
// counts depend on dates alone, so the helpers write the dates explicitly and leave none to a
// default.
class TasksAnalysis : public TaskSchemaTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first, because the statements below already use its transaction and
        // its journal.
        TaskSchemaTest::SetUp();
        {
            // The guard lives for this block alone, so it covers the change of the journal's
            // department and not the statements after it.
            const dbtest::FullRights admin(*tr_);
            dbtest::Scalar(*tr_, QStringLiteral("UPDATE REGISTRATION_JOURNALS SET DEPARTMENT_INFO_ID = 1 WHERE REG_JOURNAL_ID = :P1"),
                           {journal_});
        }
        // A USER_TRANSACTION context variable belongs to one transaction, so it has to be set on
        // tr_, where the stages are inserted and the analysis is run.
        dbtest::Scalar(*tr_, QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'RZ_SYSTEM_STAGES', '1') FROM RDB$DATABASE"));
    }

    // Creates a task of its own for the part, so parts with different given dates do not share a
    // TASK_DATE. The given date belongs to the task and the term to the part, hence the two
    // updates after the inserts.
    int part(int executive, TDateTime given, TDateTime term)
    {
        const int task = AddTask(*tr_, journal_, official_);
        dbtest::Scalar(*tr_, QStringLiteral("UPDATE TASKS SET TASK_DATE = :P1 WHERE TASK_ID = :P2"),
                       {sqlDay(given), task});
        const int p = AddPart(*tr_, task, executive);
        dbtest::Scalar(*tr_, QStringLiteral("UPDATE TASK_PARTS SET EXECUTE_DATE = :P1 WHERE TASK_PART_ID = :P2"),
                       {sqlDay(term), p});
        // stage() needs the task as well as the part and looks it up here.
        tasks_[p] = task;
        return p;
    }
    // Adds one stage row dated to the day. The part must come from part(): for another id the map
    // lookup would insert a zero task and the row would name that task.
    void stage(int p, int type, TDateTime when)
    {
        dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO TASK_STAGES (TASK_ID, TASK_PART_ID, TASK_STAGE_TYPE, TASK_STAGE_DATE) "
                                            "VALUES (:P1, :P2, :P3, :P4)"),
                       {tasks_[p], p, type, sqlDay(when)});
    }

    // The common start of the tests' parameters. IncludeUnused is on, so the condition on
    // executives not in use is absent unless a case turns it off.
    TTasksAnalysisParams params(TTasksAnalysisVariant variant)
    {
        TTasksAnalysisParams p;
        p.ReportVariant = variant;
        p.JournalId = Variant(journal_);
        p.IncludeUnused = true;
        return p;
    }

    // The rows of the analysis from 1 January to stop, as of other, made on 1 March.
    std::map<int, std::map<QString, QVariant>> analysis(TTasksAnalysisVariant variant, TDateTime stop, TDateTime other,
                                                        int violations)
    {
        TTasksAnalysisParams p = params(variant);
        p.StartDate = day(1, 1);
        p.StopDate = stop;
        p.OtherDate = other;
        p.Violations = violations;
        // 1 March stands for today. Stop and other date are both set above, so the builder has no
        // need to fall back on it for them.
        return runAnalysis(*tr_, BuildTasksAnalysisStatement(p, day(3, 1)));
    }

    std::map<int, int> tasks_;
};

TEST_F(TasksAnalysis, EveryChoicePreparesAndRuns)
{
    // The parameters hold a pointer to this object, so it is declared outside the cases and
    // outlives the statements built from them.
    THardMultiSelectorData managers;
    managers.Selection = QString::number(official_);
    // The fragments must be found in, or be absent from, the text. They are compared literally,
    // blanks included, so a change of spacing in the builder shows up here.
    struct Case {
        const char* name;
        std::function<void(TTasksAnalysisParams&)> set;
        QStringList present, absent;
    };
    const Case cases[] = {
        {"given, defaults", [](auto&) {},
         {"LEFT JOIN LINKS L ON L.LINK_TYPE IN (103,104)", "T.EXECUTIVE_ID IS NOT NULL", "T.TASK_DATE<:STOPDATE",
          "COUNT(DISTINCT IIF(S.LAST_STAGE_TYPE=0,T.TASK_PART_ID,NULL)) AS TASKS_S0,", "AS ALL_DOCUMENTS FROM"},
         {"ORDER BY", "TASKSUBTYPE", "TASKTYPES", "SS ON"}},
        {"current, curators of a category",
         [](auto& p) {
             // TargetType 1 turns the target from the executive to the curator, and TargetVolume 1
             // takes a category with its list. The join is therefore made on CURATOR_CATEGORY_ID,
             // and the current state counts up to OTHERDATE.
             p.ReportVariant = TTasksAnalysisVariant::Current;
             p.TargetType = 1;
             p.TargetVolume = 1;
             p.TargetId = Variant(1);
         },
         {"INNER JOIN COMPL$CATEGORIESTOLIST(:ID,1) C ON C.CATEGORY_ID=T.CURATOR_CATEGORY_ID ", ":OTHERDATE,:ONLINEACCOUNTING) SS ON 1=1",
          "T.TASK_DATE<:OTHERDATE", "NOT(T.CURRENT_TASK_STAGE_TYPE IN (5,6) AND T.CURRENT_TASK_STAGE_DATE<:STOPDATE)",
          "AS VIOLATED_TASKS_S4_E FROM"},
         {"LINKS", "IS NOT NULL"}},
        {"given, executives of a group pack, not in use left out",
         [](auto& p) {
             // With the target type left as it is, the group pack is joined on EXECUTIVE_ID.
             // Turning IncludeUnused off adds TASK_EXECUTIVE_UNUSED=0.
             p.TargetVolume = 2;
             p.TargetId = Variant(1);
             p.IncludeUnused = false;
         },
         {"INNER JOIN COMPL$GROUPPACKROLLOUT(:ID) G ON G.ROLLOUT_ID=T.EXECUTIVE_ID ", "LEFT JOIN LINKS L",
          "T.TASK_EXECUTIVE_UNUSED=0"},
         {}},
        {"one curator, journal type, one control, some kinds, managers",
         [&](auto& p) {
             // A single curator needs no join, just CURATOR_ID=:ID. IncludeUnused is off here as
             // well, yet the condition on unused executives must not appear for this target. One
             // control left of two becomes an equality, while partly ticked kinds become bit
             // masks.
             p.TargetType = 1;
             p.TargetVolume = 3;
             p.TargetId = Variant(official_);
             p.IncludeUnused = false;
             p.JournalType = 2;
             p.AdditionalControl = false;
             p.SubordinateTasks = false;
             p.OtherExecutive = true;
             p.MainExecutive = false;
             p.Managers = &managers;
             p.TimePart = 2;
             p.Violations = 1;
         },
         {"T.CURATOR_ID=:ID", "T.REG_JOURNAL_TYPE=:REGJOURNALTYPE", "T.TASK_SUBTYPE=:TASKSUBTYPE",
          "BIN_AND(BIN_SHL(1,T.TASK_TYPE),:TASKTYPES)!=0", "T.TASK_OFFICIAL_ID",
          "BIN_AND(BIN_SHL(1,T.TASK_EXECUTIVE_TYPE),:EXECUTIVETYPES)!=0"},
         {"TASK_EXECUTIVE_UNUSED", "JOIN COMPL$CATEGORIESTOLIST"}},
        {"no kinds ticked adds no kind condition",
         [](auto& p) {
             // Nothing ticked in a group means no restriction, not an empty result, so none of the
             // three parameters may be written.
             p.MainTasks = p.SubordinateTasks = p.AdditionalTasks = false;
             p.MainExecutive = p.AddExecutive = p.OtherExecutive = false;
             p.MainControl = p.AdditionalControl = false;
         },
         {},
         {"TASKTYPES", "EXECUTIVETYPES", "TASKSUBTYPE"}},
        {"ordering by sequence, then by list order; sequences from 5 ignored",
         [](auto& p) {
             // The code's first number is the direction (1 ascending, 2 descending), the second
             // the sequence. The third entry has sequence 0 and leads as ALL_TASKS DESC; the first
             // and fourth share sequence 1 and keep their list order, name before violated tasks;
             // the second, with sequence 4, is dropped, so the executive's code is not in the
             // order.
             p.Ordering = {MakeOrderingCode(1, 1), MakeOrderingCode(1, 4), MakeOrderingCode(2, 0), MakeOrderingCode(2, 1)};
         },
         {" ORDER BY ALL_TASKS DESC,TASK_EXECUTIVE_NAME,ALL_VIOLATED_TASKS DESC"},
         {"TASK_EXECUTIVE_CODE DESC", ",TASK_EXECUTIVE_CODE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from fresh parameters, so the choices of one do not reach the next.
        TTasksAnalysisParams p = params(TTasksAnalysisVariant::Given);
        c.set(p);
        const TTasksAnalysisStatement st = BuildTasksAnalysisStatement(p, day(3, 1));
        for (const QString& part : c.present)
            EXPECT_TRUE(st.Text.contains(part)) << part.toStdString() << "\n" << st.Text.toStdString();
        for (const QString& part : c.absent)
            EXPECT_FALSE(st.Text.contains(part)) << part.toStdString();
        int columns = 0;
        // A fragment check cannot show that the SQL is valid, so the text is prepared and run as
        // well. An exception is reported for this case and the loop goes on.
        EXPECT_NO_THROW(runAnalysis(*tr_, st, &columns));
        // Four leading columns plus the counts: 25 columns for the given tasks, 39 for the current
        // state.
        EXPECT_EQ(columns, 4 + (p.ReportVariant == TTasksAnalysisVariant::Given ? 21 : 35));
    }
}

TEST_F(TasksAnalysis, ParametersTakeTheirValues)
{
    TTasksAnalysisParams p = params(TTasksAnalysisVariant::Current);
    p.JournalType = 1;
    p.MainControl = false;
    p.AdditionalTasks = false;
    p.StartDate = day(1, 1) + 0.5;  // the time of day is dropped
    p.Violations = 0;
    TTasksAnalysisStatement st = BuildTasksAnalysisStatement(p, day(3, 1) + 0.25);
    // The journal type is numbered one higher in the choice than in the statement: 1 is bound as
    // 0.
    EXPECT_EQ(st.Params.at("REGJOURNALTYPE").ToInt(), 0);
    EXPECT_EQ(st.Params.at("TASKSUBTYPE").ToInt(), 2);
    // The mask has one bit per task type. Leaving out the additional tasks keeps bits 1 and 2, and
    // 2 + 4 = 6.
    EXPECT_EQ(st.Params.at("TASKTYPES").ToInt(), 6);
    EXPECT_EQ(st.Params.at("STARTDATE").ToDateTime(), day(1, 1));
    // Neither stop nor other date was set, so both take the day passed to the builder, 1 March,
    // without its quarter of a day.
    EXPECT_EQ(st.Params.at("STOPDATE").ToDateTime(), day(3, 1));
    EXPECT_EQ(st.Params.at("OTHERDATE").ToDateTime(), day(3, 1));
    // Null until a time part is chosen; further down TimePart 1 makes it 0.
    EXPECT_TRUE(st.Params.at("ONLINEACCOUNTING").IsNull());
    EXPECT_EQ(st.Params.at("VIOLATIONTYPE").ToInt(), 0);
    // No target was chosen, so the statement has no :ID and the map must have no entry for it. A
    // leftover entry would break the parameter count in runAnalysis().
    EXPECT_EQ(st.Params.count("ID"), 0u);
    p.TimePart = 1;
    st = BuildTasksAnalysisStatement(p, day(3, 1));
    EXPECT_EQ(st.Params.at("ONLINEACCOUNTING").ToInt(), 0);
}

TEST_F(TasksAnalysis, CountsAnExecutivesPartsAtTwoDates)
{
    // Executed after its term of 15 January, then completed; still in work; given too late.
    const int late = part(executive_, day(1, 10), day(1, 15));
    stage(late, 0, day(1, 10));
    stage(late, 1, day(1, 12));
    stage(late, 3, day(1, 20));
    stage(late, 5, day(1, 25));
    // The term of 28 February lies after all the dates used below, so this part is not among the
    // violated ones.
    const int open = part(executive_, day(1, 11), day(2, 28));
    stage(open, 0, day(1, 11));
    stage(open, 1, day(1, 13));
    // Given on 5 February: outside a stop date of 1 February, but new in a current state that runs
    // from 28 January to 10 February.
    const int after = part(executive_, day(2, 5), day(2, 28));
    stage(after, 0, day(2, 5));

    struct Case {
        const char* name;
        TTasksAnalysisVariant variant;
        TDateTime stop, other;
        int violations;
        std::map<QString, int> counts;
    };
    // The cut dates are exclusive. On 22 January the late part is in stage 3, entered on the 20th;
    // by the 30th it has moved to stage 5, still violated by its term of the 15th. A stop date of
    // 11 January leaves out the part given on that very day. In the last case the late part was
    // completed on 25 January, before the stop date, so the two counted are the open part and the
    // new one.
    const Case cases[] = {
        {"given, as of 22 January", TTasksAnalysisVariant::Given, day(2, 1), day(1, 22), 2,
         {{"ALL_TASKS", 2}, {"ALL_VIOLATED_TASKS", 1}, {"TASKS_S1", 1}, {"TASKS_S3", 1}, {"VIOLATED_TASKS_S3", 1},
          {"TASKS_S5", 0}, {"ALL_RORADOZURO", 0}}},
        {"given, as of 30 January", TTasksAnalysisVariant::Given, day(2, 1), day(1, 30), 2,
         {{"ALL_TASKS", 2}, {"TASKS_S3", 0}, {"TASKS_S5", 1}, {"VIOLATED_TASKS_S5", 1}}},
        {"given, violations not computed", TTasksAnalysisVariant::Given, day(2, 1), day(1, 30), 0,
         {{"ALL_VIOLATED_TASKS", 0}, {"VIOLATED_TASKS_S5", 0}}},
        {"given, stop date 11 January leaves the second out", TTasksAnalysisVariant::Given, day(1, 11), day(1, 30), 2,
         {{"ALL_TASKS", 1}}},
        {"current, 15 to 30 January", TTasksAnalysisVariant::Current, day(1, 15), day(1, 30), 2,
         {{"ALL_TASKS", 2}, {"ALL_TASKS_S", 2}, {"TASKS_S1_S", 2}, {"NEW_TASKS", 0}, {"EXECUTED_TASKS", 1},
          {"VIOLATED_EXECUTED_TASKS", 1}, {"CLOSED_TASKS", 1}, {"ALL_TASKS_E", 1}, {"TASKS_S1_E", 1}}},
        {"current, completed before the stop date left out", TTasksAnalysisVariant::Current, day(1, 28), day(2, 10), 2,
         {{"ALL_TASKS", 2}, {"NEW_TASKS", 1}, {"ALL_TASKS_E", 2}, {"TASKS_S0_E", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = analysis(c.variant, c.stop, c.other, c.violations);
        // An assertion that ends the test, because begin() is dereferenced next and an empty
        // result has no first row.
        ASSERT_EQ(rows.size(), 1u);
        const auto& row = rows.begin()->second;
        EXPECT_EQ(rows.begin()->first, executive_);
        // at() throws on an unknown column. With operator[] a misspelt name would read as 0 and
        // satisfy the cases that expect 0.
        for (const auto& [column, count] : c.counts)
            EXPECT_EQ(row.at(column).toInt(), count) << column.toStdString();
    }
}

// A part is given without a stage row. At the moment of a count it is in the stage it had
// then: "Призначене" until its first stage, so every part given by that moment is in one stage
// column; a part given after it is in none (and new in the current state's report).
TEST_F(TasksAnalysis, EveryPartGivenByTheCutIsInOneStage)
{
    // An executive of its own keeps the counts apart from parts given to the fixture's executive.
    const int executive = AddExecutive(*tr_, QStringLiteral("Відділ без етапів"));
    const int waiting = part(executive, day(1, 10), day(1, 15));
    const int executed = part(executive, day(1, 10), day(2, 28));
    // The single stage row of this test. It jumps straight to 3, so before 22 January the part has
    // no row to take a stage from.
    stage(executed, 3, day(1, 22));
    const int later = part(executive, day(1, 25), day(2, 28));
    (void)waiting;
    (void)later;

    struct Case {
        const char* name;
        TTasksAnalysisVariant variant;
        TDateTime stop, other;
        std::map<QString, int> counts;
    };
    // The execution on 22 January is not yet seen by a cut on the 22nd, so both parts count in
    // stage 0 and one is violated by its term of the 15th. A day later the split is 1 and 1. In
    // the current state the part given on the 25th is missing from the start counts, is the one
    // new task, and joins stage 0 at the end: 2 + 1 = 3.
    const Case cases[] = {
        {"given, as of the day of the execution", TTasksAnalysisVariant::Given, day(1, 22), day(1, 22),
         {{"ALL_TASKS", 2}, {"TASKS_S0", 2}, {"VIOLATED_TASKS_S0", 1}, {"TASKS_S3", 0}, {"ALL_VIOLATED_TASKS", 1}}},
        {"given, as of the day after it", TTasksAnalysisVariant::Given, day(1, 23), day(1, 23),
         {{"ALL_TASKS", 2}, {"TASKS_S0", 1}, {"TASKS_S3", 1}}},
        {"current, 22 to 30 January", TTasksAnalysisVariant::Current, day(1, 22), day(1, 30),
         {{"ALL_TASKS", 3}, {"ALL_TASKS_S", 2}, {"TASKS_S0_S", 2}, {"NEW_TASKS", 1}, {"EXECUTED_TASKS", 1},
          {"ALL_TASKS_E", 3}, {"TASKS_S0_E", 2}, {"TASKS_S3_E", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = analysis(c.variant, c.stop, c.other, 1);
        // Looks for this executive alone, so rows of others would not disturb the check.
        ASSERT_EQ(rows.count(executive), 1u);
        const auto& row = rows.at(executive);
        int stages = 0;
        // Adds up the seven stage columns 0 to 6. A column the row does not have adds nothing, and
        // the sum is compared for the given tasks alone, whose stage columns carry these plain
        // names.
        for (int n = 0; n <= 6; ++n)
            stages += row.count(QStringLiteral("TASKS_S%1").arg(n)) ? row.at(QStringLiteral("TASKS_S%1").arg(n)).toInt() : 0;
        if (c.variant == TTasksAnalysisVariant::Given)
            EXPECT_EQ(stages, row.at(QStringLiteral("ALL_TASKS")).toInt()) << "every part in one stage";
        for (const auto& [column, count] : c.counts)
            EXPECT_EQ(row.at(column).toInt(), count) << column.toStdString();
    }
}

TEST(TasksAnalysisOrdering, StoredCodesAreUsedOnlyWhenWholeAndInRange)
{
    const TTasksAnalysisOrdering defaults = DefaultTasksAnalysisOrdering();
    EXPECT_EQ(defaults, (TTasksAnalysisOrdering{0, 1, 2, 3}));
    // Sequence 10 is the highest that decoding keeps, so this value also shows that the limit
    // itself survives the round trip.
    const TTasksAnalysisOrdering mixed{MakeOrderingCode(2, 3), MakeOrderingCode(1, 0), 0, MakeOrderingCode(1, 10)};
    EXPECT_EQ(DecodeTasksAnalysisOrdering(EncodeTasksAnalysisOrdering(mixed)), mixed);
    const QByteArray whole = EncodeTasksAnalysisOrdering(mixed);
    // Four codes of four bytes. One byte fewer or more, 15 or 17, makes the stored value not
    // whole, and the defaults replace all of it.
    EXPECT_EQ(whole.size(), 16);
    EXPECT_EQ(DecodeTasksAnalysisOrdering(QByteArray()), defaults);
    EXPECT_EQ(DecodeTasksAnalysisOrdering(whole.left(15)), defaults);
    EXPECT_EQ(DecodeTasksAnalysisOrdering(whole + '\0'), defaults);
    // Length right, contents out of range: each code is then pulled to the nearest limit rather
    // than rejected. Direction 7 becomes 2, sequences 40 and 65534 become 10, and the negative
    // code becomes 0.
    const TTasksAnalysisOrdering wild{MakeOrderingCode(7, 2), MakeOrderingCode(1, 40), -5, MakeOrderingCode(2, 65534)};
    EXPECT_EQ(DecodeTasksAnalysisOrdering(EncodeTasksAnalysisOrdering(wild)),
              (TTasksAnalysisOrdering{MakeOrderingCode(2, 2), MakeOrderingCode(1, 10), 0, MakeOrderingCode(2, 10)}));
}

}
