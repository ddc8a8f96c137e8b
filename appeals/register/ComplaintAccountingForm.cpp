#include "appeals/register/ComplaintAccountingForm.h"

#include "appeals/register/ComplExtendedFilterConditions.h"
#include "appeals/register/ComplaintsJournalTransfer.h"
#include "appeals/register/ComplaintsRegisterPrinting.h"
#include "appeals/register/Crsr.h"
#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DialogActions.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/HardMultiSelector.h"
#include "framework/pickers/MultiDataSelectorForm.h"
#include "framework/pickers/ListWindowParts.h"
#include "lookups/CommonListLookUps.h"
#include "lookups/Disr.h"
#include "lookups/RegJournalsChoice.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"
#include "reports/engine/CardsSelector.h"
#include "reports/engine/Periodselectorrep.h"
#include "settings/FormTemplateSaver.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Casr.h"
#include "shell/Clientactions.h"
#include "shell/Commontypes.h"
#include "shell/Csr.h"
#include "shell/Editorlaunchers.h"
#include "shell/Messageeditor.h"
#include "shell/Reportdialoglaunchers.h"
#include "shell/Systemversionchecker.h"
#include "shell/Mainimages.h"
#include "shell/Windowdispatcher.h"
#include "lookups/PersonalizedLookUps.h"
#include "shell/Appealrecords.h"
#include "tasks/stages/Taskdata.h"
#include "tasks/stages/Taskeditorlaunchers.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

#define RS(text) ResourceString("ComplaintAccounting", text)
const ResourceString _strRoradozuroTitle = RS("Реєстр звернень громадян");
const ResourceString _strMainRegJournalSelect = RS("Вибір поточного реєстраційного журналу");
const ResourceString _strFilterBox = RS("Фільтр");
const ResourceString _strRoradozuroBox = RS("Перелік звернень");
const ResourceString _strQuestionsBox = RS("Перелік порушених питань");
const ResourceString _strTasksContentBox = RS("Зміст доручень");
const ResourceString _strTasksBox = RS("Поточні доручення по зверненню");
const ResourceString _strMainExecutives = RS("Доручення основного контролю");
const ResourceString _strAddExecutives = RS("Доручення додаткового контролю");
const ResourceString _strCurrentExecutives = RS("Поточні доручення");
const ResourceString _strAllExecutives = RS("Всі доручення");
const ResourceString _strExecutivesByQuesion = RS("по питанню");
const ResourceString _strExecutivesByComplaint = RS("по зверненню");
const ResourceString _strDocumentMDC = RS("Ви дійсно бажаєте видалити обрані документи?");
const ResourceString _strDocumentDC = RS("Ви дійсно бажаєте видалити обраний документ?");
const ResourceString _strDocumentMDCAcc = RS("Ви не маєте прав на видалення одного з обраних документів.");
const ResourceString _strDocumentDCAcc = RS("Ви не маєте прав на видалення обраного документа.");
const ResourceString _strDocumentEM4 =
    RS("Деякі з обраних документів не можуть бути видалені тому, що на них є посилання інших документів.");
const ResourceString _strDocumentEM3 =
    RS("Обраний документ не може бути видалений тому, що на нього є посилання інших документів.");
const ResourceString _strDocumentEM2 =
    RS("Деякі з обраних документів не можуть бути видалені тому, що по них вже сформовані доручення.");
const ResourceString _strDocumentEM1 =
    RS("Обраний документ не може бути видалений тому, що по ньому вже сформовані доручення.");
const ResourceString _strDocumentDupC = RS("Ви дійсно бажаєте дублювати обраний документ?");
const ResourceString _strDocTitleTemplate = RS("%1 від %2");
const ResourceString _strDocTitleTemplate22 = RS("%1 %2 від %3, %4");
const ResourceString _strComplaintModeList = RS("Пропозиція\r\nЗаява\r\nСкарга\r\nІнформаційний запит");
const ResourceString _strComplaintKindKeyList = RS("У\r\nП\r\nТ");
const ResourceString _strComplaintModeKeyList = RS("П\r\nЗ\r\nС\r\nІ");
const ResourceString _strComplaintTypeKeyList = RS("І\r\nК\r\nА");
const ResourceString _strComplQuestionRepeatedlyKeyList = RS("Пр\r\nПв\r\nНр");
const ResourceString _strGenderKeyList = RS("Ч\r\nЖ\r\nН");
const ResourceString _strRoradozurOtagesKeyList = RS("Ф\r\nВ\r\nД\r\nЗ");
const ResourceString _strRoradozurOtagesList = RS("Формування\r\nВиконання\r\nДодатковий контроль\r\nЗачинене");
const ResourceString _strComplaintExecutionOverdue = RS("Виконання по зверненню прострочене");
const ResourceString _strTaskExtExecutionOverdue = RS("Виконання по зовнішніх дорученнях прострочене");
const ResourceString _strTaskMCExecutionOverdue = RS("Виконання по дорученнях основного контролю прострочене");
const ResourceString _strTaskACExecutionOverdue = RS("Виконання по дорученнях додаткового контролю прострочене");
const ResourceString _strComplaintHasOriginals = RS("Присутні оригінали звернення");
const ResourceString _strComplQuestionExecutionOverdue = RS("Виконання по питанню звернення прострочене");
const ResourceString _strTaskExecutionOverdue = RS("Виконання по дорученню прострочене");
const ResourceString _strTaskDocumentsHaveOriginals = RS("Присутні оригінали документів по дорученню");
const ResourceString _strTaskExecutiveTypesKeyList = RS("В\r\nС\r\nД");
const ResourceString _strAddProperty = RS("Додатковий реквізит");
const ResourceString _strNone = RS("");
#undef RS

const QString kSettingsName = QStringLiteral("ComplaintAccounting");
const QString kDateMask = QStringLiteral("!99/99/9999;0; ");
const QString kContentSQL =
    QStringLiteral("SELECT * FROM COMPL$GETCOMPLAINTCONTENT(:CONTENTTYPE,:CONTENTELEMENTID,:CONTENTTEMPLATE)");
constexpr std::int32_t kCallerCode = 0xB000;
constexpr std::int32_t kDeleteCode = 0x1B002;
constexpr int kContentDelay = 150;
// The detail lists follow their master after a short pause of its moves.
constexpr int kDetailDelay = 60;

QStringList lines(const QString& text)
{
    return QString(text).remove(u'\r').split(u'\n');
}

int intOf(TIBQuery* q, const char* name, int def = 0)
{
    TField* f = q->FindField(QString::fromLatin1(name));
    return f && !f->IsNull() ? f->AsInteger() : def;
}

bool hasRows(const TEXIBQuery* q)
{
    return q && q->Query()->Active() && !q->Query()->IsEmpty();
}

// Each parameter of the query takes the same-named column of the master's current row (Null
// without a row or a column), as a detail list does.
void bindFromRow(TIBQuery* q, TIBQuery* master)
{
    const bool row = master && master->Active() && !master->IsEmpty();
    for (int i = 0; i < q->ParamCount(); ++i) {
        TParam& p = q->Params(i);
        TField* f = row ? master->FindField(p.Name()) : nullptr;
        p.SetValue(f ? f->Value() : Variant::Null());
    }
}

QAction* checkAction(QWidget* form, const char* name, const QString& caption, int tag, bool checked,
                     QActionGroup* group = nullptr)
{
    auto* a = new QAction(caption, form);
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    a->setChecked(checked);
    SetComponentTag(a, tag);
    if (group)
        group->addAction(a);
    return a;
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

QString TComplaintAccountingForm::DefaultTaskContentTemplate()
{
    return QStringLiteral("\t[FULLDATE] - [AUTHOR]\r\n[CONTENT]\r\n");
}

TComplaintAccountingForm::TComplaintAccountingForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                                   bool modal, TDBFormFilter* openParams)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, modal, openParams)
{
    setObjectName(QStringLiteral("ComplaintAccountingForm"));
    HelpContext = 3;
    TasksFilter = 319;
    TaskContentType = 65;
    TaskContentTemplate = DefaultTaskContentTemplate();

    buildWindow();
    buildActions();
    buildMenus();

    OriginalsModulePresent = database && CheckProgramUnitVersion(database, QStringLiteral("ORIG2"), 1) == puvEqual;

    RoradozuroFilter = new TRoradozuroFilter(LocalDataModule, Settings.StoreKind != 0);
    Filters = RoradozuroFilter;
    query_ = std::make_unique<ComplaintsRegisterQuery>(*RoradozuroFilter);

    // Appeals under a higher organisation's control are drawn red, and so are external tasks.
    RoradozuroGrid->OnGetCellParams = [](TDBExtGrid* grid, TDBExtGridColumn*, int row, TGridCellParams& params) {
        TIBQuery* q = grid->DataSet();
        if (!q || q->IsEmpty())
            return;
        TField* f = q->FindField(QStringLiteral("HIGH_CONTROL"));
        const int index = f ? f->Index() : -1;
        if (index >= 0 && q->RowValue(row, index).ToInt() == 1)
            params.FontColor = Qt::red;
    };
    TasksGrid->OnGetCellParams = [](TDBExtGrid* grid, TDBExtGridColumn*, int row, TGridCellParams& params) {
        TIBQuery* q = grid->DataSet();
        if (!q || q->IsEmpty())
            return;
        TField* f = q->FindField(QStringLiteral("IS_EXTERNAL"));
        if (f && q->RowValue(row, f->Index()).ToInt() == 1)
            params.FontColor = Qt::red;
    };
    QuestionsGrid->OnGetCellParams = [](TDBExtGrid* grid, TDBExtGridColumn* column, int row, TGridCellParams& params) {
        TIBQuery* q = grid->DataSet();
        if (!q || q->IsEmpty() || !column || column->FieldName != QStringLiteral("CONSIDERATION_RESULT_CODE"))
            return;
        TField* f = q->FindField(QStringLiteral("DIRECTLY_BY_PERSONAL_RECEPTION"));
        if (f && q->RowValue(row, f->Index()).ToInt() == 1)
            params.FontColor = Qt::red;
    };
    // The export of a list once the data export is there: before, the command stays disabled.
    if (IsDataExportSettingsRegistered())
        for (TDBExtGrid* grid : {RoradozuroGrid, QuestionsGrid})
            grid->OnDataExport = [this](QObject* sender) { ShowFormGridDataExport(this, qobject_cast<TDBExtGrid*>(sender)); };

    // The analysis of a list once the data analysis is there; its errors are shown over the
    // register, never dropped.
    if (ShowAggregatePreview.IsRegistered())
        for (TDBExtGrid* grid : {RoradozuroGrid, QuestionsGrid})
            grid->OnDataAggregate = [this](QObject* sender) {
                RunUserAction(this, [this, sender] { GridDataAggregate(qobject_cast<TDBExtGrid*>(sender)); });
            };

    if (GetApplicationSettings().DateMaskedEdit)
        for (TLazyEdit* edit : {TermStartEdit, TermStopEdit, ConsiderationStartEdit, ConsiderationStopEdit})
            edit->SetEditMask(kDateMask);

    SupportedActions.Add<TDBFRefreshRecords>()
        .Add<TDBFSaveSettings>()
        .Add<TDBFResetSettings>()
        .Add<TDBFClearFilters>()
        .Add<TDBFAddRecord>()
        .Add<TDBFRecordActionsList>()
        .Add<TDBFRecordsCount>()
        .Add<TDBFAdvFiltering>()
        .Add<TDBFQuestionsCount>()
        .Add<TDBFDeclarantsCount>()
        .Add<TDBFMainButtonsState>()
        .Add<TDBFSaveSettingsAsTemplate>()
        .Add<TDBFFormTemplates>()
        .Add<TDBFRegJournals>()
        .Add<TDBFAddRegJournals>();

    if (LocalDataModule && LocalDataModule->Database()) {
        AppealsQuery = LocalDataModule->AddQuery(true, true, 0);
        QuestionsQuery = LocalDataModule->AddQuery(true, true, 2);
        TasksQuery = LocalDataModule->AddQuery(true, true, 2);
        TasksContentQuery = LocalDataModule->AddQuery(true, true, 2);
        WriteQuery = LocalDataModule->AddQuery(false, false, 0);
        AppealsQuery->Query()->SetKeyFields(QStringLiteral("COMPLAINT_ID"));
        QuestionsQuery->Query()->SetKeyFields(QStringLiteral("COMPL_QUESTION_ID"));
        TasksQuery->Query()->SetKeyFields(QStringLiteral("TASK_ID;TASK_PART_ID"));
        for (TEXIBQuery* q : {QuestionsQuery, TasksQuery, TasksContentQuery})
            q->Query()->ShowWaitCursor = false;
        TasksContentQuery->Query()->SetSQLText(kContentSQL);
        RoradozuroGrid->SetDataSet(AppealsQuery->Query());
        QuestionsGrid->SetDataSet(QuestionsQuery->Query());
        TasksGrid->SetDataSet(TasksQuery->Query());
        LocalDataModule->GetTransaction()->Params() = {QStringLiteral("read"), QStringLiteral("read_committed"),
                                                       QStringLiteral("rec_version"), QStringLiteral("nowait")};
        WriteQuery->Transaction()->Params() = {QStringLiteral("write"), QStringLiteral("read_committed"),
                                               QStringLiteral("rec_version"), QStringLiteral("nowait")};
        for (TEXIBQuery* q : {AppealsQuery, QuestionsQuery, TasksQuery})
            q->Query()->AfterScroll = [this](TIBQuery* dataSet) { DetailDataAfterScroll(dataSet); };
    }

    // The journals of the last session.
    const QString path = GetSettingsPath(false);
    if (!path.isEmpty()) {
        std::unique_ptr<TBaseRegistryController> store = CreateRegistryController(LocalDataModule, Settings.StoreKind != 0);
        if (store && store->OpenKey(path, false)) {
            if (store->ValueExists(QStringLiteral("LastJournalId")))
                CurrentJournal.Key = Variant(store->ReadInteger(QStringLiteral("LastJournalId")));
            store->ReadStringDef(QStringLiteral("LastJournals"), LastJournals, QString());
            if (CurrentJournal.HasValue() && LastJournals.isEmpty())
                LastJournals = QString::number(CurrentJournal.Key.ToInt64());
        }
    }
    UpdateJournalsCaption();
}

TComplaintAccountingForm::~TComplaintAccountingForm()
{
    TasksContentTimer->stop();
    detailTimer_->stop();
    for (TEXIBQuery* q : {AppealsQuery, QuestionsQuery, TasksQuery})
        if (q)
            q->Query()->AfterScroll = nullptr;
    if (AppealsQuery) {
        RoradozuroGrid->SetDataSet(nullptr);
        QuestionsGrid->SetDataSet(nullptr);
        TasksGrid->SetDataSet(nullptr);
    }
}

// ---- Building ---------------------------------------------------------------------------------

void TComplaintAccountingForm::buildWindow()
{
    setWindowTitle(_strRoradozuroTitle);
    resize(ScaleValue(743), ScaleValue(396 + 36));
    setMinimumWidth(ScaleValue(747));

    buildFilterBox();

    RoradozuroPanel = new QWidget;
    RoradozuroPanel->setObjectName(QStringLiteral("RoradozuroPanel"));
    RoradozuroPanel->setMinimumHeight(ScaleValue(206));
    RoradozuroBox = new QGroupBox(_strRoradozuroBox, RoradozuroPanel);
    RoradozuroBox->setObjectName(QStringLiteral("RoradozuroBox"));
    auto* top = new QVBoxLayout(RoradozuroPanel);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(FilterBox);
    top->addWidget(RoradozuroBox, 1);

    QuestionsGridPanel = new QWidget;
    QuestionsGridPanel->setObjectName(QStringLiteral("QuestionsGridPanel"));
    QuestionsBox = new QGroupBox(_strQuestionsBox, QuestionsGridPanel);
    QuestionsBox->setObjectName(QStringLiteral("QuestionsBox"));
    (new QVBoxLayout(QuestionsGridPanel))->addWidget(QuestionsBox);
    QuestionsGridPanel->layout()->setContentsMargins(0, 0, 0, 0);

    ResolutionsPanel = new QWidget;
    ResolutionsPanel->setObjectName(QStringLiteral("ResolutionsPanel"));
    TasksContentBox = new QGroupBox(_strTasksContentBox, ResolutionsPanel);
    TasksContentBox->setObjectName(QStringLiteral("TasksContentBox"));
    ResolutionsMemo = new QTextEdit(TasksContentBox);
    ResolutionsMemo->setObjectName(QStringLiteral("ResolutionsMemo"));
    ResolutionsMemo->setReadOnly(true);
    ResolutionsMemo->setFocusPolicy(Qt::ClickFocus);
    ResolutionsMemo->setContextMenuPolicy(Qt::CustomContextMenu);
    ResolutionsMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    (new QVBoxLayout(TasksContentBox))->addWidget(ResolutionsMemo);
    (new QVBoxLayout(ResolutionsPanel))->addWidget(TasksContentBox);
    ResolutionsPanel->layout()->setContentsMargins(0, 0, 0, 0);
    ResolutionsPanel->setVisible(false);

    auto* questionsSplitter = resolutionsSplitter_ = new QSplitter(Qt::Vertical);
    questionsSplitter->setObjectName(QStringLiteral("ResolutionsSplitter"));
    questionsSplitter->setChildrenCollapsible(false);
    questionsSplitter->setHandleWidth(3);
    questionsSplitter->addWidget(QuestionsGridPanel);
    questionsSplitter->addWidget(ResolutionsPanel);
    questionsSplitter->setStretchFactor(0, 1);
    QuestionsPanel = new QWidget;
    QuestionsPanel->setObjectName(QStringLiteral("QuestionsPanel"));
    QuestionsPanel->setMinimumSize(ScaleValue(350), ScaleValue(70));
    (new QVBoxLayout(QuestionsPanel))->addWidget(questionsSplitter);
    QuestionsPanel->layout()->setContentsMargins(0, 0, 0, 0);

    TasksPanel = new QWidget;
    TasksPanel->setObjectName(QStringLiteral("TasksPanel"));
    TasksPanel->setMinimumWidth(ScaleValue(100));
    TasksGroupBox = new QGroupBox(_strTasksBox, TasksPanel);
    TasksGroupBox->setObjectName(QStringLiteral("TasksGroupBox"));
    (new QVBoxLayout(TasksPanel))->addWidget(TasksGroupBox);
    TasksPanel->layout()->setContentsMargins(0, 0, 0, 0);
    TasksPanel->setVisible(false);

    auto* executivesSplitter = new QSplitter(Qt::Horizontal);
    executivesSplitter->setObjectName(QStringLiteral("ExecutivesSplitter"));
    executivesSplitter->setChildrenCollapsible(false);
    executivesSplitter->setHandleWidth(3);
    executivesSplitter->addWidget(QuestionsPanel);
    executivesSplitter->addWidget(TasksPanel);
    executivesSplitter->setStretchFactor(0, 1);
    executivesSplitter->setSizes({ScaleValue(500), ScaleValue(238)});
    connect(executivesSplitter, &QSplitter::splitterMoved, this, [this] { UpdateSizeLimits(); });
    DetailPanel = new QWidget;
    DetailPanel->setObjectName(QStringLiteral("DetailPanel"));
    DetailPanel->setMinimumHeight(ScaleValue(110));
    (new QVBoxLayout(DetailPanel))->addWidget(executivesSplitter);
    DetailPanel->layout()->setContentsMargins(0, 0, 0, 0);
    DetailPanel->setVisible(false);

    auto* detailSplitter = detailSplitter_ = new QSplitter(Qt::Vertical);
    detailSplitter->setObjectName(QStringLiteral("DetailSplitter"));
    detailSplitter->setChildrenCollapsible(false);
    detailSplitter->setHandleWidth(3);
    detailSplitter->addWidget(RoradozuroPanel);
    detailSplitter->addWidget(DetailPanel);
    detailSplitter->setStretchFactor(0, 1);
    detailSplitter->setSizes({ScaleValue(260), ScaleValue(110)});
    connect(detailSplitter, &QSplitter::splitterMoved, this, [this] { UpdateSizeLimits(); });

    MainPanel = new QWidget(this);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    (new QVBoxLayout(MainPanel))->addWidget(detailSplitter);
    MainPanel->layout()->setContentsMargins(0, 0, 0, 0);

    buildGrids();

    const auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    AddButton = button("AddButton");
    DuplicateButton = button("DuplicateButton");
    EditButton = button("EditButton");
    DeleteButton = button("DeleteButton");
    OriginalsButton = button("OriginalsButton");
    AnswersButton = button("AnswersButton");
    CloseButton = button("CloseButton");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {AddButton, DuplicateButton, EditButton, DeleteButton, OriginalsButton, AnswersButton,
                           CloseButton})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(MainPanel, 1);
    layout->addLayout(buttons);

    TasksContentTimer = new QTimer(this);
    TasksContentTimer->setSingleShot(true);
    TasksContentTimer->setInterval(kContentDelay);
    connect(TasksContentTimer, &QTimer::timeout, this, [this] { RunUserAction(this, [this] { UpdateTasksContent(); }); });
    FlashTimer = new QTimer(this);
    FlashTimer->setSingleShot(true);
    FlashTimer->setInterval(500);
    detailTimer_ = new QTimer(this);
    detailTimer_->setSingleShot(true);
    detailTimer_->setInterval(kDetailDelay);
    connect(detailTimer_, &QTimer::timeout, this, [this] { RunUserAction(this, [this] { RefreshDetails(); }); });
}

