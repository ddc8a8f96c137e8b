// The image file formats, each read back by our reader and by the format's own tools
// (identify, tiffinfo, opj_compress).
#include "platform/imaging/ImageFiles.h"

#include "support/SeededMutation.h"
#include "support/TempFolder.h"
#include "support/ReadBack.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

using namespace imaging;

namespace {

// Makes the sample page the tests save and read back. A bi-level page is white with one black line
// across its middle, at y = 24 for the default height. The others hold a gradient in which red
// grows by 4 with each x and green by 5 with each y; at the default size these peak at 252 and 235
// and do not wrap.
TImageData page(int32_t format, int width = 64, int height = 48)
{
    TImageData image;
    NewImage(width, height, format, image);
    if (format == ifBinary) {
        for (int x = 0; x < width; ++x)
            image.Pixels.setPixel(x, height / 2, 0);
    } else {
        QImage picture(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.setPixel(x, y, qRgb(x * 4, y * 5, 128));
        // Replaces the image made by NewImage above. The picture is made gray first when gray is
        // asked for; otherwise its colours lead FromQImage to the 24-bit format.
        image = FromQImage(format == ifGray8 ? picture.convertToFormat(QImage::Format_Grayscale8) : picture);
    }
    return image;
}

}

TEST(ImageFiles, JpegKeepsItsResolutionInDotsPerCentimetre)
{
    testsupport::TempFolder folder;
    const TImageData image = page(ifR8G8B8);
    const QString name = folder.file("page.jpg");
    TSaveOptions options;
    options.JpegQuality = 90;
    QString error;
    ASSERT_TRUE(SaveImagesToFile(name, "jpg", {{&image, 300, 300}}, options, &error)) << error.toStdString();
    // The format prints the resolution's unit and then its two values, as ImageMagick reads them
    // from the file.
    const QString identified = testsupport::RunProgram("identify", {"-format", "%U %x %y", name});
    EXPECT_TRUE(identified.contains("PixelsPerCentimeter")) << identified.toStdString();
    // 300 dots per inch are 118.11 per centimetre, and a JPEG header holds whole numbers, so 118
    // is stored.
    EXPECT_TRUE(identified.contains("118")) << identified.toStdString();
    std::vector<TLoadedImage> loaded;
    ASSERT_TRUE(LoadImagesFromFile(name, loaded, &error)) << error.toStdString();
    ASSERT_EQ(loaded.size(), 1u);
    // 118 × 2.54 is 299.72, so the reader has to round to get back to 300; cutting off the
    // fraction would give 299.
    EXPECT_EQ(loaded[0].XDpi, 300);
    EXPECT_EQ(loaded[0].YDpi, 300);
    EXPECT_EQ(loaded[0].Image.Format, ifR8G8B8);
    EXPECT_EQ(loaded[0].Image.Width(), 64);
    // Red at x = 40 was drawn as 40 × 4 = 160. JPEG is lossy, hence the tolerance.
    EXPECT_NEAR(qRed(loaded[0].Image.Pixels.pixel(40, 10)), 160, 8);
}

TEST(ImageFiles, JpegOfGrayAndBiLevelPagesIsGrayAndProgressiveWhenAsked)
{
    testsupport::TempFolder folder;
    for (int32_t format : {ifGray8, ifBinary}) {
        const TImageData image = page(format);
        // The format is part of the name, so the second page does not overwrite the first.
        const QString name = folder.file(QString("page%1.jpg").arg(format));
        TSaveOptions options;
        options.JpegProgressive = true;
        ASSERT_TRUE(SaveImagesToFile(name, "jpeg", {{&image, 150, 150}}, options));
        const QString identified = testsupport::RunProgram("identify", {"-verbose", name});
        EXPECT_TRUE(identified.contains("Colorspace: Gray")) << format;
        // This is how identify reports a progressive JPEG.
        EXPECT_TRUE(identified.contains("Interlace: JPEG")) << format;
        std::vector<TLoadedImage> loaded;
        ASSERT_TRUE(LoadImagesFromFile(name, loaded));
        // JPEG has no one-bit pixels, so a bi-level page comes back as 8-bit gray.
        EXPECT_EQ(loaded[0].Image.Format, ifGray8);
        EXPECT_EQ(loaded[0].XDpi, 150);
    }
}

TEST(ImageFiles, TiffWritesEachCompressionItsCodeAndCentimetres)
{
    testsupport::TempFolder folder;
    // The compression code asked for, the format of the page, and the name tiffinfo gives to the
    // compression used. The two can differ: code 4 means JPEG for a colour page but CCITT Group 4
    // for a bi-level one, and the unknown code 99 falls back to LZW.
    struct Case { int code; int32_t format; const char* expected; };
    const Case cases[] = {
        {0, ifGray8, "None"}, {1, ifGray8, "LZW"}, {2, ifGray8, "PackBits"}, {3, ifR8G8B8, "Deflate"},
        {4, ifR8G8B8, "JPEG"}, {5, ifBinary, "CCITT Group 4"}, {4, ifBinary, "CCITT Group 4"},
        {1, ifBinary, "LZW"}, {99, ifGray8, "LZW"},
    };
    for (const Case& c : cases) {
        const TImageData image = page(c.format);
        // Codes 1 and 4 occur twice with different formats, so the name needs both numbers to stay
        // unique.
        const QString name = folder.file(QString("page-%1-%2.tif").arg(c.code).arg(c.format));
        TSaveOptions options;
        options.TiffCompression = c.code;
        QString error;
        ASSERT_TRUE(SaveImagesToFile(name, "tif", {{&image, 300, 300}}, options, &error)) << error.toStdString();
        const QString info = testsupport::RunProgram("tiffinfo", {name});
        EXPECT_TRUE(info.contains(QString("Compression Scheme: ") + c.expected)) << c.code << " " << info.toStdString();
        EXPECT_TRUE(info.contains("pixels/cm")) << info.toStdString();
        std::vector<TLoadedImage> loaded;
        ASSERT_TRUE(LoadImagesFromFile(name, loaded, &error)) << error.toStdString();
        EXPECT_EQ(loaded[0].XDpi, 300) << c.code;
        EXPECT_EQ(loaded[0].Image.Format, c.format == ifBinary ? ifBinary : c.format) << c.code;
        if (c.format == ifBinary) {
            // The black line at y = 24 has index 0 and the paper at y = 2 has index 1. Checking
            // both catches a page that comes back with black and white exchanged.
            EXPECT_EQ(loaded[0].Image.Pixels.pixelIndex(3, 24), 0);
            EXPECT_EQ(loaded[0].Image.Pixels.pixelIndex(3, 2), 1);
        } else if (c.code != 4) {
            // The remaining compressions are lossless, so the packed pixels must match bit for
            // bit; code 4 is left out because JPEG changes them.
            EXPECT_EQ(PackedBits(loaded[0].Image), PackedBits(image)) << c.code;
        }
    }
}

// JPEG inside a TIFF is the TIFF writer's own quality, not the one asked of JPEG files.
TEST(ImageFiles, TiffCompressedByJpegKeepsItsOwnQuality)
{
    TImageData image;
    NewImage(120, 90, ifR8G8B8, image);
    // A busy pattern, since a flat picture might compress to the same bytes at different qualities
    // and the comparison at the end would prove nothing.
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x)
            image.Pixels.setPixel(x, y, qRgb((x * 7 + y * 3) & 255, (x * x + y) & 255, (x ^ y) & 255));
    // Returns the whole file as bytes. The return type is deduced as a value, so the array
    // outlives the buffer it is taken from.
    const auto written = [&image](int quality) {
        QBuffer out;
        out.open(QIODevice::ReadWrite);
        TSaveOptions options;
        options.TiffCompression = 4;
        options.JpegQuality = quality;
        EXPECT_TRUE(SaveImagesToStream(out, "tiff", {{&image, 150, 150}}, options));
        return out.data();
    };
    // The qualities 5 and 100 are far apart; equal bytes mean that JpegQuality did not reach the
    // TIFF.
    EXPECT_EQ(written(5), written(100));
}

