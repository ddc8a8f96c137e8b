#include "framework/forms/EnterMovesOn.h"

#include "framework/forms/DBLazyEdit.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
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
