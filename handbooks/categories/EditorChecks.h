#pragma once
// What the checks of the category handbook editors share: the refusal of an entry (an error
// box, then the focus on the control), and the counting queries of their uniqueness and loop
// tests, whose database errors are handed to the error handling at once and end the check.
#include "handbooks/editors/ListRecordEditorParts.h"

#include <QString>

class QObject;
class TEXIBQuery;
class TLocalDataModule;

namespace rz::handbooks {

// A check whose query failed, and the refusal of an entry, as the list handbooks' editors
// have them: the user has been told, the editor stays open.
using rz::editors::RefuseEntry;
using rz::editors::RunChecks;
using rz::editors::TCheckRefused;

// Opens the query (its statement and parameters set), reads RESULT (0 without a row) and closes
// it. A database error goes to the error handling with the code, over the owner, and throws
// TCheckRefused.
int QueryResult(TEXIBQuery* query, TLocalDataModule* dataModule, int errorCode, QObject* owner);

} // namespace rz::handbooks
