/*
 * Builds a dialog that collects the parameters of a report on how tasks are carried out, then
 * prints or previews it. The controls hold most choices, while the three dates, the ordering and
 * the looked-up keys live in members that the edits' handlers fill. On print the dates are checked
 * first, AnalysisParams takes a snapshot, a statement is built from it, and the report engine
 * reads three queries of the local data module within one transaction. Loading and saving settings
 * move the same state to and from the registry. Changing the kind of target or journal discards
 * the key chosen for the former kind.
 */
#include "tasks/registers/TasksAnalysisForm.h"
#include "lookups/SelectorColumns.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/HardMultiSelector.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "lookups/CategoriesLookUp.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/CommonListLookUps.h"
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "platform/IBError.h"
#include "platform/IBSQL.h"
#include "platform/report/Report.h"
#include "reports/engine/Reportsengine.h"
#include "reports/engine/Rsr.h"
#include "shell/ApplicationSettings.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Ties each text to the resource group of this form. Texts with line breaks are lists for the
// combo boxes, and the code works with item positions, so items may be reworded but not reordered.
#define RS(text) ResourceString("TasksAnalysisForm", text)
const ResourceString _strCaption = RS("Аналіз роботи із дорученнями");
const ResourceString _strGroupBox = RS(" Параметри формування звіту ");
const ResourceString _strOrganisation = RS("Організація");
const ResourceString _strOrganisationHint = RS("Організація для побудови звіту");
const ResourceString _strJournalType = RS("Тип журналів");
const ResourceString _strJournalTypeHint = RS("Тип журналу реєстрації");
// Position 0 means all types, and a later position is the stored REG_JOURNAL_TYPE plus one:
// appeals stand at 1 for type 0, incoming documents at 2 for type 1. The journal lookup and the
// check in LoadSettings both rely on this shift.
const ResourceString _strJournalTypes = RS("Всі типи журналів\nЗвернення громадян\nВхідні документи");
const ResourceString _strJournal = RS("Назва журналу");
const ResourceString _strJournalHint = RS("Реєстраційний журнал для побудови звіту");
const ResourceString _strReportType = RS("Варіант звіту");
const ResourceString _strReportTypes =
    RS("Звіт по дорученнях, спрямованих до виконання\nЗвіт про стан виконання поточних доручень");
const ResourceString _strTermFrom = RS("Термін надання з");
const ResourceString _strTermTo = RS("по");
const ResourceString _strTermHint = RS("Термін надання доручень");
const ResourceString _strOther = RS("Станом на");
const ResourceString _strOtherHint = RS("Дата, станом на яку розраховувати показники звіту");
const ResourceString _strTargetGroup = RS(" Розріз формування звіту  ");
const ResourceString _strTargetTypeHint = RS("Тип адресата");
const ResourceString _strTargetTypes = RS("По виконавцях власних доручень\nПо кураторах власних доручень");
// Positions 0 to 3 (everyone, a category, a group, the one given) select the label, the lookup and
// the message for a missing target, so a new item has to be handled in all three places.
const ResourceString _strTargetVolumes = RS("Для всіх\nДля всіх з категорії\nДля всіх з групи\nДля вказаного");
const ResourceString _strIncludeUnused = RS("Включаючи недіючих");
const ResourceString _strControl = RS(" Контроль ");
const ResourceString _strControlHint = RS("Відбір за видом контролю");
const ResourceString _strMainControl = RS("Основний");
const ResourceString _strAdditionalControl = RS("Додатковий");
const ResourceString _strTaskType = RS(" Тип доручення ");
const ResourceString _strTaskTypeHint = RS("Відбір за типом доручення");
const ResourceString _strMainTask = RS("Основне");
const ResourceString _strSubordinateTask = RS("Підлегле");
const ResourceString _strAdditionalTask = RS("Додаткове");
const ResourceString _strManagers = RS(" Керівники ");
const ResourceString _strManagersHint = RS("Відбір за керівниками");
const ResourceString _strManagersHeader = RS("Формування вибірки за керівниками доручень");
const ResourceString _strPassive = RS("Включаючи пасивні");
const ResourceString _strOtherManagers = RS("Інше");
const ResourceString _strOtherManagersHint = RS("Тільки по винних кураторах");
const ResourceString _strExecutiveTypes = RS(" Тип виконавця ");
const ResourceString _strExecutiveTypesHint = RS("Відбір за типом виконавця");
const ResourceString _strMainExecutive = RS("Відповідальний");
const ResourceString _strMainExecutiveHint = RS("Відповідальні виконавці");
const ResourceString _strAddExecutive = RS("Співвиконавець");
const ResourceString _strAddExecutiveHint = RS("Співвиконавці");
const ResourceString _strOtherExecutive = RS("\"До відома\"");
const ResourceString _strOtherExecutiveHint = RS("Виконавці, що отримують матеріали до відома");
const ResourceString _strTimePart = RS("Часова складова");
const ResourceString _strTimeParts = RS("Відповідно до журналу\nНе враховувати\nВраховувати");
const ResourceString _strViolations = RS("Порушення");
const ResourceString _strViolationKinds = RS("Не розраховувати\nПо ходу виконання\nПо результатах виконання");
const ResourceString _strOrdering = RS(" Сортування даних ");
const ResourceString _strOrderingHint = RS("Параметри сортування диних");
const ResourceString _strData = RS("Дані");
const ResourceString _strDataItems = RS("Назва виконавця\nКод виконавця\nДоручень всього\nДоручень з порушеннями");
const ResourceString _strSequence = RS("Порядок");
const ResourceString _strOrder = RS("Напрямок");
const ResourceString _strOrderItems = RS("Без сортування\nПо зростанню\nПо убуванню");
const ResourceString _strClearOrdering = RS("Очистити");
const ResourceString _strClearOrderingHint = RS("Очистити параметри сортування");
#undef RS

