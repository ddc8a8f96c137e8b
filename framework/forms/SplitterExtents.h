#pragma once
// The extents of the first panes of a window's splitters, as the window keeps them in its
// settings. A splitter that has not shown yet has no real size to share between its panes: an
// extent given to it waits until it first shows, and stands for it while it has never shown,
// so that a page the user never opened writes back what it was given.
#include <QHash>
#include <QObject>
#include <QSet>

class QSplitter;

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<const QSplitter*, int> pending_;
    QSet<const QSplitter*> laidOut_;
};
