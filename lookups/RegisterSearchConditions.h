#pragma once
// The pieces of a documents register's filter conditions that its twins share: whether a term
// bound or a searched text restricts anything, a lookup value of a stored filter as an integer
// key (a stored filter may hold anything, so only digits reach a statement), and a name searched
// by the words between the application's multi-search delimiters.
#include "platform/SysUtils.h"

#include <QString>

#include <optional>

class TVariantLookUpData;

namespace rz::lookups {

// A bound is set by its whole-day part; a time of day alone is no bound.
bool DateSet(TDateTime value);
// A text restricts when it is neither blank nor the wildcard alone.
bool Searches(const QString& text);
// The lookup's key as an integer; none without one or when it holds no integer.
std::optional<int> IntegerKey(const TVariantLookUpData& value);
// The lookup's text (value 0).
QString LookUpText(const TVariantLookUpData& value);
// The lookup restricts by a key or by a typed name.
bool LookUpSearches(const TVariantLookUpData& value);
// The condition on field of the words of text, case, trim and wildcard by the global switches.
QString NameSearch(const QString& connector, const QString& field, const QString& text);

} // namespace rz::lookups
