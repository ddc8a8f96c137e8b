// The editor of a task stage transition map.
#include "settings/TaskStagesMapEditForm.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTableWidget>

namespace {

TEST(TaskStagesMapEditForm, ReadsBackOnlyTheCellsThatMayChange)
{
    struct Case {
        std::uint64_t fixed;
        TTaskStagesMap in, out;
        bool reverseShown;
    };
    const Case cases[] = {
        {0, 0xFFFFFFFFFFFFFFFFULL, 0x00FFFFFFFFFFFFFFULL, true},         // byte 7 belongs to no stage
        {0x00000000000000FFULL, 0x0000000000000F0FULL, 0x0000000000000F00ULL, true},
        {0x8080808080808080ULL, 0x00FFFFFFFFFFFFFFULL, 0x007F7F7F7F7F7F7FULL, false},
        {0x0080808080808080ULL, 0x00FFFFFFFFFFFFFFULL, 0x007F7F7F7F7F7F7FULL, true}, // byte 7 not fixed
    };
    for (const Case& c : cases) {
        TTaskStagesMapParams params;
        params.FixedCells = c.fixed;
        params.Map = c.in;
        TTaskStagesMapEditForm editor(nullptr, &params);
        EXPECT_EQ(editor.GetMap(), c.out) << std::hex << c.fixed;
        EXPECT_EQ(editor.ReverseMoveShown(), c.reverseShown) << std::hex << c.fixed;
        // A fixed cell cannot be ticked by the user.
        EXPECT_EQ(bool(editor.StagesGrid->item(0, 1)->flags() & Qt::ItemIsUserCheckable), !(c.fixed & 1));
    }
}

TEST(TaskStagesMapEditForm, CommandsFillTheMatrixAndOnlyAcceptingHandsItBack)
{
    TTaskStagesMapParams params;
    params.DefaultMap = DefaultExecutiveStagesMap;
    params.Map = 0x42;
    {
        TTaskStagesMapEditForm editor(nullptr, &params);
        editor.acSetDefaultActions->trigger();
        EXPECT_EQ(editor.GetMap(), DefaultExecutiveStagesMap);
        editor.acPermitAll->trigger();
        EXPECT_EQ(editor.GetMap(), 0x00FFFFFFFFFFFFFFULL);
        editor.acCancel->trigger();
    }
    EXPECT_EQ(params.Map, TTaskStagesMap(0x42));
    TTaskStagesMapEditForm editor(nullptr, &params);
    editor.acForbidAll->trigger();
    editor.acCommit->trigger();
    EXPECT_EQ(params.Map, TTaskStagesMap(0));
}

} // namespace
