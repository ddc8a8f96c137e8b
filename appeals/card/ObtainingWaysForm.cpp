/*
 * Shows the ways by which one appeal or incoming document arrived and its external tasks, and lets
 * the user add, edit and delete in both lists. CurrentList (0 ways, 1 tasks, 2 before the first
 * load) tells the shared actions which list they work on. BuildText and BindParams form a pair
 * keyed by statement kind. Writes pass through writeStep under a window savepoint, which an
 * accepted close commits and a confirmed Cancel rolls back, and each then raises
 * OpenWaysParams->Modified. The closing checks and stage actions belong to two helper objects.
 */
#include "appeals/card/ObtainingWaysForm.h"
#include "appeals/card/ObtainingWaysClosing.h"
#include "appeals/card/ObtainingWaysTaskStages.h"
#include "appeals/card/ObtainingWaysValues.h"

#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "framework/forms/ActionGroupsMenu.h"
#include "framework/forms/CommitCancelRow.h"
#include "framework/forms/DoubleClickAction.h"
#include "framework/forms/TypedChanges.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/FormSettingsStore.h"
#include "framework/forms/WindowButtonStrip.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/GridColumnTexts.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/grid/ListGrids.h"
#include "framework/pickers/ListWindowParts.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"
#include "settings/RecordActionsLog.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"
#include "shell/Cardclosing.h"
#include "shell/Commontypes.h"
#include "shell/Csr.h"
#include "shell/Documentrecords.h"
#include "shell/Editorlaunchers.h"
#include "shell/Mainimages.h"
#include "shell/Regjournalworkparams.h"
#include "shell/Taskstagesmap.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "tasks/registers/TaskStageRights.h"
#include "tasks/stages/Taskdata.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "tasks/stages/Taskstagedata.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolTip>
#include <QHelpEvent>
#include <QVBoxLayout>

namespace {

#define RS(text) ResourceString("ObtainingWays", text)
const ResourceString _strObtainingWaysDFC = RS("Шлях надходження звернення та зовнішні доручення");
const ResourceString _strObtainingWaysIIDFC = RS("Шлях надходження документа та зовнішні доручення");
const ResourceString _strDocumentsBox = RS("Перелік документів");
const ResourceString _strTasksBox = RS("Перелік зовнішніх доручень");
const ResourceString _strTaskStagesList = RS("Хід виконання доручення");
const ResourceString _strTaskStagesListHint = RS("Перелік етапів виконання доручення");
const ResourceString _strTaskAccomplices = RS("Співвиконавці доручення");
const ResourceString _strChangeAsExecutive = RS("Змінити етап - виконавець");
const ResourceString _strChangeAsExecutiveHint = RS("Змінити поточнний етап виконання доручення в якості виконавця");
const ResourceString _strChangeAsManager = RS("Змінити етап - керівник");
const ResourceString _strChangeAsManagerHint = RS("Змінити поточнний етап виконання доручення в якості керівника");
const ResourceString _strTaskDC = RS("Ви дійсно бажаєте видалити обране доручення?");
const ResourceString _strTaskMDC = RS("Ви дійсно бажаєте видалити обрані доручення?");
const ResourceString _strObtainingWayDC = RS("Ви дійсно бажаєте видалити обраний документ про надходження?");
const ResourceString _strObtainingWayMDC = RS("Ви дійсно бажаєте видалити обрані документи про надходження?");
const ResourceString _strTaskEM1 = RS("Обране доручення вже прийняте до виконання та не може бути видалено.");
const ResourceString _strTaskEM2 = RS("Одне з обраних доручень вже прийняте до виконання та не може бути видалено.");
const ResourceString _strTaskEM3 =
    RS("Не можна одночасно видалити імпортовані доручення та доручення, додані в ручному режимі.");
const ResourceString _strObtainingWayEM5 = RS("Обраний документ про надходження не може бути видалений тому, що з ним "
                                              "пов’язані зовнішні доручення.");
const ResourceString _strObtainingWayEM6 = RS("Деякі з обраних документів про надходження не можуть бути видалені "
                                              "тому, що з ними пов’язані зовнішні доручення.");
const ResourceString _strNoWaysForTask = RS("Відсутні дані про надходження документа.");
const ResourceString _strTaskExecutionOverdue = RS("Виконання по дорученню прострочене");

// The first entry of each row is the field name, and buildWindow looks up IS_PRINTED, DOC_DATE and
// DOC_NUM by it and uses the found column at once. Renaming or removing one of these rows
// therefore needs the same change there.
const TGridColumnText kWayColumns[] = {
    {"IS_PRINTED", RS("Н"), RS("Ознака безпосереднього надходження"), 19, true},
    {"DOC_DATE", RS("Дата"), RS("Дата документа кореспондента"), 65, true},
    {"DOC_NUM", RS("Номер"), RS("Номер документа кореспондента"), 80, true},
    {"HIGHER_ORG_FULL_NAME", RS("Кореспондент"), RS("Назва кореспондента"), 253, true},
    {"ADDRESS", RS("Адреса"), RS("Адреса кореспондента"), 170, true},
    {"ADD_OBTAIN_INFO", RS("Додаткова інформація"), RS("Додаткова інформація про документ"), 200, false},
};
// buildWindow finds the type, date, stage and guilt columns by these field names, and
// TasksCellHint looks for TASK_STAGE_TYPE again at run time, so a renamed field must be followed
// in both places.
const TGridColumnText kTaskColumns[] = {
    {"TASK_EXECUTIVE_TYPE", RS("Т"), RS("Тип виконавця"), 19, false},
    {"TASK_DATE", RS("Дата"), RS("Дата та час формування доручення"), 65, true},
    {"TASK_OFFICIAL", RS("Керівник"), RS("Керівник доручення"), 100, true},
    {"TASK_CONTENT", RS("Зміст"), RS("Зміст доручення"), 336, true},
    {"EXECUTE_DATE", RS("ВДВ"), RS("Встановлена дата та час виконання"), 65, true},
    {"TASK_STAGE_TYPE", RS("Ед"), RS("Поточний етап виконання доручення"), 21, true},
    {"TASK_STAGE_DATE", RS("Встановлений"), RS("Дата та час встановлення поточного етапу виконання доручення"), 85,
     false},
    {"TASK_STAGE_OWNER", RS("Встановив"), RS("Особа, яка встановила поточний етап виконання доручення"), 120, false},
    {"IS_GUILT", RS("П"), RS("Ознака провини виконавця"), 21, false},
};
#undef RS

// The two savepoints nest. ObtainingWaysState is opened once and spans the work of the whole
// window, while ObtainingWaysWrite is opened inside it for a single write, so that one failed
// write can be undone without losing the earlier ones. The names must stay different for the
// rollbacks to tell them apart.
const QString kSavepoint = QStringLiteral("ObtainingWaysState");
const QString kWriteSavepoint = QStringLiteral("ObtainingWaysWrite");
const QString kPanelHeightValue = QStringLiteral("TasksPanelHeight");
// These fields are read from the list's rows whether or not a column shows them: the locks and
// stage maps by UpdateTaskActions, TASK_STAGE_CONTENT by TasksCellHint, LINK_ID by editing and
// deleting, TASK_PART_ID by showRecordActions. Without a stage map the matching stage change stays
// disabled. The prefix P is the alias that BuildText gives the task procedure.
const QString kTaskExtraFields = QStringLiteral(
    "P.TARGET_TYPE,P.DOC_ID,P.FIRST_OFFICIAL_ID,P.LINK_ID,P.TASK_PART_ID,P.TASK_DATE,P.TASK_OFFICIAL_ID,P.TASK_OFFICIAL,"
    "P.EXECUTIVE_CLASS,P.TASK_EXECUTIVE_ID,P.TASK_EXECUTIVE_NAME,P.TASK_STAGE_CONTENT,P.IS_LOCKED_BY_CHILD,"
    "P.IS_CLOSED_DOCS,P.CX_MANAGER_TASK_STAGES_MAP,P.CX_EXECUTIVE_TASK_STAGES_MAP,P.REG_JOURNAL_BIT_PARAMS");
constexpr int kWaysMinHeight = 148;
constexpr int kTasksHeight = 144;
constexpr int kWindowCode = TObtainWaysAndExtTasksEditorForm::CallerCode;
constexpr int kHelpContext = 51;


} // namespace

