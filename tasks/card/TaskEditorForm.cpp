/*
 * Runs the card in which a task is entered, changed or viewed. The constructor builds the window
 * and reads the task, or the server's time for a new one, into the caller's TTaskData, which the
 * edits, the checks and the storing then share. The lists of executives, grounds and documents
 * have a query each, while other reads and the writes here take turns on workQuery_, so each user
 * closes it first. BuildQueryText and SetQueryParams go together by one kind code. CloseQuery ends
 * the work: checks, additional properties, the question about changes, then storing.
 */
#include "tasks/card/TaskEditorForm.h"

#include "framework/foundation/RegisterRows.h"
#include "framework/forms/EntryControls.h"
#include "framework/grid/DetachLists.h"
#include "properties/AddPropertiesPage.h"

#include "filters/CategoryItemsHandbook.h"
#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DialogActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/ListWindowParts.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/PersonalizedLookUps.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "settings/RecordActionsLog.h"
#include "settings/SettingsDialogParts.h"
#include "shell/ApplicationSettings.h"
#include "shell/Cardclosing.h"
#include "shell/Commontypes.h"
#include "shell/Csr.h"
#include "shell/Editorlaunchers.h"
#include "shell/Esr.h"
#include "shell/Windowdispatcher.h"
#include "tasks/card/Cardesr.h"
#include "tasks/card/NextTasksParams.h"
#include "tasks/card/ParentTasksLinkerForm.h"
#include "tasks/card/ResolutionTemplates.h"
#include "tasks/card/TaskCardChecks.h"
#include "tasks/card/TaskCardColumns.h"
#include "tasks/card/TaskCardLists.h"
#include "tasks/card/TaskCardPanels.h"
#include "tasks/card/TaskDateRules.h"
#include "tasks/card/TaskDocumentsLinkerForm.h"
#include "tasks/stages/TaskDocumentEditorForm.h"
#include "tasks/stages/Taskdata.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTabBar>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Puts the texts under the TaskEditor context; it is undefined again below so that the short name
// does not spread.
#define RS(text) ResourceString("TaskEditor", text)
const ResourceString _strTaskBox = RS("Доручення");
const ResourceString _strType = RS("Тип");
// The items stand in the order of the task types: the type is the item's index plus one, so the
// third item is type 3. showHeader and TypeBoxChange count on it.
const ResourceString _strTypes = RS("Основне\nПідлегле\nДодаткове");
const ResourceString _strAuthor = RS("Керівник");
const ResourceString _strTaskDate = RS("Дата та час формування");
const ResourceString _strPreviousStage = RS("Стан попередніх доручень");
// Here the index is the value itself, without an offset: showHeader sets it straight from
// GetPreviousTasksStageChange, so the items must not be reordered.
const ResourceString _strPreviousStages = RS("Залишити без змін\nЗавершити всі незавершені та не скасовані\n"
                                             "Скасувати всі незавершені та не скасовані\nЗавершити виконані, скасувати невиконані");
const ResourceString _strExecutivesSheet = RS("Виконавці та зміст доручення");
const ResourceString _strGroundsSheet = RS("Підстави для доручення");
const ResourceString _strDocumentsSheet = RS("Пов’язані документи");
const ResourceString _strNextTasksSheet = RS("Наступні доручення");
const ResourceString _strAddPropertiesSheet = RS("Додаткові реквізити");
const ResourceString _strExecutives = RS("Виконавці");
const ResourceString _strAdjustment = RS("Підстави");
const ResourceString _strDocuments = RS("Документи");
const ResourceString _strAddLink = RS("Додати посилання");
const ResourceString _strDeleteLink = RS("Видалити посилання");
const ResourceString _strResolution = RS("Зміст доручення");
const ResourceString _strResolutionTemplate = RS("Шаблони резолюцій");
#undef RS

// A tag serves as the index of its tab; the first three also serve as indexes into listQueries_
// and as query kinds. Changing one therefore means changing the order of the tabs and the loops
// over three lists as well.
constexpr int kExecutives = TTaskEditorForm::ExecutivesTag;
constexpr int kGrounds = TTaskEditorForm::GroundsTag;
constexpr int kDocuments = TTaskEditorForm::DocumentsTag;
constexpr int kNextTasks = TTaskEditorForm::NextTasksTag;
constexpr int kAddProperties = TTaskEditorForm::AddPropertiesTag;

// The access-parameter codes the officials lookup of the task's manager is given.
const QString kManagerCodes = QStringLiteral("0x0C9C0002,0x0C9C0097");

// The kinds of the writing statements must differ from the sheet tags and stay at 3 or above:
// SetQueryParams takes a lower kind for a list and binds TASKID to it.
constexpr std::int32_t kTaskInsert = 0x40003;
constexpr std::int32_t kTaskUpdate = 0x80003;
constexpr std::int32_t kExecutiveInsert = TTaskEditorForm::ExecutiveInsertKind;
constexpr std::int32_t kExecutiveUpdate = TTaskEditorForm::ExecutiveUpdateKind;
constexpr std::int32_t kExecutivesDelete = TTaskEditorForm::ExecutivesDeleteKind;
constexpr std::int32_t kGroundsDelete = TTaskEditorForm::GroundsDeleteKind;
constexpr std::int32_t kDocumentLinksDelete = TTaskEditorForm::DocumentLinksDeleteKind;

// The procedures take their arguments from the row P, hence the joins on 1=1; as left joins they
// keep an executive for whom a procedure gives no row. The text already has its WHERE, so
// BuildQueryText adds a further condition with AND.
const QString kExecutivesFrom = QStringLiteral(
    " FROM TASK_PARTS_VIEW P LEFT JOIN COMPL$GETTASKACCESSRIGHTS(P.REG_JOURNAL_ID,P.TASK_ID,P.TASK_TYPE,"
    "P.TASK_OFFICIAL_ID,P.TASK_EXECUTIVE_TYPE,P.TASK_PART_PARAMS,P.TASK_STAGE_TYPE,NULL,P.TASK_PART_ID,P.CURATOR_ID,"
    "P.EXECUTIVE_ID) AR ON 1=1 LEFT JOIN COMPL$GETTASKEXECUTIVEGUILT(P.TASK_ID,P.TASK_PART_ID,P.TASK_EXECUTIVE_TYPE,"
    "P.EXECUTE_DATE,P.TASK_STAGE_TYPE,P.REG_JOURNAL_BIT_PARAMS) G ON 1=1 WHERE P.TASK_ID=:TASKID AND P.TASK_PART_ID IS NOT NULL");


// A lowest and a highest bound of the task's own date and the documents' column: a missing
// column keeps the task's date, a missing task's date takes the column.
void combine(TDateTime& low, TDateTime& high, TDateTime own, TIBQuery& row, const char* minField, const char* maxField)
{
    const TField& lowField = row.FieldByName(QString::fromLatin1(minField));
    const TField& highField = row.FieldByName(QString::fromLatin1(maxField));
    // A zero own date means none and must not reach std::min, where it would win as the earliest.
    // Own day 10 with columns 5 and 20 gives 5 and 20; own 0 gives the same; own day 10 with empty
    // columns gives 10 and 10.
    low = lowField.IsNull() ? own : own == 0 ? lowField.AsDateTime() : std::min(own, lowField.AsDateTime());
    high = highField.IsNull() ? own : own == 0 ? highField.AsDateTime() : std::max(own, highField.AsDateTime());
}

// The background of a box: the window colour while it may be changed, else the button face.
void paintEnabled(QWidget* control, bool enabled)
{
    control->setEnabled(enabled);
    QPalette palette = control->palette();
    // The colours come from a fresh QPalette, the application's default, so enabling the box again
    // brings back the normal background and not the one set while it was disabled.
    palette.setColor(QPalette::Base, enabled ? QPalette().color(QPalette::Base) : QPalette().color(QPalette::Button));
    control->setPalette(palette);
}

} // namespace

