/*
 * Runs the register of pre-records as three linked lists: the pre-records, the questions of the
 * current one and the executives of either. Filters, grids and the current department are gathered
 * by syncQueryState into one statement builder; QueryData opens the lists from it, and detailMoved
 * with a delayed follower keeps the lower lists in step with the row above. Lists are read in one
 * transaction, while locking, editing, deleting and other short work use WorkQuery with a
 * transaction of its own. Actions reach the window through the Do... methods and usually end with
 * a refresh of the rows they touched.
 */
#include "appeals/reception/PrerecordComplaintAccForm.h"

#include "appeals/reception/PrerecordCardsPrinting.h"
#include "appeals/reception/PrerecordRow.h"
#include "appeals/reception/PrerecordStages.h"
#include "appeals/reception/PrerecordsRegisterColumns.h"
#include "appeals/reception/Rcsr.h"
#include "appeals/register/AppealsLocalCounts.h"
#include "appeals/register/ComplaintsRegisterRows.h"
#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/grid/DetachLists.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/ListWindowParts.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CommonListLookUps.h"
#include "lookups/Shsr.h"
#include "platform/IBError.h"
#include "platform/IBField.h"
#include "platform/IBParam.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/Registry.h"
#include "settings/DefaultFormTemplate.h"
#include "settings/RecordActionsLog.h"
#include "settings/TemplateData.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Clientactions.h"
#include "shell/Commontypes.h"
#include "shell/Csr.h"
#include "shell/Editorlaunchers.h"
#include "shell/Receptionrecords.h"
#include "shell/Reportdialoglaunchers.h"
#include "reports/engine/CardsSelector.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QActionGroup>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>

using rz::reception::TStageTransition;

namespace {

// Names the window's settings and also the place where its last department is remembered, so a new
// name would lose both.
const QString kSettingsName = QStringLiteral("PrerecordAccounting");
const QString kDepartmentValue = QStringLiteral("LastDepartmentId");
// Codes that go with a database error: general work, then a failed addition, change and deletion.
constexpr std::int32_t kCallerCode = 0xB01A;
constexpr std::int32_t kAddCode = 0x1B01A;
constexpr std::int32_t kEditCode = 0x1B01B;
constexpr std::int32_t kDeleteCode = 0x1B01C;
// The detail lists follow their master after a short pause of its moves.
constexpr int kDetailDelay = 60;

// For the lists: read-only, seeing the latest committed version of each row and never waiting for
// writers.
const QStringList& readParams()
{
    static const QStringList params{QStringLiteral("read"), QStringLiteral("read_committed"),
                                    QStringLiteral("rec_version"), QStringLiteral("nowait")};
    return params;
}

// For WorkQuery: with nowait a row held by another user gives an error at once instead of freezing
// the window, which LockSelectedRecords counts on.
const QStringList& writeParams()
{
    static const QStringList params{QStringLiteral("write"), QStringLiteral("read_committed"),
                                    QStringLiteral("rec_version"), QStringLiteral("nowait")};
    return params;
}

bool IsClass(TDBActionClass actionClass, const std::type_info& type) { return actionClass == TDBActionClass(type); }

} // namespace

// QuickFilter gets functions rather than objects, because PrerecordsFilter is created only in the
// body. They must not be called before that.
TPrerecordComplaintAccForm::TPrerecordComplaintAccForm(QWidget* owner, TIBDatabase* database,
                                                       TIBTransaction* transaction, bool modal,
                                                       TDBFormFilter* openParams)
    : TRegisterForm(owner, database, transaction, -1, modal, openParams, kSettingsName),
      QuickFilter(*this, [this]() -> TPrerecordsFilter& { return *PrerecordsFilter; },
                  [this]() -> const TVariantLookUpData& { return CurrentDepartment; })
{
    setObjectName(QStringLiteral("PrerecordComplaintAccForm"));
    HelpContext = 66;
    // The order matters: buildMenus places the actions made by buildActions and connects the grids
    // made by buildWindow.
    buildWindow();
    buildActions();
    buildMenus();

    // Filters points to the same object, so a key set through the base's pointer is the key of
    // PrerecordsFilter as well.
    PrerecordsFilter = new TPrerecordsFilter(LocalDataModule, Settings.StoreKind != 0);
    Filters = PrerecordsFilter;
    QuickFilter.BindFilter();
    query_ = std::make_unique<TPrerecordsRegisterQuery>(*PrerecordsFilter);

    // The lists' export and analysis once those windows are there: before, their commands stay
    // disabled. Invalid filter dates stop both before any statement runs.
    if (IsDataExportSettingsRegistered())
        for (TDBExtGrid* grid : {RoradozuroGrid, QuestionsGrid})
            grid->OnDataExport = [this](QObject* sender) {
                RunUserAction(this, [this, sender] {
                    if (ValidateFilters(Filters))
                        ShowFormGridDataExport(this, qobject_cast<TDBExtGrid*>(sender));
                });
            };
    if (ShowAggregatePreview.IsRegistered())
        for (TDBExtGrid* grid : {RoradozuroGrid, QuestionsGrid})
            grid->OnDataAggregate = [this](QObject* sender) {
                RunUserAction(this, [this, sender] {
                    auto* grid = qobject_cast<TDBExtGrid*>(sender);
                    if (grid && ValidateFilters(Filters))
                        ShowAggregatePreview(FormGridAggregateArgs(this, grid));
                });
            };

    if (GetApplicationSettings().DateMaskedEdit)
        QuickFilter.SetDateMask(DateEditMask);

    SupportedActions.Add(TDBActionGroup::Register).Add<TDBFQuestionsCount>().Add<TDBFDeclarantsCount>();

    // Without a database the query pointers stay null, which is why many methods below test them
    // first.
    if (LocalDataModule && LocalDataModule->Database()) {
        // The three list queries share the data module's transaction; WorkQuery has a separate
        // one, so committing or rolling back work does not close the lists.
        PrerecordsQuery = LocalDataModule->AddQuery(true, true, 0);
        QuestionsQuery = LocalDataModule->AddQuery(true, true, 2);
        ExecutivesQuery = LocalDataModule->AddQuery(true, true, 2);
        WorkQuery = LocalDataModule->AddQuery(false, false, 0);
        // These keys let Locate and Refresh find a row again after it was changed.
        PrerecordsQuery->Query()->SetKeyFields(QStringLiteral("PRERECORD_ID"));
        QuestionsQuery->Query()->SetKeyFields(QStringLiteral("PRERECORDED_QUESTION_ID"));
        // The questions' statement takes its pre-record from the current one, in the export and
        // the analysis of the questions too.
        QuestionsQuery->Query()->SetMasterSource(PrerecordsQuery->Query());
        RoradozuroGrid->SetDataSet(PrerecordsQuery->Query());
        QuestionsGrid->SetDataSet(QuestionsQuery->Query());
        ExecutivesGrid->SetDataSet(ExecutivesQuery->Query());
        LocalDataModule->GetTransaction()->Params() = readParams();
        WorkQuery->Transaction()->Params() = writeParams();
        // Moves in any of the three lists arrive at one handler, which decides by the data set
        // whether the details must follow.
        for (TEXIBQuery* q : {PrerecordsQuery, QuestionsQuery, ExecutivesQuery})
            q->Query()->AfterScroll = [this](TIBQuery* dataSet) { detailMoved(dataSet); };
        // Needs WorkQuery with its parameters set, and comes before the caption, which shows the
        // department found.
        findDepartment();
    }
    updateCaption();
}

TPrerecordComplaintAccForm::~TPrerecordComplaintAccForm()
{
    // Stopped first, so that no delayed refresh runs on lists that are being detached.
    detailFollower_->Stop();
    DetachLists({PrerecordsQuery, QuestionsQuery, ExecutivesQuery}, {RoradozuroGrid, QuestionsGrid, ExecutivesGrid});
}

// ---- Building ---------------------------------------------------------------------------------

