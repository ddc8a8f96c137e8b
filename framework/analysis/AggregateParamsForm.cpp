/*
 * Runs the dialog in which the user chooses the columns to group a grid by and the calculations
 * over its columns. The state lives in four row vectors, two of available and two of chosen
 * columns; each has a memory table that a grid displays, and an operation changes the vectors
 * first and then refills the tables from them. Searching and sorting act on the tables of the
 * available lists alone, so a displayed row number there has to be mapped back through the grid
 * column it carries. The controls of the calculation edit the current aggregating row and are
 * refilled whenever that table scrolls, with a flag and a set-aside handler keeping the two
 * directions apart. The caller's column lists are read once at the start and rewritten only on
 * commit, so a cancel leaves them as they were.
 */
#include "framework/analysis/AggregateParamsForm.h"

#include "framework/analysis/Dbaggr.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtColumnCaption.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/pickers/ListWindowParts.h"
#include "framework/pickers/SelectorDragDrop.h"
#include "platform/MemTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

#include <algorithm>

namespace {

// Size of the two text fields, NAME and CAPTION, in the table definitions of the constructor.
constexpr int kNameSize = 100;
// Fields of the four tables.
constexpr int fSortIndex = 0;
// Position of COLUMN in a table record. It has to agree with the field order in the constructor
// and with the value order in rowValues, because Rows() finds the grid column through it.
constexpr int fColumn = 2;

// Gives the record of a row in the field order of the constructor's definitions. COLUMN holds the
// column's index in the source grid, not a pointer: a row numbered 2 named "Price" for grid column
// 5 becomes "2", "Price", "5", and an aggregating row adds its function, caption and 1 or 0 for
// distinct.
QStringList rowValues(const TAggregateParamsForm::TListRow& row, bool aggregating)
{
    QStringList values{QString::number(row.SortIndex), row.Name, QString::number(row.Column->Index())};
    if (aggregating)
        values << QString::number(row.Function) << row.Caption << QString::number(row.Distinct ? 1 : 0);
    return values;
}

// The available lists follow the column manager's order, the grid's order where it gives none.
bool managerBefore(const TAggregateParamsForm::TListRow& a, const TAggregateParamsForm::TListRow& b)
{
    // Rows with sort indexes 3 and 1 come out as 1, 3; two rows that both have index 0 are ordered
    // by their place in the grid.
    if (a.SortIndex != b.SortIndex)
        return a.SortIndex < b.SortIndex;
    return a.Column->Index() < b.Column->Index();
}

bool isAggregating(TAggregateParamsForm::TList list) { return list == TAggregateParamsForm::ltAggregating; }
// The chosen lists keep the user's own order and are neither filtered nor sorted, so for them a
// record number is directly a place in the row vector.
bool isChosen(TAggregateParamsForm::TList list)
{
    return list == TAggregateParamsForm::ltGrouping || list == TAggregateParamsForm::ltAggregating;
}

} // namespace

// The order of the steps matters: the grids bind to the tables as they are created, the actions
// bind to the grids and buttons, and the lists are shown last. The source grid and the two column
// lists are borrowed pointers. The grid is consulted for as long as the dialog works, and the
// lists are written in Commit, so they have to live that long.
TAggregateParamsForm::TAggregateParamsForm(QWidget* owner, TIBDatabase* database, TDBExtGrid* sourceGrid,
                                           TIBQuery* catalogue, TGroupingColumns* groupingColumns,
                                           TAggregatingColumns* aggregatingColumns, const QString& loadPath,
                                           const QString& savePath)
    : TDBExtForm(owner, database != nullptr, database, nullptr, -1, true, nullptr),
      FGroupingColumns(groupingColumns), FAggregatingColumns(aggregatingColumns), FSourceGrid(sourceGrid),
      FCatalogueDataSet(catalogue), FLoadPath(loadPath), FSavePath(savePath)
{
    ExecResult = mrCancel; // closing the window is a cancel
    // A filter object that stores nothing: it only makes the clearing of the search available.
    Filters = new TDBFormFilter(nullptr, false);
    const QList<TMemTable::TFieldDef> fields = {{QStringLiteral("SORT_INDEX"), 10},
                                                {QStringLiteral("NAME"), kNameSize},
                                                {QStringLiteral("COLUMN"), 10}};
    // The loop index is also the TList value, by which tables_, grids_ and rows_ are addressed in
    // parallel.
    for (int i = 0; i < 4; ++i) {
        QList<TMemTable::TFieldDef> defs = fields;
        if (i == ltAggregating)
            defs << TMemTable::TFieldDef{QStringLiteral("FUNCTION"), 10}
                 << TMemTable::TFieldDef{QStringLiteral("CAPTION"), kNameSize}
                 << TMemTable::TFieldDef{QStringLiteral("DISTINCT"), 1};
        tables_[i] = new TMemTable(defs);
    }
    buildWindow();
    buildActions();
    fillLists();
    for (int i = 0; i < 4; ++i)
        show(TList(i), 1);
    // Connected after the first filling, so the handler does not run for it; the direct call that
    // follows puts the calculation controls into their starting state.
    tables_[ltAggregating]->AfterScroll = [this](TIBQuery*) { UpdateCalculationParams(); };
    UpdateCalculationParams();
    UpdateListActions();
    SupportedActions.Add(TDBActionGroup::FilteredView);
    // The dialog opens in the columns to group by, not in their search above them.
    ACToGroupsGrid->setFocus();
}

TAggregateParamsForm::~TAggregateParamsForm()
{
    // The handler goes first, since detaching and deleting the tables must not call back into a
    // form that is being torn down. The grids are child widgets and outlive this body, so each
    // lets go of its table before the table is deleted.
    tables_[ltAggregating]->AfterScroll = nullptr;
    for (int i = 0; i < 4; ++i) {
        grids_[i]->SetDataSet(nullptr);
        delete tables_[i];
    }
}

// ---- The window --------------------------------------------------------------------------------

