/*
 * Edits one question of an appeal in a tabbed card that writes straight into the caller's
 * TComplQuestionData. The filling phase runs from 0 to 4, and the check box handlers move it, fill
 * or clear the fields that belong to it and then refresh the control states. Leaving a page,
 * closing the card and some phase steps pass through CheckQuestionData, which also stores a new
 * question so that tasks can refer to its id. The task grids and task commands are delegated to
 * lists_ and commands_, while loading_ marks changes made by code, which the change handlers
 * ignore.
 */
#include "appeals/question/ComplQuestionEditorForm.h"

#include "lookups/DocumentCardLists.h"
#include "properties/AddPropertiesPage.h"

#include "filters/CategoryItemsHandbook.h"
#include "appeals/question/QuestionRepeatedState.h"
#include "appeals/question/QuestionTaskCommands.h"
#include "appeals/question/QuestionTaskLists.h"
#include "appeals/question/RepeatedlyRoradozuroSelectorForm.h"

#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/Dbesr.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/FormSettingsStore.h"
#include "framework/forms/PageChangeVeto.h"
#include "framework/forms/SplitterExtents.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/ListLookUps.h"
#include "lookups/PersonalizedListLookUps.h"
#include "platform/IBError.h"
#include "platform/IBField.h"
#include "platform/IBQuery.h"
#include "settings/SettingsDialogParts.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"
#include "shell/Cardclosing.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowdispatcher.h"
#include "shell/Asr.h"
#include "shell/Commontypes.h"
#include "shell/Csr.h"
#include "tasks/card/Cardesr.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "tasks/stages/Taskstagedata.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const kContext = "ComplQuestionEditor";

const ResourceString _strComplQuestionEdit{kContext, "Редагування даних про питання"};
const ResourceString _strComplQuestionAdd{kContext, "Додавання даних про питання"};

const ResourceString _strComplQuestionEM1{kContext, "Не вказано код питання."};
const ResourceString _strComplQuestionEM2{kContext, "Не вказано зміст питання."};
const ResourceString _strComplQuestionEM8{
    kContext, "Не визначено жодного додаткового доручення. Ви дійсно бажаєте зберегти введені дані?"};
const ResourceString _strComplQuestionEM15{
    kContext, "Не вказано індекс попереднього звернення. Ви дійсно бажаєте зберегти введені дані?"};
const ResourceString _strComplQuestionEM16{
    kContext, "Не визначено класифікацію порушеного питання за додатковим класифікатором."};
const ResourceString _strComplQuestionEM17{kContext, "Не визначено варіант перевірки та розгляду."};
const ResourceString _strComplQuestionEM18{kContext, "Не визначено результат розгляду."};
const ResourceString _strComplQuestionEM25{
    kContext, "Не визначено класифікацію порушеного питання за додатковим класифікатором. Ви дійсно бажаєте "
              "зберегти введені дані?"};
const ResourceString _strCloseUnclosedSelfDocTasks{
    kContext, "По документу існують незавершені власні доручення. Для зачинення документа необхідно завершити або "
              "скасувати ці доручення. Бажаєте виконати автоматичне завершення/скасування власних незавершених "
              "доручень по документу?"};

const QString kQuestionAccess = QStringLiteral("0x0CDC0007,0x0CDC0037");
const QString kOfficialAccess = QStringLiteral("0x0C9C0002,0x0C9C0065");

constexpr std::int32_t kInsertedCode = 0x1B000;
constexpr std::int32_t kNotInsertedCode = 0x1B001;

constexpr unsigned kRefuse = MB_OK | MB_ICONERROR;
// MB_DEFBUTTON2 makes No the default button, so pressing Enter at once does not wave a doubtful
// entry through.
constexpr unsigned kAsk = MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2;

// Cuts code units up to 0x20 at both ends and keeps those inside: a tab, "a b" and a line feed
// give "a b". A no-break space (0xA0) stays, which QString's own trimmed() would remove. For a
// text of blanks alone begin meets end and the result is empty, which CheckQuestionData relies on
// to refuse it.
QString trimmed(const QString& text)
{
    // Leading and trailing blanks and control characters.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

// The order of the steps matters. buildWindow creates the widgets that the flash, the terms, the
// properties page and the lists are given; the lists are set up before the handlers can ask for
// them; the controls are filled last, from the record, and then UpdateControlStates fits them to
// the phase and the rights. Without a database there may be no LocalDataModule, and then
// serviceQuery_ is not set here, which is why many methods test it first.
TComplQuestionEditorForm::TComplQuestionEditorForm(TComplQuestionData& question, QWidget* owner,
                                                   TIBDatabase* database, TIBTransaction* transaction)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr), question_(question),
      commands_(std::make_unique<TQuestionTaskCommands>(*this))
{
    setObjectName(QStringLiteral("ComplQuestionEditorForm"));
    HelpContext = 2;
    extents_ = new TSplitterExtents(this);
    buildWindow();
    // The timer belongs to flash_ and is merely remembered here as well: CheckPreviousRoradozuro
    // starts it directly, while Stop() of flash_ ends the flashing.
    flash_ = new TRepeatedStateFlash(RepeatedlyStateLabel, RepeatedlyStateBox, this);
    RepeatedlyFlashTimer = flash_->Timer();
    // The terms check dates of several pages, so they get focusPage as a callback to bring the
    // page of a refused date to the front.
    terms_ = std::make_unique<TQuestionTerms>(question_, *this, this, [this](QWidget* page) { focusPage(page); });

    if (GetApplicationSettings().DateMaskedEdit)
        for (TLazyEdit* edit : {FirstOfficialDateEdit, DesiredExecuteDateEdit, MainControlCloseDateEdit,
                                HighOrgSendDateEdit, FinalAnswerDateEdit, FinalHighOrgSendDateEdit})
            edit->SetEditMask(DateEditMask);
    if (GetApplicationSettings().TimeMaskedEdit)
        for (TLazyEdit* edit :
             {FirstOfficialTimeEdit, DesiredExecuteTimeEdit, MainControlCloseTimeEdit, FinalAnswerTimeEdit})
            edit->SetEditMask(TimeEditMask);

    // A new question has no id yet, so the page is created with a null ObjectId; CloseQuery later
    // passes the id that the insert returned. Without a data module the database and the
    // transaction are both null.
    addProperties_ = CreateAddPropertiesPage(
        {.Card = this, .Pages = QuestionPages, .Page = AddPropertiesSheet, .Box = AddPropertiesBox,
         .Database = LocalDataModule ? database : nullptr,
         .Transaction = LocalDataModule ? LocalDataModule->GetTransaction() : nullptr,
         .RegJournalId = complaint().RegJournalParams.Id, .ObjectType = aptComplQuestion,
         .ObjectDate = complaint().COMPLAINT_DATE, .ObjectId = question_.HasId() ? question_.Id : Null(),
         .CancelAction = acCancel, .ErrorWindowCode = kCardCode});

    // When times are not used, Tab passes over the time fields, but a click still reaches them.
    const Qt::FocusPolicy timeFocus = usesTimes() ? Qt::StrongFocus : Qt::ClickFocus;
    for (TLazyEdit* edit : {FirstOfficialTimeEdit, DesiredExecuteTimeEdit, MainControlCloseTimeEdit, FinalAnswerTimeEdit})
        edit->setFocusPolicy(timeFocus);

    SupportedActions.Add(TDBActionGroup::View).Add<TDBFRecordActionsList>();

    if (LocalDataModule) {
        // The six task lists in their order (main tasks, executives, guilties; the same for the
        // additional control), then the query of the card's own statements.
        for (int i = 0; i < 6; ++i)
            LocalDataModule->AddQuery(true, true, 0);
        // The card's own statements get a query apart from the six lists, so that running one does
        // not close a list that is being shown. The lists are added first and keep the order 0 to
        // 5 that the list numbers in this card follow.
        serviceQuery_ = LocalDataModule->AddQuery(false, true, 0);
        taskSavepoint_.SetQuery(serviceQuery_);
    }

    SetCardCaption(question_.HasId() ? _strComplQuestionEdit : _strComplQuestionAdd);

    // Mode 0 hides the additional classification and takes the field's height off the window. Mode
    // 3 marks the field as required, and CheckQuestionData refuses an empty one; in mode 2 the
    // check asks the user instead.
    const int classifyMode = journal().GetAddDocPartClassifyMode();
    AddClassifyLabel->setVisible(classifyMode != 0);
    AddClassifyEdit->SetDataNeeded(classifyMode == 3);
    if (classifyMode == 0) {
        AddClassifyEdit->setVisible(false);
        const int shrink = AddClassifyEdit->sizeHint().height();
        resize(width(), height() - shrink);
    }

    setUpLookUps();
    lists_ = std::make_unique<TQuestionTaskLists>(
        question_,
        std::array<TDBExtGrid*, 6>{MainTasksGrid, MainExecutivesGrid, MainGuiltiesGrid, AddTasksGrid, AddExecutivesGrid,
                                   AddGuiltiesGrid},
        MainTaskContentMemo, AddTaskContentMemo);
    lists_->SetUp(LocalDataModule);
    commands_->SetUpStageActions();
    commands_->SetUpRecordActions();
    connectHandlers();
    // Filling the combo boxes emits currentIndexChanged just as a user's choice does. Without the
    // flag the handler of the repeated state would take the filling for a choice, write the record
    // again and might search for earlier appeals before the card is ready.
    loading_ = true;
    fillControls();
    loading_ = false;
    UpdateControlStates();
}

