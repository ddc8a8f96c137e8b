// The rows of the overdue appeals' registers keep the appeal's first correspondent (its way of
// the least key) whichever index finds it: the rows read through the appeal's ways by key are the
// rows the single-column index of the appeal gave, for an appeal of several ways, one of none
// and one the user may not see.
#include "support/SchemaTestDatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// Two journals of one executive's overdue parts: the first with an appeal come by three letters
// (their keys not in the order they were written) and one come by none, the second, which user 2
// has no access to, with an appeal of one letter.
const QString kFill = QStringLiteral(
    "EXECUTE BLOCK AS DECLARE J1 INTEGER; DECLARE J2 INTEGER; DECLARE A INTEGER; DECLARE T INTEGER; "
    "DECLARE I INTEGER = 0; BEGIN "
    "INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME) VALUES ('П1', 'Перший') "
    "RETURNING REG_JOURNAL_ID INTO J1; "
    "INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME) VALUES ('П2', 'Другий') "
    "RETURNING REG_JOURNAL_ID INTO J2; "
    "UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) VALUES (2, 'overdue-tests', 'Перевірка') "
    "MATCHING (USER_ID); "
    "INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) VALUES (2, :J1, 1); "
    "INSERT INTO EXECUTIVES (EXECUTIVE_ID, EXECUTIVE_NAME) VALUES (800001, 'Відділ звернень'); "
    "WHILE (I < 3) DO BEGIN I = I + 1; "
    "INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, DECLARANT_NAME) "
    "VALUES (IIF(:I = 3, :J2, :J1), DATEADD(-30 DAY TO CURRENT_TIMESTAMP), :I, 'Заявник ' || :I) "
    "RETURNING COMPLAINT_ID INTO A; "
    "IF (I = 1) THEN BEGIN "
    "INSERT INTO OBTAINING_WAYS (OBTAIN_WAY_ID, COMPLAINT_ID, CORRESPONDENT_NAME, DOC_NUM) "
    "VALUES (-10, :A, 'Пізніший лист', 'В-3'); "
    "INSERT INTO OBTAINING_WAYS (OBTAIN_WAY_ID, COMPLAINT_ID, CORRESPONDENT_NAME, DOC_NUM) "
    "VALUES (-30, :A, 'Перший лист', 'В-1'); "
    "INSERT INTO OBTAINING_WAYS (OBTAIN_WAY_ID, COMPLAINT_ID, CORRESPONDENT_NAME, DOC_NUM) "
    "VALUES (-20, :A, 'Другий лист', 'В-2'); END "
    "IF (I = 3) THEN "
    "INSERT INTO OBTAINING_WAYS (OBTAIN_WAY_ID, COMPLAINT_ID, CORRESPONDENT_NAME, DOC_NUM) "
    "VALUES (-40, :A, 'Лист другого журналу', 'Д-1'); "
    "INSERT INTO TASKS (REG_JOURNAL_ID, TASK_DATE, TASK_CONTENT) "
    "VALUES (IIF(:I = 3, :J2, :J1), DATEADD(-20 DAY TO CURRENT_TIMESTAMP), 'Розглянути') RETURNING TASK_ID INTO T; "
    "INSERT INTO TASK_PARTS (TASK_ID, EXECUTIVE_ID, TASK_PART_TYPE, EXECUTE_DATE) "
    "VALUES (:T, 800001, 0, DATEADD(-7 DAY TO CURRENT_DATE)); "
    "INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, CHILD_TASK_ID) VALUES (104, :A, :T); "
    "END END");

// The registers' rows of those appeals, in the order of their numbers, as one text.
const QString kRows = QStringLiteral(
    "SELECT LIST(R, ' | ') FROM (SELECT COMPLAINT_NUM || ' ' || COALESCE(CORR_FULL_NAME, '-') || ' ' || "
    "COALESCE(CORR_DOC_NUM, '-') || ' ' || EXECUTIVE_NAME AS R FROM BREACH_COMPL_QUESTIONS_INFO "
    "WHERE REG_JOURNAL_CODE IN ('П1', 'П2') ORDER BY REG_JOURNAL_CODE, COMPLAINT_NUM)");

void actAs(TIBTransaction& tr, int user, bool fullRights)
{
    SignInAs(tr, user, fullRights);
}

// The rows as user 2 sees them and as a user with full rights does.
QStringList rows(TIBDatabase& database)
{
    auto tr = StartTransaction(database);
    QStringList seen;
    actAs(*tr, 2, false);
    seen << Scalar(*tr, kRows).toString();
    actAs(*tr, 1, true);
    seen << Scalar(*tr, kRows).toString();
    tr->Commit();
    return seen;
}

void execute(TIBDatabase& database, const QString& sql)
{
    auto tr = StartTransaction(database);
    Scalar(*tr, sql);
    tr->Commit();
}

