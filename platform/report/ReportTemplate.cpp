/*
 * Reads a report template from plain or gzip-compressed XML and writes it back. FromBytes inflates
 * the data if needed and hands it to Reader, which walks down from the report through pages and
 * nested bands to objects; ToXml and its helpers write the same tree. Each reading method starts
 * on an opening tag and must leave the stream on the matching closing tag, or the loop above it
 * stops early. The writers leave out values equal to the defaults, so those defaults have to match
 * what the reader falls back to. Errors found while reading leave as EReportError with the line
 * and column reached.
 */
#include "platform/report/ReportTemplate.h"

#include "platform/report/Gzip.h"
#include "platform/report/ReportResources.h"

#include <QBuffer>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <limits>

using namespace rzreport;

namespace {

// Paper is kept in millimetres and drawn at 96 pixels per inch: 210 mm are 210 * 96 / 25.4, about
// 793.7 pixels.
constexpr double kPixelsPerMm = 96.0 / 25.4;
// Bounds far past any real template's: bands nest a few levels deep, and a band without data is
// repeated a few hundred times at most (the bounds of sizes are those of TNumberChecks).
constexpr int kMaxBandDepth = 64;
// Kept as a double because it is passed as a bound to Whole; it fits an int.
constexpr double kMaxRowCount = 1000000;
// A compressed template inflates to at most this many bytes.
constexpr qsizetype kMaxTemplateBytes = qsizetype(256) << 20;

// Built on the first call and returned by reference. The callers compare constFind() with
// constEnd() from separate calls, which is valid only because both come from this one hash.
const QHash<QString, TBandKind>& bandKinds()
{
    static const QHash<QString, TBandKind> kinds{
        {QStringLiteral("reportTitle"), TBandKind::ReportTitle},
        {QStringLiteral("reportSummary"), TBandKind::ReportSummary},
        {QStringLiteral("pageHeader"), TBandKind::PageHeader},
        {QStringLiteral("pageFooter"), TBandKind::PageFooter},
        {QStringLiteral("data"), TBandKind::Data},
        {QStringLiteral("header"), TBandKind::Header},
        {QStringLiteral("footer"), TBandKind::Footer},
        {QStringLiteral("groupHeader"), TBandKind::GroupHeader},
        {QStringLiteral("groupFooter"), TBandKind::GroupFooter},
    };
    return kinds;
}

// Serves both directions, so a flag has to be listed here to be written or recognised. The order
// of the table is the order of the words in the attribute.
const std::pair<TPreviewButton, const char*> kButtonNames[] = {
    {pbPrint, "print"},   {pbLoad, "load"},         {pbSave, "save"},   {pbExport, "export"},
    {pbZoom, "zoom"},     {pbFind, "find"},         {pbOutline, "outline"}, {pbPageSetup, "pageSetup"},
    {pbTools, "tools"},   {pbEdit, "edit"},         {pbNavigator, "navigator"},
    {pbExportQuick, "exportQuick"}, {pbNoClose, "noClose"},
};

// With pbPrint and pbFind set this gives "print find"; with no flags set, an empty string.
QString buttonsToText(unsigned buttons)
{
    QStringList words;
    for (const auto& [bit, name] : kButtonNames)
        if (buttons & bit)
            words << QString::fromLatin1(name);
    return words.join(QLatin1Char(' '));
}

// Unknown words are skipped. An empty text gives 0, no buttons at all, which differs from a
// missing attribute: the reader then leaves the default set alone.
unsigned buttonsFromText(const QString& text)
{
    unsigned buttons = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        for (const auto& [bit, name] : kButtonNames)
            if (word == QLatin1String(name))
                buttons |= bit;
    return buttons;
}

// Zero stands for "no date" and becomes an empty string, which WriteText then leaves out. The ISO
// form goes down to whole seconds, so fractions are not kept.
QString dateToText(TDateTime value)
{
    return value == 0 ? QString() : DateTimeToQDateTime(value).toString(Qt::ISODate);
}

// A date that cannot be parsed counts as no date and does not stop the reading.
TDateTime dateFromText(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const QDateTime value = QDateTime::fromString(text, Qt::ISODate);
    return value.isValid() ? DateTimeFromQDateTime(value) : 0;
}

// Searches the hash by value, which works because each kind is listed there once. A kind that is
// not listed is written as "data".
QString kindName(TBandKind kind)
{
    for (auto it = bandKinds().cbegin(); it != bandKinds().cend(); ++it)
        if (it.value() == kind)
            return it.key();
    return QStringLiteral("data");
}

// ---- Reading ----------------------------------------------------------------------------------

class Reader {
public:
    explicit Reader(const QByteArray& xml) : xml_(xml) {}

