/*
 * Builds the five tab pages of a question's card and later sets which of their controls are
 * enabled, read-only and coloured as active. The control pointers are members shared by both
 * halves, so BuildQuestionPages has to run before ApplyControlStates can. The two results pages
 * come from one builder fed by tables of member pointers, and the two task parts from another that
 * fills its members through references. ApplyControlStates takes the phase, the rights and the
 * task counts from its argument, but reads the check boxes themselves, so their values must be
 * loaded first. Each stage opens on the check of the stage before it: hand-over, main close,
 * additional control, final close.
 */
#include "appeals/question/QuestionCardControls.h"

#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/ResourceString.h"
#include "framework/forms/SplitterExtents.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const kCaptionsContext = "ComplQuestionEditor";
// The narrowest the tasks beside their executives may get, in design pixels.
constexpr int kTasksMinWidth = 150;

const ResourceString _strMainPage{kCaptionsContext, "Формування та виконання"};
const ResourceString _strResultsPage{kCaptionsContext, "Результати виконання"};
const ResourceString _strAddControlPage{kCaptionsContext, "Додатковий контроль"};
const ResourceString _strAddControlResultPage{kCaptionsContext, "Остаточні результати виконання"};
const ResourceString _strAddPropertiesPage{kCaptionsContext, "Додаткові реквізити"};
const ResourceString _strPreviousComplaint{kCaptionsContext, "Попереднє"};
const ResourceString _strRepeatedly{kCaptionsContext, "Ознака"};
// The order of the lines is part of the logic: comboBox turns each line into an item, and
// ApplyControlStates takes indexes 1 and 2 as repeated. A translation must therefore keep three
// lines in this order.
const ResourceString _strRepeatedlyItems{kCaptionsContext, "Первинне\nПовторне\nНеодноразове"};
const ResourceString _strSelfControl{kCaptionsContext, "Власний контроль"};
const ResourceString _strQuestion{kCaptionsContext, "Питання"};
const ResourceString _strContent{kCaptionsContext, "Зміст"};
const ResourceString _strAddClassify{kCaptionsContext, "Дод. класифікація"};
const ResourceString _strExecution{kCaptionsContext, "Передане на розгляд керівнику"};
const ResourceString _strFirstOfficial{kCaptionsContext, "Керівник"};
const ResourceString _strHandOver{kCaptionsContext, "Передано"};
const ResourceString _strDesired{kCaptionsContext, "Вирішити до"};
const ResourceString _strMainTasks{kCaptionsContext, "Доручення основного контролю"};
const ResourceString _strExecutives{kCaptionsContext, "Виконавці"};
// This caption and those of the result, the validity, the sending date, the close check and the
// guilties appear on both results pages, so a changed wording shows on both.
const ResourceString _strControlType{kCaptionsContext, "Перевірка та розгляд"};
const ResourceString _strResult{kCaptionsContext, "Результат"};
const ResourceString _strValidity{kCaptionsContext, "Обґрунтованість"};
// Splits into index 0 for the unfounded and index 1 for the founded question; both results pages
// fill their validity box from it.
const ResourceString _strValidityItems{kCaptionsContext, "Не обґрунтоване\nОбґрунтоване"};
const ResourceString _strHighOrgSend{kCaptionsContext, "Відправлено у в/с організацію"};
const ResourceString _strClosed{kCaptionsContext, "Закрите"};
const ResourceString _strPersonal{kCaptionsContext, "Безпосередньо на особистому прийомі"};
const ResourceString _strResultContent{kCaptionsContext, "Зміст результату"};
const ResourceString _strGuilties{kCaptionsContext, "Винні у порушенні термінів виконання"};
const ResourceString _strIsAddControl{kCaptionsContext, "Інформація про додаткові доручення"};
const ResourceString _strAddTasks{kCaptionsContext, "Додаткові доручення"};

// The two callers that pass false for needed are the additional classification and the previous
// appeal; the other look-ups of the card keep the default true.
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

