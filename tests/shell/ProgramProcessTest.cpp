// Real processes of the client: a second start, the end on SIGTERM and SIGINT, the start after a
// killed client, a start whose common data folder cannot be made, and two accounts of the
// machine on one database at once.
// The message-box probe is preloaded into every process, so its boxes come out on stderr and
// are answered at once.
#include "db/DatabaseFileError.h"
#include "db/DefaultDatabase.h"
#include "platform/IBDatabase.h"
#include "platform/IBError.h"
#include "platform/IBField.h"
#include "platform/IBParam.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "platform/Registry.h"
#include "platform/SystemNames.h"
#include "shell/Filelistupdater.h"
#include "shell/Regsettingspaths.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <memory>
#include <vector>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kDatabaseInCommon = QStringLiteral("Veltrano/Roradozuro/Solovar/Database/roradozuro.fdb");

// The folders of one client process: its own below `home`, the machine's shared ones given.
struct ClientFolders {
    QString home;
    QString common;        // the common application-data folder
    QString machineHive;   // the machine hive file
    QString lock;          // the engine's lock folder
};

// A folder of this test process that every account may pass, on a path the loader takes whole:
// the build folder may lie below a folder closed to other accounts (root's home), or on a path
// with blanks, at which the loader splits LD_PRELOAD. Empty when there is no such place.
QString openFolder()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/rz-open-XXXXXX"));
    static const bool ready = folder.isValid()
        && ::chmod(QFile::encodeName(folder.path()).constData(), 0755) == 0
        && !folder.path().contains(QLatin1Char(' ')) && !folder.path().contains(QLatin1Char(':'));
    return ready ? folder.path() : QString();
}

// A copy of a built file in the open folder (the file itself when it cannot be made, so the
// start fails and says where).
QString openCopy(const QString& file)
{
    const QString folder = openFolder();
    if (folder.isEmpty())
        return file;
    const QString copy = folder + QLatin1Char('/') + QFileInfo(file).fileName();
    if (!QFileInfo::exists(copy) && !QFile::copy(file, copy))
        return file;
    QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ReadOther | QFileDevice::ExeOther
                                    | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    return copy;
}

// The program as every account may start it: its copy (with its version file) in the open folder.
QString openProgram()
{
    static const QString program = [] {
        openCopy(QStringLiteral(RZ_PROGRAM_FILE ".version"));
        return openCopy(QStringLiteral(RZ_PROGRAM_FILE));
    }();
    return program;
}

QProcessEnvironment clientEnvironment(const ClientFolders& folders)
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/local/bin:/usr/bin:/bin"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LD_PRELOAD"), openCopy(QStringLiteral(RZ_MESSAGE_BOX_PROBE)));
    env.insert(QStringLiteral("HOME"), folders.home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folders.home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), folders.home + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), folders.home + QStringLiteral("/data"));
    // The instance's lock and socket live here: no other run of the program meets them.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folders.home);
    env.insert(QStringLiteral("TMPDIR"), folders.home);
    env.insert(QStringLiteral("RZ_REGISTRY_USER"), folders.home + QStringLiteral("/user.reg"));
    env.insert(QStringLiteral("RZ_REGISTRY_MACHINE"), folders.machineHive);
    env.insert(QStringLiteral("RZ_COMMON_APPDATA"), folders.common);
    env.insert(QStringLiteral("FIREBIRD_LOCK"), folders.lock);
    return env;
}

// Folders below `root` for a client of this process's account, on this process's lock folder,
// so the test can open the client's database beside it.
ClientFolders ownFolders(const QString& root)
{
    return {root, root + QStringLiteral("/common"), root + QStringLiteral("/machine.reg"),
            qEnvironmentVariable("FIREBIRD_LOCK")};
}

