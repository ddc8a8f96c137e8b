/*
 * Holds page images with their colour class and resolution, adjusts their tones and stores them in
 * temporary files. WriteTempImage sends a header, the packed pixels and any palette through
 * Deflater; LoadTempImageFile opens such a file and ReadTempImage takes the same parts back
 * through Inflater in the same order, so the two sides must change together. The tone functions
 * work on one colour at a time, and LevelsTransform depends on a shared table that SetLevelsParams
 * must fill beforehand.
 */
#include "originals/images/DocImageData.h"

#include "platform/SysUtils.h"

#include <QFile>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <zlib.h>

using namespace imaging;

// Sets the same defaults as the member initialisers of TImageDataEx; FreeImageEx returns to them
// too, so the three places have to agree.
void InitImageEx(TImageDataEx& image)
{
    InitImage(image.Image);
    image.ColorClass = ccGray;
    image.XDpi = 72;
    image.YDpi = 72;
}

void FreeImageEx(TImageDataEx& image)
{
    FreeImage(image.Image);
    image.ColorClass = ccGray;
    image.XDpi = 72;
    image.YDpi = 72;
}

void CloneImageEx(const TImageDataEx& source, TImageDataEx& target)
{
    // The target's pixels are released before the source's are copied, so source and target must
    // be different objects.
    FreeImage(target.Image);
    CloneImage(source.Image, target.Image);
    target.ColorClass = source.ColorClass;
    target.XDpi = source.XDpi;
    target.YDpi = source.YDpi;
}

void AssignImageEx(const TImageDataEx& source, TImageDataEx& target)
{
    // A member-wise assignment: the source is const and keeps its own fields.
    target = source;
}

int32_t ColorClassOfFormat(int32_t format)
{
    // Binary is tested first, so it gets the black-and-white class whatever IsGrayFormat says of
    // it.
    if (format == ifBinary)
        return ccBlackWhite;
    return IsGrayFormat(format) ? ccGray : ccColor;
}

// ---- TImageRecData ---------------------------------------------------------------------------

TImageRecData::TImageRecData()
{
    // The qualified name calls the base version directly; this class's own fields already have
    // their initial values.
    TBaseIdData::Clear();
}

bool TImageRecData::ValidateImage(QWidget*, const TImageDataEx&)
{
    return true;
}

bool TImageRecData::SetPosition(int)
{
    // No position is kept here, so there is never a new value to report and no page is rewritten
    // on this account.
    return false;
}

// ---- TImageListData --------------------------------------------------------------------------

TImageListData::TImageListData()
{
    // Has to come before Clear, which frees the image and so needs an initialised one.
    InitImageEx(Image);
    Clear();
}

TImageListData::~TImageListData() = default;

void TImageListData::Clear()
{
    State = psUnchanged;
    FreeImageEx(Image);
    // The record is null until someone assigns it, as during the constructor's own call. An
    // existing record is emptied but stays attached.
    if (RecData)
        RecData->Clear();
    Cached = false;
    Dirty = false;
    // Forgets the name only; the file on disk is not removed.
    FileName.clear();
}

// ---- Pixel functions -------------------------------------------------------------------------

TColorFPRec SaturationTransform(const TColorFPRec& color, float amount, float, float)
{
    TColorFPRec result = color;
    if (amount == 0)
        return result;
    // An amount of -1 turns the colour to its gray mean; a positive amount pushes the channels
    // away from it.
    amount = std::clamp(amount, -1.0f, 1.0f);
    const float gray = (color.R + color.G + color.B) / 3;
    const float channels[3] = {color.B, color.G, color.R};
    // Lowers a positive amount to the largest that keeps all channels within 0 to 1, so that the
    // hue is not bent by clipping one of them. For R 0.8, G 0.4, B 0.3 the mean is 0.5 and red
    // allows 0.2 / 0.3, so an amount of 1 becomes about 0.67 and red ends at 1.
    for (float channel : channels) {
        const float d = channel - gray;
        if (d != 0 && amount > 0)
            amount = std::min(amount, d > 0 ? (1 - channel) / d : -channel / d);
    }
    result.B = color.B + (color.B - gray) * amount;
    result.G = color.G + (color.G - gray) * amount;
    result.R = color.R + (color.R - gray) * amount;
    return result;
}

