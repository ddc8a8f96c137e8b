// The incoming documents export statement on a database with the schema: one row per document,
// per linked task and per executive's part by the columns in use, the count the same, and every
// column with every extended-filter value (a quote in each text) prepared and run.
#include "ExportDatabaseFixture.h"

#include "framework/grid/DBExtGridColumns.h"
#include "platform/SysUtils.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace rz::exportdata;
using dbtest::Scalar;
using exporttest::IncomingGrid;

// Runs the generated statement on a database journal that holds two incoming documents, the first
// linked to one task of two parts. This small set gives the document, task and part levels known
// row counts, and one test adds a third document with a task of its own to read the list
// procedures. The inserts go through the transaction and journal inherited from the base fixture,
// and the ids they return tie the tasks to their documents.
class IncomingExportDatabase : public exporttest::ExportDatabaseTest<IncomingGrid> {
protected:
    void SetUp() override
    {
        // The base goes first: document() inserts through the inherited tr_ and journal_.
        ExportDatabaseTest::SetUp();
        const int first = document(1);
        document(2);
        // The second document stays without a task, so the tests can tell a join that keeps such a
        // document from one that drops it.
        LinkTaskOfTwoParts(103, "PARENT_INCOMING_DOC_ID", first);
    }
    int document(int number)
    {
        return Scalar(*tr_, QStringLiteral("INSERT INTO INCOMING_DOCUMENTS (REG_JOURNAL_ID, INCOMING_DOC_DATE, "
                                           "INCOMING_DOC_NUM, DOC_FILLING_PHASE, DOC_CONTENT) VALUES (:J, "
                                           "TIMESTAMP '2026-04-10 10:00', :N, 1, 'Лист') RETURNING INCOMING_DOC_ID"),
                      {journal_, number})
            .toInt();
    }
};

TEST_F(IncomingExportDatabase, TheRowLevelsCountRight)
{
    // The task adds no row to the two documents: the first has one task, the second a row of
    // nulls. The two parts then split the first document, giving 2 + 1 = 3.
    expectRowLevels({
        {"documents", {QStringLiteral("INCOMING_DOC_NUM"), QStringLiteral("DOC_MANAGERS_LIST")}, 2},
        {"documents by task, one without", {QStringLiteral("INCOMING_DOC_NUM"), QStringLiteral("TASK_CONTENT")}, 2},
        {"documents by part", {QStringLiteral("INCOMING_DOC_NUM"), QStringLiteral("TASK_EXECUTIVE_NAME")}, 3},
        {"the guilt alone by part", {QStringLiteral("IS_GUILT")}, 3},
    });
}

TEST_F(IncomingExportDatabase, EveryColumnAndEveryFilterValueRuns)
{
    // Already an SQL literal, with its outer quotes and the inner quote doubled.
    const QString quoted = QStringLiteral("'О''Нейл'");
    const double day = DateTimeFromQDateTime(QDateTime(QDate(2026, 1, 2), QTime(9, 30)));
    const std::function<void(TComplexIncDocFilter&)> filters[] = {
        [&](TComplexIncDocFilter& f) {
            auto& d = f.DocsPart;
            d.DocTypes.Selection = QStringLiteral("1");
            d.NomenclatureTypes.Selection = QStringLiteral("1");
            d.AddClassifications.Selection = QStringLiteral("1");
            d.ObtainingTypes.Selection = QStringLiteral("1");
            d.DirectTo.Selection = quoted;
            d.DocContent.Selection = quoted;
            d.Correspondents.Selection = quoted;
            d.Addresses.Selection = quoted;
            d.ControlType = 1;
            d.VenalityInfo = 2;
            // Dates are doubles counted in days, so this period runs from 2026-01-02 09:30 to
            // 2026-02-01 09:30.
            d.Closed.StartTerm = day;
            d.Closed.StopTerm = day + 30;
        },
        [&](TComplexIncDocFilter& f) {
            exporttest::SetEveryTasksValue(f.TasksPart, quoted, day);
        },
        [&](TComplexIncDocFilter& f) {
            // Level 0 puts the stage condition on the document's own states instead of its tasks
            // and parts. The masks hold one bit per value: 6 is 2 + 4, so values 1 and 2 pass.
            f.TasksPart.AggregationLevel = 0;
            f.TasksPart.TaskStages = 6;
            f.TasksPart.TaskTypes = 6;
            f.DocsPart.DocumentState = 3;
        },
    };
    ExpectEveryColumnAndFilterValueRuns(kIncomingDocExportColumns, "INCOMING_DOC_NUM", [&](IncomingGrid& g) {
        BindProperties(g, {3, 6});
        g.filter.Registration.StartTerm = day;
        g.filter.Execution.StopTerm = day + 400;
    }, filters);
}

// The executives and managers lists of a document follow their options as the appeals' do.
TEST_F(IncomingExportDatabase, TheListsOfADocument)
{
    const int doc = document(3);
    const int added = tasktest::AddTask(*tr_, journal_, official_, 1 | 8);
    tasktest::AddPart(*tr_, added, tasktest::AddExecutive(*tr_, QStringLiteral("Третій відділ")));
    Link(103, "PARENT_INCOMING_DOC_ID", doc, added);
    // The fixture holds only the official's id, so the expected name is read from the database.
    const QString official =
        Scalar(*tr_, QStringLiteral("SELECT NAME FROM CITIZEN_PICKUPS_VIEW WHERE ID=:O"), {official_}).toString();
    const auto list = [&](const char* sql, int options) {
        return Scalar(*tr_, QString::fromLatin1(sql), {doc, options}).toString();
    };
    // Options 25 and 26 share 24 and differ in the two lowest bits, 1 against 2; for this task
    // only 26 yields the name.
    EXPECT_EQ(list("SELECT EXECUTIVES_LIST FROM WF$GETINCDOCEXECUTIVESLIST(:D,:O)", 25), QString());
    EXPECT_EQ(list("SELECT EXECUTIVES_LIST FROM WF$GETINCDOCEXECUTIVESLIST(:D,:O)", 26), QStringLiteral("Третій відділ"));
    EXPECT_EQ(list("SELECT MANAGERS_LIST FROM WF$GETINCDOCTASKMANAGERSLIST(:D,:O)", 1), QString());
    EXPECT_EQ(list("SELECT MANAGERS_LIST FROM WF$GETINCDOCTASKMANAGERSLIST(:D,:O)", 2), official);
}
