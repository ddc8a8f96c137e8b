/*
 * Shows the course of execution of one task or task part: a grid of its stages and, below, the
 * documents of the current stage. The opener's TTaskStagesFilter is both input and output: it
 * brings the task, the rights and the read-only state, and takes back Changed and the latest stage
 * type. A move in the stages grid decides whether the stage may be removed and starts a timer that
 * reloads the documents. Adding, editing and removing a stage go through WorkQuery, with LockTask
 * before the change and a commit or rollback after it.
 */
#include "tasks/registers/TaskStagesListForm.h"

#include "filters/Commonlocalfilters.h"
#include "framework/forms/MainButtonsStrip.h"
#include "framework/forms/ActionGroupsMenu.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/DoubleClickAction.h"
#include "framework/forms/FormSettingsStore.h"
#include "framework/forms/WindowButtonStrip.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/RegisterRows.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/grid/DetachLists.h"
#include "framework/grid/GridColumnTexts.h"
#include "framework/grid/ListGrids.h"
#include "framework/pickers/ListWindowParts.h"
#include "lookups/Disr.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"
#include "settings/EMailSendParamsEditorForm.h"
#include "settings/RecordActionsLog.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Commontypes.h"
#include "shell/Csr.h"
#include "shell/Systemversionchecker.h"
#include "shell/Windowdispatcher.h"
#include "tasks/registers/ListStatementEnd.h"
#include "tasks/registers/ServiceTransaction.h"
#include "tasks/registers/TaskStageRights.h"
#include "tasks/stages/ListPanes.h"
#include "tasks/stages/TaskStageAnswers.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "tasks/stages/Taskstagedata.h"

#include <QBoxLayout>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

#define RS(text) ResourceString("TaskStagesList", text)
// The trailing space is needed: completeCaption appends the official's name directly to this text.
const ResourceString _strCaption = RS("Хід виконання доручення ");
const ResourceString _strDocTitleTemplate = RS("%s від %s");
const ResourceString _strStagesBox = RS("Перелік етапів виконання");
const ResourceString _strStagesBoxHint = RS("Перелік етапів виконання, які пройшло доручення");
const ResourceString _strDocumentsBox = RS("Документи по етапу виконання");
const ResourceString _strDocumentsBoxHint = RS("Перелік документів по етапу виконання доручення");
const ResourceString _strClose = RS("Зачинити");
const ResourceString _strChangeAsExecutive = RS("Змінити етап - виконавець");
const ResourceString _strChangeAsManager = RS("Змінити етап - керівник");
const ResourceString _strChangeStageMenu = RS("Змінити поточний етап");
const ResourceString _strOriginals = RS("Оригінали");
const ResourceString _strResetExport = RS("Скасувати експортування");
const ResourceString _strNoFilter = RS("Не задано доручення, хід виконання якого треба показати.");
const ResourceString _msgDeleteStage = RS("Ви дійсно бажаєте видалити обраний етап доручення?");
const ResourceString _msgNoReturnRight = RS("Ви не маєте прав для повернення доручення на попередній етап.");
const ResourceString _msgImportedStage =
    RS("Обраний етап може бути видалений тільки після відміни імпорту відповідного доручення.");
const ResourceString _msgStageChanged = RS("Етап доручення було змінено іншим користувачем.");
const ResourceString _msgNotSupported = RS("Запитувана функція не підтримується у використовуваній системі.");
const ResourceString _msgResetExport = RS("Ви дійсно бажаєте зняти відмітку про експортування даних етапу доручення?");

// TASK_STAGE_TYPE_II shows the same value as TASK_STAGE_TYPE, as an image instead of text;
// buildWindow points it at the real field through QueryFieldName. The field names here are the
// keys by which buildWindow finds the columns again, so a renamed entry has to be renamed there
// too.
const TGridColumnText kStageColumns[] = {
    {"TASK_STAGE_DATE", RS("Дата"), RS("Дата та час передачі"), 65, true},
    {"TASK_STAGE_AS_EXECUTIVE", RS("В"), RS("Встановив"), 19, true},
    {"TASK_STAGE_TYPE", RS("Етап"), RS("Етап виконання - текст"), 100, true},
    {"TASK_STAGE_CONTENT", RS("Резолюція, результати"), RS("Резолюція, результати виконання, заперечення"), 350, true},
    {"NEW_TASK_EXECUTE_DATE", RS("ВДВ"), RS("Нова встановлена дата та час виконання"), 65, false},
    {"OWNER_SHORT_NAME", RS("Встановив"), RS("Особа, яка встановила поточний етап"), 150, false},
    {"OWNER_FULL_NAME", RS("Встановив"), RS("Прізвище, ім’я та по батькові особи, яка встановила поточний етап"), 250,
     false},
    {"EXPORT_DATE", RS("Експорт"), RS("Дата та час експортування"), 65, false},
    {"EXPORT_CONTENT", RS("Експортоване"), RS("Інформація про експортування"), 250, false},
    {"TASK_STAGE_TYPE_II", RS("Е"), RS("Етап виконання - зображення"), 21, false},
    {"TASK_STAGE_NUMBER", RS("№"), RS("Порядковий номер етапа виконання доручення"), 25, false},
};
#undef RS

const QString kSettingsName = QStringLiteral("TaskStages");
const QString kPanelHeightValue = QStringLiteral("DocumentsPanelHeight");
// The sizes are unscaled and pass through ScaleValue where widgets are laid out. kDocumentsHeight
// is also the default that LoadSettings falls back on and that SaveSettings compares with, so
// changing it changes which stored heights count as default.
constexpr int kStagesMinHeight = 198;
constexpr int kDocumentsHeight = 130;
constexpr int kDocumentsMinHeight = 110;
constexpr int kButtonsStrip = 36;
// The codes accompany error reports and tell the operations apart: the first goes with locks,
// counts and general reads, the second with the reset of the export mark, the third with the
// removal of a stage and with the reading of a stage for the editor.
constexpr std::int32_t kCallerCode = 0xB01E;
constexpr std::int32_t kChangeCallerCode = 0x1B01E;
constexpr std::int32_t kRemovalCallerCode = 0x1B020;
constexpr int kDetailDelay = 150;


// The byte of a stage type in a map: the stage types the performer may go on to from it, and
// bit 7 the return to it.
std::uint8_t mapRow(TTaskStagesMap map, int stageType)
{
    // Callers pass -1 for a stage that has no previous one. The zero returned here then means that
    // no change is allowed, and the check also keeps the shift below the 64 bits of the map.
    if (stageType < 0 || stageType > 7)
        return 0;
    // Type 2 takes bits 16 to 23: a map of 0x830000 gives 0x83, which allows types 0 and 1 (bits 0
    // and 1) and the return to type 2 (bit 7).
    return std::uint8_t(map >> (8 * stageType));
}

QString idText(const Variant& id)
{
    // The result is text for a statement, so an absent id becomes the word NULL and not 0. A task
    // without parts has such an id for its part.
    return id.IsEmptyOrNull() ? QStringLiteral("NULL") : QString::number(id.ToInt64());
}

// What a stage written by the task's executive (or its manager) takes from the window's filter:
// the performer and its class, the accounting, the part's flags and the dates allowed.
void fillPerformer(TTaskStageData& data, const TTaskStagesFilter& f, bool asExecutive)
{
    data.FAsExecutive = asExecutive;
    if (asExecutive) {
        // The values of TaskData are addressed by number: 0 is the date, 1 and 2 the id and name
        // of the official, 3 to 5 the class, id and name of the executive, 6 a mark that an
        // obtaining way is set, 7 the part id. readTaskHeader writes 0 to 6 in the same order, so
        // both places have to change together.
        const Variant cls = f.TaskData.GetValue(3);
        data.FExecutiveClass = cls.IsEmptyOrNull() ? 1 : cls.ToInt();
        data.FActor.Key = f.TaskData.GetValue(4);
        data.FActor.SetValue(0, f.TaskData.GetValue(5));
    } else {
        // The manager's class is derived from the mark in value 6: an empty value gives 1, a
        // filled one 2. The executive's class above is stored directly and falls back to 1 when it
        // is empty.
        data.FExecutiveClass = f.TaskData.GetValue(6).IsEmptyOrNull() ? 1 : 2;
        data.FActor.Key = f.TaskData.GetValue(1);
        if (!data.FActor.Key.IsEmptyOrNull())
            data.FActor.SetValue(0, f.TaskData.GetValue(2));
    }
    data.FOnLineAccounting = f.OnLineAccounting;
    data.FPartFlags = f.TaskPartParams;
    data.FDateRestriction = asExecutive ? f.ExecutiveStageDates : f.ManagerStageDates;
}

