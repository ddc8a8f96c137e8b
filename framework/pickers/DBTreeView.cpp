/*
 * Shows a self-referencing table as a tree whose levels are read with one shared query.
 * RefreshTree notes the open nodes, reads the top level through LoadLevel and opens the noted
 * nodes again; opening a node, by code or by the user, passes through CanExpand, which replaces
 * its children with freshly read rows. Node pointers below a reopened or refreshed node are
 * therefore short-lived, and rows are matched by Id instead. The expanding_ counter separates
 * openings made by code from those of the user, and a nested lock holds back repainting while
 * levels are replaced.
 */
#include "framework/pickers/DBTreeView.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"

#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QScopedValueRollback>

#include <algorithm>
#include <exception>
#include <vector>

namespace {

// LevelQueryText gives its two count columns these aliases and LoadLevel reads them back, so both
// sides have to use the same constants.
const QString hasChildField = QStringLiteral("HASCHILD");
const QString canExpandField = QStringLiteral("CANEXPAND");

// Holds the view's repainting until the scope ends, also when a read raises.
class UpdateScope {
public:
    explicit UpdateScope(TDBCustomTreeView* view) : view_(view) { view_->BeginUpdate(); }
    ~UpdateScope() { view_->EndUpdate(); }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;

private:
    TDBCustomTreeView* view_;
};

void collectNodes(QTreeWidgetItem* item, QList<TDBTreeNode*>& nodes)
{
    // The node goes in before its children, which yields node order. Placeholders are nodes too
    // and are collected with the rest.
    if (auto* node = dynamic_cast<TDBTreeNode*>(item))
        nodes << node;
    for (int i = 0; i < item->childCount(); ++i)
        collectNodes(item->child(i), nodes);
}

} // namespace

// ---- TDBTreeNode -----------------------------------------------------------------------------

TDBTreeNode::TDBTreeNode() : QTreeWidgetItem(NodeType) {}

TDBTreeNode::~TDBTreeNode() = default;

void TDBTreeNode::Assign(const TDBTreeNode& source)
{
    // The base assignment copies the item's data and flags but not its children or its place in a
    // tree, so the copy starts without a branch.
    QTreeWidgetItem::operator=(source);
    Id = source.Id;
    ParentId = source.ParentId;
    HasChild = source.HasChild;
    imageIndex_ = source.imageIndex_;
    selectedIndex_ = source.selectedIndex_;
}

void TDBTreeNode::SetImageIndex(int index)
{
    // The index is kept even when the node is in no view yet, but then no icon can be found;
    // UpdateImages has to run again once the node has been added.
    imageIndex_ = index;
    UpdateImages();
}

void TDBTreeNode::SetSelectedIndex(int index)
{
    selectedIndex_ = index;
    UpdateImages();
}

void TDBTreeNode::UpdateImages()
{
    const TDBCustomTreeView* owner = view();
    const QList<QIcon>* images = owner ? owner->Images() : nullptr;
    const auto image = [images](int index) {
        // An index of -1, one past the end of the list or a missing list gives a null icon instead
        // of an out-of-range read.
        return images && index >= 0 && index < images->size() ? images->at(index) : QIcon();
    };
    const QIcon normal = image(imageIndex_);
    const QIcon selected = image(selectedIndex_);
    if (normal.isNull() && selected.isNull()) {
        setIcon(0, QIcon());
        return;
    }
    QIcon icon;
    // owner is not null here: a non-null icon can only have come from its image list.
    const QSize size = owner->iconSize().isValid() ? owner->iconSize() : QSize(16, 16);
    if (!normal.isNull())
        icon.addPixmap(normal.pixmap(size), QIcon::Normal);
    // Without a Selected pixmap Qt would derive a tinted one from the normal image, so the normal
    // image is set for that state as well.
    icon.addPixmap((selected.isNull() ? normal : selected).pixmap(size), QIcon::Selected);
    setIcon(0, icon);
}

int TDBTreeNode::Level() const
{
    int level = 0;
    // Counts the ancestors: a top node has none and gives 0, its grandchild gives 2.
    for (const QTreeWidgetItem* item = parent(); item; item = item->parent())
        ++level;
    return level;
}