void TComplaintAccountingForm::buildFilterBox()
{
    FilterBox = new QGroupBox(_strFilterBox);
    FilterBox->setObjectName(QStringLiteral("FilterBox"));
    auto* grid = new QGridLayout(FilterBox);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(2);
    const auto edit = [this](const char* name, const QString& hint, int width) {
        auto* e = new TLazyEdit(FilterBox);
        e->setObjectName(QString::fromLatin1(name));
        e->setToolTip(hint);
        e->setMaximumWidth(ScaleValue(width));
        return e;
    };
    const auto label = [this](const QString& text) { return new QLabel(text, FilterBox); };
    const QString termHint = QStringLiteral("Ctrl+Shift+T – фільтр за терміном реєстрації");
    TermStartEdit = edit("TermStartEdit", termHint, 80);
    TermStopEdit = edit("TermStopEdit", termHint, 80);
    ComplNumEdit = edit("ComplNumEdit", QStringLiteral("Ctrl+Shift+N – фільтр за реєстраційним номером звернення"), 80);
    DeclarantEdit = edit("DeclarantEdit", QStringLiteral("Ctrl+Shift+Z – фільтр за заявником"), 400);
    AddressEdit = edit("AddressEdit", QStringLiteral("Ctrl+Shift+A – фільтр за адресою"), 400);
    HighOrgDocNumberEdit = edit("HighOrgDocNumberEdit",
                                QStringLiteral("Ctrl+Shift+D – фільтр за номером документа з вищестоящої організації"), 120);
    const QString considerationHint = QStringLiteral("Ctrl+Shift+C – фільтр за терміном розгляду");
    ConsiderationStartEdit = edit("ConsiderationStartEdit", considerationHint, 80);
    ConsiderationStopEdit = edit("ConsiderationStopEdit", considerationHint, 80);
    const auto stateBox = [this](const char* name, const QString& hint) {
        auto* b = new TLazyCheckBox(FilterBox);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        connect(b, &QCheckBox::clicked, this, [this, b] { stateBoxClicked(b); });
        return b;
    };
    DefinitionBox = stateBox("DefinitionBox", QStringLiteral("Формування"));
    ConsiderationBox = stateBox("ConsiderationBox", QStringLiteral("Виконання"));
    AddControlBox = stateBox("AddControlBox", QStringLiteral("Дадатковий контроль"));
    ClosedBox = stateBox("ClosedBox", QStringLiteral("Зачинені"));
    OnlyCurrentDocumentsBox = new TLazyCheckBox(FilterBox);
    OnlyCurrentDocumentsBox->setObjectName(QStringLiteral("OnlyCurrentDocumentsBox"));
    OnlyCurrentDocumentsBox->setText(QStringLiteral("Тільки документи, спрямовані до виконання або прийняття рішень"));
    OnlyCurrentDocumentsBox->setToolTip(
        QStringLiteral("Відображати тільки ті документи, які спрямовані до виконання або прийняття рішень"));

    grid->addWidget(label(QStringLiteral("Дата з")), 0, 0);
    grid->addWidget(TermStartEdit, 0, 1);
    grid->addWidget(label(QStringLiteral("по")), 0, 2);
    grid->addWidget(TermStopEdit, 0, 3);
    grid->addWidget(label(QStringLiteral("Номер")), 0, 4);
    grid->addWidget(ComplNumEdit, 0, 5);
    grid->addWidget(label(QStringLiteral("Заявник")), 1, 0);
    grid->addWidget(DeclarantEdit, 1, 1, 1, 5);
    grid->addWidget(label(QStringLiteral("Адреса")), 2, 0);
    grid->addWidget(AddressEdit, 2, 1, 1, 5);
    grid->addWidget(label(QStringLiteral("Документ з в/с орг")), 0, 6);
    grid->addWidget(HighOrgDocNumberEdit, 0, 7);
    auto* states = new QHBoxLayout;
    for (TLazyCheckBox* b : {DefinitionBox, ConsiderationBox, AddControlBox, ClosedBox})
        states->addWidget(b);
    states->addStretch();
    grid->addLayout(states, 1, 6, 1, 2);
    auto* consideration = new QHBoxLayout;
    consideration->addWidget(label(QStringLiteral("Розгляд з")));
    consideration->addWidget(ConsiderationStartEdit);
    consideration->addWidget(label(QStringLiteral("по")));
    consideration->addWidget(ConsiderationStopEdit);
    consideration->addStretch();
    grid->addLayout(consideration, 2, 6, 1, 2);
    grid->addWidget(OnlyCurrentDocumentsBox, 3, 0, 1, 8);

    const auto tool = [this](const char* name) {
        auto* b = new QToolButton(FilterBox);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedSize(ScaleValue(26), ScaleValue(26));
        return b;
    };
    FindButton = tool("FindButton");
    ClearFilterButton = tool("ClearFilterButton");
    ImportButton = tool("ImportButton");
    AdvFilteringButton = tool("AdvFilteringButton");
    auto* tools = new QGridLayout;
    tools->addWidget(FindButton, 0, 0);
    tools->addWidget(ClearFilterButton, 0, 1);
    tools->addWidget(ImportButton, 1, 0);
    tools->addWidget(AdvFilteringButton, 1, 1);
    grid->addLayout(tools, 0, 8, 3, 1, Qt::AlignTop | Qt::AlignRight);
    grid->setColumnStretch(7, 1);

    // Enter moves through the filter; the date edits keep the focus on a wrong date, and Enter in
    // the last edit searches when there is no state box to go to.
    for (auto [e, bound] : {std::pair{TermStartEdit, 0}, std::pair{TermStopEdit, 1}, std::pair{ConsiderationStartEdit, 2},
                            std::pair{ConsiderationStopEdit, 3}}) {
        e->OnCanSetNextControl = [this, e = e, bound = bound](QObject*, bool& canSet) {
            TTerm& term = bound < 2 ? RoradozuroFilter->Registration : RoradozuroFilter->Consideration;
            canSet = checkDate(e, bound % 2 == 0 ? term.StartTerm : term.StopTerm, false);
        };
    }
    DeclarantEdit->OnGetNextControl = [this](QObject*, QWidget*& next) {
        next = AddressEdit->isEnabled() ? static_cast<QWidget*>(AddressEdit) : HighOrgDocNumberEdit;
    };
    HighOrgDocNumberEdit->OnGetNextControl = [this](QObject*, QWidget*& next) {
        if (DefinitionBox->isEnabled()) {
            next = DefinitionBox;
            return;
        }
        next = nullptr;
        RunUserAction(this, [this] { RefreshRecords(Variant(), nullptr, true); });
    };
}

void TComplaintAccountingForm::declareColumn(TDBExtGrid* grid, const char* field, const QString& caption, bool visible,
                                             int tag, const QString& expression, int width)
{
    TDBExtGridColumn* column = grid->AddColumn(QString::fromLatin1(field), caption, expression, width);
    column->SetVisible(visible);
    columnTags_.insert(column, tag);
}

