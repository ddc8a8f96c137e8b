// The commands that move through the focused grid's records: enabled by where the data set
// stands, at both ends, on a data set only partly fetched, and the grid's row following them.
#include "framework/grid/DataSetActions.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"

#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

class DataSetCommands : public ::testing::Test {
protected:
    DataSetCommands()
        : db_({"CREATE TABLE T (ID INTEGER, NAME VARCHAR(20))", "INSERT INTO T VALUES (1, 'A')",
               "INSERT INTO T VALUES (2, 'B')", "INSERT INTO T VALUES (3, 'C')"}),
          transaction_(&db_.database()), query_(&db_.database(), &transaction_)
    {
        grid_ = new TDBExtGrid(&owner_);
        grid_->AddColumn("NAME", "Ім'я");
        grid_->SetDataSet(&query_);
    }
    ~DataSetCommands() override { grid_->SetDataSet(nullptr); }

    void open(const QString& sql)
    {
        query_.SetSQLText(sql);
        query_.Open();
    }
    // Which of first, prior, next, last are enabled.
    QString enabled()
    {
        QString flags;
        for (TDataSetAction* action : actions_) {
            action->UpdateTarget(grid_);
            flags += action->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        }
        return flags;
    }
    int currentRow() const { return grid_->currentIndex().row(); }

    testsupport::TempDatabase db_;
    TIBTransaction transaction_;
    TIBQuery query_;
    QWidget owner_;
    TDBExtGrid* grid_ = nullptr;
    TDataSetFirst first_;
    TDataSetPrior prior_;
    TDataSetNext next_;
    TDataSetLast last_;
    TDataSetAction* actions_[4] = {&first_, &prior_, &next_, &last_};
};

TEST_F(DataSetCommands, FollowTheRecordAtBothEnds)
{
    open("SELECT ID, NAME FROM T ORDER BY ID");
    // Only the first row is fetched: the next one is looked for, not assumed.
    ASSERT_FALSE(query_.AllFetched());
    EXPECT_EQ(enabled(), "0011");

    last_.ExecuteTarget(grid_);
    EXPECT_EQ(query_.RecNo(), 3);
    EXPECT_TRUE(query_.AllFetched());
    EXPECT_EQ(currentRow(), 2);
    EXPECT_EQ(enabled(), "1100");

    prior_.ExecuteTarget(grid_);
    EXPECT_EQ(query_.RecNo(), 2);
    EXPECT_EQ(currentRow(), 1);
    EXPECT_EQ(enabled(), "1111");

    first_.ExecuteTarget(grid_);
    EXPECT_EQ(query_.RecNo(), 1);
    EXPECT_EQ(currentRow(), 0);
    next_.ExecuteTarget(grid_);
    EXPECT_EQ(query_.RecNo(), 2);
    EXPECT_EQ(currentRow(), 1);

    // The user's own move in the grid moves the data set the commands read.
    grid_->selectRow(2);
    EXPECT_EQ(enabled(), "1100");
}

TEST_F(DataSetCommands, AreDisabledWithoutARecordToMoveTo)
{
    EXPECT_EQ(enabled(), "0000") << "closed";
    open("SELECT ID, NAME FROM T WHERE ID > 5");
    EXPECT_EQ(enabled(), "0000") << "empty";
    query_.Close();
    open("SELECT ID, NAME FROM T WHERE ID = 2");
    EXPECT_EQ(enabled(), "0000") << "one record";
    TDataSetFirst unbound;
    unbound.Update(); // no grid has the focus
    EXPECT_FALSE(unbound.isEnabled());
}

} // namespace
