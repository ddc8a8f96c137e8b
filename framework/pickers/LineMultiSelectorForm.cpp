/*
 * Builds and runs a window with two lists, available records on the left and chosen ones on the
 * right, with a search box above and move buttons between. The constructor creates widgets, then
 * actions, then the search filter and the two queries behind the lists. Buttons, shortcuts, menus,
 * double clicks and drops all trigger the same four move actions, which pass through runMove and
 * end in a refresh. The methods that do the moving, and CloseSelector, are empty in this class.
 * The search text travels between FindEdit and filter_, and the layout methods share out the width
 * by splitRatio_, splitOffset_ and sideGap_.
 */
#include "framework/pickers/LineMultiSelectorForm.h"

#include "framework/forms/ControlAnchors.h"
#include "framework/grid/DBExtColumnLists.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/EntryControls.h"
#include "framework/pickers/ListWindowParts.h"
#include "framework/pickers/LookUpFormParts.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/forms/TextEditDialogParts.h"
#include "framework/pickers/Dbmsr.h"
#include "framework/pickers/SelectorDragDrop.h"
#include "framework/foundation/Windowservice.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"

#include <QAction>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>

#include <cmath>
#include <exception>

namespace {

const ResourceString _strMainSelectionBoxDBC{"LineMultiSelector", "Параметри формування вибірки"};
const ResourceString _strFindLabel{"LineMultiSelector", "Пошук"};
const ResourceString _strLeftSelectionBoxDBC{"LineMultiSelector", "Перелік доступних варіантів"};
const ResourceString _strRightSelectionBoxDBC{"LineMultiSelector", "Перелік варіантів для вибірки"};
const ResourceString _strMoveToRight{"LineMultiSelector", "Додати варіант до вибірки"};
const ResourceString _strMoveToRightHint{"LineMultiSelector", "Додати обраний варіант (варіанти) до вибірки"};
const ResourceString _strMoveToLeft{"LineMultiSelector", "Видалити варіант з вибірки"};
const ResourceString _strMoveToLeftHint{"LineMultiSelector", "Видалити обраний варіант (варіанти) з вибірки"};
const ResourceString _strMoveAllToRight{"LineMultiSelector", "Додати всі варіанти до вибірки"};
const ResourceString _strMoveAllToRightHint{"LineMultiSelector", "Додати всі доступні варіанти до вибірки"};
const ResourceString _strMoveAllToLeft{"LineMultiSelector", "Видалити всі варіанти з вибірки"};
const ResourceString _strMoveAllToLeftHint{"LineMultiSelector", "Видалити всі варіанти з вибірки"};
const ResourceString _strProperties{"LineMultiSelector", "Параметри"};
const ResourceString _strPropertiesHint{"LineMultiSelector", "Додаткові параметри"};

constexpr unsigned akAll = akLeft | akTop | akRight | akBottom;

} // namespace

// ---- TLocalFilter ------------------------------------------------------------------------------

TLineMultiSelectorForm::TLocalFilter::TLocalFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TDBFormFilter(dataModule, useDatabaseStore), SearchText(GetLikeWildcard())
{
}

TLineMultiSelectorForm::TLocalFilter::~TLocalFilter() = default;

// Resets the search text to the LIKE wildcard, the value a new filter starts with, and leaves the
// rest to the base. The text is reset first so that a reload started by the base call would
// already find the new value.
void TLineMultiSelectorForm::TLocalFilter::Clear(std::uint8_t extendedToo, bool reload)
{
    SearchText = GetLikeWildcard();
    TDBFormFilter::Clear(extendedToo, reload);
}

// Copies the search text and lets the base copy its own part. A new field of this class has to be
// added here and in Clear, or assignment and reset will pass it by.
void TLineMultiSelectorForm::TLocalFilter::Assign(const TLocalFilter& other)
{
    SearchText = other.SearchText;
    TDBFormFilter::Assign(other);
}

// Goes through Assign, so both ways of copying into an existing filter share one body. Assigning a
// filter to itself changes nothing.
TLineMultiSelectorForm::TLocalFilter& TLineMultiSelectorForm::TLocalFilter::operator=(const TLocalFilter& other)
{
    if (this != &other)
        Assign(other);
    return *this;
}

