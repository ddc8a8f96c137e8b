#include "platform/imaging/ImagingKit.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace imaging {

namespace {

QImage::Format qtFormat(int32_t format)
{
    switch (format) {
    case ifIndex8: return QImage::Format_Indexed8;
    case ifGray8: return QImage::Format_Grayscale8;
    case ifR8G8B8: return QImage::Format_RGB888;
    case ifA8R8G8B8: return QImage::Format_ARGB32;
    case ifBinary: return QImage::Format_Mono;
    default: return QImage::Format_Invalid;
    }
}

const QList<QRgb>& binaryColors()
{
    static const QList<QRgb> colors{qRgb(0, 0, 0), qRgb(255, 255, 255)};
    return colors;
}

int channelsOf(int32_t format)
{
    switch (format) {
    case ifGray8: return 1;
    case ifR8G8B8: return 3;
    case ifA8R8G8B8: return 4;
    default: return 0;
    }
}

// One output sample: the input samples it draws on and their weights (summing to 1).
struct Contribution {
    int first = 0;
    std::vector<float> weights;
};

double cubic(double x)
{
    // Keys' kernel with a = -0.5.
    x = std::fabs(x);
    if (x < 1)
        return (1.5 * x - 2.5) * x * x + 1;
    if (x < 2)
        return ((-0.5 * x + 2.5) * x - 4) * x + 2;
    return 0;
}

double linear(double x)
{
    x = std::fabs(x);
    return x < 1 ? 1 - x : 0;
}

// Samples of `inCount` input pixels from `inStart` onto `outCount` output pixels. On
// shrinking the kernel widens with the factor, so that every input pixel counts.
std::vector<Contribution> contributions(int inStart, int inCount, int inLimit, int outCount,
                                        TResizeFilter filter)
{
    std::vector<Contribution> result(size_t(std::max(outCount, 0)));
    const double scale = double(outCount) / inCount;
    const double support = filter == TResizeFilter::Bicubic ? 2.0 : 1.0;
    const double widen = scale < 1 ? 1 / scale : 1;
    for (int o = 0; o < outCount; ++o) {
        const double center = (o + 0.5) / scale - 0.5 + inStart;
        Contribution& c = result[size_t(o)];
        if (filter == TResizeFilter::Nearest) {
            c.first = std::clamp(int(std::floor(center + 0.5)), 0, inLimit - 1);
            c.weights = {1.0f};
            continue;
        }
        const int left = int(std::floor(center - support * widen));
        const int right = int(std::ceil(center + support * widen));
        std::vector<double> w;
        double sum = 0;
        for (int i = left; i <= right; ++i) {
            const double x = (i - center) / widen;
            const double v = filter == TResizeFilter::Bicubic ? cubic(x) : linear(x);
            w.push_back(v);
            sum += v;
        }
        // Samples outside the source take the edge pixel: fold them onto it.
        c.first = std::clamp(left, 0, inLimit - 1);
        const int last = std::clamp(right, 0, inLimit - 1);
        c.weights.assign(size_t(last - c.first + 1), 0.0f);
        for (int i = left; i <= right; ++i) {
            const int at = std::clamp(i, 0, inLimit - 1) - c.first;
            c.weights[size_t(at)] += float(w[size_t(i - left)] / (sum == 0 ? 1 : sum));
        }
    }
    return result;
}

uchar clampByte(float v)
{
    return uchar(std::clamp(int(std::lround(v)), 0, 255));
}

// Resamples 8-bit channels: the rectangle of the source onto a new image of outW × outH.
QImage resample(const QImage& src, const QRect& rect, int outW, int outH, int channels,
                TResizeFilter filter)
{
    const auto cx = contributions(rect.x(), rect.width(), src.width(), outW, filter);
    const auto cy = contributions(rect.y(), rect.height(), src.height(), outH, filter);
    // Horizontal pass into float lines of the rows the vertical pass needs.
    const int rows = src.height();
    std::vector<float> horizontal(size_t(outW) * channels * size_t(rows));
    int rowFrom = rows, rowTo = -1;
    for (const auto& c : cy) {
        rowFrom = std::min(rowFrom, c.first);
        rowTo = std::max(rowTo, c.first + int(c.weights.size()) - 1);
    }
    for (int y = rowFrom; y <= rowTo; ++y) {
        const uchar* line = src.constScanLine(y);
        float* out = horizontal.data() + size_t(y) * outW * channels;
        for (int x = 0; x < outW; ++x) {
            const Contribution& c = cx[size_t(x)];
            for (int ch = 0; ch < channels; ++ch) {
                float acc = 0;
                const uchar* p = line + size_t(c.first) * channels + ch;
                for (float w : c.weights) {
                    acc += w * *p;
                    p += channels;
                }
                out[size_t(x) * channels + ch] = acc;
            }
        }
    }
    QImage result(outW, outH, src.format());
    const size_t lineFloats = size_t(outW) * channels;
    for (int y = 0; y < outH; ++y) {
        const Contribution& c = cy[size_t(y)];
        uchar* out = result.scanLine(y);
        for (size_t i = 0; i < lineFloats; ++i) {
            float acc = 0;
            const float* p = horizontal.data() + size_t(c.first) * lineFloats + i;
            for (float w : c.weights) {
                acc += w * *p;
                p += lineFloats;
            }
            out[i] = clampByte(acc);
        }
    }
    return result;
}

}

