/*
 * Runs the grids, queries and buttons of the card's four item lists, finding the array position of
 * a list through slot(). Build has to run for the lists before SetUp, which hands each grid its
 * query. DoRecordAction is the way in for commands: it has the card check and store the document,
 * then goes by list and action class to the method that edits, deletes or shows the log. Counts,
 * item reads and writes share the card's one check query, while the rows on show stay in each
 * list's own query. A write that succeeds ends in written(), which marks the document changed and
 * has the list read again.
 */
#include "documents/outgoing/card/OutgoingCardLists.h"

#include "documents/outgoing/card/OutgoingDocEditorForm.h"
#include "documents/outgoing/register/OutgoingDocumentsColumns.h"
#include "filters/Commonlocalfilters.h"
#include "lookups/DocumentCardLists.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "platform/IBField.h"
#include "platform/IBQuery.h"
#include "platform/ResourceString.h"
#include "settings/RecordActionsLog.h"
#include "shell/Documentrecords.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace rz::lookups;

namespace {

// Puts each text below in one resource section; it is undefined after the last of them, so the
// short name stays out of the rest of the file.
#define RS(text) ResourceString("OutgoingDocEditor", text)
const ResourceString _strDocSendListItemDC = RS("Ви дійсно бажаєте видалити обраний елемент списку розсилання?");
const ResourceString _strDocSendListItemMDC = RS("Ви дійсно бажаєте видалити обрані елементи списку розсилання?");
const ResourceString _strDocSendListItemDupC = RS("Ви дійсно бажаєте дублювати обраний елемент списку розсилання?");
const ResourceString _strDocSignDC = RS("Ви дійсно бажаєте видалити обрану посадову особу?");
const ResourceString _strDocSignMDC = RS("Ви дійсно бажаєте видалити обраних посадових осіб?");
// Indexed by the list index itself in editSignature, so the order must stay certified, prepared,
// agreed. The mailing list (4) has its own question above and must never be used as an index here.
const ResourceString _strDocSignDupC[3] = {
    RS("Ви дійсно бажаєте дублювати обрані дані про особу, що засвідчила документ?"),
    RS("Ви дійсно бажаєте дублювати обрані дані про особу, що підготувала документ?"),
    RS("Ви дійсно бажаєте дублювати обрані дані про особу, що погодила документ?")};
const ResourceString _strAdd = RS("Додати");
const ResourceString _strEdit = RS("Змінити");
const ResourceString _strDelete = RS("Видалити");
#undef RS

// Handed to the statement runners, so that a database error is reported with a code for what was
// being done: reading an item, inserting, updating or deleting it.
constexpr std::int32_t kItemReadCode = 0xB015;
constexpr std::int32_t kItemInsertCode = 0x1B015;
constexpr std::int32_t kItemUpdateCode = 0x1B016;
constexpr std::int32_t kItemDeleteCode = 0x1B017;

// The button names by list, as the card's resource has them.
const char* const kButtonSuffix[4] = {"_I", "_III", "_IV", "_II"};

bool isAction(TDBActionClass actionClass, const std::type_info& type)
{
    return actionClass == TDBActionClass(type);
}

// The parameter is looked up by name in the statement the query holds, so SetSQLText has to come
// before the first call.
void bindParam(TIBQuery* q, const char* name, const Variant& value)
{
    q->ParamByName(QString::fromLatin1(name)).SetValue(value);
}

// A null column becomes an empty string, so the item's texts need no null state of their own.
QString textOf(const TField& field)
{
    return field.IsNull() ? QString() : field.AsString();
}

// Null becomes 0, which the card's code also takes for no date.
TDateTime dateOf(const TField& field)
{
    return field.IsNull() ? TDateTime(0) : field.AsDateTime();
}

// The parameters an addressee's insert and update both bind.
void bindAddressee(TIBQuery* q, TDocSendItemData& item)
{
    const TVariantLookUpData& addressee = item.HIGHER_ORGANIZATION_ID;
    // An addressee with a key is stored by that key; one known only by name gets a null key, and
    // the name bound next is then all that identifies it.
    bindParam(q, "CORRESPONDENTID", addressee.HasValue() ? Variant(VarToId(addressee.Key)) : Variant::Null());
    // Value 1 is the name in both cases: editAddressee loads CODE, NAME, ADDRESS, EMAIL as 0 to 3
    // and puts a name without a key into 1 as well.
    bindParam(q, "CORRESPONDENTNAME", StrToVariant(VarToStr(addressee.GetValue(1))));
    bindParam(q, "ADDSENDINFO", StrToVariant(item.ADD_SEND_INFO));
    bindParam(q, "SENDINGTYPES", Variant(item.SENDING_TYPES));
    bindParam(q, "MAIL", StrToVariant(item.MAIL_ADDRESS));
    bindParam(q, "MAILDATE", DateTimeToVariant(item.MAIL_DATE));
    bindParam(q, "EMAIL", StrToVariant(item.EMAIL_ADDRESS));
    bindParam(q, "EMAILDATE", DateTimeToVariant(item.EMAIL_DATE));
    bindParam(q, "FAX", StrToVariant(item.FAX_NUMBER));
    bindParam(q, "FAXDATE", DateTimeToVariant(item.FAX_DATE));
    bindParam(q, "COURIER", StrToVariant(item.COURIER_NAME));
    bindParam(q, "COURIERDATE", DateTimeToVariant(item.COURIER_DATE));
    bindParam(q, "OTHERTYPE", StrToVariant(item.OTHER_MAILING_TYPE));
    bindParam(q, "OTHERTYPEDATE", DateTimeToVariant(item.OTHER_MAILING_DATE));
}

} // namespace

