#include "db/DefaultDatabase.h"

#include "db/SchemaRunner.h"
#include "platform/IBDatabase.h"
#include "platform/IBError.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "platform/KnownFolders.h"
#include "platform/SystemNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace db {

const ResourceString _strDatabaseFolderNotCreated{"DefaultDatabase", "Не вдалося створити папку бази даних «%1»"};
const ResourceString _strDatabaseNotPlaced{"DefaultDatabase", "Не вдалося розмістити файл бази даних «%1»"};

namespace {

// Moves the finished file to its place unless a file is already there; the check and the move
// are one step of the file system. Where it cannot rename without replacing, a hard link does
// the same.
bool placeWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (link(source.constData(), target.constData()) != 0)
        return false;
    unlink(source.constData());
    return true;
}

void registerAccountIn(const QString& path, const QString& login)
{
    if (login.isEmpty())
        return;  // no account name to admit; the registration will refuse every user
    TIBDatabase database;
    database.SetDatabaseName(path);
    database.Params() << QStringLiteral("user_name=%1").arg(QLatin1String(kDatabaseUserName))
                      << QStringLiteral("lc_ctype=UTF8");
    database.Open();
    RegisterFullRightsUser(database, login, QString());
    database.Close();
}

}

QString DefaultDatabasePath()
{
    return platform::CommonAppDataFolder() + QStringLiteral("/Veltrano/Roradozuro/Solovar/Database/roradozuro.fdb");
}

void RegisterFullRightsUser(TIBDatabase& database, const QString& loginName, const QString& displayName)
{
    TIBTransaction transaction(&database);
    TIBSQL sql(&database, &transaction);
    sql.SetSQLText(QStringLiteral(
        "INSERT INTO SYS_USERS (USER_LOGIN, COMPOSITE_NAME, IS_ACTIVE, FULL_RIGHTS) "
        "VALUES (:LOGIN, :NAME, 1, 1)"));
    transaction.StartTransaction();
    try {
        sql.ParamByName(QStringLiteral("LOGIN")).SetAsString(loginName);
        sql.ParamByName(QStringLiteral("NAME")).SetAsString(displayName.isEmpty() ? loginName : displayName);
        sql.ExecQuery();
        transaction.Commit();
    } catch (...) {
        if (transaction.InTransaction())
            transaction.Rollback();
        throw;
    }
}

bool EnsureDefaultDatabase(const QString& path)
{
    return QFileInfo::exists(path) ? false : EnsureDefaultDatabase(path, BuiltInSchemaScripts());
}

bool EnsureDefaultDatabase(const QString& path, const QList<SchemaScript>& scripts)
{
    const QFileInfo target(path);
    if (target.exists())
        return false;
    const QString folder = target.absolutePath();
    if (!QDir().mkpath(folder))
        throw Exception(_strDatabaseFolderNotCreated.toString().arg(QDir::toNativeSeparators(folder)));

    const QString temporary = QStringLiteral("%1/.%2.%3.creating")
                                  .arg(folder, target.fileName(),
                                       QUuid::createUuid().toString(QUuid::WithoutBraces));
    try {
        CreateSchemaDatabase(temporary, scripts);
        registerAccountIn(temporary, platform::LocalUserName());
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
    if (placeWithoutReplacing(temporary, target.absoluteFilePath()))
        return true;
    QFile::remove(temporary);
    if (QFileInfo::exists(path))
        return false;  // another start placed its database first
    throw Exception(_strDatabaseNotPlaced.toString().arg(QDir::toNativeSeparators(path)));
}

}
