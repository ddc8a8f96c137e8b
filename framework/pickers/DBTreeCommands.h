#pragma once
// The commands that the windows with a data tree give their tree: expand and collapse the
// selected node (not recursively) or the whole tree, and the order of the nodes by name
// (ascending, descending, or the structure's default order) as a group of three checkable
// actions. The four node commands are enabled as the selected node allows; a change of the
// order is told to the window, which refreshes the tree in the new order. The order is kept
// in the window's state as "TreeSortOrder" (0 unsorted, 1 descending, 2 ascending).
#include "framework/grid/DBExtGridColumns.h" // TSortMarker

#include <QObject>

#include <functional>

class QAction;
class QMenu;
class TBaseRegistryController;
class TDBTreeNode;
class TDBTreeView;

class TDBTreeCommands : public QObject {
public:
    // The actions belong to the window; a failure of a command is shown over it.
    TDBTreeCommands(QWidget* window, TDBTreeView* tree);

    QAction* acExpand = nullptr;
    QAction* acExpandAll = nullptr;
    QAction* acCollapse = nullptr;
    QAction* acCollapseAll = nullptr;
    QAction* acAscend = nullptr;
    QAction* acDescent = nullptr;
    QAction* acUnsorted = nullptr;

    // Told after a command changed the nodes or the order; the window refreshes on an order.
    std::function<void()> OnNodesChanged;
    std::function<void()> OnOrderChanged;

    // Expand is enabled for a node with children that is closed, collapse for an open node;
    // expand all and collapse all while the tree has nodes. Without a node all four are off,
    // and the whole-tree pair too unless wholeTreeWithoutNode.
    void Update(TDBTreeNode* node, bool wholeTreeWithoutNode = true);
    void Update();
    // The "Сортування" submenu of a popup menu.
    QMenu* AddSortMenu(QMenu* popup);

    // Sets the tree's order and checks its action, without a refresh.
    void SetSortMarker(TSortMarker marker);
    // "TreeSortOrder" of the store's current key, when it is there.
    void LoadSortOrder(TBaseRegistryController* store);
    void SaveSortOrder(TBaseRegistryController* store) const;

private:
    void sortBy(QAction* action);

    QWidget* window_;
    TDBTreeView* tree_;
};
