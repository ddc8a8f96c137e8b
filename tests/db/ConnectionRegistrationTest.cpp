// Registering a client's connection: which users the database accepts, the application user
// and his rights as the connection's row gives them (never as a client's context variables
// claim), the guard on the users and their rights, the lock row and the activity report.
#include "support/SchemaTestDatabase.h"

#include "platform/IBError.h"

#include <QTime>

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

const QString kRegister = QStringLiteral(
    "SELECT * FROM SYS$INSERTCONNECTION(:COMPUTERNAME,:OSSESSIONID,:OSUSERNAME,:APPNAME)");
const QString kActivity = QStringLiteral("SELECT * FROM SYS$UPDATEACTIVITY(:CONNECTIONID, :ACTIVITY)");
const QString kLock = QStringLiteral(
    "SELECT * FROM SYS_CONNECTION_LOCKS WHERE CONNECTION_ID=:CONNECTIONID WITH LOCK");
const QString kCurrentUser = QStringLiteral("SELECT SYS$GETCURRENTUSERID() FROM RDB$DATABASE");

// The users of these tests, in the database that the whole test program shares.
class ConnectionRegistration : public ::testing::Test {
protected:
    static constexpr int kFirstUserKey = 990001;

    static void SetUpTestSuite()
    {
        auto database = ConnectWithoutUser(SharedSchemaDatabase());
        auto tr = StartTransaction(*database);
        // Users are written as an administrator, once the program's other tests made one.
        Scalar(*tr, QStringLiteral("INSERT INTO SYS_CONNECTIONS (USER_ID, ATTACHMENT_ID, CONNECT_TIME) SELECT FIRST 1 "
                                   "USER_ID, CURRENT_CONNECTION, CURRENT_TIMESTAMP FROM SYS_USERS "
                                   "WHERE FULL_RIGHTS = 1 AND IS_ACTIVE = 1 ORDER BY USER_ID"));
        const QString now = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
        // The users stay in the shared database, disabled or out of their hours: their keys are
        // their own, far above the users other tests take by number (a user 7 of another test
        // must not be one of these, keeping its hours).
        const QString insert = QStringLiteral(
            "UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME, IS_ACTIVE, ACCESS_TIME_BEGIN, "
            "ACCESS_TIME_END) VALUES (:ID, :LOGIN, :NAME, :ACTIVE, %1, %2) MATCHING (USER_LOGIN)");
        int key = kFirstUserKey;
        const auto add = [&](const char* login, int active, const QString& begin, const QString& end) {
            TIBSQL sql(database.get(), tr.get());
            sql.SetSQLText(insert.arg(begin, end));
            sql.ParamByName(QStringLiteral("ID")).SetAsInteger(key++);
            sql.ParamByName(QStringLiteral("LOGIN")).SetAsString(QString::fromUtf8(login));
            sql.ParamByName(QStringLiteral("NAME")).SetAsString(QString::fromUtf8(login));
            sql.ParamByName(QStringLiteral("ACTIVE")).SetAsInteger(active);
            sql.ExecQuery();
        };
        add("reg.active", 1, QStringLiteral("NULL"), QStringLiteral("NULL"));
        add("reg.disabled", 0, QStringLiteral("NULL"), QStringLiteral("NULL"));
        // A window of access two to three hours from now never holds the present moment.
        add("reg.later", 1, QStringLiteral("DATEADD(2 HOUR TO CAST('%1' AS TIME))").arg(now),
            QStringLiteral("DATEADD(3 HOUR TO CAST('%1' AS TIME))").arg(now));
        add("reg.ping", 1, QStringLiteral("NULL"), QStringLiteral("NULL"));
        // The first user with full rights comes last: from then on only such a user writes users.
        Scalar(*tr, QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME, FULL_RIGHTS) "
                                   "VALUES (:ID, 'reg.admin', 'reg.admin', 1) MATCHING (USER_LOGIN)"),
               {key});
        tr->Commit();
    }

    static QVariantList registerAs(TIBTransaction& tr, const QString& login,
                                   const QString& app = QStringLiteral("roradozuro"))
    {
        return FirstRow(tr, kRegister, {QStringLiteral("PC-01"), 4711, login, app});
    }

    // A client's connection as the client keeps it: registered and committed in its query
    // transaction, which stays open, its lock row held in a transaction of its own.
    struct HeldConnection {
        std::unique_ptr<TIBDatabase> database;
        std::unique_ptr<TIBTransaction> queryTr;
        std::unique_ptr<TIBTransaction> lockTr;
        int id = 0;
    };
    static HeldConnection holdConnection(const QString& login)
    {
        HeldConnection c;
        c.database = ConnectWithoutUser(SharedSchemaDatabase());
        c.queryTr = StartTransaction(*c.database);
        c.id = registerAs(*c.queryTr, login).value(0).toInt();
        c.queryTr->CommitRetaining();
        c.lockTr = StartTransaction(*c.database);
        if (c.id > 0)
            EXPECT_EQ(FirstRow(*c.lockTr, kLock, {c.id}).value(0).toInt(), c.id);
        return c;
    }
};

