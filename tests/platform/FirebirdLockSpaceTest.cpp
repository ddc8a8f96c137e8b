// Two real processes on one database file whose lock folder is removed or replaced while the
// first one works: the second must not start a lock space of its own, which would corrupt the
// file. The processes are this test program run again as a helper; the database is checked by
// the engine's own validation afterwards.
#include "platform/FirebirdEnvironment.h"
#include "platform/IBDatabase.h"
#include "platform/IBError.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <iostream>
#include <string>

namespace {

const char* const kDatabaseEnv = "RZ_LOCK_HELPER_DATABASE";

std::unique_ptr<TIBDatabase> open(const QString& path)
{
    auto db = std::make_unique<TIBDatabase>();
    db->SetDatabaseName(path);
    db->Params() = QStringList{QStringLiteral("user_name=REVIROZE"), QStringLiteral("lc_ctype=UTF8")};
    db->Open();
    return db;
}

// Rows in commits of their own, as many clients write: each commit touches the pages and the
// transaction inventory that the two processes would otherwise change apart.
void writeRows(TIBDatabase& db, int count, int from)
{
    for (int i = 0; i < count; ++i) {
        TIBTransaction tr(&db);
        tr.StartTransaction();
        TIBSQL sql(&db, &tr);
        sql.SetSQLText(QStringLiteral("INSERT INTO ROWS_WRITTEN (ID, TEXT_VALUE) VALUES (%1, 'рядок %1')").arg(from + i));
        sql.ExecQuery();
        tr.Commit();
    }
}

// The lock folder in use is FIREBIRD_LOCK of the environment, as in every process of the system.
class Helper {
public:
    Helper(const QString& database, const QString& lock)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kDatabaseEnv), database);
        env.insert(QStringLiteral("FIREBIRD_LOCK"), lock);
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_filter=FirebirdLockSpace.DISABLED_Helper"),
                        QStringLiteral("--gtest_also_run_disabled_tests")});
    }
    ~Helper()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    void Send(const QByteArray& command) { process_.write(command + '\n'); }
    // The first line the helper answers after the command (its start answers unasked).
    QString Answer(const QByteArray& command = {})
    {
        if (!command.isEmpty())
            Send(command);
        process_.waitForStarted();
        for (;;) {
            while (!process_.canReadLine() && process_.state() == QProcess::Running && process_.waitForReadyRead(120000)) {
            }
            if (!process_.canReadLine())
                return {};
            // The test framework's own lines come first.
            const QString line = QString::fromUtf8(process_.readLine()).trimmed();
            if (line == QLatin1String("ATTACHED") || line == QLatin1String("WROTE") || line.startsWith(QLatin1String("REFUSED ")))
                return line;
        }
    }
    bool Quit()
    {
        process_.write("quit\n");
        process_.closeWriteChannel();
        return process_.waitForFinished(60000) && process_.exitCode() == 0;
    }

private:
    QProcess process_;
};

}

// Run as a helper only (hence disabled): attaches and says "ATTACHED", or "REFUSED <text>";
// then writes the rows it is told ("write <count> <first id>") until "quit".
TEST(FirebirdLockSpace, DISABLED_Helper)
{
    const QString path = qEnvironmentVariable(kDatabaseEnv);
    if (path.isEmpty())
        GTEST_SKIP() << "runs only as the helper of the lock space tests";
    std::unique_ptr<TIBDatabase> db;
    try {
        db = open(path);
    } catch (const EIBError& e) {
        std::cout << "REFUSED " << QString::fromUtf8(e.what()).replace(u'\n', u' ').toStdString() << std::endl;
        return;
    }
    std::cout << "ATTACHED" << std::endl;
    std::string line;
    while (std::getline(std::cin, line) && line != "quit") {
        const QStringList words = QString::fromStdString(line).split(u' ');
        writeRows(*db, words.value(1).toInt(), words.value(2).toInt());
        std::cout << "WROTE" << std::endl;
    }
    db->Close();
}

