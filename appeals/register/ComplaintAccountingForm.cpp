/*
 * Runs the register window of citizens' appeals: a list of appeals, the questions of the current
 * appeal, the tasks that belong to them and a text pane with task contents. Statements come from
 * query_, which syncQueryState brings up to date from the grids, filters and switches before a
 * text is built. QueryData opens or refreshes the lists from the focused level down; afterwards
 * row moves reach DetailDataAfterScroll, which starts timers that reopen the dependent lists.
 * Reading and writing use separate transactions, and work done through WriteQuery is committed
 * before the lists are read. Panes, printouts and task commands are passed on to panes_,
 * printouts_ and taskOperations_.
 */
#include "appeals/register/ComplaintAccountingForm.h"

#include "appeals/register/AppealsLocalCounts.h"
#include "appeals/register/ComplExtendedFilterConditions.h"
#include "appeals/register/ComplaintsFilterBox.h"
#include "appeals/register/ComplaintsHandOver.h"
#include "appeals/register/ComplaintsRegisterCommands.h"
#include "appeals/register/ComplaintsRegisterRows.h"
#include "appeals/register/ComplaintsRegisterColumns.h"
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
#include "framework/forms/DetailPanels.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DialogActions.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/grid/DetachLists.h"
#include "registers/RegisterColumns.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/HardMultiSelector.h"
#include "framework/pickers/MultiDataSelectorForm.h"
#include "framework/pickers/ListWindowParts.h"
#include "lookups/CommonListLookUps.h"
#include "registers/DocumentsDeletion.h"
#include "lookups/Disr.h"
#include "registers/RegJournalsChoice.h"
#include "lookups/Shsr.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"
#include "properties/AddPropertyColumns.h"
#include "properties/ColumnPartParams.h"
#include "reports/engine/CardsSelector.h"
#include "reports/engine/Periodselectorrep.h"
#include "settings/DefaultFormTemplate.h"
#include "settings/FormTemplateSaver.h"
#include "settings/RecordActionsLog.h"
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
#include "tasks/registers/DocumentTaskConditions.h"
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

#include <tuple>

namespace {

// Ties the texts below to one resource group and is undefined straight after them, so the short
// name does not leak into the rest of the file.
#define RS(text) ResourceString("ComplaintAccounting", text)
const ResourceString _strRoradozuroTitle = RS("Реєстр звернень громадян");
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
const ResourceString _strDocumentDupC = RS("Ви дійсно бажаєте дублювати обраний документ?");
#undef RS

// Also handed to the base class in the constructor's initialiser list, so it has to exist before
// the form's own members do.
const QString kSettingsName = QStringLiteral("ComplaintAccounting");
const QString kContentSQL =
    QStringLiteral("SELECT * FROM COMPL$GETCOMPLAINTCONTENT(:CONTENTTYPE,:CONTENTELEMENTID,:CONTENTTEMPLATE)");
// Passed along with the database errors and counts of this register; deletion has a code of its
// own below.
constexpr std::int32_t kCallerCode = 0xB000;
constexpr std::int32_t kDeleteCode = 0x1B002;
// Longer than the pause of the detail lists, so when both timers start together the lists are
// reopened before the contents are read.
constexpr int kContentDelay = 150;
// The detail lists follow their master after a short pause of its moves.
constexpr int kDetailDelay = 60;

} // namespace

QString TComplaintAccountingForm::DefaultTaskContentTemplate()
{
    // One function serves the constructor and both the reading and the writing of the settings. If
    // the two sides used different defaults, a template equal to one of them could come back
    // changed.
    return QStringLiteral("\t[FULLDATE] - [AUTHOR]\r\n[CONTENT]\r\n");
}

// The order in the body matters: the window and its grids first, then the filter, then the query
// object built on that filter, then the queries the grids show. QuickFilter is built before the
// filter exists, so it receives a function that fetches the filter when needed and not a reference
// to it.
TComplaintAccountingForm::TComplaintAccountingForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                                   bool modal, TDBFormFilter* openParams)
    : TJournalRegisterForm(owner, database, transaction, -1, modal, openParams, kSettingsName,
                           {_strRoradozuroTitle, QStringLiteral("0"), false}),
      QuickFilter(*this, [this]() -> TRoradozuroFilter& { return *RoradozuroFilter; },
                  [this] { RefreshRecords(Variant(), nullptr, true); })
{
    setObjectName(QStringLiteral("ComplaintAccountingForm"));
    HelpContext = 3;
    // The starting values of the tasks filter and the content type are the same numbers that
    // readRegisterSettings and writeRegisterSettings use as defaults.
    TasksFilter = 319;
    TaskContentType = 65;
    TaskContentTemplate = DefaultTaskContentTemplate();

    // Creates the grids and buttons on which the lines below rely; setting the active control or a
    // grid handler before it would use pointers that are not filled yet.
    buildWindow();
    SetActiveControl(RoradozuroGrid);
    BuildComplaintsRegisterActions(*this);
    BuildComplaintsRegisterMenus(*this);

    // Without a database the check is skipped and the module counts as absent. The version has to
    // match exactly: a result other than puvEqual counts as absent too.
    OriginalsModulePresent = database && CheckProgramUnitVersion(database, QStringLiteral("ORIG2"), 1) == puvEqual;

    // Filters, the pointer the base class works with, and RoradozuroFilter name the same object.
    // It is kept for the life of the window and changed in place, because the query object made
    // next is built on it.
    RoradozuroFilter = new TRoradozuroFilter(LocalDataModule, Settings.StoreKind != 0);
    Filters = RoradozuroFilter;
    query_ = std::make_unique<ComplaintsRegisterQuery>(*RoradozuroFilter);

    // Appeals under a higher organisation's control are drawn red, and so are external tasks.
    RoradozuroGrid->OnGetCellParams = rz::grid::RedWhereOne("HIGH_CONTROL");
    TasksGrid->OnGetCellParams = rz::grid::RedWhereOne("IS_EXTERNAL");
    // Colours a single cell and not the row: the result code of a question whose
    // DIRECTLY_BY_PERSONAL_RECEPTION is 1.
    QuestionsGrid->OnGetCellParams = [](TDBExtGrid* grid, TDBExtGridColumn* column, int row, TGridCellParams& params) {
        TIBQuery* q = grid->DataSet();
        if (!q || q->IsEmpty() || !column || column->FieldName != QStringLiteral("CONSIDERATION_RESULT_CODE"))
            return;
        TField* f = q->FindField(QStringLiteral("DIRECTLY_BY_PERSONAL_RECEPTION"));
        // Reads the value of the row being drawn. The dataset's current record would be wrong
        // here, since the grid paints many rows while one is current.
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
                // The sender is the grid that raised the event; if it were something else,
                // qobject_cast would give null and GridDataAggregate would return at once.
                RunUserAction(this, [this, sender] { GridDataAggregate(qobject_cast<TDBExtGrid*>(sender)); });
            };

    if (GetApplicationSettings().DateMaskedEdit)
        QuickFilter.SetDateMask(DateEditMask);

    SupportedActions.Add(TDBActionGroup::Register)
        .Add<TDBFAddRecord>()
        .Add<TDBFAdvFiltering>()
        .Add<TDBFQuestionsCount>()
        .Add<TDBFDeclarantsCount>()
        .Add<TDBFRegJournals>()
        .Add<TDBFAddRegJournals>();

    // Without a database the query pointers stay unset, which is why the methods below test
    // AppealsQuery or WriteQuery before they use them.
    if (LocalDataModule && LocalDataModule->Database()) {
        AppealsQuery = LocalDataModule->AddQuery(true, true, 0);
        QuestionsQuery = LocalDataModule->AddQuery(true, true, 2);
        TasksQuery = LocalDataModule->AddQuery(true, true, 2);
        TasksContentQuery = LocalDataModule->AddQuery(true, true, 2);
        WriteQuery = LocalDataModule->AddQuery(false, false, 0);
        // The statements every opening runs (the list, its journals, the cooperative tasks) are
        // prepared once a session and kept for the next window.
        for (TEXIBQuery* q : {AppealsQuery, WriteQuery})
            q->Query()->SetKeepPrepared(true);
        AppealsQuery->Query()->SetKeyFields(QStringLiteral("COMPLAINT_ID"));
        QuestionsQuery->Query()->SetKeyFields(QStringLiteral("COMPL_QUESTION_ID"));
        // Two fields make the key, because one task can have several parts and each part is a row
        // of its own.
        TasksQuery->Query()->SetKeyFields(QStringLiteral("TASK_ID;TASK_PART_ID"));
        // The questions' statement takes its appeal from the current appeal, in the analysis too.
        QuestionsQuery->Query()->SetMasterSource(AppealsQuery->Query());
        // These lists are reopened whenever the current row changes, and a wait cursor would
        // flicker at each move.
        for (TEXIBQuery* q : {QuestionsQuery, TasksQuery, TasksContentQuery})
            q->Query()->ShowWaitCursor = false;
        // This statement is fixed, with its three parameters changing; the texts of the other
        // lists are rebuilt in QueryData from the visible columns and the filter.
        TasksContentQuery->Query()->SetSQLText(kContentSQL);
        RoradozuroGrid->SetDataSet(AppealsQuery->Query());
        QuestionsGrid->SetDataSet(QuestionsQuery->Query());
        TasksGrid->SetDataSet(TasksQuery->Query());
        // The lists read what others have committed by the time a statement runs, and with nowait
        // a lock conflict is reported at once instead of blocking the window.
        LocalDataModule->GetTransaction()->Params() = {QStringLiteral("read"), QStringLiteral("read_committed"),
                                                       QStringLiteral("rec_version"), QStringLiteral("nowait")};
        // Writing has its own transaction, so it can be committed or rolled back while the lists
        // stay open in theirs.
        WriteQuery->Transaction()->Params() = {QStringLiteral("write"), QStringLiteral("read_committed"),
                                               QStringLiteral("rec_version"), QStringLiteral("nowait")};
        // The contents query is left out: no list depends on its row.
        for (TEXIBQuery* q : {AppealsQuery, QuestionsQuery, TasksQuery})
            q->Query()->AfterScroll = [this](TIBQuery* dataSet) { DetailDataAfterScroll(dataSet); };
    }

    // The remembered journals are restored before the caption is made, since the caption is about
    // them.
    Journals.Restore();
    UpdateJournalsCaption();
}

