/*
 * Shows the records of eight handbook kinds in one window, with the category tree on one side and
 * the list for the selected node on the other. A selected node leads through CategoriesTreeChange
 * and refreshList to RefreshRecords, and QueryData then builds the statement, opens it and settles
 * which actions are offered. The list, tree, access and path reads share the transaction of
 * listQuery_, while record checks, locks and deletions run on workQuery_. The flags refreshTree_,
 * kindAccessRead_ and storedItem_ tell a refresh how much it has to do and how to find its row.
 */
#include "handbooks/categories/CategoryItemsForm.h"

#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/DoubleClickAction.h"
#include "framework/forms/MainButtonsStrip.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/RegisterRows.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/grid/ListGrids.h"
#include "framework/pickers/DBTreeCommands.h"
#include "framework/pickers/ListWindowParts.h"
#include "framework/pickers/TreeStructure.h"
#include "handbooks/categories/CategoryItemsDragDrop.h"
#include "handbooks/categories/CategoryItemsStatements.h"
#include "handbooks/categories/CategoryItemsTree.h"
#include "handbooks/categories/Shsr.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "settings/RecordActionsLog.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Commontypes.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "framework/forms/SplitterExtents.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace rz::handbooks;

namespace {

const QString kSettingsName = QStringLiteral("CategoryItemsHB");
const QString kTreeWidth = QStringLiteral("TreeWidth");
constexpr int kHelpContext = 11;
constexpr int kListPanelMinWidth = 353;
constexpr int kTreeMinWidth = 140;
constexpr int kMainButtonsHeight = 36;

// With rec_version a read takes the last committed version of a row, even while another
// transaction is changing that row.
QStringList readParams()
{
    return {QStringLiteral("read"), QStringLiteral("read_committed"), QStringLiteral("rec_version"),
            QStringLiteral("nowait")};
}

// With nowait a row locked by someone else raises an error at once instead of holding up the
// window; deleteRecords catches that error and rolls back.
QStringList writeParams()
{
    return {QStringLiteral("write"), QStringLiteral("read_committed"), QStringLiteral("rec_version"),
            QStringLiteral("nowait")};
}

// A key that passes the DONT_USE state box: any key that goes down on it, before a Space
// toggles it.
class TKeyDownRefresh : public QObject {
public:
    // The filter object is a child of its owner. Here the owner is also the watched check box, so
    // both go together.
    TKeyDownRefresh(QObject* owner, std::function<void()> refresh) : QObject(owner), refresh_(std::move(refresh)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A held key repeats its press event; the repeats are skipped, so one long press refreshes
        // once. The cast is valid because the event type is tested before it.
        if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            refresh_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> refresh_;
};

} // namespace

TCategoryItemsForm::TCategoryItemsForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                                       TDBFormFilter* openParams)
    : TRecordsHandbookForm(owner, database, transaction, 23, modal, openParams)
{
    setObjectName(QStringLiteral("CategoryItemsForm"));
    setWindowTitle(Shsr::_strCategoryItemsCaption);
    HelpContext = kHelpContext;
    // The order is fixed: the actions bind to the buttons and the grid made by buildWindow, and
    // the menus take the actions made by buildActions.
    buildWindow();
    buildActions();
    buildMenus();

    // Kept for the first building of the tree, which opens at this category; RefreshRecords then
    // sets it back to 0.
    if (auto* select = dynamic_cast<TCategoryItemsSelectFilter*>(openParams))
        rootCategoryId_ = select->CategoryKind;
    auto* filter = new TCategoryItemsFilter(LocalDataModule, Settings.StoreKind != 0);
    Filters = filter;
    // The record to stand on when the window opens. QueryData looks it up once and clears the key.
    if (openParams)
        filter->Key = openParams->Key;

    SupportHandbookActions();

    CategoriesTree->ModuleId = wcCategoryItems;
    TTreeStructure* s = CategoriesTree->TreeStructure();
    s->SetTable(QStringLiteral("CATEGORIES_VIEW"));
    rz::pickers::DescribeCategoryTree(*s);
    s->SetState(Variant(0));
    CategoriesTree->SetImages(GetCommonImageList());

    // Without a database listQuery_ and workQuery_ stay null. QueryData, RefreshKindAccess and
    // DoRecordAction test for that and return before touching them.
    if (LocalDataModule && LocalDataModule->Database()) {
        listQuery_ = LocalDataModule->AddQuery(true, false, 0);
        listQuery_->Transaction()->Params() = readParams();
        listQuery_->Query()->SetKeepPrepared(true);
        ListGrid->SetDataSet(listQuery_->Query());
        workQuery_ = LocalDataModule->AddQuery(false, false, 0);
        workQuery_->Transaction()->Params() = writeParams();
        // The tree reads committed data as the list does, in the list's transaction, which
        // stays open while the list is shown: a level read starts no transaction of its own.
        CategoriesTree->SetIBTransaction(listQuery_->Transaction());
    }
    CategoriesTree->SetIBDatabase(LocalDataModule ? LocalDataModule->Database() : nullptr);
    // The list exports only while the data export has its dialog.
    if (IsDataExportSettingsRegistered())
        ListGrid->OnDataExport = [this](QObject*) { ShowFormGridDataExport(this, ListGrid); };
    acDataExport->setEnabled(bool(ListGrid->OnDataExport));
}

TCategoryItemsForm::~TCategoryItemsForm()
{
    // Before the data holder frees their transaction.
    for (std::unique_ptr<TIBSQL>& s : accessStatements_)
        s.reset();
    allAccessStatement_.reset();
    pathStatement_.reset();
    // The handler goes first, so that a selection change while the tree is being detached cannot
    // start a list refresh in a form that is being destroyed.
    CategoriesTree->OnChange = nullptr;
    CategoriesTree->SetIBDatabase(nullptr);
    // The grid lets go of the query before the data module that holds it is freed.
    if (listQuery_)
        ListGrid->SetDataSet(nullptr);
}

// The cast is unchecked: Filters must hold the TCategoryItemsFilter that the constructor puts
// there.
TCategoryItemsFilter* TCategoryItemsForm::ItemsFilter() const { return static_cast<TCategoryItemsFilter*>(Filters); }

// ---- Building ---------------------------------------------------------------------------------

