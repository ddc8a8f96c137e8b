/*
 * Shows the outcome of a grouping over a source grid: the groups in an upper grid and, on demand,
 * the source rows behind the current group in a lower one. RunAggregatePreview creates the window,
 * lets EditParams fill the grouping and aggregating lists, and shows it only when they were
 * accepted. Every statement comes from BuildQueryText, which wraps or extends the source window's
 * SELECT and runs on one of four queries held by LocalDataModule at fixed indexes. Moving through
 * the groups restarts a timer whose tick reads the lower rows again. The focused grid decides what
 * a refresh reads and what counting counts.
 */
#include "framework/analysis/AggregatePreviewForm.h"

#include "framework/analysis/AggregateParamsForm.h"
#include "framework/analysis/DBExtAggregatePreview.h"
#include "framework/analysis/Dbaggr.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/MainButtonsStrip.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/pickers/ListWindowParts.h"
#include "framework/forms/SplitterExtents.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const ResourceString _strCopy{"Dbaggr", "Копіювати"};
const ResourceString _strCopyHint{"Dbaggr", "Копіювати|Копіювати обране в буфер обміну"};

// These are positions in LocalDataModule, set by the order in which createQueries adds its
// queries. Reordering either side alone would put a grid on the wrong statement. kCountIndex has
// to stay the highest, because QueryData takes its presence as proof that all four exist.
constexpr int kAggregatesIndex = 0;
constexpr int kOriginalIndex = 1;
constexpr int kCatalogueIndex = 2;
constexpr int kCountIndex = 3;
// The main buttons' strip, and how much of it goes when they are hidden (not scaled).
constexpr int kButtonsStrip = 38;
// Hiding the buttons gives 31 of the strip's 38 pixels to MainPanel, so 7 remain below it. In a
// window 410 high the panel is 372 high with the buttons and 403 without them.
constexpr int kMainButtonsHeight = 31;
constexpr int kSplitterWidth = 3;

// The preview's queries only read. With rec_version a reader gets the last committed version of a
// row that another transaction is changing, and with nowait a conflict is reported at once instead
// of holding up the window.
const QStringList kReadOnlyTransaction = {QStringLiteral("read"), QStringLiteral("read_committed"),
                                          QStringLiteral("rec_version"), QStringLiteral("nowait")};

// Ends the reading's transaction before closing the query, so that it doesn't stay open until the
// next reading. A query that has no transaction, or an idle one, is just closed.
void commitIfActive(TIBQuery* query)
{
    if (query->Transaction() && query->Transaction()->InTransaction())
        query->Transaction()->Commit();
    query->Close();
}

QString parentText(const QWidget* parent)
{
    // A group box keeps its visible words in title(), a property separate from windowTitle(), so
    // it needs its own branch before the general one.
    if (const auto* box = qobject_cast<const QGroupBox*>(parent))
        return box->title();
    return parent->windowTitle();
}

// The preview moves between its two grids by no command of its own: the result grid takes the
// focus when the groups are read, and Ctrl+L there does nothing.
class TNoDataGridActivation final : public TDBFActivateDataGrid {
public:
    using TDBFActivateDataGrid::TDBFActivateDataGrid;
    void UpdateTarget(QObject*) override { setEnabled(false); }
    void ExecuteTarget(QObject*) override {}
};

} // namespace

// The order of the build steps matters. Buttons and grids must exist before buildActions binds
// actions to them, and the actions before buildMenus adds them to menus. copyOriginalColumns comes
// before prepareCatalogue, which takes its field list from the copied columns, and createQueries
// before it too, since it creates the catalogue query.
TAggregatePreviewForm::TAggregatePreviewForm(const TAggregatePreviewArgs& args)
    : TDBExtForm(args.Owner, args.Database != nullptr, args.Database, nullptr, -1, true, nullptr)
{
    SourceGrid = args.Grid;
    BuildSourceQuery = args.BuildQueryText;
    SourceGridTag = args.QueryKind.Code();
    ApplySourceFilters = args.ApplyFilters;
    SetSourceQueryParams = args.SetQueryParams;
    ExportHook = args.ExportHook;
    ModifyReportHook = args.ModifyReportHook;
    allowCopy_ = args.AllowCopy;
    // True for a connected database with on-disk structure 11 or later. Otherwise, also without a
    // database, the groups can't be counted: their menu has no count command, and
    // originalDataGridFocus offers counting just while the lower grid has the focus.
    GroupCountAvailable = Database && Database->Connected() && Database->OdsMajorVersion() > 10;

    buildWindow();
    buildActions();
    buildMenus();

    acCopy->setVisible(allowCopy_);

    QString caption = Dbaggr::_strPreviewCaption;
    if (SourceGrid && SourceGrid->parentWidget())
        caption += QStringLiteral(" - ") + parentText(SourceGrid->parentWidget()).trimmed();
    setWindowTitle(caption);

    // Without a hook nothing could carry out an export, so the command and its button go away and
    // ParamsButton moves into the gap, 10 pixels left of CloseButton. layoutMainPanel keeps to the
    // same arrangement later by testing whether ExportButton is hidden.
    if (!ExportHook) {
        acDataExportAction->setEnabled(false);
        acDataExportAction->setVisible(false);
        ExportButton->hide();
        ParamsButton->move(CloseButton->x() - 10 - ParamsButton->width(), ParamsButton->y());
    }

    copyOriginalColumns();
    createQueries();
    prepareCatalogue();

    SupportedActions.Add(TDBActionGroup::View).Add<TDBFMainButtonsState>().Add<TDBFModifyReport>();
    if (GroupCountAvailable)
        SupportedActions.Add<TDBFRecordsCount>();
}

