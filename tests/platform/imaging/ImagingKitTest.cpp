// The pixel operations: formats, conversion, packed lines, resizing, rotation, rectangles.
#include "platform/imaging/ImagingKit.h"

#include <gtest/gtest.h>

using namespace imaging;

namespace {

// A gray image that runs from 0 at the left edge to 255 at the right, the same in each row. The
// divisor is at least 1, so a single column gives 0 instead of a division by zero. With a width of
// 10, column 5 holds 5 × 255 / 9 = 141.
TImageData grayRamp(int width, int height)
{
    TImageData image;
    NewImage(width, height, ifGray8, image);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.Pixels.scanLine(y)[x] = uchar(x * 255 / std::max(width - 1, 1));
    return image;
}

}

TEST(ImagingKit, FormatsHaveTheirPackedLineBytesAndPalettes)
{
    // Lines are packed to whole bytes and no further: 9 bi-level pixels take 2 bytes, and 5 pixels
    // of 24 bits take 15, without the padding to four bytes that QImage adds to its own lines.
    struct Case { int32_t format; int width; int64_t line; int palette; };
    const Case cases[] = {
        {ifBinary, 1, 1, 0}, {ifBinary, 8, 1, 0}, {ifBinary, 9, 2, 0}, {ifGray8, 5, 5, 0},
        {ifR8G8B8, 5, 15, 0}, {ifA8R8G8B8, 5, 20, 0}, {ifIndex8, 3, 3, 256}, {ifUnknown, 3, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatLineBytes(c.format, c.width), c.line) << c.format << " " << c.width;
        EXPECT_EQ(FormatPaletteEntries(c.format), c.palette) << c.format;
    }
    EXPECT_TRUE(IsGrayFormat(40));
    EXPECT_TRUE(IsGrayFormat(45));
    EXPECT_FALSE(IsGrayFormat(87));
}

TEST(ImagingKit, NewImageRefusesBadSizesAndFormats)
{
    TImageData image;
    EXPECT_FALSE(NewImage(0, 5, ifGray8, image));
    EXPECT_FALSE(NewImage(5, 5, 12345, image));
    // Neither refused call may leave behind something that passes for an image.
    EXPECT_FALSE(TestImage(image));
    ASSERT_TRUE(NewImage(10, 3, ifBinary, image));
    EXPECT_TRUE(TestImage(image));
    // Ten one-bit pixels need 2 bytes a line, over three lines.
    EXPECT_EQ(image.Size(), 2 * 3);
    EXPECT_EQ(qGray(image.Pixels.pixel(0, 0)), 255);   // a new bi-level page is white
    FreeImage(image);
    EXPECT_FALSE(TestImage(image));
    EXPECT_EQ(image.Width(), 0);
}

TEST(ImagingKit, PackedBitsRoundTripAndRefuseAWrongCount)
{
    TImageData image;
    // Nine pixels is the smallest width that spills into a second byte. The black pixel at x = 8
    // is the one that sits there, so an error in the step from byte to byte shows.
    ASSERT_TRUE(NewImage(9, 2, ifBinary, image));
    image.Pixels.setPixel(0, 0, 0);
    image.Pixels.setPixel(8, 1, 0);
    const QByteArray bits = PackedBits(image);
    ASSERT_EQ(bits.size(), 4);
    TImageData back;
    ASSERT_TRUE(SetPackedBits(back, 9, 2, ifBinary, bits));
    EXPECT_EQ(back.Pixels.pixelIndex(0, 0), 0);
    EXPECT_EQ(back.Pixels.pixelIndex(1, 0), 1);
    EXPECT_EQ(back.Pixels.pixelIndex(8, 1), 0);
    // Three lines of two bytes would need 6 bytes, and only 4 are given.
    EXPECT_FALSE(SetPackedBits(back, 9, 3, ifBinary, bits));
}

