/*
 * Tests the column's texts in turn and returns the first one filled; a null column, or one with no
 * text, gives an empty string.
 */
#include "framework/grid/DBExtColumnCaption.h"

#include "framework/grid/DBExtGridColumns.h"

QString GetColumnMenuCaption(const TDBExtGridColumn* column)
{
    if (!column)
        return {};
    if (!column->MenuFieldName.isEmpty())
        return column->MenuFieldName;
    if (!column->Title.Hint.isEmpty())
        return column->Title.Hint;
    if (!column->Title.Caption.isEmpty())
        return column->Title.Caption;
    return column->FieldName;
}
