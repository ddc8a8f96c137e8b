/*
 * Runs the dialog in which the user chooses the columns a grid is sorted by and their directions.
 * The constructor builds the controls and deals the columns out to two lists, available and
 * sorted, by their current markers. After that the handlers work on the lists' rows:
 * RefreshRecords filters the left list, ChangeOrderDirection sets directions, and both end by
 * calling UpdateActions to bring the buttons in line. The grid's columns receive the result in
 * Commit.
 */
#include "framework/grid/DBExtSortManager.h"

#include "framework/grid/DBExtGrid.h"
#include "framework/forms/DBLazyEdit.h"

#include <QAction>
#include <QBoxLayout>
#include <QRadioButton>

#include <algorithm>

using rz::gridmgr::ListRow;

const ResourceString _strSortManagerTitleSuffix{"DBExtSortManager", " - менеджер сортування"};

namespace {

const ResourceString _strParamsGroup{"DBExtSortManager", "Параметри сортування"};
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
const ResourceString _strMoveAllToRight{"DBExtSortManager", "Додати всі до сортування"};
const ResourceString _strMoveAllToRightHint{"DBExtSortManager", "Додати всі стовпці до переліку сортування"};
const ResourceString _strMoveAllToLeft{"DBExtSortManager", "Вилучити всі із сортування"};
const ResourceString _strMoveAllToLeftHint{"DBExtSortManager", "Вилучити всі можливі стовпці з переліку сортування"};
const ResourceString _strCommitHint{"DBExtSortManager", "Прийняти обрані параметри сортування"};

// Entries are matched by position, and the table has to stay below the strings it is built from,
// since objects of one source file are initialised in the order of their definition.
const rz::gridmgr::ManagerTexts texts{_strSortManagerTitleSuffix, _strMoveToRight, _strMoveToRightHint, _strMoveToLeft,
                                      _strMoveToLeftHint, _strMoveAllToRight, _strMoveAllToRightHint, _strMoveAllToLeft,
                                      _strMoveAllToLeftHint, _strCommitHint};

// Filled by the two setters below and handed to each form at its construction, so the paths should
// be set before a form is built.
rz::gridmgr::ManagerPaths paths;

} // namespace

void SetSortManagerLoadPath(const QString& path) { paths.Load = path; }
void SetSortManagerSavePath(const QString& path) { paths.Save = path; }

TSortManagerForm::TSortManagerForm(QWidget* owner, const QString& captionPrefix, TDBExtGrid* grid, int helpContext)
    : ManagerForm(owner, captionPrefix, grid, helpContext, true, texts, paths), SortedColumnsGrid(rightList_)
{
    // Must come first: it creates the check box that the next statement sets.
    buildControls();
    // The user's current option, also when it was changed after the grid's window opened.
    ShowHiddenColumnskBox->setChecked(DefaultGridSettings.ShowHiddenColsForSorting);

    for (int i = 1; i <= WorkingCount(); ++i) {
        const TDBExtGridColumn* column = WorkingColumn(i);
        if (!column->Title.TitleButton)
            continue;
        ListRow row = LeftRow(i);
        // The marker alone decides the side: a column that still has a sort index but no marker
        // goes to the available list.
        if (column->Title.SortMarker != smNoneEh) {
            row.SortIndex = column->Title.SortIndex;
            row.Direction = column->Title.SortMarker;
            SortedColumnsGrid->Rows.push_back(row);
        } else {
            AvailableColumnsGrid->Rows.push_back(row);
        }
    }
    OpenLists();
}

TSortManagerForm::~TSortManagerForm() = default;

void TSortManagerForm::buildControls()
{
    ShowHiddenColumnskBox = new TLazyCheckBox(this);
    ShowHiddenColumnskBox->setObjectName(QStringLiteral("ShowHiddenColumnskBox"));
    ShowHiddenColumnskBox->setText(_strShowHidden);
    auto* direction = new TLazyGroupBox(this);
    direction->setTitle(_strDirectionGroup);
    auto* directionLayout = new QHBoxLayout(direction);
    UpButton = new QRadioButton(_strUp, direction);
    UpButton->setObjectName(QStringLiteral("UpButton"));
    DownButton = new QRadioButton(_strDown, direction);
    DownButton->setObjectName(QStringLiteral("DownButton"));
    directionLayout->addWidget(UpButton);
    directionLayout->addWidget(DownButton);
    SortedColumnsGrid->setObjectName(QStringLiteral("SortedColumnsGrid"));
    LayOut(_strParamsGroup, ShowHiddenColumnskBox, _strAvailableGroup, _strSortedGroup, direction, {});

    rz::gridmgr::SetListMenu(SortedColumnsGrid, {acMoveToLeft, acMoveAllToLeft, nullptr, acMoveUp, acMoveDown});
    SortedColumnsGrid->OnDoubleClick = [this](Qt::KeyboardModifiers) { acMoveToLeft->trigger(); };
    lists_.JoinRight = [](ListRow& row) { row.Direction = smUpEh; }; // new sorting columns go ascending
    // The clicked signal comes from the user's press and not from setChecked, so UpdateActions can
    // set the buttons without changing a row.
    connect(UpButton, &QRadioButton::clicked, this, &TSortManagerForm::ChangeOrderDirection);
    connect(DownButton, &QRadioButton::clicked, this, &TSortManagerForm::ChangeOrderDirection);
    SetDesignSize(596, 396, 468, 364);
}

