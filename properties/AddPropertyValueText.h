#pragma once
// The two forms of an additional property's value. The storage form is the one of the
// property's lists and of every comparison with them, whatever the user's regional settings:
// dates "dd.mm.yyyy", times "HH:mm:ss", the decimal point "." and a blank between thousands.
// The display form is the user's. Also the reading of one property row and the number format
// a property may give ("%d", "%.3u", "%8.2f", "%n" …: one specifier of d u x e f g n m with
// width, precision and "-"), which falls back to the plain number when it does not fit.
#include "platform/SysUtils.h"
#include "platform/Variants.h"

#include <QString>

class TIBQuery;

namespace rz::addprops {

TFormatSettings StorageFormSettings();

// Columns of the current row of a property query; the default for NULL.
int IntField(const TIBQuery& query, const char* name, int defaultValue);
double FloatField(const TIBQuery& query, const char* name, double defaultValue);
QString StrField(const TIBQuery& query, const char* name);
// The row's list delimiter, ";" when it has none.
QString ListDelimiter(const TIBQuery& query);

// The stored value of the current row as text in storage form, noValue when its column is NULL.
QString StoredValueText(const TIBQuery& query, const TFormatSettings& storage, const QString& noValue);
// A storage-form text of a data type (1 date … 6 numeric) in display form; empty stays empty.
// A text that does not read as its type raises EConvertError with the type's format message.
QString StorageToDisplay(const QString& text, int dataType, const TFormatSettings& storage);
// A display-form text as the typed value of the data type (a TDateTime for 1-3); the same
// EConvertError when it does not read.
Variant DisplayToValue(const QString& text, int dataType);
// Whether the value equals the stored column of its type in the current row (NULL equals NULL).
bool SameStoredValue(const TIBQuery& query, int dataType, const Variant& value);

// The property's format as a pattern the number checks may write back with, empty when it is
// none of the accepted specifiers or does not fit an integer (integer) or a number.
QString PropertyNumberPattern(const QString& format, bool integer);
// The number through the property's format, or plain (the user's decimal comma) without one.
QString FormatPropertyNumber(const QString& format, double value, bool integer);

} // namespace rz::addprops
