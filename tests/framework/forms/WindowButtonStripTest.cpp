// The splitter of a window's two lists: named for the window's tests and settings, neither list
// collapsing, the upper one taking what the window grows by.
#include "framework/forms/WindowButtonStrip.h"

#include <gtest/gtest.h>

#include <QSplitter>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

TEST(WindowButtonStrip, TheListsSplitterGivesTheGrowthToTheUpperList)
{
    // A negative handle width means the style's own width stays in force, so -1 is compared with a
    // plain QSplitter, while 3 must be applied as given.
    struct {
        int HandleWidth;
    } cases[] = {{-1}, {3}};
    for (const auto& c : cases) {
        auto* upper = new QWidget;
        auto* lower = new QWidget;
        // The splitter becomes the parent of both lists and deletes them, so only the splitter
        // sits in a smart pointer.
        std::unique_ptr<QSplitter> splitter(NewListsSplitter(upper, lower, 200, 100, c.HandleWidth));
        EXPECT_EQ(splitter->objectName(), QStringLiteral("Splitter"));
        EXPECT_EQ(splitter->orientation(), Qt::Vertical);
        EXPECT_FALSE(splitter->childrenCollapsible());
        ASSERT_EQ(splitter->count(), 2);
        EXPECT_EQ(splitter->widget(0), upper);
        EXPECT_EQ(splitter->widget(1), lower);
        if (c.HandleWidth >= 0)
            EXPECT_EQ(splitter->handleWidth(), c.HandleWidth);
        else
            EXPECT_EQ(splitter->handleWidth(), QSplitter(Qt::Vertical).handleWidth()) << "the style's";

        // The handle's width is added so that the lists share exactly 300 pixels, 200 and 100. At
        // 500 the further 200 all go to the upper list, making it 400.
        splitter->resize(300, 300 + splitter->handleWidth());
        splitter->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(splitter.get()));
        EXPECT_EQ(lower->height(), 100);
        splitter->resize(300, 500 + splitter->handleWidth());
        // Lets pending resize events run before the heights are read.
        QTest::qWait(0);
        EXPECT_EQ(lower->height(), 100) << "the lower list keeps its height";
        EXPECT_EQ(upper->height(), 400);
    }
}

} // namespace
