// The appeals and their questions as the register and the card write and read them: the states
// the database derives from the questions' phases, the registration numbers unique per journal
// and year, the integer lists of any length in their order, and what stands in the way of
// deleting an appeal or a question.
#include "SchemaFixture.h"

#include "platform/IBError.h"
#include "platform/IBSQL.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include <vector>

using namespace dbtest;

namespace {

class AppealsSchema : public SchemaFixture {
protected:
    void SetUp() override
    {
        SchemaFixture::SetUp();
        actAs(1, true);
        journal_ = journal("Ж1");
    }

    int journal(const QString& code) { return journalOfType(code, {}); }

    int appeal(int journal, int number, const QString& date = QStringLiteral("2026-03-10 10:00"), int tally = 0)
    {
        return Scalar(*tr_, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                           "COMPLAINT_TALLY_NUM, DECLARANT_NAME) VALUES (:J, :D, :N, :T, 'Заявник') "
                                           "RETURNING COMPLAINT_ID"),
                      {journal, date, number, tally})
            .toInt();
    }

    int question(int appeal, int phase = 0, int selfControl = 0)
    {
        return Scalar(*tr_, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_FILLING_PHASE, "
                                           "SELF_CONTROL, COMPL_QUESTION_CONTENT) VALUES (:A, :P, :S, 'Питання') "
                                           "RETURNING COMPL_QUESTION_ID"),
                      {appeal, phase, selfControl})
            .toInt();
    }

    int appealState(int appeal)
    {
        return Scalar(*tr_, QStringLiteral("SELECT COMPLAINT_STATE FROM RORADOZURO_VIEW WHERE COMPLAINT_ID = :A"), {appeal})
            .toInt();
    }

    QString items(const QString& list, int reverse)
    {
        return Scalar(*tr_, QStringLiteral("SELECT CAST(LIST(ITEM, ',') AS VARCHAR(1000)) FROM "
                                           "SYS$GETINTEGERLISTITEMS(:L, ',', :R)"),
                      {list, reverse})
            .toString();
    }

    int journal_ = 0;
};

TEST_F(AppealsSchema, StatesFollowTheQuestionsPhases)
{
    struct Case {
        std::vector<std::pair<int, int>> questions; // phase, own control
        std::vector<int> questionStates;
        int appealState;
    };
    const Case cases[] = {
        {{}, {}, 0},
        {{{0, 0}}, {0}, 0},
        {{{1, 0}}, {1}, 1},
        {{{2, 0}}, {3}, 3},
        {{{2, 1}}, {2}, 2}, // closed under own control: additional control goes on
        {{{3, 0}}, {2}, 2},
        {{{4, 1}}, {3}, 3},
        {{{1, 0}, {0, 0}}, {1, 0}, 0}, // the earliest state of the questions
        {{{4, 0}, {1, 0}, {3, 0}}, {3, 1, 2}, 1},
        {{{2, 0}, {3, 0}}, {3, 2}, 2},
    };
    int number = 1;
    for (const Case& c : cases) {
        const int id = appeal(journal_, number++);
        std::vector<int> ids;
        for (const auto& [phase, own] : c.questions)
            ids.push_back(question(id, phase, own));
        for (size_t i = 0; i < ids.size(); ++i)
            EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COMPL_QUESTION_STATE FROM COMPLAINT_QUESTIONS_VIEW "
                                                  "WHERE COMPL_QUESTION_ID = :Q"),
                             {ids[i]})
                          .toInt(),
                      c.questionStates[i])
                << "appeal " << number - 1 << ", question " << i;
        EXPECT_EQ(appealState(id), c.appealState) << "appeal " << number - 1;
    }
}

TEST_F(AppealsSchema, HandOverAndClosingMoveTheAppealsState)
{
    const int id = appeal(journal_, 1);
    const int first = question(id);
    const int second = question(id);
    EXPECT_EQ(appealState(id), 0);
    // The hand-over of the register and the card: every registered question at once.
    Scalar(*tr_, QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=1,FIRST_OFFICIAL_DATE="
                                "CURRENT_TIMESTAMP WHERE COMPLAINT_ID=:ID AND COMPL_QUESTION_FILLING_PHASE=0"),
           {id});
    Scalar(*tr_, QStringLiteral("UPDATE RORADOZURO SET COMPLAINT_STATE=COMPLAINT_STATE WHERE COMPLAINT_ID=:ID"), {id});
    EXPECT_EQ(appealState(id), 1);
    // The batch closing of the questions under execution.
    Scalar(*tr_, QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=2,MAIN_CLOSE_DATE="
                                "CURRENT_TIMESTAMP WHERE COMPLAINT_ID=:ID AND COMPL_QUESTION_STATE=1"),
           {id});
    EXPECT_EQ(appealState(id), 3);
    // A state written by hand is not kept: the no-op update recomputes it.
    Scalar(*tr_, QStringLiteral("UPDATE RORADOZURO SET COMPLAINT_STATE=0 WHERE COMPLAINT_ID=:ID"), {id});
    EXPECT_EQ(appealState(id), 3);
    Scalar(*tr_, QStringLiteral("DELETE FROM COMPLAINT_QUESTIONS WHERE COMPL_QUESTION_ID=:ID"), {second});
    Scalar(*tr_, QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=3 WHERE "
                                "COMPL_QUESTION_ID=:ID"),
           {first});
    EXPECT_EQ(appealState(id), 2);
    Scalar(*tr_, QStringLiteral("DELETE FROM COMPLAINT_QUESTIONS WHERE COMPL_QUESTION_ID=:ID"), {first});
    EXPECT_EQ(appealState(id), 0) << "an appeal without questions is forming";
}

