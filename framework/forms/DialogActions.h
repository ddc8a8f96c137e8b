#pragma once
// The actions of a plain dialog and the buttons bound to them: a button shows its action's
// caption, image, hint, state and visibility as they change, and a click runs the action.
// A binding lasts until the button is bound to another action or let go of.
#include <QKeySequence>

#include <initializer_list>
#include <utility>

class QAbstractButton;
class QAction;
class QWidget;
class ResourceString;

// An action of the dialog, known by its name, with its caption, hint and shortcut (none when
// empty); the dialog owns it and its shortcut works anywhere in the dialog.
QAction* CreateDialogAction(QWidget* dialog, const char* name, const ResourceString& caption,
                            const ResourceString& hint, const QKeySequence& shortcut);
// Gives each action its name, by which the window's keys and the user's tools find it.
void NameActions(std::initializer_list<std::pair<QAction*, const char*>> actions);
// Binds the button to the action (in place of any action it had): it shows what the action
// shows now, follows later changes, and runs the action when clicked. Its visibility follows
// only the action's own changes of visibility, so that a button the window hid stays hidden.
void BindActionButton(QAbstractButton* button, QAction* action);
// The same for a picture button: it shows the action's image and hint, never its caption.
void BindPictureButton(QAbstractButton* button, QAction* action);
// The same for a small button: it shows the action's image alone where the action has one, and
// its caption where it has none.
void BindPictureOrCaptionButton(QAbstractButton* button, QAction* action);
// Lets go of the button's action: the button keeps what it shows and runs nothing.
void UnbindActionButton(QAbstractButton* button);