void TCategoryItemsForm::buildWindow()
{
    setMinimumHeight(ScaleValue(228));
    resize(ScaleValue(628), ScaleValue(378));

    MainPanel = new QWidget(this);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    Splitter = new QSplitter(Qt::Horizontal, MainPanel);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    rz::forms::KeepPanes(Splitter);

    TreePanel = new QWidget(Splitter);
    TreePanel->setObjectName(QStringLiteral("TreePanel"));
    TreePanel->setMinimumWidth(ScaleValue(kTreeMinWidth));
    CategoriesBox = new QGroupBox(Shsr::_strCategoriesBox, TreePanel);
    CategoriesBox->setObjectName(QStringLiteral("CategoriesBox"));
    CategoriesTree = new TCategoryItemsTree(CategoriesBox);
    CategoriesTree->setObjectName(QStringLiteral("CategoriesTree"));
    SetActiveControl(CategoriesTree);
    CategoriesTree->setToolTip(Shsr::_strCategoriesTreeHint);
    CategoriesTree->setHeaderHidden(true);
    // Every node is one line with its picture: the view need not measure each row.
    CategoriesTree->setUniformRowHeights(true);
    CategoriesTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CategoriesTree->setContextMenuPolicy(Qt::CustomContextMenu);
    CategoriesTree->OnBuildNode = [](TDBTreeNode* node, TIBQuery* row) { BuildCategoryItemsNode(node, row); };
    CategoriesTree->OnChange = [this](QObject*, TDBTreeNode* node) { CategoriesTreeChange(node); };
    CategoriesTree->OnDragOver = [this](const QMimeData* d, TDBTreeNode* n) { return CategoriesTreeDragOver(d, n); };
    CategoriesTree->OnDragDrop = [this](const QMimeData* d, TDBTreeNode* n) {
        RunUserAction(this, [&] { CategoriesTreeDragDrop(d, n); });
    };
    ShowPassiveCategory = new QCheckBox(Shsr::_strShowPassiveCategory, CategoriesBox);
    ShowPassiveCategory->setObjectName(QStringLiteral("ShowPassiveCategory"));
    ShowPassiveCategory->setToolTip(Shsr::_strShowPassiveCategoryHint);
    auto* treeLayout = new QVBoxLayout(CategoriesBox);
    treeLayout->addWidget(CategoriesTree, 1);
    treeLayout->addWidget(ShowPassiveCategory);
    auto* treePanelLayout = new QVBoxLayout(TreePanel);
    treePanelLayout->setContentsMargins(0, 0, 0, 0);
    treePanelLayout->addWidget(CategoriesBox);

    ListPanel = new QWidget(Splitter);
    ListPanel->setObjectName(QStringLiteral("ListPanel"));
    ListPanel->setMinimumWidth(ScaleValue(kListPanelMinWidth));
    ListBox = new QGroupBox(ListPanel);
    ListBox->setObjectName(QStringLiteral("ListBox"));
    ListGrid = new TCategoryItemsGrid(ListBox);
    ListGrid->setObjectName(QStringLiteral("ListGrid"));
    ListGrid->RecordIdFieldName = QStringLiteral("D.ID");
    ListGrid->DefaultQueriedFields = QStringLiteral("AR.ACCESS_RIGHTS");
    ListGrid->DefaultSettingsPath = QStringLiteral("Grid");
    ListGrid->DynamicQueryFields = true;
    ListGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // A selection of several rows is dragged as a whole, otherwise the current row. With no row
    // there are no ids, and the null result makes the grid start no drag.
    ListGrid->OnStartDrag = [this]() -> QMimeData* {
        const QString ids = SeveralSelected() ? selectedIdsText() : currentIdText();
        return ids.isEmpty() ? nullptr : CategoryItemsMimeData(this, ids);
    };
    const auto column = [this](const char* field, const char* queried, const ResourceString& title, int width) {
        return ListGrid->AddColumn(QString::fromLatin1(field), title, QString::fromLatin1(queried), width);
    };
    TDBExtGridColumn* state = column("DONT_USE", "D.DONT_USE", Shsr::_strDontUseTitle, 20);
    state->Title.Hint = Shsr::_strDontUseHint;
    state->Alignment = taCenter;
    // The flag shows as a mark on the records no longer used, nothing on the others.
    state->KeyList = {QStringLiteral("0"), QStringLiteral("1")};
    state->PickList = {QString(), Shsr::_strPassiveMark.toString()};
    codeColumn_ = column("CODE", "D.CODE", Shsr::_strCodeTitle, 64);
    codeColumn_->Alignment = taCenter;
    nameColumn_ = column("NAME", "D.NAME", Shsr::_strNameTitle, 240);
    // The name column cannot be hidden, so the list keeps at least one column that tells the
    // records apart.
    nameColumn_->SetCanBeHide(false);
    column("DESCRIPTION", "D.DESCRIPTION", Shsr::_strDescriptionTitle, 160)->SetVisible(false);
    TDBExtGridColumn* personalized = column("PERSONALIZED", "D.PERSONALIZED", Shsr::_strPersonalizedTitle, 20);
    personalized->Title.Hint = Shsr::_strPersonalizedHint;
    personalized->SetVisible(false);
    SetLookupColumnLists(personalized, Shsr::_strPersonifyDataKeyList, Shsr::_strPersonifyDataList, false,
                         GetCommonImageList());
    (new QVBoxLayout(ListBox))->addWidget(ListGrid);

    FilterBox = new QGroupBox(Shsr::_strFilterBox, ListPanel);
    FilterBox->setObjectName(QStringLiteral("FilterBox"));
    const auto edit = [this](const char* name, const ResourceString& hint) {
        auto* e = new TLazyEdit(FilterBox);
        e->setObjectName(QString::fromLatin1(name));
        // The wildcard of SQL LIKE for any text is the starting mask of both fields.
        e->setText(QStringLiteral("%"));
        e->setToolTip(hint);
        return e;
    };
    CodeEdit = edit("CodeEdit", Shsr::_strCodeEditHint);
    NameEdit = edit("NameEdit", Shsr::_strNameEditHint);
    ShovPassiveNames = new QCheckBox(Shsr::_strShowPassiveNames, FilterBox);
    ShovPassiveNames->setObjectName(QStringLiteral("ShovPassiveNames"));
    ShovPassiveNames->setToolTip(Shsr::_strShowPassiveNamesHint);
    DontUseCategories = new QCheckBox(Shsr::_strDontUseCategories, FilterBox);
    DontUseCategories->setObjectName(QStringLiteral("DontUseCategories"));
    DontUseCategories->setToolTip(Shsr::_strDontUseCategoriesHint);
    DontUseCategories->installEventFilter(
        new TKeyDownRefresh(DontUseCategories, [this] { RefreshRecords(Variant(), nullptr, true); }));
    RefreshButton = new QToolButton(FilterBox);
    RefreshButton->setObjectName(QStringLiteral("RefreshButton"));
    ClearButton = new QToolButton(FilterBox);
    ClearButton->setObjectName(QStringLiteral("ClearButton"));
    auto* filterLayout = new QGridLayout(FilterBox);
    auto* codeLabel = new QLabel(Shsr::_strCodeLabel, FilterBox);
    codeLabel->setBuddy(CodeEdit);
    auto* nameLabel = new QLabel(Shsr::_strNameLabel, FilterBox);
    nameLabel->setBuddy(NameEdit);
    filterLayout->addWidget(codeLabel, 0, 0);
    filterLayout->addWidget(CodeEdit, 0, 1);
    filterLayout->addWidget(ShovPassiveNames, 0, 2);
    filterLayout->addWidget(RefreshButton, 0, 3);
    filterLayout->addWidget(nameLabel, 1, 0);
    filterLayout->addWidget(NameEdit, 1, 1);
    filterLayout->addWidget(DontUseCategories, 1, 2);
    filterLayout->addWidget(ClearButton, 1, 3);
    filterLayout->setColumnStretch(1, 1);
    auto* listLayout = new QVBoxLayout(ListPanel);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(ListBox, 1);
    listLayout->addWidget(FilterBox);
    // The design's least width is too narrow for the filter's captions in this font: the list's
    // side, and with it the window, is never made narrower than they need.
    ListPanel->setMinimumWidth(std::max(ListPanel->minimumWidth(), ListPanel->minimumSizeHint().width()));

    Splitter->addWidget(TreePanel);
    Splitter->addWidget(ListPanel);
    // Only the list's side stretches: widening the window leaves the tree at its width.
    Splitter->setStretchFactor(1, 1);
    Splitter->setSizes({ScaleValue(200), ScaleValue(420)});
    (new QVBoxLayout(MainPanel))->addWidget(Splitter);
    MainPanel->layout()->setContentsMargins(0, 0, 0, 0);

    AddButton = RecordButton("AddButton");
    EditButton = RecordButton("EditButton");
    PersonificationButton = RecordButton("PersonificationButton");
    DeleteButton = RecordButton("DeleteButton");
    CloseButton = RecordButton("CloseButton");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {AddButton, EditButton, PersonificationButton, DeleteButton, CloseButton})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MainPanel, 1);
    layout->addLayout(buttons);
    FitMainButtonsRow(buttons, layout, ScaleValue(kMainButtonsHeight));
}

