#pragma once
// The fixture of the additional properties' tests: a transaction on the shared schema database
// signed in as the administrator, with a journal of the test's own; the test rolls it back.
#include "platform/IBDatabase.h"
#include "platform/IBTransaction.h"
#include "support/SchemaTestDatabase.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>

class PropertyJournalFixture : public ::testing::Test {
protected:
    void begin(const QString& code, const QString& name)
    {
        database_ = dbtest::Connect(dbtest::SharedSchemaDatabase());
        tr_ = dbtest::StartTransaction(*database_);
        dbtest::SignInAs(*tr_, 1, true);
        journal_ = dbtest::Scalar(*tr_,
                                  QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME) "
                                                 "VALUES (:C, :N) RETURNING REG_JOURNAL_ID"),
                                  {code, name})
                       .toInt();
    }

    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TIBTransaction> tr_;
    int journal_ = 0;
};
