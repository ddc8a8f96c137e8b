// The window data holder: query numbering and ownership, transactions shared or owned and what
// freeing them does, savepoints, the wait cursor of the framework's query and the road of
// database errors.
#include "framework/foundation/DBExtFormDataModule.h"

#include "framework/foundation/Windowservice.h"
#include "support/TempDatabase.h"

#include "support/ModalAnswerer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

// Each test gets a database of its own with an empty table T. The helpers give two views of it:
// rowsSeenBy counts inside the query's own transaction, uncommitted rows included, while
// committedRows counts from outside.
class DataModuleTest : public ::testing::Test {
protected:
    // T has no key or constraint, so repeated ids are accepted and an insert fails on a bad value
    // or a wrong table name, not on a duplicate.
    testsupport::TempDatabase db{{QStringLiteral("CREATE TABLE T (ID INTEGER)")}};
    // Bound from db, so it has to stay declared after it: members are initialised in declaration
    // order.
    TIBDatabase& database = db.database();

    // Rows of T as another connection sees them (committed work only).
    int committedRows()
    {
        // Counting over the tested connection's open transaction would include its pending rows,
        // hence the second connection with a transaction of its own. The locals are destroyed in
        // reverse order: statement, transaction, then connection.
        auto other = db.connect();
        TIBTransaction tr(other.get());
        tr.StartTransaction();
        TIBSQL count(other.get(), &tr);
        count.SetSQLText(QStringLiteral("SELECT COUNT(*) FROM T"));
        count.ExecQuery();
        const int n = count.Fields(0).AsInteger();
        count.Close();
        tr.Commit();
        return n;
    }

    static void insert(TEXIBQuery* q, int id)
    {
        // The text comes first because the parameter ID exists only through it. No transaction is
        // started or ended here: ExecSQL opens the query's transaction if it is idle, and the row
        // stays pending until the caller commits or rolls back.
        q->Query()->SetSQLText(QStringLiteral("INSERT INTO T (ID) VALUES (:ID)"));
        q->ParamByName(QStringLiteral("ID")).SetAsInteger(id);
        q->Query()->ExecSQL();
    }

    static int rowsSeenBy(TEXIBQuery* q)
    {
        // This replaces the query's SQL text, so a test can switch one query between insert and
        // count. The cursor is closed again before the next text is set.
        q->Query()->SetSQLText(QStringLiteral("SELECT COUNT(*) AS N FROM T"));
        q->Query()->Open();
        const int n = q->Query()->FieldByName(QStringLiteral("N")).AsInteger();
        q->Query()->Close();
        return n;
    }
};

TEST_F(DataModuleTest, QueriesAreNumberedAndNumbersAreNotReused)
{
    // The number in the name comes from a counter that deletion does not turn back, while the
    // index is the position in the list. The two drift apart as soon as a query is deleted.
    TLocalDataModule holder(&database, nullptr, nullptr);
    EXPECT_EQ(holder.StorageKind(), 0);
    TEXIBQuery* first = holder.AddQuery(false, false, 0);
    EXPECT_EQ(first->Query()->Name(), "IBQuery1");
    holder.DeleteQuery(0);
    EXPECT_EQ(holder.AddQuery(false, false, 0)->Query()->Name(), "IBQuery2");
    // The first argument asks for a data source, the second puts the query on the holder's
    // transaction, the third is the wait cursor mode.
    holder.AddQuery(true, true, 0);
    // Numbers 2 and 3 are in the list at this point. Three more take 4, 5 and 6, so five queries
    // stand at indexes 0 to 4 and index 4 is IBQuery6.
    EXPECT_EQ(holder.CreateQueries(3, false, false, 0), 4);
    EXPECT_EQ(holder.QueryCount(), 5);
    EXPECT_EQ(holder.GetQuery(4)->Query()->Name(), "IBQuery6");
    // Asking for no queries is allowed: it returns 0 and leaves the list as it is.
    EXPECT_EQ(holder.CreateQueries(0, false, false, 0), 0);
    EXPECT_EQ(holder.QueryCount(), 5);

    EXPECT_TRUE(holder.GetQuery(1)->HasDataSource());
    EXPECT_EQ(holder.GetQuery(1)->DataSource()->DataSet(), holder.GetQuery(1)->Query());
    EXPECT_FALSE(holder.GetQuery(0)->HasDataSource());

    // Index 2 holds IBQuery4. With it gone the list is 2, 3, 5, 6, so index 2 then gives IBQuery5.
    TEXIBQuery* third = holder.GetQuery(2);
    EXPECT_EQ(holder.IndexOfQuery(third), 2);
    holder.RemoveQuery(third);
    // After the removal the pointer serves as an address to look up, nothing more; a query that is
    // not in the list gives -1.
    EXPECT_EQ(holder.IndexOfQuery(third), -1);
    EXPECT_EQ(holder.GetQuery(2)->Query()->Name(), "IBQuery5");   // later queries move down
}

