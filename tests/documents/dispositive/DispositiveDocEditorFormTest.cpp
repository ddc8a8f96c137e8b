// The dispositive card on a database of its own, in a transaction the test owns as the
// register's: a new card takes its journal's tabs (Alt+n by the visible ones) and a free number
// that is the same for the same year and exchanged for another; the checks stop in order with
// their message and focus; the first list action inserts the document; the lists are written in
// the card's transaction, with the copies typed following the mailing list when the setting asks
// for it; the template fill always shows its list and may be closed unanswered; a card the user
// may not change passes its checks and fills nothing from a template; OK leaves the held number
// to the register; a property bound to the journal's documents is checked and saved with the
// document.
#include "documents/dispositive/DispositiveDocEditorForm.h"
#include "documents/dispositive/DispositiveDocumentsWindows.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/ListLookUpForm.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/foundation/Variantservice.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/SysUtils.h"
#include "properties/AddPropertiesEditFrame.h"
#include "shell/ApplicationSettings.h"
#include "shell/Documentrecords.h"
#include "shell/Editorlaunchers.h"
#include "registers/ActingUser.h"
#include "support/CardRun.h"
#include "support/AddPropertyTestData.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/WrongDateNames.h"
#include "support/Screenshots.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>

using namespace dbtest;

namespace {

// The journal's bit parameters for the usage of its lists (0 not used ... 3 required), by list
// type: affirmation, executives, adjustment, control, mailing list.
std::uint32_t lists(std::uint32_t affirmation, std::uint32_t executives, std::uint32_t adjustment, std::uint32_t control,
                    std::uint32_t mailing)
{
    // Each usage is stored inverted (usage XOR 3), so an untouched field of zeros reads as
    // "required" and 3 as "not used". The fields lie three bits apart from bit 8 up, in the order
    // of the arguments. lists(1, 2, 1, 0, 3) gives 2, 1, 2, 3 and 0, that is 0x200 + 0x800 +
    // 0x8000 + 0x60000 = 0x68A00. Five required lists give plain 0, which asNew() reads as a
    // journal without lists.
    std::uint32_t bits = 0;
    const std::uint32_t usage[5] = {affirmation, executives, adjustment, control, mailing};
    for (int list = 0; list < 5; ++list)
        bits |= (usage[list] ^ 3u) << (3 * list + 8);
    return bits;
}

// Finds the action by its shortcut and triggers it directly, so no key event, focus or active
// window is needed. Without a matching enabled action it silently does nothing, and the checks on
// a missing tab rely on that: the card must stay where it was.
void press(QWidget* card, QKeyCombination key)
{
    for (QAction* action : card->actions())
        if (action->shortcut() == QKeySequence(key) && action->isEnabled())
            action->trigger();
}

// The clerk's answer in the list of a lookup: Enter on its grid takes the current row, the button
// "Скасувати" closes it. (The offscreen platform leaves the application's focus in the window
// beneath, whose shortcuts would take the keys.)
void answerList(TListLookUpForm* list, bool take)
{
    if (!take) {
        QTest::mouseClick(list->CancelButton, Qt::LeftButton);
        return;
    }
    // The focus goes to the grid before Enter is sent, so that the grid is the one to take its
    // current row. The row is not chosen here: whichever is current when the list opens is the
    // answer.
    list->DirectoryGrid->setFocus();
    QTest::keyClick(list->DirectoryGrid, Qt::Key_Return);
}

// An item editor that takes what the test gives and closes with its result.
template <class TItem> void registerEditor(TRecordCardLauncher<TItem>& launcher, std::function<int(TItem&)> edit)
{
    // The double does its work before a card exists: it calls edit on the item and then hands back
    // a card already closed with the result, 1 standing for acceptance. The function is copied
    // into the launcher and stays there until the next Register, so whatever it captures by
    // reference must live as long as the actions that may call it.
    launcher.Register([edit](TItem& item, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        const int result = edit(item);
        return formtest::CardClosedWith(result);
    });
}

// Two connections share one database file. The card works through database_ in tr_, which the
// tests never commit, while other_ plays a second user whose statements are committed at once.
// What the card wrote must therefore be read through tr_, and what another user would get is asked
// through write().
class DispositiveCard : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Repeated for each test, because TearDown() empties the launchers, which outlive the
        // fixture.
        RegisterDispositiveDocumentsWindows();
        path_ = OwnSchemaDatabase(folder_.path());
        database_ = Connect(path_);
        other_ = Connect(path_);
        registertest::ActAs(*database_, 1, true);
        registertest::ActAs(*other_, 1, true);
        // The journal, type, case and executives are written by the other user and so are
        // committed. They survive the rollbacks with which some tests end a case, and their keys
        // stay valid through the whole test.
        journal_ = write(QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                                        "REG_JOURNAL_TYPE) VALUES ('НК', 'Накази', 3) RETURNING REG_JOURNAL_ID"))
                       .toInt();
        type_ = write(QStringLiteral("INSERT INTO DOCUMENT_TYPES (DOC_TYPE_CODE, DOC_TYPE_NAME) VALUES ('Н', 'Наказ') "
                                     "RETURNING DOC_TYPE_ID"))
                    .toInt();
        case_ = write(QStringLiteral("INSERT INTO NOMENCLATURE_OF_AFFAIRS (NOMENCLATURE_CODE, NOMENCLATURE_NAME) VALUES "
                                     "('01-02', 'Накази з основної діяльності') RETURNING NOMENCLATURE_ID"))
                    .toInt();
        // The address arithmetic gives the element's index, so the three executives are named with
        // the numbers 0, 1 and 2 and can be told apart by key.
        for (int& e : executives_)
            e = write(QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_NAME) VALUES (:N) RETURNING EXECUTIVE_ID"),
                      {QStringLiteral("Відділ %1").arg(&e - executives_)})
                    .toInt();
        auto& settings = GetApplicationSettings();
        // The settings are shared by the whole process. Both groups are copied before they are
        // changed, and TearDown() puts the copies back so that later tests don't inherit this
        // fixture's defaults.
        saved_ = settings.EditorsSettings.DispositiveDocsEditor;
        savedConfirmations_ = settings.Confirmations;
        settings.DateMaskedEdit = false;
        settings.Confirmations.DataChanging = true;
        // The deletion tests expect the question before a row goes and answer it, so this
        // confirmation has to be on.
        settings.Confirmations.DeleteRecord = true;
        settings.Confirmations.DuplicateRecord = false;
        auto& editor = settings.EditorsSettings.DispositiveDocsEditor;
        // With both calculations on, a new card offers a number by itself and changes of the
        // mailing list move the number of copies. The two codes below match the rows inserted
        // above, so a new card finds its type and its case without being told.
        editor.CalculateDocNum = true;
        editor.CalculateCopies = true;
        editor.DefDocTypeCode = QStringLiteral("Н");
        editor.DefNomenclatureCode = QStringLiteral("01-02");
        // Started last, when the rows above are committed, so that the card sees them whatever the
        // isolation of its transaction.
        tr_ = StartTransaction(*database_);
    }
    void TearDown() override
    {
        // A card left open would be taken for the next test's card; what was typed there is given up.
        if (card_) {
            // Closing a card with unsaved entries may ask a question. The answerer must exist
            // before close(), or the modal question would wait for an answer that never comes.
            ModalAnswerer discard(QStringLiteral("Так"));
            card_->close();
        }
        // card_ is a guarded pointer, null if the card has already been deleted, and deleting null
        // does nothing. The card and its pending releases go before the rollback, because the card
        // works with tr_ and must not outlive the transaction.
        delete card_.data();
        formtest::ProcessReleases();
        if (tr_->InTransaction())
            tr_->Rollback();
        auto& settings = GetApplicationSettings();
        settings.EditorsSettings.DispositiveDocsEditor = saved_;
        settings.Confirmations = savedConfirmations_;
        // The registered doubles may hold this fixture or locals of the finished test, so they are
        // taken out of the launchers before those objects disappear.
        ShowDispositiveDocEditor.Register({});
        ShowDispListservItemEditor.Register({});
        ShowOutgoingDocSignEditor.Register({});
        formtest::ProcessReleases();
    }

    // A statement of another user, committed at once.
    QVariant write(const QString& sql, const QVariantList& values = {}) { return WriteCommitted(*other_, sql, values); }
    // A count in the card's transaction.
    int count(const QString& sql)
    {
        // Read in tr_, this sees rows the card has written and nobody has committed. The statement
        // must take exactly one parameter, the document's key from data_. Before the document is
        // inserted there is no key and the tests expect a count of 0.
        return Scalar(*tr_, sql, {VarToId(data_.Id)}).toInt();
    }
    // Entries of templates live in the same table but carry a template's key instead of a
    // document's, so the condition on the document keeps them out of the count.
    int mailingItems() { return count(QStringLiteral("SELECT COUNT(*) FROM DISPOSITIVE_MAILING_LIST WHERE DISPOSITIVE_DOC_ID=:D")); }

    // A new document as the register prepares it.
    void asNew(std::uint32_t bits, std::uint32_t rights = 0xFF)
    {
        // Fills what the header's checks need apart from the content; the number, type and case
        // come from the card's own defaults. The low bits of the parameters hold the usage of the
        // additional classification and, unlike the lists, are not inverted: 0 hides it, 2 desires
        // it, 3 requires it. With bits = 3 the lists are added as unused, giving 0x36DB03.
        TRegJournalWorkParams& j = data_.RegJournalParams;
        j.Id = Variant(journal_);
        j.FName = QStringLiteral("Накази");
        j.FType = 3;
        j.FMainAccessRights = rights;
        // Without a word on the lists, the journal uses none.
        j.FMainBitParams = (bits >> 8) == 0 ? bits | lists(0, 0, 0, 0, 0) : bits;
        data_.CREATION_DATE = EncodeDate(2026, 4, 2) + EncodeTime(9, 30, 0, 0);
        data_.DISPOSITIVE_DOC_DATE = EncodeDate(2026, 4, 2);
        // The validity starts on the document's own date, the earliest start the checks accept. A
        // test that moves the document's date forward has to think of this date too.
        data_.DOC_START_STOP_DATE.StartTerm = data_.DISPOSITIVE_DOC_DATE;
        data_.PAGES_COUNT = 1;
    }
    // The card shown over nothing, as the register would open it, but not modally.
    TDispositiveDocEditorForm* open()
    {
        // The card works on data_ itself, not on a copy: the tests read the inserted key and the
        // copies from it while the card is still open. data_ must therefore not be replaced under
        // a card that is still in use.
        card_ = CreateDBExtForm<TDispositiveDocEditorForm>(data_, nullptr, database_.get(), tr_.get());
        card_->show();
        card_->activateWindow();
        return card_.data();
    }
    // A card whose header passes its checks.
    TDispositiveDocEditorForm* openValid(std::uint32_t bits)
    {
        // The content is the one required header entry that asNew() leaves blank, so filling it is
        // enough for the header to pass. The copies stay empty, which is checked at acceptance and
        // not with the header.
        asNew(bits);
        TDispositiveDocEditorForm* card = open();
        card->ContentMemo->setPlainText(QStringLiteral("Про відпустки"));
        return card;
    }
    void act(TDBActionClass actionClass)
    {
        // The action goes to the list whose tab is current, so a test with several lists must
        // choose the tab first. With the mailing list as the single list used, its tab is the
        // current one from the start.
        RunBetweenActions(card_.data(), [&] { card_->DoRecordAction(actionClass, nullptr); });
    }
    // Another mailing-list item of executive n with copies, through the editor double.
    void addAddressee(int n, int copies)
    {
        // Takes the place of the editor registered before and stays registered afterwards; a test
        // that goes on to edit an item registers its own double again. n must be 0 to 2. Both
        // arguments are captured by value because the function is stored beyond this statement.
        registerEditor<TDispDocSendItemData>(ShowDispListservItemEditor, [this, n, copies](TDispDocSendItemData& item) {
            item.EXECUTIVE_ID.Key = Variant(executives_[n]);
            item.DISPOSITIVE_DOC_COPIES = copies;
            return 1;
        });
        act(TDBActionClass(typeid(TDBFAddRecord)));
    }

    // Members are destroyed in reverse order, so this folder, declared first, is removed after the
    // connections to the file in it are gone, and tr_ goes before database_.
    QTemporaryDir folder_;
    QString path_;
    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TIBDatabase> other_;
    std::unique_ptr<TIBTransaction> tr_;
    TDispositiveDocData data_;
    // Becomes null by itself when the card is deleted, so TearDown() can tell whether a card is
    // left, even after a test has deleted it by hand.
    QPointer<TDispositiveDocEditorForm> card_;
    int journal_ = 0, type_ = 0, case_ = 0;
    int executives_[3] = {};
    TDispositiveDocEditorDefaults saved_;
    TConfirmationSettings savedConfirmations_;
};