TDBTreeNode* TDBTreeNode::Parent() const
{
    return dynamic_cast<TDBTreeNode*>(parent());
}

TDBTreeNode* TDBTreeNode::Item(int index) const
{
    return dynamic_cast<TDBTreeNode*>(child(index));
}

TDBCustomTreeView* TDBTreeNode::view() const
{
    return qobject_cast<TDBCustomTreeView*>(treeWidget());
}

void TDBTreeNode::Expand(bool recursive)
{
    if (TDBCustomTreeView* tree = view())
        tree->ExpandNode(this, recursive);
}

void TDBTreeNode::Collapse(bool recursive)
{
    if (TDBCustomTreeView* tree = view())
        tree->CollapseNode(this, recursive);
}

// ---- TDBCustomTreeView -----------------------------------------------------------------------

const QString TDBCustomTreeView::DragMimeType = QStringLiteral("application/x-rz-tree-nodes");

TDBCustomTreeView::TDBCustomTreeView(QWidget* owner) : QTreeWidget(owner)
{
    setColumnCount(1);
    setHeaderHidden(true);
    header()->setStretchLastSection(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt emits these signals for setExpanded calls in code as well as for clicks and keys;
    // userToggled tells them apart by expanding_.
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { userToggled(item, true); });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { userToggled(item, false); });
    changeTimer_.setSingleShot(true);
    connect(&changeTimer_, &QTimer::timeout, this, &TDBCustomTreeView::fireChange);
    connect(this, &QTreeWidget::currentItemChanged, this, &TDBCustomTreeView::selectionMoved);
}

TDBCustomTreeView::~TDBCustomTreeView()
{
    // The nodes go with the control after the timer: no change is told any more.
    OnChange = nullptr;
    // The base destructor runs after changeTimer_ and the other members are destroyed, so a late
    // change of the current item must not reach selectionMoved.
    disconnect(this, &QTreeWidget::currentItemChanged, this, &TDBCustomTreeView::selectionMoved);
    changeTimer_.stop();
}

TDBTreeNode* TDBCustomTreeView::CreateNode()
{
    return new TDBTreeNode();
}

bool TDBCustomTreeView::CanExpand(TDBTreeNode*)
{
    return true;
}

bool TDBCustomTreeView::CanCollapse(TDBTreeNode*)
{
    return true;
}

TDBTreeNode* TDBCustomTreeView::AddChildNode(TDBTreeNode* parent, const QString& text)
{
    TDBTreeNode* node = CreateNode();
    // The text is set while the node is still detached, so no itemChanged signal goes out for it.
    // Adding it then hands ownership to the parent or the tree.
    node->setText(0, text);
    if (parent)
        parent->addChild(node);
    else
        addTopLevelItem(node);
    return node;
}

QList<TDBTreeNode*> TDBCustomTreeView::Items() const
{
    QList<TDBTreeNode*> nodes;
    for (int i = 0; i < topLevelItemCount(); ++i)
        collectNodes(topLevelItem(i), nodes);
    return nodes;
}

int TDBCustomTreeView::NodeCount() const
{
    // Placeholders are included, so an unopened top node with children counts as 2; RefreshTree
    // relies on this.
    return int(Items().size());
}

TDBTreeNode* TDBCustomTreeView::GetFirstNode() const
{
    return dynamic_cast<TDBTreeNode*>(topLevelItem(0));
}

TDBTreeNode* TDBCustomTreeView::Selected() const
{
    // This is the current item, not the highlighted one: with MultiSelect a Ctrl click can leave
    // the current node unselected.
    return dynamic_cast<TDBTreeNode*>(currentItem());
}

void TDBCustomTreeView::SetSelected(TDBTreeNode* node)
{
    setCurrentItem(node);
}

QList<TDBTreeNode*> TDBCustomTreeView::Selections() const
{
    QList<TDBTreeNode*> nodes;
    if (!MultiSelect()) {
        if (TDBTreeNode* node = Selected())
            nodes << node;
        return nodes;
    }
    // Walking all nodes gives tree order, whatever the order in which the user picked them.
    for (TDBTreeNode* node : Items())
        if (node->isSelected())
            nodes << node;
    return nodes;
}

