// The buffered query: fetching on demand, moving both ways, bookmarks and locating across a
// run anew, refreshing one row, and the grid model fetching page by page.
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBQueryModel.h"
#include "platform/IBRowArena.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cstring>

namespace {

// Drives a buffered query, the grid model over it and the row arena against a temporary table of
// 1000 rows whose values are computed from their ID, so expected values can be worked out by hand.
// The fixture ties a database, a transaction and a query together, and the query starts the
// transaction when it opens. Changes go in through the database helper, outside that transaction;
// the tests then commit it, with or without retaining, and run or refresh the query to see them.
// The arena test needs no database.
class IBQueryTest : public ::testing::Test {
protected:
    IBQueryTest()
        : db_({QStringLiteral("CREATE TABLE R (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(40), "
                              "AMOUNT NUMERIC(12,2), NOTE BLOB SUB_TYPE TEXT)"),
               QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 1000) DO BEGIN "
                              "INSERT INTO R VALUES (:I, 'рядок ' || :I, :I * 1.5, 'примітка ' || :I); I = I + 1; "
                              "END END")}),
          tr_(&db_.database()),
          query_(&db_.database(), &tr_)
    {
        // Set before any query opens, since opening starts the transaction. Under read committed a
        // statement run again in the same transaction can see what others have committed
        // meanwhile; nowait makes a lock conflict an error at once instead of a wait.
        tr_.Params() = QStringList{QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                                   QStringLiteral("nowait")};
        query_.SetSQLText(QStringLiteral("SELECT ID, NAME, AMOUNT, NOTE FROM R WHERE ID >= :LOW ORDER BY ID"));
        // With LOW at 1 all 1000 rows qualify. The value outlives closing, so tests that open the
        // query again don't bind it anew.
        query_.ParamByName(QStringLiteral("LOW")).SetAsInteger(1);
    }

    // The statement runs through the database helper and not through tr_, so to the query under
    // test it is another transaction's work. Callers commit or retain tr_ before they look for the
    // change.
    void change(const QString& sql)
    {
        db_.execute(sql);
    }

    // The order of these three matters: each is built from those above it, and they are destroyed
    // from the last to the first, the query before its transaction and the transaction before the
    // database.
    testsupport::TempDatabase db_;
    TIBTransaction tr_;
    TIBQuery query_;
};

TEST_F(IBQueryTest, OpensWithOneRowAndFetchesOnlyWhatIsVisited)
{
    query_.Open();   // starts the transaction itself
    EXPECT_TRUE(tr_.InTransaction());
    EXPECT_TRUE(query_.Active());
    // One row is read at opening, enough to tell an empty result and to give the fields values;
    // the other 999 stay unread.
    EXPECT_EQ(query_.FetchedCount(), 1);
    EXPECT_FALSE(query_.AllFetched());
    EXPECT_TRUE(query_.Bof());
    EXPECT_FALSE(query_.Eof());
    // RecNo counts from 1, while RowValue counts rows from 0: record 1 is row 0 there.
    EXPECT_EQ(query_.RecNo(), 1);
    EXPECT_EQ(query_.FieldByName(QStringLiteral("NAME")).AsString(), QString::fromUtf8("рядок 1"));

    // Nine steps from record 1 end on record 10, with one row fetched for each step.
    for (int i = 0; i < 9; ++i)
        query_.Next();
    EXPECT_EQ(query_.FetchedCount(), 10);
    EXPECT_EQ(query_.RecNo(), 10);
    query_.Prior();
    EXPECT_EQ(query_.FieldByName(QStringLiteral("ID")).AsInteger(), 9);
    // 9 * 1.5 is 13.5: the text has a decimal comma and drops the trailing zero of the column's
    // two decimals.
    EXPECT_EQ(query_.FieldByName(QStringLiteral("AMOUNT")).AsString(), QStringLiteral("13,5"));
    EXPECT_EQ(query_.FieldByName(QStringLiteral("NOTE")).AsString(), QString::fromUtf8("примітка 9"));
    query_.First();
    EXPECT_EQ(query_.FieldByName(QStringLiteral("ID")).AsInteger(), 1);
    // Stepping back from the first record sets Bof and leaves the position at 1, so the fields
    // still show a row.
    query_.Prior();
    EXPECT_TRUE(query_.Bof());
    EXPECT_EQ(query_.RecNo(), 1);

    // Counting has to read the result to its end, which is why AllFetched turns true right after
    // it.
    EXPECT_EQ(query_.RecordCount(), 1000);
    EXPECT_TRUE(query_.AllFetched());
    query_.Last();
    // Eof is true as soon as Last lands on the last row, without a further Next. A loop that tests
    // Eof first would skip that row if started here.
    EXPECT_TRUE(query_.Eof());
    EXPECT_EQ(query_.FieldByName(QStringLiteral("ID")).AsInteger(), 1000);
    EXPECT_EQ(query_.FieldByName(QStringLiteral("NOTE")).AsString(), QString::fromUtf8("примітка 1000"));
    query_.Next();
    EXPECT_TRUE(query_.Eof());
    EXPECT_EQ(query_.RecNo(), 1000);
    // The first row's values are still in the buffer.
    EXPECT_EQ(query_.RowValue(0, 1), Variant(QString::fromUtf8("рядок 1")));
}