void TPrerecordComplaintAccForm::buildWindow()
{
    resize(ScaleValue(760), ScaleValue(460));
    setMinimumWidth(ScaleValue(600));
    RoradozuroBox = new QGroupBox(QStringLiteral("Перелік громадян, записаних на прийом"));
    RoradozuroBox->setObjectName(QStringLiteral("RoradozuroBox"));
    QWidget* listPanel = makeListPanel("RoradozuroPanel", FilterBox, RoradozuroBox, 200);

    QuestionsPanel = makeBoxPane("QuestionsPanel", QuestionsBox, "QuestionsBox", QStringLiteral("Перелік порушених питань"));
    QuestionsPanel->setMinimumWidth(ScaleValue(250));
    ExecutivesPanel = makeBoxPane("ExecutivesPanel", ExecutivesBox, "ExecutivesBox", QStringLiteral("Виконавці"));
    ExecutivesPanel->setMinimumWidth(ScaleValue(100));
    // Both detail panes start hidden, and QueryData gives a hidden pane no statement. Saved
    // settings or the view commands open them later.
    ExecutivesPanel->setVisible(false);
    QSplitter* executivesSplitter =
        rz::forms::MakePanelSplitter(Qt::Horizontal, "ExecutivesSplitter", QuestionsPanel, ExecutivesPanel, 3);
    // The panel objects keep the size a pane gets when shown: 250 wide for the executives and 120
    // high for the questions until readRegisterSettings replaces them.
    executivesPanel_ = rz::forms::TDetailPanel(executivesSplitter, ExecutivesPanel, ScaleValue(250));
    DetailPanel = rz::forms::MakePane("DetailPanel", executivesSplitter);
    DetailPanel->setMinimumHeight(ScaleValue(90));
    DetailPanel->setVisible(false);
    QSplitter* detailSplitter = rz::forms::MakePanelSplitter(Qt::Vertical, "DetailSplitter", listPanel, DetailPanel, 3);
    questionsPanel_ = rz::forms::TDetailPanel(detailSplitter, DetailPanel, ScaleValue(120));

    // The grids go into the boxes created above, so buildGrids can run only after those exist.
    makeMainPanel(detailSplitter);
    buildGrids();
    layOutWindowWith({{&AddButton, "AddButton"}, {&EditButton, "EditButton"}, {&DeleteButton, "DeleteButton"},
                      {&CloseButton, "CloseButton"}});
    detailFollower_ = new rz::forms::TRowFollower(this, kDetailDelay, [this] { refreshDetails(); });
}

void TPrerecordComplaintAccForm::buildGrids()
{
    // The aliases give plain field names to columns of the joined statement: GetCurrentRecordId
    // and Locate use PRERECORD_ID, and StageCommandEnabled reads STATE.
    RoradozuroGrid = makeListGrid(RoradozuroBox, "RoradozuroGrid", "C.PRERECORD_ID AS PRERECORD_ID",
                                  "C.PRERECORD_STATE AS STATE");
    QuestionsGrid = makeListGrid(QuestionsBox, "QuestionsGrid", "PRERECORDED_QUESTION_ID", "PRERECORD_ID", false);
    // No key field at first: the grid starts in the mode of the whole pre-record.
    // executivesModeChanged names the key when the list goes by question.
    ExecutivesGrid = makeListGrid(ExecutivesBox, "ExecutivesGrid", "", "EXECUTIVE_ID", false);
    // The tag names the grid's statement to its export and analysis: the questions are exported
    // and analysed by their own statement, not by the pre-records' one.
    SetComponentTag(QuestionsGrid, TPrerecordsRegisterQuery::kQuestions);

    // Also fills columnTags_, from which joinMask learns what each column needs from the
    // statement.
    DeclarePrerecordsRegisterColumns(RoradozuroGrid, QuestionsGrid, ExecutivesGrid, columnTags_);

    // Goes through the action, not straight to editRecord, so a double click does nothing while
    // editing is disabled. From the questions' grid it opens the same pre-record, and editRecord
    // sees by the focus which question to start with.
    connect(RoradozuroGrid, &QAbstractItemView::doubleClicked, this,
            [this] { RunUserAction(this, [this] { acEditRecord->trigger(); }); });
    connect(QuestionsGrid, &QAbstractItemView::doubleClicked, this,
            [this] { RunUserAction(this, [this] { acEditRecord->trigger(); }); });
}

