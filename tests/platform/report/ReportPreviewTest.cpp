// The preview's side pane (outline or thumbnails) beside its pages: a drag of the divider stops
// at the pane's least width instead of closing it, so the pane never comes back as nothing.
#include "platform/report/ReportPreview.h"

#include <QApplication>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTest>

#include <gtest/gtest.h>

TEST(ReportPreview, TheSidePaneIsNotDraggedShut)
{
    TReportPreview preview;
    preview.resize(800, 600);
    preview.SetOutlineVisible(true);
    preview.show();
    QApplication::processEvents();
    auto* splitter = preview.findChild<QSplitter*>();
    ASSERT_NE(splitter, nullptr);
    QSplitterHandle* handle = splitter->handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QMouseEvent move(QEvent::MouseMove, QPointF(grip.x() - 400, grip.y()), handle->mapToGlobal(QPointF(grip.x() - 400, grip.y())),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(grip.x() - 400, grip.y()));
    QApplication::processEvents();
    EXPECT_GT(splitter->sizes().value(0), 0);
}
