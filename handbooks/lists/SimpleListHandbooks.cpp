/*
 * Runs a list handbook from its descriptor row: the constructor finds the row, reads the right to
 * write and connects the other action, and later statements are built from a StatementContext
 * gathered at the moment of need. The list's query takes its text from BuildQueryText and its
 * values from SetQueryParams, while rights and locks go through the work query. A successful lock
 * leaves the work transaction open, so the code that asked for it has to end it with CommitWork or
 * RollbackWork. Both leave the transaction running when the window does not own it.
 */
#include "handbooks/lists/SimpleListHandbooks.h"

#include "filters/Localfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "handbooks/lists/ListHandbookColumns.h"
#include "handbooks/lists/ListHandbookRecordActions.h"
#include "handbooks/lists/ListHandbookTexts.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/SysUtils.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Windowdispatcher.h"

#include <QAction>

namespace {

constexpr int kLockConflict = 335544345;
constexpr int kDeadlock = 335544336;
constexpr int kUpdateConflict = 335544451;
constexpr int kConcurrentTransaction = 335544878;
constexpr int kNoPrivilege = 335544352;
constexpr std::int32_t kModifyRight = 0x08;

// Another transaction holds the row: Firebird reports a lock of a row as a deadlock with an
// update conflict inside, and a table lock as a lock conflict; all of them mean the same here.
bool isLockConflict(const EIBError& error)
{
    // Each code is compared with the error's main code and with the codes it carries, since the
    // conflict may stand in either place.
    for (int code : {kLockConflict, kDeadlock, kUpdateConflict, kConcurrentTransaction})
        if (error.IBErrorCode() == code || error.HasGdsCode(code))
            return true;
    return false;
}

// Called among the arguments of the base constructor, so an unknown code throws before the form is
// built. The message shows the code in hexadecimal, 0xF010 as F010.
std::int32_t windowCodeChecked(std::int32_t code)
{
    if (FindHandbookDescriptor(code) < 0)
        throw Exception(Shsr::_strListHandbookUnknownCode.toString().arg(code, 0, 16).toUpper());
    return code;
}

} // namespace

// The order matters: DescriptorIndex is set before readAccessRights, which asks Descriptor() for
// the access code, and the entries window moves to its caller's transaction before the rights
// query makes first use of the work query.
TSimpleListHandbooks::TSimpleListHandbooks(std::int32_t windowCode, QWidget* owner, TIBDatabase* database,
                                           TIBTransaction* transaction, bool modal, TDBFormFilter* openParams)
    : TSimpleListHandbookForm(owner, database, transaction, 23, windowCodeChecked(windowCode), modal, openParams),
      callerTransaction_(transaction)
{
    setObjectName(QStringLiteral("SimpleListHandbooks"));
    DescriptorIndex = FindHandbookDescriptor(windowCode);
    acColManager->HelpContext = 1013;
    acSortManager->HelpContext = 1023;
    if (windowCode == 0xF02D)
        makeContentQueries();
    readAccessRights();

    // The codes tested below exclude one another, so acOther gets one handler at most; in the
    // other handbooks nothing is connected to it here.
    const auto other = [this](void (TSimpleListHandbooks::*handler)()) {
        connect(acOther, &QAction::triggered, this, [this, handler] { RunUserAction(this, [&] { (this->*handler)(); }); });
    };
    if (windowCode == 0xF010)
        other(&TSimpleListHandbooks::OpenPackGroups);
    else if (windowCode == 0xF011)
        other(&TSimpleListHandbooks::EditGroupContent);
    else if (windowCode == 0xF02C)
        other(&TSimpleListHandbooks::OpenTemplateContent);
}

TSimpleListHandbooks::~TSimpleListHandbooks() = default;

// The index is not checked here, because the constructor has already thrown for a code that has no
// row.
const THandbookDescriptor& TSimpleListHandbooks::Descriptor() const
{
    return HandbookDescriptors()[std::size_t(DescriptorIndex)];
}