void TCategoryItemsForm::buildActions()
{
    acClose = CreateDialogAction(this, "acClose", Shsr::_strCloseCaption, Shsr::_strCloseHint,
                                 QKeySequence(Qt::Key_Escape));
    connect(acClose, &QAction::triggered, this, &QWidget::close);
    CreateHandbookActions();
    acResetSettings->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    acPrint->setToolTip(Shsr::_strPrintHint);
    CreateGridActions(ListGrid);
    acColManager->HelpContext = 1013;
    acSortManager->HelpContext = 1023;
    acDataExport = CreateDialogAction(this, "acDataExport", Shsr::_strDataExport, Shsr::_strDataExport,
                                      QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_E));
    // The export handler is set later, in the constructor, so it is looked up at the moment of the
    // command and not captured here.
    connect(acDataExport, &QAction::triggered, this, [this] {
        if (ListGrid->OnDataExport)
            ListGrid->OnDataExport(ListGrid);
    });

    TreeCommands = new TDBTreeCommands(this, CategoriesTree);
    // Expanding, collapsing or similar commands change what can be done with the node, so the
    // tree's actions are set anew after them.
    TreeCommands->OnNodesChanged = [this] { UpdateTreeActions(CategoriesTree->Selected()); };
    TreeCommands->OnOrderChanged = [this] { RefreshRecords(Variant(), nullptr, true); };

    acRelDirectory = CreateDialogAction(this, "acRelDirectory", Shsr::_strRelDirectory, Shsr::_strRelDirectoryHint,
                                        QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_H));
    connect(acRelDirectory, &QAction::triggered, this, [this] {
        // The command can come with no node of a known kind selected; the check also protects the
        // table lookup below from an index out of range.
        const int kind = GetCurrentKind();
        if (!IsCategoryItemsKind(kind))
            return;
        OpenWindowByCode(CategoryItemsKinds()[kind].CategoriesWindowCode, this, true, nullptr, nullptr, nullptr, false);
        // The handbook just opened may have changed the categories, so a full refresh follows.
        RefreshRecords(Variant(), nullptr, true);
    });
    acActivateTree = CreateDialogAction(this, "acActivateTree", ResourceString("Shsr", ""), ResourceString("Shsr", ""),
                                        QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(acActivateTree, &QAction::triggered, this, [this] { CategoriesTree->setFocus(); });
    const auto focusFilter = [this](const char* name, QWidget* edit, Qt::Key key) {
        QAction* a = CreateDialogAction(this, name, ResourceString("Shsr", name), ResourceString("Shsr", ""),
                                        QKeySequence(Qt::CTRL | Qt::SHIFT | key));
        // The focus moves only if this window is the active one and the field can take it;
        // otherwise the shortcut does nothing.
        connect(a, &QAction::triggered, this, [this, edit] {
            if (QApplication::activeWindow() == window() && edit->isEnabled() && edit->isVisible())
                edit->setFocus();
        });
        return a;
    };
    acCodeFiltering = focusFilter("acCodeFiltering", CodeEdit, Qt::Key_C);
    acNameFiltering = focusFilter("acNameFiltering", NameEdit, Qt::Key_N);
    // Kept as an inert command: the window offers no personification of its data.
    acPersonification = CreateDialogAction(this, "acPersonification", Shsr::_strPersonification,
                                           Shsr::_strPersonificationHint, QKeySequence(Qt::Key_F7));
    acPersonification->setEnabled(false);
    acPersonification->setVisible(false);
    PersonificationButton->setVisible(false);

    BindActionButton(CloseButton, acClose);
    // The actions are updated before the double click is passed on, so that the edit command is
    // met in its current state.
    TriggerOnDoubleClick(ListGrid, acEditRecord, [] { TDBFCustomAction::UpdateAll(); });
    AfterAction();
}

void TCategoryItemsForm::buildMenus()
{
    ListPopupMenu = new QMenu(this);
    ListPopupMenu->setObjectName(QStringLiteral("ListPopupMenu"));
    ListPopupMenu->addActions({acAddRecord, acDuplicateRecord, acEditRecord, acDeleteRecord});
    ListPopupMenu->addSeparator();
    ListPopupMenu->addAction(acPersonification);
    ListPopupMenu->addSeparator();
    ListPopupMenu->addAction(acRecordActionsList);
    ListPopupMenu->addSeparator();
    ListPopupMenu->addActions({acRecordsCount, acSelRowsCount});
    ListPopupMenu->addSeparator();
    ListPopupMenu->addActions({acPrint, acPrintPreview});
    ListPopupMenu->addSeparator();
    ListPopupMenu->addAction(acDataExport);
    ListPopupMenu->addSeparator();
    ListPopupMenu->addActions({acSortManager, acColManager});
    ListPopupMenu->addSeparator();
    ListPopupMenu->addAction(acRefreshRecords);
    PopUpGridMenu(this, ListGrid, ListPopupMenu, {acColManager, acSortManager, acSelRowsCount}, {});

    TreePopupMenu = new QMenu(this);
    TreePopupMenu->setObjectName(QStringLiteral("TreePopupMenu"));
    TreePopupMenu->addAction(acAddRecord);
    TreePopupMenu->addSeparator();
    TreePopupMenu->addActions(
        {TreeCommands->acExpand, TreeCommands->acExpandAll, TreeCommands->acCollapse, TreeCommands->acCollapseAll});
    TreePopupMenu->addSeparator();
    TreePopupMenu->addActions({acPrint, acPrintPreview});
    TreePopupMenu->addSeparator();
    TreeCommands->AddSortMenu(TreePopupMenu);
    TreePopupMenu->addSeparator();
    TreePopupMenu->addAction(acRelDirectory);
    TreePopupMenu->addSeparator();
    TreePopupMenu->addAction(acRefreshRecords);
    // The menu acts on the node that was clicked.
    connect(CategoriesTree, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (TDBTreeNode* node = CategoriesTree->NodeAt(at); node && node != CategoriesTree->Selected())
            CategoriesTree->SetSelected(node);
        // Runs after the selection has moved to the clicked node, so that the menu shows the
        // commands as they stand for that node and not for the previous one.
        TDBFCustomAction::UpdateAll();
        TreePopupMenu->popup(CategoriesTree->viewport()->mapToGlobal(at));
    });
}

