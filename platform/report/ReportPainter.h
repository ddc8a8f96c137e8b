#pragma once
// Drawing of prepared pages: one routine for the preview, the printer, the images and the PDF,
// so that every output shows the same page. The painter works in report pixels (96 per inch);
// the caller scales it to its device. Texts are laid out with fonts corrected for the device
// (TReportFont::ToQFont), so a page measures the same everywhere. The unit also measures the
// height a text needs, which the engine uses to let objects and bands grow.
#include "platform/report/PreparedReport.h"

#include <QImage>

class QPainter;

namespace rzreport {

// The inner gap between a text and its frame, in report pixels.
constexpr double kTextGapX = 2;
constexpr double kTextGapY = 1;

// Draws the page's objects; with printableOnly the objects that are not to be printed stay out.
void DrawPage(QPainter& painter, const TPreparedPage& page, bool printableOnly = false);
void DrawObject(QPainter& painter, const TPreparedObject& object);
// The page as an image: white, at the given resolution (96: one pixel per report pixel).
QImage RenderPage(const TPreparedPage& page, int dotsPerInch = 96, bool printableOnly = false);
// The height the text needs in the given width (gaps included).
double MeasureTextHeight(const QString& text, const TReportFont& font, double width, bool wordWrap);
// The bar code's bars for the data; false (and nothing drawn) when the data does not fit the
// symbology, whose name is one of "code128", "code39", "ean13", "upca", "interleaved2of5",
// "qr", "datamatrix", "pdf417", "aztec".
bool DrawBarCode(QPainter& painter, const QRectF& rect, const QString& type, const QString& data,
                 bool showText, const TReportFont& font);
bool IsKnownBarcodeType(const QString& type);

}
