/*
 * Runs the register window of incoming documents: a filtered list on top, and below it the content
 * of the chosen row beside the executives of its tasks. The constructor builds the widgets first,
 * then the actions and menus, and last the queries, which stay null without a database. QueryData
 * drives the cycle: it takes SQL from BuildQueryText, fed by syncQueryState with the state of
 * grids and journals, opens or refreshes the lists and then binds the tasks to the document row.
 * Moving in a list restarts a short timer that ends in ContentUpdate, and the bits of ContentType
 * decide which list it follows and what is read. Reading goes through the window's read
 * transaction, while titles, journal checks and prepared tasks use ServiceQuery with its own
 * transaction.
 */
#include "documents/incoming/register/IncomingDocumentsAccForm.h"

#include "documents/incoming/register/IncomingJournalTransfer.h"
#include "documents/incoming/register/IncomingRegisterCommands.h"
#include "documents/incoming/register/IncomingRegisterColumns.h"
#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/RegisterRows.h"
#include "framework/foundation/Windowservice.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DetailPanels.h"
#include "framework/forms/DialogActions.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/grid/DetachLists.h"
#include "registers/RegisterColumns.h"
#include "framework/pickers/ListWindowParts.h"
#include "registers/DocumentsDeletion.h"
#include "lookups/Disr.h"
#include "lookups/Shsr.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"
#include "properties/AddPropertyColumns.h"
#include "properties/ColumnPartParams.h"
#include "settings/FormTemplateSaver.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Clientactions.h"
#include "shell/Csr.h"
#include "shell/Editorlaunchers.h"
#include "shell/Mainimages.h"
#include "shell/Messageeditor.h"
#include "shell/Reportdialoglaunchers.h"
#include "shell/Systemversionchecker.h"
#include "shell/Windowdispatcher.h"
#include "tasks/registers/DocumentTaskConditions.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "settings/RecordActionsLog.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

namespace {

#define RS(text) ResourceString("IncomingDocAccounting", text)
const ResourceString _strIncomingTitle = RS("Реєстр вхідних документів");
const ResourceString _strDocumentsBox = RS("Перелік вхідних документів");
const ResourceString _strTasksBox = RS("Виконавці за дорученнями по документу");
const ResourceString _strTasksBoxHint = RS("Перелік виконавців за дорученнями по документу");
#undef RS

const QString kSettingsName = QStringLiteral("IncomingDocAccounting");
// Goes along with the work statements and error reports of this window; the deletion of documents
// carries kDeleteCode instead.
constexpr std::int32_t kCallerCode = 0xB014;

// "Type number від date, correspondent" of the document row the query stands on.
QString documentTitle(TIBQuery* q)
{
    // The four-argument arg() replaces all markers in one pass, so a type name or correspondent
    // that itself contains "%1" is left as it is. The query must have selected these four fields.
    // Trimming drops the blank left at the edges when a part is empty.
    return QStringLiteral("%1 %2 від %3, %4")
        .arg(q->FieldByName(QStringLiteral("DOC_TYPE_NAME")).AsString(),
             q->FieldByName(QStringLiteral("INCOMING_DOC_INDEX")).AsString(),
             DateToStr(q->FieldByName(QStringLiteral("INCOMING_DOC_DATE")).AsDateTime()),
             q->FieldByName(QStringLiteral("CORRESPONDENT_NAME")).AsString())
        .trimmed();
}
constexpr std::int32_t kDeleteCode = 0x1B014;
// The pause between the last move in the followed list and the reading of its content, so that
// running through rows with the arrow keys doesn't start a statement per row.
constexpr int kContentDelay = 150;
constexpr int kButtonsRow = 31;

} // namespace

QString TIncomingDocumentsAccForm::DefaultTaskContentTemplate()
{
    // The names in brackets are placeholders in the text sent to the content statement as
    // CONTENTTEMPLATE. The same text is the default that the settings are read and written
    // against.
    return QStringLiteral("\t[FULLDATE] - [AUTHOR]\r\n[CONTENT]\r\n");
}

TIncomingDocumentsAccForm::TIncomingDocumentsAccForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                                     bool modal, TDBFormFilter* openParams)
    : TJournalRegisterForm(owner, database, transaction, 56, modal, openParams, kSettingsName,
                           {_strIncomingTitle, QStringLiteral("1"), true}),
      FilterPanel(*this, [this]() -> TIncomeDocumentsFilter& { return *Filter; })
{
    SavesAsForSaving = true;
    setObjectName(QStringLiteral("IncomingDocumentsAccForm"));
    HelpContext = 54;
    TaskContentTemplate = DefaultTaskContentTemplate();

    // The order matters: the actions and menus refer to the grids and panels made by buildWindow,
    // and buildMenus connects popups to grids that must exist by then.
    buildWindow();
    BuildIncomingRegisterActions(*this);
    buildMenus();

    // Filter and Filters point to one object, so what the panel reads into Filter is what the
    // inherited code sees in Filters. FilterPanel was given a function instead of a reference
    // because this object doesn't exist while the members are being initialised; the panel must
    // not ask for it earlier.
    Filter = new TIncomeDocumentsFilter(LocalDataModule, Settings.StoreKind != 0);
    Filters = Filter;
    query_ = std::make_unique<IncomingRegisterQuery>(*Filter);
    printouts_ = std::make_unique<TIncomingRegisterPrintouts>(*this);

    // Documents under control are drawn red, and so are external tasks.
    DocumentsGrid->OnGetCellParams = rz::grid::RedWhereOne("DOC_CONTROL_TYPE");
    TasksGrid->OnGetCellParams = rz::grid::RedWhereOne("IS_EXTERNAL");
    // The export and the analysis of the list once they are there: before, their commands stay disabled.
    if (IsDataExportSettingsRegistered())
        DocumentsGrid->OnDataExport = [this](QObject*) {
            // The panel's edits reach the filter only through ValidateFilters, so it runs first,
            // and an invalid value stops the export.
            if (ValidateFilters(Filters))
                ShowFormGridDataExport(this, DocumentsGrid);
        };
    if (ShowAggregatePreview.IsRegistered())
        DocumentsGrid->OnDataAggregate = [this](QObject*) {
            RunUserAction(this, [this] {
                if (ValidateFilters(Filters))
                    ShowAggregatePreview(FormGridAggregateArgs(this, DocumentsGrid));
            });
        };

    if (GetApplicationSettings().DateMaskedEdit)
        FilterPanel.SetDateMask(DateEditMask);

    // These commands need no document row. The ones that do are added and removed by
    // updateRecordGroup after the list has been read.
    SupportedActions.Add(TDBActionGroup::Register)
        .Add<TDBFAddRecord>()
        .Add<TDBFRegJournals>()
        .Add<TDBFAddRegJournals>();
    // The extended selection once its dialog is there: before, its command stays disabled.
    if (ShowIncomingDocsExtendedFilter.IsRegistered())
        SupportedActions.Add<TDBFAdvFiltering>();

    // Without a database all four queries stay null and the window still opens. That is why the
    // methods below test the queries before using them.
    if (LocalDataModule && LocalDataModule->Database()) {
        DocumentsQuery = LocalDataModule->AddQuery(true, true, 0);
        ContentQuery = LocalDataModule->AddQuery(true, true, 2);
        TasksQuery = LocalDataModule->AddQuery(true, true, 2);
        ServiceQuery = LocalDataModule->AddQuery(false, false, 0);
        DocumentsQuery->Query()->SetKeyFields(QStringLiteral("INCOMING_DOC_ID"));
        // A task can have several parts, so the task number alone would not tell two rows of the
        // list apart.
        TasksQuery->Query()->SetKeyFields(QStringLiteral("TASK_ID;TASK_PART_ID"));
        // These two are read again as the user moves through rows, where a flashing wait cursor
        // would disturb.
        for (TEXIBQuery* q : {ContentQuery, TasksQuery})
            q->Query()->ShowWaitCursor = false;
        // The list's statement stays prepared on the connection for the next opening.
        DocumentsQuery->Query()->SetKeepPrepared(true);
        // The content statement is built once here. Later reads change just its three parameters,
        // in ContentUpdate. BuildQueryText reads the grids and query_, so both must be ready at
        // this point.
        ContentQuery->Query()->SetSQLText(BuildQueryText({}, TOrderBy::Without, TQueryKind::FromCode(IncomingRegisterQuery::kContent),
                                                         TFilterConditions::Without, TJoins::OfVisibleColumns, {}));
        DocumentsGrid->SetDataSet(DocumentsQuery->Query());
        TasksGrid->SetDataSet(TasksQuery->Query());
        // Under read committed with rec_version a reader takes the latest committed version of a
        // row even while another user is changing it, and nowait reports a lock conflict at once
        // instead of hanging the window.
        LocalDataModule->GetTransaction()->Params() = {QStringLiteral("read"), QStringLiteral("read_committed"),
                                                       QStringLiteral("rec_version"), QStringLiteral("nowait")};
        ServiceQuery->Transaction()->Params() = {QStringLiteral("write"), QStringLiteral("read_committed"),
                                                 QStringLiteral("rec_version"), QStringLiteral("nowait")};
        // Both lists report to the same handler, which finds out from the data set whether the
        // content follows that list.
        for (TEXIBQuery* q : {DocumentsQuery, TasksQuery})
            q->Query()->AfterScroll = [this](TIBQuery* dataSet) { ContentAfterScroll(dataSet); };
    }

    // The stored choice of journals has to be restored first, since RefreshJournals then checks it
    // against the database.
    Journals.Restore();
    RefreshJournals();
}