TEST_F(DispositiveCard, ANewCardTakesItsJournalsTabsDefaultsAndOneNumberPerYear)
{
    // Number 4 is taken in 2026, so the next free number is 5. The row is committed by the other
    // user and counts for both connections.
    write(QStringLiteral("INSERT INTO DISPOSITIVE_DOCUMENTS (REG_JOURNAL_ID, DISPOSITIVE_DOC_DATE, DISPOSITIVE_DOC_NUM, "
                         "DOC_CONTENT, IS_COMPLITE_RECORD) VALUES (:J, '2026-03-01', 4, 'Наказ', 1)"),
          {journal_});
    // The control list is not used: the third visible tab is the adjustment, not the executives.
    asNew(lists(1, 2, 1, 0, 3));
    TDispositiveDocEditorForm* card = open();
    EXPECT_EQ(card->windowTitle(), QStringLiteral("Додавання даних про розпорядчий документ - Накази"));
    EXPECT_EQ(card->Lists.acColManager->HelpContext, 1013);
    EXPECT_EQ(card->Lists.acSortManager->HelpContext, 1023);
    // The map leads from the position among the visible tabs to the index of the tab, with -1 for
    // the positions left over. The tabs are not in the order of the list types: the hidden tab 1
    // is the control list, type 3. Alt+3 therefore reads PageMap[2] = 3, the tab of the
    // adjustment, whose list type is 2.
    EXPECT_EQ(card->PageMap, (std::array<int, 6>{0, 2, 3, 4, -1, -1}));
    EXPECT_FALSE(card->PageControl->isTabVisible(1));
    press(card, Qt::ALT | Qt::Key_3);
    EXPECT_EQ(card->PageControl->currentIndex(), 3) << "Alt+3 goes to the third visible tab";
    EXPECT_EQ(card->Lists.ActiveListType(), 2);
    auto* adjustment = card->findChild<QAction*>(QStringLiteral("acAdjustment"));
    ASSERT_TRUE(adjustment);
    EXPECT_EQ(adjustment->text(), QStringLiteral("Погодження"));
    // The action's name and its key need not match the tab it opens. It keeps Alt+4, and here the
    // fourth visible tab is the mailing list, which is what the same key opens further down.
    EXPECT_EQ(adjustment->shortcut(), QKeySequence(Qt::ALT | Qt::Key_4)) << "the fourth visible tab, whichever it is";
    press(card, Qt::ALT | Qt::Key_5);
    EXPECT_EQ(card->PageControl->currentIndex(), 3) << "there is no fifth visible tab";
    EXPECT_FALSE(card->AddClassifyEdit->isVisibleTo(card)) << "the journal classifies nothing more";
    EXPECT_EQ(card->Data().DOC_TYPE_ID.Key.ToInt(), type_) << "the default type by its code";
    EXPECT_EQ(card->Data().NOMENCLATURE_ID.Key.ToInt(), case_);
    EXPECT_EQ(card->NomenclatureCodeEdit->text(), QStringLiteral("01-02"));
    EXPECT_EQ(card->DocNumberEdit->text(), QStringLiteral("5"));
    EXPECT_EQ(card->TermStartEdit->text(), QStringLiteral("02.04.2026"));
    // The card already holds 5 for 2026, so asking again gives the same number instead of using up
    // another. The next check asks as another user: 4 is stored and 5 is held, which leaves 6.
    EXPECT_EQ(card->TakeFreeDispositiveNumber(2026), 5) << "the same year keeps its number";
    EXPECT_EQ(write(QStringLiteral("SELECT FREENUMBER FROM WF$GETFREEDISPOSITIVENUMBER(:J, 2026)"), {journal_}).toInt(), 6)
        << "another user's card never gets the held number";
    // Changing the date's text doesn't by itself exchange the number; TakeNumberForDate() does.
    // The journal has no document in 2027, so that year begins at 1 and the held year moves along
    // with it.
    card->DocDateEdit->setText(QStringLiteral("05.01.2027"));
    EXPECT_TRUE(card->TakeNumberForDate()) << "Ctrl+Enter in the number exchanges it for the new year's";
    EXPECT_EQ(card->DocNumberEdit->text(), QStringLiteral("1"));
    EXPECT_EQ(card->HeldYear(), 2027);
    // The current tab is still the adjustment, a list of signatures, and no signature editor is
    // registered. What the card supports follows the current tab, so Alt+4 below is enough to make
    // adding available.
    EXPECT_FALSE(card->SupportedActions.Contains(TDBActionClass(typeid(TDBFAddRecord))))
        << "a signature list without the signature editor adds nothing";
    press(card, Qt::ALT | Qt::Key_4);
    EXPECT_TRUE(card->SupportedActions.Contains(TDBActionClass(typeid(TDBFAddRecord)))) << "the mailing list adds";
    card->close();

    // A journal that uses no list shows no tabs: the content fills the card.
    data_ = TDispositiveDocData();
    // With the five lists unused and no property bound, every position of the map is -1. Alt+1
    // then finds no tab to go to, and the active list type stays -1.
    asNew(lists(0, 0, 0, 0, 0));
    card = open();
    EXPECT_FALSE(card->BottomPanel->isVisibleTo(card));
    EXPECT_EQ(card->PageMap[0], -1);
    press(card, Qt::ALT | Qt::Key_1);
    EXPECT_EQ(card->Lists.ActiveListType(), -1);
}

