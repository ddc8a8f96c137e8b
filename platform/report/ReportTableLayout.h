#pragma once
// Prepared pages as a grid, for the exports into tables (spreadsheets, CSV): the distinct left
// and right edges of the texts make the columns, their tops and bottoms the rows (page after
// page), and each text becomes a cell that spans the columns and rows it covers. Texts that
// start in a cell already taken move into the next free row of their column.
#include "platform/report/PreparedReport.h"

#include <QList>

#include <vector>

namespace rzreport {

struct TTableCell {
    int Row = 0;
    int Col = 0;
    int RowSpan = 1;
    int ColSpan = 1;
    const TPreparedObject* Object = nullptr;
};

struct TTableLayout {
    QList<double> ColumnWidths;   // report pixels
    QList<double> RowHeights;
    std::vector<TTableCell> Cells; // by row, then column
    // The row at which each page begins.
    QList<int> PageStarts;
};

// The text of a text object; of a rich text, its plain text.
QString PlainText(const TPreparedObject& object);
// The texts (and rich texts) of the pages as a grid.
TTableLayout BuildTableLayout(const std::vector<TPreparedPage>& pages);
// The texts of each line of each page (a line: the texts whose tops are within half a line of
// one another), left to right.
QList<QStringList> TextLines(const std::vector<TPreparedPage>& pages);

}