TEST(ImageFiles, MultiPageTiffKeepsEveryPageAndItsResolution)
{
    testsupport::TempFolder folder;
    const TImageData first = page(ifBinary, 80, 60), second = page(ifGray8, 40, 30), third = page(ifR8G8B8);
    const QString name = folder.file("pages.tif");
    // Size, format and resolution differ from page to page, so a setting carried over from the
    // previous page would show. The third page also has unequal horizontal and vertical
    // resolutions, which reveals an exchange of the two.
    ASSERT_TRUE(SaveImagesToFile(name, "tiff", {{&first, 300, 300}, {&second, 150, 150}, {&third, 200, 100}}, {}));
    const QString info = testsupport::RunProgram("tiffinfo", {name});
    EXPECT_EQ(info.count("TIFF Directory at offset"), 3) << info.toStdString();
    std::vector<TLoadedImage> loaded;
    ASSERT_TRUE(LoadImagesFromFile(name, loaded));
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[1].Image.Width(), 40);
    EXPECT_EQ(loaded[1].XDpi, 150);
    EXPECT_EQ(loaded[2].XDpi, 200);
    EXPECT_EQ(loaded[2].YDpi, 100);
    std::vector<TLoadedImage> firstOnly;
    // With the last argument true, loading stops after the first page even though the file has
    // three.
    ASSERT_TRUE(LoadImagesFromFile(name, firstOnly, nullptr, true));
    EXPECT_EQ(firstOnly.size(), 1u);
    // The extension is matched without regard to case.
    EXPECT_TRUE(IsMultiImageFormat("TIF"));
    EXPECT_FALSE(IsMultiImageFormat("jpg"));
}

