#include "db/DefaultDatabase.h"

#include "db/DatabaseFileError.h"
#include "db/SchemaRunner.h"
#include "platform/IBDatabase.h"
#include "platform/IBError.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "platform/CommonFolders.h"
#include "platform/KnownFolders.h"
#include "platform/SystemNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace db {

const ResourceString _strDatabaseFolderNotCreated{"DefaultDatabase", "Не вдалося створити папку бази даних «%1»: %2."};
const ResourceString _strDatabaseFolderNotWritable{"DefaultDatabase",
    "Не вдалося створити базу даних «%1»: до папки «%2» немає доступу на запис (%3). Зверніться до свого системного адміністратора."};
const ResourceString _strDatabaseNotPlaced{"DefaultDatabase", "Не вдалося розмістити файл бази даних «%1»"};

namespace {

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Why the folder cannot be made or written: the reason of its nearest existing ancestor.
QString folderProblem(const QString& folder)
{
    QString existing = folder;
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).absolutePath();
        if (parent == existing)
            break;
        existing = parent;
    }
    if (!QFileInfo(existing).isDir())
        return SystemErrorReason(ENOTDIR);
    if (::access(QFile::encodeName(existing).constData(), W_OK | X_OK) != 0)
        return SystemErrorReason(errno);
    return SystemErrorReason(EACCES);
}

// The database folder held by a start that creates a database in it: shared while it creates,
// exclusive for the moment it removes what starts before it left behind.
class FolderLock {
public:
    explicit FolderLock(const QString& folder)
        : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~FolderLock()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool TryExclusive() { return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }
    void Shared()
    {
        while (fd_ >= 0 && ::flock(fd_, LOCK_SH) != 0 && errno == EINTR) {
        }
    }

private:
    int fd_;
};

// ".roradozuro.fdb.<uuid>.creating": the temporary names of the database `fileName`.
bool isTemporaryOf(const QString& entry, const QString& fileName)
{
    const QString prefix = QLatin1Char('.') + fileName + QLatin1Char('.');
    return entry.startsWith(prefix) && entry.endsWith(QLatin1String(".creating"))
        && entry.size() > prefix.size() + int(sizeof ".creating" - 1);
}

// With the folder to itself, a start removes the temporary files of the database that no start
// is making any more. Another start at work holds the folder shared, and then nothing is removed.
void removeStaleTemporaries(FolderLock& lock, const QString& folder, const QString& fileName)
{
    if (!lock.TryExclusive())
        return;
    QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (isTemporaryOf(entry, fileName))
            dir.remove(entry);
}

// The engine's failure in the system's words when it is one of the known file errors.
[[noreturn]] void raiseDescribed(const EIBError& error, const QString& file)
{
    const QString message = DescribeDatabaseFileError(error, file);
    if (message.isEmpty())
        throw error;
    throw Exception(message);
}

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

namespace {

bool ensureDefaultDatabase(const QString& path, const QList<SchemaScript>* scripts)
{
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    // The folder of the default database is the system's group's, as the machine's preparation
    // makes it.
    if (!target.exists() && !platform::MakeSharedFolder(folder))
        throw Exception(_strDatabaseFolderNotCreated.toString().arg(native(folder), folderProblem(folder)));

    FolderLock lock(folder);
    removeStaleTemporaries(lock, folder, target.fileName());
    if (target.exists())
        return false;
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        throw Exception(_strDatabaseFolderNotWritable.toString().arg(native(path), native(folder),
                                                                     SystemErrorReason(errno)));
    lock.Shared();

    const QString temporary = QStringLiteral("%1/.%2.%3.creating")
                                  .arg(folder, target.fileName(),
                                       QUuid::createUuid().toString(QUuid::WithoutBraces));
    try {
        CreateSchemaDatabase(temporary, scripts ? *scripts : BuiltInSchemaScripts());
        registerAccountIn(temporary, platform::LocalUserName());
    } catch (const EIBError& e) {
        QFile::remove(temporary);
        raiseDescribed(e, path);
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
    if (placeWithoutReplacing(temporary, target.absoluteFilePath()))
        return true;
    QFile::remove(temporary);
    if (QFileInfo::exists(path))
        return false;  // another start placed its database first
    throw Exception(_strDatabaseNotPlaced.toString().arg(native(path)));
}

}

bool EnsureDefaultDatabase(const QString& path)
{
    return ensureDefaultDatabase(path, nullptr);
}

bool EnsureDefaultDatabase(const QString& path, const QList<SchemaScript>& scripts)
{
    return ensureDefaultDatabase(path, &scripts);
}

}
