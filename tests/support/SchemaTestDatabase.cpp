/*
 * Makes Firebird databases from the built-in schema scripts for the tests, and gives them
 * connections, transactions, sign-ins and short queries. A path comes from a copied template,
 * Connect opens it and signs the tests' user in, and StartTransaction opens the work in which
 * Scalar, FirstRow and AllRows run. Who the connection acts as is kept in rows of SYS_CONNECTIONS,
 * so a sign-in is undone when its transaction rolls back and lasts only after a commit. The last
 * part compares ordered statements with and without given indexes.
 */
#include "support/SchemaTestDatabase.h"

#include "db/SchemaRunner.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace dbtest {

namespace {

// Binds by position, so the statement must be prepared already and have at least as many
// parameters as there are values. Types without a branch of their own, such as dates or doubles,
// go as text for the server to convert.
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
    // A null keeps a type, yet isNull() is true for it, so a value read here can be passed back to
    // bind and is written as NULL again.
    if (f.IsNull())
        return QVariant(QMetaType(QMetaType::QString));
    switch (f.SQLType()) {
    case 496: // SQL_LONG
    case 500: // SQL_SHORT
    case 580: // SQL_INT64
        // Decimals are stored as scaled integers: 12.50 in a NUMERIC(9,2) is 1250 with scale -2
        // and is given as the floating value 12.5. Only scale 0 keeps the exact 64-bit integer.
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
    // The hash covers each script's name and text in their order, so any change in the scripts
    // leads to a new template file and an outdated one is never picked up.
    const QList<db::SchemaScript> scripts = db::BuiltInSchemaScripts();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const db::SchemaScript& script : scripts)
        hash.addData((script.name + u'\n' + script.text).toUtf8());
    // "async": the copies of the tests are not synced to the disk at every commit, since they
    // live only as long as their test program.
    const QString templatePath = QDir::temp().filePath(
        QStringLiteral("rz-tests-db-%1-async.fdb").arg(QString::fromLatin1(hash.result().toHex().left(16))));
    if (!QFileInfo::exists(templatePath)) {
        // The template is built in the caller's own folder and gets its shared name only when
        // finished, so processes that start together do not copy a half-made database.
        const QString making = QDir(folder).filePath(QStringLiteral("template.fdb"));
        db::CreateSchemaDatabase(making, scripts);
        {
            // Opening with force_write=0 stores the setting in the database file itself, which is
            // why the copies inherit it. It has to happen before the rename, while the file is
            // still private to this process, and the close completes the file.
            auto database = std::make_unique<TIBDatabase>();
            database->SetDatabaseName(making);
            database->Params() << QStringLiteral("user_name=REVIROZE") << QStringLiteral("force_write=0");
            database->Open();
            database->Close();
        }
        // QFile::rename does not overwrite: if the template exists by now, the call fails and the
        // file just made is left for the remove below. After a successful rename the remove finds
        // nothing.
        QFile::rename(making, templatePath);  // another process may have placed it first
        QFile::remove(making);
    }
    return templatePath;
}

QString copyTemplate(const QString& folder, const QString& name)
{
    const QString p = QDir(folder).filePath(name);
    // When the template cannot be copied, the database is made from the scripts directly, which is
    // slower but lets the test run.
    if (!QFile::copy(templateDatabase(folder), p))
        db::CreateSchemaDatabase(p, db::BuiltInSchemaScripts());
    // QFile::copy carries the template's permissions over, so the copy is given read and write
    // access for its owner explicitly.
    QFile(p).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return p;
}

} // namespace

QString SharedSchemaDatabase()
{
    // The folder is declared before the path because the copy needs it, and as a static it lasts
    // until the process ends, when it is removed with the database. All callers in a process get
    // the same file, so whatever one test commits the next one sees.
    static QTemporaryDir folder;
    static const QString path = copyTemplate(folder.path(), QStringLiteral("schema.fdb"));
    return path;
}

