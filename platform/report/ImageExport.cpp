/*
 * Keeps copies of the exported pages while the export runs and renders them in Finish, when their
 * number, and so the naming of the files, is known. Each image is handed to WriteImage, where the
 * format classes encode it into memory and pass the bytes to WriteReportOutput. StartPage,
 * FinishPage and Finish rely on that order, and Start drops whatever an earlier run left behind.
 */
#include "platform/report/ImageExport.h"

#include "platform/report/ReportFileOutput.h"
#include "platform/report/ReportPainter.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageWriter>

#include <gif_lib.h>

namespace {

void writeWithQt(const QImage& image, const QString& fileName, const char* format, int quality, QIODevice* stream)
{
    // Encoded into memory first, so an encoder that fails raises before any output is written.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A negative quality leaves the writer's own default.
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        rzreport::RaiseWriteError(fileName, writer.errorString());
    rzreport::WriteReportOutput(bytes, fileName, stream);
}

int writeToBuffer(GifFileType* gif, const GifByteType* data, int length)
{
    // UserData is the byte array given to EGifOpen. Returning fewer bytes than asked would make
    // giflib report a write error.
    auto* out = static_cast<QByteArray*>(gif->UserData);
    out->append(reinterpret_cast<const char*>(data), length);
    return length;
}

} // namespace

bool TImageExportFilter::Start()
{
    pages_.clear();
    written_.clear();
    return TReportExportFilter::Start();
}

void TImageExportFilter::StartPage(const TPreparedPage& page, int)
{
    // Only the page's own properties are kept here; FinishPage adds the objects to this same last
    // entry, so it must not run without a StartPage before it.
    TPreparedPage copy = page;
    copy.Objects.clear();
    pages_.push_back(std::move(copy));
}

void TImageExportFilter::FinishPage(const TPreparedPage& page, int)
{
    // The page as exported: its objects came through ExportObject's filter of printability.
    pages_.back().Objects = page.Objects;
    if (!ExportNotPrintable)
        std::erase_if(pages_.back().Objects, [](const TPreparedObject& o) { return !o.Printable; });
}

void TImageExportFilter::Finish()
{
    // With a stream there is only one image, so its name is not numbered either.
    const bool several = pages_.size() > 1 && !Stream;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const QString name = numberedFileName(int(i) + 1, several);
        // Pages are rendered one at a time, so only one full image is held at once.
        WriteImage(rzreport::RenderPage(pages_[i], Resolution), name);
        written_ << name;
        if (Stream)
            break;   // a stream takes one image
    }
    pages_.clear();
    if (!Stream && !written_.isEmpty())
        openResult(written_.first());
}

namespace {

// A format's name (its filter's resource keys are the name with "filter" and "export"), its
// files' extension and its writer in Qt.
struct TQtImageFormatDef {
    const char* Name;
    const char* Ext;
    const char* Writer;
};

// Looked up by the enum's value: the rows must stay in the order of TQtImageFormat.
const TQtImageFormatDef kQtImageFormats[] = {{"BMP", ".bmp", "bmp"}, {"JPEG", ".jpg", "jpeg"}, {"TIFF", ".tif", "tiff"}};

const TQtImageFormatDef& QtImageFormat(TQtImageFormat format) { return kQtImageFormats[static_cast<int>(format)]; }

} // namespace

TQtImageExportFilter::TQtImageExportFilter(QObject* owner, TQtImageFormat format)
    : TImageExportFilter(owner), format_(format)
{
    const QByteArray name = QtImageFormat(format).Name;
    // For JPEG this gives the keys JPEGfilter and JPEGexport with the extension .jpg.
    SetKind((name + "filter").constData(), QString::fromLatin1(QtImageFormat(format).Ext), (name + "export").constData());
}

void TQtImageExportFilter::WriteImage(const QImage& image, const QString& fileName)
{
    // The conversion to RGB888 drops the alpha channel for BMP; formats other than JPEG pass -1
    // and so set no quality.
    writeWithQt(format_ == TQtImageFormat::Bmp ? image.convertToFormat(QImage::Format_RGB888) : image, fileName,
                QtImageFormat(format_).Writer, format_ == TQtImageFormat::Jpeg ? JpegQuality : -1, Stream);
}

TBmpExportFilter::TBmpExportFilter(QObject* owner) : TQtImageExportFilter(owner, TQtImageFormat::Bmp) {}
TJpegExportFilter::TJpegExportFilter(QObject* owner) : TQtImageExportFilter(owner, TQtImageFormat::Jpeg) {}
TTiffExportFilter::TTiffExportFilter(QObject* owner) : TQtImageExportFilter(owner, TQtImageFormat::Tiff) {}

TGifExportFilter::TGifExportFilter(QObject* owner) : TImageExportFilter(owner)
{
    SetKind("GIFfilter", QStringLiteral(".gif"), "GIFexport");
}

void TGifExportFilter::WriteImage(const QImage& image, const QString& fileName)
{
    // A palette of at most 256 colours made from the page itself.
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    QList<QRgb> table = indexed.colorTable();
    // giflib accepts only colour maps whose size is a power of two. A page with 5 colours gets a
    // map of 8, the last three filled with black.
    int size = 2;
    while (size < table.size())
        size *= 2;
    while (table.size() < size)
        table << qRgb(0, 0, 0);
    ColorMapObject* map = GifMakeMapObject(size, nullptr);
    if (!map)
        rzreport::RaiseWriteError(fileName, QStringLiteral("GIF"));
    for (int i = 0; i < size; ++i) {
        map->Colors[i].Red = GifByteType(qRed(table[i]));
        map->Colors[i].Green = GifByteType(qGreen(table[i]));
        map->Colors[i].Blue = GifByteType(qBlue(table[i]));
    }
    // The encoder writes into this array through its address, so it must live until the file is
    // closed.
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, writeToBuffer, &error);
    bool ok = gif != nullptr;
    if (ok) {
        EGifSetGifVersion(gif, true);
        // The map goes in as the global one, which giflib copies; the image itself names no map
        // and uses it.
        ok = EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map) == GIF_OK
          && EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
        // One byte per pixel. The width is passed and not the bytes per line, as QImage pads its
        // rows to four bytes. The first failure stops the loop.
        for (int y = 0; ok && y < indexed.height(); ++y)
            ok = EGifPutLine(gif, const_cast<GifByteType*>(indexed.constScanLine(y)), indexed.width()) == GIF_OK;
        // Closing writes the trailer and releases the encoder, so it also runs after a failed
        // step.
        if (EGifCloseFile(gif, &error) != GIF_OK)
            ok = false;
    }
    // Freed before the error is raised, as raising leaves the method.
    GifFreeMapObject(map);
    if (!ok)
        rzreport::RaiseWriteError(fileName, QString::fromLatin1(GifErrorString(error)));
    rzreport::WriteReportOutput(bytes, fileName, Stream);
}