class Client {
public:
    Client() { process_.setProcessChannelMode(QProcess::SeparateChannels); }
    ~Client()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    // Starts the program as this account, or as `account` with `group` added to its groups.
    void Start(const QProcessEnvironment& env, const QString& program = QStringLiteral(RZ_PROGRAM_FILE),
               const QString& account = {}, const QString& group = {})
    {
        program_ = program;
        account_ = account.isEmpty() ? platform::LocalUserName() : account;
        if (account.isEmpty()) {
            process_.setProcessEnvironment(env);
            process_.setWorkingDirectory(env.value(QStringLiteral("HOME")));
            process_.start(program, {});
        } else {
            // setpriv becomes the program (its signals reach the program itself) and sets up
            // nothing of the account's own: the environment goes through env.
            QStringList arguments{QStringLiteral("--reuid=") + account,
                                  QStringLiteral("--regid=") + primaryGroup(account),
                                  group.isEmpty() ? QStringLiteral("--clear-groups") : QStringLiteral("--groups=") + group,
                                  QStringLiteral("--"), QStringLiteral("env"), QStringLiteral("-i")};
            for (const QString& key : env.keys())
                arguments << key + QLatin1Char('=') + env.value(key);
            arguments << program;
            process_.setWorkingDirectory(env.value(QStringLiteral("HOME")));
            process_.start(QStringLiteral("setpriv"), arguments);
        }
        ASSERT_TRUE(process_.waitForStarted());
    }

    // The state is only brought up to date by a wait: a child that has ended is not running.
    bool Running() { return process_.state() == QProcess::Running && !process_.waitForFinished(0); }
    qint64 Pid() const { return process_.processId(); }
    bool WaitForEnd(int msecs = 60000) { return process_.waitForFinished(msecs); }
    QProcess& Process() { return process_; }

    // The texts of the message boxes the process has shown so far.
    QStringList Boxes()
    {
        errors_ += QString::fromUtf8(process_.readAllStandardError());
        QStringList boxes;
        for (const QString& line : errors_.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("MESSAGE-BOX: ")))
                boxes << line.mid(13);
        return boxes;
    }

    // Who ran what and how it went, for a failure: the account, the program, the end of the
    // process and what it wrote to stderr (the loader's and the start's errors among it).
    std::string Report()
    {
        Boxes();
        QString state = process_.state() == QProcess::NotRunning
            ? (process_.exitStatus() == QProcess::NormalExit ? QStringLiteral("ended with %1").arg(process_.exitCode())
                                                             : QStringLiteral("crashed"))
            : QStringLiteral("still running");
        if (process_.error() == QProcess::FailedToStart)
            state = QStringLiteral("not started: ") + process_.errorString();
        return QStringLiteral("account %1, program %2: %3; stderr: %4")
            .arg(account_, program_, state, errors_.trimmed().isEmpty() ? QStringLiteral("(nothing)") : errors_.trimmed())
            .toStdString();
    }

    static QString primaryGroup(const QString& account)
    {
        const passwd* pw = ::getpwnam(account.toLocal8Bit().constData());
        const group* gr = pw ? ::getgrgid(pw->pw_gid) : nullptr;
        return gr ? QString::fromLocal8Bit(gr->gr_name) : QString();
    }

private:
    QProcess process_;
    QString errors_;
    QString program_;
    QString account_;
};

std::unique_ptr<TIBDatabase> attach(const QString& path)
{
    auto database = std::make_unique<TIBDatabase>();
    database->SetDatabaseName(path);
    database->Params() = QStringList{QStringLiteral("user_name=REVIROZE"), QStringLiteral("lc_ctype=UTF8")};
    database->Open();
    return database;
}

// Runs the statement with the text parameter LOGIN (when it has one) and answers the first
// column of its first row as an integer; -1 when there is none or the database is not ready.
int scalar(const QString& database, const QString& sql, const QString& login = {})
{
    if (!QFileInfo::exists(database))
        return -1;
    try {
        auto db = attach(database);
        TIBTransaction t(db.get());
        t.Params() = QStringList{QStringLiteral("read_committed"), QStringLiteral("rec_version"), QStringLiteral("nowait")};
        t.StartTransaction();
        TIBSQL q(db.get(), &t);
        q.SetSQLText(sql);
        if (sql.contains(QLatin1String(":LOGIN")))
            q.ParamByName(QStringLiteral("LOGIN")).SetAsString(login);
        q.ExecQuery();
        const int value = q.Eof() || q.Fields(0).IsNull() ? -1 : q.Fields(0).AsInteger();
        q.Close();
        t.Commit();
        db->Close();
        return value;
    } catch (const EIBError&) {
        return -1;
    }
}

const QString kOpenConnections = QStringLiteral(
    "SELECT COUNT(*) FROM SYS_CONNECTIONS C JOIN SYS_USERS U ON U.USER_ID = C.USER_ID "
    "WHERE C.DISCONNECT_TIME IS NULL AND U.USER_LOGIN = :LOGIN");
