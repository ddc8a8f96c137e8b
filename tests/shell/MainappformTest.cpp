// The main window: its frame and tool bars kept in the registry, the list of its open windows
// written at the exit and at a forced end and reopened at the next start, its window commands,
// its status panels and the menu commands that open windows by their codes.
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/Helpservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Windowservice.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Cardclosing.h"
#include "shell/Clientactions.h"
#include "shell/Commontypes.h"
#include "shell/Mainappform.h"
#include "shell/Maindatamodule.h"
#include "shell/ShellWindows.h"
#include "shell/Windowdispatcher.h"
#include "support/DiscardCases.h"
#include "support/ModalAnswerer.h"
#include "support/ScreenProbe.h"
#include "support/TempDatabase.h"
#include "support/TempRegistry.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// What one SampleRegister was constructed with. An entry is added before the constructor can
// throw, so failed openings are recorded as well.
struct Opened {
    int code;
    bool modal;
    Variant key;
};
// Points at the running fixture's list between SetUp and TearDown and is null otherwise; the
// register's constructor checks it before writing.
std::vector<Opened>* opened = nullptr;

// A register that records how it was opened; modal ones close at once.
class SampleRegister : public TDBExtForm {
public:
    // The parameters are those WindowFactoryH passes on. The title shows the code in hexadecimal,
    // so 45056 becomes "Вікно b000". A window opened without a filter has null params and is
    // recorded with an empty key.
    SampleRegister(int code, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                   TDBFormFilter* params)
        : TDBExtForm(owner, false, database, transaction, -1, modal, params)
    {
        setWindowTitle(QStringLiteral("Вікно %1").arg(code, 0, 16));
        resize(300, 200);
        if (opened)
            opened->push_back({code, modal, params ? params->Key : Variant()});
        // One code stands for a window that cannot be built. The restore test uses it to show that
        // such an entry is skipped and the ones after it still open.
        if (code == wcDeclarantCategories)
            throw Exception(QStringLiteral("Довідник недоступний"));
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        TDBExtForm::showEvent(event);
        // The zero timer closes the window once the modal loop handles events, not in the middle
        // of being shown. The call that opened it then returns, which lets a test trigger several
        // modal commands in a row. With the form as context the timer is dropped if the form is
        // destroyed first.
        if (ShownModally())
            QTimer::singleShot(0, this, [this] { close(); });
    }
};

// A modal card that asks before what was typed into it is lost.
class TypedCard : public TDBExtForm {
public:
    // Modal and without database or transaction: the card exists only for its entry field and its
    // question on closing.
    explicit TypedCard(QWidget* owner) : TDBExtForm(owner, false, nullptr, nullptr, -1, true, nullptr)
    {
        Entry = new QLineEdit(this);
        resize(200, 100);
    }
    QLineEdit* Entry;

protected:
    // Passes the decision to ConfirmDiscardTyped, so whether the question about typed text appears
    // can be seen from the messages a ModalAnswerer collects.
    bool CloseQuery() override { return ConfirmDiscardTyped(this); }
};

// The codes that SetUp gives to SampleRegister and TearDown clears. A test that registers any
// other code has to clear it itself.
constexpr TWindowCode kCodes[] = {wcComplaintAccounting, wcIncomingDocumentsAcc, wcDeclarantCategories,
                                  wcExecutiveCategories, wcStatReport};

// The application settings, the message box hook and the table of window factories are
// process-wide. SetUp brings them to a known state and TearDown resets them, so each test starts
// with an empty window list and its own registry.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        opened = &opened_;
        TApplicationSettings& settings = GetApplicationSettings();
        settings.SettingsPathBuilder = GetSettingsRegistryPath;
        // With this confirmation off, a test can close the main window without a question in
        // between.
        settings.Confirmations.Exit = false;
        settings.SaveActiveWindows = false;
        settings.ActiveWindows.clear();
        // Each message is recorded and answered with OK at once, so nothing blocks and a test can
        // check how many messages came, with which text and flags.
        SetShellMessageBox([this](QWidget*, const QString& text, unsigned flags, int) {
            boxes_.push_back({text, flags});
            return IDOK;
        });
        RegisterShellWindows();
        // Comes after RegisterShellWindows, so that for these codes the samples replace whatever
        // was registered there.
        for (TWindowCode code : kCodes)
            RegisterWindow(code, WindowFactoryH<SampleRegister>());
    }
    void TearDown() override
    {
        // The form goes first, while the settings, the message hook and the list of openings are
        // still in place. Windows that were closed with a delayed deletion are then really
        // deleted, before the hooks they may use are withdrawn.
        form_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // An empty factory takes the code out of use.
        for (TWindowCode code : kCodes)
            RegisterWindow(code, {});
        TApplicationSettings& settings = GetApplicationSettings();
        settings.SettingsPathBuilder = nullptr;
        settings.Confirmations.Exit = true;
        settings.SaveActiveWindows = false;
        settings.ActiveWindows.clear();
        SetShellMessageBox({});
        opened = nullptr;
    }

    TMainAppForm* make()
    {
        // The new form is built before the assignment releases the old one. A test that wants the
        // second form to start after the end of the first calls form_.reset() beforehand.
        form_ = std::make_unique<TMainAppForm>();
        return form_.get();
    }

    // Opens the registers and focuses them in that order.
    void openAndFocus(std::initializer_list<TWindowCode> codes)
    {
        for (TWindowCode code : codes) {
            QWidget* out = nullptr;
            // 0 is the answer for success. A failed assertion leaves only this helper, and the
            // test that called it goes on.
            ASSERT_EQ(OpenWindowByCode(code, form_.get(), false, nullptr, nullptr, &out, true), 0);
            ASSERT_NE(out, nullptr);
            // Opening alone is not relied on for the order: each window is activated explicitly.
            // The cast holds because the samples derive from TDBExtForm.
            form_->MdiArea->setActiveSubWindow(static_cast<TDBExtForm*>(out)->MdiSubWindow());
        }
    }

    // currentSubWindow also answers while the main window itself is not active, which
    // activeSubWindow does not. The tag of a window is the code it was opened by; 0 means no
    // window is open.
    int activeCode() const
    {
        QMdiSubWindow* sub = form_->MdiArea->currentSubWindow();
        return sub ? ComponentTag(sub->widget()) : 0;
    }

    // Reads the registry itself and not the settings object, so it shows what was written and not
    // merely what is held in memory.
    QString storedActiveWindows()
    {
        TWinRegistryController store;
        EXPECT_TRUE(store.OpenKey(GetSettingsRegistryPath(false, QStringLiteral("AppSettings"), true), false));
        return store.ReadString(QStringLiteral("ActiveWindows"));
    }

    struct Box {
        QString text;
        unsigned flags;
    };
    // Declared before form_ and so destroyed after it: a form that is still alive at the end finds
    // its registry, and the two lists exist as long as well.
    testsupport::TempRegistry registry_;
    std::vector<Box> boxes_;
    std::vector<Opened> opened_;
    std::unique_ptr<TMainAppForm> form_;
};

