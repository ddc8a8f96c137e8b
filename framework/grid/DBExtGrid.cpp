#include "framework/grid/DBExtGrid.h"

#include "framework/grid/DBExtGridCellDelegate.h"
#include "framework/grid/DBExtGroupHeader.h"
#include "framework/grid/DBExtRowHeader.h"
#include "framework/grid/DBExtGridActions.h"
#include <QFont>
#include <QMenu>

#include "framework/grid/DBExtGridImages.h"
#include "framework/grid/Dbga.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "platform/Format.h"
#include "platform/IBQuery.h"
#include "platform/IBQueryModel.h"
#include "platform/MemTable.h"
#include "platform/SysUtils.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QScopeGuard>
#include <QHelpEvent>
#include <QToolTip>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>
#include <cstring>

// ---------------------------------------------------------------------------------------------
// The view's model: the grid's columns over the query's lazily fetched rows.

class TDBExtGrid::Model : public QAbstractTableModel {
public:
    Model(TDBExtGrid* grid, TIBQueryModel* source) : QAbstractTableModel(grid), grid_(grid), source_(source)
    {
        follow(source);
        resolve();
    }

    // Another data set: the view keeps this model (setting a model anew costs the view more
    // than the reset) and shows the new rows.
    void SetSource(TIBQueryModel* source)
    {
        beginResetModel();
        if (source_)
            disconnect(source_, nullptr, this, nullptr);
        source_ = source;
        follow(source);
        resolve();
        endResetModel();
    }

    // A column joins at the end.
    void BeginAppendColumn()
    {
        const int index = columnCount();
        beginInsertColumns({}, index, index);
    }
    void EndAppendColumn()
    {
        resolve();
        endInsertColumns();
    }

    // The columns changed: their fields are looked up again.
    void Reset()
    {
        beginResetModel();
        resolve();
        endResetModel();
    }
    void HeaderChanged()
    {
        if (columnCount() > 0)
            emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() || !source_ ? 0 : source_->rowCount();
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : grid_->Columns().Count();
    }
    bool canFetchMore(const QModelIndex& parent) const override { return source_ && source_->canFetchMore(parent); }
    void fetchMore(const QModelIndex& parent) override
    {
        if (source_)
            source_->fetchMore(parent);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.column() >= int(fields_.size()))
            return {};
        const TDBExtGridColumn* column = grid_->Columns()[index.column()];
        const int field = fields_[std::size_t(index.column())];
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole: {
            if (field < 0 || !source_->Query() || column->CheckBox)
                return {};
            return GridCellText(*column, source_->Query()->RowField(index.row(), field));
        }
        case Qt::EditRole: {
            if (field < 0 || !source_->Query())
                return {};
            const TField& f = source_->Query()->RowField(index.row(), field);
            return f.IsNull() ? QString() : f.AsString();
        }
        case Qt::CheckStateRole: {
            if (!column->CheckBox || field < 0 || !source_->Query())
                return {};
            const TField& f = source_->Query()->RowField(index.row(), field);
            return (!f.IsNull() && f.AsString() == column->CheckedValue()) ? Qt::Checked : Qt::Unchecked;
        }
        case TDBExtGrid::ImageIndexRole: {
            if (!column->ImageList)
                return {};
            if (field < 0 || !source_->Query())
                return -1;
            const TField& f = source_->Query()->RowField(index.row(), field);
            return f.IsNull() ? -1 : column->ImageIndex(f.AsString());
        }
        case Qt::BackgroundRole:
        case Qt::ForegroundRole: {
            TGridCellParams params;
            params.Background = column->Color;
            if (grid_->OnGetCellParams)
                grid_->OnGetCellParams(grid_, const_cast<TDBExtGridColumn*>(column), index.row(), params);
            const QColor& color = role == Qt::BackgroundRole ? params.Background : params.FontColor;
            return color.isValid() ? QVariant(color) : QVariant();
        }
        case Qt::FontRole: {
            if (column->FontName.isEmpty())
                return {};
            QFont font = grid_->font();
            font.setFamily(column->FontName);
            return font;
        }
        case Qt::TextAlignmentRole: {
            const Qt::Alignment h = column->Alignment == taRightJustify ? Qt::AlignRight
                                    : column->Alignment == taCenter    ? Qt::AlignHCenter
                                                                       : Qt::AlignLeft;
            return QVariant::fromValue(h | Qt::AlignVCenter);
        }
        default:
            return {};
        }
    }

    // The delegate asks for a cell's roles together as it paints it: the window's cell handler
    // runs once for both colours, and the text is made once.
    void multiData(const QModelIndex& index, QModelRoleDataSpan roleDataSpan) const override
    {
        if (!index.isValid() || index.column() >= int(fields_.size())) {
            for (QModelRoleData& data : roleDataSpan)
                data.clearData();
            return;
        }
        const TDBExtGridColumn* column = grid_->Columns()[index.column()];
        bool haveParams = false;
        TGridCellParams params;
        for (QModelRoleData& data : roleDataSpan) {
            const int role = data.role();
            if (role != Qt::BackgroundRole && role != Qt::ForegroundRole) {
                data.setData(this->data(index, role));
                continue;
            }
            if (!haveParams) {
                params.Background = column->Color;
                if (grid_->OnGetCellParams)
                    grid_->OnGetCellParams(grid_, const_cast<TDBExtGridColumn*>(column), index.row(), params);
                haveParams = true;
            }
            const QColor& color = role == Qt::BackgroundRole ? params.Background : params.FontColor;
            data.setData(color.isValid() ? QVariant(color) : QVariant());
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
            return QAbstractTableModel::headerData(section, orientation, role);
        const TDBExtGridColumn* column = grid_->Columns()[section];
        if (role == Qt::ToolTipRole)
            return column->Title.Hint;
        if (role != Qt::DisplayRole)
            return {};
        QString text = column->Title.Caption.isEmpty() ? column->FieldName : column->Title.Caption;
        if (column->Title.SortMarker != smNoneEh) {
            // The marker and, with several sorted columns, its priority.
            text += column->Title.SortMarker == smUpEh ? QStringLiteral(" \u25B2") : QStringLiteral(" \u25BC");
            if (grid_->SortMarkedColumns().size() > 1)
                text += QString::number(column->Title.SortIndex);
        }
        return text;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        if (!index.isValid() || index.column() >= grid_->Columns().Count())
            return f;
        const TDBExtGridColumn* column = grid_->Columns()[index.column()];
        if (!column->ReadOnly && FieldOf(index.column()) >= 0 && source_
            && (dynamic_cast<TMemTable*>(source_->Query()) || grid_->OnPostCell))
            f |= column->CheckBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
        return f;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!index.isValid() || index.column() >= grid_->Columns().Count())
            return false;
        TDBExtGridColumn* column = grid_->Columns()[index.column()];
        QString text;
        if (role == Qt::CheckStateRole && column->CheckBox)
            text = value.toInt() == Qt::Checked ? column->CheckedValue() : column->UncheckedValue();
        else if (role == Qt::EditRole && !column->CheckBox)
            text = value.toString();
        else
            return false;
        return grid_->SetCellValue(index.row(), column, text);
    }

    int FieldOf(int column) const { return column < int(fields_.size()) ? fields_[std::size_t(column)] : -1; }