const QString kClosedConnections = QStringLiteral(
    "SELECT COUNT(*) FROM SYS_CONNECTIONS C JOIN SYS_USERS U ON U.USER_ID = C.USER_ID "
    "WHERE C.DISCONNECT_TIME IS NOT NULL AND U.USER_LOGIN = :LOGIN");

// Waits while the client runs until the account has an open connection in the database.
bool waitForConnection(Client& client, const QString& database, const QString& login)
{
    for (int i = 0; i < 1200 && client.Running(); ++i) {
        if (scalar(database, kOpenConnections, login) > 0)
            return true;
        QThread::msleep(100);
    }
    return false;
}

// A copy of the program with its version file in a folder of its own, where what lies beside
// the program can be watched; empty when it could not be copied.
QString copyProgramInto(const QString& programFolder)
{
    const QString program = programFolder + QStringLiteral("/roradozuro");
    if (!QDir().mkpath(programFolder) || !QFile::copy(QStringLiteral(RZ_PROGRAM_FILE), program))
        return {};
    QFile::copy(QStringLiteral(RZ_PROGRAM_FILE ".version"), program + QStringLiteral(".version"));
    return program;
}

QString onlyBox(Client& client)
{
    const QStringList boxes = client.Boxes();
    return boxes.size() == 1 ? boxes.front() : QStringLiteral("<%1 boxes: %2>").arg(boxes.size()).arg(boxes.join(u'|'));
}

// The administrator's road as README.md prints it, from its section "Users and their rights":
// the command line of its first block, split into words, and the statements of the blocks after
// it, in their order.
struct AdministratorRoad {
    QStringList command;
    QString statements;
};

