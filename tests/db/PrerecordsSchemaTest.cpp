// What the pre-registration relies on in the schema: the insert of a pre-record, its questions
// and errands with their numbering and count, the unique register number of a reception, the
// cascade of the children, the stage procedures (each transition from every stage, the number
// reserved, the appeal made with its questions and the tasks of their errands), the deletes
// refused while a reservation or an appeal refers to a pre-record, and the refusals of users
// without rights.
#include "SchemaFixture.h"

#include "platform/IBError.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// Binds six values, from the department to the declarant's name, and fixes the others, so tests
// vary only what the schema's rules are about. The key of the new pre-record comes back as the
// selected value.
const QString kInsert = QStringLiteral(
    "SELECT PRERECORD_ID FROM COMPL$INSPRERECORDERCOMPLAINT(:DEPARTMENTID,:OFFICIALID,:SCHEDULEID,:DATE,:NUMBER,"
    ":NAME,2,0,1,NULL,NULL,NULL,'вул. Садова, 1',NULL,NULL,1,NULL,NULL,NULL,NULL,NULL)");

// Every test starts with one department, its journal of appeals, an official with one reception
// day, and an executive. The helpers write through the schema's own procedures with these keys, so
// a test names only the number, the texts and the stage it cares about.
class PrerecordsSchema : public SchemaFixture {
protected:
    void SetUp() override
    {
        // The base must run first, because the statements below use its transaction, and full
        // rights are taken before any row is written.
        SchemaFixture::SetUp();
        actAs(1, true);
        department_ = Scalar(*tr_, QStringLiteral("INSERT INTO DEPARTMENT_INFO (DEP_FULL_NAME, DEP_SHORT_NAME) "
                                                  "VALUES ('Приймальня', 'П') RETURNING DEPARTMENT_INFO_ID"))
                          .toInt();
        // The type 0 makes it a journal that appeals can be registered in, and it belongs to the
        // department made just before, whose key it needs.
        journal_ = Scalar(*tr_, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                                               "REG_JOURNAL_TYPE, DEPARTMENT_INFO_ID) VALUES ('ОП', 'Особистий прийом', "
                                               "0, :D) RETURNING REG_JOURNAL_ID"),
                          {department_})
                       .toInt();
        official_ = Scalar(*tr_, QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_CODE, LASTNAME) "
                                                "VALUES ('01', 'Коваль') RETURNING CITIZEN_PICKUP_ID"))
                        .toInt();
        // The reception is on 5 March 2027, while the pre-records are dated 1 March. The appeal's
        // date can then be told apart from the pre-record's, and the terms of its tasks are
        // counted from the 5th.
        reception_ = Scalar(*tr_, QStringLiteral("INSERT INTO PERSONAL_RECEPTION_SCHEDULES (CITIZEN_PICKUP_ID, "
                                                 "RECEPTION_DATE) VALUES (:O, DATE '2027-03-05') "
                                                 "RETURNING RECEPTION_SCHEDULE_ID"),
                             {official_})
                         .toInt();
        executive_ = Scalar(*tr_, QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_CODE, EXECUTIVE_NAME) "
                                                 "VALUES ('В1', 'Відділ житла') RETURNING EXECUTIVE_ID"))
                         .toInt();
    }

    // All pre-records made here share the department and the reception, so a test must give each
    // of them its own number; a repeated one breaks the unique key.
    int insert(int number, const QString& name = QStringLiteral("Петренко Іван"))
    {
        return Scalar(*tr_, kInsert,
                      {department_, official_, reception_, QStringLiteral("2027-03-01 09:00"), number, name})
            .toInt();
    }
    // The base question is null, so a task made from this question gets the term of 30 days and
    // not one from the handbook.
    int question(int prerecord, const QString& content)
    {
        return Scalar(*tr_, QStringLiteral("SELECT PRERECORDED_QUESTION_ID FROM COMPL$INSPRERECORDEDQUESTION("
                                           ":P,NULL,:C,NULL,NULL)"),
                      {prerecord, content})
            .toInt();
    }
    // The question must belong to the given pre-record. The errand goes to the fixture's executive
    // and carries its own text, which later becomes the task's text.
    int errand(int prerecord, int question)
    {
        return Scalar(*tr_, QStringLiteral("SELECT PRERECORDED_ERRAND_ID FROM COMPL$INSPRERECORDEDERRAND("
                                           ":P,:Q,:E,NULL,'Розглянути')"),
                      {prerecord, question, executive_})
            .toInt();
    }
    // The stages as the transitions set them: 0 is the primary one, 1 has a number reserved, 2 has
    // its appeal made and 3 is discarded.
    int stage(int prerecord)
    {
        return Scalar(*tr_, QStringLiteral("SELECT PRERECORD_STATE FROM PRERECORDED_RORADOZURO_VIEW WHERE PRERECORD_ID=:ID"),
                      {prerecord})
            .toInt();
    }
    // Runs the stage procedure of a transition on one pre-record and answers its ISCHANGED.
    int change(const QString& call, int prerecord, const QVariant& journal = QVariant())
    {
        QString sql = QStringLiteral("SELECT ISCHANGED FROM ") + call;
        QVariantList values{prerecord};
        // The calls that free or discard name only the pre-record, so a journal is bound just when
        // the text has its placeholder. That lets the table of transitions pass a journal to all
        // four calls alike. A journal left out is bound as null where it is asked for.
        if (call.contains(QStringLiteral(":J")))
            values << journal;
        return Scalar(*tr_, sql, values).toInt();
    }

    int department_ = 0, journal_ = 0, official_ = 0, reception_ = 0, executive_ = 0;
};