// Returns a copy that the caller owns, through a pointer to the base type. The search text comes
// along by the copy constructor.
std::unique_ptr<TDBFormFilter> TLineMultiSelectorForm::TLocalFilter::Clone() const
{
    auto copy = std::make_unique<TLocalFilter>(*this);
    // Whatever the copy constructor left in TemplateStore, the clone starts without a store and so
    // does not share the one of its source.
    copy->TemplateStore = nullptr;
    return copy;
}

// ---- The window --------------------------------------------------------------------------------

TLineMultiSelectorForm::TLineMultiSelectorForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                               std::int32_t iconIndex)
    : TDBExtForm(owner, true, database, transaction, iconIndex, true, nullptr)
{
    // SetModalResult overwrites this only when a command sets a result, so a close by the window
    // frame leaves the cancel in place.
    ExecResult = mrCancel; // closing the window is a cancel
    // The widgets must exist before buildActions, which attaches actions to the buttons and
    // connects the menus of the lists.
    buildWindow();
    buildActions();

    splitRatio_ = 1.0;
    splitOffset_ = 0;
    // The part of the client width that belongs to neither box, measured once while the window
    // still has its design sizes: unscaled, 494 - 206 - 206 = 82. AvailableWidth subtracts it
    // later, so a change to the box widths before this line changes the layout at every size.
    sideGap_ = ClientWidth() - LeftSelectionBox->width() - RightSelectionBox->width();
    showHelpButton_ = true;
    showFilterCheckBox_ = true;
    PossibleValuesList->DefaultColWidth = 0;
    SelectedValuesList->DefaultColWidth = 0;
    // filter_ and Filters point to the same object: the base works through Filters, while filter_
    // gives this class typed access to SearchText. Replacing one without the other would separate
    // the search box from the filter the base uses.
    filter_ = new TLocalFilter(LocalDataModule, Settings.StoreKind != 0);
    Filters = filter_;
    SupportedActions.Add(TDBActionGroup::FilteredView);

    // Two queries, told apart by index alone: 0 feeds the available list and 1 the chosen list.
    // They must be created before the lists take their data sets.
    LocalDataModule->CreateQueries(2, true, true, 0);
    PossibleValuesList->SetDataSet(LocalDataModule->GetQuery(0)->DataSource()->DataSet());
    SelectedValuesList->SetDataSet(LocalDataModule->GetQuery(1)->DataSource()->DataSet());

    // A selector keeps its size, columns and sorting only, and always opens centred on its
    // first query.
    AddStepPart(TFormStep::Settings, [this] {
        Settings.AutoCentering = true;
        Settings.AutoDataQuery = true;
        // Clears just these four bits and leaves the other save flags as they are; the cast brings
        // the int result of ~ back to the width of a byte.
        SaveFlags &= std::uint8_t(~(sfPosition | sfElements | sfMainFilters | sfExtendedFilters));
    });
    AddStepPart(TFormStep::AfterAction, [this] {
        // The speed buttons show their images only, whatever their actions say.
        for (QToolButton* button :
             {FindButton, ClearButton, MoveToRightBtn, MoveAllToRightBtn, MoveToLeftBtn, MoveAllToLeftBtn})
            button->setText(QString());
        for (TDBGActions* action : {acSort, acVisible, acColManager, acSortManager})
            action->Update();
    });
    AddStepPart(TFormStep::Created, [this] {
        // Must come before updateMinimumWidth. While creating_ is true, FormCanResize accepts
        // every width, so the search for the narrowest one would run down to 0 and leave only
        // Constraints.MinWidth as a limit.
        creating_ = false;
        updateMinimumWidth();
        PossibleValuesList->setFocus();
    });
    // The selection goes back to the caller, whatever the close handler asked.
    AddClosingPart([this](TCloseAction& action) {
        // Set before the call, because CloseSelector receives the action by reference and a value
        // it writes there is the one that stands.
        action = caFree;
        CloseSelector(this, action);
    });
}

