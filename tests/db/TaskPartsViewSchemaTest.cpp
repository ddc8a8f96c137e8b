// The task parts' view reads its names by their keys where it joined them before: the rows of
// the view, and of the preparation of a change of stage over it, are the rows of the joined form
// on tasks with and without parts, parts of each kind of executive, missing names and stages, two
// journals, a part other tasks were given on and a user whose rights in a journal restrict the
// stage dates.
#include "support/SchemaTestDatabase.h"

#include "platform/IBSQL.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// The view as it stood with its ten joined streams.
const QString kJoinedView = QStringLiteral(
    "CREATE VIEW OLD_TASK_PARTS_VIEW AS "
    "SELECT "
    "T.REG_JOURNAL_ID, "
    "RJ.REG_JOURNAL_BIT_PARAMS, "
    "T.TASK_ID, "
    "P.TASK_PART_ID, "
    "T.TASK_PARAMS, "
    "BIN_AND(T.TASK_PARAMS, 7) AS TASK_TYPE, "
    "1 + BIN_AND(BIN_SHR(T.TASK_PARAMS, 3), 1) AS TASK_SUBTYPE, "
    "T.TASK_DATE, "
    "T.TASK_CONTENT, "
    "T.TASK_OFFICIAL_ID, "
    "O.NAME AS TASK_OFFICIAL, "
    "T.TASK_OBTAIN_WAY_ID, "
    "T.TASK_CORRESPONDENT_ID, "
    "TC.NAME AS TASK_CORRESPONDENT_NAME, "
    "T.TASK_EXECUTE_DATE, "
    "T.TASK_SCHEDULE_PARAMS, "
    "T.TASK_SCHEDULE_START_DATE, "
    "T.TASK_SCHEDULE_STOP_DATE, "
    "T.TASK_CREATION_DATE, "
    "T.IS_MIGRATED_TASK, "
    "P.CURATOR_ID, "
    "P.EXECUTIVE_ID, "
    "P.CORRESPONDENT_ID, "
    "IIF(P.EXECUTIVE_ID IS NOT NULL, 0, IIF(P.CURATOR_ID IS NOT NULL, 1, IIF(P.CORRESPONDENT_ID IS NOT NULL, 2, NULL))) "
    "AS EXECUTIVE_CLASS, "
    "COALESCE(P.EXECUTIVE_ID, P.CURATOR_ID, P.CORRESPONDENT_ID) AS TASK_EXECUTIVE_ID, "
    "COALESCE(E.NAME, C.NAME, PC.NAME) AS TASK_EXECUTIVE_NAME, "
    "P.TASK_PART_TYPE AS TASK_EXECUTIVE_TYPE, "
    "COALESCE(P.TASK_PART_PARAMS, 0) AS TASK_PART_PARAMS, "
    "P.TASK_PART_INFO, "
    "COALESCE(P.EXECUTE_DATE, T.TASK_EXECUTE_DATE) AS EXECUTE_DATE, "
    "IIF(P.TASK_PART_ID IS NULL, T.TASK_STAGE_TYPE, P.TASK_STAGE_TYPE) AS TASK_STAGE_TYPE, "
    "IIF(P.TASK_PART_ID IS NULL, T.TASK_STAGE_DATE, P.TASK_STAGE_DATE) AS TASK_STAGE_DATE, "
    "IIF(P.TASK_PART_ID IS NULL, T.CURRENT_TASK_STAGE_ID, P.CURRENT_TASK_STAGE_ID) AS CURRENT_TASK_STAGE_ID, "
    "S.TASK_STAGE_CONTENT, "
    "IIF(IIF(P.TASK_PART_ID IS NULL, T.EXECUTED, P.EXECUTED) = 1, "
    "IIF(P.TASK_PART_ID IS NULL, T.TASK_STAGE_DATE, P.TASK_STAGE_DATE), CAST(NULL AS TIMESTAMP)) AS EXECUTED, "
    "IIF(P.TASK_PART_ID IS NULL, T.IS_ACCEPT_BY_EXECUTIVE, P.IS_ACCEPT_BY_EXECUTIVE) AS IS_ACCEPT_BY_EXECUTIVE, "
    "IIF(P.TASK_PART_ID IS NULL, T.IS_LOCKED_BY_CHILD, P.IS_LOCKED_BY_CHILD) AS IS_LOCKED_BY_CHILD, "
    "RJ.REG_JOURNAL_CODE, "
    "RJ.REG_JOURNAL_NAME, "
    "COALESCE(E.CODE, C.CODE, PC.CODE) AS TASK_EXECUTIVE_CODE, "
    "COALESCE(E.CATEGORY_ID, C.CATEGORY_ID, PC.CATEGORY_ID) AS TASK_EXECUTIVE_CATEGORY_ID, "
    "COALESCE(E.OFFICIAL, C.SHORTNAME) AS TASK_EXECUTIVE_OFFICIAL, "
    "SU.COMPOSITE_NAME AS TASK_STAGE_OWNER, "
    "IIF(EXISTS(SELECT 1 FROM LINKS L WHERE L.PARENT_TASK_ID = T.TASK_ID AND L.LINK_TYPE IN (202, 203, 205) "
    "AND L.PARENT_TASK_PART_ID IS NOT DISTINCT FROM P.TASK_PART_ID), 1, 0) AS IS_LINKED "
    "FROM TASKS T "
    "LEFT JOIN TASK_PARTS P ON P.TASK_ID = T.TASK_ID "
    "LEFT JOIN REGISTRATION_JOURNALS RJ ON RJ.REG_JOURNAL_ID = T.REG_JOURNAL_ID "
    "LEFT JOIN CITIZEN_PICKUPS_VIEW O ON O.ID = T.TASK_OFFICIAL_ID "
    "LEFT JOIN HIGHER_ORGANIZATIONS_VIEW TC ON TC.ID = T.TASK_CORRESPONDENT_ID "
    "LEFT JOIN EXECUTIVES_VIEW E ON E.ID = P.EXECUTIVE_ID "
    "LEFT JOIN CITIZEN_PICKUPS_VIEW C ON C.ID = P.CURATOR_ID "
    "LEFT JOIN HIGHER_ORGANIZATIONS_VIEW PC ON PC.ID = P.CORRESPONDENT_ID "
    "LEFT JOIN TASK_STAGES S ON S.TASK_STAGE_ID = IIF(P.TASK_PART_ID IS NULL, T.CURRENT_TASK_STAGE_ID, P.CURRENT_TASK_STAGE_ID) "
    "LEFT JOIN SYS_USERS SU ON SU.USER_ID = S.TASK_STAGE_OWNER ");

