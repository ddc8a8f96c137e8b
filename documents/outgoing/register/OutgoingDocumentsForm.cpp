#include "documents/outgoing/register/OutgoingDocumentsForm.h"

#include "properties/AddPropertyColumns.h"
#include "framework/foundation/RegisterRows.h"

#include "documents/outgoing/register/OutgoingDocumentsColumns.h"
#include "documents/outgoing/register/OutgoingDocumentsQuery.h"
#include "documents/outgoing/register/OutgoingJournalTransfer.h"
#include "documents/outgoing/register/OutgoingRegisterPrinting.h"
#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/FreeNumberReservation.h"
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
#include "reports/engine/Periodselectorrep.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Clientactions.h"
#include "shell/Documentrecords.h"
#include "shell/Editorlaunchers.h"
#include "shell/Mainimages.h"
#include "shell/Reportdialoglaunchers.h"
#include "shell/Systemversionchecker.h"
#include "shell/Windowcodes.h"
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

#define RS(text) ResourceString("OutgoingDocAccounting", text)
const ResourceString _strOutgoingDocsTitle = RS("Реєстр вихідних документів");
const ResourceString _strDocumentsBox = RS("Перелік вихідних документів");
const ResourceString _strSignaturesBox = RS("Підписи до документа");
const ResourceString _strMailingListBox = RS("Список розсилання документа");
const ResourceString _strDocumentAddAcc = RS("Ви не маєте прав на реєстрацію документів в поточному журналі.");
const ResourceString _strDocumentEditAcc = RS("Ви не маєте прав на перегляд обраного документа.");
const ResourceString _strDocOriginalCaption = RS("%s - оригінали");
const ResourceString _strDocTitleTemplate = RS("%s %s від %s");
#undef RS

const QString kSettingsName = QStringLiteral("OutgiongDocAccounting");
const QString kTemplatesName = QStringLiteral("OutgoingDocAccounting");
const QString kDateMask = QStringLiteral("!99/99/9999;0; ");
constexpr std::int32_t kCallerCode = 0xB015;
// The detail lists follow the documents after a short pause of their moves.
constexpr int kDetailDelay = 60;

Variant valueOf(TIBQuery* q, const char* name)
{
    TField* f = q->FindField(QString::fromLatin1(name));
    return f ? f->Value() : Variant::Null();
}

// The journal's work parameters and the creation time of the row of the card statements.
void readCommon(TIBQuery* q, TOutgoingDocData& data)
{
    data.CREATION_DATE = q->FieldByName(QStringLiteral("CREATION_DATE")).Value().ToDateTime();
    ReadRegJournalWorkParams(q, data.RegJournalParams);
}

void readDocument(TIBQuery* q, TOutgoingDocData& d)
{
    d.Id = valueOf(q, "OUTGOING_DOC_ID");
    d.OUTGOING_DOC_DATE = q->FieldByName(QStringLiteral("OUTGOING_DOC_DATE")).Value().ToDateTime();
    d.OUTGOING_DOC_NUM = q->FieldByName(QStringLiteral("OUTGOING_DOC_NUM")).Value().ToInt();
    d.NOMENCLATURE_ID.Key = valueOf(q, "NOMENCLATURE_ID");
    d.NOMENCLATURE_ID.SetValue(0, valueOf(q, "NOMENCLATURE_CODE"));
    d.NOMENCLATURE_ID.SetValue(1, valueOf(q, "NOMENCLATURE_NAME"));
    d.DOC_TYPE_ID.Key = valueOf(q, "DOC_TYPE_ID");
    d.DOC_TYPE_ID.SetValue(0, valueOf(q, "DOC_TYPE_NAME"));
    d.ADD_OUTGOING_DOC_CLASSIFY_ID.Key = valueOf(q, "ADD_OUTGOING_DOC_CLASSIFY_ID");
    d.ADD_OUTGOING_DOC_CLASSIFY_ID.SetValue(0, valueOf(q, "ADD_OUTGOING_DOC_CLASSIFY_NAME"));
    d.INCOMING_DOC_NUM = VarToStrDef(valueOf(q, "INCOMING_DOC_NUM"), QString());
    d.INCOMING_DOC_DATE = VarToDateTimeDef(valueOf(q, "INCOMING_DOC_DATE"), 0);
    d.DOC_CONTENT = q->FieldByName(QStringLiteral("DOC_CONTENT")).Value().ToString();
    d.PAGES_COUNT = q->FieldByName(QStringLiteral("PAGES_COUNT")).Value().ToInt();
    d.DOC_ATTACHMENT = VarToStrDef(valueOf(q, "DOC_ATTACHMENT"), QString());
    d.FILE_NUMBER = VarToStrDef(valueOf(q, "FILE_NUMBER"), QString());
    d.VOLUME_NUMBER = VarToStrDef(valueOf(q, "VOLUME_NUMBER"), QString());
    d.PAGE_NUMBER = VarToIntDef(valueOf(q, "PAGE_NUMBER"), 0);
    d.VENALITY_INFO = q->FieldByName(QStringLiteral("VENALITY_INFO")).Value().ToBool() ? 1 : 0;
}

