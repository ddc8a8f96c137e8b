// The incoming documents as the register, the card and the transfer write and read them: the
// rights the server holds to whoever writes, the number unique in a journal and year across
// connections, what stands in the way of a deletion, the transfer judged twice, and the reports
// that print nothing the user may not view.
#include "SchemaFixture.h"
#include "support/TaskTestData.h"

#include "platform/IBError.h"
#include "platform/IBSQL.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// Checks the rules the database keeps for incoming documents by running the statements as users
// with chosen rights. A test creates its rows as user 1 with full rights, signs in as a limited
// user and compares what is permitted or returned with a table of cases. Most tests stay inside
// the fixture's transaction, so rows must be made before the user is switched. The two tests that
// need a second connection commit their rows to make them visible there, and delete their
// documents at the end. Phases run 0 for forming, 1 for handed over and 2 for closed.
class IncomingDocumentsSchema : public SchemaFixture {
protected:
    // Signing in comes before the journal is created, as the rows of the tests are written on
    // behalf of an application user.
    void SetUp() override
    {
        SchemaFixture::SetUp();
        actAs(1, true);
        journal_ = journal(QStringLiteral("ВХ1"));
    }

    // Grants rights in journal_ alone. Tests rely on this when they expect the same user to be
    // refused in a second journal.
    void addUser(int userId, int rights) { grant(userId, journal_, rights, QStringLiteral("incoming%1").arg(userId)); }

    int journal(const QString& code) { return journalOfType(code, 1); }

    // The default date puts documents in 2026, so two of them in one journal need different
    // numbers unless a test passes another year.
    int document(int journal, int number, int phase = 0, const QString& date = QStringLiteral("2026-03-10 10:00"))
    {
        return Scalar(*tr_, QStringLiteral("INSERT INTO INCOMING_DOCUMENTS (REG_JOURNAL_ID, INCOMING_DOC_DATE, "
                                           "INCOMING_DOC_NUM, DOC_FILLING_PHASE, DOC_CONTENT) "
                                           "VALUES (:J, :D, :N, :P, 'Зміст') RETURNING INCOMING_DOC_ID"),
                      {journal, date, number, phase})
            .toInt();
    }

    // A task of the journal given on the document (103) or an external one (101).
    int task(int journal, int document, int linkType = 103)
    {
        // The task goes in first because the link needs its key. The journal given is written on
        // both sides of the link.
        const int id = Scalar(*tr_, QStringLiteral("INSERT INTO TASKS (REG_JOURNAL_ID, TASK_DATE, TASK_PARAMS, "
                                                   "TASK_CONTENT) VALUES (:J, CURRENT_TIMESTAMP, 1, 'Доручення') "
                                                   "RETURNING TASK_ID"),
                              {journal})
                           .toInt();
        // Here the two journal places have different names, :J and :J2, so the journal is passed
        // twice.
        Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_REG_JOURNAL_ID, PARENT_INCOMING_DOC_ID, "
                                    "CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) VALUES (:L, :J, :D, :J2, :T)"),
               {linkType, journal, document, journal, id});
        return id;
    }

    // The tables of cases depend on the undoing: users 27 and 28 both delete the same forming
    // document, which works only if the first deletion is taken back.
    bool allowed(const QString& sql, const QVariantList& values)
    {
        return SchemaFixture::allowed(sql, values, Allowed::Undone);
    }

    int journal_ = 0;
};

// Checks the columns the view works out for itself: 2026 from the date, ВХ1-12 from the journal
// code and number, the state from the phase.
TEST_F(IncomingDocumentsSchema, TheViewDerivesTheYearIndexStateAndCorrespondent)
{
    const int id = document(journal_, 12, 1);
    // The unprinted correspondent is stored first on purpose. The view must pick the one marked as
    // printed, so taking the first row would give the wrong name.
    Scalar(*tr_, QStringLiteral("INSERT INTO OBTAINING_WAYS (INCOMING_DOC_ID, CORRESPONDENT_NAME, IS_PRINTED) "
                                "VALUES (:D, 'Посередник', 0)"),
           {id});
    Scalar(*tr_, QStringLiteral("INSERT INTO OBTAINING_WAYS (INCOMING_DOC_ID, CORRESPONDENT_NAME, DOC_NUM, IS_PRINTED) "
                                "VALUES (:D, 'Відправник', '7/1', 1)"),
           {id});
    const QVariantList row = FirstRow(*tr_, QStringLiteral("SELECT INCOMING_DOC_YEAR, INCOMING_DOC_INDEX, DOC_STATE, "
                                                          "CORRESPONDENT_NAME, CORR_DOC_NUM FROM INCOMING_DOCUMENTS_VIEW "
                                                          "WHERE INCOMING_DOC_ID=:ID"),
                                      {id});
    ASSERT_EQ(row.size(), 5);
    EXPECT_EQ(row[0].toInt(), 2026);
    EXPECT_EQ(row[1].toString(), QStringLiteral("ВХ1-12"));
    EXPECT_EQ(row[2].toInt(), 1);
    EXPECT_EQ(row[3].toString(), QStringLiteral("Відправник"));
    EXPECT_EQ(row[4].toString(), QStringLiteral("7/1"));
    // A text search of the register is case-insensitive.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM INCOMING_DOCUMENTS_VIEW WHERE INCOMING_DOC_ID=:ID AND "
                                          "DOC_CONTENT LIKE 'ЗМІСТ%' AND CORRESPONDENT_NAME LIKE 'відп%'"),
                     {id})
                  .toInt(),
              1);
}

