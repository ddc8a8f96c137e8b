// Many desks of an office on one database, each a process of its own with the client's
// connection and the appeal card's parts: for 1, 2, 4, 8 and 16 desks registering appeals at
// once (the number taken, the appeal stored in the card's transaction, the number given back),
// the appeals stored per second by all of them and the take's p50 and p99; beside it the bare
// cost of the same appeals stored with one insert and commit each, without a number's
// reservation, from as many processes. Forced writes are on, as in a new database.
//
// Run:
//   RZ_BUILD_DIR=rel RZ_BUILD_TYPE=Release ./scripts/build.sh -DRZ_BUILD_BENCH=ON -DRZ_BUILD_TESTS=OFF
//   rel/bench/rz_bench_many_desks [seconds per step, 5]
#include "db/DefaultDatabase.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBDatabase.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "support/DeskSession.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The journal main inserts into the new database and then names in each run line, so both uses
// must keep the same id.
constexpr int kJournal = 1001;

// One desk as the parent sees it: a child run of this same program, driven by lines of text. The
// talk goes by turns: a "ready" line first, then one run line answered by two lines, then "quit"
// from the destructor. An Answer too few or too many puts every later reading out of step.
class DeskProcess {
public:
    DeskProcess(const QString& program, const QProcessEnvironment& env)
    {
        process_.setProcessEnvironment(env);
        process_.start(program, {QStringLiteral("--desk")});
    }
    // Gives the desk ten seconds to end by itself, then kills it, so a stuck desk can't hold up
    // the next step for good.
    ~DeskProcess()
    {
        process_.write("quit\n");
        if (!process_.waitForFinished(10000))
            process_.kill();
    }
    void Send(const QString& line) { process_.write((line + QLatin1Char('\n')).toUtf8()); }
    // Blocks until a whole line has come or the process has ended. A desk that died gives an empty
    // string, which fails the "ready" check and counts as zero in the results. A desk that lives
    // but stays silent is waited for without limit.
    QString Answer()
    {
        while (!process_.canReadLine() && process_.state() != QProcess::NotRunning)
            process_.waitForReadyRead(200);
        return QString::fromUtf8(process_.readLine()).trimmed();
    }

private:
    QProcess process_;
};

// Splits what desks share from what they own: home, runtime directory and user registry are per
// index (3 gives root/desk3), while cache, machine registry and common data are one for all. The
// rest, FIREBIRD_LOCK included, is inherited from main's environment.
QProcessEnvironment deskEnvironment(const QString& root, int index)
{
    const QString home = root + QStringLiteral("/desk%1").arg(index);
    QDir().mkpath(home);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    env.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
    env.insert(QStringLiteral("RZ_REGISTRY_USER"), home + QStringLiteral("/user.reg"));
    env.insert(QStringLiteral("RZ_REGISTRY_MACHINE"), root + QStringLiteral("/machine.reg"));
    env.insert(QStringLiteral("RZ_COMMON_APPDATA"), root + QStringLiteral("/common"));
    return env;
}

// Sorts the caller's vector in place and takes the element at share times size, cut to a whole
// number: of 10 values, 0.5 gives index 5 and 0.99 gives index 9, the largest. The clamp keeps a
// share of 1 inside the vector.
double percentile(std::vector<double>& values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

}

