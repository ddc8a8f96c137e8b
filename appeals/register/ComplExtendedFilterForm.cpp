/*
 * Builds a dialog of three pages, for appeals, their questions and their tasks, and moves
 * conditions between its controls and the filter in filter_. The pages come first, because handler
 * binding, focus links, input masks and selector connections all use member pointers that the page
 * builders fill. ApplyFilters shows the filter in the controls; ValidateFilters clears each part
 * and reads it back. A page change runs ValidateFilters, and the typed edits run the same checks
 * one by one when the focus leaves them, writing to the same filter. Hard selectors also get
 * column and settings-path handlers through a table.
 */
#include "appeals/register/ComplExtendedFilterForm.h"

#include "appeals/register/ComplExtendedFilterConditions.h"
#include "filters/Localfilters.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/FilterBoxControls.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/FlexMultiSelector.h"
#include "framework/pickers/HardMultiSelector.h"
#include "lookups/FilterSelectors.h"
#include "platform/ResourceString.h"
#include "shell/ApplicationSettings.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

using namespace rz::complfilter;

namespace {

constexpr ResourceString S(const char* text) { return ResourceString{"ComplExtendedFilter", text}; }

const ResourceString _strFormCaption = S("Формування розширеної вибірки звернень");
const ResourceString _strYes = S("Так");
const ResourceString _strNo = S("Ні");
const ResourceString _strExist = S("Є");
const ResourceString _strNotExist = S("Нема");
// One text holds three names, one per line. buildTasksPage splits it at the line breaks, so a
// translation has to keep three lines in this order: appeal, question, task.
const ResourceString _strAggregationLevels = S("По зверненню\nПо питанню звернення\nПо дорученню");

constexpr int kHelpContext = 25;
constexpr int kCommitHelpContext = 999;

// A page's controls one below the other, in the order of the page's table, scrolled when the
// page is lower than they are: the selectors' rows of check boxes are too wide to stand two
// side by side in the dialog's width.
class PageFlow {
public:
    // Nests page, titled group box, scroll area and inner widget, and sets the caller's box
    // pointer through the reference, so members such as RoradozuroBox are filled here. The object
    // itself is a short-lived builder: it keeps only bare pointers, while Qt's parent chain owns
    // the widgets and outlives it.
    PageFlow(QWidget* page, TLazyGroupBox*& box, const char* boxName, const ResourceString& caption)
    {
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(4, 4, 4, 4);
        box = new TLazyGroupBox(page);
        box->setObjectName(QString::fromLatin1(boxName));
        box->setTitle(caption);
        pageLayout->addWidget(box);
        auto* boxLayout = new QVBoxLayout(box);
        auto* scroll = new QScrollArea(box);
        scroll->setFrameShape(QFrame::NoFrame);
        // The inner widget follows the width of the viewport; without this it would stay at its
        // own size hint when the dialog is resized.
        scroll->setWidgetResizable(true);
        // The box only holds the entries: Tab and the filter's first entry go to them.
        scroll->setFocusPolicy(Qt::NoFocus);
        boxLayout->addWidget(scroll);
        // Made without a parent because setWidget below takes it over. Its layout is set before
        // that call, as QScrollArea needs it to be there for the widget to show.
        inner_ = new QWidget;
        grid_ = new QGridLayout(inner_);
        grid_->setContentsMargins(0, 0, 0, 0);
        grid_->setSpacing(4);
        scroll->setWidget(inner_);
    }
    QWidget* Inner() const { return inner_; }
    // Each widget takes the next row of a single column and keeps its own size, since the
    // alignment stops the grid from stretching it to the full cell.
    void Add(QWidget* widget) { grid_->addWidget(widget, row_++, 0, Qt::AlignLeft | Qt::AlignTop); }
    // To be called after the last Add: the empty row below the entries takes the spare height.
    // After three entries rows 0 to 2 are in use and row 3 stretches, so a short page stays packed
    // at the top.
    void Finish() { grid_->setRowStretch(row_, 1); }

private:
    QWidget* inner_;
    QGridLayout* grid_;
    int row_ = 0;
};

// Besides the direct calls, this function is handed to AddTermRow as the maker of the term edits,
// so its parameters must fit what that method passes.
TLazyEdit* Edit(QWidget* parent, const char* name, const ResourceString& hint)
{
    auto* edit = new TLazyEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setToolTip(hint);
    edit->setMaximumWidth(90);
    return edit;
}

} // namespace

// Order matters: buildActions attaches handlers to edits that buildWindow creates, the masks go to
// those edits, and ConnectFilterSelectors comes once the selectors exist. The lines here show no
// conditions; that is the work of ApplyFilters.
TComplExtendedFilterForm::TComplExtendedFilterForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                                   TDBFormFilter* filter)
    : TExtendedFilterDialogOf(owner, filter, {"ComplExtendedFilterForm", _strFormCaption, 584, 443})
{
    HelpContext = kHelpContext;
    buildWindow();
    buildActions();
    // The first tab added to a QTabWidget is already current, so this changes nothing visible and
    // raises no page change for WatchPages to check.
    FiltersControl->setCurrentWidget(RoradozuroFilterSheet);

    // The eight term edits take the date mask; the overdue-days edits hold plain numbers and stay
    // without one. An edit added to the term rows has to be added to this list too.
    if (GetApplicationSettings().DateMaskedEdit)
        for (TLazyEdit* edit : {TaskStartEdit, TaskStopEdit, ExecuteStartEdit, ExecuteStopEdit, ExecutedStartEdit,
                                ExecutedStopEdit, CSStartEdit, CSStopEdit})
            edit->SetEditMask(DateEditMask);

    ConnectFilterSelectors(this, database, transaction);
}

TComplExtendedFilterForm::~TComplExtendedFilterForm() = default;

// ---- The window ---------------------------------------------------------------------------------

