// The keys a dialog's memo gives up: which of them cancel, which go back, and what is left to
// the memo.
#include "framework/forms/MemoKeys.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Each row hands a stack-built event straight to LeaveMemoByKey, so nothing passes through Qt's
// event delivery. It then checks three separate results: the return value, the triggered action
// and the focus.
TEST(MemoKeys, EscCancelsShiftTabGoesBackOtherKeysStayWithTheMemo)
{
    struct Case {
        const char* what;
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
        // False passes nullptr as the widget to go back to. Shift+Tab is then left unhandled,
        // while Esc still cancels.
        bool withBack;
        bool handled;
        bool cancelled;
        bool wentBack;
    };
    // Qt usually reports Shift+Tab as Key_Backtab, but a Key_Tab with the Shift modifier has to go
    // back as well, so both forms have a row.
    const Case cases[] = {
        {"Esc", QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, true, true, true, false},
        {"Esc without a way back", QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, false, true, true, false},
        {"Backtab", QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier, true, true, false, true},
        {"Tab with Shift", QEvent::KeyPress, Qt::Key_Tab, Qt::ShiftModifier, true, true, false, true},
        {"Shift+Tab without a way back", QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier, false, false, false,
         false},
        {"Tab", QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, true, false, false, false},
        {"a letter", QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, true, false, false, false},
        {"Esc released", QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, true, false, false, false},
    };
    for (const Case& c : cases) {
        QWidget dialog;
        auto* back = new QLineEdit(&dialog);
        auto* memo = new QPlainTextEdit(&dialog);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(back);
        layout->addWidget(memo);
        dialog.show();
        // The memo must hold the focus first. focusWidget() remembers the last child given focus
        // even in an inactive window, so the check below needs no activation.
        memo->setFocus();
        QAction cancel;
        QSignalSpy cancels(&cancel, &QAction::triggered);
        QKeyEvent key(c.type, c.key, c.modifiers);
        EXPECT_EQ(LeaveMemoByKey(&key, &cancel, c.withBack ? back : nullptr, Qt::BacktabFocusReason), c.handled)
            << c.what;
        EXPECT_EQ(cancels.count(), c.cancelled ? 1 : 0) << c.what;
        EXPECT_EQ(dialog.focusWidget() == back, c.wentBack) << c.what;
    }
}

} // namespace
