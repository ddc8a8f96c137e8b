/*
 * Keeps the row and column counts a view relies on and updates them when the query reports a
 * change. Cell and header values are read from query_ on each call, while rows_ and columns_ hold
 * what the view has been told. Fetching goes round through the query: fetchMore() asks it for a
 * page, and the new rows show once RowsFetched() has run.
 */
#include "platform/IBQueryModel.h"

TIBQueryModel::TIBQueryModel(TIBQuery* query, QObject* parent)
    : QAbstractTableModel(parent), query_(query)
{
    query_->AddListener(this);
    rows_ = query_->FetchedCount();
    columns_ = query_->FieldCount();
}

TIBQueryModel::~TIBQueryModel()
{
    // query_ is null once QueryDestroyed() has run, so a destroyed query is not called here.
    if (query_)
        query_->RemoveListener(this);
}

void TIBQueryModel::QueryDestroyed(TIBQuery*)
{
    beginResetModel();
    query_ = nullptr;
    rows_ = columns_ = 0;
    endResetModel();
}

int TIBQueryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int TIBQueryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns_;
}

QVariant TIBQueryModel::data(const QModelIndex& index, int role) const
{
    if (!query_ || !index.isValid() || index.row() >= rows_ || index.column() >= columns_)
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const TField& field = query_->RowField(index.row(), index.column());
    // Blob sub-type 1 is text. Other blobs give an empty cell, while EditRole still returns their
    // value.
    if (role == Qt::DisplayRole)
        return field.IsBlob() && field.SQLSubType() != 1 ? QVariant() : QVariant(field.AsString());
    return field.Value().ToQVariant();
}

QVariant TIBQueryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !query_)
        return {};
    if (orientation == Qt::Horizontal)
        return section < columns_ ? QVariant(query_->Fields(section).FieldName()) : QVariant();
    return section + 1;
}

bool TIBQueryModel::canFetchMore(const QModelIndex& parent) const
{
    return query_ && !parent.isValid() && query_->Active() && !query_->AllFetched();
}

void TIBQueryModel::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent))
        query_->FetchMore(pageSize_);
}

void TIBQueryModel::QueryReset(TIBQuery*)
{
    if (!query_)
        return;
    beginResetModel();
    rows_ = query_->FetchedCount();
    columns_ = query_->FieldCount();
    endResetModel();
}

void TIBQueryModel::RowsFetched(TIBQuery*, int first, int count)
{
    // Rows come only at the end; the count shown grows when the view is told.
    if (first != rows_ || count <= 0) {
        QueryReset(query_);
        return;
    }
    // The range includes its last row: with 256 rows shown and 100 more fetched, it runs from 256
    // to 355.
    beginInsertRows({}, first, first + count - 1);
    rows_ += count;
    endInsertRows();
}

void TIBQueryModel::RowRefreshed(TIBQuery*, int index, bool removed)
{
    // A row the view has not been told about needs no signal.
    if (index < 0 || index >= rows_)
        return;
    if (removed) {
        beginRemoveRows({}, index, index);
        rows_ = query_->FetchedCount();
        endRemoveRows();
    } else {
        emit dataChanged(this->index(index, 0), this->index(index, columns_ - 1));
    }
}