// The cast gives null for a filter of another class and for no filter at all, so callers have a
// single test to make.
TGroupPacksFilter* TSimpleListHandbooks::GroupPacksFilter() const { return dynamic_cast<TGroupPacksFilter*>(Filters); }

TMailingListTemplateFilter* TSimpleListHandbooks::TemplateFilter() const
{
    return dynamic_cast<TMailingListTemplateFilter*>(Filters);
}

TMailingListTemplateFilter* TSimpleListHandbooks::TemplateParams() const
{
    return dynamic_cast<TMailingListTemplateFilter*>(OpenParams);
}

// Opened without a caller's transaction, the entries window stays with the work transaction it
// already has.
void TSimpleListHandbooks::makeContentQueries()
{
    // The entries of a template live in the caller's transaction: nothing is committed here.
    if (callerTransaction_)
        UseHolderTransaction();
}

void TSimpleListHandbooks::readAccessRights()
{
    // A handbook without an access code, or a window without a work query, keeps this value and
    // stays editable; in the others the database decides.
    CanModify = true;
    if (!WorkQuery || Descriptor().AccessCode.isEmpty())
        return;
    TIBQuery* q = WorkQuery->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT LOGICAL_OBJECT_PRIV FROM SYS$GETLOGICALOBJECTACCESS(:OBJECTCODE)"));
        q->ParamByName(QStringLiteral("OBJECTCODE")).SetAsString(Descriptor().AccessCode);
        q->Open();
        const Variant rights = q->IsEmpty() ? Variant() : q->FieldByName(QStringLiteral("LOGICAL_OBJECT_PRIV")).Value();
        q->Close();
        // Rights of 0x0C contain the bit 0x08 and allow writing, rights of 0x04 do not. An empty
        // answer or a NULL counts as 0 and so gives no right.
        CanModify = (VarToIntDef(rights, 0) & kModifyRight) != 0;
        // Ends the short read at once, so that no transaction stays open from the opening of the
        // window until the first action.
        CommitWork();
    } catch (const EIBError&) {
        // Without an answer the handbook is only shown.
        CanModify = false;
        RollbackWork();
    }
}

// Takes a snapshot of grid and filters. It has to be gathered anew for each statement, since the
// current record, the selection and the order may have changed since the last one. Members that do
// not concern this handbook keep their defaults.
rz::lists::TListStatementContext TSimpleListHandbooks::StatementContext()
{
    rz::lists::TListStatementContext c;
    c.WindowCode = WindowCode;
    c.Row = &Descriptor();
    c.GridFields = ListGrid->GetQueryFields();
    c.GridOrderBy = ListGrid->GetOrderByClause();
    // The grid's own name for the id field goes first; the descriptor's key field stands in while
    // the grid has none.
    c.RecordIdFieldName = ListGrid->RecordIdFieldName.isEmpty() ? Descriptor().KeyField : ListGrid->RecordIdFieldName;
    if (auto* filter = dynamic_cast<TDBSimpleHBFilter*>(Filters)) {
        c.SearchMask = filter->SearchMask;
        c.StateFlag = filter->StateFlag;
    }
    if (TGroupPacksFilter* packs = GroupPacksFilter()) {
        c.ReportId = packs->ReportId;
        c.GroupPackId = packs->GroupPackId;
    }
    // The key passes through an integer and is written as digits; a template without a key leaves
    // TemplateKey as it was made.
    if (TMailingListTemplateFilter* t = TemplateFilter())
        if (!t->Template.Key.IsEmptyOrNull())
            c.TemplateKey = QString::number(t->Template.Key.ToInt64());
    c.CurrentId = GetCurrentRecordId();
    c.SelectedIds = ListGrid->GetSelectedIds();
    return c;
}

// ---- Statements and parameters ----------------------------------------------------------------

QString TSimpleListHandbooks::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                             TFilterConditions conditions, TJoins, const QString& extraCondition)
{
    return rz::lists::ListHandbookStatement(StatementContext(), fields, orderBy, queryKind.Operation(), conditions,
                                            extraCondition);
}

