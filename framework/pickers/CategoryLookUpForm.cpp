/*
 * Runs a picker window with a list of records and, beside it, a tree of categories that narrows
 * the list. The options, the search values and the query belong to the lookup object; the window
 * edits and shows them. With the tree in use, a refresh rebuilds the tree, the tree's change
 * stores the category and starts a timer, and the timer queries the list. Without the tree, the
 * list is queried directly. The flags refreshTree_ and selectSingleAfterList_ carry the state
 * across that detour, so the order in which they are set and cleared matters.
 */
#include "framework/pickers/CategoryLookUpForm.h"

#include "framework/forms/ControlAnchors.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtColumnLists.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/pickers/CustomCategoryListLookUp.h"
#include "framework/pickers/DBTreeCommands.h"
#include "framework/pickers/DBTreeView.h"
#include "framework/pickers/ListWindowParts.h"
#include "framework/pickers/LookUpFormParts.h"
#include "framework/pickers/TreeStructure.h"
#include "platform/IBQuery.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"
#include "framework/forms/SplitterExtents.h"

#include <QAction>
#include <QHBoxLayout>
#include <QSplitterHandle>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <exception>

namespace {

const ResourceString _strCategoriesBoxDBC{"CategoryLookUp", "Категорії"};
const ResourceString _strSelectHint{"CategoryLookUp", "Застосувати обраний запис"};
const ResourceString _strCancelHint{"CategoryLookUp", "Скасувати поточний вибір"};
const ResourceString _strCategoriesView{"CategoryLookUp", "Категорії"};
const ResourceString _strCategoriesViewHint{"CategoryLookUp", "Групування даних за категоріями"};
const ResourceString _strExpandAll{"CategoryLookUp", "Розгорнути всі"};
const ResourceString _strExpandAllHint{"CategoryLookUp", "Розгорнути всі гілки дерева"};
const ResourceString _strCollapseAll{"CategoryLookUp", "Згорнути всі"};
const ResourceString _strCollapseAllHint{"CategoryLookUp", "Згорнути всі гілки дерева"};
const ResourceString _strAscendHint{"CategoryLookUp", "Сортувати дані по зростанню"};
const ResourceString _strDescentHint{"CategoryLookUp", "Сортувати дані по убуванню"};
const ResourceString _strUnsortedHint{"CategoryLookUp", "Не застосовувати сортування"};

// Names under which SaveSettings writes and LoadSettings reads; changing one makes values already
// stored under the old name go unread.
const QString kShowCategoriesTree = QStringLiteral("ShowCategoriesTree");
const QString kCategoriesTreeWidth = QStringLiteral("CategoriesTreeWidth");

// Held on all four sides, a control grows and shrinks with its parent.
constexpr unsigned akAll = akLeft | akTop | akRight | akBottom;
// The list waits this long after the last change of the tree's selection.
constexpr int kTreeChangeInterval = 100;
// The tree's usual change delay, separate from the interval above. It is set to zero while the
// tree is rebuilt or activated, and then put back from treeChangeDelay_.
constexpr int kTreeChangeDelay = 50;
// Designed widths of the list, the tree and the tree's panel.
constexpr int kDesignGridWidth = 376;
constexpr int kDesignTreeWidth = 196;
constexpr int kDesignTreePanelWidth = 227;

// Gives an action the same hint as tooltip and as status bar text.
void setTexts(QAction* action, const QString& caption, const QString& hint)
{
    action->setText(caption);
    action->setToolTip(hint);
    action->setStatusTip(hint);
}

} // namespace

