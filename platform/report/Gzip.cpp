/*
 * Packs and unpacks whole byte strings in memory with zlib; input and output are never streamed to
 * the caller, so a failure yields no partial result.
 */
#include "platform/report/Gzip.h"

#include <zlib.h>

namespace rzreport {

QByteArray GzipCompress(const QByteArray& data)
{
    z_stream stream{};
    // 15 window bits + 16: a gzip header and trailer instead of the zlib ones.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out;
    // The output is sized for the worst case up front, so a single deflate call can finish the
    // stream; anything but Z_STREAM_END counts as failure.
    out.resize(int(deflateBound(&stream, uLong(data.size()))) + 32);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int rc = deflate(&stream, Z_FINISH);
    const auto written = stream.total_out;
    deflateEnd(&stream);
    if (rc != Z_STREAM_END)
        return {};
    out.resize(int(written));
    return out;
}

bool GzipUncompress(const QByteArray& data, QByteArray& out, qsizetype limit, bool* tooLarge)
{
    if (!IsGzip(data))
        return false;
    if (tooLarge)
        *tooLarge = false;
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 16) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    QByteArray result;
    char buffer[65536];
    int rc = Z_OK;
    // Truncated input ends the loop too: with nothing left to read, inflate makes no progress and
    // returns Z_BUF_ERROR.
    while (rc == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        rc = inflate(&stream, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END)
            break;
        const qsizetype got = qsizetype(sizeof buffer - stream.avail_out);
        // Checked before appending, so result never passes the limit and the subtraction stays
        // non-negative for a non-negative limit. With a limit of 100000, a first full block of
        // 65536 fits and a second exceeds the remaining 34464.
        if (got > limit - result.size()) {
            if (tooLarge)
                *tooLarge = true;
            rc = Z_BUF_ERROR;
            break;
        }
        result.append(buffer, got);
    }
    inflateEnd(&stream);
    if (rc != Z_STREAM_END)
        return false;
    out = result;
    return true;
}

bool IsGzip(const QByteArray& data)
{
    return data.size() >= 2 && quint8(data[0]) == 0x1f && quint8(data[1]) == 0x8b;
}

}
