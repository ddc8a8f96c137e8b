/*
 * Runs a register window with a list of documents and two detail lists, signatures and mailing,
 * whose differing texts, query kinds and error codes come from a description. The frame with its
 * grids comes first, then the commands, then the menus that use both, and startRegister() last, as
 * it binds queries to the grids and checks the journals. Scrolling the documents restarts a timer,
 * and the detail lists are reopened from the current row. ServiceQuery is one shared statement for
 * journal checks, card data and storing, so its rows must be read before the next use replaces
 * them.
 */
#include "registers/DocumentRegisterForm.h"

#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/FreeNumberReservation.h"
#include "framework/foundation/RegisterRows.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/forms/DBExtActions.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/grid/DetachLists.h"
#include "framework/pickers/ListWindowParts.h"
#include "shell/Mainimages.h"
#include "shell/Reportdialoglaunchers.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "registers/JournalTransfer.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/SysUtils.h"
#include "settings/DefaultFormTemplate.h"
#include "settings/EMailSendParamsEditorForm.h"
#include "settings/FormTemplateSaver.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Clientactions.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "settings/RecordActionsLog.h"

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace {

// A field that the statement does not return gives Null instead of an error, so registers with
// differing columns can share the callers, which supply their own defaults.
Variant valueOf(TIBQuery* q, const char* name)
{
    TField* f = q->FindField(QString::fromLatin1(name));
    return f ? f->Value() : Variant::Null();
}

} // namespace

// Members are initialised in the order of their declaration in the class, not of this list.
// records_ reads description.Records and description_ then moves the whole parameter away, so
// records_ has to stay declared before description_. The base class reads its parts earlier still.
TDocumentRegisterForm::TDocumentRegisterForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                             bool modal, TDBFormFilter* openParams,
                                             TDocumentRegisterDescription description)
    : TJournalRegisterForm(owner, database, transaction, -1, modal, openParams, description.SettingsName,
                           description.Journals),
      records_(*this, description.Records),
      description_(std::move(description))
{
    UserActionsFilter = std::make_unique<TUserActionsSelectorFilter>();
}

TDocumentRegisterForm::~TDocumentRegisterForm() = default;

// ---- Building ---------------------------------------------------------------------------------

rz::grid::TDocumentRegisterFrame TDocumentRegisterForm::buildFrame(QGroupBox* filterBox, const QString& documents,
                                                                   const QString& signatures, const QString& mailingList,
                                                                   const std::function<void()>& grids)
{
    // The three boxes are set before grids() runs, so the callback can build its grids inside
    // them. The panels, buttons and splitters are copied after the builder returns; grids() must
    // not rely on those members.
    const auto made = [this, &grids](rz::grid::TDocumentRegisterFrame& frame) {
        DocumentsBox = frame.DocumentsBox;
        SignaturesBox = frame.SignaturesBox;
        MailingListBox = frame.MailingListBox;
        grids();
    };
    const rz::grid::TDocumentRegisterFrame f =
        rz::grid::BuildDocumentRegisterFrame(*this, filterBox, documents, signatures, mailingList, made);
    MainPanel = f.MainPanel;
    DocumentsPanel = f.DocumentsPanel;
    DetailSplitter = f.DetailSplitter;
    DetailPanel = f.DetailPanel;
    SignaturesPanel = f.SignaturesPanel;
    MailingListPanel = f.MailingListPanel;
    AddButton = f.AddButton;
    EditButton = f.EditButton;
    OriginalsButton = f.OriginalsButton;
    DeleteButton = f.DeleteButton;
    CloseButton = f.CloseButton;
    details_ = f.Details;
    mailing_ = f.Mailing;
    return f;
}