// Creates the commands before buildMenus puts them into menus. Window commands run their work
// through RunUserAction, and the stage commands differ only in the transition they carry.
void TPrerecordComplaintAccForm::buildActions()
{
    TPrerecordComplaintAccForm* const w = this;
    makeRecordCommands();
    acQuestionsCount = new TDBFQuestionsCount(w);
    acDeclarantsCount = new TDBFDeclarantsCount(w);
    makeListCommands(false);
    makePrintCommands(QStringLiteral("Друк РКК"), QStringLiteral("Друк реєстраційно-контрольної картки"),
                      QStringLiteral("Попередній перегляд РКК"), {});
    // Adding the actions to the window makes their shortcuts work without any menu being open.
    rz::pickers::AddWindowActions(
        w, {acAddRecord, acEditRecord, acDeleteRecord, acRecordActionsList, acRecordsCount, acQuestionsCount,
            acDeclarantsCount, acActivateDataGrid, acRefreshRecords, acClearFilters, acAdvFiltering, acSaveSettings,
            acResetSettings, acMainButtonsState, acPrint, acPrintPreview});
    makeGridCommands();

    acQuestionsView = w->checkableAction("acQuestionsView", QStringLiteral("Питання"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    acExecutivesView = w->checkableAction("acExecutivesView", QStringLiteral("Виконавці"), QKeySequence(Qt::CTRL | Qt::Key_E));
    // The executives lie in the same lower panel as the questions, so their command stays off
    // until setQuestionsShown shows that panel.
    acExecutivesView->setEnabled(false);
    connect(acQuestionsView, &QAction::triggered, w, [w](bool on) { RunUserAction(w, [w, on] { w->setQuestionsShown(on); }); });
    connect(acExecutivesView, &QAction::triggered, w,
            [w](bool on) { RunUserAction(w, [w, on] { w->setExecutivesShown(on); }); });
    // The exclusive group keeps exactly one of the two modes checked; the list starts with the
    // executives of the whole pre-record. The handlers hang on triggered, which setChecked does
    // not emit, so this start value runs no query.
    auto* mode = new QActionGroup(w);
    acByComplaint = w->checkableAction("acByComplaint", QStringLiteral("За попереднім записом вцілому"), {});
    acByComplQuestion = w->checkableAction("acByComplQuestion", QStringLiteral("Окремо по кожному питанню"), {});
    mode->addAction(acByComplaint);
    mode->addAction(acByComplQuestion);
    acByComplaint->setChecked(true);
    for (QAction* a : {acByComplaint, acByComplQuestion})
        connect(a, &QAction::triggered, w, [w] { RunUserAction(w, [w] { w->executivesModeChanged(); }); });

    // Makes one stage command. The transition is captured by value, since the lambda outlives this
    // call.
    const auto stageAction = [&](const char* name, const QString& caption, const QString& hint, const QKeySequence& key,
                                 TStageTransition kind) {
        QAction* a = w->plainAction(name, caption, key);
        a->setToolTip(hint);
        connect(a, &QAction::triggered, w, [w, kind] {
            // A visible window that is not active ignores the command, so a shortcut pressed in a
            // dialog above it does not change stages. A window that is not shown still carries it
            // out.
            if (w->isActiveWindow() || !w->isVisible())
                RunUserAction(w, [w, kind] { w->ChangeProcessingStage(kind); });
        });
        return a;
    };
    acToReception = stageAction("acToReception", QStringLiteral("Зарезервувати"),
                                QStringLiteral("Зарезервувати реєстраційний номер"), QKeySequence(Qt::Key_F7),
                                TStageTransition::ToReception);
    acToWork = stageAction("acToWork", QStringLiteral("На обробку"),
                           QStringLiteral("Перенести дані попереднього запису в журнал реєстрації звернень"),
                           QKeySequence(Qt::SHIFT | Qt::Key_F7), TStageTransition::ToWork);
    acToDiscard = stageAction("acToDiscard", QStringLiteral("Скасувати"), QStringLiteral("Скасувати попередній запис"),
                              QKeySequence(Qt::ALT | Qt::Key_F7), TStageTransition::ToDiscard);
    acToRegister = stageAction("acToRegister", QStringLiteral("Первинний стан"),
                               QStringLiteral("Повернути попередній запис у первинний стан"),
                               QKeySequence(Qt::CTRL | Qt::Key_F7), TStageTransition::ToRegister);

    // Focus shortcuts of the filter and the row values taken into it.
    acTermFiltering = w->focusAction("acTermFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), QuickFilter.TermStartEdit,
                            false);
    acNumberFiltering =
        w->focusAction("acNumberFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), QuickFilter.PrerecordNumEdit, true);
    acDeclarantFiltering =
        w->focusAction("acDeclarantFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QuickFilter.DeclarantEdit, true);
    acAddressFiltering =
        w->focusAction("acAddressFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), QuickFilter.AddressEdit, true);
    // These two take the value of the current row into the filter, while the preceding actions
    // just lead to the filter's edits.
    acDeclarantToFilter = w->plainAction("acDeclarantToFilter", QString(), QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_Z));
    acAddressToFilter = w->plainAction("acAddressToFilter", QString(), QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_A));
    connect(acDeclarantToFilter, &QAction::triggered, w, [w] {
        if (w->isActiveWindow())
            w->valueToFilter("DECLARANT_NAME", &TPrerecordsFilter::Declarant);
    });
    connect(acAddressToFilter, &QAction::triggered, w, [w] {
        if (w->isActiveWindow())
            w->valueToFilter("ADDRESS", &TPrerecordsFilter::Address);
    });
    makeCloseCommand();
}

void TPrerecordComplaintAccForm::buildMenus()
{
    RoradozuroPopupMenu = new QMenu(this);
    RoradozuroPopupMenu->addActions({acAddRecord, acEditRecord, acDeleteRecord});
    RoradozuroPopupMenu->addSeparator();
    RoradozuroPopupMenu->addAction(acRecordActionsList);
    RoradozuroPopupMenu->addSeparator();
    RoradozuroPopupMenu->addActions({acRecordsCount, acSelRowsCount});
    QMenu* local = RoradozuroPopupMenu->addMenu(QStringLiteral("Локальні звіти"));
    local->addActions({acQuestionsCount, acDeclarantsCount});
    QMenu* stages = RoradozuroPopupMenu->addMenu(QStringLiteral("Етапи обробки"));
    stages->addActions({acToReception, acToWork, acToDiscard, acToRegister});
    // The stage may have changed since the commands were last set, so they are set again just
    // before the submenu opens.
    connect(stages, &QMenu::aboutToShow, this, [this] { updateStageCommands(); });
    // Several rows chosen enable the stage commands whatever the current row's stage.
    connect(RoradozuroGrid, &TDBExtGrid::ChosenRowsChanged, this, [this] { updateStageCommands(); });
    RoradozuroPopupMenu->addSeparator();
    RoradozuroPopupMenu->addActions({acPrint, acPrintPreview});
    RoradozuroPopupMenu->addSeparator();
    RoradozuroPopupMenu->addActions({acSortManager, acColManager});
    RoradozuroPopupMenu->addSeparator();
    RoradozuroPopupMenu->addActions({acQuestionsView, acRefreshRecords});

    // The lists of details offer no adding, editing, deleting or printing; those commands belong
    // to the pre-record.
    QuestionsPopupMenu = new QMenu(this);
    QuestionsPopupMenu->addActions({acRecordActionsList, acRecordsCount});
    QuestionsPopupMenu->addSeparator();
    QuestionsPopupMenu->addActions({acSortManager, acColManager});
    QuestionsPopupMenu->addSeparator();
    QuestionsPopupMenu->addActions({acQuestionsView, acExecutivesView, acRefreshRecords});

    ExecutivesPopupMenu = new QMenu(this);
    ExecutivesPopupMenu->addActions({acRecordActionsList, acRecordsCount});
    ExecutivesPopupMenu->addSeparator();
    ExecutivesPopupMenu->addActions({acSortManager, acColManager});
    ExecutivesPopupMenu->addSeparator();
    ExecutivesPopupMenu->addActions({acExecutivesView, acByComplaint, acByComplQuestion, acRefreshRecords});

    // The copies in the capture, grid = grid and menu = menu, are needed because C++17 lambdas
    // cannot capture structured bindings by name.
    for (auto [grid, menu] : {std::pair{RoradozuroGrid, RoradozuroPopupMenu}, std::pair{QuestionsGrid, QuestionsPopupMenu},
                              std::pair{ExecutivesGrid, ExecutivesPopupMenu}})
        connect(grid, &QWidget::customContextMenuRequested, this,
                [this, grid = grid, menu = menu](const QPoint& at) {
                    EndAction();
                    // Sets the stage commands for the row under the menu before it appears.
                    updateStageCommands();
                    // The position arrives in the viewport's coordinates, so the viewport maps it;
                    // the grid itself would be off by its header.
                    menu->popup(grid->viewport()->mapToGlobal(at));
                });
}

// ---- Department and caption -------------------------------------------------------------------

void TPrerecordComplaintAccForm::findDepartment()
{
    // Chooses the department: the remembered one if it can still be selected, otherwise the first
    // the view offers, otherwise none.
    if (const Variant remembered = RememberedDepartment(*this); !remembered.IsEmpty())
        CurrentDepartment.Key = remembered;
    TIBQuery* q = WorkQuery->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT DEP_FULL_NAME FROM DEPARTMENT_INFO_SELECT_VIEW WHERE DEPARTMENT_INFO_ID=:ID"));
        // With nothing remembered the parameter is null, ID = NULL matches no row, and the code
        // goes on to the fallback.
        q->ParamByName(QStringLiteral("ID")).SetValue(CurrentDepartment.HasValue() ? CurrentDepartment.Key : Variant::Null());
        q->Open();
        if (!q->IsEmpty()) {
            CurrentDepartment.SetValue(0, q->FieldByName(QStringLiteral("DEP_FULL_NAME")).Value());
        } else {
            // The remembered key is no longer offered, so it is dropped before another is looked
            // for. If the view is empty the department stays cleared, and QueryData then asks for
            // one.
            CurrentDepartment.Clear(false);
            q->Close();
            q->SetSQLText(QStringLiteral("SELECT FIRST 1 DEPARTMENT_INFO_ID,DEP_FULL_NAME FROM DEPARTMENT_INFO_SELECT_VIEW"));
            q->Open();
            if (!q->IsEmpty()) {
                CurrentDepartment.Key = q->FieldByName(QStringLiteral("DEPARTMENT_INFO_ID")).Value();
                CurrentDepartment.SetValue(0, q->FieldByName(QStringLiteral("DEP_FULL_NAME")).Value());
            }
        }
        q->Close();
        // Reading alone has opened the work transaction, so it is ended here rather than left open
        // until the next command.
        WorkQuery->Transaction()->Commit();
    } catch (const EIBError& error) {
        // The rollback comes before the message, so no transaction stays open while the user reads
        // it.
        rollbackWork();
        CurrentDepartment.Clear(false);
        reportDatabaseError(error, kCallerCode, true);
    }
}

void TPrerecordComplaintAccForm::updateCaption()
{
    const QString name = CurrentDepartment.HasValue() ? CurrentDepartment.GetValue(0).ToString() : QString();
    // Without a department, or with one that has no name, the title stands alone and no loose dash
    // follows it.
    setWindowTitle(name.isEmpty() ? QString(Rcsr::_strPrerecordedRoradozuroTitle)
                                  : Rcsr::_strPrerecordedRoradozuroTitle + QStringLiteral(" - ") + name);
}

// ---- Filters and statements -------------------------------------------------------------------

bool TPrerecordComplaintAccForm::ApplyParamsToFilters(TDBFormFilter*, TDBFormFilter*) { return true; }

// Reads the filter's edits into PrerecordsFilter and answers false when they cannot be used, so
// callers must not build a statement after a refusal. The argument is not needed: there is one
// filter.
bool TPrerecordComplaintAccForm::ValidateFilters(TDBFormFilter*) { return QuickFilter.Read(*PrerecordsFilter); }

// The way back from ValidateFilters: shows in the edits what the filter object holds, as after
// valueToFilter.
void TPrerecordComplaintAccForm::ApplyFilters(TDBFormFilter*) { QuickFilter.Show(*PrerecordsFilter); }

void TPrerecordComplaintAccForm::ClearFilters()
{
    TDBExtForm::ClearFilters();
    // The button is released from its action while the icon is dropped and the action updated,
    // then bound again. Binding may bring a caption back, so the text is emptied last.
    UnbindActionButton(AdvFilteringButton);
    AdvFilteringButton->setIcon(QIcon());
    acAdvFiltering->Update();
    BindPictureButton(AdvFilteringButton, acAdvFiltering);
    AdvFilteringButton->setText(QString());
}

bool TPrerecordComplaintAccForm::ShowExtendedFilter() { return false; }

bool TPrerecordComplaintAccForm::IsExtendedFilterActive() { return false; }

QString TPrerecordComplaintAccForm::GetSettingsPath(bool)
{
    // Every caller of this window reads the path as for reading.
    return GetApplicationSettings().GetWindowSettingsPath(kSettingsName, true);
}

// Joins the tags of the columns that are shown or sorted by. A hidden column that sorts still
// counts, as the ORDER BY clause needs its table. With tags 2 and 4 visible, a hidden sorted 8 and
// a hidden unsorted 16 the mask is 14.
int TPrerecordComplaintAccForm::joinMask() const
{
    int mask = 0;
    const TDBExtGridColumns& columns = RoradozuroGrid->Columns();
    for (int i = 0; i < columns.Count(); ++i) {
        const TDBExtGridColumn* c = columns[i];
        if (c->Visible() || c->Title.SortMarker != smNoneEh)
            mask |= columnTags_.value(c, 0);
    }
    // Bit 0 is always cleared: 7 becomes 6.
    return mask & ~1;
}

// Copies the department, joins, sort orders and executives' mode into the builder. It runs before
// each statement is made, so changes in the grids or menus need not be reported to the builder
// when they happen.
void TPrerecordComplaintAccForm::syncQueryState() const
{
    TPrerecordsRegisterQuery& q = *query_;
    q.DepartmentId = VarToId(CurrentDepartment.Key);
    q.JoinMask = joinMask();
    q.PrerecordsOrderBy = RoradozuroGrid->GetOrderByClause();
    q.QuestionsOrderBy = QuestionsGrid->GetOrderByClause();
    q.ExecutivesOrderBy = ExecutivesGrid->GetOrderByClause();
    q.ExecutivesByQuestion = acByComplQuestion->isChecked();
}

// Refreshes the builder's state and turns the framework's enumerations into its flags. The text is
// produced by query_ into sql; nothing is executed here.
QString TPrerecordComplaintAccForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                                   TFilterConditions conditions, TJoins joins,
                                                   const QString& extraCondition)
{
    syncQueryState();
    QString sql;
    query_->BuildQueryText(fields, orderBy == TOrderBy::With, queryKind.Code(), conditions == TFilterConditions::With,
                           joins == TJoins::All, extraCondition, sql);
    return sql;
}

// ---- Data cycle -------------------------------------------------------------------------------

void TPrerecordComplaintAccForm::reportDatabaseError(const EIBError& error, int code, bool show)
{
    ProcessDatabaseError(LocalDataModule, error, code, this, {}, show);
}

// 1 for the questions, 2 for the executives and 0 for the main list or any other focus. QueryData
// reloads from this level downwards, and counts and the record log pick their list by it.
int TPrerecordComplaintAccForm::FocusLevel() const
{
    return isFocused(QuestionsGrid) ? 1 : isFocused(ExecutivesGrid) ? 2 : 0;
}

// Reopens a detail list for the row its master stands on. It is closed first, so that on an empty
// statement or an error no rows of the former master remain.
void TPrerecordComplaintAccForm::openDetail(TEXIBQuery* detail, TEXIBQuery* master)
{
    TIBQuery* q = detail->Query();
    q->Close();
    // A pane that has not been shown yet has no statement, and its list simply stays closed.
    if (q->SQL().join(QString()).trimmed().isEmpty())
        return;
    // The parameters come from the master's current row, so the master must be open and in
    // position by now.
    BindFromRow(q, master->Query());
    q->Open();
}

// Fits the commands to whether there is a current row. Editing also needs the card's editor to be
// registered; deleting and printing need just the row.
void TPrerecordComplaintAccForm::updateRecordGroup(bool present)
{
    if (present)
        SupportedActions.Add<TDBFDeleteRecord>();
    else
        SupportedActions.Remove<TDBFDeleteRecord>();
    // The card edits pre-records once it is there.
    if (present && ShowPrerecordComplaintEditor.IsRegistered())
        SupportedActions.Add<TDBFEditRecord>();
    else
        SupportedActions.Remove<TDBFEditRecord>();
    if (present)
        SupportedActions.Add(TDBActionGroup::Printing);
    else
        SupportedActions.Remove<TDBFPrint>().Remove<TDBFPrintPreview>();
    updateStageCommands();
}

std::int32_t TPrerecordComplaintAccForm::GetCurrentRecordId()
{
    // 0 means that there is no current pre-record.
    return HasRows(PrerecordsQuery) ? IntOf(PrerecordsQuery->Query(), "PRERECORD_ID") : 0;
}

// Reloads the lists from the focused level down. First the statements are set, in one guarded
// block; then the lists are opened from master to detail in a second; last come the commands and
// the position. With a key and no rebuild the main list stays open and a single row is reread. A
// key waiting in the filter takes precedence over the one passed in.
void TPrerecordComplaintAccForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool rebuild)
{
    if (!PrerecordsQuery)
        return;
    // Without a department nothing can be added and the lists are closed. The message and the
    // early return are for a visible window; a hidden one gets no message box.
    if (!CurrentDepartment.HasValue()) {
        SupportedActions.Remove<TDBFAddRecord>();
        for (TEXIBQuery* q : {PrerecordsQuery, QuestionsQuery, ExecutivesQuery})
            q->Query()->Close();
        if (isVisible()) {
            updateRecordGroup(false);
            ShowMessageBox(this, Rcsr::_strDontSelectDepartment, MB_ICONERROR);
            return;
        }
    } else if (ShowPrerecordComplaintEditor.IsRegistered()) {
        SupportedActions.Add<TDBFAddRecord>();
    }
    TWaitCursor cursor(crSQLWait);
    // A refresh still waiting from an earlier move must not run while the statements are being
    // replaced.
    detailFollower_->Stop();
    RoradozuroGrid->clearSelection();
    const int level = FocusLevel();
    TIBQuery* list = PrerecordsQuery->Query();
    // One row can be reread only if a key is given, the list is open and it has a refresh
    // statement; otherwise the list is opened anew.
    const bool refreshMode = !rebuild && !key.IsEmpty() && list->Active()
                             && !list->RefreshSQL().join(QString()).trimmed().isEmpty();
    const bool details = DetailPanel->isVisible();
    const bool executives = details && ExecutivesPanel->isVisible();
    // Drawing is held until resume() is called, so each way out from here on has to call it.
    const auto resume = holdListDrawing(RoradozuroGrid, level == 0);
    try {
        TEXIBQuery* lists[] = {PrerecordsQuery, QuestionsQuery, ExecutivesQuery};
        // With the questions focused (1) lists 1 and 2 are closed and the pre-records stay; with
        // the main list focused (0) all three are closed, except the first when one row is reread.
        for (int i = level; i < 3; ++i)
            if (!(i == 0 && refreshMode))
                lists[i]->Query()->Close();
        // Sets the statement of a list and the one that rereads its row. Both take the same field
        // list, so a refreshed row has the columns the grid expects; the second needs no order, as
        // it returns one row.
        const auto statements = [this](TEXIBQuery* target, TDBExtGrid* grid, int kind) {
            const QString fields = grid->GetQueryFields();
            target->Query()->SetSQLText(BuildQueryText(fields, TOrderBy::With, TQueryKind::FromCode(kind),
                                                       TFilterConditions::With, TJoins::OfVisibleColumns, {}));
            target->Query()->RefreshSQL() = QStringList{BuildQueryText(
                fields, TOrderBy::Without, TQueryKind::FromCode(kind | TPrerecordsRegisterQuery::kRefresh),
                TFilterConditions::With, TJoins::OfVisibleColumns, {})};
        };
        // Panes that are hidden get no statement: their lists cost no query until they are shown,
        // when the view commands ask for a full refresh.
        if (level == 0 && !refreshMode)
            statements(PrerecordsQuery, RoradozuroGrid, TPrerecordsRegisterQuery::kPrerecords);
        if (details && level <= 1)
            statements(QuestionsQuery, QuestionsGrid, TPrerecordsRegisterQuery::kQuestions);
        if (executives)
            statements(ExecutivesQuery, ExecutivesGrid, TPrerecordsRegisterQuery::kExecutives);
    } catch (const EIBError& error) {
        // Without usable statements nothing can be opened, so the read transaction is dropped, the
        // record commands go off and drawing is resumed before the error is shown.
        if (LocalDataModule->GetTransaction()->Active())
            LocalDataModule->GetTransaction()->Rollback();
        updateRecordGroup(false);
        resume();
        reportDatabaseError(error, kCallerCode, isVisible());
        return;
    }
    try {
        if (level == 0) {
            // Locate has to put the list on the row first, as Refresh rereads the current one.
            if (refreshMode && list->Locate(QStringLiteral("PRERECORD_ID"), key))
                list->Refresh();
            else
                list->Open();
        }
        if (details && level <= 1)
            openDetail(QuestionsQuery, PrerecordsQuery);
        // By question the executives depend on the question's row, which has just been opened
        // above; otherwise they depend on the pre-record's.
        if (executives)
            openDetail(ExecutivesQuery, acByComplQuestion->isChecked() ? QuestionsQuery : PrerecordsQuery);
    } catch (const EIBError& error) {
        // An error in opening does not end the method: the commands are still set by whatever is
        // open, and drawing is resumed.
        reportDatabaseError(error, kCallerCode, isVisible());
    }
    // Opening the lists scrolls them and so starts the follower again; the details are already
    // loaded, and the second run would be wasted.
    detailFollower_->Stop();
    updateRecordGroup(list->Active() && !list->IsEmpty());
    if (level == 0 && list->Active() && !list->IsEmpty()) {
        // A key in the filter asks for a certain pre-record once: it is used for this load and
        // then emptied, so the next refresh keeps to its own key.
        Variant& filterKey = Filters->Key;
        const Variant target = filterKey.IsEmpty() ? key : filterKey;
        if (!filterKey.IsEmpty())
            filterKey = Variant();
        // The details were opened for the row the list stood on after opening. When Locate moves
        // to the wanted one they are loaded again for it.
        if (!target.IsEmpty() && list->Locate(QStringLiteral("PRERECORD_ID"), target) && details)
            refreshDetails();
        if (isVisible())
            RoradozuroGrid->setFocus();
    }
    resume();
    // The detail grids take over the current rows only after drawing has been resumed.
    QuestionsGrid->SyncCurrentRecord();
    ExecutivesGrid->SyncCurrentRecord();
}

