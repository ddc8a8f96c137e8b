#pragma once
// The dialog in which the user chooses how the analysis groups and aggregates: the columns of the
// source grid to group by, in order, and the columns to aggregate, each with its function, a
// distinct-values flag and the title of its result column. Four in-memory lists show the
// columns available and chosen on two pages; adding, removing and moving work on the selected
// rows, by buttons, double clicks and drag and drop alike. The caller's lists change only when
// the user commits: cancelling, closing or resetting leaves them as they were. Only the
// dialog's size is kept, under the preview's settings key and "\Params".
//
// The invariants the statements rely on hold after every action: a column stands at most once
// among the groups, a grouped column is aggregated nowhere, and a column computed by a
// sub-select is offered in neither list.
#include "framework/analysis/AggregateQuery.h"
#include "framework/forms/DBExtForm.h"

#include <QString>

#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TDBExtGrid;
class TIBQuery;
class TLazyGroupBox;
class TMemTable;

class TAggregateParamsForm : public TDBExtForm {
    Q_OBJECT
public:
    static constexpr std::int32_t mrOk = 1;
    static constexpr std::int32_t mrCancel = 2;

    TAggregateParamsForm(QWidget* owner, TIBDatabase* database, TDBExtGrid* sourceGrid, TIBQuery* catalogue,
                         TGroupingColumns* groupingColumns, TAggregatingColumns* aggregatingColumns,
                         const QString& loadPath, const QString& savePath);
    ~TAggregateParamsForm() override;

    // One row of a list: the source column, its place and caption, and for an aggregating
    // entry its function, title and distinct flag.
    struct TListRow {
        TDBExtGridColumn* Column = nullptr;
        int SortIndex = 0;
        QString Name;
        int Function = afCount;
        QString Caption;
        bool Distinct = false;
    };
    enum TList { ltToGroups, ltGrouping, ltToAggregates, ltAggregating };

    // The rows of a list in the order its table shows them (the available ones as filtered).
    std::vector<TListRow> Rows(TList list) const;
    TMemTable* Table(TList list) const { return tables_[list]; }
    TDBExtGrid* Grid(TList list) const { return grids_[list]; }

    // The list actions (the add and remove buttons, double clicks and drops all run these).
    void AddToGrouping();
    void AddToAggregating();
    void RemoveFromGrouping();
    void RemoveFromAggregating();
    // Moves the selected rows of a chosen list by delta places, as a whole or not at all.
    void MoveChosenColumns(int delta, bool aggregating);
    // Drag and drop: whether the target grid takes a drag from the source grid with the mouse
    // over the target's grid row (0 the title row), and the drop itself.
    bool AcceptsDrag(TDBExtGrid* target, TDBExtGrid* source, int targetRow) const;
    void DropOn(TDBExtGrid* target, TDBExtGrid* source, int targetRow);
    int FDragStartRow = 0;

    void UpdateListActions();
    void UpdateCalculationParams();
    void CalculationParamsChange();
    void Commit();
    static bool IsSubQueryExpression(const QString& text);

    // The filter of the active page's available list as the last search set it; empty: none.
    QString FilterText(bool aggregatingPage) const { return filterTexts_[aggregatingPage ? 1 : 0]; }
    bool AggregatingPageActive() const;
    void SetActivePage(bool aggregating);

    std::int32_t ModalResult() const { return ExecResult; }
    void SetModalResult(std::int32_t result);

    void ClearFilters() override;
    QString GetSettingsPath(bool forSaving) override;
    void RefreshRecords(const Variant& key, QObject* sender, bool rebuild) override;
    void SetSettings(const TDBExtFormSettings& settings) override;

    QTabWidget* AggregatePage = nullptr;
    QWidget* GroupingSheet = nullptr;
    QWidget* AggregatesSheet = nullptr;
    TLazyGroupBox* GroupingGroupBox = nullptr;
    TLazyGroupBox* AggregatingGroupBox = nullptr;
    QLineEdit* GrpFindEdit = nullptr;
    QLineEdit* AggFindEdit = nullptr;
    TDBExtGrid* ACToGroupsGrid = nullptr;
    TDBExtGrid* GroupingColumnsGrid = nullptr;
    TDBExtGrid* ACToAggregatesGrid = nullptr;
    TDBExtGrid* AggregatingColumnsGrid = nullptr;
    QComboBox* FunctionBox = nullptr;
    QLineEdit* ColumnNameEdit = nullptr;
    QCheckBox* DistinctBox = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

    QAction* acAddToGrouping = nullptr;
    QAction* acRemoveFromGrouping = nullptr;
    QAction* acGrpMoveUp = nullptr;
    QAction* acGrpMoveDown = nullptr;
    QAction* acAddToAggregating = nullptr;
    QAction* acRemoveFromAggregating = nullptr;
    QAction* acAggMoveUp = nullptr;
    QAction* acAggMoveDown = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    // F1, bound to no control: the dialog has no help of its own, and the key opens nothing.
    QAction* acHelp = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWindow();
    QWidget* buildPage(bool aggregating);
    void buildActions();
    void fillLists();
    bool offered(TDBExtGridColumn* column) const;
    TListRow availableRow(TDBExtGridColumn* column) const;
    // Puts the rows of a list into its table again, keeping its filter and order; the current
    // row becomes the given one (from 1; the last row when past it).
    void show(TList list, int currentRow);
    // The selected rows of a list's grid as indexes into the rows it shows, in list order.
    std::vector<int> selectedRows(TList list) const;
    int currentRow(TList list) const;
    // The column of the list's current row (null without one), and the cursor put on a column.
    TDBExtGridColumn* currentColumn(TList list) const;
    void goToColumn(TList list, TDBExtGridColumn* column);
    void selectRows(TList list, const std::vector<int>& rows, int current);
    void insertAvailable(TList list, TDBExtGridColumn* column);
    void removeAvailable(TList list, TDBExtGridColumn* column);
    void renumber(TList list);
    void search(bool aggregating);
    void layoutPages();

    TGroupingColumns* FGroupingColumns;
    TAggregatingColumns* FAggregatingColumns;
    TDBExtGrid* FSourceGrid;
    TIBQuery* FCatalogueDataSet;
    bool FFillingCalculation = false;
    QString FLoadPath;
    QString FSavePath;

    // The rows of the four lists in their own order (the chosen ones by place); the tables show
    // the available ones filtered and sorted as the last search set.
    std::vector<TListRow> rows_[4];
    TMemTable* tables_[4] = {};
    TDBExtGrid* grids_[4] = {};
    QString filterTexts_[2];
    QPushButton* pageButtons_[2][6] = {};
};