// The first process holds the file; the lock folder then stays, is removed, or is removed and
// made anew before the second comes. The second joins the first's lock space or is refused
// with the system's message, and the file stays sound under the writes of both.
TEST(FirebirdLockSpace, ASecondProcessNeverStartsASecondLockSpace)
{
    enum class Folder { Kept, Removed, MadeAnew };
    for (const Folder change : {Folder::Kept, Folder::Removed, Folder::MadeAnew}) {
        SCOPED_TRACE(int(change));
        testsupport::TempFolder folder;
        const QString lock = folder.file(QStringLiteral("lock"));
        const QString database = folder.file(QStringLiteral("shared.fdb"));
        ASSERT_TRUE(QDir().mkpath(lock));
        {
            TIBDatabase made;
            made.SetDatabaseName(database);
            made.Params() = QStringList{QStringLiteral("user_name=REVIROZE")};
            made.CreateDatabase();
            TIBTransaction tr(&made);
            tr.StartTransaction();
            TIBSQL sql(&made, &tr);
            sql.SetSQLText(QStringLiteral("CREATE TABLE ROWS_WRITTEN (ID INTEGER NOT NULL PRIMARY KEY, TEXT_VALUE VARCHAR(100))"));
            sql.ExecQuery();
            tr.Commit();
            made.Close();
        }

        Helper first(database, lock);
        ASSERT_EQ(first.Answer(), QStringLiteral("ATTACHED"));
        ASSERT_EQ(first.Answer("write 50 0"), QStringLiteral("WROTE"));
        if (change != Folder::Kept) {
            ASSERT_TRUE(QDir(lock).removeRecursively());   // as a cleaner of temporary files would
            if (change == Folder::MadeAnew) {
                ASSERT_TRUE(QDir().mkpath(lock));
            }
        }

        Helper second(database, lock);
        const QString answer = second.Answer();
        if (change == Folder::Kept) {
            ASSERT_EQ(answer, QStringLiteral("ATTACHED"));
            // Both write at once in the one lock space.
            second.Send("write 300 100000");
            EXPECT_EQ(first.Answer("write 300 1000"), QStringLiteral("WROTE"));
            EXPECT_EQ(second.Answer(), QStringLiteral("WROTE"));
        } else {
            const QString native = QDir::toNativeSeparators(lock);
            const QString file = QDir::toNativeSeparators(database);
            EXPECT_TRUE(answer.startsWith(QLatin1String("REFUSED "))) << answer.toStdString();
            EXPECT_TRUE(answer.contains(file)) << answer.toStdString();
            EXPECT_TRUE(answer.contains(native)) << answer.toStdString();
            EXPECT_EQ(QFileInfo::exists(lock), change == Folder::MadeAnew) << "the refused process made the folder";
            if (answer == QLatin1String("ATTACHED")) {
                // What came before the mend: both write, each in a lock space of its own.
                second.Send("write 300 100000");
                first.Answer("write 300 1000");
                second.Answer();
            }
            EXPECT_EQ(first.Answer("write 300 1000"), QStringLiteral("WROTE"));
        }
        EXPECT_TRUE(first.Quit());
        second.Quit();

        // The engine's validation of every page finds nothing wrong.
        QProcess validation;
        validation.setProcessChannelMode(QProcess::MergedChannels);
        validation.start(QStringLiteral("gfix"), {QStringLiteral("-v"), QStringLiteral("-full"),
                                                  QStringLiteral("-user"), QStringLiteral("REVIROZE"), database});
        ASSERT_TRUE(validation.waitForFinished(120000));
        const QString report = QString::fromLocal8Bit(validation.readAll()).trimmed();
        EXPECT_EQ(validation.exitCode(), 0) << report.toStdString();
        EXPECT_TRUE(report.isEmpty()) << report.toStdString();
        auto check = open(database);
        TIBTransaction tr(check.get());
        tr.StartTransaction();
        TIBSQL count(check.get(), &tr);
        count.SetSQLText(QStringLiteral("SELECT COUNT(*) FROM ROWS_WRITTEN"));
        count.ExecQuery();
        EXPECT_EQ(count.Fields(0).AsInteger(), change == Folder::Kept ? 650 : 350);
        tr.Commit();
    }
}