// Both loading and saving reach this key through GetSettingsPath.
const QString kSettingsName = QStringLiteral("ReportParams\\TaskAnalysis");
constexpr std::int32_t kWindowCode = wcTasksAnalysis;
// The BinaryParams value of a freshly built form: 64 for MainExecutiveBox, 128 for AddExecutiveBox
// and 2 << 11 = 4096 for the third item of ViolationsBox make 4288. It has to change together with
// the initial states set in the constructor.
constexpr std::int32_t kDefaultBinaryParams = 4288;
// Serves as the organisation key for the journal lookup, as DepartmentId of the statement and as
// the parameter of the department query.
constexpr int kDepartment = 1;



// The input mask is not set here, because it depends on an application setting that the
// constructor applies to the three date edits together.
TLazyEdit* dateEdit(QWidget* parent, const char* name, const ResourceString& hint)
{
    auto* edit = new TLazyEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetAlignment(taCenter);
    edit->setToolTip(hint);
    return edit;
}


QLabel* label(QWidget* parent, const char* name, const ResourceString& caption, QWidget* buddy)
{
    return BuddyLabel(parent, caption, buddy, QString::fromLatin1(name));
}

// Keeps a stored position within the list: with three items 7 becomes 2 and -1 becomes 0. The box
// must already have its items, since for an empty one the upper bound would be -1, below the lower
// bound, which std::clamp does not allow.
int clampIndex(std::int32_t value, const QComboBox* box) { return std::clamp<int>(value, 0, box->count() - 1); }

// One check box of a group: the member it is made into, its name, caption and hint.
struct TGroupCheck {
    // Address of the form's member pointer, which checkGroup fills with the box it makes. The
    // member can therefore be used as soon as checkGroup returns.
    TLazyCheckBox** box;
    const char* name;
    const ResourceString& caption;
    const QString hint = {};
};

// A titled group of check boxes, one under the other, in the order given.
QGroupBox* checkGroup(QWidget* parent, const char* name, const ResourceString& title, const ResourceString& hint,
                      std::initializer_list<TGroupCheck> checks)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setToolTip(hint);
    auto* layout = new QVBoxLayout(group);
    // Boxes are parented to the group, so Qt deletes them with it and the form's members are plain
    // non-owning pointers.
    for (const TGroupCheck& check : checks) {
        *check.box = ReportCheckBox(group, check.name, check.caption, check.hint);
        layout->addWidget(*check.box);
    }
    return group;
}

} // namespace

