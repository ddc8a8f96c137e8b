/*
 * Keeps a grid's ordered list of columns and the settings of each. The collection owns its
 * columns, and each column holds a pointer back to it, through which its setters report changes;
 * the collection passes these on to the grid if it has one. A column without a collection still
 * takes its settings, but notifies nobody. Setters that find their value unchanged return early,
 * so the grid is not told for nothing.
 */
#include "framework/grid/DBExtGridColumns.h"

#include "framework/grid/DBExtGrid.h"

#include <algorithm>

TDBExtGridColumn::TDBExtGridColumn(TDBExtGridColumns* collection) : collection_(collection) {}

int TDBExtGridColumn::Index() const
{
    return collection_ ? collection_->IndexOf(this) : -1;
}

void TDBExtGridColumn::SetVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    if (collection_)
        collection_->changed(false);
}

void TDBExtGridColumn::SetWidth(int width)
{
    // Clamped before the comparison, so -5 on a column already 0 wide changes nothing. MinWidth
    // and MaxWidth are not applied here.
    width = std::max(width, 0);
    if (width_ == width)
        return;
    width_ = width;
    if (collection_)
        collection_->changed(false);
}

void TDBExtGridColumn::SetCanBeHide(bool value)
{
    if (canBeHide_ == value)
        return;
    canBeHide_ = value;
    // A column that may not be hidden must be on show, so a hidden one is brought back. SetVisible
    // itself does not check canBeHide_.
    if (!value && !visible_)
        SetVisible(true);
}

// Makes room for the new index by pushing its holder up one, then whoever held that place, until a
// free index is reached. With A=1, B=2, C=4, giving D index 1 makes A=2 and B=3 and leaves C
// alone. While the collection is loading, indexes are stored as given.
void TDBExtGridColumn::SetMgrSortIndex(std::int32_t value)
{
    if (value == mgrSortIndex_)
        return;
    if (collection_ && !collection_->Loading) {
        std::int32_t i = value;
        const TDBExtGridColumn* lastMoved = this;
        for (;;) {
            TDBExtGridColumn* holder = nullptr;
            for (const auto& item : collection_->items_) {
                // The column just moved now holds i itself; without skipping it the search would
                // find it again and push it up endlessly.
                if (item.get() != this && item.get() != lastMoved && item->mgrSortIndex_ == i) {
                    holder = item.get();
                    break;
                }
            }
            if (!holder)
                break;
            ++i;
            holder->mgrSortIndex_ = i;
            lastMoved = holder;
        }
    }
    mgrSortIndex_ = value;
}

QString TDBExtGridColumn::DisplayText(const QString& value) const
{
    if (KeyList.isEmpty() || PickList.isEmpty())
        return value;
    const auto at = KeyList.indexOf(value);
    // A key with no partner in PickList shows as the raw value: with keys 0, 1 and the single pick
    // "No", 1 stays "1".
    if (at < 0 || at >= PickList.size())
        return value;
    return PickList.at(at);
}

int TDBExtGridColumn::ImageIndex(const QString& value) const
{
    // An empty value has no image, even if KeyList contains an empty key.
    if (!ImageList || value.isEmpty())
        return -1;
    const auto at = KeyList.indexOf(value);
    return at >= 0 && at < ImageList->size() ? int(at) : -1;
}

// The id and the owning collection are not copied, so the column keeps its identity and position.
void TDBExtGridColumn::Assign(const TDBExtGridColumn& source)
{
    if (&source == this)
        return;
    FieldName = source.FieldName;
    Title.Assign(source.Title);
    KeyList = source.KeyList;
    PickList = source.PickList;
    ImageList = source.ImageList;
    DisplayFormat = source.DisplayFormat;
    EmptyText = source.EmptyText;
    Color = source.Color;
    FontName = source.FontName;
    Alignment = source.Alignment;
    AutoFitColWidth = source.AutoFitColWidth;
    WordWrap = source.WordWrap;
    DynProps = source.DynProps;
    QueryFieldName = source.QueryFieldName;
    IdFieldName = source.IdFieldName;
    MenuFieldName = source.MenuFieldName;
    DontQueriedField = source.DontQueriedField;
    SummaryFunctions = source.SummaryFunctions;
    canBeHide_ = source.canBeHide_;
    mgrSortIndex_ = source.mgrSortIndex_;
    OnGetText = source.OnGetText;
    OnApplayDynProps = source.OnApplayDynProps;
    OnChangeDynProps = source.OnChangeDynProps;
    OnInitDynProps = source.OnInitDynProps;
    OnReadDynProps = source.OnReadDynProps;
    OnWriteDynProps = source.OnWriteDynProps;
    OnDataHintShow = source.OnDataHintShow;
    // Set directly rather than through SetWidth, leaving the notification to the end.
    width_ = source.width_;
    MinWidth = source.MinWidth;
    MaxWidth = source.MaxWidth;
    SetVisible(source.visible_);
    if (collection_)
        collection_->changed();
}

void TDBExtGridColumn::RestoreDefaults()
{
    Title = TExtColumnTitle();
    KeyList.clear();
    PickList.clear();
    DisplayFormat.clear();
    Color = QColor();
    Alignment = taLeftJustify;
    AutoFitColWidth = true;
    WordWrap = false;
    canBeHide_ = true;
    DontQueriedField = false;
    IdFieldName.clear();
    MenuFieldName.clear();
    QueryFieldName.clear();
    OnApplayDynProps = nullptr;
    OnChangeDynProps = nullptr;
    OnInitDynProps = nullptr;
    OnReadDynProps = nullptr;
    OnWriteDynProps = nullptr;
    SummaryFunctions = 0;
    if (collection_)
        collection_->changed();
}

TDBExtGridColumn* TDBExtGridColumns::Add()
{
    auto column = std::make_unique<TDBExtGridColumn>(this);
    column->id_ = nextId_++;
    std::int32_t largest = 0;
    for (const auto& item : items_)
        largest = std::max(largest, item->mgrSortIndex_);
    column->mgrSortIndex_ = largest;
    auto* result = column.get();
    // The grid is called both before and after the list grows; at this first call the new column's
    // Index() is still -1.
    if (grid_)
        grid_->ColumnAppending();
    items_.push_back(std::move(column));
    if (grid_)
        grid_->ColumnAppended();
    return result;
}

TDBExtGridColumn* TDBExtGridColumns::FindItemID(int id) const
{
    for (const auto& item : items_)
        if (item->id_ == id)
            return item.get();
    return nullptr;
}

int TDBExtGridColumns::IndexOf(const TDBExtGridColumn* column) const
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == column)
            return int(i);
    return -1;
}

// The index is the final position: moving A to 2 in A, B, C, D gives B, C, A, D. Pointers to
// columns stay valid, as only their owners change places.
void TDBExtGridColumns::Move(TDBExtGridColumn* column, int index)
{
    const int from = IndexOf(column);
    if (from < 0)
        return;
    index = std::clamp(index, 0, Count() - 1);
    if (from == index)
        return;
    auto item = std::move(items_[std::size_t(from)]);
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + index, std::move(item));
    changed();
}

void TDBExtGridColumns::Clear()
{
    // Destroys the columns, so pointers to them dangle before the grid is told.
    items_.clear();
    changed();
}

void TDBExtGridColumns::changed(bool structure)
{
    if (grid_)
        grid_->ColumnsChanged(structure);
}
