#include "platform/ResourceString.h"

#include <QCoreApplication>

QString ResourceString::toString() const
{
    return QCoreApplication::translate(unit_, text_);
}
