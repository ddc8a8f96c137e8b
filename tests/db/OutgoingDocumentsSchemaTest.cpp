// The outgoing documents as their register and card write and read them: one row whether the
// document is inserted and then saved under its key, numbers unique per journal and year across
// connections, free numbers held until given back, the users' rights refused on the server, the
// lists that go with their document and whose items never reach another document's, their
// summaries, and the transfer to another journal with its refusals and renumbering.
#include "SignedDocumentsSchemaFixture.h"

#include "platform/IBError.h"
#include "platform/IBSQL.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// Both statements call the same procedure with sixteen arguments, and what differs is the ends of
// the list. Here the key is a literal NULL, so the procedure makes a new row and the caller reads
// the new key from the selected row; CREATIONDATE comes last and has to be bound too.
const QString kInsertOutgoing = QStringLiteral(
    "SELECT * FROM WF$INSOUTGOINGDOCUMENT(NULL,:JOURNALID,:DOCDATE,:DOCNUM,:NOMENCLATUREID,:DOCTYPEID,:ADDCLASSIFYID,"
    ":INCOMENUM,:INCOMEDATE,:CONTENT,:PAGES,:ATTACHMENT,:FILENUM,:VOLUMENUM,:PAGENUM,:VENALITY,:CREATIONDATE)");
// The saving form binds the key first and has no creation date, so it also takes sixteen values. A
// list made for one statement therefore fits the other by count but puts every value in the wrong
// place; build each from documentValues as the first test does.
const QString kSaveOutgoing = QStringLiteral(
    "EXECUTE PROCEDURE WF$INSOUTGOINGDOCUMENT(:ID,:JOURNALID,:DOCDATE,:DOCNUM,:NOMENCLATUREID,:DOCTYPEID,"
    ":ADDCLASSIFYID,:INCOMENUM,:INCOMEDATE,:CONTENT,:PAGES,:ATTACHMENT,:FILENUM,:VOLUMENUM,:PAGENUM,:VENALITY)");

class OutgoingDocumentsSchema : public SignedDocumentsSchemaFixture {
protected:
    OutgoingDocumentsSchema() : SignedDocumentsSchemaFixture(2, QStringLiteral("В1")) {}

    // Writes the table directly and marks the record complete (IS_COMPLITE_RECORD is 1), while a
    // row made through kInsertOutgoing starts with 0. The rights tests depend on that difference,
    // since the right to register opens the lists of an incomplete record only. The default date
    // puts the number in the year 2026, and a number may be used once per journal and year.
    int document(int journal, int number, const QString& date = QStringLiteral("2026-04-01 09:30"))
    {
        return Scalar(*tr_, QStringLiteral("INSERT INTO OUTGOING_DOCUMENTS (REG_JOURNAL_ID, OUTGOING_DOC_DATE, "
                                           "OUTGOING_DOC_NUM, DOC_CONTENT, IS_COMPLITE_RECORD) VALUES (:J, :D, :N, 'Відповідь', 1) "
                                           "RETURNING OUTGOING_DOC_ID"),
                      {journal, date, number})
            .toInt();
    }

    // Adds a signature by a handbook official or by a typed name; pass a null official when giving
    // a name. The stored types 0, 1 and 2 are later selected by the filter bits 1, 2 and 4. The
    // insert runs with the rights of whoever is signed in, so call it before switching to a
    // restricted user.
    void sign(int doc, int type, const QVariant& officialId, const QVariant& typedName = {})
    {
        Scalar(*tr_, QStringLiteral("INSERT INTO DOCUMENT_SIGNATURES_LIST (OUTGOING_DOC_ID, SIGNATURE_TYPE, OFFICIAL_ID, "
                                    "OFFICIAL_NAME) VALUES (:D, :T, :O, :N)"),
               {doc, type, officialId, typedName});
    }
};

