/*
 * Shows grid columns as records in two lists and lets the user carry them across, reorder them and
 * search them. A list keeps its records in Rows and builds its table items from them, so a change
 * is made in Rows first and becomes visible with Refresh, which also resets the current row and
 * the highlights. Buttons, shortcuts, menus and drops end in ListPair, which edits both lists, and
 * the form then calls ListsChanged. A column is known everywhere by its 1-based number in the
 * form's working copies; row numbers and sort indexes also start at 1, with 0 for none.
 */
#include "framework/grid/DBExtColumnLists.h"

#include "framework/grid/DBExtColumnCaption.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/forms/TextEditDialogParts.h"

#include <QAction>
#include <QBoxLayout>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>

namespace rz::gridmgr {

namespace {

const ResourceString _strFindLabel{"DBExtColumnLists", "Пошук стовпця"};
const ResourceString _strFindHint{"DBExtColumnLists", "Пошук прихованих стовпців за назвою"};
const ResourceString _strMoveUp{"DBExtColumnLists", "Перемістити вище"};
const ResourceString _strMoveUpHint{"DBExtColumnLists", "Перемістити стовпець вище"};
const ResourceString _strMoveDown{"DBExtColumnLists", "Перемістити нижче"};
const ResourceString _strMoveDownHint{"DBExtColumnLists", "Перемістити стовпець нижче"};
const ResourceString _strCommit{"DBExtColumnLists", "Прийняти"};
const ResourceString _strCancel{"DBExtColumnLists", "Скасувати"};
const ResourceString _strCancelHint{"DBExtColumnLists", "Скасувати поточний вибір"};
const ResourceString _strHelp{"DBExtColumnLists", "Допомога"};
const ResourceString _strHelpHint{"DBExtColumnLists", "Контекстна допомога"};

} // namespace

namespace {

const QString kMime = QStringLiteral("application/x-rz-column-rows");

// Matches the rest of text from t against the rest of pattern from p, where % takes any run of
// characters and _ exactly one. With "ABCD" and "%C_", the % is tried at A and B without success,
// then at C, after which _ takes D and both end together.
bool likeAt(const QString& text, qsizetype t, const QString& pattern, qsizetype p)
{
    while (p < pattern.size()) {
        const QChar c = pattern.at(p);
        if (c == u'%') {
            // A run of % signs means the same as one, so it is skipped as a whole and costs one
            // level of recursion.
            while (p < pattern.size() && pattern.at(p) == u'%')
                ++p;
            if (p == pattern.size())
                return true;
            // The remaining pattern is tried from each later position; the recursive call handles
            // any further % itself, so when all positions fail there is nothing left to try.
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
    // The pattern is used up, so leftover text means no match: "A" does not match "AB".
    return t == text.size();
}

} // namespace

// The comparison is exact about case; a caller that wants otherwise has to bring both strings to
// one case first, as NameSearch does with the name.
bool MatchesLike(const QString& text, const QString& pattern) { return likeAt(text, 0, pattern, 0); }

// With a state column the name moves from section 0 to section 1, so code that reads items must go
// through nameColumn_ and not a fixed 0.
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
    // The titles can be clicked, but Qt does not sort the table: titleClicked only changes Order,
    // and Shown applies it when the rows are next built.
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

// Returns sorted copies of the rows that pass the filter. Rows itself keeps its order, and
// changing the result does not change the list.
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
            // Equal names leave the switch and are settled by sort index and column number below,
            // which stay ascending even when the names run downwards.
            if (const int c = QString::localeAwareCompare(a.Name, b.Name); c != 0)
                return order == Key::NameAsc ? c < 0 : c > 0;
            break;
        case Key::StateAsc:
        case Key::StateDesc:
            // Visible is 0 or 1, so ascending order puts the hidden columns first.
            if (a.Visible != b.Visible)
                return order == Key::StateAsc ? a.Visible < b.Visible : a.Visible > b.Visible;
            break;
        case Key::SortIndex:
            break;
        case Key::Appended:
            // Calling all rows equal makes the stable sort keep them in the order in which they
            // were put into Rows; an unstable sort would lose that order.
            return false;
        }
        if (a.SortIndex != b.SortIndex)
            return a.SortIndex < b.SortIndex;
        // The column number settles equal sort indexes, so the order does not depend on how Rows
        // happens to be arranged.
        return a.Column < b.Column;
    });
    return rows;
}

// Counted from Rows and the filter, not from the table, so the number is right even before the
// next Refresh.
int ColumnList::ShownCount() const { return int(Shown().size()); }

// Rebuilds the table from Shown. Highlights are lost and the first row becomes current, so a
// caller that wants to keep a position must note it beforehand and locate it again afterwards.
void ColumnList::Refresh()
{
    const std::vector<ListRow> rows = Shown();
    // The selection belongs to row positions, and setRowCount keeps the positions that still
    // exist; without this, old highlights would end up on other columns.
    clearSelection();
    setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        if (withState_) {
            // Only a hidden column gets the mark; a visible one has an empty cell.
            auto* state = new QTableWidgetItem(rows[std::size_t(r)].Visible == 0 ? QStringLiteral("П") : QString());
            state->setTextAlignment(Qt::AlignCenter);
            state->setData(Qt::UserRole, rows[std::size_t(r)].Column);
            setItem(r, 0, state);
        }
        auto* name = new QTableWidgetItem(rows[std::size_t(r)].Name);
        // The column number stored in the item is the link back to the record, since filtering and
        // sorting make the table row differ from the position in Rows.
        name->setData(Qt::UserRole, rows[std::size_t(r)].Column);
        setItem(r, nameColumn_, name);
    }
    SetCurrentRowNo(rows.empty() ? 0 : 1);
}

