// The task objects of the schema: stage rows keep the part's stage and term, the server refuses
// moves outside the user's map, of a user who may not change the task and dates outside the
// restriction, storing a task closes its previous tasks as its word asks, the store procedures
// insert once and save by key, a locked task is refused to a second transaction, and the
// documents' and links' own rules.
#include "platform/IBError.h"
#include "support/JournalRights.h"
#include "support/TaskTestData.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace dbtest;
using namespace tasktest;

namespace {

class TaskStagesSchema : public TaskSchemaTest {
protected:
    // Whether the statement is refused with the exception of that name.
    bool refused(const QString& sql, const QVariantList& values, const char* exception)
    {
        try {
            Scalar(*tr_, sql, values);
        } catch (const EIBError& e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String(exception))) << e.Message().toStdString();
            return true;
        }
        return false;
    }
};

TEST_F(TaskStagesSchema, StageRowsKeepThePartsStageAndTerm)
{
    const int task = AddTask(*tr_, journal_, official_);
    const int first = AddPart(*tr_, task, executive_);
    const int second = AddPart(*tr_, task, AddExecutive(*tr_, QStringLiteral("Відділ освіти")));
    const int stage = AddStage(*tr_, task, first, 1, true);
    EXPECT_EQ(PartStage(*tr_, first), 1);
    const QVariantList row = FirstRow(*tr_,
                                      QStringLiteral("SELECT CURRENT_TASK_STAGE_ID, IS_ACCEPT_BY_EXECUTIVE, "
                                                     "TASK_EXECUTIVE_NAME, TASK_OFFICIAL, EXECUTIVE_CLASS "
                                                     "FROM TASK_PARTS_VIEW WHERE TASK_PART_ID = :P"),
                                      {first});
    EXPECT_EQ(row, (QVariantList{stage, 1, QStringLiteral("Відділ звернень"), QStringLiteral("Голова"), 0}));

    // A manager's new term moves the part's date and the task's, the latest of its open parts.
    AddStage(*tr_, task, second, 1, true);
    AddStage(*tr_, task, second, 3, true);
    AddStage(*tr_, task, second, 4, false, QStringLiteral("2027-03-01 00:00:00"));
    AddStage(*tr_, task, first, 3, true);
    AddStage(*tr_, task, first, 4, false, QStringLiteral("2027-02-01 00:00:00"));
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT IIF(EXECUTE_DATE = TIMESTAMP '2027-03-01 00:00', 1, 0) FROM TASK_PARTS "
                                          "WHERE TASK_PART_ID = :P"),
                     {second})
                  .toInt(),
              1);
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT IIF(TASK_EXECUTE_DATE = TIMESTAMP '2027-03-01 00:00', 1, 0) FROM TASKS "
                                          "WHERE TASK_ID = :P"),
                     {task})
                  .toInt(),
              1);
    // Removing the part's last stage gives it back the stage before.
    Scalar(*tr_, QStringLiteral("DELETE FROM TASK_STAGES WHERE TASK_STAGE_ID = (SELECT CURRENT_TASK_STAGE_ID FROM "
                                "TASK_PARTS WHERE TASK_PART_ID = :P)"),
           {first});
    EXPECT_EQ(PartStage(*tr_, first), 3);
    EXPECT_TRUE(refused(QStringLiteral("DELETE FROM TASK_STAGES WHERE TASK_STAGE_ID = :P"), {stage},
                        "E_TASK_NO_PRIVILEGE"))
        << "only the last stage of a part may be removed";
}

// Moves against the standard maps, through the store procedure and as plain inserts alike.
TEST_F(TaskStagesSchema, ServerRefusesMovesOutsideTheMap)
{
    struct Case {
        std::vector<std::pair<int, bool>> before; // stages already made (stage, as executive)
        int target;
        bool asExecutive;
        bool allowed;
    };
    const Case cases[] = {
        {{}, 1, true, true},           // assigned -> in work, executive
        {{}, 3, true, true},
        {{}, 5, true, false},          // an executive never completes
        {{}, 5, false, true},          // a manager completes
        {{}, 1, false, false},         // a manager does not take it to work
        {{{1, true}, {3, true}}, 4, false, true},
        {{{1, true}, {3, true}}, 1, true, false},
        {{{2, true}}, 0, false, true}, // a rejected part is assigned again
    };
    int n = 0;
    for (const Case& c : cases) {
        const int task = AddTask(*tr_, journal_, official_);
        const int part = AddPart(*tr_, task, executive_);
        for (const auto& [stage, exec] : c.before)
            AddStage(*tr_, task, part, stage, exec);
        const bool viaProcedure = n++ % 2 == 0;
        const QString sql =
            viaProcedure ? QStringLiteral("SELECT TASK_STAGE_ID FROM COMPL$INSTASKSTAGE(NULL,:T,:P,NULL,:S,CURRENT_TIMESTAMP,"
                                          "NULL,:E,NULL,CURRENT_TIMESTAMP,NULL,NULL,0)")
                         : QStringLiteral("INSERT INTO TASK_STAGES (TASK_ID, TASK_PART_ID, TASK_STAGE_TYPE, TASK_STAGE_DATE, "
                                          "AS_EXECUTIVE) VALUES (:T, :P, :S, CURRENT_TIMESTAMP, :E)");
        EXPECT_EQ(!refused(sql, {task, part, c.target, c.asExecutive ? 1 : 0}, "E_TASK_STAGE_MOVE"), c.allowed)
            << "case " << n;
    }
}