void TAggregateParamsForm::buildWindow()
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(Dbaggr::_strParamsCaption);
    resize(ScaleValue(615), ScaleValue(412));
    Constraints.MinWidth = ScaleValue(528);
    Constraints.MinHeight = ScaleValue(379);
    setMinimumSize(Constraints.MinWidth, Constraints.MinHeight);

    AggregatePage = new QTabWidget(this);
    AggregatePage->setObjectName(QStringLiteral("AggregatePage"));
    // Both pages have to be built before the drag and drop set-up below, which goes through all
    // four entries of grids_.
    GroupingSheet = buildPage(false);
    AggregatesSheet = buildPage(true);
    AggregatePage->addTab(GroupingSheet, Dbaggr::_strGroupingSheet);
    AggregatePage->addTab(AggregatesSheet, Dbaggr::_strAggregatesSheet);
    AggregatePage->setCurrentIndex(0);
    // Connected only after the tabs are in place: adding the first tab already emits
    // currentChanged, and the search it would start reaches UpdateListActions, whose actions do
    // not exist until buildActions has run.
    connect(AggregatePage, &QTabWidget::currentChanged, this,
            [this] { RunUserAction(this, [this] { RefreshRecords(Variant(), nullptr, true); }); });

    OkButton = new QPushButton(this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    CancelButton = new QPushButton(this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    for (QPushButton* b : {OkButton, CancelButton}) {
        b->resize(ScaleValue(86), ScaleValue(26));
        b->setAutoDefault(false);
    }

    // The first callback answers whether a drop is possible, the second carries it out. Both turn
    // the cursor position into a one-based row: rowAt gives 2 over the third row, passed on as 3,
    // and -1 below the last row, passed on as 0 for "no row".
    auto* dragDrop = new TSelectorDragDrop(
        this,
        [this](QWidget* target, QObject* source) {
            auto* grid = qobject_cast<TDBExtGrid*>(target);
            const QPoint at = grid->viewport()->mapFromGlobal(QCursor::pos());
            return AcceptsDrag(grid, qobject_cast<TDBExtGrid*>(source), grid->rowAt(at.y()) + 1);
        },
        [this](QWidget* target, QObject* source) {
            auto* grid = qobject_cast<TDBExtGrid*>(target);
            const QPoint at = grid->viewport()->mapFromGlobal(QCursor::pos());
            RunUserAction(this, [&] { DropOn(grid, qobject_cast<TDBExtGrid*>(source), grid->rowAt(at.y()) + 1); });
        });
    for (TDBExtGrid* grid : grids_) {
        dragDrop->AddSource(grid);
        dragDrop->AddTarget(grid);
        // Mouse presses in an item view arrive at its viewport, so that is where eventFilter has
        // to listen to learn the row a drag starts from.
        grid->viewport()->installEventFilter(this);
    }
    setFocusProxy(ACToGroupsGrid);
    // Places the controls once now that they all exist; later sizes are handled by resizeEvent.
    layoutPages();
}

// Builds the controls of one page and stores them in the members for that page, so it has to run
// once with false and once with true. Both pages give their search label the same object name,
// which is why layoutPages looks it up inside the page's own group box.
QWidget* TAggregateParamsForm::buildPage(bool aggregating)
{
    auto* page = new QWidget(AggregatePage);
    page->setObjectName(QString::fromLatin1(aggregating ? "AggregatesSheet" : "GroupingSheet"));
    auto* box = new TLazyGroupBox(page);
    box->setObjectName(QString::fromLatin1(aggregating ? "AggregatingGroupBox" : "GroupingGroupBox"));
    box->setTitle(aggregating ? Dbaggr::_strAggregatingBox : Dbaggr::_strGroupingBox);
    (aggregating ? AggregatingGroupBox : GroupingGroupBox) = box;

    auto* findLabel = new QLabel(Dbaggr::_strFindColumn, box);
    findLabel->setObjectName(QStringLiteral("FindLabel"));
    // A lone "%" stands for "no search": search() drops the filter for it, and ClearFilters puts
    // it back.
    auto* findEdit = new QLineEdit(QStringLiteral("%"), box);
    findEdit->setObjectName(QString::fromLatin1(aggregating ? "AggFindEdit" : "GrpFindEdit"));
    findEdit->setToolTip(Dbaggr::_strFindColumnHint);
    (aggregating ? AggFindEdit : GrpFindEdit) = findEdit;

    // Creates a grid inside a titled frame, binds it to the table of the given list and enters it
    // in grids_. The frame has to remain the grid's direct parent, as layoutPages reaches it
    // through parent().
    const auto grid = [this, box](const char* name, const char* boxName, const ResourceString& title, TList list) {
        auto* frame = new TLazyGroupBox(box);
        frame->setObjectName(QString::fromLatin1(boxName));
        frame->setTitle(title);
        auto* g = new TDBExtGrid(frame);
        g->setObjectName(QString::fromLatin1(name));
        g->DefaultSettingsPath = QString::fromLatin1(name);
        g->RecordIdFieldName = QStringLiteral("COLUMN");
        g->UseExtendedScrolling = false;
        // The chosen lists offer no sort marking because their order is itself part of the result:
        // Commit writes the columns out in it.
        g->OptionsEh = isChosen(list) ? 0u : dghAutoSortMarking | dghMultiSortMarking;
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::ExtendedSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Makes a right click emit customContextMenuRequested, to which buildActions attaches the
        // list's menu.
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        g->AddButtonColumn(QStringLiteral("NAME"), Dbaggr::_strNameTitle, Dbaggr::_strNameTitleHint, ScaleValue(200),
                           false);
        g->SetDataSet(tables_[list]);
        grids_[list] = g;
        return g;
    };
    if (aggregating) {
        ACToAggregatesGrid = grid("ACToAggregatesGrid", "ACToAggregatesBox", Dbaggr::_strAllColumnsBox, ltToAggregates);
        AggregatingColumnsGrid =
            grid("AggregatingColumnsGrid", "AggregatingColumnsBox", Dbaggr::_strAggregatingColumnsBox, ltAggregating);
        auto* calc = new TLazyGroupBox(box);
        calc->setObjectName(QStringLiteral("CalculationBox"));
        calc->setTitle(Dbaggr::_strCalculationBox);
        auto* functionLabel = new QLabel(Dbaggr::_strFunctionLabel, calc);
        functionLabel->setObjectName(QStringLiteral("FunctionLabel"));
        FunctionBox = new QComboBox(calc);
        FunctionBox->setObjectName(QStringLiteral("FunctionBox"));
        FunctionBox->setToolTip(Dbaggr::_strFunctionHint);
        auto* nameLabel = new QLabel(Dbaggr::_strColumnNameLabel, calc);
        nameLabel->setObjectName(QStringLiteral("ColumnNameLabel"));
        ColumnNameEdit = new QLineEdit(calc);
        ColumnNameEdit->setObjectName(QStringLiteral("ColumnNameEdit"));
        ColumnNameEdit->setToolTip(Dbaggr::_strColumnNameLabel);
        DistinctBox = new QCheckBox(Dbaggr::_strDistinctCaption, calc);
        DistinctBox->setObjectName(QStringLiteral("DistinctBox"));
        DistinctBox->setToolTip(Dbaggr::_strDistinctHint);
        // The combo box and the edit also emit these signals when code changes them, not just the
        // user. UpdateCalculationParams therefore raises FFillingCalculation while it fills them,
        // and CalculationParamsChange returns early while the flag is up.
        connect(FunctionBox, &QComboBox::currentIndexChanged, this, [this] { CalculationParamsChange(); });
        connect(ColumnNameEdit, &QLineEdit::textChanged, this, [this] { CalculationParamsChange(); });
        connect(DistinctBox, &QCheckBox::clicked, this, [this] { CalculationParamsChange(); });
    } else {
        ACToGroupsGrid = grid("ACToGroupsGrid", "ACToGroupsBox", Dbaggr::_strAllColumnsBox, ltToGroups);
        GroupingColumnsGrid =
            grid("GroupingColumnsGrid", "GroupingColumnsBox", Dbaggr::_strGroupingColumnsBox, ltGrouping);
    }
    // The place in the array fixes a button's role for buildActions and layoutPages: 0 refresh, 1
    // clear the search, 2 add, 3 remove, 4 move up, 5 move down.
    for (int i = 0; i < 6; ++i) {
        auto* b = new QPushButton(box);
        b->setAutoDefault(false);
        b->resize(ScaleValue(26), ScaleValue(26));
        pageButtons_[aggregating ? 1 : 0][i] = b;
    }
    return page;
}

// Needs the grids and buttons of buildWindow. The list operations run through RunUserAction;
// commit and cancel are connected directly and end in SetModalResult.
void TAggregateParamsForm::buildActions()
{
    const auto action = [this](const char* name, const ResourceString& caption, const ResourceString& hint,
                               const QKeySequence& key = {}) {
        QAction* a = CreateDialogAction(this, name, caption, hint, key);
        a->setShortcutContext(Qt::WindowShortcut);
        return a;
    };
    acAddToGrouping = action("acAddToGrouping", Dbaggr::_strAddToGrouping, Dbaggr::_strAddToGroupingHint);
    acRemoveFromGrouping = action("acRemoveFromGrouping", Dbaggr::_strRemoveFromGrouping,
                                  Dbaggr::_strRemoveFromGroupingHint);
    acGrpMoveUp = action("acGrpMoveUp", Dbaggr::_strMoveUp, Dbaggr::_strMoveUpHint);
    acGrpMoveDown = action("acGrpMoveDown", Dbaggr::_strMoveDown, Dbaggr::_strMoveDownHint);
    acAddToAggregating = action("acAddToAggregating", Dbaggr::_strAddToAggregating, Dbaggr::_strAddToAggregatingHint);
    acRemoveFromAggregating = action("acRemoveFromAggregating", Dbaggr::_strRemoveFromAggregating,
                                     Dbaggr::_strRemoveFromAggregatingHint);
    acAggMoveUp = action("acAggMoveUp", Dbaggr::_strMoveUp, Dbaggr::_strMoveUpHint);
    acAggMoveDown = action("acAggMoveDown", Dbaggr::_strMoveDown, Dbaggr::_strMoveDownHint);
    acCommit = action("acCommit", Dbaggr::_strCommit, Dbaggr::_strCommitHint, QKeySequence(Qt::CTRL | Qt::Key_S));
    acCancel = action("acCancel", Dbaggr::_strCancel, Dbaggr::_strCancelHint, QKeySequence(Qt::Key_Escape));
    acHelp = action("acHelp", Dbaggr::_strHelp, Dbaggr::_strHelp, QKeySequence(Qt::Key_F1));

    auto* refresh = new TDBFRefreshRecords(this);
    auto* clear = new TDBFClearFilters(this);
    auto* save = new TDBFSaveSettings(this);
    auto* reset = new TDBFResetSettings(this);
    rz::pickers::AddWindowActions(this, {refresh, clear, save, reset});
    auto* sortManager = new TDBGSortManagerAction(this);
    sortManager->setShortcutContext(Qt::WindowShortcut);
    addAction(sortManager);

    const auto run = [this](QAction* a, auto work) {
        connect(a, &QAction::triggered, this, [this, work] { RunUserAction(this, work); });
    };
    run(acAddToGrouping, [this] { AddToGrouping(); });
    run(acRemoveFromGrouping, [this] { RemoveFromGrouping(); });
    run(acGrpMoveUp, [this] { MoveChosenColumns(-1, false); });
    run(acGrpMoveDown, [this] { MoveChosenColumns(1, false); });
    run(acAddToAggregating, [this] { AddToAggregating(); });
    run(acRemoveFromAggregating, [this] { RemoveFromAggregating(); });
    run(acAggMoveUp, [this] { MoveChosenColumns(-1, true); UpdateListActions(); });
    run(acAggMoveDown, [this] { MoveChosenColumns(1, true); UpdateListActions(); });
    connect(acCommit, &QAction::triggered, this, [this] { Commit(); });
    connect(acCancel, &QAction::triggered, this, [this] { SetModalResult(mrCancel); });

    // The buttons between and beside the lists show pictures only.
    const auto icon = [this](QAction* a, QStyle::StandardPixmap pixmap) { a->setIcon(style()->standardIcon(pixmap)); };
    icon(refresh, QStyle::SP_BrowserReload);
    icon(clear, QStyle::SP_DialogResetButton);
    icon(acAddToGrouping, QStyle::SP_ArrowRight);
    icon(acAddToAggregating, QStyle::SP_ArrowRight);
    icon(acRemoveFromGrouping, QStyle::SP_ArrowLeft);
    icon(acRemoveFromAggregating, QStyle::SP_ArrowLeft);
    for (QAction* a : {acGrpMoveUp, acAggMoveUp})
        icon(a, QStyle::SP_ArrowUp);
    for (QAction* a : {acGrpMoveDown, acAggMoveDown})
        icon(a, QStyle::SP_ArrowDown);
    // Refresh and clear are one action each, bound to a button on both pages; RefreshRecords and
    // ClearFilters pick the search field by the active tab. The other four buttons have separate
    // actions for each page.
    for (int page = 0; page < 2; ++page) {
        QPushButton** b = pageButtons_[page];
        BindPictureButton(b[0], refresh);
        BindPictureButton(b[1], clear);
        BindPictureButton(b[2], page ? acAddToAggregating : acAddToGrouping);
        BindPictureButton(b[3], page ? acRemoveFromAggregating : acRemoveFromGrouping);
        BindPictureButton(b[4], page ? acAggMoveUp : acGrpMoveUp);
        BindPictureButton(b[5], page ? acAggMoveDown : acGrpMoveDown);
    }
    BindActionButton(OkButton, acCommit);
    BindActionButton(CancelButton, acCancel);

    // Double clicks and context menus of the four lists.
    const struct {
        TList list;
        QAction* main;
        QList<QAction*> more;
    } menus[] = {{ltToGroups, acAddToGrouping, {sortManager}},
                 {ltGrouping, acRemoveFromGrouping, {acGrpMoveUp, acGrpMoveDown}},
                 {ltToAggregates, acAddToAggregating, {sortManager}},
                 {ltAggregating, acRemoveFromAggregating, {acAggMoveUp, acAggMoveDown}}};
    // A double click triggers the same action that heads the list's menu: adding on the available
    // lists, removing on the chosen ones.
    for (const auto& m : menus) {
        TDBExtGrid* grid = grids_[m.list];
        QAction* main = m.main;
        connect(grid, &QAbstractItemView::doubleClicked, main, &QAction::trigger);
        auto* menu = new QMenu(this);
        menu->addAction(main);
        menu->addSeparator();
        menu->addActions(m.more);
        // For a scroll area Qt reports this position in viewport coordinates, so it is the
        // viewport, not the grid, that maps it to the screen.
        connect(grid, &QWidget::customContextMenuRequested, this, [grid, menu, sortManager](const QPoint& at) {
            PopupGridMenu(menu, grid, {sortManager}, grid->viewport()->mapToGlobal(at));
        });
    }
}

// ---- The lists ---------------------------------------------------------------------------------

bool TAggregateParamsForm::IsSubQueryExpression(const QString& text)
{
    // A plain text test, not a parser: both words must occur, and FROM must have a blank on either
    // side. "(select name from t)" counts as a subquery, while "EXTRACT(YEAR FROM D)" does not, as
    // it lacks SELECT.
    const QString upper = text.toUpper();
    return upper.contains(QStringLiteral("SELECT")) && upper.contains(QStringLiteral(" FROM "));
}

// Decides whether a column may appear among the available ones. Subquery columns are ruled out
// first; the rest pass unless the source grid has an OnColumnCanShowing handler that refuses them.
bool TAggregateParamsForm::offered(TDBExtGridColumn* column) const
{
    if (IsSubQueryExpression(column->QueryFieldName))
        return false;
    return !FSourceGrid->OnColumnCanShowing || FSourceGrid->OnColumnCanShowing(column);
}

// The sort index taken here is the column manager's and orders the available lists. When the row
// goes into a chosen list, renumber replaces it with its place there.
TAggregateParamsForm::TListRow TAggregateParamsForm::availableRow(TDBExtGridColumn* column) const
{
    TListRow row;
    row.Column = column;
    row.SortIndex = column->MgrSortIndex();
    row.Name = GetColumnMenuCaption(column);
    return row;
}

// Fills the four row vectors from the source grid and the caller's lists. It appends without
// clearing, so it may run only once. With A grouped, B aggregated and C unused, the columns to
// group by are C alone, while those to aggregate are B and C.
void TAggregateParamsForm::fillLists()
{
    const TDBExtGridColumns& columns = FSourceGrid->Columns();
    for (int i = 0; i < columns.Count(); ++i) {
        TDBExtGridColumn* column = columns[i];
        if (!offered(column) || FGroupingColumns->contains(column))
            continue;
        rows_[ltToAggregates].push_back(availableRow(column));
        // An aggregated column is withheld from the grouping candidates only. It remains available
        // for aggregating, since one column may carry several calculations.
        const bool aggregated = std::any_of(FAggregatingColumns->begin(), FAggregatingColumns->end(),
                                            [column](const auto& entry) { return entry->Column == column; });
        if (!aggregated)
            rows_[ltToGroups].push_back(availableRow(column));
    }
    for (TList list : {ltToGroups, ltToAggregates})
        std::stable_sort(rows_[list].begin(), rows_[list].end(), managerBefore);
    // The chosen rows keep the order in which the caller lists them and are not tested with
    // offered().
    for (TDBExtGridColumn* column : *FGroupingColumns) {
        TListRow row = availableRow(column);
        rows_[ltGrouping].push_back(row);
    }
    for (const auto& entry : *FAggregatingColumns) {
        TListRow row = availableRow(entry->Column);
        row.Function = entry->Function;
        row.Caption = entry->Caption;
        row.Distinct = entry->Distinct;
        rows_[ltAggregating].push_back(row);
    }
    renumber(ltGrouping);
    renumber(ltAggregating);
}

// Numbers the rows 1 to n in their present order. Every change to a chosen list ends with this
// call, and MoveChosenColumns relies on the numbers being in step before it starts.
void TAggregateParamsForm::renumber(TList list)
{
    int n = 0;
    for (TListRow& row : rows_[list])
        row.SortIndex = ++n;
}

// Refills a table from its row vector and makes the given one-based record current. The table's
// Filter and SortOrder are not touched here, so an earlier search stays set. Moving the record can
// run AfterScroll, which is why several callers set the handler of the aggregating table aside
// around this call.
void TAggregateParamsForm::show(TList list, int current)
{
    TMemTable* table = tables_[list];
    table->Close();
    table->EmptyTable();
    for (const TListRow& row : rows_[list])
        table->Append(rowValues(row, isAggregating(list)));
    table->Close();
    table->Open();
    // The wanted record is forced into range: with 3 records, 7 becomes 3 and 0 becomes 1. The
    // test for an empty table is required, because std::clamp is undefined when its upper bound is
    // below the lower one.
    const int count = table->RecordCount();
    if (count > 0)
        table->SetRecNo(std::clamp(current, 1, count));
    grids_[list]->ShowCurrentRecord();
}

// Gives the rows in the order the grid shows them, so that a displayed row number can be used as
// an index. An available list has to be rebuilt from the table: if its vector holds A, B, C and
// the table shows C and A after a search and a sort, the result is C, A. The returned rows are
// copies; changes belong in rows_.
std::vector<TAggregateParamsForm::TListRow> TAggregateParamsForm::Rows(TList list) const
{
    if (isChosen(list))
        return rows_[list];
    std::vector<TListRow> shown;
    TMemTable* table = tables_[list];
    if (!table->Active())
        return shown;
    const TDBExtGridColumns& columns = FSourceGrid->Columns();
    for (int r = 0; r < table->FetchedCount(); ++r) {
        // The record names its grid column by index. A column occurs at most once in an available
        // list, so the inner loop adds one row at most.
        TDBExtGridColumn* column = columns[table->RowValue(r, fColumn).ToQVariant().toString().toInt()];
        for (const TListRow& row : rows_[list])
            if (row.Column == column)
                shown.push_back(row);
    }
    return shown;
}

// One-based record number, 0 while the table is closed. The row numbers of selectedRows are
// zero-based, hence the conversions wherever the two meet.
int TAggregateParamsForm::currentRow(TList list) const
{
    return tables_[list]->Active() ? tables_[list]->RecNo() : 0;
}

// Zero-based numbers of the rows an operation applies to. Callers take front() as the topmost row
// and back() as the lowest and erase from the end, so they depend on ascending order.
std::vector<int> TAggregateParamsForm::selectedRows(TList list) const
{
    TDBExtGrid* grid = grids_[list];
    const int count = tables_[list]->Active() ? tables_[list]->FetchedCount() : 0;
    std::vector<int> rows;
    if (grid->SelectionType() == gstAll) {
        for (int r = 0; r < count; ++r)
            rows.push_back(r);
    } else {
        // Row numbers past the fetched records are dropped, as callers index the row vectors with
        // the result.
        for (int r : grid->SelectedRows())
            if (r < count)
                rows.push_back(r);
    }
    // With nothing selected the current record stands in, so the buttons work on the row the user
    // is on. The result is empty only when there is no current record either.
    if (rows.empty() && currentRow(list) > 0)
        rows.push_back(currentRow(list) - 1);
    return rows;
}

void TAggregateParamsForm::selectRows(TList list, const std::vector<int>& rows, int current)
{
    // Both rows and current are zero-based here; a negative current leaves the table on its
    // present record. The old selection is always dropped, even when rows is empty.
    TDBExtGrid* grid = grids_[list];
    grid->clearSelection();
    if (current >= 0) {
        tables_[list]->SetRecNo(current + 1);
        grid->ShowCurrentRecord();
    }
    if (!grid->model() || !grid->selectionModel())
        return;
    for (int r : rows)
        grid->selectionModel()->select(grid->model()->index(r, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Goes through Rows(), because in a searched or sorted list the record number is no index into
// rows_. Null means that there is no current record.
TDBExtGridColumn* TAggregateParamsForm::currentColumn(TList list) const
{
    const std::vector<TListRow> shown = Rows(list);
    const int current = currentRow(list);
    return current > 0 && current <= int(shown.size()) ? shown[std::size_t(current - 1)].Column : nullptr;
}

// Returns to a column after its record number may have shifted. A null column, or one the search
// hides, just leaves the selection cleared and the record unchanged.
void TAggregateParamsForm::goToColumn(TList list, TDBExtGridColumn* column)
{
    grids_[list]->clearSelection();
    const std::vector<TListRow> shown = Rows(list);
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i].Column == column)
            selectRows(list, {}, int(i));
}

// Puts a column back at its place in the managerBefore order: into indexes 1, 3, 5 a column with
// index 4 goes before 5. A column already present is skipped, which matters when several
// aggregating rows of the same column are removed together.
void TAggregateParamsForm::insertAvailable(TList list, TDBExtGridColumn* column)
{
    std::vector<TListRow>& rows = rows_[list];
    if (std::any_of(rows.begin(), rows.end(), [column](const TListRow& r) { return r.Column == column; }))
        return;
    const TListRow row = availableRow(column);
    const auto at = std::upper_bound(rows.begin(), rows.end(), row, managerBefore);
    rows.insert(at, row);
}

void TAggregateParamsForm::removeAvailable(TList list, TDBExtGridColumn* column)
{
    std::vector<TListRow>& rows = rows_[list];
    rows.erase(std::remove_if(rows.begin(), rows.end(), [column](const TListRow& r) { return r.Column == column; }),
               rows.end());
}

// Moves the selected columns into the grouping, after its current row. With A, B, C and B current,
// adding X and Y gives A, B, X, Y, C and B stays current. Without a current row they go to the
// front and the last row becomes current.
void TAggregateParamsForm::AddToGrouping()
{
    TMemTable* available = tables_[ltToGroups];
    if (!available->Active() || available->IsEmpty())
        return;
    const int remembered = available->RecNo();
    const int p = rows_[ltGrouping].empty() ? 0 : currentRow(ltGrouping);
    // Taken before any list changes, since the selected row numbers refer to what the grid shows
    // at this moment.
    const std::vector<TListRow> shown = Rows(ltToGroups);
    std::vector<TListRow> added;
    for (int r : selectedRows(ltToGroups))
        added.push_back(shown[std::size_t(r)]);
    std::vector<TListRow>& grouping = rows_[ltGrouping];
    grouping.insert(grouping.begin() + p, added.begin(), added.end());
    renumber(ltGrouping);
    // A grouped column is offered neither for grouping again nor for aggregating, so it leaves
    // both available lists.
    for (const TListRow& row : added) {
        removeAvailable(ltToGroups, row.Column);
        removeAvailable(ltToAggregates, row.Column);
    }
    show(ltToGroups, remembered);
    grids_[ltToGroups]->clearSelection();
    show(ltToAggregates, currentRow(ltToAggregates));
    show(ltGrouping, p == 0 ? int(grouping.size()) : p);
    UpdateListActions();
}

// Works like AddToGrouping, except that the columns stay in the list they were taken from: adding
// one twice gives two rows, which can have different functions.
void TAggregateParamsForm::AddToAggregating()
{
    TMemTable* available = tables_[ltToAggregates];
    if (!available->Active() || available->IsEmpty())
        return;
    const int remembered = available->RecNo();
    const int p = rows_[ltAggregating].empty() ? 0 : currentRow(ltAggregating);
    const std::vector<TListRow> shown = Rows(ltToAggregates);
    std::vector<TListRow> added;
    for (int r : selectedRows(ltToAggregates)) {
        TListRow row = shown[std::size_t(r)];
        // A new row starts as a plain count under the column's title; the user changes it in the
        // calculation controls.
        row.Function = afCount;
        row.Caption = row.Column->Title.Caption;
        row.Distinct = false;
        added.push_back(row);
    }
    std::vector<TListRow>& aggregating = rows_[ltAggregating];
    aggregating.insert(aggregating.begin() + p, added.begin(), added.end());
    renumber(ltAggregating);
    // A column with a calculation can no longer be grouped by.
    for (const TListRow& row : added)
        removeAvailable(ltToGroups, row.Column);
    // Set aside while the tables are refilled, so the calculation controls do not follow
    // intermediate records. UpdateCalculationParams then fills them once, when the final row is
    // current.
    auto scroll = std::move(tables_[ltAggregating]->AfterScroll);
    show(ltToGroups, currentRow(ltToGroups));
    grids_[ltToAggregates]->clearSelection();
    show(ltToAggregates, remembered);
    show(ltAggregating, p == 0 ? int(aggregating.size()) : p);
    tables_[ltAggregating]->AfterScroll = std::move(scroll);
    UpdateCalculationParams();
    UpdateListActions();
}

// Returns the selected columns to both available lists, the reverse of AddToGrouping.
void TAggregateParamsForm::RemoveFromGrouping()
{
    std::vector<TListRow>& grouping = rows_[ltGrouping];
    if (grouping.empty())
        return;
    // The column is remembered rather than its record number, because the returning columns are
    // inserted between the others and shift the numbers.
    TDBExtGridColumn* remembered = currentColumn(ltToGroups);
    const std::vector<int> selected = selectedRows(ltGrouping);
    if (selected.empty())
        return;
    const int first = selected.front() + 1;
    // From the last row to the first, so that an erase does not shift the rows still to be
    // handled.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        TDBExtGridColumn* column = grouping[std::size_t(*it)].Column;
        insertAvailable(ltToGroups, column);
        insertAvailable(ltToAggregates, column);
        grouping.erase(grouping.begin() + *it);
    }
    renumber(ltGrouping);
    grids_[ltGrouping]->clearSelection();
    // The row that followed the removed ones becomes current, or the last one if none followed.
    // Removing rows 2 and 3 of 5 makes the former row 4 current as record 2; removing row 3 of 3
    // gives record 2.
    show(ltGrouping, int(grouping.size()) < first ? first - 1 : first);
    show(ltToGroups, 1);
    goToColumn(ltToGroups, remembered);
    show(ltToAggregates, currentRow(ltToAggregates));
    UpdateListActions();
}

// Removes calculations, not necessarily columns: the list of columns to aggregate needs no refill,
// since adding a column never took it out.
void TAggregateParamsForm::RemoveFromAggregating()
{
    std::vector<TListRow>& aggregating = rows_[ltAggregating];
    if (aggregating.empty())
        return;
    TDBExtGridColumn* remembered = currentColumn(ltToAggregates);
    const std::vector<int> selected = selectedRows(ltAggregating);
    if (selected.empty())
        return;
    const int first = selected.front() + 1;
    // Collected first and judged after all the erasing. If B has a count and a sum, removing just
    // the count keeps B from the grouping candidates, while removing both brings it back once.
    std::vector<TDBExtGridColumn*> removed;
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        removed.push_back(aggregating[std::size_t(*it)].Column);
        aggregating.erase(aggregating.begin() + *it);
    }
    // A column goes back to the groups only when none of its aggregating rows is left.
    for (TDBExtGridColumn* column : removed)
        if (std::none_of(aggregating.begin(), aggregating.end(),
                         [column](const TListRow& r) { return r.Column == column; }))
            insertAvailable(ltToGroups, column);
    renumber(ltAggregating);
    auto scroll = std::move(tables_[ltAggregating]->AfterScroll);
    grids_[ltAggregating]->clearSelection();
    show(ltAggregating, int(aggregating.size()) < first ? first - 1 : first);
    tables_[ltAggregating]->AfterScroll = std::move(scroll);
    show(ltToGroups, currentRow(ltToGroups));
    goToColumn(ltToAggregates, remembered);
    UpdateCalculationParams();
    UpdateListActions();
}