void setDocumentParams(TIBQuery* q, const TOutgoingDocData& d)
{
    const auto param = [q](const char* name) -> TParam& { return q->ParamByName(QString::fromLatin1(name)); };
    param("ID").SetValue(d.Id);
    param("DOCDATE").SetAsDate(d.OUTGOING_DOC_DATE);
    param("DOCNUM").SetAsInteger(d.OUTGOING_DOC_NUM);
    param("NOMENCLATUREID").SetValue(d.NOMENCLATURE_ID.Key);
    param("DOCTYPEID").SetValue(d.DOC_TYPE_ID.Key);
    param("ADDCLASSIFYID").SetValue(d.ADD_OUTGOING_DOC_CLASSIFY_ID.Key);
    if (d.INCOMING_DOC_NUM.isEmpty()) {
        param("INCOMENUM").Clear();
        param("INCOMEDATE").Clear();
    } else {
        param("INCOMENUM").SetValue(Variant(d.INCOMING_DOC_NUM));
        param("INCOMEDATE").SetAsDate(d.INCOMING_DOC_DATE);
    }
    param("CONTENT").SetValue(Variant(d.DOC_CONTENT));
    param("PAGES").SetAsInteger(d.PAGES_COUNT);
    param("ATTACHMENT").SetValue(StrToVariant(d.DOC_ATTACHMENT));
    param("FILENUM").SetValue(StrToVariant(d.FILE_NUMBER));
    param("VOLUMENUM").SetValue(StrToVariant(d.VOLUME_NUMBER));
    param("PAGENUM").SetValue(IdToVariant(d.PAGE_NUMBER));
    param("VENALITY").SetAsInteger(d.VENALITY_INFO ? 1 : 0);
}

TDocumentRegisterDescription outgoingRegister()
{
    TDocumentRegisterDescription d;
    d.Journals = {_strOutgoingDocsTitle, QStringLiteral("2"), false};
    d.Records = {QStringLiteral("OUTGOING_DOCUMENTS"), QStringLiteral("OUTGOING_DOC_ID"), QStringLiteral("D.OUTGOING_DOC_ID"),
                 kCallerCode, 0x1B015, 0x1B016, 0x1B017};
    d.SettingsName = kSettingsName;
    d.TemplatesName = kTemplatesName;
    d.MailingListObject = QStringLiteral("OUTGOING_MAILING_LIST");
    d.OriginalsStatement = QStringLiteral(
        "SELECT AR.ACCESS_RIGHTS,D.DOC_TYPE_NAME,D.OUTGOING_DOC_INDEX,D.OUTGOING_DOC_DATE FROM OUTGOING_DOCUMENTS_VIEW D "
        "LEFT JOIN WF$GETOUTGOINGDOCACCESSRIGHTS(D.REG_JOURNAL_ID,D.OUTGOING_DOC_ID,D.OUTGOING_DOC_DATE,D.DOC_TYPE_ID,"
        "D.NOMENCLATURE_ID) AR ON 1=1 WHERE D.OUTGOING_DOC_ID=:ID");
    d.OriginalsIndexField = QStringLiteral("OUTGOING_DOC_INDEX");
    d.OriginalsDateField = QStringLiteral("OUTGOING_DOC_DATE");
    d.OriginalsKind = 2;
    d.DefaultSignatureFilter = 1;
    d.DocumentsKind = OutgoingDocumentsQuery::kDocuments;
    d.SignaturesKind = OutgoingDocumentsQuery::kSignatures;
    d.MailingListKind = OutgoingDocumentsQuery::kMailingList;
    d.CardDataKind = OutgoingDocumentsQuery::kCardData;
    d.InsertKind = OutgoingDocumentsQuery::kInsertDocument;
    d.UpdateKind = OutgoingDocumentsQuery::kUpdateDocument;
    d.Title = _strOutgoingDocsTitle;
    d.AddRefused = _strDocumentAddAcc;
    d.EditRefused = _strDocumentEditAcc;
    d.OriginalCaption = _strDocOriginalCaption;
    d.DocTitleTemplate = _strDocTitleTemplate;
    return d;
}

} // namespace

