/*
 * Runs the register window: it describes the register to its base classes, builds the lists,
 * commands and menus, and reads the data again on demand. Before a statement is made, the window's
 * state (journals, shown columns, sort orders, signature types) is copied into the query object by
 * syncQueryState. QueryData then reopens or refreshes the lists from the focused one on and puts
 * the cursor on the wanted document. Printing goes through one printer object, made on first use
 * and told the current journal at each request.
 */
#include "documents/outgoing/register/OutgoingDocumentsForm.h"

#include "framework/forms/DBLazyEdit.h"

#include "documents/outgoing/register/OutgoingDocumentsColumns.h"
#include "documents/outgoing/register/OutgoingDocumentsQuery.h"
#include "documents/outgoing/register/OutgoingJournalTransfer.h"
#include "documents/outgoing/register/OutgoingRegisterPrinting.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/Dbga.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/ResourceString.h"
#include "reports/engine/CardsSelector.h"
#include "shell/ApplicationSettings.h"

#include <QAction>
#include <QScopeGuard>
#include <QTimer>

namespace {

#define RS(text) ResourceString("OutgoingDocAccounting", text)
const ResourceString _strOutgoingDocsTitle = RS("Реєстр вихідних документів");
const ResourceString _strDocumentsBox = RS("Перелік вихідних документів");
#undef RS

const QString kSettingsName = QStringLiteral("OutgiongDocAccounting");
const QString kTemplatesName = QStringLiteral("OutgoingDocAccounting");
// The same code identifies the window to the register's records and to its printouts, so both take
// it from here.
constexpr std::int32_t kCallerCode = 0xB015;

const TSignedDocumentRegisterNames kOutgoingRegisterNames{"OUTGOING_DOC_ID", "OUTGOING_DOC_DATE", "OUTGOING_DOC_NUM",
                                                  "MAILING_LIST_ID", "register-outgoing", true};

TDocumentRegisterDescription outgoingRegister()
{
    TDocumentRegisterDescription d;
    d.Journals = {_strOutgoingDocsTitle, QStringLiteral("2"), true};
    d.Records = {QStringLiteral("OUTGOING_DOCUMENTS"), QStringLiteral("OUTGOING_DOC_ID"), QStringLiteral("D.OUTGOING_DOC_ID"),
                 kCallerCode, 0x1B015, 0x1B016, 0x1B017};
    d.SettingsName = kSettingsName;
    d.TemplatesName = kTemplatesName;
    d.MailingListObject = QStringLiteral("OUTGOING_MAILING_LIST");
    // The rights procedure takes its arguments from the document's own row, hence the join ON 1=1.
    // Being a LEFT JOIN, it keeps the document's row with null rights when the procedure returns
    // nothing. The index and date fields named below must stay in this select list.
    d.OriginalsStatement = QStringLiteral(
        "SELECT AR.ACCESS_RIGHTS,D.DOC_TYPE_NAME,D.OUTGOING_DOC_INDEX,D.OUTGOING_DOC_DATE FROM OUTGOING_DOCUMENTS_VIEW D "
        "LEFT JOIN WF$GETOUTGOINGDOCACCESSRIGHTS(D.REG_JOURNAL_ID,D.OUTGOING_DOC_ID,D.OUTGOING_DOC_DATE,D.DOC_TYPE_ID,"
        "D.NOMENCLATURE_ID) AR ON 1=1 WHERE D.OUTGOING_DOC_ID=:ID");
    d.OriginalsIndexField = QStringLiteral("OUTGOING_DOC_INDEX");
    d.OriginalsDateField = QStringLiteral("OUTGOING_DOC_DATE");
    d.OriginalsKind = 2;
    d.DefaultSignatureFilter = 1;
    d.Title = _strOutgoingDocsTitle;
    return d;
}

} // namespace

TOutgoingDocumentsForm::TOutgoingDocumentsForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                               bool modal, TDBFormFilter* openParams)
    : TSignedDocumentRegisterOf(owner, database, transaction, modal, openParams, outgoingRegister(), kOutgoingRegisterNames,
                                ShowOutgoingDocEditor, ShowOutgoingDocsExtendedFilter)
{
    setObjectName(QStringLiteral("OutgoingDocumentsForm"));
    HelpContext = 56;

    // The order matters: buildActions gives shortcuts to edits that must already stand in the
    // window, and buildMenus lists the signature-type actions that buildActions sets up.
    buildWindow();
    buildActions();
    buildMenus();

    // The filter is handed over as a factory, so LocalDataModule and Settings.StoreKind are read
    // when the lambda runs and not when it is passed.
    startSignedRegister([this] { return new TOutgoingDocFilter(LocalDataModule, Settings.StoreKind != 0); }, DateEditMask,
                        GetApplicationSettings().DateMaskedEdit);
}

TOutgoingDocumentsForm::~TOutgoingDocumentsForm()
{
    // Called in this body, where reports_, columnGroups_ and the overrides of this class still
    // exist; in a base destructor they would already be gone.
    detachLists();
}