// The journal, task and part of a stage row, as the statements of the stage editor take them.
void fillStageKeys(TTaskStageData& data, TIBQuery* row)
{
    data.FRegJournalIds = idText(row->FieldByName(QStringLiteral("REG_JOURNAL_ID")).Value());
    data.FTaskIds = idText(row->FieldByName(QStringLiteral("TASK_ID")).Value());
    data.FTaskPartIds = idText(row->FieldByName(QStringLiteral("TASK_PART_ID")).Value());
}

} // namespace

// Checks the filter, fixes the limited state, builds the controls, then creates the queries and
// reads the header. The form keeps a pointer to the opener's filter and writes into it, so that
// object has to outlive the window. Without a database the queries are not created, which is why
// the methods test their pointers.
TTaskStagesListForm::TTaskStagesListForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                                         TDBFormFilter* openParams)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, modal, openParams)
{
    setObjectName(QStringLiteral("TaskStagesListForm"));
    TaskFilter = dynamic_cast<TTaskStagesFilter*>(openParams);
    if (!TaskFilter)
        throw Exception(_strNoFilter);
    OriginalsAvailable = database && CheckProgramUnitVersion(database, QStringLiteral("ORIG2"), 1) == puvEqual;
    // The window has a transaction of its own when the opener passes none. The flag decides later
    // which transaction the editor and the child windows get, and it is handed to the commit,
    // rollback and error helpers.
    OwnTransaction = transaction == nullptr;
    // The opener's read-only state lays the window out without removal and change of stage;
    // one that the header raises later only withdraws them.
    limited_ = TaskFilter->LimitedMode || TaskFilter->ReadOnly;
    // LimitedMode alone also makes the filter read-only, so the later checks need to test just
    // ReadOnly. limited_ has to be known before buildActions, because AfterAction uses it to
    // decide whether the delete button is bound.
    if (limited_)
        TaskFilter->ReadOnly = true;

    // buildActions attaches menus and event filters to the grids, so buildWindow comes first. It
    // also ends in UpdateActions while the queries do not exist yet, hence the null tests there.
    buildWindow();
    buildActions();
    if (limited_) {
        acDeleteRecord->setVisible(false);
        DeleteButton->setVisible(false);
        ChangeStageMenu->menuAction()->setVisible(false);
    }

    if (LocalDataModule && LocalDataModule->Database()) {
        stagesQuery_ = LocalDataModule->AddQuery(true, true, 0);
        stagesQuery_->Query()->SetKeyFields(QStringLiteral("TASK_STAGE_ID"));
        StagesGrid->SetDataSet(stagesQuery_->Query());
        // The handler captures this form and runs on moves between stages; the destructor
        // therefore detaches the lists while the form's own members are still valid.
        stagesQuery_->Query()->AfterScroll = [this](TIBQuery*) { StagesAfterScroll(); };
        documentsQuery_ = LocalDataModule->AddQuery(true, true, 2);
        // The documents are reloaded as the user walks through the stages, so the wait cursor is
        // switched off to keep it from flickering at each stop.
        documentsQuery_->Query()->ShowWaitCursor = false;
        DocumentsGrid->SetDataSet(documentsQuery_->Query());
        WorkQuery = LocalDataModule->AddQuery(false, !OwnTransaction, 0);
        if (OwnTransaction)
            SetOwnTransactionParams(LocalDataModule, WorkQuery);
        // The header is read after WorkQuery exists and before completeCaption, which builds the
        // title from the values it fills. An opener that leaves LoadTaskHeader unset must supply
        // those values and the rights itself.
        if (TaskFilter->LoadTaskHeader)
            readTaskHeader();
    }
    completeCaption();
    SupportedActions.Add(TDBActionGroup::RecordList).Add<TDBFMainButtonsState>();
}

TTaskStagesListForm::~TTaskStagesListForm()
{
    if (detailTimer_)
        detailTimer_->stop();
    DetachLists({stagesQuery_}, {StagesGrid, DocumentsGrid});
}

// ---- Building ---------------------------------------------------------------------------------

void TTaskStagesListForm::buildWindow()
{
    // The window keeps the system menu and the close button and loses minimise, maximise and
    // context help. The flags are replaced as a whole, so the current ones are taken over first
    // and the unwanted bits cleared from them.
    setWindowFlags((windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                                      | Qt::WindowContextHelpButtonHint))
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(_strCaption);
    resize(ScaleValue(596), ScaleValue(395));
    setMinimumWidth(ScaleValue(400));

    const auto grid = [this](QGroupBox* box, const char* name, const char* path, const char* idField,
                             const char* queried) {
        TDBExtGrid* g = NewListGrid(box, name, path, idField, QString::fromLatin1(queried));
        box->layout()->addWidget(g);
        return g;
    };

    StagesBox = NewBoxedPane(StagesPanel, "StagesPanel", _strStagesBox, _strStagesBoxHint);
    StagesPanel->setMinimumHeight(ScaleValue(kStagesMinHeight));
    // The last argument lists the fields that the code reads whether or not a column shows them:
    // the previous and next stage for CurrentStageRemovable, IS_LINKED for deleteStage, the
    // journal, task and part for fillStageKeys, EXPORT_DATE for UpdateActions. A field dropped
    // from this list would be missing from the row when these methods ask for it.
    StagesGrid = grid(StagesBox, "StagesGrid", "StagesGrid", "TASK_STAGE_ID",
                      "REG_JOURNAL_ID,TASK_ID,TASK_STAGE_TYPE,TASK_PART_ID,LINK_ID,TASK_STAGE_AS_EXECUTIVE,"
                      "PREVIOUS_TASK_STAGE_ID,PREVIOUS_TASK_STAGE_TYPE,NEXT_TASK_STAGE_ID,IS_LINKED,EXPORT_DATE");
    AddGridColumns(StagesGrid, kStageColumns);
    const auto stageColumn = [this](const char* field) { return FindExtColumn(StagesGrid, QString::fromLatin1(field)); };
    const QList<QIcon>* images = GetCommonImageList();
    TDBExtGridColumn* date = stageColumn("TASK_STAGE_DATE");
    date->DisplayFormat = QStringLiteral("dd.mm.yyyy");
    date->SetCanBeHide(false);
    TDBExtGridColumn* asExecutive = stageColumn("TASK_STAGE_AS_EXECUTIVE");
    asExecutive->KeyList = {QStringLiteral("0"), QStringLiteral("1")};
    asExecutive->PickList = {QStringLiteral("К"), QStringLiteral("В")};
    // TASK_STAGE_AS_EXECUTIVE is already in the grid's list of queried fields, so the column must
    // not add it a second time. The same holds for TASK_STAGE_TYPE and EXPORT_DATE below.
    asExecutive->DontQueriedField = true;
    asExecutive->AutoFitColWidth = false;
    asExecutive->Alignment = taCenter;
    TDBExtGridColumn* stageType = stageColumn("TASK_STAGE_TYPE");
    // Keys and texts are paired by position: type 0 takes the first line of the stage list, type 6
    // the seventh. The order of those lines therefore has to follow the numbers of the types.
    for (int k = 0; k <= 6; ++k)
        stageType->KeyList << QString::number(k);
    stageType->PickList = Csr::_strTaskStagesList.Lines();
    stageType->DontQueriedField = true;
    // The first stage without a text of its own shows the task's content.
    stageColumn("TASK_STAGE_CONTENT")->QueryFieldName =
        QStringLiteral("IIF(PREVIOUS_TASK_STAGE_ID IS NULL AND TASK_STAGE_CONTENT IS NULL, TASK_CONTENT, TASK_STAGE_CONTENT)");
    stageColumn("NEW_TASK_EXECUTE_DATE")->DisplayFormat = QStringLiteral("dd.mm.yyyy");
    stageColumn("OWNER_SHORT_NAME")->IdFieldName = QStringLiteral("ACCOUNTABLE_ORGANIZATION_ID");
    stageColumn("OWNER_FULL_NAME")->AutoFitColWidth = false;
    TDBExtGridColumn* exportDate = stageColumn("EXPORT_DATE");
    exportDate->DisplayFormat = QStringLiteral("dd.mm.yyyy");
    exportDate->DontQueriedField = true;
    TDBExtGridColumn* stageImage = stageColumn("TASK_STAGE_TYPE_II");
    stageImage->QueryFieldName = QStringLiteral("TASK_STAGE_TYPE");
    // Eight empty keys come first, so type 0 stands at position 8 of the list and type 6 at
    // position 14. The empty keys shift the types along the list that is used together with the
    // common images.
    stageImage->KeyList = QStringList(8, QString());
    for (int k = 0; k <= 6; ++k)
        stageImage->KeyList << QString::number(k);
    SetLookupColumnLists(stageImage, Csr::_strTaskStagesKeyList, Csr::_strTaskStagesList, false, images);
    stageImage->ImageList = images;
    stageImage->AutoFitColWidth = false;

    DocumentsBox = NewBoxedPane(DocumentsPanel, "DocumentsPanel", _strDocumentsBox, _strDocumentsBoxHint);
    DocumentsPanel->setMinimumHeight(ScaleValue(kDocumentsMinHeight));
    DocumentsGrid = grid(DocumentsBox, "DocumentsGrid", "DocumentsGrid", "D.TASK_DOCUMENT_ID",
                         "L.LINK_ID,L.LINK_TYPE,D.IS_LOCKED");
    // The same documents as the stage editor's answers, with this list's widths and choice.
    DeclareAnswerColumns(DocumentsGrid, true);
    FindExtColumn(DocumentsGrid, QStringLiteral("TASK_DOCUMENT_CONTENT"))->SetWidth(364);
    FindExtColumn(DocumentsGrid, QStringLiteral("TASK_DOCUMENT_VERSION"))->SetVisible(true);
    FindExtColumn(DocumentsGrid, QStringLiteral("IS_LOCKED"))->SetVisible(true);
    // The type is not among this list's default fields: the column queries it itself.
    FindExtColumn(DocumentsGrid, QStringLiteral("TASK_DOCUMENT_TYPE"))->DontQueriedField = false;

    Splitter = NewListsSplitter(StagesPanel, DocumentsPanel, ScaleValue(240), ScaleValue(kDocumentsHeight), 3);

    MainPanel = NewMainPanel(this, {Splitter});

    QBoxLayout* row = LayOutPanelAndButtons(this, MainPanel,
                                            {{EditButton, "EditButton"}, {DeleteButton, "DeleteButton"},
                                             {CloseButton, "CloseButton"}});
    // The cast is unchecked: it relies on LayOutPanelAndButtons having given the form a box
    // layout, so this call cannot be moved before it.
    FitMainButtonsRow(row, static_cast<QBoxLayout*>(layout()), ScaleValue(kButtonsStrip));
}

