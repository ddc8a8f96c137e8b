/*
 * Turns encoded pictures into TLoadedImage entries and writes pictures back out as JPEG, TIFF, BMP
 * or PNG. Reading goes by content: LoadImagesFromMemory compares the first bytes and hands the
 * data to the libjpeg, libtiff, OpenJPEG or Qt loader, and the first three check the claimed size
 * before decoding pixels. Writing goes by extension: SaveImagesToStream validates the pages, then
 * picks an encoder, and TIFF pages pass through TTiffPageWriter, which must be opened, fed page by
 * page and closed. The C libraries report through callbacks, so libtiff and OpenJPEG messages wait
 * in thread-local strings, and libjpeg's in a buffer beside the jump target, until a loader or
 * writer passes them to setError.
 */
#include "platform/imaging/ImageFiles.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <openjpeg.h>
#include <tiffio.h>

namespace imaging {

namespace {

// The error pointer is optional throughout: a caller passing null still gets the false result,
// just without a text.
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Whole dots per centimetre, the unit writeJpegRaw stores: 300 dpi / 2.54 = 118.11, which becomes
// 118.
int dpcmOf(double dpi)
{
    return int(std::lround(dpi / 2.54));
}

// Rounding to whole dpi undoes the loss of dpcmOf for common values: 118 × 2.54 = 299.72 comes
// back as 300.
double dpiOfDpcm(double dpcm)
{
    return std::round(dpcm * 2.54);
}

// The most pixels a picture read may claim: a scanned A3 page at 600 dpi has some 70 million,
// twice that is far past any real page. A file claiming more is refused before anything is
// allocated for it.
constexpr qint64 kMaxImagePixels = 150000000;

QString tooManyPixels(const QString& format, qint64 width, qint64 height)
{
    return QStringLiteral("%1: the picture claims %2 × %3 pixels, more than a page may have").arg(format).arg(width).arg(height);
}

QString shorterThanClaimed(const QString& format)
{
    return QStringLiteral("%1: the data is shorter than the picture's size needs").arg(format);
}

// ---- JPEG -------------------------------------------------------------------------------
// libjpeg reports errors by a jump; the functions that jump hold no C++ objects with
// destructors between setjmp and the calls.

struct JpegError {
    // Must stay the first member: libjpeg knows just the jpeg_error_mgr pointer, and jpegErrorExit
    // casts it back to the whole JpegError.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return, since its code goes on as if the call never
// came back. The text is formatted before the jump, while the libjpeg object still holds the
// details of the error.
void jpegErrorExit(j_common_ptr info)
{
    auto* error = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

// Takes the place of libjpeg's emit_message, which carries warnings and trace output. Damage that
// libjpeg can work around is a warning there, so such a picture still loads and no text reaches
// the caller.
void jpegSilence(j_common_ptr, int) {}

// Runs work on a libjpeg object, its create call included, with libjpeg's errors caught here:
// on one, libjpeg's message goes to message (when given) and work's result is false. The object
// is destroyed in every case.
template <class Info, class Work> bool runJpeg(Info& info, char* message, Work&& work)
{
    JpegError error;
    // jpeg_std_error fills the whole table with defaults, so the two replacements have to follow
    // it. info.err must be set before work runs, because the create call inside work may already
    // report an error.
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = jpegErrorExit;
    error.base.emit_message = jpegSilence;
    // setjmp returns 0 on the first pass and 1 when jpegErrorExit jumps back. The jump skips
    // destructors, so work must not own anything that needs one; buffers such as the line vector
    // and the JpegDestination belong to the callers outside.
    if (setjmp(error.jump)) {
        if (message)
            std::memcpy(message, error.message, sizeof error.message);
        jpeg_destroy(reinterpret_cast<j_common_ptr>(&info));
        return false;
    }
    const bool done = work();
    jpeg_destroy(reinterpret_cast<j_common_ptr>(&info));
    return done;
}

// A decompressor over bytes, its header read.
void openJpeg(jpeg_decompress_struct& info, const QByteArray& bytes)
{
    jpeg_create_decompress(&info);
    // The source manager keeps pointing into bytes rather than copying it, so the array must live
    // unchanged until decompression ends.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()), (unsigned long)bytes.size());
    jpeg_read_header(&info, TRUE);
}

struct JpegDestination {
    // Must stay the first member, as the three callbacks cast info->dest back to JpegDestination.
    jpeg_destination_mgr base;
    QIODevice* device;
    JOCTET buffer[65536];
    // Set when the device takes fewer bytes than offered. Encoding carries on regardless, and
    // saveJpeg looks at the flag once libjpeg has finished.
    bool failed;
};

void jpegInitDestination(j_compress_ptr info)
{
    auto* dest = reinterpret_cast<JpegDestination*>(info->dest);
    dest->base.next_output_byte = dest->buffer;
    dest->base.free_in_buffer = sizeof dest->buffer;
}

// libjpeg calls this when the buffer is full and expects all of it to be written, whatever
// free_in_buffer says at that moment. FALSE would mean "suspend and retry later", which the
// scanline loop in writeJpegRaw does not handle, so a failed write is noted in the flag and the
// answer is still TRUE.
boolean jpegEmptyBuffer(j_compress_ptr info)
{
    auto* dest = reinterpret_cast<JpegDestination*>(info->dest);
    if (dest->device->write(reinterpret_cast<const char*>(dest->buffer), sizeof dest->buffer)
        != qint64(sizeof dest->buffer))
        dest->failed = true;
    dest->base.next_output_byte = dest->buffer;
    dest->base.free_in_buffer = sizeof dest->buffer;
    return TRUE;
}

// Called from jpeg_finish_compress to write the part of the buffer still in use: with 65000 bytes
// free of 65536, the last 536 go out. An empty remainder skips the write.
void jpegTermDestination(j_compress_ptr info)
{
    auto* dest = reinterpret_cast<JpegDestination*>(info->dest);
    const qint64 count = qint64(sizeof dest->buffer - dest->base.free_in_buffer);
    if (count > 0 && dest->device->write(reinterpret_cast<const char*>(dest->buffer), count) != count)
        dest->failed = true;
}

// Lines handed to libjpeg: gray or RGB bytes.
struct JpegSource {
    // Borrowed, and its format must agree with gray: one byte a pixel when gray is set, three
    // otherwise. The rows are passed to libjpeg as they are, so a mismatch would make it read
    // beyond a line or mix up channels.
    const QImage* pixels;
    bool gray;
    int width, height, dpcmX, dpcmY, quality;
    bool progressive;
};

bool writeJpegRaw(const JpegSource& src, JpegDestination* dest, char* message)
{
    jpeg_compress_struct info;
    return runJpeg(info, message, [&] {
        jpeg_create_compress(&info);
        dest->base.init_destination = jpegInitDestination;
        dest->base.empty_output_buffer = jpegEmptyBuffer;
        dest->base.term_destination = jpegTermDestination;
        info.dest = &dest->base;
        info.image_width = JDIMENSION(src.width);
        info.image_height = JDIMENSION(src.height);
        info.input_components = src.gray ? 1 : 3;
        info.in_color_space = src.gray ? JCS_GRAYSCALE : JCS_RGB;
        // The defaults depend on in_color_space and input_components, so those come first. The
        // call also resets quality, scan layout and density, which is why the settings below
        // follow it.
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, src.quality, TRUE);
        if (src.progressive)
            jpeg_simple_progression(&info);
        info.write_JFIF_header = TRUE;
        // 2 means dots per centimetre in JFIF, matching dpcmX and dpcmY.
        info.density_unit = 2;
        info.X_density = UINT16(src.dpcmX);
        info.Y_density = UINT16(src.dpcmY);
        jpeg_start_compress(&info, TRUE);
        while (info.next_scanline < info.image_height) {
            // libjpeg wants a non-const row pointer but just reads from it when compressing.
            JSAMPROW row = const_cast<JSAMPROW>(src.pixels->constScanLine(int(info.next_scanline)));
            jpeg_write_scanlines(&info, &row, 1);
        }
        jpeg_finish_compress(&info);
        return true;
    });
}

bool saveJpeg(QIODevice& device, const TImageToSave& page, const TSaveOptions& options, QString* error)
{
    QImage pixels;
    // Bi-level pages become 8-bit gray, since baseline JPEG has no 1-bit samples; the remaining
    // formats become RGB.
    const bool gray = page.Image->Format == ifBinary || IsGrayFormat(page.Image->Format);
    pixels = page.Image->Pixels.convertToFormat(gray ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    JpegSource src{&pixels, gray, pixels.width(), pixels.height(), dpcmOf(page.XDpi),
                   dpcmOf(page.YDpi), std::clamp(options.JpegQuality, 1, 100), options.JpegProgressive};
    // On the heap because the structure carries a 64 KiB buffer, and owned here so that a jump out
    // of libjpeg cannot skip its release.
    auto dest = std::make_unique<JpegDestination>();
    dest->device = &device;
    dest->failed = false;
    char message[JMSG_LENGTH_MAX] = {};
    if (!writeJpegRaw(src, dest.get(), message)) {
        setError(error, QString::fromLocal8Bit(message));
        return false;
    }
    // libjpeg may finish without an error of its own although the device refused data, so both
    // results have to be checked.
    if (dest->failed) {
        setError(error, device.errorString());
        return false;
    }
    return true;
}

struct JpegRead {
    // Filled in two ways: readJpegHeader stores the size and component count of the file,
    // readJpegHeaderAndPixels those of the decoded output.
    int width = 0, height = 0, components = 0;
    // A lower bound for the data a Huffman-coded file needs. A gray picture of 1000 × 1000 has 125
    // × 125 = 15625 blocks, hence at least 15625 bits: 1953 bytes (15624 bits) are refused, 1954
    // pass.
    qint64 blocks = 0;          // 8×8 blocks of the first component
    bool arithmetic = false;    // arithmetic coding, which may spend less than a bit on a block
    bool cmyk = false, adobe = false;
    // Taken from the JFIF marker; without one the unit stays 0 and loadJpeg leaves the resolution
    // of the loaded image untouched.
    int densityUnit = 0, xDensity = 0, yDensity = 0;
};

// Decodes line by line into a picture the caller has already allocated. The line buffer must hold
// four samples a pixel, and message must not be null because the size check prints into it.
bool readJpegHeaderAndPixels(const QByteArray& bytes, JpegRead& out, QImage* pixels, JSAMPLE* line, char* message)
{
    jpeg_decompress_struct info;
    return runJpeg(info, message, [&] {
        openJpeg(info, bytes);
        // The output colour space has to be chosen between reading the header and
        // jpeg_start_decompress. YCCK is asked for as CMYK, since libjpeg converts it no further;
        // the step to RGB is done in the loop below.
        out.cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
        out.adobe = info.saw_Adobe_marker;
        if (out.cmyk)
            info.out_color_space = JCS_CMYK;
        else if (info.num_components == 1)
            info.out_color_space = JCS_GRAYSCALE;
        else
            info.out_color_space = JCS_RGB;
        if (info.saw_JFIF_marker) {
            out.densityUnit = info.density_unit;
            out.xDensity = info.X_density;
            out.yDensity = info.Y_density;
        }
        jpeg_start_decompress(&info);
        out.width = int(info.output_width);
        out.height = int(info.output_height);
        out.components = info.output_components;
        // The caller made the picture from the size it was told; here only the lines are filled.
        if (pixels->width() != out.width || pixels->height() != out.height) {
            std::snprintf(message, JMSG_LENGTH_MAX, "size");
            return false;
        }
        // The memcpy below relies on this matching the target's pixels: one component goes with
        // Grayscale8, three with RGB888. loadJpeg picks the format by the same test on the
        // component count.
        const size_t lineBytes = size_t(out.width) * size_t(out.components);
        while (info.output_scanline < info.output_height) {
            const int y = int(info.output_scanline);
            JSAMPROW row = line;
            jpeg_read_scanlines(&info, &row, 1);
            uchar* target = pixels->scanLine(y);
            if (out.cmyk) {
                for (int x = 0; x < out.width; ++x) {
                    // Adobe files store the inks inverted, 255 being no ink, and the formula below
                    // expects that form, so files without the marker are inverted first. No ink in
                    // a plain file, c = 0 and k = 0, becomes 255 and 255, giving 255 × 255 / 255 =
                    // 255, full red. With k at half, 128, the result is 128.
                    int c = line[size_t(x) * 4], m = line[size_t(x) * 4 + 1], yy = line[size_t(x) * 4 + 2],
                        k = line[size_t(x) * 4 + 3];
                    if (!out.adobe) {
                        c = 255 - c; m = 255 - m; yy = 255 - yy; k = 255 - k;
                    }
                    target[x * 3] = uchar(c * k / 255);
                    target[x * 3 + 1] = uchar(m * k / 255);
                    target[x * 3 + 2] = uchar(yy * k / 255);
                }
            } else {
                std::memcpy(target, line, lineBytes);
            }
        }
        jpeg_finish_decompress(&info);
        return true;
    });
}

// A separate pass that decodes no pixels, so loadJpeg can judge the claimed size and allocate the
// picture outside the reach of libjpeg's jumps.
bool readJpegHeader(const QByteArray& bytes, JpegRead& out)
{
    jpeg_decompress_struct info;
    return runJpeg(info, nullptr, [&] {
        openJpeg(info, bytes);
        out.width = int(info.image_width);
        out.height = int(info.image_height);
        out.components = info.num_components;
        out.cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
        // The header read up to the first scan has laid out the components.
        out.blocks = qint64(info.comp_info[0].width_in_blocks) * qint64(info.comp_info[0].height_in_blocks);
        out.arithmetic = info.arith_code;
        return true;
    });
}

bool loadJpeg(const QByteArray& bytes, std::vector<TLoadedImage>& images, QString* error)
{
    JpegRead head;
    if (!readJpegHeader(bytes, head) || head.width < 1 || head.height < 1) {
        setError(error, QStringLiteral("JPEG"));
        return false;
    }
    // Widened to 64 bits before multiplying: 65500 × 65500 is about 4.29 billion and would not fit
    // an int.
    if (qint64(head.width) * head.height > kMaxImagePixels) {
        setError(error, tooManyPixels(QStringLiteral("JPEG"), head.width, head.height));
        return false;
    }
    // Huffman coding spends at least a bit on every block of the first component.
    if (!head.arithmetic && qint64(bytes.size()) * 8 < head.blocks) {
        setError(error, shorterThanClaimed(QStringLiteral("JPEG")));
        return false;
    }
    const bool gray = head.components == 1 && !head.cmyk;
    QImage pixels(head.width, head.height, gray ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    if (pixels.isNull()) {
        setError(error, QStringLiteral("JPEG: out of memory"));
        return false;
    }
    JpegRead read;
    char message[JMSG_LENGTH_MAX] = {};
    // Four bytes a pixel covers every colour space the reader hands out.
    std::vector<JSAMPLE> line(size_t(head.width) * 4);
    if (!readJpegHeaderAndPixels(bytes, read, &pixels, line.data(), message)) {
        setError(error, QString::fromLocal8Bit(message));
        return false;
    }
    // The picture is added after every check has passed, so a failed load leaves images as it was.
    TLoadedImage loaded;
    loaded.Image.Pixels = pixels;
    loaded.Image.Format = gray ? ifGray8 : ifR8G8B8;
    // Unit 1 is dots per inch and is taken as it stands, 2 is dots per centimetre. Unit 0 gives
    // just an aspect ratio, so the default resolution stays.
    if (read.densityUnit == 1) {
        loaded.XDpi = read.xDensity;
        loaded.YDpi = read.yDensity;
    } else if (read.densityUnit == 2) {
        loaded.XDpi = dpiOfDpcm(read.xDensity);
        loaded.YDpi = dpiOfDpcm(read.yDensity);
    }
    images.push_back(std::move(loaded));
    return true;
}

// ---- TIFF -------------------------------------------------------------------------------

thread_local QString tiffMessage;

// libtiff may report several errors for one failure; each overwrites the one before, so the last
// is what the caller sees. Texts over 1023 characters are cut by vsnprintf.
void tiffErrorHandler(const char* module, const char* format, va_list args)
{
    char text[1024];
    std::vsnprintf(text, sizeof text, format, args);
    tiffMessage = module ? QString::fromLocal8Bit(module) + QStringLiteral(": ") + QString::fromLocal8Bit(text)
                         : QString::fromLocal8Bit(text);
}

void tiffWarningHandler(const char*, const char*, va_list) {}

// libtiff's handlers are global to the process. The static local makes the installation happen
// once, even when several threads open their first TIFF together.
void installTiffHandlers()
{
    static const bool installed = [] {
        TIFFSetErrorHandler(tiffErrorHandler);
        TIFFSetWarningHandler(tiffWarningHandler);
        return true;
    }();
    (void)installed;
}

tsize_t tiffRead(thandle_t handle, tdata_t data, tsize_t size)
{
    return tsize_t(static_cast<QIODevice*>(handle)->read(static_cast<char*>(data), size));
}

tsize_t tiffWrite(thandle_t handle, tdata_t data, tsize_t size)
{
    return tsize_t(static_cast<QIODevice*>(handle)->write(static_cast<const char*>(data), size));
}

// The offset arrives unsigned, and the cast to qint64 restores a negative step relative to the
// position or the end. libtiff may seek beyond what has been written: with 100 bytes in the device
// and a target of 108, eight zeros are appended first, so the seek then lands on an existing
// position.
toff_t tiffSeek(thandle_t handle, toff_t offset, int whence)
{
    auto* device = static_cast<QIODevice*>(handle);
    qint64 target = qint64(offset);
    if (whence == SEEK_CUR)
        target += device->pos();
    else if (whence == SEEK_END)
        target += device->size();
    // A seek past the end of a file being written pads it with zeros.
    if (target > device->size() && device->isWritable()) {
        device->seek(device->size());
        const QByteArray zeros(qsizetype(target - device->size()), '\0');
        device->write(zeros);
    }
    if (!device->seek(target))
        return toff_t(-1);
    return toff_t(device->pos());
}

// The device belongs to the caller, so TIFFClose must leave it open.
int tiffClose(thandle_t)
{
    return 0;
}

toff_t tiffSize(thandle_t handle)
{
    return toff_t(static_cast<QIODevice*>(handle)->size());
}

// 0 tells libtiff that mapping is not available, so data comes through tiffRead.
int tiffMap(thandle_t, tdata_t*, toff_t*)
{
    return 0;
}

void tiffUnmap(thandle_t, tdata_t, toff_t) {}

// The device serves as the client handle and must outlive the returned TIFF. Clearing the message
// first keeps an error from an earlier file from being reported for this one.
TIFF* openTiff(QIODevice& device, const char* mode)
{
    installTiffHandlers();
    tiffMessage.clear();
    return TIFFClientOpen("image", mode, &device, tiffRead, tiffWrite, tiffSeek, tiffClose, tiffSize,
                          tiffMap, tiffUnmap);
}

QString tiffError(const QString& fallback)
{
    return tiffMessage.isEmpty() ? fallback : tiffMessage;
}

// Whether the strips (or tiles) of the directory lie within the file and hold at least the
// fewest bytes their compression can give the claimed pixels; tiffMessage tells why not.
bool tiffDataCoversClaim(TIFF* tif, qint64 fileSize, uint32_t width, uint32_t height, qint64 lineBytes)
{
    const uint32_t count = TIFFIsTiled(tif) ? TIFFNumberOfTiles(tif) : TIFFNumberOfStrips(tif);
    qint64 total = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const uint64_t offset = TIFFGetStrileOffset(tif, i), size = TIFFGetStrileByteCount(tif, i);
        // Testing the offset first keeps the subtraction from wrapping below zero, and comparing
        // size with the remainder avoids an overflow of offset + size for huge 64-bit values in
        // the file.
        if (offset > uint64_t(fileSize) || size > uint64_t(fileSize) - offset) {
            tiffMessage = shorterThanClaimed(QStringLiteral("TIFF"));
            return false;
        }
        total += qint64(size);
    }
    uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
    // Gray with 1000 bytes a line and 1032 lines decodes to 1032000 bytes. The strips must then
    // total at least 1000 bytes for Deflate, 251 for LZW and 129 for the fax codes. The divisions
    // round down, which keeps each bound on the lenient side.
    const qint64 decoded = lineBytes * height;
    // The most each compression can make of a byte: PackBits 64, Deflate 1032, LZW under 4096;
    // the fax codes spend a bit on a line at the least, JPEG a bit on a block.
    qint64 fewest = 0;
    switch (compression) {
    case COMPRESSION_NONE: fewest = decoded; break;
    case COMPRESSION_PACKBITS: fewest = decoded / 64; break;
    case COMPRESSION_DEFLATE:
    case COMPRESSION_ADOBE_DEFLATE: fewest = decoded / 1032; break;
    case COMPRESSION_LZW: fewest = decoded / 4096; break;
    case COMPRESSION_CCITTRLE:
    case COMPRESSION_CCITTRLEW:
    case COMPRESSION_CCITTFAX3:
    case COMPRESSION_CCITTFAX4: fewest = height / 8; break;
    case COMPRESSION_JPEG: fewest = qint64(width) * height / 512; break;
    // For a compression not listed the minimum stays 0, so the check of the strip positions is the
    // one that counts.
    default: break;
    }
    if (total < fewest) {
        tiffMessage = shorterThanClaimed(QStringLiteral("TIFF"));
        return false;
    }
    return true;
}

// Decodes the current directory by one of two routes: plain gray or bi-level strips are copied
// line by line, and everything else goes through libtiff's RGBA conversion. A false result may
// come without a message; loadTiff then reports the bare format name.
bool readTiffDirectory(TIFF* tif, qint64 fileSize, TLoadedImage& loaded)
{
    uint32_t width = 0, height = 0;
    uint16_t bits = 1, samples = 1, photometric = PHOTOMETRIC_MINISWHITE, planar = PLANARCONFIG_CONTIG;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric);
    // The limit of 2^20 a side lets both values convert to int and keeps the products that follow
    // well inside 64 bits.
    if (width < 1 || height < 1 || width > 1u << 20 || height > 1u << 20)
        return false;
    if (qint64(width) * height > kMaxImagePixels) {
        tiffMessage = tooManyPixels(QStringLiteral("TIFF"), width, height);
        return false;
    }
    if (!tiffDataCoversClaim(tif, fileSize, width, height, TIFFScanlineSize64(tif)))
        return false;
    const bool plainGray = samples == 1 && (bits == 1 || bits == 8) && !TIFFIsTiled(tif)
        && (photometric == PHOTOMETRIC_MINISWHITE || photometric == PHOTOMETRIC_MINISBLACK);
    if (plainGray) {
        TImageData image;
        if (!NewImage(int(width), int(height), bits == 1 ? ifBinary : ifGray8, image))
            return false;
        const int64_t line = FormatLineBytes(image.Format, width);
        // TIFFReadScanline writes a full libtiff line and the memcpy reads FormatLineBytes of it,
        // so the buffer takes the larger of the two.
        std::vector<uchar> buffer(size_t(std::max<tmsize_t>(TIFFScanlineSize(tif), line)));
        // With MINISWHITE a stored 0 is white. Inverting whole bytes serves both depths: gray 0
        // becomes 255, and eight bi-level pixels 0x0F become 0xF0.
        const bool invert = photometric == PHOTOMETRIC_MINISWHITE;
        for (uint32_t y = 0; y < height; ++y) {
            if (TIFFReadScanline(tif, buffer.data(), y, 0) < 0)
                return false;
            uchar* out = image.Pixels.scanLine(int(y));
            std::memcpy(out, buffer.data(), size_t(line));
            // Ours: 1 white in bi-level, 255 white in gray.
            if (invert)
                for (int64_t i = 0; i < line; ++i)
                    out[i] = uchar(~out[i]);
        }
        loaded.Image = image;
    } else {
        QImage pixels(int(width), int(height), QImage::Format_ARGB32);
        if (pixels.isNull())
            return false;
        // One 32-bit value a pixel in addition to the ARGB32 picture, so this route holds eight
        // bytes a pixel while it runs. The size_t cast makes the product 64-bit on 64-bit
        // platforms.
        std::vector<uint32_t> raster(size_t(width) * height);
        // libtiff's default is the bottom line first; asking for the top left makes raster row y
        // match scan line y below.
        if (!TIFFReadRGBAImageOriented(tif, width, height, raster.data(), ORIENTATION_TOPLEFT, 0))
            return false;
        bool alpha = false;
        for (uint32_t y = 0; y < height; ++y) {
            auto* out = reinterpret_cast<QRgb*>(pixels.scanLine(int(y)));
            for (uint32_t x = 0; x < width; ++x) {
                const uint32_t p = raster[size_t(y) * width + x];
                out[x] = qRgba(int(TIFFGetR(p)), int(TIFFGetG(p)), int(TIFFGetB(p)), int(TIFFGetA(p)));
                // One pixel that is not fully opaque is enough to keep the alpha channel;
                // otherwise the picture is reduced to a format without it.
                alpha = alpha || TIFFGetA(p) != 255;
            }
        }
        if (alpha) {
            loaded.Image.Pixels = pixels;
            loaded.Image.Format = ifA8R8G8B8;
        } else if (samples == 1) {
            loaded.Image.Pixels = pixels.convertToFormat(QImage::Format_Grayscale8);
            loaded.Image.Format = ifGray8;
        } else {
            loaded.Image.Pixels = pixels.convertToFormat(QImage::Format_RGB888);
            loaded.Image.Format = ifR8G8B8;
        }
    }
    float xres = 0, yres = 0;
    uint16_t unit = RESUNIT_INCH;
    TIFFGetFieldDefaulted(tif, TIFFTAG_RESOLUTIONUNIT, &unit);
    // Both resolutions must be present, and a unit of "none" gives no physical size; in either
    // case the defaults of TLoadedImage stay. 118.11 dots per centimetre give 300 dpi.
    if (TIFFGetField(tif, TIFFTAG_XRESOLUTION, &xres) && TIFFGetField(tif, TIFFTAG_YRESOLUTION, &yres)
        && unit != RESUNIT_NONE) {
        loaded.XDpi = unit == RESUNIT_CENTIMETER ? dpiOfDpcm(xres) : std::round(xres);
        loaded.YDpi = unit == RESUNIT_CENTIMETER ? dpiOfDpcm(yres) : std::round(yres);
    }
    return true;
}

bool loadTiff(const QByteArray& bytes, std::vector<TLoadedImage>& images, QString* error, bool firstOnly)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    // "m" turns off memory mapping, in line with tiffMap.
    TIFF* tif = openTiff(buffer, "rm");
    if (!tif) {
        setError(error, tiffError(QStringLiteral("TIFF")));
        return false;
    }
    // The caller's list may already hold pictures. If a later page fails, the list is cut back to
    // this length, so a TIFF adds all the pages asked for or none.
    const size_t before = images.size();
    do {
        TLoadedImage loaded;
        if (!readTiffDirectory(tif, bytes.size(), loaded)) {
            TIFFClose(tif);
            setError(error, tiffError(QStringLiteral("TIFF")));
            images.resize(before);
            return false;
        }
        images.push_back(std::move(loaded));
    } while (!firstOnly && TIFFReadDirectory(tif));
    TIFFClose(tif);
    return true;
}

// Writes one page as one directory. The fields go in before the first scan line, because libtiff
// fixes the layout of the data when writing starts.
bool writeTiffPage(TIFF* tif, const TImageToSave& page, int code, int jpegQuality, QString* error)
{
    const TImageData& source = *page.Image;
    TImageData work = source;
    const bool binary = source.Format == ifBinary;
    if (!binary && source.Format != ifGray8 && source.Format != ifR8G8B8)
        ConvertImage(work, source.Format == ifIndex8 || source.Format == ifA8R8G8B8 ? ifR8G8B8 : ifGray8);
    // The compression is adapted to the page, so one setting serves a mixed document: JPEG cannot
    // take 1-bit data and becomes fax G4, while G4 takes nothing but 1-bit data and becomes LZW
    // for gray and colour. With code 5, a bi-level page is G4 and a colour page in the same file
    // is LZW.
    int compression = TiffCompressionTag(code);
    if (binary && compression == COMPRESSION_JPEG)
        compression = COMPRESSION_CCITTFAX4;
    if (!binary && compression == COMPRESSION_CCITTFAX4)
        compression = COMPRESSION_LZW;
    const int samples = work.Format == ifR8G8B8 ? 3 : 1;
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(work.Width()));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(work.Height()));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(binary ? 1 : 8));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(samples));
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
    // Has to precede the JPEG quality, which is a setting of the codec and is unknown to libtiff
    // until that codec is chosen.
    TIFFSetField(tif, TIFFTAG_COMPRESSION, uint16_t(compression));
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC,
                 uint16_t(samples == 3 ? PHOTOMETRIC_RGB : binary ? PHOTOMETRIC_MINISWHITE : PHOTOMETRIC_MINISBLACK));
    if (compression == COMPRESSION_JPEG)
        TIFFSetField(tif, TIFFTAG_JPEGQUALITY, std::clamp(jpegQuality, 1, 100));
    TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, uint16_t(RESUNIT_CENTIMETER));
    TIFFSetField(tif, TIFFTAG_XRESOLUTION, float(page.XDpi / 2.54));
    TIFFSetField(tif, TIFFTAG_YRESOLUTION, float(page.YDpi / 2.54));
    // libtiff works out the default from the size, depth and compression set above, so the call
    // must come after them. For JPEG 16 lines are asked for, as strips there have to be a multiple
    // of the 8-line block height.
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, compression == COMPRESSION_JPEG ? 16 : 0));
    TIFFSetField(tif, TIFFTAG_SUBFILETYPE, uint32_t(FILETYPE_PAGE));
    const int64_t line = FormatLineBytes(binary ? ifBinary : work.Format, work.Width());
    // Lines are copied because libtiff takes a non-const buffer and because the inversion for
    // bi-level pages must not reach the source picture, whose pixels may be shared. Each pass
    // refills the buffer, so no line is inverted twice.
    std::vector<uchar> buffer{};
    buffer.resize(size_t(line));
    for (int y = 0; y < work.Height(); ++y) {
        std::memcpy(buffer.data(), work.Pixels.constScanLine(y), size_t(line));
        if (binary)   // MINISWHITE: 1 black
            for (auto& b : buffer)
                b = uchar(~b);
        if (TIFFWriteScanline(tif, buffer.data(), uint32_t(y), 0) < 0) {
            setError(error, tiffError(QStringLiteral("TIFF")));
            return false;
        }
    }
    // Finishes this page and starts an empty directory, ready for the next call on the same TIFF.
    if (!TIFFWriteDirectory(tif)) {
        setError(error, tiffError(QStringLiteral("TIFF")));
        return false;
    }
    return true;
}