// Builds the controls first and the actions second, since buildActions connects and decorates
// widgets that buildWindow made. The lookup's options are applied after that, and the tree's
// structure is copied before its completeness decides whether the categories view can be used.
TCategoryLookUpForm::TCategoryLookUpForm(TCustomCategoryListLookUp* lookUp)
    : TGridLookUpWindow(lookUp), lookUp_(lookUp)
{
    setObjectName(QStringLiteral("CategoryLookUpForm"));
    Filters = new TDBFormFilter(nullptr, false);
    buildWindow();
    buildActions();
    // Remembers the designed left edge of the list box. SetCategoriesView switches the current
    // margin between this value and the left edge of the tree's box.
    listBoxLeft_ = ListBox->x();
    listBoxMargin_ = listBoxLeft_;

    // The lookup's sizes are raised to what the window needs, in the lookup itself.
    lookUp_->ListWidth = std::max(lookUp_->ListWidth, 163);
    // A tree width of 60 asked for by the lookup becomes 100 and stays 100 in the lookup, so later
    // users of that object see the raised value.
    lookUp_->TreeWidth = std::max(lookUp_->TreeWidth, 100);
    lookUp_->ListHeight = std::max(lookUp_->ListHeight, 70);
    fitToLookUp();

    if (lookUp_->HasStateFilter) {
        // The list panel may not become narrower than the fitted check box plus 28 design pixels,
        // so that the caption is not cut off.
        const int width = rz::pickers::FitCheckBoxToCaption(this, FilterCheckBox, lookUp_->StateFilterCaption, 377);
        ListPanel->setMinimumWidth(width + ScaleValue(28));
    } else {
        FilterCheckBox->setVisible(false);
        // Without a state filter the check box row goes: d is how far the box reached below the
        // edit, and both the filter box's height and the list's top give up that much. The list
        // box itself moves when ListPanelResize next runs.
        const int d = FilterCheckBox->geometry().bottom() - FilterEdit->geometry().bottom();
        FilterBox->resize(FilterBox->width(), FilterBox->height() - d);
        listBoxTop_ -= d;
    }

    // A lookup without a data module, or with one that has no database, leaves the tree without a
    // connection.
    if (TLocalDataModule* module = lookUp_->DataModule(); module && module->Database()) {
        CategoriesTree->SetIBDatabase(module->Database());
        CategoriesTree->SetIBTransaction(module->GetTransaction());
    }
    // Changes of the copied structure (its state filter) must not empty the shown tree.
    CategoriesTree->TreeStructure()->OnChange = nullptr;

    if (lookUp_->ShowPassiveCategoryBox) {
        const int width = rz::pickers::FitCheckBoxToCaption(this, ShowPassiveCategory, lookUp_->PassiveCategoryCaption, 196);
        ShowPassiveCategory->setToolTip(lookUp_->PassiveCategoryHint);
        TreePanel->setMinimumWidth(std::max(ScaleValue(140), width + ScaleValue(29)));
    } else {
        ShowPassiveCategory->setVisible(false);
        // The tree takes over the row of the hidden check box: at design scale its top goes from
        // 43 to 18 and it gets 25 higher, so its bottom edge stays where it was.
        const QRect tree = CategoriesTree->geometry();
        TControlAnchors::Place(CategoriesTree, QRect(tree.x(), tree.y() - ScaleValue(25), tree.width(),
                                                     tree.height() + ScaleValue(25)));
    }
    CategoriesTree->TreeStructure()->CopyFrom(*lookUp_->TreeStructure());

    // An incomplete tree structure switches the view off and disables its command, whatever the
    // lookup asks for. A complete one can start with the view hidden and still let the user show
    // it, unless the lookup disables that.
    const bool complete = CategoriesTree->TreeStructure()->IsComplite();
    acCategoriesView->setChecked(complete && lookUp_->ShowCategoriesTree);
    SetCategoriesView(acCategoriesView->isChecked());
    acCategoriesView->setEnabled(complete && !lookUp_->CategoriesViewDisabled);
    CategoriesViewButton->setEnabled(acCategoriesView->isEnabled());

    CategoriesTree->SetImages(lookUp_->TreeImages);
    CategoriesTree->StateImages = lookUp_->TreeStateImages;
    setWindowTitle(lookUp_->FormCaption);
    rz::pickers::ShowLookUpList(this, lookUp_);
    // Lets the lookup reach its open window; the destructor takes the pointer back.
    lookUp_->CategoryForm = this;

    AddLookUpSteps();
    AddStepPart(TFormStep::AfterAction, [this] {
        FindButton->setText(QString());
        CategoriesViewButton->setText(QString());
    });
    // A tree change still waiting when the window closes must not start a list query.
    AddClosingPart([this](TCloseAction&) { TreeChangeTimer->stop(); });

    rz::pickers::StartAutoRefresh(lookUp_->Settings, acAutoRefresh, FilterChangeTimer, FilterEdit);
    // Applies the list top that was moved up above, in case the state filter row was removed.
    ListPanelResize();
    updateMinimumWidth();
}

// Cuts the links that point into this object before its members go. The child widgets are
// destroyed later, by the base class, and could otherwise call handlers that use a window already
// half gone.
TCategoryLookUpForm::~TCategoryLookUpForm()
{
    // The pointer is cleared only while it still names this window, so a newer window registered
    // in the lookup keeps its place.
    if (lookUp_ && lookUp_->CategoryForm == this)
        lookUp_->CategoryForm = nullptr;
    FilterChangeTimer->stop();
    TreeChangeTimer->stop();
    CategoriesTree->OnChange = nullptr;
    CategoriesTree->OnBuildNode = nullptr;
    // The query belongs to the lookup, which outlives the window.
    DirectoryGrid->SetDataSet(nullptr);
}

