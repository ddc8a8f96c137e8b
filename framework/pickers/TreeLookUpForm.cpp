/*
 * Presents a lookup's tree in a window of its own and turns the user's choice into the window's
 * select action. The constructor builds controls, then actions, then copies the lookup's
 * structure, search text and state filter into DirectoryTree. From then on the tree holds the
 * filters: ApplyFilters writes them to the find box and check box, ValidateFilters reads them
 * back, and QueryData rebuilds the tree. Clicks and keys reach the handlers through eventFilter
 * and end in acSelect, whose enabled state follows the selected node.
 */
#include "framework/pickers/TreeLookUpForm.h"

#include "framework/forms/ControlAnchors.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtColumnLists.h"
#include "framework/pickers/CustomTreeLookUp.h"
#include "framework/pickers/DBTreeCommands.h"
#include "framework/pickers/DBTreeView.h"
#include "framework/pickers/ListWindowParts.h"
#include "framework/pickers/LookUpFormParts.h"
#include "framework/pickers/TreeStructure.h"
#include "platform/ResourceString.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace {

const ResourceString _strSelectHint{"TreeLookUp", "Використати  поточну вибірку"};
const ResourceString _strCancelHint{"TreeLookUp", "Скасувати поточну вибірку"};

constexpr unsigned akAll = akLeft | akTop | akRight | akBottom;

// Ctrl as it was at the click or key being handled: the keyboard asked now may already have let
// it go.
bool ctrlHeld()
{
    return QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
}

} // namespace

// The order matters throughout: buildActions connects to controls that buildWindow makes, and the
// tree must hold the structure, search text and state filter before ApplyFilters copies them into
// the controls.
TTreeLookUpForm::TTreeLookUpForm(TCustomTreeLookUp* lookUp)
    : TLookUpWindow(lookUp), lookUp_(lookUp)
{
    setObjectName(QStringLiteral("TreeLookUpForm"));
    buildWindow();
    buildActions();
    // Changes of the copied structure (its state filter) must not empty the shown tree: the
    // window refreshes it itself.
    DirectoryTree->TreeStructure()->OnChange = nullptr;
    Filters = new TDBFormFilter(nullptr, Settings.StoreKind != 0);

    if (lookUp_->HasStateFilter) {
        // The minimum width only ever grows here. At 96 pixels per inch a returned width of 300
        // gives 300 + 39 = 339, while a larger minimum already set stays.
        const int width = rz::pickers::FitCheckBoxToCaption(this, FilterCheckBox, lookUp_->StateFilterCaption, 274);
        Constraints.MinWidth = std::max(Constraints.MinWidth, width + ScaleValue(39));
        rz::pickers::SetMinimumClientWidth(this, Constraints.MinWidth);
    } else {
        HideStateFilter(TreeBox);
    }
    // Without full search the find box is disabled and painted in the button colour, so it reads
    // as unavailable. The palette is copied, changed and set again, because the widget's own
    // palette cannot be edited in place.
    if (!lookUp_->TreeStructure()->IsFullSearchComplite()) {
        FilterEdit->setEnabled(false);
        QPalette palette = FilterEdit->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        FilterEdit->setPalette(palette);
    }

    // The tree takes the lookup's size as it stands, in screen pixels.
    TControlAnchors::Resize(this, std::max(lookUp_->ListWidth + (ClientWidth() - DirectoryTree->width()), minimumWidth()),
                            std::max(lookUp_->ListHeight + (ClientHeight() - DirectoryTree->height()), minimumHeight()));
    setWindowTitle(lookUp_->FormCaption);
    if (!lookUp_->TreeCaption.isEmpty())
        TreeBox->setTitle(lookUp_->TreeCaption);

    // The tree's options and its OnBuildNode handler are set before any refresh, so nodes built
    // later already pass through the lookup's BuildNode.
    DirectoryTree->SetFullExpandedBuild(false);
    DirectoryTree->SetFullExpandIfSearch(false);
    DirectoryTree->OnBuildNode = [this](TDBTreeNode* node, TIBQuery* dataSet) { lookUp_->BuildNode(node, dataSet); };
    DirectoryTree->SetImages(lookUp_->Images);
    DirectoryTree->StateImages = lookUp_->StateImages;
    // The lookup may have no data module, or one with no database; the tree's database is then not
    // set here.
    if (TLocalDataModule* module = lookUp_->DataModule(); module && module->Database())
        DirectoryTree->SetIBDatabase(module->Database());
    DirectoryTree->ModuleId = lookUp_->WindowCode;
    DirectoryTree->TreeStructure()->CopyFrom(*lookUp_->TreeStructure());
    DirectoryTree->SearchStr = lookUp_->SearchText;
    // The two flags have opposite senses: IncludeInactive true gives StateFiltered false, which
    // ApplyFilters then shows as a checked box.
    if (lookUp_->HasStateFilter)
        DirectoryTree->TreeStructure()->SetStateFiltered(!lookUp_->IncludeInactive);
    // The controls are already connected at this point, so a text or check state that differs from
    // the present one calls FilterChange while the window is still being constructed.
    ApplyFilters(Filters);

    SupportedActions.Add(TDBActionGroup::FilteredView);
    // The lookup keeps a plain pointer to the open window, which the destructor must clear.
    lookUp_->TreeForm = this;
    // A tool button takes its text from its default action, so the text is emptied again after the
    // action step to leave the icon alone.
    AddStepPart(TFormStep::AfterAction, [this] {
        FindButton->setText(QString());
    });
    AddLookUpSteps();

    rz::pickers::StartAutoRefresh(lookUp_->Settings, acAutoRefresh, FilterChangeTimer, FilterEdit);
}

