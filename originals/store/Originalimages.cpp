/*
 * Moves image pages between the viewer's form and the stored form of an element. Encoding writes
 * the page as a BMP, JPEG or TIFF, passes it through the format's outside converter if there is
 * one, takes the size and checksum, and then compresses. Decoding runs the other way through
 * UnpackOriginalElement, which needs the same checksum and size, and then loads the image. The PDF
 * writer repeats that decoding for each row of an open query. ValidateImage holds a page against
 * the limits of the linked format, and ViewerRightsOfAccess turns database rights into viewer
 * rights.
 */
#include "originals/store/Originalimages.h"

#include "framework/foundation/Windowservice.h"
#include "originals/images/ExtCodecParams.h"
#include "originals/images/ImagePdfPage.h"
#include "originals/store/Originallibrary.h"
#include "originals/store/Originalstreams.h"
#include "originals/store/Originaltempfiles.h"
#include "originals/store/Origsr.h"
#include "platform/Format.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "platform/imaging/ImageFiles.h"
#include "platform/pdf/ImagePdfDocument.h"

#include <QBuffer>
#include <QFile>
#include <QWidget>

#include <cmath>
#include <vector>

namespace {

void tellPageError(QWidget* owner, const ResourceString& text, const QString& reason)
{
    ShowMessageBox(owner, Format(text, {Variant(reason)}), MB_ICONERROR);
}

// Values outside 1..100 become 90, so 0 or 101 gives 90 while 1 and 100 pass unchanged.
int pageJpegQuality(int value)
{
    return value >= 1 && value <= 100 ? value : 90;
}

// The whole pixels per inch a file records; the page's own where it records none.
int recordedDpi(double recorded, int current)
{
    // Files often record a fraction: 299.72 becomes 300, where a plain cast would give 299.
    return recorded > 0 ? int(std::lround(recorded)) : current;
}

// The page read from the bytes of its file: false with the reason when they are no image.
bool loadStoredPage(const QByteArray& bytes, TImageDataEx& image, QString& error)
{
    std::vector<imaging::TLoadedImage> images;
    // A file that loads but holds no image counts as a failure too, since front() below needs at
    // least one.
    if (!imaging::LoadImagesFromMemory(bytes, images, &error, true) || images.empty())
        return false;
    // Only the first image of the file becomes the page; further ones are ignored.
    image.Image = images.front().Image;
    // The colour class comes from the pixels actually loaded, not from the format's settings.
    image.ColorClass = ColorClassOfFormat(image.Image.Format);
    image.XDpi = recordedDpi(images.front().XDpi, image.XDpi);
    image.YDpi = recordedDpi(images.front().YDpi, image.YDpi);
    return true;
}

// The encoded page's size and checksum, then its compressed blob into the destination.
bool storeEncoded(QWidget* owner, QIODevice& encoded, int compression, QIODevice& destination, std::int32_t& checksum,
                  std::int32_t& size)
{
    // Size and checksum describe the bytes before compression, because unpacking compares them
    // with what it gets after inflating.
    size = static_cast<std::int32_t>(encoded.size());
    checksum = OriginalStreamChecksum(encoded);
    try {
        // Compression has to start at the first byte, wherever the checksum left the position.
        encoded.seek(0);
        CompressOriginalStream(encoded, destination, compression);
    } catch (const std::exception& e) {
        // The destination may already hold part of the blob here, so on false its content must not
        // be used.
        tellPageError(owner, Disr::_strDocImageCompressError, ErrorMessage(e));
        return false;
    }
    return true;
}

} // namespace

// ---- TDocOriginalElementData --------------------------------------------------------------------

TDocOriginalElementData::TDocOriginalElementData()
{
    PersonalRights = true;
}

// Gives an empty element with its defaults, so that code holding only the base type can make a
// record of the right class; the values come with Assign.
std::unique_ptr<TBaseIdData> TDocOriginalElementData::CreateInstance() const
{
    return std::make_unique<TDocOriginalElementData>();
}

