// Several desks of an office, each a process of its own with the client's connection and the
// appeal card's parts, on one database: the free numbers that many desks take at once, and what
// a desk killed in the middle of its work leaves behind (its reserved numbers, its connection,
// its hold on the appeal it was editing). The test keeps one attachment of its own open from the
// start, so no process attaches while a dead desk's locks are waited for.
#include "db/DefaultDatabase.h"
#include "platform/IBDatabase.h"
#include "platform/IBError.h"
#include "platform/IBField.h"
#include "platform/IBParam.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <vector>

namespace {

constexpr int kJournal = 1001;
constexpr int kYear = 2026;

// One desk process, answering a line for each command.
class Desk {
public:
    explicit Desk(const QProcessEnvironment& env)
    {
        process_.setProcessEnvironment(env);
        process_.start(QStringLiteral(RZ_DESK_PROGRAM), {});
    }
    ~Desk()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    void Send(const QString& command) { process_.write((command + QLatin1Char('\n')).toUtf8()); }
    QString Answer(int msecs = 60000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!process_.canReadLine() && timer.elapsed() < msecs && process_.state() != QProcess::NotRunning)
            process_.waitForReadyRead(100);
        if (!process_.canReadLine())
            return QStringLiteral("<no answer: %1>").arg(QString::fromUtf8(process_.readAllStandardError()));
        return QString::fromUtf8(process_.readLine()).trimmed();
    }
    QString Ask(const QString& command)
    {
        Send(command);
        return Answer();
    }
    void Kill()
    {
        process_.kill();
        process_.waitForFinished();
    }
    QString Errors() { return QString::fromUtf8(process_.readAllStandardError()); }

private:
    QProcess process_;
};

class ManyDesks : public ::testing::Test {
protected:
    void SetUp() override
    {
        common_ = folder_.file(QStringLiteral("common"));
        const QString path = common_ + QStringLiteral("/Veltrano/Roradozuro/Solovar/Database/roradozuro.fdb");
        db::EnsureDefaultDatabase(path);
        database_ = std::make_unique<TIBDatabase>();
        database_->SetDatabaseName(path);
        database_->Params() = QStringList{QStringLiteral("user_name=REVIROZE"), QStringLiteral("lc_ctype=UTF8")};
        database_->Open();
        // The test writes as the machine's first user, whom the new database registered.
        run(QStringLiteral("INSERT INTO SYS_CONNECTIONS (USER_ID, ATTACHMENT_ID, CONNECT_TIME) "
                           "SELECT MIN(USER_ID), CURRENT_CONNECTION, CURRENT_TIMESTAMP FROM SYS_USERS"));
        run(QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_ID, REG_JOURNAL_CODE, REG_JOURNAL_NAME) "
                           "VALUES (%1, 'Ж', 'Журнал звернень')")
                .arg(kJournal));
    }

    QProcessEnvironment deskEnvironment(int index)
    {
        const QString home = folder_.file(QStringLiteral("desk%1").arg(index));
        QDir().mkpath(home);
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/local/bin:/usr/bin:/bin"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
        env.insert(QStringLiteral("XDG_CACHE_HOME"), folder_.file(QStringLiteral("cache")));
        env.insert(QStringLiteral("TMPDIR"), home);
        env.insert(QStringLiteral("RZ_REGISTRY_USER"), home + QStringLiteral("/user.reg"));
        env.insert(QStringLiteral("RZ_REGISTRY_MACHINE"), folder_.file(QStringLiteral("machine.reg")));
        env.insert(QStringLiteral("RZ_COMMON_APPDATA"), common_);
        env.insert(QStringLiteral("FIREBIRD_LOCK"), qEnvironmentVariable("FIREBIRD_LOCK"));
        return env;
    }

    std::vector<std::unique_ptr<Desk>> startDesks(int count)
    {
        std::vector<std::unique_ptr<Desk>> desks;
        for (int i = 0; i < count; ++i)
            desks.push_back(std::make_unique<Desk>(deskEnvironment(int(desks_++))));
        for (auto& desk : desks)
            EXPECT_EQ(desk->Answer(), QStringLiteral("ready")) << desk->Errors().toStdString();
        return desks;
    }

    // Runs a statement through the test's own attachment; the first column of its first row.
    int run(const QString& sql)
    {
        TIBTransaction t(database_.get());
        t.Params() = QStringList{QStringLiteral("read_committed"), QStringLiteral("rec_version"), QStringLiteral("nowait")};
        t.StartTransaction();
        TIBSQL q(database_.get(), &t);
        q.SetSQLText(sql);
        q.ExecQuery();
        const int value = q.Eof() || q.Fields(0).IsNull() ? -1 : q.Fields(0).AsInteger();
        q.Close();
        t.Commit();
        return value;
    }

    testsupport::TempFolder folder_;
    QString common_;
    std::unique_ptr<TIBDatabase> database_;
    int desks_ = 0;
};

