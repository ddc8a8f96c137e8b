#include "framework/forms/FirstEntry.h"

#include <QAbstractItemView>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

namespace rz::forms {

namespace {

// A control the user types into or chooses with, also where a page control hands its focus on to
// its tabs.
bool isEntry(const QWidget* w)
{
    while (w->focusProxy())
        w = w->focusProxy();
    return !qobject_cast<const QTabBar*>(w) && !qobject_cast<const QPushButton*>(w)
           && !qobject_cast<const QToolButton*>(w) && !qobject_cast<const QAbstractItemView*>(w);
}

// The focus goes where the control hands it on: the edit inside a combo box that takes no tab
// stop hands it to its box, and the box is passed over as Tab passes it over.
bool takesFocusNow(const QWidget* w, const QWidget* window)
{
    if (!w || w == window || !window->isAncestorOf(w))
        return false;
    const QWidget* taker = w;
    while (taker->focusProxy())
        taker = taker->focusProxy();
    return (w->focusPolicy() & Qt::TabFocus) && (taker->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window)
           && w->isEnabled();
}

} // namespace

void FocusFirstEntry(QWidget* window)
{
    // The entry the window named before it showed keeps the focus.
    if (takesFocusNow(window->focusWidget(), window))
        return;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (takesFocusNow(w, window) && isEntry(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    // A window without entries that hands its focus to its list is passed over by the platform,
    // which would leave the first keys to nothing: the list takes them.
    if (takesFocusNow(window->focusProxy(), window))
        window->focusProxy()->setFocus(Qt::OtherFocusReason);
}

} // namespace rz::forms
