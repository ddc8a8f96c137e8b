// The start of the client: the connection routine against databases in every state the
// registration and the version check can answer, the lock of the connection's row, the
// activity report and the handler of database errors.
#include "db/DatabaseFileError.h"
#include "db/DefaultDatabase.h"
#include "framework/analysis/DBExtAggregatePreview.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/forms/DBExtForm.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "platform/GroupBoxFrameStyle.h"
#include "platform/IBDatabase.h"
#include "platform/InterfaceStyle.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "platform/Registry.h"
#include "platform/SystemNames.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Commontypes.h"
#include "shell/Errorlog.h"
#include "shell/Maindatamodule.h"
#include "shell/Mainappform.h"
#include "shell/Regsettingspaths.h"
#include "shell/Systemversionchecker.h"
#include "shell/Windowcodes.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QStyle>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One call of the shell's message box as the fixture's handler saw it, kept so that a test can
// compare text and flags after the call has returned.
struct Box {
    QString text;
    unsigned flags = 0;
    int shield = 0;
};

// A database with the schema and the running account as its first user, made once and copied
// for every test.
QString templateDatabase()
{
    // Both statics are made on the first call. The folder is declared first because the path's
    // initializer uses it, and so it also outlives the path at the end of the program.
    static testsupport::TempFolder folder;
    static const QString path = [] {
        const QString p = folder.file(QStringLiteral("template.fdb"));
        db::EnsureDefaultDatabase(p);
        return p;
    }();
    return path;
}

// Opens an attachment separate from the client's own, so a test can prepare data or compete for
// locks as another session. The caller owns it and closes it before a step that needs the file to
// itself.
std::unique_ptr<TIBDatabase> attach(const QString& path)
{
    auto database = std::make_unique<TIBDatabase>();
    database->SetDatabaseName(path);
    database->Params() = QStringList{QStringLiteral("user_name=REVIROZE"), QStringLiteral("password=test"),
                                     QStringLiteral("lc_ctype=UTF8")};
    database->Open();
    return database;
}

// Registers the connection in the transaction as the account that made the database.
void registerAsTheAccount(TIBDatabase& database, TIBTransaction& transaction)
{
    // The registration runs in the caller's transaction and is not committed here, so the caller
    // decides whether it lasts.
    TIBSQL statement(&database, &transaction);
    statement.SetSQLText(QStringLiteral("SELECT RESULT FROM SYS$INSERTCONNECTION('tests', 0, :LOGIN, 'tests')"));
    statement.ParamByName(QStringLiteral("LOGIN")).SetAsString(platform::LocalUserName());
    statement.ExecQuery();
    statement.Close();
}

// Runs one statement in a transaction of its own and commits it, so the next call sees its effect.
// With nowait a row held elsewhere raises an error at once. A failing statement leaves by its
// exception before the commit, which the test of the refused delete relies on.
void execute(TIBDatabase& database, const QString& sql)
{
    TIBTransaction transaction(&database);
    transaction.Params() = QStringList{QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                                       QStringLiteral("nowait")};
    transaction.StartTransaction();
    TIBSQL statement(&database, &transaction);
    // The users and the program units take writes from a user with full rights: the account
    // that made the database.
    if (sql.contains(QLatin1String("SYS_USERS")) || sql.contains(QLatin1String("SYS_PROGRAM_UNITS")))
        registerAsTheAccount(database, transaction);
    statement.SetSQLText(sql);
    statement.ExecQuery();
    statement.Close();
    transaction.Commit();
}

// SYS$INSERTCONNECTION replaced by one that registers a connection and answers `result`.
QString registrationAnswering(int result)
{
    // The replacement still inserts the connection row and its lock row and returns the new id, so
    // what follows an accepted answer finds the rows it needs. Only the answer is fixed: with -4
    // the body contains "RESULT = -4;".
    return QStringLiteral(
               "ALTER PROCEDURE SYS$INSERTCONNECTION (COMPUTERNAME VARCHAR(255), OSSESSIONID BIGINT, "
               "OSUSERNAME VARCHAR(256), APPNAME VARCHAR(255)) RETURNS (CONNECTIONID INTEGER, RESULT INTEGER) AS "
               "BEGIN "
               "  INSERT INTO SYS_CONNECTIONS (USER_ID, ATTACHMENT_ID, CONNECT_TIME) "
               "    VALUES ((SELECT MIN(USER_ID) FROM SYS_USERS), CURRENT_CONNECTION, CURRENT_TIMESTAMP) "
               "    RETURNING CONNECTION_ID INTO :CONNECTIONID; "
               "  INSERT INTO SYS_CONNECTION_LOCKS (CONNECTION_ID) VALUES (:CONNECTIONID); "
               "  RESULT = %1; "
               "  SUSPEND; "
               "END")
        .arg(result);
}