private:
    // The source's row changes pass through as this model's.
    void follow(TIBQueryModel* source)
    {
        if (!source)
            return;
        connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
        connect(source, &QAbstractItemModel::modelReset, this, [this] { resolve(); endResetModel(); });
        connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this](const QModelIndex&, int first, int last) { beginInsertRows({}, first, last); });
        connect(source, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
        connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex&, int first, int last) { beginRemoveRows({}, first, last); });
        connect(source, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
        connect(source, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& a, const QModelIndex& b) {
            if (columnCount() > 0)
                emit dataChanged(index(a.row(), 0), index(b.row(), columnCount() - 1));
        });
    }

    void resolve()
    {
        fields_.clear();
        TIBQuery* query = source_ ? source_->Query() : nullptr;
        for (int i = 0; i < grid_->Columns().Count(); ++i) {
            TField* f = query && query->Active() ? query->FindField(grid_->Columns()[i]->FieldName) : nullptr;
            fields_.push_back(f ? f->Index() : -1);
        }
    }

    TDBExtGrid* grid_;
    TIBQueryModel* source_;
    std::vector<int> fields_;
};

// ---------------------------------------------------------------------------------------------
// The grid

TDBExtGrid::TDBExtGrid(QWidget* owner) : QTableView(owner), columns_(this)
{
    Options = DefaultGridSettings;
    autoFit_ = Options.AutoFitColWidths;
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Only the cells of editable columns take an editor (see the model's flags); a double click
    // stays the window's.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setItemDelegate(new TDBExtGridCellDelegate(this));
    setHorizontalHeader(new rz::grid::TDBExtGroupHeader(this));
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    setVerticalHeader(new rz::grid::TDBExtRowHeader(this));
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        TitleClick(section, (QApplication::keyboardModifiers() & Qt::ControlModifier) != 0);
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &TDBExtGrid::sectionResized);
    for (const char* name : {"AUTOSUM", "PROPERTIES", "SORTMANAGER", "COLMANAGER"})
        titleImages_ << rz::grid::LoadGridImage(QString::fromLatin1(name));
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(horizontalHeader(), &QHeaderView::customContextMenuRequested, this, [this](const QPoint& p) {
        const int section = horizontalHeader()->logicalIndexAt(p);
        if (section >= 0)
            ShowTitleMenu(section, horizontalHeader()->mapToGlobal(p));
    });
    SetDataSet(nullptr);
}

bool TDBExtGrid::IsSummaryColumn(int columnIndex) const
{
    if (!query_ || columnIndex < 0 || columnIndex >= columns_.Count())
        return false;
    TField* field = query_->FindField(columns_[columnIndex]->FieldName);
    return field && (rz::grid::IsNumericSqlType(field->SQLType()) || rz::grid::IsTimeSqlType(field->SQLType()));
}

