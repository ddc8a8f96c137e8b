#include "documents/outgoing/register/OutgoingDocumentsForm.h"

#include "properties/AddPropertyColumns.h"
#include "framework/foundation/FreeNumberReservation.h"
#include "framework/foundation/RegisterRows.h"

#include "documents/outgoing/register/OutgoingDocumentsColumns.h"
#include "documents/outgoing/register/OutgoingDocumentsQuery.h"
#include "documents/outgoing/register/OutgoingJournalTransfer.h"
#include "documents/outgoing/register/OutgoingRegisterPrinting.h"
#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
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
#include "framework/grid/DocumentRegisterFrame.h"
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
#include "settings/DefaultFormTemplate.h"
#include "settings/EMailSendParamsEditorForm.h"
#include "settings/FormTemplateSaver.h"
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
#include <QScreen>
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
constexpr int kDefaultSignatureFilter = 1;
// How far past the rows read a stored document is looked for at its own place in an unsorted list.
constexpr int kLocateReach = 1000;

int intOf(TIBQuery* q, const char* name, int def = 0)
{
    TField* f = q->FindField(QString::fromLatin1(name));
    return f && !f->IsNull() ? f->AsInteger() : def;
}

Variant valueOf(TIBQuery* q, const char* name)
{
    TField* f = q->FindField(QString::fromLatin1(name));
    return f ? f->Value() : Variant::Null();
}

bool hasRows(const TEXIBQuery* query)
{
    return query && query->Query()->Active() && !query->Query()->IsEmpty();
}

// Binds each parameter of the detail statement to the same-named field of the master's row.
void bindFromRow(TIBQuery* query, TIBQuery* master)
{
    const bool row = master && master->Active() && !master->IsEmpty();
    for (int i = 0; i < query->ParamCount(); ++i) {
        TParam& p = query->Params(i);
        TField* f = row ? master->FindField(p.Name()) : nullptr;
        p.SetValue(f ? f->Value() : Variant::Null());
    }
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

QAction* plainAction(QWidget* form, const char* name, const QString& caption, const QKeySequence& shortcut = {})
{
    auto* a = new QAction(caption, form);
    a->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) {
        a->setShortcut(shortcut);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    form->addAction(a);
    return a;
}

} // namespace

TOutgoingDocumentsForm::TOutgoingDocumentsForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                               bool modal, TDBFormFilter* openParams)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, modal, openParams),
      QuickFilter(*this, [this]() -> TOutgoingDocFilter& { return *Filter; }),
      Journals(*this, {_strOutgoingDocsTitle, QStringLiteral("2"), false}),
      records_(*this, {QStringLiteral("OUTGOING_DOCUMENTS"), QStringLiteral("OUTGOING_DOC_ID"),
                       QStringLiteral("D.OUTGOING_DOC_ID"), kCallerCode, 0x1B015, 0x1B016, 0x1B017})
{
    setObjectName(QStringLiteral("OutgoingDocumentsForm"));
    HelpContext = 56;
    UserActionsFilter = std::make_unique<TUserActionsSelectorFilter>();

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
    // The export and the analysis of the list over the register's own statement.
    BindFormGridDataHandlers(this, DocumentsGrid, kCallerCode);

    SupportedActions.Add<TDBFRefreshRecords>()
        .Add<TDBFSaveSettings>()
        .Add<TDBFResetSettings>()
        .Add<TDBFClearFilters>()
        .Add<TDBFAddRecord>()
        .Add<TDBFRecordActionsList>()
        .Add<TDBFRecordsCount>()
        .Add<TDBFAdvFiltering>()
        .Add<TDBFMainButtonsState>()
        .Add<TDBFSaveSettingsAsTemplate>()
        .Add<TDBFFormTemplates>()
        .Add<TDBFRegJournals>()
        .Add<TDBFAddRegJournals>();

    const rz::grid::TDocumentRegisterQueries queries =
        rz::grid::MakeDocumentRegisterQueries(LocalDataModule, DocumentsGrid, SignaturesGrid, MailingListGrid,
                                              QStringLiteral("OUTGOING_DOC_ID"), QStringLiteral("MAILING_LIST_ID"));
    DocumentsQuery = queries.Documents;
    SignaturesQuery = queries.Signatures;
    MailingListQuery = queries.MailingList;
    ServiceQuery = queries.Service;
    if (DocumentsQuery) {
        DocumentsQuery->Query()->AfterScroll = [this](TIBQuery*) {
            if (DetailPanel->isVisible() && (SignaturesQuery->Query()->Active() || MailingListQuery->Query()->Active()))
                detailTimer_->start();
        };
    }
    records_.DataModule = LocalDataModule;
    records_.ServiceQuery = ServiceQuery;
    records_.ListStatement = [this](const QString& fields, const QString& extra) {
        return BuildQueryText(fields, TOrderBy::Without, qkList, TFilterConditions::Without, TJoins::OfVisibleColumns, extra);
    };
    records_.ListParams = [this](TIBQuery& q) { SetQueryParams(&q, qkList, Variant(), Variant()); };
    records_.Refresh = [this] { RefreshRecords(Variant(), nullptr, true); };

    Today = Date();
    Journals.Restore();
    ApplyRegJournals();
}

