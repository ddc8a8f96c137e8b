// The image viewer's export of 100 A4 pages at 300 pixels per inch in colour: numbered JPEG
// files, one multi-page TIFF and one PDF, each against the bare libjpeg or libtiff loop writing
// the same pixels (target: within 1.5 times), and the peak resident memory of an export of 10
// and of 100 pages (target: flat in the page count). The pages come from the opener one at a
// time, as the originals give them; the PDF keeps the full resolution, so that it holds the
// same pixels as the bare loop.
//
// Run:
//   RZ_BUILD_DIR=rel RZ_BUILD_TYPE=Release ./scripts/build.sh -DRZ_BUILD_BENCH=ON -DRZ_BUILD_TESTS=OFF
//   QT_QPA_PLATFORM=offscreen rel/bench/rz_bench_image_export
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "FirstScreenBench.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "originals/images/DocImagesForm.h"
#include "platform/SysUtils.h"
#include "platform/imaging/ImageFiles.h"
#include "tests/support/ModalAnswerer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <tiffio.h>

using namespace imaging;

namespace {

constexpr int kPages = 100;
constexpr int kFewPages = 10;
constexpr int kWidth = 2480, kHeight = 3508, kDpi = 300;   // A4 at 300 ppi

// A page of a scanned letter: bands of tone and a diagonal texture, so that the coders have
// work like that of a real scan; the page's number changes its first lines.
const TImageData& templatePage()
{
    static TImageData page = [] {
        TImageData p;
        NewImage(kWidth, kHeight, ifR8G8B8, p);
        for (int y = 0; y < kHeight; ++y) {
            uchar* line = p.Pixels.scanLine(y);
            for (int x = 0; x < kWidth; ++x) {
                const bool text = (y / 40) % 3 == 0 && ((x * 7 + y * 3) % 23) < 9;
                const uchar tone = text ? uchar(30 + (x + y) % 40) : uchar(235 + (x ^ y) % 20);
                line[3 * x] = tone;
                line[3 * x + 1] = uchar(tone - (text ? 0 : 5));
                line[3 * x + 2] = uchar(tone - (text ? 0 : 12));
            }
        }
        return p;
    }();
    return page;
}

TImageData makePage(int index)
{
    TImageData page;
    NewImage(kWidth, kHeight, ifR8G8B8, page);
    const TImageData& source = templatePage();
    std::memcpy(page.Pixels.bits(), source.Pixels.constBits(), size_t(source.Pixels.sizeInBytes()));
    std::memset(page.Pixels.scanLine(0), index & 0xFF, size_t(page.Pixels.bytesPerLine()) * 8);
    return page;
}

// The opener: pages made when they are asked for, a small thumbnail when the viewer opens.
struct Opener {
    int count = 0;
    TDocImagesParams params;
    Opener()
    {
        params.Caption = QStringLiteral("Сторінки");
        params.ConfirmSave = false;
        params.OnGetImageCount = [this](QWidget*) { return count; };
        params.OnLoadImage = [](QWidget*, int index, const TImageProgress*, TImageDataEx* image, TImageData* thumbnail,
                                TImageRecData* record) {
            if (image) {
                image->Image = makePage(index);
                image->ColorClass = ccColor;
                image->XDpi = image->YDpi = kDpi;
            }
            if (thumbnail) {
                NewImage(60, 85, ifR8G8B8, *thumbnail);
                thumbnail->Pixels.fill(qRgb(240, 240, 240));
            }
            record->Id = Variant(index + 1);
            record->Rights = irAll;
            return true;
        };
    }
};

struct Figures {
    double ms = 0;
    long peakKb = 0;
};

// Exports the pages through the viewer; the time and the peak resident memory above the start.
Figures viewerExport(int pages, int type, const QString& name, bool multipage)
{
    Opener opener;
    opener.count = pages;
    auto* form = CreateDBExtForm<TDocImagesForm>(nullptr, &opener.params, -1, true);
    form->ImageSettings().TempPathName = QFileInfo(name).path();
    form->ImageSettings().ExportAsMultipageImage = multipage;
    form->ImageSettings().ExportPdfParams.LimitColorResolution = false;
    form->show();
    form->LoadPages();
    // The export ends with its message of success, answered here.
    AnsweredMessageBoxes expected;
    ModalAnswerer answers;
    ResetPeakResident();
    const long before = ResidentKb();
    QElapsedTimer t;
    t.start();
    form->ExportImages(2, name, type);
    Figures f{double(t.nsecsElapsed()) / 1e6, PeakResidentKb() - before};
    if (answers.Texts().value(0) != QStringLiteral("Зображення успішно експортовані"))
        throw Exception(QStringLiteral("the export said: ") + answers.Texts().join(u'|'));
    delete form;
    return f;
}

void writeBareJpeg(const TImageData& page, const QString& fileName, int quality)
{
    FILE* out = std::fopen(QFile::encodeName(fileName).constData(), "wb");
    if (!out)
        throw Exception(QStringLiteral("cannot write ") + fileName);
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = JDIMENSION(page.Width());
    info.image_height = JDIMENSION(page.Height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.density_unit = 2;
    info.X_density = info.Y_density = 118;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(page.Pixels.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(out);
}

// The bare loops: each page made as the opener makes it and written straight by the library.
double bareJpeg(int pages, const QString& folder, int quality)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < pages; ++i)
        writeBareJpeg(makePage(i), QDir(folder).filePath(QStringLiteral("bare%1.jpg").arg(i + 1, 3, 10, QChar(u'0'))),
                      quality);
    return double(t.nsecsElapsed()) / 1e6;
}

double bareTiff(int pages, const QString& fileName, int compression)
{
    QElapsedTimer t;
    t.start();
    TIFF* tif = TIFFOpen(QFile::encodeName(fileName).constData(), "w");
    if (!tif)
        throw Exception(QStringLiteral("cannot write ") + fileName);
    for (int i = 0; i < pages; ++i) {
        const TImageData page = makePage(i);
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(kWidth));
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(kHeight));
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(3));
        TIFFSetField(tif, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
        TIFFSetField(tif, TIFFTAG_COMPRESSION, uint16_t(compression));
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_RGB));
        TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, uint16_t(RESUNIT_CENTIMETER));
        TIFFSetField(tif, TIFFTAG_XRESOLUTION, float(kDpi / 2.54));
        TIFFSetField(tif, TIFFTAG_YRESOLUTION, float(kDpi / 2.54));
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));
        TIFFSetField(tif, TIFFTAG_SUBFILETYPE, uint32_t(FILETYPE_PAGE));
        for (int y = 0; y < kHeight; ++y)
            TIFFWriteScanline(tif, const_cast<uchar*>(page.Pixels.constScanLine(y)), uint32_t(y), 0);
        TIFFWriteDirectory(tif);
    }
    TIFFClose(tif);
    return double(t.nsecsElapsed()) / 1e6;
}

