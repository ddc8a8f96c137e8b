#pragma once
// What the schema tests share: a connection to the shared schema database with a transaction
// that is rolled back after each test (the tests' user left with the rights it had), acting as an application user with or without full
// rights, a registration journal and the handbook records it refuses, a user with his rights
// in a journal, a write tried under a savepoint that tells whether the server allowed it, and
// a statement tried while another connection holds its record.
#include "support/SchemaTestDatabase.h"

#include "platform/IBError.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace dbtest {

class SchemaFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        database_ = Connect(SharedSchemaDatabase());
        tr_ = StartTransaction(*database_);
        testsUserRights_ = testsUserRights(*tr_);
    }
    void TearDown() override
    {
        if (tr_ && tr_->InTransaction())
            tr_->Rollback();
        // A test that commits its work as user 1 with full rights gives them for good to the
        // tests' user whose key that is; the next test must meet the user as this one did.
        if (!database_ || !database_->Connected())
            return;
        auto tr = StartTransaction(*database_);
        if (testsUserRights(*tr) != testsUserRights_)
            dbtest::SignInAsLogin(*tr, QString::fromLatin1(kTestsUserLogin), testsUserRights_);
        tr->Commit();
    }

    static void actAs(TIBTransaction& tr, int userId, bool fullRights)
    {
        dbtest::SignInAs(tr, userId, fullRights ? QStringLiteral("1") : QStringLiteral("0"));
    }
    void actAs(int userId, bool fullRights) { actAs(*tr_, userId, fullRights); }

    // A new transaction acting with full rights, the previous one ended by the caller.
    void beginWithFullRights()
    {
        tr_ = StartTransaction(*database_);
        actAs(1, true);
    }

    // The journal refuses the records named by (handbook group, record) pairs.
    void restrictJournal(int journal, std::initializer_list<std::pair<int, int>> groupRecords)
    {
        for (const auto& [group, record] : groupRecords)
            Scalar(*tr_, QStringLiteral("INSERT INTO ACCESS_PARAMS (ACCESS_PARAM_GROUP_TYPE, REG_JOURNAL_ID, "
                                        "RECORD_ID) VALUES (:G, :J, :R)"),
                   {group, journal, record});
    }

    // A journal named "Журнал <code>" unless a name is given; of the journals' default type
    // unless one is given.
    int journalOfType(const QString& code, const QVariant& type, const QString& name = {})
    {
        const QString journalName = name.isEmpty() ? QStringLiteral("Журнал ") + code : name;
        if (!type.isValid())
            return Scalar(*tr_, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME) "
                                               "VALUES (:C, :N) RETURNING REG_JOURNAL_ID"),
                          {code, journalName})
                .toInt();
        return Scalar(*tr_, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                                           "REG_JOURNAL_TYPE) VALUES (:C, :N, :T) RETURNING REG_JOURNAL_ID"),
                      {code, journalName, type})
            .toInt();
    }

    // The user (created when missing, with the login and name given) with these rights in the
    // journal; negative rights leave him without a row there.
    void grant(int user, int journal, int rights, const QString& login, const QString& name = QStringLiteral("К"))
    {
        dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, "
                                                           "COMPOSITE_NAME) VALUES (:U, :L, :N) MATCHING (USER_ID)"),
                                      {user, login, name});
        if (rights >= 0)
            dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("UPDATE OR INSERT INTO USER_ACCESS_PARAMS (USER_ID, "
                                                               "REG_JOURNAL_ID, ACCESS_RIGHTS) VALUES (:U, :J, :R) "
                                                               "MATCHING (USER_ID, REG_JOURNAL_ID)"),
                                          {user, journal, rights});
    }

    enum class Allowed { Kept, Undone };
    // True when the statement ran, its change kept or undone; a refusal must be the
    // no-privilege error.
    bool allowed(const QString& sql, const QVariantList& values, Allowed change = Allowed::Kept)
    {
        Scalar(*tr_, QStringLiteral("SAVEPOINT RZ_TRY"));
        try {
            Scalar(*tr_, sql, values);
            Scalar(*tr_, change == Allowed::Kept ? QStringLiteral("RELEASE SAVEPOINT RZ_TRY")
                                                 : QStringLiteral("ROLLBACK TO SAVEPOINT RZ_TRY"));
            return true;
        } catch (const EIBError& e) {
            EXPECT_TRUE(IsNoPrivilege(e)) << e.Message().toStdString();
            Scalar(*tr_, QStringLiteral("ROLLBACK TO SAVEPOINT RZ_TRY"));
            return false;
        }
    }

    // Another connection holds the record as an open card does (lock is its SELECT … WITH LOCK
    // of :ID); the statement, run meanwhile with full rights, must fail on the lock instead of
    // judging the record. Both transactions are rolled back at the end.
    void expectRefusedWhileLocked(const QString& lock, int id, const QString& sql, const QVariantList& values)
    {
        auto card = Connect(SharedSchemaDatabase());
        auto cardTr = StartTransaction(*card);
        actAs(*cardTr, 1, true);
        Scalar(*cardTr, lock, {id});
        beginWithFullRights();
        try {
            Scalar(*tr_, sql, values);
            ADD_FAILURE() << "the locked document was judged";
        } catch (const EIBError& e) {
            EXPECT_TRUE(IsLockConflict(e)) << e.Message().toStdString();
        }
        cardTr->Rollback();
        tr_->Rollback();
    }

    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TIBTransaction> tr_;

private:
    static int testsUserRights(TIBTransaction& tr)
    {
        return Scalar(tr, QStringLiteral("SELECT COALESCE(MAX(FULL_RIGHTS), 0) FROM SYS_USERS WHERE USER_LOGIN = :L"),
                      {QString::fromLatin1(kTestsUserLogin)})
            .toInt();
    }

    int testsUserRights_ = 0;
};

}