struct RegistrationCase {
    const char* name;
    const char* login;
    int result;
};

class RegistrationResult : public ConnectionRegistration,
                           public ::testing::WithParamInterface<RegistrationCase> {};

TEST_P(RegistrationResult, AcceptsOrRefusesTheUser)
{
    auto database = ConnectWithoutUser(SharedSchemaDatabase());
    auto tr = StartTransaction(*database);
    const QVariantList row = registerAs(*tr, QString::fromUtf8(GetParam().login));
    ASSERT_EQ(row.size(), 2);
    EXPECT_EQ(row[1].toInt(), GetParam().result);
    if (GetParam().result == 1) {
        EXPECT_GT(row[0].toInt(), 0);
        EXPECT_EQ(Scalar(*tr, kCurrentUser),
                  Scalar(*tr, QStringLiteral("SELECT USER_ID FROM SYS_USERS WHERE USER_LOGIN=:L"),
                         {QString::fromUtf8(GetParam().login)}));
    } else {
        EXPECT_EQ(row[0].toInt(), 0);
        EXPECT_TRUE(Scalar(*tr, kCurrentUser).isNull());
    }
    tr->Rollback();
}

INSTANTIATE_TEST_SUITE_P(Users, RegistrationResult,
                         ::testing::Values(RegistrationCase{"Registered", "reg.active", 1},
                                           RegistrationCase{"OtherLetterCase", "REG.Active", 1},
                                           RegistrationCase{"NotRegistered", "reg.unknown", -2},
                                           RegistrationCase{"NoName", "", -2},
                                           RegistrationCase{"Disabled", "reg.disabled", -3},
                                           RegistrationCase{"NoAccessNow", "reg.later", -5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectionRegistration, ObsoleteProgramIsRefused)
{
    auto database = ConnectWithoutUser(SharedSchemaDatabase());
    auto tr = StartTransaction(*database);
    registerAs(*tr, QStringLiteral("reg.admin"));
    Scalar(*tr, QStringLiteral("UPDATE SYS_PROGRAM_UNITS SET IS_OBSOLETE = 1 WHERE UNIT_SYS_CODE = 'CL004'"));
    EXPECT_EQ(registerAs(*tr, QStringLiteral("reg.active")).value(1).toInt(), -1);
    EXPECT_EQ(registerAs(*tr, QStringLiteral("reg.active"), QStringLiteral("other")).value(1).toInt(), 1);
    tr->Rollback();
}

TEST_F(ConnectionRegistration, RefusalAfterAcceptanceDropsTheApplicationUser)
{
    auto database = ConnectWithoutUser(SharedSchemaDatabase());
    auto tr = StartTransaction(*database);
    registerAs(*tr, QStringLiteral("reg.active"));
    ASSERT_FALSE(Scalar(*tr, kCurrentUser).isNull());
    registerAs(*tr, QStringLiteral("reg.unknown"));
    EXPECT_TRUE(Scalar(*tr, kCurrentUser).isNull());
    tr->Rollback();
}

// The client holds its lock row in one transaction and reports activity in another, which
// waits on conflicts: the report must not touch the lock row, or the client would wait on itself.
TEST_F(ConnectionRegistration, LockRowIsHeldApartFromTheActivityReport)
{
    HeldConnection held = holdConnection(QStringLiteral("reg.ping"));
    TIBDatabase* client = held.database.get();
    TIBTransaction* queryTr = held.queryTr.get();
    TIBTransaction* lockTr = held.lockTr.get();
    const int connectionId = held.id;
    ASSERT_GT(connectionId, 0);

    auto updateTr = StartTransaction(*client, {QStringLiteral("wait"), QStringLiteral("lock_timeout=2")});
    EXPECT_EQ(Scalar(*updateTr, kActivity, {connectionId, 1}).toInt(), 1);
    updateTr->Commit();

    // Another connection cannot take the row while the client holds it.
    auto other = ConnectWithoutUser(SharedSchemaDatabase());
    auto otherTr = StartTransaction(*other);
    try {
        FirstRow(*otherTr, kLock, {connectionId});
        ADD_FAILURE() << "the lock row was taken twice";
    } catch (const EIBError& e) {
        EXPECT_TRUE(IsLockConflict(e)) << e.Message().toStdString();
    }
    otherTr->Rollback();

    lockTr->Commit();
    updateTr->StartTransaction();
    EXPECT_EQ(Scalar(*updateTr, kActivity, {connectionId, 0}).toInt(), 1);
    updateTr->Commit();
    queryTr->Commit();
}

TEST_F(ConnectionRegistration, ActivityReportEndsSessionsTheDatabaseNoLongerAllows)
{
    auto database = ConnectWithoutUser(SharedSchemaDatabase());
    auto tr = StartTransaction(*database);
    const int id = registerAs(*tr, QStringLiteral("reg.active")).value(0).toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Scalar(*tr, kActivity, {id, 1}).toInt(), 1);
    EXPECT_EQ(Scalar(*tr, kActivity, {999999, 1}).toInt(), 0) << "an unknown connection";

    // An administrator's connection disables the user.
    registerAs(*tr, QStringLiteral("reg.admin"));
    Scalar(*tr, QStringLiteral("UPDATE SYS_USERS SET IS_ACTIVE = 0 WHERE USER_LOGIN = 'reg.active'"));
    EXPECT_EQ(Scalar(*tr, kActivity, {id, 1}).toInt(), 0) << "the user was disabled meanwhile";
    tr->Rollback();

    tr->StartTransaction();
    const int second = registerAs(*tr, QStringLiteral("reg.active")).value(0).toInt();
    EXPECT_EQ(Scalar(*tr, kActivity, {second, 0}).toInt(), 1);
    EXPECT_FALSE(Scalar(*tr, QStringLiteral("SELECT DISCONNECT_TIME FROM SYS_CONNECTIONS WHERE CONNECTION_ID=:ID"),
                        {second}).isNull());
    EXPECT_EQ(Scalar(*tr, kActivity, {second, 1}).toInt(), 0) << "a closed connection";
    tr->Rollback();
}

// A reconnection opens a new attachment without registering again; the first report gives it
// its application user back once the lost attachment is gone, never while it still works.
TEST_F(ConnectionRegistration, ActivityReportRestoresTheApplicationUserOfAReconnection)
{
    auto first = ConnectWithoutUser(SharedSchemaDatabase());
    auto tr = StartTransaction(*first);
    const int id = registerAs(*tr, QStringLiteral("reg.active")).value(0).toInt();
    const QVariant user = Scalar(*tr, kCurrentUser);
    tr->Commit();

    auto again = ConnectWithoutUser(SharedSchemaDatabase());
    auto tr2 = StartTransaction(*again);
    EXPECT_TRUE(Scalar(*tr2, kCurrentUser).isNull());
    EXPECT_EQ(Scalar(*tr2, kActivity, {id, 1}).toInt(), 1);
    EXPECT_TRUE(Scalar(*tr2, kCurrentUser).isNull()) << "taken from a connection that still works";
    tr2->Commit();

    first->Close();
    tr2->StartTransaction();
    EXPECT_EQ(Scalar(*tr2, kActivity, {id, 1}).toInt(), 1);
    EXPECT_EQ(Scalar(*tr2, kCurrentUser), user);
    tr2->Rollback();
}

// What a client without rights may try through a tool of its own: the context variables that
// claim another user or full rights change nothing, and neither the users nor their rights in
// a journal take his writes; a user with full rights writes them.
TEST_F(ConnectionRegistration, RightsAreTheRegisteredUsersOwn)
{
    auto database = ConnectWithoutUser(SharedSchemaDatabase());
    auto tr = StartTransaction(*database);
    registerAs(*tr, QStringLiteral("reg.active"));
    const QVariant clerk = Scalar(*tr, kCurrentUser);
    const QVariant admin = Scalar(*tr, QStringLiteral("SELECT USER_ID FROM SYS_USERS WHERE USER_LOGIN = 'reg.admin'"));
    Scalar(*tr, QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'FULL_RIGHTS', '1'), "
                               "RDB$SET_CONTEXT('USER_SESSION', 'USER_ID', :A) FROM RDB$DATABASE"), {admin});
    EXPECT_EQ(Scalar(*tr, kCurrentUser), clerk);
    EXPECT_EQ(Scalar(*tr, QStringLiteral("SELECT SYS$CURRENTUSERHASFULLRIGHTS() FROM RDB$DATABASE")).toInt(), 0);

    const QString journal = QStringLiteral(
        "INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_ID, REG_JOURNAL_CODE, REG_JOURNAL_NAME) "
        "VALUES (990777, 'ПР', 'Журнал прав') RETURNING REG_JOURNAL_ID");
    const QString writes[] = {
        QString(journal).replace(QLatin1String("990777"), QLatin1String("990778")),
        QStringLiteral("UPDATE SYS_USERS SET FULL_RIGHTS = 1 WHERE USER_LOGIN = 'reg.active'"),
        QStringLiteral("INSERT INTO SYS_USERS (USER_LOGIN, COMPOSITE_NAME, FULL_RIGHTS) VALUES ('reg.new', 'reg.new', 1)"),
        QStringLiteral("DELETE FROM SYS_USERS WHERE USER_LOGIN = 'reg.admin'"),
        QStringLiteral("INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) "
                       "SELECT USER_ID, 990777, 2047 FROM SYS_USERS WHERE USER_LOGIN = 'reg.active'"),
    };
    registerAs(*tr, QStringLiteral("reg.admin"));
    Scalar(*tr, journal);
    registerAs(*tr, QStringLiteral("reg.active"));
    for (const QString& write : writes) {
        SCOPED_TRACE(write.toStdString());
        Scalar(*tr, QStringLiteral("SAVEPOINT TRIED"));
        try {
            Scalar(*tr, write);
            ADD_FAILURE() << "a clerk without rights wrote";
        } catch (const EIBError& e) {
            EXPECT_EQ(e.IBErrorCode(), ibx::gdsNoPrivilege) << e.Message().toStdString();
        }
        Scalar(*tr, QStringLiteral("ROLLBACK TO SAVEPOINT TRIED"));
    }
    EXPECT_EQ(Scalar(*tr, QStringLiteral("SELECT FULL_RIGHTS FROM SYS_USERS WHERE USER_LOGIN = 'reg.active'")).toInt(), 0);

    registerAs(*tr, QStringLiteral("reg.admin"));
    EXPECT_EQ(Scalar(*tr, QStringLiteral("SELECT SYS$CURRENTUSERHASFULLRIGHTS() FROM RDB$DATABASE")).toInt(), 1);
    EXPECT_NO_THROW(Scalar(*tr, writes[4]));
    EXPECT_NO_THROW(Scalar(*tr, writes[1]));
    tr->Rollback();
}

