/*
 * Shows a hierarchy in a tree and offers the record actions only while the tree has nodes. The
 * constructor builds the tree, its commands and the menu, while the heir's InitTree runs later, in
 * the Creating step, and must have described the tree before the first refresh. ValidateFilters
 * hands the search text and the state box to the tree, and QueryData then has the tree read itself
 * again and picks a node. Selection changes, node changes and refreshes all end in
 * UpdateTreeActions, which brings the commands in line with the tree.
 */
#include "framework/pickers/SimpleTreeHandbookForm.h"

#include "framework/forms/ControlAnchors.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/grid/DBExtColumnLists.h"
#include "framework/pickers/DBTreeCommands.h"
#include "framework/pickers/DBTreeView.h"
#include "framework/pickers/ListWindowParts.h"
#include "platform/IBDatabase.h"

#include <QAction>
#include <QMenu>

#include <initializer_list>

namespace {

constexpr unsigned akAll = akLeft | akTop | akRight | akBottom;

// The name the box is stored under in the settings; changing it would leave states saved earlier
// unread.
const QString kStateFlag = QStringLiteral("StateFlag");

} // namespace

// The order of the build calls matters: the tree commands take the tree, and the menu takes the
// actions of the tree commands.
TSimpleTreeHandbookForm::TSimpleTreeHandbookForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                                 std::int32_t iconIndex, std::int32_t windowCode, bool modal,
                                                 TDBFormFilter* openParams)
    : THandbookWindow(owner, database, transaction, iconIndex, windowCode, modal, openParams, TFilterDesign{425, 404})
{
    setObjectName(QStringLiteral("SimpleTreeHandbookForm"));
    buildWindow();
    buildActions();
    buildPopupMenu();

    ShowOtherButton = true;
    ShowFindButton = true;
    VerticalButtons = false;

    SupportedActions.Add<TDBFRefreshRecords>()
        .Add<TDBFClearFilters>()
        .Add<TDBFSaveSettings>()
        .Add<TDBFAddRecord>()
        .Add<TDBFRecordActionsList>()
        .Add<TDBFMainButtonsState>();

    ListTree->SetIBDatabase(database);
    ListTree->ModuleId = windowCode;
    if (LocalDataModule && LocalDataModule->Database()) {
        WorkQuery = LocalDataModule->AddQuery(false, false, 0);
        // Parameters are set only when the window was given no transaction; one handed in keeps
        // the settings of its owner. Concurrency gives the work query a stable snapshot for the
        // life of its transaction, and nowait makes a lock conflict fail at once.
        if (!transaction)
            WorkQuery->Transaction()->Params() =
                QStringList{QStringLiteral("write"), QStringLiteral("concurrency"), QStringLiteral("nowait")};
    }
    SetShowStateBox(false);
    SetShowFindEdit(false);

    // The heir describes its tree once it is complete, before the saved state is read.
    AddStepPart(TFormStep::Creating, [this] {
        // Goes first, since the heir may change the supported actions here and the next line reads
        // them.
        InitTree();
        piRecordActionsList->setVisible(SupportedActions.Contains<TDBFRecordActionsList>());
        if (!Filters)
            Filters = new TDBSimpleHBFilter(LocalDataModule, Settings.StoreKind != 0);
        // Puts the commands into a defined state with no node selected, before the first
        // QueryData.
        UpdateTreeActions(nullptr);
    });
    AddClosingPart([this](TCloseAction&) { FormClosing(); });
}

// The tree is a child widget, deleted by the QWidget destructor after this class's part of the
// object is gone, while its handler still holds this window's pointer.
TSimpleTreeHandbookForm::~TSimpleTreeHandbookForm()
{
    // The tree tells no change while the window goes.
    if (ListTree)
        ListTree->OnChange = nullptr;
}

// ---- Building ---------------------------------------------------------------------------------

void TSimpleTreeHandbookForm::buildWindow()
{
    TreeBox = new TLazyGroupBox(this);
    TreeBox->setObjectName(QStringLiteral("TreeBox"));
    TreeBox->setGeometry(ScaleRect(8, 77, 424, 78));
    // Anchoring works in two levels: the window's anchors stretch the box, and the box has anchors
    // of its own that stretch the tree inside it.
    WindowAnchors()->Set(TreeBox, akAll);
    ListTree = new TDBTreeView(TreeBox);
    ListTree->setObjectName(QStringLiteral("ListTree"));
    ListTree->setGeometry(ScaleRect(10, 18, 404, 49));
    (new TControlAnchors(TreeBox))->Set(ListTree, akAll);
    ListTree->setHeaderHidden(true);
    ListTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListTree->setIndentation(ScaleValue(19));
    ListTree->setContextMenuPolicy(Qt::CustomContextMenu);
    // Set before the tree holds any data. The handler reaches TreeCommands, which buildActions
    // creates, so the tree must not be filled between the two build calls.
    ListTree->OnChange = [this](QObject*, TDBTreeNode* node) { ListTreeChange(node); };
    setFocusProxy(ListTree);
    SetActiveControl(ListTree);
    SetDataBox(TreeBox, ListTree);
}

void TSimpleTreeHandbookForm::buildActions()
{
    TreeCommands = new TDBTreeCommands(this, ListTree);
    // Nodes can change without a new selection, so the commands are worked out again for the node
    // selected at that moment.
    TreeCommands->OnNodesChanged = [this] { UpdateTreeActions(ListTree->Selected()); };
    // A new order reads the tree again; the open branches open again in it.
    TreeCommands->OnOrderChanged = [this] { RefreshRecords(Variant(), nullptr, true); };
    // Ctrl+T brings the keyboard back to the tree from the other controls; the action gets no item
    // in the popup menu.
    acTreeActivate = rz::gridmgr::MakeAction(this, QString(), QString(), QKeySequence(Qt::CTRL | Qt::Key_T));
    acTreeActivate->setObjectName(QStringLiteral("acTreeActivate"));
    AddOwnAction(acTreeActivate);
    connect(acTreeActivate, &QAction::triggered, this, [this] { acTreeActivateExecute(); });
}

