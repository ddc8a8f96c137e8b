#pragma once
// A Qt table model over a TIBQuery for grids: one row per fetched record, one column per field.
// The view asks for more rows as it scrolls (canFetchMore / fetchMore), and the model fetches
// them a page at a time, so a grid on a large table opens at once. A model whose query is
// destroyed shows nothing.
#include "platform/IBQuery.h"

#include <QAbstractTableModel>

class TIBQueryModel : public QAbstractTableModel, private ibx::QueryListener {
    Q_OBJECT
public:
    explicit TIBQueryModel(TIBQuery* query, QObject* parent = nullptr);
    ~TIBQueryModel() override;

    TIBQuery* Query() const { return query_; }
    int PageSize() const { return pageSize_; }
    void SetPageSize(int rows) { pageSize_ = rows > 0 ? rows : 1; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // DisplayRole: the field's text; EditRole: its value as a QVariant.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    void QueryReset(TIBQuery* query) override;
    void RowsFetched(TIBQuery* query, int first, int count) override;
    void RowRefreshed(TIBQuery* query, int index, bool removed) override;
    void QueryDestroyed(TIBQuery* query) override;

    TIBQuery* query_;
    int pageSize_ = 256;
    int rows_ = 0;
    int columns_ = 0;
};
