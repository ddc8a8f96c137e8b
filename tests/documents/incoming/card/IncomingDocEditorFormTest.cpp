// The incoming document card on a schema database, with a second connection standing for another
// user: a new document opens with the journal's defaults and a reserved number that is given
// back only after OK committed the document, and at once on Cancel; an unchanged document writes
// nothing and a changed one is updated with its way; a document locked elsewhere opens
// read-only; the refusals to open, with their result codes and messages; the checks of the main
// page keep the card open.
#include "documents/incoming/card/IncomingCardTasks.h"
#include "documents/incoming/card/IncomingCardWindows.h"
#include "documents/incoming/card/IncomingDocEditorForm.h"
#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbesr.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "platform/IBError.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Documentrecords.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "filters/Localfilters.h"
#include "platform/IBQuery.h"
#include "platform/IBField.h"
#include "tasks/stages/Taskdata.h"
#include "properties/AddPropertiesEditFrame.h"
#include "support/AddPropertyTestData.h"
#include "registers/RegisteredCardFixture.h"
#include "support/CardRun.h"
#include "support/CollectedDatabaseErrors.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/JournalRights.h"
#include "support/OwnTasksClosing.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/Screenshots.h"
#include "support/TempRegistry.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/forms/DBExtForm.h"
#include "support/TaskCommandProbe.h"
#include "support/TaskTestData.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "tasks/stages/TaskStagesWindows.h"
#include "tasks/card/TaskCardWindows.h"
#include "tasks/card/TaskEditorForm.h"
#include "tasks/card/TaskPartEditorForm.h"
#include "shell/Receptionrecords.h"
#include "tasks/stages/Taskstagedata.h"

#include <gtest/gtest.h>

#include <QScopeGuard>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace dbtest;

namespace {

// Opens the incoming card through its launcher on a new or a stored document, works it from a
// callback as a clerk would, and then checks the result code, the messages and the rows in the
// database. The base fixture prepares a journal, handbook records and fixed settings; a second one
// adds a document transferred to an official and helpers for tasks; a third repeats the work under
// each set of clerk's rights. Rows are prepared before the card opens and looked at from outside
// its transaction, unless a test reads through the card's own query on purpose. Values seen inside
// the callback are kept in locals, because the card is gone once run() returns. Windows and
// launchers replaced by a test are global and have to be given back.
constexpr auto nextKey = &cardtest::NextKey<810000>;

using cardtest::ActAs;

// The fixture of the card's tests. It gives each test a journal of its own, so counting by journal
// sees just the documents and reservations of that test.
class IncomingCard
    : public cardtest::DocumentCardTest<TIncomingDocEditorDefaults, &TEditorsSettings::IncomingDocsEditor> {
protected:
    // The windows are registered first, then the base prepares the connections, and the journal
    // comes last because its key is used by the rows and codes that follow.
    void SetUp() override
    {
        RegisterIncomingCardWindows();
        DocumentCardTest::SetUp();
        writeOwnJournal(nextKey(), QStringLiteral("В"), QStringLiteral("Вхідні документи"), 1);
        const QString code = QString::number(journal_);
        // The code is cut to its last ten characters to fit the column. It is made from the
        // journal's key, so it stays distinct between tests.
        obtainType_ = write(QStringLiteral("INSERT INTO OBTAINING_TYPES (OBTAIN_TYPE_CODE, OBTAIN_TYPE_NAME, "
                                           "COMPLAINT_KINDS) VALUES (:C, 'Поштою', 8) RETURNING OBTAIN_TYPE_ID"),
                          {code.right(10)})
                          .toInt();
        auto& settings = GetApplicationSettings();
        auto& editor = editorSettings();
        editor.DefRegDate = 1;
        editor.DefRegTime = 1;
        // New documents are dated 2 April 2026, 09:30, whatever the day of the run. The year of
        // the reserved number and the date texts expected below rest on this.
        editor.DefRegDateTime = EncodeDate(2026, 4, 2) + EncodeTime(9, 30, 0, 0);
        editor.CalculateDocNum = true;
        // The question about an absent address is switched off and the search for the same
        // correspondent's number is left on. A test that needs the address question turns it on
        // for itself.
        editor.CheckCorrAddress = false;
        editor.CheckCorrDocNum = true;
        editor.CheckCorrDocNumWD = false;
        // With this on, OK asks before storing a changed document and Cancel asks before typed
        // work is lost. Tests of the silent way switch it off.
        settings.Confirmations.DataChanging = true;
    }
    void TearDown() override
    {
        // The launcher is emptied before the base takes down what the card works with.
        ShowIncomingDocEditor.Register({});
        DocumentCardTest::TearDown();
    }

    int count(const QString& table)
    {
        // A table name cannot be a statement parameter, so it is put into the text. The callers
        // pass fixed names.
        return write(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE REG_JOURNAL_ID=:J").arg(table), {journal_}).toInt();
    }
    int documents() { return count(QStringLiteral("INCOMING_DOCUMENTS")); }
    int reservations() { return count(QStringLiteral("SYS_COMPL_NUMBER_RESERVING")); }

    // A committed document of the journal that came from a correspondent.
    int storedDocument(int number, int phase = 0)
    {
        // The dates are the base of many expected results: registered on 10 March at 10:00, passed
        // on 11 March at 09:00. Phase 0 is a document still being formed, 1 a transferred one and
        // 2 a closed one. The hand-over date is written for phase 0 too, and the card is expected
        // not to show it there.
        const int id = write(QStringLiteral("INSERT INTO INCOMING_DOCUMENTS (REG_JOURNAL_ID, INCOMING_DOC_DATE, "
                                            "INCOMING_DOC_NUM, DOC_CONTENT, PAGES_COUNT, DOC_FILLING_PHASE, "
                                            "FIRST_OFFICIAL_DATE, DOC_TYPE_ID, NOMENCLATURE_ID, OBTAIN_TYPE_ID) "
                                            "VALUES (:J, TIMESTAMP '2026-03-10 10:00', :N, 'Про ремонт', 2, :P, "
                                            "TIMESTAMP '2026-03-11 09:00', :T, :C, :O) RETURNING INCOMING_DOC_ID"),
                             {journal_, number, phase, type_, case_, obtainType_})
                           .toInt();
        // The outgoing number 15/2 of 5 March is what the search for an already registered
        // document finds in later tests.
        write(QStringLiteral("INSERT INTO OBTAINING_WAYS (INCOMING_DOC_ID, CORRESPONDENT_NAME, DOC_NUM, DOC_DATE, "
                             "IS_PRINTED) VALUES (:D, 'ТОВ Промінь', '15/2', DATE '2026-03-05', 1)"),
              {id});
        return id;
    }

    // The handbook choices and the correspondent of a new document, all acceptable.
    void choose(TIncomingDocEditorForm* card)
    {
        // The keys are put straight into the card's record, past the edits and their lookups. The
        // correspondent goes through his edit, since the card takes his text from there.
        TIncomingDocData& d = card->CardData();
        d.DOC_TYPE_ID.Key = Variant(type_);
        d.NOMENCLATURE_ID.Key = Variant(case_);
        d.OBTAIN_TYPE_ID.Key = Variant(obtainType_);
        card->CorrespondentEdit->setText(QStringLiteral("ТОВ Світанок"));
    }

    static void asNew(TSimpleDocEditData& data, int journal)
    {
        // The action is told by the class of the command that asks for it, so an addition needs
        // the journal and no document key.
        data.Action = TDBActionClass(typeid(TDBFAddRecord));
        data.RegJournal.Key = Variant(journal);
    }
    // The register's request for the document; with rights, as a clerk holding them in the
    // journal asks it (the card reads his rights again when it opens).
    void asEdit(TSimpleDocEditData& data, int id, std::int64_t rights = -1)
    {
        // Rights of -1 have all bits set and leave the signed-in user as he is. Any other value
        // also signs in a clerk who holds just those rights in the journal.
        data.Action = TDBActionClass(typeid(TDBFEditRecord));
        data.Id = Variant(id);
        data.ACCESS_RIGHTS = rights;
        if (rights == -1)
            return;
        // The sign-in is committed before the card opens. Otherwise the card, which reads the
        // rights anew, would work with the old ones.
        auto tr = StartTransaction(*database_);
        SignInAsClerk(*tr, journal_, {"Clerk", int(rights), false});
        tr->Commit();
    }

    using TRun = TCardRun;
    TRun run(TSimpleDocEditData& data, const std::function<void(TIncomingDocEditorForm*)>& act,
             const QString& button = QStringLiteral("ОК"))
    {
        // No transaction is passed, so the card works in one of its own. The given button is the
        // answer to the message boxes that come up while the callback runs and while the card is
        // closed afterwards.
        return RunCard<TIncomingDocEditorForm>([&] { return ShowIncomingDocEditor(data, nullptr, database_.get(), nullptr); }, act, button);
    }

    // A key of the clerk, to the widget that holds the focus.
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Pending events are handled before the key, so that the focus has settled on the widget
        // that shall get it, and after it, so that whatever the key queued is done when the call
        // returns.
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        QApplication::processEvents();
    }

    int obtainType_ = 0;
};

TEST_F(IncomingCard, ANewDocumentIsCommittedOnceByOkAndItsNumberGivenBackAfterwards)
{
    // Number 1 is taken beforehand, so the first number the card can reserve is 2.
    storedDocument(1);
    const int type = write(QStringLiteral("INSERT INTO DOCUMENT_TYPES (DOC_TYPE_CODE, DOC_TYPE_NAME) VALUES (:C, "
                                          "'Лист-запит') RETURNING DOC_TYPE_ID"),
                           {QString::number(journal_)})
                         .toInt();
    TSimpleDocEditData data;
    asNew(data, journal_);
    // Both numbers are kept outside the callback, as they are compared after the card has closed.
    int reserved = 0;
    int otherUsersNumber = 0;
    const TRun r = run(data, [&](TIncomingDocEditorForm* card) {
        EXPECT_EQ(card->windowTitle(), QStringLiteral("Додавання даних про вхідний документ - Вхідні документи"));
        EXPECT_EQ(card->acCommit->property("HelpContext").toInt(), 999);
        EXPECT_EQ(card->DocDateEdit->text(), QStringLiteral("02.04.2026"));
        reserved = card->ReservedNumber();
        EXPECT_EQ(reserved, 2) << "the numbers in use are skipped";
        EXPECT_EQ(card->ReservedNumberYear(), 2026);
        EXPECT_EQ(card->DocNumberEdit->text(), QStringLiteral("2"));
        EXPECT_EQ(reservations(), 1) << "the reservation is seen by everybody at once";
        EXPECT_FALSE(card->AddClassifyEdit->isVisibleTo(card)) << "the journal does not use it";
        // A handbook record chosen by its typed name.
        card->DocTypeEdit->setText(QStringLiteral("Лист-запит"));
        // The lookup turns the typed name into the handbook key. Until it has run, the text alone
        // would leave the record without a type.
        EXPECT_TRUE(card->DocTypeEdit->ExecuteLookUp(false));
        EXPECT_EQ(card->CardData().DOC_TYPE_ID.Key.ToInt(), type);
        card->CardData().NOMENCLATURE_ID.Key = Variant(case_);
        card->CardData().OBTAIN_TYPE_ID.Key = Variant(obtainType_);
        card->CorrespondentEdit->setText(QStringLiteral("ТОВ Світанок"));
        card->OutgoingDateEdit->setText(QStringLiteral("30.03.2026"));
        card->OutgoingNumEdit->setText(QStringLiteral("77"));
        // The content ends with blanks on purpose; the stored text is expected without them.
        card->ContentMemo->setPlainText(QStringLiteral("Про благоустрій  "));
        card->PagesEdit->setText(QStringLiteral("3"));
        // Another user asking while the document is being stored is not handed its number.
        card->acCommit->trigger();
        // This runs after OK has stored the document and before the launcher returns. If the card
        // had given its number back too early, the function could hand out 2 again. The call
        // leaves a reservation of its own, which the last count of the test takes into account.
        otherUsersNumber =
            write(QStringLiteral("SELECT FREENUMBER FROM WF$GETFREEINCOMINGNUMBER(:J,2026)"), {journal_}).toInt();
    });
    EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join(u'|').toStdString();
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(data.RefreshMode, 1);
    EXPECT_NE(otherUsersNumber, reserved);
    ASSERT_FALSE(data.Id.IsEmptyOrNull());
    // The row is read over the second connection, so it is found just when the card has really
    // committed. The temporary transaction lives until the end of this full expression, which is
    // long enough for the read.
    const QVariantList row = FirstRow(*StartTransaction(*other_),
                                      QStringLiteral("SELECT D.INCOMING_DOC_NUM, D.DOC_CONTENT, D.PAGES_COUNT, "
                                                     "X.IS_COMPLITE_RECORD, D.CORR_NAME, D.CORR_DOC_NUM, D.DOC_TYPE_ID FROM "
                                                     "WF$GETFULLINCOMINGDOCINFO(:ID) D JOIN INCOMING_DOCUMENTS X "
                                                     "ON X.INCOMING_DOC_ID=D.INCOMING_DOC_ID"),
                                      {data.Id.ToInt()});
    // A document that was not found gives no values, so the size is asserted before the row is
    // indexed.
    ASSERT_EQ(row.size(), 7);
    EXPECT_EQ(row[0].toInt(), reserved);
    EXPECT_EQ(row[1].toString(), QStringLiteral("Про благоустрій"));
    EXPECT_EQ(row[2].toInt(), 3);
    EXPECT_EQ(row[3].toInt(), 1);
    EXPECT_EQ(row[4].toString(), QStringLiteral("ТОВ Світанок"));
    EXPECT_EQ(row[5].toString(), QStringLiteral("77"));
    EXPECT_EQ(row[6].toInt(), type);
    // The two documents are the one stored at the start and the new one. A third would mean that
    // OK inserted twice.
    EXPECT_EQ(documents(), 2);
    // The card's reservation is gone; the other user's own stays his.
    EXPECT_EQ(reservations(), 1);
}

TEST_F(IncomingCard, LeavingTheMainPageChecksItAndInsertsTheDocumentInTheCardsTransaction)
{
    TSimpleDocEditData data;
    asNew(data, journal_);
    const TRun r = run(data, [&](TIncomingDocEditorForm* card) {
        // An empty content keeps the user on the main page, whichever way he leaves it.
        choose(card);
        // The pages are given, so that the empty content is the one thing the main page can object
        // to.
        card->PagesEdit->setText(QStringLiteral("1"));
        // The first way of leaving is the tab itself: the control is asked for another page, and
        // the check puts the main page back.
        card->PageControl->setCurrentWidget(card->ResultsSheet);
        EXPECT_EQ(card->PageControl->currentWidget(), card->MainSheet);
        EXPECT_FALSE(card->SwitchToPage(1));
        // The registration passed: the document is inserted before the content is checked.
        EXPECT_TRUE(card->DocumentInserted());
        // The count is taken outside the card's transaction and is still 0, although the card
        // already holds a key for the document.
        EXPECT_EQ(documents(), 0) << "inserted in the card's transaction only";
        card->ContentMemo->setPlainText(QStringLiteral("Про ремонт"));
        EXPECT_TRUE(card->SwitchToPage(1));
        EXPECT_EQ(card->PageControl->currentWidget(), card->ExecutionSheet);
        // The hidden page of the additional properties is not offered.
        EXPECT_FALSE(card->SwitchToPage(3));
        card->acCommit->trigger();
    });
    // One message comes from the tab and one from SwitchToPage. Once the content is filled in,
    // neither the page change nor OK says anything.
    ASSERT_EQ(r.messages.size(), 2);
    EXPECT_EQ(r.messages[0], QStringLiteral("Не визначено зміст документа."));
    EXPECT_EQ(data.RefreshMode, 1);
    EXPECT_EQ(documents(), 1) << "the early insertion and OK leave one document";
}

// "Оригінали" checks the card, which stores a new document, and opens its originals in the card's
// transaction; a change there marks the document.
TEST_F(IncomingCard, OriginalsOfANewDocumentOpenInTheCardsTransaction)
{
    // What the originals window was handed, copied at the moment of opening, because the
    // parameters belong to the card and may be gone later.
    struct TOpened {
        int Kind;
        bool Stored;
        QString Caption;
        bool ReadOnly;
        bool CardsTransaction;
    };
    QList<TOpened> opened;
    // The window's handler needs the card to compare transactions. It is registered before the
    // card exists, so the pointer is filled in at the start of the callback.
    TIncomingDocEditorForm* current = nullptr;
    RegisterWindow(wcDocOriginalsList, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        auto* f = static_cast<TDocOriginalsFilter*>(a.OpenParams);
        // The same transaction object is required. A window with another transaction would not see
        // the document just inserted, as it is not committed yet.
        opened.append({f->DocumentKind, !f->DocumentId.IsEmptyOrNull(), f->Caption, f->ReadOnly,
                       a.Transaction == current->WorkQuery()->Transaction()});
        // The window reports its work through this flag; the card is expected to take it over as a
        // change of the document.
        f->Changed = true;
        return formtest::ClosedWindow(1);
    });
    TSimpleDocEditData data;
    asNew(data, journal_);
    const TRun r = run(data, [&](TIncomingDocEditorForm* card) {
        current = card;
        choose(card);
        card->PagesEdit->setText(QStringLiteral("1"));
        card->ContentMemo->setPlainText(QStringLiteral("Про ремонт"));
        ASSERT_TRUE(card->acOriginals->isEnabled());
        card->acOriginals->trigger();
        EXPECT_TRUE(card->DocumentInserted());
        EXPECT_TRUE(card->CardData().Changed);
        card->acCancel->trigger();
    });
    // The handler refers to locals of this test, so it must be removed before they go out of
    // scope.
    RegisterWindow(wcDocOriginalsList, {});
    ASSERT_EQ(opened.size(), 1) << r.messages.join(u'|').toStdString();
    EXPECT_EQ(opened[0].Kind, 1);
    EXPECT_TRUE(opened[0].Stored);
    EXPECT_TRUE(opened[0].Caption.endsWith(QStringLiteral(", ТОВ Світанок - оригінали"))) << opened[0].Caption.toStdString();
    EXPECT_FALSE(opened[0].ReadOnly);
    EXPECT_TRUE(opened[0].CardsTransaction);
}

// What the originals window wrote for a stored document is the card's change: OK asks and
// commits it with the document, though nothing else of the card was touched.
TEST_F(IncomingCard, AnOriginalsOnlyChangeOfAStoredDocumentIsCommittedByOk)
{
    const int id = storedDocument(19);
    // The code is made of a letter and the journal's key, cut to ten characters, so the later
    // count finds just the row this test wrote.
    const QString code = QStringLiteral("O%1").arg(journal_).right(10);
    RegisterWindow(wcDocOriginalsList, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        // What the originals window writes, in the transaction it was given.
        Scalar(*a.Transaction,
               QStringLiteral("INSERT INTO DOCUMENT_TYPES (DOC_TYPE_CODE, DOC_TYPE_NAME) VALUES (:C, 'Оригінал') "
                              "RETURNING DOC_TYPE_ID"),
               {code});
        // The row above lies in the card's transaction. Without this flag the card would have no
        // sign of a change, and OK would write nothing.
        static_cast<TDocOriginalsFilter*>(a.OpenParams)->Changed = true;
        return formtest::ClosedWindow(1);
    });
    TSimpleDocEditData data;
    asEdit(data, id);
    const TRun r = run(
        data,
        [&](TIncomingDocEditorForm* card) {
            ASSERT_TRUE(card->acOriginals->isEnabled());
            card->acOriginals->trigger();
            card->acCommit->trigger();
        },
        QStringLiteral("Так"));
    RegisterWindow(wcDocOriginalsList, {});
    // One question is expected, which shows that OK treats the originals' work like any other
    // change of the document.
    EXPECT_EQ(r.messages, QStringList{QStringLiteral("Дані було змінено. Ви дійсно бажаєте прийняти зміни?")});
    EXPECT_EQ(data.RefreshMode, 2);
    // The row is looked for from outside the card's transaction, so it counts 1 just when the
    // card's commit carried it along.
    EXPECT_EQ(write(QStringLiteral("SELECT COUNT(*) FROM DOCUMENT_TYPES WHERE DOC_TYPE_CODE=:C"), {code}).toInt(), 1)
        << "the originals' work was rolled back";
}

