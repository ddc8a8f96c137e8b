#pragma once
// The extents of the first panes of a window's splitters, as the window keeps them in its
// settings. A splitter that has not shown yet has no real size to share between its panes: an
// extent given to it waits until it first shows, and stands for it while it has never shown,
// so that a page the user never opened writes back what it was given.
#include <QHash>
#include <QObject>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

class QSplitter;
class TBaseRegistryController;

class TSplitterExtents : public QObject {
    Q_OBJECT
public:
    explicit TSplitterExtents(QObject* parent) : QObject(parent) {}

    // The splitter's first showing is watched from now on.
    void Watch(QSplitter* splitter);
    // Gives the first pane `size` (never below its minimum) and the second the rest of the
    // splitter, now or when it first shows.
    void SetFirstPaneExtent(QSplitter* splitter, int size);
    // The first pane's extent; for a splitter that has never shown the one waiting, else -1.
    int FirstPaneExtent(const QSplitter* splitter) const;

    // The extents a window keeps under its own names, in design pixels in the store.
    struct TPane {
        const char* Name;
        QSplitter* Splitter;
    };
    // Gives each splitter the extent its name holds, scaled to the screen; a missing name leaves
    // the splitter as it is.
    void Read(TBaseRegistryController& store, const QList<TPane>& panes, const std::function<int(int)>& scale);
    // Writes each known extent, unscaled; a splitter that never showed and was given none writes
    // nothing.
    void Write(TBaseRegistryController& store, const QList<TPane>& panes, const std::function<int(int)>& unscale) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<const QSplitter*, int> pending_;
    QSet<const QSplitter*> laidOut_;
};