TOutgoingDocumentsForm::~TOutgoingDocumentsForm()
{
    detailTimer_->stop();
    if (DocumentsQuery) {
        DocumentsQuery->Query()->AfterScroll = nullptr;
        DocumentsGrid->SetDataSet(nullptr);
        SignaturesGrid->SetDataSet(nullptr);
        MailingListGrid->SetDataSet(nullptr);
    }
}

// ---- Building ---------------------------------------------------------------------------------

void TOutgoingDocumentsForm::buildWindow()
{
    setWindowTitle(_strOutgoingDocsTitle);
    setWindowIcon(ShellPicture(QStringLiteral("register-outgoing")));
    resize(ScaleValue(716), ScaleValue(374 + 36));
    setMinimumWidth(ScaleValue(700));

    const auto grids = [this](rz::grid::TDocumentRegisterFrame& made) {
        DocumentsBox = made.DocumentsBox;
        SignaturesBox = made.SignaturesBox;
        MailingListBox = made.MailingListBox;
        buildGrids();
    };
    const rz::grid::TDocumentRegisterFrame f = rz::grid::BuildDocumentRegisterFrame(
        *this, FilterBox, _strDocumentsBox, _strSignaturesBox, _strMailingListBox, grids);
    frame_ = f;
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
    acAddRecord = new TDBFAddRecord(w);
    acAddRecord->setShortcut(QKeySequence(Qt::Key_F6));
    acDuplicateRecord = new TDBFDuplicateRecord(w);
    acDuplicateRecord->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F6));
    acDuplicateRecord->setVisible(false);
    acEditRecord = new TDBFEditRecord(w);
    acEditRecord->setShortcut(QKeySequence(Qt::Key_F4));
    acDeleteRecord = new TDBFDeleteRecord(w);
    acDeleteRecord->setShortcut(QKeySequence(Qt::Key_F8));
    acRecordsCount = new TDBFRecordsCount(w);
    acRecordsCount->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    acRecordActionsList = new TDBFRecordActionsList(w);
    acRecordActionsList->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    acActivateDataGrid = new TDBFActivateDataGrid(w);
    acActivateDataGrid->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_L)});
    acRefreshRecords = new TDBFRefreshRecords(w);
    acRefreshRecords->setShortcut(QKeySequence(Qt::Key_F5));
    acClearFilters = new TDBFClearFilters(w);
    acClearFilters->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    acAdvFiltering = new TDBFAdvFiltering(w);
    acAdvFiltering->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F5));
    SetSearchCommandPictures(acRefreshRecords, acClearFilters, acAdvFiltering);
    acSaveSettings = new TDBFSaveSettings(w);
    acResetSettings = new TDBFResetSettings(w);
    acMainButtonsState = new TDBFMainButtonsState(w);
    acPrint = new TDBFPrint(w);
    acPrint->setText(QStringLiteral("Реєстраційно-контрольна картка"));
    acPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    acPrintPreview = new TDBFPrintPreview(w);
    acPrintPreview->setText(QStringLiteral("Попередній перегляд"));
    acPrintPreview->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    acRegJournals = new TDBFRegJournals(w);
    acAddRegJournals = new TDBFAddRegJournals(w);
    acChangeDocRegJournal = new TDBFChangeDocRegJournal(w);
    acCommonDocInfo = new TDBFCommonDocInfo(w);
    acDocumentsRegistry = new TDBFDocumentsRegistry(w);
    rz::pickers::AddWindowActions(w, {acAddRecord, acDuplicateRecord, acEditRecord, acDeleteRecord, acRecordsCount,
                                      acRecordActionsList, acActivateDataGrid, acRefreshRecords, acClearFilters,
                                      acAdvFiltering, acSaveSettings, acResetSettings, acMainButtonsState, acPrint,
                                      acPrintPreview, acRegJournals, acAddRegJournals, acChangeDocRegJournal,
                                      acCommonDocInfo, acDocumentsRegistry});
    acSelRowsCount = new TDBGSelRowsCountAction(w);
    acSortManager = new TDBGSortManagerAction(w);
    acSortManager->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_O));
    acColManager = new TDBGColManagerAction(w);
    acColManager->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_M));
    acDataExport = new TDBGDataExportAction(w);
    acDataAggregate = new TDBGDataAggregateAction(w);
    rz::pickers::AddGridActions(w, nullptr, {acSelRowsCount, acSortManager, acColManager, acDataExport, acDataAggregate});

    acClose = plainAction(w, "acClose", QStringLiteral("Зачинити"), QKeySequence(Qt::Key_Escape));
    acClose->setToolTip(QStringLiteral("Зачинити поточне вікно"));
    connect(acClose, &QAction::triggered, w, &QWidget::close);
    acUserActionsSelector = plainAction(w, "acUserActionsSelector", QStringLiteral("Відбір за діями"),
                                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F5));
    acUserActionsSelector->setToolTip(QStringLiteral("Відбір за діями користувачів"));
    acOriginals = plainAction(w, "acOriginals", QStringLiteral("Оригінали"));
    acOriginals->setShortcuts({QKeySequence(Qt::Key_F12), QKeySequence(Qt::CTRL | Qt::Key_O)});
    acOriginals->setToolTip(QStringLiteral("Оригінали документів"));
    acOriginals->setEnabled(false);
    connect(acOriginals, &QAction::triggered, w, [w] { RunUserAction(w, [w] { w->acOriginalsExecute(); }); });
    acDetailsView = plainAction(w, "acDetailsView", QStringLiteral("Підписи, розсилання"), QKeySequence(Qt::CTRL | Qt::Key_D));
    acDetailsView->setToolTip(QStringLiteral("Показати чи сховати підписи та список розсилання документа"));
    acDetailsView->setCheckable(true);
    connect(acDetailsView, &QAction::triggered, w, [w](bool checked) {
        if (!w->isVisible() || w->isActiveWindow())
            RunUserAction(w, [w, checked] { w->SetDetailsVisible(checked); });
    });
    const auto signAction = [w](const char* name, const QString& caption, const QString& hint, bool checked) {
        QAction* a = plainAction(w, name, caption);
        a->setToolTip(hint);
        a->setCheckable(true);
        a->setChecked(checked);
        connect(a, &QAction::triggered, w, [w] { RunUserAction(w, [w] { w->RefreshRecords(Variant(), nullptr, true); }); });
        return a;
    };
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
    const auto focusAction = [w](const char* name, const QKeySequence& key, TLazyEdit* edit, bool caretAtEnd) {
        QAction* a = plainAction(w, name, QString(), key);
        connect(a, &QAction::triggered, w, [w, edit, caretAtEnd] {
            if (!w->isActiveWindow() || !edit->isEnabled())
                return;
            edit->setFocus();
            if (caretAtEnd)
                edit->end(false);
        });
        return a;
    };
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
    const auto menu = [this](TDBExtGrid* grid, const char* name) {
        auto* m = new QMenu(this);
        m->setObjectName(QString::fromLatin1(name));
        connect(grid, &QWidget::customContextMenuRequested, this, [this, m, grid](const QPoint& at) {
            TDBFCustomAction::UpdateAll();
            m->popup(grid->viewport()->mapToGlobal(at));
        });
        return m;
    };
    DocumentsListPopupMenu = menu(DocumentsGrid, "DocumentsListPopupMenu");
    QMenu* m = DocumentsListPopupMenu;
    m->addActions({acAddRecord, acDuplicateRecord, acEditRecord, acDeleteRecord});
    m->addSeparator();
    m->addAction(acRecordActionsList);
    m->addSeparator();
    m->addActions({acRegJournals, acAddRegJournals});
    m->addSeparator();
    m->addActions({acRecordsCount, acSelRowsCount});
    m->addSeparator();
    QMenu* print = m->addMenu(QStringLiteral("Друк документів"));
    print->setToolTip(QStringLiteral("Формування та друк документів"));
    print->addActions({acPrint, acCommonDocInfo, acDocumentsRegistry});
    m->addAction(acOriginals);
    QMenu* more = m->addMenu(QStringLiteral("Додаткова обробка"));
    more->addAction(acChangeDocRegJournal);
    m->addSeparator();
    m->addActions({acSortManager, acColManager, acAdvFiltering});
    m->addSeparator();
    m->addAction(acDetailsView);
    m->addSeparator();
    m->addAction(acRefreshRecords);

    SignaturesListPopupMenu = menu(SignaturesGrid, "SignaturesListPopupMenu");
    m = SignaturesListPopupMenu;
    m->addAction(acRecordActionsList);
    m->addSeparator();
    m->addAction(acRecordsCount);
    m->addSeparator();
    m->addActions({acSortManager, acColManager});
    m->addSeparator();
    m->addActions({acShowAffirmationSign, acShowExecutivesSign, acShowAdjustmentSign});
    m->addSeparator();
    m->addAction(acRefreshRecords);

    MailingListPopupMenu = menu(MailingListGrid, "MailingListPopupMenu");
    m = MailingListPopupMenu;
    m->addAction(acRecordActionsList);
    m->addSeparator();
    m->addAction(acRecordsCount);
    m->addSeparator();
    m->addActions({acSortManager, acColManager});
    m->addSeparator();
    m->addAction(acRefreshRecords);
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