// Gives a test its own registry, folder and copy of the template database, and records message
// boxes instead of showing them. The usual order is prepare, then connect, then checks on module_,
// form() and boxes_. Tests that run several starts in one body call TearDown and SetUp themselves
// between the rounds.
class Startup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The handler reads answer_ when a box comes up, so a test can change the user's reply
        // between two steps. It does not clear boxes_, and neither does SetUp: boxes add up until
        // a test empties the list.
        SetShellMessageBox([this](QWidget*, const QString& text, unsigned flags, int shield) {
            boxes_.push_back({text, flags, shield});
            return answer_;
        });
        path_ = folder_.file(QStringLiteral("roradozuro.fdb"));
        QFile::remove(path_);
        ASSERT_TRUE(QFile::copy(templateDatabase(), path_));
    }

    void TearDown() override
    {
        // This also runs in the middle of tests, before any window or module was made. Deleting a
        // null pointer and resetting an empty unique_ptr do nothing, so MainAppForm has to be null
        // whenever there is no main window. The message handler goes last, so a box raised while
        // the window or the module is destroyed is still caught.
        delete MainAppForm;
        module_.reset();
        SetShellMessageBox({});
    }

    // Points the machine's connection setting at the path.
    void configure(const QString& path)
    {
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        // With lazy writing off, closing the key flushes the value instead of leaving that for
        // later, and the client started next finds it.
        registry.SetLazyWrite(false);
        ASSERT_TRUE(registry.OpenKey(GetSystemRegistryPath(QStringLiteral("Connections")), true));
        registry.WriteString(QStringLiteral("DatabaseName"), path);
        registry.CloseKey();
    }

    void prepare(const QStringList& statements)
    {
        // The statements are committed one after another in the given order, so a later one can
        // build on an earlier one. The attachment is closed before the client starts.
        auto database = attach(path_);
        for (const QString& sql : statements)
            execute(*database, sql);
        database->Close();
    }

    bool connect()
    {
        // The setting must be in the registry before ConnectDatabase looks for the database. The
        // main window is created with no pointer kept here: it is reached through MainAppForm, and
        // TearDown deletes it. The result is returned unchecked, because many tests expect a
        // refusal.
        configure(path_);
        module_ = std::make_unique<TAppDataModule>();
        new TMainAppForm();
        return module_->ConnectDatabase();
    }

    QString onlyMessage() const
    {
        // Any count other than one becomes a text such as "<0 boxes>" or "<2 boxes>", so a
        // comparison with the expected message fails and shows the count.
        return boxes_.size() == 1 ? boxes_.front().text : QStringLiteral("<%1 boxes>").arg(boxes_.size());
    }

    // Members are destroyed in reverse order, so the module goes before the folder and the
    // registry it works with.
    testsupport::TempRegistry registry_;
    testsupport::TempFolder folder_;
    QString path_;
    std::vector<Box> boxes_;
    int answer_ = IDOK;
    std::unique_ptr<TAppDataModule> module_;
};

// The main window of the moment: applying the settings makes it anew when the style changes.
TMainAppForm* form()
{
    return MainAppForm;
}

// One refused start: the statements that put the database into the state, then the text and the
// button and icon flags of the single box expected. The name appears in the trace of a failure.
struct RefusalCase {
    const char* name;
    QStringList statements;
    QString message;
    unsigned flags;
};

TEST_F(Startup, EveryRefusalEndsTheStartWithItsOwnMessage)
{
    const QString user = platform::LocalUserName();
    const QString program = platform::ProgramFileName();
    // The unit versions 1001 and 999 lie one step to either side of 1000, the number at which the
    // program is neither older nor newer. Two cases share the obsolete-version text and differ
    // only in their flags, a question in one and a plain OK in the other, so the text alone would
    // not tell them apart. The access time opens 120 minutes from now and closes at 121: at 23:00
    // it runs from 01:00 to 01:01, which leaves the present moment outside.
    const QList<RefusalCase> cases = {
        {"program older than the database",
         {QStringLiteral("UPDATE SYS_PROGRAM_UNITS SET UNIT_VERSION_NUM = 1001 WHERE UNIT_SYS_CODE = 'CL004'")},
         Asr::_msgObsoleteProgramVersion, MB_YESNO | MB_ICONWARNING},
        {"program newer than the database",
         {QStringLiteral("UPDATE SYS_PROGRAM_UNITS SET UNIT_VERSION_NUM = 999 WHERE UNIT_SYS_CODE = 'CL004'")},
         Asr::_msgIncorrectProgramVersion, MB_OK | MB_ICONERROR},
        {"no program unit",
         {QStringLiteral("DELETE FROM SYS_PROGRAM_UNITS WHERE UNIT_SYS_CODE = 'CL004'")},
         Asr::_msgProgramModuleDontExists, MB_OK | MB_ICONERROR},
        {"obsolete program (-1)",
         {QStringLiteral("UPDATE SYS_PROGRAM_UNITS SET IS_OBSOLETE = 1, UNIT_FILE_NAME = '%1' "
                         "WHERE UNIT_SYS_CODE = 'CL004'").arg(program)},
         Asr::_msgObsoleteProgramVersion, MB_OK | MB_ICONWARNING},
        {"user not registered (-2)",
         {QStringLiteral("UPDATE SYS_USERS SET USER_LOGIN = USER_LOGIN || '-former'")},
         QString(Asr::_msgNoUser).replace(QStringLiteral("%s"), user), MB_OK | MB_ICONERROR},
        {"user disabled (-3)",
         // The database keeps an active user with full rights: another one is made first.
         {QStringLiteral("INSERT INTO SYS_USERS (USER_LOGIN, COMPOSITE_NAME, FULL_RIGHTS) "
                         "VALUES ('start.keeper', 'Адміністратор', 1)"),
          QStringLiteral("UPDATE SYS_USERS SET IS_ACTIVE = 0 WHERE USER_LOGIN <> 'start.keeper'")},
         QString(Asr::_msgUserInactive).replace(QStringLiteral("%s"), user), MB_OK | MB_ICONERROR},
        {"not at this time (-5)",
         {QStringLiteral("UPDATE SYS_USERS SET ACCESS_TIME_BEGIN = DATEADD(2 HOUR TO CURRENT_TIME), "
                         "ACCESS_TIME_END = DATEADD(121 MINUTE TO CURRENT_TIME)")},
         Asr::_msgNotAccesByTime, MB_OK | MB_ICONERROR},
        {"unknown negative answer",
         {registrationAnswering(-4)},
         QString(Asr::_msgUnhandledError).replace(QStringLiteral("%s"), QStringLiteral("SYS$INSERTCONNECTION RESULT = -4")),
         MB_OK | MB_ICONERROR},
    };
    // Each case is a full start of its own. The previous window and module must be gone before the
    // database file is removed and copied again, and the list of boxes is emptied by hand because
    // SetUp keeps it.
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        QFile::remove(path_);
        boxes_.clear();
        SetUp();
        prepare(c.statements);
        EXPECT_FALSE(connect());
        EXPECT_EQ(onlyMessage(), c.message);
        // An EXPECT does not stop the test, so the list is checked before front() is used on it.
        if (!boxes_.empty()) {
            EXPECT_EQ(boxes_.front().flags, c.flags);
        }
        EXPECT_FALSE(form()->isVisible());
        EXPECT_EQ(module_->ConnectionId, 0);
        // The hook is taken off first, so that closing does not run the end-of-session work for a
        // connection that was never accepted and has the id 0.
        module_->AppDatabase->BeforeDisconnect = nullptr;
        module_->AppDatabase->Close();
    }
}

