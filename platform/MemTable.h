#pragma once
// An in-memory table of text fields that is read, walked and shown exactly as a query: a grid
// over it is the grid over any query. Its records live in memory in the order they were
// added; opening the table lays them out in the order of SortOrder ("SEARCHITEM DESC",
// several fields separated by ","; texts compared without regard to letter case, with the
// Ukrainian alphabet's order). Appending, editing and deleting the current record change the
// record at once and the table shows the change in place, keeping its order until it is
// opened again. The table needs no database or transaction.
#include "platform/IBQuery.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TMemTable : public TIBQuery {
public:
    struct TFieldDef {
        QString Name;
        int Size = 0; // at most this many characters; the table itself cuts nothing
    };

    explicit TMemTable(QList<TFieldDef> fields);
    ~TMemTable() override;

    const QList<TFieldDef>& FieldDefs() const { return defs_; }
    // The order of the records at the next opening; empty: the order they were added in.
    QString SortOrder;
    // The records shown from the next opening on: those the filter accepts (all without one).
    using TRecordFilter = std::function<bool(const QStringList& record)>;
    TRecordFilter Filter;
    // The filter "UPPER(field) LIKE pattern": the field's text upper-cased (Cyrillic included)
    // matches the pattern, in which "%" stands for any run of characters and "_" for one.
    TRecordFilter UpperLikeFilter(const QString& field, const QString& pattern) const;

    // A record after the last one, with the values of the fields in their order (a null
    // string for NULL); it becomes the current record. The table is opened when it is closed.
    void Append(const QStringList& values);
    // The values of the current record; raises without one.
    void Edit(const QStringList& values);
    // Removes the current record; the next one (the last when none follows) becomes current.
    void Delete();
    // Removes every record.
    void EmptyTable();

protected:
    void OpenCursor() override;

private:
    void show(int currentRow);
    void requireCurrent() const;
    std::vector<int> sortedOrder() const;

    QList<TFieldDef> defs_;
    std::vector<ibx::FieldDesc> descs_;
    // The records, in the order they were added.
    std::vector<QStringList> records_;
    // The records in the order the table shows them: indexes into records_.
    std::vector<int> order_;
};
