// The dispositive documents as their register and card write and read them: one row whether the
// document is inserted and then saved under its key, numbers unique per journal and year across
// connections, the users' rights refused on the server (the lists' items included), the state of
// validity at the edges of its term, the lists that go with their document and whose items never
// reach another document's, and the transfer to another journal with its refusals and
// renumbering.
#include "SignedDocumentsSchemaFixture.h"

#include "platform/IBError.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// The NULL in the key's place asks for a new row, and the new key comes back as the first column.
// The copies are fixed at 1 here, so the statement takes eleven values: the ten of
// dispositiveValues and ADDCLASSIFY.
const QString kInsertDispositive = QStringLiteral(
    "SELECT * FROM WF$INSDISPOSITIVEDOCUMENT(NULL,:JOURNALID,:DATE,:NUM,:NOMENCLATURE,:TYPE,:CONTENT,:PAGES,"
    ":ATTACHMENT,:STARTDATE,:STOPDATE,1,:ADDCLASSIFY)");
// The same procedure with the key given, which writes over that row. It takes thirteen values: the
// key in front, then the ten of dispositiveValues, then COPIES and ADDCLASSIFY.
const QString kSaveDispositive = QStringLiteral(
    "EXECUTE PROCEDURE WF$INSDISPOSITIVEDOCUMENT(:ID,:JOURNALID,:DATE,:NUM,:NOMENCLATURE,:TYPE,:CONTENT,:PAGES,"
    ":ATTACHMENT,:STARTDATE,:STOPDATE,:COPIES,:ADDCLASSIFY)");
const QString kInsertSign =
    QStringLiteral("SELECT SIGNATURE_ID FROM WF$INSDSLITEM(:DOCID,:TYPE,:OFFICIALID,:OFFICIALNAME,:POSTID,:TELEPHONE)");
// The NULL after CORRID is the place of an official. This form sends the document to an executive;
// the lists test below swaps the two places to send it to an official.
const QString kMailItem = QStringLiteral(
    "SELECT DISPOSITIVE_MAILING_LIST_ID FROM WF$INSDISPDOCMAILINGLISTPART(:DOCID,:CORRID,NULL,:COPIES,:ADDSENDINFO)");

class DispositiveDocumentsSchema : public SignedDocumentsSchemaFixture {
protected:
    DispositiveDocumentsSchema() : SignedDocumentsSchemaFixture(3, QStringLiteral("Р1")) {}

    // Inserts straight into the table, past the procedure, with IS_COMPLITE_RECORD set to 1: the
    // document counts as fully registered, which the rights test relies on for its stored one.
    // Numbers are unique per journal and year, so callers that keep the default date must give
    // different numbers within one journal. Start and stop are NULL unless given.
    int document(int journal, int number, const QString& date = QStringLiteral("2026-04-01 09:30"),
                 const QVariant& start = {}, const QVariant& stop = {})
    {
        return Scalar(*tr_, QStringLiteral("INSERT INTO DISPOSITIVE_DOCUMENTS (REG_JOURNAL_ID, DISPOSITIVE_DOC_DATE, "
                                           "DISPOSITIVE_DOC_NUM, DOC_CONTENT, DOC_START_DATE, DOC_STOP_DATE, "
                                           "IS_COMPLITE_RECORD) VALUES (:J, :D, :N, 'Наказ', :S, :E, 1) "
                                           "RETURNING DISPOSITIVE_DOC_ID"),
                      {journal, date, number, start, stop})
            .toInt();
    }

    // The official of the unit is the same for every name, so the mailing list's view is expected
    // to show "Мельник Ольга" beside it.
    int executive(const QString& name)
    {
        return Scalar(*tr_, QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_NAME, OFFICIAL_LASTNAME, OFFICIAL_FIRSTNAME) "
                                           "VALUES (:N, 'Мельник', 'Ольга') RETURNING EXECUTIVE_ID"),
                      {name})
            .toInt();
    }
};

// The ten values that the insert and the save have in common, in the order of their parameters
// from JOURNALID to STOPDATE. The caller adds the rest: ADDCLASSIFY for the insert; the key,
// COPIES and ADDCLASSIFY for the save.
QVariantList dispositiveValues(const QVariant& journal, int number, const QString& content)
{
    return {journal, QStringLiteral("2026-05-04"), number, QVariant(), QVariant(), content, 2, QVariant(),
            QStringLiteral("2026-05-05"), QVariant()};
}

