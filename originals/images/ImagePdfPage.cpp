/*
 * Turns an image's pixels and resolution into millimetres, lays it out on a PDF page and draws it
 * there. With FitToPaper the page takes the standard paper nearest in area, found by FindPaperSize
 * in the kPapers table; otherwise the page is as large as the image. The draw rectangle is worked
 * out in document pixels from the full-size image, and the resolution limit is applied to the
 * pixels afterwards, so a reduced image still covers the same area. Both resolutions must be
 * non-zero, since they divide the pixel counts.
 */
#include "originals/images/ImagePdfPage.h"

#include "platform/SysUtils.h"
#include "platform/pdf/ImagePdfDocument.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

struct Paper {
    int code;
    double width, height;   // millimetres, portrait
};

// The 66 standard papers by their printer codes (48 and 49 are not papers).
constexpr Paper kPapers[] = {
    {1, 215.9, 279.4}, {2, 215.9, 279.4}, {3, 279.4, 431.8}, {4, 431.8, 279.4}, {5, 215.9, 355.6},
    {6, 139.7, 215.9}, {7, 184.2, 266.7}, {8, 297, 420}, {9, 210, 297}, {10, 210, 297},
    {11, 148, 210}, {12, 250, 354}, {13, 182, 257}, {14, 215.9, 330.2}, {15, 215, 275},
    {16, 254, 355.6}, {17, 279.4, 431.8}, {18, 215.9, 279.4}, {19, 98.4, 225.4}, {20, 104.8, 241.3},
    {21, 114.3, 263.5}, {22, 120.7, 279.4}, {23, 127, 292.1}, {24, 431.8, 558.8}, {25, 558.8, 863.6},
    {26, 863.6, 1117.6}, {27, 110, 220}, {28, 162, 229}, {29, 324, 458}, {30, 229, 324},
    {31, 114, 162}, {32, 114, 229}, {33, 250, 353}, {34, 176, 250}, {35, 176, 125},
    {36, 110, 230}, {37, 98.4, 190.5}, {38, 92.1, 165.1}, {39, 377.8, 279.4}, {40, 215.9, 304.8},
    {41, 215.9, 330.2}, {42, 250, 353}, {43, 100, 148}, {44, 228.6, 279.4}, {45, 254, 279.4},
    {46, 381, 279.4}, {47, 220, 220}, {50, 241.3, 304.8}, {51, 241.3, 381}, {52, 296.9, 457.2},
    {53, 235.6, 322.3}, {54, 215.9, 279.4}, {55, 210, 297}, {56, 241.3, 304.8}, {57, 227, 356},
    {58, 305, 487}, {59, 215.9, 322.3}, {60, 210, 330}, {61, 148, 210}, {62, 182, 257},
    {63, 322, 445}, {64, 174, 235}, {65, 201, 276}, {66, 420, 594}, {67, 297, 420},
    {68, 322, 445},
};
static_assert(std::size(kPapers) == 66);

}

QSizeF PaperSizeMM(int code)
{
    for (const Paper& p : kPapers)
        if (p.code == code)
            return {p.width, p.height};
    // A default QSizeF is -1 by -1, so isEmpty() is true for it; FindPaperSize skips codes such as
    // 0, 48 and 49 that way.
    return {};
}

int FindPaperSize(const QString& paperCodes, double w, double h)
{
    std::vector<int> candidates;
    for (const QString& item : paperCodes.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int code = item.trimmed().toInt(&ok);
        if (ok)
            candidates.push_back(code);
    }
    // A list without a single number counts as an empty one. A list holding just unknown codes,
    // such as "48", does not, and ends in -1.
    if (candidates.empty())
        for (int code = 0; code <= 68; ++code)
            candidates.push_back(code);
    int best = -1;
    double bestDifference = 0;
    for (int code : candidates) {
        const QSizeF size = PaperSizeMM(code);
        if (size.isEmpty())
            continue;
        const double difference = std::fabs(w * h - size.width() * size.height());
        // The strict comparison keeps the first of equal areas: 210 × 297 against the full list
        // gives 9, not 10 or 55.
        if (best < 0 || difference < bestDifference) {
            best = code;
            bestDifference = difference;
        }
    }
    return best;
}

void WriteImagePdfPage(pdf::TImagePdfDocument& document, TImageDataEx& image, const TPdfImageParams& params,
                       float xDpi, float yDpi)
{
    using namespace imaging;
    const int W = image.Image.Width(), H = image.Image.Height();
    const double X = xDpi, Y = yDpi;
    const double w = W * 25.4 / X, h = H * 25.4 / Y;
    double pw = w, ph = h;
    if (params.FitToPaper) {
        const int paper = FindPaperSize(params.PaperCodes, w, h);
        if (paper >= 0) {
            const QSizeF size = PaperSizeMM(paper);
            pw = size.width();
            ph = size.height();
        }
    }
    const double R = document.Resolution;
    document.SetPageWidth(int(std::ceil(pw * R / 25.4)));
    document.SetPageHeight(int(std::ceil(ph * R / 25.4)));
    // The paper is turned when its orientation differs from the image's and the image is too wide
    // for it: 297 × 210 mm on paper 9 gives pw 297 and ph 210, while 150 × 100 mm stays on the
    // upright sheet.
    if ((h > w) != (ph > pw) && w > pw) {
        document.SetLandscape();
        std::swap(pw, ph);
    }
    // The 1.0 keeps d from falling below 1, so the image is shrunk to the paper but not enlarged.
    const double d = std::max({w / pw, h / ph, 1.0});
    const double w1 = w / d, h1 = h / d;
    // 50.8 is twice 25.4: half of the free space goes before the image, which centres it.
    const int left = int(std::ceil((pw - w1) * R / 50.8));
    const int top = int(std::ceil((ph - h1) * R / 50.8));
    const QRect rect(left, top, int(std::ceil(w1 * R / 25.4)), int(std::ceil(h1 * R / 25.4)));
    const double m = std::max(X, Y);
    const bool bilevel = image.Image.Format == ifBinary;
    double limit = 0;
    if (params.LimitBWResolution && bilevel && m > params.MaxBWResolution)
        limit = params.MaxBWResolution;
    else if (params.LimitColorResolution && !bilevel && m > params.MaxColorResolution)
        limit = params.MaxColorResolution;
    if (limit > 0) {
        // The larger resolution sets one ratio for both directions: 2480 × 3508 pixels at 300 with
        // a limit of 96 are divided by 3.125 and become 793 × 1122.
        const int newW = int(std::trunc(W / (m / limit))), newH = int(std::trunc(H / (m / limit)));
        if (!ResizeImage(image.Image, newW, newH, TResizeFilter::Bicubic))
            throw Exception(QStringLiteral("Неприпустимий розмір зображення: %1 x %2").arg(newW).arg(newH));
    }
    if (!document.DrawImage(rect, image.Image))
        throw Exception(QStringLiteral("Зображення не записане у PDF"));
}

QString PdfCreatorCaption()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w))
            return w->windowTitle();
    return {};
}

int PdfScreenResolution()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? int(std::lround(screen->logicalDotsPerInch())) : 96;
}