// Controls are made and given their first states before the signals are connected, so the change
// handlers do not run during construction. The first display state is then set by explicit calls
// near the end, and the report engine and its queries come last.
TTasksAnalysisForm::TTasksAnalysisForm(QWidget* owner, TIBDatabase* database)
    : TDBExtForm(owner, database != nullptr, database, nullptr, -1, true, nullptr)
{
    setObjectName(QStringLiteral("TasksAnalysisForm"));
    setWindowTitle(_strCaption);
    SetBorderStyle(bsDialog);
    setFont(SmallFormFont(font()));

    // The lookup data belong to the form, and the edits are only pointed at them further down.
    // They have to exist before the call of TargetTypeBoxChange and before any lookup opens.
    OrganisationLookUpData = std::make_unique<TVariantLookUpData>(1);
    RegJournalLookUpData = std::make_unique<TVariantLookUpData>(1);
    TargetLookUpData = std::make_unique<TVariantLookUpData>(1);
    // The journal lookup takes its DepartmentId from this key, whereas AnalysisParams uses the
    // constant directly. A change to one has to be made to the other, or the journals offered
    // would not belong to the department reported on.
    OrganisationLookUpData->Key = Variant(kDepartment);

    auto* layout = new QVBoxLayout(this);
    GroupBox = new QGroupBox(_strGroupBox, this);
    GroupBox->setObjectName(QStringLiteral("GroupBox"));
    auto* grid = new QGridLayout(GroupBox);
    // The counter moves on with the last widget of each row, through row++ in that widget's call.
    // A widget added to the end of a row has to take over the increment. The grid has four
    // columns, and the term row uses all of them.
    int row = 0;

    // The organisation is always the one of the database; its row stays hidden.
    OrganisationEdit = ReportLookUpEdit(GroupBox, "OrganisationEdit", _strOrganisationHint);
    OrganisationLabel = label(GroupBox, "OrganisationLabel", _strOrganisation, OrganisationEdit);
    // Neither the edit nor its label is put in the grid, so the hidden pair takes no row.
    OrganisationEdit->setVisible(false);
    OrganisationLabel->setVisible(false);

    RegJournalTypeBox = ReportListBox(GroupBox, "RegJournalTypeBox", _strJournalTypes, _strJournalTypeHint);
    grid->addWidget(label(GroupBox, "RegJournalTypeLabel", _strJournalType, RegJournalTypeBox), row, 0);
    grid->addWidget(RegJournalTypeBox, row++, 1, 1, 3);
    RegJournalNameEdit = ReportLookUpEdit(GroupBox, "RegJournalNameEdit", _strJournalHint);
    grid->addWidget(label(GroupBox, "RegJournalNameLabel", _strJournal, RegJournalNameEdit), row, 0);
    grid->addWidget(RegJournalNameEdit, row++, 1, 1, 3);
    ReportTypeBox = ReportListBox(GroupBox, "ReportTypeBox", _strReportTypes);
    grid->addWidget(label(GroupBox, "ReportTypeLabel", _strReportType, ReportTypeBox), row, 0);
    grid->addWidget(ReportTypeBox, row++, 1, 1, 3);
    DateFromEdit = dateEdit(GroupBox, "DateFromEdit", _strTermHint);
    DateToEdit = dateEdit(GroupBox, "DateToEdit", _strTermHint);
    OtherDateEdit = dateEdit(GroupBox, "OtherDateEdit", _strOtherHint);
    grid->addWidget(label(GroupBox, "TermFromLabel", _strTermFrom, DateFromEdit), row, 0);
    grid->addWidget(DateFromEdit, row, 1);
    grid->addWidget(label(GroupBox, "TermToLabel", _strTermTo, DateToEdit), row, 2, Qt::AlignRight);
    grid->addWidget(DateToEdit, row++, 3);
    grid->addWidget(label(GroupBox, "OtherLabel", _strOther, OtherDateEdit), row, 0);
    grid->addWidget(OtherDateEdit, row++, 1);

    TargetTypeGroupBox = new QGroupBox(_strTargetGroup, GroupBox);
    TargetTypeGroupBox->setObjectName(QStringLiteral("TargetTypeGroupBox"));
    auto* target = new QGridLayout(TargetTypeGroupBox);
    TargetTypeBox = ReportListBox(TargetTypeGroupBox, "TargetTypeBox", _strTargetTypes, _strTargetTypeHint);
    TargetVolumeBox = ReportListBox(TargetTypeGroupBox, "TargetVolumeBox", _strTargetVolumes);
    TargetEdit = ReportLookUpEdit(TargetTypeGroupBox, "TargetEdit", Rsr::_strBreachByExecutivesH);
    TargetLabel = label(TargetTypeGroupBox, "TargetLabel", Rsr::_strByExecutivesCat, TargetEdit);
    IncludeUnusedBox = ReportCheckBox(TargetTypeGroupBox, "IncludeUnusedBox", _strIncludeUnused);
    target->addWidget(TargetTypeBox, 0, 0);
    target->addWidget(TargetVolumeBox, 0, 1);
    target->addWidget(TargetLabel, 1, 0);
    target->addWidget(TargetEdit, 1, 1);
    target->addWidget(IncludeUnusedBox, 2, 0, 1, 2);
    grid->addWidget(TargetTypeGroupBox, row++, 0, 1, 4);

    auto* kinds = new QHBoxLayout;
    QGroupBox* control = checkGroup(GroupBox, "TaskControlBox", _strControl, _strControlHint,
                                    {{&MainControlBox, "MainControlBox", _strMainControl},
                                     {&AdditionalControlBox, "AdditionalControlBox", _strAdditionalControl}});
    QGroupBox* taskType = checkGroup(GroupBox, "TaskTypeBox", _strTaskType, _strTaskTypeHint,
                                     {{&MainTasksBox, "MainTasksBox", _strMainTask},
                                      {&SubordinateTasksBox, "SubordinateTasksBox", _strSubordinateTask},
                                      {&AdditionalTasksBox, "AdditionalTasksBox", _strAdditionalTask}});
    QGroupBox* executives = checkGroup(GroupBox, "ExecutiveTypesGroupBox", _strExecutiveTypes, _strExecutiveTypesHint,
                                       {{&MainExecutiveBox, "MainExecutiveBox", _strMainExecutive, _strMainExecutiveHint},
                                        {&AddExecutiveBox, "AddExecutiveBox", _strAddExecutive, _strAddExecutiveHint},
                                        {&OtherExecutiveBox, "OtherExecutiveBox", _strOtherExecutive,
                                         _strOtherExecutiveHint}});
    // These two checks are bits 6 and 7 of kDefaultBinaryParams. A form without stored settings
    // and one loaded with the default value therefore start alike.
    MainExecutiveBox->setChecked(true);
    AddExecutiveBox->setChecked(true);
    kinds->addWidget(control);
    kinds->addWidget(taskType);
    kinds->addWidget(executives);
    grid->addLayout(kinds, row++, 0, 1, 4);

    ManagerSelector = ReportHardSelector(GroupBox, "ManagerSelector", _strManagers, _strManagersHint, _strOtherManagers);
    ManagerSelector->OtherBox()->SetShowHint(true);
    ManagerSelector->OtherBox()->SetHint(_strOtherManagersHint);
    ManagerSelector->SetShowEmptyCheckBox(true);
    ManagerSelector->SetShowAllCheckBox(true);
    ManagerSelector->SetShowOtherCheckBox(true);
    // This is a reference to the selector's own settings, so the assignments below take effect on
    // the selector without being handed back.
    THardMultiSelectorSettings& managers = ManagerSelector->Settings();
    managers.TableName = QStringLiteral("CITIZEN_PICKUPS_VIEW");
    managers.IdFieldName = QStringLiteral("ID");
    managers.SearchFieldName = QStringLiteral("NAME");
    managers.StateFieldName = QStringLiteral("DONT_USE");
    managers.ShowStateBox = true;
    managers.StateBoxCaption = _strPassive;
    // The lists show each official's state, code and name rather than the key.
    managers.DisplayedFieldsCount = 3;
    ManagerSelector->OnGetColumnSettings = [this](int index, TDBExtGridColumn* column, TSelectorGridType) {
        OfficialSelectorColumn(index, column, [this](int value) { return ScaleValue(value); });
    };
    managers.WindowHeader = _strManagersHeader;
    managers.SetSelWinowWidth(240);
    managers.SetSelWinowHeight(224);
    managers.SetHelpContext(1011);
    // The selection window keeps its settings under a path of its own, apart from this form's. The
    // flag is inverted because GetWindowSettingsPath is passed the opposite sense, as in
    // GetSettingsPath.
    ManagerSelector->OnGetSettingsPath = [](QString& path, bool forSaving) {
        path = GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("MultiSelectors\\CitizenPickups"), !forSaving);
    };
    // Its row of boxes under the caption, whatever the box's own hint says.
    ManagerSelector->setMinimumHeight(ScaleValue(50));
    grid->addWidget(ManagerSelector, row++, 0, 1, 4);

    TimePartBox = ReportListBox(GroupBox, "TimePartBox", _strTimeParts);
    grid->addWidget(label(GroupBox, "TimePartLabel", _strTimePart, TimePartBox), row, 0);
    grid->addWidget(TimePartBox, row++, 1, 1, 3);
    ViolationsBox = ReportListBox(GroupBox, "ViolationsBox", _strViolationKinds);
    // Matches bits 11 and 12 of kDefaultBinaryParams, where 4288 >> 11 gives 2.
    ViolationsBox->setCurrentIndex(2);
    grid->addWidget(label(GroupBox, "ViolationsLabel", _strViolations, ViolationsBox), row, 0);
    grid->addWidget(ViolationsBox, row++, 1, 1, 3);

    auto* ordering = new QGroupBox(_strOrdering, GroupBox);
    ordering->setObjectName(QStringLiteral("OrderingBox"));
    ordering->setToolTip(_strOrderingHint);
    auto* orderingLayout = new QGridLayout(ordering);
    DataBox = ReportListBox(ordering, "DataBox", _strDataItems);
    SequenceBox = new TLazyComboBox(ordering, TComboStyle::DropDownList);
    SequenceBox->setObjectName(QStringLiteral("SequenceBox"));
    // Places are shown counted from one while positions count from zero: position 0 reads "1", and
    // the last position equals TasksAnalysisMaxSequence.
    for (int i = 1; i <= TasksAnalysisMaxSequence + 1; ++i)
        SequenceBox->addItem(QString::number(i));
    OrderBox = ReportListBox(ordering, "OrderBox", _strOrderItems);
    acClearOrdering = CreateDialogAction(this, "acClearOrdering", _strClearOrdering, _strClearOrderingHint, QKeySequence());
    ClearOrderingButton = new QPushButton(ordering);
    ClearOrderingButton->setObjectName(QStringLiteral("ClearOrderingButton"));
    BindActionButton(ClearOrderingButton, acClearOrdering);
    orderingLayout->addWidget(label(ordering, "DataLabel", _strData, DataBox), 0, 0);
    orderingLayout->addWidget(label(ordering, "SequenceLabel", _strSequence, SequenceBox), 0, 1);
    orderingLayout->addWidget(label(ordering, "OrderLabel", _strOrder, OrderBox), 0, 2);
    orderingLayout->addWidget(DataBox, 1, 0);
    orderingLayout->addWidget(SequenceBox, 1, 1);
    orderingLayout->addWidget(OrderBox, 1, 2);
    orderingLayout->addWidget(ClearOrderingButton, 1, 3);
    grid->addWidget(ordering, row++, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    layout->addWidget(GroupBox);
    Actions = CreateReportDialogActions(this, layout, TPrintShortcuts::CtrlP);
    UseReportFormingHints(Actions);
    AddReportHelp(this, Actions);
    // The height is taken once the report buttons are in the layout too, so that the size hint
    // covers them. Only the width is fixed.
    resize(ScaleValue(520), sizeHint().height());

    RegJournalNameEdit->SetData(RegJournalLookUpData.get());
    TargetEdit->SetData(TargetLookUpData.get());
    OrganisationEdit->SetData(OrganisationLookUpData.get());
    if (GetApplicationSettings().DateMaskedEdit)
        for (TLazyEdit* edit : {DateFromEdit, DateToEdit, OtherDateEdit})
            edit->SetEditMask(DateEditMask);
    ManagerSelector->SetIBDatabase(database);

    // A date is checked when the user moves on from its edit, and the check also stores the parsed
    // value in the member. DoOtherAction repeats the three checks, so the report does not depend
    // on the focus having left the edit.
    DateFromEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) { canSet = checkStart(); };
    DateToEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) { canSet = checkStop(); };
    OtherDateEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) { canSet = checkOther(); };
    // Both boxes decide which directory the target comes from, so a change in either discards the
    // target. LoadSettings has to block these signals for that reason.
    connect(TargetTypeBox, &QComboBox::currentIndexChanged, this, [this] { TargetTypeBoxChange(true); });
    connect(TargetVolumeBox, &QComboBox::currentIndexChanged, this, [this] { TargetTypeBoxChange(true); });
    connect(RegJournalTypeBox, &QComboBox::currentIndexChanged, this, [this] { RegJournalTypeBoxChange(); });
    // One set of three boxes edits the whole ordering, one data column at a time. The entries stay
    // in the form's Ordering and are reached through the callbacks below, so AnalysisParams and
    // SaveSettings read them there and not from the boxes.
    orderingBoxes_.DataBox = DataBox;
    orderingBoxes_.OrderBox = OrderBox;
    orderingBoxes_.SequenceBox = SequenceBox;
    orderingBoxes_.acClear = acClearOrdering;
    orderingBoxes_.Columns = TasksAnalysisOrderColumns;
    orderingBoxes_.Entry = [this](int column) { return Ordering[column]; };
    orderingBoxes_.SetEntry = [this](int column, std::int32_t code) { Ordering[column] = code; };
    orderingBoxes_.ResetEntries = [this] { Ordering = DefaultTasksAnalysisOrdering(); };
    // Connected after the boxes, the action and the callbacks have been assigned, since the
    // handlers work through them.
    orderingBoxes_.Connect(this);
    TargetEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        TargetEditSelectData(edit, lookUp);
    };
    RegJournalNameEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        // The lookup offers only journals of the chosen type: position 0 passes both types as
        // "0,1", position 2 (incoming documents) passes "1". The positions are read at the moment
        // the lookup opens, so a changed type takes effect at once.
        auto journals = std::make_unique<TRegJournalsLookUp>(
            this, Database, edit,
            RegJournalTypeBox->currentIndex() <= 0 ? QStringLiteral("0,1") : QString::number(RegJournalTypeBox->currentIndex() - 1));
        journals->DepartmentId = OrganisationLookUpData->Key;
        lookUp = std::move(journals);
    };
    // The registration journals open on the chosen journal; nothing is taken back from them.
    RegJournalNameEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
        // Lives on the stack and is passed by address, so it serves only for the duration of the
        // call below.
        TDBFormFilter params(nullptr, false);
        params.Key = RegJournalLookUpData->Key;
        OpenWindowByCode(wcRegistrationJournals, this, true, &params, nullptr, nullptr, false);
    };
    // Sets the label, hint and enabled state for the initial positions. Without it TargetEdit
    // would look usable while the volume is "for all".
    TargetTypeBoxChange(false);
    orderingBoxes_.ShowEntry();

    engine_ = std::make_unique<TRoradozuroReportEngine>(this, database, nullptr, AllExportFilters);
    engine_->WindowCode = kWindowCode;
    // Without a database in the local data module the three query holders stay unset. The window
    // can still be filled in, but DoOtherAction stops at its test of data_.
    if (LocalDataModule && LocalDataModule->Database()) {
        LocalDataModule->GetTransaction()->Params() = rzreports::ReadTransactionParams();
        data_ = LocalDataModule->AddQuery(true, true, 0);
        userInfo_ = LocalDataModule->AddQuery(true, true, 0);
        departmentInfo_ = LocalDataModule->AddQuery(true, true, 0);
        // The texts of the user and department queries are fixed, so they are set once. That of
        // the data query depends on the parameters and is set anew on each run.
        userInfo_->Query()->SetSQLText(QStringLiteral("SELECT * FROM SYS$GETACTIONIDENTIFICATION"));
        departmentInfo_->Query()->SetSQLText(
            QStringLiteral("SELECT * FROM DEPARTMENT_INFO_SELECT_VIEW WHERE DEPARTMENT_INFO_ID=:DEPARTMENTID"));
        // The engine gets pointers to queries that it does not own, which is why the destructor
        // drops the engine first. The names are those by which the data sets are registered for
        // the report.
        engine_->AddDataSet(QStringLiteral("Data"), data_->Query(), true);
        engine_->AddDataSet(QStringLiteral("UserInfo"), userInfo_->Query(), true);
        engine_->AddDataSet(QStringLiteral("DepartmentInfo"), departmentInfo_->Query(), true);
    }
}

