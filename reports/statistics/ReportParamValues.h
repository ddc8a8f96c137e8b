#pragma once
// The check of a typed value of a report parameter by its kind (2 whole number, 3 decimal
// number, 4 date, 5 time, 6 date and time): the format first, then, with the range check on,
// the inclusive bounds (kind 4 by calendar day, kind 5 by time of day). A missing bound is no
// bound. The message says what is wrong; the parsed value is what is stored.
#include "platform/Variants.h"

#include <QString>

namespace ReportParamValues {

struct TBounds {
    bool Check = false;
    Variant Min;   // Null: none
    Variant Max;
};

// True and the value to store, or false and the message to show.
bool Check(int kind, const QString& text, const TBounds& bounds, Variant& value, QString& message);
// The stored value as the dialog shows it (empty for Null).
QString Text(int kind, const Variant& stored);

}
