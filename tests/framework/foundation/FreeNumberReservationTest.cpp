// A card's free registration number over the schema: one number is held per journal and year
// and seen by the other users at once, a new year gives the old one back, a second holder gets
// another number, and the number is given back only once the document is stored; a failed store
// or a failed release keeps it, and a store that gives it back in its own transaction keeps it
// until that commit.
#include "framework/foundation/FreeNumberReservation.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "support/SchemaTestDatabase.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace dbtest;

namespace {

// The reservation gets its two statements from outside: the first takes a number, the second gives
// it back. This is what lets the failure test below hand in statements that cannot run.
const TFreeNumberProcedures kAppealNumbers{
    QStringLiteral("SELECT * FROM SYS$GETFREECOMPLNUMBER(:JOURNAL,:YEAR,NULL,:HELD)"),
    QStringLiteral("EXECUTE PROCEDURE SYS$RESETFREECOMPLNUMBER(:JOURNAL,:YEAR,:NUM,NULL)")};

void actAsAdministrator(TIBDatabase& database)
{
    auto tr = StartTransaction(database);
    dbtest::SignInAs(*tr, 1, true);
    tr->Commit();
}

class FreeNumberReservationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A new journal for each test keeps them apart in the shared schema database: a number
        // held in one journal does not change the first free number of another. The counter is
        // static because each test gets a fixture object of its own.
        static std::atomic<int> key{710000};
        journal_ = ++key;
        for (TIBDatabase* database : {card_.get(), other_.get()})
            actAsAdministrator(*database);
        // This statement can be repeated: it adds user 1 when the row is missing and updates it
        // otherwise, where a plain INSERT would meet the key left by an earlier test. The journal
        // below can use a plain INSERT, as its key is new.
        write(QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) VALUES (1, "
                             "'number-tests', 'Перевірка номерів') MATCHING (USER_ID)"));
        write(QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_ID, REG_JOURNAL_CODE, REG_JOURNAL_NAME) "
                             "VALUES (:I, :C, 'Журнал номерів')"),
              {journal_, QString::number(journal_)});
        // Collects the error codes so that tests can compare them. The handler holds a pointer to
        // this fixture, so TearDown has to clear it before the object is gone.
        DatabaseErrorHandler = [this](const EIBError&, std::int32_t code, QObject*, const TDatabaseErrorRaiseProc&,
                                      bool) {
            errors_ << code;
            return false;
        };
    }
    void TearDown() override { DatabaseErrorHandler = nullptr; }

    // Commits at once, because the card's connection can see these rows only after the commit.
    QVariant write(const QString& sql, const QVariantList& values = {})
    {
        auto tr = StartTransaction(*other_);
        const QVariant result = Scalar(*tr, sql, values);
        tr->Commit();
        return result;
    }
    // The reservations of the journal as the other user sees them, "year:number" each.
    QStringList reserved()
    {
        // A new transaction for each call sees what has been committed by then; a change still
        // open on the card's connection does not show.
        auto tr = StartTransaction(*other_);
        TIBSQL q(other_.get(), tr.get());
        q.SetSQLText(QStringLiteral("SELECT RESERVED_YEAR, RESERVED_COMPLAINT_NUM FROM SYS_COMPL_NUMBER_RESERVING "
                                    "WHERE REG_JOURNAL_ID=:J ORDER BY 1, 2"));
        q.ParamByName(QStringLiteral("J")).SetAsInteger(journal_);
        QStringList rows;
        for (q.ExecQuery(); !q.Eof(); q.Next())
            rows << QStringLiteral("%1:%2").arg(q.Fields(0).AsInteger()).arg(q.Fields(1).AsInteger());
        q.Close();
        tr->Commit();
        return rows;
    }
    // Returns the number taken, or -1 on failure. Without a module the number is taken over the
    // card's connection; the first test passes a module on the other connection to act as a second
    // user.
    std::int32_t take(TFreeNumberReservation& number, std::int32_t year, TLocalDataModule* module = nullptr)
    {
        return number.Take(module ? module : &module_, Variant(journal_), year, nullptr, false);
    }

    std::unique_ptr<TIBDatabase> card_ = Connect(SharedSchemaDatabase());
    std::unique_ptr<TIBDatabase> other_ = Connect(SharedSchemaDatabase());
    // Declared after card_, whose pointer it takes, and so destroyed before that connection.
    TLocalDataModule module_{card_.get(), nullptr, nullptr};
    int journal_ = 0;
    QList<std::int32_t> errors_;
};