// The way's fields are named as the office reads them, the address takes 80 characters of new
// typing, the further information 60 and the two memos 1000, yet a text stored longer opens whole; in a journal that takes the correspondent from the
// handbook his full name shows whole, however long, and the first official is looked for beside
// the addressee.
TEST_F(IncomingCard, TheEntriesTakeTheirLengthsAndShowWhatIsStoredWhole)
{
    TSimpleDocEditData fresh;
    asNew(fresh, journal_);
    run(fresh, [&](TIncomingDocEditorForm* card) {
        QString addInfo;
        // The caption is found through the label's buddy and not by its object name, so the test
        // holds on to what the user sees beside the entry.
        for (QLabel* l : card->findChildren<QLabel*>())
            if (l->buddy() == card->AddInfoEdit)
                addInfo = l->text();
        EXPECT_EQ(addInfo, QStringLiteral("Додатково"));
        EXPECT_EQ(card->AddInfoEdit->toolTip(), QStringLiteral("Додаткова інформація"));
        for (TLazyMemo* memo : {card->ContentMemo, card->ConsiderationContentMemo}) {
            // One character more than the limit is given, so the expected 1000 shows that the last
            // one was cut off.
            memo->setPlainText(QString(1001, u'а'));
            EXPECT_EQ(memo->toPlainText().size(), 1000) << memo->objectName().toStdString();
        }
        // These two limits bind typing, hence the real key clicks with five characters too many. A
        // text that comes from the database is longer and must not be cut, which the second half
        // of the test checks.
        for (const auto& [edit, length] : {std::pair{card->AddressEdit, 80}, std::pair{card->AddInfoEdit, 60}}) {
            edit->setFocus();
            QTest::keyClicks(edit, QString(length + 5, u'a'));
            EXPECT_EQ(edit->text().size(), length) << edit->objectName().toStdString();
        }
    });

    // The name has well over 150 characters, more than a typed entry would need, to show that the
    // handbook's text is not shortened.
    const QString corrName = QStringLiteral("Обласна рада ") + QString(150, u'р');
    const int corr = nextKey();
    write(QStringLiteral("INSERT INTO HIGHER_ORGANIZATIONS (HIGHER_ORGANIZATION_ID, HIGHER_ORG_FULL_NAME) VALUES (:I, :N)"),
          {corr, corrName});
    const int addressee = nextKey();
    write(QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, LASTNAME) VALUES (:I, 'Коваленко Петро')"),
          {addressee});
    // Correspondents and addressees from the handbook, the consideration kept with the addressee.
    write(QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_BIT_PARAMS=:B WHERE REG_JOURNAL_ID=:J"),
          {0x30 | (1 << 23), journal_});
    const int id = storedDocument(95);
    // 1200 characters exceed the 1000 that can be typed. The address with 200 and the further
    // information with 700 characters exceed their limits of 80 and 60 in the same way.
    const QString content = QString(1200, u'з');
    write(QStringLiteral("UPDATE INCOMING_DOCUMENTS SET DOC_CONTENT=:C, DIRECT_TO_ID=:A WHERE INCOMING_DOC_ID=:D"),
          {content, addressee, id});
    const QString address = QString(200, u'в'), addInfo = QString(700, u'д');
    // The typed name is removed and the handbook key set, so the name shown can come from the
    // handbook record alone.
    write(QStringLiteral("UPDATE OBTAINING_WAYS SET HIGHER_ORGANIZATION_ID=:O, CORRESPONDENT_NAME=NULL, ADDRESS=:A, "
                         "ADD_OBTAIN_INFO=:I WHERE INCOMING_DOC_ID=:D"),
          {corr, address, addInfo, id});
    TSimpleDocEditData stored;
    asEdit(stored, id);
    run(stored, [&](TIncomingDocEditorForm* card) {
        EXPECT_EQ(card->ContentMemo->toPlainText(), content);
        EXPECT_EQ(card->AddressEdit->text(), address);
        EXPECT_EQ(card->AddInfoEdit->text(), addInfo);
        EXPECT_EQ(card->CorrespondentEdit->text(), corrName);
        // The edit's handler creates the lookup and hands it back through this pointer, which then
        // owns it. The test looks at it without showing it.
        std::unique_ptr<TDirectoryLookUp> lookUp;
        card->FirstOfficialEdit->OnSelectData(card->FirstOfficialEdit, lookUp);
        auto* officials = dynamic_cast<TOfficialsLookUp*>(lookUp.get());
        // The pointer is null when the handler made a lookup of another kind, so the cast is
        // asserted together with the addressee's record before it is read.
        ASSERT_TRUE(officials && officials->MainOfficial);
        EXPECT_EQ(officials->MainOfficial->Key.ToInt(), addressee);
    });
    write(QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_BIT_PARAMS=0 WHERE REG_JOURNAL_ID=:J"), {journal_});
}

// An addressee picked from the handbook opens again as the journal's card picks him: typed
// addressees are picked by short name, handbook ones by full name; a typed one stays as typed.
TEST_F(IncomingCard, TheAddresseeOpensAsHeWasPicked)
{
    const int addressee = nextKey();
    write(QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, LASTNAME, FIRSTNAME, MIDDLENAME) "
                         "VALUES (:I, 'Коваленко', 'Петро', 'Іванович')"),
          {addressee});
    struct Case {
        const char* name;
        int bits;
        QVariant key, typed;
        const char* shown;
    };
    // Bit 0x20 of the journal's parameters makes the addressees come from the handbook. The same
    // stored key then shows the full name instead of the surname with initials. An empty key with
    // a typed text shows that text under either rule.
    const Case cases[] = {
        {"typed addressees, one picked", 0, addressee, {}, "Коваленко П.І."},
        {"typed addressees, one typed", 0, {}, QStringLiteral("Приймальня"), "Приймальня"},
        {"addressees from the handbook", 0x20, addressee, {}, "Коваленко Петро Іванович"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_BIT_PARAMS=:B WHERE REG_JOURNAL_ID=:J"),
              {c.bits, journal_});
        // The number is taken from the position of the case: 196, 197 and 198. Each document of
        // the one journal thus gets a number of its own.
        const int id = storedDocument(196 + int(&c - cases));
        // An invalid QVariant is stored as null, so each case writes either the key or the typed
        // text and clears the other.
        write(QStringLiteral("UPDATE INCOMING_DOCUMENTS SET DIRECT_TO_ID=:A, DIRECT_TO=:T WHERE INCOMING_DOC_ID=:D"),
              {c.key, c.typed, id});
        TSimpleDocEditData stored;
        asEdit(stored, id);
        run(stored, [&](TIncomingDocEditorForm* card) {
            EXPECT_EQ(card->DirectToEdit->text(), QString::fromUtf8(c.shown));
        });
    }
    write(QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_BIT_PARAMS=0 WHERE REG_JOURNAL_ID=:J"), {journal_});
}

TEST_F(IncomingCard, ANewDocumentTakesTheHandbookRecordsOfTheDefaultCodes)
{
    auto& editor = GetApplicationSettings().EditorsSettings.IncomingDocsEditor;
    // The type and the case of the fixture carry the journal's key as their code, which lets the
    // defaults find exactly these two records.
    editor.DefDocTypeCode = QString::number(journal_);
    editor.DefNomenclatureCode = QString::number(journal_);
    // No handbook record has this code. The card must still open and leave the choice empty for
    // the clerk.
    editor.DefObtainTypeCode = QStringLiteral("none");
    editor.DefDirectTo = QStringLiteral("Голові ради");
    TSimpleDocEditData data;
    asNew(data, journal_);
    run(data, [&](TIncomingDocEditorForm* card) {
        const TIncomingDocData& d = card->CardData();
        EXPECT_EQ(d.DOC_TYPE_ID.Key.ToInt(), type_);
        EXPECT_EQ(card->DocTypeEdit->text(), QStringLiteral("Лист"));
        EXPECT_EQ(d.NOMENCLATURE_ID.Key.ToInt(), case_);
        EXPECT_TRUE(d.OBTAIN_TYPE_ID.Key.IsEmptyOrNull()) << "a code that finds nothing";
        EXPECT_EQ(card->DirectToEdit->text(), QStringLiteral("Голові ради"));
    });
}

TEST_F(IncomingCard, CancelLeavesNothingAndGivesTheNumberBackAtOnce)
{
    TSimpleDocEditData data;
    asNew(data, journal_);
    const TRun r = run(data, [&](TIncomingDocEditorForm* card) {
        // The reservation is already visible outside the card while it is open, which is what
        // keeps other users from getting the same number.
        EXPECT_EQ(reservations(), 1);
        card->ContentMemo->setPlainText(QStringLiteral("Draft"));
        // Escape in the content cancels the card as its button does.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent delivers the key at once, so the state of the card and its reservation can be
        // checked on the next statements, still inside the callback.
        QApplication::sendEvent(card->ContentMemo, &escape);
        EXPECT_FALSE(card->isVisible());
        EXPECT_EQ(reservations(), 0);
    });
    // The launcher answers 2 for Cancel and 1 for OK. The refresh mode stays 0, so the register
    // has nothing to read again.
    EXPECT_EQ(r.result, 2);
    EXPECT_EQ(data.RefreshMode, 0);
    EXPECT_EQ(documents(), 0);
}

// What the clerk typed is lost by Cancel or Esc only when he says so, unless his settings ask for
// no confirmations; the card's own filling is no typing.
TEST_F(IncomingCard, CancelAfterTypingAsksBeforeTheTypingIsLost)
{
    struct Case {
        const char* name;
        bool confirm;
        bool typed;
        const char* answer;
        bool asked;
        bool closed;
    };
    // The answer is given in every case, yet it takes effect just where a question is asked: "Ні"
    // keeps the typed card open in the first case and has no influence in the last two.
    const Case cases[] = {
        {"typed, kept open", true, true, "Ні", true, false},
        {"typed, discarded", true, true, "Так", true, true},
        {"typed, no confirmations", false, true, "Ні", false, true},
        {"filled by the program", true, false, "Ні", false, true},
    };
    const QString question = QStringLiteral("Дані було змінено. Закрити вікно без збереження змін?");
    for (const Case& c : cases) {
        GetApplicationSettings().Confirmations.DataChanging = c.confirm;
        TSimpleDocEditData data;
        asNew(data, journal_);
        bool closed = false;
        const TRun r = run(
            data,
            [&](TIncomingDocEditorForm* card) {
                // Key clicks count as the clerk's typing, while a text set by the program does
                // not. The two branches leave the same content and differ in this alone.
                if (c.typed) {
                    card->ContentMemo->setFocus();
                    QTest::keyClicks(card->ContentMemo, QStringLiteral("Draft"));
                } else
                    card->ContentMemo->setPlainText(QStringLiteral("Draft"));
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(card->ContentMemo, &escape);
                closed = !card->isVisible();
                if (!closed) {
                    // Kept open with its typing; the second close is answered the other way.
                    EXPECT_EQ(card->ContentMemo->toPlainText(), QStringLiteral("Draft")) << c.name;
                    // The scripted answer is still "Ні", so another question would keep the card
                    // open again. With the confirmation off the closing that follows goes through
                    // in silence.
                    GetApplicationSettings().Confirmations.DataChanging = false;
                }
            },
            QString::fromUtf8(c.answer));
        EXPECT_EQ(closed, c.closed) << c.name;
        // The messages are searched for the question, since this is the only text the case makes a
        // statement about.
        EXPECT_EQ(r.messages.contains(question), c.asked) << c.name;
        EXPECT_EQ(r.result, 2) << c.name;
        EXPECT_EQ(documents(), 0) << c.name;
        EXPECT_EQ(reservations(), 0) << c.name;
    }
}

TEST_F(IncomingCard, TheChecksOfTheMainPageKeepTheCardOpenWithItsNumber)
{
    // Number 5 is taken for the case of a number already in use. It is also the one document
    // counted at the end of each case.
    storedDocument(5);
    struct Case {
        const char* what;
        const char* number;
        const char* content;
        const char* pages;
        QString message;  // empty: the field check's own text
        std::function<void(TIncomingDocEditorForm*)> clear = {};
        const char* focus = nullptr;  // the entry focused after the message, where it matters
    };
    // Each case spoils one thing in an otherwise acceptable document, so the message can come from
    // that check alone. An empty expected message means that a message must come but its text is
    // left open.
    const Case cases[] = {
        {"no number", "", "Зміст", "1", QString()},
        {"a number taken", "5", "Зміст", "1", QStringLiteral("Вхідний документ з номером 5 вже зареєстровано у 2026 році.")},
        {"no content", "9", "  ", "1", QStringLiteral("Не визначено зміст документа.")},
        {"no type", "9", "Зміст", "1", QStringLiteral("Не визначено тип вхідного документа."),
         [](TIncomingDocEditorForm* card) { card->CardData().DOC_TYPE_ID.Key = Variant(); }},
        {"no case", "9", "Зміст", "1", QStringLiteral("Не визначено справу вхідного документа за номенклатурою справ."),
         [](TIncomingDocEditorForm* card) { card->CardData().NOMENCLATURE_ID.Key = Variant(); }},
        {"no obtaining type", "9", "Зміст", "1", QStringLiteral("Не вказано варіант надходження документа."),
         [](TIncomingDocEditorForm* card) { card->CardData().OBTAIN_TYPE_ID.Key = Variant(); }},
        {"no correspondent", "9", "Зміст", "1", QStringLiteral("Не визначено кореспондента."),
         [](TIncomingDocEditorForm* card) { card->CorrespondentEdit->setText(QStringLiteral("  ")); }},
        {"no pages", "9", "Зміст", "0", QStringLiteral("Не визначено кількість сторінок вхідного документа.")},
        {"a correspondent's date after the registration", "9", "Зміст", "1",
         QStringLiteral("Вихідна дата документа кореспондента не може бути пізніша за дату реєстрації документа."),
         [](TIncomingDocEditorForm* card) {
             card->DocDateEdit->setText(QStringLiteral("02.04.2026"));
             card->OutgoingDateEdit->setText(QStringLiteral("03.04.2026"));
         },
         "OutgoingDateEdit"},
        {"a correspondent's number without its date", "9", "Зміст", "1",
         QStringLiteral("Не визначено вихідну дату документа кореспондента."),
         [](TIncomingDocEditorForm* card) { card->OutgoingNumEdit->setText(QStringLiteral(" 15/7 ")); },
         "OutgoingDateEdit"},
    };
    for (const Case& c : cases) {
        TSimpleDocEditData data;
        asNew(data, journal_);
        bool stillOpen = false;
        int held = 0;
        QString focus;
        const TRun r = run(data, [&](TIncomingDocEditorForm* card) {
            // The order matters: choose() fills the handbook keys and the correspondent, and the
            // case's own function then empties or changes what it is about. The other way round
            // the spoiled value would be filled again.
            card->DocNumberEdit->setText(QString::fromUtf8(c.number));
            choose(card);
            if (c.clear)
                c.clear(card);
            card->ContentMemo->setPlainText(QString::fromUtf8(c.content));
            card->PagesEdit->setText(QString::fromUtf8(c.pages));
            card->acCommit->trigger();
            stillOpen = card->isVisible();
            held = card->ReservedNumber();
            // The focus is read while the card is still open, as it shows where the clerk is sent
            // after the message.
            focus = formtest::FocusedName(card);
        });
        EXPECT_TRUE(stillOpen) << c.what;
        EXPECT_NE(held, 0) << c.what;
        // Exactly one message is allowed: the first check that fails ends the attempt, and the
        // later ones stay silent.
        ASSERT_EQ(r.messages.size(), 1) << c.what;
        if (!c.message.isEmpty())
            EXPECT_EQ(r.messages.first(), c.message) << c.what;
        if (c.focus)
            EXPECT_EQ(focus, QString::fromLatin1(c.focus)) << c.what;
        EXPECT_EQ(data.RefreshMode, 0) << c.what;
        EXPECT_EQ(documents(), 1) << c.what;
    }
}

// A malformed correspondent's date left with Enter is named under its message by what it is,
// not by the caption "Дата" it shares with the registration date beside it.
TEST_F(IncomingCard, AWrongCorrespondentsDateIsNamedApartFromTheRegistrationDate)
{
    TSimpleDocEditData data;
    asNew(data, journal_);
    // The answerer is created here instead of through run(), because the test needs the detail
    // text under the message and not just the message.
    ModalAnswerer answers(QStringLiteral("Так"));
    QStringList details;
    DialogScript<TIncomingDocEditorForm> script([&](TIncomingDocEditorForm* card) {
        card->activateWindow();
        // The focus and the key clicks need an active window, so the test waits for it before it
        // types.
        QTest::qWaitForWindowActive(card);
        card->OutgoingDateEdit->setFocus();
        // The text has one part too many for a date, so it cannot be read as one whatever the
        // order of day and month.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1/2/2019/5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The details are copied before Cancel, whose own question would otherwise be added to
        // them.
        details = answers.Details();
        card->acCancel->trigger();
    });
    ShowIncomingDocEditor(data, nullptr, database_.get(), nullptr);
    EXPECT_EQ(script.Count, 1);
    EXPECT_EQ(details, QStringList{QStringLiteral("Поле «Вихідна дата документа».")}) << answers.Texts().join(u'|').toStdString();
}

// A grey "Додати" of the tasks says why no task can be given yet, and says nothing once one can.
TEST_F(IncomingCard, TheGreyAddOfTheTasksTellsWhy)
{
    TSimpleDocEditData data;
    asNew(data, journal_);
    run(data, [&](TIncomingDocEditorForm* card) {
        // The registration is set to yesterday, so that the transfer at the current moment cannot
        // come before it. The fixture's fixed date gives no such certainty.
        card->DocDateEdit->setText(DateToStr(Date() - 1));
        choose(card);
        card->ContentMemo->setPlainText(QStringLiteral("Про ремонт"));
        card->PagesEdit->setText(QStringLiteral("1"));
        ASSERT_TRUE(card->SwitchToPage(1));
        // The state of the button is worked out while the list has the focus, so it is put there
        // before the button is looked at.
        card->TasksGrid->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(card->TaskAddButton->isEnabled());
        EXPECT_EQ(card->TaskAddButton->toolTip(),
                  QStringLiteral("Доручення надаються після передачі документа на розгляд керівнику: позначте "
                                 "«Переданий на розгляд керівнику»."));
        // Ticked, the reason is gone at once, wherever the focus is.
        card->FirstOfficialEdit->setFocus();
        // The box is clicked with the focus away from the list, to show that the reason disappears
        // without the list being entered.
        card->ExecutionCheckBox->click();
        EXPECT_TRUE(card->TaskAddButton->toolTip().isEmpty());
        card->TasksGrid->setFocus();
        QApplication::processEvents();
        // The button itself becomes usable when the list is entered again. The tooltip was already
        // empty before that.
        EXPECT_TRUE(card->TaskAddButton->isEnabled());
        EXPECT_TRUE(card->TaskAddButton->toolTip().isEmpty());
    });
}

TEST_F(IncomingCard, TheTransferTakesTheServerTimeProposesTheOfficialAndTheResolveByDateAndNeedsTheOfficial)
{
    const int official = nextKey();
    write(QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, CITIZEN_PICKUP_CODE, LASTNAME) VALUES (:I, :C, "
                         "'Коваленко Петро Іванович')"),
          {official, QStringLiteral("К%1").arg(official)});
    // With these settings the transfer fills in the official of the given code and a resolve-by
    // date by itself. Both proposals are checked below.
    auto& editor = GetApplicationSettings().EditorsSettings.IncomingDocsEditor;
    editor.SetFirstOfficial = true;
    editor.DefFirstOfficialCode = QStringLiteral("К%1").arg(official);
    editor.GenExecutionDate = true;
    TSimpleDocEditData data;
    asNew(data, journal_);
    const TRun r = run(data, [&](TIncomingDocEditorForm* card) {
        // The reference points into the open card's record, so it shows changes the card makes
        // after this point.
        TIncomingDocData& d = card->CardData();
        card->DocDateEdit->setText(DateToStr(Date() - 1));
        choose(card);
        card->ContentMemo->setPlainText(QStringLiteral("Про ремонт"));
        card->PagesEdit->setText(QStringLiteral("1"));
        ASSERT_TRUE(card->SwitchToPage(1));
        EXPECT_FALSE(card->FirstOfficialDateEdit->isEnabled());
        // What cannot be filled in yet shows the button face.
        const auto base = [](QWidget* w) { return w->palette().color(QPalette::Base); };
        // The colours are taken from the application's palette and not written as fixed values, so
        // the test holds under any style.
        const QColor face = QApplication::palette().color(QPalette::Button);
        const QColor window = QApplication::palette().color(QPalette::Base);
        for (QWidget* w : std::initializer_list<QWidget*>{card->FirstOfficialEdit, card->DesiredExecuteDateEdit,
                                                         card->TasksGrid, card->CloseDateEdit, card->MainGuiltiesGrid})
            EXPECT_EQ(base(w), face) << w->objectName().toStdString();
        EXPECT_EQ(card->MainGuiltiesGrid->parentWidget()->objectName(), QStringLiteral("GuiltiesBox"));
        EXPECT_EQ(card->MainGuiltiesGrid->parentWidget()->toolTip(),
                  QStringLiteral("Перелік кураторів та виконавців, винних у несвоєчасному виконанні документа"));
        // The column offers the two letters as a fixed choice list, and their order is part of
        // what is checked.
        EXPECT_EQ(FindExtColumn(card->MainGuiltiesGrid, QStringLiteral("TASK_SUBTYPE"))->PickList,
                  QStringList({QStringLiteral("О"), QStringLiteral("Д")}));
        card->acSetExecution->trigger();
        EXPECT_TRUE(card->ExecutionCheckBox->isChecked());
        EXPECT_TRUE(card->FirstOfficialDateEdit->isEnabled());
        for (QWidget* w : std::initializer_list<QWidget*>{card->FirstOfficialEdit, card->DesiredExecuteDateEdit,
                                                         card->TasksGrid, card->ExecutivesGrid})
            EXPECT_EQ(base(w), window) << w->objectName().toStdString();
        EXPECT_EQ(base(card->CloseDateEdit), face) << "not closed yet";
        // The transfer is dated by the current day and not by the registration, which was set to
        // yesterday.
        EXPECT_EQ(card->FirstOfficialDateEdit->text(), DateToStr(Date()));
        EXPECT_GT(d.FIRST_OFFICIAL_CREATION_DATE, 0);
        EXPECT_EQ(d.FIRST_OFFICIAL_ID.Key.ToInt(), official) << "the default code's official is proposed";
        EXPECT_FALSE(card->DesiredExecuteDateEdit->text().isEmpty()) << "the resolve-by date is proposed";
        // Without the first official the page is not left and nothing is stored.
        d.FIRST_OFFICIAL_ID.Clear(true);
        // OK is pressed without the official that was just cleared. The refusal must bring the
        // clerk to the page with that field and store nothing.
        card->acCommit->trigger();
        EXPECT_TRUE(card->isVisible());
        EXPECT_EQ(card->PageControl->currentWidget(), card->ExecutionSheet);
        // Withdrawn, the transfer leaves nothing of its own; switched on again, it proposes again.
        card->ExecutionCheckBox->click();
        EXPECT_TRUE(card->FirstOfficialDateEdit->text().isEmpty());
        EXPECT_TRUE(card->DesiredExecuteDateEdit->text().isEmpty());
        EXPECT_EQ(d.FIRST_OFFICIAL_DATE, 0);
        // The second tick fills the official in again from the default code, and this is why the
        // OK that follows passes without another message.
        card->ExecutionCheckBox->click();
        // The text has blanks at both ends and a line break. The stored value keeps the leading
        // blanks and loses the trailing ones.
        card->ConsiderationContentMemo->setPlainText(QStringLiteral("  Розглянуто \n"));
        card->acCommit->trigger();
    });
    ASSERT_GE(r.messages.size(), 1);
    EXPECT_EQ(r.messages[0], QStringLiteral("Не визначено посадову особу, яка здійснює первинний розгляд документа."));
    EXPECT_EQ(data.RefreshMode, 1);
    // Four facts are read as one text: the phase, the official's key, whether both dates are
    // stored, and the content. A stored transfer with both dates gives "1:key:yes:" followed by
    // the trimmed content.
    EXPECT_EQ(write(QStringLiteral("SELECT DOC_FILLING_PHASE || ':' || FIRST_OFFICIAL_ID || ':' || "
                                   "IIF(FIRST_OFFICIAL_DATE IS NULL OR DESIRED_CONSIDERATION_DATE IS NULL, 'no', 'yes') || ':' || "
                                   "CONSIDERATION_CONTENT "
                                   "FROM INCOMING_DOCUMENTS WHERE REG_JOURNAL_ID=:J"),
                    {journal_})
                  .toString(),
              QStringLiteral("1:%1:yes:  Розглянуто").arg(official));
}

