#include "documents/dispositive/DispositiveDocumentsAccForm.h"

#include "documents/dispositive/DispositiveDocumentsColumns.h"
#include "documents/dispositive/DispositiveDocumentsQuery.h"
#include "documents/dispositive/DispositiveRegisterParts.h"
#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/FreeNumberReservation.h"
#include "framework/foundation/RegisterRows.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/forms/DBExtActions.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DialogActions.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "registers/DocumentRegisterFrame.h"
#include "registers/RegisterColumns.h"
#include "framework/pickers/ListWindowParts.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/PersonalizedLookUps.h"
#include "lookups/Shsr.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"
#include "reports/engine/CardsSelector.h"
#include "reports/engine/DocumentRegisterPrinter.h"
#include "reports/engine/Periodselectorrep.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Clientactions.h"
#include "shell/Documentrecords.h"
#include "shell/Editorlaunchers.h"
#include "shell/Mainimages.h"
#include "shell/Systemversionchecker.h"
#include "shell/Windowcodes.h"
#include "shell/Reportdialoglaunchers.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

#define RS(text) ResourceString("DispositiveDocAccounting", text)
const ResourceString _strDispositiveDocsTitle = RS("Реєстр розпорядчих документів");
const ResourceString _strDocumentsBox = RS("Перелік розпорядчих документів");
const ResourceString _strSignaturesBox = RS("Підписи до документа");
const ResourceString _strMailingListBox = RS("Список розсилання документа");
const ResourceString _strDocumentAddAcc = RS("Ви не маєте прав на реєстрацію документів в поточному журналі.");
const ResourceString _strDocumentEditAcc = RS("Ви не маєте прав на перегляд обраного документа.");
const ResourceString _strDocOriginalCaption = RS("%s - оригінали");
const ResourceString _strDocTitleTemplate = RS("%s %s від %s");
#undef RS

const QString kSettingsName = QStringLiteral("DispositiveDocAccounting");
const QString kTemplatesName = QStringLiteral("DispositiveDocAccounting");
const QString kDateMask = QStringLiteral("!99/99/9999;0; ");
constexpr std::int32_t kCallerCode = 0xB01C;
// The detail lists follow the documents after a short pause of their moves.
constexpr int kDetailDelay = 60;

// The creation time and the journal's work parameters of the row of the card statements.
void readJournal(TIBQuery* q, TDispositiveDocData& data)
{
    data.CREATION_DATE = q->FieldByName(QStringLiteral("CREATION_DATE")).Value().ToDateTime();
    ReadRegJournalWorkParams(q, data.RegJournalParams);
}

TDocumentRegisterDescription dispositiveRegister()
{
    TDocumentRegisterDescription d;
    d.Journals = {_strDispositiveDocsTitle, QStringLiteral("3"), false};
    d.Records = {QStringLiteral("DISPOSITIVE_DOCUMENTS"), QStringLiteral("DISPOSITIVE_DOC_ID"),
                 QStringLiteral("D.DISPOSITIVE_DOC_ID"), kCallerCode, 0x1B01C, 0x1B01D, 0x1B01E};
    d.SettingsName = kSettingsName;
    d.TemplatesName = kTemplatesName;
    d.MailingListObject = QStringLiteral("DISPOSITIVE_MAILING_LIST");
    d.OriginalsStatement = QStringLiteral(
        "SELECT AR.ACCESS_RIGHTS,D.DOC_TYPE_NAME,D.DISPOSITIVE_DOC_INDEX,D.DISPOSITIVE_DOC_DATE FROM DISPOSITIVE_DOCUMENTS_VIEW D "
        "LEFT JOIN WF$GETDISPDOCACCESSRIGHTS(D.REG_JOURNAL_ID,D.DISPOSITIVE_DOC_ID,D.DISPOSITIVE_DOC_DATE,D.DOC_TYPE_ID,"
        "D.NOMENCLATURE_ID) AR ON 1=1 WHERE D.DISPOSITIVE_DOC_ID=:ID");
    d.OriginalsIndexField = QStringLiteral("DISPOSITIVE_DOC_INDEX");
    d.OriginalsDateField = QStringLiteral("DISPOSITIVE_DOC_DATE");
    d.OriginalsKind = 3;
    d.DefaultSignatureFilter = 2;
    d.DocumentsKind = DispositiveDocumentsQuery::kDocuments;
    d.SignaturesKind = DispositiveDocumentsQuery::kSignatures;
    d.MailingListKind = DispositiveDocumentsQuery::kMailingList;
    d.CardDataKind = DispositiveDocumentsQuery::kCardData;
    d.InsertKind = DispositiveDocumentsQuery::kInsertDocument;
    d.UpdateKind = DispositiveDocumentsQuery::kUpdateDocument;
    d.Title = _strDispositiveDocsTitle;
    d.AddRefused = _strDocumentAddAcc;
    d.EditRefused = _strDocumentEditAcc;
    d.OriginalCaption = _strDocOriginalCaption;
    d.DocTitleTemplate = _strDocTitleTemplate;
    return d;
}

} // namespace