void TComplaintAccountingForm::buildGrids()
{
    const auto grid = [this](QGroupBox* box, const char* name, const char* idField, const char* queried, bool several) {
        auto* g = new TDBExtGrid(box);
        g->setObjectName(QString::fromLatin1(name));
        g->DefaultSettingsPath = QString::fromLatin1(name);
        g->RecordIdFieldName = QString::fromLatin1(idField);
        g->DefaultQueriedFields = QString::fromLatin1(queried);
        g->DynamicQueryFields = true;
        g->setSelectionMode(several ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        (new QVBoxLayout(box))->addWidget(g);
        box->layout()->setContentsMargins(2, 2, 2, 2);
        return g;
    };
    RoradozuroGrid = grid(RoradozuroBox, "RoradozuroGrid", "C.COMPLAINT_ID AS COMPLAINT_ID",
                          "C.REG_JOURNAL_ID,C.HIGH_CONTROL,C.COMPLAINT_STATE AS COMPL_STATE,C.COMPLAINT_KIND AS KIND,"
                          "C.DIRECT_TO_ID,AR.ACCESS_RIGHTS,CURRENT_DATE",
                          true);
    SetComponentTag(RoradozuroGrid, 0);
    QuestionsGrid = grid(QuestionsBox, "QuestionsGrid", "COMPL_QUESTION_ID",
                         "Q.COMPLAINT_ID,Q.DIRECTLY_BY_PERSONAL_RECEPTION,Q.COMPL_QUESTION_FILLING_PHASE", false);
    SetComponentTag(QuestionsGrid, 1);
    TasksGrid = grid(TasksGroupBox, "TasksGrid", "P.TASK_PART_ID",
                     "L.IS_EXTERNAL,L.COMPLAINT_ID,L.COMPL_QUESTION_ID,P.REG_JOURNAL_ID,P.TASK_ID,P.EXECUTIVE_CLASS,"
                     "P.TASK_EXECUTIVE_NAME,P.TASK_STAGE_CONTENT,P.IS_LOCKED_BY_CHILD,AR.MANAGER_TASK_STAGES_MAP,"
                     "AR.CX_MANAGER_TASK_STAGES_MAP,AR.MANAGER_TERM_CHANGES_MAP,AR.CX_MANAGER_TERM_CHANGES_MAP,"
                     "AR.MANAGER_TS_DATE_RESTRICTION,AR.EXECUTIVE_TASK_STAGES_MAP,AR.CX_EXECUTIVE_TASK_STAGES_MAP,"
                     "AR.EXECUTIVE_TS_DATE_RESTRICTION,P.TASK_STAGE_TYPE,P.TASK_PART_PARAMS,CS.CLOSED AS IS_CLOSED_DOCS",
                     true);
    SetComponentTag(TasksGrid, 2);

    struct Col {
        const char* field;
        const char* caption;
        bool visible;
        int tag;
        const char* expression;
        int width;
    };
    const Col appeals[] = {
        {"COMPLAINT_DATE", "Дата", true, 1, "C.COMPLAINT_DATE", 80},
        {"COMPLAINT_TIME", "Час", false, 1, "CAST(C.COMPLAINT_DATE AS TIME)", 50},
        {"COMPLAINT_NUM", "Номер", true, 1, "C.COMPLAINT_NUM", 50},
        {"COMPLAINT_INDEX", "Індекс", false, 1, "C.COMPLAINT_INDEX", 80},
        {"COMPLAINT_KIND", "Т", false, 1, "C.COMPLAINT_KIND", 20},
        {"COMPLAINT_TYPE", "Сб", false, 1, "C.COMPLAINT_TYPE", 20},
        {"COMPLAINT_MODE", "В", false, 1, "C.COMPLAINT_MODE", 20},
        {"DECLARANT_NAME", "Заявник", true, 1, "C.DECLARANT_NAME", 180},
        {"CATEGORY_SHORT_NAME", "Категорія", true, 1, "C.CATEGORY_SHORT_NAME", 90},
        {"ADMIN_UNIT_NAME", "Адміністративна одиниця", false, 1, "C.ADMIN_UNIT_NAME", 120},
        {"DECLARANT_COUNT", "Заявників", false, 1, "C.DECLARANT_COUNT", 40},
        {"ADDRESS", "Адреса", true, 1, "C.ADDRESS", 200},
        {"QUESTIONS_COUNT", "Питань", false, 1, "C.QUESTIONS_COUNT", 40},
        {"TELEPHONE", "Телефон", false, 1, "C.TELEPHONE", 80},
        {"DIRECT_TO", "Адресоване", false, 1, "C.DIRECT_TO", 120},
        {"OBTAIN_TYPE_CODE", "Варіант", false, 1, "C.OBTAIN_TYPE_CODE", 40},
        {"HIGH_CONTROL", "К", false, 1, "C.HIGH_CONTROL", 20},
        {"EXECUTE_DATE", "На виконання", false, 1, "C.EXECUTE_DATE", 70},
        {"FIRST_CONSIDERATION_DATE", "Розгляд", false, 1, "S.FIRST_CONSIDERATION_DATE", 70},
        {"COMPLAINT_STATE", "С", true, 1, "C.COMPLAINT_STATE", 22},
        {"COMPLAINT_IS_OVERDUE", "Пр", true, 1, "S.COMPLAINT_IS_OVERDUE", 22},
        {"ADD_TASK_STAGE_TYPE", "Дк", true, 1, "S.ADD_TASK_STAGE_TYPE", 22},
        {"ADD_IS_OVERDUE", "Пд", true, 1, "S.ADD_IS_OVERDUE", 22},
        {"MAIN_CLOSE_DATE", "Закрите", false, 1, "S.MAIN_CLOSE_DATE", 70},
        {"FINAL_CLOSE_DATE", "Закрите", false, 1, "S.FINAL_CLOSE_DATE", 70},
        {"ADD_RECEIVE_INFO", "Додатково", false, 1, "C.ADD_RECEIVE_INFO", 120},
        {"CORR_DOC_DATE", "Дата кор.", false, 2, "H.CORR_DOC_DATE", 70},
        {"CORR_DOC_NUM", "Номер кор.", false, 2, "H.CORR_DOC_NUM", 60},
        {"CORR_SHORT_NAME", "Назва кор.", false, 2, "H.CORR_SHORT_NAME", 120},
        {"CORR_CODE", "Код кор.", false, 2, "H.CORR_CODE", 50},
        {"CORR_FULL_DOC_INFO", "Документ від кор.", false, 2, "H.CORR_FULL_DOC_INFO", 150},
        {"BASE_ADDRESS", "Базова адреса", false, 4, "A.ADDRESS", 150},
        {"COMPLAINT_YEAR", "Рік", false, 1, "C.COMPLAINT_YEAR", 40},
        {"COMPLAINT_MONTH", "Місяць", false, 1, "EXTRACT(MONTH FROM C.COMPLAINT_DATE)", 30},
        {"MAIN_TASK_STAGE_TYPE", "Ок", false, 1, "S.MAIN_TASK_STAGE_TYPE", 22},
        {"CLASSIFY_CODE", "КДК", false, 1, "C.CLASSIFY_CODE", 50},
        {"AFFAIR_PAGES_COUNT", "Аркушів", false, 1, "C.AFFAIR_PAGES_COUNT", 40},
        {"STORAGE_TERM", "Зберігати", false, 1, "C.STORAGE_TERM", 50},
        {"CORR_ADD_OBTAIN_INFO", "Додаткова інформація", false, 2, "H.CORR_ADD_OBTAIN_INFO", 120},
        {"OBTAIN_TYPE_NAME", "Варіант надходження", false, 1, "C.OBTAIN_TYPE_NAME", 120},
        {"CORR_ADDRESS", "Адреса кор.", false, 2, "H.CORR_ADDRESS", 120},
        {"CORR_EMAIL", "E-Mail кор.", false, 2, "H.CORR_EMAIL", 100},
        {"DIRECT_TO_POST_NAME", "Посада", false, 1, "C.DIRECT_TO_POST_NAME", 100},
        {"HAVE_REPEATEDLY", "П", false, 1, "C.HAVE_REPEATEDLY", 22},
        {"CLASSIFY_NAME", "Назва ДК", false, 1, "C.CLASSIFY_NAME", 120},
        {"DECLARANT_SEX", "Ст", false, 1, "C.DECLARANT_SEX", 22},
        {"SOCIAL_STATUS_SHORT_NAME", "Соціальний статус", false, 1, "C.SOCIAL_STATUS_SHORT_NAME", 100},
        {"CORR_FULL_NAME", "Назва кореспондента", false, 2, "H.CORR_FULL_NAME", 150},
        {"COMPLAINT_EMPTY_NUM", "Номер", false, 1, "C.COMPLAINT_EMPTY_NUM", 50},
        {"COMPLAINT_QUARTER", "Квартал", false, 1, "CEIL(EXTRACT(MONTH FROM C.COMPLAINT_DATE)/3.0)", 30},
        {"ORIGINALS", "О", false, 8, "O.ORIGINALS", 22},
        {"REG_JOURNAL_CODE", "Код журналу", false, 1, "C.REG_JOURNAL_CODE", 60},
        {"REG_JOURNAL_NAME", "Назва журналу", false, 1, "C.REG_JOURNAL_NAME", 120},
        {"FIRST_OFFICIAL_DATE", "На розгляд", false, 1, "C.FIRST_OFFICIAL_DATE", 70},
        {"PARENT_EXECUTE_DATE", "Виконання Зд", false, 1, "S.PARENT_EXECUTE_DATE", 70},
        {"PARENT_TASK_STAGE_TYPE", "Зд", false, 1, "S.PARENT_TASK_STAGE_TYPE", 22},
        {"PARENT_CONSIDERATION_DATE", "Розгляд Зд", false, 1, "S.PARENT_CONSIDERATION_DATE", 70},
        {"PARENT_IS_OVERDUE", "Пз", false, 1, "S.PARENT_IS_OVERDUE", 22},
        {"MAIN_IS_OVERDUE", "По", false, 1, "S.MAIN_IS_OVERDUE", 22},
    };
    for (const Col& c : appeals)
        declareColumn(RoradozuroGrid, c.field, QString::fromUtf8(c.caption), c.visible, c.tag,
                      QString::fromLatin1(c.expression), c.width);
    int apTag = 16;
    for (const char* ap : {"AP1", "AP2", "AP3", "AP4", "AP5"}) {
        declareColumn(RoradozuroGrid, ap, _strAddProperty, false, apTag, QStringLiteral("''"), 140);
        apTag <<= 1;
    }

    const Col questions[] = {
        {"QUESTION_CODE", "Код", true, 1, "Q.QUESTION_CODE", 50},
        {"COMPL_QUESTION_CONTENT", "Зміст питання", true, 1, "Q.COMPL_QUESTION_CONTENT", 250},
        {"REPEATEDLY", "П", true, 1, "Q.REPEATEDLY", 22},
        {"SELF_CONTROL", "Вк", true, 1, "Q.SELF_CONTROL", 22},
        {"MAIN_CONSIDERATION_DATE", "Розгляд", true, 1, "S.MAIN_CONSIDERATION_DATE", 70},
        {"MAIN_CLOSE_DATE", "Закрите", false, 1, "S.MAIN_CLOSE_DATE", 70},
        {"COMPL_CONTROL_TYPE_CODE", "Пр", false, 1, "Q.COMPL_CONTROL_TYPE_CODE", 22},
        {"CONSIDERATION_RESULT_CODE", "Р", false, 1, "Q.CONSIDERATION_RESULT_CODE", 22},
        {"VALIDITY", "О", false, 1, "Q.VALIDITY", 22},
        {"HIGH_ORG_SEND_DATE", "Відправка", false, 1, "Q.HIGH_ORG_SEND_DATE", 70},
        {"FINAL_CLOSE_DATE", "Закрите", false, 1, "S.FINAL_CLOSE_DATE", 70},
        {"COMPL_QUESTION_STATE", "С", true, 1, "Q.COMPL_QUESTION_STATE", 22},
        {"COMPL_QUESTION_IS_OVERDUE", "Пр", true, 1, "S.COMPL_QUESTION_IS_OVERDUE", 22},
        {"MAIN_OVERDUE_DAYS", "ПДОк", false, 1, "NULLIF(S.MAIN_OVERDUE_DAYS,0)", 40},
        {"ADD_TASK_STAGE_TYPE", "Дк", true, 1, "S.ADD_TASK_STAGE_TYPE", 22},
        {"ADD_IS_OVERDUE", "Пд", true, 1, "S.ADD_IS_OVERDUE", 22},
        {"ADD_OVERDUE_DAYS", "ПДДк", false, 1, "NULLIF(S.ADD_OVERDUE_DAYS,0)", 40},
        {"ADD_CONSIDERATION_DATE", "Розгляд д/к", false, 1, "S.ADD_CONSIDERATION_DATE", 70},
        {"MAIN_TASK_STAGE_TYPE", "Ок", false, 1, "S.MAIN_TASK_STAGE_TYPE", 22},
        {"COMPL_QUESTION_NUM", "№", false, 1, "Q.COMPL_QUESTION_NUM", 25},
        {"FIRST_CONSIDERATION_DATE", "Розгляд", false, 1, "Q.FIRST_CONSIDERATION_DATE", 70},
        {"FIRST_COMPL_INDEX", "Індекс", false, 1, "Q.FIRST_COMPL_INDEX", 70},
        {"ADD_CQ_CLASSIFY_CODE", "Код ДК", false, 1, "Q.ADD_CQ_CLASSIFY_CODE", 50},
        {"ADD_CQ_CLASSIFY_NAME", "Назва ДК", false, 1, "Q.ADD_CQ_CLASSIFY_NAME", 120},
        {"FIRST_OFFICIAL_DATE", "На розгляд", false, 1, "Q.FIRST_OFFICIAL_DATE", 70},
        {"EXECUTE_DATE", "На виконання", false, 1, "Q.EXECUTE_DATE", 70},
        {"MAIN_IS_OVERDUE", "По", false, 1, "S.MAIN_IS_OVERDUE", 22},
    };
    for (const Col& c : questions)
        declareColumn(QuestionsGrid, c.field, QString::fromUtf8(c.caption), c.visible, c.tag,
                      QString::fromLatin1(c.expression), c.width);
    apTag = 2;
    for (const char* ap : {"AP1", "AP2", "AP3"}) {
        declareColumn(QuestionsGrid, ap, _strAddProperty, false, apTag, QStringLiteral("''"), 140);
        apTag <<= 1;
    }
    declareColumn(QuestionsGrid, "FIRST_OFFICIAL", QStringLiteral("Розглянуто"), false, 1,
                  QStringLiteral("Q.FIRST_OFFICIAL"), 120);

    const Col tasks[] = {
        {"TASK_TYPE", "Тд", false, 1, "P.TASK_TYPE", 22},
        {"TASK_SUBTYPE", "Вк", false, 1, "P.TASK_SUBTYPE", 22},
        {"TASK_DATE", "Дата", false, 1, "P.TASK_DATE", 70},
        {"TASK_OFFICIAL", "Керівник", false, 1, "P.TASK_OFFICIAL", 120},
        {"EXECUTIVE_CLASS", "К", false, 1, "P.EXECUTIVE_CLASS", 22},
        {"TASK_EXECUTIVE_TYPE", "Тв", false, 1, "P.TASK_EXECUTIVE_TYPE", 22},
        {"TASK_EXECUTIVE_CODE", "Код", false, 1, "P.TASK_EXECUTIVE_CODE", 50},
        {"TASK_EXECUTIVE_NAME", "Виконавець", true, 1, "P.TASK_EXECUTIVE_NAME", 200},
        {"TASK_EXECUTIVE_OFFICIAL", "Керівник", false, 1, "P.TASK_EXECUTIVE_OFFICIAL", 120},
        {"EXECUTE_DATE", "ВДВ", false, 1, "P.EXECUTE_DATE", 70},
        {"EXECUTED", "Виконане", false, 1, "P.EXECUTED", 70},
        {"TASK_STAGE_TYPE", "Ед", false, 1, "P.TASK_STAGE_TYPE", 22},
        {"TASK_STAGE_DATE", "Встановлений", false, 1, "P.TASK_STAGE_DATE", 70},
        {"TASK_STAGE_OWNER", "Встановив", false, 1, "P.TASK_STAGE_OWNER", 120},
        {"IS_GUILT", "П", false, 1, "G.IS_GUILT", 22},
    };
    for (const Col& c : tasks)
        declareColumn(TasksGrid, c.field, QString::fromUtf8(c.caption), c.visible, c.tag,
                      QString::fromLatin1(c.expression), c.width);
    apTag = 2;
    for (const char* ap : {"AP1", "AP2", "AP3"}) {
        declareColumn(TasksGrid, ap, _strAddProperty, false, apTag, QStringLiteral("''"), 140);
        apTag <<= 1;
    }
    declareColumn(TasksGrid, "ORIGINALS", QStringLiteral("О"), false, 16, QStringLiteral("TDO.ORIGINALS"), 22);

    setUpLookupColumns();
    // Dates show the day; the time has a column of its own.
    for (auto [grid, field] : {std::pair{RoradozuroGrid, "COMPLAINT_DATE"}, std::pair{RoradozuroGrid, "EXECUTE_DATE"},
                               std::pair{RoradozuroGrid, "FIRST_CONSIDERATION_DATE"}, std::pair{RoradozuroGrid, "MAIN_CLOSE_DATE"},
                               std::pair{RoradozuroGrid, "FINAL_CLOSE_DATE"}, std::pair{RoradozuroGrid, "FIRST_OFFICIAL_DATE"},
                               std::pair{RoradozuroGrid, "CORR_DOC_DATE"}, std::pair{QuestionsGrid, "MAIN_CONSIDERATION_DATE"},
                               std::pair{QuestionsGrid, "MAIN_CLOSE_DATE"}, std::pair{QuestionsGrid, "FINAL_CLOSE_DATE"},
                               std::pair{QuestionsGrid, "ADD_CONSIDERATION_DATE"}, std::pair{TasksGrid, "TASK_DATE"},
                               std::pair{TasksGrid, "EXECUTE_DATE"}, std::pair{TasksGrid, "TASK_STAGE_DATE"}})
        FindExtColumn(grid, QString::fromLatin1(field))->DisplayFormat = QStringLiteral("dd.mm.yyyy");
}

void TComplaintAccountingForm::setUpLookupColumns()
{
    const QList<QIcon>* images = GetCommonImageList();
    // A codes-only column: the key list 0..n-1 shown as its codes.
    const auto codes = [](TDBExtGrid* grid, const char* field, const QString& texts) {
        TDBExtGridColumn* column = FindExtColumn(grid, QString::fromLatin1(field));
        column->KeyList.clear();
        for (int k = 0; k < lines(texts).size(); ++k)
            column->KeyList << QString::number(k);
        SetLookupColumnTexts(column, texts);
    };
    // A column with images: the keys from `first` at image positions from `position`.
    const auto images_ = [images](TDBExtGrid* grid, const char* field, int first, int count, int position,
                                  const QString& codeTexts, const QString& texts) {
        TDBExtGridColumn* column = FindExtColumn(grid, QString::fromLatin1(field));
        column->KeyList = QStringList(position, QString());
        for (int k = 0; k < count; ++k)
            column->KeyList << QString::number(first + k);
        SetLookupColumnLists(column, codeTexts, texts, false, images);
        column->ImageList = images;
        column->AutoFitColWidth = false;
    };
    const QString tick = QString(QChar(0x221A));
    codes(RoradozuroGrid, "COMPLAINT_KIND", _strComplaintKindKeyList);
    codes(RoradozuroGrid, "COMPLAINT_MODE", _strComplaintModeKeyList);
    codes(RoradozuroGrid, "COMPLAINT_TYPE", _strComplaintTypeKeyList);
    codes(RoradozuroGrid, "HAVE_REPEATEDLY", _strComplQuestionRepeatedlyKeyList);
    codes(RoradozuroGrid, "DECLARANT_SEX", _strGenderKeyList);
    images_(RoradozuroGrid, "COMPLAINT_STATE", 0, 4, 3, _strRoradozurOtagesKeyList, _strRoradozurOtagesList);
    images_(RoradozuroGrid, "COMPLAINT_IS_OVERDUE", 1, 1, 2, tick, _strComplaintExecutionOverdue);
    for (const char* f : {"PARENT_TASK_STAGE_TYPE", "MAIN_TASK_STAGE_TYPE", "ADD_TASK_STAGE_TYPE"})
        images_(RoradozuroGrid, f, 0, 7, 8, Csr::_strTaskStagesKeyList, Csr::_strTaskStagesList);
    images_(RoradozuroGrid, "PARENT_IS_OVERDUE", 1, 1, 2, tick, _strTaskExtExecutionOverdue);
    images_(RoradozuroGrid, "MAIN_IS_OVERDUE", 1, 1, 2, tick, _strTaskMCExecutionOverdue);
    images_(RoradozuroGrid, "ADD_IS_OVERDUE", 1, 1, 2, tick, _strTaskACExecutionOverdue);
    images_(RoradozuroGrid, "ORIGINALS", 1, 1, 7, tick, _strComplaintHasOriginals);
    codes(QuestionsGrid, "REPEATEDLY", _strComplQuestionRepeatedlyKeyList);
    images_(QuestionsGrid, "COMPL_QUESTION_STATE", 0, 4, 3, _strRoradozurOtagesKeyList, _strRoradozurOtagesList);
    images_(QuestionsGrid, "COMPL_QUESTION_IS_OVERDUE", 1, 1, 2, tick, _strComplQuestionExecutionOverdue);
    for (const char* f : {"MAIN_TASK_STAGE_TYPE", "ADD_TASK_STAGE_TYPE"})
        images_(QuestionsGrid, f, 0, 7, 8, Csr::_strTaskStagesKeyList, Csr::_strTaskStagesList);
    images_(QuestionsGrid, "MAIN_IS_OVERDUE", 1, 1, 2, tick, _strTaskMCExecutionOverdue);
    images_(QuestionsGrid, "ADD_IS_OVERDUE", 1, 1, 2, tick, _strTaskACExecutionOverdue);
    images_(TasksGrid, "TASK_STAGE_TYPE", 0, 7, 8, Csr::_strTaskStagesKeyList, Csr::_strTaskStagesList);
    FindExtColumn(TasksGrid, QStringLiteral("TASK_STAGE_TYPE"))->OnDataHintShow =
        [this](TDBExtGrid* grid, TDBExtGridColumn* column, int row, TDataHintParams& params, bool& processed) {
            TaskStageDataHintShow(grid, column, row, params, processed);
        };
    images_(TasksGrid, "IS_GUILT", 1, 1, 2, tick, _strTaskExecutionOverdue);
    images_(TasksGrid, "ORIGINALS", 1, 1, 7, tick, _strTaskDocumentsHaveOriginals);
    const auto picks = [this](const char* field, int first, const QString& texts) {
        TDBExtGridColumn* column = FindExtColumn(TasksGrid, QString::fromLatin1(field));
        column->KeyList.clear();
        column->PickList = lines(texts);
        for (int k = 0; k < column->PickList.size(); ++k)
            column->KeyList << QString::number(first + k);
    };
    picks("TASK_TYPE", 0, Csr::_strTaskTypesKeyList);
    picks("TASK_SUBTYPE", 1, Csr::_strTaskSubtypesKeyList);
    picks("EXECUTIVE_CLASS", 0, Csr::_strTaskExecutiveClassesKeyList);
    picks("TASK_EXECUTIVE_TYPE", 0, _strTaskExecutiveTypesKeyList);
}

void TComplaintAccountingForm::buildActions()
{
    acAddRecord = new TDBFAddRecord(this);
    acAddRecord->setShortcut(QKeySequence(Qt::Key_F6));
    acDuplicateRecord = new TDBFDuplicateRecord(this);
    acDuplicateRecord->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F6));
    acEditRecord = new TDBFEditRecord(this);
    acEditRecord->setShortcut(QKeySequence(Qt::Key_F4));
    acDeleteRecord = new TDBFDeleteRecord(this);
    acDeleteRecord->setShortcut(QKeySequence(Qt::Key_F8));
    acRecordActionsList = new TDBFRecordActionsList(this);
    acRecordActionsList->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    acRecordsCount = new TDBFRecordsCount(this);
    acRecordsCount->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    acActivateDataGrid = new TDBFActivateDataGrid(this);
    acActivateDataGrid->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_L)});
    acRefreshRecords = new TDBFRefreshRecords(this);
    acRefreshRecords->setShortcut(QKeySequence(Qt::Key_F5));
    acClearFilters = new TDBFClearFilters(this);
    acClearFilters->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    acAdvFiltering = new TDBFAdvFiltering(this);
    acAdvFiltering->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F5));
    // The filter box's buttons show only the pictures of their commands.
    SetSearchCommandPictures(acRefreshRecords, acClearFilters, acAdvFiltering);
    acSaveSettings = new TDBFSaveSettings(this);
    acResetSettings = new TDBFResetSettings(this);
    acMainButtonsState = new TDBFMainButtonsState(this);
    acPrint = new TDBFPrint(this);
    acPrint->setText(QStringLiteral("Реєстраційно-контрольна картка"));
    acPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    acPrintPreview = new TDBFPrintPreview(this);
    acPrintPreview->setText(QStringLiteral("Попередній перегляд РКК"));
    acPrintPreview->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    acRegJournals = new TDBFRegJournals(this);
    acAddRegJournals = new TDBFAddRegJournals(this);
    acChangeDocRegJournal = new TDBFChangeDocRegJournal(this);
    acCommonDocInfo = new TDBFCommonDocInfo(this);
    acDocumentsRegistry = new TDBFDocumentsRegistry(this);
    acQuestionsCount = new TDBFQuestionsCount(this);
    acDeclarantsCount = new TDBFDeclarantsCount(this);
    rz::pickers::AddWindowActions(
        this, {acAddRecord, acDuplicateRecord, acEditRecord, acDeleteRecord, acRecordActionsList, acRecordsCount,
               acActivateDataGrid, acRefreshRecords, acClearFilters, acAdvFiltering, acSaveSettings, acResetSettings,
               acMainButtonsState, acPrint, acPrintPreview, acRegJournals, acAddRegJournals, acChangeDocRegJournal,
               acCommonDocInfo, acDocumentsRegistry, acQuestionsCount, acDeclarantsCount});
    // The registration-control card and its preview wait for their dialog (see updateRecordGroup).
    acSelRowsCount = new TDBGSelRowsCountAction(this);
    acSortManager = new TDBGSortManagerAction(this);
    acSortManager->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_O));
    acColManager = new TDBGColManagerAction(this);
    acColManager->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_M));
    rz::pickers::AddGridActions(this, nullptr, {acSelRowsCount, acSortManager, acColManager});

    acMakeAffair = plainAction(this, "acMakeAffair", QStringLiteral("Обкладинка справи"), QKeySequence(Qt::Key_F7));
    acMakeAddControlCards = plainAction(this, "acMakeAddControlCards", QStringLiteral("Картка додаткового контролю"),
                                        QKeySequence(Qt::SHIFT | Qt::Key_F7));
    acMakeAffair->setToolTip(QStringLiteral("Формування обкладинки справи"));
    connect(acMakeAffair, &QAction::triggered, this, [this] { RunUserAction(this, [this] { acMakeAffairExecute(); }); });
    acAnswerNumber = plainAction(this, "acAnswerNumber", QStringLiteral("Номери відповідей"),
                                 QKeySequence(Qt::ALT | Qt::Key_F7));
    connect(acMakeAddControlCards, &QAction::triggered, this,
            [this] { RunUserAction(this, [this] { acMakeAddControlCardsExecute(); }); });
    connect(acAnswerNumber, &QAction::triggered, this, [this] { RunUserAction(this, [this] { acAnswerNumberExecute(); }); });
    acClose = plainAction(this, "acClose", QStringLiteral("Зачинити"), QKeySequence(Qt::Key_Escape));
    connect(acClose, &QAction::triggered, this, &QWidget::close);
    acImport = plainAction(this, "acImport", QString());
    acImport->setToolTip(QStringLiteral("Імпорт доручень по зверненнях, спрямованих до виконання"));
    acImportFromTasks = plainAction(this, "acImportFromTasks", QStringLiteral("Імпорт з реєстру доручень"),
                                    QKeySequence(Qt::CTRL | Qt::Key_I));
    acImportFromTasks->setEnabled(false);
    acImportFromTasks->setVisible(false);
    // The import button shows the picture of the import it offers.
    acImportFromTasks->setIcon(ShellPicture(QStringLiteral("register-tasks")));
    acImport->setIcon(acImportFromTasks->icon());
    acUserActionsSelector = plainAction(this, "acUserActionsSelector", QStringLiteral("Відбір за діями"),
                                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F5));
    acUserActionsSelector->setToolTip(QStringLiteral("Відбір за діями користувачів"));

    // Focus shortcuts of the quick filter and the row values taken into it.
    const auto focusAction = [this](const char* name, const QKeySequence& key, TLazyEdit* edit, bool caretAtEnd) {
        QAction* a = plainAction(this, name, QString(), key);
        connect(a, &QAction::triggered, this, [this, edit, caretAtEnd] {
            if (!isActiveWindow() || !edit->isEnabled())
                return;
            edit->setFocus();
            if (caretAtEnd)
                edit->setCursorPosition(edit->text().size());
        });
        return a;
    };
    acTermFiltering = focusAction("acTermFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), TermStartEdit, false);
    acNumberFiltering = focusAction("acNumberFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), ComplNumEdit, true);
    acDeclarantFiltering =
        focusAction("acDeclarantFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), DeclarantEdit, true);
    acAddressFiltering = focusAction("acAddressFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), AddressEdit, true);
    acHighDocumentFiltering =
        focusAction("acHighDocumentFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), HighOrgDocNumberEdit, true);
    acConsiderationFiltering = focusAction("acConsiderationFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                                           ConsiderationStartEdit, false);
    const auto rowToFilter = [this](const char* name, const QKeySequence& key, const char* field, QString TRoradozuroFilter::*value) {
        QAction* a = plainAction(this, name, QString(), key);
        connect(a, &QAction::triggered, this, [this, field, value] {
            if (!hasRows(AppealsQuery))
                return;
            TField* f = AppealsQuery->Query()->FindField(QString::fromLatin1(field));
            if (!f)
                return;
            RoradozuroFilter->*value = f->AsString();
            ApplyFilters(Filters);
        });
        return a;
    };
    acDeclarantToFilter = rowToFilter("acDeclarantToFilter", QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_Z),
                                      "DECLARANT_NAME", &TRoradozuroFilter::Declarant);
    acAddressToFilter = rowToFilter("acAddressToFilter", QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_A), "ADDRESS",
                                    &TRoradozuroFilter::Address);

    // The panes.
    acQuestionsView = plainAction(this, "acQuestionsView", QStringLiteral("Питання"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    acQuestionsView->setCheckable(true);
    connect(acQuestionsView, &QAction::triggered, this, [this] { RunUserAction(this, [this] { acQuestionsViewExecute(); }); });
    acTasksContentView =
        plainAction(this, "acTasksContentView", QStringLiteral("Зміст доручень"), QKeySequence(Qt::CTRL | Qt::Key_R));
    acTasksContentView->setCheckable(true);
    acTasksContentView->setEnabled(false);
    connect(acTasksContentView, &QAction::triggered, this,
            [this] { RunUserAction(this, [this] { acTasksContentViewExecute(); }); });
    acTasksView = plainAction(this, "acTasksView", QStringLiteral("Доручення"), QKeySequence(Qt::CTRL | Qt::Key_T));
    acTasksView->setCheckable(true);
    acTasksView->setEnabled(false);
    connect(acTasksView, &QAction::triggered, this, [this] { RunUserAction(this, [this] { acTasksViewExecute(); }); });

    // The task filter.
    acShowAppointTasks = checkAction(this, "acShowAppointTasks", QStringLiteral("Призначені доручення"), 0, true);
    acShowOnExecutionTasks = checkAction(this, "acShowOnExecutionTasks", QStringLiteral("Доручення, що виконуються"), 1, true);
    acShowRejectedTasks = checkAction(this, "acShowRejectedTasks", QStringLiteral("Відхилені доручення"), 2, true);
    acShowExecutedTasks = checkAction(this, "acShowExecutedTasks", QStringLiteral("Виконані доручення"), 3, true);
    acShowFinishOffTasks = checkAction(this, "acShowFinishOffTasks", QStringLiteral("Доручення на доопрацюванні"), 4, true);
    acShowClosedTasks = checkAction(this, "acShowClosedTasks", QStringLiteral("Завершені доручення"), 5, true);
    acShowAbortedTasks = checkAction(this, "acShowAbortedTasks", QStringLiteral("Скасовані доручення"), 6, false);
    acShowExecutiveTasks = checkAction(this, "acShowExecutiveTasks", QStringLiteral("Доручення виконавцям"), 8, true);
    acShowCuratorTasks = checkAction(this, "acShowCuratorTasks", QStringLiteral("Доручення кураторам"), 9, false);
    acShowExternalTasks = checkAction(this, "acShowExternalTasks", QStringLiteral("Зовнішні доручення"), 10, false);
    for (QAction* a : {acShowAppointTasks, acShowOnExecutionTasks, acShowRejectedTasks, acShowExecutedTasks,
                       acShowFinishOffTasks, acShowClosedTasks, acShowAbortedTasks, acShowExecutiveTasks,
                       acShowCuratorTasks, acShowExternalTasks})
        connect(a, &QAction::triggered, this, [this, a] { RunUserAction(this, [this, a] { acChangeTasksFilterExecute(a); }); });

    auto* own = new QActionGroup(this);
    acShowMainTasks = checkAction(this, "acShowMainTasks", QStringLiteral("Власні по основному контролю"), 0, false, own);
    acShowAddTasks = checkAction(this, "acShowAddTasks", QStringLiteral("Власні по додатковому контролю"), 0, false, own);
    acShowCurrentTasks = checkAction(this, "acShowCurrentTasks", QStringLiteral("Поточні власні доручення"), 0, true, own);
    acShowAllTasks = checkAction(this, "acShowAllTasks", QStringLiteral("Всі власні доручення"), 0, false, own);
    for (QAction* a : {acShowMainTasks, acShowAddTasks, acShowCurrentTasks, acShowAllTasks})
        connect(a, &QAction::triggered, this, [this] { RunUserAction(this, [this] { acShowMainTasksExecute(); }); });
    auto* scope = new QActionGroup(this);
    acByQuestionTasks = checkAction(this, "acByQuestionTasks", QStringLiteral("Окремо по кожному питанню"), 0, false, scope);
    acByComplaintTasks = checkAction(this, "acByComplaintTasks", QStringLiteral("По зверненню в цілому"), 0, true, scope);
    for (QAction* a : {acByQuestionTasks, acByComplaintTasks})
        connect(a, &QAction::triggered, this, [this] {
            RunUserAction(this, [this] {
                if (isVisible())
                    RefreshRecords(Variant(), nullptr, true);
            });
        });

    // The task contents.
    acTCByComplaint = checkAction(this, "acTCByComplaint", QStringLiteral("Доручення по зверненню"), 0, false);
    acTCByComplQuestion = checkAction(this, "acTCByComplQuestion", QStringLiteral("Доручення по питанню звернення"), 1, false);
    acTCByTask = checkAction(this, "acTCByTask", QStringLiteral("Обране доручення"), 2, false);
    acByExternalTasks = checkAction(this, "acByExternalTasks", QStringLiteral("Зовнішні доручення"), 3, false);
    acByMainTasks = checkAction(this, "acByMainTasks", QStringLiteral("Власні доручення основного контролю"), 4, false);
    acByAddTasks = checkAction(this, "acByAddTasks", QStringLiteral("Власні доручення додаткового контролю"), 5, false);
    acByCurrentTasks = checkAction(this, "acByCurrentTasks", QStringLiteral("Поточні влані доручення"), 6, false);
    acByAbortedTasks = checkAction(this, "acByAbortedTasks", QStringLiteral("Скасовані доручення"), 7, false);
    acDescTasksOrder = checkAction(this, "acDescTasksOrder", QStringLiteral("Формувати у зворотному порядку"), 8, false);
    for (QAction* a : {acTCByComplaint, acTCByComplQuestion, acTCByTask, acByExternalTasks, acByMainTasks, acByAddTasks,
                       acByCurrentTasks, acByAbortedTasks, acDescTasksOrder})
        connect(a, &QAction::triggered, this, [this, a] { RunUserAction(this, [this, a] { ChangeTaskContentExecute(a); }); });
    acTaskContentTemplate = plainAction(this, "acTaskContentTemplate", QStringLiteral("Шаблон доручення"));
    connect(acTaskContentTemplate, &QAction::triggered, this,
            [this] { RunUserAction(this, [this] { acTaskContentTemplateExecute(); }); });

    // Task operations of the task registers.
    // F7 is also the affair cover's: the course of execution takes it only in the tasks grid.
    acTaskStagesList = plainAction(this, "acTaskStagesList", QStringLiteral("Хід виконання доручення"));
    removeAction(acTaskStagesList);
    acTaskStagesList->setShortcut(QKeySequence(Qt::Key_F7));
    acTaskStagesList->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    TasksGrid->addAction(acTaskStagesList);
    acChangeStageAsManager = plainAction(this, "acChangeStageAsManager", QStringLiteral("Змінити етап - керівник"),
                                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    acChangeStageAsExecutive = plainAction(this, "acChangeStageAsExecutive", QStringLiteral("Змінити етап - виконавець"),
                                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    acSelfTasks = plainAction(this, "acSelfTasks", QStringLiteral("Власні доручення"), QKeySequence(Qt::CTRL | Qt::Key_F9));
    acExternalTasks = plainAction(this, "acExternalTasks", QStringLiteral("Зовнішні доручення"),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9));
    acAllTasks = plainAction(this, "acAllTasks", QStringLiteral("Будь-які доручення"),
                             QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F9));
    acTaskDocuments = plainAction(this, "acTaskDocuments", QStringLiteral("Відповіді"), QKeySequence(Qt::Key_F9));
    acTaskDocumentsII = plainAction(this, "acTaskDocumentsII", QStringLiteral("Відповіді"), QKeySequence(Qt::SHIFT | Qt::Key_F9));
    acOriginals = plainAction(this, "acOriginals", QStringLiteral("Оригінали"), QKeySequence(Qt::Key_F12));
    acOriginals->setShortcuts({QKeySequence(Qt::Key_F12), QKeySequence(Qt::CTRL | Qt::Key_O)});
    acToExecute = plainAction(this, "acToExecute", QStringLiteral("Передати на розгляд"), QKeySequence(Qt::CTRL | Qt::Key_E));
    acAllDocMaterials = plainAction(this, "acAllDocMaterials", QStringLiteral("Матеріали"), QKeySequence(Qt::ALT | Qt::Key_F9));
    for (QAction* a : {acMakeAffair, acMakeAddControlCards, acAnswerNumber, acTaskStagesList, acChangeStageAsManager,
                       acChangeStageAsExecutive, acSelfTasks, acExternalTasks, acAllTasks, acTaskDocuments,
                       acTaskDocumentsII, acOriginals, acToExecute, acAllDocMaterials})
        a->setEnabled(false);
    SetComponentTag(acChangeStageAsExecutive, 1);
    SetComponentTag(acChangeStageAsManager, 0);
    connect(acTaskStagesList, &QAction::triggered, this, [this] { RunUserAction(this, [this] { acTaskStagesListExecute(); }); });
    for (QAction* a : {acChangeStageAsExecutive, acChangeStageAsManager})
        connect(a, &QAction::triggered, this, [this, a] { RunUserAction(this, [this, a] { acChangeStateExecute(a); }); });
    connect(acToExecute, &QAction::triggered, this, [this] { RunUserAction(this, [this] { acToExecuteExecute(); }); });
    connect(acOriginals, &QAction::triggered, this, [this] { RunUserAction(this, [this] { acOriginalsExecute(); }); });
    SetComponentTag(acAllTasks, 0);
    SetComponentTag(acSelfTasks, 1);
    SetComponentTag(acExternalTasks, 2);
    for (QAction* a : {acAllTasks, acSelfTasks, acExternalTasks})
        connect(a, &QAction::triggered, this, [this, a] { RunUserAction(this, [this, a] { acTasksExecute(a); }); });
    for (QAction* a : {acTaskDocuments, acTaskDocumentsII})
        connect(a, &QAction::triggered, this, [this, a] { RunUserAction(this, [this, a] { acTaskDocumentsExecute(a); }); });
    connect(acAllDocMaterials, &QAction::triggered, this, [this] { RunUserAction(this, [this] { acAllDocMaterialsExecute(); }); });

    BindActionButton(CloseButton, acClose);
    BindActionButton(OriginalsButton, acOriginals);
    BindActionButton(AnswersButton, acTaskDocuments);
    BindPictureButton(ImportButton, acImport);
    connect(acImport, &QAction::triggered, this, [this] { ImportPopupMenu->popup(QCursor::pos()); });
    AfterAction();
}

void TComplaintAccountingForm::buildMenus()
{
    const auto menu = [this](const char* name) {
        auto* m = new QMenu(this);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    RoradozuroListPopupMenu = menu("RoradozuroListPopupMenu");
    QMenu* m = RoradozuroListPopupMenu;
    m->addActions({acAddRecord, acDuplicateRecord, acEditRecord, acDeleteRecord});
    m->addSeparator();
    m->addAction(acRecordActionsList);
    m->addSeparator();
    m->addActions({acRegJournals, acAddRegJournals});
    m->addSeparator();
    m->addActions({acRecordsCount, acSelRowsCount});
    m->addMenu(QStringLiteral("Локальні звіти"))->addActions({acQuestionsCount, acDeclarantsCount});
    m->addSeparator();
    QMenu* print = m->addMenu(QStringLiteral("Друк документів"));
    print->addActions({acPrint, acMakeAddControlCards, acAnswerNumber, acMakeAffair});
    print->addSeparator();
    print->addAction(acCommonDocInfo);
    print->addSeparator();
    print->addAction(acDocumentsRegistry);
    m->addSeparator();
    m->addAction(acToExecute);
    m->addSeparator();
    m->addMenu(QStringLiteral("Доручення"))->addActions({acSelfTasks, acExternalTasks, acAllTasks});
    m->addActions({acTaskDocuments, acAllDocMaterials, acOriginals});
    m->addSeparator();
    QMenu* more = m->addMenu(QStringLiteral("Додаткова обробка"));
    more->addAction(acChangeDocRegJournal);
    more->addSeparator();
    more->addAction(acImportFromTasks);
    m->addSeparator();
    m->addActions({acSortManager, acColManager, acAdvFiltering});
    m->addSeparator();
    m->addAction(acQuestionsView);
    m->addSeparator();
    m->addAction(acRefreshRecords);

    QuestionsListPopupMenu = menu("QuestionsListPopupMenu");
    m = QuestionsListPopupMenu;
    m->addActions({acSelfTasks, acTaskDocuments});
    m->addSeparator();
    m->addAction(acRecordActionsList);
    m->addSeparator();
    m->addAction(acRecordsCount);
    m->addSeparator();
    m->addActions({acSortManager, acColManager});
    m->addSeparator();
    m->addActions({acQuestionsView, acTasksContentView, acTasksView});
    m->addSeparator();
    m->addAction(acRefreshRecords);

    TasksListPopupMenu = menu("TasksListPopupMenu");
    m = TasksListPopupMenu;
    m->addAction(acTaskStagesList);
    m->addSeparator();
    m->addActions({acChangeStageAsManager, acChangeStageAsExecutive});
    m->addSeparator();
    m->addAction(acTaskDocuments);
    m->addSeparator();
    m->addAction(acRecordActionsList);
    m->addSeparator();
    m->addAction(acRecordsCount);
    m->addSeparator();
    m->addActions({acSortManager, acColManager});
    m->addSeparator();
    m->addAction(acTasksView);
    QMenu* filter = m->addMenu(QStringLiteral("Фільтр доручень"));
    filter->addAction(acShowExternalTasks);
    filter->addSeparator();
    filter->addActions({acShowMainTasks, acShowAddTasks, acShowCurrentTasks, acShowAllTasks});
    filter->addSeparator();
    filter->addActions({acByQuestionTasks, acByComplaintTasks});
    filter->addSeparator();
    filter->addActions({acShowCuratorTasks, acShowExecutiveTasks});
    filter->addSeparator();
    filter->addActions({acShowAppointTasks, acShowOnExecutionTasks, acShowRejectedTasks, acShowExecutedTasks,
                        acShowFinishOffTasks, acShowClosedTasks, acShowAbortedTasks});
    m->addSeparator();
    m->addAction(acRefreshRecords);

    ResolutionsPopupMenu = menu("ResolutionsPopupMenu");
    m = ResolutionsPopupMenu;
    m->addAction(acTasksContentView);
    m->addSeparator();
    m->addActions({acTCByComplaint, acTCByComplQuestion, acTCByTask});
    m->addSeparator();
    m->addActions({acByExternalTasks, acByMainTasks, acByAddTasks, acByCurrentTasks});
    m->addSeparator();
    m->addAction(acByAbortedTasks);
    m->addSeparator();
    m->addAction(acDescTasksOrder);
    m->addSeparator();
    m->addAction(acTaskContentTemplate);

    ImportPopupMenu = menu("ImportPopupMenu");
    ImportPopupMenu->addAction(acImportFromTasks);

    for (auto [grid, popup] : {std::pair{RoradozuroGrid, RoradozuroListPopupMenu}, std::pair{QuestionsGrid, QuestionsListPopupMenu},
                               std::pair{TasksGrid, TasksListPopupMenu}}) {
        connect(grid, &QWidget::customContextMenuRequested, this, [this, grid = grid, popup = popup](const QPoint& at) {
            TDBFCustomAction::UpdateAll();
            ChangeTaskContentUpdate();
            TaskActionsUpdate();
            for (TDBGActions* a : std::initializer_list<TDBGActions*>{acColManager, acSortManager, acSelRowsCount})
                a->UpdateTarget(grid);
            popup->popup(grid->viewport()->mapToGlobal(at));
        });
        grid->installEventFilter(this);
    }
    connect(ResolutionsMemo, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        ChangeTaskContentUpdate();
        ResolutionsPopupMenu->popup(ResolutionsMemo->mapToGlobal(at));
    });
    for (TDBExtGrid* grid : {RoradozuroGrid, QuestionsGrid})
        connect(grid, &QAbstractItemView::doubleClicked, this, [this] { RunUserAction(this, [this] { RoradozuroGridDblClick(); }); });
    connect(TasksGrid, &QAbstractItemView::doubleClicked, this, [this] { RunUserAction(this, [this] { TasksGridDblClick(); }); });
}

// ---- Focus and the questions grid -------------------------------------------------------------

bool TComplaintAccountingForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == RoradozuroGrid || watched == QuestionsGrid || watched == TasksGrid) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            QTimer::singleShot(0, this, [this] { TaskActionsUpdate(); });
    }
    // F7 is the affair cover's everywhere but in the tasks list, where it is the course of
    // execution of the task: the list takes the key before the window's shortcut sees it.
    if (watched == TasksGrid && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F7 && key->modifiers() == Qt::NoModifier) {
            event->accept();
            if (event->type() == QEvent::KeyPress) {
                TaskActionsUpdate();
                if (acTaskStagesList->isEnabled())
                    acTaskStagesList->trigger();
            }
            return true;
        }
    }
    if (watched == QuestionsGrid && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        if (event->type() == QEvent::FocusIn) {
            // The counts of questions and citizens are of the appeals list only.
            SupportedActions.Remove<TDBFQuestionsCount>().Remove<TDBFDeclarantsCount>();
            if (ResolutionsPanel->isVisible())
                RunUserAction(this, [this] { UpdateTasksContent(); });
        } else {
            SupportedActions.Add<TDBFQuestionsCount>().Add<TDBFDeclarantsCount>();
        }
    }
    return TDBExtForm::eventFilter(watched, event);
}

bool TComplaintAccountingForm::isFocused(const QWidget* grid) const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == grid || grid->isAncestorOf(focus));
}

