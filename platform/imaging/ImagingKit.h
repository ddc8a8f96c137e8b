#pragma once
// The image record the image windows work on, and the pixel operations on it: create, test,
// free, clone, convert, copy and stretch rectangles, resize (our bicubic filter), rotate, flip
// and mirror. The pixels are held in a QImage of the format that matches the record's format
// code; every operation runs to its end on the calling thread, and an image an operation makes
// belongs to the caller.
#include <QImage>
#include <QRect>

#include <cstdint>

namespace imaging {

// Pixel format codes. The codes are written into the viewer's temporary page files, so they
// never change.
enum TImageFormat : int32_t {
    ifUnknown = 0,
    ifIndex8 = 10,      // 8-bit indexed, 256 palette entries
    ifGray8 = 40,       // 8-bit gray (codes 40 to 45 are the gray family)
    ifR8G8B8 = 87,      // 24-bit colour, bytes red, green, blue
    ifA8R8G8B8 = 88,    // 32-bit colour with alpha
    ifBinary = 206,     // 1 bit a pixel, most significant bit first, 1 white
};

bool IsGrayFormat(int32_t format);
// Bits a pixel of a known format, 0 for an unknown one.
int FormatBitsPerPixel(int32_t format);
// Palette entries a format carries: 256 for the indexed format, 0 for every other.
int FormatPaletteEntries(int32_t format);
// Bytes of one packed pixel line (no padding between lines) of a width in a known format.
int64_t FormatLineBytes(int32_t format, int64_t width);

enum class TResizeFilter { Nearest, Bilinear, Bicubic };

struct TImageData {
    QImage Pixels;                 // in the QImage format of Format; null when empty
    int32_t Format = ifUnknown;
    int Width() const { return Pixels.width(); }
    int Height() const { return Pixels.height(); }
    // Bytes of the packed pixel lines.
    int64_t Size() const;
};

void InitImage(TImageData& image);
// A new image of a size and format, filled with zero bytes (white for the binary format).
bool NewImage(int width, int height, int32_t format, TImageData& image);
bool TestImage(const TImageData& image);
void FreeImage(TImageData& image);
bool CloneImage(const TImageData& source, TImageData& target);
// Converts in place; false for an unknown format or an empty image.
bool ConvertImage(TImageData& image, int32_t format);
// Wraps a QImage of any format as a record of the nearest format code.
TImageData FromQImage(const QImage& picture);
// The record's pixels as a QImage to draw (the same pixels, shared).
QImage ToQImage(const TImageData& image);

// The packed pixel lines, and back; false when the byte count does not match.
QByteArray PackedBits(const TImageData& image);
bool SetPackedBits(TImageData& image, int width, int height, int32_t format,
                   const QByteArray& bits);

// Copies a rectangle of the source into the target at a position (same formats).
bool CopyRect(const TImageData& source, const QRect& rect, TImageData& target, int x, int y);
// Stretches a rectangle of the source onto a rectangle of the target.
bool StretchRect(const TImageData& source, const QRect& sourceRect, TImageData& target,
                 const QRect& targetRect, TResizeFilter filter);
// Resizes the whole image; false (the image untouched) for a size below 1.
bool ResizeImage(TImageData& image, int width, int height, TResizeFilter filter);
// Turns the image by degrees counter-clockwise; right angles exactly, other angles enlarge
// the image to hold the turned one, the corners left white.
bool RotateImage(TImageData& image, double degrees);
bool FlipImage(TImageData& image);     // top to bottom
bool MirrorImage(TImageData& image);   // left to right

}
