/*
 * Writes viewer pages to disk by one of two routes: a PDF that collects them in one document, or
 * image files written directly or through a temporary file that an external codec converts.
 * ExportPages drops the pages without the export right, loads the rest one by one through their
 * Load function and hands each to OnImageExported once it is written. Errors while writing are
 * thrown and end in one message box, while a refused question or a failed conversion just returns
 * false. The type number links the parts: ExportFileTypes lists the names in its order, and
 * ExportTypeExtension turns it into a file extension.
 */
#include "originals/images/DocImagesExport.h"

#include "framework/foundation/Fileservice.h"
#include "framework/foundation/Windowservice.h"
#include "originals/images/DocImagesStrings.h"
#include "originals/images/ExtCodecParams.h"
#include "originals/images/ImagePdfPage.h"
#include "platform/SysUtils.h"
#include "platform/imaging/ImageFiles.h"
#include "platform/pdf/ImagePdfDocument.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

using namespace imaging;

namespace {

// Replaces the part after the last dot, or adds an extension when there is none: "scan.old" with
// "pdf" keeps the first 8 - 3 - 1 = 4 characters and gives "scan.pdf", and "scan" gives "scan.pdf"
// too.
QString withExtension(const QString& name, const QString& extension)
{
    const QFileInfo info(name);
    const QString base = info.suffix().isEmpty() ? name : name.left(name.size() - info.suffix().size() - 1);
    return base + u'.' + extension;
}

}

QString ExportTypeExtension(int type, const TDocImagesSettings& settings)
{
    // The table is indexed by the type number, so its order must stay that of the types. A number
    // outside 0 to 3 falls through to the codec's extension, trimmed and in lower case.
    static const char* fixed[] = {"pdf", "bmp", "jpg", "tif"};
    if (type >= 0 && type < 4)
        return QString::fromLatin1(fixed[type]);
    return settings.ExtCoder.Extension.trimmed().toLower();
}

QStringList ExportFileTypes(const TDocImagesSettings& settings)
{
    // The position in this list is the type number: ExportImages takes the index of the chosen
    // entry as the type. The codec's entry comes last, so leaving it out does not shift the other
    // four.
    QStringList types{QStringLiteral("Формат PDF (*.pdf)"), QStringLiteral("Формат BMP (*.bmp *.rle *.dib)"),
                      QStringLiteral("Формат JPEG (*.jpg *.jpeg *.jpe)"), QStringLiteral("Формат TIFF (*.tif *.tiff)")};
    const QString extension = settings.ExtCoder.Extension.trimmed();
    if (!extension.isEmpty() && !settings.ExtCoder.EncodeEditCommand.trimmed().isEmpty())
        types << QString(Disr::_strFileTypeFormat).replace(QStringLiteral("%s"), extension.toUpper())
                + QStringLiteral(" (*.") + extension.toLower() + u')';
    return types;
}

