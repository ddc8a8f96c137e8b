#include "platform/report/ReportPainter.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <QTextOption>

#include <zint.h>

#include <memory>
#include <unordered_map>

namespace rzreport {

namespace {

// The 96-pixels-per-inch surface the texts are measured on.
QImage& measureSurface()
{
    static QImage image = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(3780);
        i.setDotsPerMeterY(3780);
        return i;
    }();
    return image;
}

// The one wrapping both the measure and the painter use: a text measured with another wraps into
// other lines when it is drawn, and a caption the measure said fitted its cell was cut.
QTextOption wrapOption(bool wordWrap)
{
    QTextOption option;
    option.setWrapMode(wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    return option;
}

QTextOption textOption(const TPreparedObject& o)
{
    QTextOption option = wrapOption(o.WordWrap);
    Qt::Alignment align = Qt::AlignLeft;
    switch (o.HAlign) {
    case THAlign::Center: align = Qt::AlignHCenter; break;
    case THAlign::Right: align = Qt::AlignRight; break;
    case THAlign::Justify: align = Qt::AlignJustify; break;
    default: break;
    }
    option.setAlignment(align);
    return option;
}

// Qt's PDF engine (printing and PDF files) draws a pen of width 1 as the device's hairline, but
// by filling an outline a tenth of a device dot wide around every line: viewers show such lines
// faint grey, printers hardly at all, and the outlines made printed registers slow to write. A
// pen of width 0 is the same hairline, which the engine writes as one plain stroke.
QPen devicePen(const QPainter& painter, QPen pen)
{
    if (pen.widthF() == 1 && painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf)
        pen.setWidthF(0);
    return pen;
}

QPen framePen(const QPainter& painter, const TReportFrame& frame)
{
    QPen pen(frame.Color, frame.Width, frame.Style);
    pen.setCapStyle(Qt::SquareCap);
    return devicePen(painter, pen);
}

void drawFrame(QPainter& painter, const QRectF& r, const TReportFrame& frame)
{
    if (!frame.Lines)
        return;
    painter.setPen(framePen(painter, frame));
    // Without antialiasing one call draws the frame's lines as the calls one by one would, each with
    // its own caps and dashes, and a PDF takes them as one path instead of one each; antialiased,
    // lines drawn together would blend their corners once instead of twice.
    QLineF lines[4];
    int count = 0;
    if (frame.Lines & frLeft)
        lines[count++] = QLineF(r.topLeft(), r.bottomLeft());
    if (frame.Lines & frTop)
        lines[count++] = QLineF(r.topLeft(), r.topRight());
    if (frame.Lines & frRight)
        lines[count++] = QLineF(r.topRight(), r.bottomRight());
    if (frame.Lines & frBottom)
        lines[count++] = QLineF(r.bottomLeft(), r.bottomRight());
    if (painter.testRenderHint(QPainter::Antialiasing)) {
        for (int i = 0; i < count; ++i)
            painter.drawLine(lines[i]);
    } else {
        painter.drawLines(lines, count);
    }
}

void drawText(QPainter& painter, const TPreparedObject& o)
{
    if (o.Text.isEmpty())
        return;
    const QRectF inner = o.Rect.adjusted(kTextGapX, kTextGapY, -kTextGapX, -kTextGapY);
    const QFont font = o.Font.ToQFont(painter.device());
    painter.setFont(font);
    painter.setPen(o.Font.Color);
    const QTextOption option = textOption(o);
    QRectF target = inner;
    if (o.VAlign != TVAlign::Top) {
        const double height = MeasureTextHeight(o.Text, o.Font, o.Rect.width(), o.WordWrap) - 2 * kTextGapY;
        const double spare = inner.height() - height;
        if (spare > 0)
            target.setTop(inner.top() + (o.VAlign == TVAlign::Center ? spare / 2 : spare));
    }
    // QPainter clips a text to the rectangle it is drawn in whenever the text does not fit there,
    // and that rectangle lies inside the object: a clip of the object around every text changed
    // no pixel, but wrote a saved graphics state and a clip path for each into a PDF. Only an
    // object too small for the gaps around its text clips to itself.
    if (inner.isValid()) {
        painter.drawText(target, o.Text, option);
        return;
    }
    painter.save();
    painter.setClipRect(o.Rect, Qt::IntersectClip);
    painter.drawText(target, o.Text, option);
    painter.restore();
}

void drawPicture(QPainter& painter, const TPreparedObject& o)
{
    QImage image;
    if (o.Image.isEmpty() || !image.loadFromData(o.Image))
        return;
    QRectF target = o.Rect;
    if (!o.Stretch) {
        target.setSize(image.size());
    } else if (o.KeepAspect) {
        QSizeF size = QSizeF(image.size()).scaled(o.Rect.size(), Qt::KeepAspectRatio);
        target.setSize(size);
    }
    if (o.Center)
        target.moveCenter(o.Rect.center());
    painter.save();
    painter.setClipRect(o.Rect, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.restore();
}

void drawCheckBox(QPainter& painter, const TPreparedObject& o)
{
    const double side = std::min(o.Rect.width(), o.Rect.height());
    QRectF box(0, 0, side, side);
    box.moveCenter(o.Rect.center());
    painter.setPen(QPen(o.Font.Color, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    if (o.Checked) {
        painter.setPen(QPen(o.Font.Color, std::max(1.0, side / 8), Qt::SolidLine, Qt::RoundCap));
        const QRectF m = box.adjusted(side / 5, side / 5, -side / 5, -side / 5);
        painter.drawLine(m.topLeft(), m.bottomRight());
        painter.drawLine(m.bottomLeft(), m.topRight());
    }
}

void drawRich(QPainter& painter, const TPreparedObject& o)
{
    QTextDocument document;
    document.setDocumentMargin(kTextGapX);
    document.setDefaultFont(o.Font.ToQFont(painter.device()));
    document.setHtml(o.Text);
    document.setTextWidth(o.Rect.width());
    painter.save();
    painter.translate(o.Rect.topLeft());
    const QRectF clip(0, 0, o.Rect.width(), o.Rect.height());
    painter.setClipRect(clip, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

const QHash<QString, int>& symbologies()
{
    static const QHash<QString, int> table{
        {QStringLiteral("code128"), BARCODE_CODE128}, {QStringLiteral("code39"), BARCODE_CODE39},
        {QStringLiteral("ean13"), BARCODE_EANX},      {QStringLiteral("upca"), BARCODE_UPCA},
        {QStringLiteral("interleaved2of5"), BARCODE_C25INTER},
        {QStringLiteral("qr"), BARCODE_QRCODE},       {QStringLiteral("datamatrix"), BARCODE_DATAMATRIX},
        {QStringLiteral("pdf417"), BARCODE_PDF417},   {QStringLiteral("aztec"), BARCODE_AZTEC},
    };
    return table;
}

struct SymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

} // namespace

bool IsKnownBarcodeType(const QString& type)
{
    return symbologies().contains(type.toLower());
}

bool DrawBarCode(QPainter& painter, const QRectF& rect, const QString& type, const QString& data, bool showText,
                 const TReportFont& font)
{
    const auto symbology = symbologies().constFind(type.toLower());
    if (symbology == symbologies().constEnd() || data.isEmpty())
        return false;
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol)
        return false;
    symbol->symbology = *symbology;
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = showText ? 1 : 0;
    const QByteArray utf8 = data.toUtf8();
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(utf8.constData()), utf8.size()) >= ZINT_ERROR)
        return false;
    if (ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR || !symbol->vector)
        return false;
    const zint_vector* v = symbol->vector;
    if (v->width <= 0 || v->height <= 0)
        return false;
    const bool square = *symbology == BARCODE_QRCODE || *symbology == BARCODE_DATAMATRIX || *symbology == BARCODE_AZTEC;
    double sx = rect.width() / v->width;
    double sy = rect.height() / v->height;
    if (square)
        sx = sy = std::min(sx, sy);
    painter.save();
    painter.translate(rect.left() + (rect.width() - v->width * sx) / 2, rect.top() + (rect.height() - v->height * sy) / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const zint_vector_rect* r = v->rectangles; r; r = r->next)
        painter.drawRect(QRectF(r->x * sx, r->y * sy, r->width * sx, r->height * sy));
    for (const zint_vector_circle* c = v->circles; c; c = c->next)
        painter.drawEllipse(QPointF(c->x * sx, c->y * sy), c->diameter * sx / 2, c->diameter * sy / 2);
    if (showText) {
        QFont f = font.ToQFont(painter.device());
        painter.setPen(Qt::black);
        for (const zint_vector_string* s = v->strings; s; s = s->next) {
            f.setPointSizeF(std::max(1.0, s->fsize * sy * 72.0 / 96.0 * 96.0 / std::max(1, painter.device()->logicalDpiY())));
            painter.setFont(f);
            const QString textValue = QString::fromUtf8(reinterpret_cast<const char*>(s->text), s->length);
            const double width = QFontMetricsF(f, painter.device()).horizontalAdvance(textValue);
            const double x = s->x * sx - (s->halign == 0 ? width / 2 : s->halign == 2 ? width : 0);
            painter.drawText(QPointF(x, s->y * sy), textValue);
        }
    }
    painter.restore();
    return true;
}

double MeasureTextHeight(const QString& text, const TReportFont& font, double width, bool wordWrap)
{
    if (text.isEmpty())
        return 2 * kTextGapY;
    // Laying a text out is most of what preparing a register costs, and a column's values repeat
    // (the executive, the date, the journal): each one is laid out once. The table is emptied
    // when it grows past its bound, so a long report does not keep every text it measured.
    struct Key {
        QString text;
        QString family;
        double size;
        double width;
        unsigned flags;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const
        {
            return qHashMulti(0, k.text, k.family, k.size, k.width, k.flags);
        }
    };
    static std::unordered_map<Key, double, KeyHash> measured;
    constexpr size_t kMeasuredBound = 20000;
    Key key{text, font.Family, font.Size, width,
            unsigned(font.Bold) | unsigned(font.Italic) << 1 | unsigned(font.Underline) << 2 |
                unsigned(font.StrikeOut) << 3 | unsigned(wordWrap) << 4};
    if (const auto found = measured.find(key); found != measured.end())
        return found->second;
    // Measured through a painter as drawText lays it out, with the same option: the font
    // metrics' own wrapping flags have no word-boundary-or-anywhere mode.
    QImage& surface = measureSurface();
    QPainter painter(&surface);
    painter.setFont(font.ToQFont(&surface));
    const QRectF bounds = painter.boundingRect(QRectF(0, 0, std::max(1.0, width - 2 * kTextGapX), 1e6), text, wrapOption(wordWrap));
    const double height = bounds.height() + 2 * kTextGapY;
    if (measured.size() >= kMeasuredBound)
        measured.clear();
    measured.emplace(std::move(key), height);
    return height;
}

namespace {

// Draws the object setting every state it draws with (the hints, and the pen, brush and font of
// what it draws), so that the objects of a page need no saved state each: on a PDF every restored
// state is written out again.
void drawObject(QPainter& painter, const TPreparedObject& o)
{
    painter.setRenderHint(QPainter::Antialiasing, o.Kind != TReportObjectKind::Text);
    if (o.Fill.isValid() && o.Kind != TReportObjectKind::Line && o.Kind != TReportObjectKind::Shape)
        painter.fillRect(o.Rect, o.Fill);
    switch (o.Kind) {
    case TReportObjectKind::Text:
        drawText(painter, o);
        break;
    case TReportObjectKind::Line: {
        painter.setPen(devicePen(painter, QPen(o.LineColor, o.LineWidth, o.LineStyle, Qt::FlatCap)));
        if (o.Diagonal)
            painter.drawLine(o.Rect.bottomLeft(), o.Rect.topRight());
        else
            painter.drawLine(o.Rect.topLeft(), o.Rect.width() == 0 || o.Rect.height() == 0 ? o.Rect.bottomRight()
                                                                                              : o.Rect.bottomRight());
        break;
    }
    case TReportObjectKind::Shape: {
        painter.setPen(devicePen(painter, QPen(o.LineColor, o.LineWidth, o.LineStyle)));
        painter.setBrush(o.Fill.isValid() ? QBrush(o.Fill) : QBrush(Qt::NoBrush));
        if (o.Shape == TShapeKind::Ellipse)
            painter.drawEllipse(o.Rect);
        else if (o.Shape == TShapeKind::RoundRectangle)
            painter.drawRoundedRect(o.Rect, 8, 8);
        else
            painter.drawRect(o.Rect);
        break;
    }
    case TReportObjectKind::Picture:
        drawPicture(painter, o);
        break;
    case TReportObjectKind::CheckBox:
        drawCheckBox(painter, o);
        break;
    case TReportObjectKind::RichText:
        drawRich(painter, o);
        break;
    case TReportObjectKind::BarCode:
        DrawBarCode(painter, o.Rect, o.BarcodeType, o.Text, o.ShowText, o.Font);
        break;
    }
    if (o.Kind != TReportObjectKind::Line && o.Kind != TReportObjectKind::Shape)
        drawFrame(painter, o.Rect, o.Frame);
}

} // namespace

void DrawObject(QPainter& painter, const TPreparedObject& o)
{
    painter.save();
    drawObject(painter, o);
    painter.restore();
}

void DrawPage(QPainter& painter, const TPreparedPage& page, bool printableOnly)
{
    painter.save();
    for (const TPreparedObject& o : page.Objects)
        if (!printableOnly || o.Printable)
            drawObject(painter, o);
    painter.restore();
}

QImage RenderPage(const TPreparedPage& page, int dotsPerInch, bool printableOnly)
{
    const double scale = dotsPerInch / 96.0;
    QImage image(qMax(1, qRound(page.Width * scale)), qMax(1, qRound(page.Height * scale)), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    DrawPage(painter, page, printableOnly);
    return image;
}

}
