#include "tasks/registers/TasksExtendedFilterForm.h"
#include "lookups/SelectorColumns.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/FilterBoxControls.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/Dbmsr.h"
#include "framework/pickers/FlexMultiSelector.h"
#include "framework/pickers/HardMultiSelector.h"
#include "lookups/DocumentFilterSelectors.h"
#include "lookups/FilterSelectors.h"
#include "lookups/Lusr.h"
#include "platform/ResourceString.h"
#include "shell/Csr.h"

#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>

#include <initializer_list>
#include <utility>

namespace {

constexpr ResourceString S(const char* text) { return ResourceString{"TasksExtendedFilter", text}; }

const ResourceString _strExist = S("Є");
const ResourceString _strNotExist = S("Нема");


} // namespace

TTasksExtendedFilterForm::TTasksExtendedFilterForm(QWidget* owner, TDBFormFilter* filter, TIBTransaction* transaction,
                                                   TIBDatabase* database)
    : TExtendedFilterDialogOf(owner, filter,
                              {"TasksExtendedFilterForm", S("Формування розширеної вибірки доручень"), 584, 470, fpDocuments,
                               false})
{
    buildWindow();
    acTasksSelect = MakePageAction("acTasksSelect", fpTasks);
    acDocumentsSelect = MakePageAction("acDocumentsSelect", fpDocuments);
    // Enter in an edit moves the focus on; no button takes it as the default.
    LayOutButtons(PageControl);
    PageControl->setCurrentWidget(TasksSheet);
    // Enter in a date edit moves on only over a valid date, which it stores at once.
    TExtTasksFilter& t = filter_->TasksPart;
    BindDateEdits({{ExecutedStartEdit, &t.TaskExecuted.StartTerm},
                   {ExecutedStopEdit, &t.TaskExecuted.StopTerm},
                   {CSStartEdit, &t.CurrentStageTerm.StartTerm},
                   {CSStopEdit, &t.CurrentStageTerm.StopTerm}});
    connectSelectors(database, transaction);
    // The framework's clear-filters command clears the working copy here, as "Очистити все".
    SupportedActions.Add<TDBFClearFilters>();
}

TTasksExtendedFilterForm::~TTasksExtendedFilterForm() = default;

// ---- The window -----------------------------------------------------------------------------------

void TTasksExtendedFilterForm::buildWindow()
{
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    TasksSheet = new QWidget;
    TasksSheet->setObjectName(QStringLiteral("TasksSheet"));
    DocumentsSheet = new QWidget;
    DocumentsSheet->setObjectName(QStringLiteral("DocumentsSheet"));
    PageControl->addTab(TasksSheet, S("Доручення"));
    PageControl->addTab(DocumentsSheet, S("Пов’язані документи"));

    buildTasksPage();
    buildDocumentsPage();

    // The page changes only when the dialog passes its checks; a refused change goes back.
    WatchPages(PageControl);
}