TComplQuestionEditorForm::~TComplQuestionEditorForm()
{
    // The record outlives the card: its lookup data must forget the card's edits.
    for (TLookUpEdit* edit : findChildren<TLookUpEdit*>())
        edit->SetData(nullptr);
    // The callback is cut first, so that a row change during the teardown no longer reaches the
    // card. reset() empties the pointer before it deletes the object, so UpdateStageActions,
    // ListGrid and ListQuery find null and do nothing if a focus handler still calls them.
    if (lists_)
        lists_->RowMoved = nullptr;
    commands_.reset();
    lists_.reset();
}

// Follows inserted_, which InsertComplQuestion sets after this card's own insert, whereas
// storedErrorCode asks whether the record has an id at all. The two can differ for a question that
// already had its id when the card was opened.
std::int32_t TComplQuestionEditorForm::errorCode() const
{
    return inserted_ ? kInsertedCode : kNotInsertedCode;
}

std::int32_t TComplQuestionEditorForm::storedErrorCode() const
{
    return question_.HasId() ? kInsertedCode : kNotInsertedCode;
}

// ---------------------------------------------------------------------------------------------
// The window.

void TComplQuestionEditorForm::buildWindow()
{
    BuildQuestionPages(this);
    for (QSplitter* splitter : {MainPageSplitter, MainGridsSplitter, MainTasksGridsPanel, AddGridsSplitter, AddTasksGridsPanel})
        extents_->Watch(splitter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(QuestionPages, 1);
    TakeCommitCancel(this, AddCommitCancel(this, layout));

    const char* pageNames[] = {"acSetFormingTab", "acSetResultsTab", "acSetAddControlTab", "acSetAddControlResultTab",
                               "acSetAddPropertiesSheet"};
    // The index serves as the number of the tab and as the shortcut at once: 0 gives Alt+1 and 4
    // gives Alt+5. The names must therefore keep the order of the tabs.
    for (int i = 0; i < 5; ++i) {
        acPage[i] = new QAction(this);
        acPage[i]->setObjectName(QString::fromLatin1(pageNames[i]));
        acPage[i]->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + i)));
        acPage[i]->setShortcutContext(Qt::WindowShortcut);
        addAction(acPage[i]);
        connect(acPage[i], &QAction::triggered, this, [this, i] {
            // The page being left may refuse the change, and the focus then stays where it is.
            if (!SelectQuestionPage(i))
                return;
            QWidget* page = QuestionPages->widget(i);
            // The focus chain is a ring, so the walk ends when it comes back to the page itself.
            // It takes the first enabled, visible control within the page that Tab can reach; a
            // page without one leaves the focus alone.
            for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain())
                if (page->isAncestorOf(w) && w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) {
                    w->setFocus();
                    break;
                }
        });
    }
    acSetToExecuteState = new QAction(this);
    acSetToExecuteState->setObjectName(QStringLiteral("acSetToExecuteState"));
    acSetToExecuteState->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
    addAction(acSetToExecuteState);
    connect(acSetToExecuteState, &QAction::triggered, this, [this] {
        if (QuestionPages->currentIndex() != kMainPage || ExecutionCheckBox->ReadOnly())
            return;
        // setChecked does not emit clicked, the signal the box's handler is connected to, so the
        // handler is called by hand. It may refuse and untick the box again.
        ExecutionCheckBox->setChecked(!ExecutionCheckBox->isChecked());
        if (!loading_)
            HandOverChanged(ExecutionCheckBox->isChecked());
    });


    resize(ScaleValue(672), ScaleValue(576));
}

// A positive categoryKind opens the handbook of category items, here 5 for questions and 1 for
// officials, and the window code is then ignored. With 0 the code decides. The key of the present
// choice is passed so that the handbook can start from it; without data it stays empty.
void TComplQuestionEditorForm::openHandbook(TWindowCode code, TLookUpEditData* data, int categoryKind)
{
    if (categoryKind > 0) {
        OpenCategoryItemsHandbook(this, categoryKind, data ? data->Key : Variant());
        return;
    }
    TDBFormFilter filter(nullptr, false);
    if (data)
        filter.Key = data->Key;
    OpenWindowByCode(code, this, true, &filter, nullptr, nullptr, false);
}

void TComplQuestionEditorForm::setUpLookUps()
{
    const auto questions = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        // The wording of the question chosen so far is kept before the pick replaces it.
        // QuestionCodeEditAfterSelectData compares the content with it to tell a text taken over
        // from the handbook from one the user wrote.
        rememberedQuestionText_ = question_.QUESTION_ID.GetText(1);
        auto l = std::make_unique<TQuestionsLookUp>(this, Database, edit);
        l->RegJournalParams = journal();
        l->PAG = Variant(kQuestionAccess);
        lookUp = std::move(l);
    };
    QuestionCodeEdit->OnSelectData = questions;
    QuestionNameEdit->OnSelectData = questions;
    PreviousComplaintEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto l = std::make_unique<TRepeatedlyRoradozuroLookUp>(this, Database, edit, Transaction);
        l->Question = &question_;
        lookUp = std::move(l);
    };
    const auto questionsHandbook = [this](TLookUpEditData* data) { openHandbook(wcCategoryItems, data, 5); };
    QuestionCodeEdit->OnLookUpDirectory = questionsHandbook;
    QuestionNameEdit->OnLookUpDirectory = questionsHandbook;
    QuestionCodeEdit->OnAfterSelectData = [this](TLookUpEdit*, bool changed) { QuestionCodeEditAfterSelectData(changed); };
    QuestionNameEdit->OnAfterSelectData = QuestionCodeEdit->OnAfterSelectData;
    // Once a question is chosen the focus goes on to the content, past the controls between them;
    // without a choice the usual next control is left as it is.
    QuestionCodeEdit->OnGetNextControl = [this](QObject*, QWidget*& next) {
        if (question_.QUESTION_ID.HasValue())
            next = ContentMemo;
    };

    AddClassifyEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto l = std::make_unique<TAddCQClassifyLookUp>(this, Database, edit);
        l->JournalId = journal().Id;
        lookUp = std::move(l);
    };
    AddClassifyEdit->OnLookUpDirectory = [this](TLookUpEditData* data) {
        openHandbook(wcAddComplQuestionClassify, data, 0);
    };

    FirstOfficialEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto l = std::make_unique<TOfficialsLookUp>(this, Database, edit);
        l->SetUseShortName(false);
        l->RegJournalParams = journal();
        // The lookup owns a copy of the appeal's first official, so the appeal's own data stay out
        // of its hands.
        l->MainOfficial = std::make_unique<TVariantLookUpData>(complaint().FIRST_OFFICIAL_ID.GetCount());
        *l->MainOfficial = complaint().FIRST_OFFICIAL_ID;
        l->PAG = Variant(kOfficialAccess);
        lookUp = std::move(l);
    };
    FirstOfficialEdit->OnLookUpDirectory = [this](TLookUpEditData* data) { openHandbook(wcCategoryItems, data, 1); };
    // A new official gets a new hand-over moment. The creation date keeps the time of day, while
    // the official's date loses it when times are not used: 45000.75 (18:00) becomes 45000. If the
    // choice did not change or the server's time cannot be read, the dates stay as they were.
    FirstOfficialEdit->OnAfterSelectData = [this](TLookUpEdit*, bool changed) {
        TDateTime now = 0;
        if (!changed || !GetServerTime(now))
            return;
        question_.FIRST_OFFICIAL_CREATION_DATE = now;
        question_.FIRST_OFFICIAL_DATE = usesTimes() ? now : Trunc(now);
        terms_->ShowDate(FirstOfficialDateEdit, FirstOfficialTimeEdit, question_.FIRST_OFFICIAL_DATE);
    };

    for (TLookUpEdit* edit : {ControlTypeEdit, ACControlTypeEdit}) {
        edit->OnSelectData = [this](TLookUpEdit* e, std::unique_ptr<TDirectoryLookUp>& lookUp) {
            lookUp = std::make_unique<TComplControlTypeLookUp>(this, Database, e);
        };
        edit->OnLookUpDirectory = [this](TLookUpEditData* data) { openHandbook(wcComplControlTypes, data, 0); };
    }
    for (TLookUpEdit* edit : {ConsiderationResultEdit, ACConsiderationResultEdit}) {
        edit->OnSelectData = [this](TLookUpEdit* e, std::unique_ptr<TDirectoryLookUp>& lookUp) {
            lookUp = std::make_unique<TConsiderationResultLookUp>(this, Database, e);
        };
        edit->OnLookUpDirectory = [this](TLookUpEditData* data) { openHandbook(wcConsiderationResults, data, 0); };
    }
}