// Loads the details of the current row, either at once or when the follower's pause has ended.
// Stopping the follower first prevents a second run for the same move.
void TPrerecordComplaintAccForm::refreshDetails()
{
    detailFollower_->Stop();
    if (!PrerecordsQuery || !DetailPanel->isVisible())
        return;
    try {
        // A list whose statement was never set is left alone, since its parameters do not exist
        // yet.
        if (QuestionsQuery->Query()->Active() || !QuestionsQuery->Query()->SQL().isEmpty())
            openDetail(QuestionsQuery, PrerecordsQuery);
        if (ExecutivesPanel->isVisible() && !ExecutivesQuery->Query()->SQL().isEmpty())
            openDetail(ExecutivesQuery, acByComplQuestion->isChecked() ? QuestionsQuery : PrerecordsQuery);
    } catch (const EIBError& error) {
        reportDatabaseError(error, kCallerCode, isVisible());
    }
    QuestionsGrid->SyncCurrentRecord();
    ExecutivesGrid->SyncCurrentRecord();
}

void TPrerecordComplaintAccForm::detailMoved(TIBQuery* dataSet)
{
    // The stage commands follow each move at once, without the pause, because they need only the
    // row already loaded.
    if (dataSet == PrerecordsQuery->Query())
        updateStageCommands();
    if (!DetailPanel->isVisible())
        return;
    // A move among the questions matters only when the executives are shown by question; for the
    // whole pre-record their list stays the same. Moves among the executives refresh nothing.
    if (dataSet == PrerecordsQuery->Query()
        || (dataSet == QuestionsQuery->Query() && ExecutivesPanel->isVisible() && acByComplQuestion->isChecked()))
        detailFollower_->Moved();
}

