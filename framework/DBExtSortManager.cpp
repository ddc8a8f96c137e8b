/*
 * Lets the user pick the grid columns to sort by, their order and their directions, in a dialog
 * with an available list and a sorting list. The constructor copies the grid's columns into a
 * working set and fills both lists from it; the moves then change only the lists' Rows, and Commit
 * alone writes sort data back to the grid. A column is known throughout by its position in the
 * working set, counted from 1, which gridIds_ turns into the ID of the live column. The moves
 * share one pattern: freeze both or one list, change Rows, Refresh, restore the current row,
 * unfreeze, UpdateActions.
 */
#include "framework/DBExtSortManager.h"

#include "framework/DBExtColumnCaption.h"
#include "framework/DBExtGrid.h"
#include "framework/DBExtSpecifiedActions.h"
#include "framework/DBLazyEdit.h"
#include "framework/Dbextfilters.h"
#include "framework/Dsqlservice.h"
#include "framework/TextEditDialogParts.h"

#include <QAction>
#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

using rz::gridmgr::ColumnList;
using rz::gridmgr::ListRow;

const ResourceString _strSortManagerTitleSuffix{"DBExtSortManager", " - менеджер сортування"};

namespace {

const ResourceString _strParamsGroup{"DBExtSortManager", "Параметри сортування"};
const ResourceString _strFindLabel{"DBExtSortManager", "Пошук стовпця"};
const ResourceString _strFindHint{"DBExtSortManager", "Пошук прихованих стовпців за назвою"};
const ResourceString _strShowHidden{"DBExtSortManager", "Відображати приховані стовпці"};
const ResourceString _strAvailableGroup{"DBExtSortManager", "Перелік всіх доступних стовпців"};
const ResourceString _strSortedGroup{"DBExtSortManager", "Перелік стовпців для сортування"};
const ResourceString _strDirectionGroup{"DBExtSortManager", "Напрямок сортування по стовпцю"};
const ResourceString _strUp{"DBExtSortManager", "По зростанню"};
const ResourceString _strDown{"DBExtSortManager", "По убуванню"};
const ResourceString _strMoveToRight{"DBExtSortManager", "Додати до сортування"};
const ResourceString _strMoveToRightHint{"DBExtSortManager", "Додати стовпець до переліку сортування"};
const ResourceString _strMoveToLeft{"DBExtSortManager", "Вилучити з сортування"};
const ResourceString _strMoveToLeftHint{"DBExtSortManager", "Вилучити стовпець з переліку сортування"};
const ResourceString _strMoveUp{"DBExtSortManager", "Перемістити вище"};
const ResourceString _strMoveUpHint{"DBExtSortManager", "Перемістити стовпець вище"};
const ResourceString _strMoveDown{"DBExtSortManager", "Перемістити нижче"};
const ResourceString _strMoveDownHint{"DBExtSortManager", "Перемістити стовпець нижче"};
const ResourceString _strMoveAllToRight{"DBExtSortManager", "Додати всі до сортування"};
const ResourceString _strMoveAllToRightHint{"DBExtSortManager", "Додати всі стовпці до переліку сортування"};
const ResourceString _strMoveAllToLeft{"DBExtSortManager", "Вилучити всі із сортування"};
const ResourceString _strMoveAllToLeftHint{"DBExtSortManager", "Вилучити всі можливі стовпці з переліку сортування"};
const ResourceString _strCommit{"DBExtSortManager", "Прийняти"};
const ResourceString _strCommitHint{"DBExtSortManager", "Прийняти обрані параметри сортування"};
const ResourceString _strCancel{"DBExtSortManager", "Скасувати"};
const ResourceString _strCancelHint{"DBExtSortManager", "Скасувати поточний вибір"};
const ResourceString _strHelp{"DBExtSortManager", "Допомога"};
const ResourceString _strHelpHint{"DBExtSortManager", "Контекстна допомога"};

// Modal results of the dialog.
constexpr std::int32_t mrOk = 1;
constexpr std::int32_t mrCancel = 2;

// Both paths are shared by all sort managers of the process and are read through GetSettingsPath.
// An empty savePath means that saving uses loadPath too.
QString loadPath;
QString savePath;

// SP_CustomBase serves as the "no icon" value, so an action made without the last argument gets
// none.
QAction* makeAction(QWidget* owner, const QString& caption, const QString& hint, const QKeySequence& key,
                    QStyle::StandardPixmap icon = QStyle::SP_CustomBase)
{
    auto* action = new QAction(caption, owner);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    if (icon != QStyle::SP_CustomBase)
        action->setIcon(owner->style()->standardIcon(icon));
    // A window-wide shortcut works only while its action belongs to a widget of that window, so
    // the owner gets the action besides being its parent.
    owner->addAction(action);
    return action;
}

// The default action gives the button its icon, text, hint and enabled state, so UpdateActions
// needs to touch the actions only and the buttons follow.
QToolButton* imageButton(QWidget* parent, QAction* action)
{
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setAutoRaise(false);
    return button;
}

} // namespace