// Opened shorter by the unused classification row, the card is never dragged shorter still, not
// even when no list tab leaves the lists a height of their own to keep.
TEST_F(DispositiveCard, TheCardNeverShrinksBelowItsOpeningHeight)
{
    TDispositiveDocEditorForm* card = openValid(lists(0, 0, 0, 0, 0));
    // The height is read after the window is exposed and its events are processed. Read earlier,
    // it could be a height from before the layout settled, and the comparison below would mean
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(card));
    QApplication::processEvents();
    ASSERT_FALSE(card->AddClassifyEdit->isVisibleTo(card));
    const int opened = card->height();
    // The card is asked to become 60 pixels lower than it opened. It may only keep its height if
    // its minimum equals the opening height, which is why the failure message prints the minimum.
    card->resize(card->width(), opened - 60);
    QApplication::processEvents();
    EXPECT_EQ(card->height(), opened) << "its least height is " << card->minimumHeight();
}

// Each case spoils one entry of an acceptable card (or sets the journal's demand) and expects
// the check of its mode to stop there with its message and the focus on the entry.
TEST_F(DispositiveCard, TheChecksStopInOrderWithTheirMessageAndFocus)
{
    // Number 9 is taken in 2025 alone. The cases below use it twice: it stops a card dated 2025
    // and passes on a card dated 2026, because a number has to be unique within its journal and
    // year.
    write(QStringLiteral("INSERT INTO DISPOSITIVE_DOCUMENTS (REG_JOURNAL_ID, DISPOSITIVE_DOC_DATE, DISPOSITIVE_DOC_NUM, "
                         "DOC_CONTENT, IS_COMPLITE_RECORD) VALUES (:J, '2025-03-01', 9, 'Наказ', 1)"),
          {journal_});
    using Card = TDispositiveDocEditorForm;
    // A pointer to the member names the entry, since the table is built before there is a card.
    // The function made here finds the entry in whichever card the case opens.
    const auto set = [](TLazyEdit* Card::*edit, const char* text) {
        return [edit, text](Card* card) { (card->*edit)->setText(QString::fromUtf8(text)); };
    };
    const auto copies = [](const char* text) { return [text](Card* card) { card->CopiesEdit->setText(QString::fromUtf8(text)); }; };
    // The messages on desired lists put the question on a new line. Those on the classification
    // and on the copies continue after a space, so their texts are written out in full below.
    const QString confirm = QStringLiteral("\r\nВи дійсно бажаєте зберегти ці дані?");
    // Mode 2 checks the header and then inserts the document; mode 3, the acceptance, goes on to
    // the copies and the lists. A null focus means the case passes and the focus is not looked at.
    // An empty message means that nothing may be asked or told.
    struct Case {
        const char* name;
        std::uint32_t bits;
        std::function<void(Card*)> spoil;
        const char* button;
        int mode;
        bool passes;
        QString message;
        const char* focus;
    };
    // For the lists, usage 3 refuses an empty list, 2 asks and lets the clerk decide, and 1 or 0
    // says nothing. The mailing list differs: already at usage 1 the copies are compared with it,
    // so 2 copies against an empty list raise the question, while at usage 0 they are not
    // compared. Dates are compared inclusively: a validity ending on its first day, 02.04.2026,
    // passes, and one ending on 01.04.2026 does not.
    const Case cases[] = {
        {"wrong date", 0, set(&Card::DocDateEdit, "31.02.2026"), "ОК", 2, false, "Невірна дата", "DocDateEdit"},
        {"zero number", 0, set(&Card::DocNumberEdit, "0"), "ОК", 2, false, "Невірний номер розпорядчого документа.",
         "DocNumberEdit"},
        {"no number", 0, set(&Card::DocNumberEdit, ""), "ОК", 2, false, "Невірний номер розпорядчого документа.",
         "DocNumberEdit"},
        {"the number of another document of the journal and year", 0,
         [](Card* c) {
             // The start of validity moves to 2025 together with the date, so that the card stays
             // consistent and the number is the one thing wrong with it.
             c->DocDateEdit->setText(QStringLiteral("01.04.2025"));
             c->TermStartEdit->setText(QStringLiteral("01.04.2025"));
             c->DocNumberEdit->setText(QStringLiteral("9"));
         },
         "ОК", 2, false, "Розпорядчий документ з номером 9 вже зареєстровано у 2025 році.", "DocNumberEdit"},
        {"the same number in another year", 0, set(&Card::DocNumberEdit, "9"), "ОК", 2, true, {}, nullptr},
        {"no type", 0, [](Card* c) { c->Data().DOC_TYPE_ID.Clear(true); }, "ОК", 2, false,
         "Не визначено тип розпорядчого документа.", "DocTypeEdit"},
        {"no affair", 0, [](Card* c) { c->Data().NOMENCLATURE_ID.Clear(true); }, "ОК", 2, false,
         "Не визначено справу розпорядчого документа за номенклатурою справ.", "NomenclatureCodeEdit"},
        {"classification required", 3, {}, "ОК", 2, false,
         "Не визначено класифікацію розпорядчого документа за додатковим класифікатором.", "AddClassifyEdit"},
        {"classification desired, declined", 2, {}, "Ні", 2, false,
         "Не визначено класифікацію розпорядчого документа за додатковим класифікатором. Ви дійсно бажаєте зберегти ці дані?",
         "AddClassifyEdit"},
        {"no content", 0, [](Card* c) { c->ContentMemo->clear(); }, "ОК", 2, false,
         "Не визначено зміст розпорядчого документа.", "ContentMemo"},
        {"no pages", 0, set(&Card::PagesEdit, ""), "ОК", 2, false, "Не визначено кількість сторінок розпорядчого документа.",
         "PagesEdit"},
        {"zero pages", 0, set(&Card::PagesEdit, "0"), "ОК", 2, false, "Не визначено кількість сторінок розпорядчого документа.",
         "PagesEdit"},
        {"no start of validity", 0, set(&Card::TermStartEdit, ""), "ОК", 2, false, "Невірний формат дати", "TermStartEdit"},
        {"validity before the document", 0, set(&Card::TermStartEdit, "01.04.2026"), "ОК", 2, false,
         "Дата початку дії розпорядчого документа не може бути раніш за дату документа.", "TermStartEdit"},
        {"validity ends before it starts", 0, set(&Card::TermStopEdit, "01.04.2026"), "ОК", 2, false,
         "Дата припинення дії розпорядчого документа не може бути раніш за дату початку його дії.", "TermStopEdit"},
        {"validity of one day", 0, set(&Card::TermStopEdit, "02.04.2026"), "ОК", 2, true, {}, nullptr},
        {"no copies at acceptance", 0, {}, "ОК", 3, false, "Не визначено кількість примірників розпорядчого документа.",
         "CopiesEdit"},
        {"required executives", lists(1, 3, 0, 0, 0), copies("1"), "ОК", 3, false,
         "Не визначено жодної посадової особи, що підготувала документ.", "ExecutivesGrid"},
        {"desired control, declined", lists(0, 0, 0, 2, 0), copies("1"), "Ні", 3, false,
         QStringLiteral("Не визначено жодної посадової особи, що контролює виконання документа.") + confirm, "ControlGrid"},
        {"desired control, kept", lists(0, 0, 0, 2, 0), copies("1"), "Так", 3, true,
         QStringLiteral("Не визначено жодної посадової особи, що контролює виконання документа.") + confirm, nullptr},
        {"an optional mailing list still asks about the copies", lists(0, 0, 0, 0, 1), copies("2"), "Ні", 3, false,
         "Кількість примірників розпорядчого документа не відповідає списку розсилання. Ви дійсно бажаєте зберегти ці дані?",
         "CopiesEdit"},
        {"the lists the journal does not use", lists(1, 1, 1, 1, 0), copies("2"), "ОК", 3, true, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data_ = TDispositiveDocData();
        TDispositiveDocEditorForm* card = openValid(c.bits);
        if (c.spoil)
            c.spoil(card);
        bool passed = false;
        QStringList messages;
        {
            // The answerer lives just for this call, so its texts are the messages of the check
            // and nothing from opening or deleting the card. The comparison below is with the
            // whole list: a second message after the first would fail the case.
            ModalAnswerer answers(QString::fromUtf8(c.button));
            passed = card->ValidateCard(c.mode);
            messages = answers.Texts();
        }
        EXPECT_EQ(passed, c.passes);
        EXPECT_EQ(messages, c.message.isEmpty() ? QStringList() : QStringList{c.message}) << messages.join('|').toStdString();
        if (c.focus) {
            // The card's own focus widget is asked, not the application's, so the result doesn't
            // depend on which window the platform considers active.
            EXPECT_EQ(card->focusWidget() ? card->focusWidget()->objectName().toStdString() : std::string(), c.focus);
        }
        // In mode 3 the document is inserted even when the case is refused: the header was
        // acceptable, and the copies or a list stopped it afterwards. In mode 2 a refused card has
        // inserted nothing.
        EXPECT_EQ(data_.HasId(), c.passes || c.mode == 3) << "the insert comes after the header's checks";
        // The card is deleted without being closed, so no question about its unsaved entries comes
        // up. It has to be gone before tr_ is replaced below, since it was given the pointer to
        // the old transaction. The rollback removes the document this case may have inserted, so
        // each case starts from the same committed rows.
        delete card;
        formtest::ProcessReleases();
        tr_->Rollback();
        tr_ = StartTransaction(*database_);
    }
}

// A malformed date typed into either end of the validity and left with Enter is named under
// its message by the whole range: the end by "Термін дії до", not by its connector alone.
TEST_F(DispositiveCard, AWrongValidityDateIsNamedByTheWholeRange)
{
    TDispositiveDocEditorForm* card = openValid(0);
    testsupport::ExpectWrongDatesNamed(card, {{card->TermStartEdit, QStringLiteral("Поле «Термін дії з».")},
                                              {card->TermStopEdit, QStringLiteral("Поле «Термін дії до».")}});
}

TEST_F(DispositiveCard, TheFirstListActionInsertsTheDocumentAndTheMailingListCarriesTheCopies)
{
    TDispositiveDocEditorForm* card = openValid(lists(0, 0, 0, 0, 2));
    // Makes the header invalid again, so that the first attempt to add an item must stop at the
    // header's checks, before the item editor is called.
    card->ContentMemo->clear();
    int editors = 0;
    // The comma expression counts the call and then returns 1, so the double would accept the item
    // if it were reached.
    registerEditor<TDispDocSendItemData>(ShowDispListservItemEditor, [&](TDispDocSendItemData&) { return ++editors, 1; });
    {
        ModalAnswerer answers;
        act(TDBActionClass(typeid(TDBFAddRecord)));
        EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Не визначено зміст розпорядчого документа.")});
    }
    EXPECT_EQ(editors, 0) << "an invalid header adds nothing";
    EXPECT_FALSE(data_.HasId());

    card->ContentMemo->setPlainText(QStringLiteral("Про відпустки"));
    addAddressee(0, 3);
    ASSERT_TRUE(data_.HasId()) << "the document was inserted first";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DISPOSITIVE_DOCUMENTS WHERE DISPOSITIVE_DOC_ID=:D")), 1);
    EXPECT_EQ(mailingItems(), 1);
    EXPECT_TRUE(data_.Changed);
    EXPECT_EQ(data_.DISPOSITIVE_DOC_COPIES, 3);
    EXPECT_EQ(card->CopiesEdit->text(), QStringLiteral("3"));
    // The copies of the new item are added to those of the document: 3 + 2 = 5.
    addAddressee(1, 2);
    EXPECT_EQ(data_.DISPOSITIVE_DOC_COPIES, 5);
    EXPECT_EQ(card->Lists.Grids[4]->DataSet()->RecordCount(), 2);

    // Edited from 2 to 1 copies: the document's copies fall by one.
    registerEditor<TDispDocSendItemData>(ShowDispListservItemEditor, [](TDispDocSendItemData& item) {
        EXPECT_TRUE(item.HasId());
        EXPECT_EQ(item.DISPOSITIVE_DOC_COPIES, 2);
        item.DISPOSITIVE_DOC_COPIES = 1;
        return 1;
    });
    act(TDBActionClass(typeid(TDBFEditRecord)));
    EXPECT_EQ(data_.DISPOSITIVE_DOC_COPIES, 4);

    // The whole list selected: the several-items question, every row gone, the copies at 0.
    card->CopiesEdit->setText(QStringLiteral("1"));
    // The entry says 1 while the two items still carry 3 + 1 = 4 copies. Deleting both would give
    // 1 - 4 = -3; the result is held at 0, and 0 is shown as an empty entry.
    card->Lists.Grids[4]->SelectAllRows();
    {
        ModalAnswerer answers(QStringLiteral("Так"));
        act(TDBActionClass(typeid(TDBFDeleteRecord)));
        EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Ви дійсно бажаєте видалити обрані елементи списку розсилання?")});
    }
    EXPECT_EQ(mailingItems(), 0);
    EXPECT_EQ(data_.DISPOSITIVE_DOC_COPIES, 0) << "never below 0";
    EXPECT_TRUE(card->CopiesEdit->text().isEmpty());
    EXPECT_FALSE(card->SupportedActions.Contains(TDBActionClass(typeid(TDBFDeleteRecord)))) << "an empty list";
    EXPECT_FALSE(card->SupportedActions.Contains(TDBActionClass(typeid(TDBFEditRecord))));

    // A template of two entries, chosen from the list of templates, fills the list and adds its
    // copies; with the calculation off the copies stay as they are.
    DialogScript<TListLookUpForm> templates([](TListLookUpForm* list) { answerList(list, true); });
    const int templateId = write(QStringLiteral("INSERT INTO MAILING_LISTS_TEMPLATES (MAILING_LIST_TEMPLATE_NAME) VALUES "
                                                "('Усім відділам') RETURNING MAILING_LIST_TEMPLATE_ID"))
                               .toInt();
    // The entries carry 1 and 2 copies, so one fill adds two items and 3 copies to the document
    // emptied above.
    for (int n = 0; n < 2; ++n)
        write(QStringLiteral("INSERT INTO DISPOSITIVE_MAILING_LIST (MAILING_LIST_TEMPLATE_ID, EXECUTIVE_ID, "
                             "DISPOSITIVE_DOC_COPIES) VALUES (:T, :E, :C)"),
              {templateId, executives_[n], n + 1});
    // Reset by hand, so that the flag found set below can come from the template fill alone and
    // not from the earlier changes.
    data_.Changed = false;
    ASSERT_TRUE(card->Lists.acCreateMailingListFromTemplate->isEnabled());
    card->Lists.acCreateMailingListFromTemplate->trigger();
    EXPECT_EQ(mailingItems(), 2);
    EXPECT_EQ(data_.DISPOSITIVE_DOC_COPIES, 3);
    EXPECT_TRUE(data_.Changed);
    // From here on the items change and the copies don't. The list goes from 2 to 3 with the added
    // item and to 5 with the second fill, which adds the same two executives again without looking
    // for repetitions. The copies stay at 3.
    GetApplicationSettings().EditorsSettings.DispositiveDocsEditor.CalculateCopies = false;
    addAddressee(2, 4);
    card->Lists.acCreateMailingListFromTemplate->trigger();
    EXPECT_EQ(mailingItems(), 5);
    EXPECT_EQ(data_.DISPOSITIVE_DOC_COPIES, 3);
    EXPECT_EQ(templates.Count, 2);
}

// What the clerk typed into "Примірників" is what a change of the mailing list adds to or takes
// from, on a new card as on a stored one, whatever the record held when the card opened.
TEST_F(DispositiveCard, AMailingListChangeCountsOnTheCopiesTyped)
{
    // The stored document is written in the card's own transaction and is never committed. Its
    // record says 1 copy, on purpose different from the 3 typed later, so that the two sources can
    // be told apart.
    const int stored = Scalar(*tr_, QStringLiteral("INSERT INTO DISPOSITIVE_DOCUMENTS (REG_JOURNAL_ID, DISPOSITIVE_DOC_DATE, "
                                                   "DISPOSITIVE_DOC_NUM, DOC_TYPE_ID, NOMENCLATURE_ID, DOC_CONTENT, "
                                                   "PAGES_COUNT, DOC_START_DATE, DISPOSITIVE_DOC_COPIES, IS_COMPLITE_RECORD) "
                                                   "VALUES (:J, '2026-04-02', 7, :T, :N, 'Наказ', 1, '2026-04-02', 1, 1) "
                                                   "RETURNING DISPOSITIVE_DOC_ID"),
                              {journal_, type_, case_})
                           .toInt();
    Scalar(*tr_, QStringLiteral("INSERT INTO DISPOSITIVE_MAILING_LIST (DISPOSITIVE_DOC_ID, EXECUTIVE_ID, DISPOSITIVE_DOC_COPIES) "
                                "VALUES (:D, :E, 1) RETURNING DISPOSITIVE_MAILING_LIST_ID"),
           {stored, executives_[0]});
    // The numbers show which value was used. On the new card 3 + 1 = 4, where counting from the
    // empty record would give 1. On the stored card 3 - 1 = 2, where counting from the recorded 1
    // would give 0.
    struct Case {
        const char* name;
        bool storedDocument;
        Qt::Key key;   // the list's command: F6 adds an item of one copy, F8 deletes the item
        QString shown; // "Примірників" afterwards, 3 having been typed
    } cases[] = {
        {"a new card adds to the 3 typed", false, Qt::Key_F6, QStringLiteral("4")},
        {"a stored card with 1 copy takes from the 3 typed", true, Qt::Key_F8, QStringLiteral("2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data_ = TDispositiveDocData();
        asNew(lists(0, 0, 0, 0, 2));
        if (c.storedDocument) {
            // The fields repeat the stored row, as if the register had read it, and SaveOriginal()
            // comes after the last of them. Called earlier, it would miss the values set later.
            data_.Id = Variant(stored);
            data_.DISPOSITIVE_DOC_NUM = 7;
            data_.DOC_TYPE_ID.Key = Variant(type_);
            data_.NOMENCLATURE_ID.Key = Variant(case_);
            data_.DOC_CONTENT = QStringLiteral("Наказ");
            data_.DISPOSITIVE_DOC_COPIES = 1;
            data_.SaveOriginal();
        }
        registerEditor<TDispDocSendItemData>(ShowDispListservItemEditor, [this](TDispDocSendItemData& item) {
            item.EXECUTIVE_ID.Key = Variant(executives_[1]);
            item.DISPOSITIVE_DOC_COPIES = 1;
            return 1;
        });
        TDispositiveDocEditorForm* card = open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(card));
        if (!c.storedDocument)
            card->ContentMemo->setPlainText(QStringLiteral("Про відпустки"));
        card->CopiesEdit->setFocus();
        // Real keys are used instead of setText(): Ctrl+A selects what the entry shows, the typed
        // 3 replaces it, and the focus then leaves for the grid without Enter. The command must
        // count on the text as the clerk left it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
        TDBExtGrid* mailing = card->Lists.Grids[4];
        mailing->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), mailing);
        // Answers the question before F8 deletes the item. F6 on the new card meets no refusal,
        // because its header is valid.
        ModalAnswerer answers(QStringLiteral("Так"));
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_EQ(card->CopiesEdit->text(), c.shown);
        EXPECT_EQ(data_.DISPOSITIVE_DOC_COPIES, c.shown.toInt());
        ModalAnswerer discard(QStringLiteral("Так"));
        card->close();
        // The card must be gone before the next round replaces data_, on which it works.
        delete card_.data();
        formtest::ProcessReleases();
    }
}

