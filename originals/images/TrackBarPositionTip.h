#pragma once
// The position of a track bar shown in a small tip while the user drags the thumb: above the
// thumb or below the bar, as the dialog places it. The tip follows the thumb, says the position
// the bar has now, and goes when the thumb is let go. The bar's own tool tip, keys and signals
// stay as they are.
#include <QObject>
#include <QRect>

class QLabel;
class QSlider;

// Where the style draws the bar's thumb, in the bar's coordinates.
QRect TrackBarThumbRect(const QSlider* bar);

class TTrackBarPositionTip : public QObject {
    Q_OBJECT
public:
    enum class TSide { AboveThumb, BelowBar };
    // Belongs to the bar from now on.
    explicit TTrackBarPositionTip(QSlider* bar, TSide side = TSide::AboveThumb);

private:
    void follow();

    QSlider* bar_;
    QLabel* tip_;
    TSide side_;
};
