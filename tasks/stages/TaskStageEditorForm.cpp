/*
 * Lets the user enter or view one change of stage, for one task or several at once, together with
 * the answer documents linked to it. The constructor fills the controls from the caller's data;
 * checkEntries takes the entries back into that data and stores the stage rows, which has to
 * happen before an answer can be linked to them. What the answer actions write stays under the
 * stage savepoint until closing keeps it or dropStage rolls it back. WorkQuery is shared by these
 * statements, so a method closes it before setting its own text, while the list has a query of its
 * own.
 */
#include "tasks/stages/TaskStageEditorForm.h"

#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/EntryControls.h"
#include "framework/forms/MemoKeys.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/RegisterRows.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/ListWindowParts.h"
#include "lookups/CardRecordList.h"
#include "lookups/Disr.h"
#include "platform/Format.h"
#include "platform/Trims.h"
#include "settings/EMailSendParamsEditorForm.h"
#include "settings/RecordActionsLog.h"
#include "settings/SettingsDialogParts.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Cardclosing.h"
#include "shell/Commontypes.h"
#include "shell/Csr.h"
#include "shell/Systemversionchecker.h"
#include "shell/Windowdispatcher.h"
#include "tasks/stages/Cesr.h"
#include "tasks/stages/TaskDocumentEditorForm.h"
#include "tasks/stages/TaskStageAnswers.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "tasks/stages/Taskstagedata.h"
#include "tasks/stages/Taskstagestore.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

const QString TTaskStageEditorForm::StageSavepoint = TTaskStageStore::SavepointName;
// The answers have a savepoint of their own inside the stage's one, so an answer that fails
// halfway is taken back without the stage row.
const QString TTaskStageEditorForm::DocumentsSavepoint = QStringLiteral("InsTaskStageDocs");

namespace {

const ResourceString _strAnswerBox{"TaskStageEditor", "Етап виконання доручення"};
const ResourceString _strDate{"TaskStageEditor", "Дата"};
const ResourceString _strDateHint{"TaskStageEditor", "Дата передачі на етап"};
const ResourceString _strTimeHint{"TaskStageEditor", "Час передачі на етап"};
const ResourceString _strStage{"TaskStageEditor", "Етап"};
const ResourceString _strTerm{"TaskStageEditor", "Виконати до"};
const ResourceString _strTermDateHint{"TaskStageEditor", "Встановлена дата виконання"};
const ResourceString _strTermTimeHint{"TaskStageEditor", "Встановлений час виконання"};
const ResourceString _strResolution{"TaskStageEditor", "Резолюція, заперечення, результати виконання, склад доопрацювань"};
const ResourceString _strDocumentsBox{"TaskStageEditor", "Документи по етапу виконання"};
const ResourceString _strOriginals{"TaskStageEditor", "Оригінали"};
const ResourceString _strAnswerOriginalName{"TaskStageEditor", "Відповідь"};
const ResourceString _strDraftAnswerOriginalName{"TaskStageEditor", "Проект відповіді"};
const ResourceString _strOriginalsHint{"TaskStageEditor", "Оригінали документів"};
const ResourceString _strLinkToSelf{"TaskStageEditor", "На власний документ"};
const ResourceString _strLinkToSelfHint{"TaskStageEditor", "Додати посилання на власний існуючий документ"};
const ResourceString _strLinkToChild{"TaskStageEditor", "На документ підлеглих доручень"};
const ResourceString _strLinkToChildHint{"TaskStageEditor", "Додати посилання на документ з підлеглих доручень"};
const ResourceString _strLinkToChildMenu{"TaskStageEditor", "На документ з підлеглих доручень"};
const ResourceString _strLinksMenu{"TaskStageEditor", "Додати посилання"};
const ResourceString _strLinksMenuHint{"TaskStageEditor", "Додання посилань на існуючі документи"};

const QString kServerTime = QStringLiteral("SELECT CURRENT_TIMESTAMP AS CTS FROM RDB$DATABASE");
const QString kStageUpdate = QStringLiteral(
    "UPDATE TASK_STAGES SET TASK_STAGE_TYPE=:TASKSTAGETYPE,TASK_STAGE_DATE=:TASKSTAGEDATE,"
    "TASK_STAGE_CONTENT=:TASKSTAGECONTENT,NEW_TASK_EXECUTE_DATE=:NEWEXECUTEDATE WHERE TASK_STAGE_ID=:TASKSTAGEID");

// Each code picks one statement in BuildQueryText, so they have to stay distinct. SetQueryParams
// and setDocumentParams test the same codes to know which parameters to fill.
constexpr std::int32_t kAnswers = 1;
constexpr std::int32_t kAnswerRow = 0x10001;
constexpr std::int32_t kStageInsert = 0x40000;
constexpr std::int32_t kAnswerInsertKind = 0x40001;
constexpr std::int32_t kLinkInsertKind = 0x40002;
constexpr std::int32_t kStageUpdateKind = 0x80000;
constexpr std::int32_t kAnswerUpdateKind = 0x80001;
constexpr std::int32_t kLinkDelete = 0x100001;


// The background of an entry: the window colour while it may be changed, else the button face.
void paintEnabled(QWidget* control, bool enabled)
{
    control->setEnabled(enabled);
    QPalette palette = control->palette();
    // An enabled entry takes the application's Base colour, not its own, since an earlier call
    // with false has put the button colour into the control's palette.
    palette.setColor(QPalette::Base, enabled ? QPalette().color(QPalette::Base) : palette.color(QPalette::Button));
    control->setPalette(palette);
}

TLazyEdit* lazyEdit(QWidget* parent, const char* name, const ResourceString& hint)
{
    auto* edit = new TLazyEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setToolTip(hint);
    edit->SetAlignment(taCenter);
    return edit;
}

// A "," list of identifiers checked as integers, as it may go into an IN condition.
QString integerList(const QString& list)
{
    QStringList items;
    for (const Variant& item : StageListItems(list, StageListCount(list), false))
        items << item.ToString();
    return items.join(u',');
}

} // namespace