void TTasksExtendedFilterForm::buildTasksPage()
{
    QGridLayout* grid = MakeConditionsGrid(TasksSheet, "TasksFilterBox", S("Параметри відбору по дорученнях"), true);
    QWidget* box = grid->parentWidget();

    TaskContentSelector = FlexSelector(box, DocumentFilterSelectors::TaskContents);
    ManagerSelector = HardSelector(box, DocumentFilterSelectors::TaskManagers);
    CuratorSelector = HardSelector(box, DocumentFilterSelectors::TaskCurators);
    ExecutiveSelector = HardSelector(box, DocumentFilterSelectors::TaskExecutives);

    ExecutiveTypesGroupBox = MakeFilterGroup(box, "ExecutiveTypesGroupBox", S("Тип виконавця"), S("Відбір за типом виконавця"));
    MainExecutiveBox = AddFilterCheck(ExecutiveTypesGroupBox, "MainExecutiveBox", S("Відповідальний"), S("Відповідальні виконавці"));
    AddExecutiveBox = AddFilterCheck(ExecutiveTypesGroupBox, "AddExecutiveBox", S("Співвиконавець"), S("Співвиконавці"));
    OtherExecutiveBox = AddFilterCheck(ExecutiveTypesGroupBox, "OtherExecutiveBox", S("\"До відома\""),
                              S("Виконавці, що отримують матеріали до відома"));
    ExecutiveClassGroupBox = MakeFilterGroup(box, "ExecutiveClassGroupBox", S("Клас виконавця"), S("Відбір за класом виконавця"));
    ExecutiveBox = AddFilterCheck(ExecutiveClassGroupBox, "ExecutiveBox", S("Виконавець"), S("Виконавці"));
    OfficialBox = AddFilterCheck(ExecutiveClassGroupBox, "OfficialBox", S("Куратор"), S("Куратори (посадові особи)"));
    TaskExpiredBox = MakeFilterGroup(box, "TaskExpiredBox", S("Прострочення"), S("Відбір за ознакою прострочення виконання"));
    ExpiredYesBox = AddFilterCheck(TaskExpiredBox, "ExpiredYesBox", S("Так"));
    ExpiredNoBox = AddFilterCheck(TaskExpiredBox, "ExpiredNoBox", S("Ні"));
    DocumentsBox = MakeFilterGroup(box, "DocumentsBox", S("Документи"), S("Відбір за наявністю документів по дорученнях"));
    DocumentExistBox = AddFilterCheck(DocumentsBox, "DocumentExistBox", _strExist);
    DocumentNotExistBox = AddFilterCheck(DocumentsBox, "DocumentNotExistBox", _strNotExist);
    TaskTypeBox = MakeFilterGroup(box, "TaskTypeBox", S("Тип доручення"), S("Відбір за типом доручення"));
    MainTasksBox = AddFilterCheck(TaskTypeBox, "MainTasksBox", S("Основне"));
    SubordinateTasksBox = AddFilterCheck(TaskTypeBox, "SubordinateTasksBox", S("Підлегле"));
    AdditionalTasksBox = AddFilterCheck(TaskTypeBox, "AdditionalTasksBox", S("Додаткове"));
    TaskControlBox = MakeFilterGroup(box, "TaskControlBox", S("Контроль"), S("Відбір за видом контролю"));
    MainControlBox = AddFilterCheck(TaskControlBox, "MainControlBox", S("Основний"));
    AdditionalControlBox = AddFilterCheck(TaskControlBox, "AdditionalControlBox", S("Додатковий"));

    auto* terms = new QWidget(box);
    auto* termsLayout = new QGridLayout(terms);
    termsLayout->setContentsMargins(0, 0, 0, 0);
    const auto termRow = [&](int row, const ResourceString& from, TLazyEdit*& start, const char* startName,
                             TLazyEdit*& stop, const char* stopName, const ResourceString& hint) {
        start = MakeFilterDateEdit(terms, startName, hint);
        stop = MakeFilterDateEdit(terms, stopName, hint);
        termsLayout->addWidget(new QLabel(from, terms), row, 0);
        termsLayout->addWidget(start, row, 1);
        termsLayout->addWidget(new QLabel(S("по"), terms), row, 2);
        termsLayout->addWidget(stop, row, 3);
    };
    termRow(0, S("Виконане з"), ExecutedStartEdit, "ExecutedStartEdit", ExecutedStopEdit, "ExecutedStopEdit",
            S("Фиктичний термін виконання доручення"));
    termRow(1, S("Поточний стан з"), CSStartEdit, "CSStartEdit", CSStopEdit, "CSStopEdit", S("Поточний стан доручення"));
    termsLayout->setColumnStretch(4, 1);

    // Selectors in the left column, the groups of boxes and the dates in the right one.
    grid->addWidget(TaskContentSelector, 0, 0);
    grid->addWidget(ManagerSelector, 1, 0);
    grid->addWidget(CuratorSelector, 2, 0);
    grid->addWidget(ExecutiveSelector, 3, 0);
    auto* right = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{ExecutiveTypesGroupBox, ExecutiveClassGroupBox, TaskExpiredBox,
                                                      DocumentsBox, TaskTypeBox, TaskControlBox, terms})
        right->addWidget(w);
    right->addStretch();
    grid->addLayout(right, 0, 1, 4, 1);
    grid->setRowStretch(4, 1);
}