// Only keeps the reference. The card creates this object in its initializer list, before its
// widgets exist, so nothing of the card may be used here.
TOutgoingCardLists::TOutgoingCardLists(TOutgoingDocEditorForm& card) : card_(card) {}

// Takes the data sets away from the grids. The card holds this object as a member, so it goes
// before the QWidget base deletes the child widgets, and the grid pointers still hold. A list that
// was not built has a null grid.
TOutgoingCardLists::~TOutgoingCardLists()
{
    for (TDBExtGrid* grid : grids_)
        if (grid)
            grid->SetDataSet(nullptr);
}

// Packs the list indexes 0, 1, 2, 4 into the array positions 0 to 3: 2 stays 2 and 4 becomes 3.
// The argument has to be one of kLists, since the result is used as an index without a check.
int TOutgoingCardLists::slot(int list)
{
    return list == kMailingList ? 3 : list;
}

// Creates the grid and the row of buttons inside box, which becomes their Qt parent and so deletes
// them. The grid has no data until SetUp gives it a query.
void TOutgoingCardLists::Build(int list, QGroupBox* box)
{
    const int i = slot(list);
    auto* layout = new QVBoxLayout(box);
    auto* grid = new TDBExtGrid(box);
    // Ordered by slot, not by list index, so the mailing list's name stands at 3.
    static const char* const names[4] = {"AffirmationGrid", "ExecutivesGrid", "AdjustmentGrid", "MailingListGrid"};
    grid->setObjectName(QString::fromLatin1(names[i]));
    // Each list keeps its columns and sorting under its own name in the card's settings.
    grid->DefaultSettingsPath = QString::fromLatin1(names[i]);
    // QueryData passes this name to Locate to return to an item, so it must be the key column of
    // the view the list reads.
    grid->RecordIdFieldName = list == kMailingList ? QStringLiteral("MAILING_LIST_ID") : QStringLiteral("SIGNATURE_ID");
    // The columns have to be declared before the loop below can show or hide them.
    DeclareOutgoingItemColumns(grid, list != kMailingList);
    // What each list shows at first: the official and the post (the preparers their telephone
    // instead), the addressee and the ways of sending; the column manager shows the rest.
    const QStringList shown = list == kMailingList ? QStringList{QStringLiteral("CORRESPONDENT_NAME"), QStringLiteral("SENDING_TYPES")}
                              : list == 1 ? QStringList{QStringLiteral("OFFICIAL_FULL_NAME"), QStringLiteral("TELEPHONE")}
                                          : QStringList{QStringLiteral("OFFICIAL_FULL_NAME"), QStringLiteral("POST_NAME")};
    // Goes by field name: on list 1 a TELEPHONE column stays visible, while a POST_NAME column is
    // hidden.
    for (int c = 0; c < grid->Columns().Count(); ++c)
        grid->Columns()[c]->SetVisible(shown.contains(grid->Columns()[c]->FieldName));
    layout->addWidget(grid, 1);
    auto* row = new QHBoxLayout;
    // Captions, prefixes and the inner index of buttons_ share the order add, edit, delete; change
    // one and the others must follow.
    const ResourceString* captions[3] = {&_strAdd, &_strEdit, &_strDelete};
    const char* prefixes[3] = {"AddButton", "EditButton", "DeleteButton"};
    for (int b = 0; b < 3; ++b) {
        auto* button = new QPushButton(*captions[b], box);
        // The suffix is taken by slot: the edit button of list 2 is EditButton_IV, that of the
        // mailing list (slot 3) EditButton_II.
        button->setObjectName(QString::fromLatin1(prefixes[b]) + QString::fromLatin1(kButtonSuffix[i]));
        row->addWidget(button);
        buttons_[std::size_t(i)][std::size_t(b)] = button;
    }
    row->addStretch(1);
    layout->addLayout(row);
    grids_[std::size_t(i)] = grid;
}

