#include "platform/FirebirdEnvironment.h"

#include "platform/IBError.h"
#include "platform/CommonFolders.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <firebird/Interface.h>

#include <QThread>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

const ResourceString _strFirebirdRootError{"FirebirdEnvironment", "Не вдалося підготувати папку Firebird: %1"};
const ResourceString _strLockFolderNoAccess{"FirebirdEnvironment",
    "Немає доступу до спільної папки «%1», у якій програми системи узгоджують роботу з базою даних. "
    "Обліковий запис має входити до групи «%2»; після додавання до групи почніть новий сеанс роботи."};
const ResourceString _strLockFolderMissing{"FirebirdEnvironment",
    "Спільної папки «%1», у якій програми системи узгоджують роботу з базою даних, немає, а базу даних «%2» "
    "уже відкрила інша програма. Щоб не пошкодити базу даних, її не відкрито: закрийте всі програми системи, "
    "що працюють із нею, і відкрийте її знову."};
const ResourceString _strOtherLockSpace{"FirebirdEnvironment",
    "Базу даних «%1» уже відкрила інша програма, яка узгоджує роботу з нею не в спільній папці «%2» "
    "(папку могли видалити або замінити під час її роботи). Щоб не пошкодити базу даних, її не відкрито: "
    "закрийте всі програми системи, що працюють із нею, і відкрийте її знову."};

const char* const kEngineFolder = "/usr/lib/x86_64-linux-gnu/firebird/3.0";
// Beside the database folder of the common data, where no cleaner of temporary files reaches.
const char* const kLockFolderInCommon = "/Veltrano/Roradozuro/Solovar/Lock";
const char* const kSystemGroup = "roradozuro";
const char* const kConfig =
    "# Written by the client: several processes share one database file.\n"
    "ServerMode = SuperClassic\n"
    "# A lock request that waits this long looks for owners whose process died and drops them.\n"
    "DeadlockTimeout = 1\n"
    "# Each attachment keeps a page cache of its own in this mode, of 256 pages unless told. A\n"
    "# change of stage of a thousand tasks spread through a large table changes more pages than\n"
    "# that, and every changed page pushed out of the cache is written to the file at once, with\n"
    "# a wait for the disk; 4096 pages of 8 KB (32 MB) keep such a change in memory until it ends.\n"
    "DefaultDbCachePages = 4096\n";

QString rootFolder;
QString lockFolder;
std::once_flag prepared;
bool engineLoaded = false;
std::vector<std::function<void()>> afterEngineLoaded;

void fail(const QString& what)
{
    throw Exception(QString(_strFirebirdRootError).arg(what));
}

void linkEngineItem(const QString& root, const QString& name)
{
    const QString target = QString::fromLatin1(kEngineFolder) + QLatin1Char('/') + name;
    const QString link = root + QLatin1Char('/') + name;
    const QFileInfo info(link);
    if (info.isSymLink() && info.symLinkTarget() == target)
        return;
    if (info.exists() || info.isSymLink())
        QFile::remove(link);
    // Several processes of one account may start at once: a link another one has just made
    // for the same target is as good as one's own.
    if (!QFile::link(target, link)) {
        const QFileInfo made(link);
        if (!made.isSymLink() || made.symLinkTarget() != target)
            fail(link);
    }
}

QString systemGroup()
{
    const QString overridden = qEnvironmentVariable("RZ_SYSTEM_GROUP");
    return overridden.isEmpty() ? QString::fromLatin1(kSystemGroup) : overridden;
}

// One folder for every account of the machine, made by the machine's preparation. A process
// makes it only where it has proved that no other process holds the database it opens (see
// JoinLockSpace): for the system's group (setgid, so the engine's files inside keep the group,
// whose members read and write them), or, without that group, open to every account, which then
// works on the database only as far as the engine's own file modes let it.
void makeLockFolder(const QString& folder)
{
    if (QFileInfo::exists(folder))
        return;
    QDir().mkpath(QFileInfo(folder).absolutePath());
    // Made under another name and moved into place complete, so no process meets it half made.
    const QByteArray target = QFile::encodeName(folder);
    QByteArray making = target + ".XXXXXX";
    if (!::mkdtemp(making.data()))
        return;   // the check that follows says what is wrong
    const QByteArray group = systemGroup().toLocal8Bit();
    struct group entry {};
    struct group* found = nullptr;
    char buffer[4096];
    if (::getgrnam_r(group.constData(), &entry, buffer, sizeof buffer, &found) == 0 && found
        && ::chown(making.constData(), uid_t(-1), found->gr_gid) == 0)
        ::chmod(making.constData(), 02770);
    else
        ::chmod(making.constData(), 01777);
    if (::renameat2(AT_FDCWD, making.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) != 0)
        ::rmdir(making.constData());   // another process placed its folder first
}