TEST_F(DataModuleTest, IndexErrorsChangeNothing)
{
    TLocalDataModule holder(&database, nullptr, nullptr);
    holder.CreateQueries(2, false, false, 0);
    TLocalDataModule other(&database, nullptr, nullptr);
    TEXIBQuery* foreign = other.AddQuery(false, false, 0);

    // With two queries the valid indexes are 0 and 1, so 2 is the first one past the end.
    EXPECT_THROW(holder.GetQuery(2), EListError);
    EXPECT_THROW(holder.GetQuery(-1), EListError);
    EXPECT_THROW(holder.DeleteQuery(2), EListError);
    // The query is valid but belongs to the other holder. A holder removes what is in its own
    // list, and the counts below show that neither list changed.
    EXPECT_THROW(holder.RemoveQuery(foreign), EListError);
    EXPECT_EQ(holder.QueryCount(), 2);
    EXPECT_EQ(other.QueryCount(), 1);
    try {
        holder.GetQuery(7);
    } catch (const EListError& e) {
        // The message carries the rejected index in brackets.
        EXPECT_EQ(e.Message(), "Індекс списку поза межами (7)");
    }
}

TEST_F(DataModuleTest, HolderWithoutDatabaseKeepsItsSettingsInTheRegistryOnly)
{
    // The constructor with one argument accepts a missing database, and the holder then reports
    // storage kind 2 instead of the 0 of a holder with a database.
    TLocalDataModule holder(nullptr);
    EXPECT_EQ(holder.StorageKind(), 2);
    EXPECT_EQ(holder.Database(), nullptr);
    // A query needs a database, so creation fails before anything enters the list.
    EXPECT_THROW(holder.CreateQueries(1, false, false, 0), EIBError);
    EXPECT_EQ(holder.QueryCount(), 0);
    EXPECT_THROW(holder.GetQuery(0), EListError);
    // The constructor with three arguments insists on a database, unlike the one above.
    EXPECT_THROW(TLocalDataModule(nullptr, nullptr, nullptr), EIBError);
}

TEST_F(DataModuleTest, QueriesOnTheHoldersTransactionShareIt)
{
    TLocalDataModule holder(&database, nullptr, nullptr);
    // No transaction was given, so the holder has none of its own until a query asks for it with
    // the second argument of AddQuery.
    EXPECT_FALSE(holder.OwnsTransaction());
    TEXIBQuery* a = holder.AddQuery(false, true, 0);
    TEXIBQuery* b = holder.AddQuery(false, true, 0);
    // With false as second argument the query gets a separate transaction and stays out of the
    // holder's.
    TEXIBQuery* own = holder.AddQuery(false, false, 0);
    EXPECT_TRUE(holder.OwnsTransaction());
    EXPECT_EQ(a->Transaction(), holder.GetTransaction());
    EXPECT_EQ(b->Transaction(), a->Transaction());
    EXPECT_TRUE(a->SharedTransaction());
    EXPECT_FALSE(own->SharedTransaction());
    EXPECT_NE(own->Transaction(), a->Transaction());

    insert(a, 1);
    EXPECT_EQ(rowsSeenBy(b), 1);   // one transaction: b sees a's uncommitted row
    // An empty name with true means the whole transaction, not a savepoint. Called through b it
    // also commits the row a inserted, because both stand on the same transaction.
    b->Commit(QString(), true);
    EXPECT_FALSE(a->Transaction()->InTransaction());
    EXPECT_EQ(committedRows(), 1);
    b->Commit(QString(), true);   // not active: nothing happens
    b->Rollback(QString(), true);

    a->StartTransaction(QString(), true);
    EXPECT_TRUE(b->Transaction()->InTransaction());
    a->StartTransaction(QString(), true);   // already active: nothing happens
}