void TOutgoingCardLists::SetUp()
{
    TLocalDataModule* module = card_.LocalDataModule;
    // Without a data module the queries stay null; Query() then answers null, and QueryData and
    // hasRows stop at that.
    if (!module)
        return;
    // Walks the slots, not the list indexes, and needs all four grids built by now.
    for (std::size_t i = 0; i < 4; ++i) {
        queries_[i] = module->AddQuery(true, true, 0);
        grids_[i]->SetDataSet(queries_[i]->Query());
    }
}

TDBExtGrid* TOutgoingCardLists::Grid(int list) const
{
    return grids_[std::size_t(slot(list))];
}

TIBQuery* TOutgoingCardLists::Query(int list) const
{
    TEXIBQuery* q = queries_[std::size_t(slot(list))];
    return q ? q->Query() : nullptr;
}

const std::array<QPushButton*, 3>& TOutgoingCardLists::Buttons(int list) const
{
    return buttons_[std::size_t(slot(list))];
}

// The card calls this before an action runs and BindButtons after it, so the two have to stay
// paired.
void TOutgoingCardLists::ReleaseButtons()
{
    ReleaseCardListButtons(buttons_);
}

void TOutgoingCardLists::BindButtons(QAction* add, QAction* edit, QAction* remove)
{
    BindCardListButtons(buttons_, add, edit, remove);
}

// A document not stored yet gives 0, so the statements for its lists ask for the items of document
// 0 and need no separate case.
int TOutgoingCardLists::documentId() const
{
    const Variant& id = card_.Data().Id;
    return id.IsEmptyOrNull() ? 0 : VarToId(id);
}

// The work gets the query that the whole card shares. Whatever is needed afterwards has to be
// copied out inside the callback, as editAddressee does with the new key.
bool TOutgoingCardLists::runStatement(std::int32_t code, const std::function<void(TIBQuery*)>& work)
{
    return RunCardListStatement(&card_, card_.CheckQuery()->Query(), code, work);
}

// Also false when the list has no query or was not opened yet, so edit, duplicate and delete stop
// before they touch a record.
bool TOutgoingCardLists::hasRows(int list) const
{
    TIBQuery* q = Query(list);
    return q && q->Active() && !q->IsEmpty();
}