int main(int argc, char** argv)
{
    // The last argument 0 keeps a platform the user has already chosen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc > 1 && QByteArray(argv[1]) == "--desk") {
        QApplication app(argc, argv);
        platform::PrepareFirebirdEnvironment();
        testsupport::DeskSession desk;
        return desk.Connect() ? desk.Serve() : 2;
    }
    // Text that is no number reads as 0 and is raised to 1, so the later division by seconds is
    // never by zero.
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/rz-desks-XXXXXX"));
    QDir().mkpath(root.filePath(QStringLiteral("lock")));
    // Set before the application, the database and the desks exist, since the children copy this
    // environment when they are started.
    qputenv("FIREBIRD_LOCK", root.filePath(QStringLiteral("lock")).toLocal8Bit());
    qputenv("RZ_COMMON_APPDATA", root.filePath(QStringLiteral("common")).toLocal8Bit());
    qputenv("RZ_REGISTRY_MACHINE", root.filePath(QStringLiteral("machine.reg")).toLocal8Bit());
    qputenv("RZ_REGISTRY_USER", root.filePath(QStringLiteral("user.reg")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", root.filePath(QStringLiteral("cache")).toLocal8Bit());
    QApplication app(argc, argv);
    platform::PrepareFirebirdEnvironment();
    const QString path = db::DefaultDatabasePath();
    db::EnsureDefaultDatabase(path);
    {
        TIBDatabase database;
        database.SetDatabaseName(path);
        database.Params() = QStringList{QStringLiteral("user_name=REVIROZE"), QStringLiteral("lc_ctype=UTF8")};
        database.Open();
        TIBTransaction t(&database);
        t.StartTransaction();
        TIBSQL q(&database, &t);
        // Ties this very attachment to the lowest user id, in the same transaction as the journal
        // and ahead of it.
        q.SetSQLText(QStringLiteral("INSERT INTO SYS_CONNECTIONS (USER_ID, ATTACHMENT_ID, CONNECT_TIME) "
                                    "SELECT MIN(USER_ID), CURRENT_CONNECTION, CURRENT_TIMESTAMP FROM SYS_USERS"));
        q.ExecQuery();
        q.Close();
        q.SetSQLText(QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_ID, REG_JOURNAL_CODE, "
                                    "REG_JOURNAL_NAME) VALUES (%1, 'Ж', 'Журнал звернень')").arg(kJournal));
        q.ExecQuery();
        // Without this commit the desks' own transactions would not see the journal.
        t.Commit();
        database.Close();
    }

    std::printf("%d s per step; appeals per second of all desks together\n", seconds);
    std::printf("%6s %12s %10s %10s %9s %12s %12s\n", "desks", "cards/s", "take p50", "take p99", "refused",
                "bare/s", "bare ms");
    const QString program = QCoreApplication::applicationFilePath();
    // Never reset, so no two processes of the whole bench share a home: the first step uses 0 and
    // 1, the second 2 to 5.
    int index = 0;
    // Grows through all steps so that no step meets numbers of an earlier one: one desk has cards
    // in 2101 and bare in 2103, two desks have cards in 2104 and bare in 2106 and 2107.
    int year = 2100;
    for (const int count : {1, 2, 4, 8, 16}) {
        double perSecond[2] = {0, 0};
        std::vector<double> takes;
        int refused = 0;
        for (const QString& mode : {QStringLiteral("cards"), QStringLiteral("bare")}) {
            // Lives for one mode only; its end makes the desks quit before the other mode starts
            // its own.
            std::vector<std::unique_ptr<DeskProcess>> desks;
            for (int i = 0; i < count; ++i)
                desks.push_back(std::make_unique<DeskProcess>(program, deskEnvironment(root.path(), index++)));
            // Every desk must be ready before the first run line goes out, which keeps process
            // start out of the measured seconds.
            for (auto& desk : desks)
                if (desk->Answer() != QLatin1String("ready"))
                    return 1;
            // Bare appeals take numbers of their own, a year per desk; the cards share one year.
            const int cardsYear = ++year;
            for (auto& desk : desks)
                desk->Send(QStringLiteral("run %1 %2 %3 %4")
                               .arg(kJournal)
                               .arg(mode == QLatin1String("bare") ? ++year : cardsYear)
                               .arg(seconds)
                               .arg(mode));
            int stored = 0;
            for (auto& desk : desks) {
                // Word 1 is the number stored and word 2 the number refused; value() turns a
                // missing word into zero.
                const QStringList done = desk->Answer().split(QLatin1Char(' '));
                stored += done.value(1).toInt();
                refused += done.value(2).toInt();
                // The second line carries the times after a prefix of six characters, separated by
                // commas; dividing by 1000 gives the milliseconds printed. An empty list adds
                // nothing.
                const QString times = desk->Answer().mid(6);
                for (const QString& t : times.split(QLatin1Char(','), Qt::SkipEmptyParts))
                    takes.push_back(t.toDouble() / 1000.0);
            }
            perSecond[mode == QLatin1String("bare") ? 1 : 0] = double(stored) / seconds;
        }
        // The bare time is per appeal of one desk: 4 desks storing 800 a second together take 1000
        // * 4 / 800 = 5 ms each.
        std::printf("%6d %12.1f %8.1fms %8.1fms %9d %12.1f %10.2fms\n", count, perSecond[0],
                    percentile(takes, 0.5), percentile(takes, 0.99), refused, perSecond[1],
                    perSecond[1] > 0 ? 1000.0 * count / perSecond[1] : 0.0);
        std::fflush(stdout);
    }
    return 0;
}