void TSimpleListHandbooks::SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant&)
{
    if (!query)
        return;
    // A read of one record needs nothing but its ID, so this branch returns before the parameters
    // of the list.
    if (queryKind.Operation() == TQueryOperation::ReadRecord) {
        TParam* id = query->FindParam(QStringLiteral("ID"));
        if (!id)
            return;
        Variant key = value1;
        // The grid is asked only when the caller gave no key. If it has no current record either,
        // ID stays unbound.
        if (key.IsEmptyOrNull())
            ListGrid->GetRecordId(key);
        if (!key.IsEmptyOrNull())
            id->SetAsInteger(int(key.ToInt64()));
        return;
    }
    if (queryKind.Operation() != TQueryOperation::List)
        return;
    // The parameters are looked up with FindParam and skipped when absent, which lets this one
    // method serve the differing statements of the handbooks.
    if (TParam* p = query->FindParam(QStringLiteral("DONTUSE")))
        p->SetAsInteger(0);
    if (TGroupPacksFilter* packs = GroupPacksFilter()) {
        if (TParam* p = query->FindParam(QStringLiteral("REPORTID")))
            p->SetAsInteger(packs->ReportId);
        if (TParam* p = query->FindParam(QStringLiteral("GROUP_PACK_ID")))
            p->SetAsInteger(packs->GroupPackId);
    }
    if (TMailingListTemplateFilter* t = TemplateFilter())
        if (TParam* p = query->FindParam(QStringLiteral("TEMPLATEID"))) {
            // A missing key is bound as NULL, not as 0, which would be a value to compare with.
            if (t->Template.Key.IsEmptyOrNull())
                p->Clear();
            else
                p->SetAsInteger(int(t->Template.Key.ToInt64()));
        }
}

void TSimpleListHandbooks::GetBaseSQL(QString& text) { text = rz::lists::ListHandbookBaseSQL(StatementContext()); }

void TSimpleListHandbooks::GetKeyFieldName(QString& text) { text = Descriptor().KeyField; }

QString TSimpleListHandbooks::GetSettingsPath(bool forSaving)
{
    // The second argument of GetWindowSettingsPath is the opposite of forSaving: reading passes
    // true and saving false. A handbook without a settings key gets an empty path.
    const QString& key = Descriptor().SettingsKey;
    return key.isEmpty() ? QString() : GetApplicationSettings().GetWindowSettingsPath(key, !forSaving);
}

// The three handbooks with filter classes of their own have to be opened with parameters of the
// same class. Null or another class throws, so such a window does not open on a list without its
// pack or template; the other codes follow the base form.
bool TSimpleListHandbooks::ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters)
{
    switch (WindowCode) {
    case 0xF02D: {
        auto* from = dynamic_cast<TMailingListTemplateFilter*>(params);
        auto* to = dynamic_cast<TMailingListTemplateFilter*>(filters);
        if (!from || !to)
            throw Exception(Shsr::_strIncorrectFilterType);
        to->Assign(*from);
        return true;
    }
    case 0xF010:
    case 0xF011: {
        auto* from = dynamic_cast<TGroupPacksFilter*>(params);
        auto* to = dynamic_cast<TGroupPacksFilter*>(filters);
        if (!from || !to)
            throw Exception(Shsr::_strIncorrectFilterType);
        to->Assign(*from);
        return true;
    }
    default:
        return TSimpleListHandbookForm::ApplyParamsToFilters(params, filters);
    }
}

// ---- The list's rows ----------------------------------------------------------------------------

void TSimpleListHandbooks::DefineColumns() { rz::lists::DefineListHandbookColumns(*this); }

void TSimpleListHandbooks::ReservedHook() {}

