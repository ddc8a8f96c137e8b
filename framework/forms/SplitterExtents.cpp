/*
 * Holds each splitter pane to a least size and carries pane extents between a store and the
 * splitters. The free functions work out the limits; TSplitterExtents applies them and remembers
 * which splitters have had a Show event. Until that event an extent waits in pending_, and the
 * event filter then hands it to SetPaneExtent. Watch has to come before the first showing, or the
 * splitter never counts as laid out and its extents stay waiting.
 */
#include "framework/forms/SplitterExtents.h"

#include "framework/foundation/DBExtRegistry.h"

#include <QEvent>
#include <QSplitter>

#include <algorithm>

namespace rz::forms {

namespace {

int along(const QSplitter* splitter, const QSize& size)
{
    return splitter->orientation() == Qt::Horizontal ? size.width() : size.height();
}

} // namespace

void KeepPanes(QSplitter* splitter, const QList<int>& leastExtents)
{
    splitter->setChildrenCollapsible(false);
    for (int i = 0; i < splitter->count(); ++i) {
        QWidget* pane = splitter->widget(i);
        // A list shorter than the panes is fine: the missing entries read as 0 and leave those
        // panes' minimums alone.
        const int least = leastExtents.value(i, 0);
        if (least <= 0)
            continue;
        // The larger value wins, so a minimum already set on the pane is never lowered: 80 with a
        // least of 50 stays 80.
        if (splitter->orientation() == Qt::Horizontal)
            pane->setMinimumWidth(std::max(pane->minimumWidth(), least));
        else
            pane->setMinimumHeight(std::max(pane->minimumHeight(), least));
    }
}

int LeastPaneExtent(const QSplitter* splitter, int index)
{
    const QWidget* pane = splitter->widget(index);
    if (!pane)
        return 0;
    // As the splitter reads it: a minimum size set on the pane stands, else its hint.
    const int minimum = along(splitter, pane->minimumSize());
    return minimum > 0 ? minimum : std::max(along(splitter, pane->minimumSizeHint()), 0);
}

int FittedPaneExtent(const QSplitter* splitter, int index, int extent)
{
    extent = std::max(extent, LeastPaneExtent(splitter, index));
    if (splitter->count() != 2)
        return extent;
    const QList<int> sizes = splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    const int otherLeast = LeastPaneExtent(splitter, 1 - index);
    // With a total of 500 and 100 needed by the other pane, an asked 450 becomes 400. When both
    // minimums do not fit in the total, this cap is skipped and the pane keeps at least its own.
    if (total > 0 && total - otherLeast >= LeastPaneExtent(splitter, index))
        extent = std::min(extent, total - otherLeast);
    return extent;
}

} // namespace rz::forms

void TSplitterExtents::Watch(QSplitter* splitter)
{
    splitter->installEventFilter(this);
}

void TSplitterExtents::SetPaneExtent(QSplitter* splitter, int index, int size)
{
    if (!laidOut_.contains(splitter)) {
        // Only the pane's own minimum can be applied while there is no size to divide. A later
        // call for the same splitter replaces the waiting entry, even one for the other pane.
        pending_.insert(splitter, {index, std::max(size, rz::forms::LeastPaneExtent(splitter, index))});
        return;
    }
    size = rz::forms::FittedPaneExtent(splitter, index, size);
    const QList<int> sizes = splitter->sizes();
    const int rest = std::max(sizes.value(0) + sizes.value(1) - size, rz::forms::LeastPaneExtent(splitter, 1 - index));
    splitter->setSizes(index == 0 ? QList<int>{size, rest} : QList<int>{rest, size});
}

int TSplitterExtents::PaneExtent(const QSplitter* splitter, int index) const
{
    if (!laidOut_.contains(splitter)) {
        const auto waiting = pending_.constFind(splitter);
        return waiting != pending_.cend() && waiting->first == index ? waiting->second : -1;
    }
    const QWidget* pane = splitter->widget(index);
    return splitter->orientation() == Qt::Horizontal ? pane->width() : pane->height();
}

bool TSplitterExtents::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* splitter = qobject_cast<QSplitter*>(watched); splitter && !laidOut_.contains(splitter)) {
            // The splitter is marked before the waiting extent is applied; otherwise SetPaneExtent
            // would put it back into pending_. The mark also makes later Show events leave the
            // user's sizes alone.
            laidOut_.insert(splitter);
            if (pending_.contains(splitter)) {
                const auto [index, size] = pending_.take(splitter);
                SetPaneExtent(splitter, index, size);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void TSplitterExtents::Read(TBaseRegistryController& store, const QList<TPane>& panes,
                            const std::function<int(int)>& scale)
{
    for (const TPane& pane : panes) {
        const QString name = QString::fromLatin1(pane.Name);
        std::int32_t value = 0;
        if (store.ValueExists(name) && store.ReadIntegerDef(name, value, 0))
            SetPaneExtent(pane.Splitter, pane.Index, scale(value));
    }
}

void TSplitterExtents::Write(TBaseRegistryController& store, const QList<TPane>& panes,
                             const std::function<int(int)>& unscale) const
{
    for (const TPane& pane : panes) {
        const int extent = PaneExtent(pane.Splitter, pane.Index);
        // An extent of 0 is written, while -1 means unknown and leaves the stored value untouched.
        if (extent >= 0)
            store.WriteInteger(QString::fromLatin1(pane.Name), unscale(extent));
    }
}