// Creates the controls at their designed places, with every measure scaled for the screen. The
// tree panel and the list panel share a splitter, and anchors hold the controls inside the panels.
void TCategoryLookUpForm::buildWindow()
{
    // Takes the rectangles in design pixels, so the numbers below can be compared with one another
    // directly.
    const auto R = [this](int left, int top, int width, int height) { return ScaleRect(left, top, width, height); };
    TControlAnchors* anchors = rz::pickers::SetPickerFrame(this, {637, 396}, {0, 228});

    MainPanel = new QWidget(this);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    MainPanel->setGeometry(R(0, -1, 637, 362));
    anchors->Set(MainPanel, akAll);
    auto* layout = new QHBoxLayout(MainPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    Splitter = new TLazySplitter(Qt::Horizontal, MainPanel);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    rz::forms::KeepPanes(Splitter);
    Splitter->setOpaqueResize(true);
    Splitter->setHandleWidth(ScaleValue(3));
    layout->addWidget(Splitter);

    TreePanel = new QWidget(Splitter);
    TreePanel->setObjectName(QStringLiteral("TreePanel"));
    TreePanel->resize(ScaleValue(kDesignTreePanelWidth), MainPanel->height());
    TreePanel->setMinimumWidth(ScaleValue(140));
    CategoriesBox = new TLazyGroupBox(TreePanel);
    CategoriesBox->setObjectName(QStringLiteral("CategoriesBox"));
    CategoriesBox->setTitle(_strCategoriesBoxDBC);
    CategoriesBox->setGeometry(R(8, 4, 216, 349));
    CategoriesBox->setContextMenuPolicy(Qt::CustomContextMenu);
    (new TControlAnchors(TreePanel))->Set(CategoriesBox, akAll);
    auto* boxAnchors = new TControlAnchors(CategoriesBox);
    ShowPassiveCategory = new TLazyCheckBox(CategoriesBox);
    ShowPassiveCategory->setObjectName(QStringLiteral("ShowPassiveCategory"));
    ShowPassiveCategory->setGeometry(R(10, 18, 196, 17));
    boxAnchors->Set(ShowPassiveCategory, akLeft | akTop | akRight);
    CategoriesTree = new TDBTreeView(CategoriesBox);
    CategoriesTree->setObjectName(QStringLiteral("CategoriesTree"));
    CategoriesTree->setGeometry(R(10, 43, kDesignTreeWidth, 296));
    boxAnchors->Set(CategoriesTree, akAll);
    CategoriesTree->setHeaderHidden(true);
    CategoriesTree->setIndentation(ScaleValue(19));
    CategoriesTree->setContextMenuPolicy(Qt::CustomContextMenu);
    CategoriesTree->SetChangeDelay(kTreeChangeDelay);
    // Kept in a member so that each place which sets the delay to zero can restore the same value.
    treeChangeDelay_ = kTreeChangeDelay;
    // Remembers the panel's width for the times when the panel is hidden or the window is not
    // shown yet.
    treePanelWidth_ = TreePanel->width();

    ListPanel = new QWidget(Splitter);
    ListPanel->setObjectName(QStringLiteral("ListPanel"));
    ListPanel->setMinimumWidth(ScaleValue(191));
    // At design scale this is 637 - 227 - 3 = 407, just what the list box needs: 3 on its left,
    // 396 of its own and 8 on its right.
    ListPanel->resize(MainPanel->width() - treePanelWidth_ - Splitter->handleWidth(), MainPanel->height());
    // Lets eventFilter see the panel's resizes. It is installed before the grid exists, which is
    // why eventFilter tests DirectoryGrid first.
    ListPanel->installEventFilter(this);
    // Extra window width goes to the list; the tree keeps its width.
    Splitter->setStretchFactor(0, 0);
    Splitter->setStretchFactor(1, 1);
    Splitter->setSizes({treePanelWidth_, ListPanel->width()});

    BuildFilterBox(ListPanel, new TControlAnchors(ListPanel), {QRect(3, 4, 396, 70), 262, 328, 377});
    CategoriesViewButton = new QToolButton(FilterBox);
    CategoriesViewButton->setObjectName(QStringLiteral("CategoriesViewButton"));
    CategoriesViewButton->setGeometry(R(361, 15, 26, 26));
    CategoriesViewButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    CategoriesViewButton->setAutoRaise(true);
    CategoriesViewButton->setCheckable(true);
    CategoriesViewButton->setChecked(true);
    CategoriesViewButton->setFocusPolicy(Qt::NoFocus);
    // Looks up the anchors the filter box already has, so that the view button joins the same set
    // and stays at the right edge.
    FilterBox->findChild<TControlAnchors*>(QString(), Qt::FindDirectChildrenOnly)
        ->Set(CategoriesViewButton, akTop | akRight);
    // The find button moves left of the view button when the screen's metrics differ.

    ListBox = new TLazyGroupBox(ListPanel);
    ListBox->setObjectName(QStringLiteral("ListBox"));
    ListBox->setGeometry(R(3, 77, 396, 276));
    // The constructor lowers this value if the state filter row goes, and ListPanelResize places
    // the list box by it.
    listBoxTop_ = ListBox->y();
    DirectoryGrid = new TDBExtGrid(ListBox);
    DirectoryGrid->setObjectName(QStringLiteral("DirectoryGrid"));
    DirectoryGrid->setGeometry(R(10, 18, kDesignGridWidth, 248));
    (new TControlAnchors(ListBox))->Set(DirectoryGrid, akAll);
    DirectoryGrid->DefaultColWidth = 50;
    // ID is queried even when no shown column asks for it.
    DirectoryGrid->DefaultQueriedFields = QStringLiteral("ID");
    DirectoryGrid->DefaultSettingsPath = QStringLiteral("Grid");
    DirectoryGrid->DynamicQueryFields = true;
    DirectoryGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DirectoryGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DirectoryGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    DirectoryGrid->horizontalHeader()->setSectionsMovable(true);
    DirectoryGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    DirectoryGrid->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter) | Qt::Alignment(Qt::TextWordWrap));
    DirectoryGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // Both are watched because Qt delivers key presses to the grid itself but mouse events to its
    // viewport.
    DirectoryGrid->installEventFilter(this);
    DirectoryGrid->viewport()->installEventFilter(this);

    FilterChangeTimer = new rz::pickers::TLookUpFilterTimer(this, [this](QObject* sender) { lookUp_->AutoRefresh(sender); });
    TreeChangeTimer = new QTimer(this);
    TreeChangeTimer->setObjectName(QStringLiteral("TreeChangeTimer"));
    // Each start gives one timeout, so a series of tree changes ends in a single list query.
    TreeChangeTimer->setSingleShot(true);
    TreeChangeTimer->setInterval(kTreeChangeInterval);

    ChainTabOrder({FilterCheckBox, FilterEdit, DirectoryGrid});
}

