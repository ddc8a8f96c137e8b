/*
 * Turns prepared pages into one RTF document in which objects sit at absolute places on their
 * page. WriteDocument builds the body first, one section per page: texts become positioned
 * paragraphs, other kinds become PNG pictures in such paragraphs. Meanwhile a shared Tables object
 * hands out the font and colour numbers the body refers to. Its header is produced only after the
 * last page, when both tables are complete, and is then put in front of the body.
 */
#include "platform/report/RtfExport.h"

#include "platform/report/HtmlExport.h"
#include "platform/report/ReportResources.h"

#include <QTextDocument>

namespace {

// The byte of the document's code page (1251) that readers without Unicode show instead.
char fallbackByte(char16_t u)
{
    // The 64 letters from U+0410 to U+044F keep their order in the code page, so an offset is
    // enough: U+0421 gives 0xC0 + 0x11 = 0xD1.
    if (u >= 0x0410 && u <= 0x044F)
        return char(0xC0 + (u - 0x0410));
    switch (u) {
    case 0x0401: return char(0xA8);
    case 0x0451: return char(0xB8);
    case 0x0404: return char(0xAA);
    case 0x0454: return char(0xBA);
    case 0x0406: return char(0xB2);
    case 0x0456: return char(0xB3);
    case 0x0407: return char(0xAF);
    case 0x0457: return char(0xBF);
    case 0x0490: return char(0xA5);
    case 0x0491: return char(0xB4);
    case 0x2019: return char(0x92);
    case 0x00AB: return char(0xAB);
    case 0x00BB: return char(0xBB);
    case 0x2013: return char(0x96);
    case 0x2014: return char(0x97);
    case 0x2116: return char(0xB9);
    case 0x00A0: return char(0xA0);
    // Zero means no equivalent; RtfEscape then writes a question mark.
    default: return 0;
    }
}

}

namespace rzreport {

QByteArray RtfEscape(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\n') {
            out += "\\line ";
        } else if (u == '\r') {
            // Dropped so that a CR LF pair gives one line break, not two.
            continue;
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u < 0x20) {
            continue;
        } else if (u < 0x80) {
            out += char(u);
        } else {
            // RTF takes the number as signed 16 bits, so units from U+8000 up come out negative:
            // U+FFFD is written as -3. A character beyond U+FFFF passes as its two surrogates,
            // each with its own fallback.
            out += "\\u" + QByteArray::number(int(std::int16_t(u)));
            const char fallback = fallbackByte(u);
            out += fallback ? "\\'" + QByteArray::number(uchar(fallback), 16).rightJustified(2, '0') : QByteArray("?");
        }
    }
    return out;
}

}

namespace {

// A report pixel is 1/96 inch and a twip 1/1440 inch, hence 15 twips to the pixel.
int twips(double pixels)
{
    return qRound(pixels * 15);
}

// Entries are only appended, never moved or removed, so a number already written into the body
// stays valid.
class Tables {
public:
    int font(const QString& family)
    {
        int i = fonts_.indexOf(family);
        if (i < 0) {
            fonts_ << family;
            i = fonts_.size() - 1;
        }
        return i;
    }
    int color(const QColor& c)
    {
        // Alpha is masked off, so colours differing only in transparency share an entry.
        const QRgb rgb = c.rgb() & 0xFFFFFF;
        int i = colors_.indexOf(rgb);
        if (i < 0) {
            colors_ << rgb;
            i = colors_.size() - 1;
        }
        return i + 1;   // entry 0 is the automatic colour
    }
    QByteArray header() const
    {
        QByteArray out = "{\\fonttbl";
        for (int i = 0; i < fonts_.size(); ++i)
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset204 " + rzreport::RtfEscape(fonts_[i]) + ";}";
        // The lone semicolon is the empty entry 0, which is why color() counts from 1.
        out += "}\n{\\colortbl;";
        for (QRgb rgb : colors_)
            out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb)) + "\\blue"
                 + QByteArray::number(qBlue(rgb)) + ";";
        out += "}\n";
        return out;
    }

private:
    QStringList fonts_;
    QList<QRgb> colors_;
};

