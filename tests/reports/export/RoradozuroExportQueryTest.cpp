// The appeals export statement: the join mask from the columns and the filter with every rule
// by which one join needs another, the joins in their order and their arguments, the WHERE of
// journals and periods, and the parameters from the settings reaching the text only as
// integers or quoted literals.
#include "ExportQueryFixture.h"

#include "framework/grid/DBExtGridColumns.h"
#include "platform/SysUtils.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

#include <functional>

using namespace rz::exportdata;
using exporttest::ExportGrid;

namespace {

// The result counts days, with the time of day as the fraction: 10:30 adds 0.4375. The time
// defaults to midnight, which is what most bounds here use.
double Day(int y, int m, int d, int h = 0, int min = 0)
{
    return DateTimeFromQDateTime(QDateTime(QDate(y, m, d), QTime(h, min)));
}

} // namespace

TEST(RoradozuroExportMask, ColumnsAndFiltersGiveTheJoinsTheyNeed)
{
    // The mask is compared as a whole, so a join too many fails a case just as a missing one does.
    // An empty setup leaves the filter and the column options as created.
    struct Case {
        const char* what;
        QStringList shown;
        std::function<void(ExportGrid&)> setup;
        std::uint32_t mask;
    };
    using namespace jb;
    // One need can draw another: IS_GUILT takes G, G takes the executives DTP, and tasks with no
    // appeal column beside them hang on the questions, so the result is G | DTP | CQ. The
    // correspondent's category goes through the document to the appeal in the same way: HC, FH, C.
    const Case cases[] = {
        {"appeal columns", {"COMPLAINT_DATE", "DECLARANT_NAME"}, {}, C},
        {"question columns", {"COMPL_QUESTION_CONTENT"}, {}, CQ},
        {"appeal and question", {"DECLARANT_NAME", "COMPL_QUESTION_CONTENT"}, {}, C | CQ},
        {"a task column reads the question's links", {"TASK_CONTENT"}, {}, DT | CQ},
        {"an executive reads the question's links", {"TASK_EXECUTIVE_NAME"}, {}, DTP | CQ},
        {"guilt needs the executives", {"IS_GUILT"}, {}, G | DTP | CQ},
        {"executive's category needs the executives", {"TASK_EXECUTIVE_CATEGORY_NAME"}, {}, EC | DTP | CQ},
        {"managers list alone takes the question level", {"MANAGERS_LIST"}, {}, ML | CQ},
        {"executives list alone takes the question level", {"EXECUTIVES_LIST"}, {}, EL | CQ},
        {"official's category needs the appeal", {"OFFICIAL_CATEGORY_NAME"}, {}, OC | C},
        {"correspondent's category needs the document", {"CORR_CATEGORY_NAME"}, {}, HC | FH | C},
        {"question's category needs the question", {"QUESTION_CATEGORY_NAME"}, {}, QC | CQ},
        {"question states need the question", {"Q_EXECUTE_DATE"}, {}, QS | CQ},
        {"appeal states need the appeal", {"EXECUTE_DATE"}, {}, CS | C},
        {"documents list takes the appeal", {"CORR_FULL_DOC_LIST"}, {}, FHL | C},
        {"official needs the appeal", {"OFFICIAL_CODE"}, {}, O | C},
        {"a sorted hidden column counts",
         {"DECLARANT_NAME"},
         [](ExportGrid& g) { g.Column("COMPL_QUESTION_NUM")->Title.SortMarker = smDownEh; },
         C | CQ},
        {"a task's property joins the tasks",
         {"AP1"},
         [](ExportGrid& g) { g.Column("AP1")->DynProps.insert(QStringLiteral("ObjectType"), 6); },
         AP1 | DT | CQ},
        {"a question's property joins the questions",
         {"DECLARANT_NAME", "AP2"},
         [](ExportGrid& g) { g.Column("AP2")->DynProps.insert(QStringLiteral("ObjectType"), 2); },
         0x1000000 | C | CQ},
        {"a consideration period with question columns",
         {"COMPL_QUESTION_CONTENT"},
         [](ExportGrid& g) { g.filter.Consideration.StartTerm = Day(2026, 1, 1); },
         C | CQ | CS},
        {"a registration period sets the appeal",
         {"COMPL_QUESTION_CONTENT"},
         [](ExportGrid& g) { g.filter.Registration.StopTerm = Day(2026, 1, 1); },
         C | CQ},
        {"an overdue question condition brings the question states",
         {"COMPL_QUESTION_CONTENT"},
         [](ExportGrid& g) { g.filter.ExtendedFilter.QuestionsPart.QuestionExpired = 1; },
         CQ | QS},
        {"stages at the appeal bring the appeal states",
         {"COMPL_QUESTION_CONTENT"},
         [](ExportGrid& g) {
             // The shown column alone gives CQ. AggregationLevel 0 puts the stages' condition at
             // the appeal, so the states CS are added and, as they need the appeal, C as well.
             g.filter.ExtendedFilter.TasksPart.TaskStages = 3;
             g.filter.ExtendedFilter.TasksPart.AggregationLevel = 0;
         },
         C | CQ | CS},
        {"internal tasks only leave the level to the columns",
         {"COMPL_QUESTION_CONTENT"},
         [](ExportGrid& g) {
             g.filter.ExtendedFilter.TasksPart.TaskTypes = 2;
             g.filter.ExtendedFilter.TasksPart.TaskSubtypes = 1;
         },
         CQ},
    };
    for (const Case& c : cases) {
        // Sort markers, column options and the filter are set on the grid, so each case has a grid
        // of its own and cannot inherit them from the case before.
        ExportGrid g;
        g.Show(c.shown);
        if (c.setup)
            c.setup(g);
        EXPECT_EQ(g.Query().ComputeJoinMask(), c.mask) << c.what;
    }
}

