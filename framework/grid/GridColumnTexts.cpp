/*
 * Adds one grid column per table row, then sets the hint and visibility on the column that
 * AddColumn returned.
 */
#include "framework/grid/GridColumnTexts.h"

#include "framework/grid/DBExtGrid.h"

void AddGridColumns(TDBExtGrid* grid, std::span<const TGridColumnText> columns)
{
    for (const TGridColumnText& c : columns) {
        TDBExtGridColumn* column = grid->AddColumn(QString::fromLatin1(c.Field), c.Title, QString(), c.Width);
        column->Title.Hint = c.Hint;
        column->SetVisible(c.Visible);
    }
}