// Gives the current row counted from 1, or 0 when there is none.
int ColumnList::CurrentRowNo() const
{
    const int row = currentIndex().isValid() ? currentIndex().row() : -1;
    return row >= 0 && row < rowCount() ? row + 1 : 0;
}

// Goes from the table item to its record by column number. The result is null without a current
// row, and also when the record has left Rows since the last Refresh. The pointer leads into Rows
// and is good only until rows are added or removed there.
const ListRow* ColumnList::CurrentRow() const
{
    const int no = CurrentRowNo();
    if (no == 0)
        return nullptr;
    const int column = item(no - 1, nameColumn_)->data(Qt::UserRole).toInt();
    // FindColumn is not const because it hands out a writable row; the search itself changes
    // nothing.
    return const_cast<ColumnList*>(this)->FindColumn(column);
}

// Moves the current row and leaves the highlighted rows as they are, because of NoUpdate. A number
// outside 1 to rowCount, such as 0, leaves the list without a current row.
void ColumnList::SetCurrentRowNo(int rowNo)
{
    if (rowNo < 1 || rowNo > rowCount()) {
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    selectionModel()->setCurrentIndex(model()->index(rowNo - 1, nameColumn_), QItemSelectionModel::NoUpdate);
}

// Searches the table, not Rows, so a column held back by the filter is not found; the current row
// then stays where it was.
bool ColumnList::LocateColumn(int column)
{
    for (int r = 0; r < rowCount(); ++r)
        if (item(r, nameColumn_)->data(Qt::UserRole).toInt() == column) {
            SetCurrentRowNo(r + 1);
            return true;
        }
    return false;
}

// The sort index is looked up in Rows but the row is located in the table, so the list must have
// been refreshed after the last change.
bool ColumnList::LocateSortIndex(int sortIndex)
{
    const ListRow* row = FindSortIndex(sortIndex);
    return row && LocateColumn(row->Column);
}

// Returns copies, from top to bottom, of the highlighted rows, or of the current row when none is
// highlighted. Copies matter because Remove and Move change Rows while they work through the
// result.
std::vector<ListRow> ColumnList::SelectedRows() const
{
    std::vector<ListRow> result;
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows(nameColumn_))
        rows << index.row();
    // The selection model does not promise rows from top to bottom, and the order here decides the
    // order in which columns arrive in the other list.
    std::sort(rows.begin(), rows.end());
    if (rows.isEmpty() && CurrentRowNo() > 0)
        rows << CurrentRowNo() - 1;
    for (int r : rows)
        if (const ListRow* row = const_cast<ColumnList*>(this)->FindColumn(item(r, nameColumn_)->data(Qt::UserRole).toInt()))
            result.push_back(*row);
    return result;
}

// Counts real highlights only; unlike SelectedRows it does not fall back to the current row.
int ColumnList::HighlightedCount() const { return int(selectionModel()->selectedRows(nameColumn_).size()); }

void ColumnList::ClearHighlight() { selectionModel()->clearSelection(); }