void TDBExtGrid::ShowTitleMenu(int columnIndex, const QPoint& screenPoint)
{
    if (columnIndex < 0 || columnIndex >= columns_.Count())
        return;
    QMenu* menu = TitleMenu();
    PrepareGridTitleMenu(this, menu, columnIndex);
    menu->popup(screenPoint);
}

QMenu* TDBExtGrid::TitleMenu() const
{
    if (!titleMenu_)
        titleMenu_ = CreateGridTitleMenu(const_cast<TDBExtGrid*>(this));
    return titleMenu_;
}

TDBExtGrid::~TDBExtGrid()
{
    setModel(nullptr);
    delete model_;
    model_ = nullptr;
}

void TDBExtGrid::SetAutoFitColWidths(bool value)
{
    autoFit_ = value;
    horizontalHeader()->setStretchLastSection(value);
}

TDBExtGridColumn* TDBExtGrid::AddColumn(const QString& fieldName, const QString& caption,
                                        const QString& queryFieldName, int width)
{
    TDBExtGridColumn* column = columns_.Add();
    column->FieldName = fieldName;
    column->Title.Caption = caption;
    column->QueryFieldName = queryFieldName;
    const int design = width > 0 ? width : DefaultColWidth > 0 ? DefaultColWidth : 64;
    if (columns_.Count() == 1)
        designTotal_ = 0;
    // As ChangeScale does: the running total keeps the rounding from adding up.
    const int before = scaleForOwner(designTotal_, true);
    designTotal_ += design;
    column->SetWidth(scaleForOwner(designTotal_, true) - before);
    return column;
}

TDBExtGridColumn* TDBExtGrid::AddButtonColumn(const QString& fieldName, const QString& caption, const QString& hint,
                                              int width, bool canBeHidden)
{
    TDBExtGridColumn* column = columns_.Add();
    column->FieldName = fieldName;
    column->Title.Caption = caption;
    column->Title.Hint = hint;
    column->Title.TitleButton = true;
    column->SetWidth(width);
    column->SetCanBeHide(canBeHidden);
    ColumnsChanged(true);
    return column;
}

void TDBExtGrid::SetDataSet(TIBQuery* query)
{
    query_ = query;
    auto source = query ? std::make_unique<TIBQueryModel>(query) : nullptr;
    if (source && fetchPageSize_ > 0)
        source->SetPageSize(fetchPageSize_);
    if (model_) {
        // The view keeps its model and selection: the reset clears the selection and the
        // current row as a new model would.
        model_->SetSource(source.get());
    } else {
        model_ = new Model(this, source.get());
        QItemSelectionModel* oldSelection = selectionModel();
        setModel(model_);
        delete oldSelection;
        // A re-read clears the view's selection without a signal: the whole-list choice goes with it,
        // so that nothing unseen is taken as chosen.
        connect(model_, &QAbstractItemModel::modelReset, this, [this] {
            allSelected_ = false;
            holdFieldDates();
        });
        connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { SyncCurrentRecord(); });
        connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
            if (applying_)
                return;
            allSelected_ = false;
            emit ChosenRowsChanged();
        });
    }
    sourceModel_ = std::move(source);
    allSelected_ = false;
    applyColumnsToView();
}

void TDBExtGrid::SetFetchPageSize(int rows)
{
    fetchPageSize_ = std::max(rows, 0);
    if (sourceModel_ && fetchPageSize_ > 0)
        sourceModel_->SetPageSize(fetchPageSize_);
}

void TDBExtGrid::updateGeometries()
{
    if (!isVisible()) {
        geometriesPending_ = true;
        return;
    }
    geometriesPending_ = false;
    QTableView::updateGeometries();
    QAbstractItemModel* m = model();
    if (!m || !m->canFetchMore({}))
        return;
    const int last = m->rowCount() - 1;
    const int rowHeight = std::max(verticalHeader()->defaultSectionSize(), 1);
    const int screenful = screenRows();
    if (last < 0) {
        fetchPage(screenful, screenful);
        return;
    }
    // The row's place from the header alone: visualRect would run the view's pending layout,
    // which calls this again before the rows are placed, and every row then seems on screen,
    // so a second page of rows nobody sees was fetched with the first screen.
    const int top = rowViewportPosition(last);
    if (top >= 0 && top < viewport()->height())
        fetchPage(std::max(kLeastFetchPage, (viewport()->height() - top) / rowHeight + 2), screenful);
}

int TDBExtGrid::screenRows() const
{
    const int rowHeight = std::max(verticalHeader()->defaultSectionSize(), 1);
    return std::max(kLeastFetchPage, viewport()->height() / rowHeight + 1);
}

void TDBExtGrid::fetchPage(int rows, int screenful)
{
    // Every row a register brings costs the engine its rights and state procedures: the grid
    // brings what fills the rest of its screen, and a screenful more each time the user scrolls
    // past the rows it has, unless the window set a page of its own.
    if (fetchPageSize_ > 0 || !sourceModel_) {
        model()->fetchMore({});
        return;
    }
    sourceModel_->SetPageSize(rows);
    model()->fetchMore({});
    sourceModel_->SetPageSize(screenful);
}

