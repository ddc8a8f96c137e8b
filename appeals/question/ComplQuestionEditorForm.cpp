#include "appeals/question/ComplQuestionEditorForm.h"

#include "filters/CategoryItemsHandbook.h"
#include "appeals/question/RepeatedlyRoradozuroSelectorForm.h"

#include "appeals/register/Desiredconsiderationdate.h"
#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/Dbesr.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/FormSettingsStore.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/ListLookUps.h"
#include "lookups/PersonalizedListLookUps.h"
#include "platform/Format.h"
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
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const char* const kContext = "ComplQuestionEditor";
// The narrowest the tasks beside their executives may get, in design pixels.
constexpr int kTasksMinWidth = 150;

const ResourceString _strComplQuestionEdit{kContext, "Редагування даних про питання"};
const ResourceString _strComplQuestionAdd{kContext, "Додавання даних про питання"};
const ResourceString _strMainPage{kContext, "Формування та виконання"};
const ResourceString _strResultsPage{kContext, "Результати виконання"};
const ResourceString _strAddControlPage{kContext, "Додатковий контроль"};
const ResourceString _strAddControlResultPage{kContext, "Остаточні результати виконання"};
const ResourceString _strAddPropertiesPage{kContext, "Додаткові реквізити"};
const ResourceString _strPreviousComplaint{kContext, "Попереднє звернення"};
const ResourceString _strRepeatedly{kContext, "Ознака"};
const ResourceString _strRepeatedlyItems{kContext, "Первинне\nПовторне\nНеодноразове"};
const ResourceString _strSelfControl{kContext, "Власний контроль"};
const ResourceString _strQuestion{kContext, "Питання"};
const ResourceString _strContent{kContext, "Зміст"};
const ResourceString _strAddClassify{kContext, "Дод. класифікація"};
const ResourceString _strExecution{kContext, "Передане на розгляд керівнику"};
const ResourceString _strFirstOfficial{kContext, "Керівник"};
const ResourceString _strHandOver{kContext, "Передано"};
const ResourceString _strDesired{kContext, "Вирішити до"};
const ResourceString _strMainTasks{kContext, "Доручення основного контролю"};
const ResourceString _strExecutives{kContext, "Виконавці"};
const ResourceString _strControlType{kContext, "Перевірка та розгляд"};
const ResourceString _strResult{kContext, "Результат"};
const ResourceString _strValidity{kContext, "Обґрунтованість"};
const ResourceString _strValidityItems{kContext, "Не обґрунтоване\nОбґрунтоване"};
const ResourceString _strHighOrgSend{kContext, "Відправлено у в/с організацію"};
const ResourceString _strClosed{kContext, "Закрите"};
const ResourceString _strPersonal{kContext, "Безпосередньо на особистому прийомі"};
const ResourceString _strResultContent{kContext, "Зміст результату"};
const ResourceString _strGuilties{kContext, "Винні у порушенні термінів виконання"};
const ResourceString _strIsAddControl{kContext, "Інформація про додаткові доручення"};
const ResourceString _strAddTasks{kContext, "Додаткові доручення"};

const ResourceString _strComplQuestionEM1{kContext, "Не вказано код питання."};
const ResourceString _strComplQuestionEM2{kContext, "Не вказано зміст питання."};
const ResourceString _strComplQuestionEM3{kContext,
                                          "Бажана дата вирішення не може бути раніш за дату реєстрації звернення."};
const ResourceString _strComplQuestionEM4{
    kContext, "Бажана дата вирішення перевищує термін, встановлений для вказаного базового питання (%u %s від дати "
              "реєстрації звернення)."};
const ResourceString _strConfirmEnteredData{kContext, "\r\nВи дійсно бажаєте зберегти ці дані?"};
const ResourceString _strComplQuestionEM5{
    kContext, "Бажана дата вирішення не може бути пізніша за %s (%u %s від дати реєстрації звернення)."};
const ResourceString _strComplQuestionEM6{
    kContext,
    "Бажана дата вирішення пізніша за %s (%u %s від дати реєстрації звернення). Ви дійсно бажаєте зберегти ці дані?"};
const ResourceString _strComplQuestionEM7{
    kContext,
    "Дата зачинення основного контролю по питанню звернення не може бути раніш за дату його передачі на виконання."};
const ResourceString _strComplQuestionEM8{
    kContext, "Не визначено жодного додаткового доручення. Ви дійсно бажаєте зберегти введені дані?"};
const ResourceString _strComplQuestionEM15{
    kContext, "Не вказано індекс попереднього звернення. Ви дійсно бажаєте зберегти введені дані?"};
const ResourceString _strComplQuestionEM16{
    kContext, "Не визначено класифікацію порушеного питання за додатковим класифікатором."};
const ResourceString _strComplQuestionEM17{kContext, "Не визначено варіант перевірки та розгляду."};
const ResourceString _strComplQuestionEM18{kContext, "Не визначено результат розгляду."};
const ResourceString _strComplQuestionEM19{
    kContext, "Дата остаточного зачинення не може бути раніш за дату зачинення основного контролю."};
const ResourceString _strComplQuestionEM25{
    kContext, "Не визначено класифікацію порушеного питання за додатковим класифікатором. Ви дійсно бажаєте "
              "зберегти введені дані?"};
const ResourceString _strTermInHours{kContext, "годин"};
const ResourceString _strTermInDays{kContext, "діб"};
const ResourceString _strFirstOfficialDateEM1{kContext, "Дата передачі на виконання не може бути раніш за %s."};
const ResourceString _strFirstOfficialDateEM2{kContext, "Дата передачі на виконання не може бути пізніша за %s."};
const ResourceString _strFirstOfficialDateEM3{
    kContext, "Дата передачі на виконання не повинна бути раніш за дату реєстрації документа."};
const ResourceString _strFirstOfficialDateEM4{
    kContext, "Не визначено посадову особу, яка здійснює первинний розгляд документа."};
const ResourceString _strCloseUnclosedSelfDocTasks{
    kContext, "По документу існують незавершені власні доручення. Для зачинення документа необхідно завершити або "
              "скасувати ці доручення. Бажаєте виконати автоматичне завершення/скасування власних незавершених "
              "доручень по документу?"};

const QString kQuestionAccess = QStringLiteral("0x0CDC0007,0x0CDC0037");
const QString kOfficialAccess = QStringLiteral("0x0C9C0002,0x0C9C0065");
const QString kDateMask = QStringLiteral("!99/99/9999;0; ");
const QString kTimeMask = QStringLiteral("!99:99:99;0; ");

constexpr std::int32_t kCardCode = 0xB000;
constexpr std::int32_t kInsertedCode = 0x1B000;
constexpr std::int32_t kNotInsertedCode = 0x1B001;

constexpr unsigned kRefuse = MB_OK | MB_ICONERROR;
constexpr unsigned kAsk = MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2;

TLazyEdit* centredEdit(QWidget* parent, const char* name)
{
    auto* edit = new TLazyEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetAlignment(taCenter);
    return edit;
}

TLookUpEdit* lookUpEdit(QWidget* parent, const char* name, bool needed = true)
{
    auto* edit = new TLookUpEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetDataNeeded(needed);
    edit->SetDefaultText(QStringLiteral("%"));
    return edit;
}

TLazyCheckBox* checkBox(QWidget* parent, const char* name, const ResourceString& text)
{
    auto* box = new TLazyCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setText(text);
    return box;
}

TLazyMemo* memo(QWidget* parent, const char* name)
{
    auto* m = new TLazyMemo(parent);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

TLazyComboBox* comboBox(QWidget* parent, const char* name, const ResourceString& items)
{
    auto* box = new TLazyComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(false);
    box->addItems(items.toString().split(u'\n'));
    return box;
}

TDBExtGrid* grid(QWidget* parent, const char* name)
{
    auto* g = new TDBExtGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    return g;
}

QGroupBox* groupBox(QWidget* parent, const char* name, const ResourceString& title, QWidget* content)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(content);
    return box;
}

QLabel* label(QWidget* parent, const ResourceString& text, QWidget* buddy, const char* name = nullptr)
{
    auto* l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    l->setBuddy(buddy);
    return l;
}

// The grid both results pages share: the close check with its date and time, the control type,
// the result, the validity, the date sent to the higher body, the box only the main results have,
// and the content of the result.
QGridLayout* resultsGrid(QWidget* page, QWidget* closed, QWidget* date, QWidget* time, QWidget* type, QWidget* result,
                         QWidget* validity, QWidget* sendDate, QWidget* personal, QWidget* content)
{
    auto* g = new QGridLayout;
    g->addWidget(closed, 0, 0);
    g->addWidget(date, 0, 1);
    g->addWidget(time, 0, 2);
    g->addWidget(label(page, _strControlType, type), 1, 0);
    g->addWidget(type, 1, 1, 1, 3);
    g->addWidget(label(page, _strResult, result), 2, 0);
    g->addWidget(result, 2, 1, 1, 3);
    g->addWidget(label(page, _strValidity, validity), 3, 0);
    g->addWidget(validity, 3, 1, 1, 2);
    g->addWidget(label(page, _strHighOrgSend, sendDate), 4, 0);
    g->addWidget(sendDate, 4, 1);
    int row = 5;
    if (personal)
        g->addWidget(personal, row++, 0, 1, 4);
    g->addWidget(label(page, _strResultContent, content), row, 0, Qt::AlignTop);
    g->addWidget(content, row, 1, 1, 3);
    g->setColumnStretch(3, 1);
    return g;
}

// Active groups of controls are painted as editable fields, inactive ones as the face of a
// button, whether they are read-only or not.
void paintActive(QWidget* control, bool active)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, active ? QPalette().color(QPalette::Base) : QPalette().color(QPalette::Button));
    control->setPalette(palette);
}

void paintGrid(TDBExtGrid* g, bool active)
{
    paintActive(g, active);
    g->SetColumnsColor(active ? QPalette().color(QPalette::Base) : QPalette().color(QPalette::Button));
}

void setLookUpReadOnly(TLookUpEdit* edit, bool readOnly)
{
    edit->setReadOnly(readOnly);
    edit->SetButtonEnabled(!readOnly);
}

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

TComplQuestionEditorForm::TComplQuestionEditorForm(TComplQuestionData& question, QWidget* owner,
                                                   TIBDatabase* database, TIBTransaction* transaction)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr), question_(question)
{
    setObjectName(QStringLiteral("ComplQuestionEditorForm"));
    HelpContext = 2;
    savepointName_ = QStringLiteral("ComplTaskState");
    buildWindow();

    if (GetApplicationSettings().DateMaskedEdit)
        for (TLazyEdit* edit : {FirstOfficialDateEdit, DesiredExecuteDateEdit, MainControlCloseDateEdit,
                                HighOrgSendDateEdit, FinalAnswerDateEdit, FinalHighOrgSendDateEdit})
            edit->SetEditMask(kDateMask);
    if (GetApplicationSettings().TimeMaskedEdit)
        for (TLazyEdit* edit :
             {FirstOfficialTimeEdit, DesiredExecuteTimeEdit, MainControlCloseTimeEdit, FinalAnswerTimeEdit})
            edit->SetEditMask(kTimeMask);

    // The properties of questions are not kept by this database: the page stays hidden, and
    // its check passes.
    QuestionPages->setTabVisible(kAddPropertiesPage, false);

    const Qt::FocusPolicy timeFocus = usesTimes() ? Qt::StrongFocus : Qt::ClickFocus;
    for (TLazyEdit* edit : {FirstOfficialTimeEdit, DesiredExecuteTimeEdit, MainControlCloseTimeEdit, FinalAnswerTimeEdit})
        edit->setFocusPolicy(timeFocus);

    SupportedActions.Add<TDBFRefreshRecords>()
        .Add<TDBFSaveSettings>()
        .Add<TDBFResetSettings>()
        .Add<TDBFRecordActionsList>();

    if (LocalDataModule) {
        // The six task lists in their order (main tasks, executives, guilties; the same for the
        // additional control), then the query of the card's own statements.
        for (int i = 0; i < 6; ++i)
            LocalDataModule->AddQuery(true, true, 0);
        serviceQuery_ = LocalDataModule->AddQuery(false, true, 0);
    }

    setWindowTitle(question_.HasId() ? _strComplQuestionEdit : _strComplQuestionAdd);

    const int classifyMode = journal().GetAddDocPartClassifyMode();
    AddClassifyLabel->setVisible(classifyMode != 0);
    AddClassifyEdit->SetDataNeeded(classifyMode == 3);
    if (classifyMode == 0) {
        AddClassifyEdit->setVisible(false);
        const int shrink = AddClassifyEdit->sizeHint().height();
        resize(width(), height() - shrink);
    }

    setUpLookUps();
    setUpTaskLists();
    setUpStageActions();
    setUpRecordActions();
    connectHandlers();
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
    for (int list = 0; list < 6; ++list) {
        if (TIBQuery* q = ListQuery(list))
            q->AfterScroll = nullptr;
        ListGrid(list)->SetDataSet(nullptr);
    }
}

TComplaintData& TComplQuestionEditorForm::complaint() const
{
    return *question_.Complaint;
}

const TRegJournalWorkParams& TComplQuestionEditorForm::journal() const
{
    return complaint().RegJournalParams;
}

bool TComplQuestionEditorForm::usesTimes() const
{
    return journal().UseOnLineAccounting();
}

double TComplQuestionEditorForm::dayOf(double value) const
{
    return usesTimes() ? value : Trunc(value);
}

double TComplQuestionEditorForm::limitOf(double days) const
{
    return usesTimes() ? days : std::ceil(days);
}

std::int32_t TComplQuestionEditorForm::errorCode() const
{
    return inserted_ ? kInsertedCode : kNotInsertedCode;
}

// ---------------------------------------------------------------------------------------------
// The window.

void TComplQuestionEditorForm::buildWindow()
{
    QuestionPages = new QTabWidget(this);
    QuestionPages->setObjectName(QStringLiteral("QuestionPages"));
    // All five captions stay in sight, as the pages' shortcuts name them by their order.
    QuestionPages->setUsesScrollButtons(false);
    MainTabSheet = buildMainPage();
    ResultsTabSheet = buildResultsPage();
    AddControlTabSheet = buildAddControlPage();
    AddControlResultTabSheet = buildAddControlResultPage();
    AddPropertiesSheet = new QWidget;
    AddPropertiesSheet->setObjectName(QStringLiteral("AddPropertiesSheet"));
    AddPropertiesBox = new QGroupBox(AddPropertiesSheet);
    AddPropertiesBox->setObjectName(QStringLiteral("AddPropertiesBox"));
    (new QVBoxLayout(AddPropertiesSheet))->addWidget(AddPropertiesBox);
    QuestionPages->addTab(MainTabSheet, _strMainPage);
    QuestionPages->addTab(ResultsTabSheet, _strResultsPage);
    QuestionPages->addTab(AddControlTabSheet, _strAddControlPage);
    QuestionPages->addTab(AddControlResultTabSheet, _strAddControlResultPage);
    QuestionPages->addTab(AddPropertiesSheet, _strAddPropertiesPage);
    QuestionPages->setCurrentIndex(kMainPage);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(QuestionPages, 1);
    const TCommitCancelParts parts = AddCommitCancel(this, layout);
    acCommit = parts.Commit;
    acCancel = parts.Cancel;
    parts.CommitButton->setObjectName(QStringLiteral("OkButton"));
    parts.CancelButton->setObjectName(QStringLiteral("CancelButton"));

    const char* pageNames[] = {"acSetFormingTab", "acSetResultsTab", "acSetAddControlTab", "acSetAddControlResultTab",
                               "acSetAddPropertiesSheet"};
    for (int i = 0; i < 5; ++i) {
        acPage[i] = new QAction(this);
        acPage[i]->setObjectName(QString::fromLatin1(pageNames[i]));
        acPage[i]->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + i)));
        acPage[i]->setShortcutContext(Qt::WindowShortcut);
        addAction(acPage[i]);
        connect(acPage[i], &QAction::triggered, this, [this, i] {
            if (!SelectQuestionPage(i))
                return;
            QWidget* page = QuestionPages->widget(i);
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
        ExecutionCheckBox->setChecked(!ExecutionCheckBox->isChecked());
        if (!loading_)
            HandOverChanged(ExecutionCheckBox->isChecked());
    });

    RepeatedlyFlashTimer = new QTimer(this);
    RepeatedlyFlashTimer->setObjectName(QStringLiteral("RepeatedlyFlashTimer"));
    RepeatedlyFlashTimer->setInterval(500);

    resize(ScaleValue(672), ScaleValue(576));
}

