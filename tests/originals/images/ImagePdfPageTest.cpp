// PDF pages of page images: the page size, orientation, scale and place, the resolution
// limits and the nearest paper.
#include "originals/images/ImagePdfPage.h"

#include "platform/SysUtils.h"
#include "platform/pdf/ImagePdfDocument.h"
#include "support/TempFolder.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace imaging;

namespace {

// Zero samples are black in ifGray8, which lets a rendered page show where the image ends and the
// white paper begins.
TImageDataEx pageOf(int32_t format, int width, int height)
{
    TImageDataEx image;
    NewImage(width, height, format, image.Image);
    image.Image.Pixels.fill(0);
    return image;
}

// The page is measured in units of the document's resolution, the image in its own pixels after
// writing, which shows whether it was reduced.
struct Written {
    int pageWidth, pageHeight, imageWidth, imageHeight;
};

// The image is taken by value because writing may replace it with a reduced one, whose size is
// then read here. The page goes between BeginDoc and EndDoc, into a buffer that is already open.
Written writeOne(TImageDataEx image, const TPdfImageParams& params, float x, float y, int resolution = 96)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pdf::TImagePdfDocument document(buffer);
    document.Resolution = resolution;
    document.BeginDoc();
    WriteImagePdfPage(document, image, params, x, y);
    document.EndDoc();
    return {document.PageWidth(), document.PageHeight(), image.Image.Width(), image.Image.Height()};
}

}

TEST(ImagePdfPage, FindPaperSize)
{
    struct Case { const char* codes; double w, h; int paper; };
    // The sizes 209.97 × 297.01 mm are 2480 × 3508 pixels at 300 per inch. Spaces are allowed in
    // the list, and words or numbers without a known size are skipped. The nearest listed paper
    // wins even when it fits badly: "abc,8" leaves only 8 for an A4 page.
    const Case cases[] = {
        {"9", 209.97, 297.01, 9},
        {"9,11", 209.97, 297.01, 9},
        {"11, 9", 209.97, 297.01, 9},
        {"", 209.97, 297.01, 9},          // every code: A4 is the first of its area
        {"", 148, 210, 11},
        {"x,48,49,200", 210, 297, -1},    // nothing known
        {"abc,8", 210, 297, 8},
        {"8,66", 420, 594, 66},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindPaperSize(c.codes, c.w, c.h), c.paper) << c.codes;
    EXPECT_EQ(PaperSizeMM(9), QSizeF(210, 297));
    EXPECT_TRUE(PaperSizeMM(48).isEmpty());
}

TEST(ImagePdfPage, AFourPageAtThreeHundredPixelsPerInch)
{
    const TPdfImageParams defaults;
    // At 96 units per inch the page is 2480 / 300 × 96 = 793.6, rounded to 794, while the reduced
    // image is cut down to 793 whole pixels.
    const Written gray = writeOne(pageOf(ifGray8, 2480, 3508), defaults, 300, 300);
    EXPECT_EQ(gray.pageWidth, 794);
    EXPECT_EQ(gray.pageHeight, 1123);
    EXPECT_EQ(gray.imageWidth, 793);    // 2480 / 3.125
    EXPECT_EQ(gray.imageHeight, 1122);
    // The colour limit does not touch a binary image: at the same 300 pixels per inch it keeps all
    // its 2480 columns.
    const Written bw = writeOne(pageOf(ifBinary, 2480, 3508), defaults, 300, 300);
    EXPECT_EQ(bw.imageWidth, 2480);
    TPdfImageParams fit;
    fit.FitToPaper = true;
    fit.PaperCodes = "9,11";
    const Written fitted = writeOne(pageOf(ifBinary, 2480, 3508), fit, 300, 300);
    EXPECT_EQ(fitted.pageWidth, 794);
    EXPECT_EQ(fitted.pageHeight, 1123);
    TPdfImageParams unlimited;
    unlimited.LimitColorResolution = false;
    EXPECT_EQ(writeOne(pageOf(ifR8G8B8, 600, 300), unlimited, 300, 300).imageWidth, 600);
}

