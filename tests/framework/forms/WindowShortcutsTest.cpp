// A window's own shortcut works while the focus stands in one of its fields, even where the field
// would take the key for its editing; the keys no window action claims, the clipboard keys and the
// edit commands stay the field's, and so does the key of a disabled action.
#include "framework/forms/WindowShortcuts.h"
#include "framework/forms/DBExtEditActions.h"
#include "framework/forms/DBExtForm.h"

#include "support/FieldKeys.h"
#include "support/FormTestSupport.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

struct FieldWindow : TDBExtForm {
    // Builds a window with two kinds of field and four actions, one for each reason a key may go
    // to the window or stay with the field.
    FieldWindow() : TDBExtForm(nullptr, false, nullptr, nullptr, -1, false, nullptr)
    {
        auto* layout = new QVBoxLayout(this);
        Edit = new QLineEdit(this);
        Memo = new QPlainTextEdit(this);
        layout->addWidget(Edit);
        layout->addWidget(Memo);
        // The list holds the addresses of the members, so the loop creates each action and stores
        // it in its member in one go.
        for (auto [action, key] : {std::pair{&acExport, QKeySequence(Qt::CTRL | Qt::Key_E)},
                                   std::pair{&acDisabled, QKeySequence(Qt::CTRL | Qt::Key_K)},
                                   std::pair{&acCopyRecord, QKeySequence(Qt::CTRL | Qt::Key_C)}}) {
            *action = new QAction(this);
            (*action)->setShortcut(key);
            // A shortcut works only once its action is added to a widget; having the window as
            // parent is not enough.
            addAction(*action);
        }
        acDisabled->setEnabled(false);
        // Its class, not its key, marks this action as an edit command, which is why it is made
        // apart from the plain QAction objects above.
        acUpperCase = new TEditUpperCase(this);
        acUpperCase->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
        addAction(acUpperCase);
    }
    QLineEdit* Edit;
    QPlainTextEdit* Memo;
    QAction* acExport;
    QAction* acDisabled;
    QAction* acCopyRecord;
    QAction* acUpperCase;
};

TEST(WindowShortcuts, TheWindowsOwnKeyReachesItsActionFromAField)
{
    FieldWindow window;
    window.show();
    window.activateWindow();
    // Qt delivers window shortcuts only to the active window, and activation is asynchronous, so
    // the keys must wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const struct {
        const char* what;
        QKeySequence key;
        QAction* action;
        bool reachesAction;
    } cases[] = {
        {"the window's own key", QKeySequence(Qt::CTRL | Qt::Key_E), window.acExport, true},
        {"a disabled action's key", QKeySequence(Qt::CTRL | Qt::Key_K), window.acDisabled, false},
        {"a clipboard key", QKeySequence(Qt::CTRL | Qt::Key_C), window.acCopyRecord, false},
        {"an edit command's key", QKeySequence(Qt::CTRL | Qt::Key_U), window.acUpperCase, false},
        {"a key no action claims", QKeySequence(Qt::CTRL | Qt::Key_W), nullptr, false},
    };
    // The casts give both pointers one type, which the braced list needs.
    for (QWidget* field : {static_cast<QWidget*>(window.Edit), static_cast<QWidget*>(window.Memo)}) {
        testsupport::FieldKeys keys(field, {QKeySequence(Qt::CTRL | Qt::Key_E), QKeySequence(Qt::CTRL | Qt::Key_K),
                                            QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_U),
                                            QKeySequence(Qt::CTRL | Qt::Key_W)});
        field->setFocus();
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (field == window.Edit ? " in an edit" : " in a memo"));
            // The key no action claims has a null action, so there is no signal to watch; the
            // optional then stays empty.
            std::optional<QSignalSpy> spy;
            if (c.action)
                spy.emplace(c.action, &QAction::triggered);
            // The counter lives through all cases of a field, so it starts from zero for each key.
            keys.taken = 0;
            // Qt offers a key to the focused field as a shortcut override first. If the field
            // accepts it, the key arrives as ordinary input and no shortcut fires.
            QTest::keySequence(field, c.key);
            if (spy) {
                EXPECT_EQ(spy->count(), c.reachesAction ? 1 : 0);
            }
            // Together with the spy this shows that a key goes to exactly one side: Ctrl+E gives
            // one trigger and nothing taken, Ctrl+K no trigger and one key taken.
            EXPECT_EQ(keys.taken, c.reachesAction ? 0 : 1) << "the field takes what the window does not claim";
        }
    }
}

} // namespace