// Restriction words: bit 14 lower on, bits 0-11 its amount, 12-13 its unit (1 hours); bit 29
// upper on, bits 15-26 its amount.
TEST_F(TaskStagesSchema, ServerRefusesDatesOutsideTheRestriction)
{
    constexpr std::uint32_t lowerOneDay = (1u << 14) | 1u;
    constexpr std::uint32_t lowerTwoHours = (1u << 14) | (1u << 12) | 2u;
    constexpr std::uint32_t upperOneDay = (1u << 29) | (1u << 15);
    struct Case {
        int bits;
        std::uint32_t restriction;
        const char* date; // relative to the row's creation, today at 12:00
        bool allowed;
    };
    const Case cases[] = {
        {0, lowerOneDay, "-1 00:00", true},
        {0, lowerOneDay, "-2 23:00", false},
        {0, lowerTwoHours, "-1 08:00", true},   // two hours count as a whole day
        {0x40, lowerTwoHours, "-1 08:00", false},
        {0x40, lowerTwoHours, "0 10:30", true},
        {0, upperOneDay, "1 23:00", true},     // the day is compared, not the time
        {0, upperOneDay, "2 00:00", false},
        {0x40, upperOneDay, "1 13:00", false},
        {0, 0, "-30 00:00", true},
    };
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        // The tests' own user, unless the journal's restriction makes the user one of its own.
        SignInAsLogin(*tr_, QString::fromLatin1(kTestsUserLogin));
        const int journal = AddJournal(*tr_, c.bits, c.restriction);
        const int task = AddTask(*tr_, journal, official_);
        const int part = AddPart(*tr_, task, executive_);
        const QString day = QString::fromLatin1(c.date).section(QLatin1Char(' '), 0, 0);
        const QString time = QString::fromLatin1(c.date).section(QLatin1Char(' '), 1, 1);
        EXPECT_EQ(!refused(QStringLiteral("INSERT INTO TASK_STAGES (TASK_ID, TASK_PART_ID, TASK_STAGE_TYPE, TASK_STAGE_DATE, "
                                          "AS_EXECUTIVE, CREATION_DATE) VALUES (:T, :P, 1, "
                                          "DATEADD(CAST(:D AS INTEGER) DAY TO CAST(CURRENT_DATE || ' ' || CAST(:TM AS VARCHAR(8)) AS TIMESTAMP)), 1, "
                                          "CAST(CURRENT_DATE || ' 12:00' AS TIMESTAMP))"),
                           {task, part, day.toInt(), time}, "E_TASK_STAGE_DATE"),
                  c.allowed)
            << "case " << n;
    }
}

// Bits 4-5 of a stored task: its previous tasks' open parts are closed through stage rows.
TEST_F(TaskStagesSchema, StoringATaskClosesItsPreviousTasks)
{
    struct Case {
        int mode;
        int executedPartStage; // the previous task's part that stood at "Виконане"
        int otherPartStage;    // its part that stood "В роботі"
    };
    const Case cases[] = {{0, 3, 1}, {1, 5, 5}, {2, 6, 6}, {3, 5, 6}};
    for (const Case& c : cases) {
        const int previous = AddTask(*tr_, journal_, official_);
        const int executed = AddPart(*tr_, previous, executive_);
        const int other = AddPart(*tr_, previous, AddExecutive(*tr_, QStringLiteral("Відділ Б")));
        const int closed = AddPart(*tr_, previous, AddExecutive(*tr_, QStringLiteral("Відділ В")));
        AddStage(*tr_, previous, executed, 1, true);
        AddStage(*tr_, previous, executed, 3, true);
        AddStage(*tr_, previous, other, 1, true);
        AddStage(*tr_, previous, closed, 6, false);
        const int params = 1 | (c.mode << 4);
        const int next = AddTask(*tr_, journal_, official_, params);
        Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_TASK_ID, CHILD_TASK_ID) VALUES (203, :P, :C)"),
               {previous, next});
        const int rowsBefore = StageRows(*tr_, previous);
        Scalar(*tr_, QStringLiteral("UPDATE TASKS SET TASK_PARAMS = :P WHERE TASK_ID = :T"), {params, next});
        EXPECT_EQ(PartStage(*tr_, executed), c.executedPartStage) << "mode " << c.mode;
        EXPECT_EQ(PartStage(*tr_, other), c.otherPartStage) << "mode " << c.mode;
        EXPECT_EQ(PartStage(*tr_, closed), 6) << "a closed part stays";
        // Storing it again writes nothing more.
        const int rowsAfter = StageRows(*tr_, previous);
        EXPECT_EQ(rowsAfter - rowsBefore, c.mode == 0 ? 0 : 2);
        Scalar(*tr_, QStringLiteral("SELECT TASK_ID FROM COMPL$INSTASK(:T,NULL,NULL,NULL,NULL,NULL,:P,CURRENT_TIMESTAMP,"
                                    "NULL,NULL,'Наступне',NULL,0,NULL,NULL,NULL,0,0,0)"),
               {next, params});
        EXPECT_EQ(StageRows(*tr_, previous), rowsAfter);
    }
}

