/*
 * Creates the actions of a dialog and ties buttons to them through two signal connections: the
 * action's changed signal refreshes the button, and the button's click triggers the action. Both
 * connections hang on a small QObject kept as a child of the button, so that child is the only
 * record of a binding. The public bind functions differ only in the caption rule they hand to
 * bindButton.
 */
#include "framework/forms/DialogActions.h"

#include "platform/ResourceString.h"

#include <QAbstractButton>
#include <QAction>
#include <QPointer>
#include <QWidget>

QAction* CreateDialogAction(QWidget* dialog, const char* name, const ResourceString& caption,
                            const ResourceString& hint, const QKeySequence& shortcut)
{
    auto* action = new QAction(caption, dialog);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(hint);
    action->setStatusTip(hint);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    // Having the dialog as parent only settles ownership; adding the action to it is what makes
    // the shortcut work there.
    dialog->addAction(action);
    return action;
}

namespace {

// The binding lives as a child of its button; deleting it drops its connections.
constexpr const char* kBindingName = "rzActionBinding";

QObject* bindingOf(QAbstractButton* button)
{
    return button->findChild<QObject*>(QLatin1String(kBindingName), Qt::FindDirectChildrenOnly);
}

enum class TButtonCaption { Always, Never, WithoutPicture };

void bindButton(QAbstractButton* button, QAction* action, TButtonCaption caption)
{
    // The old binding goes first, or a click would trigger the previous action as well as the new
    // one.
    UnbindActionButton(button);
    auto* binding = new QObject(button);
    binding->setObjectName(QLatin1String(kBindingName));
    const auto show = [button, action, caption] {
        // Under WithoutPicture an action "Edit" with no icon shows "Edit"; once it gets an icon,
        // the changed signal runs this again and the text becomes empty.
        const bool withCaption = caption == TButtonCaption::Always
                                 || (caption == TButtonCaption::WithoutPicture && action->icon().isNull());
        button->setText(withCaption ? action->text() : QString());
        button->setIcon(action->icon());
        button->setToolTip(action->toolTip());
        button->setEnabled(action->isEnabled());
    };
    show();
    button->setVisible(action->isVisible());
    // The changed signal comes for a new text or icon too, so the closure remembers the last
    // visibility and calls setVisible only when it flips. Calling it each time would bring back a
    // button the window had hidden.
    QObject::connect(action, &QAction::changed, binding, [button, action, show, lastVisible = action->isVisible()]() mutable {
        show();
        if (action->isVisible() != lastVisible) {
            lastVisible = action->isVisible();
            button->setVisible(lastVisible);
        }
    });
    // The button may outlive the action: the QPointer is then null and a click does nothing.
    QObject::connect(button, &QAbstractButton::clicked, binding, [action = QPointer<QAction>(action)] {
        if (action)
            action->trigger();
    });
}

} // namespace

void NameActions(std::initializer_list<std::pair<QAction*, const char*>> actions)
{
    for (const auto& [action, name] : actions)
        action->setObjectName(QString::fromLatin1(name));
}

void BindActionButton(QAbstractButton* button, QAction* action)
{
    bindButton(button, action, TButtonCaption::Always);
}

void BindPictureButton(QAbstractButton* button, QAction* action)
{
    bindButton(button, action, TButtonCaption::Never);
}

void BindPictureOrCaptionButton(QAbstractButton* button, QAction* action)
{
    bindButton(button, action, TButtonCaption::WithoutPicture);
}

void UnbindActionButton(QAbstractButton* button)
{
    // For a button without a binding this deletes null, which does nothing.
    delete bindingOf(button);
}
