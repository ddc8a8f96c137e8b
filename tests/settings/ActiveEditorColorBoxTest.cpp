// "Колір активного елемента": a kept colour shows the entry that paints it (the settings keep
// colours blue-green-red), the two system backgrounds their own entries, and any other colour
// "Інший", which gives it back unchanged.
#include "settings/ActiveEditorColorBox.h"

#include <gtest/gtest.h>

namespace {

TEST(ActiveEditorColorBox, AKeptColourShowsItsEntry)
{
    TActiveEditorColorBox box(nullptr);
    ASSERT_EQ(box.count(), 22);
    struct Case {
        TColorValue kept;
        int entry;
    };
    const Case cases[] = {{0xFFFFFF, 0}, {0x0000FF, 1}, {0x003399, 2}, {0xFF0000, 14}, {0xFF000005, 19},
                          {clInfoBk, 20}, {0x123456, 21}, {0x00FF00, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        box.ShowColor(c.kept);
        EXPECT_EQ(box.currentIndex(), c.entry);
        EXPECT_EQ(box.CurrentColor(), c.kept);
    }
}

} // namespace