TTaskStageEditorForm::TTaskStageEditorForm(TTaskStageData& data, QWidget* owner, TIBDatabase* database,
                                           TIBTransaction* transaction)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr), data_(data)
{
    setObjectName(QStringLiteral("TaskStageEditorForm"));
    // The two maps are each other's inverse: itemStageTypes_ goes from a row of StageBox to a
    // stage, stageTypeItems_ from a stage to its row, and -1 means there is none.
    itemStageTypes_.fill(-1);
    stageTypeItems_.fill(-1);
    // Has to be known before buildWindow, which declares the originals column by it. Without a
    // database the version is not asked for and the originals are off.
    originalsAvailable_ = database && CheckProgramUnitVersion(database, QStringLiteral("ORIG2"), 1) == puvEqual;
    buildWindow();

    const bool stored = data_.HasId();
    QString actor;
    if (data_.FActor.HasValue()) {
        const QString name = VarToStr(data_.FActor.GetValue(0));
        if (!name.trimmed().isEmpty())
            actor = QStringLiteral(": ") + name;
    }
    const QString caption =
        (stored ? (data_.FAsExecutive ? Cesr::_strTaskStageEditAsExecutive : Cesr::_strTaskStageEditAsManager)
                : (data_.FAsExecutive ? Cesr::_strTaskStageAddAsExecutive : Cesr::_strTaskStageAddAsManager))
            .toString();
    SetCardCaption(caption + actor, stored ? Cesr::_strTaskStageView.toString() + actor : QString());
    SetViewOnly(data_.ReadOnly);
    if (data_.ReadOnly) {
        acCommit->setEnabled(false);
        acCommit->setVisible(false);
    }
    if (GetApplicationSettings().DateMaskedEdit)
        for (TLazyEdit* edit : {StageDateEdit, ExecuteDateEdit})
            edit->SetEditMask(DateEditMask);
    if (GetApplicationSettings().TimeMaskedEdit)
        for (TLazyEdit* edit : {StageTimeEdit, ExecuteTimeEdit})
            edit->SetEditMask(TimeEditMask);
    // Without on-line accounting a stage time is optional, so Tab passes over the two edits and a
    // click is needed to enter them.
    for (TLazyEdit* edit : {StageTimeEdit, ExecuteTimeEdit})
        edit->setFocusPolicy(data_.FOnLineAccounting ? Qt::StrongFocus : Qt::ClickFocus);

    // Without a data module the queries and the store stay null. The methods that write then stop
    // at StoreStage or SetSavepointOnce, which answer false when there is no store.
    if (LocalDataModule) {
        // The list keeps its rows open on this query while WorkQuery runs the single statements,
        // so one query cannot serve for both.
        listQuery_ = LocalDataModule->AddQuery(true, true, 0);
        DocumentsGrid->SetDataSet(listQuery_->Query());
        WorkQuery = LocalDataModule->AddQuery(false, true, 0);
        store_ = std::make_unique<TTaskStageStore>(LocalDataModule, WorkQuery, this);
        if (!stored)
            readServerTime();
    }

    // The order matters. SelectStage reads the maps that FillStageBox fills, and UpdateControls
    // goes last because it clears the term again when the selected stage does not allow one. Both
    // stage methods block the box's signal, so nothing else would call it here.
    FillStageBox();
    showDate(StageDateEdit, StageTimeEdit, data_.FStageDate);
    SelectStage(data_.FStageType);
    showDate(ExecuteDateEdit, ExecuteTimeEdit, data_.FNewExecuteDate);
    ResolutionMemo->setPlainText(data_.FContent);
    UpdateControls();

    SupportedActions.Add(TDBActionGroup::RecordList);
    const bool changeable = !data_.ReadOnly && !data_.FCloseMode;
    if (changeable)
        SupportedActions.Add<TDBFAddRecord>();
    // Linking opens the registry of task documents, once its window is there; the documents
    // of subordinate tasks are offered for a change of one task only.
    acAddLinkToSelf->setEnabled(changeable && IsWindowRegistered(wcTaskDocumentsRegistry));
    acAddLinkToChild->setEnabled(acAddLinkToSelf->isEnabled() && StageListCount(data_.FTaskIds) == 1);
    for (QAction* a : {acAddLinkToSelf, acAddLinkToChild})
        connect(a, &QAction::triggered, this, [this, a] { RunUserAction(this, [this, a] { addLinkTo(a); }); });
}

TTaskStageEditorForm::~TTaskStageEditorForm()
{
    // The grid is a child widget and outlives this body and the form's own members, so it lets go
    // of the query first.
    if (listQuery_)
        DocumentsGrid->SetDataSet(nullptr);
}

void TTaskStageEditorForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    AnswerBox = new QGroupBox(_strAnswerBox, this);
    AnswerBox->setObjectName(QStringLiteral("AnswerBox"));
    auto* grid = new QGridLayout(AnswerBox);
    StageDateEdit = lazyEdit(AnswerBox, "StageDateEdit", _strDateHint);
    StageTimeEdit = lazyEdit(AnswerBox, "StageTimeEdit", _strTimeHint);
    StageBox = new TLazyComboBox(AnswerBox, TComboStyle::DropDownList);
    StageBox->setObjectName(QStringLiteral("StageBox"));
    ExecuteDateEdit = lazyEdit(AnswerBox, "ExecuteDateEdit", _strTermDateHint);
    ExecuteTimeEdit = lazyEdit(AnswerBox, "ExecuteTimeEdit", _strTermTimeHint);
    // Wide enough for a whole date and time in the user's formats.
    FitDateWidth(*this, {StageDateEdit, ExecuteDateEdit});
    FitTimeWidth(*this, {StageTimeEdit, ExecuteTimeEdit});
    ResolutionMemo = new TLazyMemo(AnswerBox);
    ResolutionMemo->setObjectName(QStringLiteral("ResolutionMemo"));
    ResolutionMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ResolutionMemo->SetMaxLength(1000);
    ResolutionMemo->installEventFilter(this);

    auto label = [this](const ResourceString& text, QWidget* buddy) {
        return BuddyLabel(AnswerBox, text, buddy);
    };
    grid->addWidget(label(_strDate, StageDateEdit), 0, 0);
    grid->addWidget(StageDateEdit, 0, 1);
    grid->addWidget(StageTimeEdit, 0, 2);
    grid->addWidget(label(_strStage, StageBox), 0, 3);
    grid->addWidget(StageBox, 0, 4);
    grid->addWidget(label(_strTerm, ExecuteDateEdit), 0, 5);
    grid->addWidget(ExecuteDateEdit, 0, 6);
    grid->addWidget(ExecuteTimeEdit, 0, 7);
    grid->addWidget(label(_strResolution, ResolutionMemo), 1, 0, 1, 8);
    grid->addWidget(ResolutionMemo, 2, 0, 1, 8);

    DocumentsGroupBox = new QGroupBox(_strDocumentsBox, AnswerBox);
    DocumentsGroupBox->setObjectName(QStringLiteral("DocumentsGroupBox"));
    buildDocumentsGrid();
    grid->addWidget(DocumentsGroupBox, 3, 0, 1, 8);
    grid->setRowStretch(3, 1);
    ChainTabOrder({StageDateEdit, StageTimeEdit, StageBox, ExecuteDateEdit, ExecuteTimeEdit, ResolutionMemo,
                   DocumentsGrid});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(AnswerBox);
    TakeCommitCancel(this, AddCommitCancel(this, layout));
    acCommit->setProperty("HelpContext", 999);
    resize(ScaleValue(597), ScaleValue(343));

    connect(StageBox, &QComboBox::currentIndexChanged, this, [this] { UpdateControls(); });
    // Enter leaves an edit only with a valid entry.
    StageDateEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        // The check writes a valid date into the data at once. Date and time share one TDateTime,
        // so each check is told to leave the other half alone: TClearTime::No here, TClearDate::No
        // for the time.
        canSet = StageDateEdit->isReadOnly()
                 || CheckDateEdit(this, StageDateEdit, &data_.FStageDate, TAllowEmpty::No, nullptr, TClearTime::No);
    };
    StageTimeEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        // An empty time is refused only with on-line accounting and a date already entered; while
        // the date is 0 the focus may still go on.
        const bool empty = !data_.FOnLineAccounting || Trunc(data_.FStageDate) == 0;
        canSet = StageDateEdit->isReadOnly()
                 || CheckTimeEdit(this, StageTimeEdit, &data_.FStageDate, empty ? TAllowEmpty::Yes : TAllowEmpty::No,
                                  nullptr, TClearDate::No);
    };
    ExecuteDateEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = ExecuteDateEdit->isReadOnly()
                 || CheckDateEdit(this, ExecuteDateEdit, &data_.FNewExecuteDate, TAllowEmpty::Yes, nullptr, TClearTime::No);
    };
    ExecuteTimeEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = ExecuteDateEdit->isReadOnly()
                 || CheckTimeEdit(this, ExecuteTimeEdit, &data_.FNewExecuteDate, TAllowEmpty::Yes, nullptr, TClearDate::No);
    };
}

