/*
 * Runs a prepared query for an editor check and returns its number, or ends the check by an
 * exception.
 */
#include "handbooks/categories/EditorChecks.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"

namespace rz::handbooks {

int QueryResult(TEXIBQuery* query, TLocalDataModule* dataModule, int errorCode, QObject* owner)
{
    TIBQuery* q = query->Query();
    try {
        q->Open();
        const int value = q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("RESULT")).AsInteger();
        q->Close();
        return value;
    } catch (const EIBError& error) {
        // Closed before the error is reported, so the query is not left open when the exception
        // leaves.
        q->Close();
        ProcessDatabaseError(dataModule, error, errorCode, owner, {}, true);
        throw TCheckRefused();
    }
}

} // namespace rz::handbooks