void TComplQuestionEditorForm::connectHandlers()
{
    // Every change of the tab, by click, keys or code, asks the page being left first; a
    // refused change puts the tab back before anything of the new page runs.
    pageVeto_ = new TPageChangeVeto(
        QuestionPages, [this](int left) { return QuestionPagesChanging(left); },
        [this](int index) {
            // Each page has the list it starts with: 0 for the main page, 2 for the results, 3 for
            // the additional control, 5 for its results. The properties page gets 6, which lies
            // outside the lists 0 to 5 and so leaves no record actions. The number must be set
            // before RefreshRecords, because QueryData reads it.
            currentList_ = index == kMainPage ? 0 : index == kResultsPage ? 2 : index == kAddControlPage ? 3
                         : index == kAddControlResultPage ? 5 : 6;
            RefreshRecords(Variant(), nullptr, true);
        });
    connect(RepeatedlyStateBox, &QComboBox::currentIndexChanged, this, [this] {
        if (!loading_)
            RepeatedlyStateBoxChange();
    });
    MainTaskContentMemo->installEventFilter(this);
    AddTaskContentMemo->installEventFilter(this);
    // The combo box itself takes the change, so under a read-only control type it is set back to
    // the stored value. That sets off the same signal again, and loading_ keeps the second call
    // from doing anything.
    connect(ValidityBox, &QComboBox::currentIndexChanged, this, [this] {
        if (!loading_ && ControlTypeEdit->isReadOnly()) {
            loading_ = true;
            ValidityBox->setCurrentIndex(question_.MAIN_VALIDITY ? 1 : 0);
            loading_ = false;
        }
    });
    connect(ACValidityBox, &QComboBox::currentIndexChanged, this, [this] {
        if (!loading_ && ACControlTypeEdit->isReadOnly()) {
            loading_ = true;
            ACValidityBox->setCurrentIndex(question_.AC_VALIDITY ? 1 : 0);
            loading_ = false;
        }
    });
    // The boxes are connected to clicked, not to toggled, so setting them by code in fillControls,
    // revert or closeChanged does not run a phase change.
    const auto onClick = [this](TLazyCheckBox* box, void (TComplQuestionEditorForm::*handler)(bool)) {
        connect(box, &QCheckBox::clicked, this, [this, handler](bool checked) {
            if (!loading_)
                (this->*handler)(checked);
        });
    };
    onClick(ExecutionCheckBox, &TComplQuestionEditorForm::HandOverChanged);
    onClick(MainCloseCheckBox, &TComplQuestionEditorForm::MainControlCloseChanged);
    onClick(IsAddControlBox, &TComplQuestionEditorForm::AdditionalControlChanged);
    onClick(FinalCloseCheckBox, &TComplQuestionEditorForm::FinalCloseChanged);
    // The focus moves on from these boxes only while they are ticked, since the fields after them
    // belong to the ticked state.
    for (TLazyCheckBox* box : {MainCloseCheckBox, IsAddControlBox, FinalCloseCheckBox})
        box->OnCanSetNextControl = [box](QObject*, bool& canSet) { canSet = box->isChecked(); };

    const auto check = [](TLazyEdit* edit, auto&& rule) {
        edit->OnCanSetNextControl = [rule](QObject*, bool& canSet) { canSet = rule(); };
    };
    check(DesiredExecuteDateEdit, [this] { return DesiredExecuteDateEditCanSetNextControl(); });
    check(DesiredExecuteTimeEdit, [this] { return DesiredExecuteTimeEditCanSetNextControl(); });
    check(FirstOfficialDateEdit, [this] { return FirstOfficialDateEditCanSetNextControl(); });
    check(FirstOfficialTimeEdit, [this] { return FirstOfficialTimeEditCanSetNextControl(); });
    check(MainControlCloseDateEdit, [this] { return MainControlCloseDateEditCanSetNextControl(); });
    check(MainControlCloseTimeEdit, [this] { return MainControlCloseTimeEditCanSetNextControl(); });
    check(HighOrgSendDateEdit, [this] { return HighOrgSendDateEditCanSetNextControl(); });
    check(FinalAnswerDateEdit, [this] { return FinalAnswerDateEditCanSetNextControl(); });
    check(FinalAnswerTimeEdit, [this] { return FinalAnswerTimeEditCanSetNextControl(); });
    check(FinalHighOrgSendDateEdit, [this] { return FinalHighOrgSendDateEditCanSetNextControl(); });
}

bool TComplQuestionEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    // The read-only task contents show that they hold the focus as the entry controls do.
    if ((watched == MainTaskContentMemo || watched == AddTaskContentMemo) && GetMarkActiveEditor()) {
        // One saved colour serves both memos, because the focus leaves one before it enters the
        // other. The validity test covers a memo that loses the focus without having been marked,
        // for instance when marking was switched on in between. The event is passed on in either
        // case.
        auto* memo = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::FocusIn) {
            savedMemoColor_ = memo->palette().color(QPalette::Base);
            QPalette palette = memo->palette();
            palette.setColor(QPalette::Base, GetActiveEditorColor());
            memo->setPalette(palette);
        } else if (event->type() == QEvent::FocusOut && savedMemoColor_.isValid()) {
            QPalette palette = memo->palette();
            palette.setColor(QPalette::Base, savedMemoColor_);
            memo->setPalette(palette);
        }
    }
    return TDBExtForm::eventFilter(watched, event);
}