void TTaskStageEditorForm::buildDocumentsGrid()
{
    DocumentsGrid = new TDBExtGrid(DocumentsGroupBox);
    DocumentsGrid->setObjectName(QStringLiteral("DocumentsGrid"));
    DocumentsGrid->RecordIdFieldName = QStringLiteral("D.TASK_DOCUMENT_ID");
    // These fields are queried whatever columns are shown, because code depends on them:
    // editAnswer takes TASK_STAGE_ID from the list row, and openOriginals reads the link type, the
    // lock and the document type.
    DocumentsGrid->DefaultQueriedFields =
        QStringLiteral("L.CHILD_TASK_STAGE_ID AS TASK_STAGE_ID,L.LINK_TYPE,D.IS_LOCKED,D.TASK_DOCUMENT_TYPE");
    DocumentsGrid->DefaultSettingsPath = QStringLiteral("DocumentsGrid");
    DocumentsGrid->DynamicQueryFields = true;
    DocumentsGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DeclareAnswerColumns(DocumentsGrid, originalsAvailable_);

    rz::pickers::NewWindowActions(this, acAddRecord, acEditRecord, acDeleteRecord, acSaveSettings, acResetSettings,
                                  acRecordsCount, acRefreshRecords, acRecordActionsList, acActivateDataGrid);
    rz::pickers::NewGridActions(this, DocumentsGrid, acColManager, acSortManager);
    acColManager->HelpContext = 1013;
    acSortManager->HelpContext = 1023;
    for (TDBGActions* action : std::initializer_list<TDBGActions*>{acColManager, acSortManager})
        action->UpdateTarget(DocumentsGrid);
    acOriginals = CreateDialogAction(this, "acOriginals", _strOriginals, _strOriginalsHint, QKeySequence(Qt::Key_F12));
    acOriginals->setShortcuts({QKeySequence(Qt::Key_F12), QKeySequence(Qt::CTRL | Qt::Key_O)});
    acOriginals->setEnabled(false);
    connect(acOriginals, &QAction::triggered, this, [this] { RunUserAction(this, [this] { openOriginals(); }); });
    acAddLinkToSelf = CreateDialogAction(this, "acAddLinkToSelf", _strLinkToSelf, _strLinkToSelfHint,
                                         QKeySequence(QStringLiteral("Shift+F6")));
    acAddLinkToChild = CreateDialogAction(this, "acAddLinkToChild", _strLinkToChild, _strLinkToChildHint,
                                          QKeySequence(QStringLiteral("Ctrl+Shift+F6")));
    connect(DocumentsGrid, &QAbstractItemView::doubleClicked, this, [this] {
        // Ctrl with the double click opens the originals. When that action is disabled, the click
        // falls through to the edit action even with Ctrl held.
        if ((QApplication::keyboardModifiers() & Qt::ControlModifier) && acOriginals->isEnabled())
            acOriginals->trigger();
        else
            acEditRecord->trigger();
    });
    DocumentsGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto separator = [this] {
        auto* s = new QAction(this);
        s->setSeparator(true);
        return s;
    };
    LinksMenu = new QMenu(_strLinksMenu, this);
    LinksMenu->setObjectName(QStringLiteral("LinksMenu"));
    LinksMenu->setToolTipsVisible(true);
    LinksMenu->addAction(acAddLinkToSelf);
    // The menu names the subordinate tasks' documents more fully than the action does; its
    // entry runs the action and follows its state.
    QAction* linkToChildEntry = LinksMenu->addAction(_strLinkToChildMenu);
    linkToChildEntry->setObjectName(QStringLiteral("LinkToChildMenuEntry"));
    linkToChildEntry->setShortcut(acAddLinkToChild->shortcut());
    // The entry shows the same keys as acAddLinkToChild. Qt triggers neither of two active actions
    // that share a shortcut, so the entry's is limited to the widget it belongs to, leaving the
    // keys to the action itself.
    linkToChildEntry->setShortcutContext(Qt::WidgetShortcut);
    const auto followLinkToChild = [this, linkToChildEntry] {
        linkToChildEntry->setEnabled(acAddLinkToChild->isEnabled());
        linkToChildEntry->setVisible(acAddLinkToChild->isVisible());
        linkToChildEntry->setToolTip(acAddLinkToChild->toolTip());
        linkToChildEntry->setStatusTip(acAddLinkToChild->statusTip());
    };
    followLinkToChild();
    // The copying is repeated each time the action changes, so code enables or hides
    // acAddLinkToChild alone and does not have to touch the entry.
    connect(acAddLinkToChild, &QAction::changed, linkToChildEntry, followLinkToChild);
    connect(linkToChildEntry, &QAction::triggered, acAddLinkToChild, [this] { acAddLinkToChild->trigger(); });
    LinksMenu->menuAction()->setToolTip(_strLinksMenuHint);
    LinksMenu->menuAction()->setStatusTip(_strLinksMenuHint);
    DocumentsGrid->addActions({acAddRecord, LinksMenu->menuAction(), acEditRecord, acDeleteRecord, separator(),
                               acRecordActionsList, separator(), acOriginals, separator(), acRecordsCount, separator(),
                               acSortManager, acColManager, separator(), acRefreshRecords});

    AddButton = new QPushButton(DocumentsGroupBox);
    EditButton = new QPushButton(DocumentsGroupBox);
    DeleteButton = new QPushButton(DocumentsGroupBox);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {AddButton, EditButton, DeleteButton}) {
        // Keeps Enter in the dialog from pressing one of these buttons as its default.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto* box = new QHBoxLayout(DocumentsGroupBox);
    box->addWidget(DocumentsGrid, 1);
    box->addLayout(buttons);
    AfterAction();
}

void TTaskStageEditorForm::readServerTime()
{
    try {
        TIBQuery* q = WorkQuery->Query();
        q->Close();
        q->SetSQLText(kServerTime);
        q->Open();
        data_.FServerTime = q->FieldByName(QStringLiteral("CTS")).AsDateTime();
        // A new change starts with the server's date and time, not the workstation's. FServerTime
        // is kept besides and goes into CREATIONDATE when the stage is written, even if the user
        // changes the stage date.
        data_.FStageDate = data_.FServerTime;
        q->Close();
    } catch (const EIBError& e) {
        // The dates the caller gave stay; the handler only logs the error.
        try {
            ProcessDatabaseError(LocalDataModule, e, TaskStagesWindowCode, this, {}, false);
        } catch (const std::exception&) {
        }
    }
}

void TTaskStageEditorForm::showDate(TLazyEdit* dateEdit, TLazyEdit* timeEdit, TDateTime value)
{
    // A date part of 0 means no date and gives an empty edit. For 45000.5 both edits are filled,
    // the time with noon; for 45000.0 the time stays empty unless on-line accounting is on, when
    // midnight is shown.
    dateEdit->setText(Trunc(value) != 0 ? DateToStr(value) : QString());
    timeEdit->setText(Frac(value) != 0 || data_.FOnLineAccounting ? TimeToStr(value) : QString());
}

