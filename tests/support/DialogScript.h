#pragma once
// Acts on every dialog of one class that code under test shows modally, once each: the test
// says what the user does in it (moves, accept, cancel) and counts how many came up.
#include <QApplication>
#include <QVariant>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

template <class Dialog> class DialogScript {
public:
    explicit DialogScript(std::function<void(Dialog*)> act) : act_(std::move(act))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<Dialog*>(widget);
                // A mark on the dialog itself: a dialog made anew may take a freed one's address.
                if (dialog && dialog->isVisible() && !dialog->property("rzScriptHandled").toBool()) {
                    dialog->setProperty("rzScriptHandled", true);
                    ++Count;
                    act_(dialog);
                    // What the act did (closing, freeing windows) leaves the list taken above stale.
                    return;
                }
            }
        });
        timer_.start(5);
    }
    int Count = 0;

private:
    std::function<void(Dialog*)> act_;
    QTimer timer_;
};