// ---- JPEG 2000 ----------------------------------------------------------------------------

struct OpjMemory {
    const QByteArray* bytes;
    OPJ_OFF_T offset;
};

// Returns a short count near the end and -1 once nothing is left, which is how OpenJPEG recognises
// the end of a stream; 0 would not tell it. With 1000 bytes and the offset at 900, a request for
// 200 yields 100, and the next one -1.
OPJ_SIZE_T opjRead(void* buffer, OPJ_SIZE_T size, void* data)
{
    auto* memory = static_cast<OpjMemory*>(data);
    const OPJ_OFF_T left = memory->bytes->size() - memory->offset;
    if (left <= 0)
        return OPJ_SIZE_T(-1);
    const OPJ_SIZE_T count = std::min<OPJ_SIZE_T>(size, OPJ_SIZE_T(left));
    std::memcpy(buffer, memory->bytes->constData() + memory->offset, count);
    memory->offset += OPJ_OFF_T(count);
    return count;
}

OPJ_OFF_T opjSkip(OPJ_OFF_T count, void* data)
{
    auto* memory = static_cast<OpjMemory*>(data);
    // Clamping keeps the offset between 0 and the size, which opjRead relies on when it forms its
    // source pointer.
    memory->offset = std::clamp<OPJ_OFF_T>(memory->offset + count, 0, memory->bytes->size());
    return count;
}