TOutgoingDocumentsForm::TOutgoingDocumentsForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                               bool modal, TDBFormFilter* openParams)
    : TDocumentRegisterForm(owner, database, transaction, modal, openParams, outgoingRegister()),
      QuickFilter(*this, [this]() -> TOutgoingDocFilter& { return *Filter; })
{
    setObjectName(QStringLiteral("OutgoingDocumentsForm"));
    HelpContext = 56;

    buildWindow();
    buildActions();
    buildMenus();

    OriginalsEnabled = database && CheckProgramUnitVersion(database, QStringLiteral("ORIG2"), 1) == puvEqual;

    Filter = new TOutgoingDocFilter(LocalDataModule, Settings.StoreKind != 0);
    Filters = Filter;
    QuickFilter.Bind();
    query_ = std::make_unique<OutgoingDocumentsQuery>(*Filter);
    query_->UserActions = UserActionsFilter.get();

    if (GetApplicationSettings().DateMaskedEdit)
        QuickFilter.SetDateMask(kDateMask);
    startRegister(QStringLiteral("OUTGOING_DOC_ID"), QStringLiteral("MAILING_LIST_ID"));
}

TOutgoingDocumentsForm::~TOutgoingDocumentsForm()
{
    detachLists();
}

void TOutgoingDocumentsForm::detailsShownChanged()
{
    QTimer::singleShot(0, this, [this] { UpdateSizeLimits(); });
}

TDocumentRegisterForm::TSearchButtons TOutgoingDocumentsForm::searchButtons() const
{
    return {FindButton, ClearFilterButton, AdvFilteringButton};
}

// ---- Building ---------------------------------------------------------------------------------

void TOutgoingDocumentsForm::buildWindow()
{
    setWindowTitle(_strOutgoingDocsTitle);
    setWindowIcon(ShellPicture(QStringLiteral("register-outgoing")));
    resize(ScaleValue(716), ScaleValue(374 + 36));
    setMinimumWidth(ScaleValue(700));

    frame_ = buildFrame(FilterBox, _strDocumentsBox, _strSignaturesBox, _strMailingListBox, [this] { buildGrids(); });

    detailTimer_ = (new rz::forms::TRowFollower(this, kDetailDelay, [this] { RefreshDetails(); }))->Timer();
    connect(DetailSplitter, &QSplitter::splitterMoved, this, [this] { UpdateSizeLimits(); });
    if (auto* executives = qobject_cast<QSplitter*>(MailingListPanel->parentWidget()))
        connect(executives, &QSplitter::splitterMoved, this, [this] { UpdateSizeLimits(); });
}

bool TOutgoingDocumentsForm::FormCanResize(int newWidth, int newHeight) const
{
    return rz::grid::FrameCanResize(frame_, *this, newWidth, newHeight);
}

bool TOutgoingDocumentsForm::DetailPanelCanResize(int newHeight) const
{
    return rz::grid::DetailPanelCanResize(frame_, *this, newHeight);
}

bool TOutgoingDocumentsForm::MailingListPanelCanResize(int newWidth) const
{
    return rz::grid::MailingListPanelCanResize(frame_, *this, newWidth);
}

void TOutgoingDocumentsForm::UpdateSizeLimits()
{
    rz::grid::ApplyFrameSizeLimits(frame_, *this, ScaleValue(700));
}

void TOutgoingDocumentsForm::showEvent(QShowEvent* event)
{
    TDBExtForm::showEvent(event);
    QTimer::singleShot(0, this, [this] { UpdateSizeLimits(); });
}

