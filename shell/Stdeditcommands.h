#pragma once
// The standard edit commands of the main window (cut, copy, paste, delete, select all, undo) on
// the focused edit field: a line edit, the edit of a combo box, a memo or a rich-text box.

enum class TStdEditCommand { Cut, Copy, Paste, Delete, SelectAll, Undo };

// Whether the command can act on the focused field now (a selection to cut, text to paste ...).
bool StdEditCommandAvailable(TStdEditCommand command);
// Runs the command on the focused field; nothing when it is not available.
void RunStdEditCommand(TStdEditCommand command);
