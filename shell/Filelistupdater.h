#pragma once
// Pending file replacements: files of the program that were in use during an update are listed
// in "complupdate.upd" and replaced or deleted at the next start, before anything uses them.
// The list and every file it names must lie inside the program's own folder; an entry that
// points elsewhere is refused and stays pending. A replaced file is kept as a backup until the
// target is in place again (the new file moved in, or the old one restored). A list that is
// there but cannot be read ends the start with its reason, and stays as it was.
#include "platform/ResourceString.h"

#include <QString>

// Why the start ended: %1 the list file, %2 one of the reasons below or a system error's.
extern const ResourceString _strPendingListNotRead;
extern const ResourceString _strReasonListIsAFolder;
extern const ResourceString _strReasonListNotUtf8;

// The file operations a replacement needs, so that a failing disk can be staged in tests.
class TPendingFileOperations {
public:
    virtual ~TPendingFileOperations() = default;
    // A new, empty file with a unique name beginning "upd_" in the user's temporary folder;
    // empty when none can be made.
    virtual QString CreateBackupFile();
    // Copies over an existing target.
    virtual bool CopyFile(const QString& from, const QString& to);
    virtual bool DeleteFile(const QString& name);
    // Fails when the target exists.
    virtual bool MoveFile(const QString& from, const QString& to);
};

// Applies the list; true when nothing remains pending (the list file is then deleted), false
// when the list is missing or some changes stay pending. A list that exists but cannot be read
// (or is not UTF-8 text) raises Exception with _strPendingListNotRead, nothing applied. A
// relative list name, and every relative name inside the list, is taken in the program's folder.
bool ApplyPendingFileChanges(const QString& listFileName);
bool ApplyPendingFileChanges(const QString& listFileName, const QString& programFolder,
                             TPendingFileOperations& operations);