// Tries six kinds of write as each user. The forming and the handed-over document stay the same
// throughout, so the rights are what differs between the rows.
TEST_F(IncomingDocumentsSchema, RightsTriggerRefusesByUser)
{
    const int forming = document(journal_, 1, 0);
    const int executing = document(journal_, 2, 1);
    struct Case {
        int user;
        int rights; // -1: no parameters in the journal
        bool insert, registerForming, registerExecuting, handOver, close, remove;
    };
    // Each row from 23 to 27 adds one right to the right to view (0x1): 0x2 registers and edits a
    // forming document, 0x4 edits a handed-over one, 0x20 hands over, 0x400 closes and 0x8
    // deletes. User 28 has all of these without 0x1, which shows that inserting and deleting do
    // not ask for it.
    const Case cases[] = {
        {21, -1, false, false, false, false, false, false},
        {22, 0x1, false, false, false, false, false, false},
        {23, 0x1 | 0x2, true, true, false, false, false, false},
        // The right to change the registration serves only after the transfer for consideration.
        {24, 0x1 | 0x4, false, false, true, false, false, false},
        {25, 0x1 | 0x20, false, false, false, true, false, false},
        {26, 0x1 | 0x400, false, false, false, false, true, false},
        {27, 0x1 | 0x8, false, false, false, false, false, true},
        // Without the right to view, nothing of a document changes but its deletion.
        {28, 0x2 | 0x4 | 0x8 | 0x20 | 0x400, true, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        // The previous round ended as a limited user, so full rights have to be restored before
        // the next grant.
        actAs(1, true);
        addUser(c.user, c.rights);
        actAs(c.user, false);
        const QString who = QStringLiteral("user %1").arg(c.user);
        // The number is 100 plus the user, for example 123 for user 23, so it cannot collide with
        // documents 1 and 2 and a refusal is about rights.
        EXPECT_EQ(allowed(QStringLiteral("INSERT INTO INCOMING_DOCUMENTS (REG_JOURNAL_ID, INCOMING_DOC_DATE, "
                                         "INCOMING_DOC_NUM) VALUES (:J, CURRENT_TIMESTAMP, :N)"),
                          {journal_, 100 + c.user}),
                  c.insert)
            << "insert, " << who.toStdString();
        // The phase is left alone, which makes this a plain change of registration data and not a
        // transfer.
        EXPECT_EQ(allowed(QStringLiteral("UPDATE INCOMING_DOCUMENTS SET DOC_CONTENT='Інший' WHERE INCOMING_DOC_ID=:ID"),
                          {forming}),
                  c.registerForming)
            << "registration of a forming document, " << who.toStdString();
        EXPECT_EQ(allowed(QStringLiteral("UPDATE INCOMING_DOCUMENTS SET PAGES_COUNT=3 WHERE INCOMING_DOC_ID=:ID"),
                          {executing}),
                  c.registerExecuting)
            << "registration of a handed-over document, " << who.toStdString();
        // Only the phase and the official's date change, so 0x20 is enough; user 23, who may edit
        // the forming document, is still refused.
        EXPECT_EQ(allowed(QStringLiteral("UPDATE INCOMING_DOCUMENTS SET DOC_FILLING_PHASE=1, "
                                         "FIRST_OFFICIAL_DATE=CURRENT_TIMESTAMP WHERE INCOMING_DOC_ID=:ID"),
                          {forming}),
                  c.handOver)
            << "hand-over, " << who.toStdString();
        // Runs against the handed-over document, since closing goes from phase 1 to phase 2.
        EXPECT_EQ(allowed(QStringLiteral("UPDATE INCOMING_DOCUMENTS SET DOC_FILLING_PHASE=2, CLOSE_DATE=CURRENT_TIMESTAMP, "
                                         "CONSIDERATION_CONTENT='Розглянуто' WHERE INCOMING_DOC_ID=:ID"),
                          {executing}),
                  c.close)
            << "closing, " << who.toStdString();
        EXPECT_EQ(allowed(QStringLiteral("DELETE FROM INCOMING_DOCUMENTS WHERE INCOMING_DOC_ID=:ID"), {forming}), c.remove)
            << "delete, " << who.toStdString();
    }
    // A document with a task is not deleted even with every right.
    actAs(1, true);
    // Linked as user 1 after the loop; a task added earlier would have blocked the deletions that
    // users 27 and 28 are expected to make.
    task(journal_, forming);
    EXPECT_FALSE(allowed(QStringLiteral("DELETE FROM INCOMING_DOCUMENTS WHERE INCOMING_DOC_ID=:ID"), {forming}));
    // The connection without an application user may write nothing.
    SignOut(*tr_);
    EXPECT_FALSE(allowed(QStringLiteral("UPDATE INCOMING_DOCUMENTS SET DOC_CONTENT='Х' WHERE INCOMING_DOC_ID=:ID"),
                         {executing}));
}

// A write that transfers the document or takes the transfer back may carry what either state
// allows; a registration date fixed to the current time is the server's, and stays.
TEST_F(IncomingDocumentsSchema, RightsTriggerFollowsTheTransferAndTheFixedDate)
{
    // User 31 may edit after the transfer (0x4) but not before, user 32 before it (0x2) but not
    // after, and both may transfer (0x20). User 33 may edit in both states and serves for the date
    // checks.
    const int forming = document(journal_, 1, 0);
    const int executing = document(journal_, 2, 1);
    addUser(31, 0x1 | 0x4 | 0x20);
    addUser(32, 0x1 | 0x2 | 0x20);
    addUser(33, 0x1 | 0x2 | 0x4);
    // Has to follow addUser, which creates the row updated here. From now on the registration date
    // of user 33 is fixed to the current time.
    Scalar(*tr_, QStringLiteral("UPDATE USER_ACCESS_PARAMS SET REGISTER_DATE_RESTRICTION=-2147483648 WHERE USER_ID=33"));
    // Phase and content change in one statement. That is the point of the test: the content alone
    // would be refused to one of the two users in each state.
    const QString transfer = QStringLiteral("UPDATE INCOMING_DOCUMENTS SET DOC_FILLING_PHASE=1, DOC_CONTENT='Інший' "
                                            "WHERE INCOMING_DOC_ID=:ID");
    const QString withdraw = QStringLiteral("UPDATE INCOMING_DOCUMENTS SET DOC_FILLING_PHASE=0, DOC_CONTENT='Інший' "
                                            "WHERE INCOMING_DOC_ID=:ID");
    // The date is put into the text because the cases need SQL expressions such as
    // CURRENT_TIMESTAMP, which cannot be passed as a value.
    const QString insert = QStringLiteral("INSERT INTO INCOMING_DOCUMENTS (REG_JOURNAL_ID, INCOMING_DOC_DATE, "
                                          "INCOMING_DOC_NUM) VALUES (:J, %1, :N)");
    actAs(31, false);
    // User 31 has no right to edit a forming document, yet the content passes because the state
    // after the write, handed over, allows it.
    EXPECT_TRUE(allowed(transfer, {forming}));
    EXPECT_TRUE(allowed(withdraw, {executing}));
    actAs(32, false);
    EXPECT_TRUE(allowed(transfer, {forming}));
    // The mirror case: the content passes because the document returns to forming, where user 32
    // may edit.
    EXPECT_TRUE(allowed(withdraw, {executing}));
    // Without a change of phase there is no second state to rely on, so the same edit of the
    // handed-over document is refused.
    EXPECT_FALSE(allowed(QStringLiteral("UPDATE INCOMING_DOCUMENTS SET DOC_CONTENT='Інший' WHERE INCOMING_DOC_ID=:ID"),
                         {executing}));
    actAs(33, false);
    EXPECT_TRUE(allowed(insert.arg(QStringLiteral("CURRENT_TIMESTAMP")), {journal_, 301}));
    // Both an earlier and a later date are tried, so the rule is an exact match with the current
    // time and not just a limit on one side.
    EXPECT_FALSE(allowed(insert.arg(QStringLiteral("TIMESTAMP '2026-03-10 10:00'")), {journal_, 302}));
    EXPECT_FALSE(allowed(insert.arg(QStringLiteral("DATEADD(1 DAY TO CURRENT_TIMESTAMP)")), {journal_, 303}));
    // A fixed date does not block the other fields as long as the date itself is untouched.
    EXPECT_TRUE(allowed(QStringLiteral("UPDATE INCOMING_DOCUMENTS SET DOC_CONTENT='Інший' WHERE INCOMING_DOC_ID=:ID"),
                        {forming}));
    // Even the current time is refused on an existing document: the date is set at registration
    // and then stays.
    EXPECT_FALSE(allowed(QStringLiteral("UPDATE INCOMING_DOCUMENTS SET INCOMING_DOC_DATE=CURRENT_TIMESTAMP "
                                        "WHERE INCOMING_DOC_ID=:ID"),
                         {forming}));
}

// The check answers with a sum of reasons: 0 for none, 2 for a task, 4 for a reference, so a
// document with both gives 6.
TEST_F(IncomingDocumentsSchema, DeletionIsBlockedByTasksAndReferences)
{
    const int plain = document(journal_, 1);
    const int withTask = document(journal_, 2);
    task(journal_, withTask);
    const int external = document(journal_, 3);
    // An external task (101) counts as a task just as one of type 103 does.
    task(journal_, external, 101);
    const int referred = document(journal_, 4);
    const int both = document(journal_, 5);
    task(journal_, both);
    // The link has no child record, and still counts as a reference to its parent document.
    for (const int id : {referred, both})
        Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_INCOMING_DOC_ID, CHILD_COMPLAINT_ID) "
                                    "VALUES (110, :D, NULL)"),
               {id});
    // The task a document was registered from is no reference.
    const int registeredFrom = document(journal_, 6);
    // Here the document is the child of the link, in contrast to the references above where it is
    // the parent.
    Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, CHILD_INCOMING_DOC_ID) VALUES (106, :D)"), {registeredFrom});
    const struct {
        int document;
        int result;
    } cases[] = {{plain, 0}, {withTask, 2}, {external, 2}, {referred, 4}, {both, 6}, {registeredFrom, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT RESULT FROM WF$CANDELETEINCOMINGDOCUMENT(:D,0)"), {c.document}).toInt(),
                  c.result)
            << "document " << c.document;
    // A deleted document takes its correspondents and links with it.
    Scalar(*tr_, QStringLiteral("INSERT INTO OBTAINING_WAYS (INCOMING_DOC_ID, CORRESPONDENT_NAME) VALUES (:D, 'К')"),
           {registeredFrom});
    // This document gave 0 above, so nothing blocks the deletion even though it has a link and a
    // correspondent.
    Scalar(*tr_, QStringLiteral("DELETE FROM INCOMING_DOCUMENTS WHERE INCOMING_DOC_ID=:D"), {registeredFrom});
    // RDB$DATABASE has exactly one row, which makes it a handy source for adding two counts. The
    // sum is 0 only if both tables were cleared.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT (SELECT COUNT(*) FROM OBTAINING_WAYS WHERE INCOMING_DOC_ID=:D) + "
                                          "(SELECT COUNT(*) FROM LINKS WHERE CHILD_INCOMING_DOC_ID=:D2) FROM RDB$DATABASE"),
                     {registeredFrom, registeredFrom})
                  .toInt(),
              0);
}

