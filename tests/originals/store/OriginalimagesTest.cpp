// The pages of image originals apart from the database: the checks of a page against its format,
// the viewer's rights from the stored rights, and pages stored by their format and read back with
// their resolution.
#include "originals/store/Originalimages.h"
#include "originals/store/Originalstreams.h"
#include "support/ModalAnswerer.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

TImageDataEx page(int width, int height, int32_t format, int xDpi, int yDpi)
{
    TImageDataEx image;
    imaging::NewImage(width, height, format, image.Image);
    // The colour class is derived from the same pixel format as the image, so the two can't
    // disagree in a test page.
    image.ColorClass = ColorClassOfFormat(format);
    image.XDpi = xDpi;
    image.YDpi = yDpi;
    return image;
}

TEST(ImageOriginalPages, APageIsCheckedAgainstItsFormatInOrder)
{
    TDocOriginalFormatData format;
    // AllowedImageTypes is a bit mask: 3 lacks bit 4 and refuses colour, 5 lacks bit 2 and refuses
    // grey, 6 lacks bit 1 and refuses monochrome. A limit of 0 means no limit. Both limits are
    // inclusive, and one axis over the resolution is enough to refuse, as with 300 by 600. A
    // megapixel is 1,000,000 pixels: 2000 x 1000 is exactly 2.0 and passes, 2000 x 1001 is 2.002
    // and fails.
    const struct {
        int allowed;
        int maxResolution;
        double maxSize;
        TImageDataEx image;
        bool accepted;
        const char* message;
    } cases[] = {
        {3, 0, 0, page(10, 10, imaging::ifR8G8B8, 72, 72), false, "Для обраного формату кольорові зображення не припустимі."},
        {5, 0, 0, page(10, 10, imaging::ifGray8, 72, 72), false,
         "Для обраного формату зображення у відтінках сірого не припустимі."},
        {6, 0, 0, page(10, 10, imaging::ifBinary, 72, 72), false, "Для обраного формату монохромні зображення не припустимі."},
        {7, 300, 0, page(10, 10, imaging::ifGray8, 300, 600), false,
         "Максимальна роздільна здатність зображення для обраного формату не повинна перевищувати 300 пікселів на дюйм."},
        {7, 300, 0, page(10, 10, imaging::ifGray8, 300, 300), true, ""},
        {7, 0, 2.0, page(2000, 1000, imaging::ifGray8, 72, 72), true, ""},
        {7, 0, 2.0, page(2000, 1001, imaging::ifGray8, 72, 72), false,
         "Максимальний розмір зображення для обраного формату не повинен перевищувати 2,0 мегапікселів."},
    };
    for (const auto& c : cases) {
        format.AllowedImageTypes = c.allowed;
        format.MaxImageResolution = c.maxResolution;
        format.MaxOriginalSize = c.maxSize;
        TDocOriginalElementData element;
        // The element only points at the format, which is a local declared before the loop and so
        // outlives each element.
        element.Format = &format;
        // A new answerer for each case keeps the texts of earlier cases out of the comparison
        // below.
        ModalAnswerer answers;
        EXPECT_EQ(element.ValidateImage(nullptr, c.image), c.accepted) << c.message;
        EXPECT_EQ(answers.Texts(), c.accepted ? QStringList() : QStringList{QString::fromUtf8(c.message)});
        // The same image is checked again after Clear, so pages refused a moment ago must now
        // pass.
        element.Clear();
        EXPECT_TRUE(element.ValidateImage(nullptr, c.image)) << "a cleared record has no format";
    }
    TDocOriginalElementData element;
    // SetPosition reports whether the position changed: the first call moves the element to 2, the
    // second finds it there already.
    EXPECT_TRUE(element.SetPosition(2));
    EXPECT_FALSE(element.SetPosition(2));
    EXPECT_EQ(element.Order, 2);
}

// A page of an original carries rights of its own: the viewer grants what either the page or
// the viewer allows, from a new record, a cleared one and one made by the record itself.
TEST(ImageOriginalPages, APageRecordCarriesRightsOfItsOwn)
{
    TDocOriginalElementData element;
    EXPECT_TRUE(element.PersonalRights) << "new";
    EXPECT_TRUE(static_cast<TImageRecData&>(*element.CreateInstance()).PersonalRights) << "made by the record";
    // Set to false first, so that the check after Clear can't pass on the value left from
    // construction.
    element.PersonalRights = false;
    element.Clear();
    EXPECT_TRUE(element.PersonalRights) << "cleared";
}

