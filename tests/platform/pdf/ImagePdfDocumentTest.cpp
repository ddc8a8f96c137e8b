// The PDF of page images, read back by pdfinfo, pdfimages and pdftoppm.
#include "platform/pdf/ImagePdfDocument.h"

#include "support/TempFolder.h"
#include "support/ReadBack.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace imaging;

namespace {

// A plain black image of the format asked for. Zero is black in each of the three formats used
// here, as a palette index, a gray value or a colour.
TImageData filled(int32_t format, int width, int height)
{
    TImageData image;
    NewImage(width, height, format, image);
    if (format == ifBinary)
        image.Pixels.fill(0);   // black
    else
        image.Pixels.fill(0);
    return image;
}

}

TEST(ImagePdfDocument, PagesImagesAndTheSixInformationFields)
{
    testsupport::TempFolder folder;
    const QString name = folder.file("pages.pdf");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    pdf::TImagePdfDocument document(file);
    // The values are given by position: title, author, creator, producer, keywords and subject,
    // matching the pdfinfo fields checked below.
    document.Info = {"Назва", "Автор", "Творець", "Виробник", "ключ", "Тема"};
    // Page sizes and rectangles are in pixels of this resolution. 794 × 72 / 96 gives 595.5 points
    // and 1123 gives 842.25, the size expected of page 1.
    document.Resolution = 96;
    document.JPEGQuality = 60;
    document.BeginDoc();
    const TImageData bw = filled(ifBinary, 100, 50), gray = filled(ifGray8, 40, 40), colour = filled(ifR8G8B8, 30, 20);
    document.SetPageWidth(794);
    document.SetPageHeight(1123);
    ASSERT_TRUE(document.DrawImage(QRect(0, 0, 794, 1123), bw));
    document.NewPage();
    document.SetPageWidth(400);
    document.SetPageHeight(200);
    ASSERT_TRUE(document.DrawImage(QRect(0, 0, 400, 200), gray));
    document.NewPage();
    document.SetPageWidth(300);
    document.SetPageHeight(600);
    // Exchanges the sides of the current page: 300 × 600 becomes 600 × 300, which is 450 × 225
    // points.
    document.SetLandscape();
    EXPECT_EQ(document.PageWidth(), 600);
    ASSERT_TRUE(document.DrawImage(QRect(10, 10, 100, 100), colour));
    // An image without pixels is refused, and the document can still be finished; the list of
    // images below has three entries, not four.
    EXPECT_FALSE(document.DrawImage(QRect(0, 0, 1, 1), TImageData()));
    EXPECT_EQ(document.PageCount(), 3);
    ASSERT_TRUE(document.EndDoc());
    // The file is closed before the tools open it by name, so that nothing is left in its buffer.
    file.close();

    const QString info = testsupport::RunProgram("pdfinfo", {"-f", "1", "-l", "3", name});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3"))) << info.toStdString();
    for (const char* field : {"Title:\\s+Назва", "Author:\\s+Автор", "Creator:\\s+Творець", "Producer:\\s+Виробник",
                              "Keywords:\\s+ключ", "Subject:\\s+Тема"})
        EXPECT_TRUE(info.contains(QRegularExpression(QString::fromUtf8(field)))) << field;
    EXPECT_TRUE(info.contains("Page    1 size:  595.5 x 842.25 pts")) << info.toStdString();
    EXPECT_TRUE(info.contains("Page    3 size:  450 x 225 pts")) << info.toStdString();
    EXPECT_FALSE(info.contains("Syntax Error")) << info.toStdString();

    const QString images = testsupport::RunProgram("pdfimages", {"-list", name});
    // The first two lines of the list are its heading and a rule.
    const QStringList lines = images.split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_EQ(lines.size(), 3) << images.toStdString();
    // A bi-level image keeps its single bit and is not turned into a JPEG, unlike the gray and
    // colour ones after it.
    EXPECT_TRUE(lines[0].contains(QRegularExpression("100\\s+50\\s+gray\\s+1\\s+1\\s+image"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QRegularExpression("40\\s+40\\s+gray\\s+1\\s+8\\s+jpeg"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains(QRegularExpression("30\\s+20\\s+rgb\\s+3\\s+8\\s+jpeg"))) << lines[2].toStdString();
}

TEST(ImagePdfDocument, WithoutJpegImagesAreFlateAndDrawnWhereAsked)
{
    testsupport::TempFolder folder;
    const QString name = folder.file("page.pdf");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    pdf::TImagePdfDocument document(file);
    document.ImagesAsJPEG = false;
    // At 72 a unit is one point, and pdftoppm renders at 72 as well, so the coordinates given to
    // DrawImage can be looked up directly in the picture.
    document.Resolution = 72;
    document.BeginDoc();
    document.SetPageWidth(200);
    document.SetPageHeight(100);
    const TImageData gray = filled(ifGray8, 10, 10);
    // The 10 × 10 image is stretched to cover x from 50 to 149 and y from 20 to 59.
    ASSERT_TRUE(document.DrawImage(QRect(50, 20, 100, 40), gray));
    ASSERT_TRUE(document.EndDoc());
    file.close();
    EXPECT_TRUE(testsupport::RunProgram("pdfimages", {"-list", name}).contains(QRegularExpression("gray\\s+1\\s+8\\s+image")));

    testsupport::RunProgram("pdftoppm", {"-r", "72", "-gray", "-png", "-singlefile", name, folder.file("page")});
    QImage picture(folder.file("page.png"));
    ASSERT_EQ(picture.size(), QSize(200, 100));
    EXPECT_EQ(qGray(picture.pixel(100, 40)), 0);     // inside the rectangle
    EXPECT_EQ(qGray(picture.pixel(45, 40)), 255);    // left of it
    // PDF counts y upwards from the bottom of the page. If the rectangle were not turned over it
    // would lie between 40 and 80, and the sample at y = 65 would be black.
    EXPECT_EQ(qGray(picture.pixel(100, 15)), 255);   // above it
    EXPECT_EQ(qGray(picture.pixel(100, 65)), 255);   // below it
    // Two points just inside opposite corners show that the image fills the whole rectangle.
    EXPECT_EQ(qGray(picture.pixel(52, 22)), 0);
    EXPECT_EQ(qGray(picture.pixel(147, 57)), 0);
}