void TDBExtGrid::DefaultFillDataHintShowInfo(TDBExtGridColumn* column, int row, TDataHintParams& params) const
{
    params = TDataHintParams();
    const int c = column ? columns_.IndexOf(column) : -1;
    const int field = model_ && c >= 0 ? model_->FieldOf(c) : -1;
    if (field < 0 || !query_ || !query_->Active() || row < 0 || row >= query_->FetchedCount())
        return;
    params.HintStr = GridCellText(*column, query_->RowField(row, field));
    // Qt's own time for a tool-tip of that length.
    params.HideTimeout = 10000 + 40 * std::max<int>(0, int(params.HintStr.size()) - 100);
}

bool TDBExtGrid::DataHintAt(const QPoint& viewportPos, TDataHintParams& params)
{
    params = TDataHintParams();
    const QModelIndex index = indexAt(viewportPos);
    if (!index.isValid() || index.column() >= columns_.Count())
        return false;
    TDBExtGridColumn* column = columns_[index.column()];
    DefaultFillDataHintShowInfo(column, index.row(), params);
    if (column->OnDataHintShow) {
        bool processed = false;
        column->OnDataHintShow(this, column, index.row(), params, processed);
        if (!processed)
            DefaultFillDataHintShowInfo(column, index.row(), params);
    }
    return !params.HintStr.isEmpty();
}

bool TDBExtGrid::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    TDataHintParams params;
    if (!DataHintAt(help->pos(), params)) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), params.HintStr, viewport(), visualRect(indexAt(help->pos())),
                       params.HideTimeout);
    return true;
}

void TDBExtGrid::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    if (geometriesPending_)
        updateGeometries();
}

QModelIndex TDBExtGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // The view knows only the fetched rows; its last row is the last record once all are in.
    if (action == MoveEnd && (modifiers & Qt::ControlModifier) && query_ && query_->Active()
        && !query_->AllFetched()) {
        TWaitCursor wait(crHourGlass);
        query_->FetchAll();
    }
    return QTableView::moveCursor(action, modifiers);
}

void TDBExtGrid::SyncCurrentRecord()
{
    const QModelIndex current = currentIndex();
    if (query_ && query_->Active() && current.isValid() && current.row() + 1 != query_->RecNo())
        query_->SetRecNo(current.row() + 1);
}

void TDBExtGrid::ChangeScale(int multiplier, int divisor)
{
    ChangeScale(multiplier, divisor, false);
}

void TDBExtGrid::ChangeScale(int multiplier, int divisor, bool)
{
    if (multiplier == divisor || divisor <= 0)
        return;
    const auto scaled = [multiplier, divisor](int value) { return rz::windows::MulDiv(value, multiplier, divisor); };
    // One update of the columns: the view is laid out once at the end.
    applying_ = true;
    int total = 0;
    for (int i = 0; i < columns_.Count(); ++i) {
        TDBExtGridColumn* column = columns_[i];
        const int before = scaled(total);
        total += column->Width();
        // The bounds are plain numbers here (the width is not held to them while it changes),
        // so the order in which they are scaled does not matter.
        if (column->MinWidth != 0)
            column->MinWidth = scaled(column->MinWidth);
        if (column->MaxWidth != 0)
            column->MaxWidth = scaled(column->MaxWidth);
        column->SetWidth(scaled(total) - before);
    }
    applying_ = false;
    if (VTitleMargin > 0)
        VTitleMargin = scaled(VTitleMargin);
    applyColumnsToView();
}

void TDBExtGrid::focusInEvent(QFocusEvent* event)
{
    if (!currentIndex().isValid())
        ShowCurrentRecord();
    QTableView::focusInEvent(event);
}

