/*
 * Builds the search window of a list lookup and carries values between its controls and the lookup
 * object, which holds the search text, the state tick, the query and the settings. The constructor
 * makes the controls first, then the actions bound to them, then fits the size to the lookup.
 * ValidateFilters copies the controls into the lookup, ApplyFilters copies the lookup back into
 * the controls, and QueryData runs the lookup's search and enables the choice by its outcome. On
 * the user's choice or cancel the handlers set ExecResult and close the window.
 */
#include "framework/pickers/ListLookUpForm.h"

#include "framework/forms/ControlAnchors.h"
#include "framework/pickers/CustomListLookUp.h"
#include "framework/pickers/LookUpFormParts.h"
#include "framework/grid/DBExtColumnLists.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/EntryControls.h"
#include "framework/pickers/ListWindowParts.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "platform/IBQuery.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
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

const ResourceString _strFilterBoxDBC{"ListLookUp", "Фільтр"};
const ResourceString _strFilterLabel{"ListLookUp", "Знайти"};
const ResourceString _strSelectCaption{"ListLookUp", "Прийняти"};
const ResourceString _strSelectHint{"ListLookUp", "Застосувати обраний запис"};
const ResourceString _strCancelCaption{"ListLookUp", "Скасувати"};
const ResourceString _strCancelHint{"ListLookUp", "Скасувати поточний вибір"};
const ResourceString _strAutoRefreshCaption{"ListLookUp", "Автоматичне обновлення"};
const ResourceString _strAutoRefreshHint{"ListLookUp", "Автоматичне обновлення даних при зміні умов пошуку"};

constexpr unsigned akAll = akLeft | akTop | akRight | akBottom;

} // namespace

// The order matters: buildActions connects to the edit, check box, grid and buttons that
// buildWindow makes, and fitToLookUp measures the finished grid.
TListLookUpForm::TListLookUpForm(TCustomListLookUp* lookUp)
    : TGridLookUpWindow(lookUp), lookUp_(lookUp)
{
    // The filter object only fills the place the base form expects: the hooks below ignore their
    // filter argument and use the lookup's SearchText and IncludeInactive.
    Filters = new TDBFormFilter(nullptr, false);
    buildWindow();
    buildActions();
    fitToLookUp();
    setWindowTitle(lookUp_->FormCaption);

    if (lookUp_->HasStateFilter) {
        // The caption comes from the lookup and may need more than the designed 274, so the
        // window's minimum follows the fitted width: a result of 300 gives 339 at 96 pixels per
        // inch.
        const int width = rz::pickers::FitCheckBoxToCaption(this, FilterCheckBox, lookUp_->StateFilterCaption, 274);
        Constraints.MinWidth = width + ScaleValue(39);
        rz::pickers::SetMinimumClientWidth(this, Constraints.MinWidth);
    } else {
        HideStateFilter(ListBox);
    }
    rz::pickers::ShowLookUpList(this, lookUp_);
    lookUp_->ListForm = this;

    AddLookUpSteps();
    // Registered as a form step rather than done here, so that a text the button gets before that
    // step does not stay.
    AddStepPart(TFormStep::AfterAction, [this] { FindButton->setText(QString()); });

    rz::pickers::StartAutoRefresh(lookUp_->Settings, acAutoRefresh, FilterChangeTimer, FilterEdit);
}

TListLookUpForm::~TListLookUpForm()
{
    // The pointer is cleared only while it still names this window, so a lookup that already
    // points to another window keeps it.
    if (lookUp_ && lookUp_->ListForm == this)
        lookUp_->ListForm = nullptr;
    // A late tick would call the lookup through a window that is being destroyed.
    if (FilterChangeTimer)
        FilterChangeTimer->stop();
    // The query belongs to the lookup, which outlives the window.
    DirectoryGrid->SetDataSet(nullptr);
}

