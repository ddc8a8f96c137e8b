/*
 * Runs a two-part selection window: a category tree beside a grid of chosen categories and, under
 * a splitter, an optional pair of data grids. Buttons, menus, double clicks and drops all trigger
 * the same actions, and runHook passes these to hooks such as SelectCategory, whose bodies here
 * are empty for heirs to fill. Construction goes from widgets to actions to menus, as each step
 * uses the one before. Places are computed in code: FormResize sets the columns, layoutPanel the
 * lists and the two panel resize methods the button heights. dataPanelHeight_ and dataPanelShown_
 * keep the data panel's state, and the height also feeds the window's minimum.
 */
#include "framework/pickers/TreeMutiSelectorForm.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/TextEditDialogParts.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtColumnLists.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/pickers/DBTreeCommands.h"
#include "framework/pickers/DBTreeView.h"
#include "framework/pickers/Dbmsr.h"
#include "framework/pickers/ListWindowParts.h"
#include "framework/pickers/SelectorDragDrop.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"
#include "framework/forms/SplitterExtents.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>

#include <exception>

namespace {

const ResourceString _strCategoriesBoxDBC{"TreeMultiSelector", "Категорії даних"};
const ResourceString _strCategoryDataBoxDBC{"TreeMultiSelector", "Дані за категоріями"};
const ResourceString _strAvailableBoxDBC{"TreeMultiSelector", "Перелік можливих вариантів"};
const ResourceString _strSelectedBoxDBC{"TreeMultiSelector", "Перелік вариантів для вибірки"};
const ResourceString _strSelectCategory{"TreeMultiSelector", "Додати категорію у вибірку"};
const ResourceString _strSelectCategoryHint{"TreeMultiSelector", "Додати обрану категорію у вибірку"};
const ResourceString _strDeselectCategory{"TreeMultiSelector", "Видалити категорію з вибірка"};
const ResourceString _strDeselectCategoryHint{"TreeMultiSelector", "Видалити обрану категорію з вибірка"};
const ResourceString _strDataSelector{"TreeMultiSelector", "Вибірка за даними"};
const ResourceString _strDataSelectorHint{"TreeMultiSelector", "Формування вибірки за даними"};

// Design measures (96 pixels per inch).
constexpr int kClientWidth = 625;
constexpr int kClientHeight = 405;
constexpr int kMinWidth = 441;
constexpr int kBottomRow = 40;       // below the main panel
constexpr int kDataPanelHeight = 188;
constexpr int kCategoryMinHeight = 174;
constexpr int kSplitterHeight = 3;
// A state box starts at 18 and is 17 high, so its list starts at 18 + 24 = 42 instead of 18.
constexpr int kStateShift = 24;      // what a state box takes from its list

// How far the upper buttons of a column move up and the lower ones down in a tall panel: what
// the panel has above its margin, shared 4 to 6; nothing in a panel lower than the threshold.
struct ButtonShift {
    double upper = 0;
    double lower = 0;
};
// For a data panel 300 high at 96 pixels per inch, g is (300 - 183) / 2 = 58, so with a margin of
// 20 the 38 left over gives 15.2 up and 22.8 down. Callers pass all measures already scaled.
ButtonShift buttonShift(int height, int threshold, int g, int margin)
{
    if (height < threshold)
        return {};
    return {(g - margin) * 0.4, (g - margin) * 0.6};
}

} // namespace

TTreeMutiSelectorForm::TTreeMutiSelectorForm(QWidget* owner, bool createDataModule, TIBDatabase* database,
                                             TIBTransaction* transaction, std::int32_t iconIndex, bool modal,
                                             TDBFormFilter* openParams)
    : TDBExtForm(owner, createDataModule, database, transaction, iconIndex, modal, openParams)
{
    ExecResult = mrCancel; // closing the window is a cancel
    // The height is kept in screen pixels from here on and must be set before anything computes
    // the minimum height from it.
    dataPanelHeight_ = ScaleValue(kDataPanelHeight);
    buildWindow();
    buildActions();
    buildMenus();
    for (TDBExtGrid* grid : {SelectedCategoriesGrid, AvailableDataGrid, SelectedDataGrid})
        grid->DefaultColWidth = 0;
    SupportedActions.Add(TDBActionGroup::View);
    // These setters compare with the present state, and children made in a window not yet shown do
    // not count as hidden, so the calls do hide the boxes and the button.
    SetShowCategoryDataStateBox(false);
    SetShowCategoryStateBox(false);
    SetShowHelpButton(false);

    AddStepPart(TFormStep::Settings, [this] {
        Settings.AutoCentering = true;
        Settings.AutoDataQuery = true;
        // Only the position bit is cleared and the other flags stay. The cast is needed because
        // the complement is computed as an int.
        SaveFlags &= std::uint8_t(~sfPosition);
    });
    // The tree and the grids are made before the saved state and the first query reach them.
    AddStepPart(TFormStep::Creating, [this] {
        // The hooks run in this step and not in the constructor, where a virtual call would not
        // reach an heir's version.
        InitCategoriesTree(AvailableCategoriesTree);
        InitGrids(SelectedCategoriesGrid, AvailableDataGrid, SelectedDataGrid);
        SetShowDataPanel(false);
        // Only the heights are set here; FormResize below sets the column. The selector button
        // goes midway: (111 + 212) / 2 = 161 at 96 pixels per inch.
        SelectCategoryButton->move(SelectCategoryButton->x(), ScaleValue(111));
        DeselectCategoryButton->move(DeselectCategoryButton->x(), ScaleValue(212));
        DataSelectorButton->move(DataSelectorButton->x(),
                                 (SelectCategoryButton->y() + DeselectCategoryButton->y()) / 2);
        updateMinimumHeight();
        FormResize();
    });
    AddStepPart(TFormStep::Created, [this] {
        UpdateTreeActions();
        // The categories are what the user picks first, before any box of the window.
        AvailableCategoriesTree->setFocus();
    });
    AddStepPart(TFormStep::AfterAction, [this] {
        // The speed buttons show their images only, whatever their actions say.
        for (QToolButton* button : {SelectCategoryButton, DataSelectorButton, DeselectCategoryButton,
                                    SelectDataButton, SelectAllDataButton, DeselectDataButton, DeselectAllDataButton})
            button->setText(QString());
    });
    // A close asks for the form to be freed, so no one should count on a pointer to it afterwards.
    AddClosingPart([](TCloseAction& action) { action = caFree; });
}