void TDBExtGrid::ShowCurrentRecord()
{
    if (!query_ || !query_->Active() || query_->RecNo() < 1 || !model() || !selectionModel())
        return;
    const int row = query_->RecNo() - 1;
    while (model()->rowCount() <= row && model()->canFetchMore({}))
        model()->fetchMore({});
    // On a hidden column the arrows would not move the current row: the first shown column instead.
    int column = currentIndex().column();
    for (int visual = 0; (column < 0 || isColumnHidden(column)) && visual < horizontalHeader()->count(); ++visual)
        if (!isColumnHidden(horizontalHeader()->logicalIndex(visual)))
            column = horizontalHeader()->logicalIndex(visual);
    const QModelIndex index = model()->index(row, std::max(0, column));
    if (index.isValid())
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

void TDBExtGrid::ColumnsChanged(bool structure)
{
    if (applying_)
        return;
    if (updateLock_ > 0) {
        changePending_ = true;
        structurePending_ = structurePending_ || structure;
        return;
    }
    if (model_ && structure)
        model_->Reset();
    applyColumnsToView();
}

void TDBExtGrid::BeginColumnsUpdate() { ++updateLock_; }

void TDBExtGrid::EndColumnsUpdate()
{
    if (updateLock_ == 0 || --updateLock_ > 0 || !changePending_)
        return;
    const bool structure = structurePending_;
    changePending_ = structurePending_ = false;
    ColumnsChanged(structure);
}

void TDBExtGrid::ColumnAppending()
{
    if (model_ && !applying_ && updateLock_ == 0)
        model_->BeginAppendColumn();
}

void TDBExtGrid::ColumnAppended()
{
    if (!model_ || applying_)
        return;
    // Inside an update the append waits for its end with the other changes.
    if (updateLock_ > 0) {
        changePending_ = structurePending_ = true;
        return;
    }
    model_->EndAppendColumn();
    applyColumnsToView();
}

void TDBExtGrid::applyColumnsToView()
{
    if (!model_)
        return;
    // Only the sections that differ are touched: each change of a section lays the header out
    // again, and a window declaring its columns one by one would redo every column each time.
    applying_ = true;
    QHeaderView* header = horizontalHeader();
    for (int i = 0; i < columns_.Count(); ++i) {
        const bool hidden = !columns_[i]->Visible();
        if (header->isSectionHidden(i) != hidden)
            setColumnHidden(i, hidden);
        if (hidden || header->sectionSize(i) != columns_[i]->Width())
            setColumnWidth(i, columns_[i]->Width());
    }
    applying_ = false;
}

void TDBExtGrid::sectionResized(int section, int, int newSize)
{
    if (applying_ || section < 0 || section >= columns_.Count() || newSize <= 0)
        return;
    applying_ = true;
    columns_[section]->SetWidth(newSize);
    applying_ = false;
}

QList<TDBExtGridColumn*> TDBExtGrid::SortMarkedColumns() const
{
    QList<TDBExtGridColumn*> result;
    for (int i = 0; i < columns_.Count(); ++i)
        if (columns_[i]->Title.SortMarker != smNoneEh)
            result << columns_[i];
    std::stable_sort(result.begin(), result.end(), [](const TDBExtGridColumn* a, const TDBExtGridColumn* b) {
        return a->Title.SortIndex < b->Title.SortIndex;
    });
    return result;
}

void TDBExtGrid::TitleClick(int columnIndex, bool addToSorting)
{
    if (!(OptionsEh & dghAutoSortMarking) || columnIndex < 0 || columnIndex >= columns_.Count())
        return;
    TDBExtGridColumn* column = columns_[columnIndex];
    if (!column->Title.TitleButton)
        return;
    const bool multi = addToSorting && (OptionsEh & dghMultiSortMarking);
    const TSortMarker next = column->Title.SortMarker == smUpEh ? smDownEh : smUpEh;
    if (!multi) {
        for (int i = 0; i < columns_.Count(); ++i) {
            columns_[i]->Title.SortMarker = smNoneEh;
            columns_[i]->Title.SortIndex = 0;
        }
        column->Title.SortMarker = next;
        column->Title.SortIndex = 1;
    } else {
        if (column->Title.SortMarker == smNoneEh)
            column->Title.SortIndex = std::int16_t(SortMarkedColumns().size() + 1);
        column->Title.SortMarker = next;
    }
    if (model_)
        model_->HeaderChanged();
    ApplySortMarking();
}

void TDBExtGrid::ApplySortMarking()
{
    if (!(OptionsEh & dghAutoSortMarking))
        return;
    if (model_)
        model_->HeaderChanged();
    if (dynamic_cast<TDBExtForm*>(GetOwnerForm(this))) {
        RefreshAtCurrentRecord();
        return;
    }
    if (OnSortMarkingChanged)
        OnSortMarkingChanged(this);
}

void TDBExtGrid::RefreshAtCurrentRecord()
{
    auto* form = dynamic_cast<TDBExtForm*>(GetOwnerForm(this));
    if (!form)
        return;
    // The list read again seeks the row the user stood on only as far as the rows it had
    // brought, or two screens when it had fewer: a row beyond is far from where the user looked,
    // and the list's first screen is shown at once instead of the list being read through to it.
    // A window that has no current record (0) seeks none.
    const std::int32_t id = form->GetCurrentRecordId();
    const Variant key = id != 0 ? Variant(id) : Variant();
    TIBQuery* list = query_;
    const int previous = list ? list->LocateReach() : -1;
    if (list)
        list->SetLocateReach(std::max(list->Active() ? list->FetchedCount() : 0, 2 * screenRows()));
    // The list the grid shows still (a window may give it another, or destroy it, meanwhile).
    const auto restore = qScopeGuard([this, list, previous] {
        if (list && query_ == list)
            list->SetLocateReach(previous);
    });
    form->RefreshRecords(key, this, true);
    // The row the window went back to is the one the view stands on, in sight.
    ShowCurrentRecord();
    if (currentIndex().isValid())
        scrollTo(currentIndex());
}

void TDBExtGrid::RefreshShownList()
{
    // Rows the user chose for a command are his work: the list is not read again under them.
    if (query_ && query_->Active() && (!selectionModel() || selectionModel()->selectedRows().size() < 2))
        RefreshAtCurrentRecord();
}

TDBExtGridColumn* TDBExtGrid::FindColumn(const QString& fieldName) const
{
    for (int i = 0; i < columns_.Count(); ++i)
        if (columns_[i]->FieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return columns_[i];
    return nullptr;
}

TDBExtGridColumn* FindExtColumn(const TDBExtGrid* grid, const QString& fieldName)
{
    for (int i = 0; grid && i < grid->Columns().Count(); ++i)
        if (grid->Columns()[i]->FieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return grid->Columns()[i];
    throw Exception(QStringLiteral("%1: Field '%2' not found").arg(grid ? grid->objectName() : QString(), fieldName));
}

void TDBExtGrid::SetColumnsColor(const QColor& color)
{
    for (int i = 0; i < columns_.Count(); ++i)
        columns_[i]->Color = color;
    if (viewport())
        viewport()->update();
}

namespace {

// The titles of every kind of window's columns and more.
constexpr qsizetype kKeptTitleAdvances = 2000;

// A format of dates or times ("dd.mm.yyyy", "hh:nn") as against one of numbers ("#,##0.00").
bool IsDateTimeFormat(const QString& format)
{
    const QString letters = format.toLower();
    for (const char* part : {"dd", "yy", "h", "nn"})
        if (letters.contains(QLatin1String(part)))
            return true;
    return false;
}

// A date and time of the widest digits.
TDateTime WidestDateTime()
{
    return EncodeDate(2028, 12, 28) + (22 * 3600 + 58 * 60 + 58) / 86400.0;
}

// The widest date and time as the column's format shows it.
QString WidestDateTimeText(const QString& format)
{
    return FormatDateTime(format, WidestDateTime());
}

// The widest date, time or date and time of a field of that type, as a cell without a format
// shows it; empty for a field of any other type.
QString WidestFieldDateText(const TField& field)
{
    const TDateTime sample = WidestDateTime();
    if (rz::grid::IsTimeSqlType(field.SQLType()))
        return TimeToStr(sample);
    if (rz::grid::IsDateSqlType(field.SQLType()))
        return DateToStr(sample);
    if (rz::grid::IsTimestampSqlType(field.SQLType()))
        return DateTimeToStr(sample);
    return {};
}

} // namespace

// The width a cell needs to show the text whole: its advance in the cells' font and the
// margins round a cell's text.
int TDBExtGrid::cellTextWidth(const QString& text) const
{
    return fontMetrics().horizontalAdvance(text) + 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
}

// A column of dates without a format of its own is known for one only when its data set opens:
// one that still has the width it was set up with (no stored layout or user changed it) then
// takes the width of the field's widest date, so "19.12.2026" is not cut to "19.12.2…".
void TDBExtGrid::holdFieldDates()
{
    if (!query_ || !query_->Active())
        return;
    for (int i = 0; i < columns_.Count(); ++i) {
        TDBExtGridColumn* column = columns_[i];
        if (column->Width() != column->SetUpWidth || !column->KeyList.isEmpty() || !column->DisplayFormat.isEmpty()
            || column->OnGetText || column->ImageList)
            continue;
        const TField* field = query_->FindField(column->FieldName);
        const QString text = field ? WidestFieldDateText(*field) : QString();
        if (text.isEmpty())
            continue;
        const int least = cellTextWidth(text);
        if (least > column->Width())
            column->SetWidth(least);
        column->SetUpWidth = column->Width();
    }
}

void TDBExtGrid::InitColumnsDynProps()
{
    // A column declared narrower than its own title would show its middle only: as the window
    // sets its columns up, before a stored layout is read, it takes the title's width.
    const QHeaderView* header = horizontalHeader();
    const int margins = 2 * (header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 1);
    // Every window of a kind measures the same titles again: their advances are kept by the
    // header's font and style, as the headers keep the sizes of their sections.
    using TKeptAdvances = rz::grid::TKeptHeaderSizes<QString, int>;
    QHash<QString, int>& advances = TKeptAdvances::Shared().Of(rz::grid::HeaderSizesSignature(header));
    const QFontMetrics metrics = header->fontMetrics();
    // So does a column of dates declared narrower than a date in the cells' font ("15.01.2…").
    for (int i = 0; i < columns_.Count(); ++i) {
        TDBExtGridColumn* column = columns_[i];
        const QString own = UseMultiTitle ? rz::grid::SplitTitle(column->Title.Caption).Own : column->Title.Caption;
        const int advance =
            TKeptAdvances::Find(advances, own, kKeptTitleAdvances, [&] { return metrics.horizontalAdvance(own); });
        int least = advance + margins;
        if (column->KeyList.isEmpty() && IsDateTimeFormat(column->DisplayFormat))
            least = std::max(least, cellTextWidth(WidestDateTimeText(column->DisplayFormat)));
        // And a coded column that shows its pick texts ("Редагування" cut by a pixel): one that
        // shows pictures keeps its width, its texts are only hints.
        if (!column->KeyList.isEmpty() && !column->ImageList && !column->CheckBox && !column->OnGetText)
            for (const QString& pick : column->PickList)
                least = std::max(least, cellTextWidth(pick));
        column->SetWidth(std::max(column->Width(), least));
        column->SetUpWidth = column->Width();
        if (column->OnInitDynProps)
            column->OnInitDynProps(column, column->DynProps);
        if (column->OnApplayDynProps)
            column->OnApplayDynProps(column, column->DynProps);
    }
}

bool AppendFieldToDataHint(TDBExtGrid* grid, TDBExtGridColumn* column, int row, const QString& fieldName,
                           TDataHintParams& params)
{
    TIBQuery* query = grid ? grid->DataSet() : nullptr;
    if (!query || !query->Active() || query->IsEmpty() || row < 0 || row >= query->FetchedCount())
        return false;
    TField* field = query->FindField(fieldName);
    if (!field)
        return false;
    const TField& value = query->RowField(row, field->Index());
    if (value.IsNull() || value.AsString().isEmpty())
        return false;
    grid->DefaultFillDataHintShowInfo(column, row, params);
    params.HintStr += QStringLiteral("\n") + value.AsString();
    params.HideTimeout *= 2;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Column summaries

void TDBExtGrid::ShowColumnSummary(int columnIndex, TColumnSummaryFunction function)
{
    if (!query_ || !query_->Active() || columnIndex < 0 || columnIndex >= columns_.Count())
        return;
    TField* field = query_->FindField(columns_[columnIndex]->FieldName);
    if (!field)
        return;
    const unsigned type = field->SQLType();
    const bool isTime = rz::grid::IsTimeSqlType(type);
    if (!rz::grid::IsNumericSqlType(type) && !isTime)
        return;
    const int fieldIndex = field->Index();

    Variant result(0);
    Variant squares(0);
    int count = 0;
    bool first = true;
    {
        TWaitCursor wait(crHourGlass);
        query_->FetchAll();
        for (int row = 0, n = query_->FetchedCount(); row < n; ++row) {
            Variant value = query_->RowValue(row, fieldIndex);
            if (value.IsNull())
                continue;
            if (isTime)
                value = Variant(double(value.ToDateTime()));
            switch (function) {
            case csfSum:
                result = result + value;
                break;
            case csfAvg:
                ++count;
                result = result + value;
                break;
            case csfStdDev:
                squares = squares + value * value;
                ++count;
                result = result + value;
                break;
            case csfMin:
                if (first || VarCompareValue(result, value) == TVariantRelationship::vrGreaterThan)
                    result = value;
                break;
            case csfMax:
                if (first || VarCompareValue(result, value) == TVariantRelationship::vrLessThan)
                    result = value;
                break;
            }
            first = false;
        }
    }
    if (count >= 1) {
        if (function == csfAvg) {
            result = Variant(result.ToDouble() / count);
        } else if (function == csfStdDev) {
            if (count == 1) {
                result = Variant(0);
            } else {
                const double sum = result.ToDouble();
                const double variance = (count * squares.ToDouble() - sum * sum) / count / (count - 1);
                result = Variant(std::sqrt(std::max(variance, 0.0)));
            }
        }
    }
    if (isTime)
        result = Variant(FormatSecondsAsTime(std::llround(result.ToDouble() * 86400.0)));

    QString caption;
    switch (function) {
    case csfSum: caption = Dbga::_strColumnSummaCaption; break;
    case csfMin: caption = Dbga::_strColumnMinCaption; break;
    case csfAvg: caption = Dbga::_strColumnAvgCaption; break;
    case csfStdDev: caption = Dbga::_strColumnStdDevCaption; break;
    case csfMax: caption = Dbga::_strColumnMaxCaption; break;
    }
    ShowMessageBox(GetOwnerForm(this), caption + QStringLiteral(": ") + VarToStr(result), 0x40);
}

// ---------------------------------------------------------------------------------------------
// Query support

QString TDBExtGrid::GetQueryFields() const
{
    QString result = RecordIdFieldName;
    if (!DefaultQueriedFields.isEmpty())
        AppendSQLPart(result, DefaultQueriedFields, QStringLiteral(","), TPartPlacement::SeparatorBefore);
    // The items already in the list, by text and by result name: an id is not queried twice.
    auto listed = [&result](const QString& item) {
        const QString text = item.trimmed();
        const QString alias = ExtractFieldAlias(text);
        for (const QString& part : rz::grid::SelectListItems(result)) {
            const QString p = part.trimmed();
            if (p == text || ExtractFieldAlias(p) == alias)
                return true;
        }
        return false;
    };
    for (int i = 0; i < columns_.Count(); ++i) {
        const TDBExtGridColumn* column = columns_[i];
        if ((DynamicQueryFields && !column->Visible()) || column->DontQueriedField)
            continue;
        if (column->QueryFieldName.isEmpty() && column->FieldName.isEmpty())
            continue;
        const QString idField = column->IdFieldName.trimmed();
        if (SelectIDFields && !idField.isEmpty() && !listed(idField))
            AppendSQLPart(result, column->IdFieldName, QStringLiteral(","), TPartPlacement::SeparatorBefore);
        if (!column->QueryFieldName.trimmed().isEmpty()) {
            AppendSQLPart(result, column->QueryFieldName, QStringLiteral(","), TPartPlacement::SeparatorBefore);
            if (!column->FieldName.trimmed().isEmpty())
                result += QStringLiteral(" AS ") + column->FieldName;
        } else {
            AppendSQLPart(result, column->FieldName, QStringLiteral(","), TPartPlacement::SeparatorBefore);
        }
    }
    return result;
}

QString TDBExtGrid::GetOrderByClause() const
{
    QString result;
    for (const TDBExtGridColumn* column : SortMarkedColumns()) {
        const QString field = column->FieldName.trimmed();
        const QString query = column->QueryFieldName.trimmed();
        if (field.isEmpty() && query.isEmpty())
            continue;
        AppendSQLPart(result, query.isEmpty() ? field : query, QStringLiteral(","), TPartPlacement::SeparatorBefore);
        if (column->Title.SortMarker == smDownEh)
            result += QStringLiteral(" DESC");
    }
    return result.isEmpty() ? QString() : QStringLiteral("ORDER BY ") + result;
}

Variant& TDBExtGrid::GetRecordId(Variant& value) const
{
    if (!query_ || !query_->Active() || query_->IsEmpty() || query_->RecNo() < 1)
        return value;
    TField* field = query_->FindField(ExtractFieldAlias(RecordIdFieldName));
    if (!field)
        return value;
    value = field->IsNull() ? Variant::Null() : field->Value();
    return value;
}

QList<int> TDBExtGrid::SelectedRows() const
{
    QList<int> rows;
    if (!selectionModel() || allSelected_)
        return rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

TGridSelectionType TDBExtGrid::SelectionType() const
{
    if (allSelected_)
        return gstAll;
    return SelectedRows().isEmpty() ? gstNon : gstRecordBookmarks;
}

bool TDBExtGrid::SeveralRowsChosen() const
{
    return SelectionType() == gstAll || SelectedRows().size() > 1;
}

void TDBExtGrid::selectAll()
{
    SelectAllRows();
}

void TDBExtGrid::SelectAllRows()
{
    applying_ = true;
    QTableView::selectAll();
    applying_ = false;
    allSelected_ = true;
    emit ChosenRowsChanged();
}

QString TDBExtGrid::GetSelectedValues(const QString& item, const QString& separator)
{
    const QString alias = ExtractFieldAlias(item);
    QString result;
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty() && !allSelected_) {
        Variant id;
        if (GetRecordId(id).IsNull())
            return result;
    }
    if (alias.isEmpty() || !query_ || !query_->Active())
        return result;
    TField* field = query_->FindField(alias);
    if (!field)
        return result;
    const int index = field->Index();
    auto append = [&](int row) {
        const TField& f = query_->RowField(row, index);
        if (f.IsNull())
            return;
        if (!result.isEmpty())
            result += separator;
        result += FieldValueToSQLText(f);
    };
    if (allSelected_) {
        query_->FetchAll();
        for (int row = 0, n = query_->FetchedCount(); row < n; ++row)
            append(row);
    } else if (!rows.isEmpty()) {
        for (int row : rows)
            if (row < query_->FetchedCount())
                append(row);
    } else if (query_->RecNo() >= 1) {
        append(query_->RecNo() - 1);
    }
    return result;
}

bool TDBExtGrid::SetCellValue(int row, TDBExtGridColumn* column, const QString& value)
{
    auto* table = dynamic_cast<TMemTable*>(DataSet());
    if (!table && OnPostCell) {
        TIBQuery* query = DataSet();
        if (!query || !column || column->ReadOnly || !query->Active() || row < 0 || row >= query->FetchedCount()
            || !query->FindField(column->FieldName))
            return false;
        query->SetRecNo(row + 1);
        const QModelIndex current = currentIndex();
        const bool taken = OnPostCell(this, column, row, value);
        if (current.isValid() && row < query->FetchedCount())
            setCurrentIndex(model()->index(row, current.column()));
        return taken;
    }
    if (!table || !column || column->ReadOnly || !table->Active() || row < 0 || row >= table->RecordCount())
        return false;
    TField* field = table->FindField(column->FieldName);
    if (!field)
        return false;
    table->SetRecNo(row + 1);
    QStringList values;
    for (int i = 0; i < table->FieldCount(); ++i) {
        const TField& f = table->Fields(i);
        values << (f.IsNull() ? QString() : f.AsString());
    }
    values[field->Index()] = value;
    const QModelIndex current = currentIndex();
    table->Edit(values);
    if (current.isValid())
        setCurrentIndex(model()->index(row, current.column()));
    return true;
}

void TDBExtGrid::PostEdit()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    // The delegate's editor of the current cell is the one child of the viewport shown.
    for (QWidget* editor : viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!editor->isVisible())
            continue;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
        return;
    }
}

QString TDBExtGrid::GetSelectedIds()
{
    return GetSelectedValues(RecordIdFieldName, QStringLiteral(","));
}