bool IsGrayFormat(int32_t format)
{
    return format >= 40 && format <= 45;
}

int FormatBitsPerPixel(int32_t format)
{
    switch (format) {
    case ifIndex8:
    case ifGray8: return 8;
    case ifR8G8B8: return 24;
    case ifA8R8G8B8: return 32;
    case ifBinary: return 1;
    default: return 0;
    }
}

int FormatPaletteEntries(int32_t format)
{
    return format == ifIndex8 ? 256 : 0;
}

int64_t FormatLineBytes(int32_t format, int64_t width)
{
    return (width * FormatBitsPerPixel(format) + 7) / 8;
}

int64_t TImageData::Size() const
{
    return Pixels.isNull() ? 0 : FormatLineBytes(Format, Width()) * Height();
}

void InitImage(TImageData& image)
{
    image.Pixels = QImage();
    image.Format = ifUnknown;
}

bool NewImage(int width, int height, int32_t format, TImageData& image)
{
    const QImage::Format qt = qtFormat(format);
    if (width < 1 || height < 1 || qt == QImage::Format_Invalid)
        return false;
    QImage pixels(width, height, qt);
    if (pixels.isNull())
        return false;
    if (format == ifBinary) {
        pixels.setColorTable(binaryColors());
        pixels.fill(1);
    } else {
        if (format == ifIndex8)
            pixels.setColorTable(QList<QRgb>(256, qRgb(0, 0, 0)));
        pixels.fill(0);
    }
    image.Pixels = pixels;
    image.Format = format;
    return true;
}

bool TestImage(const TImageData& image)
{
    return !image.Pixels.isNull() && image.Width() > 0 && image.Height() > 0
        && qtFormat(image.Format) == image.Pixels.format();
}

void FreeImage(TImageData& image)
{
    InitImage(image);
}

bool CloneImage(const TImageData& source, TImageData& target)
{
    if (!TestImage(source))
        return false;
    target.Pixels = source.Pixels.copy();
    target.Format = source.Format;
    return true;
}