// The tree is a child widget and outlives this body, so handlers that could call into the
// half-destroyed form are removed first.
TTreeMutiSelectorForm::~TTreeMutiSelectorForm()
{
    AvailableCategoriesTree->OnChange = nullptr;
    AvailableCategoriesTree->OnBuildNode = nullptr;
}

void TTreeMutiSelectorForm::buildWindow()
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFont(SmallFormFont(font()));
    resize(ScaleValue(kClientWidth), ScaleValue(kClientHeight));
    // Only the width limit is fixed here; the height limit depends on the data panel and comes
    // from updateMinimumHeight.
    Constraints.MinWidth = ScaleValue(kMinWidth);

    MainPanel = new QWidget(this);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    // The splitter is placed by FormResize, as no Qt layout manages the main panel.
    Splitter = new TLazySplitter(Qt::Vertical, MainPanel);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    Splitter->setHandleWidth(ScaleValue(kSplitterHeight));
    rz::forms::KeepPanes(Splitter);

    const auto groupBox = [](QWidget* parent, const char* name, const QString& title) {
        auto* box = new TLazyGroupBox(parent);
        box->setObjectName(QString::fromLatin1(name));
        box->setTitle(title);
        return box;
    };
    const auto speedButton = [this](QWidget* parent, const char* name) {
        auto* button = new QToolButton(parent);
        button->setObjectName(QString::fromLatin1(name));
        button->resize(ScaleValue(26), ScaleValue(26));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        return button;
    };
    const auto grid = [](QWidget* parent, const char* name, const char* settingsPath) {
        auto* g = new TDBExtGrid(parent);
        g->setObjectName(QString::fromLatin1(name));
        g->DefaultSettingsPath = QString::fromLatin1(settingsPath);
        g->SetAutoFitColWidths(true);
        // Several rows can be selected at once, so one move may concern more than one record.
        g->setSelectionMode(QAbstractItemView::ExtendedSelection);
        g->horizontalHeader()->setSectionsMovable(true);
        g->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
        // Tab goes from cell to cell inside a grid instead of moving the focus to the next
        // control.
        g->setTabKeyNavigation(true);
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        return g;
    };
    // The category part and the data part: a panel of the splitter each, with a state box over
    // its available list.
    const auto splitterPanel = [this](const char* name, int minHeight) {
        auto* panel = new QWidget(Splitter);
        panel->setObjectName(QString::fromLatin1(name));
        // This minimum is more than a limit for the splitter: MinimumClientHeight,
        // DataPanelCanResize and SetDataPanelHeight all read it back from the panels.
        panel->setMinimumHeight(ScaleValue(minHeight));
        return panel;
    };
    const auto stateBox = [this](QWidget* parent, const char* name) {
        auto* box = new TLazyCheckBox(parent);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(ScaleRect(10, 18, 251, 17));
        return box;
    };

    CategoryPanel = splitterPanel("CategoryPanel", kCategoryMinHeight);
    CategoriesBox = groupBox(CategoryPanel, "CategoriesBox", _strCategoriesBoxDBC);
    AvailableCategoriesBox = groupBox(CategoriesBox, "AvailableCategoriesBox", _strAvailableBoxDBC);
    CategoryStateBox = stateBox(AvailableCategoriesBox, "CategoryStateBox");
    AvailableCategoriesTree = new TDBTreeView(AvailableCategoriesBox);
    AvailableCategoriesTree->setObjectName(QStringLiteral("AvailableCategoriesTree"));
    AvailableCategoriesTree->SetMultiSelect(true);
    AvailableCategoriesTree->SetDragSource(true);
    AvailableCategoriesTree->SetChangeDelay(50);
    AvailableCategoriesTree->setIndentation(ScaleValue(19));
    AvailableCategoriesTree->setContextMenuPolicy(Qt::CustomContextMenu);
    // Double clicks arrive at the viewport, so the filter is set there and not on the tree.
    AvailableCategoriesTree->viewport()->installEventFilter(this);
    SelectedCategoriesBox = groupBox(CategoriesBox, "SelectedCategoriesBox", _strSelectedBoxDBC);
    SelectedCategoriesGrid = grid(SelectedCategoriesBox, "SelectedCategoriesGrid", "SelCatGrid");
    SelectCategoryButton = speedButton(CategoriesBox, "SelectCategoryButton");
    DataSelectorButton = speedButton(CategoriesBox, "DataSelectorButton");
    DataSelectorButton->setCheckable(true);
    DeselectCategoryButton = speedButton(CategoriesBox, "DeselectCategoryButton");

    DataPanel = splitterPanel("DataPanel", kDataPanelHeight);
    CategoryDataBox = groupBox(DataPanel, "CategoryDataBox", _strCategoryDataBoxDBC);
    AvailableCategoryDataBox = groupBox(CategoryDataBox, "AvailableCategoryDataBox", _strAvailableBoxDBC);
    CategoryDataStateBox = stateBox(AvailableCategoryDataBox, "CategoryDataStateBox");
    AvailableDataGrid = grid(AvailableCategoryDataBox, "AvailableDataGrid", "AvailDataGrid");
    SelectedCategoryDataBox = groupBox(CategoryDataBox, "SelectedCategoryDataBox", _strSelectedBoxDBC);
    SelectedDataGrid = grid(SelectedCategoryDataBox, "SelectedDataGrid", "SelDataGrid");
    SelectDataButton = speedButton(CategoryDataBox, "SelectDataButton");
    SelectAllDataButton = speedButton(CategoryDataBox, "SelectAllDataButton");
    DeselectDataButton = speedButton(CategoryDataBox, "DeselectDataButton");
    DeselectAllDataButton = speedButton(CategoryDataBox, "DeselectAllDataButton");

    // The panels already have the splitter as parent. Adding them in this order fixes the category
    // panel at index 0 and the data panel at index 1, which the stretch factors rely on.
    Splitter->addWidget(CategoryPanel);
    Splitter->addWidget(DataPanel);
    // When the window grows, the category panel takes the extra height and the data panel keeps
    // its own.
    Splitter->setStretchFactor(0, 1);
    Splitter->setStretchFactor(1, 0);
    // The panels' own resize events drive their inner layout, so moving the splitter rearranges
    // them even though the window's size is unchanged.
    CategoryPanel->installEventFilter(this);
    DataPanel->installEventFilter(this);
    // A height the user drags to is stored through SetDataPanelHeight, so the next save and the
    // window's minimum follow it. A hidden panel is skipped, as its height says nothing about the
    // user's wish.
    connect(Splitter, &QSplitter::splitterMoved, this, [this] {
        if (!DataPanel->isHidden())
            SetDataPanelHeight(DataPanel->height());
    });

    // Only the size is set here; FormResize places the bottom row.
    const auto bottomButton = [this](const char* name, int width) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->resize(ScaleValue(width), ScaleValue(26));
        button->setAutoDefault(false);
        return button;
    };
    OkButton = bottomButton("OkButton", 89);
    CancelButton = bottomButton("CancelButton", 92);
    HelpButton = bottomButton("HelpButton", 89);

    // One callback answers whether a drop is allowed and the other carries it out. Both take the
    // target first and the source second.
    auto* dragDrop = new TSelectorDragDrop(
        this, [this](QWidget* target, QObject* source) { return AcceptsDrop(target, source); },
        [this](QWidget* target, QObject* source) { DropOn(target, source); });
    // Each grid is both source and target, and AcceptsDrop decides which pairs go together. The
    // tree is added only as a target, since it was made a drag source above.
    for (TDBExtGrid* g : {SelectedCategoriesGrid, AvailableDataGrid, SelectedDataGrid}) {
        dragDrop->AddSource(g);
        dragDrop->AddTarget(g);
        g->viewport()->installEventFilter(this);
    }
    dragDrop->AddTarget(AvailableCategoriesTree);
    // Focus given to the window goes on to the category tree.
    setFocusProxy(AvailableCategoriesTree);
}