// The box changes here in code, not by the user: the controls follow when the caller says so.
void TTaskStageEditorForm::FillStageBox()
{
    const QSignalBlocker blocker(StageBox);
    StageBox->clear();
    // Both maps are emptied first, so that no stale item stands for a stage in close mode.
    itemStageTypes_.fill(-1);
    stageTypeItems_.fill(-1);
    // Close mode has one item that stands for no particular stage. Both maps stay at -1, so
    // selectedStageType answers -1 and the result must not be used as a stage.
    if (data_.FCloseMode) {
        StageBox->addItem(Csr::_strTaskCloseStages);
        return;
    }
    const QStringList names = Csr::_strTaskStagesList.Lines();
    for (int i = 0; i < 7 && i < names.size(); ++i) {
        // A stored change keeps its own stage in the box even when the map does not permit it, or
        // it could not be shown. Stored stage 1 with map 20 (bits 2 and 4) gives rows 0, 1 and 2
        // for stages 1, 2 and 4, so stageTypeItems_[4] is 2 and itemStageTypes_[2] is 4. A
        // read-only change lists its own stage alone.
        const bool own = data_.HasId() && i == data_.FStageType;
        const bool permitted = !data_.ReadOnly && ((data_.FStagesMap >> i) & 1u);
        if (!own && !permitted)
            continue;
        StageBox->addItem(names.at(i));
        stageTypeItems_[std::size_t(i)] = StageBox->count() - 1;
        itemStageTypes_[std::size_t(StageBox->count() - 1)] = i;
    }
}

void TTaskStageEditorForm::SelectStage(std::int32_t stageType)
{
    const QSignalBlocker blocker(StageBox);
    if (data_.FCloseMode) {
        StageBox->setCurrentIndex(0);
        return;
    }
    const bool known = stageType >= 0 && stageType < 7;
    // A stage outside 0 to 6, or one neither stored nor permitted, falls back to the first row, or
    // to no selection when the box is empty.
    if (known && ((data_.HasId() && stageType == data_.FStageType) || ((data_.FStagesMap >> stageType) & 1u)))
        StageBox->setCurrentIndex(stageTypeItems_[std::size_t(stageType)]);
    else
        StageBox->setCurrentIndex(StageBox->count() > 0 ? 0 : -1);
}

std::int32_t TTaskStageEditorForm::selectedStageType() const
{
    // Nothing selected and close mode both give -1, so UpdateControls tests for it before using
    // the number as a bit position.
    const int index = StageBox->currentIndex();
    return index >= 0 && index < 7 ? itemStageTypes_[std::size_t(index)] : -1;
}

void TTaskStageEditorForm::UpdateControls()
{
    const bool readOnly = data_.ReadOnly;
    StageDateEdit->setReadOnly(readOnly);
    StageTimeEdit->setReadOnly(readOnly);
    // Bit n of FTermChangesMap tells whether stage n may set a new term: a map of 8 allows it for
    // stage 3 only. The test for a negative stage must come before the shift.
    const std::int32_t stage = selectedStageType();
    // An executive never changes the term, nor does anyone in close mode.
    const bool term = !data_.FAsExecutive && !data_.FCloseMode && stage >= 0 && ((data_.FTermChangesMap >> stage) & 1u);
    paintEnabled(ExecuteDateEdit, term);
    // A term typed and not yet checked is in the edits only, and goes with the stored one.
    if (!term) {
        // This runs at each change of stage by the user, so passing through a stage that allows no
        // term clears it, and going back to the former stage does not bring it back.
        data_.FNewExecuteDate = 0;
        ExecuteDateEdit->clear();
        ExecuteTimeEdit->clear();
    }
    ExecuteDateEdit->setReadOnly(readOnly);
    ExecuteTimeEdit->setReadOnly(readOnly);
    paintEnabled(ExecuteTimeEdit, term);
    ResolutionMemo->setReadOnly(readOnly);
    // Close mode takes no answers, so the list is switched off and coloured like the disabled
    // entries.
    if (data_.FCloseMode) {
        DocumentsGrid->setEnabled(false);
        DocumentsGrid->SetColumnsColor(palette().color(QPalette::Button));
    }
}

bool TTaskStageEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only keys leave the memo: the way back is looked for at a key press alone.
    if (watched == ResolutionMemo && event->type() == QEvent::KeyPress) {
        // The way back leads to the date of the term, but that edit is disabled when the stage
        // allows no term, and then the focus goes to the stage box.
        QWidget* back = rz::lazy::CanTakeFocus(ExecuteDateEdit) ? static_cast<QWidget*>(ExecuteDateEdit) : StageBox;
        if (LeaveMemoByKey(event, acCancel, back, Qt::OtherFocusReason))
            return true;
    }
    return TDBExtForm::eventFilter(watched, event);
}

bool TTaskStageEditorForm::SetSavepointOnce()
{
    return store_ && store_->SetSavepointOnce();
}

bool TTaskStageEditorForm::StoreStage()
{
    return store_ && store_->StoreStage(data_);
}

// Takes the entries over from the first control to the last; each Check call writes its value into
// the data before the rules that read the data are tried. The first failure ends the run and keeps
// the dialog open, with the values taken so far left in the data. Step 2 comes from the answer and
// link actions, step 3 from closing, and only 3 asks for the documents, since at 2 they are still
// being added.
bool TTaskStageEditorForm::checkEntries(int step)
{
    auto refuse = [this](const QString& message, QWidget* focus) {
        ShowMessageBox(this, message, MB_OK | MB_ICONERROR, focus);
        return false;
    };
    if (!StageDateEdit->isReadOnly()) {
        if (!CheckDateEdit(this, StageDateEdit, &data_.FStageDate, TAllowEmpty::No, nullptr, TClearTime::No))
            return false;
        if (!CheckTimeEdit(this, StageTimeEdit, &data_.FStageDate,
                           data_.FOnLineAccounting ? TAllowEmpty::No : TAllowEmpty::Yes, nullptr, TClearDate::No))
            return false;
        if (const TStageEntryCheck check = CheckStageDate(data_); !check.Passed())
            return refuse(check.message, StageDateEdit);
        if (StageBox->currentIndex() < 0)
            return refuse(Cesr::_strTaskStageEM3, StageBox);
        // In close mode the tasks may go to different stages, taken from FNextStageTypes when the
        // rows are written, so the one FStageType is left alone.
        if (!data_.FCloseMode)
            data_.FStageType = selectedStageType();
    }
    // A disabled term edit is skipped: UpdateControls has already emptied it and set the term in
    // the data to 0.
    if (ExecuteDateEdit->isEnabled() && !ExecuteDateEdit->isReadOnly()) {
        if (!CheckDateEdit(this, ExecuteDateEdit, &data_.FNewExecuteDate, TAllowEmpty::Yes, nullptr, TClearTime::No))
            return false;
        if (!CheckTimeEdit(this, ExecuteTimeEdit, &data_.FNewExecuteDate, TAllowEmpty::Yes, nullptr, TClearDate::No))
            return false;
        if (const TStageEntryCheck check = CheckNewExecuteDate(data_); !check.Passed())
            return refuse(check.message, ExecuteDateEdit);
    }
    if (!ResolutionMemo->isReadOnly()) {
        data_.FContent = Trim(ResolutionMemo->toPlainText());
        if (data_.FContent.isEmpty() && StageTextRequired(data_, data_.FStageType))
            return refuse(Cesr::_strTaskStageEM6, ResolutionMemo);
    }
    // The answers are linked to the rows stored here, so this comes before any answer action, and
    // after the checks, so that refused entries are not stored.
    if (!StoreStage())
        return false;
    if (step == 3) {
        const bool hasDocuments = HasRows(listQuery_);
        if (StageDocumentsMissing(data_, data_.FStageType, hasDocuments))
            return refuse(Cesr::_strTaskStageEM7, DocumentsGrid);
    }
    return true;
}

