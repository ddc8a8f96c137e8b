/*
 * Lays out the two pages of conditions and carries their values between the controls and the
 * working copy filter_. The constructor builds the widgets first, then binds the date edits and
 * the selectors to them. ApplyFilters shows the copy in the controls, and ValidateFilters empties
 * the copy and reads it back from the controls, also whenever the page is about to change. The two
 * are mirror images: a condition added to one has to be added to the other with the same bits, or
 * it is lost on the next page change.
 */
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

// Puts the captions written in this file under one group name, so that a text is looked up by that
// name and its wording.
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
    // Has to come first: the steps below use the page control, the date edits and the selectors,
    // which are null until the window is built.
    buildWindow();
    // The number passed is the index of the tab, which ChangeActivePage later takes from the
    // action.
    acTasksSelect = MakePageAction("acTasksSelect", fpTasks);
    acDocumentsSelect = MakePageAction("acDocumentsSelect", fpDocuments);
    // Enter in an edit moves the focus on; no button takes it as the default.
    LayOutButtons(PageControl);
    PageControl->setCurrentWidget(TasksSheet);
    // Enter in a date edit moves on only over a valid date, which it stores at once.
    BindDateEdits(TaskDateEdits(filter_->TasksPart));
    // Runs after the pages are built, since it hangs its callbacks on the selectors created there.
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
    // The order of these two calls gives the tabs their indexes, 0 and 1, which must match fpTasks
    // and fpDocuments.
    PageControl->addTab(TasksSheet, S("Доручення"));
    PageControl->addTab(DocumentsSheet, S("Пов’язані документи"));

    // Both pages are filled before the page changes are watched. A check reads the controls of
    // both pages at once, so one that ran while a page was still empty would meet null pointers.
    buildTasksPage();
    buildDocumentsPage();

    // The page changes only when the dialog passes its checks; a refused change goes back.
    WatchPages(PageControl);
}

void TTasksExtendedFilterForm::buildTasksPage()
{
    QGridLayout* grid = MakeConditionsGrid(TasksSheet, "TasksFilterBox", S("Параметри відбору по дорученнях"), true);
    // The grid belongs to the framed box, not to the sheet; the controls are made as children of
    // that box so that they lie inside the frame.
    QWidget* box = grid->parentWidget();

    // These members are inherited from the shared task conditions. Setting them here is what lets
    // ShowTaskConditions and ReadTaskConditions work on this page.
    TaskContentSelector = FlexSelector(box, DocumentFilterSelectors::TaskContents);
    ManagerSelector = HardSelector(box, DocumentFilterSelectors::TaskManagers);
    CuratorSelector = HardSelector(box, DocumentFilterSelectors::TaskCurators);
    ExecutiveSelector = HardSelector(box, DocumentFilterSelectors::TaskExecutives);

    MakeExecutiveTypesBox(box, "ExecutiveTypesGroupBox");
    MakeExecutiveClassBox(box);
    MakeTaskExpiredBox(box);
    MakeDocumentsBox(box);
    MakeTaskTypeBox(box, TExternalTasks::None);
    MakeTaskControlBox(box);

    // The date rows have a grid of their own, so their columns line up with each other without
    // setting the widths of the page's columns.
    auto* terms = new QWidget(box);
    auto* termsLayout = new QGridLayout(terms);
    termsLayout->setContentsMargins(0, 0, 0, 0);
    AddTermRow(termsLayout, 0, terms, TTaskTerm::Executed, MakeFilterDateEdit);
    // Kept in a named variable because AddTermRow takes the caption by address. The row above
    // passes none.
    const ResourceString currentStage = S("Поточний стан з");
    AddTermRow(termsLayout, 1, terms, TTaskTerm::CurrentStage, MakeFilterDateEdit, &currentStage);
    // The empty last column takes the spare width and keeps the date fields together on the left.
    termsLayout->setColumnStretch(4, 1);

    // Selectors in the left column, the groups of boxes and the dates in the right one.
    grid->addWidget(TaskContentSelector, 0, 0);
    grid->addWidget(ManagerSelector, 1, 0);
    grid->addWidget(CuratorSelector, 2, 0);
    grid->addWidget(ExecutiveSelector, 3, 0);
    auto* right = new QVBoxLayout;
    // The order of this list is the order of the groups from top to bottom.
    for (QWidget* w : std::initializer_list<QWidget*>{ExecutiveTypesGroupBox, ExecutiveClassGroupBox, TaskExpiredBox,
                                                      DocumentsBox, TaskTypeBox, TaskControlBox, terms})
        right->addWidget(w);
    right->addStretch();
    // Spans the four selector rows, so the groups on the right stack freely instead of being tied
    // row by row to the selectors on the left.
    grid->addLayout(right, 0, 1, 4, 1);
    // Row 4 holds nothing; it takes the spare height so that the rows above keep together at the
    // top.
    grid->setRowStretch(4, 1);
}