// ---- Detail panels ----------------------------------------------------------------------------

void TPrerecordComplaintAccForm::setQuestionsShown(bool shown)
{
    // Shared by the menu command and the restoring of settings. Lists are loaded or closed only
    // when SetShown answers true.
    if (questionsPanel_.SetShown(shown)) {
        if (shown && isVisible()) {
            Variant id;
            // A full refresh rather than refreshDetails: the hidden pane had no statements, and
            // QueryData sets them. The key of the current row is passed on so the list can return
            // to it.
            RefreshRecords(RoradozuroGrid->GetRecordId(id), nullptr, true);
        } else if (!shown) {
            // The executives are inside the panel being hidden, so their list is closed together
            // with the questions.
            QuestionsQuery->Query()->Close();
            ExecutivesQuery->Query()->Close();
        }
    }
    // Keeps the rule that the executives can be switched only while the questions' panel is shown.
    acExecutivesView->setEnabled(shown);
}

// Like the questions, but hiding closes this one list. Showing it goes through a full refresh,
// because its statement is set only while the pane is visible.
void TPrerecordComplaintAccForm::setExecutivesShown(bool shown)
{
    if (!executivesPanel_.SetShown(shown))
        return;
    if (shown && isVisible()) {
        Variant id;
        RefreshRecords(RoradozuroGrid->GetRecordId(id), nullptr, true);
    } else if (!shown) {
        ExecutivesQuery->Query()->Close();
    }
}

// By question each row has the key of one errand; for the whole pre-record the grid has no record
// key, and showRecordActions then reads none. The name is set before the refresh, so the new
// statement is built with it.
void TPrerecordComplaintAccForm::executivesModeChanged()
{
    ExecutivesGrid->RecordIdFieldName =
        acByComplQuestion->isChecked() ? QStringLiteral("PRERECORDED_ERRAND_ID") : QString();
    if (isVisible())
        RefreshRecords(Variant(), nullptr, true);
}

// ---- Counts, lock and the shortcuts into the filter -------------------------------------------

void TPrerecordComplaintAccForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    // The filter is read first, so the count answers to what the edits show now and not to the
    // last search.
    if (!ValidateFilters(Filters) || !WorkQuery)
        return;
    // No value means that the action is not one of the counts, and nothing happens.
    const std::optional<TAppealsLocalCount> count = TAppealsLocalCount::Of(actionClass, FocusLevel());
    if (!count)
        return;
    if (!CurrentDepartment.HasValue()) {
        ShowMessageBox(this, Rcsr::_strDontSelectDepartment, MB_ICONERROR);
        return;
    }
    tellCount(action, [&](TIBQuery& q) {
        // CountText is called on the builder directly and not through BuildQueryText, so its state
        // has to be brought up to date here.
        syncQueryState();
        const int level = count->Level;
        // Rows of a focused detail list are counted by that list's own statement for the current
        // master. Other counts go through the statement of the main list with all its filters.
        if (count->Records && level > 0) {
            TDBExtGrid* grid = level == 1 ? QuestionsGrid : ExecutivesGrid;
            q.SetSQLText(query_->CountText(level, grid->GetQueryFields()));
            // Questions (level 1) take their parameters from the pre-record; executives (level 2)
            // from the question when shown by question, and from the pre-record otherwise.
            BindFromRow(&q, (level == 1 || acByComplQuestion->isChecked() ? (level == 1 ? PrerecordsQuery : QuestionsQuery)
                                                                           : PrerecordsQuery)
                                ->Query());
        } else {
            q.SetSQLText(BuildQueryText(count->MainListSelect(QStringLiteral("C.")), TOrderBy::Without, qkList,
                                        TFilterConditions::With, TJoins::OfVisibleColumns, {}));
        }
    }, kCallerCode);
}

// Answers true with the work transaction still open, because the lock lasts only as long as it
// does. The caller must end it: editRecord does so by storing or by rollbackWork.
bool TPrerecordComplaintAccForm::LockSelectedRecords()
{
    TIBQuery* q = WorkQuery->Query();
    Variant id;
    RoradozuroGrid->GetRecordId(id);
    try {
        q->Close();
        // WITH LOCK makes the server hold the row against other writers; together with nowait, a
        // row already held by someone else raises an error here, before the card opens.
        q->SetSQLText(QStringLiteral("SELECT PRERECORD_ID FROM PRERECORDED_RORADOZURO WHERE PRERECORD_ID=:ID WITH LOCK"));
        q->ParamByName(QStringLiteral("ID")).SetValue(Variant(VarToId(id)));
        q->Open();
        const bool found = !q->IsEmpty();
        q->Close();
        if (found)
            return true;
        // The row is gone. There is nothing to hold, so the transaction ends before the message,
        // and the list is rebuilt without the row.
        WorkQuery->Transaction()->Commit();
    } catch (const EIBError& error) {
        failWork(error, kCallerCode);
        return false;
    }
    ShowMessageBox(this, Asr::_msgRecordNotExists, MB_ICONWARNING);
    RefreshRecords(Variant(), nullptr, true);
    return false;
}

