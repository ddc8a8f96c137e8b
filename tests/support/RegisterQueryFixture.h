#pragma once
// The statements of a register's query over the shared schema database, in a transaction rolled
// back after each test, the application user 1 with full rights: the register's filter record and
// its query over it, and the run of a statement with the register's parameters and the values of
// the master rows the test names. A test names its own rows and its own cases.
#include "platform/IBParam.h"
#include "platform/IBSQL.h"
#include "support/SchemaTestDatabase.h"

#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace registertest {

// A condition of the register's main statement: what it sets, the parts the statement must and
// must not hold, and the rows it finds over the fixture's record.
template <class Filter, class Query> struct TQueryCase {
    const char* name;
    std::function<void(Filter&, Query&)> set;
    QStringList present;
    QStringList absent;
    int rows;
};

// The shared schema database in a transaction rolled back after each test, signed in with full
// rights as the user (the application user 1, or the connection's own without one).
class SchemaTransactionTest : public ::testing::Test {
protected:
    explicit SchemaTransactionTest(QVariant user = 1) : user_(std::move(user)) {}

    void SetUp() override
    {
        database_ = dbtest::Connect(dbtest::SharedSchemaDatabase());
        tr_ = dbtest::StartTransaction(*database_);
        dbtest::SignInAs(*tr_, user_, true);
    }
    void TearDown() override { tr_->Rollback(); }

    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TIBTransaction> tr_;

private:
    QVariant user_;
};

template <class Filter, class Query> class RegisterQueryTest : public SchemaTransactionTest {
protected:
    // A master parameter's name and the value it gets when a statement has it.
    using TMaster = std::function<void(const char* name, const std::function<void(TParam&)>& set)>;

    // The values of the master rows the register's statements may ask for.
    virtual void setMasters(const TMaster& master) = 0;

    // Runs the statement with the register's parameters and the master rows' values; the rows it gives.
    int rows(const QString& sql) { return run(sql, nullptr); }

    // The same, each row handed to onRow.
    int run(const QString& sql, const std::function<void(TIBSQL&)>& onRow)
    {
        TIBSQL statement(tr_->DefaultDatabase(), tr_.get());
        statement.SetSQLText(sql);
        statement.Prepare();
        query_.SetQueryParams([&](const QString& name) { return statement.FindParam(name); });
        setMasters([&](const char* name, const std::function<void(TParam&)>& set) {
            if (TParam* p = statement.FindParam(QString::fromLatin1(name)))
                set(*p);
        });
        statement.ExecQuery();
        int count = 0;
        while (!statement.Eof()) {
            ++count;
            if (onRow)
                onRow(statement);
            statement.Next();
        }
        statement.Close();
        return count;
    }

    Filter filter_{nullptr, false};
    Query query_{filter_};
};

} // namespace registertest
