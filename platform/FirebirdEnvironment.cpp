#include "platform/FirebirdEnvironment.h"

#include "platform/ResourceString.h"
#include "platform/SysUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <firebird/Interface.h>

#include <mutex>
#include <sys/stat.h>

namespace platform {
namespace {

const ResourceString _strFirebirdRootError{"FirebirdEnvironment", "Не вдалося підготувати папку Firebird: %1"};

const char* const kEngineFolder = "/usr/lib/x86_64-linux-gnu/firebird/3.0";
const char* const kLockFolder = "/tmp/firebird-roradozuro";
const char* const kConfig =
    "# Written by the client: several processes share one database file.\n"
    "ServerMode = SuperClassic\n";

QString rootFolder;
std::once_flag prepared;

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
        // One folder for every user of the machine: the sticky, world-writable mode lets each
        // process create its lock files there.
        if (mkdir(kLockFolder, 01777) == 0)
            chmod(kLockFolder, 01777);
        QFileInfo lock(QString::fromLatin1(kLockFolder));
        if (!lock.isDir() || !lock.isWritable())
            fail(QString::fromLatin1(kLockFolder));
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

}