// The four transitions, written so that change() can put them after FROM. The pre-record comes
// first in each, matching the order in which the values are bound. The year 2027 is that of the
// reception.
const QString kFree = QStringLiteral("COMPL$FREECOMPLAINTNUMBER(:P)");
const QString kReserve = QStringLiteral("COMPL$RESERVECOMPLAINTNUMBER(:P,:J,2027)");
const QString kCopy = QStringLiteral("COMPL$COPYPRERECORDTOCOMPLAINT(:P,:J,2027)");
const QString kDiscard = QStringLiteral("COMPL$DISCARDPRERECORD(:P)");

// The schema itself numbers the questions, keeps their count in the pre-record's row and removes
// the children. The test follows one pre-record from two questions down to its deletion.
TEST_F(PrerecordsSchema, QuestionsAndErrandsAreNumberedCountedAndGoWithTheirPrerecord)
{
    const int p = insert(1);
    EXPECT_EQ(stage(p), 0);
    const int q1 = question(p, QStringLiteral("Ремонт даху"));
    const int q2 = question(p, QStringLiteral("Опалення"));
    errand(p, q1);
    errand(p, q2);
    // The inner query sorts the numbers before they are joined, so the text does not depend on the
    // order in which rows are read.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT LIST(COMPL_QUESTION_NUM) FROM (SELECT COMPL_QUESTION_NUM FROM "
                                          "PRERECORDED_QUESTIONS_VIEW WHERE PRERECORD_ID=:P ORDER BY 1)"),
                     {p})
                  .toString(),
              QStringLiteral("1,2"));
    // Read from the table's own column and not counted here, so this shows that the stored count
    // followed both inserts.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT QUESTIONS_COUNT FROM PRERECORDED_RORADOZURO WHERE PRERECORD_ID=:P"), {p})
                  .toInt(),
              2);
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT QUESTIONSLIST FROM COMPL$GETPRERECORDQUESTIONSLIST(:P)"), {p}).toString(),
              QStringLiteral("Ремонт даху; Опалення"));
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT EXECUTIVE_NAME FROM PRERECORDED_ERRANDS_VIEW WHERE PRERECORDED_QUESTION_ID=:Q"),
                     {q2})
                  .toString(),
              QStringLiteral("Відділ житла"));
    // Deleting a question has to lower the stored count from 2 to 1, and its errand has to go with
    // it for the last check on errands to hold.
    Scalar(*tr_, QStringLiteral("DELETE FROM PRERECORDED_QUESTIONS WHERE PRERECORDED_QUESTION_ID=:Q"), {q1});
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT QUESTIONS_COUNT FROM PRERECORDED_RORADOZURO WHERE PRERECORD_ID=:P"), {p})
                  .toInt(),
              1);
    // One question with an errand is still attached, so this delete has children to take along.
    Scalar(*tr_, QStringLiteral("DELETE FROM PRERECORDED_RORADOZURO WHERE PRERECORD_ID=:P"), {p});
    // Counted by the pre-record's key, which covers the errands of both questions.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM PRERECORDED_ERRANDS WHERE PRERECORD_ID=:P"), {p}).toInt(), 0);
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM PRERECORDED_QUESTIONS WHERE PRERECORD_ID=:P"), {p}).toInt(), 0);
}

