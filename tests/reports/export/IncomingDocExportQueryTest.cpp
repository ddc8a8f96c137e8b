// The incoming documents export statement as text: the joins the columns and the filter need,
// in their order with their arguments; the journals, periods and every extended-filter value;
// the stored mask of the analysis; the extra condition and the order.
#include "ExportQueryFixture.h"

#include "framework/grid/DBExtGridColumns.h"
#include "platform/SysUtils.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <functional>

using namespace rz::exportdata;
using exporttest::IncomingGrid;

namespace {

// Checks the statement as plain text, without a database: a grid gets its visible columns, column
// parameters and filter, builds the statement with X as its select list, and the result is
// compared with a text put together from shared pieces. The join and condition tables make a new
// grid for each row, so nothing carries over between rows. Elsewhere a grid or query is reused on
// purpose, and the order of the steps matters there. The comparisons are mostly exact, so doubled
// spaces in the expected texts count as well.
const QString kFrom = QStringLiteral("SELECT X FROM EXP_INCOMING_DOCUMENTS_VIEW D ");
// The link table stands between a document and its tasks, so task and part joins both start from
// L.CHILD_TASK_ID. The left join keeps documents without a task. The trailing space lets the next
// join be appended directly.
const QString kLinks = QStringLiteral("LEFT JOIN LINKS L ON L.LINK_TYPE=103 AND L.PARENT_INCOMING_DOC_ID=D.INCOMING_DOC_ID ");

// Asks for no ORDER BY, no stored analysis mask and no extra condition. With filters false the
// WHERE is left out too, so only the FROM and the joins remain.
QString Statement(IncomingGrid& g, bool filters = false, const QString& journals = QStringLiteral("1"))
{
    return g.Query(journals).BuildQueryText(QStringLiteral("X"), false, filters, false, QString());
}

} // namespace