// The child widgets are destroyed after this body, when the members of this class are already
// gone. Handlers that capture this are therefore cut off first and the timer is stopped, so no
// late change or tick reaches the dead form. TreeForm is cleared only if it still points here,
// which leaves another window's entry alone.
TTreeLookUpForm::~TTreeLookUpForm()
{
    if (lookUp_ && lookUp_->TreeForm == this)
        lookUp_->TreeForm = nullptr;
    FilterChangeTimer->stop();
    DirectoryTree->OnChange = nullptr;
    DirectoryTree->OnBuildNode = nullptr;
}

void TTreeLookUpForm::buildWindow()
{
    TControlAnchors* anchors = rz::pickers::SetPickerFrame(this, {309, 353}, {202, 210});

    BuildFilterBox(this, anchors, {QRect(8, 4, 293, 70), 192, 258, 274});

    TreeBox = new TLazyGroupBox(this);
    TreeBox->setObjectName(QStringLiteral("TreeBox"));
    TreeBox->setGeometry(ScaleRect(8, 77, 293, 232));
    anchors->Set(TreeBox, akAll);
    // The tree is a child of TreeBox and has anchors there, while TreeBox is anchored to the
    // window. A resize thus passes from window to box to tree.
    DirectoryTree = new TDBTreeView(TreeBox);
    DirectoryTree->setObjectName(QStringLiteral("DirectoryTree"));
    DirectoryTree->setGeometry(ScaleRect(10, 18, 273, 204));
    (new TControlAnchors(TreeBox))->Set(DirectoryTree, akAll);
    DirectoryTree->setHeaderHidden(true);
    DirectoryTree->setIndentation(ScaleValue(19));
    DirectoryTree->setContextMenuPolicy(Qt::CustomContextMenu);
    DirectoryTree->setExpandsOnDoubleClick(true);
    // Two filters are needed because key presses arrive at the tree itself, while mouse events of
    // a scroll area arrive at its viewport.
    DirectoryTree->installEventFilter(this);
    DirectoryTree->viewport()->installEventFilter(this);

    // The timer's tick goes to the lookup's AutoRefresh and not to a method of this window.
    FilterChangeTimer = new rz::pickers::TLookUpFilterTimer(this, [this](QObject*) { lookUp_->AutoRefresh(); });
    ChainTabOrder({FilterEdit, FilterCheckBox, DirectoryTree});
}

