#pragma once
// The actions of a plain dialog and the buttons bound to them: a button shows its action's
// caption, image, hint, state and visibility as they change, and a click runs the action.
#include <QKeySequence>

class QAbstractButton;
class QAction;
class QWidget;
class ResourceString;

// An action of the dialog, known by its name, with its caption, hint and shortcut (none when
// empty); the dialog owns it and its shortcut works anywhere in the dialog.
QAction* CreateDialogAction(QWidget* dialog, const char* name, const ResourceString& caption,
                            const ResourceString& hint, const QKeySequence& shortcut);
void BindActionButton(QAbstractButton* button, QAction* action);
