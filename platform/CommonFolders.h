#pragma once
// The machine-wide data folder that every account of the system shares, apart from the other
// known folders (platform/KnownFolders.h) so that the libraries on Qt Core alone (the Firebird
// client's lock folder lies below it) can ask for it.
#include <QString>

namespace platform {

// The absolute path the environment variable names, or empty: a relative one would move with
// the current directory.
QString AbsolutePathFromEnvironment(const char* name);

// $RZ_COMMON_APPDATA, else /var/lib; an absolute path without a trailing separator.
QString CommonAppDataFolder();

// Makes the folder with its missing parents as a folder the accounts of the system's group share:
// each folder made here gets the group's read, write and search rights and keeps the group for
// what is made inside (setgid), whatever the process's file-creation mask; the folders that were
// there already are left as they are. Whether the folder exists afterwards.
bool MakeSharedFolder(const QString& path);

// A file written into a shared folder (one its group may write, as MakeSharedFolder makes it)
// gets the group's read and write rights, which the process's file-creation mask takes away, so
// that the other accounts of the group may save over it; a file in any other folder keeps its
// mode. False when the file is not there or its rights could not be given.
bool MakeSharedFile(const QString& path);

}