TEST(ImageFiles, Jpeg2000IsImported)
{
    testsupport::TempFolder folder;
    QImage picture(96, 64, QImage::Format_RGB888);
    // One flat colour, and opj_compress works losslessly unless told a rate or quality, so the
    // colour can be compared exactly after reading.
    picture.fill(qRgb(200, 100, 50));
    const QString source = folder.file("source.ppm");
    ASSERT_TRUE(picture.save(source, "PPM"));
    // The same picture in both wrappings: jp2 is a file with boxes around the code stream, j2k is
    // the bare code stream.
    for (const char* extension : {"jp2", "j2k"}) {
        const QString name = folder.file(QString("page.") + extension);
        testsupport::RunProgram("opj_compress", {"-i", source, "-o", name});
        // The output of the tool is not looked at; the existence of the file is what shows that
        // the conversion worked.
        ASSERT_TRUE(QFile::exists(name)) << extension;
        std::vector<TLoadedImage> loaded;
        QString error;
        ASSERT_TRUE(LoadImagesFromFile(name, loaded, &error)) << extension << error.toStdString();
        EXPECT_EQ(loaded[0].Image.Format, ifR8G8B8);
        EXPECT_EQ(loaded[0].Image.Width(), 96);
        EXPECT_EQ(loaded[0].Image.Pixels.pixel(5, 5), qRgb(200, 100, 50));
    }
}

TEST(ImageFiles, QtFormatsKeepTheirResolution)
{
    testsupport::TempFolder folder;
    const TImageData image = page(ifR8G8B8);
    for (const char* extension : {"bmp", "png"}) {
        const QString name = folder.file(QString("page.") + extension);
        ASSERT_TRUE(SaveImagesToFile(name, extension, {{&image, 200, 200}}, {}));
        std::vector<TLoadedImage> loaded;
        ASSERT_TRUE(LoadImagesFromFile(name, loaded));
        // Both formats store whole dots per metre. 200 dpi become 7874, and 7874 × 0.0254 is
        // 199.9996, so the reader must round to return 200.
        EXPECT_EQ(loaded[0].XDpi, 200) << extension;
        EXPECT_EQ(loaded[0].Image.Pixels.pixel(7, 7), image.Pixels.pixel(7, 7)) << extension;
    }
}