void SetSortManagerLoadPath(const QString& path) { loadPath = path; }
void SetSortManagerSavePath(const QString& path) { savePath = path; }

// Runs in a fixed order: the controls must exist before the check box and the lists are used, and
// the working columns must be complete before leftRow reads them. With a null grid the count is 0
// and both lists stay empty.
TSortManagerForm::TSortManagerForm(QWidget* owner, const QString& captionPrefix, TDBExtGrid* grid, int helpContext)
    : TDBExtForm(owner, false, nullptr, nullptr, -1, true, nullptr), grid_(grid), helpContext_(helpContext)
{
    ExecResult = mrCancel; // closing the window is a cancel
    Filters = new TDBFormFilter(nullptr, false);
    // The suffix brings its own leading space, so the prefix is trimmed first: "Orders " and
    // "Orders" give the same title.
    setWindowTitle(captionPrefix.trimmed() + _strSortManagerTitleSuffix);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    buildControls();
    ShowHiddenColumnskBox->setChecked(grid_ && grid_->Options.ShowHiddenColsForSorting);
    if (helpContext_ == 0)
        HelpButton->hide(); // the layout moves Cancel and Accept right into its place

    // Captions, visibility and order numbers for the rows are read from these copies, not from the
    // live grid.
    columns_ = std::make_unique<TDBExtGridColumns>(nullptr);
    columns_->Loading = true;
    const int count = grid_ ? grid_->Columns().Count() : 0;
    for (int i = 0; i < count; ++i) {
        const TDBExtGridColumn* source = grid_->Columns()[i];
        columns_->Add()->Assign(*source);
        // Kept in step with columns_: the ID at index i belongs to the working column i, which the
        // rows call column i + 1. gridColumn relies on this.
        gridIds_.push_back(source->ID());
    }
    columns_->Loading = false;

    for (int i = 0; i < count; ++i) {
        const TDBExtGridColumn* column = (*columns_)[i];
        // Only a column whose title works as a sort button can be listed; the others appear on
        // neither side and Commit leaves them alone.
        if (!column->Title.TitleButton)
            continue;
        ListRow row = leftRow(i + 1);
        if (column->Title.SortMarker != smNoneEh) {
            // For a column already sorted, the manager's order number from leftRow gives way to
            // the grid's real sort position, and the marker becomes the row's direction.
            row.SortIndex = column->Title.SortIndex;
            row.Direction = column->Title.SortMarker;
            SortedColumnsGrid->Rows.push_back(row);
        } else {
            AvailableColumnsGrid->Rows.push_back(row);
        }
    }
    // Filter is still null at this point, so the first Refresh shows every available row, hidden
    // columns included.
    AvailableColumnsGrid->Refresh();
    SortedColumnsGrid->Refresh();
    SupportedActions.Add<TDBFSaveSettings>().Add<TDBFResetSettings>().Add<TDBFRefreshRecords>().Add<TDBFClearFilters>();
    UpdateActions();
}

TSortManagerForm::~TSortManagerForm() = default;

