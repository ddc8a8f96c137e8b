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

}
