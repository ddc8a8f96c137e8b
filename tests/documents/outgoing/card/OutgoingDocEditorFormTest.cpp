// The outgoing document card on a schema database, in a transaction the test owns as the
// register's: a new card takes its journal's shape and a free number that is the same for the
// same year and exchanged for another; a stored document without the right to edit opens
// read-only; the checks stop in order with their message, page and focus; OK inserts the
// document once and leaves the held number to the register, Cancel gives it back at once.
#include "documents/outgoing/card/ListservItemEditorForm.h"
#include "documents/outgoing/card/OutgoingCardLists.h"
#include "documents/outgoing/card/OutgoingCardWindows.h"
#include "documents/outgoing/card/OutgoingDocSignEditorForm.h"
#include "documents/outgoing/card/OutgoingDocEditorForm.h"
#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "shell/ApplicationSettings.h"
#include "shell/Documentrecords.h"
#include "shell/Editorlaunchers.h"
#include "properties/AddPropertiesEditFrame.h"
#include "support/AddPropertyTestData.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "registers/RegisteredCardFixture.h"
#include "support/CardRun.h"
#include "support/CollectedDatabaseErrors.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempRegistry.h"
#include "support/TypedText.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTabWidget>
#include <QTimer>

#include <cstdlib>
#include <functional>

using namespace dbtest;

