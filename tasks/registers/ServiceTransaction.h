#pragma once
// The service statements of a task window (counts, locks, stage changes, links): a window with a
// transaction of its own reads its lists in a read-only transaction and runs its service query in
// a write transaction that it commits at once; in the opener's transaction the window never
// commits or rolls back. Every call takes the window's own-transaction flag and does nothing of
// the kind when it is false or the service transaction is not active.
#include "framework/grid/DBExtFwd.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class EIBError;
class TIBQuery;
class Variant;

// Read committed over the last committed versions, not waiting on locks; writing or reading.
QStringList ReadCommittedParams(bool write);
// The lists of module read-only and service writing, both read committed.
void SetOwnTransactionParams(TLocalDataModule* module, TEXIBQuery* service);
void CommitService(TEXIBQuery* service, bool own);
void RollbackService(TEXIBQuery* service, bool own);
// A database error of a service statement: the statement closed, the own transaction rolled back
// and the error shown over form under callerCode.
void ReportServiceError(TDBExtForm* form, TEXIBQuery* service, bool own, const EIBError& error,
                        std::int32_t callerCode);
// The statement run over one record (its parameter ID) in the service query and committed; false
// after a database error, reported as above.
bool ExecuteForRecord(TDBExtForm* form, TEXIBQuery* service, bool own, const QString& sql, const Variant& id,
                      std::int32_t callerCode);
// The answer of a records count action: prepare gives the service query its statement, which
// selects one RESULT, and its parameters; the count goes into the action's message and the
// transaction is committed. After a database error, reported as above, the message stays unready.
void CountForAction(TDBExtForm* form, TEXIBQuery* service, bool own, TDBFCustomAction* action,
                    const std::function<void(TIBQuery*)>& prepare, std::int32_t callerCode);