TDispositiveDocumentsAccForm::TDispositiveDocumentsAccForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                               bool modal, TDBFormFilter* openParams)
    : TDocumentRegisterForm(owner, database, transaction, modal, openParams, dispositiveRegister()),
      QuickFilter(*this, [this]() -> TDispositiveDocFilter& { return *Filter; })
{
    setObjectName(QStringLiteral("DispositiveDocumentsAccForm"));
    HelpContext = 73;

    buildWindow();
    buildActions();
    buildMenus();

    OriginalsEnabled = database && CheckProgramUnitVersion(database, QStringLiteral("ORIG2"), 1) == puvEqual;

    Filter = new TDispositiveDocFilter(LocalDataModule, Settings.StoreKind != 0);
    Filters = Filter;
    QuickFilter.Bind();
    query_ = std::make_unique<DispositiveDocumentsQuery>(*Filter);
    query_->UserActions = UserActionsFilter.get();

    if (GetApplicationSettings().DateMaskedEdit)
        QuickFilter.SetDateMask(kDateMask);
    startRegister(QStringLiteral("DISPOSITIVE_DOC_ID"), QStringLiteral("DISPOSITIVE_MAILING_LIST_ID"));
}

TDispositiveDocumentsAccForm::~TDispositiveDocumentsAccForm()
{
    detachLists();
}

TDocumentRegisterForm::TSearchButtons TDispositiveDocumentsAccForm::searchButtons() const
{
    return {FindButton, ClearFilterButton, AdvFilteringButton};
}

// ---- Building ---------------------------------------------------------------------------------

void TDispositiveDocumentsAccForm::buildWindow()
{
    setWindowTitle(_strDispositiveDocsTitle);
    setWindowIcon(ShellPicture(QStringLiteral("register-dispositive")));
    resize(ScaleValue(716), ScaleValue(374 + 36));
    setMinimumWidth(ScaleValue(700));

    buildFrame(FilterBox, _strDocumentsBox, _strSignaturesBox, _strMailingListBox, [this] { buildGrids(); });

    detailTimer_ = (new rz::forms::TRowFollower(this, kDetailDelay, [this] { RefreshDetails(); }))->Timer();
}

void TDispositiveDocumentsAccForm::buildGrids()
{
    DocumentsGrid =
        rz::grid::MakeRegisterGrid(DocumentsBox, "DocumentsGrid", "D.DISPOSITIVE_DOC_ID", "AR.ACCESS_RIGHTS,CURRENT_DATE", true);
    SignaturesGrid =
        rz::grid::MakeRegisterGrid(SignaturesBox, "SignaturesGrid", "SIGNATURE_ID", "DISPOSITIVE_DOC_ID", false);
    MailingListGrid =
        rz::grid::MakeRegisterGrid(MailingListBox, "MailingListGrid", "DISPOSITIVE_MAILING_LIST_ID", "DISPOSITIVE_DOC_ID", false);
    DeclareDispositiveDocumentsColumns(DocumentsGrid, SignaturesGrid, MailingListGrid, columnTags_);
    connect(DocumentsGrid, &QAbstractItemView::doubleClicked, this, [this] { DocumentsGridDblClick(); });
}

