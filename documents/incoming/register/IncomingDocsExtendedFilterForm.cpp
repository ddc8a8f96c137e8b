#include "documents/incoming/register/IncomingDocsExtendedFilterForm.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/FilterBoxControls.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/FlexMultiSelector.h"
#include "framework/pickers/HardMultiSelector.h"
#include "lookups/DocumentFilterSelectors.h"
#include "lookups/FilterSelectors.h"
#include "lookups/Lusr.h"
#include "lookups/SelectorColumns.h"
#include "platform/ResourceString.h"
#include "shell/Csr.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr ResourceString XS(const char* text) { return ResourceString{"IncomingDocsExtendedFilter", text}; }

const ResourceString _strNoText = XS("");
const ResourceString _strFilterExist = XS("Є");
const ResourceString _strFilterNotExist = XS("Нема");
const ResourceString _strPhaseDefinition = XS("Формування");
const ResourceString _strPhaseExecution = XS("Виконання");
const ResourceString _strPhaseClosed = XS("Зачинені");

// "from" [start] "по" [stop] in one row of the grid.
void filterTermRow(QGridLayout* grid, int row, QWidget* parent, const ResourceString& from, TLazyEdit* start, TLazyEdit* stop)
{
    grid->addWidget(new QLabel(from, parent), row, 0);
    grid->addWidget(start, row, 1);
    grid->addWidget(new QLabel(XS("по"), parent), row, 2);
    grid->addWidget(stop, row, 3);
}

} // namespace

TIncomingDocsExtendedFilterForm::TIncomingDocsExtendedFilterForm(QWidget* owner, TDBFormFilter* filter,
                                                                 TIBTransaction* transaction, TIBDatabase* database)
    : TExtendedFilterDialogOf(owner, filter,
                              {"IncomingDocsExtendedFilterForm", XS("Формування розширеної вибірки вхідних документів"), 584,
                               520, fpDocuments})
{
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    DocumentsSheet = new QWidget;
    DocumentsSheet->setObjectName(QStringLiteral("DocumentsSheet"));
    TasksSheet = new QWidget;
    TasksSheet->setObjectName(QStringLiteral("TasksSheet"));
    PageControl->addTab(DocumentsSheet, XS("Документи"));
    PageControl->addTab(TasksSheet, XS("Доручення"));
    buildDocumentsPage();
    buildTasksPage();
    PageControl->setCurrentWidget(DocumentsSheet);
    WatchPages(PageControl);
    acDocumentsSelect = MakePageAction("acDocumentsSelect", fpDocuments);
    acTasksSelect = MakePageAction("acTasksSelect", fpTasks);
    LayOutButtons(PageControl);
    BindDateEdits(dateEdits());

    const QString stages = QString(Csr::_strTaskStagesList).remove(u'\r');
    const QStringList names = stages.split(u'\n');
    for (QCheckBox* box : stageBoxes()) {
        const int tag = box->property("Tag").toInt();
        box->setToolTip(tag < names.size() ? names.at(tag) : QString());
    }
    connectSelectors(database, transaction);
}

TIncomingDocsExtendedFilterForm::~TIncomingDocsExtendedFilterForm() = default;

// ---- The window ---------------------------------------------------------------------------------

