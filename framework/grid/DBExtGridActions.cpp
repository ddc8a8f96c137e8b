/*
 * Carries out the commands a user gives to a data grid: menus for sorting and for showing columns,
 * a count of the chosen rows, the column and sort managers, and the window's own export and
 * summary handlers. One table describes each command by its texts, an enabling test and an execute
 * function, and a generic action looks its entry up by kind. An action works on the grid it is
 * bound to, otherwise on the grid that holds the focus. Choices that affect sorting set markers on
 * the columns and then call the grid's ApplySortMarking. The grid's title menu is built once with
 * fixed item positions and must be prepared for a column before it is popped up.
 */
#include "framework/grid/DBExtGridActions.h"

#include "framework/grid/DBExtCellParamsEditor.h"
#include "framework/grid/DBExtColumnCaption.h"

#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtColumnsManager.h"
#include "framework/grid/DBExtSortManager.h"
#include "framework/grid/Dbga.h"
#include "framework/foundation/Windowservice.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <stdexcept>

// Both runners are variables that the commands read at the moment they execute, so assigning
// another function replaces the dialog for later calls. An empty one turns its command into a
// no-op, since runManager returns before it touches the window.
TGridManagerRunner ShowColumnsManager = RunColumnsManager;
TGridManagerRunner ShowSortManager = RunSortManager;

namespace {

// An action without data yields 0, which is also the index of the first column, so a tag has to be
// set before a handler relies on it.
int tagOf(const QAction* action) { return action->data().isValid() ? action->data().toInt() : 0; }

// The first data window among the grid's owners.
TDBExtForm* windowOf(QObject* grid)
{
    // The walk starts at the parent, so the grid itself is never tested, and a null grid gives
    // null. A grid outside any data window gives null too, which callers take as having no actions
    // to bracket and nothing to refresh.
    for (QObject* o = grid ? grid->parent() : nullptr; o; o = o->parent())
        if (auto* form = qobject_cast<TDBExtForm*>(o))
            return form;
    return nullptr;
}

// Replaces the menu's items with the ones fill adds; a placeholder keeps it from being empty
// while it is rebuilt.
void rebuildMenu(QMenu* menu, const std::function<void()>& fill)
{
    QAction* placeholder = menu->addAction(QString());
    // The loop walks a copy of the action list, so taking actions out of the menu does not disturb
    // it.
    for (QAction* a : menu->actions())
        if (a != placeholder) {
            // Each action is detached first and deleted only when this menu is its parent; one
            // owned by another object stays alive with that owner.
            menu->removeAction(a);
            if (a->parent() == menu)
                delete a;
        }
    fill();
    menu->removeAction(placeholder);
    delete placeholder;
}

// Applies the same two conditions as executeSort does to each column, so the Sort command is
// enabled just when its menu would list at least one column. The two must change together.
bool hasSortableColumn(const TDBExtGrid* grid)
{
    const auto& columns = grid->Columns();
    for (int i = 0; i < columns.Count(); ++i)
        if (columns[i]->Title.TitleButton && (columns[i]->Visible() || grid->Options.ShowHiddenColsForSorting))
            return true;
    return false;
}

// The title of the window the grid stands in, read as the manager opens (a register sets its
// title after its grids are built). A child control has no title of its own, so the grid's parent
// panel would give the manager a caption of its suffix alone.
QString managerCaptionPrefix(const TDBExtGrid* grid, const QWidget* form)
{
    if (!form)
        form = grid->window();
    return form->windowTitle();
}

// Runs a manager dialog between the window's BeforeAction and AfterAction, again while it is
// closed by a reset; after OK the window queries again and returns to the current record.
void runManager(const TGridManagerRunner& runner, TDBExtGrid* grid, int helpContext)
{
    if (!runner)
        return;
    TDBExtForm* form = windowOf(grid);
    if (form)
        form->BeginAction();
    // Read once before the loop, so a dialog opened again after a reset keeps the same caption
    // prefix.
    const QString prefix = managerCaptionPrefix(grid, form);
    int result = 0;
    bool closedByReset = false;
    do {
        // Cleared before each run because the runner reports a reset through this reference; a
        // value left from the previous run would open the dialog again without end.
        closedByReset = false;
        try {
            result = runner(GetMainForm(), prefix, grid, helpContext, closedByReset);
        } catch (...) {
            if (form)
                form->EndAction();
            throw;
        }
        if (form)
            form->EndAction();
    } while (closedByReset);
    // Only the result of the last run counts. Without a data window there is nothing to query
    // again, so an accepted dialog ends here.
    if (form && result == QDialog::Accepted) {
        PaintPendingUpdates(form);
        Variant id;
        // The id is taken before the refresh, while the grid still stands on the user's record; it
        // tells RefreshRecords which record to return to.
        grid->GetRecordId(id);
        form->RefreshRecords(id, grid, true);
    }
}

} // namespace