TEST_F(PrerecordsSchema, TheRegisterNumberIsUniqueInAReceptionOfTheDepartment)
{
    insert(4);
    // Caught by hand so that the error's code can be compared; an error of another kind would fail
    // the test instead of passing as a refusal.
    try {
        insert(4, QStringLiteral("Інший"));
        FAIL() << "a second pre-record took number 4";
    } catch (const EIBError& e) {
        EXPECT_TRUE(e.HasGdsCode(335544665)) << e.Message().toStdString(); // unique key
    }
    // The refused statement has left the transaction usable, and the next number in the same
    // reception is accepted.
    EXPECT_NE(insert(5), 0);
}

// Every transition from every stage: the procedures change only the stages they may leave.
TEST_F(PrerecordsSchema, EachTransitionLeavesOnlyItsOwnStages)
{
    // The expected answer of ISCHANGED stands beside the stage afterwards, so a procedure that
    // reports a change without making one is noticed, and so is the opposite.
    struct Case {
        const QString* call;
        int from;
        int changed;
        int to;
    };
    // Freeing leaves stages 1 and 3, reserving only 0, and both the appeal and the discarding
    // leave 0 and 1. Nothing leaves stage 2. In each row with 0 changes the last number repeats
    // the starting stage.
    const Case cases[] = {
        {&kFree, 0, 0, 0},    {&kFree, 1, 1, 0},    {&kFree, 2, 0, 2},    {&kFree, 3, 1, 0},
        {&kReserve, 0, 1, 1}, {&kReserve, 1, 0, 1}, {&kReserve, 2, 0, 2}, {&kReserve, 3, 0, 3},
        {&kCopy, 0, 1, 2},    {&kCopy, 1, 1, 2},    {&kCopy, 2, 0, 2},    {&kCopy, 3, 0, 3},
        {&kDiscard, 0, 1, 3}, {&kDiscard, 1, 1, 3}, {&kDiscard, 2, 0, 2}, {&kDiscard, 3, 0, 3},
    };
    int number = 1;
    for (const Case& c : cases) {
        // A new pre-record for each case keeps the cases apart; the growing number, 1 to 16 over
        // the table, satisfies the unique key.
        const int p = insert(number++);
        // Stage 3 is reached through a reservation, so a discarded pre-record here is one that had
        // a number before.
        if (c.from == 1 || c.from == 3)
            ASSERT_EQ(change(kReserve, p, journal_), 1);
        // The appeal is made straight from the primary stage, which the table itself also tests as
        // a transition.
        if (c.from == 2)
            ASSERT_EQ(change(kCopy, p, journal_), 1);
        if (c.from == 3)
            ASSERT_EQ(change(kDiscard, p), 1);
        // Stops the test if the steps above did not reach the wanted stage, since the checks after
        // it would then describe another transition.
        ASSERT_EQ(stage(p), c.from);
        EXPECT_EQ(change(*c.call, p, journal_), c.changed) << c.call->toStdString() << " from " << c.from;
        EXPECT_EQ(stage(p), c.to) << c.call->toStdString() << " from " << c.from;
    }
}

// A reservation wants a year and a journal of appeals; without them, and for a pre-record that is
// gone, nothing changes and no right is asked for.
TEST_F(PrerecordsSchema, AReservationWantsAYearAndAJournalOfAppeals)
{
    // Belongs to the same department but has type 2, so the type is what makes it unfit.
    const int outgoing = Scalar(*tr_, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, "
                                                     "REG_JOURNAL_NAME, REG_JOURNAL_TYPE, DEPARTMENT_INFO_ID) VALUES "
                                                     "('ВХ', 'Вихідні', 2, :D) RETURNING REG_JOURNAL_ID"),
                                {department_})
                             .toInt();
    const int p = insert(1);
    const QString withoutYear = QStringLiteral("COMPL$RESERVECOMPLAINTNUMBER(:P,:J,NULL)");
    // A missing year answers 0 and raises no error; the stage is read after both attempts to show
    // that neither moved it.
    EXPECT_EQ(change(withoutYear, p, journal_), 0);
    EXPECT_EQ(change(kReserve, p, outgoing), 0);
    EXPECT_EQ(stage(p), 0);
    // A key 1000 above the only pre-record made here matches no row, and each of the three calls
    // must quietly answer 0.
    for (const QString* call : {&kFree, &kReserve, &kDiscard})
        EXPECT_EQ(change(*call, p + 1000, journal_), 0) << call->toStdString();
    // The same pre-record is reserved at once when the year and the journal are right, so the
    // earlier zeros came from the arguments.
    EXPECT_EQ(change(kReserve, p, journal_), 1);
    EXPECT_EQ(stage(p), 1);
}

