/*
 * Reads the highest recorded schema version in a short transaction of its own, so the caller needs
 * to supply only a connected database.
 */
#include "db/SchemaInfo.h"

#include "platform/IBDatabase.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"

namespace db {

int DatabaseSchemaVersion(TIBDatabase& database)
{
    TIBTransaction transaction(&database);
    // Read-only and nowait: the query changes no rows and does not wait for another transaction's
    // locks.
    transaction.Params() << QStringLiteral("read") << QStringLiteral("read_committed")
                         << QStringLiteral("rec_version") << QStringLiteral("nowait");
    TIBSQL sql(&database, &transaction);
    sql.SetSQLText(QStringLiteral("SELECT MAX(SCHEMA_VERSION) AS SCHEMA_VERSION FROM SYS_SCHEMA_VERSION"));
    transaction.StartTransaction();
    sql.ExecQuery();
    const int version = sql.Eof() ? 0 : sql.Fields(0).AsInteger();
    sql.Close();
    transaction.Commit();
    return version;
}

}
