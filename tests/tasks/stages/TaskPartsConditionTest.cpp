// The condition over the task parts chosen in a grid: the selected rows, the whole list, the
// current row alone, tasks without parts, the prefix, and the grid's position kept.
#include "framework/grid/DBExtGrid.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "support/TempDatabase.h"
#include "tasks/stages/Taskstagedata.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The members are public because the cases' lambdas reach them through a reference to this class,
// which protected access would not allow from the derived test classes. Ordered by NAME, the rows
// are A (15, 31), B (16, NULL), C (15, 32) and D (17, 40).
class TaskPartsCondition : public ::testing::Test {
public:
    TaskPartsCondition()
        : db_({"CREATE TABLE P (TASK_ID INTEGER, TASK_PART_ID INTEGER, NAME VARCHAR(20))",
               "INSERT INTO P VALUES (15, 31, 'A')", "INSERT INTO P VALUES (16, NULL, 'B')",
               "INSERT INTO P VALUES (15, 32, 'C')", "INSERT INTO P VALUES (17, 40, 'D')"}),
          transaction_(&db_.database()), query_(&db_.database(), &transaction_)
    {
        grid_ = new TDBExtGrid(&owner_);
        grid_->AddColumn(QStringLiteral("NAME"), QStringLiteral("Виконавець"));
        open(QStringLiteral("SELECT TASK_ID, TASK_PART_ID, NAME FROM P ORDER BY NAME"));
    }
    // Detaches the grid while the query still exists. The members then go in reverse order: owner_
    // with its child grid, the query, the transaction and the database.
    ~TaskPartsCondition() override { grid_->SetDataSet(nullptr); }

