/*
 * Builds one HTML string from the collected pages and writes it as UTF-8. Each page becomes a
 * relatively positioned block, and its objects are placed absolutely inside it by the coordinates
 * of their rectangles. Texts become styled markup, while pictures and the remaining kinds are
 * drawn by RenderObjectPng and embedded as base64 data, so the document needs no companion files.
 */
#include "platform/report/HtmlExport.h"

#include "platform/report/Report.h"
#include "platform/report/ReportPainter.h"
#include "platform/report/ReportResources.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QUrl>

namespace rzreport {

QString SafeLinkTarget(const QString& url)
{
    const QUrl parsed(url.trimmed());
    // A target without a scheme, such as page.html, gives an empty string as well, and the caller
    // then writes the text without a link.
    const QString scheme = parsed.scheme().toLower();
    if (parsed.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")
                             || scheme == QLatin1String("ftp") || scheme == QLatin1String("mailto")))
        return parsed.toString(QUrl::FullyEncoded);
    return {};
}

QByteArray RenderObjectPng(const TPreparedObject& object, int dotsPerInch)
{
    // Object rectangles are in pixels at 96 per inch. At 192 the scale is 2, so an object 100.4
    // wide gets an image of 201 pixels.
    const double scale = dotsPerInch / 96.0;
    // A line may have no width or no height; the minimum of one pixel keeps the image from being
    // null, which a painter could not draw on.
    QImage image(std::max(1, qRound(object.Rect.width() * scale)), std::max(1, qRound(object.Rect.height() * scale)),
                 QImage::Format_ARGB32);
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&image);
        painter.scale(scale, scale);
        TPreparedObject local = object;
        // The image holds this object alone, so a copy is moved to the origin; at its place on the
        // page it could fall outside the image.
        local.Rect.moveTopLeft(QPointF(0, 0));
        DrawObject(painter, local);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

}

namespace {

QString px(double value)
{
    return QString::number(value, 'f', 2) + QStringLiteral("px");
}

QString color(const QColor& c)
{
    // An unset colour is an invalid QColor, which has no usable name.
    return c.isValid() ? c.name(QColor::HexRgb) : QStringLiteral("transparent");
}

QString frameCss(const TReportFrame& frame)
{
    // Lines is a set of side bits; with none set the element gets no border rules at all.
    if (!frame.Lines)
        return {};
    const QString style = frame.Style == Qt::DashLine ? QStringLiteral("dashed")
                        : frame.Style == Qt::DotLine ? QStringLiteral("dotted") : QStringLiteral("solid");
    const QString line = px(frame.Width) + QLatin1Char(' ') + style + QLatin1Char(' ') + color(frame.Color);
    QString css;
    if (frame.Lines & frLeft)
        css += QStringLiteral("border-left:") + line + QLatin1Char(';');
    if (frame.Lines & frTop)
        css += QStringLiteral("border-top:") + line + QLatin1Char(';');
    if (frame.Lines & frRight)
        css += QStringLiteral("border-right:") + line + QLatin1Char(';');
    if (frame.Lines & frBottom)
        css += QStringLiteral("border-bottom:") + line + QLatin1Char(';');
    return css;
}

QString box(const QRectF& r)
{
    // All four values go in with one arg call, in the units of the page block's own width and
    // height.
    return QStringLiteral("left:%1;top:%2;width:%3;height:%4;").arg(px(r.left()), px(r.top()), px(r.width()), px(r.height()));
}

QString textDiv(const TPreparedObject& o)
{
    const TReportFont& f = o.Font;
    QString css = box(o.Rect);
    css += QStringLiteral("font-family:'%1';font-size:%2pt;color:%3;")
               .arg(QString(f.Family).replace(QLatin1Char('\''), QString()), QString::number(f.Size), color(f.Color));
    if (f.Bold)
        css += QStringLiteral("font-weight:bold;");
    if (f.Italic)
        css += QStringLiteral("font-style:italic;");
    if (f.Underline || f.StrikeOut)
        css += QStringLiteral("text-decoration:%1;").arg(f.Underline ? QStringLiteral("underline") : QStringLiteral("line-through"));
    // Indexed by the enum's value, so the order here must follow THAlign, and the next table's
    // order TVAlign.
    static const char* const aligns[] = {"left", "center", "right", "justify"};
    css += QStringLiteral("text-align:%1;").arg(QLatin1String(aligns[int(o.HAlign)]));
    static const char* const valigns[] = {"flex-start", "center", "flex-end"};
    // A block does not align its text vertically by itself; as a flex column the outer div moves
    // the inner one to the top, middle or bottom.
    css += QStringLiteral("display:flex;flex-direction:column;justify-content:%1;").arg(QLatin1String(valigns[int(o.VAlign)]));
    // Both values keep spaces and line breaks; only pre-wrap also breaks long lines at the box's
    // edge.
    css += o.WordWrap ? QStringLiteral("white-space:pre-wrap;") : QStringLiteral("white-space:pre;");
    if (o.Fill.isValid())
        css += QStringLiteral("background:") + color(o.Fill) + QLatin1Char(';');
    css += frameCss(o.Frame);
    // The text is escaped before the link is put around it, or the link's own tag would be escaped
    // too.
    QString content = o.Text.toHtmlEscaped();
    const QString target = rzreport::SafeLinkTarget(o.Url);
    if (!target.isEmpty())
        content = QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), content);
    // Both arguments are replaced in a single pass, so a "%1" within the report's text stays as it
    // is.
    return QStringLiteral("<div class=\"o\" style=\"%1\"><div>%2</div></div>\n").arg(css, content);
}