TIncomingDocumentsAccForm::~TIncomingDocumentsAccForm()
{
    // No content reading may stay pending once the lists are taken off the grids.
    ContentUpdateTimer->stop();
    DetachLists({DocumentsQuery, TasksQuery}, {DocumentsGrid, TasksGrid});
}

// ---- Building ---------------------------------------------------------------------------------

void TIncomingDocumentsAccForm::buildWindow()
{
    setWindowTitle(_strIncomingTitle);
    resize(ScaleValue(739), ScaleValue(392));

    DocumentsBox = new QGroupBox(_strDocumentsBox);
    DocumentsBox->setObjectName(QStringLiteral("DocumentsBox"));
    DocumentsPanel = makeListPanel("DocumentsPanel", FilterBox, DocumentsBox, 206);

    ContentBox = new QGroupBox;
    ContentBox->setObjectName(QStringLiteral("ContentBox"));
    ContentMemo = new QTextEdit(ContentBox);
    ContentMemo->setObjectName(QStringLiteral("ContentMemo"));
    ContentMemo->setReadOnly(true);
    ContentMemo->setContextMenuPolicy(Qt::CustomContextMenu);
    ContentMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    (new QVBoxLayout(ContentBox))->addWidget(ContentMemo);
    ContentPanel = rz::forms::MakePane("ContentPanel", ContentBox);
    ContentPanel->setMinimumWidth(ScaleValue(350));

    TasksGroupBox = new QGroupBox(_strTasksBox);
    TasksGroupBox->setObjectName(QStringLiteral("TasksGroupBox"));
    TasksGroupBox->setToolTip(_strTasksBoxHint);
    TasksPanel = rz::forms::MakePane("TasksPanel", TasksGroupBox);
    TasksPanel->setMinimumWidth(ScaleValue(100));

    QSplitter* executives = rz::forms::MakePanelSplitter(Qt::Horizontal, "ExecutivesSplitter", ContentPanel, TasksPanel, 3);
    // The two widths, 500 and 239, add up to the window's starting width of 739; the same 239 is
    // the starting extent of tasksPane_ below.
    executives->setSizes({ScaleValue(500), ScaleValue(239)});
    DetailPanel = rz::forms::MakePane("DetailPanel", executives);
    DetailPanel->setMinimumHeight(ScaleValue(110));
    // The details start hidden, and QueryData opens no tasks while they are. SetDetailsVisible
    // shows them, by command or from the stored settings.
    DetailPanel->setVisible(false);
    QSplitter* detail = rz::forms::MakePanelSplitter(Qt::Vertical, "DetailSplitter", DocumentsPanel, DetailPanel, 3);
    detail->setSizes({ScaleValue(260), ScaleValue(110)});
    // Remembers the height to give the panel when it is shown again, since a hidden pane in a
    // splitter has no size of its own to return to.
    details_ = rz::forms::TDetailPanel(detail, DetailPanel, ScaleValue(110));
    tasksPane_ = rz::forms::TDetailPanel(executives, TasksPanel, ScaleValue(239));
    makeMainPanel(detail);

    // The second list names fields the grid needs beside its visible columns. The code counts on
    // them whatever columns the user has hidden: ACCESS_RIGHTS for the card, REG_JOURNAL_ID for
    // the tasks register, DOC_CONTROL_TYPE for the colour of the row.
    DocumentsGrid = makeListGrid(DocumentsBox, "DocumentsGrid", "D.INCOMING_DOC_ID AS INCOMING_DOC_ID",
                                 "D.REG_JOURNAL_ID,D.FIRST_OFFICIAL_ID,D.DOC_CONTROL_TYPE,D.DOC_STATE,AR.ACCESS_RIGHTS,CURRENT_DATE");
    SetComponentTag(DocumentsGrid, 0);
    // TASK_ID is asked for here because the content, the task title and the key of the list need
    // it even when no visible column shows it. The two CX_ stage maps are what TaskActionsUpdate
    // names when it judges the stage commands.
    TasksGrid = makeListGrid(TasksGroupBox, "TasksGrid", "P.TASK_PART_ID",
                     "L.IS_EXTERNAL,L.INCOMING_DOC_ID,P.REG_JOURNAL_ID,P.TASK_ID,P.EXECUTIVE_CLASS,P.TASK_EXECUTIVE_NAME,"
                     "P.TASK_STAGE_CONTENT,P.IS_LOCKED_BY_CHILD,AR.MANAGER_TASK_STAGES_MAP,AR.CX_MANAGER_TASK_STAGES_MAP,"
                     "AR.MANAGER_TERM_CHANGES_MAP,AR.CX_MANAGER_TERM_CHANGES_MAP,AR.MANAGER_TS_DATE_RESTRICTION,"
                     "AR.EXECUTIVE_TASK_STAGES_MAP,AR.CX_EXECUTIVE_TASK_STAGES_MAP,AR.EXECUTIVE_TS_DATE_RESTRICTION,"
                     "P.TASK_STAGE_TYPE,P.TASK_PART_PARAMS,CS.CLOSED AS IS_CLOSED_DOCS");
    SetComponentTag(TasksGrid, 2);
    // columnTags_ is later read by syncQueryState to work out which joins the visible columns call
    // for, so the columns must be declared before a statement is built.
    DeclareIncomingRegisterColumns(DocumentsGrid, TasksGrid, columnTags_);
    // The spare columns show properties of the documents and of their tasks of incoming journals;
    // the date columns a part of their value.
    for (const auto& [grid, count, objects] : {std::tuple{DocumentsGrid, 5, 8}, std::tuple{TasksGrid, 3, 64}})
        for (int i = 1; i <= count; ++i)
            BindAddPropertyColumn(FindExtColumn(grid, QStringLiteral("AP%1").arg(i)), Database, objects, 2);
    // BindTimeStampColumn is applied by column name, so a renamed column in the declarations has
    // to be renamed here too.
    for (const char* date : {"INCOMING_DOC_DATE", "SELF_EXECUTE_DATE", "SELF_CONSIDERATION_DATE", "CLOSE_DATE",
                             "PARENT_EXECUTE_DATE", "PARENT_CONSIDERATION_DATE", "FIRST_OFFICIAL_DATE"})
        BindTimeStampColumn(FindExtColumn(DocumentsGrid, QString::fromLatin1(date)));
    // The stage's hint adds the stage's content.
    FindExtColumn(TasksGrid, QStringLiteral("TASK_STAGE_TYPE"))->OnDataHintShow =
        [](TDBExtGrid* grid, TDBExtGridColumn* column, int row, TDataHintParams& params, bool& processed) {
            processed = AppendFieldToDataHint(grid, column, row, QStringLiteral("TASK_STAGE_CONTENT"), params);
        };

    layOutWindowWith({{&AddButton, "AddButton"}, {&EditButton, "EditButton"}, {&OriginalsButton, "OriginalsButton"},
                      {&AnswersButton, "AnswersButton"}, {&DeleteButton, "DeleteButton"}, {&CloseButton, "CloseButton"}},
                     kButtonsRow);

    // The timer is kept so that ContentAfterScroll can restart it and ContentUpdate can cancel a
    // reading that is no longer needed.
    ContentUpdateTimer = (new rz::forms::TRowFollower(this, kContentDelay, [this] { ContentUpdate(); }))->Timer();
}


