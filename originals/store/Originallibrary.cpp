/*
 * Reads originals and their formats from the database and turns stored elements back into usable
 * bytes. WriteDocOriginal expects a record and a format that the two reading routines have filled,
 * because it decides by their rights and types. It sends a file original straight to
 * UnpackOriginalElement and an image original through the PDF writer, which unpacks page by page.
 * The database routines share the caller's query object and close it before and after use, so a
 * result still open in it is lost.
 */
#include "originals/store/Originallibrary.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "originals/images/ExtCodecParams.h"
#include "originals/store/Originalimages.h"
#include "originals/store/Originalstreams.h"
#include "originals/store/Originaltempfiles.h"
#include "originals/store/Origsr.h"
#include "platform/Format.h"
#include "platform/IBBlob.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "shell/Asr.h"

#include <QBuffer>
#include <QFile>
#include <QWidget>

#include <optional>

namespace {

// A column absent from the result and a null value both give an empty text.
QString fieldText(TIBQueryEx* q, const char* name)
{
    TField* f = q->FindField(QString::fromLatin1(name));
    return f && !f->IsNull() ? f->AsString() : QString();
}

// The default stands in for a null and for a column the procedure doesn't return.
int fieldInt(TIBQueryEx* q, const char* name, int def)
{
    TField* f = q->FindField(QString::fromLatin1(name));
    return f && !f->IsNull() ? f->AsInteger() : def;
}

// Rewinds the source but writes at the destination's current position, in pieces of 64 KB.
bool copyAll(QIODevice& source, QIODevice& destination)
{
    source.seek(0);
    char chunk[65536];
    for (;;) {
        const qint64 got = source.read(chunk, sizeof chunk);
        // A negative count is a read error and zero is the end of the data; mixing them up would
        // pass a broken copy as complete.
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        // A short write counts as a failure, since the rest of the piece would be lost.
        if (destination.write(chunk, got) != got)
            return false;
    }
}

} // namespace

// The rights procedure runs for each element, and one matching bit of :MASK is enough. Elements
// whose rights are null drop out, as the comparison isn't true for them. The left join keeps an
// element without a data row, so a reader must expect a null blob. The id settles the order of
// elements with equal order numbers.
QString WritableElementsStatement()
{
    return QStringLiteral(
        "SELECT E.DOC_ORIGINAL_ELEMENT_CHECKSUM,D.DOC_ORIGINAL_DATA,E.DOC_ORIGINAL_ELEMENT_SIZE FROM "
        "DOCUMENT_ORIGINAL_ELEMENTS E LEFT JOIN DOCUMENT_ORIGINAL_DATA D ON "
        "D.DOC_ORIGINAL_ELEMENT_ID=E.DOC_ORIGINAL_ELEMENT_ID LEFT JOIN "
        "ORIG$GETORIGINALACCESSRIGHTS(E.DOC_ORIGINAL_ID,E.DOC_ORIGINAL_ELEMENT_ID) AR ON 1=1 WHERE "
        "E.DOC_ORIGINAL_ID=:ID AND BIN_AND(AR.ACCESS_RIGHTS,:MASK)!=0 ORDER BY E.DOC_ORIGINAL_ELEMENT_ORDER, "
        "E.DOC_ORIGINAL_ELEMENT_ID");
}

bool ReadOriginalRecord(QWidget* owner, TLocalDataModule* dataModule, TEXIBQuery* query, TDocOriginalData& original,
                        std::int32_t errorCode, bool restricted)
{
    TIBQueryEx* q = query->Query();
    try {
        q->Close();
        // A procedure's name can't be a query parameter, so it is joined into the text from the
        // constant table; the ids are passed as parameters.
        q->SetSQLText(QStringLiteral("SELECT * FROM ") + OriginalListProcedure(original.DocumentKind)
                      + QStringLiteral("(:DATAID) WHERE DOC_ORIGINAL_ID=:ID"));
        q->ParamByName(QStringLiteral("DATAID")).SetValue(original.DocumentId);
        q->ParamByName(QStringLiteral("ID")).SetValue(original.Id);
        q->Open();
        if (q->IsEmpty()) {
            // Closed before the message, so that the result doesn't stay open while the user reads
            // it.
            q->Close();
            ShowMessageBox(owner, Asr::_msgRecordNotExists, MB_ICONWARNING);
            return false;
        }
        original.Name = fieldText(q, "DOC_ORIGINAL_NAME");
        original.FormatType = fieldInt(q, "DOC_ORIGINAL_FORMAT_TYPE", 0);
        original.Format.Key = q->FieldByName(QStringLiteral("DOC_ORIGINAL_FORMAT_ID")).Value();
        original.Format.SetValue(0, q->FieldByName(QStringLiteral("DOC_ORIGINAL_FORMAT_NAME")).Value());
        original.DefRights = fieldInt(q, "DOC_ORIGINAL_DEF_RIGHTS", 7);
        TField& stamp = q->FieldByName(QStringLiteral("DOC_ORIGINAL_TIMESTAMP"));
        original.Timestamp = stamp.IsNull() ? Now() : stamp.AsDateTime();
        // Null rights become 0, which grants nothing and makes WriteDocOriginal refuse.
        original.AccessRights = fieldInt(q, "ACCESS_RIGHTS", 0);
        // Masking with 7 only takes rights away: 31 becomes 7, and 3 stays 3. Without a
        // SELF_ORIGINAL value the original counts as the user's own.
        if (restricted || fieldInt(q, "SELF_ORIGINAL", 1) == 0)
            original.AccessRights &= kOriginalReadRights;
        q->Close();
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(dataModule, e, errorCode, owner, {}, true);
        return false;
    }
    // Reached only when every field has been read, so a failed read never becomes the saved state.
    original.SaveOriginal();
    return true;
}