TLineMultiSelectorForm::~TLineMultiSelectorForm()
{
    // The lists let go of their queries before the data holder frees them.
    PossibleValuesList->SetDataSet(nullptr);
    SelectedValuesList->SetDataSet(nullptr);
}

// Creates the widgets at their design coordinates, scaled by ScaleRect. Children of
// MainSelectionBox are placed relative to that box and anchored through inner; the bottom buttons
// are placed relative to the window and anchored through anchors.
void TLineMultiSelectorForm::buildWindow()
{
    const auto R = [this](int left, int top, int width, int height) { return ScaleRect(left, top, width, height); };
    TControlAnchors* anchors = rz::pickers::SetPickerFrame(this, {494, 400}, {446, 350});

    MainSelectionBox = new TLazyGroupBox(this);
    MainSelectionBox->setObjectName(QStringLiteral("MainSelectionBox"));
    MainSelectionBox->setTitle(_strMainSelectionBoxDBC);
    MainSelectionBox->setGeometry(R(8, 4, 478, 352));
    anchors->Set(MainSelectionBox, akAll);
    auto* inner = new TControlAnchors(MainSelectionBox);

    rz::pickers::TSearchControlsDesign search;
    search.Label = QPoint(10, 26);
    search.Edit = QRect(48, 22, 250, 21);
    search.FindButton = QRect(402, 19, 26, 26);
    search.CheckBox = QRect(10, 51, 280, 17);
    search.FindButtonAnchors = akTop | akRight;
    search.CheckBoxAnchors = akLeft | akTop | akRight;
    search.CheckBoxName = "FilterCheckBox";
    const rz::pickers::TSearchControls controls =
        rz::pickers::BuildSearchControls(this, MainSelectionBox, inner, _strFindLabel, search);
    FindLabel = controls.Label;
    FindEdit = controls.Edit;
    FindEdit->setMaxLength(150);
    FindButton = controls.FindButton;
    FilterCheckBox = controls.CheckBox;

    const auto speedButton = [&](const char* name, const QRect& geometry, unsigned anchorSet) {
        auto* button = new QToolButton(MainSelectionBox);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(geometry);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setAutoRaise(true);
        inner->Set(button, anchorSet);
        return button;
    };
    ClearButton = speedButton("ClearButton", R(437, 19, 26, 26), akTop | akRight);
    ChainTabOrder({FindButton, ClearButton, FilterCheckBox});

    // Makes one titled box with its grid and hands the grid back through the reference parameter
    // list. The boxes are anchored to one side only, so their width does not follow the window by
    // itself; FormResize sets it.
    const auto listBox = [&](const char* name, const QString& title, const QRect& geometry, unsigned anchorSet,
                             int minWidth, const char* listName, const char* settingsPath, TDBExtGrid*& list) {
        auto* box = new TLazyGroupBox(MainSelectionBox);
        box->setObjectName(QString::fromLatin1(name));
        box->setTitle(title);
        box->setMinimumWidth(ScaleValue(minWidth));
        box->setGeometry(geometry);
        inner->Set(box, anchorSet);
        list = new TDBExtGrid(box);
        list->setObjectName(QString::fromLatin1(listName));
        list->setGeometry(R(9, 20, 187, 239));
        (new TControlAnchors(box))->Set(list, akAll);
        list->DefaultSettingsPath = QString::fromLatin1(settingsPath);
        list->DynamicQueryFields = true;
        list->SetAutoFitColWidths(true);
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->horizontalHeader()->setSectionsMovable(true);
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        // Mouse events of an item view arrive at its viewport, not at the view, so the filter has
        // to sit there for eventFilter to see double clicks.
        list->viewport()->installEventFilter(this);
        return box;
    };
    LeftSelectionBox = listBox("LeftSelectionBox", _strLeftSelectionBoxDBC, R(10, 74, 206, 268),
                               akLeft | akTop | akBottom, 166, "PossibleValuesList", "PossibleGrid",
                               PossibleValuesList);
    RightSelectionBox = listBox("RightSelectionBox", _strRightSelectionBoxDBC, R(262, 74, 206, 268),
                                akRight | akTop | akBottom, 176, "SelectedValuesList", "SelectedGrid",
                                SelectedValuesList);

    MoveToRightBtn = speedButton("MoveToRightBtn", R(226, 133, 26, 26), akLeft | akTop);
    MoveAllToRightBtn = speedButton("MoveAllToRightBtn", R(226, 164, 26, 26), akLeft | akTop);
    MoveToLeftBtn = speedButton("MoveToLeftBtn", R(226, 215, 26, 26), akLeft | akTop);
    MoveAllToLeftBtn = speedButton("MoveAllToLeftBtn", R(226, 246, 26, 26), akLeft | akTop);
    for (QToolButton* button : {MoveToRightBtn, MoveAllToRightBtn, MoveToLeftBtn, MoveAllToLeftBtn})
        button->setAutoRaise(false);

    const auto bottomButton = [&](const char* name, int left, int width) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(R(left, 367, width, 26));
        // In a QDialog an auto-default button is pressed by Enter; with this off, Enter in the
        // search box does not set off one of the bottom buttons.
        button->setAutoDefault(false);
        anchors->Set(button, akRight | akBottom);
        return button;
    };
    PropertiesButton = bottomButton("PropertiesButton", 91, 96);
    OkButton = bottomButton("OkButton", 197, 89);
    CancelButton = bottomButton("CancelButton", 296, 92);
    HelpButton = bottomButton("HelpButton", 398, 89);

    // Both lists are source and target at once; AcceptsDrop decides which pairs are allowed and
    // DropOn starts the matching move.
    auto* dragDrop = new TSelectorDragDrop(
        this, [this](QWidget* target, QObject* source) { return AcceptsDrop(target, source); },
        [this](QWidget* target, QObject* source) { DropOn(target, source); });
    for (TDBExtGrid* list : {PossibleValuesList, SelectedValuesList}) {
        dragDrop->AddSource(list);
        dragDrop->AddTarget(list);
    }

    LeftPopupMenu = new QMenu(this);
    LeftPopupMenu->setObjectName(QStringLiteral("LeftPopupMenu"));
    RightPopupMenu = new QMenu(this);
    RightPopupMenu->setObjectName(QStringLiteral("RightPopupMenu"));
}