void TSortManagerForm::buildControls()
{
    acMoveToRight = makeAction(this, _strMoveToRight, _strMoveToRightHint, QKeySequence(Qt::CTRL | Qt::Key_Right),
                               QStyle::SP_ArrowRight);
    acMoveToLeft = makeAction(this, _strMoveToLeft, _strMoveToLeftHint, QKeySequence(Qt::CTRL | Qt::Key_Left),
                              QStyle::SP_ArrowLeft);
    acMoveUp = makeAction(this, _strMoveUp, _strMoveUpHint, QKeySequence(Qt::CTRL | Qt::Key_Up), QStyle::SP_ArrowUp);
    acMoveDown = makeAction(this, _strMoveDown, _strMoveDownHint, QKeySequence(Qt::CTRL | Qt::Key_Down),
                            QStyle::SP_ArrowDown);
    acMoveAllToRight = makeAction(this, _strMoveAllToRight, _strMoveAllToRightHint,
                                  QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Right), QStyle::SP_MediaSeekForward);
    acMoveAllToLeft = makeAction(this, _strMoveAllToLeft, _strMoveAllToLeftHint,
                                 QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Left), QStyle::SP_MediaSeekBackward);
    acCommit = makeAction(this, _strCommit, _strCommitHint, QKeySequence(Qt::CTRL | Qt::Key_S));
    acCancel = makeAction(this, _strCancel, _strCancelHint, QKeySequence(Qt::Key_Escape));
    acHelp = makeAction(this, _strHelp, _strHelpHint, QKeySequence(Qt::Key_F1));

    auto* refresh = new TDBFRefreshRecords(this);
    refresh->SetTargetForm(this);
    refresh->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    addAction(refresh);
    acRefreshRecords = refresh;
    auto* clear = new TDBFClearFilters(this);
    clear->SetTargetForm(this);
    clear->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    addAction(clear);
    acClearFilters = clear;
    for (TDBFCustomAction* action : std::initializer_list<TDBFCustomAction*>{
             new TDBFSaveSettings(this), new TDBFResetSettings(this), new TDBFActivateDataGrid(this)}) {
        action->SetTargetForm(this);
        addAction(action);
    }

    // Buttons, shortcuts, context menus, double clicks and drops between the lists all end in
    // these actions, so the enabled state set by UpdateActions guards every one of those ways in.
    connect(acMoveToRight, &QAction::triggered, this, [this] { if (acMoveToRight->isEnabled()) MoveToRight(); });
    connect(acMoveToLeft, &QAction::triggered, this, [this] { if (acMoveToLeft->isEnabled()) MoveToLeft(); });
    connect(acMoveAllToRight, &QAction::triggered, this, [this] { if (acMoveAllToRight->isEnabled()) MoveAllToRight(); });
    connect(acMoveAllToLeft, &QAction::triggered, this, [this] { if (acMoveAllToLeft->isEnabled()) MoveAllToLeft(); });
    // The argument is the distance in rows: negative goes up, positive goes down. A drag within
    // the sorting list calls the same method with a longer distance.
    connect(acMoveUp, &QAction::triggered, this, [this] { if (acMoveUp->isEnabled()) MoveSelectedColumns(-1); });
    connect(acMoveDown, &QAction::triggered, this, [this] { if (acMoveDown->isEnabled()) MoveSelectedColumns(1); });
    connect(acCommit, &QAction::triggered, this, &TSortManagerForm::Commit);
    connect(acCancel, &QAction::triggered, this, &TSortManagerForm::Cancel);
    connect(acHelp, &QAction::triggered, this, [this] { rz::textdialogs::ShowHelp(this, helpContext_); });

    auto* root = new QVBoxLayout(this);
    auto* params = new TLazyGroupBox(this);
    params->setTitle(_strParamsGroup);
    auto* paramsLayout = new QVBoxLayout(params);
    auto* findRow = new QHBoxLayout;
    findRow->addWidget(new QLabel(_strFindLabel, params));
    FindEdit = new TLazyEdit(params);
    FindEdit->setObjectName(QStringLiteral("FindEdit"));
    FindEdit->setToolTip(_strFindHint);
    // "%" is the neutral search text that accepts every name; ClearFilters puts it back.
    FindEdit->setText(QStringLiteral("%"));
    findRow->addWidget(FindEdit, 1);
    for (QAction* action : {acRefreshRecords, acClearFilters}) {
        QToolButton* button = imageButton(params, action);
        // Buttons are collected here so that AfterAction can reset their style; a new image button
        // has to be added to the list as well.
        imageButtons_.push_back(button);
        findRow->addWidget(button);
    }
    paramsLayout->addLayout(findRow);
    ShowHiddenColumnskBox = new TLazyCheckBox(params);
    ShowHiddenColumnskBox->setObjectName(QStringLiteral("ShowHiddenColumnskBox"));
    ShowHiddenColumnskBox->setText(_strShowHidden);
    paramsLayout->addWidget(ShowHiddenColumnskBox);
    root->addWidget(params);

    auto* middle = new QHBoxLayout;
    auto* available = new TLazyGroupBox(this);
    available->setTitle(_strAvailableGroup);
    auto* availableLayout = new QVBoxLayout(available);
    AvailableColumnsGrid = new ColumnList(true, available);
    AvailableColumnsGrid->setObjectName(QStringLiteral("AvailableColumnsGrid"));
    availableLayout->addWidget(AvailableColumnsGrid);
    middle->addWidget(available, 1);

    auto* moves = new QVBoxLayout;
    moves->addStretch(1);
    for (QAction* action : {acMoveToRight, acMoveAllToRight, acMoveToLeft, acMoveAllToLeft}) {
        QToolButton* button = imageButton(this, action);
        imageButtons_.push_back(button);
        moves->addWidget(button);
        // The gap separates the two buttons that add from the two that remove.
        if (action == acMoveAllToRight)
            moves->addSpacing(ScaleValue(20));
    }
    moves->addStretch(1);
    middle->addLayout(moves);

    auto* right = new QVBoxLayout;
    auto* sorted = new TLazyGroupBox(this);
    sorted->setTitle(_strSortedGroup);
    auto* sortedLayout = new QHBoxLayout(sorted);
    SortedColumnsGrid = new ColumnList(true, sorted);
    SortedColumnsGrid->setObjectName(QStringLiteral("SortedColumnsGrid"));
    sortedLayout->addWidget(SortedColumnsGrid, 1);
    auto* upDown = new QVBoxLayout;
    upDown->addStretch(1);
    for (QAction* action : {acMoveUp, acMoveDown}) {
        QToolButton* button = imageButton(sorted, action);
        imageButtons_.push_back(button);
        upDown->addWidget(button);
    }
    upDown->addStretch(1);
    sortedLayout->addLayout(upDown);
    right->addWidget(sorted, 1);
    auto* direction = new TLazyGroupBox(this);
    direction->setTitle(_strDirectionGroup);
    auto* directionLayout = new QHBoxLayout(direction);
    UpButton = new QRadioButton(_strUp, direction);
    UpButton->setObjectName(QStringLiteral("UpButton"));
    DownButton = new QRadioButton(_strDown, direction);
    DownButton->setObjectName(QStringLiteral("DownButton"));
    directionLayout->addWidget(UpButton);
    directionLayout->addWidget(DownButton);
    right->addWidget(direction);
    middle->addLayout(right, 1);
    root->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    CommitButton = new QPushButton(acCommit->text(), this);
    CancelButton = new QPushButton(acCancel->text(), this);
    HelpButton = new QPushButton(acHelp->text(), this);
    CommitButton->setToolTip(acCommit->toolTip());
    CancelButton->setToolTip(acCancel->toolTip());
    HelpButton->setToolTip(acHelp->toolTip());
    connect(CommitButton, &QPushButton::clicked, acCommit, &QAction::trigger);
    connect(CancelButton, &QPushButton::clicked, acCancel, &QAction::trigger);
    connect(HelpButton, &QPushButton::clicked, acHelp, &QAction::trigger);
    for (QPushButton* button : {CommitButton, CancelButton, HelpButton}) {
        // Turns off auto-default, the Qt setting by which Enter can press a dialog button that the
        // user did not choose.
        button->setAutoDefault(false);
        bottom->addWidget(button);
    }
    root->addLayout(bottom);

    // The left list: add, add all, refresh; sorted by its titles.
    AvailableColumnsGrid->addAction(acMoveToRight);
    AvailableColumnsGrid->addAction(acMoveAllToRight);
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    AvailableColumnsGrid->addAction(separator);
    AvailableColumnsGrid->addAction(acRefreshRecords);
    AvailableColumnsGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Only the available list sorts by its titles. The sorting list gets no such callback, because
    // its order is the very data being edited.
    AvailableColumnsGrid->OnTitleSort = [this] { RefreshRecords(Variant(), AvailableColumnsGrid, false); };
    AvailableColumnsGrid->OnDoubleClick = [this](Qt::KeyboardModifiers) { acMoveToRight->trigger(); };
    // The row under the mouse is ignored: a column returned to this list takes the place that the
    // list's own order gives it.
    AvailableColumnsGrid->CanDrop = [this](ColumnList* source, int) { return canDropOnLeft(source); };
    AvailableColumnsGrid->OnDrop = [this](ColumnList*, int) { acMoveToLeft->trigger(); };

    SortedColumnsGrid->addAction(acMoveToLeft);
    SortedColumnsGrid->addAction(acMoveAllToLeft);
    auto* separator2 = new QAction(this);
    separator2->setSeparator(true);
    SortedColumnsGrid->addAction(separator2);
    SortedColumnsGrid->addAction(acMoveUp);
    SortedColumnsGrid->addAction(acMoveDown);
    SortedColumnsGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    SortedColumnsGrid->OnDoubleClick = [this](Qt::KeyboardModifiers) { acMoveToLeft->trigger(); };
    SortedColumnsGrid->CanDrop = [this](ColumnList* source, int row) { return canDropOnSorted(source, row); };
    // A drop from the list itself moves the selection by the distance dragged: begun on row 2 and
    // dropped on row 5, it moves by 3. A drop from the other list is a plain add. Testing acMoveUp
    // covers both directions, since UpdateActions enables acMoveUp and acMoveDown together.
    SortedColumnsGrid->OnDrop = [this](ColumnList* source, int row) {
        if (source == SortedColumnsGrid) {
            if (acMoveUp->isEnabled())
                MoveSelectedColumns(row - SortedColumnsGrid->DragStartRow);
        } else {
            acMoveToRight->trigger();
        }
    };
    // The remove action and the direction buttons depend on the current row, so they are brought
    // up to date whenever it changes.
    connect(SortedColumnsGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { UpdateActions(); });
    // clicked comes from a user's press and not from setChecked, so showing a row's direction does
    // not count as choosing one.
    connect(UpButton, &QRadioButton::clicked, this, &TSortManagerForm::ChangeOrderDirection);
    connect(DownButton, &QRadioButton::clicked, this, &TSortManagerForm::ChangeOrderDirection);

    Constraints.MinWidth = ScaleValue(468);
    Constraints.MinHeight = ScaleValue(364);
    setMinimumSize(Constraints.MinWidth, Constraints.MinHeight);
    resize(ScaleValue(596), ScaleValue(396));
}