// Adds the three marker choices to the menu, with the one matching the column's current marker
// checked. The check is a snapshot, so callers build the items anew each time the menu is
// prepared. The handler gets the clicked action and reads the marker from its data. The items
// belong to owner, or to the menu when owner is null.
void BuildSortMenuItems(QMenu* parent, const TDBExtGridColumn* column,
                        const std::function<void(QAction*)>& handler, QObject* owner)
{
    struct Item { const ResourceString& caption; const ResourceString& hint; TSortMarker marker; };
    const Item items[] = {{Dbga::_strUpSortCaption, Dbga::_strUpSortHint, smUpEh},
                          {Dbga::_strDownSortCaption, Dbga::_strDownSortHint, smDownEh},
                          {Dbga::_strUnsortedCaption, Dbga::_strUnsortedHint, smNoneEh}};
    for (const Item& item : items) {
        auto* a = new QAction(QString(item.caption), owner ? owner : parent);
        a->setStatusTip(item.hint);
        a->setToolTip(item.hint);
        a->setData(int(item.marker));
        a->setCheckable(true);
        a->setChecked(column->Title.SortMarker == item.marker);
        a->setEnabled(true);
        // The action is also the context of its connection, so the connection ends with the action
        // and the captured pointer is not used after it.
        if (handler)
            QObject::connect(a, &QAction::triggered, a, [handler, a] { handler(a); });
        parent->addAction(a);
    }
}

// --- TDBGActions ------------------------------------------------------------------------------

namespace {
TLiveActions<TDBGActions>& LiveGridActions()
{
    // Created on first use, so it exists before the first action inserts itself, whatever the
    // order in which static objects are set up.
    static TLiveActions<TDBGActions> actions;
    return actions;
}

void UpdateGridActions() { LiveGridActions().UpdateAll(); }
} // namespace

TDBGActions::TDBGActions(QObject* owner) : TTargetedAction(owner)
{
    // The static initializer runs once, at the first grid action created, so one update pass
    // covers all live actions however many are created later.
    static const bool registered = [] {
        TDBFCustomAction::AddUpdatePass(UpdateGridActions);
        return true;
    }();
    (void)registered;
    LiveGridActions().Insert(this);
    connect(this, &QAction::triggered, this, [this] {
        // The target is resolved at the trigger and not when the action is created, so one unbound
        // action serves whichever grid has the focus.
        QObject* target = CurrentTarget();
        if (!target || !HandlesTarget(target))
            return;
        try {
            // The enabled state may date from an earlier update or another grid, so it is computed
            // again for this target and decides whether the command runs.
            UpdateTarget(target);
            if (isEnabled())
                ExecuteTarget(target);
        } catch (const std::exception& error) {
            // The message ends the exception here, because an exception must not travel out of a
            // slot through Qt's event loop.
            ShowErrorMessage(windowOf(target), error);
        }
    });
}

TDBGActions::~TDBGActions() { LiveGridActions().Erase(this); }

