#include "tasks/registers/TasksExtendedFilterForm.h"
#include "lookups/SelectorColumns.h"

#include "filters/Localfilters.h"
#include "framework/forms/PageChangeVeto.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/FilterBoxControls.h"
#include "framework/forms/WindowButtonStrip.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/Dbmsr.h"
#include "framework/pickers/FlexMultiSelector.h"
#include "framework/pickers/HardMultiSelector.h"
#include "lookups/FilterSelectors.h"
#include "lookups/Lusr.h"
#include "platform/ResourceString.h"
#include "shell/ApplicationSettings.h"
#include "shell/Csr.h"

#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

#include <initializer_list>
#include <utility>

namespace {

constexpr ResourceString S(const char* text) { return ResourceString{"TasksExtendedFilter", text}; }

const ResourceString _strNone = S("");
const ResourceString _strExist = S("Є");
const ResourceString _strNotExist = S("Нема");

constexpr const char* kDateMask = "!99/99/9999;0; ";
constexpr int kStateWidth = 19;
constexpr int kCodeWidth = 45;

} // namespace

TTasksExtendedFilterForm::TTasksExtendedFilterForm(QWidget* owner, TDBFormFilter* filter, TIBTransaction* transaction,
                                                   TIBDatabase* database)
    : TDBExtForm(owner, false, nullptr, nullptr, -1, true, filter)
{
    ExecResult = mrCancel; // closing the window is a cancel
    buildWindow();
    buildActions();
    PageControl->setCurrentWidget(TasksSheet);

    filter_ = new TComplexTasksFilter(nullptr, false);
    Filters = filter_;

    if (GetApplicationSettings().DateMaskedEdit)
        for (TLazyEdit* edit : {ExecutedStartEdit, ExecutedStopEdit, CSStartEdit, CSStopEdit})
            edit->SetEditMask(QString::fromLatin1(kDateMask));

    connectSelectors(database, transaction);
    // The framework's clear-filters command clears the working copy here, as "Очистити все".
    SupportedActions.Add<TDBFClearFilters>();
}

TTasksExtendedFilterForm::~TTasksExtendedFilterForm() = default;

// ---- The window -----------------------------------------------------------------------------------

void TTasksExtendedFilterForm::buildWindow()
{
    setObjectName(QStringLiteral("TasksExtendedFilterForm"));
    setWindowTitle(S("Формування розширеної вибірки доручень"));
    SetBorderStyle(bsDialog);
    resize(ScaleValue(584), ScaleValue(470));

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
    pageVeto_ = new TPageChangeVeto(PageControl, [this](int) {
        bool allow = true;
        PageControlChanging(allow);
        return allow;
    });
}