namespace {

// SetUp takes the journal's key from this generator, so a test's documents and held numbers can be
// counted by that one journal.
constexpr auto nextKey = &cardtest::NextKey<830000>;

// The journal's bit parameters for the usage of its lists (0 not used ... 3 required): the
// certifying, preparing and agreeing persons and the mailing list; no controlling persons.
std::uint32_t lists(std::uint32_t affirmation, std::uint32_t preparation, std::uint32_t agreement,
                    std::uint32_t mailing)
{
    // Each list owns a three-bit field from bit 8 on, and its usage is stored inverted: 3
    // (required) becomes 0 and 0 (not used) becomes 3. For lists(0, 1, 0, 2) the fields are 3<<8,
    // 2<<11, 3<<14, 3<<17 and 1<<20, together 0x16D300. A field left at zero therefore demands its
    // list instead of hiding it.
    std::uint32_t bits = 0;
    const std::uint32_t usage[5] = {affirmation, preparation, agreement, 0, mailing};
    for (int list = 0; list < 5; ++list)
        bits |= (usage[list] ^ 3u) << (3 * list + 8);
    // The fourth field is fixed at 3<<17, so the result is never zero above bit 7. asNew relies on
    // that to tell a journal whose lists were stated from one that gave none. Bits 0 to 7 stay
    // clear, so a caller may OR the classification demand into them.
    return bits;
}

// The card's shortcut, as the key would trigger it in the active window.
void press(QWidget* card, QKeyCombination key)
{
    // Only an action's first shortcut is compared, and a key that no action of the card carries
    // does nothing at all. The action is triggered directly, so neither focus nor an active window
    // matters here; tests that need the real key path send key events instead.
    for (QAction* action : card->actions())
        if (action->shortcut() == QKeySequence(key))
            action->trigger();
}

// Two paths to the database are kept apart here. What goes through tr_ is the card's and the
// register's uncommitted work, which the tests roll back; write() is not given tr_ and shows what
// other users see. Held numbers are counted through write(), since they must be visible outside
// the card's transaction.
class OutgoingCard
    : public cardtest::DocumentCardTest<TOutgoingDocEditorDefaults, &TEditorsSettings::OutgoingDocsEditor> {
protected:
    // The order counts: the base prepares the database, then the journal is written, and only then
    // does journal_ serve as the code of the default document type. The card's transaction is
    // started and signed in last.
    void SetUp() override
    {
        RegisterOutgoingCardWindows();
        DocumentCardTest::SetUp();
        writeOwnJournal(nextKey(), QStringLiteral("Х"), QStringLiteral("Вихідні листи"), 2);
        const QString code = QString::number(journal_);
        auto& editor = editorSettings();
        // With the calculation switched on, a new card opens with a free number already entered,
        // which the number tests rely on.
        editor.CalculateDocNum = true;
        editor.DefDocTypeCode = code;
        // No default case is offered, so a test that wants a card to pass its checks sets
        // NOMENCLATURE_ID to case_ itself.
        editor.DefNomenclatureCode.clear();
        tr_ = StartTransaction(*database_);
        actAs(*tr_);
    }
    void TearDown() override
    {
        // A test may have ended the transaction already, hence the question. The rollback comes
        // before the clean-up because uncommitted documents in tr_ still refer to the journal, and
        // another transaction cannot remove them.
        if (tr_->InTransaction())
            tr_->Rollback();
        ShowOutgoingDocEditor.Register({});
        // Rolling tr_ back does not remove held numbers, as they are kept outside it. A card
        // closed with OK leaves one behind on purpose, so the rows are deleted here before the
        // base cleans up.
        write(QStringLiteral("DELETE FROM SYS_COMPL_NUMBER_RESERVING WHERE REG_JOURNAL_ID=:J"), {journal_});
        DocumentCardTest::TearDown();
    }

    // The sign-in belongs to one transaction. A test that replaces tr_ has to call this again
    // before it opens a card.
    static void actAs(TIBTransaction& tr)
    {
        dbtest::SignInAs(tr, 1, true);
    }
    // Counts the journal's held numbers over every year and every holder, so a number taken by the
    // test itself outside the card is included.
    int reservations()
    {
        return write(QStringLiteral("SELECT COUNT(*) FROM SYS_COMPL_NUMBER_RESERVING WHERE REG_JOURNAL_ID=:J"), {journal_})
            .toInt();
    }
    // Looks for IS_COMPLITE_RECORD=0, the state in which the card leaves a document it has
    // inserted. Documents that the tests write as finished ones carry 1 and do not disturb the
    // count. The query must run in tr_, as the insert is not committed.
    int documentsInCardTransaction()
    {
        return Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM OUTGOING_DOCUMENTS WHERE REG_JOURNAL_ID=:J AND IS_COMPLITE_RECORD=0"), {journal_})
            .toInt();
    }

    // A new document as the register prepares it.
    void asNew(TOutgoingDocData& data, std::uint32_t bits = 0, std::uint32_t rights = 0xFF)
    {
        // The data gets no Id, which is what makes the card treat the document as new. A test for
        // a stored document calls this first and then adds the Id, the number and the content.
        data.RegJournalParams.Id = Variant(journal_);
        data.RegJournalParams.FName = QStringLiteral("Вихідні листи");
        data.RegJournalParams.FType = 2;
        // With the default 0xFF the document may be edited; the tests of the read-only card pass 1
        // | 2 instead.
        data.RegJournalParams.FMainAccessRights = rights;
        // Without a word on the lists, the journal uses none.
        data.RegJournalParams.FMainBitParams = (bits >> 8) == 0 ? bits | lists(0, 0, 0, 0) : bits;
        // Fixed dates keep the expectations independent of today: the year 2026 decides which
        // numbers are free and appears in the message about a taken number. One page is entered
        // because zero pages would stop the check.
        data.CREATION_DATE = EncodeDate(2026, 4, 2) + EncodeTime(9, 30, 0, 0);
        data.OUTGOING_DOC_DATE = EncodeDate(2026, 4, 2);
        data.PAGES_COUNT = 1;
    }

    using TRun = TCardRun;
    // Opens the card through the launcher the register uses and hands it to act while the card is
    // open, so act may refer to the caller's locals. The button answers the message boxes. The
    // result is 1 after OK and 2 after Cancel; a card that act leaves open is closed and counts as
    // cancelled. Whatever has to be read from the card must be copied inside act.
    TRun run(TOutgoingDocData& data, const std::function<void(TOutgoingDocEditorForm*)>& act,
             const QString& button = QStringLiteral("ОК"))
    {
        return RunCard<TOutgoingDocEditorForm>([&] { return ShowOutgoingDocEditor(data, nullptr, database_.get(), tr_.get()); },
                                               act, button);
    }

    // run() hands out the bare pointer, so this may be replaced between two cards but not while
    // one is open.
    std::unique_ptr<TIBTransaction> tr_;
};

// The test follows one held number through the life of a card: offered at opening, kept for its
// year, exchanged for another year and given back at the end.
TEST_F(OutgoingCard, ANewCardTakesItsJournalsShapeDefaultsAndOneNumberPerYear)
{
    // Number 4 is the highest of 2026 in this journal, so the card has to offer 5. The journal has
    // nothing in 2027, where counting starts at 1.
    write(QStringLiteral("INSERT INTO OUTGOING_DOCUMENTS (REG_JOURNAL_ID, OUTGOING_DOC_DATE, OUTGOING_DOC_NUM, "
                         "DOC_CONTENT, IS_COMPLITE_RECORD) VALUES (:J, '2026-03-01', 4, 'Відповідь', 1)"),
          {journal_});
    TOutgoingDocData data;
    // Preparers are optional and addressees desired, so both have a tab; the certifying and
    // agreeing persons are not used and lose theirs.
    asNew(data, lists(0, 1, 0, 2));
    const TRun r = run(data, [&](TOutgoingDocEditorForm* card) {
        EXPECT_EQ(card->windowTitle(), QStringLiteral("Додавання даних про вихідний документ - Вихідні листи"));
        // PageMap lists the visible tabs in order by their real index and fills up with -1. Alt+1
        // thus leads to tab 1 and Alt+2 to tab 3, while Alt+3 meets -1 and leaves the page alone.
        EXPECT_EQ(card->PageMap, (std::array<int, 5>{1, 3, -1, -1, -1}));
        EXPECT_FALSE(card->PageControl->isTabVisible(0));
        EXPECT_EQ(card->PageControl->currentIndex(), 1);
        press(card, Qt::ALT | Qt::Key_2);
        EXPECT_EQ(card->PageControl->currentIndex(), 3) << "Alt+2 goes to the second visible tab";
        press(card, Qt::ALT | Qt::Key_3);
        EXPECT_EQ(card->PageControl->currentIndex(), 3) << "no third visible tab";
        EXPECT_FALSE(card->AddClassifyEdit->isVisibleTo(card)) << "the journal classifies nothing more";
        EXPECT_EQ(card->Data().DOC_TYPE_ID.Key.ToInt(), type_) << "the default type by its code";
        EXPECT_EQ(card->DocNumberEdit->text(), QStringLiteral("5"));
        EXPECT_EQ(card->DocDateEdit->text(), QStringLiteral("02.04.2026"));
        EXPECT_EQ(card->TakeFreeOutgoingNumber(2026), 5) << "the same year keeps its number";
        EXPECT_EQ(reservations(), 1);
        // This query is more than a look: the procedure reserves the number it returns. Number 6
        // is now held beside the card's 5, which the counts below include.
        EXPECT_EQ(write(QStringLiteral("SELECT FREENUMBER FROM WF$GETFREEOUTGOINGNUMBER(:J, 2026)"), {journal_}).toInt(), 6)
            << "another user's card never gets the held number";
        EXPECT_EQ(card->TakeFreeOutgoingNumber(2027), 1) << "another year exchanges it";
        EXPECT_EQ(card->HeldYear(), 2027);
        // One row is the 6 taken by the query above, the other the card's 1 for 2027, which
        // replaced its 5 for 2026. Had the exchange kept the old number, there would be three.
        EXPECT_EQ(reservations(), 2);
    });
    EXPECT_EQ(r.shown, 1);
    EXPECT_EQ(r.result, 2);
    // The row left over is the 6 that the test took itself; the card's own is gone.
    EXPECT_EQ(reservations(), 1) << "Cancel gives the number back at once";
    EXPECT_EQ(documentsInCardTransaction(), 0);
}

// The stored document is given without a case, which would stop an editable card with a message.
// Passing level 3 without any message shows that a card that cannot be edited does not hold the
// clerk up over gaps in old data.
TEST_F(OutgoingCard, AStoredDocumentWithoutTheRightToEditOpensReadOnlyAndPassesItsChecks)
{
    // Written in tr_, so the card sees the document and the rollback in TearDown removes it.
    const int id = Scalar(*tr_, QStringLiteral("INSERT INTO OUTGOING_DOCUMENTS (REG_JOURNAL_ID, OUTGOING_DOC_DATE, "
                                               "OUTGOING_DOC_NUM, DOC_CONTENT, IS_COMPLITE_RECORD) VALUES (:J, "
                                               "'2026-03-01', 7, 'Відповідь', 1) RETURNING OUTGOING_DOC_ID"),
                          {journal_})
                       .toInt();
    TOutgoingDocData data;
    asNew(data, 0, 1 | 2);
    data.Id = Variant(id);
    data.OUTGOING_DOC_NUM = 7;
    data.DOC_CONTENT = QStringLiteral("Відповідь");
    // Has to follow the assignments: it makes the values set so far the ones that later changes
    // are measured against.
    data.SaveOriginal();
    const TRun r = run(data, [&](TOutgoingDocEditorForm* card) {
        EXPECT_TRUE(card->windowTitle().startsWith(QStringLiteral("Редагування даних про вихідний документ")));
        EXPECT_FALSE(card->acCommit->isEnabled());
        // These five share the base TLazyEdit, which lets one loop test them; the object's name in
        // the output tells which one failed.
        for (QWidget* w : std::initializer_list<QWidget*>{card->DocDateEdit, card->DocNumberEdit, card->MainDocNumEdit,
                                                          card->PagesEdit, card->FileNumEdit})
            EXPECT_TRUE(static_cast<TLazyEdit*>(w)->isReadOnly()) << w->objectName().toStdString();
        EXPECT_TRUE(card->DocTypeEdit->isReadOnly());
        // The corruption box too is read-only, not greyed out.
        EXPECT_TRUE(card->VenalityInfoBox->ReadOnly());
        EXPECT_TRUE(card->VenalityInfoBox->isEnabled());
        EXPECT_EQ(card->DocNumberEdit->text(), QStringLiteral("7"));
        EXPECT_EQ(card->HeldYear(), 0) << "a stored document takes no number";
        EXPECT_TRUE(card->CheckOutgoingDocData(3));
    });
    EXPECT_EQ(r.shown, 1);
    EXPECT_TRUE(r.messages.isEmpty());
}

// Each case spoils one entry of an acceptable card (or sets the journal's demand) and expects the
// check to stop there with its message, the focus on the entry and, for the lists, their tab.
TEST_F(OutgoingCard, TheChecksStopInOrderWithTheirMessageAndFocus)
{
    // Occupies number 9 of 2026 for the case of the taken number. The free number offered to the
    // other cases is therefore another one, and they do not stop at the number by accident.
    write(QStringLiteral("INSERT INTO OUTGOING_DOCUMENTS (REG_JOURNAL_ID, OUTGOING_DOC_DATE, OUTGOING_DOC_NUM, "
                         "DOC_CONTENT, IS_COMPLITE_RECORD) VALUES (:J, '2026-03-01', 9, 'Відповідь', 1)"),
          {journal_});
    // A row states the journal's demands, the entry to spoil, the answer to a question and what
    // has to be seen afterwards. A null focus or a negative page means that this is not compared.
    struct Case {
        const char* name;
        std::uint32_t bits;
        std::function<void(TOutgoingDocEditorForm*)> spoil;
        QString button;
        // Level 1 checks the entries alone, level 2 also stores the document to get its key, and
        // level 3 goes on to the demands on the lists. Since a list needs the document's key, a
        // document is already inserted when level 3 fails.
        int level;
        bool passes;
        QString message;
        const char* focus;
        int page;
    };
    using Card = TOutgoingDocEditorForm;
    // Builds the step that types a text into one entry. The member pointer names the entry before
    // any card exists, and the text is a literal, so keeping the bare pointer in the closure is
    // enough.
    const auto set = [](TLazyEdit* Card::*edit, const char* text) {
        return [edit, text](Card* card) { (card->*edit)->setText(QString::fromUtf8(text)); };
    };
    // The classification demand sits in the low bits: 3 requires it and stops with a plain
    // message, 2 desires it and asks. Declining with "Ні" fails the check like a missing required
    // entry, while "Так" lets it pass. The rows follow the order of the checks, and the entries a
    // row does not name are acceptable, so its message can only come from its own entry.
    const Case cases[] = {
        {"wrong date", 0, set(&Card::DocDateEdit, "31.02.2026"), "ОК", 1, false, "Невірна дата", "DocDateEdit", -1},
        {"zero number", 0, set(&Card::DocNumberEdit, "0"), "ОК", 1, false, "Невірний номер вихідного документа.",
         "DocNumberEdit", -1},
        {"empty number", 0, set(&Card::DocNumberEdit, ""), "ОК", 1, false, "Невірне число", "DocNumberEdit", -1},
        {"taken number", 0, set(&Card::DocNumberEdit, "9"), "ОК", 1, false,
         "Вихідний документ з номером 9 вже зареєстровано у 2026 році.", "DocNumberEdit", -1},
        {"no type", 0, [](Card* c) { c->Data().DOC_TYPE_ID.Clear(false); }, "ОК", 1, false,
         "Не визначено тип вихідного документа.", "DocTypeEdit", -1},
        {"no case", 0, [](Card* c) { c->Data().NOMENCLATURE_ID.Clear(false); }, "ОК", 1, false,
         "Не визначено справу вихідного документа за номенклатурою справ.", "NomenclatureCodeEdit", -1},
        {"classification required", 3, {}, "ОК", 1, false,
         "Не визначено класифікацію вихідного документа за додатковим класифікатором.", "AddClassifyEdit", -1},
        {"classification desired, declined", 2, {}, "Ні", 1, false,
         "Не визначено класифікацію вихідного документа за додатковим класифікатором.\r\nВи дійсно бажаєте зберегти ці "
         "дані?",
         "AddClassifyEdit", -1},
        {"answer date without its number", 0, set(&Card::MainDocDateEdit, "01.04.2026"), "ОК", 1, false,
         "Не визначено номер документа, на який надається відповідь.", "MainDocNumEdit", -1},
        {"no content", 0, set(&Card::DocNumberEdit, "12"), "ОК", 1, false, "Не визначено зміст вихідного документа.",
         "ContentMemo", -1},
        {"no pages", 0, set(&Card::PagesEdit, "0"), "ОК", 1, false,
         "Не визначено кількість сторінок вихідного документа.", "PagesEdit", -1},
        {"required addressees", lists(0, 1, 0, 3), {}, "ОК", 3, false, "Не визначено жодного адресата.",
         "MailingListGrid", 3},
        {"desired preparers, declined", lists(1, 2, 0, 0), {}, "Ні", 3, false,
         "Не визначено жодної посадової особи, що підготувала документ.\r\nВи дійсно бажаєте зберегти ці дані?",
         "ExecutivesGrid", 1},
        {"desired preparers, accepted", lists(1, 2, 0, 0), {}, "Так", 3, true,
         "Не визначено жодної посадової особи, що підготувала документ.\r\nВи дійсно бажаєте зберегти ці дані?",
         nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TOutgoingDocData data;
        asNew(data, c.bits);
        data.NOMENCLATURE_ID.Key = Variant(case_);
        // The three results start with values no row expects, so a card that never ran the step
        // fails the test instead of passing with leftovers.
        bool passed = !c.passes;
        QString focus;
        int page = -2;
        const TRun r = run(
            data,
            [&](Card* card) {
                card->activateWindow();
                // The content is entered before the spoiling step, so a row is free to undo it.
                // The row about the missing content is left out, or its check would have nothing
                // to find.
                if (std::string(c.name) != "no content")
                    card->ContentMemo->setPlainText(QStringLiteral("Про ремонт доріг"));
                // Rows that rest on the journal's demands alone have an empty function here, and
                // calling that would throw.
                if (c.spoil)
                    c.spoil(card);
                passed = card->CheckOutgoingDocData(c.level);
                // Read while the card is still open, directly after the check has moved the focus
                // and the page.
                focus = card->focusWidget() ? card->focusWidget()->objectName() : QString();
                page = card->PageControl->currentIndex();
            },
            c.button);
        EXPECT_EQ(passed, c.passes);
        // Comparing the whole list also proves that the check stopped at its first finding and
        // told nothing twice.
        EXPECT_EQ(r.messages, QStringList{c.message}) << r.messages.join('|').toStdString();
        if (c.focus)
            EXPECT_EQ(focus, QString::fromLatin1(c.focus)) << focus.toStdString();
        // The last two rows differ here although their demands are equal: declined, the card turns
        // to the preparers on tab 1; accepted, it stays on tab 0, the certifying persons it opened
        // with.
        if (c.page >= 0)
            EXPECT_EQ(page, c.page);
        EXPECT_EQ(data.HasId(), c.level == 3) << "level 3 inserted the document, level 1 did not";
        // Takes back the document that a level 3 row inserted, so that each row starts alike. The
        // card is closed by now, which allows tr_ to be replaced, and the new transaction needs
        // its own sign-in.
        tr_->Rollback();
        tr_ = StartTransaction(*database_);
        actAs(*tr_);
    }
}

// The data object outlives the card and carries the result to the register: the key, the change
// mark, the entries and the number still held.
TEST_F(OutgoingCard, OkInsertsTheDocumentOnceAndLeavesItsNumberToTheRegister)
{
    TOutgoingDocData data;
    asNew(data);
    data.NOMENCLATURE_ID.Key = Variant(case_);
    const TRun r = run(data, [&](TOutgoingDocEditorForm* card) {
        card->ContentMemo->setPlainText(QStringLiteral("Про ремонт доріг"));
        // Level 2 is what the card needs before anything can refer to the document. The call is
        // made twice and then followed by OK, so three occasions to insert must lead to a single
        // row.
        EXPECT_TRUE(card->CheckOutgoingDocData(2));
        EXPECT_TRUE(card->CheckOutgoingDocData(2)) << "a second need of the key inserts nothing more";
        card->acCommit->trigger();
    });
    EXPECT_EQ(r.result, 1);
    EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join('|').toStdString();
    EXPECT_EQ(documentsInCardTransaction(), 1);
    EXPECT_TRUE(data.HasId());
    EXPECT_TRUE(data.Changed);
    EXPECT_EQ(data.DOC_CONTENT, QStringLiteral("Про ремонт доріг"));
    // The journal has no documents of 2026, so the free number is 1. Number and year are both
    // handed over because a number is held for one year only.
    EXPECT_EQ(data.HELD_NUMBER, 1);
    EXPECT_EQ(data.HELD_YEAR, 2026);
    EXPECT_EQ(reservations(), 1) << "the number stays held until the register has committed";
}

// A property bound to the journal's outgoing documents: its tab shows and Alt+1 reaches it, a
// wrong value keeps the card open on the tab, OK stores the value with the document inserted in
// the register's transaction, and a change of it alone marks a stored document as changed.
TEST_F(OutgoingCard, AdditionalPropertiesShowWhenBoundAndGoWithTheDocument)
{
    // The journal's key is part of the property's code, so properties of different test journals
    // do not share one.
    const int link = proptest::BindTextProperty(*tr_, journal_, 4, QStringLiteral("ВХП%1").arg(journal_));
    // Usage 2 makes the value required, which is why the first OK below is refused.
    Scalar(*tr_, QStringLiteral("UPDATE ADD_PROPERTIES_LINKS SET ADD_PROPERTY_USAGE_TYPE=2 WHERE ADD_PROPERTY_LINK_ID=:L"),
           {link});
    // Serves both the new and the stored document: it checks that the tab is reachable and finds
    // the value's editor by the link. The result is null when there is no frame or the editor is
    // of another type, so callers test it before use.
    const auto edit = [&](TOutgoingDocEditorForm* card) {
        const int tab = card->PageControl->indexOf(card->AddPropertiesSheet);
        EXPECT_TRUE(card->PageControl->isTabVisible(tab));
        EXPECT_EQ(card->PageMap[0], tab) << "the journal uses no list: the properties are the first tab";
        EXPECT_TRUE(card->PropertiesFrame);
        return card->PropertiesFrame ? qobject_cast<TLazyEdit*>(card->PropertiesFrame->EditorOf(link)) : nullptr;
    };
    TOutgoingDocData data;
    asNew(data);
    data.NOMENCLATURE_ID.Key = Variant(case_);
    // OK is triggered twice on the same card. The first attempt meets the empty value, tells one
    // message and turns to the tab; the second, with the value entered, closes the card. The
    // single message counted afterwards belongs to the first.
    TRun r = run(data, [&](TOutgoingDocEditorForm* card) {
        card->ContentMemo->setPlainText(QStringLiteral("Про ремонт доріг"));
        TLazyEdit* value = edit(card);
        // A failed ASSERT leaves only this function, not the test. The card is then closed without
        // OK, and the result checked after run() shows it too.
        ASSERT_TRUE(value);
        card->acCommit->trigger();
        EXPECT_TRUE(card->isVisible()) << "a required value is missing";
        EXPECT_EQ(card->PageControl->currentWidget(), card->AddPropertiesSheet);
        value->setText(QStringLiteral("12/3"));
        card->acCommit->trigger();
    });
    EXPECT_EQ(r.result, 1);
    ASSERT_EQ(r.messages.size(), 1);
    ASSERT_TRUE(data.HasId());
    EXPECT_EQ(proptest::StoredTextValue(*tr_, link, data.Id.ToInt()).toString(), QStringLiteral("12/3"));

    // Stands for the same document opened again from the register. Its entries equal the stored
    // ones and SaveOriginal comes last, so the property is the only difference when IsModified is
    // asked.
    TOutgoingDocData stored;
    asNew(stored);
    stored.Id = data.Id;
    stored.OUTGOING_DOC_NUM = data.OUTGOING_DOC_NUM;
    stored.DOC_CONTENT = data.DOC_CONTENT;
    stored.NOMENCLATURE_ID.Key = Variant(case_);
    stored.DOC_TYPE_ID = data.DOC_TYPE_ID;
    stored.SaveOriginal();
    r = run(stored, [&](TOutgoingDocEditorForm* card) {
        TLazyEdit* value = edit(card);
        ASSERT_TRUE(value);
        EXPECT_EQ(value->text(), QStringLiteral("12/3"));
        // None of the document's own entries is touched, so the modified state checked below can
        // come only from the property.
        value->setText(QStringLiteral("12/4"));
        card->acCommit->trigger();
    }, QStringLiteral("Так"));
    EXPECT_EQ(r.result, 1) << r.messages.join('|').toStdString();
    EXPECT_TRUE(stored.IsModified()) << "the register commits the document";
    EXPECT_EQ(proptest::StoredTextValue(*tr_, link, data.Id.ToInt()).toString(), QStringLiteral("12/4"));

    // A refused write of the value is told as a refused operation of the register's window.
    QList<std::int32_t> codes;
    // The codes are declared outside because they are compared after the card has closed, while
    // the collector lives only as long as this step.
    r = run(stored, [&](TOutgoingDocEditorForm* card) {
        TLazyEdit* value = edit(card);
        ASSERT_TRUE(value);
        // The property's state is changed behind the open card. Its editor is already there and
        // takes the text, so the refusal comes only when OK writes the value.
        Scalar(*tr_, QStringLiteral("UPDATE ADD_PROPERTIES_LINKS SET ADD_PROPERTY_STATES=1 WHERE ADD_PROPERTY_LINK_ID=:L"),
               {link});
        value->setText(QStringLiteral("12/5"));
        testsupport::TCollectedDatabaseErrors collected;
        collected.Collect(codes);
        card->acCommit->trigger();
        EXPECT_TRUE(card->isVisible());
    }, QStringLiteral("Так"));
    EXPECT_EQ(codes, QList<std::int32_t>{0x1B015});
    // The refused 12/5 left the value of the previous card in place.
    EXPECT_EQ(proptest::StoredTextValue(*tr_, link, data.Id.ToInt()).toString(), QStringLiteral("12/4"));
}

// A date typed alone in a date-and-time property, with the clerk's usual masks, is taken at its
// midnight.
TEST_F(OutgoingCard, ADateAloneInADateAndTimePropertyIsItsMidnight)
{
    // A named object, since the masks have to stay in force until the test ends; it also has to
    // exist before the card creates its editors.
    const proptest::DefaultEntryMasks masks;
    const int link = proptest::BindDateTimeProperty(*tr_, journal_, 4, QStringLiteral("ДЧ%1").arg(journal_));
    TOutgoingDocData data;
    asNew(data);
    data.NOMENCLATURE_ID.Key = Variant(case_);
    const TRun r = run(data, [&](TOutgoingDocEditorForm* card) {
        card->ContentMemo->setPlainText(QStringLiteral("Про ремонт доріг"));
        proptest::TypeIntoProperty(card->PageControl, card->AddPropertiesSheet, card->PropertiesFrame, link,
                                   proptest::kDateAlone);
        card->acCommit->trigger();
    });
    EXPECT_EQ(r.result, 1) << r.messages.join(u'|').toStdString();
    EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join(u'|').toStdString();
    ASSERT_TRUE(data.HasId());
    // No message and an exact timestamp together show that the missing time was filled in and not
    // refused or left open.
    EXPECT_EQ(proptest::StoredTimestamp(*tr_, link, data.Id.ToInt()), proptest::kDateAloneMidnight);
}

// "Оригінали" stores a new document first and opens its originals in the card's transaction; a
// change there marks the document.
TEST_F(OutgoingCard, OriginalsOfANewDocumentOpenInTheCardsTransaction)
{
    // The filter is reachable only during the call that opens the window, so what it says is
    // copied for the checks after the card has closed.
    struct TOpened {
        int Kind;
        Variant Id;
        QString Caption;
        bool ReadOnly;
    };
    QList<TOpened> opened;
    // Takes the place of the real originals window. It reports a change through the filter, as
    // that window would, and returns an already closed one, so nothing has to be operated.
    RegisterWindow(wcDocOriginalsList, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        auto* f = static_cast<TDocOriginalsFilter*>(a.OpenParams);
        opened.append({f->DocumentKind, f->DocumentId, f->Caption, f->ReadOnly});
        EXPECT_EQ(a.Transaction, tr_.get()) << "the card's transaction";
        f->Changed = true;
        return formtest::ClosedWindow(1);
    });
    TOutgoingDocData data;
    asNew(data);
    data.NOMENCLATURE_ID.Key = Variant(case_);
    const TRun r = run(data, [&](TOutgoingDocEditorForm* card) {
        card->ContentMemo->setPlainText(QStringLiteral("Про ремонт доріг"));
        ASSERT_TRUE(card->acOriginals->isEnabled());
        // Typing the content may have set the mark already. Clearing it here makes sure that the
        // command itself sets it.
        data.Changed = false;
        card->acOriginals->trigger();
        EXPECT_TRUE(data.Changed);
        card->acCancel->trigger();
    });
    // The opener refers to locals of this test, so it must not stay registered after them.
    RegisterWindow(wcDocOriginalsList, {});
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].Kind, 2);
    // The card was cancelled, yet the document keeps its key and its row: Cancel does not undo an
    // insert, as the transaction is the register's to roll back.
    EXPECT_TRUE(data.HasId());
    EXPECT_EQ(opened[0].Id.ToString(), data.Id.ToString());
    EXPECT_TRUE(opened[0].Caption.endsWith(QStringLiteral(" - оригінали"))) << opened[0].Caption.toStdString();
    EXPECT_FALSE(opened[0].ReadOnly);
    EXPECT_EQ(documentsInCardTransaction(), 1);
}