// Two pre-records reach their appeals by different ways: one reserves a number first and is copied
// without naming a journal, the other goes straight to the appeal. Their numbers must follow each
// other.
TEST_F(PrerecordsSchema, TheAppealTakesTheReservedNumberAndTheQuestions)
{
    const int prepared = insert(1, QStringLiteral("Підготовлений"));
    question(prepared, QStringLiteral("Ремонт даху"));
    question(prepared, QStringLiteral("Опалення"));
    const int registered = insert(2, QStringLiteral("Зареєстрований"));
    ASSERT_EQ(change(kReserve, prepared, journal_), 1);
    // Read before the appeal is made, because the reservation's row is gone afterwards and the
    // appeal's number is compared with this value.
    const int reserved = Scalar(*tr_, QStringLiteral("SELECT RESERVED_COMPLAINT_NUM FROM PRERECORDED_RORADOZURO_VIEW "
                                                     "WHERE PRERECORD_ID=:P"),
                                {prepared})
                             .toInt();
    // The index joins the journal's code and the reserved number with a hyphen, so number 1 would
    // read ОП-1.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COMPLAINT_INDEX FROM COMPL$GETPRERECORDREGISTERINFO(:P,1,NULL)"),
                     {prepared})
                  .toString(),
              QStringLiteral("ОП-%1").arg(reserved));
    // A prepared pre-record needs no journal: the reserved one is taken.
    ASSERT_EQ(change(kCopy, prepared, QVariant()), 1);
    // Without a reservation the journal has to be given, and the number is taken at this moment,
    // after the first appeal has used its own.
    ASSERT_EQ(change(kCopy, registered, journal_), 1);
    // Goes from the pre-record to its appeal through the stored link, so a missing link gives an
    // empty row, which the size check below catches before the values are read.
    const QVariantList appeal = FirstRow(*tr_, QStringLiteral("SELECT A.COMPLAINT_NUM, A.REG_JOURNAL_ID, DATETIMETOSTR(A.COMPLAINT_DATE,'DD.MM.YYYY'), "
                                                              "(SELECT COUNT(*) FROM COMPLAINT_QUESTIONS Q WHERE "
                                                              "Q.COMPLAINT_ID=A.COMPLAINT_ID) FROM PRERECORDED_RORADOZURO "
                                                              "C JOIN RORADOZURO A ON A.COMPLAINT_ID=C.COMPLAINT_ID "
                                                              "WHERE C.PRERECORD_ID=:P"),
                                         {prepared});
    ASSERT_EQ(appeal.size(), 4);
    EXPECT_EQ(appeal[0].toInt(), reserved);
    EXPECT_EQ(appeal[1].toInt(), journal_);
    EXPECT_EQ(appeal[2].toString(), QStringLiteral("05.03.2027")); // the reception's day
    EXPECT_EQ(appeal[3].toInt(), 2);
    // The reservation is given back once the appeal holds the number; the next takes the next.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM SYS_COMPL_NUMBER_RESERVING WHERE PRERECORD_ID=:P"),
                     {prepared})
                  .toInt(),
              0);
    // This pre-record never held a reservation, so the view is giving the number its appeal took:
    // the one after the reserved number.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT RESERVED_COMPLAINT_NUM FROM PRERECORDED_RORADOZURO_VIEW "
                                          "WHERE PRERECORD_ID=:P"),
                     {registered})
                  .toInt(),
              reserved + 1);
}