TEST_F(IncomingCard, TheTransferIsChangedWithItsRightOnADocumentNeitherClosedNorWithTasks)
{
    struct Case {
        const char* what;
        int phase;
        bool task;
        std::int64_t rights;
        bool changeable;
    };
    // The right to transfer is bit 0x20; the last case holds all the others. The cases before it
    // hold every right and differ in the state of the document, so a closed phase or a task is
    // enough to fix the transfer.
    const Case cases[] = {
        {"not transferred", 0, false, -1, true},
        {"transferred without tasks", 1, false, -1, true},
        {"transferred with a task", 1, true, -1, false},
        {"closed", 2, false, -1, false},
        {"no right to transfer", 0, false, -1 & ~0x20, false},
    };
    int number = 40;
    for (const Case& c : cases) {
        const int id = storedDocument(++number, c.phase);
        if (c.task) {
            const int task = write(QStringLiteral("INSERT INTO TASKS (REG_JOURNAL_ID, TASK_DATE, TASK_PARAMS, "
                                                  "TASK_CONTENT) VALUES (:J, CURRENT_TIMESTAMP, 1, 'Доручення') "
                                                  "RETURNING TASK_ID"),
                                   {journal_})
                                 .toInt();
            // Link type 103 ties a task, as the child, to an incoming document, as the parent.
            // Without this row the task would not belong to the document, and the transfer would
            // stay changeable.
            write(QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_REG_JOURNAL_ID, PARENT_INCOMING_DOC_ID, "
                                 "CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) VALUES (103, :J, :D, :J, :T)"),
                  {journal_, id, task});
        }
        TSimpleDocEditData data;
        asEdit(data, id, c.rights);
        // The start value is the opposite of the expected one. If the card did not open and the
        // callback did not run, the case would fail instead of passing by chance.
        bool changeable = !c.changeable, enabled = false;
        run(data, [&](TIncomingDocEditorForm* card) {
            changeable = !card->ExecutionCheckBox->ReadOnly();
            enabled = card->ExecutionCheckBox->isEnabled();
        });
        EXPECT_EQ(changeable, c.changeable) << c.what;
        EXPECT_TRUE(enabled) << c.what << ": a box that cannot be changed is read-only, not greyed out";
    }
}

// The registration data is open before the transfer with the right to register and after it with
// the right to change the registration, and it follows the transfer box as it is ticked.
TEST_F(IncomingCard, RegistrationDataOpensByTheRightOfTheDocumentsState)
{
    struct Case {
        const char* what;
        int phase;
        std::int64_t rights;
        bool open;
    };
    // Bit 0x1 lets the clerk view, 0x2 register and 0x4 change a registration. The same bit opens
    // the data in one phase and leaves it closed in the other.
    const Case cases[] = {
        {"forming, the right to register", 0, 0x1 | 0x2, true},
        {"forming, the right to change only", 0, 0x1 | 0x4, false},
        {"transferred, the right to register only", 1, 0x1 | 0x2, false},
        {"transferred, the right to change", 1, 0x1 | 0x4, true},
    };
    int number = 80;
    // The data counts as open when the number, the date, the content and the type's button are all
    // open, so one entry left closed fails the case.
    const auto open = [](TIncomingDocEditorForm* card) {
        return !card->DocNumberEdit->isReadOnly() && !card->DocDateEdit->isReadOnly() && !card->ContentMemo->isReadOnly()
               && card->DocTypeEdit->Button()->isEnabled();
    };
    for (const Case& c : cases) {
        TSimpleDocEditData data;
        asEdit(data, storedDocument(++number, c.phase), c.rights);
        bool shownOpen = !c.open;
        // The check boxes are closed as the edits are, read-only and not greyed out.
        std::vector<bool> boxes;
        run(data, [&](TIncomingDocEditorForm* card) {
            shownOpen = open(card);
            // Two facts are kept for each box: whether it can be changed and whether it is
            // enabled. The second must stay true in the closed state too, or the box would be
            // drawn grey.
            for (TLazyCheckBox* box : {card->ControlTypeBox, card->VenalityInfoBox})
                boxes.insert(boxes.end(), {!box->ReadOnly(), box->isEnabled()});
        });
        EXPECT_EQ(shownOpen, c.open) << c.what;
        EXPECT_EQ(boxes, (std::vector<bool>{c.open, true, c.open, true})) << c.what;
    }
    // Who may register but not change closes the data by the transfer and opens it by taking it back.
    TSimpleDocEditData data;
    // The clerk holds view, register and hand over, but not the right to change a registration.
    // The tick alone therefore moves him from the open to the closed state and back.
    asEdit(data, storedDocument(++number), 0x1 | 0x2 | 0x20);
    std::vector<bool> states;
    run(data, [&](TIncomingDocEditorForm* card) {
        states.push_back(open(card));
        ASSERT_TRUE(card->SwitchToPage(1));
        card->ExecutionCheckBox->click();
        ASSERT_TRUE(card->ExecutionCheckBox->isChecked());
        states.push_back(open(card));
        card->ExecutionCheckBox->click();
        states.push_back(open(card));
    });
    // Open when the card comes up, closed after the tick, open again after it is taken back. All
    // of this happens in the card without storing anything.
    EXPECT_EQ(states, (std::vector<bool>{true, false, true}));
}

// The control and corruption boxes of a closed registration show their values as they are and
// take neither a click nor Space; Cancel then has no change to ask about.
TEST_F(IncomingCard, TheClosedRegistrationsBoxesTakeNoClickOrSpace)
{
    const int id = storedDocument(95);
    write(QStringLiteral("UPDATE INCOMING_DOCUMENTS SET DOC_CONTROL_TYPE=1 WHERE INCOMING_DOC_ID=:D"), {id});
    const QString question = QStringLiteral("Дані було змінено. Закрити вікно без збереження змін?");
    TSimpleDocEditData data;
    // The document is not transferred, and for that state this clerk lacks the right to register,
    // so its registration data is closed.
    asEdit(data, id, 0x1 | 0x4);
    std::vector<bool> states;
    bool closed = false;
    const TRun r = run(
        data,
        [&](TIncomingDocEditorForm* card) {
            for (TLazyCheckBox* box : {card->ControlTypeBox, card->VenalityInfoBox}) {
                const bool before = box->isChecked();
                // The click goes near the left edge at half the height, where the box draws its
                // mark, and not to the middle of a wide widget.
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
                box->setFocus();
                QTest::keyClick(box, Qt::Key_Space);
                // Three values are recorded for each box: checked before, checked after the click
                // and the key, and enabled.
                states.insert(states.end(), {before, box->isChecked(), box->isEnabled()});
            }
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(card->VenalityInfoBox, &escape);
            closed = !card->isVisible();
        },
        QStringLiteral("Ні"));
    // The control box was stored ticked and stays so, the other was clear and stays clear, and
    // both remain enabled.
    EXPECT_EQ(states, (std::vector<bool>{true, true, true, false, false, true}));
    // The scripted answer is "Ні", so a question would also have left the card open. The absence
    // of the text and the closed card confirm each other.
    EXPECT_FALSE(r.messages.contains(question)) << r.messages.join(u'|').toStdString();
    EXPECT_TRUE(closed);
}

// A change of the clerk's rights made after the register read its row counts in the card he
// opens from that row: the data opens by the rights he holds then.
TEST_F(IncomingCard, TheCardWorksWithTheRightsTheClerkHoldsWhenItOpens)
{
    const struct {
        const char* what;
        int read, now;
    } cases[] = {{"raised", 0x1, 0x1 | 0x2}, {"lowered", 0x1 | 0x2, 0x1}};
    int number = 90;
    for (const auto& c : cases) {
        TSimpleDocEditData data;
        // The request carries the rights as the register read them, and the clerk is signed in
        // with the same ones.
        asEdit(data, storedDocument(++number), c.read);
        const QVariant clerk = write(QStringLiteral("SELECT USER_ID FROM SYS_USERS WHERE USER_LOGIN='clerk'"));
        {
            // The rights are changed and committed over the other connection after the request was
            // made. Just the card's own reading can notice this.
            auto tr = StartTransaction(*other_);
            GrantJournalRights(*tr, clerk.toInt(), journal_, c.now);
            tr->Commit();
        }
        bool open = false;
        run(data, [&](TIncomingDocEditorForm* card) { open = !card->DocNumberEdit->isReadOnly(); });
        // The document is not transferred, so the right to register, bit 2 of the rights held now,
        // decides whether the number is open.
        EXPECT_EQ(open, (c.now & 2) != 0) << c.what;
    }
}

// A registration date the journal fixes to the current time is not typed: the card stores the
// time it took, whatever the edits were made to hold.
// The income list gets the ways read-only where the registration date is, and the external tasks
// read-only only without a right to change the document.
TEST_F(IncomingCard, TheIncomeListFollowsTheRegistrationDatesState)
{
    struct Case {
        const char* what;
        int phase;
        std::int64_t rights;
        bool waysReadOnly, tasksReadOnly;
    };
    // The document is transferred, so the right to register no longer opens the ways, but it still
    // leaves the external tasks writable. The clerk of the last case can view the document and
    // manage its tasks, and gets both lists read-only.
    const Case cases[] = {
        {"every right", 1, -1, false, false},
        {"transferred, the right to register only", 1, 0x1 | 0x2, true, false},
        {"viewed only", 1, 0x1 | 0x40, true, true},
    };
    int number = 90;
    for (const Case& c : cases) {
        int opened = 0;
        // Both values start as the opposite of the expected ones, so a window that was not opened
        // cannot pass for the right answer.
        bool ways = !c.waysReadOnly, tasks = !c.tasksReadOnly;
        RegisterWindow(wcObtainWaysAndExtTasksEditor, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
            // The parameters arrive as a pointer to their base type. The cast is checked, and
            // parameters of another type leave the count of openings at 0, which fails the case.
            if (auto* filter = dynamic_cast<TObtainingWaysFilter*>(a.OpenParams)) {
                ++opened;
                ways = filter->CardReadOnly;
                tasks = filter->RightsReadOnly;
            }
            return formtest::ClosedWindow(2);
        });
        TSimpleDocEditData data;
        asEdit(data, storedDocument(++number, c.phase), c.rights);
        run(data, [&](TIncomingDocEditorForm* card) { card->acIncomeList->trigger(); });
        RegisterWindow(wcObtainWaysAndExtTasksEditor, {});
        EXPECT_EQ(opened, 1) << c.what;
        EXPECT_EQ(ways, c.waysReadOnly) << c.what;
        EXPECT_EQ(tasks, c.tasksReadOnly) << c.what;
    }
}

TEST_F(IncomingCard, ARegistrationDateFixedToTheCurrentTimeIsNotTyped)
{
    // The row limits user 1 in this journal. The restriction given here is the one under which the
    // card fixes the registration to the current time.
    write(QStringLiteral("INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS, "
                         "REGISTER_DATE_RESTRICTION) VALUES (1, :J, 2047, -2147483648)"),
          {journal_});
    TSimpleDocEditData data;
    asNew(data, journal_);
    bool readOnly = false;
    TDateTime taken = 0;
    const TRun r = run(
        data,
        [&](TIncomingDocEditorForm* card) {
            readOnly = card->DocDateEdit->isReadOnly() && card->DocTimeEdit->isReadOnly();
            // The moment is read before anything is typed, so it is the time the card took when it
            // opened.
            taken = card->CardData().INCOMING_DOC_DATE;
            // setText works on a read-only edit as well. The card must store its own time even
            // when the text was changed behind its back.
            card->DocDateEdit->setText(QStringLiteral("01.01.2020"));
            choose(card);
            card->ContentMemo->setPlainText(QStringLiteral("Про ремонт"));
            card->PagesEdit->setText(QStringLiteral("1"));
            card->acCommit->trigger();
        },
        QStringLiteral("Так"));
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(data.RefreshMode, 1) << r.messages.join(u'|').toStdString();
    // The difference in days between the stored and the current date is 0, so the 2020 date of the
    // edit was not used.
    EXPECT_EQ(write(QStringLiteral("SELECT CAST(INCOMING_DOC_DATE AS DATE) - CURRENT_DATE FROM INCOMING_DOCUMENTS "
                                   "WHERE REG_JOURNAL_ID=:J"),
                    {journal_})
                  .toInt(),
              0);
    EXPECT_EQ(Trunc(taken), Date());
}

TEST_F(IncomingCard, ClosingATransferredDocumentChecksItsDatesAndTheAnswer)
{
    const int official = nextKey();
    write(QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, LASTNAME) VALUES (:I, 'Коваленко Петро')"),
          {official});
    struct Case {
        const char* what;
        const char* closed;
        const char* outgoingDate;
        const char* outgoingNumber;
        QString message;  // empty: stored
    };
    // The dates are measured against a registration on 10 March and a transfer on 11 March.
    // Closing on the 10th comes before the transfer, and an answer of the 9th before the
    // registration; the 12th satisfies both. The answer's number and date are accepted together or
    // not at all.
    const Case cases[] = {
        {"closed before the transfer", "10.03.2026", "", "",
         QStringLiteral("Дата зачинення документа не може бути раніш за дату передачі на виконання.")},
        {"an answer before the registration", "12.03.2026", "09.03.2026", "7",
         QStringLiteral("Дата вихідного документа не може бути раніш за дату реєстрації документа.")},
        {"an answer's number without its date", "12.03.2026", "", "7",
         QStringLiteral("Не вказано дату вихідного документа.")},
        {"an answer's date without its number", "12.03.2026", "12.03.2026", "",
         QStringLiteral("Не вказано номер вихідного документа.")},
        {"all given", "12.03.2026", "12.03.2026", " 7/1 ", QString()},
    };
    int number = 60;
    for (const Case& c : cases) {
        const int id = storedDocument(++number, 1);
        // The first official is needed here, as a transferred document without him would be
        // refused for that reason before the closing is checked.
        write(QStringLiteral("UPDATE INCOMING_DOCUMENTS SET FIRST_OFFICIAL_ID=:O WHERE INCOMING_DOC_ID=:D"),
              {official, id});
        TSimpleDocEditData data;
        asEdit(data, id);
        bool stillOpen = false;
        const TRun r = run(data, [&](TIncomingDocEditorForm* card) {
            EXPECT_FALSE(card->CloseDateEdit->isEnabled()) << c.what;
            card->ClosedCheckBox->click();
            EXPECT_TRUE(card->ClosedCheckBox->isChecked()) << c.what << ": no open task of its own, no question";
            EXPECT_TRUE(card->CloseDateEdit->isEnabled()) << c.what;
            EXPECT_TRUE(card->ExecutionCheckBox->ReadOnly()) << c.what << ": a closed document keeps its transfer";
            // The values are entered after the tick, since the closing fields are not enabled
            // before it.
            card->CloseDateEdit->setText(QString::fromUtf8(c.closed));
            card->OutgoingDocDateEdit->setText(QString::fromUtf8(c.outgoingDate));
            card->OutgoingDocNumEdit->setText(QString::fromUtf8(c.outgoingNumber));
            card->FileNumEdit->setText(QStringLiteral("02-15"));
            card->PageNumEdit->setText(QStringLiteral("4"));
            card->acCommit->trigger();
            stillOpen = card->isVisible();
            // A refusal has to leave the clerk on the page that holds the wrong field. For an
            // accepted case the card is already closed and there is no page to look at.
            if (stillOpen)
                EXPECT_EQ(card->PageControl->currentWidget(), card->ResultsSheet) << c.what;
        }, c.message.isEmpty() ? QStringLiteral("Так") : QStringLiteral("ОК"));
        // The phase and the closing data are joined into one text, with a dash or 0 for what is
        // empty. The accepted case gives 2:2026-03-12:7/1:02-15:4, where the answer's number has
        // lost the blanks it was typed with.
        const QString stored =
            write(QStringLiteral("SELECT DOC_FILLING_PHASE || ':' || COALESCE(CAST(CLOSE_DATE AS DATE), '-') || ':' || "
                                 "COALESCE(OUTGOING_DOC_NUM, '-') || ':' || COALESCE(FILE_NUMBER, '-') || ':' || "
                                 "COALESCE(PAGE_NUMBER, 0) FROM INCOMING_DOCUMENTS WHERE INCOMING_DOC_ID=:D"),
                  {id})
                .toString();
        if (c.message.isEmpty()) {
            EXPECT_FALSE(stillOpen) << c.what;
            EXPECT_EQ(stored, QStringLiteral("2:2026-03-12:7/1:02-15:4")) << c.what;
        } else {
            EXPECT_TRUE(stillOpen) << c.what;
            ASSERT_FALSE(r.messages.isEmpty()) << c.what;
            EXPECT_EQ(r.messages.first(), c.message) << c.what;
            // The first two characters are the phase and the separator. After a refusal the
            // document must still be a transferred one.
            EXPECT_EQ(stored.left(2), QStringLiteral("1:")) << c.what;
        }
    }
}

// A journal with on-line accounting compares the times of day where the checks compare in whole
// days, at OK as on leaving the field: a document passed at 09:00 is not closed at 08:00 the same
// day; without it the same day passes whatever the times.
TEST_F(IncomingCard, OnLineAccountingComparesTheTimesAtOkAsOnLeavingTheField)
{
    const int official = nextKey();
    write(QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, LASTNAME) VALUES (:I, 'Коваленко Петро')"),
          {official});
    const QString early = QStringLiteral("Дата зачинення документа не може бути раніш за дату передачі на виконання.");
    struct Case {
        const char* what;
        int bits;
        bool refused;
    };
    // Bit 64 of the journal's parameters switches on-line accounting on. Both cases enter the same
    // date and time, so the bit alone decides.
    const Case cases[] = {
        {"on-line accounting", 64, true},
        {"whole days", 0, false},
    };
    int number = 90;
    for (const Case& c : cases) {
        write(QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_BIT_PARAMS=:B WHERE REG_JOURNAL_ID=:J"),
              {c.bits, journal_});
        // Registered on 10.03 at 10:00, passed for consideration on 11.03 at 09:00.
        const int id = storedDocument(++number, 1);
        write(QStringLiteral("UPDATE INCOMING_DOCUMENTS SET FIRST_OFFICIAL_ID=:O WHERE INCOMING_DOC_ID=:D"), {official, id});
        TSimpleDocEditData data;
        asEdit(data, id);
        bool leaves = true, stillOpen = false;
        const TRun r = run(
            data,
            [&](TIncomingDocEditorForm* card) {
                card->ClosedCheckBox->click();
                // Entered as the clerk enters them, the date first.
                bool dateLeaves = true;
                // The handler is what the edit calls when the clerk leaves it, so calling it
                // directly runs the same check. With the date in and no time yet, the moment is
                // midnight of 11 March, which is before 09:00.
                card->CloseDateEdit->setText(QStringLiteral("11.03.2026"));
                card->CloseDateEdit->OnCanSetNextControl(card->CloseDateEdit, dateLeaves);
                // 08:00 is an hour before the transfer at 09:00 of the same day: too early when
                // times are compared, acceptable when just the days are.
                card->CloseTimeEdit->setText(QStringLiteral("08:00"));
                card->CloseTimeEdit->OnCanSetNextControl(card->CloseTimeEdit, leaves);
                card->acCommit->trigger();
                stillOpen = card->isVisible();
            },
            c.refused ? QStringLiteral("ОК") : QStringLiteral("Так"));
        EXPECT_EQ(leaves, !c.refused) << c.what;
        EXPECT_EQ(stillOpen, c.refused) << c.what;
        // On-line: the date left at its midnight, the time and OK.
        EXPECT_EQ(r.messages.count(early), c.refused ? 3 : 0) << c.what << ": " << r.messages.join(u'|').toStdString();
        // A refused closing leaves phase 1 in the table and an accepted one stores phase 2.
        EXPECT_EQ(write(QStringLiteral("SELECT DOC_FILLING_PHASE FROM INCOMING_DOCUMENTS WHERE INCOMING_DOC_ID=:D"), {id})
                      .toInt(),
                  c.refused ? 1 : 2)
            << c.what;
    }
    write(QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_BIT_PARAMS=0 WHERE REG_JOURNAL_ID=:J"), {journal_});
}

// Under on-line accounting a transfer and a resolve-by date stored at midnight show their time.
TEST_F(IncomingCard, OnLineAccountingShowsAStoredMidnightAsATime)
{
    // Under this setting midnight is a time like any other and must be shown, whereas a journal
    // without it may take a zero time for no time at all.
    write(QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_BIT_PARAMS=64 WHERE REG_JOURNAL_ID=:J"), {journal_});
    const int id = storedDocument(96, 1);
    write(QStringLiteral("UPDATE INCOMING_DOCUMENTS SET FIRST_OFFICIAL_DATE=TIMESTAMP '2026-03-11 00:00', "
                         "DESIRED_CONSIDERATION_DATE=TIMESTAMP '2026-03-20 00:00' WHERE INCOMING_DOC_ID=:D"),
          {id});
    TSimpleDocEditData data;
    asEdit(data, id);
    run(data, [&](TIncomingDocEditorForm* card) {
        // The dates and times stand in separate edits. The date must stay right while the time of
        // zero is written out beside it.
        EXPECT_EQ(card->FirstOfficialDateEdit->text(), DateToStr(EncodeDate(2026, 3, 11)));
        EXPECT_EQ(card->FirstOfficialTimeEdit->text(), TimeToStr(0));
        EXPECT_EQ(card->DesiredExecuteTimeEdit->text(), TimeToStr(0));
    });
    write(QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_BIT_PARAMS=0 WHERE REG_JOURNAL_ID=:J"), {journal_});
}

TEST_F(IncomingCard, ClosingADocumentWithItsOwnOpenTaskAsksAndDeclinedLeavesItOpen)
{
    const int official = nextKey();
    write(QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, LASTNAME) VALUES (:I, 'Коваленко Петро')"),
          {official});
    const int id = storedDocument(80, 1);
    write(QStringLiteral("UPDATE INCOMING_DOCUMENTS SET FIRST_OFFICIAL_ID=:O WHERE INCOMING_DOC_ID=:D"), {official, id});
    const int task = write(QStringLiteral("INSERT INTO TASKS (REG_JOURNAL_ID, TASK_DATE, TASK_PARAMS, TASK_CONTENT) "
                                          "VALUES (:J, CURRENT_TIMESTAMP, 1, 'Доручення') RETURNING TASK_ID"),
                           {journal_})
                         .toInt();
    // A task part without any stage is unfinished work, and this is what makes the closing ask.
    write(QStringLiteral("INSERT INTO TASK_PARTS (TASK_ID) VALUES (:T)"), {task});
    write(QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_REG_JOURNAL_ID, PARENT_INCOMING_DOC_ID, "
                         "CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) VALUES (103, :J, :D, :J, :T)"),
          {journal_, id, task});
    TSimpleDocEditData data;
    asEdit(data, id);
    // Both start as true, so the two expectations of false hold just when the click has really
    // been answered and undone.
    bool ticked = true, closeDate = true;
    const TRun r = run(
        data,
        [&](TIncomingDocEditorForm* card) {
            card->ClosedCheckBox->click();
            ticked = card->ClosedCheckBox->isChecked();
            closeDate = card->CloseDateEdit->isEnabled();
        },
        QStringLiteral("Ні"));
    ASSERT_FALSE(r.messages.isEmpty());
    EXPECT_TRUE(r.messages.first().startsWith(QStringLiteral("По документу існують незавершені власні доручення.")));
    EXPECT_FALSE(ticked);
    EXPECT_FALSE(closeDate);
    // The stage is still 0, so declining the question has left the executive's part as it was.
    EXPECT_EQ(write(QStringLiteral("SELECT MAX(TASK_STAGE_TYPE) FROM TASK_PARTS WHERE TASK_ID=:T"), {task}).toInt(), 0);
}