// The order of the steps matters. The filter is checked first, since DocumentMode reads
// OpenWaysParams without a test; the widgets and actions come next, since the queries are attached
// to the grids; the queries come last. Until they exist listQuery returns null, and the methods
// called during building have to cope with that.
TObtainWaysAndExtTasksEditorForm::TObtainWaysAndExtTasksEditorForm(QWidget* owner, TIBDatabase* database,
                                                                   TIBTransaction* transaction, bool modal,
                                                                   TDBFormFilter* openParams)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, modal, openParams),
      closing_(std::make_unique<TObtainingWaysClosing>(*this)),
      taskStages_(std::make_unique<TObtainingWaysTaskStages>(*this))
{
    setObjectName(QStringLiteral("ObtainWaysAndExtTasksEditorForm"));
    // The value 2 stands for both lists, so that the first QueryData fills the two grids; it then
    // settles on the ways.
    CurrentList = 2;
    SavepointSet = false;
    // The cast gives null for a missing filter as well as for one of another type, so both end in
    // the exception and the rest of the class may use OpenWaysParams without a test.
    OpenWaysParams = dynamic_cast<TObtainingWaysFilter*>(openParams);
    if (!OpenWaysParams)
        throw Exception(QStringLiteral("Incorrect filter type"));
    HelpContext = kHelpContext;
    buildWindow();
    buildActions();
    setWindowTitle(DocumentMode() ? _strObtainingWaysIIDFC : _strObtainingWaysDFC);
    // The size is tested before at(56), so a shorter image list just leaves the window with the
    // icon it had.
    if (DocumentMode() && Settings.ImageList && Settings.ImageList->size() > 56)
        setWindowIcon(Settings.ImageList->at(56));

    // The three queries are created together or not at all. The destructor counts on this when it
    // tests waysQuery_ alone, and a null WorkQuery is the sign for other methods that there is no
    // database.
    if (LocalDataModule && LocalDataModule->Database()) {
        waysQuery_ = LocalDataModule->AddQuery(true, true, 0);
        waysQuery_->Query()->SetKeyFields(QStringLiteral("OBTAIN_WAY_ID"));
        WaysGrid->SetDataSet(waysQuery_->Query());
        tasksQuery_ = LocalDataModule->AddQuery(true, true, 0);
        TasksGrid->SetDataSet(tasksQuery_->Query());
        // Locks and stage maps differ from task to task, so the stage actions are judged again
        // each time the current task changes.
        tasksQuery_->Query()->AfterScroll = [this](TIBQuery*) { UpdateTaskActions(); };
        WorkQuery = LocalDataModule->AddQuery(false, true, 0);
    }
    SupportedActions.Add(TDBActionGroup::RecordList);
}

// The scroll hook captures this and the grids point at the queries, so both ties are cut while the
// form is still whole. Otherwise a scroll during the teardown could call into a form that is
// partly destroyed.
TObtainWaysAndExtTasksEditorForm::~TObtainWaysAndExtTasksEditorForm()
{
    if (waysQuery_) {
        tasksQuery_->Query()->AfterScroll = nullptr;
        WaysGrid->SetDataSet(nullptr);
        TasksGrid->SetDataSet(nullptr);
    }
}

// A document record without an id does not count, so the window then behaves as it does for an
// appeal. The answer decides the title, the key column of the ways, the target type of the tasks
// and how strict the closing check is.
bool TObtainWaysAndExtTasksEditorForm::DocumentMode() const
{
    return OpenWaysParams->IncomingDocRecord && OpenWaysParams->IncomingDocRecord->HasId();
}

// ---- Building ---------------------------------------------------------------------------------

void TObtainWaysAndExtTasksEditorForm::buildWindow()
{
    setWindowFlags((windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                                      | Qt::WindowContextHelpButtonHint))
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(ScaleValue(694), ScaleValue(336 + 40));
    setMinimumSize(ScaleValue(450), ScaleValue(358));

    // The filter sits on both the grid and its viewport because Qt sends them different events:
    // focus and key presses reach the grid, tooltip requests reach the viewport.
    const auto grid = [this](QGroupBox* box, const char* name, const char* path, const char* idField) {
        TDBExtGrid* g = NewListGrid(box, name, path, idField);
        g->installEventFilter(this);
        g->viewport()->installEventFilter(this);
        return g;
    };
    // The event filter makes a button's list current when the button gets the focus, which matters
    // because both button columns share the same actions. Auto-default is off so that Enter does
    // not press a list button as the dialog's default.
    const auto listButton = [this](QWidget* parent, const char* name) {
        auto* b = new QPushButton(parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedWidth(ScaleValue(30));
        b->setAutoDefault(false);
        b->installEventFilter(this);
        return b;
    };
    // The box and the grid are created by the caller and only arranged here: the grid takes the
    // spare width and the buttons stack in a column on its right, pushed to the top by the
    // stretch. Each widget gets the group box as its parent, which makes Qt delete it with the
    // box.
    const auto box = [&](QWidget* panel, QGroupBox*& groupBox, const ResourceString& title, TDBExtGrid* g,
                         std::initializer_list<QPushButton*> buttons) {
        groupBox->setTitle(title);
        auto* row = new QHBoxLayout(groupBox);
        g->setParent(groupBox);
        row->addWidget(g, 1);
        auto* column = new QVBoxLayout;
        for (QPushButton* b : buttons) {
            b->setParent(groupBox);
            column->addWidget(b);
        }
        column->addStretch();
        row->addLayout(column);
        auto* outer = new QVBoxLayout(panel);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(groupBox);
    };

    WaysPanel = new QWidget;
    WaysPanel->setObjectName(QStringLiteral("WaysPanel"));
    WaysPanel->setMinimumHeight(ScaleValue(kWaysMinHeight));
    DocumentsBox = new QGroupBox(WaysPanel);
    DocumentsBox->setObjectName(QStringLiteral("DocumentsBox"));
    WaysGrid = grid(DocumentsBox, "WaysGrid", "Grid", "OBTAIN_WAY_ID");
    AddButton = listButton(DocumentsBox, "AddButton");
    EditButton = listButton(DocumentsBox, "EditButton");
    DeleteButton = listButton(DocumentsBox, "DeleteButton");
    box(WaysPanel, DocumentsBox, _strDocumentsBox, WaysGrid, {AddButton, EditButton, DeleteButton});
    AddGridColumns(WaysGrid, kWayColumns);
    TDBExtGridColumn* printed = FindExtColumn(WaysGrid, QStringLiteral("IS_PRINTED"));
    // The two lists run in parallel: key 0 shows an empty cell and key 1 the tick. A key added to
    // one needs its text at the same position in the other.
    printed->KeyList = {QStringLiteral("0"), QStringLiteral("1")};
    printed->PickList = {QString(), QStringLiteral("√")};
    printed->AutoFitColWidth = false;
    printed->Alignment = taCenter;
    for (const char* f : {"DOC_DATE", "DOC_NUM"})
        FindExtColumn(WaysGrid, QString::fromLatin1(f))->Alignment = taCenter;

    TasksPanel = new QWidget;
    TasksPanel->setObjectName(QStringLiteral("TasksPanel"));
    TasksPanel->setMinimumHeight(ScaleValue(kTasksHeight));
    TasksBox = new QGroupBox(TasksPanel);
    TasksBox->setObjectName(QStringLiteral("TasksBox"));
    TasksGrid = grid(TasksBox, "TasksGrid", "TasksGrid", "TASK_ID");
    TasksGrid->DefaultQueriedFields = kTaskExtraFields;
    AddButtonII = listButton(TasksBox, "AddButtonII");
    EditButtonII = listButton(TasksBox, "EditButtonII");
    DeleteButtonII = listButton(TasksBox, "DeleteButtonII");
    box(TasksPanel, TasksBox, _strTasksBox, TasksGrid, {AddButtonII, EditButtonII, DeleteButtonII});
    AddGridColumns(TasksGrid, kTaskColumns);
    const auto taskColumn = [this](const char* field) { return FindExtColumn(TasksGrid, QString::fromLatin1(field)); };
    const QList<QIcon>* images = GetCommonImageList();
    TDBExtGridColumn* executiveType = taskColumn("TASK_EXECUTIVE_TYPE");
    // The keys pair with the texts by position, so executive type 0 shows В, 1 shows С and 2 shows
    // Д.
    executiveType->KeyList = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    executiveType->PickList = {QStringLiteral("В"), QStringLiteral("С"), QStringLiteral("Д")};
    executiveType->AutoFitColWidth = false;
    executiveType->Alignment = taCenter;
    for (const char* f : {"TASK_DATE", "EXECUTE_DATE", "TASK_STAGE_DATE"}) {
        taskColumn(f)->DisplayFormat = QStringLiteral("dd.mm.yyyy");
        taskColumn(f)->Alignment = taCenter;
    }
    // The date and the manager come with the fixed fields of the list.
    taskColumn("TASK_DATE")->DontQueriedField = true;
    taskColumn("TASK_OFFICIAL")->DontQueriedField = true;
    TDBExtGridColumn* stage = taskColumn("TASK_STAGE_TYPE");
    for (int k = 0; k <= 6; ++k)
        stage->KeyList << QString::number(k);
    SetLookupColumnLists(stage, Csr::_strTaskStagesKeyList, Csr::_strTaskStagesList, false, images);
    stage->ImageList = images;
    stage->AutoFitColWidth = false;
    stage->Alignment = taCenter;
    TDBExtGridColumn* guilt = taskColumn("IS_GUILT");
    guilt->KeyList = {QStringLiteral("1")};
    SetLookupColumnLists(guilt, QStringLiteral("√"), _strTaskExecutionOverdue, false, images);
    guilt->AutoFitColWidth = false;
    guilt->Alignment = taCenter;

    Splitter = NewListsSplitter(WaysPanel, TasksPanel, ScaleValue(160), ScaleValue(kTasksHeight), 3);

    MainPanel = new QWidget(this);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    MainPanel->setMinimumHeight(ScaleValue(295));
    auto* mainLayout = new QVBoxLayout(MainPanel);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(Splitter);

    LayOutPanelAndButtons(this, MainPanel, {{OkButton, "OkButton"}, {CancelButton, "CancelButton"}});
}

// One set of record actions serves both lists, and one popup menu too. The actions must exist
// before the menu takes them and before the closing AfterAction ties them to the six list buttons.
void TObtainWaysAndExtTasksEditorForm::buildActions()
{
    rz::pickers::NewWindowActions(this, acAddRecord, acEditRecord, acDeleteRecord, acRecordActionsList, acRecordsCount,
                                  acRefreshRecords, acSaveSettings, acResetSettings);
    // The list buttons show only their action's picture.
    acAddRecord->setIcon(ShellPicture(QStringLiteral("record-add")));
    acEditRecord->setIcon(ShellPicture(QStringLiteral("record-edit")));
    acDeleteRecord->setIcon(ShellPicture(QStringLiteral("record-delete")));
    rz::pickers::NewGridActions(this, nullptr, acColManager, acSortManager);
    acColManager->HelpContext = 1013;
    acSortManager->HelpContext = 1023;

    std::tie(acCommit, acCancel) = CreateCommitCancelActions(this);
    acCommit->setProperty("HelpContext", 999);
    CloseWithResults(this, acCommit, acCancel);
    BindActionButton(OkButton, acCommit);
    BindActionButton(CancelButton, acCancel);

    acTaskStagesList = CreateDialogAction(this, "acTaskStagesList", _strTaskStagesList, _strTaskStagesListHint,
                                          QKeySequence(Qt::Key_F7));
    acTaskAccomplices = CreateDialogAction(this, "acTaskAccomplices", _strTaskAccomplices, _strTaskAccomplices,
                                           QKeySequence(Qt::CTRL | Qt::Key_F7));
    acChangeStageAsExecutive = CreateDialogAction(this, "acChangeStageAsExecutive", _strChangeAsExecutive,
                                                  _strChangeAsExecutiveHint, QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_E));
    // UpdateTaskActions reads this tag to choose the stage map: 1 takes
    // CX_EXECUTIVE_TASK_STAGES_MAP and 0 takes CX_MANAGER_TASK_STAGES_MAP. Swapping the tags would
    // enable each action by the other performer's map.
    SetComponentTag(acChangeStageAsExecutive, 1);
    acChangeStageAsManager = CreateDialogAction(this, "acChangeStageAsManager", _strChangeAsManager,
                                                _strChangeAsManagerHint, QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_M));
    SetComponentTag(acChangeStageAsManager, 0);
    connect(acTaskStagesList, &QAction::triggered, this,
            [this] { RunUserAction(this, [this] { acTaskStagesListExecute(); }); });
    connect(acTaskAccomplices, &QAction::triggered, this,
            [this] { RunUserAction(this, [this] { acTaskAccomplicesExecute(); }); });
    for (QAction* a : {acChangeStageAsExecutive, acChangeStageAsManager})
        connect(a, &QAction::triggered, this, [this, a] { RunUserAction(this, [this, a] { acChangeStateExecute(a); }); });

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    // The separator before the stage changes hides with the task actions over the ways.
    QAction* stagesSeparator =
        AddActionGroups(PopupMenu, {{acAddRecord, acEditRecord, acDeleteRecord}, {acTaskStagesList, acTaskAccomplices},
                                    {acChangeStageAsManager, acChangeStageAsExecutive},
                                    {acRecordActionsList, acRecordsCount}, {acSortManager, acColManager},
                                    {acRefreshRecords}})
            .at(1);
    // A hidden action is a disabled one, its keys too: the task items come back with the menu
    // closed, so that the keys work on in the tasks list.
    connect(PopupMenu, &QMenu::aboutToHide, this, [this] {
        for (QAction* a : {acTaskStagesList, acTaskAccomplices, acChangeStageAsManager, acChangeStageAsExecutive})
            a->setVisible(true);
        UpdateTaskActions();
    });
    for (TDBExtGrid* g : {WaysGrid, TasksGrid}) {
        // The clicked list becomes current first, because that sets the supported actions and
        // CurrentList, which the updates after it work from. Only then are the task items shown or
        // hidden, and the menu pops up last, when its contents are settled.
        connect(g, &QWidget::customContextMenuRequested, this, [this, g, stagesSeparator](const QPoint& at) {
            SetCurrentList(g == TasksGrid ? 1 : 0);
            TDBFCustomAction::UpdateAll();
            UpdateTaskActions();
            const bool tasks = CurrentList == 1;
            for (QAction* a : {acTaskStagesList, acTaskAccomplices, acChangeStageAsManager, acChangeStageAsExecutive,
                               stagesSeparator})
                a->setVisible(tasks);
            // The column and sort managers are shared by both grids, so they are aimed at the
            // clicked one before the menu opens.
            for (TDBGActions* a : std::initializer_list<TDBGActions*>{acColManager, acSortManager})
                a->UpdateTarget(g);
            PopupMenu->popup(g->viewport()->mapToGlobal(at));
        });
        TriggerOnDoubleClick(g, acEditRecord, [] { TDBFCustomAction::UpdateAll(); });
    }
    // The first binding of the list buttons. The queries are not there yet, so the task actions
    // start out disabled.
    AfterAction();
}