void TComplExtendedFilterForm::buildWindow()
{
    // The forms' small font, which the selectors take themselves: one font for every heading.
    setFont(SmallFormFont(font()));

    FiltersControl = new QTabWidget(this);
    FiltersControl->setObjectName(QStringLiteral("FiltersControl"));
    RoradozuroFilterSheet = new QWidget;
    RoradozuroFilterSheet->setObjectName(QStringLiteral("RoradozuroFilterSheet"));
    QuestionsFilterSheet = new QWidget;
    QuestionsFilterSheet->setObjectName(QStringLiteral("QuestionsFilterSheet"));
    TasksFilterSheet = new QWidget;
    TasksFilterSheet->setObjectName(QStringLiteral("TasksFilterSheet"));
    FiltersControl->addTab(RoradozuroFilterSheet, S("Звернення"));
    FiltersControl->addTab(QuestionsFilterSheet, S("Порушені питання"));
    FiltersControl->addTab(TasksFilterSheet, S("Доручення"));

    buildComplaintsPage();
    buildQuestionsPage();
    buildTasksPage();
    bindSelectorHandlers();
    setNextControls();

    // The page changes only when the dialog passes its checks; a refused change goes back.
    WatchPages(FiltersControl);
}

// An entry is created with the inner widget as parent and then added to the flow, which fixes its
// place from top to bottom. Creation order is also Qt's default Tab order, so moving a block
// changes both; the links in setNextControls do not follow by themselves and need adjusting as
// well.
void TComplExtendedFilterForm::buildComplaintsPage()
{
    PageFlow flow(RoradozuroFilterSheet, RoradozuroBox, "RoradozuroBox", S("Параметри відбору по зверненнях"));
    QWidget* p = flow.Inner();

    RoradozurOtateBox = MakeFilterGroup(p, "RoradozurOtateBox", S("Етап обробки"), S("Відбір за поточним етапом обробки звернення"));
    // The helper fills the four members through their addresses. Swapping two of them would put a
    // member under another stage's caption, while ApplyFilters and ValidateFilters would go on
    // giving it its old flag out of 1, 2, 4 and 8.
    AddProcessingStageChecks(RoradozurOtateBox, "CS",
                             {&CSDefinitionBox, &CSConsiderationBox, &CSAddControlBox, &CSClosedBox});
    flow.Add(RoradozurOtateBox);

    // Yes and no are separate boxes, not one switch, so four states exist: none gives 0 and no
    // condition, yes 1, no 2, both 3. The same scheme serves the other two-box groups on these
    // pages.
    ComplaintExpiredBox = MakeFilterGroup(p, "ComplaintExpiredBox", S("Прострочення"), S("Відбір за ознакою прострочення по зверненню"));
    CEYesBox = AddFilterCheck(ComplaintExpiredBox, "CEYesBox", _strYes);
    CENoBox = AddFilterCheck(ComplaintExpiredBox, "CENoBox", _strNo);
    flow.Add(ComplaintExpiredBox);

    DeclarantNamesSelector = flexSelector(p, "DeclarantNamesSelector");
    flow.Add(DeclarantNamesSelector);
    DeclarantCategoriesSelector = hardSelector(p, "DeclarantCategoriesSelector");
    flow.Add(DeclarantCategoriesSelector);
    DeclarantSocialStatusSelector = hardSelector(p, "DeclarantSocialStatusSelector");
    flow.Add(DeclarantSocialStatusSelector);
    AdminUnitsSelector = hardSelector(p, "AdminUnitsSelector");
    flow.Add(AdminUnitsSelector);
    AddressSelector = flexSelector(p, "AddressSelector");
    flow.Add(AddressSelector);

    ThroughHigherOrgBox = MakeFilterGroup(p, "ThroughHigherOrgBox", S("Через в/с"), S("Відбір за ознакою надходження з вищестоящої організації"));
    THOYesBox = AddFilterCheck(ThroughHigherOrgBox, "THOYesBox", _strYes);
    THONoBox = AddFilterCheck(ThroughHigherOrgBox, "THONoBox", _strNo);
    flow.Add(ThroughHigherOrgBox);

    TallyBox = MakeFilterGroup(p, "TallyBox", S("Дублети"), S("Відбір за ознакою дублета"));
    TallyExistBox = AddFilterCheck(TallyBox, "TallyExistBox", _strExist);
    TallyNotExistBox = AddFilterCheck(TallyBox, "TallyNotExistBox", _strNotExist);
    flow.Add(TallyBox);

    // Three boxes carry 1, 2 and 4, so written and telegram appeals together are stored as 6.
    ComplKindBox = MakeFilterGroup(p, "ComplKindBox", S("Типи звернень"), S("Відбір за типом звернень"));
    CKVerbalBox = AddFilterCheck(ComplKindBox, "CKVerbalBox", S("Усні"));
    CKWrittenBox = AddFilterCheck(ComplKindBox, "CKWrittenBox", S("Письмові"));
    CKTelegramBox = AddFilterCheck(ComplKindBox, "CKTelegramBox", S("Телеграми"));
    flow.Add(ComplKindBox);

    ComplTypeBox = MakeFilterGroup(p, "ComplTypeBox", S("Суб'єкти звернень"), S("Відбір за суб'єктами звернень"));
    CTSingleBox = AddFilterCheck(ComplTypeBox, "CTSingleBox", S("Індивідуальні"));
    CTCollectiveBox = AddFilterCheck(ComplTypeBox, "CTCollectiveBox", S("Колективні"));
    CTAnonymousBox = AddFilterCheck(ComplTypeBox, "CTAnonymousBox", S("Анонімні"));
    flow.Add(ComplTypeBox);

    DirectedToSelector = hardSelector(p, "DirectedToSelector");
    flow.Add(DirectedToSelector);

    ComplModeBox = MakeFilterGroup(p, "ComplModeBox", S("Види звернень"), S("Відбір за видом звернень"));
    CMPropositionBox = AddFilterCheck(ComplModeBox, "CMPropositionBox", S("Пропозиції"));
    CMDeclarationBox = AddFilterCheck(ComplModeBox, "CMDeclarationBox", S("Заяви"));
    CMComplaintBox = AddFilterCheck(ComplModeBox, "CMComplaintBox", S("Скарги"));
    CMInfoQuestionBox = AddFilterCheck(ComplModeBox, "CMInfoQuestionBox", S("Інформаційні запити"));
    flow.Add(ComplModeBox);

    HighOrganizationSelector = hardSelector(p, "HighOrganizationSelector");
    flow.Add(HighOrganizationSelector);

    HighControlBox = MakeFilterGroup(p, "HighControlBox", S("В/с контроль"), S("Відбір за ознакою контролю вищестоящої організації"));
    HCExistBox = AddFilterCheck(HighControlBox, "HCExistBox", _strExist);
    HCNotExistBox = AddFilterCheck(HighControlBox, "HCNotExistBox", _strNotExist);
    flow.Add(HighControlBox);

    ObtainingTypesSelector = hardSelector(p, "ObtainingTypesSelector");
    flow.Add(ObtainingTypesSelector);
    AdditionalInfoSelector = flexSelector(p, "AdditionalInfoSelector");
    AddComplClassifySelector = hardSelector(p, "AddComplClassifySelector");
    flow.Add(AddComplClassifySelector);

    DeclarantSexBox = MakeFilterGroup(p, "DeclarantSexBox", S("Стать заявників"), S("Відбір за статтю заявників"));
    SexMaleBox = AddFilterCheck(DeclarantSexBox, "SexMaleBox", S("Чоловіча"));
    SexFemaleBox = AddFilterCheck(DeclarantSexBox, "SexFemaleBox", S("Жіноча"));
    SexUnknownBox = AddFilterCheck(DeclarantSexBox, "SexUnknownBox", S("Не визначена"));
    flow.Add(DeclarantSexBox);

    DocOriginalsBox = MakeFilterGroup(p, "DocOriginalsBox", S("Оригнали"), S("Відбір за наявністю оригіналів"));
    OriginalsExistsBox = AddFilterCheck(DocOriginalsBox, "OriginalsExistsBox", _strExist);
    OriginalsNotExistsBox = AddFilterCheck(DocOriginalsBox, "OriginalsNotExistsBox", _strNotExist);
    flow.Add(DocOriginalsBox);
    flow.Finish();
}