void TSortManagerForm::RefreshRecords(const Variant&, QObject* sender, bool)
{
    const QString t = FindEdit->text().trimmed();
    const bool showHidden = ShowHiddenColumnskBox->isChecked();
    FollowLeftListOrder(sender);
    auto byName = rz::gridmgr::NameSearch(t);
    // The filter is dropped when it would let every row pass. Otherwise both conditions must hold:
    // with the box off, a hidden column stays out even if its name matches. The lambda holds
    // copies, because the list keeps it after this method returns.
    if (!byName && showHidden)
        AvailableColumnsGrid->Filter = nullptr;
    else
        AvailableColumnsGrid->Filter = [byName, showHidden](const ListRow& row) {
            return (!byName || byName(row)) && (showHidden || row.Visible == 1);
        };
    AvailableColumnsGrid->Refresh();
    SortedColumnsGrid->ClearHighlight();
    // Rows are numbered from 1; 0 is passed when the list has no row to make current.
    SortedColumnsGrid->SetCurrentRowNo(SortedColumnsGrid->rowCount() > 0 ? 1 : 0);
    UpdateActions();
    // When a search finds nothing the focus stays where it is, so the user can go on correcting
    // the text.
    if (isVisible() && (t.isEmpty() || AvailableColumnsGrid->rowCount() > 0))
        AvailableColumnsGrid->setFocus();
}

void TSortManagerForm::UpdateActions()
{
    const bool left = AvailableColumnsGrid->ShownCount() > 0;
    const int sortedCount = int(SortedColumnsGrid->Rows.size());
    acMoveToRight->setEnabled(left);
    acMoveAllToRight->setEnabled(left);
    // Removing needs a target: the current row or several highlighted ones. Moving all is looser:
    // with two sorted rows and neither current nor highlighted, acMoveToLeft is off and
    // acMoveAllToLeft is on.
    const bool remove = sortedCount > 0 &&
                        (SortedColumnsGrid->CurrentRow() != nullptr || SortedColumnsGrid->HighlightedCount() > 1);
    acMoveToLeft->setEnabled(remove);
    acMoveAllToLeft->setEnabled(remove || sortedCount > 1);
    const bool any = sortedCount > 0;
    acMoveUp->setEnabled(any);
    acMoveDown->setEnabled(any);
    UpButton->setEnabled(any);
    DownButton->setEnabled(any);
    if (any) {
        // While the flag is up ChangeOrderDirection returns at once, so showing the current row's
        // direction cannot write it to the selected rows. With no current row both buttons end up
        // unchecked.
        updating_ = true;
        const ListRow* current = SortedColumnsGrid->CurrentRow();
        // Exclusive radio buttons cannot both be cleared while one stays in the group.
        UpButton->setAutoExclusive(false);
        DownButton->setAutoExclusive(false);
        UpButton->setChecked(current && current->Direction == smUpEh);
        DownButton->setChecked(current && current->Direction == smDownEh);
        UpButton->setAutoExclusive(true);
        DownButton->setAutoExclusive(true);
        updating_ = false;
    }
}

void TSortManagerForm::ChangeOrderDirection()
{
    if (updating_)
        return;
    const int d = UpButton->isChecked() ? smUpEh : smDownEh;
    SortedColumnsGrid->Freeze();
    const int current = SortedColumnsGrid->CurrentRowNo();
    // The new direction goes to the whole selection, not just the current row. The loop's row is
    // constant, so the list's own row is looked up by its column and changed.
    for (const ListRow& row : SortedColumnsGrid->SelectedRows())
        SortedColumnsGrid->FindColumn(row.Column)->Direction = d;
    SortedColumnsGrid->Unfreeze();
    SortedColumnsGrid->ClearHighlight();
    SortedColumnsGrid->SetCurrentRowNo(current);
    UpdateActions();
}

void TSortManagerForm::Commit()
{
    hide();
    // Every listed column takes part in the sorting exactly as the right-hand list says; a
    // column whose title is no sort button is in neither list and keeps its marker.
    for (const ListRow& row : AvailableColumnsGrid->Rows)
        if (TDBExtGridColumn* column = GridColumn(row.Column)) {
            // Index and marker are cleared together: a marker left behind would put the column
            // back among the sorted ones when the manager is next opened.
            column->Title.SortIndex = 0;
            column->Title.SortMarker = smNoneEh;
        }
    // A copy is sorted, so the list keeps its own order. Rows with the indexes 3, 1, 2 are written
    // to the grid as 1, 2, 3.
    std::vector<ListRow> sorted = SortedColumnsGrid->Rows;
    std::sort(sorted.begin(), sorted.end(), [](const ListRow& a, const ListRow& b) { return a.SortIndex < b.SortIndex; });
    for (const ListRow& row : sorted)
        if (TDBExtGridColumn* column = GridColumn(row.Column)) {
            column->Title.SortIndex = std::int16_t(row.SortIndex);
            column->Title.SortMarker = TSortMarker(row.Direction);
        }
    // Set before close(), so that the result already stands when the closing is handled.
    ExecResult = rz::gridmgr::ManagerAccepted;
    close();
}

int RunSortManager(QWidget* owner, const QString& captionPrefix, TDBExtGrid* grid, int helpContext,
                   bool& closedByReset)
{
    // The shared runner gets the form's class as its template argument; closedByReset is passed by
    // reference, so a value the runner stores there reaches the caller.
    return rz::gridmgr::RunManager<TSortManagerForm>(owner, captionPrefix, grid, helpContext, closedByReset);
}
