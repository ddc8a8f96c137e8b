#include "documents/dispositive/DispositiveDocumentsAccForm.h"

#include "documents/dispositive/DispositiveDocumentsColumns.h"
#include "documents/dispositive/DispositiveDocumentsQuery.h"
#include "documents/dispositive/DispositiveRegisterParts.h"
#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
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
#include "framework/grid/DocumentRegisterFrame.h"
#include "framework/grid/RegisterColumns.h"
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
#include "settings/DefaultFormTemplate.h"
#include "settings/EMailSendParamsEditorForm.h"
#include "settings/FormTemplateSaver.h"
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
#include <QScreen>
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
// How many rows a list of no defined order reads on the way to a document a card has just stored.
constexpr int kLocateReach = 1000;
const QString kTemplatesName = QStringLiteral("DispositiveDocAccounting");
const QString kDateMask = QStringLiteral("!99/99/9999;0; ");
constexpr std::int32_t kCallerCode = 0xB01C;
// The detail lists follow the documents after a short pause of their moves.
constexpr int kDetailDelay = 60;
constexpr int kDefaultSignatureFilter = 2;

// The creation time and the journal's work parameters of the row of the card statements.
void readJournal(TIBQuery* q, TDispositiveDocData& data)
{
    data.CREATION_DATE = q->FieldByName(QStringLiteral("CREATION_DATE")).Value().ToDateTime();
    ReadRegJournalWorkParams(q, data.RegJournalParams);
}

Variant valueOf(TIBQuery* q, const char* name)
{
    TField* f = q->FindField(QString::fromLatin1(name));
    return f ? f->Value() : Variant::Null();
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

TDispositiveDocumentsAccForm::TDispositiveDocumentsAccForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                               bool modal, TDBFormFilter* openParams)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, modal, openParams),
      QuickFilter(*this, [this]() -> TDispositiveDocFilter& { return *Filter; }),
      Journals(*this, {_strDispositiveDocsTitle, QStringLiteral("3"), false}),
      records_(*this, {QStringLiteral("DISPOSITIVE_DOCUMENTS"), QStringLiteral("DISPOSITIVE_DOC_ID"),
                       QStringLiteral("D.DISPOSITIVE_DOC_ID"), kCallerCode, 0x1B01C, 0x1B01D, 0x1B01E})
{
    setObjectName(QStringLiteral("DispositiveDocumentsAccForm"));
    HelpContext = 73;
    UserActionsFilter = std::make_unique<TUserActionsSelectorFilter>();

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
                                              QStringLiteral("DISPOSITIVE_DOC_ID"), QStringLiteral("DISPOSITIVE_MAILING_LIST_ID"));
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

TDispositiveDocumentsAccForm::~TDispositiveDocumentsAccForm()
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