void TComplExtendedFilterForm::buildQuestionsPage()
{
    PageFlow flow(QuestionsFilterSheet, ComplQuestionsBox, "ComplQuestionsBox", S("Параметри відбору по порушених питаннях"));
    QWidget* p = flow.Inner();

    QuestionStateBox = MakeFilterGroup(p, "QuestionStateBox", S("Етап обробки"), S("Відбір за поточним етапом обробки питання"));
    AddProcessingStageChecks(QuestionStateBox, "QS",
                             {&QSDefinitionBox, &QSConsiderationBox, &QSAddControlBox, &QSClosedBox});
    flow.Add(QuestionStateBox);

    QuestionExpiredBox = MakeFilterGroup(p, "QuestionExpiredBox", S("Прострочення"), S("Відбір за ознакою прострочення по питанню"));
    QEYesBox = AddFilterCheck(QuestionExpiredBox, "QEYesBox", _strYes);
    QENoBox = AddFilterCheck(QuestionExpiredBox, "QENoBox", _strNo);
    flow.Add(QuestionExpiredBox);

    AddCQClassifySelector = hardSelector(p, "AddCQClassifySelector");
    flow.Add(AddCQClassifySelector);
    QuestionsSelector = hardSelector(p, "QuestionsSelector");
    flow.Add(QuestionsSelector);
    QuestionContentSelector = flexSelector(p, "QuestionContentSelector");
    flow.Add(QuestionContentSelector);

    RepeatBox = MakeFilterGroup(p, "RepeatBox", S("Повторність"), S("Відбір за ознакою повторності питання"));
    InitiallyBox = AddFilterCheck(RepeatBox, "InitiallyBox", S("Первинні"));
    RepeatedlyBox = AddFilterCheck(RepeatBox, "RepeatedlyBox", S("Повторні"));
    ReiteratedBox = AddFilterCheck(RepeatBox, "ReiteratedBox", S("Неодноразові"));
    flow.Add(RepeatBox);

    ControlTypeSelector = hardSelector(p, "ControlTypeSelector");
    flow.Add(ControlTypeSelector);
    ConsiderationResultSelector = hardSelector(p, "ConsiderationResultSelector");
    flow.Add(ConsiderationResultSelector);

    SelfControlBox = MakeFilterGroup(p, "SelfControlBox", S("Власний контр."), S("Відбір за ознакою власного контролю"));
    SCExistBox = AddFilterCheck(SelfControlBox, "SCExistBox", _strExist);
    SCNotExistBox = AddFilterCheck(SelfControlBox, "SCNotExistBox", _strNotExist);
    flow.Add(SelfControlBox);

    ValidityBox = MakeFilterGroup(p, "ValidityBox", S("Обґрунтоване"), S("Відбір за ознакою обґрунтованості питання"));
    ValidityYesBox = AddFilterCheck(ValidityBox, "ValidityYesBox", _strYes);
    ValidityNoBox = AddFilterCheck(ValidityBox, "ValidityNoBox", _strNo);
    flow.Add(ValidityBox);

    DirectlyByPersonalReceptionBox = MakeFilterGroup(p, "DirectlyByPersonalReceptionBox", S("Вирішено на о/п"),
                                           S("Відбір за ознакою вирішення на особистому прийомі"));
    DPRYesBox = AddFilterCheck(DirectlyByPersonalReceptionBox, "DPRYesBox", _strYes);
    DPRNoBox = AddFilterCheck(DirectlyByPersonalReceptionBox, "DPRNoBox", _strNo);
    flow.Add(DirectlyByPersonalReceptionBox);

    ConsiderationContentsSelector = flexSelector(p, "ConsiderationContentsSelector");
    flow.Add(ConsiderationContentsSelector);

    // The overdue-days bounds take part in the checks but are not shown.
    auto* expired = new QWidget(p);
    auto* expiredLayout = new QHBoxLayout(expired);
    expiredLayout->setContentsMargins(0, 0, 0, 0);
    ExpiredDaysMinLabel = new QLabel(S("Прострочено днів з"), expired);
    ExpiredDaysMinEdit = Edit(expired, "ExpiredDaysMinEdit", S("Мінімальна кількість прострочених днів"));
    ExpiredDaysMaxLabel = new QLabel(S("по"), expired);
    ExpiredDaysMaxEdit = Edit(expired, "ExpiredDaysMaxEdit", S("Максимальна кількість прострочених днів"));
    // An explicit setVisible(false) stays in force when the page itself is shown, so the four
    // widgets do not appear with their container. The edits still carry values: a stored bound of
    // 5 is written as text by ApplyFilters and read back by ValidateFilters, so it survives a pass
    // through the dialog.
    for (QWidget* w : std::initializer_list<QWidget*>{ExpiredDaysMinLabel, ExpiredDaysMinEdit, ExpiredDaysMaxLabel,
                                                      ExpiredDaysMaxEdit}) {
        expiredLayout->addWidget(w);
        w->setVisible(false);
    }
    flow.Add(expired);
    flow.Finish();

    for (QObject* sender : std::initializer_list<QObject*>{ValidityYesBox, ValidityNoBox, DPRYesBox, DPRNoBox})
        connect(static_cast<QCheckBox*>(sender), &QCheckBox::clicked, this, [this, sender] { SetElementsState(sender); });
    ControlTypeSelector->OnChange = [this](QObject* sender) { SetElementsState(sender); };
    ConsiderationResultSelector->OnChange = [this](QObject* sender) { SetElementsState(sender); };
    ConsiderationContentsSelector->OnChange = [this](QObject* sender) { SetElementsState(sender); };
}

