#pragma once
// The generic window of a hierarchical handbook: a data tree in place of the list grid, with
// the filter box, the main buttons and the layout of the handbook windows (THandbookWindow),
// and the tree commands (expand, collapse, order by name). The heir describes its table in
// InitTree, run once while the window is made, by filling the tree's structure, and supplies
// the record actions; edit and delete are offered while the tree has nodes, and they act on the
// selected node's record. The tree reads in a transaction of its own; the search edit and the
// state box narrow it at the next refresh, and the state box is kept in the window's state as
// "StateFlag" when the filters are saved.
#include "framework/foundation/Dbextfilters.h"
#include "framework/pickers/HandbookWindow.h"

#include <cstdint>

class QAction;
class QMenu;
class TDBTreeCommands;
class TDBTreeNode;
class TDBTreeView;

class TSimpleTreeHandbookForm : public THandbookWindow {
    Q_OBJECT
public:
    TSimpleTreeHandbookForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                            std::int32_t iconIndex, std::int32_t windowCode, bool modal,
                            TDBFormFilter* openParams);
    ~TSimpleTreeHandbookForm() override;

    // Controls.
    TLazyGroupBox* TreeBox = nullptr;
    TDBTreeView* ListTree = nullptr;

    // The tree commands: expand, expand all, collapse, collapse all and the order by name.
    TDBTreeCommands* TreeCommands = nullptr;
    QAction* acTreeActivate = nullptr;

    // The window's own hooks.
    // A base SELECT for the heir's own statements; this class never asks for it.
    virtual void GetBaseSQL(QString& text);
    // Describes the tree: its structure, images and events.
    virtual void InitTree();
    virtual void FormClosing();
    // The tree commands as the node allows, and edit and delete while the tree has nodes.
    virtual void UpdateTreeActions(TDBTreeNode* node);

    // Hooks of the base form.
    bool ValidateFilters(TDBFormFilter* filters) override;
    // Rebuilds the tree and selects the node of the filters' key (consumed) or else of the key.
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    // The selected node's key; 0 without a node.
    std::int32_t GetCurrentRecordId() override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

    // Event handlers.
    void ListTreeChange(TDBTreeNode* node);
    void acTreeActivateExecute();

private:
    void buildWindow();
    void buildActions();
    void buildPopupMenu();
};