// ---- Kinds and the tree -------------------------------------------------------------------------

int TCategoryItemsForm::GetCurrentKind() const { return CategoryKindOf(CategoriesTree->Selected()); }

// Each kind has its own launcher. Any other value, such as the one for a node outside the known
// kinds, gives false, and applyKindActions and the drag check then refuse without a range check of
// their own.
bool TCategoryItemsForm::KindEditorRegistered(int kind)
{
    switch (kind) {
    case cikOfficials: return ShowOfficialEditor.IsRegistered();
    case cikExecutives: return ShowExecutiveEditor.IsRegistered();
    case cikAccountableOrgs: return ShowAccountableOrgEditor.IsRegistered();
    case cikAdminUnits: return ShowAdminUnitEditor.IsRegistered();
    case cikQuestions: return ShowQuestionEditor.IsRegistered();
    case cikCorrespondents: return ShowCorrespondentEditor.IsRegistered();
    case cikDocTypes: return ShowDocTypeEditor.IsRegistered();
    case cikNomAffairs: return ShowNomAffairEditor.IsRegistered();
    default: return false;
    }
}

// A change in the number of kinds stops the build here: accessStatements_ is indexed by kind, and
// the united statement binds one object code for each of them.
static_assert(kCategoryItemsKindCount == 8, "one access statement a kind, one for all");

// Reads the access rights into the shared table of kinds, for one kind or, with a negative
// argument, for all of them. Reading all also limits the tree to the kinds the user may see. The
// result is true on each path that returns; a failed query throws.
bool TCategoryItemsForm::RefreshKindAccess(int kind)
{
    if (!listQuery_)
        return true;
    auto& kinds = CategoryItemsKinds();
    if (kind >= 0 && !IsCategoryItemsKind(kind))
        return true;
    // One kind through its own statement, all of them through the one that unites theirs.
    std::unique_ptr<TIBSQL>& s = kind < 0 ? allAccessStatement_ : accessStatements_[size_t(kind)];
    // Each statement is made on first use and kept for later calls. It depends on the list's
    // transaction, which is why the destructor frees it early.
    if (!s) {
        s = std::make_unique<TIBSQL>(LocalDataModule->Database(), listQuery_->Transaction());
        s->SetKeepPrepared(true);
        s->SetSQLText(kind < 0 ? CategoryItemsAllAccessText() : CategoryItemsAccessText(kind));
    }
    readTransaction();
    const auto code = [&](int k) { return QString::fromLatin1(kinds[k].AccessCode); };
    if (kind < 0) {
        // The united statement has one numbered parameter per kind, OBJECTCODE0 to OBJECTCODE7.
        for (int k = 0; k < kCategoryItemsKindCount; ++k)
            s->ParamByName(QStringLiteral("OBJECTCODE") + QString::number(k)).SetAsString(code(k));
    } else {
        s->ParamByName(QStringLiteral("OBJECTCODE")).SetAsString(code(kind));
    }
    try {
        for (s->ExecQuery(); !s->Eof(); s->Next()) {
            // A row of the united statement names its kind in KIND. An unreadable value becomes
            // -1, and the check below skips the row.
            const int k = kind < 0 ? VarToIntDef(s->FieldByName(QStringLiteral("KIND")).Value(), -1) : kind;
            if (!IsCategoryItemsKind(k))
                continue;
            // The value already in the table is the default, so a null column leaves the known
            // right as it was instead of clearing it. A kind for which no row comes back keeps its
            // old rights too.
            kinds[k].AccessGroup = VarToIntDef(s->FieldByName(QStringLiteral("LOGICAL_OBJECT_ACCESS_GROUP")).Value(),
                                               kinds[k].AccessGroup);
            kinds[k].AccessRights =
                VarToIntDef(s->FieldByName(QStringLiteral("LOGICAL_OBJECT_PRIV")).Value(), kinds[k].AccessRights);
            kinds[k].AccessParams =
                VarToIntDef(s->FieldByName(QStringLiteral("LOGICAL_OBJECT_PARAMS")).Value(), kinds[k].AccessParams);
            if (kind >= 0)
                break;
        }
    } catch (...) {
        // The statement is kept for reuse, so it has to be closed on a failure as well before the
        // error goes on.
        s->Close();
        throw;
    }
    s->Close();
    // Reading a single kind ends here and leaves the tree's condition as the last full reading set
    // it.
    if (kind >= 0)
        return true;
    QString visible;
    // Bit 1 makes a kind visible, and the top category of a kind has the number of the kind plus
    // one. If kinds 0 and 3 are visible, the list is "1,4" and the condition ends in IN(1,4).
    for (int k = 0; k < kCategoryItemsKindCount; ++k)
        if (kinds[k].AccessRights & 1)
            AppendSQLPart(visible, QString::number(k + 1), QStringLiteral(","), TPartPlacement::SeparatorBefore);
    TTreeStructure* structure = CategoriesTree->TreeStructure();
    if (visible.isEmpty()) {
        // An empty IN() would not be valid SQL. The numbers built above start at 1, so the
        // comparison with 0 matches none of the kinds and the tree stays empty.
        structure->SetAdditionalConditions(QStringLiteral("[].TOP_LEVEL_CATEGORY_ID = 0"));
        SupportedActions.Remove<TDBFAddRecord>();
    } else {
        structure->SetAdditionalConditions(QStringLiteral("[].TOP_LEVEL_CATEGORY_ID IN(") + visible + u')');
    }
    return true;
}

void TCategoryItemsForm::UpdateTreeActions(TDBTreeNode* node)
{
    TreeCommands->Update(node);
    acRelDirectory->setEnabled(node != nullptr);
}