bool TIncomingDocumentsAccForm::GetRecordTitle(QString& title)
{
    // False comes back when there is no row, no database, a failed statement or a document deleted
    // meanwhile; in these cases title is left untouched. The callers take false as a reason to
    // stop.
    if (!HasRows(DocumentsQuery) || !ServiceQuery)
        return false;
    Variant id;
    DocumentsGrid->GetRecordId(id);
    bool found = false;
    const bool read = readOnWork(
        [&](TIBQuery& q) {
            // The row is read anew by its key because the list selects fields by its visible
            // columns and may lack the ones the title is made of.
            q.SetSQLText(QStringLiteral("SELECT D.DOC_TYPE_NAME, D.INCOMING_DOC_INDEX, D.INCOMING_DOC_DATE, D.CORRESPONDENT_NAME "
                                        "FROM INCOMING_DOCUMENTS_VIEW D WHERE D.INCOMING_DOC_ID=:ID"));
            q.ParamByName(QStringLiteral("ID")).SetValue(id);
        },
        [&](TIBQuery& q) {
            found = !q.IsEmpty();
            if (found)
                title = documentTitle(&q);
        },
        kCallerCode);
    return read && found;
}

bool TIncomingDocumentsAccForm::GetTaskTitle(QString& title, bool omitExecutive)
{
    // Works like GetRecordTitle for the task row. With omitExecutive the title names just the
    // official who gave the task, which suits a command on the whole task; otherwise it reads
    // "official => executive від date".
    if (!HasRows(TasksQuery) || !ServiceQuery)
        return false;
    TIBQuery* t = TasksQuery->Query();
    Variant part;
    TasksGrid->GetRecordId(part);
    bool found = false;
    const bool read = readOnWork(
        [&](TIBQuery& q) {
            // A row may have no part number. The condition then accepts any part of the task, and
            // the first row read gives the title. The CAST gives the parameter a type, which the
            // server can't derive from a bare IS NULL test.
            q.SetSQLText(QStringLiteral("SELECT TASK_OFFICIAL") +
                         (omitExecutive ? QString() : QStringLiteral("||' => '||TASK_EXECUTIVE_NAME")) +
                         QStringLiteral(" AS TASK_FROM, TASK_DATE FROM TASK_PARTS_VIEW P WHERE P.TASK_ID=:TASK_ID AND "
                                        "(CAST(:TASK_PART_ID AS TASK_PART_ID) IS NULL OR P.TASK_PART_ID=:TASK_PART_ID)"));
            q.ParamByName(QStringLiteral("TASK_ID")).SetAsInteger(VarToIntDef(t->FieldByName(QStringLiteral("TASK_ID")).Value(), 0));
            q.ParamByName(QStringLiteral("TASK_PART_ID")).SetValue(part);
        },
        [&](TIBQuery& q) {
            found = !q.IsEmpty();
            if (found)
                title = QStringLiteral("%1 від %2")
                            .arg(q.FieldByName(QStringLiteral("TASK_FROM")).AsString(),
                                 DateToStr(q.FieldByName(QStringLiteral("TASK_DATE")).AsDateTime()));
        },
        kCallerCode);
    return read && found;
}

void TIncomingDocumentsAccForm::ShowTaskDocuments(QAction* action)
{
    // The command works for both lists: the focused one decides whether the answers of a task or
    // of a document are shown.
    if (!isActiveWindow() || !IsWindowRegistered(wcTaskDocuments))
        return;
    const bool wholeTask = action == acTaskDocumentsII;
    const bool tasks = isFocused(TasksGrid);
    QString title;
    // For a task the whole-task command also drops the executive from the title. Without a title,
    // as when the record is gone, the window isn't opened.
    if (!(tasks ? GetTaskTitle(title, wholeTask) : GetRecordTitle(title)))
        return;
    // A filter on the stack is enough, because the code reads filter.Changed right after the
    // window call returns.
    TTaskDocumentsFilter filter(nullptr, false);
    if (tasks) {
        TasksGrid->clearSelection();
        ChooseTaskRowAnswers(filter, *TasksQuery->Query(), wholeTask);
    } else {
        filter.ObjectType = 5;
        DocumentsGrid->GetRecordId(filter.ObjectData.Key);
        DocumentsGrid->clearSelection();
    }
    filter.ObjectData.SetValue(0, Variant(title));
    OpenWindowByCode(wcTaskDocuments, this, true, &filter, nullptr, nullptr, false);
    // The list is read again just when the answers window reports a change, which spares a
    // statement after mere viewing.
    if (filter.Changed)
        RefreshRecords(Variant(), this, false);
}

void TIncomingDocumentsAccForm::TasksGridDblClick(bool withCtrl)
{
    // A double click can land on an empty list, where there is no task to open.
    if (!HasRows(TasksQuery))
        return;
    TasksGrid->clearSelection();
    if (withCtrl) {
        rz::tasks::ShowTaskReadOnly(taskList());
        return;
    }
    // The action's state may date from another row or focus, so it is judged again before it
    // decides whether the stages may open.
    TaskActionsUpdate();
    if (acTaskStagesList->isEnabled())
        acTaskStagesList->trigger();
}

void TIncomingDocumentsAccForm::ShowDocumentTasks(QAction* action)
{
    if (!isActiveWindow())
        return;
    DocumentsGrid->clearSelection();
    QString title;
    // The title doubles as a check that the document still exists; if it can't be read, the tasks
    // register isn't opened.
    if (!GetRecordTitle(title))
        return;
    TIBQuery* d = DocumentsQuery->Query();
    TTasksFilter filter(LocalDataModule, false);
    // The three task commands share this method, and the tag of the chosen one tells the register
    // which tasks to show.
    filter.DirectFrom = ComponentTag(action);
    filter.OpenMode = 1;
    // The document is handed over with its key, its title in slot 0 and its journal in slot 3. The
    // values come from the current row, so the row must not move between reading the title and
    // this line.
    filter.Document.Key = d->FieldByName(QStringLiteral("INCOMING_DOC_ID")).Value();
    filter.Document.SetValue(0, Variant(title));
    filter.Document.SetValue(1, Variant(1));
    filter.Document.SetValue(3, d->FieldByName(QStringLiteral("REG_JOURNAL_ID")).Value());
    OpenWindowByCode(wcTasksAcc, this, true, &filter, nullptr, nullptr, false);
    if (filter.Changed) {
        update();
        RefreshRecords(Variant(), nullptr, true);
    }
}