void TIncomingDocsExtendedFilterForm::buildDocumentsPage()
{
    QGridLayout* grid = MakeConditionsGrid(DocumentsSheet, "DocumentsBox", XS("Параметри відбору по документах"), true);
    QWidget* box = grid->parentWidget();
    DocumentTypesSelector = HardSelector(box, DocumentFilterSelectors::DocumentTypes);
    ObtainingTypesSelector = HardSelector(box, DocumentFilterSelectors::ObtainingTypes);
    AddClassificationSelector = HardSelector(box, {"AddClassificationSelector", XS(" Додаткова класифікація "),
                                                   XS("Відбір за додатковою класифікацією документів"), "AID_CLASSIFY_VIEW",
                                                   "ADD_INCOMING_DOC_CLASSIFY_ID", "NAME", false, 2,
                                                   XS("Формування вибірки за додатковою класифікацією документів"), 224, 280});
    NomenclatureSelector = HardSelector(box, DocumentFilterSelectors::Nomenclature);
    DirectToSelector = FlexSelector(box, DocumentFilterSelectors::IncomingDirectTo);
    CorrespondentSelector = FlexSelector(box, DocumentFilterSelectors::IncomingCorrespondents);
    AddressSelector = FlexSelector(box, DocumentFilterSelectors::IncomingAddresses);
    DocContentSelector = FlexSelector(box, DocumentFilterSelectors::IncomingDocContent);

    DocumentStateBox = MakeFilterGroup(box, "DocumentStateBox", XS("Етап обробки"),
                                       XS("Відбір за поточним етапом обробки документа"));
    DefinitionBox = AddStateCheck(DocumentStateBox, "DefinitionBox", _strPhaseDefinition, QStyle::SP_FileIcon);
    ExecutionBox = AddStateCheck(DocumentStateBox, "ExecutionBox", _strPhaseExecution, QStyle::SP_MediaPlay);
    ClosedBox = AddStateCheck(DocumentStateBox, "ClosedBox", _strPhaseClosed, QStyle::SP_DialogApplyButton);
    ControlTypeBox = MakeFilterGroup(box, "ControlTypeBox", XS("Контроль"), XS("Відбір за наявністю контролю"));
    ControlExistBox = AddFilterCheck(ControlTypeBox, "ControlExistBox", _strFilterExist);
    ControlNotExistBox = AddFilterCheck(ControlTypeBox, "ControlNotExistBox", _strFilterNotExist);
    VenalityInfoBox = MakeFilterGroup(box, "VenalityInfoBox", XS("Корупція"), XS("Відбір за наявністю фактів корупції"));
    VenalityInfoExistBox = AddFilterCheck(VenalityInfoBox, "VenalityInfoExistBox", _strFilterExist);
    VenalityInfoNotExistBox = AddFilterCheck(VenalityInfoBox, "VenalityInfoNotExistBox", _strFilterNotExist);
    DocOriginalsBox = MakeOriginalsGroup(box, "DocOriginalsBox", OriginalsExistsBox, OriginalsNotExistsBox);
    ClosedStartEdit = MakeFilterDateEdit(box, "ClosedStartEdit", XS("Термін зачинення документів"));
    ClosedStopEdit = MakeFilterDateEdit(box, "ClosedStopEdit", XS("Термін зачинення документів"));

    grid->addWidget(DocumentTypesSelector, 0, 0);
    grid->addWidget(DirectToSelector, 0, 1);
    grid->addWidget(ObtainingTypesSelector, 1, 0);
    grid->addWidget(CorrespondentSelector, 1, 1);
    grid->addWidget(AddClassificationSelector, 2, 0);
    grid->addWidget(AddressSelector, 2, 1);
    grid->addWidget(NomenclatureSelector, 3, 0);
    grid->addWidget(DocContentSelector, 3, 1);
    auto* groups = new QHBoxLayout;
    for (QWidget* group : {static_cast<QWidget*>(DocumentStateBox), static_cast<QWidget*>(ControlTypeBox),
                           static_cast<QWidget*>(VenalityInfoBox), static_cast<QWidget*>(DocOriginalsBox)})
        groups->addWidget(group);
    groups->addStretch();
    grid->addLayout(groups, 4, 0, 1, 2);
    auto* closed = new QGridLayout;
    filterTermRow(closed, 0, box, XS("Зачинені з"), ClosedStartEdit, ClosedStopEdit);
    closed->setColumnStretch(4, 1);
    grid->addLayout(closed, 5, 0, 1, 2);
    grid->setRowStretch(6, 1);
}