TEST(ImagePdfPage, OrientationScaleAndUnequalResolutions)
{
    TPdfImageParams fit;
    fit.FitToPaper = true;
    fit.PaperCodes = "9";
    fit.LimitColorResolution = false;
    // 400 × 200 mm at 25.4 pixels per inch: one pixel a millimetre.
    const Written wide = writeOne(pageOf(ifGray8, 400, 200), fit, 25.4f, 25.4f, 254);
    EXPECT_EQ(wide.pageWidth, 2970);    // landscape A4 in tenths of a millimetre
    EXPECT_EQ(wide.pageHeight, 2100);
    // Being wider than tall is not enough to turn the paper: 150 mm fits across the upright 210
    // mm, whereas the 400 mm above did not.
    const Written small = writeOne(pageOf(ifGray8, 150, 100), fit, 25.4f, 25.4f, 254);
    EXPECT_EQ(small.pageWidth, 2100);   // stays portrait
    EXPECT_EQ(small.pageHeight, 2970);
    // Twice as many pixels across at twice the resolution make a square inch, so each axis has to
    // be measured with its own resolution.
    const Written unequal = writeOne(pageOf(ifGray8, 200, 100), TPdfImageParams(), 200, 100, 254);
    EXPECT_EQ(unequal.pageWidth, 254);  // 200 × 25.4 / 200 mm
    EXPECT_EQ(unequal.pageHeight, 254); // 100 × 25.4 / 100 mm
}

TEST(ImagePdfPage, ScaledImageIsCentredOnItsPaper)
{
    testsupport::TempFolder folder;
    const QString name = folder.file("page.pdf");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    pdf::TImagePdfDocument document(file);
    document.Resolution = 72;
    // JPEG is lossy, and the checks below want exactly 0 and 255.
    document.ImagesAsJPEG = false;
    document.BeginDoc();
    TPdfImageParams fit;
    fit.FitToPaper = true;
    fit.PaperCodes = "9";
    fit.LimitColorResolution = false;
    TImageDataEx image = pageOf(ifGray8, 150, 100);   // 150 × 100 mm at 25.4 ppi
    WriteImagePdfPage(document, image, fit, 25.4f, 25.4f);
    ASSERT_TRUE(document.EndDoc());
    // The file is closed first so that the outside program reads it complete.
    file.close();
    // At 25.4 pixels per inch one rendered pixel is one millimetre. The test needs pdftoppm on the
    // path; without its output the picture is null and the size check stops the test.
    QProcess::execute("pdftoppm", {"-r", "25.4", "-gray", "-png", "-singlefile", name, folder.file("page")});
    QImage picture(folder.file("page.png"));
    // The page is whole points: 596 × 842, a little more than 210 × 297 mm.
    ASSERT_EQ(picture.size(), QSize(211, 298));
    // (210 - 150) / 2 = 30 mm either side, (297 - 100) / 2 = 98.5 above and below.
    EXPECT_EQ(qGray(picture.pixel(28, 150)), 255);
    // The probes stand about two pixels either side of the edges: 30 and 180 across, 98.5 and
    // 198.5 down.
    EXPECT_EQ(qGray(picture.pixel(32, 150)), 0);
    EXPECT_EQ(qGray(picture.pixel(178, 150)), 0);
    EXPECT_EQ(qGray(picture.pixel(182, 150)), 255);
    EXPECT_EQ(qGray(picture.pixel(100, 96)), 255);
    EXPECT_EQ(qGray(picture.pixel(100, 101)), 0);
    EXPECT_EQ(qGray(picture.pixel(100, 200)), 255);
}

TEST(ImagePdfPage, AReducedSizeOfNothingIsAnError)
{
    // Bringing 600 down to 96 divides by 6.25, and 2 / 6.25 = 0.32 leaves no whole pixel, so
    // writing throws.
    TPdfImageParams params;   // colour limit 96
    EXPECT_THROW(writeOne(pageOf(ifGray8, 2, 2), params, 600, 600), Exception);
}
