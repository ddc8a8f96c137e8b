#pragma once
// The fields of a task register's filter grid, each with its caption in the cell before it: the
// caption's shortcut letter takes the focus to its field. A grid reads as the table of its cells.
#include <QString>

#include <initializer_list>

class QGridLayout;
class QWidget;

struct TCaptionedCell {
    QString caption;
    QWidget* field;
    int row;
    int column;  // the caption's; the field stands in the next one
    int fieldColumns = 1;
};

// The captions (children of parent) and their fields placed in grid, in the order given.
void AddCaptionedCells(QGridLayout* grid, QWidget* parent, std::initializer_list<TCaptionedCell> cells);
