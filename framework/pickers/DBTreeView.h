#pragma once
// The data tree: a self-referencing handbook table, described by the view's TTreeStructure,
// shown as a tree that is read one level at a time. The root level is read on a refresh and a
// node's children when the node is opened; until then a node carries one empty placeholder
// child when it has children (or, under a filter, children that match), so it shows its
// expand button without its children having been read. A search text, a state and extra
// conditions narrow the tree to the rows that match or have a match below them, which the
// database answers through the structure's line-tree query. A refresh opens again the nodes
// that were open before it and selects a node by key.
//
// Every database error met while a level is read goes to the framework's error road with the
// view's ModuleId as the window code.
//
// A change of the selected node is told through OnChange: at once, or with a ChangeDelay a
// single-shot timer started anew by every change, so that quick changes (keys held down, a
// rebuild that selects node after node) are told once, for the node selected at the end.
// With MultiSelect the user selects several nodes with Shift and Ctrl; with DragSource a drag
// of the selected nodes starts from the tree (it carries DragMimeType and the tree as its
// source; the target asks the tree for its selection).
#include "framework/pickers/TreeStructure.h"
#include "platform/Variants.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <functional>
#include <memory>

class TDBCustomTreeView;
class TIBDatabase;
class TIBQuery;
class TIBTransaction;
class TLocalDataModule;

// One node of a data tree: the row's key and parent key, and whether the row has children in
// the table (whatever the filters say).
class TDBTreeNode : public QTreeWidgetItem {
public:
    static constexpr int NodeType = QTreeWidgetItem::UserType + 0x106;

    TDBTreeNode();
    ~TDBTreeNode() override;

    Variant Id;
    Variant ParentId;
    bool HasChild = false;

    // The item's texts and flags, then the three row values.
    void Assign(const TDBTreeNode& source);

    QString Text() const { return text(0); }
    // 0 for a top node.
    int Level() const;
    TDBTreeNode* Parent() const;
    int Count() const { return childCount(); }
    TDBTreeNode* Item(int index) const;
    TDBTreeNode* GetFirstChild() const { return Item(0); }
    bool Expanded() const { return isExpanded(); }
    // Through the view's expansion check, which reads the node's children again.
    void Expand(bool recursive);
    void Collapse(bool recursive);

    // Indexes into the view's Images (-1: none); the selected index is shown while the node is
    // selected.
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index);
    // Shows the images of the indexes again (the view's image list changed).
    void UpdateImages();

private:
    TDBCustomTreeView* view() const;

    int imageIndex_ = -1;
    int selectedIndex_ = -1;
};

// Told that the selected node changed; node: the one selected now, null for none.
using TTVChangedEvent = std::function<void(QObject* sender, TDBTreeNode* node)>;

// The tree control whose every node is a TDBTreeNode, with the node operations the data
// windows use: adding nodes through the node factory, the nodes in node order, the selected
// node, expansion through a check that may refuse it, and grouped updates.
class TDBCustomTreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TDBCustomTreeView(QWidget* owner = nullptr);
    ~TDBCustomTreeView() override;

    // Adds a node made by CreateNode under the parent (a top node without one).
    TDBTreeNode* AddChildNode(TDBTreeNode* parent, const QString& text);
    // Every node in node order: a node, then its children, then its next sibling.
    QList<TDBTreeNode*> Items() const;
    int NodeCount() const;
    TDBTreeNode* GetFirstNode() const;
    TDBTreeNode* Selected() const;
    void SetSelected(TDBTreeNode* node);
    // The selected nodes in node order (the current node alone without MultiSelect).
    QList<TDBTreeNode*> Selections() const;
    int SelectionCount() const { return int(Selections().size()); }

    // The delay (ms) of OnChange after the last change of the selected node; 0: at once.
    int ChangeDelay() const { return changeDelay_; }
    void SetChangeDelay(int milliseconds);
    TTVChangedEvent OnChange;
    // Several nodes may be selected, with Shift (a range of the shown nodes) and Ctrl.
    bool MultiSelect() const;
    void SetMultiSelect(bool value);
    // A drag of the selection starts from the tree.
    bool DragSource() const { return dragEnabled(); }
    void SetDragSource(bool value);
    static const QString DragMimeType;

    // The node images (not owned; null: none) and the state images the owner keeps with them.
    const QList<QIcon>* Images() const { return images_; }
    void SetImages(const QList<QIcon>* images);
    const QList<QIcon>* StateImages = nullptr;

    // Expands a node that has children when the expansion check allows it; recursively also
    // every child it then has. Collapsing asks the collapse check the same way.
    void ExpandNode(TDBTreeNode* node, bool recursive);
    void CollapseNode(TDBTreeNode* node, bool recursive);
    void FullExpand();
    void FullCollapse();

    // While a check is asked: true when the user's click or key opens or closes the node, false
    // when code does (a refresh opening again what was open, the expand and collapse commands).
    bool TogglingByUser() const { return togglingByUser_; }

    // Repaints once after the last EndUpdate.
    void BeginUpdate();
    void EndUpdate();