// Unlike on the other two pages, the check-box groups here come from Make methods. Each such call
// sets a member, such as TaskStageBox, that the next line adds to the flow, so the pairs must keep
// their order.
void TComplExtendedFilterForm::buildTasksPage()
{
    PageFlow flow(TasksFilterSheet, TasksBox, "TasksBox", S("Параметри відбору по наданих дорученнях"));
    QWidget* p = flow.Inner();

    MakeTaskStageBox(p, TStageIcons::AtPhaseStarts, QString(_strAggregationLevels).split(u'\n'));
    flow.Add(TaskStageBox);
    MakeTaskExpiredBox(p);
    flow.Add(TaskExpiredBox);
    MakeTaskTypeBox(p, TExternalTasks::First);
    flow.Add(TaskTypeBox);
    TaskContentSelector = flexSelector(p, "TaskContentSelector");
    flow.Add(TaskContentSelector);
    ManagerSelector = hardSelector(p, "ManagerSelector");
    flow.Add(ManagerSelector);
    MakeExecutiveTypesBox(p, "ExecutiveTypesBox");
    flow.Add(ExecutiveTypesGroupBox);
    MakeDocumentsBox(p);
    flow.Add(DocumentsBox);
    CuratorSelector = hardSelector(p, "CuratorSelector");
    flow.Add(CuratorSelector);
    ExecutiveSelector = hardSelector(p, "ExecutiveSelector");
    flow.Add(ExecutiveSelector);
    MakeTaskControlBox(p);
    flow.Add(TaskControlBox);

    auto* terms = new QWidget(p);
    auto* termsLayout = new QGridLayout(terms);
    termsLayout->setContentsMargins(0, 0, 0, 0);
    // The term's enumerator is also its grid row, so two terms with equal values would land in one
    // row. The start and stop edits of the rows are made here with Edit, and the constructor and
    // buildActions rely on them afterwards.
    for (TTaskTerm term : {TTaskTerm::Given, TTaskTerm::Execute, TTaskTerm::Executed, TTaskTerm::CurrentStage})
        AddTermRow(termsLayout, static_cast<int>(term), terms, term, Edit);
    flow.Add(terms);
    flow.Finish();
}

// The name is the key to the selector's configuration here, and the path handlers use the same key
// through settingsPath. Renaming a selector therefore means changing both the builder call and the
// list of path handlers.
THardMultiSelector* TComplExtendedFilterForm::hardSelector(QWidget* parent, const char* name)
{
    auto* selector = new THardMultiSelector(parent);
    ConfigureHardSelector(selector, HardSelectorConfig(name));
    // Read after configuring, the current size becomes the least the layout may give, so the
    // configured size is not squeezed.
    selector->setMinimumSize(selector->size());
    return selector;
}

// Flex selectors follow the same steps with their own configuration, but have no row in
// bindSelectorHandlers: column and path handlers are bound to the hard ones alone.
TFlexMultiSelector* TComplExtendedFilterForm::flexSelector(QWidget* parent, const char* name)
{
    auto* selector = new TFlexMultiSelector(parent);
    ConfigureFlexSelector(selector, FlexSelectorConfig(name));
    selector->setMinimumSize(selector->size());
    return selector;
}

// Gives each of the fourteen hard selectors its column and settings-path handler.
// DirectedToSelector, ManagerSelector and CuratorSelector share the Official pair, and that path
// handler names DirectedToSelector, so the three use one settings path; ExecutiveSelector has its
// own. A new hard selector needs a row here.
void TComplExtendedFilterForm::bindSelectorHandlers()
{
    using Column = void (TComplExtendedFilterForm::*)(int, TDBExtGridColumn*, TSelectorGridType);
    using Path = void (TComplExtendedFilterForm::*)(QString&, bool);
    const struct {
        THardMultiSelector* selector;
        Column column;
        Path path;
    } bindings[] = {
        {DeclarantCategoriesSelector, &TComplExtendedFilterForm::DeclarantCategoriesSelectorGetColumnSettings,
         &TComplExtendedFilterForm::DeclarantCategoriesSelectorGetSettingsPath},
        {AdminUnitsSelector, &TComplExtendedFilterForm::AdminUnitsSelectorGetColumnSettings,
         &TComplExtendedFilterForm::AdminUnitsSelectorGetSettingsPath},
        {DirectedToSelector, &TComplExtendedFilterForm::OfficialSelectorGetColumnSettings,
         &TComplExtendedFilterForm::OfficialSelectorGetSettingsPath},
        {HighOrganizationSelector, &TComplExtendedFilterForm::HighOrganizationSelectorGetColumnSettings,
         &TComplExtendedFilterForm::HighOrganizationSelectorGetSettingsPath},
        {ObtainingTypesSelector, &TComplExtendedFilterForm::ObtainingTypesSelectorGetColumnSettings,
         &TComplExtendedFilterForm::ObtainingTypesSelectorGetSettingsPath},
        {AddComplClassifySelector, &TComplExtendedFilterForm::AddComplClassifySelectorGetColumnSettings,
         &TComplExtendedFilterForm::AddComplClassifySelectorGetSettingsPath},
        {DeclarantSocialStatusSelector, &TComplExtendedFilterForm::DeclarantSocialStatusSelectorGetColumnSettings,
         &TComplExtendedFilterForm::DeclarantSocialStatusSelectorGetSettingsPath},
        {QuestionsSelector, &TComplExtendedFilterForm::QuestionsSelectorGetColumnSettings,
         &TComplExtendedFilterForm::QuestionsSelectorGetSettingsPath},
        {AddCQClassifySelector, &TComplExtendedFilterForm::AddCQClassifySelectorGetColumnSettings,
         &TComplExtendedFilterForm::AddCQClassifySelectorGetSettingsPath},
        {ControlTypeSelector, &TComplExtendedFilterForm::ControlTypeSelectorGetColumnSettings,
         &TComplExtendedFilterForm::ControlTypeSelectorGetSettingsPath},
        {ConsiderationResultSelector, &TComplExtendedFilterForm::ConsiderationResultSelectorGetColumnSettings,
         &TComplExtendedFilterForm::ConsiderationResultSelectorGetSettingsPath},
        {ManagerSelector, &TComplExtendedFilterForm::OfficialSelectorGetColumnSettings,
         &TComplExtendedFilterForm::OfficialSelectorGetSettingsPath},
        {CuratorSelector, &TComplExtendedFilterForm::OfficialSelectorGetColumnSettings,
         &TComplExtendedFilterForm::OfficialSelectorGetSettingsPath},
        {ExecutiveSelector, &TComplExtendedFilterForm::ExecutiveSelectorGetColumnSettings,
         &TComplExtendedFilterForm::ExecutiveSelectorGetSettingsPath},
    };
    for (const auto& b : bindings) {
        // The method pointer is copied into the lambda because the table lives only until this
        // method returns, while the callbacks run later.
        b.selector->OnGetColumnSettings = [this, f = b.column](int index, TDBExtGridColumn* column,
                                                               TSelectorGridType grid) { (this->*f)(index, column, grid); };
        b.selector->OnGetSettingsPath = [this, f = b.path](QString& path, bool forSaving) { (this->*f)(path, forSaving); };
    }
}

