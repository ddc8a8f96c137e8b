// The default database: made once when missing, with the running account as its first user,
// never made over a file that is there, and never made where its folder cannot be made or
// written; what an interrupted start left behind is cleared.
#include "support/SchemaTestDatabase.h"

#include "db/DatabaseFileError.h"
#include "db/DefaultDatabase.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

using namespace dbtest;

namespace {

// Takes the effective user, the one whose rights count when files are opened. getpwuid answers
// from storage it may reuse, so the name is copied at once; an account without an entry gives an
// empty string.
QString runningAccount()
{
    const passwd* pw = getpwuid(geteuid());
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

// A file that cannot be opened gives the same empty array as an empty file, so existence has to be
// checked apart where it matters.
QByteArray content(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QDir leaves out names that begin with a dot unless Hidden is asked for, and the temporary files
// of a creation begin with one.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

}

TEST(DefaultDatabase, IsCreatedOnceWithTheRunningAccountAsFirstUser)
{
    testsupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("Database/roradozuro.fdb"));
    ASSERT_TRUE(db::EnsureDefaultDatabase(path));
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(filesIn(folder.file(QStringLiteral("Database"))), QStringList{QStringLiteral("roradozuro.fdb")})
        << "no temporary file is left";

    {
        // The braces end this connection before the file's bytes are read below, since an open one
        // could still change them.
        auto database = ConnectWithoutUser(path);
        auto tr = StartTransaction(*database);
        const QVariantList row = FirstRow(
            *tr, QStringLiteral("SELECT * FROM SYS$INSERTCONNECTION(:COMPUTERNAME,:OSSESSIONID,:OSUSERNAME,:APPNAME)"),
            {QStringLiteral("host"), 1, runningAccount(), QStringLiteral("roradozuro")});
        EXPECT_EQ(row.value(1).toInt(), 1) << "the first start passes the registration";
        EXPECT_EQ(Scalar(*tr, QStringLiteral("SELECT SYS$CURRENTUSERHASFULLRIGHTS() FROM RDB$DATABASE")).toInt(), 1);
        EXPECT_EQ(Scalar(*tr, QStringLiteral("SELECT COUNT(*) FROM SYS_USERS")).toInt(), 1);
        // The registration was only tried out: the rollback leaves no connection or user behind
        // from it.
        tr->Rollback();
    }

    const QByteArray before = content(path);
    // False means that nothing was made. The bytes are compared as well, since a file made anew
    // would also exist under the same name.
    EXPECT_FALSE(db::EnsureDefaultDatabase(path));
    EXPECT_EQ(content(path), before);
}

TEST(DefaultDatabase, NeverOverwritesAnExistingFile)
{
    testsupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("roradozuro.fdb"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a database");
    }
    EXPECT_FALSE(db::EnsureDefaultDatabase(path));
    EXPECT_EQ(content(path), QByteArray("not a database"));
    EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("roradozuro.fdb")});
}

TEST(DefaultDatabase, FailedCreationLeavesNoFile)
{
    testsupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("roradozuro.fdb"));
    // This list stands in for the real schema, and its one statement is not valid SQL, so the
    // creation breaks off halfway.
    const QList<db::SchemaScript> broken = {{QStringLiteral("010-bad.sql"), QStringLiteral("CREATE TABLE;")}};
    EXPECT_THROW(db::EnsureDefaultDatabase(path, broken), db::ESchemaScriptError);
    EXPECT_TRUE(filesIn(folder.path()).isEmpty()) << filesIn(folder.path()).join(u' ').toStdString();
}

// What an interrupted first start left: the next start removes its own temporary files, and
// only when no start is making the database at the time.
TEST(DefaultDatabase, StaleTemporaryFilesOfItsOwnAreRemoved)
{
    testsupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("roradozuro.fdb"));
    // The name to be cleared has a leading dot, the database's file name, an id and the ending
    // ".creating". Three of the others break one part each: another database's name, no leading
    // dot, no id. The fourth has nothing in common with it.
    const QString stale = folder.file(QStringLiteral(".roradozuro.fdb.6f1c3a52-0000-4000-8000-000000000001.creating"));
    const QStringList others = {QStringLiteral(".other.fdb.6f1c3a52.creating"),
                                QStringLiteral("roradozuro.fdb.6f1c3a52.creating"),
                                QStringLiteral(".roradozuro.fdb.creating"), QStringLiteral("notes.txt")};
    const auto make = [&](const QString& file) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    make(stale);
    for (const QString& name : others)
        make(folder.file(name));

    ASSERT_TRUE(db::EnsureDefaultDatabase(path));
    QStringList expected = others + QStringList{QStringLiteral("roradozuro.fdb")};
    // Both lists are sorted the same way, because QDir's own order need not be that of
    // QStringList::sort.
    expected.sort();
    QStringList left = filesIn(folder.path());
    left.sort();
    EXPECT_EQ(left, expected);

    // Another start at work holds the folder: its file stays, also for a start that finds the
    // database there.
    make(stale);
    {
        // flock belongs to the open file description, not to the process, so this lock counts as
        // another start's even though the call below runs in the same process. A shared lock holds
        // off only those who want the folder exclusively. Closing the descriptor at the end of the
        // block gives the lock up.
        const int held = ::open(QFile::encodeName(folder.path()).constData(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_SH), 0);
        EXPECT_FALSE(db::EnsureDefaultDatabase(path));
        EXPECT_TRUE(QFileInfo::exists(stale));
        ::close(held);
    }
    // With the lock gone the same call clears the file, and still answers false because the
    // database is there.
    EXPECT_FALSE(db::EnsureDefaultDatabase(path));
    EXPECT_FALSE(QFileInfo::exists(stale));
}

TEST(DefaultDatabase, AFolderThatCannotBeMadeOrWrittenIsNamedWithItsReason)
{
    testsupport::TempFolder folder;
    const QString blocker = folder.file(QStringLiteral("file"));
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A regular file stands where a parent folder is needed, so the system refuses with ENOTDIR.
    // The message has to name the folder, not the database file.
    const QString below = blocker + QStringLiteral("/Database");
    try {
        db::EnsureDefaultDatabase(below + QStringLiteral("/roradozuro.fdb"));
        // Reached only when nothing was thrown. ADD_FAILURE records the failure without throwing,
        // so the handler below does not swallow it.
        ADD_FAILURE() << "made below a file";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), db::_strDatabaseFolderNotCreated.toString().arg(below, db::SystemErrorReason(ENOTDIR)));
    }

    // A folder nobody may write (immutable, which holds for root too).
    const QString locked = folder.file(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(locked));
    // Any result but 0 skips the rest, including the negative one QProcess gives when the program
    // cannot be started. The checks above have already run and still count.
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), locked}) != 0)
        GTEST_SKIP() << "chattr +i is not available here, so no folder refuses root";
    const QString path = locked + QStringLiteral("/roradozuro.fdb");
    try {
        db::EnsureDefaultDatabase(path);
        ADD_FAILURE() << "made in a folder that cannot be written";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  db::_strDatabaseFolderNotWritable.toString().arg(path, locked, db::SystemErrorReason(EPERM)));
    }
    // The flag must come off before the temporary folder is removed, since an immutable folder
    // cannot be deleted even by root.
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), locked});
    EXPECT_TRUE(filesIn(locked).isEmpty());
}
