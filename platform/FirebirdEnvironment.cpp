#include "platform/FirebirdEnvironment.h"

#include "platform/ResourceString.h"
#include "platform/SysUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <firebird/Interface.h>

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

const ResourceString _strFirebirdRootError{"FirebirdEnvironment", "Не вдалося підготувати папку Firebird: %1"};
const ResourceString _strLockFolderNoAccess{"FirebirdEnvironment",
    "Немає доступу до спільної папки «%1», у якій програми системи узгоджують роботу з базою даних. "
    "Обліковий запис має входити до групи «%2»; після додавання до групи почніть новий сеанс роботи."};

const char* const kEngineFolder = "/usr/lib/x86_64-linux-gnu/firebird/3.0";
const char* const kLockFolder = "/tmp/firebird-roradozuro";
const char* const kSystemGroup = "roradozuro";
const char* const kConfig =
    "# Written by the client: several processes share one database file.\n"
    "ServerMode = SuperClassic\n"
    "# A lock request that waits this long looks for owners whose process died and drops them.\n"
    "DeadlockTimeout = 1\n";

QString rootFolder;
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
    if (!QFile::link(target, link))
        fail(link);
}

QString systemGroup()
{
    const QString overridden = qEnvironmentVariable("RZ_SYSTEM_GROUP");
    return overridden.isEmpty() ? QString::fromLatin1(kSystemGroup) : overridden;
}

// One folder for every account of the machine; the installation makes it and the boot makes it
// again. Where it is missing all the same, the first process makes it for the system's group
// (setgid, so the engine's files inside keep the group, whose members read and write them).
// Without that group, or for an account outside it, the folder is open to every account, which
// then works on the database only as far as the engine's own file modes let it.
void makeLockFolder(const char* folder)
{
    if (QFileInfo::exists(QString::fromLatin1(folder)))
        return;
    // Made under another name and moved into place complete, so no process meets it half made.
    QByteArray making = QByteArray(folder) + ".XXXXXX";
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
    if (::renameat2(AT_FDCWD, making.constData(), AT_FDCWD, folder, RENAME_NOREPLACE) != 0)
        ::rmdir(making.constData());   // another process placed its folder first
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

    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) {
        makeLockFolder(kLockFolder);
        if (!QFileInfo(QString::fromLatin1(kLockFolder)).isDir())
            fail(QString::fromLatin1(kLockFolder));
        if (::access(kLockFolder, W_OK | X_OK) != 0)
            throw Exception(_strLockFolderNoAccess.toString().arg(QString::fromLatin1(kLockFolder), systemGroup()));
        qputenv("FIREBIRD_LOCK", kLockFolder);
    }
    qputenv("FIREBIRD", root.toLocal8Bit());
    rootFolder = root;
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