void TLineMultiSelectorForm::buildActions()
{
    using rz::gridmgr::MakeAction;
    acMoveToRight = MakeAction(this, _strMoveToRight, _strMoveToRightHint, QKeySequence(Qt::CTRL | Qt::Key_Right),
                               QStyle::SP_ArrowRight);
    acMoveToLeft = MakeAction(this, _strMoveToLeft, _strMoveToLeftHint, QKeySequence(Qt::CTRL | Qt::Key_Left),
                              QStyle::SP_ArrowLeft);
    acMoveAllToRight = MakeAction(this, _strMoveAllToRight, _strMoveAllToRightHint,
                                  QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Right), QStyle::SP_MediaSeekForward);
    acMoveAllToLeft = MakeAction(this, _strMoveAllToLeft, _strMoveAllToLeftHint,
                                 QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Left), QStyle::SP_MediaSeekBackward);
    acCommit = MakeAction(this, Dbmsr::_strCommitCaption, Dbmsr::_strCommitHint, QKeySequence(Qt::CTRL | Qt::Key_S),
                          QStyle::SP_DialogApplyButton);
    acCancel = MakeAction(this, Dbmsr::_strCancelCaption, Dbmsr::_strCancelHint, QKeySequence(Qt::Key_Escape),
                          QStyle::SP_DialogCancelButton);
    acHelp = MakeAction(this, Dbmsr::_strHelpCaption, Dbmsr::_strHelpHint, QKeySequence(Qt::Key_F1), QStyle::SP_DialogHelpButton);
    acProperties = MakeAction(this, _strProperties, _strPropertiesHint, QKeySequence(Qt::Key_F7));
    acProperties->setVisible(false);
    NameActions({
        {acMoveToRight, "acMoveToRight"}, {acMoveToLeft, "acMoveToLeft"}, {acMoveAllToRight, "acMoveAllToRight"},
        {acMoveAllToLeft, "acMoveAllToLeft"}, {acCommit, "acCommit"}, {acCancel, "acCancel"}, {acHelp, "acHelp"},
        {acProperties, "acProperties"}});
    // The moves start disabled, and that one state governs all their routes: the button and menu
    // item are greyed, the shortcut is dead, AcceptsDrop refuses the drag, and trigger() from a
    // double click does nothing. Whoever fills the lists has to enable the actions to open these
    // routes.
    for (QAction* move : {acMoveToRight, acMoveToLeft, acMoveAllToRight, acMoveAllToLeft})
        move->setEnabled(false);

    acDBFRefreshRecords = new TDBFRefreshRecords(this);
    acDBFRefreshRecords->setIcon(StandardCommandIcon(this, QStyle::SP_BrowserReload));
    acDBFClearFilters = new TDBFClearFilters(this);
    acDBFClearFilters->setIcon(StandardCommandIcon(this, QStyle::SP_DialogResetButton));
    acDBFSaveSettings = new TDBFSaveSettings(this);
    acDBFResetSettings = new TDBFResetSettings(this);
    acActivateDataGrid = new TDBFActivateDataGrid(this);
    rz::pickers::AddWindowActions(
        this, {acDBFRefreshRecords, acDBFClearFilters, acDBFSaveSettings, acDBFResetSettings, acActivateDataGrid});

    acSort = new TDBGSortAction(this);
    acVisible = new TDBGVisibleAction(this);
    acColManager = new TDBGColManagerAction(this);
    acSortManager = new TDBGSortManagerAction(this);
    // The grid commands act on the list that has the focus, or on the list of the menu.
    rz::pickers::AddGridActions(this, nullptr, {acSort, acVisible, acColManager, acSortManager});

    // A QToolButton takes text, icon, tooltip and enabled state from its default action, and takes
    // them again whenever the action changes. That is why the AfterAction step clears the button
    // texts repeatedly and not once here.
    FindButton->setDefaultAction(acDBFRefreshRecords);
    ClearButton->setDefaultAction(acDBFClearFilters);
    MoveToRightBtn->setDefaultAction(acMoveToRight);
    MoveAllToRightBtn->setDefaultAction(acMoveAllToRight);
    MoveToLeftBtn->setDefaultAction(acMoveToLeft);
    MoveAllToLeftBtn->setDefaultAction(acMoveAllToLeft);
    BindActionButton(PropertiesButton, acProperties);
    BindActionButton(OkButton, acCommit);
    BindActionButton(CancelButton, acCancel);
    BindActionButton(HelpButton, acHelp);

    connect(acMoveToRight, &QAction::triggered, this, [this] { runMove(acMoveToRight, &TLineMultiSelectorForm::SelectChosen); });
    connect(acMoveAllToRight, &QAction::triggered, this, [this] { runMove(acMoveAllToRight, &TLineMultiSelectorForm::SelectAll); });
    connect(acMoveToLeft, &QAction::triggered, this, [this] { runMove(acMoveToLeft, &TLineMultiSelectorForm::DeselectChosen); });
    connect(acMoveAllToLeft, &QAction::triggered, this, [this] { runMove(acMoveAllToLeft, &TLineMultiSelectorForm::DeselectAll); });
    connect(acCommit, &QAction::triggered, this, [this] { SetModalResult(mrOk); });
    connect(acCancel, &QAction::triggered, this, [this] { SetModalResult(mrCancel); });
    connect(acHelp, &QAction::triggered, this, [this] { rz::textdialogs::ShowHelp(this, HelpContext); });

    // The menus differ in their first group: adding on the left, removing on the right, where the
    // properties command follows and stays out of sight while acProperties is hidden. The
    // remaining items are the same action objects in both menus, so their state is shared.
    for (QMenu* menu : {LeftPopupMenu, RightPopupMenu}) {
        const bool left = menu == LeftPopupMenu;
        if (left) {
            menu->addActions({acMoveToRight, acMoveAllToRight});
        } else {
            menu->addActions({acMoveToLeft, acMoveAllToLeft});
            menu->addSeparator();
            menu->addAction(acProperties);
        }
        menu->addSeparator();
        menu->addActions({acSortManager, acColManager});
        menu->addSeparator();
        menu->addAction(acDBFRefreshRecords);
    }
    // For a scroll area the requested position is in viewport coordinates, so it is mapped from
    // the viewport; mapping from the list would shift the menu by the header and frame.
    connect(PossibleValuesList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        popupMenu(PossibleValuesList, LeftPopupMenu, PossibleValuesList->viewport()->mapToGlobal(at));
    });
    connect(SelectedValuesList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        popupMenu(SelectedValuesList, RightPopupMenu, SelectedValuesList->viewport()->mapToGlobal(at));
    });
}