void TListLookUpForm::buildWindow()
{
    const auto R = [this](int left, int top, int width, int height) { return ScaleRect(left, top, width, height); };
    TControlAnchors* anchors = rz::pickers::SetPickerFrame(this, {309, 353}, {202, 220});

    FilterBox = new TLazyGroupBox(this);
    FilterBox->setObjectName(QStringLiteral("FilterBox"));
    FilterBox->setTitle(_strFilterBoxDBC);
    FilterBox->setGeometry(R(8, 4, 293, 70));
    anchors->Set(FilterBox, akLeft | akTop | akRight);
    // Children of the filter box need anchors of their own: the window's set places the box, this
    // one places the controls inside it.
    auto* filterAnchors = new TControlAnchors(FilterBox);

    rz::pickers::TSearchControlsDesign search;
    search.Label = QPoint(10, 20);
    search.Edit = QRect(51, 17, 192, 21);
    search.FindButton = QRect(258, 15, 26, 26);
    search.CheckBox = QRect(10, 46, 274, 17);
    search.FindButtonAnchors = akTop | akRight;
    search.CheckBoxAnchors = akLeft | akTop;
    search.LabelName = "FilterLabel";
    search.EditName = "FilterEdit";
    search.CheckBoxName = "FilterCheckBox";
    const rz::pickers::TSearchControls controls =
        rz::pickers::BuildSearchControls(this, FilterBox, filterAnchors, _strFilterLabel, search);
    FilterLabel = controls.Label;
    FilterEdit = controls.Edit;
    FindButton = controls.FindButton;
    FilterCheckBox = controls.CheckBox;
    // A label wider in the screen's font than designed keeps a gap to the edit.
    const int labelEnd = FilterLabel->geometry().right() + ScaleValue(4);
    // At 96 pixels per inch a label 50 wide at x 10 ends at 59, so labelEnd is 63; the edit moves
    // from 51 to 63 and narrows from 192 to 180, which leaves its right end, and the find button's
    // place, as they were.
    if (labelEnd > FilterEdit->x())
        FilterEdit->setGeometry(labelEnd, FilterEdit->y(), FilterEdit->width() - (labelEnd - FilterEdit->x()),
                                FilterEdit->height());
    // Anchored only now that the edit has its final place; the design above leaves EditAnchors at
    // 0 so that the builder does not do it earlier.
    filterAnchors->Set(FilterEdit, akLeft | akTop | akRight);
    // A click on the button leaves the focus in the edit or grid, and Tab passes it by.
    FindButton->setFocusPolicy(Qt::NoFocus);

    DirectoryGrid = rz::pickers::BuildListBox(this, anchors, QRect(8, 77, 293, 232), akAll, QRect(10, 18, 273, 204),
                                              "DirectoryGrid", ListBox);
    DirectoryGrid->DefaultColWidth = 50;
    DirectoryGrid->DefaultQueriedFields = QStringLiteral("PARTNER_ID");
    DirectoryGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    DirectoryGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Replaces the plain centring BuildListBox gave the titles, adding word wrap for long
    // captions.
    DirectoryGrid->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter) | Qt::Alignment(Qt::TextWordWrap));
    DirectoryGrid->installEventFilter(this);
    // A scroll area gets its keys on the widget itself but its mouse events on the viewport, so
    // both are watched.
    DirectoryGrid->viewport()->installEventFilter(this);

    OkButton = new QPushButton(this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(R(111, 320, 89, 26));
    // Keeps Qt's dialog handling from making this the button that Enter presses.
    OkButton->setAutoDefault(false);
    anchors->Set(OkButton, akRight | akBottom);
    CancelButton = new QPushButton(this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(R(210, 320, 92, 26));
    CancelButton->setAutoDefault(false);
    anchors->Set(CancelButton, akRight | akBottom);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));

    FilterChangeTimer = new rz::pickers::TLookUpFilterTimer(this, [this](QObject* sender) { FilterChangeTimerTimer(sender); });

    ChainTabOrder({FilterEdit, FilterCheckBox, DirectoryGrid});
}

void TListLookUpForm::buildActions()
{
    using rz::gridmgr::MakeAction;
    acSelect = MakeAction(this, _strSelectCaption, _strSelectHint, QKeySequence(Qt::CTRL | Qt::Key_S),
                          QStyle::SP_DialogApplyButton);
    acSelect->setObjectName(QStringLiteral("acSelect"));
    acCancel = MakeAction(this, _strCancelCaption, _strCancelHint, QKeySequence(Qt::Key_Escape),
                          QStyle::SP_DialogCancelButton);
    acCancel->setObjectName(QStringLiteral("acCancel"));
    acActivateFilterEdit = MakeAction(this, QString(), QString(), QKeySequence(Qt::CTRL | Qt::Key_F));
    acActivateFilterEdit->setObjectName(QStringLiteral("acActivateFilterEdit"));
    acAutoRefresh = MakeAction(this, _strAutoRefreshCaption, _strAutoRefreshHint, QKeySequence(Qt::CTRL | Qt::Key_I));
    acAutoRefresh->setObjectName(QStringLiteral("acAutoRefresh"));
    acAutoRefresh->setCheckable(true);
    for (QAction* action : {acSelect, acCancel, acActivateFilterEdit, acAutoRefresh})
        action->setShortcutContext(Qt::WindowShortcut);

    acSorting = BuildListActions();
    BindActionButton(OkButton, acSelect);
    BindActionButton(CancelButton, acCancel);

    connect(acSelect, &QAction::triggered, this, [this] { acSelectExecute(); });
    connect(acCancel, &QAction::triggered, this, [this] { acCancelExecute(); });
    connect(acActivateFilterEdit, &QAction::triggered, this, [this] { acActivateFilterEditExecute(); });
    connect(acAutoRefresh, &QAction::triggered, this, [this] { acAutoRefreshExecute(); });
    connect(FilterEdit, &QLineEdit::textChanged, this, [this] { FilterChange(FilterEdit); });
    // A tick set by code counts as a change too, as clearing the filters relies on.
    connect(FilterCheckBox, &QAbstractButton::toggled, this, [this] { FilterChange(FilterCheckBox); });
    connect(DirectoryGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The grid actions are brought up to date before the menu opens, so that it shows their
        // state for this grid.
        for (TDBGActions* action : {acSorting, acVisible, acColManager, acSortManager})
            action->UpdateTarget(DirectoryGrid);
        // Qt reports the point of a scroll area's context menu in viewport coordinates; mapping
        // from the grid itself would shift the menu by the title row.
        PopupMenu->popup(DirectoryGrid->viewport()->mapToGlobal(at));
    });

    PopupMenu->addActions({acRefreshRecords, acClearFilters});
    PopupMenu->addSeparator();
    PopupMenu->addAction(acAutoRefresh);
    PopupMenu->addSeparator();
    PopupMenu->addActions({acSortManager, acColManager});
    PopupMenu->addSeparator();
    PopupMenu->addAction(acSelect);
}