TEST(RoradozuroExportStatement, JoinsInTheirOrderWithTheirArguments)
{
    // The text is compared letter by letter, so the doubled and trailing blanks in it count. A
    // change in how a join is glued on shows up here even where the database would not mind.
    struct Case {
        const char* what;
        QStringList shown;
        std::function<void(ExportGrid&)> setup;
        const char* from; // the text between the select list and the WHERE
    };
    // The level decides what the tasks hang on: TASK_DATE alone starts from the questions with
    // LINK_TYPE 105, and DECLARANT_NAME beside it starts from the appeals with LINK_TYPE 104. A
    // procedure takes its arguments from aliases to its left, so it has to follow the view it
    // reads; ON 1=1 is enough, since the arguments already tie the two.
    const Case cases[] = {
        {"appeals alone", {"DECLARANT_NAME"}, {}, "EXP_RORADOZURO_VIEW C "},
        {"questions alone", {"COMPL_QUESTION_NUM"}, {}, "EXP_COMPLAINT_QUESTIONS_VIEW CQ "},
        {"appeals with their questions",
         {"DECLARANT_NAME", "COMPL_QUESTION_NUM"},
         {},
         "EXP_RORADOZURO_VIEW C LEFT JOIN EXP_COMPLAINT_QUESTIONS_VIEW CQ ON CQ.COMPLAINT_ID=C.COMPLAINT_ID "},
        {"tasks of the questions",
         {"TASK_DATE"},
         {},
         "EXP_COMPLAINT_QUESTIONS_VIEW CQ LEFT JOIN LINKS L ON L.LINK_TYPE=105 AND "
         "L.PARENT_COMPL_QUESTION_ID=CQ.COMPL_QUESTION_ID LEFT JOIN EXP_TASKS_VIEW DT ON DT.TASK_ID=L.CHILD_TASK_ID "},
        {"tasks of the appeals",
         {"DECLARANT_NAME", "TASK_DATE"},
         {},
         "EXP_RORADOZURO_VIEW C LEFT JOIN LINKS L ON L.LINK_TYPE=104 AND L.PARENT_COMPLAINT_ID=C.COMPLAINT_ID "
         "LEFT JOIN EXP_TASKS_VIEW DT ON DT.TASK_ID=L.CHILD_TASK_ID "},
        {"parts without tasks, with the guilt",
         {"IS_GUILT"},
         {},
         "EXP_COMPLAINT_QUESTIONS_VIEW CQ LEFT JOIN LINKS L ON L.LINK_TYPE=105 AND "
         "L.PARENT_COMPL_QUESTION_ID=CQ.COMPL_QUESTION_ID LEFT JOIN EXP_TASK_PARTS_VIEW DTP ON "
         "DTP.TASK_ID=L.CHILD_TASK_ID LEFT JOIN COMPL$GETTASKEXECUTIVEGUILT(DTP.TASK_ID,DTP.TASK_PART_ID,"
         "DTP.TASK_EXECUTIVE_TYPE,DTP.EXECUTE_DATE,DTP.TASK_STAGE_TYPE) G ON 1=1 "},
        {"parts of tasks",
         {"TASK_DATE", "TASK_EXECUTIVE_NAME"},
         {},
         "EXP_COMPLAINT_QUESTIONS_VIEW CQ LEFT JOIN LINKS L ON L.LINK_TYPE=105 AND "
         "L.PARENT_COMPL_QUESTION_ID=CQ.COMPL_QUESTION_ID LEFT JOIN EXP_TASKS_VIEW DT ON "
         "DT.TASK_ID=L.CHILD_TASK_ID  LEFT JOIN EXP_TASK_PARTS_VIEW DTP ON DTP.TASK_ID=DT.TASK_ID "},
        {"states, official, correspondent, lists of an appeal",
         {"EXECUTE_DATE", "OFFICIAL_CODE", "CORR_CODE", "CORR_FULL_DOC_LIST", "QUESTIONSLIST"},
         {},
         "EXP_RORADOZURO_VIEW C LEFT JOIN COMPL$GETRORADOZUROTATES(C.COMPLAINT_ID) CS ON 1=1 "
         "LEFT JOIN EXP_OFFICIALS_VIEW O ON O.OFFICIAL_ID=C.DIRECT_TO_ID "
         "LEFT JOIN COMPL$GETLASTHORGDOCINFO(C.COMPLAINT_ID) FH ON 1=1 "
         "LEFT JOIN COMPL$GETHIGHORGSDOCLIST(C.COMPLAINT_ID) FHL ON 1=1 "
         "LEFT JOIN COMPL$GETCOMPLAINTQUESTIONSLIST(C.COMPLAINT_ID) QL ON 1=1 "},
        {"question states and the lists of a question",
         {"Q_EXECUTE_DATE", "MANAGERS_LIST", "EXECUTIVES_LIST"},
         [](ExportGrid& g) { g.Column("EXECUTIVES_LIST")->DynProps.insert(QStringLiteral("ListParams"), 9); },
         "EXP_COMPLAINT_QUESTIONS_VIEW CQ LEFT JOIN COMPL$GETCOMPLQUESTIONSTATES(CQ.COMPL_QUESTION_ID,"
         "CQ.COMPL_QUESTION_FILLING_PHASE,CQ.FIRST_OFFICIAL_DATE,CQ.DESIRED_CONSIDERATION_DATE,CQ.MAIN_CLOSE_DATE,"
         "CQ.AC_CLOSE_DATE) QS ON 1=1 LEFT JOIN COMPL$GETCQTASKMANAGERSLIST(NULL,CQ.COMPL_QUESTION_ID,3) ML ON 1=1 "
         "LEFT JOIN COMPL$GETCQEXECUTIVESLIST(NULL,CQ.COMPL_QUESTION_ID,9) EL ON 1=1 "},
        {"a crafted stored list option is taken as the default",
         {"DECLARANT_NAME", "EXECUTIVES_LIST"},
         [](ExportGrid& g) {
             // The stored option is read as an integer. This text is none, so the third argument
             // becomes 27 and no part of the text gets into the statement; in the case above a
             // stored 9 is passed as 9.
             g.Column("EXECUTIVES_LIST")->DynProps.insert(QStringLiteral("ListParams"), QStringLiteral("1) EL ON 1=1 --"));
         },
         "EXP_RORADOZURO_VIEW C LEFT JOIN COMPL$GETCQEXECUTIVESLIST(C.COMPLAINT_ID,NULL,27) EL ON 1=1 "},
        {"category levels",
         {"QUESTION_CATEGORY_NAME", "ADMIN_UNIT_CATEGORY_NAME"},
         [](ExportGrid& g) {
             // A level that is a number is passed on as it is, here 2; "x" on the next line is not
             // one and gives -1, as does an analysis column with no level.
             g.Column("QUESTION_CATEGORY_NAME")->DynProps.insert(QStringLiteral("Level"), 2);
             g.Column("ADMIN_UNIT_CATEGORY_NAME")->DynProps.insert(QStringLiteral("Level"), QStringLiteral("x"));
         },
         "EXP_RORADOZURO_VIEW C LEFT JOIN EXP_COMPLAINT_QUESTIONS_VIEW CQ ON CQ.COMPLAINT_ID=C.COMPLAINT_ID "
         "LEFT JOIN COMPL$GETPARENTCATEGORYINFO(CQ.QUESTION_CATEGORY_ID,2) QC ON 1=1 "
         "LEFT JOIN COMPL$GETPARENTCATEGORYINFO(C.ADMIN_UNIT_CATEGORY_ID,-1) AC ON 1=1 "},
        {"an analysis column of a chosen pack",
         {"AN02"},
         [](ExportGrid& g) {
             auto* c = g.Column("AN02");
             c->DynProps.insert(QStringLiteral("GroupId"), 7);
             c->DynProps.insert(QStringLiteral("GroupingSection"), 1);
             c->DynProps.insert(QStringLiteral("GroupingLevel"), 2);
             c->DynProps.insert(QStringLiteral("UnknownGroupName"), QStringLiteral("Інші'"));
         },
         "EXP_COMPLAINT_QUESTIONS_VIEW CQ LEFT JOIN COMPL$GETANALYSISGROUPNAME(7,C.DIRECT_TO_ID,2,'Інші''') AN02 ON 1=1 "},
        {"an analysis column without a pack",
         {"DECLARANT_NAME", "AN01"},
         {},
         "EXP_RORADOZURO_VIEW C LEFT JOIN COMPL$GETANALYSISGROUPNAME(NULL,NULL,-1,NULL) AN01 ON 1=1 "},
        {"an appeal's property",
         {"DECLARANT_NAME", "AP3"},
         [](ExportGrid& g) {
             // ObjectType 1 ties the property to the appeal: the join passes 1 and C.COMPLAINT_ID.
             // The code is text, so its quote is doubled and A'1 becomes 'A''1'; a single quote
             // would end the literal early.
             g.Column("AP3")->DynProps.insert(QStringLiteral("ObjectType"), 1);
             g.Column("AP3")->DynProps.insert(QStringLiteral("Code"), QStringLiteral("A'1"));
         },
         "EXP_RORADOZURO_VIEW C  LEFT JOIN COMPL$GETADDPROPERTYDATA('A''1',C.REG_JOURNAL_ID,1,C.COMPLAINT_ID) AP3 ON 1=1"},
    };
    for (const Case& c : cases) {
        ExportGrid g;
        g.Show(c.shown);
        if (c.setup)
            c.setup(g);
        // With all three flags off and no extra condition the statement ends after its joins. The
        // flags ask, in this order, for the sorting, the WHERE of journals and periods, and the
        // stored mask instead of a computed one.
        const QString sql = g.Query().BuildQueryText(QStringLiteral("X"), false, false, false, QString());
        EXPECT_EQ(sql, QStringLiteral("SELECT X FROM ") + QString::fromUtf8(c.from)) << c.what;
    }
}

