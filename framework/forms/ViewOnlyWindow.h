#pragma once
// A dialog shown to a user who may only look at its data: every entry is read-only (texts,
// numbers) or disabled (lists, check boxes), "Прийняти" is disabled, and the caption carries the
// mark of a card that could not hold its record through the base form's own view-only state, so
// the two read-only states look alike. The window's own buttons that would change the data are
// the window's to disable.
class QAction;
class TDBExtForm;

void ShowWindowForViewing(TDBExtForm* window, QAction* commit);