// Runs after buildWindow, since it binds buttons and the tree, and before buildMenus, which puts
// these actions into menus.
void TTreeMutiSelectorForm::buildActions()
{
    using rz::gridmgr::MakeAction;
    acCommit = MakeAction(this, Dbmsr::_strCommitCaption, QString(), QKeySequence(), QStyle::SP_DialogApplyButton);
    acCancel = MakeAction(this, Dbmsr::_strCancelCaption, QString(), QKeySequence(Qt::Key_Escape),
                          QStyle::SP_DialogCancelButton);
    acHelp = MakeAction(this, Dbmsr::_strHelpCaption, QString(), QKeySequence(), QStyle::SP_DialogHelpButton);
    acSelectCategory = MakeAction(this, _strSelectCategory, _strSelectCategoryHint, QKeySequence(), QStyle::SP_ArrowRight);
    acDeselectCategory = MakeAction(this, _strDeselectCategory, _strDeselectCategoryHint, QKeySequence(),
                                    QStyle::SP_ArrowLeft);
    // Their captions are their names; the heirs give them texts where they are shown.
    acSelectData = MakeAction(this, QStringLiteral("acSelectData"), QString(), QKeySequence(), QStyle::SP_ArrowRight);
    acDeselectData = MakeAction(this, QStringLiteral("acDeselectData"), QString(), QKeySequence(), QStyle::SP_ArrowLeft);
    acSelectAllData = MakeAction(this, QStringLiteral("acSelectAllData"), QString(), QKeySequence(),
                                 QStyle::SP_MediaSeekForward);
    acDeselectAllData = MakeAction(this, QStringLiteral("acDeselectAllData"), QString(), QKeySequence(),
                                   QStyle::SP_MediaSeekBackward);
    TreeCommands = new TDBTreeCommands(this, AvailableCategoriesTree);
    // These members are copies of the pointers in TreeCommands, not separate actions, so a change
    // through one is seen through the other.
    acExpand = TreeCommands->acExpand;
    acCollapse = TreeCommands->acCollapse;
    acExpandAll = TreeCommands->acExpandAll;
    acCollapseAll = TreeCommands->acCollapseAll;
    acAscend = TreeCommands->acAscend;
    acDescent = TreeCommands->acDescent;
    acUnsorted = TreeCommands->acUnsorted;
    TreeCommands->OnNodesChanged = [this] { UpdateTreeActions(); };
    // A changed order loads the records again, while changed nodes only need the commands' states
    // brought up to date.
    TreeCommands->OnOrderChanged = [this] { RefreshRecords(Variant(), nullptr, true); };
    acDataSelector = MakeAction(this, _strDataSelector, _strDataSelectorHint, QKeySequence(Qt::CTRL | Qt::Key_D),
                                QStyle::SP_FileDialogDetailedView);
    acDataSelector->setCheckable(true);
    acDataSelector->setObjectName(QStringLiteral("acDataSelector"));
    acActivateTree = MakeAction(this, QStringLiteral("acActivateTree"), QString(), QKeySequence(Qt::CTRL | Qt::Key_T));
    acActivateTree->setObjectName(QStringLiteral("acActivateTree"));
    // The loop reaches only the actions that the window lists by now. Those made further down keep
    // the shortcut context they are created with.
    for (QAction* action : actions())
        action->setShortcutContext(Qt::WindowShortcut);

    // Fills the three action pointers, so they can be used only from the next statement on.
    rz::pickers::NewWindowActions(this, acRefreshRecords, acSaveSettings, acResetSettings);
    acRefreshRecords->setIcon(StandardCommandIcon(this, QStyle::SP_BrowserReload));
    acSortAction = new TDBGSortAction(this);
    acVisibleAction = new TDBGVisibleAction(this);
    acSelRowsCount = new TDBGSelRowsCountAction(this);
    acColManager = new TDBGColManagerAction(this);
    acSortManager = new TDBGSortManagerAction(this);
    rz::pickers::AddGridActions(this, nullptr, {acSortAction, acVisibleAction, acSelRowsCount, acColManager,
                                                acSortManager});

    SelectCategoryButton->setDefaultAction(acSelectCategory);
    DeselectCategoryButton->setDefaultAction(acDeselectCategory);
    DataSelectorButton->setDefaultAction(acDataSelector);
    // Setting a default action also copies its tool tip to the button, so the button's own text is
    // set afterwards.
    DataSelectorButton->setToolTip(_strDataSelectorHint);
    SelectDataButton->setDefaultAction(acSelectData);
    SelectAllDataButton->setDefaultAction(acSelectAllData);
    DeselectDataButton->setDefaultAction(acDeselectData);
    DeselectAllDataButton->setDefaultAction(acDeselectAllData);
    BindActionButton(OkButton, acCommit);
    BindActionButton(CancelButton, acCancel);
    BindActionButton(HelpButton, acHelp);

    // Confirming only records the result and closes; reading the chosen items is not done here.
    connect(acCommit, &QAction::triggered, this, [this] { SetModalResult(mrOk); });
    connect(acCancel, &QAction::triggered, this, [this] { SetModalResult(mrCancel); });
    // The base has no help topic of its own; an heir that shows the button gives it one.
    connect(acSelectCategory, &QAction::triggered, this,
            [this] { runHook(&TTreeMutiSelectorForm::SelectCategory, acSelectCategory); });
    connect(acDeselectCategory, &QAction::triggered, this,
            [this] { runHook(&TTreeMutiSelectorForm::DeselectCategory, acDeselectCategory); });
    connect(acSelectData, &QAction::triggered, this, [this] { runHook(&TTreeMutiSelectorForm::SelectData, acSelectData); });
    connect(acDeselectData, &QAction::triggered, this,
            [this] { runHook(&TTreeMutiSelectorForm::DeselectData, acDeselectData); });
    connect(acSelectAllData, &QAction::triggered, this,
            [this] { runHook(&TTreeMutiSelectorForm::SelectAllData, acSelectAllData); });
    connect(acDeselectAllData, &QAction::triggered, this,
            [this] { runHook(&TTreeMutiSelectorForm::DeselectAllData, acDeselectAllData); });

    // This listens to triggered and not to toggled, so the setChecked calls in SetShowDataPanel do
    // not come back here. The checked value is the state after the click.
    connect(acDataSelector, &QAction::triggered, this,
            [this](bool checked) { RunUserAction(this, [&] { SetShowDataPanel(checked); }); });
    // The tree commands follow the current item. Whether acSelectCategory is enabled is not
    // decided here.
    connect(AvailableCategoriesTree, &QTreeWidget::currentItemChanged, this, [this] { UpdateTreeActions(); });
    AvailableCategoriesTree->OnBuildNode = [this](TDBTreeNode* node, TIBQuery* dataSet) { BuildCategoryNode(node, dataSet); };
}

