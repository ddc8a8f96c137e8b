// "Прийняти" and "Скасувати" of a dialog: the actions and buttons under the names windows and
// tests address, their shortcuts, the buttons at the right of the row under the content, and
// the closings the dialogs share.
#include "framework/forms/CommitCancelRow.h"

#include "framework/forms/DBExtForm.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

TEST(CommitCancelRow, TheActionsAndButtonsCarryTheirNamesTextsAndShortcuts)
{
    // The first case leaves the default keys, the second clears the one for cancelling and expects
    // Ctrl+S to survive, the third clears both. An empty key sequence thus means no shortcut, not
    // the default one.
    struct {
        TCommitCancelKeys Keys;
        QKeySequence Commit, Cancel;
    } cases[] = {
        {{}, QKeySequence(QStringLiteral("Ctrl+S")), QKeySequence(Qt::Key_Escape)},
        {{.Cancel = QKeySequence()}, QKeySequence(QStringLiteral("Ctrl+S")), QKeySequence()},
        {{.Commit = {}, .Cancel = {}}, QKeySequence(), QKeySequence()},
    };
    for (const auto& c : cases) {
        QDialog dialog;
        auto* content = new QWidget(&dialog);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(content);
        // The content is in the layout before the call, so the row is added below it.
        const TCommitCancelParts parts = AddCommitCancelRow(&dialog, layout, c.Keys);

        EXPECT_EQ(parts.Commit->objectName(), QStringLiteral("acCommit"));
        EXPECT_EQ(parts.Cancel->objectName(), QStringLiteral("acCancel"));
        EXPECT_EQ(parts.CommitButton->objectName(), QStringLiteral("OkButton"));
        EXPECT_EQ(parts.CancelButton->objectName(), QStringLiteral("CancelButton"));
        EXPECT_EQ(parts.Commit->text(), QStringLiteral("Прийняти"));
        EXPECT_EQ(parts.Commit->toolTip(), QStringLiteral("Прийняти поточні дані"));
        EXPECT_EQ(parts.Cancel->text(), QStringLiteral("Скасувати"));
        EXPECT_EQ(parts.Cancel->toolTip(), QStringLiteral("Скасувати поточні дані"));
        EXPECT_EQ(parts.Commit->shortcut(), c.Commit);
        EXPECT_EQ(parts.Cancel->shortcut(), c.Cancel);
        // In Qt a shortcut works only while its action belongs to a widget, so both actions must
        // be added to the dialog and not merely tied to their buttons.
        EXPECT_TRUE(dialog.actions().contains(parts.Commit));
        EXPECT_TRUE(dialog.actions().contains(parts.Cancel));
        // The buttons show their actions and follow them.
        EXPECT_EQ(parts.CommitButton->text(), parts.Commit->text());
        EXPECT_EQ(parts.CancelButton->toolTip(), parts.Cancel->toolTip());
        // A change made to the action after the row is built has to reach the button, which a text
        // copied once would not show.
        parts.Commit->setEnabled(false);
        EXPECT_FALSE(parts.CommitButton->isEnabled());

        // Under the content: a stretch, then the two buttons at the right.
        ASSERT_EQ(layout->count(), 2);
        // Item 0 is the content and item 1 the row. The cast gives null for another kind of
        // layout, so the test stops there before the row is used.
        auto* row = qobject_cast<QHBoxLayout*>(layout->itemAt(1)->layout());
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->count(), 3);
        EXPECT_NE(row->itemAt(0)->spacerItem(), nullptr);
        EXPECT_EQ(row->itemAt(1)->widget(), parts.CommitButton);
        EXPECT_EQ(row->itemAt(2)->widget(), parts.CancelButton);
    }
}

TEST(CommitCancelRow, EachClosingEndsTheDialogWithItsResult)
{
    // A dialog and a form report the same choice by different numbers: the form gives 1 for
    // accepting and 2 for cancelling, while a rejected QDialog gives 0.
    struct {
        bool Commit;
        int DialogResult;
        int FormResult;
    } cases[] = {{true, QDialog::Accepted, 1}, {false, QDialog::Rejected, 2}};
    for (const auto& c : cases) {
        QDialog dialog;
        const TCommitCancelParts dialogParts = AddCommitCancelRow(&dialog, new QVBoxLayout(&dialog));
        CloseOnCommitCancel(&dialog, dialogParts);
        // A new QDialog already has the result 0, the same as Rejected. Starting from -1 makes the
        // cancelling case prove that the closing did set it.
        dialog.setResult(-1);
        dialog.show();
        (c.Commit ? dialogParts.Commit : dialogParts.Cancel)->trigger();
        EXPECT_EQ(dialog.result(), c.DialogResult);
        EXPECT_FALSE(dialog.isVisible());

        TDBExtForm form(nullptr, false, nullptr, nullptr, 0, false, nullptr);
        // The form gets its actions and buttons without a row; triggering the actions is enough to
        // close it.
        const TCommitCancelParts formParts = CreateCommitCancel(&form);
        CloseWithResults(&form, formParts.Commit, formParts.Cancel);
        form.show();
        (c.Commit ? formParts.Commit : formParts.Cancel)->trigger();
        EXPECT_EQ(form.ExecResult, c.FormResult);
        EXPECT_FALSE(form.isVisible());
    }
}

// A window holding its commit button as CommitButton gets it under that name too.
TEST(CommitCancelRow, ACommitButtonIsNamedAsTheWindowHoldsIt)
{
    // A window with members under the names TakeCommitCancel fills. They start as null, so a
    // member that was passed over is noticed.
    struct TCommitWindow : QDialog {
        QAction* acCommit = nullptr;
        QAction* acCancel = nullptr;
        QPushButton* CommitButton = nullptr;
        QPushButton* CancelButton = nullptr;
    } window;
    // The button is made as OkButton by default. Taking it over into a member called CommitButton
    // has to rename it, while the other parts keep the names they had.
    TakeCommitCancel(&window, CreateCommitCancel(&window));
    ASSERT_NE(window.CommitButton, nullptr);
    EXPECT_EQ(window.CommitButton->objectName(), QStringLiteral("CommitButton"));
    EXPECT_EQ(window.CancelButton->objectName(), QStringLiteral("CancelButton"));
    EXPECT_EQ(window.acCommit->objectName(), QStringLiteral("acCommit"));
}

} // namespace