// Entering a list or one of its buttons makes that list current; Enter moves on.
bool TObtainWaysAndExtTasksEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    // The cell under the mouse is asked for, not the current one. A timeout of -1 lets Qt derive
    // the display time from the length of the text; TasksCellHint raises it only for the stage
    // column. Returning true keeps the grid from showing a tooltip of its own on top.
    if (event->type() == QEvent::ToolTip && watched == TasksGrid->viewport()) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = TasksGrid->indexAt(help->pos());
        int timeout = -1;
        const QString hint = index.isValid() ? TasksCellHint(index.row(), index.column(), &timeout) : QString();
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, TasksGrid->viewport(), QRect(), timeout);
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        // A button counts as part of its list. Pressing AddButtonII first moves the focus and so
        // sets list 1, and the shared add action then creates a task; without this it would work
        // on whichever list was current before.
        if (watched == WaysGrid || watched == AddButton || watched == EditButton || watched == DeleteButton)
            SetCurrentList(0);
        else if (watched == TasksGrid || watched == AddButtonII || watched == EditButtonII || watched == DeleteButtonII)
            SetCurrentList(1);
    } else if (event->type() == QEvent::KeyPress && (watched == WaysGrid || watched == TasksGrid)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier;
        // Enter leads from the ways to the tasks and from the tasks to the OK button. Both steps
        // ask whether there is at least one way, even when the key was pressed in the tasks; with
        // no way the key takes its usual course through the base class.
        TIBQuery* ways = listQuery(0);
        if (enter && ways && ways->Active() && !ways->IsEmpty()) {
            (watched == WaysGrid ? static_cast<QWidget*>(TasksGrid) : OkButton)->setFocus();
            return true;
        }
    }
    return TDBExtForm::eventFilter(watched, event);
}

QString TObtainWaysAndExtTasksEditorForm::TasksCellHint(int row, int column, int* timeout) const
{
    const QModelIndex index = TasksGrid->model() ? TasksGrid->model()->index(row, column) : QModelIndex();
    if (!index.isValid())
        return QString();
    // The cell's own tooltip is the starting point and is returned unchanged for other columns,
    // for a list that is not open and for a task whose stage has no content.
    QString hint = index.data(Qt::ToolTipRole).toString();
    TIBQuery* tasks = listQuery(1);
    const TDBExtGridColumn* stage = FindExtColumn(TasksGrid, QStringLiteral("TASK_STAGE_TYPE"));
    if (!tasks || !tasks->Active() || tasks->IsEmpty() || TasksGrid->Columns()[column] != stage)
        return hint;
    // RowField takes a field's position, so the position is looked up by name. It reads the
    // hovered row directly, leaving the current record where it is; moving the cursor instead
    // would fire AfterScroll and change the state of the actions.
    for (int i = 0; i < tasks->FieldCount(); ++i) {
        if (tasks->Fields(i).FieldName() != QStringLiteral("TASK_STAGE_CONTENT"))
            continue;
        const TField& content = tasks->RowField(row, i);
        if (content.IsNull())
            return hint;
        hint += QStringLiteral("\n") + content.AsString();
        // A longer text stays up twice as long.
        if (timeout)
            *timeout = 2 * 10000;
        break;
    }
    return hint;
}

// Every number but 0 means the tasks here, 2 included, and listGrid follows the same rule, so the
// two always give a matching pair. The result is null when the form has no database.
TIBQuery* TObtainWaysAndExtTasksEditorForm::listQuery(std::int32_t list) const
{
    TEXIBQuery* q = list == 0 ? waysQuery_ : tasksQuery_;
    return q ? q->Query() : nullptr;
}

TDBExtGrid* TObtainWaysAndExtTasksEditorForm::listGrid(std::int32_t list) const
{
    return list == 0 ? WaysGrid : TasksGrid;
}

// ---- Statements -------------------------------------------------------------------------------

QString TObtainWaysAndExtTasksEditorForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                                         TFilterConditions, TJoins, const QString& extraCondition)
{
    // The framework's request for a statement ends in the same builder that the form calls
    // directly. Filter conditions and joins are not used by this window, so those arguments are
    // dropped.
    return BuildText(fields, orderBy == TOrderBy::With, queryKind.Code(), extraCondition);
}