void TTasksExtendedFilterForm::buildDocumentsPage()
{
    QGridLayout* grid = MakeConditionsGrid(DocumentsSheet, "DocumentsFilterBox", S("Параметри відбору по пов’язаних документах"), true);
    QWidget* box = grid->parentWidget();

    RoradozurOtateBox = MakeFilterGroup(box, "RoradozurOtateBox", S("Етап обробки"), S("Відбір за поточним етапом обробки документа"));
    // The helper creates the four boxes and stores them through the addresses given. Their order
    // here is that of the bits 1, 2, 4 and 8 used when the state is shown and read.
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
    // Both check boxes are still null at this point; the call creates them and fills the members
    // in.
    GroupBox1 = MakeOriginalsGroup(box, "GroupBox1", OriginalsExistsBox, OriginalsNotExistsBox);

    // The alignment keeps the groups of boxes at their natural size in the corner of the cell,
    // while the selectors, added without one, fill theirs.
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
    // The general wiring with the database and transaction comes first; the loop below then adds
    // the handlers particular to this dialog.
    ConnectFilterSelectors(this, database, transaction);
    using Column = void (TTasksExtendedFilterForm::*)(int, TDBExtGridColumn*, TSelectorGridType);
    using Path = void (TTasksExtendedFilterForm::*)(QString&, bool);
    // One row for each selector that needs its own columns and settings path. Managers and
    // curators share their handlers, as both choose from officials. A new hard selector on either
    // page needs a row here to get such handlers.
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
        // The member pointer is copied into the lambda, since the table is a local that is gone
        // when this method returns. The lambda also holds this, so it must not be called after the
        // dialog is destroyed.
        b.selector->OnGetColumnSettings = [this, f = b.column](int index, TDBExtGridColumn* column,
                                                               TSelectorGridType grid) { (this->*f)(index, column, grid); };
        b.selector->OnGetSettingsPath = [this, f = b.path](QString& path, bool forSaving) { (this->*f)(path, forSaving); };
    }
}

// ---- Filter and controls ----------------------------------------------------------------------------

void TTasksExtendedFilterForm::ApplyFilters(TDBFormFilter*)
{
    // The argument is not used: the dialog shows its own working copy, whichever filter is passed.
    ShowTaskConditions(filter_->TasksPart);

    const TExtTaskDocsFilter& d = filter_->DocsPart;
    // Each box stands for one bit. A state of 5 is 1+4 and ticks DSDefinitionBox and
    // DSAddControlBox; 0 ticks none.
    ShowBits({{DSDefinitionBox, 1}, {DSConsiderationBox, 2}, {DSAddControlBox, 4}, {DSClosedBox, 8}}, d.DocumentState);
    ObtainingTypesSelector->SetData(d.ObtainingTypes);
    // Two independent bits, so 3 means both boxes are ticked and 0 that neither is.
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
    // Fills the tasks half of the copy from the shared controls, including the ones on a page that
    // is not in front.
    ReadTaskConditions(t);

    TExtTaskDocsFilter& d = filter_->DocsPart;
    // The bits must be the same as in ApplyFilters, or a box would come back ticked in another's
    // place.
    d.DocumentState = ReadBits({{DSDefinitionBox, 1}, {DSConsiderationBox, 2}, {DSAddControlBox, 4}, {DSClosedBox, 8}});
    d.ObtainingTypes = ObtainingTypesSelector->GetData();
    d.ControlType = ReadBits({{ControlExistBox, 1}, {ControlNotExistBox, 2}});
    d.Correspondents = CorrespondentSelector->GetData();
    d.Addresses = AddressSelector->GetData();
    d.DirectTo = DirectToSelector->GetData();
    d.DocContent = DocContentSelector->GetData();
    d.DocOriginals = ReadBits({{OriginalsExistsBox, 1}, {OriginalsNotExistsBox, 2}});

    // The first refused date ends the check, and the dates after it are not looked at. By then the
    // copy has already been overwritten with the other conditions, so a false result does not mean
    // that it still holds its former contents.
    for (const auto& [edit, date] : TaskDateEdits(t))
        if (!CheckFilterDate(this, edit, *date))
            return false;
    return true;
}

// ---- Handlers -----------------------------------------------------------------------------------------

void TTasksExtendedFilterForm::PageControlChanging(bool& allowChange) { allowChange = ValidateFilters(Filters); }

void TTasksExtendedFilterForm::ChangeActivePage(QObject* sender)
{
    // Any other sender is ignored. An action without the property would read as 0 and select the
    // tasks page.
    if (auto* action = qobject_cast<QAction*>(sender))
        SelectPage(action->property("Tag").toInt());
}

// ---- Selector handlers ----------------------------------------------------------------------------------

void TTasksExtendedFilterForm::OfficialSelectorGetColumnSettings(int index, TDBExtGridColumn* column, TSelectorGridType)
{
    // OfficialSelectorColumn is called only when there is a column to set up.
    if (!column)
        return;
    // The scaling is handed over as a function, so the column widths follow the scale of this
    // dialog.
    OfficialSelectorColumn(index, column, [this](int value) { return ScaleValue(value); });
}

void TTasksExtendedFilterForm::ExecutiveSelectorGetColumnSettings(int index, TDBExtGridColumn* column, TSelectorGridType grid)
{
    // The helper returns a handler, which is called at once with the same arguments. It is made
    // anew on each call, so nothing of it has to be kept in the dialog.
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
    // Managers and curators both come here and so share one path: a layout saved from either is
    // the one the other loads. Changing the text would leave the settings saved under it unread.
    SelectorSettingsPath("MultiSelectors\\CitizenPickups")(path, forSaving);
}

void TTasksExtendedFilterForm::ExecutiveSelectorGetSettingsPath(QString& path, bool forSaving)
{
    // A path apart from that of the officials, because the executives' grid has its own set of
    // columns.
    SelectorSettingsPath("MultiSelectors\\Executives")(path, forSaving);
}

void TTasksExtendedFilterForm::ObtainingTypesSelectorGetSettingsPath(QString& path, bool forSaving)
{
    SelectorSettingsPath("MultiSelectors\\ObtainingTypes")(path, forSaving);
}