TEST_F(TaskStagesSchema, TaskStoreInsertsOnceAndSavesByKey)
{
    const QString store = QStringLiteral("SELECT TASK_ID FROM COMPL$INSTASK(:ID,:J,NULL,70,71,NULL,1,CURRENT_TIMESTAMP,:O,"
                                         "NULL,:C,NULL,0,NULL,NULL,NULL,0,0,0)");
    const int task = Scalar(*tr_, store, {QVariant(), journal_, official_, QStringLiteral("Перше")}).toInt();
    EXPECT_EQ(Scalar(*tr_, store, {task, journal_, official_, QStringLiteral("Друге")}).toInt(), task);
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT LIST(LINK_TYPE) FROM (SELECT LINK_TYPE FROM LINKS WHERE CHILD_TASK_ID = :T "
                                          "ORDER BY LINK_TYPE)"),
                     {task})
                  .toString(),
              QStringLiteral("104,105"));
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT TASK_CONTENT FROM TASKS WHERE TASK_ID = :T"), {task}).toString(),
              QStringLiteral("Друге"));

    const QString stage = QStringLiteral("SELECT TASK_STAGE_ID FROM COMPL$INSTASKSTAGE(:ID,:T,NULL,NULL,:S,CURRENT_TIMESTAMP,"
                                         "'Текст',1,NULL,CURRENT_TIMESTAMP,NULL,NULL,0)");
    const int row = Scalar(*tr_, stage, {QVariant(), task, 1}).toInt();
    EXPECT_EQ(Scalar(*tr_, stage, {row, task, 3}).toInt(), row);
    EXPECT_EQ(StageRows(*tr_, task), 1);
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT TASK_STAGE_TYPE FROM TASKS WHERE TASK_ID = :T"), {task}).toInt(), 3)
        << "a task without parts carries its stage itself";
}

TEST_F(TaskStagesSchema, TaskDocumentsHaveOneAuthorAndOneLinkPerStage)
{
    const QString document = QStringLiteral("SELECT TASK_DOCUMENT_ID FROM COMPL$INSTASKDOCUMENT(NULL,NULL,0,NULL,'12/3',"
                                            "'Відповідь',:C,:E,:K,NULL,:S,NULL,CURRENT_TIMESTAMP)");
    EXPECT_TRUE(refused(document, {QVariant(), QVariant(), QVariant(), QVariant()}, "E_TASK_DOCUMENT_AUTHOR"));
    EXPECT_TRUE(refused(document, {official_, executive_, QVariant(), QVariant()}, "E_TASK_DOCUMENT_AUTHOR"));
    const int id = Scalar(*tr_, document, {QVariant(), executive_, QVariant(), QStringLiteral("Петренко П.П.")}).toInt();
    EXPECT_EQ(FirstRow(*tr_, QStringLiteral("SELECT EXECUTIVE_CLASS, DOC_EXECUTIVE_NAME, SIGN_OFFICIAL FROM "
                                            "TASK_DOCUMENTS_VIEW WHERE TASK_DOCUMENT_ID = :D"),
                       {id}),
              (QVariantList{0, QStringLiteral("Відділ звернень"), QStringLiteral("Петренко П.П.")}));
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM SYS_ACTIONS_LOG_VIEW WHERE RECORD_ID = :D AND "
                                          "PHIS_OBJECT_ID = (SELECT PHIS_OBJECT_ID FROM SYS$GETPHISOBJECTID('TASK_DOCUMENTS'))"),
                     {id})
                  .toInt(),
              1)
        << "the addition is logged";
    EXPECT_TRUE(refused(QStringLiteral("INSERT INTO TASK_DOCUMENTS (CURATOR_ID, EXECUTIVE_ID) VALUES (:C, :E)"),
                        {official_, executive_}, "CK_TASK_DOCUMENTS_AUTHOR"));

    const int task = AddTask(*tr_, journal_, official_);
    const int part = AddPart(*tr_, task, executive_);
    const int stage = AddStage(*tr_, task, part, 3, true);
    const QString link = QStringLiteral("INSERT INTO LINKS(LINK_TYPE,CHILD_REG_JOURNAL_ID,CHILD_TASK_ID,CHILD_TASK_PART_ID,"
                                        "CHILD_TASK_STAGE_ID,PARENT_TASK_DOCUMENT_ID) VALUES(:L,:J,:T,:P,:S,:D)");
    Scalar(*tr_, link, {301, journal_, task, part, stage, id});
    EXPECT_TRUE(refused(link, {302, journal_, task, part, stage, id}, "UK_LINKS_STAGE_DOCUMENT"));
}