// Whether the statement is refused with the engine's no-privilege error; what it did is undone.
bool refusedWrite(TIBTransaction& tr, const QString& sql, const QVariantList& values = {})
{
    Scalar(tr, QStringLiteral("SAVEPOINT TRIED"));
    bool refused = false;
    try {
        Scalar(tr, sql, values);
    } catch (const EIBError& e) {
        refused = e.IBErrorCode() == ibx::gdsNoPrivilege;
        EXPECT_TRUE(refused) << e.Message().toStdString();
    }
    Scalar(tr, QStringLiteral("ROLLBACK TO SAVEPOINT TRIED"));
    return refused;
}

// The system's tables that the schema fills take the writes of their own writers only: the
// program units, the user groups, the transferred data types, the kinds of statistical reports,
// the schema's version and list of tables and the log's entries as they stand of a user with
// full rights; the templates, the
// obtaining types, the categories of organisations, the declarants' search names, the settings
// kept in the database and new log entries of a registered user.
// A session of no registered user (any tool on the file) writes none of them.
TEST_F(ConnectionRegistration, SystemTablesTakeTheWritesOfTheirWritersOnly)
{
    struct Write {
        const char* sql;
        bool refusedToAUser;  // a registered user without full rights
    };
    const Write writes[] = {
        {"UPDATE SYS_PROGRAM_UNITS SET IS_OBSOLETE = 1 WHERE UNIT_SYS_CODE = 'CL004'", true},
        {"INSERT INTO SYS_PROGRAM_UNITS (UNIT_SYS_CODE, UNIT_VERSION_NUM) VALUES ('ZZ001', 1)", true},
        {"UPDATE SYS_ACTIONS_LOG SET ADD_ACTION_INFO = 'Інше' WHERE ACTION_LOG_ID = :ENTRY", true},
        {"DELETE FROM SYS_ACTIONS_LOG WHERE ACTION_LOG_ID = :ENTRY", true},
        {"INSERT INTO SYS_ACTIONS_LOG (PHIS_OBJECT_ID, ACTION_TYPE) SELECT PHIS_OBJECT_ID, 8 FROM SYS_ACTIONS_LOG "
         "WHERE ACTION_LOG_ID = :ENTRY", false},
        {"UPDATE REPORTS SET REPORT_NAME = REPORT_NAME || '.' WHERE REPORT_ID = (SELECT MIN(REPORT_ID) FROM REPORTS)", false},
        {"INSERT INTO OBTAINING_TYPES (OBTAIN_TYPE_CODE, OBTAIN_TYPE_NAME, COMPLAINT_KINDS) "
         "VALUES ('ZZ9', 'Голубина пошта', 1)", false},
        {"INSERT INTO DEPARTMENT_CATEGORIES (DEP_CATEGORY_NAME) VALUES ('Категорія проби')", false},
        {"INSERT INTO SYS_USER_GROUPS (SYS_USERS_GROUP_NAME) VALUES ('Група проби')", true},
        {"INSERT INTO STAT_REPORTS_INFO (STAT_REPORT_NUM, STAT_REPORT_COMMENT) VALUES ('Проба-1', 'Звіт проби')", true},
        {"INSERT INTO SYS_TRANSFERRED_DATA_TYPES (TRANSFERRED_DATA_TYPE_NAME) VALUES ('Дані проби')", true},
        {"UPDATE SYS_SCHEMA_VERSION SET SCHEMA_VERSION = SCHEMA_VERSION + 1", true},
        {"UPDATE SYS_PHISICAL_OBJECTS SET PHIS_OBJECT_DESCRIPTION = 'Інше' WHERE PHIS_OBJECT_NAME = 'POPULATION'", true},
        {"INSERT INTO DECLARANT_CATEGORY_NAMES (DECLARANT_CATEGORY_ID, CATEGORY_SHORT_NAME) VALUES (-1, 'Проба')", false},
        {"INSERT INTO DECLARANT_STATUS_NAMES (DECLARANT_SOCIAL_STATUS_ID, SOCIAL_STATUS_NAME) VALUES (-1, 'Проба')", false},
        {"INSERT INTO ADMIN_UNIT_NAMES (ADMIN_UNIT_ID, ADMIN_UNIT_NAME) VALUES (-1, 'Проба')", false},
        {"INSERT INTO SYS_REG_KEYS (REG_KEY_NAME) VALUES ('Проба')", false},
        {"INSERT INTO SYS_REG_VALUES (REG_VALUE_NAME) VALUES ('Проба')", false},
    };
    auto database = ConnectWithoutUser(SharedSchemaDatabase());
    auto tr = StartTransaction(*database);
    registerAs(*tr, QStringLiteral("reg.admin"));
    const QVariant entry = Scalar(*tr, QStringLiteral(
        "INSERT INTO SYS_ACTIONS_LOG (PHIS_OBJECT_ID, ACTION_TYPE, ADD_ACTION_INFO) SELECT MIN(PHIS_OBJECT_ID), 8, 'Друк' "
        "FROM SYS_PHISICAL_OBJECTS RETURNING ACTION_LOG_ID"));
    const auto attempt = [&](const Write& write) {
        const QString sql = QString::fromUtf8(write.sql);
        return refusedWrite(*tr, sql, sql.contains(QLatin1String(":ENTRY")) ? QVariantList{entry} : QVariantList{});
    };
    for (const char* login : {"reg.unknown", "reg.active"}) {
        const bool registered = registerAs(*tr, QString::fromLatin1(login)).value(1).toInt() == 1;
        for (const Write& write : writes) {
            SCOPED_TRACE(std::string(login) + ": " + write.sql);
            EXPECT_EQ(attempt(write), !registered || write.refusedToAUser);
        }
    }
    // A user's entry is his own and of now, whoever and whenever it names.
    const QVariantList own = FirstRow(*tr, QStringLiteral(
        "INSERT INTO SYS_ACTIONS_LOG (PHIS_OBJECT_ID, USER_ID, ACTION_TYPE, ACTION_DATE, ACTION_TIME) "
        "SELECT PHIS_OBJECT_ID, (SELECT USER_ID FROM SYS_USERS WHERE USER_LOGIN = 'reg.admin'), 8, DATE '2020-01-02', "
        "TIME '03:04:05' FROM SYS_ACTIONS_LOG WHERE ACTION_LOG_ID = :ENTRY "
        "RETURNING USER_ID, IIF(ACTION_DATE = CURRENT_DATE, 1, 0)"), {entry});
    EXPECT_EQ(own.value(0), Scalar(*tr, kCurrentUser));
    EXPECT_EQ(own.value(1).toInt(), 1);
    registerAs(*tr, QStringLiteral("reg.admin"));
    for (const Write& write : writes) {
        SCOPED_TRACE(std::string("reg.admin: ") + write.sql);
        EXPECT_FALSE(attempt(write));
    }
    tr->Rollback();
}

