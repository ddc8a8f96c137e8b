#pragma once
// Handing a file or an address to the desktop: the program the user's desktop associates with
// it opens it, as a double click would. Also the program's help file.
#include <QString>

namespace platform {

// Opens an existing local file (by its path) or an address with a scheme ("https://...",
// "mailto:..."). False when the text is neither or the desktop has no handler for it.
bool ShellOpen(const QString& fileOrUrl);

// Opens the help file: a relative name is taken from the program's folder. When the file is
// not there nothing visible happens and the result is false.
bool OpenHelpFile(const QString& helpFileName);

}