// The base class and the child widgets are torn down after this body. The AfterScroll callback
// captures this window and uses its panel and timer, so it is cleared first, and the grids let go
// of their data sets while both sides still exist.
TAggregatePreviewForm::~TAggregatePreviewForm()
{
    ScrollTimer->stop();
    if (TIBQuery* groups = AggregatesQuery())
        groups->AfterScroll = nullptr;
    AggregatesGrid->SetDataSet(nullptr);
    OriginalDataGrid->SetDataSet(nullptr);
}

// ---- The window --------------------------------------------------------------------------------

void TAggregatePreviewForm::buildWindow()
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(ScaleValue(670), ScaleValue(410));
    Constraints.MinHeight = ScaleValue(345);
    setMinimumHeight(Constraints.MinHeight);

    MainPanel = new QWidget(this);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    auto* mainLayout = new QVBoxLayout(MainPanel);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    Splitter = new TLazySplitter(Qt::Vertical, MainPanel);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    Splitter->setHandleWidth(kSplitterWidth);
    rz::forms::KeepPanes(Splitter);
    mainLayout->addWidget(Splitter);

    // Builds the same titled box with a grid for either pane. The grid parameter is a reference to
    // a pointer, so the call itself sets the AggregatesGrid or OriginalDataGrid member, while the
    // box is the return value.
    const auto groupBox = [](QWidget* panel, const char* name, const ResourceString& title, TDBExtGrid*& grid,
                             const char* gridName) {
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(4, 2, 4, 2);
        auto* box = new TLazyGroupBox(panel);
        box->setObjectName(QString::fromLatin1(name));
        box->setTitle(title);
        layout->addWidget(box);
        auto* boxLayout = new QVBoxLayout(box);
        grid = new TDBExtGrid(box);
        grid->setObjectName(QString::fromLatin1(gridName));
        boxLayout->addWidget(grid);
        grid->DefaultSettingsPath = QStringLiteral("Grid");
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        return box;
    };
    AggregatePanel = new QWidget(Splitter);
    AggregatePanel->setObjectName(QStringLiteral("AggregatePanel"));
    DataGroupBox = groupBox(AggregatePanel, "DataGroupBox", Dbaggr::_strAggregatedData, AggregatesGrid, "AggregatesGrid");
    AggregatesGrid->SelectIDFields = true;
    // Titles of two levels share their upper one, as in the source grid; an aggregate's own title
    // wraps rather than being cut, the title row as high as its captions need and its margin.
    AggregatesGrid->UseMultiTitle = true;
    AggregatesGrid->VTitleMargin = ScaleValue(5);
    AggregatesGrid->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));

    OriginalDataPanel = new QWidget(Splitter);
    OriginalDataPanel->setObjectName(QStringLiteral("OriginalDataPanel"));
    OriginalDataPanel->setMinimumHeight(ScaleValue(130));
    OriginalGroupBox =
        groupBox(OriginalDataPanel, "OriginalGroupBox", Dbaggr::_strOriginalData, OriginalDataGrid, "OriginalDataGrid");
    OriginalDataGrid->DynamicQueryFields = true;
    OriginalDataPanel->hide();
    Splitter->setStretchFactor(0, 1);
    Splitter->setStretchFactor(1, 0);
    connect(Splitter, &QSplitter::splitterMoved, this, [this] {
        // A drag of the splitter sets the lower panel's new share of the window.
        SplitterMoved = true;
        // Index 1 is the lower pane. Both the pixel height and its ratio to MainPanel are stored:
        // applyOriginalHeight uses the height, and resizeEvent works out a new height from the
        // ratio.
        originalHeight_ = Splitter->sizes().value(1);
        if (MainPanel->height() > 0)
            OriginalHeightRatio = double(originalHeight_) / MainPanel->height();
        SplitterMoved = false;
    });

    const auto button = [this](const char* name, int width) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->resize(ScaleValue(width), 26);
        b->setAutoDefault(false);
        return b;
    };
    ParamsButton = button("ParamsButton", 97);
    ExportButton = button("ExportButton", 112);
    CloseButton = button("CloseButton", 86);

    ScrollTimer = new QTimer(this);
    ScrollTimer->setObjectName(QStringLiteral("ScrollTimer"));
    // One tick gives one reading. AfterScroll restarts the 250 ms wait at each move, so moves at
    // 0, 100 and 200 ms lead to a single reading at about 450 ms, for the group where the cursor
    // stopped.
    ScrollTimer->setSingleShot(true);
    ScrollTimer->setInterval(250);
    connect(ScrollTimer, &QTimer::timeout, this, [this] { RunUserAction(this, [this] { ScrollTimerTimer(); }); });

    for (TDBExtGrid* grid : {AggregatesGrid, OriginalDataGrid})
        grid->installEventFilter(this);
    originalHeight_ = ScaleValue(185);
    // MainPanel gets its real height here, which the ratio below divides by. Unscaled, that is 185
    // / 372, about 0.497, with the buttons shown.
    layoutMainPanel();
    OriginalHeightRatio = double(originalHeight_) / MainPanel->height();
    setFocusProxy(AggregatesGrid);
}