// Saves pictures for a person to look at and compares nothing; without the directory in the
// environment it is skipped.
TEST_F(OutgoingCard, Screenshot)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the picture";
    const QDir dir(QString::fromLocal8Bit(std::getenv("RZ_SCREENSHOT_DIR")));
    TOutgoingDocData data;
    // The demands show as much of the card as possible: the classification is desired, and each of
    // the card's four lists is used in some degree.
    asNew(data, 2 | lists(1, 2, 1, 3));
    data.NOMENCLATURE_ID.Key = Variant(case_);
    data.DOC_CONTENT = QStringLiteral("Відповідь на запит щодо ремонту дороги");
    // A bound property brings the last tab.
    proptest::BindTextProperty(*tr_, journal_, 4, QStringLiteral("ЗП%1").arg(journal_));
    run(data, [&](TOutgoingDocEditorForm* card) {
        card->activateWindow();
        card->ContentMemo->setPlainText(data.DOC_CONTENT);
        // Stores the document so that the rows below have a key to refer to. Level 2 does not look
        // at the lists, so the still empty required addressees do not stop it, and the desired
        // classification is waved through with "Так".
        ASSERT_TRUE(card->CheckOutgoingDocData(2));
        const int doc = card->Data().Id.ToInt();
        for (const char* name : {"Коваль Іван Петрович", "Шевчук Ольга Миколаївна"})
            Scalar(*tr_, QStringLiteral("SELECT SIGNATURE_ID FROM WF$INSOSLITEM(:D, 0, NULL, :N, NULL, '22-33-44')"),
                   {doc, QString::fromUtf8(name)});
        for (const char* name : {"Міська рада", "Обласна державна адміністрація", "Управління освіти"})
            Scalar(*tr_, QStringLiteral("INSERT INTO OUTGOING_MAILING_LIST (OUTGOING_DOC_ID, CORRESPONDENT_NAME, "
                                        "SENDING_TYPES, MAIL_ADDRESS, EMAIL_ADDRESS) VALUES (:D, :N, 3, 'вул. Миру, 1', "
                                        "'rada@city.ua')"),
                   {doc, QString::fromUtf8(name)});
        // The certifying persons, the addressees and the additional properties; the other two tabs
        // hold lists of officials like the first.
        for (int page : {0, 3, 4}) {
            card->PageControl->setCurrentIndex(page);
            // The rows were written by plain statements the card knows nothing of, so it has to
            // read its lists again before the picture.
            card->RefreshRecords(Variant(), nullptr, true);
            QTest::qWait(200);
            EXPECT_TRUE(card->grab().save(dir.filePath(QStringLiteral("outgoing-card-%1.png").arg(page))));
        }
    }, QStringLiteral("Так"));
    TDocSignItemData sign;
    sign.TYPE = 1;
    sign.OFFICIAL_ID.Text = QStringLiteral("Коваль Іван Петрович");
    sign.TELEPHONE = QStringLiteral("22-33-44");
    // The script must exist before the editor opens, because the launcher returns only after the
    // editor has closed; cancelling it here is what lets the test go on.
    DialogScript<TOutgoingDocSignEditorForm> signScript([&](TOutgoingDocSignEditorForm* e) {
        QTest::qWait(100);
        EXPECT_TRUE(e->grab().save(dir.filePath(QStringLiteral("outgoing-sign-editor.png"))));
        e->acCancel->trigger();
    });
    ShowOutgoingDocSignEditor(sign, nullptr, database_.get(), tr_.get());
    TDocSendItemData send;
    // Only the address is kept, so the data must live until the editor has closed.
    send.Document = &data;
    send.HIGHER_ORGANIZATION_ID.SetValue(1, Variant(QStringLiteral("Міська рада")));
    send.SENDING_TYPES = 1 | 2;
    send.MAIL_ADDRESS = QStringLiteral("вул. Миру, 1");
    send.MAIL_DATE = data.OUTGOING_DOC_DATE;
    send.EMAIL_ADDRESS = QStringLiteral("rada@city.ua");
    DialogScript<TListservItemEditorForm> sendScript([&](TListservItemEditorForm* e) {
        QTest::qWait(100);
        EXPECT_TRUE(e->grab().save(dir.filePath(QStringLiteral("outgoing-mailing-editor.png"))));
        e->acCancel->trigger();
    });
    ShowListservItemEditor(send, nullptr, database_.get(), tr_.get());
}

