#include "framework/foundation/RecordLock.h"

#include "framework/foundation/DBExtFormDataModule.h"

TRecordLock LockCardRecord(TEXIBQuery* query, const QString& lockStatement, const Variant& id,
                           TLocalDataModule* module, std::int32_t errorCode, QObject* owner,
                           const std::function<void()>& undo)
{
    TIBQuery* q = query->Query();
    try {
        q->SetSQLText(lockStatement);
        q->ParamByName(QStringLiteral("ID")).SetValue(id);
        q->Open();
        q->Close();
    } catch (const EIBError& e) {
        q->Close();
        if (IsLockConflict(e)) {
            ProcessDatabaseError(module, e, errorCode, owner, {}, true);
            return TRecordLock::ReadOnly;
        }
        if (IsNoPrivilege(e))
            return TRecordLock::ReadOnly;
        if (undo)
            undo();
        ProcessDatabaseError(module, e, errorCode, owner, {}, true);
        return TRecordLock::Failed;
    }
    return TRecordLock::Locked;
}
