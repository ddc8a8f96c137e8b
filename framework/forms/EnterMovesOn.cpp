#include "framework/forms/EnterMovesOn.h"

#include "framework/forms/DBLazyEdit.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>

namespace rz::forms {

namespace {

bool isPlainEnter(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers shift = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && shift == Qt::NoModifier;
}

} // namespace

QWidget* ValueFieldInFocus(const QWidget* window)
{
    QWidget* focus = QApplication::focusWidget();
    if (!window || !focus || !window->isAncestorOf(focus))
        return nullptr;
    // The edit inside a spin or combo box stands for its box: the box is the field.
    for (QWidget* w = focus; w && w != window; w = w->parentWidget())
        if (qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w))
            return w;
    return qobject_cast<QLineEdit*>(focus) ? focus : nullptr;
}

void TakeInlineCompletion(QWidget* window, const QKeyEvent& key)
{
    if (!isPlainEnter(key))
        return;
    QWidget* field = ValueFieldInFocus(window);
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (auto* combo = qobject_cast<QComboBox*>(field))
        edit = combo->lineEdit();
    QCompleter* completer = edit ? edit->completer() : nullptr;
    if (!completer || completer->completionMode() != QCompleter::InlineCompletion)
        return;
    // The line edit spends Enter on a completion that stands selected up to the end of its text,
    // also when the user chose nothing (the whole text selected as the field was entered).
    const QString completion = completer->currentCompletion();
    if (completion.isEmpty() || !edit->hasSelectedText()
        || edit->selectionStart() + edit->selectedText().size() != edit->text().size())
        return;
    edit->setText(completion);
}

bool MoveOnFromValueField(QWidget* window, const QKeyEvent& key)
{
    if (!isPlainEnter(key))
        return false;
    QWidget* field = ValueFieldInFocus(window);
    if (!field)
        return false;
    rz::lazy::GoToNextControl(field, {}, {}, false);
    return true;
}

} // namespace rz::forms