protected:
    // The node factory.
    virtual TDBTreeNode* CreateNode();
    // Asked before a node opens, by the user or by code; false keeps it closed.
    virtual bool CanExpand(TDBTreeNode* node);
    // Asked before a node closes, by the user or by code; false keeps it open.
    virtual bool CanCollapse(TDBTreeNode* node);
    void startDrag(Qt::DropActions supportedActions) override;

private:
    void userToggled(QTreeWidgetItem* item, bool expanded);
    void selectionMoved();
    void fireChange();

    int changeDelay_ = 0;
    QTimer changeTimer_;
    const QList<QIcon>* images_ = nullptr;

    int updateLock_ = 0;
    int expanding_ = 0;
    bool togglingByUser_ = false;
};

// Called for every node made from a row, with the query on that row.
using TOnBuildNode = std::function<void(TDBTreeNode* node, TIBQuery* dataSet)>;
// Called before a node opens, after its children were read, or before it closes; clear
// allowExpansion to refuse.
using TTVExpandingEvent = std::function<void(QObject* sender, TDBTreeNode* node, bool& allowExpansion)>;

class TDBTreeView : public TDBCustomTreeView {
    Q_OBJECT
public:
    explicit TDBTreeView(QWidget* owner = nullptr);
    ~TDBTreeView() override;

    // The tree has been built.
    bool Active() const { return active_; }
    void SetActive(bool value);
    // After a refresh with nothing to open again, the whole tree is expanded.
    bool FullExpandedBuild() const { return fullExpandedBuild_; }
    void SetFullExpandedBuild(bool value);
    // The same, only while a search text is given.
    bool FullExpandIfSearch() const { return fullExpandIfSearch_; }
    void SetFullExpandIfSearch(bool value);
    // Owned by the view; any change of it empties the tree until the next refresh.
    TTreeStructure* TreeStructure() const { return structure_.get(); }
    TIBDatabase* IBDatabase() const { return database_; }
    void SetIBDatabase(TIBDatabase* database);
    // Null: the view reads in a transaction of its own, committed after every level.
    TIBTransaction* IBTransaction() const { return transaction_; }
    void SetIBTransaction(TIBTransaction* transaction);

    // The window code passed with the view's database errors.
    int ModuleId = 0;
    // The search text for the name column; setting it does not refresh.
    QString SearchStr;
    // Ordering by the name column chosen by the user; smNoneEh leaves the default order.
    TSortMarker SortMarker = smNoneEh;
    TOnBuildNode OnBuildNode;
    TTVExpandingEvent OnExpanding;
    TTVExpandingEvent OnCollapsing;
    // Set while the owner sets the view up as a whole (as from a saved design): structure
    // changes keep the tree, activation without a database stays on, and binding a database
    // to an active view builds it at once; nothing is expanded in full meanwhile.
    bool Loading = false;

    // Rebuilds the tree, opens again the nodes that were open and selects the node of the key
    // (the first node when the key is Unassigned or not among the loaded nodes).
    void RefreshTree(const Variant& key = Variant());
    // The level query's parameters: "PARENTID" the parent key, "STATE" the structure's state,
    // each when the query has it.
    virtual void SetQueryParams(TIBQuery* query, const Variant& parentKey);

protected:
    // The view's query; null while there is no database.
    TIBQuery* DataSet() const;
    TLocalDataModule* DataModule() const { return module_.get(); }

    bool CanExpand(TDBTreeNode* node) override;
    bool CanCollapse(TDBTreeNode* node) override;
    // Replaces the children of the parent node (every node without one) by the rows of the
    // level; false without a database, else true or the error processing's answer.
    bool LoadLevel(const Variant& parentKey, TDBTreeNode* parentNode, bool rootLevel);
    // The SELECT of one level; empty for an incomplete structure.
    QString LevelQueryText(const Variant& parentKey, bool rootLevel) const;
    // "EXISTS(...)" over the line-tree query for the row of the alias; empty without one.
    QString SubtreeCondition(const QString& alias) const;

private:
    void rebuildDataModule();
    void deactivate();
    void structureChanged();
    bool searching() const;
    // The row's own match: the search text, the state and the extra conditions.
    QString matchCondition(const QString& alias) const;

    std::unique_ptr<TTreeStructure> structure_;
    std::unique_ptr<TLocalDataModule> module_;
    TIBDatabase* database_ = nullptr;
    TIBTransaction* transaction_ = nullptr;
    bool active_ = false;
    bool fullExpandedBuild_ = false;
    bool fullExpandIfSearch_ = false;
};
