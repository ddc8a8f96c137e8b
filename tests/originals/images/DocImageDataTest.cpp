// The page types, the tone functions and the temporary page files.
#include "originals/images/DocImageData.h"

#include "platform/SysUtils.h"
#include "support/TempFolder.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <zlib.h>

using namespace imaging;

namespace {

// Writes the page into memory and returns the compressed bytes. A failed write is reported with
// EXPECT, which does not stop the test, so the caller still receives whatever bytes were written.
QByteArray tempBytes(const TImageDataEx& image, int level = tclDefault)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteTempImage(buffer, image, level));
    return bytes;
}

// Returns the reader's verdict instead of asserting it, because some tests expect false and others
// an exception. QBuffer needs a modifiable array, hence the copy of the const argument.
bool readBack(const QByteArray& bytes, TImageDataEx& image)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return ReadTempImage(buffer, image);
}

// A temporary file whose header is the one given, followed by `pixels` bytes.
QByteArray forgedTempBytes(std::initializer_list<int32_t> header, int pixels)
{
    QByteArray plain;
    // Each value becomes four little-endian bytes whatever the host's byte order, so a header of
    // seven values takes 28 bytes ahead of the pixels.
    for (int32_t v : header) {
        char bytes[4];
        qToLittleEndian(v, bytes);
        plain.append(bytes, 4);
    }
    plain.append(QByteArray(pixels, '\x55'));
    // compressBound gives the worst-case length and compress overwrites `size` with the real one.
    // Without the later resize, the zero filling would trail the stream. Header and pixels share
    // this one stream.
    uLongf size = compressBound(uLong(plain.size()));
    QByteArray packed(qsizetype(size), '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(plain.constData()),
             uLong(plain.size()));
    packed.resize(qsizetype(size));
    return packed;
}

}

TEST(DocImageData, SaturationTransform)
{
    struct Case { TColorFPRec in; float amount; TColorFPRec out; };
    // Colours are listed as B, G, R, A. Each channel moves away from the mean by the amount,
    // limited so that none passes 1. For 0.1, 0.1, 0.9 the mean is 0.3667 and red has room for 0.1
    // / 0.5333 = 0.1875, so blue becomes 0.1 - 0.1875 * 0.2667 = 0.05. Alpha passes through
    // unchanged.
    const Case cases[] = {
        {{0.2f, 0.5f, 0.9f, 0.3f}, 0, {0.2f, 0.5f, 0.9f, 0.3f}},
        {{0.4f, 0.4f, 0.4f, 1}, 1, {0.4f, 0.4f, 0.4f, 1}},              // gray stays
        {{0.1f, 0.1f, 0.9f, 1}, 1, {0.05f, 0.05f, 1.0f, 1}},            // limited by red to 0.1875
        {{0.1f, 0.1f, 0.9f, 1}, -1, {1.1f / 3, 1.1f / 3, 1.1f / 3, 1}}, // pure gray
        {{0.1f, 0.1f, 0.9f, 0.5f}, 5, {0.05f, 0.05f, 1.0f, 0.5f}},      // clamped to 1 first
    };
    for (const Case& c : cases) {
        const TColorFPRec r = SaturationTransform(c.in, c.amount, 0, 0);
        EXPECT_NEAR(r.B, c.out.B, 1e-5) << c.amount;
        EXPECT_NEAR(r.G, c.out.G, 1e-5) << c.amount;
        EXPECT_NEAR(r.R, c.out.R, 1e-5) << c.amount;
        EXPECT_EQ(r.A, c.out.A);
    }
}

TEST(DocImageData, FindAutoLevels)
{
    int64_t histogram[256] = {};
    // Starting outside 0..1 shows that an empty histogram still sets both results, to the full
    // range.
    float low = -1, high = -1;
    FindAutoLevels(histogram, low, high, 0.1f, 0.1f);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 1);

    // With only level 0 filled, the white point stays 1 and does not fall onto the black point.
    histogram[0] = 100;
    FindAutoLevels(histogram, low, high, 0.1f, 0.1f);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 1);

    // The limits are percentages of the highest count: 0.1 % of 10000 is 10, so the counts 1 and 5
    // are skipped and levels 10 and 200 become the ends.
    int64_t spread[256] = {};
    spread[3] = 1;        // 0.01 % of the peak: below the threshold
    spread[10] = 5000;
    spread[200] = 10000;
    spread[250] = 5;      // 0.05 %
    FindAutoLevels(spread, low, high, 0.1f, 0.1f);
    EXPECT_FLOAT_EQ(low, 10 / 255.0f);
    EXPECT_FLOAT_EQ(high, 200 / 255.0f);

    int64_t last[256] = {};
    last[255] = 7;
    FindAutoLevels(last, low, high, 0.1f, 0.1f);
    EXPECT_FLOAT_EQ(low, 1.0f);   // found above 254: the white point stays 1
    EXPECT_EQ(high, 1);
}