int TComplaintAccountingForm::FocusLevel() const
{
    if (isFocused(QuestionsGrid))
        return 1;
    if (isFocused(TasksGrid))
        return 2;
    return 0;
}

// ---- Filters and statements -------------------------------------------------------------------

bool TComplaintAccountingForm::ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters)
{
    if (auto* given = dynamic_cast<TRoradozuroFilter*>(params)) {
        RoradozuroFilter->Assign(*given);
        return true;
    }
    return TDBExtForm::ApplyParamsToFilters(params, filters);
}

bool TComplaintAccountingForm::checkDate(TLazyEdit* edit, TDateTime& date, bool silent)
{
    return CheckDateEdit(this, edit, &date, TAllowEmpty::Yes, nullptr, TClearTime::Yes, nullptr,
                         silent ? TSilent::Yes : TSilent::No);
}

// Closing never waits on the quick filter: a date that does not read is dropped silently, so the
// filter saved with the window holds no bound the user did not mean.
bool TComplaintAccountingForm::CloseQuery()
{
    for (auto [edit, date] : {std::pair{TermStartEdit, &RoradozuroFilter->Registration.StartTerm},
                              std::pair{TermStopEdit, &RoradozuroFilter->Registration.StopTerm},
                              std::pair{ConsiderationStartEdit, &RoradozuroFilter->Consideration.StartTerm},
                              std::pair{ConsiderationStopEdit, &RoradozuroFilter->Consideration.StopTerm}}) {
        if (!checkDate(edit, *date, true)) {
            edit->clear();
            *date = 0;
        }
    }
    return TDBExtForm::CloseQuery();
}

bool TComplaintAccountingForm::ValidateFilters(TDBFormFilter*)
{
    TRoradozuroFilter& f = *RoradozuroFilter;
    f.Declarant = DeclarantEdit->text().trimmed();
    f.Address = AddressEdit->text().trimmed();
    f.Number = ComplNumEdit->text().trimmed();
    f.HighOrgDocNum = HighOrgDocNumberEdit->text().trimmed();
    f.ComplQuestionState = (DefinitionBox->isChecked() ? 1 : 0) | (ConsiderationBox->isChecked() ? 2 : 0)
                           | (AddControlBox->isChecked() ? 4 : 0) | (ClosedBox->isChecked() ? 8 : 0);
    f.OnlyCurrentDocuments = OnlyCurrentDocumentsBox->isChecked();
    return checkDate(TermStartEdit, f.Registration.StartTerm, false) && checkDate(TermStopEdit, f.Registration.StopTerm, false)
           && checkDate(ConsiderationStartEdit, f.Consideration.StartTerm, false)
           && checkDate(ConsiderationStopEdit, f.Consideration.StopTerm, false);
}

void TComplaintAccountingForm::ApplyFilters(TDBFormFilter*)
{
    const TRoradozuroFilter& f = *RoradozuroFilter;
    f.Registration.ShowDates(TermStartEdit, TermStopEdit);
    f.Consideration.ShowDates(ConsiderationStartEdit, ConsiderationStopEdit);
    ComplNumEdit->setText(f.Number);
    DeclarantEdit->setText(f.Declarant);
    AddressEdit->setText(f.Address);
    HighOrgDocNumberEdit->setText(f.HighOrgDocNum);
    DefinitionBox->setChecked(f.ComplQuestionState & 1);
    ConsiderationBox->setChecked(f.ComplQuestionState & 2);
    AddControlBox->setChecked(f.ComplQuestionState & 4);
    ClosedBox->setChecked(f.ComplQuestionState & 8);
    OnlyCurrentDocumentsBox->setChecked(f.OnlyCurrentDocuments);
    const TExtRoradozuroFilter& ext = f.ExtendedFilter.ComplaintsPart;
    AddressEdit->setEnabled(!ext.Addresses.HasSelection());
    DeclarantEdit->setEnabled(!ext.DeclarantNames.HasSelection());
    const bool states = ext.RoradozurOtate == 0;
    for (TLazyCheckBox* b : {DefinitionBox, ConsiderationBox, AddControlBox, ClosedBox})
        b->setEnabled(states);
}

// The state boxes never end all unchecked: the next one in the ring takes over.
void TComplaintAccountingForm::stateBoxClicked(TLazyCheckBox* box)
{
    const QList<TLazyCheckBox*> ring = {DefinitionBox, ConsiderationBox, AddControlBox, ClosedBox};
    for (TLazyCheckBox* b : ring)
        if (b->isChecked())
            return;
    ring[(ring.indexOf(box) + 1) % ring.size()]->setChecked(true);
}

void TComplaintAccountingForm::ClearFilters()
{
    TDBExtForm::ClearFilters();
    UnbindActionButton(AdvFilteringButton);
    AdvFilteringButton->setIcon(QIcon());
    acAdvFiltering->Update();
    BindPictureButton(AdvFilteringButton, acAdvFiltering);
}

bool TComplaintAccountingForm::ShowExtendedFilter()
{
    if (!ValidateFilters(Filters))
        return false;
    return ShowComplExtendedFilter(this, RoradozuroFilter->ExtendedFilter, Database, 0) == 1;
}