const QString kTasksFill = QStringLiteral(
    "EXECUTE BLOCK AS DECLARE J1 INTEGER; DECLARE J2 INTEGER; DECLARE T INTEGER; DECLARE P INTEGER; BEGIN "
    "INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME) VALUES ('Т1', 'Перший') "
    "RETURNING REG_JOURNAL_ID INTO J1; "
    "INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME) VALUES ('Т2', 'Другий') "
    "RETURNING REG_JOURNAL_ID INTO J2; "
    "INSERT INTO EXECUTIVES (EXECUTIVE_ID, EXECUTIVE_NAME) VALUES (700001, 'Відділ'); "
    "INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, LASTNAME) VALUES (700002, 'Куратор'); "
    "INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, LASTNAME) VALUES (700003, 'Голова'); "
    "INSERT INTO HIGHER_ORGANIZATIONS (HIGHER_ORGANIZATION_ID, HIGHER_ORG_FULL_NAME) VALUES (700004, 'Рада'); "
    // User 2 may read the first journal only, with a restriction of the stage dates there.
    "UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) VALUES (2, 'parts-tests', 'Перевірка') "
    "MATCHING (USER_ID); "
    "INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS, TASK_STAGE_DATE_RESTRICTION) "
    "VALUES (2, :J1, 1, 16388); "
    // A task of the first journal given by an official through a correspondent, with a part of
    // each kind of executive, one of them moved on a stage, one the base of another task.
    "INSERT INTO TASKS (REG_JOURNAL_ID, TASK_PARAMS, TASK_DATE, TASK_CONTENT, TASK_OFFICIAL_ID, TASK_CORRESPONDENT_ID) "
    "VALUES (:J1, 9, TIMESTAMP '2026-02-01 10:00', 'Перше', 700003, 700004) RETURNING TASK_ID INTO T; "
    "INSERT INTO TASK_PARTS (TASK_ID, EXECUTIVE_ID, TASK_PART_TYPE, EXECUTE_DATE) "
    "VALUES (:T, 700001, 0, DATE '2026-03-01') RETURNING TASK_PART_ID INTO P; "
    "INSERT INTO TASK_STAGES (TASK_ID, TASK_PART_ID, TASK_STAGE_TYPE, TASK_STAGE_DATE, TASK_STAGE_CONTENT, AS_EXECUTIVE) "
    "VALUES (:T, :P, 1, TIMESTAMP '2026-02-02 10:00', 'Прийнято', 1); "
    "INSERT INTO TASK_PARTS (TASK_ID, CURATOR_ID, TASK_PART_TYPE) VALUES (:T, 700002, 1) RETURNING TASK_PART_ID INTO P; "
    "INSERT INTO LINKS (LINK_TYPE, PARENT_TASK_ID, PARENT_TASK_PART_ID, CHILD_TASK_ID) VALUES (202, :T, :P, :T); "
    "INSERT INTO TASK_PARTS (TASK_ID, CORRESPONDENT_ID, TASK_PART_TYPE, TASK_PART_PARAMS) VALUES (:T, 700004, 2, 6); "
    // A task of the second journal without an official or any part, and one without a journal.
    "INSERT INTO TASKS (REG_JOURNAL_ID, TASK_DATE, TASK_CONTENT) VALUES (:J2, TIMESTAMP '2026-02-03 10:00', 'Друге'); "
    "INSERT INTO TASKS (TASK_DATE, TASK_CONTENT) VALUES (TIMESTAMP '2026-02-04 10:00', 'Третє') RETURNING TASK_ID INTO T; "
    "INSERT INTO TASK_PARTS (TASK_ID, EXECUTIVE_ID) VALUES (:T, 700001); "
    "END");

