#pragma once
// The cells of a grid whose text the grid would cut with an ellipsis at the widths its columns
// have: "FIELD: text" for each such cell of the visible columns, over the fetched rows.
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"

#include <QAbstractItemModel>
#include <QFontMetricsF>
#include <QStringList>
#include <QStyle>

namespace testsupport {

inline QStringList CutCells(TDBExtGrid* grid, const QStringList& fields = {})
{
    QStringList cut;
    QAbstractItemModel* model = grid->model();
    const QFontMetricsF metrics(grid->font());
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    for (int c = 0; c < grid->Columns().Count(); ++c) {
        TDBExtGridColumn* column = grid->Columns()[c];
        if (!column->Visible() || (!fields.isEmpty() && !fields.contains(column->FieldName)))
            continue;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString text = model->data(model->index(row, c), Qt::DisplayRole).toString();
            if (metrics.horizontalAdvance(text) > grid->columnWidth(c) - 2 * margin)
                cut << column->FieldName + QStringLiteral(": ") + text;
        }
    }
    return cut;
}

} // namespace testsupport
