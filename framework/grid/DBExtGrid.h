#pragma once
// The data grid of every list window. It shows a query through the lazy row model, so a grid
// over a large table opens and scrolls without fetching every row; the window builds its
// SELECT list and ORDER BY from the grid's columns and sort markers and runs the query again
// when the markers change (the grid never sorts on its own). The grid also collects the ids of
// the selected rows for batch operations, computes column summaries, and saves and restores
// its layout in a settings store.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/grid/DBExtGridFieldText.h"
#include "framework/grid/DBExtGridLayout.h"
#include "platform/Variants.h"

#include <QColor>
#include <QTableView>

#include <functional>
#include <memory>

class TBaseRegistryController;
class TField;
class TIBQuery;
class TIBQueryModel;
class QMenu;


// Options of the grid that the framework reads.
constexpr unsigned dghAutoSortMarking = 0x01;  // title clicks set sort markers and re-run the query
constexpr unsigned dghMultiSortMarking = 0x02; // a title click with Ctrl adds a marker

// Parts of a saved layout.
constexpr unsigned gspColumnsState = 0x01;
constexpr unsigned gspSortingState = 0x02;

enum TGridSelectionType { gstNon, gstRecordBookmarks, gstAll };

using TColumnCanShowing = std::function<bool(TDBExtGridColumn*)>;
using TNotifyEvent = std::function<void(QObject*)>;

// How one cell is drawn: the colours its row and column give it, which a window's handler may
// change (an invalid colour keeps the grid's own).
struct TGridCellParams {
    QColor FontColor;
    QColor Background;
};
class TDBExtGrid;
// Asked for every cell shown: the grid, the cell's column and its row (from 0) of the query.
using TGetCellParamsEvent = std::function<void(TDBExtGrid* grid, TDBExtGridColumn* column, int row,
                                               TGridCellParams& params)>;
// Asked to write the text typed into a cell of a query of the database (the row, from 0, is the
// query's current record by then): the window checks the text, writes it with its own statement
// and reads the row again; true when the value was taken.
using TPostCellEvent = std::function<bool(TDBExtGrid* grid, TDBExtGridColumn* column, int row, const QString& text)>;

class TDBExtGrid : public QTableView, public rz::forms::FormGrid {
    Q_OBJECT
public:
    explicit TDBExtGrid(QWidget* owner = nullptr);
    ~TDBExtGrid() override;

    int DefaultColWidth = 0;
    QString DefaultQueriedFields;
    QString DefaultSettingsPath;
    bool DynamicQueryFields = false;
    TNotifyEvent OnDataAggregate;
    TNotifyEvent OnDataExport;
    TColumnCanShowing OnColumnCanShowing;
    TGetCellParamsEvent OnGetCellParams;
    // With a handler, the columns that are not read-only take an editor over any query, not
    // only over an in-memory table, and their typed values go to it.
    TPostCellEvent OnPostCell;
    QString RecordIdFieldName;
    bool SelectIDFields = false;
    bool UseExtendedScrolling = true;
    // The columns' captions hold title levels separated by "|", the last level the column's own.
    bool UseMultiTitle = false;
    // The space, in screen pixels, that the title row keeps above and below its captions together:
    // the row is then as high as its tallest caption (its levels, and its lines where the titles
    // wrap in their columns) and this margin. Negative: the style's own title height.
    int VTitleMargin = -1;
    unsigned OptionsEh = dghAutoSortMarking | dghMultiSortMarking;
    // Raised on a marker change when the grid's window is not a data window.
    TNotifyEvent OnSortMarkingChanged;
    // The grid's copy of the user's grid options.
    TDBExtGridSettings Options;
    bool AutoFitColWidths() const { return autoFit_; }
    void SetAutoFitColWidths(bool value);

    TDBExtGridColumns& Columns() { return columns_; }
    const TDBExtGridColumns& Columns() const { return columns_; }
    // Declares a column (the window's layout of its grid). The width is in design pixels: it
    // is shown scaled as the window's other design sizes are, by running totals over the
    // declared columns, and saved layouts keep it in design pixels again.
    TDBExtGridColumn* AddColumn(const QString& fieldName, const QString& caption = {},
                                const QString& queryFieldName = {}, int width = 0);
    // Declares a column whose title is a sort button, with its hint, width (on the screen) and
    // whether the user may hide it: the columns of the selection dialogs.
    TDBExtGridColumn* AddButtonColumn(const QString& fieldName, const QString& caption, const QString& hint,
                                      int width, bool canBeHidden);