// maxLength: the length of the memo's column (0 for a memo that only shows).
TLazyMemo* memo(QWidget* parent, const char* name, int maxLength = 0)
{
    auto* m = new TLazyMemo(parent);
    m->setObjectName(QString::fromLatin1(name));
    m->SetMaxLength(maxLength);
    return m;
}

TLazyComboBox* comboBox(QWidget* parent, const char* name, const ResourceString& items)
{
    auto* box = new TLazyComboBox(parent, TComboStyle::DropDownList);
    box->setObjectName(QString::fromLatin1(name));
    // One item per line, so the index of an item is the number of its line from 0. An empty line
    // or a trailing line break in the text would add an empty item.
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
    // Adding the content to the layout moves it from the page it was created on into the box. From
    // then on, disabling the box disables the content too, which is why ApplyControlStates
    // switches several grids through their boxes alone.
    layout->addWidget(content);
    return box;
}

QLabel* label(QWidget* parent, const ResourceString& text, QWidget* buddy, const char* name = nullptr)
{
    // A null name becomes a null string here, so captions that need no object name can leave the
    // argument out. The buddy must exist already, which is why callers create a control before its
    // caption.
    return BuddyLabel(parent, text, buddy, QString::fromLatin1(name));
}

// The grid both results pages share: the close check with its date and time, the control type,
// the result, the validity, the date sent to the higher body, the box only the main results have,
// and the content of the result.
QGridLayout* resultsGrid(QWidget* page, QWidget* closed, QWidget* date, QWidget* time, QWidget* type, QWidget* result,
                         QWidget* validity, QWidget* sendDate, QWidget* personal, QWidget* content)
{
    // Created without a parent: the caller adds it to the page's own layout, which takes it over.
    // The controls are children of the page already, so nothing is reparented here.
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
    // The row of the content depends on the optional box. With the box, it takes row 5 and the
    // content goes to row 6; without it, the content moves up to row 5 and no gap is left.
    int row = 5;
    if (personal)
        g->addWidget(personal, row++, 0, 1, 4);
    g->addWidget(label(page, _strResultContent, content), row, 0, Qt::AlignTop);
    g->addWidget(content, row, 1, 1, 3);
    // Column 3 takes the spare width, so the fields that span columns 1 to 3 grow with the page
    // while the dates and times in columns 1 and 2 stay compact.
    g->setColumnStretch(3, 1);
    return g;
}

// Active groups of controls are painted as editable fields, inactive ones as the face of a
// button, whether they are read-only or not.
void paintActive(QWidget* control, bool active)
{
    // Starts from the control's own palette so that its other colours survive. Both possible base
    // colours come from the application's palette instead, because the control's own base may
    // already be the one set by an earlier call. Setting the role without a group covers the
    // disabled look as well.
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, active ? QPalette().color(QPalette::Base) : QPalette().color(QPalette::Button));
    control->setPalette(palette);
}

void paintGrid(TDBExtGrid* g, bool active)
{
    paintActive(g, active);
    // The columns are given their colour by a call of their own, so it must follow the same flag
    // as the grid's base; otherwise cells and empty area would differ.
    g->SetColumnsColor(active ? QPalette().color(QPalette::Base) : QPalette().color(QPalette::Button));
}

void setLookUpReadOnly(TLookUpEdit* edit, bool readOnly)
{
    edit->setReadOnly(readOnly);
    // The button goes with the text, so that a value which can't be typed can't be picked through
    // the button either. A caller that wants the button off in an editable field has to switch it
    // off after this call.
    edit->SetButtonEnabled(!readOnly);
}

QSplitter* splitter(Qt::Orientation orientation, const char* name, QWidget* first, QWidget* second, int firstStretch,
                    int secondStretch)
{
    // Made without a parent; the layout or the outer splitter it is put into becomes its owner.
    // The two panes are taken from their former parents by addWidget.
    auto* s = new QSplitter(orientation);
    s->setObjectName(QString::fromLatin1(name));
    rz::forms::KeepPanes(s);
    s->addWidget(first);
    s->addWidget(second);
    // The indexes name panes that are already there, so the factors have to follow both addWidget
    // calls; Qt ignores a factor for an index without a widget. Factors 2 and 3, for example,
    // share added height two to three.
    s->setStretchFactor(0, firstStretch);
    s->setStretchFactor(1, secondStretch);
    return s;
}