// Whether the documents a task is given on are closed for its control kind: its questions by
// their phases (the main control at 2, the additional one at 4), the appeal it is given on as a
// whole by all its questions; the question a card is closing counts as closed when the card says
// so and is left out otherwise.
TEST_F(AppealsSchema, TheDocumentsOfATaskAreClosedForItsControlKind)
{
    struct Case {
        const char* what;
        int subtype;
        std::vector<int> linked;  // phases of the questions the task is given on (105)
        std::vector<int> others;  // phases of the appeal's other questions
        bool appeal;              // the appeal link (104)
        int skip;                 // index into linked of the question named, -1 none
        QVariant options;
        int closed;
    };
    const Case cases[] = {
        {"an open question", 1, {1}, {}, true, -1, {}, 0},
        {"a question whose main control is closed", 1, {2}, {1}, true, -1, {}, 1},
        {"the question being closed counts as closed", 1, {1}, {1}, true, 0, 1, 1},
        {"without the option it is left out", 1, {1}, {}, true, 0, {}, 0},
        {"another question of the task still open", 1, {1, 1}, {}, true, 0, 1, 0},
        {"another question of the task closed", 1, {1, 2}, {}, true, 0, 1, 1},
        {"the additional control open", 2, {3}, {}, true, -1, {}, 0},
        {"the additional control closed", 2, {4}, {}, true, -1, {}, 1},
        {"a main task under the additional control", 1, {3}, {}, true, -1, {}, 1},
        {"the appeal as a whole, a question open", 1, {}, {2, 1}, true, -1, {}, 0},
        {"the appeal as a whole, every question closed", 1, {}, {2, 4}, true, -1, {}, 1},
        {"given on nothing", 1, {}, {2}, false, -1, {}, 0},
    };
    int number = 900;
    for (const Case& c : cases) {
        const int id = appeal(journal_, ++number);
        const int task = Scalar(*tr_, QStringLiteral("INSERT INTO TASKS (REG_JOURNAL_ID, TASK_DATE, TASK_PARAMS, TASK_CONTENT) "
                                                     "VALUES (:J, CURRENT_TIMESTAMP, :P, 'Доручення') RETURNING TASK_ID"),
                                 {journal_, c.subtype == 2 ? 1 | 8 : 1})
                             .toInt();
        const QString link = QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, PARENT_COMPL_QUESTION_ID, "
                                            "CHILD_TASK_ID) VALUES (:L, :A, :Q, :T)");
        if (c.appeal)
            Scalar(*tr_, link, {104, id, QVariant(), task});
        QVariant skipped;
        for (std::size_t i = 0; i < c.linked.size(); ++i) {
            const int q = question(id, c.linked[i]);
            Scalar(*tr_, link, {105, id, q, task});
            if (int(i) == c.skip)
                skipped = q;
        }
        for (const int phase : c.others)
            question(id, phase);
        EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT CLOSED FROM COMPL$GETLINKEDDOCSSTATE(:T,:S,:Q,:O)"),
                         {task, c.subtype, skipped, c.options})
                      .toInt(),
                  c.closed)
            << c.what;
    }
}

TEST_F(AppealsSchema, NumbersAreUniquePerJournalAndYear)
{
    const int other = journal("Ж2");
    appeal(journal_, 7, QStringLiteral("2026-01-05 09:00"));
    struct Case {
        int journal;
        int number;
        const char* date;
        int tally;
        bool accepted;
    };
    const Case cases[] = {
        {journal_, 7, "2026-12-31 23:00", 0, false}, // the same journal and year
        {journal_, 7, "2027-01-01 00:00", 0, true},  // another year
        {other, 7, "2026-02-01 00:00", 0, true},     // another journal
        {journal_, 7, "2026-02-01 00:00", 1, true},  // a tally of the number
        {journal_, 7, "2026-03-01 00:00", 1, false}, // the same tally again
    };
    for (const Case& c : cases) {
        bool accepted = true;
        try {
            appeal(c.journal, c.number, QString::fromLatin1(c.date), c.tally);
        } catch (const EIBError&) {
            accepted = false;
        }
        EXPECT_EQ(accepted, c.accepted) << c.date << " tally " << c.tally;
    }
    // A renumbering into a taken number is refused as well.
    const int moved = appeal(other, 8, QStringLiteral("2026-04-01 00:00"));
    EXPECT_THROW(Scalar(*tr_, QStringLiteral("UPDATE RORADOZURO SET REG_JOURNAL_ID=:J, COMPLAINT_NUM=7 WHERE "
                                             "COMPLAINT_ID=:ID"),
                        {journal_, moved}),
                 EIBError);
    // The card's check of a free number reads the bare number and the year from the view.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) AS RESULT FROM RORADOZURO_VIEW WHERE COMPLAINT_ID!=:C AND "
                                          "REG_JOURNAL_ID=:J AND COMPLAINT_YEAR=:Y AND COMPLAINT_EMPTY_NUM=:N AND "
                                          "COMPLAINT_TALLY_NUM=:T"),
                     {0, journal_, 2026, 7, 0})
                  .toInt(),
              1);
}

TEST_F(AppealsSchema, IntegerListsKeepTheirOrder)
{
    struct Case {
        const char* list;
        int reverse;
        const char* items;
    };
    const Case cases[] = {
        {"3,1,2", 0, "3,1,2"},
        {"3,1,2", 1, "2,1,3"},
        {" 10 , ,-4,,7 ", 0, "10,-4,7"},
        {"5", 1, "5"},
        {"", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(items(QString::fromLatin1(c.list), c.reverse), QString::fromLatin1(c.items)) << c.list;
    EXPECT_THROW(items(QStringLiteral("1,2;3"), 0), EIBError) << "an item that is not an integer is refused";

    // A list far longer than any text parameter: every item, none cut at a chunk's end.
    QStringList ids;
    qlonglong sum = 0;
    for (int i = 0; i < 30000; ++i) {
        ids << QString::number(1000000 + i);
        sum += 1000000 + i;
    }
    const QString list = ids.join(u',');
    for (int reverse : {0, 1}) {
        const QVariantList row = FirstRow(*tr_, QStringLiteral("SELECT COUNT(*), SUM(ITEM) FROM "
                                                               "SYS$GETINTEGERLISTITEMS(:L, ',', :R)"),
                                          {list, reverse});
        ASSERT_EQ(row.size(), 2);
        EXPECT_EQ(row[0].toInt(), 30000);
        EXPECT_EQ(row[1].toLongLong(), sum);
        EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT FIRST 1 ITEM FROM SYS$GETINTEGERLISTITEMS(:L, ',', :R)"),
                         {list, reverse})
                      .toInt(),
                  reverse ? 1029999 : 1000000);
    }
}

