/*
 * Tries to lock a card's row and turns the outcome into a TRecordLock. The inner try allows one
 * retry after dead holders are released; an error that remains reaches the outer catch, which
 * sorts it into read-only or failed.
 */
#include "framework/foundation/RecordLock.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DeadHolders.h"

TRecordLock LockCardRecord(TEXIBQuery* query, const QString& lockStatement, const Variant& id,
                           TLocalDataModule* module, std::int32_t errorCode, QObject* owner,
                           const std::function<void()>& undo)
{
    TIBQuery* q = query->Query();
    const auto lock = [&] {
        q->SetSQLText(lockStatement);
        q->ParamByName(QStringLiteral("ID")).SetValue(id);
        // Opening runs the locking SELECT; the lock belongs to the transaction, so Close does not
        // give it up.
        q->Open();
        q->Close();
    };
    try {
        try {
            lock();
        } catch (const EIBError& e) {
            // A holder whose process died holds nothing once the engine has let go of it.
            q->Close();
            if (!IsLockConflict(e) || !ReleaseDeadHolders(query->Database()))
                throw;
            lock();
        }
    } catch (const EIBError& e) {
        q->Close();
        if (IsLockConflict(e)) {
            ProcessDatabaseError(module, e, errorCode, owner, {}, true);
            return TRecordLock::ReadOnly;
        }
        if (IsNoPrivilege(e))
            return TRecordLock::ReadOnly;
        // Only this path runs undo; the two read-only results skip it, so the card can go on
        // reading in its transaction.
        if (undo)
            undo();
        ProcessDatabaseError(module, e, errorCode, owner, {}, true);
        return TRecordLock::Failed;
    }
    return TRecordLock::Locked;
}

QString ReadOnlyCardCaption(const QString& caption)
{
    return caption + QStringLiteral(" (лише перегляд)");
}