// Adds the row to the present selection without clearing it, so that repeated calls can build up a
// multiple selection.
void ColumnList::Highlight(int column)
{
    for (int r = 0; r < rowCount(); ++r)
        if (item(r, nameColumn_)->data(Qt::UserRole).toInt() == column)
            selectionModel()->select(model()->index(r, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Returns a pointer into the vector Rows, or null. Adding or deleting rows makes it invalid, so
// keep the column number when a row is needed across such a change.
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

// Removes the record only; its table row stays until Refresh, and the sort indexes keep a gap
// until Renumber.
void ColumnList::DeleteColumn(int column)
{
    Rows.erase(std::remove_if(Rows.begin(), Rows.end(), [column](const ListRow& r) { return r.Column == column; }),
               Rows.end());
}

// Closes gaps so that the sort indexes run from 1 to the number of rows: 2, 5, 9 become 1, 2, 3.
// Pointers are sorted instead of the rows, so Rows keeps its own order.
void ColumnList::Renumber()
{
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

// Without an OnTitleSort handler the clicks have no effect. Otherwise the first click on a title
// sorts upwards and the next one downwards; coming from the other title starts upwards again.
void ColumnList::titleClicked(int section)
{
    if (!OnTitleSort)
        return;
    if (section == nameColumn_)
        SetOrder(Order == Key::NameAsc ? Key::NameDesc : Key::NameAsc);
    else
        SetOrder(Order == Key::StateAsc ? Key::StateDesc : Key::StateAsc);
    // SetOrder changes the order and the indicator but not the rows, so filling the table anew is
    // up to the handler.
    OnTitleSort();
}

// The sort index and appended orders belong to no title, so they hide the indicator.
void ColumnList::SetOrder(Key key)
{
    Order = key;
    const bool byName = key == Key::NameAsc || key == Key::NameDesc;
    const bool byState = key == Key::StateAsc || key == Key::StateDesc;
    horizontalHeader()->setSortIndicatorShown(byName || byState);
    if (byName || byState)
        horizontalHeader()->setSortIndicator(byName ? nameColumn_ : 0, key == Key::NameAsc || key == Key::StateAsc
                                                                             ? Qt::AscendingOrder
                                                                             : Qt::DescendingOrder);
}

// Notes the row on which a drag may begin, 0 below the last row. A drop inside the right list
// later takes its distance from this number.
void ColumnList::mousePressEvent(QMouseEvent* event)
{
    const int row = rowAt(event->position().toPoint().y());
    DragStartRow = row >= 0 ? row + 1 : 0;
    QTableWidget::mousePressEvent(event);
}

// With a handler set, a double click on a row goes to it alone; a click below the rows still gets
// the standard treatment.
void ColumnList::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (OnDoubleClick && rowAt(event->position().toPoint().y()) >= 0) {
        OnDoubleClick(event->modifiers());
        return;
    }
    QTableWidget::mouseDoubleClickEvent(event);
}

QStringList ColumnList::mimeTypes() const { return {kMime}; }

// The payload is only the list's address as a number. The drop code here does not read it back: it
// takes the source list from the event.
QMimeData* ColumnList::mimeData(const QList<QTableWidgetItem*>&) const
{
    auto* data = new QMimeData;
    data->setData(kMime, QByteArray::number(quintptr(this)));
    return data;
}

// Accepts a drag only if it comes from a ColumnList and CanDrop agrees. Since event->source() is
// null for a drag from another application, such drags fail here. Row receives the target row from
// 1, or 0 when the pointer is below the rows.
bool ColumnList::acceptsDrag(QDropEvent* event, int& row) const
{
    auto* source = qobject_cast<ColumnList*>(event->source());
    if (!source || !CanDrop)
        return false;
    const int r = rowAt(event->position().toPoint().y());
    row = r >= 0 ? r + 1 : 0;
    return CanDrop(source, row);
}

void ColumnList::dragEnterEvent(QDragEnterEvent* event)
{
    // The target row is not judged yet, because CanDrop may refuse one row and allow the next.
    // Ignoring the enter event would keep the move events from coming at all.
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

// --- ListPair ---------------------------------------------------------------------------------

int ListPair::currentRightIndex() const
{
    // Without a current row the result is 0, which makes insertIntoRight put the new rows at the
    // top.
    const ListRow* current = Right->CurrentRow();
    return current ? current->SortIndex : 0;
}

// Opens a gap behind the sort index after and fills it. With right indexes 1, 2, 3, after = 1 and
// two new rows, the old 2 and 3 become 4 and 5 and the new rows get 2 and 3. The rows passed in
// must be copies, as the loop deletes their originals from the left list.
void ListPair::insertIntoRight(const std::vector<ListRow>& rows, int after)
{
    const int k = int(rows.size());
    for (ListRow& row : Right->Rows)
        if (row.SortIndex > after)
            row.SortIndex += k;
    for (int j = 0; j < k; ++j) {
        ListRow row = rows[std::size_t(j)];
        row.SortIndex = after + 1 + j;
        // The hook runs once the new sort index is set and before the row is stored on the right.
        if (JoinRight)
            JoinRight(row);
        Right->Rows.push_back(row);
        Left->DeleteColumn(row.Column);
    }
}

bool ListPair::Add() { return join(false); }

bool ListPair::AddAll() { return join(true); }

// Carries either all shown rows or the selected ones to the right, behind the current right row.
// Returns false when the left list shows nothing; that test stands before Freeze so that Freeze
// and Unfreeze stay in pairs.
bool ListPair::join(bool all)
{
    const std::vector<ListRow> shown = Left->Shown();
    if (shown.empty())
        return false;
    Left->Freeze();
    Right->Freeze();
    // Both positions have to be read now, because Refresh makes the first row current.
    const int p = Left->CurrentRowNo();
    const int a = currentRightIndex();
    // Even when all are added, only rows that pass the left filter move; columns hidden by a
    // search stay on the left.
    insertIntoRight(all ? shown : Left->SelectedRows(), a);
    Left->Refresh();
    Right->Refresh();
    Left->ClearHighlight();
    if (!all) {
        const int leftCount = Left->rowCount();
        // The same row number now holds the next column: with five rows and row 2 moved away, row
        // 2 shows the former row 3. Past the end the last row is taken, and an empty list gets 0,
        // meaning no current row.
        Left->SetCurrentRowNo(p > 0 && p < leftCount ? p : leftCount);
    }
    // Only indexes above a were shifted, so a still names the same column. It stays current, and a
    // further Add inserts directly behind it, ahead of the rows just added.
    if (a > 0)
        Right->LocateSortIndex(a);
    Left->Unfreeze();
    Right->Unfreeze();
    return true;
}

// Sends the selected right rows back to the left. Rows that MayLeave refuses stay; if none may
// leave, the lists are not rebuilt and the result is false.
bool ListPair::Remove()
{
    if (Right->Rows.empty())
        return false;
    Left->Freeze();
    Right->Freeze();
    const ListRow* leftCurrent = Left->CurrentRow();
    // The column number is kept, not the pointer or the row number: adding to Left->Rows can move
    // the records in memory, and returning columns can shift the rows.
    const int h = leftCurrent ? leftCurrent->Column : 0;
    int f = 0;
    for (const ListRow& row : Right->SelectedRows()) {
        if (MayLeave && !MayLeave(row))
            continue; // skipped without a word
        // Holds the sort index of the first row that leaves. As indexes start at 1, f still being
        // 0 after the loop means that nothing moved.
        if (f == 0)
            f = row.SortIndex;
        // The left record is built anew from the column number, so the right record's sort index
        // is not carried over.
        Left->Rows.push_back(LeftRow(row.Column));
        Right->DeleteColumn(row.Column);
    }
    if (f != 0) {
        // The indexes must run without gaps before the lists are rebuilt, since the lookup of f
        // below counts on 1 to n.
        Right->Renumber();
        Left->Refresh();
        Right->Refresh();
        Right->ClearHighlight();
        const int left = int(Right->Rows.size());
        // The row that moved up into the freed place becomes current. Of five rows, removing the
        // second gives f = 2 and row 2, the former third; removing the fifth gives f = 5 with 4
        // left, so row 4.
        Right->LocateSortIndex(f > left ? f - 1 : f);
        Left->ClearHighlight();
        if (h != 0)
            Left->LocateColumn(h);
    }
    Left->Unfreeze();
    Right->Unfreeze();
    return f != 0;
}

// Works on Rows and not on the selection or the shown rows, so each right column that MayLeave
// does not hold back goes to the left.
bool ListPair::RemoveAll()
{
    if (Right->Rows.empty())
        return false;
    const ListRow* leftCurrent = Left->CurrentRow();
    const int h = leftCurrent ? leftCurrent->Column : 0;
    Left->Freeze();
    Right->Freeze();
    // Rows to keep are gathered separately because the loop is still reading Right->Rows; the
    // vector is replaced only afterwards.
    std::vector<ListRow> staying;
    for (const ListRow& row : Right->Rows) {
        if (MayLeave && !MayLeave(row))
            staying.push_back(row);
        else
            Left->Rows.push_back(LeftRow(row.Column));
    }
    Right->Rows = std::move(staying);
    Right->Renumber();
    Left->Refresh();
    Right->Refresh();
    Left->ClearHighlight();
    Right->ClearHighlight();
    if (h != 0)
        Left->LocateColumn(h);
    Left->Unfreeze();
    Right->Unfreeze();
    return true;
}

// Shifts the selected right rows by n places, upwards when n is negative. It is all or nothing: if
// one of them would go past either end, nothing moves and the result is false.
bool ListPair::Move(int n)
{
    const ListRow* current = Right->CurrentRow();
    const int c = current ? current->Column : 0;
    std::vector<ListRow> selected = Right->SelectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const ListRow& a, const ListRow& b) { return a.SortIndex < b.SortIndex; });
    const int count = int(Right->Rows.size());
    // After the sort, checking the first and last row covers those between. With five rows and 2
    // and 4 selected, n = -1 is allowed (2 goes to 1) but n = -2 is not; n = 1 is allowed (4 goes
    // to 5) but n = 2 is not.
    if (n == 0 || selected.empty() || (n < 0 && selected.front().SortIndex + n < 1) ||
        (n > 0 && selected.back().SortIndex + n > count))
        return false;
    Right->Freeze();
    // Each selected row trades places with its neighbour |n| times: upwards the first one
    // first, downwards the last one first, so that the gaps between them stay.
    const int steps = std::abs(n);
    const int size = int(selected.size());
    for (int i = 0; i < steps; ++i) {
        for (int q = 0; q < size; ++q) {
            const ListRow& sel = selected[std::size_t(n < 0 ? q : size - 1 - q)];
            // The copies in selected keep their starting index, so the present place is that index
            // less or plus the i steps already made. Moving 2 and 3 up by one: 2 trades with 1,
            // then 3 trades with the displaced row now at 2, which ends at 3.
            const int from = n < 0 ? sel.SortIndex - i : sel.SortIndex + i;
            const int to = n < 0 ? from - 1 : from + 1;
            // The neighbour is looked up and changed first. Were the moving row given the index to
            // before that, two rows would carry it and the search could find the wrong one.
            if (ListRow* neighbour = Right->FindSortIndex(to))
                neighbour->SortIndex = from;
            Right->FindColumn(sel.Column)->SortIndex = to;
        }
    }
    Right->Refresh();
    Right->ClearHighlight();
    // Refresh dropped the highlights and the current row, so both are restored by column number,
    // which the move does not change.
    for (const ListRow& row : selected)
        if (row.Column != c)
            Right->Highlight(row.Column);
    if (c != 0) {
        Right->LocateColumn(c);
        Right->Highlight(c);
    }
    Right->Unfreeze();
    return true;
}

// The left list takes drops from the right list only; a drag within the left list has no meaning,
// as its order comes from its titles.
bool ListPair::CanDropOnLeft(ColumnList* source) const { return source == Right && !Right->Rows.empty(); }

// A drag from the left may be dropped anywhere on the right. Within the right list it must end on
// an actual row other than the one where it began, so the distance to move is never 0.
bool ListPair::CanDropOnRight(ColumnList* source, int row) const
{
    if (source == Left)
        return Left->ShownCount() > 0;
    return source == Right && Right->Rows.size() >= 2 && row != 0 && row != Right->DragStartRow;
}

// Drops between the lists trigger the same actions as the buttons, so both take one path through
// the form.
void ListPair::ConnectDrops(QAction* add, QAction* remove, QAction* move, std::function<void(int)> moveBy)
{
    Left->CanDrop = [this](ColumnList* source, int) { return CanDropOnLeft(source); };
    Left->OnDrop = [remove](ColumnList*, int) { remove->trigger(); };
    Right->CanDrop = [this](ColumnList* source, int row) { return CanDropOnRight(source, row); };
    Right->OnDrop = [this, add, move, moveBy = std::move(moveBy)](ColumnList* source, int row) {
        // The distance between rows becomes the shift: pressed on row 5 and dropped on row 2 gives
        // -3, applied to the whole selection. As moveBy does not go through the action, the
        // enabled state is tested here.
        if (source != Right)
            add->trigger();
        else if (move->isEnabled())
            moveBy(row - Right->DragStartRow);
    };
}

// Turns the search text into a row filter. Blank text or a lone % gives an empty function, which
// Shown treats as no filter.
std::function<bool(const ListRow&)> NameSearch(const QString& searchText)
{
    const QString t = searchText.trimmed();
    if (t.isEmpty() || t == QLatin1String("%"))
        return nullptr;
    const QString pattern = MakeLikePattern(t, TSqlCaseMode::Insensitive, TSqlWildcardMode::Global);
    // The name is put in upper case because MatchesLike compares exactly. The pattern is made once
    // and captured, not rebuilt for each row.
    return [pattern](const ListRow& row) { return MatchesLike(row.Name.toUpper(), pattern); };
}

// --- Controls ---------------------------------------------------------------------------------

QAction* MakeAction(QWidget* owner, const QString& caption, const QString& hint, const QKeySequence& key,
                    QStyle::StandardPixmap icon)
{
    auto* action = new QAction(caption, owner);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    // SP_CustomBase stands for an action without an icon.
    if (icon != QStyle::SP_CustomBase)
        action->setIcon(StandardCommandIcon(owner, icon));
    // The action must be added to a widget for its shortcut to work; being its child is not
    // enough.
    owner->addAction(action);
    return action;
}

// Caption and tooltip are copied once, so later changes to the action's texts do not reach the
// button.
QPushButton* ActionButton(QWidget* parent, QAction* action)
{
    auto* button = new QPushButton(action->text(), parent);
    button->setToolTip(action->toolTip());
    // In a dialog a push button is auto-default unless told otherwise, and Enter could then press
    // it.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    return button;
}

// Fills the list's context menu in the given order; a null entry becomes a separator owned by the
// list.
void SetListMenu(ColumnList* list, std::initializer_list<QAction*> actions)
{
    for (QAction* action : actions) {
        if (!action) {
            action = new QAction(list);
            action->setSeparator(true);
        }
        list->addAction(action);
    }
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
}

namespace {

// The default action supplies text, icon and enabled state. The button is also recorded so that
// the form can set its style later.
QToolButton* imageButton(QWidget* parent, QAction* action, std::vector<QToolButton*>& imageButtons)
{
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setAutoRaise(false);
    imageButtons.push_back(button);
    return button;
}

} // namespace

// --- ManagerForm ------------------------------------------------------------------------------

ManagerForm::ManagerForm(QWidget* owner, const QString& captionPrefix, TDBExtGrid* grid, int helpContext,
                         bool withState, const ManagerTexts& texts, const ManagerPaths& paths)
    : TDBExtForm(owner, false, nullptr, nullptr, -1, true, nullptr), grid_(grid),
      rightList_(new ColumnList(withState, this)), lists_(new ColumnList(withState, this), rightList_),
      helpContext_(helpContext), paths_(paths)
{
    ExecResult = ManagerCancelled; // closing the window is a cancel
    Filters = new TDBFormFilter(nullptr, false);
    // A manager keeps its size only and always opens centred.
    AddStepPart(TFormStep::Settings, [this] {
        Settings.AutoCentering = true;
        SaveFlags = sfSize;
    });
    // The style is set in a late step because the buttons do not exist yet: LayOut creates them
    // after this constructor has run.
    AddStepPart(TFormStep::AfterAction, [this] {
        for (QToolButton* button : imageButtons_)
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    });
    setWindowTitle(captionPrefix.trimmed() + texts.TitleSuffix);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    AvailableColumnsGrid = lists_.Left;
    AvailableColumnsGrid->setObjectName(QStringLiteral("AvailableColumnsGrid"));

    // The lists are filled from copies of the grid's columns, so moving rows about does not touch
    // the grid. gridIds_ keeps the source IDs in the same order, which lets GridColumn find the
    // way back. Without a grid both stay empty.
    columns_ = std::make_unique<TDBExtGridColumns>(nullptr);
    columns_->Loading = true;
    const int count = grid_ ? grid_->Columns().Count() : 0;
    for (int i = 0; i < count; ++i) {
        const TDBExtGridColumn* source = grid_->Columns()[i];
        columns_->Add()->Assign(*source);
        gridIds_.push_back(source->ID());
    }
    columns_->Loading = false;

    acMoveToRight = MakeAction(this, texts.MoveToRight, texts.MoveToRightHint, QKeySequence(Qt::CTRL | Qt::Key_Right),
                               QStyle::SP_ArrowRight);
    acMoveToLeft = MakeAction(this, texts.MoveToLeft, texts.MoveToLeftHint, QKeySequence(Qt::CTRL | Qt::Key_Left),
                              QStyle::SP_ArrowLeft);
    acMoveUp = MakeAction(this, _strMoveUp, _strMoveUpHint, QKeySequence(Qt::CTRL | Qt::Key_Up), QStyle::SP_ArrowUp);
    acMoveDown = MakeAction(this, _strMoveDown, _strMoveDownHint, QKeySequence(Qt::CTRL | Qt::Key_Down),
                            QStyle::SP_ArrowDown);
    acMoveAllToRight = MakeAction(this, texts.MoveAllToRight, texts.MoveAllToRightHint,
                                  QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Right), QStyle::SP_MediaSeekForward);
    acMoveAllToLeft = MakeAction(this, texts.MoveAllToLeft, texts.MoveAllToLeftHint,
                                 QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Left), QStyle::SP_MediaSeekBackward);
    acCommit = MakeAction(this, _strCommit, texts.CommitHint, QKeySequence(Qt::CTRL | Qt::Key_S));
    acCancel = MakeAction(this, _strCancel, _strCancelHint, QKeySequence(Qt::Key_Escape));
    acHelp = MakeAction(this, _strHelp, _strHelpHint, QKeySequence(Qt::Key_F1));
    NameActions({
        {acMoveToRight, "acMoveToRight"}, {acMoveToLeft, "acMoveToLeft"}, {acMoveUp, "acMoveUp"},
        {acMoveDown, "acMoveDown"}, {acMoveAllToRight, "acMoveAllToRight"}, {acMoveAllToLeft, "acMoveAllToLeft"},
        {acCommit, "acCommit"}, {acCancel, "acCancel"}, {acHelp, "acHelp"}});

    auto* refresh = new TDBFRefreshRecords(this);
    refresh->setIcon(StandardCommandIcon(this, QStyle::SP_BrowserReload));
    auto* clear = new TDBFClearFilters(this);
    clear->setIcon(StandardCommandIcon(this, QStyle::SP_LineEditClearButton));
    for (TDBFCustomAction* action : std::initializer_list<TDBFCustomAction*>{
             refresh, clear, new TDBFSaveSettings(this), new TDBFResetSettings(this), new TDBFActivateDataGrid(this)}) {
        action->SetTargetForm(this);
        addAction(action);
    }
    acRefreshRecords = refresh;
    acClearFilters = clear;

    // Wraps a handler so that it runs only while its action is enabled. Both values are captured
    // by copy, because the parameters are gone when the action fires.
    const auto whileEnabled = [this](QAction* action, auto run) {
        connect(action, &QAction::triggered, this, [action, run] {
            if (action->isEnabled())
                run();
        });
    };
    whileEnabled(acMoveToRight, [this] { MoveToRight(); });
    whileEnabled(acMoveToLeft, [this] { MoveToLeft(); });
    whileEnabled(acMoveAllToRight, [this] { MoveAllToRight(); });
    whileEnabled(acMoveAllToLeft, [this] { MoveAllToLeft(); });
    whileEnabled(acMoveUp, [this] { MoveSelectedColumns(-1); });
    whileEnabled(acMoveDown, [this] { MoveSelectedColumns(1); });
    connect(acCommit, &QAction::triggered, this, [this] { Commit(); });
    connect(acCancel, &QAction::triggered, this, &ManagerForm::Cancel);
    connect(acHelp, &QAction::triggered, this, [this] { rz::textdialogs::ShowHelp(this, helpContext_); });

    // The left list is sorted by its titles and searched; the right one is neither.
    AvailableColumnsGrid->OnTitleSort = [this] { RefreshRecords(Variant(), AvailableColumnsGrid, false); };
    lists_.LeftRow = [this](int column) { return LeftRow(column); };
    lists_.ConnectDrops(acMoveToRight, acMoveToLeft, acMoveUp, [this](int n) { MoveSelectedColumns(n); });
    // Clicks and arrow keys change the current row without any of the Move methods, so this
    // connection reports them to ListsChanged.
    connect(rightList_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ListsChanged(); });
}