// Creates the commands, connects them to the controls and fills the two popup menus. It needs the
// widgets from buildWindow and must run once per window, since a second run would connect
// everything twice.
void TCategoryLookUpForm::buildActions()
{
    const rz::pickers::TLookUpChoiceActions choice = rz::pickers::BuildLookUpChoice(
        this, findChild<TControlAnchors*>(QString(), Qt::FindDirectChildrenOnly), _strSelectHint, _strCancelHint,
        QRect(439, 363, 89, 26), QRect(538, 363, 92, 26));
    TakeChoice(choice);

    using rz::gridmgr::MakeAction;
    acActivateTree = MakeAction(this, QString(), QString(), QKeySequence(Qt::CTRL | Qt::Key_T));
    acActivateTree->setObjectName(QStringLiteral("acActivateTree"));
    acCategoriesView = MakeAction(this, _strCategoriesView, _strCategoriesViewHint, QKeySequence(Qt::CTRL | Qt::Key_C),
                                  QStyle::SP_FileDialogListView);
    acCategoriesView->setObjectName(QStringLiteral("acCategoriesView"));
    acCategoriesView->setCheckable(true);
    acCategoriesView->setChecked(true);
    // The shortcuts work wherever the focus is inside this window.
    for (QAction* action : {acActivateTree, acCategoriesView})
        action->setShortcutContext(Qt::WindowShortcut);
    CategoriesViewButton->setIcon(acCategoriesView->icon());
    CategoriesViewButton->setToolTip(_strCategoriesViewHint);

    acSort = BuildListActions();

    TreeCommands = new TDBTreeCommands(this, CategoriesTree);
    setTexts(TreeCommands->acExpandAll, _strExpandAll, _strExpandAllHint);
    setTexts(TreeCommands->acCollapseAll, _strCollapseAll, _strCollapseAllHint);
    // The three sort commands keep their own captions; just the hints are replaced.
    setTexts(TreeCommands->acAscend, TreeCommands->acAscend->text(), _strAscendHint);
    setTexts(TreeCommands->acDescent, TreeCommands->acDescent->text(), _strDescentHint);
    setTexts(TreeCommands->acUnsorted, TreeCommands->acUnsorted->text(), _strUnsortedHint);
    // A new sort order is applied by a full refresh, which with the view on rebuilds the tree and
    // then the list.
    TreeCommands->OnOrderChanged = [this] { RefreshRecords(Variant(), nullptr, true); };
    TreeCommands->OnNodesChanged = [this] { UpdateTreeActions(CategoriesTree->Selected()); };

    ConnectChoice(2);
    connect(acActivateTree, &QAction::triggered, this, [this] { CategoriesTree->setFocus(Qt::ShortcutFocusReason); });
    // Listens to triggered, not toggled: setChecked does not emit triggered, so code that merely
    // sets the check mark does not switch the view.
    connect(acCategoriesView, &QAction::triggered, this, [this](bool checked) {
        RunUserAction(this, [&] { SetCategoriesView(checked); });
    });
    connect(CategoriesViewButton, &QToolButton::clicked, this, [this] {
        // The button shows the view's state; the action decides it.
        CategoriesViewButton->setChecked(acCategoriesView->isChecked());
        // Example with the view off: the click has checked the button, the line above unchecks it,
        // and the trigger checks the action and runs SetCategoriesView(true), which checks the
        // button again.
        acCategoriesView->trigger();
    });
    // These two signals also come when code changes the value, so ApplyFilters leads to
    // FilterChange too if it alters the text or the check mark.
    connect(FilterEdit, &QLineEdit::textChanged, this, [this] { FilterChange(FilterEdit); });
    connect(FilterCheckBox, &QAbstractButton::toggled, this, [this] { FilterChange(FilterCheckBox); });
    connect(TreeChangeTimer, &QTimer::timeout, this, [this] { RunUserAction(this, [this] { TreeChangeTimerTimer(); }); });
    CategoriesTree->OnChange = [this](QObject*, TDBTreeNode* node) { CategoriesTreeChange(node); };
    CategoriesTree->OnBuildNode = [this](TDBTreeNode* node, TIBQuery* dataSet) { lookUp_->InitTree(node, dataSet); };
    // Dragging the handle changes the tree's share, and with it the window's minimum width. The
    // new width is remembered for the next time the panel is hidden and shown.
    connect(Splitter, &QSplitter::splitterMoved, this, [this] {
        if (TreePanel->isVisible())
            treePanelWidth_ = TreePanel->width();
        updateMinimumWidth();
    });

    ListPopupMenu = new QMenu(this);
    ListPopupMenu->setObjectName(QStringLiteral("ListPopupMenu"));
    ListPopupMenu->addActions({acRefreshRecords, acClearFilters});
    ListPopupMenu->addSeparator();
    ListPopupMenu->addActions({acSortManager, acColManager});
    ListPopupMenu->addSeparator();
    ListPopupMenu->addAction(acCategoriesView);
    ListPopupMenu->addSeparator();
    ListPopupMenu->addAction(acAutoRefresh);
    ListPopupMenu->addSeparator();
    ListPopupMenu->addAction(acSelect);
    TreePopupMenu = new QMenu(this);
    TreePopupMenu->setObjectName(QStringLiteral("TreePopupMenu"));
    TreePopupMenu->setToolTipsVisible(true);
    TreePopupMenu->addAction(acRefreshRecords);
    TreePopupMenu->addSeparator();
    TreePopupMenu->addActions({TreeCommands->acExpand, TreeCommands->acExpandAll, TreeCommands->acCollapse,
                               TreeCommands->acCollapseAll});
    TreePopupMenu->addSeparator();
    TreeCommands->AddSortMenu(TreePopupMenu);
    TreePopupMenu->addSeparator();
    TreePopupMenu->addAction(acCategoriesView);

    connect(DirectoryGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // Aims the grid commands at this grid before the menu opens, so that their state fits it
        // even if the focus is elsewhere.
        for (TDBGActions* action : {acSort, acVisible, acColManager, acSortManager})
            action->UpdateTarget(DirectoryGrid);
        ListPopupMenu->popup(DirectoryGrid->viewport()->mapToGlobal(at));
    });
    for (QWidget* source : {static_cast<QWidget*>(CategoriesTree), static_cast<QWidget*>(CategoriesBox)})
        connect(source, &QWidget::customContextMenuRequested, this, [this, source](const QPoint& at) {
            TreePopupMenu->popup(source->mapToGlobal(at));
        });
}