void TAggregatePreviewForm::buildActions()
{
    acAggregateParams = CreateDialogAction(this, "acAggregateParams", Dbaggr::_strParams, Dbaggr::_strParamsHint, {});
    acClose = CreateDialogAction(this, "acClose", Dbaggr::_strClose, Dbaggr::_strCloseHint, QKeySequence(Qt::Key_Escape));
    acOriginalDataView = CreateDialogAction(this, "acOriginalDataView", Dbaggr::_strOriginalData,
                                            Dbaggr::_strOriginalDataHint, QKeySequence(Qt::CTRL | Qt::Key_D));
    acOriginalDataView->setCheckable(true);
    // The copy runs from the grids' own key (see eventFilter) and from the menus.
    acCopy = new QAction(_strCopy, this);
    acCopy->setObjectName(QStringLiteral("acCopy"));
    acCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    // The shortcut is set so that the menus can show it. Its scope is the widget, because a
    // window-wide Ctrl+C would be taken as a shortcut before the key press reached eventFilter,
    // where the grids' copy is handled.
    acCopy->setShortcutContext(Qt::WidgetShortcut);
    const QString copyHint = _strCopyHint;
    acCopy->setToolTip(copyHint.section(QLatin1Char('|'), 0, 0));
    acCopy->setStatusTip(copyHint.section(QLatin1Char('|'), 1));
    for (QAction* action : {acAggregateParams, acClose, acOriginalDataView})
        action->setShortcutContext(Qt::WindowShortcut);

    acRefreshRecords = new TDBFRefreshRecords(this);
    acRecordsCount = new TDBFRecordsCount(this);
    acSaveSettings = new TDBFSaveSettings(this);
    acResetSettings = new TDBFResetSettings(this);
    acMainButtonsState = new TDBFMainButtonsState(this);
    acModifyReport = new TDBFModifyReport(this);
    acModifyReport->setShortcuts({QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_P),
                                  QKeySequence(Qt::ALT | Qt::CTRL | Qt::SHIFT | Qt::Key_E)});
    acActivateDataGrid = new TNoDataGridActivation(this);
    rz::pickers::AddWindowActions(this, {acRefreshRecords, acRecordsCount, acSaveSettings, acResetSettings,
                                         acMainButtonsState, acModifyReport, acActivateDataGrid});
    acDataExportAction = new TDBGDataExportAction(this);
    // The preview's export is a command of its own words, not the grid's "Експортування".
    acDataExportAction->setText(Dbaggr::_strExport);
    acSortAction = new TDBGSortAction(this);
    acVisibleAction = new TDBGVisibleAction(this);
    acSelRowsCountAction = new TDBGSelRowsCountAction(this);
    acColManagerAction = new TDBGColManagerAction(this);
    acSortManager = new TDBGSortManagerAction(this);
    rz::pickers::AddGridActions(this, nullptr, {acDataExportAction, acSortAction, acVisibleAction, acSelRowsCountAction,
                                                acColManagerAction, acSortManager});

    // The framework's and the grid's commands are known by their names too.
    NameActions({
        {acRefreshRecords, "acRefreshRecords"}, {acRecordsCount, "acRecordsCount"},
        {acSaveSettings, "acSaveSettings"}, {acResetSettings, "acResetSettings"},
        {acMainButtonsState, "acMainButtonsState"}, {acModifyReport, "acModifyReport"},
        {acActivateDataGrid, "acActivateDataGrid"}, {acDataExportAction, "acDataExportAction"},
        {acSortAction, "acSortAction"}, {acVisibleAction, "acVisibleAction"},
        {acSelRowsCountAction, "acSelRowsCountAction"}, {acColManagerAction, "acColManagerAction"},
        {acSortManager, "acSortManager"}});

    BindActionButton(ParamsButton, acAggregateParams);
    BindActionButton(ExportButton, acDataExportAction);
    BindActionButton(CloseButton, acClose);

    connect(acAggregateParams, &QAction::triggered, this, [this] { RunUserAction(this, [this] { EditParams(); }); });
    connect(acClose, &QAction::triggered, this, [this] { close(); });
    connect(acOriginalDataView, &QAction::triggered, this,
            [this](bool checked) { RunUserAction(this, [this, checked] { SetOriginalDataVisible(checked); }); });
    // From a menu the copy takes the lower grid if that has the focus, and the upper one in all
    // other cases.
    connect(acCopy, &QAction::triggered, this, [this] {
        copySelection(OriginalDataGrid->hasFocus() ? OriginalDataGrid : AggregatesGrid);
    });

    if (ExportHook)
        for (TDBExtGrid* grid : {AggregatesGrid, OriginalDataGrid})
            grid->OnDataExport = [this](QObject* sender) { GridDataExport(sender); };
    // The export button takes the focus when it is clicked: the export stays with the grid the
    // clerk was in last, so the button and Ctrl+Alt+E export the same grid.
    acDataExportAction->SetGrid(AggregatesGrid);
}