TEST_F(FreeNumberReservationTest, OneNumberIsHeldPerYearAndANewYearGivesTheOldOneBack)
{
    TFreeNumberReservation number(kAppealNumbers, 0x1B000);
    EXPECT_FALSE(number.Held());
    EXPECT_EQ(take(number, 2026), 1);
    EXPECT_EQ(take(number, 2026), 1) << "the same year keeps the held number";
    EXPECT_EQ(reserved(), QStringList{QStringLiteral("2026:1")});
    // Each year is counted apart, so the number is 1 again; the single row left shows that 2026:1
    // was given back on the way.
    EXPECT_EQ(take(number, 2027), 1);
    EXPECT_EQ(reserved(), QStringList{QStringLiteral("2027:1")});
    EXPECT_EQ(number.Year(), 2027);

    // A second holder is given another number; once both are given back, the first comes free.
    TLocalDataModule second(other_.get(), nullptr, nullptr);
    TFreeNumberReservation another(kAppealNumbers, 0x1B000);
    EXPECT_EQ(take(another, 2027, &second), 2);
    // Only the first holder's own number may go: 2027:2 belongs to the other one and has to stay.
    number.Release(&module_, Variant(journal_), nullptr, false);
    EXPECT_FALSE(number.Held());
    EXPECT_EQ(reserved(), QStringList{QStringLiteral("2027:2")});
    another.Release(&second, Variant(journal_), nullptr, false);
    EXPECT_TRUE(reserved().isEmpty());
    EXPECT_EQ(take(number, 2027), 1);
    number.Release(&module_, Variant(journal_), nullptr, false);
    EXPECT_TRUE(errors_.isEmpty());
}

TEST_F(FreeNumberReservationTest, TheNumberIsGivenBackOnlyOnceTheDocumentIsStored)
{
    // The cases combine two questions: whether the store succeeds, and whether it gives the number
    // back itself or leaves that to StoreThenRelease.
    const struct {
        const char* name;
        bool stored;
        bool inStoreTransaction;   // the store gives the number back in its own transaction
        QStringList left;
    } cases[] = {
        {"a failed store keeps the number", false, false, {QStringLiteral("2026:1")}},
        {"a stored document gives it back", true, false, {}},
        {"a store rolled back keeps what it gave back", false, true, {QStringLiteral("2026:1")}},
        {"a store gives it back with its commit", true, true, {}},
    };
    for (const auto& c : cases) {
        TFreeNumberReservation number(kAppealNumbers, 0x1B000);
        ASSERT_EQ(take(number, 2026), 1) << c.name;
        // Passes on the result of the store, and that result decides: after false the number stays
        // held, after true it is no longer held.
        const bool result = number.StoreThenRelease(
            [&] {
                if (!c.inStoreTransaction)
                    return c.stored;
                TIBTransaction document(card_.get());
                document.StartTransaction();
                // The number is given back inside the document's transaction and so shares its
                // fate: Rollback restores 2026:1, Commit removes it. Until then the other
                // connection still sees the reservation.
                number.GiveBackIn(&document, Variant(journal_));
                EXPECT_EQ(reserved(), QStringList{QStringLiteral("2026:1")}) << c.name << ": held until the commit";
                if (c.stored)
                    document.Commit();
                else
                    document.Rollback();
                return c.stored;
            },
            &module_, Variant(journal_), nullptr, false);
        EXPECT_EQ(result, c.stored) << c.name;
        EXPECT_EQ(number.Held(), !c.stored) << c.name;
        EXPECT_EQ(reserved(), c.left) << c.name;
        // Gives back what the failed cases kept. Otherwise the next case, with a new holder on the
        // same journal and year, would get 2 and stop at its ASSERT_EQ.
        number.Release(&module_, Variant(journal_), nullptr, false);
    }
}

TEST_F(FreeNumberReservationTest, FailuresAreReportedAndHoldNothingNewNorLoseTheHeldNumber)
{
    // Both statements name a procedure that does not exist, so taking and giving back each fail in
    // the engine.
    TFreeNumberReservation broken({QStringLiteral("SELECT * FROM NO_SUCH_PROCEDURE(:JOURNAL,:YEAR)"),
                                   QStringLiteral("EXECUTE PROCEDURE NO_SUCH_PROCEDURE(:JOURNAL,:YEAR,:NUM)")},
                                  0x1B000);
    EXPECT_EQ(take(broken, 2026), -1);
    EXPECT_FALSE(broken.Held());
    // Sets a held number without the database, so that Release has something to give back although
    // Take has failed.
    broken.Hold(5, 2026);
    broken.Release(&module_, Variant(journal_), nullptr, false);
    EXPECT_TRUE(broken.Held()) << "a failed release keeps the number for the next try";
    EXPECT_EQ(broken.Number(), 5);
    // One entry comes from Take and one from Release, both with the code given to the constructor.
    EXPECT_EQ(errors_, (QList<std::int32_t>{0x1B000, 0x1B000}));
}

} // namespace