// Example at design scale: for a list width of 476 and a tree width of 246, a client width of 637
// grows by 100 + 50 to 787, and the tree panel becomes 246 - 196 + 227 = 277.
void TCategoryLookUpForm::fitToLookUp()
{
    // The list and the tree take the lookup's sizes; the window grows or shrinks around them.
    // The splitter has not laid its panels out yet, so the designed sizes stand for theirs.
    const int width = ClientWidth() + ScaleValue(lookUp_->ListWidth) - ScaleValue(kDesignGridWidth) +
                      ScaleValue(lookUp_->TreeWidth) - ScaleValue(kDesignTreeWidth);
    const int height = ClientHeight() + ScaleValue(lookUp_->ListHeight) - DirectoryGrid->height();
    const int treePanel = ScaleValue(lookUp_->TreeWidth) - ScaleValue(kDesignTreeWidth) + ScaleValue(kDesignTreePanelWidth);
    // The window is resized before the panel, because setTreePanelWidth divides the width the
    // splitter has at that time.
    TControlAnchors::Resize(this, width, std::max(height, minimumHeight()));
    setTreePanelWidth(treePanel);
}

// Gives the live width while the panel is on screen and otherwise the remembered one. The second
// case also covers a window not shown yet, whose panel is not visible even if it is not hidden.
int TCategoryLookUpForm::TreePanelWidth() const
{
    return TreePanel->isVisible() ? TreePanel->width() : treePanelWidth_;
}

// Sets the tree's width, raised to the panel's minimum, and gives the rest to the list. For a
// hidden panel the width is just remembered until SetCategoriesView shows it.
void TCategoryLookUpForm::setTreePanelWidth(int width)
{
    treePanelWidth_ = std::max(width, TreePanel->minimumWidth());
    // Asks isHidden, which unlike isVisible does not depend on the window being on screen.
    if (!TreePanel->isHidden()) {
        const int total = Splitter->width() > 0 ? Splitter->width() : MainPanel->width();
        // A tree wider than the space available leaves the list a size of 0 here, never a negative
        // one.
        Splitter->setSizes({treePanelWidth_, std::max(total - treePanelWidth_ - Splitter->handleWidth(), 0)});
        TreePanel->resize(treePanelWidth_, TreePanel->height());
    }
    ListPanelResize();
    updateMinimumWidth();
}

