/*
 * Turns low-level failures around the database file into messages for the user. One function words
 * an errno value as a short reason; the other sorts a Firebird error step by step: the bad format,
 * the refused write, then I/O errors by their system error. Each test returns at once, and the
 * last part relies on the earlier ones having let only I/O errors through. An empty result means
 * that none of the known cases applied.
 */
#include "db/DatabaseFileError.h"

#include "platform/IBError.h"
#include "platform/SystemNames.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace db {

const ResourceString _strNotADatabaseFile{"DatabaseFileError", "Файл «%1» не є файлом бази даних або пошкоджений."};
const ResourceString _strEmptyDatabaseFile{"DatabaseFileError", "Файл бази даних «%1» порожній."};
const ResourceString _strNoAccessToFile{"DatabaseFileError",
    "Обліковий запис «%2» не має права на читання й запис файлу «%1». Зверніться до свого системного адміністратора."};
const ResourceString _strReadOnlyDatabaseFile{"DatabaseFileError", "Файл бази даних «%1» доступний лише для читання."};

namespace {

const ResourceString _strReasonNoAccess{"DatabaseFileError", "немає прав доступу"};
const ResourceString _strReasonReadOnlyFileSystem{"DatabaseFileError", "файлова система доступна лише для читання"};
const ResourceString _strReasonNoSpace{"DatabaseFileError", "на диску немає вільного місця"};
const ResourceString _strReasonNotAFolder{"DatabaseFileError", "на шляху до неї стоїть файл, а не папка"};
const ResourceString _strReasonMissing{"DatabaseFileError", "папки не існує"};
const ResourceString _strReasonOther{"DatabaseFileError", "системна помилка %1"};

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

}

// The phrases are fragments that speak of a folder, so ENOTDIR and EEXIST both mean a file
// standing in its path. An unlisted code is given as its number: 5 yields "системна помилка 5".
QString SystemErrorReason(int systemError)
{
    switch (systemError) {
    case EACCES:
    case EPERM:
        return _strReasonNoAccess;
    case EROFS:
        return _strReasonReadOnlyFileSystem;
    case ENOSPC:
    case EDQUOT:
        return _strReasonNoSpace;
    case ENOTDIR:
    case EEXIST:
        return _strReasonNotAFolder;
    case ENOENT:
        return _strReasonMissing;
    default:
        return _strReasonOther.toString().arg(systemError);
    }
}

QString DescribeDatabaseFileError(const EIBError& error, const QString& databaseFile)
{
    if (error.HasGdsCode(ibx::gdsBadDatabaseFormat))
        return _strNotADatabaseFile.toString().arg(native(databaseFile));
    // Opening a file that can only be read is refused as no right to write the database.
    if (error.IBErrorCode() == ibx::gdsNoPrivilege && error.GdsCodes().size() == 1
        && QFileInfo(databaseFile).isFile())
        return _strReadOnlyDatabaseFile.toString().arg(native(databaseFile));
    if (error.IBErrorCode() != ibx::gdsIOError)
        return {};

    // An I/O error names its operation and its file: the database, or one of the engine's
    // shared files in the lock folder.
    const QStringList& arguments = error.Arguments();
    // With the arguments "open" and a lock file's path, the message names the lock file; with
    // fewer than two arguments it falls back to the database.
    const QString file = arguments.size() >= 2 ? arguments[1] : databaseFile;
    switch (error.SystemError()) {
    case EACCES:
    case EPERM:
        // One arg call fills both markers, so a "%2" within the path stays as it is; chained calls
        // would replace it.
        return _strNoAccessToFile.toString().arg(native(file), platform::LocalUserName());
    case EROFS:
        return _strReadOnlyDatabaseFile.toString().arg(native(file));
    case 0:
        // Read without a system error: the file ends before a database's first page does.
        if (!arguments.isEmpty() && arguments[0] == QLatin1String("read")) {
            const QFileInfo info(databaseFile);
            // A file of 0 bytes gets its own message; one of 100 bytes, or a path that is no
            // regular file, falls through to the message below.
            if (info.isFile() && info.size() == 0)
                return _strEmptyDatabaseFile.toString().arg(native(databaseFile));
            return _strNotADatabaseFile.toString().arg(native(databaseFile));
        }
        return {};
    default:
        return {};
    }
}

}
