/*
 * Does the list work that document cards share: composing a list's SELECT, asking before deletion
 * or duplication, and moving signature and mailing items between rows, item objects and
 * parameters. StoreSignatureItem and DeleteSignatureItems pass their work as a lambda to
 * RunCardListStatement, which closes the query around it and turns a database error into false. No
 * state is kept here between calls; the card supplies its query, SQL and error code each time.
 */
#include "lookups/DocumentCardLists.h"

#include "framework/forms/DBExtForm.h"
#include "framework/forms/DialogActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBError.h"
#include "platform/IBField.h"
#include "platform/IBQuery.h"
#include "shell/ApplicationSettings.h"
#include "shell/Documentrecords.h"

#include <QPushButton>

namespace rz::lookups {

namespace {

// Unassigned and Null both become Null, so either kind of empty key binds alike; other keys pass
// through VarToId first.
Variant keyOrNull(const Variant& key)
{
    return key.IsEmptyOrNull() ? Variant::Null() : Variant(VarToId(key));
}

// NULL is tested before the integer is read, so an empty column gives a Null key and is not taken
// for an id.
Variant integerOrNull(const TField& field)
{
    return field.IsNull() ? Variant::Null() : Variant(field.AsInteger());
}

} // namespace

void ReleaseCardListButtons(std::span<const TCardListButtons> lists)
{
    for (const TCardListButtons& buttons : lists)
        for (QPushButton* button : buttons)
            if (button)
                UnbindActionButton(button);
}

void BindCardListButtons(std::span<const TCardListButtons> lists, QAction* add, QAction* edit, QAction* remove)
{
    // The order must match the slots of TCardListButtons, since button b is bound to actions[b].
    QAction* const actions[3] = {add, edit, remove};
    for (const TCardListButtons& buttons : lists)
        for (std::size_t b = 0; b < 3; ++b)
            if (buttons[b])
                BindPictureButton(buttons[b], actions[b]);
}

QString CardListStatement(const QString& fields, const QString& source, const QString& docField, std::int32_t docId,
                          int signatureType, const TDBExtGrid* orderedBy)
{
    // With fields ID, source V, docField DOCID, docId 7 and signatureType 0 the text is "SELECT ID
    // FROM V WHERE DOCID=7 AND SIGNATURE_TYPE=0"; with -1 it ends after the 7. Type 0 still
    // filters.
    QString text = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ") + source + QStringLiteral(" WHERE ")
                   + docField + u'=' + QString::number(docId);
    if (signatureType >= 0)
        text += QStringLiteral(" AND SIGNATURE_TYPE=") + QString::number(signatureType);
    if (orderedBy) {
        // The clause has to bring its own ORDER BY words, because only a space is put before it.
        const QString order = orderedBy->GetOrderByClause();
        if (!order.isEmpty())
            text += u' ' + order;
    }
    return text;
}

bool RunCardListStatement(TDBExtForm* card, TIBQuery* q, std::int32_t code, const std::function<void(TIBQuery*)>& work)
{
    try {
        q->Close();
        // The query is closed right after the work, so whatever is needed from its rows must be
        // copied out inside the work. Exceptions other than EIBError pass on to the caller.
        work(q);
        q->Close();
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(card->LocalDataModule, e, code, card, {}, true);
        return false;
    }
    return true;
}

QString ConfirmedIdsToDelete(QWidget* card, TDBExtGrid* grid, const QString& one, const QString& many)
{
    const bool several = grid->SeveralRowsChosen();
    // With the setting off the box is not shown at all. No is the default button, and an answer
    // other than Yes counts as a refusal.
    if (GetApplicationSettings().Confirmations.DeleteRecord
        && ShowMessageBox(card, several ? many : one, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return {};
    // The ids reach the statements only as integers; none, no statement.
    return IntegerListText(grid->GetSelectedIds());
}

bool DuplicateConfirmed(QWidget* card, const QString& question)
{
    return !GetApplicationSettings().Confirmations.DuplicateRecord
           || ShowMessageBox(card, question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void PrepareSignatureItem(TDocSignItemData& item, int listType, const TRegJournalWorkParams& journal, std::int32_t docId)
{
    // The type set here is the one StoreSignatureItem later binds as TYPE on an insert.
    item.TYPE = listType;
    item.RegJournalParams = journal;
    item.ByHandbook = journal.GetDocListByHandbook(listType) ? 1 : 0;
    item.DOCID = docId;
}

void ReadSignatureItem(TIBQuery* row, TDocSignItemData& item)
{
    // A NULL OFFICIAL_ID leaves the key Null while the name still reaches Text, so an official
    // known by name alone keeps the name.
    item.OFFICIAL_ID.Key = integerOrNull(row->FieldByName(QStringLiteral("OFFICIAL_ID")));
    item.OFFICIAL_ID.Text = row->FieldByName(QStringLiteral("OFFICIAL_FULL_NAME")).AsString();
    item.POST_ID.Key = integerOrNull(row->FieldByName(QStringLiteral("POST_ID")));
    item.POST_ID.SetValue(0, row->FieldByName(QStringLiteral("POST_NAME")).Value());
    item.TELEPHONE = row->FieldByName(QStringLiteral("TELEPHONE")).AsString();
}

void BindSignatureItem(TIBQuery* q, const TDocSignItemData& item, std::int32_t docId, bool update)
{
    const bool typed = !item.OFFICIAL_ID.HasValue();
    q->ParamByName(QStringLiteral("DOCID")).SetAsInteger(docId);
    q->ParamByName(QStringLiteral("OFFICIALID")).SetValue(keyOrNull(item.OFFICIAL_ID.Key));
    // An update with official 15 chosen binds OFFICIALID 15 and OFFICIALNAME Null; an insert with
    // the same official binds both the id and the name.
    q->ParamByName(QStringLiteral("OFFICIALNAME")).SetValue(update && !typed ? Variant::Null() : StrToVariant(item.OFFICIAL_ID.Text));
    q->ParamByName(QStringLiteral("POSTID")).SetValue(keyOrNull(item.POST_ID.Key));
    q->ParamByName(QStringLiteral("TELEPHONE")).SetValue(StrToVariant(item.TELEPHONE));
}

bool StoreSignatureItem(TDBExtForm* card, TIBQuery* query, const QString& sql, const TDocSignItemData& item,
                        std::int32_t docId, bool update, std::int32_t code, Variant& key)
{
    // The captures by reference hold because the work is run before RunCardListStatement returns.
    // The key is assigned only after the statement has run, so a failing one leaves the caller's
    // value as it was.
    return RunCardListStatement(card, query, code, [&](TIBQuery* q) {
        q->SetSQLText(sql);
        BindSignatureItem(q, item, docId, update);
        if (update) {
            q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToId(item.Id));
            q->ExecSQL();
            key = item.Id;
        } else {
            q->ParamByName(QStringLiteral("TYPE")).SetAsInteger(item.TYPE);
            // Opened rather than executed, because the new id is read from the row the insert
            // answers.
            q->Open();
            key = Variant(q->FieldByName(QStringLiteral("SIGNATURE_ID")).AsInteger());
        }
    });
}

bool DeleteSignatureItems(TDBExtForm* card, TIBQuery* query, const QString& procedure, std::int32_t docId,
                          const QString& ids, std::int32_t code, bool& deleted)
{
    return RunCardListStatement(card, query, code, [&](TIBQuery* q) {
        q->SetSQLText(procedure);
        // The ids must not be empty: splitting an empty text still gives one piece, which toInt
        // turns into 0. For "4,9,12" with 9 failing, 4 has been run, 12 is not tried, and the
        // result is false with deleted true. The flag is never cleared here, so the caller sets it
        // to false beforehand.
        for (const QString& id : ids.split(u',')) {
            q->ParamByName(QStringLiteral("DOCID")).SetAsInteger(docId);
            q->ParamByName(QStringLiteral("ID")).SetAsInteger(id.toInt());
            q->ExecSQL();
            deleted = true;
        }
    });
}

const ResourceString DispMailingItemDuplicateQuestion("DocumentCardLists",
                                                      "Ви дійсно бажаєте дублювати обраний елемент списку розсилання?");

void ReadDispMailingItem(TIBQuery* row, TDispDocSendItemData& item)
{
    const bool official = row->FieldByName(QStringLiteral("EXECUTIVE_ID")).IsNull();
    item.TargetKind = official ? 1 : 0;
    // Both kinds of addressee keep their key in EXECUTIVE_ID; TargetKind tells which column it
    // came from.
    item.EXECUTIVE_ID.Key = row->FieldByName(official ? QStringLiteral("OFFICIAL_ID") : QStringLiteral("EXECUTIVE_ID")).Value();
    item.EXECUTIVE_ID.SetValue(0, row->FieldByName(QStringLiteral("TARGET_NAME")).Value());
    // TemplateMode must be set before the call, as it decides whether ADD_SEND_INFO is looked up
    // in the row.
    if (!item.TemplateMode)
        item.ADD_SEND_INFO = row->FieldByName(QStringLiteral("ADD_SEND_INFO")).AsString();
    item.DISPOSITIVE_DOC_COPIES = row->FieldByName(QStringLiteral("DISPOSITIVE_DOC_COPIES")).AsInteger();
}

QString DispMailingTargetArguments(const TDispDocSendItemData& item)
{
    // Both forms use one parameter name, so the caller binds CORRID the same way for either kind.
    return item.TargetKind != 0 ? QStringLiteral("NULL,:CORRID") : QStringLiteral(":CORRID,NULL");
}

} // namespace rz::lookups