TComplaintAccountingForm::~TComplaintAccountingForm()
{
    // Both timers lead to methods that reopen queries, so they are stopped before the lists are
    // taken from the grids. The queries and grids are passed in matching order: appeals,
    // questions, tasks.
    TasksContentTimer->stop();
    detailTimer_->stop();
    DetachLists({AppealsQuery, QuestionsQuery, TasksQuery}, {RoradozuroGrid, QuestionsGrid, TasksGrid});
}

// ---- Building ---------------------------------------------------------------------------------

void TComplaintAccountingForm::buildWindow()
{
    // The window is put together from the inside out, because each splitter takes two finished
    // panes. The contents go under the questions, the tasks beside that pair, and the result under
    // the appeals list. Hiding DetailPanel therefore hides the questions, the tasks and the
    // contents together.
    setWindowTitle(_strRoradozuroTitle);
    resize(ScaleValue(743), ScaleValue(396 + 36));
    setMinimumWidth(ScaleValue(747));

    RoradozuroBox = new QGroupBox(_strRoradozuroBox);
    RoradozuroBox->setObjectName(QStringLiteral("RoradozuroBox"));
    RoradozuroPanel = makeListPanel("RoradozuroPanel", FilterBox, RoradozuroBox, 206);

    QuestionsGridPanel = makeBoxPane("QuestionsGridPanel", QuestionsBox, "QuestionsBox", _strQuestionsBox);

    TasksContentBox = new QGroupBox(_strTasksContentBox);
    TasksContentBox->setObjectName(QStringLiteral("TasksContentBox"));
    ResolutionsMemo = new QTextEdit(TasksContentBox);
    ResolutionsMemo->setObjectName(QStringLiteral("ResolutionsMemo"));
    ResolutionsMemo->setReadOnly(true);
    // The text can be clicked and copied from but is skipped by the Tab key, which moves on
    // between the lists.
    ResolutionsMemo->setFocusPolicy(Qt::ClickFocus);
    // Qt then emits a signal in place of opening the standard menu of a text field.
    ResolutionsMemo->setContextMenuPolicy(Qt::CustomContextMenu);
    // With the bar in place at all times the lines keep their width, so a longer text does not
    // wrap anew when a bar appears.
    ResolutionsMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    (new QVBoxLayout(TasksContentBox))->addWidget(ResolutionsMemo);
    ResolutionsPanel = rz::forms::MakePane("ResolutionsPanel", TasksContentBox);
    // The contents, the tasks and the whole detail panel start hidden; readRegisterSettings opens
    // those that were open when the settings were saved.
    ResolutionsPanel->setVisible(false);

    QSplitter* questionsSplitter =
        rz::forms::MakePanelSplitter(Qt::Vertical, "ResolutionsSplitter", QuestionsGridPanel, ResolutionsPanel, 3);
    // Pairs the pane with its splitter, so that the pane's extent can be read, saved and given
    // back under one object. The tasks and the questions get the same below.
    panes_.Contents = rz::forms::TDetailPanel(questionsSplitter, ResolutionsPanel);
    QuestionsPanel = rz::forms::MakePane("QuestionsPanel", questionsSplitter);
    QuestionsPanel->setMinimumSize(ScaleValue(350), ScaleValue(70));

    TasksPanel = makeBoxPane("TasksPanel", TasksGroupBox, "TasksGroupBox", _strTasksBox);
    TasksPanel->setMinimumWidth(ScaleValue(100));
    TasksPanel->setVisible(false);

    QSplitter* executivesSplitter =
        rz::forms::MakePanelSplitter(Qt::Horizontal, "ExecutivesSplitter", QuestionsPanel, TasksPanel, 3);
    panes_.Tasks = rz::forms::TDetailPanel(executivesSplitter, TasksPanel);
    executivesSplitter->setSizes({ScaleValue(500), ScaleValue(238)});
    // Moving a splitter changes how far the window and its panes may still shrink, so the limits
    // are worked out again after each move.
    connect(executivesSplitter, &QSplitter::splitterMoved, this, [this] { UpdateSizeLimits(); });
    DetailPanel = rz::forms::MakePane("DetailPanel", executivesSplitter);
    DetailPanel->setMinimumHeight(ScaleValue(110));
    DetailPanel->setVisible(false);
    // The room under the questions decides whether the task contents may be shown.
    rz::forms::FollowResizes(DetailPanel, [this] { panes_.UpdateContentsSwitch(); });

    QSplitter* detailSplitter =
        rz::forms::MakePanelSplitter(Qt::Vertical, "DetailSplitter", RoradozuroPanel, DetailPanel, 3);
    panes_.Questions = rz::forms::TDetailPanel(detailSplitter, DetailPanel);
    detailSplitter->setSizes({ScaleValue(260), ScaleValue(110)});
    connect(detailSplitter, &QSplitter::splitterMoved, this, [this] { UpdateSizeLimits(); });

    makeMainPanel(detailSplitter);
    // Has to follow the boxes made above, because each grid is placed inside one of them.
    buildGrids();
    layOutWindowWith({{&AddButton, "AddButton"}, {&DuplicateButton, "DuplicateButton"}, {&EditButton, "EditButton"},
                      {&DeleteButton, "DeleteButton"}, {&OriginalsButton, "OriginalsButton"},
                      {&AnswersButton, "AnswersButton"}, {&CloseButton, "CloseButton"}});

    // Wraps the call in a timer that DetailDataAfterScroll restarts at each move, so a run of
    // quick moves ends in one reading of the contents. The detail lists get a timer of the same
    // make below.
    TasksContentTimer = (new rz::forms::TRowFollower(this, kContentDelay, [this] { UpdateTasksContent(); }))->Timer();
    FlashTimer = new QTimer(this);
    FlashTimer->setSingleShot(true);
    FlashTimer->setInterval(500);
    detailTimer_ = (new rz::forms::TRowFollower(this, kDetailDelay, [this] { RefreshDetails(); }))->Timer();
}