// The order matters: the widgets come first, then the queries that feed them, then the task, and
// only then whatever shows its values. A failed read ends the constructor early with refused_ set,
// and the creator is expected to ask Refused() and delete the card.
TTaskEditorForm::TTaskEditorForm(TTaskData& task, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr), task_(task),
      lists_(std::make_unique<TTaskCardLists>(*this)), panels_(std::make_unique<TTaskCardPanels>(*this))
{
    setObjectName(QStringLiteral("TaskEditorForm"));
    HelpContext = 88;
    buildWindow();
    buildActions();
    buildColumns();

    if (GetApplicationSettings().DateMaskedEdit)
        for (TLazyEdit* edit : {TaskDateEdit, NextTasksFrame->ScheduleStopDateEdit})
            edit->SetEditMask(DateEditMask);
    if (GetApplicationSettings().TimeMaskedEdit)
        for (TLazyEdit* edit : {TaskTimeEdit, NextTasksFrame->ScheduleStopTimeEdit})
            edit->SetEditMask(TimeEditMask);
    const bool online = task_.FJournal.UseOnLineAccounting();
    // Where the journal keeps no times, Tab passes over the time boxes, but a click still reaches
    // them.
    for (TLazyEdit* edit : {TaskTimeEdit, NextTasksFrame->ScheduleStopTimeEdit})
        edit->setFocusPolicy(online ? Qt::StrongFocus : Qt::ClickFocus);

    // Without a data module the queries and the templates stay null, which is why later methods
    // test listQueries_, workQuery_ and templates_ before use.
    if (LocalDataModule) {
        for (int i = 0; i < 3; ++i) {
            listQueries_[std::size_t(i)] = LocalDataModule->AddQuery(true, true, 0);
            ListGrid(i)->SetDataSet(listQueries_[std::size_t(i)]->Query());
            // A move to another row in one of the lists renews the content boxes, so the text
            // shown belongs to the current link.
            listQueries_[std::size_t(i)]->Query()->AfterScroll = [this](TIBQuery*) { showCurrentContents(); };
        }
        workQuery_ = LocalDataModule->AddQuery(false, true, 0);
        templates_ = new TResolutionTemplates(TaskContentMemo, DatabaseResolutionTemplates(database), this);
        templates_->OnCancel = [this] { acCancel->trigger(); };
        templates_->OnShiftTab = [this] { ExecutivesGrid->setFocus(); };
    }
    // Must be noted before readTask: loadTask fills an empty FDocumentId from the database, and
    // afterwards a document given by the caller could not be told from one found there.
    // RecomputeContextDateBounds depends on the difference.
    ContextDocumentGiven = !task_.FDocumentId.IsEmptyOrNull();
    if (workQuery_ && !readTask()) {
        // Nothing more is read for a task the card cannot show.
        refused_ = true;
        constructing_ = false;
        return;
    }
    // For a stored task applyBounds has already set the bounds while the row was read; a new one
    // has only the dates of the document its caller gave.
    if (!task_.HasId()) {
        ContextDateBounds[cdbMaxFirstOfficialDate] = task_.FDocFirstOfficialDate;
        ContextDateBounds[cdbMinDesiredConsDate] = task_.FDocDesiredExecuteDate;
        ContextDateBounds[cdbMinDocDate] = task_.FDocDate;
        // The task's own document is its latest registered one until others are linked: without
        // it a new task could be dated before the document it is given on.
        ContextDateBounds[cdbMaxDocDate] = task_.FDocDate;
    }
    // Built after the task is read, since the journal, the id and the date come from it. The date
    // falls back in steps: the task's date, else its creation date, else today.
    AddPropertiesFrame = CreateAddPropertiesPage(
        {.Card = this, .Pages = PageControl, .Page = AddPropertiesSheet, .Box = AddPropertiesBox,
         .Database = LocalDataModule ? database : nullptr,
         .Transaction = LocalDataModule ? LocalDataModule->GetTransaction() : nullptr,
         .RegJournalId = task_.FJournal.Id, .ObjectType = aptTask,
         .ObjectDate = task_.FTaskDate != 0       ? task_.FTaskDate
                       : task_.FCreationDate != 0 ? task_.FCreationDate
                                                  : Date(),
         .ObjectId = task_.HasId() ? task_.Id : Null(), .CancelAction = acCancel,
         .ErrorWindowCode = TaskEditorWindowCode});
    // The properties' own access codes alone decide which of them can be edited: a viewed task
    // cannot be confirmed, so nothing typed there is saved.

    SetCardCaption(task_.HasId() ? Cesr::_strTaskEdit : Cesr::_strTaskAdd,
                   task_.HasId() ? Cesr::_strTaskView.toString() : QString());
    // loadTask may have turned ReadOnly on for a locked task, so the view mode and the commit
    // button are set only now, not from what the caller passed.
    SetViewOnly(task_.ReadOnly);
    acCommit->setEnabled(!task_.ReadOnly);
    acCommit->setVisible(!task_.ReadOnly);
    OkButton->setVisible(!task_.ReadOnly);
    if (templates_)
        templates_->ReadOnly = task_.ReadOnly;

    showHeader();
    NextTasksFrame->LoadControls();
    // The frame asks the card before it generates tasks; a failed third stage of the checks
    // answers false.
    NextTasksFrame->CheckBeforeGeneration = [this] { return CheckTask(3, false); };

    SupportedActions.Add(TDBActionGroup::RecordList);
    if (task_.HasId())
        ExecutivesGrid->setFocus();
    // The grounds are read though their sheet is not shown: UpdateControlStates freezes the
    // manager and the date as soon as this list has rows, and that must hold from the start.
    if (task_.HasId() && listQueries_[kGrounds])
        refreshSheet(kGrounds, Variant());
    constructing_ = false;
}

TTaskEditorForm::~TTaskEditorForm()
{
    // The queries and the grids are parted while both still exist; the members and the child
    // widgets are destroyed only after this body. It runs for a refused card too, whose lists were
    // not opened.
    for (int i = 0; i < 3; ++i)
        DetachLists({listQueries_[std::size_t(i)]}, {ListGrid(i)});
}

// Gives null for the sheets without a list, so a caller that uses the result at once must first
// see that the tag is below 3.
TDBExtGrid* TTaskEditorForm::ListGrid(int sheet) const
{
    switch (sheet) {
    case kExecutives:
        return ExecutivesGrid;
    case kGrounds:
        return ParentTasksGrid;
    case kDocuments:
        return DocumentsGrid;
    default:
        return nullptr;
    }
}

int TTaskEditorForm::ActiveSheetTag() const
{
    // Holds only as long as the tabs are added in the order of the tags; hiding a tab does not
    // shift the indexes of the others.
    return PageControl->currentIndex();
}

// ---- Building ---------------------------------------------------------------------------------

void TTaskEditorForm::buildWindow()
{
    setWindowFlags((windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                                      | Qt::WindowContextHelpButtonHint))
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setMinimumWidth(ScaleValue(500));

    TaskGroupBox = new QGroupBox(_strTaskBox, this);
    TaskGroupBox->setObjectName(QStringLiteral("TaskGroupBox"));
    auto* header = new QGridLayout(TaskGroupBox);
    TypeBox = NewItemsBox(TaskGroupBox, "TypeBox", _strTypes);
    TypeBox->setCurrentIndex(2);
    AuthorEdit = new TLookUpEdit(TaskGroupBox);
    AuthorEdit->setObjectName(QStringLiteral("AuthorEdit"));
    AuthorEdit->SetDefaultText(QStringLiteral("%"));
    TaskDateEdit = NewCentredEdit(TaskGroupBox, "TaskDateEdit");
    TaskTimeEdit = NewCentredEdit(TaskGroupBox, "TaskTimeEdit");
    FitDateWidth(*this, {TaskDateEdit});
    FitTimeWidth(*this, {TaskTimeEdit});
    ChangePreviousTasksStageBox = NewItemsBox(TaskGroupBox, "ChangePreviousTasksStageBox", _strPreviousStages);
    auto label = [this](const ResourceString& text, QWidget* buddy, const char* name) {
        return BuddyLabel(TaskGroupBox, text, buddy, name);
    };
    TypeLabel = label(_strType, TypeBox, "TypeLabel");
    AuthorLabel = label(_strAuthor, AuthorEdit, "AuthorLabel");
    TaskDateLabel = label(_strTaskDate, TaskDateEdit, "TaskDateLabel");
    ChangePreviousTaskStageLabel = label(_strPreviousStage, ChangePreviousTasksStageBox, "ChangePreviousTaskStageLabel");
    header->addWidget(TypeLabel, 0, 0);
    header->addWidget(TypeBox, 0, 1);
    header->addWidget(AuthorLabel, 0, 2);
    header->addWidget(AuthorEdit, 0, 3, 1, 3);
    header->addWidget(TaskDateLabel, 1, 0, 1, 2);
    header->addWidget(TaskDateEdit, 1, 2);
    header->addWidget(TaskTimeEdit, 1, 3);
    header->addWidget(ChangePreviousTaskStageLabel, 2, 0, 1, 2);
    header->addWidget(ChangePreviousTasksStageBox, 2, 2, 1, 4);
    header->setColumnStretch(3, 1);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // The builder creates the grid, the panel, the content box and the buttons and hands them back
    // through its arguments, so nothing may touch them before these three calls.
    ExecutivesSheet = panels_->BuildListSheet(PageControl, kExecutives, ExecutivesGrid, MainContentPanel,
                                              TaskContentMemo, {&AddButton_I, &EditButton_I, &DeleteButton_I});
    GroundsSheet = panels_->BuildListSheet(PageControl, kGrounds, ParentTasksGrid, ParentContentPanel,
                                           ParentTaskContentMemo, {&AddButton_II, &DeleteButton_II});
    DocumentsSheet = panels_->BuildListSheet(PageControl, kDocuments, DocumentsGrid, LinkedDocContentPanel,
                                             LinkedDocContentMemo, {&AddButton_III, &DeleteButton_III});
    // A double click stands for the edit command on the three lists; DoRecordAction has a branch
    // for it on the executives' sheet alone.
    for (TDBExtGrid* grid : {ExecutivesGrid, ParentTasksGrid, DocumentsGrid})
        connect(grid, &QAbstractItemView::doubleClicked, this, [this] { acEditRecord->trigger(); });
    ExecutivesSheet->setObjectName(QStringLiteral("ExecutivesSheet"));
    GroundsSheet->setObjectName(QStringLiteral("GroundsSheet"));
    DocumentsSheet->setObjectName(QStringLiteral("DocumentsSheet"));
    // The order of these calls gives the tabs their indexes, which the rest of the card reads as
    // sheet tags.
    PageControl->addTab(ExecutivesSheet, _strExecutivesSheet);
    PageControl->addTab(GroundsSheet, _strGroundsSheet);
    PageControl->addTab(DocumentsSheet, _strDocumentsSheet);
    NextTasksScheduleSheet = new QWidget(PageControl);
    NextTasksScheduleSheet->setObjectName(QStringLiteral("NextTasksScheduleSheet"));
    NextTasksFrame = new TNextTasksParamsFrame(task_, NextTasksScheduleSheet);
    auto* nextLayout = new QVBoxLayout(NextTasksScheduleSheet);
    nextLayout->addWidget(NextTasksFrame);
    nextLayout->addStretch();
    PageControl->addTab(NextTasksScheduleSheet, _strNextTasksSheet);
    AddPropertiesSheet = new QWidget(PageControl);
    AddPropertiesSheet->setObjectName(QStringLiteral("AddPropertiesSheet"));
    AddPropertiesBox = new QWidget(AddPropertiesSheet);
    AddPropertiesBox->setObjectName(QStringLiteral("AddPropertiesBox"));
    (new QVBoxLayout(AddPropertiesSheet))->addWidget(AddPropertiesBox);
    PageControl->addTab(AddPropertiesSheet, _strAddPropertiesSheet);

    // The memos of the links only show the current row.
    for (TLazyMemo* memo : {ParentTaskContentMemo, LinkedDocContentMemo})
        memo->setReadOnly(true);
    TaskContentMemo->setObjectName(QStringLiteral("TaskContentMemo"));
    ParentTaskContentMemo->setObjectName(QStringLiteral("ParentTaskContentMemo"));
    LinkedDocContentMemo->setObjectName(QStringLiteral("LinkedDocContentMemo"));
    TaskContentMemo->SetMaxLength(2000);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TaskGroupBox);
    layout->addWidget(PageControl, 1);
    TakeCommitCancel(this, AddCommitCancel(this, layout));
    acCommit->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    acCommit->setProperty("HelpContext", 999);
    resize(ScaleValue(554), ScaleValue(468));

    // The signal activated comes only from a choice of the user, not from setCurrentIndex, so the
    // card can set both boxes itself without starting these handlers.
    connect(TypeBox, &QComboBox::activated, this, [this] { RunUserAction(this, [this] { TypeBoxChange(); }); });
    connect(ChangePreviousTasksStageBox, &QComboBox::activated, this,
            [this] { ChangePreviousTasksStageBoxChange(); });
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int index) {
        // Turning to a list sheet reads the list afresh. The last two sheets have no query, and
        // turns made while the card is being built must not read anything.
        if (!constructing_ && index >= 0 && index < 3)
            RunUserAction(this, [this, index] { refreshSheet(index, Variant()); });
    });
    // Leaving the next-tasks sheet asks its check first.
    PageControl->tabBar()->installEventFilter(this);
    PageControl->installEventFilter(this);
    AuthorEdit->OnSelectData = [this](TLookUpEdit*, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        // The condition given to the lookup contains the task's date and time, so both must first
        // pass their checks and be taken into the task; otherwise the officials would be judged
        // for another moment.
        if (!AuthorLookUpAllowed())
            return;
        auto officials = std::make_unique<TOfficialsLookUp>(this, Database, AuthorEdit);
        officials->SetUseShortName(false);
        officials->RegJournalParams = task_.FJournal;
        officials->PAG = Variant(kManagerCodes);
        officials->ExtraCondition = OfficialsCondition();
        lookUp = std::move(officials);
    };
    AuthorEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
        OpenCategoryItemsHandbook(this, 1, task_.FManager.Key, Transaction);
    };
    TaskDateEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) { canSet = checkTaskDate(); };
    TaskTimeEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) { canSet = checkTaskTime(); };
    // Leaving by Tab or a click checks the date and time as Enter does.
    TaskDateEdit->installEventFilter(this);
    TaskTimeEdit->installEventFilter(this);
}