// Builds a fresh record from the working copy. Direction stays 0 and SortIndex is the manager's
// own number, so a column sent back to the available list returns to its usual place there;
// callers that add to the sorting list overwrite both fields. The caption is cut to 100
// characters.
ListRow TSortManagerForm::leftRow(int column) const
{
    const TDBExtGridColumn* c = working(column);
    ListRow row;
    row.SortIndex = c->MgrSortIndex();
    row.Name = GetColumnMenuCaption(c).left(100);
    row.Column = column;
    row.Visible = c->Visible() ? 1 : 0;
    return row;
}

// Rows count columns from 1 and the collection from 0, so column 1 is item 0. The argument must
// lie between 1 and the number of working columns.
TDBExtGridColumn* TSortManagerForm::working(int column) const { return (*columns_)[column - 1]; }

// Goes by ID rather than by position, so it does not depend on the grid's columns still standing
// in the order in which they were copied. The result can be null and callers test it. grid_ must
// not be null, which holds for listed rows, as a null grid leaves the lists empty.
TDBExtGridColumn* TSortManagerForm::gridColumn(int column) const
{
    return grid_->Columns().FindItemID(gridIds_.at(std::size_t(column - 1)));
}

bool TSortManagerForm::canDropOnLeft(ColumnList* source) const
{
    return source == SortedColumnsGrid && !SortedColumnsGrid->Rows.empty();
}