TEST_F(Startup, AMissingOrForeignFileIsReportedWithoutConnecting)
{
    // The file looked for is named under the message.
    path_ = folder_.file(QStringLiteral("absent.fdb"));
    EXPECT_FALSE(connect());
    EXPECT_EQ(onlyMessage(), Asr::_msgDatabaseFileIsAbsent + QStringLiteral("\r\nФайл: «") + path_
                                 + QStringLiteral("»"));

    // Junk the engine takes for no database (335544323), and junk too short to be one, which
    // fails as a read (335544344): the system's words, naming the file.
    for (const int size : {20000, 100}) {
        SCOPED_TRACE(size);
        boxes_.clear();
        // SetUp points path_ at a fresh copy of the good database, so the junk name has to be set
        // after it, not before.
        TearDown();
        SetUp();
        path_ = folder_.file(QStringLiteral("junk.fdb"));
        QFile junk(path_);
        // The second round writes to the same name. Without truncation its 100 bytes would only
        // overwrite the start of the 20000 left by the first round.
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
        junk.write(QByteArray(size, 'x'));
        junk.close();
        EXPECT_FALSE(connect());
        EXPECT_EQ(onlyMessage(), db::_strNotADatabaseFile.toString().arg(path_));
        EXPECT_FALSE(module_->AppDatabase->Connected());
    }
}

// A machine the configurator never set up: the client reads the default path and writes
// nothing into the machine's settings while it reads them.
TEST_F(Startup, ReadingTheConnectionOfAFreshMachineCreatesNoKey)
{
    // Dropping the trees in memory makes the probe look at what was really stored. It opens with
    // read access and only asks whether the key exists, so the check cannot create the key itself.
    const auto systemKeyExists = [] {
        testsupport::TempRegistry::forgetTrees();
        TRegistry probe(KEY_READ);
        probe.SetRootKey(HKEY_LOCAL_MACHINE);
        return probe.KeyExists(GetSystemRegistryPath());
    };
    ASSERT_FALSE(systemKeyExists());
    // The start is spelled out here because connect() first writes the connection setting, and
    // that would create the very key whose absence is tested. The result of ConnectDatabase is
    // ignored: the path and the key are what count.
    module_ = std::make_unique<TAppDataModule>();
    new TMainAppForm();
    module_->ConnectDatabase();
    EXPECT_TRUE(module_->DatabasePath.endsWith(QStringLiteral("/Database/roradozuro.fdb")));
    EXPECT_FALSE(systemKeyExists()) << "reading the connection created the system key";
}