// "Додати по шаблону" always shows the list of templates, even of one, and closing it fills
// nothing and tells nothing: no template is required.
TEST_F(DispositiveCard, TheTemplateFillShowsTheListAndMayBeClosedUnanswered)
{
    TDispositiveDocEditorForm* card = openValid(lists(0, 0, 0, 0, 2));
    ASSERT_TRUE(QTest::qWaitForWindowActive(card));
    const auto addTemplate = [&](const QString& name) {
        const int id = write(QStringLiteral("INSERT INTO MAILING_LISTS_TEMPLATES (MAILING_LIST_TEMPLATE_NAME) VALUES (:N) "
                                            "RETURNING MAILING_LIST_TEMPLATE_ID"),
                             {name})
                           .toInt();
        // The length of the name picks the executive: "Усім відділам" has 13 characters and gives
        // 1, "Бухгалтерії" has 11 and gives 2. Each template has a single entry of one copy.
        write(QStringLiteral("INSERT INTO DISPOSITIVE_MAILING_LIST (MAILING_LIST_TEMPLATE_ID, EXECUTIVE_ID, "
                             "DISPOSITIVE_DOC_COPIES) VALUES (:T, :E, 1)"),
              {id, executives_[int(name.size()) % 3]});
    };
    // The script captures this variable by reference, so changing it later changes the answer to
    // the next list without a new script.
    bool accept = false;
    QList<int> listed;
    DialogScript<TListLookUpForm> templates([&](TListLookUpForm* list) {
        // The number of templates is recorded before the answer, while the list is still open. The
        // expected 0, 1, 2 shows that the list appears even when there is nothing to choose from.
        listed << list->DirectoryGrid->DataSet()->RecordCount();
        answerList(list, accept);
    });
    const auto fill = [&] {
        // The list of the previous fill was a window of its own, so the card is made active again
        // and the grid focused before Shift+F6 is sent; otherwise the key might reach nothing that
        // knows the command.
        card->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(card));
        card->Lists.Grids[4]->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
    };
    ModalAnswerer answers;
    fill();
    addTemplate(QStringLiteral("Усім відділам"));
    fill();
    EXPECT_EQ(mailingItems(), 0) << "a single template is not taken unasked";
    addTemplate(QStringLiteral("Бухгалтерії"));
    fill();
    EXPECT_EQ(mailingItems(), 0);
    EXPECT_EQ(listed, (QList<int>{0, 1, 2}));
    EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(u'|').toStdString();
    EXPECT_FALSE(data_.Changed);

    accept = true;
    // Enter takes one of the two templates, each with one entry, so exactly one item appears. This
    // is the fourth list shown: three were closed and one was answered.
    fill();
    EXPECT_EQ(mailingItems(), 1);
    EXPECT_TRUE(data_.Changed);
    EXPECT_EQ(templates.Count, 4);
}