// ---- Building ---------------------------------------------------------------------------------

void TOutgoingDocumentsForm::buildWindow()
{
    setWindowTitle(_strOutgoingDocsTitle);
    // No least height of its own: the panes' rules decide it.
    buildRegisterWindow(FilterBox, _strDocumentsBox, [this] { buildGrids(); }, QSize(700, 0));
}

void TOutgoingDocumentsForm::buildGrids()
{
    // The grids have to exist before the lines below set their titles and declare their columns.
    makeGrids();
    // Its incoming-document columns share one title over their own.
    DocumentsGrid->UseMultiTitle = true;
    // Also fills columnGroups_, which joinMask reads later. The key is the column's address, so a
    // column created afterwards without an entry there counts as group 1.
    DeclareOutgoingDocumentsColumns(DocumentsGrid, SignaturesGrid, MailingListGrid, columnGroups_);
    // The spare columns show properties of the documents of outgoing journals.
    bindPropertyColumns(16, 4);
}

void TOutgoingDocumentsForm::buildActions()
{
    // The commands are made first, since the lines below change their texts and hints.
    buildCommands();
    acDataAggregate->setToolTip(Dbga::_strDataAggregateRegisterHint);
    acPrint->setText(QStringLiteral("Реєстраційно-контрольна картка"));
    // The hint also names the cards selector that the print and the preview open.
    acPrint->setToolTip(QStringLiteral("Друк реєстраційно-контрольної картки"));
    acPrintPreview->setToolTip(QStringLiteral("Попередній перегляд реєстраційно-контрольної картки"));
    buildSignatureTypes(true);
    // The extra shortcut is added through the callback. Ctrl+Shift+D is also named in the hint of
    // MainDocNumEdit, so the two must change together.
    buildFilterShortcuts(TermStartEdit, DocNumEdit, ContentEdit, [this] {
        acMainDocumentFiltering =
            focusAction("acMainDocumentFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), MainDocNumEdit, false);
    });
}

void TOutgoingDocumentsForm::buildMenus()
{
    TDocumentRegisterForm::buildMenus({acShowAffirmationSign, acShowExecutivesSign, acShowAdjustmentSign});
}

// ---- Filters and statements -------------------------------------------------------------------

int TOutgoingDocumentsForm::joinMask() const
{
    // Collects the join groups the list needs now. A hidden column still counts while it is
    // sorted, because the ORDER BY names it and would fail without its join. With a visible column
    // of group 1 and a hidden sorted one of group 4 the mask is 1 | 4 = 5; a hidden unsorted
    // column adds nothing.
    int mask = 0;
    const TDBExtGridColumns& columns = DocumentsGrid->Columns();
    for (int i = 0; i < columns.Count(); ++i) {
        const TDBExtGridColumn* c = columns[i];
        if (c->Visible() || c->Title.SortMarker != smNoneEh)
            mask |= columnGroups_.value(c, 1);
    }
    return mask;
}

// The query object does not look at the window; it works from the values copied here. A new window
// setting that affects the statements therefore has to be copied here as well, or the text will be
// built from the old value.
void TOutgoingDocumentsForm::syncQueryState() const
{
    OutgoingDocumentsQuery& q = *query_;
    q.LastJournals = IntegerListText(LastJournals);
    q.JoinMask = joinMask();
    q.PropertyJoins = propertyJoins();
    q.DocumentsOrderBy = DocumentsGrid->GetOrderByClause();
    q.SignaturesOrderBy = SignaturesGrid->GetOrderByClause();
    q.MailingListOrderBy = MailingListGrid->GetOrderByClause();
    q.ShowAffirmations = acShowAffirmationSign->isChecked();
    q.ShowExecutives = acShowExecutivesSign->isChecked();
    q.ShowAdjustments = acShowAdjustmentSign->isChecked();
}

// ---- Journals ---------------------------------------------------------------------------------

void TOutgoingDocumentsForm::DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    // Print and preview open the same cards selector. The action class that the selector passes
    // back, not the one that opened it, decides what PrintRegisterCards does with the chosen ids.
    if (actionClass == TDBActionClass(typeid(TDBFPrint)) || actionClass == TDBActionClass(typeid(TDBFPrintPreview)))
        showCardsSelector(acPrint->toolTip(),
                          [this](QWidget* dialog, TDBActionClass chosen, const QString& ids) {
                              return Reports().PrintRegisterCards(dialog, chosen, ids);
                          });
    else
        TDocumentRegisterForm::DoOtherAction(actionClass, action);
}

void TOutgoingDocumentsForm::ChangeDocRegJournal()
{
    transferDocuments(OutgoingJournalTransfer());
}

// ---- Data cycle -------------------------------------------------------------------------------