// The file name is fixed, so each database needs a folder of its own.
QString OwnSchemaDatabase(const QString& folder)
{
    return copyTemplate(folder, QStringLiteral("own-schema.fdb"));
}

std::unique_ptr<TIBDatabase> ConnectWithoutUser(const QString& path)
{
    auto database = std::make_unique<TIBDatabase>();
    database->SetDatabaseName(path);
    // The UTF8 character set lets the Ukrainian texts of the tests pass unchanged in both
    // directions.
    database->Params() << QStringLiteral("user_name=REVIROZE") << QStringLiteral("password=x")
                       << QStringLiteral("lc_ctype=UTF8");
    database->Open();
    return database;
}

namespace {

// The registration of a user as SignInAs describes it, by key or by login. Writing users takes
// an administrator: the connection acts as the first active one for that, unless the database
// has none yet (its first one is being made) or the connection already is one.
int signIn(TIBTransaction& transaction, const QVariant& userId, const QVariant& login, const QVariant& fullRights)
{
    // Null means that the rights are left as they are. Otherwise only 1 and true count as full
    // rights: QVariant(true) gives "true" and so 1, while 0, false or any other value gives 0.
    QVariant rights;
    if (!fullRights.isNull())
        rights = fullRights.toString() == QLatin1String("1") || fullRights.toString() == QLatin1String("true") ? 1 : 0;
    // A block takes no parameters through the layer: the values are written into its text.
    const auto literal = [](const QVariant& value) {
        // Doubling the quotes keeps a text inside its literal: O'Neil becomes 'O''Neil'. Numbers
        // are quoted too, and the server converts them to the type of the declared variable.
        return value.isNull() ? QStringLiteral("NULL")
                              : QLatin1Char('\'') + value.toString().replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
    };
    // The user is found first, before an administrator's registration could change who is current:
    // by key, by login, or as the current user when both are null. Then he is created or his
    // rights are set, and the last insert registers the connection as him. Key 7 without a login
    // or rights, if missing, becomes 'user-7' with FULL_RIGHTS 0. SUSPEND returns the key as a row
    // for Scalar. The three values go into one arg call, so a %1 inside a login is not replaced.
    return Scalar(transaction, QStringLiteral(
                      "EXECUTE BLOCK RETURNS (USER_ID INTEGER) AS "
                      "DECLARE U INTEGER = %1; DECLARE L VARCHAR(256) = %2; DECLARE R SMALLINT = %3; "
                      "DECLARE ADMINID INTEGER; "
                      "BEGIN "
                      "  IF (U IS NULL AND L IS NOT NULL) THEN SELECT USER_ID FROM SYS_USERS WHERE USER_LOGIN = :L INTO :U; "
                      "  ELSE IF (U IS NULL) THEN U = SYS$GETCURRENTUSERID(); "
                      "  IF (SYS$MAYWRITEUSERS() = 0) THEN BEGIN "
                      "    SELECT FIRST 1 USER_ID FROM SYS_USERS WHERE FULL_RIGHTS = 1 AND IS_ACTIVE = 1 ORDER BY USER_ID INTO :ADMINID; "
                      "    INSERT INTO SYS_CONNECTIONS (USER_ID, ATTACHMENT_ID, CONNECT_TIME) "
                      "      VALUES (:ADMINID, CURRENT_CONNECTION, CURRENT_TIMESTAMP); "
                      "  END "
                      "  IF (U IS NULL OR NOT EXISTS (SELECT 1 FROM SYS_USERS WHERE USER_ID = :U)) THEN "
                      "    INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME, FULL_RIGHTS) "
                      "      VALUES (:U, COALESCE(:L, 'user-' || :U), COALESCE(:L, 'Користувач ' || :U), COALESCE(:R, 0)) "
                      "      RETURNING USER_ID INTO :U; "
                      "  ELSE IF (R IS NOT NULL) THEN BEGIN "
                      // The database keeps an active user with full rights: when the one whose
                      // rights are taken is the last, a keeper takes his place first.
                      "    IF (R = 0 AND NOT EXISTS (SELECT 1 FROM SYS_USERS WHERE FULL_RIGHTS = 1 AND IS_ACTIVE = 1 "
                      "        AND USER_ID <> :U)) THEN "
                      "      UPDATE OR INSERT INTO SYS_USERS (USER_LOGIN, COMPOSITE_NAME, IS_ACTIVE, FULL_RIGHTS) "
                      "        VALUES ('tests.keeper', 'Адміністратор тестів', 1, 1) MATCHING (USER_LOGIN); "
                      "    UPDATE SYS_USERS SET FULL_RIGHTS = :R WHERE USER_ID = :U AND FULL_RIGHTS IS DISTINCT FROM :R; "
                      "  END "
                      "  INSERT INTO SYS_CONNECTIONS (USER_ID, ATTACHMENT_ID, CONNECT_TIME) "
                      "    VALUES (:U, CURRENT_CONNECTION, CURRENT_TIMESTAMP); "
                      "  USER_ID = U; "
                      "  SUSPEND; "
                      "END").arg(literal(userId), literal(login), literal(rights))).toInt();
}

bool hasUsers(TIBTransaction& transaction)
{
    // Asks the system catalogue, because a query on SYS_USERS itself would fail to prepare where
    // the table does not exist.
    return Scalar(transaction, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'SYS_USERS'"))
               .toInt() > 0;
}

}

// With a null userId the connection's current user is meant, and null fullRights leave an existing
// user's rights alone. The registration is not committed here.
int SignInAs(TIBTransaction& transaction, const QVariant& userId, const QVariant& fullRights)
{
    return signIn(transaction, userId, {}, fullRights);
}

// An unknown login is not an error: a user is created with it as both login and name, without full
// rights unless they are asked for.
int SignInAsLogin(TIBTransaction& transaction, const QString& login, const QVariant& fullRights)
{
    return signIn(transaction, {}, login, fullRights);
}

QVariant ScalarAsAdministrator(TIBTransaction& transaction, const QString& sql, const QVariantList& values)
{
    // The previous user has to be read before the administrator is registered, since afterwards
    // the same query would answer with the administrator.
    const QVariantList before = FirstRow(transaction, QStringLiteral(
        "SELECT SYS$GETCURRENTUSERID(), SYS$MAYWRITEUSERS() FROM RDB$DATABASE"));
    const bool administrator = before.value(1).toInt() == 1;
    const QString registration = QStringLiteral(
        "INSERT INTO SYS_CONNECTIONS (USER_ID, ATTACHMENT_ID, CONNECT_TIME) SELECT FIRST 1 USER_ID, CURRENT_CONNECTION, "
        "CURRENT_TIMESTAMP FROM SYS_USERS WHERE %1 ORDER BY USER_ID");
    if (!administrator)
        Scalar(transaction, registration.arg(QLatin1String("FULL_RIGHTS = 1 AND IS_ACTIVE = 1")));
    const QVariant result = Scalar(transaction, sql, values);
    // Puts the connection back as it was: signed out if nobody was signed in, otherwise registered
    // once more as the earlier user. A connection that already could write users was never changed
    // and needs neither.
    if (!administrator && before.value(0).isNull())
        SignOut(transaction);
    else if (!administrator)
        Scalar(transaction, registration.arg(QLatin1String("USER_ID = :U")), {before.value(0)});
    return result;
}

void SignOut(TIBTransaction& transaction)
{
    // Ends all open registrations of this connection, not just the newest. A sign-in may have
    // added one for an administrator as well, and leaving it open would keep a registration
    // behind.
    Scalar(transaction, QStringLiteral("UPDATE SYS_CONNECTIONS SET DISCONNECT_TIME = CURRENT_TIMESTAMP "
                                       "WHERE ATTACHMENT_ID = CURRENT_CONNECTION AND DISCONNECT_TIME IS NULL"));
}

std::unique_ptr<TIBDatabase> Connect(const QString& path)
{
    auto database = ConnectWithoutUser(path);
    // Databases that tests make of their own have no users' table: their connections get no user.
    auto transaction = StartTransaction(*database);
    // Null rights keep the tests' user as he is in the database; when he is created here, he
    // starts without full rights.
    if (hasUsers(*transaction))
        signIn(*transaction, {}, QString::fromLatin1(kTestsUserLogin), {});
    // Without the commit the registration would go with this local transaction, and later
    // transactions of the connection would not find it.
    transaction->Commit();
    return database;
}

// This form commits the rights at once, so they hold for all later transactions of the connection.
// The database must outlive the object, which keeps a reference to it.
FullRights::FullRights(TIBDatabase& database) : database_(database)
{
    auto transaction = StartTransaction(database_);
    give(*transaction);
    transaction->Commit();
}

// This form works inside the caller's transaction and leaves committing to him. The transaction
// must outlive the object, since the destructor asks it whether it is still running.
FullRights::FullRights(TIBTransaction& transaction)
    : database_(*transaction.DefaultDatabase()), transaction_(&transaction)
{
    give(transaction);
}

FullRights::~FullRights()
{
    if (transaction_) {
        // The rights are taken back only while the transaction runs. After a rollback they have
        // already gone with it.
        if (transaction_->InTransaction())
            takeBack(*transaction_);
        return;
    }
    // A closed connection can start no transaction, so there is nothing to do through it.
    if (!database_.Connected())
        return;
    auto transaction = StartTransaction(database_);
    takeBack(*transaction);
    transaction->Commit();
}

void FullRights::give(TIBTransaction& transaction)
{
    const QVariantList row = FirstRow(transaction, QStringLiteral(
        "SELECT U.USER_ID, U.FULL_RIGHTS FROM SYS_USERS U WHERE U.USER_ID = SYS$GETCURRENTUSERID()"));
    // Without a current user the row is empty and value() gives a null for both fields. That null
    // user_ later tells takeBack that the sign-in itself must be undone too.
    user_ = row.value(0);
    before_ = row.value(1);
    if (user_.isNull())
        signIn(transaction, {}, QString::fromLatin1(kTestsUserLogin), 1);
    else
        signIn(transaction, user_, {}, 1);
}

void FullRights::takeBack(TIBTransaction& transaction)
{
    if (user_.isNull()) {
        // The rights go first and the sign-out second, because signIn registers the user anew and
        // would otherwise leave him signed in.
        signIn(transaction, {}, QString::fromLatin1(kTestsUserLogin), 0);
        SignOut(transaction);
    } else {
        // Goes through signIn with the remembered value: a user who had 1 keeps it, and for 0 the
        // block first makes sure that another active user has full rights.
        signIn(transaction, user_, {}, before_);
    }
}

std::unique_ptr<TIBTransaction> StartTransaction(TIBDatabase& database, const QStringList& params)
{
    auto transaction = std::make_unique<TIBTransaction>(&database);
    // Read committed lets a test see what the code under test commits through other transactions,
    // and rec_version reads the last committed version of a row that someone is still changing.
    // The caller's params are added after these.
    transaction->Params() << QStringLiteral("write") << QStringLiteral("read_committed")
                          << QStringLiteral("rec_version") << params;
    transaction->StartTransaction();
    return transaction;
}

QVariantList FirstRow(TIBTransaction& transaction, const QString& sql, const QVariantList& values)
{
    TIBSQL statement(transaction.DefaultDatabase(), &transaction);
    statement.SetSQLText(sql);
    // The parameters are known only once the statement is prepared, so binding comes after it.
    statement.Prepare();
    bind(statement, values);
    statement.ExecQuery();
    QVariantList row;
    // Further rows are dropped by the close. An empty list means no row at all, while a row
    // holding a NULL still has an entry for it.
    if (!statement.Eof()) {
        for (int i = 0; i < statement.FieldCount(); ++i)
            row.append(fieldValue(statement.Fields(i)));
    }
    statement.Close();
    return row;
}

QStringList AllRows(TIBTransaction& transaction, const QString& sql)
{
    TIBSQL statement(transaction.DefaultDatabase(), &transaction);
    statement.SetSQLText(sql);
    QStringList lines;
    for (statement.ExecQuery(); !statement.Eof(); statement.Next()) {
        QStringList line;
        // The marker tells a NULL from an empty text: a row of 1, NULL and '' reads "1|<null>|".
        for (int i = 0; i < statement.FieldCount(); ++i)
            line << (statement.Fields(i).IsNull() ? QStringLiteral("<null>") : statement.Fields(i).AsString());
        lines << line.join(QLatin1Char('|'));
    }
    return lines;
}

QVariant Scalar(TIBTransaction& transaction, const QString& sql, const QVariantList& values)
{
    const QVariantList row = FirstRow(transaction, sql, values);
    // Both a missing row and a NULL in the first column answer true to isNull() and give 0 through
    // toInt(), so a caller who must tell them apart needs FirstRow.
    return row.isEmpty() ? QVariant() : row.first();
}


namespace {

// Both lists have one entry per row at the same index, until the comparison sorts rows on its own.
struct StatementRows {
    QStringList rows;   // in the order given
    QStringList orders; // the order column of each
};

StatementRows runOrdered(TIBDatabase& database, const OrderedStatement& s,
                         const std::function<void(TIBTransaction&, int)>& session, int index)
{
    // Each run has a fresh transaction and a freshly prepared statement, so the server plans it
    // with the indexes active at that moment. The session callback gets the statement's index and
    // can sign in a user for it.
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
        // The order column is read by name, so the statement must select it.
        result.orders << text(statement.FieldByName(s.orderColumn));
    }
    statement.Close();
    // The rollback discards what the session callback wrote and leaves no transaction of the run
    // open when the indexes are switched.
    transaction->Rollback();
    return result;
}

void setIndexesActive(TIBDatabase& database, const QStringList& indexes, bool active)
{
    auto transaction = StartTransaction(database);
    for (const QString& index : indexes)
        Scalar(*transaction, QStringLiteral("ALTER INDEX %1 %2").arg(index, QLatin1String(active ? "ACTIVE" : "INACTIVE")));
    // Firebird carries the index change out at the commit, and activating an index builds it
    // again. The change applies to the whole database, not just to this connection.
    transaction->Commit();
}

} // namespace

// Returns an empty string when every statement gives the same result both ways, otherwise one line
// per difference. The first pass runs all statements with the indexes active, and only then are
// these switched off for the second.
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
        // One count is appended per statement, in their order, so the caller can check that a
        // statement found rows and the comparison was not between two empty results.
        if (rowCounts)
            rowCounts->append(sorted.rows.size());
        // The sequence of order values must match exactly, while rows with equal values may change
        // places. Orders 1,1,2 with rows a,b,c against b,a,c pass here, and also below once both
        // lists are sorted.
        if (sorted.orders != walked[i].orders)
            differences << statements[i].name + QStringLiteral(": another order (") + walked[i].orders.join(u',') +
                               QStringLiteral(" against ") + sorted.orders.join(u',') + QLatin1Char(')');
        sorted.rows.sort();
        walked[i].rows.sort();
        if (sorted.rows != walked[i].rows)
            differences << statements[i].name + QStringLiteral(": other rows");
    }
    // Switched on again before returning, so that later statements on this database find the
    // indexes as they were.
    setIndexesActive(database, indexes, true);
    return differences.join(u'\n');
}

}