QWidget* TComplQuestionEditorForm::buildMainPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("MainTabSheet"));
    TopQuestionPanel = new QWidget(page);
    TopQuestionPanel->setObjectName(QStringLiteral("TopQuestionPanel"));
    auto* top = new QGridLayout(TopQuestionPanel);
    top->setContentsMargins(0, 0, 0, 0);
    QuestionCodeEdit = lookUpEdit(TopQuestionPanel, "QuestionCodeEdit");
    QuestionCodeEdit->SetTextIndex(0);
    QuestionNameEdit = lookUpEdit(TopQuestionPanel, "QuestionNameEdit");
    QuestionNameEdit->SetTextIndex(1);
    ContentMemo = memo(TopQuestionPanel, "ContentMemo");
    AddClassifyEdit = lookUpEdit(TopQuestionPanel, "AddClassifyEdit", false);
    RepeatedlyStateBox = comboBox(TopQuestionPanel, "RepeatedlyStateBox", _strRepeatedlyItems);
    PreviousComplaintEdit = lookUpEdit(TopQuestionPanel, "PreviousComplaintEdit", false);
    SelfControlCheckBox = checkBox(TopQuestionPanel, "SelfControlCheckBox", _strSelfControl);
    AddClassifyLabel = label(TopQuestionPanel, _strAddClassify, AddClassifyEdit, "AddClassifyLabel");
    RepeatedlyStateLabel = label(TopQuestionPanel, _strRepeatedly, RepeatedlyStateBox, "RepeatedlyStateLabel");
    PreviousComplaintLabel =
        label(TopQuestionPanel, _strPreviousComplaint, PreviousComplaintEdit, "PreviousComplaintLabel");
    top->addWidget(label(TopQuestionPanel, _strQuestion, QuestionCodeEdit), 0, 0);
    top->addWidget(QuestionCodeEdit, 0, 1);
    top->addWidget(QuestionNameEdit, 0, 2, 1, 4);
    top->addWidget(label(TopQuestionPanel, _strContent, ContentMemo), 1, 0, Qt::AlignTop);
    top->addWidget(ContentMemo, 1, 1, 1, 5);
    top->addWidget(AddClassifyLabel, 2, 0);
    top->addWidget(AddClassifyEdit, 2, 1, 1, 5);
    top->addWidget(RepeatedlyStateLabel, 3, 0);
    top->addWidget(RepeatedlyStateBox, 3, 1);
    top->addWidget(PreviousComplaintLabel, 3, 2);
    top->addWidget(PreviousComplaintEdit, 3, 3);
    top->addWidget(SelfControlCheckBox, 3, 4, 1, 2);
    top->setColumnStretch(2, 1);
    top->setColumnStretch(3, 1);

    auto* handOver = new QWidget(page);
    auto* h = new QGridLayout(handOver);
    h->setContentsMargins(0, 0, 0, 0);
    ExecutionCheckBox = checkBox(handOver, "ExecutionCheckBox", _strExecution);
    FirstOfficialEdit = lookUpEdit(handOver, "FirstOfficialEdit");
    FirstOfficialDateEdit = centredEdit(handOver, "FirstOfficialDateEdit");
    FirstOfficialTimeEdit = centredEdit(handOver, "FirstOfficialTimeEdit");
    DesiredExecuteDateEdit = centredEdit(handOver, "DesiredExecuteDateEdit");
    DesiredExecuteTimeEdit = centredEdit(handOver, "DesiredExecuteTimeEdit");
    h->addWidget(ExecutionCheckBox, 0, 0, 1, 2);
    h->addWidget(label(handOver, _strFirstOfficial, FirstOfficialEdit), 0, 2);
    h->addWidget(FirstOfficialEdit, 0, 3, 1, 3);
    h->addWidget(label(handOver, _strHandOver, FirstOfficialDateEdit), 1, 0);
    h->addWidget(FirstOfficialDateEdit, 1, 1);
    h->addWidget(FirstOfficialTimeEdit, 1, 2);
    h->addWidget(label(handOver, _strDesired, DesiredExecuteDateEdit), 1, 3);
    h->addWidget(DesiredExecuteDateEdit, 1, 4);
    h->addWidget(DesiredExecuteTimeEdit, 1, 5);

    MainTasksGrid = grid(page, "MainTasksGrid");
    MainExecutivesGrid = grid(page, "MainExecutivesGrid");
    MainTasksBox = groupBox(page, "MainTasksBox", _strMainTasks, MainTasksGrid);
    MainExecutivesBox = groupBox(page, "MainExecutivesBox", _strExecutives, MainExecutivesGrid);
    MainTaskContentMemo = memo(page, "MainTaskContentMemo");
    MainTaskContentMemo->setReadOnly(true);
    MainTasksGridsPanel = splitter(Qt::Horizontal, "MainTasksGridsPanel", MainTasksBox, MainExecutivesBox, 1, 1);
    MainTasksBox->setMinimumWidth(ScaleValue(kTasksMinWidth));
    MainGridsSplitter = splitter(Qt::Vertical, "MainGridsSplitter", MainTasksGridsPanel, MainTaskContentMemo, 2, 1);
    auto* lower = new QWidget(page);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addWidget(handOver);
    lowerLayout->addWidget(MainGridsSplitter, 1);
    MainPageSplitter = splitter(Qt::Vertical, "MainPageSplitter", TopQuestionPanel, lower, 2, 3);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(MainPageSplitter);
    return page;
}

QWidget* TComplQuestionEditorForm::buildResultsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ResultsTabSheet"));
    MainCloseCheckBox = checkBox(page, "MainCloseCheckBox", _strClosed);
    MainControlCloseDateEdit = centredEdit(page, "MainControlCloseDateEdit");
    MainControlCloseTimeEdit = centredEdit(page, "MainControlCloseTimeEdit");
    ControlTypeEdit = lookUpEdit(page, "ControlTypeEdit");
    ConsiderationResultEdit = lookUpEdit(page, "ConsiderationResultEdit");
    ValidityBox = comboBox(page, "ValidityBox", _strValidityItems);
    HighOrgSendDateEdit = centredEdit(page, "HighOrgSendDateEdit");
    DirectlyByPersonalReceptionBox = checkBox(page, "DirectlyByPersonalReceptionBox", _strPersonal);
    ConsiderationContentMemo = memo(page, "ConsiderationContentMemo");
    auto* g = resultsGrid(page, MainCloseCheckBox, MainControlCloseDateEdit, MainControlCloseTimeEdit, ControlTypeEdit,
                          ConsiderationResultEdit, ValidityBox, HighOrgSendDateEdit, DirectlyByPersonalReceptionBox,
                          ConsiderationContentMemo);
    MainGuiltiesGrid = grid(page, "MainGuiltiesGrid");
    GuiltiesBox = groupBox(page, "GuiltiesBox", _strGuilties, MainGuiltiesGrid);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(g, 1);
    layout->addWidget(GuiltiesBox, 1);
    return page;
}

QWidget* TComplQuestionEditorForm::buildAddControlPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("AddControlTabSheet"));
    IsAddControlBox = checkBox(page, "IsAddControlBox", _strIsAddControl);
    AddTasksGrid = grid(page, "AddTasksGrid");
    AddExecutivesGrid = grid(page, "AddExecutivesGrid");
    AddTasksBox = groupBox(page, "AddTasksBox", _strAddTasks, AddTasksGrid);
    AddExecutivesBox = groupBox(page, "AddExecutivesBox", _strExecutives, AddExecutivesGrid);
    AddTaskContentMemo = memo(page, "AddTaskContentMemo");
    AddTaskContentMemo->setReadOnly(true);
    AddTasksGridsPanel = splitter(Qt::Horizontal, "AddTasksGridsPanel", AddTasksBox, AddExecutivesBox, 1, 1);
    AddTasksBox->setMinimumWidth(ScaleValue(kTasksMinWidth));
    AddGridsSplitter = splitter(Qt::Vertical, "AddGridsSplitter", AddTasksGridsPanel, AddTaskContentMemo, 3, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(IsAddControlBox);
    layout->addWidget(AddGridsSplitter, 1);
    return page;
}

QWidget* TComplQuestionEditorForm::buildAddControlResultPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("AddControlResultTabSheet"));
    FinalCloseCheckBox = checkBox(page, "FinalCloseCheckBox", _strClosed);
    FinalAnswerDateEdit = centredEdit(page, "FinalAnswerDateEdit");
    FinalAnswerTimeEdit = centredEdit(page, "FinalAnswerTimeEdit");
    ACControlTypeEdit = lookUpEdit(page, "ACControlTypeEdit");
    ACConsiderationResultEdit = lookUpEdit(page, "ACConsiderationResultEdit");
    ACValidityBox = comboBox(page, "ACValidityBox", _strValidityItems);
    FinalHighOrgSendDateEdit = centredEdit(page, "FinalHighOrgSendDateEdit");
    ACConsiderationContentMemo = memo(page, "ACConsiderationContentMemo");
    auto* g = resultsGrid(page, FinalCloseCheckBox, FinalAnswerDateEdit, FinalAnswerTimeEdit, ACControlTypeEdit,
                          ACConsiderationResultEdit, ACValidityBox, FinalHighOrgSendDateEdit, nullptr,
                          ACConsiderationContentMemo);
    AddGuiltiesGrid = grid(page, "AddGuiltiesGrid");
    ACGuiltiesBox = groupBox(page, "ACGuiltiesBox", _strGuilties, AddGuiltiesGrid);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(g, 1);
    layout->addWidget(ACGuiltiesBox, 1);
    return page;
}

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
        l->MainOfficial = std::make_unique<TVariantLookUpData>(complaint().FIRST_OFFICIAL_ID.GetCount());
        *l->MainOfficial = complaint().FIRST_OFFICIAL_ID;
        l->PAG = Variant(kOfficialAccess);
        lookUp = std::move(l);
    };
    FirstOfficialEdit->OnLookUpDirectory = [this](TLookUpEditData* data) { openHandbook(wcCategoryItems, data, 1); };
    FirstOfficialEdit->OnAfterSelectData = [this](TLookUpEdit*, bool changed) {
        TDateTime now = 0;
        if (!changed || !GetServerTime(now))
            return;
        question_.FIRST_OFFICIAL_CREATION_DATE = now;
        question_.FIRST_OFFICIAL_DATE = usesTimes() ? now : Trunc(now);
        showDate(FirstOfficialDateEdit, FirstOfficialTimeEdit, question_.FIRST_OFFICIAL_DATE);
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
    connect(QuestionPages, &QTabWidget::currentChanged, this, &TComplQuestionEditorForm::pageChanged);
    connect(RepeatedlyStateBox, &QComboBox::currentIndexChanged, this, [this] {
        if (!loading_)
            RepeatedlyStateBoxChange();
    });
    connect(RepeatedlyFlashTimer, &QTimer::timeout, this, &TComplQuestionEditorForm::RepeatedlyFlashTimerTimer);
    RepeatedlyStateBox->view()->installEventFilter(this);
    MainTaskContentMemo->installEventFilter(this);
    AddTaskContentMemo->installEventFilter(this);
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
    if (event->type() == QEvent::Show) {
        if (auto* splitter = qobject_cast<QSplitter*>(watched); splitter && !laidOut_.contains(splitter)) {
            laidOut_.insert(splitter);
            if (pendingExtents_.contains(splitter))
                setFirstPaneExtent(splitter, pendingExtents_.take(splitter));
        }
    }
    // The read-only task contents show that they hold the focus as the entry controls do.
    if ((watched == MainTaskContentMemo || watched == AddTaskContentMemo) && GetMarkActiveEditor()) {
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
    if (RepeatedlyStateBox && watched == RepeatedlyStateBox->view()) {
        if (event->type() == QEvent::Show)
            RepeatedlyStateBoxDropDown();
        else if (event->type() == QEvent::Hide)
            RepeatedlyStateBoxCloseUp();
    }
    return TDBExtForm::eventFilter(watched, event);
}

void TComplQuestionEditorForm::showDate(TLazyEdit* dateEdit, TLazyEdit* timeEdit, TDateTime value) const
{
    if (Trunc(value) != 0)
        dateEdit->setText(DateToStr(value));
    else
        dateEdit->clear();
    if (!timeEdit)
        return;
    if (Frac(value) != 0 || usesTimes())
        timeEdit->setText(TimeToStr(value));
    else
        timeEdit->clear();
}

void TComplQuestionEditorForm::fillControls()
{
    QuestionCodeEdit->SetData(&question_.QUESTION_ID);
    QuestionNameEdit->SetData(&question_.QUESTION_ID);
    AddClassifyEdit->SetData(&question_.ADD_CQ_CLASSIFY_ID);
    PreviousComplaintEdit->SetDefaultText(QString());
    PreviousComplaintEdit->SetData(&question_.FIRST_COMPLAINT_ID);
    ContentMemo->setPlainText(question_.COMPL_QUESTION_CONTENT);
    RepeatedlyStateBox->setCurrentIndex(std::clamp(question_.REPEATEDLY, 0, 2));
    SelfControlCheckBox->setChecked(question_.SELF_CONTROL != 0);
    SelfControlCheckBox->setEnabled(complaint().HIGH_CONTROL == 0);
    const int phase = question_.COMPL_QUESTION_FILLING_PHASE;
    ExecutionCheckBox->setChecked(phase > 0);
    FirstOfficialEdit->SetData(&question_.FIRST_OFFICIAL_ID);
    showDate(FirstOfficialDateEdit, FirstOfficialTimeEdit, question_.FIRST_OFFICIAL_DATE);
    showDate(DesiredExecuteDateEdit, DesiredExecuteTimeEdit, question_.DESIRED_CONSIDERATION_DATE);
    MainCloseCheckBox->setChecked(phase > 1);
    showDate(MainControlCloseDateEdit, MainControlCloseTimeEdit, question_.MAIN_CLOSE_DATE);
    ControlTypeEdit->SetData(&question_.MAIN_COMPL_CONTROL_TYPE_ID);
    ConsiderationResultEdit->SetData(&question_.MAIN_CONSIDERATION_RESULT_ID);
    ValidityBox->setCurrentIndex(question_.MAIN_VALIDITY ? 1 : 0);
    DirectlyByPersonalReceptionBox->setChecked(question_.DIRECTLY_BY_PERSONAL_RECEPTION != 0);
    showDate(HighOrgSendDateEdit, nullptr, question_.MAIN_HIGH_ORG_SEND_DATE);
    ConsiderationContentMemo->setPlainText(question_.MAIN_CONSIDERATION_CONTENT);
    IsAddControlBox->setChecked(phase > 2);
    FinalCloseCheckBox->setChecked(phase > 3);
    ACControlTypeEdit->SetData(&question_.AC_COMPL_CONTROL_TYPE_ID);
    ACConsiderationResultEdit->SetData(&question_.AC_CONSIDERATION_RESULT_ID);
    ACValidityBox->setCurrentIndex(question_.AC_VALIDITY ? 1 : 0);
    showDate(FinalHighOrgSendDateEdit, nullptr, question_.AC_HIGH_ORG_SEND_DATE);
    showDate(FinalAnswerDateEdit, FinalAnswerTimeEdit, question_.AC_CLOSE_DATE);
    ACConsiderationContentMemo->setPlainText(question_.AC_CONSIDERATION_CONTENT);
}

// ---------------------------------------------------------------------------------------------
// Control states.

int TComplQuestionEditorForm::CountTasks(int subtype)
{
    if (!serviceQuery_ || !question_.HasId())
        return 0;
    const int list = subtype == 1 ? 0 : 3;
    TIBQuery* q = serviceQuery_->Query();
    try {
        q->Close();
        q->SetSQLText(BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without,
                                     TQueryKind(TQueryOperation::List, list), TFilterConditions::Without,
                                     TJoins::OfVisibleColumns, QString()));
        SetQueryParams(q, TQueryKind(TQueryOperation::List, list), Variant(), Variant());
        q->Open();
        const int count = q->FieldByName(QStringLiteral("RESULT")).AsInteger();
        q->Close();
        return count;
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, errorCode(), this, {}, true);
        return 0;
    }
}

