#pragma once
// What the tests of the two-list selection dialogs share: a list's rows fetched whole, and the
// dialog shown with both lists fetched, saved as the picture under RZ_SCREENSHOT_DIR.
#include "framework/grid/DBExtGrid.h"
#include "support/Screenshots.h"

#include <QAbstractItemModel>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

namespace selectortest {

inline void FetchAllRows(TDBExtGrid* list)
{
    while (list->model()->canFetchMore({}))
        list->model()->fetchMore({});
}

template <class Form> void ShootSelectorForm(Form* f, const QString& picture)
{
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    FetchAllRows(f->PossibleValuesList);
    FetchAllRows(f->SelectedValuesList);
    f->EndAction();
    EXPECT_TRUE(f->grab().save(screenshot::Target(picture)));
}

} // namespace selectortest