bool TTaskEditorForm::checkTaskDate()
{
    // A read-only date passes unasked. Date and time share the one value FTaskDate, so the time is
    // not cleared when only the day is taken over.
    return TaskDateEdit->isReadOnly()
           || CheckDateEdit(this, TaskDateEdit, &task_.FTaskDate, TAllowEmpty::No, nullptr, TClearTime::No);
}

bool TTaskEditorForm::checkTaskTime()
{
    // The time may stay empty in a journal that keeps no times, or while there is no date yet.
    // With on-line accounting and a date entered it is required. The date box is asked for the
    // read-only state of both, since UpdateControlStates sets them together.
    const bool empty = !task_.FJournal.UseOnLineAccounting() || Trunc(task_.FTaskDate) == 0;
    return TaskDateEdit->isReadOnly()
           || CheckTimeEdit(this, TaskTimeEdit, &task_.FTaskDate, empty ? TAllowEmpty::Yes : TAllowEmpty::No, nullptr,
                            TClearDate::No);
}

void TTaskEditorForm::buildColumns()
{
    DeclareTaskCardColumns(ExecutivesGrid, ParentTasksGrid, DocumentsGrid);
    ExecutivesGrid->setObjectName(QStringLiteral("ExecutivesGrid"));
    ParentTasksGrid->setObjectName(QStringLiteral("ParentTasksGrid"));
    DocumentsGrid->setObjectName(QStringLiteral("DocumentsGrid"));
    ExecutivesGrid->installEventFilter(this);
}

// Does three separate things: checks the date or time when its box is left, sends Enter from the
// executives to the content, and holds the user on the next-tasks sheet while its check fails.
// Returning true swallows the event, so the control never sees it.
bool TTaskEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    // The Enter of the number pad carries KeypadModifier, which is masked out so that it counts as
    // a plain Enter; with Shift, Ctrl or Alt it does not count.
    const bool enter = key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                       && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((watched == TaskDateEdit || watched == TaskTimeEdit) && event->type() == QEvent::FocusOut) {
        // A message box or a menu taking the focus is no leaving; the check's own message is one.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !checkingLeave_) {
            // A message shown by the check takes the focus and can bring a further FocusOut while
            // this one is still being handled; the flag keeps that one from starting a second
            // check.
            checkingLeave_ = true;
            watched == TaskDateEdit ? checkTaskDate() : checkTaskTime();
            checkingLeave_ = false;
        }
    }
    // Swallowed, so that the grid does not act on the key as well. In an empty list Enter goes on
    // to the base class.
    if (watched == ExecutivesGrid && enter && HasRows(listQueries_[kExecutives])) {
        TaskContentMemo->setFocus();
        return true;
    }
    bool leaving = false;
    if (watched == PageControl->tabBar()) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // tabAt gives -1 beside the tabs, which is no leaving, and neither is a click on the
            // next-tasks tab itself.
            const int tab = PageControl->tabBar()->tabAt(mouse->position().toPoint());
            leaving = mouse->button() == Qt::LeftButton && tab >= 0 && tab != kNextTasks;
        } else {
            // The wheel and these keys change the tab of a focused tab bar without a click, so
            // they count as leaving too.
            leaving = event->type() == QEvent::Wheel
                      || (key && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right || key->key() == Qt::Key_Up
                                  || key->key() == Qt::Key_Down || key->key() == Qt::Key_Home || key->key() == Qt::Key_End));
        }
    } else if (watched == PageControl && key && (key->modifiers() & Qt::ControlModifier)) {
        // The tab widget also turns its pages by Ctrl with Tab, and such a key arrives at the
        // widget and not at its tab bar, hence the second filter.
        leaving = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_PageUp
                  || key->key() == Qt::Key_PageDown;
    }
    // The check runs before the tab begins to change, and only when the next-tasks sheet is the
    // current one. If it fails, the event ends here and the sheet stays.
    if (leaving && PageControl->currentIndex() == kNextTasks && !CheckTask(4, true))
        return true;
    return TDBExtForm::eventFilter(watched, event);
}