bool ReadOriginalFormatInfo(QWidget* owner, TLocalDataModule* dataModule, TEXIBQuery* query,
                            TDocOriginalFormatData& format, std::int32_t errorCode, QString* errorText)
{
    TIBQueryEx* q = query->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT * FROM ORIG$GETDOCORIGINALFORMATINFO(:ID)"));
        q->ParamByName(QStringLiteral("ID")).SetValue(format.Id);
        q->Open();
        if (q->IsEmpty()) {
            q->Close();
            return false;
        }
        format.Name = fieldText(q, "FORMAT_NAME");
        format.FormatType = fieldInt(q, "FORMAT_TYPE", 0);
        // The default of 1 is the JPEG entry in the type table of EncodeImageElement; the default
        // of 2 for TRANSFER_FORMAT is its TIFF entry.
        format.SubType = fieldInt(q, "FORMAT_SUBTYPE", 1);
        format.Compression = std::uint8_t(fieldInt(q, "FORMAT_COMPRESSION", 0));
        format.StoreJPEGQuality = fieldInt(q, "STORE_JPEG_QUALITY", 80);
        format.StoreJPEGProgressive = fieldInt(q, "STORE_JPEG_PROGRESSIVE", 0) != 0;
        format.StoreTIFFCompression = fieldInt(q, "STORE_TIFF_COMPRESSION", 1);
        // The STORE_ columns above serve files the program stores itself; the TRANSFER_ columns
        // below serve the file handed to an outside converter.
        format.CodecParams.Kind = format.FormatType;
        format.CodecParams.Extension = fieldText(q, "FORMAT_EXTENSION");
        format.CodecParams.OriginalImageFormat = fieldInt(q, "TRANSFER_FORMAT", 2);
        format.CodecParams.JPEGQuality = fieldInt(q, "TRANSFER_JPEG_QUALITY", 80);
        format.CodecParams.JPEGProgressive = fieldInt(q, "TRANSFER_JPEG_PROGRESSIVE", 0) != 0;
        format.CodecParams.TIFFCompression = fieldInt(q, "TRANSFER_TIFF_COMPRESSION", 1);
        format.CodecParams.EncodeEditCommand = fieldText(q, "ENCODE_EDIT_COMMAND");
        format.CodecParams.DecodeViewCommand = fieldText(q, "DECODE_VIEW_COMMAND");
        format.CodecParams.WorkFolder = fieldText(q, "WORK_DIRECTORY");
        // Null becomes 0, which ValidateImage takes as no limit; the resolution below works the
        // same way.
        TField& size = q->FieldByName(QStringLiteral("MAX_ORIGINAL_SIZE"));
        format.MaxOriginalSize = size.IsNull() ? 0.0 : size.AsFloat();
        format.MaxImageResolution = fieldInt(q, "MAX_IMAGE_RESOLUTION", 0);
        format.AllowedImageTypes = fieldInt(q, "ALLOWED_IMAGE_TYPES", 7);
        q->Close();
        return true;
    } catch (const EIBError& e) {
        // A database error is reported here, while the other exceptions are only put into
        // errorText, if given, and left for the caller to show.
        q->Close();
        ProcessDatabaseError(dataModule, e, errorCode, owner, {}, false);
        return false;
    } catch (const std::exception& e) {
        q->Close();
        if (errorText)
            *errorText = ErrorMessage(e);
        return false;
    }
}