void TComplQuestionEditorForm::UpdateControlStates()
{
    const int p = question_.COMPL_QUESTION_FILLING_PHASE;
    const std::uint32_t r = complaint().ACCESS_RIGHTS;
    const auto has = [r](std::uint32_t mask) { return (r & mask) != 0; };

    // The question's own fields.
    const bool q = p < 0 ? true : p == 0 ? !has(0x002) : !has(0x004);
    for (TLookUpEdit* edit : {QuestionCodeEdit, QuestionNameEdit, PreviousComplaintEdit, AddClassifyEdit})
        setLookUpReadOnly(edit, q);
    // The earlier appeals have no selector here yet: its button stays off.
    PreviousComplaintEdit->SetButtonEnabled(!q && bool(PreviousComplaintEdit->OnSelectData));
    ContentMemo->setReadOnly(q);
    SelfControlCheckBox->SetReadOnly(q);
    const bool repeated = RepeatedlyStateBox->currentIndex() == 1 || RepeatedlyStateBox->currentIndex() == 2;
    PreviousComplaintEdit->setEnabled(repeated);
    paintActive(PreviousComplaintEdit, repeated);

    // The hand-over.
    const bool handedOver = ExecutionCheckBox->isChecked();
    const int mainTasks = CountTasks(1);
    const bool h = !has(0x020) ? true : (handedOver && mainTasks > 0) || p > 1;
    ExecutionCheckBox->SetReadOnly(h);
    FirstOfficialEdit->setEnabled(handedOver);
    setLookUpReadOnly(FirstOfficialEdit, h);
    const bool handOverDateReadOnly = h || journal().FToExecuteDateRestriction.IsFixedToCurrent();
    for (TLazyEdit* edit : {FirstOfficialDateEdit, FirstOfficialTimeEdit}) {
        edit->setEnabled(handedOver);
        edit->setReadOnly(handOverDateReadOnly);
    }
    for (TLazyEdit* edit : {DesiredExecuteDateEdit, DesiredExecuteTimeEdit}) {
        edit->setEnabled(handedOver);
        edit->setReadOnly(h && !has(0x004));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{FirstOfficialEdit, FirstOfficialDateEdit, FirstOfficialTimeEdit,
                                                      DesiredExecuteDateEdit, DesiredExecuteTimeEdit,
                                                      MainTaskContentMemo})
        paintActive(w, handedOver);
    paintGrid(MainTasksGrid, handedOver);
    paintGrid(MainExecutivesGrid, handedOver);
    MainTasksBox->setEnabled(handedOver);
    MainExecutivesBox->setEnabled(handedOver);
    MainTaskContentMemo->setEnabled(handedOver);

    // The main results.
    ResultsTabSheet->setEnabled(handedOver);
    MainCloseCheckBox->setEnabled(handedOver);
    MainCloseCheckBox->SetReadOnly(handedOver && (!has(0x400) || p > 2));
    const bool mainClosed = MainCloseCheckBox->isChecked();
    const bool m = MainCloseCheckBox->isEnabled() ? !(has(0x400) && (p < 3 || has(0x004))) : false;
    for (TLazyEdit* edit : {MainControlCloseDateEdit, MainControlCloseTimeEdit, HighOrgSendDateEdit}) {
        edit->setEnabled(mainClosed);
        edit->setReadOnly(m);
        paintActive(edit, mainClosed);
    }
    ConsiderationContentMemo->setEnabled(mainClosed);
    ConsiderationContentMemo->setReadOnly(m);
    paintActive(ConsiderationContentMemo, mainClosed);
    for (TLookUpEdit* edit : {ControlTypeEdit, ConsiderationResultEdit}) {
        edit->setEnabled(mainClosed);
        setLookUpReadOnly(edit, m);
        paintActive(edit, mainClosed);
    }
    DirectlyByPersonalReceptionBox->setEnabled(mainClosed && complaint().COMPLAINT_KIND == 0);
    DirectlyByPersonalReceptionBox->SetReadOnly(m);
    ValidityBox->setEnabled(mainClosed);
    paintActive(ValidityBox, mainClosed);
    GuiltiesBox->setEnabled(mainClosed);
    paintGrid(MainGuiltiesGrid, mainClosed);

    // The additional control.
    AddControlTabSheet->setEnabled(mainClosed);
    IsAddControlBox->setEnabled(mainClosed);
    const int addTasks = CountTasks(2);
    IsAddControlBox->SetReadOnly(!has(0x040) || !has(0x400) ? true
                                 : has(0x020)                ? IsAddControlBox->isChecked() && addTasks > 0
                                                             : false);
    const bool addControl = IsAddControlBox->isChecked();
    AddTasksBox->setEnabled(addControl);
    AddExecutivesBox->setEnabled(addControl);
    paintActive(AddTaskContentMemo, addControl);
    paintGrid(AddTasksGrid, addControl);
    paintGrid(AddExecutivesGrid, addControl);
    AddControlResultTabSheet->setEnabled(addControl);
    FinalCloseCheckBox->setEnabled(addControl);

    // The final results.
    const bool f = FinalCloseCheckBox->isEnabled() && !has(0x400);
    FinalCloseCheckBox->SetReadOnly(f);
    const bool finalClosed = FinalCloseCheckBox->isChecked();
    for (TLazyEdit* edit : {FinalAnswerDateEdit, FinalAnswerTimeEdit, FinalHighOrgSendDateEdit}) {
        edit->setEnabled(finalClosed);
        edit->setReadOnly(f);
        paintActive(edit, finalClosed);
    }
    ACConsiderationContentMemo->setEnabled(finalClosed);
    ACConsiderationContentMemo->setReadOnly(f);
    paintActive(ACConsiderationContentMemo, finalClosed);
    for (TLookUpEdit* edit : {ACControlTypeEdit, ACConsiderationResultEdit}) {
        edit->setEnabled(finalClosed);
        setLookUpReadOnly(edit, f);
        paintActive(edit, finalClosed);
    }
    ACValidityBox->setEnabled(finalClosed);
    paintActive(ACValidityBox, finalClosed);
    ACGuiltiesBox->setEnabled(finalClosed);
    paintGrid(AddGuiltiesGrid, finalClosed);

    const bool commit = has(0x7E6);
    acCommit->setEnabled(commit);
    acCommit->setVisible(commit);
}

// ---------------------------------------------------------------------------------------------
// Pages.

void TComplQuestionEditorForm::focusPage(QWidget* page)
{
    const int index = QuestionPages->indexOf(page);
    if (index < 0 || index == QuestionPages->currentIndex())
        return;
    changingPage_ = true;
    QuestionPages->setCurrentIndex(index);
    activePage_ = index;
    changingPage_ = false;
}

// Every change of the tab, by click, keys or code, asks the page being left first; a refused
// change puts the tab back before anything of the new page runs.
void TComplQuestionEditorForm::pageChanged(int index)
{
    if (changingPage_)
        return;
    const int left = activePage_;
    changingPage_ = true;
    QuestionPages->setCurrentIndex(left);
    changingPage_ = false;
    if (!QuestionPagesChanging(left))
        return;
    focusPage(QuestionPages->widget(index));
    currentList_ = index == kMainPage ? 0 : index == kResultsPage ? 2 : index == kAddControlPage ? 3
                 : index == kAddControlResultPage ? 5 : 6;
    RefreshRecords(Variant(), nullptr, true);
}

bool TComplQuestionEditorForm::QuestionPagesChanging(int leftPage)
{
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
    if (index < 0 || index >= QuestionPages->count() || index == QuestionPages->currentIndex()
        || !QuestionPages->isTabVisible(index))
        return false;
    if (!QuestionPagesChanging(QuestionPages->currentIndex()))
        return false;
    focusPage(QuestionPages->widget(index));
    currentList_ = index == kMainPage ? 0 : index == kResultsPage ? 2 : index == kAddControlPage ? 3
                 : index == kAddControlResultPage ? 5 : 6;
    RefreshRecords(Variant(), nullptr, true);
    return true;
}

void TComplQuestionEditorForm::RefreshRecords(const Variant& key, QObject* sender, bool rebuild)
{
    TDBExtForm::RefreshRecords(key, sender, rebuild);
}

void TComplQuestionEditorForm::dropRecordActions()
{
    currentList_ = 6;
    SupportedActions.Remove<TDBFAddRecord>()
        .Remove<TDBFEditRecord>()
        .Remove<TDBFDeleteRecord>()
        .Remove<TDBFRecordsCount>();
}

// ---------------------------------------------------------------------------------------------
// Validation and saving.

bool TComplQuestionEditorForm::checkHandOver()
{
    if (!question_.FIRST_OFFICIAL_ID.HasValue()) {
        ShowMessageBox(this, _strFirstOfficialDateEM4, kRefuse, FirstOfficialEdit);
        return false;
    }
    if (!FirstOfficialDateEdit->isReadOnly()) {
        if (!CheckDateEdit(this, FirstOfficialDateEdit, &question_.FIRST_OFFICIAL_DATE, TAllowEmpty::Yes, nullptr,
                           TClearTime::No))
            return false;
        const bool timeEmpty = !usesTimes() || Trunc(question_.FIRST_OFFICIAL_DATE) == 0;
        if (!CheckTimeEdit(this, FirstOfficialTimeEdit, &question_.FIRST_OFFICIAL_DATE,
                           timeEmpty ? TAllowEmpty::Yes : TAllowEmpty::No, nullptr, TClearDate::No))
            return false;
        const TDateRestriction& restriction = journal().FToExecuteDateRestriction;
        const TDateTime handOver = dayOf(question_.FIRST_OFFICIAL_DATE);
        const TDateTime creation = question_.FIRST_OFFICIAL_CREATION_DATE;
        const auto bound = [this, creation](double days) {
            return usesTimes() ? DateTimeToStr(creation + days) : DateToStr(Trunc(creation) + days);
        };
        if (restriction.HasLowerLimit()) {
            const double lower = limitOf(restriction.LowerLimitDays());
            if (handOver < dayOf(creation) - lower) {
                ShowMessageBox(this, Format(_strFirstOfficialDateEM1, {Variant(bound(-lower))}), kRefuse,
                               FirstOfficialDateEdit);
                return false;
            }
        }
        if (restriction.HasUpperLimit()) {
            const double upper = limitOf(restriction.UpperLimitDays());
            if (handOver > dayOf(creation) + upper) {
                ShowMessageBox(this, Format(_strFirstOfficialDateEM2, {Variant(bound(upper))}), kRefuse,
                               FirstOfficialDateEdit);
                return false;
            }
        }
        if (dayOf(complaint().COMPLAINT_DATE) > handOver) {
            ShowMessageBox(this, _strFirstOfficialDateEM3, kRefuse, FirstOfficialDateEdit);
            return false;
        }
    }
    if (!DesiredExecuteDateEdit->isReadOnly()) {
        if (!CheckDateEdit(this, DesiredExecuteDateEdit, &question_.DESIRED_CONSIDERATION_DATE, TAllowEmpty::Yes,
                           nullptr, TClearTime::No))
            return false;
        const bool timeEmpty = !usesTimes() || Trunc(question_.DESIRED_CONSIDERATION_DATE) == 0;
        if (!CheckTimeEdit(this, DesiredExecuteTimeEdit, &question_.DESIRED_CONSIDERATION_DATE,
                           timeEmpty ? TAllowEmpty::Yes : TAllowEmpty::No, nullptr, TClearDate::No))
            return false;
        if (!CheckDesiredDate())
            return false;
    }
    return true;
}

bool TComplQuestionEditorForm::closesInOrder(TDateTime earlier, TDateTime close, const QString& message, QWidget* page,
                                             QWidget* focus)
{
    if (dayOf(earlier) <= dayOf(close))
        return true;
    if (page)
        focusPage(page);
    ShowMessageBox(this, message, kRefuse, focus);
    return false;
}

bool TComplQuestionEditorForm::checkCloseDate(QWidget* page, TLazyEdit* dateEdit, TLazyEdit* timeEdit, TDateTime* close,
                                              TDateTime earlier, const QString& message)
{
    return CheckDateEdit(this, dateEdit, close, TAllowEmpty::No, nullptr, TClearTime::Yes)
           && CheckTimeEdit(this, timeEdit, close, usesTimes() ? TAllowEmpty::No : TAllowEmpty::Yes, nullptr,
                            TClearDate::No)
           && closesInOrder(earlier, *close, message, page, dateEdit);
}

bool TComplQuestionEditorForm::chosen(bool present, QWidget* page, const QString& message, QWidget* edit)
{
    if (present)
        return true;
    focusPage(page);
    ShowMessageBox(this, message, kRefuse, edit);
    return false;
}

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
        if (question_.REPEATEDLY > 0 && !question_.FIRST_COMPLAINT_ID.HasValue()
            && ShowMessageBox(this, _strComplQuestionEM15, kAsk, PreviousComplaintEdit) != IDYES)
            return false;
        question_.SetSelfControl(SelfControlCheckBox->isChecked() ? 1 : 0);
    }
    // Group 2: the hand-over and the desired date.
    if (last < 2)
        return true;
    if (first <= 2 && ExecutionCheckBox->isChecked() && !checkHandOver())
        return false;
    // Group 3: a new question is stored.
    if (last < 3)
        return true;
    if (first <= 3 && !InsertComplQuestion(true))
        return false;
    // Group 4: the main results.
    if (last < 4)
        return true;
    if (first <= 4 && MainCloseCheckBox->isChecked()) {
        if (!checkCloseDate(ResultsTabSheet, MainControlCloseDateEdit, MainControlCloseTimeEdit,
                            &question_.MAIN_CLOSE_DATE, question_.FIRST_OFFICIAL_DATE, _strComplQuestionEM7)
            || !chosen(question_.MAIN_COMPL_CONTROL_TYPE_ID.HasValue(), ResultsTabSheet, _strComplQuestionEM17,
                       ControlTypeEdit))
            return false;
        question_.SetDirectlyByPersonalReception(DirectlyByPersonalReceptionBox->isChecked() ? 1 : 0);
        question_.MAIN_VALIDITY = ValidityBox->currentIndex() != 0 ? 1 : 0;
        if (!chosen(question_.MAIN_CONSIDERATION_RESULT_ID.HasValue(), ResultsTabSheet, _strComplQuestionEM18,
                    ConsiderationResultEdit)
            || !HighOrgSendDateEditCanSetNextControl())
            return false;
        question_.MAIN_CONSIDERATION_CONTENT = trimmed(ConsiderationContentMemo->toPlainText());
    }
    // Group 5: the additional control.
    if (last < 5)
        return true;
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
    if (first <= 6 && FinalCloseCheckBox->isChecked()) {
        if (!checkCloseDate(AddControlResultTabSheet, FinalAnswerDateEdit, FinalAnswerTimeEdit,
                            &question_.AC_CLOSE_DATE, question_.MAIN_CLOSE_DATE, _strComplQuestionEM19)
            || !chosen(question_.AC_COMPL_CONTROL_TYPE_ID.HasValue(), AddControlResultTabSheet, _strComplQuestionEM17,
                       ACControlTypeEdit))
            return false;
        question_.AC_VALIDITY = ACValidityBox->currentIndex() != 0 ? 1 : 0;
        if (!chosen(question_.AC_CONSIDERATION_RESULT_ID.HasValue(), AddControlResultTabSheet, _strComplQuestionEM18,
                    ACConsiderationResultEdit)
            || !FinalHighOrgSendDateEditCanSetNextControl())
            return false;
        question_.AC_CONSIDERATION_CONTENT = trimmed(ACConsiderationContentMemo->toPlainText());
    }
    // Group 7: the additional properties, which this database keeps none of for questions.
    return true;
}

bool TComplQuestionEditorForm::InsertComplQuestion(bool alreadyChecked)
{
    if (question_.HasId())
        return true;
    if (!alreadyChecked && !CheckQuestionData(1, 1))
        return false;
    if (!serviceQuery_)
        return false;
    TIBQuery* q = serviceQuery_->Query();
    try {
        q->Close();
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
        question_.Id = q->FieldByName(QStringLiteral("COMPL_QUESTION_ID")).AsVariant();
        q->Close();
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, kInsertedCode, this, {}, true);
        return false;
    }
    inserted_ = true;
    return true;
}