// A number another connection has taken, committed or not, is not stored again in the journal
// and year; another year takes it.
TEST_F(IncomingDocumentsSchema, ASecondConnectionCannotTakeANumberOfTheJournalAndYear)
{
    // Drops the transaction of SetUp, since the journal made there is not committed and another
    // connection could not see it.
    tr_->Rollback();
    beginWithFullRights();
    // The variable has the same name as the helper, so the call needs this->.
    const int journal = this->journal(QStringLiteral("ВХН"));
    // The journal is committed before the document, so the second connection can refer to it while
    // number 5 is still uncommitted.
    tr_->Commit();
    beginWithFullRights();
    document(journal, 5, 0, QStringLiteral("2026-02-01 10:00"));

    auto other = Connect(SharedSchemaDatabase());
    auto otherTr = StartTransaction(*other);
    // The application user is signed in per transaction, so the second connection needs its own
    // sign-in; without it the insert would be refused for lack of rights and prove nothing about
    // the number.
    dbtest::SignInAs(*otherTr, 1, true);
    const QString insert = QStringLiteral("INSERT INTO INCOMING_DOCUMENTS (REG_JOURNAL_ID, INCOMING_DOC_DATE, "
                                          "INCOMING_DOC_NUM) VALUES (:J, :D, 5)");
    // The first connection's row is not visible here, so a plain lookup for number 5 would find
    // nothing; the refusal has to work without seeing it. February and November share the year,
    // which is what counts.
    EXPECT_THROW(Scalar(*otherTr, insert, {journal, QStringLiteral("2026-11-01 10:00")}), EIBError) << "not committed";
    tr_->Commit();
    EXPECT_THROW(Scalar(*otherTr, insert, {journal, QStringLiteral("2026-11-02 10:00")}), EIBError) << "committed";
    // The same transaction goes on after two refused inserts, and number 5 is accepted once the
    // date falls in 2027.
    EXPECT_NO_THROW(Scalar(*otherTr, insert, {journal, QStringLiteral("2027-01-02 10:00")})) << "another year";
    // Takes back the 2027 document, leaving just the committed one for the clean-up below.
    otherTr->Rollback();
    beginWithFullRights();
    // Committed rows outlive the fixture's transaction, so the test deletes its documents itself
    // and commits that.
    Scalar(*tr_, QStringLiteral("DELETE FROM INCOMING_DOCUMENTS WHERE REG_JOURNAL_ID=:J"), {journal});
    tr_->Commit();
}