QObject* TDBGActions::CurrentTarget() const
{
    // A bound grid wins over the focus. This matters while a popup menu is open or the focus has
    // moved to another grid.
    if (grid_)
        return grid_.data();
    // The walk goes up from the focused widget, so an editor open in a cell still leads to its
    // grid. The nearest enclosing grid is taken.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto* grid = qobject_cast<TDBExtGrid*>(w))
            return grid;
    return nullptr;
}

TDBExtGrid* TDBGActions::Grid() const { return grid_.data(); }

void TDBGActions::SetGrid(TDBExtGrid* grid)
{
    if (grid_.data() != grid)
        grid_ = grid;
}

bool TDBGActions::HandlesTarget(QObject* target) const
{
    return target && (target == grid_.data() || qobject_cast<TDBExtGrid*>(target));
}

TDBExtGrid* TDBGActions::GetTargetGrid(QObject* target) const { return qobject_cast<TDBExtGrid*>(target); }

void TDBGActions::setTexts(const QString& caption, const QString& hint, const QString& shortCut)
{
    setText(caption);
    setToolTip(hint);
    setStatusTip(hint);
    // PortableText reads key names in their language-independent form, so the text must not use
    // translated key names. An empty text removes the shortcut.
    setShortcut(shortCut.isEmpty() ? QKeySequence() : QKeySequence(shortCut, QKeySequence::PortableText));
}

// --- The commands ----------------------------------------------------------------------------