void TTreeMutiSelectorForm::buildMenus()
{
    // A null entry in the list stands for a separator.
    const auto menu = [this](const char* name, std::initializer_list<QAction*> items) {
        auto* m = new QMenu(this);
        m->setObjectName(QString::fromLatin1(name));
        for (QAction* item : items) {
            if (item)
                m->addAction(item);
            else
                m->addSeparator();
        }
        return m;
    };
    // The last null puts a separator before the sort entries, which TreeCommands adds to the
    // finished menu.
    TreePopupMenu = menu("TreePopupMenu", {acSelectCategory, nullptr, acExpand, acExpandAll, acCollapse, acCollapseAll,
                                           nullptr, acDataSelector, nullptr});
    TreeCommands->AddSortMenu(TreePopupMenu);
    TreePopupMenu->addSeparator();
    TreePopupMenu->addAction(acRefreshRecords);
    CategoriesPopupMenu = menu("CategoriesPopupMenu", {acDeselectCategory, nullptr, acSelRowsCount, nullptr,
                                                       acDataSelector, nullptr, acSortManager, acColManager, nullptr,
                                                       acRefreshRecords});
    AvailableDataPopupMenu = menu("AvailableDataPopupMenu", {acSelectData, acSelectAllData, nullptr, acSelRowsCount,
                                                             nullptr, acDataSelector, nullptr, acSortManager,
                                                             acColManager, nullptr, acRefreshRecords});
    SelectedDataPopupMenu = menu("SelectedDataPopupMenu", {acDeselectData, acDeselectAllData, nullptr, acSelRowsCount,
                                                           nullptr, acDataSelector, nullptr, acSortManager,
                                                           acColManager, nullptr, acRefreshRecords});
    // The commands are updated just before the menu opens, so their states fit the node selected
    // at that moment.
    connect(AvailableCategoriesTree, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        UpdateTreeActions();
        TreePopupMenu->popup(AvailableCategoriesTree->viewport()->mapToGlobal(at));
    });
    const auto gridMenu = [this](TDBExtGrid* grid, QMenu* m) {
        // grid and m are captured by value, because the handler is called long after gridMenu has
        // returned and its parameters are gone.
        connect(grid, &QWidget::customContextMenuRequested, this, [this, grid, m](const QPoint& at) {
            // The three grid menus share one set of grid actions, so the grid that was clicked is
            // passed with them.
            PopupGridMenu(m, grid, {acSortAction, acVisibleAction, acSelRowsCount, acColManager, acSortManager},
                          grid->viewport()->mapToGlobal(at));
        });
    };
    gridMenu(SelectedCategoriesGrid, CategoriesPopupMenu);
    gridMenu(AvailableDataGrid, AvailableDataPopupMenu);
    gridMenu(SelectedDataGrid, SelectedDataPopupMenu);
}

