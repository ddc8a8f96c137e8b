/*
 * Shows a list of task parts under a filter box, with detail parts below it for the task's text,
 * its co-executors and its linked documents. The constructor makes the filter, the widgets, the
 * actions and the queries in that order, because each step uses the one before. QueryData writes
 * the statements from the filter and the grids' columns and opens the main list; the details
 * follow its current row after a pause. Filter->OpenMode steers the whole window: mode 0 works on
 * chosen journals, mode 1 on one document. The focused grid decides which list a refresh, a count
 * or a stage command concerns.
 */
#include "tasks/registers/TasksAccForm.h"

#include "filters/Commonlocalfilters.h"
#include "framework/forms/MainButtonsStrip.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/RegisterRows.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DialogActions.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/grid/DetachLists.h"
#include "framework/grid/ListGrids.h"
#include "framework/pickers/ListWindowParts.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/CommonListLookUps.h"
#include "lookups/Disr.h"
#include "registers/RegJournalsChoice.h"
#include "lookups/Shsr.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"
#include "reports/engine/Reportsengine.h"
#include "settings/DefaultFormTemplate.h"
#include "settings/EMailSendParamsEditorForm.h"
#include "settings/FormTemplateSaver.h"
#include "settings/RecordActionsLog.h"
#include "settings/TemplateData.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Clientactions.h"
#include "shell/Commontypes.h"
#include "shell/Csr.h"
#include "shell/Messageeditor.h"
#include "shell/Reportdialoglaunchers.h"
#include "shell/Systemversionchecker.h"
#include "shell/Windowcodes.h"
#include "shell/Mainimages.h"
#include "shell/Windowdispatcher.h"
#include "tasks/registers/ActiveEditorMark.h"
#include "tasks/registers/RegisterTaskStages.h"
#include "tasks/registers/ServiceTransaction.h"
#include "tasks/registers/TasksFilterBox.h"
#include "tasks/registers/TasksRegisterColumns.h"
#include "properties/AddPropertyColumns.h"
#include "properties/ColumnPartParams.h"
#include "tasks/registers/TasksRegisterCommands.h"
#include "tasks/registers/TasksRegisterDetails.h"
#include "tasks/registers/TasksRegisterStages.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "tasks/stages/Taskstagedata.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStringTokenizer>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Puts every caption under the one group name TasksAcc; the macro is undefined again right after
// the captions.
#define RS(text) ResourceString("TasksAcc", text)
const ResourceString _strTasksTitle = RS("Реєстр доручень");
const ResourceString _strTasksBox = RS("Перелік доручень");
const ResourceString _strLinkedDocumentsBox = RS("Перелік пов’язаних документів");
const ResourceString _strAccomplicesBox = RS("Співвиконавці доручення");
const ResourceString _strTaskContentTemplateCaption = RS("Шаблон формування змісту доручення");

#undef RS

// Names both the settings path and the form templates, so changing it would cut users off from
// their saved layouts and templates.
const QString kSettingsName = QStringLiteral("TasksAccounting");
// Serves as the starting value of TaskContentTemplate and as the default given to both the reading
// and the writing of settings; all three must use the same text.
const QString kDefaultContentTemplate = QStringLiteral("\t[FULLDATE] - [AUTHOR]\r\n[CONTENT]\r\n");
// Cell colouring, hints and the enabling of stage commands look these fields up by name, so they
// are asked for beside the fields of the columns. The first entry must stay the task type:
// buildGrids cuts the text at its first comma to get the co-executors' list.
const QString kTaskFixedFields = QStringLiteral(
    "P.TASK_TYPE AS INT_TASK_TYPE,P.REG_JOURNAL_ID,P.TASK_ID,P.TASK_CONTENT,P.EXECUTIVE_CLASS,P.TASK_EXECUTIVE_ID,"
    "P.TASK_EXECUTIVE_NAME,P.TASK_STAGE_CONTENT,P.IS_LOCKED_BY_CHILD,AR.MANAGER_TASK_STAGES_MAP,"
    "AR.CX_MANAGER_TASK_STAGES_MAP,AR.MANAGER_TERM_CHANGES_MAP,AR.CX_MANAGER_TERM_CHANGES_MAP,"
    "AR.MANAGER_TS_DATE_RESTRICTION,AR.EXECUTIVE_TASK_STAGES_MAP,AR.CX_EXECUTIVE_TASK_STAGES_MAP,"
    "AR.EXECUTIVE_TS_DATE_RESTRICTION,P.TASK_STAGE_TYPE,P.TASK_PART_PARAMS,CS.CLOSED AS IS_CLOSED_DOCS");
// Goes with each database error reported from this window.
constexpr std::int32_t kCallerCode = TTasksAccForm::CallerCode;
constexpr int kContentDelay = 150;
// This size and the three after it are design units; every use passes them through ScaleValue.
constexpr int kButtonsStrip = 36;
constexpr int kDetailMinHeight = 95;
constexpr int kContentHeight = 101;
constexpr int kAccomplicesWidth = 302;

// The value of a field of a fetched row; Empty when the statement has no such field. The cells
// ask for it as they paint, so the field is found through the query's table of names.
Variant RowValue(TIBQuery* q, int row, const QString& name)
{
    // Reads by row number, so painting does not move the current record. A row below 0 or not yet
    // fetched gives Empty, just as a missing field does.
    const TField* field = q->FindField(name);
    return field && row >= 0 && row < q->FetchedCount() ? q->RowValue(row, field->Index()) : Variant();
}

// Whether the comma-separated list holds the id, read in place for each painted cell.
bool ListHolds(const QString& list, std::int64_t id)
{
    // Whole items are compared as text: "12,3" holds 3 but not 1 or 2. The list must have no
    // blanks round its commas, and an empty list holds nothing.
    const QString text = QString::number(id);
    for (const QStringView item : QStringView(list).tokenize(u','))
        if (item == text)
            return true;
    return false;
}

// Wraps a widget in a named, parentless panel whose layout adopts the content. The margin applies
// to the left and right sides; the caller must put the panel into a splitter or layout, which then
// owns it.
QWidget* panel(const char* name, QWidget* content, int margin = 0)
{
    auto* p = new QWidget;
    p->setObjectName(QString::fromLatin1(name));
    auto* l = new QVBoxLayout(p);
    l->setContentsMargins(margin, 0, margin, 0);
    l->addWidget(content);
    return p;
}

} // namespace