TEST_F(DispositiveDocumentsSchema, InsertThenSaveUnderTheKeyLeavesOneRow)
{
    QVariantList first = dispositiveValues(journal_, 5, QStringLiteral("Чернетка"));
    first << QVariant();
    const int id = Scalar(*tr_, kInsertDispositive, first).toInt();
    ASSERT_GT(id, 0);

    // The journal is sent as NULL on the save: the row is found by its key and not by its journal
    // and number.
    QVariantList second = dispositiveValues(QVariant(), 5, QStringLiteral("Остаточний зміст"));
    second.prepend(id);
    second << 3 << QVariant();
    Scalar(*tr_, kSaveDispositive, second);
    const QVariantList row = expectSavedOnce(QStringLiteral("DISPOSITIVE"), id, QStringLiteral("Остаточний зміст"),
                                             QStringLiteral(", MAX(DISPOSITIVE_DOC_COPIES)"));
    // The extra MAX column follows the helper's own and so stands at index 5. The insert stored 1
    // copy, so the 3 can only come from the save.
    EXPECT_EQ(row.value(5).toInt(), 3);

    // These are the values the save has just accepted, so a refusal now is owed to the key and not
    // to one of them.
    expectAVanishedKeyIsRefused(QStringLiteral("DISPOSITIVE"), id, kSaveDispositive, second);
}

TEST_F(DispositiveDocumentsSchema, ASecondConnectionCannotStoreATakenNumber)
{
    // The insert is handed over uncalled, so the helper picks the moment for it. It runs in tr_,
    // the fixture's own transaction.
    checkATakenNumberIsRefused(QStringLiteral("DISPOSITIVE"), journal_, [this] { return document(journal_, 7); });
}

TEST_F(DispositiveDocumentsSchema, RightsAreRefusedOnTheServer)
{
    // Both documents are made before the first actAs, so the limited users below meet them ready
    // made. This one is complete from the start.
    const int stored = document(journal_, 1);
    // Inserted through the procedure and not saved under its key yet, so it counts as still being
    // registered. Its number is 2 because the stored document holds 1 in the same journal and
    // year.
    const int fresh = Scalar(*tr_, kInsertDispositive,
                             {journal_, QStringLiteral("2026-04-02 10:00"), 2, QVariant(), QVariant(),
                              QStringLiteral("Наказ"), 1, QVariant(), QStringLiteral("2026-04-02"), QVariant(), QVariant()})
                          .toInt();
    const int unit = executive(QStringLiteral("Відділ кадрів"));
    // Each mask is 1 alone or 1 with one more bit, so each row shows what that bit opens: 2 the
    // insert and the items of the fresh document, 4 the edit and the items of the stored one, 8
    // the removal. With 1 alone every change is refused.
    struct Case {
        int rights;
        bool insert, edit, remove, freshItems, storedItems;
    };
    // The right to register reaches the lists of a document still being registered only.
    const Case cases[] = {
        {1, false, false, false, false, false},
        {1 | 2, true, false, false, true, false},
        {1 | 4, false, true, false, false, true},
        {1 | 8, false, false, true, false, false},
    };
    int user = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rights " << c.rights);
        // A new user for each row, 61 to 64, so that rights granted in one round do not add to
        // those of the next.
        grant(++user, journal_, c.rights);
        actAs(user, false);
        // The number depends on the user, 161 for the first, so that a refusal cannot come from a
        // number already taken.
        EXPECT_EQ(allowed(QStringLiteral("INSERT INTO DISPOSITIVE_DOCUMENTS (REG_JOURNAL_ID, DISPOSITIVE_DOC_DATE, "
                                         "DISPOSITIVE_DOC_NUM) VALUES (:J, CURRENT_TIMESTAMP, :N)"),
                          {journal_, 100 + user}),
                  c.insert);
        EXPECT_EQ(allowed(QStringLiteral("UPDATE DISPOSITIVE_DOCUMENTS SET DOC_CONTENT='Зміна' WHERE DISPOSITIVE_DOC_ID=:ID"),
                          {stored}),
                  c.edit);
        for (const auto& [doc, expected] : {std::pair{fresh, c.freshItems}, std::pair{stored, c.storedItems}}) {
            EXPECT_EQ(allowed(kInsertSign, {doc, 3, QVariant(), QStringLiteral("Петренко П. П."), QVariant(), QVariant()}),
                      expected)
                << "signature of " << doc;
            EXPECT_EQ(allowed(kMailItem, {doc, unit, 1, QVariant()}), expected) << "mailing line of " << doc;
            // Goes past the procedure to the table itself, which must refuse in the same cases.
            EXPECT_EQ(allowed(QStringLiteral("INSERT INTO DISPOSITIVE_MAILING_LIST (DISPOSITIVE_DOC_ID, EXECUTIVE_ID) "
                                             "VALUES (:D, :E)"),
                              {doc, unit}),
                      expected)
                << "the list's own statements follow the same rights";
        }
        // The removal comes last in the round, and the one mask that allows it is in the last row,
        // so the stored document is there for every check before it.
        EXPECT_EQ(allowed(QStringLiteral("DELETE FROM DISPOSITIVE_DOCUMENTS WHERE DISPOSITIVE_DOC_ID=:ID"), {stored}),
                  c.remove);
    }
}