TEST(ImageFiles, DamagedOrUnknownFilesLoadNothingAndSayWhy)
{
    // The four inputs are a JPEG start followed by junk, a TIFF header whose directory offset of 8
    // is the very end of the data, bytes without a known signature, and nothing at all. The
    // lengths are given for the first two because a zero byte would otherwise end the TIFF header
    // early.
    const QByteArray cases[] = {
        QByteArray("\xFF\xD8\xFF\xE0garbage", 11), QByteArray("II*\0\x08\0\0\0", 8), QByteArray("not an image"), QByteArray(),
    };
    for (const QByteArray& bytes : cases) {
        std::vector<TLoadedImage> loaded;
        QString error;
        EXPECT_FALSE(LoadImagesFromMemory(bytes, loaded, &error)) << bytes.toHex().toStdString();
        EXPECT_TRUE(loaded.empty());
        EXPECT_FALSE(error.isEmpty());
    }
    TImageData empty;
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    // An image without pixels is refused with a false result, not an exception.
    EXPECT_FALSE(SaveImagesToStream(buffer, "jpg", {{&empty, 72, 72}}, {}));
    EXPECT_FALSE(SaveImagesToStream(buffer, "gif", {{&empty, 72, 72}}, {}));
}

namespace {

// Saves the sample page into memory at 300 dpi. The tests below use the bytes both as valid files
// and as raw material to damage.
QByteArray savedPage(const char* extension, int32_t format)
{
    const TImageData image = page(format);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(SaveImagesToStream(buffer, extension, {{&image, 300, 300}}, {}));
    return out;
}

// The JPEG with its frame header claiming another size.
QByteArray claimingJpeg(QByteArray jpeg, int width, int height)
{
    // Looks for the marker of a baseline (C0) or progressive (C2) frame. The bound leaves room for
    // the write at i + 8. The array was passed by value, so the caller's file stays whole.
    for (qsizetype i = 0; i + 9 < jpeg.size(); ++i)
        if (uchar(jpeg[i]) == 0xFF && (uchar(jpeg[i + 1]) == 0xC0 || uchar(jpeg[i + 1]) == 0xC2)) {
            // After the two marker bytes come two of length and one of precision, then height and
            // width, each high byte first. A width of 20,000 is written as 4E 20. The compressed
            // data behind the header stays that of the small page.
            jpeg[i + 5] = char(height >> 8);
            jpeg[i + 6] = char(height);
            jpeg[i + 7] = char(width >> 8);
            jpeg[i + 8] = char(width);
            return jpeg;
        }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

// A little-endian gray TIFF of one strip: its header, the data bytes given, and nine tags.
QByteArray grayTiff(uint32_t width, uint32_t height, const QByteArray& data)
{
    // The length is explicit because the header ends in a zero byte, which would otherwise be
    // taken for the end of the string.
    QByteArray out("II*\0", 4);
    // Low byte first, as the II at the start of the file announces.
    const auto u16 = [&](uint32_t v) { out.append(char(v)).append(char(v >> 8)); };
    const auto u32 = [&](uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); };
    // The directory follows the data: 8 header bytes and, for 16 bytes of data, an offset of 24.
    u32(8 + uint32_t(data.size()));
    out += data;
    // Each entry is tag number, type (3 for a 16-bit value, 4 for a 32-bit one) and value. TIFF
    // wants the tags in ascending order. Tag 273 points at the data right behind the header and
    // 279 gives its true length, so only the width and height can claim too much.
    const uint32_t tags[][3] = {{256, 4, width}, {257, 4, height}, {258, 3, 8}, {259, 3, 1}, {262, 3, 1},
                                {273, 4, 8}, {277, 3, 1}, {278, 4, height}, {279, 4, uint32_t(data.size())}};
    u16(9);
    for (const auto& tag : tags) {
        u16(tag[0]);
        u16(tag[1]);
        u32(1);
        // A 16-bit value sits in the first two of the four value bytes; in little-endian order
        // writing it as 32 bits puts it there.
        u32(tag[2]);
    }
    // Offset zero for the next directory: this page is the last.
    u32(0);
    return out;
}

} // namespace