// Corrects what the base form has decided, so the base call has to come first. With the right to
// write but no editing, add, edit and duplicate go while delete stays as the base left it; without
// the right, delete goes too.
void TSimpleListHandbooks::UpdateRecordActions(TIBQuery* dataSet)
{
    TSimpleListHandbookForm::UpdateRecordActions(dataSet);
    const bool rows = dataSet && dataSet->Active() && !dataSet->IsEmpty();
    // Without the right to write, or without the editing of the handbook, the records are only shown.
    const bool editing = CanModify && rz::lists::HasListHandbookEditing(WindowCode);
    // Adding does not depend on rows, because an empty list must still accept its first record.
    if (editing)
        SupportedActions.Add<TDBFAddRecord>();
    else
        SupportedActions.Remove<TDBFAddRecord>();
    acAddRecord->Update();
    if (!editing) {
        SupportedActions.Remove<TDBFEditRecord>().Remove<TDBFDuplicateRecord>();
        if (!CanModify)
            SupportedActions.Remove<TDBFDeleteRecord>();
        // The actions are updated again because the base call, which ran before the removals, may
        // have left them enabled.
        for (TDBFCustomAction* action : {static_cast<TDBFCustomAction*>(acAddRecord),
                                         static_cast<TDBFCustomAction*>(acEditRecord),
                                         static_cast<TDBFCustomAction*>(acDeleteRecord),
                                         static_cast<TDBFCustomAction*>(acDuplicateRecord)})
            action->Update();
    }
    // This looks only at whether there are rows; DataAfterScroll narrows it by the values of the
    // current row.
    acOther->setEnabled(rows);
}

// Sets the actions that depend on the current row. A missing column or a NULL reads as 0, with
// opposite results: in 0xF011 a row without GROUP_TYPE disables the other action, while in 0xF010
// a row without BY_MAIN_CLASSIFIER enables it together with printing.
void TSimpleListHandbooks::DataAfterScroll(TIBQuery* dataSet)
{
    const bool rows = dataSet && dataSet->Active() && !dataSet->IsEmpty();
    // The lambda uses dataSet without a test of its own, so rows must stand before it in each
    // condition; the short circuit of && then skips it when there is no data set.
    const auto fieldInt = [dataSet](const char* name) {
        TField* f = dataSet->FindField(QString::fromLatin1(name));
        return f && !f->IsNull() ? f->AsInteger() : 0;
    };
    switch (WindowCode) {
    case 0xF02C:
        acOther->setEnabled(rows);
        break;
    case 0xF011:
        acOther->setEnabled(rows && fieldInt("GROUP_TYPE") != 0);
        break;
    case 0xF010: {
        const bool open = rows && fieldInt("BY_MAIN_CLASSIFIER") == 0;
        acOther->setEnabled(open);
        if (open)
            SupportedActions.Add(TDBActionGroup::Printing);
        else
            SupportedActions.Remove<TDBFPrint>().Remove<TDBFPrintPreview>();
        acPrint->Update();
        acPrintPreview->Update();
        break;
    }
    default:
        break;
    }
}

void TSimpleListHandbooks::ListGridDataExport()
{
    // Checked first, because the exported statement takes its values from these filters.
    if (!ValidateFilters(Filters))
        return;
    // The export binds the list's parameters as the list does (the state, the pack, the template).
    ShowDataExportSettings(this, LocalDataModule ? LocalDataModule->Database() : nullptr, nullptr, ListGrid,
                           FormQueryTextBuilder(this), 0, FormQueryParamsFiller(this));
}

void TSimpleListHandbooks::FormClosing()
{
    // Work that no action has ended is dropped together with its locks. In a transaction of the
    // caller nothing is touched, since its fate is decided there.
    if (CommitTransactions)
        RollbackWork();
    // A window closed to reset its settings is made anew here, unless it is modal.
    if (ClosedByReset && !Modal)
        RecreateWindow(this);
}

// ---- Work transaction and locks -------------------------------------------------------------------

TIBTransaction* TSimpleListHandbooks::WorkTransaction() const { return WorkQuery ? WorkQuery->Transaction() : nullptr; }

// The query is closed before the commit, so that no cursor is open on a transaction that ends, and
// it is closed even when the transaction belongs to the caller.
void TSimpleListHandbooks::CommitWork()
{
    if (WorkQuery)
        WorkQuery->Query()->Close();
    if (CommitTransactions && WorkTransaction() && WorkTransaction()->Active())
        WorkTransaction()->Commit();
}