void TDispositiveDocumentsAccForm::buildActions()
{
    TDispositiveDocumentsAccForm* const w = this;
    buildCommands();
    acPrint->setText(QStringLiteral("Друк"));
    acPrint->setToolTip(QStringLiteral("Друк реєстраційно-контрольної картки"));
    acPrint->setVisible(false);
    acPrintPreview->setToolTip(QStringLiteral("Попередній перегляд реєстраційно-контрольної картки"));
    acPrintPreview->setVisible(false);
    acShowAffirmationSign = signAction("acShowAffirmationSign", QStringLiteral("Засвідчення"),
                                       QStringLiteral("Відображувати осіб, що засвідчили документ"), false);
    acShowExecutivesSign = signAction("acShowExecutivesSign", QStringLiteral("Підготовка"),
                                      QStringLiteral("Відображувати осіб, що підготували документ"), false);
    acShowAdjustmentSign = signAction("acShowAdjustmentSign", QStringLiteral("Узгодження"),
                                      QStringLiteral("Відображувати осіб, що узгодили документ"), false);
    acShowControlSign = signAction("acShowControlSign", QStringLiteral("Контроль"),
                                   QStringLiteral("Відображувати осіб, що здійснюють контроль виконання документа"), true);
    // The signature types follow the details' command.
    connect(acDetailsView, &QAction::enabledChanged, w, [w](bool enabled) {
        for (QAction* a : {w->acShowAffirmationSign, w->acShowExecutivesSign, w->acShowAdjustmentSign, w->acShowControlSign})
            a->setEnabled(enabled);
    });

    // The focus shortcuts of the quick filter; they carry no caption.
    acTermFiltering = focusAction("acTermFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), TermStartEdit, false);
    acNumberFiltering = focusAction("acNumberFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), DocNumEdit, false);
    acContentFiltering = focusAction("acContentFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), ContentEdit, true);

    AfterAction();
    BindActionButton(OriginalsButton, acOriginals);
    BindActionButton(CloseButton, acClose);
}

void TDispositiveDocumentsAccForm::buildMenus()
{
    TDocumentRegisterForm::buildMenus({acShowAffirmationSign, acShowControlSign, acShowExecutivesSign, acShowAdjustmentSign});
}

// ---- Filters and statements -------------------------------------------------------------------

bool TDispositiveDocumentsAccForm::ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters)
{
    if (auto* given = dynamic_cast<TDispositiveDocFilter*>(params)) {
        Filter->Assign(*given);
        return true;
    }
    return TDBExtForm::ApplyParamsToFilters(params, filters);
}

bool TDispositiveDocumentsAccForm::ValidateFilters(TDBFormFilter*)
{
    return QuickFilter.Read(*Filter);
}

void TDispositiveDocumentsAccForm::ApplyFilters(TDBFormFilter*)
{
    QuickFilter.Show(*Filter);
}

void TDispositiveDocumentsAccForm::ClearFilters()
{
    TDBExtForm::ClearFilters();
    AfterAction();
}

bool TDispositiveDocumentsAccForm::ShowExtendedFilter()
{
    if (!ValidateFilters(Filters))
        return false;
    Filter->ExtendedFilter.JournalId = CurrentJournal.Key;
    return ShowDispositiveDocsExtendedFilter(this, Filter->ExtendedFilter, Database, 0) == 1;
}

bool TDispositiveDocumentsAccForm::IsExtendedFilterActive()
{
    return Filter && Filter->ExtendedFilter.IsActive();
}

int TDispositiveDocumentsAccForm::SignatureFilter() const
{
    return (acShowAffirmationSign->isChecked() ? 1 : 0) | (acShowExecutivesSign->isChecked() ? 2 : 0)
           | (acShowAdjustmentSign->isChecked() ? 4 : 0) | (acShowControlSign->isChecked() ? 8 : 0);
}

void TDispositiveDocumentsAccForm::SetSignatureFilter(int bits)
{
    acShowAffirmationSign->setChecked(bits & 1);
    acShowExecutivesSign->setChecked(bits & 2);
    acShowAdjustmentSign->setChecked(bits & 4);
    acShowControlSign->setChecked(bits & 8);
}

void TDispositiveDocumentsAccForm::syncQueryState() const
{
    DispositiveDocumentsQuery& q = *query_;
    q.LastJournals = IntegerListText(LastJournals);
    q.JoinMask = rz::grid::ColumnsJoinMask(DocumentsGrid, columnTags_, 1);
    q.DocumentsOrderBy = DocumentsGrid->GetOrderByClause();
    q.SignaturesOrderBy = SignaturesGrid->GetOrderByClause();
    q.MailingListOrderBy = MailingListGrid->GetOrderByClause();
    q.SignatureTypes = SignatureFilter();
}

QString TDispositiveDocumentsAccForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                               TFilterConditions conditions, TJoins joins, const QString& extraCondition)
{
    syncQueryState();
    return query_->BuildQueryText(fields, orderBy == TOrderBy::With, queryKind.Code(),
                                  conditions == TFilterConditions::With, joins == TJoins::All, extraCondition);
}

void TDispositiveDocumentsAccForm::SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant&, const Variant&)
{
    if (!query || queryKind.List() != 0)
        return;
    syncQueryState();
    query_->SetQueryParams([query](const QString& name) { return query->FindParam(name); });
}