// A disabled action does nothing. Otherwise the hook runs inside RunUserAction and gets the action
// as its sender, so an heir can tell which command called it.
void TTreeMutiSelectorForm::runHook(void (TTreeMutiSelectorForm::*hook)(QObject*), QAction* action)
{
    if (!action->isEnabled())
        return;
    // The lambda refers to this call's own parameters, so it is valid only until runHook returns.
    RunUserAction(this, [&] { (this->*hook)(action); });
}


// The result is stored before the close, so code that runs during closing already sees it. A zero
// result is recorded but leaves the window open.
void TTreeMutiSelectorForm::SetModalResult(std::int32_t result)
{
    ExecResult = result;
    if (result != 0)
        close();
}

// Callers give the width in design pixels; it is scaled here and must not be scaled beforehand.
TDBExtGridColumn* TTreeMutiSelectorForm::AddColumn(TDBExtGrid* grid, int width, const QString& caption,
                                                   const QString& fieldName, const QString& hint, bool canBeHidden)
{
    return grid->AddButtonColumn(fieldName, caption, hint, ScaleValue(width), canBeHidden);
}

// ---- What is shown -------------------------------------------------------------------------------

bool TTreeMutiSelectorForm::ShowCategoryStateBox() const { return !CategoryStateBox->isHidden(); }
// Asks isHidden and not isVisible, because a child of a window not yet shown is never visible,
// whatever was set for it.
bool TTreeMutiSelectorForm::ShowCategoryDataStateBox() const { return !CategoryDataStateBox->isHidden(); }
// A flag of its own is used here, which SetDataPanelHeight also reads to know whether the splitter
// must be set.
bool TTreeMutiSelectorForm::ShowDataPanel() const { return dataPanelShown_; }
bool TTreeMutiSelectorForm::ShowHelpButton() const { return !HelpButton->isHidden(); }

void TTreeMutiSelectorForm::SetShowCategoryStateBox(bool show)
{
    if (show == ShowCategoryStateBox())
        return;
    CategoryStateBox->setVisible(show);
    // The panel is laid out again because its available list starts 24 design pixels lower while
    // the state box is shown.
    layoutPanel(CategoryPanel);
}

void TTreeMutiSelectorForm::SetShowCategoryDataStateBox(bool show)
{
    if (show == ShowCategoryDataStateBox())
        return;
    CategoryDataStateBox->setVisible(show);
    layoutPanel(DataPanel);
}

void TTreeMutiSelectorForm::SetShowHelpButton(bool show)
{
    if (show == ShowHelpButton())
        return;
    HelpButton->setVisible(show);
    // The action is hidden along with the button, and FormResize then closes or opens the gap in
    // the bottom row.
    acHelp->setVisible(show);
    FormResize();
}