// Sets where the focus goes after a selector, which need not be the next entry on the page:
// DeclarantNamesSelector leads to DeclarantCategoriesSelector, and that one to TallyBox, passing
// over the social status, unit and address selectors between them. Several selectors may share one
// target, as TallyBox and AddressSelector show. Selectors not listed get no explicit target here.
void TComplExtendedFilterForm::setNextControls()
{
    DeclarantCategoriesSelector->SetNextControl(TallyBox);
    AdminUnitsSelector->SetNextControl(AddressSelector);
    DirectedToSelector->SetNextControl(CKVerbalBox);
    HighOrganizationSelector->SetNextControl(AddComplClassifySelector);
    ObtainingTypesSelector->SetNextControl(ComplModeBox);
    AddComplClassifySelector->SetNextControl(AddressSelector);
    DeclarantSocialStatusSelector->SetNextControl(TallyBox);
    QuestionsSelector->SetNextControl(QuestionContentSelector);
    AddCQClassifySelector->SetNextControl(ExpiredDaysMinEdit);
    ControlTypeSelector->SetNextControl(ValidityBox);
    DeclarantNamesSelector->SetNextControl(DeclarantCategoriesSelector);
    AddressSelector->SetNextControl(DirectedToSelector);
    AdditionalInfoSelector->SetNextControl(DeclarantCategoriesSelector);
    QuestionContentSelector->SetNextControl(SelfControlBox);
}

void TComplExtendedFilterForm::buildActions()
{
    // Enter in an edit moves the focus on; no button takes it as the default.
    LayOutButtons(FiltersControl);
    acCommit->setProperty("HelpContext", kCommitHelpContext);
    // Each action is tied to a page constant, and ClearConditions tells pages apart by the same
    // constants, so action, page and filter part have to stay matched.
    acRoradozuroSelect = MakePageAction("acRoradozuroSelect", fpComplaints);
    acQuestionsSelect = MakePageAction("acQuestionsSelect", fpQuestions);
    acTasksSelect = MakePageAction("acTasksSelect", fpTasks);
    for (QAction* a : {acRoradozuroSelect, acQuestionsSelect, acTasksSelect})
        a->setProperty("Category", QStringLiteral("SpeedUp"));

    // Pairs each typed edit with its leave check. One loop serves all ten because the handlers
    // share a signature; the pointer is copied into the lambda, as the list is gone by the time an
    // edit calls it. An edit left out would still be checked by ValidateFilters, but not when the
    // focus leaves it.
    for (auto [edit, handler] :
         {std::pair{ExpiredDaysMinEdit, &TComplExtendedFilterForm::ExpiredDaysMinEditCanSetNextControl},
          std::pair{ExpiredDaysMaxEdit, &TComplExtendedFilterForm::ExpiredDaysMaxEditCanSetNextControl},
          std::pair{TaskStartEdit, &TComplExtendedFilterForm::TaskStartEditCanSetNextControl},
          std::pair{TaskStopEdit, &TComplExtendedFilterForm::TaskStopEditCanSetNextControl},
          std::pair{ExecuteStartEdit, &TComplExtendedFilterForm::ExecuteStartEditCanSetNextControl},
          std::pair{ExecuteStopEdit, &TComplExtendedFilterForm::ExecuteStopEditCanSetNextControl},
          std::pair{ExecutedStartEdit, &TComplExtendedFilterForm::ExecutedStartEditCanSetNextControl},
          std::pair{ExecutedStopEdit, &TComplExtendedFilterForm::ExecutedStopEditCanSetNextControl},
          std::pair{CSStartEdit, &TComplExtendedFilterForm::CSStartEditCanSetNextControl},
          std::pair{CSStopEdit, &TComplExtendedFilterForm::CSStopEditCanSetNextControl}})
        edit->OnCanSetNextControl = [this, h = handler](QObject* sender, bool& canSet) { (this->*h)(sender, canSet); };
}

// ---- Filter and controls --------------------------------------------------------------------------