TEST(OverdueAppealsSchema, FirstCorrespondentIsTheSameThroughEitherIndex)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto database = Connect(OwnSchemaDatabase(folder.path()));
    {
        auto tr = StartTransaction(*database);
        actAs(*tr, 1, true);
        Scalar(*tr, kFill);
        tr->Commit();
    }
    const QStringList now = rows(*database);
    const QStringList expected{
        QStringLiteral("1 Перший лист В-1 Відділ звернень | 2 - - Відділ звернень"),
        QStringLiteral("1 Перший лист В-1 Відділ звернень | 2 - - Відділ звернень | 3 Лист другого журналу Д-1 Відділ "
                       "звернень"),
    };
    EXPECT_EQ(now, expected);

    execute(*database, QStringLiteral("DROP INDEX IX_OBTAINING_WAYS_COMPLAINT"));
    execute(*database, QStringLiteral("CREATE INDEX IX_OBTAINING_WAYS_COMPLAINT ON OBTAINING_WAYS (COMPLAINT_ID)"));
    EXPECT_EQ(rows(*database), now);
}

// An appeal is overdue alike in the appeals register's mark and in the overdue registers' rows
// (a task in work whose term has passed), whether its question's term or its task's own passed.
TEST(OverdueAppealsSchema, TheRegisterAndTheAppealsMarkAgree)
{
    struct Case {
        const char* name;
        int handedOverDaysAgo; // the question's term is 30 days after its hand-over
        int taskTermInDays;
        bool overdue;
    };
    const Case cases[] = {
        {"by the question's term", 40, 10, true},
        {"by the task's term", 5, -3, true},
        {"by neither", 5, 10, false},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto database = Connect(OwnSchemaDatabase(folder.path()));
    auto tr = StartTransaction(*database);
    actAs(*tr, 1, true);
    Scalar(*tr, QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_ID, EXECUTIVE_NAME) VALUES (800002, 'Виконавець')"));
    const int journal = Scalar(*tr, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME) "
                                                   "VALUES ('ПР', 'Прострочені') RETURNING REG_JOURNAL_ID"))
                            .toInt();
    int number = 0;
    for (const Case& c : cases) {
        const int appeal = Scalar(*tr,
                                  QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                                 "DECLARANT_NAME) VALUES (%1, DATEADD(-50 DAY TO CURRENT_TIMESTAMP), %2, "
                                                 "'Заявник') RETURNING COMPLAINT_ID")
                                      .arg(journal)
                                      .arg(++number))
                               .toInt();
        Scalar(*tr, QStringLiteral(
                        "EXECUTE BLOCK AS DECLARE Q INTEGER; DECLARE T INTEGER; BEGIN "
                        "INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_NUM, "
                        "COMPL_QUESTION_FILLING_PHASE, FIRST_OFFICIAL_DATE) VALUES ("
                        "%1, 1, 1, DATEADD(-%2 DAY TO CURRENT_TIMESTAMP)) RETURNING COMPL_QUESTION_ID INTO Q; "
                        "INSERT INTO TASKS (REG_JOURNAL_ID, TASK_DATE, TASK_CONTENT) VALUES (%3, "
                        "DATEADD(-%2 DAY TO CURRENT_TIMESTAMP), 'Розглянути') RETURNING TASK_ID INTO T; "
                        "INSERT INTO TASK_PARTS (TASK_ID, EXECUTIVE_ID, TASK_PART_TYPE, EXECUTE_DATE) "
                        "VALUES (:T, 800002, 0, DATEADD(%4 DAY TO CURRENT_DATE)); "
                        "INSERT INTO LINKS (LINK_TYPE, PARENT_COMPL_QUESTION_ID, CHILD_TASK_ID) VALUES (105, :Q, :T); END")
                        .arg(appeal)
                        .arg(c.handedOverDaysAgo)
                        .arg(journal)
                        .arg(c.taskTermInDays));
        const QString id = QString::number(appeal);
        EXPECT_EQ(Scalar(*tr, QStringLiteral("SELECT COMPLAINT_IS_OVERDUE FROM COMPL$GETRORADOZUROTATES(%1)").arg(id)).toInt(),
                  c.overdue ? 1 : 0)
            << c.name;
        // The default register: own tasks in work, by their executives, whose term is before today.
        EXPECT_EQ(Scalar(*tr, QStringLiteral("SELECT COUNT(*) FROM BREACH_COMPL_QUESTIONS_INFO WHERE COMPLAINT_ID=%1 "
                                             "AND EXECUTIVE_ID IS NOT NULL AND TASK_STAGE_TYPE<5 "
                                             "AND EXECUTE_DATE<CURRENT_DATE")
                                  .arg(id))
                      .toInt(),
                  c.overdue ? 1 : 0)
            << c.name;
    }
    tr->Rollback();
}

}