// Stores the height even while the panel is hidden, so that showing it later uses this value. A
// height below the panel's minimum is raised to it: 100 becomes 188 at 96 pixels per inch.
void TTreeMutiSelectorForm::SetDataPanelHeight(int height)
{
    dataPanelHeight_ = std::max(height, DataPanel->minimumHeight());
    // The window grows first when the category panel and this height would not fit.
    updateMinimumHeight();
    FormResize();
    if (dataPanelShown_) {
        Splitter->refresh(); // a panel shown just now brings its handle back
        // The handle's height is not shared out. In a client area 405 high the splitter has 365,
        // less 3 for the handle leaves 362, and a data panel of 188 leaves 174, exactly the
        // category panel's minimum.
        const int total = Splitter->height() - Splitter->handleWidth();
        Splitter->setSizes({std::max(0, total - dataPanelHeight_), dataPanelHeight_});
    }
}

void TTreeMutiSelectorForm::SetShowDataPanel(bool show)
{
    if (show == dataPanelShown_)
        return;
    // The flag is set first because SetDataPanelHeight divides the splitter only when it is true.
    dataPanelShown_ = show;
    DataPanel->setVisible(show);
    if (show) {
        SetDataPanelHeight(dataPanelHeight_);
        FormResize();
        // The records are loaded only when the panel opens; closing it leaves them as they are.
        RefreshRecords(Variant(), nullptr, true);
    }
    // The panel can also be shown or hidden from code, so button and action are both set to match.
    // setChecked does not emit triggered, so this does not call the method again.
    DataSelectorButton->setChecked(show);
    acDataSelector->setChecked(show);
}

// ---- Layout ---------------------------------------------------------------------------------------

int TTreeMutiSelectorForm::MinimumClientHeight() const
{
    // At 96 pixels per inch and the default height this is 40 + 174 + 3 + 188 = 405, the window's
    // design height. The data panel's height is counted even while it is hidden.
    return ScaleValue(kBottomRow) + CategoryPanel->minimumHeight() + Splitter->handleWidth() + dataPanelHeight_;
}

// What the data panel gains, the category panel loses. With heights of 250 and 188 and a category
// minimum of 174, a new height of 264 still fits and 265 does not.
bool TTreeMutiSelectorForm::DataPanelCanResize(int newHeight) const
{
    return CategoryPanel->height() + DataPanel->height() - newHeight >= CategoryPanel->minimumHeight();
}

void TTreeMutiSelectorForm::updateMinimumHeight()
{
    // The limit is set both in Constraints and on the widget, so that the two agree.
    Constraints.MinHeight = MinimumClientHeight();
    setMinimumSize(Constraints.MinWidth, Constraints.MinHeight);
}

// The places of a panel's boxes and lists for its size; a state box shown takes its list's top.
void TTreeMutiSelectorForm::layoutPanel(QWidget* panel)
{
    // One routine serves both panels, so each pair of controls is picked by this flag. Only
    // heights are decided here: the inner boxes keep the widths FormResize gave them, and the
    // lists take theirs from those boxes.
    const bool categories = panel == CategoryPanel;
    TLazyGroupBox* outer = categories ? CategoriesBox : CategoryDataBox;
    const int top = categories ? ScaleValue(4) : 0;
    outer->setGeometry(ScaleValue(8), top, panel->width() - ScaleValue(16), panel->height() - top - ScaleValue(4));
    // For a category panel 174 high at 96 pixels per inch the outer box gets 174 - 4 - 4 = 166 and
    // the inner boxes 141. The list is then 141 - 18 - 10 = 113 high, or 89 when a state box is
    // shown above it.
    const int boxHeight = outer->height() - ScaleValue(25);
    TLazyGroupBox* available = categories ? AvailableCategoriesBox : AvailableCategoryDataBox;
    TLazyGroupBox* selected = categories ? SelectedCategoriesBox : SelectedCategoryDataBox;
    for (TLazyGroupBox* box : {available, selected})
        box->resize(box->width(), boxHeight);
    QWidget* list = categories ? static_cast<QWidget*>(AvailableCategoriesTree) : AvailableDataGrid;
    const bool stateShown = categories ? ShowCategoryStateBox() : ShowCategoryDataStateBox();
    const int listTop = ScaleValue(stateShown ? 18 + kStateShift : 18);
    list->setGeometry(ScaleValue(10), listTop, available->width() - ScaleValue(20), boxHeight - listTop - ScaleValue(10));
    QWidget* chosen = categories ? SelectedCategoriesGrid : SelectedDataGrid;
    // The chosen list has no state box, so it starts at 18 whatever the other side shows.
    chosen->setGeometry(ScaleValue(10), ScaleValue(18), selected->width() - ScaleValue(20), boxHeight - ScaleValue(28));
}

