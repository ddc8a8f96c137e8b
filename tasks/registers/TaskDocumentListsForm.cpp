/*
 * Holds what two document list windows do alike, while their own constructors drive it: they build
 * the widgets, then call the helpers here for the list query, the service query and the strip's
 * commands. The constructor settles first whether the window has a transaction of its own, since
 * the service query depends on it. BeforeAction and AfterAction form a pair that takes the filter
 * buttons off their actions and puts them back.
 */
#include "tasks/registers/TaskDocumentListsForm.h"

#include "framework/forms/MainButtonsStrip.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DialogActions.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DetachLists.h"
#include "platform/IBQuery.h"
#include "platform/ResourceString.h"
#include "shell/ApplicationSettings.h"
#include "shell/Mainimages.h"
#include "shell/Systemversionchecker.h"
#include "tasks/registers/ServiceTransaction.h"

#include <QAction>
#include <QPushButton>

namespace {
const ResourceString _strStripOriginals{"TaskDocumentLists", "Оригінали"};
const ResourceString _strStripOriginalsHint{"TaskDocumentLists", "Оригінали документів"};
const ResourceString _strStripClose{"TaskDocumentLists", "Зачинити"};
} // namespace

TTaskDocumentListsForm::TTaskDocumentListsForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                               bool modal, TDBFormFilter* openParams, std::int32_t windowCode)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, modal, openParams), WindowCode(windowCode)
{
    OwnTransaction = transaction == nullptr;
    // Without a database the version check is skipped and the originals count as absent.
    OriginalsModulePresent = database && CheckProgramUnitVersion(database, QStringLiteral("ORIG2"), 1) == puvEqual;
}

TTaskDocumentListsForm::~TTaskDocumentListsForm()
{
    // Query and grid are parted while both still exist; the grid is deleted later, with the
    // window's child widgets.
    DetachLists({listQuery_}, {listGrid_});
}

TEXIBQuery* TTaskDocumentListsForm::AddListQuery(TDBExtGrid* grid)
{
    listQuery_ = LocalDataModule->AddQuery(true, true, 0);
    listGrid_ = grid;
    grid->SetDataSet(listQuery_->Query());
    return listQuery_;
}

QString TTaskDocumentListsForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(SettingsName(), !forSaving);
}

void TTaskDocumentListsForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || !AuxQuery)
        return;
    CountForAction(this, AuxQuery, OwnTransaction, action, [this](TIBQuery* q) { PrepareCount(q); }, WindowCode);
}

int TTaskDocumentListsForm::AddAuxQuery()
{
    AuxQuery = LocalDataModule->AddQuery(false, !OwnTransaction, 0);
    // The new query is taken to be the last one: with three queries in the module the answer is 2.
    const int index = LocalDataModule->QueryCount() - 1;
    if (OwnTransaction)
        SetOwnTransactionParams(LocalDataModule, AuxQuery);
    return index;
}

void TTaskDocumentListsForm::SupportListActions()
{
    SupportedActions.Add(TDBActionGroup::RecordList).Add<TDBFClearFilters>().Add<TDBFMainButtonsState>();
}

void TTaskDocumentListsForm::AddMainStripActions(const ResourceString& closeHint)
{
    // The filter's picture buttons show the search and clearing pictures of the main window.
    SetSearchCommandPictures(acRefreshRecords, acClearFilters, nullptr);
    acOriginals = CreateDialogAction(this, "acOriginals", _strStripOriginals, _strStripOriginalsHint, QKeySequence(Qt::Key_F12));
    // setShortcuts replaces the whole list, so F12 is named again beside Ctrl+O.
    acOriginals->setShortcuts({QKeySequence(Qt::Key_F12), QKeySequence(Qt::CTRL | Qt::Key_O)});
    acOriginals->setEnabled(false);
    connect(acOriginals, &QAction::triggered, this, [this] { RunUserAction(this, [this] { acOriginalsExecute(); }); });
    acClose = CreateDialogAction(this, "acClose", _strStripClose, closeHint, QKeySequence(Qt::Key_Escape));
    connect(acClose, &QAction::triggered, this, [this] {
        // Set before close(), so that code run by the closing already finds the result.
        ExecResult = 2;
        close();
    });
    // Both buttons must exist by now, so an heir builds its widgets before calling this.
    BindActionButton(OriginalsButton, acOriginals);
    BindActionButton(CloseButton, acClose);
}

void TTaskDocumentListsForm::BeforeAction()
{
    UnbindActionButton(FindButton);
    UnbindActionButton(ClearFilterButton);
}

void TTaskDocumentListsForm::AfterAction()
{
    BindPictureButton(FindButton, acRefreshRecords);
    BindPictureButton(ClearFilterButton, acClearFilters);
    // Pure virtual here: AfterAction can run from an heir's constructor, but not from this
    // class's.
    UpdateActions();
}

void TTaskDocumentListsForm::SetShowMainButtons(bool show)
{
    if (show == MainButtonsShown)
        return;
    const int strip = ScaleValue(kMainButtonsStrip);
    MainButtonsShown = show;
    ShowOwnMainButtons(show);
    ShowMainButtonsStrip(this, {OriginalsButton, CloseButton}, show, strip);
}

void TTaskDocumentListsForm::ShowOwnMainButtons(bool) {}