TEST_F(DispositiveDocumentsSchema, StateFollowsTheTermOfValidity)
{
    // The day is asked of the server, since the state is judged by its clock and not by this
    // process's. A DATE cast to text reads as year, month, day, which is what Qt::ISODate parses.
    const QDate today = QDate::fromString(Scalar(*tr_, QStringLiteral("SELECT CAST(CURRENT_DATE AS VARCHAR(10)) FROM RDB$DATABASE")).toString(),
                                          Qt::ISODate);
    ASSERT_TRUE(today.isValid());
    const auto day = [&](int offset) { return QVariant(today.addDays(offset).toString(Qt::ISODate)); };
    // The expected state is 0 before the start, 1 while in force and 2 once the term is over. The
    // start day belongs to the term and the stop day does not: a term from five days ago until
    // today gives 2, one until tomorrow gives 1.
    struct Case {
        QVariant start, stop;
        int state;
    };
    const Case cases[] = {
        {day(1), QVariant(), 0},  // starts tomorrow
        {day(0), QVariant(), 1},  // starts today
        {day(-5), day(1), 1},     // stops tomorrow
        {day(-5), day(0), 2},     // the stop date is not in force any more
        {day(-5), day(-1), 2},
    };
    int number = 20;
    for (const Case& c : cases) {
        // The documents share a journal and a date, so each takes the next number, from 21 on.
        const int id = document(journal_, ++number, QStringLiteral("2026-01-02"), c.start, c.stop);
        EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT DOC_STATE FROM DISPOSITIVE_DOCUMENTS_VIEW WHERE DISPOSITIVE_DOC_ID=:ID"),
                         {id})
                      .toInt(),
                  c.state)
            << c.start.toString().toStdString() << " – " << c.stop.toString().toStdString();
    }
    // Registered at 15:00 with no start given: the stored start must be midnight of that day, not
    // the hour of registration.
    const int untimed = document(journal_, ++number, QStringLiteral("2026-01-02 15:00"));
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM DISPOSITIVE_DOCUMENTS WHERE DISPOSITIVE_DOC_ID=:ID "
                                          "AND DOC_START_DATE=CAST('2026-01-02' AS TIMESTAMP)"),
                     {untimed})
                  .toInt(),
              1)
        << "without a start the document is in force from its registration";
}

