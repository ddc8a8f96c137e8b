// The appeals export statement on a database with the schema: every column with every join and
// every extended-filter value (a quote in each text) prepares and runs, and the four row levels
// give one row per appeal, per question (appeals without questions once), per task and per
// executive's part.
#include "ExportDatabaseFixture.h"

#include "framework/grid/DBExtGridColumns.h"
#include "platform/SysUtils.h"
#include "properties/ColumnPartParams.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace rz::exportdata;
using dbtest::Scalar;
using exporttest::ExportGrid;

// The data is the smallest set that tells the four row levels apart: one appeal with two
// questions, one appeal with none, and a task of two parts on the first question only.
class ExportDatabase : public exporttest::ExportDatabaseTest<ExportGrid> {
protected:
    void SetUp() override
    {
        // The base has to run first, because the inserts below use the transaction and the journal
        // it provides.
        ExportDatabaseTest::SetUp();
        const int first = appeal(1);
        appeal(2);
        const int q1 = question(first, 1);
        question(first, 2);
        // Link type 105 hangs the task on a question, through its own parent column. The appeal's
        // own tasks are looked up by type 104 instead, so this task must not show on appeal rows.
        LinkTaskOfTwoParts(105, "PARENT_COMPL_QUESTION_ID", q1);
    }

    // Returns the new key, which the questions need as their parent.
    int appeal(int number)
    {
        return Scalar(*tr_, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                           "DECLARANT_NAME) VALUES (:J, '2026-04-10 10:00', :N, 'Заявник') "
                                           "RETURNING COMPLAINT_ID"),
                      {journal_, number})
            .toInt();
    }
    int question(int appealId, int number)
    {
        return Scalar(*tr_, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_NUM, "
                                           "COMPL_QUESTION_FILLING_PHASE, COMPL_QUESTION_CONTENT) VALUES (:A, :N, 0, "
                                           "'Питання') RETURNING COMPL_QUESTION_ID"),
                      {appealId, number})
            .toInt();
    }
};

TEST_F(ExportDatabase, TheFourRowLevelsCountRight)
{
    // Appeals with questions give 2 rows for the first appeal and 1 for the second, so 3. With
    // parts, the first question gives 2 rows and the second, without a task, 1, again 3. In the
    // last case the linked task belongs to a question, so the appeal rows stay at 2.
    expectRowLevels({
        {"appeals", {"COMPLAINT_NUM"}, 2},
        {"questions", {"COMPL_QUESTION_NUM"}, 2},
        {"appeals with their questions, one without once", {"COMPLAINT_NUM", "COMPL_QUESTION_NUM"}, 3},
        {"tasks of the questions", {"COMPL_QUESTION_NUM", "TASK_DATE"}, 2},
        {"parts of the tasks", {"COMPL_QUESTION_NUM", "TASK_DATE", "TASK_EXECUTIVE_NAME"}, 3},
        {"appeal rows join only the appeal's own tasks", {"COMPLAINT_NUM", "IS_GUILT", "EXECUTIVES_LIST", "MANAGERS_LIST"}, 2},
    });
}