    // Sections may come in any order. Pages and variables are appended as they come, while a
    // repeated single section writes over the earlier one. Numbers are checked as they are read,
    // so the first bad one ends the reading.
    TReportTemplate read()
    {
        TReportTemplate result;
        // Also catches empty input and data that is not XML, since no start element is found
        // there.
        if (!xml_.readNextStartElement() || xml_.name() != QLatin1String("report"))
            fail(QStringLiteral("очікувався елемент <report>"));
        result.ScriptLanguage = TextAttribute(xml_.attributes(), QStringLiteral("scriptLanguage"), result.ScriptLanguage);
        while (xml_.readNextStartElement()) {
            const auto name = xml_.name();
            // A copy, so it stays usable after the reader has moved on.
            const QXmlStreamAttributes a = xml_.attributes();
            if (name == QLatin1String("options")) {
                TReportOptions& o = result.ReportOptions;
                o.Name = TextAttribute(a, QStringLiteral("name"));
                o.Author = TextAttribute(a, QStringLiteral("author"));
                o.VersionMajor = TextAttribute(a, QStringLiteral("versionMajor"));
                o.VersionMinor = TextAttribute(a, QStringLiteral("versionMinor"));
                o.VersionRelease = TextAttribute(a, QStringLiteral("versionRelease"));
                o.VersionBuild = TextAttribute(a, QStringLiteral("versionBuild"));
                o.CreateDate = dateFromText(TextAttribute(a, QStringLiteral("created")));
                o.LastChange = dateFromText(TextAttribute(a, QStringLiteral("modified")));
                o.Compressed = FlagAttribute(a, QStringLiteral("compressed"), false);
                // Moves to the closing tag. Without it the next readNextStartElement would meet
                // that closing tag, return false and end the loop before the remaining sections.
                xml_.skipCurrentElement();
            } else if (name == QLatin1String("description")) {
                const QString text = xml_.readElementText();
                // Splitting an empty string gives a list with one empty line, so the empty case is
                // handled apart to get an empty list.
                result.ReportOptions.Description = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
            } else if (name == QLatin1String("picture")) {
                const QByteArray png = QByteArray::fromBase64(xml_.readElementText().toLatin1());
                QImage image;
                // An empty element means no picture. Data that is there but is no image is an
                // error, so a damaged picture does not vanish unnoticed.
                if (!png.isEmpty() && !image.loadFromData(png))
                    fail(QStringLiteral("зображення звіту не читається"));
                result.ReportOptions.Picture = image;
            } else if (name == QLatin1String("preview")) {
                TPreviewOptions& p = result.PreviewOptions;
                // Without the attribute the default buttons stay; an empty attribute turns them
                // all off.
                if (a.hasAttribute(QStringLiteral("buttons")))
                    p.Buttons = buttonsFromText(a.value(QStringLiteral("buttons")).toString());
                p.Zoom = measure(a, QStringLiteral("zoom"), p.Zoom);
                // Clamped before the cast so that the enum gets a value from 0 to 3: 7 becomes 3
                // and -1 becomes 0. Numbers beyond the int range are refused before that.
                p.ZoomMode = TZoomMode(std::clamp(whole(a, QStringLiteral("zoomMode"), p.ZoomMode, -kIntLimit, kIntLimit), 0, 3));
                p.OutlineVisible = FlagAttribute(a, QStringLiteral("outlineVisible"), p.OutlineVisible);
                p.OutlineWidth = whole(a, QStringLiteral("outlineWidth"), p.OutlineWidth, -kIntLimit, kIntLimit);
                p.OutlineExpand = FlagAttribute(a, QStringLiteral("outlineExpand"), p.OutlineExpand);
                p.ThumbnailVisible = FlagAttribute(a, QStringLiteral("thumbnailVisible"), p.ThumbnailVisible);
                xml_.skipCurrentElement();
            } else if (name == QLatin1String("print")) {
                TPrintOptions& p = result.PrintOptions;
                p.Printer = TextAttribute(a, QStringLiteral("printer"));
                // Zero and negative counts become one copy instead of an error.
                p.Copies = std::max(1, whole(a, QStringLiteral("copies"), 1, -kIntLimit, kIntLimit));
                p.Collate = FlagAttribute(a, QStringLiteral("collate"), true);
                p.ShowDialog = FlagAttribute(a, QStringLiteral("showDialog"), true);
                p.PageNumbers = TextAttribute(a, QStringLiteral("pageNumbers"));
                const QString pages = TextAttribute(a, QStringLiteral("pages"));
                // An unknown word means all pages, the same as the missing attribute that ToXml
                // leaves for All.
                p.PrintPages = pages == QLatin1String("odd") ? TPrintPages::Odd
                             : pages == QLatin1String("even") ? TPrintPages::Even : TPrintPages::All;
                xml_.skipCurrentElement();
            } else if (name == QLatin1String("engine")) {
                TEngineOptions& e = result.EngineOptions;
                // The fallback is the value already in the struct, here and for most preview
                // options. ToXml compares with fixed numbers, so a changed default in the struct
                // has to be changed there too.
                e.DoublePass = FlagAttribute(a, QStringLiteral("doublePass"), e.DoublePass);
                e.MaxMemSize = whole(a, QStringLiteral("maxMemSize"), e.MaxMemSize, -kIntLimit, kIntLimit);
                xml_.skipCurrentElement();
            } else if (name == QLatin1String("variables")) {
                // Ends on the closing tag of the section, so no skip is needed after the loop.
                while (xml_.readNextStartElement()) {
                    if (xml_.name() != QLatin1String("variable"))
                        unknown();
                    const QXmlStreamAttributes va = xml_.attributes();
                    // Kept in file order; repeated names are not merged.
                    result.Variables.push_back({TextAttribute(va, QStringLiteral("name")),
                                                TextAttribute(va, QStringLiteral("value"))});
                    xml_.skipCurrentElement();
                }
            } else if (name == QLatin1String("page")) {
                result.Pages.push_back(readPage(a));
            } else {
                // An unknown section stops the reading, so a misspelt name is reported and its
                // contents are not silently lost.
                unknown();
            }
        }
        // readNextStartElement returns false both at the end of an element and on broken XML.
        // Without this test a file cut off halfway would pass as a shorter template.
        if (xml_.hasError())
            fail(xml_.errorString());
        return result;
    }

private:
    // Called on the opening tag of a page and returns on its closing tag. Missing attributes keep
    // the defaults of TReportPage or those of ReadPaper.
    TReportPage readPage(const QXmlStreamAttributes& a)
    {
        TReportPage page;
        page.Name = TextAttribute(a, QStringLiteral("name"), page.Name);
        page.PaperWidth = measure(a, QStringLiteral("paperWidth"), page.PaperWidth);
        page.PaperHeight = measure(a, QStringLiteral("paperHeight"), page.PaperHeight);
        // Has to come before ReadPaper, which casts paperSize to int and takes the margins without
        // a check.
        numbers_.CheckPaper(a);
        ReadPaper(a, page);
        // The measure check lets negative numbers and zero through, as they are valid for places,
        // so paper sizes need this test of their own.
        if (page.PaperWidth <= 0 || page.PaperHeight <= 0)
            fail(QStringLiteral("розмір сторінки має бути більшим за нуль"));
        while (xml_.readNextStartElement()) {
            const auto kind = bandKinds().constFind(xml_.name().toString());
            if (kind == bandKinds().constEnd())
                unknown();
            // Bands directly on the page are level 1.
            page.Bands.push_back(readBand(*kind, 1));
        }
        return page;
    }