void TDBCustomTreeView::SetChangeDelay(int milliseconds)
{
    // A negative delay becomes 0. A timer already running keeps the delay it was started with.
    changeDelay_ = std::max(0, milliseconds);
}

bool TDBCustomTreeView::MultiSelect() const
{
    return selectionMode() == QAbstractItemView::ExtendedSelection;
}

void TDBCustomTreeView::SetMultiSelect(bool value)
{
    setSelectionMode(value ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TDBCustomTreeView::SetImages(const QList<QIcon>* images)
{
    // Only another pointer triggers a redraw. After changing icons inside the same list the owner
    // has to call UpdateImages on the nodes, and the list must outlive its use here because only
    // its address is kept.
    if (images == images_)
        return;
    images_ = images;
    for (TDBTreeNode* node : Items())
        node->UpdateImages();
}

void TDBCustomTreeView::SetDragSource(bool value)
{
    setDragEnabled(value);
    setDragDropMode(value ? QAbstractItemView::DragOnly : QAbstractItemView::NoDragDrop);
}

// The drag carries only its kind: the target asks the tree for its selected nodes.
void TDBCustomTreeView::startDrag(Qt::DropActions)
{
    if (Selections().isEmpty())
        return;
    // The tree is the drag's source, which is how a target finds the selection. Unlike the base
    // class's startDrag, this one ignores the result of exec and removes no rows after a move.
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(DragMimeType, QByteArray());
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
}

void TDBCustomTreeView::selectionMoved()
{
    if (changeDelay_ > 0) {
        // start on a running timer begins the wait again: with a delay of 300 ms, changes at 0,
        // 100 and 200 ms lead to one OnChange at about 500 ms.
        changeTimer_.start(changeDelay_);
        return;
    }
    // A wait begun before the delay was set to 0 may still be pending; stopping it keeps the same
    // change from being told twice.
    changeTimer_.stop();
    fireChange();
}

// The node is the one selected when the change is told, never one that was freed meanwhile.
void TDBCustomTreeView::fireChange()
{
    if (OnChange)
        OnChange(this, Selected());
}

void TDBCustomTreeView::ExpandNode(TDBTreeNode* node, bool recursive)
{
    if (!node || node->childCount() == 0)
        return;
    if (!node->isExpanded()) {
        if (!CanExpand(node))
            return;
        // setExpanded emits itemExpanded, and the counter makes userToggled ignore it; otherwise
        // the check would run again and read the level a second time.
        ++expanding_;
        node->setExpanded(true);
        --expanding_;
    }
    // childCount is taken after the check, which may have replaced the children. A node that was
    // already open skips the check but still passes the call down, and a placeholder ends the
    // descent because it has no children.
    if (recursive)
        for (int i = 0; i < node->childCount(); ++i)
            ExpandNode(node->Item(i), true);
}

void TDBCustomTreeView::CollapseNode(TDBTreeNode* node, bool recursive)
{
    if (!node)
        return;
    // A node that is already closed is not asked again, yet its descendants may still be open and
    // are visited. A refusal leaves the whole branch below as it was.
    if (node->isExpanded()) {
        if (!CanCollapse(node))
            return;
        ++expanding_;
        node->setExpanded(false);
        --expanding_;
    }
    if (recursive)
        for (int i = 0; i < node->childCount(); ++i)
            CollapseNode(node->Item(i), true);
}

void TDBCustomTreeView::FullExpand()
{
    // A top node's expansion may read its level again, never the top level, so the list of
    // top nodes stays as it is meanwhile.
    for (int i = 0; i < topLevelItemCount(); ++i)
        ExpandNode(dynamic_cast<TDBTreeNode*>(topLevelItem(i)), true);
}

void TDBCustomTreeView::FullCollapse()
{
    for (int i = 0; i < topLevelItemCount(); ++i)
        CollapseNode(dynamic_cast<TDBTreeNode*>(topLevelItem(i)), true);
}

void TDBCustomTreeView::BeginUpdate()
{
    // Only the outermost call switches painting off. In a refresh the lock goes from 0 to 1, each
    // reopened node takes it to 2 and back, and painting resumes when it returns to 0.
    if (updateLock_++ == 0)
        setUpdatesEnabled(false);
}

void TDBCustomTreeView::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate is ignored, so the counter cannot go below zero.
    if (updateLock_ > 0 && --updateLock_ == 0)
        setUpdatesEnabled(true);
}

// An opening or closing the control made itself (a click, a key): the check comes after the
// control has changed the node, so a refusal puts it back as it was (a close refused keeps its
// children, not read again). A failure ends here, where the user's action began, as a message.
void TDBCustomTreeView::userToggled(QTreeWidgetItem* item, bool expanded)
{
    if (expanding_ > 0)
        return;
    auto* node = dynamic_cast<TDBTreeNode*>(item);
    if (!node)
        return;
    bool allowed = false;
    QString failure;
    try {
        // The rollback restores the flag when the check throws too, so a later check made by code
        // does not see TogglingByUser still set.
        const QScopedValueRollback byUser(togglingByUser_, true);
        allowed = expanded ? CanExpand(node) : CanCollapse(node);
    } catch (const std::exception& error) {
        failure = ErrorMessage(error);
    }
    // An exception leaves allowed false, so a failed check is undone just like a refused one. The
    // counter keeps this reversal from arriving here as another user action.
    if (!allowed) {
        ++expanding_;
        node->setExpanded(!expanded);
        --expanding_;
    }
    // The message waits until the node has been put back, so the tree behind it already shows the
    // final state.
    if (!failure.isEmpty())
        ShowMessageBox(GetOwnerForm(this), failure, MB_ICONERROR);
}

// ---- TDBTreeView -----------------------------------------------------------------------------

TDBTreeView::TDBTreeView(QWidget* owner) : TDBCustomTreeView(owner), structure_(std::make_unique<TTreeStructure>())
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The callback captures this, which is why the destructor clears it before anything else is
    // taken down.
    structure_->OnChange = [this](QObject*) { structureChanged(); };
    rebuildDataModule();
}