// A control of a results page: the card's member that holds it, and its name.
template <class T> struct TNamedPart {
    // A pointer to member rather than a pointer to a control: the tables are constants that exist
    // before any card does, and the builder applies them to the card it is given.
    T* TQuestionCardControls::*member;
    const char* name;
};

// The parts of a results page; a page without the personal reception box names no member.
struct TResultsParts {
    const char* page;
    TNamedPart<TLazyCheckBox> closed;
    TNamedPart<TLazyEdit> date, time;
    TNamedPart<TLookUpEdit> type, result;
    TNamedPart<TLazyComboBox> validity;
    TNamedPart<TLazyEdit> sendDate;
    TNamedPart<TLazyCheckBox> personal;
    TNamedPart<TLazyMemo> content;
    TNamedPart<TDBExtGrid> guilties;
    TNamedPart<QGroupBox> guiltiesBox;
};

using TControls = TQuestionCardControls;
// The entries are matched to TResultsParts by position. Several neighbours have the same type,
// such as the close date and time, so two swapped entries would still compile and put the wrong
// control into a member.
const TResultsParts kMainResults{
    "ResultsTabSheet", {&TControls::MainCloseCheckBox, "MainCloseCheckBox"},
    {&TControls::MainControlCloseDateEdit, "MainControlCloseDateEdit"},
    {&TControls::MainControlCloseTimeEdit, "MainControlCloseTimeEdit"}, {&TControls::ControlTypeEdit, "ControlTypeEdit"},
    {&TControls::ConsiderationResultEdit, "ConsiderationResultEdit"}, {&TControls::ValidityBox, "ValidityBox"},
    {&TControls::HighOrgSendDateEdit, "HighOrgSendDateEdit"},
    {&TControls::DirectlyByPersonalReceptionBox, "DirectlyByPersonalReceptionBox"},
    {&TControls::ConsiderationContentMemo, "ConsiderationContentMemo"}, {&TControls::MainGuiltiesGrid, "MainGuiltiesGrid"},
    {&TControls::GuiltiesBox, "GuiltiesBox"}};
// Same order as the main table. The pair of nulls stands in the place of the personal reception
// box and must stay there, or the entries after it would shift.
const TResultsParts kFinalResults{
    "AddControlResultTabSheet", {&TControls::FinalCloseCheckBox, "FinalCloseCheckBox"},
    {&TControls::FinalAnswerDateEdit, "FinalAnswerDateEdit"}, {&TControls::FinalAnswerTimeEdit, "FinalAnswerTimeEdit"},
    {&TControls::ACControlTypeEdit, "ACControlTypeEdit"}, {&TControls::ACConsiderationResultEdit, "ACConsiderationResultEdit"},
    {&TControls::ACValidityBox, "ACValidityBox"}, {&TControls::FinalHighOrgSendDateEdit, "FinalHighOrgSendDateEdit"},
    {nullptr, nullptr}, {&TControls::ACConsiderationContentMemo, "ACConsiderationContentMemo"},
    {&TControls::AddGuiltiesGrid, "AddGuiltiesGrid"}, {&TControls::ACGuiltiesBox, "ACGuiltiesBox"}};

