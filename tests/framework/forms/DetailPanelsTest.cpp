// The detail panels of a register, offscreen: a hidden panel keeps its extent along its splitter
// (height or width) and gets it back while the master keeps its minimum; whether a part fits
// under a master; the content that follows a row once its moves pause, an error of its refresh
// shown over the window.
#include "framework/forms/DetailPanels.h"

#include "platform/SysUtils.h"
#include "support/ModalAnswerer.h"

#include <QElapsedTimer>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

using rz::forms::TDetailPanel;

namespace {

// Checks panel placement, the fit rule and the delayed refresh on real widgets, with layout and
// timers run by Qt's event loop. PanelWindow puts a master and a panel into one splitter inside a
// shown window, so the same checks can run for both orientations. Geometry comes from the layout,
// so the tests call settle() after a placement before they measure widgets. The follower tests
// wait in real time and poll with a limit of 3000 ms instead of trusting one exact delay.
struct PanelWindow {
    explicit PanelWindow(Qt::Orientation orientation)
    {
        master->setObjectName(QStringLiteral("Master"));
        panel->setObjectName(QStringLiteral("Panel"));
        splitter = rz::forms::MakePanelSplitter(orientation, "Splitter", master, panel, 3);
        (new QVBoxLayout(&window))->addWidget(splitter);
        // Without margins the splitter can fill the whole 400 by 300 window.
        window.layout()->setContentsMargins(0, 0, 0, 0);
        window.resize(400, 300);
        window.show();
        // EXPECT and not ASSERT, because a fatal assertion returns from the function, which does
        // not compile in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    int extent(const QWidget* w) const
    {
        return splitter->orientation() == Qt::Vertical ? w->height() : w->width();
    }
    void settle() { QCoreApplication::processEvents(); }

    QWidget window;
    QWidget* master = new QWidget;
    QWidget* panel = new QWidget;
    QSplitter* splitter = nullptr;
};

} // namespace

TEST(DetailPanels, AHiddenPanelKeepsItsExtentAndTheMasterItsMinimum)
{
    for (Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        SCOPED_TRACE(orientation == Qt::Vertical ? "under the master" : "beside the master");
        PanelWindow w(orientation);
        EXPECT_FALSE(w.splitter->childrenCollapsible());
        TDetailPanel panel(w.splitter, w.panel, 50);
        panel.Place(120, 0);
        w.settle();
        EXPECT_EQ(w.extent(w.panel), 120);
        EXPECT_EQ(panel.Size(), 120);

        // The result tells whether the state changed: true for the first hide, false for the
        // repeated one.
        EXPECT_TRUE(panel.SetShown(false));
        EXPECT_FALSE(panel.SetShown(false)) << "hidden already";
        EXPECT_TRUE(w.panel->isHidden());
        EXPECT_EQ(panel.Extent, 120);
        EXPECT_EQ(panel.Size(), 120);
        w.settle();
        EXPECT_EQ(w.extent(w.master), w.extent(w.splitter)) << "the master takes the room";

        EXPECT_TRUE(panel.SetShown(true));
        panel.Place(panel.Extent, 0);
        w.settle();
        EXPECT_EQ(w.extent(w.panel), 120);

        // More than the room leaves the master its minimum.
        orientation == Qt::Vertical ? w.master->setMinimumHeight(200) : w.master->setMinimumWidth(200);
        // Asks for the whole splitter while 200 is reserved for the master. In the vertical case,
        // with a splitter 300 high, the panel may get 100 at most.
        panel.Place(w.extent(w.splitter), 200);
        w.settle();
        EXPECT_GE(w.extent(w.master), 200);
        EXPECT_LE(w.extent(w.panel), w.extent(w.splitter) - 200);

        // Remember keeps only a shown panel's extent.
        panel.Remember();
        EXPECT_EQ(panel.Extent, w.extent(w.panel));
        panel.SetShown(false);
        // 7 is a marker no layout gave: if Remember read the hidden panel's size, the marker would
        // be lost.
        panel.Extent = 7;
        panel.Remember();
        EXPECT_EQ(panel.Extent, 7);
    }
}

TEST(DetailPanels, APartFitsUnderAMasterThatKeepsItsMinimum)
{
    // The handle counts along with the part, and an exact fit is enough: 200 + 97 + 3 = 300 fits,
    // 200 + 98 + 3 = 301 does not. A part of 0 still needs room for its handle.
    struct Case {
        int height, minimum, part, handle;
        bool fits;
    } cases[] = {
        {300, 200, 95, 3, true}, {300, 200, 97, 3, true}, {300, 200, 98, 3, false}, {300, 300, 0, 0, true},
        {300, 300, 0, 1, false},
    };
    QWidget master;
    for (const Case& c : cases) {
        // resize() cannot go below the minimum height, so the one left by the previous row is
        // dropped first.
        master.setMinimumHeight(0);
        master.resize(100, c.height);
        master.setMinimumHeight(c.minimum);
        EXPECT_EQ(rz::forms::FitsBelow(master, c.part, c.handle), c.fits)
            << c.height << " " << c.minimum << " " << c.part << " " << c.handle;
    }
}

TEST(DetailPanels, TheContentFollowsTheRowOnceItsMovesPause)
{
    QWidget window;
    int refreshes = 0;
    auto* follower = new rz::forms::TRowFollower(&window, 300, [&refreshes] { ++refreshes; });
    EXPECT_TRUE(follower->Timer()->isSingleShot());
    // Five moves 10 ms apart take about 50 ms, well inside the 300 ms pause, so no refresh is due
    // yet.
    for (int i = 0; i < 5; ++i) {
        follower->Moved();
        QTest::qWait(10);
    }
    EXPECT_EQ(refreshes, 0) << "no refresh while the row moves";
    EXPECT_TRUE(follower->Pending());
    QElapsedTimer clock;
    clock.start();
    while (refreshes == 0 && clock.elapsed() < 3000)
        QTest::qWait(10);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(follower->Pending());

    follower->Moved();
    follower->Stop();
    // Longer than the 300 ms pause, so a refresh that Stop had not cancelled would have run by
    // now.
    QTest::qWait(400);
    EXPECT_EQ(refreshes, 1) << "a stopped follower runs nothing";
}

TEST(DetailPanels, AFailedRefreshIsShownOverTheWindow)
{
    QWidget window;
    window.show();
    auto* follower = new rz::forms::TRowFollower(&window, 1, [] { throw Exception(QStringLiteral("Зміст не прочитано")); });
    // Must exist before the move: the message is modal and opens while the loop below waits.
    ModalAnswerer answerer;
    follower->Moved();
    QElapsedTimer clock;
    clock.start();
    while (answerer.Texts().isEmpty() && clock.elapsed() < 3000)
        QTest::qWait(10);
    // Leaves time for a second message to turn up, so the count of one means the error is shown
    // once.
    QTest::qWait(50);
    ASSERT_EQ(answerer.Texts().size(), 1);
    EXPECT_EQ(answerer.Texts().front(), QStringLiteral("Зміст не прочитано"));
}