// Creates the actions, then the menus that hold them, then the grid hooks and the timer. Slots
// that reach the database run inside RunUserAction.
void TTaskStagesListForm::buildActions()
{
    rz::pickers::NewWindowActions(this, acRecordsCount, acActivateDataGrid, acRefreshRecords, acEditRecord,
                                  acDeleteRecord, acRecordActionsList, acSaveSettings, acResetSettings,
                                  acMainButtonsState);
    rz::pickers::NewGridActions(this, nullptr, acSort, acVisible, acSelRowsCount, acColManager, acSortManager);
    acSelRowsCount->setVisible(false);

    acClose = CreateDialogAction(this, "acClose", _strClose, _strClose, QKeySequence(Qt::Key_Escape));
    connect(acClose, &QAction::triggered, this, &QWidget::close);
    acChangeStageAsExecutive = CreateDialogAction(this, "acChangeStageAsExecutive", _strChangeAsExecutive,
                                                  _strChangeAsExecutive, QKeySequence());
    // The tag tells the two change actions apart: 1 for the executive, 0 for the manager.
    // UpdateActions and acChangeStateExecute turn it back into a bool that selects the performer's
    // map.
    SetComponentTag(acChangeStageAsExecutive, 1);
    acChangeStageAsManager =
        CreateDialogAction(this, "acChangeStageAsManager", _strChangeAsManager, _strChangeAsManager, QKeySequence());
    SetComponentTag(acChangeStageAsManager, 0);
    for (QAction* a : {acChangeStageAsExecutive, acChangeStageAsManager})
        connect(a, &QAction::triggered, this, [this, a] { RunUserAction(this, [this, a] { acChangeStateExecute(a); }); });
    acOriginals = CreateDialogAction(this, "acOriginals", _strOriginals, _strOriginals, QKeySequence(Qt::Key_F12));
    // setShortcuts replaces the key given at creation, so F12 has to be named again next to
    // Ctrl+O.
    acOriginals->setShortcuts({QKeySequence(Qt::Key_F12), QKeySequence(Qt::CTRL | Qt::Key_O)});
    acOriginals->setEnabled(false);
    connect(acOriginals, &QAction::triggered, this, [this] { RunUserAction(this, [this] { acOriginalsExecute(); }); });
    acResetExportState = CreateDialogAction(this, "acResetExportState", _strResetExport, _strResetExport, QKeySequence());
    connect(acResetExportState, &QAction::triggered, this,
            [this] { RunUserAction(this, [this] { acResetExportStateExecute(); }); });

    StagesPopupMenu = new QMenu(this);
    StagesPopupMenu->setObjectName(QStringLiteral("StagesPopupMenu"));
    ChangeStageMenu = StagesPopupMenu->addMenu(_strChangeStageMenu);
    ChangeStageMenu->addActions({acChangeStageAsManager, acChangeStageAsExecutive});
    AddActionGroups(StagesPopupMenu, {{acEditRecord, acDeleteRecord}, {acResetExportState}, {acRecordActionsList},
                                      {acRecordsCount, acSelRowsCount}, {acSortManager, acColManager}, {acRefreshRecords}});
    DocumentsPopupMenu = NewActionGroupsMenu(this, "DocumentsPopupMenu",
                                             {{acOriginals}, {acRecordActionsList}, {acRecordsCount, acSelRowsCount},
                                              {acSortManager, acColManager}, {acRefreshRecords}});

    for (auto [grid, menu] : {std::pair{StagesGrid, StagesPopupMenu}, std::pair{DocumentsGrid, DocumentsPopupMenu}})
        PopUpGridMenu(this, grid, menu, {acColManager, acSortManager, acSelRowsCount}, [this] { UpdateActions(); });
    // The edit action belongs to the framework, so its state is brought up to date by UpdateAll;
    // acOriginals is enabled by this form's own UpdateActions. In both cases the double click goes
    // by the state of the current row.
    TriggerOnDoubleClick(StagesGrid, acEditRecord, [] { TDBFCustomAction::UpdateAll(); });
    TriggerOnDoubleClick(DocumentsGrid, acOriginals, [this] { UpdateActions(); });
    StagesGrid->installEventFilter(this);
    DocumentsGrid->installEventFilter(this);

    // A single-shot timer gathers quick moves through the stages. With moves at 0, 60 and 120 ms
    // the interval of 150 ms restarts twice, and the documents are read once, at about 270 ms, for
    // the row on which the user stopped.
    detailTimer_ = new QTimer(this);
    detailTimer_->setSingleShot(true);
    detailTimer_->setInterval(kDetailDelay);
    connect(detailTimer_, &QTimer::timeout, this, [this] { RunUserAction(this, [this] { RefreshDocuments(); }); });

    // The close button is bound once and stays bound; the edit and delete buttons are bound in
    // AfterAction and released in BeforeAction.
    BindActionButton(CloseButton, acClose);
    AfterAction();
    UpdateActions();
}

// The enabling follows focus changes and moves, as the action updates of the framework do.
bool TTaskStagesListForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && (watched == StagesGrid || watched == DocumentsGrid))
        UpdateActions();
    // The event is passed on and not consumed, so the grids still receive their focus handling.
    return TDBExtForm::eventFilter(watched, event);
}

// ---- Header and caption -----------------------------------------------------------------------

