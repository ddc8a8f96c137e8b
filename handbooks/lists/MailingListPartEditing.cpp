/*
 * Carries one mailing-list entry from the database to the editor and back: a TDispDocSendItemData
 * is read from the view, or starts out blank, goes through the editor dialog and is written by a
 * stored procedure once the dialog returns 1. The helpers share the window's one work query, so
 * each closes it before setting its own text. A successful write first marks the opening
 * parameters as changed and then reloads the list.
 */
#include "handbooks/lists/MailingListPartEditing.h"

#include "filters/Localfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "handbooks/lists/SimpleListHandbooks.h"
#include "lookups/DocumentCardLists.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "shell/Asr.h"
#include "shell/Documentrecords.h"
#include "shell/Editorlaunchers.h"

namespace rz::lists {

namespace {

template <class T> bool is(TDBActionClass c) { return c == TDBActionClass(typeid(T)); }

// An unset key is bound as SQL NULL, so that it is not taken for an entry with the id 0.
Variant keyOrNull(const Variant& key) { return key.IsEmptyOrNull() ? Variant::Null() : Variant(VarToId(key)); }

// The current entry into the item; false when it could not be read (the error is told).
bool readPart(TSimpleListHandbooks& w, TDispDocSendItemData& item)
{
    TIBQuery* q = w.WorkQuery->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT * FROM TEMPLATE_MAILING_LIST_VIEW WHERE DISPOSITIVE_MAILING_LIST_ID=:ID"));
        q->ParamByName(QStringLiteral("ID")).SetAsInteger(w.GetCurrentRecordId());
        q->Open();
        // No row means that the entry is no longer in the view although the list still shows it;
        // the list is reloaded after the message, and the caller stops on false.
        if (q->IsEmpty()) {
            q->Close();
            ShowMessageBox(&w, Asr::_msgRecordNotExists, MB_OK | MB_ICONWARNING);
            w.RefreshRecords(Variant(), nullptr, true);
            return false;
        }
        // The item is filled while the query is open, because its fields are gone once it is
        // closed.
        lookups::ReadDispMailingItem(q, item);
        q->Close();
        return true;
    } catch (const EIBError& error) {
        q->Close();
        ProcessDatabaseError(w.LocalDataModule, error, w.WindowCode, &w, {}, true);
        return false;
    }
}

// Binds what the insert and the update have in common. The full statement text must be set first,
// since the parameters are found by name; CORRID comes into it through the arguments that
// DispMailingTargetArguments adds.
void bindPart(TIBQuery* q, const TDispDocSendItemData& item)
{
    q->ParamByName(QStringLiteral("CORRID")).SetValue(keyOrNull(item.EXECUTIVE_ID.Key));
    q->ParamByName(QStringLiteral("COPIES")).SetAsInteger(item.DISPOSITIVE_DOC_COPIES);
}

void markChanged(TSimpleListHandbooks& w)
{
    if (TMailingListTemplateFilter* params = w.TemplateParams())
        params->Changed = true;
}

// A new entry of the template, made current; false when the database refused it.
bool insertPart(TSimpleListHandbooks& w, const TDispDocSendItemData& item)
{
    TIBQuery* q = w.WorkQuery->Query();
    try {
        q->Close();
        // The procedure is selected from, not executed, because it returns the new row whose key
        // is read below.
        q->SetSQLText(QStringLiteral("SELECT * FROM WF$INSMAILINGLISTTEMPLATEPART(:TEMPLATEID,")
                      + lookups::DispMailingTargetArguments(item) + QStringLiteral(",:COPIES)"));
        q->ParamByName(QStringLiteral("TEMPLATEID")).SetAsInteger(item.OwnerId);
        bindPart(q, item);
        q->Open();
        // The key is taken before the query closes and put into the filter, as the refresh below
        // is given none. The duplicate loop depends on this: its next pass reads the current
        // record.
        w.Filters->Key = q->FieldByName(w.Descriptor().KeyField).Value();
        q->Close();
    } catch (const EIBError& error) {
        q->Close();
        ProcessDatabaseError(w.LocalDataModule, error, w.WindowCode + 0x10000, &w, {}, true);
        return false;
    }
    markChanged(w);
    w.RefreshRecords(Variant(), nullptr, true);
    return true;
}

// A refused update returns before the changed flag is set and the list reloaded, so both still
// tell the state before it.
void updatePart(TSimpleListHandbooks& w, const TDispDocSendItemData& item)
{
    TIBQuery* q = w.WorkQuery->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("EXECUTE PROCEDURE WF$UPDMAILINGLISTTEMPLATEPART(:ID,")
                      + lookups::DispMailingTargetArguments(item) + QStringLiteral(",:COPIES)"));
        q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToId(item.Id));
        bindPart(q, item);
        q->ExecSQL();
    } catch (const EIBError& error) {
        q->Close();
        ProcessDatabaseError(w.LocalDataModule, error, w.WindowCode + 0x10001, &w, {}, true);
        return;
    }
    markChanged(w);
    w.RefreshRecords(item.Id, nullptr, true);
}

} // namespace

// Does nothing for other action classes. An add opens one blank entry and an edit writes back the
// current one. The duplicate loop ends at the first step that gives false: a declined question, an
// unreadable entry, a cancelled editor or a refused insert. Two accepted copies and a declined
// third question leave two new entries, the second read from the first.
void DoMailingListPartAction(TSimpleListHandbooks& w, TDBActionClass actionClass)
{
    const bool add = is<TDBFAddRecord>(actionClass);
    const bool duplicate = is<TDBFDuplicateRecord>(actionClass);
    const bool edit = is<TDBFEditRecord>(actionClass);
    TMailingListTemplateFilter* filter = w.TemplateFilter();
    if ((!add && !duplicate && !edit) || !w.WorkQuery || !filter || !w.LocalDataModule)
        return;
    TDispDocSendItemData item;
    item.TemplateMode = 1;
    item.OwnerId = VarToId(filter->Template.Key);
    TIBDatabase* database = w.LocalDataModule->Database();
    // The opener's transaction, which the editor's check of the other entries must see.
    const auto show = [&](TIBTransaction* transaction) {
        return ShowDispListservItemEditor(item, &w, database, transaction) == 1;
    };
    if (edit) {
        if (!readPart(w, item))
            return;
        item.Id = Variant(w.GetCurrentRecordId());
        // Saved after the entry is read and its Id set, so that IsModified compares with the
        // stored values and an accepted but unchanged entry is not written.
        item.SaveOriginal();
        if (show(w.WorkQuery->Transaction()) && item.IsModified())
            updatePart(w, item);
        return;
    }
    if (add) {
        if (show(w.LocalDataModule->GetTransaction()))
            insertPart(w, item);
        return;
    }
    // Each saved copy becomes the current entry, and the next copy is made of it.
    while (lookups::DuplicateConfirmed(&w, lookups::DispMailingItemDuplicateQuestion) && readPart(w, item)
           && show(w.LocalDataModule->GetTransaction()) && insertPart(w, item)) {
    }
}

} // namespace rz::lists