TEST(ImageOriginalPages, TheViewersRightsFollowTheStoredRights)
{
    // Each access bit is tried alone: 2 gives print, 4 and the sign bit both give export, 8 gives
    // scan, import and edit together, 16 gives delete, and 1 gives nothing. An access of -1 has
    // all bits set and yields 0x77. Read-only takes away what bits 8 and 16 grant, so 0x77 falls
    // to 0x60.
    const struct {
        std::int32_t access;
        bool readOnly;
        std::uint8_t rights;
    } cases[] = {
        {-1, false, 0x77}, {-1, true, 0x60}, {2, false, irPrint}, {4, false, irExport},
        {std::int32_t(0x80000000u), false, irExport}, {8, false, irScan | irImport | irEdit}, {8, true, 0},
        {16, false, irDelete}, {16, true, 0}, {1, false, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ViewerRightsOfAccess(c.access, c.readOnly), c.rights) << c.access << ' ' << c.readOnly;
}

TEST(ImageOriginalPages, APageIsStoredByItsFormatAndReadBackWithItsResolution)
{
    // In the second case 300 dpi is 118.11 dots per centimetre, stored as 118. Reading back gives
    // 118 x 2.54 = 299.72, which must be rounded to 300, not cut to 299. The unequal 200 by 100
    // shows that the axes aren't swapped.
    const struct {
        int subType;
        int xDpi, yDpi;
        int readX, readY;   // what comes back, in whole pixels per inch
    } cases[] = {
        {0, 300, 300, 300, 300},
        {1, 300, 300, 300, 300},   // 118 dots per centimetre
        {2, 200, 100, 200, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subType);
        TDocOriginalFormatData format;
        format.SubType = c.subType;
        format.Compression = 2;
        const TImageDataEx image = page(64, 48, imaging::ifR8G8B8, c.xDpi, c.yDpi);
        QByteArray blob;
        QBuffer out(&blob);
        out.open(QIODevice::WriteOnly);
        std::int32_t checksum = 0;
        std::int32_t size = 0;
        ModalAnswerer answers;
        ASSERT_TRUE(EncodeImageElement(nullptr, format, image, out, checksum, size));
        // The blob is read through a copy because the output buffer still has the original open
        // for writing.
        QByteArray stored = blob;
        QBuffer in(&stored);
        in.open(QIODevice::ReadOnly);
        QBuffer plain;
        plain.open(QIODevice::ReadWrite);
        DecompressOriginalStream(in, plain);
        EXPECT_EQ(size, plain.size()) << "the size of the file, not of the blob";
        // Rewound so that the checksum is taken from the first byte, wherever decompression left
        // the position.
        plain.seek(0);
        EXPECT_EQ(checksum, OriginalStreamChecksum(plain));

        TImageDataEx back;
        ASSERT_TRUE(DecodeImageElement(nullptr, format, blob, checksum, size, back));
        EXPECT_EQ(back.Image.Width(), 64);
        EXPECT_EQ(back.XDpi, c.readX);
        EXPECT_EQ(back.YDpi, c.readY);
        TImageDataEx damaged;
        // The blob and size are the good ones, so a checksum off by one must be enough to fail the
        // decoding.
        EXPECT_FALSE(DecodeImageElement(nullptr, format, blob, checksum + 1, size, damaged));
        EXPECT_EQ(answers.Texts(), QStringList()) << "a damaged page fails without a message of its own";
    }
}

// A TIFF format compressing by JPEG keeps the TIFF writer's own quality: the format's JPEG
// quality is for JPEG pages only, whatever it holds.
TEST(ImageOriginalPages, ATiffPageKeepsTheWritersOwnJpegQuality)
{
    TImageDataEx image = page(120, 90, imaging::ifR8G8B8, 150, 150);
    // The pixels vary strongly because a flat page would compress to nearly the same size at any
    // quality, and the JPEG comparison below would have nothing to show.
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x)
            image.Image.Pixels.setPixel(x, y, qRgb((x * 7 + y * 3) & 255, (x * x + y) & 255, (x ^ y) & 255));
    // Returns the size of the encoded file, which stands in for the quality the writer really
    // used.
    const auto stored = [&image](int subType, int quality) {
        TDocOriginalFormatData format;
        format.SubType = subType;
        format.StoreTIFFCompression = 4;
        format.StoreJPEGQuality = quality;
        QByteArray blob;
        QBuffer out(&blob);
        out.open(QIODevice::WriteOnly);
        std::int32_t checksum = 0, size = 0;
        EXPECT_TRUE(EncodeImageElement(nullptr, format, image, out, checksum, size));
        return size;
    };
    // Equal sizes at qualities 5 and 100 show that the format's value doesn't reach the TIFF
    // writer. The JPEG comparison after it proves that the same pixels do react to quality.
    EXPECT_EQ(stored(2, 5), stored(2, 100));
    EXPECT_LT(stored(1, 5), stored(1, 100)) << "a JPEG page takes the format's quality";
}

}
