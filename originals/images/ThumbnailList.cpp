#include "originals/images/ThumbnailList.h"

#include <QStyledItemDelegate>

namespace {

// A thumbnail is its picture alone: without this the focused one still showed a dot of the
// selection where a text would stand under it.
class TThumbnailDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

}

TThumbnailList::TThumbnailList(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("ThumbnailList"));
    setViewMode(QListView::IconMode);
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setMovement(QListView::Static);
    setIconSize(QSize(96, 96));
    setGridSize(QSize(110, 118));
    setFixedWidth(130);
    setMouseTracking(true);
    setItemDelegate(new TThumbnailDelegate(this));
}

QListWidgetItem* TThumbnailList::Add(const QIcon& icon, int id)
{
    // No text at all, not an empty one: the list keeps a line under the picture for any text
    // it is given, and the selection showed there as an empty bar.
    auto* item = new QListWidgetItem;
    item->setIcon(icon);
    item->setData(Qt::UserRole, id);
    addItem(item);
    return item;
}

int TThumbnailList::IdAt(int row) const
{
    const QListWidgetItem* it = item(row);
    return it ? it->data(Qt::UserRole).toInt() : -1;
}

int TThumbnailList::RowOf(int id) const
{
    for (int i = 0; i < count(); ++i)
        if (IdAt(i) == id)
            return i;
    return -1;
}

bool TThumbnailList::MoveCurrent(int by)
{
    const int row = currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= count())
        return false;
    QListWidgetItem* moved = takeItem(row);
    insertItem(to, moved);
    setCurrentRow(to);
    return true;
}