// Copies a field of the current row into the member given by pointer, so one method serves both
// the declarant and the address.
void TPrerecordComplaintAccForm::valueToFilter(const char* field, QString TPrerecordsFilter::*member)
{
    TIBQuery* q = PrerecordsQuery ? PrerecordsQuery->Query() : nullptr;
    if (!q || !q->Active() || q->IsEmpty())
        return;
    // The statement contains only the fields the grid asks for; when the column is not among them
    // the filter stays unchanged.
    TField* f = q->FindField(QString::fromLatin1(field));
    if (!f)
        return;
    PrerecordsFilter->*member = f->AsString();
    ApplyFilters(Filters);
}

void TPrerecordComplaintAccForm::DoOtherAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    // Of the remaining actions only printing and its preview are handled.
    if (actionClass != TDBActionClass(typeid(TDBFPrint)) && actionClass != TDBActionClass(typeid(TDBFPrintPreview)))
        return;
    if (!CurrentDepartment.HasValue()) {
        ShowMessageBox(this, Rcsr::_strDontSelectDepartment, MB_ICONERROR);
        return;
    }
    // The dialog chooses among the same rows the register shows: it gets the grid, this window's
    // statement builder and parameter filler, and the department as a fixed condition. The alias C
    // must match the one in that statement.
    TCardsSelectorParams params;
    InitCardsSelectorParams(params);
    params.Grid = RoradozuroGrid;
    params.DateField = QStringLiteral("REGISTER_DATE");
    params.IdField = QStringLiteral("PRERECORD_ID");
    params.NumberField = QStringLiteral("REGISTER_NUMBER");
    params.Alias = QStringLiteral("C");
    params.BaseCondition = QStringLiteral("C.DEPARTMENT_INFO_ID=%1").arg(VarToId(CurrentDepartment.Key));
    params.Caption = acPrint->toolTip();
    params.HelpContext = 20;
    params.ReportActionClass = TDBActionClass(typeid(TDBFPrint));
    // Called back by the dialog with the chosen ids. The context is made at that moment, so it
    // takes OnPrepareReportEngine as it is then.
    params.PrintRoutine = [this](QWidget* dialog, TDBActionClass chosen, const QString& ids) {
        rz::reception::TPrerecordCardsContext context;
        context.Database = Database;
        context.DataModule = LocalDataModule;
        context.WorkQuery = WorkQuery;
        context.Register = this;
        context.PrepareEngine = OnPrepareReportEngine;
        return rz::reception::PrintPrerecordCards(context, dialog, chosen, ids);
    };
    params.QueryTextBuilder = FormQueryTextBuilder(this);
    params.QueryParamsSetter = FormQueryParamsFiller(this);
    params.QueryFlags = qkList;
    CreateDBExtForm<TCardsSelectorForm>(this, Database, params)->Execute();
}

// ---- Buttons ----------------------------------------------------------------------------------

TRegisterForm::TSearchButtons TPrerecordComplaintAccForm::searchButtons() const
{
    return {FindButton, ClearFilterButton, AdvFilteringButton};
}

void TPrerecordComplaintAccForm::AfterAction()
{
    // The base may give these buttons the captions of their actions, so the texts are emptied
    // after it: they show icons only.
    TRegisterForm::AfterAction();
    for (QToolButton* b : {FindButton, ClearFilterButton, AdvFilteringButton})
        b->setText(QString());
    updateStageCommands();
}

// ---- Stages -----------------------------------------------------------------------------------

bool TPrerecordComplaintAccForm::StageCommandEnabled(TStageTransition kind) const
{
    TIBQuery* q = PrerecordsQuery ? PrerecordsQuery->Query() : nullptr;
    if (!q || !q->Active() || q->IsEmpty())
        return false;
    // Chosen rows may be at different stages, so the current row cannot decide for them and the
    // command is offered.
    if (RoradozuroGrid->SeveralRowsChosen())
        return true;
    // A row without a state counts as -1.
    return rz::reception::StageAllows(kind, IntOf(q, "STATE", -1));
}

void TPrerecordComplaintAccForm::updateStageCommands()
{
    acToReception->setEnabled(StageCommandEnabled(TStageTransition::ToReception));
    acToWork->setEnabled(StageCommandEnabled(TStageTransition::ToWork));
    acToDiscard->setEnabled(StageCommandEnabled(TStageTransition::ToDiscard));
    acToRegister->setEnabled(StageCommandEnabled(TStageTransition::ToRegister));
}

// Asks, changes the stage of the chosen rows, rereads just those rows and, after a transfer to
// work, tells which appeals were made. The change itself is in ChangeStage; this method supplies
// the rows, the work query and a way to ask for a journal.
void TPrerecordComplaintAccForm::ChangeProcessingStage(TStageTransition kind)
{
    if (!CurrentDepartment.HasValue()) {
        ShowMessageBox(this, Rcsr::_strDontSelectDepartment, MB_ICONERROR);
        return;
    }
    TIBQuery* list = PrerecordsQuery ? PrerecordsQuery->Query() : nullptr;
    if (!list || !list->Active() || list->IsEmpty())
        return;
    // Read once before the question, so the wording and the request speak of the same choice.
    const bool several = RoradozuroGrid->SeveralRowsChosen();
    // The second button, No, is the default, so an accidental Enter changes nothing.
    if (ShowMessageBox(this, several ? Rcsr::_strPrerecordedRoradozurOT2 : Rcsr::_strPrerecordedRoradozurOT1,
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2)
        != IDYES)
        return;
    rz::reception::TStageChangeRequest request;
    request.Owner = this;
    request.DataModule = LocalDataModule;
    request.Work = WorkQuery->Query();
    request.Ids = RoradozuroGrid->GetSelectedIds();
    request.Several = several;
    // Handed over as a function, so the list of journals opens only if the transition asks for
    // one. It offers the current department's journals; false means that the user chose none.
    request.ChooseJournal = [this](Variant& journalId) {
        TTextLUData chosen;
        TLookUpRequest lookUpRequest;
        lookUpRequest.AlwaysShowForm = true;
        lookUpRequest.Data = &chosen;
        lookUpRequest.TextIndex = 0;
        lookUpRequest.SearchText = QStringLiteral("%");
        TRegJournalsLookUp lookUp(this, Database, lookUpRequest, QStringLiteral("0"));
        lookUp.DepartmentId = CurrentDepartment.Key;
        lookUp.FormCaption = Shsr::_strRegJournalSelect;
        if (!lookUp.Execute(true) || !chosen.HasValue())
            return false;
        journalId = Variant(VarToId(chosen.Key));
        return true;
    };
    update();
    // The answer holds the ids that were really changed. When it is empty the choice of rows stays
    // as it was and nothing is reread.
    const QStringList worked = rz::reception::ChangeStage(kind, request);
    if (worked.isEmpty())
        return;
    // The choice has served its purpose; clearing it lets the stage commands follow the current
    // row again.
    RoradozuroGrid->clearSelection();
    RefreshProcessedRecords(worked);
    if (kind == TStageTransition::ToWork) {
        QList<int> appeals;
        QString made;
        // The stage is already changed at this point, so an error here is only reported. The text
        // then stays empty and no message about appeals follows.
        try {
            made = rz::reception::AppealsMadeText(WorkQuery->Query(), worked, &appeals);
        } catch (const EIBError& error) {
            reportDatabaseError(error, kCallerCode, true);
        }
        // One appeal made: the clerk may go on with it in its card; of several he opens the one
        // he wants from the appeals register.
        if (appeals.size() == 1 && ShowComplaintEditor.IsRegistered()) {
            if (ShowMessageBox(this, made + u'\n' + Rcsr::_strPrerecordAppealOpen.toString(),
                               MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON1)
                == IDYES) {
                TSimpleDocEditData appeal;
                appeal.Action = TDBActionClass(typeid(TDBFEditRecord));
                // The card gets the id of the one appeal made and opens it for editing, with no
                // transaction handed over.
                appeal.Id = Variant(appeals.front());
                ShowComplaintEditor(appeal, this, Database, nullptr);
            }
        } else if (!made.isEmpty()) {
            ShowMessageBox(this, made, MB_ICONINFORMATION);
        }
    }
}