void TComplaintAccountingForm::ShowFormTemplates()
{
    OpenWindowByCode(wcFormTemplates, this, false, nullptr, nullptr, nullptr, false);
}

bool TComplaintAccountingForm::IsExtendedFilterActive()
{
    return RoradozuroFilter && RoradozuroFilter->ExtendedFilter.IsActive();
}

QString TComplaintAccountingForm::GetTemplatesName() { return kSettingsName; }

QString TComplaintAccountingForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(kSettingsName, !forSaving);
}

int TComplaintAccountingForm::joinMask(const TDBExtGrid* grid) const
{
    int mask = 0;
    const TDBExtGridColumns& columns = grid->Columns();
    for (int i = 0; i < columns.Count(); ++i) {
        const TDBExtGridColumn* c = columns[i];
        if (c->Visible() || c->Title.SortMarker != smNoneEh)
            mask |= columnTags_.value(c, 1);
    }
    return mask;
}

void TComplaintAccountingForm::syncQueryState() const
{
    ComplaintsRegisterQuery& q = *query_;
    q.Journals = IntegerListText(LastJournals);
    q.AppealsJoinMask = joinMask(RoradozuroGrid);
    q.QuestionsJoinMask = joinMask(QuestionsGrid);
    q.TasksJoinMask = joinMask(TasksGrid);
    q.AppealsOrderBy = RoradozuroGrid->GetOrderByClause();
    q.QuestionsOrderBy = QuestionsGrid->GetOrderByClause();
    q.TasksOrderBy = TasksGrid->GetOrderByClause();
    q.TasksFilterWord = TasksFilter;
    q.OwnTasks = acShowAllTasks->isChecked()    ? ComplaintsRegisterQuery::TOwnTasks::All
                 : acShowMainTasks->isChecked() ? ComplaintsRegisterQuery::TOwnTasks::Main
                 : acShowAddTasks->isChecked()  ? ComplaintsRegisterQuery::TOwnTasks::Additional
                                                : ComplaintsRegisterQuery::TOwnTasks::Current;
    q.ByQuestionTasks = acByQuestionTasks->isChecked();
}

QString TComplaintAccountingForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                                 TFilterConditions conditions, TJoins joins, const QString& extraCondition)
{
    syncQueryState();
    QString sql;
    query_->BuildQueryText(fields, orderBy == TOrderBy::With, queryKind.Code(), conditions == TFilterConditions::With,
                           joins == TJoins::All, extraCondition, sql);
    return sql;
}

void TComplaintAccountingForm::SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant&, const Variant&)
{
    if (!query || queryKind.List() != 0)
        return;
    syncQueryState();
    query_->SetQueryParams([query](const QString& name) { return query->FindParam(name); });
}

// ---- Journals -------------------------------------------------------------------------------

void TComplaintAccountingForm::SetCurrentJournal(const Variant& id, const QString& name)
{
    CurrentJournal.Key = id;
    CurrentJournal.SetValue(0, id.IsEmptyOrNull() ? Variant() : Variant(name));
}

void TComplaintAccountingForm::UpdateJournalsCaption()
{
    QString caption = _strRoradozuroTitle;
    if (!WriteQuery) {
        setWindowTitle(caption);
        return;
    }
    TIBQuery* q = WriteQuery->Query();
    q->Close();
    if (CurrentJournal.HasValue()) {
        q->SetSQLText(QStringLiteral("SELECT REG_JOURNAL_NAME FROM REG_JOURNALS_SELECT_VIEW WHERE "
                                     "REG_JOURNAL_TYPE=:TYPE AND REG_JOURNAL_ID=:ID"));
        q->ParamByName(QStringLiteral("TYPE")).SetValue(Variant(0));
        q->ParamByName(QStringLiteral("ID")).SetValue(CurrentJournal.Key);
        q->Open();
        if (q->IsEmpty())
            CurrentJournal.Clear(false);
        else
            CurrentJournal.SetValue(0, q->FieldByName(QStringLiteral("REG_JOURNAL_NAME")).Value());
        q->Close();
    }
    QString codes;
    int count = 0;
    const QString ids = IntegerListText(LastJournals);
    if (ids.isEmpty()) {
        LastJournals.clear();
    } else {
        q->SetSQLText(QStringLiteral("SELECT REG_JOURNAL_ID,REG_JOURNAL_CODE,REG_JOURNAL_NAME FROM "
                                     "REG_JOURNALS_SELECT_VIEW WHERE REG_JOURNAL_TYPE=:TYPE AND ")
                      + MakeInCondition(QString(), QStringLiteral("REG_JOURNAL_ID"), ids).trimmed());
        q->ParamByName(QStringLiteral("TYPE")).SetValue(Variant(0));
        q->Open();
        LastJournals.clear();
        for (; !q->Eof(); q->Next()) {
            ++count;
            const Variant id = q->FieldByName(QStringLiteral("REG_JOURNAL_ID")).Value();
            if (!CurrentJournal.HasValue())
                SetCurrentJournal(id, q->FieldByName(QStringLiteral("REG_JOURNAL_NAME")).AsString());
            if (!LastJournals.isEmpty())
                LastJournals += u',';
            LastJournals += QString::number(id.ToInt64());
            if (id.ToInt64() != CurrentJournal.Key.ToInt64()) {
                if (!codes.isEmpty())
                    codes += QStringLiteral(", ");
                codes += q->FieldByName(QStringLiteral("REG_JOURNAL_CODE")).AsString();
            }
        }
        q->Close();
    }
    if (count == 0) {
        q->SetSQLText(QStringLiteral("SELECT FIRST 1 REG_JOURNAL_ID,REG_JOURNAL_NAME FROM REG_JOURNALS_SELECT_VIEW "
                                     "WHERE REG_JOURNAL_TYPE=:TYPE"));
        q->ParamByName(QStringLiteral("TYPE")).SetValue(Variant(0));
        q->Open();
        if (q->IsEmpty()) {
            q->Close();
            q->Transaction()->Commit();
            SetCurrentJournal(Variant(), QString());
            LastJournals.clear();
            setWindowTitle(caption);
            return;
        }
        SetCurrentJournal(q->FieldByName(QStringLiteral("REG_JOURNAL_ID")).Value(),
                          q->FieldByName(QStringLiteral("REG_JOURNAL_NAME")).AsString());
        LastJournals = QString::number(CurrentJournal.Key.ToInt64());
        count = 1;
        q->Close();
    }
    if (q->Transaction()->Active())
        q->Transaction()->Commit();
    // The current journal is the first one listed when the stored one has gone.
    if (CurrentJournal.HasValue() && !LastJournals.split(u',').contains(QString::number(CurrentJournal.Key.ToInt64()))) {
        LastJournals = LastJournals.isEmpty() ? QString::number(CurrentJournal.Key.ToInt64())
                                              : QString::number(CurrentJournal.Key.ToInt64()) + u',' + LastJournals;
    }
    caption += QStringLiteral(" - ") + CurrentJournal.GetValue(0).ToString();
    if (count > 1 && !codes.isEmpty())
        caption += QStringLiteral(", ") + codes;
    setWindowTitle(caption);
}

void TComplaintAccountingForm::SelectCurrentJournal()
{
    TVariantLookUpData result(1);
    TLookUpRequest request;
    request.AlwaysShowForm = true;
    request.Data = &result;
    request.TextIndex = 0;
    request.SearchText = QStringLiteral("%");
    TRegJournalsLookUp lookUp(this, Database, request, QStringLiteral("0"));
    lookUp.FormCaption = _strMainRegJournalSelect;
    const bool picked = lookUp.Execute(true) && result.HasValue();
    if (picked) {
        if (CurrentJournal.HasValue() && result.Key.ToInt64() == CurrentJournal.Key.ToInt64())
            return;
        const QString newId = QString::number(result.Key.ToInt64());
        const QStringList items = LastJournals.split(u',', Qt::SkipEmptyParts);
        if (CurrentJournal.HasValue() && !LastJournals.isEmpty()) {
            if (!items.contains(newId)) {
                const QString oldId = QString::number(CurrentJournal.Key.ToInt64());
                QStringList rebuilt;
                for (const QString& item : items)
                    rebuilt << (item == oldId ? newId : item);
                LastJournals = rebuilt.join(u',');
            }
        } else if (LastJournals.isEmpty()) {
            LastJournals = newId;
        }
        SetCurrentJournal(result.Key, result.GetValue(0).ToString());
        UpdateJournalsCaption();
        RoradozuroGrid->setFocus();
        update();
        RefreshRecords(Variant(), nullptr, true);
        return;
    }
    if (!CurrentJournal.HasValue()) {
        setWindowTitle(_strRoradozuroTitle);
        ShowMessageBox(this, Crsr::_strDontSelectRegJournal, MB_ICONERROR);
    }
}

void TComplaintAccountingForm::SelectAdditionalJournals()
{
    if (!CurrentJournal.HasValue()) {
        ShowMessageBox(this, Crsr::_strDontSelectRegJournal, MB_ICONERROR);
        return;
    }
    if (!rz::lookups::ChooseAdditionalRegJournals(this, Database, QString::number(CurrentJournal.Key.ToInt64()),
                                                  QStringLiteral("0"), LastJournals))
        return;
    UpdateJournalsCaption();
    RoradozuroGrid->setFocus();
    update();
    RefreshRecords(Variant(), nullptr, true);
}

void TComplaintAccountingForm::DoOtherAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (actionClass == TDBActionClass(typeid(TDBFRegJournals)))
        SelectCurrentJournal();
    else if (actionClass == TDBActionClass(typeid(TDBFAddRegJournals)))
        SelectAdditionalJournals();
    else if (actionClass == TDBActionClass(typeid(TDBFChangeDocRegJournal)))
        ChangeRegJournal();
    else if (actionClass == TDBActionClass(typeid(TDBFPrint)) || actionClass == TDBActionClass(typeid(TDBFPrintPreview)))
        ShowRegisterCardReport(registerCardReportArgs(actionClass));
}

TRegisterCardReportArgs TComplaintAccountingForm::registerCardReportArgs(TDBActionClass actionClass)
{
    TRegisterCardReportArgs args;
    args.Owner = this;
    args.Database = Database;
    args.ActionClass = actionClass;
    args.Grid = RoradozuroGrid;
    args.CurrentJournal = &CurrentJournal;
    args.BuildQueryText = FormQueryTextBuilder(this);
    args.Flags = 0;
    args.SetQueryParams = FormQueryParamsFiller(this);
    return args;
}

void TComplaintAccountingForm::acMakeAddControlCardsExecute()
{
    if (!isActiveWindow())
        return;
    if (!CurrentJournal.HasValue()) {
        ShowMessageBox(this, Crsr::_strDontSelectRegJournal, MB_ICONERROR);
        return;
    }
    TAddControlCardRepArgs args;
    args.Owner = this;
    args.Print = [this](QWidget* dialog, TDBActionClass chosen, std::int32_t& stages, std::int32_t& types, TTerm& period,
                        std::int32_t& flags, const QString& ids) {
        TAddControlCardsChoice choice;
        choice.TaskStagesMask = stages;
        choice.TaskTypesMask = types;
        choice.TaskFrom = period.StartTerm;
        choice.TaskTo = period.StopTerm;
        choice.Flags = flags;
        return Printer().PrintAddControlCards(dialog, chosen, choice, IntegerListText(ids));
    };
    args.SetQueryParams = FormQueryParamsFiller(this);
    args.QueryOption = 0;
    args.BuildQueryText = FormQueryTextBuilder(this);
    args.CurrentJournal = &CurrentJournal;
    args.Grid = RoradozuroGrid;
    args.Database = Database;
    ShowAddControlCardReport(args);
}

void TComplaintAccountingForm::acAnswerNumberExecute()
{
    if (!isActiveWindow())
        return;
    RoradozuroGrid->clearSelection();
    Variant id;
    if (hasRows(AppealsQuery))
        RoradozuroGrid->GetRecordId(id);
    ShowComplAnswerNumbering(this, id, Database);
}

void TComplaintAccountingForm::GridDataAggregate(TDBExtGrid* grid)
{
    if (!grid || !ValidateFilters(Filters))
        return;
    ShowAggregatePreview(FormGridAggregateArgs(this, grid));
}

// ---- Data cycle -------------------------------------------------------------------------------

void TComplaintAccountingForm::BeforeAction()
{
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{AddButton, DuplicateButton, EditButton, DeleteButton,
                                                                      FindButton, ClearFilterButton, AdvFilteringButton})
        UnbindActionButton(b);
}

void TComplaintAccountingForm::AfterAction()
{
    BindPictureButton(FindButton, acRefreshRecords);
    BindPictureButton(ClearFilterButton, acClearFilters);
    AdvFilteringButton->setIcon(QIcon());
    acAdvFiltering->Update();
    BindPictureButton(AdvFilteringButton, acAdvFiltering);
    if (MainButtonsShown) {
        BindActionButton(AddButton, acAddRecord);
        BindActionButton(DuplicateButton, acDuplicateRecord);
        BindActionButton(EditButton, acEditRecord);
        BindActionButton(DeleteButton, acDeleteRecord);
    }
}

void TComplaintAccountingForm::rollbackWrite()
{
    if (WriteQuery) {
        WriteQuery->Query()->Close();
        if (WriteQuery->Transaction()->Active())
            WriteQuery->Transaction()->Rollback();
    }
}

bool TComplaintAccountingForm::runCooperativeTaskCreation(const Variant& appealId, bool wholeJournals)
{
    TIBQuery* q = WriteQuery->Query();
    try {
        q->Close();
        if (wholeJournals) {
            // The whole list reaches the procedure, however long: a cut list would lose journals.
            q->SetSQLText(QStringLiteral(
                "SELECT * FROM COMPL$COOPERATIVETASKCREATION(2,(SELECT LIST(DISTINCT REG_JOURNAL_ID) FROM "
                "(SELECT ITEM AS REG_JOURNAL_ID FROM SYS$GETINTEGERLISTITEMS(:JOURNALSLIST,',',0) UNION SELECT "
                "AP.PARENT_REG_JOURNAL_ID FROM ACCESS_PARAMS AP WHERE AP.ACCESS_PARAM_GROUP_TYPE=0X00080001 AND "
                "AP.REG_JOURNAL_ID=:TARGETJOURNALID)))"));
            q->ParamByName(QStringLiteral("JOURNALSLIST")).SetValue(Variant(IntegerListText(LastJournals)));
            q->ParamByName(QStringLiteral("TARGETJOURNALID")).SetValue(CurrentJournal.Key);
        } else {
            q->SetSQLText(QStringLiteral("SELECT * FROM COMPL$COOPERATIVETASKCREATION(3,:DOCID)"));
            q->ParamByName(QStringLiteral("DOCID")).SetValue(appealId.IsEmpty() ? Variant::Null() : appealId);
        }
        q->Open();
        q->Close();
        WriteQuery->Transaction()->Commit();
    } catch (const EIBError& error) {
        rollbackWrite();
        ProcessDatabaseError(LocalDataModule, error, kCallerCode, this, {}, isVisible());
        return false;
    }
    return true;
}

void TComplaintAccountingForm::openDetail(TEXIBQuery* detail, TEXIBQuery* master)
{
    TIBQuery* q = detail->Query();
    TIBQuery* m = master->Query();
    q->Close();
    if (q->SQL().join(QString()).trimmed().isEmpty())
        return;
    bindFromRow(q, m);
    q->Open();
}

void TComplaintAccountingForm::updateRecordGroup(bool present)
{
    // The registration-control card and its preview join the group once their dialog is there.
    if (present && ShowRegisterCardReport.IsRegistered())
        SupportedActions.Add<TDBFPrint>().Add<TDBFPrintPreview>();
    else
        SupportedActions.Remove<TDBFPrint>().Remove<TDBFPrintPreview>();
    if (present)
        SupportedActions.Add<TDBFEditRecord>()
            .Add<TDBFDuplicateRecord>()
            .Add<TDBFDeleteRecord>()
            .Add<TDBFChangeDocRegJournal>()
            .Add<TDBFCommonDocInfo>()
            .Add<TDBFDocumentsRegistry>();
    else
        SupportedActions.Remove<TDBFEditRecord>()
            .Remove<TDBFDuplicateRecord>()
            .Remove<TDBFDeleteRecord>()
            .Remove<TDBFChangeDocRegJournal>()
            .Remove<TDBFCommonDocInfo>()
            .Remove<TDBFDocumentsRegistry>();
    acMakeAffair->setEnabled(present);
    // The cover's followers, each only once the window or dialog it opens is there.
    acMakeAddControlCards->setEnabled(present && ShowAddControlCardReport.IsRegistered());
    acAnswerNumber->setEnabled(present && ShowComplAnswerNumbering.IsRegistered());
    const bool tasks = present && IsWindowRegistered(wcTasksAcc);
    for (QAction* a : {acSelfTasks, acExternalTasks, acAllTasks})
        a->setEnabled(tasks);
    // The originals list of an appeal, once its window is there.
    acOriginals->setEnabled(present && IsWindowRegistered(wcDocOriginalsList));
}

void TComplaintAccountingForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool rebuild)
{
    if (!AppealsQuery)
        return;
    if (CurrentJournal.HasValue()) {
        SupportedActions.Add<TDBFAddRecord>();
    } else {
        SupportedActions.Remove<TDBFAddRecord>();
        for (TEXIBQuery* q : {AppealsQuery, QuestionsQuery, TasksQuery, TasksContentQuery})
            q->Query()->Close();
        if (isVisible()) {
            ShowMessageBox(this, Crsr::_strDontSelectRegJournal, MB_ICONERROR);
            return;
        }
    }
    TWaitCursor cursor(crSQLWait);
    const int level = FocusLevel();
    detailTimer_->stop();
    Variant currentAppeal;
    if (level > 0)
        RoradozuroGrid->GetRecordId(currentAppeal);
    if (!LastJournals.isEmpty() && !runCooperativeTaskCreation(currentAppeal, level == 0))
        return;
    RoradozuroGrid->clearSelection();
    const bool suspend = level == 0;
    if (suspend)
        RoradozuroGrid->setUpdatesEnabled(false);
    const auto resume = [&] {
        if (suspend) {
            RoradozuroGrid->SyncCurrentRecord();
            RoradozuroGrid->setUpdatesEnabled(true);
        }
    };
    TIBQuery* appeals = AppealsQuery->Query();
    TIBQuery* questions = QuestionsQuery->Query();
    TIBQuery* tasks = TasksQuery->Query();
    TEXIBQuery* focused = level == 2 ? TasksQuery : AppealsQuery;
    const bool refreshMode =
        !rebuild && focused->Query()->Active() && !focused->Query()->RefreshSQL().join(QString()).trimmed().isEmpty();
    const bool details = DetailPanel->isVisible();
    const bool withTasks = details && TasksPanel->isVisible();
    // Appeals: any database error withdraws the record group.
    try {
        TEXIBQuery* lists[] = {AppealsQuery, QuestionsQuery, TasksQuery};
        for (int i = 0; i < 3; ++i)
            if (lists[i]->Query()->Active() && i >= level && !(refreshMode && i == level))
                lists[i]->Query()->Close();
        const auto statements = [this](TEXIBQuery* list, TDBExtGrid* grid, int kind) {
            const QString fields = grid->GetQueryFields();
            list->Query()->SetSQLText(BuildQueryText(fields, TOrderBy::With, TQueryKind::FromCode(kind),
                                                     TFilterConditions::With, TJoins::OfVisibleColumns, {}));
            list->Query()->RefreshSQL() = QStringList{BuildQueryText(fields, TOrderBy::Without,
                                                                     TQueryKind::FromCode(kind | 0x10000),
                                                                     TFilterConditions::With, TJoins::OfVisibleColumns, {})};
        };
        if (level == 0 && !refreshMode) {
            statements(AppealsQuery, RoradozuroGrid, 0);
            SetQueryParams(appeals, qkList, Variant(), Variant());
        }
        if (details && level <= 1 && !(level == 1 && refreshMode))
            statements(QuestionsQuery, QuestionsGrid, 1);
        if (withTasks && !(level == 2 && refreshMode))
            statements(TasksQuery, TasksGrid, 2);
        if (level == 0) {
            if (refreshMode)
                appeals->Refresh();
            else
                appeals->Open();
        }
    } catch (const EIBError& error) {
        if (LocalDataModule->GetTransaction()->Active())
            LocalDataModule->GetTransaction()->Rollback();
        updateRecordGroup(false);
        resume();
        ProcessDatabaseError(LocalDataModule, error, kCallerCode, this, {}, isVisible());
        return;
    }
    try {
        if (details && level <= 1) {
            if (level == 1 && refreshMode)
                questions->Refresh();
            else
                openDetail(QuestionsQuery, AppealsQuery);
        }
        if (withTasks) {
            if (level == 2 && refreshMode) {
                appeals->Refresh();
                questions->Refresh();
                tasks->Refresh();
            } else {
                openDetail(TasksQuery, QuestionsQuery);
                if (level == 2) {
                    appeals->Refresh();
                    questions->Refresh();
                }
            }
        }
    } catch (const EIBError& error) {
        resume();
        ProcessDatabaseError(LocalDataModule, error, kCallerCode, this, {}, isVisible());
        return;
    }
    detailTimer_->stop();
    updateRecordGroup(!appeals->IsEmpty());
    TaskActionsUpdate();
    if (level == 0 && !appeals->IsEmpty()) {
        Variant& filterKey = Filters->Key;
        const Variant target = filterKey.IsEmpty() ? key : filterKey;
        if (!filterKey.IsEmpty())
            filterKey = Variant();
        if (!target.IsEmpty() && appeals->Locate(QStringLiteral("COMPLAINT_ID"), target) && details) {
            openDetail(QuestionsQuery, AppealsQuery);
            if (withTasks)
                openDetail(TasksQuery, QuestionsQuery);
            detailTimer_->stop();
        }
        if (isVisible())
            RoradozuroGrid->setFocus();
    }
    if (ResolutionsPanel->isVisible() && !TasksContentTimer->isActive() && level <= 1) {
        TasksContentQuery->Query()->Close();
        UpdateTasksContent();
    }
    resume();
    QuestionsGrid->SyncCurrentRecord();
    TasksGrid->SyncCurrentRecord();
}