// The two directions are handled apart from each other. In an area of 1920 x 1040 a width of 5000
// becomes 1916 at left 2, while top and height stay. A window that fits in size but sticks out is
// centred in that direction: 1500 + 800 passes 1920, so left becomes (1920 - 800) / 2 = 560; 600 +
// 700 passes 1040, so top becomes (1040 - 700) / 2 = 170. A window at 0,0 is inside and stays,
// although the margin of 2 is used for oversized ones.
TEST(MainWindowBounds, AStoredRectangleIsPulledIntoTheWorkArea)
{
    struct Case {
        QRect stored;
        QRect expected;
    };
    const QSize work(1920, 1040);
    const Case cases[] = {
        {{100, 50, 5000, 700}, {2, 50, 1916, 700}},
        {{1500, 50, 800, 700}, {560, 50, 800, 700}},
        {{10, 20, 800, 3000}, {10, 2, 800, 1036}},
        {{10, 600, 800, 700}, {10, 170, 800, 700}},
        {{2, 2, 1916, 1036}, {2, 2, 1916, 1036}},
        // Left of or above the screen: centred like a window off its right or bottom edge.
        {{-300, 50, 800, 700}, {560, 50, 800, 700}},
        {{100, -1, 800, 700}, {100, 170, 800, 700}},
        {{-3000, -2000, 5000, 3000}, {2, 2, 1916, 1036}},
        {{0, 0, 800, 700}, {0, 0, 800, 700}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TMainAppForm::FitToWorkArea(c.stored, work), c.expected) << c.stored.x() << "," << c.stored.y();
    // A work area that does not begin at the screen's corner (a panel above it).
    EXPECT_EQ(TMainAppForm::FitToWorkArea({10, 5, 800, 700}, QRect(0, 40, 1920, 1000)), QRect(10, 190, 800, 700));
    // The area covers the heights 40 to 1040. Top 100 with height 700 ends at 800 and stays. Top 5
    // in the case before lies above 40, so the window is centred within the area, not the screen:
    // 40 + (1000 - 700) / 2 = 190.
    EXPECT_EQ(TMainAppForm::FitToWorkArea({10, 100, 800, 700}, QRect(0, 40, 1920, 1000)), QRect(10, 100, 800, 700));
}

TEST_F(MainWindow, WithoutSavedStateTheWindowFillsTheWorkAreaWithEveryBarShown)
{
    TMainAppForm* form = make();
    const QSize work = QGuiApplication::primaryScreen()->availableGeometry().size();
    // A margin of 2 on every side, the same rectangle that an oversized stored frame is cut down
    // to.
    EXPECT_EQ(form->frameGeometry(), QRect(2, 2, work.width() - 4, work.height() - 4));
    for (QToolBar* bar : {form->StandardToolBar, form->RecordToolBar, form->DataToolBar, form->WindowToolBar})
        EXPECT_FALSE(bar->isHidden()) << bar->objectName().toStdString();
    EXPECT_FALSE(form->MainStatusBar->isHidden());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Система Korvanta: облік звернень громадян"));
}

TEST_F(MainWindow, AFrameSavedLeftOfOrAboveTheScreenOpensOnIt)
{
    {
        // The block ends the store's life before the form reads the same key.
        TWinRegistryController store;
        ASSERT_TRUE(store.OpenKey(QStringLiteral("Software\\Veltrano\\Korvanta\\Client\\WindowSettings\\MainWindow"), true));
        store.WriteInteger(QStringLiteral("Left"), -500);
        store.WriteInteger(QStringLiteral("Top"), -300);
        store.WriteInteger(QStringLiteral("Width"), 600);
        store.WriteInteger(QStringLiteral("Height"), 400);
    }
    TMainAppForm* form = make();
    form->show();
    QApplication::processEvents();
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    // Both directions stick out, so both are centred: with a work area of 1600 x 1000 at 0,0 the
    // frame would open at 500,300. The origin of the area is added because a panel may move it
    // away from the corner of the screen.
    EXPECT_EQ(form->frameGeometry(),
              QRect(work.x() + (work.width() - 600) / 2, work.y() + (work.height() - 400) / 2, 600, 400));
    EXPECT_TRUE(work.contains(form->frameGeometry()));
}

TEST_F(MainWindow, TheFrameAndTheBarsComeBackAsTheyWereLeft)
{
    TMainAppForm* form = make();
    form->show();
    form->setGeometry(40, 30, 700, 500);
    // Triggering toggles the bar. The status bar is triggered three times in all, so it ends
    // hidden, and the margin is checked in both states: 0 when hidden, the bar's height when
    // shown.
    form->Action(QStringLiteral("acRecordToolBar"))->trigger();
    form->Action(QStringLiteral("acStatusBar"))->trigger();
    EXPECT_TRUE(form->RecordToolBar->isHidden());
    EXPECT_EQ(GetMainFormMargins()->Bottom, 0);
    form->Action(QStringLiteral("acStatusBar"))->trigger();
    EXPECT_EQ(GetMainFormMargins()->Bottom, form->MainStatusBar->sizeHint().height());
    form->Action(QStringLiteral("acStatusBar"))->trigger();
    // The window bar moves to a second row.
    form->addToolBarBreak();
    // Adding a bar that is already in the window moves it behind the break just added, which puts
    // it into the second row.
    form->addToolBar(form->WindowToolBar);
    QApplication::processEvents();
    const QRect frame = form->frameGeometry();
    const int windowBarRow = form->WindowToolBar->y();
    // Without this, the comparison of the rows after the restart could pass with all bars in one
    // row.
    ASSERT_GT(windowBarRow, form->StandardToolBar->y());
    // Saved and then destroyed, so the next form can know the layout only from the registry.
    form->SaveWindowSettings();
    form_.reset();

    {
        TWinRegistryController store;
        ASSERT_TRUE(store.OpenKey(QStringLiteral("Software\\Veltrano\\Korvanta\\Client\\WindowSettings\\MainWindow\\ToolBars"), false));
        EXPECT_FALSE(store.ReadBool(QStringLiteral("RecordToolbar")));
        EXPECT_TRUE(store.ReadBool(QStringLiteral("WindowToolbar")));
        EXPECT_FALSE(store.ReadBool(QStringLiteral("StatusBar")));
        // The second row is kept as a larger top value; the exact numbers depend on the style and
        // are not compared.
        EXPECT_GT(store.ReadInteger(QStringLiteral("WindowToolbarTop")), store.ReadInteger(QStringLiteral("StandardToolbarTop")));
    }

    form = make();
    form->show();
    QApplication::processEvents();
    EXPECT_EQ(form->frameGeometry(), frame);
    EXPECT_TRUE(form->RecordToolBar->isHidden());
    // The command's check mark has to agree with the hidden bar, or the next trigger would go the
    // wrong way.
    EXPECT_FALSE(form->Action(QStringLiteral("acRecordToolBar"))->isChecked());
    EXPECT_TRUE(form->MainStatusBar->isHidden());
    EXPECT_EQ(GetMainFormMargins()->Bottom, 0);
    EXPECT_EQ(form->WindowToolBar->y(), windowBarRow);
    EXPECT_GT(form->WindowToolBar->y(), form->StandardToolBar->y());
}

// Where no frame comes round the window (a window manager that draws none), the clerk moves and
// resizes the main window as soon as it shows and closes it: it opens again where he left it.
TEST(MainWindowWithoutFrame, AWindowMovedBeforeAnyFrameCameOpensWhereItWasLeft)
{
    testsupport::TempRegistry registry;
    // Runs the disabled test below in a process of its own on a screen of 1600 x 1000, with the
    // registry set up here. The test's name is passed as text and has to be changed here when it
    // is renamed there.
    const testsupport::TScreenProbe probe =
        testsupport::RunOnScreen(1600, 1000, 96, QStringLiteral("MainWindowWithoutFrame.DISABLED_MovedAndClosed"), false);
    ASSERT_TRUE(probe.Finished);
    // The exit code carries the other process's failed expectations over to this test, with its
    // output as the explanation.
    ASSERT_EQ(probe.ExitCode, 0) << probe.Output.toStdString();
    // The values were written by another process, so what this one holds of the registry is
    // dropped before the form reads it.
    testsupport::TempRegistry::forgetTrees();
    TMainAppForm form;
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.frameGeometry(), QRect(40, 30, 700, 500));
}