void TDocumentRegisterForm::buildCommands()
{
    TDocumentRegisterForm* const w = this;
    // The commands have to be made before the list given to AddWindowActions below is put
    // together, because that list takes the pointers as they are at that moment.
    makeRecordCommands();
    acDuplicateRecord = new TDBFDuplicateRecord(w);
    acDuplicateRecord->setVisible(false);
    makeListCommands(true);
    makePrintCommands({}, {}, QStringLiteral("Попередній перегляд"), {});
    makeJournalCommands();
    rz::pickers::AddWindowActions(w, {acAddRecord, acDuplicateRecord, acEditRecord, acDeleteRecord, acRecordsCount,
                                      acRecordActionsList, acActivateDataGrid, acRefreshRecords, acClearFilters,
                                      acAdvFiltering, acSaveSettings, acResetSettings, acMainButtonsState, acPrint,
                                      acPrintPreview, acRegJournals, acAddRegJournals, acChangeDocRegJournal,
                                      acCommonDocInfo, acDocumentsRegistry});
    rz::pickers::NewGridActions(w, nullptr, acSelRowsCount, acSortManager, acColManager, acDataExport, acDataAggregate);
    acColManager->HelpContext = 1013;
    acSortManager->HelpContext = 1023;

    acClose = plainAction("acClose", QStringLiteral("Зачинити"), QKeySequence(Qt::Key_Escape));
    acClose->setToolTip(QStringLiteral("Зачинити поточне вікно"));
    connect(acClose, &QAction::triggered, w, &QWidget::close);
    acUserActionsSelector = plainAction("acUserActionsSelector", QStringLiteral("Відбір за діями"),
                                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F5));
    acUserActionsSelector->setToolTip(QStringLiteral("Відбір за діями користувачів"));
    acOriginals = plainAction("acOriginals", QStringLiteral("Оригінали"));
    acOriginals->setShortcuts({QKeySequence(Qt::Key_F12), QKeySequence(Qt::CTRL | Qt::Key_O)});
    acOriginals->setToolTip(QStringLiteral("Оригінали документів"));
    // Disabled until updateRecordCommands() finds a current document and a registered originals
    // window.
    acOriginals->setEnabled(false);
    connect(acOriginals, &QAction::triggered, w, [w] { RunUserAction(w, [w] { w->acOriginalsExecute(); }); });
    acDetailsView = plainAction("acDetailsView", QStringLiteral("Підписи, розсилання"), QKeySequence(Qt::CTRL | Qt::Key_D));
    acDetailsView->setToolTip(QStringLiteral("Показати чи сховати підписи та список розсилання документа"));
    acDetailsView->setCheckable(true);
    connect(acDetailsView, &QAction::triggered, w, [w](bool checked) {
        // A switch is carried out in a window that is active or not yet shown. The second case
        // lets readRegisterSettings() trigger the command while the window is still being
        // prepared; a visible window in the background ignores it.
        if (!w->isVisible() || w->isActiveWindow())
            RunUserAction(w, [w, checked] { w->SetDetailsVisible(checked); });
    });
}

QAction* TDocumentRegisterForm::signAction(const char* name, const QString& caption, const QString& hint, bool checked)
{
    TDocumentRegisterForm* const w = this;
    QAction* a = plainAction(name, caption);
    a->setToolTip(hint);
    a->setCheckable(true);
    a->setChecked(checked);
    // Connected to triggered, not toggled: a user's click refreshes the list, while setChecked()
    // from code changes the mark without running the query.
    connect(a, &QAction::triggered, w, [w] { RunUserAction(w, [w] { w->RefreshRecords(Variant(), nullptr, true); }); });
    return a;
}

