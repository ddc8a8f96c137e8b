// The incoming document card's objects: the insert-or-save that leaves one row and refuses a
// taken number with a clear message, the full data with its terms and units, the free numbers
// of an incoming journal, the search for the same document registered before, and the writes of
// its ways and task deletions that the server refuses without the document's rights.
#include "SchemaFixture.h"

#include "platform/IBError.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// Exercises the stored procedures behind the incoming card inside the fixture's transaction. Each
// test builds its rows as user 1 with full rights in the journal made by SetUp, and where rights
// matter it then switches to a limited user and probes the same statements again. Saving,
// correspondents, tasks and links go through small helpers, so a test body shows little but the
// numbers, phases and rights it depends on. The statement below takes seven values in the order
// its names first appear: key, journal, date, number, type, content and phase; a null key inserts
// and an existing key saves over the row.
const QString kSaveIncomingDocument = QStringLiteral(
    "SELECT INCOMING_DOC_ID FROM WF$INSINCOMINGDOCUMENT(:ID,:J,:D,:N,NULL,:T,NULL,NULL,NULL,NULL,:C,1,NULL,0,0,"
    "CURRENT_TIMESTAMP,1,:P,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL)");

// Holds one journal per test. The helpers store everything in that journal, so a right granted on
// it covers all the documents and tasks a test creates.
class IncomingCardSchema : public SchemaFixture {
protected:
    // The base set-up has to run first, as it provides the transaction used here. The journal code
    // ВК is what later shows up in indexes such as ВК-6.
    void SetUp() override
    {
        SchemaFixture::SetUp();
        actAs(1, true);
        journal_ = journalOfType(QStringLiteral("ВК"), 1, QStringLiteral("Вхідні картки"));
    }

    // A user of the journal with these rights, acting from now on.
    void actAsUserWith(int userId, int rights)
    {
        // Returns to user 1 before granting, because a loop that calls this repeatedly has left
        // the previous limited user signed in.
        actAs(1, true);
        grant(userId, journal_, rights, QStringLiteral("card%1").arg(userId));
        actAs(userId, false);
    }

    // The date is fixed, so every document saved here belongs to 2026 and its number competes with
    // the other numbers of that year. The result is the key, or null when the key given does not
    // exist.
    QVariant save(const QVariant& id, int number, const QString& content = QStringLiteral("Зміст"), int phase = 0,
                  const QVariant& type = QVariant())
    {
        return Scalar(*tr_, kSaveIncomingDocument, {id, journal_, QStringLiteral("2026-04-02 09:15"), number, type, content, phase});
    }

    int way(int document, const QString& name, const QString& number, const QString& date)
    {
        // The values follow the order of the names in the SQL, not that of the parameters: the
        // date goes before the number and the correspondent's name comes last.
        return Scalar(*tr_, QStringLiteral("SELECT OBTAIN_WAY_ID FROM COMPL$INSOBTAININGWAY(NULL,:D,:DD,:N,NULL,:C,"
                                           "'вул. Садова, 3',1,NULL)"),
                      {document, date, number, name})
            .toInt();
    }

    bool allowed(const QString& sql, const QVariantList& values)
    {
        // A permitted statement is undone after the probe, so the next user in a table of cases
        // meets the same rows.
        return SchemaFixture::allowed(sql, values, Allowed::Undone);
    }

    // A task of the journal given on the document (a link of type 103).
    int task(int document)
    {
        const int id = Scalar(*tr_, QStringLiteral("INSERT INTO TASKS (REG_JOURNAL_ID, TASK_DATE, TASK_PARAMS, "
                                                   "TASK_CONTENT) VALUES (:J, CURRENT_TIMESTAMP, 1, 'Доручення') "
                                                   "RETURNING TASK_ID"),
                              {journal_})
                           .toInt();
        // With 0 the task stays unlinked, which the linker test needs for a task that has no
        // document of its own.
        if (document)
            link(103, document, id);
        return id;
    }
    void link(int type, int document, int task)
    {
        // The name :J stands twice in the SQL but takes one value, so parent and child share the
        // journal and four values fill five places.
        Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_REG_JOURNAL_ID, PARENT_INCOMING_DOC_ID, "
                                    "CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) VALUES (:L, :J, :D, :J, :T)"),
               {type, journal_, document, task});
    }

    int journal_ = 0;
};

