/*
 * Stores files as compressed blobs of an original's element and opens a stored one in an outside
 * program. Inserting and replacing share one path: the file is packed into a new blob, then a
 * statement binds the blob's id with the file's time, checksum and size, on the same query and
 * transaction. Opening goes the other way, unpacking the blob into a temporary file, waiting for
 * the program, and comparing checksums to decide whether to offer storing the result. No function
 * here commits, so the caller ends the transaction according to the answer.
 */
#include "originals/store/Originalfiles.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "originals/images/ExtCodecParams.h"
#include "originals/store/Originalfilewait.h"
#include "originals/store/Originallibrary.h"
#include "originals/store/Originalstreams.h"
#include "originals/store/Originaltempfiles.h"
#include "originals/store/Origsr.h"
#include "platform/Format.h"
#include "platform/IBBlob.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "shell/Asr.h"
#include "shell/Topmessages.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace {

// Back from an outside program: the main window, then the window the clerk worked in.
void bringToFront(QWidget* owner)
{
    // The order matters: the owner's window is raised last and so ends above the main window. A
    // missing owner or a hidden window is skipped.
    for (QWidget* w : {GetMainForm(), owner ? owner->window() : nullptr})
        if (w && w->isVisible()) {
            w->raise();
            w->activateWindow();
        }
}

// The file's bytes stored: size, checksum and the blob of the compressed form.
struct TStoredFile {
    // The length of the file before compression, which OpenFileOriginal later passes to the
    // unpacking as the expected size.
    qint64 Size = 0;
    std::int32_t Checksum = 0;
    QByteArray BlobId;
};

// Compresses the file straight into a new blob of the query's transaction, a chunk at a time, so
// that a file of any size is stored through buffers of fixed size. Database errors leave as
// EIBError.
bool storeFile(QWidget* owner, TIBQueryEx* q, const QString& fileName, int compression, TStoredFile& stored)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessageBox(owner, Format(Disr::_strDocOriginalLoadError, {Variant(file.errorString())}), MB_ICONERROR);
        return false;
    }
    stored.Size = file.size();
    TIBBlobWriter blob(q->Database(), q->Transaction());
    try {
        TWaitCursor wait(crHourGlass);
        stored.Checksum = CompressOriginalStream(file, blob, compression);
        // The blob is closed before its id is taken. An empty id means it was not stored, and is
        // thrown so that the handler below reports it like a compression failure.
        blob.close();
        stored.BlobId = blob.Id();
        if (stored.BlobId.isEmpty())
            throw EOriginalStreamError(blob.errorString());
    } catch (const EIBError&) {
        // Passed on ahead of the general handler, so that writeFileElement shows it under the
        // work's error code.
        throw;
    } catch (const std::exception& e) {
        QString message = ErrorMessage(e);
        // The blob's own error explains a general failure, but is not added when it is already the
        // message, as after the throw above.
        if (!blob.errorString().isEmpty() && blob.errorString() != message)
            message += u'\n' + blob.errorString();
        ShowMessageBox(owner, Format(Disr::_strDocOriginalCompressError, {Variant(message)}), MB_ICONERROR);
        return false;
    }
    return true;
}

// The element's time, checksum and size as the statement's TIMESTAMP, CHECKSUM and FILESIZE.
void setElementStamp(TIBQueryEx& q, const TDocOriginalData& original, const TStoredFile& stored)
{
    q.ParamByName(QStringLiteral("TIMESTAMP")).SetAsDateTime(original.Timestamp);
    q.ParamByName(QStringLiteral("CHECKSUM")).SetAsInteger(stored.Checksum);
    q.ParamByName(QStringLiteral("FILESIZE")).SetAsInt64(stored.Size);
}

// The file stored as a new blob and written by write on the work's query, the file's time taken
// as the original's; a database error is shown under the work's code.
bool writeFileElement(const TOriginalWork& work, TDocOriginalData& original, const TDocOriginalFormatData& format,
                      const QString& fileName, const std::function<bool(TIBQueryEx& q, const TStoredFile& stored)>& write)
{
    // The caller's record takes the new time before anything is written, and keeps it even when
    // the answer is false.
    original.Timestamp = OriginalFileTime(fileName);
    TIBQueryEx* q = work.Query->Query();
    TStoredFile stored;
    try {
        q->Close();
        // When the file could not be stored, its message has been shown and the statement is not
        // run.
        return storeFile(work.Owner, q, fileName, format.Compression, stored) && write(*q, stored);
    } catch (const EIBError& e) {
        ProcessDatabaseError(work.DataModule, e, work.ErrorCode, work.Owner, {}, true);
        return false;
    }
}

} // namespace

QString FileElementStatement()
{
    // The element's id is read from the data table through a left join. An element without a data
    // row therefore still gives a row, but with a null id and no blob, which OpenFileOriginal
    // reports as damaged data instead of a missing original.
    return QStringLiteral("SELECT FIRST 1 E.DOC_ORIGINAL_ELEMENT_CHECKSUM,D.DOC_ORIGINAL_ELEMENT_ID,D.DOC_ORIGINAL_DATA,"
                          "E.DOC_ORIGINAL_ELEMENT_SIZE FROM DOCUMENT_ORIGINAL_ELEMENTS E LEFT JOIN DOCUMENT_ORIGINAL_DATA D "
                          "ON D.DOC_ORIGINAL_ELEMENT_ID=E.DOC_ORIGINAL_ELEMENT_ID WHERE E.DOC_ORIGINAL_ID=:ID");
}

