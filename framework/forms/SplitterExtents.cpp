#include "framework/forms/SplitterExtents.h"

#include "framework/foundation/DBExtRegistry.h"

#include <QEvent>
#include <QSplitter>

#include <algorithm>

void TSplitterExtents::Watch(QSplitter* splitter)
{
    splitter->installEventFilter(this);
}

void TSplitterExtents::SetFirstPaneExtent(QSplitter* splitter, int size)
{
    const QWidget* pane = splitter->widget(0);
    size = std::max(size, splitter->orientation() == Qt::Horizontal ? pane->minimumWidth() : pane->minimumHeight());
    if (!laidOut_.contains(splitter)) {
        pending_.insert(splitter, size);
        return;
    }
    const QList<int> sizes = splitter->sizes();
    splitter->setSizes({size, std::max(sizes.value(0) + sizes.value(1) - size, 0)});
}

int TSplitterExtents::FirstPaneExtent(const QSplitter* splitter) const
{
    if (!laidOut_.contains(splitter))
        return pending_.value(splitter, -1);
    const QWidget* pane = splitter->widget(0);
    return splitter->orientation() == Qt::Horizontal ? pane->width() : pane->height();
}

bool TSplitterExtents::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* splitter = qobject_cast<QSplitter*>(watched); splitter && !laidOut_.contains(splitter)) {
            laidOut_.insert(splitter);
            if (pending_.contains(splitter))
                SetFirstPaneExtent(splitter, pending_.take(splitter));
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
            SetFirstPaneExtent(pane.Splitter, scale(value));
    }
}

void TSplitterExtents::Write(TBaseRegistryController& store, const QList<TPane>& panes,
                             const std::function<int(int)>& unscale) const
{
    for (const TPane& pane : panes) {
        const int extent = FirstPaneExtent(pane.Splitter);
        if (extent >= 0)
            store.WriteInteger(QString::fromLatin1(pane.Name), unscale(extent));
    }
}