void TOutgoingDocumentsForm::ShowFormTemplates()
{
    OpenWindowByCode(wcFormTemplates, this, false, nullptr, nullptr, nullptr, false);
}

bool TOutgoingDocumentsForm::IsExtendedFilterActive()
{
    return Filter && Filter->ExtendedFilter.IsActive();
}

QString TOutgoingDocumentsForm::GetTemplatesName() { return kTemplatesName; }

QString TOutgoingDocumentsForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(kSettingsName, !forSaving);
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

void TOutgoingDocumentsForm::SetCurrentJournal(const Variant& id, const QString& name)
{
    Journals.SetCurrent(id, name);
}

void TOutgoingDocumentsForm::ApplyRegJournals()
{
    if (!ServiceQuery) {
        setWindowTitle(_strOutgoingDocsTitle);
        return;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            Journals.Update(*ServiceQuery->Query());
            if (ServiceQuery->Transaction()->Active())
                ServiceQuery->Transaction()->Commit();
            return;
        } catch (const EIBError&) {
            records_.Rollback();
            // The stored journals could not be checked: the first journal of the type takes over.
            Journals.SetCurrent(Variant(), QString());
            LastJournals.clear();
        }
    }
    setWindowTitle(_strOutgoingDocsTitle);
}

void TOutgoingDocumentsForm::SelectCurrentJournal()
{
    if (Journals.ChooseCurrent()) {
        ApplyRegJournals();
        DocumentsGrid->setFocus();
        update();
        RefreshRecords(Variant(), nullptr, true);
    }
}