void TDocumentRegisterForm::buildMenus(std::initializer_list<QAction*> signatureTypes, bool detailsFirst)
{
    // The grids must exist by now, since each menu is connected to its grid at once. The menus
    // belong to the window and are destroyed with it.
    const auto menu = [this](TDBExtGrid* grid, const char* name) {
        auto* m = new QMenu(this);
        m->setObjectName(QString::fromLatin1(name));
        connect(grid, &QWidget::customContextMenuRequested, this, [this, m, grid](const QPoint& at) {
            // The commands are updated before the menu appears, so that it opens with their
            // present states. The position arrives in the coordinates of the grid's viewport,
            // hence the mapping through the viewport and not through the grid.
            TDBFCustomAction::UpdateAll();
            m->popup(grid->viewport()->mapToGlobal(at));
        });
        return m;
    };
    DocumentsListPopupMenu = menu(DocumentsGrid, "DocumentsListPopupMenu");
    QMenu* m = DocumentsListPopupMenu;
    addMainListHead(m, {acAddRecord, acDuplicateRecord, acEditRecord, acDeleteRecord});
    m->addSeparator();
    addDocumentsPrintMenu(m, {acPrint});
    m->addSeparator();
    m->addAction(acOriginals);
    m->addSeparator();
    QMenu* more = m->addMenu(QStringLiteral("Додаткова обробка"));
    more->addAction(acChangeDocRegJournal);
    addMainListTail(m, acDetailsView, detailsFirst);

    SignaturesListPopupMenu = menu(SignaturesGrid, "SignaturesListPopupMenu");
    m = SignaturesListPopupMenu;
    addListTools(m);
    m->addActions(signatureTypes);
    m->addSeparator();
    m->addAction(acRefreshRecords);

    MailingListPopupMenu = menu(MailingListGrid, "MailingListPopupMenu");
    m = MailingListPopupMenu;
    addListTools(m);
    m->addAction(acRefreshRecords);
}

void TDocumentRegisterForm::startRegister(const QString& keyField, const QString& mailingKeyField)
{
    // The export and the analysis of the list over the register's own statement.
    BindFormGridDataHandlers(this, DocumentsGrid, description_.Records.CheckCode);
    // bindLists() comes before ApplyRegJournals(), which needs ServiceQuery, and the journals are
    // restored before they are checked. With the order changed, the check would find no query or
    // no restored journals.
    bindLists(keyField, mailingKeyField);
    Today = Date();
    Journals.Restore();
    ApplyRegJournals();
}

void TDocumentRegisterForm::bindLists(const QString& keyField, const QString& mailingKeyField)
{
    // These commands do not depend on a current document; the ones that do are added and removed
    // by updateRecordCommands().
    SupportedActions.Add(TDBActionGroup::Register)
        .Add<TDBFAddRecord>()
        .Add<TDBFAdvFiltering>()
        .Add<TDBFRegJournals>()
        .Add<TDBFAddRegJournals>();

    const rz::grid::TDocumentRegisterQueries queries = rz::grid::MakeDocumentRegisterQueries(
        LocalDataModule, DocumentsGrid, SignaturesGrid, MailingListGrid, keyField, mailingKeyField);
    DocumentsQuery = queries.Documents;
    SignaturesQuery = queries.Signatures;
    MailingListQuery = queries.MailingList;
    ServiceQuery = queries.Service;
    // The queries can be null, which is why the methods that may run without them test
    // DocumentsQuery or ServiceQuery first.
    if (DocumentsQuery) {
        // A register opened again runs the statements of the last one: the connection keeps
        // them prepared (the list's, the journals' check).
        DocumentsQuery->Query()->SetKeepPrepared(true);
        ServiceQuery->Query()->SetKeepPrepared(true);
        DocumentsQuery->Query()->AfterScroll = [this](TIBQuery*) {
            // Starting a running timer begins its interval again, so moving quickly through the
            // list does not reload the details for each row passed. Nothing is scheduled while the
            // panel is hidden or while both detail queries are closed.
            if (DetailPanel->isVisible() && (SignaturesQuery->Query()->Active() || MailingListQuery->Query()->Active()))
                detailTimer_->start();
        };
    }
    records_.DataModule = LocalDataModule;
    records_.ServiceQuery = ServiceQuery;
    // The statement and its parameters are supplied as a pair: both use qkList, so the parameters
    // set by ListParams fit the text built here. The caller chooses the fields and the extra part;
    // the order and the filters' conditions are left out.
    records_.ListStatement = [this](const QString& fields, const QString& extra) {
        return BuildQueryText(fields, TOrderBy::Without, qkList, TFilterConditions::Without, TJoins::OfVisibleColumns, extra);
    };
    records_.ListParams = [this](TIBQuery& q) { SetQueryParams(&q, qkList, Variant(), Variant()); };
    records_.Refresh = [this] { RefreshRecords(Variant(), nullptr, true); };
}