// With no database the window is still built, but without queries. With one, the queries come
// last, since they are attached to grids that buildWindow has made and their events call
// UpdateActions, which needs the actions of buildActions.
TTasksAccForm::TTasksAccForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                             TDBFormFilter* openParams)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, modal, openParams),
      Journals(*this, {_strTasksTitle, QStringLiteral("0,1"), true})
{
    setObjectName(QStringLiteral("TasksAccForm"));
    HelpContext = 6002;
    // Both helpers exist before the window is built, because the resize handler set in buildWindow
    // asks details_ to update the view actions.
    stages_ = std::make_unique<TTasksRegisterStages>(*this);
    details_ = std::make_unique<TTasksRegisterDetails>(*this);
    TaskContentTemplate = kDefaultContentTemplate;
    // No transaction from the opener means the window runs its own. The commit, rollback and error
    // helpers are handed this flag so that they can tell the two cases apart.
    OwnTransaction = transaction == nullptr;
    // The exact unit version is required, not a minimum; any other result leaves acOriginals
    // disabled in UpdateActions.
    OriginalsModule = database && CheckProgramUnitVersion(database, QStringLiteral("ORIG2"), 1) == puvEqual;

    // Filter and Filters end up pointing at the same object: the first gives typed access, the
    // second is the general pointer. After release() the unique_ptr no longer owns it.
    auto filter = std::make_unique<TTasksFilter>(LocalDataModule, Settings.StoreKind != 0);
    Filter = filter.get();
    Filters = filter.release();
    // The opening parameters must be in the filter before buildWindow, since the filter box is
    // made from this object.
    ApplyParamsToFilters(OpenParams, Filter);

    buildWindow();
    // It opens on the first field of its filter, whatever its first query focuses.
    SetActiveControl(TaskStartEdit);
    buildActions();

    // In mode 1 the stage selection is overwritten whatever the opening parameters brought, and
    // the document's name is added to the caption. A blank name leaves the plain title without a
    // trailing colon. Modes other than 0 and 1 get no caption here.
    if (Filter->OpenMode == 1) {
        Filter->TaskStages = 63;
        const QString title = VarToStr(Filter->Document.GetValue(0)).trimmed();
        setWindowTitle(title.isEmpty() ? _strTasksTitle.toString() : _strTasksTitle.toString() + QStringLiteral(": ") + title);
    } else if (Filter->OpenMode == 0) {
        setWindowTitle(_strTasksTitle);
    }

    SupportedActions.Add(TDBActionGroup::Register).Add<TDBFAdvFiltering>();
    // The journal commands belong to mode 0, the one mode in which journals are restored, chosen
    // and saved.
    if (Filter->OpenMode == 0) {
        rz::pickers::NewWindowActions(this, acRegJournals, acAddRegJournals);
        acRegJournals->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
        // The journal items stand after the record's log, before the count.
        TasksPopupMenu->insertActions(acRecordsCount, {acRegJournals, acAddRegJournals});
        // Inserted after the journal items and before the same action, so the separator lands
        // between those items and the count.
        TasksPopupMenu->insertSeparator(acRecordsCount);
        SupportedActions.Add<TDBFRegJournals>().Add<TDBFAddRegJournals>();
    }

    // When this block is skipped the query pointers stay null; QueryData and UpdateActions test
    // taskParts_ and return at once.
    if (LocalDataModule && LocalDataModule->Database()) {
        taskParts_ = LocalDataModule->AddQuery(true, true, 0);
        taskParts_->Query()->SetKeyFields(QStringLiteral("TASK_PART_ID"));
        TasksGrid->SetDataSet(taskParts_->Query());
        // Set before the first opening, so the details also follow the row on which the list
        // opens.
        taskParts_->Query()->AfterScroll = [this](TIBQuery*) { TasksAfterScroll(); };
        content_ = LocalDataModule->AddQuery(true, true, 2);
        content_->Query()->ShowWaitCursor = false;
        // This text is set once here. QueryData later closes the query but gives it no new text,
        // unlike the co-executors' and documents' lists, whose fields depend on their visible
        // columns.
        content_->Query()->SetSQLText(BuildTasksQueryText(QStringLiteral("TASK_CONTENT"), false, QString(), false, true,
                                                          TasksRegisterQuery::kContent));
        accomplices_ = LocalDataModule->AddQuery(true, true, 2);
        accomplices_->Query()->ShowWaitCursor = false;
        accomplices_->Query()->SetKeyFields(QStringLiteral("TASK_PART_ID"));
        AccomplicesGrid->SetDataSet(accomplices_->Query());
        // The stage commands of the co-executors follow their current row.
        accomplices_->Query()->AfterScroll = [this](TIBQuery*) { UpdateActions(); };
        // ... and, in either list, the rows chosen, which enable them whatever the current row.
        for (TDBExtGrid* grid : {TasksGrid, AccomplicesGrid})
            connect(grid, &TDBExtGrid::ChosenRowsChanged, this, [this] { UpdateActions(); });
        linkedDocs_ = LocalDataModule->AddQuery(true, true, 2);
        linkedDocs_->Query()->ShowWaitCursor = false;
        DocumentsGrid->SetDataSet(linkedDocs_->Query());
        // One query serves the journals, the counts, the reading of a task for its editor and the
        // default template. Each user sets its own statement, so no result of one may be expected
        // to survive the next.
        ServiceQuery = LocalDataModule->AddQuery(false, !OwnTransaction, 0);
        CooperationQuery = LocalDataModule->AddQuery(false, false, 0);
        // The statements every opening runs (the list, the cooperative creation, the journals)
        // are prepared once a session and kept for the next window, as the other registers do.
        for (TEXIBQuery* q : {taskParts_, CooperationQuery, ServiceQuery})
            q->Query()->SetKeepPrepared(true);
        // An opener's transaction keeps the parameters its owner gave it.
        if (OwnTransaction)
            SetOwnTransactionParams(LocalDataModule, ServiceQuery);
        // CreateCooperativeTasks commits or rolls back this query's transaction without looking at
        // OwnTransaction, so the query must stay out of the opener's transaction.
        CooperationQuery->Transaction()->Params() = ReadCommittedParams(true);

        if (Filter->OpenMode == 0) {
            // The saved journals have to be back before UpdateJournals, which reads the details of
            // those chosen.
            Journals.Restore();
            // A database error here is reported and the window still opens; let through, it would
            // abort the constructor.
            try {
                UpdateJournals();
            } catch (const EIBError& error) {
                reportDatabaseError(error, kCallerCode);
            }
        }
    }
}

TTasksAccForm::~TTasksAccForm()
{
    // Stopped first, so that no delayed reading of the details starts while the lists are being
    // taken from their grids.
    if (TasksContentTimer)
        TasksContentTimer->stop();
    // The grids let go of their queries before either side is destroyed, so no late paint or
    // scroll event reaches a query that is gone.
    DetachLists({taskParts_, accomplices_}, {TasksGrid, AccomplicesGrid, DocumentsGrid});
    // The register closed by a reset of its state or by a template opens anew; a modal one is
    // opened again by its opener's call.
    if (ClosedByReset && !Modal)
        RecreateWindow(this);
}

// ---- Building ---------------------------------------------------------------------------------