TEST_F(DispositiveDocumentsSchema, ListsGoWithTheirDocumentAndItemsNeverReachAnother)
{
    const int id = document(journal_, 3);
    const int other = document(journal_, 4);
    const int signer = official(QStringLiteral("Петренко"), QStringLiteral("Іван"), QStringLiteral("Васильович"));
    const int unit = executive(QStringLiteral("Відділ освіти"));
    // Has both a linked official and a typed name, so the list read below shows which of the two
    // is used.
    const int control = Scalar(*tr_, kInsertSign, {id, 3, signer, QStringLiteral("Набрано"), QVariant(), QVariant()}).toInt();
    Scalar(*tr_, kInsertSign, {id, 0, QVariant(), QStringLiteral("Сидоренко О. П."), QVariant(), QVariant()});
    const int line = Scalar(*tr_, kMailItem, {id, unit, 2, QStringLiteral("Терміново")}).toInt();
    // The official's place is filled and the executive's is NULL, so one mailing list holds both
    // kinds of addressee.
    Scalar(*tr_, QStringLiteral("SELECT * FROM WF$INSDISPDOCMAILINGLISTPART(:DOCID,NULL,:CORRID,:COPIES,:ADDSENDINFO)"),
           {id, signer, 1, QVariant()});

    // Only the signature of type 3 comes back, the one of type 0 is left out, and the linked
    // official's full name is shown in place of the typed one.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT SIGNATURES_LIST FROM WF$GETDOCUMENTSIGNATURESLIST(NULL,:ID,8)"), {id})
                  .toString(),
              QStringLiteral("Петренко Іван Васильович"));
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT MAILING_LIST FROM WF$GETDISPOSITIVEDOCEXECLIST(:DOCUMENTID)"), {id})
                  .toString(),
              QStringLiteral("Відділ освіти, Петренко Іван Васильович"));
    const QVariantList view = FirstRow(*tr_, QStringLiteral("SELECT TARGET_NAME, TARGET_OFFICIAL, DISPOSITIVE_DOC_COPIES "
                                                            "FROM DISPOSITIVE_MAILING_LIST_VIEW WHERE "
                                                            "DISPOSITIVE_MAILING_LIST_ID=:ID"),
                                       {line});
    EXPECT_EQ(view.value(0).toString(), QStringLiteral("Відділ освіти"));
    EXPECT_EQ(view.value(1).toString(), QStringLiteral("Мельник Ольга"));
    EXPECT_EQ(view.value(2).toInt(), 2);
    // One row for each mailing line of the document: the executive's and the official's.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM WF$GETDISPOSITIVELISTSERVREPORT(:ID)"), {id}).toInt(), 2);
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT ORIGINALS FROM COMPL$HASDOCUMENTORIGINALS(3,:ID)"), {id}).toInt(), 0);
    EXPECT_THROW(Scalar(*tr_, kMailItem, {id, unit, 0, QVariant()}), EIBError) << "at least one copy";

    // The other document's key touches nothing of this one.
    Scalar(*tr_, QStringLiteral("EXECUTE PROCEDURE WF$UPDDSLITEM(:DOCID,:ID,NULL,'Чужий',NULL,NULL)"), {other, control});
    Scalar(*tr_, QStringLiteral("EXECUTE PROCEDURE WF$DELDSLITEM(:DOCID,:ID)"), {other, control});
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT OFFICIAL_ID FROM DISP_SIGNATURES_LIST_VIEW L WHERE SIGNATURE_ID=:ID"),
                     {control})
                  .toInt(),
              signer);

    // A template's entries join the mailing list with their copies.
    const int templateId = Scalar(*tr_, QStringLiteral("SELECT * FROM WF$INSMAILINGLISTTEMPLATE('Керівники',CURRENT_DATE,NULL)"))
                               .toInt();
    Scalar(*tr_, QStringLiteral("SELECT * FROM WF$INSMAILINGLISTTEMPLATEPART(:TEMPLATEID,:CORRID,NULL,:COPIES)"),
           {templateId, unit, 4});
    // The answer counts copies and not lines: the template's single entry of 4 copies gives 4.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COPIES_COUNT FROM WF$INSDISPDOCMAILINGLISTTEMPL(:DOCID,:TEMPLATEID)"),
                     {other, templateId})
                  .toInt(),
              4);
    // The other document had no mailing line until now, so the whole sum comes from the template.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT SUM(DISPOSITIVE_DOC_COPIES) FROM DISPOSITIVE_MAILING_LIST_VIEW WHERE "
                                          "DISPOSITIVE_DOC_ID=:ID"),
                     {other})
                  .toInt(),
              4);

    // Kept for the end, while the document still has signatures and mailing lines that can go with
    // it.
    expectListsGoWithTheDocument(QStringLiteral("DISPOSITIVE"), id);
}

TEST_F(DispositiveDocumentsSchema, ALineMovedToAnotherDocumentNeedsTheRightsOfBoth)
{
    const int from = document(journal_, 1);
    const int otherJournal = journal(QStringLiteral("Р-М"));
    const int line = Scalar(*tr_, kMailItem, {from, executive(QStringLiteral("Відділ")), 1, QVariant()}).toInt();
    // Both documents may have number 1 because they are in different journals. The line starts in
    // the first and is to be moved to the second.
    expectAMovedLineNeedsBothDocuments(QStringLiteral("DISPOSITIVE"), QStringLiteral("DISPOSITIVE_MAILING_LIST_ID"), line,
                                       from, document(otherJournal, 1), otherJournal);
}

