/*
 * Converts the look of report objects to XML attribute text and back, and builds the QFont they
 * are drawn with. The functions come in pairs, a writer and a reader, and the Write functions
 * leave out an attribute whose value equals its default. A pair therefore has to agree on that
 * default, or a value left out on saving comes back changed. Unknown words fall back to a plain
 * choice such as solid, left or top instead of failing. The attribute readers do not test ranges,
 * so a reader of outside files runs the TNumberChecks methods first, which pass a bad number to
 * the refusal callback.
 */
#include "platform/report/ReportStyle.h"

#include <QPaintDevice>
#include <QStringList>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

QFont TReportFont::ToQFont(const QPaintDevice* device) const
{
    QFont font(Family);
    const int dpi = device ? device->logicalDpiY() : 96;
    // QFont needs a size above zero, so sizes under 1 point count as 1. A device that reports no
    // resolution is treated as 96 dpi, which also avoids dividing by zero.
    font.setPointSizeF(std::max(1.0, Size) * 96.0 / (dpi > 0 ? dpi : 96));
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    font.setStrikeOut(StrikeOut);
    // Metrics must not depend on the screen the report happens to be laid out on.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

namespace rzreport {

// The four parts are found again by position, so a font without styles keeps an empty third part:
// the default font gives "Arial,10,,#000000".
QString FontToText(const TReportFont& font)
{
    QStringList style;
    if (font.Bold)
        style << QStringLiteral("bold");
    if (font.Italic)
        style << QStringLiteral("italic");
    if (font.Underline)
        style << QStringLiteral("underline");
    if (font.StrikeOut)
        style << QStringLiteral("strike");
    return font.Family + QLatin1Char(',') + NumberText(font.Size) + QLatin1Char(',') + style.join(QLatin1Char(' '))
         + QLatin1Char(',') + ColorToText(font.Color);
}

// Starts from the default font and replaces what the text supplies, so a missing or unreadable
// family, size or colour keeps its default. "Arial,12" gives Arial 12, no styles, black.
// parts.value() returns an empty string past the end, which makes short texts harmless.
TReportFont FontFromText(const QString& text)
{
    TReportFont font;
    const QStringList parts = text.split(QLatin1Char(','));
    if (!parts.value(0).trimmed().isEmpty())
        font.Family = parts.value(0).trimmed();
    bool ok = false;
    const double size = parts.value(1).trimmed().toDouble(&ok);
    // Zero and negative sizes are dropped here along with text that is no number.
    if (ok && size > 0)
        font.Size = size;
    const QStringList style = parts.value(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    font.Bold = style.contains(QStringLiteral("bold"));
    font.Italic = style.contains(QStringLiteral("italic"));
    font.Underline = style.contains(QStringLiteral("underline"));
    font.StrikeOut = style.contains(QStringLiteral("strike"));
    const QColor color = ColorFromText(parts.value(3).trimmed());
    if (color.isValid())
        font.Color = color;
    return font;
}

QString FrameLinesToText(unsigned lines)
{
    if ((lines & frAll) == frAll)
        return QStringLiteral("all");
    QStringList words;
    if (lines & frLeft)
        words << QStringLiteral("left");
    if (lines & frTop)
        words << QStringLiteral("top");
    if (lines & frRight)
        words << QStringLiteral("right");
    if (lines & frBottom)
        words << QStringLiteral("bottom");
    return words.join(QLatin1Char(' '));
}

// Words add up in whatever order they stand, and repeats change nothing: "left right" gives 0x1 |
// 0x4 = 0x5. Unknown words are skipped, and an empty text means no lines.
unsigned FrameLinesFromText(const QString& text)
{
    unsigned lines = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word == QLatin1String("all"))
            lines |= frAll;
        else if (word == QLatin1String("left"))
            lines |= frLeft;
        else if (word == QLatin1String("top"))
            lines |= frTop;
        else if (word == QLatin1String("right"))
            lines |= frRight;
        else if (word == QLatin1String("bottom"))
            lines |= frBottom;
    }
    return lines;
}

QString PenStyleToText(Qt::PenStyle style)
{
    switch (style) {
    case Qt::DashLine:
        return QStringLiteral("dash");
    case Qt::DotLine:
        return QStringLiteral("dot");
    case Qt::DashDotLine:
        return QStringLiteral("dashdot");
    // Pen styles without a word of their own, such as Qt::NoPen or Qt::DashDotDotLine, are also
    // stored as "solid".
    default:
        return QStringLiteral("solid");
    }
}

// A missing attribute arrives as an empty string and ends in the solid line, the value the writers
// leave out.
Qt::PenStyle PenStyleFromText(const QString& text)
{
    if (text == QLatin1String("dash"))
        return Qt::DashLine;
    if (text == QLatin1String("dot"))
        return Qt::DotLine;
    if (text == QLatin1String("dashdot"))
        return Qt::DashDotLine;
    return Qt::SolidLine;
}

QString ColorToText(const QColor& color)
{
    if (!color.isValid())
        return {};
    // The alpha part is written only for colours that are not fully opaque: opaque red is
    // "#ff0000", and red with alpha 128 is "#80ff0000".
    return color.alpha() == 255 ? color.name(QColor::HexRgb) : color.name(QColor::HexArgb);
}

// Empty and unreadable texts both give an invalid QColor, which stands for "no colour", so a
// colour that ColorToText wrote as an empty string comes back as none.
QColor ColorFromText(const QString& text)
{
    if (text.isEmpty())
        return {};
    QColor color = QColor::fromString(text);
    return color.isValid() ? color : QColor();
}

QString HAlignToText(THAlign align)
{
    switch (align) {
    case THAlign::Center:
        return QStringLiteral("center");
    case THAlign::Right:
        return QStringLiteral("right");
    case THAlign::Justify:
        return QStringLiteral("justify");
    default:
        return QStringLiteral("left");
    }
}

// Words are compared with their case. An unknown or missing word gives Left, which matches the
// "left" that the template writer leaves out.
THAlign HAlignFromText(const QString& text)
{
    if (text == QLatin1String("center"))
        return THAlign::Center;
    if (text == QLatin1String("right"))
        return THAlign::Right;
    if (text == QLatin1String("justify"))
        return THAlign::Justify;
    return THAlign::Left;
}

QString VAlignToText(TVAlign align)
{
    switch (align) {
    case TVAlign::Center:
        return QStringLiteral("center");
    case TVAlign::Bottom:
        return QStringLiteral("bottom");
    default:
        return QStringLiteral("top");
    }
}

// The fallback is Top, for the same reason as Left in HAlignFromText.
TVAlign VAlignFromText(const QString& text)
{
    if (text == QLatin1String("center"))
        return TVAlign::Center;
    if (text == QLatin1String("bottom"))
        return TVAlign::Bottom;
    return TVAlign::Top;
}

// The default covers both a missing attribute and one that does not parse. Nothing limits the size
// of the result, so code that converts it to int relies on an earlier check.
double NumberAttribute(const QXmlStreamAttributes& attributes, const QString& name, double def)
{
    if (!attributes.hasAttribute(name))
        return def;
    bool ok = false;
    const double value = attributes.value(name).toDouble(&ok);
    return ok ? value : def;
}

// The checks run in order: a missing attribute or plain non-number gives the default, then a
// number that is not finite or is out of bounds is refused. The bounds themselves are allowed.
double TNumberChecks::Number(const QXmlStreamAttributes& a, const QString& name, double def, double low,
                             double high) const
{
    if (!a.hasAttribute(name))
        return def;
    const QString text = a.value(name).toString();
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok && !std::isinf(value))
        return def;
    // NaN compares false with both bounds, so isfinite has to catch it.
    if (!std::isfinite(value) || value < low || value > high) {
        refuse_(QStringLiteral("неприпустиме значення «%1» атрибута «%2»").arg(text, name));
        // Reached only when the refusal callback returns; with a callback that throws, the caller
        // gets no value at all.
        return def;
    }
    return value;
}