    // Reads a band with all it contains and calls itself for bands inside it. With the page's
    // bands at level 1, level 64 is still accepted and level 65 is refused.
    TReportBand readBand(TBandKind kind, int depth)
    {
        // Each level is a call: a depth without bound would end the program on its stack.
        if (depth > kMaxBandDepth)
            fail(QStringLiteral("смуги вкладено глибше за %1 рівнів").arg(kMaxBandDepth));
        TReportBand band;
        band.Kind = kind;
        // Taken before the children are read, because the reader's own attributes change with each
        // element.
        const QXmlStreamAttributes a = xml_.attributes();
        band.Name = TextAttribute(a, QStringLiteral("name"));
        band.Height = measure(a, QStringLiteral("height"), 0);
        band.Stretch = FlagAttribute(a, QStringLiteral("stretch"), false);
        band.DataSet = TextAttribute(a, QStringLiteral("dataSet"));
        // Zero is allowed. The upper bound keeps a short file from asking for an enormous number
        // of repeated bands.
        band.RowCount = whole(a, QStringLiteral("rowCount"), 1, 0, kMaxRowCount);
        band.Outline = TextAttribute(a, QStringLiteral("outline"));
        band.StartNewPage = FlagAttribute(a, QStringLiteral("startNewPage"), false);
        band.PrintIfEmpty = FlagAttribute(a, QStringLiteral("printIfEmpty"), false);
        band.PrintOnFirstPage = FlagAttribute(a, QStringLiteral("printOnFirstPage"), true);
        band.PrintOnLastPage = FlagAttribute(a, QStringLiteral("printOnLastPage"), true);
        band.ReprintOnNewPage = FlagAttribute(a, QStringLiteral("reprintOnNewPage"), false);
        band.Condition = TextAttribute(a, QStringLiteral("condition"));
        // A height of 0 passes; it is also what a missing attribute gives.
        if (band.Height < 0)
            fail(QStringLiteral("висота смуги не може бути від’ємною"));
        // Objects and inner bands may be mixed in the file. They go into two lists that each keep
        // their own order, but how they were interleaved is not recorded.
        while (xml_.readNextStartElement()) {
            const QString name = xml_.name().toString();
            const auto child = bandKinds().constFind(name);
            // Band names are tried first, so the object names in kObjectKinds must not repeat one
            // of them.
            if (child != bandKinds().constEnd()) {
                band.Bands.push_back(readBand(*child, depth + 1));
                continue;
            }
            // Has no value until ObjectKindFromName succeeds. unknown() throws, so readObject
            // never gets it unset.
            TReportObjectKind object;
            if (!ObjectKindFromName(name, object))
                unknown();
            band.Objects.push_back(readObject(object));
        }
        return band;
    }

