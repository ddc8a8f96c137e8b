#include "BenchSchemaDatabase.h"

#include "db/SchemaRunner.h"
#include "platform/IBDatabase.h"

#include <QStringList>

void OpenSchemaBenchDatabase(TIBDatabase& db, const QString& path)
{
    db::CreateSchemaDatabase(path);
    db.SetDatabaseName(path);
    db.Params() = QStringList{QStringLiteral("user_name=REVIROZE"), QStringLiteral("password=bench"),
                              QStringLiteral("lc_ctype=UTF8")};
    db.Open();
}
