/*
 * Creates the database file in the constructor, then feeds the statements one by one to the
 * single-statement execute, so a later one sees what earlier ones committed. Further connections
 * reach the same file with the same login through configure.
 */
#include "support/TempDatabase.h"

#include "platform/FirebirdEnvironment.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"

namespace testsupport {
namespace {

void configure(TIBDatabase& db, const QString& path)
{
    db.SetDatabaseName(path);
    // Replaces the whole parameter list, so extras such as force_write must be appended after
    // configure.
    db.Params() = QStringList{QStringLiteral("user_name=REVIROZE"), QStringLiteral("password=test"),
                              QStringLiteral("lc_ctype=UTF8")};
}

}

TempDatabase::TempDatabase(const QStringList& statements)
    : path_(folder_.file(QStringLiteral("test.fdb"))), database_(std::make_unique<TIBDatabase>())
{
    platform::PrepareFirebirdEnvironment();
    configure(*database_, path_);
    // A test's database lives as long as the test: syncing it at every commit only waits on
    // the disk.
    database_->Params() << QStringLiteral("force_write=0");
    database_->CreateDatabase();
    execute(statements);
}

TempDatabase::~TempDatabase()
{
    // The connection goes first, while folder_ still holds the file it has open.
    database_.reset();
}

void TempDatabase::execute(const QString& sql)
{
    TIBTransaction tr(database_.get());
    TIBSQL statement(database_.get(), &tr);
    // Keeps colons in the text, such as :NAME in a procedure body, from being taken as parameters.
    statement.SetParamCheck(false);
    statement.SetSQLText(sql);
    tr.StartTransaction();
    statement.ExecQuery();
    statement.Close();
    tr.Commit();
}

void TempDatabase::execute(const QStringList& statements)
{
    for (const QString& sql : statements)
        execute(sql);
}

std::unique_ptr<TIBDatabase> TempDatabase::connect(bool open) const
{
    auto db = std::make_unique<TIBDatabase>();
    configure(*db, path_);
    if (open)
        db->Open();
    return db;
}

}
