#pragma once
// The folders the system asks the machine for: the user's documents, the machine-wide data
// folder shared by every user, the user's own data folder, the program's folder and the
// temporary folder. Each is an absolute path without a trailing separator.
//
// Where they come from (so that tests and installations can move them):
//   documents        the XDG documents folder of the user (user-dirs.dirs), else $HOME/Documents
//   common app data  $RZ_COMMON_APPDATA, else /var/lib
//   user data home   $XDG_DATA_HOME, else $HOME/.local/share
//   program          the folder of the running program
//   temporary        $TMPDIR, else /tmp; with links resolved, and empty when it does not exist
#include "platform/CommonFolders.h"

#include <QString>

namespace platform {

enum class KnownFolder {
    Documents,
    CommonAppData,
    UserDataHome,
    Program,
    Temporary,
};

// The folder's path. With `create` a missing folder is made with its missing parents, as the
// known-folder query of the system does when asked to; the result is empty when the folder
// cannot be made. Without `create` the path is given whether or not the folder exists.
QString KnownFolderPath(KnownFolder folder, bool create = false);

// The path of each folder, without creating it.
QString DocumentsFolder();
QString UserDataHomeFolder();
QString ProgramFolder();
QString TemporaryFolder();

}
