#pragma once
// What the list windows (the simple list handbook, the list lookup, the line multi-selector)
// build alike: the search controls of their filter box (the label "Знайти" naming the search
// edit, which starts with the wildcard, a flat find button showing its image only, and the
// state check box), the group box that holds their data grid and the window's form and
// grid actions. Places are design rectangles (96 pixels per inch) scaled for the window; each
// window sets what is its own afterwards.
#include "framework/grid/DBExtFwd.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <initializer_list>
#include <type_traits>

class QAction;
class QLabel;
class QMenu;
class QToolButton;
class QWidget;
class TControlAnchors;

namespace rz::pickers {

// Where the search controls stand in their box, their anchors (0: none) and object names.
struct TSearchControlsDesign {
    QPoint Label;
    QRect Edit;
    QRect FindButton;
    QRect CheckBox;
    unsigned EditAnchors = 0;
    unsigned FindButtonAnchors = 0;
    unsigned CheckBoxAnchors = 0;
    const char* LabelName = "FindLabel";
    const char* EditName = "FindEdit";
    const char* CheckBoxName = "StateBox";
};

struct TSearchControls {
    QLabel* Label = nullptr;
    TLazyEdit* Edit = nullptr;
    QToolButton* FindButton = nullptr;
    TLazyCheckBox* CheckBox = nullptr;
};

// Builds the search controls in the box; the anchors are those of the box's own children.
TSearchControls BuildSearchControls(TDBExtForm* window, QWidget* box, TControlAnchors* anchors,
                                    const QString& labelText, const TSearchControlsDesign& design);

// A group box of the window holding a grid that fills it as the box changes size. The grid's
// titles are centred and can be moved, its layout is kept under "Grid", and it asks its
// window for its context menu.
TDBExtGrid* BuildListBox(TDBExtForm* window, TControlAnchors* anchors, const QRect& box, unsigned boxAnchors,
                         const QRect& grid, const char* gridName, TLazyGroupBox*& listBox);

// The window's own form actions: bound to the window, their shortcuts working anywhere in it.
void AddWindowActions(TDBExtForm* window, std::initializer_list<TDBFCustomAction*> actions);
// Makes the window's standard actions, each of the class its member is declared with, and adds
// them in the order given, as AddWindowActions does.
template <class... Actions> void NewWindowActions(TDBExtForm* window, Actions*&... actions)
{
    static_assert((std::is_base_of_v<TDBFCustomAction, Actions> && ...), "a window's standard action");
    ((actions = new Actions(window)), ...);
    AddWindowActions(window, {actions...});
}
// Grid actions of the window, their shortcuts working anywhere in it; with a grid they act on it.
void AddGridActions(TDBExtForm* window, TDBExtGrid* grid, std::initializer_list<TDBGActions*> actions);
// Makes the window's grid actions, each of the class its member is declared with, and adds them
// in the order given, as AddGridActions does.
template <class... Actions> void NewGridActions(TDBExtForm* window, TDBExtGrid* grid, Actions*&... actions)
{
    static_assert((std::is_base_of_v<TDBGActions, Actions> && ...), "a grid action");
    ((actions = new Actions(window)), ...);
    AddGridActions(window, grid, {actions...});
}

// A menu item of its own that shows and runs the action, so that a window can hide the item
// while the action (and its shortcut) stays.
QAction* AddMenuItem(QMenu* menu, QAction* action);

} // namespace rz::pickers
