/*
 * Judges a key by the text it types, so control characters and keys with empty text don't count as
 * non-digits.
 */
#include "framework/forms/DigitKeys.h"

#include <QKeyEvent>

#include <algorithm>

bool IsDecimalDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool TypesNonDigit(const QKeyEvent* key)
{
    const QString text = key->text();
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isPrint() && !IsDecimalDigit(c); });
}