    // Attributes that do not belong to the object's kind are read as well and are not reported.
    // What the kind decides is where the text comes from: the element's content or the
    // "expression" attribute.
    TReportObject readObject(TReportObjectKind kind)
    {
        TReportObject o;
        o.Kind = kind;
        // Must be taken before the content is read: after readElementText the reader stands on the
        // closing tag, which has no attributes.
        const QXmlStreamAttributes a = xml_.attributes();
        ReadObjectLook(a, numbers_, o);
        o.AutoHeight = FlagAttribute(a, QStringLiteral("autoHeight"), false);
        o.FitBand = FlagAttribute(a, QStringLiteral("fitBand"), false);
        o.DisplayFormat = TextAttribute(a, QStringLiteral("format"));
        o.HideZeros = FlagAttribute(a, QStringLiteral("hideZeros"), false);
        o.Visible = TextAttribute(a, QStringLiteral("visible"));
        o.Outline = TextAttribute(a, QStringLiteral("outline"));
        o.OffsetLeft = TextAttribute(a, QStringLiteral("offsetLeft"));
        o.OffsetTop = TextAttribute(a, QStringLiteral("offsetTop"));
        o.FontName = TextAttribute(a, QStringLiteral("fontName"));
        o.FontSize = TextAttribute(a, QStringLiteral("fontSize"));
        o.FontStyle = TextAttribute(a, QStringLiteral("fontStyle"));
        const QString shape = TextAttribute(a, QStringLiteral("shape"));
        // An unknown or missing shape is a rectangle, the one that writeObject leaves out.
        o.Shape = shape == QLatin1String("roundRectangle") ? TShapeKind::RoundRectangle
                : shape == QLatin1String("ellipse") ? TShapeKind::Ellipse : TShapeKind::Rectangle;
        o.BarcodeType = TextAttribute(a, QStringLiteral("type"), o.BarcodeType);
        // Left and top may be negative, width and height may not. The earlier check of these
        // numbers only limits how large they are in either direction.
        if (o.Rect.width() < 0 || o.Rect.height() < 0)
            fail(QStringLiteral("розмір об’єкта не може бути від’ємним"));
        switch (kind) {
        case TReportObjectKind::Text:
        case TReportObjectKind::RichText:
            // The content has to be character data, so the HTML of a rich text is stored escaped.
            // A real child element sets the reader's error, the loops above end, and read()
            // reports it.
            o.Text = xml_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
            break;
        case TReportObjectKind::Picture:
            o.Text = TextAttribute(a, QStringLiteral("expression"));
            // A picture can carry both an expression and image bytes; the bytes are decoded from
            // Base64 but not tested here as an image.
            o.Image = QByteArray::fromBase64(xml_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).toLatin1());
            break;
        default:
            o.Text = TextAttribute(a, QStringLiteral("expression"));
            // The content of the remaining kinds is passed over, child elements included.
            xml_.skipCurrentElement();
            break;
        }
        return o;
    }