    // The query the grid shows (not owned); null for none.
    void SetDataSet(TIBQuery* query);
    // How many rows the grid fetches at a time when its last fetched row comes into view (0: what
    // fills the rest of the screen, then a screenful at a time as the user scrolls on). A list
    // whose every row is costly to bring (a sorted result) may take a page of its own.
    void SetFetchPageSize(int rows);
    TIBQuery* DataSet() const { return query_; }
    // The view's current row is the query's current record.
    void SyncCurrentRecord();
    // The other way round: the view's current row becomes the query's current record (a view
    // whose query was just run anew has none), fetching the rows up to it.
    void ShowCurrentRecord();

    // Sorting: the sort-marked columns by priority.
    QList<TDBExtGridColumn*> SortMarkedColumns() const;
    // A title click: cycles the column's marker (ascending, descending); without Ctrl the
    // other markers are cleared; then the window's query runs again.
    void TitleClick(int columnIndex, bool addToSorting);
    virtual void ApplySortMarking();
    // Has its window read the list again and stands on the record the user stood on, sought no
    // further than the rows brought or two screens (else on the first screen of the list).
    void RefreshAtCurrentRecord();
    // The same for a list the grid shows (one its window closed stays closed: the window said why)
    // unless several of its rows are chosen.
    void RefreshShownList();

    TDBExtGridColumn* FindColumn(const QString& fieldName) const;
    void SetColumnsColor(const QColor& color);
    void ShowColumnSummary(int columnIndex, TColumnSummaryFunction function);
    // The column's field is one whose summaries ShowColumnSummary computes.
    bool IsSummaryColumn(int columnIndex) const;
    // Prepares the title menu for the column and pops it up at the screen point.
    void ShowTitleMenu(int columnIndex, const QPoint& screenPoint);
    // Made on its first use: most grids never show it.
    QMenu* TitleMenu() const;
    // The title menu's pictures: "AUTOSUM" 0, "PROPERTIES" 1, "SORTMANAGER" 2, "COLMANAGER" 3.
    const rz::forms::TImageList& TitleMenuImages() const { return titleImages_; }
    // The view's data role of a cell's image index (-1 for none) in a column with images.
    static constexpr int ImageIndexRole = Qt::UserRole + 1;
    bool IsExtendedScrolling() const { return UseExtendedScrolling; }

    // The data hint of the cell at the viewport point: the grid's default hint (the cell's text,
    // up for Qt's usual time), then the column's OnDataHintShow. False where no hint shows.
    bool DataHintAt(const QPoint& viewportPos, TDataHintParams& params);
    // The grid's default hint of a cell: its text as shown and the usual time for that text.
    void DefaultFillDataHintShowInfo(TDBExtGridColumn* column, int row, TDataHintParams& params) const;

    // Query support.
    QString GetQueryFields() const;
    QString GetOrderByClause() const;
    Variant& GetRecordId(Variant& value) const;
    QString GetSelectedValues(const QString& item, const QString& separator);
    QString GetSelectedIds();
    // Writes the value into the field of the column in the record of the row (from 0), which
    // becomes current: only for a column that is not read-only, over an in-memory table or
    // through OnPostCell. True when written.
    bool SetCellValue(int row, TDBExtGridColumn* column, const QString& value);
    // A cell editor that is open writes its value and closes (before the data is used).
    void PostEdit();
    // The selected rows (from 0) in the order they were selected, and the selection kind.
    QList<int> SelectedRows() const;
    TGridSelectionType SelectionType() const;
    // The whole list or more than one row chosen. A click chooses the row it lands on, so one
    // chosen row is the current one, not a selection of several.
    bool SeveralRowsChosen() const;
    void SelectAllRows();
    void selectAll() override;

    // rz::forms::FormGrid
    void InitColumnsDynProps() override;
    // Scales the columns' widths and their bounds by multiplier / divisor in one update. The
    // widths are taken from running totals, so rounding never accumulates: the scaled widths
    // add up to the scaled total (four columns of 33 by 3/2 give 50, 49, 50, 49).
    void ChangeScale(int multiplier, int divisor);
    void ChangeScale(int multiplier, int divisor, bool isDpiChange);
    void LoadGridState(TBaseRegistryController* store) override;
    void SaveGridState(unsigned gridFlags, TBaseRegistryController* store) override;
    bool SaveColumnsStateOption() const override { return Options.SaveColumnsState; }
    bool SaveSortingStateOption() const override { return Options.SaveSortingState; }
    QWidget* GridWidget() override { return this; }

