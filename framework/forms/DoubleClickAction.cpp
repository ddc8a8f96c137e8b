/*
 * Connects a view's double click to an action, refreshing the action's enabled state before
 * testing it.
 */
#include "framework/forms/DoubleClickAction.h"

#include <QAbstractItemView>
#include <QAction>

void TriggerOnDoubleClick(QAbstractItemView* view, QAction* action, std::function<void()> updateActions)
{
    // With the action as context the connection ends when the action is destroyed, so the captured
    // pointer can't dangle.
    QObject::connect(view, &QAbstractItemView::doubleClicked, action, [action, update = std::move(updateActions)] {
        update();
        if (action->isEnabled())
            action->trigger();
    });
}