TDBTreeView::~TDBTreeView()
{
    structure_->OnChange = nullptr;
    OnChange = nullptr;
    // clear would otherwise emit currentItemChanged and run change handling in the middle of
    // destruction.
    const QSignalBlocker blocker(this);
    clear();
    module_.reset();
}

TIBQuery* TDBTreeView::DataSet() const
{
    if (!module_ || module_->StorageKind() != TLocalDataModule::skDatabase || module_->QueryCount() == 0)
        return nullptr;
    return module_->GetQuery(0)->Query();
}

void TDBTreeView::rebuildDataModule()
{
    module_.reset();
    if (database_) {
        // The module receives its database and transaction on construction, so a change of either
        // means building a new module. A null transaction_ is passed on as it is.
        module_ = std::make_unique<TLocalDataModule>(database_, transaction_, this);
        // A tree reads the same few levels each time its window opens.
        module_->AddQuery(false, true, 0)->Query()->SetKeepPrepared(true);
    } else {
        module_ = std::make_unique<TLocalDataModule>(this);
    }
}

void TDBTreeView::SetIBDatabase(TIBDatabase* database)
{
    if (database == database_)
        return;
    database_ = database;
    rebuildDataModule();
    // Outside Loading the nodes already shown stay until the next refresh, even though the query
    // behind them is new.
    if (Loading && active_ && structure_->IsComplite())
        RefreshTree(Variant());
}

void TDBTreeView::SetIBTransaction(TIBTransaction* transaction)
{
    transaction_ = transaction;
    if (!database_)
        return;
    rebuildDataModule();
    if (Loading && active_ && structure_->IsComplite())
        RefreshTree(Variant());
}

void TDBTreeView::deactivate()
{
    {
        UpdateScope scope(this);
        clear();
    }
    active_ = false;
}

void TDBTreeView::SetActive(bool value)
{
    if (value == active_)
        return;
    if (!value) {
        deactivate();
        return;
    }
    active_ = true;
    // With Loading set and no database yet, active_ stays true so that SetIBDatabase can build the
    // tree later; otherwise an activation that cannot read is taken back.
    if (structure_->IsComplite() && DataSet())
        RefreshTree(Variant());
    else if (!Loading)
        active_ = false;
}

