#include "handbooks/categories/RecordsHandbookForm.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/pickers/ListWindowParts.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"

#include <QPushButton>

TRecordsHandbookForm::TRecordsHandbookForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                           std::int32_t kind, bool modal, TDBFormFilter* openParams)
    : TDBExtForm(owner, database != nullptr, database, transaction, kind, modal, openParams)
{
}

TRecordsHandbookForm::~TRecordsHandbookForm() = default;

QPushButton* TRecordsHandbookForm::RecordButton(const char* name)
{
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

void TRecordsHandbookForm::CreateRecordActions()
{
    acAddRecord = new TDBFAddRecord(this);
    acDuplicateRecord = new TDBFDuplicateRecord(this);
    acEditRecord = new TDBFEditRecord(this);
    acDeleteRecord = new TDBFDeleteRecord(this);
}

void TRecordsHandbookForm::CreateGridActions(TDBExtGrid* grid)
{
    rz::pickers::NewGridActions(this, grid, acColManager, acSortManager);
}

void TRecordsHandbookForm::SupportHandbookActions()
{
    SupportedActions.Add(TDBActionGroup::RecordList)
        .Add(TDBActionGroup::Printing)
        .Add<TDBFClearFilters>()
        .Add<TDBFAddRecord>()
        .Add<TDBFMainButtonsState>();
}

void TRecordsHandbookForm::ExecWork(const QString& text)
{
    TIBQuery* q = workQuery_->Query();
    q->Close();
    q->SetSQLText(text);
    q->ExecSQL();
    commitWork();
}

void TRecordsHandbookForm::commitWork()
{
    if (workQuery_ && workQuery_->Transaction()->Active())
        workQuery_->Transaction()->Commit();
}

void TRecordsHandbookForm::rollbackWork()
{
    if (!workQuery_)
        return;
    workQuery_->Query()->Close();
    if (workQuery_->Transaction()->Active())
        workQuery_->Transaction()->Rollback();
}