// ---- Journals ---------------------------------------------------------------------------------

void TDispositiveDocumentsAccForm::ChangeDocRegJournal()
{
    transferDocuments(DispositiveJournalTransfer());
}

// ---- Data cycle -------------------------------------------------------------------------------

void TDispositiveDocumentsAccForm::updateRecordGroup(bool present)
{
    updateRecordCommands(present, ShowDispositiveDocEditor.IsRegistered());
}

int TDispositiveDocumentsAccForm::focusLevel() const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus == SignaturesGrid ? 1 : focus == MailingListGrid ? 2 : 0;
}

void TDispositiveDocumentsAccForm::QueryData(TDBFormFilter*, const Variant& key, QObject* sender, bool rebuild)
{
    if (!DocumentsQuery)
        return;
    if (CurrentJournal.HasValue() && ShowDispositiveDocEditor.IsRegistered())
        SupportedActions.Add<TDBFAddRecord>();
    else
        SupportedActions.Remove<TDBFAddRecord>();
    if (!CurrentJournal.HasValue()) {
        for (TEXIBQuery* q : {DocumentsQuery, SignaturesQuery, MailingListQuery})
            q->Query()->Close();
        updateRecordGroup(false);
        if (isVisible())
            ShowMessageBox(this, Shsr::_strDontSelectRegJournal, MB_ICONERROR);
        return;
    }
    TWaitCursor cursor(crSQLWait);
    detailTimer_->stop();
    DocumentsGrid->clearSelection();
    TIBQuery* documents = DocumentsQuery->Query();
    const bool refreshMode = !rebuild && !key.IsEmpty() && documents->Active() &&
                             !documents->RefreshSQL().join(QString()).trimmed().isEmpty();
    // A re-run with a detail list focused re-reads only that list and the ones after it.
    const int level = documents->Active() ? focusLevel() : 0;
    const bool details = DetailPanel->isVisible();
    try {
        if (level <= 1)
            SignaturesQuery->Query()->Close();
        MailingListQuery->Query()->Close();
        if (level == 0 && !refreshMode) {
            documents->Close();
            const QString fields = DocumentsGrid->GetQueryFields();
            documents->SetSQLText(BuildQueryText(fields, TOrderBy::With, qkList, TFilterConditions::With,
                                                 TJoins::OfVisibleColumns, {}));
            documents->RefreshSQL() = QStringList{BuildQueryText(fields, TOrderBy::Without,
                                                                 TQueryKind::FromCode(DispositiveDocumentsQuery::kRefresh),
                                                                 TFilterConditions::With, TJoins::OfVisibleColumns, {})};
            SetQueryParams(documents, qkList, Variant(), Variant());
            documents->Open();
        } else if (level == 0) {
            documents->Refresh();
        }
        if (details) {
            if (level <= 1)
                SignaturesQuery->Query()->SetSQLText(BuildQueryText(
                    SignaturesGrid->GetQueryFields(), TOrderBy::With,
                    TQueryKind::FromCode(DispositiveDocumentsQuery::kSignatures), TFilterConditions::With,
                    TJoins::OfVisibleColumns, {}));
            MailingListQuery->Query()->SetSQLText(BuildQueryText(
                MailingListGrid->GetQueryFields(), TOrderBy::With, TQueryKind::FromCode(DispositiveDocumentsQuery::kMailingList),
                TFilterConditions::With, TJoins::OfVisibleColumns, {}));
        }
    } catch (const EIBError& error) {
        if (LocalDataModule->GetTransaction()->Active())
            LocalDataModule->GetTransaction()->Rollback();
        SupportedActions.Remove<TDBFDuplicateRecord>();
        updateRecordGroup(false);
        ProcessDatabaseError(LocalDataModule, error, kCallerCode, this, {}, isVisible());
        return;
    }
    if (level == 0 && !documents->IsEmpty()) {
        if (TField* today = documents->FindField(QStringLiteral("CURRENT_DATE")); today && !today->IsNull())
            Today = today->AsDateTime();
        Variant& filterKey = Filters->Key;
        const Variant target = filterKey.IsEmpty() ? key : filterKey;
        if (!filterKey.IsEmpty())
            filterKey = Variant();
        // A sorted list shows the document at its place, however far down, and so does any list
        // but after a card stored a new document.
        const bool atItsPlace = sender != this || !DocumentsGrid->GetOrderByClause().trimmed().isEmpty();
        if (!target.IsEmpty())
            LocateStoredRow(documents, QStringLiteral("DISPOSITIVE_DOC_ID"), target, atItsPlace ? -1 : kStoredRowReach, [&](TIBQuery& one) {
                                const int docId = VarToIntDef(target, 0);
                                if (docId == 0)
                                    return false;
                                one.SetSQLText(BuildQueryText(DocumentsGrid->GetQueryFields(), TOrderBy::Without, qkList,
                                                              TFilterConditions::With, TJoins::OfVisibleColumns,
                                                              QStringLiteral("D.DISPOSITIVE_DOC_ID=%1").arg(docId)));
                                SetQueryParams(&one, qkList, Variant(), Variant());
                                one.Open();
                                return true;
                            });
    }
    if (details) {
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
    if (level == 0 && isVisible() && !documents->IsEmpty())
        DocumentsGrid->setFocus();
    DocumentsGrid->SyncCurrentRecord();
}

// ---- Reports ----------------------------------------------------------------------------------

TDocumentRegisterPrinter& TDispositiveDocumentsAccForm::Reports()
{
    if (!reports_)
        reports_ = std::make_unique<TDocumentRegisterPrinter>(FormPrintContext(this, ServiceQuery, &OnPrepareReportEngine),
                                                              DispositiveRegisterReports());
    // The current journal changes while the window lives; the printouts read it when they run.
    reports_->SetCurrentJournal(CurrentJournal.HasValue() ? CurrentJournal.Key : Variant());
    return *reports_;
}

void TDispositiveDocumentsAccForm::DoReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    if (isVisible() && !isActiveWindow())
        return;
    if (!CurrentJournal.HasValue()) {
        ShowMessageBox(this, Shsr::_strDontSelectRegJournal, MB_ICONERROR);
        return;
    }
    TCardsSelectorParams params;
    FillRegisterCardsParams(params, this, DocumentsGrid, LastJournals, QStringLiteral("D"), QStringLiteral("DISPOSITIVE_DOC_ID"),
                            QStringLiteral("DISPOSITIVE_DOC_DATE"), QStringLiteral("DISPOSITIVE_DOC_NUM"));
    params.Caption = action ? action->toolTip() : acCommonDocInfo->toolTip();
    ShowDocumentReportDialog(this, actionClass, params, action ? action->text() : acDocumentsRegistry->text(),
                             [this]() -> TDocumentRegisterPrinter& { return Reports(); });
}

