/*
 * Adds, duplicates and edits single records of the list handbooks through their dialogs, using the
 * window's one work query and its transaction. Apart from the registration journals, each public
 * function fills a TRecordRoad with its SQL, its binders and its dialog call, and passes it to
 * runRecordRoad or, for group packs and data groups, to editThroughDialog. Both of these work
 * through readRow, insertRecord and updateRecord. The record holder lives in the public function's
 * or its helper's frame and is shared by reference between the read, the dialog and the binders,
 * so a road is good only for that one call. An edit locks its row before it reads it, and a write
 * is committed or rolled back before the grid is refreshed.
 */
#include "handbooks/lists/ListHandbookEditing.h"

#include "filters/Localfilters.h"
#include "framework/forms/DBExtDoubleTextEdit.h"
#include "framework/forms/DBExtSimpleTextEdit.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "handbooks/lists/ListHandbookTexts.h"
#include "handbooks/lists/ListHandbookValidators.h"
#include "handbooks/lists/SimpleListHandbooks.h"
#include "lookups/Shsr.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <functional>

namespace rz::lists {

namespace {

// The comparison is of exact types: an action class derived from T does not match T, so such an
// action would fall through all the branches below.
template <class T> bool is(TDBActionClass c) { return c == TDBActionClass(typeid(T)); }

// Duplicate matters only inside runRecordRoad, which decides by it whether to ask, read and roll
// back. The dialog is shown with Add or Edit, so a duplicate gets the add caption.
enum class TMode { Add, Duplicate, Edit };

// Dereferences WorkQuery without a test, so each road checks that it exists before the first call
// that leads here.
TIBQuery* work(TSimpleListHandbooks& w) { return w.WorkQuery->Query(); }

// A column of the row read, Null and a missing column read as the default.
Variant value(TIBQuery* q, const char* name)
{
    // FindField gives null for a column the SELECT lacks, and the empty Variant returned then
    // turns into "" in text() and 0 in integer(). A handbook's SELECT may therefore omit a column
    // without breaking the read, but a misspelt name also passes silently as an empty value.
    TField* f = q->FindField(QString::fromLatin1(name));
    return f ? f->Value() : Variant();
}
QString text(TIBQuery* q, const char* name) { return VarToStrDef(value(q, name), QString()); }
int integer(TIBQuery* q, const char* name) { return VarToIntDef(value(q, name), 0); }
TDateTime date(TIBQuery* q, const char* name)
{
    TField* f = q->FindField(QString::fromLatin1(name));
    // Null is tested before the conversion, so a missing term arrives as TDateTime(0) and not as a
    // conversion of Null.
    return f && !f->IsNull() ? f->AsDateTime() : TDateTime(0);
}

void bindText(TIBQuery* q, const char* name, const QString& v) { q->ParamByName(QString::fromLatin1(name)).SetAsString(v); }
void bindInt(TIBQuery* q, const char* name, int v) { q->ParamByName(QString::fromLatin1(name)).SetAsInteger(v); }
void bindValue(TIBQuery* q, const char* name, const Variant& v) { q->ParamByName(QString::fromLatin1(name)).SetValue(v); }
void bindDate(TIBQuery* q, const char* name, TDateTime d) { bindValue(q, name, DateToVariant(d)); }
// Binds a reference to another table. No key must become SQL Null, because a 0 would be taken as
// the key of a row. A present key is narrowed from 64 bits to int, so keys have to fit an int.
void bindKey(TIBQuery* q, const char* name, const Variant& key)
{
    if (key.IsEmptyOrNull())
        q->ParamByName(QString::fromLatin1(name)).Clear();
    else
        bindInt(q, name, int(key.ToInt64()));
}

// What one handbook of the six with duplication gives the common road.
struct TRecordRoad {
    QString DuplicateQuestion;
    // Called while the query stands open on its row; it must copy everything it needs, since
    // readRow closes the query right after.
    std::function<void(TIBQuery*)> Read;         // the row of GetBaseSQL into the holder
    // Not owned. runRecordRoad dereferences it without a test, so it must be set for that road;
    // editThroughDialog gets its holder as an argument and leaves this null.
    TBaseIdData* Record = nullptr;               // the holder the editor shows, keyed by the road
    std::function<int(TMode)> Show;              // the dialog or editor; 1 accepts
    // Must be a SELECT from a procedure that inserts the row and returns it with the window's key
    // field, because insertRecord opens it and takes the new key from the result.
    QString InsertText;
    std::function<void(TIBQuery*)> BindInsert;
    QString UpdateText;                          // up to " WHERE "
    // updateRecord appends the key condition directly, so the text has to end with the space after
    // WHERE.
    std::function<void(TIBQuery*)> BindUpdate;
    // When true, BindUpdate need not bind ID; updateRecord does it.
    bool UpdateByIdParam = false;                // the key as :ID, not as a number in the text
    // Between the insert and its commit (the content of a new mailing-list template).
    std::function<void(const Variant& newKey)> BeforeInsertCommit;
    // Errors other than the database's while the row is read are shown, not passed on.
    bool ShowReadErrors = false;
};

// Reads the selected record afresh from the database into the road's holder, so the dialog does
// not start from what the grid last loaded. True means the holder is filled and the transaction is
// still open, with any lock in force. False means the rollback and the message are already done
// and the caller only has to leave.
bool readRow(TSimpleListHandbooks& w, TRecordRoad& road, bool showOtherErrors)
{
    TIBQuery* q = work(w);
    try {
        QString sql;
        w.GetBaseSQL(sql);
        q->Close();
        q->SetSQLText(sql);
        q->Open();
        if (q->IsEmpty()) {
            // The row is gone, for example deleted by another user since the grid was loaded. The
            // rollback comes before the message box so that the transaction is not held open while
            // the message waits for an answer; the refresh then brings the grid up to date.
            w.RollbackWork();
            ShowMessageBox(&w, Asr::_msgRecordNotExists, MB_OK | MB_ICONWARNING);
            w.RefreshRecords(Variant(), nullptr, true);
            return false;
        }
        // The holder is filled before Close, while the fields still have their row.
        road.Read(q);
        q->Close();
        return true;
    } catch (const EIBError& error) {
        w.RollbackWork();
        ProcessDatabaseError(w.LocalDataModule, error, w.WindowCode, &w, {}, true);
        return false;
    } catch (const std::exception& error) {
        // Passed on, the error reaches the catch-all of the calling road, which does the rollback
        // there; shown here, the rollback has to be done on the spot and the road ends quietly.
        if (!showOtherErrors)
            throw;
        w.RollbackWork();
        ShowMessageBox(&w, ErrorMessage(error), MB_OK | MB_ICONERROR);
        return false;
    }
}

// Runs the insert with the values the dialog left in the holder, commits it and refreshes the
// grid. The transaction is finished on every normal return; an error other than the database's
// leaves through the caller's catch-all, which rolls back.
void insertRecord(TSimpleListHandbooks& w, TRecordRoad& road)
{
    TIBQuery* q = work(w);
    Variant newKey;
    try {
        q->Close();
        q->SetSQLText(road.InsertText);
        road.BindInsert(q);
        // Open and not ExecSQL, because the statement is a SELECT whose row carries the generated
        // key.
        q->Open();
        QString keyField;
        w.GetKeyFieldName(keyField);
        // The key has to be taken before Close, and it is needed twice afterwards: by the step
        // before the commit and by the filter.
        newKey = q->FieldByName(keyField).Value();
        q->Close();
        if (road.BeforeInsertCommit)
            road.BeforeInsertCommit(newKey);
        // Set before the refresh below, which itself passes no key; the filter is what carries the
        // new record's key to it.
        if (w.Filters)
            w.Filters->Key = newKey;
        w.CommitWork();
    } catch (const EIBError& error) {
        w.RollbackWork();
        // The error handler gets the window code plus 0x10000 for a failed insert, plus 0x10001
        // for a failed update and the bare code for a failed read, so the three cases arrive under
        // different numbers.
        ProcessDatabaseError(w.LocalDataModule, error, w.WindowCode + 0x10000, &w, {}, true);
        return;
    }
    w.RefreshRecords(Variant(), nullptr, true);
}

void updateRecord(TSimpleListHandbooks& w, TRecordRoad& road)
{
    TIBQuery* q = work(w);
    // Taken once, before the work query is reused, so the statement and its parameter name the
    // same record.
    const std::int32_t id = w.GetCurrentRecordId();
    try {
        QString keyField;
        w.GetKeyFieldName(keyField);
        q->Close();
        // With an update text ending in "WHERE ", a key field K and record 42, the statement ends
        // in "WHERE K=42", or in "WHERE K=:ID" with 42 bound just below. The number form needs no
        // further parameter.
        q->SetSQLText(road.UpdateText + keyField + (road.UpdateByIdParam ? QStringLiteral("=:ID") : u'=' + QString::number(id)));
        if (road.UpdateByIdParam)
            bindInt(q, "ID", id);
        road.BindUpdate(q);
        q->ExecSQL();
        w.CommitWork();
    } catch (const EIBError& error) {
        w.RollbackWork();
        ProcessDatabaseError(w.LocalDataModule, error, w.WindowCode + 0x10001, &w, {}, true);
        return;
    }
    // Unlike after an insert, the record's place is known, so the refresh is given its key and the
    // window. It is reached only after a successful commit; a failed update returns above and
    // leaves the grid as it was.
    w.RefreshRecords(Variant(w.GetCurrentRecordId()), &w, false);
}

// The road of the six handbooks with duplication.
void runRecordRoad(TSimpleListHandbooks& w, TDBActionClass actionClass, TRecordRoad& road)
{
    // The mode is found first, so an action of any other class leaves before the transaction or
    // the database is touched.
    TMode mode;
    if (is<TDBFAddRecord>(actionClass))
        mode = TMode::Add;
    else if (is<TDBFEditRecord>(actionClass))
        mode = TMode::Edit;
    else if (is<TDBFDuplicateRecord>(actionClass))
        mode = TMode::Duplicate;
    else
        return;
    if (!w.WorkQuery)
        return;
    try {
        // The lock comes before the read: were it taken afterwards, another user could change the
        // row between the two, and the dialog would show and write back outdated values.
        if (mode == TMode::Edit && !w.LockSelectedRecords())
            return;
        // Asked only when the setting wants it, with No as the default button. Nothing has been
        // read yet, so a refusal has nothing to roll back.
        if (mode == TMode::Duplicate && GetApplicationSettings().Confirmations.DuplicateRecord
            && ShowMessageBox(&w, road.DuplicateQuestion, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            return;
        // An add skips the read and shows the holder with its initial values. When the read fails,
        // readRow has already rolled back, and the lock goes with it.
        if (mode != TMode::Add && !readRow(w, road, road.ShowReadErrors))
            return;
        if (mode == TMode::Edit) {
            QString keyField;
            w.GetKeyFieldName(keyField);
            road.Record->Id = Variant(w.GetCurrentRecordId());
            // The snapshot is taken after the row and the key are in the holder, so that later
            // changes are measured against the stored record.
            road.Record->SaveOriginal();
            if (road.Show(TMode::Edit) != 1) {
                w.RollbackWork();
                return;
            }
            // Every accepted edit is written, changed or not; this road does not ask IsModified,
            // as editThroughDialog does.
            updateRecord(w, road);
            return;
        }
        // Clearing the key turns a duplicate into a new record: the holder keeps the values just
        // read, but the insert will give them a key of their own.
        road.Record->Id = Variant();
        if (road.Show(TMode::Add) != 1) {
            // The duplicate read its record in the work transaction: nothing of it stays open.
            if (mode == TMode::Duplicate)
                w.RollbackWork();
            return;
        }
        insertRecord(w, road);
    } catch (...) {
        // A failed conversion or any other error leaves neither a lock nor a half-done write.
        w.RollbackWork();
        // Rethrown after the rollback, so the caller still learns of the error. Database errors of
        // the read, the insert and the update do not get here, as those steps handle them
        // themselves.
        throw;
    }
}

bool confirmChanges() { return GetApplicationSettings().Confirmations.DataChanging; }

using TNameAndCodeCheck = int (*)(TSimpleListHandbooks&, QWidget*, TLazyEdit*, TLazyEdit*, int, TDoubleTextData*);

// Fits a handbook's check, a plain function, to the dialog's callback by adding the window and
// dropping the check box and the last flag. The window is held by reference and must outlive the
// dialog.
TDoubleTextEditValidate boundCheck(TSimpleListHandbooks& w, TNameAndCodeCheck check)
{
    return [&w, check](TDoubleTextEditForm* dialog, TLazyEdit* first, TLazyEdit* second, TLazyCheckBox*, int field,
                       TDoubleTextData* data, bool) { return check(w, dialog, first, second, field, data); };
}

// The two handbooks of a name and a short code in one row.
void editNameAndCode(TSimpleListHandbooks& w, TDBActionClass actionClass, const QString& box, const QString& addCaption,
                     const QString& editCaption, const QString& question, const char* nameField, const char* codeField,
                     const QString& insertText, const QString& updateText, TNameAndCodeCheck check,
                     int nameMaxLength = 50)
{
    TDoubleTextEditParams params;
    params.ConfirmChanges = confirmChanges();
    params.SingleRow = true;
    params.FirstWidthPercent = 85;
    params.Width = 400;
    params.BoxCaption = box;
    params.FirstLabelCaption = Shsr::_strTextNameLabel;
    params.SecondLabelCaption = Shsr::_strTextCodeLabel;
    params.FirstMaxLength = nameMaxLength;
    params.SecondMaxLength = 3;
    params.SecondAlignment = taCenter;
    params.OnValidate = boundCheck(w, check);
    // A reference into params, not a copy: the read fills what the dialog shows, and the binders
    // send what the dialog left there.
    TDoubleTextData& data = params.Data;
    TRecordRoad road;
    road.DuplicateQuestion = question;
    road.Read = [&](TIBQuery* q) {
        data.Text = text(q, nameField);
        data.SecondText = text(q, codeField);
    };
    road.Record = &data;
    road.Show = [&](TMode mode) {
        params.Caption = mode == TMode::Edit ? editCaption : addCaption;
        return ShowDoubleTextEditDialog(&w, &params);
    };
    road.InsertText = insertText;
    road.BindInsert = [&](TIBQuery* q) {
        bindText(q, "NAME", data.Text);
        bindText(q, "CODE", data.SecondText);
    };
    road.UpdateText = updateText;
    // One binder serves both statements because each of them names exactly :NAME and :CODE; a
    // parameter added to only one of them would need a second binder.
    road.BindUpdate = road.BindInsert;
    runRecordRoad(w, actionClass, road);
}

// Serves two tables with one editor and one holder. The flag picks the columns, the question, the
// procedure and the update text, and these have to agree, since the common binder fills both pairs
// of statements.
void editDeclarantRecord(TSimpleListHandbooks& w, TDBActionClass actionClass, bool socialStatus)
{
    TDeclarantCategoryData data;
    if (socialStatus)
        data.RecordKind = 1;
    TRecordRoad road;
    road.DuplicateQuestion = socialStatus ? Shsr::_strSocialStatusesDupC : Shsr::_strDeclarantCategoriesDupC;
    road.ShowReadErrors = !socialStatus;
    road.Read = [&](TIBQuery* q) {
        if (socialStatus) {
            data.CODE = text(q, "SOCIAL_STATUS_CODE");
            data.FULLNAME = text(q, "SOCIAL_STATUS_NAME");
            data.SHORTNAME = text(q, "SOCIAL_STATUS_SHORT_NAME");
        } else {
            data.CODE = text(q, "DECLARANT_CATEGORY_CODE");
            data.FULLNAME = text(q, "CATEGORY_FULL_NAME");
            data.SHORTNAME = text(q, "CATEGORY_SHORT_NAME");
            // The key is what gets written back; the name beside it is read only so that the
            // editor can show the chosen status.
            data.SOCIAL_STATUS_ID.Key = value(q, "DECLARANT_SOCIAL_STATUS_ID");
            data.SOCIAL_STATUS_ID.SetValue(0, value(q, "SOCIAL_STATUS_NAME"));
        }
        data.USED_START_STOP_DATE.StartTerm = date(q, "USED_START_DATE");
        data.USED_START_STOP_DATE.StopTerm = date(q, "USED_STOP_DATE");
    };
    road.Record = &data;
    road.Show = [&](TMode) {
        // The mode is not passed on. What the record itself carries is its Id, set by the road
        // before this call: empty for an add or a duplicate, the key for an edit.
        return ShowDeclarantCategoryEditor(data, &w, w.LocalDataModule->Database(), nullptr);
    };
    const auto bind = [&](TIBQuery* q) {
        bindText(q, "CODE", data.CODE);
        bindText(q, "FULLNAME", data.FULLNAME);
        bindText(q, "SHORTNAME", data.SHORTNAME);
        // Only the category's statements contain this parameter; a social status has no reference
        // to another status.
        if (!socialStatus)
            bindKey(q, "SOCIAL_STATUS_ID", data.SOCIAL_STATUS_ID.Key);
        bindDate(q, "STARTDATE", data.USED_START_STOP_DATE.StartTerm);
        bindDate(q, "STOPDATE", data.USED_START_STOP_DATE.StopTerm);
    };
    road.BindInsert = bind;
    road.BindUpdate = bind;
    if (socialStatus) {
        road.InsertText = QStringLiteral("SELECT * FROM COMPL$INSDECLSOCSTATUS(:CODE,:FULLNAME,:SHORTNAME,:STARTDATE,:STOPDATE)");
        road.UpdateText = QStringLiteral("UPDATE DECLARANT_SOCIAL_STATUSES SET SOCIAL_STATUS_CODE=:CODE,SOCIAL_STATUS_NAME="
                                         ":FULLNAME,SOCIAL_STATUS_SHORT_NAME=:SHORTNAME,USED_START_DATE=:STARTDATE,"
                                         "USED_STOP_DATE=:STOPDATE WHERE ");
    } else {
        road.InsertText = QStringLiteral("SELECT * FROM COMPL$INSDECLARANTCATEGORY(:CODE,:FULLNAME,:SHORTNAME,"
                                         ":SOCIAL_STATUS_ID,:STARTDATE,:STOPDATE)");
        road.UpdateText = QStringLiteral("UPDATE DECLARANT_CATEGORIES SET DECLARANT_CATEGORY_CODE=:CODE,CATEGORY_FULL_NAME="
                                         ":FULLNAME,CATEGORY_SHORT_NAME=:SHORTNAME,DECLARANT_SOCIAL_STATUS_ID="
                                         ":SOCIAL_STATUS_ID,USED_START_DATE=:STARTDATE,USED_STOP_DATE=:STOPDATE WHERE ");
    }
    runRecordRoad(w, actionClass, road);
}

// The journal of the current row as its SELECT gives it, into the editor's record.
void readJournal(TIBQuery* q, TRegJournalData& d)
{
    // Any nonzero number becomes 1, and Null or a missing column becomes 0: a stored 5 reads as 1.
    d.CAN_DOC_IMPORT = std::uint8_t(integer(q, "CAN_DOC_IMPORT") != 0);
    d.REG_JOURNAL_CODE = text(q, "REG_JOURNAL_CODE");
    d.REG_JOURNAL_NAME = text(q, "REG_JOURNAL_NAME");
    d.REG_JOURNAL_TYPE = integer(q, "REG_JOURNAL_TYPE");
    d.DEPARTMENT_INFO_ID.Key = value(q, "DEPARTMENT_INFO_ID");
    d.DEPARTMENT_INFO_ID.Text = text(q, "DEP_FULL_NAME");
    d.INDEX_TEMPLATE = text(q, "INDEX_TEMPLATE");
    d.NUMBER_CALC_TYPE = integer(q, "NUMBER_CALC_TYPE");
    d.TASK_CONTENT_TEMPLATE = text(q, "TASK_CONTENT_TEMPLATE");
    d.REG_JOURNAL_NOTE = text(q, "REG_JOURNAL_NOTE");
    d.USED_START_STOP_DATE.StartTerm = date(q, "USED_START_DATE");
    d.REG_JOURNAL_BIT_PARAMS = integer(q, "REG_JOURNAL_BIT_PARAMS");
    d.REG_JOURNAL_TERM_LIMITS = integer(q, "REG_JOURNAL_TERM_LIMITS");
    d.USED_START_STOP_DATE.StopTerm = date(q, "USED_STOP_DATE");
    // These three counts come with the SELECT and are only read; writeJournal does not send them
    // back.
    d.USERS = integer(q, "USERS");
    d.JOURNALS = integer(q, "JOURNALS");
    d.DOCTYPES = integer(q, "DOCTYPES");
    // For this and the two references below, Null leaves the holder's initial value untouched.
    // That relies on a fresh holder: one used before would keep the reference of the previous
    // journal.
    if (!value(q, "HIGHER_ORGANIZATION_ID").IsEmptyOrNull()) {
        d.HIGHER_ORGANIZATION_ID.Key = value(q, "HIGHER_ORGANIZATION_ID");
        d.HIGHER_ORGANIZATION_ID.Text = text(q, "CORRESPONDENT");
    }
    if (!value(q, "CITIZEN_PICKUP_ID").IsEmptyOrNull()) {
        d.CITIZEN_PICKUP_ID.Key = value(q, "CITIZEN_PICKUP_ID");
        d.CITIZEN_PICKUP_ID.Text = text(q, "CPNAME");
        d.CITIZEN_PICKUP_ID.Number = integer(q, "WHAT_CONSIDER");
    }
    if (!value(q, "OBTAIN_TYPE_ID").IsEmptyOrNull()) {
        d.OBTAIN_TYPE_ID.Key = value(q, "OBTAIN_TYPE_ID");
        d.OBTAIN_TYPE_ID.SetValue(0, value(q, "OBTAIN_TYPE_NAME"));
    }
}

// The accepted journal written over its row: a new one the editor has just inserted in the same
// transaction, so that one commit keeps the row, its lists and these values together.
bool writeJournal(TSimpleListHandbooks& w, const TRegJournalData& d)
{
    TIBQuery* q = work(w);
    try {
        q->Close();
        q->SetSQLText(QStringLiteral(
            "UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_CODE=:CODE,REG_JOURNAL_NAME=:NAME,REG_JOURNAL_TYPE=:TYPE,"
            "DEPARTMENT_INFO_ID=:OWNER,INDEX_TEMPLATE=:TEMPLATE,NUMBER_CALC_TYPE=:NUMGENTYPE,REG_JOURNAL_BIT_PARAMS="
            ":BITPARAMS,REG_JOURNAL_TERM_LIMITS=:TERMLIMITS,HIGHER_ORGANIZATION_ID=:CORRESPONDENT,CAN_DOC_IMPORT="
            ":CANIMPORT,CITIZEN_PICKUP_ID=:CITIZENPICKUP,OBTAIN_TYPE_ID=:OBTAINTYPEID,TASK_CONTENT_TEMPLATE="
            ":TASKCONTENTTEMPLATE,REG_JOURNAL_NOTE=:NOTE,USED_START_DATE=:STARTDATE,USED_STOP_DATE=:STOPDATE WHERE "
            "REG_JOURNAL_ID=:ID"));
        // The key comes from the holder and not from the grid, because a journal just added is not
        // in the grid yet. The holder's Id must therefore be set by now, by the editor for a new
        // journal and by the caller for an edited one.
        bindKey(q, "ID", d.Id);
        bindText(q, "CODE", d.REG_JOURNAL_CODE);
        bindText(q, "NAME", d.REG_JOURNAL_NAME);
        bindInt(q, "TYPE", d.REG_JOURNAL_TYPE);
        bindKey(q, "OWNER", d.DEPARTMENT_INFO_ID.Key);
        bindValue(q, "TEMPLATE", StrToVariant(d.INDEX_TEMPLATE));
        bindInt(q, "NUMGENTYPE", d.NUMBER_CALC_TYPE);
        bindInt(q, "BITPARAMS", d.REG_JOURNAL_BIT_PARAMS);
        bindInt(q, "TERMLIMITS", d.REG_JOURNAL_TERM_LIMITS);
        bindKey(q, "CORRESPONDENT", d.HIGHER_ORGANIZATION_ID.Key);
        bindInt(q, "CANIMPORT", d.CAN_DOC_IMPORT ? 1 : 0);
        bindKey(q, "CITIZENPICKUP", d.CITIZEN_PICKUP_ID.Key);
        bindKey(q, "OBTAINTYPEID", d.OBTAIN_TYPE_ID.Key);
        bindValue(q, "TASKCONTENTTEMPLATE", StrToVariant(d.TASK_CONTENT_TEMPLATE));
        bindValue(q, "NOTE", StrToVariant(d.REG_JOURNAL_NOTE));
        q->ParamByName(QStringLiteral("STARTDATE")).SetAsDate(d.USED_START_STOP_DATE.StartTerm);
        bindDate(q, "STOPDATE", d.USED_START_STOP_DATE.StopTerm);
        q->ExecSQL();
        // The commit stands inside the try, so a failure in it is rolled back and reported just
        // like a failed update, and the caller gets false.
        w.CommitWork();
        return true;
    } catch (const EIBError& error) {
        w.RollbackWork();
        // The code of a failed update is right for new journals too, since their row already
        // exists and this statement only fills it.
        ProcessDatabaseError(w.LocalDataModule, error, w.WindowCode + 0x10001, &w, {}, true);
        return false;
    }
}

} // namespace

// Stays apart from the common road because the editor writes to the database itself: it needs the
// live work transaction, and a new row is there before the dialog is accepted. Both actions then
// end in the same UPDATE by writeJournal.
void DoRegJournalAction(TSimpleListHandbooks& w, TDBActionClass actionClass)
{
    const bool adding = is<TDBFAddRecord>(actionClass);
    // The journals have no duplicate.
    if ((!adding && !is<TDBFEditRecord>(actionClass)) || !w.WorkQuery)
        return;
    TRegJournalData data;
    try {
        if (adding) {
            data.DEPARTMENT_INFO_ID.Key = Variant(1);
        } else {
            if (!w.LockSelectedRecords())
                return;
            // Only Read is filled, as readRow uses nothing else of the road.
            TRecordRoad road;
            road.Read = [&](TIBQuery* q) { readJournal(q, data); };
            if (!readRow(w, road, false))
                return;
            data.Id = Variant(w.GetCurrentRecordId());
            // Without this snapshot the IsModified test below would have no stored state to
            // compare an edited journal with.
            data.SaveOriginal();
        }
        TIBTransaction* transaction = w.WorkTransaction();
        // In an edit the lock or the read may have started the transaction already, so it is
        // started only when it is not running.
        if (!transaction->Active())
            transaction->StartTransaction();
        // A new journal is inserted by the editor; a cancel drops it with all it wrote after it.
        if (ShowRegJournalParamsEditor(data, &w, w.LocalDataModule->Database(), transaction) != 1
            || !data.IsModified()) {
            // Reached by a cancel and also by an acceptance without changes. The rollback releases
            // the lock of an edited journal and removes the row of a new one.
            w.RollbackWork();
            return;
        }
        if (!writeJournal(w, data))
            return;
    } catch (...) {
        w.RollbackWork();
        throw;
    }
    // The refresh stands outside the try, after the commit: an error in it must not lead to the
    // rollback of a transaction that is already finished.
    if (adding) {
        if (w.Filters)
            w.Filters->Key = data.Id;
        w.RefreshRecords(Variant(), nullptr, true);
    } else {
        w.RefreshRecords(data.Id, &w, false);
    }
}

void EditComplControlType(TSimpleListHandbooks& w, TDBActionClass actionClass)
{
    // No name length is given, so the default of 50 characters holds here, as it does for the
    // consideration results.
    editNameAndCode(w, actionClass, Shsr::_strComplControlTypeBox, Shsr::_strComplControlTypeAdd,
                    Shsr::_strComplControlTypeEdit, Shsr::_strComplControlTypesDupC, "COMPL_CONTROL_TYPE_NAME",
                    "COMPL_CONTROL_TYPE_CODE", QStringLiteral("SELECT * FROM COMPL$INSCOMPLCONTROLTYPE(:NAME,:CODE)"),
                    QStringLiteral("UPDATE COMPL_CONTROL_TYPES SET COMPL_CONTROL_TYPE_NAME=:NAME,"
                                   "COMPL_CONTROL_TYPE_CODE=:CODE WHERE "),
                    CheckControlTypeTexts);
}

void EditConsiderationResult(TSimpleListHandbooks& w, TDBActionClass actionClass)
{
    editNameAndCode(w, actionClass, Shsr::_strConsiderationResultBox, Shsr::_strConsiderationResultAdd,
                    Shsr::_strConsiderationResultEdit, Shsr::_strConsiderationResultsDupC, "CONSIDERATION_RESULT_NAME",
                    "CONSIDERATION_RESULT_CODE",
                    QStringLiteral("SELECT * FROM COMPL$INSCONSIDERATIONRESULT(:NAME,:CODE)"),
                    QStringLiteral("UPDATE CONSIDERATION_RESULTS SET CONSIDERATION_RESULT_NAME=:NAME,"
                                   "CONSIDERATION_RESULT_CODE=:CODE WHERE "),
                    CheckConsiderationResultTexts);
}

void EditDeclarantCategory(TSimpleListHandbooks& w, TDBActionClass actionClass)
{
    editDeclarantRecord(w, actionClass, false);
}

void EditSocialStatus(TSimpleListHandbooks& w, TDBActionClass actionClass) { editDeclarantRecord(w, actionClass, true); }

void EditAddressType(TSimpleListHandbooks& w, TDBActionClass actionClass)
{
    // The full and the short name use the two text fields the holder already has; only the
    // position is a field of its own, and Null is read into it as 0.
    TAddressTypeData data;
    TRecordRoad road;
    road.DuplicateQuestion = Shsr::_strAddressTypeDupC;
    road.Read = [&](TIBQuery* q) {
        data.Text = text(q, "ADDRESS_TYPE_FULL_NAME");
        data.SecondText = text(q, "ADDRESS_TYPE_SHORT_NAME");
        data.ADDRESS_TYPE_POS = integer(q, "ADDRESS_TYPE_POS");
    };
    road.Record = &data;
    road.Show = [&](TMode) { return ShowAddressTypeEditor(data, &w, w.LocalDataModule->Database(), nullptr); };
    road.InsertText = QStringLiteral("SELECT * FROM COMPL$INSADDRESSTYPE(:FULLNAME,:SHORTNAME,:POSITION)");
    road.BindInsert = [&](TIBQuery* q) {
        bindText(q, "FULLNAME", data.Text);
        bindText(q, "SHORTNAME", data.SecondText);
        bindInt(q, "POSITION", data.ADDRESS_TYPE_POS);
    };
    road.UpdateText = QStringLiteral("UPDATE ADDRESS_TYPES SET ADDRESS_TYPE_FULL_NAME=:FULLNAME,ADDRESS_TYPE_SHORT_NAME="
                                     ":SHORTNAME,ADDRESS_TYPE_POS=:POSITION WHERE ");
    // Copied from BindInsert, so that must be assigned first; a copy taken earlier would be an
    // empty function.
    road.BindUpdate = road.BindInsert;
    runRecordRoad(w, actionClass, road);
}

namespace {

using TOneNameCheck = int (*)(TSimpleListHandbooks&, QWidget*, TLazyEdit*, TCheckedTextData*);

// The one-text dialog of a handbook of one name, its text checked at every acceptance.
TTextEditParams oneNameParams(TSimpleListHandbooks& w, const QString& box, int maxLength, TOneNameCheck check)
{
    TTextEditParams params;
    params.ConfirmChanges = confirmChanges();
    params.ShowCheckBox = false;
    params.BoxCaption = box;
    params.Width = 400;
    params.MaxLength = maxLength;
    // Captures the window by reference and the check by value, but nothing of params, so it stays
    // valid when params is returned from here.
    params.OnValidate = [&w, check](TTextEditForm* dialog, TLazyEdit* edit, TLazyCheckBox*, TCheckedTextData* data,
                                    bool) { return check(w, dialog, edit, data); };
    return params;
}

// The road of a handbook of one name: the name read from its column, shown in the dialog and
// bound to the road's statements as :NAME.
void editOneName(TSimpleListHandbooks& w, TDBActionClass actionClass, TTextEditParams& params, TRecordRoad& road,
                 const char* nameField, const QString& addCaption, const QString& editCaption)
{
    // The lambdas below refer to this function's own parameters as well as to the caller's params.
    // They are valid until runRecordRoad returns, and the caller must not use its road again
    // afterwards.
    TCheckedTextData& data = params.Data;
    road.Read = [&](TIBQuery* q) { data.Text = text(q, nameField); };
    road.Record = &data;
    road.Show = [&](TMode mode) {
        params.Caption = mode == TMode::Edit ? editCaption : addCaption;
        return ShowTextEditDialog(&w, &params);
    };
    road.BindInsert = [&](TIBQuery* q) { bindText(q, "NAME", data.Text); };
    road.BindUpdate = road.BindInsert;
    runRecordRoad(w, actionClass, road);
}

} // namespace

void EditMailingListTemplate(TSimpleListHandbooks& w, TDBActionClass actionClass)
{
    TTextEditParams params = oneNameParams(w, Shsr::_strDMLTNameLabel, 100, CheckMailingListTemplateName);
    TRecordRoad road;
    road.DuplicateQuestion = Shsr::_strDMLT_DupC;
    road.InsertText = QStringLiteral("SELECT * FROM WF$INSMAILINGLISTTEMPLATE(:NAME,CURRENT_DATE,NULL)");
    road.UpdateText = QStringLiteral("UPDATE MAILING_LISTS_TEMPLATES SET MAILING_LIST_TEMPLATE_NAME=:NAME WHERE ");
    // The key field's name is still appended to the text; only the number goes as a parameter.
    road.UpdateByIdParam = true;
    // The new template's entries are written in the same transaction, before anything is committed.
    road.BeforeInsertCommit = [&](const Variant& newKey) {
        // Runs for an add and for a duplicate, since both go through insertRecord, after the name
        // dialog was accepted. The window gets the new key and name, and the work transaction,
        // because the uncommitted template is not visible from another one. Its result is not
        // looked at: the commit follows when it returns, while an error thrown from it rolls back
        // the template together with its entries.
        TMailingListTemplateFilter filter;
        filter.Template.Key = newKey;
        filter.Template.SetValue(0, Variant(params.Data.Text));
        OpenWindowByCode(wcDispositiveMailingList, &w, true, &filter, w.WorkTransaction(), nullptr, false);
    };
    editOneName(w, actionClass, params, road, "MAILING_LIST_TEMPLATE_NAME", Shsr::_strDMLTAdd, Shsr::_strDMLTEdit);
}

void EditDeptCategory(TSimpleListHandbooks& w, TDBActionClass actionClass)
{
    // The name may have 250 characters here, against 100 for the mailing-list templates.
    TTextEditParams params = oneNameParams(w, Shsr::_strDeptCategoriesNCHH, 250, CheckDeptCategoryName);
    TRecordRoad road;
    road.InsertText = QStringLiteral("SELECT * FROM COMPL$INSDEPCATEGORY(:NAME)");
    road.UpdateText = QStringLiteral("UPDATE DEPARTMENT_CATEGORIES SET DEP_CATEGORY_NAME=:NAME WHERE ");
    editOneName(w, actionClass, params, road, "DEP_CATEGORY_NAME", Shsr::_strDeptCategoryAdd, Shsr::_strDeptCategoryEdit);
}

namespace {

// The add and the edit of an analysis handbook's record through its dialog: for a new record the
// dialog and the road's insert; for the selected one its lock, its row, the dialog and the road's
// update (by the :ID parameter) when something changed, else the lock given back. Any error
// leaves neither a lock nor a half-done write.
template <class TData>
void editThroughDialog(TSimpleListHandbooks& w, TDBActionClass actionClass, TData& data, TRecordRoad& road,
                       const std::function<int()>& show)
{
    try {
        if (is<TDBFAddRecord>(actionClass)) {
            // A cancelled add needs no rollback, as nothing was locked or read for it. A duplicate
            // action matches neither branch and does nothing.
            if (show() != 1)
                return;
            insertRecord(w, road);
        } else if (is<TDBFEditRecord>(actionClass)) {
            // The order of the two tests counts: the row is read only once its lock is held. If
            // the read fails, readRow has already given the lock back.
            if (!w.LockSelectedRecords() || !readRow(w, road, false))
                return;
            data.SaveOriginal();
            if (show() != 1 || !data.IsModified()) {
                // Accepting without a change is treated as a cancel: no UPDATE is sent, and the
                // rollback releases the lock.
                w.RollbackWork();
                return;
            }
            // Set here for both handbooks of this road, so their own code does not have to.
            road.UpdateByIdParam = true;
            updateRecord(w, road);
        }
    } catch (...) {
        w.RollbackWork();
        throw;
    }
}

} // namespace

void EditGroupPack(TSimpleListHandbooks& w, TDBActionClass actionClass)
{
    if (!w.WorkQuery)
        return;
    TGroupPackData data;
    TGroupPacksFilter* filter = w.GroupPacksFilter();
    // The report comes from the window's filter, and 0 stands in when there is none. It is used
    // for the insert alone: the update text has no :REPORTID, so an edit cannot move a pack to
    // another report.
    data.REPORTID = filter ? filter->ReportId : 0;
    const auto bind = [&](TIBQuery* q) {
        bindText(q, "GROUPNAME", data.Text);
        bindInt(q, "SECTION", data.GROUPING_SESSION);
        bindInt(q, "BYMAINCLASSIFIER", data.BY_MAIN_CLASSIFIER ? 1 : 0);
    };
    TRecordRoad road;
    road.InsertText =
        QStringLiteral("SELECT * FROM COMPL$INSANALYSISGROUPPACK(:GROUPNAME,:SECTION,:REPORTID,:BYMAINCLASSIFIER)");
    // Adds the parameter that only the insert has to the ones both statements share.
    road.BindInsert = [&](TIBQuery* q) {
        bind(q);
        bindValue(q, "REPORTID", IdToVariant(data.REPORTID));
    };
    road.Read = [&](TIBQuery* q) {
        data.Id = value(q, "GROUP_PACK_ID");
        data.Text = text(q, "GROUP_PACK_NAME");
        data.GROUPING_SESSION = integer(q, "GROUPING_SESSION");
        data.BY_MAIN_CLASSIFIER = std::uint8_t(integer(q, "BY_MAIN_CLASSIFIER") != 0);
    };
    road.UpdateText = QStringLiteral("UPDATE ANALYSIS_GROUP_PACKS SET GROUP_PACK_NAME=:GROUPNAME,GROUPING_SESSION="
                                     ":SECTION,BY_MAIN_CLASSIFIER=:BYMAINCLASSIFIER WHERE ");
    road.BindUpdate = bind;
    editThroughDialog(w, actionClass, data, road,
                      [&] { return ShowGroupPackEditor(data, &w, w.LocalDataModule->Database(), nullptr); });
}

void EditDataGroup(TSimpleListHandbooks& w, TDBActionClass actionClass)
{
    if (!w.WorkQuery)
        return;
    TSelectionGroupData data;
    TGroupPacksFilter* filter = w.GroupPacksFilter();
    data.GROUPPACKID = filter ? filter->GroupPackId : 0;
    // The section is taken from the window's filter and not from the record, for the insert and
    // the update alike. An edited group is thus written with the section the window is showing, or
    // with 0 when there is no filter.
    const std::int32_t section = filter ? filter->GroupingSession : 0;
    const auto bind = [&](TIBQuery* q) {
        bindInt(q, "GROUPTYPE", data.GROUP_TYPE);
        bindText(q, "GROUPNAME", data.Text);
        bindInt(q, "SECTION", section);
        bindValue(q, "ORDER", IdToVariant(data.SORT_ORDER));
        bindValue(q, "COMMENT", StrToVariant(data.SecondText));
    };
    TRecordRoad road;
    road.InsertText = QStringLiteral("SELECT * FROM COMPL$INSANALYSISDATAGROUP(:GROUPPACKID,:GROUPTYPE,:GROUPNAME,0,"
                                     ":SECTION,:ORDER,:COMMENT)");
    road.BindInsert = [&](TIBQuery* q) {
        // Bound only here, as the update leaves a group in its pack.
        bindInt(q, "GROUPPACKID", data.GROUPPACKID);
        bind(q);
    };
    road.Read = [&](TIBQuery* q) {
        data.Id = value(q, "DATA_GROUP_ID");
        data.GROUP_TYPE = integer(q, "GROUP_TYPE");
        data.Text = text(q, "DATA_GROUP_NAME");
        // Null keeps the value the holder was created with, where integer() would turn it into 0;
        // the comment below is treated the same way.
        data.SORT_ORDER = VarToIntDef(value(q, "SORT_ORDER"), data.SORT_ORDER);
        data.SecondText = VarToStrDef(value(q, "DATA_GROUP_COMMENT"), data.SecondText);
    };
    road.UpdateText = QStringLiteral("UPDATE ANALYSIS_DATA_GROUPS SET GROUP_TYPE=:GROUPTYPE,DATA_GROUP_NAME="
                                     ":GROUPNAME,GROUPING_SESSION=:SECTION,SORT_ORDER=:ORDER,"
                                     "DATA_GROUP_COMMENT=:COMMENT WHERE ");
    road.BindUpdate = bind;
    editThroughDialog(w, actionClass, data, road,
                      [&] { return ShowGroupEditor(data, &w, w.LocalDataModule->Database(), nullptr); });
}

void DoPostAction(TSimpleListHandbooks& w, TDBActionClass actionClass)
{
    // The procedure takes the code before the name, the reverse of the other two handbooks of this
    // kind. The common binder still fits, because it binds by name and not by position. The last
    // argument raises the name's limit from 50 to 60 characters.
    editNameAndCode(w, actionClass, Shsr::_strPost, Shsr::_strPostAdd, Shsr::_strPostEdit, Shsr::_strPostDupC,
                    "POST_NAME", "POST_CODE", QStringLiteral("SELECT * FROM COMPL$INSPOST(:CODE,:NAME)"),
                    QStringLiteral("UPDATE POSTS SET POST_NAME=:NAME,POST_CODE=:CODE WHERE "), CheckPostTexts, 60);
}

void DoObtainTypeAction(TSimpleListHandbooks& w, TDBActionClass actionClass)
{
    TObtainTypeData data;
    TRecordRoad road;
    road.DuplicateQuestion = Shsr::_strObtainTypeDupC;
    road.Read = [&](TIBQuery* q) {
        data.OBTAIN_TYPE_CODE = text(q, "OBTAIN_TYPE_CODE");
        data.OBTAIN_TYPE_NAME = text(q, "OBTAIN_TYPE_NAME");
        data.OBTAIN_TYPE_RCC_NAME = text(q, "OBTAIN_TYPE_RCC_NAME");
        data.COMPLAINT_KINDS = integer(q, "COMPLAINT_KINDS");
    };
    road.Record = &data;
    road.Show = [&](TMode) {
        // The editor gets the work transaction, so what it reads through it is seen in the same
        // transaction that holds the lock and makes the write.
        return ShowObtainTypeEditor(data, &w, w.LocalDataModule->Database(), w.WorkTransaction());
    };
    road.InsertText = QStringLiteral("SELECT * FROM COMPL$INSOBTAINTYPE(:CODE,:NAME,:RCCNAME,:KINDS)");
    road.BindInsert = [&](TIBQuery* q) {
        bindText(q, "CODE", data.OBTAIN_TYPE_CODE);
        bindText(q, "NAME", data.OBTAIN_TYPE_NAME);
        bindValue(q, "RCCNAME", StrToVariant(data.OBTAIN_TYPE_RCC_NAME));
        bindInt(q, "KINDS", data.COMPLAINT_KINDS);
    };
    road.UpdateText = QStringLiteral("UPDATE OBTAINING_TYPES SET OBTAIN_TYPE_CODE=:CODE,OBTAIN_TYPE_NAME=:NAME,"
                                     "OBTAIN_TYPE_RCC_NAME=:RCCNAME,COMPLAINT_KINDS=:KINDS WHERE ");
    road.BindUpdate = road.BindInsert;
    runRecordRoad(w, actionClass, road);
}

void DoAddPropertyInfoAction(TSimpleListHandbooks& w, TDBActionClass actionClass)
{
    TAddPropertyInfoData data;
    TRecordRoad road;
    road.DuplicateQuestion = Shsr::_strAddPropertyInfoDupC;
    road.Read = [&](TIBQuery* q) {
        data.ADD_PROPERTY_NAME = text(q, "ADD_PROPERTY_NAME");
        data.ADD_PROPERTY_CODE = text(q, "ADD_PROPERTY_CODE");
        data.ADD_PROPERTY_SHORT_NAME = text(q, "ADD_PROPERTY_SHORT_NAME");
        data.ADD_PROPERTY_ATTRIBUTES = integer(q, "ADD_PROPERTY_ATTRIBUTES");
        data.ADD_PROPERTY_FORMAT = text(q, "ADD_PROPERTY_FORMAT");
        data.ADD_PROPERTY_COMMENT = text(q, "ADD_PROPERTY_COMMENT");
        // Null becomes -1, a mask with every bit set, while a stored 0 stays 0; integer() would
        // make both 0. If the editor leaves the mask as it is, an accepted edit writes the -1 in
        // place of the Null.
        data.OBJECT_TYPES_MASK = VarToIntDef(value(q, "OBJECT_TYPES_MASK"), -1);
        data.JOURNAL_TYPES_MASK = VarToIntDef(value(q, "JOURNAL_TYPES_MASK"), -1);
        data.ADD_PROPERTY_LIST = text(q, "ADD_PROPERTY_LIST");
        data.ADD_PROPERTY_SUBSTITUTION_LIST = text(q, "ADD_PROPERTY_SUBSTITUTION_LIST");
        data.ADD_PROPERTY_LIST_DELIMITER = text(q, "ADD_PROPERTY_LIST_DELIMITER");
        // The limits stay Variants from the read to the binding, so Null remains Null and is not
        // confused with a limit of 0, and the value keeps the type it came with.
        data.MIN_VALUE_CONSTRAINT = value(q, "MIN_VALUE_CONSTRAINT");
        data.MAX_VALUE_CONSTRAINT = value(q, "MAX_VALUE_CONSTRAINT");
    };
    road.Record = &data;
    road.Show = [&](TMode) {
        return ShowAddPropertyInfoEditor(data, &w, w.LocalDataModule->Database(), w.WorkTransaction());
    };
    // Both statements name the same thirteen parameters, so one binder does for both. A new column
    // has to be added to the read, to this binder and to both texts together.
    const auto bindAll = [&](TIBQuery* q) {
        bindText(q, "NAME", data.ADD_PROPERTY_NAME);
        bindText(q, "CODE", data.ADD_PROPERTY_CODE);
        bindValue(q, "SHORTNAME", StrToVariant(data.ADD_PROPERTY_SHORT_NAME));
        bindInt(q, "ATTRIBUTES", data.ADD_PROPERTY_ATTRIBUTES);
        bindValue(q, "PROPFORMAT", StrToVariant(data.ADD_PROPERTY_FORMAT));
        bindValue(q, "PROPCOMMENT", StrToVariant(data.ADD_PROPERTY_COMMENT));
        bindInt(q, "OBJECTTYPES", data.OBJECT_TYPES_MASK);
        bindInt(q, "JOURNALTYPES", data.JOURNAL_TYPES_MASK);
        bindValue(q, "VALUELIST", StrToVariant(data.ADD_PROPERTY_LIST));
        bindValue(q, "SUBSTLIST", StrToVariant(data.ADD_PROPERTY_SUBSTITUTION_LIST));
        bindValue(q, "DELIMITER", StrToVariant(data.ADD_PROPERTY_LIST_DELIMITER));
        bindValue(q, "MINVALUE", data.MIN_VALUE_CONSTRAINT);
        bindValue(q, "MAXVALUE", data.MAX_VALUE_CONSTRAINT);
    };
    road.InsertText = QStringLiteral("SELECT * FROM COMPL$INSADDPROPERTYINFO(NULL,:NAME,:CODE,:SHORTNAME,:ATTRIBUTES,"
                                     ":PROPFORMAT,:PROPCOMMENT,:OBJECTTYPES,:JOURNALTYPES,:VALUELIST,:SUBSTLIST,"
                                     ":DELIMITER,:MINVALUE,:MAXVALUE)");
    road.BindInsert = bindAll;
    road.UpdateText = QStringLiteral("UPDATE ADD_PROPERTIES_INFO SET ADD_PROPERTY_NAME=:NAME,ADD_PROPERTY_CODE=:CODE,"
                                     "ADD_PROPERTY_SHORT_NAME=:SHORTNAME,ADD_PROPERTY_ATTRIBUTES=:ATTRIBUTES,"
                                     "ADD_PROPERTY_FORMAT=:PROPFORMAT,ADD_PROPERTY_COMMENT=:PROPCOMMENT,"
                                     "OBJECT_TYPES_MASK=:OBJECTTYPES,JOURNAL_TYPES_MASK=:JOURNALTYPES,"
                                     "ADD_PROPERTY_LIST=:VALUELIST,ADD_PROPERTY_SUBSTITUTION_LIST=:SUBSTLIST,"
                                     "ADD_PROPERTY_LIST_DELIMITER=:DELIMITER,MIN_VALUE_CONSTRAINT=:MINVALUE,"
                                     "MAX_VALUE_CONSTRAINT=:MAXVALUE WHERE ");
    road.BindUpdate = bindAll;
    runRecordRoad(w, actionClass, road);
}

} // namespace rz::lists