bool UnpackOriginalElement(QWidget* owner, const TDocOriginalFormatData& format, QIODevice& blob,
                           QIODevice& destination, std::int32_t expectedChecksum, const QString& question, bool quiet,
                           std::int32_t* checksum, qint64 expectedSize)
{
    // The bytes go where they are wanted as they are unpacked (for a format with a converter, into
    // its input file), so that an element of any size passes through a buffer of fixed size.
    const bool external = format.FormatType == 0 && format.SubType == 3;
    // Optional, so that a temporary file is created only when there is a converter to feed.
    std::optional<TOriginalTempFile> input;
    QFile inputFile;
    if (external) {
        input.emplace(QStringLiteral("Img"), format.CodecParams.Extension);
        inputFile.setFileName(input->FileName());
        if (!input->Valid() || !inputFile.open(QIODevice::WriteOnly)) {
            if (!quiet)
                ShowMessageBox(owner, Disr::_strImageEM3, MB_ICONERROR);
            return false;
        }
    }
    std::int32_t sum = 0;
    {
        TWaitCursor wait(crHourGlass);
        // Without a converter the bytes reach the destination before the checksum can be compared,
        // so after false the caller must not use what was written.
        sum = InflateOriginalStream(blob, external ? static_cast<QIODevice&>(inputFile) : destination, expectedSize);
    }
    // Handed out before the comparison, so the caller gets the actual sum even when the element is
    // then refused.
    if (checksum)
        *checksum = sum;
    if (sum != expectedChecksum) {
        if (question.isEmpty()) {
            if (!quiet)
                ShowMessageBox(owner, Disr::_strDocImageCorrupt, MB_ICONERROR);
            return false;
        }
        // The question is asked even when quiet is set. No is the default button, so a careless
        // Enter doesn't accept damaged data.
        if (ShowMessageBox(owner, Disr::_strDocOriginalCorrupt.toString() + u' ' + question,
                           MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2)
            != IDYES)
            return false;
    }
    if (!external)
        return true;
    // Closing writes out what QFile still buffers; the converter would otherwise read a shortened
    // file.
    inputFile.close();
    TOriginalTempFile output(QStringLiteral("Img"), QStringLiteral("bmp"));
    if (!output.Valid()) {
        if (!quiet)
            ShowMessageBox(owner, Disr::_strImageEM3, MB_ICONERROR);
        return false;
    }
    // The true asks for decoding, always into a BMP. The zeros stand where encoding passes the
    // page's size and resolution.
    if (!RunExternalCodec(owner, format.CodecParams, input->FileName(), output.FileName(), true, 0, 0, 0, 0, quiet))
        return false;
    input->Remove();
    QFile decoded(output.FileName());
    if (!decoded.open(QIODevice::ReadOnly) || !copyAll(decoded, destination)) {
        if (!quiet)
            ShowMessageBox(owner, Disr::_strDocImageCorrupt, MB_ICONERROR);
        return false;
    }
    return true;
}

bool WriteDocOriginal(QWidget* owner, TLocalDataModule* dataModule, TEXIBQuery* query,
                      const TDocOriginalData& original, const TDocOriginalFormatData& format, QIODevice& destination,
                      std::int32_t errorCode, const QString& producer, bool quiet)
{
    // One bit of the mask is enough: rights of 7 contain 4 and pass, rights of 3 do not.
    if (!original.HasId() || !format.HasId() || (std::uint32_t(original.AccessRights) & kOriginalExportMask) == 0)
        return false;
    TIBQueryEx* q = query->Query();
    try {
        q->Close();
        q->SetSQLText(WritableElementsStatement());
        q->ParamByName(QStringLiteral("ID")).SetValue(original.Id);
        // The same mask is applied to each element, so a page without the export right is left out
        // even when the original has it. As an int, 0x80000004 is -2147483644, with the same bits.
        q->ParamByName(QStringLiteral("MASK")).SetAsInteger(static_cast<int>(kOriginalExportMask));
        q->Open();
        if (q->IsEmpty()) {
            q->Close();
            if (!quiet)
                ShowMessageBox(owner, Disr::_strDocOriginalNotExists, MB_ICONERROR);
            return false;
        }
        if (format.FormatType != 0) {
            // A file original uses only the first row. Everything needed from it is read before
            // Close, and the blob is then streamed by its id instead of being loaded whole.
            const QByteArray blobId = q->FieldByName(QStringLiteral("DOC_ORIGINAL_DATA")).BlobId();
            const std::int32_t sum = fieldInt(q, "DOC_ORIGINAL_ELEMENT_CHECKSUM", 0);
            TField& size = q->FieldByName(QStringLiteral("DOC_ORIGINAL_ELEMENT_SIZE"));
            const qint64 expected = size.IsNull() ? -1 : size.AsInt64();
            q->Close();
            // No blob means the element has no data; the exception takes it to the message for
            // damaged streams below.
            if (blobId.isEmpty())
                throw EOriginalStreamError(QStringLiteral("Дані оригіналу пошкоджені: потік закінчився передчасно"));
            TIBBlobReader blob(q->Database(), q->Transaction(), blobId);
            // The caller's quiet isn't passed on, so a damaged file is told even then.
            return UnpackOriginalElement(owner, format, blob, destination, sum, QString(), false, nullptr, expected);
        }
        // The query stays open here, because the PDF writer fetches the pages from it row by row.
        const bool written = WriteImageOriginalPdf(owner, q, original, format, destination, producer, quiet);
        q->Close();
        return written;
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(dataModule, e, errorCode, owner, {}, true);
        return false;
    } catch (const EOriginalStreamError& e) {
        q->Close();
        if (!quiet)
            ShowMessageBox(owner, Format(Disr::_strDocImageLoadError, {Variant(e.Message())}), MB_ICONERROR);
        return false;
    }
}
