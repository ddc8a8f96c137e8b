#include "handbooks/lists/ClassificationEditing.h"

#include "framework/forms/DBExtDoubleTextEdit.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "handbooks/lists/ListHandbookTexts.h"
#include "handbooks/lists/ListHandbookValidators.h"
#include "handbooks/lists/SimpleListHandbooks.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "shell/ApplicationSettings.h"
#include "shell/Csr.h"

namespace rz::lists {

namespace {

template <class T> bool is(TDBActionClass c) { return c == TDBActionClass(typeid(T)); }

QString statement(TSimpleListHandbooks& w, TQueryOperation operation)
{
    return w.BuildQueryText(QString(), TOrderBy::Without, TQueryKind(operation), TFilterConditions::Without,
                            TJoins::All, QString());
}

} // namespace

void DoClassifyCategoryAction(TSimpleListHandbooks& w, TDBActionClass actionClass)
{
    const bool add = is<TDBFAddRecord>(actionClass);
    const bool edit = is<TDBFEditRecord>(actionClass);
    const bool duplicate = is<TDBFDuplicateRecord>(actionClass);
    if ((!add && !edit && !duplicate) || !w.WorkQuery)
        return;
    TDoubleTextEditParams params;
    params.Width = 500;
    params.SingleRow = true;
    params.FirstWidthPercent = 85;
    params.ConfirmChanges = GetApplicationSettings().Confirmations.DataChanging;
    params.BoxCaption = Shsr::_strAddClassifyCategory;
    params.FirstLabelCaption = Csr::_strNameCH;
    params.SecondLabelCaption = Csr::_strCodeCH;
    params.FirstMaxLength = 100;
    params.SecondMaxLength = 5;
    params.SecondAlignment = taCenter;
    params.OnValidate = [&w](TDoubleTextEditForm* dialog, TLazyEdit* first, TLazyEdit* second, TLazyCheckBox*,
                             int field, TDoubleTextData* data, bool) {
        return CheckClassifyTexts(w, dialog, first, second, field, data);
    };
    TDoubleTextData& data = params.Data;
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
                w.ListGrid->GetRecordId(data.Id);
            } else if (GetApplicationSettings().Confirmations.DuplicateRecord
                       && ShowMessageBox(&w, w.Descriptor().DuplicateConfirm, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2)
                              != IDYES) {
                return;
            }
            try {
                q->Close();
                q->SetSQLText(statement(w, TQueryOperation::ReadRecord));
                w.SetQueryParams(q, TQueryKind(TQueryOperation::ReadRecord), Variant(), Variant());
                q->Open();
                TField* name = q->FindField(QStringLiteral("NAME"));
                TField* code = q->FindField(QStringLiteral("CODE"));
                data.Text = name && !name->IsNull() ? name->AsString() : QString();
                data.SecondText = code && !code->IsNull() ? code->AsString() : QString();
                q->Close();
            } catch (const EIBError& error) {
                w.RollbackWork();
                ProcessDatabaseError(w.LocalDataModule, error, errorCode, &w, {}, true);
                return;
            }
            if (edit)
                data.SaveOriginal();
        }
        params.Caption = data.HasId() ? Shsr::_strAddClassifyCategoryEC : Shsr::_strAddClassifyCategoryAC;
        if (ShowDoubleTextEditDialog(&w, &params) != 1 || data.ReadOnly || !data.IsModified()) {
            // Also takes back a category the check inserted before the dialog was left.
            w.RollbackWork();
            return;
        }
        const Variant key = data.Id;
        try {
            q->Close();
            q->SetSQLText(statement(w, edit ? TQueryOperation::Update : TQueryOperation::Insert));
            if (key.IsEmptyOrNull())
                q->ParamByName(QStringLiteral("ID")).Clear();
            else
                q->ParamByName(QStringLiteral("ID")).SetAsInteger(int(key.ToInt64()));
            q->ParamByName(QStringLiteral("NAME")).SetAsString(data.Text);
            q->ParamByName(QStringLiteral("CODE")).SetAsString(data.SecondText);
            if (edit) {
                q->ExecSQL();
            } else {
                q->Open();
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
        w.RefreshRecords(key, &w, !edit);
    } catch (...) {
        w.RollbackWork();
        throw;
    }
}

} // namespace rz::lists