// The record commands of the card's lists, as the card's list buttons run them.
template <class TAction> void act(TOutgoingDocEditorForm* card)
{
    // The command is named by its type and works on the list of the tab that is open, so a test
    // chooses the page first.
    card->DoRecordAction(TDBActionClass(typeid(TAction)), nullptr);
}

// Gives -1 for a list that has no open query, which keeps a list never loaded apart from an empty
// one with 0.
int rows(TOutgoingDocEditorForm* card, int list)
{
    TIBQuery* q = card->Lists().Query(list);
    return q && q->Active() ? q->RecordCount() : -1;
}

// Runs add, duplicate, edit and delete on a list of officials and then on the addressees, all on
// one new document. The order matters: the first item has to store the document, and each later
// step works on the rows the previous one left.
TEST_F(OutgoingCard, ListItemsAreWrittenThroughTheCardAndMarkTheDocument)
{
    // The post is written in the card's transaction, so the final rollback removes it together
    // with the items.
    const int post = Scalar(*tr_, QStringLiteral("INSERT INTO POSTS (POST_ID, POST_NAME) VALUES (GEN_ID(GEN_POSTS_ID, 1), "
                                                 "'Начальник') RETURNING POST_ID"))
                         .toInt();
    TOutgoingDocData data;
    asNew(data, lists(1, 1, 1, 1));
    data.NOMENCLATURE_ID.Key = Variant(case_);
    // What the user does in the next item editor.
    std::function<void(TOutgoingDocSignEditorForm*)> sign;
    // Both functions are exchanged between the commands, and the scripts call whatever is set at
    // that moment. One must be set before the first command that opens its editor, since calling
    // an empty function throws.
    std::function<void(TListservItemEditorForm*)> send;
    // OK is tried first. An editor that stays open because its entry was refused is then
    // cancelled; otherwise its modal loop would never end and the test would hang.
    DialogScript<TOutgoingDocSignEditorForm> signScript([&](TOutgoingDocSignEditorForm* e) {
        sign(e);
        if (e->isVisible())
            e->acCommit->trigger();
        if (e->isVisible())
            e->acCancel->trigger();
    });
    DialogScript<TListservItemEditorForm> sendScript([&](TListservItemEditorForm* e) {
        send(e);
        if (e->isVisible())
            e->acCommit->trigger();
        if (e->isVisible())
            e->acCancel->trigger();
    });
    int docId = 0;
    const TRun r = run(data, [&](TOutgoingDocEditorForm* card) {
        card->ContentMemo->setPlainText(QStringLiteral("Про ремонт доріг"));
        EXPECT_EQ(card->ActiveList(), 0);
        EXPECT_EQ(rows(card, 0), 0) << "a new document's lists are empty";
        EXPECT_FALSE(card->SupportedActions.Contains<TDBFEditRecord>());
        EXPECT_TRUE(card->SupportedActions.Contains<TDBFAddRecord>());

        sign = [&](TOutgoingDocSignEditorForm* e) {
            e->OfficialEdit->setText(QStringLiteral("Коваль Іван"));
            e->Data().POST_ID.Key = Variant(post);
            e->TelephoneEdit->setText(QStringLiteral("22-33"));
        };
        act<TDBFAddRecord>(card);
        EXPECT_EQ(documentsInCardTransaction(), 1) << "the first item stored the document";
        EXPECT_TRUE(card->Data().Changed);
        docId = card->Data().Id.ToInt();
        EXPECT_EQ(rows(card, 0), 1);
        EXPECT_TRUE(card->SupportedActions.Contains<TDBFDeleteRecord>());
        QString seen;
        // This step changes nothing and only notes what a duplicate starts with: the name is
        // copied, but the title speaks of adding, so OK writes a second row.
        sign = [&](TOutgoingDocSignEditorForm* e) { seen = e->OfficialEdit->text() + '|' + e->windowTitle(); };
        act<TDBFDuplicateRecord>(card);
        EXPECT_EQ(seen, QStringLiteral("Коваль Іван|Додавання даних про особу, що засвідчила документ"));
        EXPECT_EQ(rows(card, 0), 2);
        sign = [&](TOutgoingDocSignEditorForm* e) { e->TelephoneEdit->setText(QStringLiteral("44-55")); };
        act<TDBFEditRecord>(card);
        // Two officials have the same name by now. Exactly one with the new telephone shows that
        // the edit reached the current row and not its copy, and type 0 that it was filed under
        // the certifying persons.
        EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM OUTGOING_SIGNATURES_LIST_VIEW WHERE OUTGOING_DOC_ID=:D "
                                               "AND TELEPHONE='44-55' AND SIGNATURE_TYPE=0 AND OFFICIAL_FULL_NAME='Коваль Іван'"),
                         {docId})
                      .toInt(),
                  1);
        // With both rows selected a single command, and a single question, removes them.
        card->ListGrid(0)->SelectAllRows();
        act<TDBFDeleteRecord>(card);
        EXPECT_EQ(rows(card, 0), 0) << "both officials deleted";

        // Tab and list numbers part here: the controlling persons are list 3 but have no tab, so
        // the addressees are list 4 on tab 3.
        card->PageControl->setCurrentIndex(3);
        EXPECT_EQ(card->ActiveList(), 4);
        send = [&](TListservItemEditorForm* e) {
            e->CorrespondentEdit->setText(QStringLiteral("Міська рада"));
            // setChecked() emits toggled() but not clicked(), so the step calls the update of the
            // rows itself before it fills in the address.
            e->ByMailBox->setChecked(true);
            e->UpdateSendingRows();
            e->MailAddressEdit->setText(QStringLiteral("вул. Миру, 1"));
        };
        act<TDBFAddRecord>(card);
        // The step set for the previous command runs again and enters the same correspondent,
        // which brings the first of the two questions about a name already listed.
        act<TDBFDuplicateRecord>(card);
        EXPECT_EQ(rows(card, 4), 2);
        send = [&](TListservItemEditorForm* e) { e->MailAddressEdit->setText(QStringLiteral("вул. Миру, 3")); };
        act<TDBFEditRecord>(card);
        EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM OUTGOING_MAILING_LIST WHERE OUTGOING_DOC_ID=:D AND "
                                               "MAIL_ADDRESS='вул. Миру, 3' AND SENDING_TYPES=1"),
                         {docId})
                      .toInt(),
                  1);
        act<TDBFDeleteRecord>(card);
        EXPECT_EQ(rows(card, 4), 1);
        EXPECT_EQ(documentsInCardTransaction(), 1) << "the document was inserted once";
    }, QStringLiteral("Так"));
    // Three editors each for add, duplicate and edit; deleting asks a question but opens none.
    EXPECT_EQ(signScript.Count, 3);
    EXPECT_EQ(sendScript.Count, 3);
    const QString changed = QStringLiteral("Дані було змінено. Ви дійсно бажаєте прийняти зміни?");
    const QString twice = QStringLiteral("Кореспондент з назвою «Міська рада» вже існує в списку розсилання.\r\n"
                                         "Ви дійсно бажаєте внести ці дані?");
    // The order is part of the check. Adding asks nothing; a duplicate asks before its editor
    // opens. The name question comes once for the duplicated addressee and again for the edited
    // one, as its twin is still listed, followed there by the question about the change. The last
    // one is asked when the changed card closes.
    const QStringList expected{QStringLiteral("Ви дійсно бажаєте дублювати обрані дані про особу, що засвідчила документ?"),
                               changed,
                               QStringLiteral("Ви дійсно бажаєте видалити обраних посадових осіб?"),
                               QStringLiteral("Ви дійсно бажаєте дублювати обраний елемент списку розсилання?"),
                               twice,
                               twice,
                               changed,
                               QStringLiteral("Ви дійсно бажаєте видалити обраний елемент списку розсилання?"),
                               QStringLiteral("Дані було змінено. Закрити вікно без збереження змін?")};
    EXPECT_EQ(r.messages.join('|').toStdString(), expected.join('|').toStdString());
    // Plays the register giving the document up. The counts after it go outside tr_, and their sum
    // is zero only if none of the three tables kept a row.
    tr_->Rollback();
    EXPECT_EQ(write(QStringLiteral("SELECT COUNT(*) FROM OUTGOING_MAILING_LIST WHERE OUTGOING_DOC_ID=:D"), {docId}).toInt()
                  + write(QStringLiteral("SELECT COUNT(*) FROM DOCUMENT_SIGNATURES_LIST WHERE OUTGOING_DOC_ID=:D"), {docId}).toInt()
                  + write(QStringLiteral("SELECT COUNT(*) FROM OUTGOING_DOCUMENTS WHERE OUTGOING_DOC_ID=:D"), {docId}).toInt(),
              0)
        << "the register's rollback leaves nothing";
}