// The move refuses whatever the check refuses, with the no-privilege error; a number taken in
// the target journal is replaced by the next free one there.
TEST_F(IncomingDocumentsSchema, TransferIsJudgedAgainWhenItMoves)
{
    const int target = journal(QStringLiteral("ВХ2"));
    // Number 1 is unused in the target journal, while 2 is taken there, and so is 3. The document
    // numbered 2 must therefore arrive as 4.
    const int free = document(journal_, 1);
    const int taken = document(journal_, 2);
    document(target, 2);
    document(target, 3);
    const int handedOver = document(journal_, 4, 1);
    const int typed = document(journal_, 5);
    const int type = Scalar(*tr_, QStringLiteral("INSERT INTO DOCUMENT_TYPES (DOC_TYPE_NAME) VALUES ('Лист') "
                                                 "RETURNING DOC_TYPE_ID"))
                         .toInt();
    const int otherType = Scalar(*tr_, QStringLiteral("INSERT INTO DOCUMENT_TYPES (DOC_TYPE_NAME) VALUES ('Скарга') "
                                                      "RETURNING DOC_TYPE_ID"))
                              .toInt();
    Scalar(*tr_, QStringLiteral("UPDATE INCOMING_DOCUMENTS SET DOC_TYPE_ID=:T WHERE INCOMING_DOC_ID=:D"), {type, typed});
    // The target journal takes only another type of documents.
    restrictJournal(target, {{0x0CF80006, otherType}});
    // The order matters: the first case really moves, so the target holds 1, 2 and 3 when the
    // second one looks for a free number and gets 4.
    const struct {
        int document;
        int result;
        int newNumber; // when moved; 0: it keeps its number
    } cases[] = {
        {free, 0, 0},
        {taken, 0, 4},
        {handedOver, 1, 0},
        {typed, 3, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT * FROM WF$CANCHANGEINCOMEINGREGJOURNAL(:INCOMING_DOC_ID,"
                                              ":TARGET_REG_JOURNAL_ID)"),
                         {c.document, target})
                      .toInt(),
                  c.result)
            << "document " << c.document;
        // For a refused document the move itself is called too, since a caller might skip the
        // check; it must fail as well.
        if (c.result != 0) {
            EXPECT_FALSE(allowed(QStringLiteral("SELECT * FROM WF$CHANGEINCOMEINGREGJOURNAL(:INCOMING_DOC_ID,"
                                                ":TARGET_REG_JOURNAL_ID)"),
                                 {c.document, target}))
                << "document " << c.document;
            continue;
        }
        // A null new number means the document kept its own, which COALESCE turns into the 0 used
        // in the table.
        EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COALESCE(NEWNUMBER, 0) FROM WF$CHANGEINCOMEINGREGJOURNAL("
                                              ":INCOMING_DOC_ID,:TARGET_REG_JOURNAL_ID)"),
                         {c.document, target})
                      .toInt(),
                  c.newNumber)
            << "document " << c.document;
        // Reads the document back under the target journal, so the move is proved by the stored
        // row. The 1 stands for the one case that keeps its number: ВХ2-1, against ВХ2-4 for the
        // renumbered one.
        EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT INCOMING_DOC_INDEX FROM INCOMING_DOCUMENTS_VIEW WHERE "
                                              "INCOMING_DOC_ID=:D AND REG_JOURNAL_ID=:J"),
                         {c.document, target})
                      .toString(),
                  QStringLiteral("ВХ2-%1").arg(c.newNumber != 0 ? c.newNumber : 1));
    }
    // A user without the right to register in the target journal is refused by both.
    addUser(31, 0x1 | 0x4);
    const int mine = document(journal_, 9);
    actAs(31, false);
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT RESULT FROM WF$CANCHANGEINCOMEINGREGJOURNAL(:D,:J)"), {mine, target})
                  .toInt(),
              5);
    EXPECT_FALSE(allowed(QStringLiteral("SELECT * FROM WF$CHANGEINCOMEINGREGJOURNAL(:D,:J)"), {mine, target}));
}

