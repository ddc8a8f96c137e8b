#pragma once
// The data sets a report reads, under the user names its templates use. TReportDataSet is what
// the engine walks; TReportDBDataSet reads a query of the Firebird layer. A data set may follow
// a master query: each time the engine starts it anew for the master's current row, it runs its
// query again with the parameters that share a name with the master's fields taken from that
// row (as a detail query follows its master; the others keep what the caller set), so nested
// bands print each master's details.
#include "platform/Variants.h"

#include <QString>
#include <QStringList>

class TIBQuery;

class TReportDataSet {
public:
    virtual ~TReportDataSet() = default;

    // The name templates use ("Data", "Groups").
    QString UserName;

    // Moves to the first row (and, for a data set that follows a master, reopens it first).
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual bool Eof() const = 0;
    virtual bool IsEmpty() const = 0;
    // The field's value in the current row; false when there is no field of that name (letter
    // case ignored).
    virtual bool FieldValue(const QString& field, Variant& value) const = 0;
    virtual QStringList FieldNames() const = 0;
    // The data set can be read (its query is open).
    virtual bool Active() const = 0;
};

class TReportDBDataSet : public TReportDataSet {
public:
    // The query is the caller's and must outlive the data set.
    explicit TReportDBDataSet(TIBQuery* query = nullptr);

    TIBQuery* DataSet() const { return query_; }
    void SetDataSet(TIBQuery* query) { query_ = query; }
    // The master query whose current row the parameters follow; null: none.
    TIBQuery* MasterSource() const { return master_; }
    void SetMasterSource(TIBQuery* master) { master_ = master; }

    void First() override;
    void Next() override;
    bool Eof() const override;
    bool IsEmpty() const override;
    bool FieldValue(const QString& field, Variant& value) const override;
    QStringList FieldNames() const override;
    bool Active() const override;

private:
    void followMaster();

    TIBQuery* query_ = nullptr;
    TIBQuery* master_ = nullptr;
};