TDateTime OriginalFileTime(const QString& fileName)
{
    // The canonical path follows links to the real file and is empty for a missing one, so a file
    // that is not there gets the current time.
    const QFileInfo info(QFileInfo(fileName).canonicalFilePath());
    const QDateTime time = info.exists() ? info.lastModified() : QDateTime();
    return time.isValid() ? DateTimeFromQDateTime(time) : Now();
}

bool InsertFileElement(const TOriginalWork& work, TDocOriginalData& original, const TDocOriginalFormatData& format,
                       const QString& fileName)
{
    return writeFileElement(work, original, format, fileName, [&](TIBQueryEx& q, const TStoredFile& stored) {
        q.SetSQLText(QStringLiteral("EXECUTE PROCEDURE ORIG$INSDOCUMENTORIGINALELEMENT(:ORIGINALID,NULL,NULL,0,1,"
                                    ":ORIGINAL,NULL,:TIMESTAMP,:CHECKSUM,:FILESIZE)"));
        // The original's record must have its key by now, since the element is attached to it.
        q.ParamByName(QStringLiteral("ORIGINALID")).SetValue(original.Id);
        // The content is already in the database; the statement carries just the blob's id, which
        // belongs to this transaction.
        q.ParamByName(QStringLiteral("ORIGINAL")).SetAsBlobId(stored.BlobId);
        setElementStamp(q, original, stored);
        q.ExecSQL();
        return true;
    });
}

bool UpdateFileElement(const TOriginalWork& work, const Variant& elementId, TDocOriginalData& original,
                       const TDocOriginalFormatData& format, const QString& fileName)
{
    return writeFileElement(work, original, format, fileName, [&](TIBQueryEx& q, const TStoredFile& stored) {
        TWaitCursor wait(crSQLWait);
        q.SetSQLText(QStringLiteral("UPDATE DOCUMENT_ORIGINAL_DATA SET DOC_ORIGINAL_DATA=:DATA WHERE "
                                    "DOC_ORIGINAL_ELEMENT_ID=:ID"));
        q.ParamByName(QStringLiteral("DATA")).SetAsBlobId(stored.BlobId);
        q.ParamByName(QStringLiteral("ID")).SetValue(elementId);
        q.ExecSQL();
        // Kept before the next statement runs, because RowsAffected then speaks of that one.
        const bool dataFound = q.RowsAffected() > 0;
        q.SetSQLText(QStringLiteral("UPDATE DOCUMENT_ORIGINAL_ELEMENTS SET DOC_ORIGINAL_ELEMENT_TIMESTAMP=:TIMESTAMP,"
                                    "DOC_ORIGINAL_ELEMENT_CHECKSUM=:CHECKSUM,DOC_ORIGINAL_ELEMENT_SIZE=:FILESIZE WHERE "
                                    "DOC_ORIGINAL_ELEMENT_ID=:ID"));
        setElementStamp(q, original, stored);
        q.ParamByName(QStringLiteral("ID")).SetValue(elementId);
        q.ExecSQL();
        // An element another user deleted meanwhile takes no write: the record is gone.
        if (!dataFound || q.RowsAffected() == 0) {
            // One of the two updates may have found its row, so on this answer the caller has to
            // roll back, or content and checksum could part.
            ShowMessageBox(work.Owner, Asr::_msgRecordNotExists, MB_ICONWARNING);
            return false;
        }
        return true;
    });
}

