/*
 * Moves record ids from a grid to a tree as text under a private MIME type. The grid gets the data
 * from its owner through OnStartDrag; the tree leaves the decision about a node and the move
 * itself to OnDragOver and OnDragDrop. CanMoveToCategory gives the owner the rule for choosing a
 * target.
 */
#include "handbooks/categories/CategoryItemsDragDrop.h"

#include "handbooks/categories/CategoryItemsTree.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

namespace rz::handbooks {

const QString kCategoryItemsMimeType = QStringLiteral("application/x-roradozuro-category-items");

QMimeData* CategoryItemsMimeData(const QWidget* window, const QString& ids)
{
    // Window address 4096 with the ids "5,7" gives "4096;5,7". The address serves as a mark to
    // compare, not as a pointer to follow.
    auto* data = new QMimeData;
    data->setData(kCategoryItemsMimeType,
                  (QString::number(quintptr(window)) + u';' + ids).toLatin1());
    return data;
}

std::optional<TCategoryItemsDrag> ReadCategoryItemsDrag(const QMimeData* data)
{
    if (!data || !data->hasFormat(kCategoryItemsMimeType))
        return std::nullopt;
    const QString text = QString::fromLatin1(data->data(kCategoryItemsMimeType));
    // "4096;5,7" splits into 4096 and "5,7"; a text without a semicolon, or with no number before
    // it, gives no drag.
    const qsizetype split = text.indexOf(u';');
    if (split < 0)
        return std::nullopt;
    bool ok = false;
    TCategoryItemsDrag drag;
    drag.Window = quintptr(text.left(split).toULongLong(&ok));
    if (!ok)
        return std::nullopt;
    drag.Ids = text.mid(split + 1);
    return drag;
}

bool CanMoveToCategory(TDBTreeNode* selected, TDBTreeNode* target)
{
    if (!selected || !target || selected == target)
        return false;
    TDBTreeNode* from = CategoryRootOf(selected);
    TDBTreeNode* to = CategoryRootOf(target);
    // The root must have an id, since two empty ids would otherwise count as the same root.
    return from && to && !from->Id.IsEmptyOrNull() && from->Id == to->Id;
}

} // namespace rz::handbooks

TCategoryItemsGrid::TCategoryItemsGrid(QWidget* owner) : TDBExtGrid(owner)
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
}

void TCategoryItemsGrid::startDrag(Qt::DropActions)
{
    if (!OnStartDrag)
        return;
    QMimeData* data = OnStartDrag();
    if (!data)
        return;
    auto* drag = new QDrag(this);
    // The drag object takes ownership of the data.
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
}

TCategoryItemsTree::TCategoryItemsTree(QWidget* owner) : TDBTreeView(owner)
{
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
}

TDBTreeNode* TCategoryItemsTree::NodeAt(const QPoint& point) const
{
    QTreeWidgetItem* item = itemAt(point);
    // The item type is tested before the cast, because itemAt returns a plain tree item.
    return item && item->type() == TDBTreeNode::NodeType ? static_cast<TDBTreeNode*>(item) : nullptr;
}

bool TCategoryItemsTree::accepts(const QMimeData* data, const QPoint& point) const
{
    return OnDragOver && OnDragOver(data, NodeAt(point));
}

void TCategoryItemsTree::dragEnterEvent(QDragEnterEvent* event)
{
    // No node is asked about yet: the entry must be accepted for the move events to follow, and
    // those decide by node.
    if (rz::handbooks::ReadCategoryItemsDrag(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TCategoryItemsTree::dragMoveEvent(QDragMoveEvent* event)
{
    if (accepts(event->mimeData(), event->position().toPoint()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TCategoryItemsTree::dropEvent(QDropEvent* event)
{
    const QPoint point = event->position().toPoint();
    // The owner is asked again at the point of the drop itself.
    if (!accepts(event->mimeData(), point)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (OnDragDrop)
        OnDragDrop(event->mimeData(), NodeAt(point));
}