double TNumberChecks::Measure(const QXmlStreamAttributes& a, const QString& name, double def) const
{
    return Number(a, name, def, -kMaxMeasure, kMaxMeasure);
}

// The bounds are narrowed to the int range before the cast, since converting a double outside that
// range to int is undefined. The cast cuts the fraction towards zero, so "2.7" gives 2.
int TNumberChecks::Whole(const QXmlStreamAttributes& a, const QString& name, int def, double low, double high) const
{
    return int(Number(a, name, def, std::max(low, -kIntLimit), std::min(high, kIntLimit)));
}

// The values are thrown away; the calls are made for their refusal. paperSize goes through Whole
// because ReadPaper casts it to int. The defaults passed here have no effect.
void TNumberChecks::CheckPaper(const QXmlStreamAttributes& a) const
{
    Whole(a, QStringLiteral("paperSize"), 9);
    for (const char* margin : {"leftMargin", "topMargin", "rightMargin", "bottomMargin"})
        Measure(a, QString::fromLatin1(margin), 0);
}

// Covers the numbers that RectAttribute, FrameAttribute and ReadLinePen read. A new numeric
// attribute in one of those has to be added to this list as well.
void TNumberChecks::CheckShape(const QXmlStreamAttributes& a) const
{
    for (const char* side : {"left", "top", "width", "height", "frameWidth", "lineWidth"})
        Measure(a, QString::fromLatin1(side), 0);
}

