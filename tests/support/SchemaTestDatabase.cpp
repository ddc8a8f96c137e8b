#include "support/SchemaTestDatabase.h"

#include "db/SchemaRunner.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace dbtest {

namespace {

void bind(TIBSQL& sql, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i) {
        TParam& p = sql.Params(i);
        const QVariant& v = values[i];
        if (v.isNull())
            p.Clear();
        else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
            p.SetAsInt64(v.toLongLong());
        else if (v.typeId() == QMetaType::QByteArray)
            p.SetAsBytes(v.toByteArray());
        else
            p.SetAsString(v.toString());
    }
}

QVariant fieldValue(TField& f)
{
    if (f.IsNull())
        return QVariant(QMetaType(QMetaType::QString));
    switch (f.SQLType()) {
    case 496: // SQL_LONG
    case 500: // SQL_SHORT
    case 580: // SQL_INT64
        if (f.Scale() == 0)
            return QVariant::fromValue<qlonglong>(f.AsInt64());
        return f.AsFloat();
    case 520: // SQL_BLOB: binary ones as their bytes
        if (f.SQLSubType() != 1)
            return f.AsBytes();
        return f.AsString();
    default:
        return f.AsString();
    }
}

}

// Making a database from the scripts takes seconds, and CTest runs every test in a process of
// its own: the first process makes a template named after the scripts' content, and every
// process copies it. The template itself is never opened.
namespace {

// The never-opened database of the built-in scripts that the copies are made from, made once
// for all test programs of the same scripts.
QString templateDatabase(const QString& folder)
{
    const QList<db::SchemaScript> scripts = db::BuiltInSchemaScripts();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const db::SchemaScript& script : scripts)
        hash.addData((script.name + u'\n' + script.text).toUtf8());
    // "async": the copies of the tests are not synced to the disk at every commit, since they
    // live only as long as their test program.
    const QString templatePath = QDir::temp().filePath(
        QStringLiteral("rz-tests-db-%1-async.fdb").arg(QString::fromLatin1(hash.result().toHex().left(16))));
    if (!QFileInfo::exists(templatePath)) {
        const QString making = QDir(folder).filePath(QStringLiteral("template.fdb"));
        db::CreateSchemaDatabase(making, scripts);
        {
            auto database = std::make_unique<TIBDatabase>();
            database->SetDatabaseName(making);
            database->Params() << QStringLiteral("user_name=REVIROZE") << QStringLiteral("force_write=0");
            database->Open();
            database->Close();
        }
        QFile::rename(making, templatePath);  // another process may have placed it first
        QFile::remove(making);
    }
    return templatePath;
}

QString copyTemplate(const QString& folder, const QString& name)
{
    const QString p = QDir(folder).filePath(name);
    if (!QFile::copy(templateDatabase(folder), p))
        db::CreateSchemaDatabase(p, db::BuiltInSchemaScripts());
    QFile(p).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return p;
}

} // namespace

QString SharedSchemaDatabase()
{
    static QTemporaryDir folder;
    static const QString path = copyTemplate(folder.path(), QStringLiteral("schema.fdb"));
    return path;
}

QString OwnSchemaDatabase(const QString& folder)
{
    return copyTemplate(folder, QStringLiteral("own-schema.fdb"));
}

std::unique_ptr<TIBDatabase> ConnectWithoutUser(const QString& path)
{
    auto database = std::make_unique<TIBDatabase>();
    database->SetDatabaseName(path);
    database->Params() << QStringLiteral("user_name=REVIROZE") << QStringLiteral("password=x")
                       << QStringLiteral("lc_ctype=UTF8");
    database->Open();
    return database;
}

std::unique_ptr<TIBDatabase> Connect(const QString& path)
{
    auto database = ConnectWithoutUser(path);
    // Databases that tests make of their own have no users' table: their connections get no user.
    auto transaction = StartTransaction(*database);
    Scalar(*transaction,
           QStringLiteral("EXECUTE BLOCK RETURNS (USER_ID INTEGER) AS BEGIN "
                          "IF (EXISTS(SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'SYS_USERS')) THEN BEGIN "
                          "EXECUTE STATEMENT 'SELECT USER_ID FROM SYS_USERS WHERE USER_LOGIN = ''%1''' INTO :USER_ID; "
                          "IF (USER_ID IS NULL) THEN EXECUTE STATEMENT 'INSERT INTO SYS_USERS (USER_LOGIN, COMPOSITE_NAME) "
                          "VALUES (''%1'', ''%2'') RETURNING USER_ID' INTO :USER_ID; "
                          "RDB$SET_CONTEXT('USER_SESSION', 'USER_ID', USER_ID); END SUSPEND; END")
               .arg(QLatin1String(kTestsUserLogin), QStringLiteral("Тести")));
    transaction->Commit();
    return database;
}