TEST(IncomingDocExportStatement, JoinsInTheirOrderWithTheirArguments)
{
    struct Case {
        const char* what;
        QStringList shown;
        std::function<void(IncomingGrid&)> setup;
        QString joins; // after the FROM
    } cases[] = {
        {"document columns only", {QStringLiteral("INCOMING_DOC_NUM")}, {}, QString()},
        {"the categories at their levels, a non-number level as -1",
         {QStringLiteral("DOC_TYPE_CATEGORY_NAME"), QStringLiteral("NOMENCLATURE_CATEGORY_NAME")},
         [](IncomingGrid& g) {
             g.Column("DOC_TYPE_CATEGORY_NAME")->DynProps.insert(QStringLiteral("Level"), 2);
             // The level is written into the statement as a procedure argument. The whole value
             // has to be a number: the leading 1 is not salvaged, and the bracket and comment
             // dashes never reach the text.
             g.Column("NOMENCLATURE_CATEGORY_NAME")->DynProps.insert(QStringLiteral("Level"), QStringLiteral("1)--"));
         },
         QStringLiteral("LEFT JOIN COMPL$GETPARENTCATEGORYINFO(D.DOC_TYPE_CATEGORY_ID,2) DC ON 1=1 "
                        "LEFT JOIN COMPL$GETPARENTCATEGORYINFO(D.NOMENCLATURE_CATEGORY_ID,-1) NC ON 1=1 ")},
        {"the two task states", {QStringLiteral("SELF_TASK_STAGE"), QStringLiteral("PARENT_IS_OVERDUE")}, {},
         QStringLiteral(" LEFT JOIN WF$GETINCOMINGDOCSTATES(D.INCOMING_DOC_ID,D.FIRST_OFFICIAL_DATE,"
                        "D.DESIRED_CONSIDERATION_DATE,D.DOC_STATE,D.CLOSE_DATE,0) SS ON 1=1"
                        " LEFT JOIN WF$GETINCOMINGDOCSTATES(D.INCOMING_DOC_ID,D.FIRST_OFFICIAL_DATE,"
                        "D.DESIRED_CONSIDERATION_DATE,D.DOC_STATE,D.CLOSE_DATE,1) PS ON 1=1")},
        {"the lists with their options, a crafted one as the default",
         {QStringLiteral("DOC_MANAGERS_LIST"), QStringLiteral("DOC_EXECUTIVES_LIST")},
         [](IncomingGrid& g) {
             g.Column("DOC_MANAGERS_LIST")->DynProps.insert(QStringLiteral("ListParams"), 3);
             // The fallback differs by parameter: a bad list option becomes 25, while a bad level
             // becomes -1.
             g.Column("DOC_EXECUTIVES_LIST")->DynProps.insert(QStringLiteral("ListParams"), QStringLiteral("1) OR (1=1"));
         },
         QStringLiteral("LEFT JOIN WF$GETINCDOCTASKMANAGERSLIST(D.INCOMING_DOC_ID,3) DML ON 1=1 "
                        "LEFT JOIN WF$GETINCDOCEXECUTIVESLIST(D.INCOMING_DOC_ID,25) DEL ON 1=1 ")},
        {"a task column", {QStringLiteral("TASK_CONTENT")}, {},
         kLinks + QStringLiteral("LEFT JOIN EXP_TASKS_VIEW DT ON DT.TASK_ID=L.CHILD_TASK_ID ")},
        {"a part column alone: the parts over the links", {QStringLiteral("TASK_EXECUTIVE_NAME")}, {},
         kLinks + QStringLiteral("LEFT JOIN EXP_TASK_PARTS_VIEW DTP ON DTP.TASK_ID=L.CHILD_TASK_ID ")},
        {"a hidden column the grid sorts by", {}, [](IncomingGrid& g) { g.Column("TASK_TYPE")->Title.SortMarker = smUpEh; },
         kLinks + QStringLiteral("LEFT JOIN EXP_TASKS_VIEW DT ON DT.TASK_ID=L.CHILD_TASK_ID ")},
        {"the guilt alone: the parts, the executive's category and the guilt, no tasks", {QStringLiteral("IS_GUILT")}, {},
         kLinks + QStringLiteral("LEFT JOIN EXP_TASK_PARTS_VIEW DTP ON DTP.TASK_ID=L.CHILD_TASK_ID "
                                 "LEFT JOIN COMPL$GETPARENTCATEGORYINFO(DTP.TASK_EXECUTIVE_CATEGORY_ID,-1) EC ON 1=1 "
                                 "LEFT JOIN COMPL$GETTASKEXECUTIVEGUILT(DTP.TASK_ID,DTP.TASK_PART_ID,"
                                 "DTP.TASK_EXECUTIVE_TYPE,DTP.EXECUTE_DATE,DTP.TASK_STAGE_TYPE) G ON 1=1 ")},
        {"a task property brings the tasks; a document property joins over the document; one without a kind nothing",
         {QStringLiteral("AP1"), QStringLiteral("AP2"), QStringLiteral("AP3")},
         [](IncomingGrid& g) {
             // Type 6 makes the property join read DT.REG_JOURNAL_ID and DT.TASK_ID, so the links
             // and tasks must be joined ahead of it although no task column is shown.
             g.Column("AP1")->DynProps.insert(QStringLiteral("ObjectType"), 6);
             // The code goes in as a quoted literal, so its quote is doubled: Т'1 becomes 'Т''1'.
             // AP2 has no code and passes NULL.
             g.Column("AP1")->DynProps.insert(QStringLiteral("Code"), QStringLiteral("Т'1"));
             // Type 3 reads only fields of D and needs no further join. AP3 is visible but has no
             // type, so it leaves no trace in the text.
             g.Column("AP2")->DynProps.insert(QStringLiteral("ObjectType"), 3);
         },
         kLinks + QStringLiteral("LEFT JOIN EXP_TASKS_VIEW DT ON DT.TASK_ID=L.CHILD_TASK_ID "
                                 " LEFT JOIN COMPL$GETADDPROPERTYDATA('Т''1',DT.REG_JOURNAL_ID,6,DT.TASK_ID) AP1 ON 1=1"
                                 " LEFT JOIN COMPL$GETADDPROPERTYDATA(NULL,D.REG_JOURNAL_ID,3,D.INCOMING_DOC_ID) AP2 ON 1=1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Column parameters and sort markers stay on a grid once set, so reusing one would leak
        // joins into the next row.
        IncomingGrid g;
        g.Show(c.shown);
        // Rows without a setup hold an empty std::function, and calling that would throw.
        if (c.setup)
            c.setup(g);
        // Statement asks for no ORDER BY, yet the row with the hidden sorted column still expects
        // its joins: the sort marker alone counts as use of the column.
        EXPECT_EQ(Statement(g), kFrom + c.joins);
    }
}

TEST(IncomingDocExportStatement, WhereOfJournalsPeriodsExtraAndOrder)
{
    // Midnight, so the bounds are written as bare dates; a time of day would be written out, as in
    // the table of conditions.
    const double day = DateTimeFromQDateTime(QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    IncomingGrid g;
    g.Show({QStringLiteral("INCOMING_DOC_NUM")});
    // An empty journal list still produces a condition. Dropping it would widen the export to
    // every journal.
    EXPECT_EQ(Statement(g, true, QString()), kFrom + QStringLiteral(" WHERE D.REG_JOURNAL_ID IS NULL"));
    // The entry that is no number is left out and the rest go into an IN list; a single journal is
    // compared with = instead.
    EXPECT_EQ(Statement(g, true, QStringLiteral("3, x,4")).toStdString(),
              (kFrom + QStringLiteral("  WHERE  D.REG_JOURNAL_ID IN (3,4)")).toStdString());
    // The filter stays on g from here on, so the two checks without periods have to come first.
    g.filter.Registration.StartTerm = day;
    // The stop bound is exclusive: day + 1 becomes < '2026-03-03', which takes in the whole of 2
    // March.
    g.filter.Registration.StopTerm = day + 1;
    // The execution period compares the consideration date from the states procedure, so the
    // filter alone brings the SS join. 31 days after 2 March is 2 April.
    g.filter.Execution.StopTerm = day + 31;
    EXPECT_EQ(Statement(g, true).toStdString(),
              (kFrom +
                  QStringLiteral(" LEFT JOIN WF$GETINCOMINGDOCSTATES(D.INCOMING_DOC_ID,D.FIRST_OFFICIAL_DATE,"
                                 "D.DESIRED_CONSIDERATION_DATE,D.DOC_STATE,D.CLOSE_DATE,0) SS ON 1=1"
                                 "  WHERE  D.REG_JOURNAL_ID = 1 AND D.INCOMING_DOC_DATE>='2026-03-02' AND "
                                 "D.INCOMING_DOC_DATE<'2026-03-03' AND SS.CONSIDERATION_DATE<'2026-04-02'")).toStdString());
    // A second grid, free of the periods set above.
    IncomingGrid h;
    h.Show({QStringLiteral("INCOMING_DOC_NUM")});
    h.Column("INCOMING_DOC_NUM")->Title.SortMarker = smDownEh;
    auto q = h.Query();
    // The extra condition is wrapped in brackets, so an OR inside it could not break up the
    // conditions around it. The expected order clause is taken from the grid itself, which leaves
    // its wording out of this test.
    EXPECT_EQ(q.BuildQueryText(QStringLiteral("X"), true, false, false, QStringLiteral("D.PAGES_COUNT>1")),
              kFrom + QStringLiteral(" WHERE (D.PAGES_COUNT>1) ") + h.grid.GetOrderByClause());
    // A condition of spaces alone counts as none, so no empty WHERE () appears.
    EXPECT_EQ(q.BuildQueryText(QStringLiteral("X"), false, false, false, QStringLiteral("   ")), kFrom);
    // The analysis' stored mask is taken as it is.
    q.StoredJoinMask = ib::D | ib::DTP;
    // The shown column needs only the document, so the links and parts can come only from the
    // stored mask. The links have no bit in it here: DTP brings them along.
    EXPECT_EQ(q.BuildQueryText(QStringLiteral("X"), false, false, true, QString()),
              kFrom + kLinks + QStringLiteral("LEFT JOIN EXP_TASK_PARTS_VIEW DTP ON DTP.TASK_ID=L.CHILD_TASK_ID "));
    // The computed mask follows the shown columns and ignores the stored one, so DTP is absent.
    EXPECT_EQ(q.AnalysisJoinMask(), ib::D);
}

// The analysis joins the document and the shown columns' groups, not a hidden column it sorts
// by; a shown property of tasks brings the tasks its join reads, one of the document does not.
TEST(IncomingDocExportStatement, TheAnalysisMaskOfTheShownColumns)
{
    IncomingGrid g;
    g.Show({QStringLiteral("AP1"), QStringLiteral("AP2")});
    // Hidden but sorted: in the plain statement this would join the parts, while the analysis mask
    // must not contain DTP.
    g.Column("TASK_EXECUTIVE_NAME")->Title.SortMarker = smUpEh;
    g.Column("AP2")->DynProps.insert(QStringLiteral("ObjectType"), 3);
    // AP2's bit is the one next to AP1's, hence the shift. AP1 has no object type yet but, being
    // shown, already has its bit.
    EXPECT_EQ(g.Query().AnalysisJoinMask(), ib::D | ib::AP1 | ib::AP1 << 1);
    g.Column("AP1")->DynProps.insert(QStringLiteral("ObjectType"), 6);
    // A new query is taken after the type has changed; its computed mask now also holds DT, which
    // the property join of AP1 reads.
    auto q = g.Query();
    // The computed mask is fed back as the stored one, which shows that it is enough by itself to
    // bring the tasks into the statement.
    q.StoredJoinMask = q.AnalysisJoinMask();
    EXPECT_EQ(q.StoredJoinMask, ib::D | ib::AP1 | ib::AP1 << 1 | ib::DT);
    EXPECT_TRUE(q.BuildQueryText(QStringLiteral("X"), false, false, true, QString())
                    .contains(QStringLiteral("LEFT JOIN EXP_TASKS_VIEW DT ON DT.TASK_ID=L.CHILD_TASK_ID ")));
}

TEST(IncomingDocExportConditions, TableOfCases)
{
    // The half hour makes the time show in the expected bounds, '2026-03-02 09:30:00'.
    const double day = DateTimeFromQDateTime(QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
    // The EXISTS is left open on purpose: a row either closes it at once or adds a WHERE on P
    // first.
    const QString external = QStringLiteral("EXISTS(SELECT * FROM COMPL$GETDOCUMENTTASKSLIST(2,D.INCOMING_DOC_ID,"
                                            "D.FIRST_OFFICIAL_ID,3,1) P");
    // Also left open, but it already has a WHERE, so the rows add their conditions with AND before
    // the closing bracket.
    const QString own = QStringLiteral("EXISTS(SELECT * FROM LINKS L LEFT JOIN EXP_TASKS_VIEW DT ON "
                                       "DT.TASK_ID=L.CHILD_TASK_ID LEFT JOIN EXP_TASK_PARTS_VIEW DTP ON "
                                       "DTP.TASK_ID=DT.TASK_ID WHERE L.LINK_TYPE=103 AND "
                                       "L.PARENT_INCOMING_DOC_ID=D.INCOMING_DOC_ID ");
    // Unlike the two texts above this one is complete. TaskExpired 1 expects the sign 1 and
    // TaskExpired 2 expects 0.
    const auto guilt = [](const char* sign) {
        return QStringLiteral("EXISTS(SELECT * FROM COMPL$GETTASKEXECUTIVEGUILT(DTP.TASK_ID,DTP.TASK_PART_ID,"
                              "DTP.TASK_EXECUTIVE_TYPE,DTP.EXECUTE_DATE,DTP.TASK_STAGE_TYPE) G WHERE G.IS_GUILT=") +
               QString::fromLatin1(sign) + QLatin1Char(')');
    };
    struct Case {
        const char* what;
        QStringList shown;
        std::function<void(TComplexIncDocFilter&)> setup;
        QString where; // after the journal condition
    } cases[] = {
        {"a closing date asks for closed documents", {}, [&](TComplexIncDocFilter& f) {
             // The mask 3 would admit states 0 and 1, but the closing date replaces it with 4.
             // Only state 2 passes then: 1 shifted by 2 is 4, and 4 AND 4 is not zero.
             f.DocsPart.DocumentState = 3;
             f.DocsPart.Closed.StartTerm = day;
         },
         QStringLiteral(" AND D.CLOSE_DATE>='2026-03-02 09:30:00' AND BIN_AND(BIN_SHL(1,D.DOC_STATE),4)!=0")},
        {"the yes/no values compare with 2 minus the value", {}, [](TComplexIncDocFilter& f) {
             f.DocsPart.ControlType = 1;
             // 2 - 2 = 0, so the value 2 asks for "no"; the value 1 above gives 2 - 1 = 1.
             f.DocsPart.VenalityInfo = 2;
             f.DocsPart.DocOriginals = 1;
         },
         QStringLiteral(" AND D.DOC_CONTROL_TYPE=1 AND D.VENALITY_INFO=0")},
        {"task types 1: the external tasks only", {}, [](TComplexIncDocFilter& f) { f.TasksPart.TaskTypes = 1; },
         QStringLiteral(" AND (") + external + QStringLiteral("))")},
        {"task types 2: the own tasks only, by their type", {}, [](TComplexIncDocFilter& f) { f.TasksPart.TaskTypes = 2; },
         QStringLiteral(" AND (") + own + QStringLiteral(" AND BIN_AND(BIN_SHL(1,DT.TASK_TYPE),2)!=0))")},
        {"task types 15: both, no type condition", {}, [](TComplexIncDocFilter& f) { f.TasksPart.TaskTypes = 15; },
         QStringLiteral(" AND (") + external + QStringLiteral(") OR ") + own + QStringLiteral("))")},
        {"stages by the documents' states", {}, [](TComplexIncDocFilter& f) { f.TasksPart.TaskStages = 5; },
         QStringLiteral(" AND (BIN_AND(BIN_SHL(1,PS.TASK_STAGE_TYPE),5)!=0 OR BIN_AND(BIN_SHL(1,SS.TASK_STAGE_TYPE),5)!=0)"
                        " AND (") +
             external + QStringLiteral(") OR ") + own + QStringLiteral("))")},
        {"stages of the tasks and parts", {}, [](TComplexIncDocFilter& f) {
             // The mask 5 is 1 + 4, so stages 0 and 2 pass.
             f.TasksPart.TaskStages = 5;
             // Level 1 moves the stage test from the document's states PS and SS into both
             // subqueries, on P for external tasks and on DTP for own parts.
             f.TasksPart.AggregationLevel = 1;
         },
         QStringLiteral(" AND (") + external + QStringLiteral(" WHERE BIN_AND(BIN_SHL(1,P.TASK_STAGE_TYPE),5)!=0) OR ") +
             own + QStringLiteral(" AND BIN_AND(BIN_SHL(1,DTP.TASK_STAGE_TYPE),5)!=0))")},
        {"all stages: no stage condition", {}, [](TComplexIncDocFilter& f) {
             // 127 sets bits 0 to 6 and restricts nothing, so it is dropped. The task type below
             // leaves a condition to compare.
             f.TasksPart.TaskStages = 127;
             f.TasksPart.TaskTypes = 2;
         },
         QStringLiteral(" AND (") + own + QStringLiteral(" AND BIN_AND(BIN_SHL(1,DT.TASK_TYPE),2)!=0))")},
        {"the guilt with the guilt column in use", {QStringLiteral("IS_GUILT")}, [](TComplexIncDocFilter& f) {
             // The shown column has already joined DTP and G, so the guilt is read straight from
             // G. The tasks are not joined, and the type condition needs an EXISTS of its own over
             // them.
             f.TasksPart.TaskExpired = 1;
             f.TasksPart.TaskTypes = 2;
         },
         QStringLiteral(" AND ((EXISTS(SELECT * FROM EXP_TASKS_VIEW DT WHERE DT.TASK_ID=DTP.TASK_ID AND "
                        "BIN_AND(BIN_SHL(1,DT.TASK_TYPE),2)!=0) AND G.IS_GUILT=1))")},
        {"the guilt over the links, without the guilt column", {}, [](TComplexIncDocFilter& f) {
             // With no task, part or guilt joined, the whole test runs inside the subquery over
             // the links, and the guilt check nests in it on that subquery's DTP.
             f.TasksPart.TaskExpired = 1;
             f.TasksPart.TaskTypes = 2;
         },
         QStringLiteral(" AND (") + own + QStringLiteral(" AND BIN_AND(BIN_SHL(1,DT.TASK_TYPE),2)!=0 AND ") + guilt("1") +
             QStringLiteral("))")},
        {"the guilt on the joined parts, without the guilt column", {QStringLiteral("TASK_EXECUTIVE_NAME")},
         [](TComplexIncDocFilter& f) {
             // The value 2 asks for parts without guilt. DTP is joined here but G is not, so the
             // guilt procedure is called in an EXISTS for the joined part.
             f.TasksPart.TaskExpired = 2;
             f.TasksPart.TaskTypes = 2;
         },
         QStringLiteral(" AND ((EXISTS(SELECT * FROM EXP_TASKS_VIEW DT WHERE DT.TASK_ID=DTP.TASK_ID AND "
                        "BIN_AND(BIN_SHL(1,DT.TASK_TYPE),2)!=0) AND ") +
             guilt("0") + QStringLiteral("))")},
        {"the guilt under the joined tasks", {QStringLiteral("TASK_CONTENT")}, [](TComplexIncDocFilter& f) {
             // The reverse case: DT is joined, so the type is tested directly, while the parts
             // must be looked up by the task before their guilt can be checked.
             f.TasksPart.TaskExpired = 1;
             f.TasksPart.TaskTypes = 2;
         },
         QStringLiteral(" AND ((BIN_AND(BIN_SHL(1,DT.TASK_TYPE),2)!=0 AND EXISTS(SELECT * FROM EXP_TASK_PARTS_VIEW DTP "
                        "WHERE DTP.TASK_ID=DT.TASK_ID AND ") +
             guilt("1") + QStringLiteral(")))")},
        {"every item of the tasks and of their parts, in their order", {QStringLiteral("IS_GUILT")},
         [&](TComplexIncDocFilter& f) {
             // Type, contents, manager and date belong to the task and go together into one EXISTS
             // over DT. The stage, guilt, documents, executive type, curator and execution date
             // belong to the part and follow outside it. The assignments need not keep the order
             // of the text: the level is set first but prints nothing itself.
             TExtTasksFilter& t = f.TasksPart;
             t.AggregationLevel = 1;
             t.TaskTypes = 2;
             t.TaskStages = 5;
             t.TaskContents.Selection = QStringLiteral("LIST");
             t.TaskManagers.Selection = QStringLiteral("7");
             t.TaskTerm.StartTerm = day;
             t.TaskExpired = 1;
             t.TaskDocuments = 1;
             // A mask again: 3 admits executive types 0 and 1.
             t.ExecutiveTypes = 3;
             t.TaskCurators.Selection = QStringLiteral("5");
             t.TaskExecute.StopTerm = day;
         },
         QStringLiteral(" AND ((EXISTS(SELECT * FROM EXP_TASKS_VIEW DT WHERE DT.TASK_ID=DTP.TASK_ID AND "
                        "BIN_AND(BIN_SHL(1,DT.TASK_TYPE),2)!=0 AND (  UPPER(DT.TASK_CONTENT) = UPPER('LIST')) AND (  DT.TASK_OFFICIAL_ID = 7) AND "
                        "DT.TASK_DATE>='2026-03-02 09:30:00') AND BIN_AND(BIN_SHL(1,DTP.TASK_STAGE_TYPE),5)!=0 AND "
                        "G.IS_GUILT=1 AND EXISTS(SELECT * FROM LINKS L WHERE L.LINK_TYPE IN (301,302) AND "
                        "L.CHILD_TASK_PART_ID=DTP.TASK_PART_ID) AND BIN_AND(BIN_SHL(1,DTP.TASK_EXECUTIVE_TYPE),3)!=0 AND "
                        "((  DTP.CURATOR_ID = 5)) AND DTP.EXECUTE_DATE<'2026-03-02 09:30:00'))")},
        {"an own-task condition without items on the joined parts", {QStringLiteral("TASK_EXECUTIVE_NAME")},
         [](TComplexIncDocFilter& f) { f.TasksPart.TaskStages = 5; },
         QStringLiteral(" AND (BIN_AND(BIN_SHL(1,PS.TASK_STAGE_TYPE),5)!=0 OR BIN_AND(BIN_SHL(1,SS.TASK_STAGE_TYPE),5)!=0)"
                        " AND (") +
             external + QStringLiteral(") OR DTP.TASK_ID IS NOT NULL)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IncomingGrid g;
        g.Show(c.shown);
        // Called without a check, so every row here must supply a setup.
        c.setup(g.filter.ExtendedFilter);
        const QString sql = Statement(g, true);
        const QString journal = QStringLiteral("D.REG_JOURNAL_ID = 1");
        // A missing journal condition would give -1, and the cut below would start at a
        // meaningless place, so the test stops here.
        ASSERT_GE(sql.indexOf(journal), 0) << sql.toStdString();
        // Only the text after the journal condition is compared; the joins that a row's columns
        // and filter bring are left to the tests above.
        EXPECT_EQ(sql.mid(sql.indexOf(journal) + journal.size()).toStdString(), c.where.toStdString());
    }
}