bool TTaskStageEditorForm::CheckAndStore(int step)
{
    return checkEntries(step);
}

void TTaskStageEditorForm::dropStage()
{
    // Answers and links are written after this savepoint, so the rollback takes them along with
    // the stage rows. A database error is passed over, as the user is leaving the dialog or is
    // about to be told of another failure.
    if (StageSavepointSet()) {
        try {
            WorkQuery->Query()->Close();
            WorkQuery->Rollback(StageSavepoint, false);
        } catch (const EIBError&) {
        }
    }
    // The ids name rows that are gone. An empty list also makes the other methods fall back to
    // data_.Id as the stage row.
    data_.FNewStageIds.clear();
}

// Runs the insert statement with the final entries for each task part, under the ids already in
// FNewStageIds, so CheckAndStore has to come first. With tasks 11,12, parts NULL,40 and ids 70,71
// it runs twice: for (70, 11, Null) and for (71, 12, 40).
bool TTaskStageEditorForm::writeNewStage()
{
    const int count = StageListCount(data_.FTaskIds);
    TIBQuery& q = *WorkQuery->Query();
    try {
        q.Close();
        q.SetSQLText(BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(kStageInsert),
                                    TFilterConditions::Without, TJoins::All, QString()));
        q.ParamByName(QStringLiteral("TASKSTAGEDATE")).SetAsDateTime(data_.FStageDate);
        q.ParamByName(QStringLiteral("TASKSTAGECONTENT")).SetValue(StrToVariant(data_.FContent));
        q.ParamByName(QStringLiteral("ASEXECUTIVE")).SetAsInteger(data_.FAsExecutive ? 1 : 0);
        q.ParamByName(QStringLiteral("NEWEXECUTEDATE")).SetValue(DateTimeToVariant(data_.FNewExecuteDate));
        q.ParamByName(QStringLiteral("CREATIONDATE")).SetAsDateTime(data_.FServerTime);
        // One stage for all tasks is set once, before the loop. In close mode each task has its
        // own, set inside it.
        if (!data_.FCloseMode)
            q.ParamByName(QStringLiteral("TASKSTAGETYPE")).SetAsInteger(data_.FStageType);
        const QList<Variant> stageIds = StageListItems(data_.FNewStageIds, count, false);
        const QList<Variant> taskIds = StageListItems(data_.FTaskIds, count, false);
        const QList<Variant> partIds = StageListItems(data_.FTaskPartIds, count, true);
        const QList<Variant> stageTypes =
            data_.FCloseMode ? StageListItems(data_.FNextStageTypes, count, false) : QList<Variant>();
        for (int i = 0; i < count; ++i) {
            q.ParamByName(QStringLiteral("TASKSTAGEID")).SetValue(stageIds.at(i));
            q.ParamByName(QStringLiteral("TASKID")).SetValue(taskIds.at(i));
            q.ParamByName(QStringLiteral("TASKPARTID")).SetValue(partIds.at(i));
            if (data_.FCloseMode)
                q.ParamByName(QStringLiteral("TASKSTAGETYPE")).SetValue(stageTypes.at(i));
            // The statement is run by opening it. The parameters set before the loop keep their
            // values through Close, so just the ones that differ are set again.
            q.Open();
            q.Close();
        }
        // Ends the savepoint alone and not the transaction, so the change becomes final only when
        // the transaction is committed.
        if (StageSavepointSet())
            WorkQuery->Commit(StageSavepoint, false);
    } catch (const EIBError& e) {
        // The answers go too, and the change counts as new again, so the next try stores its rows
        // from the start.
        dropStage();
        data_.Id = Variant();
        ProcessDatabaseError(LocalDataModule, e, WriteOperationCode(TaskStagesWindowCode), this, {}, true);
        return false;
    }
    return true;
}

bool TTaskStageEditorForm::updateStoredStage()
{
    if (!SetSavepointOnce())
        return false;
    TIBQuery& q = *WorkQuery->Query();
    try {
        q.Close();
        q.SetSQLText(BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(kStageUpdateKind),
                                    TFilterConditions::Without, TJoins::All, QString()));
        q.ParamByName(QStringLiteral("TASKSTAGETYPE")).SetAsInteger(data_.FStageType);
        q.ParamByName(QStringLiteral("TASKSTAGEDATE")).SetAsDateTime(data_.FStageDate);
        q.ParamByName(QStringLiteral("TASKSTAGECONTENT")).SetValue(StrToVariant(data_.FContent));
        q.ParamByName(QStringLiteral("NEWEXECUTEDATE")).SetValue(DateTimeToVariant(data_.FNewExecuteDate));
        q.ParamByName(QStringLiteral("TASKSTAGEID")).SetValue(data_.Id);
        // A failure here leaves the savepoint set, so answers added before stay and the user can
        // correct the entries or cancel, which rolls them back.
        q.ExecSQL();
    } catch (const EIBError& e) {
        ProcessDatabaseError(LocalDataModule, e, WriteOperationCode(TaskStagesWindowCode), this, {}, true);
        return false;
    }
    try {
        WorkQuery->Commit(StageSavepoint, false);
    } catch (const EIBError& e) {
        try {
            WorkQuery->Rollback(StageSavepoint, false);
        } catch (const EIBError&) {
        }
        ProcessDatabaseError(LocalDataModule, e, TaskStagesWindowCode, this, {}, true);
        return false;
    }
    return true;
}

bool TTaskStageEditorForm::CloseQuery()
{
    // ExecResult is 1 on entry only when the dialog was accepted. Either way sets it to 2 first,
    // and it becomes 1 again once everything is stored, so a refusal cannot leave a false
    // acceptance behind.
    if (ExecResult != 1) {
        // Cancel, Esc, the close box or a reset of the settings: nothing of the dialog stays,
        // and what the user typed is lost only when he says so.
        ExecResult = 2;
        if (!ConfirmDiscardTyped(this))
            return false;
        dropStage();
        // For a new change the id named a row that is now rolled back; a stored one keeps its id,
        // as its row was there before the dialog.
        if (!data_.HasOriginalId())
            data_.Id = Variant();
        return true;
    }
    ExecResult = 2;
    if (!CheckAndStore(3))
        return false;
    // HasId will not do here: a new change may have been given an id while the dialog was open,
    // and only the original id tells that the stage was stored before.
    if (!data_.HasOriginalId()) {
        if (!writeNewStage())
            return false;
        ExecResult = 1;
        return true;
    }
    if (data_.IsModified()) {
        // Keep goes on to the update; Drop rolls back the answers too and closes with ExecResult
        // still 2; anything else leaves the dialog open with nothing lost. An unmodified change
        // skips the question and closes as accepted.
        const TChangesAnswer answer = AskChangesKept(this);
        if (answer == TChangesAnswer::Drop)
            dropStage();
        if (answer != TChangesAnswer::Keep)
            return answer == TChangesAnswer::Drop;
        if (!updateStoredStage())
            return false;
    }
    ExecResult = 1;
    return true;
}