// The second process, on the hives of the first.
TEST(MainWindowWithoutFrame, DISABLED_MovedAndClosed)
{
    // The DISABLED_ prefix keeps this out of an ordinary run. There is no fixture in this process,
    // so the setting that SetUp would change is changed here.
    GetApplicationSettings().Confirmations.Exit = false;
    TMainAppForm form;
    form.show();
    QApplication::processEvents();
    // The precondition of the whole case: no frame is round the window, so its outer and inner
    // rectangles are the same.
    ASSERT_EQ(form.frameGeometry(), form.geometry());
    form.setGeometry(40, 30, 700, 500);
    // Closing is what stores the position here; nothing calls SaveWindowSettings.
    EXPECT_TRUE(form.close());
}

TEST_F(MainWindow, TheOpenWindowsAreListedFromTheLeastToTheMostRecentlyFocused)
{
    TMainAppForm* form = make();
    form->show();
    // The declarant categories fail in their constructor; the executives' categories stand in
    // for the third window.
    openAndFocus({wcComplaintAccounting, wcIncomingDocumentsAcc, wcExecutiveCategories});
    // A modal window open at the same time is not listed.
    OpenWindowByCode(wcStatReport, form, false, nullptr, nullptr, nullptr, true);
    // The codes are written in decimal, the least recently focused first. With true a separator
    // follows the last one too, the form that a forced end stores.
    EXPECT_EQ(form->ActiveWindowsList(false), QStringLiteral("45056;45076;61441"));
    EXPECT_EQ(form->ActiveWindowsList(true), QStringLiteral("45056;45076;61441;"));

    // Focusing changes the order.
    form->MdiArea->setActiveSubWindow(form->MdiArea->subWindowList(QMdiArea::CreationOrder).at(0));
    // The first window created is now the last one focused, so 45056 moves from the front of the
    // list to its end.
    EXPECT_EQ(form->ActiveWindowsList(false), QStringLiteral("45076;61441;45056"));

    // The exit writes the list, then closes every window.
    form->close();
    // The list has to be taken while the windows are still open; after they are closed it would be
    // empty.
    EXPECT_EQ(storedActiveWindows(), QStringLiteral("45076;61441;45056"));
    EXPECT_EQ(GetApplicationSettings().ActiveWindows, QStringLiteral("45076;61441;45056"));
    // Closed windows wait for their delayed deletion, and until it has run they would still count
    // in the MDI area.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form->MdiArea->subWindowList().isEmpty());
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(MainWindow, TheLastRunsWindowsReopenWithTheLastFocusedOnTop)
{
    TApplicationSettings& settings = GetApplicationSettings();
    // Both stored forms have to reopen the same windows: the one of a normal exit, and the one of
    // a forced end, whose trailing separator must not count as a further entry.
    for (const QString& list : {QStringLiteral("45056;45076;61441"), QStringLiteral("45056;45076;61441;")}) {
        SCOPED_TRACE(list.toStdString());
        TMainAppForm* form = make();
        form->show();
        settings.SaveActiveWindows = true;
        settings.ActiveWindows = list;
        form->RestoreActiveWindows();
        EXPECT_EQ(form->MdiArea->subWindowList().size(), 3);
        // 61441 is last in the list, so its window is opened last and lies on top.
        EXPECT_EQ(activeCode(), wcExecutiveCategories);
        // Ends this form before the next round builds another.
        form_.reset();
    }

    // Entries that are no number, or whose window fails, are skipped without a word.
    opened_.clear();
    TMainAppForm* form = make();
    form->show();
    // Of the four entries "abc" is no number, and 61440 is the register whose constructor throws.
    // The other two open, and 45076, which comes after the failing one, ends on top.
    settings.ActiveWindows = QStringLiteral("45056;abc;61440;45076");
    form->RestoreActiveWindows();
    EXPECT_EQ(form->MdiArea->subWindowList().size(), 2);
    EXPECT_EQ(activeCode(), wcIncomingDocumentsAcc);
    EXPECT_TRUE(boxes_.empty());
    form_.reset();

    // Without the option nothing is reopened.
    form = make();
    // The stored list is valid here, so only the option can be what keeps the area empty.
    settings.SaveActiveWindows = false;
    settings.ActiveWindows = QStringLiteral("45056;45076");
    form->RestoreActiveWindows();
    EXPECT_TRUE(form->MdiArea->subWindowList().isEmpty());
}

TEST_F(MainWindow, AForcedEndSavesTheListWithATrailingSeparatorAndClosesEverything)
{
    TMainAppForm* form = make();
    form->show();
    openAndFocus({wcComplaintAccounting, wcIncomingDocumentsAcc});
    // This call only marks the end as pending. The work itself comes through the event queue, so
    // the idle step and the delivery of the form's queued calls are needed before anything is
    // closed or written.
    form->EndSession();
    EXPECT_TRUE(form->EndSessionPending());
    form->ApplicationIdle();
    QApplication::sendPostedEvents(form, QEvent::MetaCall);
    EXPECT_FALSE(form->EndSessionPending());
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, QString(Asr::_msgWorkTimeExhaust));
    EXPECT_EQ(boxes_[0].flags, MB_OK | MB_ICONERROR);
    // The trailing separator marks the list as written by a forced end; a normal exit leaves it
    // out.
    EXPECT_EQ(storedActiveWindows(), QStringLiteral("45056;45076;"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form->MdiArea->subWindowList().isEmpty());
}

// The database ended the session while a card holds the clerk's typing: he is told first, and
// the card then closes without the question, which no answer of his could make keep it.
TEST_F(MainWindow, AForcedEndTellsFirstAndClosesATypedCardWithoutAsking)
{
    // SetUp does not touch this setting, so the test keeps the old value and puts it back itself.
    const bool confirmations = GetApplicationSettings().Confirmations.DataChanging;
    GetApplicationSettings().Confirmations.DataChanging = true;
    TMainAppForm* form = make();
    form->show();
    // The forced end may delete the card, and the guarded pointer then turns null. The later
    // checks and the final delete work in both cases.
    QPointer<TypedCard> card = new TypedCard(form);
    QList<bool> cardShownAtMessage;
    // Takes the place of the fixture's hook and also notes whether the card was still visible when
    // the message came. That proves the order, message first and closing after it.
    SetShellMessageBox([&](QWidget*, const QString& text, unsigned flags, int) {
        boxes_.push_back({text, flags});
        cardShownAtMessage << (card && card->isVisible());
        return IDOK;
    });
    // Execute blocks in the card's modal loop, so the typing and the end of the session are queued
    // beforehand and run inside that loop.
    QTimer::singleShot(0, [&] {
        card->Entry->setFocus();
        QTest::keyClicks(card->Entry, QStringLiteral("Draft"));
        form->EndSession();
    });
    QStringList asked;
    {
        // If the question did appear, it would be answered with No and its text recorded, so the
        // test would fail on the text and not hang.
        ModalAnswerer answerer(QStringLiteral("Ні"));
        card->Execute();
        // Waits for the queued end in steps of 10 ms, at most 100 of them, about one second.
        for (int i = 0; i < 100 && form->EndSessionPending(); ++i)
            QTest::qWait(10);
        asked = answerer.Texts();
    }
    EXPECT_FALSE(form->EndSessionPending());
    EXPECT_FALSE(asked.contains(DiscardQuestion())) << asked.join(u'|').toStdString();
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, QString(Asr::_msgWorkTimeExhaust));
    EXPECT_EQ(cardShownAtMessage, QList<bool>{true});
    EXPECT_TRUE(card.isNull() || !card->isVisible());
    // Once the session has ended, a card asks again as it did.
    {
        // The question is left out only during the forced end. Answered with Yes, this card
        // closes, and the recorded text shows that it asked.
        TypedCard later(form);
        later.show();
        later.Entry->setFocus();
        QTest::keyClicks(later.Entry, QStringLiteral("More"));
        ModalAnswerer answerer(QStringLiteral("Так"));
        later.close();
        EXPECT_TRUE(answerer.Texts().contains(DiscardQuestion())) << answerer.Texts().join(u'|').toStdString();
    }
    delete card;
    GetApplicationSettings().Confirmations.DataChanging = confirmations;
}