// The common road of the four moves. The refresh sits in the same callback after the move, so a
// move that throws skips it.
void TLineMultiSelectorForm::runMove(QAction* action, void (TLineMultiSelectorForm::*move)())
{
    if (!action->isEnabled())
        return;
    RunUserAction(this, [this, move] {
        (this->*move)();
        RefreshRecords(Variant(), nullptr, true);
    });
}

void TLineMultiSelectorForm::popupMenu(TDBExtGrid* list, QMenu* menu, const QPoint& at)
{
    PopupGridMenu(menu, list, {acSort, acVisible, acColManager, acSortManager}, at);
}

void TLineMultiSelectorForm::SetModalResult(std::int32_t result)
{
    // Stored before close(), which runs the closing steps at once, so that they already find the
    // final result. A result of 0 is stored but leaves the window open.
    ExecResult = result;
    if (result != 0)
        close();
}

// ---- Layout -------------------------------------------------------------------------------------

int TLineMultiSelectorForm::AvailableWidth() const { return ClientWidth() - sideGap_; }

// Tells whether both boxes would keep their minimum widths at the outer width newWidth. The
// difference from the present outer width is added to the available width, which is then split as
// in FormResize. Unscaled, with ratio 1, offset 0 and minimums 166 and 176: 352 gives 176 and 176
// and passes; 351 gives 176 and 175 and is refused.
bool TLineMultiSelectorForm::FormCanResize(int newWidth) const
{
    if (creating_)
        return true;
    const int available = AvailableWidth() + (newWidth - Width());
    const int left = int(std::ceil(splitRatio_ * available / (splitRatio_ + 1) + splitOffset_ / 2));
    return left >= LeftSelectionBox->minimumWidth() && available - left >= RightSelectionBox->minimumWidth();
}