// A source of another class fills only the base part and leaves the fields of this class alone.
// Original and Format are copied as pointers, so both elements then refer to the same records.
void TDocOriginalElementData::Assign(const TBaseIdData& source)
{
    if (const auto* e = dynamic_cast<const TDocOriginalElementData*>(&source)) {
        Checksum = e->Checksum;
        JoinWithParentRights = e->JoinWithParentRights;
        Order = e->Order;
        Original = e->Original;
        Format = e->Format;
        DefRights = e->DefRights;
        AccessRights = e->AccessRights;
    }
    TImageRecData::Assign(source);
}

void TDocOriginalElementData::Clear()
{
    TImageRecData::Clear();
    // Set after the base's Clear, so that a cleared element matches a newly constructed one
    // whatever the base does with the flag.
    PersonalRights = true;
    Checksum = 0;
    JoinWithParentRights = true;
    Order = 0;
    // The links are only dropped, not deleted: the element doesn't own those records.
    Original = nullptr;
    Format = nullptr;
    DefRights = 7;
    AccessRights = -1;
}

bool TDocOriginalElementData::IsEqual(const TBaseIdData& other) const
{
    const auto* e = dynamic_cast<const TDocOriginalElementData*>(&other);
    return e && TImageRecData::IsEqual(other) && JoinWithParentRights == e->JoinWithParentRights
        && Order == e->Order && DefRights == e->DefRights;
}

bool TDocOriginalElementData::ValidateImage(QWidget* viewer, const TImageDataEx& image)
{
    if (!Format)
        return true;
    // AllowedImageTypes is a set of bits and the page's class is tested against it, so one format
    // can admit several classes.
    if (!(Format->AllowedImageTypes & image.ColorClass)) {
        const ResourceString* text = image.ColorClass == ccColor         ? &Disr::_strDocImageEM2
                                     : image.ColorClass == ccGray        ? &Disr::_strDocImageEM1
                                     : image.ColorClass == ccBlackWhite ? &Disr::_strDocImageEM5
                                                                         : nullptr;
        // A class other than the three named above has no text and is refused without a message.
        if (text)
            ShowMessageBox(viewer, *text, MB_ICONERROR);
        return false;
    }
    // Zero means no limit. The larger axis decides: with a limit of 300 a page of 200 x 600 is
    // refused, and one of 300 x 300 passes.
    if (Format->MaxImageResolution != 0 && Format->MaxImageResolution < std::max(image.XDpi, image.YDpi)) {
        // The leading :: is needed because the member Format hides the function of that name
        // inside this class.
        ShowMessageBox(viewer, ::Format(Disr::_strDocImageEM3, {Variant(Format->MaxImageResolution)}), MB_ICONERROR);
        return false;
    }
    // The size limit is in millions of pixels, not bytes: 2480 x 3508 gives about 8.7, which a
    // limit of 8 refuses and 10 admits. Multiplying as doubles keeps large pages from overflowing
    // an int.
    const double megapixels = double(image.Image.Width()) * double(image.Image.Height()) / 1000000.0;
    if (Format->MaxOriginalSize != 0 && megapixels > Format->MaxOriginalSize) {
        ShowMessageBox(viewer, ::Format(Disr::_strDocImageEM4, {Variant(Format->MaxOriginalSize)}), MB_ICONERROR);
        return false;
    }
    return true;
}

bool TDocOriginalElementData::SetPosition(int position)
{
    if (Order == position)
        return false;
    Order = position;
    return true;
}

// Each group of bits is tested on its own. Rights of 7 give printing and export; 31 adds scanning,
// importing, editing and deleting, but read-only brings it back to printing and export. An
// element's default of -1 has every bit set and so passes every test here.
std::uint8_t ViewerRightsOfAccess(std::int32_t accessRights, bool readOnly)
{
    const auto bits = static_cast<std::uint32_t>(accessRights);
    std::uint8_t rights = 0;
    if (bits & 2)
        rights |= irPrint;
    if (bits & 0x80000004u)
        rights |= irExport;
    if (!readOnly && (bits & 8))
        rights |= irScan | irImport | irEdit;
    if (!readOnly && (bits & 16))
        rights |= irDelete;
    return rights;
}