void TTaskStagesListForm::readTaskHeader()
{
    TIBQuery* q = WorkQuery->Query();
    bool found = false;
    try {
        q->Close();
        q->SetSQLText(
            QStringLiteral("SELECT J.RJ_MAIN_BIT_PARAMS,P.TASK_OBTAIN_WAY_ID,P.TASK_OFFICIAL_ID,P.TASK_OFFICIAL,"
                           "P.EXECUTIVE_CLASS,P.TASK_EXECUTIVE_ID,P.TASK_EXECUTIVE_NAME,P.TASK_DATE,P.TASK_PART_PARAMS,"
                           "P.TASK_STAGE_TYPE,P.IS_LOCKED_BY_CHILD,CS.CLOSED AS IS_CLOSED_DOCS,"
                           "AR.EXECUTIVE_TASK_STAGES_MAP,AR.EXECUTIVE_TS_DATE_RESTRICTION,AR.MANAGER_TASK_STAGES_MAP,"
                           "AR.MANAGER_TERM_CHANGES_MAP,AR.MANAGER_TS_DATE_RESTRICTION FROM ")
            + TaskFilter->PartsViewName
            + QStringLiteral(
                " P LEFT JOIN SYS$GETREGJOURNALPARAMS(P.REG_JOURNAL_ID) J ON 1=1 LEFT JOIN "
                "COMPL$GETLINKEDDOCSSTATE(P.TASK_ID,P.TASK_SUBTYPE,:SKIPCOMPLQUESTIONID) CS ON 1=1 LEFT JOIN "
                "COMPL$GETTASKACCESSRIGHTS(P.REG_JOURNAL_ID,P.TASK_ID,P.TASK_TYPE,P.TASK_OFFICIAL_ID,"
                "P.TASK_EXECUTIVE_TYPE,P.TASK_PART_PARAMS,P.TASK_STAGE_TYPE,IIF(P.TASK_TYPE=0,P.CURATOR_ID,NULL),"
                "P.TASK_PART_ID,P.CURATOR_ID,P.EXECUTIVE_ID) AR ON 1=1 WHERE P.TASK_ID=:ID AND "
                "(CAST(:PART_ID AS INTEGER) IS NULL OR P.TASK_PART_ID=:PART_ID)"));
        q->ParamByName(QStringLiteral("ID")).SetValue(TaskFilter->TaskData.Key);
        // An empty value means the whole task and switches the condition off. The CAST in the
        // statement is there because a bare parameter tested with IS NULL has no type that the
        // server could derive.
        q->ParamByName(QStringLiteral("PART_ID")).SetValue(TaskFilter->TaskData.GetValue(7));
        q->ParamByName(QStringLiteral("SKIPCOMPLQUESTIONID")).SetValue(TaskFilter->SkipComplQuestionId);
        q->Open();
        found = !q->IsEmpty();
        if (found) {
            auto field = [q](const char* name) -> TField& { return q->FieldByName(QString::fromLatin1(name)); };
            TTaskStagesFilter& f = *TaskFilter;
            // Bit 6 of the journal's parameters switches on-line accounting: 0x60 gives true, 0x20
            // and NULL give false.
            f.OnLineAccounting = !field("RJ_MAIN_BIT_PARAMS").IsNull() && (field("RJ_MAIN_BIT_PARAMS").AsInteger() & 0x40);
            f.TaskData.SetValue(0, field("TASK_DATE").Value());
            f.TaskData.SetValue(1, field("TASK_OFFICIAL_ID").Value());
            f.TaskData.SetValue(2, field("TASK_OFFICIAL").Value());
            f.TaskData.SetValue(3, field("EXECUTIVE_CLASS").Value());
            f.TaskData.SetValue(4, field("TASK_EXECUTIVE_ID").Value());
            f.TaskData.SetValue(5, field("TASK_EXECUTIVE_NAME").Value());
            // The value only marks that an obtaining way exists, and fillPerformer reads it as
            // class 2 for the manager. With NULL in the field the opener's own value stays.
            if (!field("TASK_OBTAIN_WAY_ID").IsNull())
                f.TaskData.SetValue(6, Variant(1));
            f.TaskPartParams = field("TASK_PART_PARAMS").IsNull() ? 0 : field("TASK_PART_PARAMS").AsInteger();
            f.TaskStageType = field("TASK_STAGE_TYPE").IsNull() ? 0 : field("TASK_STAGE_TYPE").AsInteger();
            ReadTaskStageRights(q, f);
            const bool lockedByChild = !field("IS_LOCKED_BY_CHILD").IsNull() && field("IS_LOCKED_BY_CHILD").AsInteger() != 0;
            const bool closedDocs = !field("IS_CLOSED_DOCS").IsNull() && field("IS_CLOSED_DOCS").AsInteger() != 0;
            // A lock by a child makes the window read-only regardless of IgnoreClosedDocs, whereas
            // closed documents count only without that flag. Both branches can raise ReadOnly but
            // not clear it, so a restriction set by the opener survives.
            if (lockedByChild)
                f.ReadOnly = true;
            else if (!f.IgnoreClosedDocs)
                f.ReadOnly = f.ReadOnly || closedDocs;
        }
        q->Close();
    } catch (const EIBError& error) {
        // A database error is reported with its own text and then takes the same way out as a row
        // that was not found, so the caller does not go on with a header that was read in part.
        RollbackService(WorkQuery, OwnTransaction);
        ProcessDatabaseError(LocalDataModule, error, kCallerCode, this, {}, false);
        found = false;
    }
    if (!found) {
        RollbackService(WorkQuery, OwnTransaction);
        throw Exception(Asr::_msgRecordNotExists);
    }
    CommitService(WorkQuery, OwnTransaction);
}

// Builds the title from the filter. With official A, executive B and date D it reads as the prefix
// followed by "A => B від D". Without an official the executive and the date are left out as well
// and the bare prefix remains.
void TTaskStagesListForm::completeCaption()
{
    QString caption = _strCaption;
    const Variant official = TaskFilter->TaskData.GetValue(2);
    if (!official.IsEmptyOrNull() && !official.ToString().isEmpty()) {
        caption += official.ToString();
        const Variant executive = TaskFilter->TaskData.GetValue(5);
        if (!executive.IsEmptyOrNull() && !executive.ToString().isEmpty())
            caption += QStringLiteral(" => ") + executive.ToString();
        const Variant date = TaskFilter->TaskData.GetValue(0);
        // QString::arg needs numbered places, so the pattern is swapped for one with %1 and %2
        // first. Both values go into one call because they are then filled in a single pass: a
        // percent sign inside a name is not mistaken for the place of the date.
        if (!date.IsEmptyOrNull())
            caption = QString(_strDocTitleTemplate).replace(QStringLiteral("%s від %s"), QStringLiteral("%1 від %2"))
                          .arg(caption, date.ToString());
    }
    setWindowTitle(caption);
}

// ---- Statements -------------------------------------------------------------------------------

QString TTaskStagesListForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                            TFilterConditions, TJoins, const QString& extraCondition)
{
    // TOrderBy::Without has to leave the text without an ORDER BY, since editStage appends a
    // further AND condition to it and deleteStage an ordering of its own.
    if (queryKind == qkList) {
        bool where = false;
        const bool ofPart = !TaskFilter->TaskData.GetValue(7).IsEmptyOrNull();
        QString text = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM TASK_STAGES_VIEW ");
        // The parameter :ID means the part when there is one and the task otherwise;
        // SetQueryParams makes the same choice, and the two have to agree. The +0 keeps the server
        // from using an index on TASK_PART_ID, so the search goes by TASK_ID.
        text += GetWhereOrAnd(where)
                + (ofPart ? QStringLiteral("(TASK_PART_ID=:ID)") : QStringLiteral("(TASK_ID=:ID AND TASK_PART_ID+0 IS NULL)"));
        return text + ListStatementEnd(where, extraCondition, orderBy, StagesGrid,
                                       QStringLiteral("ORDER BY TASK_STAGE_NUMBER"));
    }
    // The parameter bears the name of the id field itself, so a refresh can take its value from
    // the row being refreshed.
    if (queryKind == qkRowRefresh)
        return QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM TASK_STAGES_VIEW ") + QStringLiteral(" WHERE ")
               + StagesGrid->RecordIdFieldName + QStringLiteral("=:") + StagesGrid->RecordIdFieldName;
    if (queryKind == qkTaskStageDocuments) {
        QString text = QStringLiteral("SELECT ") + fields + AnswersFrom;
        // The originals of each document cost a procedure call: joined only while shown or sorted.
        for (int i = 0; i < DocumentsGrid->Columns().Count(); ++i) {
            const TDBExtGridColumn* column = DocumentsGrid->Columns()[i];
            if (column->FieldName == QStringLiteral("ORIGINALS") && (column->Visible() || column->Title.SortMarker != smNoneEh)) {
                text += AnswersOriginalsJoin;
                break;
            }
        }
        // Link types 301 and 302 are both listed here, but acOriginalsExecute lets the originals
        // be changed for 301 alone. The parameter is filled in RefreshDocuments, or in
        // DoLocalReportAction when the rows are counted.
        text += QStringLiteral(" WHERE L.LINK_TYPE IN (301, 302) AND L.CHILD_TASK_STAGE_ID=:TASK_STAGE_ID");
        if (orderBy == TOrderBy::With)
            text += u' ' + DocumentsGrid->GetOrderByClause();
        return text;
    }
    if (queryKind == qkTaskStageDelete)
        return QStringLiteral("DELETE FROM TASK_STAGES WHERE TASK_STAGE_ID=:ID");
    return QString();
}