    double measure(const QXmlStreamAttributes& a, const QString& name, double def)
    {
        return numbers_.Measure(a, name, def);
    }
    int whole(const QXmlStreamAttributes& a, const QString& name, int def, double low, double high)
    {
        return numbers_.Whole(a, name, def, low, high);
    }

    // Must be called while the reader is still on the offending tag, since the name is taken from
    // there.
    [[noreturn]] void unknown() { fail(QStringLiteral("невідомий елемент <%1>").arg(xml_.name().toString())); }

    // Throws, so code after a call may rely on the condition that was tested. The position is the
    // point the reader has reached, which can lie behind the attribute at fault.
    [[noreturn]] void fail(const QString& message)
    {
        // The message is filled in last because it can hold text from the file: a "%1" in it would
        // otherwise be taken as a place for the next argument.
        throw EReportError(ReportResourceText(QStringLiteral("ErrTemplateLine"))
                               .arg(xml_.lineNumber())
                               .arg(xml_.columnNumber())
                               .arg(message));
    }

    QXmlStreamReader xml_;
    // The callback keeps this, so a copied or moved Reader would go on reporting through the old
    // object. fail() throws, so a refused number never comes back as its default.
    const TNumberChecks numbers_{[this](const QString& message) { fail(message); }};
};

// ---- Writing ----------------------------------------------------------------------------------

void writeObject(QXmlStreamWriter& xml, const TReportObject& o)
{
    // The attributes written depend on the kind, so a property that means nothing for a kind does
    // not reach the file. Values equal to their default are left out, and the reader supplies them
    // again.
    xml.writeStartElement(ObjectKindName(o.Kind));
    WriteText(xml, QStringLiteral("name"), o.Name);
    WriteRect(xml, o.Rect);
    // For the kinds not named here the font is not written and reads back as the default.
    const bool textual = o.Kind == TReportObjectKind::Text || o.Kind == TReportObjectKind::CheckBox
                      || o.Kind == TReportObjectKind::BarCode;
    // ReadObjectLook sets the font only when the attribute exists, so leaving out the default font
    // restores exactly that font.
    if (textual && !(o.Font == TReportFont()))
        xml.writeAttribute(QStringLiteral("font"), FontToText(o.Font));
    if (o.Kind == TReportObjectKind::Text) {
        WriteText(xml, QStringLiteral("align"), HAlignToText(o.HAlign), QStringLiteral("left"));
        WriteText(xml, QStringLiteral("valign"), VAlignToText(o.VAlign), QStringLiteral("top"));
        WriteFlag(xml, QStringLiteral("wordWrap"), o.WordWrap, true);
        WriteText(xml, QStringLiteral("format"), o.DisplayFormat);
        WriteFlag(xml, QStringLiteral("hideZeros"), o.HideZeros, false);
    }
    WriteFlag(xml, QStringLiteral("autoHeight"), o.AutoHeight, false);
    WriteFlag(xml, QStringLiteral("fitBand"), o.FitBand, false);
    // No fill gives an empty text, which WriteText leaves out; the reader turns the missing
    // attribute back into no fill.
    WriteText(xml, QStringLiteral("fill"), ColorToText(o.Fill));
    WriteFrame(xml, o.Frame);
    WriteText(xml, QStringLiteral("visible"), o.Visible);
    WriteText(xml, QStringLiteral("offsetLeft"), o.OffsetLeft);
    WriteText(xml, QStringLiteral("offsetTop"), o.OffsetTop);
    WriteText(xml, QStringLiteral("fontName"), o.FontName);
    WriteText(xml, QStringLiteral("fontSize"), o.FontSize);
    WriteText(xml, QStringLiteral("fontStyle"), o.FontStyle);
    WriteFlag(xml, QStringLiteral("printable"), o.Printable, true);
    WriteText(xml, QStringLiteral("url"), o.Url);
    WriteText(xml, QStringLiteral("outline"), o.Outline);
    if (o.Kind == TReportObjectKind::Line || o.Kind == TReportObjectKind::Shape) {
        WriteLinePen(xml, o.LineWidth, o.LineColor, o.LineStyle);
    }
    // The rectangle is what the reader assumes without the attribute.
    if (o.Kind == TReportObjectKind::Shape && o.Shape != TShapeKind::Rectangle)
        xml.writeAttribute(QStringLiteral("shape"),
                           o.Shape == TShapeKind::Ellipse ? QStringLiteral("ellipse") : QStringLiteral("roundRectangle"));
    if (o.Kind == TReportObjectKind::Line)
        WriteFlag(xml, QStringLiteral("diagonal"), o.Diagonal, false);
    if (o.Kind == TReportObjectKind::Picture) {
        WriteFlag(xml, QStringLiteral("keepAspect"), o.KeepAspect, true);
        WriteFlag(xml, QStringLiteral("stretch"), o.Stretch, true);
        WriteFlag(xml, QStringLiteral("center"), o.Center, true);
    }
    if (o.Kind == TReportObjectKind::BarCode) {
        // Written even when it is the default type, so a saved barcode does not change if that
        // default does.
        xml.writeAttribute(QStringLiteral("type"), o.BarcodeType);
        WriteFlag(xml, QStringLiteral("showText"), o.ShowText, true);
    }
    // Comes last because QXmlStreamWriter takes attributes only until the first content of the
    // element is written. New attributes belong above this switch or, as with the picture, before
    // writeCharacters.
    switch (o.Kind) {
    case TReportObjectKind::Text:
    case TReportObjectKind::RichText:
        // Escapes markup characters, so the HTML of a rich text is stored as text and
        // readElementText returns it unchanged.
        xml.writeCharacters(o.Text);
        break;
    case TReportObjectKind::Picture:
        WriteText(xml, QStringLiteral("expression"), o.Text);
        // The bytes are stored as they are, without encoding the image again; Base64 keeps them
        // valid inside XML.
        xml.writeCharacters(QString::fromLatin1(o.Image.toBase64()));
        break;
    default:
        WriteText(xml, QStringLiteral("expression"), o.Text);
        break;
    }
    xml.writeEndElement();
}