// Returns the text for one statement kind, or an empty string for an unknown one. The fields, the
// order and the extra condition count only for the list kinds, apart from the single-row kinds,
// which take the fields too. The delete kinds read the grid's selection at the moment of the call,
// so they must be built before the selection changes.
QString TObtainWaysAndExtTasksEditorForm::BuildText(const QString& fields, bool withOrder, std::int32_t kind,
                                                    const QString& extra)
{
    const bool incoming = DocumentMode();
    // The task list comes from a stored procedure with the alias P. Its three named inputs are
    // bound by BindParams, so a new input needs a change in both methods.
    const QString tasksFrom =
        QStringLiteral(" FROM COMPL$GETDOCUMENTTASKSLIST(:TARGET_TYPE,:DOC_ID,:FIRST_OFFICIAL_ID,3,1) P");
    switch (kind) {
    case okWaysList: {
        QString text = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM OBTAINING_WAYS_VIEW WHERE ")
                       + (incoming ? QStringLiteral("INCOMING_DOC_ID") : QStringLiteral("COMPLAINT_ID"))
                       + QStringLiteral("=:DOCID");
        // The brackets keep a condition that contains OR from loosening the test on the document
        // before it.
        if (!extra.isEmpty())
            text += QStringLiteral(" AND (") + extra + u')';
        if (withOrder)
            text += u' ' + WaysGrid->GetOrderByClause();
        return text.trimmed();
    }
    case okWayRow:
        // The parameter is named after the key field of the grid. BindParams leaves it alone, as
        // requeryList installs this text as the statement that rereads one row of the list.
        return QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM OBTAINING_WAYS_VIEW WHERE ")
               + WaysGrid->RecordIdFieldName + QStringLiteral("=:") + WaysGrid->RecordIdFieldName;
    case okWayFull:
        return QStringLiteral("SELECT * FROM COMPL$GETFULLOBTAINWAYINFO(:ID)");
    case okWayInsert:
        return QStringLiteral("SELECT * FROM COMPL$INSOBTAININGWAY(:COMPLAINTID,:DOCUMENTID,:DOCDATE,:DOCNUM,"
                              ":CORRESPONDENTID,:CORRESPONDENTNAME,:ADDRESS,:DIRECTLY,:ADDINFO)");
    case okWayUpdate:
        return QStringLiteral("UPDATE OBTAINING_WAYS SET DOC_DATE=:DOCDATE,DOC_NUM=:DOCNUM,"
                              "HIGHER_ORGANIZATION_ID=:CORRESPONDENTID,CORRESPONDENT_NAME=:CORRESPONDENTNAME,"
                              "ADDRESS=:ADDRESS,ADD_OBTAIN_INFO=:ADDINFO,IS_PRINTED=:DIRECTLY WHERE OBTAIN_WAY_ID=:ID");
    case okWaysDelete:
        // The WHERE comes from MakeInCondition together with the chosen ids. deleteRecords looks
        // for that word in the finished text before it runs the statement, so the keyword must
        // stay in this form.
        return QStringLiteral("DELETE FROM OBTAINING_WAYS ")
               + MakeInCondition(QStringLiteral("WHERE"), QStringLiteral("OBTAIN_WAY_ID"), WaysGrid->GetSelectedIds());
    case okTasksList: {
        QString text = QStringLiteral("SELECT ") + fields + tasksFrom;
        if (!extra.isEmpty())
            text += QStringLiteral(" WHERE (") + extra + u')';
        if (withOrder)
            text += u' ' + TasksGrid->GetOrderByClause();
        return text.trimmed();
    }
    case okTaskRow:
        // The row is found by task and link together. In SQL a null never equals a null, so
        // without COALESCE a task that has no link would not match its own row; with it the
        // comparison becomes 0=0.
        return QStringLiteral("SELECT ") + fields + tasksFrom + QStringLiteral(" WHERE P.") + TasksGrid->RecordIdFieldName
               + QStringLiteral("=:") + TasksGrid->RecordIdFieldName
               + QStringLiteral(" AND COALESCE(P.LINK_ID, 0)=COALESCE(:LINK_ID, 0)");
    case okTaskInsert:
        return QStringLiteral("SELECT * FROM COMPL$INSTASK(NULL,:JOURNALID,:OBTAIN_WAY_ID,:COMPLAINTID,NULL,:DOCUMENTID,"
                              ":PARAMS,:TASKDATE,:OFFICIALID,:OFFICIAL,:CONTENT,:EXECUTEDATE,0,NULL,NULL,NULL,"
                              ":EXECUTIVETYPE,:EXECUTIVEPARAMS,1)");
    case okTaskUpdate:
        return QStringLiteral("UPDATE TASKS SET TASK_OBTAIN_WAY_ID=:OBTAIN_WAY_ID,TASK_DATE=:TASKDATE,"
                              "TASK_OFFICIAL_ID=:OFFICIALID,TASK_OFFICIAL=:OFFICIAL,TASK_CONTENT=:CONTENT,"
                              "TASK_EXECUTE_DATE=:EXECUTEDATE,TASK_EXECUTIVE_TYPE=:EXECUTIVETYPE,"
                              "TASK_EXECUTIVE_PARAMS=:EXECUTIVEPARAMS WHERE TASK_ID=:ID");
    case okTasksDelete:
        return QStringLiteral("DELETE FROM TASKS ")
               + MakeInCondition(QStringLiteral("WHERE"), QStringLiteral("TASK_ID"), TasksGrid->GetSelectedIds());
    case okLinksDelete:
        // Imported tasks are removed through their links: the ids come from the LINK_ID values of
        // the selected rows, not from the grid's own key.
        return QStringLiteral("DELETE FROM LINKS ")
               + MakeInCondition(QStringLiteral("WHERE"), QStringLiteral("LINK_ID"),
                                 TasksGrid->GetSelectedValues(QStringLiteral("LINK_ID"), QStringLiteral(",")));
    default:
        return QString();
    }
}

void TObtainWaysAndExtTasksEditorForm::SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant&,
                                                      const Variant&)
{
    // The record id and the other value that the framework passes are not needed, since the
    // parameters come from OpenWaysParams.
    BindParams(query, queryKind.Code());
}

void TObtainWaysAndExtTasksEditorForm::BindParams(TIBQuery* query, std::int32_t kind)
{
    if (!query)
        return;
    // Binds what the list statements need from the open parameters. Parameters that come from an
    // extra condition, such as ID in editTask, and those of the write statements stay with the
    // caller, who must set them before the query is opened.
    const TObtainingWaysFilter& p = *OpenWaysParams;
    const bool incoming = DocumentMode();
    if ((kind & 0xFFFF) == 0 && (kind == okWaysList || kind == okWayRow)) {
        if (kind == okWaysList)
            query->ParamByName(QStringLiteral("DOCID"))
                .SetValue(p.ComplaintRecord     ? p.ComplaintRecord->Id
                          : p.IncomingDocRecord ? p.IncomingDocRecord->Id
                                                : Variant::Null());
        return;
    }
    if (kind == okTasksList || kind == okTaskRow) {
        // The target type and DOC_ID must agree: 2 goes with the id of an incoming document and 0
        // with the id of an appeal. Both follow from the same mode test.
        query->ParamByName(QStringLiteral("TARGET_TYPE")).SetValue(Variant(incoming ? 2 : 0));
        if (incoming) {
            query->ParamByName(QStringLiteral("DOC_ID")).SetValue(p.IncomingDocRecord->Id);
            query->ParamByName(QStringLiteral("FIRST_OFFICIAL_ID"))
                .SetValue(p.IncomingDocRecord->FIRST_OFFICIAL_ID.Key);
        } else {
            // Without an appeal record the inputs are bound as nulls, so that no value from an
            // earlier use of the query is carried into this one.
            query->ParamByName(QStringLiteral("DOC_ID")).SetValue(p.ComplaintRecord ? p.ComplaintRecord->Id : Variant::Null());
            query->ParamByName(QStringLiteral("FIRST_OFFICIAL_ID"))
                .SetValue(p.ComplaintRecord ? p.ComplaintRecord->FIRST_OFFICIAL_ID.Key : Variant::Null());
        }
    }
}

