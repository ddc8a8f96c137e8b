#pragma once
// One showing of a modal record editor through its launcher, as a user goes through it: the
// test types into it, OK is pressed, every message box is answered with one button, and an
// editor still open is cancelled. What it ended with: the result, the boxes (texts, icons,
// default buttons) and the control that had the focus after OK.
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QWidget>

#include <functional>

class TIBDatabase;
class TIBTransaction;

struct TEditorOutcome {
    int result = 0;
    QStringList messages;
    QList<QMessageBox::Icon> icons;
    QStringList defaults;
    QString focus;
};

// The editor class has the actions acCommit and acCancel; pressOk false leaves OK to `act`.
template <class TForm, class TLauncher, class TData>
TEditorOutcome RunEditor(TLauncher& launcher, TData& data, TIBDatabase* database, TIBTransaction* transaction,
                         const std::function<void(TForm*)>& act, const QString& button = QStringLiteral("ОК"),
                         bool pressOk = true)
{
    TEditorOutcome outcome;
    ModalAnswerer answers(button);
    DialogScript<TForm> script([&](TForm* editor) {
        if (act)
            act(editor);
        if (pressOk && editor->isVisible())
            editor->acCommit->trigger();
        if (QWidget* w = editor->focusWidget())
            outcome.focus = w->objectName();
        // An editor the test left open is closed, what was typed there given up.
        answers.SetButton(QStringLiteral("Так"));
        if (editor->isVisible())
            editor->acCancel->trigger();
    });
    outcome.result = launcher(data, nullptr, database, transaction);
    outcome.messages = answers.Texts();
    outcome.icons = answers.Icons();
    outcome.defaults = answers.Defaults();
    formtest::ProcessReleases();
    return outcome;
}

// A stored item's changes were asked about as a plain question, the editor closing with result.
inline void ExpectChangesAskedAsAQuestion(const TEditorOutcome& outcome, int result)
{
    EXPECT_EQ(outcome.result, result);
    EXPECT_EQ(outcome.messages, QStringList{QStringLiteral("Дані було змінено. Ви дійсно бажаєте прийняти зміни?")});
    EXPECT_EQ(outcome.icons, QList<QMessageBox::Icon>{QMessageBox::Question});
}

// The editor refused OK: one error box with the message, the focus left on the control named.
inline void ExpectRefusedAtOk(const TEditorOutcome& outcome, const QString& message, const char* focus)
{
    EXPECT_EQ(outcome.result, 2);
    EXPECT_EQ(outcome.messages, QStringList{message});
    EXPECT_EQ(outcome.icons, QList<QMessageBox::Icon>{QMessageBox::Critical});
    EXPECT_EQ(outcome.focus, QString::fromLatin1(focus));
}
