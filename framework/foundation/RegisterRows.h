#pragma once
// Small reads of a register's lists shared by the registers and their parts: whether a list has
// a current row, an integer column of the current row, and a statement's parameters bound from
// the same-named columns of a master's current row, as a detail list binds them.
#include <QString>
#include <QStringList>

#include <functional>

class TEXIBQuery;
class TIBQuery;
class Variant;

bool HasRows(const TEXIBQuery* query);
bool HasRows(const TIBQuery* query);
// The column of the current row as an integer; def for a missing column or a Null.
int IntOf(TIBQuery* query, const char* name, int def = 0);
// Each parameter takes the same-named column of the master's current row (Null without a row
// or a column).
void BindFromRow(TIBQuery* query, TIBQuery* master);
// The lines of a resource list text ("a\r\nb").
QStringList ResourceLines(const QString& text);
// Moves the list to the row of the key. A list of no defined order would be read to its end to
// reach the record a card has just stored (the last of the table): with a reach of 0 or more, past
// that many rows read on the way, the row is read alone, in the list's transaction, by the query
// that openOne opens under the list's own conditions (false: it has no statement for the key), and
// shown after the rows read. False when the row is in neither.
// How far a list reads ahead for a stored record before it reads the record alone.
constexpr int kStoredRowReach = 1000;
bool LocateStoredRow(TIBQuery* list, const QString& keyField, const Variant& key, int reach,
                     const std::function<bool(TIBQuery& one)>& openOne);