void TDispositiveDocumentsAccForm::buildWindow()
{
    setWindowTitle(_strDispositiveDocsTitle);
    setWindowIcon(ShellPicture(QStringLiteral("register-dispositive")));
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
    acPrint->setText(QStringLiteral("Друк"));
    acPrint->setToolTip(QStringLiteral("Друк реєстраційно-контрольної картки"));
    acPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    acPrint->setVisible(false);
    acPrintPreview = new TDBFPrintPreview(w);
    acPrintPreview->setText(QStringLiteral("Попередній перегляд"));
    acPrintPreview->setToolTip(QStringLiteral("Попередній перегляд реєстраційно-контрольної картки"));
    acPrintPreview->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    acPrintPreview->setVisible(false);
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
    acContentFiltering = focusAction("acContentFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), ContentEdit, true);

    AfterAction();
    BindActionButton(OriginalsButton, acOriginals);
    BindActionButton(CloseButton, acClose);
}

void TDispositiveDocumentsAccForm::buildMenus()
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
    m->addActions({acShowAffirmationSign, acShowControlSign, acShowExecutivesSign, acShowAdjustmentSign});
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

void TDispositiveDocumentsAccForm::ShowFormTemplates()
{
    OpenWindowByCode(wcFormTemplates, this, false, nullptr, nullptr, nullptr, false);
}

bool TDispositiveDocumentsAccForm::IsExtendedFilterActive()
{
    return Filter && Filter->ExtendedFilter.IsActive();
}

QString TDispositiveDocumentsAccForm::GetTemplatesName() { return kTemplatesName; }

QString TDispositiveDocumentsAccForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(kSettingsName, !forSaving);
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

void TDispositiveDocumentsAccForm::SetCurrentJournal(const Variant& id, const QString& name)
{
    Journals.SetCurrent(id, name);
}

void TDispositiveDocumentsAccForm::ApplyRegJournals()
{
    if (!ServiceQuery) {
        setWindowTitle(_strDispositiveDocsTitle);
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
    setWindowTitle(_strDispositiveDocsTitle);
}

void TDispositiveDocumentsAccForm::SelectCurrentJournal()
{
    if (Journals.ChooseCurrent()) {
        ApplyRegJournals();
        DocumentsGrid->setFocus();
        update();
        RefreshRecords(Variant(), nullptr, true);
    }
}

void TDispositiveDocumentsAccForm::SelectAdditionalJournals()
{
    if (Journals.ChooseAdditional()) {
        ApplyRegJournals();
        RefreshRecords(Variant(), nullptr, true);
    }
}

void TDispositiveDocumentsAccForm::DoOtherAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (actionClass == TDBActionClass(typeid(TDBFRegJournals)))
        SelectCurrentJournal();
    else if (actionClass == TDBActionClass(typeid(TDBFAddRegJournals)))
        SelectAdditionalJournals();
    else if (actionClass == TDBActionClass(typeid(TDBFChangeDocRegJournal)))
        ChangeDocRegJournal();
}

void TDispositiveDocumentsAccForm::ChangeDocRegJournal()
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
    TransferToJournal(DispositiveJournalTransfer(), request);
}

// ---- Data cycle -------------------------------------------------------------------------------

void TDispositiveDocumentsAccForm::BeforeAction()
{
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{AddButton, EditButton, DeleteButton, FindButton,
                                                                      ClearFilterButton, AdvFilteringButton})
        UnbindActionButton(b);
}

void TDispositiveDocumentsAccForm::AfterAction()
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

void TDispositiveDocumentsAccForm::updateRecordGroup(bool present)
{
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
    if (present && ShowDispositiveDocEditor.IsRegistered())
        SupportedActions.Add<TDBFEditRecord>();
    else
        SupportedActions.Remove<TDBFEditRecord>();
    acOriginals->setEnabled(present && IsWindowRegistered(wcDocOriginalsList));
}

int TDispositiveDocumentsAccForm::focusLevel() const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus == SignaturesGrid ? 1 : focus == MailingListGrid ? 2 : 0;
}