void FindAutoLevels(const int64_t (&histogram)[256], float& low, float& high, float blackThreshold,
                    float whiteThreshold)
{
    low = 0;
    high = 1;
    // An empty histogram has no peak to measure against and leaves the full range 0 to 1.
    const int64_t peak = *std::max_element(std::begin(histogram), std::end(histogram));
    if (peak == 0)
        return;
    // With a peak of 200 and thresholds of 5, a bin needs a count of 10. If bins 51 and 204 are
    // the outermost such bins, low is 0.2 and high is 0.8.
    const double scale = 100.0 / double(peak);
    int found = -1;
    for (int i = 0; i < 256; ++i)
        if (histogram[i] * scale >= blackThreshold) {
            found = i;
            low = float(i / 255.0);
            break;
        }
    if (found > 254)
        return;
    // Stops above the black bin, so high stays greater than low; if no bin there qualifies, high
    // remains 1.
    for (int i = 255; i > std::max(found, -1) && i >= 0; --i)
        if (histogram[i] * scale >= whiteThreshold) {
            high = float(i / 255.0);
            break;
        }
}

namespace {

struct LevelsParams {
    float low = 0, high = 1, gamma = 1;
};
// Nine values do not fit the three float parameters of a transform, so they wait here. Set them
// before a pass starts and leave them alone while it runs.
LevelsParams levels[3];

float level(float channel, const LevelsParams& p)
{
    // Also keeps a negative base away from pow. Above low, gamma is the exponent itself: with low
    // 0, high 1 and gamma 2, a channel of 0.5 becomes 0.25.
    if (channel <= p.low)
        return 0;
    return float(std::pow((channel - p.low) / (p.high - p.low), p.gamma));
}

}

void SetLevelsParams(int channel, float low, float high, float gamma)
{
    if (channel < 0 || channel > 2)
        return;
    levels[channel] = {low, high, gamma};
}

TColorFPRec LevelsTransform(const TColorFPRec& color, float, float, float)
{
    TColorFPRec result = color;
    result.B = level(color.B, levels[0]);
    result.G = level(color.G, levels[1]);
    result.R = level(color.R, levels[2]);
    return result;
}

// ---- Temporary files -------------------------------------------------------------------------