QString TOutgoingCardLists::BuildQueryText(const QString& fields, bool ordered, int list) const
{
    const bool mailing = list == kMailingList;
    // Lists 0, 1 and 2 read one view and are told apart by the list index; the mailing list has a
    // view of its own and passes -1 instead. The grid is passed only when an order is wanted,
    // which Count does not need.
    return CardListStatement(fields,
                             mailing ? QStringLiteral("OUTGOING_MAILING_LIST_VIEW") : QStringLiteral("OUTGOING_SIGNATURES_LIST_VIEW"),
                             QStringLiteral("OUTGOING_DOC_ID"), documentId(), mailing ? -1 : list,
                             ordered ? Grid(list) : nullptr);
}

void TOutgoingCardLists::QueryData(int list, const Variant& key)
{
    TIBQuery* q = Query(list);
    TDBExtGrid* grid = Grid(list);
    if (!q)
        return;
    // The selection belongs to rows that are about to be replaced.
    grid->clearSelection();
    // Painting stops while the query is closed and opened. Both ways out, the normal one and the
    // catch, switch it on again, or a database error would leave the grid frozen.
    grid->setUpdatesEnabled(false);
    try {
        q->Close();
        // Built anew for each read: the grid's fields and sorting may have changed, and the
        // document id goes from 0 to a real one once a new document is stored.
        q->SetSQLText(BuildQueryText(grid->GetQueryFields(), true, list));
        q->Open();
        // Deletions pass an empty key, and the query then stays where Open put it.
        if (!q->IsEmpty() && !key.IsEmptyOrNull())
            q->Locate(grid->RecordIdFieldName, key);
    } catch (...) {
        grid->SyncCurrentRecord();
        grid->setUpdatesEnabled(true);
        throw;
    }
    grid->SyncCurrentRecord();
    grid->setUpdatesEnabled(true);
    // The commands belong to the card and not to a list, so they are set again from the rows of
    // the list just read.
    TDBActiveActionsList& actions = card_.SupportedActions;
    if (q->IsEmpty()) {
        actions.Remove<TDBFEditRecord>().Remove<TDBFDuplicateRecord>().Remove<TDBFDeleteRecord>();
    } else {
        actions.Add<TDBFEditRecord>();
        // Without the right to work on the document its items are only viewed.
        if (actions.Contains<TDBFAddRecord>())
            actions.Add<TDBFDuplicateRecord>().Add<TDBFDeleteRecord>();
    }
    // Before the card is shown the focus is left alone, so the field chosen in its constructor
    // keeps it.
    if (card_.isVisible())
        grid->setFocus();
}

// Uses the list's own statement with COUNT(*) for the fields, so the conditions cannot drift apart
// from those of the rows shown. A database error passes to the caller, which closes the query and
// reports it.
std::int32_t TOutgoingCardLists::Count(int list)
{
    TIBQuery* q = card_.CheckQuery()->Query();
    q->Close();
    q->SetSQLText(BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), false, list));
    q->Open();
    const std::int32_t count = q->FieldByName(QStringLiteral("RESULT")).AsInteger();
    q->Close();
    return count;
}

void TOutgoingCardLists::DoRecordAction(int list, TDBActionClass actionClass)
{
    // Level 2 checks the header and stores a new document, so that an item has a document id to
    // refer to. On a card that cannot commit it answers true at once, and the items can still be
    // viewed.
    if (!card_.CheckOutgoingDocData(2))
        return;
    // Only a deletion works on the selected rows; the other commands drop the selection and take
    // the current record.
    if (!isAction(actionClass, typeid(TDBFDeleteRecord)))
        Grid(list)->clearSelection();
    if (isAction(actionClass, typeid(TDBFRecordActionsList)))
        showActionsLog(list);
    else if (list == kMailingList && isAction(actionClass, typeid(TDBFDeleteRecord)))
        deleteAddressees();
    else if (list == kMailingList)
        editAddressee(actionClass);
    else if (isAction(actionClass, typeid(TDBFDeleteRecord)))
        deleteSignatures(list);
    else
        editSignature(list, actionClass);
}

