/*
 * Prepares a database with the system's schema for benches and fills it with appeals.
 * OpenSchemaBenchDatabase comes first: it creates the file, connects, and adds the user that
 * BenchSessionStatement refers to as USER_ID 1. FillBenchAppeals then builds its steps for
 * FillBenchRows, which runs them as one block.
 */
#include "BenchSchemaDatabase.h"

#include "BenchDatabase.h"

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
    // With rec_version a read takes the latest committed version of a row instead of stopping at
    // another transaction's uncommitted change.
    transaction.Params() << QStringLiteral("write") << QStringLiteral("read_committed") << QStringLiteral("rec_version");
    transaction.StartTransaction();
    TIBSQL statement(&db, &transaction);
    statement.SetSQLText(QStringLiteral(
        "INSERT INTO SYS_USERS (USER_LOGIN, COMPOSITE_NAME, FULL_RIGHTS) VALUES ('bench', 'Вимірювання', 1)"));
    statement.ExecQuery();
    // Follows the user's insert because the row names USER_ID 1; both are committed together.
    statement.SetSQLText(BenchSessionStatement());
    statement.ExecQuery();
    transaction.Commit();
}

QString BenchSessionStatement()
{
    // The server evaluates CURRENT_CONNECTION for whoever executes this, so it must run on the
    // very connection being registered.
    return QStringLiteral("INSERT INTO SYS_CONNECTIONS (USER_ID, ATTACHMENT_ID, CONNECT_TIME) "
                          "VALUES (1, CURRENT_CONNECTION, CURRENT_TIMESTAMP)");
}

void FillBenchAppeals(TIBDatabase& db, int appeals)
{
    // The journal step goes first, since each appeal names journal 1. Appeal 1012 is dated 5060
    // minutes after the start, 2027-01-04 20:20, with declarant number 12 (shared with appeal 12)
    // and house 112.
    FillBenchRows(db, {{1, BenchJournal(1, "Б", "Журнал")},
                       {appeals, QStringLiteral("INSERT INTO RORADOZURO (COMPLAINT_ID, REG_JOURNAL_ID, COMPLAINT_DATE, "
                                                "COMPLAINT_NUM, DECLARANT_NAME, ADDRESS) VALUES (:I, 1, DATEADD(:I * 5 "
                                                "MINUTE TO TIMESTAMP '2027-01-01 08:00'), :I, 'Прізвище' || MOD(:I, 1000) "
                                                "|| ' Ім''я', 'вул. Садова, ' || MOD(:I, 300)); "
                                                "INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_NUM, "
                                                "COMPL_QUESTION_CONTENT) VALUES (:I, 1, 'Питання ' || :I);")}});
}
