#pragma once
// The look of a report object, shared by the template and the prepared pages: font, frame,
// alignment, fill, line style, and how each is written as XML attributes. Geometry is in
// pixels at 96 per inch (the report's unit); font sizes are in points.
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QXmlStreamAttributes>

#include <functional>
#include <limits>

class QPaintDevice;
class QXmlStreamWriter;

enum class THAlign { Left, Center, Right, Justify };
enum class TVAlign { Top, Center, Bottom };

struct TReportFont {
    QString Family = QStringLiteral("Arial");
    double Size = 10;   // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    QColor Color = Qt::black;

    bool operator==(const TReportFont&) const = default;
    // The font for drawing in report pixels on the device: its point size is corrected for the
    // device's resolution, so that a painter scaled from 96 pixels per inch to the device
    // shows the size in points (no device: 96 per inch).
    QFont ToQFont(const QPaintDevice* device = nullptr) const;
};

// Frame lines of a rectangle.
constexpr unsigned frLeft = 0x1;
constexpr unsigned frTop = 0x2;
constexpr unsigned frRight = 0x4;
constexpr unsigned frBottom = 0x8;
constexpr unsigned frAll = frLeft | frTop | frRight | frBottom;

struct TReportFrame {
    unsigned Lines = 0;
    double Width = 1;
    QColor Color = Qt::black;
    Qt::PenStyle Style = Qt::SolidLine;

    bool operator==(const TReportFrame&) const = default;
};