void TComplQuestionEditorForm::fillControls()
{
    QuestionCodeEdit->SetData(&question_.QUESTION_ID);
    QuestionNameEdit->SetData(&question_.QUESTION_ID);
    AddClassifyEdit->SetData(&question_.ADD_CQ_CLASSIFY_ID);
    PreviousComplaintEdit->SetDefaultText(QString());
    PreviousComplaintEdit->SetData(&question_.FIRST_COMPLAINT_ID);
    ContentMemo->setPlainText(question_.COMPL_QUESTION_CONTENT);
    // A stored value outside the three choices is shown as the nearest one: 5 appears as 2 and -1
    // as 0.
    RepeatedlyStateBox->setCurrentIndex(std::clamp(question_.REPEATEDLY, 0, 2));
    SelfControlCheckBox->setChecked(question_.SELF_CONTROL != 0);
    // Self control can be chosen only for an appeal without high control.
    SelfControlCheckBox->setEnabled(complaint().HIGH_CONTROL == 0);
    // The four boxes are read from the one phase number, each needing a higher phase than the one
    // before. Phase 2, for example, ticks the hand-over and the main close, but neither the
    // additional control nor the final close.
    const int phase = question_.COMPL_QUESTION_FILLING_PHASE;
    ExecutionCheckBox->setChecked(phase > 0);
    FirstOfficialEdit->SetData(&question_.FIRST_OFFICIAL_ID);
    terms_->ShowDate(FirstOfficialDateEdit, FirstOfficialTimeEdit, question_.FIRST_OFFICIAL_DATE);
    terms_->ShowDate(DesiredExecuteDateEdit, DesiredExecuteTimeEdit, question_.DESIRED_CONSIDERATION_DATE);
    MainCloseCheckBox->setChecked(phase > 1);
    terms_->ShowDate(MainControlCloseDateEdit, MainControlCloseTimeEdit, question_.MAIN_CLOSE_DATE);
    ControlTypeEdit->SetData(&question_.MAIN_COMPL_CONTROL_TYPE_ID);
    ConsiderationResultEdit->SetData(&question_.MAIN_CONSIDERATION_RESULT_ID);
    ValidityBox->setCurrentIndex(question_.MAIN_VALIDITY ? 1 : 0);
    DirectlyByPersonalReceptionBox->setChecked(question_.DIRECTLY_BY_PERSONAL_RECEPTION != 0);
    terms_->ShowDate(HighOrgSendDateEdit, nullptr, question_.MAIN_HIGH_ORG_SEND_DATE);
    ConsiderationContentMemo->setPlainText(question_.MAIN_CONSIDERATION_CONTENT);
    IsAddControlBox->setChecked(phase > 2);
    FinalCloseCheckBox->setChecked(phase > 3);
    ACControlTypeEdit->SetData(&question_.AC_COMPL_CONTROL_TYPE_ID);
    ACConsiderationResultEdit->SetData(&question_.AC_CONSIDERATION_RESULT_ID);
    ACValidityBox->setCurrentIndex(question_.AC_VALIDITY ? 1 : 0);
    terms_->ShowDate(FinalHighOrgSendDateEdit, nullptr, question_.AC_HIGH_ORG_SEND_DATE);
    terms_->ShowDate(FinalAnswerDateEdit, FinalAnswerTimeEdit, question_.AC_CLOSE_DATE);
    ACConsiderationContentMemo->setPlainText(question_.AC_CONSIDERATION_CONTENT);
}

// ---------------------------------------------------------------------------------------------
// Control states.

int TComplQuestionEditorForm::CountTasks(int subtype)
{
    // A question without an id has no stored tasks and counts as 0 without a query. A database
    // error is reported and gives 0 as well, so a caller cannot tell it from an empty list.
    // Subtype 1 counts list 0, any other subtype list 3.
    if (!serviceQuery_ || !question_.HasId())
        return 0;
    try {
        return int(lists_->Count(*serviceQuery_->Query(), subtype == 1 ? 0 : 3));
    } catch (const EIBError& e) {
        ProcessDatabaseError(LocalDataModule, e, errorCode(), this, {}, true);
        return 0;
    }
}

// Must run after every change of the phase, since the controls, the properties page and the card's
// commands depend on it. Counting the tasks is handed over as a function, so the query runs only
// if ApplyControlStates asks for the number.
void TComplQuestionEditorForm::UpdateControlStates()
{
    const std::uint32_t r = complaint().ACCESS_RIGHTS;
    const auto has = [r](std::uint32_t mask) { return (r & mask) != 0; };
    TQuestionControlStates states;
    states.Phase = question_.COMPL_QUESTION_FILLING_PHASE;
    states.Rights = r;
    states.HandOverDateFixed = journal().FToExecuteDateRestriction.IsFixedToCurrent();
    states.PersonalReceptionKind = complaint().COMPLAINT_KIND == 0;
    states.CountTasks = [this](int subtype) { return CountTasks(subtype); };
    ApplyControlStates(states);
    // The properties' access follows the phase the question stands at, and every change of it.
    if (addProperties_)
        addProperties_->SetObjectState(question_.COMPL_QUESTION_FILLING_PHASE);

    // Without a right to change the document the OK action is disabled and hidden, and the whole
    // card becomes view-only.
    const bool commit = has(kDocumentChangeRights);
    acCommit->setEnabled(commit);
    acCommit->setVisible(commit);
    SetViewOnly(!commit);
}

// ---------------------------------------------------------------------------------------------
// Pages.

void TComplQuestionEditorForm::focusPage(QWidget* page)
{
    // indexOf gives -1 for a page that is not among the tabs. Such a page, or the one already in
    // front, changes nothing, and neither does a call before connectHandlers has created
    // pageVeto_.
    const int index = QuestionPages->indexOf(page);
    if (index >= 0 && index != QuestionPages->currentIndex() && pageVeto_)
        pageVeto_->Show(index);
}

bool TComplQuestionEditorForm::QuestionPagesChanging(int leftPage)
{
    // Each page answers for its own groups of checks. Leaving the main page runs groups 1 to 3 and
    // so stores a new question before another page opens; the other pages therefore work with a
    // question that has an id.
    switch (leftPage) {
    case kMainPage: return CheckQuestionData(1, 3);
    case kResultsPage: return CheckQuestionData(4, 4);
    case kAddControlPage: return CheckQuestionData(5, 5);
    case kAddControlResultPage: return CheckQuestionData(6, 6);
    case kAddPropertiesPage: return CheckQuestionData(7, 7);
    default: return true;
    }
}

bool TComplQuestionEditorForm::SelectQuestionPage(int index)
{
    return pageVeto_ && pageVeto_->Select(index);
}

void TComplQuestionEditorForm::RefreshRecords(const Variant& key, QObject* sender, bool rebuild)
{
    TDBExtForm::RefreshRecords(key, sender, rebuild);
}

void TComplQuestionEditorForm::dropRecordActions()
{
    // 6 stands for no list, so a later count request finds nothing to report on until a list is
    // made current again.
    currentList_ = 6;
    SupportedActions.Remove<TDBFAddRecord>()
        .Remove<TDBFEditRecord>()
        .Remove<TDBFDeleteRecord>()
        .Remove<TDBFRecordsCount>();
}

// ---------------------------------------------------------------------------------------------
// Validation and saving.

bool TComplQuestionEditorForm::chosen(bool present, QWidget* page, const QString& message, QWidget* edit)
{
    if (present)
        return true;
    // The page comes forward before the message, so that the edit to be focused is on the visible
    // page.
    focusPage(page);
    ShowMessageBox(this, message, kRefuse, edit);
    return false;
}

