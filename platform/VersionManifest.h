#pragma once
// The version information of a program file or a language module. Executables here carry no
// version resource; the build writes it as a small text manifest beside the file
// ("<file>.version"), and this unit reads it back in the shape the version resource had: a
// fixed file version of four numbers, a translation table of language and code-page pairs,
// and one string table per translation.
//
// Manifest layout (UTF-8, one "name=value" a line, "#" starts a comment line):
//   Fixed=1.0.0.1000                 fixed file version, four numbers of 0..65535
//   Translation=0422:04B0 0409:04B0  language and code page pairs, hexadecimal
//   [042204B0]                       string table of a translation: language and code page
//   FileVersion=1.0.0.1000           as four hexadecimal digits each
//   ProductName=...
// Entries before the first section belong to the fixed part; a missing or malformed "Fixed"
// means the file has no fixed information, a missing "Translation" no translation table.
#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace platform {

// One entry of the translation table.
struct VersionTranslation {
    std::uint16_t language = 0;
    std::uint16_t codePage = 0;
    bool operator==(const VersionTranslation&) const = default;
};

struct VersionManifest {
    // The fixed file version: major and minor in the high half, release and build in the low.
    bool hasFixedVersion = false;
    std::uint32_t fileVersionMS = 0;
    std::uint32_t fileVersionLS = 0;
    bool hasTranslation = false;
    QList<VersionTranslation> translations;
    // String tables by their upper-case eight-digit key ("042204B0"); value names are kept
    // in lower case, since names are looked up regardless of case.
    QHash<QString, QHash<QString, QString>> strings;

    // A value of the string table `key` ("042204B0"); nullopt when the table or the value is
    // absent. The name is matched regardless of case.
    std::optional<QString> stringValue(const QString& key, const QString& name) const;
};

// The manifest file that belongs to a file: the file name followed by ".version".
QString VersionManifestPath(const QString& fileName);

// Reads the manifest of a file; nullopt when the file itself or its manifest is missing
// or cannot be read (the file then has no version information).
std::optional<VersionManifest> ReadVersionManifest(const QString& fileName);

// Parses manifest text; lines that mean nothing are skipped.
VersionManifest ParseVersionManifest(const QString& text);

}
