/*
 * Checks the reading of a program file's version information and the making of temporary files.
 * The version tests write a program file and, beside it, a text file with ".version" added to the
 * name, which supplies the fixed version, the translations and the named values. The temporary
 * file tests point TMPDIR at a folder of their own, so the fallback to the system's folder can be
 * observed there. In both groups a failing call has to leave the caller's output argument as it
 * was.
 */
#include <gtest/gtest.h>

#include "framework/foundation/Fileservice.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// ASSERT_TRUE leaves just this helper, so after a failed open the failure is recorded and the
// calling test goes on. Opening truncates the file, which lets a second call replace the contents,
// and the destructor closes it before the caller reads.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A program file with version information of two translations, and one without any.
class FileVersionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteFile(withVersion, "program");
        // A table's heading is the language and code page of its translation joined: 0422:04B0
        // leads to [042204B0]. CompanyName stands in the second table alone, to show that this
        // table is not searched.
        WriteFile(withVersion + QStringLiteral(".version"),
                  "Fixed=1.0.0.1000\n"
                  "Translation=0422:04B0 0409:04E4\n"
                  "[042204B0]\n"
                  "ProductVersion=1.0.0.1000\n"
                  "ProductName=ІАС Korvanta\n"
                  "[040904E4]\n"
                  "ProductName=Korvanta\n"
                  "CompanyName=Veltrano\n");
        WriteFile(withoutVersion, "program");
    }

    // Has to be declared before the two paths: members are initialised in the order of
    // declaration, and both paths call folder.file().
    testsupport::TempFolder folder;
    const QString withVersion = folder.file(QStringLiteral("roradozuro"));
    const QString withoutVersion = folder.file(QStringLiteral("plain"));
};

}

TEST(Fileservice, VersionsAreSameOnlyWithBothHalvesEqual)
{
    const TFileVersion v{0x00010000, 0x000003E8};
    EXPECT_TRUE(SameFileVersion(v, TFileVersion{0x00010000, 0x000003E8}));
    EXPECT_FALSE(SameFileVersion(v, TFileVersion{0x00010000, 0x000003E9}));   // build only
    EXPECT_FALSE(SameFileVersion(v, TFileVersion{0x00010001, 0x000003E8}));   // minor only
    // MS fills the upper 32 bits and LS the lower ones.
    EXPECT_EQ(v.Value(), 0x00010000000003E8ull);
}

TEST_F(FileVersionTest, FileVersionTranslationAndValuesAreRead)
{
    TFileVersion version;
    ASSERT_TRUE(GetFileVersion(withVersion, version));
    // Each part of 1.0.0.1000 takes 16 bits: 1 and 0 make MS 0x00010000, 0 and 1000 make LS 1000.
    EXPECT_EQ(version.MS, 0x00010000u);
    EXPECT_EQ(version.LS, 1000u);

    // Without a buffer the length comes back all the same.
    EXPECT_EQ(GetFileVersionTranslation(withVersion, nullptr), 8);
    // Three entries go in and two come out, so a successful call replaces the list instead of
    // adding to it. The length counts bytes: two translations of 4 bytes each give 8.
    QList<TLangAndCodePage> table{{1, 1}, {2, 2}, {3, 3}};
    EXPECT_EQ(GetFileVersionTranslation(withVersion, &table), 8);
    ASSERT_EQ(table.size(), 2);
    EXPECT_EQ(table[0].wLanguage, 0x0422);
    EXPECT_EQ(table[0].wCodePage, 0x04B0);
    EXPECT_EQ(table[1].wLanguage, 0x0409);

    // Values come from the first translation's table only.
    EXPECT_EQ(GetFileVersionValue(withVersion, QStringLiteral("ProductName")), QStringLiteral("ІАС Korvanta"));
    EXPECT_EQ(GetFileVersionValue(withVersion, QStringLiteral("ProductVersion")), QStringLiteral("1.0.0.1000"));
    EXPECT_TRUE(GetFileVersionValue(withVersion, QStringLiteral("CompanyName")).isEmpty());
    EXPECT_TRUE(GetFileVersionValue(withVersion, QStringLiteral("FileDescription")).isEmpty());
}

TEST_F(FileVersionTest, FileWithoutVersionInformation)
{
    // A program without version information, a missing file and an empty name have to fail alike.
    for (const QString& file : {withoutVersion, folder.file(QStringLiteral("missing")), QString()}) {
        // The values 7 and 9 and the single table entry below are marks: a failing call that wrote
        // to its output would change them.
        TFileVersion version{7, 9};
        EXPECT_FALSE(GetFileVersion(file, version)) << file.toStdString();
        EXPECT_EQ(version.MS, 7u);
        EXPECT_EQ(version.LS, 9u);
        QList<TLangAndCodePage> table{{1, 1}};
        // -1 means that there is no translation information, unlike 0, which the next test expects
        // for a table that is present but empty.
        EXPECT_EQ(GetFileVersionTranslation(file, &table), -1);
        EXPECT_EQ(table.size(), 1);
        EXPECT_TRUE(GetFileVersionValue(file, QStringLiteral("ProductName")).isEmpty());
    }
}