void TDocumentRegisterForm::detachLists()
{
    // The timer is stopped first, so that no pending reload of the details is left to run over
    // detached lists.
    detailTimer_->stop();
    DetachLists({DocumentsQuery}, {DocumentsGrid, SignaturesGrid, MailingListGrid});
}

void TDocumentRegisterForm::transferDocuments(const TJournalTransferDescription& described)
{
    TransferToJournal(described, transferRequest());
}

// ---- Journals ---------------------------------------------------------------------------------

void TDocumentRegisterForm::ApplyRegJournals()
{
    // Without a service query no journal can be checked, and the window just takes the title of
    // the description.
    if (!ServiceQuery) {
        setWindowTitle(description_.Title);
        return;
    }
    try {
        Journals.Update(*ServiceQuery->Query());
        // The check may have opened the transaction merely to read; committing ends it instead of
        // leaving it open while the window stands idle. This path returns without setting the
        // plain title, which serves the cases without a query and after a failure.
        if (ServiceQuery->Transaction()->Active())
            ServiceQuery->Transaction()->Commit();
        return;
    } catch (const EIBError&) {
        records_.Rollback();
        // Journals that could not be checked are not shown: the register is left without one and
        // its list says so, instead of opening some other journal in their place.
        Journals.SetCurrent(Variant(), QString());
        LastJournals.clear();
    }
    setWindowTitle(description_.Title);
}

void TDocumentRegisterForm::refreshJournals()
{
    ApplyRegJournals();
}

void TDocumentRegisterForm::journalsChanged(bool currentChosen)
{
    ApplyRegJournals();
    // Choosing the current journal moves the focus to the list; a change of the additional
    // journals does so if the description asks for it. The records are refreshed in both cases.
    if (currentChosen || description_.AdditionalJournalsFocusList) {
        DocumentsGrid->setFocus();
        update();
    }
    RefreshRecords(Variant(), nullptr, true);
}

void TDocumentRegisterForm::transferChosenDocuments()
{
    ChangeDocRegJournal();
}

void TDocumentRegisterForm::DoOtherAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    doJournalAction(actionClass);
}

// ---- Commands' buttons ------------------------------------------------------------------------



void TDocumentRegisterForm::updateRecordCommands(bool present, bool cardRegistered)
{
    // Both branches have to name the same four commands: one added here and forgotten below would
    // stay offered after the list became empty.
    if (present)
        SupportedActions.Add<TDBFDeleteRecord>()
            .Add<TDBFChangeDocRegJournal>()
            .Add<TDBFCommonDocInfo>()
            .Add<TDBFDocumentsRegistry>();
    else
        SupportedActions.Remove<TDBFDeleteRecord>()
            .Remove<TDBFChangeDocRegJournal>()
            .Remove<TDBFCommonDocInfo>()
            .Remove<TDBFDocumentsRegistry>();
    // The card's commands wait for the card.
    if (present && cardRegistered)
        SupportedActions.Add<TDBFEditRecord>();
    else
        SupportedActions.Remove<TDBFEditRecord>();
    acOriginals->setEnabled(present && IsWindowRegistered(wcDocOriginalsList));
}

// ---- Details ----------------------------------------------------------------------------------