// The page of the main or of the final results: the close check with its date and time, the
// control type, the result, the validity, the date sent to the higher body, the box only the
// main results have, the content of the result, and the guilties below.
QWidget* buildResultsPage(TQuestionCardControls& c, const TResultsParts& p)
{
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(p.page));
    // Each of these lines creates a control, stores it in the card's member named by the table,
    // and keeps it as a plain QWidget for the layout. With the main table this one fills
    // MainCloseCheckBox, with the final table FinalCloseCheckBox.
    QWidget* closed = c.*p.closed.member = checkBox(page, p.closed.name, _strClosed);
    QWidget* date = c.*p.date.member = NewCentredEdit(page, p.date.name);
    QWidget* time = c.*p.time.member = NewCentredEdit(page, p.time.name);
    QWidget* type = c.*p.type.member = lookUpEdit(page, p.type.name);
    QWidget* result = c.*p.result.member = lookUpEdit(page, p.result.name);
    QWidget* validity = c.*p.validity.member = comboBox(page, p.validity.name, _strValidityItems);
    QWidget* sendDate = c.*p.sendDate.member = NewCentredEdit(page, p.sendDate.name);
    // The member pointer must be tested before it is applied, since applying a null one is
    // undefined behaviour. A null result also tells resultsGrid to leave out the row.
    QWidget* personal =
        p.personal.member ? (c.*p.personal.member = checkBox(page, p.personal.name, _strPersonal)) : nullptr;
    QWidget* content = c.*p.content.member = memo(page, p.content.name, 2000);
    auto* g = resultsGrid(page, closed, date, time, type, result, validity, sendDate, personal, content);
    TDBExtGrid* guilties = c.*p.guilties.member = grid(page, p.guilties.name);
    QGroupBox* box = c.*p.guiltiesBox.member = groupBox(page, p.guiltiesBox.name, _strGuilties, guilties);
    auto* layout = new QVBoxLayout(page);
    // Fields and guilties have equal stretch, so they share the added height of the page evenly.
    layout->addLayout(g, 1);
    layout->addWidget(box, 1);
    return page;
}

} // namespace

void TQuestionCardControls::BuildQuestionPages(TDBExtForm* owner)
{
    // Set before the pages are built, because buildTasksPart scales its minimum width through the
    // owner.
    owner_ = owner;
    QuestionPages = new QTabWidget(owner);
    QuestionPages->setObjectName(QStringLiteral("QuestionPages"));
    // All five captions stay in sight, as the pages' shortcuts name them by their order.
    QuestionPages->setUsesScrollButtons(false);
    // The pages are created without a parent and pass to the tab widget in the addTab calls below.
    MainTabSheet = buildMainPage();
    ResultsTabSheet = buildResultsPage(*this, kMainResults);
    AddControlTabSheet = buildAddControlPage();
    AddControlResultTabSheet = buildResultsPage(*this, kFinalResults);
    AddPropertiesSheet = new QWidget;
    AddPropertiesSheet->setObjectName(QStringLiteral("AddPropertiesSheet"));
    // The box gets neither layout nor content here; it is only the place for the additional
    // properties.
    AddPropertiesBox = new QGroupBox(AddPropertiesSheet);
    AddPropertiesBox->setObjectName(QStringLiteral("AddPropertiesBox"));
    (new QVBoxLayout(AddPropertiesSheet))->addWidget(AddPropertiesBox);
    // The order of these calls fixes the page indexes from 0 to 4, which are also what the pages'
    // shortcuts go by. A page inserted between them renumbers those after it.
    QuestionPages->addTab(MainTabSheet, _strMainPage);
    QuestionPages->addTab(ResultsTabSheet, _strResultsPage);
    QuestionPages->addTab(AddControlTabSheet, _strAddControlPage);
    QuestionPages->addTab(AddControlResultTabSheet, _strAddControlResultPage);
    QuestionPages->addTab(AddPropertiesSheet, _strAddPropertiesPage);
    QuestionPages->setCurrentIndex(kMainPage);
}

