#include <gtest/gtest.h>

#include "platform/KnownFolders.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>

namespace {

// Points the folders' environment at a fresh home and puts everything back afterwards.
class KnownFoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "RZ_COMMON_APPDATA", "TMPDIR"})
            saved_[name] = qgetenv(name);
        qputenv("HOME", home.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("RZ_COMMON_APPDATA");
        qunsetenv("TMPDIR");
    }
    void TearDown() override
    {
        for (const auto& [name, value] : saved_) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    void writeUserDirs(const QByteArray& text)
    {
        QDir().mkpath(home.file(QStringLiteral(".config")));
        QFile file(home.file(QStringLiteral(".config/user-dirs.dirs")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    testsupport::TempFolder home;
    std::map<const char*, QByteArray> saved_;
};

}

TEST_F(KnownFoldersTest, DocumentsFollowTheUsersFolderListElseHomeDocuments)
{
    EXPECT_EQ(platform::DocumentsFolder(), home.file(QStringLiteral("Documents")));
    writeUserDirs("XDG_DOCUMENTS_DIR=\"$HOME/Документи\"\n");
    EXPECT_EQ(platform::DocumentsFolder(), home.file(QStringLiteral("Документи")));
}

TEST_F(KnownFoldersTest, CommonAppDataIsMachineWideUnlessOverriddenByAnAbsolutePath)
{
    EXPECT_EQ(platform::CommonAppDataFolder(), QStringLiteral("/var/lib"));
    qputenv("RZ_COMMON_APPDATA", (home.path() + QStringLiteral("/shared/")).toLocal8Bit());
    EXPECT_EQ(platform::CommonAppDataFolder(), home.file(QStringLiteral("shared")));
    qputenv("RZ_COMMON_APPDATA", "relative/data");
    EXPECT_EQ(platform::CommonAppDataFolder(), QStringLiteral("/var/lib"));
}

TEST_F(KnownFoldersTest, UserDataHomeAndTemporaryFollowTheirVariables)
{
    EXPECT_EQ(platform::UserDataHomeFolder(), home.file(QStringLiteral(".local/share")));
    qputenv("XDG_DATA_HOME", home.file(QStringLiteral("data")).toLocal8Bit());
    EXPECT_EQ(platform::UserDataHomeFolder(), home.file(QStringLiteral("data")));

    // The temporary folder is only had when it exists.
    qputenv("TMPDIR", (home.path() + QStringLiteral("/tmp/")).toLocal8Bit());
    EXPECT_TRUE(platform::TemporaryFolder().isEmpty());
    ASSERT_TRUE(QDir().mkpath(home.file(QStringLiteral("tmp"))));
    EXPECT_EQ(platform::TemporaryFolder(), QFileInfo(home.file(QStringLiteral("tmp"))).canonicalFilePath());
}

TEST_F(KnownFoldersTest, ProgramFolderHoldsTheRunningProgram)
{
    EXPECT_EQ(platform::ProgramFolder(), QDir::cleanPath(QCoreApplication::applicationDirPath()));
    EXPECT_TRUE(QFileInfo::exists(platform::ProgramFolder() + QStringLiteral("/rz_tests_os")));
}

TEST_F(KnownFoldersTest, CreatingMakesMissingParentsOrGivesNothing)
{
    const QString shared = home.file(QStringLiteral("machine/data"));
    qputenv("RZ_COMMON_APPDATA", shared.toLocal8Bit());
    // Asked without creating, the path comes back as it is and nothing is made.
    EXPECT_EQ(platform::KnownFolderPath(platform::KnownFolder::CommonAppData), shared);
    EXPECT_FALSE(QFileInfo::exists(shared));
    EXPECT_EQ(platform::KnownFolderPath(platform::KnownFolder::CommonAppData, true), shared);
    EXPECT_TRUE(QFileInfo(shared).isDir());

    // A file where the folder should be cannot become one.
    QFile blocker(home.file(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("RZ_COMMON_APPDATA", home.file(QStringLiteral("blocked/data")).toLocal8Bit());
    EXPECT_TRUE(platform::KnownFolderPath(platform::KnownFolder::CommonAppData, true).isEmpty());
}