TEST_F(IncomingCard, TheQuestionsOfTheReceiptLetTheUserDecide)
{
    storedDocument(3);
    // The name is quoted as the clerk typed it, with two blanks, while the date and the number are
    // those of the document found. The number is put together from the journal's code and the
    // document number 3.
    const QString duplicate = QStringLiteral("Документ від кореспондента \"ТОВ  Промінь\" за номером 15/2 вже "
                                             "зареєстрований в поточному реєстраційному журналі 10.03.2026 під "
                                             "номером В%1-3.\r\nВи дійсно бажаєте зберегти ці дані?")
                                  .arg(journal_);
    const QString noAddress = QStringLiteral("Не визначена адреса кореспондента. Ви дійсно бажаєте зберегти ці дані?");
    struct Case {
        const char* what;
        bool checkAddress;
        const char* address;
        const char* number;
        const char* button;
        bool stored;
        QStringList messages;
    };
    // Stored cases stay in the journal and are met by the later ones, so each further case has a
    // number of its own, from 15/3 to 15/6. The refused duplicate comes before the accepted one,
    // while the first document is still the single match.
    const Case cases[] = {
        {"the same document, No", false, "вул. Садова, 3", "15/2", "Ні", false, {duplicate}},
        {"the same document, Yes", false, "вул. Садова, 3", "15/2", "Так", true, {duplicate}},
        {"another number", false, "вул. Садова, 3", "15/3", "Ні", true, {}},
        {"no address, No", true, "", "15/4", "Ні", false, {noAddress}},
        {"no address, Yes", true, "", "15/5", "Так", true, {noAddress}},
        {"no address, not asked", false, "", "15/6", "Ні", true, {}},
    };
    for (const Case& c : cases) {
        // The fixture switches this question off, so the case decides for itself whether an empty
        // address is asked about.
        GetApplicationSettings().EditorsSettings.IncomingDocsEditor.CheckCorrAddress = c.checkAddress;
        TSimpleDocEditData data;
        asNew(data, journal_);
        bool stillOpen = false;
        const TRun r = run(
            data,
            [&](TIncomingDocEditorForm* card) {
                choose(card);
                // Blanks of the name as typed match the name as registered.
                card->CorrespondentEdit->setText(QStringLiteral("ТОВ  Промінь"));
                card->OutgoingDateEdit->setText(QStringLiteral("05.03.2026"));
                card->OutgoingNumEdit->setText(QString::fromUtf8(c.number));
                card->AddressEdit->setText(QString::fromUtf8(c.address));
                card->ContentMemo->setPlainText(QStringLiteral("Зміст"));
                card->PagesEdit->setText(QStringLiteral("1"));
                card->acCommit->trigger();
                stillOpen = card->isVisible();
            },
            QString::fromUtf8(c.button));
        // The lists are compared as joined texts, which prints both of them readably when they
        // differ.
        EXPECT_EQ(r.messages.join(u'|').toStdString(), c.messages.join(u'|').toStdString()) << c.what;
        EXPECT_EQ(data.RefreshMode == 1, c.stored) << c.what;
        EXPECT_EQ(stillOpen, !c.stored) << c.what;
    }
}

TEST_F(IncomingCard, AFailedStoreKeepsTheCardOpenWithItsWorkAndNumber)
{
    TSimpleDocEditData data;
    asNew(data, journal_);
    // Another user registers number 30 meanwhile, not committed yet: the card's check cannot see
    // it, the store meets it.
    auto meanwhile = StartTransaction(*other_);
    // The insert stays uncommitted while the card works. The card's own look for a used number
    // finds none, and the conflict comes up in the database when the document is stored.
    Scalar(*meanwhile, QStringLiteral("INSERT INTO INCOMING_DOCUMENTS (REG_JOURNAL_ID, INCOMING_DOC_DATE, "
                                      "INCOMING_DOC_NUM) VALUES (:J, TIMESTAMP '2026-04-01 08:00', 30)"),
           {journal_});
    bool stillOpen = false;
    int held = 0;
    QString content;
    const TRun r = run(data, [&](TIncomingDocEditorForm* card) {
        choose(card);
        card->DocNumberEdit->setText(QStringLiteral("30"));
        card->ContentMemo->setPlainText(QStringLiteral("Про освітлення"));
        card->PagesEdit->setText(QStringLiteral("1"));
        card->acCommit->trigger();
        stillOpen = card->isVisible();
        held = card->ReservedNumber();
        content = card->ContentMemo->toPlainText();
    });
    // The other user's transaction is ended before the counts, so his row is gone and the journal
    // must be empty.
    meanwhile->Rollback();
    EXPECT_TRUE(stillOpen);
    // A failed store must not give the number back, since the card is still open and the clerk may
    // press OK again.
    EXPECT_NE(held, 0) << "the reservation is kept for the next try";
    EXPECT_EQ(content, QStringLiteral("Про освітлення"));
    ASSERT_EQ(r.messages.size(), 1);
    EXPECT_TRUE(r.messages.first().contains(QStringLiteral("з таким реєстраційним номером"))) << r.messages.first().toStdString();
    EXPECT_EQ(data.RefreshMode, 0);
    EXPECT_EQ(documents(), 0);
}

// A new document that the clerk's move to the next page stored, whose search for the same
// document the server refuses at OK: the refusal is told as one on a document that has its key,
// and the card stays open.
TEST_F(IncomingCard, ARefusedCheckAtOkOfANewDocumentStoredMeanwhileIsToldAsOneOnAStoredDocument)
{
    const int stored = storedDocument(5);
    // The card's transaction does not read past another's uncommitted change, so the search meets
    // the other user's change of the way with the same outgoing number.
    TIBTransaction tr(database_.get());
    // With read_committed and no_rec_version a row changed by someone else and not yet committed
    // is a conflict, and nowait reports it at once instead of waiting for the other side.
    tr.Params() << QStringLiteral("write") << QStringLiteral("read_committed") << QStringLiteral("no_rec_version")
                << QStringLiteral("nowait");
    tr.StartTransaction();
    auto other = StartTransaction(*other_);
    TSimpleDocEditData data;
    asNew(data, journal_);
    QList<std::int32_t> codes;
    bool stays = false;
    // The card is run on the test's own transaction, which run() cannot pass, so RunCard is used
    // directly. The transaction is ended by the test and not by the card.
    const TRun r = RunCard<TIncomingDocEditorForm>(
        [&] { return ShowIncomingDocEditor(data, nullptr, database_.get(), &tr); },
        [&](TIncomingDocEditorForm* card) {
            card->activateWindow();
            card->DocNumberEdit->setText(QStringLiteral("9"));
            choose(card);
            // The outgoing number and date are those of the stored document, which leads the
            // search at OK to the row the other user will have changed.
            card->OutgoingNumEdit->setText(QStringLiteral("15/2"));
            card->OutgoingDateEdit->setText(QStringLiteral("05.03.2026"));
            card->ContentMemo->setPlainText(QStringLiteral("Про освітлення"));
            card->PagesEdit->setText(QStringLiteral("1"));
            card->ContentMemo->setFocus();
            // Moving to the second page stores the new document in the transaction. The assertions
            // after it make sure that OK meets a document that already has its key.
            press(Qt::Key_2, Qt::AltModifier);
            ASSERT_EQ(card->PageControl->currentWidget(), card->ExecutionSheet);
            ASSERT_TRUE(card->CardData().HasId());
            // The change is made now and not earlier, so the insertion done by the page change
            // passes undisturbed and the conflict falls on the check at OK.
            Scalar(*other, QStringLiteral("UPDATE OBTAINING_WAYS SET ADDRESS='м. Київ' WHERE INCOMING_DOC_ID=:D"), {stored});
            testsupport::TCollectedDatabaseErrors collected;
            // Collecting starts right before OK, so the list holds the errors of that command
            // alone.
            collected.Collect(codes);
            press(Qt::Key_S, Qt::ControlModifier);
            stays = card->isVisible();
        },
        QStringLiteral("Так"));
    // Both transactions are rolled back before anything is checked, which frees the locked row for
    // the clean-up even when an expectation fails.
    other->Rollback();
    tr.Rollback();
    EXPECT_EQ(codes, QList<std::int32_t>{0x1B015}) << r.messages.join(u'|').toStdString();
    EXPECT_TRUE(stays);
    EXPECT_EQ(data.RefreshMode, 0);
}

TEST_F(IncomingCard, AnUnchangedDocumentWritesNothingAndAChangedOneIsUpdatedWithItsWay)
{
    const int id = storedDocument(7);
    TSimpleDocEditData unchanged;
    asEdit(unchanged, id);
    // Nothing is changed in this round: OK must close the card without a question and report 0, so
    // the register reads nothing again.
    TRun r = run(unchanged, [&](TIncomingDocEditorForm* card) {
        EXPECT_EQ(card->windowTitle(), QStringLiteral("Редагування даних про вхідний документ - Вхідні документи"));
        EXPECT_EQ(card->CorrespondentEdit->text(), QStringLiteral("ТОВ Промінь"));
        EXPECT_TRUE(card->FirstOfficialDateEdit->text().isEmpty()) << "a forming document shows no hand-over";
        card->acCommit->trigger();
    });
    EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join(u'|').toStdString();
    EXPECT_EQ(unchanged.RefreshMode, 0);

    TSimpleDocEditData changed;
    asEdit(changed, id);
    r = run(
        changed,
        [&](TIncomingDocEditorForm* card) {
            // One change goes to the document and one to its way, which lie in two tables, and a
            // single question covers both.
            card->ContentMemo->setPlainText(QStringLiteral("Про ремонт даху"));
            card->OutgoingNumEdit->setText(QStringLiteral("15/3"));
            card->acCommit->trigger();
        },
        QStringLiteral("Так"));
    EXPECT_EQ(r.messages, QStringList{QStringLiteral("Дані було змінено. Ви дійсно бажаєте прийняти зміни?")});
    EXPECT_EQ(changed.RefreshMode, 2);
    EXPECT_EQ(write(QStringLiteral("SELECT DOC_CONTENT FROM INCOMING_DOCUMENTS WHERE INCOMING_DOC_ID=:ID"), {id}),
              QStringLiteral("Про ремонт даху"));
    // LIST joins the numbers of all the document's ways, so a second way added by mistake would
    // show up in the text.
    EXPECT_EQ(write(QStringLiteral("SELECT LIST(DOC_NUM) FROM OBTAINING_WAYS WHERE INCOMING_DOC_ID=:ID"), {id}),
              QStringLiteral("15/3"))
        << "the way is updated, not added";
}

// A property bound to the journal's incoming documents: its page shows, Cancel keeps no value,
// OK stores it with an otherwise unchanged document once the change is agreed, and with a new one
// after its insert.
TEST_F(IncomingCard, AdditionalPropertiesShowWhenBoundAndGoWithTheDocument)
{
    const int id = storedDocument(8);
    TSimpleDocEditData plain;
    asEdit(plain, id);
    run(plain, [&](TIncomingDocEditorForm* card) {
        // Without a bound property the page stays hidden, and the unchanged document is closed
        // with nothing to store.
        EXPECT_FALSE(card->PageControl->isTabVisible(card->PageControl->indexOf(card->AddPropertiesSheet)));
        card->acCommit->trigger();
    });
    EXPECT_EQ(plain.RefreshMode, 0);

    // The kind is 3 for the incoming documents here; the tasks further down are bound with 6. The
    // code contains the journal's key to stay distinct.
    const int link = bindTextProperty(journal_, 3, QStringLiteral("ВП%1").arg(journal_));
    // An assertion inside this helper ends just the helper and not the test, so a later
    // expectation on the stored value reports what followed from it.
    const auto enter = [&](TIncomingDocEditorForm* card, const QString& text) {
        ASSERT_TRUE(card->PageControl->isTabVisible(card->PageControl->indexOf(card->AddPropertiesSheet)));
        ASSERT_TRUE(card->PropertiesFrame);
        auto* edit = qobject_cast<TLazyEdit*>(card->PropertiesFrame->EditorOf(link));
        ASSERT_TRUE(edit);
        edit->setText(text);
    };
    // The value is read in a new transaction of the other connection each time, so it shows what
    // is committed at that moment.
    const auto stored = [&](const Variant& document) {
        auto read = StartTransaction(*other_);
        return proptest::StoredTextValue(*read, link, document.ToInt());
    };
    TSimpleDocEditData cancelled;
    asEdit(cancelled, id);
    // The value is typed and OK is not pressed. After the card has closed there must be no stored
    // value at all, not even an empty one.
    run(cancelled, [&](TIncomingDocEditorForm* card) { enter(card, QStringLiteral("12/3")); });
    EXPECT_FALSE(stored(Variant(id)).isValid());

    TSimpleDocEditData accepted;
    asEdit(accepted, id);
    TRun r = run(
        accepted,
        [&](TIncomingDocEditorForm* card) {
            enter(card, QStringLiteral("12/3"));
            card->acCommit->trigger();
        },
        QStringLiteral("Так"));
    EXPECT_EQ(r.messages, QStringList{Dbesr::_strChangeDataConfirm.toString()});
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(accepted.RefreshMode, 2);
    EXPECT_EQ(stored(Variant(id)).toString(), QStringLiteral("12/3"));

    TSimpleDocEditData added;
    asNew(added, journal_);
    // A new document has no key when the property is typed. Its value can be stored only after the
    // document's insert, under the key that OK brought.
    r = run(added, [&](TIncomingDocEditorForm* card) {
        choose(card);
        card->ContentMemo->setPlainText(QStringLiteral("Про освітлення"));
        card->PagesEdit->setText(QStringLiteral("1"));
        enter(card, QStringLiteral("7/1"));
        card->acCommit->trigger();
    });
    EXPECT_EQ(r.result, 1) << r.messages.join(u'|').toStdString();
    ASSERT_FALSE(added.Id.IsEmptyOrNull());
    EXPECT_EQ(stored(added.Id).toString(), QStringLiteral("7/1"));
}

// A value typed into a property of a stored document is a change of the document: Ctrl+S asks
// before it is kept; No closes the card without it, Cancel keeps the card open with it.
TEST_F(IncomingCard, APropertyAloneTypedIsAskedAboutAsAChangeOfTheDocument)
{
    const int id = storedDocument(10);
    const int link = bindTextProperty(journal_, 3, QStringLiteral("ЗД%1").arg(journal_));
    // The shared check opens the card several times with different answers, so it is given a
    // function that builds a new request for each run and another that tells where this card keeps
    // its property frame.
    expectAPropertyAloneAskedAbout<TIncomingDocEditorForm>(
        id, link,
        [&](const std::function<void(TIncomingDocEditorForm*)>& act, const QString& answer, TSimpleDocEditData& data) {
            asEdit(data, id);
            return run(data, act, answer);
        },
        [](auto* card) -> TAddPropertiesEditFrame* { return card->PropertiesFrame; });
}

// A date typed alone in a date-and-time property, with the clerk's usual masks, is taken at its
// midnight.
TEST_F(IncomingCard, ADateAloneInADateAndTimePropertyIsItsMidnight)
{
    // The object sets the usual entry masks and holds them for the length of the test. It has to
    // be created before the card builds its editors.
    const proptest::DefaultEntryMasks masks;
    const int id = storedDocument(9);
    const int link = bindDateTimeProperty(journal_, 3, QStringLiteral("ДЧ%1").arg(journal_));
    TSimpleDocEditData data;
    asEdit(data, id);
    const TRun r = run(
        data,
        [&](TIncomingDocEditorForm* card) {
            // The property is typed through its page with real entry, as the mask and the reading
            // of a half-filled value are what this test is about.
            proptest::TypeIntoProperty(card->PageControl, card->AddPropertiesSheet, card->PropertiesFrame, link,
                                       proptest::kDateAlone);
            card->acCommit->trigger();
        },
        QStringLiteral("Так"));
    EXPECT_EQ(r.messages, QStringList{Dbesr::_strChangeDataConfirm.toString()});
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(storedTimestamp(link, id), proptest::kDateAloneMidnight);
}

// The single fields as the user leaves them with Enter: each one checked into the document with
// its own message, the focus kept on a refusal; Ctrl+Enter reserves a number of the year; a
// correspondent typed freely is picked from the handbook with his address.
TEST_F(IncomingCard, EnterChecksEachFieldAndCtrlEnterPicksTheNumberAndTheCorrespondent)
{
    const QString corrName = QStringLiteral("Облрада %1").arg(nextKey());
    write(QStringLiteral("INSERT INTO HIGHER_ORGANIZATIONS (HIGHER_ORGANIZATION_ID, HIGHER_ORG_FULL_NAME, ADDRESS) VALUES "
                         "(:I, :N, 'м. Полтава')"),
          {nextKey(), corrName});
    TSimpleDocEditData data;
    asNew(data, journal_);
    QStringList expected;
    const TRun r = run(data, [&](TIncomingDocEditorForm* card) {
        TIncomingDocData& d = card->CardData();
        // The transfer date is put straight into the record without ticking the box. It gives the
        // closing date something to be compared with: 2 April is refused and 3 April accepted.
        d.FIRST_OFFICIAL_DATE = EncodeDate(2026, 4, 3);
        // The cases run in order on one card and build on each other. The outgoing document's
        // empty number is refused because its date was accepted just before, and the
        // correspondent's empty date passes because no number of his has been entered.
        const struct {
            TLazyEdit* edit;
            QString text;
            bool accepted;
            QString message; // empty: none
            QString shown;   // empty: as typed
        } cases[] = {
            {card->DocNumberEdit, QStringLiteral("0"), false, QStringLiteral("Невірний номер вхідного документа."), {}},
            {card->DocNumberEdit, QStringLiteral("012"), true, {}, QStringLiteral("12")},
            {card->DocDateEdit, QStringLiteral("31.02.2026"), false, QStringLiteral("Невірна дата"), {}},
            {card->DocDateEdit, QStringLiteral("02.04.2026"), true, {}, {}},
            {card->PagesEdit, QStringLiteral("0"), false, QStringLiteral("Не визначено кількість сторінок вхідного документа."), {}},
            {card->PagesEdit, QStringLiteral("007"), true, {}, QStringLiteral("7")},
            {card->CloseDateEdit, QStringLiteral("02.04.2026"), false,
             QStringLiteral("Дата зачинення документа не може бути раніш за дату передачі на виконання."), {}},
            {card->CloseDateEdit, QStringLiteral("03.04.2026"), true, {}, {}},
            {card->OutgoingDocDateEdit, QStringLiteral("02.04.2026"), false,
             QStringLiteral("Дата вихідного документа не може бути раніш за дату реєстрації документа."), {}},
            {card->OutgoingDocDateEdit, QStringLiteral("03.04.2026"), true, {}, {}},
            {card->OutgoingDocNumEdit, QString(), false, QStringLiteral("Не вказано номер вихідного документа."), {}},
            {card->OutgoingDateEdit, QString(), true, {}, {}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE((c.edit->objectName() + QStringLiteral(" '") + c.text + u'\'').toStdString());
            c.edit->setText(c.text);
            // The flag goes in as true and the handler clears it to keep the focus. It is the
            // handler's way of refusing, besides the message.
            bool canSet = true;
            c.edit->OnCanSetNextControl(c.edit, canSet);
            EXPECT_EQ(canSet, c.accepted);
            // An accepted number is rewritten in its plain form, 012 as 12 and 007 as 7. A refused
            // text stays as typed, so the clerk can correct it.
            EXPECT_EQ(c.edit->text(), c.shown.isEmpty() ? c.text : c.shown);
            if (!c.message.isEmpty())
                expected.append(c.message);
        }
        // The record has taken the accepted values. The refused zeros that came before them have
        // left no trace.
        EXPECT_EQ(d.INCOMING_DOC_NUM, 12);
        EXPECT_EQ(d.PAGES_COUNT, 7);

        // Ctrl+Enter in the number reserves once a year.
        card->DocDateEdit->setText(QStringLiteral("02.04.2026"));
        // The number reserved when the card opened belongs to 2026 and is remembered to show that
        // the same year does not reserve a second one.
        const int reserved = card->ReservedNumber();
        const auto ctrlEnter = [](QWidget* w) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
            QApplication::sendEvent(w, &key);
        };
        card->DocNumberEdit->clear();
        ctrlEnter(card->DocNumberEdit);
        EXPECT_EQ(card->DocNumberEdit->text(), QString::number(reserved)) << "the same year keeps its number";
        // With the registration moved to 2025 the held number is of the wrong year, so the same
        // key has to reserve another and show it.
        card->DocDateEdit->setText(QStringLiteral("30.12.2025"));
        ctrlEnter(card->DocNumberEdit);
        EXPECT_EQ(card->ReservedNumberYear(), 2025);
        EXPECT_EQ(card->DocNumberEdit->text(), QString::number(card->ReservedNumber()));

        // The correspondent typed freely: Ctrl+Enter picks the one the text names, with his address.
        card->ObtainWayChanged = false;
        // A percent sign is put in after the ninth character, inside the digits of the name. The
        // text is then not the name itself, yet as a pattern it finds this one handbook record.
        card->CorrespondentEdit->setText(corrName.left(9) + QStringLiteral("%") + corrName.mid(9));
        ctrlEnter(card->CorrespondentEdit);
        EXPECT_EQ(card->CorrespondentEdit->text(), corrName);
        EXPECT_EQ(card->AddressEdit->text(), QStringLiteral("м. Полтава"));
        // The flag was cleared before the pick. It must be set again, since the correspondent and
        // his address belong to the way and have to be stored.
        EXPECT_TRUE(card->ObtainWayChanged);
        // Left empty, the correspondent is refused on Enter; right after a pick without a word.
        card->CorrespondentEdit->setText(QStringLiteral("  "));
        // The edit is left twice with blanks and refused both times, yet one message is expected:
        // the refusal right after the pick is silent.
        for (int leave = 0; leave < 2; ++leave) {
            bool canSet = true;
            card->CorrespondentEdit->OnCanSetNextControl(card->CorrespondentEdit, canSet);
            EXPECT_FALSE(canSet);
        }
        expected.append(QStringLiteral("Не визначено кореспондента."));
    });
    // The card came up once. The messages are compared as a whole and in order, so an unexpected
    // question in any step fails here.
    EXPECT_EQ(r.shown, 1);
    EXPECT_EQ(r.messages, expected) << r.messages.join(u'|').toStdString() << " / " << expected.join(u'|').toStdString();
    EXPECT_EQ(reservations(), 0) << "every reservation is given back on Cancel";
}