// Builds both context menus from one pattern. The upper menu starts with the parameters and has
// the count command only if groups can be counted; the lower one always has it, since its rows are
// counted on any database version.
void TAggregatePreviewForm::buildMenus()
{
    const auto menu = [this](const char* name, bool withParams, bool withCount) {
        auto* m = new QMenu(this);
        m->setObjectName(QString::fromLatin1(name));
        if (withParams) {
            m->addAction(acAggregateParams);
            m->addSeparator();
        }
        m->addAction(acCopy);
        m->addAction(acDataExportAction);
        m->addSeparator();
        if (withCount)
            m->addAction(acRecordsCount);
        m->addAction(acSelRowsCountAction);
        m->addSeparator();
        m->addAction(acSortManager);
        m->addAction(acColManagerAction);
        m->addSeparator();
        m->addAction(acOriginalDataView);
        m->addSeparator();
        m->addAction(acRefreshRecords);
        return m;
    };
    AggregatesMenu = menu("AggregatesMenu", true, GroupCountAvailable);
    OriginalDataMenu = menu("OriginalDataMenu", false, true);
    // The export is bound to the last grid all the time (see buildActions), not only for the menu.
    const QList<TDBGActions*> gridActions = {acSelRowsCountAction, acSortManager, acColManagerAction};
    // The handler runs long after this function has returned, so it captures the grid, the menu
    // and the action list by value. exportFrom comes before the popup so that the export entry
    // already points at the grid under the mouse.
    for (auto [grid, m] : {std::pair{AggregatesGrid, AggregatesMenu}, std::pair{OriginalDataGrid, OriginalDataMenu}})
        connect(grid, &QWidget::customContextMenuRequested, this, [this, grid, m, gridActions](const QPoint& at) {
            exportFrom(grid);
            PopupGridMenu(m, grid, gridActions, grid->viewport()->mapToGlobal(at));
        });
}

// Gives the lower grid the look and the columns of the source grid. Both the rows' field list and
// the catalogue's are taken from these columns later, so what is skipped here is missing from
// both. Without a source grid the lower one gets no columns.
void TAggregatePreviewForm::copyOriginalColumns()
{
    if (!SourceGrid)
        return;
    OriginalDataGrid->UseMultiTitle = SourceGrid->UseMultiTitle;
    OriginalDataGrid->VTitleMargin = SourceGrid->VTitleMargin;
    OriginalDataGrid->DefaultQueriedFields = SourceGrid->DefaultQueriedFields;
    OriginalDataGrid->OnGetCellParams = SourceGrid->OnGetCellParams;
    OriginalDataGrid->horizontalHeader()->setDefaultAlignment(SourceGrid->horizontalHeader()->defaultAlignment());
    TDBExtGridColumns& columns = OriginalDataGrid->Columns();
    // Loading is set while the columns are added one by one, and ColumnsChanged then reports them
    // together after it is cleared. Leaving the flag set, or dropping that call, would leave the
    // grid without notice of its new columns.
    columns.Loading = true;
    const TDBExtGridColumns& source = SourceGrid->Columns();
    for (int i = 0; i < source.Count(); ++i) {
        // A column the source window keeps from showing stays out of the rows and the catalogue.
        if (SourceGrid->OnColumnCanShowing && !SourceGrid->OnColumnCanShowing(source[i]))
            continue;
        columns.Add()->Assign(*source[i]);
    }
    columns.Loading = false;
    OriginalDataGrid->ColumnsChanged();
}

// Adds all four queries or, without a database, none. That is why the query getters may return
// null and their callers test for it.
void TAggregatePreviewForm::createQueries()
{
    if (!LocalDataModule || !LocalDataModule->Database())
        return;
    // The order gives the indexes: groups, original rows, catalogue, count. The first two are the
    // ones put into grids and are added with the first argument true.
    for (bool withSource : {true, true, false, false})
        LocalDataModule->AddQuery(withSource, false, 0)->Transaction()->Params() = kReadOnlyTransaction;
    AggregatesGrid->SetDataSet(AggregatesQuery());
    OriginalDataGrid->SetDataSet(OriginalRowsQuery());
    // All four statements are built from the source window's SELECT, so they follow the same
    // master as the source grid's data set.
    if (SourceGrid && SourceGrid->DataSet() && SourceGrid->DataSet()->MasterSource())
        for (TIBQuery* query : {AggregatesQuery(), OriginalRowsQuery(), CatalogueQuery(), CountQuery()})
            query->SetMasterSource(SourceGrid->DataSet()->MasterSource());
    // A move to another group schedules a reading of the lower rows, but only while their panel is
    // open. With the panel hidden, scrolling costs no query; SetOriginalDataVisible reads the rows
    // when the panel is opened.
    AggregatesQuery()->AfterScroll = [this](TIBQuery*) {
        if (!OriginalDataPanel->isHidden()) {
            ScrollTimer->stop();
            ScrollTimer->start();
        }
    };
}

// Sets up the query from which the parameters dialog and BuildAggregateColumns learn about the
// source fields. It is prepared and not opened here: preparing has the server describe the result
// columns without fetching rows, so filters and sorting are left out.
void TAggregatePreviewForm::prepareCatalogue()
{
    if (!LocalDataModule || !LocalDataModule->Database() || !BuildSourceQuery)
        return;
    TIBQuery* catalogue = CatalogueQuery();
    // DynamicQueryFields is off just for this one call of GetQueryFields. It goes back on at once
    // because the lower rows' statements, built later from the same grid, use the dynamic list.
    OriginalDataGrid->DynamicQueryFields = false;
    const QString fields = OriginalDataGrid->GetQueryFields();
    OriginalDataGrid->DynamicQueryFields = true;
    catalogue->SetSQLText(BuildSourceQuery(fields, TOrderBy::Without, TQueryKind::FromCode(SourceGridTag),
                                           TFilterConditions::Without, TJoins::All, QString()));
    try {
        TWaitCursor wait;
        catalogue->Prepare();
    } catch (const EIBError&) {
        // Without the catalogue no function needs a type: only the common ones are offered.
        if (catalogue->Transaction()->InTransaction())
            catalogue->Transaction()->Rollback();
    }
}

namespace {
// The holder's query of that index; null for a preview without a database.
TIBQuery* holderQuery(const TLocalDataModule* holder, int index)
{
    // The count is compared first, so an index past the end gives null just as a missing holder
    // does.
    return holder && holder->QueryCount() > index ? holder->GetQuery(index)->Query() : nullptr;
}
} // namespace