// Rereads the changed rows in place, which spares a new query of the whole list and keeps its
// order and position. Ids the list does not hold are passed over.
void TPrerecordComplaintAccForm::RefreshProcessedRecords(const QStringList& ids)
{
    TIBQuery* list = PrerecordsQuery->Query();
    if (ids.isEmpty() || !list->Active())
        return;
    Variant current;
    RoradozuroGrid->GetRecordId(current);
    // Locate walks the list row by row, and without this the grid would show the jumps. Errors are
    // caught below, so the drawing is switched on again after them too.
    RoradozuroGrid->setUpdatesEnabled(false);
    try {
        for (const QString& id : ids)
            if (list->Locate(QStringLiteral("PRERECORD_ID"), Variant(id.toInt())))
                list->Refresh();
    } catch (const EIBError& error) {
        reportDatabaseError(error, kCallerCode, true);
    }
    // Back to the row the user was on, as the loop ends on the last one processed.
    if (!current.IsEmpty())
        list->Locate(QStringLiteral("PRERECORD_ID"), current);
    RoradozuroGrid->SyncCurrentRecord();
    RoradozuroGrid->setUpdatesEnabled(true);
    updateStageCommands();
}

// ---- Record actions ---------------------------------------------------------------------------

void TPrerecordComplaintAccForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    // Deletion works on the chosen rows, so the choice must survive until deleteRecords has read
    // it. The other actions concern one current row, and the choice is cleared first.
    const bool remove = IsClass(actionClass, typeid(TDBFDeleteRecord));
    if (!remove)
        RoradozuroGrid->clearSelection();
    if (IsClass(actionClass, typeid(TDBFRecordActionsList)))
        showRecordActions();
    else if (remove)
        deleteRecords();
    else if (IsClass(actionClass, typeid(TDBFAddRecord)))
        editRecord(true);
    else if (IsClass(actionClass, typeid(TDBFEditRecord)))
        editRecord(false);
}

void TPrerecordComplaintAccForm::showRecordActions()
{
    Variant id;
    // The focus decides whose log is shown: by default the pre-record's, otherwise that of the
    // question or of the errand.
    QString table = QStringLiteral("PRERECORDED_RORADOZURO");
    const int level = FocusLevel();
    if (level == 1) {
        table = QStringLiteral("PRERECORDED_QUESTIONS");
        QuestionsGrid->GetRecordId(id);
    } else if (level == 2) {
        table = QStringLiteral("PRERECORDED_ERRANDS");
        // In the mode of the whole pre-record the rows of executives have no key of their own, so
        // none is read.
        if (!ExecutivesGrid->RecordIdFieldName.isEmpty())
            ExecutivesGrid->GetRecordId(id);
    } else {
        RoradozuroGrid->GetRecordId(id);
    }
    ShowRecordActionsLog(this, table, Variant(VarToId(id)));
}

void TPrerecordComplaintAccForm::deleteRecords()
{
    TIBQuery* list = PrerecordsQuery ? PrerecordsQuery->Query() : nullptr;
    if (!list || !list->Active() || list->IsEmpty())
        return;
    const bool several = RoradozuroGrid->SeveralRowsChosen();
    // The question can be turned off in the settings; when asked, No is the default answer.
    if (GetApplicationSettings().Confirmations.DeleteRecord
        && ShowMessageBox(this, several ? Rcsr::_strPrerecordedComplaintMDC : Rcsr::_strPrerecordedComplaintDC,
                          MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2)
               != IDYES)
        return;
    // The ids come from the rows the grid holds, as integers; an empty choice deletes nothing.
    const QString ids = IntegerListText(RoradozuroGrid->GetSelectedIds());
    if (ids.isEmpty())
        return;
    TIBQuery* q = WorkQuery->Query();
    try {
        q->Close();
        // One statement deletes all the chosen rows, so an error on any of them leaves every one
        // in place after the rollback.
        q->SetSQLText(QStringLiteral("DELETE FROM PRERECORDED_RORADOZURO ")
                      + MakeInCondition(QStringLiteral("WHERE"), QStringLiteral("PRERECORD_ID"), ids).trimmed());
        q->ExecSQL();
        WorkQuery->Transaction()->Commit();
    } catch (const EIBError& error) {
        rollbackWork();
        // This one code gets a message of its own, worded for one or for several pre-records;
        // other errors take the general report. The rollback has been done by then in both cases.
        if (error.IBErrorCode() == 335544466)
            ShowMessageBox(this, several ? Rcsr::_strPrerecordedComplaintEM12 : Rcsr::_strPrerecordedComplaintEM11,
                           MB_ICONERROR);
        else
            reportDatabaseError(error, kDeleteCode, true);
        return;
    }
    // No key is passed, since the row that was current may be among the deleted ones.
    RefreshRecords(Variant(), nullptr, true);
}

// Reads the whole record into data by the id already in it. False means that the row no longer
// exists. Errors go up to the caller, and the transaction stays open, because the lock taken
// before must hold while the card is open.
bool TPrerecordComplaintAccForm::readRecord(TPrerecordComplaintData& data)
{
    TIBQuery* q = WorkQuery->Query();
    q->Close();
    q->SetSQLText(BuildQueryText(QString(), TOrderBy::Without, TQueryKind(TQueryOperation::ReadRecord),
                                 TFilterConditions::Without, TJoins::All, {}));
    q->ParamByName(QStringLiteral("ID")).SetValue(data.Id);
    q->Open();
    if (q->IsEmpty()) {
        q->Close();
        return false;
    }
    ReadPrerecordRow(*q, data);
    q->Close();
    return true;
}

// Writes the record and commits, which also makes permanent what the editor did in the same
// transaction and releases the lock. An added pre-record is updated like any other: editRecord
// comes here only when it already has an id, and add merely selects the error code.
bool TPrerecordComplaintAccForm::storeRecord(TPrerecordComplaintData& data, bool add)
{
    TIBQuery* q = WorkQuery->Query();
    try {
        q->Close();
        q->SetSQLText(BuildQueryText(QString(), TOrderBy::Without, TQueryKind(TQueryOperation::Update),
                                     TFilterConditions::Without, TJoins::OfVisibleColumns, {}));
        SetPrerecordParams(*q, data);
        q->ExecSQL();
        WorkQuery->Transaction()->Commit();
    } catch (const EIBError& error) {
        failWork(error, add ? kAddCode : kEditCode);
        return false;
    }
    return true;
}

