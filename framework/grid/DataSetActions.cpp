#include "framework/grid/DataSetActions.h"

#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBQuery.h"

namespace {

// The grid's data set when it is open and on a record, else null.
TIBQuery* currentRecords(TDBExtGrid* grid)
{
    TIBQuery* query = grid ? grid->DataSet() : nullptr;
    return query && query->Active() && !query->IsEmpty() && query->RecNo() > 0 ? query : nullptr;
}

// Whether the current record is the last of the data set; one not fully fetched fetches one
// row more to know.
bool onLast(TIBQuery* query)
{
    if (query->RecNo() < query->FetchedCount())
        return false;
    return query->AllFetched() || query->FetchMore(1) == 0;
}

} // namespace

TDataSetAction::TDataSetAction(TMove move, QObject* owner) : TDBGActions(owner), move_(move) {}

void TDataSetAction::UpdateTarget(QObject* target)
{
    TIBQuery* query = currentRecords(GetTargetGrid(target));
    const bool backwards = move_ == TMove::First || move_ == TMove::Prior;
    setEnabled(query && (backwards ? query->RecNo() > 1 : !onLast(query)));
}

void TDataSetAction::ExecuteTarget(QObject* target)
{
    TDBExtGrid* grid = GetTargetGrid(target);
    TIBQuery* query = currentRecords(grid);
    if (!query)
        return;
    switch (move_) {
    case TMove::First:
        query->First();
        break;
    case TMove::Prior:
        query->Prior();
        break;
    case TMove::Next:
        query->Next();
        break;
    case TMove::Last: {
        TWaitCursor wait(crHourGlass);
        query->Last();
        break;
    }
    }
    // The view takes the record as its current row, with the rows up to it.
    grid->ShowCurrentRecord();
    const int row = query->RecNo() - 1;
    if (row >= 0 && grid->model() && row < grid->model()->rowCount())
        grid->selectRow(row);
}