// Each errand of a question becomes a task of the appeal's question from the reception's official
// to the same executive, with the errand's text (else the question's) and the base question's
// term from the appeal's date (else 30 days); a question without errands gets none.
TEST_F(PrerecordsSchema, TheErrandsOfTheQuestionsBecomeTheAppealsTasks)
{
    // The term of 10 days is what moves the tasks of this question from 5 March to 15 March.
    const int roof = Scalar(*tr_, QStringLiteral("INSERT INTO QUESTIONS (QUESTION_CONTENT, MAX_EXECUTE_TERM) VALUES "
                                                 "('Покрівля', 10) RETURNING QUESTION_ID"))
                         .toInt();
    const int other = Scalar(*tr_, QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_CODE, EXECUTIVE_NAME) "
                                                  "VALUES ('В2', 'ЖЕК') RETURNING EXECUTIVE_ID"))
                          .toInt();
    const int p = insert(1);
    // The question carries a text of its own for errands, which serves as the task's text when an
    // errand has none.
    const int withTerm = Scalar(*tr_, QStringLiteral("SELECT PRERECORDED_QUESTION_ID FROM COMPL$INSPRERECORDEDQUESTION("
                                                     ":P,:Q,'Ремонт даху',NULL,'Обстежити дах')"),
                                {p, roof})
                             .toInt();
    // The doubled apostrophe is SQL's way of writing one inside a literal; the expected row shows
    // it single.
    Scalar(*tr_, QStringLiteral("SELECT PRERECORDED_ERRAND_ID FROM COMPL$INSPRERECORDEDERRAND(:P,:Q,:E,'До п''ятниці',"
                                "'Відремонтувати')"),
           {p, withTerm, executive_});
    // A text of blanks counts as no text, so this task must take the question's words. The missing
    // note stays null.
    Scalar(*tr_, QStringLiteral("SELECT PRERECORDED_ERRAND_ID FROM COMPL$INSPRERECORDEDERRAND(:P,:Q,:E,NULL,'  ')"),
           {p, withTerm, other});
    // It has no base question, so its errand's term is 30 days: from 5 March that is 4 April.
    const int withoutTerm = question(p, QStringLiteral("Опалення"));
    errand(p, withoutTerm);
    // A question with no errand, added so that the result can show that no task is made for it.
    question(p, QStringLiteral("Освітлення"));
    ASSERT_EQ(change(kCopy, p, journal_), 1);
    // Follows the link of type 105 from each of the appeal's questions to its task and the task's
    // part. Sorting by question number and then by part puts the rows in the order in which the
    // errands were entered.
    const QString tasks = QStringLiteral(
        "SELECT Q.COMPL_QUESTION_CONTENT, T.TASK_CONTENT, P.EXECUTIVE_ID, P.TASK_PART_TYPE, P.TASK_PART_INFO, "
        "T.TASK_OFFICIAL_ID, T.REG_JOURNAL_ID, DATETIMETOSTR(T.TASK_DATE,'DD.MM.YYYY'), "
        "DATETIMETOSTR(T.TASK_EXECUTE_DATE,'DD.MM.YYYY'), DATETIMETOSTR(P.EXECUTE_DATE,'DD.MM.YYYY') "
        "FROM PRERECORDED_RORADOZURO C JOIN COMPLAINT_QUESTIONS Q ON Q.COMPLAINT_ID = C.COMPLAINT_ID "
        "JOIN LINKS L ON L.LINK_TYPE = 105 AND L.PARENT_COMPL_QUESTION_ID = Q.COMPL_QUESTION_ID "
        "JOIN TASKS T ON T.TASK_ID = L.CHILD_TASK_ID JOIN TASK_PARTS P ON P.TASK_ID = T.TASK_ID "
        "WHERE C.PRERECORD_ID = :P ORDER BY Q.COMPL_QUESTION_NUM, P.TASK_PART_ID");
    QList<QStringList> rows;
    // Reads one row at a time, up to four where three are expected, so that a task too many would
    // appear in the comparison. Both marks in the ROWS clause are filled by the same number.
    for (int n = 1; n <= 4; ++n) {
        const QVariantList row = FirstRow(*tr_, tasks + QStringLiteral(" ROWS %1 TO %1").arg(n), {p});
        if (row.isEmpty())
            break;
        QStringList texts;
        for (const QVariant& v : row)
            texts << (v.isNull() ? QStringLiteral("-") : v.toString());
        rows << texts;
    }
    const QString official = QString::number(official_), journal = QString::number(journal_);
    // The second row shows both fallbacks at work: the question's text in place of the blank one,
    // and a hyphen for the missing note. The term is given twice because the task and its part
    // each store it.
    const QList<QStringList> expected = {
        {"Ремонт даху", "Відремонтувати", QString::number(executive_), "0", "До п'ятниці", official, journal, "05.03.2027",
         "15.03.2027", "15.03.2027"},
        {"Ремонт даху", "Обстежити дах", QString::number(other), "0", "-", official, journal, "05.03.2027", "15.03.2027",
         "15.03.2027"},
        {"Опалення", "Розглянути", QString::number(executive_), "0", "-", official, journal, "05.03.2027", "04.04.2027",
         "04.04.2027"},
    };
    EXPECT_EQ(rows, expected);
}