    void open(const QString& sql)
    {
        // The grid lets go of the query before it is closed and given another text, and gets it
        // back only once it is open.
        grid_->SetDataSet(nullptr);
        query_.Close();
        query_.SetSQLText(sql);
        query_.Open();
        grid_->SetDataSet(&query_);
        // The model hands out rows in portions. Fetching them all makes each row index valid for
        // select() and lets selectAll() cover the whole list.
        while (grid_->model()->canFetchMore({}))
            grid_->model()->fetchMore({});
    }
    // Adds to the present selection, as no clearing flag is given. Rows count from 0 here but
    // record numbers from 1, so row 3 is record 4.
    void select(std::initializer_list<int> rows)
    {
        for (int row : rows)
            grid_->selectionModel()->select(grid_->model()->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // The order of these members matters: the transaction is built on the database, and the query
    // on both.
    testsupport::TempDatabase db_;
    TIBTransaction transaction_;
    TIBQuery query_;
    QWidget owner_;
    TDBExtGrid* grid_;
    TTaskStageData stage_;
};

TEST_F(TaskPartsCondition, SelectionWholeListAndCurrentRow)
{
    struct Case {
        const char* name;
        std::function<void(TaskPartsCondition&)> prepare;
        QString prefix;
        QString condition;
        QString tasks;
        QString parts;
    };
    // Without a selection the current row gives one pair in parentheses. A selection wraps its
    // joined pairs once more, even for a single row. Rows 0 and 1 give tasks "15,16" and parts
    // "31,NULL", so both lists keep one entry per row, in row order, with repeated tasks kept.
    const Case cases[] = {
        {"current row alone", [](TaskPartsCondition& t) { t.query_.SetRecNo(1); }, "P",
         "(P.TASK_ID=15 AND P.TASK_PART_ID=31)", "15", "31"},
        {"current row without part", [](TaskPartsCondition& t) { t.query_.SetRecNo(2); }, "P",
         "(P.TASK_ID=16 AND P.TASK_PART_ID IS NULL)", "16", "NULL"},
        {"one selected row gets a further pair", [](TaskPartsCondition& t) { t.select({3}); }, "P",
         "((P.TASK_ID=17 AND P.TASK_PART_ID=40))", "17", "40"},
        {"two selected rows", [](TaskPartsCondition& t) { t.select({0, 1}); }, "P",
         "((P.TASK_ID=15 AND P.TASK_PART_ID=31) OR (P.TASK_ID=16 AND P.TASK_PART_ID IS NULL))", "15,16", "31,NULL"},
        {"parts of one task repeat the task", [](TaskPartsCondition& t) { t.select({0, 2}); }, "P",
         "((P.TASK_ID=15 AND P.TASK_PART_ID=31) OR (P.TASK_ID=15 AND P.TASK_PART_ID=32))", "15,15", "31,32"},
        {"whole list", [](TaskPartsCondition& t) { t.grid_->selectAll(); }, "P",
         "((P.TASK_ID=15 AND P.TASK_PART_ID=31) OR (P.TASK_ID=16 AND P.TASK_PART_ID IS NULL) OR "
         "(P.TASK_ID=15 AND P.TASK_PART_ID=32) OR (P.TASK_ID=17 AND P.TASK_PART_ID=40))",
         "15,16,15,17", "31,NULL,32,40"},
        {"prefix trimmed", [](TaskPartsCondition& t) { t.query_.SetRecNo(1); }, " TP ",
         "(TP.TASK_ID=15 AND TP.TASK_PART_ID=31)", "15", "31"},
        {"empty prefix", [](TaskPartsCondition& t) { t.query_.SetRecNo(1); }, "",
         "(TASK_ID=15 AND TASK_PART_ID=31)", "15", "31"},
        {"blank prefix used unchanged", [](TaskPartsCondition& t) { t.query_.SetRecNo(1); }, "  ",
         "(  TASK_ID=15 AND   TASK_PART_ID=31)", "15", "31"},
    };
    for (const Case& c : cases) {
        // A selection left from the previous case would take the place of the current row, which
        // several cases rely on.
        grid_->clearSelection();
        open(QStringLiteral("SELECT TASK_ID, TASK_PART_ID, NAME FROM P ORDER BY NAME"));
        c.prepare(*this);
        // The filler shows that the call replaces the old contents of both lists and does not
        // append to them.
        QString tasks = QStringLiteral("x");
        QString parts = QStringLiteral("x");
        EXPECT_EQ(stage_.GetSelectedTaskPartsCondition(grid_, c.prefix, &tasks, &parts), c.condition) << c.name;
        EXPECT_EQ(tasks, c.tasks) << c.name;
        EXPECT_EQ(parts, c.parts) << c.name;
    }
}

TEST_F(TaskPartsCondition, EmptyDataSetAndPositionKept)
{
    // Rows 1 and 3 are records 2 and 4, so the current record 3 lies outside the selection.
    // Collecting the selected rows must bring the query back to it.
    select({1, 3});
    query_.SetRecNo(3);
    stage_.GetSelectedTaskPartsCondition(grid_, QStringLiteral("P"));
    EXPECT_EQ(query_.RecNo(), 3) << "the current row stays, also outside the selection";

    // An open query without records must yield an empty condition, not empty parentheses, and must
    // also clear both lists.
    open(QStringLiteral("SELECT TASK_ID, TASK_PART_ID, NAME FROM P WHERE 1=0"));
    QString tasks = QStringLiteral("x");
    QString parts = QStringLiteral("x");
    EXPECT_TRUE(stage_.GetSelectedTaskPartsCondition(grid_, QStringLiteral("P"), &tasks, &parts).isEmpty());
    EXPECT_TRUE(tasks.isEmpty());
    EXPECT_TRUE(parts.isEmpty());
}

// Only integers reach the condition: a row whose identifiers are texts is left out.
TEST_F(TaskPartsCondition, NonIntegerIdentifiersAreLeftOut)
{
    open(QStringLiteral("SELECT CAST(TASK_ID AS VARCHAR(20)) || IIF(NAME = 'A', ') OR (1=1', '') AS TASK_ID, "
                        "TASK_PART_ID, NAME FROM P ORDER BY NAME"));
    // Row A now carries the text "15) OR (1=1" and row B the text "16". Both are left out: even a
    // text of digits does not count as an integer, and an integer part does not keep the row in.
    select({0, 1});
    // With each selected row left out the whole condition is empty, without the outer parentheses.
    EXPECT_EQ(stage_.GetSelectedTaskPartsCondition(grid_, QStringLiteral("P")), QString());
}

}