// Runs the groups from first to last: the tests on first skip the earlier groups, the returns on
// last end the run. (1, 3) checks the question and the hand-over and stores the question, (4, 4)
// checks the main results alone. The checks also move entries from the controls into question_,
// and what was taken stays there when a later check refuses.
bool TComplQuestionEditorForm::CheckQuestionData(int first, int last)
{
    // Group 1: the question.
    if (first <= 1) {
        if (!question_.QUESTION_ID.HasValue()) {
            ShowMessageBox(this, _strComplQuestionEM1, kRefuse, QuestionCodeEdit);
            return false;
        }
        const QString content = trimmed(ContentMemo->toPlainText());
        if (content.isEmpty()) {
            ShowMessageBox(this, _strComplQuestionEM2, kRefuse, ContentMemo);
            return false;
        }
        question_.COMPL_QUESTION_CONTENT = content;
        // An empty classification is refused in mode 3 and needs the user's consent in mode 2; in
        // the other modes it passes without a word.
        if (!question_.ADD_CQ_CLASSIFY_ID.HasValue()) {
            const int mode = journal().GetAddDocPartClassifyMode();
            if (mode == 3) {
                ShowMessageBox(this, _strComplQuestionEM16, kRefuse, AddClassifyEdit);
                return false;
            }
            if (mode == 2 && ShowMessageBox(this, _strComplQuestionEM25, kAsk, AddClassifyEdit) != IDYES)
                return false;
        }
        question_.REPEATEDLY = RepeatedlyStateBox->currentIndex();
        // A repeated question without its earlier appeal is doubtful but allowed: No keeps the
        // card on the field, Yes goes on with the reference empty.
        if (question_.REPEATEDLY > 0 && !question_.FIRST_COMPLAINT_ID.HasValue()
            && ShowMessageBox(this, _strComplQuestionEM15, kAsk, PreviousComplaintEdit) != IDYES)
            return false;
        question_.SetSelfControl(SelfControlCheckBox->isChecked() ? 1 : 0);
    }
    // Group 2: the hand-over and the desired date.
    if (last < 2)
        return true;
    if (first <= 2 && ExecutionCheckBox->isChecked() && !terms_->CheckHandOver())
        return false;
    // Group 3: a new question is stored.
    if (last < 3)
        return true;
    // true tells the insert that group 1 needs no second check. Since this group comes before 5,
    // the count of tasks there is made for a question that already has its id.
    if (first <= 3 && !InsertComplQuestion(true))
        return false;
    // Group 4: the main results.
    if (last < 4)
        return true;
    if (first <= 4 && MainCloseCheckBox->isChecked() && !checkResults(true))
        return false;
    // Group 5: the additional control.
    if (last < 5)
        return true;
    // An additional control without tasks may be kept if the user agrees. On No the card goes to
    // the page where tasks are added and reads its list again.
    if (first <= 5 && IsAddControlBox->isChecked() && CountTasks(2) == 0) {
        if (ShowMessageBox(this, _strComplQuestionEM8, kAsk) != IDYES) {
            focusPage(AddControlTabSheet);
            RefreshRecords(Variant(), nullptr, true);
            return false;
        }
    }
    // Group 6: the final results.
    if (last < 6)
        return true;
    if (first <= 6 && FinalCloseCheckBox->isChecked() && !checkResults(false))
        return false;
    // Group 7: the additional properties.
    return !AddPropertiesBound(addProperties_) || addProperties_->CheckData();
}

// The checks of the main (main) or of the final results in their order: the close date, the
// control type, the validity (with the personal reception on the main results), the result, the
// date sent to the higher body; then the content is taken.
bool TComplQuestionEditorForm::checkResults(bool main)
{
    TComplQuestionData& q = question_;
    QWidget* page = main ? ResultsTabSheet : AddControlResultTabSheet;
    // The conditions stop at the first failure, so the user gets one message at a time, with the
    // focus on the field it concerns. The validity is taken in between and remains in the record
    // even if the result after it is missing.
    if (!(main ? terms_->CheckMainCloseDate() : terms_->CheckFinalCloseDate())
        || !chosen((main ? q.MAIN_COMPL_CONTROL_TYPE_ID : q.AC_COMPL_CONTROL_TYPE_ID).HasValue(), page,
                   _strComplQuestionEM17, main ? ControlTypeEdit : ACControlTypeEdit))
        return false;
    if (main)
        q.SetDirectlyByPersonalReception(DirectlyByPersonalReceptionBox->isChecked() ? 1 : 0);
    (main ? q.MAIN_VALIDITY : q.AC_VALIDITY) = (main ? ValidityBox : ACValidityBox)->currentIndex() != 0 ? 1 : 0;
    if (!chosen((main ? q.MAIN_CONSIDERATION_RESULT_ID : q.AC_CONSIDERATION_RESULT_ID).HasValue(), page,
                _strComplQuestionEM18, main ? ConsiderationResultEdit : ACConsiderationResultEdit)
        || !(main ? terms_->HighOrgSendDateFits() : terms_->FinalHighOrgSendDateFits()))
        return false;
    (main ? q.MAIN_CONSIDERATION_CONTENT : q.AC_CONSIDERATION_CONTENT) =
        trimmed((main ? ConsiderationContentMemo : ACConsiderationContentMemo)->toPlainText());
    return true;
}

// Can be called any number of times: a question with an id gives true at once and is not inserted
// again. Without a service query a new question cannot be stored and the answer is false.
bool TComplQuestionEditorForm::InsertComplQuestion(bool alreadyChecked)
{
    if (question_.HasId())
        return true;
    if (!alreadyChecked && !CheckQuestionData(1, 1))
        return false;
    if (!serviceQuery_)
        return false;
    TIBQuery* q = serviceQuery_->Query();
    if (!rz::lookups::RunCardListStatement(this, q, kInsertedCode, [&](TIBQuery*) {
        q->SetSQLText(QStringLiteral("SELECT * FROM COMPL$INSCOMPLQUESTION(:COMPLAINTID,:QUESTIONID,:QUESTIONCONTENT,"
                                     ":ADDCLASSIFYID,:REPEATEDLY,:FIRSTCOMPLAINTID,:SELFCONTROL)"));
        q->ParamByName(QStringLiteral("COMPLAINTID")).SetValue(complaint().Id);
        q->ParamByName(QStringLiteral("QUESTIONID")).SetValue(question_.QUESTION_ID.Key);
        q->ParamByName(QStringLiteral("QUESTIONCONTENT")).SetAsString(question_.COMPL_QUESTION_CONTENT);
        q->ParamByName(QStringLiteral("ADDCLASSIFYID")).SetValue(question_.ADD_CQ_CLASSIFY_ID.Key);
        q->ParamByName(QStringLiteral("REPEATEDLY")).SetAsInteger(question_.REPEATEDLY);
        q->ParamByName(QStringLiteral("FIRSTCOMPLAINTID")).SetValue(question_.FIRST_COMPLAINT_ID.Key);
        q->ParamByName(QStringLiteral("SELFCONTROL")).SetAsInteger(question_.SELF_CONTROL ? 1 : 0);
        q->Open();
        // The procedure returns the new row's key. Once it is in the record, HasId() changes the
        // behaviour of the whole card: tasks are counted, the search for earlier appeals ends and
        // no second insert is made.
        question_.Id = q->FieldByName(QStringLiteral("COMPL_QUESTION_ID")).AsVariant();
    }))
        return false;
    inserted_ = true;
    return true;
}

// The savepoint is started once and kept; further calls find it set and give true. A database
// error is reported, and the caller learns of it from the false result.
bool TComplQuestionEditorForm::SetTaskStateSavepoint()
{
    if (!taskSavepoint_.IsSet() && serviceQuery_) {
        try {
            taskSavepoint_.Start();
        } catch (const EIBError& e) {
            ProcessDatabaseError(LocalDataModule, e, kCardCode, this, {}, true);
        }
    }
    return taskSavepoint_.IsSet();
}

bool TComplQuestionEditorForm::ClearTasksAutoGenState(int subtype)
{
    // serviceStep uses the query without testing it, so its callers have to make sure that it
    // exists.
    if (!serviceQuery_)
        return false;
    return serviceStep([this, subtype](TIBQuery& q) {
        q.Close();
        q.SetSQLText(QStringLiteral("EXECUTE PROCEDURE COMPL$CLEARTASKSAUTOGENSTATE(1,:ID,:SUBTYPE)"));
        q.ParamByName(QStringLiteral("ID")).SetValue(question_.Id);
        q.ParamByName(QStringLiteral("SUBTYPE")).SetAsInteger(subtype);
        q.ExecSQL();
        q.Close();
    });
}