QString TTaskStageEditorForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                             TFilterConditions, TJoins, const QString&)
{
    auto originalsJoin = [this] {
        // The procedure would be called for each row, so it is joined only when its column is
        // shown or sorted by. A sort by a hidden column needs the join as well, or the order
        // clause would name O without it.
        if (!originalsAvailable_)
            return QString();
        const TDBExtGridColumn* originals = FindExtColumn(DocumentsGrid, QStringLiteral("ORIGINALS"));
        return originals->Visible() || DocumentsGrid->SortMarkedColumns().contains(originals) ? AnswersOriginalsJoin : QString();
    };
    switch (queryKind.Code()) {
    case kAnswers: {
        QString text = QStringLiteral("SELECT ") + fields + AnswersFrom + originalsJoin()
                       + QStringLiteral(" WHERE L.LINK_TYPE IN (301,302) AND L.CHILD_TASK_STAGE_ID=:TASK_STAGE_ID");
        if (orderBy == TOrderBy::With) {
            const QString order = DocumentsGrid->GetOrderByClause();
            if (!order.isEmpty())
                text += QStringLiteral(" ") + order;
        }
        return text;
    }
    // Stage and document together name the row, since one answer is linked to several stage rows
    // when the change covers several tasks. The statement serves both the refresh of a list row
    // and the reading in editAnswer.
    case kAnswerRow:
        return QStringLiteral("SELECT ") + fields + AnswersFrom + originalsJoin()
               + QStringLiteral(" WHERE L.CHILD_TASK_STAGE_ID=:TASK_STAGE_ID AND D.TASK_DOCUMENT_ID=:TASK_DOCUMENT_ID");
    case kStageInsert:
        return TTaskStageStore::InsertStatement;
    case kAnswerInsertKind:
        return AnswerInsertStatement;
    case kLinkInsertKind:
        return AnswerLinkInsertStatement;
    case kStageUpdateKind:
        return kStageUpdate;
    // The executive, the version and the creation date are not among the fields set, so an edit
    // does not write them.
    case kAnswerUpdateKind:
        return QStringLiteral(
            "UPDATE TASK_DOCUMENTS SET TASK_DOCUMENT_TYPE=:TASKDOCUMENTTYPE,TASK_DOCUMENT_DATE=:TASKDOCUMENTDATE,"
            "TASK_DOCUMENT_NUMBER=:TASKDOCUMENTNUMBER,TASK_DOCUMENT_CONTENT=:TASKDOCUMENTCONTENT,"
            "SIGN_OFFICIAL_ID=:SIGNOFFICIALID,SIGN_OFFICIAL=:SIGNOFFICIAL,TASK_DOCUMENT_COMMENT=:TASKDOCUMENTCOMMENT "
            "WHERE TASK_DOCUMENT_ID=:TASK_DOCUMENT_ID");
    // Takes away links and leaves the document itself. With documents 7,9 chosen and stage rows
    // 70,71 it deletes the links of either document to either row, so an answer leaves all tasks
    // of the change at once.
    case kLinkDelete: {
        // Both lists are integers by now: the grid's keys and the stored stage rows.
        const QString stages = data_.FNewStageIds.isEmpty() ? data_.Id.ToString() : data_.FNewStageIds;
        return QStringLiteral("DELETE FROM LINKS WHERE LINK_TYPE IN (301, 302)")
               + MakeInCondition(QStringLiteral("AND"), QStringLiteral("PARENT_TASK_DOCUMENT_ID"),
                                 integerList(DocumentsGrid->GetSelectedIds()))
               + MakeInCondition(QStringLiteral("AND"), QStringLiteral("CHILD_TASK_STAGE_ID"), integerList(stages));
    }
    default:
        return QString();
    }
}

void TTaskStageEditorForm::SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant&, const Variant&)
{
    // A change without an id binds Null; nothing equals Null in SQL, so the list opens empty
    // instead of failing.
    if (queryKind.Code() == kAnswers)
        query->ParamByName(QStringLiteral("TASK_STAGE_ID")).SetValue(data_.HasId() ? data_.Id : Variant::Null());
}

void TTaskStageEditorForm::setDocumentParams(TIBQuery* query, TQueryKind kind, const TTaskDocumentData* document)
{
    if (!document || (kind.Code() != kAnswerInsertKind && kind.Code() != kAnswerUpdateKind))
        return;
    // Sets the common parameters first; the lines below add or replace those that differ, so it
    // must stay ahead of them.
    document->SetStatementParams(*query);
    if (kind.Code() == kAnswerInsertKind) {
        query->ParamByName(QStringLiteral("TASKDOCUMENTID")).SetValue(document->HasId() ? document->Id : Variant::Null());
        query->ParamByName(QStringLiteral("PARENTDOCUMENTID")).Clear();
        // The content goes as it is, even when empty.
        query->ParamByName(QStringLiteral("TASKDOCUMENTCONTENT")).SetAsString(document->FContent);
    } else {
        query->ParamByName(QStringLiteral("TASK_DOCUMENT_ID")).SetValue(document->Id);
    }
}

void TTaskStageEditorForm::offerAnswerActions(bool listed)
{
    if (listed && !data_.FCloseMode) {
        // Editing is offered for a read-only change too, because editAnswer then opens the answer
        // for viewing. Deletion is not.
        SupportedActions.Add<TDBFEditRecord>();
        if (!data_.ReadOnly)
            SupportedActions.Add<TDBFDeleteRecord>();
        else
            SupportedActions.Remove<TDBFDeleteRecord>();
    } else {
        SupportedActions.Remove<TDBFEditRecord>().Remove<TDBFDeleteRecord>();
    }
    TDBFCustomAction::UpdateAll();
}

void TTaskStageEditorForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool rebuild)
{
    if (!listQuery_)
        return;
    TIBQuery* query = listQuery_->Query();
    try {
        // A rebuild reads the whole list with the columns and the order now chosen. Otherwise the
        // current row alone is read again, which keeps the user's place in the list.
        if (rebuild) {
            DocumentsGrid->clearSelection();
            DocumentsGrid->setUpdatesEnabled(false);
            query->Close();
            const QString fields = DocumentsGrid->GetQueryFields();
            query->SetSQLText(BuildQueryText(fields, TOrderBy::With, TQueryKind::FromCode(kAnswers),
                                             TFilterConditions::Without, TJoins::All, QString()));
            query->RefreshSQL() = QStringList{BuildQueryText(fields, TOrderBy::Without, TQueryKind::FromCode(kAnswerRow),
                                                             TFilterConditions::Without, TJoins::All, QString())};
            SetQueryParams(query, TQueryKind::FromCode(kAnswers), Variant(), Variant());
            query->Open();
        } else {
            query->Refresh();
        }
    } catch (const EIBError& e) {
        // After a failure there may be no rows to act on, so the row actions are switched off.
        // Drawing has to be switched on again here as well, or the grid would stay frozen.
        SupportedActions.Remove<TDBFEditRecord>().Remove<TDBFDeleteRecord>();
        TDBFCustomAction::UpdateAll();
        acOriginals->setEnabled(false);
        DocumentsGrid->setUpdatesEnabled(true);
        ProcessDatabaseError(LocalDataModule, e, TaskStagesWindowCode, this, {}, isVisible());
        return;
    }
    const bool empty = query->IsEmpty();
    acOriginals->setEnabled(!empty);
    offerAnswerActions(!empty);
    // addAnswer passes the new document's id, so the fresh answer becomes the current row. Without
    // a key the query stays where opening put it.
    if (rebuild && !empty && !key.IsEmptyOrNull()) {
        query->Locate(QStringLiteral("TASK_DOCUMENT_ID"), key);
        DocumentsGrid->SyncCurrentRecord();
        if (isVisible())
            DocumentsGrid->setFocus();
    }
    DocumentsGrid->setUpdatesEnabled(true);
}

