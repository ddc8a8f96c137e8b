#pragma once
// What the fixtures of the handbook editors' tests share: the suite's database, a connection for each test, with an open transaction rolled back after it unless
// the fixture commits its rows itself, and the change question off unless a test asks for it.
// An heir registers its windows before it calls SetUp.
#include "shell/ApplicationSettings.h"
#include "support/SuiteSchemaDatabase.h"

#include <memory>

class EditorSuiteDatabase : public SuiteSchemaDatabase {
protected:
    explicit EditorSuiteDatabase(bool transaction = true) : transaction_(transaction) {}

    void SetUp() override
    {
        database_ = dbtest::Connect(path_);
        if (transaction_)
            tr_ = dbtest::StartTransaction(*database_);
        confirm_ = GetApplicationSettings().Confirmations.DataChanging;
        GetApplicationSettings().Confirmations.DataChanging = false;
    }
    void TearDown() override
    {
        GetApplicationSettings().Confirmations.DataChanging = confirm_;
        if (tr_ && tr_->InTransaction())
            tr_->Rollback();
    }

    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TIBTransaction> tr_;

private:
    bool transaction_;
    bool confirm_ = true;
};