ManagerForm::~ManagerForm() = default;

// Column numbers start at 1 and the collection at 0, hence the subtraction; 0 is not a valid
// argument.
TDBExtGridColumn* ManagerForm::WorkingColumn(int column) const { return (*columns_)[column - 1]; }

// Finds the grid's own column by ID rather than by position, so it is still the right one if the
// grid's order has changed. Needs a grid, and a number from 1 to the count of copied columns.
TDBExtGridColumn* ManagerForm::GridColumn(int column) const
{
    return grid_->Columns().FindItemID(gridIds_.at(std::size_t(column - 1)));
}

int ManagerForm::WorkingCount() const { return columns_->Count(); }

// Builds a list record from the working copy. The caption is cut to 100 characters, and searching
// and sorting by name see this shortened text.
ListRow ManagerForm::LeftRow(int column) const
{
    const TDBExtGridColumn* c = WorkingColumn(column);
    ListRow row;
    row.SortIndex = c->MgrSortIndex();
    row.Name = GetColumnMenuCaption(c).left(100);
    row.Column = column;
    row.Visible = c->Visible() ? 1 : 0;
    return row;
}

// A column of image buttons between stretches; a null action stands for a gap.
QBoxLayout* ManagerForm::buttonColumn(QWidget* parent, std::initializer_list<QAction*> actions, int gap)
{
    auto* column = new QVBoxLayout;
    column->addStretch(1);
    for (QAction* action : actions) {
        if (action)
            column->addWidget(imageButton(parent, action, imageButtons_));
        else
            column->addSpacing(gap);
    }
    column->addStretch(1);
    return column;
}

