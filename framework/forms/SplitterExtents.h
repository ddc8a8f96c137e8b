#pragma once
// How every splitter of the client keeps its panes, and the extents of the panes of a window's
// splitters (the first or the second of two), as the window keeps them in its settings. A
// splitter that has not shown yet has no real size to share between its panes: an extent given
// to it waits until it first shows, and stands for it while it has never shown, so that a page
// the user never opened writes back what it was given.
#include <QHash>
#include <QObject>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <utility>

class QSplitter;
class TBaseRegistryController;

namespace rz::forms {

// Every splitter of the client goes through here once its panes are in: no pane collapses,
// neither when its bar is dragged past it nor when a stored size of 0 comes back, and each pane
// keeps at least its least extent along the splitter: the one given (in screen pixels; 0 or
// missing for none), else what the pane's minimum size or minimum size hint asks. A pane added
// later does not collapse either and keeps its own minimum.
void KeepPanes(QSplitter* splitter, const QList<int>& leastExtents = {});
// The least extent along the splitter of its pane at `index`, as the splitter itself keeps it.
int LeastPaneExtent(const QSplitter* splitter, int index);
// The extent to give the pane at `index` of two so that both keep their least extents in the
// splitter's present size; a splitter not laid out yet only keeps the pane's own.
int FittedPaneExtent(const QSplitter* splitter, int index, int extent);

} // namespace rz::forms

class TSplitterExtents : public QObject {
    Q_OBJECT
public:
    explicit TSplitterExtents(QObject* parent) : QObject(parent) {}

    // The splitter's first showing is watched from now on.
    void Watch(QSplitter* splitter);
    // Gives the pane at `index` (0 or 1) `size` (never below its least extent, nor so much that
    // the other falls below its own) and the other the rest of the splitter, now or when it first
    // shows.
    void SetPaneExtent(QSplitter* splitter, int index, int size);
    // The extent of the pane at `index`; for a splitter that has never shown the one waiting for
    // that pane, else -1.
    int PaneExtent(const QSplitter* splitter, int index) const;
    void SetFirstPaneExtent(QSplitter* splitter, int size) { SetPaneExtent(splitter, 0, size); }
    int FirstPaneExtent(const QSplitter* splitter) const { return PaneExtent(splitter, 0); }

    // The extents a window keeps under its own names, in design pixels in the store: of the
    // first pane unless Index says the second.
    struct TPane {
        const char* Name;
        QSplitter* Splitter;
        int Index = 0;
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
    // The pane's index and its extent, by splitter.
    QHash<const QSplitter*, std::pair<int, int>> pending_;
    QSet<const QSplitter*> laidOut_;
};