void TComplaintAccountingForm::RefreshDetails()
{
    detailTimer_->stop();
    if (!AppealsQuery || !DetailPanel->isVisible())
        return;
    TIBQuery* q = QuestionsQuery->Query();
    if (!q->Active() && q->SQL().join(QString()).trimmed().isEmpty())
        return;
    try {
        openDetail(QuestionsQuery, AppealsQuery);
        if (TasksPanel->isVisible())
            openDetail(TasksQuery, QuestionsQuery);
    } catch (const EIBError& error) {
        ProcessDatabaseError(LocalDataModule, error, kCallerCode, this, {}, isVisible());
    }
    detailTimer_->stop();
    QuestionsGrid->SyncCurrentRecord();
    TasksGrid->SyncCurrentRecord();
}

void TComplaintAccountingForm::DetailDataAfterScroll(TIBQuery* dataSet)
{
    if (dataSet == TasksQuery->Query())
        TaskActionsUpdate();
    // The detail lists follow their master a moment after it stops moving.
    if (DetailPanel->isVisible() && (dataSet == AppealsQuery->Query() || dataSet == QuestionsQuery->Query())) {
        if (dataSet == QuestionsQuery->Query()) {
            if (TasksPanel->isVisible() && TasksQuery->Query()->Active())
                detailTimer_->start();
        } else if (QuestionsQuery->Query()->Active()) {
            detailTimer_->start();
        }
    }
    if (!QuestionsPanel->isVisible())
        return;
    const int scope = (TaskContentType >> 1) & 3;
    TEXIBQuery* source = scope == 0 ? AppealsQuery : scope == 1 ? QuestionsQuery : TasksQuery;
    if (dataSet != source->Query())
        return;
    TasksContentTimer->stop();
    if (ResolutionsPanel->isVisible()) {
        TasksContentQuery->Query()->Close();
        ResolutionsMemo->clear();
        TasksContentTimer->start();
    }
}

// ---- Panes ------------------------------------------------------------------------------------

void TComplaintAccountingForm::SetQuestionsVisible(bool visible)
{
    if (DetailPanel->isVisibleTo(this) == visible)
        return;
    // The limits follow the panes once the layout has placed them.
    QTimer::singleShot(0, this, [this] { UpdateSizeLimits(); });
    DetailPanel->setVisible(visible);
    if (visible) {
        // The questions take a third of the height, at least their minimum.
        const int total = detailSplitter_->height();
        const int detail = std::max(DetailPanel->minimumHeight(), total / 3);
        detailSplitter_->setSizes({std::max(0, total - detail), detail});
        if (isVisible()) {
            Variant id;
            RoradozuroGrid->GetRecordId(id);
            RefreshRecords(id, nullptr, true);
        }
    } else {
        detailTimer_->stop();
        for (TEXIBQuery* q : {QuestionsQuery, TasksQuery, TasksContentQuery})
            if (q)
                q->Query()->Close();
        ResolutionsMemo->clear();
    }
    acTasksView->setEnabled(visible);
    acTasksContentView->setEnabled(visible);
}

bool TComplaintAccountingForm::FormCanResize(int newWidth, int newHeight) const
{
    if (!isVisible())
        return true;
    const int dh = newHeight - height();
    const int dw = newWidth - width();
    const int detail = DetailPanel->isVisible() ? DetailPanel->height() : 0;
    if (dh < 0
        && (RoradozuroPanel->height() + dh < RoradozuroPanel->minimumHeight()
            || MainPanel->height() + dh < RoradozuroPanel->minimumHeight() + detail))
        return false;
    if (dw < 0) {
        const int tasks = TasksPanel->isVisible() ? TasksPanel->width() : 0;
        if (QuestionsPanel->isVisible() && QuestionsPanel->width() + dw < QuestionsPanel->minimumWidth())
            return false;
        if (MainPanel->width() + dw < QuestionsPanel->minimumWidth() + tasks)
            return false;
    }
    return true;
}

bool TComplaintAccountingForm::DetailPanelCanResize(int newHeight) const
{
    if (!isVisible())
        return true;
    const int d = newHeight - DetailPanel->height();
    return d <= 0 || RoradozuroPanel->height() - d >= RoradozuroPanel->minimumHeight();
}

void TComplaintAccountingForm::UpdateSizeLimits()
{
    if (!isVisible())
        return;
    layout()->activate();
    // The window gives way only as far as the appeals list keeps its minimum height beside the
    // detail pane as it stands, and the questions their minimum width beside the tasks.
    const int detail = DetailPanel->isVisible() ? DetailPanel->height() : 0;
    const int rp = RoradozuroPanel->minimumHeight();
    const int shrinkH = std::max(0, std::min(RoradozuroPanel->height() - rp, MainPanel->height() - rp - detail));
    const int tasks = TasksPanel->isVisible() ? TasksPanel->width() : 0;
    int shrinkW = MainPanel->width() - QuestionsPanel->minimumWidth() - tasks;
    if (QuestionsPanel->isVisible())
        shrinkW = std::min(shrinkW, QuestionsPanel->width() - QuestionsPanel->minimumWidth());
    const QSize floor = layout()->minimumSize();
    setMinimumSize(std::max({ScaleValue(747), floor.width(), width() - std::max(0, shrinkW)}),
                   std::max(floor.height(), height() - shrinkH));
}

void TComplaintAccountingForm::showEvent(QShowEvent* event)
{
    TDBExtForm::showEvent(event);
    QTimer::singleShot(0, this, [this] { UpdateSizeLimits(); });
}

void TComplaintAccountingForm::SetTasksContentVisible(bool visible)
{
    if (ResolutionsPanel->isVisibleTo(QuestionsPanel) == visible)
        return;
    // The limits follow the panes once the layout has placed them.
    QTimer::singleShot(0, this, [this] { UpdateSizeLimits(); });
    ResolutionsPanel->setVisible(visible);
    if (visible) {
        const int total = resolutionsSplitter_->height();
        const int contents = std::max(ScaleValue(70), std::min(ResolutionsPanel->height(), total / 2));
        resolutionsSplitter_->setSizes({std::max(0, total - contents), contents});
        if (DetailPanel->minimumHeight() < ScaleValue(110) + contents / 2)
            DetailPanel->setMinimumHeight(ScaleValue(110) + ScaleValue(70));
        UpdateTasksContent();
    } else {
        TasksContentTimer->stop();
        if (TasksContentQuery)
            TasksContentQuery->Query()->Close();
        ResolutionsMemo->clear();
    }
}

void TComplaintAccountingForm::SetTasksVisible(bool visible)
{
    if (TasksPanel->isVisibleTo(DetailPanel) == visible)
        return;
    // The limits follow the panes once the layout has placed them.
    QTimer::singleShot(0, this, [this] { UpdateSizeLimits(); });
    TasksPanel->setVisible(visible);
    if (visible) {
        if (isVisible()) {
            Variant id;
            RoradozuroGrid->GetRecordId(id);
            RefreshRecords(id, nullptr, true);
        }
    } else {
        if (TasksQuery)
            TasksQuery->Query()->Close();
        if (TaskContentType & 4) {
            TaskContentType = (TaskContentType & ~7) | 2;
            if (ResolutionsPanel->isVisibleTo(QuestionsPanel))
                UpdateTasksContent();
        }
    }
}

void TComplaintAccountingForm::acQuestionsViewExecute()
{
    if (isVisible() && !isActiveWindow() && QApplication::activeWindow() != window())
        return;
    SetQuestionsVisible(acQuestionsView->isChecked());
}

void TComplaintAccountingForm::acTasksViewExecute()
{
    SetTasksVisible(acTasksView->isChecked());
}

void TComplaintAccountingForm::acTasksContentViewExecute()
{
    SetTasksContentVisible(acTasksContentView->isChecked());
}

void TComplaintAccountingForm::acChangeTasksFilterExecute(QAction* action)
{
    const int bit = ComponentTag(action);
    if (action->isChecked())
        TasksFilter |= 1 << bit;
    else
        TasksFilter &= ~(1 << bit);
    RefreshRecords(Variant(), nullptr, true);
}

void TComplaintAccountingForm::updateTasksCaption()
{
    const QString mode = acShowMainTasks->isChecked()  ? QString(_strMainExecutives)
                         : acShowAddTasks->isChecked() ? QString(_strAddExecutives)
                         : acShowAllTasks->isChecked() ? QString(_strAllExecutives)
                                                       : QString(_strCurrentExecutives);
    const QString scope = acByQuestionTasks->isChecked() ? QString(_strExecutivesByQuesion) : QString(_strExecutivesByComplaint);
    TasksGroupBox->setTitle(u' ' + mode + u' ' + scope + u' ');
}

void TComplaintAccountingForm::acShowMainTasksExecute()
{
    updateTasksCaption();
    if (isVisible())
        RefreshRecords(Variant(), nullptr, true);
}

void TComplaintAccountingForm::ChangeTaskContentExecute(QAction* action)
{
    const int bit = ComponentTag(action);
    const int value = 1 << bit;
    if (bit <= 2) {
        if (action->isChecked() || (TaskContentType & 7) == 0)
            TaskContentType = (TaskContentType & ~7) | value;
    } else if (action->isChecked()) {
        if (bit == 4 || bit == 5)
            TaskContentType &= ~64;
        else if (bit == 6)
            TaskContentType &= ~(16 | 32);
        TaskContentType |= value;
    } else {
        TaskContentType &= ~value;
    }
    ChangeTaskContentUpdate();
    UpdateTasksContent();
}

void TComplaintAccountingForm::ChangeTaskContentUpdate()
{
    const QAction* all[] = {acTCByComplaint, acTCByComplQuestion, acTCByTask, acByExternalTasks, acByMainTasks,
                            acByAddTasks, acByCurrentTasks, acByAbortedTasks, acDescTasksOrder};
    for (const QAction* a : all)
        const_cast<QAction*>(a)->setChecked(TaskContentType & (1 << ComponentTag(a)));
    acTCByTask->setEnabled(TasksPanel->isVisibleTo(DetailPanel));
    acByExternalTasks->setEnabled(TaskContentType & 1);
    for (QAction* a : {acByMainTasks, acByAddTasks, acByCurrentTasks, acByAbortedTasks})
        a->setEnabled(!(TaskContentType & 4));
}

void TComplaintAccountingForm::acTaskContentTemplateExecute()
{
    TRichTextEditorData data;
    data.Caption = QStringLiteral("Шаблон формування змісту доручення");
    data.ContentCaption = data.Caption;
    data.IconIndex = 39;
    data.MaxLength = 100;
    data.SetText(TaskContentTemplate);
    data.SaveOriginal();
    if (ShowMessageEditor(this, &data) == 1 && data.IsModified()) {
        TaskContentTemplate = data.GetText();
        UpdateTasksContent();
    }
}

void TComplaintAccountingForm::UpdateTasksContent()
{
    TasksContentTimer->stop();
    if (!TasksContentQuery)
        return;
    TIBQuery* q = TasksContentQuery->Query();
    q->Close();
    ResolutionsMemo->clear();
    const int scope = (TaskContentType >> 1) & 3;
    TEXIBQuery* source = scope == 0 ? AppealsQuery : scope == 1 ? QuestionsQuery : TasksQuery;
    if (!hasRows(source))
        return;
    TIBQuery* s = source->Query();
    switch (TaskContentType & 7) {
    case 4:
        q->ParamByName(QStringLiteral("CONTENTELEMENTID")).SetValue(s->FieldByName(QStringLiteral("TASK_ID")).Value());
        break;
    case 2:
        q->ParamByName(QStringLiteral("CONTENTELEMENTID")).SetValue(s->FieldByName(QStringLiteral("COMPL_QUESTION_ID")).Value());
        break;
    case 1:
        q->ParamByName(QStringLiteral("CONTENTELEMENTID")).SetValue(s->FieldByName(QStringLiteral("COMPLAINT_ID")).Value());
        break;
    default:
        break;
    }
    q->ParamByName(QStringLiteral("CONTENTTYPE")).SetValue(Variant(TaskContentType));
    q->ParamByName(QStringLiteral("CONTENTTEMPLATE")).SetValue(Variant(TaskContentTemplate));
    try {
        ++contentRebuilds_;
        q->Open();
        ResolutionsMemo->setPlainText(q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("CONTENT")).AsString());
    } catch (const EIBError& error) {
        ProcessDatabaseError(LocalDataModule, error, kCallerCode, this, {}, isVisible());
    }
}

// ---- Record actions and counts ----------------------------------------------------------------

void TComplaintAccountingForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (actionClass != TDBActionClass(typeid(TDBFDeleteRecord)))
        RoradozuroGrid->clearSelection();
    if (actionClass == TDBActionClass(typeid(TDBFDeleteRecord)))
        deleteRecords();
    else if (actionClass == TDBActionClass(typeid(TDBFRecordActionsList)))
        showRecordActions();
    else if (actionClass == TDBActionClass(typeid(TDBFAddRecord)) || actionClass == TDBActionClass(typeid(TDBFDuplicateRecord))
             || actionClass == TDBActionClass(typeid(TDBFEditRecord)))
        editRecord(actionClass);
}

void TComplaintAccountingForm::showRecordActions()
{
    TUserActionsFilter filter;
    Variant id;
    if (FocusLevel() == 1) {
        filter.ObjectName = QStringLiteral("COMPLAINT_QUESTIONS");
        filter.RecordId = QuestionsGrid->GetRecordId(id);
    } else if (FocusLevel() == 2) {
        filter.ObjectName = QStringLiteral("TASK_PARTS");
        filter.RecordId = Variant(TasksGrid->GetRecordId(id).IsEmptyOrNull() ? 0 : id.ToInt());
    } else {
        filter.ObjectName = QStringLiteral("RORADOZURO");
        filter.RecordId = RoradozuroGrid->GetRecordId(id);
    }
    OpenWindowByCode(wcUserActions, this, true, &filter, nullptr, nullptr, false);
}

void TComplaintAccountingForm::deleteRecords()
{
    if (!hasRows(AppealsQuery))
        return;
    const bool several = RoradozuroGrid->SelectionType() == gstAll || RoradozuroGrid->SelectedRows().size() > 1;
    if (GetApplicationSettings().Confirmations.DeleteRecord
        && ShowMessageBox(this, several ? _strDocumentMDC : _strDocumentDC, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2)
               != IDYES)
        return;
    // The ids come from the rows the grid holds, as integers: never a text of the user's.
    const QString ids = IntegerListText(RoradozuroGrid->GetSelectedIds());
    if (ids.isEmpty())
        return;
    const QString condition = MakeInCondition(QString(), QStringLiteral("C.COMPLAINT_ID"), ids).trimmed();
    TIBQuery* q = WriteQuery->Query();
    int count = 0, depends = 0, noAccess = 0;
    try {
        q->Close();
        q->SetSQLText(BuildQueryText(QStringLiteral("COUNT(*) AS CNT,MAX((SELECT RESULT FROM "
                                                    "COMPL$CANDELETECOMPLAINTPART(C.COMPLAINT_ID))) AS DEPENDS, "
                                                    "SUM(IIF(BIN_AND(ACCESS_RIGHTS,:DEL_RIGHT)=:DEL_RIGHT,0,1)) AS "
                                                    "NODELETEACCESS"),
                                     TOrderBy::Without, qkList, TFilterConditions::Without, TJoins::OfVisibleColumns,
                                     condition));
        SetQueryParams(q, qkList, Variant(), Variant());
        q->ParamByName(QStringLiteral("DEL_RIGHT")).SetValue(Variant(8));
        q->Open();
        if (!q->IsEmpty()) {
            count = intOf(q, "CNT");
            depends = intOf(q, "DEPENDS");
            noAccess = intOf(q, "NODELETEACCESS");
        }
        q->Close();
    } catch (const EIBError& error) {
        rollbackWrite();
        ProcessDatabaseError(LocalDataModule, error, kDeleteCode, this, {}, true);
        return;
    }
    if (count == 0) {
        ShowMessageBox(this, several ? Asr::_msgRecordsNotExists : Asr::_msgRecordNotExists, MB_ICONWARNING);
        RefreshRecords(Variant(), nullptr, true);
        return;
    }
    if (noAccess > 0) {
        ShowMessageBox(this, several ? _strDocumentMDCAcc : _strDocumentDCAcc, MB_ICONERROR);
        return;
    }
    if (depends & 4) {
        ShowMessageBox(this, several ? _strDocumentEM4 : _strDocumentEM3, MB_ICONERROR);
        return;
    }
    if (depends & 2) {
        ShowMessageBox(this, several ? _strDocumentEM2 : _strDocumentEM1, MB_ICONERROR);
        return;
    }
    try {
        q->SetSQLText(QStringLiteral("DELETE FROM RORADOZURO ")
                      + MakeInCondition(QStringLiteral("WHERE"), QStringLiteral("COMPLAINT_ID"), ids).trimmed());
        q->ExecSQL();
        WriteQuery->Transaction()->Commit();
    } catch (const EIBError& error) {
        rollbackWrite();
        ProcessDatabaseError(LocalDataModule, error, kDeleteCode, this, {}, true);
        return;
    }
    RefreshRecords(Variant(), nullptr, true);
}