bool TComplQuestionEditorForm::SetTaskStateSavepoint()
{
    if (!savepointSet_ && serviceQuery_) {
        try {
            serviceQuery_->StartTransaction(savepointName_, false);
            savepointSet_ = true;
        } catch (const EIBError& e) {
            ProcessDatabaseError(LocalDataModule, e, kCardCode, this, {}, true);
        }
    }
    return savepointSet_;
}

bool TComplQuestionEditorForm::ClearTasksAutoGenState(int subtype)
{
    if (!serviceQuery_)
        return false;
    TIBQuery* q = serviceQuery_->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("EXECUTE PROCEDURE COMPL$CLEARTASKSAUTOGENSTATE(1,:ID,:SUBTYPE)"));
        q->ParamByName(QStringLiteral("ID")).SetValue(question_.Id);
        q->ParamByName(QStringLiteral("SUBTYPE")).SetAsInteger(subtype);
        q->ExecSQL();
        q->Close();
        return true;
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, kCardCode, this, {}, true);
        return false;
    }
}

bool TComplQuestionEditorForm::CloseQuery()
{
    return AcceptCardClosing(
        this, ExecResult, [this] { return CheckQuestionData(1, 7); }, [this] { return question_.HasOriginalId() && question_.IsModified(); });
}

// ---------------------------------------------------------------------------------------------
// Fields.

bool TComplQuestionEditorForm::DesiredExecuteDateEditCanSetNextControl()
{
    return CheckDateEdit(this, DesiredExecuteDateEdit, &question_.DESIRED_CONSIDERATION_DATE, TAllowEmpty::Yes,
                         nullptr, TClearTime::No)
           && CheckDesiredDate();
}

bool TComplQuestionEditorForm::DesiredExecuteTimeEditCanSetNextControl()
{
    return CheckTimeEdit(this, DesiredExecuteTimeEdit, &question_.DESIRED_CONSIDERATION_DATE,
                         usesTimes() ? TAllowEmpty::No : TAllowEmpty::Yes, nullptr, TClearDate::No)
           && CheckDesiredDate();
}

bool TComplQuestionEditorForm::FirstOfficialDateEditCanSetNextControl()
{
    if (FirstOfficialDateEdit->isReadOnly())
        return true;
    return CheckDateEdit(this, FirstOfficialDateEdit, &question_.FIRST_OFFICIAL_DATE, TAllowEmpty::Yes, nullptr,
                         TClearTime::No);
}

bool TComplQuestionEditorForm::FirstOfficialTimeEditCanSetNextControl()
{
    if (FirstOfficialDateEdit->isReadOnly())
        return true;
    const bool emptyAllowed = !usesTimes() && Trunc(question_.FIRST_OFFICIAL_DATE) != 0;
    return CheckTimeEdit(this, FirstOfficialTimeEdit, &question_.FIRST_OFFICIAL_DATE,
                         emptyAllowed ? TAllowEmpty::Yes : TAllowEmpty::No, nullptr, TClearDate::No);
}

bool TComplQuestionEditorForm::MainControlCloseDateEditCanSetNextControl()
{
    return CheckDateEdit(this, MainControlCloseDateEdit, &question_.MAIN_CLOSE_DATE, TAllowEmpty::No, nullptr,
                         TClearTime::No)
           && closesInOrder(question_.FIRST_OFFICIAL_DATE, question_.MAIN_CLOSE_DATE, _strComplQuestionEM7);
}

bool TComplQuestionEditorForm::MainControlCloseTimeEditCanSetNextControl()
{
    return CheckTimeEdit(this, MainControlCloseTimeEdit, &question_.MAIN_CLOSE_DATE,
                         usesTimes() ? TAllowEmpty::No : TAllowEmpty::Yes, nullptr, TClearDate::No)
           && closesInOrder(question_.FIRST_OFFICIAL_DATE, question_.MAIN_CLOSE_DATE, _strComplQuestionEM7);
}

bool TComplQuestionEditorForm::HighOrgSendDateEditCanSetNextControl()
{
    return CheckDateEdit(this, HighOrgSendDateEdit, &question_.MAIN_HIGH_ORG_SEND_DATE,
                         complaint().HIGH_CONTROL ? TAllowEmpty::No : TAllowEmpty::Yes, nullptr, TClearTime::Yes);
}

bool TComplQuestionEditorForm::FinalAnswerDateEditCanSetNextControl()
{
    return CheckDateEdit(this, FinalAnswerDateEdit, &question_.AC_CLOSE_DATE, TAllowEmpty::No, nullptr, TClearTime::No)
           && closesInOrder(question_.MAIN_CLOSE_DATE, question_.AC_CLOSE_DATE, _strComplQuestionEM19);
}

bool TComplQuestionEditorForm::FinalAnswerTimeEditCanSetNextControl()
{
    return CheckTimeEdit(this, FinalAnswerTimeEdit, &question_.AC_CLOSE_DATE,
                         usesTimes() ? TAllowEmpty::No : TAllowEmpty::Yes, nullptr, TClearDate::No);
}

bool TComplQuestionEditorForm::FinalHighOrgSendDateEditCanSetNextControl()
{
    return CheckDateEdit(this, FinalHighOrgSendDateEdit, &question_.AC_HIGH_ORG_SEND_DATE, TAllowEmpty::Yes, nullptr,
                         TClearTime::Yes);
}

void TComplQuestionEditorForm::QuestionCodeEditAfterSelectData(bool changed)
{
    if (changed) {
        const QString content = ContentMemo->toPlainText();
        // A wording the user typed is his; one taken from the base question follows the pick.
        if (content.isEmpty() || content == rememberedQuestionText_)
            ContentMemo->setPlainText(question_.QUESTION_ID.GetText(1));
    }
    if (CurrentEditorsSettings().ComplQuestionsEditor.CheckRepeatedlyRoradozuro && !question_.HasId()
        && RepeatedlyStateBox->currentIndex() == 0 && question_.QUESTION_ID.HasValue())
        CheckPreviousRoradozuro();
}

// ---------------------------------------------------------------------------------------------
// The repeated state and its flashing.

void TComplQuestionEditorForm::setFlashColor(const QColor& color)
{
    flashColor_ = color;
    for (QWidget* w : std::initializer_list<QWidget*>{RepeatedlyStateLabel, RepeatedlyStateBox}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::Text, color);
        palette.setColor(QPalette::ButtonText, color);
        w->setPalette(palette);
    }
    RepeatedlyStateBox->update();
}

void TComplQuestionEditorForm::stopFlashing()
{
    RepeatedlyFlashTimer->stop();
    setFlashColor(QPalette().color(QPalette::WindowText));
}

void TComplQuestionEditorForm::RepeatedlyStateBoxChange()
{
    if (QuestionCodeEdit->isReadOnly()) {
        loading_ = true;
        RepeatedlyStateBox->setCurrentIndex(std::clamp(question_.REPEATEDLY, 0, 2));
        loading_ = false;
        return;
    }
    question_.REPEATEDLY = RepeatedlyStateBox->currentIndex();
    UpdateControlStates();
    if (question_.REPEATEDLY == 1 || question_.REPEATEDLY == 2) {
        stopFlashing();
        return;
    }
    if (CurrentEditorsSettings().ComplQuestionsEditor.CheckRepeatedlyRoradozuro && !question_.HasId()
        && question_.QUESTION_ID.HasValue())
        CheckPreviousRoradozuro();
}

void TComplQuestionEditorForm::RepeatedlyFlashTimerTimer()
{
    const QColor text = QPalette().color(QPalette::WindowText);
    setFlashColor(flashColor_ == text ? QColor(Qt::red) : text);
}

void TComplQuestionEditorForm::RepeatedlyStateBoxDropDown()
{
    timerWasEnabled_ = RepeatedlyFlashTimer->isActive();
    RepeatedlyFlashTimer->stop();
}

void TComplQuestionEditorForm::RepeatedlyStateBoxCloseUp()
{
    if (timerWasEnabled_)
        RepeatedlyFlashTimer->start();
}

// ---------------------------------------------------------------------------------------------
// Terms and earlier appeals.

void TComplQuestionEditorForm::GenerateDesiredDate()
{
    const auto& defaults = CurrentEditorsSettings().ComplQuestionsEditor;
    if (!defaults.GenConsiderationDate)
        return;
    const TDateTime stored = question_.DESIRED_CONSIDERATION_DATE;
    // A date that the record holds and the edit shows is kept.
    if (Trunc(stored) != 0 && DesiredExecuteDateEdit->text().trimmed() == DateToStr(stored))
        return;
    TDesiredDateTerms terms;
    terms.Registered = complaint().COMPLAINT_DATE;
    terms.FirstCorrespondentRegistration = complaint().CORR_FIRST_REG_DATE;
    terms.JournalTermDays = journal().GetTermDays();
    terms.TermLimitationType = journal().GetTermLimitationType();
    terms.CorrespondentTermDays = complaint().CORR_MAX_EXECUTE_TERM;
    terms.QuestionTermDays = question_.QUESTION_ID.GetValue(2).IsEmptyOrNull()
                                 ? 0.0
                                 : question_.QUESTION_ID.GetValue(2).ToDouble();
    terms.ReserveDays = complaint().HIGH_CONTROL ? defaults.ReservedDaysWithControl : defaults.ReservedDays;
    terms.KeepsTimes = usesTimes();
    terms.CountFromFirstRegistration = defaults.CalculateFromFirstRegDate;
    const TDateTime desired = ProposeDesiredDate(terms);
    question_.DESIRED_CONSIDERATION_DATE = desired;
    DesiredExecuteDateEdit->setText(DateToStr(desired));
    if (Frac(desired) != 0 || usesTimes())
        DesiredExecuteTimeEdit->setText(TimeToStr(desired));
}

bool TComplQuestionEditorForm::CheckDesiredDate()
{
    const TDateTime desired = question_.DESIRED_CONSIDERATION_DATE;
    if (desired == 0)
        return true;
    const TDateTime registered = complaint().COMPLAINT_DATE;
    const auto focusDate = [this] {
        if (DesiredExecuteDateEdit->isEnabled() && DesiredExecuteDateEdit->isVisible())
            DesiredExecuteDateEdit->setFocus();
        return false;
    };
    if (dayOf(registered) > dayOf(desired)) {
        ShowMessageBox(this, _strComplQuestionEM3, kRefuse);
        return focusDate();
    }
    const int control = journal().GetTermLimitationType();
    if (control == 2)
        return true;
    const Variant termValue = question_.QUESTION_ID.GetValue(2);
    const double term = termValue.IsEmptyOrNull() ? 0.0 : termValue.ToDouble();
    // A base question without a term of its own sets no limit: only the journal's term binds.
    if (term > 0 && dayOf(desired) > dayOf(registered + term)) {
        const bool hours = Frac(term) != 0;
        const QString text =
            Format(_strComplQuestionEM4, {Variant(std::int32_t(std::ceil(hours ? term * 24 : term))),
                                          Variant(QString(hours ? _strTermInHours : _strTermInDays))})
            + _strConfirmEnteredData.toString();
        if (ShowMessageBox(this, text, kAsk) != IDYES)
            return focusDate();
    }
    const TDateTime limit = registered + journal().GetTermDays();
    if (dayOf(desired) <= dayOf(limit))
        return true;
    const QList<Variant> args{Variant(usesTimes() ? DateTimeToStr(limit) : DateToStr(limit)),
                              Variant(journal().GetMaxExecutionTerm()),
                              Variant(QString(journal().GetTermUnitsFlag() ? _strTermInHours : _strTermInDays))};
    if (control == 1) {
        if (ShowMessageBox(this, Format(_strComplQuestionEM6, args), kAsk) == IDYES)
            return true;
    } else {
        ShowMessageBox(this, Format(_strComplQuestionEM5, args), kRefuse);
    }
    return focusDate();
}

void TComplQuestionEditorForm::CheckPreviousRoradozuro()
{
    if (question_.HasId() || RepeatedlyStateBox->currentIndex() > 0 || !serviceQuery_)
        return;
    const TApplicationSettings& settings = GetApplicationSettings();
    QString name = complaint().DECLARANT_NAME;
    name.replace(u' ', u'%');
    const QString declarant =
        complaint().DECLARANT_NAME.isEmpty()
            ? QString()
            : MakeSearchCondition(QStringLiteral(" AND "), QStringLiteral("C.DECLARANT_NAME"), name + u'%',
                                  TSqlCaseMode::Global, TSqlWildcardMode::Global, TSqlTrimMode::Both,
                                  TWordSplit::Whole, settings.MultiSearchLeftDelimiter,
                                  settings.MultiSearchRightDelimiter, TSplitFlags());
    const bool withQuestion = question_.QUESTION_ID.HasValue();
    QString sql = QStringLiteral(
        "SELECT COUNT(*) AS RESULT FROM RORADOZURO_VIEW C WHERE C.REG_JOURNAL_ID=:REGJOURNALID AND "
        "C.COMPLAINT_ID!=:COMPLAINTID AND C.COMPLAINT_DATE>='01.01.'||EXTRACT(YEAR FROM CAST(:COMPLAINTDATE AS "
        "DATE)) AND C.COMPLAINT_DATE<=:COMPLAINTDATE AND C.COMPLAINT_TALLY_NUM=0 AND EXISTS(SELECT * FROM "
        "COMPLAINT_QUESTIONS_VIEW CQ WHERE CQ.COMPLAINT_ID=C.COMPLAINT_ID AND CQ.REPEATEDLY=0");
    if (withQuestion)
        sql += QStringLiteral(" AND CQ.QUESTION_ID=:QUESTIONID");
    sql += QLatin1Char(')') + declarant;
    TIBQuery* q = serviceQuery_->Query();
    try {
        q->Close();
        q->SetSQLText(sql);
        q->ParamByName(QStringLiteral("REGJOURNALID")).SetValue(journal().Id);
        q->ParamByName(QStringLiteral("COMPLAINTID")).SetValue(complaint().Id);
        q->ParamByName(QStringLiteral("COMPLAINTDATE")).SetAsDateTime(complaint().COMPLAINT_DATE);
        if (withQuestion)
            q->ParamByName(QStringLiteral("QUESTIONID")).SetValue(question_.QUESTION_ID.Key);
        q->Open();
        const bool found = q->FieldByName(QStringLiteral("RESULT")).AsInteger() != 0;
        q->Close();
        if (found)
            RepeatedlyFlashTimer->start();
        else
            stopFlashing();
    } catch (const EIBError& e) {
        q->Close();
        RepeatedlyFlashTimer->stop();
        ProcessDatabaseError(LocalDataModule, e, errorCode(), this, {}, true);
    }
}

bool TComplQuestionEditorForm::CloseUnclosedSelfTasks(int subtype)
{
    if (!serviceQuery_)
        return false;
    TIBQuery* q = serviceQuery_->Query();
    QString condition;
    int rows = 0;
    try {
        q->Close();
        q->SetSQLText(QStringLiteral(
            "SELECT DISTINCT P.TASK_ID, P.TASK_PART_ID FROM LINKS L LEFT JOIN TASK_PARTS_VIEW P ON "
            "P.TASK_ID=L.CHILD_TASK_ID LEFT JOIN COMPL$GETLINKEDDOCSSTATE(P.TASK_ID,P.TASK_SUBTYPE,:ID,1) S ON 1=1 "
            "WHERE L.LINK_TYPE=105 AND L.PARENT_COMPL_QUESTION_ID=:ID AND P.TASK_SUBTYPE=:SUBTYPE AND "
            "P.TASK_STAGE_TYPE<5 AND S.CLOSED=1"));
        q->ParamByName(QStringLiteral("ID")).SetValue(question_.Id);
        q->ParamByName(QStringLiteral("SUBTYPE")).SetAsInteger(subtype);
        q->Open();
        if (q->Eof()) {
            q->Close();
            RefreshRecords(Variant(), nullptr, true);
            return true;
        }
        if (ShowMessageBox(this, _strCloseUnclosedSelfDocTasks, MB_YESNO | MB_ICONWARNING) != IDYES) {
            q->Close();
            return false;
        }
        QList<std::pair<Variant, Variant>> parts;
        for (; !q->Eof(); q->Next())
            parts.append({q->FieldByName(QStringLiteral("TASK_ID")).AsVariant(),
                          q->FieldByName(QStringLiteral("TASK_PART_ID")).AsVariant()});
        q->Close();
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
    loading_ = true;
    box->setChecked(false);
    loading_ = false;
}

bool TComplQuestionEditorForm::GetServerTime(TDateTime& value)
{
    if (!serviceQuery_) {
        value = Now();
        return true;
    }
    TIBQuery* q = serviceQuery_->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT CURRENT_TIMESTAMP AS CTS FROM RDB$DATABASE"));
        q->Open();
        value = q->FieldByName(QStringLiteral("CTS")).AsDateTime();
        q->Close();
        return true;
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, kCardCode, this, {}, true);
        return false;
    }
}

