#pragma once
// What went wrong with a database file, in the system's words. Opening or creating a database
// can fail because of the file itself or of the files the engine shares between processes: the
// file is not a database, it is empty, the account may not read and write it, or it can only
// be read. Each such failure gets a message that names the file concerned, instead of the
// engine's English text; any other failure has none here.
#include "platform/ResourceString.h"

#include <QString>

class EIBError;

namespace db {

extern const ResourceString _strNotADatabaseFile;
extern const ResourceString _strEmptyDatabaseFile;
extern const ResourceString _strNoAccessToFile;
extern const ResourceString _strReadOnlyDatabaseFile;

// The message for an error of opening or creating the database file `databaseFile`; empty
// when the error is none of the known ones.
QString DescribeDatabaseFileError(const EIBError& error, const QString& databaseFile);

// Why a file operation failed, as a short phrase for a message ("немає прав доступу"), from the
// operating system's error number.
QString SystemErrorReason(int systemError);

}