void TTaskEditorForm::buildActions()
{
    // Fills the record actions that the code below connects and places in the menus, so it has to
    // come first.
    rz::pickers::NewWindowActions(this, acAddRecord, acEditRecord, acDeleteRecord, acDuplicateRecord, acSaveSettings,
                                  acResetSettings, acRecordsCount, acRecordActionsList, acRefreshRecords,
                                  acActivateDataGrid);
    rz::pickers::NewGridActions(this, ExecutivesGrid, acColManager, acSortManager);
    acColManager->HelpContext = 1013;
    acSortManager->HelpContext = 1023;
    for (TDBGActions* action : std::initializer_list<TDBGActions*>{acColManager, acSortManager})
        action->UpdateTarget(ExecutivesGrid);
    auto sheetAction = [this](const char* name, const ResourceString& caption, const char* keys, int tag) {
        QAction* action = CreateDialogAction(this, name, caption, caption, QKeySequence(QString::fromLatin1(keys)));
        connect(action, &QAction::triggered, this, [this, tag] {
            // A hidden sheet cannot be opened by its shortcut either.
            if (!PageControl->isTabVisible(tag))
                return;
            // setCurrentIndex sends no signal when the index stays the same, so the shortcut of
            // the sheet already shown reads the list itself. On a real change the currentChanged
            // handler does it, and reading here too would run the query twice.
            const bool same = PageControl->currentIndex() == tag;
            PageControl->setCurrentIndex(tag);
            if (same && tag < 3)
                RunUserAction(this, [this, tag] { refreshSheet(tag, Variant()); });
        });
        return action;
    };
    acExecutives = sheetAction("acExecutives", _strExecutives, "Alt+1", kExecutives);
    acAdjustment = sheetAction("acAdjustment", _strAdjustment, "Alt+2", kGrounds);
    acDocuments = sheetAction("acDocuments", _strDocuments, "Alt+3", kDocuments);
    acNextTasksParams = sheetAction("acNextTasksParams", _strNextTasksSheet, "Alt+4", kNextTasks);
    acAddProperties = sheetAction("acAddProperties", _strAddPropertiesSheet, "Alt+5", kAddProperties);
    // The link actions stand for the record actions on their sheets; the keys F6 and F8 stay
    // with the record actions, which act on the sheet shown.
    acAddTaskLink = CreateDialogAction(this, "acAddTaskLink", _strAddLink, _strAddLink, QKeySequence());
    acDeleteTaskLink = CreateDialogAction(this, "acDeleteTaskLink", _strDeleteLink, _strDeleteLink, QKeySequence());
    acAddDocLink = CreateDialogAction(this, "acAddDocLink", _strAddLink, _strAddLink, QKeySequence());
    acDeleteDocLink = CreateDialogAction(this, "acDeleteDocLink", _strDeleteLink, _strDeleteLink, QKeySequence());
    for (QAction* action : {acAddTaskLink, acAddDocLink})
        connect(action, &QAction::triggered, acAddRecord, &QAction::trigger);
    for (QAction* action : {acDeleteTaskLink, acDeleteDocLink})
        connect(action, &QAction::triggered, acDeleteRecord, &QAction::trigger);
    acResolution = CreateDialogAction(this, "acResolution", _strResolution, _strResolution, QKeySequence(QStringLiteral("Alt+R")));
    connect(acResolution, &QAction::triggered, this, [this] {
        PageControl->setCurrentIndex(kExecutives);
        TaskContentMemo->setFocus();
    });
    acResolutionTemplate = CreateDialogAction(this, "acResolutionTemplate", _strResolutionTemplate,
                                              _strResolutionTemplate, QKeySequence(QStringLiteral("Ctrl+R")));
    connect(acResolutionTemplate, &QAction::triggered, this, [this] {
        // Only from the content itself: the list opens at its caret.
        if (templates_ && !TaskContentMemo->isReadOnly())
            templates_->ShowResolutionList();
    });
    // Shift+Ctrl+1 ... Shift+Ctrl+0 put the manager of the first ... tenth executive into the content.
    for (int n = 0; n < 10; ++n) {
        // n = 0 gives 1, n = 8 gives 9, and n = 9 gives 10 % 10 = 0, so the tenth executive lies
        // on the key 0.
        const QString digit = QString::number((n + 1) % 10);
        auto* action = new QAction(this);
        action->setObjectName(QStringLiteral("acInsExecutive_") + digit);
        action->setShortcut(QKeySequence(QStringLiteral("Shift+Ctrl+") + digit));
        // A shortcut works only for an action that belongs to a widget; these ten appear in no
        // menu, so they are added to the window itself.
        addAction(action);
        connect(action, &QAction::triggered, this, [this, n] { insertExecutiveOfficial(n); });
        acInsExecutive[std::size_t(n)] = action;
    }
    // The lists of links offer their own link commands; the executives the record commands.
    const QList<QAction*> common{acRecordActionsList, acRecordsCount, acSortManager, acColManager, acRefreshRecords};
    ExecutivesGrid->addActions({acAddRecord, acEditRecord, acDeleteRecord, acDuplicateRecord});
    ParentTasksGrid->addActions({acAddTaskLink, acDeleteTaskLink});
    DocumentsGrid->addActions({acAddDocLink, acDeleteDocLink});
    for (TDBExtGrid* grid : {ExecutivesGrid, ParentTasksGrid, DocumentsGrid}) {
        grid->setContextMenuPolicy(Qt::ActionsContextMenu);
        grid->addActions(common);
    }
    // Binds the buttons for the first time, now that the actions exist, and brings the link
    // actions in line with the record actions.
    AfterAction();
}

// ---- Loading ----------------------------------------------------------------------------------

bool TTaskEditorForm::readTask()
{
    // Only a database error is reported here and turned into false. The exception loadTask throws
    // for a task that was not found is not an EIBError and goes on out of the constructor.
    try {
        if (task_.HasId())
            loadTask();
        else
            readServerTime();
        return true;
    } catch (const EIBError& e) {
        workQuery_->Query()->Close();
        reportDatabaseError(e);
        return false;
    }
}

// Fills the caller's TTaskData from the one row the procedure gives for the task. The task's own
// fields are overwritten, while the context the caller supplied is only completed. Database errors
// are left to readTask.
void TTaskEditorForm::loadTask()
{
    TIBQuery& q = *workQuery_->Query();
    q.Close();
    q.SetSQLText(QStringLiteral("SELECT * FROM COMPL$GETFULLTASKINFO(:TASKID,:SKIPDOCID,:SKIPDOCPARTID)"));
    q.ParamByName(QStringLiteral("TASKID")).SetValue(task_.Id);
    q.ParamByName(QStringLiteral("SKIPDOCID")).SetValue(task_.FDocumentId);
    // Bound with what the caller gave, which may be empty; both fields are filled from the row
    // only after it has been read.
    q.ParamByName(QStringLiteral("SKIPDOCPARTID")).SetValue(task_.FDocPartId);
    q.Open();
    if (q.IsEmpty()) {
        q.Close();
        throw Exception(Cesr::_strTaskNotFound);
    }
    task_.FManager.Key = q.FieldByName(QStringLiteral("TASK_OFFICIAL_ID")).Value();
    task_.FManager.SetValue(0, q.FieldByName(QStringLiteral("TASK_OFFICIAL")).Value());
    task_.FContent = VarToStr(q.FieldByName(QStringLiteral("TASK_CONTENT")).Value());
    task_.FCreationDate = DateOrZero(q, "TASK_CREATION_DATE");
    task_.FExecuteDate = DateOrZero(q, "TASK_EXECUTE_DATE");
    task_.FExecutiveType = IntOrZero(q, "TASK_EXECUTIVE_TYPE");
    task_.FExecutiveParams = IntOrZero(q, "TASK_EXECUTIVE_PARAMS");
    task_.FTaskDate = DateOrZero(q, "TASK_DATE");
    task_.FTaskParams = std::uint32_t(IntOrZero(q, "TASK_PARAMS"));
    const TField& schedule = q.FieldByName(QStringLiteral("TASK_SCHEDULE_PARAMS"));
    // Read as 64 bits, since the parameters are kept in an unsigned 64-bit value that a plain
    // integer could cut off; an empty column becomes 0.
    task_.FScheduleParams = schedule.IsNull() ? 0 : std::uint64_t(schedule.AsInt64());
    task_.FScheduleStartDate = DateOrZero(q, "TASK_SCHEDULE_START_DATE");
    task_.FScheduleStopDate = DateOrZero(q, "TASK_SCHEDULE_STOP_DATE");
    // Each context value is taken apart, only where the caller left it empty.
    if (task_.FDocumentId.IsEmptyOrNull())
        task_.FDocumentId = q.FieldByName(QStringLiteral("CTX_DOCUMENT_ID")).Value();
    if (task_.FDocPartId.IsEmptyOrNull())
        task_.FDocPartId = q.FieldByName(QStringLiteral("CTX_DOC_PART_ID")).Value();
    if (!task_.FFirstOfficial.HasValue()) {
        task_.FFirstOfficial.Key = q.FieldByName(QStringLiteral("CTX_FIRST_OFFICIAL_ID")).Value();
        task_.FFirstOfficial.SetValue(0, q.FieldByName(QStringLiteral("CTX_FIRST_OFFICIAL")).Value());
    }
    // Needs the row still open, so it must stay ahead of the Close below.
    applyBounds(q);
    // Acceptance and linking only add up: once the caller or the row says so, they hold. Closed
    // documents need both to agree, so a caller's true with a 0 in the row becomes false.
    task_.FAcceptedByExecutive = task_.FAcceptedByExecutive || IntOrZero(q, "IS_ACCEPT_BY_EXECUTIVE") == 1;
    task_.FIsLinked = task_.FIsLinked || IntOrZero(q, "IS_LINKED") == 1;
    task_.FDocumentsClosed = task_.FDocumentsClosed && IntOrZero(q, "IS_CLOSED_DOCS") == 1;
    task_.FIsMigrated = IntOrZero(q, "IS_MIGRATED_TASK") == 1;
    // Uses the flags settled just above, so the order counts. A lock makes the task read-only
    // unless it was migrated; a ReadOnly set by the caller is never lifted here.
    task_.FLocked = task_.FIsLinked || task_.FDocumentsClosed || IntOrZero(q, "IS_LOCKED_BY_CHILD") == 1;
    task_.ReadOnly = task_.ReadOnly || (task_.FLocked && !task_.FIsMigrated);
    // Copied before the query is closed, because the same query then reads the journal's
    // parameters.
    const Variant journal = q.FieldByName(QStringLiteral("REG_JOURNAL_ID")).Value();
    q.Close();
    // A journal passed by the caller is kept; its parameters are read only when it came without
    // one.
    if (task_.FJournal.Id.IsEmptyOrNull() && !journal.IsEmptyOrNull()) {
        q.SetSQLText(QStringLiteral("SELECT * FROM SYS$GETREGJOURNALPARAMS(:ID)"));
        q.ParamByName(QStringLiteral("ID")).SetValue(journal);
        q.Open();
        if (!q.IsEmpty())
            ReadRegJournalWorkParams(&q, task_.FJournal);
        q.Close();
    }
    // Comes last, after the row and the journal are in: CloseQuery later asks IsModified and
    // HasOriginalId, and a value filled in after this point could pass for a change by the user.
    task_.SaveOriginal();
}

// A new task is dated by the server's clock, so a wrong clock on the workstation does not matter.
// RDB$DATABASE is Firebird's system table of a single row, which makes the SELECT give exactly one
// time.
void TTaskEditorForm::readServerTime()
{
    TIBQuery& q = *workQuery_->Query();
    q.Close();
    q.SetSQLText(QStringLiteral("SELECT CURRENT_TIMESTAMP AS CTS FROM RDB$DATABASE"));
    q.Open();
    task_.FCreationDate = q.FieldByName(QStringLiteral("CTS")).AsDateTime();
    task_.FTaskDate = task_.FCreationDate;
    q.Close();
}

