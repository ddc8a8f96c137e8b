// The condition by which six registers select the records that chosen users changed: its text
// for a table of selections, each run inside a SELECT over the schema's action log with a
// small log of its own, so the records it finds are checked, not only its wording.
#include "FilterCases.h"

#include "platform/IBSQL.h"
#include "platform/SysUtils.h"
#include "support/SchemaTestDatabase.h"

#include <gtest/gtest.h>

namespace {

// Users and log entries are written in one transaction that is rolled back after each test, so the
// shared database keeps nothing of them. The conditions must run in that same transaction to see
// the entries.
class UserActionsCondition : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = dbtest::Connect(dbtest::SharedSchemaDatabase());
        transaction = dbtest::StartTransaction(*database);
        run("INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) VALUES (101, 'petrenko', 'Петренко Іван')");
        run("INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) VALUES (102, 'koval', 'Коваль Олена')");
        // Appeals 1-3 have entries; appeal 4's number has one only in another table. Entries of
        // other users are written as an administrator does.
        dbtest::FullRights full(*transaction);
        // The entries differ so that each choice finds its own set: only appeal 1 is an addition,
        // user 101 touched 1 and 3, and appeal 3 was changed at exactly noon, which tests whether
        // the bounds of time are inclusive.
        log("RORADOZURO", 101, 1, 1, "2024-03-05", "08:15:00", "Додано звернення Петренка");
        log("RORADOZURO", 102, 2, 2, "2024-03-10", "17:40:00", "Змінено адресу заявника");
        log("RORADOZURO", 101, 2, 3, "2024-04-01", "12:00:00", "Змінено зміст");
        log("INCOMING_DOCUMENTS", 102, 1, 4, "2024-03-07", "09:00:00", "Додано документ");
    }
    void TearDown() override { transaction->Rollback(); }

    void run(const QString& sql) { dbtest::Scalar(*transaction, sql); }
    // The table's name is turned into its object number by the procedure in the FROM clause. The
    // texts are put straight between quotes, so they must hold no apostrophe. The four strings are
    // replaced in one pass, so a percent sign in one of them is not taken for a place marker.
    void log(const char* table, int user, int type, int record, const char* day, const char* time, const char* info)
    {
        run(QStringLiteral("INSERT INTO SYS_ACTIONS_LOG (PHIS_OBJECT_ID, USER_ID, ACTION_TYPE, RECORD_ID, ACTION_DATE, "
                           "ACTION_TIME, ADD_ACTION_INFO) SELECT PHIS_OBJECT_ID, %1, %2, %3, '%4', '%5', '%6' "
                           "FROM SYS$GETPHISOBJECTID('%7')")
                .arg(user).arg(type).arg(record).arg(QLatin1String(day), QLatin1String(time), QString::fromUtf8(info),
                                                     QLatin1String(table)));
    }
    // The appeals among 1-4 that the condition finds.
    QList<int> found(const QString& condition)
    {
        TIBSQL sql(database.get(), transaction.get());
        // RDB$DATABASE has exactly one row, so each SELECT gives one number and C becomes a table
        // of 1 to 4. The condition refers to C.COMPLAINT_ID, and no real appeals are needed.
        sql.SetSQLText(QStringLiteral("SELECT C.COMPLAINT_ID FROM (SELECT 1 AS COMPLAINT_ID FROM RDB$DATABASE "
                                      "UNION ALL SELECT 2 FROM RDB$DATABASE UNION ALL SELECT 3 FROM RDB$DATABASE "
                                      "UNION ALL SELECT 4 FROM RDB$DATABASE) C WHERE ")
                       + condition + QStringLiteral(" ORDER BY 1"));
        sql.ExecQuery();
        QList<int> ids;
        for (; !sql.Eof(); sql.Next())
            ids << sql.Fields(0).AsInteger();
        return ids;
    }

    std::unique_ptr<TIBDatabase> database;
    std::unique_ptr<TIBTransaction> transaction;
};

// Left without its closing bracket, because further parts are appended inside the EXISTS. Head and
// a bracket alone is the whole condition when no part narrows the actions.
const QString Head = QStringLiteral("EXISTS(SELECT * FROM SYS_ACTIONS_LOG_VIEW A LEFT JOIN SYS_PHISICAL_OBJECTS_VIEW O "
                                    "ON A.PHIS_OBJECT_ID=O.PHIS_OBJECT_ID WHERE O.PHIS_OBJECT_NAME='RORADOZURO' "
                                    "AND A.RECORD_ID=C.COMPLAINT_ID");

// The two lists of texts check the wording, and found checks what the condition really selects. An
// empty list leaves that side of the wording unchecked.
struct Case {
    const char* what;
    std::function<void(TUserActionsSelectorFilter&)> set;
    QStringList contains;      // parts of the condition
    QStringList lacks;
    QList<int> found;
};