// One pre-record is held by its reservation and the other by its appeal; each is refused deletion
// until nothing refers to it.
TEST_F(PrerecordsSchema, APrerecordReferredToByAReservationOrAnAppealIsNotDeleted)
{
    const int prepared = insert(1);
    const int inWork = insert(2);
    ASSERT_EQ(change(kReserve, prepared, journal_), 1);
    ASSERT_EQ(change(kCopy, inWork, journal_), 1);
    for (int p : {prepared, inWork}) {
        try {
            Scalar(*tr_, QStringLiteral("DELETE FROM PRERECORDED_RORADOZURO WHERE PRERECORD_ID=:P"), {p});
            ADD_FAILURE() << "pre-record " << p << " was deleted";
        } catch (const EIBError& e) {
            // The exact code is compared, so that a refusal for lack of rights, which has another
            // code in these tests, cannot pass for this one.
            EXPECT_EQ(e.IBErrorCode(), 335544466) << e.Message().toStdString();
        }
    }
    // Given back to the primary stage, the pre-record goes.
    ASSERT_EQ(change(kFree, prepared), 1);
    // The same statement that was refused above now succeeds, as freeing the number removed the
    // reservation's row.
    Scalar(*tr_, QStringLiteral("DELETE FROM PRERECORDED_RORADOZURO WHERE PRERECORD_ID=:P"), {prepared});
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM PRERECORDED_RORADOZURO WHERE PRERECORD_ID=:P"), {prepared})
                  .toInt(),
              0);
}

// A user with right 1 in the department's journal sees the pre-records but may not write them.
// Each kind of write is tried and must be refused with the same code.
TEST_F(PrerecordsSchema, UsersWithoutTheDepartmentsRightsAreRefused)
{
    const int p = insert(1);
    const int q = question(p, QStringLiteral("Ремонт"));
    // The user and the rights are written as administrator, apart from the rights of the session
    // under test.
    const int user = dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("INSERT INTO SYS_USERS (USER_LOGIN, COMPOSITE_NAME) VALUES "
                                                 "('prerecord-viewer', 'Оглядач') RETURNING USER_ID"))
                         .toInt();
    dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) VALUES (:U,:J,1)"),
           {user, journal_});
    actAs(user, false);
    const QString refused[] = {
        kInsert,
        QStringLiteral("UPDATE PRERECORDED_RORADOZURO SET DECLARANT_NAME='Інший' WHERE PRERECORD_ID=:P"),
        QStringLiteral("DELETE FROM PRERECORDED_RORADOZURO WHERE PRERECORD_ID=:P"),
        QStringLiteral("SELECT * FROM COMPL$INSPRERECORDEDQUESTION(:P,NULL,'Ще',NULL,NULL)"),
        QStringLiteral("SELECT ISCHANGED FROM ") + kDiscard,
    };
    for (const QString& sql : refused) {
        // The insert binds six values and the other statements only the pre-record's key. The
        // number 9 is unused, so the unique key cannot be the cause of the refusal.
        const QVariantList values = sql == kInsert ? QVariantList{department_, official_, reception_,
                                                                  QStringLiteral("2027-03-01"), 9, QStringLiteral("Н")}
                                                   : QVariantList{p};
        try {
            Scalar(*tr_, sql, values);
            ADD_FAILURE() << "allowed: " << sql.toStdString();
        } catch (const EIBError& e) {
            EXPECT_TRUE(e.HasGdsCode(335544352)) << sql.toStdString() << ": " << e.Message().toStdString();
        }
    }
    // Seeing is allowed: the question counts still follow, through a user with the right.
    actAs(1, true);
    Scalar(*tr_, QStringLiteral("DELETE FROM PRERECORDED_QUESTIONS WHERE PRERECORDED_QUESTION_ID=:Q"), {q});
    // The discarding tried above would have left stage 3, so stage 0 shows that it changed
    // nothing.
    EXPECT_EQ(stage(p), 0);
}