void TTasksExtendedFilterForm::buildTasksPage()
{
    auto* pageLayout = new QVBoxLayout(TasksSheet);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    auto* box = MakeFilterGroup(TasksSheet, "TasksFilterBox", S("Параметри відбору по дорученнях"), _strNone);
    delete box->layout();
    pageLayout->addWidget(box);
    auto* grid = new QGridLayout(box);
    grid->setSpacing(4);

    TaskContentSelector = FlexSelector(box, "TaskContentSelector", S(" Зміст доручення "), S("Відбір за змістом доручень"),
                                       S("Зміст"), S("Зміст доручення"), S("Формування вибірки за змістом доручень"));
    ManagerSelector = HardSelector(box, {"ManagerSelector", S(" Керівники "), S("Відбір за керівниками"),
                                         "CITIZEN_PICKUPS_VIEW", "ID", "NAME", true, 3,
                                         S("Формування вибірки за керівниками доручень"), 224, 240});
    CuratorSelector = HardSelector(box, {"CuratorSelector", S(" Куратори "), S("Відбір за кураторами"),
                                         "CITIZEN_PICKUPS_VIEW", "ID", "NAME", true, 3,
                                         S("Формування вибірки за кураторами доручень"), 224, 240});
    ExecutiveSelector = HardSelector(box, {"ExecutiveSelector", S(" Виконавці "), S("Відбір за виконавцями"),
                                           "EXECUTIVES_VIEW", "ID", "NAME", true, 3,
                                           S("Формування вибірки за виконавцями по доручень"), 224, 240});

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
    auto* pageLayout = new QVBoxLayout(DocumentsSheet);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    auto* box = MakeFilterGroup(DocumentsSheet, "DocumentsFilterBox", S("Параметри відбору по пов’язаних документах"), _strNone);
    delete box->layout();
    pageLayout->addWidget(box);
    auto* grid = new QGridLayout(box);
    grid->setSpacing(4);

    RoradozurOtateBox = MakeFilterGroup(box, "RoradozurOtateBox", S("Етап обробки"), S("Відбір за поточним етапом обробки документа"));
    DSDefinitionBox = AddStateCheck(RoradozurOtateBox, "DSDefinitionBox", S("Формування"), QStyle::SP_FileIcon);
    DSConsiderationBox = AddStateCheck(RoradozurOtateBox, "DSConsiderationBox", S("Виконання"), QStyle::SP_MediaPlay);
    DSAddControlBox = AddStateCheck(RoradozurOtateBox, "DSAddControlBox", S("Дадатковий контроль"), QStyle::SP_MessageBoxWarning);
    DSClosedBox = AddStateCheck(RoradozurOtateBox, "DSClosedBox", S("Зачинені"), QStyle::SP_DialogApplyButton);
    ObtainingTypesSelector = HardSelector(box, {"ObtainingTypesSelector", S(" Варіанти надходження "),
                                                S("Відбір за варіантами надходження документів"), "OBTAINING_TYPES_VIEW",
                                                "OBTAIN_TYPE_ID", "OBTAIN_TYPE_NAME", false, 2,
                                                S("Формування вибірки за варіантами надходження документів"), 221, 210});
    ControlTypeBox = MakeFilterGroup(box, "ControlTypeBox", S("Контроль"), S("Відбір за наявністю контролю"));
    ControlExistBox = AddFilterCheck(ControlTypeBox, "ControlExistBox", _strExist);
    ControlNotExistBox = AddFilterCheck(ControlTypeBox, "ControlNotExistBox", _strNotExist);
    CorrespondentSelector = FlexSelector(box, "CorrespondentSelector", S(" Кореспонденти  "), S("Відбір за кореспондентами"),
                                         S("Кореспондент"), S("Кореспондент"), S("Формування вибірки за кореспондентами"));
    AddressSelector = FlexSelector(box, "AddressSelector", S(" Адреси кореспондентів "),
                                   S("Відбір за адресами кореспондентів"), S("Адреси"), _strNone,
                                   S("Формування вибірки за адресами кореспондентів"));
    DirectToSelector = FlexSelector(box, "DirectToSelector", S(" Документ адресований "), S("Відбір за адресатами документа"),
                                    S("ПІБ посадової особи"), S("ПІБ посадової особи"),
                                    S("Формування вибірки за адресатами документів"));
    DocContentSelector = FlexSelector(box, "DocContentSelector", S(" Стислий зміст документа  "),
                                      S("Відбір за стислим змістом документа"), S("Стислий зміст"),
                                      S("Стислий зміст документа"), S("Формування вибірки за стислим змістом документів"));
    GroupBox1 = MakeFilterGroup(box, "GroupBox1", S("Оригнали"), S("Відбір за наявністю оригіналів"));
    OriginalsExistsBox = AddFilterCheck(GroupBox1, "OriginalsExistsBox", _strExist);
    OriginalsNotExistsBox = AddFilterCheck(GroupBox1, "OriginalsNotExistsBox", _strNotExist);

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

void TTasksExtendedFilterForm::buildActions()
{
    acCommit = CreateDialogAction(this, "acCommit", S("Прийняти"), S("Прийняти поточні дані"), QKeySequence(QStringLiteral("Ctrl+S")));
    acCommit->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    acClear = CreateDialogAction(this, "acClear", S("Очистити"), S("Очистити умови формування вибірки на поточній вкладці"), {});
    acClear->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    // Cancel has no key: Esc does not throw away what was set.
    acCancel = CreateDialogAction(this, "acCancel", S("Скасувати"), S("Скасувати поточні дані"), {});
    acCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    acClearAll = CreateDialogAction(this, "acClearAll", S("Очистити все"), S("Очистити всі умови формування розширеної вибірки"), {});
    acTasksSelect = CreateDialogAction(this, "acTasksSelect", _strNone, _strNone, QKeySequence(QStringLiteral("Alt+1")));
    acTasksSelect->setProperty("Tag", int(fpTasks));
    acDocumentsSelect = CreateDialogAction(this, "acDocumentsSelect", _strNone, _strNone, QKeySequence(QStringLiteral("Alt+2")));
    acDocumentsSelect->setProperty("Tag", int(fpDocuments));

    const auto bind = [this](QAction* action, void (TTasksExtendedFilterForm::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { RunUserAction(this, [&] { (this->*handler)(); }); });
    };
    bind(acCommit, &TTasksExtendedFilterForm::acCommitExecute);
    bind(acCancel, &TTasksExtendedFilterForm::acCancelExecute);
    bind(acClear, &TTasksExtendedFilterForm::acClearExecute);
    bind(acClearAll, &TTasksExtendedFilterForm::acClearAllExecute);
    for (QAction* action : {acTasksSelect, acDocumentsSelect})
        connect(action, &QAction::triggered, this,
                [this, action] { RunUserAction(this, [&] { ChangeActivePage(action); }); });

    // Enter in an edit moves the focus on; no button takes it as the default.
    LayOutPanelAndButtons(this, PageControl, {{ClearButton, "ClearButton"}, {ClearAllButton, "ClearAllButton"}},
                          {{OkButton, "OkButton"}, {CancelButton, "CancelButton"}});
    BindActionButton(OkButton, acCommit);
    BindActionButton(ClearButton, acClear);
    BindActionButton(CancelButton, acCancel);
    BindActionButton(ClearAllButton, acClearAll);

    // Enter in a date edit moves on only over a valid date, which it stores at once.
    const auto dateCheck = [this](TLazyEdit* edit, TDateTime TTerm::*bound, TTerm TExtTasksFilter::*term) {
        edit->OnCanSetNextControl = [this, edit, bound, term](QObject*, bool& canSet) {
            canSet = CheckFilterDate(this, edit, (filter_->TasksPart.*term).*bound);
        };
    };
    dateCheck(ExecutedStartEdit, &TTerm::StartTerm, &TExtTasksFilter::TaskExecuted);
    dateCheck(ExecutedStopEdit, &TTerm::StopTerm, &TExtTasksFilter::TaskExecuted);
    dateCheck(CSStartEdit, &TTerm::StartTerm, &TExtTasksFilter::CurrentStageTerm);
    dateCheck(CSStopEdit, &TTerm::StopTerm, &TExtTasksFilter::CurrentStageTerm);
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

// The window keeps no state of its own.
QString TTasksExtendedFilterForm::GetSettingsPath(bool) { return QString(); }

// ---- Filter and controls ----------------------------------------------------------------------------

bool TTasksExtendedFilterForm::ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters)
{
    if (auto* caller = dynamic_cast<TComplexTasksFilter*>(params)) {
        filter_->Assign(*caller);
        return true;
    }
    return TDBExtForm::ApplyParamsToFilters(params, filters);
}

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

void TTasksExtendedFilterForm::selectPage(int index)
{
    pageVeto_->Select(index);
}

void TTasksExtendedFilterForm::ChangeActivePage(QObject* sender)
{
    if (auto* action = qobject_cast<QAction*>(sender))
        selectPage(action->property("Tag").toInt());
}

void TTasksExtendedFilterForm::acCommitExecute()
{
    ExecResult = mrOk;
    close();
}

void TTasksExtendedFilterForm::acCancelExecute()
{
    ExecResult = mrCancel;
    close();
}

void TTasksExtendedFilterForm::acClearExecute()
{
    if (PageControl->currentIndex() == fpDocuments)
        filter_->DocsPart.Clear(1, true);
    else
        filter_->TasksPart.Clear(1, true);
    ApplyFilters(Filters);
}

void TTasksExtendedFilterForm::acClearAllExecute()
{
    filter_->Clear(1, true);
    ApplyFilters(Filters);
}

bool TTasksExtendedFilterForm::CloseQuery()
{
    // Cancelling (the button, the title bar) closes whatever the edits hold: nothing is read or
    // checked and the caller's object is not touched.
    if (ExecResult != mrOk)
        return true;
    if (!ValidateFilters(Filters)) {
        // A refused acceptance is no acceptance: the title bar still cancels afterwards.
        ExecResult = mrCancel;
        return false;
    }
    if (auto* caller = dynamic_cast<TComplexTasksFilter*>(OpenParams))
        caller->Assign(*filter_);
    return true;
}

// ---- Selector handlers ----------------------------------------------------------------------------------

void TTasksExtendedFilterForm::OfficialSelectorGetColumnSettings(int index, TDBExtGridColumn* column, TSelectorGridType)
{
    if (!column)
        return;
    OfficialSelectorColumn(index, column, [this](int value) { return ScaleValue(value); });
}

void TTasksExtendedFilterForm::ExecutiveSelectorGetColumnSettings(int index, TDBExtGridColumn* column, TSelectorGridType)
{
    if (!column)
        return;
    switch (index) {
    case 0: StateColumn(column, ScaleValue(kStateWidth)); break;
    case 1: CodeColumn(column, "CODE", Lusr::_strExecutiveCodeCHH, ScaleValue(kCodeWidth)); break;
    case 2: NameColumn(column, "NAME", Csr::_strNameCH, Lusr::_strExecutiveNameCHH, ScaleValue(199)); break;
    default: break;
    }
}

void TTasksExtendedFilterForm::ObtainingTypesSelectorGetColumnSettings(int index, TDBExtGridColumn* column,
                                                                       TSelectorGridType)
{
    if (!column)
        return;
    switch (index) {
    case 0: CodeColumn(column, "OBTAIN_TYPE_CODE", Lusr::_strObtainTypeCodeCHH, ScaleValue(kCodeWidth)); break;
    case 1: NameColumn(column, "OBTAIN_TYPE_NAME", Csr::_strNameCH, Lusr::_strObtainTypeNameCHH, ScaleValue(180)); break;
    default: break;
    }
}

void TTasksExtendedFilterForm::OfficialSelectorGetSettingsPath(QString& path, bool forSaving)
{
    path = GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("MultiSelectors\\CitizenPickups"), !forSaving);
}

void TTasksExtendedFilterForm::ExecutiveSelectorGetSettingsPath(QString& path, bool forSaving)
{
    path = GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("MultiSelectors\\Executives"), !forSaving);
}

void TTasksExtendedFilterForm::ObtainingTypesSelectorGetSettingsPath(QString& path, bool forSaving)
{
    path = GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("MultiSelectors\\ObtainingTypes"), !forSaving);
}