TEST(AttachError, OnlyKnownFileErrorsHaveTheirOwnMessage)
{
    const QString file = QStringLiteral("/data/roradozuro.fdb");
    const QString login = QStringLiteral("Your user name and password are not defined.");
    struct Case {
        EIBError error;
        QString message;
    };
    // The first and the last error share the SQL code -902 and still fall under the general
    // message with their own text in place of %s. Only 335544323 turns into the message that names
    // the file.
    const QList<Case> cases = {
        // The login error is not a file that is no database.
        {EIBError(-902, 335544472, login, {335544472}), QString(Asr::_msgUnhandledError).replace(QStringLiteral("%s"), login)},
        {EIBError(-922, 335544323, QStringLiteral("file is not a valid database"), {335544323}),
         db::_strNotADatabaseFile.toString().arg(file)},
        {EIBError(-902, 335544721, QStringLiteral("network"), {335544721}),
         QString(Asr::_msgUnhandledError).replace(QStringLiteral("%s"), QStringLiteral("network"))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TAppDataModule::AttachErrorMessage(c.error, file), c.message) << c.error.IBErrorCode();
}

// Every name and text value of a hive, and its binary values read as UTF-16 and as Latin-1.
void collectTexts(TRegistry& registry, const QString& key, QStringList& texts)
{
    // The leading backslash makes the path start at the root key. Without it the recursion would
    // look for the sub key below whichever key was opened last. A key that cannot be opened adds
    // nothing.
    if (!registry.OpenKeyReadOnly(QLatin1Char('\\') + key))
        return;
    QStringList values, keys;
    // Both lists are filled before the recursion, which moves the same registry object on to other
    // keys.
    registry.GetValueNames(values);
    registry.GetKeyNames(keys);
    for (const QString& name : values) {
        texts << name;
        if (registry.GetDataType(name) == rdString || registry.GetDataType(name) == rdExpandString) {
            texts << registry.ReadString(name);
        } else if (registry.GetDataType(name) == rdBinary) {
            // The bytes are read both ways because the text could be stored with one or two bytes
            // per character. Dividing the size by two leaves out an odd last byte: 7 bytes give 3
            // UTF-16 units.
            QByteArray data(registry.GetDataSize(name), '\0');
            registry.ReadBinaryData(name, data.data(), std::int32_t(data.size()));
            texts << QString::fromLatin1(data)
                  << QString::fromUtf16(reinterpret_cast<const char16_t*>(data.constData()), data.size() / 2);
        }
    }
    // At the root the key is empty, so the sub key stands alone. Further down the parts are
    // joined, as "A" and "B" to "A\B".
    for (const QString& sub : keys)
        collectTexts(registry, key.isEmpty() ? sub : key + QLatin1Char('\\') + sub, texts);
}

QStringList hiveTexts(HKEY root)
{
    TRegistry registry(KEY_READ);
    registry.SetRootKey(root);
    QStringList texts;
    collectTexts(registry, QString(), texts);
    return texts;
}

// The password made for a connection is the engine's only: no log, box or hive holds it.
TEST_F(Startup, TheConnectionPasswordIsKeptNowhere)
{
    // The prefix "password=" has 9 characters, so mid(9) returns what follows it. Without such a
    // line the result is empty, and the length check at the end fails.
    const auto passwordOf = [this] {
        for (const QString& line : module_->AppDatabase->Params())
            if (line.startsWith(QStringLiteral("password=")))
                return line.mid(9);
        return QString();
    };
    const QString log = ErrorLogFileName(TApplicationSettings::GetCommonDataFolder());
    // Starts with no log, so the one read later holds just the entries of this test.
    QFile::remove(log);
    QStringList passwords;

    ASSERT_TRUE(connect());
    passwords << passwordOf();
    // Errors that are logged and shown, a lost connection opened again, a closed session.
    module_->HandleDatabaseError(EIBError(-902, 335544722, QStringLiteral("odd"), {335544722}), 0, nullptr, {}, true);
    // The reply agrees to open the lost connection again, so the next call of passwordOf reads the
    // parameters of the second opening. The same reply also accepts the exit question when the
    // window is closed.
    answer_ = IDYES;
    module_->HandleDatabaseError(EIBError(-902, 335544741, QStringLiteral("lost"), {335544741}), 0, nullptr, {}, true);
    passwords << passwordOf();
    form()->close();
    TearDown();
    // boxes_ is deliberately left as it is: the boxes of the first session are searched together
    // with those of the failed start.
    SetUp();
    // A start that fails at the attach.
    path_ = folder_.file(QStringLiteral("junk.fdb"));
    QFile junk(path_);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
    junk.write(QByteArray(20000, 'x'));
    junk.close();
    EXPECT_FALSE(connect());
    // The attach failed, but the parameters made for it are still in the database object, so this
    // password can be looked for as well.
    passwords << passwordOf();

    // These checks on the counts, and the one that the hives hold any text, keep the loops below
    // from passing merely because there was nothing to search.
    ASSERT_EQ(passwords.size(), 3);
    ASSERT_GE(boxes_.size(), 3u);
    QFile logFile(log);
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly)) << "the odd error was logged";
    const QByteArray logged = logFile.readAll();
    // The log is UTF-16, two bytes a unit, so it is decoded before the search. The raw bytes of a
    // password would not be found in it.
    const QString logText = QString::fromUtf16(reinterpret_cast<const char16_t*>(logged.constData()), logged.size() / 2);
    registry_.forgetTrees();   // the hives as the files hold them
    const QStringList stored = hiveTexts(HKEY_CURRENT_USER) + hiveTexts(HKEY_LOCAL_MACHINE);
    ASSERT_FALSE(stored.isEmpty()) << "the session saved its settings";
    for (const QString& password : passwords) {
        // A very short password could turn up in unrelated text by chance, and an empty one is
        // contained in every string.
        ASSERT_GE(password.size(), 8);
        EXPECT_FALSE(logText.contains(password));
        for (const Box& box : boxes_)
            EXPECT_FALSE(box.text.contains(password)) << box.text.toStdString();
        for (const QString& text : stored)
            EXPECT_FALSE(text.contains(password)) << text.toStdString();
    }
}

TEST_F(Startup, AnAcceptedConnectionHoldsItsRowLockedAndReports)
{
    // Two answers count as accepted. For 1 the database keeps its own registration procedure, for
    // 0 it is replaced by the one with the fixed answer. All that follows must hold for both.
    for (int result : {1, 0}) {
        SCOPED_TRACE(result);
        TearDown();
        QFile::remove(path_);
        boxes_.clear();
        SetUp();
        if (result == 0)
            prepare({registrationAnswering(0)});
        ASSERT_TRUE(connect());
        EXPECT_TRUE(boxes_.empty()) << onlyMessage().toStdString();
        EXPECT_TRUE(form()->isVisible());
        ASSERT_NE(module_->ConnectionId, 0);
        EXPECT_TRUE(module_->UpdateTimer->isActive());
        EXPECT_TRUE(module_->LockTransaction->Active());

        // The lock can only be shown from another attachment, since a transaction does not
        // conflict with its own locks. With nowait the attempt fails at once instead of waiting
        // for the client to let go.
        auto other = attach(path_);
        TIBTransaction transaction(other.get());
        transaction.Params() = QStringList{QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                                           QStringLiteral("nowait")};
        transaction.StartTransaction();
        TIBSQL lock(other.get(), &transaction);
        lock.SetSQLText(QStringLiteral("SELECT * FROM SYS_CONNECTION_LOCKS WHERE CONNECTION_ID = %1 WITH LOCK")
                            .arg(module_->ConnectionId));
        try {
            lock.ExecQuery();
            // ADD_FAILURE records the failure and goes on, so the rollback and the rest of the
            // round still run.
            ADD_FAILURE() << "the row was not locked";
        } catch (const EIBError& e) {
            EXPECT_TRUE(IsLockConflict(e)) << e.Message().toStdString();
        }
        transaction.Rollback();

        // The report must leave the lock in place: the lock transaction is active again, or still,
        // when the call returns.
        EXPECT_EQ(module_->UpdateActivity(true), 1);
        EXPECT_TRUE(module_->LockTransaction->Active());
        other->Close();
        module_->AppDatabase->Close();   // reports activity 0
        EXPECT_FALSE(module_->UpdateTimer->isActive());
    }
}