bool ConvertImage(TImageData& image, int32_t format)
{
    const QImage::Format qt = qtFormat(format);
    if (!TestImage(image) || qt == QImage::Format_Invalid)
        return false;
    if (format == image.Format)
        return true;
    QImage converted;
    if (format == ifBinary) {
        // A threshold at half the gray, not a dither: pages of text stay crisp.
        QImage gray = image.Pixels.convertToFormat(QImage::Format_Grayscale8);
        converted = QImage(gray.width(), gray.height(), QImage::Format_Mono);
        converted.setColorTable(binaryColors());
        for (int y = 0; y < gray.height(); ++y) {
            const uchar* in = gray.constScanLine(y);
            uchar* out = converted.scanLine(y);
            std::memset(out, 0, size_t(converted.bytesPerLine()));
            for (int x = 0; x < gray.width(); ++x)
                if (in[x] >= 128)
                    out[x >> 3] |= uchar(0x80 >> (x & 7));
        }
    } else {
        converted = image.Pixels.convertToFormat(qt);
    }
    if (converted.isNull())
        return false;
    image.Pixels = converted;
    image.Format = format;
    return true;
}

TImageData FromQImage(const QImage& picture)
{
    TImageData image;
    if (picture.isNull())
        return image;
    switch (picture.format()) {
    case QImage::Format_Grayscale8:
        image.Pixels = picture;
        image.Format = ifGray8;
        break;
    case QImage::Format_RGB888:
        image.Pixels = picture;
        image.Format = ifR8G8B8;
        break;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB: {
        // Our binary pixels are 1 white: turn the picture's own table into that.
        QImage mono = picture.convertToFormat(QImage::Format_Mono);
        const bool oneIsWhite = mono.colorCount() > 1 && qGray(mono.color(1)) >= qGray(mono.color(0));
        if (!oneIsWhite)
            mono.invertPixels();
        mono.setColorTable(binaryColors());
        image.Pixels = mono;
        image.Format = ifBinary;
        break;
    }
    case QImage::Format_Indexed8:
        image.Pixels = picture;
        image.Format = ifIndex8;
        break;
    default:
        if (picture.hasAlphaChannel()) {
            image.Pixels = picture.convertToFormat(QImage::Format_ARGB32);
            image.Format = ifA8R8G8B8;
        } else if (picture.allGray()) {
            image.Pixels = picture.convertToFormat(QImage::Format_Grayscale8);
            image.Format = ifGray8;
        } else {
            image.Pixels = picture.convertToFormat(QImage::Format_RGB888);
            image.Format = ifR8G8B8;
        }
    }
    return image;
}

QImage ToQImage(const TImageData& image)
{
    return image.Pixels;
}

QByteArray PackedBits(const TImageData& image)
{
    if (!TestImage(image))
        return {};
    const int64_t line = FormatLineBytes(image.Format, image.Width());
    QByteArray bits(qsizetype(line * image.Height()), Qt::Uninitialized);
    for (int y = 0; y < image.Height(); ++y)
        std::memcpy(bits.data() + line * y, image.Pixels.constScanLine(y), size_t(line));
    return bits;
}

bool SetPackedBits(TImageData& image, int width, int height, int32_t format,
                   const QByteArray& bits)
{
    TImageData made;
    if (!NewImage(width, height, format, made))
        return false;
    const int64_t line = FormatLineBytes(format, width);
    if (line * height != bits.size())
        return false;
    for (int y = 0; y < height; ++y)
        std::memcpy(made.Pixels.scanLine(y), bits.constData() + line * y, size_t(line));
    image = made;
    return true;
}

bool CopyRect(const TImageData& source, const QRect& rect, TImageData& target, int x, int y)
{
    if (!TestImage(source) || !TestImage(target) || source.Format != target.Format)
        return false;
    const QRect from = rect.intersected(source.Pixels.rect());
    if (from.isEmpty())
        return false;
    if (source.Format == ifBinary || source.Format == ifIndex8) {
        for (int row = 0; row < from.height(); ++row) {
            const int ty = y + row;
            if (ty < 0 || ty >= target.Height())
                continue;
            for (int col = 0; col < from.width(); ++col) {
                const int tx = x + col;
                if (tx >= 0 && tx < target.Width())
                    target.Pixels.setPixel(tx, ty, source.Pixels.pixelIndex(from.x() + col, from.y() + row));
            }
        }
        return true;
    }
    QPainter painter(&target.Pixels);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(x, y), source.Pixels, from);
    return true;
}

