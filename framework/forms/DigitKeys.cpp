#include "framework/forms/DigitKeys.h"

#include <QKeyEvent>

bool TypesNonDigit(const QKeyEvent* key)
{
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint() && !(text.at(0) >= u'0' && text.at(0) <= u'9');
}