// The template fill is offered on the mailing list's tab alone: on the tab of the additional
// properties it is neither shown nor run by its key, and back on the mailing list it is again.
TEST_F(DispositiveCard, TheTemplateFillGoesWithTheMailingListsTab)
{
    // A property bound to the journal is what brings the tab of additional properties; the bits of
    // the lists have no part in it. It becomes the second visible tab, after the mailing list.
    proptest::BindTextProperty(*tr_, journal_, 5, QStringLiteral("РП%1").arg(journal_));
    TDispositiveDocEditorForm* card = openValid(lists(0, 0, 0, 0, 2));
    ASSERT_TRUE(QTest::qWaitForWindowActive(card));
    QAction* fill = card->Lists.acCreateMailingListFromTemplate;
    DialogScript<TListLookUpForm> templates([&](TListLookUpForm* list) { answerList(list, false); });
    // This local function hides the helper of the same name. It sends a real key to the focused
    // widget, so Qt's own handling of shortcuts decides whether the action runs, which is the
    // point of the test.
    const auto press = [](int key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    press(Qt::Key_1, Qt::AltModifier);
    ASSERT_EQ(card->PageControl->currentWidget(), card->Lists.Sheets[4]);
    EXPECT_TRUE(fill->isVisible());
    EXPECT_TRUE(fill->isEnabled());
    press(Qt::Key_2, Qt::AltModifier);
    ASSERT_EQ(card->PageControl->currentWidget(), card->Lists.AddPropertiesSheet);
    EXPECT_FALSE(fill->isVisible());
    EXPECT_FALSE(fill->isEnabled());
    press(Qt::Key_F6, Qt::ShiftModifier);
    // No list was opened, so Shift+F6 did nothing on this tab. The script would have closed a list
    // and counted it.
    EXPECT_EQ(templates.Count, 0);
    press(Qt::Key_1, Qt::AltModifier);
    EXPECT_TRUE(fill->isVisible());
    EXPECT_TRUE(fill->isEnabled());
}

// A row the list still shows that has gone to another document meanwhile: the card's change and
// deletion name the document as well as the item, so that the other document keeps it.
TEST_F(DispositiveCard, AStaleItemOfAnotherDocumentIsNeitherChangedNorDeleted)
{
    const int other = Scalar(*tr_, QStringLiteral("INSERT INTO DISPOSITIVE_DOCUMENTS (REG_JOURNAL_ID, DISPOSITIVE_DOC_DATE, "
                                                  "DISPOSITIVE_DOC_NUM, DOC_CONTENT, IS_COMPLITE_RECORD) VALUES (:J, "
                                                  "'2026-03-01', 8, 'Наказ', 1) RETURNING DISPOSITIVE_DOC_ID"),
                             {journal_})
                          .toInt();
    openValid(lists(0, 0, 0, 0, 2));
    // The row is moved by a direct statement, behind the card's back, so the grid still shows it.
    // It is found by its executive, which is why each item here is given to a different one.
    const auto moveAway = [&](int executive) {
        Scalar(*tr_, QStringLiteral("UPDATE DISPOSITIVE_MAILING_LIST SET DISPOSITIVE_DOC_ID=:O WHERE DISPOSITIVE_DOC_ID=:D "
                                    "AND EXECUTIVE_ID=:E"),
               {other, VarToId(data_.Id), executive});
    };
    // Counting the items that still have 2 copies serves both halves of the test: an item deleted
    // or changed to 5 copies would be missing from the count.
    const auto keptElsewhere = [&] {
        return Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM DISPOSITIVE_MAILING_LIST WHERE DISPOSITIVE_DOC_ID=:O AND "
                                           "DISPOSITIVE_DOC_COPIES=2"),
                      {other})
            .toInt();
    };
    addAddressee(0, 2);
    addAddressee(1, 1);
    ASSERT_EQ(mailingItems(), 2);
    moveAway(executives_[0]);
    // Both rows are selected, the one moved away and the one that stayed. The second is deleted
    // and the first must survive, so this document ends with 0 items and the other with 1.
    card_->Lists.Grids[4]->SelectAllRows();
    {
        ModalAnswerer answers(QStringLiteral("Так"));
        act(TDBActionClass(typeid(TDBFDeleteRecord)));
    }
    EXPECT_EQ(mailingItems(), 0);
    EXPECT_EQ(keptElsewhere(), 1) << "the deletion left the other document's item";

    // The new item is the current row when it is moved away, so the edit below is aimed at it. Had
    // the 5 copies been written, the count at the end would be 1 instead of 2.
    addAddressee(2, 2);
    moveAway(executives_[2]);
    registerEditor<TDispDocSendItemData>(ShowDispListservItemEditor, [](TDispDocSendItemData& item) {
        item.DISPOSITIVE_DOC_COPIES = 5;
        return 1;
    });
    act(TDBActionClass(typeid(TDBFEditRecord)));
    EXPECT_EQ(keptElsewhere(), 2) << "the change left the other document's item";
}

