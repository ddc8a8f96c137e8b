#pragma once
// The values of the obtaining ways' and external tasks' rows as their windows read them: a null
// field reads as 0, an empty text or no date; and the printf-style texts of their resources,
// which take their values in order.
#include "platform/SysUtils.h"

#include <QString>
#include <QStringList>

class TField;

int ObtainingWaysInt(TField& field);
QString ObtainingWaysText(TField& field);
TDateTime ObtainingWaysDate(TField& field);
// Each "%s" of the pattern takes the next value.
QString FormatObtainingWaysText(const QString& pattern, const QStringList& values);
