// The appeals and their questions as the register and the card write and read them: the states
// the database derives from the questions' phases, the registration numbers unique per journal
// and year, the integer lists of any length in their order, and what stands in the way of
// deleting an appeal or a question.
#include "support/SchemaTestDatabase.h"

#include "platform/IBError.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

class AppealsSchema : public ::testing::Test {
protected:
    void SetUp() override
    {
        database_ = Connect(SharedSchemaDatabase());
        tr_ = StartTransaction(*database_);
        actAs(1, true);
        journal_ = journal("Ж1");
    }
    void TearDown() override { tr_->Rollback(); }

    void actAs(int userId, bool fullRights)
    {
        Scalar(*tr_, QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION','USER_ID',:U), "
                                    "RDB$SET_CONTEXT('USER_SESSION','FULL_RIGHTS',:F) FROM RDB$DATABASE"),
               {userId, fullRights ? QStringLiteral("1") : QStringLiteral("0")});
    }

    int journal(const QString& code)
    {
        return Scalar(*tr_, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME) "
                                           "VALUES (:C, :N) RETURNING REG_JOURNAL_ID"),
                      {code, QStringLiteral("Журнал ") + code})
            .toInt();
    }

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

    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TIBTransaction> tr_;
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
    struct Case {
        int user;
        int rights; // -1: no parameters in the journal
        bool insert, change, recompute, remove, addQuestion, handOver;
    };
    const Case cases[] = {
        {11, -1, false, false, false, false, false, false},
        {12, 1, false, false, true, false, false, false},
        {13, 1 | 2, true, true, true, false, true, true},
        {14, 1 | 4, false, true, true, false, true, true},
        {15, 1 | 8, false, false, true, true, false, false},
        {16, 1 | 32, false, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        actAs(1, true);
        Scalar(*tr_, QStringLiteral("INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) VALUES (:U, :L, 'К')"),
               {c.user, QStringLiteral("user%1").arg(c.user)});
        if (c.rights >= 0)
            Scalar(*tr_, QStringLiteral("INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) "
                                        "VALUES (:U, :J, :R)"),
                   {c.user, journal_, c.rights});
        actAs(c.user, false);
        EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT ACCESS_RIGHTS FROM COMPL$GETCOMPLAINTACCESSRIGHTS(:J,:C,"
                                              "CAST('2026-03-10' AS TIMESTAMP),NULL,NULL)"),
                         {journal_, id})
                      .toInt(),
                  c.rights < 0 ? 0 : c.rights)
            << "user " << c.user;
        const auto allowed = [&](const QString& sql, const QVariantList& values) {
            try {
                Scalar(*tr_, sql, values);
                return true;
            } catch (const EIBError& e) {
                EXPECT_TRUE(IsNoPrivilege(e)) << e.Message().toStdString();
                return false;
            }
        };
        EXPECT_EQ(allowed(QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM) "
                                         "VALUES (:J, CURRENT_TIMESTAMP, :N)"),
                          {journal_, 100 + c.user}),
                  c.insert)
            << "insert, user " << c.user;
        EXPECT_EQ(allowed(QStringLiteral("UPDATE RORADOZURO SET DECLARANT_NAME=:N WHERE COMPLAINT_ID=:ID"),
                          {QStringLiteral("Інший %1").arg(c.user), id}),
                  c.change)
            << "change, user " << c.user;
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
        // Deleting last, inside a savepoint, so that the appeal stays for the next users.
        Scalar(*tr_, QStringLiteral("SAVEPOINT RZ_DELETE"));
        EXPECT_EQ(allowed(QStringLiteral("DELETE FROM RORADOZURO WHERE COMPLAINT_ID=:ID"), {id}), c.remove)
            << "delete, user " << c.user;
        Scalar(*tr_, QStringLiteral("ROLLBACK TO SAVEPOINT RZ_DELETE"));
    }
    // The connection without an application user may write nothing.
    Scalar(*tr_, QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION','USER_ID',NULL) FROM RDB$DATABASE"));
    EXPECT_THROW(Scalar(*tr_, QStringLiteral("UPDATE RORADOZURO SET DECLARANT_NAME='Х' WHERE COMPLAINT_ID=:ID"), {id}),
                 EIBError);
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
        Scalar(*tr_, QStringLiteral("INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) VALUES (:U, :L, 'К')"),
               {c.user, QStringLiteral("mover%1").arg(c.user)});
        Scalar(*tr_, QStringLiteral("INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) "
                                    "VALUES (:U, :J, 3)"),
               {c.user, journal_});
        if (c.targetRights >= 0)
            Scalar(*tr_, QStringLiteral("INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) "
                                        "VALUES (:U, :J, :R)"),
                   {c.user, target, c.targetRights});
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
    Scalar(*cardTr, QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION','USER_ID',1), "
                                   "RDB$SET_CONTEXT('USER_SESSION','FULL_RIGHTS','1') FROM RDB$DATABASE"));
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

}