TEST_F(MainWindow, WindowCommandsFollowTheOpenWindows)
{
    TMainAppForm* form = make();
    form->show();
    // Enabled states are refreshed in the idle step, so it has to run before each reading.
    const auto enabled = [form](const char* name) {
        form->ApplicationIdle();
        return form->Action(QString::fromLatin1(name))->isEnabled();
    };
    for (const char* name : {"acWindowNext", "acWindowPrevious", "acWindowClose", "acWindowCloseAll"})
        EXPECT_FALSE(enabled(name)) << name;
    openAndFocus({wcComplaintAccounting});
    // One window is enough for closing but leaves nothing to move to.
    EXPECT_FALSE(enabled("acWindowNext"));
    EXPECT_FALSE(enabled("acWindowPrevious"));
    EXPECT_TRUE(enabled("acWindowClose"));
    EXPECT_TRUE(enabled("acWindowCloseAll"));
    openAndFocus({wcIncomingDocumentsAcc});
    EXPECT_TRUE(enabled("acWindowNext"));
    // The second window is active, and with two open the next one is the first again.
    form->Action(QStringLiteral("acWindowNext"))->trigger();
    EXPECT_EQ(activeCode(), wcComplaintAccounting);
    form->Action(QStringLiteral("acWindowCloseAll"))->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form->MdiArea->subWindowList().isEmpty());
    EXPECT_FALSE(enabled("acWindowCloseAll"));
}

TEST_F(MainWindow, AClosedWindowGivesTheActivationBackToTheOneUsedBeforeIt)
{
    TMainAppForm* form = make();
    form->show();
    openAndFocus({wcComplaintAccounting, wcIncomingDocumentsAcc});
    // A handbook window opened from the second register and closed again.
    openAndFocus({wcExecutiveCategories});
    // Windows are focused in the order 1, 2, 3. After 3 is closed the activation has to go to 2,
    // used just before it, and not to 1, the oldest.
    form->MdiArea->currentSubWindow()->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(activeCode(), wcIncomingDocumentsAcc);
}

// A window restored as large as the area, before the main window lost the height of the frame
// its window manager put round it, is brought back within reach, whole, with the area.
TEST_F(MainWindow, TheWindowsStayWithinTheAreaWhenItShrinks)
{
    TMainAppForm* form = make();
    form->resize(900, 700);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    openAndFocus({wcComplaintAccounting});
    QMdiSubWindow* sub = form->MdiArea->currentSubWindow();
    ASSERT_NE(sub, nullptr);
    const QRect whole = form->MdiArea->viewport()->rect();
    // Fills the area completely, so any loss of height would leave its lower edge outside.
    sub->setGeometry(whole);
    form->resize(900, 700 - 25);
    QCoreApplication::processEvents();
    const QRect smaller = form->MdiArea->viewport()->rect();
    // If the area had not become lower, the next check would pass without proving anything.
    ASSERT_LT(smaller.height(), whole.height());
    EXPECT_TRUE(smaller.contains(sub->geometry()))
        << sub->geometry().x() << "," << sub->geometry().y() << " " << sub->width() << "x" << sub->height();
    // A window that fits stays where and as large as it was.
    sub->setGeometry(10, 10, 300, 200);
    // The window ends at a height of 210, well within the smaller area, so neither its place nor
    // its size may change.
    form->resize(900, 700 - 50);
    QCoreApplication::processEvents();
    EXPECT_EQ(sub->geometry(), QRect(10, 10, 300, 200));
}

TEST_F(MainWindow, MenuCommandsOpenTheirWindowsByCode)
{
    TMainAppForm* form = make();
    form->show();
    form->ApplicationIdle();
    // A command whose window nobody has built stays disabled.
    EXPECT_FALSE(form->Action(QStringLiteral("acTasksAcc"))->isEnabled());
    // The fixture registered a factory for this command's window, which is what makes the command
    // available.
    QAction* appeals = form->Action(QStringLiteral("acRoradozuroAccounting"));
    ASSERT_TRUE(appeals->isEnabled());
    EXPECT_EQ(appeals->text(), QStringLiteral("Реєстр звернень"));
    appeals->trigger();
    // The second trigger finds the window already open and uses it, so the count stays at one.
    appeals->trigger();
    EXPECT_EQ(form->MdiArea->subWindowList().size(), 1);

    opened_.clear();
    // All three commands open the same window and differ only in the key passed to it: none for
    // printing, 1 for the export and 2 for the e-mail. The window closes itself at once, so each
    // trigger returns before the next.
    for (const char* name : {"acStatReportPrint", "acStatReportExport", "acStatReportEMail"})
        form->Action(QString::fromLatin1(name))->trigger();
    ASSERT_EQ(opened_.size(), 3u);
    EXPECT_EQ(opened_[0].key, Variant());
    EXPECT_EQ(opened_[1].key, Variant(std::int32_t(1)));
    EXPECT_EQ(opened_[2].key, Variant(std::int32_t(2)));
    for (const Opened& o : opened_) {
        EXPECT_EQ(o.code, wcStatReport);
        EXPECT_TRUE(o.modal);
    }

    // Without the originals module the formats handbook is not offered.
    RegisterWindow(wcDocOriginalFormatsHB, WindowFactoryH<SampleRegister>());
    // The factory is registered, so the window could be built; the refusal and its warning come
    // from the command's own check for the module.
    opened_.clear();
    form->ApplicationIdle();
    form->Action(QStringLiteral("acDocOriginalFormats"))->trigger();
    EXPECT_TRUE(opened_.empty());
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, QString(Asr::_msgModuleFunctionDontExists));
    EXPECT_EQ(boxes_[0].flags, MB_OK | MB_ICONWARNING);
    // This code is not in kCodes, so TearDown would leave it registered.
    RegisterWindow(wcDocOriginalFormatsHB, {});

    // The four commands this system does not have are in no menu.
    for (const char* name : {"acReLogon", "acActiveUsers", "acChangePassword", "acTasksScheduler"}) {
        // The actions still exist and can be found by name; only their visibility is off.
        QAction* action = form->Action(QString::fromLatin1(name));
        EXPECT_FALSE(action->isVisible()) << name;
    }
    EXPECT_EQ(form->Action(QStringLiteral("acCut"))->toolTip(), QStringLiteral("Вирізати"));
    EXPECT_EQ(form->Action(QStringLiteral("acCut"))->statusTip(), QStringLiteral("Вирізати обране та вставити у кліпборд"));
    EXPECT_EQ(form->Action(QStringLiteral("acWindowNext"))->shortcut(), QKeySequence(QStringLiteral("Shift+Ctrl+F6")));
}