// The link of a pre-record to its appeal and the numbers reserved for pre-records take the writes
// of a user with the right to write pre-records of the department; a card's reservation takes
// any registered user's; a session of no registered user writes none of them.
TEST_F(PrerecordsSchema, TheAppealLinkAndTheReservedNumbersTakeTheirWritersOnly)
{
    // The two pre-records end in the two states the writes need: this one has an appeal and so a
    // link, the other keeps its reservation, because nothing is copied from it.
    const int made = insert(1);
    const int held = insert(2, QStringLiteral("Зарезервований"));
    ASSERT_EQ(change(kReserve, made, journal_), 1);
    ASSERT_EQ(change(kCopy, made, QVariant()), 1);
    ASSERT_EQ(change(kReserve, held, journal_), 1);
    const int viewer = dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("INSERT INTO SYS_USERS (USER_LOGIN, "
                                                     "COMPOSITE_NAME) VALUES ('prerecord-reader', 'Читач') RETURNING USER_ID"))
                           .toInt();
    dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, "
                                                       "ACCESS_RIGHTS) VALUES (:U,:J,1)"),
                                  {viewer, journal_});
    struct Write {
        const char* sql;
        bool refusedToTheViewer;
    };
    // The last write reserves a number for no pre-record, as a card does, and so it alone is open
    // to a registered user who can only see.
    const Write writes[] = {
        {"UPDATE PRERECORDED_COMPLAINTS SET PRERECORD_ID = :HELD WHERE PRERECORD_ID = :MADE", true},
        {"DELETE FROM PRERECORDED_COMPLAINTS WHERE PRERECORD_ID = :MADE", true},
        {"INSERT INTO SYS_COMPL_NUMBER_RESERVING (REG_JOURNAL_ID, RESERVED_YEAR, RESERVED_COMPLAINT_NUM, PRERECORD_ID) "
         "VALUES (:J, 2027, 900, :HELD)", true},
        {"DELETE FROM SYS_COMPL_NUMBER_RESERVING WHERE PRERECORD_ID = :HELD", true},
        {"UPDATE SYS_COMPL_NUMBER_RESERVING SET RESERVED_COMPLAINT_NUM = 950 WHERE PRERECORD_ID = :HELD", true},
        {"INSERT INTO SYS_COMPL_NUMBER_RESERVING (REG_JOURNAL_ID, RESERVED_YEAR, RESERVED_COMPLAINT_NUM) "
         "VALUES (:J, 2027, 901)", false},
    };
    // Tries one write, undoes it and tells whether it was refused for lack of rights. An error
    // with any other code fails the test there and then and does not count as a refusal.
    const auto refused = [&](const Write& write) {
        QString sql = QString::fromUtf8(write.sql);
        QVariantList values;
        // The keys are put into the text itself, since the statements use different names in
        // different order and Scalar would need a matching list for each.
        for (const auto& [name, value] : {std::pair{QStringLiteral(":MADE"), made}, std::pair{QStringLiteral(":HELD"), held},
                                          std::pair{QStringLiteral(":J"), journal_}})
            sql.replace(name, QString::number(value));
        // Each write is undone whether it succeeded or not. Without this the accepted delete of
        // the link or the reservation would leave the statements after it with no row to act on.
        Scalar(*tr_, QStringLiteral("SAVEPOINT TRIED"));
        bool refusal = false;
        try {
            Scalar(*tr_, sql);
        } catch (const EIBError& e) {
            refusal = e.HasGdsCode(335544352);
            EXPECT_TRUE(refusal) << e.Message().toStdString();
        }
        Scalar(*tr_, QStringLiteral("ROLLBACK TO SAVEPOINT TRIED"));
        return refusal;
    };
    // With no registered user in the session even the card's reservation is refused, so the flag
    // in the table is not consulted in this round.
    dbtest::SignOut(*tr_);
    for (const Write& write : writes) {
        SCOPED_TRACE(std::string("no user: ") + write.sql);
        EXPECT_TRUE(refused(write));
    }
    actAs(viewer, false);
    for (const Write& write : writes) {
        SCOPED_TRACE(std::string("reader: ") + write.sql);
        EXPECT_EQ(refused(write), write.refusedToTheViewer);
    }
    // The last round shows that every statement is valid in itself, so the refusals in the first
    // two came from who was signed in.
    actAs(1, true);
    for (const Write& write : writes) {
        SCOPED_TRACE(std::string("full rights: ") + write.sql);
        EXPECT_FALSE(refused(write));
    }
}
}