// The task's own document has one date, which enters both ends of its pair. Own document on day
// 10, linked ones on days 5 to 8: the lowest becomes 5, the highest 10.
void TTaskEditorForm::applyBounds(TIBQuery& row)
{
    auto& b = ContextDateBounds;
    combine(b[cdbMinFirstOfficialDate], b[cdbMaxFirstOfficialDate], task_.FDocFirstOfficialDate, row,
            "CTX_MIN_FIRST_OFFICIAL_DATE", "CTX_MAX_FIRST_OFFICIAL_DATE");
    combine(b[cdbMinDesiredConsDate], b[cdbMaxDesiredConsDate], task_.FDocDesiredExecuteDate, row,
            "CTX_MIN_DESIRED_CONS_DATE", "CTX_MAX_DESIRED_CONS_DATE");
    combine(b[cdbMinDocDate], b[cdbMaxDocDate], task_.FDocDate, row, "CTX_MIN_DOC_DATE", "CTX_MAX_DOC_DATE");
}

// Brings the bounds up to date from the documents now linked. They are worked out anew, not
// widened, so a removed link can narrow them again.
void TTaskEditorForm::RecomputeContextDateBounds()
{
    if (!workQuery_)
        return;
    TIBQuery& q = *workQuery_->Query();
    q.Close();
    QString condition;
    Variant skip;
    // The document the caller gave is left out of the query, since its dates come in through
    // applyBounds anyway. When a part of it was given, only that part is skipped.
    if (ContextDocumentGiven) {
        const bool byPart = !task_.FDocPartId.IsEmptyOrNull();
        condition = byPart ? QStringLiteral("DOC_PART_ID!=:ID") : QStringLiteral("DOC_ID!=:ID");
        skip = byPart ? task_.FDocPartId : task_.FDocumentId;
    }
    // TFilterConditions::With is essential: for the documents' list BuildQueryText drops the extra
    // condition without it, and the text would then hold no ID parameter to bind.
    q.SetSQLText(BuildQueryText(
        QStringLiteral("MIN(DOC_DATE) AS CTX_MIN_DOC_DATE, MAX(DOC_DATE) AS CTX_MAX_DOC_DATE, MIN(FIRST_OFFICIAL_DATE) AS "
                       "CTX_MIN_FIRST_OFFICIAL_DATE, MAX(FIRST_OFFICIAL_DATE) AS CTX_MAX_FIRST_OFFICIAL_DATE, "
                       "MIN(DESIRED_CONSIDERATION_DATE) AS CTX_MIN_DESIRED_CONS_DATE, MAX(DESIRED_CONSIDERATION_DATE) AS "
                       "CTX_MAX_DESIRED_CONS_DATE"),
        TOrderBy::Without, TQueryKind::FromCode(kDocuments), TFilterConditions::With, TJoins::All, condition));
    q.ParamByName(QStringLiteral("TASKID")).SetValue(task_.Id);
    if (!condition.isEmpty())
        q.ParamByName(QStringLiteral("ID")).SetValue(skip);
    q.Open();
    // MIN and MAX without grouping give one row even when no document matches; its columns are
    // then empty, and the bounds fall back to the task's own dates.
    applyBounds(q);
    q.Close();
}

// Carries the task's values into the header and the content box. It has to run after readTask, and
// the boxes are blocked so that setting them does not look like a change.
void TTaskEditorForm::showHeader()
{
    const QSignalBlocker typeBlocker(TypeBox);
    const QSignalBlocker stageBlocker(ChangePreviousTasksStageBox);
    TypeBox->setCurrentIndex(int(task_.GetTaskType()) - 1);
    AuthorEdit->SetData(&task_.FManager);
    const bool online = task_.FJournal.UseOnLineAccounting();
    TaskDateEdit->setText(Trunc(task_.FTaskDate) != 0 ? DateToStr(task_.FTaskDate) : QString());
    // Midnight is shown as a time only with on-line accounting, where it is a real moment; in
    // other journals a date without a time leaves the box blank.
    TaskTimeEdit->setText(Frac(task_.FTaskDate) != 0 || online ? TimeToStr(task_.FTaskDate) : QString());
    // The manager proposed for a new task is dropped when the database refuses him, before
    // UpdateText shows the name. The manager of a stored task is left as read, without a test.
    if (!task_.HasId() && workQuery_ && !TestTaskOfficial(task_.FManager))
        task_.FManager.Clear(true);
    AuthorEdit->UpdateText();
    TaskContentMemo->setPlainText(task_.FContent);
    ChangePreviousTasksStageBox->setCurrentIndex(int(task_.GetPreviousTasksStageChange()));
}

// n counts from zero: Shift+Ctrl+1 passes 0. Nothing happens while the list of executives has not
// been opened.
void TTaskEditorForm::insertExecutiveOfficial(int n)
{
    TIBQuery* executives = listQueries_[kExecutives] ? listQueries_[kExecutives]->Query() : nullptr;
    if (!templates_ || !executives || !executives->Active())
        return;
    // The column may be absent from the fields the grid queries, so it is sought with FindField,
    // and the reader below then answers that there is no name.
    TField* official = executives->FindField(QStringLiteral("TASK_EXECUTIVE_OFFICIAL"));
    // The rows are read where they stand, so the current executive stays current.
    templates_->InsertExecutiveOfficial(n, HasRows(executives) ? executives->RecordCount() : 0,
                                        [executives, official](int row) -> std::optional<QString> {
                                            if (!official)
                                                return std::nullopt;
                                            const Variant value = executives->RowValue(row, official->Index());
                                            if (value.IsEmptyOrNull())
                                                return std::nullopt;
                                            return VarToStr(value);
                                        });
}

// Renews both link contents whichever sheet is shown. An empty list or a query without the field
// clears its box, so the text of an earlier row does not stay. The task's own content is not
// touched, as it belongs to the task and not to a row.
void TTaskEditorForm::showCurrentContents()
{
    const auto show = [](TEXIBQuery* query, TLazyMemo* memo, const char* field) {
        if (!query)
            return;
        TIBQuery* q = query->Query();
        memo->setPlainText(HasRows(q) && q->FindField(QString::fromLatin1(field))
                               ? VarToStr(q->FieldByName(QString::fromLatin1(field)).Value())
                               : QString());
    };
    show(listQueries_[kGrounds], ParentTaskContentMemo, "TASK_CONTENT");
    show(listQueries_[kDocuments], LinkedDocContentMemo, "DOC_CONTENT");
}

// ---- Header rules -----------------------------------------------------------------------------

bool TTaskEditorForm::TestTaskOfficial(const TVariantLookUpData& manager)
{
    // Without a manager there is nothing to refuse, and without a database nobody to ask, so both
    // count as accepted.
    if (!manager.HasValue() || !workQuery_)
        return true;
    TIBQuery& q = *workQuery_->Query();
    q.Close();
    q.SetSQLText(QStringLiteral(
        "SELECT RESULT FROM COMPL$TESTTASKOFFICIAL(NULL,:TASKDATE,:TYPE,:SUBTYPE,:COMPLAINTID,:COMPLQUESTIONID,"
        ":INCOMINGDOCID,:REGJOURNALID,:FIRSTOFFICIALID,:AUTHORID)"));
    q.ParamByName(QStringLiteral("TASKDATE")).SetValue(DateTimeToVariant(task_.FTaskDate));
    q.ParamByName(QStringLiteral("TYPE")).SetAsInteger(int(task_.GetTaskType()));
    q.ParamByName(QStringLiteral("SUBTYPE")).SetAsInteger(task_.GetControlKind());
    // A journal of type 1 holds incoming documents, named by one id; other types name an appeal
    // and its question.
    if (task_.FJournal.FType == 1) {
        q.ParamByName(QStringLiteral("INCOMINGDOCID")).SetValue(task_.FDocumentId);
    } else {
        q.ParamByName(QStringLiteral("COMPLAINTID")).SetValue(task_.FDocumentId);
        q.ParamByName(QStringLiteral("COMPLQUESTIONID")).SetValue(task_.FDocPartId);
    }
    q.ParamByName(QStringLiteral("REGJOURNALID")).SetValue(task_.FJournal.Id);
    q.ParamByName(QStringLiteral("FIRSTOFFICIALID")).SetValue(task_.FFirstOfficial.Key);
    q.ParamByName(QStringLiteral("AUTHORID")).SetValue(manager.Key);
    q.Open();
    // Only a 1 accepts the manager; no row at all counts as a refusal. The answer is kept before
    // the query is closed for its next user.
    const bool accepted = !q.IsEmpty() && IntOrZero(q, "RESULT") == 1;
    q.Close();
    return accepted;
}

// Puts the same question as TestTaskOfficial, but as text for the lookup's own query. The bare ID
// at the end is the column of that query, so the procedure judges the officials row by row.
QString TTaskEditorForm::OfficialsCondition() const
{
    // Every value goes in as an integer or as a timestamp literal, never as typed text.
    const auto id = [](const Variant& key) {
        return key.IsEmptyOrNull() ? QStringLiteral("NULL") : QString::number(key.ToInt64());
    };
    const auto idOr = [](const Variant& key, int fallback) {
        return key.IsEmptyOrNull() ? QString::number(fallback) : QString::number(key.ToInt64());
    };
    // In this format nn stands for the minutes, as mm already means the month. The quotes surround
    // a formatted number only, so no foreign text gets into the literal.
    const QString date = QStringLiteral("TIMESTAMP '") + FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), task_.FTaskDate)
                         + QStringLiteral("'");
    // Document 7 in a journal of type 1 gives NULL,NULL,7; appeal 5 without a question in another
    // journal gives 5,-1,NULL. The number of arguments stays the same either way.
    const QString documents = task_.FJournal.FType == 1
                                  ? QStringLiteral("NULL,NULL,") + id(task_.FDocumentId)
                                  : idOr(task_.FDocumentId, -1) + QStringLiteral(",") + idOr(task_.FDocPartId, -1)
                                        + QStringLiteral(",NULL");
    return QStringLiteral("(SELECT RESULT FROM COMPL$TESTTASKOFFICIAL(") + idOr(task_.Id, 0) + QStringLiteral(",") + date
           + QStringLiteral(",") + QString::number(TypeBox->currentIndex() + 1) + QStringLiteral(",")
           + QString::number(task_.GetControlKind()) + QStringLiteral(",") + documents + QStringLiteral(",")
           + id(task_.FJournal.Id) + QStringLiteral(",") + id(task_.FFirstOfficial.Key) + QStringLiteral(",ID))=1");
}