void TTasksAccForm::buildWindow()
{
    // The nesting is as follows. DetailSplitter has TasksPanel above DetailPanel. DetailPanel
    // holds DocumentsSplitter, with ContentAndAccomplPanel above DocumentsPanel.
    // ContentAndAccomplPanel holds AccomplicesSplitter, with the task text beside the
    // co-executors. A detail part is therefore on screen only when the panels round it are shown
    // too.
    resize(ScaleValue(743), ScaleValue(476));
    setMinimumSize(ScaleValue(680), ScaleValue(450));

    // The filter box and the grids are made first, without a place; the boxes and layouts below
    // take them in.
    buildFilterBox();
    buildGrids();

    TasksBox = new QGroupBox(_strTasksBox);
    TasksBox->setObjectName(QStringLiteral("TasksBox"));
    (new QVBoxLayout(TasksBox))->addWidget(TasksGrid);
    TasksPanel = new QWidget;
    TasksPanel->setObjectName(QStringLiteral("TasksPanel"));
    TasksPanel->setMinimumHeight(ScaleValue(TTasksRegisterDetails::TasksMinHeight));
    // The room left under the task list decides which parts the view actions offer.
    rz::forms::FollowResizes(TasksPanel, [this] {
        if (details_)
            details_->UpdateViewActions();
    });

    // The detail area starts hidden; the view actions and the saved state show its parts. Each
    // part is hidden before a splitter takes it, and the task list's panel is filled after its
    // splitter: a splitter measures every shown part it takes and drops the figures until it is
    // shown itself, and the filter box with the list is the dearest to measure.
    const auto hidden = [](QWidget* part) {
        // An explicit hide makes isHidden() true even while the window itself is not on screen.
        // SaveSettings relies on this to tell which parts the user has switched on.
        part->setVisible(false);
        return part;
    };
    TaskContentBox = new QGroupBox(TasksContentOfTaskText);
    TaskContentBox->setObjectName(QStringLiteral("TaskContentBox"));
    TaskContentMemo = new QTextEdit;
    TaskContentMemo->setObjectName(QStringLiteral("TaskContentMemo"));
    TaskContentMemo->setReadOnly(true);
    // Tab passes over the memo, while a click still gives it the focus for selecting and copying
    // text.
    TaskContentMemo->setFocusPolicy(Qt::ClickFocus);
    TaskContentMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A right click is reported by a signal instead of opening Qt's standard edit menu.
    TaskContentMemo->setContextMenuPolicy(Qt::CustomContextMenu);
    MarkActiveEditor(TaskContentMemo);
    (new QVBoxLayout(TaskContentBox))->addWidget(TaskContentMemo);
    TaskContentPanel = hidden(panel("TaskContentPanel", TaskContentBox));
    TaskContentPanel->setMinimumWidth(ScaleValue(TTasksRegisterDetails::ContentMinWidth));

    AccomplicesGroupBox = new QGroupBox(_strAccomplicesBox);
    AccomplicesGroupBox->setObjectName(QStringLiteral("AccomplicesGroupBox"));
    (new QVBoxLayout(AccomplicesGroupBox))->addWidget(AccomplicesGrid);
    AccomplicesPanel = hidden(panel("AccomplicesPanel", AccomplicesGroupBox));
    AccomplicesPanel->setMinimumWidth(ScaleValue(TTasksRegisterDetails::ContentMinWidth));

    AccomplicesSplitter = rz::forms::MakePanelSplitter(Qt::Horizontal, "AccomplicesSplitter", TaskContentPanel,
                                                       AccomplicesPanel, ScaleValue(9));
    ContentAndAccomplPanel = hidden(panel("ContentAndAccomplPanel", AccomplicesSplitter, ScaleValue(8)));
    ContentAndAccomplPanel->setMinimumHeight(ScaleValue(kDetailMinHeight));

    LinkedDocumentsBox = new QGroupBox(_strLinkedDocumentsBox);
    LinkedDocumentsBox->setObjectName(QStringLiteral("LinkedDocumentsBox"));
    (new QVBoxLayout(LinkedDocumentsBox))->addWidget(DocumentsGrid);
    DocumentsPanel = hidden(panel("DocumentsPanel", LinkedDocumentsBox, ScaleValue(8)));
    DocumentsPanel->setMinimumHeight(ScaleValue(kDetailMinHeight));

    DocumentsSplitter = rz::forms::MakePanelSplitter(Qt::Vertical, "DocumentsSplitter", ContentAndAccomplPanel,
                                                     DocumentsPanel, ScaleValue(3), false);
    DetailPanel = hidden(panel("DetailPanel", DocumentsSplitter));

    DetailSplitter = rz::forms::MakePanelSplitter(Qt::Vertical, "DetailSplitter", TasksPanel, DetailPanel, ScaleValue(3));
    auto* tasksLayout = new QVBoxLayout(TasksPanel);
    tasksLayout->setContentsMargins(0, 0, 0, 0);
    tasksLayout->addWidget(FilterBox);
    tasksLayout->addWidget(TasksBox, 1);

    // Each area object ties a part to the splitter that holds it and to a starting size, so these
    // lines must follow the making of all three splitters. DetailArea is given no size of its own.
    ContentArea = rz::forms::TDetailPanel(DocumentsSplitter, ContentAndAccomplPanel, ScaleValue(kContentHeight));
    LinkedDocsArea = rz::forms::TDetailPanel(DocumentsSplitter, DocumentsPanel, ScaleValue(kDetailMinHeight));
    AccomplicesArea = rz::forms::TDetailPanel(AccomplicesSplitter, AccomplicesPanel, ScaleValue(kAccomplicesWidth));
    DetailArea = rz::forms::TDetailPanel(DetailSplitter, DetailPanel);

    MainPanel = new QWidget(this);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    auto* mainLayout = new QVBoxLayout(MainPanel);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(DetailSplitter);

    EditButton = new QPushButton(this);
    EditButton->setObjectName(QStringLiteral("EditButton"));
    TaskStagesButton = new QPushButton(this);
    TaskStagesButton->setObjectName(QStringLiteral("TaskStagesButton"));
    CloseButton = new QPushButton(this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {EditButton, TaskStagesButton, CloseButton}) {
        // Keeps Enter in a filter field from pressing one of these buttons, as an auto-default
        // button in a dialog would be pressed.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MainPanel, 1);
    layout->addLayout(buttons);
    FitMainButtonsRow(buttons, layout, ScaleValue(kButtonsStrip));
}

void TTasksAccForm::buildFilterBox()
{
    // The box works on the same filter object from which the statements are built, so ReadFilter
    // and ShowFilter need no copying between the two.
    FilterBox = new TTasksFilterBox(this, Filter);
    // The box's controls under the window's own names, for those who drive the window.
    static_cast<TTasksFilterControls&>(*this) = *FilterBox;
}

void TTasksAccForm::buildGrids()
{
    // Makes a list grid with the given settings path, key field and fixed fields. Grids with multi
    // false allow a single chosen row; only the task list allows several.
    const auto makeGrid = [](const char* name, const char* path, const char* idField, const QString& fixed,
                             bool multi) {
        TDBExtGrid* g = NewListGrid(nullptr, name, path, idField, fixed);
        g->DefaultColWidth = 50;
        if (!multi)
            g->setSelectionMode(QAbstractItemView::SingleSelection);
        return g;
    };
    TasksGrid = makeGrid("TasksGrid", "MainTasksGrid", "P.TASK_PART_ID", kTaskFixedFields, true);
    // Takes everything after the first comma, so "P.TASK_TYPE AS INT_TASK_TYPE" is dropped and the
    // list begins with P.REG_JOURNAL_ID. The co-executors' fixed fields therefore have no
    // INT_TASK_TYPE.
    AccomplicesGrid = makeGrid("AccomplicesGrid", "AccompliceTasksGrid", "TASK_PART_ID",
                               kTaskFixedFields.mid(kTaskFixedFields.indexOf(u',') + 1), false);
    DocumentsGrid = makeGrid("DocumentsGrid", "DocumentsGrid", "DOC_ID",
                             QStringLiteral("REG_JOURNAL_ID,REG_JOURNAL_TYPE,DOC_TYPE_NAME,DOC_DATE,DOC_INDEX,HIGH_CONTROL"),
                             false);
    // The tag is the statement kind of the grid. DoLocalReportAction reads it back to count the
    // rows of whichever list has the focus, so a grid without the right tag would count another
    // list.
    TasksGrid->setProperty("Tag", TasksRegisterQuery::kTaskParts);
    AccomplicesGrid->setProperty("Tag", TasksRegisterQuery::kAccomplices);
    DocumentsGrid->setProperty("Tag", TasksRegisterQuery::kLinkedDocs);

    // The three catalogues reach their views once each, as the other registers declare theirs.
    const TDBExtGridColumnsUpdate tasksUpdate(TasksGrid), accomplicesUpdate(AccomplicesGrid),
        documentsUpdate(DocumentsGrid);
    // The columns must be declared before the lines below, which find them by name to bind their
    // properties, dates and hints.
    DeclareTasksRegisterColumns(TasksGrid, AccomplicesGrid, DocumentsGrid);
    // The spare columns show the tasks' additional properties of appeals' and incoming journals.
    for (const auto& [grid, count] : {std::pair{TasksGrid, 5}, std::pair{AccomplicesGrid, 3}})
        for (int i = 1; i <= count; ++i)
            BindAddPropertyColumn(FindExtColumn(grid, QStringLiteral("AP%1").arg(i)), Database, 64, 3);
    for (const char* date : {"TASK_DATE", "EXECUTE_DATE", "EXECUTED", "TASK_STAGE_DATE"})
        BindTimeStampColumn(FindExtColumn(TasksGrid, QString::fromLatin1(date)));
    TDBExtGridColumn* category = FindExtColumn(TasksGrid, QStringLiteral("TASK_EXECUTIVE_CATEGORY_NAME"));
    BindCategoryLevelColumn(category, CategoryLevelValueName(category));


    FindExtColumn(TasksGrid, QStringLiteral("GRID_TASK_STAGE_TYPE"))->OnDataHintShow =
        [this](TDBExtGrid* grid, TDBExtGridColumn* column, int row, TDataHintParams& params, bool& processed) {
            TaskStageColumnDataHintShow(grid, column, row, params, processed);
        };

    // Tasks of other journals (own tasks only) are drawn red: they reached the list by direction.
    TasksGrid->OnGetCellParams = [this](TDBExtGrid* grid, TDBExtGridColumn*, int row, TGridCellParams& params) {
        // Modes above 1 have neither a journal list nor a single document's journal to compare
        // with, so their rows keep the normal colour.
        TIBQuery* q = grid->DataSet();
        if (!q || !q->Active() || q->IsEmpty() || Filter->OpenMode > 1)
            return;
        const Variant type = RowValue(q, row, QStringLiteral("INT_TASK_TYPE"));
        const Variant journal = RowValue(q, row, QStringLiteral("REG_JOURNAL_ID"));
        // A row of task type 0, or one lacking a type or journal, keeps the normal colour whatever
        // the journals are.
        if (type.IsEmptyOrNull() || type.ToInt64() == 0 || journal.IsEmptyOrNull())
            return;
        // In mode 0 the task's journal is looked for in JournalsList; in mode 1 it is compared
        // with value 3 of the document. With JournalsList "4,7", a task of non-zero type in
        // journal 9 turns red and one in journal 7 does not.
        const bool foreign = Filter->OpenMode == 0
                                 ? !ListHolds(JournalsList, journal.ToInt64())
                                 : journal.ToInt64() != Filter->Document.GetValue(3).ToInt64();
        if (foreign)
            params.FontColor = Qt::red;
    };
    DocumentsGrid->OnGetCellParams = [](TDBExtGrid* grid, TDBExtGridColumn*, int row, TGridCellParams& params) {
        TIBQuery* q = grid->DataSet();
        if (!q || !q->Active() || q->IsEmpty())
            return;
        // Linked documents whose HIGH_CONTROL is exactly 1 are drawn red; null and other values
        // keep the normal colour.
        const Variant control = RowValue(q, row, QStringLiteral("HIGH_CONTROL"));
        if (!control.IsEmptyOrNull() && control.ToInt64() == 1)
            params.FontColor = Qt::red;
    };
}

void TTasksAccForm::buildActions()
{
    // The actions come before the menus that list them, and both before the button bindings below.
    BuildTasksRegisterActions(*this);
    BuildTasksRegisterMenus(*this);

    // The export of the list once the data export is there: before, the command stays disabled.
    if (IsDataExportSettingsRegistered())
        TasksGrid->OnDataExport = [this](QObject* sender) { TasksGridDataExport(sender); };
    if (ShowAggregatePreview.IsRegistered())
        TasksGrid->OnDataAggregate = [this](QObject* sender) { TasksGridDataAggregate(sender); };

    // buildFilterBox copied the box's control pointers by value, so controls made by AddButtons
    // reach the window only through the second copy. AfterAction, at the end, binds buttons and
    // needs those pointers.
    FilterBox->AddButtons();
    static_cast<TTasksFilterControls&>(*this) = *FilterBox;

    // The follower calls UpdateTasksContent when its pause is over, so a quick run through the
    // list need not read the details of each row. The timer is kept at hand because QueryData and
    // the destructor stop it.
    TasksContentTimer = (new rz::forms::TRowFollower(this, kContentDelay, [this] { UpdateTasksContent(); }))->Timer();
    TasksContentTimer->setObjectName(QStringLiteral("TasksContentTimer"));

    BindActionButton(CloseButton, acClose);
    BindActionButton(TaskStagesButton, acTaskStagesListII);
    // Makes the first binding of the filter buttons and the edit button; later calls renew it
    // after BeforeAction has undone it.
    AfterAction();
}

// ---- Creation and closing ---------------------------------------------------------------------

void TTasksAccForm::DoClose(TCloseAction& action)
{
    // The journals are saved before the base class closes the window, whatever it then decides in
    // action.
    saveJournals();
    TDBExtForm::DoClose(action);
}

void TTasksAccForm::saveJournals()
{
    // Other modes have not restored any journals, so saving from them would overwrite the user's
    // choice with an unrelated one.
    if (Filter->OpenMode == 0)
        Journals.Save();
}

// ---- Filters ----------------------------------------------------------------------------------

bool TTasksAccForm::ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters)
{
    // The base class gets a try only when the parameters are not taken by AssignParams; the result
    // is true when either accepts them.
    return TTasksFilterBox::AssignParams(params, filters) || TDBExtForm::ApplyParamsToFilters(params, filters);
}