void TTaskStagesListForm::SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant&, const Variant&)
{
    // Kinds other than the stages list have no :ID to be filled here. The documents statement
    // takes TASK_STAGE_ID, and the removal gets its id together with the call that executes it.
    if (!query || queryKind.List() != 0)
        return;
    const Variant part = TaskFilter->TaskData.GetValue(7);
    // For task 10 with part 25 the value is 25; for task 10 without a part it is 10.
    query->ParamByName(QStringLiteral("ID")).SetValue(part.IsEmptyOrNull() ? TaskFilter->TaskData.Key : part);
}

bool TTaskStagesListForm::documentsFocused() const
{
    const QWidget* focus = QApplication::focusWidget();
    // The focus often lies on a child of the grid, such as its viewport or a cell editor, so
    // descendants count too. With the focus elsewhere, or nowhere, the answer is false and the
    // window's actions apply to the stages.
    return focus && (focus == DocumentsGrid || DocumentsGrid->isAncestorOf(focus));
}

// Opens or refreshes the lists. With rebuild the statement of the focused list is composed anew
// from its visible columns and sorting, and an inactive list gets its statement in any case, which
// is how the first call prepares both. The other list keeps its statement and its position.
void TTaskStagesListForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool rebuild)
{
    if (!stagesQuery_)
        return;
    TIBQuery* stages = stagesQuery_->Query();
    TIBQuery* documents = documentsQuery_->Query();
    const bool onDocuments = documentsFocused();
    StagesGrid->clearSelection();
    StagesGrid->setUpdatesEnabled(false);
    // Runs on success and on failure alike. Painting was switched off above, and without this call
    // after an exception the grid would stay frozen.
    const auto finish = [&] {
        StagesGrid->SyncCurrentRecord();
        StagesGrid->setUpdatesEnabled(true);
        UpdateActions();
    };
    try {
        if (rebuild) {
            if (!onDocuments || !stages->Active()) {
                stages->Close();
                const QString fields = StagesGrid->GetQueryFields();
                stages->SetSQLText(BuildQueryText(fields, TOrderBy::With, qkList, TFilterConditions::With, TJoins::All, {}));
                // The statement for a single row selects the same fields as the list, so a
                // refreshed row fits the columns. acResetExportStateExecute relies on it when it
                // refreshes the current stage.
                stages->RefreshSQL() = QStringList{
                    BuildQueryText(fields, TOrderBy::Without, qkRowRefresh, TFilterConditions::With, TJoins::All, {})};
                SetQueryParams(stages, qkList, Variant(), Variant());
            }
            if (onDocuments || !documents->Active()) {
                documents->Close();
                documents->SetSQLText(BuildQueryText(DocumentsGrid->GetQueryFields(), TOrderBy::With,
                                                     qkTaskStageDocuments, TFilterConditions::With, TJoins::All, {}));
            }
        }
        if (!onDocuments || !stages->Active()) {
            if (rebuild) {
                stages->Open();
            } else {
                // Closing the documents first makes the test further down load them again for the
                // stage that is current after the refresh. While they are closed,
                // StagesAfterScroll does not start the timer, so the refresh does not ask for a
                // second load.
                documents->Close();
                stages->Refresh();
            }
        }
        // The edit action depends just on there being a row, so it is settled here once for the
        // list. Removal depends on the particular row and is settled in StagesAfterScroll.
        if (stages->IsEmpty()) {
            SupportedActions.Remove<TDBFEditRecord>().Remove<TDBFDeleteRecord>();
        } else {
            if (!SupportedActions.Contains<TDBFEditRecord>())
                SupportedActions.Add<TDBFEditRecord>();
            if (!key.IsEmptyOrNull())
                stages->Locate(QStringLiteral("TASK_STAGE_ID"), key);
            // The focus is moved only in a visible window and not away from the documents, so a
            // refresh does not throw the user out of the lower grid.
            if (isVisible() && !onDocuments)
                StagesGrid->setFocus();
        }
        if (!documents->Active())
            RefreshDocuments();
        // Called directly so that the right to remove and the states of the actions are worked out
        // whether or not opening the list raised a scroll, an empty list included.
        StagesAfterScroll();
        detailTimer_->stop();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void TTaskStagesListForm::RefreshDocuments()
{
    if (!documentsQuery_ || !stagesQuery_)
        return;
    // A load that is about to happen makes a pending one needless, whether this call came from the
    // timer or from QueryData.
    detailTimer_->stop();
    TIBQuery* stages = stagesQuery_->Query();
    TIBQuery* documents = documentsQuery_->Query();
    // Before QueryData has composed the statement there is nothing to open and no parameter to
    // fill.
    if (documents->SQL().join(QString()).trimmed().isEmpty())
        return;
    documents->Close();
    const bool current = HasRows(stages);
    // Without a current stage the parameter is NULL, and a comparison with NULL matches no row:
    // the query is open but empty, so the grid shows no documents of another stage.
    documents->ParamByName(QStringLiteral("TASK_STAGE_ID"))
        .SetValue(current ? stages->FieldByName(QStringLiteral("TASK_STAGE_ID")).Value() : Variant::Null());
    documents->Open();
    DocumentsGrid->SyncCurrentRecord();
    UpdateActions();
}

// Decides whether the delete action is offered for the current row. The stage must have a previous
// one, must be the last of the chain and must not be linked; in a read-only window the answer is
// false at once. The right to return is tested later, in deleteStage, where the refusal can be
// explained.
bool TTaskStagesListForm::CurrentStageRemovable() const
{
    TIBQuery* stages = stagesQuery_ ? stagesQuery_->Query() : nullptr;
    if (!HasRows(stages) || TaskFilter->ReadOnly)
        return false;
    auto field = [stages](const char* name) -> TField& { return stages->FieldByName(QString::fromLatin1(name)); };
    if (field("PREVIOUS_TASK_STAGE_ID").IsNull() || !field("NEXT_TASK_STAGE_ID").IsNull() || !field("LINK_ID").IsNull())
        return false;
    const bool asExecutive = !field("TASK_STAGE_AS_EXECUTIVE").IsNull() && field("TASK_STAGE_AS_EXECUTIVE").AsInteger() == 1;
    const int previous = field("PREVIOUS_TASK_STAGE_TYPE").IsNull() ? -1 : field("PREVIOUS_TASK_STAGE_TYPE").AsInteger();
    const int type = field("TASK_STAGE_TYPE").AsInteger();
    // Asks whether the performer could have gone from the previous stage to this one. With
    // previous type 1, type 3 and a row of 0x88, the shift by 3 gives 0x11 and the lowest bit is
    // set, so the result is true; a row of 0x84 gives 0x10 and false.
    return (mapRow(performerMap(asExecutive), previous) >> type) & 1;
}

void TTaskStagesListForm::StagesAfterScroll()
{
    if (CurrentStageRemovable())
        SupportedActions.Add<TDBFDeleteRecord>();
    else
        SupportedActions.Remove<TDBFDeleteRecord>();
    // start() on a running timer begins the interval anew. The test for an active query leaves the
    // first load to QueryData.
    if (detailTimer_ && documentsQuery_ && documentsQuery_->Query()->Active())
        detailTimer_->start();
    UpdateActions();
}

void TTaskStagesListForm::UpdateActions()
{
    TIBQuery* stages = stagesQuery_ ? stagesQuery_->Query() : nullptr;
    TIBQuery* documents = documentsQuery_ ? documentsQuery_->Query() : nullptr;
    const bool readOnly = TaskFilter->ReadOnly;
    // Each of the two actions follows the map of its own performer, at the byte of the task's
    // latest type. TaskStageType in the filter therefore has to be kept current: deleteStage and
    // acChangeStateExecute update it after their changes.
    for (QAction* a : {acChangeStageAsExecutive, acChangeStageAsManager})
        a->setEnabled(!readOnly && mapRow(performerMap(ComponentTag(a) == 1), TaskFilter->TaskStageType) != 0);
    acOriginals->setEnabled(HasRows(documents));
    bool lastExported = false;
    // The export mark can be taken off the last stage only: a stage with a next one leaves the
    // action disabled even if it has an export date.
    if (HasRows(stages))
        lastExported = stages->FieldByName(QStringLiteral("NEXT_TASK_STAGE_ID")).IsNull()
                       && !stages->FieldByName(QStringLiteral("EXPORT_DATE")).IsNull();
    acResetExportState->setEnabled(!readOnly && lastExported);
}

TTaskStagesMap TTaskStagesListForm::performerMap(bool asExecutive) const
{
    return asExecutive ? TaskFilter->ExecutiveStagesMap : TaskFilter->ManagerStagesMap;
}

// With a transaction of its own, the window gives the editor the one of WorkQuery, in which
// LockTask ran. The lock and the saved stage then end together, by one commit or rollback made
// here after the editor closes.
TIBTransaction* TTaskStagesListForm::editorTransaction() const
{
    return OwnTransaction ? WorkQuery->Transaction() : LocalDataModule->GetTransaction();
}

// ---- Records count and lock -------------------------------------------------------------------

void TTaskStagesListForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || !WorkQuery)
        return;
    // The focus is read once, so the statement and the parameter filled for it in the callback
    // belong to the same list.
    const bool ofDocuments = documentsFocused();
    CountForAction(this, WorkQuery, OwnTransaction, action, [&](TIBQuery* q) {
        q->SetSQLText(BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without,
                                     ofDocuments ? qkTaskStageDocuments : qkList, TFilterConditions::With, TJoins::All,
                                     {}));
        if (ofDocuments) {
            TIBQuery* stages = stagesQuery_->Query();
            q->ParamByName(QStringLiteral("TASK_STAGE_ID"))
                .SetValue(HasRows(stages)
                              ? stages->FieldByName(QStringLiteral("TASK_STAGE_ID")).Value()
                              : Variant::Null());
        } else {
            SetQueryParams(q, qkList, Variant(), Variant());
        }
    }, kCallerCode);
}

