/*
 * Deletes the rows chosen in a grid through a chain of early exits: confirmation, collecting the
 * ids, one checking query, the verdict on its three figures, then the DELETE and its commit. The
 * check and the DELETE run on the same write query with the same id list, so what is removed is
 * what was checked. A database error in either statement takes the same path of rollback, message
 * and a failed outcome.
 */
#include "registers/DocumentsDeletion.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/RegisterRows.h"
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtGrid.h"
#include "lookups/Shsr.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"

namespace rz::lookups {

namespace {

// The query is closed before its transaction ends. The test for an active transaction matters
// because the error may have come before one was started.
void rollback(TEXIBQuery& writeQuery)
{
    writeQuery.Query()->Close();
    if (writeQuery.Transaction()->Active())
        writeQuery.Transaction()->Rollback();
}

}

TDeletionOutcome DeleteChosenDocuments(TDBExtForm& window, TDBExtGrid& grid, TEXIBQuery& writeQuery,
                                       const TDocumentsDeletion& d)
{
    TIBQuery* list = grid.DataSet();
    if (!list || !list->Active() || list->IsEmpty())
        return TDeletionOutcome::NotAsked;
    const bool several = grid.SeveralRowsChosen();
    // No is the default button, and any answer other than Yes, closing the box included, leaves
    // the documents alone.
    if (GetApplicationSettings().Confirmations.DeleteRecord
        && ShowMessageBox(&window, several ? Shsr::_strDocumentMDC : Shsr::_strDocumentDC,
                          MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2)
               != IDYES)
        return TDeletionOutcome::NotAsked;
    // The ids come from the rows the grid holds, as integers: never a text of the user's.
    const QString ids = IntegerListText(grid.GetSelectedIds());
    if (ids.isEmpty())
        return TDeletionOutcome::NotAsked;
    // The count comes from the commas: "12,15,40" has two, so three documents. It holds only
    // because an empty text has already returned above, which would otherwise count as one.
    const int chosen = int(ids.count(u',')) + 1;
    TIBQuery* q = writeQuery.Query();
    int count = 0, depends = 0, noAccess = 0;
    try {
        q->Close();
        // Aggregates fold all the chosen rows into one result row. NODELETEACCESS adds 1 for each
        // row whose rights lack bit 8: rights of 8, 12 and 3 give 0, 0 and 1, so one document bars
        // the deletion.
        q->SetSQLText(d.CheckStatement(
            QStringLiteral("COUNT(*) AS CNT,MAX((SELECT RESULT FROM ") + d.DependsCheck
                + QStringLiteral(")) AS DEPENDS, SUM(IIF(BIN_AND(AR.ACCESS_RIGHTS,:DEL_RIGHT)=:DEL_RIGHT,0,1)) AS "
                                 "NODELETEACCESS"),
            MakeInCondition(QString(), d.ListKeyField, ids).trimmed()));
        d.CheckParams(*q);
        q->ParamByName(QStringLiteral("DEL_RIGHT")).SetValue(Variant(8));
        q->Open();
        if (!q->IsEmpty()) {
            count = IntOf(q, "CNT");
            depends = IntOf(q, "DEPENDS");
            noAccess = IntOf(q, "NODELETEACCESS");
        }
        q->Close();
    } catch (const EIBError& error) {
        rollback(writeQuery);
        ProcessDatabaseError(window.LocalDataModule, error, d.CallerCode, &window, {}, true);
        return TDeletionOutcome::Failed;
    }
    // Documents that vanished or went out of reach since the list was read are not deleted
    // blindly with the others: the user sees the list as it is now first.
    if (count < chosen) {
        ShowMessageBox(&window, several ? Asr::_msgRecordsNotExists : Asr::_msgRecordNotExists, MB_ICONWARNING);
        window.RefreshRecords(Variant(), nullptr, true);
        return TDeletionOutcome::Vanished;
    }
    if (noAccess > 0) {
        ShowMessageBox(&window, several ? Shsr::_strDocumentMDCAcc : Shsr::_strDocumentDCAcc, MB_ICONERROR);
        return TDeletionOutcome::Refused;
    }
    // This bit is tested before the general case because it has a message of its own: 4 or 5 ends
    // here, while 1 or 2 falls through to the next test.
    if (depends & 4) {
        ShowMessageBox(&window, several ? Shsr::_strDocumentEM4 : Shsr::_strDocumentEM3, MB_ICONERROR);
        return TDeletionOutcome::Refused;
    }
    if (depends != 0) {
        ShowMessageBox(&window, several ? Shsr::_strDocumentEM2 : Shsr::_strDocumentEM1, MB_ICONERROR);
        return TDeletionOutcome::Refused;
    }
    try {
        // The plain key column is used here, as the DELETE names the table without the alias that
        // the list's key may carry.
        q->SetSQLText(QStringLiteral("DELETE FROM ") + d.Table + u' '
                      + MakeInCondition(QStringLiteral("WHERE"), d.KeyField, ids).trimmed());
        q->ExecSQL();
        // The commit stands inside the try, so a failure at this point is also rolled back and
        // reported.
        writeQuery.Transaction()->Commit();
    } catch (const EIBError& error) {
        rollback(writeQuery);
        ProcessDatabaseError(window.LocalDataModule, error, d.CallerCode, &window, {}, true);
        return TDeletionOutcome::Failed;
    }
    // Reading the list again only after the commit lets its own transaction see the rows gone.
    window.RefreshRecords(Variant(), nullptr, true);
    return TDeletionOutcome::Deleted;
}

}
