#pragma once
// What the checks of the category handbook editors share: the refusal of an entry (an error
// box, then the focus on the control), and the counting queries of their uniqueness and loop
// tests, whose database errors are handed to the error handling at once and end the check.
#include <QString>

class QObject;
class QWidget;
class TEXIBQuery;
class TLocalDataModule;

namespace rz::handbooks {

// A check whose query failed: the user has been told, the editor stays open.
struct TCheckRefused {};

// The error box with the message, owned by the owner, then the focus on the control.
void RefuseEntry(QWidget* owner, const QString& message, QWidget* focus);

// Opens the query (its statement and parameters set), reads RESULT (0 without a row) and closes
// it. A database error goes to the error handling with the code, over the owner, and throws
// TCheckRefused.
int QueryResult(TEXIBQuery* query, TLocalDataModule* dataModule, int errorCode, QObject* owner);

} // namespace rz::handbooks
