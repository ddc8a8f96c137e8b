// The rows of the overdue documents' registers and of the earlier declarants with the user's
// rights asked once a journal (JOURNAL_VIEW_RIGHTS): a reader sees exactly the rows of the
// documents COMPL$GETAPPEALRIGHTS lets him read, on two journals, documents inside and outside the
// dates he may see, and a journal without the right to read. The people of each task part come
// from one view joined by the part: every part keeps its one row and its own people, for parts of
// each kind of executive, a task without parts, an external task and an executive out of use.
#include "support/SchemaTestDatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace dbtest;

namespace {

const QString kJournalsFill = QStringLiteral(
    "EXECUTE BLOCK AS DECLARE J1 INTEGER; DECLARE J2 INTEGER; DECLARE A INTEGER; DECLARE Q INTEGER; "
    "DECLARE D INTEGER; DECLARE T INTEGER; DECLARE I INTEGER = 0; BEGIN "
    "INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME) VALUES ('Р1', 'Перший') "
    "RETURNING REG_JOURNAL_ID INTO J1; "
    "INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME) VALUES ('Р2', 'Другий') "
    "RETURNING REG_JOURNAL_ID INTO J2; "
    // User 2 reads the first journal's documents of February only, user 3 all of the first
    // journal's and none of the second's, where he may only register.
    "UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) VALUES (2, 'rights-2', 'Другий') "
    "MATCHING (USER_ID); "
    "UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) VALUES (3, 'rights-3', 'Третій') "
    "MATCHING (USER_ID); "
    "INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS, DOC_VIEW_START_DATE, DOC_VIEW_STOP_DATE) "
    "VALUES (2, :J1, 1, TIMESTAMP '2026-02-01 00:00', TIMESTAMP '2026-03-01 00:00'); "
    "INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) VALUES (3, :J1, 1); "
    "INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) VALUES (3, :J2, 2); "
    "INSERT INTO EXECUTIVES (EXECUTIVE_ID, EXECUTIVE_CODE, EXECUTIVE_NAME, OFFICIAL_LASTNAME, OFFICIAL_FIRSTNAME, EMAIL) "
    "VALUES (600001, 'В1', RPAD('Відділ ', 250, 'в'), 'Начальник', 'Петро', 'v@example.org'); "
    "INSERT INTO EXECUTIVES (EXECUTIVE_ID, EXECUTIVE_NAME, USED_STOP_DATE) VALUES (600002, 'Колишній', DATE '2020-01-01'); "
    "INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, LASTNAME, FIRSTNAME, MIDDLENAME, EMAIL) "
    "VALUES (600003, RPAD('Куратор', 100, 'к'), RPAD('Ім', 100, 'я'), RPAD('По', 100, 'б'), 'k@example.org'); "
    "INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, LASTNAME, FIRSTNAME) VALUES (600004, 'Голова', 'Іван'); "
    "INSERT INTO HIGHER_ORGANIZATIONS (HIGHER_ORGANIZATION_ID, HIGHER_ORG_FULL_NAME, HIGHER_ORG_SHORT_NAME, ADDRESS) "
    "VALUES (600005, 'Обласна рада', 'ОР', 'вул. Соборна, 1'); "
    // Appeals of February, January and March in the first journal and one in the second, each
    // with a question; the first come through the council's letter, the second through a letter
    // of a correspondent outside the handbook.
    "WHILE (I < 4) DO BEGIN I = I + 1; "
    "INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, DECLARANT_NAME, ADDRESS, TELEPHONE, "
    "CITIZEN_PICKUP_ID) VALUES (IIF(:I = 4, :J2, :J1), DECODE(:I, 2, TIMESTAMP '2026-01-10 10:00', 3, "
    "TIMESTAMP '2026-03-01 00:00', TIMESTAMP '2026-02-10 10:00'), :I, IIF(:I = 1, RPAD('Заявник', 250, 'з'), "
    "'Заявник ' || :I), IIF(:I = 2, NULL, 'вул. Довга, ' || :I), IIF(:I = 3, '0441234567', NULL), "
    "IIF(:I = 1, 600004, NULL)) RETURNING COMPLAINT_ID INTO A; "
    "INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_NUM, COMPL_QUESTION_CONTENT) "
    "VALUES (:A, 1, 'Питання ' || :I) RETURNING COMPL_QUESTION_ID INTO Q; "
    "IF (I = 1) THEN INSERT INTO OBTAINING_WAYS (COMPLAINT_ID, HIGHER_ORGANIZATION_ID, DOC_NUM, DOC_DATE) "
    "VALUES (:A, 600005, 'Л-1', DATE '2026-02-09'); "
    "IF (I = 2) THEN INSERT INTO OBTAINING_WAYS (COMPLAINT_ID, CORRESPONDENT_NAME, DOC_NUM) VALUES (:A, 'Депутат', 'Д-2'); "
    // The first appeal: a main-control task with an executive's and a curator's part, and an
    // additional-control task on its question whose executive is out of use; the second an
    // external task without parts; the others a task with an executive's part.
    "IF (I = 1) THEN BEGIN "
    "INSERT INTO TASKS (REG_JOURNAL_ID, TASK_DATE, TASK_OFFICIAL_ID, TASK_CONTENT) "
    "VALUES (:J1, TIMESTAMP '2026-02-11 10:00', 600004, 'Розглянути') RETURNING TASK_ID INTO T; "
    "INSERT INTO TASK_PARTS (TASK_ID, EXECUTIVE_ID, TASK_PART_TYPE, EXECUTE_DATE) VALUES (:T, 600001, 0, DATE '2026-02-20'); "
    "INSERT INTO TASK_PARTS (TASK_ID, CURATOR_ID, TASK_PART_TYPE, EXECUTE_DATE) VALUES (:T, 600003, 1, DATE '2026-02-21'); "
    "INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, CHILD_TASK_ID) VALUES (104, :A, :T); "
    "INSERT INTO TASKS (REG_JOURNAL_ID, TASK_PARAMS, TASK_DATE, TASK_CONTENT) "
    "VALUES (:J1, 9, TIMESTAMP '2026-02-12 10:00', 'Додатково') RETURNING TASK_ID INTO T; "
    "INSERT INTO TASK_PARTS (TASK_ID, EXECUTIVE_ID, TASK_PART_TYPE, EXECUTE_DATE) VALUES (:T, 600002, 2, DATE '2026-02-22'); "
    "INSERT INTO LINKS (LINK_TYPE, PARENT_COMPL_QUESTION_ID, CHILD_TASK_ID) VALUES (105, :Q, :T); "
    "END ELSE BEGIN "
    "INSERT INTO TASKS (REG_JOURNAL_ID, TASK_PARAMS, TASK_DATE, TASK_OFFICIAL_ID, TASK_CORRESPONDENT_ID, TASK_CONTENT) "
    "VALUES (IIF(:I = 4, :J2, :J1), IIF(:I = 2, 0, 1), TIMESTAMP '2026-03-02 10:00', IIF(:I = 2, 600004, NULL), "
    "IIF(:I = 2, 600005, NULL), 'Розглянути') RETURNING TASK_ID INTO T; "
    "IF (I <> 2) THEN INSERT INTO TASK_PARTS (TASK_ID, EXECUTIVE_ID, TASK_PART_TYPE, EXECUTE_DATE) "
    "VALUES (:T, 600001, 0, DATE '2026-03-05'); "
    "INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, CHILD_TASK_ID) VALUES (104, :A, :T); "
    "END "
    // An incoming document of the same date and journal as the appeal, with a curator's part,
    // the second an external task without parts, the fourth an executive's part.
    "IF (I <> 3) THEN BEGIN "
    "INSERT INTO INCOMING_DOCUMENTS (REG_JOURNAL_ID, INCOMING_DOC_DATE, INCOMING_DOC_NUM, DOC_FILLING_PHASE, DOC_CONTENT, "
    "FIRST_OFFICIAL_ID) VALUES (IIF(:I = 4, :J2, :J1), DECODE(:I, 2, TIMESTAMP '2026-01-10 10:00', "
    "TIMESTAMP '2026-02-10 10:00'), :I, 1, 'Лист ' || :I, IIF(:I = 1, 600004, NULL)) RETURNING INCOMING_DOC_ID INTO D; "
    "INSERT INTO TASKS (REG_JOURNAL_ID, TASK_PARAMS, TASK_DATE, TASK_OFFICIAL_ID, TASK_CORRESPONDENT_ID, TASK_CONTENT) "
    "VALUES (IIF(:I = 4, :J2, :J1), IIF(:I = 2, 0, 1), TIMESTAMP '2026-02-15 10:00', IIF(:I = 2, 600004, NULL), "
    "IIF(:I = 2, 600005, NULL), 'Виконати') RETURNING TASK_ID INTO T; "
    "IF (I = 1) THEN INSERT INTO TASK_PARTS (TASK_ID, CURATOR_ID, TASK_PART_TYPE, EXECUTE_DATE) "
    "VALUES (:T, 600003, 0, DATE '2026-02-25'); "
    "IF (I = 4) THEN INSERT INTO TASK_PARTS (TASK_ID, EXECUTIVE_ID, TASK_PART_TYPE) VALUES (:T, 600001, 1); "
    "INSERT INTO LINKS (LINK_TYPE, PARENT_INCOMING_DOC_ID, CHILD_TASK_ID) VALUES (103, :D, :T); "
    "END "
    "END END");

// The rows of a statement in one order, as one text.
QString sortedRows(TIBTransaction& tr, const QString& sql, int* count = nullptr)
{
    QStringList rows = AllRows(tr, sql);
    std::sort(rows.begin(), rows.end());
    if (count)
        *count = int(rows.size());
    return rows.join(QLatin1Char('\n'));
}

class JournalViewRightsSchema : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        database_ = Connect(OwnSchemaDatabase(folder_.path()));
        tr_ = StartTransaction(*database_);
        SignInAs(*tr_, 1, true);
        Scalar(*tr_, kJournalsFill);
    }
    void TearDown() override
    {
        if (tr_)
            tr_->Rollback();
    }

    QTemporaryDir folder_;
    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TIBTransaction> tr_;
};

