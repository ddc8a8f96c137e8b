/*
 * Fills two lists from a working copy of a grid's columns, one with the hidden columns and one
 * with the shown ones, and writes the user's choices back to the grid on accept. The constructor
 * builds the controls, sorts the columns into the lists and then opens them. While the dialog is
 * open, moves change only list rows, and the cell parameters dialog is handed a working column.
 * Commit runs writeBack, which first brings the working copy in line with the lists, then works
 * out the column order and copies everything to the grid.
 */
#include "framework/grid/DBExtColumnsManager.h"

#include "framework/grid/DBExtCellParamsEditor.h"
#include "framework/grid/DBExtColumnCaption.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Windowservice.h"
#include "platform/SysUtils.h"

#include <QAction>

#include <algorithm>

using rz::gridmgr::ColumnList;
using rz::gridmgr::ListRow;

const ResourceString _strColumnsManagerTitleSuffix{"DBExtColumnsManager", " - менеджер стовпців"};
// %1 takes the menu caption of the working column whose grid column is gone.
const ResourceString _strColumnLeftGrid{"DBExtColumnsManager", "Стовпця \"%1\" вже немає в списку даних"};

namespace rz::gridmgr {
CellParamsRunner ShowCellParams = RunCellParams;
}

namespace {

const ResourceString _strParamsGroup{"DBExtColumnsManager", "Параметри стовпців"};
const ResourceString _strAvailableGroup{"DBExtColumnsManager", "Перелік прихованих стовпців"};
const ResourceString _strVisibleGroup{"DBExtColumnsManager", "Перелік відображуваних стовпців"};
const ResourceString _strMoveToRight{"DBExtColumnsManager", "Додати до відображуваних"};
const ResourceString _strMoveToRightHint{"DBExtColumnsManager", "Додати стовпець до переліку відображуваних"};
const ResourceString _strMoveToLeft{"DBExtColumnsManager", "Вилучити з відображуваних"};
const ResourceString _strMoveToLeftHint{"DBExtColumnsManager", "Вилучити стовпець з переліку відображуваних"};
const ResourceString _strMoveAllToRight{"DBExtColumnsManager", "Додати всі до відображуваних"};
const ResourceString _strMoveAllToRightHint{"DBExtColumnsManager", "Додати всі стовпці до переліку відображуваних"};
const ResourceString _strMoveAllToLeft{"DBExtColumnsManager", "Вилучити всі з відображуваних"};
const ResourceString _strMoveAllToLeftHint{"DBExtColumnsManager",
                                           "Вилучити всі можливі стовпці з переліку відображуваних"};
const ResourceString _strCommitHint{"DBExtColumnsManager", "Прийняти встановлені параметри стовпців"};
const ResourceString _strProperties{"DBExtColumnsManager", "Параметри"};
const ResourceString _strPropertiesHint{"DBExtColumnsManager", "Параметри відображення стовпця"};

// ManagerTexts is filled by position and holds references, so the order here must follow its
// fields and the strings must outlive every dialog.
const rz::gridmgr::ManagerTexts texts{_strColumnsManagerTitleSuffix, _strMoveToRight, _strMoveToRightHint, _strMoveToLeft,
                                      _strMoveToLeftHint, _strMoveAllToRight, _strMoveAllToRightHint, _strMoveAllToLeft,
                                      _strMoveAllToLeftHint, _strCommitHint};

// Each dialog keeps a reference to this object, not a copy, so a path set later also reaches a
// dialog that already exists.
rz::gridmgr::ManagerPaths paths;

} // namespace

void SetColumnsManagerLoadPath(const QString& path) { paths.Load = path; }
void SetColumnsManagerSavePath(const QString& path) { paths.Save = path; }

