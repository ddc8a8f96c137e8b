#include "framework/pickers/SelectorDragDrop.h"

#include "framework/pickers/DBTreeView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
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
    case QEvent::DragEnter: {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (isSelectorDrag(drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (isSelectorDrag(drag->mimeData()) && accepts_(list, drag->source()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!isSelectorDrag(drop->mimeData()) || !accepts_(list, drop->source())) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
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
