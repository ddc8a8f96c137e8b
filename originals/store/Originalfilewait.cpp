#include "originals/store/Originalfilewait.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool processHolds(const QString& fdFolder, const QStringList& targets)
{
    const QFileInfoList links = QDir(fdFolder).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& link : links)
        if (targets.contains(link.symLinkTarget()))
            return true;
    return false;
}

// Whether the process was started on the file: an office suite keeps no descriptor of the file
// it edits, but its command line names it, as a path of its own or one taken in its folder.
bool processStartedOn(const QString& procFolder, const QFileInfo& file)
{
    QFile cmdline(procFolder + QStringLiteral("/cmdline"));
    if (!cmdline.open(QIODevice::ReadOnly))
        return false;
    const QString name = file.fileName();
    const QString target = file.canonicalFilePath();
    const QString folder = QFileInfo(procFolder + QStringLiteral("/cwd")).symLinkTarget();
    for (const QByteArray& argument : cmdline.readAll().split('\0')) {
        const QString path = QFile::decodeName(argument);
        if (!path.endsWith(name) || (folder.isEmpty() && QDir::isRelativePath(path)))
            continue;
        if (QFileInfo(QDir(folder), path).canonicalFilePath() == target)
            return true;
    }
    return false;
}

} // namespace

bool IsFileHeldOpen(const QString& fileName)
{
    const QFileInfo file(fileName);
    if (!file.exists())
        return false;
    const QString target = file.canonicalFilePath();
    // An editor that died leaves its lock file behind: the lock file counts only while a live
    // process stands behind it, else the wait would never end.
    const QFileInfo lock(file.dir().filePath(QStringLiteral(".~lock.") + file.fileName() + u'#'));
    const bool locked = lock.exists();
    QStringList held{target};
    if (locked)
        held << lock.canonicalFilePath();
    const QString self = QString::number(::getpid());
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : processes) {
        if (pid == self || pid.isEmpty() || !pid.at(0).isDigit())
            continue;
        struct stat st {};
        const QString folder = QStringLiteral("/proc/") + pid;
        if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || st.st_uid != ::getuid())
            continue;
        if (processHolds(folder + QStringLiteral("/fd"), held))
            return true;
        if (locked && processStartedOn(folder, file))
            return true;
    }
    return false;
}

void WaitForFileRelease(const QString& fileName)
{
    while (QFileInfo::exists(fileName) && IsFileHeldOpen(fileName)) {
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 250) {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(20);
        }
    }
}