bool TTasksAccForm::ValidateFilters(TDBFormFilter*)
{
    // Moves the values of the controls into Filter, which the box already knows, so the parameter
    // is not used. On false, callers in this class stop before they run a statement or open a
    // window.
    return FilterBox->ReadFilter();
}

void TTasksAccForm::ApplyFilters(TDBFormFilter*)
{
    // The opposite direction of ValidateFilters: the controls are filled from Filter.
    FilterBox->ShowFilter();
}

bool TTasksAccForm::IsExtendedFilterActive()
{
    return Filter->Extended.IsActive();
}

bool TTasksAccForm::ShowExtendedFilter()
{
    // The box is read first, so the extended filter opens over the values now on screen. Only a
    // result of 1 counts as accepted.
    if (!ValidateFilters(Filter))
        return false;
    return ShowTasksExtendedFilter(this, Filter->Extended, Database, nullptr) == 1;
}

// ---- Statements -------------------------------------------------------------------------------

int TTasksAccForm::joinMask(const TDBExtGrid* grid) const
{
    // Combines the join bits that the columns carry in their Tag. A hidden column still counts
    // while it is sorted by, because the ORDER BY needs its table. Visible columns with tags 1 and
    // 4 and a hidden sorted one with 8 give 13; a column without a tag adds 0.
    int mask = 0;
    for (int i = 0; i < grid->Columns().Count(); ++i) {
        const TDBExtGridColumn* column = grid->Columns()[i];
        if (column->Visible() || column->Title.SortMarker != smNoneEh)
            mask |= column->DynProps.value(QStringLiteral("Tag")).toInt();
    }
    return mask;
}

QString TTasksAccForm::propertyJoin(const TDBExtGrid* grid, int index) const
{
    // The index counts from 0 and the columns from 1, so index 0 gives AP1.
    const QString name = QStringLiteral("AP%1").arg(index + 1);
    return BuildAddPropertyJoinSQL(grid, name, QStringLiteral("P.REG_JOURNAL_ID"), QStringLiteral("P.TASK_ID"));
}

QString TTasksAccForm::BuildTasksQueryText(const QString& fields, bool withOrder, const QString& extra, bool allJoins,
                                           bool withFilters, int kind)
{
    // Gathers the state of all three grids and the filter anew at each call. A statement therefore
    // shows the layout of that moment, and has to be built again once columns or sorting change.
    TasksRegisterQuery query(*Filter);
    query.JournalsList = JournalsList;
    query.TasksJoinMask = joinMask(TasksGrid);
    query.AccomplicesJoinMask = joinMask(AccomplicesGrid);
    query.TasksOrderBy = TasksGrid->GetOrderByClause();
    query.AccomplicesOrderBy = AccomplicesGrid->GetOrderByClause();
    query.DocumentsOrderBy = DocumentsGrid->GetOrderByClause();
    // The column parameters come from the saved layouts: only integers are taken.
    bool ok = false;
    // A missing or non-numeric level becomes -1: "2" gives 2, while "2x" and an empty value both
    // give -1.
    const int level = FindExtColumn(TasksGrid, QStringLiteral("TASK_EXECUTIVE_CATEGORY_NAME"))
                          ->DynProps.value(QStringLiteral("Level"))
                          .toString()
                          .toInt(&ok);
    query.CategoryLevel = ok ? level : -1;
    // The same rule for the document type of the ORIGINALS column, with 1 as the fallback.
    const auto documentType = [&ok](const TDBExtGrid* grid) {
        const int type =
            FindExtColumn(grid, QStringLiteral("ORIGINALS"))->DynProps.value(QStringLiteral("TaskDocumentType")).toString().toInt(&ok);
        return ok ? type : 1;
    };
    query.TasksDocumentType = documentType(TasksGrid);
    query.AccomplicesDocumentType = documentType(AccomplicesGrid);
    // The counts 5 here and 3 below must match the AP columns bound in buildGrids and the sizes of
    // the two arrays.
    for (int i = 0; i < 5; ++i)
        query.TasksPropertyJoins[std::size_t(i)] = propertyJoin(TasksGrid, i);
    for (int i = 0; i < 3; ++i)
        query.AccomplicesPropertyJoins[std::size_t(i)] = propertyJoin(AccomplicesGrid, i);
    return query.BuildQueryText(fields, withOrder, extra, allJoins, withFilters, kind);
}

QString TTasksAccForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                      TFilterConditions conditions, TJoins joins, const QString& extraCondition)
{
    // Turns the framework's enumerations into the flags of BuildTasksQueryText, so both entrances
    // build the same text for the same kind.
    return BuildTasksQueryText(fields, orderBy == TOrderBy::With, extraCondition, joins == TJoins::All,
                               conditions == TFilterConditions::With, queryKind.Code());
}

void TTasksAccForm::SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant&, const Variant&)
{
    // Only the main list takes its parameters from the filter. QueryData and the count pass
    // qkList, whose code must equal kTaskParts, or they would run with unset parameters.
    if (!query || queryKind.Code() != TasksRegisterQuery::kTaskParts)
        return;
    TasksRegisterQuery(*Filter).SetQueryParams([query](const QString& name) { return query->FindParam(name); });
}

TDBExtGrid* TTasksAccForm::focusedGrid() const
{
    // The focus may lie in a child of a grid, such as its viewport, hence the ancestor test. When
    // the focus is in the filter box, on a button or outside the window, the task list is meant.
    const QWidget* focus = QApplication::focusWidget();
    for (TDBExtGrid* g : {AccomplicesGrid, DocumentsGrid})
        if (focus && (focus == g || g->isAncestorOf(focus)))
            return g;
    return TasksGrid;
}

// ---- Loading ----------------------------------------------------------------------------------

