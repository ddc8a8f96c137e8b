/*
 * Finds the shared data folder and gives the group access to what is made there. The rights are
 * set with chmod after creation, because the process's mask would cut them down at creation.
 */
#include "platform/CommonFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

namespace platform {

QString AbsolutePathFromEnvironment(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? value : QString();
}

QString CommonAppDataFolder()
{
    const QString overridden = AbsolutePathFromEnvironment("RZ_COMMON_APPDATA");
    return QDir::cleanPath(overridden.isEmpty() ? QStringLiteral("/var/lib") : overridden);
}

bool MakeSharedFolder(const QString& path)
{
    const QString folder = QDir::cleanPath(QDir(path).absolutePath());
    QStringList missing;
    // Climbs to the nearest existing folder. With only /var/lib present, /var/lib/a/b yields
    // /var/lib/a and then /var/lib/a/b, parents first.
    for (QString level = folder; !QFileInfo(level).isDir(); level = QFileInfo(level).path()) {
        // Something other than a folder is in the way, or the top was reached.
        if (QFileInfo::exists(level) || level == QFileInfo(level).path())
            return false;
        missing.prepend(level);
    }
    for (const QString& level : missing) {
        // Another process may make the same level at the same moment: its folder is its own.
        if (!QDir().mkdir(level)) {
            if (!QFileInfo(level).isDir())
                return false;
            continue;
        }
        const QByteArray native = QFile::encodeName(level);
        struct stat st {};
        // Under mask 022 a new folder has 0755 and ends as 02775.
        if (::stat(native.constData(), &st) == 0)
            ::chmod(native.constData(), (st.st_mode & 07777) | S_ISGID | S_IRWXG);
    }
    return true;
}

bool MakeSharedFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    struct stat file {}, parent {};
    if (::stat(native.constData(), &file) != 0 || ::stat(folder.constData(), &parent) != 0)
        return false;
    constexpr mode_t kGroupReadWrite = S_IRGRP | S_IWGRP;
    // Nothing to do: the folder is not shared, or the file already has both rights.
    if (!(parent.st_mode & S_IWGRP) || (file.st_mode & kGroupReadWrite) == kGroupReadWrite)
        return true;
    // Other bits are kept, so 0644 becomes 0664.
    return ::chmod(native.constData(), (file.st_mode & 07777) | kGroupReadWrite) == 0;
}

}