void TOutgoingDocumentsForm::SelectAdditionalJournals()
{
    if (Journals.ChooseAdditional()) {
        ApplyRegJournals();
        RefreshRecords(Variant(), nullptr, true);
    }
}

void TOutgoingDocumentsForm::DoOtherAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (actionClass == TDBActionClass(typeid(TDBFRegJournals)))
        SelectCurrentJournal();
    else if (actionClass == TDBActionClass(typeid(TDBFAddRegJournals)))
        SelectAdditionalJournals();
    else if (actionClass == TDBActionClass(typeid(TDBFChangeDocRegJournal)))
        ChangeDocRegJournal();
    else if (actionClass == TDBActionClass(typeid(TDBFPrint)) || actionClass == TDBActionClass(typeid(TDBFPrintPreview)))
        showCardsSelector(acPrint->toolTip(),
                          [this](QWidget* dialog, TDBActionClass chosen, const QString& ids) {
                              return Reports().PrintRegisterCards(dialog, chosen, ids);
                          });
}

void TOutgoingDocumentsForm::ChangeDocRegJournal()
{
    TJournalTransferRequest request;
    request.Owner = this;
    request.Database = Database;
    request.DataModule = LocalDataModule;
    request.WriteQuery = ServiceQuery;
    request.CurrentJournal = CurrentJournal.HasValue() ? CurrentJournal.Key : Variant();
    request.SelectedIds = IntegerListText(DocumentsGrid->GetSelectedIds());
    request.PickTarget = OnPickTargetJournal;
    request.Refresh = [this] { RefreshRecords(Variant(), nullptr, true); };
    TransferToJournal(OutgoingJournalTransfer(), request);
}