TDateTime TComplQuestionEditorForm::GetLastAnswerDate(int kind)
{
    if (!serviceQuery_ || !question_.HasId())
        return 0;
    TIBQuery* q = serviceQuery_->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral(
            "SELECT MAX(P.EXECUTED) AS LAST_ANSWER_DATE FROM LINKS L LEFT JOIN TASK_PARTS_VIEW P ON "
            "P.TASK_ID=L.CHILD_TASK_ID WHERE L.LINK_TYPE=105 AND L.PARENT_COMPL_QUESTION_ID=:ID AND "
            "P.TASK_STAGE_TYPE=5 AND P.TASK_SUBTYPE=:SUBTYPE"));
        q->ParamByName(QStringLiteral("ID")).SetValue(question_.Id);
        q->ParamByName(QStringLiteral("SUBTYPE")).SetAsInteger(kind);
        q->Open();
        TDateTime result = 0;
        if (!q->Eof()) {
            TField& field = q->FieldByName(QStringLiteral("LAST_ANSWER_DATE"));
            if (!field.IsNull())
                result = field.AsDateTime();
        }
        q->Close();
        return result;
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, kCardCode, this, {}, true);
        return 0;
    }
}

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
    struct TDefault {
        QString code;
        const char* sql;
        TVariantLookUpData* main;
        TVariantLookUpData* additional;
    };
    const TDefault list[] = {
        {defaults.DefControlType.trimmed(),
         "SELECT FIRST 1 COMPL_CONTROL_TYPE_ID,COMPL_CONTROL_TYPE_NAME FROM COMPL_CONTROL_TYPES_VIEW WHERE "
         "UPPER(COMPL_CONTROL_TYPE_CODE)=:CODE",
         &question_.MAIN_COMPL_CONTROL_TYPE_ID, &question_.AC_COMPL_CONTROL_TYPE_ID},
        {defaults.DefConsiderationResult.trimmed(),
         "SELECT FIRST 1 CONSIDERATION_RESULT_ID,CONSIDERATION_RESULT_NAME FROM CONSIDERATION_RESULTS_VIEW WHERE "
         "UPPER(CONSIDERATION_RESULT_CODE)=:CODE",
         &question_.MAIN_CONSIDERATION_RESULT_ID, &question_.AC_CONSIDERATION_RESULT_ID},
    };
    TIBQuery* q = serviceQuery_->Query();
    for (const TDefault& d : list) {
        if (d.code.isEmpty())
            continue;
        try {
            q->Close();
            q->SetSQLText(QString::fromLatin1(d.sql));
            q->ParamByName(QStringLiteral("CODE")).SetAsString(d.code.toUpper());
            q->Open();
            if (!q->Eof()) {
                const Variant id = q->Fields(0).AsVariant();
                const Variant name = q->Fields(1).AsVariant();
                for (int bit : {1, 2}) {
                    if (!(mask & bit))
                        continue;
                    TVariantLookUpData* data = bit == 1 ? d.main : d.additional;
                    data->Key = id;
                    data->SetValue(0, name);
                    data->UpdateEditors(nullptr);
                }
            }
            q->Close();
        } catch (const EIBError&) {
            // A default that cannot be found stays empty; the user picks one.
            q->Close();
        }
    }
}

