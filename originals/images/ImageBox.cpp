#include "originals/images/ImageBox.h"

#include "originals/images/ImageDialogBase.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLineStep = 20;
const int kSteps[] = {1, 2, 3, 5, 8, 10, 15, 20, 25, 33, 50, 66, 75, 100, 150, 200, 300, 400, 500, 600, 800, 1000, 1200, 1600};

}

bool ZoomKeyAccepted(const QString& text, int cursor, int selectionStart, int selectionLength, QChar typed)
{
    if (typed == u'%') {
        if (text.contains(u'%') || cursor != text.size())
            return false;
    } else if (!typed.isDigit()) {
        return false;
    }
    QString after = TextAfterKey(text, cursor, selectionStart, selectionLength, typed);
    if (after.contains(u'%'))
        after = after.left(after.indexOf(u'%'));
    bool ok = true;
    const int number = after.isEmpty() ? 0 : after.toInt(&ok);
    return ok && number <= 1600;
}

TImageBox::TImageBox(QWidget* parent) : QAbstractScrollArea(parent), band_(new QRubberBand(QRubberBand::Rectangle, viewport()))
{
    setObjectName(QStringLiteral("ImageBox"));
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    band_->hide();
}

void TImageBox::SetPicture(const QImage& picture)
{
    picture_ = picture;
    if (selection_.isValid() && !picture_.rect().contains(selection_))
        selection_ = selection_.intersected(picture_.rect());
    updateGeometry();
    viewport()->update();
}

void TImageBox::SetScale(int percent)
{
    fit_ = false;
    scale_ = std::clamp(percent, MinScale, MaxScale);
    updateGeometry();
    viewport()->update();
    emit ScaleChanged();
}

void TImageBox::SetFitToWindow(bool fit)
{
    fit_ = fit;
    updateGeometry();
    viewport()->update();
    emit ScaleChanged();
}

void TImageBox::ZoomIn()
{
    for (int step : kSteps)
        if (step > scale_) {
            SetScale(step);
            return;
        }
}

void TImageBox::ZoomOut()
{
    for (int i = int(std::size(kSteps)) - 1; i >= 0; --i)
        if (kSteps[i] < scale_) {
            SetScale(kSteps[i]);
            return;
        }
}

void TImageBox::SetSelectMode(bool select)
{
    selectMode_ = select;
    viewport()->setCursor(select ? Qt::CrossCursor : Qt::OpenHandCursor);
}

void TImageBox::SetSelection(const QRect& rect)
{
    selection_ = rect.normalized().intersected(picture_.rect());
    placeBand();
    emit SelectionChanged();
}

int TImageBox::fitScale() const
{
    if (picture_.isNull())
        return 100;
    const double sx = double(viewport()->width()) / picture_.width();
    const double sy = double(viewport()->height()) / picture_.height();
    return std::clamp(int(std::floor(std::min(sx, sy) * 100)), MinScale, MaxScale);
}

void TImageBox::updateGeometry()
{
    if (fit_) {
        const int fitted = fitScale();
        if (fitted != scale_) {
            scale_ = fitted;
            emit ScaleChanged();
        }
    }
    const int w = int(std::lround(picture_.width() * scale_ / 100.0));
    const int h = int(std::lround(picture_.height() * scale_ / 100.0));
    horizontalScrollBar()->setRange(0, std::max(0, w - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, h - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
    // A wheel notch or an arrow moves a page by some lines of it, not by a pixel or three.
    horizontalScrollBar()->setSingleStep(kLineStep);
    verticalScrollBar()->setSingleStep(kLineStep);
    placeBand();
}

QPoint TImageBox::offset() const
{
    const int w = int(std::lround(picture_.width() * scale_ / 100.0));
    const int h = int(std::lround(picture_.height() * scale_ / 100.0));
    const int x = w < viewport()->width() ? (viewport()->width() - w) / 2 : -horizontalScrollBar()->value();
    const int y = h < viewport()->height() ? (viewport()->height() - h) / 2 : -verticalScrollBar()->value();
    return {x, y};
}

QPoint TImageBox::toPicture(const QPoint& viewPoint) const
{
    const QPoint p = viewPoint - offset();
    return {int(std::floor(p.x() * 100.0 / scale_)), int(std::floor(p.y() * 100.0 / scale_))};
}

QRect TImageBox::toView(const QRect& r) const
{
    const QPoint o = offset();
    return QRect(o.x() + int(r.x() * scale_ / 100.0), o.y() + int(r.y() * scale_ / 100.0),
                 std::max(1, int(r.width() * scale_ / 100.0)), std::max(1, int(r.height() * scale_ / 100.0)));
}

void TImageBox::placeBand()
{
    if (selection_.isEmpty() || picture_.isNull()) {
        band_->hide();
        return;
    }
    band_->setGeometry(toView(selection_));
    band_->show();
}

void TImageBox::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, Resample && scale_ < 100);
    const QPoint o = offset();
    painter.drawImage(QRectF(o.x(), o.y(), picture_.width() * scale_ / 100.0, picture_.height() * scale_ / 100.0),
                      picture_);
}

void TImageBox::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateGeometry();
}

void TImageBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || picture_.isNull())
        return;
    pressing_ = true;
    pressAt_ = event->position().toPoint();
    pressScroll_ = {horizontalScrollBar()->value(), verticalScrollBar()->value()};
    if (selectMode_)
        SetSelection(QRect());
}

void TImageBox::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressing_)
        return;
    const QPoint at = event->position().toPoint();
    if (selectMode_) {
        selection_ = QRect(toPicture(pressAt_), toPicture(at)).normalized().intersected(picture_.rect());
        placeBand();
        emit SelectionChanged();
    } else {
        horizontalScrollBar()->setValue(pressScroll_.x() - (at.x() - pressAt_.x()));
        verticalScrollBar()->setValue(pressScroll_.y() - (at.y() - pressAt_.y()));
    }
}

void TImageBox::mouseReleaseEvent(QMouseEvent*)
{
    pressing_ = false;
}

void TImageBox::wheelEvent(QWheelEvent* event)
{
    const int before = verticalScrollBar()->value();
    QAbstractScrollArea::wheelEvent(event);
    Q_UNUSED(before);
    const int dy = event->angleDelta().y();
    emit Scrolled(dy < 0 ? TScrollDirection::sdDown : dy > 0 ? TScrollDirection::sdUp : TScrollDirection::sdNone);
}

void TImageBox::keyPressEvent(QKeyEvent* event)
{
    QAbstractScrollArea::keyPressEvent(event);
    if (event->modifiers() & ~Qt::KeypadModifier)
        return;
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_PageDown: emit Scrolled(TScrollDirection::sdDown); break;
    case Qt::Key_Up:
    case Qt::Key_PageUp: emit Scrolled(TScrollDirection::sdUp); break;
    default: break;
    }
}

void TImageBox::scrollContentsBy(int, int)
{
    placeBand();
    viewport()->update();
}