void TOutgoingCardLists::showActionsLog(int list)
{
    Variant id;
    Grid(list)->GetRecordId(id);
    // The three signature lists share one log name; the mailing list has its own.
    ShowRecordActionsLog(&card_,
                         list == kMailingList ? QStringLiteral("OUTGOING_MAILING_LIST")
                                              : QStringLiteral("DOCUMENT_SIGNATURES_LIST"),
                         id, card_.Transaction);
}

// The mark is set before the list is read again, so a failing read cannot lose it. The key names
// the item to stand on; deletions pass an empty one.
void TOutgoingCardLists::written(const Variant& key)
{
    card_.Data().Changed = true;
    card_.RefreshRecords(key, nullptr, true);
}

QString TOutgoingCardLists::MailingDeleteText(const QString& selectedIds) const
{
    // The ids become part of the statement's text and are not bound, so only what IntegerListText
    // makes of them may be used.
    const QString ids = IntegerListText(selectedIds);
    // Without a chosen addressee nothing is deleted; and only the addressees of this document.
    if (ids.isEmpty())
        return {};
    // MakeInCondition brings the WHERE, so the condition on the document can follow with AND.
    return QStringLiteral("DELETE FROM OUTGOING_MAILING_LIST ")
           + MakeInCondition(QStringLiteral("WHERE"), QStringLiteral("MAILING_LIST_ID"), ids)
           + QStringLiteral(" AND OUTGOING_DOC_ID=:DOCID");
}

void TOutgoingCardLists::deleteAddressees()
{
    TDBExtGrid* grid = Grid(kMailingList);
    if (!hasRows(kMailingList))
        return;
    // No ids give an empty text, and nothing is executed.
    const QString text = MailingDeleteText(ConfirmedIdsToDelete(&card_, grid, _strDocSendListItemDC, _strDocSendListItemMDC));
    if (text.isEmpty())
        return;
    // One statement deletes all chosen rows or, on an error, none, so a failure leaves nothing to
    // mark as changed.
    if (!runStatement(kItemDeleteCode, [&](TIBQuery* q) {
            q->SetSQLText(text);
            bindParam(q, "DOCID", Variant(documentId()));
            q->ExecSQL();
        }))
        return;
    written(Variant());
}

void TOutgoingCardLists::deleteSignatures(int list)
{
    TDBExtGrid* grid = Grid(list);
    if (!hasRows(list))
        return;
    const QString ids = ConfirmedIdsToDelete(&card_, grid, _strDocSignDC, _strDocSignMDC);
    if (ids.isEmpty())
        return;
    // Signatures go through a procedure that takes one id, so an error can come after some are
    // already gone; this flag brings that back.
    bool deleted = false;
    if (!DeleteSignatureItems(&card_, card_.CheckQuery()->Query(), QStringLiteral("EXECUTE PROCEDURE WF$DELOSLITEM(:DOCID,:ID)"),
                              documentId(), ids, kItemDeleteCode, deleted)) {
        // The deletions already done stay, and so does the mark of the change they made.
        if (deleted)
            card_.Data().Changed = true;
        return;
    }
    written(Variant());
}