// A list of a new document whose count the server refuses at OK, after the clerk's first item
// stored the document: the refusal is told as one on a document that has its key, and the card
// stays open.
TEST_F(OutgoingCard, ARefusedCountOfTheListsOfANewDocumentIsToldAsOneOnAStoredDocument)
{
    // Unlike in the test before, the post is written outside tr_, as another transaction has to be
    // able to change it.
    const int post = write(QStringLiteral("INSERT INTO POSTS (POST_ID, POST_NAME) VALUES (GEN_ID(GEN_POSTS_ID, 1), "
                                          "'Заступник') RETURNING POST_ID"))
                         .toInt();
    // The card's transaction does not read past another's uncommitted change, so the count
    // meets the other user's change of the item's post.
    tr_->Rollback();
    tr_ = std::make_unique<TIBTransaction>(database_.get());
    // With no_rec_version a read that meets another's uncommitted change does not fall back on the
    // last committed version, and with nowait it fails at once. The default wait would block this
    // thread, which is also the one that has to end the other transaction.
    tr_->Params() << QStringLiteral("write") << QStringLiteral("read_committed") << QStringLiteral("no_rec_version")
                  << QStringLiteral("nowait");
    tr_->StartTransaction();
    actAs(*tr_);
    TOutgoingDocData data;
    // The certifying persons are desired, so OK has to count them; with an optional list there
    // would be no count to refuse.
    asNew(data, lists(2, 0, 0, 0));
    data.NOMENCLATURE_ID.Key = Variant(case_);
    DialogScript<TOutgoingDocSignEditorForm> signScript([&](TOutgoingDocSignEditorForm* e) {
        e->OfficialEdit->setText(QStringLiteral("Коваль Іван"));
        e->Data().POST_ID.Key = Variant(post);
        e->acCommit->trigger();
    });
    // This is the other user, started apart from tr_; its change of the post stays uncommitted
    // while the card is open.
    auto other = StartTransaction(*other_);
    QList<std::int32_t> codes;
    bool stays = false;
    const TRun r = run(data, [&](TOutgoingDocEditorForm* card) {
        card->activateWindow();
        card->ContentMemo->setPlainText(QStringLiteral("Про ремонт доріг"));
        // The click returns after the script has closed the editor. The document then has its key
        // and the list one row, both read without hindrance.
        card->Lists().Buttons(0)[0]->click();
        ASSERT_EQ(rows(card, 0), 1);
        ASSERT_TRUE(card->Data().HasId());
        // Comes only after the item is in the list: done earlier, it would already disturb the
        // adding and not the count at OK.
        ScalarAsAdministrator(*other, QStringLiteral("UPDATE POSTS SET POST_NAME='Перший заступник' WHERE POST_ID=:P"),
                              {post});
        testsupport::TCollectedDatabaseErrors collected;
        collected.Collect(codes);
        card->activateWindow();
        card->ContentMemo->setFocus();
        // The key event goes to the widget that has the focus, which the window system may give
        // with a delay after the editor has closed.
        ASSERT_TRUE(QTest::qWaitFor([card] { return QApplication::focusWidget() == card->ContentMemo; }, 1000));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        // Has to be noted here, since run() closes the card in any case.
        stays = card->isVisible();
    }, QStringLiteral("Так"));
    // Ends the foreign change before TearDown clears the data.
    other->Rollback();
    EXPECT_EQ(signScript.Count, 1);
    EXPECT_EQ(codes, QList<std::int32_t>{0x1B016}) << r.messages.join('|').toStdString();
    EXPECT_TRUE(stays);
}