// The database keeps an active user with full rights: the last one is neither disabled, nor
// stripped of his rights, nor removed, whoever asks, he himself too; with another one beside him
// he may be, and the other one goes as freely.
TEST_F(ConnectionRegistration, TheLastActiveAdministratorStays)
{
    const char* lastOnes[] = {
        "UPDATE SYS_USERS SET IS_ACTIVE = 0 WHERE USER_LOGIN = 'reg.admin'",
        "UPDATE SYS_USERS SET FULL_RIGHTS = 0 WHERE USER_LOGIN = 'reg.admin'",
        "DELETE FROM SYS_USERS WHERE USER_LOGIN = 'reg.admin'",
    };
    auto database = ConnectWithoutUser(SharedSchemaDatabase());
    auto tr = StartTransaction(*database);
    registerAs(*tr, QStringLiteral("reg.admin"));
    // Whatever other tests of the program made, reg.admin is the only one here.
    Scalar(*tr, QStringLiteral("UPDATE SYS_USERS SET FULL_RIGHTS = 0 WHERE FULL_RIGHTS = 1 AND USER_LOGIN <> 'reg.admin'"));
    for (const char* login : {"reg.unknown", "reg.active", "reg.admin"}) {
        registerAs(*tr, QString::fromLatin1(login));
        for (const char* sql : lastOnes) {
            SCOPED_TRACE(std::string(login) + ": " + sql);
            EXPECT_TRUE(refusedWrite(*tr, QString::fromLatin1(sql)));
        }
    }
    Scalar(*tr, QStringLiteral("INSERT INTO SYS_USERS (USER_LOGIN, COMPOSITE_NAME, FULL_RIGHTS) "
                               "VALUES ('reg.second', 'reg.second', 1)"));
    for (const char* sql : {"UPDATE SYS_USERS SET IS_ACTIVE = 0 WHERE USER_LOGIN = 'reg.second'",
                            "UPDATE SYS_USERS SET FULL_RIGHTS = 0 WHERE USER_LOGIN = 'reg.second'",
                            "DELETE FROM SYS_USERS WHERE USER_LOGIN = 'reg.second'",
                            "UPDATE SYS_USERS SET IS_ACTIVE = 0 WHERE USER_LOGIN = 'reg.admin'"}) {
        SCOPED_TRACE(sql);
        EXPECT_FALSE(refusedWrite(*tr, QString::fromLatin1(sql)));
    }
    tr->Rollback();
}