void TDBTreeView::structureChanged()
{
    if (!Loading)
        SetActive(false);
}

bool TDBTreeView::searching() const
{
    // A text that is just the LIKE wildcard matches everything, so it does not count as a search.
    return !SearchStr.isEmpty() && SearchStr != QString(GetLikeWildcard());
}

void TDBTreeView::SetFullExpandedBuild(bool value)
{
    if (value == fullExpandedBuild_)
        return;
    fullExpandedBuild_ = value;
    if (active_)
        RefreshTree(Variant());
}

void TDBTreeView::SetFullExpandIfSearch(bool value)
{
    if (value == fullExpandIfSearch_)
        return;
    fullExpandIfSearch_ = value;
    if (active_ && !fullExpandedBuild_ && searching())
        RefreshTree(Variant());
}

void TDBTreeView::SetQueryParams(TIBQuery* query, const Variant& parentKey)
{
    // The level query has no PARENTID when the key is Null, since it then says IS NULL, and STATE
    // appears only with the state filter; a missing parameter is skipped.
    if (TParam* param = query->FindParam(QStringLiteral("PARENTID")))
        param->SetValue(parentKey);
    if (TParam* param = query->FindParam(QStringLiteral("STATE")))
        param->SetValue(structure_->State());
}

QString TDBTreeView::matchCondition(const QString& alias) const
{
    const TTreeStructure& s = *structure_;
    QString condition = MakeLikeCondition(alias + u'.' + s.NameField(), SearchStr, TSqlCaseMode::Global,
                                          TSqlWildcardMode::Global, TSqlTrimMode::Both);
    if (s.StateFiltered())
        condition += u" AND "_qs + alias + u'.' + s.StateField() + u"=:STATE"_qs;
    // The parentheses keep an OR inside the extra conditions from loosening the name and state
    // tests joined before them.
    if (!s.AdditionalConditions().isEmpty())
        condition += u" AND ("_qs + TTreeStructure::ReplaceAlias(s.AdditionalConditions(), alias) + u')';
    return condition;
}

QString TDBTreeView::SubtreeCondition(const QString& alias) const
{
    const TTreeStructure& s = *structure_;
    if (s.LineTreeQuery().isEmpty())
        return {};
    // The template's own placeholders are filled before the condition goes in, so that a
    // search text that spells a placeholder stays the text it is.
    QString query = s.LineTreeQuery();
    query.replace(QStringLiteral("[PARENT_ID]"), alias + u'.' + s.IdField(), Qt::CaseInsensitive);
    query.replace(QStringLiteral("[QFIELDS]"), QStringLiteral("*"), Qt::CaseInsensitive);
    // The condition names its rows LT, so the structure's line-tree query has to use that alias
    // for the rows it walks.
    return u"EXISTS("_qs + TTreeStructure::PlaceCondition(query, matchCondition(QStringLiteral("LT"))) + u')';
}