// A task held by another transaction: the lock is refused with the update conflict and the
// refused transaction has written nothing.
TEST_F(TaskStagesSchema, LockedTaskIsRefused)
{
    const int task = CommitTwoTasks().first;
    THolder holder = HoldElsewhere(QStringLiteral("SELECT TASK_ID FROM COMPL$LOCKTASK(:T)"), {task});
    try {
        Scalar(*tr_, QStringLiteral("SELECT TASK_ID FROM COMPL$LOCKTASK(:T)"), {task});
        ADD_FAILURE() << "the lock was taken twice";
    } catch (const EIBError& e) {
        EXPECT_TRUE(e.HasGdsCode(335544336) || e.HasGdsCode(335544345)) << e.Message().toStdString();
    }
    holder.transaction->Commit();
    tr_->Commit();
    tr_ = StartTransaction(*database_);
    EXPECT_EQ(StageRows(*tr_, task), 0);
    // Once the holder has ended, the lock is free.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT TASK_ID FROM COMPL$LOCKTASK(:T)"), {task}).toInt(), task);
}

}

namespace {

// The journal's option word and the rights of a part as they were read before 182: the word
// from the journal's parameters for every row of the parts' view, the maps through the global
// map function one by one and the restriction from the journal's parameters.
const QString kJournalWordBefore = QStringLiteral(
    "SELECT COUNT(*), SUM(IIF(V.REG_JOURNAL_BIT_PARAMS IS NOT DISTINCT FROM J.RJ_MAIN_BIT_PARAMS, 1, 0)), "
    "MAX(V.REG_JOURNAL_BIT_PARAMS) FROM TASK_PARTS_VIEW V "
    "LEFT JOIN SYS$GETREGJOURNALPARAMS(V.REG_JOURNAL_ID) J ON 1 = 1 WHERE V.TASK_ID = :T");

const QString kRightsBefore = QStringLiteral(
    "SELECT M.MM, BIN_AND(BIN_SHR(M.MM, 8 * COALESCE(S.S, 0)), 127), BIN_AND(M.TC, M.MM), "
    "BIN_AND(BIN_SHR(BIN_AND(M.TC, M.MM), 8 * COALESCE(S.S, 0)), 127), "
    "COALESCE((SELECT COALESCE(RJ_TASK_STAGE_DATE_RESTRICTION, 0) FROM SYS$GETREGJOURNALPARAMS(S.J)), 0), "
    "M.EM, BIN_AND(BIN_SHR(M.EM, 8 * COALESCE(S.S, 0)), 127), "
    "COALESCE((SELECT COALESCE(RJ_TASK_STAGE_DATE_RESTRICTION, 0) FROM SYS$GETREGJOURNALPARAMS(S.J)), 0), "
    "IIF(SYS$CURRENTUSERHASFULLRIGHTS() = 1, 47, COALESCE(COMPL$GETJOURNALRIGHTS(S.J), 0)) "
    "FROM (SELECT CAST(:J AS INTEGER) AS J, CAST(:S AS INTEGER) AS S FROM RDB$DATABASE) S "
    "CROSS JOIN (SELECT COMPL$GETGLOBALTASKSTAGESMAP('DEFMANAGERTASKSTAGESMAP', 0x000000E0F0C1E0E0) AS MM, "
    "COMPL$GETGLOBALTASKSTAGESMAP('DEFEXECUTIVETASKSTAGESMAP', 0x0000008C00008C8E) AS EM, "
    "COMPL$GETGLOBALTASKSTAGESMAP('DEFMANAGERTERMCHANGESMAP', 0x0000000010010000) AS TC FROM RDB$DATABASE) M");

const QString kRightsNow = QStringLiteral(
    "SELECT MANAGER_TASK_STAGES_MAP, CX_MANAGER_TASK_STAGES_MAP, MANAGER_TERM_CHANGES_MAP, CX_MANAGER_TERM_CHANGES_MAP, "
    "MANAGER_TS_DATE_RESTRICTION, EXECUTIVE_TASK_STAGES_MAP, CX_EXECUTIVE_TASK_STAGES_MAP, EXECUTIVE_TS_DATE_RESTRICTION, "
    "ACCESS_RIGHTS FROM COMPL$GETTASKACCESSRIGHTS(:J, 1, 1, NULL, 1, 0, :S, NULL, 1, NULL, 1)");

}