void TIncomingDocsExtendedFilterForm::buildTasksPage()
{
    QGridLayout* grid = MakeConditionsGrid(TasksSheet, "TasksBox", XS("Параметри відбору по наданих дорученнях"), true);
    QWidget* box = grid->parentWidget();
    TaskStageBox = MakeFilterGroup(box, "TaskStageBox", XS("Поточний етап виконання"),
                                   XS("Відбір за поточним етапом виконання доручень"));
    TLazyCheckBox** stages[] = {&St00Box, &St01Box, &St02Box, &St03Box, &St04Box, &St05Box, &St06Box};
    for (int tag = 0; tag < 7; ++tag) {
        // The image beside each box tells the phase of its stage.
        const int phase = (tag == 0 || tag == 3) ? 0 : (tag == 1 || tag == 4) ? 1 : 2;
        const QStyle::StandardPixmap icons[] = {QStyle::SP_FileIcon, QStyle::SP_MediaPlay, QStyle::SP_DialogApplyButton};
        const ResourceString* hints[] = {&_strPhaseDefinition, &_strPhaseExecution, &_strPhaseClosed};
        auto* image = new QLabel(TaskStageBox);
        image->setPixmap(style()->standardIcon(icons[phase]).pixmap(16, 16));
        image->setToolTip(*hints[phase]);
        TaskStageBox->layout()->addWidget(image);
        const QByteArray name = QByteArray("St0") + QByteArray::number(tag) + "Box";
        *stages[tag] = AddFilterCheck(TaskStageBox, name.constData(), _strNoText);
        (*stages[tag])->setProperty("Tag", tag);
    }
    AggregationLevelBox = new TLazyComboBox(TaskStageBox, TComboStyle::DropDownList);
    AggregationLevelBox->setObjectName(QStringLiteral("AggregationLevelBox"));
    AggregationLevelBox->addItems({XS("По документу"), XS("По дорученнях")});
    AggregationLevelBox->setCurrentIndex(1);
    TaskStageBox->layout()->addWidget(AggregationLevelBox);

    TaskContentSelector = FlexSelector(box, DocumentFilterSelectors::TaskContents);
    ManagerSelector = HardSelector(box, DocumentFilterSelectors::TaskManagers);
    CuratorSelector = HardSelector(box, DocumentFilterSelectors::TaskCurators);
    ExecutiveSelector = HardSelector(box, DocumentFilterSelectors::TaskExecutives);
    ExecutiveTypesGroupBox = MakeFilterGroup(box, "ExecutiveTypesGroupBox", XS("Тип виконавця"), XS("Відбір за типом виконавця"));
    MainExecutiveBox = AddFilterCheck(ExecutiveTypesGroupBox, "MainExecutiveBox", XS("Відповідальний"),
                                      XS("Відповідальні виконавці"));
    AddExecutiveBox = AddFilterCheck(ExecutiveTypesGroupBox, "AddExecutiveBox", XS("Співвиконавець"), XS("Співвиконавці"));
    OtherExecutiveBox = AddFilterCheck(ExecutiveTypesGroupBox, "OtherExecutiveBox", XS("\"До відома\""),
                                       XS("Виконавці, що отримують матеріали до відома"));
    TaskExpiredBox = MakeFilterGroup(box, "TaskExpiredBox", XS("Прострочення"), XS("Відбір за ознакою прострочення виконання"));
    ExpiredYesBox = AddFilterCheck(TaskExpiredBox, "ExpiredYesBox", XS("Так"));
    ExpiredNoBox = AddFilterCheck(TaskExpiredBox, "ExpiredNoBox", XS("Ні"));
    DocumentsBox = MakeFilterGroup(box, "DocumentsBox", XS("Документи"), XS("Відбір за наявністю документів по дорученнях"));
    DocumentExistBox = AddFilterCheck(DocumentsBox, "DocumentExistBox", _strFilterExist);
    DocumentNotExistBox = AddFilterCheck(DocumentsBox, "DocumentNotExistBox", _strFilterNotExist);
    TaskTypeBox = MakeFilterGroup(box, "TaskTypeBox", XS("Тип доручення"), XS("Відбір за типом доручення"));
    MainTasksBox = AddFilterCheck(TaskTypeBox, "MainTasksBox", XS("Основне"));
    SubordinateTasksBox = AddFilterCheck(TaskTypeBox, "SubordinateTasksBox", XS("Підлегле"));
    AdditionalTasksBox = AddFilterCheck(TaskTypeBox, "AdditionalTasksBox", XS("Додаткове"));
    ExtTasksBox = AddFilterCheck(TaskTypeBox, "ExtTasksBox", XS("Зовнішнє"));
    TaskStartEdit = MakeFilterDateEdit(box, "TaskStartEdit", XS("Термін формування доручення"));
    TaskStopEdit = MakeFilterDateEdit(box, "TaskStopEdit", XS("Термін формування доручення"));
    ExecuteStartEdit = MakeFilterDateEdit(box, "ExecuteStartEdit", XS("Встановлений термін виконання доручення"));
    ExecuteStopEdit = MakeFilterDateEdit(box, "ExecuteStopEdit", XS("Встановлений термін виконання доручення"));
    ExecutedStartEdit = MakeFilterDateEdit(box, "ExecutedStartEdit", XS("Фиктичний термін виконання доручення"));
    ExecutedStopEdit = MakeFilterDateEdit(box, "ExecutedStopEdit", XS("Фиктичний термін виконання доручення"));
    CSStartEdit = MakeFilterDateEdit(box, "CSStartEdit", XS("Поточний стан доручення"));
    CSStopEdit = MakeFilterDateEdit(box, "CSStopEdit", XS("Поточний стан доручення"));

    grid->addWidget(TaskStageBox, 0, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(TaskContentSelector, 1, 0);
    grid->addWidget(ManagerSelector, 1, 1);
    grid->addWidget(CuratorSelector, 2, 0);
    grid->addWidget(ExecutiveSelector, 2, 1);
    auto* groups = new QHBoxLayout;
    for (QWidget* group : {static_cast<QWidget*>(ExecutiveTypesGroupBox), static_cast<QWidget*>(TaskExpiredBox),
                           static_cast<QWidget*>(DocumentsBox), static_cast<QWidget*>(TaskTypeBox)})
        groups->addWidget(group);
    groups->addStretch();
    grid->addLayout(groups, 3, 0, 1, 2);
    auto* terms = new QGridLayout;
    filterTermRow(terms, 0, box, XS("Надане з"), TaskStartEdit, TaskStopEdit);
    filterTermRow(terms, 1, box, XS("Виконати з"), ExecuteStartEdit, ExecuteStopEdit);
    filterTermRow(terms, 2, box, XS("Виконане з"), ExecutedStartEdit, ExecutedStopEdit);
    filterTermRow(terms, 3, box, XS("Стан з"), CSStartEdit, CSStopEdit);
    terms->setColumnStretch(4, 1);
    grid->addLayout(terms, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);
}

void TIncomingDocsExtendedFilterForm::connectSelectors(TIBDatabase* database, TIBTransaction* transaction)
{
    ConnectFilterSelectors(this, database, transaction);
    const auto scale = [this](int value) { return ScaleValue(value); };
    DocumentTypesSelector->OnGetColumnSettings = StateCodeNameColumns(Lusr::_strDocTypeCodeCHH, Lusr::_strDocTypeNameCHH, scale);
    NomenclatureSelector->OnGetColumnSettings = StateCodeNameColumns(Lusr::_strNomAffairCodeCHH, Lusr::_strNomAffairNameCHH, scale);
    ExecutiveSelector->OnGetColumnSettings = StateCodeNameColumns(Lusr::_strExecutiveCodeCHH, Lusr::_strExecutiveNameCHH, scale);
    ObtainingTypesSelector->OnGetColumnSettings = ObtainingTypeColumns(scale);
    AddClassificationSelector->OnGetColumnSettings = CodeNameColumns(XS("Код категорії"), XS("Назва категорії"), scale);
    const auto officials = [scale](int index, TDBExtGridColumn* column, TSelectorGridType) {
        OfficialSelectorColumn(index, column, scale);
    };
    ManagerSelector->OnGetColumnSettings = officials;
    CuratorSelector->OnGetColumnSettings = officials;
    DocumentTypesSelector->OnGetSettingsPath = SelectorSettingsPath("MultiSelectors\\DocumentTypes");
    ObtainingTypesSelector->OnGetSettingsPath = SelectorSettingsPath("MultiSelectors\\ObtainingTypes");
    AddClassificationSelector->OnGetSettingsPath = SelectorSettingsPath("MultiSelectors\\AIDClassifications");
    NomenclatureSelector->OnGetSettingsPath = SelectorSettingsPath("MultiSelectors\\NomenclatureOfAffairs");
    ManagerSelector->OnGetSettingsPath = SelectorSettingsPath("MultiSelectors\\CitizenPickups");
    CuratorSelector->OnGetSettingsPath = SelectorSettingsPath("MultiSelectors\\CitizenPickups");
    ExecutiveSelector->OnGetSettingsPath = SelectorSettingsPath("MultiSelectors\\Executives");
}

QList<std::pair<TLazyEdit*, TDateTime*>> TIncomingDocsExtendedFilterForm::dateEdits()
{
    TExtIncomeDocFilter& d = filter_->DocsPart;
    TExtTasksFilter& t = filter_->TasksPart;
    return {{ClosedStartEdit, &d.Closed.StartTerm},      {ClosedStopEdit, &d.Closed.StopTerm},
            {TaskStartEdit, &t.TaskTerm.StartTerm},      {TaskStopEdit, &t.TaskTerm.StopTerm},
            {ExecuteStartEdit, &t.TaskExecute.StartTerm}, {ExecuteStopEdit, &t.TaskExecute.StopTerm},
            {ExecutedStartEdit, &t.TaskExecuted.StartTerm}, {ExecutedStopEdit, &t.TaskExecuted.StopTerm},
            {CSStartEdit, &t.CurrentStageTerm.StartTerm}, {CSStopEdit, &t.CurrentStageTerm.StopTerm}};
}

QList<QCheckBox*> TIncomingDocsExtendedFilterForm::stageBoxes() const
{
    return {St00Box, St01Box, St02Box, St03Box, St04Box, St05Box, St06Box};
}

// ---- Filter and controls --------------------------------------------------------------------------

void TIncomingDocsExtendedFilterForm::ApplyFilters(TDBFormFilter*)
{
    const TExtIncomeDocFilter& d = filter_->DocsPart;
    DocumentTypesSelector->SetData(d.DocTypes);
    ObtainingTypesSelector->SetData(d.ObtainingTypes);
    AddClassificationSelector->SetData(d.AddClassifications);
    NomenclatureSelector->SetData(d.NomenclatureTypes);
    DirectToSelector->SetData(d.DirectTo);
    CorrespondentSelector->SetData(d.Correspondents);
    AddressSelector->SetData(d.Addresses);
    DocContentSelector->SetData(d.DocContent);
    ShowBits({{DefinitionBox, 1}, {ExecutionBox, 2}, {ClosedBox, 4}}, d.DocumentState);
    ShowBits({{ControlExistBox, 1}, {ControlNotExistBox, 2}}, d.ControlType);
    ShowBits({{VenalityInfoExistBox, 1}, {VenalityInfoNotExistBox, 2}}, d.VenalityInfo);
    ShowBits({{OriginalsExistsBox, 1}, {OriginalsNotExistsBox, 2}}, d.DocOriginals);
    d.Closed.ShowDates(ClosedStartEdit, ClosedStopEdit);

    const TExtTasksFilter& t = filter_->TasksPart;
    for (QCheckBox* box : stageBoxes())
        box->setChecked(t.TaskStages & (1 << (box->property("Tag").toInt() % 32)));
    AggregationLevelBox->setCurrentIndex(t.AggregationLevel);
    TaskContentSelector->SetData(t.TaskContents);
    ManagerSelector->SetData(t.TaskManagers);
    CuratorSelector->SetData(t.TaskCurators);
    ExecutiveSelector->SetData(t.TaskExecutives);
    ShowBits({{MainExecutiveBox, 1}, {AddExecutiveBox, 2}, {OtherExecutiveBox, 4}}, t.ExecutiveTypes);
    ShowBits({{ExpiredYesBox, 1}, {ExpiredNoBox, 2}}, t.TaskExpired);
    ShowBits({{DocumentExistBox, 1}, {DocumentNotExistBox, 2}}, t.TaskDocuments);
    ShowBits({{ExtTasksBox, 1}, {MainTasksBox, 2}, {SubordinateTasksBox, 4}, {AdditionalTasksBox, 8}}, t.TaskTypes);
    t.TaskTerm.ShowDates(TaskStartEdit, TaskStopEdit);
    t.TaskExecute.ShowDates(ExecuteStartEdit, ExecuteStopEdit);
    t.TaskExecuted.ShowDates(ExecutedStartEdit, ExecutedStopEdit);
    t.CurrentStageTerm.ShowDates(CSStartEdit, CSStopEdit);
}

bool TIncomingDocsExtendedFilterForm::ValidateFilters(TDBFormFilter*)
{
    // Only an acceptance reads the controls.
    if (ExecResult != mrOk)
        return true;
    TExtIncomeDocFilter& d = filter_->DocsPart;
    d.DocumentState = ReadBits({{DefinitionBox, 1}, {ExecutionBox, 2}, {ClosedBox, 4}});
    d.DocTypes = DocumentTypesSelector->GetData();
    d.ObtainingTypes = ObtainingTypesSelector->GetData();
    d.DirectTo = DirectToSelector->GetData();
    d.Correspondents = CorrespondentSelector->GetData();
    d.Addresses = AddressSelector->GetData();
    d.DocContent = DocContentSelector->GetData();
    d.ControlType = ReadBits({{ControlExistBox, 1}, {ControlNotExistBox, 2}});
    d.AddClassifications = AddClassificationSelector->GetData();
    d.NomenclatureTypes = NomenclatureSelector->GetData();
    d.VenalityInfo = ReadBits({{VenalityInfoExistBox, 1}, {VenalityInfoNotExistBox, 2}});
    d.DocOriginals = ReadBits({{OriginalsExistsBox, 1}, {OriginalsNotExistsBox, 2}});

    // The executive class has no control here: it stays as the caller gave it.
    TExtTasksFilter& t = filter_->TasksPart;
    t.TaskStages = 0;
    for (QCheckBox* box : stageBoxes())
        if (box->isChecked())
            t.TaskStages |= 1 << (box->property("Tag").toInt() % 32);
    t.AggregationLevel = std::max(AggregationLevelBox->currentIndex(), 0);
    t.TaskExpired = ReadBits({{ExpiredYesBox, 1}, {ExpiredNoBox, 2}});
    t.TaskSubtypes = 0;
    t.TaskTypes = ReadBits({{ExtTasksBox, 1}, {MainTasksBox, 2}, {SubordinateTasksBox, 4}, {AdditionalTasksBox, 8}});
    t.TaskContents = TaskContentSelector->GetData();
    t.TaskManagers = ManagerSelector->GetData();
    t.ExecutiveTypes = ReadBits({{MainExecutiveBox, 1}, {AddExecutiveBox, 2}, {OtherExecutiveBox, 4}});
    t.TaskDocuments = ReadBits({{DocumentExistBox, 1}, {DocumentNotExistBox, 2}});
    t.TaskCurators = CuratorSelector->GetData();
    t.TaskExecutives = ExecutiveSelector->GetData();

    for (const auto& [edit, date] : dateEdits())
        if (!CheckFilterDate(this, edit, *date))
            return false;
    return true;
}
