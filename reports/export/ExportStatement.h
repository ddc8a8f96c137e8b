#pragma once
// What the statements of the appeals and the incoming documents exports share: the grid with
// the join bits of its columns, the chosen journals and the analysis' stored mask, the bits the
// columns in use need, the joins of the list procedures and of the additional-property columns,
// and the statement's end (the caller's condition and the grid's order). Each export names its
// own views, keys and bits; the values taken from the columns reach the text only as integers.
#include <QHash>
#include <QString>

#include <cstdint>
#include <initializer_list>

class TDBExtGrid;
class TDBExtGridColumn;

namespace rz::exportdata {

class ExportStatement {
public:
    // tags: the join bits of every column by its field name (upper case).
    ExportStatement(TDBExtGrid& grid, const QHash<QString, std::uint32_t>& tags);

    // The chosen journals, comma-separated; re-read as integers, empty gives IN(0).
    QString Journals;
    // The join mask the data analysis prepared; used unchanged when all joins are asked.
    std::uint32_t StoredJoinMask = 0;

    // The join bits of a column (0 for none).
    std::uint32_t ColumnTag(const TDBExtGridColumn* column) const;

    // The bits an additional-property column brings besides its own, by the object it is bound
    // to: a task (6) the tasks' join, a question (2) the questions' join; 0 brings nothing.
    struct TPropertyBits {
        std::uint32_t Properties = 0;
        std::uint32_t Tasks = 0;
        std::uint32_t Questions = 0;
    };

protected:
    // The bits of the shown columns, and with sortedToo of the sorted ones as well.
    std::uint32_t ColumnsJoinMask(bool sortedToo, const TPropertyBits& bits) const;

    // "LEFT JOIN procedure(keys,n) alias ON 1=1 ", n the list option of the column (the default
    // when it is no integer); keys end with their comma.
    QString ListJoin(const char* procedure, const char* keys, const char* columnName, int defaultParams,
                     const char* alias) const;

    // The record an additional property of an object type is read by: its journal and key fields.
    struct TPropertyRecord {
        int ObjectType;
        const char* JournalField;
        const char* KeyField;
    };
    // The join of an additional-property column by the record of its object type; empty for a
    // missing column or one bound to an object the statement has no record of.
    QString PropertyColumnJoin(const QString& fieldName, std::initializer_list<TPropertyRecord> records) const;

    // The caller's condition in brackets (when it is not blank) and, withOrder, the grid's order.
    void AppendEnd(QString& sql, bool& where, const QString& extraCondition, bool withOrder) const;

    TDBExtGrid& grid_;
    const QHash<QString, std::uint32_t>& tags_;
};

} // namespace rz::exportdata