// The statement of the parts that the preparation of a change of stage runs over a source.
QString partsStatement(const QString& source)
{
    return QStringLiteral(
               "SELECT P.REG_JOURNAL_ID,J.RJ_MAIN_BIT_PARAMS,P.TASK_ID,P.TASK_PART_ID,P.TASK_PART_PARAMS,"
               "P.TASK_STAGE_DATE,CS.CLOSED AS IS_CLOSED_DOCS,AR.CX_MANAGER_TASK_STAGES_MAP,AR.CX_EXECUTIVE_TASK_STAGES_MAP,"
               "AR.MANAGER_TS_DATE_RESTRICTION,AR.EXECUTIVE_TS_DATE_RESTRICTION,AR.ACCESS_RIGHTS,"
               "COALESCE(J.RJ_TASK_STAGE_DATE_RESTRICTION,0) AS JOURNAL_RESTRICTION,"
               "DECODE(P.TASK_STAGE_TYPE,3,5,6) AS NEXT_TASK_STAGE_TYPE FROM ") +
           source +
           QStringLiteral(
               " P LEFT JOIN COMPL$GETLINKEDDOCSSTATE(P.TASK_ID,P.TASK_SUBTYPE) CS ON 1=1 "
               "LEFT JOIN COMPL$GETTASKACCESSRIGHTS(P.REG_JOURNAL_ID,P.TASK_ID,P.TASK_TYPE,P.TASK_OFFICIAL_ID,"
               "P.TASK_EXECUTIVE_TYPE,P.TASK_PART_PARAMS,P.TASK_STAGE_TYPE,NULL,P.TASK_PART_ID,P.CURATOR_ID,"
               "P.EXECUTIVE_ID) AR ON 1=1 LEFT JOIN SYS$GETREGJOURNALPARAMS(P.REG_JOURNAL_ID) J ON 1=1 "
               "WHERE P.IS_LOCKED_BY_CHILD=0 AND P.TASK_DATE >= DATE '2026-01-01'");
}

TEST(TaskPartsViewSchema, NamesReadByTheirKeysGiveTheRowsOfTheJoinedForm)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto database = Connect(OwnSchemaDatabase(folder.path()));
    {
        auto tr = StartTransaction(*database);
        Scalar(*tr, kJoinedView);
        tr->Commit();
    }
    auto tr = StartTransaction(*database);
    SignInAs(*tr, 1, true);
    Scalar(*tr, kTasksFill);
    const QString all = QStringLiteral("SELECT * FROM %1 WHERE TASK_DATE >= DATE '2026-01-01' "
                                       "ORDER BY TASK_ID, TASK_PART_ID NULLS FIRST");
    const QStringList now = AllRows(*tr, all.arg(QStringLiteral("TASK_PARTS_VIEW")));
    ASSERT_EQ(now.size(), 5);
    EXPECT_EQ(now, AllRows(*tr, all.arg(QStringLiteral("OLD_TASK_PARTS_VIEW"))));
    // The preparation's statement keeps the view's order as well as its rows, as user 2 (who may
    // read one journal) and as a user with full rights; the rights' stage-date restriction is the
    // journal parameters' one.
    const QString restrictions = QStringLiteral("SELECT COUNT(*), SUM(IIF(MANAGER_TS_DATE_RESTRICTION = "
                                                "JOURNAL_RESTRICTION AND EXECUTIVE_TS_DATE_RESTRICTION = "
                                                "JOURNAL_RESTRICTION, 0, 1)), MAX(JOURNAL_RESTRICTION) FROM (%1)");
    struct Case {
        int user;
        const char* fullRights;
        int restriction;
    };
    for (const Case& c : {Case{2, "0", 16388}, Case{1, "1", 0}}) {
        SignInAs(*tr, c.user, QString::fromLatin1(c.fullRights) == QLatin1String("1"));
        const QStringList parts = AllRows(*tr, partsStatement(QStringLiteral("TASK_PARTS_VIEW")));
        EXPECT_EQ(parts.size(), 5) << c.user;
        EXPECT_EQ(parts, AllRows(*tr, partsStatement(QStringLiteral("OLD_TASK_PARTS_VIEW")))) << c.user;
        EXPECT_EQ(FirstRow(*tr, restrictions.arg(partsStatement(QStringLiteral("TASK_PARTS_VIEW")))),
                  (QVariantList{5, 0, c.restriction}))
            << c.user;
    }
    tr->Rollback();
}

}