// The card keeps the sizes of its lists and their columns: what was saved comes back, a tasks
// list stored narrower than it can be comes back at its least width.
TEST_F(IncomingCard, ListSizesAndColumnsComeBackAsSaved)
{
    // The saved sizes go into a registry made for this test, so neither the user's own settings
    // nor those of other tests are touched.
    testsupport::TempRegistry registry;
    const int id = storedDocument(31, 1);
    // The stored document's card at 900 by 700 on its execution page.
    const auto onExecutionPage = [&](const std::function<void(TIncomingDocEditorForm*)>& act) {
        // Each call opens the card anew. What is read back afterwards can thus come just from the
        // saved settings and not from a window still open.
        TSimpleDocEditData data;
        asEdit(data, id);
        run(data, [&](TIncomingDocEditorForm* card) {
            // The size is fixed before the page is shown, because the splitters divide whatever
            // room the window gives them.
            card->resize(900, 700);
            card->PageControl->setCurrentWidget(card->ExecutionSheet);
            QApplication::processEvents();
            act(card);
        });
    };
    const auto save = [&](const std::function<void(TIncomingDocEditorForm*)>& shape, std::uint8_t flags) {
        onExecutionPage([&](TIncomingDocEditorForm* card) {
            shape(card);
            // The store is asked from the card itself, so saving uses the same place that the
            // card's own loading reads.
            std::unique_ptr<TBaseRegistryController> store = card->CreateSettingsStore();
            TDBExtForm* form = card;
            ASSERT_TRUE(store && store->OpenKey(form->GetSettingsPath(true), true));
            form->SaveSettings(flags, store.get());
        });
    };
    int savedTasks = 0;
    save(
        [&](TIncomingDocEditorForm* card) {
            // The position is read back after it was set, since the splitter fits the requested
            // sizes into the room it has. The sizes obtained are what must return later.
            card->GridsSplitter->setSizes({card->ScaleValue(420), card->ScaleValue(400)});
            savedTasks = card->GridsSplitter->sizes().at(0);
            // The width is given in unscaled units and scaled for the screen. It is scaled back
            // when read, so the expected 111 does not depend on the screen's resolution.
            card->TasksGrid->FindColumn(QStringLiteral("TASK_DATE"))->SetWidth(card->ScaleValue(111));
        },
        sfSize | sfGridColumns);
    const auto reopen = [&](int& tasks, int& column) {
        onExecutionPage([&](TIncomingDocEditorForm* card) {
            static_cast<TDBExtForm*>(card)->LoadSettings(nullptr);
            tasks = card->GridsSplitter->sizes().at(0);
            column = card->UnscaleValue(card->TasksGrid->FindColumn(QStringLiteral("TASK_DATE"))->Width());
        });
    };
    int tasks = 0, column = 0;
    reopen(tasks, column);
    // Two pixels of difference are allowed for the sizes and one for the column, as scaling and
    // dividing the room round the values.
    EXPECT_NEAR(tasks, savedTasks, 2);
    EXPECT_NEAR(column, 111, 1);
    // Just the sizes are saved here. The column keeps the width stored in the first round.
    save([](TIncomingDocEditorForm* card) { card->GridsSplitter->setSizes({10, 800}); }, sfSize);
    reopen(tasks, column);
    EXPECT_GE(tasks, 300) << "the tasks list is not narrower than its least width";

    // Neither a drag past the lists nor sizes stored from such a drag collapse the task content
    // or the executives: each comes back at least at its least size.
    // Measured in the splitters' own sizes: a pane moved out of sight keeps its widget's size.
    const auto paneOf = [](QSplitter* splitter, QWidget* inside) {
        // The splitter's direct child that holds the widget is looked for, as the widget may sit
        // deeper inside a panel. The size is taken from the splitter at the same index.
        for (int i = 0; i < splitter->count(); ++i)
            if (splitter->widget(i) == inside || splitter->widget(i)->isAncestorOf(inside))
                return splitter->sizes().at(i);
        ADD_FAILURE() << "no pane of " << splitter->objectName().toStdString() << " holds the widget";
        return 0;
    };
    const auto panes = [&](TIncomingDocEditorForm* card) {
        return std::pair{paneOf(card->Splitter, card->TaskContentMemo), paneOf(card->GridsSplitter, card->ExecutivesGrid)};
    };
    save(
        [&](TIncomingDocEditorForm* card) {
            for (QSplitter* splitter : {card->Splitter, card->GridsSplitter}) {
                // The second pane is first pushed to nothing by the program and then dragged far
                // beyond the end with the mouse, so both ways of collapsing it are tried.
                splitter->setSizes({4000, 0});
                QSplitterHandle* handle = splitter->handle(1);
                const QPoint from = handle->rect().center();
                const QPoint far = handle->mapToGlobal(from) + QPoint(3000, 3000);
                QTest::mousePress(handle, Qt::LeftButton, {}, from);
                // The move event is built by hand because it has to carry the pressed left button.
                // Without the button the handle would take it as a plain move and not as a drag.
                QMouseEvent move(QEvent::MouseMove, handle->mapFromGlobal(far), far, Qt::NoButton, Qt::LeftButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(handle, &move);
                QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(far));
            }
            const auto [content, executives] = panes(card);
            // The limits are checked in the card that was dragged and once more below in a card
            // that loads the saved sizes.
            EXPECT_GE(content, card->ScaleValue(71));
            EXPECT_GE(executives, card->ScaleValue(292));
        },
        sfSize);
    onExecutionPage([&](TIncomingDocEditorForm* card) {
        static_cast<TDBExtForm*>(card)->LoadSettings(nullptr);
        QApplication::processEvents();
        const auto [content, executives] = panes(card);
        EXPECT_GE(content, card->ScaleValue(71)) << "the task content comes back at its least height";
        EXPECT_GE(executives, card->ScaleValue(292)) << "the executives come back at their least width";
    });
}

// The income list stores the edited way silently when it is complete, opens the window of the
// ways on the document in the card's transaction and shows what the window left in the card.
TEST_F(IncomingCard, TheIncomeListStoresACompleteEditedWayAndShowsWhatTheWindowLeft)
{
    // What one opening of the window was handed. The defaults are the wrong answers, so a value
    // that was not filled in shows up as a failure.
    struct TOpening {
        bool hasDocument = false;
        bool sameTransaction = false;
        bool readOnly = true;
        QVariant wayId;
    };
    QList<TOpening> openings;
    TIncomingDocEditorForm* current = nullptr;
    RegisterWindow(wcObtainWaysAndExtTasksEditor, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        auto* filter = dynamic_cast<TObtainingWaysFilter*>(a.OpenParams);
        EXPECT_NE(filter, nullptr);
        if (filter && filter->IncomingDocRecord && filter->CorrespondentPick) {
            // The key of the way is kept as an invalid value when the card has none yet, which
            // tells an unsaved way from a stored one.
            openings.append({filter->IncomingDocRecord->HasId(), a.Transaction == current->WorkQuery()->Transaction(),
                             filter->CardReadOnly, filter->CorrespondentPick->Id.IsEmptyOrNull() ? QVariant()
                                                                                          : QVariant(filter->CorrespondentPick->Id.ToInt())});
            // The window wrote the way's number anew.
            filter->CorrespondentPick->CORR_DOC_NUM = QStringLiteral("15/9");
            filter->Modified = true;
        }
        return formtest::ClosedWindow(2);
    });
    TSimpleDocEditData data;
    asNew(data, journal_);
    bool changedAfterLateDate = true;
    QVariant firstWay, secondWay;
    QString shownNumber;
    const TRun r = run(data, [&](TIncomingDocEditorForm* card) {
        current = card;
        // The window is closed by a result of 2, and still its change has to reach the card,
        // because it is told by the Modified flag and not by the result.
        ASSERT_TRUE(card->acIncomeList->isEnabled());
        EXPECT_EQ(card->acIncomeList->shortcut(), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_R));
        choose(card);
        card->ContentMemo->setPlainText(QStringLiteral("Про ремонт"));
        card->PagesEdit->setText(QStringLiteral("1"));
        // A way dated after the registration is not stored, and no word is said.
        card->OutgoingDateEdit->setText(QStringLiteral("05.04.2026"));
        card->OutgoingNumEdit->setText(QStringLiteral("15/2"));
        // The unsaved change of the way is the precondition of the step: the card has something it
        // could store and must decide not to, as 5 April lies after the registration on 2 April.
        ASSERT_TRUE(card->ObtainWayChanged);
        card->acIncomeList->trigger();
        // After the window reported its own change, the card shows the way as read from it, and
        // the earlier typing no longer counts as a pending change.
        changedAfterLateDate = card->ObtainWayChanged;
        shownNumber = card->OutgoingNumEdit->text();
        // A complete way is inserted once and then updated.
        card->OutgoingDateEdit->setText(QStringLiteral("30.03.2026"));
        card->acIncomeList->trigger();
        // The way's key is remembered after the first storing. The next opening changes just the
        // address and must keep this key.
        firstWay = QVariant(card->CardData().OBTAIN_WAY_ID.Id.ToInt());
        card->AddressEdit->setText(QStringLiteral("м. Київ"));
        card->acIncomeList->trigger();
        secondWay = QVariant(card->CardData().OBTAIN_WAY_ID.Id.ToInt());
        // Away from the main page the command does nothing.
        ASSERT_TRUE(card->SwitchToPage(1));
        // The command is triggered away from the main page and must not open the window. The count
        // of three openings below leaves no room for a fourth.
        card->acIncomeList->trigger();
        card->acCommit->trigger();
    });
    RegisterWindow(wcObtainWaysAndExtTasksEditor, {});
    EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join(u'|').toStdString();
    ASSERT_EQ(openings.size(), 3);
    for (const TOpening& o : openings) {
        EXPECT_TRUE(o.hasDocument) << "the document is inserted before its ways are shown";
        EXPECT_TRUE(o.sameTransaction);
        EXPECT_FALSE(o.readOnly);
    }
    // The first opening had no key for the way, and the second has the one just stored, so the
    // card stores a complete way before it opens the window.
    EXPECT_FALSE(openings[0].wayId.isValid()) << "the late way was not stored";
    EXPECT_FALSE(changedAfterLateDate);
    EXPECT_EQ(shownNumber, QStringLiteral("15/9")) << "the card shows the way as the window left it";
    EXPECT_EQ(openings[1].wayId, firstWay);
    EXPECT_EQ(secondWay, firstWay) << "the stored way is updated, not added again";
    ASSERT_EQ(data.RefreshMode, 1);
    // The totals are read over the other connection. One row with the last address and the number
    // that the window wrote shows that the insert and the later updates went to the same way.
    const QVariantList way = FirstRow(*StartTransaction(*other_),
                                      QStringLiteral("SELECT COUNT(*), MAX(ADDRESS), MAX(DOC_NUM) FROM OBTAINING_WAYS "
                                                     "WHERE INCOMING_DOC_ID=:D"),
                                      {data.Id.ToInt()});
    ASSERT_EQ(way.size(), 3);
    EXPECT_EQ(way[0].toInt(), 1);
    EXPECT_EQ(way[1].toString(), QStringLiteral("м. Київ"));
    EXPECT_EQ(way[2].toString(), QStringLiteral("15/9"));
}

TEST_F(IncomingCard, ADocumentLockedElsewhereOpensReadOnlyWithTheLockMessageAndStoresNothing)
{
    const int id = storedDocument(8);
    // The error handling of the application is set up here, since it turns a lock conflict into
    // the message that the test expects.
    TellLockConflictsAsTheApplication();
    auto holder = StartTransaction(*other_);
    // The other user holds the row with an open transaction for as long as the card is shown. The
    // card has to find out about it when it tries to lock the document for itself.
    Scalar(*holder, QStringLiteral("SELECT INCOMING_DOC_ID FROM INCOMING_DOCUMENTS WHERE INCOMING_DOC_ID=:ID WITH LOCK"),
           {id});
    TSimpleDocEditData data;
    // Rights to the tasks alone are enough to need the lock.
    asEdit(data, id, 0x1 | 0x40);
    bool readOnly = false, contentReadOnly = false, commitOffered = true;
    // All bits are set at the start, so the later check that no right to change is left fails when
    // the value has not been read from the card.
    std::uint32_t rights = ~0u;
    QString caption;
    const TRun r = run(data, [&](TIncomingDocEditorForm* card) {
        caption = card->windowTitle();
        readOnly = card->ReadOnly();
        contentReadOnly = card->ContentMemo->isReadOnly();
        commitOffered = card->acCommit->isEnabled();
        rights = card->DocAccessRights();
        // The text is changed past the read-only state and OK is triggered although it is not
        // offered. Neither may reach the table, which the last check confirms.
        card->ContentMemo->setPlainText(QStringLiteral("Чужа правка"));
        card->acCommit->trigger();
    });
    holder->Rollback();
    EXPECT_EQ(r.messages, QStringList{Asr::_msgRecordIsLock.toString()});
    EXPECT_EQ(r.shown, 1);
    EXPECT_TRUE(readOnly);
    EXPECT_TRUE(contentReadOnly);
    EXPECT_FALSE(commitOffered);
    EXPECT_TRUE(caption.endsWith(QStringLiteral("(лише перегляд)"))) << caption.toStdString();
    // The rights that the card works with are reduced by all the rights to change, whatever the
    // clerk was given. Each command that depends on them is then closed as well.
    EXPECT_EQ(rights & TIncomingDocEditorForm::kChangeRights, 0u);
    EXPECT_EQ(data.RefreshMode, 0);
    EXPECT_EQ(write(QStringLiteral("SELECT DOC_CONTENT FROM INCOMING_DOCUMENTS WHERE INCOMING_DOC_ID=:ID"), {id}),
              QStringLiteral("Про ремонт"));
}

TEST_F(IncomingCard, RefusalsToOpenShowNoCard)
{
    const int deleted = storedDocument(11);
    // The way is deleted before its document, because it refers to the document by key.
    write(QStringLiteral("DELETE FROM OBTAINING_WAYS WHERE INCOMING_DOC_ID=:ID"), {deleted});
    write(QStringLiteral("DELETE FROM INCOMING_DOCUMENTS WHERE INCOMING_DOC_ID=:ID"), {deleted});
    const int hidden = storedDocument(12);
    struct Case {
        const char* what;
        std::function<void(TSimpleDocEditData&)> request;
        bool ordinaryUser;
        int result;
        QStringList messages;
    };
    // The refusals have their own codes: -1 for an action or a registration that is not allowed,
    // -2 for a document that is gone and -3 for one the user may not view. The copy is refused
    // without any message.
    const Case cases[] = {
        {"a copy", [&](TSimpleDocEditData& d) {
             d.Action = TDBActionClass(typeid(TDBFDuplicateRecord));
             d.Id = Variant(hidden);
         }, false, -1, {}},
        {"no right to register", [&](TSimpleDocEditData& d) { asNew(d, journal_); }, true, -1,
         {QStringLiteral("Ви не маєте прав на реєстрацію документів у поточному журналі.")}},
        {"deleted meanwhile", [&](TSimpleDocEditData& d) { asEdit(d, deleted); }, false, -2,
         {QStringLiteral("Обраний запис був видалений іншим користувачем або став недосяжним.")}},
        {"not to be viewed", [&](TSimpleDocEditData& d) { asEdit(d, hidden); }, true, -3,
         {QStringLiteral("Ви не маєте прав на перегляд даних про цей документ.")}},
    };
    for (const Case& c : cases) {
        // The ordinary user holds no rights in the journal. The request itself asks with all
        // rights, so the refusal must come from what the card finds out about the signed-in user.
        ActAs(*database_, c.ordinaryUser ? 2 : 1, !c.ordinaryUser);
        TSimpleDocEditData data;
        c.request(data);
        // The callback is empty, as no card may come up. If one did, the count of shown cards
        // would tell.
        const TRun r = run(data, [](TIncomingDocEditorForm*) {});
        EXPECT_EQ(r.shown, 0) << c.what;
        EXPECT_EQ(data.RefreshMode, c.result) << c.what;
        EXPECT_EQ(r.messages, c.messages) << c.what;
        // A refused opening must leave no reserved number behind, not even for the request to
        // register a new document.
        EXPECT_EQ(reservations(), 0) << c.what;
    }
    ActAs(*database_, 1, true);
}

// The tasks of a transferred document, given on it by the first official and handed to a stand-in
// of the task card that writes in the card's transaction as the task card does.
class IncomingCardTasks : public IncomingCard {
protected:
    // The official is stored before the document, since the transfer refers to him by key.
    void SetUp() override
    {
        IncomingCard::SetUp();
        official_ = nextKey();
        write(QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, LASTNAME) VALUES (:I, 'Коваленко Петро')"),
              {official_});
        transferredDocument(90);
    }
    // A document transferred to the official, the one the card opens.
    void transferredDocument(int number)
    {
        document_ = storedDocument(number, 1);
        // Phase 1 needs the first official to be acceptable to the card. The resolve-by date is
        // the time at which the storedDocument() row was registered, a day later.
        write(QStringLiteral("UPDATE INCOMING_DOCUMENTS SET FIRST_OFFICIAL_ID=:O, DESIRED_CONSIDERATION_DATE="
                             "TIMESTAMP '2026-03-11 10:00' WHERE INCOMING_DOC_ID=:D"),
              {official_, document_});
    }
    void TearDown() override
    {
        // The launchers are emptied before the base goes down. The tests hand them lambdas that
        // refer to their locals, which no longer exist at this point.
        ShowTaskEditor.Register({});
        ShowTaskStageEditor.Register({});
        IncomingCard::TearDown();
    }
    // A task of the document, written in the transaction.
    static int addTask(TIBTransaction& tr, int journal, int document)
    {
        // The task and its link are written in the transaction that is passed, and the caller
        // decides about the commit. The tests use this both for rows prepared outside and for work
        // done inside the card's transaction.
        const int task = Scalar(tr, QStringLiteral("INSERT INTO TASKS (REG_JOURNAL_ID, TASK_DATE, TASK_PARAMS, "
                                                   "TASK_CONTENT) VALUES (:J, CURRENT_TIMESTAMP, 1, 'Розглянути') "
                                                   "RETURNING TASK_ID"),
                         {journal})
                             .toInt();
        Scalar(tr, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_REG_JOURNAL_ID, PARENT_INCOMING_DOC_ID, "
                                  "CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) VALUES (103, :J, :D, :J, :T)"),
               {journal, document, task});
        return task;
    }
    int committedTask()
    {
        auto tr = StartTransaction(*other_);
        const int task = addTask(*tr, journal_, document_);
        tr->Commit();
        return task;
    }
    static int tasksInCard(TIncomingDocEditorForm* card)
    {
        // The count goes through the card's own query and so includes work that is not committed
        // yet. The query is closed before and after, as the card uses it for other statements.
        TIBQuery* q = card->WorkQuery()->Query();
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT COUNT(*) AS N FROM LINKS WHERE LINK_TYPE=103 AND PARENT_INCOMING_DOC_ID=:D"));
        q->ParamByName(QStringLiteral("D")).SetValue(card->CardData().Id);
        q->Open();
        const int n = q->FieldByName(QStringLiteral("N")).AsInteger();
        q->Close();
        return n;
    }
    static void openTasksPage(TIncomingDocEditorForm* card)
    {
        // The page is shown first and its events handled, then the list gets the focus and the
        // mode. A list on a hidden page could not take the focus.
        card->PageControl->setCurrentWidget(card->ExecutionSheet);
        QApplication::processEvents();
        card->TasksGrid->setFocus();
        card->Tasks().SetActiveGridMode(TIncomingCardTasks::Tasks);
    }
    // Gives a task on the document through the real task card: its first executive chosen, its
    // content typed, accepted. Answers how many times the task card came up.
    static int giveTask(TIncomingDocEditorForm* card, int executive, const QString& content,
                        const std::function<void(TTaskEditorForm*)>& seen = {})
    {
        // The scripts are nested: the outer one waits for the task card, and the inner one for the
        // card of an executive that the task card opens. Each has to exist before the command that
        // brings its window up.
        DialogScript<TTaskEditorForm> script([&](TTaskEditorForm* task) {
            if (seen)
                seen(task);
            {
                DialogScript<TTaskPartEditorForm> part([&](TTaskPartEditorForm* p) {
                    TTaskPartData& d = p->Data();
                    // The key, the shown name and the edits are set one after another, as the
                    // clerk's choice in the lookup would do together. Without the last step the
                    // window would still show the old text.
                    d.TASK_EXECUTIVE_ID.Key = Variant(executive);
                    d.TASK_EXECUTIVE_ID.SetValue(0, Variant(QStringLiteral("Відділ листування")));
                    d.TASK_EXECUTIVE_ID.UpdateEditors(nullptr);
                    d.EXECUTIVE_CLASS = 0;
                    p->acCommit->trigger();
                    // If the executive's card refuses its data and stays open, it is cancelled
                    // here, since the test would otherwise wait for it without end.
                    if (p->isVisible())
                        p->acCancel->trigger();
                });
                RunBetweenActions(task, [&] { task->DoRecordAction(TDBActionClass(typeid(TDBFAddRecord)), nullptr); });
            }
            task->TaskContentMemo->setPlainText(content);
            task->acCommit->trigger();
            // The same goes for the task card, with a failure added: a task that was not accepted
            // must not pass unnoticed.
            if (task->isVisible()) {
                ADD_FAILURE() << "the task card stayed open";
                task->acCancel->trigger();
            }
        });
        RunBetweenActions(card, [&] { card->DoRecordAction(TDBActionClass(typeid(TDBFAddRecord)), nullptr); });
        return script.Count;
    }
    // The task's term follows the resolve-by date, which must still lie ahead.
    void keepDocumentCurrent()
    {
        // The registration and the transfer are set to today and the resolve-by date to tomorrow,
        // so a term proposed from it does not lie in the past on the day of the run.
        write(QStringLiteral("UPDATE INCOMING_DOCUMENTS SET INCOMING_DOC_DATE=CURRENT_DATE, FIRST_OFFICIAL_DATE=CURRENT_DATE, "
                             "DESIRED_CONSIDERATION_DATE=DATEADD(1 DAY TO CURRENT_DATE) WHERE INCOMING_DOC_ID=:D"),
              {document_});
    }
    // The stage editor of the closing, as a window the closing waits for.
    static TDBExtForm* stageEditorDouble(QWidget* owner)
    {
        // The window belongs to the caller's owner. Its object name is how closeAccepted()
        // recognises it among the other dialogs that may come up.
        auto* form = new formtest::SampleForm(owner, true, nullptr, false);
        form->setObjectName(QStringLiteral("StageEditorDouble"));
        return form;
    }
    // Ticks the closing and accepts its stage editor.
    static void closeAccepted(TIncomingDocEditorForm* card)
    {
        // The script has to exist before the click, because the click returns only after the
        // closing has dealt with the stage editor.
        DialogScript<TDBExtForm> accept([](TDBExtForm* dialog) {
            if (dialog->objectName() == QStringLiteral("StageEditorDouble")) {
                // A result of 1 stands for acceptance. It is set before the window closes, as the
                // closing reads it from the window afterwards.
                dialog->ExecResult = 1;
                dialog->close();
            }
        });
        card->ClosedCheckBox->click();
    }
    int official_ = 0;
    int document_ = 0;
};