// The edits are child widgets, destroyed by the base class only after this class's members, the
// lookup data among them, are gone. Detaching them here keeps an edit from holding a dangling
// pointer in between.
TTasksAnalysisForm::~TTasksAnalysisForm()
{
    // The engine's data sets read the holder's queries, and the edits point at the data.
    engine_.reset();
    TargetEdit->SetData(nullptr);
    RegJournalNameEdit->SetData(nullptr);
    OrganisationEdit->SetData(nullptr);
}

// ---- The controls -------------------------------------------------------------------------

void TTasksAnalysisForm::TargetTypeBoxChange(bool bySender)
{
    // A key means something only within its own directory: a category's key would name an
    // unrelated group or official after a switch. Calls that merely refresh the display pass
    // false, because there the target already fits the boxes.
    if (bySender)
        TargetLookUpData->Clear(true);
    const bool curators = TargetTypeBox->currentIndex() == 1;
    const int volume = TargetVolumeBox->currentIndex();
    // "For all" shares the category label with position 1, as the edit is disabled then and the
    // label only fills its place.
    const ResourceString* caption = nullptr;
    if (volume == 2)
        caption = curators ? &Rsr::_strByOfficialsList : &Rsr::_strByExecutivesList;
    else if (volume == 3)
        caption = curators ? &Rsr::_strByOfficial : &Rsr::_strByExecutive;
    else
        caption = curators ? &Rsr::_strByOfficialsCat : &Rsr::_strByExecutivesCat;
    TargetLabel->setText(*caption);
    TargetEdit->setToolTip(curators ? Rsr::_strBreachByCuratorsH : Rsr::_strBreachByExecutivesH);
    const bool enabled = volume != 0;
    TargetEdit->setEnabled(enabled);
    TargetEdit->SetButtonEnabled(enabled);
    // A window's colour when the edit can be used, a button face's when not.
    QPalette palette = TargetEdit->palette();
    // Both colours come from the application's palette and not from the edit's own, which may
    // still hold the grey of an earlier call. Switching back therefore restores the normal
    // background.
    palette.setColor(QPalette::Base, enabled ? QApplication::palette().color(QPalette::Base)
                                             : QApplication::palette().color(QPalette::Button));
    TargetEdit->setPalette(palette);
    // Only enabled or disabled: the check itself stays, so it returns when the volume is changed
    // back, and BinaryParams still stores it meanwhile.
    IncludeUnusedBox->setEnabled(volume != 3);
}