TEST_F(MainWindow, ASubmenuIsEnabledWhileOneOfItsItemsIs)
{
    // Done before the form is built, so that its first idle step already finds the category
    // submenu without any usable item.
    RegisterWindow(0xF001, {}); // the one category handbook of the fixture
    TMainAppForm* form = make();
    form->ApplicationIdle();
    // Finds a submenu by the titles of the menu and of the entry, the menu's with its ampersand.
    // Gives null when either is missing, which the assertion below turns into a failure.
    const auto submenu = [form](const QString& menu, const QString& title) -> QAction* {
        for (QAction* top : form->menuBar()->actions())
            if (top->text() == menu)
                for (QAction* item : top->menu()->actions())
                    if (item->menu() && item->text() == title)
                        return item;
        return nullptr;
    };
    QAction* categories = submenu(QStringLiteral("&Довідники"), QStringLiteral("Категорії"));
    QAction* declarants = submenu(QStringLiteral("&Довідники"), QStringLiteral("Заявники"));
    QAction* setup = submenu(QStringLiteral("&Сервіс"), QStringLiteral("Настроювання"));
    ASSERT_TRUE(categories && declarants && setup);
    // No category handbook is built; a declarants' one (0xF000) is.
    EXPECT_FALSE(categories->isEnabled());
    // 0xF000 is the code whose constructor throws, yet it counts: being enabled depends on a
    // registered factory, and no window is built to find out.
    EXPECT_TRUE(declarants->isEnabled());
    EXPECT_FALSE(setup->isEnabled());

    // One item enabled enables its submenu, and the submenus that hold it.
    QAction* reportSetup = nullptr;
    // The setup menu holds a submenu of its own; with two levels the test can see the state passed
    // upwards.
    for (QAction* item : setup->menu()->actions())
        if (item->menu())
            reportSetup = item;
    ASSERT_NE(reportSetup, nullptr);
    EXPECT_FALSE(reportSetup->isEnabled());
    RegisterWindow(0xF003, WindowFactoryH<SampleRegister>());
    // Only an item of the inner submenu changes, and both that submenu and the one round it have
    // to follow.
    RegisterWindow(0xB00C, WindowFactoryH<SampleRegister>()); // the statistical reports' settings
    form->ApplicationIdle();
    EXPECT_TRUE(categories->isEnabled());
    EXPECT_TRUE(reportSetup->isEnabled());
    EXPECT_TRUE(setup->isEnabled());
    // Besides checking the way back to disabled, this takes out two codes that TearDown does not
    // clear.
    RegisterWindow(0xF003, {});
    RegisterWindow(0xB00C, {});
    form->ApplicationIdle();
    EXPECT_FALSE(categories->isEnabled());
    EXPECT_FALSE(reportSetup->isEnabled());
    EXPECT_FALSE(setup->isEnabled());
}

TEST_F(MainWindow, TheStatusPanelsShowTheInputModeAndTheFreeCharacters)
{
    TMainAppForm* form = make();
    auto* holder = new QWidget(form);
    auto* lazy = new TLazyEdit(holder);
    auto* plain = new QLineEdit(holder);
    plain->move(0, 30);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    // The free characters are the limit less the length: 10 - 7 = 3.
    plain->setMaxLength(10);
    plain->setText(QStringLiteral("1234567"));

    lazy->setFocus();
    form->ApplicationIdle();
    // The mode is asked for and not assumed, so the expected text holds in either state.
    const QString insertMode = GetInsertMode() ? QString(Asr::_msgInsert) : QString(Asr::_msgOverride);
    EXPECT_EQ(form->StatusPanelText(4), insertMode + QStringLiteral("N"));
    // Without a limit on the length there is nothing to count, and the panel is empty.
    EXPECT_EQ(form->StatusPanelText(7), QString());

    plain->setFocus();
    form->ApplicationIdle();
    EXPECT_EQ(form->StatusPanelText(4), insertMode + QStringLiteral("G"));
    EXPECT_EQ(form->StatusPanelText(7), QStringLiteral("3"));
    // A memo with a limit counts what is left of it as the clerk types.
    auto* memo = new TLazyMemo(holder);
    memo->move(0, 60);
    // After "abc" is typed, 10 - 3 = 7 characters are left.
    memo->SetMaxLength(10);
    memo->show();
    memo->setFocus();
    // The keys go to the widget that really has the focus, which need not be the memo object
    // itself.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
    form->ApplicationIdle();
    EXPECT_EQ(form->StatusPanelText(7), QStringLiteral("7")) << "memo";
    plain->setFocus();

    // Pretends that Num Lock alone is on, so the result does not depend on the keyboard of the
    // machine: panel 5 stays empty and panel 6 shows NUM.
    TMainAppForm::SetKeyStateSource([](Qt::Key key) { return key == Qt::Key_NumLock; });
    form->ApplicationIdle();
    EXPECT_EQ(form->StatusPanelText(5), QString());
    EXPECT_EQ(form->StatusPanelText(6), QStringLiteral("NUM"));
    // The source is a static setting shared by all main forms and has to be withdrawn here.
    TMainAppForm::SetKeyStateSource({});

    // The edit commands act on the focused field.
    EXPECT_FALSE(form->Action(QStringLiteral("acCut"))->isEnabled());
    // Nothing is selected yet, so cutting is off while selecting is possible. Each later step
    // depends on the one before: select all enables delete, and delete gives undo something to
    // bring back.
    EXPECT_TRUE(form->Action(QStringLiteral("acSelectAll"))->isEnabled());
    form->Action(QStringLiteral("acSelectAll"))->trigger();
    form->ApplicationIdle();
    ASSERT_TRUE(form->Action(QStringLiteral("acDelete"))->isEnabled());
    form->Action(QStringLiteral("acDelete"))->trigger();
    EXPECT_EQ(plain->text(), QString());
    form->ApplicationIdle();
    form->Action(QStringLiteral("acUndo"))->trigger();
    EXPECT_EQ(plain->text(), QStringLiteral("1234567"));
    EXPECT_EQ(form->StatusPanel(2)->toolTip(), QString(Asr::_msgStatusHint2));
}

