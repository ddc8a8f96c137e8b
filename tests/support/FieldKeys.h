#pragma once
// A text field that takes the given Ctrl keys for its own editing before any shortcut sees them,
// as a line edit does with Ctrl+E, Ctrl+K or Ctrl+U under the X11 key bindings. The offscreen
// platform's bindings give a line edit fewer keys; this stands in for the others.
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QWidget>

namespace testsupport {

class FieldKeys : public QObject {
public:
    FieldKeys(QWidget* field, QList<QKeySequence> keys) : QObject(field), keys_(std::move(keys))
    {
        field->installEventFilter(this);
    }
    int taken = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!keys_.contains(QKeySequence(key->keyCombination())))
            return false;
        ++taken;
        event->accept();
        return true;
    }

private:
    QList<QKeySequence> keys_;
};

} // namespace testsupport