// The parts' view reads the journal's option word from the journal row: the same word, and the
// same rows, as through the journal's parameters, for a task with parts and without, in a
// journal with options, one where the user has parameters of his own, with full rights, without
// a journal and in a journal that is not there.
TEST_F(TaskStagesSchema, PartsViewGivesTheJournalParametersWord)
{
    const int withOptions = AddJournal(*tr_, 0x40);
    const int task = AddTask(*tr_, withOptions, official_);
    AddPart(*tr_, task, executive_);
    AddPart(*tr_, task, AddExecutive(*tr_, QStringLiteral("Відділ освіти")));
    const int withoutParts = AddTask(*tr_, withOptions, official_);
    const int plain = AddTask(*tr_, journal_, official_);
    AddPart(*tr_, plain, executive_);
    int noJournal = 0, lostJournal = 0;
    {
        // Tasks outside the journals are the administrator's.
        const FullRights administrator(*tr_);
        noJournal = AddTask(*tr_, 0, official_);
        Scalar(*tr_, QStringLiteral("UPDATE TASKS SET REG_JOURNAL_ID = NULL WHERE TASK_ID = :T"), {noJournal});
        AddPart(*tr_, noJournal, executive_);
        lostJournal = AddTask(*tr_, journal_, official_);
        Scalar(*tr_, QStringLiteral("UPDATE TASKS SET REG_JOURNAL_ID = -1 WHERE TASK_ID = :T"), {lostJournal});
    }
    struct Case {
        int task;
        int rows;
        QVariant word;
    };
    const auto check = [&](const char* what) {
        const Case cases[] = {{task, 2, 0x40}, {withoutParts, 1, 0x40}, {plain, 1, 0}, {noJournal, 1, QVariant()},
                              {lostJournal, 1, QVariant()}};
        for (const Case& c : cases) {
            const QVariantList row = FirstRow(*tr_, kJournalWordBefore, {c.task});
            EXPECT_EQ(row.value(0).toInt(), c.rows) << what << ", task " << c.task;
            EXPECT_EQ(row.value(1).toInt(), c.rows) << what << ", task " << c.task;
            const QVariant word = row.value(2);
            EXPECT_EQ(word.isNull() ? QVariant() : QVariant(word.toInt()), c.word) << what << ", task " << c.task;
        }
    };
    check("no user");
    // A registered user with parameters of his own in one journal.
    AddJournal(*tr_, 0x40, (1u << 14) | 1u);
    dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) "
                                "VALUES (900001, :J, 1)"),
           {withOptions});
    check("a user with parameters");
    dbtest::SignInAs(*tr_, {}, true);
    check("full rights");
    dbtest::SignInAs(*tr_, {}, false);
}

// The rights of a part read the three global maps in one statement, and the user and his
// parameters in the journal straight from their rows: the same maps, rows, restrictions and
// rights as through the map function and the journal's parameters, with the standard maps, with
// maps of the office (one of them without a value), for every stage and none, in a journal with
// the user's restriction, one where his rights word holds a restriction bit above the rights,
// one without his parameters, none and one that is not there, with full rights, without, and
// with no user at all; the rights and restrictions are also those of a table of cases, and the
// maps are his only in the journals whose tasks he may change (none without a user).
TEST_F(TaskStagesSchema, RightsOfAPartAsThroughTheMapFunction)
{
    const std::uint32_t restriction = (1u << 29) | (1u << 15) | (1u << 14) | 2u;
    const int restricted = AddJournal(*tr_, 0, restriction);
    const int partial = AddJournal(*tr_);
    dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) "
                                                       "VALUES (900001, :J, 0x1001)"),
                                  {partial});
    const QVariant journals[] = {QVariant(), journal_, restricted, partial, -1};
    const int word = std::int32_t(restriction);
    struct Expected {
        int rights[5];
        int restriction[5];
        bool maps[5]; // whether the user may change the journal's tasks, and so has the maps
    };
    const auto check = [&](const char* what, const Expected& expected) {
        for (int i = 0; i < 5; ++i) {
            const QVariant& j = journals[i];
            for (const QVariant& s : {QVariant(), QVariant(0), QVariant(1), QVariant(2), QVariant(3), QVariant(4),
                                      QVariant(5), QVariant(6)}) {
                QVariantList before = FirstRow(*tr_, kRightsBefore, {j, s});
                ASSERT_EQ(before.size(), 9);
                if (!expected.maps[i])
                    for (const int map : {0, 1, 2, 3, 5, 6})
                        before[map] = qint64(0);
                const QVariantList now = FirstRow(*tr_, kRightsNow, {j, s});
                EXPECT_EQ(now, before) << what << ", journal " << j.toInt() << ", stage " << s.toString().toStdString();
                ASSERT_EQ(now.size(), 9);
                EXPECT_EQ(now.value(8).toInt(), expected.rights[i]) << what << ", journal " << j.toInt();
                EXPECT_EQ(now.value(4).toInt(), expected.restriction[i]) << what << ", journal " << j.toInt();
                EXPECT_EQ(now.value(7).toInt(), expected.restriction[i]) << what << ", journal " << j.toInt();
            }
        }
    };
    const Expected user = {{0, 0, 0x7FF, 1, 0}, {0, 0, word, 0, 0}, {false, false, true, false, false}};
    check("standard maps", user);
    SetGlobalMap(*tr_, QStringLiteral("DEFMANAGERTASKSTAGESMAP"), 0x0000007F7F7F7F7Full);
    SetGlobalMap(*tr_, QStringLiteral("DEFEXECUTIVETASKSTAGESMAP"), 0x0000000000000E0Eull);
    {
        const FullRights administrator(*tr_);
        Scalar(*tr_, QStringLiteral("UPDATE OR INSERT INTO SYS_GLOBAL_PARAMS (GLOBAL_PARAM_NAME, PARAM_BIGINT_VALUE) "
                                    "VALUES ('DEFMANAGERTERMCHANGESMAP', NULL) MATCHING (GLOBAL_PARAM_NAME)"));
    }
    check("maps of the office", user);
    SetGlobalMap(*tr_, QStringLiteral("DEFMANAGERTERMCHANGESMAP"), 0x0000000000010001ull);
    check("a term map of the office", user);
    dbtest::SignInAs(*tr_, {}, true);
    check("full rights", {{47, 47, 47, 47, 47}, {0, 0, word, 0, 0}, {true, true, true, true, true}});
    dbtest::SignInAs(*tr_, {}, false);
    dbtest::SignOut(*tr_);
    check("no user", {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {false, false, false, false, false}});
}