// Prepares the record, shows the card and stores or undoes its work. A new record gets defaults
// from the system and the filter; an existing one is locked and read. The card then works in
// WorkQuery's transaction, which ends with storeRecord or rollbackWork.
void TPrerecordComplaintAccForm::editRecord(bool add)
{
    TPrerecordComplaintData data;
    TIBQuery* q = WorkQuery->Query();
    if (add) {
        // A new pre-record belongs to the department the register shows.
        data.DEPARTMENT_INFO_ID.Assign(CurrentDepartment);
        try {
            q->Close();
            q->SetSQLText(QStringLiteral("SELECT PR.PARAM_INT_VALUE AS ADD_CLASSIFY_REQ FROM SYS_GLOBAL_PARAMS PR "
                                         "WHERE PR.GLOBAL_PARAM_NAME='ADDCOMPLCLASSIFYREQ'"));
            q->Open();
            // When the parameter is missing or null the value the record was created with stays.
            if (!q->IsEmpty() && !q->FieldByName(QStringLiteral("ADD_CLASSIFY_REQ")).IsNull())
                data.ADD_CLASSIFY_REQ = q->FieldByName(QStringLiteral("ADD_CLASSIFY_REQ")).AsInteger();
            q->Close();
            // If the setting allows it, the official and the reception the user filters by are
            // proposed for the new record.
            if (GetApplicationSettings().EditorsSettings.DataAutoComplite) {
                if (PrerecordsFilter->Official.HasValue()) {
                    q->SetSQLText(QStringLiteral("SELECT C.SHORTNAME, C.WHAT_CONSIDER FROM CITIZEN_PICKUPS_VIEW C "
                                                 "WHERE ID=:OFFICIALID"));
                    q->ParamByName(QStringLiteral("OFFICIALID")).SetValue(Variant(VarToId(PrerecordsFilter->Official.Key)));
                    q->Open();
                    // The key comes from the filter, the name and number from the query. When the
                    // view does not return the official, just the key is set.
                    data.CITIZEN_PICKUP_ID.Key = PrerecordsFilter->Official.Key;
                    if (!q->IsEmpty()) {
                        data.CITIZEN_PICKUP_ID.Text = q->FieldByName(QStringLiteral("SHORTNAME")).AsString();
                        data.CITIZEN_PICKUP_ID.Number = q->FieldByName(QStringLiteral("WHAT_CONSIDER")).AsInteger();
                    }
                    q->Close();
                }
                data.RECEPTION_SCHEDULE_ID.Assign(PrerecordsFilter->Reception);
            }
            // Ends the reading, so that the card starts in a fresh transaction, opened below.
            WorkQuery->Transaction()->Commit();
        } catch (const EIBError& error) {
            failWork(error, kCallerCode);
            return;
        }
    } else {
        // The lock comes before the reading, so what the card shows cannot be changed by others
        // while it is open.
        TIBQuery* list = PrerecordsQuery->Query();
        if (!list->Active() || list->IsEmpty() || !LockSelectedRecords())
            return;
        RoradozuroGrid->GetRecordId(data.Id);
        // Brings the grid's value to a plain integer id, the form the later statements use.
        data.Id = Variant(VarToId(data.Id));
        try {
            if (!readRecord(data)) {
                // Nothing to edit, so the transaction is ended and the lock goes with it.
                rollbackWork();
                return;
            }
        } catch (const EIBError& error) {
            failWork(error, kCallerCode);
            return;
        }
        // If editing was started from the questions' list, the focused question is passed on to
        // the card.
        if (FocusLevel() == 1) {
            Variant question;
            data.FirstQuestionId = VarToId(QuestionsGrid->GetRecordId(question));
        }
        // The state to compare with: IsModified() below answers by it.
        data.SaveOriginal();
    }
    // After adding, the commit above has ended the transaction and a new one begins. When editing
    // it is still active and holds the lock, so it must not be restarted.
    if (!WorkQuery->Transaction()->Active())
        WorkQuery->Transaction()->StartTransaction();
    const int result = ShowPrerecordComplaintEditor(data, this, Database, WorkQuery->Transaction());
    // The record is stored only if the card was accepted, something changed and the record has an
    // id. In other cases rollbackWork undoes whatever was written in the transaction while the
    // card was open.
    if (result == 1 && data.IsModified() && data.HasId()) {
        if (!storeRecord(data, add))
            return;
        // With the focus on the main list FocusLevel() is 0, so the refresh covers the pre-records
        // too. Left in the questions' grid, it would reload the details alone.
        RoradozuroGrid->setFocus();
        // An added record needs the list rebuilt, as there is no row to reread; a changed one is
        // reread by its key.
        RefreshRecords(data.Id, this, add);
        return;
    }
    rollbackWork();
}

// ---- Settings ---------------------------------------------------------------------------------

TDBExtGrid* TPrerecordComplaintAccForm::mainGrid() const { return RoradozuroGrid; }

// The base class works through this query, so it may be null here when there is no database.
TEXIBQuery* TPrerecordComplaintAccForm::workQuery() const { return WorkQuery; }

QList<QPushButton*> TPrerecordComplaintAccForm::mainButtons() const
{
    return {AddButton, EditButton, DeleteButton, CloseButton};
}

void TPrerecordComplaintAccForm::SetSettings(const TDBExtFormSettings& settings)
{
    TDBExtForm::SetSettings(settings);
}

// A store with more than its one value of the department is the window's own.
std::unique_ptr<TBaseRegistryController> TPrerecordComplaintAccForm::defaultTemplate(TBaseRegistryController& store)
{
    // A null answer means that no template applies.
    if (!WorkQuery || store.GetTotalItemsCount() > 1)
        return nullptr;
    std::unique_ptr<TBaseRegistryController> fromTemplate;
    try {
        fromTemplate = OpenDefaultFormTemplate(*WorkQuery->Query(), Database, GetTemplatesName(),
                                               QSize(CurrentScreenWidth(), CurrentScreenHeight()));
        // The template was read in the work transaction, which is ended at once.
        WorkQuery->Transaction()->Commit();
    } catch (const EIBError& error) {
        failWork(error, kCallerCode);
    }
    return fromTemplate;
}

// Restores sizes first and visibility second, so that a pane opened by the toggles below already
// gets its stored size.
void TPrerecordComplaintAccForm::readRegisterSettings(TBaseRegistryController& store)
{
    if (SaveFlags & sfSize) {
        if (store.ValueExists(QStringLiteral("QuestionsHeight")))
            questionsPanel_.Extent = ScaleValue(store.ReadInteger(QStringLiteral("QuestionsHeight")));
        if (store.ValueExists(QStringLiteral("ExecutivesWidth")))
            executivesPanel_.Extent = ScaleValue(store.ReadInteger(QStringLiteral("ExecutivesWidth")));
    }
    if (SaveFlags & sfElements) {
        // Triggers the action only if the stored state differs from the present one, so the pane
        // is switched by the same path as a click and nothing is done needlessly. A disabled
        // action is passed over.
        const auto toggle = [&store](const char* name, QAction* action) {
            if (action->isEnabled() && store.ValueExists(QString::fromLatin1(name))
                && store.ReadBool(QString::fromLatin1(name)) != action->isChecked())
                action->trigger();
        };
        // The questions come first: showing them enables acExecutivesView, and without that the
        // stored state of the executives would be skipped.
        toggle("ShowQuestions", acQuestionsView);
        toggle("ShowExecutives", acExecutivesView);
        // The whole pre-record is the starting mode, so only a stored false needs action.
        // Triggering it also runs executivesModeChanged, which sets the grid's key field.
        if (store.ValueExists(QStringLiteral("ExecutivesByComplaint"))
            && !store.ReadBool(QStringLiteral("ExecutivesByComplaint")))
            acByComplQuestion->trigger();
    }
}

// The counterpart of readRegisterSettings: the names must match those read there, and each group
// is written only if its flag is set.
void TPrerecordComplaintAccForm::writeRegisterSettings(std::uint8_t flags, TBaseRegistryController& store)
{
    if (flags & sfElements) {
        store.WriteBool(QStringLiteral("ShowQuestions"), acQuestionsView->isChecked());
        store.WriteBool(QStringLiteral("ShowExecutives"), acExecutivesView->isChecked());
        store.WriteBool(QStringLiteral("ExecutivesByComplaint"), acByComplaint->isChecked());
    }
    if (flags & sfSize) {
        // Sizes are stored unscaled, because reading scales them again for the current screen.
        store.WriteInteger(QStringLiteral("QuestionsHeight"), UnscaleValue(questionsPanel_.Size()));
        store.WriteInteger(QStringLiteral("ExecutivesWidth"), UnscaleValue(executivesPanel_.Size()));
    }
}

// The department is remembered at every close, whatever the saving of the settings; without
// one the value goes.
void TPrerecordComplaintAccForm::DoClose(TCloseAction&)
{
    // Holds a store opened just for this call and closes it at the end; the plain pointer below
    // must not be used after that.
    std::unique_ptr<TBaseRegistryController> own;
    if (TBaseRegistryController* store = SettingsStoreAt(nullptr, GetSettingsPath(false), true, own))
        CurrentDepartment.SaveToStore(store, kDepartmentValue);
}

// Reads the department through any form passed in, without needing this window to exist. An empty
// Variant means that none was stored, and findDepartment then takes the first one available.
Variant TPrerecordComplaintAccForm::RememberedDepartment(TDBExtForm& reader)
{
    std::unique_ptr<TBaseRegistryController> own;
    TBaseRegistryController* store =
        reader.SettingsStoreAt(nullptr, GetApplicationSettings().GetWindowSettingsPath(kSettingsName, true), false, own);
    if (store && store->ValueExists(kDepartmentValue))
        return Variant(store->ReadInteger(kDepartmentValue));
    return Variant();
}
