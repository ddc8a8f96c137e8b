#pragma once
// What the schema tests of the document registers share: a connection with a transaction that
// is rolled back after each test, acting as an application user with or without full rights,
// a user's rights in a journal, an official of the handbook, and a write tried under a
// savepoint that tells whether the server allowed it.
#include "support/SchemaTestDatabase.h"

#include "platform/IBError.h"

#include <gtest/gtest.h>

namespace dbtest {

class DocumentSchemaFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        database_ = Connect(SharedSchemaDatabase());
        tr_ = StartTransaction(*database_);
        actAs(1, true);
    }
    void TearDown() override
    {
        if (tr_->InTransaction())
            tr_->Rollback();
    }

    static void actAs(TIBTransaction& tr, int userId, bool fullRights)
    {
        dbtest::SignInAs(tr, userId, fullRights ? QStringLiteral("1") : QStringLiteral("0"));
    }
    void actAs(int userId, bool fullRights) { actAs(*tr_, userId, fullRights); }

    int journalOfType(const QString& code, int type)
    {
        return Scalar(*tr_, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                                           "REG_JOURNAL_TYPE) VALUES (:C, :N, :T) RETURNING REG_JOURNAL_ID"),
                      {code, QStringLiteral("Журнал ") + code, type})
            .toInt();
    }

    int official(const QString& last, const QString& first, const QString& middle)
    {
        return Scalar(*tr_, QStringLiteral("INSERT INTO CITIZEN_PICKUPS (LASTNAME, FIRSTNAME, MIDDLENAME) "
                                           "VALUES (:L, :F, :M) RETURNING CITIZEN_PICKUP_ID"),
                      {last, first, middle})
            .toInt();
    }

    // The user (created when missing) with these rights in the journal.
    void grant(int user, int journal, int rights)
    {
        actAs(1, true);
        dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) "
                                    "VALUES (:U, :L, 'К') MATCHING (USER_ID)"),
               {user, QStringLiteral("out%1").arg(user)});
        dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("UPDATE OR INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) "
                                    "VALUES (:U, :J, :R) MATCHING (USER_ID, REG_JOURNAL_ID)"),
               {user, journal, rights});
    }

    // True when the statement ran; a refusal must be the no-privilege error.
    bool allowed(const QString& sql, const QVariantList& values)
    {
        Scalar(*tr_, QStringLiteral("SAVEPOINT RZ_TRY"));
        try {
            Scalar(*tr_, sql, values);
            Scalar(*tr_, QStringLiteral("RELEASE SAVEPOINT RZ_TRY"));
            return true;
        } catch (const EIBError& e) {
            EXPECT_TRUE(IsNoPrivilege(e)) << e.Message().toStdString();
            Scalar(*tr_, QStringLiteral("ROLLBACK TO SAVEPOINT RZ_TRY"));
            return false;
        }
    }

    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TIBTransaction> tr_;
};

}