void TIncomingDocumentsAccForm::EditTaskContentTemplate()
{
    // The leading :: picks the global function; without it the name would mean this very method,
    // which takes no arguments. The content is read again only if the template was accepted, since
    // the text is formatted from it by the statement.
    if (::EditTaskContentTemplate(this, TaskContentTemplate))
        ContentUpdate();
}

rz::tasks::TRegisterTaskList TIncomingDocumentsAccForm::taskList() const
{
    // The bundle is made anew for each use and holds pointers, not copies, so it reflects the row
    // and focus of the moment. The const_cast is there because the task functions take a
    // changeable window while this method is const.
    return {const_cast<TIncomingDocumentsAccForm*>(this), TasksGrid, TasksQuery, DocumentsQuery, ServiceQuery, kCallerCode,
            IncomingRegisterQuery::kTasks};
}

void TIncomingDocumentsAccForm::TaskActionsUpdate()
{
    // The stage commands need both the focus in the tasks list and a row in it. With the focus in
    // the documents list they go off even if tasks are shown.
    const bool inTasks = isFocused(TasksGrid) && HasRows(TasksQuery);
    acTaskStagesList->setEnabled(inTasks && IsWindowRegistered(wcTaskStagesList));
    const rz::tasks::TRegisterTaskList tasks = taskList();
    acChaneStageAsExecutive->setEnabled(inTasks && rz::tasks::CanChangeTaskStage(tasks, "CX_EXECUTIVE_TASK_STAGES_MAP"));
    acChaneStageAsManager->setEnabled(inTasks && rz::tasks::CanChangeTaskStage(tasks, "CX_MANAGER_TASK_STAGES_MAP"));
    // The answers of the focused list's row, while this register is the active window and once
    // their window is there.
    const bool answers = isActiveWindow() && IsWindowRegistered(wcTaskDocuments) &&
                         (isFocused(TasksGrid) ? HasRows(TasksQuery) : HasRows(DocumentsQuery));
    acTaskDocuments->setEnabled(answers);
    // The second command means the whole task, so it makes sense only on a row of the tasks list.
    acTaskDocumentsII->setEnabled(answers && isFocused(TasksGrid));
}

// The answers, which only the active register offers, follow the activation.
void TIncomingDocumentsAccForm::Activate()
{
    TaskActionsUpdate();
}

void TIncomingDocumentsAccForm::Deactivate()
{
    TaskActionsUpdate();
}

void TIncomingDocumentsAccForm::ChangeTasksFilter(QAction* action)
{
    // TasksFilter reaches the SQL through syncQueryState, so the changed bit takes effect when the
    // tasks statement is built again and not by rereading the old one.
    takeTasksFilterBit(action);
    RefreshRecords(Variant(), nullptr, true);
}

bool TIncomingDocumentsAccForm::eventFilter(QObject* watched, QEvent* event)
{
    // The double click's own keys say whether it opens the course or the card.
    if (watched == TasksGrid->viewport() && event->type() == QEvent::MouseButtonDblClick)
        ctrlDoubleClick_ = static_cast<QMouseEvent*>(event)->modifiers() & Qt::ControlModifier;
    // The update is posted to the event loop so that isFocused is asked after the focus has
    // finished moving. Neither branch swallows the event; it goes on to the inherited filter.
    if ((watched == DocumentsGrid || watched == TasksGrid)
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        QTimer::singleShot(0, this, [this] { TaskActionsUpdate(); });
    return TDBExtForm::eventFilter(watched, event);
}

void TIncomingDocumentsAccForm::buildMenus()
{
    BuildIncomingRegisterMenus(*this);
    // An item view gets its mouse events through the viewport, so the double click is watched
    // there, while the focus events watched below belong to the grid itself.
    TasksGrid->viewport()->installEventFilter(this);
    // The stage commands are judged again as the chosen tasks change.
    connect(TasksGrid, &TDBExtGrid::ChosenRowsChanged, this, [this] { TaskActionsUpdate(); });
    for (auto [grid, popup] : {std::pair{DocumentsGrid, RoradozuroListPopupMenu}, std::pair{TasksGrid, TasksListPopupMenu}}) {
        grid->installEventFilter(this);
        // The names from a structured binding are copied into the lambda by initialisers because
        // C++17 doesn't let a lambda capture them directly.
        connect(grid, &QWidget::customContextMenuRequested, this, [this, grid = grid, popup = popup](const QPoint& at) {
            // popup() returns at once, so the actions must have their state before it is called.
            // The column, sort and count actions are shared by both grids and are pointed at the
            // grid under the mouse.
            TDBFCustomAction::UpdateAll();
            TaskActionsUpdate();
            for (TDBGActions* a : std::initializer_list<TDBGActions*>{acColManager, acSortManager, acSelRowsCount})
                a->UpdateTarget(grid);
            // For a scroll area Qt gives this position in viewport coordinates; mapping it from
            // the grid would shift the menu by the header.
            popup->popup(grid->viewport()->mapToGlobal(at));
        });
    }
    connect(ContentMemo, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ContentPopupMenu->popup(ContentMemo->mapToGlobal(at)); });
    // The event filter on the viewport runs before the view handles the double click, so
    // ctrlDoubleClick_ already holds the state of this click when the signal arrives.
    connect(TasksGrid, &QAbstractItemView::doubleClicked, this,
            [this] { RunUserAction(this, [this] { TasksGridDblClick(ctrlDoubleClick_); }); });
    // A double click edits the document, or with Ctrl opens its originals.
    connect(DocumentsGrid, &QAbstractItemView::doubleClicked, this, [this] {
        RunUserAction(this, [this] { OpenFromList(acOriginals); });
    });
}

// ---- Filters and statements -------------------------------------------------------------------

bool TIncomingDocumentsAccForm::ValidateFilters(TDBFormFilter*)
{
    // The argument is ignored: the panel is read into the window's own Filter. False means a value
    // could not be taken, and the callers then drop what they were about to do.
    return FilterPanel.Read(*Filter);
}

bool TIncomingDocumentsAccForm::CloseQuery()
{
    // An invalid value in the panel keeps the window open, and the inherited check is then not
    // asked at all.
    return ValidateFilters(Filters) && TDBExtForm::CloseQuery();
}

void TIncomingDocumentsAccForm::ApplyFilters(TDBFormFilter*)
{
    FilterPanel.Show(*Filter);
}

bool TIncomingDocumentsAccForm::ShowExtendedFilter()
{
    // The main conditions are taken from the panel first, so what the user has typed there isn't
    // lost when the filter is shown again after the dialog.
    if (!ValidateFilters(Filters))
        return false;
    return ShowIncomingDocsExtendedFilter(this, Filter->ExtendedFilter, Database, 0) == 1;
}

bool TIncomingDocumentsAccForm::IsExtendedFilterActive()
{
    // Filter is null until the constructor makes it, and a null filter counts as having no
    // extended conditions.
    return Filter && Filter->ExtendedFilter.IsActive();
}

