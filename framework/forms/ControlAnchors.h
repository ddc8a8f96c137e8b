#pragma once
// Anchors of child controls to the edges of their container, as designed forms use them: when
// the container changes size, a control anchored left and right grows with it, one anchored
// right only moves with its right edge, and likewise for top and bottom. Controls follow at
// once, also while the window is not shown yet, so code can read their places right after.
#include <QObject>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

enum TAnchorKind : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };

class TControlAnchors : public QObject {
    Q_OBJECT
public:
    // Follows the size changes of the container from its present size on.
    explicit TControlAnchors(QWidget* container);

    void Set(QWidget* control, unsigned anchors);

    // Gives a control its place; the controls anchored in it follow.
    static void Place(QWidget* control, const QRect& geometry);
    static void Resize(QWidget* control, int width, int height);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow();

    struct Entry {
        QWidget* control;
        unsigned anchors;
    };
    QWidget* container_;
    QSize lastSize_;
    std::vector<Entry> entries_;
};