namespace {

// Fills the menu attached as ActionComponent with one submenu per sortable column and an item that
// clears all markers. It does not pop the menu up, and does nothing when no menu is attached. The
// action stays bound to this grid afterwards.
void executeSort(TDBGActions& action, TDBExtGrid* grid)
{
    auto* menu = qobject_cast<QMenu*>(action.ActionComponent);
    if (!menu)
        return;
    action.SetGrid(grid);
    // The menu can outlive the grid, so the handlers keep a guarded pointer and do nothing once
    // the grid is gone.
    QPointer<TDBExtGrid> g(grid);
    auto handler = [g](QAction* clicked) {
        if (!g)
            return;
        auto& columns = g->Columns();
        // Tag -1 belongs to the item that clears the sorting; other tags are marker values, with
        // the column index kept in a separate property.
        if (tagOf(clicked) == -1) {
            for (int i = 0; i < columns.Count(); ++i)
                columns[i]->Title.SortMarker = smNoneEh;
        } else {
            const int index = clicked->property("rzColumn").toInt();
            // The columns may have changed since the menu was built, so the stored index is
            // checked against the current count.
            if (index < 0 || index >= columns.Count())
                return;
            // The other columns keep their markers, unlike a title click without Ctrl, so a sort
            // over several columns can be put together from this menu one choice at a time.
            columns[index]->Title.SortMarker = TSortMarker(tagOf(clicked));
        }
        g->ApplySortMarking();
    };
    rebuildMenu(menu, [&] {
        auto& columns = grid->Columns();
        for (int i = 0; i < columns.Count(); ++i) {
            TDBExtGridColumn* column = columns[i];
            if (!column->Visible() && !grid->Options.ShowHiddenColsForSorting)
                continue;
            if (!column->Title.TitleButton)
                continue;
            QMenu* sub = menu->addMenu(GetColumnMenuCaption(column));
            sub->menuAction()->setData(i);
            BuildSortMenuItems(sub, column, handler, sub);
            // The data slot of these items already holds the marker, so the column index travels
            // in this property, which the handler above reads under the same name.
            for (QAction* a : sub->actions())
                a->setProperty("rzColumn", i);
        }
        menu->addSeparator();
        // Parented to the menu, so the next rebuildMenu deletes it together with its connection.
        auto* off = new QAction(QString(Dbga::_strFullUnsortedCaption), menu);
        off->setToolTip(Dbga::_strFullUnsortedHint);
        off->setStatusTip(Dbga::_strFullUnsortedHint);
        off->setData(-1);
        QObject::connect(off, &QAction::triggered, off, [handler, off] { handler(off); });
        menu->addAction(off);
    });
}

bool anyColumnCanBeHidden(const TDBExtGrid& grid)
{
    for (int i = 0; i < grid.Columns().Count(); ++i)
        if (grid.Columns()[i]->CanBeHide())
            return true;
    return false;
}

// Fills the attached menu with a checkable item per column, checked when the column is visible.
// Columns that cannot be hidden are listed but disabled, so the menu still shows the whole set.
void executeVisible(TDBGActions& action, TDBExtGrid* grid)
{
    auto* menu = qobject_cast<QMenu*>(action.ActionComponent);
    if (!menu)
        return;
    action.SetGrid(grid);
    QPointer<TDBExtGrid> g(grid);
    rebuildMenu(menu, [&] {
        auto& columns = grid->Columns();
        for (int i = 0; i < columns.Count(); ++i) {
            TDBExtGridColumn* column = columns[i];
            // Without a handler each column is listed; with one, the window can keep a column out
            // of the menu altogether.
            if (grid->OnColumnCanShowing && !grid->OnColumnCanShowing(column))
                continue;
            auto* a = new QAction(GetColumnMenuCaption(column), menu);
            a->setCheckable(true);
            a->setChecked(column->Visible());
            a->setEnabled(column->CanBeHide());
            a->setData(i);
            QObject::connect(a, &QAction::triggered, a, [g, a] {
                if (!g)
                    return;
                const int index = tagOf(a);
                if (index < 0 || index >= g->Columns().Count())
                    return;
                TDBExtGridColumn* column = g->Columns()[index];
                // Toggles the column's own state, not the item's check mark, so the result is
                // right even if visibility changed after the menu was built.
                column->SetVisible(!column->Visible());
                // With dynamic query fields a column just shown may have no data in the current
                // result, so the query has to run again. Hiding a column needs no new data and
                // skips this.
                if (g->DynamicQueryFields && column->Visible())
                    g->ApplySortMarking();
            });
            menu->addAction(a);
        }
    });
}

bool selectsRows(const TDBExtGrid& grid)
{
    return grid.selectionMode() == QAbstractItemView::MultiSelection
           || grid.selectionMode() == QAbstractItemView::ExtendedSelection;
}

void showSelectedRowsCount(TDBGActions&, TDBExtGrid* grid)
{
    // The whole list chosen holds every row of the data set, those not yet fetched too.
    qsizetype rows = grid->SelectedRows().size();
    if (grid->SelectionType() == gstAll) {
        // The count may have to reach the database. The inner block ends the wait cursor before
        // the message box opens.
        TWaitCursor wait(crHourGlass);
        TIBQuery* data = grid->DataSet();
        rows = data ? data->RecordCount() : 0;
    }
    // The resource text carries a printf-style mark, but it is replaced as plain text, so no
    // format function depends on the argument's type.
    const QString text = QString(Dbga::_strSelRowsCountMsg).replace("%u", QString::number(rows));
    ShowMessageBox(GetOwnerForm(grid), text, 0x40);
}

bool sortsByMarkers(const TDBExtGrid& grid) { return grid.OptionsEh & dghAutoSortMarking; }

// What one command is: its texts, when it is enabled for a grid, and what it does there.
struct TDBGCommand {
    TDBGCommandKind Kind;
    // References, so building the table does not read the strings; they are read when an action is
    // created.
    const ResourceString& Caption;
    const ResourceString& Hint;
    const ResourceString& ShortCut;
    // Plain function pointers: the lambdas in the table can capture nothing, so whatever a command
    // needs must come from the action or the grid.
    bool (*Enabled)(const TDBExtGrid& grid);
    void (*Execute)(TDBGActions& action, TDBExtGrid* grid);
};

// Entries are found by Kind, so their order is free. A new kind needs an entry here, otherwise
// creating its action throws.
const TDBGCommand kCommands[] = {
    {TDBGCommandKind::Sort, Dbga::_strSortingCaption, Dbga::_strSortingHint, Dbga::_strSortingShortCut,
     [](const TDBExtGrid& grid) { return sortsByMarkers(grid) && hasSortableColumn(&grid); }, executeSort},
    {TDBGCommandKind::Visible, Dbga::_strVisibleCaption, Dbga::_strVisibleHint, Dbga::_strVisibleShortCut,
     anyColumnCanBeHidden, executeVisible},
    {TDBGCommandKind::SelRowsCount, Dbga::_strSelRowsCountCaption, Dbga::_strSelRowsCountHint,
     Dbga::_strSelRowsCountShortCut, selectsRows, showSelectedRowsCount},
    {TDBGCommandKind::ColManager, Dbga::_strColManagerCaption, Dbga::_strColManagerHint, Dbga::_strColManagerShortCut,
     [](const TDBExtGrid&) { return true; },
     [](TDBGActions& action, TDBExtGrid* grid) { runManager(ShowColumnsManager, grid, action.HelpContext); }},
    {TDBGCommandKind::SortManager, Dbga::_strSortManagerCaption, Dbga::_strSortManagerHint,
     Dbga::_strSortManagerShortCut, sortsByMarkers,
     [](TDBGActions& action, TDBExtGrid* grid) { runManager(ShowSortManager, grid, action.HelpContext); }},
    {TDBGCommandKind::DataExport, Dbga::_strDataExportCaption, Dbga::_strDataExportHint, Dbga::_strDataExportShortCut,
     [](const TDBExtGrid& grid) { return bool(grid.OnDataExport); },
     [](TDBGActions&, TDBExtGrid* grid) {
         // Tested again although the enabling test did so, because ExecuteTarget can be called
         // directly, without that test.
         if (grid->OnDataExport)
             grid->OnDataExport(grid);
     }},
    {TDBGCommandKind::DataAggregate, Dbga::_strDataAggregateCaption, Dbga::_strDataAggregateHint,
     Dbga::_strDataAggregateShortCut, [](const TDBExtGrid& grid) { return bool(grid.OnDataAggregate); },
     [](TDBGActions&, TDBExtGrid* grid) {
         if (grid->OnDataAggregate)
             grid->OnDataAggregate(grid);
     }},
};

const TDBGCommand& commandOf(TDBGCommandKind kind)
{
    for (const TDBGCommand& command : kCommands)
        if (command.Kind == kind)
            return command;
    throw std::logic_error("grid command without a description");
}

} // namespace