QWidget* TQuestionCardControls::buildMainPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("MainTabSheet"));
    TopQuestionPanel = new QWidget(page);
    TopQuestionPanel->setObjectName(QStringLiteral("TopQuestionPanel"));
    auto* top = new QGridLayout(TopQuestionPanel);
    top->setContentsMargins(0, 0, 0, 0);
    QuestionCodeEdit = lookUpEdit(TopQuestionPanel, "QuestionCodeEdit");
    // The code and the name are two edits that differ in their text index, 0 and 1.
    // ApplyControlStates locks and unlocks them together.
    QuestionCodeEdit->SetTextIndex(0);
    QuestionNameEdit = lookUpEdit(TopQuestionPanel, "QuestionNameEdit");
    QuestionNameEdit->SetTextIndex(1);
    ContentMemo = memo(TopQuestionPanel, "ContentMemo", 4000);
    AddClassifyEdit = lookUpEdit(TopQuestionPanel, "AddClassifyEdit", false);
    RepeatedlyStateBox = comboBox(TopQuestionPanel, "RepeatedlyStateBox", _strRepeatedlyItems);
    PreviousComplaintEdit = lookUpEdit(TopQuestionPanel, "PreviousComplaintEdit", false);
    SelfControlCheckBox = checkBox(TopQuestionPanel, "SelfControlCheckBox", _strSelfControl);
    // These three captions are kept in members and given object names, unlike the other captions
    // of the page, which are handed straight to the layout.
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
    // Columns 2 and 3 share the spare width. The name spans columns 2 to 5 and so widens with the
    // card, while the code in column 1 does not.
    top->setColumnStretch(2, 1);
    top->setColumnStretch(3, 1);

    // A separate panel for the hand-over fields, so that they form the fixed upper part of the
    // lower pane, above the task lists.
    auto* handOver = new QWidget(page);
    auto* h = new QGridLayout(handOver);
    h->setContentsMargins(0, 0, 0, 0);
    ExecutionCheckBox = checkBox(handOver, "ExecutionCheckBox", _strExecution);
    FirstOfficialEdit = lookUpEdit(handOver, "FirstOfficialEdit");
    FirstOfficialDateEdit = NewCentredEdit(handOver, "FirstOfficialDateEdit");
    FirstOfficialTimeEdit = NewCentredEdit(handOver, "FirstOfficialTimeEdit");
    DesiredExecuteDateEdit = NewCentredEdit(handOver, "DesiredExecuteDateEdit");
    DesiredExecuteTimeEdit = NewCentredEdit(handOver, "DesiredExecuteTimeEdit");
    h->addWidget(ExecutionCheckBox, 0, 0, 1, 2);
    h->addWidget(label(handOver, _strFirstOfficial, FirstOfficialEdit), 0, 2);
    h->addWidget(FirstOfficialEdit, 0, 3, 1, 3);
    h->addWidget(label(handOver, _strHandOver, FirstOfficialDateEdit), 1, 0);
    h->addWidget(FirstOfficialDateEdit, 1, 1);
    h->addWidget(FirstOfficialTimeEdit, 1, 2);
    h->addWidget(label(handOver, _strDesired, DesiredExecuteDateEdit), 1, 3);
    h->addWidget(DesiredExecuteDateEdit, 1, 4);
    h->addWidget(DesiredExecuteTimeEdit, 1, 5);

    // The members passed here are filled through references and are null until the call returns.
    // The 2 gives the lists twice the stretch of the task content below them.
    MainGridsSplitter = buildTasksPart(page, "Main", _strMainTasks, 2, MainTasksGrid, MainExecutivesGrid, MainTasksBox,
                                       MainExecutivesBox, MainTaskContentMemo, MainTasksGridsPanel);
    auto* lower = new QWidget(page);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    // Added without stretch, unlike the splitter after it: extra height goes to the task lists,
    // not to the hand-over fields.
    lowerLayout->addWidget(handOver);
    lowerLayout->addWidget(MainGridsSplitter, 1);
    MainPageSplitter = splitter(Qt::Vertical, "MainPageSplitter", TopQuestionPanel, lower, 2, 3);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(MainPageSplitter);
    return page;
}