TEST_F(MainWindow, TheDirectoryCommandOpensTheHandbookOfTheFocusedLookUpEdit)
{
    TMainAppForm* form = make();
    auto* holder = new QWidget(form);
    TVariantLookUpData data(1);
    data.Key = 7;
    auto* lookUp = new TLookUpEdit(holder);
    // The edit works with the caller's object by pointer, which is why the handler can read the
    // key 7 from it.
    lookUp->SetData(&data);
    auto* plain = new QLineEdit(holder);
    plain->move(0, 30);
    QList<Variant> openedFor;
    lookUp->OnLookUpDirectory = [&](TLookUpEditData* d) { openedFor << static_cast<TVariantLookUpData*>(d)->Key; };
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QAction* directory = form->Action(QStringLiteral("acRelDirectory"));
    ASSERT_TRUE(form->StdEditMenu->actions().contains(directory));
    // Sends the menu's own signals without opening it: the item's visibility is settled when the
    // menu is about to show, and it is read before the hiding signal undoes it.
    const auto menuShowsIt = [form, directory] {
        emit form->StdEditMenu->aboutToShow();
        const bool shown = directory->isVisible();
        emit form->StdEditMenu->aboutToHide();
        return shown;
    };

    lookUp->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(directory->isEnabled());
    EXPECT_TRUE(menuShowsIt());
    // The shortcut has to reach the handler of the focused edit, with that edit's data.
    QTest::keyClick(lookUp, Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(openedFor, QList<Variant>{Variant(7)});

    // A field without a handbook of its own neither shows the item nor opens anything.
    plain->setFocus();
    QApplication::processEvents();
    // The command stays in place but is disabled, so the trigger further down does nothing and the
    // list of openings keeps its single entry.
    EXPECT_FALSE(directory->isEnabled());
    EXPECT_FALSE(menuShowsIt());
    directory->trigger();
    // Hidden in the menu over that field, the command still comes back for a lookup edit.
    lookUp->setFocus();
    // Hiding the item for the plain field must not outlast the menu, or the shortcut would be lost
    // for the lookup edit too.
    QApplication::processEvents();
    EXPECT_TRUE(directory->isEnabled());
    plain->setFocus();
    QApplication::processEvents();
    lookUp->OnLookUpDirectory = nullptr;
    // The focus goes away and comes back because the command is settled anew when the focus
    // changes.
    lookUp->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(directory->isEnabled());
    EXPECT_FALSE(menuShowsIt());
    // The menu asks again for the field it is over.
    lookUp->OnLookUpDirectory = [&](TLookUpEditData*) { openedFor << Variant(); };
    // The handler is set here without any change of focus, so only the menu's own check on showing
    // can notice it.
    EXPECT_TRUE(menuShowsIt());
    // Still the one opening from the shortcut: the menu asks whether a handler exists and does not
    // call it.
    EXPECT_EQ(openedFor.size(), 1);
    // The data object is a local and ends with this test, while the edit lives on until TearDown
    // destroys the form.
    lookUp->SetData(nullptr);
}

// A register that lists the client actions it supports and answers the counts.
class ActionsRegister : public TDBExtForm {
public:
    ActionsRegister(QWidget* owner, QList<TDBActionClass> classes)
        : TDBExtForm(owner, false, nullptr, nullptr, -1, false, nullptr)
    {
        // The main window's client actions are enabled by this list, so a test chooses them
        // through the constructor.
        for (const TDBActionClass& c : classes)
            SupportedActions.Add(c);
        setWindowTitle(QStringLiteral("Реєстр"));
        resize(300, 200);
    }
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override
    {
        // The sum over the whole selection, as the register computes it.
        auto* report = static_cast<TDBFCustomLocalReportAction*>(action);
        // The two counts get different numbers, 310 and 120, so a mix-up of the actions would show
        // in the message.
        report->FormatMessage({Variant(std::int32_t(actionClass == typeid(TDBFQuestionsCount) ? 310 : 120))});
        // Marks the message as prepared; the action then shows it, not the window.
        report->SetMessageReady(true);
    }
    // Keeps only the class, enough to see which action arrived and how often.
    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction*) override { Other << actionClass; }
    QList<TDBActionClass> Other;
};

// The client actions of the main window, in the order of the table of the registers' support:
// questions, citizens, current journal, additional journals, move to another journal, documents
// registry, document information.
constexpr const char* kClientActions[] = {"mnuQuestionsCount",      "mnuDeclarantsCount",   "mnuSelMainRegJournal",
                                          "mnuSelAddRegJournals",   "mnuChangeDocRegJournal", "mnuDocumentsRegistry",
                                          "mnuCommonDocumentInfo"};