// At design scale, with the initial panel minimums and a tree of 227, the minimum is 191 + 227 + 3
// = 421; with the tree hidden it is 191. It must be called again whenever the tree's width or
// visibility changes.
void TCategoryLookUpForm::updateMinimumWidth()
{
    // The list panel keeps its minimum width whatever the window's or the tree's size.
    int minimum = ListPanel->minimumWidth();
    if (!TreePanel->isHidden())
        minimum += TreePanelWidth() + Splitter->handleWidth();
    Constraints.MinWidth = minimum;
    setMinimumWidth(minimum);
}

// Lays out the list box in its panel and then fits the filter box to the list box's left edge and
// width, so the list must be placed first. At design scale a panel 407 wide and 362 high gives a
// list box of 396 by 276 at (3, 77).
void TCategoryLookUpForm::ListPanelResize()
{
    const int right = ScaleValue(8), bottom = ScaleValue(9);
    const QRect list(listBoxMargin_, listBoxTop_, std::max(ListPanel->width() - listBoxMargin_ - right, 0),
                     std::max(ListPanel->height() - listBoxTop_ - bottom, 0));
    // Boxes already in place are left alone, which spares needless layout work on each resize.
    if (ListBox->geometry() != list)
        TControlAnchors::Place(ListBox, list);
    if (FilterBox->x() != ListBox->x() || FilterBox->width() != ListBox->width())
        TControlAnchors::Place(FilterBox, QRect(ListBox->x(), FilterBox->y(), ListBox->width(), FilterBox->height()));
}

// Adds one column to the grid of the given window; the width is in design pixels. The grid is told
// of the change last, when the column has its field, texts and hiding rule.
TDBExtGridColumn* TCategoryLookUpForm::AddColumn(TCategoryLookUpForm* window, std::int32_t width,
                                                 const QString& caption, const QString& fieldName, const QString& hint,
                                                 bool canBeHidden)
{
    TDBExtGridColumn* column = window->DirectoryGrid->Columns().Add();
    column->Title.TitleButton = true;
    column->SetWidth(window->ScaleValue(width));
    column->FieldName = fieldName;
    column->Title.Caption = caption;
    column->Title.Hint = hint;
    column->SetCanBeHide(canBeHidden);
    window->DirectoryGrid->ColumnsChanged(true);
    return column;
}

// ---- The categories view -------------------------------------------------------------------------

void TCategoryLookUpForm::rebuildTree()
{
    // The selected node's id goes to RefreshTree as the record to return to; with nothing selected
    // the key is an empty Variant.
    TDBTreeNode* node = CategoriesTree->Selected();
    const Variant key = node ? node->Id : Variant();
    // AutoRefreshRecords looks at TreeChangeTimer right after the rebuild, so the tree's change
    // must not be held back by the usual delay here.
    CategoriesTree->SetChangeDelay(0);
    try {
        CategoriesTree->RefreshTree(key);
    } catch (...) {
        // The usual delay comes back on failure as well; otherwise each later move in the tree
        // would go unbuffered.
        CategoriesTree->SetChangeDelay(treeChangeDelay_);
        throw;
    }
    CategoriesTree->SetChangeDelay(treeChangeDelay_);
}