// Saves one document twice under the same key and checks that the second call overwrote the first:
// number 5 becomes 6, phase 0 becomes 1, and the journal still holds one row.
TEST_F(IncomingCardSchema, InsertOrSaveLeavesOneRowThatTheFullDataReads)
{
    // A document type whose term is kept in hours comes with its units.
    const int type = Scalar(*tr_, QStringLiteral("INSERT INTO DOCUMENT_TYPES (DOC_TYPE_CODE, DOC_TYPE_NAME, "
                                                 "MAX_EXECUTE_TERM, EXECUTE_TERM_UNITS) VALUES ('Л', 'Лист', 36, 1) "
                                                 "RETURNING DOC_TYPE_ID"))
                         .toInt();
    const QVariant id = save(QVariant(), 5, QStringLiteral("Перший зміст"), 0, type);
    ASSERT_FALSE(id.isNull());
    EXPECT_EQ(save(id, 6, QStringLiteral("Другий зміст"), 1, type).toInt(), id.toInt());
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM INCOMING_DOCUMENTS WHERE REG_JOURNAL_ID=:J"), {journal_})
                  .toInt(),
              1);
    way(id.toInt(), QStringLiteral("ТОВ Промінь"), QStringLiteral("15/2"), QStringLiteral("2026-03-30"));
    // All columns but the last come from the procedure; IS_COMPLITE_RECORD is read from the table
    // itself through the join.
    const QVariantList row = FirstRow(*tr_, QStringLiteral("SELECT D.INCOMING_DOC_NUM, D.DOC_CONTENT, D.DOC_FILLING_PHASE, "
                                                          "D.INCOMING_DOC_INDEX, D.DOC_TYPE_MAX_EXECUTE_TERM, "
                                                          "D.DOC_TYPE_EXECUTE_TERM_UNITS, D.CORR_NAME, D.CORR_DOC_NUM, "
                                                          "X.IS_COMPLITE_RECORD FROM WF$GETFULLINCOMINGDOCINFO(:ID) D "
                                                          "JOIN INCOMING_DOCUMENTS X USING (INCOMING_DOC_ID)"),
                                      {id});
    // Stops the test here if the row is absent, since the checks below index into it.
    ASSERT_EQ(row.size(), 9);
    EXPECT_EQ(row[0].toInt(), 6);
    EXPECT_EQ(row[1].toString(), QStringLiteral("Другий зміст"));
    EXPECT_EQ(row[2].toInt(), 1);
    // The index is the journal code and the current number: ВК and 6, not the 5 of the first save.
    EXPECT_EQ(row[3].toString(), QStringLiteral("ВК-6"));
    EXPECT_EQ(row[4].toInt(), 36);
    EXPECT_EQ(row[5].toInt(), 1);
    EXPECT_EQ(row[6].toString(), QStringLiteral("ТОВ Промінь"));
    EXPECT_EQ(row[7].toString(), QStringLiteral("15/2"));
    EXPECT_EQ(row[8].toInt(), 1);
    // An unknown key gives no row at all, hence the check for an invalid value and not for a null
    // column.
    EXPECT_FALSE(Scalar(*tr_, QStringLiteral("SELECT INCOMING_DOC_ID FROM WF$GETFULLINCOMINGDOCINFO(:ID)"),
                        {id.toInt() + 100000})
                     .isValid());
    // A key that is not there writes nothing and gives no key back.
    EXPECT_TRUE(save(id.toInt() + 100000, 9).isNull());
}

TEST_F(IncomingCardSchema, ATakenNumberIsRefusedWithItsOwnMessage)
{
    save(QVariant(), 7);
    const QVariant other = save(QVariant(), 8);
    // A null key tries the number through an insert, the key of document 8 through a change of an
    // existing row; both paths must end in the same refusal.
    for (const QVariant& id : {QVariant(), other}) {
        try {
            save(id, 7);
            ADD_FAILURE() << "number 7 taken twice";
        } catch (const EIBError& e) {
            // Checking the text, and not just that an error came, keeps a bare constraint
            // violation from passing as the readable message.
            EXPECT_TRUE(e.Message().contains(QStringLiteral("з таким реєстраційним номером")))
                << e.Message().toStdString();
        }
    }
}

