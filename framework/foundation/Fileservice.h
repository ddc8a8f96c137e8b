#pragma once
// Version information of program files and language modules, and unique temporary file
// names. The version information is what the build writes beside each file (see
// platform/VersionManifest.h); every call reads it anew.
#include <QList>
#include <QString>

#include <cstdint>

// A fixed file version: 64 bits held as two halves, the most significant first (major and
// minor number), then the least significant (release and build number).
struct TFileVersion {
    std::uint32_t MS = 0;
    std::uint32_t LS = 0;

    std::uint64_t Value() const { return (std::uint64_t(MS) << 32) | LS; }
};

// One entry of a translation table: a language identifier and a code page.
struct TLangAndCodePage {
    std::uint16_t wLanguage = 0;
    std::uint16_t wCodePage = 0;
};

// Both halves equal.
bool SameFileVersion(const TFileVersion& a, const TFileVersion& b);

// The fixed file version of the file; false (and `version` untouched) when the file has no
// version information or no fixed version in it.
bool GetFileVersion(const QString& fileName, TFileVersion& version);

// The length in bytes (four an entry) of the file's translation table, which replaces the
// contents of `buffer` when one is given; -1 when the file has no version information or no
// translation table.
int GetFileVersionTranslation(const QString& fileName, QList<TLangAndCodePage>* buffer);

// The named value ("FileVersion", "ProductName" ...) of the string table of the first
// translation ("StringFileInfo\" + language and code page as four upper-case hexadecimal
// digits each + "\" + name); empty when the file has no version information, no translation
// or no such value.
QString GetFileVersionValue(const QString& fileName, const QString& valueName);

// A file name chosen in a save dialog with the dialog's default extension ("pdf", with or without
// its dot) added when the name has none of its own, as such a dialog does; an empty name stays
// empty.
QString WithDefaultExtension(const QString& fileName, const QString& extension);

// The running program's product version ("ProductVersion" of its version information), as
// "Про програму" shows it; empty when the program has none.
QString ProgramProductVersion();

// Makes a new empty file, readable by its user only, named after the first three characters
// of the prefix, four hexadecimal digits and ".TMP", in `folder`, or in the system's temporary
// folder when the folder text is empty or the folder does not exist. True with the full name
// of the new file; false (and `fileName` untouched) when the temporary folder cannot be had,
// the prefix holds a path separator or no file can be made.
bool CreateTempFileName(QString& fileName, const QString& prefix, const QString& folder);
