#pragma once
// The image box of the viewer and the correction dialog: a picture shown at a scale of 1 to
// 1600 percent or fitted to the window, scrolled, dragged with the mouse or, in selection
// mode, with a selection rectangle in picture pixels drawn by a rubber band.
#include <QAbstractScrollArea>
#include <QImage>
#include <QRect>

class QRubberBand;

// Whether a typed character may go into a zoom text: digits, and one "%" at the end, while the
// number before the "%" stays at most 1600.
bool ZoomKeyAccepted(const QString& text, int cursor, int selectionStart, int selectionLength, QChar typed);

class TImageBox : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class TScrollDirection { sdUp, sdDown, sdNone };

    explicit TImageBox(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

    // The scale in percent; setting it ends the fit to the window.
    int Scale() const { return scale_; }
    void SetScale(int percent);
    bool FitToWindow() const { return fit_; }
    void SetFitToWindow(bool fit);
    // The next scale step up or down (1 to 1600).
    void ZoomIn();
    void ZoomOut();
    static constexpr int MinScale = 1;
    static constexpr int MaxScale = 1600;

    bool SelectMode() const { return selectMode_; }
    void SetSelectMode(bool select);
    // The selection in picture pixels; empty when there is none.
    QRect Selection() const { return selection_; }
    void SetSelection(const QRect& rect);

    bool Resample = true;

signals:
    void ScaleChanged();
    void SelectionChanged();
    void Scrolled(TImageBox::TScrollDirection direction);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // The arrows and page keys scroll as the wheel does, and say so the same way.
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateGeometry();
    int fitScale() const;
    QPoint offset() const;
    QPoint toPicture(const QPoint& viewPoint) const;
    QRect toView(const QRect& pictureRect) const;
    void placeBand();

    QImage picture_;
    int scale_ = 100;
    bool fit_ = true;
    bool selectMode_ = false;
    QRect selection_;
    QPoint pressAt_;
    QPoint pressScroll_;
    bool pressing_ = false;
    QRubberBand* band_;
};
