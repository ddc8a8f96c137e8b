#include "appeals/reception/PrerecordListCard.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "framework/foundation/Variantservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/pickers/ListWindowParts.h"
#include "lookups/DocumentCardLists.h"
#include "platform/IBQuery.h"
#include "platform/ResourceString.h"
#include "settings/RecordActionsLog.h"
#include "shell/Cardclosing.h"

TPrerecordListCard::TPrerecordListCard(TBaseIdData& record, const TPrerecordRows& rows, QWidget* owner,
                                       TIBDatabase* database, TIBTransaction* transaction, const QString& settingsName)
    : TRecordListCard(owner, database, transaction, settingsName), record_(record), rows_(rows)
{
}

void TPrerecordListCard::BuildRows(TDBExtGrid* grid, QWidget* box)
{
    rowsGrid_ = grid;
    BuildRecordList(grid, box, rows_.ListKind);
    // The window's state, the activation of its list and the list's managers, with their keys.
    rz::pickers::NewWindowActions(this, acSaveSettings_, acResetSettings_, acActivateDataGrid_);
    rz::pickers::NewGridActions(this, grid, acColManager_, acSortManager_);
    acColManager_->HelpContext = 1013;
    acSortManager_->HelpContext = 1023;
    Records().AddManagers({acSortManager_, acColManager_});
}

Variant TPrerecordListCard::RowToShow(const Variant& key) { return key; }

void TPrerecordListCard::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool rebuild)
{
    if (!ListQuery)
        return;
    TIBQuery* list = ListQuery->Query();
    using TOpened = rz::lookups::TCardRecordList::TOpened;
    const TOpened opened = Records().Open(list, rows_.KeyField, key, rebuild, rows_.ListKind, rows_.RowKind,
                                          rows_.ListErrorCode ? rows_.ListErrorCode : RecordErrorCode());
    if (opened == TOpened::Failed)
        return;
    const Variant shown = RowToShow(key);
    if (opened == TOpened::Rows && !shown.IsEmpty())
        list->Locate(rows_.KeyField, shown);
    rowsGrid_->SyncCurrentRecord();
}

void TPrerecordListCard::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (!RowsReady(actionClass))
        return;
    if (actionClass == TDBActionClass(typeid(TDBFRecordActionsList)))
        showRowLog();
    else if (actionClass == TDBActionClass(typeid(TDBFDeleteRecord)))
        deleteRow();
    else if (actionClass == TDBActionClass(typeid(TDBFAddRecord)))
        EditRow(true);
    else if (actionClass == TDBActionClass(typeid(TDBFEditRecord)))
        EditRow(false);
}

void TPrerecordListCard::showRowLog()
{
    Variant id;
    rowsGrid_->GetRecordId(id);
    ShowRecordActionsLog(this, rows_.LogTable, Variant(VarToId(id)), Transaction);
}

void TPrerecordListCard::deleteRow()
{
    if (!Records().DeleteCurrent(WorkQuery, rows_.DeleteKind, *rows_.DeleteQuestion, rows_.DeleteErrorCode))
        return;
    RowsChanged();
    RefreshRecords(Variant(), this, true);
}

bool TPrerecordListCard::InsertRecord(const QString& statement, const QString& idField,
                                      const std::function<void(TIBQuery&)>& params, std::int32_t errorCode)
{
    return RunCardListStatement(this, WorkQuery->Query(), errorCode, [&](TIBQuery* q) {
        q->SetSQLText(statement);
        params(*q);
        q->Open();
        record_.Id = Variant(q->FieldByName(idField).AsInteger());
    });
}

bool TPrerecordListCard::CloseQuery()
{
    return AcceptCardClosing(this, ExecResult, [this] { return CheckCard(3); },
                             [this] { return record_.HasOriginalId() && record_.IsModified(); });
}