TColumnsManagerForm::TColumnsManagerForm(QWidget* owner, const QString& captionPrefix, TDBExtGrid* grid,
                                         int helpContext)
    : ManagerForm(owner, captionPrefix, grid, helpContext, false, texts, paths), VisibleColumnsGrid(rightList_)
{
    // Comes before the filling: it gives the lists their callbacks and creates the actions that
    // UpdateMoveActions switches.
    buildControls();
    int shown = 0;
    for (int i = 1; i <= WorkingCount(); ++i) {
        // A column the grid's callback refuses goes into neither list, so the user can't touch it
        // and writeBack leaves its place and working visibility alone.
        if (grid_->OnColumnCanShowing && !grid_->OnColumnCanShowing(grid_->Columns()[i - 1]))
            continue;
        ListRow row = LeftRow(i);
        if (WorkingColumn(i)->Visible()) {
            // Numbers count shown columns only: with columns 1 and 3 visible and 2 hidden, the
            // rows get SortIndex 1 and 2 but keep Column 1 and 3.
            row.SortIndex = ++shown;
            VisibleColumnsGrid->Rows.push_back(row);
        } else {
            AvailableColumnsGrid->Rows.push_back(row);
        }
    }
    // Until the first search the hidden list keeps the order its rows were appended in.
    AvailableColumnsGrid->Order = ColumnList::Key::Appended;
    OpenLists();
}

TColumnsManagerForm::~TColumnsManagerForm() = default;

void TColumnsManagerForm::buildControls()
{
    acProperties = rz::gridmgr::MakeAction(this, _strProperties, _strPropertiesHint, QKeySequence(Qt::Key_F7));
    acProperties->setObjectName(QStringLiteral("acProperties"));
    connect(acProperties, &QAction::triggered, this, [this] { if (acProperties->isEnabled()) ShowProperties(); });
    PropertiesButton = rz::gridmgr::ActionButton(this, acProperties);
    VisibleColumnsGrid->setObjectName(QStringLiteral("VisibleColumnsGrid"));
    LayOut(_strParamsGroup, nullptr, _strAvailableGroup, _strVisibleGroup, nullptr, {PropertiesButton});

    rz::gridmgr::SetListMenu(VisibleColumnsGrid,
                             {acMoveToLeft, acMoveAllToLeft, nullptr, acMoveUp, acMoveDown, nullptr, acProperties});
    // Both gestures go through the actions, so a double click does nothing while the matching
    // action is disabled.
    VisibleColumnsGrid->OnDoubleClick = [this](Qt::KeyboardModifiers modifiers) {
        (modifiers & Qt::ControlModifier ? acMoveToLeft : acProperties)->trigger();
    };
    // A column that may not be hidden stays shown, without a word.
    lists_.MayLeave = [this](const ListRow& row) { return WorkingColumn(row.Column)->CanBeHide(); };
    SetDesignSize(560, 400, 458, 294);
}

void TColumnsManagerForm::RefreshRecords(const Variant&, QObject* sender, bool)
{
    const QString t = FindEdit->text().trimmed();
    AvailableColumnsGrid->Filter = rz::gridmgr::NameSearch(t);
    FollowLeftListOrder(sender);
    AvailableColumnsGrid->Refresh();
    // Must precede UpdateMoveActions, which counts the highlighted rows to decide whether removal
    // is possible.
    VisibleColumnsGrid->ClearHighlight();
    UpdateMoveActions();
    // When a search text finds nothing, the focus is left where it is, so the user can go on
    // correcting the text.
    if (isVisible() && (t.isEmpty() || AvailableColumnsGrid->rowCount() > 0))
        AvailableColumnsGrid->setFocus();
}

void TColumnsManagerForm::UpdateMoveActions()
{
    // Counts the rows that pass the search, so a search without matches disables both add actions
    // even if hidden columns exist.
    const bool hidden = AvailableColumnsGrid->ShownCount() > 0;
    const int shownCount = int(VisibleColumnsGrid->Rows.size());
    acMoveToRight->setEnabled(hidden);
    acMoveAllToRight->setEnabled(hidden);
    const ListRow* current = VisibleColumnsGrid->CurrentRow();
    // One current row must itself be hideable; with several highlighted no check is made here,
    // since MayLeave holds back the fixed ones during the move. With three shown columns and a
    // fixed one current, "remove" is off but "remove all" stays on.
    const bool remove = shownCount > 0 && ((current && WorkingColumn(current->Column)->CanBeHide()) ||
                                           VisibleColumnsGrid->HighlightedCount() > 1);
    acMoveToLeft->setEnabled(remove);
    acMoveAllToLeft->setEnabled(remove || shownCount > 1);
    acProperties->setEnabled(shownCount > 0);
}

