#pragma once
// The two column lists of the column and sort managers: an in-memory table of rows (one per
// grid column) shown by a read-only list with multi-row selection, a filter, an order, drag and
// drop between the lists and within one, and the row operations both managers share.
#include <QString>
#include <QTableWidget>

#include <functional>
#include <vector>

namespace rz::gridmgr {

// One row of a list: the fields of the manager's in-memory tables.
struct ListRow {
    int SortIndex = 0;
    QString Name;
    int Column = 0;    // the working column the row stands for, from 1
    int Direction = 0; // sort marker (1 descending, 2 ascending); sorting list only
    int Visible = 1;   // 1 when the column was shown when the dialog opened
};

// A LIKE pattern (percent: any run, underscore: one character) against a text.
bool MatchesLike(const QString& text, const QString& pattern);

class ColumnList : public QTableWidget {
    Q_OBJECT
public:
    // withState: a first column over VISIBLE that shows "П" for a hidden column.
    ColumnList(bool withState, QWidget* parent = nullptr);

    std::vector<ListRow> Rows; // the table's records, in no order
    // Filtering: only rows the filter accepts are shown; null shows every row.
    std::function<bool(const ListRow&)> Filter;
    // Order of the shown rows: by name or by state first (ascending or descending) when set,
    // always then by SORT_INDEX and COLUMN.
    enum class Key { SortIndex, NameAsc, NameDesc, StateAsc, StateDesc };
    Key Order = Key::SortIndex;
    // Title clicks change Order and call this (null: the titles do not sort).
    std::function<void()> OnTitleSort;

    // Callbacks of the mouse: a double click, and drops (source list, row under the mouse
    // with the title row as 0) which the list asks about first.
    std::function<void(Qt::KeyboardModifiers)> OnDoubleClick;
    std::function<bool(ColumnList* source, int row)> CanDrop;
    std::function<void(ColumnList* source, int row)> OnDrop;
    // The row (title row 0) under the mouse when the last drag began.
    int DragStartRow = 0;

    std::vector<ListRow> Shown() const;
    int ShownCount() const;
    // Shows the table again and puts it on its first row.
    void Refresh();
    void Freeze() { setUpdatesEnabled(false); }
    void Unfreeze() { setUpdatesEnabled(true); }

    // Current row, from 1 (0: none) and its record.
    int CurrentRowNo() const;
    const ListRow* CurrentRow() const;
    void SetCurrentRowNo(int rowNo);
    bool LocateColumn(int column);
    bool LocateSortIndex(int sortIndex);

    // The highlighted rows' records in list order; the current row's when none is.
    std::vector<ListRow> SelectedRows() const;
    int HighlightedCount() const;
    void ClearHighlight();
    void Highlight(int column);

    ListRow* FindColumn(int column);
    ListRow* FindSortIndex(int sortIndex);
    void DeleteColumn(int column);
    // SORT_INDEX 1, 2, 3 ... in the order of SORT_INDEX.
    void Renumber();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QMimeData* mimeData(const QList<QTableWidgetItem*>& items) const override;
    QStringList mimeTypes() const override;

private:
    bool acceptsDrag(QDropEvent* event, int& row) const;
    void titleClicked(int section);
    bool withState_;
    int nameColumn_;
};

} // namespace rz::gridmgr
