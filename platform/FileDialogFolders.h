#pragma once
// The folder a file dialog that carries a client id of its own last took a file from: the
// desktop keeps it in the user's hive, apart from every other dialog and from the program's own
// settings, and the dialog opens there the next time. A failure of the hive costs only the
// memory, never the dialog.
#include <QString>

namespace platform {

// The folder kept for the dialog; empty when none is kept or it no longer exists.
QString LastDialogFolder(const QString& clientId);
// Keeps the folder of the file the dialog took.
void KeepDialogFolder(const QString& clientId, const QString& folder);

}
