#pragma once
// Small reads of a register's lists shared by the registers and their parts: whether a list has
// a current row, an integer column of the current row, and a statement's parameters bound from
// the same-named columns of a master's current row, as a detail list binds them.
#include <QString>
#include <QStringList>

class TEXIBQuery;
class TIBQuery;

bool HasRows(const TEXIBQuery* query);
// The column of the current row as an integer; def for a missing column or a Null.
int IntOf(TIBQuery* query, const char* name, int def = 0);
// Each parameter takes the same-named column of the master's current row (Null without a row
// or a column).
void BindFromRow(TIBQuery* query, TIBQuery* master);
// The lines of a resource list text ("a\r\nb").
QStringList ResourceLines(const QString& text);