TEST_F(ExportDatabase, EveryColumnAndEveryFilterValueRuns)
{
    // Text selections enter the statement as they stand, so the literal already has its outer
    // quotes and its apostrophe doubled.
    const QString quoted = QStringLiteral("'О''Нейл'");
    const double day = DateTimeFromQDateTime(QDateTime(QDate(2026, 1, 2), QTime(9, 30)));
    // The values are split into groups so that the appeal and question conditions, the full task
    // set and the two aggregation levels are each tried on their own. The lambdas capture by
    // reference, which holds because they are used only within this test.
    const std::function<void(TComplexCQFilter&)> filters[] = {
        [&](TComplexCQFilter& f) {
            auto& c = f.ComplaintsPart;
            c.RoradozurOtate = 3;
            c.ComplaintExpired = 1;
            c.DeclarantNames.Selection = quoted;
            c.DeclarantCategories.Selection = QStringLiteral("1");
            c.DeclarantSocialStatus.Selection = QStringLiteral("1");
            c.DeclarantSex = 1;
            c.AdminUnits.Selection = QStringLiteral("1");
            c.Addresses.Selection = quoted;
            // Yes/no fields get 1 or 2 in this filter, since 3 would write no condition and leave
            // nothing to run.
            c.ThroughHigherOrg = 2;
            c.Tallies = 1;
            c.ComplaintKind = 2;
            c.ComplaintType = 2;
            c.DirectedTo.Selection = QStringLiteral("1");
            c.ObtainingTypes.Selection = QStringLiteral("1");
            c.ComplaintMode = 2;
            c.HighOrganizations.Selection = QStringLiteral("1");
            c.HighOrganizations.OtherCheck = true;
            c.HighControl = 2;
            c.AddClassify.Selection = QStringLiteral("1");
            c.AdditionalInfo.Selection = quoted;
            auto& q = f.QuestionsPart;
            q.QuestionState = 3;
            q.QuestionExpired = 2;
            q.AddClassify.Selection = QStringLiteral("1");
            q.Questions.Selection = QStringLiteral("1");
            q.QuestionContents.Selection = quoted;
            q.Repeatedly = 1;
            q.ControlType.Selection = QStringLiteral("1");
            q.ConsiderationResult.Selection = QStringLiteral("1");
            q.ConsiderationContents.Selection = quoted;
            q.DPR = 1;
            q.SelfControl = 1;
            q.Validity = 1;
        },
        [&](TComplexCQFilter& f) {
            exporttest::SetEveryTasksValue(f.TasksPart, quoted, day);
            f.TasksPart.TaskSubtypes = 1;
        },
        [&](TComplexCQFilter& f) {
            f.TasksPart.AggregationLevel = 1;
            f.TasksPart.TaskStages = 6;
            // Type set 6 lacks bit 1, so only the own tasks are asked here. The next filter sets
            // no type and brings the external ones back.
            f.TasksPart.TaskTypes = 6;
        },
        [&](TComplexCQFilter& f) {
            f.TasksPart.AggregationLevel = 0;
            f.TasksPart.TaskStages = 6;
        },
    };
    ExpectEveryColumnAndFilterValueRuns(kRoradozuroExportColumns, "COMPLAINT_NUM", [&](ExportGrid& g) {
        BindProperties(g, {1, 2, 6});
        g.Column("AN01")->DynProps.insert(QStringLiteral("GroupId"), 1);
        g.Column("AN01")->DynProps.insert(QStringLiteral("GroupingSection"), 5);
        // Unlike the selections, this name comes with a bare apostrophe, so the statement runs
        // only if the builder doubles it when writing the literal.
        g.Column("AN01")->DynProps.insert(QStringLiteral("UnknownGroupName"), QStringLiteral("Ін'ші"));
        g.filter.Registration.StartTerm = day;
        // The value counts days, so the period ends 400 days after the start, on 6 February 2027
        // at 09:30.
        g.filter.Consideration.StopTerm = day + 400;
    }, filters);
}

// Every part a date column may show instead of its whole value reads the same rows.
TEST_F(ExportDatabase, EveryDatePartRuns)
{
    ExportGrid g;
    QStringList dates;
    for (const TExportColumnDef& def : kRoradozuroExportColumns)
        if (def.Kind == TExportColumnKind::DatePart)
            dates << QString::fromLatin1(def.Field);
    // The exact number keeps the test from passing on an empty list, and must be changed along
    // with the catalogue when a date column is added or removed.
    ASSERT_EQ(dates.size(), 24);
    g.Show(dates);
    // Taken before any part is set, as the number of rows every part has to reproduce.
    const int whole = rows(g);
    for (int part = 0; part <= 11; ++part) {
        for (const QString& field : dates) {
            TDBExtGridColumn* column = g.grid.FindColumn(field);
            column->DynProps.insert(QStringLiteral("Parts"), 3 | (part << 2));
            // The expression is rebuilt from the parameters, so this must come after the insert;
            // otherwise the query would run with the previous part.
            ApplyTimeStampColumnParams(column, column->DynProps);
        }
        // If the query throws, n stays at -1 and the comparison below fails for this part too.
        int n = -1;
        EXPECT_NO_THROW(n = rows(g)) << part << ": " << g.Column("COMPLAINT_DATE")->QueryFieldName.toStdString();
        EXPECT_EQ(n, whole) << part;
    }
    // The loop ends with part 11, stored as 3 | (11 << 2) = 47, and that is the second.
    EXPECT_EQ(g.Column("COMPLAINT_DATE")->QueryFieldName, QStringLiteral("EXTRACT(SECOND FROM C.COMPLAINT_DATE)"));
}