TEST_F(DataModuleTest, GivenTransactionIsSharedAndNeverTouched)
{
    // Declared outside the inner block so that it outlives the holder, which uses it without
    // owning it.
    TIBTransaction shared(&database);
    shared.StartTransaction();
    {
        TLocalDataModule holder(&database, &shared, nullptr);
        EXPECT_EQ(holder.GetTransaction(), &shared);
        TEXIBQuery* q = holder.AddQuery(false, true, 0);
        insert(q, 1);
        holder.RemoveQuery(q);   // on the shared transaction: it stays active
        EXPECT_TRUE(shared.InTransaction());
        EXPECT_FALSE(holder.OwnsTransaction());
    }
    // The holder is destroyed by now. Had it ended the transaction, the insert would be committed
    // or lost before the Commit below.
    EXPECT_TRUE(shared.InTransaction());
    shared.Commit();
    EXPECT_EQ(committedRows(), 1);
}

TEST_F(DataModuleTest, FreeingRollsBackTheWorkOfAnOwnTransaction)
{
    // Taken before any holder exists, so the comparison at the end shows whether a freed holder
    // left a transaction registered with the database.
    const int transactionsBefore = database.TransactionCount();
    {
        TLocalDataModule holder(&database, nullptr, nullptr);
        TEXIBQuery* own = holder.AddQuery(false, false, 0);
        insert(own, 1);
        // Guards the check that follows: zero committed rows would prove nothing if the insert had
        // not left work pending in an open transaction.
        ASSERT_TRUE(own->Transaction()->InTransaction());
        holder.RemoveQuery(own);
        EXPECT_EQ(committedRows(), 0);

        // The holder's own transaction, made on first use, goes the same way.
        insert(holder.AddQuery(false, true, 0), 2);
        insert(holder.AddQuery(false, true, 0), 3);
    }
    EXPECT_EQ(committedRows(), 0);
    EXPECT_EQ(database.TransactionCount(), transactionsBefore);
    // The connection is still sound.
    TLocalDataModule again(&database, nullptr, nullptr);
    TEXIBQuery* q = again.AddQuery(false, true, 0);
    insert(q, 4);
    q->Commit(QString(), true);
    // Four rows were inserted in all. Rows 1 to 3 were rolled back when their query or holder was
    // freed, so row 4 is the one that counts.
    EXPECT_EQ(committedRows(), 1);
}

TEST_F(DataModuleTest, SavepointsBracketWorkInsideAnOpenTransaction)
{
    // Three inserts, two rows at the end: row 1 stands before the savepoints, row 2 is undone with
    // PrerecordState, row 3 is kept with SecondStep.
    TLocalDataModule holder(&database, nullptr, nullptr);
    TEXIBQuery* q = holder.AddQuery(false, true, 0);
    q->StartTransaction(QString(), true);
    insert(q, 1);
    // A name with false works on a savepoint inside the transaction; an empty name with true works
    // on the transaction itself. Commit and Rollback read their arguments the same way.
    q->StartTransaction(QStringLiteral("PrerecordState"), false);
    insert(q, 2);
    q->Rollback(QStringLiteral("PrerecordState"), false);
    EXPECT_EQ(rowsSeenBy(q), 1);
    q->StartTransaction(QStringLiteral("SecondStep"), false);
    insert(q, 3);
    q->Commit(QStringLiteral("SecondStep"), false);
    // Committing a savepoint keeps its work but does not end the transaction; the rows reach other
    // connections with the full commit below.
    EXPECT_TRUE(q->Transaction()->InTransaction());
    q->Commit(QString(), true);
    EXPECT_EQ(committedRows(), 2);
    // A savepoint needs an active transaction.
    EXPECT_THROW(q->StartTransaction(QStringLiteral("Late"), false), EIBError);
}

