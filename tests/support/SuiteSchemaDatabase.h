#pragma once
// The database of a test suite: made from the schema in a folder of its own before the suite's
// first test and removed with it after the last one.
#include "support/SchemaTestDatabase.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>

class SuiteSchemaDatabase : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = std::make_unique<testsupport::TempFolder>();
        path_ = dbtest::OwnSchemaDatabase(folder_->path());
    }
    static void TearDownTestSuite() { folder_.reset(); }

    static inline std::unique_ptr<testsupport::TempFolder> folder_;
    static inline QString path_;
};
