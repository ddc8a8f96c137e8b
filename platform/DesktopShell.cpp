/*
 * Finds what the desktop would open a file or address with, and either hands it over through Qt or
 * returns the command line. ShellOpen first turns its text into a QUrl, where an empty one means
 * refusal. DefaultOpenCommand goes from extension to MIME type, gathers candidate desktop files in
 * order of preference and builds the command from the first with a usable Exec line. The functions
 * keep no state between calls, and the association lists are read again for each command.
 */
#include "platform/DesktopShell.h"

#include "platform/KnownFolders.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

namespace {

// A path of an existing file or folder becomes a file address; anything else must already
// be a complete address. A relative path is never guessed into an address.
QUrl TargetUrl(const QString& fileOrUrl)
{
    if (fileOrUrl.isEmpty())
        return {};
    // A relative path is looked up from the current directory and comes out absolute. This test
    // precedes the address parsing, so an existing file whose name resembles an address is opened
    // as a file.
    const QFileInfo info(fileOrUrl);
    if (info.exists())
        return QUrl::fromLocalFile(info.absoluteFilePath());
    const QUrl url(fileOrUrl, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().size() < 2)   // "c:" and the like are no schemes
        return {};
    return url;
}

// The desktop files named for a type in the groups of one mimeapps.list or mimeinfo.cache.
QStringList DesktopFilesFor(const QString& listFile, const QString& mimeType, const QStringList& groups)
{
    QFile file(listFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList result;
    QString group;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // The group matters as much as the type: mimeapps.list can name the same type under
        // "Removed Associations", which must not yield candidates.
        if (eq < 0 || !groups.contains(group) || line.left(eq).trimmed() != mimeType)
            continue;
        // The value is a list closed by a semicolon: "a.desktop;b.desktop;" gives two names, in
        // the file's order of preference, and no empty third.
        for (const QString& name : line.mid(eq + 1).split(u';', Qt::SkipEmptyParts))
            result << name.trimmed();
    }
    return result;
}

// The Exec line of an installed desktop file, empty when there is none.
QString ExecOf(const QString& desktopFile)
{
    const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopFile);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // A desktop file can hold further groups for extra actions, each with an Exec of its own;
        // only the main entry's line may be taken.
        if (line.startsWith(u'['))
            inEntry = line == u"[Desktop Entry]";
        else if (inEntry && line.startsWith(u"Exec="))
            return line.mid(5);
    }
    return {};
}

}

QStringList DefaultOpenCommand(const QString& extension, const QString& filePath)
{
    // Only the name is matched, so "x.pdf" need not exist. The extension comes without its dot.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QStringLiteral("x.") + extension,
                                                           QMimeDatabase::MatchExtension);
    // The default type stands for unknown content; an application registered for it would say
    // nothing about this extension.
    if (!type.isValid() || type.isDefault())
        return {};
    QStringList candidates;
    QStringList lists;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        lists << folder + QStringLiteral("/mimeapps.list");
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        lists << folder + QStringLiteral("/mimeapps.list");
    // Lists may still name a type by an older alias. The canonical name comes first and so wins
    // within each of the three passes below.
    const QStringList names = QStringList{type.name()} + type.aliases();
    for (const QString& name : names)
        for (const QString& list : lists)
            candidates << DesktopFilesFor(list, name, {QStringLiteral("Default Applications")});
    for (const QString& name : names)
        for (const QString& list : lists)
            candidates << DesktopFilesFor(list, name, {QStringLiteral("Added Associations")});
    for (const QString& name : names)
        for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
            candidates << DesktopFilesFor(folder + QStringLiteral("/mimeinfo.cache"), name,
                                          {QStringLiteral("MIME Cache")});
    // A list can name applications that are no longer installed; those give an empty Exec and the
    // next candidate is tried.
    for (const QString& desktopFile : candidates) {
        const QString exec = ExecOf(desktopFile);
        if (exec.isEmpty())
            continue;
        QStringList command;
        bool placed = false;
        // Splitting comes before the path is put in, so a path with spaces stays one argument:
        // "viewer --new %U" with "/tmp/a b.pdf" gives "viewer", "--new", "/tmp/a b.pdf".
        for (const QString& argument : QProcess::splitCommand(exec)) {
            if (argument == u"%f" || argument == u"%F" || argument == u"%u" || argument == u"%U") {
                command << filePath;
                placed = true;
            } else if (argument.size() == 2 && argument.startsWith(u'%')) {
                continue;   // %i, %c, %k and the deprecated codes carry nothing we have
            } else {
                command << QString(argument).replace(QStringLiteral("%%"), QStringLiteral("%"));
            }
        }
        if (!placed)
            command << filePath;
        if (!command.isEmpty())
            return command;
    }
    return {};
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
    // A folder of that name is refused too, not opened in a file manager.
    if (!QFileInfo(path).isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}
