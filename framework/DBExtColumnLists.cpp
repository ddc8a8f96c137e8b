/*
 * Shows a list of grid columns in a table widget and lets rows be sorted, highlighted and dragged
 * between such lists. The data lives in Rows; Shown makes a filtered and sorted copy, and Refresh
 * fills the cells from it, storing each row's Column number in them so that a cell can be traced
 * back. Code that changes Rows, Filter or Order must call Refresh before the cells agree again.
 * Clicks and drops change no rows here but go out through callbacks. Row numbers are counted from
 * 1, with 0 for no row.
 */
#include "framework/DBExtColumnLists.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

namespace rz::gridmgr {

namespace {

const QString kMime = QStringLiteral("application/x-rz-column-rows");

// Matches text from t against pattern from p, case-sensitively and without an escape character.
// For "abc" and "a%c" the a matches, then the rest "c" is tried at b, which fails, and at c, which
// reaches the end of both and succeeds.
bool likeAt(const QString& text, qsizetype t, const QString& pattern, qsizetype p)
{
    while (p < pattern.size()) {
        const QChar c = pattern.at(p);
        if (c == u'%') {
            // A run of percent signs means the same as one; skipping it here saves a nested search
            // for each sign.
            while (p < pattern.size() && pattern.at(p) == u'%')
                ++p;
            if (p == pattern.size())
                return true;
            for (qsizetype k = t; k <= text.size(); ++k)
                if (likeAt(text, k, pattern, p))
                    return true;
            return false;
        }
        if (t >= text.size() || (c != u'_' && c != text.at(t)))
            return false;
        ++t;
        ++p;
    }
    // The whole text must be used up: "ab" does not match "a", and an empty pattern matches just
    // an empty text.
    return t == text.size();
}

} // namespace

bool MatchesLike(const QString& text, const QString& pattern) { return likeAt(text, 0, pattern, 0); }

// The name sits in column 1 with a state column and in column 0 without one, so cells are looked
// up through nameColumn_ and not by a fixed number.
ColumnList::ColumnList(bool withState, QWidget* parent)
    : QTableWidget(parent), withState_(withState), nameColumn_(withState ? 1 : 0)
{
    setColumnCount(withState ? 2 : 1);
    QStringList titles;
    if (withState)
        titles << QStringLiteral("С");
    titles << QStringLiteral("Назва");
    setHorizontalHeaderLabels(titles);
    if (withState) {
        horizontalHeaderItem(0)->setToolTip(QStringLiteral("Стан стовпця"));
        horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
        setColumnWidth(0, 19);
    }
    horizontalHeaderItem(nameColumn_)->setToolTip(QStringLiteral("Назва стовпця"));
    horizontalHeader()->setSectionResizeMode(nameColumn_, QHeaderView::Stretch);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDropIndicatorShown(false);
    setWordWrap(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &ColumnList::titleClicked);
}

// The rows are copies, so a change made to them does not reach Rows.
std::vector<ListRow> ColumnList::Shown() const
{
    std::vector<ListRow> rows;
    for (const ListRow& row : Rows)
        if (!Filter || Filter(row))
            rows.push_back(row);
    const Key order = Order;
    std::stable_sort(rows.begin(), rows.end(), [order](const ListRow& a, const ListRow& b) {
        switch (order) {
        case Key::NameAsc:
        case Key::NameDesc:
            if (const int c = QString::localeAwareCompare(a.Name, b.Name); c != 0)
                return order == Key::NameAsc ? c < 0 : c > 0;
            break;
        case Key::StateAsc:
        case Key::StateDesc:
            if (a.Visible != b.Visible)
                return order == Key::StateAsc ? a.Visible < b.Visible : a.Visible > b.Visible;
            break;
        case Key::SortIndex:
            break;
        }
        // Ties fall back to SortIndex and then Column, ascending even in the descending orders:
        // two equal names with indexes 2 and 5 keep 2 first under NameDesc.
        if (a.SortIndex != b.SortIndex)
            return a.SortIndex < b.SortIndex;
        return a.Column < b.Column;
    });
    return rows;
}

int ColumnList::ShownCount() const { return int(Shown().size()); }

void ColumnList::Refresh()
{
    const std::vector<ListRow> rows = Shown();
    clearSelection();
    setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        if (withState_) {
            auto* state = new QTableWidgetItem(rows[std::size_t(r)].Visible == 0 ? QStringLiteral("П") : QString());
            state->setTextAlignment(Qt::AlignCenter);
            state->setData(Qt::UserRole, rows[std::size_t(r)].Column);
            setItem(r, 0, state);
        }
        auto* name = new QTableWidgetItem(rows[std::size_t(r)].Name);
        name->setData(Qt::UserRole, rows[std::size_t(r)].Column);
        setItem(r, nameColumn_, name);
    }
    // The current row goes back to the first one, so a caller that wants to keep its place must
    // locate the column again afterwards.
    SetCurrentRowNo(rows.empty() ? 0 : 1);
}

