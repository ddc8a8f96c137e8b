#pragma once
// The mark of the active editor on a text box that is not one of the lazy edits (the memos of
// the task windows): while it has the focus, and the application marks the active editor, it
// takes the active-editor colour; on leaving it gets back the colour it had on entering.
class QWidget;

// Installs the mark on the editor (owned by it).
void MarkActiveEditor(QWidget* editor);