// ---- Encoding and decoding ----------------------------------------------------------------------

bool EncodeImageElement(QWidget* owner, const TDocOriginalFormatData& format, const TImageDataEx& page,
                        QIODevice& destination, std::int32_t& checksum, std::int32_t& size)
{
    // The order is the numbering of the format: 0, 1 and 2 are file types written here, while
    // SubType 3 means an outside converter.
    static const char* const kTypeNames[] = {"bmp", "jpg", "tiff"};
    const bool external = format.SubType == 3;
    const TExtCodecParamsData& codec = format.CodecParams;
    // With a converter the index names the type of the file handed to it, not the type that ends
    // up stored.
    const int typeIndex = external ? codec.OriginalImageFormat : format.SubType;
    // Guards the array access below; a SubType of 4, for example, ends here without a message.
    if (typeIndex < 0 || typeIndex > 2)
        return false;
    const QString typeName = QString::fromLatin1(kTypeNames[typeIndex]);
    if (!imaging::CanSaveFormat(typeName))
        return false;
    imaging::TSaveOptions options;
    // Two sets of settings exist: the codec's for the file passed to the converter, the format's
    // own for a file that is stored directly.
    options.JpegQuality = pageJpegQuality(external ? codec.JPEGQuality : format.StoreJPEGQuality);
    options.JpegProgressive = external ? codec.JPEGProgressive : format.StoreJPEGProgressive;
    options.TiffCompression = external ? codec.TIFFCompression : format.StoreTIFFCompression;
    const std::vector<imaging::TImageToSave> images{{&page.Image, double(page.XDpi), double(page.YDpi)}};
    QString error;

    if (!external) {
        QByteArray bytes;
        // QBuffer is opened for reading as well, because storeEncoded reads back what was just
        // written.
        QBuffer encoded(&bytes);
        encoded.open(QIODevice::ReadWrite);
        if (!imaging::SaveImagesToStream(encoded, typeName, images, options, &error)) {
            tellPageError(owner, Disr::_strDocImageSaveError, error);
            return false;
        }
        return storeEncoded(owner, encoded, format.Compression, destination, checksum, size);
    }

    TOriginalTempFile input(QStringLiteral("Img"), typeName);
    if (!input.Valid()) {
        ShowMessageBox(owner, Disr::_strImageEM3, MB_ICONERROR);
        return false;
    }
    if (!imaging::SaveImagesToFile(input.FileName(), typeName, images, options, &error)) {
        tellPageError(owner, Disr::_strDocImageSaveError, error);
        return false;
    }
    // The converter's result gets the extension of the format, trimmed and in lower case: " JP2 "
    // becomes "jp2".
    TOriginalTempFile output(QStringLiteral("Img"), codec.Extension.trimmed().toLower());
    if (!output.Valid()) {
        input.Remove();
        ShowMessageBox(owner, Disr::_strImageEM3, MB_ICONERROR);
        return false;
    }
    // The first false asks for encoding, where UnpackOriginalElement passes true to decode; the
    // last one is the quiet flag, so the converter may report its errors.
    const bool ran = RunExternalCodec(owner, codec, input.FileName(), output.FileName(), false, page.Image.Width(),
                                      page.Image.Height(), page.XDpi, page.YDpi, false);
    // Removed before the result is looked at, so the page's file goes away after a failed run too.
    input.Remove();
    if (!ran)
        return false;
    // What is stored, counted and summed is the converter's output, not the page file given to it.
    QFile encoded(output.FileName());
    if (!encoded.open(QIODevice::ReadOnly)) {
        tellPageError(owner, Disr::_strDocImageSaveError, encoded.errorString());
        return false;
    }
    return storeEncoded(owner, encoded, format.Compression, destination, checksum, size);
}