TEST_F(AppealsSchema, DeletionIsBlockedByTasksAndReferences)
{
    const int plain = appeal(journal_, 1);
    const int plainQuestion = question(plain);
    const int withTask = appeal(journal_, 2);
    const int taskQuestion = question(withTask);
    const int referred = appeal(journal_, 3);
    const int both = appeal(journal_, 4);
    const int bothQuestion = question(both);
    const int later = appeal(journal_, 5);
    const auto link = [&](const QString& sql, const QVariantList& values) { Scalar(*tr_, sql, values); };
    link(QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, PARENT_COMPL_QUESTION_ID) VALUES (105, :A, :Q)"),
         {withTask, taskQuestion});
    // A later appeal repeats the questions of an earlier one.
    Scalar(*tr_, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, REPEATEDLY, FIRST_COMPLAINT_ID) "
                                "VALUES (:A, 1, :F)"),
           {later, referred});
    link(QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID) VALUES (104, :A)"), {both});
    link(QStringLiteral("INSERT INTO LINKS (LINK_TYPE, CHILD_COMPLAINT_ID, CHILD_COMPL_QUESTION_ID) VALUES (107, :A, :Q)"),
         {both, bothQuestion});

    struct Case {
        int appeal;
        int question;
        int result;
    };
    const Case cases[] = {
        {plain, 0, 0},  {withTask, 0, 2}, {referred, 0, 4}, {both, 0, 6},
        {0, plainQuestion, 0}, {0, taskQuestion, 2}, {0, bothQuestion, 4},
    };
    for (const Case& c : cases) {
        const QVariant appealId = c.appeal ? QVariant(c.appeal) : QVariant();
        if (c.question == 0) {
            // The register's form: one input.
            EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT RESULT FROM COMPL$CANDELETECOMPLAINTPART(:A)"), {appealId})
                          .toInt(),
                      c.result)
                << "appeal " << c.appeal;
        } else {
            // The card's form: no appeal, the question and its state.
            EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT * FROM COMPL$CANDELETECOMPLAINTPART(NULL,:ID,:STATE)"),
                             {c.question, 0})
                          .toInt(),
                      c.result)
                << "question " << c.question;
        }
    }
}

// Users with their rights in one journal; a write the rights do not allow is refused with the
// engine's no-privilege error, whatever statement the client sends.
TEST_F(AppealsSchema, RightsTriggersRefuseByUser)
{
    const int id = appeal(journal_, 1);
    const int q = question(id);
    const int handed = question(id, 1);
    const int registered = appeal(journal_, 2);
    question(registered);
    struct Case {
        int user;
        int rights; // -1: no parameters in the journal
        bool insert, change, changeRegistered, recompute, remove, addQuestion, handOver, closeControl, addControl;
    };
    // The appeal's data change with the right to change registered appeals before the hand-over
    // (the right to change handed-over ones does not serve there) and, within the transaction
    // that handed its question over, with either. A question's change is judged part by part: the same values written again need seeing the appeal only,
    // the hand-over the right to hand over, the closing the right to close, the additional control
    // that right with the right to give tasks.
    const Case cases[] = {
        {11, -1, false, false, false, false, false, false, false, false, false},
        {12, 1, false, false, false, true, false, false, false, false, false},
        {13, 1 | 2, true, true, true, true, false, true, false, false, false},
        {14, 1 | 4, false, true, false, true, false, true, false, false, false},
        {15, 1 | 8, false, false, false, true, true, false, false, false, false},
        {16, 1 | 32, false, false, false, true, false, false, true, false, false},
        {17, 1 | 0x400, false, false, false, true, false, false, false, true, false},
        {18, 1 | 0x440, false, false, false, true, false, false, false, true, true},
    };
    for (const Case& c : cases) {
        actAs(1, true);
        grant(c.user, journal_, c.rights, QStringLiteral("user%1").arg(c.user));
        actAs(c.user, false);
        EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT ACCESS_RIGHTS FROM COMPL$GETCOMPLAINTACCESSRIGHTS(:J,:C,"
                                              "CAST('2026-03-10' AS TIMESTAMP),NULL,NULL)"),
                         {journal_, id})
                      .toInt(),
                  c.rights < 0 ? 0 : c.rights)
            << "user " << c.user;
        EXPECT_EQ(allowed(QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM) "
                                         "VALUES (:J, CURRENT_TIMESTAMP, :N)"),
                          {journal_, 100 + c.user}),
                  c.insert)
            << "insert, user " << c.user;
        EXPECT_EQ(allowed(QStringLiteral("UPDATE RORADOZURO SET DECLARANT_NAME=:N WHERE COMPLAINT_ID=:ID"),
                          {QStringLiteral("Інший %1").arg(c.user), id}),
                  c.change)
            << "change, user " << c.user;
        EXPECT_EQ(allowed(QStringLiteral("UPDATE RORADOZURO SET DECLARANT_NAME=:N WHERE COMPLAINT_ID=:ID"),
                          {QStringLiteral("Інший %1").arg(c.user), registered}),
                  c.changeRegistered)
            << "change before the hand-over, user " << c.user;
        // The pages of the affair take either right, before the hand-over and after it.
        for (const int appealId : {id, registered})
            EXPECT_EQ(allowed(QStringLiteral("UPDATE RORADOZURO SET AFFAIR_PAGES_COUNT=:P WHERE COMPLAINT_ID=:ID"),
                              {c.user, appealId}),
                      c.rights > 0 && (c.rights & 6) != 0)
                << "pages, user " << c.user;
        EXPECT_EQ(allowed(QStringLiteral("UPDATE RORADOZURO SET COMPLAINT_STATE=COMPLAINT_STATE WHERE COMPLAINT_ID=:ID"),
                          {id}),
                  c.recompute)
            << "state, user " << c.user;
        EXPECT_EQ(allowed(QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID) VALUES (:A)"), {id}),
                  c.addQuestion)
            << "question, user " << c.user;
        EXPECT_EQ(allowed(QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET FIRST_OFFICIAL_DATE=CURRENT_TIMESTAMP "
                                         "WHERE COMPL_QUESTION_ID=:Q"),
                          {q}),
                  c.handOver)
            << "hand-over, user " << c.user;
        EXPECT_EQ(allowed(QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_CONTENT=COMPL_QUESTION_CONTENT, "
                                         "FIRST_OFFICIAL_DATE=FIRST_OFFICIAL_DATE WHERE COMPLAINT_ID=:A"),
                          {id}),
                  c.rights > 0)
            << "the same values, user " << c.user;
        Scalar(*tr_, QStringLiteral("SAVEPOINT RZ_CLOSE"));
        EXPECT_EQ(allowed(QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=2, "
                                         "MAIN_CLOSE_DATE=CURRENT_TIMESTAMP, CONSIDERATION_CONTENT='Відповідь' "
                                         "WHERE COMPL_QUESTION_ID=:Q"),
                          {handed}),
                  c.closeControl)
            << "closing, user " << c.user;
        EXPECT_EQ(allowed(QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=3 "
                                         "WHERE COMPL_QUESTION_ID=:Q"),
                          {handed}),
                  c.addControl)
            << "additional control, user " << c.user;
        Scalar(*tr_, QStringLiteral("ROLLBACK TO SAVEPOINT RZ_CLOSE"));
        // Deleting last, inside a savepoint, so that the appeal stays for the next users.
        Scalar(*tr_, QStringLiteral("SAVEPOINT RZ_DELETE"));
        EXPECT_EQ(allowed(QStringLiteral("DELETE FROM RORADOZURO WHERE COMPLAINT_ID=:ID"), {id}), c.remove)
            << "delete, user " << c.user;
        Scalar(*tr_, QStringLiteral("ROLLBACK TO SAVEPOINT RZ_DELETE"));
    }
    // The connection without an application user may write nothing.
    SignOut(*tr_);
    EXPECT_THROW(Scalar(*tr_, QStringLiteral("UPDATE RORADOZURO SET DECLARANT_NAME='Х' WHERE COMPLAINT_ID=:ID"), {id}),
                 EIBError);
}