// Returns false without a message when no page has a record with the export right. From there on
// the count n, the numbering and the progress refer to the permitted pages, not to allPages.
bool ExportPages(QWidget* owner, const TDocImagesParams& params, const TDocImagesSettings& settings,
                 const std::vector<TExportPage>& allPages, const QString& chosenName, int type,
                 const TImageProgress& progress)
{
    std::vector<const TExportPage*> pages;
    for (const TExportPage& page : allPages)
        if (page.Record && (page.Record->Rights & irExport))
            pages.push_back(&page);
    if (pages.empty())
        return false;
    const bool external = type == efExternal;
    const int n = int(pages.size());
    bool showing = false;
    // Progress is reported for four pages or more, but showing is kept up to date for fewer pages
    // as well. It stays true from the first report until stage 2, which is how the guard below
    // knows that an end is still owed.
    const auto show = [&](int stage, int percent) {
        showing = stage != 2;
        if (progress && n >= 4)
            progress(nullptr, stage, uint8_t(percent));
    };
    // An export the codec or a temporary file ends early ends its progress too.
    const auto endProgress = qScopeGuard([&] {
        if (showing)
            show(2, 100);
    });
    TWaitCursor wait;
    try {
        if (type == efPDF) {
            const QString name = withExtension(chosenName, QStringLiteral("pdf"));
            QFile file(name);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw Exception(file.errorString());
            // The document is declared after the file it writes to, so it is destroyed first, also
            // when an exception leaves this block.
            pdf::TImagePdfDocument document(file);
            document.Info = {params.Caption, params.PdfAuthor, PdfCreatorCaption(), params.PdfProducer,
                             params.PdfKeywords, params.PdfSubject};
            document.JPEGQuality = settings.ExportPdfParams.JPEGQuality;
            document.ImagesAsJPEG = settings.ExportPdfParams.ImagesAsJPEG;
            document.Resolution = PdfScreenResolution();
            document.BeginDoc();
            show(0, 0);
            for (int i = 0; i < n; ++i) {
                TImageDataEx image = pages[size_t(i)]->Load();
                // Half a page's share is reported after loading and the whole share after writing.
                // With n = 4 and i = 1 that is 150 / 4 = 37 percent and then 200 / 4 = 50 percent.
                show(1, (100 * i + 50) / n);
                if (i > 0)
                    document.NewPage();
                // The page is drawn from a second object, so whatever WriteImagePdfPage does to
                // its picture, OnImageExported below still gets the page as it was loaded.
                TImageDataEx drawn = image;
                WriteImagePdfPage(document, drawn, settings.ExportPdfParams, float(image.XDpi), float(image.YDpi));
                if (params.OnImageExported)
                    params.OnImageExported(owner, pages[size_t(i)]->Record, nullptr, &image);
                show(1, (100 * i + 100) / n);
            }
            // Writing can still fail while the document is being finished, so success is reported
            // only after EndDoc has returned true.
            if (!document.EndDoc())
                throw Exception(file.errorString());
            show(2, 100);
        } else {
            // The format written: the type's own, or the codec's transfer format.
            const int written = external ? std::clamp(settings.ExtCoder.OriginalImageFormat, 0, 2) + efBMP : type;
            // For the codec the clamp above keeps the transfer format among the three image types:
            // OriginalImageFormat 0, 1 or 2 gives type 1, 2 or 3, that is bmp, jpg or tif, and a
            // stray 7 counts as 2.
            const QString writtenExtension = ExportTypeExtension(written, settings);
            TSaveOptions options;
            options.JpegQuality = external ? settings.ExtCoder.JPEGQuality : settings.ExportJPEGQuality;
            options.JpegProgressive = external ? settings.ExtCoder.JPEGProgressive : settings.ExportJPEGProgressive;
            options.TiffCompression = external ? settings.ExtCoder.TIFFCompression : settings.ExportTIFFCompression;
            const QString targetExtension = ExportTypeExtension(type, settings);
            // The format actually written decides whether pages can share a file, so a codec
            // export also gathers its pages in one temporary file when its transfer format allows
            // several.
            const bool oneFile = settings.ExportAsMultipageImage && IsMultiImageFormat(writtenExtension);
            // The files the export makes, so that existing ones are replaced only when the user agrees.
            QStringList targets;
            // Several separate files get at least three digits after the chosen name: page 12 of
            // "scan" as JPEG becomes "scan012.jpg", and page 1000 simply uses four digits. A
            // single page keeps the chosen name without a number.
            if (oneFile)
                targets << withExtension(chosenName, targetExtension);
            else
                for (int i = 0; i < n; ++i)
                    targets << (n >= 2 ? chosenName + QString::asprintf("%.3u", unsigned(i + 1)) : chosenName) + u'.'
                            + targetExtension;
            // A save dialog can check only the name the user picked, not the numbered names made
            // from it. The first name found on disk stands for all of them in the question, and
            // refusing leaves before any file is touched or progress is shown.
            if (n >= 2 && !oneFile) {
                const auto existing = std::find_if(targets.begin(), targets.end(), [](const QString& t) { return QFile::exists(t); });
                if (existing != targets.end()
                    && ShowMessageBox(owner, QString(Disr::_strExportOverwriteCM).replace(QStringLiteral("%s"), *existing),
                                      MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2)
                        != IDYES)
                    return false;
            }
            // The file the writer makes: the target, or for the codec a temporary file of the
            // transfer format (converters tell the input's format by its extension).
            QString reserved;
            // For the codec two files come about: the reserved temporary name, and the same name
            // with the transfer extension that receives the picture. The reserved name is shared
            // with the two helpers below, which remove both.
            const auto writtenFile = [&](const QString& target, QString& file) {
                file = target;
                if (!external)
                    return true;
                if (!CreateTempFileName(reserved, QStringLiteral("Img"), settings.TempPathName)) {
                    ShowMessageBox(owner, Disr::_strImageEM3, MB_OK | MB_ICONERROR);
                    return false;
                }
                file = reserved + u'.' + writtenExtension;
                return true;
            };
            // The codec's conversion of the written file into the target.
            const auto convert = [&](const QString& file, const QString& target, const TCodecNumbers& numbers) {
                if (!external)
                    return true;
                // Both temporary files go whether or not the conversion worked. A failure adds no
                // message here; the caller returns false and the guard ends the progress.
                const bool ok = RunExternalCodec(owner, settings.ExtCoder, file, target, false, numbers.Width,
                                                 numbers.Height, numbers.XDpi, numbers.YDpi, false);
                QFile::remove(file);
                QFile::remove(reserved);
                return ok;
            };
            // Removes the unfinished output and then throws, so control does not come back to the
            // caller. The code after the calls relies on that and has no return of its own.
            const auto failed = [&](const QString& file, const QString& error) {
                QFile::remove(file);
                if (external)
                    QFile::remove(reserved);
                throw Exception(error);
            };
            show(0, 0);
            if (oneFile) {
                // The pages go into the file one at a time, so that only the page at hand is in
                // memory however many pages the export has.
                QString file;
                if (!writtenFile(targets.front(), file))
                    return false;
                QFile out(file);
                if (!out.open(QIODevice::ReadWrite | QIODevice::Truncate))
                    failed(file, out.errorString());
                TTiffPageWriter writer;
                QString error;
                if (!writer.Open(out, &error))
                    failed(file, error);
                // Gathers what the codec is told about the whole file: the first page's resolution
                // and the greatest width and height found among the pages.
                TCodecNumbers numbers;
                for (int i = 0; i < n; ++i) {
                    TImageDataEx image = pages[size_t(i)]->Load();
                    show(1, (100 * i + 50) / n);
                    if (i > 0) {
                        // Keeps the printed size when resolutions differ. After a first page at
                        // 300 dpi, a page 1654 pixels wide at 200 dpi becomes 1654 * 300 / 200 =
                        // 2481 pixels, which is 8.27 inches in both cases. The lower bound of 1
                        // avoids a division by zero for a page without a resolution.
                        if (image.XDpi != numbers.XDpi || image.YDpi != numbers.YDpi)
                            ResizeImage(image.Image, image.Image.Width() * numbers.XDpi / std::max(1, image.XDpi),
                                        image.Image.Height() * numbers.YDpi / std::max(1, image.YDpi), TResizeFilter::Bicubic);
                    } else {
                        numbers.XDpi = image.XDpi;
                        numbers.YDpi = image.YDpi;
                    }
                    numbers.Width = std::max(numbers.Width, image.Image.Width());
                    numbers.Height = std::max(numbers.Height, image.Image.Height());
                    // Each page is stored with the first page's resolution, which is correct for
                    // later pages because they were resized to it above.
                    if (!writer.WritePage({&image.Image, double(numbers.XDpi), double(numbers.YDpi)},
                                          options.TiffCompression, options.TiffJpegQuality, &error)) {
                        // The writer and the file are closed before the removal, since Windows
                        // does not delete a file that is still open.
                        writer.Close();
                        out.close();
                        failed(file, error);
                    }
                    if (params.OnImageExported)
                        params.OnImageExported(owner, pages[size_t(i)]->Record, nullptr, &image);
                    show(1, (100 * i + 100) / n);
                }
                // Closing can fail as well, so its result is checked before the file counts as
                // written. The codec runs only after that, on a closed and complete file.
                if (!writer.Close(&error)) {
                    out.close();
                    failed(file, error);
                }
                out.close();
                if (!convert(file, targets.front(), numbers))
                    return false;
            } else {
                for (int i = 0; i < n; ++i) {
                    TImageDataEx image = pages[size_t(i)]->Load();
                    show(1, (100 * i + 50) / n);
                    QString file, error;
                    if (!writtenFile(targets[i], file))
                        return false;
                    if (!SaveImagesToFile(file, writtenExtension, {{&image.Image, double(image.XDpi), double(image.YDpi)}},
                                          options, &error))
                        failed(file, error);
                    // Each page is converted before its callback and its full progress are
                    // reported. When a conversion fails the loop stops, and the files finished for
                    // earlier pages stay on disk.
                    if (!convert(file, targets[i], {image.Image.Width(), image.Image.Height(), image.XDpi, image.YDpi}))
                        return false;
                    if (params.OnImageExported)
                        params.OnImageExported(owner, pages[size_t(i)]->Record, nullptr, &image);
                    show(1, (100 * i + 100) / n);
                }
            }
            show(2, 100);
        }
    } catch (const std::exception& error) {
        // Progress is ended before the message box opens, so that no running bar stands behind it.
        // This also clears showing, and the guard then has nothing left to do.
        show(2, 100);
        ShowMessageBox(owner, QString(Disr::_strImageEM4) + ErrorMessage(error), MB_OK | MB_ICONERROR);
        return false;
    }
    // The wording follows the number of pages written, which can be lower than the number passed
    // in when some lack the export right.
    ShowMessageBox(owner, n == 1 ? QString(Disr::_strImageExportComplite) : QString(Disr::_strImagesExportComplite),
                   MB_OK | MB_ICONINFORMATION);
    return true;
}
