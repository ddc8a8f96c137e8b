// The standard actions a window makes in one step: each of the class its member is declared
// with, bound to the window, its shortcut working anywhere in the window, in the order given;
// the grid actions aimed at the window's grid when it has one.
#include "framework/pickers/ListWindowParts.h"

#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"

#include <gtest/gtest.h>

namespace {

struct TListWindow : TDBExtForm {
    TListWindow() : TDBExtForm(nullptr, false, nullptr, nullptr, 0, false, nullptr) {}
    TDBFRefreshRecords* acRefreshRecords = nullptr;
    TDBFRecordsCount* acRecordsCount = nullptr;
    TDBGSortManagerAction* acSortManager = nullptr;
    TDBGColManagerAction* acColManager = nullptr;
};

TEST(ListWindowParts, TheWindowMakesItsStandardActionsInOneStep)
{
    TListWindow window;
    rz::pickers::NewWindowActions(&window, window.acRecordsCount, window.acRefreshRecords);
    ASSERT_NE(window.acRefreshRecords, nullptr);
    ASSERT_NE(window.acRecordsCount, nullptr);
    EXPECT_EQ(window.actions(), (QList<QAction*>{window.acRecordsCount, window.acRefreshRecords}));
    for (TDBFCustomAction* action : {static_cast<TDBFCustomAction*>(window.acRefreshRecords),
                                     static_cast<TDBFCustomAction*>(window.acRecordsCount)}) {
        EXPECT_EQ(action->parent(), &window);
        EXPECT_EQ(action->TargetForm(), &window);
        EXPECT_EQ(action->shortcutContext(), Qt::WindowShortcut);
    }
    EXPECT_EQ(window.acRefreshRecords->shortcut(), QKeySequence(Qt::Key_F5)) << "the action's own shortcut";
}

TEST(ListWindowParts, TheGridActionsAimAtTheWindowsGridWhenItHasOne)
{
    TListWindow window;
    auto* grid = new TDBExtGrid(&window);
    struct {
        TDBExtGrid* Grid;
    } cases[] = {{grid}, {nullptr}};
    for (const auto& c : cases) {
        rz::pickers::NewGridActions(&window, c.Grid, window.acSortManager, window.acColManager);
        for (TDBGActions* action : {static_cast<TDBGActions*>(window.acSortManager),
                                    static_cast<TDBGActions*>(window.acColManager)}) {
            EXPECT_EQ(action->parent(), &window);
            EXPECT_TRUE(window.actions().contains(action));
            EXPECT_EQ(action->shortcutContext(), Qt::WindowShortcut);
            EXPECT_EQ(action->Grid(), c.Grid);
        }
    }
}

} // namespace