// The appeal's data change by the hand-over as stored: before it with the right to change
// registered appeals only, after it with the right to change handed-over ones only; the pages of
// the affair with either. Data changed in the transaction that hands the question over went with
// the right of the time before.
TEST_F(AppealsSchema, TheRightToChangeTheAppealFollowsItsHandOver)
{
    tr_->Rollback();
    beginWithFullRights();
    const int source = journal(QStringLiteral("ЖПР1"));
    const int registered = appeal(source, 1);
    const int registeredQuestion = question(registered);
    const int handed = appeal(source, 2);
    question(handed, 1);
    for (const int user : {9131, 9132, 9133})
        grant(user, source, user == 9131 ? 1 | 2 : user == 9132 ? 1 | 4 : 1 | 2 | 0x20, QStringLiteral("user%1").arg(user));
    tr_->Commit();
    const QString name = QStringLiteral("UPDATE RORADOZURO SET DECLARANT_NAME=:N WHERE COMPLAINT_ID=:ID");
    const QString pages = QStringLiteral("UPDATE RORADOZURO SET AFFAIR_PAGES_COUNT=3 WHERE COMPLAINT_ID=:ID");
    const struct {
        int user;
        bool registered, handed;
    } cases[] = {{9131, true, false}, {9132, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        tr_ = StartTransaction(*database_);
        actAs(c.user, false);
        EXPECT_EQ(allowed(name, {QStringLiteral("Інший"), registered}), c.registered);
        EXPECT_EQ(allowed(name, {QStringLiteral("Інший"), handed}), c.handed);
        EXPECT_TRUE(allowed(pages, {handed}));
        EXPECT_TRUE(allowed(pages, {registered}));
        tr_->Rollback();
    }
    // A registrar who hands the question over and then stores the appeal's data in one go.
    tr_ = StartTransaction(*database_);
    actAs(9133, false);
    Scalar(*tr_, QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=1, "
                                "FIRST_OFFICIAL_DATE=CURRENT_TIMESTAMP WHERE COMPL_QUESTION_ID=:Q"),
           {registeredQuestion});
    EXPECT_TRUE(allowed(name, {QStringLiteral("Інший"), registered}));
    EXPECT_FALSE(allowed(name, {QStringLiteral("Інший"), handed}));
    tr_->Rollback();
    beginWithFullRights();
}