// Sixteen desks register appeals at once, each number given back right after its appeal's
// commit: every number the system hands out is free, so no card is refused its own number.
TEST_F(ManyDesks, SixteenDesksNeverGetANumberAnotherHasRegistered)
{
    constexpr int kDesks = 16, kEach = 25;
    auto desks = startDesks(kDesks);
    for (auto& desk : desks)
        for (int i = 0; i < kEach; ++i)
            desk->Send(QStringLiteral("register %1 %2").arg(kJournal).arg(kYear));
    QSet<QString> numbers;
    QStringList refused;
    for (auto& desk : desks) {
        for (int i = 0; i < kEach; ++i) {
            const QString answer = desk->Answer();
            if (answer.startsWith(QLatin1String("stored ")))
                numbers.insert(answer.mid(7));
            else
                refused << answer;
        }
    }
    EXPECT_TRUE(refused.isEmpty()) << refused.join(u'|').toStdString();
    EXPECT_EQ(numbers.size(), kDesks * kEach - refused.size()) << "a number was handed out twice";
    EXPECT_EQ(run(QStringLiteral("SELECT COUNT(*) FROM RORADOZURO WHERE REG_JOURNAL_ID = %1").arg(kJournal)),
              kDesks * kEach - refused.size());
    EXPECT_EQ(run(QStringLiteral("SELECT COUNT(*) FROM SYS_COMPL_NUMBER_RESERVING")), 0);
}

// A desk asking again for a free number while it holds one keeps it as long as it is free, and
// gets another once an appeal was registered under it meanwhile.
TEST_F(ManyDesks, AskingAgainGivesAFreeNumber)
{
    auto desks = startDesks(1);
    Desk& desk = *desks.front();
    EXPECT_EQ(desk.Ask(QStringLiteral("take %1 %2").arg(kJournal).arg(kYear)), QStringLiteral("number 1"));
    EXPECT_EQ(desk.Ask(QStringLiteral("again %1 %2").arg(kJournal).arg(kYear)), QStringLiteral("number 1"));
    run(QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, DECLARANT_NAME) "
                       "VALUES (%1, '2026-05-04', 1, 'Заявник')").arg(kJournal));
    EXPECT_EQ(desk.Ask(QStringLiteral("again %1 %2").arg(kJournal).arg(kYear)), QStringLiteral("number 2"));
    EXPECT_EQ(run(QStringLiteral("SELECT MIN(RESERVED_COMPLAINT_NUM) + 10 * COUNT(*) FROM SYS_COMPL_NUMBER_RESERVING")), 12)
        << "only the new number is held";
}

// A desk killed while its cards hold three numbers and one of them edits an appeal: the other
// desk, attached before the kill, is refused the appeal while the holder lives and may edit it
// within 15 s of the kill; its next take gets the dead desk's first number back, and the dead
// desk's connection is closed.
TEST_F(ManyDesks, ADeadDeskGivesBackItsNumbersItsConnectionAndItsAppeal)
{
    const int appeal = run(QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                          "DECLARANT_NAME) VALUES (%1, '2025-05-04', 1, 'Заявник') "
                                          "RETURNING COMPLAINT_ID").arg(kJournal));
    auto desks = startDesks(2);
    Desk& dying = *desks[0];
    Desk& living = *desks[1];
    for (const char* expected : {"number 1", "number 2", "number 3"})
        EXPECT_EQ(dying.Ask(QStringLiteral("take %1 %2").arg(kJournal).arg(kYear)), QLatin1String(expected));
    EXPECT_EQ(dying.Ask(QStringLiteral("hold %1").arg(appeal)), QStringLiteral("locked"));
    EXPECT_EQ(living.Ask(QStringLiteral("hold %1").arg(appeal)), QStringLiteral("readonly"))
        << "a living holder is never overridden";
    const int dead = run(QStringLiteral("SELECT MIN(CONNECTION_ID) FROM SYS_COMPL_NUMBER_RESERVING"));

    dying.Kill();
    QElapsedTimer sinceDeath;
    sinceDeath.start();
    QString answer;
    while (sinceDeath.elapsed() < 15000 && (answer = living.Ask(QStringLiteral("hold %1").arg(appeal))) != QLatin1String("locked"))
        QThread::msleep(200);
    EXPECT_EQ(answer, QStringLiteral("locked")) << "still refused " << sinceDeath.elapsed() << " ms after the kill";

    // A connection heard of in the last seconds is not looked at yet.
    QThread::sleep(5);
    EXPECT_EQ(living.Ask(QStringLiteral("take %1 %2").arg(kJournal).arg(kYear)), QStringLiteral("number 1"));
    EXPECT_EQ(run(QStringLiteral("SELECT COUNT(*) FROM SYS_CONNECTIONS WHERE CONNECTION_ID = %1 AND "
                                 "DISCONNECT_TIME IS NOT NULL").arg(dead)), 1);
    EXPECT_EQ(run(QStringLiteral("SELECT COUNT(*) FROM SYS_COMPL_NUMBER_RESERVING")), 1);
    // The test's own row was written by hand, without a client's lock row, and is not a desk.
    EXPECT_EQ(run(QStringLiteral("SELECT COUNT(*) FROM SYS_CONNECTIONS C JOIN SYS_CONNECTION_LOCKS L "
                                 "ON L.CONNECTION_ID = C.CONNECTION_ID WHERE C.DISCONNECT_TIME IS NULL")), 1)
        << "the living desk's connection stays open";
}

}