// Gives the fifteen values the two statements share, in their order from JOURNALID to VENALITY.
// The caller completes the list: a creation date appended for kInsertOutgoing, or the key
// prepended for kSaveOutgoing. A null journal is meant for saving, where it leaves the document in
// the journal it has.
QVariantList documentValues(const QVariant& journal, int number, const QString& content)
{
    return {journal, QStringLiteral("2026-05-04"), number, QVariant(), QVariant(), QVariant(), QVariant(),
            QVariant(), content, 2, QVariant(), QVariant(), QVariant(), QVariant(), 0};
}

TEST_F(OutgoingDocumentsSchema, InsertThenSaveUnderTheKeyLeavesOneRow)
{
    QVariantList first = documentValues(journal_, 5, QStringLiteral("Чернетка"));
    // The sixteenth value, the creation date, is left null for the procedure.
    first << QVariant();
    const int id = Scalar(*tr_, kInsertOutgoing, first).toInt();
    ASSERT_GT(id, 0);
    // Inserting alone leaves the record incomplete; the save further down is what completes it.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT IS_COMPLITE_RECORD FROM OUTGOING_DOCUMENTS WHERE OUTGOING_DOC_ID=:ID"),
                     {id})
                  .toInt(),
              0);

    // The register saves with the key and no journal: the journal stays, the record is complete.
    QVariantList second = documentValues(QVariant(), 5, QStringLiteral("Остаточний зміст"));
    // The key must stand first, since the values follow the order of the placeholders.
    second.prepend(id);
    Scalar(*tr_, kSaveOutgoing, second);
    expectSavedOnce(QStringLiteral("OUTGOING"), id, QStringLiteral("Остаточний зміст"));

    expectAVanishedKeyIsRefused(QStringLiteral("OUTGOING"), id, kSaveOutgoing, second);
}

// The fixture runs the two callbacks on different connections: the first stores number 7 in this
// test's own transaction, the second receives the other connection's transaction as its argument.
TEST_F(OutgoingDocumentsSchema, ASecondConnectionCannotStoreATakenNumber)
{
    checkATakenNumberIsRefused(QStringLiteral("OUTGOING"), journal_, [this] { return document(journal_, 7); },
                               [this](TIBTransaction& other) {
                                   // Same journal and same number 7, but dated 2027 where
                                   // document() uses 2026, so the two rows fall in different years
                                   // of the numbering.
                                   Scalar(other, QStringLiteral("INSERT INTO OUTGOING_DOCUMENTS (REG_JOURNAL_ID, "
                                                                "OUTGOING_DOC_DATE, OUTGOING_DOC_NUM) VALUES (:J, "
                                                                "'2027-01-10', 7)"),
                                          {journal_});
                               });
}