TEST_F(DataModuleTest, AFailingWriteUnderTheSavepointGoesBackToItAndClearsItsFlag)
{
    TLocalDataModule holder(&database, nullptr, nullptr);
    TEXIBQuery* q = holder.AddQuery(false, true, 0);
    q->StartTransaction(QString(), true);
    insert(q, 1);
    // Setting the savepoint again while it is set is accepted, and the flag stays on.
    q->SetSavepoint(QStringLiteral("CardState"));
    q->SetSavepoint(QStringLiteral("CardState"));
    ASSERT_TRUE(q->SavepointSet());
    QStringList reported;
    // Starts as true so that a false afterwards can only have been written by the report callback.
    bool flagWhenReported = true;
    const auto report = [&](const EIBError& e) {
        reported << e.Message();
        flagWhenReported = q->SavepointSet();
    };
    // The write runs inside the call. On a database error the work goes back to the savepoint, the
    // flag is cleared, the error is handed to the callback, and the result is false instead of an
    // exception.
    const bool written = q->WriteUnderSavepoint(
        [&] {
            // This insert succeeds, which gives the rollback something to undo; the text value for
            // an INTEGER column then makes the second one fail.
            insert(q, 2);
            q->Query()->SetSQLText(QStringLiteral("INSERT INTO T (ID) VALUES ('not a number')"));
            q->Query()->ExecSQL();
        },
        report);
    EXPECT_FALSE(written);
    ASSERT_EQ(reported.size(), 1);
    EXPECT_FALSE(flagWhenReported) << "the flag is clear before the error is shown";
    EXPECT_FALSE(q->SavepointSet());
    EXPECT_TRUE(q->Transaction()->InTransaction());
    EXPECT_EQ(rowsSeenBy(q), 1) << "the work before the savepoint stays, the write's own is gone";

    q->SetSavepoint(QStringLiteral("CardState"));
    // A write that succeeds also clears the flag and reports nothing. The transaction stays open,
    // so the caller still has to commit: rows 1 and 3 make the two counted below.
    EXPECT_TRUE(q->WriteUnderSavepoint([&] { insert(q, 3); }, report));
    EXPECT_FALSE(q->SavepointSet());
    EXPECT_EQ(reported.size(), 1);
    q->Commit(QString(), true);
    EXPECT_EQ(committedRows(), 2);

    // The transaction gone under the savepoint: the rollback to it fails too, unseen, and the
    // write's error is the one reported.
    q->StartTransaction(QString(), true);
    q->SetSavepoint(QStringLiteral("CardState"));
    q->Commit(QString(), true);
    EXPECT_FALSE(q->WriteUnderSavepoint([&] { insert(q, 4); }, report));
    EXPECT_EQ(reported.size(), 2);
    EXPECT_FALSE(q->SavepointSet());
}

// Sees the screen cursor while the query opens its cursor.
class CursorWitness : public ibx::QueryListener {
public:
    TCursor seen = crDefault;
    void QueryReset(TIBQuery*) override { seen = GetScreenCursor(); }
    void RowsFetched(TIBQuery*, int, int) override {}
    void RowRefreshed(TIBQuery*, int, bool) override {}
    void QueryDestroyed(TIBQuery*) override {}
};

TEST_F(DataModuleTest, WaitCursorFollowsTheCursorMode)
{
    TLocalDataModule holder(&database, nullptr, nullptr);
    // Mode 0 follows the holder's WaitCursorDefault, mode 1 shows the cursor even with the default
    // off, and the other modes tried, 2 and 5, hide it even with the default on.
    struct Case {
        bool waitCursorDefault;
        int mode;
        bool shows;
    } cases[] = {{true, 0, true}, {false, 0, false}, {false, 1, true}, {true, 2, false}, {true, 5, false}};
    for (const Case& c : cases) {
        // Set before AddQuery, which settles ShowWaitCursor for the new query from this default
        // and the mode.
        holder.WaitCursorDefault = c.waitCursorDefault;
        TEXIBQuery* q = holder.AddQuery(false, false, c.mode);
        EXPECT_EQ(q->Query()->ShowWaitCursor, c.shows) << c.mode;
        CursorWitness witness;
        q->Query()->AddListener(&witness);
        q->Query()->SetSQLText(QStringLiteral("SELECT ID FROM T"));
        q->Query()->Open();
        EXPECT_EQ(witness.seen, c.shows ? crSQLWait : crDefault) << c.mode;
        EXPECT_FALSE(q->Query()->CursorPushed);
        EXPECT_EQ(GetScreenCursor(), crDefault);
        // The witness lives for one pass of the loop while the query stays in the holder, so it
        // has to be unhooked before it goes out of scope.
        q->Query()->RemoveListener(&witness);
        q->Query()->Close();
    }
}

TEST_F(DataModuleTest, FailingOpenOrExecuteRestoresTheCursor)
{
    TLocalDataModule holder(&database, nullptr, nullptr);
    // Mode 1 makes the query show the wait cursor, so both failing calls have a cursor to restore.
    TEXIBQuery* q = holder.AddQuery(false, false, 1);
    q->Query()->SetSQLText(QStringLiteral("SELECT NOTHING FROM NOWHERE"));
    EXPECT_THROW(q->Query()->Open(), EIBError);
    EXPECT_FALSE(q->Query()->CursorPushed);
    EXPECT_EQ(GetScreenCursor(), crDefault);
    q->Query()->SetSQLText(QStringLiteral("INSERT INTO NOWHERE VALUES (1)"));
    EXPECT_THROW(q->Query()->ExecSQL(), EIBError);
    EXPECT_FALSE(q->Query()->CursorPushed);
    EXPECT_EQ(GetScreenCursor(), crDefault);
    // The same query still works after two failures and leaves the screen cursor as it was.
    insert(q, 1);
    EXPECT_EQ(GetScreenCursor(), crDefault);
}

