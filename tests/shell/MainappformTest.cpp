// The main window: its frame and tool bars kept in the registry, the list of its open windows
// written at the exit and at a forced end and reopened at the next start, its window commands,
// its status panels and the menu commands that open windows by their codes.
#include "framework/forms/DBExtForm.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Windowservice.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Commontypes.h"
#include "shell/Mainappform.h"
#include "shell/Maindatamodule.h"
#include "shell/ShellWindows.h"
#include "shell/Windowdispatcher.h"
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

struct Opened {
    int code;
    bool modal;
    Variant key;
};
std::vector<Opened>* opened = nullptr;

// A register that records how it was opened; modal ones close at once.
class SampleRegister : public TDBExtForm {
public:
    SampleRegister(int code, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                   TDBFormFilter* params)
        : TDBExtForm(owner, false, database, transaction, -1, modal, params)
    {
        setWindowTitle(QStringLiteral("Вікно %1").arg(code, 0, 16));
        resize(300, 200);
        if (opened)
            opened->push_back({code, modal, params ? params->Key : Variant()});
        if (code == wcDeclarantCategories)
            throw Exception(QStringLiteral("Довідник недоступний"));
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        TDBExtForm::showEvent(event);
        if (ShownModally())
            QTimer::singleShot(0, this, [this] { close(); });
    }
};

constexpr TWindowCode kCodes[] = {wcComplaintAccounting, wcIncomingDocumentsAcc, wcDeclarantCategories,
                                  wcExecutiveCategories, wcStatReport};

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        opened = &opened_;
        TApplicationSettings& settings = GetApplicationSettings();
        settings.SettingsPathBuilder = GetSettingsRegistryPath;
        settings.Confirmations.Exit = false;
        settings.SaveActiveWindows = false;
        settings.ActiveWindows.clear();
        SetShellMessageBox([this](QWidget*, const QString& text, unsigned flags, int) {
            boxes_.push_back({text, flags});
            return IDOK;
        });
        RegisterShellWindows();
        for (TWindowCode code : kCodes)
            RegisterWindow(code, WindowFactoryH<SampleRegister>());
    }
    void TearDown() override
    {
        form_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
        form_ = std::make_unique<TMainAppForm>();
        return form_.get();
    }

    // Opens the registers and focuses them in that order.
    void openAndFocus(std::initializer_list<TWindowCode> codes)
    {
        for (TWindowCode code : codes) {
            QWidget* out = nullptr;
            ASSERT_EQ(OpenWindowByCode(code, form_.get(), false, nullptr, nullptr, &out, true), 0);
            ASSERT_NE(out, nullptr);
            form_->MdiArea->setActiveSubWindow(static_cast<TDBExtForm*>(out)->MdiSubWindow());
        }
    }

    int activeCode() const
    {
        QMdiSubWindow* sub = form_->MdiArea->currentSubWindow();
        return sub ? ComponentTag(sub->widget()) : 0;
    }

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
    testsupport::TempRegistry registry_;
    std::vector<Box> boxes_;
    std::vector<Opened> opened_;
    std::unique_ptr<TMainAppForm> form_;
};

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
    EXPECT_EQ(TMainAppForm::FitToWorkArea({10, 100, 800, 700}, QRect(0, 40, 1920, 1000)), QRect(10, 100, 800, 700));
}

TEST_F(MainWindow, WithoutSavedStateTheWindowFillsTheWorkAreaWithEveryBarShown)
{
    TMainAppForm* form = make();
    const QSize work = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_EQ(form->frameGeometry(), QRect(2, 2, work.width() - 4, work.height() - 4));
    for (QToolBar* bar : {form->StandardToolBar, form->RecordToolBar, form->DataToolBar, form->WindowToolBar})
        EXPECT_FALSE(bar->isHidden()) << bar->objectName().toStdString();
    EXPECT_FALSE(form->MainStatusBar->isHidden());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Система Korvanta: облік звернень громадян"));
}