TEST_F(DispositiveCard, SignaturesGoThroughTheSignatureEditorWhenItIsThere)
{
    TDispositiveDocEditorForm* card = openValid(lists(2, 1, 1, 1, 0));
    ShowOutgoingDocSignEditor.Register({});
    // The launcher was changed while the card was open. The supported actions are worked out again
    // on a refresh, so one is needed after each change of the launcher.
    card->RefreshRecords(Variant(), nullptr, true);
    EXPECT_FALSE(card->SupportedActions.Contains(TDBActionClass(typeid(TDBFAddRecord))))
        << "without the signature editor a signature is not added";
    registerEditor<TDocSignItemData>(ShowOutgoingDocSignEditor, [](TDocSignItemData& item) {
        // The first tab is the affirmation, and type 0 is what the card must set in the item
        // before the editor sees it. The official is given by text alone, without a key, and the
        // view has to return that text as the full name.
        EXPECT_EQ(item.TYPE, 0);
        item.OFFICIAL_ID.Text = QStringLiteral("Коваленко І. П.");
        item.TELEPHONE = QStringLiteral("12-34");
        return 1;
    });
    card->RefreshRecords(Variant(), nullptr, true);
    ASSERT_TRUE(card->SupportedActions.Contains(TDBActionClass(typeid(TDBFAddRecord))));
    act(TDBActionClass(typeid(TDBFAddRecord)));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DISP_SIGNATURES_LIST_VIEW WHERE DISPOSITIVE_DOC_ID=:D AND "
                                   "SIGNATURE_TYPE=0 AND OFFICIAL_FULL_NAME='Коваленко І. П.' AND TELEPHONE='12-34'")),
              1);
    EXPECT_EQ(card->Lists.Grids[0]->DataSet()->RecordCount(), 1);
    {
        ModalAnswerer answers(QStringLiteral("Так"));
        act(TDBActionClass(typeid(TDBFDeleteRecord)));
        // One row is current, so the question speaks of a single person; the mailing list test
        // above meets the wording for several items.
        EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Ви дійсно бажаєте видалити обрану посадову особу?")});
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DOCUMENT_SIGNATURES_LIST WHERE DISPOSITIVE_DOC_ID=:D")), 0);
}

