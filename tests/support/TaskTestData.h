#pragma once
// Tasks, their parts and stages written into a schema database for the tests of the task
// areas, in the transaction given. Journals and people are written by the few helpers at the
// top, the one place that knows the columns of those handbooks. Keys of handbook rows come
// from a counter of the test program, so rows of different tests never meet.
#include "support/SchemaTestDatabase.h"

#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace tasktest {

inline int NextKey()
{
    static std::atomic<int> key{500000};
    return ++key;
}

// A registration journal with its option bits (0x40: dates with their time of day) and the
// stage-date restriction word, written with full rights as an administrator writes it. The tests'
// own user, who gives the tests' tasks, holds every right in it (no right without parameters in
// a journal). The restrictions are a user's own in a journal: a restriction makes this connection
// a registered user with its access parameters in the journal.
inline int AddJournal(TIBTransaction& tr, int bitParams = 0, std::uint32_t stageRestriction = 0)
{
    const int id = NextKey();
    {
        dbtest::FullRights admin(tr);
        dbtest::Scalar(tr,
                       QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_ID, REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                                      "REG_JOURNAL_BIT_PARAMS) VALUES (:P1, :P2, :P3, :P4)"),
                       {id, QString::number(id), QStringLiteral("Журнал %1").arg(id), bitParams});
        dbtest::Scalar(tr,
                       QStringLiteral("INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) "
                                      "SELECT USER_ID, :P1, 0x7FF FROM SYS_USERS WHERE USER_LOGIN = :P2"),
                       {id, QString::fromLatin1(dbtest::kTestsUserLogin)});
    }
    if (stageRestriction != 0) {
        dbtest::ScalarAsAdministrator(tr, QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) "
                                          "VALUES (900001, 'task-tests', 'Перевірка доручень') MATCHING (USER_ID)"));
        dbtest::SignInAs(tr, 900001);
        dbtest::ScalarAsAdministrator(tr,
                       QStringLiteral("INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS, "
                                      "TASK_STAGE_DATE_RESTRICTION) VALUES (900001, :P1, -1, :P2)"),
                       {id, qint64(std::int32_t(stageRestriction))});
    }
    return id;
}

// A user of a new key, its login the prefix and the key, with the access rights given for each
// journal, written as an administrator writes them.
inline int AddUserWithRights(TIBTransaction& tr, const QString& loginPrefix,
                             std::initializer_list<std::pair<int, int>> journalRights)
{
    const int user = NextKey();
    dbtest::ScalarAsAdministrator(
        tr, QStringLiteral("INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) VALUES (:U, :L, 'К')"),
        {user, loginPrefix + QString::number(user)});
    for (const auto& [journal, rights] : journalRights)
        dbtest::ScalarAsAdministrator(
            tr, QStringLiteral("INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) VALUES (:U, :J, :R)"),
            {user, journal, rights});
    return user;
}

inline int AddExecutive(TIBTransaction& tr, const QString& name)
{
    const int id = NextKey();
    dbtest::Scalar(tr, QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_ID, EXECUTIVE_NAME) VALUES (:P1, :P2)"), {id, name});
    return id;
}

inline int AddOfficial(TIBTransaction& tr, const QString& name)
{
    const int id = NextKey();
    dbtest::Scalar(tr, QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, LASTNAME) VALUES (:P1, :P2)"), {id, name});
    return id;
}

inline int AddCorrespondent(TIBTransaction& tr, const QString& name)
{
    const int id = NextKey();
    dbtest::Scalar(tr, QStringLiteral("INSERT INTO HIGHER_ORGANIZATIONS (HIGHER_ORGANIZATION_ID, HIGHER_ORG_FULL_NAME) VALUES (:P1, :P2)"), {id, name});
    return id;
}

// A global stage map (DEFEXECUTIVETASKSTAGESMAP, DEFMANAGERTASKSTAGESMAP, DEFMANAGERTERMCHANGESMAP)
// in place of the standard one, written as the administrator writes the office's values.
inline void SetGlobalMap(TIBTransaction& tr, const QString& name, std::uint64_t map)
{
    const dbtest::FullRights administrator(tr);
    dbtest::Scalar(tr, QStringLiteral("UPDATE OR INSERT INTO SYS_GLOBAL_PARAMS (GLOBAL_PARAM_NAME, PARAM_BIGINT_VALUE) "
                                      "VALUES (:P1, :P2) MATCHING (GLOBAL_PARAM_NAME)"),
                   {name, qint64(map)});
}

