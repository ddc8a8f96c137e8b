// The keys a frame shares with its active data window, and the activation given back when a
// window over a data window closes.
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/ShortcutProbe.h"
#include "support/TempRegistry.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/FrameShortcuts.h"
#include "framework/forms/WindowActivation.h"
#include "framework/foundation/Windowservice.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <vector>

using namespace formtest;

namespace {

class FrameShortcuts : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefaultFormSettings.AutoCentering = false;
        host_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
        form_ = CreateDBExtForm<SampleForm>(&host_, false);
        form_->SupportedActions.Add<TDBFEditRecord>().Add<TDBFRefreshRecords>();
        edit_ = new QLineEdit(form_);
        form_->Execute();
        host_.area->setActiveSubWindow(form_->MdiSubWindow());
        host_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host_));
        edit_->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(TDBFCustomAction::ActiveDataForm(), form_.data());
    }
    void TearDown() override
    {
        if (form_)
            delete form_->MdiSubWindow();
        ProcessReleases();
    }
    // An action of the frame, as the main window holds its commands.
    template <class T> T* frameAction()
    {
        auto* action = new T(&host_);
        host_.addAction(action);
        probe_.Watch(action);
        return action;
    }
    std::vector<ShortcutProbe::Hit> press(QKeyCombination key)
    {
        probe_.Hits.clear();
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        return probe_.Hits;
    }

    testsupport::TempRegistry hives_;
    DefaultSettingsScope defaults_;
    MdiHost host_;
    QPointer<SampleForm> form_;
    QLineEdit* edit_ = nullptr;
    ShortcutProbe probe_;
};

// A key the window's own action carries reaches that action alone; a key only the frame holds
// still reaches the frame; once the window is gone the frame holds its keys again.
TEST_F(FrameShortcuts, TheActiveWindowsOwnActionTakesTheKeyTheFrameShares)
{
    TDBFEditRecord* frameEdit = frameAction<TDBFEditRecord>();
    TDBFRefreshRecords* frameRefresh = frameAction<TDBFRefreshRecords>();
    auto* ownEdit = new TDBFEditRecord(form_);
    ownEdit->SetTargetForm(form_);
    form_->addAction(ownEdit);
    probe_.Watch(ownEdit);
    // Only in a popup menu of the window, an action takes no key there.
    auto* popupOnly = new TDBFRefreshRecords(form_);
    popupOnly->SetTargetForm(form_);
    (new QMenu(form_))->addAction(popupOnly);
    probe_.Watch(popupOnly);

    ShareFrameShortcuts(&host_);
    TDBFCustomAction::UpdateAll();
    ASSERT_TRUE(frameEdit->isEnabled());
    ASSERT_TRUE(ownEdit->isEnabled());
    EXPECT_EQ(press(Qt::Key_F4), (std::vector<ShortcutProbe::Hit>{{ownEdit, false}}));
    EXPECT_EQ(press(Qt::Key_F5), (std::vector<ShortcutProbe::Hit>{{frameRefresh, false}}));
    // The frame's command keeps its key for its menus.
    EXPECT_EQ(frameEdit->shortcut(), QKeySequence(Qt::Key_F4));

    delete form_->MdiSubWindow();
    ProcessReleases();
    TDBFCustomAction::UpdateAll();
    EXPECT_EQ(frameEdit->shortcutContext(), Qt::WindowShortcut);
}

// When a dialog or another window over the data window closes, the frame and its data window
// are active again, whatever the platform does with the activation.
TEST_F(FrameShortcuts, TheWindowUnderAClosedOneIsActiveAgain)
{
    KeepActivationAfterClosing();
    {
        SCOPED_TRACE("a message box of the window");
        ModalAnswerer answers;
        ShowMessageBox(form_, QStringLiteral("Повідомлення"), 0);
        EXPECT_EQ(answers.Texts().size(), 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &host_; }));
        EXPECT_EQ(TDBFCustomAction::ActiveDataForm(), form_.data());
    }
    {
        SCOPED_TRACE("a window of its own, such as a preview");
        auto* preview = new QWidget(form_, Qt::Window);
        preview->setAttribute(Qt::WA_DeleteOnClose);
        preview->show();
        preview->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
        preview->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &host_; }));
        EXPECT_EQ(TDBFCustomAction::ActiveDataForm(), form_.data());
    }
    {
        SCOPED_TRACE("a window hidden while another is active takes nothing away");
        auto* other = new QWidget(nullptr, Qt::Window);
        other->show();
        other->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(other));
        auto* background = new QWidget(form_, Qt::Window);
        background->show();
        other->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(other));
        background->hide();
        QTest::qWait(20);
        EXPECT_EQ(QApplication::activeWindow(), other);
        delete background;
        delete other;
    }
}

} // namespace
