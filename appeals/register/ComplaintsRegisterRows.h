#pragma once
// Small reads of the appeals register's lists shared by its parts: whether a list has a current
// row, an integer column of the current row, and a statement's parameters bound from the
// same-named columns of a master's current row, as a detail list binds them.
#include <QString>
#include <QStringList>

#include <cstdint>

class TEXIBQuery;
class TIBQuery;

// The caller code of the register's database errors.
constexpr std::int32_t ComplaintsCallerCode = 0xB000;

bool HasRows(const TEXIBQuery* query);
// The column of the current row as an integer; def for a missing column or a Null.
int IntOf(TIBQuery* query, const char* name, int def = 0);
// Each parameter takes the same-named column of the master's current row (Null without a row
// or a column).
void BindFromRow(TIBQuery* query, TIBQuery* master);
// The lines of a resource list text ("a\r\nb").
QStringList ResourceLines(const QString& text);
