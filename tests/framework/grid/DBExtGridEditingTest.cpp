// In-place editing of a grid's cells over an in-memory table: a tick and a text written into
// the record of their row, which becomes current; read-only columns and data sets that are no
// in-memory table take no edit, unless the window writes the typed values itself.
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/MemTable.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>

namespace {

class GridEditing : public ::testing::Test {
protected:
    GridEditing() : table_({{QStringLiteral("IS_PRINTED"), 1}, {QStringLiteral("DOC_NUM"), 20}, {QStringLiteral("NAME"), 50}})
    {
        table_.Append({QStringLiteral("1"), QStringLiteral("12/1"), QStringLiteral("Перший")});
        table_.Append({QStringLiteral("0"), QString(), QStringLiteral("Другий")});
        table_.First();
        tick_ = grid_.AddColumn(QStringLiteral("IS_PRINTED"));
        tick_->CheckBox = true;
        tick_->ReadOnly = false;
        number_ = grid_.AddColumn(QStringLiteral("DOC_NUM"));
        number_->ReadOnly = false;
        grid_.AddColumn(QStringLiteral("NAME"));
        grid_.SetDataSet(&table_);
    }
    ~GridEditing() override { grid_.SetDataSet(nullptr); }
    QString value(int row, const char* field)
    {
        table_.SetRecNo(row + 1);
        return table_.FieldByName(QString::fromLatin1(field)).AsString();
    }

    TMemTable table_;
    TDBExtGrid grid_;
    TDBExtGridColumn* tick_ = nullptr;
    TDBExtGridColumn* number_ = nullptr;
};

TEST_F(GridEditing, TicksAndTextsAreWrittenIntoTheirRecords)
{
    QAbstractItemModel* m = grid_.model();
    EXPECT_TRUE(m->flags(m->index(0, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->flags(m->index(0, 2)) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable));
    EXPECT_EQ(m->data(m->index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(m->data(m->index(1, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_FALSE(m->data(m->index(0, 0), Qt::DisplayRole).isValid());

    EXPECT_TRUE(m->setData(m->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(table_.RecNo(), 2);
    EXPECT_TRUE(m->setData(m->index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_TRUE(m->setData(m->index(1, 1), QStringLiteral("77"), Qt::EditRole));
    EXPECT_FALSE(m->setData(m->index(1, 2), QStringLiteral("Змінений"), Qt::EditRole));
    EXPECT_EQ(value(0, "IS_PRINTED"), QStringLiteral("0"));
    EXPECT_EQ(value(1, "IS_PRINTED"), QStringLiteral("1"));
    EXPECT_EQ(value(1, "DOC_NUM"), QStringLiteral("77"));
    EXPECT_EQ(value(0, "DOC_NUM"), QStringLiteral("12/1"));
    EXPECT_EQ(value(1, "NAME"), QStringLiteral("Другий"));
    EXPECT_EQ(m->data(m->index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("77"));

    // A column made read-only again takes nothing.
    number_->ReadOnly = true;
    EXPECT_FALSE(grid_.SetCellValue(0, number_, QStringLiteral("5")));
    EXPECT_EQ(value(0, "DOC_NUM"), QStringLiteral("12/1"));
}

// Over a query of the database a cell takes an editor only while the window writes what is
// typed; the handler gets the row as the query's current record and may refuse the text. An
// empty cell shows the column's own text for it.
TEST(GridEditingOverQuery, TheWindowWritesTheTypedValues)
{
    testsupport::TempDatabase db({QStringLiteral("CREATE TABLE V (ID INTEGER, AMOUNT INTEGER)"),
                                  QStringLiteral("INSERT INTO V VALUES (1, 10)"), QStringLiteral("INSERT INTO V VALUES (2, 20)"),
                                  QStringLiteral("INSERT INTO V VALUES (3, NULL)")});
    TIBTransaction tr(&db.database());
    TIBQuery q(&db.database(), &tr);
    q.SetSQLText(QStringLiteral("SELECT ID, AMOUNT FROM V ORDER BY ID"));
    q.Open();
    q.FetchAll();
    TDBExtGrid grid;
    grid.AddColumn(QStringLiteral("ID"));
    TDBExtGridColumn* amount = grid.AddColumn(QStringLiteral("AMOUNT"));
    amount->ReadOnly = false;
    amount->EmptyText = QStringLiteral("немає");
    grid.SetDataSet(&q);
    QAbstractItemModel* m = grid.model();
    // An empty cell shows the column's text for it.
    EXPECT_EQ(m->data(m->index(2, 1), Qt::DisplayRole).toString(), QStringLiteral("немає"));
    EXPECT_EQ(m->data(m->index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("20"));
    EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->setData(m->index(0, 1), QStringLiteral("11"), Qt::EditRole));

    QStringList posted;
    grid.OnPostCell = [&](TDBExtGrid*, TDBExtGridColumn* column, int row, const QString& text) {
        posted << QStringLiteral("%1:%2:%3:%4").arg(column->FieldName).arg(row).arg(q.FieldByName(QStringLiteral("ID")).AsInteger()).arg(text);
        return text != QStringLiteral("-1");
    };
    EXPECT_TRUE(m->flags(m->index(1, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->flags(m->index(1, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->setData(m->index(1, 1), QStringLiteral("25"), Qt::EditRole));
    EXPECT_FALSE(m->setData(m->index(0, 1), QStringLiteral("-1"), Qt::EditRole));
    EXPECT_FALSE(m->setData(m->index(0, 0), QStringLiteral("9"), Qt::EditRole));
    EXPECT_EQ(posted, (QStringList{QStringLiteral("AMOUNT:1:2:25"), QStringLiteral("AMOUNT:0:1:-1")}));
    grid.SetDataSet(nullptr);
    q.Close();
    tr.Rollback();
}

} // namespace