AdministratorRoad readmeRoad()
{
    QFile file(QStringLiteral(RZ_SOURCE_DIR "/README.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype begin = text.indexOf(QLatin1String("\n## Users and their rights\n"));
    const qsizetype end = text.indexOf(QLatin1String("\n## "), begin + 1);
    QStringList blocks;
    bool inBlock = false;
    for (const QString& line : text.mid(begin, end - begin).split(QLatin1Char('\n'))) {
        const bool code = line.startsWith(QLatin1String("    "));
        if (code && !inBlock)
            blocks.append(QString());
        if (code)
            blocks.last() += line.mid(4) + QLatin1Char('\n');
        inBlock = code;
    }
    AdministratorRoad road;
    if (blocks.isEmpty())
        return road;
    road.command = QString(blocks.takeFirst()).remove(QLatin1Char('\\'))
                       .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    road.statements = blocks.join(QString());
    return road;
}

}

// The road by which README.md has the administrator write a user and his rights with isql-fb,
// run as it prints it while three clients work on the database (each registered, holding its
// connection's row and reporting its activity, the first of them a while ago): it answers at
// once, the user gets his rights in the journal the handbook made, and the session's
// registration is closed while the clients' stay open.
TEST(ProgramProcess, TheAdministratorsRoadAnswersAtOnceWhileClientsWork)
{
    const AdministratorRoad road = readmeRoad();
    ASSERT_GE(road.command.size(), 3) << "no command line in README.md";
    ASSERT_FALSE(road.statements.isEmpty());

    testsupport::TempFolder folder;
    const QString login = platform::LocalUserName();
    const QString common = folder.file(QStringLiteral("common"));
    const QString database = common + QLatin1Char('/') + kDatabaseInCommon;
    std::vector<std::unique_ptr<Client>> desks;
    std::vector<ClientFolders> deskFolders;
    for (int i = 0; i < 3; ++i) {
        const QString home = folder.file(QStringLiteral("desk%1").arg(i));
        ASSERT_TRUE(QDir().mkpath(home));
        deskFolders.push_back({home, common, folder.file(QStringLiteral("machine.reg")), qEnvironmentVariable("FIREBIRD_LOCK")});
        desks.push_back(std::make_unique<Client>());
        desks.back()->Start(clientEnvironment(deskFolders.back()));
        // The first start makes the database; the others open it.
        for (int wait = 0; wait < 1200 && desks.back()->Running() && scalar(database, kOpenConnections, login) <= i; ++wait)
            QThread::msleep(100);
        ASSERT_EQ(scalar(database, kOpenConnections, login), i + 1) << desks.back()->Report();
    }
    {
        // The journal, stored by the administrator's client through the procedure that the
        // handbook's editor calls for a new one.
        auto db = attach(database);
        TIBTransaction t(db.get());
        t.Params() = QStringList{QStringLiteral("read_committed"), QStringLiteral("rec_version"), QStringLiteral("nowait")};
        t.StartTransaction();
        TIBSQL q(db.get(), &t);
        q.SetSQLText(QStringLiteral("SELECT RESULT FROM SYS$INSERTCONNECTION('test', 0, :LOGIN, 'roradozuro')"));
        q.ParamByName(QStringLiteral("LOGIN")).SetAsString(login);
        q.ExecQuery();
        ASSERT_EQ(q.Fields(0).AsInteger(), 1);
        q.Close();
        q.SetSQLText(QStringLiteral("SELECT REG_JOURNAL_ID FROM SYS$INSREGJOURNAL('ЗГ', 'Звернення громадян', 0, 1, '$D-$n', "
                                    "0, NULL, 0, NULL, NULL, NULL, NULL, 10785328, 30, CURRENT_DATE, NULL)"));
        q.ExecQuery();
        q.Close();
        q.SetSQLText(QStringLiteral("SELECT RESULT FROM SYS$UPDATEACTIVITY(SYS$GETCURRENTCONNECTIONID(), 0)"));
        q.ExecQuery();
        q.Close();
        t.Commit();
        db->Close();
    }
    // The registration passes over a connection heard of in the last seconds: the clients' own
    // are older than that now, and the first one's next report is most of a minute away.
    QThread::sleep(6);

    // The command as printed, on this machine's folders: the first client's engine set-up, the
    // lock folder of the clients and their database.
    const QString machineData = QStringLiteral("/var/lib/Veltrano/Roradozuro/Solovar");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QStringList words = road.command;
    while (!words.isEmpty() && words.front().contains(QLatin1Char('='))) {
        const QString word = words.takeFirst();
        const QString name = word.section(QLatin1Char('='), 0, 0);
        QString value = word.section(QLatin1Char('='), 1);
        if (name == QLatin1String("FIREBIRD_LOCK"))
            value = deskFolders[0].lock;
        value.replace(QLatin1String("~/.cache"), deskFolders[0].home + QStringLiteral("/cache"));
        env.insert(name, value);
    }
    ASSERT_FALSE(words.isEmpty());
    const QString program = words.takeFirst();
    for (QString& word : words)
        word.replace(machineData, common + QStringLiteral("/Veltrano/Roradozuro/Solovar"));
    ASSERT_EQ(words.last().toStdString(), database.toStdString());

    QProcess isql;
    isql.setProcessEnvironment(env);
    QElapsedTimer elapsed;
    elapsed.start();
    isql.start(program, words);
    ASSERT_TRUE(isql.waitForStarted()) << isql.errorString().toStdString();
    isql.write(QString(road.statements).replace(QLatin1String("'marta'"), QLatin1Char('\'') + login + QLatin1Char('\'')).toUtf8());
    isql.closeWriteChannel();
    const bool ended = isql.waitForFinished(30000);
    const QString output = QString::fromUtf8(isql.readAllStandardOutput());
    const QString errors = QString::fromUtf8(isql.readAllStandardError());
    if (!ended) {
        isql.kill();
        isql.waitForFinished();
    }
    ASSERT_TRUE(ended) << "isql-fb still waits; it wrote: " << output.toStdString();
    EXPECT_LT(elapsed.elapsed(), 15000) << output.toStdString();
    EXPECT_EQ(isql.exitCode(), 0);
    // isql-fb says it rolls back the transaction of its connection when the first statement
    // starts the one that does not wait: nothing was done in it.
    EXPECT_TRUE(QString(errors).remove(QStringLiteral("Rolling back work.")).trimmed().isEmpty()) << errors.toStdString();

    EXPECT_EQ(scalar(database, QStringLiteral("SELECT P.ACCESS_RIGHTS FROM USER_ACCESS_PARAMS P "
                                              "JOIN SYS_USERS U ON U.USER_ID = P.USER_ID "
                                              "JOIN REGISTRATION_JOURNALS J ON J.REG_JOURNAL_ID = P.REG_JOURNAL_ID "
                                              "WHERE U.USER_LOGIN = 'olena' AND J.REG_JOURNAL_CODE = 'ЗГ'")),
              0x23);
    EXPECT_EQ(scalar(database, QStringLiteral("SELECT COUNT(*) FROM SYS_CONNECTIONS WHERE APP_NAME = 'isql-fb' "
                                              "AND DISCONNECT_TIME IS NULL")),
              0);
    EXPECT_EQ(scalar(database, kOpenConnections, login), 3);
    for (auto& desk : desks)
        EXPECT_TRUE(desk->Running()) << desk->Report();
}

// Two processes of the program: the second finds the first and exits, the first goes on.
TEST(ProgramProcess, ASecondStartExitsAndLeavesTheFirstRunning)
{
    testsupport::TempFolder folder;
    const QProcessEnvironment env = clientEnvironment(ownFolders(folder.path()));
    const QString database = folder.file(QStringLiteral("common/") + kDatabaseInCommon);

    Client first;
    first.Start(env);
    ASSERT_TRUE(waitForConnection(first, database, platform::LocalUserName())) << first.Report();

    Client second;
    second.Start(env);
    EXPECT_TRUE(second.WaitForEnd(120000));
    EXPECT_EQ(second.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.Process().exitCode(), 0);
    EXPECT_TRUE(second.Boxes().isEmpty());
    EXPECT_TRUE(first.Running());
}

// SIGTERM and SIGINT end the program as a closed main window does, without its question: the
// connection is reported closed and the process ends at once.
TEST(ProgramProcess, SignalsEndTheProgramWithoutQuestions)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        testsupport::TempFolder folder;
        const QProcessEnvironment env = clientEnvironment(ownFolders(folder.path()));
        const QString database = folder.file(QStringLiteral("common/") + kDatabaseInCommon);
        const QString login = platform::LocalUserName();

        Client client;
        client.Start(env);
        ASSERT_TRUE(waitForConnection(client, database, login)) << client.Report();
        ASSERT_EQ(::kill(pid_t(client.Pid()), signal), 0);
        ASSERT_TRUE(client.WaitForEnd()) << "still running after the signal";
        EXPECT_EQ(client.Process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(client.Process().exitCode(), 0);
        EXPECT_TRUE(client.Boxes().isEmpty()) << client.Boxes().join(u'|').toStdString();
        EXPECT_EQ(scalar(database, kOpenConnections, login), 0);
        EXPECT_EQ(scalar(database, kClosedConnections, login), 1) << "the connection was reported closed";
        // The main window's close saved its frame, as at any close by the user.
        QFile hive(env.value(QStringLiteral("RZ_REGISTRY_USER")));
        ASSERT_TRUE(hive.open(QIODevice::ReadOnly));
        EXPECT_TRUE(hive.readAll().contains("WindowSettings\\MainWindow"));
    }
}