TEST_F(IncomingCardSchema, FreeNumbersSkipTheUsedAndHeldOnesUntilGivenBack)
{
    // Asking for a number also reserves it, so every call changes what the next one returns.
    auto take = [&](int year) {
        return Scalar(*tr_, QStringLiteral("SELECT FREENUMBER FROM WF$GETFREEINCOMINGNUMBER(:J,:Y)"), {journal_, year})
            .toInt();
    };
    const QString held = QStringLiteral("SELECT COUNT(*) FROM SYS_COMPL_NUMBER_RESERVING WHERE REG_JOURNAL_ID=:J");
    save(QVariant(), 1);
    save(QVariant(), 2);
    // With 1 and 2 stored the first answer is 3. The second is 4, because 3 is held though no
    // document has it yet, and 2027 starts from 1 as each year is numbered separately.
    const int first = take(2026);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(take(2026), 4);
    EXPECT_EQ(take(2027), 1);
    // The document that takes the number leaves its reservation to the card.
    save(QVariant(), first);
    // Three reservations remain: 3 and 4 of 2026 and 1 of 2027. Saving document 3 removed none of
    // them.
    EXPECT_EQ(Scalar(*tr_, held, {journal_}).toInt(), 3);
    Scalar(*tr_, QStringLiteral("EXECUTE PROCEDURE SYS$RESETFREECOMPLNUMBER(:J,2026,:N,NULL)"), {journal_, first});
    EXPECT_EQ(Scalar(*tr_, held, {journal_}).toInt(), 2);
    // Number 3 is no longer reserved but is stored, and 4 is still held, so 5 is next.
    EXPECT_EQ(take(2026), 5) << "a used number is not handed out again";
    // Without the right to register no number is reserved.
    actAsUserWith(31, 0x1);
    EXPECT_FALSE(allowed(QStringLiteral("SELECT FREENUMBER FROM WF$GETFREEINCOMINGNUMBER(:J,2026)"), {journal_}));
}

TEST_F(IncomingCardSchema, TheSameDocumentRegisteredBeforeIsFound)
{
    const int earlier = save(QVariant(), 1).toInt();
    way(earlier, QStringLiteral("ТОВ Світлий шлях"), QStringLiteral("44-к"), QStringLiteral("2026-03-01"));
    const int current = save(QVariant(), 2).toInt();
    // The document is the one being filled in, null while it has no key yet. A null date leaves
    // the date out of the comparison.
    struct Case {
        const char* what;
        QVariant document;
        const char* pattern;
        const char* number;
        QVariant date;
        bool found;
    };
    // Each refusal differs from the first case in one value, so a failure points at the condition
    // that broke. The last case searches from the earlier document, which must not be reported as
    // a duplicate of itself.
    const Case cases[] = {
        {"pattern of the name", current, "ТОВ%Світлий%шлях", "44-к", QVariant(), true},
        {"name in other case", QVariant(), "тов%світлий%шлях", "44-к", QVariant(), true},
        {"the same date", current, "ТОВ%Світлий%шлях", "44-к", QStringLiteral("2026-03-01"), true},
        {"another date", current, "ТОВ%Світлий%шлях", "44-к", QStringLiteral("2026-03-02"), false},
        {"another number", current, "ТОВ%Світлий%шлях", "45-к", QVariant(), false},
        {"another correspondent", current, "ТОВ%Темний%шлях", "44-к", QVariant(), false},
        {"the document itself", earlier, "ТОВ%Світлий%шлях", "44-к", QVariant(), false},
    };
    for (const Case& c : cases) {
        const QVariantList row = FirstRow(*tr_, QStringLiteral("SELECT INCOMING_DOC_ID, INCOMING_DOC_INDEX FROM "
                                                              "WF$FINDINCDOCDUPLICATE(:J,:CUR,:CD,:N,:NUM,:D)"),
                                          {journal_, c.document, QStringLiteral("2026-04-02"),
                                           QString::fromUtf8(c.pattern), QString::fromUtf8(c.number), c.date});
        // The procedure returns one row even when nothing matches, and a null key in it means not
        // found.
        ASSERT_EQ(row.size(), 2) << c.what;
        EXPECT_EQ(!row[0].isNull(), c.found) << c.what;
        if (c.found) {
            EXPECT_EQ(row[0].toInt(), earlier) << c.what;
            EXPECT_EQ(row[1].toString(), QStringLiteral("ВК-1")) << c.what;
        }
    }
}