void TComplaintAccountingForm::editRecord(TDBActionClass actionClass)
{
    const bool add = actionClass == TDBActionClass(typeid(TDBFAddRecord));
    const bool duplicate = actionClass == TDBActionClass(typeid(TDBFDuplicateRecord));
    if (duplicate && GetApplicationSettings().Confirmations.DuplicateRecord
        && ShowMessageBox(this, _strDocumentDupC, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    TSimpleDocEditData data;
    data.Action = actionClass;
    data.RegJournal.Assign(CurrentJournal);
    if (!add) {
        if (!hasRows(AppealsQuery))
            return;
        RoradozuroGrid->GetRecordId(data.Id);
        data.ACCESS_RIGHTS = intOf(AppealsQuery->Query(), "ACCESS_RIGHTS");
        if (!duplicate && FocusLevel() == 1 && hasRows(QuestionsQuery))
            QuestionsGrid->GetRecordId(data.QuestionId.Key);
        if (!runCooperativeTaskCreation(data.Id, false))
            return;
    }
    const int result = ShowComplaintEditor(data, this, Database, nullptr);
    if (result == 1 && data.RefreshMode > 0) {
        update();
        RoradozuroGrid->setFocus();
        RefreshRecords(data.Id, this, data.RefreshMode == 1);
    } else if (data.RefreshMode < -1) {
        RoradozuroGrid->setFocus();
        RefreshRecords(Variant(), nullptr, true);
    }
}

void TComplaintAccountingForm::RoradozuroGridDblClick()
{
    TDBFCustomAction::UpdateAll();
    if ((QApplication::keyboardModifiers() & Qt::ControlModifier) && acOriginals->isEnabled())
        acOriginals->trigger();
    else if (acEditRecord->isEnabled())
        acEditRecord->trigger();
}

void TComplaintAccountingForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    if (!ValidateFilters(Filters) || !WriteQuery)
        return;
    const int level = FocusLevel();
    const bool records = actionClass == TDBActionClass(typeid(TDBFRecordsCount));
    const bool questions = actionClass == TDBActionClass(typeid(TDBFQuestionsCount));
    const bool declarants = actionClass == TDBActionClass(typeid(TDBFDeclarantsCount));
    if (!records && !((questions || declarants) && level == 0))
        return;
    if (!CurrentJournal.HasValue()) {
        ShowMessageBox(this, Crsr::_strDontSelectRegJournal, MB_ICONERROR);
        return;
    }
    auto* report = static_cast<TDBFCustomLocalReportAction*>(action);
    TIBQuery* q = WriteQuery->Query();
    std::uint64_t result = 0;
    try {
        q->Close();
        if (records && level > 0) {
            q->SetSQLText(BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without,
                                         TQueryKind::FromCode(level), TFilterConditions::With, TJoins::OfVisibleColumns, {}));
            bindFromRow(q, (level == 1 ? AppealsQuery : QuestionsQuery)->Query());
        } else {
            const QString select = records ? QStringLiteral("COUNT(*) AS RESULT")
                                   : questions ? QStringLiteral("SUM(QUESTIONS_COUNT) AS RESULT")
                                               : QStringLiteral("SUM(DECLARANT_COUNT) AS RESULT");
            q->SetSQLText(BuildQueryText(select, TOrderBy::Without, qkList, TFilterConditions::With,
                                         TJoins::OfVisibleColumns, {}));
            SetQueryParams(q, qkList, Variant(), Variant());
        }
        q->Open();
        TField* f = q->FindField(QStringLiteral("RESULT"));
        result = f && !f->IsNull() ? std::uint64_t(f->AsInt64()) : 0;
        q->Close();
        WriteQuery->Transaction()->Commit();
    } catch (const EIBError& error) {
        rollbackWrite();
        ProcessDatabaseError(LocalDataModule, error, kCallerCode, this, {}, true);
        return;
    }
    report->FormatMessage({Variant::FromInt64(std::int64_t(result))});
    report->SetMessageReady(true);
    report->SetMessageOwner(this);
}

// ---- Task operations --------------------------------------------------------------------------

void TComplaintAccountingForm::TaskActionsUpdate()
{
    const bool active = isActiveWindow();
    const bool appeals = hasRows(AppealsQuery);
    const bool inTasks = isFocused(TasksGrid) && hasRows(TasksQuery);
    acTaskStagesList->setEnabled(inTasks && IsWindowRegistered(wcTaskStagesList));
    const auto stageChange = [&](QAction* a, const char* map) {
        if (!inTasks || !ShowTaskStageEditor.IsRegistered()) {
            a->setEnabled(false);
            return;
        }
        // Several rows go to the preparation, which checks each of them itself.
        if (TasksGrid->SelectionType() == gstAll || TasksGrid->SelectedRows().size() > 1) {
            a->setEnabled(true);
            return;
        }
        TIBQuery* t = TasksQuery->Query();
        a->setEnabled(intOf(t, "IS_LOCKED_BY_CHILD") == 0 && intOf(t, "IS_CLOSED_DOCS") == 0 && intOf(t, map) != 0);
    };
    stageChange(acChangeStageAsExecutive, "CX_EXECUTIVE_TASK_STAGES_MAP");
    stageChange(acChangeStageAsManager, "CX_MANAGER_TASK_STAGES_MAP");
    acToExecute->setEnabled(active && isFocused(RoradozuroGrid) && appeals && intOf(AppealsQuery->Query(), "COMPL_STATE", -1) == 0 &&
                            ShowBatchQuestionToExecuteEditor.IsRegistered());
    // The answers and materials open the documents of tasks, a window not built yet.
    const bool documents = IsWindowRegistered(wcTaskDocuments);
    const bool focusedRows = isFocused(TasksGrid)       ? hasRows(TasksQuery)
                             : isFocused(QuestionsGrid) ? hasRows(QuestionsQuery)
                                                        : appeals;
    acTaskDocuments->setEnabled(documents && active && focusedRows);
    acTaskDocumentsII->setEnabled(isFocused(TasksGrid) && acTaskDocuments->isEnabled());
    acAllDocMaterials->setEnabled(documents && active && appeals);
}

void TComplaintAccountingForm::acTaskStagesListExecute()
{
    if (!isActiveWindow() || !hasRows(TasksQuery))
        return;
    TIBQuery* t = TasksQuery->Query();
    TTaskStagesFilter filter(LocalDataModule, false);
    // The list reads the task's own data for this one task.
    filter.LoadTaskHeader = true;
    filter.TaskData.Key = t->FieldByName(QStringLiteral("TASK_ID")).Value();
    filter.TaskData.SetValue(7, t->FieldByName(QStringLiteral("TASK_PART_ID")).Value());
    OpenWindowByCode(wcTaskStagesList, this, true, &filter, nullptr, nullptr, false);
    if (filter.Changed)
        RefreshRecords(Variant(), this, false);
}

void TComplaintAccountingForm::acChangeStateExecute(QAction* action)
{
    if (!hasRows(TasksQuery))
        return;
    TTaskStageData data;
    data.FAsExecutive = ComponentTag(action) == 1;
    TIBQuery* questions = QuestionsQuery->Query();
    const QString condition = data.GetSelectedTaskPartsCondition(TasksGrid, QStringLiteral("P"));
    if (condition.isEmpty())
        return;
    const bool several = TasksGrid->SelectionType() != gstNon;
    const int index = LocalDataModule->IndexOfQuery(WriteQuery);
    const auto build = [this](const QString& fields, const QString& extra, std::int32_t kind, bool filters) {
        return BuildQueryText(fields, TOrderBy::Without, TQueryKind::FromCode(kind),
                              filters ? TFilterConditions::With : TFilterConditions::Without, TJoins::All, extra);
    };
    // The tasks statement takes the current question's row, as the tasks list does.
    const auto params = [questions](TIBQuery* q, std::int32_t, bool) { bindFromRow(q, questions); };
    TIBTransaction* transaction = WriteQuery->Transaction();
    const auto commit = [transaction] {
        if (transaction->Active())
            transaction->Commit();
    };
    const auto rollback = [transaction] {
        if (transaction->Active())
            transaction->Rollback();
    };
    if (!data.PrepareRegisterTaskStageChange(this, LocalDataModule, kCallerCode, index, build, params, 2, true, false,
                                             condition, several)) {
        WriteQuery->Query()->Close();
        commit();
        return;
    }
    WriteQuery->Query()->Close();
    BeforeAction();
    int result = 0;
    try {
        result = ShowTaskStageEditor(data, this, Database, transaction);
    } catch (...) {
        // The locks the preparation took must not outlive a failed editor.
        rollback();
        AfterAction();
        throw;
    }
    if (result == 1) {
        commit();
        RefreshRecords(Variant(), this, several);
    } else {
        rollback();
    }
    AfterAction();
}

void TComplaintAccountingForm::acToExecuteExecute()
{
    if (!isActiveWindow() || !isFocused(RoradozuroGrid) || !hasRows(AppealsQuery))
        return;
    RoradozuroGrid->clearSelection();
    const Variant id = AppealsQuery->Query()->FieldByName(QStringLiteral("COMPLAINT_ID")).Value();
    TIBQuery* q = WriteQuery->Query();
    TBatchQuestionToExecuteData data;
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT COMPLAINT_ID FROM RORADOZURO WHERE COMPLAINT_ID=:ID WITH LOCK"));
        q->ParamByName(QStringLiteral("ID")).SetValue(id);
        q->Open();
        const bool found = !q->IsEmpty();
        q->Close();
        if (!found) {
            rollbackWrite();
            ShowMessageBox(this, Asr::_msgRecordNotExists, MB_ICONWARNING);
            RefreshRecords(Variant(), nullptr, true);
            return;
        }
        q->SetSQLText(QStringLiteral(
            "SELECT CURRENT_TIMESTAMP AS CTS,C.COMPLAINT_DATE,C.DIRECT_TO_ID,C.HIGH_CONTROL,(SELECT "
            "MIN(W.MAX_EXECUTE_TERM/DECODE(W.EXECUTE_TERM_UNITS,0,1.000000,24.000000)) FROM OBTAINING_WAYS_VIEW W WHERE "
            "W.COMPLAINT_ID=C.COMPLAINT_ID AND IS_PRINTED=1) AS CORR_MAX_EXECUTE_TERM,(SELECT MIN(W.DOC_DATE) FROM "
            "OBTAINING_WAYS_VIEW W WHERE W.COMPLAINT_ID=C.COMPLAINT_ID) AS CORR_FIRST_REG_DATE,Q.*,AR.*,J.* FROM "
            "RORADOZURO_VIEW C LEFT JOIN (SELECT COUNT(*) AS RESULT,MIN(MAX_EXECUTE_TERM/DECODE(EXECUTE_TERM_UNITS,0,"
            "1.000000,24.000000)) AS Q_MAX_EXECUTE_TERM FROM COMPLAINT_QUESTIONS_VIEW CQ WHERE CQ.COMPLAINT_ID=:ID AND "
            "COMPL_QUESTION_STATE=0) Q ON 1=1 LEFT JOIN COMPL$GETCOMPLAINTACCESSRIGHTS(C.REG_JOURNAL_ID,C.COMPLAINT_ID,"
            "C.COMPLAINT_DATE,C.OBTAIN_TYPE_ID,C.DIRECT_TO_ID) AR ON 1=1 LEFT JOIN SYS$GETREGJOURNALPARAMS(C.REG_JOURNAL_ID) "
            "J ON 1=1 WHERE C.COMPLAINT_ID=:ID"));
        q->ParamByName(QStringLiteral("ID")).SetValue(id);
        q->Open();
        if (intOf(q, "RESULT") == 0) {
            rollbackWrite();
            ShowMessageBox(this, Crsr::_strComplaintEM31, MB_ICONERROR);
            return;
        }
        if (!(intOf(q, "ACCESS_RIGHTS") & 32)) {
            rollbackWrite();
            ShowMessageBox(this, Crsr::_strDocumentToExecuteAcc, MB_ICONERROR);
            return;
        }
        const auto value = [q](const char* name) { return q->FieldByName(QString::fromLatin1(name)).Value(); };
        const auto dateOf = [q](const char* name) {
            TField* f = q->FindField(QString::fromLatin1(name));
            return f && !f->IsNull() ? f->AsDateTime() : TDateTime(0);
        };
        // A term is kept with its fraction: one given in hours, under a day, still counts.
        const auto termOf = [q](const char* name) {
            TField* f = q->FindField(QString::fromLatin1(name));
            return f && !f->IsNull() ? f->AsFloat() : 0.0;
        };
        data.HIGH_CONTROL = std::uint8_t(intOf(q, "HIGH_CONTROL"));
        data.CORR_FIRST_REG_DATE = dateOf("CORR_FIRST_REG_DATE");
        data.COMPLAINT_DATE = dateOf("COMPLAINT_DATE");
        data.FIRST_OFFICIAL_ID.Key = value("DIRECT_TO_ID");
        data.FIRST_OFFICIAL_DATE = dateOf("CTS");
        data.FIRST_OFFICIAL_CREATION_DATE = data.FIRST_OFFICIAL_DATE;
        if (const double term = termOf("Q_MAX_EXECUTE_TERM"); term > 0)
            data.MaxExecuteTerm = term;
        if (const double corr = termOf("CORR_MAX_EXECUTE_TERM"); corr > 0)
            data.MaxExecuteTerm = std::min(corr, data.MaxExecuteTerm);
        ReadRegJournalWorkParams(q, data.RegJournalParams);
        q->Close();
    } catch (const EIBError& error) {
        rollbackWrite();
        ProcessDatabaseError(LocalDataModule, error, kCallerCode, this, {}, true);
        return;
    }
    BeforeAction();
    int result = 0;
    try {
        result = ShowBatchQuestionToExecuteEditor(data, this, Database);
    } catch (...) {
        // The appeal's lock must not outlive a failed editor.
        rollbackWrite();
        AfterAction();
        throw;
    }
    if (result != 1) {
        rollbackWrite();
        AfterAction();
        return;
    }
    try {
        const auto setDate = [q](const char* name, TDateTime d) {
            q->ParamByName(QString::fromLatin1(name)).SetAsDateTimeOrNull(d);
        };
        q->SetSQLText(QStringLiteral(
            "UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=1,FIRST_OFFICIAL_ID=:FIRSTOFFICIALID,"
            "FIRST_OFFICIAL_DATE=:FIRSTOFFICIALDATE,FIRST_OFFICIAL_CREATION_DATE=:FIRSTOFFICIALCREATIONDATE,"
            "DESIRED_CONSIDERATION_DATE=:DESIREDCONSIDERATIONDATE WHERE COMPLAINT_ID=:ID AND COMPL_QUESTION_FILLING_PHASE=0"));
        q->ParamByName(QStringLiteral("FIRSTOFFICIALID")).SetValue(data.FIRST_OFFICIAL_ID.Key);
        setDate("FIRSTOFFICIALDATE", data.FIRST_OFFICIAL_DATE);
        setDate("FIRSTOFFICIALCREATIONDATE", data.FIRST_OFFICIAL_CREATION_DATE);
        setDate("DESIREDCONSIDERATIONDATE", data.DESIRED_CONSIDERATION_DATE);
        q->ParamByName(QStringLiteral("ID")).SetValue(id);
        q->ExecSQL();
        q->SetSQLText(QStringLiteral("UPDATE RORADOZURO SET COMPLAINT_STATE=COMPLAINT_STATE WHERE COMPLAINT_ID=:ID"));
        q->ParamByName(QStringLiteral("ID")).SetValue(id);
        q->ExecSQL();
        WriteQuery->Transaction()->Commit();
    } catch (const EIBError& error) {
        AfterAction();
        rollbackWrite();
        ProcessDatabaseError(LocalDataModule, error, 0x1B001, this, {}, true);
        return;
    }
    RefreshRecords(Variant(), this, false);
    AfterAction();
}

void TComplaintAccountingForm::acTasksExecute(QAction* action)
{
    if (!isActiveWindow() || !hasRows(AppealsQuery))
        return;
    const bool question = isFocused(QuestionsGrid) && hasRows(QuestionsQuery);
    QString title;
    if (!GetDocumentTitle(title, question ? QuestionsGrid : RoradozuroGrid, nullptr, nullptr, false))
        return;
    TIBQuery* a = AppealsQuery->Query();
    TTasksFilter filter(LocalDataModule, false);
    filter.DirectFrom = ComponentTag(action);
    filter.OpenMode = 1;
    filter.Document.Key = a->FieldByName(QStringLiteral("COMPLAINT_ID")).Value();
    filter.Document.SetValue(0, Variant(title));
    filter.Document.SetValue(1, Variant(0));
    if (question) {
        RoradozuroGrid->clearSelection();
        filter.Document.SetValue(2, QuestionsQuery->Query()->FieldByName(QStringLiteral("COMPL_QUESTION_ID")).Value());
    }
    filter.Document.SetValue(3, a->FieldByName(QStringLiteral("REG_JOURNAL_ID")).Value());
    OpenWindowByCode(wcTasksAcc, this, true, &filter, nullptr, nullptr, false);
    if (filter.Changed) {
        update();
        RefreshRecords(Variant(), nullptr, true);
    }
}

void TComplaintAccountingForm::acTaskDocumentsExecute(QAction* action)
{
    if (!isActiveWindow())
        return;
    const bool wholeTask = action == acTaskDocumentsII;
    TDBExtGrid* grid = isFocused(TasksGrid) ? TasksGrid : isFocused(QuestionsGrid) ? QuestionsGrid : RoradozuroGrid;
    QString title;
    if (!GetDocumentTitle(title, grid, nullptr, nullptr, wholeTask))
        return;
    TTaskDocumentsFilter filter(LocalDataModule, false);
    if (grid == QuestionsGrid) {
        filter.ObjectType = 3;
        filter.ObjectData.Key = QuestionsQuery->Query()->FieldByName(QStringLiteral("COMPL_QUESTION_ID")).Value();
    } else if (grid == TasksGrid) {
        TasksGrid->clearSelection();
        TIBQuery* t = TasksQuery->Query();
        const Variant part = t->FieldByName(QStringLiteral("TASK_PART_ID")).Value();
        if (wholeTask || part.IsEmptyOrNull()) {
            filter.ObjectType = 2;
            filter.ObjectData.Key = t->FieldByName(QStringLiteral("TASK_ID")).Value();
        } else {
            filter.ObjectType = 1;
            filter.ObjectData.Key = part;
        }
    } else {
        filter.ObjectType = 4;
        filter.ObjectData.Key = AppealsQuery->Query()->FieldByName(QStringLiteral("COMPLAINT_ID")).Value();
    }
    filter.ObjectData.SetValue(0, Variant(title));
    OpenWindowByCode(wcTaskDocuments, this, true, &filter, nullptr, nullptr, false);
    if (filter.Changed)
        RefreshRecords(Variant(), this, false);
}

void TComplaintAccountingForm::acAllDocMaterialsExecute()
{
    QString title;
    if (!isActiveWindow() || !GetDocumentTitle(title, RoradozuroGrid, nullptr, nullptr, false))
        return;
    TTaskDocumentsFilter filter(LocalDataModule, false);
    filter.TaskDocumentsList = false;
    filter.ObjectType = 4;
    filter.ObjectData.Key = AppealsQuery->Query()->FieldByName(QStringLiteral("COMPLAINT_ID")).Value();
    filter.ObjectData.SetValue(0, Variant(title));
    OpenWindowByCode(wcTaskDocuments, this, true, &filter, nullptr, nullptr, false);
}

void TComplaintAccountingForm::TasksGridDblClick()
{
    if (!hasRows(TasksQuery))
        return;
    TasksGrid->clearSelection();
    TaskActionsUpdate();
    if (QApplication::keyboardModifiers() & Qt::ControlModifier)
        ShowTaskReadOnly();
    else if (acTaskStagesList->isEnabled())
        acTaskStagesList->trigger();
}

void TComplaintAccountingForm::ShowTaskReadOnly()
{
    if (!hasRows(TasksQuery) || !WriteQuery)
        return;
    TIBQuery* t = TasksQuery->Query();
    TIBQuery* q = WriteQuery->Query();
    TTaskData data;
    try {
        q->Close();
        q->SetSQLText(QStringLiteral(
            "SELECT P.TASK_ID,P.TASK_CORRESPONDENT_NAME,P.TASK_PARAMS,P.TASK_DATE,P.TASK_OFFICIAL_ID,P.TASK_OFFICIAL,"
            "P.TASK_CONTENT,P.TASK_EXECUTIVE_TYPE,P.EXECUTE_DATE,P.TASK_PART_PARAMS,RJ.* FROM TASK_PARTS_VIEW P LEFT JOIN "
            "SYS$GETREGJOURNALPARAMS(P.REG_JOURNAL_ID) RJ ON 1=1 WHERE P.TASK_ID=:TASK_ID AND ((CAST(:TASK_PART_ID AS "
            "TASK_PART_ID) IS NULL AND P.TASK_PART_ID IS NULL) OR P.TASK_PART_ID=:TASK_PART_ID)"));
        q->ParamByName(QStringLiteral("TASK_ID")).SetValue(t->FieldByName(QStringLiteral("TASK_ID")).Value());
        q->ParamByName(QStringLiteral("TASK_PART_ID")).SetValue(t->FieldByName(QStringLiteral("TASK_PART_ID")).Value());
        q->Open();
        if (q->IsEmpty()) {
            rollbackWrite();
            return;
        }
        const auto field = [q](const char* name) -> TField& { return q->FieldByName(QString::fromLatin1(name)); };
        const auto integer = [&field](const char* name) { return field(name).IsNull() ? 0 : field(name).AsInteger(); };
        const auto date = [&field](const char* name) { return field(name).IsNull() ? 0.0 : field(name).AsDateTime(); };
        ReadRegJournalWorkParams(q, data.FJournal);
        data.Id = t->FieldByName(QStringLiteral("TASK_PART_ID")).Value();
        data.FManager.Key = field("TASK_OFFICIAL_ID").Value();
        data.FManager.SetValue(0, field("TASK_OFFICIAL").Value());
        data.FObtainWay.SetValue(0, field("TASK_CORRESPONDENT_NAME").Value());
        data.FTaskParams = std::uint32_t(integer("TASK_PARAMS"));
        data.FTaskDate = date("TASK_DATE");
        data.FContent = field("TASK_CONTENT").IsNull() ? QString() : field("TASK_CONTENT").AsString();
        data.FExecutiveType = integer("TASK_EXECUTIVE_TYPE");
        data.FExecuteDate = date("EXECUTE_DATE");
        data.FExecutiveParams = integer("TASK_PART_PARAMS");
        q->Close();
    } catch (const EIBError& error) {
        rollbackWrite();
        ProcessDatabaseError(LocalDataModule, error, kCallerCode, this, {}, true);
        return;
    }
    data.ReadOnly = true;
    data.SaveOriginal();
    BeforeAction();
    // The view only reads: whatever it did, its transaction ends without a change.
    struct After {
        TComplaintAccountingForm* form;
        ~After()
        {
            form->rollbackWrite();
            form->AfterAction();
        }
    } after{this};
    ShowExternalTaskEditor(data, this, Database, WriteQuery->Transaction());
}