void TListLookUpForm::fitToLookUp()
{
    // The list takes the lookup's size; the window grows or shrinks around it.
    const int scrollBar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Takes the present grid width out and puts the wanted one in: client 309, grid 273, ListWidth
    // 400 and a scroll bar of 17 give 309 + 417 - 273 = 453 at 96 pixels per inch. The grid and
    // its box are anchored on all sides, so the 144 gained goes to the grid.
    const int width = ClientWidth() + ScaleValue(lookUp_->ListWidth + scrollBar) - DirectoryGrid->width();
    const int height = ClientHeight() + ScaleValue(lookUp_->ListHeight) - DirectoryGrid->height();
    // A lookup with a small list cannot bring the window below its minimum size.
    TControlAnchors::Resize(this, std::max(width, minimumWidth()), std::max(height, minimumHeight()));
}

TDBExtGridColumn* TListLookUpForm::AddColumn(TListLookUpForm* window, std::int32_t width, const QString& caption,
                                             const QString& fieldName, const QString& hint, bool canBeHidden)
{
    // AddButtonColumn takes the field name before the caption, the reverse of this method. Both
    // are strings, so a swap would compile unnoticed.
    return window->DirectoryGrid->AddButtonColumn(fieldName, caption, hint, window->ScaleValue(width), canBeHidden);
}

// ---- Hooks of the base form --------------------------------------------------------------------

void TListLookUpForm::ApplyFilters(TDBFormFilter*)
{
    // Setting a text or tick equal to the present one emits no signal, so only real differences
    // reach FilterChange.
    FilterEdit->setText(lookUp_->SearchText);
    FilterCheckBox->setChecked(lookUp_->IncludeInactive);
}

bool TListLookUpForm::ValidateFilters(TDBFormFilter*)
{
    // Only the lookup gets the trimmed text: "  abc " is searched as "abc" while the edit keeps
    // its blanks. An empty edit gives an empty text, not the wildcard.
    lookUp_->SearchText = FilterEdit->text().trimmed();
    lookUp_->IncludeInactive = FilterCheckBox->isChecked();
    return true;
}

void TListLookUpForm::QueryData(TDBFormFilter*, const Variant&, QObject*, bool)
{
    lookUp_->RunSearch();
    TIBQuery* query = lookUp_->GetDataSet();
    // Without an open query holding at least one record there is nothing to choose. The tests run
    // in this order because a null query can't be asked, and emptiness is asked only of an open
    // one.
    acSelect->setEnabled(query && query->Active() && !query->IsEmpty());
}

void TListLookUpForm::ClearFilters()
{
    // The lookup is changed first because ApplyFilters reads from it; the controls then follow.
    lookUp_->SearchText = GetLikeWildcard();
    lookUp_->IncludeInactive = false;
    ApplyFilters(Filters);
}

// ---- Selecting, cancelling, the filter timer ---------------------------------------------------

void TListLookUpForm::acSelectExecute()
{
    // Set before close(), so that whatever runs during closing already sees the choice.
    ExecResult = 1;
    close();
}

void TListLookUpForm::acCancelExecute()
{
    ExecResult = 0;
    close();
}

void TListLookUpForm::acActivateFilterEditExecute()
{
    // QLineEdit answers this focus reason by selecting its text, so typing replaces the old
    // search.
    FilterEdit->setFocus(Qt::ShortcutFocusReason);
}

void TListLookUpForm::acAutoRefreshExecute()
{
    // Qt switches a checkable action before it emits triggered, so this reads the new state. Kept
    // in the lookup's settings, it outlasts the window.
    lookUp_->Settings.AutoRefresh = acAutoRefresh->isChecked();
}

void TListLookUpForm::FilterChangeTimerTimer(QObject* lastSender)
{
    lookUp_->AutoRefresh(lastSender);
}

bool TListLookUpForm::eventFilter(QObject* watched, QEvent* event)
{
    // An event taken as a choice stops here and does not reach the grid.
    if (ChoiceGridEvent(watched, event))
        return true;
    return TDBExtForm::eventFilter(watched, event);
}