// The column widths must be set before the two layoutPanel calls, which derive the list widths
// from them. Button heights are left alone here, as they depend on the panels and not on the
// window's width.
void TTreeMutiSelectorForm::FormResize()
{
    const int w = ClientWidth();
    const int h = ClientHeight();
    MainPanel->setGeometry(0, 0, w, h - ScaleValue(kBottomRow));
    Splitter->setGeometry(0, 0, MainPanel->width(), MainPanel->height());

    // The two halves share the width; the buttons stand between them.
    const int half = (w - ScaleValue(78)) / 2;
    const int outerWidth = w - ScaleValue(16);
    for (TLazyGroupBox* box : {AvailableCategoriesBox, AvailableCategoryDataBox})
        box->setGeometry(ScaleValue(10), ScaleValue(15), half, box->height());
    for (TLazyGroupBox* box : {SelectedCategoriesBox, SelectedCategoryDataBox})
        box->setGeometry(outerWidth - ScaleValue(10) - half, ScaleValue(15), half, box->height());
    const int buttonsLeft = ScaleValue(20) + half;
    for (QToolButton* button : {SelectCategoryButton, DataSelectorButton, DeselectCategoryButton, SelectDataButton,
                                SelectAllDataButton, DeselectDataButton, DeselectAllDataButton})
        button->move(buttonsLeft, button->y());
    layoutPanel(CategoryPanel);
    layoutPanel(DataPanel);

    // The bottom row, anchored bottom right; without the help button the others close up.
    const int shift = ShowHelpButton() ? 0 : ScaleValue(10) + HelpButton->width();
    // The constants are design positions turned into distances from the right and bottom edges. At
    // 625 by 405 the row is at 372 and OK stands at 328; with Help hidden the shift is 10 + 89 =
    // 99, so OK moves to 427 and Cancel from 427 to 526.
    const int rowTop = h - ScaleValue(kClientHeight - 372);
    OkButton->move(w - ScaleValue(kClientWidth - 328) + shift, rowTop);
    CancelButton->move(w - ScaleValue(kClientWidth - 427) + shift, rowTop);
    HelpButton->move(w - ScaleValue(kClientWidth - 529), rowTop);
}

// For a panel 300 high at 96 pixels per inch, g is 84 and the shifts are 25.6 and 38.4. Select
// goes to 82, deselect to 82 + 70 + 38.4 cut to 190, and the data selector between them at 136. At
// a height of 200 there is no shift and the places are 58, 128 and 93.
void TTreeMutiSelectorForm::CategoryPanelResize()
{
    const int height = CategoryPanel->height();
    const int g = (height - ScaleValue(131)) / 2;
    const ButtonShift k = buttonShift(height, ScaleValue(228), g, ScaleValue(20));
    const int select = int(g + ScaleValue(24) - k.upper);
    const int deselect = int(select + ScaleValue(70) + k.lower);
    SelectCategoryButton->move(SelectCategoryButton->x(), select);
    DeselectCategoryButton->move(DeselectCategoryButton->x(), deselect);
    DataSelectorButton->move(DataSelectorButton->x(), (select + deselect) / 2);
}

// For a panel 300 high the first button goes to 58 + 35 - 15.2, cut to 77, and the second to 107.
// The lower pair follows at 107 + 40 + 22.8, cut to 169, and at 199. The whole lower shift thus
// falls between the pairs, while the steps inside a pair stay at 30.
void TTreeMutiSelectorForm::DataPanelResize()
{
    const int height = DataPanel->height();
    const int g = (height - ScaleValue(183)) / 2;
    const ButtonShift k = buttonShift(height, ScaleValue(224), g, ScaleValue(20));
    const int select = int(g + ScaleValue(35) - k.upper);
    SelectDataButton->move(SelectDataButton->x(), select);
    SelectAllDataButton->move(SelectAllDataButton->x(), select + ScaleValue(30));
    const int deselect = int(SelectAllDataButton->y() + ScaleValue(40) + k.lower);
    DeselectDataButton->move(DeselectDataButton->x(), deselect);
    DeselectAllDataButton->move(DeselectAllDataButton->x(), deselect + ScaleValue(30));
}

void TTreeMutiSelectorForm::resizeEvent(QResizeEvent* event)
{
    // The base handles the event first, so FormResize works with whatever client size it leaves.
    TDBExtForm::resizeEvent(event);
    FormResize();
}

// Serves two unrelated jobs: the inner layout of the splitter panels when they are resized, and
// left double clicks on the tree and the grids. Other events go to the base.
bool TTreeMutiSelectorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && (watched == CategoryPanel || watched == DataPanel)) {
        // The lists are placed first and then the buttons of the same panel. The false result lets
        // the panel handle its own resize as well.
        layoutPanel(static_cast<QWidget*>(watched));
        if (watched == CategoryPanel)
            CategoryPanelResize();
        else
            DataPanelResize();
        return false;
    }
    if (event->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == AvailableCategoriesTree->viewport()) {
            // The click works on the selected node, not on the one under the pointer. Without a
            // selection nothing is moved.
            TDBTreeNode* node = AvailableCategoriesTree->Selected();
            const bool hasChildren = node && node->childCount() > 0;
            if (!node || (hasChildren && !(mouse->modifiers() & Qt::ControlModifier)))
                return false; // a plain double click opens or closes the node
            // Returning true keeps the tree from also opening or closing a branch that was moved
            // with Ctrl.
            TreeDoubleClick(node, mouse->modifiers());
            return true;
        }
        // A double click in a grid makes the move that fits that grid: deselect in the two chosen
        // lists, select in the available one. The event is used up even if the action is disabled,
        // so the grid does not react to it on its own.
        for (auto [grid, action] : {std::pair{SelectedCategoriesGrid, acDeselectCategory},
                                    std::pair{AvailableDataGrid, acSelectData},
                                    std::pair{SelectedDataGrid, acDeselectData}}) {
            if (watched == grid->viewport()) {
                action->trigger();
                return true;
            }
        }
    }
    return TDBExtForm::eventFilter(watched, event);
}

// ---- Moves by mouse -----------------------------------------------------------------------------