// Each round signs in one user with one set of rights and tries every kind of write on the same
// document. The bits can be read from the table: 1 sees, 2 registers, 4 edits the document and its
// lists, 8 deletes. ACCESS_RIGHTS must come back as exactly the bits granted, for example 5 for 1
// | 4.
TEST_F(OutgoingDocumentsSchema, RightsAreRefusedOnTheServer)
{
    const int id = document(journal_, 1);
    // The four flags are the expected outcomes for the insert of a document, the edit of its text,
    // changes to its two lists, and its deletion.
    struct Case {
        int user;
        int rights; // -1: no parameters in the journal
        int seen;   // ACCESS_RIGHTS of the document
        bool insert, edit, list, remove;
    };
    // The user who may delete has to stay last. A statement that succeeds through allowed() keeps
    // its effect, as the test of the new document also relies on, so a round after that one would
    // find no document to work on.
    const Case cases[] = {
        {21, -1, 0, false, false, false, false},
        {22, 1, 1, false, false, false, false},
        // The right to register reaches the lists of a document still being registered only.
        {23, 1 | 2, 3, true, false, false, false},
        {24, 1 | 4, 5, false, true, true, false},
        {25, 1 | 8, 9, false, false, false, true},
    };
    for (const Case& c : cases) {
        // The previous round ended signed in as a restricted user, who could not add the signature
        // this round needs.
        actAs(1, true);
        // A fresh signature each round gives the delete below a row to be refused or accepted on,
        // even after an earlier user has removed the previous ones.
        sign(id, 1, QVariant(), QStringLiteral("Підписант %1").arg(c.user));
        // A user without parameters still needs a row in SYS_USERS to sign in, so the other branch
        // writes only that. MATCHING on the key updates the row if it exists already.
        if (c.rights >= 0)
            grant(c.user, journal_, c.rights);
        else
            dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) "
                                        "VALUES (:U, 'out-none', 'К') MATCHING (USER_ID)"),
                   {c.user});
        actAs(c.user, false);
        EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT ACCESS_RIGHTS FROM WF$GETOUTGOINGDOCACCESSRIGHTS(:J,:D,"
                                              "CAST('2026-04-01' AS TIMESTAMP),NULL,NULL)"),
                         {journal_, id})
                      .toInt(),
                  c.seen)
            << "user " << c.user;
        // The number is taken from the user's own key, for example 123 for user 23, so it never
        // meets the document's number 1 or another round's number. A refusal here then comes from
        // rights and not from the unique numbers.
        EXPECT_EQ(allowed(QStringLiteral("INSERT INTO OUTGOING_DOCUMENTS (REG_JOURNAL_ID, OUTGOING_DOC_DATE, "
                                         "OUTGOING_DOC_NUM) VALUES (:J, CURRENT_TIMESTAMP, :N)"),
                          {journal_, 100 + c.user}),
                  c.insert)
            << "insert, user " << c.user;
        // The text differs for each user, so every accepted edit is a real change of the row.
        EXPECT_EQ(allowed(QStringLiteral("UPDATE OUTGOING_DOCUMENTS SET DOC_CONTENT=:C WHERE OUTGOING_DOC_ID=:ID"),
                          {QStringLiteral("Зміна %1").arg(c.user), id}),
                  c.edit)
            << "edit, user " << c.user;
        EXPECT_EQ(allowed(QStringLiteral("INSERT INTO OUTGOING_MAILING_LIST (OUTGOING_DOC_ID, CORRESPONDENT_NAME) "
                                         "VALUES (:D, 'Адресат')"),
                          {id}),
                  c.list)
            << "mailing list, user " << c.user;
        EXPECT_EQ(allowed(QStringLiteral("DELETE FROM DOCUMENT_SIGNATURES_LIST WHERE OUTGOING_DOC_ID=:D"), {id}), c.list)
            << "signatures, user " << c.user;
        // Deleting comes at the end of the round because all the statements above need the
        // document.
        EXPECT_EQ(allowed(QStringLiteral("DELETE FROM OUTGOING_DOCUMENTS WHERE OUTGOING_DOC_ID=:ID"), {id}), c.remove)
            << "delete, user " << c.user;
    }
}

// The card fills a new document's lists with the right to register alone, and saves the record
// it created until the register completes it.
TEST_F(OutgoingDocumentsSchema, ANewDocumentIsCompletedWithTheRightToRegister)
{
    // The bits make 3, the same rights with which user 23 is refused the lists of a complete
    // document.
    grant(31, journal_, 1 | 2);
    actAs(31, false);
    QVariantList values = documentValues(journal_, 9, QStringLiteral("Новий"));
    values << QVariant();
    // The insert itself runs as the restricted user, and the record it leaves is incomplete, which
    // is what opens the mailing list and the first save to the right to register.
    const int id = Scalar(*tr_, kInsertOutgoing, values).toInt();
    EXPECT_TRUE(allowed(QStringLiteral("INSERT INTO OUTGOING_MAILING_LIST (OUTGOING_DOC_ID, CORRESPONDENT_NAME) "
                                       "VALUES (:D, 'Адресат')"),
                        {id}));
    // The journal is null as in the register's own save, and the key is put in front.
    values = documentValues(QVariant(), 9, QStringLiteral("Збережений"));
    values.prepend(id);
    EXPECT_TRUE(allowed(kSaveOutgoing, values)) << "completing the new record";
    // The very same values are refused the second time, because the first save has set the record
    // complete and from then on the right to edit is asked for.
    EXPECT_FALSE(allowed(kSaveOutgoing, values)) << "a complete record needs the right to edit";
}