TEST_F(JournalViewRightsSchema, ReadersSeeTheRowsOfTheDocumentsTheirRightsLetThemRead)
{
    struct Case {
        const char* view;
        const char* key;
        const char* documents; // the documents of the two journals, with their key, journal and date
        int rows[3];           // as users 2 and 3 and a user with full rights see them
    };
    const Case cases[] = {
        {"BREACH_COMPL_ROWS", "COMPLAINT_ID", "SELECT COMPLAINT_ID, REG_JOURNAL_ID, COMPLAINT_DATE FROM RORADOZURO",
         {3, 5, 6}},
        {"BREACH_INCOMING_DOC_ROWS", "INCOMING_DOC_ID",
         "SELECT INCOMING_DOC_ID, REG_JOURNAL_ID, INCOMING_DOC_DATE FROM INCOMING_DOCUMENTS", {1, 2, 3}},
        {"DECLARANT_AUTO_COMPLITE_VIEW", "COMPLAINT_ID",
         "SELECT COMPLAINT_ID, REG_JOURNAL_ID, COMPLAINT_DATE FROM RORADOZURO", {1, 3, 4}},
    };
    const QString ours = QStringLiteral(" WHERE REG_JOURNAL_ID IN (SELECT REG_JOURNAL_ID FROM REGISTRATION_JOURNALS "
                                        "WHERE REG_JOURNAL_CODE IN ('Р1', 'Р2'))");
    struct Reader {
        int user;
        bool fullRights;
    };
    const Reader readers[] = {{2, false}, {3, false}, {1, true}};
    for (const Case& c : cases) {
        const QString view = QString::fromLatin1(c.view);
        const QString key = QString::fromLatin1(c.key);
        for (int r = 0; r < 3; ++r) {
            SignInAs(*tr_, readers[r].user, readers[r].fullRights);
            // The documents the function lets this reader read, one by one.
            const QString readable = Scalar(*tr_, QStringLiteral("SELECT LIST(D.ID) FROM (%1%2) D (ID, J, T) "
                                                                 "WHERE BIN_AND(COMPL$GETAPPEALRIGHTS(D.J, D.T), 1) <> 0")
                                                      .arg(QString::fromLatin1(c.documents), ours))
                                         .toString();
            int count = 0;
            const QString seen =
                sortedRows(*tr_, QStringLiteral("SELECT * FROM %1%2").arg(view, ours), &count);
            EXPECT_EQ(count, c.rows[r]) << c.view << " as user " << readers[r].user;
            // The same documents' rows as a user with full rights reads them.
            SignInAs(*tr_, 1, true);
            const QString expected = readable.isEmpty() ? QString()
                                                        : sortedRows(*tr_, QStringLiteral("SELECT * FROM %1 WHERE %2 IN (%3)")
                                                                               .arg(view, key, readable));
            EXPECT_EQ(seen, expected) << c.view << " as user " << readers[r].user;
        }
    }
}

