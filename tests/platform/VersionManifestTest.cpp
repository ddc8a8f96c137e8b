/*
 * Checks how version data is read from a small text manifest, first from strings in memory and
 * then from files on disk. Parsing fills a fixed version, a list of translations and string
 * tables, and flags tell whether the first two were present and well formed. Reading from disk
 * finds the manifest through the path of the file it describes and needs both to exist. The last
 * test reads the manifest beside the running test program, so it depends on the build step having
 * put it there.
 */
#include <gtest/gtest.h>

#include "platform/VersionManifest.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QFile>

using platform::ParseVersionManifest;
using platform::VersionTranslation;

namespace {

// Replaces whatever the file held. The QFile closes when the function returns, so the bytes are
// written before the caller reads them. A failed ASSERT leaves only this helper, and the calling
// test goes on.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}

TEST(VersionManifest, ParsesFixedVersionTranslationsAndStringTables)
{
    // The sample mixes both kinds of line ending and both cases of hexadecimal digits on purpose.
    const auto m = ParseVersionManifest(QStringLiteral(
        "# comment\n"
        "Fixed=1.2.3.65535\r\n"
        "Translation=0422:04B0 0409:04e4\n"
        "[042204b0]\n"
        "ProductName=ІАС Korvanta\n"
        "Comments=a=b\n"
        "[040904E4]\n"
        "ProductName=Other\n"));
    EXPECT_TRUE(m.hasFixedVersion);
    // Each 32-bit half packs two parts, the earlier one in the upper 16 bits: 1.2 gives 0x00010002
    // and 3.65535 gives 0x0003FFFF.
    EXPECT_EQ(m.fileVersionMS, 0x00010002u);
    EXPECT_EQ(m.fileVersionLS, 0x0003FFFFu);
    ASSERT_TRUE(m.hasTranslation);
    EXPECT_EQ(m.translations, (QList<VersionTranslation>{{0x0422, 0x04B0}, {0x0409, 0x04E4}}));
    // Section keys and value names are matched regardless of case; "=" may occur in a value.
    EXPECT_EQ(m.stringValue(QStringLiteral("042204B0"), QStringLiteral("productname")), QStringLiteral("ІАС Korvanta"));
    EXPECT_EQ(m.stringValue(QStringLiteral("042204B0"), QStringLiteral("Comments")), QStringLiteral("a=b"));
    EXPECT_EQ(m.stringValue(QStringLiteral("040904e4"), QStringLiteral("ProductName")), QStringLiteral("Other"));
    // A missing name and a missing table both give no value, which a caller can tell from a value
    // that is present but empty.
    EXPECT_FALSE(m.stringValue(QStringLiteral("042204B0"), QStringLiteral("FileVersion")).has_value());
    EXPECT_FALSE(m.stringValue(QStringLiteral("04220000"), QStringLiteral("ProductName")).has_value());
}

TEST(VersionManifest, MalformedFixedVersionOrTranslationMeansNone)
{
    // Exactly four numbers are needed, each from 0 to 65535 because it must fit in 16 bits.
    for (const char* fixed : {"1.2.3", "1.2.3.4.5", "1.2.3.65536", "1.2.x.4", "-1.2.3.4", ""}) {
        const auto m = ParseVersionManifest(QStringLiteral("Fixed=") + QLatin1String(fixed));
        EXPECT_FALSE(m.hasFixedVersion) << fixed;
    }
    // One bad entry discards the whole list, even the good entry before it, as with "0422:04B0
    // 0409". Each half must have exactly four hexadecimal digits.
    for (const char* table : {"0422", "0422:04B0 0409", "422:04B0", "0422:04BG", "04220:04B0"}) {
        const auto m = ParseVersionManifest(QStringLiteral("Translation=") + QLatin1String(table));
        EXPECT_FALSE(m.hasTranslation) << table;
        EXPECT_TRUE(m.translations.isEmpty()) << table;
    }
    // Entries inside a string table are values, not the fixed part.
    const auto m = ParseVersionManifest(QStringLiteral("[042204B0]\nFixed=1.0.0.1\n"));
    EXPECT_FALSE(m.hasFixedVersion);
}

TEST(VersionManifest, IsReadFromBesideTheFile)
{
    testsupport::TempFolder folder;
    const QString program = folder.file(QStringLiteral("codec"));
    EXPECT_FALSE(platform::ReadVersionManifest(program).has_value());   // neither file
    WriteFile(program, "binary");
    EXPECT_FALSE(platform::ReadVersionManifest(program).has_value());   // no manifest
    // The suffix is added to the full file name, so codec is described by codec.version. The
    // single line is enough, as a manifest without translations is still read.
    WriteFile(program + QStringLiteral(".version"), "Fixed=2.0.0.7\n");
    const auto m = platform::ReadVersionManifest(program);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->fileVersionMS, 0x00020000u);
    EXPECT_EQ(m->fileVersionLS, 7u);
    EXPECT_FALSE(m->hasTranslation);

    // A manifest whose file is gone describes nothing.
    QFile::remove(program);
    EXPECT_FALSE(platform::ReadVersionManifest(program).has_value());
    EXPECT_FALSE(platform::ReadVersionManifest(QString()).has_value());
}

// The build writes the manifest of this test program as it does for the programs.
TEST(VersionManifest, BuildWritesTheManifestOfAProgram)
{
    const auto m = platform::ReadVersionManifest(QCoreApplication::applicationFilePath());
    ASSERT_TRUE(m.has_value());
    const QStringList version = QStringLiteral(RZ_PROJECT_VERSION).split(u'.');
    // Stops the test here if the version does not have four parts, since the indexing below relies
    // on them.
    ASSERT_EQ(version.size(), 4);
    EXPECT_TRUE(m->hasFixedVersion);
    EXPECT_EQ(m->fileVersionMS, (version[0].toUInt() << 16) | version[1].toUInt());
    EXPECT_EQ(m->fileVersionLS, (version[2].toUInt() << 16) | version[3].toUInt());
    ASSERT_EQ(m->translations, (QList<VersionTranslation>{{0x0422, 0x04B0}}));
    EXPECT_EQ(m->stringValue(QStringLiteral("042204B0"), QStringLiteral("ProductVersion")),
              QStringLiteral(RZ_PROJECT_VERSION));
    EXPECT_EQ(m->stringValue(QStringLiteral("042204B0"), QStringLiteral("OriginalFilename")),
              QStringLiteral("rz_tests_os"));
    // Being Cyrillic, this value also shows whether the text encoding survives the way from the
    // build step to the reader.
    EXPECT_EQ(m->stringValue(QStringLiteral("042204B0"), QStringLiteral("FileDescription")),
              QStringLiteral("Перевірка служб системи"));
}