void TComplaintAccountingForm::buildGrids()
{
    // The second list names fields that are needed whether or not the user shows a column for
    // them: HIGH_CONTROL decides the red rows and ACCESS_RIGHTS is read by editRecord. Removing
    // one breaks its reader, not the grid.
    RoradozuroGrid = makeListGrid(RoradozuroBox, "RoradozuroGrid", "C.COMPLAINT_ID AS COMPLAINT_ID",
                          "C.REG_JOURNAL_ID,C.HIGH_CONTROL,C.COMPLAINT_STATE AS COMPL_STATE,C.COMPLAINT_KIND AS KIND,"
                          "C.DIRECT_TO_ID,AR.ACCESS_RIGHTS,CURRENT_DATE",
                          true);
    // The numbers 0, 1 and 2 of the three grids are the ones FocusLevel returns and QueryData uses
    // as statement kinds.
    SetComponentTag(RoradozuroGrid, 0);
    QuestionsGrid = makeListGrid(QuestionsBox, "QuestionsGrid", "COMPL_QUESTION_ID",
                         "Q.COMPLAINT_ID,Q.DIRECTLY_BY_PERSONAL_RECEPTION,Q.COMPL_QUESTION_FILLING_PHASE", false);
    SetComponentTag(QuestionsGrid, 1);
    // This list carries TASK_STAGE_CONTENT for the data hint of the stage column and IS_EXTERNAL
    // for the red rows, along with the AR fields that hold rights to the stages and terms of the
    // task.
    TasksGrid = makeListGrid(TasksGroupBox, "TasksGrid", "P.TASK_PART_ID",
                     "L.IS_EXTERNAL,L.COMPLAINT_ID,L.COMPL_QUESTION_ID,P.REG_JOURNAL_ID,P.TASK_ID,P.EXECUTIVE_CLASS,"
                     "P.TASK_EXECUTIVE_NAME,P.TASK_STAGE_CONTENT,P.IS_LOCKED_BY_CHILD,AR.MANAGER_TASK_STAGES_MAP,"
                     "AR.CX_MANAGER_TASK_STAGES_MAP,AR.MANAGER_TERM_CHANGES_MAP,AR.CX_MANAGER_TERM_CHANGES_MAP,"
                     "AR.MANAGER_TS_DATE_RESTRICTION,AR.EXECUTIVE_TASK_STAGES_MAP,AR.CX_EXECUTIVE_TASK_STAGES_MAP,"
                     "AR.EXECUTIVE_TS_DATE_RESTRICTION,P.TASK_STAGE_TYPE,P.TASK_PART_PARAMS,CS.CLOSED AS IS_CLOSED_DOCS",
                     true);
    SetComponentTag(TasksGrid, 2);
    // Several tasks chosen enable the stage commands whatever the current task.
    connect(TasksGrid, &TDBExtGrid::ChosenRowsChanged, this, [this] { TaskActionsUpdate(); });

    // Fills columnTags_ too, from which syncQueryState later works out the joins that the visible
    // columns need. The lines below look columns up by name, so the declaration has to come first.
    DeclareComplaintsRegisterColumns(RoradozuroGrid, QuestionsGrid, TasksGrid, columnTags_);
    // The spare columns show additional properties of the appeals, their questions and tasks.
    for (const auto& [grid, count, objects] :
         {std::tuple{RoradozuroGrid, 5, 2}, std::tuple{QuestionsGrid, 3, 4}, std::tuple{TasksGrid, 3, 64}})
        for (int i = 1; i <= count; ++i)
            BindAddPropertyColumn(FindExtColumn(grid, QStringLiteral("AP%1").arg(i)), Database, objects, 1);
    for (const char* date : {"COMPLAINT_DATE", "EXECUTE_DATE", "FIRST_CONSIDERATION_DATE", "MAIN_CLOSE_DATE",
                             "FINAL_CLOSE_DATE", "FIRST_OFFICIAL_DATE", "PARENT_EXECUTE_DATE",
                             "PARENT_CONSIDERATION_DATE"})
        BindTimeStampColumn(FindExtColumn(RoradozuroGrid, QString::fromLatin1(date)));
    // The column is used without a test for null, so it must stay among the declared columns of
    // the tasks grid.
    FindExtColumn(TasksGrid, QStringLiteral("TASK_STAGE_TYPE"))->OnDataHintShow =
        [this](TDBExtGrid* grid, TDBExtGridColumn* column, int row, TDataHintParams& params, bool& processed) {
            TaskStageDataHintShow(grid, column, row, params, processed);
        };
}

// ---- Focus and the questions grid -------------------------------------------------------------

bool TComplaintAccountingForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == RoradozuroGrid || watched == QuestionsGrid || watched == TasksGrid) {
        // Put off until the event loop runs again: when one grid loses the focus the next one has
        // not received it yet, and the commands would be judged by a state between the two.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            QTimer::singleShot(0, this, [this] { TaskActionsUpdate(); });
    }
    // F7 is the affair cover's everywhere but in the tasks list, where it is the course of
    // execution of the task: the list takes the key before the window's shortcut sees it.
    if (watched == TasksGrid && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F7 && key->modifiers() == Qt::NoModifier) {
            // Accepting the ShortcutOverride tells Qt to send the key to the list as a normal
            // KeyPress instead of running the window's shortcut. The action is then run on the
            // KeyPress alone, so one press does not run it twice.
            event->accept();
            if (event->type() == QEvent::KeyPress) {
                // The row may have changed since the commands were last updated, so their state is
                // renewed before isEnabled is asked.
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
            // The contents may belong to a question, so they are read again once the user enters
            // the questions list.
            if (ResolutionsPanel->isVisible())
                RunUserAction(this, [this] { UpdateTasksContent(); });
        } else {
            SupportedActions.Add<TDBFQuestionsCount>().Add<TDBFDeclarantsCount>();
        }
    }
    // The focus branches above fall through to here, so the base class still sees those events; F7
    // alone is swallowed.
    return TDBExtForm::eventFilter(watched, event);
}

int TComplaintAccountingForm::FocusLevel() const
{
    // Gives 0 for the appeals list and also when the focus is outside the three grids, for
    // instance in the filter box. A refresh started from there treats the appeals as the list in
    // use.
    return isFocused(QuestionsGrid) ? 1 : isFocused(TasksGrid) ? 2 : 0;
}

// ---- Filters and statements -------------------------------------------------------------------

bool TComplaintAccountingForm::ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters)
{
    // The cast gives null for a null pointer or another kind of filter, and the base class then
    // decides. A matching filter is copied into the existing object, because Filters and query_
    // were set up with that object.
    if (auto* given = dynamic_cast<TRoradozuroFilter*>(params)) {
        RoradozuroFilter->Assign(*given);
        return true;
    }
    return TDBExtForm::ApplyParamsToFilters(params, filters);
}

bool TComplaintAccountingForm::ValidateFilters(TDBFormFilter*)
{
    // Not a mere test: it reads the fields of the quick filter into the filter object. A false
    // result means the input could not be taken, and the callers in this form then stop.
    return QuickFilter.Read(*RoradozuroFilter);
}

void TComplaintAccountingForm::ApplyFilters(TDBFormFilter*)
{
    // The opposite direction of ValidateFilters: the filter's values are put into the fields.
    QuickFilter.Show(*RoradozuroFilter);
}