void TTreeLookUpForm::buildActions()
{
    // TreeBox has anchors of its own, so the search is limited to direct children to get the
    // window's.
    auto* anchors = findChild<TControlAnchors*>(QString(), Qt::FindDirectChildrenOnly);
    const rz::pickers::TLookUpChoiceActions choice = rz::pickers::BuildLookUpChoice(
        this, anchors, _strSelectHint, _strCancelHint, QRect(111, 320, 89, 26), QRect(210, 320, 92, 26));
    TakeChoice(choice);
    acActivateTree = rz::gridmgr::MakeAction(this, QString(), QString(), QKeySequence(Qt::CTRL | Qt::Key_T));
    acActivateTree->setObjectName(QStringLiteral("acActivateTree"));
    acActivateTree->setShortcutContext(Qt::WindowShortcut);

    // The action pointers start as null and are filled by this call, so icons, the find button and
    // the menu may use them only after it.
    rz::pickers::NewWindowActions(this, acDBFRefreshRecords, acDBFClearFilters, acSaveSettings, acResetSettings);
    acDBFRefreshRecords->setIcon(StandardCommandIcon(this, QStyle::SP_BrowserReload));
    acDBFClearFilters->setIcon(StandardCommandIcon(this, QStyle::SP_DialogResetButton));
    FindButton->setDefaultAction(acDBFRefreshRecords);

    TreeCommands = new TDBTreeCommands(this, DirectoryTree);
    // A new sort order is shown by loading the records again, not by moving the nodes in place.
    TreeCommands->OnOrderChanged = [this] { RefreshRecords(Variant(), nullptr, true); };

    ConnectChoice(2);
    connect(acActivateTree, &QAction::triggered, this, [this] { DirectoryTree->setFocus(Qt::ShortcutFocusReason); });
    connect(FilterEdit, &QLineEdit::textChanged, this, [this] { FilterChange(FilterEdit); });
    connect(FilterCheckBox, &QAbstractButton::toggled, this, [this] { FilterChange(FilterCheckBox); });
    DirectoryTree->OnChange = [this](QObject*, TDBTreeNode* node) { DirectoryTreeChange(node); };
    // The handler's result goes back through allow; false keeps the node as it is.
    DirectoryTree->OnExpanding = [this](QObject*, TDBTreeNode* node, bool& allow) {
        allow = DirectoryTreeExpanding(node);
    };
    DirectoryTree->OnCollapsing = [this](QObject*, TDBTreeNode* node, bool& allow) {
        allow = DirectoryTreeCollapsing(node);
    };

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    PopupMenu->setToolTipsVisible(true);
    PopupMenu->addActions({acDBFRefreshRecords, acDBFClearFilters});
    PopupMenu->addSeparator();
    PopupMenu->addActions({TreeCommands->acExpand, TreeCommands->acExpandAll, TreeCommands->acCollapse,
                           TreeCommands->acCollapseAll});
    PopupMenu->addSeparator();
    TreeCommands->AddSortMenu(PopupMenu);
    PopupMenu->addSeparator();
    PopupMenu->addAction(acAutoRefresh);
    PopupMenu->addSeparator();
    PopupMenu->addAction(acSelect);
    // For a scroll area the requested position is in viewport coordinates, so it is mapped from
    // the viewport; mapping from the tree itself could misplace the menu.
    connect(DirectoryTree, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu->popup(DirectoryTree->viewport()->mapToGlobal(at)); });
}

// ---- Hooks of the base form --------------------------------------------------------------------

void TTreeLookUpForm::ApplyFilters(TDBFormFilter*)
{
    // The filter argument is not used, since the tree holds the values. The check box shows the
    // reverse of StateFiltered: filtered means unchecked.
    FilterEdit->setText(DirectoryTree->SearchStr);
    if (lookUp_->HasStateFilter)
        FilterCheckBox->setChecked(!DirectoryTree->TreeStructure()->StateFiltered());
}

// The reverse of ApplyFilters: the controls are written to the tree, with the check box negated
// again. It accepts every input, so it always returns true. Without a state filter the structure's
// flag is left untouched.
bool TTreeLookUpForm::ValidateFilters(TDBFormFilter*)
{
    DirectoryTree->SearchStr = FilterEdit->text();
    if (lookUp_->HasStateFilter)
        DirectoryTree->TreeStructure()->SetStateFiltered(!FilterCheckBox->isChecked());
    return true;
}

// The filters must already be in the tree, as ValidateFilters leaves them; the arguments are
// ignored. The change handler is called directly so that acSelect and the tree commands match the
// selection after the rebuild, even if the tree reported no change.
void TTreeLookUpForm::QueryData(TDBFormFilter*, const Variant&, QObject*, bool)
{
    DirectoryTree->RefreshTree(Variant());
    DirectoryTreeChange(DirectoryTree->Selected());
}

