// Applying the settings: the framework's defaults and switches, the options of the open
// windows, and the main window made anew with its coded windows reopened when the interface
// language or style changes.
#include "framework/foundation/Dsqlservice.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/InterfaceStyle.h"
#include "shell/ApplicationSettings.h"
#include "shell/Commontypes.h"
#include "shell/Localization.h"
#include "shell/Mainappform.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

namespace {

// Drives the settings' Apply against a real main window holding small registers, and checks what
// was passed on and which windows were made again. The registers are built by registered
// factories, so they report their codes through this pointer, which the fixture aims at its own
// list. SetUp brings the settings into line with the language and style in force, so Apply
// rebuilds the interface only when a test changes one of them. A rebuild replaces the global
// MainAppForm, and tests hold the old one in a guarded pointer.
std::vector<int>* made = nullptr;

// A register with a grid that records its code when it is made.
class Register : public TDBExtForm {
public:
    // The parameters are those the window factory passes on. The list is null outside a running
    // test, and then nothing is recorded.
    Register(int code, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
             TDBFormFilter* params)
        : TDBExtForm(owner, false, database, transaction, -1, modal, params)
    {
        Grid = new TDBExtGrid(this);
        if (made)
            made->push_back(code);
    }
    TDBExtGrid* Grid;
};

// The codes that SetUp gives a factory and TearDown takes it from again; a new test window has to
// be listed here to be opened by code.
constexpr TWindowCode kCodes[] = {wcComplaintAccounting, wcIncomingDocumentsAcc, wcExecutiveCategories};

class Applying : public ::testing::Test {
protected:
    void SetUp() override
    {
        made = &made_;
        TApplicationSettings& settings = GetApplicationSettings();
        // Taken before anything is changed, since the settings are one object shared by the whole
        // process.
        saved_ = settings;
        settings.SettingsPathBuilder = GetSettingsRegistryPath;
        settings.Confirmations.Exit = false;
        // Language and style are set to those in force, so the first Apply of a test sees no
        // difference that the test did not make itself.
        settings.InterfaceLocale = GetInterfaceLanguage();
        settings.Style = platform::InterfaceStyle::Active();
        for (TWindowCode code : kCodes)
            RegisterWindow(code, WindowFactoryH<Register>());
        // The constructor sets the global MainAppForm, which the next line already uses; the
        // result of new is not kept.
        new TMainAppForm();
        MainAppForm->show();
    }
    void TearDown() override
    {
        TApplicationSettings& settings = GetApplicationSettings();
        settings = saved_;
        // Set after the copy, so that the Apply below takes off whatever style the test left on.
        // The language is set to the one in force, so it causes no rebuild.
        settings.Style = platform::InterfaceStyle();
        settings.InterfaceLocale = GetInterfaceLanguage();
        settings.Apply();
        // Comes after Apply, which may itself have replaced the main window; this deletes the one
        // that is current.
        delete MainAppForm;
        // Carries out deletions still waiting in the event queue while the factories and the list
        // are in place.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (TWindowCode code : kCodes)
            RegisterWindow(code, {});
        made = nullptr;
    }

    // Opens the windows in that order; the last is on top.
    void open(std::initializer_list<TWindowCode> codes)
    {
        // Zero is the result of a window that opened; anything else ends the helper.
        for (TWindowCode code : codes)
            ASSERT_EQ(OpenWindowByCode(code, MainAppForm, false, nullptr, nullptr, nullptr, true), 0);
    }
    // The codes of the open windows in the order they were made.
    std::vector<int> openCodes() const
    {
        std::vector<int> codes;
        for (QMdiSubWindow* sub : MainAppForm->MdiArea->subWindowList(QMdiArea::CreationOrder))
            if (sub->isVisible())
                codes.push_back(ComponentTag(sub->widget()));
        return codes;
    }

    testsupport::TempRegistry registry_;
    TApplicationSettings saved_;
    std::vector<int> made_;
};

} // namespace

TEST_F(Applying, WithoutANewLanguageOrStyleTheMainWindowStays)
{
    open({wcComplaintAccounting, wcExecutiveCategories});
    // Becomes null if the window is deleted, so the comparison after Apply fails even if a new
    // window were made at the same address.
    QPointer<TMainAppForm> main = MainAppForm;
    TApplicationSettings& settings = GetApplicationSettings();
    settings.FormSettings.SaveFormSize = false;
    settings.GridSettings.AutoFitColWidths = true;
    settings.LookupSettings.AutoRefreshDelay = 500;
    settings.StringSubstituteOnEnd = false;
    settings.MarkActiveEditor = false;
    settings.ActiveEditorColor = 0x000000FF;
    settings.Apply();

    EXPECT_EQ(MainAppForm, main.data());
    // Each code stands once, from the opening itself, so Apply made no register again.
    EXPECT_EQ(made_, (std::vector<int>{wcComplaintAccounting, wcExecutiveCategories}));
    EXPECT_FALSE(DefaultFormSettings.SaveFormSize);
    EXPECT_EQ(DefaultFormSettings.ImageList, &MainAppForm->MainImageList);
    EXPECT_TRUE(DefaultGridSettings.AutoFitColWidths);
    EXPECT_EQ(DefaultDirectoryLookUpSettings().AutoRefreshDelay, 500);
    EXPECT_TRUE(GetCaseSensitiveSearch());
    EXPECT_FALSE(GetAutoWildcard());
    EXPECT_FALSE(GetMarkActiveEditor());
    EXPECT_EQ(GetActiveEditorColor(), QColor(255, 0, 0));
    // The open windows take the options too.
    for (QMdiSubWindow* sub : MainAppForm->MdiArea->subWindowList()) {
        // The cast holds because every window opened here comes from a Register factory.
        auto* form = static_cast<Register*>(sub->widget());
        EXPECT_FALSE(form->Settings.SaveFormSize);
        EXPECT_TRUE(form->Grid->AutoFitColWidths());
    }
    // These switches are global to the process and are put back by hand, for the tests that
    // follow.
    SetAutoWildcard(true);
    SetMarkActiveEditor(true);
    DefaultDirectoryLookUpSettings().SetDefaults();
}

