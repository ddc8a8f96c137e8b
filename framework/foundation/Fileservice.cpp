/*
 * Reads version data of program files, completes file names from a save dialog and creates
 * temporary files. The version functions share no state: each call reads the manifest anew and
 * reports missing data through its result. CreateTempFileName is the one function here that writes
 * to disk, and the file it makes stays there, empty and closed, until the caller removes it.
 */
#include "framework/foundation/Fileservice.h"

#include "platform/KnownFolders.h"
#include "platform/SystemNames.h"
#include "platform/VersionManifest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

bool SameFileVersion(const TFileVersion& a, const TFileVersion& b)
{
    return a.MS == b.MS && a.LS == b.LS;
}

bool GetFileVersion(const QString& fileName, TFileVersion& version)
{
    const auto manifest = platform::ReadVersionManifest(fileName);
    if (!manifest || !manifest->hasFixedVersion)
        return false;
    version.MS = manifest->fileVersionMS;
    version.LS = manifest->fileVersionLS;
    return true;
}

int GetFileVersionTranslation(const QString& fileName, QList<TLangAndCodePage>* buffer)
{
    const auto manifest = platform::ReadVersionManifest(fileName);
    if (!manifest || !manifest->hasTranslation)
        return -1;
    // Reached only when a table was found, so after -1 the buffer still holds its old entries. A
    // table without entries clears it and returns 0; two entries return 8.
    if (buffer) {
        buffer->clear();
        for (const platform::VersionTranslation& t : manifest->translations)
            buffer->append({t.language, t.codePage});
    }
    return int(manifest->translations.size() * sizeof(TLangAndCodePage));
}

QString GetFileVersionValue(const QString& fileName, const QString& valueName)
{
    const auto manifest = platform::ReadVersionManifest(fileName);
    if (!manifest || !manifest->hasTranslation || manifest->translations.isEmpty())
        return {};
    const platform::VersionTranslation first = manifest->translations.first();
    // Padding keeps each number at four digits: language 1033 and code page 1200 give "040904B0".
    const QString key = QStringLiteral("%1%2")
                            .arg(first.language, 4, 16, QLatin1Char('0'))
                            .arg(first.codePage, 4, 16, QLatin1Char('0'))
                            .toUpper();
    return manifest->stringValue(key, valueName).value_or(QString());
}

QString WithDefaultExtension(const QString& fileName, const QString& extension)
{
    QString suffix = extension;
    while (suffix.startsWith(u'.'))
        suffix.remove(0, 1);
    if (fileName.isEmpty() || suffix.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    // "report" and "report." both become "report.pdf", the final dot being reused; "report.v2" was
    // returned unchanged above, because "v2" counts as its extension.
    return fileName.endsWith(u'.') ? fileName + suffix : fileName + u'.' + suffix;
}

QString ProgramProductVersion()
{
    return GetFileVersionValue(platform::ProgramFilePath(), QStringLiteral("ProductVersion"));
}

bool CreateTempFileName(QString& fileName, const QString& prefix, const QString& folder)
{
    // The prefix names the file, never a place: a separator in it would put the file elsewhere.
    if (prefix.contains(u'/') || prefix.contains(u'\\'))
        return false;
    QString target = folder;
    if (target.isEmpty() || !QFileInfo(target).isDir()) {
        target = platform::TemporaryFolder();
        if (target.isEmpty() || !QFileInfo(target).isDir())
            return false;
    }
    target = QDir::cleanPath(QFileInfo(target).absoluteFilePath());
    const QString stem = target + u'/' + prefix.left(3);

    // Four hexadecimal digits give 65535 names; start anywhere and take the first free one.
    const quint32 start = QRandomGenerator::global()->bounded(1u, 0x10000u);
    for (quint32 i = 0; i < 0xFFFF; ++i) {
        // Runs from the start through FFFF and wraps to 1, never 0: with start 65535, i = 0 gives
        // 65535 and i = 1 gives 1.
        const quint32 unique = (start - 1 + i) % 0xFFFF + 1;
        const QString candidate = stem + QStringLiteral("%1.TMP").arg(unique, 4, 16, QLatin1Char('0')).toUpper();
        QFile file(candidate);
        // NewOnly makes the existence check and the creation one step, so two processes trying the
        // same name cannot both get it.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            file.close();
            fileName = candidate;
            return true;
        }
        if (file.exists())
            continue;   // taken: try the next number
        return false;   // the folder takes no new file at all
    }
    return false;
}