QString TDBTreeView::LevelQueryText(const Variant& parentKey, bool rootLevel) const
{
    const TTreeStructure& s = *structure_;
    if (!s.IsComplite())
        return {};
    const bool filtered = s.IsFilterActive(SearchStr);
    QString sql = u"SELECT T."_qs + s.IdField() + u",T."_qs + s.NameField() + u",T."_qs + s.ParentField();
    if (!s.StateField().isEmpty())
        sql += u",T."_qs + s.StateField();
    // Under a filter this counts the direct children that match or have a match below them, while
    // HASCHILD next to it counts all children. The first decides on the expand button, the second
    // fills HasChild.
    if (filtered)
        sql += u",(SELECT COUNT(*) FROM "_qs + s.Table() + u" TT WHERE TT."_qs + s.ParentField() + u"=T."_qs +
               s.IdField() + u" AND (("_qs + matchCondition(QStringLiteral("TT")) + u") OR "_qs +
               SubtreeCondition(QStringLiteral("TT")) + u")) AS "_qs + canExpandField;
    sql += u",(SELECT COUNT(*) FROM "_qs + s.Table() + u" TTT WHERE TTT."_qs + s.ParentField() + u"=T."_qs +
           s.IdField() + u") AS "_qs + hasChildField;
    if (!s.AdditionalFields().isEmpty())
        sql += u',' + TTreeStructure::ReplaceAlias(s.AdditionalFields(), QStringLiteral("T"));
    // A Null root means the whole table, as an Unassigned one does.
    const bool rootRow = rootLevel && !s.RootId().IsEmptyOrNull() && parentKey == s.RootId();
    // With root key 5 shown as a node, the top level is the row whose own id is 5; in the other
    // cases with key 5 it is the rows whose parent is 5. A Null or Unassigned key selects the rows
    // without a parent.
    sql += u" FROM "_qs + s.Table() + u" T WHERE T."_qs + (rootRow ? s.IdField() : s.ParentField());
    sql += parentKey.IsEmptyOrNull() ? u" IS NULL"_qs : u"=:PARENTID"_qs;
    if (filtered)
        sql += u" AND (("_qs + matchCondition(QStringLiteral("T")) + u") OR "_qs +
               SubtreeCondition(QStringLiteral("T")) + u')';
    // An order chosen by the user replaces the structure's default one; the two are not combined.
    if (SortMarker != smNoneEh) {
        sql += u" ORDER BY T."_qs + s.NameField();
        if (SortMarker == smDownEh)
            sql += u" DESC"_qs;
    } else if (s.DefaultOrderMarker() != smNoneEh && !s.DefaultOrderField().isEmpty()) {
        sql += u" ORDER BY T."_qs + s.DefaultOrderField();
        if (s.DefaultOrderMarker() == smDownEh)
            sql += u" DESC"_qs;
    }
    return sql;
}

bool TDBTreeView::LoadLevel(const Variant& parentKey, TDBTreeNode* parentNode, bool rootLevel)
{
    // Without a query the method returns before touching the nodes, so the children already shown
    // stay.
    TIBQuery* query = DataSet();
    if (!query)
        return false;
    // The old children, whether a placeholder or rows read earlier, go first; otherwise the new
    // rows would be added beside them.
    if (parentNode) {
        const QList<QTreeWidgetItem*> children = parentNode->takeChildren();
        qDeleteAll(children);
    } else {
        clear();
        // If an exception other than EIBError leaves this method, the emptied tree does not pass
        // for a built one; RefreshTree sets the flag again at its end.
        active_ = false;
    }
    const TTreeStructure& s = *structure_;
    try {
        // The query is shared by all levels, so it is closed before its text is changed. The
        // parameters follow the text because they are found by the names in it.
        query->Close();
        query->SetSQLText(LevelQueryText(parentKey, rootLevel));
        SetQueryParams(query, parentKey);
        query->Open();
        const bool filtered = s.IsFilterActive(SearchStr);
        // A name configured as a quoted identifier is read from the column of that name.
        const QString nameColumn = QString(s.NameField()).remove(u'"');
        for (; !query->Eof(); query->Next()) {
            TDBTreeNode* node = AddChildNode(parentNode, query->FieldByName(nameColumn).AsString());
            node->Id = query->FieldByName(s.IdField()).Value();
            node->ParentId = query->FieldByName(s.ParentField()).Value();
            node->HasChild = query->FieldByName(hasChildField).AsInt64() > 0;
            // The handler sees the keys and HasChild filled in but no placeholder yet. The loop
            // steps through this same query, so a handler that moves it would skip rows.
            if (OnBuildNode)
                OnBuildNode(node, query);
            // For a row with 3 children of which none match the filter, HASCHILD is 3 and
            // CANEXPAND 0: HasChild is true, but without a placeholder the node shows no expand
            // button.
            if (query->FieldByName(filtered ? canExpandField : hasChildField).AsInt64() > 0)
                AddChildNode(node, QString());
        }
        // Only a transaction that the caller did not supply is committed here; one given through
        // SetIBTransaction stays open for its owner to end.
        TIBTransaction* reading = query->Transaction();
        if (!transaction_ && reading && reading->InTransaction())
            reading->Commit();
    } catch (const EIBError& error) {
        QWidget* form = GetOwnerForm(this);
        // Rows added before the error stay in the tree, and the return value lets CanExpand keep
        // the node closed.
        return ProcessDatabaseError(module_.get(), error, ModuleId, form, nullptr, form && form->isVisible());
    }
    return true;
}