OPJ_BOOL opjSeek(OPJ_OFF_T offset, void* data)
{
    auto* memory = static_cast<OpjMemory*>(data);
    if (offset < 0 || offset > memory->bytes->size())
        return OPJ_FALSE;
    memory->offset = offset;
    return OPJ_TRUE;
}

thread_local QString opjMessage;

void opjError(const char* message, void*)
{
    opjMessage = QString::fromLocal8Bit(message).trimmed();
}

// codestream selects the bare J2K data; otherwise the JP2 container is expected. From setup on, ok
// carries the outcome and nothing returns early, so the image, codec and stream are released at
// the end on success and failure alike.
bool loadJpeg2000(const QByteArray& bytes, bool codestream, std::vector<TLoadedImage>& images, QString* error)
{
    opjMessage.clear();
    OpjMemory memory{&bytes, 0};
    opj_stream_t* stream = opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_TRUE);
    opj_stream_set_user_data(stream, &memory, nullptr);
    // OpenJPEG uses the length to judge how much data is left, and a user stream has none until it
    // is told.
    opj_stream_set_user_data_length(stream, OPJ_UINT64(bytes.size()));
    opj_stream_set_read_function(stream, opjRead);
    opj_stream_set_skip_function(stream, opjSkip);
    opj_stream_set_seek_function(stream, opjSeek);
    opj_codec_t* codec = opj_create_decompress(codestream ? OPJ_CODEC_J2K : OPJ_CODEC_JP2);
    opj_set_error_handler(codec, opjError, nullptr);
    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);
    opj_image_t* image = nullptr;
    bool ok = opj_setup_decoder(codec, &parameters) && opj_read_header(stream, codec, &image);
    // The header gives the picture's area as two corners, so the size is their difference. The
    // check stands before opj_decode, where the sample arrays get allocated.
    if (ok && qint64(image->x1 - image->x0) * qint64(image->y1 - image->y0) > kMaxImagePixels) {
        opjMessage = tooManyPixels(QStringLiteral("JPEG 2000"), image->x1 - image->x0, image->y1 - image->y0);
        ok = false;
    }
    ok = ok && opj_decode(codec, stream, image) && opj_end_decompress(codec, stream);
    if (ok && (image->numcomps < 1 || image->comps[0].w < 1 || image->comps[0].h < 1))
        ok = false;
    if (ok) {
        // One or two components are read as gray from the first alone; with three or more, the
        // first three become red, green and blue.
        const bool gray = image->numcomps < 3;
        const int width = int(image->comps[0].w), height = int(image->comps[0].h);
        TLoadedImage loaded;
        ok = NewImage(width, height, gray ? ifGray8 : ifR8G8B8, loaded.Image);
        const int channels = gray ? 1 : 3;
        for (int c = 0; ok && c < channels; ++c) {
            const opj_image_comp_t& comp = image->comps[c];
            if (int(comp.w) != width || int(comp.h) != height) {
                ok = false;   // subsampled colour planes are not read
                break;
            }
            // Brings samples to 8 bits: at 12 bits the shift is 4, so 4095 becomes 255. Signed
            // samples are first moved up by half their range, so at 8 bits -128 becomes 0 and 127
            // becomes 255.
            const int shift = int(comp.prec) - 8;
            const int offset = comp.sgnd ? 1 << (comp.prec - 1) : 0;
            for (int y = 0; y < height; ++y) {
                uchar* out = loaded.Image.Pixels.scanLine(y);
                const OPJ_INT32* in = comp.data + size_t(y) * width;
                for (int x = 0; x < width; ++x) {
                    int v = in[x] + offset;
                    v = shift > 0 ? v >> shift : v << -shift;
                    // The channels are interleaved in the target, so each pass of the outer loop
                    // fills every channels-th byte, starting at c.
                    out[x * channels + c] = uchar(std::clamp(v, 0, 255));
                }
            }
        }
        if (ok)
            images.push_back(std::move(loaded));
    }
    if (!ok)
        setError(error, opjMessage.isEmpty() ? QStringLiteral("JPEG 2000") : opjMessage);
    if (image)
        opj_image_destroy(image);
    opj_destroy_codec(codec);
    opj_stream_destroy(stream);
    return ok;
}