// Writes the band, its objects and then its inner bands, calling itself for those. Nesting has to
// stay within kMaxBandDepth for the result to be read again.
void writeBand(QXmlStreamWriter& xml, const TReportBand& b)
{
    xml.writeStartElement(kindName(b.Kind));
    WriteText(xml, QStringLiteral("name"), b.Name);
    // Always written, even when it is 0.
    xml.writeAttribute(QStringLiteral("height"), NumberText(b.Height));
    WriteFlag(xml, QStringLiteral("stretch"), b.Stretch, false);
    // These settings are stored for data bands alone; on another kind they return to their
    // defaults after saving and reading.
    if (b.Kind == TBandKind::Data) {
        WriteText(xml, QStringLiteral("dataSet"), b.DataSet);
        // The fixed row count is stored only for a band without a data set. Once a data set is
        // named, the count is left out and reads back as 1.
        if (b.DataSet.isEmpty())
            WriteNumber(xml, QStringLiteral("rowCount"), b.RowCount, 1);
        WriteFlag(xml, QStringLiteral("startNewPage"), b.StartNewPage, false);
        WriteFlag(xml, QStringLiteral("printIfEmpty"), b.PrintIfEmpty, false);
    }
    WriteText(xml, QStringLiteral("outline"), b.Outline);
    WriteFlag(xml, QStringLiteral("printOnFirstPage"), b.PrintOnFirstPage, true);
    WriteFlag(xml, QStringLiteral("printOnLastPage"), b.PrintOnLastPage, true);
    WriteFlag(xml, QStringLiteral("reprintOnNewPage"), b.ReprintOnNewPage, false);
    WriteText(xml, QStringLiteral("condition"), b.Condition);
    for (const TReportObject& o : b.Objects)
        writeObject(xml, o);
    for (const TReportBand& child : b.Bands)
        writeBand(xml, child);
    xml.writeEndElement();
}

} // namespace

// Landscape takes the longer side as the width, whichever way round the paper was stored: 210 x
// 297 and 297 x 210 both give 297 mm, about 1122.5 pixels. Without Landscape the sides are used as
// stored.
double TReportPage::WidthPixels() const
{
    return (Landscape ? std::max(PaperWidth, PaperHeight) : PaperWidth) * kPixelsPerMm;
}

