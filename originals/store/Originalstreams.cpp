/*
 * Packs an element into one zlib stream, length word first and content after it, and unpacks it
 * again. Compression feeds both parts through the same deflate state and takes the CRC-32 of the
 * content alone. Both unpacking routines rewind the blob, let an Inflater read the length through
 * readLength, and go on with the same Inflater for the content. Failures in these steps end in
 * fail, which throws EOriginalStreamError.
 */
#include "originals/store/Originalstreams.h"

#include <QBuffer>
#include <QFileDevice>

#include <zlib.h>

#include <array>
#include <vector>

namespace {

// Upper limit for a length word, checked before any buffer or file is sized by it.
constexpr qint64 kMaxElementSize = qint64(1) << 32;   // 4 GiB
constexpr int kChunk = 65535;

// Never returns, so callers need no code after it for the failed case.
void fail(const char* text)
{
    throw EOriginalStreamError(QString::fromUtf8(text));
}

// A device may take only part of the data, so the rest is offered again. A write of zero bytes
// counts as failure, otherwise the loop could run forever.
void writeAll(QIODevice& destination, const char* data, qint64 size)
{
    while (size > 0) {
        const qint64 written = destination.write(data, size);
        if (written <= 0)
            fail("Помилка запису даних оригіналу");
        data += written;
        size -= written;
    }
}

// Deflates what the stream holds into the destination; flush Z_FINISH ends the stream.
void deflateInto(z_stream& z, QIODevice& destination, int flush)
{
    std::array<unsigned char, kChunk> out{};
    // A completely filled output buffer means zlib may hold more, so the loop goes on until some
    // room is left over. If the output ended exactly at the buffer's edge, the extra call yields
    // nothing and zlib may answer Z_BUF_ERROR; that is harmless, which is why only Z_STREAM_ERROR
    // fails.
    do {
        z.next_out = out.data();
        z.avail_out = out.size();
        const int rc = deflate(&z, flush);
        if (rc == Z_STREAM_ERROR)
            fail("Помилка стиснення даних оригіналу");
        writeAll(destination, reinterpret_cast<const char*>(out.data()), qint64(out.size() - z.avail_out));
    } while (z.avail_out == 0);
}

// Reads inflated bytes from the blob: exactly `size` of them into `target`, or damage.
class Inflater {
public:
    explicit Inflater(QIODevice& blob) : blob_(blob)
    {
        if (inflateInit(&z_) != Z_OK)
            fail("Помилка розпакування даних оригіналу");
    }
    ~Inflater() { inflateEnd(&z_); }
    // A copy would release the same zlib state a second time in its destructor.
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Input that one call does not use stays in in_ for the next. That is how the eight length
    // bytes and then the content can be read by separate calls from one continuous stream.
    void read(char* target, qint64 size)
    {
        while (size > 0) {
            if (z_.avail_in == 0) {
                const qint64 got = blob_.read(reinterpret_cast<char*>(in_.data()), in_.size());
                if (got <= 0)
                    fail("Дані оригіналу пошкоджені: потік закінчився передчасно");
                z_.next_in = in_.data();
                z_.avail_in = uInt(got);
            }
            // Capped because zlib counts output in a uInt, while size may be larger than that type
            // holds.
            const uInt want = uInt(std::min<qint64>(size, kChunk));
            z_.next_out = reinterpret_cast<unsigned char*>(target);
            z_.avail_out = want;
            const int rc = inflate(&z_, Z_NO_FLUSH);
            const qint64 produced = qint64(want - z_.avail_out);
            target += produced;
            size -= produced;
            // The stream may end exactly with the last wanted byte; ending while bytes are still
            // due is damage.
            if (rc == Z_STREAM_END && size > 0)
                fail("Дані оригіналу пошкоджені: потік закінчився передчасно");
            if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
                fail("Дані оригіналу пошкоджені");
            // Z_BUF_ERROR means no progress was possible. With the input used up this is normal
            // and the next pass reads more; with input still waiting it would repeat without end.
            if (rc == Z_BUF_ERROR && z_.avail_in != 0)
                fail("Дані оригіналу пошкоджені");
        }
    }

private:
    // Held by reference, so the blob must outlive the Inflater.
    QIODevice& blob_;
    z_stream z_{};
    std::array<unsigned char, kChunk> in_{};
};

} // namespace

// Kept as UTF-8 in the base class, which is the encoding Message() expects when it turns what()
// back into a QString.
EOriginalStreamError::EOriginalStreamError(const QString& message) : std::runtime_error(message.toStdString()) {}

int OriginalCompressionLevel(int setting)
{
    switch (setting) {
    case 0:
        return Z_NO_COMPRESSION;
    case 1:
        return Z_BEST_SPEED;
    case 3:
        return Z_BEST_COMPRESSION;
    default:
        return Z_DEFAULT_COMPRESSION;
    }
}