// ---- Qt's formats -------------------------------------------------------------------------

bool loadByQt(const QByteArray& bytes, std::vector<TLoadedImage>& images, QString* error, bool firstOnly)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const size_t before = images.size();
    while (true) {
        QImage picture = reader.read();
        if (picture.isNull()) {
            if (images.size() == before) {
                setError(error, reader.errorString());
                return false;
            }
            break;
        }
        TLoadedImage loaded;
        loaded.Image = FromQImage(picture);
        if (picture.dotsPerMeterX() > 0 && picture.dotsPerMeterY() > 0) {
            // Qt counts dots per metre and an inch is 0.0254 m: 11811 × 0.0254 = 299.9994, rounded
            // to 300. saveByQt does the reverse, 300 / 0.0254 = 11811.
            loaded.XDpi = std::round(picture.dotsPerMeterX() * 0.0254);
            loaded.YDpi = std::round(picture.dotsPerMeterY() * 0.0254);
        }
        images.push_back(std::move(loaded));
        if (firstOnly || !reader.canRead())
            break;
    }
    return true;
}

bool saveByQt(QIODevice& device, const char* format, const TImageToSave& page, QString* error)
{
    // QImage shares its pixels until one copy changes, so setting the resolution here leaves the
    // caller's picture as it was.
    QImage picture = page.Image->Pixels;
    picture.setDotsPerMeterX(int(std::lround(page.XDpi / 0.0254)));
    picture.setDotsPerMeterY(int(std::lround(page.YDpi / 0.0254)));
    QImageWriter writer(&device, format);
    if (!writer.write(picture)) {
        setError(error, writer.errorString());
        return false;
    }
    return true;
}

}