    // The columns changed (the collection tells the grid); a change of structure makes the
    // view look its fields up again, one of widths or visibility only lays the view out.
    void ColumnsChanged(bool structure = true);
    // The changes of the columns between the two calls (they nest) reach the view once, at the
    // last end: a window declaring a catalogue of a hundred and more columns would otherwise
    // reset the model and go over every section again for each column it adds.
    void BeginColumnsUpdate();
    void EndColumnsUpdate();
    // A column is appended (the collection tells the grid before and after): the view inserts
    // its section and keeps the others as they are, where a change of structure would lay every
    // column out anew at each column a window declares.
    void ColumnAppending();
    void ColumnAppended();

Q_SIGNALS:
    // The rows chosen changed: a row marked or unmarked, the whole list chosen, the marks
    // cleared. A click that moves the current row marks its row after the move, so commands
    // enabled by what is chosen are set again here, not only where the current row moves.
    void ChosenRowsChanged();

protected:
    // Ctrl+End goes to the last record of the query, fetching the rows not yet fetched.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    // Fetches more rows while the last fetched row is in sight. The view's own check looks at
    // the first column only, so a grid whose first column is hidden stopped at one row.
    // While the grid is hidden its geometry is not laid out: a window declares its columns one
    // by one before it is shown, and each would measure every header title again. The layout
    // left out is done once when the grid is shown.
    void updateGeometries() override;
    // The rows the viewport shows, at least the least page the grid fetches.
    int screenRows() const;
    // Fetches a page of the rows, then leaves the page the model fetches on scrolling at a screenful.
    void fetchPage(int rows, int screenful);
    static constexpr int kLeastFetchPage = 16;
    // A tool-tip over a cell is the cell's data hint.
    bool viewportEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A view without a current row takes its first row with the focus, and its list would follow
    // it there: it stands on the list's current record instead (the one its window just located).
    void focusInEvent(QFocusEvent* event) override;

private:
    void holdFieldDates();
    int cellTextWidth(const QString& text) const;
    class Model;
    void applyColumnsToView();
    void sectionResized(int section, int oldSize, int newSize);
    int scaleForOwner(int value, bool toScreen) const;

    TDBExtGridColumns columns_;
    rz::forms::TImageList titleImages_;
    mutable QMenu* titleMenu_ = nullptr;
    TIBQuery* query_ = nullptr;
    std::unique_ptr<TIBQueryModel> sourceModel_;
    Model* model_ = nullptr;
    bool autoFit_ = false;
    bool allSelected_ = false;
    bool applying_ = false;
    bool geometriesPending_ = false;
    int fetchPageSize_ = 0;
    int updateLock_ = 0;
    bool changePending_ = false;
    bool structurePending_ = false;
    int designTotal_ = 0; // the declared columns' widths in design pixels
    std::uint8_t saveParts_ = gspColumnsState | gspSortingState;
};

// The changes of the grid's columns while it lives reach the view once, at its end (see
// TDBExtGrid::BeginColumnsUpdate), also when the declaring code throws.
class TDBExtGridColumnsUpdate {
public:
    explicit TDBExtGridColumnsUpdate(TDBExtGrid* grid) : grid_(grid) { grid_->BeginColumnsUpdate(); }
    ~TDBExtGridColumnsUpdate() { grid_->EndColumnsUpdate(); }
    TDBExtGridColumnsUpdate(const TDBExtGridColumnsUpdate&) = delete;
    TDBExtGridColumnsUpdate& operator=(const TDBExtGridColumnsUpdate&) = delete;

private:
    TDBExtGrid* grid_;
};
// The column of the grid bound to the field (letter case ignored). Raises when no column
// shows the field: callers name the columns their window declares.
TDBExtGridColumn* FindExtColumn(const TDBExtGrid* grid, const QString& fieldName);

// A data hint that adds a field of the hovered row: the default hint, a line break and the
// field's text, up twice as long. False (the default hint shows) when the grid's query has no
// rows or the field is null or empty in that row.
bool AppendFieldToDataHint(TDBExtGrid* grid, TDBExtGridColumn* column, int row, const QString& fieldName,
                           TDataHintParams& params);