namespace {

// The columns the stage store returns, as the stored row holds them.
const QString kStoredStageRow = QStringLiteral(
    "SELECT TASK_STAGE_ID, TASK_ID, TASK_PART_ID, TASK_STAGE_TYPE, TASK_STAGE_DATE, TASK_STAGE_CONTENT, AS_EXECUTIVE, "
    "NEW_TASK_EXECUTE_DATE, CREATION_DATE FROM TASK_STAGES WHERE TASK_STAGE_ID = :ID");

}

// The stage store returns a new row as the insert leaves it: the row it returns is the row stored
// (what it read back before), for a part and for a task without parts, without a text and with
// one, without the executive's flag and the creation time (their defaults, as a manager), with a
// new term, and for a row it rewrites.
TEST_F(TaskStagesSchema, StageStoreReturnsTheStoredRow)
{
    dbtest::SignInAs(*tr_, {}, true);
    const int task = AddTask(*tr_, journal_, official_);
    const int part = AddPart(*tr_, task, executive_);
    const int other = AddPart(*tr_, task, AddExecutive(*tr_, QStringLiteral("Відділ освіти")));
    const int whole = AddTask(*tr_, journal_, official_);
    const QString store = QStringLiteral(
        "SELECT TASK_STAGE_ID, TASK_ID, TASK_PART_ID, TASK_STAGE_TYPE, TASK_STAGE_DATE, TASK_STAGE_CONTENT, AS_EXECUTIVE, "
        "NEW_TASK_EXECUTE_DATE, CREATION_DATE FROM COMPL$INSTASKSTAGE(:ID, :T, :P, NULL, :S, :D, :C, :E, :N, :W, NULL, "
        "NULL, 0)");
    const QVariant date = QStringLiteral("2026-02-02 10:30:00");
    const QVariant created = QStringLiteral("2026-02-02 11:00:00");
    struct Case {
        const char* what;
        QVariant id, task, part, stage, text, asExecutive, term, creation;
    };
    const Case cases[] = {
        {"a part, as executive", {}, task, part, 1, QStringLiteral("Взято в роботу"), 1, {}, created},
        {"a task without parts, no text", {}, whole, {}, 1, {}, 1, {}, created},
        {"defaults of the flag and the creation time", {}, task, other, 6, QStringLiteral("Скасовано"), {}, {}, {}},
        {"a new term", {}, task, part, 3, QStringLiteral("Виконано"), 1, QStringLiteral("2026-03-01 00:00:00"), created},
    };
    QVariant last;
    for (const Case& c : cases) {
        const QVariantList returned =
            FirstRow(*tr_, store, {c.id, c.task, c.part, c.stage, date, c.text, c.asExecutive, c.term, c.creation});
        ASSERT_EQ(returned.size(), 9) << c.what;
        EXPECT_FALSE(returned.value(0).isNull()) << c.what;
        EXPECT_EQ(returned, FirstRow(*tr_, kStoredStageRow, {returned.value(0)})) << c.what;
        last = returned.value(0);
    }
    // A rewritten row is read back as before.
    const QVariantList rewritten =
        FirstRow(*tr_, store, {last, task, part, 3, date, QStringLiteral("Виконано повністю"), 1, {}, created});
    EXPECT_EQ(rewritten, FirstRow(*tr_, kStoredStageRow, {last}));
    EXPECT_EQ(rewritten.value(5).toString(), QStringLiteral("Виконано повністю"));
}