// Builds the window; a derived form calls it once, before ClearFilters and FollowLeftListOrder,
// which use the search field and the hidden grid made here. searchExtra and rightExtra may be
// null.
void ManagerForm::LayOut(const QString& searchTitle, QWidget* searchExtra, const QString& leftTitle,
                         const QString& rightTitle, QWidget* rightExtra, std::initializer_list<QPushButton*> extraButtons)
{
    auto* root = new QVBoxLayout(this);
    auto* search = new TLazyGroupBox(this);
    search->setTitle(searchTitle);
    auto* searchLayout = new QVBoxLayout(search);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(_strFindLabel, search));
    FindEdit = new TLazyEdit(search);
    FindEdit->setObjectName(QStringLiteral("FindEdit"));
    FindEdit->setToolTip(_strFindHint);
    // A lone % is the neutral search text, which NameSearch turns into no filter.
    FindEdit->setText(QStringLiteral("%"));
    row->addWidget(FindEdit, 1);
    row->addWidget(imageButton(search, acRefreshRecords, imageButtons_));
    row->addWidget(imageButton(search, acClearFilters, imageButtons_));
    searchLayout->addLayout(row);
    if (searchExtra)
        searchLayout->addWidget(searchExtra);
    root->addWidget(search);

    auto* middle = new QHBoxLayout;
    auto* left = new TLazyGroupBox(this);
    left->setTitle(leftTitle);
    (new QVBoxLayout(left))->addWidget(AvailableColumnsGrid);
    middle->addWidget(left, 1);
    middle->addLayout(
        buttonColumn(this, {acMoveToRight, acMoveAllToRight, nullptr, acMoveToLeft, acMoveAllToLeft}, ScaleValue(20)));
    auto* rightColumn = new QVBoxLayout;
    auto* right = new TLazyGroupBox(this);
    right->setTitle(rightTitle);
    auto* rightLayout = new QHBoxLayout(right);
    rightLayout->addWidget(rightList_, 1);
    rightLayout->addLayout(buttonColumn(right, {acMoveUp, acMoveDown}, 0));
    rightColumn->addWidget(right, 1);
    if (rightExtra)
        rightColumn->addWidget(rightExtra);
    middle->addLayout(rightColumn, 1);
    root->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    CommitButton = ActionButton(this, acCommit);
    CancelButton = ActionButton(this, acCancel);
    HelpButton = ActionButton(this, acHelp);
    for (QPushButton* button : extraButtons)
        bottom->addWidget(button);
    for (QPushButton* button : {CommitButton, CancelButton, HelpButton})
        bottom->addWidget(button);
    if (helpContext_ == 0)
        HelpButton->hide(); // the layout moves the buttons to its left into its place
    root->addLayout(bottom);

    // Has to come before the menu is filled, because it creates acSortManager; a null pointer
    // there would be taken for a separator.
    buildLeftListOrder();
    SetListMenu(AvailableColumnsGrid,
                {acMoveToRight, acMoveAllToRight, nullptr, acSortManager, nullptr, acRefreshRecords});
    AvailableColumnsGrid->OnDoubleClick = [this](Qt::KeyboardModifiers) { acMoveToRight->trigger(); };
}