void TDocumentRegisterForm::openDetail(TEXIBQuery* detail)
{
    TIBQuery* q = detail->Query();
    q->Close();
    // The query is already closed here, so a register without a statement for this detail shows an
    // empty list, not the rows of the previous document. Lines holding nothing but blanks count as
    // no statement.
    if (q->SQL().join(QString()).trimmed().isEmpty())
        return;
    // The parameters are taken from the current document row and must be bound before opening, as
    // the result depends on them.
    BindFromRow(q, DocumentsQuery->Query());
    q->Open();
}

void TDocumentRegisterForm::RefreshDetails(bool signatures)
{
    // Stopped before the early return too: this call answers the pending request, and a later
    // timeout would repeat the work.
    detailTimer_->stop();
    if (!DocumentsQuery || !DetailPanel->isVisible())
        return;
    // One try covers both lists, so an error in the signatures also skips the mailing list and is
    // reported once. With signatures false, the mailing list alone is reopened.
    try {
        if (signatures)
            openDetail(SignaturesQuery);
        openDetail(MailingListQuery);
    } catch (const EIBError& error) {
        ProcessDatabaseError(LocalDataModule, error, description_.Records.CheckCode, this, {}, isVisible());
    }
    SignaturesGrid->SyncCurrentRecord();
    MailingListGrid->SyncCurrentRecord();
}

void TDocumentRegisterForm::SetDetailsVisible(bool show)
{
    // Both states are compared because isVisible() is false for a panel in a window not yet shown.
    // Asked to hide in such a window, the panel already reads as hidden, and details_.Shown()
    // decides whether the stored state still has to change.
    if (DetailPanel->isVisible() == show && details_.Shown() == show)
        return;
    details_.SetShown(show);
    detailsShownChanged();
    // setChecked() does not emit triggered, so bringing the command in line does not call this
    // method again.
    if (acDetailsView->isChecked() != show)
        acDetailsView->setChecked(show);
    if (show) {
        details_.Place(details_.Extent, DocumentsPanel->minimumHeight());
        // Before the window is shown there is nothing to refresh. Afterwards the id of the current
        // row is passed on with the refresh; for an empty list it stays an empty Variant.
        if (isVisible()) {
            Variant id;
            if (HasRows(DocumentsQuery))
                DocumentsGrid->GetRecordId(id);
            RefreshRecords(id, nullptr, true);
        }
    } else {
        // Closing the queries also keeps AfterScroll from starting the timer, since it looks for
        // an active detail query.
        for (TEXIBQuery* q : {SignaturesQuery, MailingListQuery})
            if (q)
                q->Query()->Close();
    }
}

// ---- Counts -----------------------------------------------------------------------------------

void TDocumentRegisterForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || !ServiceQuery || !ValidateFilters(Filters))
        return;
    if (!currentJournalChosen())
        return;
    // The focused list is counted: a detail list over the current document.
    const QWidget* focus = QApplication::focusWidget();
    // A focus anywhere except on the two detail grids, including no focus at all, counts the
    // documents.
    const int kind = focus == SignaturesGrid    ? description_.SignaturesKind
                     : focus == MailingListGrid ? description_.MailingListKind
                                                : description_.DocumentsKind;
    // The lambda holds kind by reference and is therefore valid only until this method returns.
    tellCount(action, [&](TIBQuery& q) {
        // The filters' conditions are included, so the count follows the filters in force; the
        // order is left out because a single number needs none.
        q.SetSQLText(BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without, TQueryKind::FromCode(kind),
                                    TFilterConditions::With, TJoins::OfVisibleColumns, {}));
        // The parameters must match the kind of the text: the documents take the values of the
        // list's filters, a detail takes its values from the current document row.
        if (kind == description_.DocumentsKind)
            SetQueryParams(&q, qkList, Variant(), Variant());
        else
            BindFromRow(&q, DocumentsQuery->Query());
    }, description_.Records.CheckCode);
}

// ---- Record actions ---------------------------------------------------------------------------

void TDocumentRegisterForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    // Deletion is handled before clearSelection() below, because it works on the selected ids;
    // clearing first would lose the user's choice of several rows. The remaining actions concern a
    // single record or none.
    if (actionClass == TDBActionClass(typeid(TDBFDeleteRecord))) {
        if (!HasRows(DocumentsQuery))
            return;
        const bool several = DocumentsGrid->SeveralRowsChosen();
        records_.Delete(DocumentsGrid->GetSelectedIds(), several);
        return;
    }
    DocumentsGrid->clearSelection();
    if (actionClass == TDBActionClass(typeid(TDBFRecordActionsList)))
        showRecordLog();
    else if (actionClass == TDBActionClass(typeid(TDBFAddRecord)))
        addRecord();
    else if (actionClass == TDBActionClass(typeid(TDBFEditRecord)))
        editRecord();
}

void TDocumentRegisterForm::showRecordLog()
{
    Variant id;
    const QWidget* focus = QApplication::focusWidget();
    // The focused grid settles both the object name and the record id, so the two must be changed
    // together: an id from one list under the name of another would show the log of an unrelated
    // record.
    if (focus == SignaturesGrid)
        ShowRecordActionsLog(this, QStringLiteral("DOCUMENT_SIGNATURES_LIST"), SignaturesGrid->GetRecordId(id));
    else if (focus == MailingListGrid)
        ShowRecordActionsLog(this, description_.MailingListObject, MailingListGrid->GetRecordId(id));
    else
        ShowRecordActionsLog(this, description_.Records.Table, DocumentsGrid->GetRecordId(id));
}

TIBQuery* TDocumentRegisterForm::openJournalParams()
{
    TIBQuery* q = ServiceQuery->Query();
    try {
        q->Close();
        // The creation date is taken from the server's clock, with 0 fractional digits, so it does
        // not depend on the clock of the workstation.
        q->SetSQLText(QStringLiteral("SELECT CURRENT_TIMESTAMP(0) AS CREATION_DATE,J.* FROM SYS$GETREGJOURNALPARAMS(:ID) J"));
        q->ParamByName(QStringLiteral("ID")).SetValue(CurrentJournal.Key);
        q->Open();
    } catch (const EIBError& error) {
        records_.Fail(error, records_.Description().AddCode);
        return nullptr;
    }
    // Adding needs bit 2 of the journal's rights: 6 (binary 110) passes, 5 (binary 101) is
    // refused. A journal that returns no row is refused in the same way.
    if (q->IsEmpty() || !(IntOf(q, "RJ_MAIN_ACCESS_RIGHTS") & 2)) {
        records_.Refuse(description_.AddRefused);
        return nullptr;
    }
    // The caller gets the shared ServiceQuery, still open, and does not own it. Its values have to
    // be read before openCardData(), storeDocument() or another user of that query closes it. A
    // null result means that the user has already been told why.
    return q;
}

bool TDocumentRegisterForm::lockForCard(const Variant& id, bool& readOnly, bool& lockRefused)
{
    readOnly = true;
    lockRefused = false;
    // Without bit 4 the card opens for reading and no lock is tried; true here means that the
    // opening may go on, not that the row is locked.
    if (!(IntOf(DocumentsQuery->Query(), "ACCESS_RIGHTS", -1) & 4))
        return true;
    // Taken leaves the card editable; Conflict makes it read-only and marks the refusal.
    // NoPrivilege keeps readOnly false but marks the refusal too, so cardRights() can then take
    // the rights away. Failed is the one outcome that stops the opening, and its outputs are not
    // to be used.
    switch (records_.Lock(id)) {
    case rz::lookups::TRowLock::Taken:
        readOnly = false;
        break;
    case rz::lookups::TRowLock::Conflict:
        lockRefused = true;
        break;
    case rz::lookups::TRowLock::NoPrivilege:
        readOnly = false;
        lockRefused = true;
        break;
    case rz::lookups::TRowLock::Failed:
        return false;
    }
    return true;
}