void TTasksAnalysisForm::TargetEditSelectData(TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp)
{
    // The lookup must match the kind of target and the volume, because only the key is passed on
    // and its meaning follows from those two boxes. For "for all" no lookup is made, and the edit
    // is disabled then.
    const bool curators = TargetTypeBox->currentIndex() == 1;
    switch (TargetVolumeBox->currentIndex()) {
    case 3:
        if (curators) {
            auto officials = std::make_unique<TOfficialsLookUp>(this, Database, edit);
            officials->SetUseShortName(false);
            officials->SetRegJournal(RegJournalLookUpData->Key);
            lookUp = std::move(officials);
        } else {
            auto executives = std::make_unique<TExecutivesLookUp>(this, Database, edit);
            // The chosen journal is handed to the lookup of a single executive or official, while
            // groups and categories are looked up without it.
            executives->SetRegJournal(RegJournalLookUpData->Key);
            lookUp = std::move(executives);
        }
        break;
    case 2: {
        // The last argument tells the two kinds of group apart: "1" for curators and "2" for
        // executives.
        auto packs = std::make_unique<TAnalysisGroupPacksLookUp>(this, Database, edit,
                                                                 curators ? QStringLiteral("1") : QStringLiteral("2"));
        packs->ShowMainClassifierPacks = false;
        lookUp = std::move(packs);
        break;
    }
    case 1:
        lookUp = std::make_unique<TCategoriesLookUp>(curators ? wcReceptionCategories : wcExecutiveCategories, this, Database,
                                                     edit);
        break;
    default:
        break;
    }
}

// A journal chosen before may not be of the new type, so it is dropped even when the type changes
// to "all". LoadSettings blocks the signal that leads here, as it sets the type before the
// journal.
void TTasksAnalysisForm::RegJournalTypeBoxChange() { RegJournalLookUpData->Clear(true); }

bool TTasksAnalysisForm::checkStart()
{
    // The start of the term is mandatory, unlike the other two dates. On success StartDate holds a
    // day without time, which the comparison with StopDate relies on.
    return CheckDateEdit(this, DateFromEdit, &StartDate, TAllowEmpty::No, nullptr, TClearTime::Yes);
}

bool TTasksAnalysisForm::checkStop()
{
    // May be left empty. DoOtherAction recognises that by a zero day, skips the comparison with
    // the start and gives the report today's date as the end.
    return CheckDateEdit(this, DateToEdit, &StopDate, TAllowEmpty::Yes, nullptr, TClearTime::Yes);
}

bool TTasksAnalysisForm::checkOther()
{
    // May be empty as well, in which case the report's CalcDate variable becomes today.
    return CheckDateEdit(this, OtherDateEdit, &OtherDate, TAllowEmpty::Yes, nullptr, TClearTime::Yes);
}

