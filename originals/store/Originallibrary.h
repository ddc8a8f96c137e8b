#pragma once
// The routines the windows of originals share: reading one original's record and one format's
// working parameters through the work query of the caller (on the caller's transaction), and
// turning a stored element back into its bytes, checked against its checksum and, for a format
// with an outside codec, decoded. Database errors go to ProcessDatabaseError under the caller's
// code; other refusals are shown by the routine, which then answers false.
#include "originals/store/Docoriginaldata.h"

#include <QString>

#include <cstdint>
#include <functional>

class QIODevice;
class QWidget;
class TEXIBQuery;
class TLocalDataModule;

// Fills the record (its key, DocumentKind and DocumentId set) from the kind's list procedure and
// saves it as loaded. With `restricted`, or for another user's original, the rights keep only
// viewing, printing and export. A vanished original is told to the user.
bool ReadOriginalRecord(QWidget* owner, TLocalDataModule* dataModule, TEXIBQuery* query, TDocOriginalData& original,
                        std::int32_t errorCode, bool restricted);

// Fills the working parameters of the format (its key set); no row gives false silently.
// Comment, DefaultFormat and UnusedFormat are left as they were.
bool ReadOriginalFormatInfo(QWidget* owner, TLocalDataModule* dataModule, TEXIBQuery* query,
                            TDocOriginalFormatData& format, std::int32_t errorCode, QString* errorText = nullptr);

// Writes the element's bytes (decoded by the format's codec when it has one) to the destination
// at its position. A checksum other than the expected one is told ("Зображення пошкоджене",
// unless quiet) or, with a question text, asked about; yes goes on with the damaged bytes. The
// out checksum gets the checksum of the unpacked bytes whenever they could be unpacked. With
// `expectedSize` 0 or more a blob of another length is damaged (EOriginalStreamError, as are
// broken zlib data).
bool UnpackOriginalElement(QWidget* owner, const TDocOriginalFormatData& format, QIODevice& blob,
                           QIODevice& destination, std::int32_t expectedChecksum, const QString& question, bool quiet,
                           std::int32_t* checksum = nullptr, qint64 expectedSize = -1);

// Writes an original that was read, with its format filled, into the destination: the file of a
// file original; for an image original the pages as one PDF document (WriteImageOriginalPdf).
// Without the export right, or without an id,
// false silently; without an element that may be written out, "Оригінал документа відсутній"
// unless quiet.
bool WriteDocOriginal(QWidget* owner, TLocalDataModule* dataModule, TEXIBQuery* query,
                      const TDocOriginalData& original, const TDocOriginalFormatData& format, QIODevice& destination,
                      std::int32_t errorCode, const QString& producer, bool quiet);

// The statement that reads the elements of an original that may be written out, in page order.
QString WritableElementsStatement();