void TOutgoingDocumentsForm::buildGrids()
{
    DocumentsGrid =
        rz::grid::MakeRegisterGrid(DocumentsBox, "DocumentsGrid", "D.OUTGOING_DOC_ID", "AR.ACCESS_RIGHTS,CURRENT_DATE", true);
    SignaturesGrid =
        rz::grid::MakeRegisterGrid(SignaturesBox, "SignaturesGrid", "SIGNATURE_ID", "OUTGOING_DOC_ID", false);
    MailingListGrid =
        rz::grid::MakeRegisterGrid(MailingListBox, "MailingListGrid", "MAILING_LIST_ID", "OUTGOING_DOC_ID", false);
    // Its incoming-document columns share one title over their own.
    DocumentsGrid->UseMultiTitle = true;
    DeclareOutgoingDocumentsColumns(DocumentsGrid, SignaturesGrid, MailingListGrid, columnGroups_);
    // The spare columns show properties of the documents of outgoing journals.
    for (int i = 1; i <= 5; ++i)
        BindAddPropertyColumn(FindExtColumn(DocumentsGrid, QStringLiteral("AP%1").arg(i)), Database, 16, 4);
    connect(DocumentsGrid, &QAbstractItemView::doubleClicked, this, [this] { DocumentsGridDblClick(); });
}