// One path for three commands: edit and duplicate first read the stored item, then edit updates
// it, while add and duplicate insert a new one.
void TOutgoingCardLists::editAddressee(TDBActionClass actionClass)
{
    const bool duplicate = isAction(actionClass, typeid(TDBFDuplicateRecord));
    const bool edit = isAction(actionClass, typeid(TDBFEditRecord));
    // DoRecordAction sends whatever is neither a log nor a deletion here, so other action classes
    // are dropped.
    if (!duplicate && !edit && !isAction(actionClass, typeid(TDBFAddRecord)))
        return;
    if ((duplicate || edit) && !hasRows(kMailingList))
        return;
    TOutgoingDocData& doc = card_.Data();
    TDocSendItemData item;
    item.Document = &doc;
    item.ByHandbook = doc.RegJournalParams.GetDocListByHandbook(kMailingList);
    if (duplicate && !DuplicateConfirmed(&card_, _strDocSendListItemDupC))
        return;
    Variant current;
    Grid(kMailingList)->GetRecordId(current);
    if (duplicate || edit) {
        // Reads the item from its table and not from the grid, whose query holds only the fields
        // the grid asked for.
        if (!runStatement(kItemReadCode, [&](TIBQuery* q) {
                // The LEFT JOIN keeps an addressee without an organization's key; an inner join
                // would find no row for it.
                q->SetSQLText(QStringLiteral("SELECT L.*,C.CODE,C.NAME,C.ADDRESS,C.EMAIL FROM OUTGOING_MAILING_LIST L LEFT JOIN "
                                             "HIGHER_ORGANIZATIONS_VIEW C ON C.ID=L.HIGHER_ORGANIZATION_ID WHERE "
                                             "MAILING_LIST_ID=:ID"));
                bindParam(q, "ID", Variant(VarToId(current)));
                q->Open();
                TVariantLookUpData& addressee = item.HIGHER_ORGANIZATION_ID;
                const TField& key = q->FieldByName(QStringLiteral("HIGHER_ORGANIZATION_ID"));
                addressee.Key = key.IsNull() ? Variant::Null() : Variant(key.AsInteger());
                if (addressee.HasValue()) {
                    // Counts the columns in the order of the names below: CODE 0, NAME 1, ADDRESS
                    // 2, EMAIL 3.
                    int i = 0;
                    for (const char* name : {"CODE", "NAME", "ADDRESS", "EMAIL"})
                        addressee.SetValue(i++, q->FieldByName(QString::fromLatin1(name)).Value());
                } else {
                    // Without a key the name stored with the item goes into the same column 1, so
                    // bindAddressee treats both kinds alike.
                    addressee.SetValue(1, Variant(textOf(q->FieldByName(QStringLiteral("CORRESPONDENT_NAME")))));
                }
                const auto text = [q](const char* name) { return textOf(q->FieldByName(QString::fromLatin1(name))); };
                const auto date = [q](const char* name) { return dateOf(q->FieldByName(QString::fromLatin1(name))); };
                item.ADD_SEND_INFO = text("ADD_SEND_INFO");
                item.MAIL_ADDRESS = text("MAIL_ADDRESS");
                item.EMAIL_ADDRESS = text("EMAIL_ADDRESS");
                item.FAX_NUMBER = text("FAX_NUMBER");
                item.COURIER_NAME = text("COURIER_NAME");
                item.OTHER_MAILING_TYPE = text("OTHER_MAILING_TYPE");
                const TField& types = q->FieldByName(QStringLiteral("SENDING_TYPES"));
                item.SENDING_TYPES = types.IsNull() ? 0 : types.AsInteger();
                item.MAIL_DATE = date("MAIL_DATE");
                item.EMAIL_DATE = date("EMAIL_DATE");
                item.FAX_DATE = date("FAX_DATE");
                item.COURIER_DATE = date("COURIER_DATE");
                item.OTHER_MAILING_DATE = date("OTHER_MAILING_DATE");
            }))
            return;
    }
    if (edit) {
        item.Id = Variant(VarToId(current));
        // Asks for the same bit as the card's editable() does for a stored document: with rights 2
        // the item opens for viewing only, with 6 it can be changed.
        item.ReadOnly = (doc.RegJournalParams.FMainAccessRights & 4u) == 0;
        // Comes after the last field is filled, so that IsModified has the stored values to
        // compare with.
        item.SaveOriginal();
        // An editor accepted without a change writes nothing and leaves the document unmarked.
        if (ShowListservItemEditor(item, &card_, card_.Database, card_.Transaction) != 1 || !item.IsModified())
            return;
        if (!runStatement(kItemUpdateCode, [&](TIBQuery* q) {
                // The item is changed only as an addressee of this document.
                q->SetSQLText(QStringLiteral(
                    "UPDATE OUTGOING_MAILING_LIST SET HIGHER_ORGANIZATION_ID=:CORRESPONDENTID,"
                    "CORRESPONDENT_NAME=:CORRESPONDENTNAME,ADD_SEND_INFO=:ADDSENDINFO,SENDING_TYPES=:SENDINGTYPES,"
                    "MAIL_ADDRESS=:MAIL,MAIL_DATE=:MAILDATE,EMAIL_ADDRESS=:EMAIL,EMAIL_DATE=:EMAILDATE,FAX_NUMBER=:FAX,"
                    "FAX_DATE=:FAXDATE,COURIER_NAME=:COURIER,COURIER_DATE=:COURIERDATE,OTHER_MAILING_TYPE=:OTHERTYPE,"
                    "OTHER_MAILING_DATE=:OTHERTYPEDATE WHERE MAILING_LIST_ID=:ID AND OUTGOING_DOC_ID=:DOCID"));
                bindAddressee(q, item);
                bindParam(q, "ID", Variant(VarToId(item.Id)));
                bindParam(q, "DOCID", Variant(documentId()));
                q->ExecSQL();
            }))
            return;
        written(item.Id);
        return;
    }
    // An added item arrives blank, a duplicate filled from its source; neither has an Id. There is
    // no test for changes here, so a duplicate accepted as it stands is still inserted.
    if (ShowListservItemEditor(item, &card_, card_.Database, card_.Transaction) != 1)
        return;
    Variant key;
    // The procedure is selected from because it returns the key of the new row, which the
    // refreshed list then stands on.
    if (!runStatement(kItemInsertCode, [&](TIBQuery* q) {
            q->SetSQLText(QStringLiteral(
                "SELECT * FROM WF$INSOMLITEM(:DOCID,:CORRESPONDENTID,:CORRESPONDENTNAME,:ADDSENDINFO,:SENDINGTYPES,:MAIL,"
                ":MAILDATE,:EMAIL,:EMAILDATE,:FAX,:FAXDATE,:COURIER,:COURIERDATE,:OTHERTYPE,:OTHERTYPEDATE)"));
            bindParam(q, "DOCID", Variant(documentId()));
            bindAddressee(q, item);
            q->Open();
            key = Variant(q->FieldByName(QStringLiteral("MAILING_LIST_ID")).AsInteger());
        }))
        return;
    written(key);
}