// What the user may do on the current kind: add with its editor and the change right, the
// rest with its editor; the list's emptiness is QueryData's.
void TCategoryItemsForm::applyKindActions()
{
    const int kind = GetCurrentKind();
    const bool editor = KindEditorRegistered(kind);
    // Both bits of 0x09 are needed, 1 for seeing the kind and 8 for changing it. Rights 0x0B give
    // 0x09 and allow adding; rights 0x01 give 0x01 and do not. Without an editor the table is not
    // read at all, so a kind of -1 does no harm here.
    const bool canAdd = editor && (CategoryItemsKinds()[std::max(kind, 0)].AccessRights & 0x09) == 0x09;
    if (canAdd)
        SupportedActions.Add<TDBFAddRecord>();
    else
        SupportedActions.Remove<TDBFAddRecord>();
    // Deleting needs no editor, so that action stays as QueryData has left it.
    if (!editor)
        SupportedActions.Remove<TDBFEditRecord>().Remove<TDBFDuplicateRecord>();
}

// Runs when the user selects a node and once at the end of a tree refresh. Titles change only if
// the node belongs to a known kind; otherwise the previous ones stay. The list is then rebuilt
// without a key, since the record shown before need not be in the new category.
void TCategoryItemsForm::CategoriesTreeChange(TDBTreeNode* node)
{
    if (const TCategoryItemsKindTitles* titles = CategoryItemsTitles(CategoryKindOf(node))) {
        codeColumn_->Title.Hint = *titles->CodeHint;
        nameColumn_->Title.Caption = *titles->NameCaption;
        nameColumn_->Title.Hint = *titles->NameHint;
        ListBox->setTitle(*titles->ListCaption);
        ListBox->setToolTip(*titles->ListCaption);
        ListGrid->ColumnsChanged(false);
    }
    UpdateTreeActions(node);
    refreshList(Variant(), true);
}

bool TCategoryItemsForm::SeveralSelected() const
{
    // Selecting all rows counts as several even if the list has one row. A single marked row does
    // not count, and the callers then work on the current record.
    return ListGrid->SelectionType() == gstAll
           || (ListGrid->SelectionType() == gstRecordBookmarks && ListGrid->SelectedRows().size() > 1);
}

QString TCategoryItemsForm::currentIdText() const
{
    // The text is empty when there is no current record; callers take that as nothing to drag,
    // delete or check.
    Variant id;
    ListGrid->GetRecordId(id);
    return id.IsEmptyOrNull() ? QString() : QString::number(id.ToInt64());
}

QString TCategoryItemsForm::selectedIdsText() { return IntegerListText(ListGrid->GetSelectedIds()); }

// ---- Filters and the list ----------------------------------------------------------------------

bool TCategoryItemsForm::ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters)
{
    // The base class is asked only if the parameters could not be assigned as this window's own
    // filter type.
    return AssignFilterParams<TCategoryItemsFilter>(params, filters) || TDBExtForm::ApplyParamsToFilters(params, filters);
}

// Copies the controls into the filter; nothing is refused, so the result is true. ApplyFilters is
// the way back, and a new filter field has to be added to both or its value gets lost in one
// direction.
bool TCategoryItemsForm::ValidateFilters(TDBFormFilter* filters)
{
    if (auto* f = dynamic_cast<TCategoryItemsFilter*>(filters)) {
        f->ShowPassiveCategories = ShowPassiveCategory->isChecked();
        f->Code = CodeEdit->text();
        f->Name = NameEdit->text();
        f->ShowPassiveNames = ShovPassiveNames->isChecked();
        f->DontUseCategories = DontUseCategories->isChecked();
    }
    return true;
}

void TCategoryItemsForm::ApplyFilters(TDBFormFilter* filters)
{
    // A filter of another type is ignored and leaves the controls unchanged.
    if (auto* f = dynamic_cast<TCategoryItemsFilter*>(filters)) {
        ShowPassiveCategory->setChecked(f->ShowPassiveCategories);
        CodeEdit->setText(f->Code);
        NameEdit->setText(f->Name);
        ShovPassiveNames->setChecked(f->ShowPassiveNames);
        DontUseCategories->setChecked(f->DontUseCategories);
    }
}

QString TCategoryItemsForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                           TFilterConditions, TJoins, const QString& extraCondition)
{
    return BuildItemQueryText(fields.isEmpty() ? ListGrid->GetQueryFields() : fields, orderBy == TOrderBy::With,
                              queryKind, extraCondition);
}

// Chooses the statement for an operation. List, row refresh and delete work on the selected kind
// and need list number 0; reading, inserting and updating take the list number itself as the kind.
// The flag has two meanings: for a list it adds the sort order, for an update it means the
// selected records. An empty result means that there is nothing to run.
QString TCategoryItemsForm::BuildItemQueryText(const QString& fields, bool flag, TQueryKind queryKind,
                                               const QString& extraCondition)
{
    const int current = GetCurrentKind();
    const int kind = queryKind.List();
    switch (queryKind.Operation()) {
    case TQueryOperation::List: {
        // A known kind also guarantees a selected node, which the null test of its id below relies
        // on.
        if (!IsCategoryItemsKind(current) || queryKind.List() != 0)
            return {};
        const TApplicationSettings& settings = GetApplicationSettings();
        const TCategoryItemsFilter& f = *ItemsFilter();
        TCategoryItemsListRequest r;
        r.Kind = current;
        r.Fields = fields;
        r.OrderBy = flag ? ListGrid->GetOrderByClause() : QString();
        r.ExtraCondition = extraCondition;
        r.CodeMask = f.Code;
        r.NameMask = f.Name;
        r.DontUseCategories = f.DontUseCategories;
        r.ShowPassiveNames = f.ShowPassiveNames;
        // A node without an id of its own has no category to compare with, so the request carries
        // this as a separate mark.
        r.CategoryIsNull = CategoriesTree->Selected()->Id.IsEmptyOrNull();
        r.LeftDelimiter = settings.MultiSearchLeftDelimiter;
        r.RightDelimiter = settings.MultiSearchRightDelimiter;
        return CategoryItemsListText(r);
    }
    case TQueryOperation::RowRefresh:
        return queryKind.List() == 0 ? CategoryItemsRefreshText(current, fields) : QString();
    case TQueryOperation::Delete:
        // The ids are taken from the grid at the moment the text is built, so the selection must
        // still be in place then.
        return queryKind.List() == 0 ? CategoryItemsDeleteText(current, SeveralSelected() ? selectedIdsText() : currentIdText())
                                     : QString();
    case TQueryOperation::ReadRecord: return CategoryItemReadText(kind);
    case TQueryOperation::Insert: return CategoryItemInsertText(kind);
    case TQueryOperation::Update:
        return CategoryItemUpdateText(kind, flag, flag ? selectedIdsText() : QString());
    default: return {};
    }
}