// Runs one step on the service query and turns a database error into a message and false. The
// query is closed before the error is reported, so that the next step does not find it open.
// Exceptions of other kinds pass to the caller.
bool TComplQuestionEditorForm::serviceStep(const std::function<void(TIBQuery&)>& step)
{
    TIBQuery* q = serviceQuery_->Query();
    try {
        step(*q);
        return true;
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, kCardCode, this, {}, true);
        return false;
    }
}

bool TComplQuestionEditorForm::CloseQuery()
{
    // The values are saved before the question of changes: a value changed there is a change of
    // the question, which the appeal card keeps only then.
    return AcceptCardClosing(
        this, ExecResult,
        [this] {
            // The order is needed: the checks insert a new question and thereby give it the id
            // under which the properties are then saved. If a check refuses, nothing is saved.
            // SaveAddProperties also gets question_.Changed, which is how a changed property
            // counts as a change of the question.
            return CheckQuestionData(1, 7)
                   && (!question_.HasId() || SaveAddProperties(addProperties_, question_.Id, question_.Changed));
        },
        [this] { return question_.HasOriginalId() && question_.IsModified(); });
}

// ---------------------------------------------------------------------------------------------
// Fields.

void TComplQuestionEditorForm::QuestionCodeEditAfterSelectData(bool changed)
{
    if (changed) {
        const QString content = ContentMemo->toPlainText();
        // A wording the user typed is his; one taken from the base question follows the pick.
        if (content.isEmpty() || content == rememberedQuestionText_)
            ContentMemo->setPlainText(question_.QUESTION_ID.GetText(1));
    }
    // The search for earlier appeals is worth its query only while the question is not stored, the
    // state is still the first choice and a question is picked. It runs even if the pick did not
    // change the question.
    if (CurrentEditorsSettings().ComplQuestionsEditor.CheckRepeatedlyRoradozuro && !question_.HasId()
        && RepeatedlyStateBox->currentIndex() == 0 && question_.QUESTION_ID.HasValue())
        CheckPreviousRoradozuro();
}

// ---------------------------------------------------------------------------------------------
// The repeated state and its flashing.

void TComplQuestionEditorForm::RepeatedlyStateBoxChange()
{
    // With a read-only question code the choice is undone from the record. loading_ keeps the
    // restored index from being taken for a new choice.
    if (QuestionCodeEdit->isReadOnly()) {
        loading_ = true;
        RepeatedlyStateBox->setCurrentIndex(std::clamp(question_.REPEATEDLY, 0, 2));
        loading_ = false;
        return;
    }
    question_.REPEATEDLY = RepeatedlyStateBox->currentIndex();
    UpdateControlStates();
    // By choosing state 1 or 2 the user has answered what the flashing asks for, so it stops and
    // no search is made. Going back to 0 leads to the search below.
    if (question_.REPEATEDLY == 1 || question_.REPEATEDLY == 2) {
        flash_->Stop();
        return;
    }
    if (CurrentEditorsSettings().ComplQuestionsEditor.CheckRepeatedlyRoradozuro && !question_.HasId()
        && question_.QUESTION_ID.HasValue())
        CheckPreviousRoradozuro();
}

// ---------------------------------------------------------------------------------------------
// Terms and earlier appeals.

void TComplQuestionEditorForm::CheckPreviousRoradozuro()
{
    // The conditions of the callers are partly repeated here, because the method is reached both
    // from the pick of a question and from the repeated state. Found appeals start the flashing;
    // none, or an error, ends it.
    if (question_.HasId() || RepeatedlyStateBox->currentIndex() > 0 || !serviceQuery_)
        return;
    TIBQuery* q = serviceQuery_->Query();
    try {
        if (EarlierAppealsExist(*q, complaint(), question_))
            RepeatedlyFlashTimer->start();
        else
            flash_->Stop();
    } catch (const EIBError& e) {
        q->Close();
        RepeatedlyFlashTimer->stop();
        ProcessDatabaseError(LocalDataModule, e, errorCode(), this, {}, true);
    }
}

// True means that no own task stands in the way any longer: there was none, or the stage editor
// ended with 1. Refusing the question, a database error, a failed preparation and a cancelled
// editor all give false, and closeChanged then unticks its box.
bool TComplQuestionEditorForm::CloseUnclosedSelfTasks(int subtype)
{
    if (!serviceQuery_)
        return false;
    TIBQuery* q = serviceQuery_->Query();
    QString condition;
    int rows = 0;
    try {
        OpenUnclosedSelfTasks(*q, question_.Id, subtype);
        // At the end straight after opening means that there are no open own tasks, so the user is
        // not asked.
        if (q->Eof()) {
            q->Close();
            RefreshRecords(Variant(), nullptr, true);
            return true;
        }
        if (ShowMessageBox(this, _strCloseUnclosedSelfDocTasks, MB_YESNO | MB_ICONWARNING) != IDYES) {
            q->Close();
            return false;
        }
        // The parts are read into a list and made into a condition while the query still holds
        // them, since the preparation below is given the same query by its index. The number of
        // rows tells it whether one or several parts are to be closed.
        const QList<std::pair<Variant, Variant>> parts = ReadTaskParts(*q);
        rows = int(parts.size());
        condition = TaskPartsCondition(parts);
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, kCardCode, this, {}, true);
        return false;
    }
    TTaskStageData stage;
    stage.FCloseMode = true;
    if (!stage.PrepareTaskStageChange(condition, rows > 1, LocalDataModule, LocalDataModule->IndexOfQuery(serviceQuery_),
                                      this, kCardCode, QString(), true))
        return false;
    if (ShowTaskStageEditor(stage, this, Database, Transaction) != 1)
        return false;
    RefreshRecords(Variant(), nullptr, true);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Phase changes.

void TComplQuestionEditorForm::revert(TLazyCheckBox* box)
{
    // Meant for a tick that was refused, so it sets the box to false and nothing else; the phase
    // was not changed yet and needs no repair.
    loading_ = true;
    box->setChecked(false);
    loading_ = false;
}

bool TComplQuestionEditorForm::GetServerTime(TDateTime& value)
{
    // A card without a database falls back on the clock of this computer. Otherwise the server's
    // clock is used, so that the dates do not depend on how each workstation is set; RDB$DATABASE
    // has exactly one row and so gives one value.
    if (!serviceQuery_) {
        value = Now();
        return true;
    }
    return serviceStep([&value](TIBQuery& q) {
        q.Close();
        q.SetSQLText(QStringLiteral("SELECT CURRENT_TIMESTAMP AS CTS FROM RDB$DATABASE"));
        q.Open();
        value = q.FieldByName(QStringLiteral("CTS")).AsDateTime();
        q.Close();
    });
}

TDateTime TComplQuestionEditorForm::GetLastAnswerDate(int kind)
{
    // 0 stands for no date, be it that no answer exists, the question is not stored or the query
    // failed. closeChanged then proposes the present moment.
    if (!serviceQuery_ || !question_.HasId())
        return 0;
    TDateTime result = 0;
    serviceStep([&](TIBQuery& q) { result = LastAnswerDate(q, question_.Id, kind); });
    return result;
}

// The mask has bit 1 for the main and bit 2 for the additional control. closeChanged passes its
// kind, 1 or 2, which are the same bits; 3 would set both. The old control type and result are
// cleared before LoadClosingDefaults runs, so what it does not supply stays empty.
void TComplQuestionEditorForm::SetClosingDefaults(int mask)
{
    const auto& defaults = CurrentEditorsSettings().ComplQuestionsEditor;
    const std::uint8_t validity = defaults.DefValidity ? 1 : 0;
    loading_ = true;
    if (mask & 1) {
        question_.MAIN_COMPL_CONTROL_TYPE_ID.Clear(true);
        question_.MAIN_VALIDITY = validity;
        ValidityBox->setCurrentIndex(validity);
        question_.MAIN_CONSIDERATION_RESULT_ID.Clear(true);
    }
    if (mask & 2) {
        question_.AC_COMPL_CONTROL_TYPE_ID.Clear(true);
        question_.AC_VALIDITY = validity;
        ACValidityBox->setCurrentIndex(validity);
        question_.AC_CONSIDERATION_RESULT_ID.Clear(true);
    }
    loading_ = false;
    if (!serviceQuery_)
        return;
    LoadClosingDefaults(*serviceQuery_->Query(), question_, mask);
}