// The default applies only when the attribute is missing. A present value other than "1" or "true"
// is false, even where the default is true.
bool FlagAttribute(const QXmlStreamAttributes& attributes, const QString& name, bool def)
{
    if (!attributes.hasAttribute(name))
        return def;
    const auto value = attributes.value(name);
    return value == QLatin1String("1") || value == QLatin1String("true");
}

// An attribute that is present but empty gives the empty string, not the default.
QString TextAttribute(const QXmlStreamAttributes& attributes, const QString& name, const QString& def)
{
    return attributes.hasAttribute(name) ? attributes.value(name).toString() : def;
}

QString NumberText(double value)
{
    return QString::number(value, 'g', 12);
}

// The comparison is exact, and def has to equal the default that the matching reader passes.
void WriteNumber(QXmlStreamWriter& xml, const QString& name, double value, double def)
{
    if (value != def)
        xml.writeAttribute(name, NumberText(value));
}

void WriteFlag(QXmlStreamWriter& xml, const QString& name, bool value, bool def)
{
    if (value != def)
        xml.writeAttribute(name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void WriteText(QXmlStreamWriter& xml, const QString& name, const QString& value, const QString& def)
{
    if (value != def)
        xml.writeAttribute(name, value);
}

// All four sides are written, zeros included, so no default is involved.
void WriteRect(QXmlStreamWriter& xml, const QRectF& rect)
{
    xml.writeAttribute(QStringLiteral("left"), NumberText(rect.left()));
    xml.writeAttribute(QStringLiteral("top"), NumberText(rect.top()));
    xml.writeAttribute(QStringLiteral("width"), NumberText(rect.width()));
    xml.writeAttribute(QStringLiteral("height"), NumberText(rect.height()));
}

QRectF RectAttribute(const QXmlStreamAttributes& attributes)
{
    return QRectF(NumberAttribute(attributes, QStringLiteral("left"), 0), NumberAttribute(attributes, QStringLiteral("top"), 0),
                  NumberAttribute(attributes, QStringLiteral("width"), 0),
                  NumberAttribute(attributes, QStringLiteral("height"), 0));
}

void WriteFrame(QXmlStreamWriter& xml, const TReportFrame& frame)
{
    // Width, colour and style are dropped along with the lines, so a frame without lines reads
    // back as the default TReportFrame.
    if (!frame.Lines)
        return;
    xml.writeAttribute(QStringLiteral("frame"), FrameLinesToText(frame.Lines));
    WriteNumber(xml, QStringLiteral("frameWidth"), frame.Width, 1);
    // A frame without a valid colour gives an empty text here, which differs from "#000000" and is
    // written. FrameAttribute then finds the attribute and restores the invalid colour instead of
    // black.
    WriteText(xml, QStringLiteral("frameColor"), ColorToText(frame.Color), QStringLiteral("#000000"));
    WriteText(xml, QStringLiteral("frameStyle"), PenStyleToText(frame.Style), QStringLiteral("solid"));
}

TReportFrame FrameAttribute(const QXmlStreamAttributes& attributes)
{
    TReportFrame frame;
    frame.Lines = FrameLinesFromText(TextAttribute(attributes, QStringLiteral("frame")));
    frame.Width = NumberAttribute(attributes, QStringLiteral("frameWidth"), 1);
    // Without the attribute the black of TReportFrame stays, matching what WriteFrame left out.
    if (attributes.hasAttribute(QStringLiteral("frameColor")))
        frame.Color = ColorFromText(attributes.value(QStringLiteral("frameColor")).toString());
    frame.Style = PenStyleFromText(TextAttribute(attributes, QStringLiteral("frameStyle")));
    return frame;
}

void WriteLinePen(QXmlStreamWriter& xml, double width, const QColor& color, Qt::PenStyle style)
{
    WriteNumber(xml, QStringLiteral("lineWidth"), width, 1);
    WriteText(xml, QStringLiteral("lineColor"), ColorToText(color), QStringLiteral("#000000"));
    WriteText(xml, QStringLiteral("lineStyle"), PenStyleToText(style), QStringLiteral("solid"));
}

// Width and style are overwritten on each call, but the colour passed in stays when "lineColor" is
// missing. WriteLinePen leaves out black, so the object has to start with a black line for the two
// to agree.
void ReadLinePen(const QXmlStreamAttributes& attributes, double& width, QColor& color, Qt::PenStyle& style)
{
    width = NumberAttribute(attributes, QStringLiteral("lineWidth"), 1);
    if (attributes.hasAttribute(QStringLiteral("lineColor")))
        color = ColorFromText(attributes.value(QStringLiteral("lineColor")).toString());
    style = PenStyleFromText(TextAttribute(attributes, QStringLiteral("lineStyle")));
}

}