// From the available list any target row will do, even the title, because MoveToRight inserts
// after the current row and not at the mouse. ShownCount is asked since the filter may hide every
// row. Within the list there must be two rows or more, and the target can be neither the title
// (row 0) nor the row where the drag began, which would be a move by 0.
bool TSortManagerForm::canDropOnSorted(ColumnList* source, int row) const
{
    if (source == AvailableColumnsGrid)
        return AvailableColumnsGrid->ShownCount() > 0;
    return source == SortedColumnsGrid && SortedColumnsGrid->Rows.size() >= 2 && row != 0 &&
           row != SortedColumnsGrid->DragStartRow;
}

QString TSortManagerForm::GetSettingsPath(bool forSaving)
{
    if (forSaving && !savePath.isEmpty())
        return savePath;
    return loadPath;
}

// The two assignments come after the base call so that they override what the passed settings say:
// the form is centred and its save flags hold the size only.
void TSortManagerForm::SetSettings(const TDBExtFormSettings& settings)
{
    TDBExtForm::SetSettings(settings);
    Settings.AutoCentering = true;
    SaveFlags = sfSize;
}

// Changes the text only; the filter itself is built in RefreshRecords.
void TSortManagerForm::ClearFilters() { FindEdit->setText(QStringLiteral("%")); }