// The filter of the signatures is a set of bits, one for each stored type: type 0 answers to 1,
// type 1 to 2 and type 2 to 4. The document is signed so that each bit and their combination give
// a different or a shortened list.
TEST_F(OutgoingDocumentsSchema, ListsGoWithTheirDocumentAndSummariseIt)
{
    const int id = document(journal_, 3);
    const int petrenko = official(QStringLiteral("Петренко"), QStringLiteral("Іван"), QStringLiteral("Васильович"));
    const int koval = official(QStringLiteral("Коваль"), QStringLiteral("Олена"), QString());
    sign(id, 0, petrenko);
    sign(id, 1, koval);
    sign(id, 2, QVariant(), QStringLiteral("Сидоренко О. П."));
    // Koval signs twice under different types, so type 0 has two signers and the list for filter 1
    // must join them in the order they were added.
    sign(id, 0, koval);
    Scalar(*tr_, QStringLiteral("INSERT INTO OUTGOING_MAILING_LIST (OUTGOING_DOC_ID, CORRESPONDENT_NAME, SENDING_TYPES) "
                                "VALUES (:D, 'Міністерство', 1)"),
           {id});
    Scalar(*tr_, QStringLiteral("INSERT INTO OUTGOING_MAILING_LIST (OUTGOING_DOC_ID, CORRESPONDENT_NAME, SENDING_TYPES) "
                                "VALUES (:D, 'Управління', 6)"),
           {id});

    // Passes nulls for what a check leaves open: a null count sets no limit, and a null format
    // gives the full name. An answer without signatures reads as empty text whether the procedure
    // returned null or an empty string.
    const auto signatures = [&](const QVariant& types, const QVariant& maxItems, const QVariant& format) {
        return Scalar(*tr_, QStringLiteral("SELECT SIGNATURES_LIST FROM WF$GETDOCUMENTSIGNATURESLIST(:DOCUMENTID,NULL,"
                                           ":FILTER,:MAXITEMS,:NAMEFORMAT)"),
                      {id, types, maxItems, format})
            .toString();
    };
    // Koval was entered with an empty patronymic, and the full form must leave no trailing blank
    // for it.
    EXPECT_EQ(signatures(1, QVariant(), QVariant()), QStringLiteral("Петренко Іван Васильович, Коваль Олена"));
    // The format asks for the surname and two initials; a missing patronymic simply drops its
    // initial, giving one for Koval and two for Petrenko.
    EXPECT_EQ(signatures(1, QVariant(), QStringLiteral("$Ln$Fi$Mi")), QStringLiteral("Петренко І.В., Коваль О."));
    EXPECT_EQ(signatures(4, QVariant(), QStringLiteral("$Ln$Fi$Mi")), QStringLiteral("Сидоренко О. П."))
        << "a typed name stands as it is";
    // The filter is 7 and admits all four signatures; the limit of 2 then keeps the first two
    // names. Whether they are ordered by type or by entry, the answer is the same here.
    EXPECT_EQ(signatures(1 | 2 | 4, 2, QVariant()), QStringLiteral("Петренко Іван Васильович, Коваль Олена"));
    // Bit 8 would stand for a type no one has signed with, so the list is empty.
    EXPECT_EQ(signatures(8, QVariant(), QVariant()), QString());
    // Called without the count and the format, the procedure has to fall back on its defaults.
    // Filter 2 picks type 1, which is Koval's first signature alone.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT SIGNATURES_LIST FROM WF$GETDOCUMENTSIGNATURESLIST(:ID,NULL,2)"), {id})
                  .toString(),
              QStringLiteral("Коваль Олена"))
        << "the register's three-argument form";
    // Both addressees are named, joined in the order they were added, whatever their sending types
    // are.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT MAILING_LIST FROM WF$GETOUTGOINGDOCCORRLIST(:DOCUMENTID)"), {id})
                  .toString(),
              QStringLiteral("Міністерство, Управління"));
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM WF$GETOUTGOINGLISTSERVREPORT(:ID)"), {id}).toInt(), 2);
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT ORIGINALS FROM COMPL$HASDOCUMENTORIGINALS(2,:ID)"), {id}).toInt(), 0);

    // A signature names one document, by an official or a typed name.
    EXPECT_THROW(Scalar(*tr_, QStringLiteral("INSERT INTO DOCUMENT_SIGNATURES_LIST (OUTGOING_DOC_ID, SIGNATURE_TYPE) "
                                             "VALUES (:D, 1)"),
                        {id}),
                 EIBError);

    expectListsGoWithTheDocument(QStringLiteral("OUTGOING"), id);
}