TIBQuery* TAggregatePreviewForm::AggregatesQuery() const { return holderQuery(LocalDataModule, kAggregatesIndex); }
TIBQuery* TAggregatePreviewForm::OriginalRowsQuery() const { return holderQuery(LocalDataModule, kOriginalIndex); }
TIBQuery* TAggregatePreviewForm::CatalogueQuery() const { return holderQuery(LocalDataModule, kCatalogueIndex); }
TIBQuery* TAggregatePreviewForm::CountQuery() const { return holderQuery(LocalDataModule, kCountIndex); }

// ---- Layout ------------------------------------------------------------------------------------

void TAggregatePreviewForm::layoutMainPanel()
{
    const int strip = MainButtonsShown ? kButtonsStrip : kButtonsStrip - kMainButtonsHeight;
    MainPanel->setGeometry(0, 0, width(), std::max(0, height() - strip));
    // The buttons are 26 high and stand centred in the strip of 38, 6 pixels from its top: at 378
    // in a window 410 high. They are placed from right to left with gaps of 10, and a hidden
    // ExportButton takes no place.
    const int top = height() - kButtonsStrip + (kButtonsStrip - 26) / 2;
    int right = width() - ScaleValue(8);
    CloseButton->move(right - CloseButton->width(), top);
    right = CloseButton->x() - 10;
    if (!ExportButton->isHidden()) {
        ExportButton->move(right - ExportButton->width(), top);
        right = ExportButton->x() - 10;
    }
    ParamsButton->move(right - ParamsButton->width(), top);
    applyOriginalHeight();
}

// Gives the lower pane its stored height and the upper one the rest, less the handle: with 372 in
// total and 185 below, 184 remain above. If the window is too low the upper pane gets 0 rather
// than a negative size. While the lower panel is hidden nothing is set, so this has to run again
// when it is shown.
void TAggregatePreviewForm::applyOriginalHeight()
{
    const int total = MainPanel->height();
    if (!OriginalDataPanel->isHidden() && total > 0)
        Splitter->setSizes({std::max(0, total - originalHeight_ - kSplitterWidth), originalHeight_});
}

void TAggregatePreviewForm::SetOriginalPanelHeight(int height)
{
    originalHeight_ = height;
    if (MainPanel->height() > 0)
        OriginalHeightRatio = double(height) / MainPanel->height();
    applyOriginalHeight();
}

void TAggregatePreviewForm::resizeEvent(QResizeEvent* event)
{
    TDBExtForm::resizeEvent(event);
    const int strip = MainButtonsShown ? kButtonsStrip : kButtonsStrip - kMainButtonsHeight;
    // The lower panel keeps its share of the window's height.
    originalHeight_ = int(OriginalHeightRatio * std::max(0, height() - strip));
    layoutMainPanel();
}

void TAggregatePreviewForm::SetShowMainButtons(bool show)
{
    if (show == MainButtonsShown)
        return;
    // The new state must be stored before layoutMainPanel runs, as that reads it to choose the
    // strip's height.
    MainButtonsShown = show;
    if (show) {
        BindActionButton(ParamsButton, acAggregateParams);
        BindActionButton(ExportButton, acDataExportAction);
    }
    ShowMainButtonsStrip(this, {ParamsButton, ExportButton, CloseButton}, show, kMainButtonsHeight);
    layoutMainPanel();
}

// ---- The parameters ----------------------------------------------------------------------------

int TAggregatePreviewForm::EditParams()
{
    const auto params = [](const QString& path) {
        // An empty path stays empty. Appending the suffix to it would turn "no settings" into a
        // key of its own.
        return path.isEmpty() ? QString() : path + QStringLiteral("\\Params");
    };
    const QString loadPath = params(GetSettingsPath(false));
    const QString savePath = params(GetSettingsPath(true));
    int result = 0;
    // A dialog closed by a reset is created anew, so it reads its settings again, and the result
    // it returned is dropped. The QPointer turns null if the dialog is destroyed while it runs, so
    // the test and the delete that follow can't reach a dead object.
    for (;;) {
        QPointer<TAggregateParamsForm> dialog = CreateDBExtForm<TAggregateParamsForm>(
            this, Database, SourceGrid, CatalogueQuery(), &GroupingColumns, &AggregatingColumns, loadPath, savePath);
        result = dialog->Execute();
        const bool reset = dialog && dialog->ClosedByReset;
        delete dialog.data();
        if (!reset)
            break;
    }
    if (result != 1)
        return result;
    // Both result sets belong to the old grouping. They are closed before the grid's columns are
    // replaced, so that no new column meets a row of the old statement.
    for (TIBQuery* query : {OriginalRowsQuery(), AggregatesQuery()})
        if (query)
            query->Close();
    BuildAggregateColumns(AggregatesGrid, GroupingColumns, AggregatingColumns, CatalogueQuery(), GroupByList);
    if (!isVisible()) {
        if (QWidget* owner = OwnerForm())
            PaintPendingUpdates(owner);
    } else {
        PaintPendingUpdates(this);
        RefreshRecords(Variant(), nullptr, true);
    }
    return result;
}

// ---- The statements ----------------------------------------------------------------------------