// Any code not listed, 1 and negative ones included, means LZW. writeTiffPage may still replace
// the result when it does not suit the page's depth.
int TiffCompressionTag(int code)
{
    switch (code) {
    case 0: return COMPRESSION_NONE;
    case 2: return COMPRESSION_PACKBITS;
    case 3: return COMPRESSION_DEFLATE;
    case 4: return COMPRESSION_JPEG;
    case 5: return COMPRESSION_CCITTFAX4;
    default: return COMPRESSION_LZW;
    }
}

// Accepts " .JPG" as well as "jpg" and gives "jpg" for both. An unknown extension yields an empty
// string, which matches none of the comparisons made by the callers.
QString NormalizedExtension(const QString& extension)
{
    QString e = extension.trimmed().toLower();
    if (e.startsWith(u'.'))
        e.remove(0, 1);
    static const QStringList known{"jpg", "jpeg", "jpe", "tif", "tiff", "bmp", "png", "gif", "jp2", "j2k", "j2c", "jpc"};
    return known.contains(e) ? e : QString();
}

bool IsMultiImageFormat(const QString& extension)
{
    const QString e = NormalizedExtension(extension);
    return e == u"tif" || e == u"tiff" || e == u"gif";
}

// A narrower list than the known extensions: GIF and the JPEG 2000 ones are recognised but not
// written.
bool CanSaveFormat(const QString& extension)
{
    static const QStringList writable{"jpg", "jpeg", "jpe", "tif", "tiff", "bmp", "png"};
    return writable.contains(NormalizedExtension(extension));
}