// The check answers a code and changes nothing; the move applies the same rules but raises an
// error where the check would give a refusal. The codes seen here are 0 for allowed, 1 for the
// document type, 2 for the case, 3 for a journal of another kind, 4 for a missing right in the
// target and 7 for a signing official.
TEST_F(OutgoingDocumentsSchema, JournalTransferChecksAndRenumbers)
{
    const int target = journal(QStringLiteral("В2"));
    const int restricted = journal(QStringLiteral("В3"));
    // Its type is 1, so it is not a journal of outgoing documents and can serve as a target for
    // code 3.
    const int incomingJournal = Scalar(*tr_, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, "
                                                            "REG_JOURNAL_NAME, REG_JOURNAL_TYPE) VALUES ('ВХ1', 'Вхідні', 1) "
                                                            "RETURNING REG_JOURNAL_ID"))
                                    .toInt();
    const int type = Scalar(*tr_, QStringLiteral("INSERT INTO DOCUMENT_TYPES (DOC_TYPE_NAME) VALUES ('Лист') "
                                                 "RETURNING DOC_TYPE_ID"))
                         .toInt();
    const int nomenclature = Scalar(*tr_, QStringLiteral("INSERT INTO NOMENCLATURE_OF_AFFAIRS (NOMENCLATURE_NAME) "
                                                         "VALUES ('Справа') RETURNING NOMENCLATURE_ID"))
                                 .toInt();
    const int signer = official(QStringLiteral("Бондар"), QStringLiteral("Петро"), QString());
    const int other = official(QStringLiteral("Лисенко"), QStringLiteral("Анна"), QString());
    // The restricted journal takes another type, another case and another official only.
    restrictJournal(restricted, {{0x0CF80006, other}, {0x0D080007, other}, {0x0C980009, other}});

    // The check is compared as a number, while the move answers a value that is null when the
    // document kept its number and otherwise holds the new one.
    const auto [check, move] =
        journalTransfer(QStringLiteral("SELECT * FROM WF$CANCHANGEOUTGOINGREGJOURNAL(:OUTGOING_DOC_ID,"
                                       ":TARGET_REG_JOURNAL_ID)"),
                        QStringLiteral("SELECT * FROM WF$CHANGEOUTGOINGREGJOURNAL(:OUTGOING_DOC_ID,"
                                       ":TARGET_REG_JOURNAL_ID)"));
    // Three documents each break one rule of the restricted journal and the fourth breaks none, so
    // each code can have only one cause.
    const int typed = document(journal_, 1);
    Scalar(*tr_, QStringLiteral("UPDATE OUTGOING_DOCUMENTS SET DOC_TYPE_ID=:T WHERE OUTGOING_DOC_ID=:D"), {type, typed});
    const int filed = document(journal_, 2);
    Scalar(*tr_, QStringLiteral("UPDATE OUTGOING_DOCUMENTS SET NOMENCLATURE_ID=:N WHERE OUTGOING_DOC_ID=:D"),
           {nomenclature, filed});
    const int signedDoc = document(journal_, 3);
    sign(signedDoc, 0, signer);
    const int plain = document(journal_, 4);
    EXPECT_EQ(check(typed, restricted), 1);
    EXPECT_EQ(check(filed, restricted), 2);
    EXPECT_EQ(check(plain, incomingJournal), 3) << "not an outgoing journal";
    EXPECT_EQ(check(signedDoc, restricted), 7);
    // A document with no type, no case and no signature passes the restricted journal: values that
    // are not set are not held against its lists.
    EXPECT_EQ(check(plain, restricted), 0);
    // This has to precede the successful move of the same document, and the refusal must leave it
    // in its first journal for that move.
    EXPECT_THROW(move(typed, restricted), EIBError) << "the move judges again";

    grant(41, journal_, 1 | 4);
    // The user may register and edit nothing in the target: bit 1 lets it be seen, and bit 2 is
    // what the check misses.
    grant(41, target, 1);
    actAs(41, false);
    EXPECT_EQ(check(plain, target), 4) << "no right to register in the target";
    // The insert into the target and both moves below need full rights again.
    actAs(1, true);

    // The number 4 is free in the target, the number 1 is taken there.
    document(target, 1);
    EXPECT_TRUE(move(plain, target).isNull()) << "kept its number";
    // The order of the moves decides this number. The target holds 1 and, after the move above, 4,
    // so the document numbered 1 becomes 5; moved first, it would have met only number 1 as the
    // highest.
    EXPECT_EQ(move(typed, target).toInt(), 5) << "renumbered after the target's highest";
    // One document was inserted there and two were moved in.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM OUTGOING_DOCUMENTS_VIEW WHERE REG_JOURNAL_ID=:J"),
                     {target})
                  .toInt(),
              3);
}

