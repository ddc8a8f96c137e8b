/*
 * Shows a slider's position in a small label that travels with the thumb during a drag. The
 * constructor ties the label to the bar's press, move and release signals; follow() then sets the
 * text, the size and the place in that order, asking the style for the thumb's rectangle each
 * time.
 */
#include "originals/images/TrackBarPositionTip.h"

#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

// The option the bar itself paints with, which it keeps to itself.
QRect TrackBarThumbRect(const QSlider* bar)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.tickPosition = bar->tickPosition();
    option.tickInterval = bar->tickInterval();
    // Upright bars have their minimum at the bottom unless inverted, hence the negation.
    // Right-to-left text mirrors a horizontal bar: not inverted in such a layout gives false !=
    // true, so true.
    option.upsideDown = bar->orientation() == Qt::Horizontal
                            ? bar->invertedAppearance() != (option.direction == Qt::RightToLeft)
                            : !bar->invertedAppearance();
    // The mirroring is in upsideDown by now, so the direction is neutralised only after it was
    // read there.
    option.direction = Qt::LeftToRight;
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, bar);
}

TTrackBarPositionTip::TTrackBarPositionTip(QSlider* bar, TSide side) : QObject(bar), bar_(bar), side_(side)
{
    // A child by ownership but a window by its flag, so follow() must place it in global
    // coordinates.
    tip_ = new QLabel(bar, Qt::ToolTip);
    tip_->setObjectName(QStringLiteral("PositionTip"));
    tip_->setForegroundRole(QPalette::ToolTipText);
    tip_->setBackgroundRole(QPalette::ToolTipBase);
    tip_->setAutoFillBackground(true);
    tip_->setFrameStyle(QFrame::Box | QFrame::Plain);
    tip_->setMargin(2);
    tip_->setAlignment(Qt::AlignCenter);
    connect(bar, &QSlider::sliderPressed, this, &TTrackBarPositionTip::follow);
    connect(bar, &QSlider::sliderMoved, this, &TTrackBarPositionTip::follow);
    connect(bar, &QSlider::sliderReleased, tip_, &QWidget::hide);
}

void TTrackBarPositionTip::follow()
{
    tip_->setText(QString::number(bar_->sliderPosition()));
    // The sums below use the label's width and height, which have to fit the new text first.
    tip_->adjustSize();
    const QRect thumb = TrackBarThumbRect(bar_);
    if (side_ == TSide::AboveThumb) {
        const QPoint above = bar_->mapToGlobal(QPoint(thumb.center().x(), thumb.top()));
        tip_->move(above.x() - tip_->width() / 2, above.y() - tip_->height() - 2);
    } else {
        const QPoint below = bar_->mapToGlobal(QPoint(thumb.center().x(), bar_->height()));
        tip_->move(below.x() - tip_->width() / 2, below.y() + 2);
    }
    tip_->show();
}