TEST_F(FileVersionTest, PartialVersionInformation)
{
    // String tables but no fixed version and no translation table: no version, no values.
    WriteFile(withoutVersion + QStringLiteral(".version"), "[042204B0]\nProductName=X\n");
    TFileVersion version{7, 9};
    EXPECT_FALSE(GetFileVersion(withoutVersion, version));
    EXPECT_EQ(version.MS, 7u);
    EXPECT_EQ(GetFileVersionTranslation(withoutVersion, nullptr), -1);
    EXPECT_TRUE(GetFileVersionValue(withoutVersion, QStringLiteral("ProductName")).isEmpty());

    // An empty translation table has length 0 and no first translation.
    WriteFile(withoutVersion + QStringLiteral(".version"), "Fixed=1.0.0.1\nTranslation=\n");
    // The fixed version does not depend on the translations: it is read here while their table is
    // empty.
    EXPECT_TRUE(GetFileVersion(withoutVersion, version));
    EXPECT_EQ(GetFileVersionTranslation(withoutVersion, nullptr), 0);
    EXPECT_TRUE(GetFileVersionValue(withoutVersion, QStringLiteral("ProductName")).isEmpty());
}

namespace {

// The system's temporary folder pointed at a folder of the test.
class TempFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedTmp_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", systemTemp.path().toLocal8Bit());
    }
    void TearDown() override
    {
        // A null value marks a variable that was not set before, so it is removed again instead of
        // being left behind as an empty one.
        if (savedTmp_.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTmp_);
    }
    // A name has up to three characters of prefix, four upper-case hex digits and ".TMP", as in
    // Doc01AF.TMP. Comparing the captured start with the expected prefix also checks that a longer
    // prefix was cut.
    static bool IsNewEmptyFileIn(const QString& name, const QString& folder, const QString& prefix)
    {
        const QFileInfo info(name);
        static const QRegularExpression pattern(QStringLiteral("^(.{0,3})[0-9A-F]{4}\\.TMP$"));
        const auto match = pattern.match(info.fileName());
        return info.isFile() && info.size() == 0 && info.absolutePath() == QDir::cleanPath(folder)
            && match.hasMatch() && match.captured(1) == prefix;
    }

    testsupport::TempFolder systemTemp;
    testsupport::TempFolder own;

private:
    QByteArray savedTmp_;
};

}

TEST_F(TempFileTest, FileIsMadeInTheGivenFolder)
{
    QString first, second;
    ASSERT_TRUE(CreateTempFileName(first, QStringLiteral("Img"), own.path()));
    // The first file already exists at this point, so the same prefix and folder have to lead to
    // another name.
    ASSERT_TRUE(CreateTempFileName(second, QStringLiteral("Img"), own.path()));
    EXPECT_TRUE(IsNewEmptyFileIn(first, own.path(), QStringLiteral("Img"))) << first.toStdString();
    EXPECT_NE(first, second);
    // Only the user may read what is put there (decoded pages, opened originals).
    EXPECT_EQ(QFileInfo(first).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    // Only three characters of the prefix name the file.
    QString longer;
    ASSERT_TRUE(CreateTempFileName(longer, QStringLiteral("Document"), own.path()));
    EXPECT_TRUE(IsNewEmptyFileIn(longer, own.path(), QStringLiteral("Doc"))) << longer.toStdString();
}

TEST_F(TempFileTest, MissingOrEmptyFolderMeansTheSystemsTemporaryFolder)
{
    for (const QString& folder : {QString(), own.file(QStringLiteral("gone/away"))}) {
        QString name;
        ASSERT_TRUE(CreateTempFileName(name, QStringLiteral("Doc"), folder));
        EXPECT_TRUE(IsNewEmptyFileIn(name, systemTemp.path(), QStringLiteral("Doc"))) << name.toStdString();
    }
    // The fallback must not create the missing folder on its way.
    EXPECT_FALSE(QFileInfo::exists(own.file(QStringLiteral("gone"))));
}

TEST_F(TempFileTest, NoFileWithoutATemporaryFolderOrWithAPathInThePrefix)
{
    QString name = QStringLiteral("untouched");
    // The folder exists, so the prefix alone causes the refusal: with its "../" the name would
    // lead out of the given folder.
    EXPECT_FALSE(CreateTempFileName(name, QStringLiteral("../x"), own.path()));
    EXPECT_EQ(name, QStringLiteral("untouched"));

    // Now the fallback has no folder either, so the call fails; TearDown puts back the value saved
    // before SetUp.
    qputenv("TMPDIR", own.file(QStringLiteral("no-such-folder")).toLocal8Bit());
    EXPECT_FALSE(CreateTempFileName(name, QStringLiteral("Doc"), QString()));
    EXPECT_EQ(name, QStringLiteral("untouched"));
}