// A lock can be tried from another connection only on a row that connection can see, so this test
// commits its rows and has to remove them by hand at the end.
TEST_F(OutgoingDocumentsSchema, JournalTransferRefusesALockedDocument)
{
    const int target = journal(QStringLiteral("ВБ2"));
    const int id = document(journal_, 1);
    // The fixture's journal is committed here together with the document and the target, which is
    // why the clean-up names both journals.
    tr_->Commit();

    expectRefusedWhileLocked(
        QStringLiteral("SELECT OUTGOING_DOC_ID FROM OUTGOING_DOCUMENTS WHERE OUTGOING_DOC_ID=:ID WITH LOCK"), id,
        QStringLiteral("SELECT * FROM WF$CANCHANGEOUTGOINGREGJOURNAL(:OUTGOING_DOC_ID,:TARGET_REG_JOURNAL_ID)"),
        {id, target});
    beginWithFullRights();
    // The document goes before the journals, since its row refers to one of them.
    Scalar(*tr_, QStringLiteral("DELETE FROM OUTGOING_DOCUMENTS WHERE OUTGOING_DOC_ID=:ID"), {id});
    Scalar(*tr_, QStringLiteral("DELETE FROM REGISTRATION_JOURNALS WHERE REG_JOURNAL_ID IN (:A, :B)"), {journal_, target});
    tr_->Commit();
}

} // namespace

// A number is free when it is neither used by a document nor held by an earlier call. With 4 used,
// the calls give 5 and then 6, each holding what it gave; another year starts from 1.
TEST_F(OutgoingDocumentsSchema, FreeNumbersFollowTheUsedAndHeldOnesUntilGivenBack)
{
    document(journal_, 4);
    const QString take = QStringLiteral("SELECT FREENUMBER FROM WF$GETFREEOUTGOINGNUMBER(:JOURNAL,:YEAR)");
    EXPECT_EQ(Scalar(*tr_, take, {journal_, 2026}).toInt(), 5);
    EXPECT_EQ(Scalar(*tr_, take, {journal_, 2026}).toInt(), 6) << "a held number is not handed out again";
    EXPECT_EQ(Scalar(*tr_, take, {journal_, 2027}).toInt(), 1) << "numbers are counted per year";
    // Only 6 is given back while 5 stays held, so the next call must answer 6 again, not 5 and not
    // 7.
    Scalar(*tr_, QStringLiteral("EXECUTE PROCEDURE SYS$RESETFREECOMPLNUMBER(:JOURNAL,:YEAR,:NUM,NULL)"), {journal_, 2026, 6});
    EXPECT_EQ(Scalar(*tr_, take, {journal_, 2026}).toInt(), 6) << "a number given back is free again";

    // Bit 4 is the right to edit, without the bit 2 for registering.
    grant(7, journal_, 4);
    actAs(7, false);
    EXPECT_FALSE(allowed(take, {journal_, 2026})) << "only who may register takes a number";
}

