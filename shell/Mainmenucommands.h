#pragma once
// The commands of the main window's menus: the caption, hint and shortcut of every action of
// its action list, the commands that open a window by its code, and the menu tree with the
// standard edit popup menu and the tool-bar popup menu. The actions themselves belong to the
// main window; this unit finds them by name.
#include "shell/Windowcodes.h"

#include <QList>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

using TActionByName = std::function<QAction*(const QString& name)>;

// "tool tip|status text", or one text for both.
void ApplyHint(QAction* action, const QString& hint);

// Captions, hints and shortcuts of the main window's actions, those of the window-opening
// commands included.
void ApplyActionTexts(const TActionByName& actionByName);

// A command that opens a window through the dispatcher: its action, the window code, the
// modal flag it passes and the key value of its opening parameters (0: no parameters).
struct TOpenWindowCommand {
    const char* Name;
    TWindowCode Code;
    bool Modal;
    int KeyValue;
};
QList<TOpenWindowCommand> OpenWindowCommands();

struct TMainMenus {
    QMenu* Window = nullptr;       // the frame's window menu; the open windows follow its items
    QMenu* StdEdit = nullptr;      // the popup menu of every edit field
    QMenu* ToolBarPopup = nullptr; // the popup menu of the tool bars
};
// Fills the menu bar with the menu tree and makes the two popup menus, owned by the owner.
TMainMenus BuildMainMenus(QMenuBar* bar, QWidget* owner, const TActionByName& actionByName);

// The submenu is enabled exactly while one of its visible items is, and follows them as they
// change (the items it holds now).
void FollowItemsEnabled(QMenu* submenu);