TEST_F(IBQueryTest, EmptyResultAndClosing)
{
    // Above the highest ID, so the query opens properly but on no rows.
    query_.ParamByName(QStringLiteral("LOW")).SetAsInteger(5000);
    query_.Open();
    EXPECT_TRUE(query_.IsEmpty());
    EXPECT_TRUE(query_.Eof());
    // Without rows the position is 0, and the fields can still be found but read as NULL.
    EXPECT_EQ(query_.RecNo(), 0);
    EXPECT_TRUE(query_.FieldByName(QStringLiteral("ID")).IsNull());
    EXPECT_EQ(query_.RecordCount(), 0);
    query_.Close();
    EXPECT_FALSE(query_.Active());
    // Moving in a closed query raises, whereas looking up a field in it just gives null, since the
    // fields go away with the result.
    EXPECT_THROW(query_.Next(), EIBError);
    EXPECT_EQ(query_.FindField(QStringLiteral("ID")), nullptr);

    // Committing the transaction closes the query, retaining keeps it.
    query_.ParamByName(QStringLiteral("LOW")).SetAsInteger(1);
    query_.Open();
    tr_.CommitRetaining();
    EXPECT_TRUE(query_.Active());
    tr_.Commit();
    EXPECT_FALSE(query_.Active());
}

TEST_F(IBQueryTest, LocateAndBookmarkSurviveARunAnew)
{
    // Names the column that identifies a row. Bookmarks and refreshes use it to find the row again
    // after its number has changed.
    query_.SetKeyFields(QStringLiteral("ID"));
    query_.Open();
    ASSERT_TRUE(query_.Locate(QStringLiteral("ID"), Variant(500)));
    EXPECT_EQ(query_.RecNo(), 500);
    // The search reads forward and stops at the match, so exactly 500 rows are in the buffer.
    EXPECT_EQ(query_.FetchedCount(), 500);
    // Several fields are separated by semicolons, their values in an array in the same order.
    // Currency holds four decimals: 7 * 1.5 = 10.5 is 105000 scaled. The match lies behind record
    // 500, so a search also covers the rows before the cursor.
    EXPECT_TRUE(query_.Locate(QStringLiteral("NAME;AMOUNT"),
                              VarArrayOf({Variant(QString::fromUtf8("рядок 7")), Variant(Currency::FromScaled(105000))})));
    EXPECT_EQ(query_.RecNo(), 7);
    EXPECT_FALSE(query_.Locate(QStringLiteral("ID"), Variant(5000)));
    EXPECT_EQ(query_.RecNo(), 7);
    // A missing value gives false and leaves the cursor in place; a missing field name is an
    // error.
    EXPECT_THROW(query_.Locate(QStringLiteral("NOPE"), Variant(1)), EIBError);

    ASSERT_TRUE(query_.Locate(QStringLiteral("ID"), Variant(300)));
    const TBookmark mark = query_.GetBookmark();
    // Rows before it go away: the bookmark follows the key, not the number.
    change(QStringLiteral("DELETE FROM R WHERE ID < 100"));
    // The commit closes the query, so it has to be opened again before the bookmark can be used.
    tr_.Commit();
    query_.Open();
    ASSERT_TRUE(query_.GotoBookmark(mark));
    EXPECT_EQ(query_.FieldByName(QStringLiteral("ID")).AsInteger(), 300);
    // IDs 100 to 299 are 200 rows, which puts ID 300 at record 201; it was record 300 when the
    // bookmark was taken.
    EXPECT_EQ(query_.RecNo(), 201);

    // Refresh runs the query anew and stays on the row.
    change(QStringLiteral("UPDATE R SET NAME = 'змінено' WHERE ID = 300"));
    change(QStringLiteral("DELETE FROM R WHERE ID < 200"));
    tr_.Commit();
    query_.Open();
    ASSERT_TRUE(query_.Locate(QStringLiteral("ID"), Variant(300)));
    tr_.CommitRetaining();   // the refresh must see the other transaction's changes
    query_.Refresh();
    EXPECT_EQ(query_.FieldByName(QStringLiteral("ID")).AsInteger(), 300);
    EXPECT_EQ(query_.FieldByName(QStringLiteral("NAME")).AsString(), QString::fromUtf8("змінено"));
    // Now the list begins at ID 200: 100 rows lie before ID 300.
    EXPECT_EQ(query_.RecNo(), 101);

    // When the row itself is gone the bookmark finds nothing; a refresh stays near it.
    const TBookmark gone = query_.GetBookmark();
    change(QStringLiteral("DELETE FROM R WHERE ID = 300"));
    tr_.CommitRetaining();
    query_.Refresh();
    // ID 300 stood at record 101, and after its deletion ID 301 has moved up to that place. The
    // failed bookmark below doesn't move the cursor from it.
    EXPECT_EQ(query_.FieldByName(QStringLiteral("ID")).AsInteger(), 301);
    EXPECT_FALSE(query_.GotoBookmark(gone));
    EXPECT_EQ(query_.FieldByName(QStringLiteral("ID")).AsInteger(), 301);
}