TEST(DocImageData, LevelsTransform)
{
    // The levels are process-wide, and an automatic levels effect of another test of the
    // program leaves its own: the levels start from their first values here.
    for (int channel = 0; channel < 3; ++channel)
        SetLevelsParams(channel, 0, 1, 1);
    const TColorFPRec color{0.25f, 0.5f, 0.75f, 0.4f};
    TColorFPRec r = LevelsTransform(color, 0, 0, 0);
    EXPECT_FLOAT_EQ(r.B, 0.25f);
    EXPECT_FLOAT_EQ(r.R, 0.75f);
    // Channels are numbered in the colour's order, 0 for blue and 2 for red. Red gives (0.75 -
    // 0.75) / (1 - 0.75) = 0.
    SetLevelsParams(2, 0.75f, 1, 1);    // red: a channel at low becomes 0
    SetLevelsParams(0, 0, 0.5f, 2);     // blue: (0.25 / 0.5)^2
    // An index outside 0..2 must be ignored; green, which no call here alters, has to come out as
    // 0.5.
    SetLevelsParams(7, 0.9f, 1, 1);     // no such channel
    r = LevelsTransform(color, 0, 0, 0);
    EXPECT_FLOAT_EQ(r.R, 0);
    EXPECT_FLOAT_EQ(r.B, 0.25f);
    EXPECT_FLOAT_EQ(r.G, 0.5f);
    EXPECT_FLOAT_EQ(r.A, 0.4f);
    // Puts back the two channels changed above, since the levels outlive this test.
    SetLevelsParams(0, 0, 1, 1);
    SetLevelsParams(2, 0, 1, 1);
}

TEST(DocImageData, TempFilesRoundTripBiLevelAndIndexedImages)
{
    TImageDataEx bw;
    // A width of 13 is no multiple of 8, so each line ends in a partly used byte; the pixel set
    // next lies in that byte of the last line.
    NewImage(13, 5, ifBinary, bw.Image);
    bw.Image.Pixels.setPixel(12, 4, 0);
    bw.ColorClass = ccBlackWhite;
    // The two resolutions differ so that swapping them on the way would show.
    bw.XDpi = 300;
    bw.YDpi = 200;
    // The reader is never told the level; it must manage with the bytes alone.
    for (int level : {tclNone, tclFastest, tclDefault, tclMax}) {
        TImageDataEx back;
        ASSERT_TRUE(readBack(tempBytes(bw, level), back)) << level;
        EXPECT_EQ(back.ColorClass, ccBlackWhite);
        EXPECT_EQ(back.XDpi, 300);
        EXPECT_EQ(back.YDpi, 200);
        EXPECT_EQ(back.Image.Format, ifBinary);
        EXPECT_EQ(PackedBits(back.Image), PackedBits(bw.Image));
    }

    TImageDataEx indexed;
    NewImage(4, 4, ifIndex8, indexed.Image);
    QList<QRgb> palette(256, qRgb(0, 0, 0));
    // An alpha of 40 checks that palette entries keep all four components, not just the colour.
    palette[5] = qRgba(10, 20, 30, 40);
    indexed.Image.Pixels.setColorTable(palette);
    // On an indexed image setPixel takes a palette index, not a colour.
    indexed.Image.Pixels.setPixel(2, 2, 5);
    indexed.ColorClass = ccColor;
    TImageDataEx back;
    ASSERT_TRUE(readBack(tempBytes(indexed), back));
    EXPECT_EQ(back.Image.Pixels.colorTable(), palette);
    EXPECT_EQ(back.Image.Pixels.pixelIndex(2, 2), 5);
    EXPECT_EQ(back.ColorClass, ccColor);
}

TEST(DocImageData, TempFilesRefuseInvalidImagesAndDamagedHeaders)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TImageDataEx empty;
    EXPECT_FALSE(WriteTempImage(buffer, empty, tclDefault));
    // The refusal has to come before any output, so not even a header may be left behind.
    EXPECT_TRUE(bytes.isEmpty());

    // colour class, dpi, dpi, width, height, format, size
    struct Case { std::initializer_list<int32_t> header; int pixels; const char* why; };
    // Every row must be refused by its header values. In the last, 9 pixels need 2 bytes a line,
    // so two lines need 4 while the header claims 2.
    const Case cases[] = {
        {{2, 72, 72, 4, 4, 12345, 16}, 16, "unknown format"},
        {{2, 72, 72, 0, 4, 40, 0}, 0, "no width"},
        {{2, 72, 72, 4, -4, 40, 16}, 16, "negative height"},
        {{2, 72, 72, 100000, 1, 40, 100000}, 16, "too wide"},
        {{2, 72, 72, 4, 4, 40, 2000000000}, 16, "size beyond the pixels"},
        {{2, 72, 72, 4, 4, 40, 12}, 12, "size below the pixels"},
        {{1, 72, 72, 9, 2, 206, 2}, 2, "bi-level lines of 2 bytes"},
    };
    for (const Case& c : cases) {
        TImageDataEx image;
        // Starting with a valid picture proves that a refused read also drops the old contents.
        NewImage(2, 2, ifGray8, image.Image);   // freed first
        EXPECT_FALSE(readBack(forgedTempBytes(c.header, c.pixels), image)) << c.why;
        EXPECT_FALSE(TestImage(image.Image)) << c.why;
    }
    TImageDataEx image;
    // The counterpart of the last refused row: the same header with the right size, 4, is
    // accepted.
    EXPECT_TRUE(readBack(forgedTempBytes({1, 72, 72, 9, 2, 206, 4}, 4), image));

    // Short data passes to the caller as an error.
    QByteArray whole = tempBytes([] {
        TImageDataEx page;
        NewImage(50, 50, ifGray8, page.Image);
        return page;
    }());
    // A damaged header yields false, but a stream that ends early throws, so callers have to
    // handle both.
    EXPECT_THROW(readBack(whole.left(whole.size() / 2), image), Exception);
}

