/*
 * Carries a container's size change down to the controls entered in it and on into the controls
 * inside those. An anchors object is a child of its container and watches its events; Follow takes
 * the growth since the last size seen and hands each control its new rectangle through Place.
 * Place finds the control's own anchors object, if any, and makes it follow too, so nested layouts
 * are settled when the call returns.
 */
#include "framework/forms/ControlAnchors.h"

#include <QEvent>
#include <QWidget>

namespace {

// Start and length of a control along one axis after its container grew by delta.
void FollowAxis(int& start, int& length, int delta, bool nearEdge, bool farEdge)
{
    // With delta 20, both edges give length +20, the far edge alone start +20, neither edge start
    // +10.
    if (nearEdge && farEdge)
        length += delta;
    else if (farEdge)
        start += delta;
    else if (!nearEdge)
        start += delta / 2;
}

TControlAnchors* AnchorsOf(QWidget* control)
{
    return control->findChild<TControlAnchors*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

TControlAnchors::TControlAnchors(QWidget* container)
    : QObject(container), container_(container), lastSize_(container->size())
{
    container->installEventFilter(this);
}

void TControlAnchors::Set(QWidget* control, unsigned anchors)
{
    for (Entry& e : entries_) {
        if (e.control == control) {
            e.anchors = anchors;
            return;
        }
    }
    entries_.push_back({control, anchors});
}

void TControlAnchors::Place(QWidget* control, const QRect& geometry)
{
    control->setGeometry(geometry);
    if (TControlAnchors* anchors = AnchorsOf(control))
        anchors->Follow();
}

void TControlAnchors::Resize(QWidget* control, int width, int height)
{
    control->resize(width, height);
    if (TControlAnchors* anchors = AnchorsOf(control))
        anchors->Follow();
}

void TControlAnchors::Follow()
{
    const QSize size = container_->size();
    const int dw = size.width() - lastSize_.width();
    const int dh = size.height() - lastSize_.height();
    // Stored before any control moves, so a resize event arriving after Place or Resize finds no
    // difference and growth is not applied twice.
    lastSize_ = size;
    if (dw == 0 && dh == 0)
        return;
    for (const Entry& e : entries_) {
        const QRect r = e.control->geometry();
        int x = r.x(), y = r.y(), w = r.width(), h = r.height();
        FollowAxis(x, w, dw, e.anchors & akLeft, e.anchors & akRight);
        FollowAxis(y, h, dh, e.anchors & akTop, e.anchors & akBottom);
        Place(e.control, QRect(x, y, w, h));
    }
}

bool TControlAnchors::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == container_ && event->type() == QEvent::Resize)
        Follow();
    return QObject::eventFilter(watched, event);
}