TEST_F(DispositiveDocumentsSchema, JournalTransferChecksAndRenumbers)
{
    const int target = journal(QStringLiteral("Р2"));
    const int restricted = journal(QStringLiteral("Р3"));
    const int outgoing = journalOfType(QStringLiteral("ВИХ"), 2);
    const int unit = executive(QStringLiteral("Відділ"));
    const int otherUnit = executive(QStringLiteral("Інший відділ"));
    const int signer = official(QStringLiteral("Бондар"), QStringLiteral("Петро"), QString());
    const int otherOfficial = official(QStringLiteral("Лисенко"), QStringLiteral("Анна"), QString());
    // The entries name the other official and the other unit, so the signer and the unit used in
    // the documents below fall outside them. The refusals 7 and 8 rest on this.
    restrictJournal(restricted, {{0x0C980009, otherOfficial}, {0x0CA8000A, otherUnit}});
    // Each document has at most one trait that could stop a transfer: this one has none, the next
    // only a signature, the third only a mailing line. A refusal therefore has a single cause.
    const int plain = document(journal_, 1);
    const int signedDoc = document(journal_, 4);
    Scalar(*tr_, kInsertSign, {signedDoc, 1, signer, QVariant(), QVariant(), QVariant()});
    const int mailed = document(journal_, 5);
    Scalar(*tr_, kMailItem, {mailed, unit, 1, QVariant()});

    // The first asks whether the document may go to the journal and answers with a code, the
    // second carries the transfer out. Both take the document first and the target journal second.
    const auto [check, move] =
        journalTransfer(QStringLiteral("SELECT * FROM WF$CANCHANGEDISPREGJOURNAL(:DISPOSITIVE_DOC_ID,"
                                       ":TARGET_REG_JOURNAL_ID)"),
                        QStringLiteral("SELECT * FROM WF$CHANGEDISPOSITIVEREGJOURNAL(:DISPOSITIVE_DOC_ID,"
                                       ":TARGET_REG_JOURNAL_ID)"));
    EXPECT_EQ(check(plain, outgoing), 3) << "a journal of another kind";
    // The answers tell the causes apart: 7 for the signature's official, 8 for the addressee of
    // the mailing line, and 0 when nothing stands in the way.
    EXPECT_EQ(check(signedDoc, restricted), 7);
    EXPECT_EQ(check(mailed, restricted), 8);
    EXPECT_EQ(check(plain, restricted), 0);
    // The move is called without heed to the 8 the check gave, and must refuse by itself.
    EXPECT_THROW(move(mailed, restricted), EIBError) << "the move judges again";

    // Takes number 1 in the target, the number the plain document brings along. The highest there
    // is then 1, so the document becomes 2.
    document(target, 1);
    EXPECT_EQ(move(plain, target).toInt(), 2) << "renumbered after the target's highest";
    // Number 4 is free in the target, where 1 and 2 are taken. NULL means that the number did not
    // have to change.
    EXPECT_TRUE(move(signedDoc, target).isNull()) << "kept its number";
}

TEST_F(DispositiveDocumentsSchema, FreeNumbersFollowTheUsedAndHeldOnes)
{
    // The default date puts number 4 in the year 2026, the year the calls below ask about.
    document(journal_, 4);
    const QString take = QStringLiteral("SELECT FREENUMBER FROM WF$GETFREEDISPOSITIVENUMBER(:JOURNAL,:YEAR)");
    EXPECT_EQ(Scalar(*tr_, take, {journal_, 2026}).toInt(), 5);
    // No document has number 5 yet. Asking for it was enough to hold it, so the next answer is 6.
    EXPECT_EQ(Scalar(*tr_, take, {journal_, 2026}).toInt(), 6) << "a held number is not handed out again";
    Scalar(*tr_, QStringLiteral("EXECUTE PROCEDURE SYS$RESETFREECOMPLNUMBER(:JOURNAL,:YEAR,:NUM,NULL)"), {journal_, 2026, 6});
    // The answer is 6 and not 5, because only 6 was given back and 5 is still held.
    EXPECT_EQ(Scalar(*tr_, take, {journal_, 2026}).toInt(), 6) << "a number given back is free again";
    // The mask leaves out 2, the right to register; viewing and editing are not enough to take a
    // number.
    grant(77, journal_, 1 | 4);
    actAs(77, false);
    EXPECT_FALSE(allowed(take, {journal_, 2026})) << "only who may register takes a number";
}

} // namespace