void TCategoryItemsForm::SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant&, const Variant&)
{
    SetItemQueryParams(query, queryKind, nullptr);
}

// Refreshes the list and leaves the tree alone by switching refreshTree_ off for one call. The
// earlier value is put back on success and on failure; otherwise later refreshes would go on
// skipping the tree.
void TCategoryItemsForm::refreshList(const Variant& key, bool rebuild)
{
    const bool saved = refreshTree_;
    refreshTree_ = false;
    try {
        RefreshRecords(key, nullptr, rebuild);
    } catch (...) {
        refreshTree_ = saved;
        throw;
    }
    refreshTree_ = saved;
}

// Works in two rounds. When the tree is to be refreshed, it is rebuilt with its change handler
// removed, and CategoriesTreeChange is then called once by hand; that comes back here through
// refreshList with refreshTree_ off, and the base class refreshes the list. With the focus in the
// list, or with refreshTree_ off from the start, only the second round takes place.
void TCategoryItemsForm::RefreshRecords(const Variant& key, QObject* sender, bool rebuild)
{
    TWaitCursor wait(crSQLWait);
    // The list refresh that ends a tree refresh goes on the access values that one has read.
    if (!std::exchange(kindAccessRead_, false))
        RefreshKindAccess(-1);
    if (!refreshTree_ || ListGrid->hasFocus()) {
        TDBExtForm::RefreshRecords(key, sender, rebuild);
        return;
    }
    ValidateFilters(Filters);
    const int delay = CategoriesTree->ChangeDelay();
    CategoriesTree->SetChangeDelay(0);
    // Rebuilding moves the selection, and with the handler in place each move would query the
    // list.
    CategoriesTree->OnChange = nullptr;
    const auto restore = [this, delay] {
        CategoriesTree->SetChangeDelay(delay);
        CategoriesTree->OnChange = [this](QObject*, TDBTreeNode* node) { CategoriesTreeChange(node); };
    };
    // The node to keep is taken first: a change of the state filter empties the tree.
    TDBTreeNode* selected = CategoriesTree->Selected();
    const Variant keep = selected ? selected->Id : Variant();
    try {
        CategoriesTree->TreeStructure()->SetStateFiltered(!ShowPassiveCategory->isChecked());
        QString path;
        // The path is needed only when the window was opened for a given record under a given root
        // category; it leads the tree to the category of that record.
        if (rootCategoryId_ != 0 && !Filters->Key.IsEmptyOrNull() && listQuery_)
            path = readCategoryPath();
        // From here on the old pointer only tells whether a node was selected. The node itself may
        // be gone, so its saved id is what finds it again.
        if (selected) {
            CategoriesTree->RefreshTree(keep);
        } else {
            CategoriesTree->RefreshTree(rootCategoryId_ != 0 ? Variant(rootCategoryId_) : Variant());
            // The opening category counts once; later refreshes follow the node the user has
            // selected.
            rootCategoryId_ = 0;
        }
        SelectCategoryPath(CategoriesTree, path);
        keepTreeNamesWhole();
    } catch (...) {
        // Without this a failed refresh would leave the tree with no handler, and selecting a node
        // would no longer change the list.
        restore();
        throw;
    }
    restore();
    // The nested list refresh takes this mark and clears it on entry, which saves a second reading
    // of the rights. The guard clears it as well if an error comes before that point, so a later
    // refresh does not skip the reading.
    kindAccessRead_ = true;
    const auto readDone = qScopeGuard([this] { kindAccessRead_ = false; });
    CategoriesTreeChange(CategoriesTree->Selected());
}

// The access and path statements may run before the list has been opened, so the shared
// transaction is started here if need be. It is left open for the list that follows; QueryData
// commits it when a shown list is replaced.
TIBTransaction* TCategoryItemsForm::readTransaction()
{
    TIBTransaction* transaction = listQuery_->Transaction();
    if (!transaction->Active())
        transaction->StartTransaction();
    return transaction;
}

// Returns the path from the root category to the opening record, or an empty text if the query
// finds no row.
QString TCategoryItemsForm::readCategoryPath()
{
    if (!pathStatement_) {
        pathStatement_ = std::make_unique<TIBSQL>(LocalDataModule->Database(), listQuery_->Transaction());
        pathStatement_->SetKeepPrepared(true);
        pathStatement_->SetSQLText(CategoryItemsPathText());
    }
    TIBSQL& s = *pathStatement_;
    readTransaction();
    // Read before RefreshRecords sets the root back to 0 and before QueryData clears the key; the
    // path cannot be found after either.
    s.ParamByName(QStringLiteral("ROOTID")).SetAsInteger(rootCategoryId_);
    s.ParamByName(QStringLiteral("DATAID")).SetValue(Filters->Key);
    QString path;
    try {
        s.ExecQuery();
        if (!s.Eof())
            path = s.FieldByName(QStringLiteral("PATH")).AsString();
    } catch (...) {
        s.Close();
        throw;
    }
    s.Close();
    return path;
}

