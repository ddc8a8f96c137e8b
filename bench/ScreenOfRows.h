#pragma once
// The list benches' wait for a window's first screen: the grid holding a screen of rows and
// painted, as a user would see the list.
#include "platform/SysUtils.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QString>
#include <QTableView>

#include <algorithm>
#include <climits>

// The rows one screen of the grid holds as it is laid out now.
inline int GridScreenRows(const QTableView* grid)
{
    return grid->viewport()->height() / std::max(1, grid->verticalHeader()->defaultSectionSize());
}

// Runs the shown window's events until its grid holds a screen of rows (or most, when fewer) and
// nothing waits to be painted, then paints the grid; answers the rows a screen holds. Past 30 s
// it throws failure.
inline int WaitForScreenOfRows(QWidget* window, QTableView* grid, const QString& failure, int most = INT_MAX)
{
    QElapsedTimer limit;
    limit.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const int screenRows = std::max(1, GridScreenRows(grid));
        if (grid->model() && grid->model()->rowCount() >= std::min(screenRows, most) &&
            !window->testAttribute(Qt::WA_PendingUpdate)) {
            grid->viewport()->repaint();
            return screenRows;
        }
        if (limit.elapsed() > 30000)
            throw Exception(failure);
    }
}
