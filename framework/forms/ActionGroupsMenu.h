#pragma once
// A window's popup menu described as groups of its actions: each group follows the one before
// it after a separator, so that a menu reads as the list of its groups.
#include <QList>

#include <initializer_list>

class QAction;
class QMenu;
class QWidget;

// A new menu of owner, named for the window's tests and settings, holding the groups.
QMenu* NewActionGroupsMenu(QWidget* owner, const char* name, std::initializer_list<QList<QAction*>> groups);
// The groups added at the end of menu, after a separator when the menu holds anything. The
// separators come back in the order of the groups they open, for a window that hides a group.
QList<QAction*> AddActionGroups(QMenu* menu, std::initializer_list<QList<QAction*>> groups);
