#pragma once
// A database of the test's own for the orders of a register's list: two journals whose records the
// test writes in turns, and the connection's application user limited in the first to the records
// from a date on and given nothing in the second, so that without full rights some records hide.
#include "support/SchemaTestDatabase.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace dbtest {

class ListOrdersFixture : public ::testing::Test {
protected:
    // journalType: 0 appeals, 1 incoming documents; fill writes the records in the journals.
    void open(int journalType, const QString& viewStart, const std::function<void(TIBTransaction&)>& fill)
    {
        database_ = Connect(OwnSchemaDatabase(folder_.path()));
        auto tr = StartTransaction(*database_);
        user_ = Scalar(*tr, QStringLiteral("SELECT SYS$GETCURRENTUSERID() FROM RDB$DATABASE"));
        session(*tr, true);
        for (const char* code : {"Ж1", "Ж2"})
            journals_ << Scalar(*tr, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, "
                                                    "REG_JOURNAL_NAME, REG_JOURNAL_TYPE) VALUES (:C, :C, :T) "
                                                    "RETURNING REG_JOURNAL_ID"),
                                {QString::fromUtf8(code), journalType})
                             .toInt();
        Scalar(*tr, QStringLiteral("INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS, "
                                   "DOC_VIEW_START_DATE) VALUES (SYS$GETCURRENTUSERID(), :J, 35, :S)"),
               {journals_[0], viewStart});
        fill(*tr);
        tr->Commit();
    }
    // Full rights, or only the user's own in the journals.
    // The rights are the user's own row's: the sign-in writes them there as an administrator, and
    // keeps another one when it takes them from the last.
    void session(TIBTransaction& tr, bool fullRights)
    {
        SignInAs(tr, user_, fullRights ? QStringLiteral("1") : QStringLiteral("0"));
    }

    testsupport::TempFolder folder_;
    std::unique_ptr<TIBDatabase> database_;
    QList<int> journals_;
    QVariant user_;
};

}