// The activity report waits for a connection row that another transaction holds, up to its
// lock timeout, and then reports the record as locked instead of freezing the program.
TEST_F(Startup, TheActivityReportWaitsForAHeldRowOnlyUntilItsLockTimeout)
{
    // The row held here is the one in SYS_CONNECTIONS, which the activity report writes. The
    // client's own lasting lock is on SYS_CONNECTION_LOCKS, so the second attachment can take this
    // one without a conflict.
    ASSERT_TRUE(connect());
    auto other = attach(path_);
    TIBTransaction holder(other.get());
    holder.Params() = QStringList{QStringLiteral("read_committed"), QStringLiteral("rec_version"), QStringLiteral("nowait")};
    holder.StartTransaction();
    TIBSQL hold(other.get(), &holder);
    hold.SetSQLText(QStringLiteral("SELECT CONNECTION_ID FROM SYS_CONNECTIONS WHERE CONNECTION_ID = %1 WITH LOCK")
                        .arg(module_->ConnectionId));
    hold.ExecQuery();

    QElapsedTimer timer;
    timer.start();
    // UpdateActivity has three answers in these tests: 1 for a written report, -1 for a row locked
    // by another, 0 for a row that is gone.
    EXPECT_EQ(module_->UpdateActivity(true), -1);
    // The lower bound proves a real wait, as a nowait attempt would return almost at once. The
    // upper bound is wide on purpose and only separates a timeout from a hang.
    EXPECT_GE(timer.elapsed(), 9000) << "it waited for the row";
    EXPECT_LT(timer.elapsed(), 120000);
    EXPECT_EQ(onlyMessage(), QString(Asr::_msgRecordIsLock));
    holder.Rollback();
    other->Close();

    boxes_.clear();
    EXPECT_EQ(module_->UpdateActivity(true), 1) << "the row free again";
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(Startup, AConnectionRowThatIsGoneEndsTheSession)
{
    ASSERT_TRUE(connect());
    // Committing releases the client's lock on its row. Otherwise the delete from the other
    // attachment would end in a lock conflict.
    module_->LockTransaction->Commit();
    // Only a tool on the file that switches the lock rows' guard off removes one.
    auto other = attach(path_);
    // The trigger has to be switched off and committed before the delete runs, which is why these
    // are two calls of execute.
    execute(*other, QStringLiteral("ALTER TRIGGER SYS_CONNECTION_LOCKS_BIUD_GUARD INACTIVE"));
    execute(*other, QStringLiteral("DELETE FROM SYS_CONNECTION_LOCKS WHERE CONNECTION_ID = %1").arg(module_->ConnectionId));
    other->Close();
    EXPECT_EQ(module_->UpdateActivity(true), 0);
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(Startup, DatabaseErrorsBecomeTheirMessages)
{
    ASSERT_TRUE(connect());
    ASSERT_TRUE(bool(DatabaseErrorHandler));

    // A user row still referenced by its connection (beside another user with full rights, whom
    // the database keeps).
    execute(*module_->AppDatabase, QStringLiteral("INSERT INTO SYS_USERS (USER_LOGIN, COMPOSITE_NAME, FULL_RIGHTS) "
                                                  "VALUES ('start.keeper', 'Адміністратор', 1)"));
    // The delete reaches the account's own user row, which the connection made above still refers
    // to. The error is real here, unlike the hand-made ones below, so it carries the engine's full
    // text from which the message is built.
    try {
        execute(*module_->AppDatabase, QStringLiteral("DELETE FROM SYS_USERS WHERE USER_LOGIN <> 'start.keeper'"));
        FAIL() << "the delete was not refused";
    } catch (const EIBError& e) {
        EXPECT_FALSE(DatabaseErrorHandler(e, 0x1F00A, nullptr, {}, true));
    }
    EXPECT_EQ(onlyMessage(), QString(Asr::_msgDefForeignKeyError).replace(QStringLiteral("%s"), QStringLiteral("Підключення до системи")));

    struct Case {
        EIBError error;
        int operationCode;
        QString message;
    };
    // Three different engine codes for a lock lead to one message. The permission error goes the
    // other way: the same error gives one text for a plain window code and another for an action
    // code or a code made by WriteOperationCode. So the operation code chooses the text, not the
    // error alone.
    const QList<Case> cases = {
        {EIBError(-913, 335544336, QStringLiteral("deadlock"), {335544336, 335544451}), wcComplaintAccounting, Asr::_msgRecordIsLock},
        {EIBError(-901, 335544345, QStringLiteral("lock conflict"), {335544345}), wcComplaintAccounting, Asr::_msgRecordIsLock},
        {EIBError(-901, 335544510, QStringLiteral("lock time-out on wait transaction"), {335544510}), wcComplaintAccounting,
         Asr::_msgRecordIsLock},
        {EIBError(-551, 335544352, QStringLiteral("no permission"), {335544352}), wcComplaintAccounting, Asr::_msgNoPrivilege},
        {EIBError(-551, 335544352, QStringLiteral("no permission"), {335544352}), 0x1F00A, Asr::_msgNoPermissionForAction},
        {EIBError(-551, 335544352, QStringLiteral("no permission"), {335544352}), WriteOperationCode(wcComplaintAccounting),
         Asr::_msgNoPermissionForAction},
        {EIBError(-902, 335544722, QStringLiteral("odd"), {335544722}), 0,
         QString(Asr::_msgUnhandledError).replace(QStringLiteral("%s"), QStringLiteral("odd"))},
    };
    for (const Case& c : cases) {
        boxes_.clear();
        EXPECT_FALSE(module_->HandleDatabaseError(c.error, c.operationCode, nullptr, {}, true));
        EXPECT_EQ(onlyMessage(), c.message) << c.error.IBErrorCode();
    }

    // Without a box the permission message goes to the callback, or travels as an exception.
    boxes_.clear();
    const EIBError noPrivilege(-551, 335544352, QStringLiteral("no permission"), {335544352});
    // The last argument false asks for no box. With a callback the text is handed to it, and with
    // an empty one the call throws, so a caller that passes neither a box nor a callback must be
    // ready for an exception.
    QString passed;
    module_->HandleDatabaseError(noPrivilege, 0, nullptr, [&](const QString& m) { passed = m; }, false);
    EXPECT_EQ(passed, QString(Asr::_msgNoPrivilege));
    EXPECT_THROW(module_->HandleDatabaseError(noPrivilege, 0, nullptr, {}, false), Exception);
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(Startup, TheUsersSettingsAreLoadedAndAppliedAfterTheConnection)
{
    // The general settings come from the user's hive; the style only from the database store.
    {
        TWinRegistryController store;
        ASSERT_TRUE(store.OpenKey(GetSettingsRegistryPath(false, QStringLiteral("AppSettings"), false), true));
        // The path is remembered because opening "Confirmations" moves the store into that sub
        // key. To write the next group it has to return to AppSettings first. Otherwise
        // "LookupSettings" would be created under the wrong key.
        const QString path = store.GetCurrentPath();
        ASSERT_TRUE(store.OpenKey(QStringLiteral("Confirmations"), true));
        store.WriteBool(QStringLiteral("Exit"), false);
        store.CloseKey();
        ASSERT_TRUE(store.OpenKey(path, false));
        ASSERT_TRUE(store.OpenKey(QStringLiteral("LookupSettings"), true));
        store.WriteBool(QStringLiteral("AutoRefresh"), true);
        store.CloseKey();
        ASSERT_TRUE(store.OpenKey(path, false));
        // A decoy: this valid style in the user's hive must be ignored. If it were read, the
        // loaded style would be named "Registry" instead of "Office".
        const QByteArray foreign = platform::InterfaceStyle{QStringLiteral("Registry"), {}, QStringLiteral("QLabel{}")}.ToStream();
        store.WriteBinaryData(QStringLiteral("ApplicationStyle"), foreign.constData(), std::int32_t(foreign.size()));
    }
    const platform::InterfaceStyle chosen{QStringLiteral("Office"), QStringLiteral("Fusion"),
                                          QStringLiteral("QMdiArea { background: #d0d8e0; }")};
    {
        auto database = attach(path_);
        // The settings in the database are written by a registered user's client.
        {
            TIBTransaction transaction(database.get());
            transaction.StartTransaction();
            // The registration is committed before the store writes anything, so the writes come
            // from an attachment already known as a registered user.
            registerAsTheAccount(*database, transaction);
            transaction.Commit();
        }
        TFBRegistryController store(database.get());
        ASSERT_TRUE(store.OpenKey(GetSettingsRegistryPath(true, QStringLiteral("AppSettings"), false), true));
        const QByteArray stream = chosen.ToStream();
        store.WriteBinaryData(QStringLiteral("ApplicationStyle"), stream.constData(), std::int32_t(stream.size()));
        store.CloseKey();
        database->Close();
    }
    // The settings and the application's style belong to the whole process and would leak into the
    // next tests. A destructor restores them even when an ASSERT leaves the body early. The style
    // is emptied before Apply, because Apply is what carries it over to the application.
    struct StyleBack {
        ~StyleBack()
        {
            GetApplicationSettings().Style = {};
            GetApplicationSettings().Apply();
            GetApplicationSettings().Confirmations.Exit = true;
            GetApplicationSettings().LookupSettings.SetDefaults();
            DefaultDirectoryLookUpSettings().SetDefaults();
        }
    } styleBack;

    ASSERT_TRUE(connect());
    EXPECT_TRUE(boxes_.empty()) << onlyMessage().toStdString();
    const TApplicationSettings& settings = GetApplicationSettings();
    EXPECT_FALSE(settings.Confirmations.Exit);
    EXPECT_TRUE(settings.LookupSettings.AutoRefresh);
    EXPECT_TRUE(DefaultDirectoryLookUpSettings().AutoRefresh); // every new lookup starts from it
    EXPECT_EQ(settings.Style, chosen);
    EXPECT_EQ(qApp->styleSheet(), chosen.Sheet);
    // While a sheet is set it lies over the widget style, so it is removed to let the name beneath
    // be read. The name is compared in lower case, since the setting spells it "Fusion".
    qApp->setStyleSheet(QString()); // the widget style under the sheet
    EXPECT_EQ(platform::WidgetStyleName().toLower(), QStringLiteral("fusion"));
    // The shared dialogs keep their window state under the user's window settings.
    EXPECT_EQ(AggregatePreviewLoadPath(), settings.GetWindowSettingsPath(QStringLiteral("AggregatePreview"), true));
    EXPECT_EQ(AggregatePreviewSavePath(), settings.GetWindowSettingsPath(QStringLiteral("AggregatePreview"), false));
    EXPECT_TRUE(AggregatePreviewLoadPath().endsWith(QStringLiteral("WindowSettings\\AggregatePreview")));

    // Without the confirmation the main window closes at once.
    form()->close();
    EXPECT_FALSE(form()->isVisible());
    EXPECT_TRUE(boxes_.empty());
}

TEST(InterfaceStyle, OnlyAValidStreamIsAStyle)
{
    platform::InterfaceStyle style{QStringLiteral("kept"), {}, {}};
    // The rejected streams are an empty one, text that is not JSON, an array in place of an
    // object, an unknown base style and a sheet that is a number. None of them may touch the style
    // passed in, so a caller can keep its present style on failure.
    for (const char* stream : {"", "not json", "[1]", "{\"base\":\"NoSuchStyle\"}", "{\"sheet\":5}"}) {
        EXPECT_FALSE(platform::InterfaceStyle::FromStream(QByteArray(stream), style)) << stream;
        EXPECT_EQ(style.Name, QStringLiteral("kept"));
    }
    // A missing sheet is allowed and stays empty, and the base is kept in the spelling it was
    // given.
    ASSERT_TRUE(platform::InterfaceStyle::FromStream(QByteArray("{\"name\":\"n\",\"base\":\"fusion\"}"), style));
    EXPECT_EQ(style, (platform::InterfaceStyle{QStringLiteral("n"), QStringLiteral("fusion"), {}}));
    platform::InterfaceStyle back;
    ASSERT_TRUE(platform::InterfaceStyle::FromStream(style.ToStream(), back));
    EXPECT_EQ(back, style);
}

TEST_F(Startup, LeavingTheProgramIsConfirmedWhenTheSettingsAskForIt)
{
    ASSERT_TRUE(connect());
    // The question depends on a setting shared by the whole process, so tests that turn it off
    // have to turn it on again.
    ASSERT_TRUE(GetApplicationSettings().Confirmations.Exit);
    answer_ = IDNO;
    form()->close();
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, QString(Asr::_msgSystemQuitConfirm));
    // MB_DEFBUTTON2 preselects the second button, No, so pressing Enter by mistake does not end
    // the program.
    EXPECT_EQ(boxes_[0].flags, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    EXPECT_TRUE(form()->isVisible());
    EXPECT_TRUE(module_->AppDatabase->Connected());

    answer_ = IDYES;
    form()->close();
    EXPECT_FALSE(form()->isVisible());
    EXPECT_FALSE(module_->AppDatabase->Connected());
}

namespace {
// A data window whose action ends when the database refuses it.
class ActionWindow : public TDBExtForm {
public:
    ActionWindow() : TDBExtForm(nullptr, false, nullptr, nullptr, -1, true, nullptr) {}
    // Only counts the calls and does not pass them on to the base class.
    void AfterAction() override { ++afterActions; }
    int afterActions = 0;
};
} // namespace

TEST_F(Startup, ARefusedActionGivesTheWindowItsControlsBackBeforeTheMessage)
{
    ASSERT_TRUE(connect());
    ActionWindow* window = CreateDBExtForm<ActionWindow>();
    // Stays -1 if no box comes up. The handler copies the counter at the moment of the message, so
    // 1 proves that the window was released before the user was told, and 0 would mean the reverse
    // order.
    int afterActionsAtMessage = -1;
    SetShellMessageBox([&](QWidget*, const QString&, unsigned, int) {
        afterActionsAtMessage = window->afterActions;
        return IDOK;
    });
    const EIBError noPrivilege(-551, 335544352, QStringLiteral("no permission"), {335544352});
    EXPECT_FALSE(module_->HandleDatabaseError(noPrivilege, wcComplaintAccounting, window, {}, true));
    EXPECT_EQ(afterActionsAtMessage, 1);
    // Other errors are not the end of the window's action.
    const EIBError lock(-901, 335544345, QStringLiteral("lock conflict"), {335544345});
    // A lock conflict leaves the counter at 1, so AfterAction is not called for it. The window is
    // then deleted here, before TearDown takes the module away.
    module_->HandleDatabaseError(lock, wcComplaintAccounting, window, {}, true);
    EXPECT_EQ(window->afterActions, 1);
    delete window;
}

TEST_F(Startup, ALostConnectionIsTrueOnlyWhenOpenAgain)
{
    ASSERT_TRUE(connect());
    // The id is remembered to show further down that opening the connection again continues the
    // same session instead of registering a new one.
    const int id = module_->ConnectionId;
    const EIBError lost(-902, 335544741, QStringLiteral("connection lost"), {335544741});
    const QString log = ErrorLogFileName(TApplicationSettings::GetCommonDataFolder());
    QFile::remove(log);

    // Logged under the code of the operation that lost it, as every other entry.
    answer_ = IDNO;
    EXPECT_FALSE(module_->HandleDatabaseError(lost, 0x1B014, nullptr, {}, true));
    EXPECT_FALSE(module_->AppDatabase->Connected());
    QFile logFile(log);
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    const QByteArray logged = logFile.readAll();
    const QString logText = QString::fromUtf16(reinterpret_cast<const char16_t*>(logged.constData()), logged.size() / 2);
    // The operation code is written as eight hexadecimal digits, so 0x1B014 becomes 0001B014. The
    // SQL code and the engine code follow on the same line, the message on the next.
    EXPECT_TRUE(logText.contains(QStringLiteral(" 0001B014 -902 335544741\r\nconnection lost"))) << logText.toStdString();
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_.front().text, QString(Asr::_msgNetworkError));
    // Refusing ends the program: its quit closes the main window without the exit question.
    form()->show();
    form()->close();
    EXPECT_FALSE(form()->isVisible());
    EXPECT_EQ(boxes_.size(), 1u);

    boxes_.clear();
    answer_ = IDYES;
    // True is returned only after the session is whole again: the database open, the row locked,
    // the timer running and the disconnect hook back in place. A caller may then repeat its work.
    EXPECT_TRUE(module_->HandleDatabaseError(lost, 0, nullptr, {}, true));
    EXPECT_TRUE(module_->AppDatabase->Connected());
    EXPECT_EQ(module_->ConnectionId, id);
    EXPECT_TRUE(module_->LockTransaction->Active());
    EXPECT_TRUE(module_->UpdateTimer->isActive());
    EXPECT_TRUE(bool(module_->AppDatabase->BeforeDisconnect));

    // The file is gone: every attempt fails, and giving up answers false.
    boxes_.clear();
    // Without the hook, closing sends no last report. The database has to be closed before its
    // name can be changed.
    module_->AppDatabase->BeforeDisconnect = nullptr;
    module_->AppDatabase->Close();
    module_->AppDatabase->SetDatabaseName(folder_.file(QStringLiteral("gone.fdb")));
    int asked = 0;
    SetShellMessageBox([&](QWidget*, const QString& text, unsigned, int) {
        boxes_.push_back({text, 0, 0});
        // The counter is raised before it is compared: the first and second box give 1 and 2 and
        // are answered Yes, the third gives 3 and is answered No. Hence the three boxes expected
        // below, the last one with the reconnect text.
        return ++asked < 3 ? IDYES : IDNO;
    });
    EXPECT_FALSE(module_->HandleDatabaseError(lost, 0, nullptr, {}, true));
    ASSERT_EQ(boxes_.size(), 3u);
    EXPECT_EQ(boxes_.back().text, QString(Asr::_msgReconnectError));
}

namespace {
// A register of the main window whose own close question can be answered Cancel.
class RefusingRegister : public TDBExtForm {
public:
    explicit RefusingRegister(QWidget* owner) : TDBExtForm(owner, false, nullptr, nullptr, -1, false, nullptr)
    {
        resize(300, 200);
    }
    bool Refuse = true;

protected:
    // While Refuse is set the base class is not even asked. Once it is cleared the usual close
    // rules of TDBExtForm apply.
    bool CloseQuery() override { return !Refuse && TDBExtForm::CloseQuery(); }
};

int openWindows(TMainAppForm& form)
{
    int open = 0;
    // Sub-windows that are hidden but still in the list of the MDI area are not counted as open.
    for (QMdiSubWindow* sub : form.MdiArea->subWindowList())
        open += sub->isHidden() ? 0 : 1;
    return open;
}
} // namespace

TEST_F(Startup, AWindowThatStaysOpenCancelsTheExitWithTheDatabaseOpen)
{
    ASSERT_TRUE(connect());
    // With the exit question off, only the refusing window can stop the close, so a visible main
    // window afterwards is its doing.
    GetApplicationSettings().Confirmations.Exit = false;
    form()->show();
    RefusingRegister* window = CreateDBExtForm<RefusingRegister>(form());
    window->Execute();
    ASSERT_NE(window->MdiSubWindow(), nullptr);

    form()->close();
    EXPECT_TRUE(form()->isVisible());
    EXPECT_EQ(openWindows(*form()), 1);
    // The windows have to be asked before the database is closed. In the other order the refusing
    // window would stay open over a closed connection.
    EXPECT_TRUE(module_->AppDatabase->Connected());
    EXPECT_TRUE(module_->LockTransaction->Active());

    // Once the window agrees the exit goes through.
    window->Refuse = false;
    form()->close();
    EXPECT_FALSE(form()->isVisible());
    EXPECT_FALSE(module_->AppDatabase->Connected());
    GetApplicationSettings().Confirmations.Exit = true;
}

TEST_F(Startup, AForcedEndTellsFirstThenRejectsTheModalWindowsAndAsksNothing)
{
    ASSERT_TRUE(connect());
    // The exit question is switched on, so its absence at the end shows that a forced end skips it
    // and not that the setting did.
    ASSERT_TRUE(GetApplicationSettings().Confirmations.Exit);
    form()->show();
    form()->ApplicationIdle(); // the main loop's level
    TDBExtForm* window = CreateDBExtForm<RefusingRegister>(form());
    static_cast<RefusingRegister*>(window)->Refuse = false;
    window->Execute();

    // A dialog over a dialog; the database ends the session while the upper one is up.
    QDialog lower(form());
    QDialog upper(&lower);
    QStringList finished;
    QObject::connect(&lower, &QDialog::finished, [&] { finished << QStringLiteral("lower"); });
    QObject::connect(&upper, &QDialog::finished, [&] { finished << QStringLiteral("upper"); });
    bool connectedWhenUpperReturned = false;
    // 99 is a starting value that cannot be mistaken for the one box expected, should the inner
    // dialog never return.
    std::size_t boxesWhenUpperReturned = 99;
    QTimer::singleShot(0, &lower, [&] {
        // The timer is queued before upper.exec() starts, so it fires inside the event loop of the
        // upper dialog, with lower.exec() still running beneath it. EndSession therefore runs two
        // modal levels deep.
        QTimer::singleShot(0, form(), [&] { form()->EndSession(); });
        EXPECT_EQ(upper.exec(), QDialog::Rejected);
        connectedWhenUpperReturned = module_->AppDatabase->Connected();
        boxesWhenUpperReturned = boxes_.size();
    });
    // Should the end not reject them, the test still ends.
    QTimer::singleShot(5000, &lower, [&] {
        // Accepted differs from the Rejected expected, so a run ended by this timer fails the
        // checks instead of hanging.
        upper.done(QDialog::Accepted);
        lower.done(QDialog::Accepted);
    });
    EXPECT_EQ(lower.exec(), QDialog::Rejected);
    EXPECT_EQ(finished, (QStringList{QStringLiteral("upper"), QStringLiteral("lower")}));
    // While modal loops are still unwinding, the database must stay open, because code after an
    // exec() may yet use it.
    EXPECT_TRUE(connectedWhenUpperReturned);
    // The user was told before his windows went.
    EXPECT_EQ(boxesWhenUpperReturned, 1u);
    // Back in the main loop the rest is carried out.
    EXPECT_TRUE(module_->AppDatabase->Connected());
    EXPECT_TRUE(form()->EndSessionPending());
    // The rest of the end runs from the event loop, so events are processed here in steps of 5 ms.
    // After 200 steps, about a second, the loop gives up and the next check fails.
    for (int i = 0; i < 200 && form()->EndSessionPending(); ++i)
        QTest::qWait(5);
    EXPECT_FALSE(form()->EndSessionPending());
    EXPECT_FALSE(module_->AppDatabase->Connected());
    EXPECT_EQ(openWindows(*form()), 0);

    // The program's quit closes the main window: it asks nothing.
    form()->close();
    EXPECT_FALSE(form()->isVisible());
    // Still one box, the notice that the working time is over: neither the exit question nor a
    // second notice was added.
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, QString(Asr::_msgWorkTimeExhaust));
}

TEST(ProgramUnitVersion, AnUnconnectedDatabaseFailsTheCheck)
{
    TIBDatabase database;
    // Both a closed database and a null pointer give the answer that the check failed, which a
    // caller can tell from a wrong version.
    EXPECT_EQ(CheckProgramUnitVersion(&database, QStringLiteral("CL004"), 1000), puvCheckFailed);
    EXPECT_EQ(CheckProgramUnitVersion(nullptr, QStringLiteral("CL004"), 1000), puvCheckFailed);
}

TEST(ConnectionPassword, HasEightToSeventeenCharactersOfCodesOneTo126)
{
    // The password is different from call to call, so 200 of them are tried to give the limits a
    // fair chance of being reached. Both ends of the length, 8 and 17, are allowed.
    for (int i = 0; i < 200; ++i) {
        const QString password = TAppDataModule::MakeConnectionPassword();
        ASSERT_GE(password.size(), 8);
        ASSERT_LE(password.size(), 17);
        // Code 0 would end the text early in a C string, and 127 and above are outside the
        // permitted range.
        for (QChar c : password)
            ASSERT_TRUE(c.unicode() >= 1 && c.unicode() <= 126);
    }
}

}