// Appends to images. firstOnly matters for TIFF and for Qt's formats; the JPEG and JPEG 2000
// loaders add a single picture anyway.
bool LoadImagesFromMemory(const QByteArray& bytes, std::vector<TLoadedImage>& images, QString* error,
                          bool firstOnly)
{
    // The signatures contain zero bytes, so the length is given explicitly and memcmp is used
    // rather than a string comparison. Data shorter than a signature does not match it, and empty
    // data ends up with Qt, whose reader reports the error.
    const auto starts = [&](const char* magic, int length) {
        return bytes.size() >= length && std::memcmp(bytes.constData(), magic, size_t(length)) == 0;
    };
    if (starts("\xFF\xD8\xFF", 3))
        return loadJpeg(bytes, images, error);
    if (starts("II*\0", 4) || starts("MM\0*", 4) || starts("II+\0", 4) || starts("MM\0+", 4))
        return loadTiff(bytes, images, error, firstOnly);
    if (starts("\0\0\0\x0CjP  \r\n\x87\n", 12))
        return loadJpeg2000(bytes, false, images, error);
    if (starts("\xFF\x4F\xFF\x51", 4))
        return loadJpeg2000(bytes, true, images, error);
    return loadByQt(bytes, images, error, firstOnly);
}

bool LoadImagesFromFile(const QString& fileName, std::vector<TLoadedImage>& images, QString* error,
                        bool firstOnly)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, file.errorString());
        return false;
    }
    return LoadImagesFromMemory(file.readAll(), images, error, firstOnly);
}