// Takes the typed date and time into the task and tells whether both are usable; the lookup of the
// manager does not open otherwise.
bool TTaskEditorForm::AuthorLookUpAllowed()
{
    if (!CheckDateEdit(this, TaskDateEdit, &task_.FTaskDate, TAllowEmpty::No, nullptr, TClearTime::No))
        return false;
    // Worked out after the date check, because that check may just have changed FTaskDate, and
    // whether the time may be empty depends on it.
    const bool empty = !task_.FJournal.UseOnLineAccounting() || Trunc(task_.FTaskDate) == 0;
    return CheckTimeEdit(this, TaskTimeEdit, &task_.FTaskDate, empty ? TAllowEmpty::Yes : TAllowEmpty::No, nullptr,
                         TClearDate::No);
}

// Derives what may be edited from the task's flags and from the rows of the lists. It must
// therefore run again after each of them changes, as refreshSheet, TypeBoxChange and StoreNewTask
// do.
void TTaskEditorForm::UpdateControlStates()
{
    const auto notEmpty = [this](int sheet) {
        TEXIBQuery* query = listQueries_[std::size_t(sheet)];
        return HasRows(query);
    };
    // One executive or one ground is enough to fix the manager, just as a lock is. Linked
    // documents are not asked.
    const bool authorReadOnly = task_.ReadOnly || task_.FLocked || task_.FIsLinked || notEmpty(kExecutives)
                                || notEmpty(kGrounds);
    AuthorEdit->setReadOnly(authorReadOnly);
    AuthorEdit->SetButtonEnabled(!authorReadOnly);
    // The date is at least as closed as the manager; a journal that fixes it to the current moment
    // closes it for every task.
    const bool dateReadOnly = task_.FJournal.FTaskDateRestriction.IsFixedToCurrent() || authorReadOnly;
    TaskDateEdit->setReadOnly(dateReadOnly);
    TaskTimeEdit->setReadOnly(dateReadOnly);
    // Acceptance by an executive closes the content, except for a migrated task. FLocked need not
    // be asked, because loadTask has already made a locked task that was not migrated read-only.
    TaskContentMemo->setReadOnly(task_.ReadOnly || (!task_.FIsMigrated && task_.FAcceptedByExecutive));
    const bool previous = TypeBox->currentIndex() == 2;
    // Earlier tasks may be changed only from the third type, index 2. For the others the box goes
    // back to its first item, which leaves them as they are, so no choice that no longer applies
    // stays visible.
    if (!previous) {
        const QSignalBlocker blocker(ChangePreviousTasksStageBox);
        ChangePreviousTasksStageBox->setCurrentIndex(0);
    }
    paintEnabled(ChangePreviousTasksStageBox, previous);
    NextTasksFrame->UpdateControlStates();
}

// Takes the new type into the task and settles the manager again, since whether he is accepted
// depends on the type.
void TTaskEditorForm::TypeBoxChange()
{
    // Where the manager is fixed, so is the type: the box goes back to what the task holds.
    if (AuthorEdit->isReadOnly()) {
        const QSignalBlocker blocker(TypeBox);
        TypeBox->setCurrentIndex(int(task_.GetTaskType()) - 1);
        return;
    }
    // The type is set before the test below, as TestTaskOfficial reads it from the task and not
    // from the box.
    task_.FManager.Clear(true);
    task_.SetTaskType(std::uint32_t(TypeBox->currentIndex() + 1));
    // A main task under this kind of control proposes the document's first official as manager,
    // but only if the database accepts him; otherwise the field stays empty for the user to fill.
    if (task_.GetTaskType() == ttMain && task_.GetControlKind() == TaskMainControl) {
        task_.FManager.Assign(task_.FFirstOfficial);
        if (!TestTaskOfficial(task_.FManager))
            task_.FManager.Clear(true);
    }
    task_.FManager.UpdateEditors(nullptr);
    AuthorEdit->UpdateText();
    UpdateControlStates();
}

// Only puts the former choice back where the task may not be changed; a permitted choice stays in
// the box and is not written to the task here.
void TTaskEditorForm::ChangePreviousTasksStageBoxChange()
{
    if (task_.ReadOnly || task_.FLocked) {
        const QSignalBlocker blocker(ChangePreviousTasksStageBox);
        ChangePreviousTasksStageBox->setCurrentIndex(int(task_.GetPreviousTasksStageChange()));
    }
}

// ---- Lists ------------------------------------------------------------------------------------

QString TTaskEditorForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                        TFilterConditions conditions, TJoins, const QString& extraCondition)
{
    // Gives the statement for one kind, and an empty text for a kind it does not know. A condition
    // of blanks counts as none. The conditions argument matters for the documents alone; the other
    // two lists take a given condition in any case.
    const bool withCondition = !extraCondition.trimmed().isEmpty();
    const auto order = [orderBy](TDBExtGrid* grid, const QString& fallback) {
        if (orderBy != TOrderBy::With)
            return QString();
        // The grid's clause comes without a leading blank and gets one, while the fallback brings
        // its own. Unsorted executives follow TASK_PART_ID; the other lists keep the order in
        // which their procedure gives the rows.
        const QString clause = grid->GetOrderByClause();
        return clause.isEmpty() ? fallback : QStringLiteral(" ") + clause;
    };
    switch (queryKind.Code()) {
    case kExecutives:
        // The brackets keep an OR inside the condition from reaching past the test of the task's
        // id.
        return QStringLiteral("SELECT ") + fields + kExecutivesFrom
               + (withCondition ? QStringLiteral(" AND (") + extraCondition + QStringLiteral(")") : QString())
               + order(ExecutivesGrid, QStringLiteral(" ORDER BY P.TASK_PART_ID"));
    case kGrounds:
        return QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM COMPL$GETTASKPARENTS(:TASKID)")
               + (withCondition ? QStringLiteral(" WHERE (") + extraCondition + QStringLiteral(")") : QString())
               + order(ParentTasksGrid, QString());
    case kDocuments:
        return QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM COMPL$GETTASKLINKEDDOCUMENTS(:TASKID)")
               + (conditions == TFilterConditions::With && withCondition
                      ? QStringLiteral(" WHERE (") + extraCondition + QStringLiteral(")")
                      : QString())
               + order(DocumentsGrid, QString());
    case kTaskInsert:
        // The arguments go to the procedure by position. It is selected from, not executed,
        // because it returns a row, from which StoreNewTask reads TASK_ID.
        return QStringLiteral(
            "SELECT * FROM COMPL$INSTASK(:ID,:JOURNALID,NULL,:COMPLAINTID,:COMPLQUESTIONID,:DOCUMENTID,:PARAMS,:TASKDATE,"
            ":OFFICIALID,NULL,:CONTENT,:EXECUTEDATE,:SCHEDULEPARAMS,:SCHEDULESTARTDATE,:SCHEDULESTOPDATE,:CREATIONDATE,0,0,0)");
    case kTaskUpdate:
        // Journal, document and creation date are missing on purpose of the statement: an update
        // leaves them as they were inserted, and SetQueryParams does not bind them for this kind.
        return QStringLiteral(
            "UPDATE TASKS SET TASK_PARAMS=:PARAMS,TASK_DATE=:TASKDATE,TASK_OFFICIAL_ID=:OFFICIALID,TASK_CONTENT=:CONTENT,"
            "TASK_EXECUTE_DATE=:EXECUTEDATE,TASK_SCHEDULE_PARAMS=:SCHEDULEPARAMS,TASK_SCHEDULE_START_DATE=:SCHEDULESTARTDATE,"
            "TASK_SCHEDULE_STOP_DATE=:SCHEDULESTOPDATE WHERE TASK_ID=:ID");
    // SetQueryParams has no branch for the kinds from here on, so whoever runs one of them must
    // bind its parameters.
    case kExecutiveInsert:
        return QStringLiteral("SELECT * FROM COMPL$INSTASKPART(:TASKID,:CURATORID,:EXECUTIVEID,:TYPE,:EXECUTEDATE,:PARAMS,"
                              ":TASKPARTINFO)");
    case kExecutiveUpdate:
        return QStringLiteral("UPDATE TASK_PARTS SET CURATOR_ID=:CURATORID,EXECUTIVE_ID=:EXECUTIVEID,TASK_PART_TYPE=:TYPE,"
                              "EXECUTE_DATE=:EXECUTEDATE,TASK_PART_INFO=:TASKPARTINFO,TASK_PART_PARAMS=:PARAMS "
                              "WHERE TASK_PART_ID=:TASKPARTID");
    // The grids' keys are integers of the rows read; MakeInCondition refuses anything else. The
    // table name ends with its blank and the condition begins with its own.
    case kExecutivesDelete:
        // The ids come from the rows selected in the grid, which is why DoRecordAction must not
        // clear the selection before a deletion.
        return QStringLiteral("DELETE FROM TASK_PARTS ")
               + MakeInCondition(QStringLiteral("WHERE"), QStringLiteral("TASK_PART_ID"), ExecutivesGrid->GetSelectedIds());
    case kGroundsDelete:
        return QStringLiteral("DELETE FROM LINKS ")
               + MakeInCondition(QStringLiteral("WHERE"), QStringLiteral("LINK_ID"), ParentTasksGrid->GetSelectedIds())
               + QStringLiteral(" AND LINK_TYPE != 205");
    // DOCID names the document whose link stays even if its row is selected; which column is
    // compared depends on the type of the journal.
    case kDocumentLinksDelete:
        // IS DISTINCT FROM: a link to a document of the other kind has the column empty and goes.
        return QStringLiteral("DELETE FROM LINKS ")
               + MakeInCondition(QStringLiteral("WHERE"), QStringLiteral("LINK_ID"), DocumentsGrid->GetSelectedIds())
               + (task_.FJournal.FType == 1 ? QStringLiteral(" AND PARENT_INCOMING_DOC_ID IS DISTINCT FROM :DOCID")
                                            : QStringLiteral(" AND PARENT_COMPL_QUESTION_ID IS DISTINCT FROM :DOCID"));
    default:
        return QString();
    }
}