void TIncomingDocumentsAccForm::syncQueryState() const
{
    // Copies the state of the window into the query builder. It runs before each text is built and
    // before parameters are set, so the builder holds no stale columns, order or journals. The
    // method can be const because it changes the builder, not the window.
    IncomingRegisterQuery& q = *query_;
    q.AdditionalJournals = IntegerListText(AdditionalJournals);
    // The visible columns yield one bit per join they need. The lowest bit is added by hand, so
    // that join is present even when no visible column asks for it: a mask of 6 becomes 7. The
    // tasks list has no such fixed join.
    q.DocumentsJoinMask = rz::grid::ColumnsJoinMask(DocumentsGrid, columnTags_, 0) | 1;
    q.TasksJoinMask = rz::grid::ColumnsJoinMask(TasksGrid, columnTags_, 0);
    q.DocumentsOrderBy = DocumentsGrid->GetOrderByClause();
    q.TasksOrderBy = TasksGrid->GetOrderByClause();
    q.TasksFilter = TasksFilter;
    // The array counts from 0 and the columns from 1, so entry 0 belongs to AP1. The last two
    // arguments tie the property to the journal and document of the row; the tasks below use the
    // aliases of their own statement.
    for (std::size_t i = 0; i < q.DocumentsPropertyJoins.size(); ++i)
        q.DocumentsPropertyJoins[i] = BuildAddPropertyJoinSQL(DocumentsGrid, QStringLiteral("AP%1").arg(i + 1),
                                                              QStringLiteral("D.REG_JOURNAL_ID"),
                                                              QStringLiteral("D.INCOMING_DOC_ID"));
    for (std::size_t i = 0; i < q.TasksPropertyJoins.size(); ++i)
        q.TasksPropertyJoins[i] = BuildAddPropertyJoinSQL(TasksGrid, QStringLiteral("AP%1").arg(i + 1),
                                                          QStringLiteral("P.REG_JOURNAL_ID"), QStringLiteral("P.TASK_ID"));
}

QString TIncomingDocumentsAccForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                                  TFilterConditions conditions, TJoins joins, const QString& extraCondition)
{
    // Translates the named options into the plain flags of the builder. OfVisibleColumns leaves
    // joins to the masks set just before, so the text depends on the columns shown at this moment.
    syncQueryState();
    return query_->BuildQueryText(fields, orderBy == TOrderBy::With, queryKind.Code(), conditions == TFilterConditions::With,
                                  joins == TJoins::All, extraCondition);
}

void TIncomingDocumentsAccForm::SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant&, const Variant&)
{
    // Only the main list takes its parameters from the filter. The tasks statement gets its values
    // from the document row through BindFromRow.
    if (!query || queryKind.List() != 0)
        return;
    syncQueryState();
    // The builder gets a lookup by name instead of the query, so it can ask for a parameter that a
    // given statement doesn't have.
    query_->SetQueryParams([query](const QString& name) { return query->FindParam(name); });
}

// ---- Journals ---------------------------------------------------------------------------------

void TIncomingDocumentsAccForm::refreshJournals()
{
    RefreshJournals();
}

void TIncomingDocumentsAccForm::RefreshJournals()
{
    // There is nothing to check the journals against without a database, so just the plain title
    // is set.
    if (!ServiceQuery) {
        setWindowTitle(_strIncomingTitle);
        return;
    }
    // Copies are taken before the check because it may already have changed the choice when the
    // statement fails; the handler puts them back.
    const Variant key = CurrentJournal.Key;
    const QString name = CurrentJournal.GetValue(0).ToString();
    const QString list = AdditionalJournals;
    try {
        Journals.Update(*ServiceQuery->Query());
        // The check may have ended without an open transaction, and an open one is closed so that
        // it doesn't linger until the next command.
        if (ServiceQuery->Transaction()->Active())
            ServiceQuery->Transaction()->Commit();
    } catch (const EIBError& error) {
        // The stored journals stay: a failed check must not lose the user's choice.
        rollbackWork();
        Journals.SetCurrent(key, name);
        AdditionalJournals = list;
        setWindowTitle(_strIncomingTitle);
        ProcessDatabaseError(LocalDataModule, error, kCallerCode, this, {}, true);
    }
}

void TIncomingDocumentsAccForm::DoOtherAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    // The journal commands are tried first, and what they don't recognise falls through to the
    // printing of cards.
    if (doJournalAction(actionClass))
        return;
    if (actionClass == TDBActionClass(typeid(TDBFPrint)) || actionClass == TDBActionClass(typeid(TDBFPrintPreview)))
        printouts_->ShowCardsDialog(actionClass);
}

void TIncomingDocumentsAccForm::transferChosenDocuments()
{
    ChangeDocumentsRegJournal();
}

void TIncomingDocumentsAccForm::ChangeDocumentsRegJournal()
{
    // The request is filled by the shared code for the chosen rows; this register adds its report
    // and the rules for incoming documents.
    TJournalTransferRequest request = transferRequest();
    request.ShowReport = OnShowTransferReport;
    TransferToJournal(IncomingJournalTransfer(), request);
}

// ---- Data cycle -------------------------------------------------------------------------------

TRegisterForm::TSearchButtons TIncomingDocumentsAccForm::searchButtons() const
{
    return {FilterPanel.FindButton, FilterPanel.ClearFilterButton, FilterPanel.AdvFilteringButton};
}



bool TIncomingDocumentsAccForm::runCooperativeTaskCreation(bool ofDocument)
{
    // Writes the tasks shared with other journals before they are listed. For one document it
    // takes the current row, or an empty key if the list has none; otherwise it covers the current
    // and the additional journals. False means the error has been shown and the work undone, and
    // the caller should stop.
    TIBQuery* q = ServiceQuery->Query();
    try {
        if (ofDocument) {
            Variant id;
            if (HasRows(DocumentsQuery))
                DocumentsGrid->GetRecordId(id);
            DocumentTaskConditions::PrepareDocumentCooperativeTasks(*q, 4, id);
        } else {
            DocumentTaskConditions::PrepareJournalsCooperativeTasks(*q, AdditionalJournals, CurrentJournal.Key);
        }
        // Opening is what runs the statement; its result isn't needed. The commit must follow
        // before the lists are read, since their separate transaction sees just what has been
        // committed.
        q->Open();
        q->Close();
        ServiceQuery->Transaction()->Commit();
    } catch (const EIBError& error) {
        rollbackWork();
        ProcessDatabaseError(LocalDataModule, error, kCallerCode, this, {}, isVisible());
        return false;
    }
    return true;
}

void TIncomingDocumentsAccForm::updateRecordGroup(bool present)
{
    // The two branches aren't mirror images: adding a record stays available without rows, because
    // the first document of an empty journal has to be entered somehow.
    if (present)
        SupportedActions.Add(TDBActionGroup::RecordCommands)
            .Add(TDBActionGroup::Printing)
            .Add<TDBFChangeDocRegJournal>()
            .Add<TDBFCommonDocInfo>()
            .Add<TDBFDocumentsRegistry>();
    else
        SupportedActions.Remove<TDBFEditRecord>()
            .Remove<TDBFDeleteRecord>()
            .Remove<TDBFChangeDocRegJournal>()
            .Remove<TDBFPrint>()
            .Remove<TDBFPrintPreview>()
            .Remove<TDBFCommonDocInfo>()
            .Remove<TDBFDocumentsRegistry>();
}

std::int32_t TIncomingDocumentsAccForm::GetCurrentRecordId()
{
    // 0 stands for "no record" here, so callers can't tell it from a row whose key is 0.
    return HasRows(DocumentsQuery) ? IntOf(DocumentsQuery->Query(), "INCOMING_DOC_ID") : 0;
}

void TIncomingDocumentsAccForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool rebuild)
{
    if (!DocumentsQuery)
        return;
    offerAddingByJournal();
    // Without a journal no list is allowed to keep rows of an earlier one, so all three are closed
    // before the message. The message is held back while the window isn't visible yet.
    if (!CurrentJournal.HasValue()) {
        for (TEXIBQuery* q : {DocumentsQuery, ContentQuery, TasksQuery})
            q->Query()->Close();
        if (isVisible())
            ShowMessageBox(this, Shsr::_strDontSelectRegJournal, MB_ICONERROR);
        return;
    }
    TWaitCursor cursor(crSQLWait);
    // The focus decides how much is read: 0 reloads documents, content and tasks, 1 the content
    // and tasks, 2 the tasks alone. A refresh in the tasks list thus leaves the documents list
    // where it is.
    const int start = isFocused(ContentMemo) ? 1 : isFocused(TasksGrid) ? 2 : 0;
    // Needed just when additional journals are chosen. With the focus in the tasks the current
    // document is enough; otherwise all chosen journals are prepared. After a failure nothing is
    // closed, so the old lists stay on the screen.
    if (!AdditionalJournals.isEmpty() && !runCooperativeTaskCreation(start == 2))
        return;
    DocumentsGrid->clearSelection();
    TIBQuery* documents = DocumentsQuery->Query();
    TIBQuery* tasks = TasksQuery->Query();
    // A refresh in place is possible when the focused list is open, has a refresh statement and no
    // rebuild was asked for. A change of columns, order or conditions needs rebuild, because a
    // refresh reuses the old text.
    TIBQuery* refreshed = start == 2 ? tasks : documents;
    const bool refreshable = !rebuild && refreshed->Active() && !refreshed->RefreshSQL().join(QString()).trimmed().isEmpty();
    const bool details = DetailPanel->isVisible();
    // The property columns must be applied before the fields are asked for, or the statement would
    // be built on their earlier setting. The refresh statement takes the same fields, so a reread
    // row fits the list, and it needs no order.
    const auto statements = [this](TEXIBQuery* list, TDBExtGrid* grid, int kind) {
        ApplyAddPropertyColumns(grid);
        const QString fields = grid->GetQueryFields();
        list->Query()->SetSQLText(BuildQueryText(fields, TOrderBy::With, TQueryKind::FromCode(kind), TFilterConditions::With,
                                                 TJoins::OfVisibleColumns, {}));
        list->Query()->RefreshSQL() = QStringList{BuildQueryText(fields, TOrderBy::Without,
                                                                 TQueryKind::FromCode(kind | IncomingRegisterQuery::kRefresh),
                                                                 TFilterConditions::With, TJoins::OfVisibleColumns, {})};
    };
    try {
        // The array order matches the values of start, so the loop leaves lists before it alone.
        // The content is closed whenever it is reached, the others only if they can't be
        // refreshed. With start 0 and a refreshable list just the content closes; with start 2 and
        // a rebuild just the tasks do.
        TEXIBQuery* lists[] = {DocumentsQuery, ContentQuery, TasksQuery};
        for (int i = start; i < 3; ++i)
            if (lists[i]->Query()->Active() && (i == 1 || !refreshable))
                lists[i]->Query()->Close();
        if (start == 0 && !refreshable) {
            statements(DocumentsQuery, DocumentsGrid, IncomingRegisterQuery::kDocuments);
            SetQueryParams(documents, qkList, Variant(), Variant());
        }
        // The tasks text is built again except when the tasks list itself is refreshed in place.
        // With hidden details it isn't built at all, as nobody sees the list.
        if (details && (start != 2 || !refreshable))
            statements(TasksQuery, TasksGrid, IncomingRegisterQuery::kTasks);
        if (start == 0) {
            if (refreshable)
                documents->Refresh();
            else
                documents->Open();
        }
        documents->IsEmpty();
    } catch (const EIBError& error) {
        // After a failed list the transaction is ended, so the next attempt starts in a new one,
        // and the record commands go off because there may be no row to act on.
        if (LocalDataModule->GetTransaction()->Active())
            LocalDataModule->GetTransaction()->Rollback();
        updateRecordGroup(false);
        ProcessDatabaseError(LocalDataModule, error, kCallerCode, this, {}, isVisible());
        return;
    }
    // The tasks have a try of their own: if they fail, the documents list is already open and the
    // rest of the method still brings the commands and the cursor up to date.
    try {
        if (details) {
            if (start != 2 || !refreshable) {
                // The parameters come from the current document row, so the list is closed, bound
                // and opened in this order. Bound before the documents are open, it would have no
                // row to take them from.
                tasks->Close();
                BindFromRow(tasks, documents);
                tasks->Open();
            } else {
                tasks->Refresh();
            }
            documents->Refresh();
        }
    } catch (const EIBError& error) {
        ProcessDatabaseError(LocalDataModule, error, kCallerCode, this, {}, isVisible());
    }
    // With the focus in the tasks the content query was not closed above, so its text isn't read
    // again here.
    if (start <= 1 && details)
        ContentUpdate();
    updateRecordGroup(!documents->IsEmpty());
    // The tasks register over the document once its window is there.
    for (QAction* a : {acSelfTasks, acExternalTasks, acAllTasks})
        a->setEnabled(!documents->IsEmpty() && IsWindowRegistered(wcTasksAcc));
    acOriginals->setEnabled(!documents->IsEmpty() && IsWindowRegistered(wcDocOriginalsList));
    TaskActionsUpdate();
    // The cursor is placed just for a full reading. A key waiting in the filter wins over the
    // argument and is used once: with 15 in the filter and 7 as the argument, 15 is sought and the
    // filter's key is emptied. The target is a copy because filterKey refers to the very value
    // being cleared.
    if (start == 0 && !documents->IsEmpty()) {
        Variant& filterKey = Filters->Key;
        const Variant target = filterKey.IsEmpty() ? key : filterKey;
        if (!filterKey.IsEmpty())
            filterKey = Variant();
        if (!target.IsEmpty())
            documents->Locate(QStringLiteral("INCOMING_DOC_ID"), target);
        if (isVisible())
            DocumentsGrid->setFocus();
    }
    DocumentsGrid->SyncCurrentRecord();
    TasksGrid->SyncCurrentRecord();
}

// ---- Details and content ----------------------------------------------------------------------

void TIncomingDocumentsAccForm::SetDetailsVisible(bool show)
{
    // While the window itself isn't shown, isVisible() of the panel is false whatever state was
    // set, so the shortcut is taken only in a visible window.
    if (DetailPanel->isVisible() == show && isVisible())
        return;
    details_.SetShown(show);
    acDetailsView->setChecked(show);
    if (show)
        details_.Place(details_.Extent, DocumentsPanel->minimumHeight());
    // Hiding cancels the pending reading and closes the content, so moving through documents costs
    // no content statement while the details are hidden.
    if (!show) {
        ContentUpdateTimer->stop();
        if (ContentQuery)
            ContentQuery->Query()->Close();
        ContentMemo->clear();
        return;
    }
    // The tasks were not read while the details were hidden, so the lists are reloaded with the
    // current key in order to return to the same document. In a window not yet shown this is left
    // to the first reading.
    if (isVisible() && DocumentsQuery) {
        Variant id;
        if (HasRows(DocumentsQuery))
            DocumentsGrid->GetRecordId(id);
        RefreshRecords(id, nullptr, true);
    }
}

void TIncomingDocumentsAccForm::UpdateContentCaption()
{
    QString caption;
    // The tag of an action is its bit number in ContentType. If more than one of the three bits is
    // set, the last one in this order gives the caption.
    for (QAction* a : {acDocContent, acConsiderationResults, acTasksContent})
        if (ContentType & (1 << ComponentTag(a)))
            caption = a->text();
    ContentBox->setTitle(u' ' + caption + u' ');
    // The parameters of the tasks' content only while it is shown: the chosen task while the tasks
    // list is there, the kinds of tasks while the content is of the whole document.
    const bool tasks = ContentType & 0x4;
    // The three kinds are always enabled; the rest depend on the tasks' content. With 0xC (bits 2
    // and 3) tag 3 and the tags from 5 up are enabled, and tag 4 as well if the tasks pane isn't
    // hidden. With 0x14 the tags from 5 up go off, as bit 3 is missing. isHidden() is used because
    // it doesn't count a merely unshown window as a hidden pane.
    for (QAction* a : {acDocContent, acConsiderationResults, acTasksContent, acTCByDocument, acTCByTask, acByExternalTasks,
                       acBySelfTasks, acByAbortedTasks, acDescTasksOrder}) {
        const int tag = ComponentTag(a);
        a->setChecked(ContentType & (1 << tag));
        a->setEnabled(tag < 3 || (tasks && (tag != 4 || !TasksPanel->isHidden()) && (tag < 5 || (ContentType & 0x8))));
    }
}

