/*
 * Runs the register window of dispositive documents: a main list with two dependent lists, the
 * signatures and the mailing list. The constructor gives the base class a description of the
 * tables, keys and statements, then builds the window, the actions and the menus before it starts
 * the register. syncQueryState copies the grids' and filters' state into the query object.
 * QueryData decides how much to read again, from all three lists down to the mailing list alone,
 * and restores the position. Cards report a stored document through documentStored, which asks for
 * such a re-read.
 */
#include "documents/dispositive/DispositiveDocumentsAccForm.h"

#include "documents/dispositive/DispositiveDocumentsColumns.h"
#include "documents/dispositive/DispositiveDocumentsQuery.h"
#include "documents/dispositive/DispositiveRegisterParts.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/Dbga.h"
#include "registers/RegisterColumns.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/ResourceString.h"
#include "reports/engine/DocumentRegisterPrinter.h"
#include "shell/ApplicationSettings.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

namespace {

#define RS(text) ResourceString("DispositiveDocAccounting", text)
const ResourceString _strDispositiveDocsTitle = RS("Реєстр розпорядчих документів");
const ResourceString _strDocumentsBox = RS("Перелік розпорядчих документів");
#undef RS

const QString kSettingsName = QStringLiteral("DispositiveDocAccounting");
const QString kTemplatesName = QStringLiteral("DispositiveDocAccounting");
// Goes into the record description and is also passed with database errors of the detail lists, so
// both carry the same code.
constexpr std::int32_t kCallerCode = 0xB01C;

// The register has no picture of its own: its window shows the program's.
const TSignedDocumentRegisterNames kDispositiveRegisterNames{"DISPOSITIVE_DOC_ID", "DISPOSITIVE_DOC_DATE", "DISPOSITIVE_DOC_NUM",
                                                     "DISPOSITIVE_MAILING_LIST_ID", nullptr, false, true};

// Called while the base class is still being constructed, so it is a free function that uses no
// member of the form.
TDocumentRegisterDescription dispositiveRegister()
{
    TDocumentRegisterDescription d;
    d.Journals = {_strDispositiveDocsTitle, QStringLiteral("3"), true};
    d.Records = {QStringLiteral("DISPOSITIVE_DOCUMENTS"), QStringLiteral("DISPOSITIVE_DOC_ID"),
                 QStringLiteral("D.DISPOSITIVE_DOC_ID"), kCallerCode, 0x1B01C, 0x1B01D, 0x1B01E};
    d.SettingsName = kSettingsName;
    d.TemplatesName = kTemplatesName;
    d.MailingListObject = QStringLiteral("DISPOSITIVE_MAILING_LIST");
    // The procedure takes its arguments from the row of D, so there is no join condition left to
    // state and ON 1=1 stands in its place. With LEFT JOIN the document's row survives even if the
    // procedure returns nothing; ACCESS_RIGHTS is then null. The index and date fields named below
    // must remain in this select list.
    d.OriginalsStatement = QStringLiteral(
        "SELECT AR.ACCESS_RIGHTS,D.DOC_TYPE_NAME,D.DISPOSITIVE_DOC_INDEX,D.DISPOSITIVE_DOC_DATE FROM DISPOSITIVE_DOCUMENTS_VIEW D "
        "LEFT JOIN WF$GETDISPDOCACCESSRIGHTS(D.REG_JOURNAL_ID,D.DISPOSITIVE_DOC_ID,D.DISPOSITIVE_DOC_DATE,D.DOC_TYPE_ID,"
        "D.NOMENCLATURE_ID) AR ON 1=1 WHERE D.DISPOSITIVE_DOC_ID=:ID");
    d.OriginalsIndexField = QStringLiteral("DISPOSITIVE_DOC_INDEX");
    d.OriginalsDateField = QStringLiteral("DISPOSITIVE_DOC_DATE");
    d.OriginalsKind = 3;
    d.OriginalsSign = QStringLiteral("*");
    d.DefaultSignatureFilter = 2;
    d.AdditionalJournalsFocusList = true;
    d.Title = _strDispositiveDocsTitle;
    return d;
}

} // namespace

TDispositiveDocumentsAccForm::TDispositiveDocumentsAccForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                               bool modal, TDBFormFilter* openParams)
    : TSignedDocumentRegisterOf(owner, database, transaction, modal, openParams, dispositiveRegister(), kDispositiveRegisterNames,
                                ShowDispositiveDocEditor, ShowDispositiveDocsExtendedFilter)
{
    setObjectName(QStringLiteral("DispositiveDocumentsAccForm"));
    HelpContext = 73;

    // The order matters: buildMenus passes on the signature actions, which buildActions has to
    // create first, and the register starts only when all the controls are there.
    buildWindow();
    buildActions();
    buildMenus();

    // The filter comes from a factory, so Settings.StoreKind is read when the factory is called
    // and not at this point.
    startSignedRegister([this] { return new TDispositiveDocFilter(LocalDataModule, Settings.StoreKind != 0); },
                        DateEditMask, GetApplicationSettings().DateMaskedEdit);
}