void TComplExtendedFilterForm::ApplyFilters(TDBFormFilter*)
{
    // The flag given to each box here is repeated in ValidateFilters and has to be the same there,
    // or a stored condition would come back as another one. A RoradozurOtate of 5, for example, is
    // 1 + 4 and checks CSDefinitionBox and CSAddControlBox, leaving the other two clear. The
    // unnamed parameter is not used; filter_ is the source.
    const TExtRoradozuroFilter& c = filter_->ComplaintsPart;
    ShowBits({{CSDefinitionBox, 1}, {CSConsiderationBox, 2}, {CSAddControlBox, 4}, {CSClosedBox, 8}}, c.RoradozurOtate);
    ShowBits({{CEYesBox, 1}, {CENoBox, 2}}, c.ComplaintExpired);
    DeclarantNamesSelector->SetData(c.DeclarantNames);
    DeclarantCategoriesSelector->SetData(c.DeclarantCategories);
    DeclarantSocialStatusSelector->SetData(c.DeclarantSocialStatus);
    AdminUnitsSelector->SetData(c.AdminUnits);
    AddressSelector->SetData(c.Addresses);
    ShowBits({{THOYesBox, 1}, {THONoBox, 2}}, c.ThroughHigherOrg);
    ShowBits({{TallyExistBox, 1}, {TallyNotExistBox, 2}}, c.Tallies);
    ShowBits({{CKVerbalBox, 1}, {CKWrittenBox, 2}, {CKTelegramBox, 4}}, c.ComplaintKind);
    ShowBits({{CTSingleBox, 1}, {CTCollectiveBox, 2}, {CTAnonymousBox, 4}}, c.ComplaintType);
    DirectedToSelector->SetData(c.DirectedTo);
    ShowBits({{CMPropositionBox, 1}, {CMDeclarationBox, 2}, {CMComplaintBox, 4}, {CMInfoQuestionBox, 8}}, c.ComplaintMode);
    HighOrganizationSelector->SetData(c.HighOrganizations);
    ShowBits({{HCExistBox, 1}, {HCNotExistBox, 2}}, c.HighControl);
    ObtainingTypesSelector->SetData(c.ObtainingTypes);
    AdditionalInfoSelector->SetData(c.AdditionalInfo);
    AddComplClassifySelector->SetData(c.AddClassify);
    ShowBits({{SexMaleBox, 1}, {SexFemaleBox, 2}, {SexUnknownBox, 4}}, c.DeclarantSex);
    ShowBits({{OriginalsExistsBox, 1}, {OriginalsNotExistsBox, 2}}, c.DocOriginals);

    // Flags are counted per field, so the question part starts from 1 again; they may repeat
    // between fields but not within one group.
    const TExtComplQuestionsFilter& q = filter_->QuestionsPart;
    ShowBits({{QSDefinitionBox, 1}, {QSConsiderationBox, 2}, {QSAddControlBox, 4}, {QSClosedBox, 8}}, q.QuestionState);
    ShowBits({{QEYesBox, 1}, {QENoBox, 2}}, q.QuestionExpired);
    AddCQClassifySelector->SetData(q.AddClassify);
    QuestionsSelector->SetData(q.Questions);
    QuestionContentSelector->SetData(q.QuestionContents);
    ShowBits({{InitiallyBox, 1}, {RepeatedlyBox, 2}, {ReiteratedBox, 4}}, q.Repeatedly);
    ControlTypeSelector->SetData(q.ControlType);
    ConsiderationResultSelector->SetData(q.ConsiderationResult);
    ShowBits({{SCExistBox, 1}, {SCNotExistBox, 2}}, q.SelfControl);
    ShowBits({{ValidityYesBox, 1}, {ValidityNoBox, 2}}, q.Validity);
    ShowBits({{DPRYesBox, 1}, {DPRNoBox, 2}}, q.DPR);
    ConsiderationContentsSelector->SetData(q.ConsiderationContents);
    ShowExpiredDays(ExpiredDaysMinEdit, q.MinExpiredDays);
    ShowExpiredDays(ExpiredDaysMaxEdit, q.MaxExpiredDays);

    // The task part is left to a method paired with ReadTaskConditions in ValidateFilters; a task
    // condition added to one of them needs its match in the other.
    ShowTaskConditions(filter_->TasksPart);
}