void TCategoryItemsForm::QueryData(TDBFormFilter* filters, const Variant& key, QObject*, bool rebuild)
{
    if (!listQuery_)
        return;
    TIBQuery* query = listQuery_->Query();
    // Taken and cleared at once, so the mark of a record just stored affects this refresh only,
    // even if the query fails.
    const bool stored = std::exchange(storedItem_, false);
    ListGrid->clearSelection();
    // Painting stays off while the rows change. finish turns it on again and must run on both ways
    // out, or the grid would stop showing changes.
    ListGrid->setUpdatesEnabled(false);
    const auto finish = [this] {
        ListGrid->SyncCurrentRecord();
        ListGrid->setUpdatesEnabled(true);
    };
    try {
        if (rebuild || query->SQL().isEmpty()) {
            // The list that was shown ends with its transaction; one started by the reads of
            // this refresh (the access values, the path, the tree) goes on with the list.
            const bool shown = query->Active();
            query->Close();
            if (shown && listQuery_->Transaction()->Active())
                listQuery_->Transaction()->Commit();
            query->SetSQLText(BuildQueryText(ListGrid->GetQueryFields(), TOrderBy::With, qkList,
                                             TFilterConditions::With, TJoins::All, QString()));
            // This statement rereads a single row of the list, so it asks for the same fields as
            // the list itself.
            query->RefreshSQL() = QStringList{BuildQueryText(ListGrid->GetQueryFields(), TOrderBy::Without,
                                                             qkRowRefresh, TFilterConditions::With, TJoins::All,
                                                             QString())};
            SetQueryParams(query, qkList, Variant(), Variant());
        }
        // The text is empty when no known kind is selected. The query then stays closed, and the
        // record actions are withdrawn as for an empty list.
        const bool hasStatement = !query->SQL().join(QString()).trimmed().isEmpty();
        if (hasStatement) {
            // A rebuilt statement has been closed and must be opened; an open one with the same
            // text is read again in place.
            if (rebuild || !query->Active())
                query->Open();
            else
                query->Refresh();
        }
        if (!hasStatement || query->IsEmpty()) {
            SupportedActions.Remove<TDBFEditRecord>().Remove<TDBFDeleteRecord>().Remove<TDBFDuplicateRecord>();
        } else {
            SupportedActions.Add(TDBActionGroup::RecordCommands).Add<TDBFDuplicateRecord>();
            // The key given at opening goes before the key of the caller. It is cleared after use,
            // otherwise each later refresh would jump back to that record.
            if (filters && !filters->Key.IsEmpty()) {
                query->Locate(QStringLiteral("ID"), filters->Key);
                filters->Key = Variant();
                if (!isVisible())
                    ListGrid->setFocus();
            } else if (!key.IsEmpty()) {
                locateItem(key, stored);
            }
            // The focus stays in the tree if it is there, so that moving through the nodes by
            // keyboard is not interrupted by each list refresh.
            if (isVisible() && !CategoriesTree->hasFocus())
                ListGrid->setFocus();
        }
        // Comes last, so that the limits of the kind override what the filled list has just
        // allowed: a kind without an editor loses editing and duplicating even with rows shown.
        applyKindActions();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void TCategoryItemsForm::locateItem(const Variant& key, bool stored)
{
    TIBQuery* query = listQuery_->Query();
    // A record just stored is the last of its table: a list of no defined order would be read to
    // its end to reach it, so past a reach it is read alone and shown after the rows read. A
    // sorted list shows it at its place, and so does any other refresh.
    const bool atItsPlace = !stored || !ListGrid->GetOrderByClause().trimmed().isEmpty();
    // -1 sets no reach and is used for a sorted list or a record that was not just stored. A
    // record just stored in an unsorted list gets kStoredRowReach, and past it the callback
    // prepares a separate query for that one record.
    LocateStoredRow(query, QStringLiteral("ID"), key, atItsPlace ? -1 : kStoredRowReach, [&](TIBQuery& one) {
        const int id = VarToIntDef(key, 0);
        // A key that is no positive number gives no condition. The callback then returns false,
        // because without a condition the text would read the whole list again instead of one row.
        const QString condition = id > 0 ? CategoryItemsIdCondition(QString::number(id)) : QString();
        const QString text = condition.isEmpty()
                                 ? QString()
                                 : BuildItemQueryText(ListGrid->GetQueryFields(), false, qkList, condition);
        if (text.isEmpty())
            return false;
        one.SetSQLText(text);
        SetItemQueryParams(&one, qkList, nullptr);
        one.Open();
        return true;
    });
}

void TCategoryItemsForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    // The count uses the list's own statement with COUNT in place of the fields and without an
    // order, and binds the same parameters, so it follows the filters of the list.
    if (CountRequested(actionClass))
        CountRecords(action, BuildItemQueryText(QStringLiteral("COUNT(*) AS RESULT"), false, qkList, QString()),
                     wcCategoryItems, [this](TIBQuery* q) { SetItemQueryParams(q, qkList, nullptr); });
}

// ---- Buttons, printing and settings -------------------------------------------------------------

void TCategoryItemsForm::BeforeAction()
{
    ReleaseActionButtons(RefreshButton, ClearButton);
}

void TCategoryItemsForm::AfterAction()
{
    TakeActionButtonsBack(RefreshButton, ClearButton, MainButtonsShown);
}

void TCategoryItemsForm::SetShowMainButtons(bool show)
{
    // A repeated call with the same state would add or take away the height of the button strip a
    // second time.
    if (show == MainButtonsShown)
        return;
    const int d = ScaleValue(kMainButtonsHeight);
    MainButtonsShown = show;
    // PersonificationButton is missing from the list because buildActions hides it for good;
    // showing the strip must not bring it back.
    ShowMainButtonsStrip(this, {AddButton, EditButton, DeleteButton, CloseButton}, show, d);
    if (show)
        AfterAction();
}

void TCategoryItemsForm::keepTreeNamesWhole()
{
    // The design's least width cuts the kinds' names in this font ("Адміністра…"); the window
    // grows with its sides' least widths.
    const QAbstractItemView* view = CategoriesTree;
    const QMargins box = CategoriesBox->layout()->contentsMargins();
    const int around = 2 * CategoriesTree->frameWidth() + CategoriesTree->verticalScrollBar()->sizeHint().width()
                       + box.left() + box.right() + CategoriesBox->contentsMargins().left()
                       + CategoriesBox->contentsMargins().right();
    const int least = std::max(ScaleValue(kTreeMinWidth), view->sizeHintForColumn(0) + around);
    // The least width grows and never shrinks. Names of 210 pixels with 40 around them raise a
    // minimum of 140 to 250, and a later need of 200 leaves it at 250.
    if (least > TreePanel->minimumWidth())
        TreePanel->setMinimumWidth(least);
}

QString TCategoryItemsForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(kSettingsName, !forSaving);
}

void TCategoryItemsForm::LoadSettings(TBaseRegistryController* store)
{
    if (!store)
        return;
    TDBExtForm::LoadSettings(store);
    std::int32_t width = 0;
    if ((SaveFlags & sfSize) && store->ValueExists(kTreeWidth) && store->ReadIntegerDef(kTreeWidth, width, 0)) {
        // Before the first layout the splitter has no width yet; 620 is the sum of the starting
        // sizes 200 and 420 set in buildWindow.
        const int total = Splitter->width() > 0 ? Splitter->width() : ScaleValue(620);
        const int tree = ScaleValue(width);
        // With a total of 620 and a saved tree width of 300, 320 would remain, and a list minimum
        // of 353 is passed instead. QSplitter then fits the two sizes to the space it has.
        Splitter->setSizes({tree, std::max(total - tree, ListPanel->minimumWidth())});
    }
}

void TCategoryItemsForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    if (!flags || !store)
        return;
    TDBExtForm::SaveSettings(flags, store);
    // The width is stored without the screen's scaling, and LoadSettings scales it again, so it
    // keeps its proportion on a screen with another scale.
    if (flags & sfSize)
        store->WriteInteger(kTreeWidth, UnscaleValue(TreePanel->width()));
}

void TCategoryItemsForm::DoOtherAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    // Printing and preview open the same report window, which gets the current kind as its key;
    // other actions are ignored here.
    if (actionClass != TDBActionClass(typeid(TDBFPrint)) && actionClass != TDBActionClass(typeid(TDBFPrintPreview)))
        return;
    TDBFormFilter params(nullptr, false);
    params.Key = Variant(GetCurrentKind());
    OpenWindowByCode(wcHBDataReport, this, true, &params, nullptr, nullptr, false);
}

