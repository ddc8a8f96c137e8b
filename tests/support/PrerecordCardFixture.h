#pragma once
// The fixture of the pre-record cards' tests: a database of the test's own from the schema, a
// transaction signed in as the administrator, and the reception's department, journal, official
// and executive written in it.
#include "platform/IBDatabase.h"
#include "platform/IBTransaction.h"
#include "support/PrerecordTestData.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

class PrerecordCardFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        database_ = dbtest::Connect(dbtest::OwnSchemaDatabase(folder_.path()));
        tr_ = dbtest::StartTransaction(*database_);
        dbtest::SignInAs(*tr_, 1, true);
        data_.Create(*tr_);
    }

    testsupport::TempFolder folder_;
    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TIBTransaction> tr_;
    dbtest::TPrerecordTestData data_;
};
