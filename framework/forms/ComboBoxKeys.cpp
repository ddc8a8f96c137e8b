/*
 * Filters a combo box's events and passes key presses and focus loss to two optional callbacks.
 */
#include "framework/forms/ComboBoxKeys.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>

TComboBoxKeys::TComboBoxKeys(QComboBox* box, TKeyHandler onKey, TLeaveHandler onLeave)
    : QObject(box), box_(box), onKey_(std::move(onKey)), onLeave_(std::move(onLeave))
{
    box_->installEventFilter(this);
    // Only an editable box has a line edit to carry a completer.
    if (box_->isEditable())
        box_->setCompleter(nullptr);
}

bool TComboBoxKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_) {
        if (event->type() == QEvent::KeyPress && onKey_)
            return onKey_(*static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusOut && onLeave_
            && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            onLeave_();
    }
    // Focus loss is observed, not consumed, so the box still handles it.
    return QObject::eventFilter(watched, event);
}
