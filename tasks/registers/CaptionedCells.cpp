/*
 * Lays out caption and field pairs on a grid, one pass over the list.
 */
#include "tasks/registers/CaptionedCells.h"

#include "framework/forms/EntryControls.h"

#include <QGridLayout>
#include <QLabel>

void AddCaptionedCells(QGridLayout* grid, QWidget* parent, std::initializer_list<TCaptionedCell> cells)
{
    for (const TCaptionedCell& cell : cells) {
        grid->addWidget(BuddyLabel(parent, cell.caption, cell.field), cell.row, cell.column);
        // With column 2 and fieldColumns 3 the field covers columns 3 to 5.
        grid->addWidget(cell.field, cell.row, cell.column + 1, 1, cell.fieldColumns);
    }
}
