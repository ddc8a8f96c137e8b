#include "tasks/registers/CaptionedCells.h"

#include <QGridLayout>
#include <QLabel>

void AddCaptionedCells(QGridLayout* grid, QWidget* parent, std::initializer_list<TCaptionedCell> cells)
{
    for (const TCaptionedCell& cell : cells) {
        auto* caption = new QLabel(cell.caption, parent);
        caption->setBuddy(cell.field);
        grid->addWidget(caption, cell.row, cell.column);
        grid->addWidget(cell.field, cell.row, cell.column + 1, 1, cell.fieldColumns);
    }
}