TEST(ImagingKit, ConvertsBetweenTheFormatsItProduces)
{
    TImageData image = grayRamp(16, 2);
    // At this width the ramp rises by 17 a pixel, so the two ends checked are pure black and pure
    // white, far from any threshold.
    ASSERT_TRUE(ConvertImage(image, ifBinary));
    EXPECT_EQ(image.Format, ifBinary);
    EXPECT_EQ(image.Pixels.pixelIndex(0, 0), 0);    // dark stays black
    EXPECT_EQ(image.Pixels.pixelIndex(15, 0), 1);   // light becomes white
    // Continues from the bi-level result, so this is the way up from one bit to 24.
    ASSERT_TRUE(ConvertImage(image, ifR8G8B8));
    EXPECT_EQ(image.Pixels.format(), QImage::Format_RGB888);
    EXPECT_FALSE(ConvertImage(image, ifUnknown));
    TImageData empty;
    EXPECT_FALSE(ConvertImage(empty, ifGray8));
}

TEST(ImagingKit, FromQImageTakesTheNearestFormat)
{
    QImage mono(8, 1, QImage::Format_MonoLSB);
    // The opposite of the order used here, where index 0 is black, and with the lowest bit first
    // as well. Copying the raw bits would give a negative, so the conversion has to go by the
    // colours.
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});   // 1 black
    mono.fill(0);
    mono.setPixel(3, 0, 1);
    TImageData image = FromQImage(mono);
    ASSERT_EQ(image.Format, ifBinary);
    EXPECT_EQ(image.Pixels.pixelIndex(0, 0), 1);   // white is 1 in ours
    EXPECT_EQ(image.Pixels.pixelIndex(3, 0), 0);
    QImage gray(4, 4, QImage::Format_RGB32);
    gray.fill(qRgb(50, 50, 50));
    // The pixels are stored as 32-bit colour, but red, green and blue are equal throughout, which
    // is enough for gray to be chosen.
    EXPECT_EQ(FromQImage(gray).Format, ifGray8);
    QImage colour(4, 4, QImage::Format_RGB32);
    colour.fill(qRgb(200, 10, 10));
    EXPECT_EQ(FromQImage(colour).Format, ifR8G8B8);
}

TEST(ImagingKit, BicubicResizeKeepsFlatAreasAndRampsAndRefusesZero)
{
    TImageData image;
    NewImage(40, 30, ifR8G8B8, image);
    // On a flat area the weights of the filter must add up to one, otherwise the colour would
    // drift; hence the exact comparison at every pixel, edges included.
    image.Pixels.fill(qRgb(10, 120, 230));
    ASSERT_TRUE(ResizeImage(image, 13, 7, TResizeFilter::Bicubic));
    EXPECT_EQ(image.Width(), 13);
    EXPECT_EQ(image.Height(), 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x)
            ASSERT_EQ(image.Pixels.pixel(x, y), qRgb(10, 120, 230));

    TImageData ramp = grayRamp(256, 4);
    ASSERT_TRUE(ResizeImage(ramp, 512, 4, TResizeFilter::Bicubic));
    // A linear ramp stays monotonic and near linear when enlarged.
    int previous = -1;
    // Bicubic weights can be negative and overshoot, which would appear here as a value lower than
    // its left neighbour.
    for (int x = 0; x < 512; ++x) {
        const int v = ramp.Pixels.constScanLine(2)[x];
        ASSERT_GE(v, previous) << x;
        previous = v;
    }
    // Column 256 of 512 falls at about column 128 of the 256 in the source, where the ramp has the
    // value 128.
    EXPECT_NEAR(ramp.Pixels.constScanLine(2)[256], 128, 2);

    EXPECT_FALSE(ResizeImage(ramp, 0, 4, TResizeFilter::Bicubic));
    // The refused call leaves the image as it was.
    EXPECT_EQ(ramp.Width(), 512);
}