// The rights the cards test (tasks 0x040, closing the control 0x400 beside the appeal's own) are
// held: by a user whose parameters in the journal give them, and by every user with full rights,
// with or without parameters of his own; the restriction bits above the rights are no rights.
// A journal is added, changed and removed by a user with full rights only; a registered user
// without them gets the engine's no-privilege error and the journal stays as it was.
TEST_F(AppealsSchema, OnlyFullRightsUsersWriteTheJournals)
{
    const QString name = QStringLiteral("SELECT REG_JOURNAL_NAME FROM REGISTRATION_JOURNALS WHERE REG_JOURNAL_ID = :J");
    struct Case {
        const char* what;
        QString sql;
        QVariantList values;
    };
    const Case cases[] = {
        {"insert", QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME) VALUES ('Ж2', 'Ж2')"), {}},
        {"insert through the procedure",
         QStringLiteral("SELECT REG_JOURNAL_ID FROM SYS$INSREGJOURNAL('Ж3', 'Ж3', 0, 1, NULL, 0, NULL, 0, NULL, NULL, NULL, "
                        "NULL, 0, 0, CURRENT_DATE, NULL)"),
         {}},
        {"update", QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_NAME = 'Інший' WHERE REG_JOURNAL_ID = :J"),
         {journal_}},
        {"delete", QStringLiteral("DELETE FROM REGISTRATION_JOURNALS WHERE REG_JOURNAL_ID = :J"), {journal_}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString before = Scalar(*tr_, name, {journal_}).toString();
        actAs(2, false);
        Scalar(*tr_, QStringLiteral("SAVEPOINT REFUSED"));
        try {
            Scalar(*tr_, c.sql, c.values);
            ADD_FAILURE() << "written without full rights";
        } catch (const EIBError& error) {
            EXPECT_TRUE(error.IBErrorCode() == 335544352 || error.HasGdsCode(335544352)) << error.what();
        }
        Scalar(*tr_, QStringLiteral("ROLLBACK TO SAVEPOINT REFUSED"));
        EXPECT_EQ(Scalar(*tr_, name, {journal_}).toString(), before);
        actAs(1, true);
        EXPECT_NO_THROW(Scalar(*tr_, c.sql, c.values));
        if (QString::fromLatin1(c.what) == QStringLiteral("update"))
            EXPECT_EQ(Scalar(*tr_, name, {journal_}).toString(), QStringLiteral("Інший"));
    }
    EXPECT_FALSE(Scalar(*tr_, name, {journal_}).isValid()) << "deleted with full rights";
}

TEST_F(AppealsSchema, JournalRightsHoldEveryBitTheCardsTest)
{
    const int id = appeal(journal_, 1);
    const auto rights = [&] {
        return std::vector<int>{
            Scalar(*tr_, QStringLiteral("SELECT COMPL$GETJOURNALRIGHTS(:J) FROM RDB$DATABASE"), {journal_}).toInt(),
            Scalar(*tr_, QStringLiteral("SELECT RJ_MAIN_ACCESS_RIGHTS FROM SYS$GETREGJOURNALPARAMS(:J)"), {journal_})
                .toInt(),
            Scalar(*tr_, QStringLiteral("SELECT ACCESS_RIGHTS FROM COMPL$GETCOMPLAINTACCESSRIGHTS(:J,:C,"
                                        "CAST('2026-03-10' AS TIMESTAMP),NULL,NULL)"),
                   {journal_, id})
                .toInt()};
    };
    struct Case {
        const char* name;
        int user;
        bool fullRights;
        int own; // -1: no parameters in the journal
        std::vector<int> expected; // journal rights, the journal's parameters, the appeal's rights
    };
    const Case cases[] = {
        {"full rights without parameters", 21, true, -1, {0x7FF, 0x7FF, 0x7FF}},
        {"full rights with narrow parameters", 22, true, 1, {0x7FF, 0x7FF, 0x7FF}},
        {"tasks and closing given", 23, false, 0x1000 | 0x400 | 0x40 | 7, {0x447, 0x1447, 0x447}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        actAs(1, true);
        grant(c.user, journal_, c.own, QStringLiteral("user%1").arg(c.user));
        actAs(c.user, c.fullRights);
        EXPECT_EQ(rights(), c.expected);
        EXPECT_EQ(rights()[2] & 0x7E6, c.fullRights ? 0x7E6 : 0x446) << "the card may be committed";
    }
}

// A question goes with the right to change registered appeals only while none of the appeal's
// questions is handed over; afterwards it needs the right to change handed-over appeals.
TEST_F(AppealsSchema, AQuestionOfAHandedOverAppealIsDeletedOnlyWithTheRightToChangeItAfterwards)
{
    const int registered = appeal(journal_, 21);
    const int handed = appeal(journal_, 22);
    question(handed, 1);
    struct Case {
        int user;
        int rights;
        bool registeredGoes, handedGoes;
    };
    const Case cases[] = {{21, 1 | 2, true, false}, {22, 1 | 4, true, true}, {23, 1, false, false}};
    for (const Case& c : cases) {
        actAs(1, true);
        const int plain = question(registered);
        const int open = question(handed);
        grant(c.user, journal_, c.rights, QStringLiteral("user%1").arg(c.user));
        actAs(c.user, false);
        const auto goes = [&](int q) {
            return allowed(QStringLiteral("DELETE FROM COMPLAINT_QUESTIONS WHERE COMPL_QUESTION_ID=:Q"), {q});
        };
        EXPECT_EQ(goes(plain), c.registeredGoes) << "user " << c.user;
        EXPECT_EQ(goes(open), c.handedGoes) << "user " << c.user;
    }
}

TEST_F(AppealsSchema, JournalTransferChecksAndRenumbers)
{
    const int target = journal("Ж3");
    const int free = appeal(journal_, 5, QStringLiteral("2026-05-01 10:00"));
    const int clash = appeal(journal_, 6, QStringLiteral("2026-05-02 10:00"));
    appeal(target, 6, QStringLiteral("2026-01-01 10:00"));
    appeal(target, 9, QStringLiteral("2026-02-01 10:00"));
    appeal(target, 40, QStringLiteral("2025-02-01 10:00")); // another year does not count
    const int handed = appeal(journal_, 7, QStringLiteral("2026-05-03 10:00"));
    question(handed, 1);

    const auto check = [&](int appealId) {
        return Scalar(*tr_, QStringLiteral("SELECT * FROM COMPL$CANCHANGECOMPLREGJOURNAL(:COMPLAINT_ID,"
                                           ":TARGET_REG_JOURNAL_ID)"),
                      {appealId, target})
            .toInt();
    };
    const auto move = [&](int appealId) {
        return Scalar(*tr_, QStringLiteral("SELECT * FROM COMPL$CHANGECOMPLREGJOURNAL(:COMPLAINT_ID,"
                                           ":TARGET_REG_JOURNAL_ID)"),
                      {appealId, target});
    };
    EXPECT_EQ(check(free), 0);
    EXPECT_TRUE(move(free).toString().isEmpty()) << "the number 5 is free in the target journal";
    EXPECT_EQ(check(clash), 0);
    EXPECT_EQ(move(clash).toInt(), 10) << "6 is taken: the next number of the target's year";
    EXPECT_EQ(FirstRow(*tr_, QStringLiteral("SELECT REG_JOURNAL_ID, COMPLAINT_EMPTY_NUM FROM RORADOZURO_VIEW "
                                            "WHERE COMPLAINT_ID=:ID"),
                       {clash}),
              (QVariantList{qlonglong(target), qlonglong(10)}));
    EXPECT_EQ(check(handed), 1);
    EXPECT_THROW(move(handed), EIBError) << "the move judges again";

    // Users: no access to the target, access without the right to register there.
    const int other = appeal(journal_, 8, QStringLiteral("2026-05-04 10:00"));
    struct Case {
        int user;
        int targetRights; // -1: no parameters
        int result;
    };
    const Case cases[] = {{21, -1, 4}, {22, 1, 5}, {23, 1 | 2, 0}};
    for (const Case& c : cases) {
        actAs(1, true);
        grant(c.user, journal_, 3, QStringLiteral("mover%1").arg(c.user));
        grant(c.user, target, c.targetRights, QStringLiteral("mover%1").arg(c.user));
        actAs(c.user, false);
        EXPECT_EQ(check(other), c.result) << "user " << c.user;
        if (c.result != 0) {
            try {
                move(other);
                ADD_FAILURE() << "a refused move was made, user " << c.user;
            } catch (const EIBError& e) {
                EXPECT_TRUE(IsNoPrivilege(e)) << e.Message().toStdString();
            }
        }
    }
}

// A target journal that lists the obtaining types, base questions or officials it takes refuses
// an appeal with another one (2, 3, 9), and the move itself refuses it again; a journal without
// such lists takes any.
TEST_F(AppealsSchema, JournalTransferKeepsToTheTargetJournalsLists)
{
    for (const char* sql :
         {"INSERT INTO OBTAINING_TYPES (OBTAIN_TYPE_ID, OBTAIN_TYPE_CODE, OBTAIN_TYPE_NAME, COMPLAINT_KINDS) "
          "VALUES (990001, 'ЛП', 'Листом', 1)",
          "INSERT INTO OBTAINING_TYPES (OBTAIN_TYPE_ID, OBTAIN_TYPE_CODE, OBTAIN_TYPE_NAME, COMPLAINT_KINDS) "
          "VALUES (990002, 'ОП', 'Особисто', 1)",
          "INSERT INTO QUESTIONS (QUESTION_ID, CATEGORY_ID, QUESTION_CODE, QUESTION_CONTENT) VALUES (990001, 5, 'Ж01', 'Житло')",
          "INSERT INTO QUESTIONS (QUESTION_ID, CATEGORY_ID, QUESTION_CODE, QUESTION_CONTENT) VALUES (990002, 5, 'Ш01', 'Шляхи')",
          "INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, CATEGORY_ID, LASTNAME) VALUES (990001, 1, 'Мельник Олег')",
          "INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, CATEGORY_ID, LASTNAME) VALUES (990002, 1, 'Ткач Ольга')"})
        Scalar(*tr_, QString::fromUtf8(sql));
    const int limited = journal(QStringLiteral("ЖО1"));
    const int open = journal(QStringLiteral("ЖО2"));
    restrictJournal(limited, {{0x12D80005, 990001}, {0x0CD80008, 990001}, {0x0C980009, 990001}});
    const struct {
        int obtainType, question, official, result;
    } cases[] = {
        {990002, 990001, 990001, 2},
        {990001, 990002, 990001, 3},
        {990001, 990001, 990002, 9},
        {990001, 0, 0, 0},
        {990001, 990001, 990001, 0},
    };
    int number = 100;
    for (const auto& c : cases) {
        const int id = appeal(journal_, ++number);
        Scalar(*tr_, QStringLiteral("UPDATE RORADOZURO SET OBTAIN_TYPE_ID=:T, CITIZEN_PICKUP_ID=:O WHERE COMPLAINT_ID=:A"),
               {c.obtainType, c.official ? QVariant(c.official) : QVariant(), id});
        if (c.question) {
            question(id);
            question(id);
            Scalar(*tr_, QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET QUESTION_ID = 990001 WHERE COMPLAINT_ID=:A"), {id});
            Scalar(*tr_, QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET QUESTION_ID = :Q WHERE COMPL_QUESTION_ID = "
                                        "(SELECT MAX(COMPL_QUESTION_ID) FROM COMPLAINT_QUESTIONS WHERE COMPLAINT_ID=:A)"),
                   {c.question, id});
        }
        const auto check = [&](int target) {
            return Scalar(*tr_, QStringLiteral("SELECT * FROM COMPL$CANCHANGECOMPLREGJOURNAL(:COMPLAINT_ID,"
                                               ":TARGET_REG_JOURNAL_ID)"),
                          {id, target})
                .toInt();
        };
        EXPECT_EQ(check(open), 0) << "appeal " << number;
        EXPECT_EQ(check(limited), c.result) << "appeal " << number;
        try {
            Scalar(*tr_, QStringLiteral("SELECT * FROM COMPL$CHANGECOMPLREGJOURNAL(:COMPLAINT_ID,:TARGET_REG_JOURNAL_ID)"),
                   {id, limited});
            EXPECT_EQ(c.result, 0) << "a refused move was made, appeal " << number;
            EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT REG_JOURNAL_ID FROM RORADOZURO WHERE COMPLAINT_ID=:A"), {id}).toInt(),
                      limited);
        } catch (const EIBError& e) {
            EXPECT_NE(c.result, 0) << e.Message().toStdString();
            EXPECT_TRUE(IsNoPrivilege(e)) << e.Message().toStdString();
        }
    }
}

// An appeal open in a card elsewhere is locked: the check of the transfer is refused at once
// with a lock conflict instead of waiting.
TEST_F(AppealsSchema, JournalTransferRefusesALockedAppeal)
{
    tr_->Rollback();
    tr_ = StartTransaction(*database_);
    actAs(1, true);
    const int source = journal(QStringLiteral("ЖБ1"));
    const int target = journal(QStringLiteral("ЖБ2"));
    const int id = appeal(source, 1);
    tr_->Commit();

    auto card = Connect(SharedSchemaDatabase());
    auto cardTr = StartTransaction(*card);
    dbtest::SignInAs(*cardTr, 1, true);
    Scalar(*cardTr, QStringLiteral("SELECT COMPLAINT_ID FROM RORADOZURO WHERE COMPLAINT_ID=:ID WITH LOCK"), {id});

    tr_ = StartTransaction(*database_);
    actAs(1, true);
    try {
        Scalar(*tr_, QStringLiteral("SELECT * FROM COMPL$CANCHANGECOMPLREGJOURNAL(:COMPLAINT_ID,:TARGET_REG_JOURNAL_ID)"),
               {id, target});
        ADD_FAILURE() << "the locked appeal was judged";
    } catch (const EIBError& e) {
        EXPECT_TRUE(IsLockConflict(e)) << e.Message().toStdString();
    }
    cardTr->Rollback();
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT * FROM COMPL$CANCHANGECOMPLREGJOURNAL(:COMPLAINT_ID,"
                                          ":TARGET_REG_JOURNAL_ID)"),
                     {id, target})
                  .toInt(),
              0)
        << "once the card lets go";
}

