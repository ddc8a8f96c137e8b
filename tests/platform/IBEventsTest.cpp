// Events posted in a procedure, and two processes on one database file at once (the private
// engine configuration): the second process is this test program run again as a helper.
#include "platform/IBError.h"
#include "platform/IBEvents.h"
#include "platform/IBSQL.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <QSignalSpy>

#include <cstdio>
#include <iostream>

namespace {

const char* const kHelperEnv = "RZ_FB_HELPER_DATABASE";

const QStringList kSchema{
    QStringLiteral("CREATE TABLE LOG_ROWS (ID INTEGER NOT NULL PRIMARY KEY)"),
    QStringLiteral("CREATE PROCEDURE SIGNAL_CHANGE (N INTEGER) AS DECLARE I INTEGER = 0; BEGIN "
                   "WHILE (I < N) DO BEGIN POST_EVENT 'ROWS_CHANGED'; I = I + 1; END END"),
};

void runCommitted(TIBDatabase& db, const QString& sql)
{
    TIBTransaction tr(&db);
    tr.StartTransaction();
    TIBSQL statement(&db, &tr);
    statement.SetSQLText(sql);
    statement.ExecQuery();
    tr.Commit();
}

TEST(IBEvents, EventPostedInAProcedureArrivesOnTheMainThread)
{
    testsupport::TempDatabase db(kSchema);
    TIBEvents events;
    events.SetDatabase(&db.database());
    events.Events() = QStringList{QStringLiteral("ROWS_CHANGED"), QStringLiteral("OTHER")};
    QList<QPair<QString, int>> seen;
    events.OnEventAlert = [&](const QString& name, int count) {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        seen.append({name, count});
    };
    QSignalSpy spy(&events, &TIBEvents::EventAlert);
    events.RegisterEvents();
    EXPECT_TRUE(events.Registered());

    // Posted events are delivered at commit, one report per name with the number of posts.
    runCommitted(db.database(), QStringLiteral("EXECUTE PROCEDURE SIGNAL_CHANGE(3)"));
    ASSERT_TRUE(spy.wait(10000));
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].first, QStringLiteral("ROWS_CHANGED"));
    EXPECT_EQ(seen[0].second, 3);

    runCommitted(db.database(), QStringLiteral("EXECUTE PROCEDURE SIGNAL_CHANGE(1)"));
    ASSERT_TRUE(spy.wait(10000));
    EXPECT_EQ(seen.last(), qMakePair(QStringLiteral("ROWS_CHANGED"), 1));

    // A rolled back post never arrives.
    {
        TIBTransaction tr(&db.database());
        tr.StartTransaction();
        TIBSQL statement(&db.database(), &tr);
        statement.SetSQLText(QStringLiteral("EXECUTE PROCEDURE SIGNAL_CHANGE(1)"));
        statement.ExecQuery();
    }
    EXPECT_FALSE(spy.wait(500));

    db.database().Close();
    EXPECT_FALSE(events.Registered());
    EXPECT_THROW(events.RegisterEvents(), EIBError);
}

// Run as the second process only (hence disabled): attaches, writes a row, posts an event, and
// holds the attachment until told to quit on its standard input.
TEST(FirebirdTwoProcesses, DISABLED_Helper)
{
    const QString path = qEnvironmentVariable(kHelperEnv);
    if (path.isEmpty())
        GTEST_SKIP() << "runs only as the helper of TwoProcessesShareOneFile";
    TIBDatabase db;
    db.SetDatabaseName(path);
    db.Params() = QStringList{QStringLiteral("user_name=REVIROZE"), QStringLiteral("password=helper"),
                              QStringLiteral("lc_ctype=UTF8")};
    db.Open();
    runCommitted(db, QStringLiteral("INSERT INTO LOG_ROWS (ID) VALUES (42)"));
    runCommitted(db, QStringLiteral("EXECUTE PROCEDURE SIGNAL_CHANGE(2)"));
    std::cout << "ATTACHED" << std::endl;
    std::string line;
    std::getline(std::cin, line);
    db.Close();
}

TEST(FirebirdTwoProcesses, TwoProcessesShareOneFile)
{
    testsupport::TempDatabase db(kSchema);
    TIBEvents events;
    events.SetDatabase(&db.database());
    events.Events() = QStringList{QStringLiteral("ROWS_CHANGED")};
    QSignalSpy spy(&events, &TIBEvents::EventAlert);
    events.RegisterEvents();

    QProcess helper;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kHelperEnv), db.path());
    helper.setProcessEnvironment(env);
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=FirebirdTwoProcesses.DISABLED_Helper"),
                  QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(helper.waitForStarted(10000));
    QByteArray out;
    while (!out.contains("ATTACHED") && helper.state() == QProcess::Running && helper.waitForReadyRead(30000))
        out += helper.readAllStandardOutput();
    ASSERT_TRUE(out.contains("ATTACHED")) << out.toStdString();

    // Both processes have the file open now; this one sees the helper's row and event.
    TIBTransaction tr(&db.database());
    tr.StartTransaction();
    TIBSQL sql(&db.database(), &tr);
    sql.SetSQLText(QStringLiteral("SELECT COUNT(*) FROM LOG_ROWS WHERE ID = 42"));
    sql.ExecQuery();
    EXPECT_EQ(sql.Fields(0).AsInteger(), 1);
    tr.Commit();
    if (spy.isEmpty()) {
        ASSERT_TRUE(spy.wait(10000));
    }
    EXPECT_EQ(spy[0][0].toString(), QStringLiteral("ROWS_CHANGED"));
    EXPECT_EQ(spy[0][1].toInt(), 2);

    // And the helper can still work while this process writes.
    runCommitted(db.database(), QStringLiteral("INSERT INTO LOG_ROWS (ID) VALUES (43)"));
    helper.write("quit\n");
    helper.closeWriteChannel();
    ASSERT_TRUE(helper.waitForFinished(30000));
    EXPECT_EQ(helper.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(helper.exitCode(), 0);
}

}