// The tasks of a control beside their executives, over the content of the current task; the
// names follow the control's prefix.
QSplitter* TQuestionCardControls::buildTasksPart(QWidget* page, const char* prefix, const ResourceString& title,
                                                 int listsStretch, TDBExtGrid*& tasks, TDBExtGrid*& executives,
                                                 QGroupBox*& tasksBox, QGroupBox*& executivesBox, TLazyMemo*& content,
                                                 QSplitter*& panel)
{
    // With the prefix "Main" and the part "TasksGrid" the name is MainTasksGrid, the same as the
    // member's. The byte array is a temporary that lives to the end of the calling statement; that
    // is enough, as the helpers copy the name into the widget.
    const auto name = [prefix](const char* part) { return QByteArray(prefix) + part; };
    tasks = grid(page, name("TasksGrid").constData());
    executives = grid(page, name("ExecutivesGrid").constData());
    // groupBox moves the grid from the page into the box, so the grid has to be created first.
    tasksBox = groupBox(page, name("TasksBox").constData(), title, tasks);
    executivesBox = groupBox(page, name("ExecutivesBox").constData(), _strExecutives, executives);
    content = memo(page, name("TaskContentMemo").constData());
    // Set once for good: ApplyControlStates changes the colour of these memos, but not their
    // read-only state.
    content->setReadOnly(true);
    // The left pane then gets the larger of two minimum widths: if the scaled constant is 225 and
    // the box's own hint is 240, it can't be dragged below 240.
    panel = splitter(Qt::Horizontal, name("TasksGridsPanel").constData(), tasksBox, executivesBox, 1, 1);
    // Never so narrow that the box's title is cut.
    tasksBox->setMinimumWidth(std::max(owner_->ScaleValue(kTasksMinWidth), tasksBox->minimumSizeHint().width()));
    return splitter(Qt::Vertical, name("GridsSplitter").constData(), panel, content, listsStretch, 1);
}

QWidget* TQuestionCardControls::buildAddControlPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("AddControlTabSheet"));
    // Placed on the page itself and not in a tasks box. The boxes are disabled while it is
    // unchecked, and inside one of them it could not be checked again.
    IsAddControlBox = checkBox(page, "IsAddControlBox", _strIsAddControl);
    AddGridsSplitter = buildTasksPart(page, "Add", _strAddTasks, 3, AddTasksGrid, AddExecutivesGrid, AddTasksBox,
                                      AddExecutivesBox, AddTaskContentMemo, AddTasksGridsPanel);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(IsAddControlBox);
    layout->addWidget(AddGridsSplitter, 1);
    return page;
}