void TTreeMutiSelectorForm::TreeDoubleClick(TDBTreeNode* node, Qt::KeyboardModifiers modifiers)
{
    // The tests are repeated here so that the method also holds for a caller other than
    // eventFilter: a null node does nothing, and a branch needs Ctrl.
    if (!node)
        return;
    if (node->childCount() == 0 || (modifiers & Qt::ControlModifier))
        acSelectCategory->trigger();
}

// Each list takes drops only from its counterpart: the tree and the chosen categories exchange
// with each other, and so do the two data grids. A list never accepts its own rows or those of the
// other part. The matching action must be enabled, so heirs steer buttons and drops by the same
// switch.
bool TTreeMutiSelectorForm::AcceptsDrop(QWidget* target, QObject* source) const
{
    if (target == SelectedCategoriesGrid)
        return source == AvailableCategoriesTree && acSelectCategory->isEnabled();
    if (target == AvailableCategoriesTree)
        return source == SelectedCategoriesGrid && acDeselectCategory->isEnabled();
    if (target == SelectedDataGrid)
        return source == AvailableDataGrid && acSelectData->isEnabled();
    if (target == AvailableDataGrid)
        return source == SelectedDataGrid && acDeselectData->isEnabled();
    return false;
}

void TTreeMutiSelectorForm::DropOn(QWidget* target, QObject* source)
{
    // The test is made again at the drop, since an action may have been disabled after the drag
    // began.
    if (!AcceptsDrop(target, source))
        return;
    // The drop triggers the action instead of calling the hook, so it takes the same way through
    // runHook as a button click.
    if (target == SelectedCategoriesGrid)
        acSelectCategory->trigger();
    else if (target == AvailableCategoriesTree)
        acDeselectCategory->trigger();
    else if (target == SelectedDataGrid)
        acSelectData->trigger();
    else if (target == AvailableDataGrid)
        acDeselectData->trigger();
}

void TTreeMutiSelectorForm::UpdateTreeActions()
{
    TreeCommands->Update(AvailableCategoriesTree->Selected(), false);
}

// ---- Hooks of the base form ----------------------------------------------------------------------

void TTreeMutiSelectorForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    if (!store || !flags)
        return;
    // The state boxes are saved even when they are not shown; only their checked state counts.
    if (flags & sfMainFilters) {
        store->WriteBool(QStringLiteral("CategoryStateFlag"), CategoryStateBox->isChecked());
        store->WriteBool(QStringLiteral("DataStateFlag"), CategoryDataStateBox->isChecked());
    }
    if (flags & sfSize)
        store->WriteInteger(QStringLiteral("DataPanelHeight"), UnscaleValue(dataPanelHeight_));
    if (flags & sfElements)
        store->WriteBool(QStringLiteral("ShowDataPanel"), dataPanelShown_);
    // The base gets the same flags and store after this class has written its own values.
    TDBExtForm::SaveSettings(flags, store);
}

// Unlike saving, loading lets the base go first. Which values are taken depends on SaveFlags, so a
// kind of setting the window does not keep is not read either.
void TTreeMutiSelectorForm::LoadSettings(TBaseRegistryController* store)
{
    if (!store)
        return;
    TDBExtForm::LoadSettings(store);
    bool flag = false;
    if (SaveFlags & sfMainFilters) {
        // flag is reused for each value, so it is looked at only after a read that returned true.
        if (store->ReadBoolDef(QStringLiteral("CategoryStateFlag"), flag, false))
            CategoryStateBox->setChecked(flag);
        if (store->ReadBoolDef(QStringLiteral("DataStateFlag"), flag, false))
            CategoryDataStateBox->setChecked(flag);
    }
    std::int32_t height = 0;
    // The height must be restored before the panel is opened below, because opening applies the
    // height stored at that moment.
    if ((SaveFlags & sfSize) && store->ReadIntegerDef(QStringLiteral("DataPanelHeight"), height, 0)) {
        SetDataPanelHeight(ScaleValue(height));
        DataPanelResize();
    }
    // Triggering the action opens the panel by the same way as a click. The isChecked test is
    // needed because a trigger toggles: on a panel already open it would close it. A stored false
    // changes nothing.
    if ((SaveFlags & sfElements) && store->ReadBoolDef(QStringLiteral("ShowDataPanel"), flag, false) && flag
        && !acDataSelector->isChecked())
        acDataSelector->trigger();
    // The category buttons are placed again at the end, since the steps above may have changed the
    // panel's height.
    CategoryPanelResize();
}

// These defaults do nothing, so the window runs without an heir's version of them: its actions
// then move nothing, and nodes get no additions. The selecting and deselecting hooks get the
// triggering action as their argument.
void TTreeMutiSelectorForm::DeselectCategory(QObject*) {}
void TTreeMutiSelectorForm::DeselectData(QObject*) {}
void TTreeMutiSelectorForm::DeselectAllData(QObject*) {}
void TTreeMutiSelectorForm::BuildCategoryNode(TDBTreeNode*, TIBQuery*) {}
void TTreeMutiSelectorForm::SelectCategory(QObject*) {}
void TTreeMutiSelectorForm::SelectData(QObject*) {}
void TTreeMutiSelectorForm::SelectAllData(QObject*) {}
// Both initialising hooks run in the Creating step, before the data panel is first hidden and the
// buttons are placed.
void TTreeMutiSelectorForm::InitCategoriesTree(TDBTreeView*) {}
void TTreeMutiSelectorForm::InitGrids(TDBExtGrid*, TDBExtGrid*, TDBExtGrid*) {}
