// The first panes' extents of splitters: given before a splitter shows, they wait for it and
// stand for it until then; never below the pane's minimum; taken at once once it has shown.
#include "framework/forms/SplitterExtents.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSplitter>
#include <QTest>

namespace {

TEST(SplitterExtents, WaitUntilTheSplitterShows)
{
    QWidget window;
    auto* splitter = new QSplitter(Qt::Horizontal, &window);
    auto* first = new QLabel(QStringLiteral("a"));
    first->setMinimumWidth(40);
    splitter->addWidget(first);
    splitter->addWidget(new QLabel(QStringLiteral("b")));
    splitter->setGeometry(0, 0, 400, 100);
    TSplitterExtents extents(&window);
    extents.Watch(splitter);

    EXPECT_EQ(extents.FirstPaneExtent(splitter), -1) << "nothing given, nothing shown";
    extents.SetFirstPaneExtent(splitter, 10);
    EXPECT_EQ(extents.FirstPaneExtent(splitter), 40) << "the pane's minimum";
    extents.SetFirstPaneExtent(splitter, 120);
    EXPECT_EQ(extents.FirstPaneExtent(splitter), 120);

    window.resize(400, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(first->width(), 120);
    EXPECT_EQ(extents.FirstPaneExtent(splitter), 120);

    extents.SetFirstPaneExtent(splitter, 200);
    EXPECT_EQ(first->width(), 200) << "a splitter that has shown takes the extent at once";
    EXPECT_EQ(extents.FirstPaneExtent(splitter), 200);
}

} // namespace
