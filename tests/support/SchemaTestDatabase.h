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

#include <memory>

namespace dbtest {

// The path of the shared database made from the built-in scripts.
QString SharedSchemaDatabase();
// A database of the built-in scripts of the test's own, in the folder given: for windows that
// commit in transactions of their own.
QString OwnSchemaDatabase(const QString& folder);

// A connection as the clients make it (user "REVIROZE", UTF8).
std::unique_ptr<TIBDatabase> Connect(const QString& path);

// The read-committed write transaction the tests use; extra lines are appended ("nowait", …).
std::unique_ptr<TIBTransaction> StartTransaction(TIBDatabase& database,
                                                 const QStringList& params = {QStringLiteral("nowait")});

// Runs a statement with positional values for its parameters in order of appearance and
// returns the first column of the first row (an invalid QVariant when there is none).
QVariant Scalar(TIBTransaction& transaction, const QString& sql, const QVariantList& values = {});

// Runs a statement and returns every column of its first row (empty when there is none).
QVariantList FirstRow(TIBTransaction& transaction, const QString& sql, const QVariantList& values = {});

}
