// The drop side of dragging between a selection dialog's lists: which drags a target takes on
// entering, moving and dropping, and that only an accepted drop runs the dialog's move.
#include "framework/pickers/DBTreeView.h"
#include "framework/pickers/SelectorDragDrop.h"

#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>

#include <memory>

namespace {

// The filter called as the viewport's event filter would be: the application delivers drag
// events only while a real drag runs.
struct OpenDragDrop : TSelectorDragDrop {
    using TSelectorDragDrop::TSelectorDragDrop;
    using TSelectorDragDrop::eventFilter;
};

struct DropCase {
    const char* name;
    QEvent::Type type;
    QString mimeType;
    bool targetAccepts;
    bool accepted;
    bool dropped;
};

TEST(SelectorDragDrop, TargetsTakeSelectorDragsAndDropOnlyWhereTheDialogAccepts)
{
    const QString own = TSelectorDragDrop::DragMimeType;
    const QString tree = TDBCustomTreeView::DragMimeType;
    const QString other = QStringLiteral("text/plain");
    const DropCase cases[] = {
        {"entering with a selector drag, whatever the dialog says", QEvent::DragEnter, own, false, true, false},
        {"entering with the data tree's drag", QEvent::DragEnter, tree, false, true, false},
        {"entering with another drag", QEvent::DragEnter, other, true, false, false},
        {"moving where the dialog accepts", QEvent::DragMove, own, true, true, false},
        {"moving where the dialog refuses", QEvent::DragMove, own, false, false, false},
        {"moving with another drag", QEvent::DragMove, other, true, false, false},
        {"dropping where the dialog accepts", QEvent::Drop, tree, true, true, true},
        {"dropping where the dialog refuses", QEvent::Drop, own, false, false, false},
        {"dropping another drag", QEvent::Drop, other, true, false, false},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        QListWidget list;
        int asked = 0;
        int drops = 0;
        QWidget* droppedOn = nullptr;
        OpenDragDrop dragDrop(
            &list,
            [&](QWidget*, QObject*) {
                ++asked;
                return c.targetAccepts;
            },
            [&](QWidget* target, QObject*) {
                ++drops;
                droppedOn = target;
            });
        dragDrop.AddTarget(&list);

        QMimeData data;
        data.setData(c.mimeType, QByteArray());
        // Each kind in its own class: the application reads a drag's own fields.
        std::unique_ptr<QDropEvent> event;
        if (c.type == QEvent::DragEnter)
            event = std::make_unique<QDragEnterEvent>(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        else if (c.type == QEvent::DragMove)
            event = std::make_unique<QDragMoveEvent>(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        else
            event = std::make_unique<QDropEvent>(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        event->setAccepted(false);
        EXPECT_TRUE(dragDrop.eventFilter(list.viewport(), event.get()));

        EXPECT_EQ(event->isAccepted(), c.accepted);
        EXPECT_EQ(drops, c.dropped ? 1 : 0);
        if (c.dropped)
            EXPECT_EQ(droppedOn, &list);
        // Entering never asks the dialog: the drag's source is judged while it moves.
        if (c.type == QEvent::DragEnter)
            EXPECT_EQ(asked, 0);
    }
}

} // namespace