TEST_F(JournalViewRightsSchema, EveryTaskPartKeepsItsOwnPeople)
{
    // One line a task part: the document's number, the part's executive (a curator's name where
    // the part went to an official), whether he is out of use, the curator, the official who gave
    // the task and the correspondent of an external task.
    const QString people = QStringLiteral(
        "SELECT %1 || ' ' || COALESCE(LEFT(EXECUTIVE_NAME, 7), '-') || ' ' || EXECUTIVE_UNUSED || ' ' || "
        "COALESCE(LEFT(CURATOR_NAME, 7), '-') || ' ' || COALESCE(TASK_OFFICIAL_FULL, '-') || ' ' || "
        "COALESCE(TASK_OFFICIAL_SHORT, '-') || ' ' || COALESCE(TASK_CORR_NAME, '-') FROM %2 WHERE REG_JOURNAL_CODE "
        "IN ('Р1', 'Р2')");
    struct Case {
        const char* view;
        const char* number;
        const char* rows;
    };
    const Case cases[] = {
        {"BREACH_COMPL_ROWS", "COMPLAINT_NUM",
         "1 Відділ  0 - Голова Іван Голова І. -\n"
         "1 Колишні 1 - - - -\n"
         "1 Куратор 0 Куратор Голова Іван Голова І. -\n"
         "2 - 0 - Голова Іван Голова І. Обласна рада\n"
         "3 Відділ  0 - - - -\n"
         "4 Відділ  0 - - - -"},
        {"BREACH_INCOMING_DOC_ROWS", "INCOMING_DOC_NUM",
         "1 Куратор 0 Куратор - - -\n"
         "2 - 0 - Голова Іван Голова І. Обласна рада\n"
         "4 Відділ  0 - - - -"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sortedRows(*tr_, people.arg(QString::fromLatin1(c.number), QString::fromLatin1(c.view))),
                  QString::fromUtf8(c.rows))
            << c.view;
}

}