// A client that ended without reporting it (killed) leaves its connection open only until the
// next start, which closes it; the restarted client, ended by SIGTERM, closes its own.
TEST(ProgramProcess, TheNextStartClosesTheConnectionOfAKilledClient)
{
    testsupport::TempFolder folder;
    const QProcessEnvironment env = clientEnvironment(ownFolders(folder.path()));
    const QString database = folder.file(QStringLiteral("common/") + kDatabaseInCommon);
    const QString login = platform::LocalUserName();
    {
        Client killed;
        killed.Start(env);
        ASSERT_TRUE(waitForConnection(killed, database, login)) << onlyBox(killed).toStdString();
        // A connection heard of in the last seconds is not looked at.
        QThread::sleep(6);
        killed.Process().kill();
        ASSERT_TRUE(killed.WaitForEnd());
    }
    Client restarted;
    restarted.Start(env);
    for (int i = 0; i < 1200 && restarted.Running()
                    && scalar(database, QStringLiteral("SELECT COUNT(*) FROM SYS_CONNECTIONS")) < 2; ++i)
        QThread::msleep(100);
    ASSERT_TRUE(restarted.Running()) << onlyBox(restarted).toStdString();
    EXPECT_EQ(scalar(database, kOpenConnections, login), 1);
    EXPECT_EQ(scalar(database, kClosedConnections, login), 1) << "the killed client's connection was closed";
    ASSERT_EQ(::kill(pid_t(restarted.Pid()), SIGTERM), 0);
    ASSERT_TRUE(restarted.WaitForEnd()) << "still running after the signal";
    EXPECT_TRUE(restarted.Boxes().isEmpty()) << restarted.Boxes().join(u'|').toStdString();
    EXPECT_EQ(scalar(database, kOpenConnections, login), 0);
    EXPECT_EQ(scalar(database, kClosedConnections, login), 2);
}