// Keeps the order of CommitWork. The rollback also releases the row locks, so a way out that
// writes nothing must come through here or other users stay shut out of the rows.
void TSimpleListHandbooks::RollbackWork()
{
    if (WorkQuery)
        WorkQuery->Query()->Close();
    if (CommitTransactions && WorkTransaction() && WorkTransaction()->Active())
        WorkTransaction()->Rollback();
}

// On true the transaction stays active, because a row lock lasts only as long as its transaction;
// the caller has to end it. When the lock fails, the transaction has already been rolled back.
bool TSimpleListHandbooks::LockSelectedRecords()
{
    if (!WorkQuery)
        return false;
    TIBQuery* q = WorkQuery->Query();
    try {
        q->Close();
        q->SetSQLText(rz::lists::ListHandbookLockRecordText(StatementContext()));
        q->Open();
        // Only a row with a key counts as locked; an empty answer and a NULL key both mean that
        // the record is gone.
        TField* key = q->IsEmpty() ? nullptr : q->FindField(Descriptor().KeyField);
        const bool locked = key && !key->IsNull();
        q->Close();
        if (locked)
            return true;
    } catch (const EIBError& error) {
        // Rolled back before the message, so that no transaction waits open while the user reads
        // it.
        RollbackWork();
        ProcessDatabaseError(LocalDataModule, error, WindowCode, this, {}, true);
        return false;
    }
    RollbackWork();
    ShowMessageBox(this, Asr::_msgRecordNotExists, MB_OK | MB_ICONWARNING);
    RefreshRecords(Variant(), nullptr, true);
    return false;
}

bool TSimpleListHandbooks::LockSelectedRows(bool& readOnly, bool severalRows)
{
    // A caller that already wants to read only gets true without a lock. Past this point readOnly
    // is an output.
    if (readOnly)
        return true;
    if (!WorkQuery)
        return false;
    TIBQuery* q = WorkQuery->Query();
    bool found = false;
    try {
        q->Close();
        q->SetSQLText(rz::lists::ListHandbookLockRowsText(StatementContext()));
        q->Open();
        // The rows are fetched to the end because a selecting statement works as its rows are
        // read: with three rows selected, stopping at the first could leave two without a lock.
        q->FetchAll();
        readOnly = false;
        found = !q->IsEmpty();
        q->Close();
    } catch (const EIBError& error) {
        q->Close();
        // A conflict is told to the user, while a missing privilege opens the editor read-only
        // without a message. Neither rolls back, so the work transaction is still there for the
        // editor to read in.
        if (isLockConflict(error)) {
            ProcessDatabaseError(LocalDataModule, error, WindowCode + 0x10001, this, {}, true);
            readOnly = true;
            return true;
        }
        if (error.IBErrorCode() == kNoPrivilege || error.HasGdsCode(kNoPrivilege)) {
            readOnly = true;
            return true;
        }
        RollbackWork();
        ProcessDatabaseError(LocalDataModule, error, WindowCode + 0x10001, this, {}, true);
        return false;
    }
    if (found)
        return true;
    // The flag severalRows chooses the wording alone; the rows to lock come from the grid's
    // selection.
    ShowMessageBox(this, severalRows ? Asr::_msgRecordsNotExists : Asr::_msgRecordNotExists, MB_OK | MB_ICONWARNING);
    RefreshRecords(Variant(), nullptr, true);
    return false;
}

// ---- Actions ---------------------------------------------------------------------------------------

void TSimpleListHandbooks::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    rz::lists::DoListHandbookRecordAction(*this, actionClass, action);
}

void TSimpleListHandbooks::DoOtherAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    rz::lists::PrintGroupPack(*this, actionClass);
}

// These three are members so that the constructor can pass them as one type of handler; the work
// is done by free functions that take the window.
void TSimpleListHandbooks::OpenPackGroups() { rz::lists::OpenPackGroups(*this); }
void TSimpleListHandbooks::EditGroupContent() { rz::lists::EditGroupContent(*this); }
void TSimpleListHandbooks::OpenTemplateContent() { rz::lists::OpenTemplateContent(*this); }