// A locate of bounded reach reads no further than told; a row taken ahead of the cursor by its
// key is listed after the rows read, once: the cursor passes over it when it comes to it.
TEST_F(IBQueryTest, LocateWithinReachAndARowTakenAheadOfTheCursor)
{
    // Attached before the query opens, so the model follows the rows from the first one.
    TIBQueryModel model(&query_);
    query_.Open();
    EXPECT_FALSE(query_.Locate(QStringLiteral("ID"), Variant(900), 100));
    // The reach counts rows beyond those already fetched: 1 + 100 = 101. The next search may
    // therefore read up to 201 and finds ID 150, though the cursor still stands on record 1.
    EXPECT_EQ(query_.FetchedCount(), 101);
    EXPECT_EQ(query_.RecNo(), 1) << "the position stays";
    EXPECT_TRUE(query_.Locate(QStringLiteral("ID"), Variant(150), 100));
    EXPECT_EQ(query_.RecNo(), 150);

    TIBQuery one(&db_.database(), &tr_);
    one.SetSQLText(QStringLiteral("SELECT ID, NAME, AMOUNT, NOTE FROM R WHERE ID = 900"));
    one.Open();
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // 150 rows are in the buffer, so ID 900 becomes record 151 and the cursor moves onto it. The
    // model announces this as one insertion.
    query_.TakeRow(one, QStringLiteral("ID"));
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(model.rowCount(), query_.FetchedCount());
    const int taken = query_.RecNo();
    EXPECT_EQ(taken, query_.FetchedCount());
    EXPECT_EQ(query_.FieldByName(QStringLiteral("ID")).AsInteger(), 900);
    EXPECT_EQ(query_.FieldByName(QStringLiteral("NOTE")).AsString(), QString::fromUtf8("примітка 900"));
    // A row already read is only moved to.
    one.Close();
    one.SetSQLText(QStringLiteral("SELECT ID, NAME, AMOUNT, NOTE FROM R WHERE ID = 5"));
    one.Open();
    // ID 5 is among the rows read, so nothing is added and the cursor just goes to record 5.
    query_.TakeRow(one, QStringLiteral("ID"));
    EXPECT_EQ(query_.RecNo(), 5);

    EXPECT_EQ(query_.RecordCount(), 1000) << "row 900 listed once";
    // Counts ID 900 through the whole buffer: it was added by hand, and the cursor passes the same
    // row later on its way to the end.
    int seen = 0;
    for (int row = 0; row < query_.FetchedCount(); ++row)
        seen += query_.RowValue(row, 0) == Variant(900) ? 1 : 0;
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(query_.RowValue(taken, 0), Variant(151)) << "the cursor goes on after the taken row";
    EXPECT_EQ(query_.RowValue(taken - 1, 0), Variant(900));
    // A run anew forgets the taken row.
    query_.Close();
    // After a new run the rows stand in the statement's own order again, with ID 900 at index 899.
    query_.Open();
    query_.FetchAll();
    EXPECT_EQ(query_.RowValue(899, 0), Variant(900));
}