// Reads the boxes and selectors into the filter and then checks the typed edits. The first are
// stored before any check runs, so false does not mean that the filter is untouched; a caller may
// take it only as a refusal to go on.
bool TComplExtendedFilterForm::ValidateFilters(TDBFormFilter*)
{
    TExtRoradozuroFilter& c = filter_->ComplaintsPart;
    // Clearing comes before the reading: done later it would wipe what the controls gave, and left
    // out it would keep old values in fields that no control fills.
    c.Clear(1, true);
    // This is the reverse of ShowBits in ApplyFilters: with CSConsiderationBox and CSClosedBox
    // checked the field becomes 2 + 8 = 10.
    c.RoradozurOtate = ReadBits({{CSDefinitionBox, 1}, {CSConsiderationBox, 2}, {CSAddControlBox, 4}, {CSClosedBox, 8}});
    c.ComplaintExpired = ReadBits({{CEYesBox, 1}, {CENoBox, 2}});
    c.DeclarantNames = DeclarantNamesSelector->GetData();
    c.DeclarantCategories = DeclarantCategoriesSelector->GetData();
    c.DeclarantSocialStatus = DeclarantSocialStatusSelector->GetData();
    c.AdminUnits = AdminUnitsSelector->GetData();
    c.Addresses = AddressSelector->GetData();
    c.ThroughHigherOrg = ReadBits({{THOYesBox, 1}, {THONoBox, 2}});
    c.Tallies = ReadBits({{TallyExistBox, 1}, {TallyNotExistBox, 2}});
    c.ComplaintKind = ReadBits({{CKVerbalBox, 1}, {CKWrittenBox, 2}, {CKTelegramBox, 4}});
    c.ComplaintType = ReadBits({{CTSingleBox, 1}, {CTCollectiveBox, 2}, {CTAnonymousBox, 4}});
    c.DirectedTo = DirectedToSelector->GetData();
    c.ComplaintMode = ReadBits({{CMPropositionBox, 1}, {CMDeclarationBox, 2}, {CMComplaintBox, 4}, {CMInfoQuestionBox, 8}});
    c.HighOrganizations = HighOrganizationSelector->GetData();
    c.HighControl = ReadBits({{HCExistBox, 1}, {HCNotExistBox, 2}});
    c.ObtainingTypes = ObtainingTypesSelector->GetData();
    c.AdditionalInfo = AdditionalInfoSelector->GetData();
    c.AddClassify = AddComplClassifySelector->GetData();
    c.DeclarantSex = ReadBits({{SexMaleBox, 1}, {SexFemaleBox, 2}, {SexUnknownBox, 4}});
    c.DocOriginals = ReadBits({{OriginalsExistsBox, 1}, {OriginalsNotExistsBox, 2}});

    // q, like t below, is a reference into filter_, so the checks at the end store their numbers
    // and dates in the filter itself.
    TExtComplQuestionsFilter& q = filter_->QuestionsPart;
    q.Clear(1, true);
    q.QuestionState = ReadBits({{QSDefinitionBox, 1}, {QSConsiderationBox, 2}, {QSAddControlBox, 4}, {QSClosedBox, 8}});
    q.QuestionExpired = ReadBits({{QEYesBox, 1}, {QENoBox, 2}});
    q.AddClassify = AddCQClassifySelector->GetData();
    q.Questions = QuestionsSelector->GetData();
    q.QuestionContents = QuestionContentSelector->GetData();
    q.Repeatedly = ReadBits({{InitiallyBox, 1}, {RepeatedlyBox, 2}, {ReiteratedBox, 4}});
    q.ControlType = ControlTypeSelector->GetData();
    q.ConsiderationResult = ConsiderationResultSelector->GetData();
    q.SelfControl = ReadBits({{SCExistBox, 1}, {SCNotExistBox, 2}});
    q.Validity = ReadBits({{ValidityYesBox, 1}, {ValidityNoBox, 2}});
    q.DPR = ReadBits({{DPRYesBox, 1}, {DPRNoBox, 2}});
    q.ConsiderationContents = ConsiderationContentsSelector->GetData();

    // ExecutiveClass has no control: clearing the part hands it back cleared.
    TExtTasksFilter& t = filter_->TasksPart;
    // ReadTaskConditions must follow the clearing, and both must come before the date checks,
    // which fill term fields that a later Clear would empty.
    t.Clear(1, true);
    ReadTaskConditions(t);

    // The chain stops at the first refusal, so the user gets one message at a time and the later
    // edits are not read. If the minimum holds 0, for instance, CheckExpiredDays refuses it, sets
    // MinExpiredDays to 0, and neither the maximum nor a date is looked at. Empty edits pass and
    // mean no bound.
    return CheckExpiredDays(this, ExpiredDaysMinEdit, q.MinExpiredDays)
        && CheckExpiredDays(this, ExpiredDaysMaxEdit, q.MaxExpiredDays)
        && CheckTermDate(this, TaskStartEdit, t.TaskTerm.StartTerm)
        && CheckTermDate(this, TaskStopEdit, t.TaskTerm.StopTerm)
        && CheckTermDate(this, ExecuteStartEdit, t.TaskExecute.StartTerm)
        && CheckTermDate(this, ExecuteStopEdit, t.TaskExecute.StopTerm)
        && CheckTermDate(this, ExecutedStartEdit, t.TaskExecuted.StartTerm)
        && CheckTermDate(this, ExecutedStopEdit, t.TaskExecuted.StopTerm)
        && CheckTermDate(this, CSStartEdit, t.CurrentStageTerm.StartTerm)
        && CheckTermDate(this, CSStopEdit, t.CurrentStageTerm.StopTerm);
}

// ---- Handlers ---------------------------------------------------------------------------------------

void TComplExtendedFilterForm::FiltersControlChanging(bool& allowChange) { allowChange = ValidateFilters(Filters); }

void TComplExtendedFilterForm::acRoradozuroSelectExecute() { SelectPage(fpComplaints); }
void TComplExtendedFilterForm::acQuestionsSelectExecute() { SelectPage(fpQuestions); }
void TComplExtendedFilterForm::acTasksSelectExecute() { SelectPage(fpTasks); }

// Resets the filter, either whole or the part behind the current page; a page other than the first
// two counts as the tasks page. The controls are not touched here, so they show the cleared state
// only once ApplyFilters has run.
void TComplExtendedFilterForm::ClearConditions(bool all)
{
    if (all)
        filter_->Clear(1, true);
    else if (CurrentPage() == fpComplaints)
        filter_->ComplaintsPart.Clear(1, true);
    else if (CurrentPage() == fpQuestions)
        filter_->QuestionsPart.Clear(1, true);
    else
        filter_->TasksPart.Clear(1, true);
}

// Writes straight into the filter when the focus is about to leave the edit: 12 is stored as 12,
// an empty text as 0, and a refused text also as 0 while canSet turns false.
void TComplExtendedFilterForm::ExpiredDaysMinEditCanSetNextControl(QObject*, bool& canSet)
{
    canSet = CheckExpiredDays(this, ExpiredDaysMinEdit, filter_->QuestionsPart.MinExpiredDays);
}

void TComplExtendedFilterForm::ExpiredDaysMaxEditCanSetNextControl(QObject*, bool& canSet)
{
    canSet = CheckExpiredDays(this, ExpiredDaysMaxEdit, filter_->QuestionsPart.MaxExpiredDays);
}

// Common body of the eight term handlers. term is a reference into the filter, so the parsed date
// is stored at once; start picks the lower bound, otherwise the upper one is used. An empty edit
// passes with 0, which stands for no bound.
void TComplExtendedFilterForm::dateEditCanSetNextControl(TLazyEdit* edit, TTerm& term, bool start, bool& canSet)
{
    canSet = CheckTermDate(this, edit, start ? term.StartTerm : term.StopTerm);
}

