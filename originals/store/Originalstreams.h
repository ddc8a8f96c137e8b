#pragma once
// The stored form of one element of an original (a page or a file): a zlib stream (RFC 1950,
// window bits 15, memory level 8) whose content is the number N of the element's bytes as a
// signed 64-bit little-endian integer followed by those N bytes, and the element's checksum,
// the CRC-32 of the N bytes (zlib's crc32), kept as a signed 32-bit integer. The routines stream
// through fixed buffers.
#include <QIODevice>
#include <QString>

#include <cstdint>
#include <stdexcept>

// A stored element that cannot be read back: not a zlib stream, ended early, or a length word
// that does not fit the element (another size than the one recorded, or more than 4 GiB).
class EOriginalStreamError : public std::runtime_error {
public:
    explicit EOriginalStreamError(const QString& message);
    QString Message() const { return QString::fromUtf8(what()); }
};

// The zlib level of a format's compression setting: 0 stored, 1 best speed, 2 zlib's default,
// 3 best compression; another setting counts as 2.
int OriginalCompressionLevel(int setting);

// Writes the stored form of the source's whole content (read from its start whatever its
// position) at the destination's current position; answers the content's checksum.
std::int32_t CompressOriginalStream(QIODevice& source, QIODevice& destination, int setting);

// Reads the stored form from the blob's start and leaves exactly the element's bytes in the
// destination: its size becomes N and its position 0. With expectedSize 0 or more, a length word
// other than it is damage; a length word past 4 GiB always is, and nothing is allocated for it.
// Damage raises EOriginalStreamError.
void DecompressOriginalStream(QIODevice& blob, QIODevice& destination, qint64 expectedSize = -1);
// The same through a fixed buffer: the element's bytes written at the destination's current
// position as they are unpacked, which suits a destination of any size; answers their checksum.
std::int32_t InflateOriginalStream(QIODevice& blob, QIODevice& destination, qint64 expectedSize = -1);

// The checksum of the stream's whole content; its position is the same afterwards.
std::int32_t OriginalStreamChecksum(QIODevice& stream);