bool DecodeImageElement(QWidget* owner, const TDocOriginalFormatData& format, const QByteArray& blob,
                        std::int32_t checksum, qint64 size, TImageDataEx& image)
{
    try {
        // QBuffer needs an array it may modify, so the constant blob is wrapped through a local
        // one.
        QByteArray stored = blob;
        QBuffer source(&stored);
        source.open(QIODevice::ReadOnly);
        QByteArray bytes;
        QBuffer unpacked(&bytes);
        unpacked.open(QIODevice::WriteOnly);
        // With no question and quiet set, a wrong checksum simply gives false. A wrong length or
        // broken compressed data is thrown instead and told below.
        if (!UnpackOriginalElement(owner, format, source, unpacked, checksum, QString(), true, nullptr, size))
            return false;
        QString error;
        // Thrown so that an unreadable image is told in the same way as an unpacking error.
        if (!loadStoredPage(bytes, image, error))
            throw Exception(error);
        return true;
    } catch (const std::exception& e) {
        tellPageError(owner, Disr::_strDocImageLoadError, ErrorMessage(e));
        return false;
    }
}

// ---- PDF ----------------------------------------------------------------------------------------

bool WriteImageOriginalPdf(QWidget* owner, TIBQueryEx* query, const TDocOriginalData& original,
                           const TDocOriginalFormatData& format, QIODevice& destination, const QString& producer,
                           bool quiet)
{
    TPdfImageParams params;
    // Both limits are switched off so that the pages keep their stored resolution.
    params.LimitColorResolution = false;
    params.LimitBWResolution = false;
    pdf::TImagePdfDocument document(destination);
    document.Info.Title = original.Name;
    document.Info.Creator = PdfCreatorCaption();
    document.Info.Producer = producer;
    document.ImagesAsJPEG = params.ImagesAsJPEG;
    document.JPEGQuality = params.JPEGQuality;
    document.Resolution = PdfScreenResolution();
    document.BeginDoc();
    // BeginDoc already provides the first page, so NewPage is called only from the second row on:
    // three rows make two calls.
    bool first = true;
    try {
        // Starts at the query's current row and moves it to the end, so the caller must hand over
        // a freshly opened query.
        for (; !query->Eof(); query->Next()) {
            QByteArray stored = query->FieldByName(QStringLiteral("DOC_ORIGINAL_DATA")).AsBytes();
            // A null checksum is compared as 0, and a null size becomes -1, which switches the
            // length check off.
            TField& sum = query->FieldByName(QStringLiteral("DOC_ORIGINAL_ELEMENT_CHECKSUM"));
            TField& length = query->FieldByName(QStringLiteral("DOC_ORIGINAL_ELEMENT_SIZE"));
            QBuffer blob(&stored);
            blob.open(QIODevice::ReadOnly);
            QByteArray bytes;
            QBuffer unpacked(&bytes);
            unpacked.open(QIODevice::WriteOnly);
            // A damaged page is told even when quiet: the document would lack it.
            if (!UnpackOriginalElement(owner, format, blob, unpacked, sum.IsNull() ? 0 : sum.AsInteger(), QString(),
                                       false, nullptr, length.IsNull() ? -1 : length.AsInt64())) {
                document.EndDoc();
                return false;
            }
            // Made anew for each row, so a page that records no resolution gets the defaults and
            // not the values of the page before.
            TImageDataEx page;
            QString error;
            if (!loadStoredPage(bytes, page, error))
                throw Exception(error);
            if (!first)
                document.NewPage();
            first = false;
            WriteImagePdfPage(document, page, params, float(page.XDpi), float(page.YDpi));
        }
        // The end of the document is written here, so a failing destination may show up only now.
        if (!document.EndDoc())
            throw Exception(destination.errorString());
    } catch (const std::exception& e) {
        if (!quiet)
            tellPageError(owner, Disr::_strDocImageLoadError, ErrorMessage(e));
        return false;
    }
    return true;
}
