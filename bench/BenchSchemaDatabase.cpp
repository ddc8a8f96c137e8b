#include "BenchSchemaDatabase.h"

#include "db/SchemaRunner.h"
#include "platform/IBDatabase.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"

#include <QStringList>

void OpenSchemaBenchDatabase(TIBDatabase& db, const QString& path)
{
    db::CreateSchemaDatabase(path);
    db.SetDatabaseName(path);
    db.Params() = QStringList{QStringLiteral("user_name=REVIROZE"), QStringLiteral("password=bench"),
                              QStringLiteral("lc_ctype=UTF8")};
    db.Open();
    // The bench's application user, the first of the new database (USER_ID 1) and its
    // administrator: the server refuses writes to the handbooks without a user, and logs the
    // writes with it. The connection is registered as that user.
    TIBTransaction transaction(&db);
    transaction.Params() << QStringLiteral("write") << QStringLiteral("read_committed") << QStringLiteral("rec_version");
    transaction.StartTransaction();
    TIBSQL statement(&db, &transaction);
    statement.SetSQLText(QStringLiteral(
        "INSERT INTO SYS_USERS (USER_LOGIN, COMPOSITE_NAME, FULL_RIGHTS) VALUES ('bench', 'Вимірювання', 1)"));
    statement.ExecQuery();
    statement.SetSQLText(BenchSessionStatement());
    statement.ExecQuery();
    transaction.Commit();
}

QString BenchSessionStatement()
{
    return QStringLiteral("INSERT INTO SYS_CONNECTIONS (USER_ID, ATTACHMENT_ID, CONNECT_TIME) "
                          "VALUES (1, CURRENT_CONNECTION, CURRENT_TIMESTAMP)");
}
