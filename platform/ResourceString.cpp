/*
 * Translates the text anew on each call and splits it into lines.
 */
#include "platform/ResourceString.h"

#include <QCoreApplication>

QString ResourceString::toString() const
{
    return QCoreApplication::translate(unit_, text_);
}

QStringList ResourceString::Lines() const
{
    return toString().remove(u'\r').split(u'\n');
}