TIBQuery* TDocumentRegisterForm::openCardData(const Variant& id)
{
    TIBQuery* q = ServiceQuery->Query();
    try {
        q->Close();
        q->SetSQLText(BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(description_.CardDataKind),
                                     TFilterConditions::Without, TJoins::OfVisibleColumns, {}));
        // The text must be set first, as the ID parameter belongs to the new statement. Null is
        // returned for a database error; a query without rows is still returned, so it is up to
        // the caller to look for one.
        q->ParamByName(QStringLiteral("ID")).SetValue(id);
        q->Open();
    } catch (const EIBError& error) {
        records_.Fail(error, records_.Description().EditCode);
        return nullptr;
    }
    return q;
}

std::uint32_t TDocumentRegisterForm::cardRights(std::uint32_t journalRights, TIBQuery* card, bool lockRefused)
{
    // A right has to be granted by both the journal and the card: 7 and 5 give 5. If the lock was
    // refused, bits 2 and 4 are removed as well, and 5 becomes 1, which leaves the other bits
    // untouched.
    std::uint32_t rights = journalRights & std::uint32_t(IntOf(card, "ACCESS_RIGHTS", -1));
    if (lockRefused)
        rights &= ~std::uint32_t(2 | 4);
    return rights;
}

bool TDocumentRegisterForm::storeDocument(bool adding, const std::function<void(TIBQuery& query)>& setParams)
{
    // One code serves the statement and the commit, so a failure in either is reported as the same
    // operation.
    const std::int32_t code = adding ? records_.Description().AddCode : records_.Description().EditCode;
    TIBQuery* q = ServiceQuery->Query();
    try {
        q->Close();
        q->SetSQLText(BuildQueryText(QString(), TOrderBy::Without,
                                     TQueryKind::FromCode(adding ? description_.InsertKind : description_.UpdateKind),
                                     TFilterConditions::Without, TJoins::OfVisibleColumns, {}));
        // Called after the text is set, because the callback fills the parameters of exactly this
        // insert or update. An exception other than EIBError thrown by it is not caught here and
        // reaches the caller.
        setParams(*q);
        q->ExecSQL();
    } catch (const EIBError& error) {
        records_.Fail(error, code);
        return false;
    }
    // True means that the commit succeeded as well; executing the statement alone does not count
    // as stored.
    return records_.Commit(code);
}

void TDocumentRegisterForm::releaseHeldNumber(std::int32_t& number, std::int32_t& year, const Variant& journal,
                                              const TFreeNumberProcedures& procedures)
{
    // A year of 0 marks that no number is held, so the call can be made without asking first.
    if (year == 0 || !LocalDataModule)
        return;
    TFreeNumberReservation held(procedures, records_.Description().AddCode);
    held.Hold(number, year);
    held.Release(LocalDataModule, journal, this, true);
    // The caller's variables are written back from the reservation, so they show what is still
    // held after the release. If the year comes back as 0, a further call returns at once.
    number = held.Number();
    year = held.Year();
}

void TDocumentRegisterForm::DocumentsGridDblClick()
{
    OpenFromList(acOriginals);
}

void TDocumentRegisterForm::acOriginalsExecute()
{
    // The names are kept in local arrays because valueOf() takes a plain character pointer, which
    // is valid only as long as its array lives; the lambda below uses both arrays by reference.
    const QByteArray indexField = description_.OriginalsIndexField.toLatin1();
    const QByteArray dateField = description_.OriginalsDateField.toLatin1();
    openOriginals([this] { return OriginalsEnabled; }, DocumentsQuery, description_.OriginalsStatement, [&](TIBQuery& row, TDocOriginalsFilter& filter) {
        const QString type = VarToStrDef(valueOf(&row, "DOC_TYPE_NAME"), QString());
        // The title is made from the type, the index and the date, and goes into the caption; the
        // default name gets the type alone.
        const QString title =
            Format(description_.DocTitleTemplate, {Variant(type), valueOf(&row, indexField.constData()),
                                                   Variant(DateToStr(VarToDateTimeDef(valueOf(&row, dateField.constData()), 0)))});
        filter.MailFiller = AskEMailSendParams;
        filter.DocumentKind = description_.OriginalsKind;
        filter.Caption = Format(description_.OriginalCaption, {Variant(title)});
        filter.DefaultName = type;
        // Either of bits 2 and 4 is enough to let the originals be changed: rights 4 give an
        // editable list, rights 1 a read-only one. The fallback of 0 makes it read-only.
        filter.ReadOnly = !(IntOf(&row, "ACCESS_RIGHTS", 0) & (2 | 4));
        filter.ReferenceDate = Today;
    }, description_.Records.CheckCode, description_.OriginalsSign);
}