TEST_F(IncomingCardSchema, WaysAndTaskDeletionsFollowTheDocumentsRights)
{
    // The three documents stand in phases 0, 1 and 2: being formed, handed over and closed.
    const int forming = save(QVariant(), 1).toInt();
    const int executing = save(QVariant(), 2, QStringLiteral("Зміст"), 1).toInt();
    const int closed = save(QVariant(), 3, QStringLiteral("Зміст"), 2).toInt();
    const QString addWay = QStringLiteral("SELECT OBTAIN_WAY_ID FROM COMPL$INSOBTAININGWAY(NULL,:D,NULL,'1',NULL,"
                                          "'Кореспондент',NULL,1,NULL)");
    const int formingTask = task(forming);
    const int closedTask = task(closed);
    const int linkedTask = task(executing);
    // Makes the executing document's task the parent of the forming document (type 106), so that
    // another record depends on it and it cannot be deleted.
    Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_REG_JOURNAL_ID, PARENT_TASK_ID, "
                                "CHILD_REG_JOURNAL_ID, CHILD_INCOMING_DOC_ID) VALUES (106, :J, :T, :J, :D)"),
           {journal_, linkedTask, forming});
    const QString removeTask = QStringLiteral("DELETE FROM TASKS WHERE TASK_ID=:T");
    struct Case {
        int user;
        int rights;
        bool wayOfForming, wayOfExecuting, removeTask;
    };
    // Right 0x2 opens the ways of a forming document and 0x4 those of both. Deleting a task takes
    // 0x8 and 0x40 together: users 44 and 45 hold one each and are refused, user 46 holds both.
    const Case cases[] = {
        {41, 0x1, false, false, false},
        {42, 0x1 | 0x2, true, false, false},
        {43, 0x1 | 0x4, true, true, false},
        {44, 0x1 | 0x8, false, false, false},
        {45, 0x1 | 0x40, false, false, false},
        {46, 0x1 | 0x8 | 0x40, false, false, true},
    };
    for (const Case& c : cases) {
        actAsUserWith(c.user, c.rights);
        const std::string who = "user " + std::to_string(c.user);
        EXPECT_EQ(allowed(addWay, {forming}), c.wayOfForming) << who;
        EXPECT_EQ(allowed(addWay, {executing}), c.wayOfExecuting) << who;
        EXPECT_EQ(allowed(removeTask, {formingTask}), c.removeTask) << who;
        // Whatever the rights, a closed document's task and a task other records are linked to stay.
        EXPECT_FALSE(allowed(removeTask, {closedTask})) << who;
        EXPECT_FALSE(allowed(removeTask, {linkedTask})) << who;
    }
}

TEST_F(IncomingCardSchema, TheDocumentsLinkerOffersTheIncomingDocumentsOfTheBaseTasks)
{
    const int document = save(QVariant(), 1, QStringLiteral("Лист про ремонт")).toInt();
    way(document, QStringLiteral("ТОВ Промінь"), QStringLiteral("9"), QStringLiteral("2026-03-30"));
    const int base = task(document);
    const int next = task(0);
    // Makes the first task the base of the second (type 203). The second has no document, so what
    // it is offered can come through the base alone.
    Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_REG_JOURNAL_ID, PARENT_TASK_ID, "
                                "CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) VALUES (203, :J, :B, :J, :T)"),
           {journal_, base, next});
    const QString offered = QStringLiteral("SELECT LINK_TYPE, REG_JOURNAL_TYPE, INCOMING_DOC_ID, DOC_INDEX, "
                                           "CORRESPONDENT, DOC_CONTENT FROM COMPL$GETAVAILABLETASKDOCS(:T,NULL,1,1,"
                                           "NULL) WHERE INCOMING_DOC_ID IS NOT NULL");
    const QVariantList row = FirstRow(*tr_, offered, {next});
    ASSERT_EQ(row.size(), 6);
    // The offered link type is the one the test itself uses below to link the document to the
    // task.
    EXPECT_EQ(row[0].toInt(), 103);
    EXPECT_EQ(row[1].toInt(), 3);
    EXPECT_EQ(row[2].toInt(), document);
    EXPECT_EQ(row[3].toString(), QStringLiteral("ВК-1"));
    EXPECT_EQ(row[4].toString(), QStringLiteral("ТОВ Промінь"));
    EXPECT_EQ(row[5].toString(), QStringLiteral("Лист про ремонт"));
    // Not to a user who may not view it, and no longer once the task is linked with it.
    actAsUserWith(51, 0x2);
    EXPECT_TRUE(FirstRow(*tr_, offered, {next}).isEmpty());
    // Back to user 1, who was offered the document above; otherwise the empty answer after linking
    // could be due to the rights of user 51.
    actAs(1, true);
    link(103, document, next);
    EXPECT_TRUE(FirstRow(*tr_, offered, {next}).isEmpty());
}

} // namespace