std::int32_t CompressOriginalStream(QIODevice& source, QIODevice& destination, int setting)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    z_stream z{};
    if (deflateInit2(&z, OriginalCompressionLevel(setting), Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        fail("Помилка стиснення даних оригіналу");
    // deflateInit2 has allocated by now, and reading or writing may throw, so the state is
    // released on both ways out.
    try {
        // The length goes out ahead of the content, so it is taken from size() and not counted
        // while reading. The source must therefore know its size and allow seeking.
        const qint64 size = source.size();
        std::array<unsigned char, 8> length{};
        // Lowest byte first: 300 is 0x12C and becomes 2C 01 followed by six zero bytes.
        for (int i = 0; i < 8; ++i)
            length[i] = static_cast<unsigned char>((quint64(size) >> (8 * i)) & 0xFF);
        z.next_in = length.data();
        z.avail_in = length.size();
        deflateInto(z, destination, Z_NO_FLUSH);
        source.seek(0);
        std::vector<char> in(kChunk);
        for (;;) {
            const qint64 got = source.read(in.data(), kChunk);
            if (got < 0)
                fail("Помилка читання даних оригіналу");
            if (got == 0)
                break;
            // Taken over the plain content only; the length word is not part of the checksum.
            crc = crc32(crc, reinterpret_cast<const Bytef*>(in.data()), uInt(got));
            z.next_in = reinterpret_cast<unsigned char*>(in.data());
            z.avail_in = uInt(got);
            deflateInto(z, destination, Z_NO_FLUSH);
        }
        // All input has been consumed; the last call only flushes what zlib still holds and writes
        // the stream's end.
        z.next_in = nullptr;
        z.avail_in = 0;
        deflateInto(z, destination, Z_FINISH);
    } catch (...) {
        deflateEnd(&z);
        throw;
    }
    deflateEnd(&z);
    // Narrowed to 32 bits first, then reinterpreted as signed: a CRC of 0xFFFFFFFF is returned as
    // -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(crc));
}

namespace {

// The length word at the stream's start, checked against the element.
qint64 readLength(Inflater& inflater, qint64 expectedSize)
{
    std::array<unsigned char, 8> length{};
    inflater.read(reinterpret_cast<char*>(length.data()), 8);
    quint64 n = 0;
    // Starts from the highest byte, undoing the order used when writing: 2C 01 and six zeros give
    // 300 again.
    for (int i = 7; i >= 0; --i)
        n = (n << 8) | length[i];
    const qint64 size = qint64(n);
    // A word with its top bit set turns negative here and is refused along with the oversized
    // ones. A negative expectedSize switches the comparison off.
    if (size < 0 || size > kMaxElementSize || (expectedSize >= 0 && size != expectedSize))
        fail("Дані оригіналу пошкоджені: довжина не відповідає елементу");
    return size;
}

// The element's bytes written at the destination's position a chunk at a time; their checksum.
std::int32_t inflateInto(Inflater& inflater, qint64 size, QIODevice& destination)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    std::vector<char> chunk(kChunk);
    for (qint64 left = size; left > 0;) {
        // 100000 bytes, for example, pass as 65535 and then 34465.
        const qint64 part = std::min<qint64>(left, kChunk);
        inflater.read(chunk.data(), part);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(chunk.data()), uInt(part));
        writeAll(destination, chunk.data(), part);
        left -= part;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(crc));
}

} // namespace

void DecompressOriginalStream(QIODevice& blob, QIODevice& destination, qint64 expectedSize)
{
    blob.seek(0);
    Inflater inflater(blob);
    const qint64 size = readLength(inflater, expectedSize);
    if (auto* buffer = qobject_cast<QBuffer*>(&destination)) {
        // A buffer is sized once and filled in place.
        buffer->buffer().resize(size);
        // Unpacks straight into the byte array without a chunk between. If damage is found midway,
        // the buffer already has its full size but only part of its content.
        inflater.read(buffer->buffer().data(), size);
        buffer->seek(0);
        return;
    }
    destination.seek(0);
    inflateInto(inflater, size, destination);
    // A file that held a longer element keeps nothing of it past this one.
    if (auto* file = qobject_cast<QFileDevice*>(&destination))
        file->resize(size);
    destination.seek(0);
}

std::int32_t InflateOriginalStream(QIODevice& blob, QIODevice& destination, qint64 expectedSize)
{
    blob.seek(0);
    Inflater inflater(blob);
    // The length has to come off the stream before the content. The destination is neither rewound
    // nor cut to size here, unlike in DecompressOriginalStream.
    return inflateInto(inflater, readLength(inflater, expectedSize), destination);
}

std::int32_t OriginalStreamChecksum(QIODevice& stream)
{
    // Remembered so that a caller in the middle of reading can go on from the same place.
    const qint64 position = stream.pos();
    stream.seek(0);
    uLong crc = crc32(0L, Z_NULL, 0);
    std::vector<char> chunk(kChunk);
    for (;;) {
        const qint64 got = stream.read(chunk.data(), kChunk);
        if (got <= 0)
            break;
        crc = crc32(crc, reinterpret_cast<const Bytef*>(chunk.data()), uInt(got));
    }
    stream.seek(position);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(crc));
}
