#pragma once
// The columns of the data grid: what a column shows (its field, lookup lists, format, colour,
// alignment, width, word wrap), how it is queried on the server (query field, id field), its
// title with the sort marker and the parameters menu, and its dynamic properties, which windows
// initialise, store and apply through the column's handlers. The collection numbers its columns
// in the order they are created; the number stays with the column when the columns move and is
// what a saved layout remembers of a column.
#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/forms/DBExtForm.h"  // TImageList
#include "framework/forms/DBLazyEdit.h" // TAlignment
#include "framework/grid/DBExtFwd.h"

class QWidget;

// The column's sort marker, as a saved layout stores it.
enum TSortMarker : std::uint8_t { smNoneEh = 0, smDownEh = 1, smUpEh = 2 };

enum TColumnSummaryFunction : std::uint8_t { csfSum = 0, csfMin = 1, csfAvg = 2, csfStdDev = 3, csfMax = 4 };
// A set of summaries: bit n for value n.
using TColumnSummaryFunctions = std::uint8_t;
constexpr TColumnSummaryFunctions SummarySet(TColumnSummaryFunction f) { return TColumnSummaryFunctions(1u << f); }

enum TParamMenuItem : std::uint8_t {
    pmiAlignment = 0, pmiAutoFit = 1, pmiColor = 2, pmiDisplayFormat = 3, pmiWidth = 4, pmiWordWrap = 5
};
using TParamMenuItems = std::uint8_t;
constexpr TParamMenuItems AllParamMenuItems = 0x3F;

// The dynamic properties of a column: named values the grid passes on and never interprets.
using TDynVarsEh = QVariantMap;

using TDynPropsSetEvent = std::function<void(TDBExtGridColumn*, TDynVarsEh&)>;
using TDynPropsChangeEvent = std::function<void(QWidget*, TDBExtGridColumn*, TDynVarsEh&)>;
using TDynPropsStoreEvent = std::function<void(TDBExtGridColumn*, TDynVarsEh&, TBaseRegistryController*)>;

// What the data hint of a cell shows: its text and how long it stays up, in milliseconds.
struct TDataHintParams {
    QString HintStr;
    int HideTimeout = 0;
};
// Asked before a cell's data hint shows, with the grid's default hint of the cell in the
// parameters: the grid, the column, the query row (from 0) under the cursor. A handler that
// sets processed has the parameters shown as they stand; otherwise the default hint shows.
using TDataHintShowEvent =
    std::function<void(TDBExtGrid* grid, TDBExtGridColumn* column, int row, TDataHintParams& params, bool& processed)>;

// The title of a column: caption, hint, sort marker and its priority, the parameters menu.
class TExtColumnTitle {
public:
    QString Caption;
    QString Hint;
    TSortMarker SortMarker = smNoneEh;
    // Priority of the marker among the sorted columns, from 1; 0 when not sorted.
    std::int16_t SortIndex = 0;
    bool TitleButton = true;
    bool ParamsMenu = true;
    TParamMenuItems ParamsMenuItems = AllParamMenuItems;

    void Assign(const TExtColumnTitle& source) { *this = source; }
};

class TDBExtGridColumns;
class TField;

class TDBExtGridColumn {
public:
    explicit TDBExtGridColumn(TDBExtGridColumns* collection);

    // The creation number within the collection (what a saved layout calls the column).
    int ID() const { return id_; }
    // Position in the grid's column order.
    int Index() const;
    TDBExtGridColumns* Collection() const { return collection_; }