// Steps down from the present client width one pixel at a time until FormCanResize refuses the
// next one. Continuing the unscaled example there, an available width of 352 plus the side gap of
// 82 gives 434. Constraints.MinWidth wins when it is larger.
void TLineMultiSelectorForm::updateMinimumWidth()
{
    // Qt refuses a size below the minimum: the minimum is the narrowest width the rule allows.
    const int frame = Width() - ClientWidth();
    // A client width, since Qt's minimum excludes the window frame; FormCanResize expects an outer
    // width, so frame is added for each test.
    int narrowest = ClientWidth();
    while (narrowest > 0 && FormCanResize(narrowest - 1 + frame))
        --narrowest;
    setMinimumWidth(std::max(Constraints.MinWidth, narrowest));
}

// Places everything the anchors do not: box widths, the button column, the search box and the
// vertical spread of the buttons. It works from the present sizes, so running it again at the same
// size gives the same layout.
void TLineMultiSelectorForm::FormResize()
{
    // A resize can arrive while the window is still being built; until the left box exists there
    // is nothing to lay out.
    if (!LeftSelectionBox)
        return;
    const int available = AvailableWidth();
    // splitRatio_ is left width to right width. With 412 available and ratio 1 the left box gets
    // 206 and the right 206; with ratio 2 it would be 275 and 137. Rounding up gives the odd pixel
    // to the left box.
    const int left = int(std::ceil(splitRatio_ * available / (splitRatio_ + 1) + splitOffset_ * 0.5));

    const int oldLeft = LeftSelectionBox->width();
    TControlAnchors::Place(LeftSelectionBox, QRect(LeftSelectionBox->pos(), QSize(left, LeftSelectionBox->height())));
    // Moves by the change in width read back from the box, not by the computed left, because Qt
    // may hold the box at its minimum width. The other three buttons then take over this x.
    MoveToRightBtn->move(MoveToRightBtn->x() + LeftSelectionBox->width() - oldLeft, MoveToRightBtn->y());
    for (QToolButton* button : {MoveAllToRightBtn, MoveToLeftBtn, MoveAllToLeftBtn})
        button->move(MoveToRightBtn->x(), button->y());

    TControlAnchors::Place(RightSelectionBox, QRect(RightSelectionBox->pos(), QSize(available - left, RightSelectionBox->height())));
    // Keeps the right margin equal to the left box's x. Unscaled: 478 - 206 - 10 = 262, the design
    // position.
    RightSelectionBox->move(MainSelectionBox->width() - RightSelectionBox->width() - LeftSelectionBox->x(),
                            RightSelectionBox->y());

    FindEdit->resize(int(std::ceil(1.5 * PossibleValuesList->width())), FindEdit->height());

    const int height = PossibleValuesList->height();
    // Multiplied before the integer division to keep precision. An unscaled list height of 239
    // gives 104 * 55 / 121 = 47, so the first button stands at 127.
    const int g = (height - ScaleValue(135)) * 55 / 121;
    double k1 = 0, k2 = 0;
    // From this height on, g is at least 55 and the surplus spreads the two button pairs: 0.4 of
    // it lifts the add pair, 0.6 lowers the remove pair. At 257 the surplus is 0, so the buttons
    // do not jump. At 357, g is 100, k1 is 18 and k2 is 27, which puts the add pair at 162 and
    // 192.
    if (height >= ScaleValue(257)) {
        k1 = (g - ScaleValue(55)) * 0.4;
        k2 = (g - ScaleValue(55)) * 0.6;
    }
    const int top = int(g + ScaleValue(80) - k1);
    MoveToRightBtn->move(MoveToRightBtn->x(), top);
    MoveAllToRightBtn->move(MoveAllToRightBtn->x(), top + ScaleValue(30));
    // Built on the position just given to MoveAllToRightBtn, so the add pair has to be moved
    // first. At height 357 this is 192 + 50 + 27 = 269, or 290 with the filter check box shown.
    const int removeTop = int(MoveAllToRightBtn->y() + ScaleValue(50) + k2)
                          + (showFilterCheckBox_ ? ScaleValue(21) : 0);
    MoveToLeftBtn->move(MoveToLeftBtn->x(), removeTop);
    MoveAllToLeftBtn->move(MoveAllToLeftBtn->x(), removeTop + ScaleValue(30));
}