// Shifts the selected rows of a chosen list by delta places as a block, gaps included. The move is
// made in full or not at all.
void TAggregateParamsForm::MoveChosenColumns(int delta, bool aggregating)
{
    const TList list = aggregating ? ltAggregating : ltGrouping;
    std::vector<TListRow>& rows = rows_[list];
    if (delta == 0 || rows.empty())
        return;
    std::vector<int> selected = selectedRows(list);
    if (selected.empty())
        return;
    const int n = int(rows.size());
    // Tests the row nearest the edge: with rows 2 and 4 selected, -1 is possible, but -2 would
    // take row 2 to place 0 and is refused.
    if (delta < 0 && selected.front() + 1 + delta < 1)
        return;
    if (delta > 0 && selected.back() + 1 + delta > n)
        return;
    // Rows are known by their place before the move (SORT_INDEX), as one column may stand in
    // several aggregating rows.
    const int current = currentRow(list);
    // The vector still carries the numbers of the last renumber, so this one identifies the
    // current row after the swaps have moved it.
    const int currentIndex = current > 0 ? rows[std::size_t(current - 1)].SortIndex : 0;
    // One place at a time, starting from the side the rows move towards. In A, B, C, D with B and
    // C selected, moving up gives B, A, C, D and then B, C, A, D. Starting with C would swap the
    // selected rows with each other.
    for (int step = 0; step < std::abs(delta); ++step) {
        if (delta < 0) {
            for (int& r : selected) {
                std::swap(rows[std::size_t(r - 1)], rows[std::size_t(r)]);
                --r;
            }
        } else {
            for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
                std::swap(rows[std::size_t(*it)], rows[std::size_t(*it + 1)]);
                ++*it;
            }
        }
    }
    // Has to come before renumber, which overwrites the numbers searched for here.
    int newCurrent = -1;
    for (int i = 0; i < n; ++i)
        if (rows[std::size_t(i)].SortIndex == currentIndex)
            newCurrent = i;
    renumber(list);
    auto scroll = std::move(tables_[list]->AfterScroll);
    show(list, newCurrent + 1);
    std::vector<int> marked = selected;
    // The current row is marked along with the moved ones, even if it was not among them; marking
    // a row twice has no further effect.
    if (newCurrent >= 0)
        marked.push_back(newCurrent);
    selectRows(list, marked, newCurrent);
    tables_[list]->AfterScroll = std::move(scroll);
    if (aggregating)
        UpdateCalculationParams();
}