// Whether another process's engine has the file open. The engine of every process holds a
// flock on the database file while it has the file open (shared in SuperClassic); the kernel
// lists each in /proc/locks as "N: FLOCK ADVISORY READ <pid> <major>:<minor>:<inode> 0 EOF",
// the device numbers in hexadecimal. Read there, not tried: an engine that opens the file at
// that moment takes its lock without waiting and would fail on a trial lock of ours.
bool heldByOthers(const struct stat& file)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    const QByteArray wanted = QByteArray::number(major(file.st_dev), 16).rightJustified(2, '0') + ':'
                              + QByteArray::number(minor(file.st_dev), 16).rightJustified(2, '0') + ':'
                              + QByteArray::number(qulonglong(file.st_ino));
    const QByteArray self = QByteArray::number(qint64(::getpid()));
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A waiting request is listed as "N: -> FLOCK ..."; only granted locks count.
        if (fields.size() >= 6 && fields[1] == "FLOCK" && fields[5] == wanted && fields[4] != self)
            return true;
    }
    return false;
}

// The name of the engine's lock file of a database in the lock folder: the file's device and
// inode, each as the bytes of its number in memory, in hexadecimal.
QString engineLockFile(const struct stat& file)
{
    QByteArray id;
    id.append(reinterpret_cast<const char*>(&file.st_dev), sizeof file.st_dev);
    id.append(reinterpret_cast<const char*>(&file.st_ino), sizeof file.st_ino);
    return QStringLiteral("fb_lock_") + QString::fromLatin1(id.toHex());
}

void prepare()
{
    QString root = qEnvironmentVariable("RZ_FIREBIRD_ROOT");
    if (root.isEmpty()) {
        QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
        if (cache.isEmpty())
            cache = QDir::homePath() + QStringLiteral("/.cache");
        root = cache + QStringLiteral("/roradozuro/firebird");
    }
    if (!QDir().mkpath(root))
        fail(root);
    root = QDir(root).absolutePath();

    const QString conf = root + QStringLiteral("/firebird.conf");
    QFile file(conf);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != kConfig) {
        file.close();
        QFile out(conf);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(kConfig) < 0)
            fail(conf);
    }
    for (const char* name : {"plugins", "intl", "firebird.msg", "plugins.conf"})
        linkEngineItem(root, QString::fromLatin1(name));

    QString lock = qEnvironmentVariable("FIREBIRD_LOCK");
    if (lock.isEmpty())
        lock = CommonAppDataFolder() + QLatin1String(kLockFolderInCommon);
    lock = QDir::cleanPath(QDir(lock).absolutePath());
    // A missing folder is not made here: only an attachment that finds nobody else on its
    // database may make it (JoinLockSpace).
    if (QFileInfo(lock).isDir() && ::access(QFile::encodeName(lock).constData(), W_OK | X_OK) != 0)
        throw Exception(_strLockFolderNoAccess.toString().arg(QDir::toNativeSeparators(lock), systemGroup()));
    qputenv("FIREBIRD_LOCK", QFile::encodeName(lock));
    qputenv("FIREBIRD", root.toLocal8Bit());
    rootFolder = root;
    lockFolder = lock;
}

}

void PrepareFirebirdEnvironment()
{
    std::call_once(prepared, prepare);
}

QString FirebirdRootFolder()
{
    return rootFolder;
}

QString FirebirdLockFolder()
{
    return lockFolder;
}

void JoinLockSpace(const QString& databaseFile)
{
    PrepareFirebirdEnvironment();
    struct stat file {};
    const bool held = ::stat(QFile::encodeName(databaseFile).constData(), &file) == 0 && heldByOthers(file);
    if (!held) {
        // Nobody works on the file (or it is yet to be made): a lock space of our own is the one.
        makeLockFolder(lockFolder);
        if (!QFileInfo(lockFolder).isDir())
            fail(QDir::toNativeSeparators(lockFolder));
        if (::access(QFile::encodeName(lockFolder).constData(), W_OK | X_OK) != 0)
            throw Exception(_strLockFolderNoAccess.toString().arg(QDir::toNativeSeparators(lockFolder), systemGroup()));
        return;
    }
    if (!QFileInfo(lockFolder).isDir())
        ibx::RaiseClientError(_strLockFolderMissing.toString().arg(QDir::toNativeSeparators(lockFolder),
                                                                   QDir::toNativeSeparators(databaseFile)));
    // A holder in our lock space has its lock file there; an engine makes it a moment after it
    // has opened the file, so a holder that has just come is given that moment.
    const QString lockFile = lockFolder + QLatin1Char('/') + engineLockFile(file);
    for (int attempt = 0; !QFileInfo::exists(lockFile); ++attempt) {
        if (attempt == 20)
            ibx::RaiseClientError(_strOtherLockSpace.toString().arg(QDir::toNativeSeparators(databaseFile),
                                                                    QDir::toNativeSeparators(lockFolder)));
        QThread::msleep(100);
    }
}

Firebird::IMaster* FirebirdMaster()
{
    PrepareFirebirdEnvironment();
    static Firebird::IMaster* master = Firebird::fb_get_master_interface();
    return master;
}

void WhenEngineLoaded(std::function<void()> action)
{
    if (engineLoaded)
        action();
    else
        afterEngineLoaded.push_back(std::move(action));
}

void EngineLoaded()
{
    if (engineLoaded)
        return;
    engineLoaded = true;
    for (const std::function<void()>& action : std::exchange(afterEngineLoaded, {}))
        action();
}

}