// The register's statements of its three lists, with every optional join and condition the
// database answers, run over an appeal with a handed-over question, a task and a
// correspondent; and the contents of that task as plain text.
TEST_F(AppealsSchema, RegisterStatementsRunWithEveryJoin)
{
    const int id = appeal(journal_, 1);
    const int q = question(id, 1);
    Scalar(*tr_, QStringLiteral("INSERT INTO OBTAINING_WAYS (COMPLAINT_ID, CORRESPONDENT_NAME, DOC_NUM, IS_PRINTED) "
                                "VALUES (:A, 'Міськрада', '12/к', 1)"),
           {id});
    const int task = Scalar(*tr_, QStringLiteral("INSERT INTO TASKS (REG_JOURNAL_ID, TASK_DATE, TASK_CONTENT) VALUES "
                                                 "(:J, TIMESTAMP '2026-03-11 09:00', 'Розглянути') RETURNING TASK_ID"),
                            {journal_})
                         .toInt();
    Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, PARENT_COMPL_QUESTION_ID, "
                                "CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) VALUES (105, :A, :Q, :J, :T)"),
           {id, q, journal_, task});
    Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, CHILD_REG_JOURNAL_ID, "
                                "CHILD_TASK_ID) VALUES (104, :A, :J, :T)"),
           {id, journal_, task});

    const QString appeals = QStringLiteral(
        "SELECT C.COMPLAINT_ID AS COMPLAINT_ID,C.REG_JOURNAL_ID,C.HIGH_CONTROL,C.COMPLAINT_STATE AS COMPL_STATE,"
        "C.COMPLAINT_KIND AS KIND,C.DIRECT_TO_ID,AR.ACCESS_RIGHTS,CURRENT_DATE,C.COMPLAINT_NUM,C.COMPLAINT_INDEX,"
        "S.COMPLAINT_IS_OVERDUE,S.FIRST_CONSIDERATION_DATE,H.CORR_FULL_DOC_INFO,A.ADDRESS AS BASE_ADDRESS,O.ORIGINALS "
        "FROM RORADOZURO_VIEW C "
        "LEFT JOIN COMPL$GETCOMPLAINTACCESSRIGHTS(C.REG_JOURNAL_ID,C.COMPLAINT_ID,C.COMPLAINT_DATE,C.OBTAIN_TYPE_ID,"
        "C.DIRECT_TO_ID) AR ON 1=1 LEFT JOIN COMPL$GETRORADOZUROTATES(C.COMPLAINT_ID) S ON 1=1 "
        "LEFT JOIN COMPL$GETLASTHORGDOCINFO(C.COMPLAINT_ID) H ON 1=1 LEFT JOIN COMPL$GETFULLADDRESSNAME(C.ADDRESS_ID) "
        "A ON 1=1 LEFT JOIN COMPL$HASDOCUMENTORIGINALS(0,C.COMPLAINT_ID) O ON 1=1 "
        "WHERE BIN_AND(AR.ACCESS_RIGHTS,1)=1 AND C.REG_JOURNAL_ID IN (%1) AND COMPLAINT_NUM LIKE '1%' "
        "AND BIN_AND(BIN_SHL(1,C.COMPLAINT_STATE),:RORADOZUROTATE)!=0 AND EXISTS(SELECT * FROM OBTAINING_WAYS_VIEW O "
        "WHERE O.COMPLAINT_ID=C.COMPLAINT_ID AND (O.DOC_NUM LIKE '12%')) "
        "AND (SELECT RESULT FROM COMPL$ISCURRENTCOMPLAINT(C.COMPLAINT_ID,C.REG_JOURNAL_ID,C.DIRECT_TO_ID))=1 "
        "AND EXISTS(SELECT * FROM COMPLAINT_QUESTIONS_VIEW Q LEFT JOIN COMPL$GETCOMPLQUESTIONSTATES("
        "Q.COMPL_QUESTION_ID,Q.COMPL_QUESTION_FILLING_PHASE,Q.FIRST_OFFICIAL_DATE,Q.DESIRED_CONSIDERATION_DATE,"
        "Q.MAIN_CLOSE_DATE,Q.AC_CLOSE_DATE) S ON 1=1 WHERE Q.COMPLAINT_ID=C.COMPLAINT_ID AND "
        "BIN_AND(BIN_SHL(1,Q.COMPL_QUESTION_STATE),:COMPLQUESTIONSTATE)!=0 AND S.COMPL_QUESTION_IS_OVERDUE=0) "
        "ORDER BY C.COMPLAINT_DATE").arg(journal_);
    const QVariantList row = FirstRow(*tr_, appeals, {7, 2});
    ASSERT_FALSE(row.isEmpty()) << "the appeal passes every condition";
    EXPECT_EQ(row[0].toInt(), id);
    EXPECT_EQ(row[3].toInt(), 1) << "under execution";
    EXPECT_EQ(row[6].toInt(), 0x7FF) << "full rights";
    EXPECT_EQ(row[9].toString(), QStringLiteral("Ж1-1"));
    EXPECT_EQ(row[12].toString(), QStringLiteral("Міськрада № 12/к"));

    // The questions of the appeal, and the tasks of the appeal by its questions' links.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM COMPLAINT_QUESTIONS_VIEW Q LEFT JOIN "
                                          "COMPL$GETCOMPLQUESTIONSTATES(Q.COMPL_QUESTION_ID,Q.COMPL_QUESTION_FILLING_PHASE,"
                                          "Q.FIRST_OFFICIAL_DATE,Q.DESIRED_CONSIDERATION_DATE,Q.MAIN_CLOSE_DATE,"
                                          "Q.AC_CLOSE_DATE) S ON 1=1 WHERE Q.COMPLAINT_ID=:COMPLAINT_ID "
                                          "AND Q.COMPL_QUESTION_ID=:COMPL_QUESTION_ID"),
                     {id, q})
                  .toInt(),
              1);
    const QString tasks = QStringLiteral(
        "SELECT P.TASK_PART_ID,L.IS_EXTERNAL,P.TASK_ID,AR.MANAGER_TASK_STAGES_MAP,CS.CLOSED AS IS_CLOSED_DOCS,G.IS_GUILT,"
        "TDO.ORIGINALS FROM (SELECT DISTINCT 0 AS IS_EXTERNAL,L.CHILD_REG_JOURNAL_ID AS REG_JOURNAL_ID,L.CHILD_TASK_ID "
        "AS TASK_ID,L.CHILD_TASK_PART_ID AS TASK_PART_ID,L.PARENT_COMPLAINT_ID AS COMPLAINT_ID,"
        "L.PARENT_COMPL_QUESTION_ID AS COMPL_QUESTION_ID FROM LINKS L WHERE L.LINK_TYPE=104 AND "
        "L.PARENT_COMPLAINT_ID=:COMPLAINT_ID) L LEFT JOIN TASK_PARTS_VIEW P ON P.REG_JOURNAL_ID=L.REG_JOURNAL_ID AND "
        "P.TASK_ID=L.TASK_ID AND (L.TASK_PART_ID IS NULL OR P.TASK_PART_ID=L.TASK_PART_ID) LEFT JOIN "
        "COMPL$GETLINKEDDOCSSTATE(P.TASK_ID,P.TASK_SUBTYPE) CS ON 1=1 LEFT JOIN COMPL$GETTASKACCESSRIGHTS("
        "P.REG_JOURNAL_ID,P.TASK_ID,P.TASK_TYPE,P.TASK_OFFICIAL_ID,P.TASK_EXECUTIVE_TYPE,P.TASK_PART_PARAMS,"
        "P.TASK_STAGE_TYPE,NULL,P.TASK_PART_ID,P.CURATOR_ID,P.EXECUTIVE_ID) AR ON 1=1 LEFT JOIN "
        "COMPL$GETTASKEXECUTIVEGUILT(P.TASK_ID,P.TASK_PART_ID,P.TASK_EXECUTIVE_TYPE,P.EXECUTE_DATE,P.TASK_STAGE_TYPE,"
        "P.REG_JOURNAL_BIT_PARAMS) G ON 1=1 LEFT JOIN COMPL$HASTASKDOCUMENTSORIGINALS(P.TASK_ID,P.TASK_PART_ID,"
        "P.CURRENT_TASK_STAGE_ID,1) TDO ON 1=1 WHERE P.TASK_ID=:TASK_ID AND (CAST(:TASK_PART_ID AS TASK_PART_ID) IS "
        "NULL OR P.TASK_PART_ID=:TASK_PART_ID)");
    const QVariantList taskRow = FirstRow(*tr_, tasks, {id, task, QVariant()});
    ASSERT_FALSE(taskRow.isEmpty());
    EXPECT_EQ(taskRow[2].toInt(), task);

    // The delete check and the transfer list of the register.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT MAX((SELECT RESULT FROM COMPL$CANDELETECOMPLAINTPART(C.COMPLAINT_ID))) "
                                          "FROM RORADOZURO_VIEW C WHERE C.COMPLAINT_ID=:ID"),
                     {id})
                  .toInt(),
              2);
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) RESULT FROM RORADOZURO_VIEW WHERE REG_JOURNAL_ID!=:ID AND "
                                          "COMPLAINT_ID=:C"),
                     {journal_ + 1000, id})
                  .toInt(),
              1);

    // The task's contents by the appeal (own main-control tasks) and by the question, as text.
    const QString line = QStringLiteral("11.03.2026: Розглянути");
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT CONTENT FROM COMPL$GETCOMPLAINTCONTENT(:TYPE,:ELEMENTID,:TEMPLATE)"),
                     {1 + 16, id, QVariant()})
                  .toString(),
              line);
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT CONTENT FROM COMPL$GETCOMPLAINTCONTENT(:TYPE,:ELEMENTID,:TEMPLATE)"),
                     {2 + 16, q, QStringLiteral("{CONTENT} ({DATE})")})
                  .toString(),
              QStringLiteral("Розглянути (11.03.2026)"));
    EXPECT_TRUE(Scalar(*tr_, QStringLiteral("SELECT CONTENT FROM COMPL$GETCOMPLAINTCONTENT(:TYPE,:ELEMENTID,NULL)"),
                       {1 + 32, id})
                    .toString()
                    .isEmpty())
        << "no additional-control task";
}