    // What the column shows.
    QString FieldName;
    TExtColumnTitle Title;
    QStringList KeyList;
    QStringList PickList;
    QString DisplayFormat;
    QColor Color; // invalid: the grid's own colour
    // The family of the column's cells; empty: the grid's font.
    QString FontName;
    TAlignment Alignment = taLeftJustify;
    bool AutoFitColWidth = true;
    bool WordWrap = false;
    TDynVarsEh DynProps;
    // In-place editing: a column that is not read-only has its cells edited in place when the
    // grid's data set is an in-memory table, and the value is written into that record. A
    // check-box column shows its value as a tick: checked for the first key list item ("1"
    // without one), unchecked for the second ("0").
    bool ReadOnly = true;
    bool CheckBox = false;
    QString CheckedValue() const { return KeyList.value(0, QStringLiteral("1")); }
    QString UncheckedValue() const { return KeyList.value(1, QStringLiteral("0")); }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    int Width() const { return width_; }
    void SetWidth(int width);
    // The width the window set the column up with, before a stored layout or the user changed
    // it; -1 until the grid sets its columns up.
    int SetUpWidth = -1;
    // Bounds the user may give the width in the column's parameters; 0: none.
    int MinWidth = 0;
    int MaxWidth = 0;

    // How it is queried.
    QString QueryFieldName;
    QString IdFieldName;
    QString MenuFieldName;
    bool DontQueriedField = false;
    TColumnSummaryFunctions SummaryFunctions = 0;

    bool CanBeHide() const { return canBeHide_; }
    // Clearing the flag shows a hidden column: a column that may not be hidden is always shown.
    void SetCanBeHide(bool value);
    std::int32_t MgrSortIndex() const { return mgrSortIndex_; }
    // Moves the columns that hold the value (and the chain behind them) one place on.
    void SetMgrSortIndex(std::int32_t value);

    TDynPropsSetEvent OnApplayDynProps;
    TDynPropsChangeEvent OnChangeDynProps;
    TDynPropsSetEvent OnInitDynProps;
    TDynPropsStoreEvent OnReadDynProps;
    TDynPropsStoreEvent OnWriteDynProps;
    TDataHintShowEvent OnDataHintShow;

    // The text shown for a value: the pick item at the value's place in the key list.
    QString DisplayText(const QString& value) const;
    // When set, the text of every cell of the column (a rule of the window's own, such as a
    // size in kilobytes); a Null value still shows nothing.
    std::function<QString(const TField& field)> OnGetText;
    // Shown in a cell whose text would be empty (a Null value included).
    QString EmptyText;

    // With an image list (not owned), the cell shows an image in place of its text: the one at
    // the value's place in the key list. Empty key items only hold places.
    const rz::forms::TImageList* ImageList = nullptr;
    // The image for a value: its place in the key list, or -1 when the column has no image
    // list, the value is empty or not a key, or the list has no image at that place.
    int ImageIndex(const QString& value) const;

    // Copies everything but the creation number; the manager position is taken as it is.
    void Assign(const TDBExtGridColumn& source);
    void RestoreDefaults();

private:
    friend class TDBExtGridColumns;
    TDBExtGridColumns* collection_;
    int id_ = 0;
    bool visible_ = true;
    int width_ = 64;
    bool canBeHide_ = true;
    std::int32_t mgrSortIndex_ = 0;
};

// The grid's columns in their display order.
class TDBExtGridColumns {
public:
    explicit TDBExtGridColumns(TDBExtGrid* grid) : grid_(grid) {}
    TDBExtGridColumns(const TDBExtGridColumns&) = delete;
    TDBExtGridColumns& operator=(const TDBExtGridColumns&) = delete;

    TDBExtGrid* Grid() const { return grid_; }
    int Count() const { return int(items_.size()); }
    TDBExtGridColumn* operator[](int index) const { return items_.at(std::size_t(index)).get(); }
    TDBExtGridColumn* Add();
    TDBExtGridColumn* FindItemID(int id) const;
    int IndexOf(const TDBExtGridColumn* column) const;
    // Takes the column out and inserts it at the position.
    void Move(TDBExtGridColumn* column, int index);
    void Clear();

    // While set (the window declares its columns), manager positions are taken as they come.
    bool Loading = false;

private:
    friend class TDBExtGridColumn;
    // structure: columns added, removed, moved or redefined; otherwise widths or visibility.
    void changed(bool structure = true);

    TDBExtGrid* grid_;
    std::vector<std::unique_ptr<TDBExtGridColumn>> items_;
    int nextId_ = 0;
};