void TTasksExtendedFilterForm::buildDocumentsPage()
{
    QGridLayout* grid = MakeConditionsGrid(DocumentsSheet, "DocumentsFilterBox", S("Параметри відбору по пов’язаних документах"), true);
    QWidget* box = grid->parentWidget();

    RoradozurOtateBox = MakeFilterGroup(box, "RoradozurOtateBox", S("Етап обробки"), S("Відбір за поточним етапом обробки документа"));
    AddProcessingStageChecks(RoradozurOtateBox, "DS",
                             {&DSDefinitionBox, &DSConsiderationBox, &DSAddControlBox, &DSClosedBox});
    ObtainingTypesSelector = HardSelector(box, DocumentFilterSelectors::ObtainingTypes);
    ControlTypeBox = MakeFilterGroup(box, "ControlTypeBox", S("Контроль"), S("Відбір за наявністю контролю"));
    ControlExistBox = AddFilterCheck(ControlTypeBox, "ControlExistBox", _strExist);
    ControlNotExistBox = AddFilterCheck(ControlTypeBox, "ControlNotExistBox", _strNotExist);
    CorrespondentSelector = FlexSelector(box, DocumentFilterSelectors::IncomingCorrespondents);
    AddressSelector = FlexSelector(box, DocumentFilterSelectors::IncomingAddresses);
    DirectToSelector = FlexSelector(box, DocumentFilterSelectors::IncomingDirectTo);
    DocContentSelector = FlexSelector(box, DocumentFilterSelectors::IncomingDocContent);
    GroupBox1 = MakeOriginalsGroup(box, "GroupBox1", OriginalsExistsBox, OriginalsNotExistsBox);

    grid->addWidget(RoradozurOtateBox, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(ControlTypeBox, 0, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(ObtainingTypesSelector, 1, 0);
    grid->addWidget(CorrespondentSelector, 1, 1);
    grid->addWidget(AddressSelector, 2, 0);
    grid->addWidget(DirectToSelector, 2, 1);
    grid->addWidget(DocContentSelector, 3, 0);
    grid->addWidget(GroupBox1, 3, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->setRowStretch(4, 1);
}

void TTasksExtendedFilterForm::connectSelectors(TIBDatabase* database, TIBTransaction* transaction)
{
    ConnectFilterSelectors(this, database, transaction);
    using Column = void (TTasksExtendedFilterForm::*)(int, TDBExtGridColumn*, TSelectorGridType);
    using Path = void (TTasksExtendedFilterForm::*)(QString&, bool);
    const struct {
        THardMultiSelector* selector;
        Column column;
        Path path;
    } bindings[] = {
        {ManagerSelector, &TTasksExtendedFilterForm::OfficialSelectorGetColumnSettings,
         &TTasksExtendedFilterForm::OfficialSelectorGetSettingsPath},
        {CuratorSelector, &TTasksExtendedFilterForm::OfficialSelectorGetColumnSettings,
         &TTasksExtendedFilterForm::OfficialSelectorGetSettingsPath},
        {ExecutiveSelector, &TTasksExtendedFilterForm::ExecutiveSelectorGetColumnSettings,
         &TTasksExtendedFilterForm::ExecutiveSelectorGetSettingsPath},
        {ObtainingTypesSelector, &TTasksExtendedFilterForm::ObtainingTypesSelectorGetColumnSettings,
         &TTasksExtendedFilterForm::ObtainingTypesSelectorGetSettingsPath},
    };
    for (const auto& b : bindings) {
        b.selector->OnGetColumnSettings = [this, f = b.column](int index, TDBExtGridColumn* column,
                                                               TSelectorGridType grid) { (this->*f)(index, column, grid); };
        b.selector->OnGetSettingsPath = [this, f = b.path](QString& path, bool forSaving) { (this->*f)(path, forSaving); };
    }
}

// ---- Filter and controls ----------------------------------------------------------------------------

void TTasksExtendedFilterForm::ApplyFilters(TDBFormFilter*)
{
    const TExtTasksFilter& t = filter_->TasksPart;
    TaskContentSelector->SetData(t.TaskContents);
    ManagerSelector->SetData(t.TaskManagers);
    CuratorSelector->SetData(t.TaskCurators);
    ExecutiveSelector->SetData(t.TaskExecutives);
    ShowBits({{MainExecutiveBox, 1}, {AddExecutiveBox, 2}, {OtherExecutiveBox, 4}}, t.ExecutiveTypes);
    ShowBits({{ExecutiveBox, 1}, {OfficialBox, 2}}, t.ExecutiveClass);
    ShowBits({{ExpiredYesBox, 1}, {ExpiredNoBox, 2}}, t.TaskExpired);
    ShowBits({{DocumentExistBox, 1}, {DocumentNotExistBox, 2}}, t.TaskDocuments);
    ShowBits({{MainTasksBox, 2}, {SubordinateTasksBox, 4}, {AdditionalTasksBox, 8}}, t.TaskTypes);
    ShowBits({{MainControlBox, 1}, {AdditionalControlBox, 2}}, t.TaskSubtypes);
    t.TaskExecuted.ShowDates(ExecutedStartEdit, ExecutedStopEdit);
    t.CurrentStageTerm.ShowDates(CSStartEdit, CSStopEdit);

    const TExtTaskDocsFilter& d = filter_->DocsPart;
    ShowBits({{DSDefinitionBox, 1}, {DSConsiderationBox, 2}, {DSAddControlBox, 4}, {DSClosedBox, 8}}, d.DocumentState);
    ObtainingTypesSelector->SetData(d.ObtainingTypes);
    ShowBits({{ControlExistBox, 1}, {ControlNotExistBox, 2}}, d.ControlType);
    CorrespondentSelector->SetData(d.Correspondents);
    AddressSelector->SetData(d.Addresses);
    DirectToSelector->SetData(d.DirectTo);
    DocContentSelector->SetData(d.DocContent);
    ShowBits({{OriginalsExistsBox, 1}, {OriginalsNotExistsBox, 2}}, d.DocOriginals);
}

bool TTasksExtendedFilterForm::ValidateFilters(TDBFormFilter*)
{
    // The whole copy is read anew, so the conditions without a control here (the level, the
    // stages, the given and set terms) end cleared.
    filter_->Clear(1, true);
    TExtTasksFilter& t = filter_->TasksPart;
    t.TaskSubtypes = ReadBits({{MainControlBox, 1}, {AdditionalControlBox, 2}});
    t.TaskTypes = ReadBits({{MainTasksBox, 2}, {SubordinateTasksBox, 4}, {AdditionalTasksBox, 8}});
    t.TaskContents = TaskContentSelector->GetData();
    t.TaskExpired = ReadBits({{ExpiredYesBox, 1}, {ExpiredNoBox, 2}});
    t.TaskDocuments = ReadBits({{DocumentExistBox, 1}, {DocumentNotExistBox, 2}});
    t.TaskManagers = ManagerSelector->GetData();
    t.ExecutiveTypes = ReadBits({{MainExecutiveBox, 1}, {AddExecutiveBox, 2}, {OtherExecutiveBox, 4}});
    t.ExecutiveClass = ReadBits({{ExecutiveBox, 1}, {OfficialBox, 2}});
    t.TaskExecutives = ExecutiveSelector->GetData();
    t.TaskCurators = CuratorSelector->GetData();

    TExtTaskDocsFilter& d = filter_->DocsPart;
    d.DocumentState = ReadBits({{DSDefinitionBox, 1}, {DSConsiderationBox, 2}, {DSAddControlBox, 4}, {DSClosedBox, 8}});
    d.ObtainingTypes = ObtainingTypesSelector->GetData();
    d.ControlType = ReadBits({{ControlExistBox, 1}, {ControlNotExistBox, 2}});
    d.Correspondents = CorrespondentSelector->GetData();
    d.Addresses = AddressSelector->GetData();
    d.DirectTo = DirectToSelector->GetData();
    d.DocContent = DocContentSelector->GetData();
    d.DocOriginals = ReadBits({{OriginalsExistsBox, 1}, {OriginalsNotExistsBox, 2}});

    return CheckFilterDate(this, ExecutedStartEdit, t.TaskExecuted.StartTerm)
        && CheckFilterDate(this, ExecutedStopEdit, t.TaskExecuted.StopTerm)
        && CheckFilterDate(this, CSStartEdit, t.CurrentStageTerm.StartTerm)
        && CheckFilterDate(this, CSStopEdit, t.CurrentStageTerm.StopTerm);
}

// ---- Handlers -----------------------------------------------------------------------------------------

void TTasksExtendedFilterForm::PageControlChanging(bool& allowChange) { allowChange = ValidateFilters(Filters); }

void TTasksExtendedFilterForm::ChangeActivePage(QObject* sender)
{
    if (auto* action = qobject_cast<QAction*>(sender))
        SelectPage(action->property("Tag").toInt());
}

// ---- Selector handlers ----------------------------------------------------------------------------------

void TTasksExtendedFilterForm::OfficialSelectorGetColumnSettings(int index, TDBExtGridColumn* column, TSelectorGridType)
{
    if (!column)
        return;
    OfficialSelectorColumn(index, column, [this](int value) { return ScaleValue(value); });
}

void TTasksExtendedFilterForm::ExecutiveSelectorGetColumnSettings(int index, TDBExtGridColumn* column, TSelectorGridType grid)
{
    StateCodeNameColumns(Lusr::_strExecutiveCodeCHH, Lusr::_strExecutiveNameCHH,
                         [this](int value) { return ScaleValue(value); })(index, column, grid);
}

void TTasksExtendedFilterForm::ObtainingTypesSelectorGetColumnSettings(int index, TDBExtGridColumn* column,
                                                                       TSelectorGridType grid)
{
    ObtainingTypeColumns([this](int value) { return ScaleValue(value); })(index, column, grid);
}

void TTasksExtendedFilterForm::OfficialSelectorGetSettingsPath(QString& path, bool forSaving)
{
    SelectorSettingsPath("MultiSelectors\\CitizenPickups")(path, forSaving);
}

void TTasksExtendedFilterForm::ExecutiveSelectorGetSettingsPath(QString& path, bool forSaving)
{
    SelectorSettingsPath("MultiSelectors\\Executives")(path, forSaving);
}

void TTasksExtendedFilterForm::ObtainingTypesSelectorGetSettingsPath(QString& path, bool forSaving)
{
    SelectorSettingsPath("MultiSelectors\\ObtainingTypes")(path, forSaving);
}