// A connection's row is written as its procedures write it: a session neither becomes another
// user by an edit of its own row, nor registers for another attachment or a disabled user, nor
// removes a row, nor ends or keeps alive a colleague's connection, by a statement or by the
// activity report; the colleague's own report still does.
TEST_F(ConnectionRegistration, ConnectionRowsAreWrittenAsTheirProceduresWriteThem)
{
    HeldConnection colleague = holdConnection(QStringLiteral("reg.ping"));
    const int theirs = colleague.id;
    ASSERT_GT(theirs, 0);

    auto database = ConnectWithoutUser(SharedSchemaDatabase());
    auto tr = StartTransaction(*database);
    const int mine = registerAs(*tr, QStringLiteral("reg.active")).value(0).toInt();
    ASSERT_GT(mine, 0);
    const QVariant clerk = Scalar(*tr, kCurrentUser);
    const QVariant admin = Scalar(*tr, QStringLiteral("SELECT USER_ID FROM SYS_USERS WHERE USER_LOGIN = 'reg.admin'"));
    const std::pair<const char*, QVariantList> writes[] = {
        {"UPDATE SYS_CONNECTIONS SET USER_ID = :ADMIN WHERE CONNECTION_ID = :MINE", {admin, mine}},
        {"UPDATE SYS_CONNECTIONS SET DISCONNECT_TIME = CURRENT_TIMESTAMP WHERE CONNECTION_ID = :THEIRS", {theirs}},
        {"UPDATE SYS_CONNECTIONS SET LAST_ACTIVITY_TIME = CURRENT_TIMESTAMP WHERE CONNECTION_ID = :THEIRS", {theirs}},
        {"DELETE FROM SYS_CONNECTIONS WHERE CONNECTION_ID = :MINE", {mine}},
        {"DELETE FROM SYS_CONNECTION_LOCKS WHERE CONNECTION_ID = :MINE", {mine}},
        {"INSERT INTO SYS_CONNECTIONS (USER_ID, ATTACHMENT_ID, CONNECT_TIME) "
         "VALUES (:ADMIN, CURRENT_CONNECTION + 1000000, CURRENT_TIMESTAMP)", {admin}},
        {"INSERT INTO SYS_CONNECTIONS (USER_ID, ATTACHMENT_ID, CONNECT_TIME) SELECT USER_ID, CURRENT_CONNECTION, "
         "CURRENT_TIMESTAMP FROM SYS_USERS WHERE USER_LOGIN = 'reg.disabled'", {}},
    };
    for (const auto& [sql, values] : writes) {
        SCOPED_TRACE(sql);
        EXPECT_TRUE(refusedWrite(*tr, QString::fromLatin1(sql), values));
    }
    EXPECT_EQ(Scalar(*tr, kCurrentUser), clerk);
    EXPECT_EQ(Scalar(*tr, kActivity, {theirs, 0}).toInt(), 1);
    EXPECT_EQ(Scalar(*tr, kActivity, {mine, 1}).toInt(), 1);
    tr->Commit();

    const QString closed = QStringLiteral("SELECT COUNT(*) FROM SYS_CONNECTIONS WHERE CONNECTION_ID = :ID "
                                          "AND DISCONNECT_TIME IS NOT NULL");
    auto updateTr = StartTransaction(*colleague.database);
    EXPECT_EQ(Scalar(*updateTr, closed, {theirs}).toInt(), 0) << "a colleague ended the connection";
    EXPECT_EQ(Scalar(*updateTr, kActivity, {theirs, 1}).toInt(), 1);
    EXPECT_EQ(Scalar(*updateTr, kActivity, {theirs, 0}).toInt(), 1);
    EXPECT_EQ(Scalar(*updateTr, closed, {theirs}).toInt(), 1);
    updateTr->Commit();
    colleague.lockTr->Commit();
    colleague.queryTr->Commit();
}

