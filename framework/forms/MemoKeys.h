#pragma once
// The keys a dialog's memo would otherwise keep for itself: Esc cancels the dialog, and
// Shift+Tab (as Backtab, or as Tab with Shift) goes back to the control before the memo.
#include <Qt>

class QAction;
class QEvent;
class QWidget;

// True when the event was one of those keys and was handled (it goes no further): Esc triggers
// `cancel`; Shift+Tab gives `back` the focus for `reason`, and without `back` is left to the memo.
bool LeaveMemoByKey(QEvent* event, QAction* cancel, QWidget* back, Qt::FocusReason reason);