bool TDBTreeView::CanCollapse(TDBTreeNode* node)
{
    bool allow = true;
    if (OnCollapsing)
        OnCollapsing(this, node, allow);
    return allow;
}

bool TDBTreeView::CanExpand(TDBTreeNode* node)
{
    bool loaded = false;
    {
        UpdateScope scope(this);
        // Reading on each opening means a reopened node shows current rows. Only the node's
        // children are deleted, so the reference to its Id stays valid during the read.
        loaded = LoadLevel(node->Id, node, false);
    }
    if (!loaded)
        return false;
    bool allow = true;
    // The handler runs after the read, so it can inspect the real children; if it refuses, they
    // stay loaded under the closed node.
    if (OnExpanding)
        OnExpanding(this, node, allow);
    return allow;
}

void TDBTreeView::RefreshTree(const Variant& key)
{
    const TTreeStructure& s = *structure_;
    if (!s.IsComplite() || !DataSet())
        return;
    // Ids and levels are recorded instead of pointers, because LoadLevel deletes every node.
    struct Opened {
        int level;
        Variant id;
    };
    std::vector<Opened> opened;
    int deepest = -1;
    for (TDBTreeNode* node : Items()) {
        if (node->isExpanded()) {
            opened.push_back({node->Level(), node->Id});
            deepest = std::max(deepest, node->Level());
        }
    }
    {
        UpdateScope scope(this);
        const bool rootSet = !s.RootId().IsEmptyOrNull();
        // With a root key and ShowRoot the root row itself becomes the top node; without ShowRoot
        // its children form the top level.
        LoadLevel(s.RootId(), nullptr, rootSet && s.ShowRoot());
        TDBTreeNode* first = GetFirstNode();
        // A lone top node with its placeholder.
        const bool loneTopNode = first && first->childCount() > 0 && NodeCount() == 2;
        // On a build with nothing open before, a shown root is opened one level at once. Without a
        // root key this happens only if the tree has a single top node, that is 2 nodes with its
        // placeholder.
        if (first && opened.empty() && s.ShowRoot() && (rootSet || loneTopNode))
            ExpandNode(first, false);
        if (!Loading) {
            if (opened.empty()) {
                if (fullExpandedBuild_)
                    FullExpand();
                else if (fullExpandIfSearch_ && searching())
                    FullExpand();
            } else {
                // A node exists only after its parent has been opened, so the records are worked
                // through from level 0 down. If A at level 0 and its child B were open, A is read
                // first and B can then be found.
                for (int level = 0; level <= deepest; ++level) {
                    for (const Opened& record : opened) {
                        if (record.level != level)
                            continue;
                        // The list is taken again for each record because ExpandNode deletes and
                        // creates nodes. Placeholders have an empty Id and are passed over, and a
                        // record whose row is gone simply finds nothing.
                        const QList<TDBTreeNode*> nodes = Items();
                        const auto it = std::find_if(nodes.begin(), nodes.end(), [&](TDBTreeNode* node) {
                            return !node->Id.IsEmpty() && node->Id == record.id;
                        });
                        if (it != nodes.end())
                            ExpandNode(*it, false);
                    }
                }
            }
        }
    }
    TDBTreeNode* target = nullptr;
    if (!key.IsEmpty()) {
        const QList<TDBTreeNode*> nodes = Items();
        const auto it = std::find_if(nodes.begin(), nodes.end(),
                                     [&](TDBTreeNode* node) { return !node->Id.IsEmpty() && node->Id == key; });
        if (it != nodes.end())
            target = *it;
    }
    // The first node is only a fallback: a node that became current during the rebuild is kept
    // when the key gives no target.
    if (!target && !Selected())
        target = GetFirstNode();
    if (target)
        SetSelected(target);
    active_ = true;
}
