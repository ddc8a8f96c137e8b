// Transactions and the errors the error handling tells apart: rollback of what is left active,
// conflicts between two transactions, foreign keys.
#include "platform/IBError.h"
#include "platform/IBSQL.h"
#include "platform/TPBBuilder.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

#include <ibase.h>

namespace {

// One parent row with one child row pointing at it. The row counts of 1 below rest on P starting
// with a single row, and the refused DELETE rests on child 10 referring to it. NAME may be null,
// so the tests insert with an ID alone.
const QStringList kSchema{
    QStringLiteral("CREATE TABLE P (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20))"),
    QStringLiteral("CREATE TABLE C (ID INTEGER NOT NULL PRIMARY KEY, P_ID INTEGER, "
                   "CONSTRAINT FK_C_P FOREIGN KEY (P_ID) REFERENCES P (ID))"),
    QStringLiteral("INSERT INTO P (ID, NAME) VALUES (1, 'one')"),
    QStringLiteral("INSERT INTO C (ID, P_ID) VALUES (10, 1)"),
};

// Counts in a transaction of its own, so rows another transaction has not committed are left out.
// That is how the callers tell a rollback from work still pending. The table name goes into the
// text as it is and must be a plain identifier.
int countRows(TIBDatabase& db, const QString& table)
{
    TIBTransaction tr(&db);
    tr.StartTransaction();
    TIBSQL sql(&db, &tr);
    sql.SetSQLText(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    sql.ExecQuery();
    return sql.Fields(0).AsInteger();
}

void exec(TIBSQL& sql, const QString& text)
{
    sql.SetSQLText(text);
    sql.ExecQuery();
}

// With nowait a conflicting statement fails at once instead of waiting for the other transaction
// to end.
const QStringList kWriteNowait{QStringLiteral("write"), QStringLiteral("read_committed"),
                               QStringLiteral("rec_version"), QStringLiteral("nowait")};

TEST(TPBBuilder, BuildsTheBlockFromTheLines)
{
    // No lines give an empty block, without even the version byte.
    EXPECT_TRUE(ibx::BuildTPB({}).isEmpty());
    const QByteArray tpb = ibx::BuildTPB({QStringLiteral("read"), QStringLiteral(" Read_Committed "),
                                          QStringLiteral("rec_version"), QStringLiteral("nowait"),
                                          QStringLiteral("lock_timeout=5")});
    // The version byte leads, then one byte per line in the order given. The timeout alone carries
    // data: a length of 4, then the value as four bytes, lowest first, so 5 becomes 5, 0, 0, 0.
    // The oddly spaced and capitalised " Read_Committed " must come out as the plain name would.
    const char expected[] = {char(isc_tpb_version3), char(isc_tpb_read), char(isc_tpb_read_committed),
                             char(isc_tpb_rec_version), char(isc_tpb_nowait), char(isc_tpb_lock_timeout), 4, 5,
                             0, 0, 0};
    EXPECT_EQ(tpb, QByteArray(expected, sizeof expected));
    EXPECT_THROW(ibx::BuildTPB({QStringLiteral("readonly")}), EIBError);
    EXPECT_THROW(ibx::BuildTPB({QStringLiteral("lock_timeout=x")}), EIBError);
}

TEST(IBTransaction, DestroyedOrClosedWhileActiveIsRolledBack)
{
    testsupport::TempDatabase db(kSchema);
    {
        TIBTransaction tr(&db.database());
        tr.StartTransaction();
        TIBSQL sql(&db.database(), &tr);
        exec(sql, QStringLiteral("INSERT INTO P (ID) VALUES (2)"));
        // The transaction goes first: the statement on it must let go without harm.
    }
    EXPECT_EQ(countRows(db.database(), QStringLiteral("P")), 1);

    // A second connection, so that closing it leaves the first one open for counting afterwards.
    auto other = db.connect();
    TIBTransaction tr(other.get());
    tr.StartTransaction();
    TIBSQL sql(other.get(), &tr);
    exec(sql, QStringLiteral("INSERT INTO P (ID) VALUES (3)"));
    bool hookRan = false;
    // Stores whether the database is still connected at the moment of the call, so a true value
    // shows both that the hook ran and that it ran before the detach.
    other->BeforeDisconnect = [&](TIBDatabase* d) { hookRan = d->Connected(); };
    other->Close();
    EXPECT_TRUE(hookRan);
    EXPECT_FALSE(tr.InTransaction());
    EXPECT_FALSE(sql.Prepared());
    EXPECT_EQ(countRows(db.database(), QStringLiteral("P")), 1);

    // Reopened, the same objects work again.
    other->Open();
    // Closing ended the transaction and unprepared the statement, so both start over here. The
    // count is 1 because row 3 was rolled back.
    tr.StartTransaction();
    exec(sql, QStringLiteral("SELECT COUNT(*) FROM P"));
    EXPECT_EQ(sql.Fields(0).AsInteger(), 1);
}

TEST(IBTransaction, CommitEndsCursorsRetainingKeepsThem)
{
    testsupport::TempDatabase db(kSchema);
    TIBTransaction tr(&db.database());
    tr.StartTransaction();
    TIBSQL sql(&db.database(), &tr);
    exec(sql, QStringLiteral("SELECT ID FROM P"));
    // A retaining commit keeps the transaction's context, so the cursor opened before it stays on
    // its row.
    tr.CommitRetaining();
    EXPECT_TRUE(sql.Open());
    EXPECT_EQ(sql.Fields(0).AsInteger(), 1);
    // A full commit closes the cursor, and the field then reads as null instead of keeping the 1
    // it held. With no transaction active any more, the next Commit throws.
    tr.Commit();
    EXPECT_FALSE(sql.Open());
    EXPECT_TRUE(sql.Fields(0).IsNull());
    EXPECT_THROW(tr.Commit(), EIBError);
}

TEST(IBTransaction, RowUpdatedOrLockedByAnotherTransactionIsALockConflict)
{
    testsupport::TempDatabase db(kSchema);
    TIBTransaction first(&db.database());
    // This transaction stays active to the end of the test, so its uncommitted change to row 1 is
    // there for every attempt in the loops.
    first.Params() = kWriteNowait;
    first.StartTransaction();
    TIBSQL a(&db.database(), &first);
    exec(a, QStringLiteral("UPDATE P SET NAME = 'first' WHERE ID = 1"));

    const QStringList secondTexts{QStringLiteral("UPDATE P SET NAME = 'second' WHERE ID = 1"),
                                  QStringLiteral("SELECT * FROM P WHERE ID = 1 WITH LOCK")};
    // The timeout bounds the waiting variant to one second per statement. Both transactions run on
    // this thread, so an unbounded wait would never see the first one end.
    for (const QStringList& params : {kWriteNowait, QStringList{QStringLiteral("write"), QStringLiteral("wait"),
                                                                QStringLiteral("lock_timeout=1")}}) {
        for (const QString& text : secondTexts) {
            // Each of the four combinations gets a fresh transaction, so a failed statement leaves
            // nothing behind for the next.
            TIBTransaction second(&db.database());
            second.Params() = params;
            second.StartTransaction();
            TIBSQL b(&db.database(), &second);
            try {
                exec(b, text);
                // Records a failure when nothing is thrown, yet lets the remaining combinations
                // run.
                ADD_FAILURE() << "no conflict for " << text.toStdString();
            } catch (const EIBError& e) {
                EXPECT_TRUE(IsLockConflict(e)) << e.Message().toStdString();
                EXPECT_FALSE(IsNetworkError(e));
                EXPECT_TRUE(e.HasGdsCode(ibx::gdsUpdateConflict));
            }
        }
    }
    // A deadlock code alone does not count as a lock conflict. The further codes in the list
    // decide, as the case with a read conflict beside it shows.
    EXPECT_FALSE(IsLockConflict(EIBError(-913, ibx::gdsDeadlock, QStringLiteral("deadlock"))));
    EXPECT_TRUE(IsLockConflict(EIBError(-901, ibx::gdsLockConflict, QStringLiteral("lock conflict"))));
    // A row read WITH LOCK that another transaction has changed and not committed.
    EXPECT_TRUE(IsLockConflict(EIBError(-913, ibx::gdsDeadlock, QStringLiteral("deadlock"),
                                        {ibx::gdsDeadlock, ibx::gdsReadConflict})));
    // Both errors share the SQL code -902, so only the second code can tell them apart.
    EXPECT_TRUE(IsNetworkError(EIBError(-902, 335544741, QString())));
    EXPECT_FALSE(IsNetworkError(EIBError(-902, 335544722, QString())));
}

TEST(IBTransaction, ForeignKeyViolationNamesTheConstraint)
{
    testsupport::TempDatabase db(kSchema);
    TIBTransaction tr(&db.database());
    tr.StartTransaction();
    TIBSQL sql(&db.database(), &tr);
    try {
        exec(sql, QStringLiteral("DELETE FROM P WHERE ID = 1"));
        FAIL();
    } catch (const EIBError& e) {
        EXPECT_EQ(e.IBErrorCode(), ibx::gdsForeignKey);
        EXPECT_TRUE(IsForeignKeyViolation(e));
        EXPECT_EQ(e.SQLCode(), -530);
        // Upper-casing the message keeps the check independent of its letter case.
        EXPECT_TRUE(e.Message().toUpper().contains(QStringLiteral("FOREIGN KEY CONSTRAINT \"FK_C_P\"")))
            << e.Message().toStdString();
    }
}

TEST(IBTransaction, DetachingAnActiveTransactionRollsItBack)
{
    testsupport::TempDatabase db(kSchema);
    auto tr = std::make_unique<TIBTransaction>(&db.database());
    // Constructing the transaction already registers it with the database, before it is started.
    EXPECT_EQ(db.database().TransactionCount(), 1);
    tr->StartTransaction();
    TIBSQL sql(&db.database(), tr.get());
    exec(sql, QStringLiteral("INSERT INTO P (ID) VALUES (4)"));
    // The object itself stays alive here, so the rollback comes from detaching and not from its
    // destructor.
    tr->RemoveDatabases();
    EXPECT_FALSE(tr->InTransaction());
    EXPECT_EQ(db.database().TransactionCount(), 0);
    EXPECT_EQ(countRows(db.database(), QStringLiteral("P")), 1);
}

TEST(IBDatabase, CreatedDatabaseIsUtf8AndAnswers)
{
    testsupport::TempDatabase db;
    EXPECT_TRUE(db.database().TestConnected());
    TIBTransaction tr(&db.database());
    tr.StartTransaction();
    TIBSQL sql(&db.database(), &tr);
    // The system column is padded with blanks, hence the TRIM before comparing.
    exec(sql, QStringLiteral("SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE"));
    EXPECT_EQ(sql.Fields(0).AsString(), QStringLiteral("UTF8"));
    // UPPER changes Cyrillic on this connection.
    exec(sql, QString::fromUtf8("SELECT UPPER('ґанок') FROM RDB$DATABASE"));
    EXPECT_EQ(sql.Fields(0).AsString(), QString::fromUtf8("ҐАНОК"));
    tr.Commit();
    db.database().Close();
    EXPECT_FALSE(db.database().TestConnected());
}

TEST(IBDatabase, AttachFailuresAreEIBError)
{
    testsupport::TempFolder folder;
    TIBDatabase db;
    db.SetDatabaseName(folder.file(QStringLiteral("missing.fdb")));
    db.Params() = QStringList{QStringLiteral("user_name=REVIROZE"), QStringLiteral("password=x")};
    EXPECT_THROW(db.Open(), EIBError);
    // A failed Open leaves the object unconnected, so it can be tried again with other parameters.
    EXPECT_FALSE(db.Connected());
    db.Params().append(QStringLiteral("no_such_item=1"));
    EXPECT_THROW(db.Open(), EIBError);
}

}