TEST_F(Applying, ANewStyleRemakesTheMainWindowAndReopensItsWindows)
{
    open({wcComplaintAccounting, wcIncomingDocumentsAcc, wcExecutiveCategories});
    // A window without a code is closed and not reopened.
    TDBExtForm* plain = CreateDBExtForm<Register>(0, MainAppForm, nullptr, nullptr, false, nullptr);
    plain->Execute();
    // Forgets the first openings, so that only windows made by Apply are counted.
    made_.clear();
    QPointer<TMainAppForm> old = MainAppForm;
    QPointer<TDBExtForm> plainGuard = plain;

    TApplicationSettings& settings = GetApplicationSettings();
    settings.Style = platform::InterfaceStyle{QStringLiteral("Office"), QStringLiteral("Fusion"), {}};
    settings.Apply();

    EXPECT_TRUE(old.isNull());
    ASSERT_NE(MainAppForm, nullptr);
    EXPECT_TRUE(MainAppForm->isVisible());
    EXPECT_EQ(platform::InterfaceStyle::Active(), settings.Style);
    // The window worked in longest ago first, the one on top last, so it comes back on top.
    EXPECT_EQ(made_, (std::vector<int>{wcComplaintAccounting, wcIncomingDocumentsAcc, wcExecutiveCategories}));
    EXPECT_EQ(openCodes(), (std::vector<int>{wcComplaintAccounting, wcIncomingDocumentsAcc, wcExecutiveCategories}));
    EXPECT_TRUE(plainGuard.isNull());
    // The image list is a member of the main window, so both pointers must move to the new one;
    // otherwise they would point into a deleted object.
    EXPECT_EQ(DefaultFormSettings.ImageList, &MainAppForm->MainImageList);
    EXPECT_EQ(settings.FormSettings.ImageList, &MainAppForm->MainImageList);

    // Applied again unchanged, nothing is remade.
    made_.clear();
    QPointer<TMainAppForm> current = MainAppForm;
    settings.Apply();
    EXPECT_EQ(MainAppForm, current.data());
    EXPECT_TRUE(made_.empty());
}

// The clerk clicks back into a window under the others: after a new style it comes back on top.
TEST_F(Applying, TheWindowClickedLastComesBackOnTop)
{
    open({wcComplaintAccounting, wcIncomingDocumentsAcc, wcExecutiveCategories});
    // In order of creation, index 1 is wcIncomingDocumentsAcc, which lies under the last one
    // opened.
    QMdiSubWindow* middle = MainAppForm->MdiArea->subWindowList(QMdiArea::CreationOrder).at(1);
    MainAppForm->activateWindow();
    // The main window has to be active before the click, so that the click can activate the
    // subwindow in it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainAppForm));
    QTest::mouseClick(middle, Qt::LeftButton, {}, QPoint(middle->width() / 2, 10));
    QApplication::processEvents();
    ASSERT_EQ(MainAppForm->MdiArea->activeSubWindow(), middle);
    made_.clear();
    TApplicationSettings& settings = GetApplicationSettings();
    settings.Style = platform::InterfaceStyle{QStringLiteral("Office"), QStringLiteral("Fusion"), {}};
    settings.Apply();
    // The clicked window moves to the end of the order and the other two keep theirs, so codes
    // opened as first, second, third come back as first, third, second.
    EXPECT_EQ(made_, (std::vector<int>{wcComplaintAccounting, wcExecutiveCategories, wcIncomingDocumentsAcc}));
    ASSERT_NE(MainAppForm->MdiArea->activeSubWindow(), nullptr);
    EXPECT_EQ(ComponentTag(MainAppForm->MdiArea->activeSubWindow()->widget()), int(wcIncomingDocumentsAcc));
}

TEST_F(Applying, ANewLanguageRemakesTheMainWindow)
{
    open({wcIncomingDocumentsAcc});
    made_.clear();
    QPointer<TMainAppForm> old = MainAppForm;
    TApplicationSettings& settings = GetApplicationSettings();
    // Picks a language that differs from the one in force: 1049 if that is 1033, otherwise 1033.
    // Without a difference Apply would leave the window alone.
    settings.InterfaceLocale = GetInterfaceLanguage() == 1033 ? 1049 : 1033;
    settings.Apply();
    EXPECT_TRUE(old.isNull());
    ASSERT_NE(MainAppForm, nullptr);
    EXPECT_EQ(made_, std::vector<int>{wcIncomingDocumentsAcc});
}

TEST_F(Applying, NothingIsRebuiltWithoutAMainWindow)
{
    delete MainAppForm;
    ASSERT_EQ(MainAppForm, nullptr);
    TApplicationSettings& settings = GetApplicationSettings();
    settings.Style = platform::InterfaceStyle{QStringLiteral("Office"), QStringLiteral("Fusion"), {}};
    // Called directly, not through Apply. Without a main window it must return before the new
    // style is put on, so the system style is still worn.
    settings.RebuildUserInterface();
    EXPECT_EQ(MainAppForm, nullptr);
    EXPECT_TRUE(platform::InterfaceStyle::Active().IsSystem());
    // TearDown applies the settings and deletes the main window, so it is given one again.
    new TMainAppForm();
}