TEST(DocImageData, LoadTempImageFile)
{
    TImageDataEx image;
    // With an empty file name the result only tells whether the image already holds a picture.
    EXPECT_FALSE(LoadTempImageFile(QString(), image));
    NewImage(3, 3, ifGray8, image.Image);
    EXPECT_TRUE(LoadTempImageFile(QString(), image));   // still in memory

    testsupport::TempFolder folder;
    EXPECT_THROW(LoadTempImageFile(folder.file("missing"), image), Exception);
    QFile file(folder.file("Img1.tmp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    image.XDpi = 150;
    // This also relies on the failed load above leaving the picture intact, because WriteTempImage
    // refuses an invalid image.
    ASSERT_TRUE(WriteTempImage(file, image, tclFastest));
    // Closing flushes QFile's buffer, so that the load by name finds the complete file.
    file.close();
    TImageDataEx back;
    ASSERT_TRUE(LoadTempImageFile(file.fileName(), back));
    EXPECT_EQ(back.XDpi, 150);
    EXPECT_EQ(back.Image.Width(), 3);
}

TEST(DocImageData, RecordsCompareWithoutRightsAndPagesClear)
{
    TImageRecData a, b;
    EXPECT_EQ(a.Rights, irAll);
    // Neither of the two rights fields takes part in the comparison, while the description does.
    b.Rights = irPrint;
    b.PersonalRights = true;
    EXPECT_TRUE(a.IsEqual(b));
    b.Description = "примітка";
    EXPECT_FALSE(a.IsEqual(b));
    // Assign copies the rights as well; as IsEqual ignores them, they are checked on their own.
    a.Assign(b);
    EXPECT_EQ(a.Rights, irPrint);
    EXPECT_TRUE(a.IsEqual(b));
    // A record of another type compares as unequal.
    TSimpleTextData other;
    EXPECT_FALSE(a.IsEqual(other));
    EXPECT_FALSE(a.SetPosition(3));
    a.Clear();
    EXPECT_EQ(a.Rights, irAll);
    EXPECT_TRUE(a.Description.isEmpty());

    TImageListData page;
    EXPECT_EQ(page.State, psUnchanged);
    page.RecData = std::make_unique<TImageRecData>();
    page.RecData->Description = "x";
    page.State = psNew;
    page.ThumbnailId = 7;
    page.Cached = page.Dirty = true;
    NewImage(2, 2, ifGray8, page.Image.Image);
    page.Clear();
    EXPECT_EQ(page.State, psUnchanged);
    // Clear empties the record but keeps the object, so RecData can still be dereferenced.
    EXPECT_TRUE(page.RecData->Description.isEmpty());
    EXPECT_FALSE(TestImage(page.Image.Image));
    EXPECT_FALSE(page.Cached || page.Dirty);
    // The thumbnail number is the one value set above that survives Clear.
    EXPECT_EQ(page.ThumbnailId, 7);
}

TEST(DocImageData, CloneIsDeepAndAssignMoves)
{
    TImageDataEx a, b;
    NewImage(2, 2, ifGray8, a.Image);
    a.XDpi = 200;
    a.ColorClass = ccGray;
    CloneImageEx(a, b);
    // Writing to the clone must not reach the source, whose first pixel is still 0.
    b.Image.Pixels.scanLine(0)[0] = 99;
    EXPECT_EQ(a.Image.Pixels.constScanLine(0)[0], 0);
    EXPECT_EQ(b.XDpi, 200);
    TImageDataEx c;
    AssignImageEx(b, c);
    EXPECT_EQ(c.Image.Pixels.constScanLine(0)[0], 99);
    FreeImageEx(c);
    // The 200 dpi carried through clone and assignment gives way to the default of 72.
    EXPECT_EQ(c.XDpi, 72);
    EXPECT_EQ(c.ColorClass, ccGray);
    EXPECT_EQ(ColorClassOfFormat(ifBinary), ccBlackWhite);
    EXPECT_EQ(ColorClassOfFormat(ifR8G8B8), ccColor);
}
