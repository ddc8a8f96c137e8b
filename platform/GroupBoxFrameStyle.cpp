#include "platform/GroupBoxFrameStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QRegion>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The frame picture of the base style, the width of its corners and sides, and the room the base
// style leaves above the frame (with the title's height, unless the box has neither a title nor a
// check box).
const QString kFramePicture = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
constexpr int kSide = 6;
constexpr int kTopRoom = 3;
// The raster engine hands a drawing of more than about a hundred lines to its thread pool and
// waits for it; a band of fewer lines is drawn on the painting thread.
constexpr int kBand = 64;

// Whether each line of the image along the x axis (alongX) or each column along the y axis is
// one colour.
bool oneColourAlong(const QImage& image, bool alongX)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* first = reinterpret_cast<const QRgb*>(image.constScanLine(0));
        for (int x = 0; x < image.width(); ++x)
            if (alongX ? line[x] != line[0] : line[x] != first[x])
                return false;
    }
    return true;
}

// Lays the tile over the part of the piece that shows, in bands, the tile's corner at the piece's.
void lay(QPainter* painter, const QRegion& shown, const QRect& piece, const QPixmap& tile)
{
    for (const QRect& part : shown.intersected(piece))
        for (int y = part.top(); y <= part.bottom(); y += kBand) {
            const QRect band(part.left(), y, part.width(), std::min(kBand, part.bottom() + 1 - y));
            painter->drawTiledPixmap(band, tile,
                                     QPoint((band.left() - piece.left()) % tile.width(),
                                            (band.top() - piece.top()) % tile.height()));
        }
}

class TGroupBoxFrameStyle : public QProxyStyle {
public:
    // Takes the base style over.
    explicit TGroupBoxFrameStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    bool drawFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;

    bool ready_ = false;
    QPixmap picture_;
    QPixmap top_, bottom_, left_, right_, middle_;
};

TGroupBoxFrameStyle::TGroupBoxFrameStyle(QStyle* base) : QProxyStyle(base)
{
    picture_ = QPixmap(kFramePicture);
    const int w = picture_.width();
    const int h = picture_.height();
    if (picture_.isNull() || w <= 2 * kSide || h <= 2 * kSide || !qFuzzyCompare(picture_.devicePixelRatio(), 1.0))
        return;
    const QImage image = picture_.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect top(kSide, 0, w - 2 * kSide, kSide);
    const QRect bottom(kSide, h - kSide, w - 2 * kSide, kSide);
    const QRect left(0, kSide, kSide, h - 2 * kSide);
    const QRect right(w - kSide, kSide, kSide, h - 2 * kSide);
    const QRect middle(kSide, kSide, w - 2 * kSide, h - 2 * kSide);
    // The base style stretches these pieces; laid repeated instead, they give the same pixels only
    // where they are one colour along the stretch.
    if (!oneColourAlong(image.copy(top), true) || !oneColourAlong(image.copy(bottom), true) ||
        !oneColourAlong(image.copy(left), false) || !oneColourAlong(image.copy(right), false) ||
        !oneColourAlong(image.copy(middle), true) || !oneColourAlong(image.copy(middle), false))
        return;
    top_ = picture_.copy(top);
    bottom_ = picture_.copy(bottom);
    left_ = picture_.copy(left);
    right_ = picture_.copy(right);
    middle_ = picture_.copy(middle);
    ready_ = true;
}

void TGroupBoxFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                        const QWidget* widget) const
{
    if (element == PE_FrameGroupBox && option && painter && drawFrame(option, painter, widget))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

bool TGroupBoxFrameStyle::drawFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    QPaintEngine* engine = painter->paintEngine();
    if (!ready_ || !engine || engine->type() != QPaintEngine::Raster || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver || !painter->device() ||
        !qFuzzyCompare(painter->device()->devicePixelRatioF(), 1.0))
        return false;
    const QTransform device = painter->deviceTransform();
    if (device.type() > QTransform::TxTranslate || device.dx() != std::round(device.dx()) ||
        device.dy() != std::round(device.dy()))
        return false;

    // Where the base style lays the frame.
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const int room = box && !box->isCheckable() && box->title().isEmpty()
                         ? kTopRoom
                         : std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) +
                               kTopRoom;
    const QRect frame = option->rect.adjusted(0, room, 0, 0);
    if (frame.width() <= 2 * kSide || frame.height() <= 2 * kSide)
        return false;

    // What of it shows: the system's clip (in device coordinates) and the painter's own.
    QRegion shown(frame);
    const QRegion system = engine->systemClip();
    if (!system.isEmpty())
        shown &= system.translated(-int(device.dx()), -int(device.dy()));
    if (painter->hasClipping())
        shown &= painter->clipRegion();
    if (shown.isEmpty())
        return true;

    const int w = picture_.width();
    const int h = picture_.height();
    const int left = frame.left();
    const int top = frame.top();
    const int right = frame.left() + frame.width() - kSide;
    const int bottom = frame.top() + frame.height() - kSide;
    const int across = frame.width() - 2 * kSide;
    const int down = frame.height() - 2 * kSide;
    painter->drawPixmap(QPoint(left, top), picture_, QRect(0, 0, kSide, kSide));
    painter->drawPixmap(QPoint(right, top), picture_, QRect(w - kSide, 0, kSide, kSide));
    painter->drawPixmap(QPoint(left, bottom), picture_, QRect(0, h - kSide, kSide, kSide));
    painter->drawPixmap(QPoint(right, bottom), picture_, QRect(w - kSide, h - kSide, kSide, kSide));
    lay(painter, shown, QRect(left + kSide, top, across, kSide), top_);
    lay(painter, shown, QRect(left + kSide, bottom, across, kSide), bottom_);
    lay(painter, shown, QRect(left, top + kSide, kSide, down), left_);
    lay(painter, shown, QRect(right, top + kSide, kSide, down), right_);
    lay(painter, shown, QRect(left + kSide, top + kSide, across, down), middle_);
    return true;
}

} // namespace

QStyle* CreateWidgetStyle(const QString& name)
{
    QStyle* base = QStyleFactory::create(name);
    if (!base || base->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return base;
    return new TGroupBoxFrameStyle(base);
}

QString WidgetStyleName()
{
    const QStyle* style = QApplication::style();
    if (const auto* framed = dynamic_cast<const TGroupBoxFrameStyle*>(style))
        style = framed->baseStyle();
    return style ? style->name() : QString();
}

void UseWidgetStyle(const QString& name)
{
    QStyle* style = CreateWidgetStyle(name);
    if (!style)
        return;
    if (!dynamic_cast<TGroupBoxFrameStyle*>(style) &&
        QApplication::style()->name().compare(style->name(), Qt::CaseInsensitive) == 0) {
        delete style; // the application draws in it already
        return;
    }
    QApplication::setStyle(style);
}

} // namespace platform