TEST_F(IBQueryTest, RefreshSQLReReadsOnlyTheCurrentRow)
{
    // OLD_ID is filled from the ID field of the current row, so the statement reads that row
    // alone.
    query_.RefreshSQL() = QStringList{QStringLiteral("SELECT ID, NAME, AMOUNT FROM R WHERE ID = :OLD_ID")};
    query_.Open();
    query_.Next();   // ID 2
    // Both buffered rows change in the table, but only record 2 is refreshed; row 0 must keep its
    // old name. The new name is longer than the old one, so the refreshed row needs more room.
    change(QStringLiteral("UPDATE R SET NAME = 'новий текст, довший за старий', AMOUNT = 0.01 WHERE ID IN (1, 2)"));
    tr_.CommitRetaining();
    query_.Refresh();
    EXPECT_EQ(query_.FetchedCount(), 2);
    EXPECT_EQ(query_.RecNo(), 2);
    EXPECT_EQ(query_.FieldByName(QStringLiteral("NAME")).AsString(), QString::fromUtf8("новий текст, довший за старий"));
    // 0.01 with Currency's four decimals is 100.
    EXPECT_EQ(query_.FieldByName(QStringLiteral("AMOUNT")).AsCurrency(), Currency::FromScaled(100));
    // A field the refresh statement does not give keeps its value.
    EXPECT_EQ(query_.FieldByName(QStringLiteral("NOTE")).AsString(), QString::fromUtf8("примітка 2"));
    // Parameters take the field's exact value, scale included.
    query_.RefreshSQL() = QStringList{QStringLiteral("SELECT NAME FROM R WHERE ID = :ID AND AMOUNT = :AMOUNT")};
    // The refresh finds the row only if AMOUNT is bound as exactly 0.01; a value slightly off
    // would match nothing and the row would leave the buffer.
    change(QStringLiteral("UPDATE R SET NAME = 'за сумою' WHERE ID = 2"));
    tr_.CommitRetaining();
    query_.Refresh();
    EXPECT_EQ(query_.FieldByName(QStringLiteral("NAME")).AsString(), QString::fromUtf8("за сумою"));
    // A parameter no field answers takes the list statement's value: the row still qualifies.
    query_.RefreshSQL() = QStringList{QStringLiteral("SELECT NAME FROM R WHERE ID >= :LOW AND ID = :ID")};
    // LOW is no field of the row, so its value 1 comes from the list statement, and 2 >= 1 keeps
    // the row.
    change(QStringLiteral("UPDATE R SET NAME = 'за умовою списку' WHERE ID = 2"));
    tr_.CommitRetaining();
    query_.Refresh();
    EXPECT_EQ(query_.FetchedCount(), 2);
    EXPECT_EQ(query_.FieldByName(QStringLiteral("NAME")).AsString(), QString::fromUtf8("за умовою списку"));
    query_.RefreshSQL() = QStringList{QStringLiteral("SELECT ID, NAME, AMOUNT FROM R WHERE ID = :OLD_ID")};
    // The other row was not re-read.
    EXPECT_EQ(query_.RowValue(0, 1), Variant(QString::fromUtf8("рядок 1")));

    // A row that no longer qualifies leaves the buffer.
    change(QStringLiteral("DELETE FROM R WHERE ID = 2"));
    tr_.CommitRetaining();
    query_.Refresh();
    // The refresh found no row, so ID 2 left the buffer and the next one, ID 3, took its place
    // under the cursor.
    EXPECT_EQ(query_.FieldByName(QStringLiteral("ID")).AsInteger(), 3);
    EXPECT_EQ(query_.RowValue(0, 0), Variant(1));
}

TEST_F(IBQueryTest, ExecSQLStartsTheTransactionAndCountsRows)
{
    TIBQuery update(&db_.database(), &tr_);
    update.SetSQLText(QStringLiteral("UPDATE R SET AMOUNT = 0 WHERE ID <= :N"));
    update.ParamByName(QStringLiteral("N")).SetAsInteger(10);
    update.ExecSQL();
    EXPECT_TRUE(tr_.InTransaction());
    EXPECT_EQ(update.RowsAffected(), 10);
    // An update has no rows to move through, so the query doesn't become active even though it
    // ran.
    EXPECT_FALSE(update.Active());
    tr_.Rollback();
}