void TIncomingDocumentsAccForm::ContentTypeChange(QAction* action)
{
    // Bits 0 to 2 choose the kind of content and exclude one another, bits 3 and 4 choose its
    // scope in the same way, and the higher ones are independent switches.
    const int bit = 1 << ComponentTag(action);
    QActionGroup* group = action->actionGroup();
    if (group && group == acDocContent->actionGroup()) {
        // The old bit of the group is removed before the new one is set: with 0x2C and tag 0, 0x28
        // remains and the result is 0x29. An unchecked action changes nothing unless its group
        // would be left without a bit.
        if (action->isChecked() || !(ContentType & 0x7))
            ContentType = (ContentType & ~0x7) | bit;
        ContentBox->setTitle(u' ' + action->text() + u' ');
    } else if (group && group == acTCByDocument->actionGroup()) {
        // The same for the scope: 0x2C with tag 4 leaves 0x24 and gives 0x34, after which
        // followedList answers with the tasks.
        if (action->isChecked() || !(ContentType & 0x18))
            ContentType = (ContentType & ~0x18) | bit;
    } else if (action->isChecked()) {
        ContentType |= bit;
    } else {
        ContentType &= ~bit;
    }
    // UpdateContentCaption derives the title from the bits again; the title set above, or the one
    // already standing, is kept over that call.
    const QString caption = ContentBox->title();
    UpdateContentCaption();
    ContentBox->setTitle(caption);
    ContentUpdate();
}

TEXIBQuery* TIncomingDocumentsAccForm::followedList() const
{
    // Bit 4 ties the content to the chosen task, otherwise it belongs to the document.
    // ContentUpdate and ContentAfterScroll must agree on this, so both ask here.
    return (ContentType & 0x10) ? TasksQuery : DocumentsQuery;
}

void TIncomingDocumentsAccForm::ContentUpdate()
{
    // A direct call overtakes a waiting one; stopping the timer keeps the same content from being
    // read twice.
    ContentUpdateTimer->stop();
    if (!ContentQuery)
        return;
    TIBQuery* q = ContentQuery->Query();
    // The query is closed and the text cleared before the row is checked, so an empty list doesn't
    // leave the content of an earlier row on the screen.
    q->Close();
    ContentMemo->clear();
    TEXIBQuery* followed = followedList();
    if (!HasRows(followed))
        return;
    // The key has to match the scope in ContentType, which the statement gets too: the task's
    // number for the tasks, the document's key otherwise.
    Variant element;
    if (followed == TasksQuery)
        element = TasksQuery->Query()->FieldByName(QStringLiteral("TASK_ID")).Value();
    else
        DocumentsGrid->GetRecordId(element);
    try {
        q->ParamByName(QStringLiteral("CONTENTTYPE")).SetAsInteger(ContentType);
        q->ParamByName(QStringLiteral("CONTENTELEMENTID")).SetValue(element);
        q->ParamByName(QStringLiteral("CONTENTTEMPLATE")).SetAsString(TaskContentTemplate);
        q->Open();
        // Counts the readings that succeeded; a failed opening jumps to the handler before this
        // line.
        ++contentReads_;
        // No row, or no such field, gives an empty text and not an error.
        TField* f = q->IsEmpty() ? nullptr : q->FindField(QStringLiteral("CONTENT"));
        ContentMemo->setPlainText(f ? f->AsString() : QString());
    } catch (const EIBError& error) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, error, kCallerCode, this, {}, true);
    }
}

void TIncomingDocumentsAccForm::ContentAfterScroll(TIBQuery* dataSet)
{
    // The tasks list updates its commands even when the content follows the documents, because the
    // rights to change a stage belong to the row.
    if (TasksQuery && dataSet == TasksQuery->Query())
        TaskActionsUpdate();
    TEXIBQuery* followed = followedList();
    if (!followed || dataSet != followed->Query())
        return;
    // Each move starts the wait anew, so passing over ten rows quickly ends in one reading, for
    // the last row. The content of the left row is closed at once.
    ContentUpdateTimer->stop();
    if (DetailPanel->isVisible()) {
        ContentQuery->Query()->Close();
        ContentUpdateTimer->start();
    }
}

// ---- Record actions and counts ----------------------------------------------------------------

void TIncomingDocumentsAccForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    // Deleting works on the chosen rows and so must leave before the selection is cleared. The
    // other commands act on the current row.
    if (actionClass == TDBActionClass(typeid(TDBFDeleteRecord))) {
        deleteRecords();
        return;
    }
    DocumentsGrid->clearSelection();
    if (actionClass == TDBActionClass(typeid(TDBFRecordActionsList)))
        showRecordActions();
    else if (actionClass == TDBActionClass(typeid(TDBFAddRecord)) || actionClass == TDBActionClass(typeid(TDBFEditRecord)))
        editRecord(actionClass);
}

void TIncomingDocumentsAccForm::showRecordActions()
{
    Variant id;
    // The focused list decides whose log is shown, and the table name must belong to the same list
    // as the key beside it.
    if (isFocused(TasksGrid))
        ShowRecordActionsLog(this, QStringLiteral("TASK_PARTS"), TasksGrid->GetRecordId(id));
    else
        ShowRecordActionsLog(this, QStringLiteral("INCOMING_DOCUMENTS"), DocumentsGrid->GetRecordId(id));
}

void TIncomingDocumentsAccForm::deleteRecords()
{
    // The key is given twice because the deletion needs the bare field of the table and also the
    // one with the alias D of the list's statement. DependsCheck is an SQL expression on that same
    // alias.
    rz::lookups::TDocumentsDeletion deletion;
    deletion.Table = QStringLiteral("INCOMING_DOCUMENTS");
    deletion.KeyField = QStringLiteral("INCOMING_DOC_ID");
    deletion.ListKeyField = QStringLiteral("D.INCOMING_DOC_ID");
    deletion.DependsCheck = QStringLiteral("WF$CANDELETEINCOMINGDOCUMENT(D.INCOMING_DOC_ID,D.DOC_STATE)");
    deletion.CallerCode = kDeleteCode;
    deleteChosenDocuments(deletion);
}

void TIncomingDocumentsAccForm::editRecord(TDBActionClass actionClass)
{
    // The card is the incoming card's: until its launcher is there the commands stay disabled.
    if (!ShowIncomingDocEditor.IsRegistered())
        return;
    const bool add = actionClass == TDBActionClass(typeid(TDBFAddRecord));
    TSimpleDocEditData data;
    data.Action = actionClass;
    // A new document is entered in the current journal, so the journal is passed for both
    // commands, while the key and the rights are filled just for an existing one.
    data.RegJournal.Assign(CurrentJournal);
    if (!add) {
        if (!HasRows(DocumentsQuery))
            return;
        DocumentsGrid->GetRecordId(data.Id);
        // A row without rights gives the card none.
        data.ACCESS_RIGHTS = IntOf(DocumentsQuery->Query(), "ACCESS_RIGHTS");
        // The document's shared tasks are written before its card opens, so the card can show
        // them. If that fails, the error has been shown and the card stays closed.
        if (!runCooperativeTaskCreation(true))
            return;
    }
    const int result = ShowIncomingDocEditor(data, this, Database, nullptr);
    showCardResult(result, data.RefreshMode, data.Id);
}

void TIncomingDocumentsAccForm::DoReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    printouts_->ShowReportDialog(actionClass, action);
}

void TIncomingDocumentsAccForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    // Only the count of records is handled here, and the panel is read first so that the count
    // answers to the conditions on the screen.
    if (!ValidateFilters(Filters) || !ServiceQuery || actionClass != TDBActionClass(typeid(TDBFRecordsCount)))
        return;
    if (!currentJournalChosen())
        return;
    const bool tasks = isFocused(TasksGrid);
    // The count uses the same builder and conditions as the list, with COUNT(*) in place of the
    // fields and no order, so the two agree. The tasks are counted for the current document, which
    // is why their parameters come from its row.
    tellCount(action, [&](TIBQuery& q) {
        q.SetSQLText(BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without,
                                    TQueryKind::FromCode(tasks ? IncomingRegisterQuery::kTasks : IncomingRegisterQuery::kDocuments),
                                    TFilterConditions::With, TJoins::OfVisibleColumns, {}));
        if (tasks)
            BindFromRow(&q, DocumentsQuery->Query());
        else
            SetQueryParams(&q, qkList, Variant(), Variant());
    }, kCallerCode);
}

// ---- Settings ---------------------------------------------------------------------------------

TDBExtGrid* TIncomingDocumentsAccForm::mainGrid() const { return DocumentsGrid; }

TEXIBQuery* TIncomingDocumentsAccForm::workQuery() const { return ServiceQuery; }

QList<QPushButton*> TIncomingDocumentsAccForm::mainButtons() const
{
    return {AddButton, EditButton, OriginalsButton, AnswersButton, DeleteButton, CloseButton};
}

// The template's key is opened, never made; a database error is shown and the window's own
// store stays.
std::unique_ptr<TBaseRegistryController> TIncomingDocumentsAccForm::defaultTemplate(TBaseRegistryController& store)
{
    // Null tells the caller that there is no template to read from, after an error just as when it
    // can't be opened.
    try {
        return defaultTemplateOn(store);
    } catch (const EIBError& error) {
        failWork(error, kCallerCode);
    }
    return nullptr;
}

void TIncomingDocumentsAccForm::readRegisterSettings(TBaseRegistryController& store)
{
    // The template is read whatever the flags say; the other values follow SaveFlags, so a window
    // that doesn't keep its size or elements leaves them at their defaults.
    store.ReadStringDef(QStringLiteral("TaskContentTemplate"), TaskContentTemplate, DefaultTaskContentTemplate());
    if (SaveFlags & sfSize) {
        if (store.ValueExists(QStringLiteral("DetailsHeight"))) {
            // Sizes are stored unscaled and scaled on reading, so a height saved on one screen
            // fits another with a different scale. A hidden panel just remembers it, and
            // SetDetailsVisible applies it later.
            details_.Extent = ScaleValue(store.ReadInteger(QStringLiteral("DetailsHeight")));
            if (details_.Shown())
                details_.Place(details_.Extent, DocumentsPanel->minimumHeight());
        }
        if (store.ValueExists(QStringLiteral("ExecutivesWidth"))) {
            tasksPane_.Extent = ScaleValue(store.ReadInteger(QStringLiteral("ExecutivesWidth")));
            tasksPane_.Place(tasksPane_.Extent, ContentPanel->minimumWidth());
        }
    }
    if (SaveFlags & sfElements) {
        // The action's mark stands for the current state, so a stored value that differs from it
        // means a toggle. Equal values are skipped, which avoids a needless reload.
        if (store.ValueExists(QStringLiteral("ShowDetails"))
            && store.ReadBool(QStringLiteral("ShowDetails")) != acDetailsView->isChecked())
            SetDetailsVisible(!acDetailsView->isChecked());
        store.ReadIntegerDef(QStringLiteral("ContentType"), ContentType, kDefaultContentType);
        // A stored content kind alone keeps the default scope and own tasks beside it.
        if (ContentType <= 7)
            ContentType |= kDefaultContentType;
    }
    if (SaveFlags & sfMainFilters) {
        store.ReadIntegerDef(QStringLiteral("TasksFilter"), TasksFilter, kDefaultTasksFilter);
        showTasksFilter();
    }
    // Comes last because it sets the caption, the marks and the enabled state from the ContentType
    // just read.
    UpdateContentCaption();
}

void TIncomingDocumentsAccForm::writeRegisterSettings(std::uint8_t flags, TBaseRegistryController& store)
{
    store.WriteStringDef(QStringLiteral("TaskContentTemplate"), TaskContentTemplate, DefaultTaskContentTemplate());
    if (flags & sfSize) {
        // The unscaled size is the counterpart of ScaleValue in readRegisterSettings; changing one
        // without the other would make the panes grow or shrink with each opening on a scaled
        // screen.
        store.WriteInteger(QStringLiteral("DetailsHeight"), UnscaleValue(details_.Size()));
        store.WriteInteger(QStringLiteral("ExecutivesWidth"), UnscaleValue(tasksPane_.Size()));
    }
    if (flags & sfElements) {
        store.WriteBool(QStringLiteral("ShowDetails"), acDetailsView->isChecked());
        store.WriteIntegerDef(QStringLiteral("ContentType"), ContentType, kDefaultContentType);
    }
    if (SaveFlags & sfMainFilters)
        store.WriteIntegerDef(QStringLiteral("TasksFilter"), TasksFilter, kDefaultTasksFilter);
}

// ---- Originals ----------------------------------------------------------------------------------

bool TIncomingDocumentsAccForm::originalsModule()
{
    // Only the command asks: the window's opening runs no statement for it.
    if (!originalsModule_)
        originalsModule_ = Database && CheckProgramUnitVersion(Database, QStringLiteral("ORIG2"), 1) == puvEqual;
    // The first answer is kept for the life of the window, so a module installed meanwhile is
    // noticed after reopening. A missing database is remembered as false.
    return *originalsModule_;
}

void TIncomingDocumentsAccForm::acOriginalsExecute()
{
    // The rights come from a procedure fed with fields of the document. LEFT JOIN with ON 1=1
    // keeps the document's row even if the procedure returns none; the rights are then null, which
    // is handled below.
    const QString statement = QStringLiteral(
        "SELECT AR.ACCESS_RIGHTS, D.DOC_TYPE_NAME, D.INCOMING_DOC_INDEX, D.INCOMING_DOC_DATE, D.CORRESPONDENT_NAME "
        "FROM INCOMING_DOCUMENTS_VIEW D LEFT JOIN WF$GETINCOMINGDOCACCESSRIGHTS(D.REG_JOURNAL_ID,D.INCOMING_DOC_ID,"
        "D.INCOMING_DOC_DATE,D.DOC_STATE,D.FIRST_OFFICIAL_ID,D.DOC_TYPE_ID,D.NOMENCLATURE_ID,D.OBTAIN_TYPE_ID) AR "
        "ON 1=1 WHERE D.INCOMING_DOC_ID=:ID");
    openOriginals([this] { return originalsModule(); }, DocumentsQuery, statement, [](TIBQuery& row, TDocOriginalsFilter& filter) {
        // Null rights count as -1, which has all bits set, so -1 & 6 is not 0 and the originals
        // may be changed. Rights of 4 give the same result, while rights of 1 give 0 and open the
        // list read-only.
        TField& rights = row.FieldByName(QStringLiteral("ACCESS_RIGHTS"));
        filter.DocumentKind = 1;
        filter.Caption = Format(Disr::_strDocOriginalCaption, {Variant(documentTitle(&row))});
        filter.DefaultName = row.FieldByName(QStringLiteral("DOC_TYPE_NAME")).AsString();
        // A row without rights of its own may still change its originals.
        filter.ReadOnly = !((rights.IsNull() ? -1 : rights.AsInteger()) & (2 | 4));
    }, kCallerCode);
}