// The tasks list joins a property only for a spare column it shows, which brings the task's value.
TEST_F(IncomingCardTasks, TheTasksListShowsABoundPropertyInItsSpareColumn)
{
    const int task = committedTask();
    const QString code = QStringLiteral("ДП%1").arg(journal_);
    // The kind 6 binds the property to tasks, and the value is stored under the task's key and not
    // under the document's.
    storeTextValue(bindTextProperty(journal_, 6, code), 6, task, QStringLiteral("терміново"));
    TSimpleDocEditData data;
    asEdit(data, document_);
    run(data, [&](TIncomingDocEditorForm* card) {
        openTasksPage(card);
        TIBQuery* q = card->Tasks().Query(TIncomingCardTasks::Tasks);
        // The spare column exists from the start and is hidden. As long as it stays so, the
        // statement must not call the function that fetches property values.
        EXPECT_FALSE(FindExtColumn(card->TasksGrid, QStringLiteral("AP1"))->Visible());
        card->Tasks().QueryData(1, Variant(), true);
        EXPECT_FALSE(q->SQL().join(u' ').contains(QStringLiteral("GETADDPROPERTYDATA")));
        proptest::ShowTextPropertyColumn(card->TasksGrid, QStringLiteral("AP1"), code, 6);
        card->Tasks().QueryData(1, Variant(), true);
        // One call is expected for the one column shown. A second would mean that hidden spare
        // columns are joined too.
        EXPECT_EQ(q->SQL().join(u' ').count(QStringLiteral("GETADDPROPERTYDATA")), 1);
        ASSERT_TRUE(q->Active() && !q->IsEmpty());
        EXPECT_EQ(q->FieldByName(QStringLiteral("AP1")).AsString(), QStringLiteral("терміново"));
    });
}

// What the task card is handed: the author on the first task, the subordinate type after it, and
// a task edited read-only without the right to manage the document's tasks; the records offered
// follow the rights and the list.
TEST_F(IncomingCardTasks, TheTaskCardIsHandedTheDocumentAndTheTaskAsTheRightsAndTheListSay)
{
    struct TCase {
        const char* what;
        std::int64_t rights;
        bool withTask;
        TDBActionClass action;
        bool offered;
        bool authorSet;
        std::uint32_t type;
        bool readOnly;
    };
    // The value 0x7BF is the full set 0x7FF without 0x40, the right to the document's tasks. The
    // type handed over is 1 for the first task and 2 for a further one, and the author is preset
    // for the first task alone. Without the right a task can still be opened, but read-only.
    const TCase cases[] = {
        {"the first task", -1, false, typeid(TDBFAddRecord), true, true, 1, false},
        {"a further task", -1, true, typeid(TDBFAddRecord), true, false, 2, false},
        {"an edit with the tasks right", -1, true, typeid(TDBFEditRecord), true, false, 1, false},
        {"an edit without the tasks right", 0x7BF, true, typeid(TDBFEditRecord), true, false, 1, true},
        {"no adding without the tasks right", 0x7BF, true, typeid(TDBFAddRecord), false, false, 0, false},
        {"no deleting without the tasks right", 0x7BF, true, typeid(TDBFDeleteRecord), false, false, 0, false},
        {"no editing of an empty list", -1, false, typeid(TDBFEditRecord), false, false, 0, false},
    };
    for (const TCase& c : cases) {
        // The fixture is set up again for each case, so each one starts with a new journal and a
        // document that has no tasks of the case before.
        SetUp();
        if (c.withTask)
            committedTask();
        int cards = 0;
        TTaskData handed;
        ShowTaskEditor.Register([&](TTaskData& task, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
            ++cards;
            // The record is copied because the card's own one is gone when it is checked. The
            // read-only mark is copied separately, so that the check does not depend on what
            // Assign takes over.
            handed.Assign(task);
            handed.ReadOnly = task.ReadOnly;
            // Returning no window tells the card that nothing was stored, which is enough here, as
            // just the handed data matters.
            return nullptr;
        });
        TSimpleDocEditData data;
        asEdit(data, document_, c.rights);
        bool offered = false;
        const TRun r = run(data, [&](TIncomingDocEditorForm* card) {
            openTasksPage(card);
            // The offer is read after the page has been opened and the list activated, since the
            // supported commands depend on the list and on its current row.
            offered = card->SupportedActions.Contains(c.action);
            if (offered && c.action != TDBActionClass(typeid(TDBFDeleteRecord)))
                card->DoRecordAction(c.action, nullptr);
        });
        EXPECT_EQ(offered, c.offered) << c.what;
        EXPECT_EQ(r.messages, QStringList()) << c.what << r.messages.join(u'|').toStdString();
        if (c.offered) {
            ASSERT_EQ(cards, 1) << c.what;
            EXPECT_EQ(handed.FDocumentId, Variant(document_)) << c.what;
            EXPECT_EQ(handed.FFirstOfficial.Key, Variant(official_)) << c.what;
            EXPECT_EQ(!handed.FManager.Key.IsEmptyOrNull(), c.authorSet) << c.what;
            EXPECT_EQ(handed.GetTaskType(), c.type) << c.what;
            EXPECT_EQ(handed.ReadOnly, c.readOnly) << c.what;
        }
        TearDown();
    }
}

// The real task card on the card's transaction: the first task is given by the author on the
// document with its executive and content and committed with the document; without the right
// to manage the document's tasks an existing task opens read-only and stores nothing.
TEST_F(IncomingCardTasks, TheRealTaskCardGivesATaskOnTheDocumentAndOpensReadOnlyWithoutTheRight)
{
    RegisterTaskCardWindows();
    const int executive = nextKey();
    write(QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_ID, EXECUTIVE_NAME) VALUES (:I, 'Відділ листування')"), {executive});
    // The real task card checks its term, so the document needs dates that are still ahead.
    keepDocumentCurrent();
    TSimpleDocEditData data;
    asEdit(data, document_);
    int shown = 0, listed = 0;
    QVariant documentHanded, managerHanded;
    const TRun r = run(
        data,
        [&](TIncomingDocEditorForm* card) {
            openTasksPage(card);
            // The extra function looks at the task before anything is entered, so it sees what the
            // document's card handed over and not what the test typed.
            shown = giveTask(card, executive, QStringLiteral("Підготувати відповідь"), [&](TTaskEditorForm* task) {
                documentHanded = QVariant(task->Task().FDocumentId.ToInt());
                managerHanded = task->Task().FManager.Key.IsEmptyOrNull() ? QVariant() : QVariant(task->Task().FManager.Key.ToInt());
            });
            listed = card->Tasks().Query(TIncomingCardTasks::Tasks)->RecordCount();
            // The task has been written in the card's transaction so far. This OK commits it
            // together with the document, and the count below reads it from outside.
            card->acCommit->trigger();
        },
        QStringLiteral("Так"));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(documentHanded, QVariant(document_));
    EXPECT_EQ(managerHanded, QVariant(official_)) << "the first task is given by the document's first official";
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(data.RefreshMode, 2) << r.messages.join(u'|').toStdString();
    // The link and the content are counted together, so the row must be the task given here and
    // must hang on this document.
    EXPECT_EQ(write(QStringLiteral("SELECT COUNT(*) FROM LINKS L JOIN TASKS T ON T.TASK_ID=L.CHILD_TASK_ID WHERE "
                                   "L.LINK_TYPE=103 AND L.PARENT_INCOMING_DOC_ID=:D AND T.TASK_CONTENT='Підготувати відповідь'"),
                    {document_})
                  .toInt(),
              1);

    // Without the right 0x40 the task is viewed only.
    TSimpleDocEditData view;
    asEdit(view, document_, 0x7BF);
    bool readOnly = false, commitOffered = true;
    run(view, [&](TIncomingDocEditorForm* card) {
        openTasksPage(card);
        DialogScript<TTaskEditorForm> script([&](TTaskEditorForm* task) {
            readOnly = task->Task().ReadOnly;
            // Offering OK or leaving the content open would each be enough to change the task, so
            // either of them makes the value true.
            commitOffered = task->acCommit->isEnabled() && !task->TaskContentMemo->isReadOnly();
            task->acCancel->trigger();
        });
        // The card must ask for the edit although the right is absent, because viewing a task is
        // allowed. The script counts that the window came up.
        RunBetweenActions(card, [&] { card->DoRecordAction(TDBActionClass(typeid(TDBFEditRecord)), nullptr); });
        EXPECT_EQ(script.Count, 1);
    });
    EXPECT_TRUE(readOnly);
    EXPECT_FALSE(commitOffered);
}

// One task card's work sits under the savepoint: kept when the card stored a change, taken back
// when it was cancelled, and taken back with its flag cleared before a failure of the task card
// goes on to be shown.
TEST_F(IncomingCardTasks, TheTaskCardsWorkIsKeptOnlyWhenItStoredAChange)
{
    enum class TEnd { Stored, Cancelled, Failed };
    struct TCase {
        const char* what;
        TEnd end;
        int tasks;
    };
    // In all three cases the double has already written a task when the end is decided, so the
    // expected number depends just on what the card does with that work.
    const TCase cases[] = {{"stored", TEnd::Stored, 1}, {"cancelled", TEnd::Cancelled, 0}, {"failed", TEnd::Failed, 0}};
    for (const TCase& c : cases) {
        int written = 0;
        ShowTaskEditor.Register([&](TTaskData& task, QWidget* owner, TIBDatabase*, TIBTransaction* tr) -> TDBExtForm* {
            // The rows are written first and then the case ends in its own way. Writing nothing
            // would hide whether the savepoint was rolled back.
            written = addTask(*tr, journal_, document_);
            task.Id = Variant(written);
            task.FContent = QStringLiteral("Нове доручення");
            if (c.end == TEnd::Failed)
                throw EIBError(-902, 335544344, QStringLiteral("I/O error"));
            if (c.end == TEnd::Cancelled)
                return nullptr;
            // For the stored case a real window is returned, since the card waits for it and reads
            // its result. The script below closes it with 1.
            auto* form = new formtest::SampleForm(owner, true, nullptr, false);
            form->setObjectName(QStringLiteral("TaskCardDouble"));
            return form;
        });
        TSimpleDocEditData data;
        asEdit(data, document_);
        int tasks = -1;
        bool savepoint = true, changed = false, onTask = false, thrown = false;
        run(data, [&](TIncomingDocEditorForm* card) {
            openTasksPage(card);
            DialogScript<TDBExtForm> answer([](TDBExtForm* dialog) {
                if (dialog->objectName() == QStringLiteral("TaskCardDouble")) {
                    dialog->ExecResult = 1;
                    dialog->close();
                }
            });
            // The failure is expected to leave the command, and it is caught here so that it does
            // not escape through the event handling around the card.
            try {
                card->DoRecordAction(typeid(TDBFAddRecord), nullptr);
            } catch (const EIBError&) {
                thrown = true;
            }
            // In each case the savepoint must be gone afterwards: released after a stored task,
            // rolled back after the other two. One left standing would take later work into its
            // rollback.
            savepoint = card->Tasks().Savepoint().IsSet();
            changed = card->Tasks().Changed();
            tasks = tasksInCard(card);
            TIBQuery* list = card->Tasks().Query(TIncomingCardTasks::Tasks);
            // The list must be open and stand on the new task after it was stored, so the clerk
            // finds it at once.
            onTask = list->Active() && !list->IsEmpty() && list->FieldByName(QStringLiteral("TASK_ID")).AsInteger() == written;
        });
        EXPECT_EQ(tasks, c.tasks) << c.what;
        EXPECT_FALSE(savepoint) << c.what;
        EXPECT_EQ(changed, c.end == TEnd::Stored) << c.what;
        EXPECT_EQ(onTask, c.end == TEnd::Stored) << c.what;
        EXPECT_EQ(thrown, c.end == TEnd::Failed) << c.what;
    }
}

// A task is deleted only when nothing was linked to it and no executive accepted it; the count of
// the executives is that of the current task.
TEST_F(IncomingCardTasks, DeletingRefusesATaskTakenUpAndCountsFollowTheCurrentTask)
{
    auto& confirmations = GetApplicationSettings().Confirmations;
    const bool savedDelete = confirmations.DeleteRecord;
    // The question before a deletion is switched off, so the messages that are left are the
    // refusal and the question at closing.
    confirmations.DeleteRecord = false;
    struct TCase {
        const char* what;
        const char* taking; // a statement over the task :T, or none
        QStringList messages;
        int tasks;
    };
    const QString taken = QStringLiteral("Обране доручення вже прийняте до виконання та не може бути видалено.");
    // A deleted task is work of the card: closing it without storing asks first.
    const QString discard = QStringLiteral("Дані було змінено. Закрити вікно без збереження змін?");
    // A task counts as taken up when an executive has accepted it or when a document was linked to
    // it through a link of type 104. Both are told with the same words, and the task stays in the
    // list.
    const TCase cases[] = {
        {"a free task", nullptr, {discard}, 0},
        {"accepted by an executive", "UPDATE TASKS SET IS_ACCEPT_BY_EXECUTIVE=1 WHERE TASK_ID=:T", {taken}, 1},
        {"a document linked to it",
         "INSERT INTO LINKS (LINK_TYPE, PARENT_TASK_ID, CHILD_INCOMING_DOC_ID) SELECT 104, :T, MIN(INCOMING_DOC_ID) "
         "FROM INCOMING_DOCUMENTS",
         {taken},
         1},
    };
    for (const TCase& c : cases) {
        const int task = committedTask();
        write(QStringLiteral("INSERT INTO TASK_PARTS (TASK_ID) VALUES (:T)"), {task});
        if (c.taking)
            write(QString::fromLatin1(c.taking), {task});
        TSimpleDocEditData data;
        asEdit(data, document_);
        int tasks = -1;
        std::int64_t parts = -1;
        const TRun r = run(data, [&](TIncomingDocEditorForm* card) {
            openTasksPage(card);
            // The count depends on the active list. With the executives active it counts the parts
            // of the current task, of which one was written, and the mode is put back before the
            // deletion.
            card->Tasks().SetActiveGridMode(TIncomingCardTasks::Executives);
            parts = card->Tasks().Count(*card->WorkQuery()->Query());
            card->Tasks().SetActiveGridMode(TIncomingCardTasks::Tasks);
            card->DoRecordAction(typeid(TDBFDeleteRecord), nullptr);
            tasks = tasksInCard(card);
        });
        EXPECT_EQ(r.messages, c.messages) << c.what;
        EXPECT_EQ(tasks, c.tasks) << c.what;
        EXPECT_EQ(parts, 1) << c.what;
        // The next case finds the document with its one task only.
        write(QStringLiteral("UPDATE TASKS SET IS_ACCEPT_BY_EXECUTIVE=0 WHERE TASK_ID=:T"), {task});
        // The links that hang on the task are removed before the task itself, as they refer to it
        // by key.
        write(QStringLiteral("DELETE FROM LINKS WHERE PARENT_TASK_ID=:T"), {task});
        write(QStringLiteral("DELETE FROM TASKS WHERE TASK_ID=:T"), {task});
    }
    // The setting belongs to the whole application and not to the card, so the earlier value is
    // put back for the tests that follow.
    confirmations.DeleteRecord = savedDelete;
}

// Enter in the tasks list goes on to the executives of the current task; the card stays open.
TEST_F(IncomingCardTasks, EnterInTheTasksGoesOnToTheExecutivesOfTheTask)
{
    write(QStringLiteral("INSERT INTO TASK_PARTS (TASK_ID) VALUES (:T)"), {committedTask()});
    TSimpleDocEditData data;
    asEdit(data, document_);
    run(data, [&](TIncomingDocEditorForm* card) {
        openTasksPage(card);
        // The list is read with its data before the key is sent, since Enter can go on to the
        // executives just when there is a current task.
        card->Tasks().QueryData(1, Variant(), true);
        ASSERT_TRUE(card->Tasks().HasTasks());
        QTest::keyClick(card->TasksGrid, Qt::Key_Return);
        EXPECT_EQ(card->focusWidget(), card->ExecutivesGrid);
        EXPECT_TRUE(card->isVisible());
    });
}

// The manager's change of a task takes all its parts; a part that another user moved on meanwhile
// is told once and the stage editor still opens on the fresh row when it allows a change.
TEST_F(IncomingCardTasks, AStageChangeReadsTheRowAgainAndTellsAChangeOfAnotherUser)
{
    struct TCase {
        const char* what;
        bool executives;
        bool movedMeanwhile;
    };
    // The second and the third case differ in the other user's step alone. What the third one adds
    // is therefore the message, and the editor opens in both.
    const TCase cases[] = {
        {"the task as manager", false, false},
        {"a part as manager", true, false},
        {"a part moved on by another user", true, true},
    };
    int number = 100;
    for (const TCase& c : cases) {
        transferredDocument(++number);
        const int task = committedTask();
        auto tr = StartTransaction(*other_);
        // Two executives are given to the one task. As a whole the task is changed for both parts,
        // while the executives' list changes the current one.
        const int first = tasktest::AddPart(*tr, task, tasktest::AddExecutive(*tr, QStringLiteral("Виконавець 1")));
        const int second = tasktest::AddPart(*tr, task, tasktest::AddExecutive(*tr, QStringLiteral("Виконавець 2")));
        tr->Commit();
        int editors = 0;
        QString parts;
        ShowTaskStageEditor.Register([&](TTaskStageData& stage, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
            ++editors;
            // The keys of the parts arrive as a comma-separated text. Nothing is stored by the
            // handler, which just notes them and returns no window.
            parts = stage.FTaskPartIds;
            return nullptr;
        });
        TSimpleDocEditData data;
        asEdit(data, document_);
        bool allowed = false;
        const TRun r = run(data, [&](TIncomingDocEditorForm* card) {
            // The test runs inside the card's event: nothing may escape it.
            try {
                openTasksPage(card);
                card->RefreshRecords(Variant(), nullptr, true);
                if (c.executives) {
                    card->ExecutivesGrid->setFocus();
                    card->Tasks().SetActiveGridMode(TIncomingCardTasks::Executives);
                }
                // The permission is asked for the list in which the clerk stands, and before the
                // other user interferes. It tells that the command would have been offered from
                // the rows shown.
                allowed = card->Tasks().ChangeStateAllowed(false, c.executives ? static_cast<QWidget*>(card->ExecutivesGrid)
                                                                               : static_cast<QWidget*>(card->TasksGrid));
                // The part is moved on after the card has read its rows and before the command
                // runs. The card can notice this just by reading the row again.
                if (c.movedMeanwhile) {
                    auto other = StartTransaction(*other_);
                    tasktest::AddStage(*other, task, first, 1, true);
                    other->Commit();
                }
                card->Tasks().ChangeState(false);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
        });
        EXPECT_TRUE(allowed) << c.what;
        EXPECT_EQ(editors, 1) << c.what << r.messages.join(u'|').toStdString();
        // One message is allowed for the changed part and none otherwise. A repeated one would
        // mean that the change was told for both reads.
        EXPECT_EQ(r.messages.size(), c.movedMeanwhile ? 1 : 0) << c.what;
        if (!c.executives)
            EXPECT_EQ(parts, QStringLiteral("%1,%2").arg(first).arg(second)) << c.what;
        else
            EXPECT_EQ(parts, QString::number(first)) << c.what;
    }
}

// The change of stage follows the row the clerk clicks, not the one the focus came to first: a
// click from an open row to one locked by a child task takes the command away from its key, a
// click back gives it back, in the tasks list and in the executives list alike.
TEST_F(IncomingCardTasks, TheStageChangeFollowsTheClickedRowToItsKey)
{
    struct TCase {
        const char* what;
        bool executives;
        bool toLocked;
    };
    const TCase cases[] = {
        {"tasks, open to locked", false, true},
        {"tasks, locked to open", false, false},
        {"parts, open to locked", true, true},
        {"parts, locked to open", true, false},
    };
    int number = 120;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        transferredDocument(++number);
        const int task = committedTask();
        auto tr = StartTransaction(*other_);
        const int part = tasktest::AddPart(*tr, task, tasktest::AddExecutive(*tr, QStringLiteral("Виконавець 1")));
        // Locked by a child task: a second task beside the first, or a second part of the first.
        int lockedTask = task, lockedPart = part;
        if (c.executives) {
            lockedPart = tasktest::AddPart(*tr, task, tasktest::AddExecutive(*tr, QStringLiteral("Виконавець 2")));
            Scalar(*tr, QStringLiteral("UPDATE TASK_PARTS SET IS_LOCKED_BY_CHILD=1 WHERE TASK_PART_ID=:P"), {lockedPart});
        } else {
            lockedTask = addTask(*tr, journal_, document_);
            tasktest::AddPart(*tr, lockedTask, tasktest::AddExecutive(*tr, QStringLiteral("Виконавець 2")));
            Scalar(*tr, QStringLiteral("UPDATE TASKS SET IS_LOCKED_BY_CHILD=1 WHERE TASK_ID=:T"), {lockedTask});
        }
        tr->Commit();
        // The probe takes the place of the task windows and counts the openings, so the shortcut
        // can be pressed without a real stage editor.
        cardtest::TaskCommandProbe probe;
        TSimpleDocEditData data;
        asEdit(data, document_);
        bool offeredAtFirst = false, offeredAfterClick = false;
        const TRun r = run(data, [&](TIncomingDocEditorForm* card) {
            // The shortcut and the focus changes reach the card just when its window is active.
            card->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(card));
            openTasksPage(card);
            TDBExtGrid* grid = c.executives ? card->ExecutivesGrid : card->TasksGrid;
            TIBQuery* q = card->Tasks().Query(c.executives ? TIncomingCardTasks::Executives : TIncomingCardTasks::Tasks);
            const QString key = c.executives ? QStringLiteral("TASK_PART_ID") : QStringLiteral("TASK_ID");
            const Variant locked(c.executives ? lockedPart : lockedTask), open(c.executives ? part : task);
            // Records are counted from 1 and grid rows from 0, so the row is one less than the
            // record number. The key is located each time, because the order of the rows is the
            // list's own.
            const auto rowOf = [&](const Variant& id) {
                EXPECT_TRUE(q->Locate(key, id));
                return q->RecNo() - 1;
            };
            const int lockedRow = rowOf(locked), openRow = rowOf(open);
            // The focus comes to the first row, the click goes to the other.
            const int first = c.toLocked ? openRow : lockedRow, clicked = c.toLocked ? lockedRow : openRow;
            // The focus is moved away from the list first, so that entering it afterwards is a
            // real change of focus and works the command's state out for the first row.
            card->CancelButton->setFocus();
            q->SetRecNo(first + 1);
            grid->ShowCurrentRecord();
            grid->setFocus();
            QApplication::processEvents();
            offeredAtFirst = card->acChangeStageAsManager->isEnabled();
            // The click changes the row while the focus stays in the same list, which is the
            // situation in which the state could be left as it was.
            cardtest::ClickGridRow(grid, clicked);
            QApplication::processEvents();
            EXPECT_EQ(q->RecNo() - 1, clicked);
            offeredAfterClick = card->acChangeStageAsManager->isEnabled();
            // The key goes to the focused widget, so it takes the way the clerk's shortcut takes
            // and does not call the command directly.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ShiftModifier | Qt::ControlModifier);
            QApplication::processEvents();
        });
        // Starting on the open row the command is offered and vanishes with the click on the
        // locked one; starting on the locked row it is the other way round. The editor opens just
        // in the second case.
        EXPECT_EQ(offeredAtFirst, c.toLocked);
        EXPECT_EQ(offeredAfterClick, !c.toLocked);
        EXPECT_EQ(probe.StageEditors, c.toLocked ? 0 : 1) << r.messages.join(u'|').toStdString();
    }
}

