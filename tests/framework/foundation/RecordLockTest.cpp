// A card's lock on the row of its record: a free row is locked in the card's transaction, a row
// that a second connection holds opens read-only with the lock message, and any other error
// undoes the card's work before it is shown and keeps the card closed.
#include "framework/foundation/RecordLock.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two connections to one temporary database play two users: `card` works on the first, the tests
// open rival transactions on `other`. The order of the members matters, since `other`, `holder`
// and `card` are each initialised from a member declared above them.
class RecordLockTest : public ::testing::Test {
protected:
    testsupport::TempDatabase db{{QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY)"),
                                  QStringLiteral("INSERT INTO T (ID) VALUES (1)")}};
    std::unique_ptr<TIBDatabase> other = db.connect();
    TLocalDataModule holder{&db.database(), nullptr, nullptr};
    TEXIBQuery* card = holder.AddQuery(false, false, 0);
    // What was shown, with the caller code, and whether the card's work was undone before.
    struct Shown {
        bool lock;
        std::int32_t code;
        bool undoneBefore;
    };
    std::vector<Shown> shown;
    bool undone = false;

    void SetUp() override
    {
        // `nowait` makes a conflict an error at once. With waiting, a test would hang, because the
        // transaction that holds the row belongs to the same thread.
        card->Transaction()->Params() = {QStringLiteral("write"), QStringLiteral("read_committed"),
                                         QStringLiteral("rec_version"), QStringLiteral("nowait")};
        // Takes the place of the error display and records each call. Copying `undone` at this
        // moment is what lets a test check the order of undoing and showing.
        DatabaseErrorHandler = [this](const EIBError& e, std::int32_t code, QObject*, const TDatabaseErrorRaiseProc&,
                                      bool) {
            shown.push_back({IsLockConflict(e), code, undone});
            return false;
        };
    }
    void TearDown() override
    {
        // The handler is global and its lambda holds this fixture, so it must be cleared before
        // the fixture is destroyed.
        DatabaseErrorHandler = nullptr;
        if (card->Transaction()->InTransaction())
            card->Transaction()->Rollback();
    }
    TRecordLock lock(const QString& statement)
    {
        // The last argument is the card's undo step; here it only raises a flag.
        return LockCardRecord(card, statement, Variant(1), &holder, 0x1B001, nullptr, [this] { undone = true; });
    }
};

const QString kLock = QStringLiteral("SELECT ID FROM T WHERE ID=:ID WITH LOCK");

TEST_F(RecordLockTest, AFreeRowIsHeldAgainstASecondCard)
{
    EXPECT_EQ(lock(kLock), TRecordLock::Locked);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(undone);
    TIBTransaction second(other.get());
    second.Params() = {QStringLiteral("write"), QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                       QStringLiteral("nowait")};
    second.StartTransaction();
    TIBSQL update(other.get(), &second);
    // Writing the same value back is still an update of the row, so it meets the lock without
    // changing any data.
    update.SetSQLText(QStringLiteral("UPDATE T SET ID=1 WHERE ID=1"));
    EXPECT_THROW(update.ExecQuery(), EIBError) << "the row stays the first card's until it ends";
    second.Rollback();
}

TEST_F(RecordLockTest, ARowHeldByASecondConnectionOpensReadOnlyWithTheLockMessage)
{
    TIBTransaction holderOfRow(other.get());
    holderOfRow.Params() = {QStringLiteral("write"), QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                            QStringLiteral("nowait")};
    holderOfRow.StartTransaction();
    TIBSQL held(other.get(), &holderOfRow);
    held.SetSQLText(kLock);
    held.ParamByName(QStringLiteral("ID")).SetAsInteger(1);
    held.ExecQuery();
    // Closing the cursor does not end the transaction, so the row stays locked until the
    // `Rollback` below.
    held.Close();

    EXPECT_EQ(lock(kLock), TRecordLock::ReadOnly);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].lock);
    EXPECT_EQ(shown[0].code, 0x1B001);
    EXPECT_FALSE(undone) << "a read-only card keeps its transaction";
    holderOfRow.Rollback();
}

TEST_F(RecordLockTest, AnyOtherErrorUndoesTheCardsWorkBeforeItIsShown)
{
    // A missing table gives an error that is no lock conflict, which separates `Failed` from
    // `ReadOnly`.
    EXPECT_EQ(lock(QStringLiteral("SELECT ID FROM NO_SUCH_TABLE WHERE ID=:ID WITH LOCK")), TRecordLock::Failed);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown[0].lock);
    EXPECT_TRUE(shown[0].undoneBefore);
}

} // namespace