// A task through the store procedure; an external task when an obtaining way is given.
inline int AddTask(TIBTransaction& tr, int journal, int official, int params = 1, QVariant obtainWay = {},
                   QVariant correspondent = {})
{
    return dbtest::Scalar(tr,
                          QStringLiteral("SELECT TASK_ID FROM COMPL$INSTASK(NULL,:P1,:P2,NULL,NULL,NULL,:P3,CURRENT_TIMESTAMP,:P4,:P5,"
                                         "'Розглянути',NULL,0,NULL,NULL,NULL,0,0,0)"),
                          {journal, obtainWay, params, official, correspondent})
        .toInt();
}

// A part of the task for an executive (class 0) or a curator (class 1).
inline int AddPart(TIBTransaction& tr, int task, int person, int params = 0, int executiveClass = 0)
{
    return dbtest::Scalar(tr,
                          executiveClass == 1
                              ? QStringLiteral("INSERT INTO TASK_PARTS (TASK_ID, CURATOR_ID, TASK_PART_PARAMS) "
                                               "VALUES (:P1, :P2, :P3) RETURNING TASK_PART_ID")
                              : QStringLiteral("INSERT INTO TASK_PARTS (TASK_ID, EXECUTIVE_ID, TASK_PART_PARAMS) "
                                               "VALUES (:P1, :P2, :P3) RETURNING TASK_PART_ID"),
                          {task, person, params})
        .toInt();
}

// A change of stage through the store procedure, now; returns the new row's key.
inline int AddStage(TIBTransaction& tr, int task, QVariant part, int stage, bool asExecutive,
                    QVariant newExecuteDate = {})
{
    return dbtest::Scalar(tr,
                          QStringLiteral("SELECT TASK_STAGE_ID FROM COMPL$INSTASKSTAGE(NULL,:P1,:P2,NULL,:P3,CURRENT_TIMESTAMP,"
                                         "NULL,:P4,:P5,CURRENT_TIMESTAMP,NULL,NULL,0)"),
                          {task, part, stage, asExecutive ? 1 : 0, newExecuteDate})
        .toInt();
}

// Another user takes the task in his transaction (COMPL$LOCKTASK): the database's refusal, empty
// when he has it.
inline QString TakeTaskRefusal(TIBTransaction& tr, int task)
{
    try {
        dbtest::Scalar(tr, QStringLiteral("SELECT TASK_ID FROM COMPL$LOCKTASK(:P1)"), {task});
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

inline int PartStage(TIBTransaction& tr, int part)
{
    return dbtest::Scalar(tr, QStringLiteral("SELECT TASK_STAGE_TYPE FROM TASK_PARTS WHERE TASK_PART_ID = :P1"), {part})
        .toInt();
}

inline int StageRows(TIBTransaction& tr, int task)
{
    return dbtest::Scalar(tr, QStringLiteral("SELECT COUNT(*) FROM TASK_STAGES WHERE TASK_ID = :P1"), {task}).toInt();
}

// A test over the shared schema database in a transaction of its own, rolled back at the end,
// with a journal, an official and an executive of its own.
class TaskSchemaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        database_ = dbtest::Connect(dbtest::SharedSchemaDatabase());
        tr_ = dbtest::StartTransaction(*database_);
        journal_ = AddJournal(*tr_);
        official_ = AddOfficial(*tr_, QStringLiteral("Голова"));
        executive_ = AddExecutive(*tr_, QStringLiteral("Відділ звернень"));
    }
    void TearDown() override
    {
        if (tr_->InTransaction())
            tr_->Rollback();
    }

    // Two tasks of one part each for the executive, committed so that other connections see
    // them; the test's transaction goes on in a new one.
    struct TTwoTasks {
        int first, second, firstPart, secondPart;
    };
    TTwoTasks CommitTwoTasks()
    {
        TTwoTasks t{};
        t.first = AddTask(*tr_, journal_, official_);
        t.second = AddTask(*tr_, journal_, official_);
        t.firstPart = AddPart(*tr_, t.first, executive_);
        t.secondPart = AddPart(*tr_, t.second, executive_);
        tr_->Commit();
        tr_->StartTransaction();
        return t;
    }

    // Another user: a connection whose transaction holds what the statement touched until it ends.
    struct THolder {
        std::unique_ptr<TIBDatabase> database;
        std::unique_ptr<TIBTransaction> transaction;
    };
    THolder HoldElsewhere(const QString& sql, const QVariantList& values)
    {
        THolder h;
        h.database = dbtest::Connect(dbtest::SharedSchemaDatabase());
        h.transaction = dbtest::StartTransaction(*h.database);
        dbtest::Scalar(*h.transaction, sql, values);
        return h;
    }

    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TIBTransaction> tr_;
    int journal_ = 0;
    int official_ = 0;
    int executive_ = 0;
};

}