TDBGCommandAction::TDBGCommandAction(QObject* owner, TDBGCommandKind kind) : TDBGActions(owner), kind_(kind)
{
    // Texts are set once, at creation. A kind missing from the table throws here, so the gap shows
    // when the action is created and not at its first use.
    const TDBGCommand& command = commandOf(kind);
    setTexts(command.Caption, command.Hint, command.ShortCut);
}

void TDBGCommandAction::UpdateTarget(QObject* target)
{
    const TDBExtGrid* grid = GetTargetGrid(target);
    // A target that is not a grid disables the command, and the table's test is then never called
    // with a null grid.
    setEnabled(grid && commandOf(kind_).Enabled(*grid));
}

void TDBGCommandAction::ExecuteTarget(QObject* target)
{
    // The enabling test is not repeated here; the trigger handler of the base class makes it
    // before calling.
    if (TDBExtGrid* grid = GetTargetGrid(target))
        commandOf(kind_).Execute(*this, grid);
}

// --- Title menu -------------------------------------------------------------------------------

std::function<void(QWidget*, TDBExtGrid*, TDBExtGridColumn*)> ShowColumnParams =
    [](QWidget* owner, TDBExtGrid* grid, TDBExtGridColumn* column) {
        RunCellParams(owner, grid ? grid->DataSet() : nullptr, column);
    };