// Takes the lock on the task and returns true with the transaction still open, because the lock
// has to last until the caller commits or rolls back. A missing task is reported here and gives
// false. A database error, such as a lock held by another user, is not caught: callers must handle
// EIBError themselves.
bool TTaskStagesListForm::LockTask(bool keep)
{
    TIBQuery* stages = stagesQuery_->Query();
    TIBQuery* q = WorkQuery->Query();
    q->Close();
    q->SetSQLText(QStringLiteral("SELECT * FROM COMPL$LOCKTASK(:TASKID)"));
    // A task that has no stage yet is the window's own task.
    q->ParamByName(QStringLiteral("TASKID"))
        .SetValue(HasRows(stages) ? stages->FieldByName(QStringLiteral("TASK_ID")).Value() : TaskFilter->TaskData.Key);
    q->Open();
    // The procedure may answer with no row or with a row whose TASK_ID is NULL; both mean that the
    // task is gone.
    const bool locked = !q->IsEmpty() && !q->FieldByName(QStringLiteral("TASK_ID")).IsNull();
    q->Close();
    if (locked)
        return true;
    // With keep set the transaction is left to the caller: editStage goes on to show the stage for
    // viewing and ends the transaction after the editor closes.
    if (!keep)
        RollbackService(WorkQuery, OwnTransaction);
    ShowMessageBox(this, Asr::_msgRecordNotExists, MB_ICONWARNING);
    return false;
}

// ---- Record actions ---------------------------------------------------------------------------

void TTaskStagesListForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (actionClass == TDBActionClass(typeid(TDBFRecordActionsList)))
        showRecordActions();
    else if (actionClass == TDBActionClass(typeid(TDBFDeleteRecord)))
        deleteStage();
    else if (actionClass == TDBActionClass(typeid(TDBFEditRecord)))
        editStage();
}

