/*
 * Builds the actions that handbook windows share, attaches and detaches their buttons, and runs
 * statements on the work query. An heir supplies the widgets and both queries, which start as null
 * and are not created here. It releases the buttons before an action runs and takes them back
 * afterwards. Counting and executing commit the work transaction on success, so no transaction
 * stays open between actions.
 */
#include "handbooks/categories/RecordsHandbookForm.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DialogActions.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/pickers/ListWindowParts.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"

#include <QPushButton>
#include <QToolButton>

// The second argument of the base tells it whether a database was given, so a null database is an
// expected case.
TRecordsHandbookForm::TRecordsHandbookForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                           std::int32_t kind, bool modal, TDBFormFilter* openParams)
    : TDBExtForm(owner, database != nullptr, database, transaction, kind, modal, openParams)
{
    // Laid out for the forms' small face whoever opens it: a card's larger font would cut the
    // tree's categories and the filter's captions.
    setFont(SmallFormFont(font()));
}

TRecordsHandbookForm::~TRecordsHandbookForm() = default;

QPushButton* TRecordsHandbookForm::RecordButton(const char* name)
{
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// Kept apart from CreateHandbookActions, which calls it, so that the four record actions can also
// be created on their own. The window is their parent and deletes them.
void TRecordsHandbookForm::CreateRecordActions()
{
    acAddRecord = new TDBFAddRecord(this);
    acDuplicateRecord = new TDBFDuplicateRecord(this);
    acEditRecord = new TDBFEditRecord(this);
    acDeleteRecord = new TDBFDeleteRecord(this);
}

void TRecordsHandbookForm::CreateHandbookActions()
{
    acRefreshRecords = new TDBFRefreshRecords(this);
    acRefreshRecords->setIcon(StandardCommandIcon(this, QStyle::SP_BrowserReload));
    acClearFilters = new TDBFClearFilters(this);
    acClearFilters->setIcon(StandardCommandIcon(this, QStyle::SP_DialogResetButton));
    acSaveSettings = new TDBFSaveSettings(this);
    acResetSettings = new TDBFResetSettings(this);
    // Has to run before AddWindowActions below: the list there copies the pointers, and the record
    // actions would still be null in it.
    CreateRecordActions();
    acRecordActionsList = new TDBFRecordActionsList(this);
    acRecordsCount = new TDBFRecordsCount(this);
    acMainButtonsState = new TDBFMainButtonsState(this);
    acActivateDataGrid = new TDBFActivateDataGrid(this);
    acPrint = new TDBFPrint(this);
    acPrintPreview = new TDBFPrintPreview(this);
    rz::pickers::AddWindowActions(this, {acRefreshRecords, acClearFilters, acSaveSettings, acResetSettings, acAddRecord,
                                         acDuplicateRecord, acEditRecord, acDeleteRecord, acRecordActionsList,
                                         acRecordsCount, acMainButtonsState, acActivateDataGrid, acPrint,
                                         acPrintPreview});
}

void TRecordsHandbookForm::CreateGridActions(TDBExtGrid* grid)
{
    rz::pickers::NewGridActions(this, grid, acColManager, acSortManager, acSelRowsCount);
}

void TRecordsHandbookForm::SupportHandbookActions()
{
    SupportedActions.Add(TDBActionGroup::RecordList)
        .Add(TDBActionGroup::Printing)
        .Add<TDBFClearFilters>()
        .Add<TDBFAddRecord>()
        .Add<TDBFMainButtonsState>();
}

// The strip buttons and the duplicate button may be null and are then skipped, but find and clear
// are used unchecked and must exist.
void TRecordsHandbookForm::ReleaseActionButtons(QToolButton* find, QToolButton* clear, QPushButton* duplicate)
{
    for (QPushButton* b : {AddButton, duplicate, EditButton, DeleteButton})
        if (b)
            UnbindActionButton(b);
    find->setDefaultAction(nullptr);
    // Clearing the default action leaves it in the button's action list, where setDefaultAction
    // had put it, so it is removed separately.
    find->removeAction(acRefreshRecords);
    clear->setDefaultAction(nullptr);
    clear->removeAction(acClearFilters);
}

void TRecordsHandbookForm::TakeActionButtonsBack(QToolButton* find, QToolButton* clear, bool stripShown,
                                                 QPushButton* duplicate)
{
    find->setDefaultAction(acRefreshRecords);
    // setDefaultAction copies the action's text to the button; it is emptied afterwards so that
    // the button shows just its image.
    find->setText(QString());
    clear->setDefaultAction(acClearFilters);
    clear->setText(QString());
    // Find and clear already work again at this point; a hidden strip keeps its buttons unbound.
    if (!stripShown)
        return;
    BindActionButton(AddButton, acAddRecord);
    if (duplicate)
        BindActionButton(duplicate, acDuplicateRecord);
    BindActionButton(EditButton, acEditRecord);
    BindActionButton(DeleteButton, acDeleteRecord);
}

// The conditions are tested from left to right, so the filters are validated just for the count
// command and not for other actions. A true result also guarantees the work query that
// CountRecords uses unchecked.
bool TRecordsHandbookForm::CountRequested(TDBActionClass actionClass)
{
    return actionClass == TDBActionClass(typeid(TDBFRecordsCount)) && workQuery_ && ValidateFilters(Filters);
}

// The action must be a TDBFCustomLocalReportAction, because the cast is not checked. With an empty
// statement or after a database error the message is never marked ready.
void TRecordsHandbookForm::CountRecords(TDBFCustomAction* action, const QString& text, std::int32_t errorCode,
                                        const std::function<void(TIBQuery*)>& bind)
{
    if (text.isEmpty())
        return;
    auto* report = static_cast<TDBFCustomLocalReportAction*>(action);
    TIBQuery* q = workQuery_->Query();
    try {
        q->Close();
        q->SetSQLText(text);
        if (bind)
            bind(q);
        q->Open();
        // The value is read while the query is still open. A RESULT of 12 is passed on as the one
        // argument of the message.
        report->FormatMessage({Variant::FromInt64(q->FieldByName(QStringLiteral("RESULT")).AsInt64())});
        q->Close();
        // Inside the try block, so a database error raised by the commit is handled like one
        // raised by the query.
        commitWork();
    } catch (const EIBError& error) {
        // Rolling back first means the transaction is not held open while the error is being
        // shown.
        rollbackWork();
        ProcessDatabaseError(LocalDataModule, error, errorCode, this, {}, true);
        return;
    }
    report->SetMessageReady(true);
    report->SetMessageOwner(this);
}

// Database errors are not caught here: they reach the caller before the commit, and the caller
// ends the transaction with rollbackWork.
void TRecordsHandbookForm::ExecWork(const QString& text)
{
    TIBQuery* q = workQuery_->Query();
    q->Close();
    q->SetSQLText(text);
    q->ExecSQL();
    commitWork();
}

// Does nothing without a work query or an active transaction, so it can be called when the work
// has already ended.
void TRecordsHandbookForm::commitWork()
{
    if (workQuery_ && workQuery_->Transaction()->Active())
        workQuery_->Transaction()->Commit();
}

void TRecordsHandbookForm::rollbackWork()
{
    if (!workQuery_)
        return;
    // The query is closed before its transaction ends, and also when no transaction is active.
    workQuery_->Query()->Close();
    if (workQuery_->Transaction()->Active())
        workQuery_->Transaction()->Rollback();
}