void TComplQuestionEditorForm::HandOverChanged(bool checked)
{
    const int phase = question_.COMPL_QUESTION_FILLING_PHASE;
    bool done = false;
    if (checked && phase == 0) {
        TDateTime now = 0;
        if (!CheckQuestionData(1, 1) || !GetServerTime(now)) {
            revert(ExecutionCheckBox);
        } else {
            question_.FIRST_OFFICIAL_CREATION_DATE = now;
            question_.FIRST_OFFICIAL_DATE = now;
            showDate(FirstOfficialDateEdit, FirstOfficialTimeEdit, now);
            if (Database) {
                // The appeal's first official is proposed only when the lookup's conditions let
                // him through; otherwise the field stays empty.
                TLookUpRequest request;
                request.Data = &question_.FIRST_OFFICIAL_ID;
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
            GenerateDesiredDate();
            question_.COMPL_QUESTION_FILLING_PHASE = 1;
            // The main control begins: its tasks list offers the commands its rights give.
            SetCurrentList(0);
            done = true;
        }
    } else if (!checked && phase != 0) {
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
    if (done && ExecutionCheckBox->isEnabled() && ExecutionCheckBox->isVisible())
        ExecutionCheckBox->setFocus();
}

void TComplQuestionEditorForm::MainControlCloseChanged(bool checked)
{
    const int phase = question_.COMPL_QUESTION_FILLING_PHASE;
    if (checked && phase <= 1) {
        if (!CloseUnclosedSelfTasks(1) || !ClearTasksAutoGenState(1)) {
            revert(MainCloseCheckBox);
        } else {
            question_.MAIN_CLOSE_DATE = GetLastAnswerDate(1);
            showDate(MainControlCloseDateEdit, MainControlCloseTimeEdit, question_.MAIN_CLOSE_DATE);
            question_.COMPL_QUESTION_FILLING_PHASE = 2;
            SetClosingDefaults(1);
            SetCurrentList(2);
        }
    } else if (!checked && phase >= 2) {
        question_.MAIN_CLOSE_DATE = 0;
        question_.MAIN_HIGH_ORG_SEND_DATE = 0;
        for (TLazyEdit* edit : {MainControlCloseDateEdit, MainControlCloseTimeEdit, HighOrgSendDateEdit})
            edit->clear();
        question_.MAIN_COMPL_CONTROL_TYPE_ID.Clear(true);
        DirectlyByPersonalReceptionBox->setChecked(false);
        question_.SetDirectlyByPersonalReception(0);
        question_.MAIN_CONSIDERATION_RESULT_ID.Clear(true);
        ConsiderationContentMemo->clear();
        question_.MAIN_CONSIDERATION_CONTENT.clear();
        question_.COMPL_QUESTION_FILLING_PHASE = 1;
        SetCurrentList(2);
    }
    UpdateControlStates();
}

void TComplQuestionEditorForm::AdditionalControlChanged(bool checked)
{
    const int phase = question_.COMPL_QUESTION_FILLING_PHASE;
    if (checked && phase <= 2) {
        if (!CheckQuestionData(1, 4)) {
            revert(IsAddControlBox);
        } else {
            question_.COMPL_QUESTION_FILLING_PHASE = 3;
            SetCurrentList(3);
        }
    } else if (!checked && phase >= 3) {
        question_.COMPL_QUESTION_FILLING_PHASE = 2;
        dropRecordActions();
    }
    UpdateControlStates();
}

void TComplQuestionEditorForm::FinalCloseChanged(bool checked)
{
    const int phase = question_.COMPL_QUESTION_FILLING_PHASE;
    if (checked && phase != 4) {
        if (!CloseUnclosedSelfTasks(2) || !ClearTasksAutoGenState(2)) {
            revert(FinalCloseCheckBox);
        } else {
            question_.AC_CLOSE_DATE = GetLastAnswerDate(2);
            showDate(FinalAnswerDateEdit, FinalAnswerTimeEdit, question_.AC_CLOSE_DATE);
            question_.COMPL_QUESTION_FILLING_PHASE = 4;
            SetClosingDefaults(2);
        }
    } else if (!checked && phase == 4) {
        question_.AC_CLOSE_DATE = 0;
        question_.AC_HIGH_ORG_SEND_DATE = 0;
        for (TLazyEdit* edit : {FinalAnswerDateEdit, FinalAnswerTimeEdit, FinalHighOrgSendDateEdit})
            edit->clear();
        question_.AC_COMPL_CONTROL_TYPE_ID.Clear(true);
        question_.AC_CONSIDERATION_RESULT_ID.Clear(true);
        question_.AC_CONSIDERATION_CONTENT.clear();
        ACConsiderationContentMemo->clear();
        question_.COMPL_QUESTION_FILLING_PHASE = 3;
    }
    UpdateControlStates();
}

QString TaskPartsCondition(const QList<std::pair<Variant, Variant>>& parts)
{
    QStringList terms;
    for (const auto& [task, part] : parts)
        terms << QStringLiteral("(P.TASK_ID=%1 AND %2)")
                     .arg(task.ToInt())
                     .arg(part.IsEmptyOrNull() ? QStringLiteral("P.TASK_PART_ID IS NULL")
                                               : QStringLiteral("P.TASK_PART_ID=%1").arg(part.ToInt()));
    return QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

void RegisterQuestionCardWindows()
{
    ShowComplQuestionEditor.RegisterCard<TComplQuestionEditorForm>();
}

// ---------------------------------------------------------------------------------------------
// Task lists.

namespace {

const ResourceString _strTaskMDC{kContext, "Ви дійсно бажаєте видалити обрані доручення?"};
const ResourceString _strTaskDC{kContext, "Ви дійсно бажаєте видалити обране доручення?"};
const ResourceString _strTaskEM1{kContext, "Обране доручення вже прийняте до виконання та не може бути видалено."};
const ResourceString _strTaskEM2{kContext,
                                 "Одне з обраних доручень вже прийняте до виконання та не може бути видалено."};
const ResourceString _strTaskEM6{kContext, "Ви не маєте права на видалення обраного доручення."};
const ResourceString _strTaskEM7{kContext, "Ви не маєте права на видалення одного з обраних доручень."};

const char* const kTasksQueried =
    "T.DOC_ID,T.FIRST_OFFICIAL_ID,T.TASK_SUBTYPE,T.LINK_ID,T.TASK_OFFICIAL_ID,T.TASK_CONTENT,T.TASK_STAGE_TYPE,"
    "T.TASK_STAGE_CONTENT,T.IS_ACCEPT_BY_EXECUTIVE,T.IS_LINKED,T.IS_LOCKED_BY_CHILD,T.IS_CLOSED_DOCS,T.ACCESS_RIGHTS,"
    "T.CX_MANAGER_TASK_STAGES_MAP,T.CX_MANAGER_TERM_CHANGES_MAP,T.MANAGER_TS_DATE_RESTRICTION";
const char* const kMainExecutivesQueried =
    "TASK_ID,EXECUTIVE_CLASS,TASK_EXECUTIVE_ID,TASK_EXECUTIVE_NAME,TASK_STAGE_CONTENT,IS_LOCKED_BY_CHILD,"
    "MANAGER_TASK_STAGES_MAP,CX_MANAGER_TASK_STAGES_MAP,MANAGER_TERM_CHANGES_MAP,CX_MANAGER_TERM_CHANGES_MAP,"
    "MANAGER_TS_DATE_RESTRICTION,EXECUTIVE_TASK_STAGES_MAP,CX_EXECUTIVE_TASK_STAGES_MAP,EXECUTIVE_TS_DATE_RESTRICTION,"
    "TASK_STAGE_TYPE,TASK_PART_PARAMS";
const char* const kAddExecutivesQueried =
    "P.TASK_ID,P.EXECUTIVE_CLASS,P.TASK_EXECUTIVE_ID,P.TASK_EXECUTIVE_NAME,P.TASK_STAGE_CONTENT,P.IS_LOCKED_BY_CHILD,"
    "AR.MANAGER_TASK_STAGES_MAP,AR.CX_MANAGER_TASK_STAGES_MAP,AR.MANAGER_TERM_CHANGES_MAP,"
    "AR.CX_MANAGER_TERM_CHANGES_MAP,AR.MANAGER_TS_DATE_RESTRICTION,AR.EXECUTIVE_TASK_STAGES_MAP,"
    "AR.CX_EXECUTIVE_TASK_STAGES_MAP,AR.EXECUTIVE_TS_DATE_RESTRICTION,P.TASK_STAGE_TYPE,P.TASK_PART_PARAMS";
const char* const kGuiltiesQueried =
    "P.REG_JOURNAL_ID,P.TASK_ID,P.TASK_CONTENT,P.EXECUTIVE_CLASS,P.TASK_EXECUTIVE_ID,P.TASK_EXECUTIVE_NAME,"
    "P.TASK_STAGE_CONTENT,P.IS_LOCKED_BY_CHILD,AR.MANAGER_TASK_STAGES_MAP,AR.CX_MANAGER_TASK_STAGES_MAP,"
    "AR.MANAGER_TERM_CHANGES_MAP,AR.CX_MANAGER_TERM_CHANGES_MAP,AR.MANAGER_TS_DATE_RESTRICTION,"
    "AR.EXECUTIVE_TASK_STAGES_MAP,AR.CX_EXECUTIVE_TASK_STAGES_MAP,AR.EXECUTIVE_TS_DATE_RESTRICTION,"
    "P.TASK_STAGE_TYPE,P.TASK_PART_PARAMS";

// The rights and the guilt of each task part, joined to TASK_PARTS_VIEW P.
const char* const kPartsJoins =
    " LEFT JOIN COMPL$GETTASKACCESSRIGHTS(P.REG_JOURNAL_ID,P.TASK_ID,P.TASK_TYPE,P.TASK_OFFICIAL_ID,"
    "P.TASK_EXECUTIVE_TYPE,P.TASK_PART_PARAMS,P.TASK_STAGE_TYPE,NULL,P.TASK_PART_ID,P.CURATOR_ID,P.EXECUTIVE_ID) AR ON 1=1"
    " LEFT JOIN COMPL$GETTASKEXECUTIVEGUILT(P.TASK_ID,P.TASK_PART_ID,P.TASK_EXECUTIVE_TYPE,P.EXECUTE_DATE,"
    "P.TASK_STAGE_TYPE,P.REG_JOURNAL_BIT_PARAMS) G ON 1=1";

struct TListColumn {
    const char* field;
    const char* caption;
    const char* hint;
    bool shown;
    const char* query; // null: the plain field name
    const char* format;
    bool dontQuery;
    int width; // design pixels: the caption and the longest value in the list's font
};

const TListColumn kTaskColumns[] = {
    {"TASK_TYPE", "Тд", "Тип доручення", true, "T.TASK_TYPE", nullptr, false, 26},
    {"TASK_DATE", "Дата", "Дата та час формування доручення", true, "T.TASK_DATE", "dd.mm.yyyy", false, 76},
    {"TASK_OFFICIAL", "Керівник", "Керівник доручення", true, "T.TASK_OFFICIAL", nullptr, false, 157},
    {"EXECUTE_DATE", "ВДВ", "Встановлена дата та час виконання\n доручення", false, "T.EXECUTE_DATE", "dd.mm.yyyy", false,
     76},
    {"TASK_STAGE_TYPE", "Ед", "Поточний етап виконання доручення", false, "T.TASK_STAGE_TYPE", nullptr, true, 26},
    {"TASK_STAGE_DATE", "Встановлений", "Дата та час встановлення поточного етапу доручення", false, "T.TASK_STAGE_DATE",
     "dd.mm.yyyy", false, 100},
    {"TASK_STAGE_OWNER", "Встановив", "Особа, яка встановила поточний етап доручення", false, "T.TASK_STAGE_OWNER",
     nullptr, false, 120},
};

const TListColumn kExecutiveColumns[] = {
    {"EXECUTIVE_CLASS", "К", "Клас виконавця", false, nullptr, nullptr, true, 26},
    {"TASK_EXECUTIVE_TYPE", "Т", "Тип виконавця", true, nullptr, nullptr, false, 26},
    {"TASK_EXECUTIVE_CODE", "Код", "Код виконавця", false, nullptr, nullptr, false, 45},
    {"TASK_EXECUTIVE_NAME", "Виконавець", "Назва виконавця", true, nullptr, nullptr, true, 250},
    {"TASK_EXECUTIVE_OFFICIAL", "Керівник", "Прізвище та ініціали керівника виконавця", false, nullptr, nullptr, false,
     110},
    {"EXECUTE_DATE", "ВДВ", "Встановлена дата та час виконання", false, nullptr, "dd.mm.yy", false, 60},
    {"EXECUTED", "Виконане", "Дата та час виконання доручення", false, "P.EXECUTED", "dd.mm.yyyy", false, 76},
    {"TASK_STAGE_TYPE", "Ед", "Поточний етап виконання персонального доручення", false, nullptr, nullptr, true, 26},
    {"TASK_STAGE_DATE", "Встановлений", "Дата та час встановлення поточного етапу персонального доручення", false,
     nullptr, "dd.mm.yyyy", false, 100},
    {"TASK_STAGE_OWNER", "Встановив", "Особа, яка встановила поточний етап персонального доручення", false, nullptr,
     nullptr, false, 120},
    {"IS_GUILT", "П", "Ознака провини виконавця", false, "G.IS_GUILT", nullptr, false, 26},
};

const TListColumn kGuiltyColumns[] = {
    {"TASK_TYPE", "Тд", "Тип доручення", false, nullptr, nullptr, false, 26},
    {"TASK_SUBTYPE", "Вк", "Вид контролю", false, nullptr, nullptr, false, 28},
    {"TASK_DATE", "Дата", "Дата та час формування доручення", false, nullptr, nullptr, false, 76},
    {"TASK_OFFICIAL", "Керівник", "Керівник доручення", false, nullptr, nullptr, false, 157},
    {"EXECUTIVE_CLASS", "К", "Клас виконавця", false, nullptr, nullptr, true, 26},
    {"TASK_EXECUTIVE_TYPE", "Тв", "Тип виконавця", false, nullptr, nullptr, false, 26},
    {"TASK_EXECUTIVE_CODE", "Код", "Код виконавця", false, nullptr, nullptr, false, 45},
    {"TASK_EXECUTIVE_NAME", "Виконавець", "Назва виконавця", true, nullptr, nullptr, true, 250},
    {"TASK_EXECUTIVE_OFFICIAL", "Керівник", "Прізвище та ініціали керівника виконавця", false, nullptr, nullptr, false,
     110},
    {"EXECUTE_DATE", "ВДВ", "Встановлена дата та час виконання", true, nullptr, "dd.mm.yyyy", false, 76},
    {"EXECUTED", "Виконане", "Дата та час виконання доручення", true, nullptr, "dd.mm.yyyy", false, 76},
    {"TASK_STAGE_TYPE", "Ед", "Поточний етап виконання персонального доручення", false, nullptr, nullptr, true, 26},
    {"TASK_STAGE_DATE", "Встановлений", "Дата та час встановлення поточного етапу доручення", false, nullptr, nullptr,
     false, 100},
    {"TASK_STAGE_OWNER", "Встановив", "Особа, яка встановила поточний етап доручення", false, nullptr, nullptr, false,
     120},
    {"IS_GUILT", "П", "Ознака провини виконавця", false, "G.IS_GUILT", nullptr, false, 26},
};

// The columns of the executives of the additional control and of both guilties lists name
// their view: their statements join sources with columns of the same names.
template <std::size_t N>
void addListColumns(TDBExtGrid* grid, const TListColumn (&columns)[N], const char* prefix)
{
    for (const TListColumn& c : columns) {
        const QString field = QString::fromLatin1(c.field);
        QString query = c.query ? QString::fromLatin1(c.query) : prefix ? QString::fromLatin1(prefix) + field : QString();
        TDBExtGridColumn* column = grid->AddColumn(field, QString::fromUtf8(c.caption), query, c.width);
        column->Title.Hint = QString::fromUtf8(c.hint);
        column->SetVisible(c.shown);
        column->DontQueriedField = c.dontQuery;
        if (c.format)
            column->DisplayFormat = QString::fromLatin1(c.format);
    }
}

} // namespace

// The lists show the codes of their coded columns as the task register does: task types, control
// kinds, executive classes and types by their letters, the stage and the guilt by their pictures
// (a key's place in the common image list is its picture: the stages 0-6 at 8-14, the guilt at
// 2) with the full texts as their hints.
void TComplQuestionEditorForm::setUpCodedColumns()
{
    const auto keys = [](int first, int count, int from) {
        QStringList list(first, QString());
        for (int k = 0; k < count; ++k)
            list << QString::number(from + k);
        return list;
    };
    const auto texts = [&keys](TDBExtGrid* grid, const char* field, int from, const ResourceString& pick) {
        TDBExtGridColumn* column = FindExtColumn(grid, QString::fromLatin1(field));
        column->PickList = pick.toString().remove(u'\r').split(u'\n');
        column->KeyList = keys(0, int(column->PickList.size()), from);
        column->AutoFitColWidth = false;
    };
    const auto pictures = [&keys](TDBExtGrid* grid, const char* field, QStringList keyList, const QString& hints) {
        TDBExtGridColumn* column = FindExtColumn(grid, QString::fromLatin1(field));
        column->KeyList = std::move(keyList);
        column->PickList.clear();
        SetLookupColumnLists(column, QString(), hints, false, GetCommonImageList());
        column->AutoFitColWidth = false;
    };
    for (TDBExtGrid* grid : {MainTasksGrid, MainGuiltiesGrid, AddTasksGrid, AddGuiltiesGrid})
        texts(grid, "TASK_TYPE", 0, Csr::_strTaskTypesKeyList);
    for (TDBExtGrid* grid : {MainGuiltiesGrid, AddGuiltiesGrid})
        texts(grid, "TASK_SUBTYPE", 1, Csr::_strTaskSubtypesKeyList);
    for (TDBExtGrid* grid : {MainExecutivesGrid, MainGuiltiesGrid, AddExecutivesGrid, AddGuiltiesGrid}) {
        texts(grid, "EXECUTIVE_CLASS", 0, Csr::_strTaskExecutiveClassesKeyList);
        texts(grid, "TASK_EXECUTIVE_TYPE", 0, Cesr::_strTaskExecutiveTypesKeyList);
        pictures(grid, "IS_GUILT", keys(2, 1, 1), Cesr::_strTaskExecutionOverdue.toString());
    }
    for (int list = 0; list < 6; ++list)
        pictures(ListGrid(list), "TASK_STAGE_TYPE", keys(8, 7, 0), Csr::_strTaskStagesList.toString().remove(u'\r'));
}

TDBExtGrid* TComplQuestionEditorForm::ListGrid(int list) const
{
    switch (list) {
    case 0: return MainTasksGrid;
    case 1: return MainExecutivesGrid;
    case 2: return MainGuiltiesGrid;
    case 3: return AddTasksGrid;
    case 4: return AddExecutivesGrid;
    case 5: return AddGuiltiesGrid;
    default: return nullptr;
    }
}

TIBQuery* TComplQuestionEditorForm::ListQuery(int list) const
{
    if (!LocalDataModule || list < 0 || list > 5)
        return nullptr;
    return LocalDataModule->GetQuery(list)->Query();
}

void TComplQuestionEditorForm::setUpTaskLists()
{
    const auto setUp = [](TDBExtGrid* grid, const char* idField, const char* queried) {
        grid->RecordIdFieldName = QString::fromLatin1(idField);
        grid->DefaultQueriedFields = QString::fromLatin1(queried);
        grid->DynamicQueryFields = true;
        grid->DefaultSettingsPath = grid->objectName();
    };
    setUp(MainTasksGrid, "T.TASK_ID", kTasksQueried);
    setUp(AddTasksGrid, "T.TASK_ID", kTasksQueried);
    setUp(MainExecutivesGrid, "TASK_PART_ID", kMainExecutivesQueried);
    setUp(AddExecutivesGrid, "TASK_PART_ID", kAddExecutivesQueried);
    setUp(MainGuiltiesGrid, "P.TASK_PART_ID", kGuiltiesQueried);
    setUp(AddGuiltiesGrid, "P.TASK_PART_ID", kGuiltiesQueried);
    addListColumns(MainTasksGrid, kTaskColumns, nullptr);
    addListColumns(AddTasksGrid, kTaskColumns, nullptr);
    addListColumns(MainExecutivesGrid, kExecutiveColumns, nullptr);
    addListColumns(AddExecutivesGrid, kExecutiveColumns, "P.");
    addListColumns(MainGuiltiesGrid, kGuiltyColumns, "P.");
    addListColumns(AddGuiltiesGrid, kGuiltyColumns, "P.");
    for (TDBExtGrid* grid : {MainTasksGrid, AddTasksGrid}) {
        grid->FindColumn(QStringLiteral("TASK_DATE"))->SetCanBeHide(false);
        grid->FindColumn(QStringLiteral("TASK_OFFICIAL"))->SetCanBeHide(false);
    }
    for (TDBExtGrid* grid : {MainGuiltiesGrid, AddGuiltiesGrid}) {
        grid->FindColumn(QStringLiteral("TASK_OFFICIAL"))->IdFieldName = QStringLiteral("P.TASK_OFFICIAL_ID");
        grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    setUpCodedColumns();
    if (!LocalDataModule)
        return;
    for (int list = 0; list < 6; ++list)
        ListGrid(list)->SetDataSet(ListQuery(list));
    // The executives follow the task under the cursor.
    ListQuery(0)->AfterScroll = [this](TIBQuery*) { reopenExecutives(1); };
    ListQuery(3)->AfterScroll = [this](TIBQuery*) { reopenExecutives(4); };
}

void TComplQuestionEditorForm::showTaskContent(int tasksList)
{
    TIBQuery* tasks = ListQuery(tasksList);
    TLazyMemo* memo = tasksList == 0 ? MainTaskContentMemo : AddTaskContentMemo;
    const TField* content =
        tasks && tasks->Active() && !tasks->IsEmpty() ? tasks->FindField(QStringLiteral("TASK_CONTENT")) : nullptr;
    memo->setPlainText(content && !content->IsNull() ? content->AsString() : QString());
}

void TComplQuestionEditorForm::reopenExecutives(int list)
{
    TIBQuery* master = ListQuery(list - 1);
    TIBQuery* detail = ListQuery(list);
    if (master)
        showTaskContent(list - 1);
    if (!master || !detail || detail->SQL().join(QString()).trimmed().isEmpty())
        return;
    detail->Close();
    const bool current = master->Active() && !master->IsEmpty();
    detail->ParamByName(QStringLiteral("TASK_ID"))
        .SetValue(current ? master->FieldByName(QStringLiteral("TASK_ID")).Value() : Variant::Null());
    detail->Open();
    ListGrid(list)->SyncCurrentRecord();
}

QString TComplQuestionEditorForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                                 TFilterConditions, TJoins, const QString& extraCondition)
{
    const int list = queryKind.List();
    TDBExtGrid* grid = ListGrid(list);
    if (!grid)
        return {};
    const TQueryOperation operation = queryKind.Operation();
    const bool ordered = orderBy == TOrderBy::With;
    const QString order = ordered ? QStringLiteral(" ") + grid->GetOrderByClause() : QString();
    switch (list) {
    case 0:
    case 3: {
        if (operation == TQueryOperation::Delete)
            return QStringLiteral("DELETE FROM TASKS T ")
                   + MakeInCondition(QStringLiteral("WHERE"), grid->RecordIdFieldName, grid->GetSelectedIds());
        if (operation != TQueryOperation::List && operation != TQueryOperation::RowRefresh)
            return {};
        QString text = QStringLiteral("SELECT ") + fields
                       + QStringLiteral(" FROM COMPL$GETDOCUMENTTASKSLIST(1,:DOC_ID,:FIRST_OFFICIAL_ID,:TASK_SUBTYPE) T");
        if (operation == TQueryOperation::RowRefresh)
            return text + QStringLiteral(" WHERE ") + grid->RecordIdFieldName + QStringLiteral("=:")
                   + ExtractFieldAlias(grid->RecordIdFieldName);
        if (!extraCondition.trimmed().isEmpty())
            text += QStringLiteral(" WHERE (") + extraCondition + QStringLiteral(")");
        return text + order;
    }
    case 1:
    case 4:
    {
        const QString text = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM TASK_PARTS_VIEW P")
                             + QString::fromLatin1(kPartsJoins) + QStringLiteral(" WHERE ");
        if (operation == TQueryOperation::RowRefresh)
            return text + QStringLiteral("P.TASK_ID=:TASK_ID AND P.TASK_PART_ID=:TASK_PART_ID");
        if (operation != TQueryOperation::List)
            return {};
        return text + QStringLiteral("P.TASK_ID=:TASK_ID") + order;
    }
    default:
        if (operation != TQueryOperation::List)
            return {};
        return QStringLiteral("SELECT ") + fields
               + QStringLiteral(" FROM LINKS L LEFT JOIN TASK_PARTS_VIEW P ON P.TASK_ID=L.CHILD_TASK_ID")
               + QString::fromLatin1(kPartsJoins)
               + QStringLiteral(" WHERE L.LINK_TYPE=105 AND L.PARENT_COMPL_QUESTION_ID=:COMPLQUESTIONID AND "
                                "P.TASK_STAGE_TYPE=5 AND G.IS_GUILT=1 AND P.TASK_SUBTYPE=:TASKSUBTYPE")
               + order;
    }
}

void TComplQuestionEditorForm::SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant&, const Variant&)
{
    switch (queryKind.List()) {
    case 0:
    case 3:
        query->ParamByName(QStringLiteral("DOC_ID")).SetValue(question_.Id);
        query->ParamByName(QStringLiteral("FIRST_OFFICIAL_ID")).SetValue(question_.FIRST_OFFICIAL_ID.Key);
        query->ParamByName(QStringLiteral("TASK_SUBTYPE")).SetAsInteger(queryKind.List() == 0 ? 1 : 2);
        break;
    case 2:
    case 5:
        query->ParamByName(QStringLiteral("COMPLQUESTIONID")).SetValue(question_.Id);
        query->ParamByName(QStringLiteral("TASKSUBTYPE")).SetAsInteger(queryKind.List() == 2 ? 1 : 2);
        break;
    default: break;
    }
}

void TComplQuestionEditorForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool rebuild)
{
    if (!LocalDataModule)
        return;
    const int page = QuestionPages->currentIndex();
    if (page == kMainPage || page == kAddControlPage) {
        const int tasks = page == kMainPage ? 0 : 3;
        TIBQuery* master = ListQuery(tasks);
        TIBQuery* detail = ListQuery(tasks + 1);
        TDBExtGrid* tasksGrid = ListGrid(tasks);
        TDBExtGrid* executivesGrid = ListGrid(tasks + 1);
        if (rebuild) {
            master->AfterScroll = nullptr;
            master->Close();
            detail->Close();
            const QString fields = tasksGrid->GetQueryFields();
            const TQueryKind kind(TQueryOperation::List, tasks);
            master->SetSQLText(BuildQueryText(fields, TOrderBy::With, kind, TFilterConditions::With, TJoins::All, {}));
            master->RefreshSQL() = QStringList{
                BuildQueryText(fields, TOrderBy::Without, kind.RowRefresh(), TFilterConditions::With, TJoins::All, {})};
            SetQueryParams(master, kind, Variant(), Variant());
            const QString partFields = executivesGrid->GetQueryFields();
            const TQueryKind partKind(TQueryOperation::List, tasks + 1);
            detail->SetSQLText(
                BuildQueryText(partFields, TOrderBy::With, partKind, TFilterConditions::With, TJoins::All, {}));
            detail->RefreshSQL() = QStringList{BuildQueryText(partFields, TOrderBy::Without, partKind.RowRefresh(),
                                                              TFilterConditions::With, TJoins::All, {})};
            master->Open();
            if (!master->IsEmpty() && !key.IsEmptyOrNull())
                master->Locate(QStringLiteral("TASK_ID"), key);
            master->AfterScroll = [this, tasks](TIBQuery*) { reopenExecutives(tasks + 1); };
            reopenExecutives(tasks + 1);
        } else {
            master->Refresh();
            if (currentList_ == tasks + 1) {
                detail->Refresh();
                showTaskContent(tasks);
            } else {
                reopenExecutives(tasks + 1);
            }
        }
        tasksGrid->SyncCurrentRecord();
        executivesGrid->SyncCurrentRecord();
    } else if (page == kResultsPage || page == kAddControlResultPage) {
        const int list = page == kResultsPage ? 2 : 5;
        TIBQuery* q = ListQuery(list);
        q->Close();
        const TQueryKind kind(TQueryOperation::List, list);
        q->SetSQLText(BuildQueryText(ListGrid(list)->GetQueryFields(), TOrderBy::With, kind, TFilterConditions::With,
                                     TJoins::All, {}));
        SetQueryParams(q, kind, Variant(), Variant());
        q->Open();
        ListGrid(list)->SyncCurrentRecord();
    }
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
    if (list < 0 || list > 5 || (list == 0 && !ExecutionCheckBox->isChecked())
        || (list == 2 && !MainCloseCheckBox->isChecked()) || (list == 3 && !IsAddControlBox->isChecked())
        || (list == 5 && !FinalCloseCheckBox->isChecked()) || (list == 1 && !ExecutionCheckBox->isChecked())
        || (list == 4 && !IsAddControlBox->isChecked())) {
        dropAll();
        return;
    }
    if (!SupportedActions.Contains<TDBFRecordsCount>())
        SupportedActions.Add<TDBFRecordsCount>();
    if (list == 2 || list == 5) {
        SupportedActions.Remove<TDBFAddRecord>().Remove<TDBFEditRecord>().Remove<TDBFDeleteRecord>();
        return;
    }
    // Tasks are added only to the tasks list of the control the question is under, and only by
    // a user who may create them; the state follows the list and the phase every time.
    const std::int32_t phase = question_.COMPL_QUESTION_FILLING_PHASE;
    const bool mayAdd = (complaint().ACCESS_RIGHTS & 0x40u) != 0
                        && ((list == 0 && phase == 1) || (list == 3 && phase == 3));
    if (mayAdd) {
        if (!SupportedActions.Contains<TDBFAddRecord>())
            SupportedActions.Add<TDBFAddRecord>();
    } else {
        SupportedActions.Remove<TDBFAddRecord>();
    }
    TIBQuery* q = ListQuery(list);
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
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || !serviceQuery_ || currentList_ > 5)
        return;
    TIBQuery* q = serviceQuery_->Query();
    const TQueryKind kind(TQueryOperation::List, currentList_);
    try {
        q->Close();
        q->SetSQLText(BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without, kind,
                                     TFilterConditions::Without, TJoins::OfVisibleColumns, QString()));
        if (currentList_ == 1 || currentList_ == 4) {
            TIBQuery* master = ListQuery(currentList_ - 1);
            q->ParamByName(QStringLiteral("TASK_ID"))
                .SetValue(master->Active() && !master->IsEmpty() ? master->FieldByName(QStringLiteral("TASK_ID")).Value()
                                                                 : Variant::Null());
        } else {
            SetQueryParams(q, kind, Variant(), Variant());
        }
        q->Open();
        auto* report = static_cast<TDBFCustomLocalReportAction*>(action);
        report->FormatMessage({Variant::FromInt64(q->FieldByName(QStringLiteral("RESULT")).AsInt64())});
        q->Close();
        report->SetMessageReady(true);
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, kCardCode, this, {}, true);
    }
}