class DatabaseErrorTest : public ::testing::Test {
protected:
    // The handler is global and the tests install lambdas that refer to their own locals.
    // Resetting it keeps a later test from calling into a finished one.
    ~DatabaseErrorTest() override { DatabaseErrorHandler = nullptr; }
    const EIBError error{-204, 335544569, QStringLiteral("Table unknown NOWHERE"), {335544569, 335544580}};
};

TEST_F(DatabaseErrorTest, WithoutHandlerTheMessageIsShownWithTheErrorIcon)
{
    ModalAnswerer answerer;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer probe;
    // The message box blocks inside ProcessDatabaseError, so its icon can be read only from a
    // timer that fires in the box's own event loop.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            icon = box->icon();
    });
    probe.start(1);
    TLocalDataModule holder(nullptr);
    // With no handler installed the result is false, even though the message was shown.
    EXPECT_FALSE(ProcessDatabaseError(&holder, error, 0xF028, nullptr, {}, true));
    EXPECT_EQ(answerer.Texts(), QStringList{"Table unknown NOWHERE"});
    EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST_F(DatabaseErrorTest, WithoutHandlerAndMessageTheErrorIsRaisedAgain)
{
    try {
        // With neither a handler nor permission to show a message, the error is thrown again with
        // its codes and text intact.
        ProcessDatabaseError(nullptr, error, 0, nullptr, {}, false);
        FAIL() << "no exception";
    } catch (const EIBError& e) {
        EXPECT_EQ(e.SQLCode(), -204);
        EXPECT_EQ(e.IBErrorCode(), 335544569);
        EXPECT_EQ(e.Message(), error.Message());
        EXPECT_EQ(e.GdsCodes(), error.GdsCodes());
    }
}

// A database error that ends what the user began is told by the application's handler, over
// the window where it began, not as the server's text.
TEST_F(DatabaseErrorTest, AUserActionsDatabaseErrorGoesToTheHandler)
{
    QWidget owner;
    QObject* told = nullptr;
    bool shown = false;
    DatabaseErrorHandler = [&](const EIBError&, std::int32_t, QObject* o, const TDatabaseErrorRaiseProc&, bool show) {
        told = o;
        shown = show;
        return true;
    };
    ModalAnswerer answerer;
    // RunUserAction catches the error and returns false because the action did not finish. The
    // handler's own true does not change that.
    EXPECT_FALSE(RunUserAction(&owner, [&] { throw error; }));
    EXPECT_EQ(told, &owner);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(answerer.Texts().isEmpty()) << answerer.Texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(DatabaseErrorTest, TheInstalledHandlerGetsEverythingAndAnswers)
{
    QWidget owner;
    struct Call {
        int sqlCode = 0;
        std::int32_t callerCode = 0;
        QObject* owner = nullptr;
        bool show = false;
        TDatabaseErrorRaiseProc raise;
    } call;
    DatabaseErrorHandler = [&](const EIBError& e, std::int32_t code, QObject* o,
                               const TDatabaseErrorRaiseProc& raise, bool show) {
        // The fields are filled in the order of Call, where show stands before raise, not in the
        // order of the handler's parameters. The raise procedure is copied so that it can be
        // called after the handler has returned.
        call = {e.SQLCode(), code, o, show, raise};
        return true;
    };
    TLocalDataModule holder(nullptr);
    // The handler's answer is passed back as the result.
    EXPECT_TRUE(ProcessDatabaseError(&holder, error, 0x1B01D, &owner, {}, false));
    EXPECT_EQ(call.sqlCode, -204);
    EXPECT_EQ(call.callerCode, 0x1B01D);
    EXPECT_EQ(call.owner, &owner);
    EXPECT_FALSE(call.show);
    // Without a raise procedure of the caller's the holder's RaiseError stands in.
    ASSERT_TRUE(bool(call.raise));
    try {
        call.raise(QStringLiteral("Повідомлення"));
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Повідомлення");
    }

    QString raised;
    // A raise procedure given by the caller reaches the handler in place of the holder's, so the
    // text lands in raised and nothing is thrown.
    ProcessDatabaseError(&holder, error, 0, nullptr, [&](const QString& m) { raised = m; }, true);
    call.raise(QStringLiteral("own"));
    EXPECT_EQ(raised, "own");
    EXPECT_TRUE(call.show);
}

}