TEST(RoradozuroExportStatement, WhereOfJournalsPeriodsExtraAndOrder)
{
    ExportGrid g;
    g.Show({"DECLARANT_NAME"});
    EXPECT_EQ(g.Query(QStringLiteral("5, x,7")).BuildQueryText(QStringLiteral("X"), true, true, false, QString()),
              QStringLiteral("SELECT X FROM EXP_RORADOZURO_VIEW C  WHERE C.REG_JOURNAL_ID IN(5,7) "))
        << "journals re-read as integers; no sorted column leaves one blank";
    // No journals must not mean all journals: the list becomes IN(0) rather than being left out.
    // An extra condition of blanks adds no empty brackets.
    EXPECT_EQ(g.Query(QString()).BuildQueryText(QStringLiteral("X"), false, true, false, QStringLiteral("  ")),
              QStringLiteral("SELECT X FROM EXP_RORADOZURO_VIEW C  WHERE C.REG_JOURNAL_ID IN(0)"));
    // The extra condition brings the WHERE by itself when the filter is off. The brackets keep an
    // OR inside it from reaching the conditions joined to it by AND, as in the last statement of
    // this test.
    EXPECT_EQ(g.Query().BuildQueryText(QStringLiteral("X"), false, false, false, QStringLiteral(" A=1 ")),
              QStringLiteral("SELECT X FROM EXP_RORADOZURO_VIEW C  WHERE ( A=1 )"));

    // The only shown column is a question's, yet the statement starts from the appeals: the
    // registration period reads C.COMPLAINT_DATE, and the consideration period reads the states
    // CS, which take C.COMPLAINT_ID.
    g.Show({"COMPL_QUESTION_NUM"});
    g.Column("COMPL_QUESTION_NUM")->Title.SortMarker = smUpEh;
    g.Column("COMPL_QUESTION_NUM")->Title.SortIndex = 1;
    // The time of 10:30 has to vanish: the bound is written as '2026-03-01', so the whole first
    // day counts. The stop is compared with a strict "<", and 1 April itself is out.
    g.filter.Registration.StartTerm = Day(2026, 3, 1, 10, 30);
    g.filter.Registration.StopTerm = Day(2026, 4, 1);
    g.filter.Consideration.StopTerm = Day(2026, 12, 31);
    EXPECT_EQ(g.Query(QStringLiteral("3")).BuildQueryText(QStringLiteral("X"), true, true, false, QStringLiteral("B")).toStdString(),
              std::string("SELECT X FROM EXP_RORADOZURO_VIEW C LEFT JOIN EXP_COMPLAINT_QUESTIONS_VIEW CQ ON "
                             "CQ.COMPLAINT_ID=C.COMPLAINT_ID LEFT JOIN COMPL$GETRORADOZUROTATES(C.COMPLAINT_ID) CS ON "
                             "1=1  WHERE C.REG_JOURNAL_ID IN(3) AND C.COMPLAINT_DATE>='2026-03-01' AND "
                             "C.COMPLAINT_DATE<'2026-04-01' AND CS.FIRST_CONSIDERATION_DATE<'2026-12-31' AND (B) "
                             "ORDER BY CQ.COMPL_QUESTION_NUM"));
}