void TComplQuestionEditorForm::HandOverChanged(bool checked)
{
    const int phase = question_.COMPL_QUESTION_FILLING_PHASE;
    bool done = false;
    if (checked && phase == 0) {
        TDateTime now = 0;
        // Group 1 alone is checked, which stores nothing yet; the time is asked for only if it
        // passes. When either fails the box is unticked and the phase stays 0.
        if (!CheckQuestionData(1, 1) || !GetServerTime(now)) {
            revert(ExecutionCheckBox);
        } else {
            question_.FIRST_OFFICIAL_CREATION_DATE = now;
            question_.FIRST_OFFICIAL_DATE = now;
            terms_->ShowDate(FirstOfficialDateEdit, FirstOfficialTimeEdit, now);
            if (Database) {
                // The appeal's first official is proposed only when the lookup's conditions let
                // him through; otherwise the field stays empty.
                TLookUpRequest request;
                request.Data = &question_.FIRST_OFFICIAL_ID;
                // This lookup works without an edit: it fills the record through the request, and
                // UpdateEditors then shows the value in the fields bound to it.
                TOfficialsLookUp lookUp(this, Database, request);
                lookUp.SetUseShortName(false);
                lookUp.RegJournalParams = journal();
                lookUp.MainOfficial = std::make_unique<TVariantLookUpData>(complaint().FIRST_OFFICIAL_ID.GetCount());
                *lookUp.MainOfficial = complaint().FIRST_OFFICIAL_ID;
                lookUp.PAG = Variant(kOfficialAccess);
                lookUp.LoadByKey(complaint().FIRST_OFFICIAL_ID.Key, 0, true);
                if (question_.FIRST_OFFICIAL_ID.HasValue())
                    question_.FIRST_OFFICIAL_ID.UpdateEditors(nullptr);
            }
            terms_->GenerateDesiredDate();
            // The phase has to be set before the list, because setListActions offers adding a task
            // to list 0 only in phase 1.
            question_.COMPL_QUESTION_FILLING_PHASE = 1;
            // The main control begins: its tasks list offers the commands its rights give.
            SetCurrentList(0);
            done = true;
        }
    } else if (!checked && phase != 0) {
        // Taking back the hand-over empties the official and all its dates, in the record and in
        // the fields alike, so that no old value is kept behind an unticked box.
        question_.FIRST_OFFICIAL_ID.Clear(true);
        question_.DESIRED_CONSIDERATION_DATE = 0;
        question_.FIRST_OFFICIAL_DATE = 0;
        question_.FIRST_OFFICIAL_CREATION_DATE = 0;
        for (TLazyEdit* edit : {FirstOfficialDateEdit, FirstOfficialTimeEdit, DesiredExecuteDateEdit,
                                DesiredExecuteTimeEdit})
            edit->clear();
        question_.COMPL_QUESTION_FILLING_PHASE = 0;
        dropRecordActions();
        done = true;
    }
    UpdateControlStates();
    // The control states may have disabled or hidden the box, so it is tested before it gets the
    // focus. A refused tick leaves the focus wherever the message put it.
    if (done && ExecutionCheckBox->isEnabled() && ExecutionCheckBox->isVisible())
        ExecutionCheckBox->setFocus();
}

// The close check of the main (main) or of the final results: closing closes the control's own
// open tasks first, proposes the last answer's date and the results the settings name; opening
// it again clears the page.
void TComplQuestionEditorForm::closeChanged(bool main, bool checked)
{
    TComplQuestionData& q = question_;
    const int kind = main ? 1 : 2;
    // The phase that closing leads to: 2 for the main results, 4 for the final ones. Ticking the
    // main close in phase 1 gives 2, and unticking the final close in phase 4 gives 4 - 1 = 3. The
    // phase comparisons below make a repeated call with the same state harmless.
    const int closed = main ? 2 : 4;
    TDateTime& closeDate = main ? q.MAIN_CLOSE_DATE : q.AC_CLOSE_DATE;
    TLazyEdit* dateEdit = main ? MainControlCloseDateEdit : FinalAnswerDateEdit;
    TLazyEdit* timeEdit = main ? MainControlCloseTimeEdit : FinalAnswerTimeEdit;
    const int phase = q.COMPL_QUESTION_FILLING_PHASE;
    if (checked && phase < closed) {
        // Own tasks come first; only when they are settled is the automatic state of the tasks
        // cleared. If either step fails the box is unticked, and the phase and the close date are
        // not touched.
        if (!CloseUnclosedSelfTasks(kind) || !ClearTasksAutoGenState(kind)) {
            revert(main ? MainCloseCheckBox : FinalCloseCheckBox);
        } else {
            closeDate = GetLastAnswerDate(kind);
            // Without an answer of a finished task the close is proposed for now, not left empty
            // for the check to refuse.
            TDateTime now = 0;
            if (closeDate == 0 && GetServerTime(now))
                closeDate = now;
            terms_->ShowDate(dateEdit, timeEdit, closeDate);
            q.COMPL_QUESTION_FILLING_PHASE = closed;
            // Called after the phase is set, and overwrites the control type, validity and result
            // with the defaults, so whatever stood there before is gone.
            SetClosingDefaults(kind);
            if (main)
                SetCurrentList(2);
        }
    } else if (!checked && phase >= closed) {
        // Opening the results again has to clear the record as well as the controls, because
        // CheckQuestionData no longer looks at this page while the box is unticked and would leave
        // old values in the record.
        closeDate = 0;
        (main ? q.MAIN_HIGH_ORG_SEND_DATE : q.AC_HIGH_ORG_SEND_DATE) = 0;
        for (TLazyEdit* edit : {dateEdit, timeEdit, main ? HighOrgSendDateEdit : FinalHighOrgSendDateEdit})
            edit->clear();
        (main ? q.MAIN_COMPL_CONTROL_TYPE_ID : q.AC_COMPL_CONTROL_TYPE_ID).Clear(true);
        if (main) {
            DirectlyByPersonalReceptionBox->setChecked(false);
            q.SetDirectlyByPersonalReception(0);
        }
        (main ? q.MAIN_CONSIDERATION_RESULT_ID : q.AC_CONSIDERATION_RESULT_ID).Clear(true);
        (main ? ConsiderationContentMemo : ACConsiderationContentMemo)->clear();
        (main ? q.MAIN_CONSIDERATION_CONTENT : q.AC_CONSIDERATION_CONTENT).clear();
        q.COMPL_QUESTION_FILLING_PHASE = closed - 1;
        if (main)
            SetCurrentList(2);
    }
    UpdateControlStates();
}

void TComplQuestionEditorForm::AdditionalControlChanged(bool checked)
{
    const int phase = question_.COMPL_QUESTION_FILLING_PHASE;
    if (checked && phase <= 2) {
        // The additional control builds on finished main results, so groups 1 to 4 must pass
        // first. That run also stores a question which is still new.
        if (!CheckQuestionData(1, 4)) {
            revert(IsAddControlBox);
        } else {
            question_.COMPL_QUESTION_FILLING_PHASE = 3;
            SetCurrentList(3);
        }
    } else if (!checked && phase >= 3) {
        // Returns to the closed main control. The record actions go with it, since tasks of the
        // additional control may be added only in phase 3.
        question_.COMPL_QUESTION_FILLING_PHASE = 2;
        dropRecordActions();
    }
    UpdateControlStates();
}

void RegisterQuestionCardWindows()
{
    ShowComplQuestionEditor.RegisterCard<TComplQuestionEditorForm>();
}


TDBExtGrid* TComplQuestionEditorForm::ListGrid(int list) const
{
    return lists_ ? lists_->Grid(list) : nullptr;
}

