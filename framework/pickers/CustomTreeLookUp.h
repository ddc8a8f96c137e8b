#pragma once
// The directory lookup of a hierarchical handbook: the user picks one node of a
// self-referencing table, described by the lookup's TTreeStructure. The search answers the
// keys of the rows below the structure's root (the root's own row too when it may be chosen)
// whose names match, through the structure's line-tree query; the chosen row is read again by
// its key with the item query. When the search does not settle the choice the lookup shows
// TTreeLookUpForm, a tree with a search box; the window works on a copy of the structure, so
// what the user filters there stays in the window.
#include "framework/pickers/DirectoryLookUp.h"

#include <QIcon>
#include <QList>

#include <memory>

class TDBTreeNode;
class TTreeLookUpForm;
class TTreeStructure;

class TCustomTreeLookUp : public TDirectoryLookUp {
public:
    TCustomTreeLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit,
                      TIBTransaction* transaction);
    ~TCustomTreeLookUp() override;

    TTreeLookUpForm* TreeForm = nullptr;       // the window while it is shown; not owned
    const QList<QIcon>* Images = nullptr;      // node images of the window's tree; not owned
    Variant SelectedId;                        // the chosen key, read by the item query
    bool LeavesOnly = false;                   // only rows without children are found and chosen
    bool RootSelectable = true;                // the root row is found and chosen too
    const QList<QIcon>* StateImages = nullptr; // not owned
    QString TreeCaption;                       // caption of the window's tree box; empty: none
    TTreeStructure* TreeStructure() const { return treeStructure_.get(); }

    // Shows the tree window (again at once after a reset of its settings); 1 when a node was
    // chosen (SelectedId holds its key), else 2.
    std::int32_t ShowLookUpForm(TDBExtForm* ownerForm, TDBExtForm*& lookUpForm) override;
    // The row of SelectedId (the single search hit's key when none was chosen) by its key;
    // empty for an incomplete structure.
    QString GetItemSQL(TIBQuery* dataSet) override;
    // The keys of the matching rows below the root; empty without a line-tree query.
    QString GetSearchSQL() override;
    // "ID" of the item query, "ROOTID" and "STATE" of the search, each when the query has it.
    void SetQueryParams(TIBQuery* query, std::int32_t queryKind, TIBQuery* itemQuery) override;

    // The hooks of the tree lookups, in the order of their slots.
    // Called for every node the window's tree builds, on the node's row (node images).
    virtual void BuildNode(TDBTreeNode* node, TIBQuery* dataSet);
    // The filter timer's end: with auto refresh on, the window's tree is searched again.
    virtual void AutoRefresh();

    // Whether the node may be chosen: a node, a leaf when LeavesOnly, not the root unless
    // RootSelectable.
    bool CanSelectNode(const TDBTreeNode* node) const;

private:
    std::unique_ptr<TTreeStructure> treeStructure_;
};