void TOutgoingDocumentsForm::buildActions()
{
    TOutgoingDocumentsForm* const w = this;
    buildCommands();
    acPrint->setText(QStringLiteral("Реєстраційно-контрольна картка"));
    acShowAffirmationSign = signAction("acShowAffirmationSign", QStringLiteral("Засвідчення"),
                                       QStringLiteral("Відображувати осіб, що засвідчили документ"), true);
    acShowExecutivesSign = signAction("acShowExecutivesSign", QStringLiteral("Підготовка"),
                                      QStringLiteral("Відображувати осіб, що підготували документ"), false);
    acShowAdjustmentSign = signAction("acShowAdjustmentSign", QStringLiteral("Узгодження"),
                                      QStringLiteral("Відображувати осіб, що узгодили документ"), false);
    // The signature types follow the details' command.
    connect(acDetailsView, &QAction::enabledChanged, w, [w](bool enabled) {
        for (QAction* a : {w->acShowAffirmationSign, w->acShowExecutivesSign, w->acShowAdjustmentSign})
            a->setEnabled(enabled);
    });

    // The focus shortcuts of the quick filter; they carry no caption.
    acTermFiltering = focusAction("acTermFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), TermStartEdit, false);
    acNumberFiltering = focusAction("acNumberFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), DocNumEdit, false);
    acMainDocumentFiltering =
        focusAction("acMainDocumentFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), MainDocNumEdit, false);
    acContentFiltering = focusAction("acContentFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), ContentEdit, true);

    AfterAction();
    BindActionButton(OriginalsButton, acOriginals);
    BindActionButton(CloseButton, acClose);
}

void TOutgoingDocumentsForm::buildMenus()
{
    TDocumentRegisterForm::buildMenus({acShowAffirmationSign, acShowExecutivesSign, acShowAdjustmentSign});
}

// ---- Filters and statements -------------------------------------------------------------------

bool TOutgoingDocumentsForm::ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters)
{
    if (auto* given = dynamic_cast<TOutgoingDocFilter*>(params)) {
        Filter->Assign(*given);
        return true;
    }
    return TDBExtForm::ApplyParamsToFilters(params, filters);
}

bool TOutgoingDocumentsForm::ValidateFilters(TDBFormFilter*)
{
    return QuickFilter.Read(*Filter);
}

void TOutgoingDocumentsForm::ApplyFilters(TDBFormFilter*)
{
    QuickFilter.Show(*Filter);
}

void TOutgoingDocumentsForm::ClearFilters()
{
    TDBExtForm::ClearFilters();
    AfterAction();
}

bool TOutgoingDocumentsForm::ShowExtendedFilter()
{
    if (!ValidateFilters(Filters))
        return false;
    Filter->ExtendedFilter.JournalId = CurrentJournal.Key;
    return ShowOutgoingDocsExtendedFilter(this, Filter->ExtendedFilter, Database, 0) == 1;
}

bool TOutgoingDocumentsForm::IsExtendedFilterActive()
{
    return Filter && Filter->ExtendedFilter.IsActive();
}

int TOutgoingDocumentsForm::joinMask() const
{
    int mask = 0;
    const TDBExtGridColumns& columns = DocumentsGrid->Columns();
    for (int i = 0; i < columns.Count(); ++i) {
        const TDBExtGridColumn* c = columns[i];
        if (c->Visible() || c->Title.SortMarker != smNoneEh)
            mask |= columnGroups_.value(c, 1);
    }
    return mask;
}

int TOutgoingDocumentsForm::SignatureFilter() const
{
    return (acShowAffirmationSign->isChecked() ? 1 : 0) | (acShowExecutivesSign->isChecked() ? 2 : 0)
           | (acShowAdjustmentSign->isChecked() ? 4 : 0);
}

void TOutgoingDocumentsForm::SetSignatureFilter(int bits)
{
    acShowAffirmationSign->setChecked(bits & 1);
    acShowExecutivesSign->setChecked(bits & 2);
    acShowAdjustmentSign->setChecked(bits & 4);
}

void TOutgoingDocumentsForm::syncQueryState() const
{
    OutgoingDocumentsQuery& q = *query_;
    q.LastJournals = IntegerListText(LastJournals);
    q.JoinMask = joinMask();
    for (std::size_t i = 0; i < q.PropertyJoins.size(); ++i)
        q.PropertyJoins[i] = BuildAddPropertyJoinSQL(DocumentsGrid, QStringLiteral("AP%1").arg(i + 1),
                                                     QStringLiteral("D.REG_JOURNAL_ID"), QStringLiteral("D.OUTGOING_DOC_ID"));
    q.DocumentsOrderBy = DocumentsGrid->GetOrderByClause();
    q.SignaturesOrderBy = SignaturesGrid->GetOrderByClause();
    q.MailingListOrderBy = MailingListGrid->GetOrderByClause();
    q.ShowAffirmations = acShowAffirmationSign->isChecked();
    q.ShowExecutives = acShowExecutivesSign->isChecked();
    q.ShowAdjustments = acShowAdjustmentSign->isChecked();
}

QString TOutgoingDocumentsForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                               TFilterConditions conditions, TJoins joins, const QString& extraCondition)
{
    syncQueryState();
    return query_->BuildQueryText(fields, orderBy == TOrderBy::With, queryKind.Code(),
                                  conditions == TFilterConditions::With, joins == TJoins::All, extraCondition);
}

void TOutgoingDocumentsForm::SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant&, const Variant&)
{
    if (!query || queryKind.List() != 0)
        return;
    syncQueryState();
    query_->SetQueryParams([query](const QString& name) { return query->FindParam(name); });
}

// ---- Journals ---------------------------------------------------------------------------------

void TOutgoingDocumentsForm::DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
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
        SupportedActions.Add<TDBFPrint>().Add<TDBFPrintPreview>();
    else
        SupportedActions.Remove<TDBFPrint>().Remove<TDBFPrintPreview>();
    updateRecordCommands(present, ShowOutgoingDocEditor.IsRegistered());
}

void TOutgoingDocumentsForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool rebuild)
{
    if (!DocumentsQuery)
        return;
    if (CurrentJournal.HasValue() && ShowOutgoingDocEditor.IsRegistered()) {
        SupportedActions.Add<TDBFAddRecord>();
    } else {
        SupportedActions.Remove<TDBFAddRecord>();
    }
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
    const bool refreshMode = !rebuild && documents->Active() && !documents->RefreshSQL().join(QString()).trimmed().isEmpty();
    const bool details = DetailPanel->isVisible();
    try {
        for (TEXIBQuery* q : {SignaturesQuery, MailingListQuery})
            q->Query()->Close();
        if (!refreshMode) {
            documents->Close();
            const QString fields = DocumentsGrid->GetQueryFields();
            documents->SetSQLText(BuildQueryText(fields, TOrderBy::With, qkList, TFilterConditions::With,
                                                 TJoins::OfVisibleColumns, {}));
            documents->RefreshSQL() = QStringList{BuildQueryText(fields, TOrderBy::Without,
                                                                 TQueryKind::FromCode(OutgoingDocumentsQuery::kRefresh),
                                                                 TFilterConditions::With, TJoins::OfVisibleColumns, {})};
            SetQueryParams(documents, qkList, Variant(), Variant());
            documents->Open();
        } else {
            documents->Refresh();
        }
        if (details) {
            SignaturesQuery->Query()->SetSQLText(BuildQueryText(
                SignaturesGrid->GetQueryFields(), TOrderBy::With, TQueryKind::FromCode(OutgoingDocumentsQuery::kSignatures),
                TFilterConditions::With, TJoins::OfVisibleColumns, {}));
            MailingListQuery->Query()->SetSQLText(BuildQueryText(
                MailingListGrid->GetQueryFields(), TOrderBy::With, TQueryKind::FromCode(OutgoingDocumentsQuery::kMailingList),
                TFilterConditions::With, TJoins::OfVisibleColumns, {}));
        }
    } catch (const EIBError& error) {
        if (LocalDataModule->GetTransaction()->Active())
            LocalDataModule->GetTransaction()->Rollback();
        updateRecordGroup(false);
        ProcessDatabaseError(LocalDataModule, error, kCallerCode, this, {}, isVisible());
        return;
    }
    if (!documents->IsEmpty()) {
        if (TField* today = documents->FindField(QStringLiteral("CURRENT_DATE")); today && !today->IsNull())
            Today = today->AsDateTime();
        Variant& filterKey = Filters->Key;
        const Variant target = filterKey.IsEmpty() ? key : filterKey;
        if (!filterKey.IsEmpty())
            filterKey = Variant();
        if (!target.IsEmpty())
            locateDocument(target);
    }
    updateRecordGroup(!documents->IsEmpty());
    if (details)
        RefreshDetails();
    if (isVisible() && !documents->IsEmpty())
        DocumentsGrid->setFocus();
    DocumentsGrid->SyncCurrentRecord();
}

void TOutgoingDocumentsForm::locateDocument(const Variant& id)
{
    TIBQuery* documents = DocumentsQuery->Query();
    const QString key = QStringLiteral("OUTGOING_DOC_ID");
    // A sorted list shows the document at its place, however far down, and so does any list but
    // after a card stored the document.
    const bool atItsPlace = !storedDocument_ || !DocumentsGrid->GetOrderByClause().trimmed().isEmpty();
    LocateStoredRow(documents, key, id, atItsPlace ? -1 : kStoredRowReach, [&](TIBQuery& one) {
                        const int docId = VarToIntDef(id, 0);
                        if (docId == 0)
                            return false;
                        one.SetSQLText(BuildQueryText(DocumentsGrid->GetQueryFields(), TOrderBy::Without, qkList,
                                                      TFilterConditions::With, TJoins::OfVisibleColumns,
                                                      QStringLiteral("D.OUTGOING_DOC_ID=%1").arg(docId)));
                        SetQueryParams(&one, qkList, Variant(), Variant());
                        one.Open();
                        return true;
                    });
}

// ---- Reports ----------------------------------------------------------------------------------

TOutgoingRegisterPrinter& TOutgoingDocumentsForm::Reports()
{
    if (!reports_)
        reports_ = std::make_unique<TOutgoingRegisterPrinter>(FormPrintContext(this, ServiceQuery, &OnPrepareReportEngine),
                                                              kCallerCode);
    // The current journal changes while the window lives; the printouts read it when they run.
    reports_->SetCurrentJournal(CurrentJournal.HasValue() ? CurrentJournal.Key : Variant());
    return *reports_;
}

void TOutgoingDocumentsForm::showCardsSelector(const QString& caption,
                                               std::function<bool(QWidget*, TDBActionClass, const QString&)> print)
{
    if (isVisible() && !isActiveWindow())
        return;
    if (!CurrentJournal.HasValue()) {
        ShowMessageBox(this, Shsr::_strDontSelectRegJournal, MB_ICONERROR);
        return;
    }
    TCardsSelectorParams params;
    FillRegisterCardsParams(params, this, DocumentsGrid, LastJournals, QStringLiteral("D"), QStringLiteral("OUTGOING_DOC_ID"),
                            QStringLiteral("OUTGOING_DOC_DATE"), QStringLiteral("OUTGOING_DOC_NUM"));
    params.Caption = caption;
    params.PrintRoutine = std::move(print);
    CreateDBExtForm<TCardsSelectorForm>(this, Database, params)->Execute();
}

