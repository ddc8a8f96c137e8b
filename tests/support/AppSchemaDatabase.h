#pragma once
// A suite's own schema database that the application's data module works on, as the windows
// the dispatcher opens expect, the user's confirmations given back after each test; statements
// committed at once and counts read in a transaction of their own.
#include "platform/IBDatabase.h"
#include "platform/IBTransaction.h"
#include "shell/ApplicationSettings.h"
#include "shell/Maindatamodule.h"
#include "support/SchemaTestDatabase.h"
#include "support/SuiteSchemaDatabase.h"

#include <QVariant>

#include <memory>

class AppSchemaDatabase : public SuiteSchemaDatabase {
protected:
    void SetUp() override
    {
        saved_ = GetApplicationSettings().Confirmations;
        database_ = dbtest::Connect(path_);
        app_ = std::make_unique<TAppDataModule>();
        ownDatabase_ = app_->AppDatabase;
        app_->AppDatabase = database_.get();
    }
    void TearDown() override
    {
        GetApplicationSettings().Confirmations = saved_;
        app_->AppDatabase = ownDatabase_;
        app_.reset();
    }
    QVariant commit(const QString& sql, const QVariantList& values = {})
    {
        auto tr = dbtest::StartTransaction(*database_);
        const QVariant v = dbtest::Scalar(*tr, sql, values);
        tr->Commit();
        return v;
    }
    // The same, written as an administrator writes it: the users take no other writer once the
    // database has one.
    QVariant commitAsAdministrator(const QString& sql, const QVariantList& values = {})
    {
        auto tr = dbtest::StartTransaction(*database_);
        const QVariant v = dbtest::ScalarAsAdministrator(*tr, sql, values);
        tr->Commit();
        return v;
    }
    int count(const QString& sql, const QVariantList& values = {})
    {
        auto tr = dbtest::StartTransaction(*database_);
        return dbtest::Scalar(*tr, sql, values).toInt();
    }

    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TAppDataModule> app_;
    TIBDatabase* ownDatabase_ = nullptr;
    TConfirmationSettings saved_;
};