// JPEG, BMP and PNG write just the first page, while TIFF writes them all. Every page is checked
// before the first byte goes out, so an empty page later in the list fails the call with the
// device untouched.
bool SaveImagesToStream(QIODevice& device, const QString& extension, const std::vector<TImageToSave>& images,
                        const TSaveOptions& options, QString* error)
{
    const QString e = NormalizedExtension(extension);
    if (images.empty() || !CanSaveFormat(e)) {
        setError(error, QStringLiteral("unsupported format: %1").arg(extension));
        return false;
    }
    for (const auto& page : images)
        if (!page.Image || !TestImage(*page.Image)) {
            setError(error, QStringLiteral("empty image"));
            return false;
        }
    if (e == u"jpg" || e == u"jpeg" || e == u"jpe")
        return saveJpeg(device, images.front(), options, error);
    if (e == u"bmp")
        return saveByQt(device, "bmp", images.front(), error);
    if (e == u"png")
        return saveByQt(device, "png", images.front(), error);
    TTiffPageWriter writer;
    if (!writer.Open(device, error))
        return false;
    for (const auto& page : images)
        if (!writer.WritePage(page, options.TiffCompression, options.TiffJpegQuality, error)) {
            // Called without error, so the reason reported by WritePage is not overwritten by a
            // message from closing.
            writer.Close();
            return false;
        }
    // The result of closing counts too, since libtiff may still write to the device at that point.
    return writer.Close(error);
}

