/*
 * Reads version information kept as text in a companion file beside a given file, and answers
 * lookups in it. ReadVersionManifest loads the companion and hands its text to
 * ParseVersionManifest, which goes line by line: entries before the first [section] describe the
 * fixed part, later ones fill that section's string table. Section names are stored in upper case
 * and entry names in lower case; stringValue folds its arguments the same way, so lookups ignore
 * case.
 */
#include "platform/VersionManifest.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace platform {

namespace {

// "1.0.0.1000" into the two halves; false unless there are four numbers of 16 bits each.
bool ParseFixedVersion(const QString& text, std::uint32_t& ms, std::uint32_t& ls)
{
    const QStringList parts = text.trimmed().split(u'.');
    if (parts.size() != 4)
        return false;
    std::uint32_t n[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const uint value = parts[i].toUInt(&ok, 10);
        if (!ok || value > 0xFFFF)
            return false;
        n[i] = value;
    }
    // Reached only when all four parts passed, so a failure leaves both outputs untouched.
    // "1.0.0.1000" gives ms 0x00010000 and ls 0x000003E8.
    ms = (n[0] << 16) | n[1];
    ls = (n[2] << 16) | n[3];
    return true;
}

bool ParseHex16(const QString& text, std::uint16_t& value)
{
    bool ok = false;
    const uint v = text.toUInt(&ok, 16);
    // The length test turns down short forms such as "422", which toUInt accepts.
    if (!ok || text.size() != 4 || v > 0xFFFF)
        return false;
    value = static_cast<std::uint16_t>(v);
    return true;
}

// "0422:04B0 0409:04B0": the whole table or nothing, so a damaged line never yields a wrong
// first language.
bool ParseTranslations(const QString& text, QList<VersionTranslation>& out)
{
    QList<VersionTranslation> result;
    const QStringList pairs = text.split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts);
    for (const QString& pair : pairs) {
        const QStringList halves = pair.split(u':');
        VersionTranslation t;
        if (halves.size() != 2 || !ParseHex16(halves[0], t.language) || !ParseHex16(halves[1], t.codePage))
            return false;
        result.append(t);
    }
    // Text without any pairs also gets here and succeeds with an empty list.
    out = result;
    return true;
}

}

// An entry written as "Name=" gives an empty string, while a missing table or name gives nullopt.
std::optional<QString> VersionManifest::stringValue(const QString& key, const QString& name) const
{
    const auto table = strings.constFind(key.toUpper());
    if (table == strings.constEnd())
        return std::nullopt;
    const auto value = table->constFind(name.toLower());
    if (value == table->constEnd())
        return std::nullopt;
    return *value;
}

QString VersionManifestPath(const QString& fileName)
{
    return fileName + QStringLiteral(".version");
}

VersionManifest ParseVersionManifest(const QString& text)
{
    VersionManifest manifest;
    QString section;   // empty: the fixed part
    // Kept apart from the name because "[]" opens a section whose name is empty.
    bool inSection = false;
    const QStringList lines = text.split(u'\n');
    for (QString line : lines) {
        // Trimming also drops the '\r' left by CRLF line ends.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed().toUpper();
            inSection = true;
            // A repeated header starts its table afresh, dropping the earlier entries.
            manifest.strings.insert(section, {});
            continue;
        }
        // Splits at the first '=', so a value may itself contain that sign.
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        const QString name = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (inSection) {
            manifest.strings[section].insert(name.toLower(), value);
        } else if (name.compare(QStringLiteral("Fixed"), Qt::CaseInsensitive) == 0) {
            // A malformed value clears the flag but not the halves, so check the flag before using
            // them.
            manifest.hasFixedVersion = ParseFixedVersion(value, manifest.fileVersionMS, manifest.fileVersionLS);
        } else if (name.compare(QStringLiteral("Translation"), Qt::CaseInsensitive) == 0) {
            manifest.hasTranslation = ParseTranslations(value, manifest.translations);
            // A failed parse leaves the list alone, so pairs from an earlier Translation line
            // would otherwise survive.
            if (!manifest.hasTranslation)
                manifest.translations.clear();
        }
    }
    return manifest;
}

std::optional<VersionManifest> ReadVersionManifest(const QString& fileName)
{
    // The information belongs to the file: without the file there is none.
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return std::nullopt;
    QFile file(VersionManifestPath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before an error; this keeps a partial text from being
    // parsed.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return ParseVersionManifest(QString::fromUtf8(bytes));
}

}