// The answer is false when the original could not be read, unpacked or stored. It is true also
// when nothing was written: the program did not run, the file is unchanged, the original is
// read-only or the user declined. A caller cannot take true as a sign of a change; updateOriginal
// is called just after new content was written.
bool OpenFileOriginal(const TOriginalWork& work, TDocOriginalData& original, const TDocOriginalFormatData& format,
                      bool readOnly, const std::function<void()>& updateOriginal)
{
    TIBQueryEx* q = work.Query->Query();
    Variant elementId;
    std::int32_t storedChecksum = 0;
    qint64 storedSize = -1;
    QByteArray blobId;
    try {
        q->Close();
        q->SetSQLText(FileElementStatement());
        q->ParamByName(QStringLiteral("ID")).SetValue(original.Id);
        q->Open();
        if (q->IsEmpty()) {
            q->Close();
            ShowMessageBox(work.Owner, Disr::_strDocOriginalNotExists, MB_ICONERROR);
            return false;
        }
        elementId = q->FieldByName(QStringLiteral("DOC_ORIGINAL_ELEMENT_ID")).Value();
        TField& sum = q->FieldByName(QStringLiteral("DOC_ORIGINAL_ELEMENT_CHECKSUM"));
        storedChecksum = sum.IsNull() ? 0 : sum.AsInteger();
        TField& size = q->FieldByName(QStringLiteral("DOC_ORIGINAL_ELEMENT_SIZE"));
        storedSize = size.IsNull() ? -1 : size.AsInt64();
        // Just the blob's id is taken here. The content is read after the query is closed, so the
        // transaction must stay open until the unpacking ends.
        blobId = q->FieldByName(QStringLiteral("DOC_ORIGINAL_DATA")).BlobId();
        q->Close();
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(work.DataModule, e, work.ErrorCode, work.Owner, {}, true);
        return false;
    }

    // The extension matters to the desktop, which may choose the program by it.
    TOriginalTempFile temp(QStringLiteral("Doc"), format.CodecParams.Extension.toLower());
    if (!temp.Valid()) {
        ShowMessageBox(work.Owner, Disr::_strImageEM3, MB_ICONERROR);
        return false;
    }
    std::int32_t openedChecksum = 0;
    {
        // The inner block closes this handle before the outside program opens the file.
        QFile file(temp.FileName());
        if (!file.open(QIODevice::ReadWrite)) {
            ShowMessageBox(work.Owner, Disr::_strImageEM3, MB_ICONERROR);
            return false;
        }
        try {
            // Thrown inside the try, so missing data ends in the same load message as a broken
            // stream.
            if (blobId.isEmpty())
                throw EOriginalStreamError(QStringLiteral("Дані оригіналу пошкоджені: потік закінчився передчасно"));
            // The element streams from its blob into the file.
            TIBBlobReader blob(q->Database(), q->Transaction(), blobId);
            if (!UnpackOriginalElement(work.Owner, format, blob, file, storedChecksum, Disr::_strDocOriginalCorruptOpen,
                                       false, &openedChecksum, storedSize))
                return false;
        } catch (const EOriginalStreamError& e) {
            ShowMessageBox(work.Owner, Format(Disr::_strDocOriginalLoadError, {Variant(e.Message())}), MB_ICONERROR);
            return false;
        } catch (const EIBError& e) {
            ProcessDatabaseError(work.DataModule, e, work.ErrorCode, work.Owner, {}, true);
            return false;
        }
        // The copy shows the original's time. Once the user saves it, the file's newer time is
        // what UpdateFileElement takes over.
        file.setFileTime(DateTimeToQDateTime(original.Timestamp), QFileDevice::FileModificationTime);
    }

    {
        // One notice stands from the program's start until the file is let go; as the only
        // window that takes input meanwhile, it keeps the clerk from working under the open file.
        TTopMessagesForm notice(work.Owner);
        notice.setWindowModality(Qt::ApplicationModal);
        notice.SetMessage(Disr::_strDocOriginalExtEditorMsg);
        notice.show();
        notice.repaint();
        const bool ran = RunExternalCodec(work.Owner, format.CodecParams, temp.FileName(), QString(), false, 0, 0, 0,
                                          0, false, TCodecWait::CallersNotice);
        // The end of the process is not enough: a program may hand the file to an instance already
        // running and leave at once.
        if (ran)
            WaitForFileRelease(temp.FileName());
        bringToFront(work.Owner);
        notice.hide();
        if (work.Owner)
            work.Owner->repaint();
        if (!ran)
            return true;
    }

    QFile changed(temp.FileName());
    if (!changed.open(QIODevice::ReadOnly)) {
        // The program took the file away or holds it: nothing to store, and the user is told.
        ShowMessageBox(work.Owner, Format(Disr::_strDocOriginalLoadError, {Variant(changed.errorString())}),
                       MB_ICONERROR);
        return true;
    }
    // The content decides, not the file's time, so saving the same bytes again stores nothing. The
    // comparison is with the checksum taken while unpacking, since the stored one may be just the
    // 0 put in for a null.
    const std::int32_t checksum = OriginalStreamChecksum(changed);
    changed.close();
    if (checksum == openedChecksum)
        return true;
    // The changes are neither stored nor kept here; the user is told so by the warning.
    if (readOnly) {
        ShowMessageBox(work.Owner, Disr::_strDocOriginalReadOnlyChanged, MB_ICONWARNING);
        return true;
    }
    // No is the default button, so a hasty Enter does not overwrite the stored original.
    if (ShowMessageBox(work.Owner, Disr::_strDocOriginalUpdated, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return true;
    // From here the user's changes live only in the file: it stays unless they are stored.
    const auto keep = [&] {
        temp.Keep();
        ShowMessageBox(work.Owner, Format(Disr::_strDocOriginalKeptAt, {Variant(temp.FileName())}), MB_ICONWARNING);
    };
    // The reason of the failure has already been shown; keep adds where the changed file lies.
    if (!UpdateFileElement(work, elementId, original, format, temp.FileName())) {
        keep();
        return false;
    }
    try {
        // Runs after the element is written, when the record already carries the file's new time,
        // so the caller can store that time with the original.
        if (updateOriginal)
            updateOriginal();
    } catch (const EIBError& e) {
        ProcessDatabaseError(work.DataModule, e, work.ErrorCode, work.Owner, {}, true);
        // The new content is written but not committed; as the caller may drop it after this
        // false, the file is kept too.
        keep();
        return false;
    }
    return true;
}