// The text of the delete statement is tested by itself and then run with an item that belongs to
// another document.
TEST_F(OutgoingCard, AnAddresseeDeleteNamesOnlyChosenItemsOfItsOwnDocument)
{
    TOutgoingDocData data;
    asNew(data);
    // The card is created without being shown, which is enough to reach its lists. No run() looks
    // after it, so the test deletes it at the end.
    TOutgoingDocEditorForm* card = CreateDBExtForm<TOutgoingDocEditorForm>(data, nullptr, database_.get(), tr_.get());
    EXPECT_TRUE(card->Lists().MailingDeleteText(QString()).isEmpty());
    // Parts that are not numbers are dropped. When no number is left the result is empty, so there
    // is no statement that would delete without a list of items.
    EXPECT_TRUE(card->Lists().MailingDeleteText(QStringLiteral("x; DELETE")).isEmpty());
    const QString text = card->Lists().MailingDeleteText(QStringLiteral("5,abc,7"));
    EXPECT_EQ(text, QStringLiteral("DELETE FROM OUTGOING_MAILING_LIST  WHERE MAILING_LIST_ID IN (5,7) AND OUTGOING_DOC_ID=:DOCID"));
    // A stale id of another document's addressee touches nothing.
    const auto doc = [&](int number) {
        return Scalar(*tr_, QStringLiteral("INSERT INTO OUTGOING_DOCUMENTS (REG_JOURNAL_ID, OUTGOING_DOC_DATE, "
                                           "OUTGOING_DOC_NUM, DOC_CONTENT) VALUES (:J, '2026-03-01', :N, 'Відповідь') "
                                           "RETURNING OUTGOING_DOC_ID"),
                      {journal_, number})
            .toInt();
    };
    // Two documents of the same journal: the item is attached to the second, and the delete is run
    // for the first.
    const int mine = doc(31), other = doc(32);
    const int item = Scalar(*tr_, QStringLiteral("INSERT INTO OUTGOING_MAILING_LIST (OUTGOING_DOC_ID, CORRESPONDENT_NAME) "
                                                 "VALUES (:D, 'Рада') RETURNING MAILING_LIST_ID"),
                            {other})
                         .toInt();
    // The id matches but the document does not, so the condition on DOCID finds no row and the
    // item is still there.
    Scalar(*tr_, card->Lists().MailingDeleteText(QString::number(item)), {mine});
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM OUTGOING_MAILING_LIST WHERE MAILING_LIST_ID=:I"), {item}).toInt(), 1);
    delete card;
}

// Edit stays among the commands of a read-only card because it is also the way to look at an item;
// adding and deleting are gone.
TEST_F(OutgoingCard, WithoutTheRightToEditItemsAreOnlyViewed)
{
    const int id = Scalar(*tr_, QStringLiteral("INSERT INTO OUTGOING_DOCUMENTS (REG_JOURNAL_ID, OUTGOING_DOC_DATE, "
                                               "OUTGOING_DOC_NUM, DOC_CONTENT, IS_COMPLITE_RECORD) VALUES (:J, "
                                               "'2026-03-01', 8, 'Відповідь', 1) RETURNING OUTGOING_DOC_ID"),
                          {journal_})
                       .toInt();
    Scalar(*tr_, QStringLiteral("INSERT INTO OUTGOING_MAILING_LIST (OUTGOING_DOC_ID, CORRESPONDENT_NAME, SENDING_TYPES) "
                                "VALUES (:D, 'Рада', 1)"),
           {id});
    TOutgoingDocData data;
    // Only the addressees are used, which makes them the active list from the start. The rights 1
    // | 2 lack the one to edit.
    asNew(data, lists(0, 0, 0, 1), 1 | 2);
    data.Id = Variant(id);
    data.OUTGOING_DOC_NUM = 8;
    data.DOC_CONTENT = QStringLiteral("Відповідь");
    data.SaveOriginal();
    // Stays false if the editor never opens, so the test cannot pass without it.
    bool viewOnly = false;
    DialogScript<TListservItemEditorForm> script([&](TListservItemEditorForm* e) {
        viewOnly = e->Data().ReadOnly && !e->acCommit->isEnabled();
        e->acCancel->trigger();
    });
    run(data, [&](TOutgoingDocEditorForm* card) {
        EXPECT_EQ(card->ActiveList(), 4);
        EXPECT_EQ(rows(card, 4), 1);
        EXPECT_TRUE(card->SupportedActions.Contains<TDBFEditRecord>());
        EXPECT_FALSE(card->SupportedActions.Contains<TDBFAddRecord>());
        EXPECT_FALSE(card->SupportedActions.Contains<TDBFDeleteRecord>());
        act<TDBFEditRecord>(card);
    });
    EXPECT_EQ(script.Count, 1);
    EXPECT_TRUE(viewOnly);
    EXPECT_FALSE(data.Changed);
}

