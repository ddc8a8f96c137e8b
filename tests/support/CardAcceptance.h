#pragma once
// A card shown by itself (not through its launcher), filled by the test and accepted with its
// OK action, every message box answered with one button: whether it stayed open, its result and
// the messages it showed. A card still there afterwards is closed.
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"

#include <QAction>
#include <QPointer>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace cardtest {

struct TAcceptance {
    bool open = false;  // the card stayed open
    int result = 0;
    QStringList messages;
    QList<QMessageBox::Icon> icons; // of the messages, in their order
};

// made: the card as CreateDBExtForm gave it.
template <class TForm>
TAcceptance Accept(TForm* made, const std::function<void(TForm*)>& act, const QString& button = QStringLiteral("ОК"))
{
    TAcceptance outcome;
    QPointer<TForm> form = made;
    form->show();
    act(form);
    {
        ModalAnswerer answers(button);
        form->acCommit->trigger();
        outcome.messages = answers.Texts();
        outcome.icons = answers.Icons();
    }
    outcome.open = form && form->isVisible();
    if (form) {
        outcome.result = form->ExecResult;
        delete form.data();
    }
    formtest::ProcessReleases();
    return outcome;
}

// A check case's end: accepted (closed with result 1, no message) when message is empty, else
// still open with message first.
inline void ExpectAcceptedOrRefused(const TAcceptance& outcome, const QString& message, const char* name)
{
    if (message.isEmpty()) {
        EXPECT_FALSE(outcome.open) << name;
        EXPECT_EQ(outcome.result, 1) << name;
        EXPECT_TRUE(outcome.messages.isEmpty()) << name << ": " << outcome.messages.join(u'|').toStdString();
    } else {
        EXPECT_TRUE(outcome.open) << name;
        EXPECT_EQ(outcome.messages, QStringList{message}) << name << ": refused once";
    }
}

} // namespace cardtest
