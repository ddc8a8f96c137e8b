#include "framework/forms/DialogActions.h"

#include "platform/ResourceString.h"

#include <QAbstractButton>
#include <QAction>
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
    dialog->addAction(action);
    return action;
}

void BindActionButton(QAbstractButton* button, QAction* action)
{
    const auto show = [button, action] {
        button->setText(action->text());
        button->setIcon(action->icon());
        button->setToolTip(action->toolTip());
        button->setEnabled(action->isEnabled());
        button->setVisible(action->isVisible());
    };
    show();
    QObject::connect(action, &QAction::changed, button, show);
    QObject::connect(button, &QAbstractButton::clicked, action, [action] { action->trigger(); });
}