void TComplaintAccountingForm::ClearFilters()
{
    TDBExtForm::ClearFilters();
    // The button is freed, stripped of its picture and bound again after the action's update, so
    // that it shows the action as it is with the extended filter cleared.
    UnbindActionButton(AdvFilteringButton);
    AdvFilteringButton->setIcon(QIcon());
    acAdvFiltering->Update();
    BindPictureButton(AdvFilteringButton, acAdvFiltering);
}

bool TComplaintAccountingForm::ShowExtendedFilter()
{
    // The quick fields are read first, so what the user has typed but not yet applied is in the
    // filter before the dialog opens.
    if (!ValidateFilters(Filters))
        return false;
    return ShowComplExtendedFilter(this, RoradozuroFilter->ExtendedFilter, Database, 0) == 1;
}

bool TComplaintAccountingForm::IsExtendedFilterActive()
{
    // The filter is created after the window and its actions, so a question asked in between finds
    // a null pointer and gets false.
    return RoradozuroFilter && RoradozuroFilter->ExtendedFilter.IsActive();
}

void TComplaintAccountingForm::syncQueryState() const
{
    // Copies the present state of the window into the query object. BuildQueryText and
    // SetQueryParams both call it first, so a text and its parameters are made from the same
    // journals, columns and switches. It may be const because it changes what query_ points to,
    // not the form.
    ComplaintsRegisterQuery& q = *query_;
    q.Journals = IntegerListText(LastJournals);
    // The masks depend on the grids' columns and their tags, so a table needed by a hidden column
    // alone does not have to be joined.
    q.AppealsJoinMask = rz::grid::ColumnsJoinMask(RoradozuroGrid, columnTags_, 1);
    q.QuestionsJoinMask = rz::grid::ColumnsJoinMask(QuestionsGrid, columnTags_, 1);
    q.TasksJoinMask = rz::grid::ColumnsJoinMask(TasksGrid, columnTags_, 1);
    q.AppealsOrderBy = RoradozuroGrid->GetOrderByClause();
    q.QuestionsOrderBy = QuestionsGrid->GetOrderByClause();
    q.TasksOrderBy = TasksGrid->GetOrderByClause();
    q.TasksFilterWord = TasksFilter;
    // Checked one after another, with the current tasks as the answer when none of the other three
    // switches is on.
    q.OwnTasks = acShowAllTasks->isChecked()    ? ComplaintsRegisterQuery::TOwnTasks::All
                 : acShowMainTasks->isChecked() ? ComplaintsRegisterQuery::TOwnTasks::Main
                 : acShowAddTasks->isChecked()  ? ComplaintsRegisterQuery::TOwnTasks::Additional
                                                : ComplaintsRegisterQuery::TOwnTasks::Current;
    q.ByQuestionTasks = acByQuestionTasks->isChecked();
    // The spare columns are numbered from 1 and the arrays from 0, so index 0 is served by column
    // AP1.
    const auto join = [](const TDBExtGrid* grid, std::size_t i, const char* journal, const char* object) {
        return BuildAddPropertyJoinSQL(grid, QStringLiteral("AP%1").arg(i + 1), QString::fromLatin1(journal),
                                       QString::fromLatin1(object));
    };
    for (std::size_t i = 0; i < q.AppealsPropertyJoins.size(); ++i)
        q.AppealsPropertyJoins[i] = join(RoradozuroGrid, i, "C.REG_JOURNAL_ID", "C.COMPLAINT_ID");
    // One loop fills the joins of two lists, so the tasks' array must be at least as long as the
    // questions'. Both grids have three spare columns, AP1 to AP3.
    for (std::size_t i = 0; i < q.QuestionsPropertyJoins.size(); ++i) {
        q.QuestionsPropertyJoins[i] = join(QuestionsGrid, i, "Q.REG_JOURNAL_ID", "Q.COMPL_QUESTION_ID");
        q.TasksPropertyJoins[i] = join(TasksGrid, i, "P.REG_JOURNAL_ID", "P.TASK_ID");
    }
}

QString TComplaintAccountingForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                                 TFilterConditions conditions, TJoins joins, const QString& extraCondition)
{
    // Without this the text could be built from the columns, sorting or journals of an earlier
    // call.
    syncQueryState();
    QString sql;
    query_->BuildQueryText(fields, orderBy == TOrderBy::With, queryKind.Code(), conditions == TFilterConditions::With,
                           joins == TJoins::All, extraCondition, sql);
    return sql;
}

void TComplaintAccountingForm::SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant&, const Variant&)
{
    // Only the appeals' statement takes its parameters from the filter. The questions and tasks
    // have theirs bound from the master's row in openDetail.
    if (!query || queryKind.List() != 0)
        return;
    syncQueryState();
    query_->SetQueryParams([query](const QString& name) { return query->FindParam(name); });
}

// ---- Journals -------------------------------------------------------------------------------

void TComplaintAccountingForm::UpdateJournalsCaption()
{
    // Without a database there is nothing to look the journals up with, so the window keeps its
    // plain title.
    if (!WriteQuery) {
        setWindowTitle(_strRoradozuroTitle);
        return;
    }
    Journals.Update(*WriteQuery->Query());
    // The look-up may have started the write transaction; it is ended here so that it does not
    // stay open while the window waits for the user.
    if (WriteQuery->Transaction()->Active())
        WriteQuery->Transaction()->Commit();
}

void TComplaintAccountingForm::refreshJournals()
{
    UpdateJournalsCaption();
}

void TComplaintAccountingForm::DoOtherAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    // Journal commands are tried first; what is left is compared with print and preview, and other
    // classes are ignored.
    if (doJournalAction(actionClass))
        return;
    if (actionClass == TDBActionClass(typeid(TDBFPrint)) || actionClass == TDBActionClass(typeid(TDBFPrintPreview)))
        ShowRegisterCardReport(printouts_.RegisterCardArgs(actionClass));
}

void TComplaintAccountingForm::acMakeAddControlCardsExecute()
{
    printouts_.MakeAddControlCards();
}

void TComplaintAccountingForm::acAnswerNumberExecute()
{
    if (!isActiveWindow())
        return;
    // Drops the chosen rows, so that the command concerns the current appeal. With an empty list
    // the id stays empty and the window is opened without one.
    RoradozuroGrid->clearSelection();
    Variant id;
    if (HasRows(AppealsQuery))
        RoradozuroGrid->GetRecordId(id);
    ShowComplAnswerNumbering(this, id, Database);
}

void TComplaintAccountingForm::acAnswerNumberUpdate()
{
    // Three conditions have to hold: the window is active, the list has rows and the numbering
    // window is registered. This is why activation and deactivation lead here through
    // TaskActionsUpdate.
    acAnswerNumber->setEnabled(isActiveWindow() && HasRows(AppealsQuery) && ShowComplAnswerNumbering.IsRegistered());
}

// The commands that only the active register offers follow the activation.
void TComplaintAccountingForm::Activate()
{
    TaskActionsUpdate();
}

void TComplaintAccountingForm::Deactivate()
{
    TaskActionsUpdate();
}

void TComplaintAccountingForm::GridDataAggregate(TDBExtGrid* grid)
{
    // Reading the filter first makes the analysis follow what the quick fields show now.
    if (!grid || !ValidateFilters(Filters))
        return;
    ShowAggregatePreview(FormGridAggregateArgs(this, grid));
}

// ---- Data cycle -------------------------------------------------------------------------------

QList<std::pair<QPushButton*, QAction*>> TComplaintAccountingForm::recordButtons() const
{
    return {{AddButton, acAddRecord}, {DuplicateButton, acDuplicateRecord}, {EditButton, acEditRecord},
            {DeleteButton, acDeleteRecord}};
}

TRegisterForm::TSearchButtons TComplaintAccountingForm::searchButtons() const
{
    return {FindButton, ClearFilterButton, AdvFilteringButton};
}