QString TComplQuestionEditorForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("ComplQuestionEditor"), !forSaving);
}

namespace {

// The window's layout values: the extent of the first pane of each splitter, in design pixels.
struct TPaneValue {
    const char* name;
    QSplitter* TComplQuestionEditorForm::*splitter;
};
const TPaneValue kPaneValues[] = {
    {"TopQuestionHeight", &TComplQuestionEditorForm::MainPageSplitter},
    {"MainGridsHeight", &TComplQuestionEditorForm::MainGridsSplitter},
    {"MainTasksWidth", &TComplQuestionEditorForm::MainTasksGridsPanel},
    {"AddGridsHeight", &TComplQuestionEditorForm::AddGridsSplitter},
    {"AddTasksWidth", &TComplQuestionEditorForm::AddTasksGridsPanel},
};

int firstPaneExtent(const QSplitter* splitter)
{
    const QWidget* pane = splitter->widget(0);
    return splitter->orientation() == Qt::Horizontal ? pane->width() : pane->height();
}

} // namespace

QSplitter* TComplQuestionEditorForm::splitter(Qt::Orientation orientation, const char* name, QWidget* first,
                                              QWidget* second, int firstStretch, int secondStretch)
{
    auto* s = new QSplitter(orientation);
    s->setObjectName(QString::fromLatin1(name));
    s->setChildrenCollapsible(false);
    s->addWidget(first);
    s->addWidget(second);
    s->setStretchFactor(0, firstStretch);
    s->setStretchFactor(1, secondStretch);
    s->installEventFilter(this);
    return s;
}

// Gives the first pane `size` (never below its minimum) and the second the rest of the splitter.
// A splitter that has not shown yet has no real size to share: it takes the size when it shows.
void TComplQuestionEditorForm::setFirstPaneExtent(QSplitter* splitter, int size)
{
    const QWidget* pane = splitter->widget(0);
    size = std::max(size, splitter->orientation() == Qt::Horizontal ? pane->minimumWidth() : pane->minimumHeight());
    if (!laidOut_.contains(splitter)) {
        pendingExtents_.insert(splitter, size);
        return;
    }
    const QList<int> sizes = splitter->sizes();
    splitter->setSizes({size, std::max(sizes.value(0) + sizes.value(1) - size, 0)});
}

void TComplQuestionEditorForm::LoadSettings(TBaseRegistryController* store)
{
    if (!store && GetSettingsPath(false).isEmpty())
        return;
    TDBExtForm::LoadSettings(store);
    {
        const TFormSettingsStore s(*this, store, false);
        if (s && (GetSaveFlags() & sfSize)) {
            for (const TPaneValue& v : kPaneValues) {
                const QString name = QString::fromLatin1(v.name);
                std::int32_t value = 0;
                if (s->ValueExists(name) && s->ReadIntegerDef(name, value, 0))
                    setFirstPaneExtent(this->*v.splitter, ScaleValue(value));
            }
        }
    }
    UpdateControlStates();
}

void TComplQuestionEditorForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    if (!flags || (!store && GetSettingsPath(true).isEmpty()))
        return;
    TDBExtForm::SaveSettings(flags, store);
    const TFormSettingsStore s(*this, store, true);
    if (!s || !(flags & sfSize))
        return;
    for (const TPaneValue& v : kPaneValues) {
        const QSplitter* splitter = this->*v.splitter;
        // A page never shown keeps the value it was given, or writes none.
        const int extent = laidOut_.contains(splitter) ? firstPaneExtent(splitter) : pendingExtents_.value(splitter, -1);
        if (extent >= 0)
            s->WriteInteger(QString::fromLatin1(v.name), UnscaleValue(extent));
    }
}

void TComplQuestionEditorForm::SetSettings(const TDBExtFormSettings& settings)
{
    TDBExtForm::SetSettings(settings);
    Settings.AutoDataQuery = true;
    SaveFlags &= std::uint8_t(~(0x01 | 0x04 | 0x20));
}

bool TComplQuestionEditorForm::LockCurrentTask()
{
    if (!serviceQuery_)
        return false;
    TIBQuery* tasks = ListQuery(QuestionPages->currentIndex() == kMainPage ? 0 : 3);
    TIBQuery* q = serviceQuery_->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT * FROM COMPL$LOCKTASK(:TASKID)"));
        q->ParamByName(QStringLiteral("TASKID"))
            .SetValue(tasks->Active() && !tasks->IsEmpty() ? tasks->FieldByName(QStringLiteral("TASK_ID")).Value()
                                                           : Variant::Null());
        q->Open();
        if (q->Eof() || q->FieldByName(QStringLiteral("TASK_ID")).IsNull()) {
            ShowMessageBox(this, Asr::_msgRecordNotExists, MB_OK | MB_ICONWARNING);
            return false;
        }
        return true;
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, kCardCode, this, {}, true);
        return false;
    }
}

void TComplQuestionEditorForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (actionClass == TDBActionClass(typeid(TDBFRecordActionsList))) {
        auto* grid = qobject_cast<TDBExtGrid*>(QApplication::focusWidget());
        if (!grid || !LocalDataModule)
            return;
        TUserActionsFilter filter;
        filter.ObjectName = grid == MainTasksGrid || grid == AddTasksGrid ? QStringLiteral("TASKS")
                                                                          : QStringLiteral("TASK_PARTS");
        grid->GetRecordId(filter.RecordId);
        OpenWindowByCode(wcUserActions, this, true, &filter, LocalDataModule->GetTransaction(), nullptr, false);
        return;
    }
    const bool deleting = actionClass == TDBActionClass(typeid(TDBFDeleteRecord));
    const bool adding = actionClass == TDBActionClass(typeid(TDBFAddRecord));
    if (!deleting && !adding && actionClass != TDBActionClass(typeid(TDBFEditRecord)))
        return;
    const int page = QuestionPages->currentIndex();
    if (page != kMainPage && page != kAddControlPage)
        return;
    const int list = page == kMainPage ? 0 : 3;
    if (deleting)
        deleteTasks(list);
    else
        editTask(list, adding);
}

void TComplQuestionEditorForm::deleteTasks(int list)
{
    const std::int32_t remembered = currentList_;
    currentList_ = list;
    TDBExtGrid* grid = ListGrid(list);
    const QString ids = grid->GetSelectedIds();
    if (ids.trimmed().isEmpty())
        return;
    const bool several = ids.contains(u',');
    if (GetApplicationSettings().Confirmations.DeleteRecord
        && ShowMessageBox(this, several ? _strTaskMDC : _strTaskDC, kAsk) != IDYES)
        return;
    TIBQuery* q = serviceQuery_->Query();
    const TQueryKind kind(TQueryOperation::List, list);
    try {
        q->Close();
        q->SetSQLText(BuildQueryText(
            QStringLiteral("SUM(T.IS_LINKED) AS LINKED,SUM(T.IS_ACCEPT_BY_EXECUTIVE) AS ACCEPT_BY_EXECUTIVE,"
                           "SUM(IIF(BIN_AND(T.ACCESS_RIGHTS,:DEL_RIGHT)=:DEL_RIGHT,0,1)) AS CANTDELETE"),
            TOrderBy::Without, kind, TFilterConditions::Without, TJoins::OfVisibleColumns,
            MakeInCondition(QString(), QStringLiteral("T.TASK_ID"), ids)));
        SetQueryParams(q, kind, Variant(), Variant());
        q->ParamByName(QStringLiteral("DEL_RIGHT")).SetAsInteger(8);
        q->Open();
        const auto sum = [q](const char* name) {
            const TField& field = q->FieldByName(QString::fromLatin1(name));
            return field.IsNull() ? 0 : field.AsInteger();
        };
        const int linked = sum("LINKED") + sum("ACCEPT_BY_EXECUTIVE");
        const int cantDelete = sum("CANTDELETE");
        q->Close();
        if (linked != 0 || cantDelete != 0) {
            ShowMessageBox(this, linked != 0 ? (several ? _strTaskEM2 : _strTaskEM1) : (several ? _strTaskEM7 : _strTaskEM6),
                           kRefuse);
            SetCurrentList(remembered);
            return;
        }
    } catch (const EIBError& e) {
        q->Close();
        SetCurrentList(remembered);
        ProcessDatabaseError(LocalDataModule, e, kCardCode, this, {}, true);
        return;
    }
    try {
        q->SetSQLText(BuildQueryText(QString(), TOrderBy::Without, TQueryKind(TQueryOperation::Delete, list),
                                     TFilterConditions::Without, TJoins::OfVisibleColumns, QString()));
        q->ExecSQL();
        q->Close();
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, errorCode(), this, {}, true);
        return;
    }
    question_.Changed = true;
    RefreshRecords(Variant(), nullptr, true);
    UpdateControlStates();
}

void TComplQuestionEditorForm::editTask(int list, bool adding)
{
    const std::int32_t remembered = currentList_;
    currentList_ = list;
    TDBExtGrid* grid = ListGrid(list);
    grid->clearSelection();
    if (!CheckQuestionData(1, list == 0 ? 3 : 4))
        return;
    TIBQuery* tasks = ListQuery(list);
    const bool empty = !tasks->Active() || tasks->IsEmpty();
    TTaskData task;
    task.FDocDate = complaint().COMPLAINT_DATE;
    // The task record names the appeal as its document and the question as the part the task is
    // given on (and linked to).
    task.FDocumentId = complaint().Id;
    task.FDocPartId = question_.Id;
    task.FDocDesiredExecuteDate = question_.DESIRED_CONSIDERATION_DATE;
    task.FFirstOfficial = question_.FIRST_OFFICIAL_ID;
    task.FDocFirstOfficialDate = question_.FIRST_OFFICIAL_DATE;
    task.FJournal = journal();
    if (list == 3)
        task.SetControlKind(TaskAdditionalControl);
    if (adding) {
        if (empty)
            task.FManager = question_.FIRST_OFFICIAL_ID;
        else
            task.SetTaskType(ttSubordinate);
    } else {
        if (empty || !LockCurrentTask())
            return;
        task.Id = tasks->FieldByName(QStringLiteral("TASK_ID")).Value();
        const std::int64_t rights = tasks->FieldByName(QStringLiteral("ACCESS_RIGHTS")).AsInteger();
        // A task whose control is over (main control past phase 1, additional past phase 3)
        // is edited with its control inactive.
        const std::int32_t phase = question_.COMPL_QUESTION_FILLING_PHASE;
        const std::int32_t kind = tasks->FieldByName(QStringLiteral("TASK_SUBTYPE")).AsInteger();
        task.FControlInactive = (kind == TaskMainControl && phase != 1) || (kind == TaskAdditionalControl && phase != 3);
        task.ReadOnly = (complaint().ACCESS_RIGHTS & 0x40u) ? (rights & 4) == 0 : true;
    }
    task.SaveOriginal();
    if (!SetTaskStateSavepoint())
        return;
    bool shown = false;
    try {
        shown = runUnderTaskSavepoint(
            [&] { return ShowTaskEditor(task, this, Database, Transaction) == 1 && task.IsModified(); });
    } catch (...) {
        SetCurrentList(remembered);
        throw;
    }
    if (!shown) {
        SetCurrentList(remembered);
        return;
    }
    question_.Changed = true;
    RefreshRecords(task.Id, nullptr, true);
    UpdateControlStates();
}

bool TComplQuestionEditorForm::runUnderTaskSavepoint(const std::function<bool()>& show)
{
    if (!SetTaskStateSavepoint())
        return false;
    const auto rollback = [this](bool tell) {
        savepointSet_ = false;
        try {
            serviceQuery_->Rollback(savepointName_, false);
        } catch (const EIBError& e) {
            if (tell)
                ProcessDatabaseError(LocalDataModule, e, kCardCode, this, {}, true);
        }
    };
    bool accepted = false;
    try {
        accepted = show();
    } catch (...) {
        // Whatever the window wrote before it failed is taken back before the failure is told.
        rollback(false);
        throw;
    }
    if (!accepted) {
        rollback(true);
        return false;
    }
    try {
        serviceQuery_->Commit(savepointName_, false);
        savepointSet_ = false;
    } catch (const EIBError& e) {
        rollback(false);
        ProcessDatabaseError(LocalDataModule, e, kCardCode, this, {}, true);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Stage actions.

namespace {

const ResourceString _strTaskStagesList{kContext, "Хід виконання доручення"};
const ResourceString _strTaskStagesListHint{kContext, "Перелік етапів виконання доручення"};
const ResourceString _strChangeStageAsExecutive{kContext, "Змінити етап - виконавець"};
const ResourceString _strChangeStageAsExecutiveHint{
    kContext, "Змінити поточнний етап виконання доручення в якості виконавця"};
const ResourceString _strChangeStageAsManager{kContext, "Змінити етап - керівник"};
const ResourceString _strChangeStageAsManagerHint{kContext,
                                                  "Змінити поточнний етап виконання доручення в якості керівника"};
const ResourceString _strTaskStageChanged{kContext, "Етап доручення було змінено іншим користувачем."};

std::int64_t intOf(const TField& field)
{
    return field.IsNull() ? 0 : field.AsInt64();
}

} // namespace

void TComplQuestionEditorForm::setUpStageActions()
{
    const auto make = [this](const char* name, const ResourceString& caption, const ResourceString& hint,
                             const QKeySequence& keys, int tag) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(hint);
        action->setShortcut(keys);
        action->setData(tag);
        addAction(action);
        return action;
    };
    acTaskStagesList = make("acTaskStagesList", _strTaskStagesList, _strTaskStagesListHint, QKeySequence(Qt::Key_F7), 0);
    acChangeStageAsExecutive = make("acChangeStageAsExecutive", _strChangeStageAsExecutive,
                                    _strChangeStageAsExecutiveHint, QKeySequence(QStringLiteral("Shift+Ctrl+E")), 1);
    acChangeStageAsManager = make("acChangeStageAsManager", _strChangeStageAsManager, _strChangeStageAsManagerHint,
                                  QKeySequence(QStringLiteral("Shift+Ctrl+M")), 0);
    connect(acTaskStagesList, &QAction::triggered, this, [this] {
        UpdateStageActions();
        if (acTaskStagesList->isEnabled())
            RunUserAction(this, [this] { TaskStagesListExecute(); });
    });
    for (QAction* action : {acChangeStageAsExecutive, acChangeStageAsManager})
        connect(action, &QAction::triggered, this, [this, action] {
            UpdateStageActions();
            if (action->isEnabled())
                RunUserAction(this, [this, action] { ChangeStateExecute(action); });
        });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        focusMoved(now);
        UpdateStageActions();
    });
    UpdateStageActions();
}