// Must bind the very names that BuildQueryText puts into the text of the same kind, so the two
// change together. The last two arguments are not used.
void TTaskEditorForm::SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant&, const Variant&)
{
    const std::int32_t kind = queryKind.Code();
    if (kind == kTaskInsert || kind == kTaskUpdate) {
        // Only the insert holds the document, the journal and the creation date; the parameters
        // after this block are shared with the update.
        if (kind == kTaskInsert) {
            if (task_.FJournal.FType == 1) {
                query->ParamByName(QStringLiteral("DOCUMENTID")).SetValue(task_.FDocumentId);
            } else {
                query->ParamByName(QStringLiteral("COMPLAINTID")).SetValue(task_.FDocumentId);
                query->ParamByName(QStringLiteral("COMPLQUESTIONID")).SetValue(task_.FDocPartId);
            }
            query->ParamByName(QStringLiteral("JOURNALID")).SetValue(task_.FJournal.Id);
            query->ParamByName(QStringLiteral("CREATIONDATE")).SetAsDateTime(task_.FCreationDate);
        }
        // A task without an id passes null here, and the insert gives back the id it received.
        query->ParamByName(QStringLiteral("ID")).SetValue(task_.HasId() ? task_.Id : Variant::Null());
        // The unsigned flags go into a signed parameter with their bits unchanged: 0x80000000 is
        // sent as -2147483648, and the cast in loadTask turns it back.
        query->ParamByName(QStringLiteral("PARAMS")).SetAsInteger(std::int32_t(task_.FTaskParams));
        query->ParamByName(QStringLiteral("TASKDATE")).SetAsDateTime(task_.FTaskDate);
        query->ParamByName(QStringLiteral("OFFICIALID")).SetValue(task_.FManager.Key);
        query->ParamByName(QStringLiteral("CONTENT")).SetAsString(task_.FContent);
        query->ParamByName(QStringLiteral("EXECUTEDATE")).SetValue(DateTimeToVariant(task_.FExecuteDate));
        query->ParamByName(QStringLiteral("SCHEDULEPARAMS")).SetValue(Variant(static_cast<long long>(task_.FScheduleParams)));
        query->ParamByName(QStringLiteral("SCHEDULESTARTDATE")).SetValue(DateTimeToVariant(task_.FScheduleStartDate));
        query->ParamByName(QStringLiteral("SCHEDULESTOPDATE")).SetValue(DateTimeToVariant(task_.FScheduleStopDate));
    } else if (kind < 3) {
        query->ParamByName(QStringLiteral("TASKID")).SetValue(task_.HasId() ? task_.Id : Variant::Null());
    }
}
// Reads one list again. For the sheet shown it also settles the record actions, returns to the row
// of the given key and points the column and sort actions to the grid. A tag without a query is
// ignored.
void TTaskEditorForm::refreshSheet(int tag, const Variant& key)
{
    TEXIBQuery* listQuery = tag >= 0 && tag < 3 ? listQueries_[std::size_t(tag)] : nullptr;
    if (!listQuery)
        return;
    TDBExtGrid* grid = ListGrid(tag);
    TIBQuery* query = listQuery->Query();
    grid->clearSelection();
    // Painting stops while the query is closed and opened again. Each way out below has to allow
    // it again, or the grid would stay frozen on the screen.
    grid->setUpdatesEnabled(false);
    try {
        query->Close();
        query->SetSQLText(BuildQueryText(grid->GetQueryFields(), TOrderBy::With, TQueryKind::FromCode(tag),
                                         TFilterConditions::Without, TJoins::All, QString()));
        SetQueryParams(query, TQueryKind::FromCode(tag), Variant(), Variant());
        query->Open();
    } catch (const EIBError& e) {
        // A list that could not be read has no rows to act on, so the commands are withdrawn
        // before the error is shown.
        grid->setUpdatesEnabled(true);
        SupportedActions.Remove<TDBFAddRecord>().Remove<TDBFEditRecord>().Remove<TDBFDuplicateRecord>().Remove<TDBFDeleteRecord>();
        TDBFCustomAction::UpdateAll();
        reportDatabaseError(e);
        return;
    }
    // The record actions are common to all sheets and must fit the one shown. A list read behind
    // it, such as the grounds during construction, only renews the contents and the states of the
    // header.
    if (tag != ActiveSheetTag()) {
        grid->setUpdatesEnabled(true);
        showCurrentContents();
        UpdateControlStates();
        return;
    }
    const bool empty = query->IsEmpty();
    const bool changeable = !task_.ReadOnly && !task_.FLocked;
    // Once an executive has accepted the task, the executives may still be changed, the grounds
    // only for a main task, and the document links no longer. Before that all three are open, as
    // far as the task itself is changeable.
    const bool linksChangeable = tag == kExecutives || (tag == kGrounds && task_.GetTaskType() == ttMain)
                                 || !task_.FAcceptedByExecutive;
    if (empty) {
        SupportedActions.Remove<TDBFEditRecord>().Remove<TDBFDuplicateRecord>().Remove<TDBFDeleteRecord>();
    } else {
        // Editing is offered wherever there are rows, even for a task that cannot be changed;
        // duplicating and deleting depend on the task.
        SupportedActions.Add<TDBFEditRecord>();
        if (changeable)
            SupportedActions.Add<TDBFDuplicateRecord>();
        else
            SupportedActions.Remove<TDBFDuplicateRecord>();
        if (changeable && linksChangeable)
            SupportedActions.Add<TDBFDeleteRecord>();
        else
            SupportedActions.Remove<TDBFDeleteRecord>();
    }
    if (changeable && linksChangeable)
        SupportedActions.Add<TDBFAddRecord>();
    else
        SupportedActions.Remove<TDBFAddRecord>();
    TDBFCustomAction::UpdateAll();
    // The new rows start at the first one; a caller that added or edited a record passes its key
    // to have it current again, and the grid is then brought to the query's position.
    if (!empty && !key.IsEmptyOrNull()) {
        query->Locate(grid->RecordIdFieldName, key);
        grid->SyncCurrentRecord();
    }
    // While the card is not on the screen yet, the focus stays where the constructor has put it.
    if (isVisible())
        grid->setFocus();
    grid->setUpdatesEnabled(true);
    // Both actions serve one grid at a time and would otherwise go on sorting and arranging the
    // sheet shown before.
    for (TDBGActions* action : std::initializer_list<TDBGActions*>{acColManager, acSortManager}) {
        action->SetGrid(grid);
        action->UpdateTarget(grid);
    }
    showCurrentContents();
    UpdateControlStates();
}

// Reads only the sheet shown; the others are read when the user turns to them. A refused card has
// no task to list.
void TTaskEditorForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool)
{
    if (!refused_)
        refreshSheet(ActiveSheetTag(), key);
}

// Runs a counting statement on the shared query and gives 0 when there is no row. A database error
// passes to the caller; a query left open by it does no harm, as the next user closes it first.
int TTaskEditorForm::workCount(const QString& sql, const QString& field, const std::function<void(TIBQuery&)>& params)
{
    TIBQuery& q = *workQuery_->Query();
    q.Close();
    q.SetSQLText(sql);
    if (params)
        params(q);
    q.Open();
    const int count = q.IsEmpty() ? 0 : IntOrZero(q, field.toLatin1().constData());
    q.Close();
    return count;
}

// With write set, the window's code is turned into the code of a write operation, so a failed
// change can be told from a failed read.
void TTaskEditorForm::reportDatabaseError(const EIBError& error, bool write)
{
    ProcessDatabaseError(LocalDataModule, error, write ? WriteOperationCode(TaskEditorWindowCode) : TaskEditorWindowCode,
                         this, {}, true);
}