// The register's printed forms find their templates, each a whole template over the data sets
// its print callback hands it, named (and titled) after what it prints.
TEST_F(AppealsSchema, PrintedFormsHaveTheirTemplates)
{
    struct Form {
        const char* code;
        std::vector<const char*> dataSets;
        const char* name;
        const char* title;
    };
    const Form forms[] = {
        {"CCINFOREP", {"Pages", "DocData", "TasksData", "TaskPartsData", "UserInfo"}, "Інформація про документ",
         ">Інформація про документ</text>"},
        {"CCREGREP", {"Header", "Data", "UserInfo"}, "Реєстр документів", ">Реєстр документів журналу"},
        {"ADDC1", {"Pages", "Data"}, "Картка додаткового контролю", ">Картка додаткового контролю</text>"},
        {"ADDC2", {"Pages", "Data"}, "Картка додаткового контролю (зворот)", ">Хід виконання</text>"},
        {"CAFF", {"Pages", "Data"}, "Обкладинка справи", ">Справа №"},
    };
    for (const Form& form : forms) {
        TIBSQL q(database_.get(), tr_.get());
        q.SetSQLText(QStringLiteral("SELECT REPORT_TEMPLATE, REPORT_NAME FROM REPORTS WHERE REPORT_SYS_CODE = :CODE"));
        q.Params(0).SetAsString(QString::fromLatin1(form.code));
        q.ExecQuery();
        ASSERT_FALSE(q.Eof()) << form.code;
        EXPECT_EQ(q.Fields(1).AsString(), QString::fromUtf8(form.name)) << form.code;

        const QByteArray xml = q.Fields(0).AsBytes();
        QXmlStreamReader reader(xml);
        QStringList bands;
        while (!reader.atEnd())
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("data"))
                bands << reader.attributes().value(QLatin1String("dataSet")).toString();
        EXPECT_FALSE(reader.hasError()) << form.code << ": " << reader.errorString().toStdString();
        const QString text = QString::fromUtf8(xml);
        EXPECT_TRUE(text.contains(QStringLiteral("<options name=\"%1\"").arg(QString::fromUtf8(form.name)))) << form.code;
        EXPECT_TRUE(text.contains(QString::fromUtf8(form.title))) << form.code;
        for (const char* dataSet : form.dataSets)
            EXPECT_TRUE(bands.contains(QLatin1String(dataSet))
                        || text.contains(QStringLiteral("&lt;%1.&quot;").arg(QLatin1String(dataSet))))
                << form.code << " reads " << dataSet;
    }
}