// Files whose header claims more pixels than any page has, or more than their data holds, are
// refused before their pixels are allocated; sound files of their kinds load.
TEST(ImageFiles, PicturesClaimingTooMuchAreRefusedBeforeAllocating)
{
    const QByteArray jpeg = savedPage("jpg", ifR8G8B8);
    // There are two reasons for refusal. 20,000 × 20,000 is 400 million pixels, too many for any
    // page, and the message names the size. 10,000 × 10,000 is 100 million, within the limit, but
    // the file is far too small to hold them, so the message says "shorter".
    const struct {
        const char* name;
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"a JPEG of 20,000 × 20,000", claimingJpeg(jpeg, 20000, 20000), "20000 × 20000"},
        {"a JPEG of 65,000 × 65,000", claimingJpeg(jpeg, 65000, 65000), "65000 × 65000"},
        {"a short JPEG of 10,000 × 10,000", claimingJpeg(jpeg, 10000, 10000), "shorter"},
        {"a TIFF of 30,000 × 30,000", grayTiff(30000, 30000, QByteArray(16, '\0')), "30000 × 30000"},
        {"a short TIFF of 9,000 × 9,000", grayTiff(9000, 9000, QByteArray(100, '\0')), "shorter"},
    };
    for (const auto& c : cases) {
        std::vector<TLoadedImage> loaded;
        QString error;
        EXPECT_FALSE(LoadImagesFromMemory(c.bytes, loaded, &error)) << c.name;
        EXPECT_TRUE(loaded.empty()) << c.name;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << c.name << ": " << error.toStdString();
    }
    // The counterpart: the checks must not refuse good files. The small TIFF has exactly the 16 ×
    // 4 = 64 bytes that its size calls for.
    for (const QByteArray& sound : {jpeg, grayTiff(16, 4, QByteArray(64, '\x7f')), savedPage("tif", ifBinary)}) {
        std::vector<TLoadedImage> loaded;
        QString error;
        EXPECT_TRUE(LoadImagesFromMemory(sound, loaded, &error)) << error.toStdString();
    }
}

// Seeded mutations of small JPEG and TIFF files: each loads or is refused with a reason, and
// nothing loaded is larger than a page may be.
TEST(ImageFiles, MutatedFilesLoadOrAreRefused)
{
    const QByteArray originals[] = {savedPage("jpg", ifR8G8B8), savedPage("tif", ifGray8), savedPage("tif", ifBinary)};
    // One generator serves all the originals in turn, so changing their order or the number of
    // rounds changes the inputs that come after.
    testsupport::SeededMutation mutation;
    for (const QByteArray& original : originals) {
        for (int round = 0; round < 700; ++round) {
            QByteArray bytes = mutation.Mutated(original, 4);
            // About one file in eight is also cut. The remainder is below the current size, so the
            // cut always removes something and may leave nothing; it needs a file that is not
            // empty, or the division would be by zero.
            if (mutation.Next() % 8 == 0)
                bytes.truncate(qsizetype(mutation.Next() % quint32(bytes.size())));
            std::vector<TLoadedImage> loaded;
            QString error;
            if (LoadImagesFromMemory(bytes, loaded, &error)) {
                // The product is taken in 64 bits, since a damaged header may give sides whose
                // product overflows an int.
                for (const TLoadedImage& image : loaded)
                    EXPECT_LE(qint64(image.Image.Pixels.width()) * image.Image.Pixels.height(), 150000000);
            } else {
                EXPECT_FALSE(error.isEmpty());
            }
        }
    }
}