// Packs nine check boxes into bits 0 to 8, TimePartBox into bits 9 and 10, and ViolationsBox into
// bits 11 and 12. The value is kept in the settings, so the order of the boxes is a storage
// format: a box inserted in the middle would change the meaning of values already saved.
std::int32_t TTasksAnalysisForm::BinaryParams() const
{
    std::int32_t bits = 0;
    const TLazyCheckBox* boxes[] = {IncludeUnusedBox, MainControlBox,   AdditionalControlBox,
                                    MainTasksBox,     SubordinateTasksBox, AdditionalTasksBox,
                                    MainExecutiveBox, AddExecutiveBox,  OtherExecutiveBox};
    for (int i = 0; i < 9; ++i)
        if (boxes[i]->isChecked())
            bits |= 1 << i;
    // A box without a selection reports -1, and -1 & 3 would give 3, a position the box does not
    // have. Raising it to 0 first stores the first item instead. Two bits hold positions 0 to 3,
    // so a list of more than four items would need a wider field.
    bits |= (std::max(0, TimePartBox->currentIndex()) & 3) << 9;
    bits |= (std::max(0, ViolationsBox->currentIndex()) & 3) << 11;
    return bits;
}

void TTasksAnalysisForm::SetBinaryParams(std::int32_t bits)
{
    // Must list the boxes in the same order as BinaryParams.
    TLazyCheckBox* boxes[] = {IncludeUnusedBox, MainControlBox,   AdditionalControlBox,
                              MainTasksBox,     SubordinateTasksBox, AdditionalTasksBox,
                              MainExecutiveBox, AddExecutiveBox,  OtherExecutiveBox};
    for (int i = 0; i < 9; ++i)
        boxes[i]->setChecked((bits >> i) & 1);
    // The two bits can hold 3 although the list ends at 2, so a value out of range selects the
    // last item. With 4288, (4288 >> 9) & 3 is 0 and (4288 >> 11) & 3 is 2.
    TimePartBox->setCurrentIndex(clampIndex((bits >> 9) & 3, TimePartBox));
    ViolationsBox->setCurrentIndex(clampIndex((bits >> 11) & 3, ViolationsBox));
}

// The dates are taken from the members and not from the text of the edits, so the three checks
// have to run first. Managers is not filled here: the caller sets it to data that it keeps alive.
// Boxes without a selection count as their first item.
TTasksAnalysisParams TTasksAnalysisForm::AnalysisParams() const
{
    TTasksAnalysisParams p;
    // Anything but the second item, no selection included, gives the Given variant.
    p.ReportVariant = ReportTypeBox->currentIndex() == 1 ? TTasksAnalysisVariant::Current : TTasksAnalysisVariant::Given;
    p.TargetType = std::max(0, TargetTypeBox->currentIndex());
    p.TargetVolume = std::max(0, TargetVolumeBox->currentIndex());
    p.TargetId = TargetLookUpData->Key;
    p.IncludeUnused = IncludeUnusedBox->isChecked();
    p.JournalType = std::max(0, RegJournalTypeBox->currentIndex());
    p.JournalId = RegJournalLookUpData->Key;
    p.DepartmentId = kDepartment;
    p.StartDate = StartDate;
    p.StopDate = StopDate;
    p.OtherDate = OtherDate;
    p.MainControl = MainControlBox->isChecked();
    p.AdditionalControl = AdditionalControlBox->isChecked();
    p.MainTasks = MainTasksBox->isChecked();
    p.SubordinateTasks = SubordinateTasksBox->isChecked();
    p.AdditionalTasks = AdditionalTasksBox->isChecked();
    p.MainExecutive = MainExecutiveBox->isChecked();
    p.AddExecutive = AddExecutiveBox->isChecked();
    p.OtherExecutive = OtherExecutiveBox->isChecked();
    p.TimePart = std::max(0, TimePartBox->currentIndex());
    p.Violations = std::max(0, ViolationsBox->currentIndex());
    p.Ordering = Ordering;
    return p;
}

// ---- Print and preview --------------------------------------------------------------------