TEST_F(MainWindow, AFrameSavedLeftOfOrAboveTheScreenOpensOnIt)
{
    {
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
    EXPECT_EQ(form->frameGeometry(),
              QRect(work.x() + (work.width() - 600) / 2, work.y() + (work.height() - 400) / 2, 600, 400));
    EXPECT_TRUE(work.contains(form->frameGeometry()));
}

TEST_F(MainWindow, TheFrameAndTheBarsComeBackAsTheyWereLeft)
{
    TMainAppForm* form = make();
    form->show();
    form->setGeometry(40, 30, 700, 500);
    form->Action(QStringLiteral("acRecordToolBar"))->trigger();
    form->Action(QStringLiteral("acStatusBar"))->trigger();
    EXPECT_TRUE(form->RecordToolBar->isHidden());
    EXPECT_EQ(GetMainFormMargins()->Bottom, 0);
    form->Action(QStringLiteral("acStatusBar"))->trigger();
    EXPECT_EQ(GetMainFormMargins()->Bottom, form->MainStatusBar->sizeHint().height());
    form->Action(QStringLiteral("acStatusBar"))->trigger();
    // The window bar moves to a second row.
    form->addToolBarBreak();
    form->addToolBar(form->WindowToolBar);
    QApplication::processEvents();
    const QRect frame = form->frameGeometry();
    const int windowBarRow = form->WindowToolBar->y();
    ASSERT_GT(windowBarRow, form->StandardToolBar->y());
    form->SaveWindowSettings();
    form_.reset();

    {
        TWinRegistryController store;
        ASSERT_TRUE(store.OpenKey(QStringLiteral("Software\\Veltrano\\Korvanta\\Client\\WindowSettings\\MainWindow\\ToolBars"), false));
        EXPECT_FALSE(store.ReadBool(QStringLiteral("RecordToolbar")));
        EXPECT_TRUE(store.ReadBool(QStringLiteral("WindowToolbar")));
        EXPECT_FALSE(store.ReadBool(QStringLiteral("StatusBar")));
        EXPECT_GT(store.ReadInteger(QStringLiteral("WindowToolbarTop")), store.ReadInteger(QStringLiteral("StandardToolbarTop")));
    }

    form = make();
    form->show();
    QApplication::processEvents();
    EXPECT_EQ(form->frameGeometry(), frame);
    EXPECT_TRUE(form->RecordToolBar->isHidden());
    EXPECT_FALSE(form->Action(QStringLiteral("acRecordToolBar"))->isChecked());
    EXPECT_TRUE(form->MainStatusBar->isHidden());
    EXPECT_EQ(GetMainFormMargins()->Bottom, 0);
    EXPECT_EQ(form->WindowToolBar->y(), windowBarRow);
    EXPECT_GT(form->WindowToolBar->y(), form->StandardToolBar->y());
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
    EXPECT_EQ(form->ActiveWindowsList(false), QStringLiteral("45056;45076;61441"));
    EXPECT_EQ(form->ActiveWindowsList(true), QStringLiteral("45056;45076;61441;"));

    // Focusing changes the order.
    form->MdiArea->setActiveSubWindow(form->MdiArea->subWindowList(QMdiArea::CreationOrder).at(0));
    EXPECT_EQ(form->ActiveWindowsList(false), QStringLiteral("45076;61441;45056"));

    // The exit writes the list, then closes every window.
    form->close();
    EXPECT_EQ(storedActiveWindows(), QStringLiteral("45076;61441;45056"));
    EXPECT_EQ(GetApplicationSettings().ActiveWindows, QStringLiteral("45076;61441;45056"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form->MdiArea->subWindowList().isEmpty());
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(MainWindow, TheLastRunsWindowsReopenWithTheLastFocusedOnTop)
{
    TApplicationSettings& settings = GetApplicationSettings();
    for (const QString& list : {QStringLiteral("45056;45076;61441"), QStringLiteral("45056;45076;61441;")}) {
        SCOPED_TRACE(list.toStdString());
        TMainAppForm* form = make();
        form->show();
        settings.SaveActiveWindows = true;
        settings.ActiveWindows = list;
        form->RestoreActiveWindows();
        EXPECT_EQ(form->MdiArea->subWindowList().size(), 3);
        EXPECT_EQ(activeCode(), wcExecutiveCategories);
        form_.reset();
    }

    // Entries that are no number, or whose window fails, are skipped without a word.
    opened_.clear();
    TMainAppForm* form = make();
    form->show();
    settings.ActiveWindows = QStringLiteral("45056;abc;61440;45076");
    form->RestoreActiveWindows();
    EXPECT_EQ(form->MdiArea->subWindowList().size(), 2);
    EXPECT_EQ(activeCode(), wcIncomingDocumentsAcc);
    EXPECT_TRUE(boxes_.empty());
    form_.reset();

    // Without the option nothing is reopened.
    form = make();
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
    form->EndSession();
    EXPECT_TRUE(form->EndSessionPending());
    form->ApplicationIdle();
    QApplication::sendPostedEvents(form, QEvent::MetaCall);
    EXPECT_FALSE(form->EndSessionPending());
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, QString(Asr::_msgWorkTimeExhaust));
    EXPECT_EQ(boxes_[0].flags, MB_OK | MB_ICONERROR);
    EXPECT_EQ(storedActiveWindows(), QStringLiteral("45056;45076;"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form->MdiArea->subWindowList().isEmpty());
}

TEST_F(MainWindow, WindowCommandsFollowTheOpenWindows)
{
    TMainAppForm* form = make();
    form->show();
    const auto enabled = [form](const char* name) {
        form->ApplicationIdle();
        return form->Action(QString::fromLatin1(name))->isEnabled();
    };
    for (const char* name : {"acWindowNext", "acWindowPrevious", "acWindowClose", "acWindowCloseAll"})
        EXPECT_FALSE(enabled(name)) << name;
    openAndFocus({wcComplaintAccounting});
    EXPECT_FALSE(enabled("acWindowNext"));
    EXPECT_FALSE(enabled("acWindowPrevious"));
    EXPECT_TRUE(enabled("acWindowClose"));
    EXPECT_TRUE(enabled("acWindowCloseAll"));
    openAndFocus({wcIncomingDocumentsAcc});
    EXPECT_TRUE(enabled("acWindowNext"));
    form->Action(QStringLiteral("acWindowNext"))->trigger();
    EXPECT_EQ(activeCode(), wcComplaintAccounting);
    form->Action(QStringLiteral("acWindowCloseAll"))->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form->MdiArea->subWindowList().isEmpty());
    EXPECT_FALSE(enabled("acWindowCloseAll"));
}

TEST_F(MainWindow, MenuCommandsOpenTheirWindowsByCode)
{
    TMainAppForm* form = make();
    form->show();
    form->ApplicationIdle();
    // A command whose window nobody has built stays disabled.
    EXPECT_FALSE(form->Action(QStringLiteral("acTasksAcc"))->isEnabled());
    QAction* appeals = form->Action(QStringLiteral("acRoradozuroAccounting"));
    ASSERT_TRUE(appeals->isEnabled());
    EXPECT_EQ(appeals->text(), QStringLiteral("Реєстр звернень"));
    appeals->trigger();
    appeals->trigger();
    EXPECT_EQ(form->MdiArea->subWindowList().size(), 1);

    opened_.clear();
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
    opened_.clear();
    form->ApplicationIdle();
    form->Action(QStringLiteral("acDocOriginalFormats"))->trigger();
    EXPECT_TRUE(opened_.empty());
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, QString(Asr::_msgModuleFunctionDontExists));
    EXPECT_EQ(boxes_[0].flags, MB_OK | MB_ICONWARNING);
    RegisterWindow(wcDocOriginalFormatsHB, {});

    // The four commands this system does not have are in no menu.
    for (const char* name : {"acReLogon", "acActiveUsers", "acChangePassword", "acTasksScheduler"}) {
        QAction* action = form->Action(QString::fromLatin1(name));
        EXPECT_FALSE(action->isVisible()) << name;
    }
    EXPECT_EQ(form->Action(QStringLiteral("acCut"))->toolTip(), QStringLiteral("Вирізати"));
    EXPECT_EQ(form->Action(QStringLiteral("acCut"))->statusTip(), QStringLiteral("Вирізати обране та вставити у кліпборд"));
    EXPECT_EQ(form->Action(QStringLiteral("acWindowNext"))->shortcut(), QKeySequence(QStringLiteral("Shift+Ctrl+F6")));
}

TEST_F(MainWindow, ASubmenuIsEnabledWhileOneOfItsItemsIs)
{
    RegisterWindow(0xF001, {}); // the one category handbook of the fixture
    TMainAppForm* form = make();
    form->ApplicationIdle();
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
    EXPECT_TRUE(declarants->isEnabled());
    EXPECT_FALSE(setup->isEnabled());

    // One item enabled enables its submenu, and the submenus that hold it.
    QAction* reportSetup = nullptr;
    for (QAction* item : setup->menu()->actions())
        if (item->menu())
            reportSetup = item;
    ASSERT_NE(reportSetup, nullptr);
    EXPECT_FALSE(reportSetup->isEnabled());
    RegisterWindow(0xF003, WindowFactoryH<SampleRegister>());
    RegisterWindow(0xB00C, WindowFactoryH<SampleRegister>()); // the statistical reports' settings
    form->ApplicationIdle();
    EXPECT_TRUE(categories->isEnabled());
    EXPECT_TRUE(reportSetup->isEnabled());
    EXPECT_TRUE(setup->isEnabled());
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
    plain->setMaxLength(10);
    plain->setText(QStringLiteral("1234567"));

    lazy->setFocus();
    form->ApplicationIdle();
    const QString insertMode = GetInsertMode() ? QString(Asr::_msgInsert) : QString(Asr::_msgOverride);
    EXPECT_EQ(form->StatusPanelText(4), insertMode + QStringLiteral("N"));
    EXPECT_EQ(form->StatusPanelText(7), QString());

    plain->setFocus();
    form->ApplicationIdle();
    EXPECT_EQ(form->StatusPanelText(4), insertMode + QStringLiteral("G"));
    EXPECT_EQ(form->StatusPanelText(7), QStringLiteral("3"));

    TMainAppForm::SetKeyStateSource([](Qt::Key key) { return key == Qt::Key_NumLock; });
    form->ApplicationIdle();
    EXPECT_EQ(form->StatusPanelText(5), QString());
    EXPECT_EQ(form->StatusPanelText(6), QStringLiteral("NUM"));
    TMainAppForm::SetKeyStateSource({});

    // The edit commands act on the focused field.
    EXPECT_FALSE(form->Action(QStringLiteral("acCut"))->isEnabled());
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

// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) the main window with two
// registers open is saved as a picture.
TEST_F(MainWindow, Screenshot)
{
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
    // The menu "Довідники" opened, for its sub-menus.
    QMenu* handbooks = nullptr;
    for (QAction* a : form->menuBar()->actions())
        if (a->text() == QStringLiteral("&Довідники"))
            handbooks = a->menu();
    ASSERT_NE(handbooks, nullptr);
    handbooks->popup(form->mapToGlobal(QPoint(200, 20)));
    QTest::qWait(200);
    EXPECT_TRUE(handbooks->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("MainWindowHandbooks.png"))));
    handbooks->close();
}

} // namespace