void TOutgoingCardLists::editSignature(int list, TDBActionClass actionClass)
{
    Variant key;
    // Passes what is particular to this card, its statements, question and codes, to the command
    // shared by signature lists. The question is taken by list index, which holds because
    // DoRecordAction keeps the mailing list away from here. A false answer means nothing to
    // refresh or mark.
    if (!rz::documents::RunSignatureListCommand(
            {.Card = &card_, .Query = card_.CheckQuery()->Query(), .Grid = Grid(list), .List = list,
             .DocumentId = documentId(), .HasRows = hasRows(list),
             .ReadStatement = QStringLiteral("SELECT * FROM OUTGOING_SIGNATURES_LIST_VIEW L WHERE SIGNATURE_ID=:ID"),
             .InsertStatement =
                 QStringLiteral("SELECT * FROM WF$INSOSLITEM(:DOCID,:TYPE,:OFFICIALID,:OFFICIALNAME,:POSTID,:TELEPHONE)"),
             .UpdateStatement =
                 QStringLiteral("EXECUTE PROCEDURE WF$UPDOSLITEM(:DOCID,:ID,:OFFICIALID,:OFFICIALNAME,:POSTID,:TELEPHONE)"),
             .DuplicateQuestion = _strDocSignDupC[list], .ReadCode = kItemReadCode, .InsertCode = kItemInsertCode,
             .UpdateCode = kItemUpdateCode},
            actionClass, card_.Data().RegJournalParams, key))
        return;
    written(key);
}