namespace {

// Twelve characters long, and the readers take the one character after them: function value 3
// gives "pmnuAgregate3", and mid(12, 1) gives "3". Renaming it to another length breaks them, and
// function values must stay below 10.
const char* const kSummaryName = "pmnuAgregate";

QAction* addItem(QMenu* menu, const QString& caption, const QString& hint)
{
    QAction* a = menu->addAction(caption);
    a->setToolTip(hint);
    a->setStatusTip(hint);
    return a;
}

} // namespace

QMenu* CreateGridTitleMenu(TDBExtGrid* grid)
{
    // Owned by the grid. The numbers at the right are positions in the action list, separators
    // included; PrepareGridTitleMenu and the icon code below address items by them, so an item
    // added or moved means changing both.
    auto* menu = new QMenu(grid);
    QPointer<TDBExtGrid> g(grid);
    auto summary = [menu, g](const ResourceString& caption, const ResourceString& hint, TColumnSummaryFunction f) {
        QAction* a = addItem(menu, caption, hint);
        // The function goes into the object name because the data slot is needed for the column
        // index, which changes with each title the menu opens on.
        a->setObjectName(QString(kSummaryName) + QString::number(int(f)));
        QObject::connect(a, &QAction::triggered, a, [g, a] {
            if (g)
                g->ShowColumnSummary(tagOf(a), TColumnSummaryFunction(a->objectName().mid(12, 1).toInt()));
        });
    };
    summary(Dbga::_strColumnSummaCaption, Dbga::_strColumnSummaHint, csfSum);            // 0
    menu->addSeparator();                                                                 // 1
    summary(Dbga::_strColumnMinCaption, Dbga::_strColumnMinHint, csfMin);                // 2
    summary(Dbga::_strColumnMaxCaption, Dbga::_strColumnMaxHint, csfMax);                // 3
    menu->addSeparator();                                                                 // 4
    summary(Dbga::_strColumnAvgCaption, Dbga::_strColumnAvgHint, csfAvg);                // 5
    summary(Dbga::_strColumnStdDevCaption, Dbga::_strColumnStdDevHint, csfStdDev);       // 6
    menu->addSeparator();                                                                 // 7
    QAction* params = addItem(menu, Dbga::_strColumnParamsCaption, Dbga::_strColumnParamsHint); // 8
    QObject::connect(params, &QAction::triggered, params, [g, params] {
        if (!g || !ShowColumnParams)
            return;
        const int index = tagOf(params);
        if (index < 0 || index >= g->Columns().Count())
            return;
        RunBetweenActions(dynamic_cast<TDBExtForm*>(GetOwnerForm(g)),
                          [g, index] { ShowColumnParams(GetOwnerForm(g), g, g->Columns()[index]); });
    });
    menu->addSeparator();                                                                 // 9
    // Left empty here; its items depend on the column's current marker and are added when the menu
    // is prepared.
    QMenu* sorting = menu->addMenu(QString(Dbga::_strSortingCaption));                   // 10
    sorting->menuAction()->setToolTip(Dbga::_strSortingHint);
    auto* sortManager = new TDBGSortManagerAction(menu);                                  // 11
    QObject::connect(sortManager, &QAction::triggered, sortManager, [g, sortManager] {
        if (g)
            sortManager->ExecuteTarget(g);
    });
    menu->addAction(sortManager);
    menu->addSeparator();                                                                 // 12
    QAction* hide = addItem(menu, Dbga::_strHideColumnCaption, Dbga::_strHideColumnHint); // 13
    QObject::connect(hide, &QAction::triggered, hide, [g, hide] {
        const int index = tagOf(hide);
        if (g && index >= 0 && index < g->Columns().Count())
            g->Columns()[index]->SetVisible(false);
    });
    auto* colManager = new TDBGColManagerAction(menu);                                    // 14
    QObject::connect(colManager, &QAction::triggered, colManager, [g, colManager] {
        if (g)
            colManager->ExecuteTarget(g);
    });
    menu->addAction(colManager);
    // Pictures from the grid's image list; the style greys them on disabled items.
    const QList<QAction*> items = menu->actions();
    const rz::forms::TImageList& images = grid->TitleMenuImages();
    // The positions are the first summary, the column parameters, the sort manager and the column
    // manager.
    items[0]->setIcon(images.value(0));
    items[8]->setIcon(images.value(1));
    items[11]->setIcon(images.value(2));
    items[14]->setIcon(images.value(3));
    return menu;
}