// The handlers behind leaving a field and choosing the next one are called directly, which tests
// their answers without depending on the focus.
TEST_F(OutgoingCard, FieldsCheckThemselvesOnLeavingAndChooseTheNextField)
{
    TOutgoingDocData data;
    asNew(data);
    data.NOMENCLATURE_ID.Key = Variant(case_);
    using Card = TOutgoingDocEditorForm;
    // Each row joins an entry with the check that belongs to it, both as members, so the table can
    // be built before the card.
    struct Case {
        const char* name;
        TLazyEdit* Card::*edit;
        const char* text;
        bool (Card::*check)();
        bool passes;
        QString message;
    };
    const Case cases[] = {
        {"zero number", &Card::DocNumberEdit, "0", &Card::DocNumberEditCanSetNextControl, false,
         "Невірний номер вихідного документа."},
        {"no number", &Card::DocNumberEdit, "", &Card::DocNumberEditCanSetNextControl, false, "Невірне число"},
        {"zero pages", &Card::PagesEdit, "0", &Card::PagesEditCanSetNextControl, false,
         "Не визначено кількість сторінок вихідного документа."},
        {"no sheet number", &Card::PageNumEdit, "", &Card::PageNumEditCanSetNextControl, true, {}},
        {"no registration date", &Card::DocDateEdit, "", &Card::DocDateEditCanSetNextControl, false,
         "Невірний формат дати"},
        {"no time outside on-line work", &Card::DocTimeEdit, "", &Card::DocTimeEditCanSetNextControl, true, {}},
        {"no answered date without its number", &Card::MainDocDateEdit, "", &Card::MainDocDateEditCanSetNextControl, true,
         {}},
    };
    // The refusals are collected from the table in its order, so a new row needs no second list of
    // messages. The rows that pass have none.
    QStringList expected;
    for (const Case& c : cases)
        if (!c.message.isEmpty())
            expected << c.message;
    const TRun r = run(data, [&](Card* card) {
        // The rows share one card and their entries add up: the number, for instance, stays empty
        // while the pages are checked. That works because each check looks at its own entry and
        // not at the whole card.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            (card->*c.edit)->setText(QString::fromUtf8(c.text));
            EXPECT_EQ((card->*c.check)(), c.passes);
        }
        // The sheet number may stay empty and is then taken as 0, while the pages must be at least
        // one.
        EXPECT_EQ(card->Data().PAGE_NUMBER, 0);
        // Only digits reach the numbers.
        card->DocNumberEdit->clear();
        QTest::keyClicks(card->DocNumberEdit, QStringLiteral("1a-2"));
        EXPECT_EQ(card->DocNumberEdit->text(), QStringLiteral("12"));
        QWidget* next = nullptr;
        // The handler writes its choice into next, so the same variable serves the three calls and
        // shows what the last one chose.
        card->MainDocNumEdit->OnGetNextControl(card->MainDocNumEdit, next);
        EXPECT_EQ(next, card->ContentMemo) << "without an incoming number its date is skipped";
        card->MainDocNumEdit->setText(QStringLiteral("12/4"));
        card->MainDocNumEdit->OnGetNextControl(card->MainDocNumEdit, next);
        EXPECT_EQ(next, card->MainDocDateEdit);
        card->NomenclatureCodeEdit->OnGetNextControl(card->NomenclatureCodeEdit, next);
        EXPECT_EQ(next, card->MainDocNumEdit) << "a chosen case goes on past its name and the absent classification";
        // Ctrl+Enter gives the held number of the year again.
        card->DocNumberEdit->setText(QStringLiteral("77"));
        // The table above left the date empty, and the held number is found by the year of the
        // date, so it is entered again first. The typed 77 then gives way to 1, the number held
        // for 2026.
        card->DocDateEdit->setText(QStringLiteral("02.04.2026"));
        QTest::keyClick(card->DocNumberEdit, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(card->DocNumberEdit->text(), QStringLiteral("1"));
        // Esc in the content closes the card as cancelled, once the typed number is given up.
        QTest::keyClick(card->ContentMemo, Qt::Key_Escape);
    }, QStringLiteral("Так"));
    // Closing with Esc asks about the unsaved changes after the four refusals, and "Так" lets the
    // card go.
    expected << QStringLiteral("Дані було змінено. Закрити вікно без збереження змін?");
    EXPECT_EQ(r.messages.join('|').toStdString(), expected.join('|').toStdString()) << "each refusal told once, in order";
    EXPECT_EQ(r.result, 2);
    EXPECT_EQ(reservations(), 0) << "the cancelled card gave its number back";
}

// The number, the pages and the sheet number take the digits 0 to 9 only, not those of other
// scripts, which no number check reads.
TEST_F(OutgoingCard, TheNumberFieldsTakeOnlyTheDigitsZeroToNine)
{
    TOutgoingDocData data;
    asNew(data);
    QString shown;
    run(data, [&](TOutgoingDocEditorForm* card) {
        card->activateWindow();
        // A 7 goes in front and a 2 behind the foreign digits, so 72 shows that exactly the part
        // between them was dropped and that typing went on afterwards. The minus and the letter
        // are refused as well.
        shown = testsupport::TypedIntoEach({card->DocNumberEdit, card->PagesEdit, card->PageNumEdit},
                                           QStringLiteral("-a7") + testsupport::kOtherScriptDigits + QStringLiteral("2"));
    }, QStringLiteral("Так"));
    EXPECT_EQ(shown.toStdString(), "DocNumberEdit=72 PagesEdit=72 PageNumEdit=72");
}

// The twelve list buttons: while a command of the card runs (here the signature editor is open)
// a click on any of them runs nothing; once it has ended they run their commands again and show
// the commands' pictures and state without a caption.
TEST_F(OutgoingCard, ListButtonsRunNothingWhileACommandRuns)
{
    TOutgoingDocData data;
    asNew(data, lists(1, 1, 1, 1));
    data.NOMENCLATURE_ID.Key = Variant(case_);
    // Counts the editors opened, which is the only sign of whether a click ran its command.
    int opened = 0;
    QStringList deadWhileOpen;
    TOutgoingDocEditorForm* shown = nullptr;
    DialogScript<TOutgoingDocSignEditorForm> signScript([&](TOutgoingDocSignEditorForm* e) {
        // Only the first editor tries the buttons. A later one, opened by a click that should do
        // nothing or by the last click of the test, closes at once.
        if (++opened != 1) {
            e->acCancel->trigger();
            return;
        }
        // From the editor's own loop, so that an editor the click might open is handled too.
        QTimer::singleShot(0, e, [&, e] {
            // The editor is captured by value, as the parameter is gone when the timer fires; the
            // counters are locals of the test and still there. Passing the editor as the timer's
            // context drops the call if it has been destroyed.
            for (int list : TOutgoingCardLists::kLists)
                for (QPushButton* b : shown->Lists().Buttons(list)) {
                    // A click that opened an editor raises the counter, and the button is then
                    // missing from the list. The short wait gives a command that is run later from
                    // the event loop its chance to show.
                    const int before = opened;
                    b->click();
                    QTest::qWait(30);
                    if (opened == before)
                        deadWhileOpen << b->objectName();
                }
            e->acCancel->trigger();
        });
    });
    run(data, [&](TOutgoingDocEditorForm* card) {
        shown = card;
        card->ContentMemo->setPlainText(QStringLiteral("Про ремонт доріг"));
        QStringList names;
        for (int list : TOutgoingCardLists::kLists)
            for (QPushButton* b : card->Lists().Buttons(list)) {
                names << b->objectName();
                EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();
                EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
            }
        EXPECT_EQ(names.join(',').toStdString(),
                  "AddButton_I,EditButton_I,DeleteButton_I,AddButton_III,EditButton_III,DeleteButton_III,"
                  "AddButton_IV,EditButton_IV,DeleteButton_IV,AddButton_II,EditButton_II,DeleteButton_II");
        // Returns only after the editor has closed, so all twelve clicks have been tried by the
        // next line.
        card->Lists().Buttons(0)[0]->click();
        EXPECT_EQ(opened, 1) << "a click during the editor opened no second one";
        // The names are compared, not their number, so a button that did react shows up by name in
        // the output.
        EXPECT_EQ(deadWhileOpen.join(QLatin1Char(',')).toStdString(), names.join(QLatin1Char(',')).toStdString());
        card->Lists().Buttons(0)[0]->click();
        EXPECT_EQ(opened, 2) << "after the command the button runs it again";
        // Both editors were cancelled, so no official was added.
        EXPECT_FALSE(card->Lists().Buttons(0)[1]->isEnabled()) << "an empty list offers no edit";
    });
}