// Allows a drop only between the two lists of one page, or within a chosen list. Rows are
// one-based and 0 means no row: reordering needs at least two rows and a target row other than the
// one the drag began on.
bool TAggregateParamsForm::AcceptsDrag(TDBExtGrid* target, TDBExtGrid* source, int targetRow) const
{
    if (!target || !source)
        return false;
    const auto rowsOf = [this](TList list) { return tables_[list]->Active() ? tables_[list]->RecordCount() : 0; };
    for (auto [available, chosen] : {std::pair{ltToGroups, ltGrouping}, std::pair{ltToAggregates, ltAggregating}}) {
        if (target == grids_[chosen] && source == grids_[available])
            return rowsOf(available) > 0;
        if (target == grids_[chosen] && source == target)
            return rowsOf(chosen) >= 2 && targetRow != 0 && targetRow != FDragStartRow;
        if (target == grids_[available] && source == grids_[chosen])
            return rowsOf(chosen) > 0;
    }
    return false;
}

// Checks the drop again and then runs the operation of the matching button.
void TAggregateParamsForm::DropOn(TDBExtGrid* target, TDBExtGrid* source, int targetRow)
{
    if (!AcceptsDrag(target, source, targetRow))
        return;
    if (target == source) {
        // The distance dragged becomes the shift of the whole selection: from row 4 to row 2 is
        // -2. Drops between lists ignore the target row, as the add operations insert after the
        // current chosen row.
        MoveChosenColumns(targetRow - FDragStartRow, target == grids_[ltAggregating]);
        UpdateListActions();
    } else if (target == grids_[ltGrouping]) {
        AddToGrouping();
    } else if (target == grids_[ltAggregating]) {
        AddToAggregating();
    } else if (target == grids_[ltToGroups]) {
        RemoveFromGrouping();
    } else {
        RemoveFromAggregating();
    }
}