void PrepareGridTitleMenu(TDBExtGrid* grid, QMenu* menu, int k)
{
    const QList<QAction*> items = menu->actions();
    // A menu with another number of items, or an index outside the columns, is left untouched,
    // because the fixed positions below would not fit it.
    if (items.size() != 15 || k < 0 || k >= grid->Columns().Count())
        return;
    TDBExtGridColumn* column = grid->Columns()[k];
    const bool numeric = grid->IsSummaryColumn(k);
    // The handlers made with the menu read the column from this tag, so one menu serves all
    // columns. Without this step they would act on the column of the previous popup, or on column
    // 0.
    for (QAction* a : items)
        a->setData(k);
    for (int i : {0, 2, 3, 5, 6}) {
        const int f = items[i]->objectName().mid(12, 1).toInt();
        // Each function has one bit in the mask. With a mask of 5, function 2 tests 5 & 4 and is
        // shown, while function 1 tests 5 & 2 and is hidden. A column without summaries hides all
        // five items, and QMenu then collapses the separators left next to each other.
        items[i]->setVisible(numeric && (column->SummaryFunctions & (1u << f)));
    }
    items[8]->setVisible(column->Title.ParamsMenu && column->Title.ParamsMenuItems != 0);
    QMenu* sorting = items[10]->menu();
    // The old items belong to this submenu, so clear() deletes them along with their handlers for
    // the previous column.
    sorting->clear();
    QPointer<TDBExtGrid> g(grid);
    BuildSortMenuItems(sorting, column, [g, k](QAction* clicked) {
        // The index was valid when the menu was prepared, but columns may have been removed since.
        if (!g || k >= g->Columns().Count())
            return;
        g->Columns()[k]->Title.SortMarker = TSortMarker(tagOf(clicked));
        g->ApplySortMarking();
    }, sorting);
    // The submenu needs both a title that acts as a sort button and marker sorting on the grid;
    // the sort manager below needs only the latter.
    items[10]->setEnabled(column->Title.TitleButton && (grid->OptionsEh & dghAutoSortMarking));
    items[11]->setEnabled(grid->OptionsEh & dghAutoSortMarking);
    items[13]->setEnabled(column->CanBeHide());
}

void PopupGridMenu(QMenu* menu, TDBExtGrid* grid, const QList<TDBGActions*>& actions, const QPoint& at)
{
    QList<QPointer<TDBGActions>> bound;
    for (TDBGActions* action : actions) {
        action->SetGrid(grid);
        // Updated after the binding and before the popup, so the items open with the state that
        // fits this grid and not the focused one.
        action->Update();
        // Held as guarded pointers, since an action may be destroyed before the delayed unbinding
        // runs.
        bound << action;
    }
    // The command of the menu runs after the menu hides; the binding ends after it.
    QObject::connect(
        menu, &QMenu::aboutToHide, menu,
        [menu, bound] {
            QTimer::singleShot(0, menu, [bound] {
                for (const QPointer<TDBGActions>& action : bound)
                    if (action)
                        action->SetGrid(nullptr);
            });
        },
        Qt::SingleShotConnection);
    // popup() returns at once, without waiting for a choice, which is why the bindings are
    // released from aboutToHide and not after this call. The single-shot connection keeps handlers
    // from piling up when the same menu is shown again.
    menu->popup(at);
}
