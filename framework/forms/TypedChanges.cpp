/*
 * Sets a flag once the user changes a window's entries by hand and asks before such changes are
 * thrown away. A watcher object, child of the window, hooks the controls through signals and
 * filters the events of the window and its dialogs. All of these end in the same flag, which is
 * never cleared here, so it lasts as long as the watcher.
 */
#include "framework/forms/TypedChanges.h"

#include "framework/forms/DBExtForm.h"
#include "framework/forms/Dbesr.h"
#include "framework/foundation/Windowservice.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QMessageBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

// Only the controls that exist now are hooked, so the window must be fully built before it is
// watched.
TTypedChanges::TTypedChanges(QWidget* window) : QObject(window)
{
    setObjectName(QStringLiteral("TypedChanges"));
    for (QWidget* control : window->findChildren<QWidget*>())
        watchControl(control);
    window->installEventFilter(this);
}

bool TTypedChanges::eventFilter(QObject* watched, QEvent* event)
{
    // A dialog opened over the window (a question card, a look-up's list) is watched until it
    // closes: what the user accepted there changed the window's record as typing does.
    if (event->type() == QEvent::ChildPolished && watched == parent()) {
        auto* dialog = qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child());
        // A message box is left out because its answer is no entry of the record. The property
        // keeps a dialog from being hooked twice.
        if (dialog && dialog->isWindow() && !qobject_cast<QMessageBox*>(dialog) && !dialog->property("rzTypedWatch").toBool()) {
            dialog->setProperty("rzTypedWatch", true);
            dialog->installEventFilter(this);
        }
    } else if (event->type() == QEvent::Hide && watched != parent()) {
        // A TDBExtForm tells its outcome in ExecResult, other dialogs in result(). A cancelled
        // dialog leaves an earlier true as it was.
        if (const auto* form = qobject_cast<TDBExtForm*>(watched))
            typed_ = typed_ || form->ExecResult == 1;
        else if (const auto* dialog = qobject_cast<QDialog*>(watched))
            typed_ = typed_ || dialog->result() == QDialog::Accepted;
    }
    // The filter only observes: every event goes on to its receiver.
    return false;
}

TTypedChanges* TTypedChanges::Of(const QWidget* window)
{
    // The class has no Q_OBJECT, so the object name is what finds the watcher; no other direct
    // child of the window may carry it.
    return window ? window->findChild<TTypedChanges*>(QStringLiteral("TypedChanges"), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void TTypedChanges::Watch(QWidget* window)
{
    // The window owns the watcher and deletes it with itself.
    if (window && !Of(window))
        new TTypedChanges(window);
}

bool TTypedChanges::Typed(const QWidget* window)
{
    const TTypedChanges* watch = Of(window);
    return watch && watch->typed_;
}

namespace {
// One flag for all windows of the process.
bool discardUnasked = false;
}

void TTypedChanges::SetDiscardUnasked(bool on) { discardUnasked = on; }

// Typed is not consulted here: the caller decides through ask. Any answer but Yes keeps the
// window.
bool TTypedChanges::ConfirmDiscard(QWidget* window, bool ask)
{
    return !ask || discardUnasked
           || ShowMessageBox(window, Dbesr::_strDiscardDataConfirm, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

void TTypedChanges::watchControl(QWidget* control)
{
    const auto typed = [this] { typed_ = true; };
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        // textEdited comes from the keyboard only, never from setText.
        connect(line, &QLineEdit::textEdited, this, [this, line] {
            if (!line->isReadOnly())
                typed_ = true;
        });
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        // A text edit tells no typing from setPlainText: a change in the edit that has the
        // window's focus is taken for the user's.
        connect(plain, &QPlainTextEdit::textChanged, this, [this, plain] {
            if (plain->window()->focusWidget() == plain && !plain->isReadOnly())
                typed_ = true;
        });
    } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
        connect(rich, &QTextEdit::textChanged, this, [this, rich] {
            if (rich->window()->focusWidget() == rich && !rich->isReadOnly())
                typed_ = true;
        });
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // activated comes from the user's choice, not from setCurrentIndex.
        connect(combo, &QComboBox::activated, this, typed);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control); button && button->isCheckable()) {
        // clicked, unlike toggled, stays silent on setChecked.
        connect(button, &QAbstractButton::clicked, this, typed);
    }
}