// Removes the current stage, which returns the task to the previous one. The checks on rights and
// import come before the lock, so a refusal does not touch the task. After the removal the latest
// type is read again and the list is reloaded.
void TTaskStagesListForm::deleteStage()
{
    TIBQuery* stages = stagesQuery_ ? stagesQuery_->Query() : nullptr;
    if (!HasRows(stages))
        return;
    // The question depends on the user's setting, and the second button is the default, so
    // pressing Enter by habit does not delete.
    if (GetApplicationSettings().Confirmations.DeleteRecord
        && ShowMessageBox(this, _msgDeleteStage, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    auto field = [stages](const char* name) -> TField& { return stages->FieldByName(QString::fromLatin1(name)); };
    const bool asExecutive = !field("TASK_STAGE_AS_EXECUTIVE").IsNull() && field("TASK_STAGE_AS_EXECUTIVE").AsInteger() == 1;
    const int previous = field("PREVIOUS_TASK_STAGE_TYPE").IsNull() ? -1 : field("PREVIOUS_TASK_STAGE_TYPE").AsInteger();
    // Removal needs bit 7 in the byte of the previous type, because the task goes back to that
    // type. For previous type 2 this is bit 23 of the whole map. A missing previous type gives -1,
    // an empty byte and a refusal.
    if (!(mapRow(performerMap(asExecutive), previous) & 0x80)) {
        ShowMessageBox(this, _msgNoReturnRight, MB_ICONERROR);
        return;
    }
    if (!field("IS_LINKED").IsNull() && field("IS_LINKED").AsInteger() == 1) {
        ShowMessageBox(this, _msgImportedStage, MB_ICONERROR);
        return;
    }
    Variant stageId;
    StagesGrid->GetRecordId(stageId);
    TIBQuery* q = WorkQuery->Query();
    try {
        // LockTask has already told the user and rolled back when it returns false, so nothing is
        // left to do here.
        if (!LockTask(false))
            return;
    } catch (const EIBError& error) {
        // Another user holds the task: told, and the window goes on as it was.
        ReportServiceError(this, WorkQuery, OwnTransaction, error, kCallerCode);
        return;
    }
    if (!ExecuteForRecord(this, WorkQuery, OwnTransaction,
                          BuildQueryText(QString(), TOrderBy::Without, qkTaskStageDelete, TFilterConditions::Without,
                                         TJoins::OfVisibleColumns, {}),
                          stageId, kRemovalCallerCode))
        return;
    // The filter still holds the type of the removed stage, while the rights in UpdateActions hang
    // on the type that is latest now, so it is read from the rows that remain. FIRST 1 can be
    // passed in as part of the fields because they directly follow SELECT. The id breaks a tie
    // between stages of equal date, and no remaining row gives type 0.
    try {
        q->SetSQLText(BuildQueryText(QStringLiteral("FIRST 1 TASK_STAGE_TYPE"), TOrderBy::Without, qkList,
                                     TFilterConditions::With, TJoins::All, {})
                      + QStringLiteral(" ORDER BY TASK_STAGE_DATE DESC, TASK_STAGE_ID DESC"));
        SetQueryParams(q, qkList, Variant(), Variant());
        q->Open();
        TaskFilter->TaskStageType =
            q->IsEmpty() || q->FieldByName(QStringLiteral("TASK_STAGE_TYPE")).IsNull()
                ? 0
                : q->FieldByName(QStringLiteral("TASK_STAGE_TYPE")).AsInteger();
        q->Close();
        CommitService(WorkQuery, OwnTransaction);
    } catch (const EIBError& error) {
        ReportServiceError(this, WorkQuery, OwnTransaction, error, kCallerCode);
    }
    TaskFilter->Changed = true;
    RefreshRecords(Variant(), nullptr, true);
}

// Opens the current stage in the editor, for change or for viewing. The stage is read from the
// database and not from the grid, because the editor needs fields that the grid does not query,
// such as CREATION_DATE, and the row may have changed since the list was opened.
void TTaskStagesListForm::editStage()
{
    TIBQuery* stages = stagesQuery_ ? stagesQuery_->Query() : nullptr;
    if (!HasRows(stages))
        return;
    Variant stageId;
    StagesGrid->GetRecordId(stageId);
    TIBQuery* q = WorkQuery->Query();
    TTaskStageData data;
    const TTaskStagesFilter& f = *TaskFilter;
    try {
        q->Close();
        // The added condition starts with AND: the text before it contains a WHERE and, built with
        // TOrderBy::Without, does not end in an ordering. Keeping the list's own condition makes
        // sure that the stage still belongs to this task or part.
        q->SetSQLText(BuildQueryText(QStringLiteral("*"), TOrderBy::Without, qkList, TFilterConditions::With,
                                     TJoins::All, {})
                      + QStringLiteral(" AND TASK_STAGE_ID=:TASKSTAGEID"));
        SetQueryParams(q, qkList, Variant(), Variant());
        q->ParamByName(QStringLiteral("TASKSTAGEID")).SetValue(stageId);
        q->Open();
        // The stage has disappeared since the list was read, so the list is reloaded and the
        // editor is not opened.
        if (q->IsEmpty()) {
            q->Close();
            RollbackService(WorkQuery, OwnTransaction);
            ShowMessageBox(this, Asr::_msgRecordNotExists, MB_ICONWARNING);
            RefreshRecords(Variant(), nullptr, true);
            return;
        }
        auto field = [q](const char* name) -> TField& { return q->FieldByName(QString::fromLatin1(name)); };
        const bool asExecutive = !field("TASK_STAGE_AS_EXECUTIVE").IsNull() && field("TASK_STAGE_AS_EXECUTIVE").AsInteger() != 0;
        const TTaskStagesMap map = performerMap(asExecutive);
        const bool hasPrevious = !field("PREVIOUS_TASK_STAGE_TYPE").IsNull();
        const int previous = hasPrevious ? field("PREVIOUS_TASK_STAGE_TYPE").AsInteger() : -1;
        const int type = field("TASK_STAGE_TYPE").AsInteger();
        data.Id = stageId;
        data.FServerTime = field("CREATION_DATE").AsDateTime();
        data.FNewExecuteDate = field("NEW_TASK_EXECUTE_DATE").IsNull() ? 0 : field("NEW_TASK_EXECUTE_DATE").AsDateTime();
        data.FStageType = type;
        data.FContent = field("TASK_STAGE_CONTENT").IsNull() ? QString() : field("TASK_STAGE_CONTENT").AsString();
        data.FStageDate = field("TASK_STAGE_DATE").AsDateTime();
        fillPerformer(data, f, asExecutive);
        // The stages that may replace this one are those allowed from its previous stage, so the
        // byte of the previous type is used and not that of the stage itself. The mask drops bit
        // 7, which is no stage type: 0x8A becomes 0x0A, types 1 and 3.
        const std::uint8_t row = hasPrevious ? std::uint8_t(mapRow(map, previous) & 0x7F) : 0;
        // When nothing is allowed the editor still needs the stage's own type to show it: type 4
        // gives 1 << 4 = 0x10. Such a stage is opened for viewing, as row == 0 below sets
        // ReadOnly.
        data.FStagesMap = row ? row : (TTaskStagesMap(1) << type);
        data.FLastStageDate = field("PREVIOUS_TASK_STAGE_DATE").IsNull() ? 0 : field("PREVIOUS_TASK_STAGE_DATE").AsDateTime();
        // A change of term belongs to the manager and is limited to the stages offered: a byte of
        // 0x0C with offered stages 0x0A leaves 0x08, type 3.
        data.FTermChangesMap = asExecutive || !hasPrevious ? 0 : (mapRow(f.ManagerTermChangesMap, previous) & data.FStagesMap);
        // Besides a read-only window, three cases allow viewing only: the first stage, a stage
        // that already has a next one, and a performer without rights from the previous type.
        data.ReadOnly = f.ReadOnly || !hasPrevious || !field("NEXT_TASK_STAGE_ID").IsNull() || row == 0;
        fillStageKeys(data, q);
        data.FNewStageIds = idText(stageId);
        q->Close();
    } catch (const EIBError& error) {
        ReportServiceError(this, WorkQuery, OwnTransaction, error, kRemovalCallerCode);
        return;
    }
    // Has to stand after the fields are filled and before the editor can change them, since
    // IsModified is asked once the editor has closed.
    data.SaveOriginal();
    if (!data.ReadOnly) {
        try {
            // The lock is taken only for a stage that may be changed; viewing does not hold up
            // other users. When the task is gone, the editor still opens but without the
            // possibility to save.
            if (!LockTask(true))
                data.ReadOnly = true;
        } catch (const EIBError& error) {
            // Held by another user: the stage is shown for viewing only.
            ReportServiceError(this, WorkQuery, OwnTransaction, error, kCallerCode);
            data.ReadOnly = true;
        }
    }
    const int result = ShowTaskStageEditor(data, this, LocalDataModule->Database(), editorTransaction());
    // An editor closed with OK but without changes is rolled back like a cancelled one, which also
    // gives up the lock and leaves Changed as it was.
    if (result == 1 && data.IsModified()) {
        CommitService(WorkQuery, OwnTransaction);
        TaskFilter->Changed = true;
        RefreshRecords(Variant(), this, false);
    } else {
        RollbackService(WorkQuery, OwnTransaction);
    }
}

void TTaskStagesListForm::showRecordActions()
{
    QString table;
    Variant id;
    // The focused grid decides whose log is shown; table and id have to be chosen together, as the
    // id alone does not tell a stage from a document.
    if (documentsFocused()) {
        TIBQuery* documents = documentsQuery_ ? documentsQuery_->Query() : nullptr;
        if (!HasRows(documents))
            return;
        table = QStringLiteral("TASK_DOCUMENTS");
        DocumentsGrid->GetRecordId(id);
    } else {
        TIBQuery* stages = stagesQuery_ ? stagesQuery_->Query() : nullptr;
        if (!HasRows(stages))
            return;
        table = QStringLiteral("TASK_STAGES");
        StagesGrid->GetRecordId(id);
    }
    ShowRecordActionsLog(this, table, id, OwnTransaction ? nullptr : LocalDataModule->GetTransaction());
}

// ---- Own actions ------------------------------------------------------------------------------

void TTaskStagesListForm::acChangeStateExecute(QAction* sender)
{
    TIBQuery* stages = stagesQuery_ ? stagesQuery_->Query() : nullptr;
    // A task given a moment ago has no stage yet: its first one is added all the same.
    if (!stages || !sender->isEnabled())
        return;
    const bool asExecutive = ComponentTag(sender) == 1;
    TTaskStagesFilter& f = *TaskFilter;
    TIBQuery* q = WorkQuery->Query();
    TDateTime latestDate = 0;
    try {
        if (!LockTask(false))
            return;
        // The stage without a next one is the latest. If there is none, the type known to the
        // filter is kept and the date stays 0.
        q->SetSQLText(BuildQueryText(QStringLiteral("TASK_STAGE_TYPE, TASK_STAGE_DATE"), TOrderBy::Without, qkList,
                                     TFilterConditions::With, TJoins::All, QStringLiteral("NEXT_TASK_STAGE_ID IS NULL")));
        SetQueryParams(q, qkList, Variant(), Variant());
        q->Open();
        const int latestType = q->IsEmpty() ? f.TaskStageType : q->FieldByName(QStringLiteral("TASK_STAGE_TYPE")).AsInteger();
        latestDate = q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("TASK_STAGE_DATE")).AsDateTime();
        q->Close();
        // Another user has moved the task on since the list was read. The filter takes the new
        // type and the list is reloaded. If the performer may still act from that type, the work
        // goes on to the editor; if the byte of the map is zero, the transaction is ended and
        // nothing is added.
        if (latestType != f.TaskStageType) {
            f.TaskStageType = latestType;
            ShowMessageBox(this, _msgStageChanged, MB_ICONWARNING);
            RefreshRecords(Variant(), nullptr, true);
            if (mapRow(performerMap(asExecutive), latestType) == 0) {
                CommitService(WorkQuery, OwnTransaction);
                return;
            }
        }
    } catch (const EIBError& error) {
        ReportServiceError(this, WorkQuery, OwnTransaction, error, kCallerCode);
        return;
    }
    TTaskStageData data;
    fillPerformer(data, f, asExecutive);
    // Bit 7 is the return and not a stage to be chosen: 0x86 becomes 0x06, so the editor offers
    // types 1 and 2.
    data.FStagesMap = mapRow(performerMap(asExecutive), f.TaskStageType) & 0x7F;
    data.FLastStageDate = latestDate;
    data.FTermChangesMap = asExecutive ? 0 : (mapRow(f.ManagerTermChangesMap, f.TaskStageType) & data.FStagesMap);
    // The rows of the list share one task and part, so whichever stage is current supplies the
    // right keys. An empty list has no row to ask and takes them from the filter and the TASKS
    // table.
    if (HasRows(stages)) {
        fillStageKeys(data, stages);
    } else {
        try {
            fillWindowTaskKeys(data);
        } catch (const EIBError& error) {
            ReportServiceError(this, WorkQuery, OwnTransaction, error, kCallerCode);
            return;
        }
    }
    const int result = ShowTaskStageEditor(data, this, LocalDataModule->Database(), editorTransaction());
    // Unlike in editStage, a positive result is enough here without asking for changes, because a
    // new stage is itself the change.
    if (result == 1) {
        CommitService(WorkQuery, OwnTransaction);
        f.Changed = true;
        // The new type goes into the filter before the reload, so that UpdateActions, called
        // during it, judges the rights by the added stage. The id from the editor makes it the
        // current row.
        f.TaskStageType = data.FStageType;
        RefreshRecords(data.Id, nullptr, true);
    } else {
        RollbackService(WorkQuery, OwnTransaction);
    }
}

// Supplies the keys for the first stage of a task. Task and part are known to the filter, and the
// journal is read from the task's own record; a missing record gives the text NULL. Database
// errors pass to the caller, which reports them.
void TTaskStagesListForm::fillWindowTaskKeys(TTaskStageData& data)
{
    TIBQuery* q = WorkQuery->Query();
    q->Close();
    q->SetSQLText(QStringLiteral("SELECT REG_JOURNAL_ID FROM TASKS WHERE TASK_ID=:ID"));
    q->ParamByName(QStringLiteral("ID")).SetValue(TaskFilter->TaskData.Key);
    q->Open();
    data.FRegJournalIds = idText(q->IsEmpty() ? Variant::Null() : q->FieldByName(QStringLiteral("REG_JOURNAL_ID")).Value());
    q->Close();
    data.FTaskIds = idText(TaskFilter->TaskData.Key);
    data.FTaskPartIds = idText(TaskFilter->TaskData.GetValue(7));
}

void TTaskStagesListForm::acOriginalsExecute()
{
    // The action is enabled whenever there are documents, so a database without the needed unit is
    // answered with a message at this point.
    if (!OriginalsAvailable) {
        ShowMessageBox(this, _msgNotSupported, MB_ICONWARNING);
        return;
    }
    TIBQuery* documents = documentsQuery_ ? documentsQuery_->Query() : nullptr;
    if (!HasRows(documents))
        return;
    DocumentsGrid->clearSelection();
    TDocOriginalsFilter filter;
    filter.MailFiller = AskEMailSendParams;
    filter.DocumentKind = 4;
    DocumentsGrid->GetRecordId(filter.DocumentId);
    filter.Caption = Format(Disr::_strDocOriginalCaption,
                            QStringList{documents->FieldByName(QStringLiteral("TASK_DOCUMENT_CONTENT")).AsString()});
    TField& locked = documents->FieldByName(QStringLiteral("IS_LOCKED"));
    TField& linkType = documents->FieldByName(QStringLiteral("LINK_TYPE"));
    // Changes are allowed only for a document that is linked as 301 and not locked. A NULL lock
    // counts as unlocked, but a NULL link type counts as read-only: 301 with lock 1 is for
    // viewing, and so is 302 without a lock.
    filter.ReadOnly = (!locked.IsNull() && locked.AsInteger() == 1) || linkType.IsNull() || linkType.AsInteger() != 301;
    // The filter is a local object whose Changed and OriginalsCount are read right after this
    // call, so the window must have finished with it by then.
    OpenWindowByCode(wcDocOriginalsList, this, true, &filter, OwnTransaction ? nullptr : LocalDataModule->GetTransaction(),
                     nullptr, false);
    if (!filter.Changed)
        return;
    TaskFilter->Changed = true;
    // The column is missing from the row when it is neither shown nor sorted by, and then there is
    // no mark to bring up to date.
    if (TField* originals = documents->Active() ? documents->FindField(QStringLiteral("ORIGINALS")) : nullptr) {
        const bool shown = originals->AsString() == QStringLiteral("√");
        // The list shows only whether originals exist, so it is reloaded when that answer changes:
        // going from none to two reloads, going from one to three does not.
        if (shown != (filter.OriginalsCount > 0)) {
            Variant documentId = filter.DocumentId;
            RefreshRecords(documentId, nullptr, true);
            if (documentsQuery_->Query()->Active())
                documentsQuery_->Query()->Locate(QStringLiteral("TASK_DOCUMENT_ID"), documentId);
            DocumentsGrid->SyncCurrentRecord();
        }
    }
}

void TTaskStagesListForm::acResetExportStateExecute()
{
    TIBQuery* stages = stagesQuery_ ? stagesQuery_->Query() : nullptr;
    if (!HasRows(stages))
        return;
    // This question is asked regardless of the user's setting for confirmations, which applies to
    // deleteStage.
    if (ShowMessageBox(this, _msgResetExport, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    Variant stageId;
    StagesGrid->GetRecordId(stageId);
    if (!ExecuteForRecord(this, WorkQuery, OwnTransaction,
                          QStringLiteral("EXECUTE PROCEDURE COMPL$CLEARTASKSTAGEEXPORTSTATE(:ID)"), stageId,
                          kChangeCallerCode))
        return;
    // Only the current row is read again, as the reset changes neither the set of stages nor their
    // order. UpdateActions below then finds EXPORT_DATE empty and disables the action.
    stages->Refresh();
    StagesGrid->SyncCurrentRecord();
    TaskFilter->Changed = true;
    UpdateActions();
}

// ---- Buttons ----------------------------------------------------------------------------------

void TTaskStagesListForm::BeforeAction()
{
    UnbindActionButton(EditButton);
    UnbindActionButton(DeleteButton);
}

void TTaskStagesListForm::AfterAction()
{
    // Hidden buttons are left unbound; SetShowMainButtons calls this method again once they are
    // shown.
    if (!MainButtonsShown)
        return;
    BindActionButton(EditButton, acEditRecord);
    // In a limited window the delete button was hidden by the constructor and stays without an
    // action.
    if (!limited_)
        BindActionButton(DeleteButton, acDeleteRecord);
    UpdateActions();
}

void TTaskStagesListForm::SetShowMainButtons(bool show)
{
    if (show == MainButtonsShown)
        return;
    const int strip = ScaleValue(kButtonsStrip);
    // The flag is set before AfterAction is called, since that method returns at once while the
    // buttons count as hidden.
    MainButtonsShown = show;
    QList<QPushButton*> buttons{EditButton, CloseButton};
    // The delete button is left out of the list in a limited window, so showing the strip does not
    // bring it back.
    if (!limited_)
        buttons << DeleteButton;
    ShowMainButtonsStrip(this, buttons, show, strip);
    if (show)
        AfterAction();
}

// ---- Settings ---------------------------------------------------------------------------------

QString TTaskStagesListForm::GetSettingsPath(bool forSaving)
{
    // The second argument has the opposite sense of forSaving, hence the negation.
    return GetApplicationSettings().GetWindowSettingsPath(kSettingsName, !forSaving);
}

void TTaskStagesListForm::LoadSettings(TBaseRegistryController* store)
{
    const TFormSettingsStore s = LoadFormSettings(*this, store);
    // The height of the documents panel is restored only together with the window's size, since it
    // makes sense just for that size. The minimum height of the stages panel is passed along with
    // it.
    if (s && (GetSaveFlags() & sfSize))
        RestoreSplitterPane(*this, *s, kPanelHeightValue, kDocumentsHeight, Splitter, kStagesMinHeight, DocumentsPanel);
}

void TTaskStagesListForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    const TFormSettingsStore s = SaveFormSettings(*this, flags, store);
    if (!s || !(flags & sfSize))
        return;
    // The height is compared in unscaled units, so the default is recognised on any screen: at a
    // ratio of 1.5 a panel of 195 pixels counts as 130. A default height removes the stored value,
    // so that an older one does not come back at the next opening.
    if (UnscaleValue(DocumentsPanel->height()) == kDocumentsHeight)
        s->DeleteValue(kPanelHeightValue);
    else
        SaveSplitterPane(*this, *s, kPanelHeightValue, Splitter, DocumentsPanel);
}