QByteArray framePosition(const QRectF& r)
{
    // Positions count from the page's corner, not from margins. The minus makes the height exact
    // rather than a minimum, and at least 1 twip is written because zero would mean automatic
    // size, as for a line without height.
    return "\\pard\\pvpg\\phpg\\posx" + QByteArray::number(twips(r.left())) + "\\posy" + QByteArray::number(twips(r.top()))
         + "\\absw" + QByteArray::number(std::max(1, twips(r.width()))) + "\\absh-"
         + QByteArray::number(std::max(1, twips(r.height()))) + "\\nowrap";
}

QByteArray borders(const TReportFrame& frame, Tables& tables)
{
    if (!frame.Lines)
        return {};
    const QByteArray line = QByteArray(frame.Style == Qt::DashLine ? "\\brdrdash" : frame.Style == Qt::DotLine ? "\\brdrdot" : "\\brdrs")
                          + "\\brdrw" + QByteArray::number(std::max(1, twips(frame.Width))) + "\\brdrcf"
                          + QByteArray::number(tables.color(frame.Color));
    QByteArray out;
    if (frame.Lines & frTop)
        out += "\\brdrt" + line;
    if (frame.Lines & frLeft)
        out += "\\brdrl" + line;
    if (frame.Lines & frBottom)
        out += "\\brdrb" + line;
    if (frame.Lines & frRight)
        out += "\\brdrr" + line;
    return out;
}

} // namespace

TRtfExportFilter::TRtfExportFilter(QObject* owner) : TPageCollectingExportFilter(owner)
{
    SetKind("RTFfilter", QStringLiteral(".rtf"), "RTFexport");
}

void TRtfExportFilter::WriteDocument(const std::vector<TPreparedPage>& pages)
{
    Tables tables;
    // Registered first to get number 0, the default font that \deff0 names.
    tables.font(QStringLiteral("Arial"));
    QByteArray body;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const TPreparedPage& page = pages[i];
        // The break goes between pages only, so no empty section follows the last one.
        if (i > 0)
            body += "\\sect";
        body += "\\sectd\\pgwsxn" + QByteArray::number(twips(page.Width)) + "\\pghsxn" + QByteArray::number(twips(page.Height))
              + "\\marglsxn0\\margrsxn0\\margtsxn0\\margbsxn0" + (page.Landscape ? "\\lndscpsxn" : "") + "\n";
        for (const TPreparedObject& o : page.Objects) {
            if (o.Kind == TReportObjectKind::Text || o.Kind == TReportObjectKind::RichText) {
                QString content = o.Text;
                if (o.Kind == TReportObjectKind::RichText) {
                    QTextDocument document;
                    document.setHtml(o.Text);
                    // Only the plain text survives; it is printed in the object's own font.
                    content = document.toPlainText();
                }
                // Indexed by THAlign's numeric value, so the order here must follow that enum.
                static const char* const aligns[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
                const TReportFont& f = o.Font;
                body += "{" + framePosition(o.Rect) + borders(o.Frame, tables) + aligns[int(o.HAlign)];
                // An invalid fill means transparent; without this test it would enter the table as
                // black.
                if (o.Fill.isValid())
                    body += "\\cbpat" + QByteArray::number(tables.color(o.Fill));
                // Font size is in half points: 9.5 points gives 19. The space before the text ends
                // the last control word.
                body += "\\plain\\f" + QByteArray::number(tables.font(f.Family)) + "\\fs" + QByteArray::number(qRound(f.Size * 2))
                      + "\\cf" + QByteArray::number(tables.color(f.Color)) + (f.Bold ? "\\b" : "") + (f.Italic ? "\\i" : "")
                      + (f.Underline ? "\\ul" : "") + (f.StrikeOut ? "\\strike" : "") + " " + rzreport::RtfEscape(content)
                      + "\\par}\n";
            } else {
                if (o.Kind == TReportObjectKind::Picture && o.Image.isEmpty())
                    continue;
                const QByteArray png = rzreport::RenderObjectPng(o, 192);
                const int w = std::max(1, twips(o.Rect.width()));
                const int h = std::max(1, twips(o.Rect.height()));
                body += "{" + framePosition(o.Rect) + "{\\pict\\pngblip\\picw" + QByteArray::number(w) + "\\pich"
                      + QByteArray::number(h) + "\\picwgoal" + QByteArray::number(w) + "\\pichgoal" + QByteArray::number(h)
                      + "\n" + png.toHex() + "}\\par}\n";
            }
        }
    }
    QByteArray document = "{\\rtf1\\ansi\\ansicpg1251\\deff0\\uc1\n" + tables.header() + body + "}\n";
    writeOutput(document);
}