void TTasksAccForm::CreateCooperativeTasks()
{
    // Runs the server procedure that creates cooperative tasks, before QueryData reads the list.
    // It is fed a list of documents in mode 1, or in mode 2 when a document is set; otherwise it
    // is fed a list of journals.
    TIBQuery* q = CooperationQuery->Query();
    q->Close();
    const bool byDocument = Filter->OpenMode == 1 || (Filter->OpenMode == 2 && Filter->Document.HasValue());
    QString sql;
    if (byDocument) {
        // The target type also selects the link type by 5 minus itself: an appeal passes 3 and
        // reads links of type 2, an incoming document passes 4 and reads links of type 1. The
        // column pair read from LINKS changes with it.
        const bool appeal = TasksRegisterQuery(*Filter).DocumentIsAppeal();
        // The whole list reaches the procedure: an id is never cut in two.
        sql = QStringLiteral("SELECT * FROM COMPL$COOPERATIVETASKCREATION(:TARGETTYPE,(SELECT LIST(DISTINCT DOC_ID) "
                             "FROM (SELECT L1.")
              + (appeal ? QStringLiteral("PARENT_COMPLAINT_ID") : QStringLiteral("PARENT_INCOMING_DOC_ID"))
              + QStringLiteral(" AS DOC_ID FROM LINKS L1 WHERE L1.LINK_TYPE=(5-:TARGETTYPE) AND L1.")
              + (appeal ? QStringLiteral("CHILD_COMPLAINT_ID") : QStringLiteral("CHILD_INCOMING_DOC_ID"))
              + QStringLiteral("=:DOC_ID");
        // Mode 1 adds the document itself to the parents linked to it; mode 2 uses the parents
        // alone. UNION drops duplicates, and the CAST gives the parameter a type, which it would
        // lack in a bare select list.
        if (Filter->OpenMode == 1)
            sql += QStringLiteral("\nUNION SELECT CAST(:DOC_ID AS INTEGER) AS DOC_ID FROM RDB$DATABASE");
        sql += QStringLiteral("\n)))");
        q->SetSQLText(sql);
        q->ParamByName(QStringLiteral("TARGETTYPE")).SetAsInteger(appeal ? 3 : 4);
        q->ParamByName(QStringLiteral("DOC_ID")).SetValue(Filter->Document.Key);
    } else {
        // The additional journals take part only in mode 0 and only when the list is not blank;
        // otherwise the parent journals found in ACCESS_PARAMS are used alone.
        const bool withList = Filter->OpenMode == 0 && !JournalsList.trimmed().isEmpty();
        sql = QStringLiteral("SELECT * FROM COMPL$COOPERATIVETASKCREATION(2,(SELECT LIST(DISTINCT REG_JOURNAL_ID) FROM "
                             "(SELECT AP.PARENT_REG_JOURNAL_ID AS REG_JOURNAL_ID FROM ACCESS_PARAMS AP WHERE "
                             "AP.ACCESS_PARAM_GROUP_TYPE=0X00080001 AND AP.REG_JOURNAL_ID=:TARGETJOURNALID");
        if (withList)
            sql += QStringLiteral("\nUNION SELECT ITEM AS REG_JOURNAL_ID FROM SYS$GETINTEGERLISTITEMS(:JOURNALSLIST,',',0)");
        sql += QStringLiteral("\n)))");
        q->SetSQLText(sql);
        // Mode 0 aims at the current journal, the other modes at the journal carried by the
        // filter.
        q->ParamByName(QStringLiteral("TARGETJOURNALID"))
            .SetValue(Filter->OpenMode == 0 ? CurrentJournal->Key : Filter->JournalParams.Id);
        // The parameter exists in the text only under this same condition; asking for it otherwise
        // would look for a name the statement does not have.
        if (withList)
            q->ParamByName(QStringLiteral("JOURNALSLIST")).SetAsString(IntegerListText(JournalsList));
    }
    try {
        // The rows returned are not used: the statement is run for what the procedure does. Its
        // transaction is committed before QueryData opens the list.
        q->Open();
        q->Close();
        if (CooperationQuery->Transaction()->Active())
            CooperationQuery->Transaction()->Commit();
    } catch (...) {
        // The error goes on to QueryData after the rollback, which stops the loading before the
        // list is opened.
        q->Close();
        if (CooperationQuery->Transaction()->Active())
            CooperationQuery->Transaction()->Rollback();
        throw;
    }
}

void TTasksAccForm::setAccomplicesStatements()
{
    // Sets the list statement and the one-row refresh statement without opening either. Both are
    // built from the same fields, so a re-read row fits the columns of the list. The refresh text
    // leaves out the filters, so a row that no longer matches them can still be read again.
    const QString fields = AccomplicesGrid->GetQueryFields();
    accomplices_->Query()->SetSQLText(
        BuildTasksQueryText(fields, true, QString(), false, true, TasksRegisterQuery::kAccomplices));
    accomplices_->Query()->RefreshSQL() = QStringList{BuildTasksQueryText(
        fields, false, QString(), false, false, TasksRegisterQuery::kAccomplices | TasksRegisterQuery::kRefresh)};
}

std::int32_t TTasksAccForm::GetCurrentRecordId()
{
    // Gives 0 when the list has no rows or there is no query.
    return HasRows(taskParts_) ? IntOf(taskParts_->Query(), "TASK_PART_ID") : 0;
}

// Loads in one of three ways. With the focus in the co-executors or documents, that list alone is
// read again. Without rebuild, an open task list refreshes its row through its refresh statement.
// Otherwise the cooperative tasks are created, all statements are rebuilt and the list is opened
// anew.
void TTasksAccForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool rebuild)
{
    if (!taskParts_)
        return;
    TIBQuery* parts = taskParts_->Query();
    TDBExtGrid* scope = focusedGrid();
    TasksGrid->clearSelection();
    if (scope == AccomplicesGrid || scope == DocumentsGrid) {
        // Only that detail list is read again; the co-executors' list, once it has its one-row
        // statement, re-reads just the row the clerk stands on unless new statements are asked.
        TasksContentTimer->stop();
        // Until setAccomplicesStatements has run, the refresh text is empty, so the first reading
        // takes the full way even when no rebuild is asked.
        const bool refresh = scope == AccomplicesGrid && !rebuild
                             && !accomplices_->Query()->RefreshSQL().join(QString()).trimmed().isEmpty();
        if (scope == AccomplicesGrid && AccomplicesPanel->isVisible() && !refresh) {
            // Closed before its text is replaced. The property columns are applied before the
            // statements, because the field list and the joins are taken from the grid.
            accomplices_->Query()->Close();
            ApplyAddPropertyColumns(AccomplicesGrid);
            setAccomplicesStatements();
        }
        if (scope == DocumentsGrid && DocumentsPanel->isVisible()) {
            linkedDocs_->Query()->Close();
            linkedDocs_->Query()->SetSQLText(BuildTasksQueryText(DocumentsGrid->GetQueryFields(), true, QString(), false,
                                                                 true, TasksRegisterQuery::kLinkedDocs));
        }
        details_->ReadAgain(scope == DocumentsGrid, refresh);
        return;
    }
    // An inactive list cannot refresh a row, so the first loading goes the full way whatever
    // rebuild says.
    const bool refresh = !rebuild && parts->Active() && !parts->RefreshSQL().isEmpty();
    content_->Query()->Close();
    accomplices_->Query()->Close();
    // A refresh of the row leaves the linked documents open, while the text and the co-executors
    // are closed in both cases.
    if (!refresh)
        linkedDocs_->Query()->Close();
    // Painting is held back so that the grid does not draw cells of a list that is closed or half
    // loaded.
    TasksGrid->setUpdatesEnabled(false);
    // Has to run on success and on error alike: without it the grid would stay frozen after a
    // failed loading.
    const auto finish = [this] {
        TasksGrid->SyncCurrentRecord();
        TasksGrid->setUpdatesEnabled(true);
    };
    try {
        if (refresh) {
            parts->Refresh();
        } else {
            // The order matters here: the procedure runs before the list is read, the property
            // columns are applied before the field list is taken, and the parameters are set after
            // the new text that declares them.
            parts->Close();
            CreateCooperativeTasks();
            for (TDBExtGrid* grid : {TasksGrid, AccomplicesGrid})
                ApplyAddPropertyColumns(grid);
            const QString fields = TasksGrid->GetQueryFields();
            parts->SetSQLText(BuildTasksQueryText(fields, true, QString(), false, true, TasksRegisterQuery::kTaskParts));
            parts->RefreshSQL() = QStringList{BuildTasksQueryText(
                fields, false, QString(), false, false, TasksRegisterQuery::kTaskParts | TasksRegisterQuery::kRefresh)};
            SetQueryParams(parts, qkList, Variant(), Variant());
            setAccomplicesStatements();
            linkedDocs_->Query()->SetSQLText(BuildTasksQueryText(DocumentsGrid->GetQueryFields(), true, QString(), false,
                                                                 true, TasksRegisterQuery::kLinkedDocs));
            parts->Open();
            if (!parts->IsEmpty()) {
                // The filter's key serves one loading: it wins over the caller's key and is then
                // emptied, so later reloads return to the row the caller names. It is kept while
                // the list is empty.
                if (!Filter->Key.IsEmptyOrNull()) {
                    parts->Locate(QStringLiteral("TASK_PART_ID"), Filter->Key);
                    Filter->Key = Variant();
                } else if (!key.IsEmptyOrNull()) {
                    parts->Locate(QStringLiteral("TASK_PART_ID"), key);
                }
            }
        }
        // Editing is offered only while there are rows. The test before Add keeps the action from
        // being added a second time.
        if (parts->IsEmpty())
            SupportedActions.Remove<TDBFEditRecord>();
        else if (!SupportedActions.Contains<TDBFEditRecord>())
            SupportedActions.Add<TDBFEditRecord>();
        // While the window is still opening it is not visible, so the focus stays on
        // TaskStartEdit, which the constructor chose.
        if (isVisible() && !parts->IsEmpty())
            TasksGrid->setFocus();
    } catch (...) {
        finish();
        throw;
    }
    finish();
    // The details follow the (new) current row after the pause of the moves.
    TasksAfterScroll();
}