TEST_F(IncomingDocumentsSchema, TransferRefusesADocumentOpenInACardAtOnce)
{
    // As in the test with two connections, the rows have to be committed, or the connection that
    // locks the document would not find it.
    tr_->Rollback();
    beginWithFullRights();
    const int source = journal(QStringLiteral("ВХЗ1"));
    const int target = journal(QStringLiteral("ВХЗ2"));
    const int id = document(source, 1);
    tr_->Commit();

    // The first statement locks the row as an open card does, and the second is the check that
    // must be refused while that lock is held.
    expectRefusedWhileLocked(
        QStringLiteral("SELECT INCOMING_DOC_ID FROM INCOMING_DOCUMENTS WHERE INCOMING_DOC_ID=:ID WITH LOCK"), id,
        QStringLiteral("SELECT * FROM WF$CANCHANGEINCOMEINGREGJOURNAL(:INCOMING_DOC_ID,:TARGET_REG_JOURNAL_ID)"),
        {id, target});
    beginWithFullRights();
    // Removes the committed document, as no rollback would.
    Scalar(*tr_, QStringLiteral("DELETE FROM INCOMING_DOCUMENTS WHERE INCOMING_DOC_ID=:ID"), {id});
    tr_->Commit();
}

// The document information and its tasks are printed only for a document the user may view; a
// task on closed documents only counts their documents as closed.
TEST_F(IncomingDocumentsSchema, ReportsAndTaskStatesAnswerIncomingDocuments)
{
    // The visible document has two tasks, one of type 103 and one external; the hidden one lies in
    // a second journal where user 41 gets no rights.
    const int id = document(journal_, 1, 1);
    const int t = task(journal_, id);
    task(journal_, id, 101);
    const int other = journal(QStringLiteral("ВХ4"));
    const int hidden = document(other, 1);
    task(other, hidden);
    addUser(41, 0x1);
    actAs(41, false);
    // Both documents have something to print, so the zeros for the hidden one come from the rights
    // and not from a lack of data.
    const struct {
        int document;
        int infoRows;
        int taskRows;
    } cases[] = {{id, 1, 2}, {hidden, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM WF$GETINCOMINGDOCINFOREPORT(:INCOMING_DOC_ID)"),
                         {c.document})
                      .toInt(),
                  c.infoRows)
            << "document " << c.document;
        // The last argument 1 includes external tasks, giving 2 rows; the same call with 0 further
        // down gives 1.
        EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM COMPL$GETDOCTASKSREPORT(1,:INCOMING_DOC_ID,1)"),
                         {c.document})
                      .toInt(),
                  c.taskRows)
            << "document " << c.document;
        // The filter counts just the rows that carry a document, so a row of nulls would not be
        // taken for printed data.
        EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM WF$GETINCOMINGDOCPRINTDATA(:ITEM,7) "
                                              "WHERE INCOMING_DOC_ID IS NOT NULL"),
                         {c.document})
                      .toInt(),
                  c.infoRows)
            << "document " << c.document;
    }
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM COMPL$GETDOCTASKSREPORT(1,:D,0)"), {id}).toInt(), 1)
        << "without the external tasks";
    // Closing needs a right that user 41 does not have, so user 1 takes over for the rest.
    actAs(1, true);
    const QString closed = QStringLiteral("SELECT CLOSED FROM COMPL$GETLINKEDDOCSSTATE(:T,1)");
    // The task is given on a single document, so the state turns from 0 to 1 as soon as that
    // document is closed.
    EXPECT_EQ(Scalar(*tr_, closed, {t}).toInt(), 0);
    Scalar(*tr_, QStringLiteral("UPDATE INCOMING_DOCUMENTS SET DOC_FILLING_PHASE=2, CLOSE_DATE=CURRENT_TIMESTAMP "
                                "WHERE INCOMING_DOC_ID=:D"),
           {id});
    EXPECT_EQ(Scalar(*tr_, closed, {t}).toInt(), 1);
}