// The executives list follows its option bits: the kinds of control, curators and executives,
// and the parts of cancelled tasks.
TEST_F(ExportDatabase, TheExecutivesListFollowsItsOptions)
{
    // A question of its own keeps the task made in SetUp out of the lists.
    const int q = question(appeal(3), 1);
    const int main = tasktest::AddTask(*tr_, journal_, official_, 1);
    tasktest::AddPart(*tr_, main, executive_);
    tasktest::AddPart(*tr_, main, official_, 0, 1);
    // The added 8 makes this task answer to option 2, additional control, where the first task
    // answers to option 1.
    const int added = tasktest::AddTask(*tr_, journal_, official_, 1 | 8);
    tasktest::AddPart(*tr_, added, tasktest::AddExecutive(*tr_, QStringLiteral("Другий відділ")));
    const int cancelled = tasktest::AddTask(*tr_, journal_, official_, 1);
    const int part = tasktest::AddPart(*tr_, cancelled, tasktest::AddExecutive(*tr_, QStringLiteral("Третій відділ")));
    // Stage 6 marks the part as cancelled, so its executive may appear only when option 32 is set.
    Scalar(*tr_, QStringLiteral("UPDATE TASK_PARTS SET TASK_STAGE_TYPE=6 WHERE TASK_PART_ID=:P"), {part});
    for (int task : {main, added, cancelled})
        Link(105, "PARENT_COMPL_QUESTION_ID", q, task);
    // The procedure returns names, so the official's name is read from the database and not
    // assumed.
    const QString curator =
        Scalar(*tr_, QStringLiteral("SELECT NAME FROM CITIZEN_PICKUPS_VIEW WHERE ID=:O"), {official_}).toString();
    struct Case {
        // 25 is 1 + 8 + 16: the main task with curators and executives. 27 adds 2 and with it the
        // second task, 18 is 2 + 16, and 59 is 27 + 32, which lets the cancelled part in. 0 does
        // not mean an empty list: it gives the same names as 27.
        int options;
        QStringList names;
    } cases[] = {
        {25, {QStringLiteral("Відділ звернень"), curator}},
        {27, {QStringLiteral("Відділ звернень"), curator, QStringLiteral("Другий відділ")}},
        {18, {QStringLiteral("Другий відділ")}},
        {9, {curator}},
        {59, {QStringLiteral("Відділ звернень"), curator, QStringLiteral("Другий відділ"), QStringLiteral("Третій відділ")}},
        {0, {QStringLiteral("Відділ звернень"), curator, QStringLiteral("Другий відділ")}},
    };
    for (const Case& c : cases) {
        const QString list = Scalar(*tr_, QStringLiteral("SELECT EXECUTIVES_LIST FROM COMPL$GETCQEXECUTIVESLIST(NULL,:Q,:O)"),
                                    {q, c.options})
                                 .toString();
        QStringList names = list.split(QStringLiteral(", "), Qt::SkipEmptyParts);
        // Both lists are sorted because the order of names is not part of the check. A name listed
        // twice still fails, since the lengths would differ.
        names.sort();
        QStringList expected = c.names;
        expected.sort();
        EXPECT_EQ(names, expected) << c.options << ": " << list.toStdString();
    }
}