void TLineMultiSelectorForm::resizeEvent(QResizeEvent* event)
{
    TDBExtForm::resizeEvent(event);
    // After the base handler, so that this placement has the last word on the boxes and buttons.
    FormResize();
}

// Moves the other three buttons into or out of the space of the help button. Unscaled, hiding it
// shifts them right by 10 + 89 = 99: CancelButton goes from 296 to 395 and ends at 487, where
// HelpButton ended. The early return matters, since a repeated call would shift them again.
void TLineMultiSelectorForm::SetShowHelpButton(bool show)
{
    if (show == showHelpButton_)
        return;
    showHelpButton_ = show;
    const int d = ScaleValue(10) + HelpButton->width();
    const int shift = show ? -d : d;
    for (QPushButton* button : {PropertiesButton, OkButton, CancelButton})
        button->move(button->x() + shift, button->y());
    // The button alone goes: F1 keeps the dialog's help.
    HelpButton->setVisible(show);
}

// Gives the row of the check box to the lists or takes it back, keeping their bottom edge.
// Unscaled, hiding it moves the top from 74 to 53 and the height from 268 to 289, so the bottom
// stays at 342. As the step is relative, an unchanged value must return early.
void TLineMultiSelectorForm::SetShowFilterCheckBox(bool show)
{
    if (show == showFilterCheckBox_)
        return;
    showFilterCheckBox_ = show;
    const int step = show ? ScaleValue(21) : -ScaleValue(21);
    const QRect left = LeftSelectionBox->geometry();
    TControlAnchors::Place(LeftSelectionBox, QRect(left.x(), left.y() + step, left.width(), left.height() - step));
    // Reads top and height back from the left box, so both boxes stay level whatever size that one
    // really took.
    TControlAnchors::Place(RightSelectionBox, QRect(RightSelectionBox->x(), LeftSelectionBox->y(),
                                                    RightSelectionBox->width(), LeftSelectionBox->height()));
    FilterCheckBox->setVisible(show);
}