// While an action runs, the answer buttons start no other.
void TTaskStageEditorForm::BeforeAction()
{
    for (QPushButton* b : {AddButton, EditButton, DeleteButton})
        UnbindActionButton(b);
}

void TTaskStageEditorForm::AfterAction()
{
    // The buttons show the actions' pictures alone, where the actions have them.
    BindPictureOrCaptionButton(AddButton, acAddRecord);
    BindPictureOrCaptionButton(EditButton, acEditRecord);
    BindPictureOrCaptionButton(DeleteButton, acDeleteRecord);
}

QString TTaskStageEditorForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("TaskStageEditor"), !forSaving);
}

void TTaskStageEditorForm::SetSettings(const TDBExtFormSettings&)
{
    Settings.AutoDataQuery = true;
    // Narrows the flags to size, columns and sorting; the mask can drop flags but never adds one
    // that was not set.
    SaveFlags &= sfSize | sfGridColumns | sfGridSorting;
}

// The count of the answers the list shows: those of the stage rows as they stand in the editor's
// transaction, added ones included.
void TTaskStageEditorForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || !WorkQuery)
        return;
    // Counts through WorkQuery, so the open list and its position stay untouched. The condition is
    // the list's own, with the order left out, as it means nothing for a single count.
    rz::lookups::ReportRowCount(this, WorkQuery->Query(), [this](TIBQuery* q) {
        q->SetSQLText(BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without, TQueryKind::FromCode(kAnswers),
                                     TFilterConditions::Without, TJoins::All, QString()));
        SetQueryParams(q, TQueryKind::FromCode(kAnswers), Variant(), Variant());
    }, TaskStagesWindowCode, action);
}

void TTaskStageEditorForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    const bool deleting = actionClass == TDBActionClass(typeid(TDBFDeleteRecord));
    // deleteAnswers works on the selected rows, so only deletion keeps the selection; the other
    // actions deal with the current row.
    if (!deleting)
        DocumentsGrid->clearSelection();
    // A link needs its stage row, so the stage is checked and stored before any answer action,
    // even one the user goes on to cancel.
    if (!CheckAndStore(2))
        return;
    if (actionClass == TDBActionClass(typeid(TDBFRecordActionsList))) {
        showActionsLog();
        return;
    }
    // Set before any answer is written, so cancelling the dialog can take the answers back. The
    // log above has no answers to write and goes without it.
    if (!SetSavepointOnce())
        return;
    if (deleting)
        deleteAnswers();
    else if (actionClass == TDBActionClass(typeid(TDBFAddRecord)))
        addAnswer();
    else if (actionClass == TDBActionClass(typeid(TDBFEditRecord)))
        editAnswer();
}

void TTaskStageEditorForm::showActionsLog()
{
    if (!listQuery_ || listQuery_->Query()->IsEmpty())
        return;
    Variant id;
    DocumentsGrid->GetRecordId(id);
    ShowRecordActionsLog(this, QStringLiteral("TASK_DOCUMENTS"), id, Transaction);
}

void TTaskStageEditorForm::openOriginals()
{
    if (!originalsAvailable_) {
        ShowMessageBox(this, Asr::_msgModuleFunctionDontExists, MB_ICONWARNING);
        return;
    }
    if (!HasRows(listQuery_))
        return;
    TIBQuery* q = listQuery_->Query();
    DocumentsGrid->clearSelection();
    const auto field = [q](const char* name) { return q->FindField(QString::fromLatin1(name)); };
    // The grid queries fields as its columns need them, so one may be missing; FindField then
    // gives null, where FieldByName would raise. The defaults used below treat a missing field as
    // unlocked, type 0 and an own link.
    const auto intOf = [&](const char* name, int def) {
        TField* f = field(name);
        return f && !f->IsNull() ? f->AsInteger() : def;
    };
    TDocOriginalsFilter filter;
    filter.MailFiller = AskEMailSendParams;
    filter.DocumentKind = 4;
    filter.DocumentId = q->FieldByName(QStringLiteral("TASK_DOCUMENT_ID")).Value();
    TField* content = field("TASK_DOCUMENT_CONTENT");
    filter.Caption = Format(Disr::_strDocOriginalCaption, QStringList{content && !content->IsNull() ? content->AsString() : QString()});
    filter.DefaultName = intOf("TASK_DOCUMENT_TYPE", 0) != 0 ? _strDraftAnswerOriginalName.toString()
                                                            : _strAnswerOriginalName.toString();
    // Originals may be changed only where the answer itself may: not in a read-only change, not in
    // a locked document and not through a 302 link, which carries an answer of a subordinate task.
    filter.ReadOnly = data_.ReadOnly || intOf("IS_LOCKED", 0) == 1 || intOf("LINK_TYPE", 301) != 301;
    if (!filter.ReadOnly && !SetSavepointOnce())
        return;
    OpenWindowByCode(wcDocOriginalsList, this, true, &filter, Transaction, nullptr, false);
    if (filter.Changed) {
        data_.Changed = true;
        // Only a row whose mark no longer tells the truth is read again.
        if (OriginalsMarkIsStale(filter, q))
            RefreshRecords(Variant(), nullptr, false);
    }
}