void TDispositiveDocumentsAccForm::openDetail(TEXIBQuery* detail)
{
    TIBQuery* q = detail->Query();
    q->Close();
    if (q->SQL().join(QString()).trimmed().isEmpty())
        return;
    BindFromRow(q, DocumentsQuery->Query());
    q->Open();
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
            LocateStoredRow(documents, QStringLiteral("DISPOSITIVE_DOC_ID"), target, atItsPlace ? -1 : kLocateReach, [&](TIBQuery& one) {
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

void TDispositiveDocumentsAccForm::RefreshDetails()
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

void TDispositiveDocumentsAccForm::SetDetailsVisible(bool show)
{
    if (DetailPanel->isVisible() == show && details_.Shown() == show)
        return;
    details_.SetShown(show);
    if (acDetailsView->isChecked() != show)
        acDetailsView->setChecked(show);
    if (show) {
        details_.Place(details_.Extent, DocumentsPanel->minimumHeight());
        if (isVisible()) {
            Variant id;
            if (HasRows(DocumentsQuery))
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

// ---- Counts -----------------------------------------------------------------------------------

void TDispositiveDocumentsAccForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || !ServiceQuery || !ValidateFilters(Filters))
        return;
    if (!CurrentJournal.HasValue()) {
        ShowMessageBox(this, Shsr::_strDontSelectRegJournal, MB_ICONERROR);
        return;
    }
    // The focused list is counted: a detail list over the current document.
    const QWidget* focus = QApplication::focusWidget();
    const int kind = focus == SignaturesGrid ? DispositiveDocumentsQuery::kSignatures
                     : focus == MailingListGrid ? DispositiveDocumentsQuery::kMailingList
                                                : DispositiveDocumentsQuery::kDocuments;
    auto* report = static_cast<TDBFCustomLocalReportAction*>(action);
    TIBQuery* q = ServiceQuery->Query();
    std::uint64_t result = 0;
    try {
        q->Close();
        q->SetSQLText(BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without, TQueryKind::FromCode(kind),
                                     TFilterConditions::With, TJoins::OfVisibleColumns, {}));
        if (kind == DispositiveDocumentsQuery::kDocuments)
            SetQueryParams(q, qkList, Variant(), Variant());
        else
            BindFromRow(q, DocumentsQuery->Query());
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

void TDispositiveDocumentsAccForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (actionClass == TDBActionClass(typeid(TDBFDeleteRecord))) {
        if (!HasRows(DocumentsQuery))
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

void TDispositiveDocumentsAccForm::showRecordLog()
{
    TUserActionsFilter filter;
    Variant id;
    const QWidget* focus = QApplication::focusWidget();
    if (focus == SignaturesGrid) {
        filter.ObjectName = QStringLiteral("DOCUMENT_SIGNATURES_LIST");
        filter.RecordId = SignaturesGrid->GetRecordId(id);
    } else if (focus == MailingListGrid) {
        filter.ObjectName = QStringLiteral("DISPOSITIVE_MAILING_LIST");
        filter.RecordId = MailingListGrid->GetRecordId(id);
    } else {
        filter.ObjectName = QStringLiteral("DISPOSITIVE_DOCUMENTS");
        filter.RecordId = DocumentsGrid->GetRecordId(id);
    }
    OpenWindowByCode(wcUserActions, this, true, &filter, nullptr, nullptr, false);
}

void TDispositiveDocumentsAccForm::addRecord()
{
    if (!ServiceQuery || !ShowDispositiveDocEditor.IsRegistered())
        return;
    TDispositiveDocData data;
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
    if (q->IsEmpty() || !(IntOf(q, "RJ_MAIN_ACCESS_RIGHTS") & 2)) {
        records_.Refuse(_strDocumentAddAcc);
        return;
    }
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
    const int rowRights = IntOf(DocumentsQuery->Query(), "ACCESS_RIGHTS", -1);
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
    TDispositiveDocData data;
    TIBQuery* q = ServiceQuery->Query();
    try {
        q->Close();
        q->SetSQLText(BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(DispositiveDocumentsQuery::kCardData),
                                     TFilterConditions::Without, TJoins::OfVisibleColumns, {}));
        q->ParamByName(QStringLiteral("ID")).SetValue(id);
        q->Open();
    } catch (const EIBError& error) {
        records_.Fail(error, records_.Description().EditCode);
        return;
    }
    if (q->IsEmpty()) {
        // The document vanished meanwhile: the lock taken for it goes with the rollback.
        records_.Rollback();
        ShowMessageBox(this, Asr::_msgRecordNotExists, MB_ICONWARNING);
        RefreshRecords(Variant(), nullptr, true);
        return;
    }
    DispositiveDocumentsQuery::ReadDocument(*q, data);
    readJournal(q, data);
    std::uint32_t rights = data.RegJournalParams.FMainAccessRights & std::uint32_t(IntOf(q, "ACCESS_RIGHTS", -1));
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

void TDispositiveDocumentsAccForm::storeCard(TDispositiveDocData& data, bool adding, bool readOnly)
{
    const int result = ShowDispositiveDocEditor(data, this, Database, ServiceQuery->Transaction());
    update();
    // The number the card held is given back only once the document that took it is committed
    // or rolled back, so that no other card gets it in between.
    struct TReleaseHeld {
        TDispositiveDocumentsAccForm* form;
        TDispositiveDocData& data;
        ~TReleaseHeld()
        {
            if (data.HELD_YEAR == 0 || !form->LocalDataModule)
                return;
            TFreeNumberReservation held(DispositiveDocumentsQuery::FreeNumberProcedures(), form->records_.Description().AddCode);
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
                                     TQueryKind::FromCode(adding ? DispositiveDocumentsQuery::kInsertDocument
                                                                 : DispositiveDocumentsQuery::kUpdateDocument),
                                     TFilterConditions::Without, TJoins::OfVisibleColumns, {}));
        DispositiveDocumentsQuery::SetDocumentParams(*q, data);
        q->ExecSQL();
    } catch (const EIBError& error) {
        records_.Fail(error, code);
        return;
    }
    if (!records_.Commit(code))
        return;
    DocumentsGrid->setFocus();
    // A new document is read with the list again; an edited one is read again in place.
    RefreshRecords(data.Id, this, adding);
}

void TDispositiveDocumentsAccForm::DocumentsGridDblClick()
{
    TDBFCustomAction::UpdateAll();
    if ((QApplication::keyboardModifiers() & Qt::ControlModifier) && acOriginals->isEnabled())
        acOriginals->trigger();
    else if (acEditRecord->isEnabled())
        acEditRecord->trigger();
}

void TDispositiveDocumentsAccForm::acOriginalsExecute()
{
    if (isVisible() && !isActiveWindow())
        return;
    if (!OriginalsEnabled) {
        ShowMessageBox(this, Asr::_msgModuleFunctionDontExists, MB_ICONWARNING);
        return;
    }
    if (!HasRows(DocumentsQuery) || !ServiceQuery)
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
            "SELECT AR.ACCESS_RIGHTS,D.DOC_TYPE_NAME,D.DISPOSITIVE_DOC_INDEX,D.DISPOSITIVE_DOC_DATE FROM DISPOSITIVE_DOCUMENTS_VIEW D "
            "LEFT JOIN WF$GETDISPDOCACCESSRIGHTS(D.REG_JOURNAL_ID,D.DISPOSITIVE_DOC_ID,D.DISPOSITIVE_DOC_DATE,D.DOC_TYPE_ID,"
            "D.NOMENCLATURE_ID) AR ON 1=1 WHERE D.DISPOSITIVE_DOC_ID=:ID"));
        q->ParamByName(QStringLiteral("ID")).SetValue(id);
        q->Open();
        if (q->IsEmpty()) {
            records_.Rollback();
            return;
        }
        const QString type = VarToStrDef(valueOf(q, "DOC_TYPE_NAME"), QString());
        const QString title = Format(_strDocTitleTemplate, {Variant(type), valueOf(q, "DISPOSITIVE_DOC_INDEX"),
                                                            Variant(DateToStr(VarToDateTimeDef(valueOf(q, "DISPOSITIVE_DOC_DATE"), 0)))});
        filter.DocumentKind = 3;
        filter.DocumentId = id;
        filter.Caption = Format(_strDocOriginalCaption, {Variant(title)});
        filter.DefaultName = type;
        const int rights = IntOf(q, "ACCESS_RIGHTS", 0);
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

void TDispositiveDocumentsAccForm::SetSettings(const TDBExtFormSettings&)
{
    SaveFlags |= sfExtendedFilters;
}

void TDispositiveDocumentsAccForm::SetShowMainButtons(bool show)
{
    if (show == MainButtonsShown)
        return;
    for (QPushButton* b : {AddButton, EditButton, OriginalsButton, DeleteButton, CloseButton})
        b->setVisible(show);
    MainButtonsShown = show;
    AfterAction();
}

void TDispositiveDocumentsAccForm::SaveSettingsAsTemplate()
{
    SaveFormTemplate(this, Database, nullptr);
}

void TDispositiveDocumentsAccForm::LoadSettings(TBaseRegistryController* store)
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

void TDispositiveDocumentsAccForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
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

void TDispositiveDocumentsAccForm::DoClose(TCloseAction&)
{
    Journals.Save();
}
