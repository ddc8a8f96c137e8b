#pragma once
// Databases made from the schema scripts for the tests of db/, and small helpers to run
// statements on them. The database of the built-in scripts is made once per test program and
// shared; tests that change it roll their transactions back or use rows of their own.
#include "platform/IBDatabase.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace dbtest {

// The path of the shared database made from the built-in scripts.
QString SharedSchemaDatabase();
// A database of the built-in scripts of the test's own, in the folder given: for windows that
// commit in transactions of their own.
QString OwnSchemaDatabase(const QString& folder);

// The application user the tests' connections register as (created when missing).
inline constexpr char kTestsUserLogin[] = "rz-tests";

// A connection as the clients make it (user "REVIROZE", UTF8), registered as the tests'
// application user when the database has users, as the client registers its user: the
// server refuses writes to the handbooks without one.
std::unique_ptr<TIBDatabase> Connect(const QString& path);
// The same connection without an application user, for what the server refuses then.
std::unique_ptr<TIBDatabase> ConnectWithoutUser(const QString& path);

// Registers the transaction's connection as the application user `userId` (a null value: the
// user it has now), made when missing (login "user-<id>"), as an administrator's client sets a
// user up and the client then registers: the user's rights are those of his row, so a
// non-null `fullRights` (true, or "1"; anything else is false) is written there first. The rows
// are written in the transaction given; the connection's other transactions see them after it
// commits. Answers the user's key.
int SignInAs(TIBTransaction& transaction, const QVariant& userId, const QVariant& fullRights = {});

// The same for the user of that login.
int SignInAsLogin(TIBTransaction& transaction, const QString& login, const QVariant& fullRights = {});

// Runs a statement as an administrator's client would (the users and their rights in the
// journals take writes from a user with full rights only): the connection acts as the first
// active user with full rights for it, unless it is one already, and is the user it was after.
QVariant ScalarAsAdministrator(TIBTransaction& transaction, const QString& sql, const QVariantList& values = {});

// Reports the connections of the transaction's attachment closed: it has no application user.
void SignOut(TIBTransaction& transaction);

// While it lives, the connection writes as a user with full rights does (the registration
// journals, their access lists, the own organisation), as an administrator's client; the rights
// it had before come back after. The rights are the user's own (a connection without a user
// becomes the tests' user for the while): the connection's user gets them in short transactions
// of their own, which its other transactions see at once, or, given a transaction, in that one,
// which then sees the user it has there. The connection (the transaction) must outlive it.
class FullRights {
public:
    explicit FullRights(TIBDatabase& database);
    explicit FullRights(TIBTransaction& transaction);
    ~FullRights();
    FullRights(const FullRights&) = delete;
    FullRights& operator=(const FullRights&) = delete;

private:
    void give(TIBTransaction& transaction);
    void takeBack(TIBTransaction& transaction);

    TIBDatabase& database_;
    TIBTransaction* transaction_ = nullptr;
    QVariant user_;
    QVariant before_;
};

// The read-committed write transaction the tests use; extra lines are appended ("nowait", …).
std::unique_ptr<TIBTransaction> StartTransaction(TIBDatabase& database,
                                                 const QStringList& params = {QStringLiteral("nowait")});

// Runs a statement with positional values for its parameters in order of appearance and
// returns the first column of the first row (an invalid QVariant when there is none).
QVariant Scalar(TIBTransaction& transaction, const QString& sql, const QVariantList& values = {});

// Runs a statement and returns every column of its first row (empty when there is none).
QVariantList FirstRow(TIBTransaction& transaction, const QString& sql, const QVariantList& values = {});

// Every row of a statement, its columns as text joined by '|' (NULL as "<null>"), one line a row.
QStringList AllRows(TIBTransaction& transaction, const QString& sql);

// A list statement of a register in one order, for SameRowsWithoutIndexes: its text, what sets
// its parameters once it is prepared, and the column of its order.
struct OrderedStatement {
    QString name;
    QString sql;
    std::function<void(TIBSQL&)> bind;
    QString orderColumn;
};
// Runs each statement in a transaction of its own (session first: the rights of the user, say),
// then again with the indexes made inactive, so that the engine sorts instead of walking them,
// and makes them active again. Empty when every statement gave the same rows both times (rows
// of one value of the order column in any order among themselves) in the same order of that
// column; otherwise what differed. rowCounts receives the rows of each statement.
QString SameRowsWithoutIndexes(TIBDatabase& database, const QStringList& indexes,
                               const QList<OrderedStatement>& statements,
                               const std::function<void(TIBTransaction&, int statement)>& session,
                               QList<int>* rowCounts = nullptr);

}