void TTaskStageEditorForm::deleteAnswers()
{
    if (!listQuery_ || listQuery_->Query()->IsEmpty())
        return;
    const bool several = DocumentsGrid->SeveralRowsChosen();
    if (GetApplicationSettings().Confirmations.DeleteRecord
        && ShowMessageBox(this, several ? Cesr::_strExecutiveAnswerMDC : Cesr::_strExecutiveAnswerDC,
                          MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    TIBQuery& q = *WorkQuery->Query();
    try {
        q.Close();
        q.SetSQLText(BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(kLinkDelete),
                                    TFilterConditions::Without, TJoins::All, QString()));
        q.ExecSQL();
    } catch (const EIBError& e) {
        ProcessDatabaseError(LocalDataModule, e, WriteOperationCode(TaskStagesWindowCode), this, {}, true);
        return;
    }
    data_.Changed = true;
    RefreshRecords(Variant(), this, true);
}

void TTaskStageEditorForm::rollbackDocuments()
{
    // Used after an answer has failed, so an error here is passed over in favour of that one. Only
    // the answer and its links go; the stage row and earlier answers stay.
    try {
        WorkQuery->Query()->Close();
        WorkQuery->Rollback(DocumentsSavepoint, false);
    } catch (const EIBError&) {
    }
}

void TTaskStageEditorForm::addAnswer()
{
    // The lists are read before anything is written, so a faulty one writes nothing and asks for no answer.
    const QList<TAnswerLink> links = AnswerLinks(data_);
    TTaskDocumentData document;
    // With a known actor the executive is taken from the change and fixed. Without one it may be
    // picked, and its class too, but the class only when the stage is entered as the executive.
    document.FExecutiveClass = data_.FExecutiveClass;
    document.FExecutive.Assign(data_.FActor);
    document.FExecutiveEditable = !data_.FActor.HasValue();
    document.FExecutiveClassEditable = !data_.FActor.HasValue() && data_.FAsExecutive;
    TIBQuery& q = *WorkQuery->Query();
    try {
        q.Close();
        q.SetSQLText(kServerTime);
        q.Open();
        document.FCreationDate = q.FieldByName(QStringLiteral("CTS")).AsDateTime();
        q.Close();
    } catch (const EIBError& e) {
        ProcessDatabaseError(LocalDataModule, e, TaskStagesWindowCode, this, {}, true);
        return;
    }
    // The dialog is answered before the answer's savepoint is opened, so cancelling it leaves
    // nothing to take back.
    if (ShowTaskDocumentEditor(document, this, Database, Transaction) != 1)
        return;
    try {
        WorkQuery->StartTransaction(DocumentsSavepoint, false);
    } catch (const EIBError& e) {
        ProcessDatabaseError(LocalDataModule, e, TaskStagesWindowCode, this, {}, true);
        return;
    }
    try {
        q.Close();
        q.SetSQLText(AnswerInsertStatement);
        setDocumentParams(&q, TQueryKind::FromCode(kAnswerInsertKind), &document);
        q.Open();
        // The id has to be taken over before Close; the same query then writes the links to it.
        document.Id = q.FieldByName(QStringLiteral("TASK_DOCUMENT_ID")).AsVariant();
        q.Close();
        q.SetSQLText(AnswerLinkInsertStatement);
        q.ParamByName(QStringLiteral("LINKTYPE")).SetAsInteger(AnswerLinkOwn);
        q.ParamByName(QStringLiteral("TASKDOCUMENTID")).SetValue(document.Id);
        // One document gets a link per task part: for tasks 5 and 6 this writes two LINKS rows
        // with the same TASKDOCUMENTID. A database error at the second takes back the first and
        // the document as well.
        for (const TAnswerLink& link : links) {
            q.ParamByName(QStringLiteral("JOURNALID")).SetValue(link.journal);
            q.ParamByName(QStringLiteral("TASKID")).SetValue(link.task);
            q.ParamByName(QStringLiteral("TASKPARTID")).SetValue(link.part);
            q.ParamByName(QStringLiteral("TASKSTAGEID")).SetValue(link.stage);
            q.ExecSQL();
        }
        WorkQuery->Commit(DocumentsSavepoint, false);
    } catch (const EIBError& e) {
        rollbackDocuments();
        ProcessDatabaseError(LocalDataModule, e, WriteOperationCode(TaskStagesWindowCode), this, {}, true);
        return;
    }
    data_.Changed = true;
    RefreshRecords(document.Id, this, true);
}

void TTaskStageEditorForm::addLinkTo(QAction* sender)
{
    if (!sender->isEnabled() || !CheckAndStore(2))
        return;
    TTaskDocumentsRegFilter filter(nullptr, false);
    filter.LinkMode = 1;
    // Several tasks have no single target, so the actor is used, as for an own document; class 0
    // gives kind 0, 1 gives 1 and anything else 2.
    if (sender == acAddLinkToSelf || StageListCount(data_.FTaskIds) >= 2) {
        filter.LinkTargetKind = data_.FExecutiveClass == 0 ? 0 : (data_.FExecutiveClass == 1 ? 1 : 2);
        filter.LinkTarget.Assign(data_.FActor);
    } else {
        const QString part = data_.FTaskPartIds.section(QLatin1Char(','), 0, 0).trimmed();
        const bool wholeTask = part.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0;
        // One task is pointed at by itself or by its part. Task 15 with part NULL gives kind 3 and
        // key 15; with part 40 it gives kind 4 and key 40.
        filter.LinkTargetKind = wholeTask ? 3 : 4;
        filter.LinkTarget.Key = StageListItem(wholeTask ? data_.FTaskIds : data_.FTaskPartIds, 0, false);
    }
    // The same four parallel lists that AnswerLinks reads, as text, with the stored stage's id
    // where no new rows are listed.
    filter.LinkTexts = {data_.FRegJournalIds, data_.FTaskIds, data_.FTaskPartIds,
                        data_.FNewStageIds.isEmpty() ? VarToStr(data_.Id) : data_.FNewStageIds};
    if (OpenWindowByCode(wcTaskDocumentsRegistry, this, true, &filter, LocalDataModule->GetTransaction(), nullptr,
                         false) == 1) {
        data_.Changed = true;
        RefreshRecords(Variant(), this, true);
    }
}

void TTaskStageEditorForm::editAnswer()
{
    if (!listQuery_ || listQuery_->Query()->IsEmpty())
        return;
    TTaskDocumentData document;
    TIBQuery& q = *WorkQuery->Query();
    try {
        q.Close();
        // The answer is read afresh with all fields, because the list's query holds only the
        // fields its grid asks for.
        q.SetSQLText(BuildQueryText(QStringLiteral("*"), TOrderBy::Without, TQueryKind::FromCode(kAnswerRow),
                                    TFilterConditions::Without, TJoins::All, QString()));
        q.ParamByName(QStringLiteral("TASK_STAGE_ID"))
            .SetValue(listQuery_->Query()->FieldByName(QStringLiteral("TASK_STAGE_ID")).AsVariant());
        Variant id;
        DocumentsGrid->GetRecordId(id);
        q.ParamByName(QStringLiteral("TASK_DOCUMENT_ID")).SetValue(id);
        q.Open();
        if (q.IsEmpty()) {
            q.Close();
            return;
        }
        ReadAnswer(q, document);
        // A document carried from another task, or one the user may not change, is only viewed.
        document.ReadOnly = data_.ReadOnly || q.FieldByName(QStringLiteral("IS_LOCKED")).AsInteger() == 1
                            || q.FieldByName(QStringLiteral("LINK_TYPE")).AsInteger() != AnswerLinkOwn;
        q.Close();
    } catch (const EIBError& e) {
        q.Close();
        ProcessDatabaseError(LocalDataModule, e, TaskStagesWindowCode, this, {}, true);
        return;
    }
    // Must follow ReadAnswer and come before the dialog: IsModified compares with what is saved
    // here, and an unchanged answer is not written.
    document.SaveOriginal();
    if (ShowTaskDocumentEditor(document, this, Database, Transaction) != 1 || !document.IsModified())
        return;
    try {
        q.Close();
        q.SetSQLText(BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(kAnswerUpdateKind),
                                    TFilterConditions::Without, TJoins::All, QString()));
        setDocumentParams(&q, TQueryKind::FromCode(kAnswerUpdateKind), &document);
        // A single statement needs no savepoint of its own; if it fails, the database undoes that
        // statement by itself.
        q.ExecSQL();
    } catch (const EIBError& e) {
        ProcessDatabaseError(LocalDataModule, e, WriteOperationCode(TaskStagesWindowCode), this, {}, true);
        return;
    }
    data_.Changed = true;
    // The false asks for the current row alone, so the list keeps its place and its order is not
    // built again.
    RefreshRecords(Variant(), this, false);
}