// Prepares the cooperative tasks either for the chosen journals or for one appeal and returns
// false if the database refused. By then the work has been rolled back and the user told, so a
// caller has just to stop.
bool TComplaintAccountingForm::runCooperativeTaskCreation(const Variant& appealId, bool wholeJournals)
{
    TIBQuery* q = WriteQuery->Query();
    try {
        if (wholeJournals)
            DocumentTaskConditions::PrepareJournalsCooperativeTasks(*q, LastJournals, CurrentJournal.Key);
        else
            DocumentTaskConditions::PrepareDocumentCooperativeTasks(*q, 3, appealId);
        // Opening the query runs the statement; its rows are not needed, hence the immediate
        // close.
        q->Open();
        q->Close();
        // The lists read through another transaction that sees committed data, so without this
        // commit the tasks just made would be missing from them.
        WriteQuery->Transaction()->Commit();
    } catch (const EIBError& error) {
        rollbackWork();
        ProcessDatabaseError(LocalDataModule, error, kCallerCode, this, {}, isVisible());
        return false;
    }
    return true;
}

// Reopens a dependent list for the master's current row. Errors are left to the callers, which
// catch them. Where both lists are opened, the questions go first, because the tasks are bound
// from the current question.
void TComplaintAccountingForm::openDetail(TEXIBQuery* detail, TEXIBQuery* master)
{
    TIBQuery* q = detail->Query();
    TIBQuery* m = master->Query();
    // The old rows belong to another master row, so they go even when the list cannot be opened
    // again. An empty statement means that QueryData has not built one yet, and the list then
    // stays closed.
    q->Close();
    if (q->SQL().join(QString()).trimmed().isEmpty())
        return;
    BindFromRow(q, m);
    q->Open();
}

// Offers or withdraws the commands that need an appeal. QueryData passes true when the appeals
// list has rows and false when it is empty or has failed to open.
void TComplaintAccountingForm::updateRecordGroup(bool present)
{
    // The registration-control card and its preview join the group once their dialog is there.
    if (present && ShowRegisterCardReport.IsRegistered())
        SupportedActions.Add(TDBActionGroup::Printing);
    else
        SupportedActions.Remove<TDBFPrint>().Remove<TDBFPrintPreview>();
    if (present)
        SupportedActions.Add(TDBActionGroup::RecordCommands)
            .Add<TDBFDuplicateRecord>()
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
    // From here on the form's own actions follow, switched one by one, since they are not part of
    // the SupportedActions set.
    acMakeAffair->setEnabled(present);
    // The cover's followers, each only once the window or dialog it opens is there.
    acMakeAddControlCards->setEnabled(present && ShowAddControlCardReport.IsRegistered());
    if (present)
        acAnswerNumberUpdate();
    else
        acAnswerNumber->setEnabled(false);
    // The three task commands open the same window and so share one condition.
    const bool tasks = present && IsWindowRegistered(wcTasksAcc);
    for (QAction* a : {acSelfTasks, acExternalTasks, acAllTasks})
        a->setEnabled(tasks);
    // The originals list of an appeal, once its window is there.
    acOriginals->setEnabled(present && IsWindowRegistered(wcDocOriginalsList));
}

