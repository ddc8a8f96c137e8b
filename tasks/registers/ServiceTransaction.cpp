/*
 * Runs service statements and settles their transaction by the own flag: when it is set, success
 * commits, and a database error rolls back before it is shown. When it is not set, the transaction
 * is left open for its owner. ExecuteForRecord and CountForAction both follow this path.
 */
#include "tasks/registers/ServiceTransaction.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBExtStandardActions.h"
#include "lookups/CardRecordList.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"

QStringList ReadCommittedParams(bool write)
{
    return {write ? QStringLiteral("write") : QStringLiteral("read"), QStringLiteral("read_committed"),
            QStringLiteral("rec_version"), QStringLiteral("nowait")};
}

void SetOwnTransactionParams(TLocalDataModule* module, TEXIBQuery* service)
{
    module->GetTransaction()->Params() = ReadCommittedParams(false);
    service->Transaction()->Params() = ReadCommittedParams(true);
}

void CommitService(TEXIBQuery* service, bool own)
{
    if (own && service && service->Transaction()->Active())
        service->Transaction()->Commit();
}

void RollbackService(TEXIBQuery* service, bool own)
{
    if (own && service && service->Transaction()->Active())
        service->Transaction()->Rollback();
}

void ReportServiceError(TDBExtForm* form, TEXIBQuery* service, bool own, const EIBError& error,
                        std::int32_t callerCode)
{
    // The query is closed whatever own says, and before the rollback ends the transaction it was
    // read in.
    if (service)
        service->Query()->Close();
    RollbackService(service, own);
    ProcessDatabaseError(form->LocalDataModule, error, callerCode, form, {}, true);
}

bool ExecuteForRecord(TDBExtForm* form, TEXIBQuery* service, bool own, const QString& sql, const Variant& id,
                      std::int32_t callerCode)
{
    try {
        rz::lookups::ExecuteForRow(service->Query(), sql, id);
        // The commit stands inside the try, so a database error raised by the commit itself is
        // also reported and gives false.
        CommitService(service, own);
    } catch (const EIBError& error) {
        ReportServiceError(form, service, own, error, callerCode);
        return false;
    }
    return true;
}

void CountForAction(TDBExtForm* form, TEXIBQuery* service, bool own, TDBFCustomAction* action,
                    const std::function<void(TIBQuery*)>& prepare, std::int32_t callerCode)
{
    // The cast is unchecked: action must really be a TDBFCustomLocalReportAction.
    auto* report = static_cast<TDBFCustomLocalReportAction*>(action);
    TIBQuery* q = service->Query();
    try {
        q->Close();
        prepare(q);
        q->Open();
        report->FormatMessage({Variant::FromInt64(q->FieldByName(QStringLiteral("RESULT")).AsInt64())});
        q->Close();
        CommitService(service, own);
    } catch (const EIBError& error) {
        ReportServiceError(form, service, own, error, callerCode);
        return;
    }
    // Reached only after the commit has gone through, so a message already formatted is not marked
    // ready when the commit fails.
    report->SetMessageReady(true);
    report->SetMessageOwner(form);
}