bool StretchRect(const TImageData& source, const QRect& sourceRect, TImageData& target,
                 const QRect& targetRect, TResizeFilter filter)
{
    if (!TestImage(source) || !TestImage(target))
        return false;
    const QRect from = sourceRect.intersected(source.Pixels.rect());
    if (from.isEmpty() || targetRect.width() < 1 || targetRect.height() < 1)
        return false;
    TImageData part;
    part.Pixels = source.Pixels.copy(from);
    part.Format = source.Format;
    if (!ResizeImage(part, targetRect.width(), targetRect.height(), filter))
        return false;
    if (part.Format != target.Format && !ConvertImage(part, target.Format))
        return false;
    return CopyRect(part, part.Pixels.rect(), target, targetRect.x(), targetRect.y());
}

bool ResizeImage(TImageData& image, int width, int height, TResizeFilter filter)
{
    if (!TestImage(image) || width < 1 || height < 1)
        return false;
    if (width == image.Width() && height == image.Height())
        return true;
    const int32_t format = image.Format;
    TImageData work = image;
    if (format == ifBinary || format == ifIndex8) {
        if (filter == TResizeFilter::Nearest) {
            image.Pixels = image.Pixels.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            return !image.Pixels.isNull();
        }
        ConvertImage(work, format == ifBinary ? ifGray8 : ifR8G8B8);
    }
    const int channels = channelsOf(work.Format);
    QImage resized = resample(work.Pixels, work.Pixels.rect(), width, height, channels, filter);
    if (resized.isNull())
        return false;
    work.Pixels = resized;
    if (format == ifBinary)
        ConvertImage(work, ifBinary);
    image = work;
    return true;
}

bool RotateImage(TImageData& image, double degrees)
{
    if (!TestImage(image))
        return false;
    double angle = std::fmod(degrees, 360.0);
    if (angle < 0)
        angle += 360;
    if (angle == 0)
        return true;
    QTransform turn;
    // QTransform turns clockwise on a screen whose y grows downwards.
    turn.rotate(-angle);
    const bool rightAngle = std::fmod(angle, 90.0) == 0;
    if (rightAngle) {
        QImage turned = image.Pixels.transformed(turn, Qt::FastTransformation);
        if (turned.isNull())
            return false;
        if (image.Format == ifBinary)
            turned.setColorTable(binaryColors());
        image.Pixels = turned;
        return true;
    }
    const int32_t format = image.Format;
    TImageData work = image;
    if (format == ifBinary || format == ifIndex8)
        ConvertImage(work, format == ifBinary ? ifGray8 : ifR8G8B8);
    const QRect bounds = turn.mapRect(QRectF(work.Pixels.rect())).toAlignedRect();
    QImage canvas(bounds.size(), work.Format == ifA8R8G8B8 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(bounds.width() / 2.0, bounds.height() / 2.0);
        painter.rotate(-angle);
        painter.translate(-work.Width() / 2.0, -work.Height() / 2.0);
        painter.drawImage(0, 0, work.Pixels);
    }
    work.Pixels = canvas.convertToFormat(qtFormat(work.Format));
    if (format == ifBinary)
        ConvertImage(work, ifBinary);
    image = work;
    return TestImage(image);
}

bool FlipImage(TImageData& image)
{
    if (!TestImage(image))
        return false;
    image.Pixels = image.Pixels.mirrored(false, true);
    return true;
}

bool MirrorImage(TImageData& image)
{
    if (!TestImage(image))
        return false;
    image.Pixels = image.Pixels.mirrored(true, false);
    return true;
}

}
