/*
 * Carries an add, a duplicate or an edit from the grid row through the dialog to the commit, all
 * on the window's one work query and transaction. The caller's TCheckedRecordRoad supplies the
 * record and the callbacks that read, show and bind it; this routine fixes their order. Database
 * errors around the read and the write are reported on the spot, other exceptions roll back and
 * travel on.
 */
#include "handbooks/lists/CheckedRecordRoad.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "handbooks/lists/SimpleListHandbooks.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "shell/ApplicationSettings.h"

namespace rz::lists {

namespace {

template <class T> bool is(TDBActionClass c) { return c == TDBActionClass(typeid(T)); }

} // namespace

void RunCheckedRecordRoad(TSimpleListHandbooks& w, TDBActionClass actionClass, TCheckedRecordRoad& road)
{
    const bool add = is<TDBFAddRecord>(actionClass);
    const bool edit = is<TDBFEditRecord>(actionClass);
    const bool duplicate = is<TDBFDuplicateRecord>(actionClass);
    if ((!add && !edit && !duplicate) || !w.WorkQuery || !road.Data)
        return;
    TBaseIdData& data = *road.Data;
    const auto statement = [&](TQueryOperation operation) {
        return w.BuildQueryText(QString(), TOrderBy::Without, TQueryKind(operation), road.Conditions, TJoins::All,
                                QString());
    };
    // For window 0xF015 an add or a duplicate reports 0x1F015, an edit 0x1F016.
    const std::int32_t errorCode = w.WindowCode + (edit ? 0x10001 : 0x10000);
    TIBQuery* q = w.WorkQuery->Query();
    TIBTransaction* transaction = w.WorkTransaction();
    try {
        if (add) {
            if (!transaction->Active())
                transaction->StartTransaction();
        } else {
            if (edit) {
                if (!w.LockSelectedRows(data.ReadOnly, false))
                    return;
                // Only an edit takes the row's key into the record here; HasId later tells the
                // dialog whether it deals with a stored one.
                w.ListGrid->GetRecordId(data.Id);
            } else if (GetApplicationSettings().Confirmations.DuplicateRecord
                       && ShowMessageBox(&w, w.Descriptor().DuplicateConfirm, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2)
                              != IDYES) {
                return;
            }
            try {
                q->Close();
                q->SetSQLText(statement(TQueryOperation::ReadRecord));
                w.SetQueryParams(q, TQueryKind(TQueryOperation::ReadRecord), Variant(), Variant());
                q->Open();
                road.ReadRow(q);
                q->Close();
            } catch (const EIBError& error) {
                w.RollbackWork();
                ProcessDatabaseError(w.LocalDataModule, error, errorCode, &w, {}, true);
                return;
            }
            // The values as read are set aside before the dialog can change them.
            if (edit)
                data.SaveOriginal();
        }
        if (road.ShowDialog(data.HasId()) != 1 || data.ReadOnly || !data.IsModified()) {
            // Also takes back a record the check inserted before the dialog was left.
            w.RollbackWork();
            return;
        }
        // The dialog's check may have given the record a key by now. Without one the ID parameter
        // is cleared rather than sent as 0.
        Variant key = data.Id;
        try {
            q->Close();
            q->SetSQLText(statement(edit ? TQueryOperation::Update : TQueryOperation::Insert));
            if (key.IsEmptyOrNull())
                q->ParamByName(QStringLiteral("ID")).Clear();
            else
                q->ParamByName(QStringLiteral("ID")).SetAsInteger(int(key.ToInt64()));
            road.BindValues(q);
            if (edit) {
                q->ExecSQL();
            } else {
                // The insert is opened because it returns a row; InsertedKey has to take the final
                // key from it before the query is closed.
                q->Open();
                if (road.InsertedKey)
                    key = road.InsertedKey(q, key);
                q->Close();
                if (w.Filters)
                    w.Filters->Key = key;
            }
            w.CommitWork();
        } catch (const EIBError& error) {
            w.RollbackWork();
            ProcessDatabaseError(w.LocalDataModule, error, errorCode, &w, {}, true);
            return;
        }
        // Reached only after the commit; key is the new record's for an add or a duplicate.
        w.RefreshRecords(key, &w, !edit);
    } catch (...) {
        // Whatever else is thrown on the way must not leave the work transaction open; the caller
        // still receives the exception.
        w.RollbackWork();
        throw;
    }
}

} // namespace rz::lists