// Enables adding and removing by what the tables hold. Move actions are not handled here;
// MoveChosenColumns itself refuses a move past either end.
void TAggregateParamsForm::UpdateListActions()
{
    const auto hasRows = [this](TList list) { return tables_[list]->Active() && !tables_[list]->IsEmpty(); };
    acAddToGrouping->setEnabled(hasRows(ltToGroups));
    acAddToAggregating->setEnabled(hasRows(ltToAggregates));
    acRemoveFromGrouping->setEnabled(hasRows(ltGrouping));
    acRemoveFromAggregating->setEnabled(hasRows(ltAggregating));
}

// ---- The calculation of an aggregating row -----------------------------------------------------

void TAggregateParamsForm::UpdateCalculationParams()
{
    // The record number can index the row vector directly, since the aggregating table is neither
    // filtered nor sorted.
    const int current = currentRow(ltAggregating);
    const bool none = rows_[ltAggregating].empty() || current < 1;
    // The flag is lowered by the destructor of the local object, so the early return for an empty
    // list clears it too.
    FFillingCalculation = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{FFillingCalculation};
    // Without a row the two entry fields take the button colour as background, to look as disabled
    // as they are.
    const QPalette::ColorRole role = none ? QPalette::Button : QPalette::Base;
    for (QWidget* w : std::initializer_list<QWidget*>{FunctionBox, ColumnNameEdit}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Base, this->palette().color(role));
        w->setPalette(palette);
    }
    FunctionBox->setEnabled(!none);
    ColumnNameEdit->setEnabled(!none);
    if (none) {
        FunctionBox->setCurrentIndex(-1);
        ColumnNameEdit->clear();
        DistinctBox->setChecked(false);
        DistinctBox->setEnabled(false);
        return;
    }
    // A reference to the stored row, which makes the flag essential: the signal of clear() would
    // otherwise set Function to 0 before it is read for the new selection.
    const TListRow& row = rows_[ltAggregating][std::size_t(current - 1)];
    FunctionBox->clear();
    // The choice of functions depends on whether the column's field is numeric, so the list is
    // rebuilt for each row. A stored function beyond its end, such as 4 in a list of 3, is shown
    // as no selection.
    FunctionBox->addItems(AggregateFunctionNames(IsNumericField(FCatalogueDataSet, row.Column->FieldName)));
    FunctionBox->setCurrentIndex(row.Function < FunctionBox->count() ? row.Function : -1);
    ColumnNameEdit->setText(row.Caption);
    DistinctBox->setChecked(row.Distinct);
    // Deviation and error count every value: the distinct flag does not apply to them.
    DistinctBox->setEnabled(row.Function != afDeviation && row.Function != afError);
}