// A statement with a master source takes each unset parameter from the master's current row
// at every run; what the caller set stays, and a NULL field gives NULL.
TEST_F(IBQueryTest, MasterSourceGivesTheUnsetParametersOfEachRun)
{
    change(QStringLiteral("CREATE TABLE C (ID INTEGER, NAME VARCHAR(40), TAG VARCHAR(10))"));
    // The master gives a field for each parameter of the insert below, and its TAG is NULL for ID
    // 2 alone.
    query_.SetSQLText(QStringLiteral("SELECT ID, NAME, CAST(IIF(ID = 2, NULL, 'з рядка') AS VARCHAR(10)) AS TAG FROM R "
                                     "WHERE ID <= :LOW ORDER BY ID"));
    query_.ParamByName(QStringLiteral("LOW")).SetAsInteger(3);
    query_.Open();
    TIBQuery insert(&db_.database(), &tr_);
    insert.SetMasterSource(&query_);
    insert.SetSQLText(QStringLiteral("INSERT INTO C (ID, NAME, TAG) VALUES (:ID, :NAME, :TAG)"));
    // The master has a NAME field too, so this shows which of the two wins.
    insert.ParamByName(QStringLiteral("NAME")).SetAsString(QStringLiteral("свій"));
    // One insert for each master row, without binding anything between the runs: ID and TAG follow
    // the master's cursor.
    for (query_.First(); !query_.Eof(); query_.Next())
        insert.ExecSQL();
    insert.SetMasterSource(nullptr);
    TIBQuery check(&db_.database(), &tr_);
    // Reads in the transaction that made the inserts, so it sees them without a commit.
    check.SetSQLText(QStringLiteral("SELECT ID, NAME, TAG FROM C ORDER BY ID"));
    check.Open();
    for (int id = 1; id <= 3; ++id, check.Next()) {
        ASSERT_FALSE(check.Eof());
        EXPECT_EQ(check.FieldByName(QStringLiteral("ID")).AsInteger(), id);
        EXPECT_EQ(check.FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("свій")) << "the caller's";
        EXPECT_EQ(check.FieldByName(QStringLiteral("TAG")).IsNull(), id == 2);
    }
    EXPECT_TRUE(check.Eof());
}

TEST_F(IBQueryTest, ModelFetchesPageByPageAsTheViewAsks)
{
    TIBQueryModel model(&query_);
    model.SetPageSize(100);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    query_.Open();
    // The model's row count is what has been fetched so far, not the size of the result.
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("NAME"));
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QString::fromUtf8("рядок 1"));
    // The edit role gives the typed value, here an integer, while the default role gives display
    // text.
    EXPECT_EQ(model.data(model.index(0, 0), Qt::EditRole), QVariant(1));

    ASSERT_TRUE(model.canFetchMore({}));
    model.fetchMore({});
    EXPECT_EQ(model.rowCount(), 101);
    EXPECT_EQ(query_.FetchedCount(), 101);
    ASSERT_EQ(inserted.count(), 1);
    // The signal's arguments are the parent, the first and the last new row: with one row present,
    // a page of 100 takes indexes 1 to 100.
    EXPECT_EQ(inserted[0][1].toInt(), 1);
    EXPECT_EQ(inserted[0][2].toInt(), 100);
    EXPECT_EQ(model.data(model.index(100, 2)).toString(), QStringLiteral("151,5"));

    // Moving the query past the fetched rows grows the model too.
    query_.SetRecNo(150);
    EXPECT_EQ(model.rowCount(), 150);
    while (model.canFetchMore({}))
        model.fetchMore({});
    EXPECT_EQ(model.rowCount(), 1000);
    query_.Close();
    EXPECT_EQ(model.rowCount(), 0);

    // A model that outlives its query shows nothing.
    auto shortLived = std::make_unique<TIBQuery>(&db_.database(), &tr_);
    shortLived->SetSQLText(QStringLiteral("SELECT ID FROM R"));
    TIBQueryModel orphan(shortLived.get());
    shortLived->Open();
    EXPECT_EQ(orphan.rowCount(), 1);
    // Destroys the query while the model is still attached to it; from here the model must answer
    // without it.
    shortLived.reset();
    EXPECT_EQ(orphan.rowCount(), 0);
    EXPECT_FALSE(orphan.canFetchMore({}));
}