// Shows or hides the tree and changes the window's width so that the list keeps its size, moving
// the window so that it stays centred. At design scale m is 8 - 3 = 5 and the panel 227: showing
// adds 222 and moves the window 116 to the left, and hiding does the reverse. If the panel already
// stands as asked, nothing is touched.
void TCategoryLookUpForm::SetCategoriesView(bool show)
{
    if (!TreePanel->isHidden() == show)
        return;
    const int m = CategoriesBox->x() - listBoxLeft_;
    const int panel = TreePanelWidth();
    int left = x(), width = ClientWidth();
    if (show) {
        width = width - m + panel;
        left = left - (m + panel) / 2;
        // A window that would cross the left screen edge is cut on both sides. From x = 50 the new
        // left is 50 - 116 = -66, so the width loses 132 and the window starts at 0.
        if (left < 0) {
            width += 2 * left;
            left = 0;
        }
        listBoxMargin_ = listBoxLeft_;
        TControlAnchors::Resize(this, width, ClientHeight());
        move(left, y());
        TreePanel->show();
        // Must follow show, since the splitter's sizes are set only for a panel that is not
        // hidden.
        setTreePanelWidth(panel);
        CategoriesTree->SetChangeDelay(0);
        CategoriesTree->SetActive(true);
        CategoriesTree->SetChangeDelay(treeChangeDelay_);
        acActivateTree->setEnabled(true);
        CategoriesTree->setFocus();
    } else {
        CategoriesTree->SetActive(false);
        // Stopped after the tree is made inactive, so that a change reported on the way out does
        // not start a list query either.
        TreeChangeTimer->stop();
        TreePanel->hide();
        width = width + m - panel;
        left = left + (m + panel) / 2;
        // Without the tree the list keeps the distance the tree's box has from the edge.
        listBoxMargin_ = CategoriesBox->x();
        // The old minimum still counts the tree's width and could keep the window from shrinking,
        // so it is lowered before the resize.
        updateMinimumWidth();
        TControlAnchors::Resize(this, width, ClientHeight());
        move(left, y());
        ListPanelResize();
        // While the window is still being built there is no list to renew; once it is shown, the
        // list must be queried again for the view without a tree.
        if (isVisible())
            RefreshRecords(Variant(), nullptr, true);
        // With no tree on show these commands have nothing to act on. On showing, acActivateTree
        // is enabled directly, while the others get their state from UpdateTreeActions when the
        // tree reports a change.
        for (QAction* action : {TreeCommands->acExpand, TreeCommands->acExpandAll, TreeCommands->acCollapse,
                                TreeCommands->acCollapseAll, acActivateTree})
            action->setEnabled(false);
        DirectoryGrid->setFocus();
    }
    // The handle, not the splitter: the splitter holds the list too.
    Splitter->SetShowGrabBar(show);
    if (QSplitterHandle* handle = Splitter->handle(1))
        handle->setEnabled(show);
    CategoriesViewButton->setChecked(show);
    updateMinimumWidth();
}

void TCategoryLookUpForm::UpdateTreeActions(TDBTreeNode* node)
{
    TreeCommands->Update(node, true);
}

// Stores the category at once but delays the query, restarting the wait with every change. Changes
// at 0 and 60 ms give one query at about 160 ms. No node means category 0.
void TCategoryLookUpForm::CategoriesTreeChange(TDBTreeNode* node)
{
    TreeChangeTimer->stop();
    lookUp_->CategoryId = node ? node->Id.ToInt() : 0;
    UpdateTreeActions(node);
    TreeChangeTimer->start();
}

// Queries the list for the category chosen last. With refreshTree_ still true, RefreshRecords
// would rebuild the tree again, whose change would restart this timer, and the list would never be
// reached.
void TCategoryLookUpForm::TreeChangeTimerTimer()
{
    TreeChangeTimer->stop();
    refreshTree_ = false;
    try {
        RefreshRecords(Variant(), nullptr, true);
    } catch (...) {
        // Restored before the error goes on to RunUserAction; left false, it would keep later
        // refreshes from rebuilding the tree.
        refreshTree_ = true;
        throw;
    }
    refreshTree_ = true;
}

// Refreshes and then picks the record by itself if the found state is 1. Without the view the
// result is there on return and is checked here. With the view the list query comes later by the
// timer, so selectSingleAfterList_ hands the check over to QueryData.
void TCategoryLookUpForm::AutoRefreshRecords()
{
    const bool viewOn = acCategoriesView->isEnabled() && acCategoriesView->isChecked();
    selectSingleAfterList_ = viewOn;
    RefreshRecords(Variant(), nullptr, true);
    if (!viewOn) {
        if (lookUp_->GetFoundState(lookUp_->GetDataSet()) == 1)
            acSelect->trigger();
    } else if (!TreeChangeTimer->isActive()) {
        // The rebuilt tree told no change, so no list query follows.
        selectSingleAfterList_ = false;
    }
}

// ---- Hooks of the base form --------------------------------------------------------------------

void TCategoryLookUpForm::RefreshRecords(const Variant& key, QObject* sender, bool rebuild)
{
    // Goes to the tree unless the timer asked for the list, the grid itself is the sender, or the
    // view is off or disabled. On the tree path neither key nor rebuild is used; the tree keeps
    // its own selected node instead.
    if (refreshTree_ && sender != DirectoryGrid && acCategoriesView->isEnabled() && acCategoriesView->isChecked()) {
        // The list follows through the tree's change.
        CategoriesTree->TreeStructure()->SetStateFiltered(!ShowPassiveCategory->isChecked());
        rebuildTree();
        return;
    }
    TDBExtForm::RefreshRecords(key, sender, rebuild);
}

// Copies the lookup's values into the controls; ValidateFilters copies them back. The passive box
// is the inverse of the structure's state filter: checked means not filtered.
void TCategoryLookUpForm::ApplyFilters(TDBFormFilter*)
{
    FilterEdit->setText(lookUp_->SearchText);
    FilterCheckBox->setChecked(lookUp_->IncludeInactive);
    if (lookUp_->ShowPassiveCategoryBox)
        ShowPassiveCategory->setChecked(!CategoriesTree->TreeStructure()->StateFiltered());
}