// Reads the lists again from the focused level: 0 stands for the appeals and everything below
// them, 1 for the questions and tasks, 2 for the tasks with a refresh of both masters. A list is
// either refreshed in place or closed, given a new statement and opened again.
void TComplaintAccountingForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool rebuild)
{
    if (!AppealsQuery)
        return;
    offerAddingByJournal();
    // Rows of an earlier journal must not stay on screen, so all four queries are closed. The
    // message is shown, and the run ended, if the window is visible.
    if (!CurrentJournal.HasValue()) {
        for (TEXIBQuery* q : {AppealsQuery, QuestionsQuery, TasksQuery, TasksContentQuery})
            q->Query()->Close();
        if (isVisible()) {
            ShowMessageBox(this, Shsr::_strDontSelectRegJournal, MB_ICONERROR);
            return;
        }
    }
    TWaitCursor cursor(crSQLWait);
    const int level = FocusLevel();
    // A pending timer would reopen the detail lists on top of this run.
    detailTimer_->stop();
    Variant currentAppeal;
    // Asked when the user works in the questions or tasks. The cooperative tasks are then prepared
    // for that appeal, while a run from the appeals list prepares them for the whole journals.
    if (level > 0)
        RoradozuroGrid->GetRecordId(currentAppeal);
    if (!LastJournals.isEmpty() && !runCooperativeTaskCreation(currentAppeal, level == 0))
        return;
    RoradozuroGrid->clearSelection();
    // Holds back drawing while the lists are in between states. Each return below calls resume
    // first, and a new exit has to do the same.
    const auto resume = holdListDrawing(RoradozuroGrid, level == 0);
    TIBQuery* appeals = AppealsQuery->Query();
    TIBQuery* questions = QuestionsQuery->Query();
    TIBQuery* tasks = TasksQuery->Query();
    TEXIBQuery* focused = level == 2 ? TasksQuery : AppealsQuery;
    // A refresh in place needs an open list with a refresh statement; a requested rebuild, a
    // closed list or an empty RefreshSQL leads to a full opening.
    const bool refreshMode =
        !rebuild && focused->Query()->Active() && !focused->Query()->RefreshSQL().join(QString()).trimmed().isEmpty();
    // A hidden pane costs nothing: its statement is not built and its list is not opened.
    const bool details = DetailPanel->isVisible();
    const bool withTasks = details && TasksPanel->isVisible();
    // Appeals: any database error withdraws the record group.
    try {
        TEXIBQuery* lists[] = {AppealsQuery, QuestionsQuery, TasksQuery};
        // Closes the lists from the focused level down, sparing the one to be refreshed. With
        // level 1 and a refresh, the appeals stay open as the master, the questions stay open to
        // be refreshed and the tasks are closed.
        for (int i = 0; i < 3; ++i)
            if (lists[i]->Query()->Active() && i >= level && !(refreshMode && i == level))
                lists[i]->Query()->Close();
        // Gives a list two statements: the full one with its sorting, and one for refreshing,
        // which has the 0x10000 flag added to the kind and no sorting. For the questions the kinds
        // are 1 and 0x10001. Both use the same field list, so refreshed rows match the opened
        // ones.
        const auto statements = [this](TEXIBQuery* list, TDBExtGrid* grid, int kind) {
            ApplyAddPropertyColumns(grid);
            const QString fields = grid->GetQueryFields();
            list->Query()->SetSQLText(BuildQueryText(fields, TOrderBy::With, TQueryKind::FromCode(kind),
                                                     TFilterConditions::With, TJoins::OfVisibleColumns, {}));
            list->Query()->RefreshSQL() = QStringList{BuildQueryText(fields, TOrderBy::Without,
                                                                     TQueryKind::FromCode(kind | 0x10000),
                                                                     TFilterConditions::With, TJoins::OfVisibleColumns, {})};
        };
        // A refresh keeps the appeals' statement and its parameters. The statements of the lists
        // below are built anew even then, because those lists were closed above.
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
        // The transaction is rolled back, and the record commands are withdrawn since there is no
        // reliable current appeal to apply them to.
        if (LocalDataModule->GetTransaction()->Active())
            LocalDataModule->GetTransaction()->Rollback();
        updateRecordGroup(false);
        resume();
        ProcessDatabaseError(LocalDataModule, error, kCallerCode, this, {}, isVisible());
        return;
    }
    // A second block, because a failure here concerns the dependent lists: the appeals are already
    // open, so the error is reported without a rollback and without withdrawing the record
    // commands.
    try {
        if (details && level <= 1) {
            if (level == 1 && refreshMode)
                questions->Refresh();
            else
                openDetail(QuestionsQuery, AppealsQuery);
        }
        if (withTasks) {
            if (level == 2 && refreshMode) {
                // After work on a task the rows above it may show changed dates or states, so both
                // masters are refreshed too, from the top down.
                appeals->Refresh();
                questions->Refresh();
                tasks->Refresh();
            } else {
                // A full reopening of the tasks from their own list still refreshes the masters
                // afterwards, in place, so that their current rows are kept.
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
    // Opening the lists moves their current rows and may start the timer through
    // DetailDataAfterScroll. The lists are up to date already, so the extra reading is called off.
    detailTimer_->stop();
    updateRecordGroup(!appeals->IsEmpty());
    TaskActionsUpdate();
    if (level == 0 && !appeals->IsEmpty()) {
        Variant& filterKey = Filters->Key;
        // A key left in the filter wins over the argument. It is copied here because the next
        // lines empty the filter's key, so it moves the list once and not at every later refresh.
        const Variant target = filterKey.IsEmpty() ? key : filterKey;
        if (!filterKey.IsEmpty())
            filterKey = Variant();
        // The dependent lists were opened for the row that was current before the move, so they
        // are opened again for the located appeal. With the detail panel hidden the move alone is
        // enough.
        if (!target.IsEmpty() && appeals->Locate(QStringLiteral("COMPLAINT_ID"), target) && details) {
            openDetail(QuestionsQuery, AppealsQuery);
            if (withTasks)
                openDetail(TasksQuery, QuestionsQuery);
            detailTimer_->stop();
        }
        if (isVisible())
            RoradozuroGrid->setFocus();
    }
    // A running timer will read the contents by itself soon, so they are read here when none is
    // pending. The query is closed first so that the old text is not taken for the current one.
    if (ResolutionsPanel->isVisible() && !TasksContentTimer->isActive() && level <= 1) {
        TasksContentQuery->Query()->Close();
        UpdateTasksContent();
    }
    resume();
    // The lists were reopened while drawing was held, so the grids are brought back to their
    // queries' current rows.
    QuestionsGrid->SyncCurrentRecord();
    TasksGrid->SyncCurrentRecord();
}

std::int32_t TComplaintAccountingForm::GetCurrentRecordId()
{
    // 0 means that there is no current appeal.
    return HasRows(AppealsQuery) ? IntOf(AppealsQuery->Query(), "COMPLAINT_ID") : 0;
}

void TComplaintAccountingForm::RefreshDetails()
{
    // Called by the detail timer once the moves have stopped; it reopens the lists below the
    // current appeal.
    detailTimer_->stop();
    if (!AppealsQuery || !DetailPanel->isVisible())
        return;
    TIBQuery* q = QuestionsQuery->Query();
    // The questions are neither open nor have a statement, so QueryData has not prepared them yet
    // and there is nothing to follow.
    if (!q->Active() && q->SQL().join(QString()).trimmed().isEmpty())
        return;
    try {
        openDetail(QuestionsQuery, AppealsQuery);
        if (TasksPanel->isVisible())
            openDetail(TasksQuery, QuestionsQuery);
    } catch (const EIBError& error) {
        ProcessDatabaseError(LocalDataModule, error, kCallerCode, this, {}, isVisible());
    }
    // Reopening the questions counts as a move of their rows and can start this same timer again;
    // without the stop the method could keep calling itself through it.
    detailTimer_->stop();
    QuestionsGrid->SyncCurrentRecord();
    TasksGrid->SyncCurrentRecord();
}

// Answers a move in one of the three lists in three steps: the commands, the dependent lists, the
// contents. It starts timers instead of reading at once, so holding down an arrow key does not run
// a query for each row passed.
void TComplaintAccountingForm::DetailDataAfterScroll(TIBQuery* dataSet)
{
    // The hand-over follows the current appeal, the stage changes the current task.
    if (dataSet == TasksQuery->Query() || dataSet == AppealsQuery->Query())
        TaskActionsUpdate();
    // The detail lists follow their master a moment after it stops moving.
    if (DetailPanel->isVisible() && (dataSet == AppealsQuery->Query() || dataSet == QuestionsQuery->Query())) {
        // A moved question concerns the tasks, so their pane has to be shown and their list open.
        // A moved appeal concerns the questions, which have to be open. While QueryData has them
        // closed, the timer is not started.
        if (dataSet == QuestionsQuery->Query()) {
            if (TasksPanel->isVisible() && TasksQuery->Query()->Active())
                detailTimer_->start();
        } else if (QuestionsQuery->Query()->Active()) {
            detailTimer_->start();
        }
    }
    if (!QuestionsPanel->isVisible())
        return;
    // Two bits of the content type tell whose contents are shown. The default 65 shifted right
    // gives 32, whose lowest two bits are 0, so the contents follow the appeal; 67 gives 1 for the
    // question, 69 gives 2 for the task.
    const int scope = (TaskContentType >> 1) & 3;
    TEXIBQuery* source = scope == 0 ? AppealsQuery : scope == 1 ? QuestionsQuery : TasksQuery;
    if (dataSet != source->Query())
        return;
    TasksContentTimer->stop();
    if (ResolutionsPanel->isVisible()) {
        // The text of the former row is removed at once, before the pause, so that it does not
        // stand beside the new row.
        TasksContentQuery->Query()->Close();
        ResolutionsMemo->clear();
        TasksContentTimer->start();
    }
}

// ---- Panes ------------------------------------------------------------------------------------

void TComplaintAccountingForm::SetQuestionsVisible(bool visible)
{
    panes_.SetQuestionsVisible(visible);
}

bool TComplaintAccountingForm::FormCanResize(int newWidth, int newHeight) const
{
    return panes_.FormCanResize(newWidth, newHeight);
}

bool TComplaintAccountingForm::DetailPanelCanResize(int newHeight) const
{
    return panes_.DetailPanelCanResize(newHeight);
}

void TComplaintAccountingForm::UpdateSizeLimits()
{
    panes_.UpdateSizeLimits();
}

void TComplaintAccountingForm::showEvent(QShowEvent* event)
{
    TDBExtForm::showEvent(event);
    // The layout settles after the show event, so the limits are taken from the final sizes one
    // turn of the event loop later.
    QTimer::singleShot(0, this, [this] { UpdateSizeLimits(); });
}

void TComplaintAccountingForm::SetTasksContentVisible(bool visible)
{
    panes_.SetTasksContentVisible(visible);
}

void TComplaintAccountingForm::SetTasksVisible(bool visible)
{
    panes_.SetTasksVisible(visible);
}

bool TComplaintAccountingForm::paneSwitchActs(QAction* viewSwitch)
{
    // The view switches act in the register the user works in, or while its settings restore it
    // hidden; a switch run for a register in the background keeps its pane and its check.
    if (!isVisible() || isActiveWindow() || QApplication::activeWindow() == window())
        return true;
    // Qt has already flipped the check by the time the action runs, so flipping it again restores
    // it. setChecked does not emit triggered, and the command is not run a second time.
    viewSwitch->setChecked(!viewSwitch->isChecked());
    return false;
}

void TComplaintAccountingForm::acQuestionsViewExecute()
{
    if (paneSwitchActs(acQuestionsView))
        SetQuestionsVisible(acQuestionsView->isChecked());
}

void TComplaintAccountingForm::acTasksViewExecute()
{
    if (paneSwitchActs(acTasksView))
        SetTasksVisible(acTasksView->isChecked());
}

void TComplaintAccountingForm::acTasksContentViewExecute()
{
    if (paneSwitchActs(acTasksContentView))
        SetTasksContentVisible(acTasksContentView->isChecked());
}

void TComplaintAccountingForm::acChangeTasksFilterExecute(QAction* action)
{
    // The filter word is part of the state that statements are built from, so the changed bit
    // calls for a rebuild and not for a refresh of the rows in place.
    takeTasksFilterBit(action);
    RefreshRecords(Variant(), nullptr, true);
}

void TComplaintAccountingForm::updateTasksCaption()
{
    // Tests the switches one by one and falls back to the current tasks. With the main-control and
    // by-question switches on, the title becomes " Доручення основного контролю по питанню ".
    const QString mode = acShowMainTasks->isChecked()  ? QString(_strMainExecutives)
                         : acShowAddTasks->isChecked() ? QString(_strAddExecutives)
                         : acShowAllTasks->isChecked() ? QString(_strAllExecutives)
                                                       : QString(_strCurrentExecutives);
    const QString scope = acByQuestionTasks->isChecked() ? QString(_strExecutivesByQuesion) : QString(_strExecutivesByComplaint);
    TasksGroupBox->setTitle(u' ' + mode + u' ' + scope + u' ');
}

void TComplaintAccountingForm::acShowMainTasksExecute()
{
    // Takes the mode from the checked switches, not from the action that ran. A hidden window
    // changes its caption and leaves the reading of data for later.
    updateTasksCaption();
    if (isVisible())
        RefreshRecords(Variant(), nullptr, true);
}

void TComplaintAccountingForm::ChangeTaskContentExecute(QAction* action)
{
    panes_.ChooseContent(action);
}

void TComplaintAccountingForm::ChangeTaskContentUpdate()
{
    panes_.ShowContentChoice();
}

void TComplaintAccountingForm::acTaskContentTemplateExecute()
{
    // The contents are read again if the dialog was confirmed; the template itself is changed in
    // place.
    if (EditTaskContentTemplate(this, TaskContentTemplate))
        UpdateTasksContent();
}

void TComplaintAccountingForm::UpdateTasksContent()
{
    panes_.UpdateContents();
}

// ---- Record actions and counts ----------------------------------------------------------------

void TComplaintAccountingForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    // Deletion works on the chosen rows, so they are kept for it alone. The other commands concern
    // the current row, and the selection is dropped to make that plain.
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
    // The focused list decides which table's history is shown. For a task, GetRecordId fills id
    // before it is converted, and a missing key is passed as 0.
    Variant id;
    if (FocusLevel() == 1)
        ShowRecordActionsLog(this, QStringLiteral("COMPLAINT_QUESTIONS"), QuestionsGrid->GetRecordId(id));
    else if (FocusLevel() == 2)
        ShowRecordActionsLog(this, QStringLiteral("TASK_PARTS"),
                             Variant(TasksGrid->GetRecordId(id).IsEmptyOrNull() ? 0 : id.ToInt()));
    else
        ShowRecordActionsLog(this, QStringLiteral("RORADOZURO"), RoradozuroGrid->GetRecordId(id));
}

void TComplaintAccountingForm::deleteRecords()
{
    // Describes the appeals for the shared deletion routine. The prefix C in the list key and in
    // the check is the alias of the appeals in the list's statement, so the two have to change
    // together.
    rz::lookups::TDocumentsDeletion deletion;
    deletion.Table = QStringLiteral("RORADOZURO");
    deletion.KeyField = QStringLiteral("COMPLAINT_ID");
    deletion.ListKeyField = QStringLiteral("C.COMPLAINT_ID");
    deletion.DependsCheck = QStringLiteral("COMPL$CANDELETECOMPLAINTPART(C.COMPLAINT_ID)");
    deletion.CallerCode = kDeleteCode;
    deleteChosenDocuments(deletion);
}

// Serves adding, duplicating and editing. Adding needs no current row; the other two take the
// appeal's id and rights from the list.
void TComplaintAccountingForm::editRecord(TDBActionClass actionClass)
{
    const bool add = actionClass == TDBActionClass(typeid(TDBFAddRecord));
    const bool duplicate = actionClass == TDBActionClass(typeid(TDBFDuplicateRecord));
    // The question is asked if the user's settings want it, and the second button is the default,
    // so a stray Enter does not make a copy.
    if (duplicate && GetApplicationSettings().Confirmations.DuplicateRecord
        && ShowMessageBox(this, _strDocumentDupC, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    TSimpleDocEditData data;
    data.Action = actionClass;
    data.RegJournal.Assign(CurrentJournal);
    if (!add) {
        if (!HasRows(AppealsQuery))
            return;
        RoradozuroGrid->GetRecordId(data.Id);
        data.ACCESS_RIGHTS = IntOf(AppealsQuery->Query(), "ACCESS_RIGHTS");
        // Opened from the questions list, the card gets the question's id too. A duplicate does
        // not, since the chosen question belongs to the original appeal.
        if (!duplicate && FocusLevel() == 1 && HasRows(QuestionsQuery))
            QuestionsGrid->GetRecordId(data.QuestionId.Key);
        // The tasks of this appeal are prepared before its card reads them; if that fails, the
        // user has been told already and the card is not opened.
        if (!runCooperativeTaskCreation(data.Id, false))
            return;
    }
    const int result = ShowComplaintEditor(data, this, Database, nullptr);
    showCardResult(result, data.RefreshMode, data.Id);
}

void TComplaintAccountingForm::RoradozuroGridDblClick()
{
    OpenFromList(acOriginals);
}

void TComplaintAccountingForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    // The count has to match the filter as typed, so the fields are read before the statement is
    // built.
    if (!ValidateFilters(Filters) || !WriteQuery)
        return;
    // Holds no value when the command is not one of the counts for the focused list, and the
    // method then does nothing.
    const std::optional<TAppealsLocalCount> count = TAppealsLocalCount::Of(actionClass, FocusLevel());
    if (!count || !currentJournalChosen())
        return;
    tellCount(action, [&](TIBQuery& q) {
        const int level = count->Level;
        // Counting the records of a dependent list uses that list's own statement, bound to its
        // master's current row: level 1 counts the questions of the current appeal, level 2 the
        // tasks under the current question. Other counts run over the appeals' statement with the
        // filter's parameters.
        if (count->Records && level > 0) {
            q.SetSQLText(BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without,
                                         TQueryKind::FromCode(level), TFilterConditions::With, TJoins::OfVisibleColumns, {}));
            BindFromRow(&q, (level == 1 ? AppealsQuery : QuestionsQuery)->Query());
        } else {
            q.SetSQLText(BuildQueryText(count->MainListSelect({}), TOrderBy::Without, qkList, TFilterConditions::With,
                                         TJoins::OfVisibleColumns, {}));
            SetQueryParams(&q, qkList, Variant(), Variant());
        }
    }, kCallerCode);
}

// ---- Task operations --------------------------------------------------------------------------

void TComplaintAccountingForm::TaskActionsUpdate()
{
    // The common point for refreshing command states: focus changes, activation, row moves, chosen
    // tasks and QueryData all come here.
    taskOperations_.UpdateActions();
    acAnswerNumberUpdate();
}

void TComplaintAccountingForm::acTaskStagesListExecute()
{
    taskOperations_.ShowStagesList();
}

void TComplaintAccountingForm::acChangeStateExecute(QAction* action)
{
    taskOperations_.ChangeStage(action);
}

void TComplaintAccountingForm::acToExecuteExecute()
{
    // Asked again: the key may come before the row's state has reached the command.
    TaskActionsUpdate();
    if (acToExecute->isEnabled())
        taskOperations_.HandOver();
}

void TComplaintAccountingForm::acTasksExecute(QAction* action)
{
    taskOperations_.ShowTasks(action);
}

void TComplaintAccountingForm::acTaskDocumentsExecute(QAction* action)
{
    taskOperations_.ShowTaskDocuments(action);
}

void TComplaintAccountingForm::acAllDocMaterialsExecute()
{
    taskOperations_.ShowAllMaterials();
}

void TComplaintAccountingForm::TasksGridDblClick()
{
    if (!HasRows(TasksQuery))
        return;
    // The double click concerns the row under the cursor, so rows chosen earlier are dropped and
    // the commands are judged again for that row. With Ctrl held the task opens for reading;
    // otherwise its course of execution opens, if that command is allowed.
    TasksGrid->clearSelection();
    TaskActionsUpdate();
    if (QApplication::keyboardModifiers() & Qt::ControlModifier)
        ShowTaskReadOnly();
    else if (acTaskStagesList->isEnabled())
        acTaskStagesList->trigger();
}

void TComplaintAccountingForm::ShowTaskReadOnly()
{
    taskOperations_.ShowTaskReadOnly();
}

void TComplaintAccountingForm::TaskStageDataHintShow(TDBExtGrid* grid, TDBExtGridColumn* column, int row,
                                                     TDataHintParams& params, bool& processed)
{
    // The column shows the type of the stage while the hint adds its content, a field that
    // buildGrids requests for this purpose without a column. The result tells the grid whether the
    // hint was handled.
    processed = AppendFieldToDataHint(grid, column, row, QStringLiteral("TASK_STAGE_CONTENT"), params);
}

void TComplaintAccountingForm::acOriginalsExecute()
{
    taskOperations_.ShowOriginals();
}

// ---- Printing and transfer --------------------------------------------------------------------

TComplaintsRegisterPrinter& TComplaintAccountingForm::Printer()
{
    return printouts_.Printer();
}


void TComplaintAccountingForm::DoReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    printouts_.ShowReportDialog(actionClass, action);
}

void TComplaintAccountingForm::acMakeAffairExecute()
{
    printouts_.MakeAffairCovers();
}

void TComplaintAccountingForm::transferChosenDocuments()
{
    // The base class's hook for the transfer ends in the same method as the form's own command.
    ChangeRegJournal();
}

// The leading colons in the call pick the free function; without them the name would find this
// method, which takes no arguments.
void TComplaintAccountingForm::ChangeRegJournal()
{
    ::ChangeRegJournal(transferRequest());
}


// ---- Title of the current row -----------------------------------------------------------------

bool TComplaintAccountingForm::GetDocumentTitle(QString& title, TDBExtGrid* grid, QString* typeText,
                                                std::int32_t* accessRights, bool withoutExecutive)
{
    return taskOperations_.GetDocumentTitle(title, grid, typeText, accessRights, withoutExecutive);
}

// ---- Settings ---------------------------------------------------------------------------------

TDBExtGrid* TComplaintAccountingForm::mainGrid() const { return RoradozuroGrid; }

// Gives the base class the query with the write transaction, not the one that shows the list.
TEXIBQuery* TComplaintAccountingForm::workQuery() const { return WriteQuery; }

QList<QPushButton*> TComplaintAccountingForm::mainButtons() const
{
    // Lists the same buttons, in the same order, as buildWindow lays them out.
    return {AddButton, DuplicateButton, EditButton, DeleteButton, OriginalsButton, AnswersButton, CloseButton};
}

std::unique_ptr<TBaseRegistryController> TComplaintAccountingForm::defaultTemplate(TBaseRegistryController& store)
{
    return defaultTemplateOn(store);
}

void TComplaintAccountingForm::loadFormSettings(TBaseRegistryController* store)
{
    // The property columns of the three lists read their descriptions through shared look-ups.
    TAddPropertyColumnsReading reading;
    // The object above has to live until this call returns, as the columns are read during it.
    TJournalRegisterForm::loadFormSettings(store);
}

std::array<std::pair<QString, rz::forms::TDetailPanel*>, 3> TComplaintAccountingForm::paneExtents()
{
    // Reading and writing of the settings both go through this table, so a name cannot differ
    // between them. The pointers lead to the members of panes_, and changes made through them are
    // lasting.
    return {{{QStringLiteral("QuestionsHeight"), &panes_.Questions},
             {QStringLiteral("ResolutionsHeight"), &panes_.Contents},
             {QStringLiteral("ExecutivesWidth"), &panes_.Tasks}}};
}

void TComplaintAccountingForm::readRegisterSettings(TBaseRegistryController& store)
{
    // Restores what writeRegisterSettings saves. A value that is not in the store leaves the
    // window as it was or takes the default, so an older or empty store is accepted.
    store.ReadStringDef(QStringLiteral("TaskContentTemplate"), TaskContentTemplate, DefaultTaskContentTemplate());
    // The panes take their saved extents when they are shown, so the sizes come before the views.
    if (SaveFlags & sfSize)
        for (auto& [name, pane] : paneExtents())
            if (store.ValueExists(name))
                pane->Extent = ScaleValue(store.ReadInteger(name));
    if (SaveFlags & sfElements) {
        // Triggers the switch when the saved state differs from the present one. Triggering flips
        // the check and runs the command, so doing it with equal states would turn the pane the
        // wrong way.
        const auto toggle = [&store](const char* name, QAction* action) {
            if (store.ValueExists(QString::fromLatin1(name)) && store.ReadBool(QString::fromLatin1(name)) != action->isChecked())
                action->trigger();
        };
        // The detail panel comes first, because the contents and the tasks are panes inside it.
        toggle("ShowQuestions", acQuestionsView);
        toggle("ShowResolutions", acTasksContentView);
        toggle("ShowExecutives", acTasksView);
        if (store.ValueExists(QStringLiteral("ShowMainExecutives"))) {
            // 0 is what the saving writes for the main-control tasks: it restores them.
            const int value = store.ReadInteger(QStringLiteral("ShowMainExecutives"));
            // Reads back the number made by writeRegisterSettings: 0 for main, 1 for additional, 2
            // for current and 4 for all tasks, with 3 or more taken as all. A negative number
            // leaves the switches alone.
            QAction* own = value == 0 ? acShowMainTasks : value == 1 ? acShowAddTasks : value == 2 ? acShowCurrentTasks
                           : value > 2 ? acShowAllTasks : nullptr;
            if (own) {
                // Set without triggering, which would run the command as well; the caption is then
                // brought up to date by hand.
                own->setChecked(true);
                updateTasksCaption();
            }
        }
        // Three outcomes: true selects the tasks of the appeal, false those of the question, and a
        // missing value leaves the present choice.
        if (store.ValueExists(QStringLiteral("ExecutivesByComplaint")) && store.ReadBool(QStringLiteral("ExecutivesByComplaint")))
            acByComplaintTasks->setChecked(true);
        else if (store.ValueExists(QStringLiteral("ExecutivesByComplaint")))
            acByQuestionTasks->setChecked(true);
        store.ReadIntegerDef(QStringLiteral("TaskContentType"), TaskContentType, 65);
    }
    if (SaveFlags & sfMainFilters) {
        store.ReadIntegerDef(QStringLiteral("TasksFilter"), TasksFilter, 319);
        // Marks the actions by the filter word just read; without it the menu would show the state
        // before the reading.
        showTasksFilter();
    }
    // Called last, when the content type has its restored value, so that the menu shows the right
    // choice.
    ChangeTaskContentUpdate();
}

void TComplaintAccountingForm::writeRegisterSettings(std::uint8_t flags, TBaseRegistryController& store)
{
    store.WriteStringDef(QStringLiteral("TaskContentTemplate"), TaskContentTemplate, DefaultTaskContentTemplate());
    // Sizes are stored unscaled and scaled again on reading, so they fit a screen with another
    // scale: at one and a half times, a pane of 165 is saved as 110.
    if (flags & sfSize)
        for (auto& [name, pane] : paneExtents())
            store.WriteInteger(name, UnscaleValue(pane->Size()));
    if (flags & sfElements) {
        store.WriteBool(QStringLiteral("ShowQuestions"), acQuestionsView->isChecked());
        store.WriteBool(QStringLiteral("ShowResolutions"), acTasksContentView->isChecked());
        store.WriteIntegerDef(QStringLiteral("TaskContentType"), TaskContentType, 65);
        store.WriteBool(QStringLiteral("ShowExecutives"), acTasksView->isChecked());
        // With the switches excluding one another the sum is one of 1, 2 and 4, or 0 when none of
        // these three is on, which stands for the main-control tasks.
        store.WriteInteger(QStringLiteral("ShowMainExecutives"), (acShowAddTasks->isChecked() ? 1 : 0)
                                                                      + (acShowCurrentTasks->isChecked() ? 2 : 0)
                                                                      + (acShowAllTasks->isChecked() ? 4 : 0));
        store.WriteBool(QStringLiteral("ExecutivesByComplaint"), acByComplaintTasks->isChecked());
    }
    if (SaveFlags & sfMainFilters)
        store.WriteIntegerDef(QStringLiteral("TasksFilter"), TasksFilter, 319);
}