TEST(RoradozuroExportStatement, AllJoinsTakeTheStoredMaskUnchanged)
{
    ExportGrid g;
    g.Show({"DECLARANT_NAME"});
    // Were the mask computed from the grid, the shown column and this period would bring C and CS.
    // Neither is in the expected text, which shows that under the all-joins flag the stored mask
    // decides alone.
    g.filter.Consideration.StartTerm = Day(2026, 1, 1);
    auto q = g.Query();
    q.StoredJoinMask = jb::CQ | jb::DT;
    EXPECT_EQ(q.BuildQueryText(QStringLiteral("X"), false, false, true, QString()),
              QStringLiteral("SELECT X FROM EXP_COMPLAINT_QUESTIONS_VIEW CQ LEFT JOIN LINKS L ON L.LINK_TYPE=105 AND "
                             "L.PARENT_COMPL_QUESTION_ID=CQ.COMPL_QUESTION_ID LEFT JOIN EXP_TASKS_VIEW DT ON "
                             "DT.TASK_ID=L.CHILD_TASK_ID "));
}

TEST(RoradozuroExportStatement, AnalysisPacksAreReadAgainBeforeTheJoin)
{
    ExportGrid g;
    g.Show({"AN01", "AN03"});
    g.Column("AN01")->DynProps.insert(QStringLiteral("GroupId"), 4);
    g.Column("AN03")->DynProps.insert(QStringLiteral("GroupId"), 9);
    auto q = g.Query();
    q.ReadGroupPack = [](int id) -> std::optional<TGroupPackInfo> {
        if (id == 4)
            return TGroupPackInfo{QStringLiteral("Пакет"), 2};
        return std::nullopt;
    };
    // Building the text also writes to the grid's columns: the name read anew goes into AN01 and
    // the pack is removed from AN03. The checks of DynProps therefore have to follow this call.
    const QString sql = q.BuildQueryText(QStringLiteral("X"), false, false, false, QString());
    EXPECT_EQ(g.Column("AN01")->DynProps.value(QStringLiteral("GroupName")).toString(), QStringLiteral("Пакет"));
    EXPECT_FALSE(g.Column("AN03")->DynProps.value(QStringLiteral("GroupId")).isValid()) << "a gone pack is cleared";
    // Session 2 was not in the column before; it came from the reader and chooses DTP.EXECUTIVE_ID
    // as the argument. The packs must be read before the mask is computed, or the parts view that
    // DTP names would not be joined.
    EXPECT_TRUE(sql.contains(QStringLiteral("COMPL$GETANALYSISGROUPNAME(4,DTP.EXECUTIVE_ID,-1,NULL) AN01")));
    EXPECT_TRUE(sql.contains(QStringLiteral("COMPL$GETANALYSISGROUPNAME(NULL,NULL,-1,NULL) AN03")));
    EXPECT_TRUE(sql.contains(QStringLiteral("EXP_TASK_PARTS_VIEW DTP"))) << "the executives' session joins the parts";
}
