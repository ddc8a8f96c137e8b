#pragma once
// A window's own shortcuts work wherever its focus stands. A text field takes many Ctrl keys
// for its own editing before any shortcut sees them (end of line, delete to the end, select
// all, undo …, and which ones depends on the platform's key bindings): while the focus is in a
// field of a data window or a dialog, a key that an enabled action of that window carries goes
// to the action. Keys no action of the window claims stay the field's, and so do the clipboard
// keys and the edit commands, which work on the field itself.
#include <QKeySequence>

#include <functional>

class QAbstractItemView;
class QAction;
class QKeyEvent;
class QWidget;

namespace rz::forms {

// From now on for the whole application; a second call changes nothing.
void ClaimWindowShortcuts();

// The enabled action of the field's window whose shortcut the key is, when the key is one a
// window may take from its fields; null otherwise.
QAction* WindowActionForKey(const QWidget* field, const QKeyEvent& key);

// A list that drops down over a field and leaves the focus in it (a pick list) is steered with
// the field's keys: while it is shown, Esc, Enter and the keys that move in a list go to the
// field, where the list takes them, and no shortcut of the window sees them. A click on one of
// its rows makes that row the current one and takes it, as Enter does. The list never keeps the
// activation: a window system that gives it to the list's window anyway gives it back at once.
void SetFieldPopup(QWidget* field, QAbstractItemView* list, std::function<void()> take);

} // namespace rz::forms
