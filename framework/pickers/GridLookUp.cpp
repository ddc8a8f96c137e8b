/*
 * Routes the sort order and text column through the grid window, and ignores opened data while
 * that window does not exist.
 */
#include "framework/pickers/GridLookUp.h"

#include "framework/pickers/LookUpWindow.h"

QString TGridLookUp::GetOrderByText() { return TGridLookUpWindow::GridOrderBy(GridWindow()); }

void TGridLookUp::SetTextIndex(std::int32_t index)
{
    TDirectoryLookUp::SetTextIndex(TGridLookUpWindow::TextIndexWithin(GridWindow(), index));
}

void TGridLookUp::DataOpened(TIBQuery* dataSet)
{
    if (GridWindow())
        DoDataOpened(dataSet);
}