// Writes the controls back into the current aggregating row and its table record. It does nothing
// while UpdateCalculationParams is filling the controls or when there is no row.
void TAggregateParamsForm::CalculationParamsChange()
{
    const int current = currentRow(ltAggregating);
    if (FFillingCalculation || rows_[ltAggregating].empty() || current < 1)
        return;
    TListRow& row = rows_[ltAggregating][std::size_t(current - 1)];
    // An empty selection is index -1 and is stored as function 0, so the row never holds a
    // negative number.
    row.Function = std::max(0, FunctionBox->currentIndex());
    row.Caption = ColumnNameEdit->text().trimmed();
    row.Distinct = DistinctBox->isChecked();
    DistinctBox->setEnabled(row.Function != afDeviation && row.Function != afError);
    // Posting the row moves nothing, yet the table reports a scroll: refilling the controls from
    // the stored, trimmed caption then would take a blank away as soon as it is typed.
    auto scroll = std::move(tables_[ltAggregating]->AfterScroll);
    tables_[ltAggregating]->Edit(rowValues(row, true));
    tables_[ltAggregating]->AfterScroll = std::move(scroll);
}

// ---- Search, commit, hooks ---------------------------------------------------------------------

bool TAggregateParamsForm::AggregatingPageActive() const
{
    // Tab 1 is the aggregates page by the order of the addTab calls in buildWindow.
    return AggregatePage->currentIndex() == 1;
}