namespace rzreport {

// Attribute forms: "Arial,10,bold italic underline strike,#000000"; "left top right bottom"
// (or "all"), "solid|dash|dot|dashdot"; "#rrggbb" / "#aarrggbb" ("" for none).
QString FontToText(const TReportFont& font);
TReportFont FontFromText(const QString& text);
QString FrameLinesToText(unsigned lines);
unsigned FrameLinesFromText(const QString& text);
QString PenStyleToText(Qt::PenStyle style);
Qt::PenStyle PenStyleFromText(const QString& text);
QString ColorToText(const QColor& color);
QColor ColorFromText(const QString& text);
QString HAlignToText(THAlign align);
THAlign HAlignFromText(const QString& text);
QString VAlignToText(TVAlign align);
TVAlign VAlignFromText(const QString& text);

// Numbers and flags as attributes; a missing attribute gives the default.
double NumberAttribute(const QXmlStreamAttributes& attributes, const QString& name, double def);
bool FlagAttribute(const QXmlStreamAttributes& attributes, const QString& name, bool def);
QString TextAttribute(const QXmlStreamAttributes& attributes, const QString& name, const QString& def = {});
// Numbers of a file read from outside, checked before they are used or converted. Every number
// must be finite and within its bounds, which lie far past any real report's: sizes are some
// thousands of pixels or millimetres. An attribute that is no number gives the default, as it
// always did; one that overflows a double or lies out of the bounds is refused through the
// reader's refusal, which raises and does not return.
inline constexpr double kMaxMeasure = 1000000;
inline constexpr double kIntLimit = std::numeric_limits<int>::max();
class TNumberChecks {
public:
    using TRefusal = std::function<void(const QString& message)>;
    explicit TNumberChecks(TRefusal refuse) : refuse_(std::move(refuse)) {}
    double Number(const QXmlStreamAttributes& a, const QString& name, double def, double low, double high) const;
    // A size or a place: within ±kMaxMeasure.
    double Measure(const QXmlStreamAttributes& a, const QString& name, double def) const;
    int Whole(const QXmlStreamAttributes& a, const QString& name, int def, double low = -kIntLimit,
              double high = kIntLimit) const;
    // The numbers that ReadPaper, RectAttribute, FrameAttribute and ReadLinePen read without
    // checks: a reader runs these first.
    void CheckPaper(const QXmlStreamAttributes& a) const;
    void CheckShape(const QXmlStreamAttributes& a) const;

private:
    TRefusal refuse_;
};

// Writes a number without needless decimals ("12", "12.5").
QString NumberText(double value);
// Writes the attribute only when it differs from its default.
void WriteNumber(QXmlStreamWriter& xml, const QString& name, double value, double def);
void WriteFlag(QXmlStreamWriter& xml, const QString& name, bool value, bool def);
void WriteText(QXmlStreamWriter& xml, const QString& name, const QString& value, const QString& def = {});

// An object's rectangle as "left", "top", "width", "height".
void WriteRect(QXmlStreamWriter& xml, const QRectF& rect);
QRectF RectAttribute(const QXmlStreamAttributes& attributes);
// A frame as "frame", "frameWidth", "frameColor", "frameStyle" (nothing when it has no lines).
void WriteFrame(QXmlStreamWriter& xml, const TReportFrame& frame);
TReportFrame FrameAttribute(const QXmlStreamAttributes& attributes);
// A line's pen as "lineWidth", "lineColor", "lineStyle".
void WriteLinePen(QXmlStreamWriter& xml, double width, const QColor& color, Qt::PenStyle style);
void ReadLinePen(const QXmlStreamAttributes& attributes, double& width, QColor& color, Qt::PenStyle& style);

// The paper of a template's or a prepared page: "paperSize", "landscape" and the margins in
// millimetres; both kinds of page have these members.
template <class Page>
void WritePaper(QXmlStreamWriter& xml, const Page& page)
{
    WriteNumber(xml, QStringLiteral("paperSize"), page.PaperSize, 9);
    WriteFlag(xml, QStringLiteral("landscape"), page.Landscape, false);
    WriteNumber(xml, QStringLiteral("leftMargin"), page.LeftMargin, 10);
    WriteNumber(xml, QStringLiteral("topMargin"), page.TopMargin, 10);
    WriteNumber(xml, QStringLiteral("rightMargin"), page.RightMargin, 10);
    WriteNumber(xml, QStringLiteral("bottomMargin"), page.BottomMargin, 10);
}

template <class Page>
void ReadPaper(const QXmlStreamAttributes& attributes, Page& page)
{
    page.PaperSize = int(NumberAttribute(attributes, QStringLiteral("paperSize"), 9));
    page.Landscape = FlagAttribute(attributes, QStringLiteral("landscape"), false);
    page.LeftMargin = NumberAttribute(attributes, QStringLiteral("leftMargin"), 10);
    page.TopMargin = NumberAttribute(attributes, QStringLiteral("topMargin"), 10);
    page.RightMargin = NumberAttribute(attributes, QStringLiteral("rightMargin"), 10);
    page.BottomMargin = NumberAttribute(attributes, QStringLiteral("bottomMargin"), 10);
}

// What a template's object and a prepared object both carry, read from the object's element: its
// name, place, font, alignment and wrapping, line, shape flags, barcode text, fill, frame, link
// and whether it prints. The place's numbers are checked first.
template <class Object>
void ReadObjectLook(const QXmlStreamAttributes& a, const TNumberChecks& numbers, Object& o)
{
    o.Name = TextAttribute(a, QStringLiteral("name"));
    numbers.CheckShape(a);
    o.Rect = RectAttribute(a);
    if (a.hasAttribute(QStringLiteral("font")))
        o.Font = FontFromText(a.value(QStringLiteral("font")).toString());
    o.HAlign = HAlignFromText(TextAttribute(a, QStringLiteral("align")));
    o.VAlign = VAlignFromText(TextAttribute(a, QStringLiteral("valign")));
    o.WordWrap = FlagAttribute(a, QStringLiteral("wordWrap"), true);
    ReadLinePen(a, o.LineWidth, o.LineColor, o.LineStyle);
    o.Diagonal = FlagAttribute(a, QStringLiteral("diagonal"), false);
    o.KeepAspect = FlagAttribute(a, QStringLiteral("keepAspect"), true);
    o.Stretch = FlagAttribute(a, QStringLiteral("stretch"), true);
    o.Center = FlagAttribute(a, QStringLiteral("center"), true);
    o.ShowText = FlagAttribute(a, QStringLiteral("showText"), true);
    o.Fill = ColorFromText(TextAttribute(a, QStringLiteral("fill")));
    o.Frame = FrameAttribute(a);
    o.Url = TextAttribute(a, QStringLiteral("url"));
    o.Printable = FlagAttribute(a, QStringLiteral("printable"), true);
}

}