void TComplaintAccountingForm::TaskStageDataHintShow(TDBExtGrid* grid, TDBExtGridColumn* column, int row,
                                                     TDataHintParams& params, bool& processed)
{
    processed = AppendFieldToDataHint(grid, column, row, QStringLiteral("TASK_STAGE_CONTENT"), params);
}

void TComplaintAccountingForm::acOriginalsExecute()
{
    if (!isActiveWindow())
        return;
    if (!OriginalsModulePresent) {
        ShowMessageBox(this, Asr::_msgModuleFunctionDontExists, MB_ICONWARNING);
        return;
    }
    if (!hasRows(AppealsQuery) || !WriteQuery)
        return;
    RoradozuroGrid->clearSelection();
    TDocOriginalsFilter filter(LocalDataModule, false);
    QString title;
    std::int32_t rights = 0;
    if (!GetDocumentTitle(title, RoradozuroGrid, &filter.DocumentText, &rights, false))
        return;
    TIBQuery* appeals = AppealsQuery->Query();
    filter.DocumentKind = 0;
    filter.DocumentId = appeals->FieldByName(QStringLiteral("COMPLAINT_ID")).Value();
    filter.Caption = Format(Disr::_strDocOriginalCaption, QStringList{title});
    filter.ReadOnly = (rights & (2 | 4)) == 0;
    if ((rights & 2) && !(rights & 4)) {
        // Originals may be changed only from the last hand-over or task on.
        TIBQuery* q = WriteQuery->Query();
        try {
            q->Close();
            q->SetSQLText(BuildQueryText(QStringLiteral("MAX(Q.FIRST_OFFICIAL_DATE) AS RESULT"), TOrderBy::Without,
                                         TQueryKind::FromCode(1), TFilterConditions::Without, TJoins::All,
                                         QStringLiteral("Q.COMPL_QUESTION_FILLING_PHASE>0")));
            bindFromRow(q, appeals);
            q->Open();
            TDateTime limit = q->IsEmpty() || q->FieldByName(QStringLiteral("RESULT")).IsNull()
                                  ? 0.0
                                  : q->FieldByName(QStringLiteral("RESULT")).AsDateTime();
            q->Close();
            if (limit != 0.0) {
                q->SetSQLText(QStringLiteral("SELECT MAX(P.TASK_DATE) AS RESULT FROM LINKS L LEFT JOIN TASK_PARTS_VIEW P ON "
                                             "P.TASK_ID=L.CHILD_TASK_ID WHERE L.LINK_TYPE=104 AND "
                                             "L.PARENT_COMPLAINT_ID=:COMPLAINT_ID"));
                q->ParamByName(QStringLiteral("COMPLAINT_ID")).SetValue(filter.DocumentId);
                q->Open();
                TField& task = q->FieldByName(QStringLiteral("RESULT"));
                if (!q->IsEmpty() && !task.IsNull())
                    limit = std::max(limit, task.AsDateTime());
                q->Close();
            }
            filter.ReferenceDate = limit;
            filter.LockDate = limit;
            if (WriteQuery->Transaction()->Active())
                WriteQuery->Transaction()->Commit();
        } catch (const EIBError& error) {
            rollbackWrite();
            ProcessDatabaseError(LocalDataModule, error, kCallerCode, this, {}, true);
            return;
        }
    }
    OpenWindowByCode(wcDocOriginalsList, this, true, &filter, nullptr, nullptr, false);
    if (!filter.OriginalsChanged || !appeals->Active())
        return;
    TField* originals = appeals->FindField(QStringLiteral("ORIGINALS"));
    if (!originals)
        return;
    const bool shown = originals->AsString() == QString(QChar(0x221A));
    if (shown != (filter.OriginalsCount > 0)) {
        update();
        RefreshRecords(filter.DocumentId, this, false);
    }
}

// ---- Printing and transfer --------------------------------------------------------------------

TComplaintsRegisterPrinter& TComplaintAccountingForm::Printer()
{
    if (!printer_) {
        TRegisterPrintContext context;
        context.Register = this;
        context.Database = Database;
        context.DataModule = LocalDataModule;
        context.WriteQuery = WriteQuery;
        context.BuildQueryText = [this](const QString& fields, bool order, int kind, bool filters, bool allJoins,
                                        const QString& extra) {
            return BuildQueryText(fields, order ? TOrderBy::With : TOrderBy::Without, TQueryKind::FromCode(kind),
                                  filters ? TFilterConditions::With : TFilterConditions::Without,
                                  allJoins ? TJoins::All : TJoins::OfVisibleColumns, extra);
        };
        context.SetQueryParams = [this](TIBQuery& q) { SetQueryParams(&q, qkList, Variant(), Variant()); };
        context.PrepareEngine = [this](TRoradozuroReportEngine& engine) {
            if (OnPrepareReportEngine)
                OnPrepareReportEngine(engine);
        };
        printer_ = std::make_unique<TComplaintsRegisterPrinter>(context);
    }
    // The current journal changes while the window lives; the printouts read it when they run.
    printer_->SetCurrentJournal(CurrentJournal.Key);
    return *printer_;
}

namespace {

// The cards dialog over the register's listed journals, as the document information and the
// affair covers open it.
void fillCardsParams(TComplaintAccountingForm* form, TCardsSelectorParams& params, const QString& caption,
                     std::int32_t helpContext)
{
    InitCardsSelectorParams(params);
    const QString journals = IntegerListText(form->LastJournals);
    params.BaseCondition = journals.isEmpty() ? QStringLiteral("C.REG_JOURNAL_ID IS NULL")
                                              : MakeInCondition(QString(), QStringLiteral("C.REG_JOURNAL_ID"), journals);
    params.Grid = form->RoradozuroGrid;
    params.DateField = QStringLiteral("COMPLAINT_DATE");
    params.IdField = QStringLiteral("COMPLAINT_ID");
    params.NumberField = QStringLiteral("COMPLAINT_EMPTY_NUM");
    params.Alias = QStringLiteral("C");
    params.Caption = caption;
    params.HelpContext = helpContext;
    params.QueryTextBuilder = [form](const QString& fields, TOrderBy orderBy, TQueryKind kind, TFilterConditions conditions,
                                     TJoins joins, const QString& extra) {
        return form->BuildQueryText(fields, orderBy, kind, conditions, joins, extra);
    };
    params.QueryParamsSetter = [form](TIBQuery* query, TQueryKind kind, const Variant& v1, const Variant& v2) {
        form->SetQueryParams(query, kind, v1, v2);
    };
    params.QueryFlags = qkList;
}

} // namespace

void TComplaintAccountingForm::DoReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    if (!isActiveWindow())
        return;
    if (!CurrentJournal.HasValue()) {
        ShowMessageBox(this, Crsr::_strDontSelectRegJournal, MB_ICONERROR);
        return;
    }
    if (actionClass == TDBActionClass(typeid(TDBFCommonDocInfo))) {
        TCardsSelectorParams params;
        fillCardsParams(this, params, action ? action->toolTip() : acCommonDocInfo->toolTip(), 0);
        params.PrintRoutine = [this](QWidget* dialog, TDBActionClass chosen, const QString& ids) {
            return Printer().PrintDocumentInfo(dialog, chosen, ids);
        };
        CreateDBExtForm<TCardsSelectorForm>(this, Database, params)->Execute();
    } else if (actionClass == TDBActionClass(typeid(TDBFDocumentsRegistry))) {
        TReportPeriodParams params;
        InitReportPeriodParams(params);
        params.Caption = action ? action->text() : acDocumentsRegistry->text();
        params.PrintRoutine = [this](QWidget* dialog, TDBActionClass chosen, const TTerm& period) {
            return Printer().PrintDocumentsRegistry(dialog, chosen, period.StartTerm, period.StopTerm);
        };
        params.Period.StartTerm = Date();
        params.Period.StopTerm = Date() + 1;
        CreateDBExtForm<TReportPeriodForm>(this, params)->Execute();
    }
}

void TComplaintAccountingForm::acMakeAffairExecute()
{
    if (!isActiveWindow())
        return;
    if (!CurrentJournal.HasValue()) {
        ShowMessageBox(this, Crsr::_strDontSelectRegJournal, MB_ICONERROR);
        return;
    }
    TCardsSelectorParams params;
    fillCardsParams(this, params, acMakeAffair->toolTip(), 20);
    params.PrintRoutine = [this](QWidget* dialog, TDBActionClass chosen, const QString& ids) {
        return Printer().PrintAffairCovers(dialog, chosen, ids);
    };
    CreateDBExtForm<TCardsSelectorForm>(this, Database, params)->Execute();
}

void TComplaintAccountingForm::ChangeRegJournal()
{
    TJournalTransferRequest request;
    request.Owner = this;
    request.Database = Database;
    request.DataModule = LocalDataModule;
    request.WriteQuery = WriteQuery;
    request.CurrentJournal = CurrentJournal.HasValue() ? CurrentJournal.Key : Variant();
    request.SelectedIds = IntegerListText(RoradozuroGrid->GetSelectedIds());
    request.PickTarget = OnPickTargetJournal;
    request.Refresh = [this] { RefreshRecords(Variant(), nullptr, true); };
    ::ChangeRegJournal(request);
}


// ---- Title of the current row -----------------------------------------------------------------

bool TComplaintAccountingForm::GetDocumentTitle(QString& title, TDBExtGrid* grid, QString* typeText,
                                                std::int32_t* accessRights, bool withoutExecutive)
{
    if (!grid)
        grid = qobject_cast<TDBExtGrid*>(QApplication::focusWidget());
    if (!WriteQuery)
        return false;
    TIBQuery* q = WriteQuery->Query();
    const bool task = grid == TasksGrid;
    try {
        q->Close();
        if (task) {
            if (!hasRows(TasksQuery))
                return false;
            q->SetSQLText(QStringLiteral("SELECT P.TASK_OFFICIAL")
                          + (withoutExecutive ? QString() : QStringLiteral("||' => '||P.TASK_EXECUTIVE_NAME"))
                          + QStringLiteral(" AS TASK_FROM, P.TASK_DATE, 0 AS ACCESS_RIGHTS FROM TASK_PARTS_VIEW P WHERE "
                                           "P.TASK_ID=:TASK_ID AND (CAST(:TASK_PART_ID AS TASK_PART_ID) IS NULL OR "
                                           "P.TASK_PART_ID=:TASK_PART_ID)"));
            q->ParamByName(QStringLiteral("TASK_ID")).SetValue(TasksQuery->Query()->FieldByName(QStringLiteral("TASK_ID")).Value());
            Variant part;
            TasksGrid->GetRecordId(part);
            q->ParamByName(QStringLiteral("TASK_PART_ID")).SetValue(part.IsEmpty() ? Variant::Null() : part);
        } else {
            if (!hasRows(AppealsQuery))
                return false;
            q->SetSQLText(QStringLiteral(
                "SELECT AR.ACCESS_RIGHTS, C.COMPLAINT_MODE, C.COMPLAINT_INDEX, C.COMPLAINT_DATE, "
                "C.DECLARANT_NAME||', '||C.ADDRESS AS DOC_INFO FROM RORADOZURO_VIEW C LEFT JOIN "
                "COMPL$GETCOMPLAINTACCESSRIGHTS(C.REG_JOURNAL_ID,C.COMPLAINT_ID,C.COMPLAINT_DATE,C.OBTAIN_TYPE_ID,"
                "C.DIRECT_TO_ID) AR ON 1=1 WHERE C.COMPLAINT_ID=:ID"));
            Variant id;
            RoradozuroGrid->GetRecordId(id);
            q->ParamByName(QStringLiteral("ID")).SetValue(id);
        }
        q->Open();
        if (q->IsEmpty()) {
            q->Close();
            return false;
        }
        const auto date = [q](const char* name) {
            TField& f = q->FieldByName(QString::fromLatin1(name));
            return f.IsNull() ? QString() : DateToStr(f.Value().ToDateTime());
        };
        if (task) {
            title = QString(_strDocTitleTemplate).arg(q->FieldByName(QStringLiteral("TASK_FROM")).AsString(), date("TASK_DATE"));
        } else {
            const QString type = lines(_strComplaintModeList).value(intOf(q, "COMPLAINT_MODE"));
            title = QString(_strDocTitleTemplate22)
                        .arg(type, q->FieldByName(QStringLiteral("COMPLAINT_INDEX")).AsString(), date("COMPLAINT_DATE"),
                             q->FieldByName(QStringLiteral("DOC_INFO")).AsString());
            if (grid == QuestionsGrid) {
                TField* content = hasRows(QuestionsQuery)
                                      ? QuestionsQuery->Query()->FindField(QStringLiteral("COMPL_QUESTION_CONTENT"))
                                      : nullptr;
                title += QStringLiteral(", \"") + (content && !content->IsNull() ? content->AsString() : QString()) + u'"';
            }
            if (typeText)
                *typeText = type;
        }
        if (accessRights)
            *accessRights = intOf(q, "ACCESS_RIGHTS", -1);
        q->Close();
        if (WriteQuery->Transaction()->Active())
            WriteQuery->Transaction()->Commit();
    } catch (const EIBError& error) {
        rollbackWrite();
        ProcessDatabaseError(LocalDataModule, error, kCallerCode, this, {}, true);
        return false;
    }
    return true;
}

// ---- Settings ---------------------------------------------------------------------------------

void TComplaintAccountingForm::SetSettings(const TDBExtFormSettings&)
{
    SaveFlags |= sfExtendedFilters;
}

void TComplaintAccountingForm::SetShowMainButtons(bool show)
{
    if (show == MainButtonsShown)
        return;
    for (QPushButton* b : {AddButton, DuplicateButton, EditButton, DeleteButton, OriginalsButton, AnswersButton, CloseButton})
        b->setVisible(show);
    MainButtonsShown = show;
    AfterAction();
}

void TComplaintAccountingForm::SaveSettingsAsTemplate()
{
    SaveFormTemplate(this, Database, nullptr);
}

void TComplaintAccountingForm::LoadSettings(TBaseRegistryController* store)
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
    std::unique_ptr<TFBRegistryController> templateStore;
    if (WriteQuery && store->GetTotalItemsCount() <= 2) {
        TIBQuery* q = WriteQuery->Query();
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT * FROM SYS$GETDEFTEMPLATEID(:CODE, :WIDTH, :HEIGHT)"));
        const QSize screen = this->screen() ? this->screen()->size() : QSize(1024, 768);
        q->ParamByName(QStringLiteral("CODE")).SetValue(Variant(GetTemplatesName()));
        q->ParamByName(QStringLiteral("WIDTH")).SetValue(Variant(screen.width()));
        q->ParamByName(QStringLiteral("HEIGHT")).SetValue(Variant(screen.height()));
        q->Open();
        TField* id = q->IsEmpty() ? nullptr : q->FindField(QStringLiteral("FORM_TEMPLATE_ID"));
        if (id && !id->IsNull()) {
            templateStore = std::make_unique<TFBRegistryController>(Database);
            templateStore->SetShowWaitCursor(false);
            if (templateStore->OpenKey(QString(Csr::_strRegistryClientDBPath) + QStringLiteral("\\FormTemplates\\")
                                           + GetTemplatesName() + u'\\' + QString::number(id->AsInt64()),
                                       true)) {
                own.reset();
                store = templateStore.get();
            }
        }
        q->Close();
        WriteQuery->Transaction()->Commit();
    }
    TDBExtForm::LoadSettings(store);
    store->ReadStringDef(QStringLiteral("TaskContentTemplate"), TaskContentTemplate, DefaultTaskContentTemplate());
    if (SaveFlags & sfElements) {
        const auto toggle = [store](const char* name, QAction* action) {
            if (store->ValueExists(QString::fromLatin1(name)) && store->ReadBool(QString::fromLatin1(name)) != action->isChecked())
                action->trigger();
        };
        toggle("ShowQuestions", acQuestionsView);
        toggle("ShowResolutions", acTasksContentView);
        toggle("ShowExecutives", acTasksView);
        if (store->ValueExists(QStringLiteral("ShowMainExecutives"))) {
            // 0 is what the saving writes for the main-control tasks: it restores them.
            const int value = store->ReadInteger(QStringLiteral("ShowMainExecutives"));
            QAction* own = value == 0 ? acShowMainTasks : value == 1 ? acShowAddTasks : value == 2 ? acShowCurrentTasks
                           : value > 2 ? acShowAllTasks : nullptr;
            if (own) {
                own->setChecked(true);
                updateTasksCaption();
            }
        }
        if (store->ValueExists(QStringLiteral("ExecutivesByComplaint")) && store->ReadBool(QStringLiteral("ExecutivesByComplaint")))
            acByComplaintTasks->setChecked(true);
        else if (store->ValueExists(QStringLiteral("ExecutivesByComplaint")))
            acByQuestionTasks->setChecked(true);
        store->ReadIntegerDef(QStringLiteral("TaskContentType"), TaskContentType, 65);
    }
    if (SaveFlags & sfMainFilters) {
        store->ReadIntegerDef(QStringLiteral("TasksFilter"), TasksFilter, 319);
        for (QAction* a : {acShowAppointTasks, acShowOnExecutionTasks, acShowRejectedTasks, acShowExecutedTasks,
                           acShowFinishOffTasks, acShowClosedTasks, acShowAbortedTasks, acShowExecutiveTasks,
                           acShowCuratorTasks, acShowExternalTasks})
            a->setChecked(TasksFilter & (1 << ComponentTag(a)));
    }
    ChangeTaskContentUpdate();
}

void TComplaintAccountingForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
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
    store->WriteStringDef(QStringLiteral("TaskContentTemplate"), TaskContentTemplate, DefaultTaskContentTemplate());
    if (flags & sfElements) {
        store->WriteBool(QStringLiteral("ShowQuestions"), acQuestionsView->isChecked());
        store->WriteBool(QStringLiteral("ShowResolutions"), acTasksContentView->isChecked());
        store->WriteIntegerDef(QStringLiteral("TaskContentType"), TaskContentType, 65);
        store->WriteBool(QStringLiteral("ShowExecutives"), acTasksView->isChecked());
        store->WriteInteger(QStringLiteral("ShowMainExecutives"), (acShowAddTasks->isChecked() ? 1 : 0)
                                                                      + (acShowCurrentTasks->isChecked() ? 2 : 0)
                                                                      + (acShowAllTasks->isChecked() ? 4 : 0));
        store->WriteBool(QStringLiteral("ExecutivesByComplaint"), acByComplaintTasks->isChecked());
    }
    if (SaveFlags & sfMainFilters)
        store->WriteIntegerDef(QStringLiteral("TasksFilter"), TasksFilter, 319);
}

void TComplaintAccountingForm::DoClose(TCloseAction&)
{
    const QString path = GetSettingsPath(false);
    if (path.isEmpty())
        return;
    std::unique_ptr<TBaseRegistryController> store = CreateRegistryController(LocalDataModule, Settings.StoreKind != 0);
    if (!store || !store->OpenKey(path, true))
        return;
    store->WriteInteger(QStringLiteral("LastJournalId"), CurrentJournal.HasValue() ? CurrentJournal.Key.ToInt() : 0);
    store->WriteString(QStringLiteral("LastJournals"), LastJournals);
}