// Makes a hidden grid with one column for each title of the left list. The sort manager action
// works on a TDBExtGrid, which the list is not, so this grid holds the sort markers for it and
// FollowLeftListOrder copies them across.
void ManagerForm::buildLeftListOrder()
{
    leftListOrder_ = new TDBExtGrid(this);
    leftListOrder_->setObjectName(QStringLiteral("LeftListOrder"));
    leftListOrder_->hide();
    leftListOrder_->OptionsEh = dghAutoSortMarking;
    const int titles = AvailableColumnsGrid->columnCount();
    for (int i = 0; i < titles; ++i) {
        // The name is the last title with or without a state column, so the test fits both
        // layouts.
        const bool name = i == titles - 1;
        TDBExtGridColumn* column =
            leftListOrder_->AddColumn(name ? QStringLiteral("NAME") : QStringLiteral("VISIBLE"),
                                      AvailableColumnsGrid->horizontalHeaderItem(i)->text(),
                                      name ? QStringLiteral("NAME") : QStringLiteral("VISIBLE"), name ? 195 : 19);
        column->Title.TitleButton = true;
    }
    acSortManager = new TDBGSortManagerAction(this);
    acSortManager->setObjectName(QStringLiteral("acSortManager"));
    acSortManager->SetGrid(leftListOrder_);
    acSortManager->setShortcutContext(Qt::WindowShortcut);
    addAction(acSortManager);
}