// Sends a record command to the list of the sheet shown. The lists do the writing, and their
// database errors end up here, in one place.
void TTaskEditorForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    const bool deleting = actionClass == TDBActionClass(typeid(TDBFDeleteRecord));
    // A deletion takes its ids from the selection, so it alone keeps it; the other commands work
    // with the current row. The test of the sheet comes first because ListGrid gives null for the
    // last two.
    const int sheet = ActiveSheetTag();
    if (!deleting && sheet < 3)
        ListGrid(sheet)->clearSelection();
    if (!CheckTask(2, false))
        return;
    if (actionClass == TDBActionClass(typeid(TDBFRecordActionsList))) {
        showRecordActions();
        return;
    }
    if (actionClass == TDBActionClass(typeid(TDBFDuplicateRecord)))
        return;
    try {
        // The sheets without a list match none of the branches, so a command there does nothing.
        if (sheet == kExecutives) {
            if (deleting)
                lists_->DeleteExecutives();
            else if (actionClass == TDBActionClass(typeid(TDBFAddRecord)))
                lists_->AddExecutive();
            else if (actionClass == TDBActionClass(typeid(TDBFEditRecord)))
                lists_->EditExecutive();
        } else if (sheet == kGrounds) {
            if (deleting)
                lists_->DeleteGrounds();
            else if (actionClass == TDBActionClass(typeid(TDBFAddRecord)))
                lists_->AddGrounds();
        } else if (sheet == kDocuments) {
            if (deleting)
                lists_->DeleteDocumentLinks();
            else if (actionClass == TDBActionClass(typeid(TDBFAddRecord)))
                lists_->AddDocumentLink();
        }
    } catch (const EIBError& e) {
        // Each record command of the lists writes the task's executives or links.
        workQuery_->Query()->Close();
        reportDatabaseError(e, true);
    }
}

// Executives are rows of TASK_PARTS, while both the grounds and the documents are rows of LINKS,
// so the id of the current row is looked up in the log of one table or the other.
void TTaskEditorForm::showRecordActions()
{
    const int sheet = ActiveSheetTag();
    if (sheet > 2 || !listQueries_[std::size_t(sheet)] || listQueries_[std::size_t(sheet)]->Query()->IsEmpty())
        return;
    Variant id;
    ListGrid(sheet)->GetRecordId(id);
    ShowRecordActionsLog(this, sheet == kExecutives ? QStringLiteral("TASK_PARTS") : QStringLiteral("LINKS"), id,
                         Transaction);
}

// ---- Checks -----------------------------------------------------------------------------------

void TTaskEditorForm::showGrounds()
{
    PageControl->setCurrentIndex(kGrounds);
    ParentTasksGrid->setFocus();
}

// Makes a new checker for each call, so nothing is carried over between stages. This class uses
// stage 1 before inserting, 2 before a record command, 3 before generating tasks, 4 on leaving
// their sheet and 5 on closing.
bool TTaskEditorForm::CheckTask(int stage, bool only)
{
    return TTaskCardChecks(*this).Run(stage, only);
}

// ---- Storing ----------------------------------------------------------------------------------

bool TTaskEditorForm::StoreNewTask(bool skipCheck)
{
    // A task that has its id is left alone, so the method can be called again without inserting
    // twice. With skipCheck the first stage of the checks is left out.
    if (task_.HasId())
        return true;
    if (!skipCheck && !CheckTask(1, false))
        return false;
    TIBQuery& q = *workQuery_->Query();
    try {
        q.Close();
        q.SetSQLText(BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(kTaskInsert),
                                    TFilterConditions::Without, TJoins::All, QString()));
        SetQueryParams(&q, TQueryKind::FromCode(kTaskInsert), Variant(), Variant());
        q.Open();
        // From here on HasId() is true, and links and executives can refer to the task. The id
        // must be read before the query is closed.
        task_.Id = q.FieldByName(QStringLiteral("TASK_ID")).Value();
        q.Close();
    } catch (const EIBError& e) {
        q.Close();
        // After a failure the id must be empty again: with one left behind, the next call would
        // take the task for stored and skip the insert.
        task_.Id = Variant();
        reportDatabaseError(e, true);
        return false;
    }
    UpdateControlStates();
    return true;
}

// Writes the task's values when the card is accepted; false means that the error has been shown
// and the card has to stay open.
bool TTaskEditorForm::storeOnAccept()
{
    TIBQuery& q = *workQuery_->Query();
    try {
        q.Close();
        // The original id decides, not the present one: it tells whether the task was already
        // stored when it was read. SetQueryParams passes the present id with either statement, if
        // there is one.
        const bool stored = task_.HasOriginalId();
        const TQueryKind kind = TQueryKind::FromCode(stored ? kTaskUpdate : kTaskInsert);
        q.SetSQLText(BuildQueryText(QString(), TOrderBy::Without, kind, TFilterConditions::Without, TJoins::All, QString()));
        SetQueryParams(&q, kind, Variant(), Variant());
        if (stored) {
            q.ExecSQL();
        } else {
            // The insert is a SELECT from a procedure, so it runs by being opened; the row it
            // returns is not needed here.
            q.Open();
            q.Close();
        }
    } catch (const EIBError& e) {
        q.Close();
        reportDatabaseError(e, true);
        return false;
    }
    return true;
}

// Decides whether the card may close; false keeps it open. ExecResult 1 means accepted, and
// anything else is treated as cancelled and becomes 2 before the user is asked about discarding
// what was typed.
bool TTaskEditorForm::CloseQuery()
{
    if (ExecResult != 1) {
        ExecResult = 2;
        return ConfirmDiscardTyped(this);
    }
    // The last stage of the checks comes before anything is saved. Without a database a card
    // cannot be accepted at all.
    if (!workQuery_ || !CheckTask(5, false))
        return false;
    // The values go with the task, which the checks have inserted when it was new; a value
    // changed there is a change of the task, which its caller keeps only then.
    if (task_.HasId() && !SaveAddProperties(AddPropertiesFrame, task_.Id, task_.Changed))
        return false;
    // Asked after the properties are saved, because a change among them is reported through
    // task_.Changed.
    const bool changed = task_.IsModified();
    if (task_.HasOriginalId() && changed) {
        // Keep goes on to the storing below, Drop closes the card as cancelled without it, and any
        // other answer leaves the card open. A new task gets no such question.
        const TChangesAnswer answer = AskChangesKept(this);
        if (answer == TChangesAnswer::Drop)
            ExecResult = 2;
        if (answer != TChangesAnswer::Keep)
            return answer == TChangesAnswer::Drop;
    }
    // Nothing is written if the caller did not ask for storing, or if a stored task is unchanged.
    // A new task is written even when unchanged, since it has no original id; the card closes only
    // if that succeeds.
    return !task_.FStoreOnAccept || (task_.HasOriginalId() && !changed) || storeOnAccept();
}

// ---- Actions and settings ---------------------------------------------------------------------

void TTaskEditorForm::BeforeAction()
{
    for (QPushButton* b : {AddButton_I, EditButton_I, DeleteButton_I, AddButton_II, DeleteButton_II})
        UnbindActionButton(b);
}

void TTaskEditorForm::AfterAction()
{
    // The buttons show the actions' pictures alone, where the actions have them.
    BindPictureOrCaptionButton(AddButton_I, acAddRecord);
    BindPictureOrCaptionButton(EditButton_I, acEditRecord);
    BindPictureOrCaptionButton(DeleteButton_I, acDeleteRecord);
    BindPictureOrCaptionButton(AddButton_II, acAddTaskLink);
    BindPictureOrCaptionButton(DeleteButton_II, acDeleteTaskLink);
    BindPictureOrCaptionButton(AddButton_III, acAddDocLink);
    BindPictureOrCaptionButton(DeleteButton_III, acDeleteDocLink);
    // The link actions follow the record actions they stand for.
    for (QAction* a : {acAddTaskLink, acAddDocLink})
        a->setEnabled(acAddRecord->isEnabled());
    for (QAction* a : {acDeleteTaskLink, acDeleteDocLink})
        a->setEnabled(acDeleteRecord->isEnabled());
}

QString TTaskEditorForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("TaskEditor"), !forSaving);
}

void TTaskEditorForm::SetSettings(const TDBExtFormSettings&)
{
    Settings.AutoDataQuery = true;
    // The position, the elements and the main filters of this window are not saved, but its size
    // still can be. The cast is needed because ~ yields an int, wider than the eight bits of the
    // flags.
    SaveFlags &= std::uint8_t(~(sfPosition | sfElements | sfMainFilters));
}

// The base class comes first and is called even without a store; the heights of the content panels
// and the size of the template list are the card's own additions.
void TTaskEditorForm::LoadSettings(TBaseRegistryController* store)
{
    TDBExtForm::LoadSettings(store);
    if (!store)
        return;
    panels_->ReadHeights(*store);
    if (templates_)
        templates_->ReadListSize(*this, store);
}

void TTaskEditorForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    TDBExtForm::SaveSettings(flags, store);
    // The heights and the size of the template list count as part of the window's size, so they
    // are written only when the size is being saved.
    if (!store || !(flags & sfSize))
        return;
    panels_->WriteHeights(*store);
    if (templates_)
        templates_->WriteListSize(*this, store);
}

// Answers the command that counts the records of the sheet shown; other report actions are left
// alone, and so are the sheets without a list.
void TTaskEditorForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || !workQuery_)
        return;
    const int sheet = ActiveSheetTag();
    if (sheet > 2)
        return;
    int count = 0;
    try {
        // The server counts over the same source as the list, so the rows need not be fetched to
        // the end. No order is asked for, as it would mean nothing for a single number.
        count = workCount(BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without,
                                         TQueryKind::FromCode(sheet), TFilterConditions::Without, TJoins::All, QString()),
                          QStringLiteral("RESULT"),
                          [this](TIBQuery& q) { q.ParamByName(QStringLiteral("TASKID")).SetValue(task_.Id); });
    } catch (const EIBError& e) {
        reportDatabaseError(e);
        return;
    }
    // The cast relies on the class test at the top, which lets only the counting action come this
    // far.
    auto* report = static_cast<TDBFCustomLocalReportAction*>(action);
    report->FormatMessage({count});
    report->SetMessageOwner(this);
    // Set last, once the text and the owner are in place. After a failed count the method has
    // already returned, so no message is marked as ready.
    report->SetMessageReady(true);
}
