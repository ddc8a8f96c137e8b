#pragma once
// What the column and sort managers share. The column list: an in-memory table of rows (one per
// grid column) shown by a read-only list with multi-row selection, a filter, an order, drag and
// drop between the lists and within one. The list pair: the row operations of both managers
// (moving rows between the lists and within the right-hand one, whose numbering stays 1..n).
// The manager form: the dialog both are, over a working copy of one grid's columns.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"
#include "platform/ResourceString.h"

#include <QKeySequence>
#include <QString>
#include <QStyle>
#include <QTableWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QAction;
class QBoxLayout;
class QPushButton;
class QToolButton;
class TDBExtGridColumns;
class TDBGSortManagerAction;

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

// A list is one of its dialog's data lists, so that the window's command that activates a data
// list (Ctrl+L, Shift+Ctrl+L) moves the focus between the two; it keeps no layout of its own.
class ColumnList : public QTableWidget, public rz::forms::FormGrid {
    Q_OBJECT
public:
    // withState: a first column over VISIBLE that shows "П" for a hidden column.
    ColumnList(bool withState, QWidget* parent = nullptr);

    // rz::forms::FormGrid
    void InitColumnsDynProps() override {}
    void LoadGridState(TBaseRegistryController*) override {}
    void SaveGridState(unsigned, TBaseRegistryController*) override {}
    bool SaveColumnsStateOption() const override { return false; }
    bool SaveSortingStateOption() const override { return false; }
    QWidget* GridWidget() override { return this; }

    std::vector<ListRow> Rows; // the table's records, in no order
    // Filtering: only rows the filter accepts are shown; null shows every row.
    std::function<bool(const ListRow&)> Filter;
    // Order of the shown rows: by name or by state first (ascending or descending) when set,
    // always then by SORT_INDEX and COLUMN.
    // Appended: the table's own order, the rows as they were appended (before any search).
    enum class Key { SortIndex, NameAsc, NameDesc, StateAsc, StateDesc, Appended };
    Key Order = Key::SortIndex;
    // Order := the key, the title's indicator showing it (none for SortIndex and Appended).
    void SetOrder(Key key);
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

// The two lists of a manager dialog: the left one holds the columns that are not taken (hidden
// columns, columns outside the sorting), the right one the taken columns, numbered 1..n in their
// order. The managers differ only in how a row is made for each side and in which rows may go
// back to the left list; each operation answers whether it changed the lists.
class ListPair {
public:
    ListPair(ColumnList* left, ColumnList* right) : Left(left), Right(right) {}

    ColumnList* Left;
    ColumnList* Right;
    // A fresh left row for a working column (its SORT_INDEX is the manager position).
    std::function<ListRow(int column)> LeftRow;
    // Fills the fields a row takes when it joins the right list; null: none.
    std::function<void(ListRow&)> JoinRight;
    // Whether a right row may go back to the left list; null: every row may.
    std::function<bool(const ListRow&)> MayLeave;

    // The selected left rows go in after the current right row.
    bool Add();
    // The selected right rows that may leave go back; the current right row stays near.
    bool Remove();
    // Every row the left list shows goes in after the current right row, in the left order.
    bool AddAll();
    // Every right row that may leave goes back.
    bool RemoveAll();
    // The selected right rows move by n places together, keeping their gaps; nothing when one
    // of them would pass an end.
    bool Move(int n);

    // Drag rules: onto the left list only from the right one while it has rows; onto the right
    // list from the left one while it shows rows, or within itself onto a row that is neither
    // the title row nor the row the drag began on.
    bool CanDropOnLeft(ColumnList* source) const;
    bool CanDropOnRight(ColumnList* source, int row) const;
    // A drop onto the left list triggers remove; onto the right list add, or from the right list
    // itself moveBy (the rows between the start and the drop) while move is enabled.
    void ConnectDrops(QAction* add, QAction* remove, QAction* move, std::function<void(int)> moveBy);

private:
    int currentRightIndex() const;
    bool join(bool all);
    void insertIntoRight(const std::vector<ListRow>& rows, int after);
};

// The search of the left list by name: null (every row) for an empty text or "%", otherwise a
// match of the upper-cased name against the text's LIKE pattern.
std::function<bool(const ListRow&)> NameSearch(const QString& searchText);

// An action of the dialog with its caption, hint, shortcut and (SP_CustomBase: none) image.
QAction* MakeAction(QWidget* owner, const QString& caption, const QString& hint, const QKeySequence& key,
                    QStyle::StandardPixmap icon = QStyle::SP_CustomBase);
// A push button bound to the action, with its caption and hint.
QPushButton* ActionButton(QWidget* parent, QAction* action);
// The list's context menu; a null action stands for a separator.
void SetListMenu(ColumnList* list, std::initializer_list<QAction*> actions);

// The modal results of a manager: accept and cancel.
constexpr std::int32_t ManagerAccepted = 1;
constexpr std::int32_t ManagerCancelled = 2;

// Where a kind of manager keeps its own window state (the same for all grids).
struct ManagerPaths {
    QString Load;
    QString Save;
};

// The texts by which the two managers' own actions and captions differ.
struct ManagerTexts {
    const ResourceString& TitleSuffix;
    const ResourceString& MoveToRight;
    const ResourceString& MoveToRightHint;
    const ResourceString& MoveToLeft;
    const ResourceString& MoveToLeftHint;
    const ResourceString& MoveAllToRight;
    const ResourceString& MoveAllToRightHint;
    const ResourceString& MoveAllToLeft;
    const ResourceString& MoveAllToLeftHint;
    const ResourceString& CommitHint;
};

// What the column and the sort manager share as dialogs: a modal data window without a data
// holder over a working copy of one grid's columns (working column n is a copy of grid column
// n - 1 and remembers that column's collection ID), the two lists, the search of the left one,
// the move, accept, cancel and help actions and the form actions; its window state is the size
// only, under the paths of its kind. The heirs lay the controls out and fill the lists.
class ManagerForm : public TDBExtForm {
    Q_OBJECT
public:
    ManagerForm(QWidget* owner, const QString& captionPrefix, TDBExtGrid* grid, int helpContext,
                bool withState, const ManagerTexts& texts, const ManagerPaths& paths);
    ~ManagerForm() override;

