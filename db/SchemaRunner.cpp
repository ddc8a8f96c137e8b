#include "db/SchemaRunner.h"

#include "db/SqlScript.h"
#include "platform/IBDatabase.h"
#include "platform/IBError.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <utility>

// The resource of the scripts lives in this static library; it must be registered by name.
static void initSchemaResource()
{
    Q_INIT_RESOURCE(SchemaScripts);
}

namespace db {

const ResourceString _strSchemaStatementFailed{"SchemaRunner", "Скрипт %1, рядок %2: %3"};
const ResourceString _strSchemaScriptsMissing{"SchemaRunner", "Скрипти схеми бази даних відсутні у програмі"};

ESchemaScriptError::ESchemaScriptError(const QString& scriptName, int line, const QString& reason,
                                       int ibErrorCode)
    : Exception(_strSchemaStatementFailed.toString().arg(scriptName, QString::number(line), reason)),
      scriptName_(scriptName), line_(line), reason_(reason), ibErrorCode_(ibErrorCode)
{
}

QList<SchemaScript> BuiltInSchemaScripts()
{
    initSchemaResource();
    const QDir dir(QStringLiteral(":/db/scripts"));
    QList<SchemaScript> scripts;
    const QStringList names = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            throw Exception(_strSchemaScriptsMissing);
        scripts.append(SchemaScript{name, QString::fromUtf8(file.readAll())});
    }
    if (scripts.isEmpty())
        throw Exception(_strSchemaScriptsMissing);
    return scripts;
}

namespace {

// Statements that change rows only. Rows can be written only to tables whose definitions are
// committed, so they run after the definitions before them are committed.
bool changesRowsOnly(const QString& statement)
{
    static const QRegularExpression data(QStringLiteral("^(INSERT|UPDATE|DELETE|MERGE|EXECUTE)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return data.match(statement).hasMatch();
}

// Runs the statements of one script. Consecutive definitions share a transaction, committed
// before the next row change and at the end of the script: a commit of a definition costs far
// more than the definition itself. The engine checks some definitions only at the commit; when
// that commit fails, the run is rolled back and the same definitions are run again one by one,
// each committed at once, which names the one that fails.
class ScriptRun {
public:
    ScriptRun(TIBDatabase& database, const SchemaScript& script)
        : script_(script), transaction_(&database), sql_(&database, &transaction_)
    {
        // Script texts carry no parameters; ":NAME" inside them is PSQL's.
        sql_.SetParamCheck(false);
    }

    void run()
    {
        for (const SqlStatement& statement : SplitSqlScript(script_.text)) {
            if (changesRowsOnly(statement.text)) {
                commitDefinitions();
                execute(statement);
                lastRowChange_ = statement;
            } else {
                commitRows();
                execute(statement);
                definitions_.append(statement);
            }
        }
        commitDefinitions();
        commitRows();
    }

private:
    [[noreturn]] void fail(const SqlStatement& statement, const EIBError& e)
    {
        if (transaction_.InTransaction())
            transaction_.Rollback();
        throw ESchemaScriptError(script_.name, statement.line, e.Message(), e.IBErrorCode());
    }

    void execute(const SqlStatement& statement)
    {
        try {
            if (!transaction_.InTransaction())
                transaction_.StartTransaction();
            sql_.SetSQLText(statement.text);
            sql_.ExecQuery();
            sql_.Close();
        } catch (const EIBError& e) {
            fail(statement, e);
        }
    }

    void commit(const SqlStatement& statement)
    {
        try {
            transaction_.Commit();
        } catch (const EIBError& e) {
            fail(statement, e);
        }
    }

    void commitRows()
    {
        if (transaction_.InTransaction() && definitions_.isEmpty())
            commit(lastRowChange_);
    }

    void commitDefinitions()
    {
        if (definitions_.isEmpty())
            return;
        const QList<SqlStatement> batch = std::exchange(definitions_, {});
        try {
            transaction_.Commit();
            return;
        } catch (const EIBError&) {
            if (transaction_.InTransaction())
                transaction_.Rollback();
        }
        for (const SqlStatement& statement : batch) {
            execute(statement);
            commit(statement);
        }
    }

    const SchemaScript& script_;
    TIBTransaction transaction_;
    TIBSQL sql_;
    QList<SqlStatement> definitions_;  // run, not yet committed
    SqlStatement lastRowChange_;
};

}

void RunSchemaScripts(TIBDatabase& database, const QList<SchemaScript>& scripts)
{
    for (const SchemaScript& script : scripts)
        ScriptRun(database, script).run();
}

void CreateSchemaDatabase(const QString& path, const QList<SchemaScript>& scripts)
{
    TIBDatabase database;
    database.SetDatabaseName(path);
    database.Params() << QStringLiteral("user_name=%1").arg(QLatin1String(kDatabaseUserName))
                      << QStringLiteral("lc_ctype=UTF8");
    // The scripts commit many times; syncing the file at every commit would make the creation
    // take minutes. The file is not in use before it is complete, and its synchronous writes are
    // switched on again before anyone else opens it.
    database.Params() << QStringLiteral("force_write=0");
    database.CreateDatabase();
    try {
        RunSchemaScripts(database, scripts);
        database.Close();
        database.Params().removeAll(QStringLiteral("force_write=0"));
        database.Params() << QStringLiteral("force_write=1");
        database.Open();
        database.Close();
    } catch (...) {
        try {
            database.DropDatabase();
        } catch (const EIBError&) {
            // The run's own error is the one to report; a file left behind is removed below.
        }
        QFile::remove(path);
        throw;
    }
}

void CreateSchemaDatabase(const QString& path)
{
    CreateSchemaDatabase(path, BuiltInSchemaScripts());
}

}
