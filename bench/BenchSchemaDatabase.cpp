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
    // The bench's application user, the first of the new database (USER_ID 1): the server
    // refuses writes to the handbooks without one, and logs the writes with it.
    TIBTransaction transaction(&db);
    transaction.Params() << QStringLiteral("write") << QStringLiteral("read_committed") << QStringLiteral("rec_version");
    transaction.StartTransaction();
    TIBSQL statement(&db, &transaction);
    statement.SetSQLText(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE ID INTEGER; BEGIN "
        "INSERT INTO SYS_USERS (USER_LOGIN, COMPOSITE_NAME) VALUES ('bench', 'Вимірювання') RETURNING USER_ID INTO :ID; "
        "RDB$SET_CONTEXT('USER_SESSION', 'USER_ID', ID); END"));
    statement.ExecQuery();
    transaction.Commit();
}
