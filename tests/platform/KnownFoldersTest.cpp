#include <gtest/gtest.h>

#include "platform/CommonFolders.h"
#include "platform/KnownFolders.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>

#include <sys/stat.h>

namespace {

// Points the folders' environment at a fresh home and puts everything back afterwards.
// A file's or folder's mode bits.
mode_t mode(const QString& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
}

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

// The folders the accounts of the system's group share are made writable by the group, keeping
// it for what is made inside, whatever the file-creation mask of the member who makes them
// first; a folder that was there already is left as it was.
TEST_F(KnownFoldersTest, ASharedFolderIsTheGroupsWhateverTheMakersMask)
{
    const QString existing = home.file(QStringLiteral("common"));
    ASSERT_TRUE(QDir().mkpath(existing));
    ASSERT_TRUE(QFile(existing).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                               | QFileDevice::ReadGroup | QFileDevice::ExeGroup));
    const mode_t existingMode = mode(existing);
    const mode_t mask = ::umask(022);
    const bool made = platform::MakeSharedFolder(existing + QStringLiteral("/Veltrano/Solovar/Reports"));
    const bool again = platform::MakeSharedFolder(existing + QStringLiteral("/Veltrano/Solovar/Reports"));
    ::umask(mask);
    EXPECT_TRUE(made);
    EXPECT_TRUE(again);
    for (const char* level : {"/Veltrano", "/Veltrano/Solovar", "/Veltrano/Solovar/Reports"})
        EXPECT_EQ(mode(existing + QLatin1String(level)) & 02070, 02070u) << level;
    EXPECT_EQ(mode(existing), existingMode);

    QFile blocker(home.file(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(platform::MakeSharedFolder(home.file(QStringLiteral("blocked/Reports"))));
}

// A file written into a shared folder becomes the group's to save over, whatever the writer's
// file-creation mask; one in a private folder, and one the group may write already, keep their mode.
TEST_F(KnownFoldersTest, AFileInASharedFolderIsTheGroupsToSaveOver)
{
    const QString shared = home.file(QStringLiteral("common/Reports"));
    const QString own = home.file(QStringLiteral("own"));
    ASSERT_TRUE(platform::MakeSharedFolder(shared));
    ASSERT_TRUE(QDir().mkpath(own));
    ASSERT_TRUE(QFile(own).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const struct {
        QString file;
        mode_t mask;
        mode_t expected;
    } cases[] = {{shared + QStringLiteral("/a.fr3"), 022, 0664}, {shared + QStringLiteral("/b.fr3"), 077, 0660},
                 {shared + QStringLiteral("/c.fr3"), 002, 0664}, {own + QStringLiteral("/d.fr3"), 022, 0644}};
    for (const auto& c : cases) {
        const mode_t mask = ::umask(c.mask);
        QFile file(c.file);
        const bool written = file.open(QIODevice::WriteOnly) && file.write("x") == 1;
        file.close();
        ::umask(mask);
        ASSERT_TRUE(written) << c.file.toStdString();
        EXPECT_TRUE(platform::MakeSharedFile(c.file)) << c.file.toStdString();
        EXPECT_EQ(mode(c.file), c.expected) << c.file.toStdString();
    }
    EXPECT_FALSE(platform::MakeSharedFile(shared + QStringLiteral("/missing.fr3")));
}