void TTasksAnalysisForm::DoOtherAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    // Other action classes are left alone; print and preview share everything that follows and
    // differ only in the class passed to the engine.
    if (actionClass != TDBActionClass(typeid(TDBFPrint)) && actionClass != TDBActionClass(typeid(TDBFPrintPreview)))
        return;
    // The checks stop at the first one that fails, so the user deals with one date at a time.
    if (!checkStart() || !checkStop() || !checkOther())
        return;
    // An empty end leaves the term open and is not compared. Otherwise the end has to be later
    // than the start, so a term of a single day, with both dates equal, is refused too.
    if (Trunc(StopDate) != 0 && StartDate >= StopDate) {
        ShowMessageBox(this, Rsr::_strReportTermError, MB_ICONERROR, DateFromEdit);
        return;
    }
    const int volume = TargetVolumeBox->currentIndex();
    if (volume != 0 && !TargetLookUpData->HasValue()) {
        static const ResourceString* const missing[] = {&Rsr::_strBreachRepEM1, &Rsr::_strBreachRepEM2,
                                                        &Rsr::_strBreachRepEM3, &Rsr::_strBreachRepEM4,
                                                        &Rsr::_strBreachRepEM5, &Rsr::_strBreachRepEM6};
        // Three messages for executives are followed by three for curators, in the order of
        // volumes 1 to 3. Curators (1) with a group (2) give 1 * 3 + 2 - 1 = 4, the fifth message.
        // The clamp keeps the index inside the table when no target type is selected.
        ShowMessageBox(this, *missing[std::clamp(TargetTypeBox->currentIndex() * 3 + volume - 1, 0, 5)], MB_ICONERROR,
                       TargetEdit);
        return;
    }
    if (!data_)
        return;
    RunShowingErrors(this, [&] {
        TTasksAnalysisParams params = AnalysisParams();
        // The parameters only point to this copy, so it has to outlive the building of the
        // statement.
        const THardMultiSelectorData managers = ManagerSelector->GetData();
        params.Managers = &managers;
        // Read once, so that the statement and the report's variables agree on the day even when
        // the run passes midnight.
        const TDateTime today = Date();
        const TTasksAnalysisStatement statement = BuildTasksAnalysisStatement(params, today);
        TIBQueryEx* data = data_->Query();
        TIBQueryEx* user = userInfo_->Query();
        TIBQueryEx* department = departmentInfo_->Query();
        // A run that ended in the catch below returns without closing its queries, so they are
        // closed here before the data query gets a new text.
        for (TIBQueryEx* q : {data, user, department})
            q->Close();
        data->SetSQLText(statement.Text);
        // Loaded before any query is opened, so when there is no template the run ends without a
        // transaction to finish. The code depends on the report variant. An empty error text ends
        // the run without a message.
        if (!engine_->LoadTemplate(TasksAnalysisTemplateCode(params.ReportVariant), DefaultTemplateMode, 3)) {
            const QString text = engine_->GetErrorText();
            if (!text.isEmpty())
                ShowMessageBox(this, text, MB_ICONERROR);
            return;
        }
        TReport& report = *engine_->Report();
        // Any kind of violation calculation sets the variable to 1: positions 1 and 2 are not
        // distinguished here, only 0 is.
        report.Variables().Set(QStringLiteral("ShowViolations"), Variant(params.Violations > 0 ? 1 : 0));
        report.Variables().Set(QStringLiteral("StartDate"), Variant::FromDateTime(Trunc(StartDate)));
        // The report receives today for an empty end date, while StopDate itself stays empty, so
        // neither the edit nor the saved settings change.
        report.Variables().Set(QStringLiteral("StopDate"),
                               Variant::FromDateTime(Trunc(StopDate) != 0 ? Trunc(StopDate) : Trunc(today)));
        report.Variables().Set(QStringLiteral("CalcDate"),
                               Variant::FromDateTime(Trunc(OtherDate) != 0 ? Trunc(OtherDate) : Trunc(today)));
        TIBTransaction* transaction = LocalDataModule->GetTransaction();
        try {
            for (TIBQueryEx* q : {data, user, department})
                q->Prepare();
            // The statement brings its own list of parameters, which varies with the choices made,
            // so names are taken from the list and not fixed here. Every name in it must occur in
            // the statement's text.
            for (const auto& [name, value] : statement.Params) {
                TParam& param = data->ParamByName(name);
                if (value.IsNull())
                    param.Clear();
                else
                    param.SetValue(value);
            }
            department->ParamByName(QStringLiteral("DEPARTMENTID")).SetAsInteger(kDepartment);
            for (TIBQueryEx* q : {data, user, department})
                q->Open();
        } catch (const EIBError& e) {
            // The transaction is ended before the error is shown, so it does not stay open while
            // the message waits for the user. The test is needed because the failure may have come
            // before a transaction was started.
            if (transaction->InTransaction())
                transaction->Rollback();
            ProcessDatabaseError(LocalDataModule, e, kWindowCode, this, nullptr, true);
            return;
        }
        // The queries stay open during this call, as the engine's data sets read from them. Only
        // afterwards are they closed and the transaction committed, whether or not the action was
        // carried out.
        const bool done = engine_->ExecuteAction(actionClass, nullptr, TClearLastReport::Yes, -1.0);
        for (TIBQueryEx* q : {department, user, data})
            q->Close();
        if (transaction->InTransaction())
            transaction->Commit();
        FinishReportAction(this, done);
    });
}

// ---- Settings -----------------------------------------------------------------------------

QString TTasksAnalysisForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(kSettingsName, !forSaving);
}