void TAggregateParamsForm::SetActivePage(bool aggregating)
{
    // A real change of tab emits currentChanged and so also refreshes the page that comes to the
    // front.
    AggregatePage->setCurrentIndex(aggregating ? 1 : 0);
}

// Applies the search text and the grid's sort marks to the available list of one page. The row
// vector stays complete: hidden columns are still in rows_ and reappear when the search is
// cleared.
void TAggregateParamsForm::search(bool aggregating)
{
    const TList list = aggregating ? ltToAggregates : ltToGroups;
    TMemTable* table = tables_[list];
    TDBExtGrid* grid = grids_[list];
    const QString text = (aggregating ? AggFindEdit : GrpFindEdit)->text().trimmed();
    // Filter and SortOrder are set while the table is closed; the Open below brings the rows back
    // under both.
    table->Close();
    QString& filter = filterTexts_[aggregating ? 1 : 0];
    if (text.isEmpty() || text == QStringLiteral("%")) {
        filter.clear();
        table->Filter = {};
    } else {
        // The same pattern is used twice, for the condition text kept in filterTexts_ and for the
        // predicate by which the table filters.
        const QString pattern = MakeLikePattern(text, TSqlCaseMode::Insensitive, TSqlWildcardMode::Global);
        filter = QStringLiteral("UPPER(NAME) LIKE ") + QuoteSearchText(pattern, TSqlTrimMode::None);
        table->Filter = table->UpperLikeFilter(QStringLiteral("NAME"), pattern);
    }
    // Only the field list is wanted: "ORDER BY NAME DESC" becomes "NAME DESC".
    QString order = grid->GetOrderByClause();
    order.remove(QStringLiteral("ORDER BY "));
    // The rows are kept in SORT_INDEX order already.
    table->SortOrder = order.trimmed();
    table->Open();
    UpdateListActions();
    // After a search without a match the focus stays where it is, so the text can be corrected at
    // once.
    if (isVisible() && !(table->Filter && table->IsEmpty()))
        grid->setFocus();
    if (aggregating)
        UpdateCalculationParams();
}

// Refreshes the active page whatever the arguments are; the key, the sender and the rebuild flag
// are not used.
void TAggregateParamsForm::RefreshRecords(const Variant&, QObject*, bool)
{
    search(AggregatingPageActive());
}

// Resets just the text of the active page. The list itself changes at the next refresh.
void TAggregateParamsForm::ClearFilters()
{
    (AggregatingPageActive() ? AggFindEdit : GrpFindEdit)->setText(QStringLiteral("%"));
}

QString TAggregateParamsForm::GetSettingsPath(bool forSaving)
{
    // An empty save path falls back to the load path, so one path is enough for both.
    return forSaving && !FSavePath.isEmpty() ? FSavePath : FLoadPath;
}

void TAggregateParamsForm::SetSettings(const TDBExtFormSettings& settings)
{
    TDBExtForm::SetSettings(settings);
    // Must follow the base call: whatever flags that leaves, at most the one for the size
    // survives.
    SaveFlags &= sfSize;
}

// Replaces the contents of the caller's lists with the chosen rows, in their displayed order. It
// reads rows_, not the tables, so a search in the available lists has no influence on the result.
void TAggregateParamsForm::Commit()
{
    FGroupingColumns->clear();
    for (const TListRow& row : rows_[ltGrouping])
        FGroupingColumns->append(row.Column);
    FAggregatingColumns->clear();
    for (const TListRow& row : rows_[ltAggregating]) {
        // The caller's list takes ownership of the new entry; the column it points to still
        // belongs to the source grid.
        auto entry = std::make_unique<TAggregatingColumn>();
        entry->Column = row.Column;
        entry->Function = row.Function;
        entry->Caption = row.Caption;
        entry->Distinct = row.Distinct;
        FAggregatingColumns->push_back(std::move(entry));
    }
    SetModalResult(mrOk);
}

