#pragma once
// The preview of the data analysis of one grid of a list window: the parameters dialog first,
// then, modally over the list window, one row per group in the result grid and, in a lower panel
// on demand, the source rows of the current group, read a quarter of a second after the user
// stops moving in the result grid. It counts groups or the rows of a group, hands either grid to
// the source window's export, and keeps its size, its main buttons and the height and visibility
// of the lower panel. It never knows a table: every statement wraps the source window's own.
#include "framework/analysis/AggregatePreviewArgs.h"
#include "framework/analysis/AggregateQuery.h"
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"

#include <QString>

class QAction;
class QMenu;
class QPushButton;
class QSplitter;
class QTimer;
class TIBQuery;

class TAggregatePreviewForm : public TDBExtForm {
    Q_OBJECT
public:
    explicit TAggregatePreviewForm(const TAggregatePreviewArgs& args);
    ~TAggregatePreviewForm() override;

    // Runs the parameters dialog (again after a reset of its state); 1 when accepted, which
    // rebuilds the result columns and, in a shown window, reads the data again.
    int EditParams();
    void SetOriginalDataVisible(bool visible);

    // The source.
    TDBExtGrid* SourceGrid = nullptr;
    TQueryTextBuilder BuildSourceQuery;
    int SourceGridTag = 0;
    bool ApplySourceFilters = true;
    TQueryParamsFiller SetSourceQueryParams;
    TGridDataHook ExportHook;
    TGridDataHook ModifyReportHook;

    // The aggregation parameters.
    TGroupingColumns GroupingColumns;
    TAggregatingColumns AggregatingColumns;
    QString GroupByList;

    bool GroupCountAvailable = false;
    double OriginalHeightRatio = 0;
    bool SplitterMoved = false;
    bool ExportingOriginalRows = false;

    QWidget* MainPanel = nullptr;
    QSplitter* Splitter = nullptr;
    QWidget* AggregatePanel = nullptr;
    TLazyGroupBox* DataGroupBox = nullptr;
    TDBExtGrid* AggregatesGrid = nullptr;
    QWidget* OriginalDataPanel = nullptr;
    TLazyGroupBox* OriginalGroupBox = nullptr;
    TDBExtGrid* OriginalDataGrid = nullptr;
    QPushButton* ParamsButton = nullptr;
    QPushButton* ExportButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QTimer* ScrollTimer = nullptr;
    QMenu* AggregatesMenu = nullptr;
    QMenu* OriginalDataMenu = nullptr;

    QAction* acAggregateParams = nullptr;
    QAction* acClose = nullptr;
    QAction* acOriginalDataView = nullptr;
    QAction* acCopy = nullptr;
    TDBFCustomAction* acRefreshRecords = nullptr;
    TDBFRecordsCount* acRecordsCount = nullptr;
    TDBFCustomAction* acSaveSettings = nullptr;
    TDBFCustomAction* acResetSettings = nullptr;
    TDBFCustomAction* acMainButtonsState = nullptr;
    TDBFCustomAction* acModifyReport = nullptr;
    TDBFCustomAction* acActivateDataGrid = nullptr;
    TDBGActions* acDataExportAction = nullptr;
    TDBGActions* acSortAction = nullptr;
    TDBGActions* acVisibleAction = nullptr;
    TDBGActions* acSelRowsCountAction = nullptr;
    TDBGActions* acColManagerAction = nullptr;
    TDBGActions* acSortManager = nullptr;

    // The four queries of the data holder: the groups, the rows of a group, the field catalogue
    // (prepared, never opened) and the count.
    TIBQuery* AggregatesQuery() const;
    TIBQuery* OriginalRowsQuery() const;
    TIBQuery* CatalogueQuery() const;
    TIBQuery* CountQuery() const;

    // The lower panel's height as the window keeps it (on the screen).
    int OriginalPanelHeight() const { return originalHeight_; }
    void SetOriginalPanelHeight(int height);
    bool MainButtonsVisible() const { return MainButtonsShown; }

    // Reads the rows of the current group (the scroll timer's work).
    void ScrollTimerTimer();
    void GridDataExport(QObject* sender);
    void SetExportQueryParams(TIBQuery* query, TQueryKind kind, const Variant& value1, const Variant& value2);

    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    QString GetSettingsPath(bool forSaving) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;
    void SetSettings(const TDBExtFormSettings& settings) override;
    void SetShowMainButtons(bool show) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    void buildActions();
    void buildMenus();
    void copyOriginalColumns();
    void createQueries();
    void prepareCatalogue();
    void layoutMainPanel();
    void applyOriginalHeight();
    void reportDatabaseError(TIBQuery* query, const class EIBError& error);
    void copySelection(TDBExtGrid* grid);
    bool originalFocused() const;
    void originalDataGridFocus(bool entered);
    // Binds the export to the grid the clerk is in (or was in last).
    void exportFrom(TDBExtGrid* grid);
    TQueryTextBuilder ownBuilder();
    TQueryParamsFiller exportParamsFiller();

    bool allowCopy_ = true;
    bool shownOnce_ = false;
    int originalHeight_ = 185;
};

// The whole analysis of a grid: the preview made, the parameters asked, the preview shown, and
// made anew while it closes to apply a reset of its state; the source window's BeforeAction
// and AfterAction frame it. Exceptions reach the caller after the source window is repainted.
void RunAggregatePreview(const TAggregatePreviewArgs& args);