struct AccessTimeCase {
    const char* name;
    const char* begin;
    const char* end;
    const char* at;
    int allowed;
};

class AccessTime : public ::testing::TestWithParam<AccessTimeCase> {};

TEST_P(AccessTime, BoundsTheTimeOfDay)
{
    const AccessTimeCase& c = GetParam();
    const auto time = [](const char* t) {
        return t ? QStringLiteral("CAST('%1' AS TIME)").arg(QLatin1String(t)) : QStringLiteral("CAST(NULL AS TIME)");
    };
    auto database = ConnectWithoutUser(SharedSchemaDatabase());
    auto tr = StartTransaction(*database);
    EXPECT_EQ(Scalar(*tr, QStringLiteral("SELECT SYS$ISACCESSTIME(%1, %2, %3) FROM RDB$DATABASE")
                              .arg(time(c.begin), time(c.end), time(c.at))).toInt(),
              c.allowed);
}

INSTANTIATE_TEST_SUITE_P(Windows, AccessTime,
                         ::testing::Values(AccessTimeCase{"Unbounded", nullptr, nullptr, "03:00", 1},
                                           AccessTimeCase{"AtBegin", "08:00", "17:00", "08:00", 1},
                                           AccessTimeCase{"BeforeEnd", "08:00", "17:00", "16:59:59", 1},
                                           AccessTimeCase{"AtEnd", "08:00", "17:00", "17:00", 0},
                                           AccessTimeCase{"BeforeBegin", "08:00", "17:00", "07:59", 0},
                                           AccessTimeCase{"OvernightLate", "22:00", "06:00", "23:30", 1},
                                           AccessTimeCase{"OvernightEarly", "22:00", "06:00", "05:59", 1},
                                           AccessTimeCase{"OvernightNoon", "22:00", "06:00", "12:00", 0},
                                           AccessTimeCase{"BeginOnly", "08:00", nullptr, "07:00", 0},
                                           AccessTimeCase{"EndOnly", nullptr, "17:00", "16:00", 1},
                                           AccessTimeCase{"EqualBoundsWholeDay", "09:00", "09:00", "03:00", 1}),
                         [](const auto& info) { return std::string(info.param.name); });
}
