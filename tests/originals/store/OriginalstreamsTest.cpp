// The stored form of an element: the very bytes zlib makes for each compression setting and for
// an empty element, read back by one reader; the checksum as zlib's CRC-32, from anywhere in the
// stream; damage (a length word unlike the element's size, past 4 GiB, a stream ended early)
// raised before anything is allocated for it.
#include "originals/store/Originalstreams.h"

#include <QBuffer>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace {

const QByteArray kElement = QByteArrayLiteral("roradozuro originals roradozuro originals roradozuro originals ");

QByteArray compressed(const QByteArray& element, int setting)
{
    QByteArray source = element;
    QBuffer in(&source);
    in.open(QIODevice::ReadOnly);
    if (element.size() > 5)
        in.seek(5);   // read from the start whatever the position
    QByteArray out;
    QBuffer blob(&out);
    blob.open(QIODevice::WriteOnly);
    CompressOriginalStream(in, blob, setting);
    return out;
}

QByteArray decompressed(QByteArray stored, qint64 expectedSize = -1)
{
    QBuffer blob(&stored);
    blob.open(QIODevice::ReadOnly);
    QByteArray out("left over");
    QBuffer bytes(&out);
    bytes.open(QIODevice::ReadWrite);
    DecompressOriginalStream(blob, bytes, expectedSize);
    EXPECT_EQ(bytes.pos(), 0);
    return out;
}

TEST(OriginalStreams, EverySettingWritesZlibsOwnBytesAndReadsBack)
{
    struct Case {
        int setting;
        const char* hex;
    };
    const Case cases[] = {
        {0, "7801014700b8ff3f00000000000000726f7261646f7a75726f206f726967696e616c7320726f7261646f7a75726f206f726967"
            "696e616c7320726f7261646f7a75726f206f726967696e616c73204043195d"},
        {1, "7801b3678080a2fca2c494fcaad2a27c85fca2ccf4ccbcc49c6205e205014043195d"},
        {2, "789cb3678080a2fca2c494fcaad2a27c85fca2ccf4ccbcc49c6205e205014043195d"},
        {3, "78dab3678080a2fca2c494fcaad2a27c85fca2ccf4ccbcc49c6205e205014043195d"},
    };
    for (const Case& c : cases) {
        const QByteArray stored = compressed(kElement, c.setting);
        EXPECT_EQ(stored.toHex(), QByteArray(c.hex)) << c.setting;
        EXPECT_EQ(decompressed(stored, kElement.size()), kElement) << c.setting;
    }
}

// A file that held a longer element before keeps nothing of it past the new one.
TEST(OriginalStreams, AFileDestinationHoldsExactlyTheElement)
{
    const QByteArray stored = compressed(kElement, 2);
    QByteArray source = stored;
    QBuffer blob(&source);
    blob.open(QIODevice::ReadOnly);
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(QByteArray(3 * kElement.size(), 'x'));
    DecompressOriginalStream(blob, file, kElement.size());
    EXPECT_EQ(file.pos(), 0);
    EXPECT_EQ(file.readAll(), kElement);
}

TEST(OriginalStreams, AnEmptyElementIsTheStreamOfEightZeroBytes)
{
    const QByteArray stored = compressed(QByteArray(), 0);
    EXPECT_EQ(stored.toHex(), QByteArray("7801010800f7ff000000000000000000080001"));
    EXPECT_TRUE(decompressed(stored, 0).isEmpty());
    QBuffer empty;
    empty.open(QIODevice::ReadWrite);
    EXPECT_EQ(OriginalStreamChecksum(empty), 0);
}

TEST(OriginalStreams, TheChecksumIsZlibsCrcOfTheWholeStreamFromAnyPosition)
{
    QByteArray digits("123456789");
    QBuffer stream(&digits);
    stream.open(QIODevice::ReadOnly);
    stream.seek(4);
    EXPECT_EQ(OriginalStreamChecksum(stream), static_cast<std::int32_t>(0xCBF43926u));
    EXPECT_EQ(stream.pos(), 4);

    QByteArray element = kElement;
    QBuffer other(&element);
    other.open(QIODevice::ReadOnly);
    EXPECT_EQ(OriginalStreamChecksum(other), -341502805);   // stored signed
}

TEST(OriginalStreams, DamageIsRaisedAndNeverAllocated)
{
    const QByteArray stored = compressed(kElement, 2);
    // Another size than the element's.
    EXPECT_THROW(decompressed(stored, kElement.size() + 1), EOriginalStreamError);
    // A stream cut short, and bytes that are no zlib stream at all.
    EXPECT_THROW(decompressed(stored.left(stored.size() / 2)), EOriginalStreamError);
    EXPECT_THROW(decompressed(QByteArray("not a zlib stream")), EOriginalStreamError);
    EXPECT_THROW(decompressed(QByteArray()), EOriginalStreamError);

    // A length word past 4 GiB (or negative) is refused before the destination grows.
    for (const quint64 length : {quint64(5) << 30, ~quint64(0)}) {
        QByteArray content(8, '\0');
        for (int i = 0; i < 8; ++i)
            content[i] = char((length >> (8 * i)) & 0xFF);
        const QByteArray blob = qCompress(content).mid(4);   // qCompress: 4-byte size, then zlib
        QByteArray stored2 = blob;
        QBuffer in(&stored2);
        in.open(QIODevice::ReadOnly);
        QBuffer out;
        out.open(QIODevice::ReadWrite);
        EXPECT_THROW(DecompressOriginalStream(in, out), EOriginalStreamError);
        EXPECT_EQ(out.size(), 0);
    }
}

}
