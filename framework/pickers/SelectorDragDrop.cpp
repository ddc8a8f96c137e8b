#include "framework/pickers/SelectorDragDrop.h"

#include "framework/pickers/DBTreeView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

const QString TSelectorDragDrop::DragMimeType = QStringLiteral("application/x-rz-selector-rows");

namespace {

const char* const kSourceProperty = "rzSelectorDragSource";
const char* const kTargetProperty = "rzSelectorDropTarget";

bool isSelectorDrag(const QMimeData* data)
{
    return data && (data->hasFormat(TSelectorDragDrop::DragMimeType) || data->hasFormat(TDBCustomTreeView::DragMimeType));
}

} // namespace

TSelectorDragDrop::TSelectorDragDrop(QObject* owner, TAcceptsDrop accepts, TDropOn drop)
    : QObject(owner), accepts_(std::move(accepts)), drop_(std::move(drop))
{
}

void TSelectorDragDrop::AddSource(QAbstractItemView* list)
{
    list->viewport()->setProperty(kSourceProperty, true);
    list->viewport()->installEventFilter(this);
}

void TSelectorDragDrop::AddTarget(QAbstractItemView* list)
{
    list->viewport()->setProperty(kTargetProperty, true);
    list->viewport()->setAcceptDrops(true);
    list->viewport()->installEventFilter(this);
}

bool TSelectorDragDrop::sourceEvent(QAbstractItemView* list, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        pressList_ = nullptr;
        if (mouse->button() == Qt::LeftButton && list->indexAt(mouse->position().toPoint()).isValid()) {
            pressList_ = list;
            pressPoint_ = mouse->position().toPoint();
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        pressList_ = nullptr;
        return false;
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (pressList_ != list || !(mouse->buttons() & Qt::LeftButton)
            || (mouse->position().toPoint() - pressPoint_).manhattanLength() < QApplication::startDragDistance())
            return false;
        pressList_ = nullptr;
        auto* drag = new QDrag(list);
        auto* data = new QMimeData;
        data->setData(DragMimeType, QByteArray());
        drag->setMimeData(data);
        drag->exec(Qt::MoveAction);
        return true;
    }
    default:
        return false;
    }
}

bool TSelectorDragDrop::targetEvent(QAbstractItemView* list, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        // Entering asks only whether the drag is a selector's; moving and dropping also whether
        // this list takes rows from the drag's source.
        auto* drop = static_cast<QDropEvent*>(event);
        const bool entering = event->type() == QEvent::DragEnter;
        if (!isSelectorDrag(drop->mimeData()) || (!entering && !accepts_(list, drop->source()))) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop)
            drop_(list, drop->source());
        return true;
    }
    default:
        return false;
    }
}

bool TSelectorDragDrop::eventFilter(QObject* watched, QEvent* event)
{
    auto* viewport = qobject_cast<QWidget*>(watched);
    auto* list = viewport ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
    if (!list)
        return false;
    if (viewport->property(kSourceProperty).toBool() && sourceEvent(list, event))
        return true;
    if (viewport->property(kTargetProperty).toBool() && targetEvent(list, event))
        return true;
    return false;
}