TEST_F(DispositiveCard, AStoredDocumentWithoutTheEditRightPassesItsChecksAndFillsNothing)
{
    // The row has no type and no case, and its content is not copied into data_. Together with a
    // required mailing list this is a card that would fail its checks if they were made.
    const int id = Scalar(*tr_, QStringLiteral("INSERT INTO DISPOSITIVE_DOCUMENTS (REG_JOURNAL_ID, DISPOSITIVE_DOC_DATE, "
                                               "DISPOSITIVE_DOC_NUM, DOC_CONTENT, IS_COMPLITE_RECORD) VALUES (:J, "
                                               "'2026-03-01', 7, 'Наказ', 1) RETURNING DISPOSITIVE_DOC_ID"),
                          {journal_})
                       .toInt();
    Scalar(*tr_, QStringLiteral("INSERT INTO DISPOSITIVE_MAILING_LIST (DISPOSITIVE_DOC_ID, EXECUTIVE_ID) VALUES (:D, :E) "
                                "RETURNING DISPOSITIVE_MAILING_LIST_ID"),
           {id, executives_[0]});
    // The rights 1 | 2 leave out the right to edit, as the disabled acCommit and the read-only
    // entries below show.
    asNew(lists(0, 0, 0, 0, 3), 1 | 2);
    data_.Id = Variant(id);
    data_.DISPOSITIVE_DOC_NUM = 7;
    data_.SaveOriginal();
    TDispositiveDocEditorForm* card = open();
    EXPECT_TRUE(card->windowTitle().startsWith(QStringLiteral("Редагування даних про розпорядчий документ")));
    EXPECT_FALSE(card->acCommit->isEnabled());
    EXPECT_TRUE(card->DocNumberEdit->isReadOnly());
    EXPECT_TRUE(card->DocTypeEdit->isReadOnly());
    EXPECT_EQ(card->HeldYear(), 0) << "a stored document takes no number";
    EXPECT_FALSE(card->Lists.acCreateMailingListFromTemplate->isEnabled());
    EXPECT_FALSE(card->SupportedActions.Contains(TDBActionClass(typeid(TDBFAddRecord))));
    EXPECT_FALSE(card->SupportedActions.Contains(TDBActionClass(typeid(TDBFDeleteRecord))));
    bool readOnly = false;
    registerEditor<TDispDocSendItemData>(ShowDispListservItemEditor, [&](TDispDocSendItemData& item) {
        // The item is marked read-only by the card before the editor is called. The double still
        // closes with 1, and even so the document must not count as changed at the end.
        readOnly = item.ReadOnly;
        return 1;
    });
    ASSERT_TRUE(card->SupportedActions.Contains(TDBActionClass(typeid(TDBFEditRecord))))
        << "an item is still opened, to be looked at";
    act(TDBActionClass(typeid(TDBFEditRecord)));
    EXPECT_TRUE(readOnly);
    ModalAnswerer answers;
    EXPECT_TRUE(card->ValidateCard(3)) << "nothing to check in a card that cannot be accepted";
    EXPECT_TRUE(answers.Texts().isEmpty());
    EXPECT_FALSE(data_.Changed);
}

// A card that another client holds opens read-only even for a user with full rights: the template
// fill is not offered there, since its items would go with the register's rollback unasked.
TEST_F(DispositiveCard, ACardReadOnlyByALockOffersNoTemplateFill)
{
    const int id = Scalar(*tr_, QStringLiteral("INSERT INTO DISPOSITIVE_DOCUMENTS (REG_JOURNAL_ID, DISPOSITIVE_DOC_DATE, "
                                               "DISPOSITIVE_DOC_NUM, DOC_CONTENT, IS_COMPLITE_RECORD) VALUES (:J, "
                                               "'2026-03-01', 7, 'Наказ', 1) RETURNING DISPOSITIVE_DOC_ID"),
                          {journal_})
                       .toInt();
    const int templateId = write(QStringLiteral("INSERT INTO MAILING_LISTS_TEMPLATES (MAILING_LIST_TEMPLATE_NAME) VALUES "
                                                "('Усім відділам') RETURNING MAILING_LIST_TEMPLATE_ID"))
                               .toInt();
    // The template has an entry, so a fill that went through would leave an item behind and be
    // noticed.
    write(QStringLiteral("INSERT INTO DISPOSITIVE_MAILING_LIST (MAILING_LIST_TEMPLATE_ID, EXECUTIVE_ID, "
                         "DISPOSITIVE_DOC_COPIES) VALUES (:T, :E, 1)"),
          {templateId, executives_[0]});
    asNew(lists(0, 0, 0, 0, 3));
    data_.Id = Variant(id);
    data_.DISPOSITIVE_DOC_NUM = 7;
    // Set with the full rights that asNew() gives by default, so the refusal below comes from this
    // flag and not from the rights.
    data_.ReadOnly = true;
    data_.SaveOriginal();
    TDispositiveDocEditorForm* card = open();
    EXPECT_FALSE(card->acCommit->isEnabled());
    EXPECT_TRUE(card->Lists.acCreateMailingListFromTemplate->isVisible());
    EXPECT_FALSE(card->Lists.acCreateMailingListFromTemplate->isEnabled());
    ModalAnswerer answers;
    // Called directly, past the disabled action: the method has to refuse by itself, without a
    // message and without inserting anything.
    card->Lists.FillFromTemplate();
    EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(u'|').toStdString();
    EXPECT_EQ(mailingItems(), 0);
    EXPECT_FALSE(data_.Changed);
}

TEST_F(DispositiveCard, OkLeavesTheDocumentAndItsHeldNumberToTheRegister)
{
    asNew(lists(0, 0, 0, 0, 1));
    ModalAnswerer answers(QStringLiteral("Так"));
    // ShowDispositiveDocEditor() is modal and returns when the card closes, so the card has to be
    // worked from this script while the call below is waiting.
    DialogScript<TDispositiveDocEditorForm> script([&](TDispositiveDocEditorForm* card) {
        card->ContentMemo->setPlainText(QStringLiteral("Про відпустки"));
        card->CopiesEdit->setText(QStringLiteral("2"));
        card->acCommit->trigger();
        // If the acceptance was refused, the card would stay open and the modal call would never
        // return. Cancelling turns that into a failed expectation, since the result is then 2 and
        // not 1.
        if (card->isVisible())
            card->acCancel->trigger();
    });
    EXPECT_EQ(ShowDispositiveDocEditor(data_, nullptr, database_.get(), tr_.get()), 1);
    EXPECT_EQ(script.Count, 1);
    // The mailing list is optional and empty while 2 copies are entered, so exactly this one
    // question is asked, and "Так" lets the card close.
    EXPECT_EQ(answers.Texts(),
              QStringList{QStringLiteral("Кількість примірників розпорядчого документа не відповідає списку розсилання. Ви "
                                         "дійсно бажаєте зберегти ці дані?")});
    EXPECT_TRUE(data_.HasId());
    EXPECT_EQ(data_.DISPOSITIVE_DOC_COPIES, 2);
    EXPECT_EQ(data_.DOC_CONTENT, QStringLiteral("Про відпустки"));
    EXPECT_EQ(data_.HELD_NUMBER, 1);
    EXPECT_EQ(data_.HELD_YEAR, 2026);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DISPOSITIVE_DOCUMENTS WHERE DISPOSITIVE_DOC_ID=:D AND "
                                   "IS_COMPLITE_RECORD=0")),
              1)
        << "inserted in the register's transaction, completed by the register";
    // The document with number 1 is not committed, so the other user can't see it. The reservation
    // alone keeps the number from being given out twice, hence 2.
    EXPECT_EQ(write(QStringLiteral("SELECT FREENUMBER FROM WF$GETFREEDISPOSITIVENUMBER(:J, 2026)"), {journal_}).toInt(), 2)
        << "the number stays held until the register has committed";
}