// The configurator stores the path it offers, the default one, before any database exists: the
// first start makes the default database there as it does without a stored path.
TEST(ProgramProcess, TheStoredDefaultPathGetsItsDatabaseAtTheFirstStart)
{
    testsupport::TempFolder folder;
    const ClientFolders folders = ownFolders(folder.path());
    const QString database = folders.common + QLatin1Char('/') + kDatabaseInCommon;
    {
        testsupport::TempRegistry hives;
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(registry.OpenKey(GetSystemRegistryPath(QStringLiteral("Connections")), true));
        registry.WriteString(QStringLiteral("DatabaseName"), database);
        ASSERT_TRUE(registry.Flush());
        registry.CloseKey();
        ASSERT_TRUE(QFile::copy(hives.machineFile(), folders.machineHive));
    }
    Client client;
    client.Start(clientEnvironment(folders));
    EXPECT_TRUE(waitForConnection(client, database, platform::LocalUserName())) << client.Report();
    EXPECT_TRUE(client.Boxes().isEmpty()) << client.Boxes().join(u'|').toStdString();
}

// Where the common data folder cannot be made, the start says where and why, and no database
// appears beside the program (the folder where other files of the data folder fall back to).
TEST(ProgramProcess, NoDatabaseIsMadeBesideTheProgram)
{
    testsupport::TempFolder folder;
    const QString programFolder = folder.file(QStringLiteral("program"));
    const QString program = copyProgramInto(programFolder);
    ASSERT_FALSE(program.isEmpty());
    const QStringList programFiles = QDir(programFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    {
        QFile blocker(folder.file(QStringLiteral("blocker")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    ClientFolders folders = ownFolders(folder.path());
    folders.common = folder.file(QStringLiteral("blocker/common"));

    Client client;
    client.Start(clientEnvironment(folders), program);
    ASSERT_TRUE(client.WaitForEnd()) << "the start went on: " << client.Report();
    EXPECT_EQ(client.Process().exitCode(), 0);
    const QString databaseFolder = QFileInfo(folders.common + QLatin1Char('/') + kDatabaseInCommon).absolutePath();
    EXPECT_EQ(onlyBox(client),
              db::_strDatabaseFolderNotCreated.toString().arg(databaseFolder, db::SystemErrorReason(ENOTDIR)));
    EXPECT_EQ(QDir(programFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), programFiles);
}

// A list of pending replacements beside the program that cannot be read ends the start with
// its reason before anything else: no database is made, and the list stays for the next start.
TEST(ProgramProcess, AnUnreadableListOfReplacementsEndsTheStartWithItsReason)
{
    testsupport::TempFolder folder;
    const QString programFolder = folder.file(QStringLiteral("program"));
    const QString program = copyProgramInto(programFolder);
    ASSERT_FALSE(program.isEmpty());
    const QString list = programFolder + QStringLiteral("/complupdate.upd");
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Main]\r\nChangesListCapacity=1\r\n[Change1]\r\nDestFile=\xd1\xf2\xe0\xf0\xe8\xe9.dll\r\n");
    }
    const ClientFolders folders = ownFolders(folder.path());

    Client client;
    client.Start(clientEnvironment(folders), program);
    ASSERT_TRUE(client.WaitForEnd()) << "the start went on: " << client.Report();
    EXPECT_EQ(client.Process().exitCode(), 0);
    EXPECT_EQ(onlyBox(client).toStdString(),
              _strPendingListNotRead.toString().arg(QDir::toNativeSeparators(list), _strReasonListNotUtf8).toStdString());
    EXPECT_TRUE(QFileInfo::exists(list));
    EXPECT_FALSE(QFileInfo::exists(folders.common + QLatin1Char('/') + kDatabaseInCommon));
}

// Two accounts of the machine work at once on the default database that the first one made:
// the machine is prepared as the installation prepares it (the system's group, the shared
// folders), and each account is a member of the group besides its own primary group.
TEST(ProgramProcess, TwoAccountsShareTheDefaultDatabase)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "starting the program as other accounts needs root";
    const QString first = QStringLiteral("nobody"), second = QStringLiteral("daemon");
    if (!::getpwnam("nobody") || !::getpwnam("daemon")
        || QProcess::execute(QStringLiteral("setpriv"), {QStringLiteral("--version")}) != 0)
        GTEST_SKIP() << "the accounts nobody and daemon and setpriv are needed";

    // Everything shared lies below a folder that every account may pass; the lock folder is this
    // process's own, so the test reads the database beside the clients.
    testsupport::TempFolder folder;
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
    const QString lock = qEnvironmentVariable("FIREBIRD_LOCK");
    ASSERT_FALSE(lock.isEmpty());
    ASSERT_EQ(::chmod(QFile::encodeName(QFileInfo(lock).absolutePath()).constData(), 0711), 0);
    const QString common = folder.file(QStringLiteral("common"));
    const QString machineHive = folder.file(QStringLiteral("machine/machine.reg"));

    QProcess prepare;
    QProcessEnvironment prepareEnv = QProcessEnvironment::systemEnvironment();
    prepareEnv.insert(QStringLiteral("RZ_COMMON_APPDATA"), common);
    prepareEnv.insert(QStringLiteral("RZ_REGISTRY_MACHINE"), machineHive);
    prepareEnv.insert(QStringLiteral("FIREBIRD_LOCK"), lock);
    prepare.setProcessEnvironment(prepareEnv);
    prepare.start(QStringLiteral(RZ_SOURCE_DIR "/scripts/prepare-machine.sh"), {});
    ASSERT_TRUE(prepare.waitForFinished(60000));
    ASSERT_EQ(prepare.exitCode(), 0) << prepare.readAllStandardError().toStdString();
    const QString group = QStringLiteral("roradozuro");

    const auto folderOf = [&](const QString& account) {
        const QString home = folder.file(account);
        EXPECT_TRUE(QDir().mkpath(home));
        const passwd* pw = ::getpwnam(account.toLocal8Bit().constData());
        EXPECT_EQ(::chown(QFile::encodeName(home).constData(), pw->pw_uid, pw->pw_gid), 0);
        EXPECT_EQ(::chmod(QFile::encodeName(home).constData(), 0700), 0);
        return ClientFolders{home, common, machineHive, lock};
    };
    const QString database = common + QLatin1Char('/') + kDatabaseInCommon;

    Client a;
    a.Start(clientEnvironment(folderOf(first)), openProgram(), first, group);
    ASSERT_TRUE(waitForConnection(a, database, first)) << a.Report();
    {
        // The administrator (the first account, which made the database) registers the second,
        // in a transaction that does not wait on the rows the clients at work hold.
        auto db = attach(database);
        TIBTransaction t(db.get());
        t.Params() = QStringList{QStringLiteral("read_committed"), QStringLiteral("rec_version"), QStringLiteral("nowait")};
        t.StartTransaction();
        TIBSQL signIn(db.get(), &t);
        signIn.SetSQLText(QStringLiteral("SELECT RESULT FROM SYS$INSERTCONNECTION('test', 0, '%1', 'roradozuro')").arg(first));
        signIn.ExecQuery();
        ASSERT_EQ(signIn.Fields(0).AsInteger(), 1);
        signIn.Close();
        TIBSQL insert(db.get(), &t);
        insert.SetSQLText(QStringLiteral("INSERT INTO SYS_USERS (USER_LOGIN, COMPOSITE_NAME, IS_ACTIVE, FULL_RIGHTS) "
                                         "VALUES ('daemon', 'daemon', 1, 1)"));
        insert.ExecQuery();
        t.Commit();
        db->Close();
    }
    Client b;
    b.Start(clientEnvironment(folderOf(second)), openProgram(), second, group);
    ASSERT_TRUE(waitForConnection(b, database, second)) << b.Report();
    EXPECT_TRUE(a.Running());

    for (Client* client : {&a, &b}) {
        ASSERT_EQ(::kill(pid_t(client->Pid()), SIGTERM), 0);
        EXPECT_TRUE(client->WaitForEnd());
        EXPECT_EQ(client->Process().exitCode(), 0);
        EXPECT_TRUE(client->Boxes().isEmpty()) << client->Boxes().join(u'|').toStdString();
    }
    EXPECT_EQ(scalar(database, kClosedConnections, first), 1);
    EXPECT_EQ(scalar(database, kClosedConnections, second), 1);

    // The database keeps the group that lets every member open it.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(database).constData(), &st), 0);
    const struct group* shared = ::getgrnam("roradozuro");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(st.st_gid, shared->gr_gid);
    EXPECT_EQ(st.st_mode & 0060, 0060u);
}