namespace {

// The parameters every write of a way binds.
void bindWay(TIBQuery* q, TObtainingWayData& way)
{
    q->ParamByName(QStringLiteral("DOCDATE")).SetValue(DateToVariant(way.CORR_DOC_DATE));
    q->ParamByName(QStringLiteral("DOCNUM")).SetValue(StrToVariant(way.CORR_DOC_NUM));
    q->ParamByName(QStringLiteral("CORRESPONDENTID")).SetValue(way.CORR_ID.HasValue() ? way.CORR_ID.Key : Variant::Null());
    // A correspondent is stored either by key or by name, never both. Key 15 with the name X
    // writes 15 and a null name; the name X alone writes a null key and X; with neither both
    // fields are null.
    const Variant name = way.CORR_ID.GetValue(1);
    q->ParamByName(QStringLiteral("CORRESPONDENTNAME"))
        .SetValue(way.CORR_ID.HasValue() || name.IsEmptyOrNull() ? Variant::Null() : StrToVariant(name.ToString()));
    q->ParamByName(QStringLiteral("ADDRESS")).SetValue(StrToVariant(way.CORR_ADDRESS));
    q->ParamByName(QStringLiteral("DIRECTLY")).SetValue(Variant(way.DIRECTLY != 0 ? 1 : 0));
    q->ParamByName(QStringLiteral("ADDINFO")).SetValue(StrToVariant(way.ADD_OBTAIN_INFO));
}

// The parameters every write of a manual task binds. A manager outside the handbook goes by
// name; the store's tenth input is a key, so the name is written by the update that follows.
void bindTask(TIBQuery* q, TTaskData& task, bool inserting)
{
    q->ParamByName(QStringLiteral("OBTAIN_WAY_ID")).SetValue(task.FObtainWay.HasValue() ? task.FObtainWay.Key : Variant::Null());
    q->ParamByName(QStringLiteral("TASKDATE")).SetValue(DateToVariant(task.FTaskDate));
    q->ParamByName(QStringLiteral("OFFICIALID")).SetValue(task.FManager.HasValue() ? task.FManager.Key : Variant::Null());
    // On insert the typed name is held back, so a manager X without a key goes in as null; the
    // update right after it calls this again with inserting false and writes X. With a key the
    // name stays null both times.
    const Variant name = task.FManager.GetValue(0);
    q->ParamByName(QStringLiteral("OFFICIAL"))
        .SetValue(inserting || task.FManager.HasValue() || name.IsEmptyOrNull() ? Variant::Null()
                                                                                  : StrToVariant(name.ToString()));
    q->ParamByName(QStringLiteral("CONTENT")).SetValue(StrToVariant(task.FContent));
    q->ParamByName(QStringLiteral("EXECUTEDATE")).SetValue(DateToVariant(task.FExecuteDate));
    // The store keeps the migrated flag in this place; a manual task is never migrated, and its
    // executive's type and parameters are written by the update that follows.
    q->ParamByName(QStringLiteral("EXECUTIVETYPE")).SetValue(inserting ? Variant(0) : Variant(task.FExecutiveType));
    q->ParamByName(QStringLiteral("EXECUTIVEPARAMS"))
        .SetValue(inserting ? Variant::Null() : Variant(task.FExecutiveParams));
}

} // namespace

// ---- Lists ------------------------------------------------------------------------------------

void TObtainWaysAndExtTasksEditorForm::requeryList(std::int32_t list, const Variant& key, bool rebuild)
{
    TIBQuery* q = listQuery(list);
    TDBExtGrid* g = listGrid(list);
    if (!q)
        return;
    // The selection refers to rows that may be gone or moved after the reload, so it is dropped
    // first.
    g->clearSelection();
    // The short path rereads just the current row and keeps the cursor, so key is not used on it.
    // It needs an open query with a refresh statement and a list that is the current one;
    // otherwise, as on the first load, the whole list is opened again.
    const bool onlyRow = !rebuild && CurrentList == list && q->Active() && !q->RefreshSQL().join(QString()).trimmed().isEmpty();
    if (onlyRow) {
        q->Refresh();
        g->SyncCurrentRecord();
        return;
    }
    // Painting is off while the query is closed and reopened, so the grid does not draw a
    // half-filled state. Both the normal path and the catch block must turn it on again, or the
    // grid would stay frozen after an error.
    g->setUpdatesEnabled(false);
    try {
        q->Close();
        // The columns may have changed since the last load, so the fields are asked for anew. The
        // list and its one-row refresh take the same set; if they differed, a refreshed row would
        // no longer fit the list.
        const QString fields = g->GetQueryFields();
        q->SetSQLText(BuildText(fields, true, list == 0 ? okWaysList : okTasksList));
        q->RefreshSQL() = QStringList{BuildText(fields, false, list == 0 ? okWayRow : okTaskRow)};
        BindParams(q, list == 0 ? okWaysList : okTasksList);
        q->Open();
        // Returns to the record the caller named, such as one just added. An empty key asks for no
        // position.
        if (!key.IsEmptyOrNull())
            q->Locate(g->RecordIdFieldName, key);
    } catch (...) {
        g->SyncCurrentRecord();
        g->setUpdatesEnabled(true);
        throw;
    }
    g->SyncCurrentRecord();
    g->setUpdatesEnabled(true);
    // The focus is taken only in a visible, active window and not during the first load, so that a
    // reload does not pull the user out of another window.
    if (CurrentList != 2 && isVisible() && isActiveWindow())
        g->setFocus();
}

// While CurrentList is 2 both lists are opened in full, since neither counts as current in
// requeryList; later calls reload only the current one. SetCurrentList comes last because it looks
// at whether the reloaded list has rows, and it turns the starting 2 into 0.
void TObtainWaysAndExtTasksEditorForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool rebuild)
{
    if (CurrentList == 0 || CurrentList == 2)
        requeryList(0, key, rebuild);
    if (CurrentList == 1 || CurrentList == 2)
        requeryList(1, key, rebuild);
    SetCurrentList(CurrentList == 2 ? 0 : CurrentList);
}

// The three record actions are taken out and added again to fit the list and its contents. An
// empty list that may be changed offers only adding, and a read-only list with rows offers only
// editing, which then opens the record for reading. This must run after a change of rows as well
// as after a change of list.
void TObtainWaysAndExtTasksEditorForm::SetCurrentList(std::int32_t list)
{
    CurrentList = list;
    SupportedActions.Remove<TDBFAddRecord>().Remove<TDBFEditRecord>().Remove<TDBFDeleteRecord>();
    TIBQuery* q = listQuery(list);
    const bool hasRows = q && q->Active() && !q->IsEmpty();
    if (hasRows)
        SupportedActions.Add<TDBFEditRecord>();
    // The two lists obey different rights: the ways follow the card's read-only state, the tasks
    // follow RightsReadOnly.
    const bool readOnly = list == 0 ? OpenWaysParams->CardReadOnly : OpenWaysParams->RightsReadOnly;
    if (!readOnly) {
        SupportedActions.Add<TDBFAddRecord>();
        if (hasRows)
            SupportedActions.Add<TDBFDeleteRecord>();
    }
    UpdateTaskActions();
}

void TObtainWaysAndExtTasksEditorForm::UpdateTaskActions()
{
    // This runs on list changes, on scrolling, when the menu closes and at the end of building,
    // when there is no query yet. A missing or empty tasks list disables all four actions, and so
    // does having the ways as the current list.
    TIBQuery* tasks = listQuery(1);
    const bool enabled = CurrentList == 1 && tasks && tasks->Active() && !tasks->IsEmpty();
    acTaskStagesList->setEnabled(enabled && IsWindowRegistered(wcTaskStagesList));
    acTaskAccomplices->setEnabled(enabled && IsWindowRegistered(wcTaskAccomplices));
    // A part locked by a child task or with closed documents keeps its stage; each performer
    // needs a stage he may go on to from the current one. A stage written for a card that stores
    // nothing would be lost with it.
    const auto flag = [tasks](const char* name) {
        // A field that is absent or null counts as not set, so the lock tests do not fail on a row
        // without these values.
        TField* field = tasks->FindField(QString::fromLatin1(name));
        return field && !field->IsNull() && field->AsInteger() != 0;
    };
    const bool changeable = enabled && !OpenWaysParams->CardViewOnly && ShowTaskStageEditor.IsRegistered()
                            && !flag("IS_LOCKED_BY_CHILD") && !flag("IS_CLOSED_DOCS");
    for (QAction* a : {acChangeStageAsExecutive, acChangeStageAsManager}) {
        bool on = changeable;
        if (on) {
            TField* map = tasks->FindField(ComponentTag(a) != 0 ? QStringLiteral("CX_EXECUTIVE_TASK_STAGES_MAP")
                                                                : QStringLiteral("CX_MANAGER_TASK_STAGES_MAP"));
            // The map is cut to its low 32 bits before the test: a map of 4 enables the action,
            // while 0 or a value with only higher bits set leaves it disabled.
            on = map && !map->IsNull() && std::int32_t(map->AsInt64()) != 0;
        }
        a->setEnabled(on);
    }
}

// Opens the window's savepoint on the first call and does nothing on later ones, so the savepoint
// marks the state before the window's first change. The flag is raised only after the start has
// succeeded; if that throws, the next call tries again.
bool TObtainWaysAndExtTasksEditorForm::StartSavepoint()
{
    if (!SavepointSet) {
        WorkQuery->StartTransaction(kSavepoint, false);
        SavepointSet = true;
    }
    return true;
}

// Runs one write so that it takes effect as a whole or not at all, and passes a failure on to the
// caller. When the very first write fails, the rollback goes to the window's savepoint and clears
// SavepointSet. When the third fails, only its own savepoint is rolled back and the first two
// writes stay.
void TObtainWaysAndExtTasksEditorForm::writeStep(const std::function<void()>& write)
{
    // Noted before StartSavepoint, which sets the flag that is read here.
    const bool first = !SavepointSet;
    StartSavepoint();
    WorkQuery->StartTransaction(kWriteSavepoint, false);
    try {
        write();
        WorkQuery->Commit(kWriteSavepoint, false);
    } catch (...) {
        // The first error is kept before the rollback, because a rollback that fails as well would
        // otherwise take its place. The query is closed before the savepoint is undone, so that no
        // open result is left on it.
        const std::exception_ptr failure = std::current_exception();
        WorkQuery->Query()->Close();
        try {
            // Before the window's first write nothing of it is to keep: its savepoint goes too.
            WorkQuery->Rollback(first ? kSavepoint : kWriteSavepoint, false);
            if (first)
                SavepointSet = false;
        } catch (...) {
            // The transaction itself is gone; what failed first is what the user hears of.
        }
        std::rethrow_exception(failure);
    }
}