TDispositiveDocumentsAccForm::~TDispositiveDocumentsAccForm()
{
    // Called in this destructor's body, while the members and overrides of this class still exist;
    // in a base destructor virtual calls would no longer reach them.
    detachLists();
}

// ---- Building ---------------------------------------------------------------------------------

void TDispositiveDocumentsAccForm::buildWindow()
{
    setWindowTitle(_strDispositiveDocsTitle);
    buildRegisterWindow(FilterBox, _strDocumentsBox, [this] { buildGrids(); }, QSize(718, 390));
}

void TDispositiveDocumentsAccForm::buildGrids()
{
    makeGrids();
    // The columns declared here and their columnTags_ are what syncQueryState later turns into the
    // join mask, so the two have to agree.
    DeclareDispositiveDocumentsColumns(DocumentsGrid, SignaturesGrid, MailingListGrid, columnTags_);
    // The spare columns show properties of dispositive documents of dispositive journals.
    bindPropertyColumns(32, 8);
}

void TDispositiveDocumentsAccForm::buildActions()
{
    buildCommands();
    acDataAggregate->setToolTip(Dbga::_strDataAggregateRegisterHint);
    acPrint->setText(QStringLiteral("Друк"));
    acPrint->setToolTip(QStringLiteral("Друк реєстраційно-контрольної картки"));
    acPrint->setVisible(false);
    acPrintPreview->setToolTip(QStringLiteral("Попередній перегляд реєстраційно-контрольної картки"));
    acPrintPreview->setVisible(false);
    // The callback supplies the signature type this register adds to the common ones. It returns
    // the action to the base and also keeps it in acShowControlSign, which buildMenus reads
    // afterwards.
    buildSignatureTypes(false, [this] {
        acShowControlSign =
            signAction("acShowControlSign", QStringLiteral("Контроль"),
                       QStringLiteral("Відображувати осіб, що здійснюють контроль виконання документа"), true);
        return std::vector<QAction*>{acShowControlSign};
    });
    buildFilterShortcuts(TermStartEdit, DocNumEdit, ContentEdit);
}

void TDispositiveDocumentsAccForm::buildMenus()
{
    // The qualifier is required: this class's own buildMenus takes no arguments and hides the base
    // one, so an unqualified call would not compile.
    TDocumentRegisterForm::buildMenus({acShowAffirmationSign, acShowControlSign, acShowExecutivesSign, acShowAdjustmentSign},
                                      true);
}

// ---- Filters and statements -------------------------------------------------------------------

void TDispositiveDocumentsAccForm::syncQueryState() const
{
    // The method is const but changes the object behind query_. It takes a snapshot, so it has to
    // run again after a change of sorting, columns, journals or signature types and before a
    // statement is built.
    DispositiveDocumentsQuery& q = *query_;
    q.LastJournals = IntegerListText(LastJournals);
    q.JoinMask = rz::grid::ColumnsJoinMask(DocumentsGrid, columnTags_, 1);
    q.PropertyJoins = propertyJoins();
    q.DocumentsOrderBy = DocumentsGrid->GetOrderByClause();
    q.SignaturesOrderBy = SignaturesGrid->GetOrderByClause();
    q.MailingListOrderBy = MailingListGrid->GetOrderByClause();
    q.SignatureTypes = SignatureFilter();
}

// ---- Journals ---------------------------------------------------------------------------------

void TDispositiveDocumentsAccForm::ChangeDocRegJournal()
{
    transferDocuments(DispositiveJournalTransfer());
}

// ---- Data cycle -------------------------------------------------------------------------------

int TDispositiveDocumentsAccForm::focusLevel() const
{
    const QWidget* focus = QApplication::focusWidget();
    // 0 stands for the documents, 1 for the signatures and 2 for the mailing list. The comparison
    // is with the grid itself, so focus elsewhere, none at all, or focus on a control inside a
    // grid gives 0.
    return focus == SignaturesGrid ? 1 : focus == MailingListGrid ? 2 : 0;
}