// Goes from the first stage to the last, because each section enables the check box whose state or
// value the next ones read. It changes no check and no field value, so it can be run again after
// any change of phase, rights, checks or tasks.
void TQuestionCardControls::ApplyControlStates(const TQuestionControlStates& states)
{
    const int p = states.Phase;
    const std::uint32_t r = states.Rights;
    // True when any bit of the mask is set; the calls below pass one bit at a time.
    const auto has = [r](std::uint32_t mask) { return (r & mask) != 0; };

    // The question's own fields.
    const bool q = p < 0 ? true : p == 0 ? !has(0x002) : !has(0x004);
    // The loop also switches the button of PreviousComplaintEdit on when the fields are editable,
    // so the line that corrects this button has to stay after it. The fields are locked in a
    // negative phase, need right 0x002 in phase 0 and right 0x004 in the later phases.
    for (TLookUpEdit* edit : {QuestionCodeEdit, QuestionNameEdit, PreviousComplaintEdit, AddClassifyEdit})
        setLookUpReadOnly(edit, q);
    // The earlier appeals have no selector here yet: its button stays off.
    PreviousComplaintEdit->SetButtonEnabled(!q && bool(PreviousComplaintEdit->OnSelectData));
    ContentMemo->setReadOnly(q);
    SelfControlCheckBox->SetReadOnly(q);
    // Index 0, the first appeal, and -1, nothing chosen, both leave the previous appeal disabled.
    const bool repeated = RepeatedlyStateBox->currentIndex() == 1 || RepeatedlyStateBox->currentIndex() == 2;
    PreviousComplaintEdit->setEnabled(repeated);
    paintActive(PreviousComplaintEdit, repeated);

    // The hand-over.
    const bool handedOver = ExecutionCheckBox->isChecked();
    const int mainTasks = states.CountTasks(1);
    // True means locked. Without right 0x020 that is always so. With it, in phase 1, a checked
    // hand-over with 3 main tasks is locked, so it can't be undone under existing tasks; with 0
    // tasks it is free again. From phase 2 on it is locked whatever the count.
    const bool h = !has(0x020) ? true : (handedOver && mainTasks > 0) || p > 1;
    ExecutionCheckBox->SetReadOnly(h);
    FirstOfficialEdit->setEnabled(handedOver);
    setLookUpReadOnly(FirstOfficialEdit, h);
    // A fixed hand-over date locks the date and the time alone; the official can still be changed
    // as long as h is false.
    const bool handOverDateReadOnly = h || states.HandOverDateFixed;
    for (TLazyEdit* edit : {FirstOfficialDateEdit, FirstOfficialTimeEdit}) {
        edit->setEnabled(handedOver);
        edit->setReadOnly(handOverDateReadOnly);
    }
    for (TLazyEdit* edit : {DesiredExecuteDateEdit, DesiredExecuteTimeEdit}) {
        edit->setEnabled(handedOver);
        // The desired date is more lenient than the rest of the hand-over: right 0x004 keeps it
        // editable even where h locks the other fields, for example in phase 2.
        edit->setReadOnly(h && !has(0x004));
    }
    // The list type is spelled out because the controls are of different classes and the compiler
    // could not deduce a common one.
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
    // The close can be set or taken back with right 0x400 up to phase 2. From phase 3 on the
    // additional control builds on it, and the check is locked.
    MainCloseCheckBox->SetReadOnly(handedOver && (!has(0x400) || p > 2));
    const bool mainClosed = MainCloseCheckBox->isChecked();
    // isEnabled also reflects the page, so both calls above must come first. For an enabled check
    // the fields need right 0x400, and from phase 3 also 0x004. In phase 3 with both rights the
    // close check is locked by the line before, yet its date and results can still be corrected;
    // with 0x400 alone they are read-only too.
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
    // Needs both a closed main control and a matching kind of reception; the final results have no
    // such box.
    DirectlyByPersonalReceptionBox->setEnabled(mainClosed && states.PersonalReceptionKind);
    DirectlyByPersonalReceptionBox->SetReadOnly(m);
    ValidityBox->setEnabled(mainClosed);
    paintActive(ValidityBox, mainClosed);
    // Enables the grid inside as well, so the grid itself needs only its colour.
    GuiltiesBox->setEnabled(mainClosed);
    paintGrid(MainGuiltiesGrid, mainClosed);

    // The additional control.
    AddControlTabSheet->setEnabled(mainClosed);
    IsAddControlBox->setEnabled(mainClosed);
    const int addTasks = states.CountTasks(2);
    // Rights 0x040 and 0x400 are both required to change the box. With 0x020 added, a checked box
    // is locked as soon as there is one additional task, so the control can't be dropped while its
    // tasks stand; once the count is back to 0 it can be unchecked.
    IsAddControlBox->SetReadOnly(!has(0x040) || !has(0x400) ? true
                                 : has(0x020)                ? IsAddControlBox->isChecked() && addTasks > 0
                                                             : false);
    const bool addControl = IsAddControlBox->isChecked();
    AddTasksBox->setEnabled(addControl);
    AddExecutivesBox->setEnabled(addControl);
    paintActive(AddTaskContentMemo, addControl);
    paintGrid(AddTasksGrid, addControl);
    paintGrid(AddExecutivesGrid, addControl);
    // The final results open with the additional control itself and don't wait for tasks in it.
    AddControlResultTabSheet->setEnabled(addControl);
    FinalCloseCheckBox->setEnabled(addControl);

    // The final results.
    const bool f = FinalCloseCheckBox->isEnabled() && !has(0x400);
    FinalCloseCheckBox->SetReadOnly(f);
    const bool finalClosed = FinalCloseCheckBox->isChecked();
    // Two conditions act separately: the check enables and colours the fields, the right makes
    // them editable. Without the right, a closed question still shows its final results in the
    // active colour, but read-only.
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
}