void print(const char* what, const Figures& few, const Figures& many, double bare)
{
    std::printf("%-26s %9.0f ms   bare loop %9.0f ms   ratio %.2f (target at most 1.5) %s\n", what, many.ms, bare,
                many.ms / bare, many.ms / bare <= 1.5 ? "met" : "NOT MET");
    std::printf("%-26s peak memory above the start: %d pages %+ld KB, %d pages %+ld KB (one page is %ld KB) %s\n", "",
                kFewPages, few.peakKb, kPages, many.peakKb, long(kWidth) * kHeight * 3 / 1024,
                many.peakKb - few.peakKb < long(kWidth) * kHeight * 3 / 1024 * 2 ? "flat" : "NOT FLAT");
}

} // namespace

int main(int argc, char** argv)
{
    return RunBench(argc, argv, [&] {
        QTemporaryDir dir;
        UseBenchRegistry(dir.path());
        const QString folder = dir.filePath(QStringLiteral("out"));
        QDir().mkpath(folder);
        const TDocImagesSettings defaults;
        const auto clear = [&] {
            for (const QString& f : QDir(folder).entryList(QDir::Files))
                QFile::remove(QDir(folder).filePath(f));
        };
        templatePage();
        std::printf("%d A4 colour pages at %d ppi (%d x %d), JPEG quality %d, TIFF compression code %d\n", kPages, kDpi,
                    kWidth, kHeight, defaults.ExportJPEGQuality, defaults.ExportTIFFCompression);

        const Figures jpegFew = viewerExport(kFewPages, efJPEG, QDir(folder).filePath(QStringLiteral("scan")), false);
        clear();
        const Figures jpeg = viewerExport(kPages, efJPEG, QDir(folder).filePath(QStringLiteral("scan")), false);
        clear();
        print("JPEG files", jpegFew, jpeg, bareJpeg(kPages, folder, defaults.ExportJPEGQuality));
        clear();

        const Figures tiffFew = viewerExport(kFewPages, efTIFF, QDir(folder).filePath(QStringLiteral("scan")), true);
        clear();
        const Figures tiff = viewerExport(kPages, efTIFF, QDir(folder).filePath(QStringLiteral("scan")), true);
        clear();
        print("one multi-page TIFF", tiffFew, tiff,
              bareTiff(kPages, QDir(folder).filePath(QStringLiteral("bare.tif")),
                       TiffCompressionTag(defaults.ExportTIFFCompression)));
        clear();

        const Figures pdfFew = viewerExport(kFewPages, efPDF, QDir(folder).filePath(QStringLiteral("scan")), false);
        clear();
        const Figures pdf = viewerExport(kPages, efPDF, QDir(folder).filePath(QStringLiteral("scan")), false);
        clear();
        print("one PDF (JPEG pages)", pdfFew, pdf, bareJpeg(kPages, folder, defaults.ExportPdfParams.JPEGQuality));
        return 0;
    });
}