TEST(ImagingKit, ResizeOfABiLevelImageStaysBiLevel)
{
    TImageData image;
    NewImage(100, 100, ifBinary, image);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            image.Pixels.setPixel(x, y, 0);
    ASSERT_TRUE(ResizeImage(image, 50, 50, TResizeFilter::Bicubic));
    EXPECT_EQ(image.Format, ifBinary);
    // The upper half was black, so after halving the border is at y = 25. The two samples at y =
    // 10 and y = 40 are well away from it, where the blending of the filter cannot matter.
    EXPECT_EQ(image.Pixels.pixelIndex(10, 10), 0);
    EXPECT_EQ(image.Pixels.pixelIndex(10, 40), 1);
}

TEST(ImagingKit, RotationByRightAnglesIsExactAndOtherAnglesGrowTheImage)
{
    TImageData image;
    NewImage(4, 2, ifGray8, image);
    // One marked pixel in an image of unequal sides is enough to tell the directions apart. Each
    // rotation starts from its own copy, so the results do not build on each other.
    image.Pixels.scanLine(0)[3] = 200;   // top right
    TImageData left = image;
    ASSERT_TRUE(RotateImage(left, 90));   // counter-clockwise
    EXPECT_EQ(left.Width(), 2);
    EXPECT_EQ(left.Height(), 4);
    EXPECT_EQ(left.Pixels.constScanLine(0)[0], 200);   // top right goes to top left
    TImageData right = image;
    ASSERT_TRUE(RotateImage(right, -90));
    EXPECT_EQ(right.Pixels.constScanLine(3)[1], 200);  // and to bottom right the other way
    TImageData half = image;
    ASSERT_TRUE(RotateImage(half, 180));
    EXPECT_EQ(half.Pixels.constScanLine(1)[0], 200);

    TImageData page;
    NewImage(100, 50, ifBinary, page);
    ASSERT_TRUE(RotateImage(page, 45));
    EXPECT_EQ(page.Format, ifBinary);
    // Turned by 45 degrees, the page needs (100 + 50) × 0.707, about 106 pixels of width.
    EXPECT_GE(page.Width(), 105);
    // The corners lie outside the turned page and have to be filled with white, which is index 1;
    // filling with zeros would make them black.
    EXPECT_EQ(page.Pixels.pixelIndex(0, 0), 1);   // the corners stay white
}

TEST(ImagingKit, CopyAndStretchRectangles)
{
    TImageData source = grayRamp(10, 10);
    TImageData target;
    NewImage(20, 20, ifGray8, target);
    // The 5 × 5 block ends exactly at the lower right corner of the target, so it also tests the
    // last row and column.
    ASSERT_TRUE(CopyRect(source, QRect(5, 0, 5, 5), target, 15, 15));
    EXPECT_EQ(target.Pixels.constScanLine(15)[15], source.Pixels.constScanLine(0)[5]);
    // The pixel diagonally before the block keeps the zero of a new gray image.
    EXPECT_EQ(target.Pixels.constScanLine(14)[14], 0);
    // A single source pixel, the 255 at the end of the ramp, is spread over 4 × 4.
    ASSERT_TRUE(StretchRect(source, QRect(9, 9, 1, 1), target, QRect(0, 0, 4, 4), TResizeFilter::Nearest));
    EXPECT_EQ(target.Pixels.constScanLine(3)[3], 255);
    TImageData colour;
    NewImage(5, 5, ifR8G8B8, colour);
    // Source and target must have the same format; a copy does not convert.
    EXPECT_FALSE(CopyRect(source, QRect(0, 0, 2, 2), colour, 0, 0));
}

TEST(ImagingKit, FlipAndMirror)
{
    TImageData image;
    NewImage(3, 2, ifGray8, image);
    image.Pixels.scanLine(0)[0] = 9;
    // The copy is flipped and the original mirrored, so both start from the 9 in the top left
    // corner. Flipping takes it to the lower row, mirroring to the last column.
    TImageData flipped = image;
    ASSERT_TRUE(FlipImage(flipped));
    EXPECT_EQ(flipped.Pixels.constScanLine(1)[0], 9);
    ASSERT_TRUE(MirrorImage(image));
    EXPECT_EQ(image.Pixels.constScanLine(0)[2], 9);
}
