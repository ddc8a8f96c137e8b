/*
 * Connects a window's tree actions to its data tree. A node action runs its work through
 * RunUserAction, then works out the enabled states again and calls OnNodesChanged. A sort action
 * instead stores the marker in the tree, where the next level query reads it, and calls
 * OnOrderChanged; nothing here reloads the tree. The same marker is saved to and loaded from a
 * registry store as a small integer, so the tree, the checked action and the stored value have to
 * agree.
 */
#include "framework/pickers/DBTreeCommands.h"

#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtColumnLists.h"
#include "framework/pickers/DBTreeView.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <exception>

namespace {

const ResourceString _strExpand{"TreeCommands", "Розгорнути"};
const ResourceString _strExpandHint{"TreeCommands", "Розгорнути поточну гілку дерева"};
const ResourceString _strCollapse{"TreeCommands", "Згорнути"};
const ResourceString _strCollapseHint{"TreeCommands", "Згорнути поточну гілку дерева"};
const ResourceString _strExpandAll{"TreeCommands", "Розгорнути усі"};
const ResourceString _strExpandAllHint{"TreeCommands", "Розгорнути усі гілки дерева"};
const ResourceString _strCollapseAll{"TreeCommands", "Згорнути усі"};
const ResourceString _strCollapseAllHint{"TreeCommands", "Згорнути усі гілки дерева"};
const ResourceString _strAscend{"TreeCommands", "По зростанню"};
const ResourceString _strAscendHint{"TreeCommands", "Сортування даних по зростанню"};
const ResourceString _strDescent{"TreeCommands", "По убуванню"};
const ResourceString _strDescentHint{"TreeCommands", "Сортування даних по убуванню"};
const ResourceString _strUnsorted{"TreeCommands", "Без сортування"};
const ResourceString _strUnsortedHint{"TreeCommands", "Не використовувати сортування"};
const ResourceString _strSortMenu{"TreeCommands", "Сортування"};
const ResourceString _strSortMenuHint{"TreeCommands", "Визначення порядку сортування даних"};

const QString kTreeSortOrder = QStringLiteral("TreeSortOrder");

} // namespace

TDBTreeCommands::TDBTreeCommands(QWidget* window, TDBTreeView* tree) : QObject(window), window_(window), tree_(tree)
{
    using rz::gridmgr::MakeAction;
    const auto make = [window](const char* name, const ResourceString& caption, const ResourceString& hint) {
        QAction* action = MakeAction(window, caption, hint, QKeySequence());
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcutContext(Qt::WindowShortcut);
        return action;
    };
    acExpand = make("acExpand", _strExpand, _strExpandHint);
    acExpandAll = make("acExpandAll", _strExpandAll, _strExpandAllHint);
    acCollapse = make("acCollapse", _strCollapse, _strCollapseHint);
    acCollapseAll = make("acCollapseAll", _strCollapseAll, _strCollapseAllHint);
    acAscend = make("acAscend", _strAscend, _strAscendHint);
    acDescent = make("acDescent", _strDescent, _strDescentHint);
    acUnsorted = make("acUnsorted", _strUnsorted, _strUnsortedHint);
    // The group is exclusive by default, so checking one order unchecks the other two and the code
    // never unchecks an action itself.
    auto* group = new QActionGroup(this);
    for (QAction* action : {acAscend, acDescent, acUnsorted}) {
        action->setCheckable(true);
        group->addAction(action);
    }
    acUnsorted->setChecked(true);

    // The slot keeps its own copy of work, because the lambda passed in is gone once the
    // constructor returns. Update comes after the work so that the enabled states describe the
    // tree as the command left it.
    const auto command = [this](QAction* action, auto&& work) {
        connect(action, &QAction::triggered, this, [this, work] {
            RunUserAction(window_, [&] { work(); });
            Update();
            if (OnNodesChanged)
                OnNodesChanged();
        });
    };
    command(acExpand, [this] {
        if (TDBTreeNode* node = tree_->Selected())
            node->Expand(false);
    });
    command(acCollapse, [this] {
        if (TDBTreeNode* node = tree_->Selected())
            node->Collapse(false);
    });
    command(acExpandAll, [this] { tree_->FullExpand(); });
    command(acCollapseAll, [this] { tree_->FullCollapse(); });
    // The sort actions bypass command: they change no nodes themselves and report through
    // OnOrderChanged.
    for (QAction* action : {acAscend, acDescent, acUnsorted})
        connect(action, &QAction::triggered, this, [this, action] { sortBy(action); });
    // Nodes also open and close by mouse, by key and during a refresh, so the states follow the
    // tree's signals as well as the commands.
    connect(tree_, &QTreeWidget::itemExpanded, this, [this] { Update(); });
    connect(tree_, &QTreeWidget::itemCollapsed, this, [this] { Update(); });
}

void TDBTreeCommands::Update(TDBTreeNode* node, bool wholeTreeWithoutNode)
{
    // An unread node's placeholder counts as a child, so Expand is enabled before the real
    // children have been read.
    acExpand->setEnabled(node && node->childCount() > 0 && !node->isExpanded());
    acCollapse->setEnabled(node && node->isExpanded());
    const bool hasNodes = tree_->topLevelItemCount() > 0 && (node || wholeTreeWithoutNode);
    acExpandAll->setEnabled(hasNodes);
    acCollapseAll->setEnabled(hasNodes);
}

void TDBTreeCommands::Update()
{
    Update(tree_->Selected());
}

QMenu* TDBTreeCommands::AddSortMenu(QMenu* popup)
{
    QMenu* sorting = popup->addMenu(_strSortMenu);
    sorting->menuAction()->setToolTip(_strSortMenuHint);
    sorting->menuAction()->setStatusTip(_strSortMenuHint);
    sorting->setToolTipsVisible(true);
    // The menu shares the actions rather than copying them, so its check mark follows
    // SetSortMarker and its items end in sortBy.
    sorting->addActions({acAscend, acDescent, acUnsorted});
    return sorting;
}

void TDBTreeCommands::SetSortMarker(TSortMarker marker)
{
    // setChecked does not emit triggered, so setting the order from code does not reach sortBy or
    // OnOrderChanged.
    tree_->SortMarker = marker;
    (marker == smUpEh ? acAscend : marker == smDownEh ? acDescent : acUnsorted)->setChecked(true);
}

void TDBTreeCommands::sortBy(QAction* action)
{
    // The marker is set before the window is told, since a refresh made in OnOrderChanged builds
    // its ORDER BY from it.
    SetSortMarker(action == acAscend ? smUpEh : action == acDescent ? smDownEh : smNoneEh);
    if (OnOrderChanged)
        RunUserAction(window_, [this] { OnOrderChanged(); });
}

void TDBTreeCommands::LoadSortOrder(TBaseRegistryController* store)
{
    // Without a store or a saved value the tree keeps its present order instead of falling back to
    // unsorted.
    if (!store || !store->ValueExists(kTreeSortOrder))
        return;
    std::int32_t order = 0;
    store->ReadIntegerDef(kTreeSortOrder, order, 0);
    // A stored 1 gives descending and 2 ascending; 0 or a number outside that range gives
    // unsorted.
    SetSortMarker(order == 1 ? smDownEh : order == 2 ? smUpEh : smNoneEh);
}

void TDBTreeCommands::SaveSortOrder(TBaseRegistryController* store) const
{
    // The marker's numeric value is what gets stored, so renumbering TSortMarker would change the
    // meaning of orders already saved and break the mapping in LoadSortOrder.
    if (store)
        store->WriteIntegerDef(kTreeSortOrder, std::int32_t(tree_->SortMarker), 0);
}
