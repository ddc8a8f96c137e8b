#include "tasks/registers/TaskDocumentListsForm.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DialogActions.h"
#include "shell/Systemversionchecker.h"
#include "tasks/registers/ServiceTransaction.h"

#include <QPushButton>

namespace {
constexpr int kTaskDocumentButtonsStrip = 31;
} // namespace

TTaskDocumentListsForm::TTaskDocumentListsForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                               bool modal, TDBFormFilter* openParams)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, modal, openParams)
{
    OwnTransaction = transaction == nullptr;
    OriginalsModulePresent = database && CheckProgramUnitVersion(database, QStringLiteral("ORIG2"), 1) == puvEqual;
}

TTaskDocumentListsForm::~TTaskDocumentListsForm() = default;

int TTaskDocumentListsForm::AddAuxQuery()
{
    AuxQuery = LocalDataModule->AddQuery(false, !OwnTransaction, 0);
    const int index = LocalDataModule->QueryCount() - 1;
    if (OwnTransaction)
        SetOwnTransactionParams(LocalDataModule, AuxQuery);
    return index;
}

void TTaskDocumentListsForm::SupportListActions()
{
    SupportedActions.Add<TDBFRefreshRecords>()
        .Add<TDBFSaveSettings>()
        .Add<TDBFResetSettings>()
        .Add<TDBFClearFilters>()
        .Add<TDBFRecordActionsList>()
        .Add<TDBFRecordsCount>()
        .Add<TDBFMainButtonsState>();
}

void TTaskDocumentListsForm::BeforeAction()
{
    UnbindActionButton(FindButton);
    UnbindActionButton(ClearFilterButton);
}

void TTaskDocumentListsForm::AfterAction()
{
    BindActionButton(FindButton, acRefreshRecords);
    BindActionButton(ClearFilterButton, acClearFilters);
    FindButton->setText(QString());
    ClearFilterButton->setText(QString());
    UpdateActions();
}

void TTaskDocumentListsForm::SetShowMainButtons(bool show)
{
    if (show == MainButtonsShown)
        return;
    const int strip = ScaleValue(kTaskDocumentButtonsStrip);
    MainButtonsShown = show;
    ShowOwnMainButtons(show);
    OriginalsButton->setVisible(show);
    CloseButton->setVisible(show);
    resize(width(), height() + (show ? strip : -strip));
}

void TTaskDocumentListsForm::ShowOwnMainButtons(bool) {}