// The dialog gets the working column, so its changes reach the grid only through writeBack.
void TColumnsManagerForm::ShowProperties()
{
    const ListRow* current = VisibleColumnsGrid->CurrentRow();
    if (!current || !rz::gridmgr::ShowCellParams)
        return;
    rz::gridmgr::ShowCellParams(this, grid_ ? grid_->DataSet() : nullptr, WorkingColumn(current->Column));
}

void TColumnsManagerForm::writeBack()
{
    const int count = WorkingCount();
    // Goes over Rows, not the filtered view, so hidden columns that the search leaves out are
    // written too.
    for (const ListRow& row : AvailableColumnsGrid->Rows)
        WorkingColumn(row.Column)->SetVisible(false);
    std::vector<ListRow> shown = VisibleColumnsGrid->Rows;
    // Rows has no order of its own; the user's order is in SortIndex alone.
    std::sort(shown.begin(), shown.end(), [](const ListRow& a, const ListRow& b) { return a.SortIndex < b.SortIndex; });
    for (const ListRow& row : shown)
        WorkingColumn(row.Column)->SetVisible(true);

    // The shown columns take the places they held among themselves, in the shown order; the
    // hidden ones and those left out of the dialog keep theirs.
    std::vector<int> order(static_cast<std::size_t>(count));
    // Starts with every column in its own place; order maps a place from 0 to a working column
    // from 1.
    for (int i = 0; i < count; ++i)
        order[std::size_t(i)] = i + 1;
    std::vector<int> places;
    for (const ListRow& row : shown)
        places.push_back(row.Column - 1);
    std::sort(places.begin(), places.end());
    // Example with five columns, shown in the order 4, 1, 3: the sorted places are 0, 2, 3, so
    // order becomes 4, 2, 1, 3, 5, and columns 2 and 5 stay put.
    for (std::size_t k = 0; k < places.size(); ++k)
        order[std::size_t(places[k])] = shown[k].Column;

    TDBExtGridColumns& target = grid_->Columns();
    for (int i = 0; i < count; ++i) {
        const int column = order[std::size_t(i)];
        const TDBExtGridColumn* source = WorkingColumn(column);
        // Looked up anew for each column, because earlier moves shift positions and column - 1 no
        // longer tells where it stands in the grid.
        TDBExtGridColumn* g = GridColumn(column);
        if (!g)
            throw Exception(QString(_strColumnLeftGrid).arg(GetColumnMenuCaption(source)));
        target.Move(g, i);
        g->SetVisible(source->Visible());
        g->Alignment = source->Alignment;
        g->Color = source->Color;
        g->SetWidth(source->Width());
        g->DisplayFormat = source->DisplayFormat;
        g->AutoFitColWidth = source->AutoFitColWidth;
        g->WordWrap = source->WordWrap;
        g->DynProps = source->DynProps;
    }
}

void TColumnsManagerForm::Commit()
{
    hide();
    PushCursor(crHourGlass);
    bool failed = false;
    QString failure;
    try {
        writeBack();
    } catch (const std::exception& error) {
        failed = true;
        failure = ErrorMessage(error);
    }
    // The normal cursor is back before any message box opens, on the failing path as well.
    PopCursor();
    // What was written before an error stays in the grid, and the dialog still ends accepted
    // (the window then queries what the grid now holds); the user learns what failed.
    if (failed)
        ShowMessageBox(this, failure, MB_OK | MB_ICONERROR);
    ExecResult = rz::gridmgr::ManagerAccepted;
    close();
}

int RunColumnsManager(QWidget* owner, const QString& captionPrefix, TDBExtGrid* grid, int helpContext,
                      bool& closedByReset)
{
    // Any result other than ManagerAccepted comes back as QDialog::Rejected.
    return rz::gridmgr::RunManager<TColumnsManagerForm>(owner, captionPrefix, grid, helpContext, closedByReset);
}
