/*
 * Appends groups of actions to a menu, new or existing, through one shared routine.
 */
#include "framework/forms/ActionGroupsMenu.h"

#include <QMenu>

QMenu* NewActionGroupsMenu(QWidget* owner, const char* name, std::initializer_list<QList<QAction*>> groups)
{
    auto* menu = new QMenu(owner);
    menu->setObjectName(QString::fromLatin1(name));
    AddActionGroups(menu, groups);
    return menu;
}

QList<QAction*> AddActionGroups(QMenu* menu, std::initializer_list<QList<QAction*>> groups)
{
    QList<QAction*> separators;
    for (const QList<QAction*>& group : groups) {
        // An empty menu gets no leading separator: three non-empty groups added to it return two
        // separators.
        if (!menu->actions().isEmpty())
            separators << menu->addSeparator();
        menu->addActions(group);
    }
    return separators;
}
