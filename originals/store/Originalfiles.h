#pragma once
// The bytes of file originals in the database: a chosen file stored as the one element of a new
// original, the element opened in its outside program and stored back when the user changed it
// and agrees, and the element's file replaced by another. Everything runs on the caller's work
// query inside the caller's unit of work; nothing here starts, commits or rolls back. Database
// errors go to ProcessDatabaseError under the caller's code.
#include "originals/store/Docoriginaldata.h"

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;
class TEXIBQuery;
class TLocalDataModule;

struct TOriginalWork {
    QWidget* Owner = nullptr;
    TLocalDataModule* DataModule = nullptr;
    TEXIBQuery* Query = nullptr;
    std::int32_t ErrorCode = 0;
};

// The file's last-write time (through a link), or now when it cannot be read.
TDateTime OriginalFileTime(const QString& fileName);

// Stores the file as the element of the original (its key set), compressed by the format's
// setting, with the file's time, which also becomes the original's Timestamp. False after the
// message of a failure.
bool InsertFileElement(const TOriginalWork& work, TDocOriginalData& original, const TDocOriginalFormatData& format,
                       const QString& fileName);

// Replaces the bytes of the original's element by the file's, with its time, checksum and size;
// an element that vanished meanwhile is told (the record is gone) and gives false.
bool UpdateFileElement(const TOriginalWork& work, const Variant& elementId, TDocOriginalData& original,
                       const TDocOriginalFormatData& format, const QString& fileName);

// Opens the original's element in the format's program and waits until it is let go; when the
// file came back changed and the opening is not read-only, asks whether to store it and stores
// it with `updateOriginal` (the kind's update of the original, after the element). A read-only
// opening asks nothing and says that nothing was stored. An edited file that could not be stored
// stays where it is and the user is told where. True when the file was shown.
bool OpenFileOriginal(const TOriginalWork& work, TDocOriginalData& original, const TDocOriginalFormatData& format,
                      bool readOnly, const std::function<void()>& updateOriginal);

// The statement that reads the one element of a file original with its size.
QString FileElementStatement();