// Copies the sort order between the list and its hidden grid. When the hidden grid is the sender,
// its markers set the list's order; for any other sender the list's order sets the markers. The
// rows are not refreshed here.
void ManagerForm::FollowLeftListOrder(QObject* sender)
{
    using Key = ColumnList::Key;
    const TDBExtGridColumns& titles = leftListOrder_->Columns();
    TDBExtGridColumn* name = titles[titles.Count() - 1];
    TDBExtGridColumn* state = titles.Count() > 1 ? titles[0] : nullptr;
    if (sender == leftListOrder_) {
        // The list sorts by one title at a time, as its title clicks do: the first one the sort
        // manager set decides.
        TDBExtGridColumn* first = nullptr;
        // The marked title with the lowest sort index wins: with the name marked at 2 and the
        // state at 1, the list sorts by state. No marker at all leads back to the sort index
        // order.
        for (TDBExtGridColumn* c : {name, state})
            if (c && c->Title.SortMarker != smNoneEh && (!first || c->Title.SortIndex < first->Title.SortIndex))
                first = c;
        const bool up = first && first->Title.SortMarker == smUpEh;
        AvailableColumnsGrid->SetOrder(!first          ? Key::SortIndex
                                       : first == name ? (up ? Key::NameAsc : Key::NameDesc)
                                                       : (up ? Key::StateAsc : Key::StateDesc));
        return;
    }
    if (AvailableColumnsGrid->Order == Key::Appended)
        AvailableColumnsGrid->Order = Key::SortIndex; // no title indicator yet
    const Key order = AvailableColumnsGrid->Order;
    for (TDBExtGridColumn* c : {name, state}) {
        if (!c)
            continue;
        const bool byName = c == name;
        const Key asc = byName ? Key::NameAsc : Key::StateAsc;
        const Key desc = byName ? Key::NameDesc : Key::StateDesc;
        // At most one title is marked. For NameDesc the name gets the down marker and index 1, the
        // state no marker and index 0.
        c->Title.SortMarker = order == asc ? smUpEh : order == desc ? smDownEh : smNoneEh;
        c->Title.SortIndex = c->Title.SortMarker == smNoneEh ? 0 : 1;
    }
}