TEST(RowArena, RowsNeverMoveAndLargeRowsGetTheirOwnBlock)
{
    ibx::RowArena arena;
    std::vector<std::pair<unsigned char*, size_t>> rows;
    // Small and large sizes alternate, so ordinary rows are placed both before and after the large
    // ones.
    for (size_t size : {size_t(10), size_t(300000), size_t(100), size_t(200000), size_t(70000), size_t(3)}) {
        unsigned char* p = arena.Allocate(size);
        // Each row is filled with its own number, 1 to 6, so a later row laid over an earlier one
        // would show in the check below.
        std::memset(p, int(rows.size() + 1), size);
        rows.push_back({p, size});
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows start on 8-byte boundaries whatever the size before them: after the 10-byte row the
        // next can't begin at byte 10.
        EXPECT_EQ(reinterpret_cast<uintptr_t>(rows[i].first) % 8, 0u);
        for (size_t k = 0; k < rows[i].second; k += 997)
            ASSERT_EQ(rows[i].first[k], i + 1) << "row " << i << " overwritten";
        // Sampling each 997th byte can miss the end of a row, so the last byte is checked
        // separately.
        EXPECT_EQ(rows[i].first[rows[i].second - 1], i + 1);
    }
    arena.Clear();
    EXPECT_NE(arena.Allocate(16), nullptr);
}

// Fields are found by name in any letter case, the first of equal names winning, both by the
// buffered query and by the bare statement; a statement opened in place of another is searched
// by its own names.
TEST_F(IBQueryTest, FieldsAreFoundByTheirNamesInAnyCase)
{
    // The first two names differ only in case, as do id and "Id", so a search has two candidates
    // and must give the value of the earlier one.
    const QString twoStatements[] = {
        QString::fromUtf8("SELECT 1 AS \"Ім'я\", 2 AS \"ІМ'Я\", 3 AS id, 4 AS \"Id\", 5 AS \"Straße\" FROM RDB$DATABASE"),
        QStringLiteral("SELECT 7 AS NAME FROM RDB$DATABASE")};
    // Letters are compared one for one: STRAßE finds the column, while strasse, with ß written as
    // two letters, finds none.
    const struct {
        const char* name;
        int value; // 0: no such field
    } first[] = {{"ім'я", 1}, {"ІМ'Я", 1}, {"Ім'Я", 1}, {"ID", 3}, {"Id", 3}, {"iD", 3}, {"STRAßE", 5}, {"strasse", 0},
                 {"ІМЯ", 0}, {"NAME", 0}, {"", 0}};
    // Generic so that the buffered query and the bare statement go through the same table. No
    // column holds 0, so 0 can stand for a field not found.
    auto check = [&](auto& statement, const char* kind) {
        for (const auto& c : first) {
            TField* f = statement.FindField(QString::fromUtf8(c.name));
            EXPECT_EQ(f ? f->AsInteger() : 0, c.value) << kind << ": " << c.name;
        }
    };
    query_.SetSQLText(twoStatements[0]);
    query_.Open();
    check(query_, "query");
    query_.Close();
    query_.SetSQLText(twoStatements[1]);
    query_.Open();
    ASSERT_NE(query_.FindField(QStringLiteral("name")), nullptr);
    EXPECT_EQ(query_.FindField(QStringLiteral("name"))->AsInteger(), 7);
    EXPECT_EQ(query_.FindField(QStringLiteral("ID")), nullptr) << "the earlier statement's names are gone";
    query_.Close();

    // A bare statement doesn't start the transaction itself; it relies on the one the query above
    // started, which closing the query left open.
    TIBSQL sql(&db_.database(), &tr_);
    sql.SetSQLText(twoStatements[0]);
    sql.ExecQuery();
    check(sql, "statement");
    sql.Close();
    sql.SetSQLText(twoStatements[1]);
    sql.ExecQuery();
    EXPECT_EQ(sql.FieldByName(QStringLiteral("Name")).AsInteger(), 7);
    EXPECT_EQ(sql.FindField(QStringLiteral("id")), nullptr);
}

}
