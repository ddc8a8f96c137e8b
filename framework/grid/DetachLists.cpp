/*
 * Clears scroll handlers and detaches grids before their window goes.
 */
#include "framework/grid/DetachLists.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/grid/DBExtGrid.h"

void DetachLists(std::initializer_list<TEXIBQuery*> queries, std::initializer_list<TDBExtGrid*> grids)
{
    for (TEXIBQuery* q : queries)
        if (q)
            q->Query()->AfterScroll = nullptr;
    // An empty list counts as a first query never made, so the grids stay as they are.
    if (queries.size() == 0 || !*queries.begin())
        return;
    for (TDBExtGrid* grid : grids)
        grid->SetDataSet(nullptr);
}