void TSimpleTreeHandbookForm::buildPopupMenu()
{
    // Null because this window has no duplicate command to put at the head of the menu.
    StartPopupMenu(nullptr);
    // A QMenu does not show the tool tips of its actions unless told to.
    PopupMenu->setToolTipsVisible(true);
    for (QAction* action : {TreeCommands->acExpand, TreeCommands->acExpandAll, TreeCommands->acCollapse,
                            TreeCommands->acCollapseAll})
        PopupMenu->addAction(action);
    PopupMenu->addSeparator();
    TreeCommands->AddSortMenu(PopupMenu);
    PopupMenu->addSeparator();
    rz::pickers::AddMenuItem(PopupMenu, acRefreshRecords);

    // The actions are updated before the menu opens, so it shows their current state. The tree
    // reports the point in viewport coordinates.
    connect(ListTree, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        TDBFCustomAction::UpdateAll();
        PopupMenu->popup(ListTree->viewport()->mapToGlobal(at));
    });
}

// ---- The window's own hooks ---------------------------------------------------------------------

void TSimpleTreeHandbookForm::GetBaseSQL(QString& text) { text.clear(); }
// Empty, so an heir that does not override it leaves the tree's structure undescribed.
void TSimpleTreeHandbookForm::InitTree() {}
void TSimpleTreeHandbookForm::FormClosing() {}

// The node steers only the tree commands and may be null. Editing and deleting depend on whether
// the tree has a top-level node, not on the selection, so with nodes but none selected they stay
// offered and GetCurrentRecordId returns 0.
void TSimpleTreeHandbookForm::UpdateTreeActions(TDBTreeNode* node)
{
    TreeCommands->Update(node);
    if (ListTree->topLevelItemCount() > 0)
        SupportedActions.Add(TDBActionGroup::RecordCommands);
    else
        SupportedActions.Remove<TDBFEditRecord>().Remove<TDBFDeleteRecord>();
    // Changing the supported set does not reach the buttons by itself; the two actions have to
    // read it again.
    for (TDBFCustomAction* action : std::initializer_list<TDBFCustomAction*>{acEditRecord, acDeleteRecord})
        action->Update();
}

// ---- Hooks of the base form -------------------------------------------------------------------

bool TSimpleTreeHandbookForm::ValidateFilters(TDBFormFilter* filters)
{
    // A change of the state filter empties the tree, so the refresh that follows opens no
    // branch of the former tree again.
    if (ShowStateBox())
        ListTree->TreeStructure()->SetStateFiltered(!StateBox->isChecked());
    // The text only waits in the tree until the next refresh. With the search edit hidden the tree
    // keeps the search string it had.
    if (ShowFindEdit())
        ListTree->SearchStr = FindEdit->text();
    // The tree has its search text and state filter by now, whatever the base class answers.
    return THandbookWindow::ValidateFilters(filters);
}

// The rebuild flag is ignored: each call reads the tree again. With 15 in the filters and 3 as
// key, node 15 is asked for and the filters' key is cleared, so a following call with key 3 asks
// for 3.
void TSimpleTreeHandbookForm::QueryData(TDBFormFilter* filters, const Variant& key, QObject*, bool)
{
    Variant select = key;
    if (filters && !filters->Key.IsEmpty()) {
        select = filters->Key;
        filters->Key = Variant();
    }
    ListTree->RefreshTree(select);
    // Called directly, so the commands are right even if the refresh ends with the same node
    // selected, or with none.
    UpdateTreeActions(ListTree->Selected());
    // An empty tree or a hidden window does not take the focus.
    if (ListTree->topLevelItemCount() > 0 && isVisible())
        ListTree->setFocus();
}

// Returns 0 both without a selected node and for a node whose key is empty or null.
std::int32_t TSimpleTreeHandbookForm::GetCurrentRecordId()
{
    TDBTreeNode* node = ListTree->Selected();
    if (!node || node->Id.IsEmptyOrNull())
        return 0;
    return node->Id.ToInt();
}

void TSimpleTreeHandbookForm::LoadSettings(TBaseRegistryController* store)
{
    if (!store)
        return;
    TDBExtForm::LoadSettings(store);
    // The box is restored only if the window keeps its filters, shows the box and has a stored
    // value. If one of these is missing, the box stays as it is instead of being cleared.
    if ((SaveFlags & sfMainFilters) && ShowStateBox() && store->ValueExists(kStateFlag)) {
        bool checked = false;
        store->ReadBoolDef(kStateFlag, checked, false);
        StateBox->setChecked(checked);
    }
}

void TSimpleTreeHandbookForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    // No flags means nothing is to be saved, so the base class is not called either.
    if (!store || !flags)
        return;
    // Goes by the flags passed in, not by SaveFlags as loading does. A save without sfMainFilters
    // leaves the stored state of the box untouched, and the base class still saves its own part.
    if ((flags & sfMainFilters) && ShowStateBox())
        store->WriteBool(kStateFlag, StateBox->isChecked());
    TDBExtForm::SaveSettings(flags, store);
}

// ---- Event handlers ----------------------------------------------------------------------------

void TSimpleTreeHandbookForm::ListTreeChange(TDBTreeNode* node) { UpdateTreeActions(node); }

void TSimpleTreeHandbookForm::acTreeActivateExecute() { ListTree->setFocus(); }