void TAggregateParamsForm::SetModalResult(std::int32_t result)
{
    // Recorded before closing, replacing the mrCancel set in the constructor. A result of 0 is
    // recorded but leaves the window open.
    ExecResult = result;
    if (result != 0)
        close();
}

// Notes the one-based row of a press in a chosen list, or 0 below the rows, as the start of a
// possible reordering for AcceptsDrag and DropOn. The available lists cannot be reordered, so
// theirs is not needed. The press is passed on to the base class as usual.
bool TAggregateParamsForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        for (TList list : {ltGrouping, ltAggregating})
            if (watched == grids_[list]->viewport())
                FDragStartRow = grids_[list]->rowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y()) + 1;
    return TDBExtForm::eventFilter(watched, event);
}

void TAggregateParamsForm::resizeEvent(QResizeEvent* event)
{
    TDBExtForm::resizeEvent(event);
    layoutPages();
}

// Computes every position from the form's size, for both pages, including the one behind the other
// tab. It needs the complete set of controls from buildWindow.
void TAggregateParamsForm::layoutPages()
{
    const int margin = ScaleValue(8);
    const int buttonsTop = height() - ScaleValue(34);
    AggregatePage->setGeometry(margin, margin, width() - 2 * margin, buttonsTop - 2 * margin);
    CancelButton->move(width() - margin - CancelButton->width(), buttonsTop);
    OkButton->move(CancelButton->x() - ScaleValue(10) - OkButton->width(), buttonsTop);
    // The two available lists share the width with the chosen ones (s(32) wider, right edge kept
    // beside the move buttons), the add and remove buttons in the gap between them.
    const int pageWidth = std::max(0, AggregatePage->width() - ScaleValue(8));
    const int pageHeight = std::max(0, AggregatePage->height() - ScaleValue(30));
    // At a scale of 1 and a width of 615 this gives 241. The chosen list is then 273 wide and
    // starts at 284, and a 26-pixel button stands at 253, in the gap that begins at 249.
    const int w = (width() - ScaleValue(101)) / 2 - ScaleValue(16);
    for (int page = 0; page < 2; ++page) {
        TLazyGroupBox* box = page ? AggregatingGroupBox : GroupingGroupBox;
        box->setGeometry(ScaleValue(4), ScaleValue(4), pageWidth, pageHeight);
        auto* findLabel = box->findChild<QLabel*>(QStringLiteral("FindLabel"));
        QLineEdit* find = page ? AggFindEdit : GrpFindEdit;
        QPushButton** b = pageButtons_[page];
        findLabel->move(ScaleValue(10), ScaleValue(24));
        find->setGeometry(ScaleValue(110), ScaleValue(20), w - ScaleValue(160), ScaleValue(22));
        b[0]->move(find->geometry().right() + ScaleValue(4), ScaleValue(18));
        b[1]->move(b[0]->geometry().right() + ScaleValue(4), ScaleValue(18));
        TDBExtGrid* available = grids_[page ? ltToAggregates : ltToGroups];
        TDBExtGrid* chosen = grids_[page ? ltAggregating : ltGrouping];
        const int listsTop = ScaleValue(50);
        // The chosen list on the aggregating page gives up this height to the calculation box
        // below it.
        const int calcHeight = page ? ScaleValue(100) : 0;
        const int h = pageHeight - listsTop - ScaleValue(10);
        auto* availableBox = qobject_cast<QWidget*>(available->parent());
        auto* chosenBox = qobject_cast<QWidget*>(chosen->parent());
        availableBox->setGeometry(ScaleValue(8), listsTop, w, h);
        const int chosenWidth = w + ScaleValue(32);
        const int chosenLeft = pageWidth - ScaleValue(34) - chosenWidth;
        chosenBox->setGeometry(chosenLeft, listsTop, chosenWidth, h - calcHeight);
        available->setGeometry(ScaleValue(6), ScaleValue(18), availableBox->width() - ScaleValue(12),
                               availableBox->height() - ScaleValue(24));
        chosen->setGeometry(ScaleValue(6), ScaleValue(18), chosenBox->width() - ScaleValue(12),
                            chosenBox->height() - ScaleValue(24));
        const int availableRight = availableBox->x() + availableBox->width();
        const int gap = availableRight + (chosenLeft - availableRight - b[2]->width()) / 2;
        // The add and remove buttons spread apart as the lists grow taller; on the aggregating
        // page they stand higher.
        const int listHeight = ACToGroupsGrid->height();
        // At a scale of 1, a height of 257 gives m = 55, where the spreading terms are zero, so
        // nothing jumps at the threshold: the tops are 135 and 215. A height of 378 gives m = 110
        // and tops of 168 and 281, so the distance grows from 80 to 113.
        const int m = (listHeight - ScaleValue(135)) * 55 / 121;
        const bool spread = listHeight >= ScaleValue(257);
        const int addTop = spread ? int(m + ScaleValue(80) - (m - ScaleValue(55)) * 0.4) : m + ScaleValue(80);
        const int removeTop =
            spread ? int(addTop + ScaleValue(80) + (m - ScaleValue(55)) * 0.6) : addTop + ScaleValue(80);
        const int raise = page ? ScaleValue(37) : 0;
        b[2]->move(gap, addTop - raise);
        b[3]->move(gap, removeTop - raise);
        // The move buttons stand to the right of the chosen list, at heights taken from the add
        // and remove buttons, and so spread apart with them.
        const int moveLeft = chosenLeft + chosen->x() + chosen->width() + ScaleValue(8);
        b[4]->move(moveLeft, b[2]->y() - (page ? ScaleValue(38) : ScaleValue(50)));
        b[5]->move(moveLeft, b[3]->y() - (page ? ScaleValue(56) : ScaleValue(50)));
        if (page) {
            // The calculation box and its labels have no members of their own and are found by
            // object name, so these names have to match the ones given in buildPage.
            auto* calc = box->findChild<QWidget*>(QStringLiteral("CalculationBox"));
            calc->setGeometry(chosenLeft, chosenBox->geometry().bottom() + ScaleValue(4), chosenBox->width(),
                              calcHeight - ScaleValue(4));
            box->findChild<QLabel*>(QStringLiteral("FunctionLabel"))->move(ScaleValue(10), ScaleValue(22));
            FunctionBox->setGeometry(ScaleValue(110), ScaleValue(18), calc->width() - ScaleValue(118), ScaleValue(22));
            box->findChild<QLabel*>(QStringLiteral("ColumnNameLabel"))->move(ScaleValue(10), ScaleValue(48));
            ColumnNameEdit->setGeometry(ScaleValue(110), ScaleValue(44), calc->width() - ScaleValue(118),
                                        ScaleValue(22));
            DistinctBox->setGeometry(ScaleValue(10), ScaleValue(70), calc->width() - ScaleValue(18), ScaleValue(22));
        }
    }
}
