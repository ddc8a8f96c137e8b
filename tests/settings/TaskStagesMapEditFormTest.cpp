// The editor of a task stage transition map.
#include "settings/TaskStagesMapEditForm.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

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

// The dialog's fixed client area, narrower by a column and a pixel without the reverse move; the
// stage column 95 wide and each move column 27, none of them resizable; the next stages' common
// title above their names, out of the box's caption.
TEST(TaskStagesMapEditForm, FixedLayoutOfTheMatrix)
{
    for (const auto& [fixed, width] : {std::pair{std::uint64_t(0), 358}, std::pair{std::uint64_t(0x8080808080808080ULL), 330}}) {
        TTaskStagesMapParams params;
        params.FixedCells = fixed;
        TTaskStagesMapEditForm editor(nullptr, &params);
        editor.show();
        QApplication::processEvents();
        EXPECT_EQ(editor.size(), QSize(width, 322));
        EXPECT_EQ(editor.minimumSize(), editor.maximumSize());
        EXPECT_EQ(editor.MapBox->title(), QStringLiteral("Карта дозволених дій"));
        QHeaderView* titles = editor.StagesGrid->horizontalHeader();
        for (int c = 0; c < editor.StagesGrid->columnCount(); ++c) {
            if (editor.StagesGrid->isColumnHidden(c))
                continue;
            EXPECT_EQ(titles->sectionSize(c), c == 0 ? 95 : 27) << c;
            EXPECT_EQ(titles->sectionResizeMode(c), QHeaderView::Fixed) << c;
        }
        // The names stand upwards: the title row is as high as the longest name is long.
        EXPECT_GT(titles->height(), titles->fontMetrics().horizontalAdvance(QStringLiteral("Доопрацювання")));
        // Every row is seen without scrolling.
        EXPECT_GE(editor.StagesGrid->viewport()->height(), 7 * 18);
    }
}

// A fixed cell shows neither a tick nor a cross and stays so under a click, the space key and
// the commands; an editable cell is ticked by a click in the middle of its cell.
TEST(TaskStagesMapEditForm, FixedCellsLookUndecidedAndStaySo)
{
    TTaskStagesMapParams params;
    params.FixedCells = ~DefaultManagerStagesMap;
    TTaskStagesMapEditForm editor(nullptr, &params);
    editor.show();
    editor.activateWindow();
    QApplication::processEvents();
    QTableWidget* grid = editor.StagesGrid;
    const auto click = [grid](int row, int column) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, column)).center());
    };
    // Stage 0 may move to stage 5 in the manager's map; stage 6 ends every move.
    ASSERT_TRUE((DefaultManagerStagesMap >> 5) & 1);
    ASSERT_FALSE((DefaultManagerStagesMap >> 48) & 1);
    click(0, 6);
    EXPECT_EQ(grid->item(0, 6)->checkState(), Qt::Checked);
    EXPECT_EQ(editor.GetMap(), TTaskStagesMap(1) << 5);
    click(6, 1);
    grid->setFocus();
    grid->setCurrentCell(6, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    editor.acPermitAll->trigger();
    EXPECT_EQ(grid->item(6, 1)->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(editor.GetMap(), DefaultManagerStagesMap & 0x00FFFFFFFFFFFFFFULL);
    editor.acForbidAll->trigger();
    EXPECT_EQ(grid->item(6, 1)->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(grid->item(0, 6)->checkState(), Qt::Unchecked);
}

} // namespace