// The counterpart of WidthPixels: in landscape the shorter side, so 210 x 297 gives 210 mm, about
// 793.7 pixels.
double TReportPage::HeightPixels() const
{
    return (Landscape ? std::min(PaperWidth, PaperHeight) : PaperHeight) * kPixelsPerMm;
}

// In pixels from the paper's top left corner. A 210 mm wide upright page with side margins of 10
// mm starts at about 37.8 and is 190 mm wide, about 718.1 pixels.
QRectF TReportPage::PrintableRect() const
{
    return QRectF(LeftMargin * kPixelsPerMm, TopMargin * kPixelsPerMm,
                  WidthPixels() - (LeftMargin + RightMargin) * kPixelsPerMm,
                  HeightPixels() - (TopMargin + BottomMargin) * kPixelsPerMm);
}

// One page with the default paper and no bands.
TReportTemplate TReportTemplate::Blank()
{
    TReportTemplate result;
    result.Pages.emplace_back();
    return result;
}

// The limit that FromBytes applies to inflated data, 256 * 1024 * 1024 = 268435456 bytes.
qsizetype TReportTemplate::MaxBytes() { return kMaxTemplateBytes; }

// Tells compressed from plain data by the content, not by a file name or a flag, so both forms can
// be passed in.
TReportTemplate TReportTemplate::FromBytes(const QByteArray& data)
{
    QByteArray xml = data;
    bool tooLarge = false;
    // Plain data skips the inflating and is parsed as it came. When inflating fails, tooLarge
    // chooses between the message about the limit, shown as 256 by the shift, and the one about
    // damaged data.
    if (IsGzip(data) && !GzipUncompress(data, xml, kMaxTemplateBytes, &tooLarge))
        throw EReportError(ReportResourceText(QStringLiteral("ErrTemplate"))
                               .arg(tooLarge ? QStringLiteral("стиснені дані розгортаються більше ніж на %1 МБ")
                                                   .arg(kMaxTemplateBytes >> 20)
                                             : QStringLiteral("стиснені дані пошкоджено")));
    TReportTemplate result = Reader(xml).read();
    // Compressed input sets the flag even when the XML does not, so ToBytes writes the template in
    // the form it was read. Plain XML that carries the flag keeps it and is compressed on the next
    // save.
    result.ReportOptions.Compressed = result.ReportOptions.Compressed || IsGzip(data);
    return result;
}

