#pragma once
// Moving records of the data-by-categories window to another category by dragging them from
// its list onto its tree. The list starts the drag with a MIME type of its own that names the
// window and the ids; the tree asks the window whether a category takes the drop (only rows
// of that window's list, only onto another category of the kind the list shows) and hands the
// drop to it. Everything the move writes is the window's record action.
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/DBTreeView.h"

#include <QString>

#include <functional>
#include <optional>

class QMimeData;

namespace rz::handbooks {

extern const QString kCategoryItemsMimeType;

struct TCategoryItemsDrag {
    quintptr Window = 0;
    QString Ids;
};

// The drag of the window's rows; the caller owns it until it is handed to a drag.
QMimeData* CategoryItemsMimeData(const QWidget* window, const QString& ids);
std::optional<TCategoryItemsDrag> ReadCategoryItemsDrag(const QMimeData* data);

// Whether the target category takes rows listed under the selected one: another node under
// the same root.
bool CanMoveToCategory(TDBTreeNode* selected, TDBTreeNode* target);

} // namespace rz::handbooks

// The list: a drag of its rows carries what OnStartDrag gives.
class TCategoryItemsGrid : public TDBExtGrid {
    Q_OBJECT
public:
    explicit TCategoryItemsGrid(QWidget* owner = nullptr);
    std::function<QMimeData*()> OnStartDrag;

protected:
    void startDrag(Qt::DropActions supportedActions) override;
};

// The tree: the owner answers whether a drop is taken on a node and carries it out.
class TCategoryItemsTree : public TDBTreeView {
    Q_OBJECT
public:
    explicit TCategoryItemsTree(QWidget* owner = nullptr);
    std::function<bool(const QMimeData* data, TDBTreeNode* target)> OnDragOver;
    std::function<void(const QMimeData* data, TDBTreeNode* target)> OnDragDrop;

    // The node under a point of the viewport, or null.
    TDBTreeNode* NodeAt(const QPoint& point) const;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool accepts(const QMimeData* data, const QPoint& point) const;
};