void TObtainWaysAndExtTasksEditorForm::reportDatabaseError(const EIBError& error)
{
    // The failed statement may have left the shared query open; closing it lets the next action
    // start from a clean state.
    if (WorkQuery)
        WorkQuery->Query()->Close();
    ProcessDatabaseError(LocalDataModule, error, kWindowCode, this, {}, true);
}

// ---- Records count ----------------------------------------------------------------------------

void TObtainWaysAndExtTasksEditorForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || !WorkQuery)
        return;
    // The cast is not checked at run time; it relies on the class test above letting only the
    // records count through.
    auto* report = static_cast<TDBFCustomLocalReportAction*>(action);
    TIBQuery* q = WorkQuery->Query();
    const std::int32_t kind = CurrentList == 1 ? okTasksList : okWaysList;
    // The count runs over the same source and parameters as the list on screen, but on WorkQuery,
    // so the list keeps its cursor and selection.
    q->Close();
    q->SetSQLText(BuildText(QStringLiteral("COUNT(*) AS RESULT"), false, kind));
    BindParams(q, kind);
    q->Open();
    report->FormatMessage({Variant::FromInt64(q->FieldByName(QStringLiteral("RESULT")).AsInt64())});
    report->SetMessageReady(true);
    report->SetMessageOwner(this);
    q->Close();
}

// ---- Record actions ---------------------------------------------------------------------------

void TObtainWaysAndExtTasksEditorForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    // Adding, editing and the log concern at most the current row, so the selection is dropped.
    // Deleting works on the selected rows, and clearing them here would leave it without ids.
    if (actionClass != TDBActionClass(typeid(TDBFDeleteRecord)))
        listGrid(CurrentList == 0 ? 0 : 1)->clearSelection();
    if (actionClass == TDBActionClass(typeid(TDBFRecordActionsList)))
        showRecordActions();
    else if (actionClass == TDBActionClass(typeid(TDBFDeleteRecord)))
        deleteRecords();
    else if (actionClass == TDBActionClass(typeid(TDBFAddRecord)) || actionClass == TDBActionClass(typeid(TDBFEditRecord))) {
        const bool adding = actionClass == TDBActionClass(typeid(TDBFAddRecord));
        if (CurrentList == 0)
            editWay(adding);
        else
            editTask(adding);
    }
}

// Picks the table and key whose history is shown. A task row with part 7 opens TASK_PARTS with key
// 7; a row with a null TASK_PART_ID falls back to TASKS and its TASK_ID; a way uses
// OBTAINING_WAYS. Nothing happens on an empty list.
void TObtainWaysAndExtTasksEditorForm::showRecordActions()
{
    TIBQuery* q = listQuery(CurrentList == 0 ? 0 : 1);
    if (!q || !q->Active() || q->IsEmpty())
        return;
    // The way, the task without parts or the part of the current row.
    QString table = QStringLiteral("TASK_PARTS");
    QString key = QStringLiteral("TASK_PART_ID");
    if (CurrentList == 0) {
        table = QStringLiteral("OBTAINING_WAYS");
        key = QStringLiteral("OBTAIN_WAY_ID");
    } else if (q->FieldByName(key).IsNull()) {
        table = QStringLiteral("TASKS");
        key = QStringLiteral("TASK_ID");
    }
    ShowRecordActionsLog(this, table, q->FieldByName(key).Value(), LocalDataModule->GetTransaction());
}

