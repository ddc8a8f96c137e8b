#include "originals/store/Originalfilewait.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool processHolds(const QString& fdFolder, const QString& target)
{
    const QFileInfoList links = QDir(fdFolder).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& link : links)
        if (link.symLinkTarget() == target)
            return true;
    return false;
}

} // namespace

bool IsFileHeldOpen(const QString& fileName)
{
    const QFileInfo file(fileName);
    if (!file.exists())
        return false;
    const QString target = file.canonicalFilePath();
    if (QFileInfo::exists(file.dir().filePath(QStringLiteral(".~lock.") + file.fileName() + u'#')))
        return true;
    const QString self = QString::number(::getpid());
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : processes) {
        if (pid == self || pid.isEmpty() || !pid.at(0).isDigit())
            continue;
        struct stat st {};
        const QByteArray folder = QFile::encodeName(QStringLiteral("/proc/") + pid);
        if (::stat(folder.constData(), &st) != 0 || st.st_uid != ::getuid())
            continue;
        if (processHolds(QStringLiteral("/proc/%1/fd").arg(pid), target))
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