// ---- Data cycle -------------------------------------------------------------------------------

void TOutgoingDocumentsForm::BeforeAction()
{
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{AddButton, EditButton, DeleteButton, FindButton,
                                                                      ClearFilterButton, AdvFilteringButton})
        UnbindActionButton(b);
}

void TOutgoingDocumentsForm::AfterAction()
{
    BindPictureButton(FindButton, acRefreshRecords);
    BindPictureButton(ClearFilterButton, acClearFilters);
    AdvFilteringButton->setIcon(QIcon());
    acAdvFiltering->Update();
    BindPictureButton(AdvFilteringButton, acAdvFiltering);
    if (MainButtonsShown) {
        BindActionButton(AddButton, acAddRecord);
        BindActionButton(EditButton, acEditRecord);
        BindActionButton(DeleteButton, acDeleteRecord);
    }
}

void TOutgoingDocumentsForm::updateRecordGroup(bool present)
{
    // The card's commands wait for the card; the registration-control card for its printout.
    if (present)
        SupportedActions.Add<TDBFPrint>().Add<TDBFPrintPreview>();
    else
        SupportedActions.Remove<TDBFPrint>().Remove<TDBFPrintPreview>();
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
    if (present && ShowOutgoingDocEditor.IsRegistered())
        SupportedActions.Add<TDBFEditRecord>();
    else
        SupportedActions.Remove<TDBFEditRecord>();
    acOriginals->setEnabled(present && IsWindowRegistered(wcDocOriginalsList));
}

