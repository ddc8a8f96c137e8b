// The engine's failures to open a database file, in the system's words: files that are no
// database, empty, read-only or out of the account's reach; any other failure has no message
// of its own here.
#include "db/DatabaseFileError.h"

#include "platform/IBDatabase.h"
#include "platform/IBError.h"
#include "platform/SystemNames.h"
#include "support/TempDatabase.h"
#include "support/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// ASSERT_TRUE needs a function that returns void, and it leaves only this helper: after a failed
// open the calling test runs on. The QFile closes, and so flushes, when it goes out of scope, so
// the content is on disk before the engine is given the path.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The error of opening the file as the client does.
EIBError openError(const QString& path)
{
    TIBDatabase database;
    database.SetDatabaseName(path);
    database.Params() = QStringList{QStringLiteral("user_name=REVIROZE"), QStringLiteral("lc_ctype=UTF8")};
    try {
        database.Open();
    } catch (const EIBError& e) {
        // The error is returned by value, so it outlives both the handler and the database object.
        return e;
    }
    database.Close();
    // An open that succeeds is answered with engine code 0, which the ASSERT_NE in the loop below
    // reports as "the file opened".
    return EIBError(0, 0, QStringLiteral("opened"));
}

}

TEST(DatabaseFileError, FilesTheEngineCannotOpenAreNamedInTheSystemsWords)
{
    testsupport::TempFolder folder;
    const QString junk = folder.file(QStringLiteral("junk.fdb"));
    const QString shortJunk = folder.file(QStringLiteral("short.fdb"));
    const QString empty = folder.file(QStringLiteral("empty.fdb"));
    const QString readOnly = folder.file(QStringLiteral("readonly.fdb"));
    writeFile(junk, QByteArray(20000, 'x'));
    writeFile(shortJunk, QByteArray(100, 'x'));
    writeFile(empty, {});
    {
        testsupport::TempDatabase database;
        // Closed before the copy, so that no connection of this object is still writing to the
        // file being copied.
        database.database().Close();
        ASSERT_TRUE(QFile::copy(database.path(), readOnly));
    }
    // Only the read bits stay: the file can be read but not opened for writing, which sets it
    // apart from a file out of the account's reach.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    struct Case {
        const char* what;
        QString file;
        QString message;
    };
    // The two junk files, of 20000 and 100 bytes, bring different engine codes and must still end
    // in the same words. The missing file expects no message; a null QString equals an empty one,
    // so either passes.
    const QList<Case> cases = {
        {"junk (335544323)", junk, db::_strNotADatabaseFile.toString().arg(junk)},
        {"junk shorter than a page (335544344)", shortJunk, db::_strNotADatabaseFile.toString().arg(shortJunk)},
        {"zero bytes", empty, db::_strEmptyDatabaseFile.toString().arg(empty)},
        {"read-only", readOnly, db::_strReadOnlyDatabaseFile.toString().arg(readOnly)},
        {"missing: not a file's trouble of its own", folder.file(QStringLiteral("none.fdb")), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EIBError error = openError(c.file);
        ASSERT_NE(error.IBErrorCode(), 0) << "the file opened";
        EXPECT_EQ(db::DescribeDatabaseFileError(error, c.file), c.message) << error.Message().toStdString();
    }

    // An I/O error carries its operation, its file and the system's error number.
    const EIBError folderError = openError(folder.path());
    EXPECT_EQ(folderError.IBErrorCode(), ibx::gdsIOError);
    EXPECT_EQ(folderError.SystemError(), EISDIR);
    // Checked with ASSERT because at(1) below must not be reached with a shorter list.
    ASSERT_GE(folderError.Arguments().size(), 2);
    EXPECT_EQ(folderError.Arguments().at(1), folder.path());
}

TEST(DatabaseFileError, TheSharedFileOfTheEngineIsNamedWhenTheAccountMayNotUseIt)
{
    const QString lockFile = QStringLiteral("/tmp/firebird-lock/fb_init");
    // Builds the error by hand in the shape read above: argument 0 is the operation, argument 1
    // the file, and the errno comes last. The file is the lock file and not the database, so the
    // expected messages prove that the name is taken from the error and not from the path passed
    // in.
    const auto ioError = [&](const char* operation, int systemError) {
        return EIBError(-902, ibx::gdsIOError, QStringLiteral("I/O error"), {ibx::gdsIOError, 335544734},
                        {QString::fromLatin1(operation), lockFile}, systemError);
    };
    const QString database = QStringLiteral("/data/roradozuro.fdb");
    EXPECT_EQ(db::DescribeDatabaseFileError(ioError("open", EACCES), database),
              db::_strNoAccessToFile.toString().arg(lockFile, platform::LocalUserName()));
    EXPECT_EQ(db::DescribeDatabaseFileError(ioError("open", EROFS), database),
              db::_strReadOnlyDatabaseFile.toString().arg(lockFile));
    // An errno other than the access and read-only ones gets no message, even with the file known.
    EXPECT_EQ(db::DescribeDatabaseFileError(ioError("open", EIO), database), QString());
    // Not a file's trouble: the login error, a lock conflict.
    EXPECT_EQ(db::DescribeDatabaseFileError(EIBError(-902, ibx::gdsLogin, QStringLiteral("login")), database), QString());
    EXPECT_EQ(db::DescribeDatabaseFileError(EIBError(-901, ibx::gdsLockConflict, QStringLiteral("lock")), database),
              QString());
    EXPECT_EQ(db::SystemErrorReason(EACCES), QStringLiteral("немає прав доступу"));
    // A number without words of its own falls back to a text that carries the number.
    EXPECT_EQ(db::SystemErrorReason(9999), QStringLiteral("системна помилка 9999"));
}