void TDispositiveDocumentsAccForm::QueryData(TDBFormFilter*, const Variant& key, QObject* sender, bool rebuild)
{
    if (!beginQueryData())
        return;
    TWaitCursor cursor(crSQLWait);
    TIBQuery* documents = DocumentsQuery->Query();
    // Refreshing in place needs all four: no rebuild asked for, a key, an open query and a refresh
    // statement. For example, an edited document's key with rebuild false refreshes an open list,
    // while the same key with rebuild true opens it anew.
    const bool refreshMode = !rebuild && !key.IsEmpty() && documents->Active() &&
                             !documents->RefreshSQL().join(QString()).trimmed().isEmpty();
    // A re-run with a detail list focused re-reads only that list and the ones after it.
    const int level = documents->Active() ? focusLevel() : 0;
    const bool details = DetailPanel->isVisible();
    try {
        // Level 0 closes and reads everything, level 1 leaves the documents alone, and level 2
        // also leaves the signatures open. With the detail panel hidden, the lists closed here are
        // not opened again below.
        if (level <= 1)
            SignaturesQuery->Query()->Close();
        MailingListQuery->Query()->Close();
        if (level == 0 && !refreshMode)
            openDocuments();
        else if (level == 0)
            documents->Refresh();
        if (details)
            setDetailStatements(level <= 1);
    } catch (const EIBError& error) {
        // After a failed read duplicating is withdrawn, and the return skips the positioning and
        // the opening of the detail lists.
        SupportedActions.Remove<TDBFDuplicateRecord>();
        queryFailed(error);
        return;
    }
    // Levels 1 and 2 have not read the documents again, so their current row needs no new search.
    if (level == 0 && !documents->IsEmpty()) {
        // A sorted list shows the document at its place, however far down, and so does any list
        // but after a card stored a new document.
        if (const Variant target = takeTarget(key); !target.IsEmpty())
            locateDocument(target, sender != this || !DocumentsGrid->GetOrderByClause().trimmed().isEmpty());
    }
    // The detail lists open after the document has been located, so that they belong to the row
    // the list finally stands on.
    if (details) {
        // A separate try keeps the documents usable when a detail list fails: the error is
        // reported and the method goes on. If the signatures fail, the mailing list is not opened
        // either.
        try {
            if (level <= 1)
                openDetail(SignaturesQuery);
            openDetail(MailingListQuery);
        } catch (const EIBError& error) {
            ProcessDatabaseError(LocalDataModule, error, kCallerCode, this, {}, isVisible());
        }
        SignaturesGrid->SyncCurrentRecord();
        MailingListGrid->SyncCurrentRecord();
    }
    updateRecordGroup(!documents->IsEmpty());
    // Only a full re-read moves the focus to the documents. After levels 1 and 2 it stays in the
    // detail list, where the next focusLevel call will find it.
    if (level == 0 && isVisible() && !documents->IsEmpty())
        DocumentsGrid->setFocus();
    DocumentsGrid->SyncCurrentRecord();
}

// ---- Reports ----------------------------------------------------------------------------------

TDocumentRegisterPrinter& TDispositiveDocumentsAccForm::Reports()
{
    // The printer is made at the first request and then kept; just the current journal is set anew
    // on each call, as an empty Variant when none is chosen.
    if (!reports_)
        reports_ = std::make_unique<TDocumentRegisterPrinter>(FormPrintContext(this, ServiceQuery, &OnPrepareReportEngine),
                                                              DispositiveRegisterReports());
    // The current journal changes while the window lives; the printouts read it when they run.
    reports_->SetCurrentJournal(CurrentJournal.HasValue() ? CurrentJournal.Key : Variant());
    return *reports_;
}

TDocumentRegisterPrinter& TDispositiveDocumentsAccForm::printer()
{
    // Going through Reports means that a caller of printer also gets the journal that is current
    // now.
    return Reports();
}

// ---- Record actions ---------------------------------------------------------------------------

void TDispositiveDocumentsAccForm::newDocument(TDispositiveDocData& data)
{
    const TDispositiveDocEditorDefaults& defaults = CurrentEditorsSettings().DispositiveDocsEditor;
    data.DISPOSITIVE_DOC_DATE =
        newDocumentDate(data.RegJournalParams, data.CREATION_DATE, defaults.DefRegDate, defaults.DefRegDateTime);
    // The term starts on the registration date, so this must follow the assignment above, or it
    // would copy the date from before the defaults were applied.
    data.DOC_START_STOP_DATE.StartTerm = data.DISPOSITIVE_DOC_DATE;
}

void TDispositiveDocumentsAccForm::documentStored(const Variant& id, bool adding)
{
    // A new document is read with the list again; an edited one is read again in place.
    RefreshRecords(id, this, adding);
}