TEST_F(UserActionsCondition, SelectsTheRecordsThatTheChosenActionsTouched)
{
    const TDateTime march6 = EncodeDate(2024, 3, 6), march10 = EncodeDate(2024, 3, 10), april1 = EncodeDate(2024, 4, 1);
    // Actions is a set of bits: 1 additions, 2 edits, and 3 needs no test of the type. Day and
    // time are compared separately, not as one moment: before April 1 with 0.5 (noon) finds only
    // appeal 1, since appeal 2 is early enough by day but was logged at 17:40. A start of 0.5 has
    // no day part and tests the time alone, finding 17:40 and 12:00.
    const Case cases[] = {
        {"both kinds: any logged action", [](auto& f) { f.Actions = 3; }, {Head + u')'}, {"ACTION_TYPE"}, {1, 2, 3}},
        {"additions", [](auto& f) { f.Actions = 1; }, {Head + " AND ACTION_TYPE=1)"}, {}, {1}},
        {"edits", [](auto& f) { f.Actions = 2; }, {" AND ACTION_TYPE=2"}, {}, {2, 3}},
        {"a user", [](auto& f) { f.Users.Selection = "101"; }, {"A.USER_ID"}, {"ACTION_TYPE"}, {1, 3}},
        {"all but a user", [](auto& f) { f.Users.Selection = "101"; f.Users.Exclude = true; }, {"A.USER_ID"}, {}, {2}},
        {"a user's edits", [](auto& f) { f.Users.Selection = "101"; f.Actions = 2; }, {}, {}, {3}},
        {"from a day", [=](auto& f) { f.ActionsTerm.StartTerm = march6; }, {" AND ACTION_DATE>='2024-03-06'"},
         {"ACTION_TIME"}, {2, 3}},
        {"before a day (midnight: the day alone)", [=](auto& f) { f.ActionsTerm.StopTerm = march10; },
         {" AND ACTION_DATE<'2024-03-10'"}, {"ACTION_TIME"}, {1}},
        {"from a time of day alone", [](auto& f) { f.ActionsTerm.StartTerm = 0.5; }, {" AND ACTION_TIME>='12:00:00'"},
         {"ACTION_DATE"}, {2, 3}},
        {"before a day, up to a time of day", [=](auto& f) { f.ActionsTerm.StopTerm = april1 + 0.5; },
         {" AND ACTION_DATE<'2024-04-01' AND ACTION_TIME<='12:00:00'"}, {}, {1}},
        {"a range of days", [=](auto& f) { f.ActionsTerm = {march6, april1}; },
         {" AND ACTION_DATE>='2024-03-06' AND ACTION_DATE<'2024-04-01'"}, {}, {2}},
        {"a text like, any case", [](auto& f) { f.Content.Selection = "'змін'"; f.Content.AsLike = true; },
         {" AND ", "SUBSTRING(ADD_ACTION_INFO FROM 1 FOR 1024)"}, {}, {2, 3}},
        {"a whole text", [](auto& f) { f.Content.Selection = "'змінено АДРЕСУ заявника'"; }, {}, {}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new filter for each case, so that one case's settings do not narrow the next.
        TUserActionsSelectorFilter filter;
        c.set(filter);
        // An inactive filter gives an empty condition, which would leave the WHERE in found with
        // nothing after it, so the case stops here.
        ASSERT_TRUE(filter.IsActive());
        const QString condition = filter.GetCondition(QStringLiteral("RORADOZURO"), QStringLiteral("C.COMPLAINT_ID"));
        EXPECT_TRUE(condition.startsWith(Head)) << condition.toStdString();
        for (const QString& part : c.contains)
            EXPECT_TRUE(condition.contains(part)) << condition.toStdString();
        for (const QString& part : c.lacks)
            EXPECT_FALSE(condition.contains(part)) << condition.toStdString();
        EXPECT_EQ(found(condition), c.found) << condition.toStdString();
    }
}

TEST_F(UserActionsCondition, NamesTheTableSafelyAndGivesNothingWithoutAllItNeeds)
{
    TUserActionsSelectorFilter filter;
    EXPECT_EQ(filter.GetCondition(QStringLiteral("RORADOZURO"), QStringLiteral("C.COMPLAINT_ID")), QString());

    // Makes the filter active, so that the two empty answers below come from the missing table or
    // column and not from a filter with nothing chosen.
    filter.Actions = 1;
    EXPECT_EQ(filter.GetCondition(QString(), QStringLiteral("C.COMPLAINT_ID")), QString());
    EXPECT_EQ(filter.GetCondition(QStringLiteral("RORADOZURO"), QString()), QString());
    // The same filter with another table finds appeal 4, whose only entry is an addition there,
    // and no longer appeal 1: the table's name decides whose record numbers are compared.
    EXPECT_EQ(found(filter.GetCondition(QStringLiteral("INCOMING_DOCUMENTS"), QStringLiteral("C.COMPLAINT_ID"))),
              QList<int>{4});

    // Each apostrophe is doubled, so the whole name stays one literal. Ended early, it would let
    // OR 1=1 into the condition and match every row; as a literal it names no table and finds
    // nothing.
    const QString quoted = filter.GetCondition(QStringLiteral("O'NEIL' OR 1=1 --"), QStringLiteral("C.COMPLAINT_ID"));
    EXPECT_TRUE(quoted.contains(QStringLiteral("O.PHIS_OBJECT_NAME='O''NEIL'' OR 1=1 --' AND"))) << quoted.toStdString();
    EXPECT_EQ(found(quoted), QList<int>());
}

}
