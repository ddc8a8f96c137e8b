// The row of "Прийняти" and "Скасувати" a window takes: its actions and buttons reach the window
// under the names it holds them by, and each closes the window with its result.
#include "settings/SettingsDialogParts.h"

#include "framework/forms/DBExtForm.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The three ways windows hold the row: as OkButton, as CommitButton (the settings dialogs), or
// only its actions.
struct TActionsWindow : TDBExtForm {
    TActionsWindow() : TDBExtForm(nullptr, false, nullptr, nullptr, 0, false, nullptr) {}
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
};
struct TOkWindow : TActionsWindow {
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
};
struct TCommitWindow : TActionsWindow {
    QPushButton* CommitButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

template <class Window> TCommitCancelParts Take(Window& window)
{
    const TCommitCancelParts parts = AddCommitCancel(&window, new QVBoxLayout(&window));
    TakeCommitCancel(&window, parts);
    EXPECT_EQ(window.acCommit, parts.Commit);
    EXPECT_EQ(window.acCancel, parts.Cancel);
    EXPECT_EQ(window.acCommit->objectName(), QStringLiteral("acCommit"));
    EXPECT_EQ(window.acCancel->objectName(), QStringLiteral("acCancel"));
    return parts;
}

TEST(SettingsDialogParts, TheWindowTakesTheRowUnderTheNamesItHoldsItBy)
{
    TOkWindow ok;
    const TCommitCancelParts okParts = Take(ok);
    EXPECT_EQ(ok.OkButton, okParts.CommitButton);
    EXPECT_EQ(ok.CancelButton, okParts.CancelButton);

    TCommitWindow commit;
    const TCommitCancelParts commitParts = Take(commit);
    EXPECT_EQ(commit.CommitButton, commitParts.CommitButton);
    EXPECT_EQ(commit.CancelButton, commitParts.CancelButton);

    TActionsWindow actions;
    Take(actions);
}

TEST(SettingsDialogParts, EachActionOfTheRowClosesTheWindowWithItsResult)
{
    struct {
        QAction* TOkWindow::* Action;
        int Result;
    } cases[] = {{&TOkWindow::acCommit, 1}, {&TOkWindow::acCancel, 2}};
    for (const auto& c : cases) {
        TOkWindow window;
        Take(window);
        window.show();
        (window.*c.Action)->trigger();
        EXPECT_EQ(window.ExecResult, c.Result);
        EXPECT_FALSE(window.isVisible());
    }
}

} // namespace
