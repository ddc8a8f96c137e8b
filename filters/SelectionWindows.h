#pragma once
// What the journal and group selection windows share: the edit scope in which every move is
// written at once (kept when the user accepts, undone by any other close), the statements run
// once per id of a grid's selection, their state column, and the modal showing that opens the window again while
// the user's reset of its settings closed it.
//
// With no caller's transaction a window works in a transaction of its own that waits for no
// lock, so a row another user holds fails at once; inside a caller's transaction the scope is a
// named savepoint of it, so undoing the scope leaves the caller's earlier work as it was.
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/forms/DBExtForm.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>

class QAction;
class TDBExtGrid;
class TDBExtGridColumn;

namespace rz::selectors {

class TSelectorEditScope {
public:
    // The query runs the savepoint statements; the scope is opened by Open.
    TSelectorEditScope(TEXIBQuery* query, const QString& name, bool ownTransaction);

    const QString& Name() const { return name_; }
    bool OwnTransaction() const { return ownTransaction_; }

    // Gives the window's own transaction its parameters (nothing inside a caller's one).
    static void PrepareTransaction(TLocalDataModule* dataModule, bool ownTransaction);

    // Keep and Undo end an open scope once; afterwards, and before Open, they do nothing.
    void Open();
    void Keep();
    void Undo();
    bool IsOpen() const { return open_; }

private:
    TEXIBQuery* query_;
    bool open_ = false;
    QString name_;
    bool ownTransaction_;
};

// The ids of a grid's selection (every row when the whole grid is selected, the current row
// when none is), as integers in the grid's order; empty for an empty grid.
QList<int> SelectedIds(TDBExtGrid* grid);
// The ids of a grid's selection as one comma-separated text of integers.
QString SelectedIdsText(TDBExtGrid* grid);

// Reads both lists of a two-list window again: each query is closed, given its statement by
// prepare (list 0 the available one, 1 the chosen one) and opened, a database error reported
// through report; then the moves are enabled (the one towards the other list when a list has
// rows and editable holds, each "all" move as its single one), and each list whose move is
// enabled goes back to the row it stood on, when that row is still there.
void RequeryTwoLists(TDBExtGrid* available, TDBExtGrid* chosen, const std::function<void(int, TIBQuery*)>& prepare,
                     const std::function<void(const EIBError&)>& report, bool editable, QAction* toRight,
                     QAction* allToRight, QAction* toLeft, QAction* allToLeft);

// Makes the column the state column of a handbook list: 0 shows nothing, 1 "×", centred, its
// width fixed at the given screen width.
void SetStateColumn(TDBExtGridColumn* column, int width);

// Runs the query once per id, the id bound to the parameter; answers the number of rows the
// statements touched. The first failure ends the run (the rows written before it stay).
int ExecuteForIds(TIBQuery* query, const QString& parameter, const QList<int>& ids);

// The row of a table of data kinds (rows with a Kind member) for the kind; null when none has it.
template <class Row, std::size_t N> const Row* FindDataKind(const Row (&rows)[N], std::int32_t kind)
{
    for (const Row& row : rows)
        if (row.Kind == kind)
            return &row;
    return nullptr;
}
// A text column of the kind's row, empty for a kind without one.
template <class Row, std::size_t N>
QString DataKindName(const Row (&rows)[N], std::int32_t kind, const char* Row::*field)
{
    const Row* row = FindDataKind(rows, kind);
    return row ? QString::fromLatin1(row->*field) : QString();
}

// Shows the window that make builds modally, again while the user's reset of its settings
// closed it, and answers the modal result of the last showing. A failure to make or show it is
// shown to the user with the stop icon (owner the caller's window) and answers 2, cancelled.
int ShowWhileReset(QWidget* owner, const std::function<TDBExtForm*()>& make);

} // namespace rz::selectors
