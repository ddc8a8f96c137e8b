/*
 * Builds the dialog that narrows the list of incoming documents by conditions on the documents and
 * on their tasks, one tab page for each. The constructor creates the controls of both pages, then
 * binds the date edits and connects the selectors. The conditions live in filter_, whose DocsPart
 * and TasksPart match the two pages. ApplyFilters copies them into the controls, and
 * ValidateFilters reads the controls back on acceptance. A condition added to one of these two
 * methods therefore needs its counterpart in the other.
 */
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

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>


namespace {

// Gives the strings made here one common context, so callers pass the text alone.
constexpr ResourceString XS(const char* text) { return ResourceString{"IncomingDocsExtendedFilter", text}; }

// The pair of captions serves both the control group and the corruption group.
const ResourceString _strFilterExist = XS("Є");
const ResourceString _strFilterNotExist = XS("Нема");
const ResourceString _strPhaseDefinition = XS("Формування");
const ResourceString _strPhaseExecution = XS("Виконання");
const ResourceString _strPhaseClosed = XS("Зачинені");

// "from" [start] "по" [stop] in one row of the grid.
void filterTermRow(QGridLayout* grid, int row, QWidget* parent, const ResourceString& from, TLazyEdit* start, TLazyEdit* stop)
{
    // Takes columns 0 to 3 of the row and leaves column 4 free, which the caller stretches to keep
    // the row to the left.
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
    // The sheets are created without a parent, since addTab below hands them to the tab widget,
    // which then owns them.
    DocumentsSheet = new QWidget;
    DocumentsSheet->setObjectName(QStringLiteral("DocumentsSheet"));
    TasksSheet = new QWidget;
    TasksSheet->setObjectName(QStringLiteral("TasksSheet"));
    PageControl->addTab(DocumentsSheet, XS("Документи"));
    PageControl->addTab(TasksSheet, XS("Доручення"));
    // Both pages must be built before the calls further down: dateEdits copies the edits' pointers
    // and connectSelectors writes to the selectors, so neither can run while the controls do not
    // exist.
    buildDocumentsPage();
    buildTasksPage();
    PageControl->setCurrentWidget(DocumentsSheet);
    WatchPages(PageControl);
    acDocumentsSelect = MakePageAction("acDocumentsSelect", fpDocuments);
    acTasksSelect = MakePageAction("acTasksSelect", fpTasks);
    LayOutButtons(PageControl);
    // Binds the same list of edits and dates that ValidateFilters later walks, so a date edit
    // added to dateEdits takes part in both.
    BindDateEdits(dateEdits());
    connectSelectors(database, transaction);
}

TIncomingDocsExtendedFilterForm::~TIncomingDocsExtendedFilterForm() = default;

// ---- The window ---------------------------------------------------------------------------------

void TIncomingDocsExtendedFilterForm::buildDocumentsPage()
{
    QGridLayout* grid = MakeConditionsGrid(DocumentsSheet, "DocumentsBox", XS("Параметри відбору по документах"), true);
    // The box the grid lies in becomes the parent of the page's selectors, groups and date edits,
    // so Qt deletes them along with it.
    QWidget* box = grid->parentWidget();
    DocumentTypesSelector = HardSelector(box, DocumentFilterSelectors::DocumentTypes);
    ObtainingTypesSelector = HardSelector(box, DocumentFilterSelectors::ObtainingTypes);
    // This selector is described in place, while its neighbours take ready descriptions from
    // DocumentFilterSelectors.
    AddClassificationSelector = HardSelector(box, {"AddClassificationSelector", XS(" Додаткова класифікація "),
                                                   XS("Відбір за додатковою класифікацією документів"), "AID_CLASSIFY_VIEW",
                                                   "ADD_INCOMING_DOC_CLASSIFY_ID", "NAME", TStateBox::None, 2,
                                                   XS("Формування вибірки за додатковою класифікацією документів"), 224, 280});
    NomenclatureSelector = HardSelector(box, DocumentFilterSelectors::Nomenclature);
    DirectToSelector = FlexSelector(box, DocumentFilterSelectors::IncomingDirectTo);
    CorrespondentSelector = FlexSelector(box, DocumentFilterSelectors::IncomingCorrespondents);
    AddressSelector = FlexSelector(box, DocumentFilterSelectors::IncomingAddresses);
    DocContentSelector = FlexSelector(box, DocumentFilterSelectors::IncomingDocContent);

    DocumentStateBox = MakeFilterGroup(box, "DocumentStateBox", XS("Етап обробки"),
                                       XS("Відбір за поточним етапом обробки документа"));
    // The three stages can be ticked in any combination. Their bits 1, 2 and 4 are assigned in
    // ApplyFilters and ValidateFilters, not here.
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

    // Rows 0 to 3 hold the eight selectors in two columns, row 4 the groups of boxes and row 5 the
    // closing term. A further selector row means moving the fixed row numbers below.
    grid->addWidget(DocumentTypesSelector, 0, 0);
    grid->addWidget(DirectToSelector, 0, 1);
    grid->addWidget(ObtainingTypesSelector, 1, 0);
    grid->addWidget(CorrespondentSelector, 1, 1);
    grid->addWidget(AddClassificationSelector, 2, 0);
    grid->addWidget(AddressSelector, 2, 1);
    grid->addWidget(NomenclatureSelector, 3, 0);
    grid->addWidget(DocContentSelector, 3, 1);
    auto* groups = new QHBoxLayout;
    // The casts give the list a single element type, QWidget*, whatever the class of each group.
    for (QWidget* group : {static_cast<QWidget*>(DocumentStateBox), static_cast<QWidget*>(ControlTypeBox),
                           static_cast<QWidget*>(VenalityInfoBox), static_cast<QWidget*>(DocOriginalsBox)})
        groups->addWidget(group);
    // The stretch takes the spare width, so the groups keep their own size at the left.
    groups->addStretch();
    grid->addLayout(groups, 4, 0, 1, 2);
    // The term has a grid of its own, so its short labels and edits do not follow the wide columns
    // of the selectors.
    auto* closed = new QGridLayout;
    filterTermRow(closed, 0, box, XS("Зачинені з"), ClosedStartEdit, ClosedStopEdit);
    closed->setColumnStretch(4, 1);
    grid->addLayout(closed, 5, 0, 1, 2);
    // Row 6 is empty and takes the spare height, which keeps the conditions together at the top
    // when the window grows.
    grid->setRowStretch(6, 1);
}

void TIncomingDocsExtendedFilterForm::buildTasksPage()
{
    QGridLayout* grid = MakeConditionsGrid(TasksSheet, "TasksBox", XS("Параметри відбору по наданих дорученнях"), true);
    QWidget* box = grid->parentWidget();
    MakeTaskStageBox(box, TStageIcons::BesideEachStage, {XS("По документу"), XS("По дорученнях")});
    // Entries count from 0, so the box starts on its second entry.
    AggregationLevelBox->setCurrentIndex(1);

    TaskContentSelector = FlexSelector(box, DocumentFilterSelectors::TaskContents);
    ManagerSelector = HardSelector(box, DocumentFilterSelectors::TaskManagers);
    CuratorSelector = HardSelector(box, DocumentFilterSelectors::TaskCurators);
    ExecutiveSelector = HardSelector(box, DocumentFilterSelectors::TaskExecutives);
    MakeExecutiveTypesBox(box, "ExecutiveTypesGroupBox");
    MakeTaskExpiredBox(box);
    MakeDocumentsBox(box);
    MakeTaskTypeBox(box, TExternalTasks::Last);

    // The box spans both columns, and the left alignment keeps it at its own width instead of
    // stretching it across them.
    grid->addWidget(TaskStageBox, 0, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(TaskContentSelector, 1, 0);
    grid->addWidget(ManagerSelector, 1, 1);
    grid->addWidget(CuratorSelector, 2, 0);
    grid->addWidget(ExecutiveSelector, 2, 1);
    // The four groups stand in two rows: in one they are wider than a 1024-pixel screen.
    const QList<QList<QWidget*>> rows = {{ExecutiveTypesGroupBox, TaskExpiredBox}, {DocumentsBox, TaskTypeBox}};
    // Row 3 is the first one free below the stage box and the two selector rows. The loop fills
    // rows 3 and 4, the terms then take row 5, and row is left at 6 for the stretch.
    int row = 3;
    for (const QList<QWidget*>& groupsOfRow : rows) {
        auto* groups = new QHBoxLayout;
        for (QWidget* group : groupsOfRow)
            groups->addWidget(group);
        groups->addStretch();
        grid->addLayout(groups, row++, 0, 1, 2);
    }
    auto* terms = new QGridLayout;
    // The value of each term is also its row in the grid, so the four values must differ or two
    // terms would land in the same cells.
    for (TTaskTerm term : {TTaskTerm::Given, TTaskTerm::Execute, TTaskTerm::Executed, TTaskTerm::CurrentStage})
        AddTermRow(terms, static_cast<int>(term), box, term, MakeFilterDateEdit);
    terms->setColumnStretch(4, 1);
    grid->addLayout(terms, row++, 0, 1, 2);
    grid->setRowStretch(row, 1);
}

void TIncomingDocsExtendedFilterForm::connectSelectors(TIBDatabase* database, TIBTransaction* transaction)
{
    // The selectors get the database and the transaction here, so this has to follow the building
    // of both pages.
    ConnectFilterSelectors(this, database, transaction);
    // The lambda keeps a pointer to the form and is handed on to the selectors' column handlers,
    // so those handlers must not be called once the form is gone.
    const auto scale = [this](int value) { return ScaleValue(value); };
    DocumentTypesSelector->OnGetColumnSettings = StateCodeNameColumns(Lusr::_strDocTypeCodeCHH, Lusr::_strDocTypeNameCHH, scale);
    NomenclatureSelector->OnGetColumnSettings = StateCodeNameColumns(Lusr::_strNomAffairCodeCHH, Lusr::_strNomAffairNameCHH, scale);
    ExecutiveSelector->OnGetColumnSettings = StateCodeNameColumns(Lusr::_strExecutiveCodeCHH, Lusr::_strExecutiveNameCHH, scale);
    ObtainingTypesSelector->OnGetColumnSettings = ObtainingTypeColumns(scale);
    AddClassificationSelector->OnGetColumnSettings = CodeNameColumns(XS("Код категорії"), XS("Назва категорії"), scale);
    // Captures scale by value because the handler is called after this method has returned, when
    // the local is gone. The grid type is ignored, so the columns are set up alike for each kind
    // of grid.
    const auto officials = [scale](int index, TDBExtGridColumn* column, TSelectorGridType) {
        OfficialSelectorColumn(index, column, scale);
    };
    ManagerSelector->OnGetColumnSettings = officials;
    CuratorSelector->OnGetColumnSettings = officials;
    DocumentTypesSelector->OnGetSettingsPath = SelectorSettingsPath("MultiSelectors\\DocumentTypes");
    ObtainingTypesSelector->OnGetSettingsPath = SelectorSettingsPath("MultiSelectors\\ObtainingTypes");
    AddClassificationSelector->OnGetSettingsPath = SelectorSettingsPath("MultiSelectors\\AIDClassifications");
    NomenclatureSelector->OnGetSettingsPath = SelectorSettingsPath("MultiSelectors\\NomenclatureOfAffairs");
    // Managers and curators use one settings path as well as one column handler, so what is saved
    // for one selector applies to the other.
    ManagerSelector->OnGetSettingsPath = SelectorSettingsPath("MultiSelectors\\CitizenPickups");
    CuratorSelector->OnGetSettingsPath = SelectorSettingsPath("MultiSelectors\\CitizenPickups");
    ExecutiveSelector->OnGetSettingsPath = SelectorSettingsPath("MultiSelectors\\Executives");
}

QList<std::pair<TLazyEdit*, TDateTime*>> TIncomingDocsExtendedFilterForm::dateEdits()
{
    // The pairs point into filter_ itself, so a date checked through them lands in the filter
    // without a further copy. The list is built anew on each call, and its pointers hold only as
    // long as filter_ stays in place.
    TExtIncomeDocFilter& d = filter_->DocsPart;
    return QList<std::pair<TLazyEdit*, TDateTime*>>{{ClosedStartEdit, &d.Closed.StartTerm},
                                                     {ClosedStopEdit, &d.Closed.StopTerm}}
        + TaskDateEdits(filter_->TasksPart);
}

// ---- Filter and controls --------------------------------------------------------------------------

void TIncomingDocsExtendedFilterForm::ApplyFilters(TDBFormFilter*)
{
    // The conditions come from filter_, and the argument is not used.
    const TExtIncomeDocFilter& d = filter_->DocsPart;
    DocumentTypesSelector->SetData(d.DocTypes);
    ObtainingTypesSelector->SetData(d.ObtainingTypes);
    AddClassificationSelector->SetData(d.AddClassifications);
    NomenclatureSelector->SetData(d.NomenclatureTypes);
    DirectToSelector->SetData(d.DirectTo);
    CorrespondentSelector->SetData(d.Correspondents);
    AddressSelector->SetData(d.Addresses);
    DocContentSelector->SetData(d.DocContent);
    // Each box stands for one bit, and several may be set: a state of 5 is 1 + 4, which ticks
    // DefinitionBox and ClosedBox and leaves ExecutionBox empty.
    ShowBits({{DefinitionBox, 1}, {ExecutionBox, 2}, {ClosedBox, 4}}, d.DocumentState);
    // In the pairs of boxes 1 means present and 2 absent, so 3 ticks both and 0 neither.
    ShowBits({{ControlExistBox, 1}, {ControlNotExistBox, 2}}, d.ControlType);
    ShowBits({{VenalityInfoExistBox, 1}, {VenalityInfoNotExistBox, 2}}, d.VenalityInfo);
    ShowBits({{OriginalsExistsBox, 1}, {OriginalsNotExistsBox, 2}}, d.DocOriginals);
    d.Closed.ShowDates(ClosedStartEdit, ClosedStopEdit);

    // The second page is filled by the shared code for task conditions, from the other half of the
    // filter.
    ShowTaskConditions(filter_->TasksPart);
}

bool TIncomingDocsExtendedFilterForm::ValidateFilters(TDBFormFilter*)
{
    // Only an acceptance reads the controls.
    if (ExecResult != mrOk)
        return true;
    TExtIncomeDocFilter& d = filter_->DocsPart;
    // The bits must match those in ApplyFilters, or a choice would come back on another box the
    // next time the dialog opens. Ticking ExecutionBox and ClosedBox gives 2 + 4 = 6.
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
    ReadTaskConditions(t);
    // Has to stay after ReadTaskConditions, so that the subtypes are 0 whatever that call leaves
    // in them.
    t.TaskSubtypes = 0;

    // The dates come last, as the step that can refuse the acceptance. They are checked in the
    // order of dateEdits, the closing term before the task terms, and the first one refused ends
    // the loop, so the edits after it are not looked at.
    for (const auto& [edit, date] : dateEdits())
        if (!CheckFilterDate(this, edit, *date))
            return false;
    return true;
}