// The task lists reach incoming documents: the documents a task is linked to, the context of
// the whole task, the materials of a document and the documents a task's answer answers, each
// with the kind 3 (1 among the originals' kinds) and only for a user who may view the document.
TEST_F(IncomingDocumentsSchema, TaskListsShowTheViewableIncomingDocumentsOfATask)
{
    // The official is set as the document's first one so that the context query at the end has a
    // value to return.
    const int official = tasktest::AddOfficial(*tr_, QStringLiteral("Перший розгляд"));
    const int id = document(journal_, 5, 1);
    Scalar(*tr_, QStringLiteral("UPDATE INCOMING_DOCUMENTS SET FIRST_OFFICIAL_ID=:O WHERE INCOMING_DOC_ID=:D"),
           {official, id});
    Scalar(*tr_, QStringLiteral("INSERT INTO OBTAINING_WAYS (INCOMING_DOC_ID, CORRESPONDENT_NAME, IS_PRINTED) "
                                "VALUES (:D, 'Облрада', 1)"),
           {id});
    const int t = task(journal_, id);
    const int part = tasktest::AddPart(*tr_, t, tasktest::AddExecutive(*tr_, QStringLiteral("Відділ")));
    const int stage = tasktest::AddStage(*tr_, t, part, 3, true);
    // The executive is copied from the task part by the SELECT, so the answer belongs to the same
    // executive as the part it answers.
    const int answer = Scalar(*tr_, QStringLiteral("INSERT INTO TASK_DOCUMENTS (TASK_DOCUMENT_CONTENT, EXECUTIVE_ID) "
                                                   "SELECT 'Відповідь', EXECUTIVE_ID FROM TASK_PARTS WHERE TASK_PART_ID=:P "
                                                   "RETURNING TASK_DOCUMENT_ID"),
                              {part})
                           .toInt();
    // Ties the answer to the task, part and stage (301). This is the path by which the answer
    // leads back to the incoming document.
    Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, CHILD_TASK_ID, CHILD_TASK_PART_ID, CHILD_TASK_STAGE_ID, "
                                "PARENT_TASK_DOCUMENT_ID) VALUES (301, :T, :P, :S, :D)"),
           {t, part, stage, answer});
    // LIST folds all rows into one string, so an extra or absent row changes the result. No rows
    // give null, which reads as an empty string.
    const QString linked = QStringLiteral("SELECT LIST(REG_JOURNAL_TYPE || ':' || DOC_ID || ':' || CORRESPONDENT || ':' "
                                          "|| LINK_TYPE) FROM COMPL$GETTASKLINKEDDOCUMENTS(:T)");
    const QString answered = QStringLiteral("SELECT LIST(REG_JOURNAL_TYPE || ':' || DOC_ID || ':' || DOC_NUM) FROM "
                                            "COMPL$GETTASKDOCLINKEDDOCUMENTS(:D)");
    const QString materials = QStringLiteral("SELECT LIST(ORIGINAL_DATA_TYPE || ':' || DOC_ID) FROM "
                                             "COMPL$GETALLDOCMATERIALS(5,:D,7,0,-1)");
    // User 43 has parameters in the journal but not the right to view, unlike a user with no
    // parameters at all.
    addUser(42, 0x1);
    addUser(43, 0x0);
    // For user 42 the first list reads kind 3, the key, the correspondent and link type 103. User
    // 43 loses every mention of the document, while the answer, listed among the materials as kind
    // 4, remains.
    const struct {
        int user;
        QString linked, answered, materials;
    } cases[] = {
        {42, QStringLiteral("3:%1:Облрада:103").arg(id), QStringLiteral("3:%1:5").arg(id),
         QStringLiteral("1:%1,4:%2").arg(id).arg(answer)},
        {43, QString(), QString(), QStringLiteral("4:%1").arg(answer)},
    };
    for (const auto& c : cases) {
        actAs(c.user, false);
        EXPECT_EQ(Scalar(*tr_, linked, {t}).toString(), c.linked) << "user " << c.user;
        EXPECT_EQ(Scalar(*tr_, answered, {answer}).toString(), c.answered) << "user " << c.user;
        EXPECT_EQ(Scalar(*tr_, materials, {id}).toString(), c.materials) << "user " << c.user;
    }
    // The context is read as user 1, so its checks do not depend on the limited users of the loop.
    actAs(1, true);
    const QVariantList context = FirstRow(*tr_, QStringLiteral("SELECT CTX_DOCUMENT_ID, CTX_DOC_PART_ID, "
                                                              "CTX_FIRST_OFFICIAL_ID, CTX_MIN_DOC_DATE FROM "
                                                              "COMPL$GETFULLTASKINFO(:T,NULL,NULL)"),
                                          {t});
    ASSERT_EQ(context.size(), 4);
    EXPECT_EQ(context[0].toInt(), id) << "the incoming document is the task's context";
    EXPECT_TRUE(context[1].isNull());
    EXPECT_EQ(context[2].toInt(), official);
    // An invalid value would mean there is no such column, a null one that no date was found; both
    // are ruled out.
    EXPECT_TRUE(context[3].isValid() && !context[3].isNull()) << "its date bounds the task's dates";
}


