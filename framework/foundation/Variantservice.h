#pragma once
// Null-safe conversions between query values and plain values. Reading: a database NULL or a
// value never assigned gives the caller's default instead of a conversion error. Writing: the
// "nothing" value of each plain type (id 0, empty text, date 0) is written as SQL NULL.
#include "platform/SysUtils.h"
#include "platform/Variants.h"

#include <QString>

// Reading: the default when the value is Empty or Null, else the value converted (a value that
// does not convert raises the Variant's conversion error).
int VarToIntDef(const Variant& value, int def);
double VarToFloatDef(const Variant& value, double def);
QString VarToStrDef(const Variant& value, const QString& def);
TDateTime VarToDateTimeDef(const Variant& value, TDateTime def);
// An id: 0 ("no record") when Empty or Null.
int VarToId(const Variant& value);

// Writing: Null for the "nothing" value, else an integer, string or date Variant.
Variant IdToVariant(int id);                       // Null for 0
Variant StrToVariant(const QString& text);         // Null for an empty text; blanks are kept
Variant DateToVariant(TDateTime date);             // Null when the whole part (toward zero) is 0
Variant TimeToVariant(TDateTime time);             // Null when there is no fractional part
Variant DateTimeToVariant(TDateTime dateTime);     // Null for exactly 0