TEST_F(OutgoingDocumentsSchema, ALineMovedToAnotherDocumentNeedsTheRightsOfBoth)
{
    const int from = document(journal_, 1);
    const int otherJournal = journal(QStringLiteral("ВИХ-М"));
    const int line = Scalar(*tr_, QStringLiteral("INSERT INTO OUTGOING_MAILING_LIST (OUTGOING_DOC_ID, CORRESPONDENT_NAME) "
                                                 "VALUES (:D, 'Адресат') RETURNING MAILING_LIST_ID"),
                            {from})
                         .toInt();
    // The target document is made while the arguments are evaluated, before the fixture's check
    // signs in anyone else. Its number 1 does not clash with the source's, because it lies in
    // another journal.
    expectAMovedLineNeedsBothDocuments(QStringLiteral("OUTGOING"), QStringLiteral("MAILING_LIST_ID"), line, from,
                                       document(otherJournal, 1), otherJournal);
}

// Two documents differ in one thing that decides the rights: the stored one is complete and the
// fresh one is not. Items are first shown to answer only to their own document's key, then each
// kind of write is tried with four sets of rights on both.
TEST_F(OutgoingDocumentsSchema, ListItemsNeedTheRightsOfTheirDocumentAndStayWithIt)
{
    const QString mailItem = QStringLiteral(
        "SELECT MAILING_LIST_ID FROM WF$INSOMLITEM(:DOCID,:CORRESPONDENTID,:CORRESPONDENTNAME,:ADDSENDINFO,"
        ":SENDINGTYPES,:MAIL,:MAILDATE,:EMAIL,:EMAILDATE,:FAX,:FAXDATE,:COURIER,:COURIERDATE,:OTHERTYPE,"
        ":OTHERTYPEDATE)");
    const QString signItem =
        QStringLiteral("SELECT SIGNATURE_ID FROM WF$INSOSLITEM(:DOCID,:TYPE,:OFFICIALID,:OFFICIALNAME,:POSTID,:TELEPHONE)");
    const QString updateSign =
        QStringLiteral("EXECUTE PROCEDURE WF$UPDOSLITEM(:DOCID,:ID,:OFFICIALID,:OFFICIALNAME,:POSTID,:TELEPHONE)");
    const QString deleteSign = QStringLiteral("EXECUTE PROCEDURE WF$DELOSLITEM(:DOCID,:ID)");
    // The item's key and the document's key must both match, so a key paired with the wrong
    // document deletes no row.
    const QString deleteMail =
        QStringLiteral("DELETE FROM OUTGOING_MAILING_LIST WHERE MAILING_LIST_ID IN (:ID) AND OUTGOING_DOC_ID=:DOCID");

    const int stored = document(journal_, 1);
    // Made through the procedure and not through document(), because only that leaves the record
    // incomplete.
    const int fresh = Scalar(*tr_, kInsertOutgoing, {journal_, QStringLiteral("2026-04-02 10:00"), 2, QVariant(),
                                                     QVariant(), QVariant(), QVariant(), QVariant(), QStringLiteral("Лист"),
                                                     1, QVariant(), QVariant(), QVariant(), QVariant(), 0, QVariant()})
                          .toInt();
    const int officialId = official(QStringLiteral("Коваль"), QStringLiteral("Ірина"), QStringLiteral("Петрівна"));
    // An official and a typed name are given together on purpose: the official wins and the name
    // is stored as null.
    const int signature = Scalar(*tr_, signItem, {stored, 1, officialId, QStringLiteral("Набрано"), QVariant(), QVariant()}).toInt();
    EXPECT_TRUE(Scalar(*tr_, QStringLiteral("SELECT OFFICIAL_NAME FROM DOCUMENT_SIGNATURES_LIST WHERE SIGNATURE_ID=:ID"),
                       {signature})
                    .isNull())
        << "a handbook official keeps no typed name";
    const int addressee = Scalar(*tr_, mailItem, {stored, QVariant(), QStringLiteral("ТОВ «Обрій»"), QVariant(), 1,
                                                  QStringLiteral("м. Львів"), QStringLiteral("2026-04-03"), QVariant(),
                                                  QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                                                  QVariant(), QVariant()})
                              .toInt();

    // The fresh document needs an addressee of its own for the update in the loop below.
    const int freshAddressee = Scalar(*tr_, mailItem, {fresh, QVariant(), QStringLiteral("Громада"), QVariant(), 0,
                                                       QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                                                       QVariant(), QVariant(), QVariant(), QVariant(), QVariant()})
                                   .toInt();

    // A key of the stored document's item given with the other document touches nothing.
    Scalar(*tr_, updateSign, {fresh, signature, QVariant(), QStringLiteral("Чужий"), QVariant(), QVariant()});
    Scalar(*tr_, deleteSign, {fresh, signature});
    Scalar(*tr_, deleteMail, {addressee, fresh});
    // One condition covers both attempts: the row still exists, so it was not deleted, and it
    // still has its official, so the typed name did not replace him.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM OUTGOING_SIGNATURES_LIST_VIEW WHERE SIGNATURE_ID=:S "
                                          "AND OFFICIAL_ID IS NOT NULL"),
                     {signature})
                  .toInt(),
              1);
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM OUTGOING_MAILING_LIST WHERE MAILING_LIST_ID=:M"), {addressee})
                  .toInt(),
              1);

    struct Case {
        int rights;
        bool onFresh;
        bool onStored;
    };
    // Right 2 reaches only the incomplete document and right 4 only the complete one; 6 reaches
    // both, and 1, which only sees, neither.
    const Case cases[] = {{2, true, false}, {4, false, true}, {6, true, true}, {1, false, false}};
    for (const Case& c : cases) {
        // The grant has to replace the user's earlier bits: after the round with 2, the round with
        // 4 expects the fresh document to be refused.
        grant(8, journal_, c.rights);
        actAs(8, false);
        for (const auto& [doc, expected] : {std::pair{fresh, c.onFresh}, std::pair{stored, c.onStored}}) {
            SCOPED_TRACE(testing::Message() << "rights " << c.rights << " document " << doc);
            EXPECT_EQ(allowed(signItem, {doc, 0, QVariant(), QStringLiteral("Петренко П. П."), QVariant(), QVariant()}),
                      expected);
            EXPECT_EQ(allowed(mailItem, {doc, QVariant(), QStringLiteral("Адресат"), QVariant(), 0, QVariant(),
                                         QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                                         QVariant(), QVariant(), QVariant()}),
                      expected);
            // The item is chosen to belong to the document of this turn, so the update finds a row
            // and is judged by that document's rights.
            EXPECT_EQ(allowed(QStringLiteral("UPDATE OUTGOING_MAILING_LIST SET ADD_SEND_INFO='Терміново' WHERE "
                                             "MAILING_LIST_ID=:ID"),
                              {doc == stored ? addressee : freshAddressee}),
                      expected)
                << "the list's own statements follow the same rights";
            // The signature belongs to the stored document. It is updated before it is deleted,
            // since an accepted delete stays in effect.
            if (doc == stored) {
                EXPECT_EQ(allowed(updateSign, {doc, signature, officialId, QVariant(), QVariant(), QStringLiteral("101")}),
                          expected);
                EXPECT_EQ(allowed(deleteSign, {doc, signature}), expected);
            }
        }
    }
}