// The card keeps, under its own settings, its size, the content's height over the lists and each
// list's columns under the list's own name; a journal without lists has no height to keep.
TEST_F(OutgoingCard, TheLayoutIsKeptForTheNextCard)
{
    // Comes before the first card, so the settings are kept in a store of the test's own.
    testsupport::TempRegistry registry;
    formtest::DefaultSettingsScope defaults;
    const QString field = QStringLiteral("OFFICIAL_FULL_NAME");
    const auto width = [&](TOutgoingDocEditorForm* card, int list) {
        return card->UnscaleValue(card->ListGrid(list)->FindColumn(field)->Width());
    };
    int otherWidth = 0;
    TOutgoingDocData data;
    asNew(data, lists(1, 1, 0, 1));
    run(data, [&](TOutgoingDocEditorForm* card) {
        EXPECT_EQ(card->GetSaveFlags() & (sfPosition | sfElements | sfMainFilters), 0) << "a modal card keeps no place";
        card->resize(card->ScaleValue(600), card->ScaleValue(640));
        QApplication::processEvents();
        const QList<int> sizes = card->Splitter->sizes();
        // The two sizes add up to what the splitter had, so it need not spread a difference over
        // both parts and the upper one gets its 150.
        card->Splitter->setSizes({card->ScaleValue(150), sizes.value(0) + sizes.value(1) - card->ScaleValue(150)});
        // One list is changed and the other only measured. They have a column of the same name, so
        // a shared place for the widths would show as a changed width in the untouched list.
        card->ListGrid(1)->FindColumn(field)->SetWidth(card->ScaleValue(230));
        otherWidth = width(card, 0);
        QApplication::processEvents();
    });
    TOutgoingDocData again;
    asNew(again, lists(1, 1, 0, 1));
    run(again, [&](TOutgoingDocEditorForm* card) {
        QApplication::processEvents();
        // Sizes are turned into pixels and back, which may round them, hence the tolerance of 2.
        EXPECT_NEAR(card->UnscaleValue(card->TopPanel->height()), 150, 2);
        EXPECT_NEAR(card->UnscaleValue(card->height()), 640, 2);
        EXPECT_NEAR(width(card, 1), 230, 2) << "the preparers' column";
        EXPECT_EQ(width(card, 0), otherWidth) << "the certifiers' list keeps its own columns";
    });
    auto store = formtest::StoreAt(GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("OutgoingDocEditor"), false), false);
    ASSERT_TRUE(store);
    std::int32_t kept = 0;
    EXPECT_TRUE(store->ReadIntegerDef(QStringLiteral("TopPanelHeight"), kept, 0));
    // The first two cards have written the height. It is removed so that its presence afterwards
    // could only come from the card without lists.
    store->DeleteValue(QStringLiteral("TopPanelHeight"));
    TOutgoingDocData bare;
    asNew(bare);
    run(bare, [&](TOutgoingDocEditorForm* card) { EXPECT_TRUE(card->BottomPanel->isHidden()); });
    EXPECT_FALSE(store->ValueExists(QStringLiteral("TopPanelHeight"))) << "no lists, no height over them";
}

// Enter as the user presses it: each field checks itself on leaving and the focus goes where the
// entry asks, or stays with the message told.
TEST_F(OutgoingCard, EnterMovesOnAsTheEntriesAsk)
{
    using Card = TOutgoingDocEditorForm;
    // Unlike the direct calls of the handlers, a row here ends with a real key press, so the
    // check, the message and the move of the focus are tested together.
    struct Case {
        const char* name;
        TLazyEdit* Card::*edit;
        const char* text;
        const char* incoming; // the incoming number typed before
        const char* focus;
        QString message;
    };
    const Case cases[] = {
        {"the date goes past the time outside on-line work", &Card::DocDateEdit, "03.04.2026", "", "DocNumberEdit", {}},
        {"a wrong date stays", &Card::DocDateEdit, "3.4", "", "DocDateEdit", "Невірний формат дати"},
        {"a zero number stays", &Card::DocNumberEdit, "0", "", "DocNumberEdit", "Невірний номер вихідного документа."},
        {"a number goes on to the type", &Card::DocNumberEdit, "12", "", "DocTypeEdit", {}},
        {"no incoming number skips its date", &Card::MainDocNumEdit, "", "", "ContentMemo", {}},
        {"an incoming number goes to its date", &Card::MainDocNumEdit, "12/4", "", "MainDocDateEdit", {}},
        {"its date may not stay empty then", &Card::MainDocDateEdit, "", "12/4", "MainDocDateEdit",
         "Невірний формат дати"},
        {"the pages go on to the attachments", &Card::PagesEdit, "3", "", "AddinsEdit", {}},
        {"no pages stay", &Card::PagesEdit, "0", "", "PagesEdit", "Не визначено кількість сторінок вихідного документа."},
    };
    // Each row gets a card of its own, because an entry or a focus left by one row would change
    // where the next one goes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TOutgoingDocData data;
        asNew(data);
        QString focus;
        const TRun r = run(data, [&](Card* card) {
            card->activateWindow();
            // Entered before the field under test has the focus, as it decides whether the date of
            // the answered document is skipped, visited or required.
            card->MainDocNumEdit->setText(QString::fromUtf8(c.incoming));
            TLazyEdit* edit = card->*c.edit;
            edit->setFocus();
            // Without the focus really on the entry the key would not count as leaving it.
            ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }, 1000));
            edit->setText(QString::fromUtf8(c.text));
            QTest::keyClick(edit, Qt::Key_Return);
            focus = card->focusWidget() ? card->focusWidget()->objectName() : QString();
        });
        EXPECT_EQ(focus.toStdString(), c.focus);
        // Where the focus moves on no message may appear, and where it stays there is exactly one.
        EXPECT_EQ(r.messages, c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << r.messages.join('|').toStdString();
    }
}

// The lists share one pop-up menu of their commands, and the window's commands answer their keys.
TEST_F(OutgoingCard, TheListsShareOneMenuAndTheWindowsKeys)
{
    TOutgoingDocData data;
    asNew(data, lists(1, 0, 0, 1));
    run(data, [&](TOutgoingDocEditorForm* card) {
        // Separators are written as "-", which makes the grouping part of the comparison. The
        // expected texts come from the actions themselves, so a changed caption does not break the
        // test but a moved or missing command does.
        QStringList items;
        for (QAction* a : card->PopupMenu->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        EXPECT_EQ(items.join('|').toStdString(),
                  QStringList({card->acAddRecord->text(), card->acDuplicateRecord->text(), card->acEditRecord->text(),
                               card->acDeleteRecord->text(), "-", card->acRecordActionsList->text(), "-",
                               card->acRecordsCount->text(), "-", card->acSortManager->text(),
                               card->acColManager->text(), "-", card->acRefreshRecords->text()})
                      .join('|')
                      .toStdString());
        const struct {
            const char* keys;
            QAction* action;
        } keys[] = {{"Ctrl+S", card->acCommit},          {"F6", card->acAddRecord},
                    {"Ctrl+Alt+F6", card->acDuplicateRecord}, {"F4", card->acEditRecord},
                    {"F8", card->acDeleteRecord},        {"Shift+Ctrl+I", card->acRecordActionsList},
                    {"Shift+F3", card->acRecordsCount},  {"F5", card->acRefreshRecords},
                    {"Ctrl+L", card->acActivateDataGrid}, {"Shift+Ctrl+L", card->acActivateDataGrid},
                    {"Ctrl+Alt+S", card->acSaveSettings}, {"Ctrl+Alt+R", card->acResetSettings},
                    {"Ctrl+Alt+M", card->acColManager},  {"Ctrl+Alt+O", card->acSortManager}};
        // Searches all shortcuts of an action, since some have more than one: going to the list
        // answers both Ctrl+L and Shift+Ctrl+L.
        for (const auto& k : keys)
            EXPECT_TRUE(k.action->shortcuts().contains(QKeySequence(QString::fromLatin1(k.keys)))) << k.keys;
        EXPECT_EQ(card->acColManager->HelpContext, 1013);
        // The columns each list shows at first.
        const struct {
            int list;
            const char* shown;
        } columns[] = {{0, "OFFICIAL_FULL_NAME,POST_NAME"},
                       {1, "OFFICIAL_FULL_NAME,TELEPHONE"},
                       {2, "OFFICIAL_FULL_NAME,POST_NAME"},
                       {4, "CORRESPONDENT_NAME,SENDING_TYPES"}};
        // Follows the order of the columns and skips the hidden ones. Lists 1 and 2 are not used
        // by this journal, but their grids exist and have their columns all the same; there is no
        // row for list 3, which the card does not show.
        for (const auto& c : columns) {
            QStringList shown;
            const TDBExtGridColumns& all = card->ListGrid(c.list)->Columns();
            for (int i = 0; i < all.Count(); ++i)
                if (all[i]->Visible())
                    shown << all[i]->FieldName;
            EXPECT_EQ(shown.join(',').toStdString(), c.shown) << c.list;
        }
    });
}

} // namespace