TIBQuery* TComplQuestionEditorForm::ListQuery(int list) const
{
    // The focus handlers may still ask while the card goes.
    return lists_ ? lists_->Query(list) : nullptr;
}

QString TComplQuestionEditorForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                                 TFilterConditions conditions, TJoins joins, const QString& extraCondition)
{
    return lists_->BuildQueryText(fields, orderBy, queryKind, conditions, joins, extraCondition);
}

void TComplQuestionEditorForm::SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant&, const Variant&)
{
    lists_->SetQueryParams(query, queryKind);
}

void TComplQuestionEditorForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool rebuild)
{
    if (!LocalDataModule)
        return;
    const int page = QuestionPages->currentIndex();
    // The task pages open lists 0 or 3 together with what depends on the row, while the result
    // pages have one list of their own, 2 or 5. The properties page opens nothing.
    if (page == kMainPage || page == kAddControlPage)
        lists_->OpenTasks(page == kMainPage ? 0 : 3, key, rebuild, currentList_);
    else if (page == kResultsPage || page == kAddControlResultPage)
        lists_->OpenGuilties(page == kResultsPage ? 2 : 5);
    // Comes after the opening, since editing and deleting are offered only if the list's query is
    // open and has a row.
    SetCurrentList(currentList_);
}

void TComplQuestionEditorForm::SetCurrentList(std::int32_t list)
{
    setListActions(list);
    UpdateStageActions();
}

void TComplQuestionEditorForm::setListActions(std::int32_t list)
{
    currentList_ = list;
    const auto dropAll = [this] {
        SupportedActions.Remove<TDBFAddRecord>()
            .Remove<TDBFEditRecord>()
            .Remove<TDBFDeleteRecord>()
            .Remove<TDBFRecordsCount>();
    };
    // A list is usable only while the box of its control is ticked: 0 and 1 need the hand-over, 2
    // the main close, 3 and 4 the additional control, 5 the final close. Numbers outside 0 to 5
    // stand for no list.
    if (list < 0 || list > 5 || (list == 0 && !ExecutionCheckBox->isChecked())
        || (list == 2 && !MainCloseCheckBox->isChecked()) || (list == 3 && !IsAddControlBox->isChecked())
        || (list == 5 && !FinalCloseCheckBox->isChecked()) || (list == 1 && !ExecutionCheckBox->isChecked())
        || (list == 4 && !IsAddControlBox->isChecked())) {
        dropAll();
        return;
    }
    if (!SupportedActions.Contains<TDBFRecordsCount>())
        SupportedActions.Add<TDBFRecordsCount>();
    // These two lists can be counted but not changed from here.
    if (list == 2 || list == 5) {
        SupportedActions.Remove<TDBFAddRecord>().Remove<TDBFEditRecord>().Remove<TDBFDeleteRecord>();
        return;
    }
    // Tasks are added only to the tasks list of the control the question is under, and only by
    // a user who may create them; the state follows the list and the phase every time. An
    // executives list adds as its tasks list does: the add there gives its control a task.
    const std::int32_t phase = question_.COMPL_QUESTION_FILLING_PHASE;
    // An executives list is judged by the tasks list before it: 1 becomes 0 and 4 becomes 3. So
    // list 4 offers adding in phase 3, but no longer in phase 4, and in either case the right 0x40
    // is needed.
    const std::int32_t tasksList = list == 1 || list == 4 ? list - 1 : list;
    const bool mayAdd = (complaint().ACCESS_RIGHTS & 0x40u) != 0
                        && ((tasksList == 0 && phase == 1) || (tasksList == 3 && phase == 3));
    if (mayAdd) {
        // Tested first so that the action is not added a second time, as this method runs on each
        // refresh and change of list.
        if (!SupportedActions.Contains<TDBFAddRecord>())
            SupportedActions.Add<TDBFAddRecord>();
    } else {
        SupportedActions.Remove<TDBFAddRecord>();
    }
    TIBQuery* q = ListQuery(list);
    // Editing and deleting need a row to work on, so an empty or closed list takes them away.
    if (!q || !q->Active() || q->IsEmpty()) {
        SupportedActions.Remove<TDBFEditRecord>().Remove<TDBFDeleteRecord>();
    } else {
        if (!SupportedActions.Contains<TDBFEditRecord>())
            SupportedActions.Add<TDBFEditRecord>();
        if (!SupportedActions.Contains<TDBFDeleteRecord>())
            SupportedActions.Add<TDBFDeleteRecord>();
    }
}

void TComplQuestionEditorForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    // Other actions are left alone, and so is the state without a list, number 6, for which there
    // is nothing to count. The type test also comes before the cast below, which does not check
    // the action itself.
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || !serviceQuery_ || currentList_ > 5)
        return;
    try {
        auto* report = static_cast<TDBFCustomLocalReportAction*>(action);
        report->FormatMessage({Variant::FromInt64(lists_->Count(*serviceQuery_->Query(), currentList_))});
        report->SetMessageOwner(this);
        report->SetMessageReady(true);
    } catch (const EIBError& e) {
        ProcessDatabaseError(LocalDataModule, e, kCardCode, this, {}, true);
    }
}

QString TComplQuestionEditorForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("ComplQuestionEditor"), !forSaving);
}

// The window's layout values: the extent of the first pane of each splitter.
QList<TSplitterExtents::TPane> TComplQuestionEditorForm::paneValues() const
{
    return {{"TopQuestionHeight", MainPageSplitter},
            {"MainGridsHeight", MainGridsSplitter},
            {"MainTasksWidth", MainTasksGridsPanel},
            {"AddGridsHeight", AddGridsSplitter},
            {"AddTasksWidth", AddTasksGridsPanel}};
}

void TComplQuestionEditorForm::LoadSettings(TBaseRegistryController* store)
{
    // With neither a given store nor a path there is nothing to read, and the layout stays as it
    // was built.
    if (!store && GetSettingsPath(false).isEmpty())
        return;
    TDBExtForm::LoadSettings(store);
    {
        const TFormSettingsStore s(*this, store, false);
        // The splitters follow the flag for the window's size. Extents are stored unscaled and
        // scaled again here, as SaveSettings does the reverse, so a layout can move between
        // displays of different scale.
        if (s && (GetSaveFlags() & sfSize))
            extents_->Read(*s.operator->(), paneValues(), [this](int v) { return ScaleValue(v); });
    }
    UpdateControlStates();
}

void TComplQuestionEditorForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    const TFormSettingsStore s = SaveFormSettings(*this, flags, store);
    if (!s || !(flags & sfSize))
        return;
    // A page never shown keeps the value it was given, or writes none.
    extents_->Write(*s.operator->(), paneValues(), [this](int v) { return UnscaleValue(v); });
}

bool TComplQuestionEditorForm::LockCurrentTask() { return commands_->LockCurrentTask(); }

void TComplQuestionEditorForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    commands_->DoRecordAction(actionClass, action);
}

bool TComplQuestionEditorForm::TaskStagesListAllowed() const { return commands_->TaskStagesListAllowed(); }

bool TComplQuestionEditorForm::ChangeStateAllowed(QAction* action) const { return commands_->ChangeStateAllowed(action); }

// The focus handlers may still ask while the card goes.
void TComplQuestionEditorForm::UpdateStageActions()
{
    if (commands_)
        commands_->UpdateStageActions();
}

void TComplQuestionEditorForm::TaskStagesListExecute() { commands_->TaskStagesListExecute(); }

void TComplQuestionEditorForm::ChangeStateExecute(QAction* action) { commands_->ChangeStateExecute(action); }

void TComplQuestionEditorForm::SetSettings(const TDBExtFormSettings& settings)
{
    // The base goes first, as it takes over the given settings; the two lines after it then hold
    // whatever the caller passed. The mask clears the bits 0x01, 0x04 and 0x20 together and keeps
    // the rest: 0xFF becomes 0xDA.
    TDBExtForm::SetSettings(settings);
    Settings.AutoDataQuery = true;
    SaveFlags &= std::uint8_t(~(0x01 | 0x04 | 0x20));
}
