/*
 * Filters one event for a memo: Esc and Shift+Tab are acted on here and answered with true, while
 * any other event returns false, so the caller can let the memo have it.
 */
#include "framework/forms/MemoKeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

bool LeaveMemoByKey(QEvent* event, QAction* cancel, QWidget* back, Qt::FocusReason reason)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        cancel->trigger();
        return true;
    }
    const bool shiftTab =
        key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (shiftTab && back) {
        back->setFocus(reason);
        return true;
    }
    return false;
}
