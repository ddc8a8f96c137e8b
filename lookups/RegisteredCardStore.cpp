/*
 * Closes a registered card with its document stored or dropped, and handles the card's query while
 * it opens. Results reach the register through Data: its Id, rights and refresh mode.
 */
#include "lookups/RegisteredCardStore.h"

#include "framework/forms/DBExtForm.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/FreeNumberReservation.h"
#include "framework/foundation/Windowservice.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "shell/Appealrecords.h"
#include "shell/Cardclosing.h"
#include "shell/Asr.h"

namespace rz::lookups {

bool StoreRegisteredCard(const TRegisteredCardStore& store)
{
    TDBExtForm* card = store.Card;
    if (store.Existing) {
        const TChangesAnswer answer = AskChangesKept(card);
        if (answer == TChangesAnswer::Drop)
            store.Drop();
        // Drop answers true, so the card closes with Data untouched; the remaining answer, Cancel,
        // gives false and keeps it open.
        if (answer != TChangesAnswer::Keep)
            return answer == TChangesAnswer::Drop;
    }
    if (!store.Number->StoreThenRelease(store.Store, card->LocalDataModule, *store.JournalId, card, card->isVisible()))
        return false;
    // The key is read through the pointer only now, because storing a new document may be what
    // sets it.
    store.Data->Id = *store.DocumentId;
    store.Data->RefreshMode = store.Existing ? 2 : 1;
    store.Data->Changed = true;
    card->ExecResult = 1;
    return true;
}

void TRegisteredCardWork::RollbackOwn() const
{
    // A caller's transaction is left alone, as is an own one that is not running.
    if (Own && Query->Transaction()->InTransaction())
        Query->Transaction()->Rollback();
}

void TRegisteredCardWork::RenewRights(const QString& table, const QString& keyField) const
{
    TIBQuery* q = Query->Query();
    q->Close();
    // The table and key field are pasted in as text and must be fixed names; only the id is bound.
    q->SetSQLText(QStringLiteral("SELECT COMPL$GETJOURNALRIGHTS(REG_JOURNAL_ID) AS RIGHTS FROM ") + table
                  + QStringLiteral(" WHERE ") + keyField + QStringLiteral("=:ID"));
    q->ParamByName(QStringLiteral("ID")).SetValue(Data->Id);
    q->Open();
    if (!q->IsEmpty()) {
        const TField& rights = q->FieldByName(QStringLiteral("RIGHTS"));
        // Null rights count as 0, but without a row the old value stays.
        Data->ACCESS_RIGHTS = rights.IsNull() ? 0 : rights.AsInteger();
    }
    q->Close();
}

bool TRegisteredCardWork::RefuseOpening(const EIBError& e, std::int32_t context) const
{
    Query->Query()->Close();
    RollbackOwn();
    // The rollback comes first, so no own transaction stays open behind the message.
    ProcessDatabaseError(Card->LocalDataModule, e, context, Card->OwnerForm(), {}, true);
    Data->RefreshMode = -1;
    return false;
}

bool TRegisteredCardWork::RecordGone() const
{
    Query->Query()->Close();
    RollbackOwn();
    ShowMessageBox(Card->OwnerForm(), Asr::_msgRecordNotExists, MB_OK | MB_ICONWARNING);
    Data->RefreshMode = -2;
    return false;
}

} // namespace rz::lookups
