#include "framework/grid/DBExtGridImages.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace rz::grid {

namespace {

// Each picture is drawn on a 16 × 16 design square.
using Picture = std::function<void(QPainter&)>;

const QColor kInk(0x2B, 0x4A, 0x7A);
const QColor kFrame(0x5F, 0x6B, 0x7A);
const QColor kPaper(0xFF, 0xFF, 0xFF);
const QColor kHeader(0x9D, 0xC0, 0xE8);
const QColor kAccent(0xE0, 0x8A, 0x1E);
const QColor kGreen(0x2E, 0x8B, 0x3E);

// A capital sigma.
void drawAutoSum(QPainter& p)
{
    QPen pen(kInk, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(12.5, 4.0);
    path.lineTo(12.5, 2.5);
    path.lineTo(3.5, 2.5);
    path.lineTo(8.5, 8.0);
    path.lineTo(3.5, 13.5);
    path.lineTo(12.5, 13.5);
    path.lineTo(12.5, 12.0);
    p.drawPath(path);
}

// A sheet with lines of settings and a marked one.
void drawProperties(QPainter& p)
{
    p.setPen(QPen(kFrame, 1.0));
    p.setBrush(kPaper);
    p.drawRect(QRectF(2.5, 1.5, 11.0, 13.0));
    for (int i = 0; i < 4; ++i) {
        const qreal y = 4.5 + i * 2.75;
        p.setPen(Qt::NoPen);
        p.setBrush(i == 1 ? kAccent : kInk);
        p.drawRect(QRectF(4.0, y - 0.75, 1.5, 1.5));
        p.setPen(QPen(i == 1 ? kAccent : kFrame, 1.0));
        p.drawLine(QPointF(7.0, y), QPointF(i % 2 ? 10.0 : 12.0, y));
    }
}

// Rows in order with an arrow up and an arrow down.
void drawSortManager(QPainter& p)
{
    p.setPen(QPen(kFrame, 1.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(8.0, 3.5), QPointF(14.5, 3.5));
    p.drawLine(QPointF(8.0, 8.0), QPointF(12.5, 8.0));
    p.drawLine(QPointF(8.0, 12.5), QPointF(10.5, 12.5));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({QPointF(3.5, 1.0), QPointF(6.5, 5.0), QPointF(0.5, 5.0)}));
    p.drawRect(QRectF(2.75, 5.0, 1.5, 3.0));
    p.setBrush(kGreen);
    p.drawPolygon(QPolygonF({QPointF(3.5, 15.0), QPointF(6.5, 11.0), QPointF(0.5, 11.0)}));
    p.drawRect(QRectF(2.75, 8.0, 1.5, 3.0));
}

// A table with a header row and one column picked out.
void drawColManager(QPainter& p)
{
    const QRectF table(1.5, 2.5, 13.0, 11.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawRect(table);
    p.setBrush(kHeader);
    p.drawRect(QRectF(1.5, 2.5, 13.0, 3.0));
    p.setBrush(kAccent);
    p.drawRect(QRectF(6.0, 2.5, 4.0, 11.0));
    p.setPen(QPen(kFrame, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(table);
    p.drawLine(QPointF(1.5, 5.5), QPointF(14.5, 5.5));
    p.drawLine(QPointF(6.0, 2.5), QPointF(6.0, 13.5));
    p.drawLine(QPointF(10.0, 2.5), QPointF(10.0, 13.5));
}

QPixmap render(const Picture& picture, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 16.0, size / 16.0);
    picture(p);
    return pixmap;
}

// The pictures drawn so far: every grid shows the same ones. Let go before the application
// ends, as pixmaps must be.
QHash<QString, QIcon>& drawnPictures()
{
    static QHash<QString, QIcon> pictures;
    return pictures;
}

void forgetDrawnPictures() { drawnPictures().clear(); }

} // namespace

QIcon LoadGridImage(const QString& name)
{
    QHash<QString, QIcon>& drawn = drawnPictures();
    if (const auto it = drawn.constFind(name); it != drawn.constEnd())
        return *it;
    Picture picture;
    if (name == QLatin1String("AUTOSUM"))
        picture = drawAutoSum;
    else if (name == QLatin1String("PROPERTIES"))
        picture = drawProperties;
    else if (name == QLatin1String("SORTMANAGER"))
        picture = drawSortManager;
    else if (name == QLatin1String("COLMANAGER"))
        picture = drawColManager;
    else
        return {};
    QIcon icon;
    icon.addPixmap(render(picture, 16));
    icon.addPixmap(render(picture, 32));
    if (drawn.isEmpty())
        qAddPostRoutine(forgetDrawnPictures);
    drawn.insert(name, icon);
    return icon;
}

} // namespace rz::grid
