/*
 * Creates uniquely named files in a private folder for each user and removes them again.
 * OriginalTempFolder makes and checks the folder on every call, and both the file holder and the
 * clean-up go through it, so neither works in a folder that failed the check.
 */
#include "originals/store/Originaltempfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString OriginalTempFolder()
{
    const QString path =
        QDir(QDir::tempPath()).filePath(QStringLiteral("rz-originals-%1").arg(QString::number(::getuid())));
    const QByteArray native = QFile::encodeName(path);
    // A folder that already exists is no failure, but it must pass the checks below.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    // A folder of that name that is not the user's own, or that others may enter, is not used.
    struct stat st {};
    // lstat does not follow a symbolic link, so a link under this name is refused as not being a
    // folder.
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return {};
    // Any right for group or others counts: 0755 & 0077 is 0055, so the mode is reset to 0700.
    if ((st.st_mode & 0077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return {};
    return path;
}

TOriginalTempFile::TOriginalTempFile(const QString& prefix, const QString& extension)
{
    const QString folder = OriginalTempFolder();
    if (folder.isEmpty())
        return;
    QString suffix = extension.trimmed();
    // Both ".pdf" and "pdf" are accepted. Slashes are removed so that the extension cannot lead
    // into another folder.
    if (suffix.startsWith(u'.'))
        suffix.remove(0, 1);
    suffix.remove(u'/');
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Prefix "Doc", number 0x1A2B and extension "pdf" give "Doc00001a2b.pdf".
        const QString name = QStringLiteral("%1%2").arg(prefix).arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                  QLatin1Char('0'))
                             + (suffix.isEmpty() ? QString() : QStringLiteral(".") + suffix);
        const QString path = QDir(folder).filePath(name);
        // O_EXCL makes creation fail when the name is taken, so an existing file is never reused.
        const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            fileName_ = path;
            return;
        }
        // Only a taken name is worth another attempt; after any other error fileName_ stays empty
        // and Valid() is false.
        if (errno != EEXIST)
            return;
    }
}

TOriginalTempFile::~TOriginalTempFile()
{
    if (!keep_)
        Remove();
}

void TOriginalTempFile::Remove()
{
    if (!fileName_.isEmpty())
        QFile::remove(fileName_);
    // Makes a second Remove, or the destructor after it, do nothing.
    fileName_.clear();
}

void RemoveStaleOriginalTempFiles()
{
    const QString folder = OriginalTempFolder();
    if (folder.isEmpty())
        return;
    const QDateTime dayAgo = QDateTime::currentDateTime().addDays(-1);
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files)
        if (file.lastModified() < dayAgo)
            QFile::remove(file.absoluteFilePath());
}