// The register's layout at its first opening: the typical template made for the screen, else a
// template for any screen, else none.
TEST_F(AppealsSchema, DefaultLayoutTemplateFollowsTheScreen)
{
    const auto add = [&](const char* name, int type, const QVariant& width, const QVariant& height) {
        return Scalar(*tr_, QStringLiteral("INSERT INTO SYS_FORM_TEMPLATES (FORM_CODE, FORM_TEMPLATE_NAME, TEMPLATE_TYPE, "
                                           "SCREEN_WIDTH, SCREEN_HEIGHT) VALUES ('ComplaintAccounting', :N, :T, :W, :H) "
                                           "RETURNING FORM_TEMPLATE_ID"),
                      {QString::fromUtf8(name), type, width, height})
            .toInt();
    };
    const auto pick = [&](int width, int height) {
        return Scalar(*tr_, QStringLiteral("SELECT * FROM SYS$GETDEFTEMPLATEID(:CODE, :WIDTH, :HEIGHT)"),
                      {QStringLiteral("ComplaintAccounting"), width, height});
    };
    dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) VALUES (31, 'admin31', 'А')"));
    actAs(31, true);
    EXPECT_TRUE(pick(1920, 1080).toString().isEmpty()) << "no template yet";
    const int anyScreen = add("Будь-який", 0, QVariant(), QVariant());
    add("Власний", 1, 1920, 1080); // a personal template is nobody's default
    EXPECT_EQ(pick(1920, 1080).toInt(), anyScreen);
    const int general = add("Загальний", 0, 1920, 1080);
    const int typical = add("Типовий", 2, 1920, 1080);
    EXPECT_EQ(pick(1920, 1080).toInt(), typical);
    EXPECT_EQ(pick(1280, 1024).toInt(), anyScreen);
    EXPECT_NE(general, typical);
}

}