namespace {

// The stage maps a part's rights give the clerk signed in, and whether the server takes a stage
// row of his, as manager to "Завершене" and as executive to "В роботі", from the part's first
// stage; each row is taken back after it is tried.
struct TMoves {
    qint64 manager, executive, managerMap, executiveMap;
    bool managerStored, executiveStored;
};

}

class TaskStageMovers : public TaskStagesSchema, public ::testing::WithParamInterface<JournalRightsWord> {
protected:
    TMoves moves(int task, int part, int taskType)
    {
        const QVariantList maps = FirstRow(
            *tr_,
            QStringLiteral("SELECT CX_MANAGER_TASK_STAGES_MAP, CX_EXECUTIVE_TASK_STAGES_MAP, MANAGER_TASK_STAGES_MAP, "
                           "EXECUTIVE_TASK_STAGES_MAP FROM COMPL$GETTASKACCESSRIGHTS(:J, :T, :TT, NULL, 0, 0, 0, NULL, "
                           ":P, NULL, :E)"),
            {journal_, task, taskType, part, executive_});
        TMoves m{maps.value(0).toLongLong(), maps.value(1).toLongLong(), maps.value(2).toLongLong(),
                 maps.value(3).toLongLong(), false, false};
        for (const auto& [stage, asExecutive, stored] : {std::tuple{5, 0, &m.managerStored},
                                                         std::tuple{1, 1, &m.executiveStored}}) {
            Scalar(*tr_, QStringLiteral("SAVEPOINT MOVE_PROBE"));
            *stored = !refused(QStringLiteral("INSERT INTO TASK_STAGES (TASK_ID, TASK_PART_ID, TASK_STAGE_TYPE, "
                                              "TASK_STAGE_DATE, AS_EXECUTIVE) VALUES (:T, :P, :S, CURRENT_TIMESTAMP, :E)"),
                               {task, part, stage, asExecutive}, "E_TASK_NO_PRIVILEGE");
            Scalar(*tr_, QStringLiteral("ROLLBACK TO SAVEPOINT MOVE_PROBE"));
        }
        return m;
    }
};

// A clerk moves a part through its stages only where he may change its task: an own task of the
// journal with the right to give tasks (0x40), an external one, which comes in with the
// document's registration, with the right to register or change it (0x2, 0x4). Every other
// clerk, the one who may only look first, gets no map as manager or as executive, and the server
// refuses his stage row as a write he may not do, whoever writes it.
TEST_P(TaskStageMovers, OnlyAClerkWhoMayChangeTheTaskMovesItsStage)
{
    const JournalRightsWord& word = GetParam();
    const int own = AddTask(*tr_, journal_, official_);
    const int ownPart = AddPart(*tr_, own, executive_);
    const int external = AddTask(*tr_, journal_, official_, 0);
    const int externalPart = AddPart(*tr_, external, executive_);
    SignInAsClerk(*tr_, journal_, word);
    struct Case {
        const char* what;
        int task, part, type;
        bool may;
    };
    const Case cases[] = {{"own task", own, ownPart, 1, Holds(word, 0x40)},
                          {"external task", external, externalPart, 0, Holds(word, 0x2 | 0x4)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TMoves m = moves(c.task, c.part, c.type);
        // From "Призначене" the standard maps let the manager finish or cancel, the executive take
        // the part to work, reject or report it done.
        EXPECT_EQ(m.manager, c.may ? 0x60 : 0);
        EXPECT_EQ(m.executive, c.may ? 0x0E : 0);
        EXPECT_EQ(m.managerMap != 0, c.may);
        EXPECT_EQ(m.executiveMap != 0, c.may);
        EXPECT_EQ(m.managerStored, c.may);
        EXPECT_EQ(m.executiveStored, c.may);
    }
}

INSTANTIATE_TEST_SUITE_P(Clerks, TaskStageMovers, ::testing::ValuesIn(ClerkRightsWords()), RightsWordName);

// A session that may not change a journal's tasks changes none of them, whether it is a
// registered user who only looks at the journal or a session of no registered user at all (any
// tool on the file): the task, its executive's part and a completing stage refuse its writes.
TEST_F(TaskStagesSchema, OnlyAUserWhoMayChangeTheTasksWritesThem)
{
    const int task = AddTask(*tr_, journal_, official_);
    const int part = AddPart(*tr_, task, executive_);
    const int viewer = AddUserWithRights(*tr_, QStringLiteral("viewer"), {{journal_, 0x1}});
    for (const bool registered : {true, false}) {
        SCOPED_TRACE(registered ? "a viewer" : "no registered user");
        if (registered)
            SignInAs(*tr_, viewer, false);
        else
            SignOut(*tr_);
        EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COMPL$CANCHANGETASKS(:J, 1) FROM RDB$DATABASE"), {journal_}).toInt(), 0);
        EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT CX_MANAGER_TASK_STAGES_MAP + CX_EXECUTIVE_TASK_STAGES_MAP FROM "
                                              "COMPL$GETTASKACCESSRIGHTS(:J, NULL, 1, NULL, 0, 0, 0, NULL, NULL, NULL, NULL)"),
                         {journal_}).toLongLong(), 0);
        EXPECT_TRUE(WriteRefused(*tr_, QStringLiteral("UPDATE TASKS SET TASK_CONTENT = 'Інше' WHERE TASK_ID = :T"), {task}));
        EXPECT_TRUE(WriteRefused(*tr_, QStringLiteral("DELETE FROM TASK_PARTS WHERE TASK_PART_ID = :P"), {part}));
        EXPECT_TRUE(refused(QStringLiteral("INSERT INTO TASK_STAGES (TASK_ID, TASK_PART_ID, TASK_STAGE_TYPE, TASK_STAGE_DATE, "
                                           "AS_EXECUTIVE) VALUES (:T, :P, 5, CURRENT_TIMESTAMP, 0)"),
                            {task, part}, "E_TASK_NO_PRIVILEGE"));
    }
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM TASK_STAGES WHERE TASK_PART_ID = :P AND TASK_STAGE_TYPE = 5"), {part}).toInt(), 0);
}