// ---- Hooks of the base form ----------------------------------------------------------------

void TLineMultiSelectorForm::Activate() { LeftSelectionBox->update(); }

// Takes over parameters of this window's own filter type by copying them into the existing object,
// so filter_ and Filters stay valid. A null pointer or another filter type fails the cast and goes
// to the base.
bool TLineMultiSelectorForm::ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters)
{
    auto* search = dynamic_cast<TLocalFilter*>(params);
    if (search && filter_) {
        *filter_ = *search;
        return true;
    }
    return TDBExtForm::ApplyParamsToFilters(params, filters);
}

// Carries the search text from the box into the filter and accepts whatever was typed. An emptied
// box gives an empty SearchText, not the wildcard that Clear puts there.
bool TLineMultiSelectorForm::ValidateFilters(TDBFormFilter*)
{
    if (filter_)
        filter_->SearchText = FindEdit->text();
    return true;
}

// The opposite direction to ValidateFilters: shows the filter's text in the box, so a cleared
// filter appears there as the wildcard.
void TLineMultiSelectorForm::ApplyFilters(TDBFormFilter*)
{
    if (filter_)
        FindEdit->setText(filter_->SearchText);
}

void TLineMultiSelectorForm::CloseSelector(QObject*, TCloseAction&) {}

TDBExtGridColumn* TLineMultiSelectorForm::AddGridColumn(TDBExtGrid* grid, const QString& caption,
                                                        const QString& fieldName, const QString& hint, int width,
                                                        bool canBeHidden)
{
    // Field name and caption change places in this call, and width is given in unscaled design
    // units.
    return grid->AddButtonColumn(fieldName, caption, hint, ScaleValue(width), canBeHidden);
}

void TLineMultiSelectorForm::DeselectAll() {}
void TLineMultiSelectorForm::DeselectChosen() {}
void TLineMultiSelectorForm::SelectAll() {}
void TLineMultiSelectorForm::SelectChosen() {}

// ---- Mouse: double click and dragging between the lists -----------------------------------------

bool TLineMultiSelectorForm::AcceptsDrop(QWidget* target, QObject* source) const
{
    // A list accepts only records from the other list, and only while the matching move is
    // enabled; a drop on the list where the drag began is refused.
    if (target == SelectedValuesList)
        return source == PossibleValuesList && acMoveToRight->isEnabled();
    if (target == PossibleValuesList)
        return source == SelectedValuesList && acMoveToLeft->isEnabled();
    return false;
}

// Goes through the action, not the move method, so a drop gets the same enabled check, user-action
// wrapper and refresh as a click.
void TLineMultiSelectorForm::DropOn(QWidget* target, QObject* source)
{
    if (target == SelectedValuesList && source == PossibleValuesList)
        acMoveToRight->trigger();
    else if (target == PossibleValuesList && source == SelectedValuesList)
        acMoveToLeft->trigger();
}

// A left double click moves records out of the list that was clicked. It counts as handled even
// when the action is disabled, so the grid does not react to it in its own way; other events
// return false and pass on.
bool TLineMultiSelectorForm::listEvent(TDBExtGrid* list, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonDblClick)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    (list == PossibleValuesList ? acMoveToRight : acMoveToLeft)->trigger();
    return true;
}

bool TLineMultiSelectorForm::eventFilter(QObject* watched, QEvent* event)
{
    // The null test is needed because the first list's filter is installed before the second list
    // exists.
    for (TDBExtGrid* list : {PossibleValuesList, SelectedValuesList})
        if (list && watched == list->viewport() && listEvent(list, event))
            return true;
    return TDBExtForm::eventFilter(watched, event);
}
