/*
 * Turns a built window into one for looking only, by walking its child controls once and then
 * setting the base form's view-only state.
 */
#include "framework/forms/ViewOnlyWindow.h"

#include "framework/forms/DBExtForm.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

void ShowWindowForViewing(TDBExtForm* window, QAction* commit)
{
    // Controls added after this call stay editable. The line edits inside combo and spin boxes are
    // found here too.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (auto* line = qobject_cast<QLineEdit*>(control))
            line->setReadOnly(true);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
            plain->setReadOnly(true);
        else if (auto* rich = qobject_cast<QTextEdit*>(control))
            rich->setReadOnly(true);
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
            spin->setReadOnly(true);
        else if (qobject_cast<QComboBox*>(control))
            control->setEnabled(false);
        else if (auto* button = qobject_cast<QAbstractButton*>(control); button && button->isCheckable())
            button->setEnabled(false);
    }
    // The action may be null for a window without one.
    if (commit)
        commit->setEnabled(false);
    window->SetCardCaption(window->windowTitle());
    window->SetViewOnly(true);
}