void TOutgoingDocumentsForm::DoReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    if (isVisible() && !isActiveWindow())
        return;
    if (!CurrentJournal.HasValue()) {
        ShowMessageBox(this, Shsr::_strDontSelectRegJournal, MB_ICONERROR);
        return;
    }
    TCardsSelectorParams params;
    FillRegisterCardsParams(params, this, DocumentsGrid, LastJournals, QStringLiteral("D"), QStringLiteral("OUTGOING_DOC_ID"),
                            QStringLiteral("OUTGOING_DOC_DATE"), QStringLiteral("OUTGOING_DOC_NUM"));
    params.Caption = action ? action->toolTip() : acCommonDocInfo->toolTip();
    ShowDocumentReportDialog(this, actionClass, params, action ? action->text() : acDocumentsRegistry->text(),
                             [this]() -> TDocumentRegisterPrinter& { return Reports(); });
}

// ---- Record actions ---------------------------------------------------------------------------

void TOutgoingDocumentsForm::addRecord()
{
    if (!ServiceQuery || !ShowOutgoingDocEditor.IsRegistered())
        return;
    TOutgoingDocData data;
    TIBQuery* q = openJournalParams();
    if (!q)
        return;
    readCommon(q, data);
    q->Close();
    const TRegJournalWorkParams& journal = data.RegJournalParams;
    const TOutgoingDocEditorDefaults& defaults = CurrentEditorsSettings().OutgoingDocsEditor;
    if (journal.FRegisterDateRestriction.IsFixedToCurrent())
        data.OUTGOING_DOC_DATE = journal.UseOnLineAccounting() ? data.CREATION_DATE : Trunc(data.CREATION_DATE);
    else
        data.OUTGOING_DOC_DATE = Trunc(defaults.DefRegDate != 0 ? defaults.DefRegDateTime : data.CREATION_DATE);
    storeCard(data, true, false);
}

void TOutgoingDocumentsForm::editRecord()
{
    if (!ServiceQuery || !HasRows(DocumentsQuery) || !ShowOutgoingDocEditor.IsRegistered())
        return;
    Variant id;
    DocumentsGrid->GetRecordId(id);
    bool readOnly = true;
    bool lockRefused = false;
    if (!lockForCard(id, readOnly, lockRefused))
        return;
    TOutgoingDocData data;
    TIBQuery* q = openCardData(id);
    if (!q)
        return;
    if (q->IsEmpty()) {
        if (!records_.Commit(records_.Description().EditCode))
            return;
        ShowMessageBox(this, Asr::_msgRecordNotExists, MB_ICONWARNING);
        RefreshRecords(Variant(), nullptr, true);
        return;
    }
    readDocument(q, data);
    readCommon(q, data);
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

void TOutgoingDocumentsForm::storeCard(TOutgoingDocData& data, bool adding, bool readOnly)
{
    const int result = ShowOutgoingDocEditor(data, this, Database, ServiceQuery->Transaction());
    update();
    // The number the card held is given back only once the document that took it is committed
    // or rolled back, so that no other card gets it in between.
    const auto releaseHeld = qScopeGuard([this, &data] {
        releaseHeldNumber(data.HELD_NUMBER, data.HELD_YEAR, data.RegJournalParams.Id,
                          OutgoingDocumentsQuery::FreeNumberProcedures());
    });
    if (result != 1 || readOnly || !data.IsModified()) {
        records_.Rollback();
        return;
    }
    if (!storeDocument(adding, [&data](TIBQuery& q) { setDocumentParams(&q, data); }))
        return;
    DocumentsGrid->setFocus();
    storedDocument_ = true;
    const auto done = qScopeGuard([this] { storedDocument_ = false; });
    RefreshRecords(data.Id, nullptr, true);
}

std::int32_t TOutgoingDocumentsForm::GetCurrentRecordId()
{
    return HasRows(DocumentsQuery) ? IntOf(DocumentsQuery->Query(), "OUTGOING_DOC_ID") : 0;
}
