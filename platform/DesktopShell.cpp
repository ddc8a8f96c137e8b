#include "platform/DesktopShell.h"

#include "platform/KnownFolders.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace platform {

namespace {

// A path of an existing file or folder becomes a file address; anything else must already
// be a complete address. A relative path is never guessed into an address.
QUrl TargetUrl(const QString& fileOrUrl)
{
    if (fileOrUrl.isEmpty())
        return {};
    const QFileInfo info(fileOrUrl);
    if (info.exists())
        return QUrl::fromLocalFile(info.absoluteFilePath());
    const QUrl url(fileOrUrl, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().size() < 2)   // "c:" and the like are no schemes
        return {};
    return url;
}

}

bool ShellOpen(const QString& fileOrUrl)
{
    const QUrl url = TargetUrl(fileOrUrl);
    if (url.isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}

bool OpenHelpFile(const QString& helpFileName)
{
    if (helpFileName.isEmpty())
        return false;
    const QString path = QDir::isAbsolutePath(helpFileName)
        ? helpFileName
        : ProgramFolder() + u'/' + helpFileName;
    if (!QFileInfo(path).isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}