// ---- Settings ---------------------------------------------------------------------------------

QString TDocumentRegisterForm::GetTemplatesName() { return description_.TemplatesName; }

TDBExtGrid* TDocumentRegisterForm::mainGrid() const { return DocumentsGrid; }

TEXIBQuery* TDocumentRegisterForm::workQuery() const { return ServiceQuery; }

QList<QPushButton*> TDocumentRegisterForm::mainButtons() const
{
    return {AddButton, EditButton, OriginalsButton, DeleteButton, CloseButton};
}

std::unique_ptr<TBaseRegistryController> TDocumentRegisterForm::defaultTemplate(TBaseRegistryController& store)
{
    // A database error while the template is made is reported here and answered with null, so the
    // caller has to manage without a default template.
    try {
        return defaultTemplateOn(store);
    } catch (const EIBError& error) {
        records_.Fail(error, description_.Records.CheckCode);
    }
    return nullptr;
}

void TDocumentRegisterForm::readRegisterSettings(TBaseRegistryController& store)
{
    // The sizes are read before the elements on purpose: the height is only remembered in Extent,
    // and it is SetDetailsVisible(), set off by the trigger below, that places the panel with it.
    // Read the other way round, the panel would open with the old height.
    if (SaveFlags & sfSize) {
        if (store.ValueExists(QStringLiteral("DetailsHeight")))
            details_.Extent = ScaleValue(store.ReadInteger(QStringLiteral("DetailsHeight")));
        if (store.ValueExists(QStringLiteral("MailingListWidth"))) {
            mailing_.Extent = ScaleValue(store.ReadInteger(QStringLiteral("MailingListWidth")));
            mailing_.Place(mailing_.Extent, SignaturesPanel->minimumWidth());
        }
    }
    if (SaveFlags & sfElements) {
        // trigger() is used because setChecked() would change the mark without showing or hiding
        // the panel. Since it flips the state, it is called only when the stored value differs
        // from the present one.
        if (store.ValueExists(QStringLiteral("ShowDetails"))
            && store.ReadBool(QStringLiteral("ShowDetails")) != acDetailsView->isChecked())
            acDetailsView->trigger();
        const int byDefault = description_.DefaultSignatureFilter;
        std::int32_t signatures = byDefault;
        // A store without the value yields the default of the description, so the filter is set in
        // either case.
        store.ReadIntegerDef(QStringLiteral("SignatureFilter"), signatures, byDefault);
        SetSignatureFilter(signatures);
    }
}

void TDocumentRegisterForm::writeRegisterSettings(std::uint8_t flags, TBaseRegistryController& store)
{
    if (flags & sfElements) {
        store.WriteBool(QStringLiteral("ShowDetails"), acDetailsView->isChecked());
        store.WriteInteger(QStringLiteral("SignatureFilter"), SignatureFilter());
    }
    if (flags & sfSize) {
        // Sizes are stored unscaled and scaled again on reading, so a layout saved at one screen
        // scale fits another. The two methods must keep using the same names and the opposite
        // conversions.
        store.WriteInteger(QStringLiteral("DetailsHeight"), UnscaleValue(details_.Size()));
        store.WriteInteger(QStringLiteral("MailingListWidth"), UnscaleValue(mailing_.Size()));
    }
}