// The rights live in the connection's context, apart from any transaction: the short
// transactions here only carry the statements.
FullRights::FullRights(TIBDatabase& database) : database_(database)
{
    auto transaction = StartTransaction(database_);
    before_ = Scalar(*transaction, QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', 'FULL_RIGHTS') FROM RDB$DATABASE"));
    Scalar(*transaction, QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'FULL_RIGHTS', '1') FROM RDB$DATABASE"));
    transaction->Commit();
}

FullRights::~FullRights()
{
    if (!database_.Connected())
        return;
    auto transaction = StartTransaction(database_);
    Scalar(*transaction,
           QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'FULL_RIGHTS', CAST(:P1 AS VARCHAR(10))) FROM RDB$DATABASE"),
           {before_});
    transaction->Commit();
}

std::unique_ptr<TIBTransaction> StartTransaction(TIBDatabase& database, const QStringList& params)
{
    auto transaction = std::make_unique<TIBTransaction>(&database);
    transaction->Params() << QStringLiteral("write") << QStringLiteral("read_committed")
                          << QStringLiteral("rec_version") << params;
    transaction->StartTransaction();
    return transaction;
}

QVariantList FirstRow(TIBTransaction& transaction, const QString& sql, const QVariantList& values)
{
    TIBSQL statement(transaction.DefaultDatabase(), &transaction);
    statement.SetSQLText(sql);
    statement.Prepare();
    bind(statement, values);
    statement.ExecQuery();
    QVariantList row;
    if (!statement.Eof()) {
        for (int i = 0; i < statement.FieldCount(); ++i)
            row.append(fieldValue(statement.Fields(i)));
    }
    statement.Close();
    return row;
}

QVariant Scalar(TIBTransaction& transaction, const QString& sql, const QVariantList& values)
{
    const QVariantList row = FirstRow(transaction, sql, values);
    return row.isEmpty() ? QVariant() : row.first();
}


namespace {

struct StatementRows {
    QStringList rows;   // in the order given
    QStringList orders; // the order column of each
};

StatementRows runOrdered(TIBDatabase& database, const OrderedStatement& s,
                         const std::function<void(TIBTransaction&, int)>& session, int index)
{
    auto transaction = StartTransaction(database);
    if (session)
        session(*transaction, index);
    TIBSQL statement(&database, transaction.get());
    statement.SetSQLText(s.sql);
    statement.Prepare();
    if (s.bind)
        s.bind(statement);
    statement.ExecQuery();
    StatementRows result;
    const auto text = [](const TField& f) { return f.IsNull() ? QStringLiteral("<null>") : f.AsString(); };
    for (; !statement.Eof(); statement.Next()) {
        QStringList row;
        for (int i = 0; i < statement.FieldCount(); ++i)
            row << text(statement.Fields(i));
        result.rows << row.join(u'|');
        result.orders << text(statement.FieldByName(s.orderColumn));
    }
    statement.Close();
    transaction->Rollback();
    return result;
}

void setIndexesActive(TIBDatabase& database, const QStringList& indexes, bool active)
{
    auto transaction = StartTransaction(database);
    for (const QString& index : indexes)
        Scalar(*transaction, QStringLiteral("ALTER INDEX %1 %2").arg(index, QLatin1String(active ? "ACTIVE" : "INACTIVE")));
    transaction->Commit();
}

} // namespace

QString SameRowsWithoutIndexes(TIBDatabase& database, const QStringList& indexes,
                               const QList<OrderedStatement>& statements,
                               const std::function<void(TIBTransaction&, int)>& session, QList<int>* rowCounts)
{
    QList<StatementRows> walked;
    for (int i = 0; i < statements.size(); ++i)
        walked << runOrdered(database, statements[i], session, i);
    setIndexesActive(database, indexes, false);
    QStringList differences;
    for (int i = 0; i < statements.size(); ++i) {
        StatementRows sorted = runOrdered(database, statements[i], session, i);
        if (rowCounts)
            rowCounts->append(sorted.rows.size());
        if (sorted.orders != walked[i].orders)
            differences << statements[i].name + QStringLiteral(": another order (") + walked[i].orders.join(u',') +
                               QStringLiteral(" against ") + sorted.orders.join(u',') + QLatin1Char(')');
        sorted.rows.sort();
        walked[i].rows.sort();
        if (sorted.rows != walked[i].rows)
            differences << statements[i].name + QStringLiteral(": other rows");
    }
    setIndexesActive(database, indexes, true);
    return differences.join(u'\n');
}

}
