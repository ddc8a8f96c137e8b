#pragma once
// Image files: loading one image or every image of a file with the resolution the file
// records, and saving one or several images in the format an extension names. JPEG through
// libjpeg (quality, progressive, the resolution kept in dots per centimetre as JFIF allows),
// TIFF through libtiff (several pages, the compression codes below, bi-level pages in CCITT
// group 4, the resolution in centimetres), JPEG 2000 read through OpenJPEG, BMP, PNG and GIF
// through Qt. A failed load leaves no image and says why.
#include "platform/imaging/ImagingKit.h"

#include <QByteArray>
#include <QString>

#include <vector>

class QIODevice;

namespace imaging {

// One loaded image with the file's physical pixel size; 0 where the file records none.
struct TLoadedImage {
    TImageData Image;
    double XDpi = 0;
    double YDpi = 0;
};

// The system's TIFF compression codes: 0 none, 1 LZW, 2 RLE (PackBits), 3 ZLib (Deflate),
// 4 JPEG, 5 CCITT group 4; any other value is LZW. A bi-level page is never JPEG: it is
// written in CCITT group 4.
int TiffCompressionTag(int code);

struct TSaveOptions {
    int JpegQuality = 75;          // 1 to 100
    bool JpegProgressive = false;
    int TiffCompression = 1;
    // The TIFF writer's own quality of the pages it compresses by JPEG: a JPEG file's quality
    // never reaches a TIFF.
    int TiffJpegQuality = 90;
};

struct TImageToSave {
    const TImageData* Image = nullptr;
    double XDpi = 72;
    double YDpi = 72;
};

// The lower-case extension of a supported format ("jpg", "jpeg", "tif", "tiff", "bmp", "png",
// "gif", "jp2", "j2k"), or empty.
QString NormalizedExtension(const QString& extension);
// The format keeps several images in one file (TIFF, GIF).
bool IsMultiImageFormat(const QString& extension);
// The format can be written (BMP, JPEG, TIFF, PNG).
bool CanSaveFormat(const QString& extension);

// Every image of the bytes (the format found from the content); false with `error` set when
// nothing could be read. `firstOnly` stops after the first image.
bool LoadImagesFromMemory(const QByteArray& bytes, std::vector<TLoadedImage>& images,
                          QString* error = nullptr, bool firstOnly = false);
bool LoadImagesFromFile(const QString& fileName, std::vector<TLoadedImage>& images,
                        QString* error = nullptr, bool firstOnly = false);

// Writes the images to the device in the format of `extension`; a format of one image a file
// takes the first. False with `error` set on any failure.
bool SaveImagesToStream(QIODevice& device, const QString& extension,
                        const std::vector<TImageToSave>& images, const TSaveOptions& options,
                        QString* error = nullptr);
bool SaveImagesToFile(const QString& fileName, const QString& extension,
                      const std::vector<TImageToSave>& images, const TSaveOptions& options,
                      QString* error = nullptr);

// Streams pages into one multi-page TIFF file one at a time, so that only the page at hand is
// in memory.
class TTiffPageWriter {
public:
    TTiffPageWriter();
    ~TTiffPageWriter();
    TTiffPageWriter(const TTiffPageWriter&) = delete;
    TTiffPageWriter& operator=(const TTiffPageWriter&) = delete;

    bool Open(QIODevice& device, QString* error = nullptr);
    bool WritePage(const TImageToSave& page, int compression, int jpegQuality, QString* error = nullptr);
    bool Close(QString* error = nullptr);

private:
    struct State;
    State* state_;
};

}