// Takes unscaled sizes and scales them here, so callers must not scale them beforehand.
void ManagerForm::SetDesignSize(int width, int height, int minWidth, int minHeight)
{
    Constraints.MinWidth = ScaleValue(minWidth);
    Constraints.MinHeight = ScaleValue(minHeight);
    setMinimumSize(Constraints.MinWidth, Constraints.MinHeight);
    resize(ScaleValue(width), ScaleValue(height));
}

// Shows what is in Rows at this moment, so both lists must be filled first. The closing
// ListsChanged brings the rest of the form in line with the opening state.
void ManagerForm::OpenLists()
{
    AvailableColumnsGrid->Refresh();
    rightList_->Refresh();
    SupportedActions.Add(TDBActionGroup::FilteredView);
    ListsChanged();
}

// A separate save path is optional: when it is empty, settings are saved where they are loaded
// from.
QString ManagerForm::GetSettingsPath(bool forSaving)
{
    if (forSaving && !paths_.Save.isEmpty())
        return paths_.Save;
    return paths_.Load;
}

void ManagerForm::ClearFilters() { FindEdit->setText(QStringLiteral("%")); }

// Like the other move methods, reports to ListsChanged only when the list operation returned true.
void ManagerForm::MoveToRight()
{
    if (lists_.Add())
        ListsChanged();
}

void ManagerForm::MoveToLeft()
{
    if (lists_.Remove())
        ListsChanged();
}

void ManagerForm::MoveAllToRight()
{
    if (lists_.AddAll())
        ListsChanged();
}

void ManagerForm::MoveAllToLeft()
{
    if (lists_.RemoveAll())
        ListsChanged();
}

// The buttons pass -1 or 1, while a drop passes the full distance in rows.
void ManagerForm::MoveSelectedColumns(int n)
{
    if (lists_.Move(n))
        ListsChanged();
}

void ManagerForm::Cancel()
{
    ExecResult = ManagerCancelled;
    close();
}

} // namespace rz::gridmgr
