#pragma once
// The window of a tree lookup: a modal data window with a find box, an optional state check
// box and a data tree over a copy of the lookup's tree structure. Its filters are the tree's
// search text and state filter; searching rebuilds the tree, which then shows the matching
// nodes with their ancestors. A node is chosen by OK, Enter or a double click on a leaf (on a
// branch with Ctrl held, which then neither opens nor closes it); nodes the lookup does not
// allow (branches when only leaves count, the root when it may not be chosen) cannot be
// chosen. The window keeps its size and the tree's order under the lookup's settings key,
// never its position or filters.
#include "framework/pickers/LookUpWindow.h"

#include <QString>

#include <cstdint>

class QAction;
class QMenu;
class TCustomTreeLookUp;
class TDBFClearFilters;
class TDBFRefreshRecords;
class TDBTreeCommands;
class TDBTreeNode;
class TDBTreeView;

class TTreeLookUpForm : public TLookUpWindow {
    Q_OBJECT
public:
    explicit TTreeLookUpForm(TCustomTreeLookUp* lookUp);
    // Tells the lookup that its window is gone.
    ~TTreeLookUpForm() override;

    TCustomTreeLookUp* LookUp() const { return lookUp_; }

    // Controls.
    TLazyGroupBox* TreeBox = nullptr;
    TDBTreeView* DirectoryTree = nullptr;
    QMenu* PopupMenu = nullptr;

    // Actions.
    TDBTreeCommands* TreeCommands = nullptr; // expand, collapse, the order
    TDBFClearFilters* acDBFClearFilters = nullptr;
    TDBFRefreshRecords* acDBFRefreshRecords = nullptr;
    QAction* acActivateTree = nullptr;

    // The hooks of the base form.
    bool ValidateFilters(TDBFormFilter* filters) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void ClearFilters() override;
    void LoadSettings(TBaseRegistryController* store) override;
    void ApplyFilters(TDBFormFilter* filters) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

    // Handlers.
    // acSelect follows whether the node may be chosen; the tree commands follow the node.
    void DirectoryTreeChange(TDBTreeNode* node);
    // The clerk's opening and closing of a node are refused while Ctrl is held; the window's own
    // opening of a refreshed tree never is.
    bool DirectoryTreeExpanding(TDBTreeNode* node);
    bool DirectoryTreeCollapsing(TDBTreeNode* node);
    void DirectoryTreeDblClick(Qt::KeyboardModifiers modifiers);
    // Enter on a node chooses it; true when the key was used.
    bool DirectoryTreeKeyDown(int key, Qt::KeyboardModifiers shift);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildActions();

    TCustomTreeLookUp* lookUp_;
};