QString TAggregatePreviewForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                              TFilterConditions, TJoins, const QString&)
{
    if (!BuildSourceQuery)
        return QString();
    const bool withOrder = orderBy == TOrderBy::With;
    // The source SELECT is requested without its ORDER BY. For the groups it goes inside another
    // statement, and for the rows this window appends the lower grid's own order at the end.
    const auto sourceText = [&](const QString& sourceFields, const QString& extra) {
        return BuildSourceQuery(sourceFields, TOrderBy::Without, TQueryKind::FromCode(SourceGridTag),
                                ApplySourceFilters ? TFilterConditions::With : TFilterConditions::Without, TJoins::All,
                                extra);
    };
    if (queryKind.Code() == 0)
        return AggregateQueryText(fields, sourceText(DerivedSourceFields(GroupingColumns, AggregatingColumns), QString()),
                                  GroupByList, withOrder, AggregatesGrid->GetOrderByClause());
    // The condition depends on the group on which AggregatesQuery stands, so this text holds for
    // that group alone. After each move ScrollTimerTimer builds it again and binds the group's
    // values.
    QString text = sourceText(fields, OriginalRowsCondition(GroupingColumns, AggregatesQuery()));
    if (withOrder)
        text += QLatin1Char(' ') + OriginalDataGrid->GetOrderByClause();
    return text;
}

TQueryTextBuilder TAggregatePreviewForm::ownBuilder()
{
    // The builder captures this window, so it may be called only while the preview exists. The
    // same holds for the filler below.
    return [this](const QString& fields, TOrderBy orderBy, TQueryKind kind, TFilterConditions conditions, TJoins joins,
                  const QString& extra) { return BuildQueryText(fields, orderBy, kind, conditions, joins, extra); };
}

TQueryParamsFiller TAggregatePreviewForm::exportParamsFiller()
{
    return [this](TIBQuery* query, TQueryKind kind, const Variant& value1, const Variant& value2) {
        SetExportQueryParams(query, kind, value1, value2);
    };
}

// ---- Reading -----------------------------------------------------------------------------------

bool TAggregatePreviewForm::originalFocused() const
{
    return OriginalDataGrid->hasFocus();
}

void TAggregatePreviewForm::reportDatabaseError(TIBQuery* query, const EIBError& error)
{
    // The failed transaction is rolled back before the error is shown, so it doesn't stay open
    // while a message waits for the user.
    if (query->Transaction() && query->Transaction()->InTransaction())
        query->Transaction()->Rollback();
    ProcessDatabaseError(LocalDataModule, error, 0, this, {}, true);
}

// Reads according to the focus. With the lower grid focused only its rows are read again and the
// groups keep their cursor; otherwise the groups are read and, if the panel is open, the rows of
// the group they open on. The steps go in order: clear the selections, end the old readings, set
// the texts and parameters, then open.
void TAggregatePreviewForm::QueryData(TDBFormFilter*, const Variant&, QObject*, bool)
{
    if (!LocalDataModule || LocalDataModule->QueryCount() <= kCountIndex)
        return;
    const bool original = originalFocused();
    const bool panel = !OriginalDataPanel->isHidden();
    TIBQuery* aggregates = AggregatesQuery();
    TIBQuery* rows = OriginalRowsQuery();
    const auto sourceParams = [this](TIBQuery* query) {
        if (SetSourceQueryParams)
            SetSourceQueryParams(query, TQueryKind::FromCode(SourceGridTag), Variant(ApplySourceFilters),
                                 Variant());
    };
    if (!original)
        AggregatesGrid->clearSelection();
    OriginalDataGrid->clearSelection();
    if (!original)
        commitIfActive(aggregates);
    if (panel)
        commitIfActive(rows);
    if (!original) {
        aggregates->SetSQLText(BuildQueryText(AggregatesGrid->GetQueryFields(), TOrderBy::With, TQueryKind::FromCode(0),
                                              TFilterConditions::With, TJoins::All, QString()));
        sourceParams(aggregates);
    }
    if (panel) {
        rows->SetSQLText(BuildQueryText(OriginalDataGrid->GetQueryFields(), TOrderBy::With, TQueryKind::FromCode(1),
                                        TFilterConditions::With, TJoins::All, QString()));
        sourceParams(rows);
        // A new text leaves no parameter bound: the group's values go in again.
        BindOriginalRowsParams(GroupingColumns, aggregates, rows);
    }
    if (!original) {
        try {
            aggregates->Open();
            // The groups now stand on a row, so the lower rows are read at once instead of after
            // the timer's wait. If that succeeds the rows are active, and the block below doesn't
            // open them a second time.
            ScrollTimerTimer();
        } catch (const EIBError& error) {
            reportDatabaseError(aggregates, error);
        }
    }
    if (panel && !rows->Active()) {
        try {
            rows->Open();
        } catch (const EIBError& error) {
            reportDatabaseError(rows, error);
        }
    }
    // The focus moves to the groups only if there are some to move through and the window is on
    // screen. Through eventFilter this also makes the upper grid the one to export.
    if (!original && aggregates->Active() && !aggregates->IsEmpty() && isVisible())
        AggregatesGrid->setFocus();
}

// Reads the lower rows for the current group. Besides the timer, QueryData and
// SetOriginalDataVisible call it directly, so it stops the timer first: a tick still pending would
// read the same group again. The text is set before the parameters, because a new text drops the
// bound values.
void TAggregatePreviewForm::ScrollTimerTimer()
{
    if (OriginalDataPanel->isHidden() || !OriginalRowsQuery())
        return;
    ScrollTimer->stop();
    TIBQuery* rows = OriginalRowsQuery();
    OriginalDataGrid->clearSelection();
    rows->Close();
    rows->SetSQLText(BuildQueryText(OriginalDataGrid->GetQueryFields(), TOrderBy::With, TQueryKind::FromCode(1),
                                    TFilterConditions::With, TJoins::All, QString()));
    if (SetSourceQueryParams)
        SetSourceQueryParams(rows, TQueryKind::FromCode(SourceGridTag), Variant(ApplySourceFilters), Variant());
    BindOriginalRowsParams(GroupingColumns, AggregatesQuery(), rows);
    try {
        rows->Open();
    } catch (const EIBError& error) {
        reportDatabaseError(rows, error);
    }
}

