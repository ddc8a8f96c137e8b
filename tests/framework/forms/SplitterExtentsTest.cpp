// The panes' extents of splitters: given before a splitter shows, they wait for it and stand for
// it until then; never below the pane's minimum; taken at once once it has shown.
#include "framework/forms/SplitterExtents.h"
#include "framework/foundation/DBExtRegistry.h"
#include "support/FormTestSupport.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace {

// Either pane's extent, the first's or the second's.
TEST(SplitterExtents, WaitUntilTheSplitterShows)
{
    for (int index : {0, 1}) {
        SCOPED_TRACE(index == 0 ? "first pane" : "second pane");
        QWidget window;
        auto* splitter = new QSplitter(Qt::Horizontal, &window);
        splitter->addWidget(new QLabel(QStringLiteral("a")));
        splitter->addWidget(new QLabel(QStringLiteral("b")));
        QWidget* pane = splitter->widget(index);
        pane->setMinimumWidth(40);
        splitter->setGeometry(0, 0, 400, 100);
        TSplitterExtents extents(&window);
        extents.Watch(splitter);

        EXPECT_EQ(extents.PaneExtent(splitter, index), -1) << "nothing given, nothing shown";
        extents.SetPaneExtent(splitter, index, 10);
        EXPECT_EQ(extents.PaneExtent(splitter, index), 40) << "the pane's minimum";
        extents.SetPaneExtent(splitter, index, 120);
        EXPECT_EQ(extents.PaneExtent(splitter, index), 120);
        EXPECT_EQ(extents.PaneExtent(splitter, 1 - index), -1) << "the other pane was given nothing";

        window.resize(400, 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(pane->width(), 120);
        EXPECT_EQ(extents.PaneExtent(splitter, index), 120);

        extents.SetPaneExtent(splitter, index, 200);
        EXPECT_EQ(pane->width(), 200) << "a splitter that has shown takes the extent at once";
        EXPECT_EQ(extents.PaneExtent(splitter, index), 200);
    }
}

// A window's panes through its store: what is stored comes back scaled and not below the pane's
// minimum, a missing name leaves its splitter, and a splitter never shown nor given writes nothing.
TEST(SplitterExtents, PanesGoToAndComeFromTheStoreByTheirNames)
{
    testsupport::TempRegistry hives;
    TWinRegistryController store;
    ASSERT_TRUE(store.OpenKey(formtest::kSamplePath, true));
    QWidget window;
    const auto splitter = [&window](int minimum) {
        auto* s = new QSplitter(Qt::Horizontal, &window);
        auto* first = new QLabel(QStringLiteral("a"));
        first->setMinimumWidth(minimum);
        s->addWidget(first);
        s->addWidget(new QLabel(QStringLiteral("b")));
        return s;
    };
    QSplitter* stored = splitter(10);
    QSplitter* small = splitter(60);
    QSplitter* missing = splitter(10);
    QSplitter* second = splitter(10);
    TSplitterExtents extents(&window);
    for (QSplitter* s : {stored, small, missing, second})
        extents.Watch(s);
    store.WriteInteger(QStringLiteral("Stored"), 50);
    store.WriteInteger(QStringLiteral("Small"), 20);
    store.WriteInteger(QStringLiteral("Second"), 35);
    const QList<TSplitterExtents::TPane> panes{
        {"Stored", stored}, {"Small", small}, {"Missing", missing}, {"Second", second, 1}};
    extents.Read(store, panes, [](int v) { return v * 2; });
    EXPECT_EQ(extents.FirstPaneExtent(stored), 100);
    EXPECT_EQ(extents.FirstPaneExtent(small), 60) << "raised to the pane's minimum";
    EXPECT_EQ(extents.FirstPaneExtent(missing), -1);
    EXPECT_EQ(extents.PaneExtent(second, 1), 70);
    EXPECT_EQ(extents.FirstPaneExtent(second), -1);

    for (const char* name : {"Stored", "Small", "Second"})
        store.DeleteValue(QString::fromLatin1(name));
    extents.Write(store, panes, [](int v) { return v / 2; });
    EXPECT_EQ(store.ReadInteger(QStringLiteral("Stored")), 50);
    EXPECT_EQ(store.ReadInteger(QStringLiteral("Small")), 30);
    EXPECT_EQ(store.ReadInteger(QStringLiteral("Second")), 35);
    EXPECT_FALSE(store.ValueExists(QStringLiteral("Missing")));
}

// Drags the bar between the splitter's two panes by the given offset.
void dragBar(QSplitter* splitter, const QPoint& offset)
{
    QSplitterHandle* handle = splitter->handle(1);
    const QPoint from = handle->rect().center();
    const QPoint to = handle->mapToGlobal(from) + offset;
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, handle->mapFromGlobal(to), to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(to));
}

// A kept splitter collapses neither pane, whether its bar is dragged past one or sizes of 0 are
// given to it, now or before it shows, or given back through the store; the first pane keeps the
// least extent given for it, the second the least its minimum size hint asks.
TEST(SplitterExtents, KeptPanesNeverCollapse)
{
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        SCOPED_TRACE(orientation == Qt::Horizontal ? "side by side" : "one above the other");
        const auto along = [orientation](const QWidget* w) {
            return orientation == Qt::Horizontal ? w->width() : w->height();
        };
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* splitter = new QSplitter(orientation);
        layout->addWidget(splitter);
        auto* first = new QLabel(QStringLiteral("a"));
        auto* second = new QPlainTextEdit;
        splitter->addWidget(first);
        splitter->addWidget(second);
        rz::forms::KeepPanes(splitter, {71});
        const int secondLeast = rz::forms::LeastPaneExtent(splitter, 1);
        ASSERT_GT(secondLeast, 0);
        EXPECT_EQ(rz::forms::LeastPaneExtent(splitter, 0), 71);
        splitter->setSizes({0, 600});
        window.resize(600, 600);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_GE(along(first), 71) << "a size of 0 given before it shows";

        const struct {
            const char* what;
            std::function<void()> act;
        } cases[] = {
            {"bar dragged past the first", [&] { dragBar(splitter, QPoint(-2000, -2000)); }},
            {"bar dragged past the second", [&] { dragBar(splitter, QPoint(2000, 2000)); }},
            {"first given 0", [&] { splitter->setSizes({0, 2000}); }},
            {"second given 0", [&] { splitter->setSizes({2000, 0}); }},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            c.act();
            EXPECT_GE(along(first), 71);
            EXPECT_GE(along(second), secondLeast);
        }
    }
}

} // namespace