// A card opened for viewing while another user holds the document writes nothing into its
// transaction and holds no task: no change of stage by menu or key, the course of execution
// only to read, the task card read-only, and the holder can still take the task.
TEST_F(IncomingCardTasks, AViewOnlyCardOffersNoStageChangeAndLeavesTheTaskToTheHolder)
{
    const int task = committedTask();
    {
        auto tr = StartTransaction(*other_);
        tasktest::AddPart(*tr, task, tasktest::AddExecutive(*tr, QStringLiteral("Виконавець 1")));
        tr->Commit();
    }
    TellLockConflictsAsTheApplication();
    // The holder's transaction stays open until the card is closed, and later it also tries to
    // take the task while the viewing card is still there.
    auto holder = StartTransaction(*other_);
    Scalar(*holder, QStringLiteral("SELECT INCOMING_DOC_ID FROM INCOMING_DOCUMENTS WHERE INCOMING_DOC_ID=:ID WITH LOCK"),
           {document_});
    cardtest::TaskCommandProbe probe;
    TSimpleDocEditData data;
    // All rights are given, so what the card refuses comes from the lock and not from the clerk's
    // rights.
    asEdit(data, document_, 0x7FF);
    bool offered = true;
    QString holderLock;
    const TRun r = run(data, [&](TIncomingDocEditorForm* card) {
        card->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(card));
        ASSERT_TRUE(card->ViewOnly());
        openTasksPage(card);
        // Both lists are tried on their first row with the menu commands and the keys. The answer
        // tells whether a change of stage was offered anywhere.
        offered = cardtest::PressTaskCommands(card->acChangeStageAsManager, card->acChangeStageAsExecutive,
                                              {{card->TasksGrid, 0}, {card->ExecutivesGrid, 0}});
        // The holder takes the task while the view card is still open.
        holderLock = tasktest::TakeTaskRefusal(*holder, task);
    });
    holder->Rollback();
    EXPECT_FALSE(offered);
    EXPECT_EQ(probe.StageEditors, 0);
    // The course of execution and the task card may each open once, and both must have been handed
    // the read-only mark.
    EXPECT_EQ(probe.StagesReadOnly, QList<bool>{true});
    EXPECT_EQ(probe.TasksReadOnly, QList<bool>{true});
    EXPECT_TRUE(holderLock.isEmpty()) << holderLock.toStdString();
    EXPECT_EQ(r.messages, QStringList{Asr::_msgRecordIsLock.toString()});
}

// The deletion of tasks names the chosen ones, and without a task there is no statement at all:
// an empty list must never delete the tasks of every document.
TEST_F(IncomingCardTasks, TheDeletionStatementNamesOnlyChosenTasks)
{
    for (const bool withTask : {false, true}) {
        const int task = withTask ? committedTask() : 0;
        TSimpleDocEditData data;
        asEdit(data, document_);
        // The text starts as a mark that no case expects, so a callback that did not run cannot
        // pass for an empty statement.
        QString text = QStringLiteral("?");
        run(data, [&](TIncomingDocEditorForm* card) {
            openTasksPage(card);
            card->RefreshRecords(Variant(), nullptr, true);
            // The statement names the tasks from the list as it stands, so the records are read
            // before it is built. With no rows the whole text must be empty, since a DELETE
            // without its condition would take in all tasks.
            text = card->Tasks().BuildQueryText({}, false, TIncomingCardTasks::kDeleteTasks, {});
        });
        if (withTask)
            EXPECT_EQ(text.simplified().toStdString(),
                      QStringLiteral("DELETE FROM TASKS WHERE TASK_ID = %1").arg(task).toStdString());
        else
            EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    }
}

// What the task commands wrote in the card's transaction is work Cancel would lose: a deleted
// task comes back only after the clerk says so, unless his settings ask for no confirmations.
TEST_F(IncomingCardTasks, CancelAfterATaskWasDeletedAsksBeforeTheDeletionIsGivenUp)
{
    auto& confirmations = GetApplicationSettings().Confirmations;
    const bool savedDelete = confirmations.DeleteRecord;
    confirmations.DeleteRecord = false;
    const QString question = QStringLiteral("Дані було змінено. Закрити вікно без збереження змін?");
    const int task = committedTask();
    write(QStringLiteral("INSERT INTO TASK_PARTS (TASK_ID) VALUES (:T)"), {task});
    // Both rounds use the same task. This works because the cancelled card of the first round
    // brings it back for the second.
    for (const bool confirm : {true, false}) {
        confirmations.DataChanging = confirm;
        TSimpleDocEditData data;
        asEdit(data, document_);
        int deleted = -1;
        bool closed = false;
        const TRun r = run(
            data,
            [&](TIncomingDocEditorForm* card) {
                openTasksPage(card);
                card->DoRecordAction(typeid(TDBFDeleteRecord), nullptr);
                // Inside the card the task is already gone. The final count, taken outside, shows
                // that the table still has it.
                deleted = tasksInCard(card);
                card->acCancel->trigger();
                closed = !card->isVisible();
            },
            QStringLiteral("Так"));
        EXPECT_EQ(deleted, 0) << confirm;
        EXPECT_TRUE(closed) << confirm;
        EXPECT_EQ(r.messages.contains(question), confirm) << r.messages.join(u'|').toStdString();
        EXPECT_EQ(write(QStringLiteral("SELECT COUNT(*) FROM TASKS WHERE TASK_ID=:T"), {task}).toInt(), 1)
            << "Cancel gives the deletion up";
    }
    confirmations.DeleteRecord = savedDelete;
}

// The closing completes or cancels the document's own open parts through the stage editor; then
// the page's lists are read again and the late executives' list takes the record commands. With
// no executive's "done" among the parts the close date is empty: the date keeps what it showed,
// and the time shows midnight only under on-line accounting.
TEST_F(IncomingCardTasks, ClosingWithItsOwnOpenTaskCancelsThePartsAndFollowsTheNewState)
{
    struct TCase {
        const char* what;
        int bits;
        bool midnight;
    };
    const TCase cases[] = {{"whole days", 0, false}, {"on-line accounting", 64, true}};
    int number = 120;
    for (const TCase& c : cases) {
        write(QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_BIT_PARAMS=:B WHERE REG_JOURNAL_ID=:J"),
              {c.bits, journal_});
        transferredDocument(++number);
        const int task = committedTask();
        auto tr = StartTransaction(*other_);
        const int part = tasktest::AddPart(*tr, task, tasktest::AddExecutive(*tr, QStringLiteral("Виконавець 1")));
        tr->Commit();
        int editors = 0;
        // The double does what the stage editor would do in the card's transaction: it writes
        // stage 6 for the part and returns a window, whose acceptance closeAccepted() supplies.
        ShowTaskStageEditor.Register([&](TTaskStageData& stage, QWidget* owner, TIBDatabase*, TIBTransaction* work) -> TDBExtForm* {
            ++editors;
            EXPECT_TRUE(stage.FCloseMode);
            tasktest::AddStage(*work, task, part, 6, false);
            return stageEditorDouble(owner);
        });
        TSimpleDocEditData data;
        asEdit(data, document_);
        bool ticked = false;
        int mode = -1, stageInCard = -1;
        QString date, time;
        const TRun r = run(
            data,
            [&](TIncomingDocEditorForm* card) {
                try {
                    card->PageControl->setCurrentWidget(card->ResultsSheet);
                    QApplication::processEvents();
                    card->Tasks().SetActiveGridMode(TIncomingCardTasks::Tasks);
                    // A recognisable date and time are entered before the closing, so it can be
                    // seen afterwards whether they were kept or replaced.
                    card->CloseDateEdit->setText(QStringLiteral("01.04.2026"));
                    card->CloseTimeEdit->setText(QStringLiteral("10:15"));
                    closeAccepted(card);
                    ticked = card->ClosedCheckBox->isChecked();
                    // The active list must have changed from the tasks to the late executives by
                    // itself. The record commands go to whichever list is active.
                    mode = card->Tasks().ActiveGridMode();
                    date = card->CloseDateEdit->text();
                    time = card->CloseTimeEdit->text();
                    // The stage is read through the card's transaction, as the closing has not
                    // been committed at this point.
                    stageInCard = tasktest::PartStage(*card->WorkQuery()->Transaction(), part);
                } catch (const std::exception& e) {
                    ADD_FAILURE() << e.what();
                }
            },
            QStringLiteral("Так"));
        EXPECT_EQ(editors, 1) << c.what << r.messages.join(u'|').toStdString();
        EXPECT_TRUE(ticked) << c.what;
        EXPECT_EQ(stageInCard, 6) << c.what;
        EXPECT_EQ(mode, int(TIncomingCardTasks::Guilties)) << c.what;
        EXPECT_EQ(date, QStringLiteral("01.04.2026")) << c.what;
        // Without on-line accounting the typed 10:15 stays. With it the empty closing date is
        // shown as time zero, written out as midnight.
        EXPECT_EQ(time, c.midnight ? TimeToStr(0) : QStringLiteral("10:15")) << c.what;
    }
    write(QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_BIT_PARAMS=0 WHERE REG_JOURNAL_ID=:J"), {journal_});
}

// The "closed" box finishes the document's own open task through the real stage editor as its
// manager: asked, "Так" cancels the part and the box stays ticked. A clerk who may close the
// document but not change tasks (0x421) is told so, and the document stays open with its task.
TEST_F(IncomingCardTasks, ClosingFinishesTheOwnOpenTaskThroughTheStageEditorByTheClerksRights)
{
    RegisterTaskStagesWindows();
    // The guard also runs when an assertion leaves the test early. Without it the next test could
    // start signed in as a clerk and with the real stage editor registered.
    const auto restore = qScopeGuard([&] {
        ShowTaskStageEditor.Register({});
        ActAs(*database_, 1, true);
    });
    int number = 140;
    for (const tasktest::TClosingClerk& clerk : tasktest::ClosingClerks()) {
        SCOPED_TRACE(clerk.Word.name);
        // The document and its task are prepared as user 1 with full access. The clerk is signed
        // in afterwards, since his limited rights might not allow these rows.
        ActAs(*database_, 1, true);
        transferredDocument(++number);
        const int task = committedTask();
        auto tr = StartTransaction(*other_);
        const int part = tasktest::AddPart(*tr, task, tasktest::AddExecutive(*tr, QStringLiteral("Виконавець 1")));
        tr->Commit();
        auto signIn = StartTransaction(*database_);
        SignInAsClerk(*signIn, journal_, clerk.Word);
        signIn->Commit();
        int editors = 0, stage = -1;
        bool ticked = false;
        TSimpleDocEditData data;
        asEdit(data, document_);
        const TRun r = run(
            data,
            [&](TIncomingDocEditorForm* card) {
                card->PageControl->setCurrentWidget(card->ResultsSheet);
                QApplication::processEvents();
                ASSERT_FALSE(card->ClosedCheckBox->ReadOnly());
                // The object accepts the stage editor when it comes up and counts how often it
                // did. It must exist before the click and lives to the end of the callback.
                const tasktest::TAcceptedStageEditor editor;
                card->ClosedCheckBox->click();
                editors = editor.Count();
                ticked = card->ClosedCheckBox->isChecked();
                stage = tasktest::PartStage(*card->WorkQuery()->Transaction(), part);
            },
            QStringLiteral("Так"));
        // The shared check compares the messages with what this clerk must be told: the question
        // alone, or the question and the refusal.
        tasktest::ExpectAskedAndRefusedUnlessFinished(r.messages, clerk);
        EXPECT_EQ(editors, clerk.Finishes ? 1 : 0);
        EXPECT_EQ(ticked, clerk.Finishes);
        // Stage 6 is the cancelled part as the card's transaction sees it. For a clerk who may not
        // finish the task it stays 0.
        EXPECT_EQ(stage, clerk.Finishes ? 6 : 0);
        EXPECT_EQ(write(QStringLiteral("SELECT TASK_STAGE_TYPE FROM TASK_PARTS WHERE TASK_PART_ID=:P"), {part}).toInt(), 0)
            << "the card's Cancel took the stage back";
    }
}

// Each clerk of the office works the card as his rights in the journal say: what he may change is
// open and the rest is not, "Прийняти" stores what he changed within them and nothing else, what
// he did is given up by "Скасувати" only after a question, and the database takes exactly the
// writes the card offers him.
class IncomingCardRights : public IncomingCardTasks, public ::testing::WithParamInterface<JournalRightsWord> {
protected:
    // The handbook rows and the dates are written before the clerk signs in. From then on the work
    // runs under his rights, so the sign-in has to come last and be committed.
    void SetUp() override
    {
        IncomingCardTasks::SetUp();
        RegisterTaskCardWindows();
        keepDocumentCurrent();
        executive_ = nextKey();
        write(QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_ID, EXECUTIVE_NAME) VALUES (:I, 'Відділ листування')"),
              {executive_});
        auto tr = StartTransaction(*database_);
        SignInAsClerk(*tr, journal_, GetParam());
        tr->Commit();
    }
    bool holds(int bits) const { return Holds(GetParam(), bits); }
    // The columns are an expression put into the text, so several values can be joined and
    // compared as one. The test passes fixed expressions.
    QString stored(int id, const QString& columns)
    {
        return write(QStringLiteral("SELECT %1 FROM INCOMING_DOCUMENTS WHERE INCOMING_DOC_ID=:D").arg(columns), {id}).toString();
    }
    // Typed at the end of the entry, as the clerk types (the test's keys are Latin ones).
    static void type(QWidget* edit, const QString& text)
    {
        // The cursor is sent to the end, so the typed text is added to the stored one. The
        // expected value is then the old text followed by the new.
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
    }
    // Ticks the transfer on the tasks page and names the first official.
    void handOver(TIncomingDocEditorForm* card)
    {
        ASSERT_TRUE(card->SwitchToPage(1));
        card->ExecutionCheckBox->click();
        // The official is set by key and name and then shown in his edit. The card takes the key
        // for storing, and an unset one would be refused at OK.
        TVariantLookUpData& official = card->CardData().FIRST_OFFICIAL_ID;
        official.Key = Variant(official_);
        official.SetValue(0, Variant(QStringLiteral("Коваленко Петро")));
        official.UpdateEditors(nullptr);
    }
    int executive_ = 0;
};

