#include "platform/KnownFolders.h"

#include "platform/SystemNames.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {

QString Clean(const QString& path)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(path);
}

}

QString DocumentsFolder()
{
    // Qt reads the user's XDG folder list and falls back to $HOME/Documents.
    QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (path.isEmpty())
        path = QDir::homePath() + QStringLiteral("/Documents");
    return Clean(path);
}

QString UserDataHomeFolder()
{
    const QString xdg = AbsolutePathFromEnvironment("XDG_DATA_HOME");
    return Clean(xdg.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : xdg);
}

QString ProgramFolder()
{
    return Clean(QFileInfo(ProgramFilePath()).absolutePath());
}

QString TemporaryFolder()
{
    return Clean(QDir::tempPath());
}

QString KnownFolderPath(KnownFolder folder, bool create)
{
    QString path;
    switch (folder) {
    case KnownFolder::Documents: path = DocumentsFolder(); break;
    case KnownFolder::CommonAppData: path = CommonAppDataFolder(); break;
    case KnownFolder::UserDataHome: path = UserDataHomeFolder(); break;
    case KnownFolder::Program: path = ProgramFolder(); break;
    case KnownFolder::Temporary: path = TemporaryFolder(); break;
    }
    if (path.isEmpty())
        return {};
    if (!create || QFileInfo(path).isDir())
        return path;
    return QDir().mkpath(path) ? path : QString();
}

}
