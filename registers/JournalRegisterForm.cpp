/*
 * Ties a register window to its choice of journals: the commands change the choice held in
 * Journals, and an accepted change re-reads the journals and then the list. Action classes arrive
 * in one dispatcher that reports whether it handled them, so a derived window can pass on the
 * rest. The current journal is the shared state behind most decisions here: without one, adding is
 * withdrawn and returning to the window does nothing. The commands must be made before the menu
 * helpers run, as these place them by pointer.
 */
#include "registers/JournalRegisterForm.h"

#include "framework/foundation/Dsqlservice.h"
#include "framework/forms/ActionGroupsMenu.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "lookups/Shsr.h"
#include "shell/Clientactions.h"

#include <QMenu>

#include <utility>

TJournalRegisterForm::TJournalRegisterForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                           std::int32_t iconIndex, bool modal, TDBFormFilter* openParams,
                                           QString settingsName, rz::lookups::TRegisterJournalsDescription journals)
    : TRegisterForm(owner, database, transaction, iconIndex, modal, openParams, std::move(settingsName)),
      Journals(*this, std::move(journals))
{
}

TJournalRegisterForm::~TJournalRegisterForm() = default;

void TJournalRegisterForm::makeJournalCommands()
{
    acRegJournals = new TDBFRegJournals(this);
    acAddRegJournals = new TDBFAddRegJournals(this);
    acChangeDocRegJournal = new TDBFChangeDocRegJournal(this);
    acCommonDocInfo = new TDBFCommonDocInfo(this);
    acDocumentsRegistry = new TDBFDocumentsRegistry(this);
}

void TJournalRegisterForm::addMainListHead(QMenu* menu, const QList<QAction*>& records)
{
    // The caller's record commands come first. The command that moves documents to another journal
    // is not placed by this helper or the print one, so a window that wants it in a menu adds it
    // itself.
    AddActionGroups(menu, {records, {acRecordActionsList}, {acRegJournals, acAddRegJournals}, {acRecordsCount, acSelRowsCount}});
}

QMenu* TJournalRegisterForm::addDocumentsPrintMenu(QMenu* menu, const QList<QAction*>& printouts)
{
    QMenu* print = menu->addMenu(QStringLiteral("Друк документів"));
    // A submenu's hint is its item's: the status line shows it while the item is hovered.
    print->menuAction()->setToolTip(QStringLiteral("Формування та друк документів"));
    print->menuAction()->setStatusTip(QStringLiteral("Формування та друк документів"));
    AddActionGroups(print, {printouts, {acCommonDocInfo}, {acDocumentsRegistry}});
    return print;
}

// This does not go through journalsChanged, so the method itself neither moves the focus nor asks
// for the list to be read again.
void TJournalRegisterForm::SetCurrentJournal(const Variant& id, const QString& name)
{
    Journals.SetCurrent(id, name);
}

void TJournalRegisterForm::ReturnedTo()
{
    if (CurrentJournal.HasValue())
        TRegisterForm::ReturnedTo();
}

void TJournalRegisterForm::SelectCurrentJournal()
{
    // A false result skips the hook, so the list and the focus stay as they were.
    if (Journals.ChooseCurrent())
        journalsChanged(true);
}

void TJournalRegisterForm::SelectAdditionalJournals()
{
    if (Journals.ChooseAdditional())
        journalsChanged(false);
}

// The flag tells whether the current journal or the additional ones were chosen. This version
// treats both alike; an override can tell them apart. The journals are refreshed first so that the
// records are read after the new choice has been taken over.
void TJournalRegisterForm::journalsChanged(bool)
{
    refreshJournals();
    mainGrid()->setFocus();
    update();
    RefreshRecords(Variant(), nullptr, true);
}

bool TJournalRegisterForm::currentJournalChosen()
{
    // The user is told here, so a caller only has to stop on false.
    if (CurrentJournal.HasValue())
        return true;
    ShowMessageBox(this, Shsr::_strDontSelectRegJournal, MB_ICONERROR);
    return false;
}

void TJournalRegisterForm::offerAddingByJournal()
{
    // The original hint is kept once, on the first call, before it can be overwritten. Taken
    // later, it might be the text about the missing journal, which would then be put back as the
    // normal hint. The command's hint must therefore be set before the first call.
    if (addHint_.isNull())
        addHint_ = acAddRecord->toolTip();
    if (CurrentJournal.HasValue()) {
        SupportedActions.Add<TDBFAddRecord>();
        acAddRecord->setToolTip(addHint_);
    } else {
        SupportedActions.Remove<TDBFAddRecord>();
        acAddRecord->setToolTip(Shsr::_strNoJournalToAddIn);
    }
}

bool TJournalRegisterForm::doJournalAction(TDBActionClass actionClass)
{
    // The comparison is by exact class, so an action type derived from one of these is not matched
    // and gives false.
    if (actionClass == TDBActionClass(typeid(TDBFRegJournals)))
        SelectCurrentJournal();
    else if (actionClass == TDBActionClass(typeid(TDBFAddRegJournals)))
        SelectAdditionalJournals();
    else if (actionClass == TDBActionClass(typeid(TDBFChangeDocRegJournal)))
        transferChosenDocuments();
    else
        return false;
    return true;
}

TJournalTransferRequest TJournalRegisterForm::transferRequest()
{
    TJournalTransferRequest request;
    request.Owner = this;
    request.Database = Database;
    request.DataModule = LocalDataModule;
    request.WriteQuery = workQuery();
    // With no current journal an empty value is passed in place of a key.
    request.CurrentJournal = CurrentJournal.HasValue() ? CurrentJournal.Key : Variant();
    // The ids are fixed as text at this moment; a later change of selection does not reach the
    // request.
    request.SelectedIds = IntegerListText(mainGrid()->GetSelectedIds());
    request.PickTarget = OnPickTargetJournal;
    // The callback holds a bare pointer to the window, so the request must not be used after the
    // window is gone.
    request.Refresh = [this] { RefreshRecords(Variant(), nullptr, true); };
    return request;
}

void TJournalRegisterForm::DoClose(TCloseAction&)
{
    // Closing stores the journals and leaves the close action as it was passed in.
    Journals.Save();
}