namespace {

constexpr int kMaxSide = 65535;
// The buffer is a member, so a Deflater or Inflater declared locally takes over 64 KB of stack.
constexpr int kChunk = 1 << 16;

int zlibLevel(int level)
{
    switch (level) {
    case tclNone: return Z_NO_COMPRESSION;
    case tclFastest: return Z_BEST_SPEED;
    case tclMax: return Z_BEST_COMPRESSION;
    default: return Z_DEFAULT_COMPRESSION;
    }
}

// The first failure is remembered in ok_, and later calls then return false at once. Only finish
// writes the end of the zlib stream; the destructor just releases zlib's memory.
class Deflater {
public:
    Deflater(QIODevice& out, int level) : out_(out)
    {
        ok_ = deflateInit(&z_, zlibLevel(level)) == Z_OK;
    }
    ~Deflater() { deflateEnd(&z_); }
    bool write(const void* data, size_t size) { return pump(data, size, Z_NO_FLUSH); }
    bool finish() { return pump(nullptr, 0, Z_FINISH); }

private:
    bool pump(const void* data, size_t size, int flush)
    {
        if (!ok_)
            return false;
        z_.next_in = static_cast<Bytef*>(const_cast<void*>(data));
        z_.avail_in = uInt(size);
        int status;
        // A full output buffer means deflate may hold more, so it is called again; when finishing,
        // the loop goes on until zlib reports the stream's end.
        do {
            z_.next_out = reinterpret_cast<Bytef*>(buffer_);
            z_.avail_out = sizeof buffer_;
            status = deflate(&z_, flush);
            const qint64 count = qint64(sizeof buffer_ - z_.avail_out);
            if (count && out_.write(buffer_, count) != count)
                return ok_ = false;
        } while (z_.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
        return true;
    }
    QIODevice& out_;
    z_stream z_{};
    bool ok_ = false;
    char buffer_[kChunk];
};

class Inflater {
public:
    explicit Inflater(QIODevice& in) : in_(in)
    {
        if (inflateInit(&z_) != Z_OK)
            throw Exception(QStringLiteral("zlib"));
    }
    ~Inflater() { inflateEnd(&z_); }
    // Reads exactly `size` bytes or throws.
    void read(void* data, size_t size)
    {
        z_.next_out = static_cast<Bytef*>(data);
        z_.avail_out = uInt(size);
        while (z_.avail_out > 0) {
            // Input left over from one read serves the next, so the device is usually ahead of the
            // data handed out.
            if (z_.avail_in == 0) {
                const qint64 count = in_.read(buffer_, sizeof buffer_);
                if (count <= 0)
                    throw Exception(QStringLiteral("Неочікуваний кінець файлу зображення"));
                z_.next_in = reinterpret_cast<Bytef*>(buffer_);
                z_.avail_in = uInt(count);
            }
            const int status = inflate(&z_, Z_NO_FLUSH);
            // The stream may end exactly when the request is filled; ending earlier means that
            // data is missing.
            if (status == Z_STREAM_END && z_.avail_out > 0)
                throw Exception(QStringLiteral("Неочікуваний кінець файлу зображення"));
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
                throw Exception(QStringLiteral("Файл зображення пошкоджений"));
        }
    }
    int32_t readInt()
    {
        uchar bytes[4];
        read(bytes, 4);
        return qFromLittleEndian<int32_t>(bytes);
    }

private:
    QIODevice& in_;
    z_stream z_{};
    char buffer_[kChunk];
};

}

bool WriteTempImage(QIODevice& stream, const TImageDataEx& image, int level)
{
    if (!TestImage(image.Image))
        return false;
    const QByteArray bits = PackedBits(image.Image);
    // Seven 32-bit values, 28 bytes, written as little-endian whatever the machine. ReadTempImage
    // relies on this order.
    const int32_t header[7] = {image.ColorClass, image.XDpi, image.YDpi, image.Image.Width(),
                               image.Image.Height(), image.Image.Format, int32_t(bits.size())};
    uchar bytes[sizeof header];
    for (int i = 0; i < 7; ++i)
        qToLittleEndian(header[i], bytes + 4 * i);
    Deflater z(stream, level);
    bool ok = z.write(bytes, sizeof bytes) && z.write(bits.constData(), size_t(bits.size()));
    const int entries = FormatPaletteEntries(image.Image.Format);
    if (ok && entries > 0) {
        // The reader expects the format's full entry count, so a shorter colour table is padded
        // with zeros: 256 entries always take 1024 bytes.
        QByteArray palette(entries * 4, '\0');
        const QList<QRgb> table = image.Image.Pixels.colorTable();
        for (int i = 0; i < entries && i < table.size(); ++i)
            qToLittleEndian<quint32>(table[i], palette.data() + 4 * i);
        ok = z.write(palette.constData(), size_t(palette.size()));
    }
    return z.finish() && ok;
}

bool ReadTempImage(QIODevice& stream, TImageDataEx& image)
{
    // The old pixels go before anything is read, so a failed read does not bring them back.
    if (TestImage(image.Image))
        FreeImageEx(image);
    Inflater z(stream);
    // Declarators are initialised from left to right, which guarantees that the fields are read in
    // the order they were written.
    const int32_t colorClass = z.readInt(), xDpi = z.readInt(), yDpi = z.readInt(), width = z.readInt(),
                  height = z.readInt(), format = z.readInt(), size = z.readInt();
    // A damaged header must not make us allocate or read a wrong amount.
    if (FormatBitsPerPixel(format) == 0 || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide
        || size < 1 || int64_t(size) != FormatLineBytes(format, width) * height
        || FormatPaletteEntries(format) > 256)
        return false;
    QByteArray bits(size, Qt::Uninitialized);
    z.read(bits.data(), size_t(size));
    // Built apart from the result, so image receives the pixels and fields only once the palette
    // too has been read.
    TImageData pixels;
    if (!SetPackedBits(pixels, width, height, format, bits))
        return false;
    const int entries = FormatPaletteEntries(format);
    if (entries > 0) {
        QByteArray palette(entries * 4, Qt::Uninitialized);
        z.read(palette.data(), size_t(palette.size()));
        QList<QRgb> table(entries);
        for (int i = 0; i < entries; ++i)
            table[i] = qFromLittleEndian<quint32>(palette.constData() + 4 * i);
        pixels.Pixels.setColorTable(table);
    }
    image.Image = pixels;
    image.ColorClass = colorClass;
    image.XDpi = xDpi;
    image.YDpi = yDpi;
    return TestImage(image.Image);
}

bool LoadTempImageFile(const QString& fileName, TImageDataEx& image)
{
    if (fileName.isEmpty())
        return TestImage(image.Image) && image.Image.Size() > 0;
    QFile file(fileName);
    // Failure to open throws, while false is left for a file whose header or pixels are refused.
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(file.errorString());
    return ReadTempImage(file, image);
}
