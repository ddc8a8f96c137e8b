#include "handbooks/lists/ResolutionTemplateEditing.h"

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
#include "shell/Messageeditor.h"

namespace rz::lists {

namespace {

template <class T> bool is(TDBActionClass c) { return c == TDBActionClass(typeid(T)); }

QString statement(TSimpleListHandbooks& w, TQueryOperation operation)
{
    return w.BuildQueryText(QString(), TOrderBy::Without, TQueryKind(operation), TFilterConditions::With, TJoins::All,
                            QString());
}

} // namespace

void EditResolutionTemplate(TSimpleListHandbooks& w, TDBActionClass actionClass)
{
    const bool add = is<TDBFAddRecord>(actionClass);
    const bool edit = is<TDBFEditRecord>(actionClass);
    const bool duplicate = is<TDBFDuplicateRecord>(actionClass);
    if ((!add && !edit && !duplicate) || !w.WorkQuery)
        return;
    TRichTextEditorData data;
    data.IconIndex = 39;
    data.MaxLength = 200;
    data.ContentCaption = Shsr::_strResolutionTemplateLabel;
    data.ConfirmChanges = GetApplicationSettings().Confirmations.DataChanging ? 1 : 0;
    // The check inserts a new text on acceptance; the save below writes it again with its key.
    data.OnCheck = [&w](TMessageEditForm* editor, QTextEdit*, std::int32_t, TRichTextEditorData* checked) {
        return CheckResolutionTemplate(w, editor, checked);
    };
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
                TField* content = q->FindField(QStringLiteral("RES_TEMPLATE_CONTENT"));
                data.SetText(content && !content->IsNull() ? content->AsString() : QString());
                q->Close();
            } catch (const EIBError& error) {
                w.RollbackWork();
                ProcessDatabaseError(w.LocalDataModule, error, errorCode, &w, {}, true);
                return;
            }
            if (edit)
                data.SaveOriginal();
        }
        data.Caption = data.HasId() ? Shsr::_strResolutionTemplateEdit : Shsr::_strResolutionTemplateAdd;
        if (ShowMessageEditor(&w, &data) != 1 || data.ReadOnly || !data.IsModified()) {
            w.RollbackWork();
            return;
        }
        Variant key = data.Id;
        try {
            q->Close();
            q->SetSQLText(statement(w, edit ? TQueryOperation::Update : TQueryOperation::Insert));
            if (key.IsEmptyOrNull())
                q->ParamByName(QStringLiteral("ID")).Clear();
            else
                q->ParamByName(QStringLiteral("ID")).SetAsInteger(int(key.ToInt64()));
            q->ParamByName(QStringLiteral("TEMPLATE")).SetAsString(data.GetText());
            if (edit) {
                q->ExecSQL();
            } else {
                q->Open();
                // The new row's key: the list is positioned on the resolution just added.
                if (TField* id = q->FindField(QStringLiteral("RES_TEMPLATE_ID")); id && !id->IsNull())
                    key = id->Value();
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