    void ClearFilters() override;
    QString GetSettingsPath(bool forSaving) override;

    // The dialog's operations (its actions run them while enabled).
    void MoveToRight();
    void MoveToLeft();
    void MoveAllToRight();
    void MoveAllToLeft();
    void MoveSelectedColumns(int n);
    virtual void Commit() = 0;
    void Cancel();

    // The working copy of the column that a list row stands for (its COLUMN value), and the
    // grid column it copies (null when the grid no longer holds it).
    TDBExtGridColumn* WorkingColumn(int column) const;
    TDBExtGridColumn* GridColumn(int column) const;
    int WorkingCount() const;

    TLazyEdit* FindEdit = nullptr;
    ColumnList* AvailableColumnsGrid = nullptr;
    QAction* acMoveToRight = nullptr;
    QAction* acMoveToLeft = nullptr;
    QAction* acMoveUp = nullptr;
    QAction* acMoveDown = nullptr;
    QAction* acMoveAllToRight = nullptr;
    QAction* acMoveAllToLeft = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    QAction* acHelp = nullptr;
    QAction* acClearFilters = nullptr;
    QAction* acRefreshRecords = nullptr;
    // The sort manager of the left list itself: it sorts the list by its titles, either way, or
    // gives it back its own order.
    TDBGSortManagerAction* acSortManager = nullptr;
    QPushButton* CommitButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* HelpButton = nullptr;

protected:
    // The enabling of the actions after every change of the lists.
    virtual void ListsChanged() = 0;
    // A left-list row for the working column: SORT_INDEX its manager position.
    ListRow LeftRow(int column) const;
    // Lays the dialog out, top to bottom: the search group (the search row, then the extra
    // widget, if any), the left list's group, the four move buttons, the right list's group with
    // the up and down buttons (the extra widget, if any, under it), and the bottom buttons (the
    // extra ones, then accept, cancel and help). The left list adds on a double click and has
    // the menu add, add all, sort manager, refresh.
    void LayOut(const QString& searchTitle, QWidget* searchExtra, const QString& leftTitle, const QString& rightTitle,
                QWidget* rightExtra, std::initializer_list<QPushButton*> extraButtons);
    // The window's design size and its minimum, scaled.
    void SetDesignSize(int width, int height, int minWidth, int minHeight);
    // Shows the lists filled by the heir and declares the supported actions.
    void OpenLists();
    // The heirs' search calls this first: after the left list's sort manager accepted (sender
    // is the grid it worked on) the list takes the order it set; otherwise the sort manager is
    // made to open on the order the list has.
    void FollowLeftListOrder(QObject* sender);

    TDBExtGrid* grid_;
    ColumnList* rightList_;
    ListPair lists_;
    int helpContext_;

private:
    QBoxLayout* buttonColumn(QWidget* parent, std::initializer_list<QAction*> actions, int gap);
    void buildLeftListOrder();

    std::unique_ptr<TDBExtGridColumns> columns_;
    std::vector<int> gridIds_;
    std::vector<QToolButton*> imageButtons_;
    const ManagerPaths& paths_;
    // The left list's order as a data grid over its titles, which the sort manager works on
    // (the lists themselves are no data grids); never shown.
    TDBExtGrid* leftListOrder_ = nullptr;
};

// Shows a manager for the grid once, modally: QDialog::Accepted when the user accepted;
// closedByReset tells that a reset of its window state closed it.
template <class Form>
int RunManager(QWidget* owner, const QString& captionPrefix, TDBExtGrid* grid, int helpContext, bool& closedByReset)
{
    auto* form = CreateDBExtForm<Form>(owner, captionPrefix, grid, helpContext);
    const int result = form->Execute();
    closedByReset = form->ClosedByReset;
    return result == ManagerAccepted ? QDialog::Accepted : QDialog::Rejected;
}

} // namespace rz::gridmgr