// Takes the search text without the blanks around it, and accepts every input.
bool TCategoryLookUpForm::ValidateFilters(TDBFormFilter*)
{
    lookUp_->SearchText = FilterEdit->text().trimmed();
    lookUp_->IncludeInactive = FilterCheckBox->isChecked();
    if (lookUp_->ShowPassiveCategoryBox)
        CategoriesTree->TreeStructure()->SetStateFiltered(!ShowPassiveCategory->isChecked());
    return true;
}

// Resets the values in the lookup and in the tree's structure first, then lets ApplyFilters show
// them, so the controls and the values cannot drift apart.
void TCategoryLookUpForm::ClearFilters()
{
    lookUp_->SearchText = GetLikeWildcard();
    lookUp_->IncludeInactive = false;
    if (lookUp_->ShowPassiveCategoryBox)
        CategoriesTree->TreeStructure()->SetStateFiltered(true);
    ApplyFilters(Filters);
}

void TCategoryLookUpForm::QueryData(TDBFormFilter*, const Variant&, QObject*, bool)
{
    // The flag is taken and cleared before the search, so a search that throws does not leave it
    // set for some later, unrelated query.
    const bool selectSingle = selectSingleAfterList_;
    selectSingleAfterList_ = false;
    lookUp_->RunSearch();
    TIBQuery* query = lookUp_->GetDataSet();
    const bool rows = query && query->Active() && !query->IsEmpty();
    // Nothing can be chosen from a closed or an empty result.
    acSelect->setEnabled(rows);
    if (rows && !isVisible()) {
        // The first list: up to 12 records tell where the focus goes.
        query->MoveBy(11);
        query->First();
        // With automatic refresh and at most 10 records fetched, the focus goes to the list. With
        // 12 records, MoveBy has fetched more than 10, so the focus is left as it is.
        if (lookUp_->Settings.AutoRefresh && query->FetchedCount() <= 10)
            DirectoryGrid->setFocus();
    }
    // Comes after the moves above, so that the grid follows the query's final position.
    DirectoryGrid->SyncCurrentRecord();
    // Selecting waits for the event loop, so it happens after this query and its callers have
    // returned. With this window as context, the call is dropped if the window is destroyed first.
    if (selectSingle && lookUp_->GetFoundState(query) == 1)
        QTimer::singleShot(0, this, [this] { acSelect->trigger(); });
}

void TCategoryLookUpForm::LoadSettings(TBaseRegistryController* store)
{
    if (!store)
        return;
    TDBExtForm::LoadSettings(store);
    if (store->ValueExists(kShowCategoriesTree)) {
        bool show = false;
        store->ReadBoolDef(kShowCategoriesTree, show, false);
        // A stored false changes nothing; a stored true opens the tree only if it is closed and
        // its command is enabled.
        if (show && !acCategoriesView->isChecked() && acCategoriesView->isEnabled()) {
            // Showing the tree widens the window again by the tree's width.
            const int panel = TreePanelWidth();
            // With a panel of 227 at design scale this takes off 227 and moves the window 113 to
            // the right. SetCategoriesView then adds 222 and moves it 116 to the left, so the
            // window ends within a few pixels of where it was.
            TControlAnchors::Resize(this, ClientWidth() - panel, ClientHeight());
            move(x() + panel / 2, y());
            acCategoriesView->trigger();
        }
    }
    if (store->ValueExists(kCategoriesTreeWidth)) {
        std::int32_t width = 0;
        store->ReadIntegerDef(kCategoriesTreeWidth, width, 0);
        // Also works with the tree hidden: the width is then remembered for the next showing.
        setTreePanelWidth(ScaleValue(width));
    }
    TreeCommands->LoadSortOrder(store);
}

void TCategoryLookUpForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    // With no flag set nothing is written, not even by the base form.
    if (!store || !flags)
        return;
    if (flags & sfSize) {
        // The width is stored in design pixels: 300 at a scale of 150% is written as 200 and read
        // back as 200 on an unscaled screen.
        store->WriteInteger(kCategoriesTreeWidth, UnscaleValue(TreePanelWidth()));
        store->WriteBool(kShowCategoriesTree, acCategoriesView->isChecked());
    }
    // The tree's sort order is saved under the same flag as the grid's sorting.
    if (flags & sfGridSorting)
        TreeCommands->SaveSortOrder(store);
    TDBExtForm::SaveSettings(flags, store);
}

// ---- Selecting and keys ----------------------------------------------------------------------------

bool TCategoryLookUpForm::eventFilter(QObject* watched, QEvent* event)
{
    if (!DirectoryGrid) {
        // Still being built.
    } else if (watched == ListPanel && event->type() == QEvent::Resize) {
        // The resize is not consumed; it still goes on to the base form below.
        ListPanelResize();
    } else if (ChoiceGridEvent(watched, event)) {
        // An event the grid's choice handling has used stops here, so neither the base form nor
        // the grid acts on it again.
        return true;
    }
    return TDBExtForm::eventFilter(watched, event);
}