void TOutgoingDocumentsForm::openDetail(TEXIBQuery* detail)
{
    TIBQuery* q = detail->Query();
    q->Close();
    if (q->SQL().join(QString()).trimmed().isEmpty())
        return;
    bindFromRow(q, DocumentsQuery->Query());
    q->Open();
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
    LocateStoredRow(documents, key, id, atItsPlace ? -1 : kLocateReach, [&](TIBQuery& one) {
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

void TOutgoingDocumentsForm::RefreshDetails()
{
    detailTimer_->stop();
    if (!DocumentsQuery || !DetailPanel->isVisible())
        return;
    try {
        openDetail(SignaturesQuery);
        openDetail(MailingListQuery);
    } catch (const EIBError& error) {
        ProcessDatabaseError(LocalDataModule, error, kCallerCode, this, {}, isVisible());
    }
    SignaturesGrid->SyncCurrentRecord();
    MailingListGrid->SyncCurrentRecord();
}

void TOutgoingDocumentsForm::SetDetailsVisible(bool show)
{
    if (DetailPanel->isVisible() == show && details_.Shown() == show)
        return;
    details_.SetShown(show);
    QTimer::singleShot(0, this, [this] { UpdateSizeLimits(); });
    if (acDetailsView->isChecked() != show)
        acDetailsView->setChecked(show);
    if (show) {
        details_.Place(details_.Extent, DocumentsPanel->minimumHeight());
        if (isVisible()) {
            Variant id;
            if (hasRows(DocumentsQuery))
                DocumentsGrid->GetRecordId(id);
            RefreshRecords(id, nullptr, true);
        }
    } else {
        for (TEXIBQuery* q : {SignaturesQuery, MailingListQuery})
            if (q)
                q->Query()->Close();
    }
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

// ---- Counts -----------------------------------------------------------------------------------

void TOutgoingDocumentsForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || !ServiceQuery || !ValidateFilters(Filters))
        return;
    if (!CurrentJournal.HasValue()) {
        ShowMessageBox(this, Shsr::_strDontSelectRegJournal, MB_ICONERROR);
        return;
    }
    // The focused list is counted: a detail list over the current document.
    const QWidget* focus = QApplication::focusWidget();
    const int kind = focus == SignaturesGrid ? OutgoingDocumentsQuery::kSignatures
                     : focus == MailingListGrid ? OutgoingDocumentsQuery::kMailingList
                                                : OutgoingDocumentsQuery::kDocuments;
    auto* report = static_cast<TDBFCustomLocalReportAction*>(action);
    TIBQuery* q = ServiceQuery->Query();
    std::uint64_t result = 0;
    try {
        q->Close();
        q->SetSQLText(BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without, TQueryKind::FromCode(kind),
                                     TFilterConditions::With, TJoins::OfVisibleColumns, {}));
        if (kind == OutgoingDocumentsQuery::kDocuments)
            SetQueryParams(q, qkList, Variant(), Variant());
        else
            bindFromRow(q, DocumentsQuery->Query());
        q->Open();
        TField* f = q->FindField(QStringLiteral("RESULT"));
        result = f && !f->IsNull() ? std::uint64_t(f->AsInt64()) : 0;
        q->Close();
        ServiceQuery->Transaction()->Commit();
    } catch (const EIBError& error) {
        records_.Fail(error, kCallerCode);
        return;
    }
    if (report) {
        report->FormatMessage({Variant::FromInt64(std::int64_t(result))});
        report->SetMessageReady(true);
        report->SetMessageOwner(this);
    }
}

// ---- Record actions ---------------------------------------------------------------------------

void TOutgoingDocumentsForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (actionClass == TDBActionClass(typeid(TDBFDeleteRecord))) {
        if (!hasRows(DocumentsQuery))
            return;
        const bool several = DocumentsGrid->SelectionType() == gstAll || DocumentsGrid->SelectedRows().size() > 1;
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

void TOutgoingDocumentsForm::showRecordLog()
{
    TUserActionsFilter filter;
    Variant id;
    const QWidget* focus = QApplication::focusWidget();
    if (focus == SignaturesGrid) {
        filter.ObjectName = QStringLiteral("DOCUMENT_SIGNATURES_LIST");
        filter.RecordId = SignaturesGrid->GetRecordId(id);
    } else if (focus == MailingListGrid) {
        filter.ObjectName = QStringLiteral("OUTGOING_MAILING_LIST");
        filter.RecordId = MailingListGrid->GetRecordId(id);
    } else {
        filter.ObjectName = QStringLiteral("OUTGOING_DOCUMENTS");
        filter.RecordId = DocumentsGrid->GetRecordId(id);
    }
    OpenWindowByCode(wcUserActions, this, true, &filter, nullptr, nullptr, false);
}

void TOutgoingDocumentsForm::addRecord()
{
    if (!ServiceQuery || !ShowOutgoingDocEditor.IsRegistered())
        return;
    TOutgoingDocData data;
    TIBQuery* q = ServiceQuery->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT CURRENT_TIMESTAMP(0) AS CREATION_DATE,J.* FROM SYS$GETREGJOURNALPARAMS(:ID) J"));
        q->ParamByName(QStringLiteral("ID")).SetValue(CurrentJournal.Key);
        q->Open();
    } catch (const EIBError& error) {
        records_.Fail(error, records_.Description().AddCode);
        return;
    }
    if (q->IsEmpty() || !(intOf(q, "RJ_MAIN_ACCESS_RIGHTS") & 2)) {
        records_.Refuse(_strDocumentAddAcc);
        return;
    }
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
    if (!ServiceQuery || !hasRows(DocumentsQuery) || !ShowOutgoingDocEditor.IsRegistered())
        return;
    Variant id;
    DocumentsGrid->GetRecordId(id);
    const int rowRights = intOf(DocumentsQuery->Query(), "ACCESS_RIGHTS", -1);
    bool readOnly = true;
    bool lockRefused = false;
    if (rowRights & 4) {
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
            return;
        }
    }
    TOutgoingDocData data;
    TIBQuery* q = ServiceQuery->Query();
    try {
        q->Close();
        q->SetSQLText(BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(OutgoingDocumentsQuery::kCardData),
                                     TFilterConditions::Without, TJoins::OfVisibleColumns, {}));
        q->ParamByName(QStringLiteral("ID")).SetValue(id);
        q->Open();
    } catch (const EIBError& error) {
        records_.Fail(error, records_.Description().EditCode);
        return;
    }
    if (q->IsEmpty()) {
        if (!records_.Commit(records_.Description().EditCode))
            return;
        ShowMessageBox(this, Asr::_msgRecordNotExists, MB_ICONWARNING);
        RefreshRecords(Variant(), nullptr, true);
        return;
    }
    readDocument(q, data);
    readCommon(q, data);
    std::uint32_t rights = data.RegJournalParams.FMainAccessRights & std::uint32_t(intOf(q, "ACCESS_RIGHTS", -1));
    if (lockRefused)
        rights &= ~std::uint32_t(2 | 4);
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
    struct TReleaseHeld {
        TOutgoingDocumentsForm* form;
        TOutgoingDocData& data;
        ~TReleaseHeld()
        {
            if (data.HELD_YEAR == 0 || !form->LocalDataModule)
                return;
            TFreeNumberReservation held(OutgoingDocumentsQuery::FreeNumberProcedures(), form->records_.Description().AddCode);
            held.Hold(data.HELD_NUMBER, data.HELD_YEAR);
            held.Release(form->LocalDataModule, data.RegJournalParams.Id, form, true);
            data.HELD_NUMBER = held.Number();
            data.HELD_YEAR = held.Year();
        }
    } releaseHeld{this, data};
    if (result != 1 || readOnly || !data.IsModified()) {
        records_.Rollback();
        return;
    }
    const std::int32_t code = adding ? records_.Description().AddCode : records_.Description().EditCode;
    TIBQuery* q = ServiceQuery->Query();
    try {
        q->Close();
        q->SetSQLText(BuildQueryText(QString(), TOrderBy::Without,
                                     TQueryKind::FromCode(adding ? OutgoingDocumentsQuery::kInsertDocument
                                                                 : OutgoingDocumentsQuery::kUpdateDocument),
                                     TFilterConditions::Without, TJoins::OfVisibleColumns, {}));
        setDocumentParams(q, data);
        q->ExecSQL();
    } catch (const EIBError& error) {
        records_.Fail(error, code);
        return;
    }
    if (!records_.Commit(code))
        return;
    DocumentsGrid->setFocus();
    storedDocument_ = true;
    const auto done = qScopeGuard([this] { storedDocument_ = false; });
    RefreshRecords(data.Id, nullptr, true);
}