int ColumnList::CurrentRowNo() const
{
    const int row = currentIndex().isValid() ? currentIndex().row() : -1;
    return row >= 0 && row < rowCount() ? row + 1 : 0;
}

// The pointer leads into Rows and is good until rows are added or removed. It is null when there
// is no current row, or when its column has left Rows since the last Refresh.
const ListRow* ColumnList::CurrentRow() const
{
    const int no = CurrentRowNo();
    if (no == 0)
        return nullptr;
    const int column = item(no - 1, nameColumn_)->data(Qt::UserRole).toInt();
    return const_cast<ColumnList*>(this)->FindColumn(column);
}

void ColumnList::SetCurrentRowNo(int rowNo)
{
    if (rowNo < 1 || rowNo > rowCount()) {
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    // NoUpdate moves the current row without touching the highlighted ones, which are kept apart
    // from it.
    selectionModel()->setCurrentIndex(model()->index(rowNo - 1, nameColumn_), QItemSelectionModel::NoUpdate);
}

// Looks through the displayed rows, so a column hidden by the filter gives false and the current
// row stays where it was.
bool ColumnList::LocateColumn(int column)
{
    for (int r = 0; r < rowCount(); ++r)
        if (item(r, nameColumn_)->data(Qt::UserRole).toInt() == column) {
            SetCurrentRowNo(r + 1);
            return true;
        }
    return false;
}

bool ColumnList::LocateSortIndex(int sortIndex)
{
    const ListRow* row = FindSortIndex(sortIndex);
    return row && LocateColumn(row->Column);
}

std::vector<ListRow> ColumnList::SelectedRows() const
{
    std::vector<ListRow> result;
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows(nameColumn_))
        rows << index.row();
    // The selection model does not promise the rows in display order, so they are sorted to give
    // callers the order the user sees.
    std::sort(rows.begin(), rows.end());
    // With nothing highlighted the current row stands in, so this can return one row while
    // HighlightedCount answers 0.
    if (rows.isEmpty() && CurrentRowNo() > 0)
        rows << CurrentRowNo() - 1;
    for (int r : rows)
        if (const ListRow* row = const_cast<ColumnList*>(this)->FindColumn(item(r, nameColumn_)->data(Qt::UserRole).toInt()))
            result.push_back(*row);
    return result;
}

int ColumnList::HighlightedCount() const { return int(selectionModel()->selectedRows(nameColumn_).size()); }

void ColumnList::ClearHighlight() { selectionModel()->clearSelection(); }