// Writes the sections in a fixed order, though read() accepts others. The options, preview, print
// and engine elements are written even when all their attributes are left out.
QString TReportTemplate::ToXml() const
{
    QString text;
    QXmlStreamWriter xml(&text);
    // The line breaks and indents between elements do no harm on reading, since
    // readNextStartElement passes over them.
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("report"));
    xml.writeAttribute(QStringLiteral("scriptLanguage"), ScriptLanguage);

    const TReportOptions& o = ReportOptions;
    xml.writeStartElement(QStringLiteral("options"));
    WriteText(xml, QStringLiteral("name"), o.Name);
    WriteText(xml, QStringLiteral("author"), o.Author);
    WriteText(xml, QStringLiteral("versionMajor"), o.VersionMajor);
    WriteText(xml, QStringLiteral("versionMinor"), o.VersionMinor);
    WriteText(xml, QStringLiteral("versionRelease"), o.VersionRelease);
    WriteText(xml, QStringLiteral("versionBuild"), o.VersionBuild);
    WriteText(xml, QStringLiteral("created"), dateToText(o.CreateDate));
    WriteText(xml, QStringLiteral("modified"), dateToText(o.LastChange));
    WriteFlag(xml, QStringLiteral("compressed"), o.Compressed, false);
    xml.writeEndElement();
    // Joined with the same line break that read() splits on: the lines "a" and "b" become one text
    // and then two lines again.
    if (!o.Description.isEmpty())
        xml.writeTextElement(QStringLiteral("description"), o.Description.join(QLatin1Char('\n')));
    // The picture is encoded as PNG in memory, which loses nothing, and then as Base64 because XML
    // cannot hold raw bytes. No picture means no element.
    if (!o.Picture.isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        o.Picture.save(&buffer, "PNG");
        xml.writeTextElement(QStringLiteral("picture"), QString::fromLatin1(png.toBase64()));
    }

    const TPreviewOptions& p = PreviewOptions;
    xml.writeStartElement(QStringLiteral("preview"));
    // Written even when empty, because without the attribute the reader would bring back the
    // default buttons.
    xml.writeAttribute(QStringLiteral("buttons"), buttonsToText(p.Buttons));
    WriteNumber(xml, QStringLiteral("zoom"), p.Zoom, 1);
    WriteNumber(xml, QStringLiteral("zoomMode"), p.ZoomMode, zmDefault);
    WriteFlag(xml, QStringLiteral("outlineVisible"), p.OutlineVisible, false);
    WriteNumber(xml, QStringLiteral("outlineWidth"), p.OutlineWidth, 120);
    WriteFlag(xml, QStringLiteral("outlineExpand"), p.OutlineExpand, true);
    WriteFlag(xml, QStringLiteral("thumbnailVisible"), p.ThumbnailVisible, false);
    xml.writeEndElement();

    const TPrintOptions& pr = PrintOptions;
    xml.writeStartElement(QStringLiteral("print"));
    WriteText(xml, QStringLiteral("printer"), pr.Printer);
    WriteNumber(xml, QStringLiteral("copies"), pr.Copies, 1);
    WriteFlag(xml, QStringLiteral("collate"), pr.Collate, true);
    WriteFlag(xml, QStringLiteral("showDialog"), pr.ShowDialog, true);
    WriteText(xml, QStringLiteral("pageNumbers"), pr.PageNumbers);
    if (pr.PrintPages != TPrintPages::All)
        xml.writeAttribute(QStringLiteral("pages"), pr.PrintPages == TPrintPages::Odd ? QStringLiteral("odd") : QStringLiteral("even"));
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("engine"));
    WriteFlag(xml, QStringLiteral("doublePass"), EngineOptions.DoublePass, false);
    // The number has to equal the default in TEngineOptions, which is what the reader keeps when
    // the attribute is missing.
    WriteNumber(xml, QStringLiteral("maxMemSize"), EngineOptions.MaxMemSize, 10000000);
    xml.writeEndElement();

    if (!Variables.empty()) {
        xml.writeStartElement(QStringLiteral("variables"));
        for (const TReportVariable& v : Variables) {
            xml.writeStartElement(QStringLiteral("variable"));
            // Name and value are written even when empty, so each variable keeps its entry and its
            // place.
            xml.writeAttribute(QStringLiteral("name"), v.Name);
            xml.writeAttribute(QStringLiteral("value"), v.Value);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }

    for (const TReportPage& page : Pages) {
        xml.writeStartElement(QStringLiteral("page"));
        xml.writeAttribute(QStringLiteral("name"), page.Name);
        // The paper's sides are always written, while WritePaper leaves out a paper code,
        // orientation or margin that equals its default.
        xml.writeAttribute(QStringLiteral("paperWidth"), NumberText(page.PaperWidth));
        xml.writeAttribute(QStringLiteral("paperHeight"), NumberText(page.PaperHeight));
        WritePaper(xml, page);
        for (const TReportBand& band : page.Bands)
            writeBand(xml, band);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return text;
}

// The counterpart of FromBytes. The text is turned into UTF-8, the encoding XML assumes when none
// is declared, and compressed when the flag asks for it.
QByteArray TReportTemplate::ToBytes() const
{
    const QByteArray xml = ToXml().toUtf8();
    return ReportOptions.Compressed ? GzipCompress(xml) : xml;
}

namespace rzreport {

namespace {

// Used for both writing and reading, so the two cannot drift apart. The words are part of the file
// format: renaming one makes saved templates with the old word fail as an unknown element.
const std::pair<TReportObjectKind, const char*> kObjectKinds[] = {
    {TReportObjectKind::Text, "text"},         {TReportObjectKind::Line, "line"},
    {TReportObjectKind::Shape, "shape"},       {TReportObjectKind::Picture, "picture"},
    {TReportObjectKind::CheckBox, "checkBox"}, {TReportObjectKind::RichText, "rich"},
    {TReportObjectKind::BarCode, "barCode"},
};

}

QString ObjectKindName(TReportObjectKind kind)
{
    for (const auto& [k, name] : kObjectKinds)
        if (k == kind)
            return QString::fromLatin1(name);
    // A kind missing from the table is written as a text object.
    return QStringLiteral("text");
}

// Compares with case, so "checkBox" is found and "checkbox" is not. On failure kind is left
// untouched, and the caller must not use it.
bool ObjectKindFromName(QStringView name, TReportObjectKind& kind)
{
    for (const auto& [k, n] : kObjectKinds)
        if (name == QLatin1String(n)) {
            kind = k;
            return true;
        }
    return false;
}

}