// ---- Record actions ---------------------------------------------------------------------------

void TDispositiveDocumentsAccForm::addRecord()
{
    if (!ServiceQuery || !ShowDispositiveDocEditor.IsRegistered())
        return;
    TDispositiveDocData data;
    TIBQuery* q = openJournalParams();
    if (!q)
        return;
    readJournal(q, data);
    q->Close();
    const TRegJournalWorkParams& journal = data.RegJournalParams;
    const TDispositiveDocEditorDefaults& defaults = CurrentEditorsSettings().DispositiveDocsEditor;
    if (journal.FRegisterDateRestriction.IsFixedToCurrent())
        data.DISPOSITIVE_DOC_DATE = journal.UseOnLineAccounting() ? data.CREATION_DATE : Trunc(data.CREATION_DATE);
    else
        data.DISPOSITIVE_DOC_DATE = Trunc(defaults.DefRegDate != 0 ? defaults.DefRegDateTime : data.CREATION_DATE);
    data.DOC_START_STOP_DATE.StartTerm = data.DISPOSITIVE_DOC_DATE;
    storeCard(data, true, false);
}

void TDispositiveDocumentsAccForm::editRecord()
{
    if (!ServiceQuery || !HasRows(DocumentsQuery) || !ShowDispositiveDocEditor.IsRegistered())
        return;
    Variant id;
    DocumentsGrid->GetRecordId(id);
    bool readOnly = true;
    bool lockRefused = false;
    if (!lockForCard(id, readOnly, lockRefused))
        return;
    TDispositiveDocData data;
    TIBQuery* q = openCardData(id);
    if (!q)
        return;
    if (q->IsEmpty()) {
        // The document vanished meanwhile: the lock taken for it goes with the rollback.
        records_.Rollback();
        ShowMessageBox(this, Asr::_msgRecordNotExists, MB_ICONWARNING);
        RefreshRecords(Variant(), nullptr, true);
        return;
    }
    DispositiveDocumentsQuery::ReadDocument(*q, data);
    readJournal(q, data);
    const std::uint32_t rights = cardRights(data.RegJournalParams.FMainAccessRights, q, lockRefused);
    data.RegJournalParams.FMainAccessRights = rights;
    data.ACCESS_RIGHTS = rights;
    data.ReadOnly = readOnly;
    if (!(rights & 1)) {
        records_.Refuse(_strDocumentEditAcc);
        RefreshRecords(Variant(), nullptr, true);
        return;
    }
    data.SaveOriginal();
    q->Close();
    storeCard(data, false, readOnly);
}

void TDispositiveDocumentsAccForm::storeCard(TDispositiveDocData& data, bool adding, bool readOnly)
{
    const int result = ShowDispositiveDocEditor(data, this, Database, ServiceQuery->Transaction());
    update();
    // The number the card held is given back only once the document that took it is committed
    // or rolled back, so that no other card gets it in between.
    const auto releaseHeld = qScopeGuard([this, &data] {
        releaseHeldNumber(data.HELD_NUMBER, data.HELD_YEAR, data.RegJournalParams.Id,
                          DispositiveDocumentsQuery::FreeNumberProcedures());
    });
    if (result != 1 || readOnly || !data.IsModified()) {
        records_.Rollback();
        return;
    }
    if (!storeDocument(adding, [&data](TIBQuery& q) { DispositiveDocumentsQuery::SetDocumentParams(q, data); }))
        return;
    DocumentsGrid->setFocus();
    // A new document is read with the list again; an edited one is read again in place.
    RefreshRecords(data.Id, this, adding);
}

std::int32_t TDispositiveDocumentsAccForm::GetCurrentRecordId()
{
    return HasRows(DocumentsQuery) ? IntOf(DocumentsQuery->Query(), "DISPOSITIVE_DOC_ID") : 0;
}
