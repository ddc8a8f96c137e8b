#pragma once
// The fixture of the category handbook editors' tests: one database made from the schema for
// the suite, a connection and an open transaction for each test (rolled back after it), the
// windows of the folder registered, and the change question off unless a test asks for it.
#include "handbooks/categories/CategoryHandbookWindows.h"
#include "shell/ApplicationSettings.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

class EditorsTestDatabase : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = std::make_unique<testsupport::TempFolder>();
        path_ = dbtest::OwnSchemaDatabase(folder_->path());
    }
    static void TearDownTestSuite() { folder_.reset(); }
    void SetUp() override
    {
        RegisterCategoryHandbookWindows();
        database_ = dbtest::Connect(path_);
        tr_ = dbtest::StartTransaction(*database_);
        confirm_ = GetApplicationSettings().Confirmations.DataChanging;
        GetApplicationSettings().Confirmations.DataChanging = false;
    }
    void TearDown() override
    {
        GetApplicationSettings().Confirmations.DataChanging = confirm_;
        if (tr_->InTransaction())
            tr_->Rollback();
    }
    int count(const QString& sql, const QVariantList& values = {}) { return dbtest::Scalar(*tr_, sql, values).toInt(); }

    static inline std::unique_ptr<testsupport::TempFolder> folder_;
    static inline QString path_;
    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TIBTransaction> tr_;

private:
    bool confirm_ = true;
};