// Confirms with the user if the settings ask for it, checks that the chosen rows may go, picks the
// delete statement and runs it through writeStep. The checks use the same selection as the
// statement, so nothing in between may change it.
void TObtainWaysAndExtTasksEditorForm::deleteRecords()
{
    const bool tasks = CurrentList != 0;
    TDBExtGrid* g = listGrid(tasks ? 1 : 0);
    TIBQuery* list = listQuery(tasks ? 1 : 0);
    if (!list || !list->Active() || list->IsEmpty())
        return;
    const bool several = g->SeveralRowsChosen();
    if (GetApplicationSettings().Confirmations.DeleteRecord) {
        const QString text = tasks ? (several ? _strTaskMDC : _strTaskDC) : (several ? _strObtainingWayMDC : _strObtainingWayDC);
        if (ShowMessageBox(this, text, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
            return;
    }
    TIBQuery* q = WorkQuery->Query();
    std::int32_t statement = okWaysDelete;
    q->Close();
    if (tasks) {
        // Counts, in one statement, the chosen rows, those that came by a link, those linked
        // onward and those already accepted. The selected ids go in as the extra condition of the
        // task list, so the rows are judged within this document only.
        q->SetSQLText(BuildText(QStringLiteral("COUNT(*) AS CNT,SUM(CASE WHEN P.LINK_ID IS NOT NULL THEN 1 ELSE 0 END) "
                                               "AS PARENT_LINKS, SUM(P.IS_LINKED) AS LINKS, SUM(P.IS_ACCEPT_BY_EXECUTIVE) "
                                               "AS ACCEPTS"),
                                false, okTasksList, MakeInCondition(QString(), QStringLiteral("TASK_ID"), g->GetSelectedIds())));
        BindParams(q, okTasksList);
        q->Open();
        const int count = ObtainingWaysInt(q->FieldByName(QStringLiteral("CNT")));
        const int parentLinks = ObtainingWaysInt(q->FieldByName(QStringLiteral("PARENT_LINKS")));
        const int links = ObtainingWaysInt(q->FieldByName(QStringLiteral("LINKS")));
        const int accepts = ObtainingWaysInt(q->FieldByName(QStringLiteral("ACCEPTS")));
        q->Close();
        // One linked or accepted task among the chosen ones blocks the whole deletion, so no part
        // of the selection is removed on its own.
        if (links != 0 || accepts != 0) {
            ShowMessageBox(this, several ? _strTaskEM2 : _strTaskEM1, MB_OK | MB_ICONERROR);
            return;
        }
        // Imported and manual tasks are deleted from different tables, so a mixture is refused. Of
        // three chosen tasks, one with a link gives 1 against 3 and stops here; three with links
        // delete from LINKS, and none with a link deletes from TASKS.
        if (parentLinks != 0 && parentLinks != count) {
            ShowMessageBox(this, _strTaskEM3, MB_OK | MB_ICONERROR);
            return;
        }
        statement = parentLinks != 0 ? okLinksDelete : okTasksDelete;
    } else {
        // A way that external tasks are tied to must stay, so the links that name any chosen way
        // as their child are counted first. One such link refuses the whole selection.
        q->SetSQLText(QStringLiteral("SELECT COUNT(*) AS CNT FROM LINKS WHERE LINK_TYPE IN (106,107)")
                      + MakeInCondition(QStringLiteral(" AND "), QStringLiteral("CHILD_OBTAIN_WAY_ID"), g->GetSelectedIds()));
        q->Open();
        const int count = ObtainingWaysInt(q->FieldByName(QStringLiteral("CNT")));
        q->Close();
        if (count != 0) {
            ShowMessageBox(this, several ? _strObtainingWayEM6 : _strObtainingWayEM5, MB_OK | MB_ICONERROR);
            return;
        }
    }
    // The text is built before the write starts, while the selection still stands, and so that an
    // empty choice can be caught without opening a savepoint.
    const QString text = BuildText(QString(), false, statement);
    // An empty choice names no record: nothing is deleted rather than every row.
    if (!text.contains(QStringLiteral(" WHERE ")) && !text.contains(QStringLiteral("WHERE ")))
        return;
    writeStep([&] {
        q->SetSQLText(text);
        q->ExecSQL();
    });
    // Reached only if the write went through, as writeStep throws on failure. CloseQuery relies on
    // this flag to know whether Cancel has something to take back.
    OpenWaysParams->Modified = true;
    RefreshRecords(Variant(), nullptr, true);
}

// The editor works on a separate TObtainingWayData, and the database is touched only after the
// user accepts it. Adding inserts and goes to the new row; editing loads the full record first and
// writes only when something was changed.
void TObtainWaysAndExtTasksEditorForm::editWay(bool adding)
{
    const TObtainingWaysFilter& p = *OpenWaysParams;
    TIBQuery* ways = listQuery(0);
    TIBQuery* q = WorkQuery->Query();
    TObtainingWayData way;
    if (p.ComplaintRecord && p.ComplaintRecord->HasId())
        way.COMPLAINT_ID = p.ComplaintRecord->Id.ToInt();
    if (p.IncomingDocRecord && p.IncomingDocRecord->HasId())
        way.INCOMING_DOC_ID = p.IncomingDocRecord->Id.ToInt();
    if (p.CorrespondentPick)
        way.CORR_ID.SetValue(5, p.CorrespondentPick->CORR_ID.GetValue(5));
    if (adding) {
        // The first way of a document is proposed as the direct one; further ways start with the
        // mark off.
        way.DIRECTLY = (!ways || !ways->Active() || ways->IsEmpty()) ? 1 : 0;
        if (ShowObtainingWayEditor(way, this, LocalDataModule->Database(), LocalDataModule->GetTransaction()) != 1)
            return;
        Variant key;
        // The insert is a procedure that returns a row, so it is opened like a query, and the new
        // key is copied out before Close. The key is declared outside the step because the refresh
        // after it needs it.
        writeStep([&] {
            q->Close();
            q->SetSQLText(BuildText(QString(), false, okWayInsert));
            // An owner id that was not filled in is still 0 and goes in as null, so the way does
            // not point at a record numbered 0.
            q->ParamByName(QStringLiteral("COMPLAINTID")).SetValue(way.COMPLAINT_ID ? Variant(way.COMPLAINT_ID) : Variant::Null());
            q->ParamByName(QStringLiteral("DOCUMENTID"))
                .SetValue(way.INCOMING_DOC_ID ? Variant(way.INCOMING_DOC_ID) : Variant::Null());
            bindWay(q, way);
            q->Open();
            key = q->FieldByName(QStringLiteral("OBTAIN_WAY_ID")).Value();
            q->Close();
        });
        OpenWaysParams->Modified = true;
        RefreshRecords(key, nullptr, true);
        return;
    }
    if (!ways || !ways->Active() || ways->IsEmpty())
        return;
    // The record is read again from the database, since the grid holds only the columns it queried
    // and its row may be out of date.
    q->Close();
    q->SetSQLText(BuildText(QString(), false, okWayFull));
    q->ParamByName(QStringLiteral("ID")).SetValue(ways->FieldByName(QStringLiteral("OBTAIN_WAY_ID")).Value());
    q->Open();
    // The way is no longer there, for instance because it was deleted after the list was loaded,
    // so the list is reloaded and no editor opens.
    if (q->IsEmpty()) {
        q->Close();
        RefreshRecords(Variant(), nullptr, true);
        return;
    }
    way.Id = q->FieldByName(QStringLiteral("OBTAIN_WAY_ID")).Value();
    way.ReadOnly = p.CardReadOnly;
    way.CORR_DOC_DATE = ObtainingWaysDate(q->FieldByName(QStringLiteral("CORR_DOC_DATE")));
    way.CORR_DOC_NUM = ObtainingWaysText(q->FieldByName(QStringLiteral("CORR_DOC_NUM")));
    way.CORR_ID.Key = q->FieldByName(QStringLiteral("CORR_ID")).Value();
    way.CORR_ID.SetValue(1, q->FieldByName(QStringLiteral("CORR_NAME")).Value());
    way.CORR_ADDRESS = ObtainingWaysText(q->FieldByName(QStringLiteral("CORR_ADDRESS")));
    way.ADD_OBTAIN_INFO = ObtainingWaysText(q->FieldByName(QStringLiteral("ADD_OBTAIN_INFO")));
    way.DIRECTLY = ObtainingWaysInt(q->FieldByName(QStringLiteral("DIRECTLY"))) != 0 ? 1 : 0;
    q->Close();
    // Taken after the last field is filled: IsModified compares with this copy, and an earlier one
    // would make the loaded values look like the user's changes.
    way.SaveOriginal();
    if (ShowObtainingWayEditor(way, this, LocalDataModule->Database(), LocalDataModule->GetTransaction()) != 1
        || !way.IsModified())
        return;
    writeStep([&] {
        q->SetSQLText(BuildText(QString(), false, okWayUpdate));
        q->ParamByName(QStringLiteral("ID")).SetValue(way.Id);
        bindWay(q, way);
        q->ExecSQL();
    });
    OpenWaysParams->Modified = true;
    RefreshRecords(way.Id, this, false);
}

// Fills the task with what it inherits from the document, finds the earliest date it may have, and
// then either adds a new task or loads and edits the current one. Both ways need at least one
// dated way of arrival.
void TObtainWaysAndExtTasksEditorForm::editTask(bool adding)
{
    const TObtainingWaysFilter& p = *OpenWaysParams;
    TIBQuery* tasks = listQuery(1);
    TIBQuery* q = WorkQuery->Query();
    TTaskData task;
    task.SetTaskType(0);
    task.SetControlKind(1);
    // An external task belongs to the incoming document or the appeal, whose date, id, first
    // official and journal are copied for the editor. The journal matters later too, as its type
    // decides which id the insert binds.
    if (DocumentMode()) {
        const TIncomingDocData& doc = *p.IncomingDocRecord;
        task.FDocDate = doc.INCOMING_DOC_DATE;
        task.FDocumentId = doc.Id;
        task.FFirstOfficial.Key = doc.FIRST_OFFICIAL_ID.Key;
        task.FFirstOfficial.SetValue(0, doc.FIRST_OFFICIAL_ID.GetValue(0));
        task.FDocFirstOfficialDate = doc.FIRST_OFFICIAL_DATE;
        task.FJournal = doc.RegJournalParams;
    } else if (p.ComplaintRecord) {
        const TComplaintData& appeal = *p.ComplaintRecord;
        task.FDocDate = appeal.COMPLAINT_DATE;
        task.FDocumentId = appeal.Id;
        task.FFirstOfficial.Key = appeal.FIRST_OFFICIAL_ID.Key;
        task.FFirstOfficial.SetValue(0, appeal.FIRST_OFFICIAL_ID.GetValue(0));
        task.FJournal = appeal.RegJournalParams;
    }
    q->Close();
    // A task may not be older than the first way: with ways of 3 and 7 May the limit is 3 May. MIN
    // over no rows still returns one row holding a null, so the null test is what catches a
    // document without ways, or with undated ones only.
    q->SetSQLText(BuildText(QStringLiteral("MIN(DOC_DATE) AS MIN_TASK_DATE"), false, okWaysList));
    BindParams(q, okWaysList);
    q->Open();
    TField& minDate = q->FieldByName(QStringLiteral("MIN_TASK_DATE"));
    if (q->IsEmpty() || minDate.IsNull()) {
        q->Close();
        ShowMessageBox(this, _strNoWaysForTask, MB_OK | MB_ICONERROR);
        return;
    }
    // minDate refers to a field of the open query, so its value is taken before Close.
    task.FMinTaskDate = minDate.AsDateTime();
    q->Close();
    TIBTransaction* transaction = LocalDataModule->GetTransaction();
    if (adding) {
        task.FCorrespondentEditable = true;
        if (ShowExternalTaskEditor(task, this, LocalDataModule->Database(), transaction) != 1)
            return;
        Variant key;
        // The insert and the update that completes it form one step, so if the update fails the
        // half-filled task is undone too. The update needs the key that the insert returns, hence
        // the order.
        writeStep([&] {
            q->SetSQLText(BuildText(QString(), false, okTaskInsert));
            q->ParamByName(QStringLiteral("JOURNALID")).SetValue(task.FJournal.Id);
            // Exactly one owner id is filled for the journal types used here: type 0 binds the
            // appeal and type 1 the document, and the other parameter becomes null.
            q->ParamByName(QStringLiteral("COMPLAINTID")).SetValue(task.FJournal.FType == 0 ? task.FDocumentId : Variant::Null());
            q->ParamByName(QStringLiteral("DOCUMENTID")).SetValue(task.FJournal.FType == 1 ? task.FDocumentId : Variant::Null());
            q->ParamByName(QStringLiteral("PARAMS")).SetValue(Variant(qint64(task.FTaskParams)));
            bindTask(q, task, true);
            q->Open();
            key = q->FieldByName(QStringLiteral("TASK_ID")).Value();
            q->Close();
            task.Id = key;
            q->SetSQLText(BuildText(QString(), false, okTaskUpdate));
            q->ParamByName(QStringLiteral("ID")).SetValue(key);
            bindTask(q, task, false);
            q->ExecSQL();
        });
        OpenWaysParams->Modified = true;
        RefreshRecords(key, nullptr, true);
        return;
    }
    if (!tasks || !tasks->Active() || tasks->IsEmpty())
        return;
    // A row with a link id is an imported task. It is looked up by its link, which names this very
    // import, and a manual task is looked up by its own id.
    const bool imported = !tasks->FieldByName(QStringLiteral("LINK_ID")).IsNull();
    q->SetSQLText(BuildText(QStringLiteral("P.TASK_ID,P.TASK_OBTAIN_WAY_ID,P.TASK_CORRESPONDENT_NAME,"
                                           "P.TASK_CORRESPONDENT_DATE,P.TASK_PARAMS,P.TASK_DATE,P.TASK_OFFICIAL_ID,"
                                           "P.TASK_OFFICIAL,P.TASK_CONTENT,P.TASK_EXECUTIVE_TYPE,P.EXECUTE_DATE,"
                                           "P.TASK_PART_PARAMS,P.IS_ACCEPT_BY_EXECUTIVE,P.IS_LINKED,"
                                           "P.IS_LOCKED_BY_CHILD,P.IS_CLOSED_DOCS"),
                            false, okTasksList, imported ? QStringLiteral("P.LINK_ID=:ID") : QStringLiteral("P.TASK_ID=:ID")));
    BindParams(q, okTasksList);
    q->ParamByName(QStringLiteral("ID"))
        .SetValue(tasks->FieldByName(imported ? QStringLiteral("LINK_ID") : QStringLiteral("TASK_ID")).Value());
    q->Open();
    // The task has left the list since it was loaded, so the list is refreshed instead of opening
    // an editor on nothing.
    if (q->IsEmpty()) {
        q->Close();
        RefreshRecords(Variant(), nullptr, true);
        return;
    }
    const auto field = [q](const char* name) -> TField& { return q->FieldByName(QString::fromLatin1(name)); };
    task.Id = field("TASK_ID").Value();
    task.FObtainWay.Key = field("TASK_OBTAIN_WAY_ID").Value();
    task.FObtainWay.SetValue(0, field("TASK_CORRESPONDENT_NAME").Value());
    task.FObtainWay.SetValue(1, field("TASK_CORRESPONDENT_DATE").Value());
    // A null is turned into 0 before the 64-bit value is narrowed to the unsigned set of flags.
    task.FTaskParams = std::uint32_t(field("TASK_PARAMS").IsNull() ? 0 : field("TASK_PARAMS").AsInt64());
    task.FTaskDate = ObtainingWaysDate(field("TASK_DATE"));
    task.FManager.Key = field("TASK_OFFICIAL_ID").Value();
    task.FManager.SetValue(0, field("TASK_OFFICIAL").Value());
    task.FContent = ObtainingWaysText(field("TASK_CONTENT"));
    task.FExecutiveType = ObtainingWaysInt(field("TASK_EXECUTIVE_TYPE"));
    task.FExecuteDate = ObtainingWaysDate(field("EXECUTE_DATE"));
    task.FExecutiveParams = ObtainingWaysInt(field("TASK_PART_PARAMS"));
    task.FAcceptedByExecutive = ObtainingWaysInt(field("IS_ACCEPT_BY_EXECUTIVE")) != 0;
    task.FIsLinked = ObtainingWaysInt(field("IS_LINKED")) != 0;
    task.FLocked = ObtainingWaysInt(field("IS_LOCKED_BY_CHILD")) != 0;
    task.FDocumentsClosed = ObtainingWaysInt(field("IS_CLOSED_DOCS")) != 0;
    // Any one of these conditions is enough: missing rights, an imported task, acceptance by the
    // executive, a link onward, a child's lock or closed documents. A new condition of this kind
    // has to be added here to reach the editor.
    task.ReadOnly = p.RightsReadOnly || imported || task.FAcceptedByExecutive || task.FIsLinked || task.FLocked
                    || task.FDocumentsClosed;
    // This flag does not follow ReadOnly: a manual task that was already accepted is read-only,
    // yet its correspondent is still marked as editable. Only an import turns it off.
    task.FCorrespondentEditable = !imported;
    q->Close();
    // The comparison copy is made after all fields and both flags are set, so that an editor
    // accepted without changes writes nothing.
    task.SaveOriginal();
    if (ShowExternalTaskEditor(task, this, LocalDataModule->Database(), transaction) != 1 || !task.IsModified())
        return;
    writeStep([&] {
        q->SetSQLText(BuildText(QString(), false, okTaskUpdate));
        q->ParamByName(QStringLiteral("ID")).SetValue(task.Id);
        bindTask(q, task, false);
        q->ExecSQL();
    });
    OpenWaysParams->Modified = true;
    RefreshRecords(task.Id, this, true);
}

// ---- Task stage actions -----------------------------------------------------------------------

void TObtainWaysAndExtTasksEditorForm::acTaskStagesListExecute()
{
    taskStages_->ShowCourseOfExecution();
}

void TObtainWaysAndExtTasksEditorForm::acTaskAccomplicesExecute()
{
    taskStages_->ShowAccomplices();
}

void TObtainWaysAndExtTasksEditorForm::acChangeStateExecute(QAction* sender)
{
    taskStages_->ChangeStage(sender);
}

// ---- Buttons ----------------------------------------------------------------------------------

void TObtainWaysAndExtTasksEditorForm::BeforeAction()
{
    // The counterpart of AfterAction: the buttons are cut from the shared actions here and tied to
    // them again there, so the list of six must be the same in both.
    for (QPushButton* b : {AddButton, EditButton, DeleteButton, AddButtonII, EditButtonII, DeleteButtonII})
        UnbindActionButton(b);
}

void TObtainWaysAndExtTasksEditorForm::AfterAction()
{
    // Two buttons share each action, one for either list; which list the action then works on is
    // decided by the focus through CurrentList. The text is cleared after each binding, since a
    // bound button would otherwise show the action's caption beside the picture.
    for (auto [button, action] : {std::pair<QPushButton*, QAction*>{AddButton, acAddRecord}, {AddButtonII, acAddRecord},
                                  {EditButton, acEditRecord}, {EditButtonII, acEditRecord},
                                  {DeleteButton, acDeleteRecord}, {DeleteButtonII, acDeleteRecord}}) {
        BindActionButton(button, action);
        button->setText(QString());
    }
    UpdateTaskActions();
}

// ---- Settings ---------------------------------------------------------------------------------

void TObtainWaysAndExtTasksEditorForm::SetSettings(const TDBExtFormSettings& settings)
{
    // The base class applies the given settings first, and the two lines after it then override
    // them: this window loads its data by itself and does not keep its position or main filters.
    // In the other order the passed settings could undo that.
    TDBExtForm::SetSettings(settings);
    Settings.AutoDataQuery = true;
    SaveFlags &= std::uint8_t(~(sfPosition | sfMainFilters));
}

// Appeals and documents keep separate settings. The appeal path needs an appeal record with an id;
// a filter with no id at all uses the document path. The null test on OpenWaysParams covers a call
// made before the constructor has set it.
QString TObtainWaysAndExtTasksEditorForm::GetSettingsPath(bool forSaving)
{
    const bool appeal = OpenWaysParams && OpenWaysParams->ComplaintRecord && OpenWaysParams->ComplaintRecord->HasId();
    return GetApplicationSettings().GetWindowSettingsPath(appeal ? QStringLiteral("ObtainingWaysHB")
                                                                 : QStringLiteral("DocObtainingWaysHB"),
                                                          !forSaving);
}

void TObtainWaysAndExtTasksEditorForm::LoadSettings(TBaseRegistryController* store)
{
    // The splitter is restored only when there is a store and sizes are among the saved parts;
    // otherwise the panes keep the heights from buildWindow. kTasksHeight serves as the default,
    // and kWaysMinHeight keeps room for the ways.
    const TFormSettingsStore s = LoadFormSettings(*this, store);
    if (s && (GetSaveFlags() & sfSize))
        RestoreSplitterPane(*this, *s, kPanelHeightValue, kTasksHeight, Splitter, kWaysMinHeight);
}

void TObtainWaysAndExtTasksEditorForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    // The flags passed in decide here, while LoadSettings asks GetSaveFlags. The value name must
    // be the same in both, or a saved height would not be found again.
    const TFormSettingsStore s = SaveFormSettings(*this, flags, store);
    if (s && (flags & sfSize))
        SaveSplitterPane(*this, *s, kPanelHeightValue, Splitter, TasksPanel);
}

// ---- Closing ----------------------------------------------------------------------------------

// Cancel takes back what the window wrote; the title bar's close leaves it to the card, whose
// transaction commits or rolls back the whole of it.
bool TObtainWaysAndExtTasksEditorForm::CloseQuery()
{
    // A result of 0 means that neither button was used, so the window closes as not accepted,
    // without a question and without touching the savepoint or Modified.
    if (ExecResult == 0) {
        ExecResult = 2;
        return true;
    }
    if (ExecResult != 1) {
        // Every write of the window raises Modified; the savepoint alone, set before a look at a
        // task's course or a stage change that was not accepted, stands for nothing written.
        const bool written = OpenWaysParams->Modified;
        // If the user chooses to stay, the result goes back to 0, so that the next attempt to
        // close is not taken for another press of Cancel.
        if (!ConfirmDiscardChanges(this, written || TTypedChanges::Typed(this))) {
            ExecResult = 0;
            return false;
        }
        // The query is closed before the rollback, and both flags are cleared after it. With
        // Modified lowered the caller no longer takes the undone writes for changes.
        if (written && SavepointSet) {
            WorkQuery->Query()->Close();
            WorkQuery->Rollback(kSavepoint, false);
            SavepointSet = false;
            OpenWaysParams->Modified = false;
        }
        ExecResult = 2;
        return true;
    }
    bool allowed = false;
    try {
        // The checks come before the commit, so a refused close leaves the savepoint open and
        // Cancel can still take everything back. A failed check or commit is reported and keeps
        // the window open.
        allowed = closing_->Checks();
        if (allowed && SavepointSet) {
            WorkQuery->Commit(kSavepoint, false);
            SavepointSet = false;
        }
    } catch (const EIBError& error) {
        reportDatabaseError(error);
        allowed = false;
    }
    // A refused OK must not leave its result behind, since the next close would be judged by it.
    if (!allowed)
        ExecResult = 0;
    return allowed;
}

// Runs for each way of closing, after CloseQuery has settled what stays, so after Cancel the
// summary describes the ways as they are once the rollback is done. An error here is reported but
// not passed on, because the window is already closing.
void TObtainWaysAndExtTasksEditorForm::DoClose(TCloseAction& action)
{
    TDBExtForm::DoClose(action);
    try {
        closing_->HandBackSummary();
    } catch (const EIBError& error) {
        reportDatabaseError(error);
    }
}

