#pragma once
// The texts of a grid's fields: what a cell shows for a value, a value as an SQL literal, the
// result name of a select item, the DECODE a coded column is queried through, and the kinds of
// the field types the grid's summaries and texts tell apart (Firebird's type codes, the null
// flag stripped). What the grid draws, queries and exports reads its texts here, so a value
// reads the same in each.
#include "framework/grid/DBExtGridColumns.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TField;

namespace rz::grid {

// Integer, scaled and floating types: the ones with sums and averages.
bool IsNumericSqlType(unsigned type);
bool IsTimeSqlType(unsigned type);
bool IsDateSqlType(unsigned type);
bool IsTimestampSqlType(unsigned type);
// The items of a SELECT list: split at the commas outside parentheses and quotes.
QStringList SelectListItems(const QString& list);

} // namespace rz::grid

// The text a cell of the column shows for the field's value: the pick item of a coded or pictured
// value, the column's own text or display format, else the field's text; the column's EmptyText
// where that is empty. What the grid draws as text and what its exports write.
QString GridCellText(const TDBExtGridColumn& column, const TField& field);

// The result name of a select item: "C.STATE AS S" gives S, "AR.RIGHTS" gives RIGHTS.
QString ExtractFieldAlias(const QString& item);
// A field's value as written into an SQL list; empty for null and for types with no literal.
QString FieldValueToSQLText(const TField& field);
// Makes the column's query field a DECODE of its keys into the texts (one item per line),
// so the server returns, sorts and exports the text shown.
void SetLookupColumnLists(TDBExtGridColumn* column, const QString& keyTexts, const QString& pickTexts,
                          bool clearKeys, const rz::forms::TImageList* images);
void SetLookupColumnTexts(TDBExtGridColumn* column, const QString& texts);
// Whole seconds as [days:]hh:mm:ss with the locale's time separator.
QString FormatSecondsAsTime(std::int64_t seconds);