// The registration-control card of an incoming document and the additional-control card of an
// appeal list the tasks given on their own record within the task period, one line a task with
// its date and content, in the order they were given.
TEST_F(IncomingDocumentsSchema, PrintedCardsListTheTasksOfTheirOwnRecordInThePeriod)
{
    // The local variable hides the helper of the same name, hence this->.
    const int document = this->document(journal_, 41);
    const int appealJournal = journalOfType(QStringLiteral("ЗВ"), {});
    const int appeal = Scalar(*tr_, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                                   "DECLARANT_NAME) VALUES (:J, '2026-03-10 10:00', 41, 'Заявник') "
                                                   "RETURNING COMPLAINT_ID"),
                              {appealJournal})
                           .toInt();
    // Takes the place of the fixture's task helper, which fixes the date and content and links at
    // once; here both vary and the links are made separately.
    const auto task = [&](const char* date, const char* content) {
        return Scalar(*tr_, QStringLiteral("INSERT INTO TASKS (REG_JOURNAL_ID, TASK_DATE, TASK_PARAMS, TASK_CONTENT) "
                                           "VALUES (:J, :D, 1, :C) RETURNING TASK_ID"),
                      {journal_, QString::fromLatin1(date), QString::fromUtf8(content)})
            .toInt();
    };
    const auto giveOnDocument = [&](int taskId) {
        Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_REG_JOURNAL_ID, PARENT_INCOMING_DOC_ID, "
                                    "CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) VALUES (103, :J, :D, :J2, :T)"),
               {journal_, document, journal_, taskId});
    };
    const auto giveOnAppeal = [&](int taskId) {
        Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_REG_JOURNAL_ID, PARENT_COMPLAINT_ID, "
                                    "CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) VALUES (104, :J, :A, :J2, :T)"),
               {appealJournal, appeal, journal_, taskId});
    };
    // The later task is created and linked before the earlier one, so the expected order can come
    // from the dates but not from the keys.
    const int second = task("2026-03-12 09:00", "Друге");
    const int first = task("2026-03-11 09:00", "Перше");
    // Falls after the period's end of 2026-04-01 and must be absent from both cards, though it is
    // linked to both records.
    const int late = task("2026-04-02 09:00", "Пізніше");
    for (const int t : {second, first, late}) {
        giveOnDocument(t);
        giveOnAppeal(t);
    }
    // Given on the appeal alone: its line must appear on the appeal's card and not on the
    // document's.
    giveOnAppeal(task("2026-03-13 09:00", "Лише звернення"));

    const QString period = QStringLiteral("'2026-03-01', '2026-04-01'");
    // The date and content of a task make one line, and the lines are joined by CRLF without one
    // at the end.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT TASKS_CONTENT FROM WF$GETINCOMINGDOCPRINTDATA(:D, 7, %1)").arg(period),
                     {document})
                  .toString(),
              QStringLiteral("11.03.2026 Перше\r\n12.03.2026 Друге"));
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT TASKS_CONTENT FROM COMPL$GETADDCONTROLPRINTDATA(:J, :A, %1)").arg(period),
                     {appealJournal, appeal})
                  .toString(),
              QStringLiteral("11.03.2026 Перше\r\n12.03.2026 Друге\r\n13.03.2026 Лише звернення"));
}

