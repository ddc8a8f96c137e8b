#pragma once
// The aggregation parameters and every SQL text of the data analysis. The analysis groups the
// rows of a list window's own SELECT: the grouping columns and the aggregated columns are columns
// of the window's grid, and each text here wraps the window's statement (built by its builder
// for a field list and an extra condition) with GROUP BY, ORDER BY or a derived table. No text
// names a table.
//
// Deviation and error are computed in double precision and never take the root of a negative
// rounding residue, so groups of equal fractional values or of large integers give 0 rather
// than an error of the engine.
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TDBExtGrid;
class TDBExtGridColumn;
class TIBQuery;

enum TAggregateFunction : int {
    afCount = 0,
    afMinimum = 1,
    afMaximum = 2,
    afSum = 3,
    afAverage = 4,
    afDeviation = 5,
    afError = 6,
};

struct TAggregatingColumn {
    TDBExtGridColumn* Column = nullptr; // of the source grid; not owned
    int Function = afCount;
    QString Caption;
    bool Distinct = false;
};

using TGroupingColumns = QList<TDBExtGridColumn*>;
using TAggregatingColumns = std::vector<std::unique_ptr<TAggregatingColumn>>;

// What the analysis needs to know of a field's type.
enum class TAnalysisFieldType { Other, Integer, Decimal, Float, DateTime };
// The type of the field of that name in a prepared (not necessarily opened) statement; Other
// when the statement lacks it or is null.
TAnalysisFieldType CatalogueFieldType(TIBQuery* catalogue, const QString& fieldName);
// Numeric: the dialog offers the numeric functions.
bool IsNumericField(TIBQuery* catalogue, const QString& fieldName);

// The names of the functions offered for a column: the three common ones, and the four numeric
// ones after them for a numeric column.
QStringList AggregateFunctionNames(bool numeric);

// The column's expression in a statement: its query field unless blank, else its field name.
QString ColumnExpression(const TDBExtGridColumn* column);

// The aggregate expression of an entry over `value` (the column's own expression when empty);
// casts tells whether it casts the value to double precision (the display format "0.000" then
// applies).
QString AggregateExpression(const TAggregatingColumn& entry, TIBQuery* catalogue, bool* casts = nullptr,
                            const QString& value = {});

// Rebuilds the result grid's columns and the GROUP BY list from the two lists: the grouping
// columns copied from the source grid, then one column "AGGR_n" per aggregating entry, or the
// count column "AGGR_0" when there is none. They read the source statement as a derived table
// (its columns by their field names), so that any statement a list shows can be grouped, a
// UNION or one with a GROUP BY of its own too.
void BuildAggregateColumns(TDBExtGrid* resultGrid, const TGroupingColumns& grouping,
                           const TAggregatingColumns& aggregating, TIBQuery* catalogue, QString& groupByList);

// The field list the source statement is built for under the aggregate statement: each grouping
// column and its id, each aggregated column, once by its name.
QString DerivedSourceFields(const TGroupingColumns& grouping, const TAggregatingColumns& aggregating);
// The aggregate statement of the result grid's fields over the source statement (built for
// DerivedSourceFields without an extra condition).
QString AggregateQueryText(const QString& fields, const QString& sourceText, const QString& groupByList,
                           bool withOrder, const QString& orderByClause);
// The condition of the source rows of the current row of the aggregate data set.
QString OriginalRowsCondition(const TGroupingColumns& grouping, TIBQuery* aggregates);
// Sets the parameters of that condition in the query from the current aggregate row; with
// skipMissing a parameter the query lacks is left out instead of raising.
void BindOriginalRowsParams(const TGroupingColumns& grouping, TIBQuery* aggregates, TIBQuery* query,
                            bool skipMissing = false);
// The count of the groups of an aggregate statement built without order.
QString GroupsCountText(const QString& aggregateText);