void TSortManagerForm::AfterAction()
{
    for (QToolButton* button : imageButtons_)
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

// Rebuilds the filter of the available list from the search text and the check box; the parameters
// are not used. The sorting list is never filtered, it only loses its highlight and returns to its
// first row.
void TSortManagerForm::RefreshRecords(const Variant&, QObject*, bool)
{
    const QString t = FindEdit->text().trimmed();
    const bool showHidden = ShowHiddenColumnskBox->isChecked();
    // Empty and "%" both mean any name. If hidden columns are wanted too, nothing is left to test
    // and the filter can be null.
    const bool anyName = t.isEmpty() || t == QLatin1String("%");
    if (anyName && showHidden) {
        AvailableColumnsGrid->Filter = nullptr;
    } else {
        // An empty text lists every name, as "%" does.
        const QString pattern = anyName ? QStringLiteral("%")
                                        : MakeLikePattern(t, TSqlCaseMode::Insensitive, TSqlWildcardMode::Global);
        // The pattern and the flag are captured by value because the filter outlives this call, so
        // a later change of the text or the box counts only after the next refresh. Names are
        // upper-cased to match a case-insensitive pattern. A hidden column fails when the box is
        // off, even if its name matches.
        AvailableColumnsGrid->Filter = [pattern, showHidden](const ListRow& row) {
            return rz::gridmgr::MatchesLike(row.Name.toUpper(), pattern) && (showHidden || row.Visible == 1);
        };
    }
    AvailableColumnsGrid->Refresh();
    SortedColumnsGrid->ClearHighlight();
    // This also decides where the next added columns go: after row 1, or at the top when the list
    // is empty.
    SortedColumnsGrid->SetCurrentRowNo(SortedColumnsGrid->rowCount() > 0 ? 1 : 0);
    UpdateActions();
    // When a search text finds nothing, the focus stays where it is, so the user can go on
    // correcting the text.
    if (isVisible() && (t.isEmpty() || AvailableColumnsGrid->rowCount() > 0))
        AvailableColumnsGrid->setFocus();
}

// Derives every enabled state and the direction buttons from the lists as they stand. Whatever
// changes Rows, the filter or the current row has to end here.
void TSortManagerForm::UpdateActions()
{
    const bool left = AvailableColumnsGrid->ShownCount() > 0;
    const int sortedCount = int(SortedColumnsGrid->Rows.size());
    acMoveToRight->setEnabled(left);
    acMoveAllToRight->setEnabled(left);
    // Removal needs a row to act on: the current one, or more than one highlighted.
    const bool remove = sortedCount > 0 &&
                        (SortedColumnsGrid->CurrentRow() != nullptr || SortedColumnsGrid->HighlightedCount() > 1);
    acMoveToLeft->setEnabled(remove);
    // Removing all needs no current row, so with two or more rows it stays available even when the
    // single removal is not.
    acMoveAllToLeft->setEnabled(remove || sortedCount > 1);
    const bool any = sortedCount > 0;
    acMoveUp->setEnabled(any);
    acMoveDown->setEnabled(any);
    UpButton->setEnabled(any);
    DownButton->setEnabled(any);
    if (any) {
        // While set, ChangeOrderDirection returns at once, so marking the buttons for the current
        // row cannot write a direction back into the rows.
        updating_ = true;
        const ListRow* current = SortedColumnsGrid->CurrentRow();
        // Exclusive radio buttons cannot both be cleared while one stays in the group.
        UpButton->setAutoExclusive(false);
        DownButton->setAutoExclusive(false);
        // Without a current row both buttons end up cleared.
        UpButton->setChecked(current && current->Direction == smUpEh);
        DownButton->setChecked(current && current->Direction == smDownEh);
        UpButton->setAutoExclusive(true);
        DownButton->setAutoExclusive(true);
        updating_ = false;
    }
}

// Inserts the selected available columns right after the current sorting row, or at the top when
// there is none. With sort numbers 1, 2, 3, the current row at 2 and two columns added, the old 3
// becomes 5 and the new ones get 3 and 4.
void TSortManagerForm::MoveToRight()
{
    if (AvailableColumnsGrid->ShownCount() == 0)
        return;
    // A frozen list does not repaint until Unfreeze, so the early return has to come before this
    // line and none may be added in between.
    AvailableColumnsGrid->Freeze();
    SortedColumnsGrid->Freeze();
    const int p = AvailableColumnsGrid->CurrentRowNo();
    const ListRow* current = SortedColumnsGrid->CurrentRow();
    // Copied out before Rows changes, since adding records may invalidate a pointer to one of
    // them.
    const int a = current ? current->SortIndex : 0;
    const std::vector<ListRow> ids = AvailableColumnsGrid->SelectedRows();
    const int k = int(ids.size());
    // Makes room for k rows first; otherwise old and new rows would share sort numbers.
    for (ListRow& row : SortedColumnsGrid->Rows)
        if (row.SortIndex > a)
            row.SortIndex += k;
    for (int j = 0; j < k; ++j) {
        ListRow row = leftRow(ids[std::size_t(j)].Column);
        row.SortIndex = a + 1 + j;
        // A newly added column starts as ascending, whatever direction it had on an earlier stay
        // in the list.
        row.Direction = smUpEh;
        SortedColumnsGrid->Rows.push_back(row);
        AvailableColumnsGrid->DeleteColumn(row.Column);
    }
    AvailableColumnsGrid->Refresh();
    SortedColumnsGrid->Refresh();
    AvailableColumnsGrid->ClearHighlight();
    const int leftCount = AvailableColumnsGrid->rowCount();
    // Keeps the position rather than the column: after row 3 of 5 is taken, the former row 4 is
    // current as row 3. After the last row is taken, the new last one is, and an empty list gives
    // 0.
    AvailableColumnsGrid->SetCurrentRowNo(p > 0 && p < leftCount ? p : leftCount);
    // The row at a kept its number and becomes current again, so a further add goes directly below
    // it, above the columns just added.
    if (a > 0)
        SortedColumnsGrid->LocateSortIndex(a);
    AvailableColumnsGrid->Unfreeze();
    SortedColumnsGrid->Unfreeze();
    UpdateActions();
}

// Returns the selected sorting rows to the available list and closes the gaps they leave. Their
// direction is lost, since leftRow builds new records.
void TSortManagerForm::MoveToLeft()
{
    if (SortedColumnsGrid->Rows.empty())
        return;
    AvailableColumnsGrid->Freeze();
    SortedColumnsGrid->Freeze();
    const ListRow* hidden = AvailableColumnsGrid->CurrentRow();
    // Remembered by column and not by row number, because the returned columns can shift the rows
    // above it.
    const int h = hidden ? hidden->Column : 0;
    const std::vector<ListRow> selected = SortedColumnsGrid->SelectedRows();
    int f = 0;
    for (const ListRow& row : selected) {
        // SelectedRows gives list order, so the first record holds the topmost sort number
        // removed. 0 means that nothing was selected, and the rest is skipped.
        if (f == 0)
            f = row.SortIndex;
        AvailableColumnsGrid->Rows.push_back(leftRow(row.Column));
        SortedColumnsGrid->DeleteColumn(row.Column);
    }
    if (f != 0) {
        // Removing 2 from 1, 2, 3, 4 leaves 1, 3, 4, which becomes 1, 2, 3. MoveSelectedColumns
        // needs numbers without gaps, as it compares them with the row count.
        SortedColumnsGrid->Renumber();
        AvailableColumnsGrid->Refresh();
        SortedColumnsGrid->Refresh();
        SortedColumnsGrid->ClearHighlight();
        const int left = int(SortedColumnsGrid->Rows.size());
        // The row that moved up into the gap becomes current, or the one above if the end was
        // removed: taking 4 and 5 out of five rows gives f = 4 and left = 3, so row 3 is chosen.
        SortedColumnsGrid->LocateSortIndex(f > left ? f - 1 : f);
        AvailableColumnsGrid->ClearHighlight();
        if (h != 0)
            AvailableColumnsGrid->LocateColumn(h);
    }
    AvailableColumnsGrid->Unfreeze();
    SortedColumnsGrid->Unfreeze();
    if (f != 0)
        UpdateActions();
}

// Adds only the rows that the filter shows; columns it hides stay available. The place of
// insertion and the shifting of later rows are the same as in MoveToRight.
void TSortManagerForm::MoveAllToRight()
{
    const std::vector<ListRow> shown = AvailableColumnsGrid->Shown();
    if (shown.empty())
        return;
    AvailableColumnsGrid->Freeze();
    SortedColumnsGrid->Freeze();
    const ListRow* current = SortedColumnsGrid->CurrentRow();
    const int a = current ? current->SortIndex : 0;
    const int k = int(shown.size());
    for (ListRow& row : SortedColumnsGrid->Rows)
        if (row.SortIndex > a)
            row.SortIndex += k;
    for (int i = k - 1; i >= 0; --i) {
        ListRow row = shown[std::size_t(i)];
        // The number comes from the position in the shown list, so the columns keep their visible
        // order although the loop runs backwards: with a = 2, the first shown row gets 3.
        row.SortIndex = a + i + 1;
        row.Direction = smUpEh;
        SortedColumnsGrid->Rows.push_back(row);
        AvailableColumnsGrid->DeleteColumn(row.Column);
    }
    AvailableColumnsGrid->Refresh();
    SortedColumnsGrid->Refresh();
    AvailableColumnsGrid->ClearHighlight();
    if (a > 0)
        SortedColumnsGrid->LocateSortIndex(a);
    AvailableColumnsGrid->Unfreeze();
    SortedColumnsGrid->Unfreeze();
    UpdateActions();
}

// Empties the sorting list. No renumbering is needed, as no row remains there, and the available
// list keeps its current column.
void TSortManagerForm::MoveAllToLeft()
{
    if (SortedColumnsGrid->Rows.empty())
        return;
    const ListRow* hidden = AvailableColumnsGrid->CurrentRow();
    const int h = hidden ? hidden->Column : 0;
    AvailableColumnsGrid->Freeze();
    SortedColumnsGrid->Freeze();
    for (const ListRow& row : SortedColumnsGrid->Rows)
        AvailableColumnsGrid->Rows.push_back(leftRow(row.Column));
    SortedColumnsGrid->Rows.clear();
    AvailableColumnsGrid->Refresh();
    SortedColumnsGrid->Refresh();
    AvailableColumnsGrid->ClearHighlight();
    SortedColumnsGrid->ClearHighlight();
    if (h != 0)
        AvailableColumnsGrid->LocateColumn(h);
    AvailableColumnsGrid->Unfreeze();
    SortedColumnsGrid->Unfreeze();
    UpdateActions();
}

// Moves all selected rows by n places, or none of them if one would leave the list. Rows 2 and 4
// with n = -2 stay put, because 2 - 2 is below 1.
void TSortManagerForm::MoveSelectedColumns(int n)
{
    const ListRow* current = SortedColumnsGrid->CurrentRow();
    const int c = current ? current->Column : 0;
    std::vector<ListRow> selected = SortedColumnsGrid->SelectedRows();
    // The limits below test only the first and last record, and the swaps go from one end to the
    // other, so the copies must be in order of sort number.
    std::sort(selected.begin(), selected.end(), [](const ListRow& a, const ListRow& b) { return a.SortIndex < b.SortIndex; });
    const int count = int(SortedColumnsGrid->Rows.size());
    if (n == 0 || selected.empty() || (n < 0 && selected.front().SortIndex + n < 1) ||
        (n > 0 && selected.back().SortIndex + n > count))
        return;
    SortedColumnsGrid->Freeze();
    const int steps = std::abs(n);
    // A long move is made of single steps, each swapping every selected row with its neighbour, so
    // rows passed over close up behind the group.
    for (int i = 0; i < steps; ++i) {
        const int size = int(selected.size());
        for (int q = 0; q < size; ++q) {
            // The row nearest the target goes first. With A1 B2 C3 D4, B and C selected and n = 1,
            // C swaps with D, then B swaps with D, giving A1 D2 B3 C4. Taking B first would leave
            // B and D both at 3.
            const ListRow& sel = selected[std::size_t(n < 0 ? q : size - 1 - q)];
            // The records in selected are copies that keep their starting number, so the place
            // reached so far is that number plus or minus the steps already done.
            const int from = n < 0 ? sel.SortIndex - i : sel.SortIndex + i;
            const int to = n < 0 ? from - 1 : from + 1;
            // The neighbour must be renumbered before the moved row takes its number; the other
            // way round, the search for that number could find the moved row itself.
            if (ListRow* neighbour = SortedColumnsGrid->FindSortIndex(to))
                neighbour->SortIndex = from;
            SortedColumnsGrid->FindColumn(sel.Column)->SortIndex = to;
        }
    }
    SortedColumnsGrid->Refresh();
    SortedColumnsGrid->ClearHighlight();
    // Refresh went to the first row, so highlight and current row are restored by column, the
    // current one last.
    for (const ListRow& row : selected)
        if (row.Column != c)
            SortedColumnsGrid->Highlight(row.Column);
    if (c != 0) {
        SortedColumnsGrid->LocateColumn(c);
        SortedColumnsGrid->Highlight(c);
    }
    SortedColumnsGrid->Unfreeze();
    UpdateActions();
}

// Gives the chosen direction to all highlighted rows, or to the current row when none is
// highlighted.
void TSortManagerForm::ChangeOrderDirection()
{
    if (updating_)
        return;
    const int d = UpButton->isChecked() ? smUpEh : smDownEh;
    SortedColumnsGrid->Freeze();
    const int current = SortedColumnsGrid->CurrentRowNo();
    // SelectedRows returns copies, so the real record is looked up by column to be changed.
    for (const ListRow& row : SortedColumnsGrid->SelectedRows())
        SortedColumnsGrid->FindColumn(row.Column)->Direction = d;
    SortedColumnsGrid->Unfreeze();
    // With the highlight gone, the next press of a direction button affects the current row alone.
    SortedColumnsGrid->ClearHighlight();
    SortedColumnsGrid->SetCurrentRowNo(current);
    UpdateActions();
}

// Writes the result to the live columns; until this point the grid keeps its old sorting. A column
// that is no longer found by its ID is skipped.
void TSortManagerForm::Commit()
{
    hide();
    // Every listed column takes part in the sorting exactly as the right-hand list says; a
    // column whose title is no sort button is in neither list and keeps its marker.
    for (const ListRow& row : AvailableColumnsGrid->Rows)
        if (TDBExtGridColumn* column = gridColumn(row.Column)) {
            column->Title.SortIndex = 0;
            column->Title.SortMarker = smNoneEh;
        }
    // Rows has no order of its own, so a sorted copy is used and the columns receive their numbers
    // from the first sort key to the last.
    std::vector<ListRow> sorted = SortedColumnsGrid->Rows;
    std::sort(sorted.begin(), sorted.end(), [](const ListRow& a, const ListRow& b) { return a.SortIndex < b.SortIndex; });
    for (const ListRow& row : sorted)
        if (TDBExtGridColumn* column = gridColumn(row.Column)) {
            column->Title.SortIndex = std::int16_t(row.SortIndex);
            column->Title.SortMarker = TSortMarker(row.Direction);
        }
    ExecResult = mrOk;
    close();
}

// Nothing has to be undone, since the edits live only in the lists.
void TSortManagerForm::Cancel()
{
    ExecResult = mrCancel;
    close();
}

// Accepted is returned only after Commit; any other result counts as Rejected. closedByReset is
// set in both cases, so a caller can tell a reset from a plain cancel.
int RunSortManager(QWidget* owner, const QString& captionPrefix, TDBExtGrid* grid, int helpContext,
                   bool& closedByReset)
{
    auto* form = CreateDBExtForm<TSortManagerForm>(owner, captionPrefix, grid, helpContext);
    const int result = form->Execute();
    closedByReset = form->ClosedByReset;
    return result == mrOk ? QDialog::Accepted : QDialog::Rejected;
}