TEST_F(MainWindow, TheClientActionsFollowWhatTheActiveRegisterSupports)
{
    // The classes are grouped as the registers combine them; each group is in the order of the
    // names above.
    const QList<TDBActionClass> counts = {typeid(TDBFQuestionsCount), typeid(TDBFDeclarantsCount)};
    const QList<TDBActionClass> journals = {typeid(TDBFRegJournals), typeid(TDBFAddRegJournals)};
    const QList<TDBActionClass> documents = {typeid(TDBFChangeDocRegJournal), typeid(TDBFDocumentsRegistry),
                                             typeid(TDBFCommonDocInfo)};
    struct Case {
        const char* window;
        QList<TDBActionClass> classes;
        const char* enabled;
    };
    // Each digit stands for one name in kClientActions. The incoming documents register supports
    // journals and documents but no counts, so it gives "0011111". The handbook supports a class
    // that belongs to none of the seven and gives only zeros.
    const Case cases[] = {
        {"appeals register", counts + journals + documents, "1111111"},
        {"pre-registration register", counts, "1100000"},
        {"appeals data export", {typeid(TDBFRegJournals)}, "0010000"},
        {"incoming documents register", journals + documents, "0011111"},
        {"tasks register", journals + QList<TDBActionClass>{typeid(TDBFCommonDocInfo)}, "0011001"},
        {"a handbook", {typeid(TDBFRecordsCount)}, "0000000"},
    };
    TMainAppForm* form = make();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    const auto enabledNow = [form] {
        // Brings every action up to date at once, so the flags describe the window active now.
        TDBFCustomAction::UpdateAll();
        QString flags;
        for (const char* name : kClientActions)
            flags += form->Action(QString::fromLatin1(name))->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return flags;
    };
    EXPECT_EQ(enabledNow(), QStringLiteral("0000000")) << "no data window";
    for (const Case& c : cases) {
        auto* window = CreateDBExtForm<ActionsRegister>(form, c.classes);
        window->Execute();
        form->MdiArea->setActiveSubWindow(window->MdiSubWindow());
        EXPECT_EQ(enabledNow(), QString::fromLatin1(c.enabled)) << c.window;
        window->close();
        // The closed window is really deleted before the next case, so it cannot answer for the
        // actions any more.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A count shows the message its window prepared; Ctrl+J reaches the window's own hook.
    auto* window = CreateDBExtForm<ActionsRegister>(form, counts + journals);
    window->Execute();
    // The target of the actions is the active window, so the activation has to be complete before
    // they are updated.
    const auto activate = [form, window] {
        // A message box took the activation; it comes back as the user's click would bring it.
        form->activateWindow();
        (void)QTest::qWaitForWindowActive(form);
        form->MdiArea->setActiveSubWindow(window->MdiSubWindow());
        TDBFCustomAction::UpdateAll();
    };
    QStringList messages;
    for (const char* count : {"mnuQuestionsCount", "mnuDeclarantsCount"}) {
        activate();
        // Has to exist before the trigger, which does not return until the message box is closed.
        ModalAnswerer answerer;
        form->Action(QString::fromLatin1(count))->trigger();
        messages << answerer.Texts();
    }
    EXPECT_EQ(messages, QStringList({QStringLiteral("Кількість питань: 310"), QStringLiteral("Кількість громадян: 120")}));
    activate();
    QAction* journal = form->Action(QStringLiteral("mnuSelMainRegJournal"));
    EXPECT_EQ(journal->shortcut(), QKeySequence(QStringLiteral("Ctrl+J")));
    EXPECT_EQ(journal->text(), QStringLiteral("Реєстраційний журнал"));
    journal->trigger();
    // One entry and of the right class: the two counts before it went through the report hook and
    // left nothing here.
    EXPECT_EQ(window->Other, QList<TDBActionClass>{typeid(TDBFRegJournals)});
    window->close();
}

TEST_F(MainWindow, HelpAsksForTheActiveWindowsTopicOrTheContents)
{
    std::vector<int> topics;
    // The handler writes to a local list, so it has to be withdrawn before this test ends.
    SetHelpHandler([&topics](int topic) { topics.push_back(topic); });
    TMainAppForm* form = make();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QAction* contents = form->Action(QStringLiteral("acHelpContents"));
    QAction* context = form->Action(QStringLiteral("acHelpContext"));
    EXPECT_EQ(context->shortcut(), QKeySequence(Qt::Key_F1));
    contents->trigger();
    context->trigger(); // no data window
    auto* window = CreateDBExtForm<ActionsRegister>(form, QList<TDBActionClass>{});
    window->Execute();
    form->MdiArea->setActiveSubWindow(window->MdiSubWindow());
    context->trigger(); // a window without a topic of its own
    // Until now the window had no topic and the contents topic was asked for; from here on its own
    // number wins.
    window->HelpContext = 505;
    context->trigger();
    window->close();
    SetHelpHandler({});
    // In order: the contents command, F1 without a window, F1 over a window without a topic, and
    // F1 over the window with 505.
    EXPECT_EQ(topics, (std::vector<int>{15, 15, 15, 505}));
}

TEST_F(MainWindow, HelpWithoutItsFileSaysSoOverTheWindowItWasAskedFrom)
{
    // The property belongs to the application object and outlives the test, so its value is kept
    // and put back.
    const QVariant savedName = qApp->property("HelpFile");
    qApp->setProperty("HelpFile", QStringLiteral("no-such-help.chm"));
    TMainAppForm* form = make();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    auto* window = CreateDBExtForm<ActionsRegister>(form, QList<TDBActionClass>{});
    QStringList texts, captions;
    // Activates the main window before asking, because the message of the call before took the
    // activation away, and collects both the text and the caption of the box.
    const auto ask = [&](const char* command) {
        form->activateWindow();
        (void)QTest::qWaitForWindowActive(form);
        ModalAnswerer answerer;
        form->Action(QString::fromLatin1(command))->trigger();
        texts << answerer.Texts();
        captions << answerer.Captions();
    };
    // Asked while the data window is built but not yet shown, so the message belongs to the main
    // window.
    ask("acHelpContents");
    window->Execute();
    form->MdiArea->setActiveSubWindow(window->MdiSubWindow());
    ask("acHelpContext");
    // Both titles are read while the data window still exists, in the order of the two questions.
    const QStringList owners = {form->windowTitle(), window->windowTitle()};
    window->close();
    qApp->setProperty("HelpFile", savedName);
    const QString told = _strHelpFileAbsent.toString().arg(QStringLiteral("no-such-help.chm"));
    EXPECT_EQ(texts, QStringList({told, told}));
    EXPECT_EQ(captions, owners);
}

// A data window with a grid over the rows of a temporary table.
class GridRegister : public TDBExtForm {
public:
    GridRegister(QWidget* owner, TIBQuery* query) : TDBExtForm(owner, false, nullptr, nullptr, -1, false, nullptr)
    {
        Grid = new TDBExtGrid(this);
        Grid->AddColumn("NAME", "Назва");
        // The query stays with the caller, who has to detach the grid before the query ends.
        Grid->SetDataSet(query);
        Grid->setGeometry(0, 0, 280, 180);
        resize(300, 200);
    }
    TDBExtGrid* Grid;
};

TEST_F(MainWindow, TheRecordCommandsMoveThroughTheFocusedGrid)
{
    testsupport::TempDatabase db({"CREATE TABLE T (ID INTEGER, NAME VARCHAR(20))", "INSERT INTO T VALUES (1, 'A')",
                                  "INSERT INTO T VALUES (2, 'B')", "INSERT INTO T VALUES (3, 'C')"});
    // The locals end in reverse order, the query before its transaction and both before the
    // database.
    TIBTransaction transaction(&db.database());
    TIBQuery query(&db.database(), &transaction);
    query.SetSQLText(QStringLiteral("SELECT ID, NAME FROM T ORDER BY ID"));
    query.Open();
    TMainAppForm* form = make();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    auto* window = CreateDBExtForm<GridRegister>(form, &query);
    window->Execute();
    form->MdiArea->setActiveSubWindow(window->MdiSubWindow());
    window->Grid->setFocus();
    const auto enabled = [form] {
        TDBFCustomAction::UpdateAll();
        QString flags;
        for (const char* name : {"acFirstRecord", "acPriorRecord", "acNextRecord", "acLastRecord"})
            flags += form->Action(QString::fromLatin1(name))->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return flags;
    };
    // On the first of three records only the ways forward are open.
    EXPECT_EQ(enabled(), QStringLiteral("0011"));
    form->Action(QStringLiteral("acLastRecord"))->trigger();
    EXPECT_EQ(query.RecNo(), 3);
    // Record numbers begin at 1 and grid rows at 0, so record 3 is row 2.
    EXPECT_EQ(window->Grid->currentIndex().row(), 2);
    EXPECT_EQ(enabled(), QStringLiteral("1100"));
    form->Action(QStringLiteral("acFirstRecord"))->trigger();
    EXPECT_EQ(query.RecNo(), 1);
    // The focus away from the grid takes the commands' target away.
    form->menuBar()->setFocus();
    // The data window is still the active one; the focus in the grid is what the commands need.
    EXPECT_EQ(enabled(), QStringLiteral("0000"));
    // Closing does not delete the window at once, so the grid has to let go of the query before
    // the query ends with this function.
    window->Grid->SetDataSet(nullptr);
    window->close();
}

TEST_F(MainWindow, TheOriginalsFormatsOpenOnlyWithTheirModuleInTheDatabase)
{
    testsupport::TempDatabase db({"CREATE TABLE SYS_PROGRAM_UNITS (UNIT_SYS_CODE VARCHAR(10), UNIT_VERSION_NUM INTEGER)"});
    TAppDataModule module;
    // The module's own database is kept and put back at the end, so that the module is destroyed
    // with the object it came with and not with the temporary one.
    TIBDatabase* own = module.AppDatabase;
    module.AppDatabase = &db.database();
    RegisterWindow(wcDocOriginalFormatsHB, WindowFactoryH<SampleRegister>());
    TMainAppForm* form = make();
    form->ApplicationIdle();
    QAction* formats = form->Action(QStringLiteral("acDocOriginalFormats"));
    // Runs a statement if there is one, chooses the command and counts what came of it. Both lists
    // are emptied first, so (0, 1) means refused with a message and (1, 0) means opened without
    // one.
    const auto choose = [&](const QString& statement) {
        if (!statement.isEmpty())
            db.execute(statement);
        boxes_.clear();
        opened_.clear();
        formats->trigger();
        return std::pair<size_t, size_t>(opened_.size(), boxes_.size());
    };
    using Answer = std::pair<size_t, size_t>; // windows opened, messages shown
    EXPECT_EQ(choose(QString()), Answer(0, 1)) << "no row";
    EXPECT_EQ(boxes_[0].text, QString(Asr::_msgModuleFunctionDontExists));
    // The unit is listed, but with version 2, and that is refused like a missing row.
    EXPECT_EQ(choose(QStringLiteral("INSERT INTO SYS_PROGRAM_UNITS VALUES ('ORIG2', 2)")), Answer(0, 1)) << "another version";
    // The table has a single row, so the update needs no condition; with version 1 the window
    // opens.
    EXPECT_EQ(choose(QStringLiteral("UPDATE SYS_PROGRAM_UNITS SET UNIT_VERSION_NUM = 1")), Answer(1, 0)) << "the module";
    EXPECT_EQ(opened_[0].code, wcDocOriginalFormatsHB);
    // The form and its windows go before the database they could still ask for, and only then are
    // the factory and the module's pointer put back.
    form_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RegisterWindow(wcDocOriginalFormatsHB, {});
    module.AppDatabase = own;
}

TEST_F(MainWindow, EveryCommandShowsAPictureEnabledAndDisabled)
{
    TMainAppForm* form = make();
    QList<QAction*> items;
    // The search goes down through all levels, so the items of submenus are covered too.
    for (QMenu* menu : form->menuBar()->findChildren<QMenu*>())
        items << menu->actions();
    for (QMenu* menu : {form->StdEditMenu, form->ToolBarPopupMenu})
        items << menu->actions();
    for (QToolBar* bar : {form->StandardToolBar, form->RecordToolBar, form->DataToolBar, form->WindowToolBar})
        items << bar->actions();
    int checked = 0;
    for (QAction* item : items) {
        // Separators, the submenus and the placeholder of the sorting menu are no commands.
        if (item->isSeparator() || item->menu() || item->text().isEmpty())
            continue;
        const QImage enabled = item->icon().pixmap(16, 16).toImage();
        const QImage disabled = item->icon().pixmap(16, 16, QIcon::Disabled).toImage();
        EXPECT_FALSE(enabled.isNull()) << item->objectName().toStdString() << " " << item->text().toStdString();
        // The disabled picture has to look different, or the user could not tell the two states
        // apart.
        EXPECT_NE(enabled, disabled) << item->objectName().toStdString();
        // Counts places and not commands: one found in a menu and on a bar is checked and counted
        // in both.
        ++checked;
    }
    // Guards against a loop that skipped nearly everything and so proved nothing.
    EXPECT_GT(checked, 100);
    // Every index a window or column names holds a picture.
    for (int index : {12, 16, 18, 19, 34})
        EXPECT_FALSE(form->MainEnabledImageList.at(index).pixmap(16).isNull()) << index;
    for (int index : {23, 24, 25, 26, 27, 28, 29, 36, 37, 39, 41, 44, 46, 47, 49, 50, 53, 54, 56, 57, 58, 59})
        EXPECT_FALSE(form->MainImageList.at(index).pixmap(16).isNull()) << index;
    // The common list is the one inside this form, compared by address, so it is usable only while
    // the form lives.
    ASSERT_EQ(GetCommonImageList(), &form->CommonGridImageList);
    for (int index = 0; index <= 15; ++index)
        EXPECT_FALSE(GetCommonImageList()->at(index).pixmap(16).isNull()) << index;
    // The data by categories draws its tree nodes from the common list: the pictures of the
    // main window's nodes, not the grids' filler.
    ASSERT_GE(GetCommonImageList()->size(), 60);
    for (int index : {24, 25, 26, 27, 28, 29, 36, 37, 46, 47, 49, 50, 53, 54, 58, 59})
        EXPECT_EQ(GetCommonImageList()->at(index).pixmap(16).toImage(),
                  form->MainImageList.at(index).pixmap(16).toImage())
            << index;
    // Equal cache keys mean the very same icon and not just one that looks alike.
    EXPECT_EQ(form->Action(QStringLiteral("mnuSelMainRegJournal"))->icon().cacheKey(),
              form->MainEnabledImageList.at(34).cacheKey());
}

// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) the main window with two
// registers open is saved as a picture.
TEST_F(MainWindow, Screenshot)
{
    // Without the variable the test is skipped and not failed, so an ordinary run needs no real
    // display.
    const char* folder = std::getenv("RZ_SCREENSHOT_DIR");
    if (!folder)
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the picture";
    TMainAppForm* form = make();
    form->setGeometry(40, 40, 1100, 600);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    openAndFocus({wcComplaintAccounting, wcIncomingDocumentsAcc});
    form->SetStatusPanelText(2, QStringLiteral("Сервер: Локальний"));
    form->ApplicationIdle();
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("MainWindow.png"))));
    // Menus opened, for their pictures and sub-menus.
    const std::pair<const char*, const char*> menus[] = {{"&Довідники", "MainWindowHandbooks.png"},
                                                         {"&Запис", "MainWindowRecords.png"},
                                                         {"&Облік", "MainWindowAccounting.png"},
                                                         {"&Сервіс", "MainWindowService.png"}};
    // The menu titles are kept as UTF-8 bytes and converted for the comparison; a title that
    // matches no menu stops the test before the pointer is used.
    for (const auto& [title, file] : menus) {
        QMenu* menu = nullptr;
        for (QAction* a : form->menuBar()->actions())
            if (a->text() == QString::fromUtf8(title))
                menu = a->menu();
        ASSERT_NE(menu, nullptr) << title;
        menu->popup(form->mapToGlobal(QPoint(200, 20)));
        // Gives the menu time to be laid out and drawn before it is saved.
        QTest::qWait(200);
        EXPECT_TRUE(menu->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromLatin1(file))));
        menu->close();
    }
}

} // namespace