void TOutgoingDocumentsForm::DocumentsGridDblClick()
{
    TDBFCustomAction::UpdateAll();
    if ((QApplication::keyboardModifiers() & Qt::ControlModifier) && acOriginals->isEnabled())
        acOriginals->trigger();
    else if (acEditRecord->isEnabled())
        acEditRecord->trigger();
}

void TOutgoingDocumentsForm::acOriginalsExecute()
{
    if (isVisible() && !isActiveWindow())
        return;
    if (!OriginalsEnabled) {
        ShowMessageBox(this, Asr::_msgModuleFunctionDontExists, MB_ICONWARNING);
        return;
    }
    if (!hasRows(DocumentsQuery) || !ServiceQuery)
        return;
    DocumentsGrid->clearSelection();
    Variant id;
    DocumentsGrid->GetRecordId(id);
    TDocOriginalsFilter filter;
    filter.MailParamsProvider = AskEMailSendParams;
    TIBQuery* q = ServiceQuery->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral(
            "SELECT AR.ACCESS_RIGHTS,D.DOC_TYPE_NAME,D.OUTGOING_DOC_INDEX,D.OUTGOING_DOC_DATE FROM OUTGOING_DOCUMENTS_VIEW D "
            "LEFT JOIN WF$GETOUTGOINGDOCACCESSRIGHTS(D.REG_JOURNAL_ID,D.OUTGOING_DOC_ID,D.OUTGOING_DOC_DATE,D.DOC_TYPE_ID,"
            "D.NOMENCLATURE_ID) AR ON 1=1 WHERE D.OUTGOING_DOC_ID=:ID"));
        q->ParamByName(QStringLiteral("ID")).SetValue(id);
        q->Open();
        if (q->IsEmpty()) {
            records_.Rollback();
            return;
        }
        const QString type = VarToStrDef(valueOf(q, "DOC_TYPE_NAME"), QString());
        const QString title = Format(_strDocTitleTemplate, {Variant(type), valueOf(q, "OUTGOING_DOC_INDEX"),
                                                            Variant(DateToStr(VarToDateTimeDef(valueOf(q, "OUTGOING_DOC_DATE"), 0)))});
        filter.DocumentKind = 2;
        filter.DocumentId = id;
        filter.Caption = Format(_strDocOriginalCaption, {Variant(title)});
        filter.DefaultName = type;
        const int rights = intOf(q, "ACCESS_RIGHTS", 0);
        filter.ReadOnly = !(rights & (2 | 4));
        filter.ReferenceDate = Today;
        q->Close();
        ServiceQuery->Transaction()->Commit();
    } catch (const EIBError& error) {
        records_.Fail(error, kCallerCode);
        return;
    }
    OpenWindowByCode(wcDocOriginalsList, this, true, &filter, nullptr, nullptr, false);
    if (OriginalsMarkIsStale(filter, DocumentsQuery->Query())) {
        update();
        RefreshRecords(id, this, false);
    }
}