void TCategoryItemsForm::DoClose(TCloseAction& action)
{
    TDBExtForm::DoClose(action);
    // Ends whatever the work transaction has left open, so that no row stays locked after the
    // window is closed.
    rollbackWork();
    // After a reset of the settings the window is opened again to show the defaults; a modal one
    // is not, as its caller is waiting for it to end.
    if (ClosedByReset && !Modal)
        RecreateWindow(this);
}

// ---- Dragging onto the tree --------------------------------------------------------------------

bool TCategoryItemsForm::CategoriesTreeDragOver(const QMimeData* data, TDBTreeNode* target)
{
    const std::optional<TCategoryItemsDrag> drag = ReadCategoryItemsDrag(data);
    // The rows must come from this very window: a second one of the same type may show another
    // kind, and its ids would mean other records. The kind also needs its editor, and the target
    // has to be another node under the same root.
    return drag && drag->Window == quintptr(this) && KindEditorRegistered(GetCurrentKind())
           && CanMoveToCategory(CategoriesTree->Selected(), target);
}

void TCategoryItemsForm::CategoriesTreeDragDrop(const QMimeData* data, TDBTreeNode* target)
{
    const std::optional<TCategoryItemsDrag> drag = ReadCategoryItemsDrag(data);
    if (!drag || drag->Window != quintptr(this) || !target)
        return;
    // The kind is read from the target. It matches the kind of the dragged rows because the drag
    // check admits only nodes under the same root.
    const int kind = CategoryKindOf(target);
    if (!IsCategoryItemsKind(kind))
        return;
    // The move runs as an edit action that gets the target node, for the whole selection or for
    // the current record.
    DoKindAction(kind, TDBActionClass(typeid(TDBFEditRecord)), true, SeveralSelected(), target);
}

// ---- Delete and the record state ---------------------------------------------------------------

void TCategoryItemsForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    const int kind = GetCurrentKind();
    if (!IsCategoryItemsKind(kind) || !workQuery_)
        return;
    const bool edit = actionClass == TDBActionClass(typeid(TDBFEditRecord));
    const bool remove = actionClass == TDBActionClass(typeid(TDBFDeleteRecord));
    // Adding, duplicating and the action log work on one record, so the selection is dropped
    // before it is counted; several is then false for them.
    if (!edit && !remove)
        ListGrid->clearSelection();
    const bool several = SeveralSelected();
    if (actionClass == TDBActionClass(typeid(TDBFRecordActionsList))) {
        Variant id;
        ListGrid->GetRecordId(id);
        ShowRecordActionsLog(this, QString::fromLatin1(CategoryItemsKinds()[kind].TableName), id);
        return;
    }
    // The rights of this kind are read again just before the action, since they may have changed
    // after the list was shown.
    RefreshKindAccess(kind);
    if (remove) {
        deleteRecords(kind, several);
        return;
    }
    DoKindAction(kind, actionClass, false, several, CategoriesTree->Selected());
}

// Asks, checks and locks the records, deletes them and rebuilds the list. Each way out after the
// check has begun, apart from success, rolls the work transaction back, so a failed deletion
// leaves no locks behind.
void TCategoryItemsForm::deleteRecords(int kind, bool several)
{
    const TCategoryItemsKindDescriptor& k = CategoryItemsKinds()[kind];
    // The second button, No, is the default one, so pressing Enter by habit deletes nothing. The
    // question is left out if the user has switched it off in the settings.
    if (GetApplicationSettings().Confirmations.DeleteRecord
        && ShowMessageBox(this, several ? *k.DeleteManyConfirm : *k.DeleteConfirm, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2)
               != IDYES)
        return;
    // Built before the check, while the selection is intact; the text already contains the ids.
    // With no record to delete it is empty and the work ends here.
    const QString text = BuildItemQueryText(QString(), false, qkCategoryItemsDelete, QString());
    if (text.isEmpty())
        return;
    try {
        // The rows are checked for the change right and locked first, in the transaction that
        // then deletes them.
        bool denied = false;
        // False means that the records are gone. The message, the rollback and the list refresh
        // have then been done inside the call.
        if (!CheckRecordsAccess(several, denied))
            return;
        if (denied) {
            // The rollback comes before the message, so that no transaction stays open while the
            // user reads it.
            rollbackWork();
            ShowMessageBox(this, Asr::_msgNoPrivilege, MB_OK | MB_ICONERROR);
            return;
        }
        ExecWork(text);
    } catch (const EIBError& error) {
        // Here too the transaction ends first, and the error window opens after that.
        rollbackWork();
        ProcessDatabaseError(LocalDataModule, error, k.HandbookCode + 0x10002, this, {}, true);
        return;
    } catch (...) {
        rollbackWork();
        throw;
    }
    refreshList(Variant(), true);
}

// Has three outcomes. True with denied false means that the records found are locked for the
// caller; true with denied true means that a right is missing and nothing was locked; false means
// that no record was found, which the user has been told. After true the transaction stays open,
// and the caller has to finish it.
bool TCategoryItemsForm::CheckRecordsAccess(bool several, bool& denied)
{
    // A refusal already known to the caller needs no query.
    if (denied)
        return true;
    const int kind = GetCurrentKind();
    const QString ids = several ? selectedIdsText() : currentIdText();
    const QString condition = CategoryItemsIdCondition(ids);
    TIBQuery* q = workQuery_->Query();
    bool found = false;
    if (!condition.isEmpty()) {
        q->Close();
        q->SetSQLText(BuildItemQueryText(CategoryItemsAccessCheckFields(), false, qkList, condition));
        SetItemQueryParams(q, qkList, nullptr);
        // 8 is the same change bit that applyKindActions tests as a part of 0x09.
        q->ParamByName(QStringLiteral("ACCESSMASK")).SetAsInteger(8);
        q->Open();
        const bool any = !q->IsEmpty() && q->FieldByName(QStringLiteral("CNT")).AsInteger() != 0;
        if (any) {
            // One record without the right refuses the whole group: with CNT 5 and NOACCESS 1 none
            // of the five is deleted.
            denied = q->FieldByName(QStringLiteral("NOACCESS")).AsInteger() != 0;
            q->Close();
            if (denied)
                return true;
            q->SetSQLText(CategoryItemsLockText(kind, ids));
            q->Open();
            // The rows are locked as they are fetched, so the result is read to its end; stopping
            // earlier would leave the later records unlocked.
            q->FetchAll();
            // The records may have been deleted between the count and the lock, so this second
            // result decides. If a part of them remains, the check passes.
            found = !q->IsEmpty();
            denied = false;
        }
        q->Close();
    }
    if (found)
        return true;
    // Reached with no ids, with no matching record or with nothing left to lock. The list is
    // rebuilt after the message, so that records that no longer exist disappear from it.
    rollbackWork();
    ShowMessageBox(this, several ? Asr::_msgRecordsNotExists : Asr::_msgRecordNotExists, MB_OK | MB_ICONWARNING);
    refreshList(Variant(), true);
    return false;
}
