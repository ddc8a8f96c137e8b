#pragma once
// What a data window's query hooks (BuildQueryText, SetQueryParams) are asked for, and the one
// place where a list window states its query.
//
// A query kind names a statement: its lower 16 bits the window's list (0 the main list; a
// register numbers its detail lists), its upper bits the operation on that list (the list
// itself, the refresh of one row, reading, inserting, updating, deleting or duplicating a
// record). The flags of BuildQueryText have types of their own, so that arguments passed in the
// wrong order do not compile.
//
// A query description holds the select list, the FROM (a view of the area's script), the fixed
// conditions, the key column and the default order of a list; the list, count and one-row
// refresh statements are derived from it, so that the three always select from the same rows.
#include <QString>
#include <QStringList>

#include <cstdint>

enum class TQueryOperation : std::int32_t {
    List = 0,
    RowRefresh = 0x10000,
    ReadRecord = 0x20000,
    Insert = 0x40000,
    Update = 0x80000,
    Delete = 0x100000,
    Duplicate = 0x200000,
};

class TQueryKind {
public:
    constexpr TQueryKind() = default;
    // The operation on one of the window's lists.
    constexpr TQueryKind(TQueryOperation operation, std::int32_t list = 0)
        : code_(std::int32_t(operation) | (list & kListMask))
    {
    }
    // A kind by its number, as other code hands it over (a grid's tag names its list).
    static constexpr TQueryKind FromCode(std::int32_t code)
    {
        TQueryKind kind;
        kind.code_ = code;
        return kind;
    }

    constexpr std::int32_t Code() const { return code_; }
    constexpr std::int32_t List() const { return code_ & kListMask; }
    constexpr TQueryOperation Operation() const { return TQueryOperation(code_ & ~kListMask); }
    // The refresh of one row of the same list.
    constexpr TQueryKind RowRefresh() const { return TQueryKind(TQueryOperation::RowRefresh, List()); }

    friend constexpr bool operator==(TQueryKind, TQueryKind) = default;

private:
    static constexpr std::int32_t kListMask = 0xFFFF;
    std::int32_t code_ = 0;
};

// The window's main list and the refresh of one of its rows.
inline constexpr TQueryKind qkList{TQueryOperation::List};
inline constexpr TQueryKind qkRowRefresh{TQueryOperation::RowRefresh};

// Whether the statement ends with the list's ORDER BY.
enum class TOrderBy : bool { Without, With };
// Whether the conditions of the window's filters are added.
enum class TFilterConditions : bool { Without, With };
// Whether every optional join is made, or only those the visible columns need.
enum class TJoins : bool { OfVisibleColumns, All };

// What one statement asks of a description besides its kind.
struct TQueryRequest {
    // The caller's select list ("COUNT(*) AS RESULT"); empty for the list's own columns.
    QString Fields;
    TOrderBy OrderBy = TOrderBy::Without;
    // The conditions of the window's filters, each a whole condition; the list's only.
    QStringList FilterConditions;
    // A condition the caller adds in parentheses; ignored when blank.
    QString ExtraCondition;
    // The grid's select list and ORDER BY clause ("ORDER BY NAME DESC"), when the list has a
    // grid: its columns when neither the caller nor the description names any, its sorting
    // before the description's order.
    QString GridFields;
    QString GridOrderBy;
};

struct TQueryDescription {
    // What the list selects; empty: the grid's columns.
    QString SelectList;
    // The view (or a table with its joins) after FROM; a description without it builds nothing.
    QString From;
    // Conditions every statement keeps, joined by AND.
    QStringList Conditions;
    // The record-id column; one row is refreshed and read by it.
    QString KeyField;
    // The list's order when the grid sorts by nothing, without the words ORDER BY.
    QString OrderBy;
    // The columns of a search box and a state box: the search text is looked for in
    // SearchField, and InUseCondition holds unless records out of use are asked for too.
    QString SearchField;
    QString InUseCondition;

    bool IsEmpty() const { return From.trimmed().isEmpty(); }

    // The conditions of the search text and the state box: a LIKE on SearchField (none for a
    // blank text or "%"), and InUseCondition unless withUnused.
    QStringList FilterConditions(const QString& searchText, bool withUnused) const;

    // The statement of a kind; empty for a kind it does not describe or without a FROM.
    //   list:        SELECT f FROM From WHERE Conditions AND filter conditions AND (extra) ORDER BY o
    //   row refresh: SELECT f FROM From WHERE Conditions AND (extra) AND KeyField=:key
    // The key's parameter is named like its column, without a table alias (C.ID: ":ID"), as
    // the list's refresh binds it from the current row.
    QString Statement(TQueryKind kind, const TQueryRequest& request) const;
    // The statement that reads every column of one record: SELECT * FROM From WHERE
    // Conditions AND KeyField=id; empty without a FROM or a key column.
    QString RecordStatement(std::int64_t id) const;
};
