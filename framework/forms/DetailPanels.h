#pragma once
// The detail panels of a register: the panes under or beside its list that show on demand, and
// the content that follows the list's current row.
//
// A TDetailPanel is the second pane of a two-pane splitter. Hidden, it keeps the extent it had
// (its height in a vertical splitter, its width in a horizontal one); placed again, it takes the
// extent asked for while the master pane before it keeps its minimum. TRowFollower re-reads a
// content a fixed delay after the last move of the row it follows, so that scrolling fast runs
// no statement per row passed; its refresh runs as a user action of the window (an error is
// shown over the window, never thrown into the event loop).
#include <QObject>

#include <functional>

class QSplitter;
class QTimer;
class QWidget;

namespace rz::forms {

class TDetailPanel {
public:
    TDetailPanel(QSplitter* splitter, QWidget* panel, int extent = 0);

    QWidget* Panel() const { return panel_; }
    QSplitter* Splitter() const { return splitter_; }
    // The extent the panel takes when it is placed again after being hidden.
    int Extent = 0;

    bool Shown() const;
    // The extent it has while shown, else the remembered one.
    int Size() const;
    // Keeps the extent it has now, when it is shown.
    void Remember();
    // Shows or hides the panel (hiding remembers its extent first); false when it already was so.
    bool SetShown(bool show);
    // Gives the panel the extent asked for and the master pane the rest, at least masterMinimum.
    void Place(int extent, int masterMinimum) const;

private:
    int extentOf(const QWidget* widget) const;

    QSplitter* splitter_;
    QWidget* panel_;
};

// A pane that holds one widget edge to edge.
QWidget* MakePane(const char* name, QWidget* content);

// A splitter of a master pane and the panel after it, which the user may narrow to their
// minimums only; with masterStretches the master takes what the window gains or loses.
QSplitter* MakePanelSplitter(Qt::Orientation orientation, const char* name, QWidget* master, QWidget* panel,
                             int handleWidth, bool masterStretches = true);

// Whether a part with the minimum height asked for fits under master (a pane whose own minimum
// height stays its floor), a splitter handle of handleWidth between them.
bool FitsBelow(const QWidget& master, int minimumHeight, int handleWidth);

// Runs react after every resize of widget, for as long as the widget lives: whatever is offered
// by the room a part has follows the part's size, not only the moves and queries of the window.
void FollowResizes(QWidget* widget, std::function<void()> react);

class TRowFollower : public QObject {
public:
    TRowFollower(QWidget* window, int delayMs, std::function<void()> refresh);

    // The single-shot timer that runs the refresh.
    QTimer* Timer() const { return timer_; }
    // After a move: the refresh runs once the moves pause for the delay.
    void Moved();
    void Stop();
    bool Pending() const;

private:
    QTimer* timer_;
};

} // namespace rz::forms