// The edit, the term and the flag must name the same bound as the matching CheckTermDate line in
// ValidateFilters; a mix-up would store a date under one bound when the focus moves and under
// another when the page changes.
void TComplExtendedFilterForm::TaskStartEditCanSetNextControl(QObject*, bool& canSet)
{
    dateEditCanSetNextControl(TaskStartEdit, filter_->TasksPart.TaskTerm, true, canSet);
}
void TComplExtendedFilterForm::TaskStopEditCanSetNextControl(QObject*, bool& canSet)
{
    dateEditCanSetNextControl(TaskStopEdit, filter_->TasksPart.TaskTerm, false, canSet);
}
void TComplExtendedFilterForm::ExecuteStartEditCanSetNextControl(QObject*, bool& canSet)
{
    dateEditCanSetNextControl(ExecuteStartEdit, filter_->TasksPart.TaskExecute, true, canSet);
}
void TComplExtendedFilterForm::ExecuteStopEditCanSetNextControl(QObject*, bool& canSet)
{
    dateEditCanSetNextControl(ExecuteStopEdit, filter_->TasksPart.TaskExecute, false, canSet);
}
// Execute and Executed are separate terms whose names differ by one letter: this handler and the
// next fill TaskExecuted, the two above TaskExecute.
void TComplExtendedFilterForm::ExecutedStartEditCanSetNextControl(QObject*, bool& canSet)
{
    dateEditCanSetNextControl(ExecutedStartEdit, filter_->TasksPart.TaskExecuted, true, canSet);
}
void TComplExtendedFilterForm::ExecutedStopEditCanSetNextControl(QObject*, bool& canSet)
{
    dateEditCanSetNextControl(ExecutedStopEdit, filter_->TasksPart.TaskExecuted, false, canSet);
}
// The CS edits belong to the tasks' CurrentStageTerm, not to the CS boxes of the appeals page,
// which make up RoradozurOtate.
void TComplExtendedFilterForm::CSStartEditCanSetNextControl(QObject*, bool& canSet)
{
    dateEditCanSetNextControl(CSStartEdit, filter_->TasksPart.CurrentStageTerm, true, canSet);
}
void TComplExtendedFilterForm::CSStopEditCanSetNextControl(QObject*, bool& canSet)
{
    dateEditCanSetNextControl(CSStopEdit, filter_->TasksPart.CurrentStageTerm, false, canSet);
}

void TComplExtendedFilterForm::SetElementsState(QObject*) {}

// ---- Selector handlers ---------------------------------------------------------------------------

void TComplExtendedFilterForm::columnSettings(TSelectorLayout layout, int index, TDBExtGridColumn* column)
{
    // The column layouts are shared code, so the scaling is passed in as a callback that uses this
    // form's ScaleValue.
    SetSelectorColumn(layout, index, column, [this](int value) { return ScaleValue(value); });
}

void TComplExtendedFilterForm::settingsPath(const char* selectorName, QString& path, bool forSaving)
{
    // Takes the settings key from the same configuration that hardSelector looks up, so both sides
    // stay in step as long as the name matches. forSaving is passed on unchanged.
    path = SelectorSettingsPath(HardSelectorConfig(selectorName).SettingsKey, forSaving);
}

// Writes the bodies of handlers that differ only in the layout's enumerator. The grid type is
// there because the callback signature has it, and is not used. A new line below needs a matching
// declaration in the class, and bindSelectorHandlers must name the handler, or no selector calls
// it.
#define RZ_COLUMN_HANDLER(Handler, Layout)                                                                    \
    void TComplExtendedFilterForm::Handler(int index, TDBExtGridColumn* column, TSelectorGridType)            \
    {                                                                                                          \
        columnSettings(TSelectorLayout::Layout, index, column);                                              \
    }
// The Official line serves three selectors. The path handlers that follow take a selector name as
// a string, not an enumerator: a misspelt layout fails to compile, while a misspelt selector name
// can show only at run time. Both macros are undefined after use, so they stay local to this
// block.
RZ_COLUMN_HANDLER(DeclarantCategoriesSelectorGetColumnSettings, DeclarantCategories)
RZ_COLUMN_HANDLER(AdminUnitsSelectorGetColumnSettings, AdminUnits)
RZ_COLUMN_HANDLER(OfficialSelectorGetColumnSettings, Official)
RZ_COLUMN_HANDLER(HighOrganizationSelectorGetColumnSettings, HighOrganization)
RZ_COLUMN_HANDLER(QuestionsSelectorGetColumnSettings, Questions)
RZ_COLUMN_HANDLER(ExecutiveSelectorGetColumnSettings, Executive)
RZ_COLUMN_HANDLER(DeclarantSocialStatusSelectorGetColumnSettings, DeclarantSocialStatus)
RZ_COLUMN_HANDLER(ObtainingTypesSelectorGetColumnSettings, ObtainingTypes)
RZ_COLUMN_HANDLER(AddComplClassifySelectorGetColumnSettings, AddComplClassify)
RZ_COLUMN_HANDLER(AddCQClassifySelectorGetColumnSettings, AddCQClassify)
RZ_COLUMN_HANDLER(ControlTypeSelectorGetColumnSettings, ControlType)
RZ_COLUMN_HANDLER(ConsiderationResultSelectorGetColumnSettings, ConsiderationResult)
#undef RZ_COLUMN_HANDLER

#define RZ_PATH_HANDLER(Handler, Selector)                                                                    \
    void TComplExtendedFilterForm::Handler(QString& path, bool forSaving) { settingsPath(Selector, path, forSaving); }
RZ_PATH_HANDLER(DeclarantCategoriesSelectorGetSettingsPath, "DeclarantCategoriesSelector")
RZ_PATH_HANDLER(AdminUnitsSelectorGetSettingsPath, "AdminUnitsSelector")
RZ_PATH_HANDLER(OfficialSelectorGetSettingsPath, "DirectedToSelector")
RZ_PATH_HANDLER(HighOrganizationSelectorGetSettingsPath, "HighOrganizationSelector")
RZ_PATH_HANDLER(ObtainingTypesSelectorGetSettingsPath, "ObtainingTypesSelector")
RZ_PATH_HANDLER(AddComplClassifySelectorGetSettingsPath, "AddComplClassifySelector")
RZ_PATH_HANDLER(DeclarantSocialStatusSelectorGetSettingsPath, "DeclarantSocialStatusSelector")
RZ_PATH_HANDLER(QuestionsSelectorGetSettingsPath, "QuestionsSelector")
RZ_PATH_HANDLER(AddCQClassifySelectorGetSettingsPath, "AddCQClassifySelector")
RZ_PATH_HANDLER(ControlTypeSelectorGetSettingsPath, "ControlTypeSelector")
RZ_PATH_HANDLER(ConsiderationResultSelectorGetSettingsPath, "ConsiderationResultSelector")
RZ_PATH_HANDLER(ExecutiveSelectorGetSettingsPath, "ExecutiveSelector")
#undef RZ_PATH_HANDLER