void TAggregatePreviewForm::SetOriginalDataVisible(bool visible)
{
    // Hidden equal to the wanted visibility means there is something to change; in the other two
    // cases the panel is already as asked.
    if (OriginalDataPanel->isHidden() != visible)
        return;
    // setChecked keeps the menu's mark right when the call comes from LoadSettings. It doesn't
    // emit triggered, so the action's handler isn't run a second time.
    acOriginalDataView->setChecked(visible);
    if (visible) {
        OriginalDataPanel->show();
        applyOriginalHeight();
        // While settings are loaded the window isn't on screen yet and the panel is just opened;
        // the reading started by showEvent then fetches its rows.
        if (isVisible()) {
            PaintPendingUpdates(this);
            ScrollTimerTimer();
        }
    } else {
        OriginalDataPanel->hide();
        // The lower grid may have been the export's target. Once hidden it must not stay so, or
        // the export would run on a closed query.
        exportFrom(AggregatesGrid);
        ScrollTimer->stop();
        if (TIBQuery* rows = OriginalRowsQuery())
            rows->Close();
    }
}

// ---- Counting, export, template ----------------------------------------------------------------

void TAggregatePreviewForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    auto* report = dynamic_cast<TDBFCustomLocalReportAction*>(action);
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || !report)
        return;
    const bool original = originalFocused();
    if ((!GroupCountAvailable && !original) || !CountQuery())
        return;
    TIBQuery* count = CountQuery();
    count->Close();
    if (original) {
        count->SetSQLText(BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without, TQueryKind::FromCode(1),
                                         TFilterConditions::With, TJoins::All, QString()));
        BindOriginalRowsParams(GroupingColumns, AggregatesQuery(), count);
    } else {
        count->SetSQLText(GroupsCountText(BuildQueryText(AggregatesGrid->GetQueryFields(), TOrderBy::Without,
                                                         TQueryKind::FromCode(0), TFilterConditions::With, TJoins::All,
                                                         QString())));
    }
    if (SetSourceQueryParams)
        SetSourceQueryParams(count, TQueryKind::FromCode(SourceGridTag), Variant(ApplySourceFilters), Variant());
    try {
        count->Open();
        // RESULT is the alias given in the COUNT(*) text above; the name has to match for either
        // kind of count.
        const std::int64_t n = count->FieldByName(QStringLiteral("RESULT")).AsInt64();
        report->FormatMessage({Variant::FromInt64(n)});
        count->Transaction()->Commit();
    } catch (const EIBError& error) {
        reportDatabaseError(count, error);
        // After an error the message isn't marked ready, so no number is reported beside the
        // error.
        return;
    }
    report->SetMessageOwner(this);
    report->SetMessageReady(true);
}

// Passes the grid to the source window's export, with tag 0 for the groups and 1 for the original
// rows. The builder receives these same codes as its kind, which is how BuildQueryText picks the
// statement.
void TAggregatePreviewForm::GridDataExport(QObject* sender)
{
    auto* grid = qobject_cast<TDBExtGrid*>(sender);
    if (!ExportHook || !grid)
        return;
    const int tag = grid == OriginalDataGrid ? 1 : 0;
    ExportingOriginalRows = tag != 0;
    // ExportingOriginalRows tells SetExportQueryParams to bind the group's values too. The
    // destructor clears it even if the hook throws; left set, it would have those values bound to
    // a later statement of the groups. The hook has to fill its parameters before it returns.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{ExportingOriginalRows};
    ExportHook(this, grid, ownBuilder(), tag, exportParamsFiller());
}

void TAggregatePreviewForm::SetExportQueryParams(TIBQuery* query, TQueryKind, const Variant&, const Variant&)
{
    if (SetSourceQueryParams)
        SetSourceQueryParams(query, TQueryKind::FromCode(SourceGridTag), Variant(ApplySourceFilters), Variant());
    if (ExportingOriginalRows && query)
        BindOriginalRowsParams(GroupingColumns, AggregatesQuery(), query, true);
}

// The report template is always built on the groups, kind 0, whichever grid has the focus.
void TAggregatePreviewForm::DoOtherAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (actionClass == TDBActionClass(typeid(TDBFModifyReport)) && ModifyReportHook)
        ModifyReportHook(this, AggregatesGrid, ownBuilder(), 0, exportParamsFiller());
}

// ---- Settings ----------------------------------------------------------------------------------

QString TAggregatePreviewForm::GetSettingsPath(bool forSaving)
{
    // Without a path of its own for saving, settings are written to the place they are loaded
    // from.
    if (forSaving && !AggregatePreviewSavePath().isEmpty())
        return AggregatePreviewSavePath();
    return AggregatePreviewLoadPath();
}

void TAggregatePreviewForm::SetSettings(const TDBExtFormSettings& settings)
{
    // The base takes the caller's settings first, and the two lines after it then override them.
    // With AutoDataQuery off, the first reading is left to showEvent.
    TDBExtForm::SetSettings(settings);
    Settings.AutoDataQuery = false;
    SaveFlags = sfSize | sfElements;
}

