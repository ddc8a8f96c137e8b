#include "shell/Stdeditcommands.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

QWidget* focusedEdit()
{
    QWidget* w = QApplication::focusWidget();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        w = combo->lineEdit();
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w))
        return w;
    return nullptr;
}

} // namespace

bool StdEditCommandAvailable(TStdEditCommand command)
{
    QWidget* w = focusedEdit();
    if (!w)
        return false;
    bool readOnly = false, selection = false, undo = false, text = false;
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        readOnly = line->isReadOnly();
        selection = line->hasSelectedText();
        undo = line->isUndoAvailable();
        text = !line->text().isEmpty();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        readOnly = memo->isReadOnly();
        selection = memo->textCursor().hasSelection();
        undo = memo->document()->isUndoAvailable();
        text = !memo->document()->isEmpty();
    } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
        readOnly = rich->isReadOnly();
        selection = rich->textCursor().hasSelection();
        undo = rich->document()->isUndoAvailable();
        text = !rich->document()->isEmpty();
    }
    switch (command) {
    case TStdEditCommand::Cut:
    case TStdEditCommand::Delete:
        return selection && !readOnly;
    case TStdEditCommand::Copy:
        return selection;
    case TStdEditCommand::Paste:
        return !readOnly && QGuiApplication::clipboard() && !QGuiApplication::clipboard()->text().isEmpty();
    case TStdEditCommand::SelectAll:
        return text;
    case TStdEditCommand::Undo:
        return undo && !readOnly;
    }
    return false;
}

void RunStdEditCommand(TStdEditCommand command)
{
    if (!StdEditCommandAvailable(command))
        return;
    QWidget* w = focusedEdit();
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        switch (command) {
        case TStdEditCommand::Cut: line->cut(); break;
        case TStdEditCommand::Copy: line->copy(); break;
        case TStdEditCommand::Paste: line->paste(); break;
        case TStdEditCommand::Delete: line->del(); break;
        case TStdEditCommand::SelectAll: line->selectAll(); break;
        case TStdEditCommand::Undo: line->undo(); break;
        }
        return;
    }
    const auto run = [command](auto* edit) {
        switch (command) {
        case TStdEditCommand::Cut: edit->cut(); break;
        case TStdEditCommand::Copy: edit->copy(); break;
        case TStdEditCommand::Paste: edit->paste(); break;
        case TStdEditCommand::Delete: {
            QTextCursor cursor = edit->textCursor();
            cursor.removeSelectedText();
            edit->setTextCursor(cursor);
            break;
        }
        case TStdEditCommand::SelectAll: edit->selectAll(); break;
        case TStdEditCommand::Undo: edit->undo(); break;
        }
    };
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        run(memo);
    else if (auto* rich = qobject_cast<QTextEdit*>(w))
        run(rich);
}