// ---- Detail panels ----------------------------------------------------------------------------

void TTasksAccForm::TasksAfterScroll()
{
    // Called by the list's scroll event and at the end of QueryData, because a row refresh may
    // change the details without any move.
    details_->FollowCurrentRow();
}

void TTasksAccForm::UpdateTasksContent()
{
    // Reached when the pause of TasksContentTimer ends, and directly after the content template
    // has been changed.
    details_->Update();
}

bool TTasksAccForm::DetailPartFits(bool documents) const
{
    return details_->PartFits(documents);
}

void TTasksAccForm::SetTaskContentVisible(bool show)
{
    details_->SetTaskContentVisible(show);
}

void TTasksAccForm::SetAccomplicesVisible(bool show)
{
    details_->SetAccomplicesVisible(show);
}

void TTasksAccForm::SetLinkedDocsVisible(bool show)
{
    details_->SetLinkedDocsVisible(show);
}

void TTasksAccForm::PrintDocumentInfo()
{
    details_->PrintDocumentInfo();
}

void TTasksAccForm::acOriginalsExecute()
{
    details_->ShowOriginals();
}

// ---- Journals ---------------------------------------------------------------------------------

void TTasksAccForm::UpdateJournals()
{
    // Reads the chosen journals and then ends the service transaction. An EIBError skips the
    // commit and goes to the caller; the constructor and showChosenJournals both catch it and
    // report it through reportDatabaseError.
    setWindowTitle(_strTasksTitle);
    if (!ServiceQuery)
        return;
    Journals.Update(*ServiceQuery->Query());
    commitService();
}

// ---- Actions ----------------------------------------------------------------------------------

void TTasksAccForm::commitService()
{
    CommitService(ServiceQuery, OwnTransaction);
}

void TTasksAccForm::rollbackService()
{
    RollbackService(ServiceQuery, OwnTransaction);
}

void TTasksAccForm::reportDatabaseError(const EIBError& error, std::int32_t callerCode)
{
    ReportServiceError(this, ServiceQuery, OwnTransaction, error, callerCode);
}

void TTasksAccForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    // The count reads the filter box as the list's load does: it counts what a refresh would show.
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || !ServiceQuery || !ValidateFilters(Filter))
        return;
    // The focus is taken once, before the counting starts, so the count stays with the list the
    // user was in.
    TDBExtGrid* scope = focusedGrid();
    // The lambda only fills in the statement and its parameters; CountForAction runs it and deals
    // with the service transaction.
    CountForAction(this, ServiceQuery, OwnTransaction, action, [&](TIBQuery* q) {
        const int kind = scope->property("Tag").toInt();
        q->SetSQLText(BuildTasksQueryText(QStringLiteral("COUNT(*) AS RESULT"), false, QString(), false, true, kind));
        if (kind == TasksRegisterQuery::kTaskParts) {
            SetQueryParams(q, qkList, Variant(), Variant());
        } else {
            // The co-executors and documents of the current task, as their lists show them.
            TIBQuery* parts = taskParts_->Query();
            // With no current task both parameters are set to null explicitly, so no value of an
            // earlier task can be counted.
            const bool current = parts->Active() && !parts->IsEmpty();
            // The parameters are looked up rather than demanded, because a detail statement need
            // not contain both of them.
            if (TParam* p = q->FindParam(QStringLiteral("TASK_ID")))
                p->SetValue(current ? parts->FieldByName(QStringLiteral("TASK_ID")).Value() : Variant::Null());
            if (TParam* p = q->FindParam(QStringLiteral("TASK_PART_ID")))
                p->SetValue(current ? parts->FieldByName(QStringLiteral("TASK_PART_ID")).Value() : Variant::Null());
        }
    }, kCallerCode);
}

void TTasksAccForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    // A focus in the linked documents falls back to the task list, as they have no record commands
    // of their own.
    TDBExtGrid* tasks = focusedGrid() == AccomplicesGrid ? AccomplicesGrid : TasksGrid;
    // Rows chosen for a group command are dropped first, since editing and the log concern a
    // single row.
    tasks->clearSelection();
    if (actionClass == TDBActionClass(typeid(TDBFEditRecord)))
        editRecord();
    else if (actionClass == TDBActionClass(typeid(TDBFRecordActionsList)))
        showRecordActions();
}

void TTasksAccForm::DoOtherAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (actionClass == TDBActionClass(typeid(TDBFRegJournals)))
        ChooseCurrentJournal();
    else if (actionClass == TDBActionClass(typeid(TDBFAddRegJournals)))
        ChooseAdditionalJournals();
}

void TTasksAccForm::DoReportAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (actionClass == TDBActionClass(typeid(TDBFCommonDocInfo)))
        PrintDocumentInfo();
}

void TTasksAccForm::ChooseAdditionalJournals()
{
    // Nothing is read again outside mode 0 or when the choice returns false.
    if (Filter->OpenMode != 0 || !Journals.ChooseAdditional())
        return;
    showChosenJournals();
}

void TTasksAccForm::showChosenJournals()
{
    // If the new journals cannot be read, the error is reported and the list on screen is left as
    // it was.
    try {
        UpdateJournals();
    } catch (const EIBError& error) {
        reportDatabaseError(error, kCallerCode);
        return;
    }
    // The focus must be in the task list before the refresh: QueryData goes by the focused grid
    // and would otherwise read only a detail list again.
    TasksGrid->setFocus();
    update();
    // A rebuild is asked for because JournalsList goes into the text of the statements; refreshing
    // the row would still show the former journals.
    RefreshRecords(Variant(), nullptr, true);
}

void TTasksAccForm::showRecordActions()
{
    const bool ofAccomplices = focusedGrid() == AccomplicesGrid;
    TIBQuery* q = (ofAccomplices ? accomplices_ : taskParts_)->Query();
    if (!q->Active() || q->IsEmpty())
        return;
    QString table = QStringLiteral("TASK_PARTS");
    // A co-executor's row is logged as a task part in every case; only the task list can hold rows
    // without a part.
    Variant id = q->FieldByName(QStringLiteral("TASK_PART_ID")).Value();
    // A whole-task row of the task list is logged as the task.
    if (!ofAccomplices && id.IsEmptyOrNull()) {
        table = QStringLiteral("TASKS");
        id = q->FieldByName(QStringLiteral("TASK_ID")).Value();
    }
    ShowRecordActionsLog(this, table, id);
}

void TTasksAccForm::ChooseCurrentJournal()
{
    if (!Journals.ChooseCurrent())
        return;
    showChosenJournals();
}