// Clearing sets the search text to the wildcard and turns the state filter on, so the check box
// ends unchecked. ApplyFilters must follow, or the controls would still show the old values and
// the next ValidateFilters would bring them back.
void TTreeLookUpForm::ClearFilters()
{
    DirectoryTree->SearchStr = GetLikeWildcard();
    if (lookUp_->HasStateFilter)
        DirectoryTree->TreeStructure()->SetStateFiltered(true);
    ApplyFilters(Filters);
}

// The base runs first and gets the store even when it is null; the sort order is read only with a
// store and when SaveFlags includes sorting.
void TTreeLookUpForm::LoadSettings(TBaseRegistryController* store)
{
    TDBExtForm::LoadSettings(store);
    if (store && (SaveFlags & sfGridSorting))
        TreeCommands->LoadSortOrder(store);
}

// With no store or no flags nothing is written, by the base either. The flags argument decides
// here, whereas loading looks at SaveFlags.
void TTreeLookUpForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    if (!store || !flags)
        return;
    if (flags & sfGridSorting)
        TreeCommands->SaveSortOrder(store);
    TDBExtForm::SaveSettings(flags, store);
}

// ---- Handlers ------------------------------------------------------------------------------------

void TTreeLookUpForm::DirectoryTreeChange(TDBTreeNode* node)
{
    // Selected may give null, and the node is passed on as it came, so the lookup decides about an
    // empty selection too.
    acSelect->setEnabled(lookUp_->CanSelectNode(node));
    TreeCommands->Update(node, false);
}

// A window opened with Ctrl+Enter, Ctrl still down, shows its tree open as at every load.
bool TTreeLookUpForm::DirectoryTreeExpanding(TDBTreeNode*)
{
    // Only one case is refused: a toggle by the user with Ctrl down. A toggle by code passes even
    // then, and so does a plain click.
    return !DirectoryTree->TogglingByUser() || !ctrlHeld();
}

bool TTreeLookUpForm::DirectoryTreeCollapsing(TDBTreeNode*)
{
    return !DirectoryTree->TogglingByUser() || !ctrlHeld();
}

// A leaf is chosen with or without Ctrl, a branch only with it. Triggering a disabled action does
// nothing, so a node the lookup refuses is not chosen here.
void TTreeLookUpForm::DirectoryTreeDblClick(Qt::KeyboardModifiers modifiers)
{
    TDBTreeNode* node = DirectoryTree->Selected();
    if (node && (node->childCount() == 0 || (modifiers & Qt::ControlModifier)))
        acSelect->trigger();
}

// Both the main Enter key and the keypad's count. With a node selected the key is used up even if
// acSelect is disabled; with none selected it returns false and the key goes on.
bool TTreeLookUpForm::DirectoryTreeKeyDown(int key, Qt::KeyboardModifiers)
{
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !DirectoryTree->Selected())
        return false;
    acSelect->trigger();
    return true;
}

// Handles key presses on the tree and left double clicks on its viewport; everything else goes to
// the base. Returning true keeps the event from the watched widget.
bool TTreeLookUpForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DirectoryTree && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (DirectoryTreeKeyDown(key->key(), key->modifiers()))
            return true;
    } else if (watched == DirectoryTree->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // The node under the pointer is selected first, because the choice works on the
            // selection. Over empty space the cast gives null and the earlier selection stays, so
            // that node is the one chosen.
            if (mouse->modifiers() & Qt::ControlModifier) {
                // With Ctrl a branch is chosen as it stands: it neither opens nor closes.
                if (auto* node = dynamic_cast<TDBTreeNode*>(DirectoryTree->itemAt(mouse->position().toPoint())))
                    DirectoryTree->SetSelected(node);
                DirectoryTreeDblClick(mouse->modifiers());
                return true;
            }
            // The base filter sees the event before the choice is made, and its answer is
            // returned. When that is false the tree still gets the double click and can open or
            // close a branch.
            const bool used = TDBExtForm::eventFilter(watched, event);
            DirectoryTreeDblClick(mouse->modifiers());
            return used;
        }
    }
    return TDBExtForm::eventFilter(watched, event);
}