// A registered user without parameters in a journal has no right there, and every rule that
// judges a right says so alike: his rights in the journal and on its documents are none, he may
// give or change none of its tasks, moves none of their stages, and a task he gives there is
// refused as a write he may not do. A user with full rights holds them all without parameters.
TEST_F(TaskStagesSchema, NoParametersInTheJournalIsNoRightThere)
{
    const int task = AddTask(*tr_, journal_, official_);
    const int part = AddPart(*tr_, task, executive_);
    const QString judges[] = {
        QStringLiteral("SELECT COMPL$GETJOURNALRIGHTS(:J) FROM RDB$DATABASE"),
        QStringLiteral("SELECT COALESCE(RJ_MAIN_ACCESS_RIGHTS, 0) FROM SYS$GETREGJOURNALPARAMS(:J)"),
        QStringLiteral("SELECT COMPL$GETAPPEALRIGHTS(:J, CURRENT_TIMESTAMP) FROM RDB$DATABASE"),
        QStringLiteral("SELECT ACCESS_RIGHTS FROM WF$GETINCOMINGDOCACCESSRIGHTS(:J, NULL, NULL)"),
        QStringLiteral("SELECT ACCESS_RIGHTS FROM WF$GETOUTGOINGDOCACCESSRIGHTS(:J, NULL, NULL)"),
        QStringLiteral("SELECT COMPL$CANCHANGETASKS(:J, 1) FROM RDB$DATABASE"),
        QStringLiteral("SELECT COMPL$CANCHANGETASKS(:J, 0) FROM RDB$DATABASE"),
        QStringLiteral("SELECT ACCESS_RIGHTS FROM COMPL$GETTASKACCESSRIGHTS(:J, NULL, 1, NULL, 0, 0, 0, NULL, NULL, "
                       "NULL, NULL)"),
        QStringLiteral("SELECT CX_MANAGER_TASK_STAGES_MAP + CX_EXECUTIVE_TASK_STAGES_MAP FROM "
                       "COMPL$GETTASKACCESSRIGHTS(:J, NULL, 1, NULL, 0, 0, 0, NULL, NULL, NULL, NULL)"),
    };
    const int user = AddUserWithRights(*tr_, QStringLiteral("noparams"), {});
    for (const bool fullRights : {false, true}) {
        SignInAs(*tr_, user, fullRights);
        for (const QString& judge : judges)
            EXPECT_EQ(Scalar(*tr_, judge, {journal_}).toLongLong() != 0, fullRights)
                << judge.toStdString() << (fullRights ? ", full rights" : "");
    }
    SignInAs(*tr_, user, false);
    EXPECT_TRUE(WriteRefused(*tr_, QStringLiteral("SELECT TASK_ID FROM COMPL$INSTASK(NULL,:J,NULL,NULL,NULL,NULL,1,"
                                                  "CURRENT_TIMESTAMP,:O,NULL,'Розглянути',NULL,0,NULL,NULL,NULL,0,0,0)"),
                             {journal_, official_}));
    EXPECT_TRUE(WriteRefused(*tr_, QStringLiteral("UPDATE TASKS SET TASK_CONTENT = 'Інше' WHERE TASK_ID = :T"), {task}));
    EXPECT_TRUE(refused(QStringLiteral("SELECT TASK_STAGE_ID FROM COMPL$INSTASKSTAGE(NULL,:T,:P,NULL,5,CURRENT_TIMESTAMP,"
                                       "NULL,0,NULL,CURRENT_TIMESTAMP,NULL,NULL,0)"),
                        {task, part}, "E_TASK_NO_PRIVILEGE"));
}
