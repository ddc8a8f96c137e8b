#pragma once
// The selected rows' count of a handbook's list as its menu offers it: the item right after the
// records count, and the message it shows for the first rows selected one by one.
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "support/ModalAnswerer.h"

#include <gtest/gtest.h>

#include <QMenu>

inline void ExpectSelectedRowsCounted(QMenu* menu, QAction* recordsCount, TDBGSelRowsCountAction* selectedCount,
                                      TDBExtGrid* grid, int rows)
{
    ASSERT_TRUE(menu);
    const QList<QAction*> items = menu->actions();
    const qsizetype at = items.indexOf(recordsCount);
    ASSERT_GE(at, 0);
    ASSERT_LT(at + 1, items.size());
    EXPECT_EQ(items[at + 1], selectedCount);
    while (grid->model()->canFetchMore({}))
        grid->model()->fetchMore({});
    grid->clearSelection();
    for (int row = 0; row < rows; ++row)
        grid->selectionModel()->select(grid->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ModalAnswerer answers;
    selectedCount->UpdateTarget(grid);
    selectedCount->trigger();
    EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Кількість обраних рядків: %1").arg(rows)});
}