void TOutgoingDocumentsForm::updateRecordGroup(bool present)
{
    // The card's commands wait for the card; the registration-control card for its printout.
    if (present)
        SupportedActions.Add(TDBActionGroup::Printing);
    else
        SupportedActions.Remove<TDBFPrint>().Remove<TDBFPrintPreview>();
    TSignedDocumentRegisterForm::updateRecordGroup(present);
}

// Reads the lists again from the focused one on: 0 is the documents, 1 the signatures, 2 the
// mailing list. With the focus on 2, for instance, the documents and the signatures stay open and
// only the mailing list is closed and read. Details are read again only while their panel is
// visible; otherwise the closed ones stay closed.
void TOutgoingDocumentsForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool rebuild)
{
    if (!beginQueryData())
        return;
    TWaitCursor cursor(crSQLWait);
    TIBQuery* documents = DocumentsQuery->Query();
    // Refreshing in place needs an open query that has refresh text; without either, or when a
    // rebuild is asked for, the documents are opened anew.
    const bool refreshMode = !rebuild && documents->Active() && !documents->RefreshSQL().join(QString()).trimmed().isEmpty();
    // Read again from the focused list on: the documents stay at their row under a detail list.
    const int from = focusedList();
    const bool details = DetailPanel->isVisible();
    try {
        // The detail lists are closed before the documents change, so they do not go on showing
        // rows of the earlier document.
        if (from <= 1)
            SignaturesQuery->Query()->Close();
        MailingListQuery->Query()->Close();
        if (from == 0 && !refreshMode)
            openDocuments();
        else if (from == 0)
            documents->Refresh();
        if (details)
            setDetailStatements(from <= 1);
    } catch (const EIBError& error) {
        // After a database error the rest is skipped: locating a row, enabling commands and
        // reading details all rely on lists that were opened.
        queryFailed(error);
        return;
    }
    if (from == 0 && !documents->IsEmpty()) {
        // A sorted list shows the document at its place, however far down, and so does any list
        // but after a card stored the document.
        if (const Variant target = takeTarget(key); !target.IsEmpty())
            locateDocument(target, !storedDocument_ || !DocumentsGrid->GetOrderByClause().trimmed().isEmpty());
    }
    // Done after the reading and before the details, so the record commands follow whether the
    // list now has a row.
    updateRecordGroup(!documents->IsEmpty());
    if (details)
        RefreshDetails(from <= 1);
    // A window not yet shown, or an empty list, does not take the focus.
    if (from == 0 && isVisible() && !documents->IsEmpty())
        DocumentsGrid->setFocus();
    DocumentsGrid->SyncCurrentRecord();
}

// ---- Reports ----------------------------------------------------------------------------------

TOutgoingRegisterPrinter& TOutgoingDocumentsForm::Reports()
{
    // The callback goes in by address, so one assigned to OnPrepareReportEngine after the printer
    // was made is still the one it points to.
    if (!reports_)
        reports_ = std::make_unique<TOutgoingRegisterPrinter>(FormPrintContext(this, ServiceQuery, &OnPrepareReportEngine),
                                                              kCallerCode);
    // The current journal changes while the window lives; the printouts read it when they run.
    reports_->SetCurrentJournal(CurrentJournal.HasValue() ? CurrentJournal.Key : Variant());
    return *reports_;
}

TDocumentRegisterPrinter& TOutgoingDocumentsForm::printer()
{
    // Going through Reports() gives the base class's printouts the same object with the journal
    // brought up to date.
    return Reports();
}

void TOutgoingDocumentsForm::showCardsSelector(const QString& caption,
                                               std::function<bool(QWidget*, TDBActionClass, const QString&)> print)
{
    // When the parameters cannot be filled, no dialog opens and print is dropped without being
    // called.
    TCardsSelectorParams params;
    if (!fillCardsParams(params))
        return;
    params.Caption = caption;
    params.HelpContext = 20;
    params.PrintRoutine = std::move(print);
    CreateDBExtForm<TCardsSelectorForm>(this, Database, params)->Execute();
}

// ---- Record actions ---------------------------------------------------------------------------

void TOutgoingDocumentsForm::newDocument(TOutgoingDocData& data)
{
    // Sets only the registration date. It is worked out from the journal parameters and the
    // creation date already in data, so both must be filled in before this call.
    const TOutgoingDocEditorDefaults& defaults = CurrentEditorsSettings().OutgoingDocsEditor;
    data.OUTGOING_DOC_DATE =
        newDocumentDate(data.RegJournalParams, data.CREATION_DATE, defaults.DefRegDate, defaults.DefRegDateTime);
}

void TOutgoingDocumentsForm::documentStored(const Variant& id, bool)
{
    // The flag is up only while RefreshRecords runs, for QueryData to see that a card stored the
    // document. The guard lowers it even if the refresh throws; left up, later readings would be
    // taken for ones after a store.
    storedDocument_ = true;
    const auto done = qScopeGuard([this] { storedDocument_ = false; });
    RefreshRecords(id, nullptr, true);
}