// Cancelled after it inserted its document, the card still leaves the number to the register:
// given back at once, another card could take it while the uncommitted row still holds it.
TEST_F(DispositiveCard, CancelAfterTheInsertLeavesTheNumberToTheRegister)
{
    struct Case {
        const char* name;
        bool inserted;
        int held;
        int nextForOthers;
    } cases[] = {{"nothing inserted: the number goes back at once", false, 0, 1},
                 {"the document inserted: the number waits for the register", true, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data_ = TDispositiveDocData();
        asNew(lists(0, 0, 0, 0, 0));
        DialogScript<TDispositiveDocEditorForm> script([&](TDispositiveDocEditorForm* card) {
            card->ContentMemo->setPlainText(QStringLiteral("Про відпустки"));
            // Mode 2 is the header's check, which inserts the document when it passes. That makes
            // the difference between the two cases; both are then cancelled in the same way.
            if (c.inserted) {
                EXPECT_TRUE(card->ValidateCard(2));
            }
            card->acCancel->trigger();
        });
        EXPECT_EQ(ShowDispositiveDocEditor(data_, nullptr, database_.get(), tr_.get()), 2);
        EXPECT_EQ(data_.HELD_NUMBER, c.held);
        EXPECT_EQ(write(QStringLiteral("SELECT FREENUMBER FROM WF$GETFREEDISPOSITIVENUMBER(:J, 2026)"), {journal_}).toInt(),
                  c.nextForOthers);
        // Clears the journal's reservations and, with the rollback, the inserted document, so that
        // the second case again begins at number 1. Left in place, the numbers held in the first
        // case would shift its expectations.
        write(QStringLiteral("DELETE FROM SYS_COMPL_NUMBER_RESERVING WHERE REG_JOURNAL_ID=:J"), {journal_});
        tr_->Rollback();
        tr_ = StartTransaction(*database_);
    }
}

// A required property bound to the journal's dispositive documents: its tab shows as the only
// one, a missing value keeps the card open on the tab, OK saves the value with the document in
// the register's transaction; the card of the stored document shows the value.
TEST_F(DispositiveCard, AdditionalPropertiesShowWhenBoundAndGoWithTheDocument)
{
    const int link = proptest::BindTextProperty(*tr_, journal_, 5, QStringLiteral("РП%1").arg(journal_));
    // Usage 2 makes the value required, which is why the first acceptance below must be refused.
    // Binding and update are both made in tr_ and go with its rollback.
    Scalar(*tr_, QStringLiteral("UPDATE ADD_PROPERTIES_LINKS SET ADD_PROPERTY_USAGE_TYPE=2 WHERE ADD_PROPERTY_LINK_ID=:L"),
           {link});
    const auto value = [&](TDispositiveDocEditorForm* card) -> TLazyEdit* {
        const int tab = card->PageControl->indexOf(card->Lists.AddPropertiesSheet);
        EXPECT_TRUE(card->PageControl->isTabVisible(tab));
        // The lists are unused, so the tab of the properties takes the first position of the map
        // and Alt+1 would lead to it. Without a frame the function returns null and leaves it to
        // the caller to stop.
        EXPECT_EQ(card->PageMap, (std::array<int, 6>{tab, -1, -1, -1, -1, -1}));
        return card->PropertiesFrame ? qobject_cast<TLazyEdit*>(card->PropertiesFrame->EditorOf(link)) : nullptr;
    };
    asNew(lists(0, 0, 0, 0, 0));
    ModalAnswerer answers;
    DialogScript<TDispositiveDocEditorForm> script([&](TDispositiveDocEditorForm* card) {
        card->ContentMemo->setPlainText(QStringLiteral("Про відпустки"));
        card->CopiesEdit->setText(QStringLiteral("1"));
        TLazyEdit* edit = value(card);
        ASSERT_TRUE(edit);
        // The first attempt is made with the value still missing: one message, the card stays
        // open, and the tab of the properties comes to the front. After the value is typed the
        // second attempt succeeds, and the number of messages is still 1 at the end.
        card->acCommit->trigger();
        EXPECT_EQ(answers.Texts().size(), 1) << "a required value is missing";
        EXPECT_TRUE(card->isVisible());
        EXPECT_EQ(card->PageControl->currentWidget(), card->Lists.AddPropertiesSheet);
        edit->setText(QStringLiteral("12/3"));
        card->acCommit->trigger();
        if (card->isVisible())
            card->acCancel->trigger();
    });
    EXPECT_EQ(ShowDispositiveDocEditor(data_, nullptr, database_.get(), tr_.get()), 1);
    EXPECT_EQ(answers.Texts().size(), 1) << answers.Texts().join(u'|').toStdString();
    ASSERT_TRUE(data_.HasId());
    EXPECT_EQ(proptest::StoredTextValue(*tr_, link, data_.Id.ToInt()).toString(), QStringLiteral("12/3"));

    // The key is copied out first, because replacing data_ would lose it. The second card is then
    // opened on the stored document without the right to edit, and still has to show the value.
    const Variant id = data_.Id;
    data_ = TDispositiveDocData();
    asNew(lists(0, 0, 0, 0, 0), 1 | 2);
    data_.Id = id;
    data_.SaveOriginal();
    TLazyEdit* edit = value(open());
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->text(), QStringLiteral("12/3"));
}

// A date typed alone in a date-and-time property, with the clerk's usual masks, is taken at its
// midnight.
TEST_F(DispositiveCard, ADateAloneInADateAndTimePropertyIsItsMidnight)
{
    // Has to live to the end of the test, so that the default masks are in force while the card is
    // created, filled and accepted.
    const proptest::DefaultEntryMasks masks;
    const int link = proptest::BindDateTimeProperty(*tr_, journal_, 5, QStringLiteral("ДЧ%1").arg(journal_));
    asNew(lists(0, 0, 0, 0, 0));
    ModalAnswerer answers;
    DialogScript<TDispositiveDocEditorForm> script([&](TDispositiveDocEditorForm* card) {
        card->ContentMemo->setPlainText(QStringLiteral("Про відпустки"));
        card->CopiesEdit->setText(QStringLiteral("1"));
        proptest::TypeIntoProperty(card->PageControl, card->Lists.AddPropertiesSheet, card->PropertiesFrame, link,
                                   proptest::kDateAlone);
        card->acCommit->trigger();
        if (card->isVisible())
            card->acCancel->trigger();
    });
    EXPECT_EQ(ShowDispositiveDocEditor(data_, nullptr, database_.get(), tr_.get()), 1);
    EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(u'|').toStdString();
    ASSERT_TRUE(data_.HasId());
    // The stored timestamp is read in the card's transaction, as the value was saved there and has
    // not been committed.
    EXPECT_EQ(proptest::StoredTimestamp(*tr_, link, data_.Id.ToInt()), proptest::kDateAloneMidnight);
}

TEST_F(DispositiveCard, Screenshot)
{
    // The picture is made on request only; without the variable the test is reported as skipped,
    // not as passed.
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the picture";
    // A bound property brings the last tab.
    proptest::BindTextProperty(*tr_, journal_, 5, QStringLiteral("ЗП%1").arg(journal_));
    // The low bit makes the classification optional, so its row is shown, and the five lists are
    // in use. Together with the bound property this shows the card with its tabs complete.
    TDispositiveDocEditorForm* card = openValid(1 | lists(1, 2, 1, 1, 3));
    card->ContentMemo->setPlainText(QStringLiteral("Про затвердження графіка відпусток працівників на 2026 рік"));
    card->AddinsEdit->setText(QStringLiteral("Графік відпусток на 3 арк."));
    card->CopiesEdit->setText(QStringLiteral("3"));
    // Index 4 is the tab of the mailing list. It must be current before the items are added,
    // because the add action goes to the list in front.
    card->PageControl->setCurrentIndex(4);
    addAddressee(0, 2);
    addAddressee(1, 1);
    QTest::qWait(200);
    EXPECT_TRUE(card->grab().save(screenshot::Target(QStringLiteral("dispositive-card.png"))));
}

} // namespace