void TTasksAccForm::editRecord()
{
    // Opens the task in the external task editor, read-only. The row comes from the task list even
    // when the co-executors have the focus. Its data is read anew, since the list fetches only the
    // fields its columns and commands need.
    TIBQuery* parts = taskParts_ ? taskParts_->Query() : nullptr;
    if (!parts || !parts->Active() || parts->IsEmpty())
        return;
    TIBQuery* q = ServiceQuery->Query();
    TTaskData data;
    try {
        q->Close();
        // Mode 0 reads from another view than the other modes. A whole-task row has a null part
        // id, which makes the condition true for every part of the task, and the first row is
        // used. The CAST gives the parameter a type for IS NULL. The LEFT JOIN keeps the task when
        // the journal procedure returns no row.
        q->SetSQLText(QStringLiteral("SELECT P.TASK_ID,P.TASK_CORRESPONDENT_NAME,P.TASK_PARAMS,P.TASK_SCHEDULE_PARAMS,"
                                     "P.TASK_SCHEDULE_START_DATE,P.TASK_SCHEDULE_STOP_DATE,P.TASK_DATE,P.TASK_OFFICIAL_ID,"
                                     "P.TASK_OFFICIAL,P.TASK_CONTENT,P.TASK_EXECUTIVE_TYPE,P.EXECUTE_DATE,"
                                     "P.TASK_PART_PARAMS,RJ.* FROM \n")
                      + (Filter->OpenMode != 0 ? QStringLiteral("TASK_PARTS_VIEW") : QStringLiteral("TASK_PARTS_REG_VIEW"))
                      + QStringLiteral(" P LEFT JOIN SYS$GETREGJOURNALPARAMS(P.REG_JOURNAL_ID) RJ ON 1=1 WHERE "
                                       "P.TASK_ID=:TASK_ID AND (CAST(:TASK_PART_ID AS TASK_PART_ID) IS NULL OR "
                                       "P.TASK_PART_ID=:TASK_PART_ID)"));
        q->ParamByName(QStringLiteral("TASK_ID")).SetValue(parts->FieldByName(QStringLiteral("TASK_ID")).Value());
        q->ParamByName(QStringLiteral("TASK_PART_ID")).SetValue(parts->FieldByName(QStringLiteral("TASK_PART_ID")).Value());
        q->Open();
        // The task may have gone since the list was read; the transaction is then ended and no
        // editor opens.
        if (q->IsEmpty()) {
            q->Close();
            commitService();
            return;
        }
        const auto field = [q](const char* name) -> TField& { return q->FieldByName(QString::fromLatin1(name)); };
        // These helpers turn null into 0 or 0.0, so a task without journal data still gives a
        // filled structure.
        const auto integer = [&field](const char* name) { return field(name).IsNull() ? 0 : field(name).AsInteger(); };
        const auto date = [&field](const char* name) { return field(name).IsNull() ? 0.0 : field(name).AsDateTime(); };
        const auto restriction = [&integer](const char* name) { return TDateRestriction(std::uint32_t(integer(name))); };
        // The arguments go by position, and several neighbours share a type, so a swapped pair
        // would compile without a word.
        data.FJournal.Init(field("RJ_ID").Value(), field("RJ_NAME").IsNull() ? QString() : field("RJ_NAME").AsString(),
                           integer("RJ_TYPE"), field("RJ_USER_ACCESS_PARAMS_ID").Value(),
                           std::uint32_t(integer("RJ_MAIN_BIT_PARAMS")), std::uint32_t(integer("RJ_MAIN_ACCESS_RIGHTS")),
                           date("RJ_DOC_VIEW_START_DATE"), date("RJ_DOC_VIEW_STOP_DATE"),
                           restriction("RJ_REGISTER_DATE_RESTRICTION"), restriction("RJ_TO_EXECUTE_DATE_RESTRICTION"),
                           restriction("RJ_TASK_DATE_RESTRICTION"), restriction("RJ_TASK_STAGE_DATE_RESTRICTION"),
                           restriction("RJ_CLOSE_DATE_RESTRICTION"), std::uint32_t(integer("RJ_TERM_LIMITS")));
        data.Id = field("TASK_ID").Value();
        // Reads the other fields from the same current row, so the query must stay open until the
        // schedule below has been taken too.
        rz::tasks::ReadExternalTaskRow(q, data);
        // Read as a 64-bit value and reinterpreted as unsigned, so that no high bit is lost; null
        // gives 0.
        data.FScheduleParams = field("TASK_SCHEDULE_PARAMS").IsNull() ? 0 : std::uint64_t(field("TASK_SCHEDULE_PARAMS").AsInt64());
        data.FScheduleStartDate = date("TASK_SCHEDULE_START_DATE");
        data.FScheduleStopDate = date("TASK_SCHEDULE_STOP_DATE");
        q->Close();
    } catch (const EIBError& error) {
        reportDatabaseError(error, kCallerCode);
        return;
    }
    data.ReadOnly = true;
    // Taken last, so that the kept original holds all the values read above.
    data.SaveOriginal();
    // The editor works in the service transaction, so that transaction is committed only after the
    // call has returned.
    ShowExternalTaskEditor(data, this, Database, ServiceQuery->Transaction());
    commitService();
}

void TTasksAccForm::TaskStageColumnDataHintShow(TDBExtGrid* grid, TDBExtGridColumn* column, int row,
                                                TDataHintParams& params, bool& processed)
{
    // The column's default hint is its stage's name.
    processed = AppendFieldToDataHint(grid, column, row, QStringLiteral("TASK_STAGE_CONTENT"), params);
}

void TTasksAccForm::BeforeAction()
{
    // Releases the buttons that AfterAction binds. CloseButton and TaskStagesButton keep the
    // binding made in buildActions.
    for (QPushButton* b : {EditButton, FindButton, ClearFilterButton, AdvFilteringButton})
        UnbindActionButton(b);
}

void TTasksAccForm::AfterAction()
{
    BindPictureButton(FindButton, acRefreshRecords);
    BindPictureButton(ClearFilterButton, acClearFilters);
    BindPictureButton(AdvFilteringButton, acAdvFiltering);
    // With the button strip hidden the edit button stays unbound; SetShowMainButtons binds it when
    // the strip comes back.
    if (MainButtonsShown)
        BindActionButton(EditButton, acEditRecord);
}

void TTasksAccForm::SetShowMainButtons(bool show)
{
    // A repeated call must change nothing, or the strip's height would be applied to the window a
    // second time.
    if (show == MainButtonsShown)
        return;
    const int strip = ScaleValue(kButtonsStrip);
    MainButtonsShown = show;
    ShowMainButtonsStrip(this, {EditButton, TaskStagesButton, CloseButton}, show, strip);
    if (show)
        BindActionButton(EditButton, acEditRecord);
}

void TTasksAccForm::ShowFormTemplates()
{
    OpenWindowByCode(wcFormTemplates, this, false, nullptr, nullptr, nullptr, false);
}

QString TTasksAccForm::GetTemplatesName()
{
    return kSettingsName;
}

// ---- Settings ---------------------------------------------------------------------------------

QString TTasksAccForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(kSettingsName, !forSaving);
}

void TTasksAccForm::SetSettings(const TDBExtFormSettings& settings)
{
    // The base class goes first, so the changes to SaveFlags below are the last word.
    TDBExtForm::SetSettings(settings);
    // The cast gives null for missing parameters or those of another type, and such a window takes
    // the second branch.
    auto* params = dynamic_cast<TTasksFilter*>(OpenParams);
    // Clears two bits for a one-document window, while the other branch sets only the higher of
    // them: 0xFF becomes 0x9F here, and 0x10 becomes 0x50 there.
    if (params && params->OpenMode == 1)
        SaveFlags &= std::uint8_t(~(0x20 | 0x40));
    else
        SaveFlags |= 0x40;
}

void TTasksAccForm::LoadSettings(TBaseRegistryController* store)
{
    // Takes the settings from the store given, else from the user's own, else from a default
    // template. Without a store and without a path the window keeps its built-in values.
    if (!store && GetSettingsPath(false).isEmpty())
        return;
    // Owns whichever store is opened here; s is a plain pointer that must not outlive it.
    std::unique_ptr<TBaseRegistryController> own;
    TBaseRegistryController* s = store;
    if (!s) {
        own = CreateSettingsStore();
        s = own.get();
        if (!s || !s->OpenKey(GetSettingsPath(false), true))
            return;
    }
    // A window never set up by its user takes the default template of its screen size.
    if (s->GetTotalItemsCount() <= 2 && ServiceQuery) {
        if (std::unique_ptr<TBaseRegistryController> fromTemplate = defaultTemplateStore()) {
            // The assignment frees the store opened above, so s has to be pointed at the new one
            // at once. If there is no template, the loading goes on with the store already found.
            own = std::move(fromTemplate);
            s = own.get();
        }
    }
    // The opening filter of a one-document register is not replaced by saved values.
    TDBFormFilter* params = OpenParams;
    // Put aside for the base class call and given back on both ways out; after an error the window
    // would otherwise have lost its parameters, which SetSettings also reads.
    OpenParams = nullptr;
    try {
        TDBExtForm::LoadSettings(s);
    } catch (...) {
        OpenParams = params;
        throw;
    }
    OpenParams = params;
    s->ReadStringDef(QStringLiteral("TaskContentTemplate"), TaskContentTemplate, kDefaultContentTemplate);
    const std::uint8_t flags = GetSaveFlags();
    if (flags & sfSize) {
        // Sizes are stored unscaled, so a layout saved at one screen scale fits another: at a
        // scale of 150%, 300 pixels are kept as 200. The present value serves as the default when
        // nothing is stored.
        const auto size = [&](const char* name, int& value) {
            std::int32_t design = UnscaleValue(value);
            s->ReadIntegerDef(QString::fromLatin1(name), design, design);
            value = ScaleValue(design);
        };
        size("TasksHeight", TasksHeight);
        size("LinkedDocsHeight", LinkedDocsHeight);
        size("AccomplicesWidth", AccomplicesWidth);
    }
    if (flags & sfElements) {
        // A part with no saved state keeps the state its view action shows now.
        bool shown = false;
        s->ReadBoolDef(QStringLiteral("ShowTasks"), shown, acTaskContentView->isChecked());
        SetTaskContentVisible(shown);
        s->ReadBoolDef(QStringLiteral("ShowLinkedDocs"), shown, acLinkedDocsView->isChecked());
        SetLinkedDocsVisible(shown);
        s->ReadBoolDef(QStringLiteral("ShowAccomplices"), shown, acAccomplicesView->isChecked());
        SetAccomplicesVisible(shown);
        // Bit 1 means the text of the whole list instead of the current task, bit 2 the descending
        // order. So 3 is the whole list descending, 2 the current task descending, and the default
        // 0 the current task ascending.
        std::int32_t type = 0;
        s->ReadIntegerDef(QStringLiteral("TaskContentType"), type, 0);
        acByTasksList->setChecked(type & 1);
        acByCurrentTask->setChecked(!(type & 1));
        acDescTasksOrder->setChecked(type & 2);
    }
}

void TTasksAccForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    if (!flags || (!store && GetSettingsPath(true).isEmpty()))
        return;
    // The base class saves its share first. The window's own values follow only if saving is among
    // the supported actions and the settings allow the form's size to be kept.
    TDBExtForm::SaveSettings(flags, store);
    if (!SupportedActions.Contains<TDBFSaveSettings>() || !Settings.SaveFormSize)
        return;
    std::unique_ptr<TBaseRegistryController> own;
    TBaseRegistryController* s = SettingsStoreOrOwn(store, true, own);
    if (!s)
        return;
    // Written whatever the flags are, just as LoadSettings reads it without asking them.
    s->WriteStringDef(QStringLiteral("TaskContentTemplate"), TaskContentTemplate, kDefaultContentTemplate);
    if (flags & sfElements) {
        // isHidden() tells the part's own state; isVisible() would also be false when only the
        // window or an enclosing panel is not on screen, and the user's choice would be lost.
        s->WriteBoolDef(QStringLiteral("ShowTasks"), !TaskContentPanel->isHidden(), false);
        s->WriteBoolDef(QStringLiteral("ShowAccomplices"), !AccomplicesPanel->isHidden(), false);
        s->WriteBoolDef(QStringLiteral("ShowLinkedDocs"), !DocumentsPanel->isHidden(), false);
        // Packs the two choices into the bits that LoadSettings takes apart.
        s->WriteIntegerDef(QStringLiteral("TaskContentType"),
                           (acByTasksList->isChecked() ? 1 : 0) + (acDescTasksOrder->isChecked() ? 2 : 0), 0);
    }
    if (flags & sfSize) {
        // A hidden panel has no useful height, so the last known value is written back instead.
        s->WriteInteger(QStringLiteral("TasksHeight"),
                        UnscaleValue(ContentAndAccomplPanel->isHidden() ? TasksHeight : ContentAndAccomplPanel->height()));
        s->WriteInteger(QStringLiteral("LinkedDocsHeight"),
                        UnscaleValue(DocumentsPanel->isHidden() ? LinkedDocsHeight : DocumentsPanel->height()));
        // The width counts only when the text and the co-executors stand side by side; alone, the
        // co-executors' panel fills the whole row.
        s->WriteInteger(QStringLiteral("AccomplicesWidth"),
                        UnscaleValue(TaskContentPanel->isHidden() || AccomplicesPanel->isHidden()
                                         ? AccomplicesWidth
                                         : AccomplicesPanel->width()));
    }
}

void TTasksAccForm::SaveSettingsAsTemplate()
{
    SaveFormTemplate(this, Database, nullptr);
}

std::unique_ptr<TBaseRegistryController> TTasksAccForm::defaultTemplateStore()
{
    // A database error is reported and gives null, so LoadSettings carries on with the store it
    // has.
    try {
        auto store = OpenDefaultFormTemplate(*ServiceQuery->Query(), Database, GetTemplatesName(),
                                             QSize(CurrentScreenWidth(), CurrentScreenHeight()));
        commitService();
        return store;
    } catch (const EIBError& error) {
        reportDatabaseError(error, kCallerCode);
        return nullptr;
    }
}

// ---- Course of execution and change of stage --------------------------------------------------

TEXIBQuery* TTasksAccForm::focusedTasksQuery() const
{
    // Pairs with the grid picked in UpdateActions; both send a focus in the linked documents to
    // the task list.
    return focusedGrid() == AccomplicesGrid ? accomplices_ : taskParts_;
}

void TTasksAccForm::UpdateActions()
{
    // Grid and query events may come before the actions are built or in a window without a
    // database.
    if (!acTaskStagesList || !taskParts_)
        return;
    details_->UpdateViewActions();
    TIBQuery* docs = linkedDocs_->Query();
    const bool documents = docs->Active() && !docs->IsEmpty();
    // The originals window may not be there yet: the command waits for it.
    acOriginals->setEnabled(OriginalsModule && DocumentsPanel->isVisible() && documents
                            && IsWindowRegistered(wcDocOriginalsList));
    if (!documents)
        SupportedActions.Remove<TDBFCommonDocInfo>();
    else if (!SupportedActions.Contains<TDBFCommonDocInfo>())
        SupportedActions.Add<TDBFCommonDocInfo>();
    TDBExtGrid* grid = focusedGrid() == AccomplicesGrid ? AccomplicesGrid : TasksGrid;
    TIBQuery* q = focusedTasksQuery()->Query();
    const bool rows = q->Active() && !q->IsEmpty();
    acTaskStagesList->setEnabled(rows);
    acTaskStagesListII->setEnabled(rows);
    // The answers window may not be there yet: the commands wait for it.
    for (QAction* a : {acTaskDocuments, acPersonalTaskDocuments})
        a->setEnabled(rows && IsWindowRegistered(wcTaskDocuments));
    // Several chosen rows enable both stage commands without a look at the current row's fields.
    const bool several = grid->SeveralRowsChosen();
    for (QAction* a : {acChangeStageAsManager, acChangeStageAsExecutive}) {
        bool enabled = several;
        if (!several && rows) {
            // A missing field and a null both count as not set, so neither blocks the command.
            const auto flag = [q](const char* name) {
                TField* f = q->FindField(QString::fromLatin1(name));
                return f && !f->IsNull() && f->AsInteger() != 0;
            };
            // Tag 1 marks the executive's command, anything else the manager's. With no lock, no
            // closed mark and a map of 6 the command is enabled; a map that is 0, null or absent
            // disables it, since no stage could then be chosen.
            TField* map = q->FindField(ComponentTag(a) == 1 ? QStringLiteral("CX_EXECUTIVE_TASK_STAGES_MAP")
                                                            : QStringLiteral("CX_MANAGER_TASK_STAGES_MAP"));
            enabled = !flag("IS_LOCKED_BY_CHILD") && !flag("IS_CLOSED_DOCS") && map && !map->IsNull()
                      && map->AsInt64() != 0;
        }
        a->setEnabled(enabled);
    }
}

void TTasksAccForm::acTaskStagesListExecute()
{
    stages_->ShowCourseOfExecution();
}

void TTasksAccForm::acChangeStateExecute(QAction* sender)
{
    stages_->ChangeStage(sender);
}

void TTasksAccForm::acTaskDocumentsExecute(QAction* sender)
{
    stages_->ShowTaskDocuments(sender);
}

void TTasksAccForm::acTaskContentTemplateExecute()
{
    TRichTextEditorData data;
    data.Caption = _strTaskContentTemplateCaption;
    data.ContentCaption = _strTaskContentTemplateCaption;
    data.IconIndex = 39;
    data.MaxLength = 100;
    data.SetText(TaskContentTemplate);
    // Taken after SetText, so that IsModified compares with the template as it was shown.
    data.SaveOriginal();
    // Only a confirmed and real change goes on; it is redrawn at once but reaches the settings
    // only through SaveSettings.
    if (ShowMessageEditor(this, &data) != 1 || !data.IsModified())
        return;
    TaskContentTemplate = data.GetText();
    UpdateTasksContent();
}

// ---- Export and analysis ----------------------------------------------------------------------

void TTasksAccForm::TasksGridDataExport(QObject* sender)
{
    ShowFormGridDataExport(this, qobject_cast<TDBExtGrid*>(sender));
}

void TTasksAccForm::TasksGridDataAggregate(QObject* sender)
{
    auto* grid = qobject_cast<TDBExtGrid*>(sender);
    // The filter box is read into the filter first, so the analysis covers what a refresh would
    // show; invalid values stop it.
    if (!grid || !ShowAggregatePreview.IsRegistered() || !ValidateFilters(Filters))
        return;
    const TAggregatePreviewArgs args = FormGridAggregateArgs(this, grid);
    // The analysis' errors reach the user; the register stays as it was.
    try {
        ShowAggregatePreview(args);
    } catch (const EIBError& error) {
        ProcessDatabaseError(LocalDataModule, error, kCallerCode, this, {}, true);
    } catch (const std::exception& error) {
        ShowMessageBox(this, QString::fromUtf8(error.what()), MB_OK | MB_ICONERROR);
    }
}

void TTasksAccForm::ReturnedTo()
{
    // Concerns the task list whichever grid had the focus.
    TasksGrid->RefreshShownList();
}