bool SaveImagesToFile(const QString& fileName, const QString& extension, const std::vector<TImageToSave>& images,
                      const TSaveOptions& options, QString* error)
{
    QFile file(fileName);
    // Reading is needed besides writing: to link a further page, libtiff goes back through the
    // directories already in the file. Truncating drops any earlier content at once.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        setError(error, file.errorString());
        return false;
    }
    const bool ok = SaveImagesToStream(file, extension, images, options, error);
    // Closed before the removal, because Windows does not delete a file that is still open.
    file.close();
    if (!ok)
        QFile::remove(fileName);
    return ok;
}

struct TTiffPageWriter::State {
    // Null when no file is open; Open, WritePage and Close go by this.
    TIFF* tif = nullptr;
};

TTiffPageWriter::TTiffPageWriter() : state_(new State) {}

// Closes a file left open, which can still write to the device, so the device has to outlive the
// writer. Errors at this point go unreported; call Close to learn of them.
TTiffPageWriter::~TTiffPageWriter()
{
    Close();
    delete state_;
}

// Reopening first closes the current file and drops its result. The device is borrowed and stays
// open after Close.
bool TTiffPageWriter::Open(QIODevice& device, QString* error)
{
    Close();
    state_->tif = openTiff(device, "w");
    if (!state_->tif) {
        setError(error, tiffError(QStringLiteral("TIFF")));
        return false;
    }
    return true;
}

bool TTiffPageWriter::WritePage(const TImageToSave& page, int compression, int jpegQuality, QString* error)
{
    // A page offered while no file is open gets the same "empty image" message as a missing or
    // invalid picture.
    if (!state_->tif || !page.Image || !TestImage(*page.Image)) {
        setError(error, QStringLiteral("empty image"));
        return false;
    }
    return writeTiffPage(state_->tif, page, compression, jpegQuality, error);
}

// May be called repeatedly; with nothing open it succeeds.
bool TTiffPageWriter::Close(QString* error)
{
    if (!state_->tif)
        return true;
    // TIFFClose returns nothing, so a message appearing during the call is the sole sign of
    // failure. Without the clearing, an error from an earlier page would make a good close look
    // failed.
    tiffMessage.clear();
    TIFFClose(state_->tif);
    state_->tif = nullptr;
    if (!tiffMessage.isEmpty()) {
        setError(error, tiffMessage);
        return false;
    }
    return true;
}

}