void TTasksAnalysisForm::LoadSettings(TBaseRegistryController* store)
{
    // The base form's own settings are loaded in any case; the option below governs only the
    // report's parameters.
    TDBExtForm::LoadSettings(store);
    if (!GetApplicationSettings().SaveReportSettings)
        return;
    // Holds a store opened here when the caller passed none, so it must live until the end of the
    // method, as s may point to it.
    std::unique_ptr<TBaseRegistryController> own;
    TBaseRegistryController* s = SettingsStoreOrOwn(store, false, own);
    if (!s)
        return;
    std::int32_t value = 0;
    // The blockers last to the end of the method. Otherwise setting the journal type would run
    // RegJournalTypeBoxChange, and setting the target boxes would clear the target. The display
    // update that is suppressed with them is made up for by the call at the end.
    const QSignalBlocker journalType(RegJournalTypeBox);
    const QSignalBlocker targetType(TargetTypeBox);
    const QSignalBlocker targetVolume(TargetVolumeBox);
    if (s->ReadIntegerDef(QStringLiteral("JournalType"), value, RegJournalTypeBox->currentIndex()))
        RegJournalTypeBox->setCurrentIndex(clampIndex(value, RegJournalTypeBox));
    // Only the key is stored. The name is read from the database below, so a journal renamed in
    // the meantime appears under its present name.
    RegJournalLookUpData->LoadFromStore(s, QStringLiteral("RegJournalId"), Variant(), 3);
    if (RegJournalLookUpData->HasValue() && LocalDataModule && LocalDataModule->Database()) {
        // A journal that is gone, or of another type than the stored one, is dropped.
        try {
            TIBSQL check(LocalDataModule->Database(), LocalDataModule->GetTransaction());
            // The transaction may still be active, and starting it twice would be an error, hence
            // the test.
            if (!LocalDataModule->GetTransaction()->InTransaction())
                LocalDataModule->GetTransaction()->StartTransaction();
            check.SetSQLText(QStringLiteral("SELECT REG_JOURNAL_NAME, REG_JOURNAL_TYPE FROM REGISTRATION_JOURNALS "
                                            "WHERE REG_JOURNAL_ID=:ID"));
            check.ParamByName(QStringLiteral("ID")).SetValue(RegJournalLookUpData->Key);
            check.ExecQuery();
            const int type = RegJournalTypeBox->currentIndex();
            // With type 0 any existing journal is accepted. With position 2 the row must have
            // REG_JOURNAL_TYPE 1, so a journal of appeals (0) is dropped. Eof is tested first
            // because the fields can be read only when there is a row.
            if (check.Eof() || (type != 0 && check.FieldByName(QStringLiteral("REG_JOURNAL_TYPE")).AsInteger() != type - 1))
                RegJournalLookUpData->Clear(false);
            else
                RegJournalLookUpData->SetValue(0, check.FieldByName(QStringLiteral("REG_JOURNAL_NAME")).Value());
            check.Close();
            LocalDataModule->GetTransaction()->Commit();
        } catch (const EIBError&) {
            // A journal that could not be checked is dropped like a missing one, and no message is
            // shown, so a database error does not prevent the window from opening.
            if (LocalDataModule->GetTransaction()->InTransaction())
                LocalDataModule->GetTransaction()->Rollback();
            RegJournalLookUpData->Clear(false);
        }
    }
    // The edit is refreshed once, after the journal has been confirmed, renamed or dropped.
    RegJournalLookUpData->UpdateEditors(nullptr);
    if (s->ReadIntegerDef(QStringLiteral("ReportType"), value, ReportTypeBox->currentIndex()))
        ReportTypeBox->setCurrentIndex(clampIndex(value, ReportTypeBox));
    // The present value serves as its own default, so a date missing from the store stays as it
    // is.
    s->ReadDateTimeDef(QStringLiteral("StartDate"), StartDate, StartDate);
    s->ReadDateTimeDef(QStringLiteral("StopDate"), StopDate, StopDate);
    s->ReadDateTimeDef(QStringLiteral("OtherDate"), OtherDate, OtherDate);
    TTerm shown;
    shown.StartTerm = StartDate;
    shown.StopTerm = StopDate;
    shown.ShowDates(DateFromEdit, DateToEdit);
    // The same object is reused for the single date: only its start is shown, and there is no
    // second edit.
    shown.StartTerm = OtherDate;
    shown.ShowDates(OtherDateEdit, nullptr);
    s->ReadIntegerDef(QStringLiteral("TargetType"), value, 0);
    TargetTypeBox->setCurrentIndex(clampIndex(value, TargetTypeBox));
    s->ReadIntegerDef(QStringLiteral("TargetVolume"), value, 0);
    TargetVolumeBox->setCurrentIndex(clampIndex(value, TargetVolumeBox));
    // Read after the type and the volume, which say what the key refers to.
    TargetLookUpData->LoadFromStore(s, QStringLiteral("TargetId"), Variant(), 3);
    QString name;
    // Unlike the journal, the target is not checked in the database. Its name comes from the
    // store, because the directory it belongs to differs with the type and the volume.
    if (s->ReadStringDef(QStringLiteral("TargetName"), name, QString()))
        TargetLookUpData->SetValue(0, Variant(name));
    TargetLookUpData->UpdateEditors(nullptr);
    s->ReadIntegerDef(QStringLiteral("BinaryParams"), value, kDefaultBinaryParams);
    SetBinaryParams(value);
    // Works on a copy, and the selector is changed only when a selection was really read.
    THardMultiSelectorData managers = ManagerSelector->GetData();
    if (managers.LoadFromStore(s, QStringLiteral("Officials")))
        ManagerSelector->SetData(managers);
    // Without a stored value the current ordering stays. The buffer takes the size of the stored
    // data, and an empty one is not read but still goes to the decoder.
    if (s->ValueExists(QStringLiteral("Ordering"))) {
        QByteArray bytes(s->GetDataSize(QStringLiteral("Ordering")), '\0');
        if (!bytes.isEmpty())
            s->ReadBinaryData(QStringLiteral("Ordering"), bytes.data(), std::int32_t(bytes.size()));
        Ordering = DecodeTasksAnalysisOrdering(bytes);
    }
    // The stored target survives: the change runs without a sender.
    TargetTypeBoxChange(false);
    // The boxes still show the entry from before loading, so they are refreshed from the new
    // Ordering.
    orderingBoxes_.ShowEntry();
}

void TTasksAnalysisForm::SaveSettings(std::uint8_t, TBaseRegistryController* store)
{
    // Only the report's parameters are kept, never the window's own state.
    if (!GetApplicationSettings().SaveReportSettings)
        return;
    std::unique_ptr<TBaseRegistryController> own;
    TBaseRegistryController* s = SettingsStoreOrOwn(store, true, own);
    if (!s)
        return;
    // A box without a selection is saved as its first item, so -1 does not get into the store.
    s->WriteIntegerDef(QStringLiteral("JournalType"), std::max(0, RegJournalTypeBox->currentIndex()), 0);
    RegJournalLookUpData->SaveToStore(s, QStringLiteral("RegJournalId"));
    s->WriteIntegerDef(QStringLiteral("ReportType"), std::max(0, ReportTypeBox->currentIndex()), 0);
    // The members are saved and not the text of the edits, so a date typed but not yet checked is
    // not stored.
    s->WriteDateTimeDef(QStringLiteral("StartDate"), StartDate, 0);
    s->WriteDateTimeDef(QStringLiteral("StopDate"), StopDate, 0);
    s->WriteDateTimeDef(QStringLiteral("OtherDate"), OtherDate, 0);
    s->WriteIntegerDef(QStringLiteral("TargetType"), std::max(0, TargetTypeBox->currentIndex()), 0);
    s->WriteIntegerDef(QStringLiteral("TargetVolume"), std::max(0, TargetVolumeBox->currentIndex()), 0);
    TargetLookUpData->SaveToStore(s, QStringLiteral("TargetId"));
    const QString name = TargetLookUpData->GetValue(0).IsEmptyOrNull() ? QString() : TargetLookUpData->GetValue(0).ToString();
    // The old name is removed when the target has none; otherwise the next loading would show it
    // beside a key it does not belong to.
    if (name.isEmpty())
        s->DeleteValue(QStringLiteral("TargetName"));
    else
        s->WriteString(QStringLiteral("TargetName"), name);
    // The default has to be the one LoadSettings passes for this value, so both use the same
    // constant.
    s->WriteIntegerDef(QStringLiteral("BinaryParams"), BinaryParams(), kDefaultBinaryParams);
    ManagerSelector->GetData().SaveToStore(s, QStringLiteral("Officials"));
    // DecodeTasksAnalysisOrdering reads these bytes back in LoadSettings, so the two functions
    // must change together.
    const QByteArray bytes = EncodeTasksAnalysisOrdering(Ordering);
    s->WriteBinaryData(QStringLiteral("Ordering"), bytes.constData(), std::int32_t(bytes.size()));
}