void ColumnList::Highlight(int column)
{
    // Adds to the rows already highlighted; callers wanting just this one clear the highlight
    // first.
    for (int r = 0; r < rowCount(); ++r)
        if (item(r, nameColumn_)->data(Qt::UserRole).toInt() == column)
            selectionModel()->select(model()->index(r, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

ListRow* ColumnList::FindColumn(int column)
{
    for (ListRow& row : Rows)
        if (row.Column == column)
            return &row;
    return nullptr;
}

ListRow* ColumnList::FindSortIndex(int sortIndex)
{
    for (ListRow& row : Rows)
        if (row.SortIndex == sortIndex)
            return &row;
    return nullptr;
}

// Moves the rows behind the deleted one, so pointers got from FindColumn or CurrentRow must not be
// used afterwards.
void ColumnList::DeleteColumn(int column)
{
    Rows.erase(std::remove_if(Rows.begin(), Rows.end(), [column](const ListRow& r) { return r.Column == column; }),
               Rows.end());
}

void ColumnList::Renumber()
{
    // Pointers are sorted so that Rows keeps its own order and just the numbers change. Columns 7,
    // 9 and 4 with indexes 2, 5 and 5 become 1, 3 and 2: the gap closes and the tie goes to the
    // lower column.
    std::vector<ListRow*> order;
    for (ListRow& row : Rows)
        order.push_back(&row);
    std::stable_sort(order.begin(), order.end(), [](const ListRow* a, const ListRow* b) {
        return a->SortIndex != b->SortIndex ? a->SortIndex < b->SortIndex : a->Column < b->Column;
    });
    int n = 0;
    for (ListRow* row : order)
        row->SortIndex = ++n;
}

void ColumnList::titleClicked(int section)
{
    if (!OnTitleSort)
        return;
    const bool name = section == nameColumn_;
    // A first click on a title sorts ascending and the next one reverses it; coming from the other
    // title starts ascending again.
    if (name)
        Order = Order == Key::NameAsc ? Key::NameDesc : Key::NameAsc;
    else
        Order = Order == Key::StateAsc ? Key::StateDesc : Key::StateAsc;
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(section, Order == Key::NameAsc || Order == Key::StateAsc
                                                      ? Qt::AscendingOrder : Qt::DescendingOrder);
    OnTitleSort();
}

void ColumnList::mousePressEvent(QMouseEvent* event)
{
    const int row = rowAt(event->position().toPoint().y());
    // Noted before the base class handles the press, so the row is known by the time a drag can
    // start; 0 means the press fell on no row.
    DragStartRow = row >= 0 ? row + 1 : 0;
    QTableWidget::mousePressEvent(event);
}

void ColumnList::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (OnDoubleClick && rowAt(event->position().toPoint().y()) >= 0) {
        OnDoubleClick(event->modifiers());
        return;
    }
    QTableWidget::mouseDoubleClickEvent(event);
}

QStringList ColumnList::mimeTypes() const { return {kMime}; }

QMimeData* ColumnList::mimeData(const QList<QTableWidgetItem*>&) const
{
    auto* data = new QMimeData;
    // The data merely marks the drag as coming from a column list; the receiving side finds the
    // source through the event, not by reading this number.
    data->setData(kMime, QByteArray::number(quintptr(this)));
    return data;
}

bool ColumnList::acceptsDrag(QDropEvent* event, int& row) const
{
    // A drag from another program or another kind of widget has no ColumnList as its source and is
    // refused. A place below the last row gives row 0, and CanDrop decides whether that is
    // allowed.
    auto* source = qobject_cast<ColumnList*>(event->source());
    if (!source || !CanDrop)
        return false;
    const int r = rowAt(event->position().toPoint().y());
    row = r >= 0 ? r + 1 : 0;
    return CanDrop(source, row);
}

void ColumnList::dragEnterEvent(QDragEnterEvent* event)
{
    // The row is not checked yet: Qt sends move events only after the enter event is accepted, and
    // dragMoveEvent then judges each position.
    if (qobject_cast<ColumnList*>(event->source()) && CanDrop)
        event->acceptProposedAction();
    else
        event->ignore();
}

void ColumnList::dragMoveEvent(QDragMoveEvent* event)
{
    int row = 0;
    if (acceptsDrag(event, row)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void ColumnList::dropEvent(QDropEvent* event)
{
    int row = 0;
    // Asked again at the drop itself, which also supplies the row for OnDrop.
    if (!acceptsDrag(event, row)) {
        event->ignore();
        return;
    }
    // The lists change their own rows: the view must not move items itself.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (OnDrop)
        OnDrop(qobject_cast<ColumnList*>(event->source()), row);
}

} // namespace rz::gridmgr
