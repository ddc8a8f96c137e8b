#pragma once
// Handing a file or an address to the desktop: the program the user's desktop associates with
// it opens it, as a double click would. Also the program's help file.
#include <QString>
#include <QStringList>

namespace platform {

// Opens an existing local file (by its path) or an address with a scheme ("https://...",
// "mailto:..."). False when the text is neither or the desktop has no handler for it.
bool ShellOpen(const QString& fileOrUrl);

// The command line (program and arguments) of the desktop's default application for files of
// an extension, opening `filePath`: the type from the extension, the application from the
// user's and the system's mimeapps.list (then the installed applications' cache), its Exec
// line with the file put in for its field codes. Empty when the desktop has none.
QStringList DefaultOpenCommand(const QString& extension, const QString& filePath);

// Opens the help file: a relative name is taken from the program's folder. When the file is
// not there nothing visible happens and the result is false.
bool OpenHelpFile(const QString& helpFileName);

}