TEST_P(IncomingCardRights, EachClerkChangesWhatHisRightsOpenAndNothingIsLost)
{
    const bool views = holds(0x1);
    const QString kept = QStringLiteral("Дані було змінено. Ви дійсно бажаєте прийняти зміни?");
    const QString asked = QStringLiteral("Дані було змінено. Закрити вікно без збереження змін?");
    // The helper tells whether the card came up. A clerk without the right to view must get none
    // and the code -3, and the block that called it then ends early.
    const auto opened = [&](const TRun& r, const TSimpleDocEditData& data) {
        EXPECT_EQ(r.shown, views ? 1 : 0);
        if (!views)
            EXPECT_EQ(data.RefreshMode, -3);
        return views;
    };
    // A new document: registered with the right to register, and handed over at once with the right
    // to hand over, its correspondent stored with it.
    {
        TSimpleDocEditData data;
        asNew(data, journal_);
        bool transfer = false;
        const TRun r = run(
            data,
            [&](TIncomingDocEditorForm* card) {
                // The registration is put on yesterday, so a transfer at the current moment is not
                // earlier than it.
                card->DocDateEdit->setText(DateToStr(Date() - 1));
                choose(card);
                card->ContentMemo->setPlainText(QStringLiteral("Нове звернення"));
                card->PagesEdit->setText(QStringLiteral("1"));
                // The transfer box tells by itself whether the clerk may hand over. The test
                // follows what is offered and compares the offer with his rights afterwards.
                transfer = !card->ExecutionCheckBox->ReadOnly();
                if (transfer)
                    handOver(card);
                card->acCommit->trigger();
            },
            QStringLiteral("Так"));
        if (holds(0x2)) {
            EXPECT_EQ(transfer, holds(0x20));
            EXPECT_EQ(r.messages, QStringList{}) << r.messages.join(u'|').toStdString();
            EXPECT_EQ(data.RefreshMode, 1);
            // The phase and the correspondent are read together by a join, so the document is
            // found just when its way was stored too. Phase 1 is expected when the clerk could
            // hand it over at once, and 0 otherwise.
            EXPECT_EQ(write(QStringLiteral("SELECT D.DOC_FILLING_PHASE || ':' || W.CORRESPONDENT_NAME FROM INCOMING_DOCUMENTS D "
                                           "JOIN OBTAINING_WAYS W ON W.INCOMING_DOC_ID=D.INCOMING_DOC_ID WHERE "
                                           "D.REG_JOURNAL_ID=:J AND D.DOC_CONTENT='Нове звернення'"),
                            {journal_})
                          .toString(),
                      QStringLiteral("%1:ТОВ Світанок").arg(transfer ? 1 : 0));
        } else {
            EXPECT_EQ(r.shown, 0);
            EXPECT_EQ(r.messages, QStringList{QStringLiteral("Ви не маєте прав на реєстрацію документів у поточному журналі.")});
        }
    }
    // A registered document: its registration with the right to register, its transfer with the
    // right to hand over; OK is offered with any right to change the document.
    const int registered = storedDocument(60);
    // The cancelled round comes first and must leave the document as it was, since the accepted
    // round starts from the same row and compares with the same original text.
    for (const bool accept : {false, true}) {
        TSimpleDocEditData data;
        asEdit(data, registered);
        bool commit = false, registration = false, transfer = false;
        const TRun r = run(
            data,
            [&](TIncomingDocEditorForm* card) {
                // The three offers are read before anything is changed, because the transfer
                // itself changes which entries are open.
                commit = card->OkButton->isEnabled();
                registration = !card->ContentMemo->isReadOnly();
                transfer = !card->ExecutionCheckBox->ReadOnly();
                if (registration)
                    type(card->ContentMemo, QStringLiteral(" (2)"));
                if (transfer)
                    handOver(card);
                (accept ? card->acCommit : card->acCancel)->trigger();
                EXPECT_EQ(card->isVisible(), accept && !commit) << "only a card that may store nothing stays on OK";
            },
            QStringLiteral("Так"));
        // A clerk who may not view gets no card in either round, so the second one would add
        // nothing.
        if (!opened(r, data))
            break;
        // OK is offered with any right that changes the document, even one that opens nothing on
        // the main page, such as the right to its tasks.
        EXPECT_EQ(commit, holds(TIncomingDocEditorForm::kChangeRights));
        EXPECT_EQ(registration, holds(0x2));
        EXPECT_EQ(transfer, holds(0x20));
        const bool changed = registration || transfer;
        // A question comes just when something was changed, and it is the question of the button
        // pressed. An unchanged card closes without a word.
        EXPECT_EQ(r.messages, changed ? QStringList{accept ? kept : asked} : QStringList{}) << accept;
        EXPECT_EQ(data.RefreshMode, accept && changed ? 2 : 0) << accept;
        // The typed addition and the new phase appear after the accepted round alone, and each of
        // them just with its own right.
        EXPECT_EQ(stored(registered, QStringLiteral("DOC_CONTENT || ':' || DOC_FILLING_PHASE")),
                  QStringLiteral("Про ремонт%1:%2")
                      .arg(accept && registration ? QStringLiteral(" (2)") : QString())
                      .arg(accept && transfer ? 1 : 0));
    }
    // A transferred document: its registration with the right to change it, its closing and its
    // results with the right to close.
    for (const bool accept : {false, true}) {
        TSimpleDocEditData data;
        asEdit(data, document_);
        bool registration = false, closing = false, results = false;
        const TRun r = run(
            data,
            [&](TIncomingDocEditorForm* card) {
                registration = !card->ContentMemo->isReadOnly();
                if (registration)
                    type(card->ContentMemo, QStringLiteral(" (2)"));
                // The change of page comes after the typing, so the main page is checked with the
                // changed content before the closing is tried.
                ASSERT_TRUE(card->SwitchToPage(1));
                results = !card->ConsiderationContentMemo->isReadOnly();
                closing = !card->ClosedCheckBox->ReadOnly();
                if (results)
                    type(card->ConsiderationContentMemo, QStringLiteral("Done"));
                // The closing date is today. It is entered after the tick, as the field opens with
                // it.
                if (closing) {
                    card->ClosedCheckBox->click();
                    card->CloseDateEdit->setText(DateToStr(Date()));
                }
                (accept ? card->acCommit : card->acCancel)->trigger();
            },
            QStringLiteral("Так"));
        if (!opened(r, data))
            break;
        EXPECT_EQ(registration, holds(0x4));
        EXPECT_EQ(closing, holds(0x400));
        EXPECT_EQ(results, holds(0x400));
        // The results are open with the same right as the closing, so they need no term of their
        // own here.
        const bool changed = registration || closing;
        EXPECT_EQ(r.messages, changed ? QStringList{accept ? kept : asked} : QStringList{}) << accept;
        // The stored text has three parts, for example "Про ремонт (2):2:Done" for a clerk with
        // both rights who pressed OK. An empty result counts as an empty text, so the comparison
        // does not turn null.
        EXPECT_EQ(stored(document_, QStringLiteral("DOC_CONTENT || ':' || DOC_FILLING_PHASE || ':' || "
                                                   "COALESCE(CONSIDERATION_CONTENT, '')")),
                  QStringLiteral("Про ремонт%1:%2:%3")
                      .arg(accept && registration ? QStringLiteral(" (2)") : QString())
                      .arg(accept && closing ? 2 : 1)
                      .arg(accept && results ? QStringLiteral("Done") : QString()));
    }
    // Tasks with the right to give them: the task card's task and its executive are stored.
    transferredDocument(61);
    // The new document needs current dates as well, because the real task card proposes its term
    // from them.
    keepDocumentCurrent();
    {
        TSimpleDocEditData data;
        asEdit(data, document_);
        bool add = false;
        int shown = 0;
        const TRun r = run(
            data,
            [&](TIncomingDocEditorForm* card) {
                openTasksPage(card);
                card->Tasks().SetActiveGridMode(TIncomingCardTasks::Tasks);
                // The states of the commands are worked out now, instead of waiting for the
                // application to become idle, so the button can be read on the next statement.
                TDBFCustomAction::UpdateAll();
                add = card->TaskAddButton->isEnabled();
                if (add)
                    shown = giveTask(card, executive_, QStringLiteral("Підготувати відповідь"));
                // OK is pressed whether or not a task was given. Without one there is nothing to
                // store, and no question may come.
                card->acCommit->trigger();
            },
            QStringLiteral("Так"));
        if (opened(r, data)) {
            EXPECT_EQ(add, holds(0x40));
            EXPECT_EQ(shown, add ? 1 : 0);
            EXPECT_EQ(r.messages, add ? QStringList{kept} : QStringList{}) << r.messages.join(u'|').toStdString();
            // The executive's part is counted through the link to the document, so the task, the
            // link and the part must all have been committed.
            EXPECT_EQ(write(QStringLiteral("SELECT COUNT(*) FROM LINKS L JOIN TASK_PARTS P ON P.TASK_ID=L.CHILD_TASK_ID "
                                           "WHERE L.LINK_TYPE=103 AND L.PARENT_INCOMING_DOC_ID=:D AND P.EXECUTIVE_ID=:E"),
                            {document_, executive_})
                          .toInt(),
                      add ? 1 : 0);
        }
    }
    // The database takes each write with the right the card asks for it, and no other.
    auto tr = StartTransaction(*database_);
    const int open = storedDocument(62);
    // The statements go straight to the database, past the card, so it is the database's own check
    // that refuses or takes them.
    const QString update = QStringLiteral("UPDATE INCOMING_DOCUMENTS SET %1 WHERE INCOMING_DOC_ID=:D");
    EXPECT_EQ(WriteRefused(*tr, update.arg(QStringLiteral("DOC_CONTENT='Інше'")), {open}), !(views && holds(0x2)));
    // The same open document is written under two rights: its content with the right to register,
    // its phase with the right to hand over. Each write also needs the right to view.
    EXPECT_EQ(WriteRefused(*tr, update.arg(QStringLiteral("DOC_FILLING_PHASE=1, FIRST_OFFICIAL_ID=%1").arg(official_)), {open}),
              !(views && holds(0x20)));
    // The text is the one used for the open document, but on a transferred one it needs the right
    // to change a registration instead.
    EXPECT_EQ(WriteRefused(*tr, update.arg(QStringLiteral("DOC_CONTENT='Інше'")), {document_}), !(views && holds(0x4)));
    EXPECT_EQ(WriteRefused(*tr, update.arg(QStringLiteral("DOC_FILLING_PHASE=2, CLOSE_DATE=CURRENT_TIMESTAMP")), {document_}),
              !(views && holds(0x400)));
    // The procedure gives a task on the document. Its parameter P tells the document's own task,
    // 1, from an external one, 0, and these two ask for different rights.
    const QString task = QStringLiteral("SELECT TASK_ID FROM COMPL$INSTASK(NULL,:J,NULL,NULL,NULL,:D,:P,CURRENT_TIMESTAMP,NULL,"
                                        "NULL,'Розглянути',NULL,0,NULL,NULL,NULL,0,0,0)");
    EXPECT_EQ(WriteRefused(*tr, task, {journal_, document_, 1}), !holds(0x40)) << "the document's own task";
    EXPECT_EQ(WriteRefused(*tr, task, {journal_, document_, 0}), !holds(0x6)) << "an external task of its way";
    // The writes that were taken are given up, as the test was interested just in whether they
    // were allowed.
    tr->Rollback();
}

// Each set of clerk's rights becomes a test of its own with its own journal and documents, named
// after the set.
INSTANTIATE_TEST_SUITE_P(Clerks, IncomingCardRights, ::testing::ValuesIn(ClerkRightsWords()), RightsWordName);

// The card's pages as the user sees them, saved for a look.
TEST_F(IncomingCard, Screenshots)
{
    const QString folder = qEnvironmentVariable("RZ_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    const int id = storedDocument(21, 1);
    const int official = nextKey();
    write(QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, LASTNAME) VALUES (:I, 'Коваленко Петро')"),
          {official});
    write(QStringLiteral("UPDATE INCOMING_DOCUMENTS SET FIRST_OFFICIAL_ID=:O WHERE INCOMING_DOC_ID=:D"), {official, id});
    // The task gets a readable content and a manager, so that the lists in the pictures show more
    // than empty rows.
    const int task = write(QStringLiteral("INSERT INTO TASKS (REG_JOURNAL_ID, TASK_DATE, TASK_PARAMS, TASK_CONTENT, "
                                          "TASK_OFFICIAL_ID) VALUES (:J, TIMESTAMP '2026-03-11 10:00', 1, "
                                          "'Розглянути та надати відповідь заявнику', :O) RETURNING TASK_ID"),
                           {journal_, official})
                         .toInt();
    write(QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_REG_JOURNAL_ID, PARENT_INCOMING_DOC_ID, "
                         "CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) VALUES (103, :J, :D, :J, :T)"),
          {journal_, id, task});
    // A bound property brings the fourth page.
    bindTextProperty(journal_, 3, QStringLiteral("ЗП%1").arg(journal_));
    // The long address shows in the picture how the entry deals with more text than it has room
    // for.
    write(QStringLiteral("UPDATE OBTAINING_WAYS SET ADDRESS=:A WHERE INCOMING_DOC_ID=:D"),
          {QStringLiteral("м. Київ, вул. Хрещатик, буд. 36, під'їзд 2, поверх 5, кімната 512, приймальня голови"), id});
    TSimpleDocEditData data;
    asEdit(data, id);
    run(data, [&](TIncomingDocEditorForm* card) {
        screenshot::ShootPages(card, card->PageControl, QStringLiteral("incoming-card"));
    });
}


// Shift+F3 in the tasks list tells the count in a box over the card.
TEST_F(IncomingCardTasks, TheTasksCountIsToldOverTheCard)
{
    transferredDocument(61);
    TSimpleDocEditData data;
    asEdit(data, document_);
    QString title;
    const TRun r = run(data, [&](TIncomingDocEditorForm* card) {
        // The second page is reached by its key, and the click into the list makes it the target
        // of the record commands.
        press(Qt::Key_2, Qt::AltModifier);
        QTest::mouseClick(card->TasksGrid->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        press(Qt::Key_F3, Qt::ShiftModifier);
        title = card->windowTitle();
    });
    ASSERT_FALSE(r.messages.isEmpty());
    EXPECT_TRUE(r.messages[0].startsWith(QStringLiteral("Кількість записів: "))) << r.messages[0].toStdString();
    // The box carries the card's title, which tells that it belongs to this window and not to the
    // application as a whole.
    EXPECT_EQ(r.captions.value(0), title);
}

// The record commands belong to the lists: on the main page, and on the results page of a
// document that is not closed, F6 gives no task and Shift+F3 counts nothing, also after the
// clerk has worked in the tasks list.
TEST_F(IncomingCardTasks, RecordCommandsAreOnlyThoseOfTheListsPage)
{
    transferredDocument(61);
    int cards = 0;
    // The launcher just counts. A command that works on the wrong page thus shows up as a number
    // and opens nothing that would have to be closed.
    ShowTaskEditor.Register([&](TTaskData&, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        ++cards;
        return nullptr;
    });
    TSimpleDocEditData data;
    asEdit(data, document_);
    const TRun r = run(data, [&](TIncomingDocEditorForm* card) {
        // This version sends the key to the card when no widget holds the focus, which can happen
        // after a change of page. The fixture's helper needs a focused widget.
        const auto press = [card](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QApplication::processEvents();
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : card, Qt::Key(key), modifiers);
            QApplication::processEvents();
        };
        press(Qt::Key_2, Qt::AltModifier);
        // The tasks list is entered first, so it would be the last active list when the keys are
        // pressed on the other pages.
        QTest::mouseClick(card->TasksGrid->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QApplication::processEvents();
        for (const int page : {0, 2}) {
            SCOPED_TRACE(page);
            // The page index is added to the key 1: index 0 gives Alt+1 for the main page and
            // index 2 gives Alt+3 for the results.
            press(Qt::Key_1 + page, Qt::AltModifier);
            ASSERT_EQ(card->PageControl->currentIndex(), page);
            press(Qt::Key_F6);
            EXPECT_EQ(cards, 0);
            // The key must not bring the clerk back to the page of the lists either, so the page
            // is checked again after it.
            EXPECT_EQ(card->PageControl->currentIndex(), page);
            press(Qt::Key_F3, Qt::ShiftModifier);
        }
    });
    EXPECT_FALSE(r.messages.contains(QStringLiteral("Кількість записів: 0"))) << r.messages.join(u'|').toStdString();
}

// A desired date past a journal's warning term is asked about with the warning icon, No the
// default.
TEST_F(IncomingCardTasks, ADesiredDatePastTheWarningTermAsksWithTheWarningIcon)
{
    transferredDocument(62);
    TSimpleDocEditData data;
    asEdit(data, document_);
    // The first answer is "Ні", to see that the date is then not accepted. The answerer is kept
    // here because its icon and default button are checked too.
    ModalAnswerer answers(QStringLiteral("Ні"));
    DialogScript<TIncomingDocEditorForm> script([&](TIncomingDocEditorForm* card) {
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
        QApplication::processEvents();
        // The limit is set in the open card's record. The higher bits hold one day less than the
        // term, so 9 stands for 10 days: from 10 March this gives 20 March, and the 30th entered
        // below lies past it.
        card->CardData().RegJournalParams.FTermLimits = 1u | (9u << 3); // warning, 10 days
        card->DesiredExecuteDateEdit->setFocus();
        card->DesiredExecuteDateEdit->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("30.03.2026"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        // The declined date keeps the focus in its entry, so the clerk can correct it.
        EXPECT_EQ(QApplication::focusWidget(), card->DesiredExecuteDateEdit);
        // From here on the answer is "Так". With "Ні" the question at closing would keep the card
        // open and the launcher would not return.
        answers.SetButton(QStringLiteral("Так"));
        card->acCancel->trigger();
    });
    ShowIncomingDocEditor(data, nullptr, database_.get(), nullptr);
    ASSERT_FALSE(answers.Texts().isEmpty());
    EXPECT_TRUE(answers.Texts().first().startsWith(QStringLiteral("Бажана дата вирішення пізніша за 20.03.2026 (10 діб")));
    // The first message is the one about the date. The question at closing comes after it in the
    // lists.
    EXPECT_EQ(answers.Icons().first(), QMessageBox::Warning);
    EXPECT_EQ(answers.Defaults().first(), QStringLiteral("Ні"));
}


// The list of the guilty offers the executives' menu, with both changes of a stage.
TEST_F(IncomingCardTasks, TheGuiltyListOffersTheExecutivesMenu)
{
    transferredDocument(63);
    // The list of the late executives is used on a closed document, so the document is stored
    // closed before the card opens.
    write(QStringLiteral("UPDATE INCOMING_DOCUMENTS SET DOC_FILLING_PHASE=2, CLOSE_DATE=TIMESTAMP '2026-03-12 10:00' "
                         "WHERE INCOMING_DOC_ID=:D"),
          {document_});
    TSimpleDocEditData data;
    asEdit(data, document_);
    QStringList items;
    run(data, [&](TIncomingDocEditorForm* card) {
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_3, Qt::AltModifier);
        QApplication::processEvents();
        QWidget* list = card->MainGuiltiesGrid->viewport();
        // The menu is asked for with an event at a point inside the list, given both in the list's
        // own and in screen coordinates, as a right click would send it.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), list->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(list, &menu);
        QApplication::processEvents();
        // The popup is found as the application's active one. It is asserted, because a list
        // without a menu would leave a null pointer.
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        for (QAction* action : popup->actions())
            if (!action->isSeparator())
                items << action->text();
        popup->close();
    });
    // Just the first three entries and their order are compared. Further ones may follow and are
    // printed on a failure.
    EXPECT_EQ(items.mid(0, 3), (QStringList{QStringLiteral("Хід виконання доручення"), QStringLiteral("Змінити етап - керівник"),
                                            QStringLiteral("Змінити етап - виконавець")}))
        << items.join(u'|').toStdString();
}

// The results page: the memo over the page's whole width on top; below it the closing, the
// outgoing document and the file fields at the left and the list of the guilty at the right.
TEST_F(IncomingCardTasks, TheGuiltyListStandsAtTheLowerRightUnderTheResultsMemo)
{
    transferredDocument(64);
    TSimpleDocEditData data;
    asEdit(data, document_);
    run(data, [&](TIncomingDocEditorForm* card) {
        // The layout is checked at the smallest size the card allows, where the parts would be the
        // first to overlap.
        card->resize(card->minimumSize());
        press(Qt::Key_3, Qt::AltModifier);
        QApplication::processEvents();
        ASSERT_EQ(card->PageControl->currentWidget(), card->ResultsSheet);
        QWidget* page = card->ResultsSheet;
        // All places are turned into the coordinates of the page. The widgets have different
        // parents, so their own positions could not be compared.
        const auto place = [page](const QWidget* w) { return QRect(w->mapTo(page, QPoint(0, 0)), w->size()); };
        const QRect memo = place(card->ConsiderationContentMemo);
        const QRect guilty = place(card->MainGuiltiesGrid->parentWidget());
        const QRect outgoing = place(card->OutgoingDocDateEdit->parentWidget());
        const QRect closed = place(card->ClosedCheckBox);
        const QRect pageNum = place(card->PageNumEdit);
        EXPECT_GT(guilty.top(), memo.bottom()) << "the list stands below the memo";
        EXPECT_GE(memo.right(), guilty.right()) << "the memo takes the page's width";
        EXPECT_GT(memo.height(), guilty.height()) << "the memo takes the upper part";
        // One entry from each group at the left is taken: the outgoing document, the closing and
        // the file fields. Each must stand below the memo and end before the list begins.
        for (const QRect& left : {outgoing, closed, pageNum}) {
            EXPECT_GT(left.top(), memo.bottom());
            EXPECT_LT(left.right(), guilty.left()) << "the closing and the file fields stand at the left";
        }
        const int resultsHeight = memo.height();
        // The card grows by 200 in both directions. A memo of the same height afterwards would
        // mean that the added room went elsewhere.
        card->resize(card->width() + 200, card->height() + 200);
        QApplication::processEvents();
        EXPECT_GT(place(card->ConsiderationContentMemo).height(), resultsHeight) << "the memo grows with the page";
    });
}

// The transfer offers the tasks' record commands at once, and its withdrawal takes them away at
// once: the focus stays on the box, never entering the tasks list.
TEST_F(IncomingCardTasks, TheTransferOffersAndWithdrawsTheTaskCommandsAtOnce)
{
    struct Case {
        const char* what;
        int phase;
        bool offered;
    };
    int number = 180;
    // The stored phase is the opposite of the state tested: phase 0 is switched on by the key and
    // phase 1 is switched off.
    for (const Case& c : {Case{"switched on", 0, true}, Case{"switched off", 1, false}}) {
        transferredDocument(++number);
        write(QStringLiteral("UPDATE INCOMING_DOCUMENTS SET DOC_FILLING_PHASE=:P WHERE INCOMING_DOC_ID=:D"), {c.phase, document_});
        TSimpleDocEditData data;
        asEdit(data, document_);
        // The first three start as the opposite of the expected value, and the mark for the focus
        // as true, so that each must really be read from the card.
        bool ticked = !c.offered, action = !c.offered, button = !c.offered, inList = true;
        run(
            data,
            [&](TIncomingDocEditorForm* card) {
                press(Qt::Key_2, Qt::AltModifier);
                // Ctrl+E toggles the transfer from the keyboard without clicking into the list.
                // The states are read right after it, with nothing in between that could enter the
                // list.
                press(Qt::Key_E, Qt::ControlModifier);
                ticked = card->ExecutionCheckBox->isChecked();
                inList = QApplication::focusWidget() == card->TasksGrid;
                action = card->acAddRecord->isEnabled();
                button = card->TaskAddButton->isEnabled();
                // The card is cancelled here, and its question about the changed transfer is
                // answered with "Так", so nothing is stored.
                card->acCancel->trigger();
            },
            QStringLiteral("Так"));
        EXPECT_EQ(ticked, c.offered) << c.what;
        EXPECT_FALSE(inList) << c.what;
        EXPECT_EQ(action, c.offered) << c.what;
        EXPECT_EQ(button, c.offered) << c.what;
    }
}

// The late executives' menu hides its changes of stage, not the commands: after it was shown,
// Shift+Ctrl+M still changes the stage of a task in the tasks list.
TEST_F(IncomingCardTasks, TheGuiltyMenuLeavesTheStageShortcuts)
{
    const int task = committedTask();
    int part = 0;
    {
        auto tr = StartTransaction(*other_);
        part = tasktest::AddPart(*tr, task, tasktest::AddExecutive(*tr, QStringLiteral("Виконавець 1")));
        tr->Commit();
    }
    int editors = 0;
    // The launcher serves two purposes. For the closing it writes a finished stage and returns a
    // window to accept; for an ordinary change of stage it just counts, and this count is what the
    // shortcut is judged by.
    ShowTaskStageEditor.Register([&](TTaskStageData& stage, QWidget* owner, TIBDatabase*, TIBTransaction* work) -> TDBExtForm* {
        if (stage.FCloseMode) {
            tasktest::AddStage(*work, task, part, 5, false);
            return stageEditorDouble(owner);
        }
        ++editors;
        return nullptr;
    });
    TSimpleDocEditData data;
    asEdit(data, document_);
    bool hidden = false;
    const TRun r = run(
        data,
        [&](TIncomingDocEditorForm* card) {
            // The third page holds the closing box and the list of the late executives, which is
            // where the menu is asked for.
            press(Qt::Key_3, Qt::AltModifier);
            closeAccepted(card);
            ASSERT_TRUE(card->ClosedCheckBox->isChecked());
            // The stage editor gone, the card is the active window again.
            card->activateWindow();
            QApplication::processEvents();
            QWidget* list = card->MainGuiltiesGrid->viewport();
            QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), list->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(list, &menu);
            QApplication::processEvents();
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(popup, nullptr);
            // The value is turned to true just before the entries are looked through, so it stays
            // false when no menu came up and becomes false again when a visible entry carries the
            // command's text.
            hidden = true;
            for (QAction* item : popup->actions())
                if (item->isVisible() && item->text() == card->acChangeStageAsManager->text())
                    hidden = false;
            // The menu is closed with Escape like a clerk would do it, so that whatever the card
            // does on its closing has happened before the shortcut is tried.
            QTest::keyClick(popup, Qt::Key_Escape);
            QApplication::processEvents();
            card->ClosedCheckBox->click(); // reopened
            ASSERT_FALSE(card->ClosedCheckBox->isChecked());
            press(Qt::Key_2, Qt::AltModifier);
            // The click lands on the first task and gives the list the focus, which the shortcut
            // needs to know what to change.
            QTest::mouseClick(card->TasksGrid->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
            press(Qt::Key_M, Qt::ShiftModifier | Qt::ControlModifier);
            card->acCancel->trigger();
        },
        QStringLiteral("Так"));
    EXPECT_TRUE(hidden) << "the late executives' menu offers the change of stage";
    // One editor means that the command was still enabled after the menu had hidden its entry. The
    // editor of the closing is not counted here.
    EXPECT_EQ(editors, 1) << r.messages.join(u'|').toStdString();
}

} // namespace