void TComplQuestionEditorForm::setUpRecordActions()
{
    acAddRecord = new TDBFAddRecord(this);
    acEditRecord = new TDBFEditRecord(this);
    acDeleteRecord = new TDBFDeleteRecord(this);
    acRecordActionsList = new TDBFRecordActionsList(this);
    acRecordsCount = new TDBFRecordsCount(this);
    acRefreshRecords = new TDBFRefreshRecords(this);
    acSaveSettings = new TDBFSaveSettings(this);
    acResetSettings = new TDBFResetSettings(this);
    acActivateDataGrid = new TDBFActivateDataGrid(this);
    for (TDBFCustomAction* action : std::initializer_list<TDBFCustomAction*>{
             acAddRecord, acEditRecord, acDeleteRecord, acRecordActionsList, acRecordsCount, acRefreshRecords,
             acSaveSettings, acResetSettings, acActivateDataGrid}) {
        action->SetTargetForm(this);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    acActivateDataGrid->setShortcuts({QKeySequence(QStringLiteral("Ctrl+L")), QKeySequence(QStringLiteral("Shift+Ctrl+L"))});
    acColManager = new TDBGColManagerAction(this);
    acSortManager = new TDBGSortManagerAction(this);
    acColManager->HelpContext = 1013;
    acSortManager->HelpContext = 1023;
    for (TDBGActions* action : std::initializer_list<TDBGActions*>{acColManager, acSortManager}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }

    // Each list's own commands, then those every list has.
    const QList<QAction*> common = {nullptr,       acRecordActionsList, nullptr, acRecordsCount, nullptr,
                                    acSortManager, acColManager,        nullptr, acRefreshRecords};
    const auto menu = [this, &common](const char* name, const QList<QAction*>& own) {
        auto* m = new QMenu(this);
        m->setObjectName(QString::fromLatin1(name));
        for (QAction* action : own + common) {
            if (action)
                m->addAction(action);
            else
                m->addSeparator();
        }
        return m;
    };
    TasksPopupMenu = menu("TasksPopupMenu", {acAddRecord, acEditRecord, acDeleteRecord, nullptr, acChangeStageAsManager});
    ExecutivesPopupMenu =
        menu("ExecutivesPopupMenu", {acTaskStagesList, nullptr, acChangeStageAsManager, acChangeStageAsExecutive});
    GuiltiesPopupMenu = menu("GuiltiesPopupMenu", {acTaskStagesList});
    for (int list = 0; list < 6; ++list) {
        TDBExtGrid* grid = ListGrid(list);
        QMenu* popup = list == 0 || list == 3 ? TasksPopupMenu : list == 1 || list == 4 ? ExecutivesPopupMenu
                                                                                        : GuiltiesPopupMenu;
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(grid, &QWidget::customContextMenuRequested, this, [this, grid, popup](const QPoint& at) {
            if (!grid->hasFocus())
                grid->setFocus(Qt::MouseFocusReason);
            focusMoved(grid);
            TDBFCustomAction::UpdateAll();
            UpdateStageActions();
            for (TDBGActions* action : std::initializer_list<TDBGActions*>{acColManager, acSortManager})
                action->UpdateTarget(grid);
            popup->popup(grid->viewport()->mapToGlobal(at));
        });
        // A double click edits the task, in the tasks and executives lists alike.
        if (popup != GuiltiesPopupMenu)
            connect(grid, &QAbstractItemView::doubleClicked, this, [this] {
                TDBFCustomAction::UpdateAll();
                if (acEditRecord->isEnabled())
                    acEditRecord->trigger();
            });
    }
    TDBFCustomAction::UpdateAll();
}

void TComplQuestionEditorForm::focusMoved(QWidget* now)
{
    if (!now || now->window() != this || loading_ || changingPage_)
        return;
    std::int32_t list = 6;
    const std::pair<QWidget*, std::int32_t> areas[] = {
        {MainExecutivesGrid, 1}, {AddExecutivesGrid, 4}, {MainTabSheet, 0},
        {ResultsTabSheet, 2},   {AddControlTabSheet, 3}, {AddControlResultTabSheet, 5}};
    for (const auto& [area, areaList] : areas)
        if (area == now || area->isAncestorOf(now)) {
            list = areaList;
            break;
        }
    if (list == currentList_)
        return;
    if (list == 6)
        dropRecordActions();
    else
        SetCurrentList(list);
}

bool TComplQuestionEditorForm::TaskStagesListAllowed() const
{
    const int page = QuestionPages->currentIndex();
    const int list = page == kMainPage ? 1 : page == kResultsPage ? 2 : page == kAddControlPage ? 4
                   : page == kAddControlResultPage ? 5 : -1;
    if (list < 0 || currentList_ != list)
        return false;
    TIBQuery* q = ListQuery(list);
    return q && q->Active() && !q->IsEmpty();
}

bool TComplQuestionEditorForm::ChangeStateAllowed(QAction* action) const
{
    auto* grid = qobject_cast<TDBExtGrid*>(focusWidget());
    if (!action || !grid)
        return false;
    const int tag = action->data().toInt();
    int list = -1;
    for (int i : {0, 1, 3, 4})
        if (ListGrid(i) == grid)
            list = i;
    if (list < 0 || ((list == 0 || list == 3) && tag != 0))
        return false;
    TIBQuery* q = ListQuery(list);
    if (!q || !q->Active() || q->IsEmpty() || intOf(q->FieldByName(QStringLiteral("IS_LOCKED_BY_CHILD"))) != 0)
        return false;
    const std::int32_t phase = question_.COMPL_QUESTION_FILLING_PHASE;
    if ((list < 3 && phase != 1) || (list >= 3 && phase != 3))
        return false;
    return intOf(q->FieldByName(tag == 1 ? QStringLiteral("CX_EXECUTIVE_TASK_STAGES_MAP")
                                         : QStringLiteral("CX_MANAGER_TASK_STAGES_MAP")))
           != 0;
}

void TComplQuestionEditorForm::UpdateStageActions()
{
    if (!acTaskStagesList)
        return;
    acTaskStagesList->setEnabled(TaskStagesListAllowed());
    acChangeStageAsExecutive->setEnabled(ChangeStateAllowed(acChangeStageAsExecutive));
    acChangeStageAsManager->setEnabled(ChangeStateAllowed(acChangeStageAsManager));
}

void TComplQuestionEditorForm::TaskStagesListExecute()
{
    TIBQuery* q = ListQuery(currentList_);
    if (!q || !q->Active() || q->IsEmpty())
        return;
    TTaskStagesFilter filter(nullptr, false);
    filter.LoadTaskHeader = true;
    filter.IgnoreClosedDocs = true;
    filter.TaskData.Key = q->FieldByName(QStringLiteral("TASK_ID")).Value();
    filter.TaskData.SetValue(7, q->FieldByName(QStringLiteral("TASK_PART_ID")).Value());
    const int page = QuestionPages->currentIndex();
    const std::int32_t phase = question_.COMPL_QUESTION_FILLING_PHASE;
    filter.ReadOnly = page == kResultsPage || page == kAddControlResultPage || (page == kMainPage && phase != 1)
                      || (page == kAddControlPage && phase != 3);
    const bool changed = runUnderTaskSavepoint([&] {
        OpenWindowByCode(wcTaskStagesList, this, true, &filter, LocalDataModule->GetTransaction(), nullptr, false);
        return filter.Changed;
    });
    if (changed) {
        question_.Changed = true;
        RefreshRecords(Variant(), this, false);
    }
}

void TComplQuestionEditorForm::ChangeStateExecute(QAction* action)
{
    if (!action || !serviceQuery_ || !LockCurrentTask())
        return;
    const bool additional = QuestionPages->currentIndex() != kMainPage;
    const int tasksList = additional ? 3 : 0;
    const bool asExecutive = action->data().toInt() == 1;
    TTaskStageData stage;
    stage.FOnLineAccounting = usesTimes();
    TIBQuery* q = serviceQuery_->Query();
    // Reads the row again; a row that another user moved on is told and the lists are read
    // again; false when nothing may be chosen any more.
    const auto fresh = [&](TIBQuery* row, const QString& mapField) {
        if (intOf(q->FieldByName(QStringLiteral("TASK_STAGE_TYPE"))) == intOf(row->FieldByName(QStringLiteral("TASK_STAGE_TYPE")))
            && intOf(q->FieldByName(mapField)) == intOf(row->FieldByName(mapField)))
            return true;
        ShowMessageBox(this, _strTaskStageChanged, MB_OK | MB_ICONWARNING);
        RefreshRecords(Variant(), this, false);
        return intOf(q->FieldByName(mapField)) != 0;
    };
    try {
        if (currentList_ == 1 || currentList_ == 4) {
            TIBQuery* row = ListQuery(currentList_);
            stage.FAsExecutive = asExecutive;
            q->Close();
            q->SetSQLText(BuildQueryText(
                QStringLiteral("P.TASK_ID,P.TASK_PART_ID,P.TASK_OFFICIAL_ID,P.TASK_OFFICIAL,P.EXECUTIVE_CLASS,"
                               "P.TASK_EXECUTIVE_ID,P.TASK_EXECUTIVE_NAME,P.TASK_PART_PARAMS,P.TASK_STAGE_TYPE,"
                               "AR.CX_MANAGER_TASK_STAGES_MAP,AR.CX_MANAGER_TERM_CHANGES_MAP,AR.MANAGER_TS_DATE_RESTRICTION,"
                               "AR.CX_EXECUTIVE_TASK_STAGES_MAP,AR.EXECUTIVE_TS_DATE_RESTRICTION"),
                TOrderBy::Without, TQueryKind(TQueryOperation::RowRefresh, tasksList + 1), TFilterConditions::Without,
                TJoins::All, QString()));
            q->ParamByName(QStringLiteral("TASK_ID")).SetValue(row->FieldByName(QStringLiteral("TASK_ID")).Value());
            q->ParamByName(QStringLiteral("TASK_PART_ID"))
                .SetValue(row->FieldByName(QStringLiteral("TASK_PART_ID")).Value());
            q->Open();
            const QString mapField =
                asExecutive ? QStringLiteral("CX_EXECUTIVE_TASK_STAGES_MAP") : QStringLiteral("CX_MANAGER_TASK_STAGES_MAP");
            if (q->Eof() || !fresh(row, mapField)) {
                q->Close();
                return;
            }
            if (asExecutive) {
                stage.FExecutiveClass = int(intOf(q->FieldByName(QStringLiteral("EXECUTIVE_CLASS"))));
                stage.FActor.Key = q->FieldByName(QStringLiteral("TASK_EXECUTIVE_ID")).Value();
                stage.FActor.SetValue(0, q->FieldByName(QStringLiteral("TASK_EXECUTIVE_NAME")).Value());
                stage.FPartFlags = int(intOf(q->FieldByName(QStringLiteral("TASK_PART_PARAMS"))));
                stage.FDateRestriction =
                    TDateRestriction(std::uint32_t(intOf(q->FieldByName(QStringLiteral("EXECUTIVE_TS_DATE_RESTRICTION")))));
            } else {
                stage.FActor.Key = q->FieldByName(QStringLiteral("TASK_OFFICIAL_ID")).Value();
                stage.FActor.SetValue(0, q->FieldByName(QStringLiteral("TASK_OFFICIAL")).Value());
                stage.FTermChangesMap = TTaskStagesMap(intOf(q->FieldByName(QStringLiteral("CX_MANAGER_TERM_CHANGES_MAP"))));
                stage.FDateRestriction =
                    TDateRestriction(std::uint32_t(intOf(q->FieldByName(QStringLiteral("MANAGER_TS_DATE_RESTRICTION")))));
            }
            stage.FStagesMap = TTaskStagesMap(intOf(q->FieldByName(mapField)));
            stage.FTaskIds = q->FieldByName(QStringLiteral("TASK_ID")).AsString();
            stage.FTaskPartIds = q->FieldByName(QStringLiteral("TASK_PART_ID")).AsString();
            stage.FRegJournalIds = complaint().RegJournalParams.Id.ToString();
            q->Close();
        } else {
            TIBQuery* row = ListQuery(tasksList);
            stage.FExecutiveClass = 1;
            const TQueryKind kind = TQueryKind(TQueryOperation::List, tasksList).RowRefresh();
            q->Close();
            q->SetSQLText(BuildQueryText(
                QStringLiteral("TASK_STAGE_TYPE,CX_MANAGER_TASK_STAGES_MAP,CX_MANAGER_TERM_CHANGES_MAP,"
                               "MANAGER_TS_DATE_RESTRICTION"),
                TOrderBy::Without, kind, TFilterConditions::Without, TJoins::All, QString()));
            SetQueryParams(q, TQueryKind(TQueryOperation::List, tasksList), Variant(), Variant());
            q->ParamByName(QStringLiteral("TASK_ID")).SetValue(row->FieldByName(QStringLiteral("TASK_ID")).Value());
            q->Open();
            if (q->Eof() || !fresh(row, QStringLiteral("CX_MANAGER_TASK_STAGES_MAP"))) {
                q->Close();
                return;
            }
            stage.FStagesMap = TTaskStagesMap(intOf(q->FieldByName(QStringLiteral("CX_MANAGER_TASK_STAGES_MAP"))));
            stage.FTermChangesMap = TTaskStagesMap(intOf(q->FieldByName(QStringLiteral("CX_MANAGER_TERM_CHANGES_MAP"))));
            stage.FDateRestriction =
                TDateRestriction(std::uint32_t(intOf(q->FieldByName(QStringLiteral("MANAGER_TS_DATE_RESTRICTION")))));
            const Variant task = row->FieldByName(QStringLiteral("TASK_ID")).Value();
            q->Close();
            q->SetSQLText(BuildQueryText(
                QStringLiteral("LIST(P.TASK_ID,',') AS TASKS_LIST, LIST(P.TASK_PART_ID,',') AS TASK_PARTS_LIST"),
                TOrderBy::Without, TQueryKind(TQueryOperation::List, 1), TFilterConditions::Without, TJoins::All,
                QString()));
            q->ParamByName(QStringLiteral("TASK_ID")).SetValue(task);
            q->Open();
            stage.FTaskIds = q->FieldByName(QStringLiteral("TASKS_LIST")).AsString();
            stage.FTaskPartIds = q->FieldByName(QStringLiteral("TASK_PARTS_LIST")).AsString();
            q->Close();
            // A task without parts is changed as a whole: its part is named NULL.
            if (stage.FTaskPartIds.isEmpty())
                stage.FTaskPartIds = QStringLiteral("NULL");
            const int items = int(stage.FTaskIds.count(u',')) + 1;
            QStringList journals;
            for (int i = 0; i < items; ++i)
                journals << complaint().RegJournalParams.Id.ToString();
            stage.FRegJournalIds = journals.join(u',');
        }
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, kCardCode, this, {}, true);
        return;
    }
    if (runUnderTaskSavepoint([&] { return ShowTaskStageEditor(stage, this, Database, Transaction) == 1; })) {
        question_.Changed = true;
        RefreshRecords(Variant(), this, false);
    }
}