void TAggregatePreviewForm::LoadSettings(TBaseRegistryController* store)
{
    if (!store)
        return;
    TDBExtForm::LoadSettings(store);
    std::int32_t height = 0;
    // The height is stored unscaled and scaled again here, so a value saved at one display scale
    // suits another. It is set before the panel is shown, and SetOriginalDataVisible then applies
    // it.
    if (store->ValueExists(QStringLiteral("OriginalHeight")) &&
        store->ReadIntegerDef(QStringLiteral("OriginalHeight"), height, 0))
        SetOriginalPanelHeight(ScaleValue(height));
    bool show = false;
    if (store->ReadBoolDef(QStringLiteral("ShowOriginalData"), show, false) && show)
        SetOriginalDataVisible(true);
}

void TAggregatePreviewForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    if (!store || !flags)
        return;
    if (flags & sfSize)
        store->WriteInteger(QStringLiteral("OriginalHeight"), UnscaleValue(originalHeight_));
    if (flags & sfElements)
        store->WriteBool(QStringLiteral("ShowOriginalData"), acOriginalDataView->isChecked());
    TDBExtForm::SaveSettings(flags, store);
}

// ---- Events ------------------------------------------------------------------------------------

void TAggregatePreviewForm::showEvent(QShowEvent* event)
{
    TDBExtForm::showEvent(event);
    // A window can be shown again after being hidden or minimised; the flag limits the automatic
    // reading to the first time.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    RunUserAction(this, [this] { RefreshRecords(Variant(), nullptr, true); });
}

void TAggregatePreviewForm::originalDataGridFocus(bool entered)
{
    // Where groups can be counted, the constructor has added the count command for good. Elsewhere
    // it comes and goes with the lower grid's focus, matching the test in DoLocalReportAction.
    if (GroupCountAvailable)
        return;
    if (entered)
        SupportedActions.Add<TDBFRecordsCount>();
    else
        SupportedActions.Remove<TDBFRecordsCount>();
}

void TAggregatePreviewForm::exportFrom(TDBExtGrid* grid)
{
    // The target is set even without a hook, but then the action isn't updated and stays as the
    // constructor left it, disabled and hidden.
    acDataExportAction->SetGrid(grid);
    if (ExportHook)
        acDataExportAction->Update();
}

bool TAggregatePreviewForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* grid = qobject_cast<TDBExtGrid*>(watched);
    if (grid && (grid == AggregatesGrid || grid == OriginalDataGrid)) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            // The grid's own copy of one cell never runs: the preview copies the chosen rows, or
            // nothing when copying is not allowed.
            if (allowCopy_)
                copySelection(grid);
            return true;
        }
        if (event->type() == QEvent::FocusIn)
            exportFrom(grid);
        if (grid == OriginalDataGrid && event->type() == QEvent::FocusIn)
            originalDataGridFocus(true);
        if (grid == OriginalDataGrid && event->type() == QEvent::FocusOut)
            originalDataGridFocus(false);
    }
    return TDBExtForm::eventFilter(watched, event);
}

// Puts the chosen rows on the clipboard as text, with tabs between cells and line breaks between
// rows, a form that spreadsheets accept. Two rows with two visible columns give two lines with one
// tab each. Hidden columns are left out, and the cells carry the text as displayed, in the model's
// column order.
void TAggregatePreviewForm::copySelection(TDBExtGrid* grid)
{
    if (!allowCopy_ || !grid->model())
        return;
    QAbstractItemModel* model = grid->model();
    QList<int> rows = grid->SelectedRows();
    // When everything is selected the row list is built from the model instead of being taken from
    // SelectedRows.
    if (grid->SelectionType() == gstAll) {
        rows.clear();
        for (int r = 0; r < model->rowCount(); ++r)
            rows << r;
    }
    // With nothing selected, the row under the cursor is copied.
    if (rows.isEmpty() && grid->currentIndex().isValid())
        rows << grid->currentIndex().row();
    QStringList lines;
    for (int row : rows) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            if (!grid->isColumnHidden(column))
                cells << model->index(row, column).data(Qt::DisplayRole).toString();
        lines << cells.join(QLatin1Char('\t'));
    }
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

// ---- The whole analysis ------------------------------------------------------------------------

void RunAggregatePreview(const TAggregatePreviewArgs& args)
{
    auto* source = qobject_cast<TDBExtForm*>(args.Owner);
    if (source)
        source->BeginAction();
    const auto finish = [&] {
        if (args.Owner)
            PaintPendingUpdates(args.Owner);
        if (source)
            source->EndAction();
    };
    try {
        for (;;) {
            QPointer<TAggregatePreviewForm> form;
            {
                TWaitCursor wait;
                form = CreateDBExtForm<TAggregatePreviewForm>(args);
            }
            // Deletes the form at the end of each pass, also when an exception leaves the loop, so
            // the form is gone before finish runs. If it was destroyed earlier the QPointer is
            // null, and deleting null does nothing.
            struct Free {
                QPointer<TAggregatePreviewForm>& form;
                ~Free() { delete form.data(); }
            } free{form};
            bool again = false;
            // The parameters are asked for before the preview is shown, and anything but 1 ends
            // the analysis without showing it. A preview closed by a reset starts the loop over
            // with a new form, and so with empty lists and the parameters dialog again.
            if (form->EditParams() == 1) {
                form->Execute();
                again = form && form->ClosedByReset;
            }
            if (!again)
                break;
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}