TEST_F(IncomingDocumentsSchema, TaskContentsAnswerTheKindsBits)
{
    const int document = this->document(journal_, 42);
    // Adds a stage type to the date and content; the tasks with type 6 are the ones treated as
    // cancelled below.
    const auto task = [&](const char* date, const char* content, int stage) {
        return Scalar(*tr_, QStringLiteral("INSERT INTO TASKS (REG_JOURNAL_ID, TASK_DATE, TASK_PARAMS, TASK_CONTENT, "
                                           "TASK_STAGE_TYPE) VALUES (:J, :D, 1, :C, :S) RETURNING TASK_ID"),
                      {journal_, QString::fromLatin1(date), QString::fromUtf8(content), stage})
            .toInt();
    };
    // Column names cannot be passed as values, so they are put into the text, while the type and
    // both keys are bound. This lets one helper write links with the task on either side.
    const auto link = [&](int type, const char* taskColumn, int taskId, const char* recordColumn, int record) {
        Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, %1, %2) VALUES (:L, :T, :R)")
                         .arg(QString::fromLatin1(taskColumn), QString::fromLatin1(recordColumn)),
               {type, taskId, record});
    };
    const int appeal = Scalar(*tr_, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                                   "DECLARANT_NAME) VALUES (:J, '2026-03-10 10:00', 42, 'Заявник') "
                                                   "RETURNING COMPLAINT_ID"),
                              {journalOfType(QStringLiteral("ЗВ"), {})})
                           .toInt();
    link(103, "CHILD_TASK_ID", task("2026-03-11 09:00", "Власне", 1), "PARENT_INCOMING_DOC_ID", document);
    const int cancelled = task("2026-03-12 09:00", "Скасоване", 6);
    link(103, "CHILD_TASK_ID", cancelled, "PARENT_INCOMING_DOC_ID", document);
    // The same external task is linked to the document (101) and to the appeal (102), so both
    // content procedures must find it through their own link type.
    const int external = task("2026-03-13 09:00", "Зовнішнє", 1);
    link(101, "CHILD_TASK_ID", external, "PARENT_INCOMING_DOC_ID", document);
    link(102, "CHILD_TASK_ID", external, "PARENT_COMPLAINT_ID", appeal);
    // Here the task is the parent and the record the child (106 and 107), and it is still expected
    // among the external tasks.
    const int above = task("2026-03-14 09:00", "Вище", 1);
    link(106, "PARENT_TASK_ID", above, "CHILD_INCOMING_DOC_ID", document);
    link(107, "PARENT_TASK_ID", above, "CHILD_COMPLAINT_ID", appeal);
    // A cancelled external task, which must stay out of the results for 32, as bit 128 is not set
    // there.
    link(101, "CHILD_TASK_ID", task("2026-03-15 09:00", "Зовнішнє скасоване", 6), "PARENT_INCOMING_DOC_ID", document);

    const QString crlf = QStringLiteral("\r\n");
    // The kind is a sum of bits: 64 takes the document's own tasks, 32 the external ones, 128 adds
    // the cancelled and 256 turns the order to newest first. So 32 + 64 + 256 lists the tasks of
    // 14, 13 and 11 March. A null template gives "date: content"; in a given one the names in
    // square brackets are replaced and those in braces stay as text. Kind 16 takes the key of a
    // task, not of the document, and prints it even if cancelled.
    const struct {
        int kind;
        QVariant element;
        QVariant lineTemplate;
        QString content;
    } cases[] = {
        {1, document, QVariant(), QStringLiteral("Зміст")},
        {64, document, QVariant(), QStringLiteral("11.03.2026: Власне")},
        {64 + 128, document, QVariant(),
         QStringLiteral("11.03.2026: Власне") + crlf + QStringLiteral("12.03.2026: Скасоване")},
        {32, document, QVariant(), QStringLiteral("13.03.2026: Зовнішнє") + crlf + QStringLiteral("14.03.2026: Вище")},
        {32 + 64 + 256, document, QStringLiteral("[CONTENT] {CONTENT}"),
         QStringLiteral("Вище {CONTENT}") + crlf + QStringLiteral("Зовнішнє {CONTENT}") + crlf +
             QStringLiteral("Власне {CONTENT}")},
        {16, cancelled, QStringLiteral("[DATE] [CONTENT]"), QStringLiteral("12.03.2026 Скасоване")},
        {8, document, QVariant(), QString()},
    };
    for (const auto& c : cases) {
        // Adds the kind to a failure message, since all cases share one check.
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT CONTENT FROM WF$GETINCOMINGDOCCONTENT(:K, :E, :T)"),
                         {c.kind, c.element, c.lineTemplate})
                      .toString(),
                  c.content);
    }
    // An appeal's external tasks come by its own links, given on it (102) or above it (107); the
    // document's own tasks are none of the appeal's.
    const QString appealContent = QStringLiteral("SELECT CONTENT FROM COMPL$GETCOMPLAINTCONTENT(:K, :E, NULL)");
    // Bit 8 brings the external tasks of an appeal, whereas for a document it gave nothing above:
    // the two procedures do not share their bits.
    EXPECT_EQ(Scalar(*tr_, appealContent, {1 + 8, appeal}).toString(),
              QStringLiteral("13.03.2026: Зовнішнє") + crlf + QStringLiteral("14.03.2026: Вище"));
    // The same appeal without bit 8 gives an empty text, so none of the document's own tasks leaks
    // in through the other bits.
    EXPECT_TRUE(Scalar(*tr_, appealContent, {1 + 16 + 32 + 128, appeal}).toString().isEmpty());
}

}