QString imageDiv(const TPreparedObject& o, const QByteArray& png)
{
    return QStringLiteral("<img class=\"o\" style=\"%1\" src=\"data:image/png;base64,%2\" alt=\"\">\n")
        .arg(box(o.Rect), QString::fromLatin1(png.toBase64()));
}

} // namespace

THtmlExportFilter::THtmlExportFilter(QObject* owner) : TPageCollectingExportFilter(owner)
{
    SetKind("HTMLfilter", QStringLiteral(".html"), "HTMLexport");
}

void THtmlExportFilter::WriteDocument(const std::vector<TPreparedPage>& pages)
{
    // A filter used without a report still exports, with an empty title.
    const QString title = Report ? Report->ReportOptions().Name : QString();
    QString html = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                                  "<style>\nbody{background:#808080;margin:0;padding:8px}\n"
                                  ".p{position:relative;background:#fff;margin:0 auto 8px auto;overflow:hidden}\n"
                                  ".o{position:absolute;box-sizing:border-box;overflow:hidden;padding:1px 2px;margin:0}\n"
                                  "img.o{padding:0}\n</style>\n</head>\n<body>\n")
                       .arg(title.toHtmlEscaped());
    for (const TPreparedPage& page : pages) {
        html += QStringLiteral("<div class=\"p\" style=\"width:%1;height:%2\">\n").arg(px(page.Width), px(page.Height));
        // Objects keep their order in the page, so where two overlap the later one lies on top.
        for (const TPreparedObject& o : page.Objects) {
            switch (o.Kind) {
            case TReportObjectKind::Text:
                html += textDiv(o);
                break;
            case TReportObjectKind::RichText: {
                QString css = box(o.Rect) + frameCss(o.Frame);
                if (o.Fill.isValid())
                    css += QStringLiteral("background:") + color(o.Fill) + QLatin1Char(';');
                html += QStringLiteral("<div class=\"o\" style=\"%1\">%2</div>\n").arg(css, o.Text);
                break;
            }
            case TReportObjectKind::Picture:
                // A picture without data leaves nothing in the document, not even an empty box.
                if (!o.Image.isEmpty())
                    html += imageDiv(o, rzreport::RenderObjectPng(o, 96));
                break;
            default:
                // Drawn at twice the page's density; the box still sets the shown size, so the
                // extra pixels only make lines and bars sharper.
                html += imageDiv(o, rzreport::RenderObjectPng(o, 192));
                break;
            }
        }
        html += QStringLiteral("</div>\n");
    }
    html += QStringLiteral("</body>\n</html>\n");
    writeOutput(html.toUtf8());
}