// ---- Settings ---------------------------------------------------------------------------------

void TOutgoingDocumentsForm::SetSettings(const TDBExtFormSettings&)
{
    SaveFlags |= sfExtendedFilters;
}

void TOutgoingDocumentsForm::SetShowMainButtons(bool show)
{
    if (show == MainButtonsShown)
        return;
    for (QPushButton* b : {AddButton, EditButton, OriginalsButton, DeleteButton, CloseButton})
        b->setVisible(show);
    MainButtonsShown = show;
    AfterAction();
}

void TOutgoingDocumentsForm::SaveSettingsAsTemplate()
{
    SaveFormTemplate(this, Database, nullptr);
}

void TOutgoingDocumentsForm::LoadSettings(TBaseRegistryController* store)
{
    std::unique_ptr<TBaseRegistryController> own;
    if (!store) {
        const QString path = GetSettingsPath(false);
        if (path.isEmpty())
            return;
        own = CreateRegistryController(LocalDataModule, Settings.StoreKind != 0);
        if (!own || !own->OpenKey(path, true))
            return;
        store = own.get();
    }
    // A window without a saved state takes the database's default template for this screen.
    if (ServiceQuery && store->GetTotalItemsCount() <= 2) {
        const QSize screen = this->screen() ? this->screen()->size() : QSize(1024, 768);
        try {
            if (auto templateStore = OpenDefaultFormTemplate(*ServiceQuery->Query(), Database, GetTemplatesName(), screen)) {
                own = std::move(templateStore);
                store = own.get();
            }
            ServiceQuery->Transaction()->Commit();
        } catch (const EIBError& error) {
            records_.Fail(error, kCallerCode);
        }
    }
    TDBExtForm::LoadSettings(store);
    if (SaveFlags & sfSize) {
        if (store->ValueExists(QStringLiteral("DetailsHeight")))
            details_.Extent = ScaleValue(store->ReadInteger(QStringLiteral("DetailsHeight")));
        if (store->ValueExists(QStringLiteral("MailingListWidth"))) {
            mailing_.Extent = ScaleValue(store->ReadInteger(QStringLiteral("MailingListWidth")));
            mailing_.Place(mailing_.Extent, SignaturesPanel->minimumWidth());
        }
    }
    if (SaveFlags & sfElements) {
        if (store->ValueExists(QStringLiteral("ShowDetails"))
            && store->ReadBool(QStringLiteral("ShowDetails")) != acDetailsView->isChecked())
            acDetailsView->trigger();
        std::int32_t signatures = kDefaultSignatureFilter;
        store->ReadIntegerDef(QStringLiteral("SignatureFilter"), signatures, kDefaultSignatureFilter);
        SetSignatureFilter(signatures);
    }
}

void TOutgoingDocumentsForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    if (!flags)
        return;
    const QString path = GetSettingsPath(false);
    if (!store && path.isEmpty())
        return;
    TDBExtForm::SaveSettings(flags, store);
    if (!SupportedActions.Contains<TDBFSaveSettings>() || !Settings.SaveFormSize)
        return;
    std::unique_ptr<TBaseRegistryController> own;
    if (!store) {
        own = CreateRegistryController(LocalDataModule, Settings.StoreKind != 0);
        if (!own || !own->OpenKey(path, true))
            return;
        store = own.get();
    }
    if (flags & sfElements) {
        store->WriteBool(QStringLiteral("ShowDetails"), acDetailsView->isChecked());
        store->WriteInteger(QStringLiteral("SignatureFilter"), SignatureFilter());
    }
    if (flags & sfSize) {
        store->WriteInteger(QStringLiteral("DetailsHeight"), UnscaleValue(details_.Size()));
        store->WriteInteger(QStringLiteral("MailingListWidth"), UnscaleValue(mailing_.Size()));
    }
}

void TOutgoingDocumentsForm::DoClose(TCloseAction&)
{
    Journals.Save();
}
