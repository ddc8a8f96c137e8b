/*
 * Converts typed parameter text into a value and a stored value back into text, both steered by
 * the same kind number: 2 whole, 3 fractional, 4 date, 5 time, 6 date with time. Check parses
 * first and then compares with the bounds, and the caller's value is written only when both
 * succeed.
 */
#include "reports/statistics/ReportParamValues.h"

#include "platform/SysUtils.h"
#include "reports/statistics/Stsr.h"

#include <cmath>

namespace ReportParamValues {

namespace {

// The part of a value that is compared for the kind.
double comparable(int kind, double value)
{
    // Value and bound are reduced alike, so parts foreign to the kind can't decide. A minimum date
    // of 45000.75 admits 45000, as both floor to 45000; a time of 0.5 becomes 43200000
    // milliseconds, whatever its day.
    switch (kind) {
    case 2: return std::trunc(value);
    case 4: return std::floor(value);
    case 5: return std::round((value - std::floor(value)) * 86400000.0);
    default: return value;
    }
}

QString boundText(int kind, const Variant& bound)
{
    switch (kind) {
    case 2: return QString::number(bound.ToInt64());
    case 3: return FloatToStr(bound.ToDouble());
    case 4: return DateToStr(bound.ToDouble());
    case 5: return TimeToStr(bound.ToDouble());
    default: return DateTimeToStr(bound.ToDouble());
    }
}

} // namespace

bool Check(int kind, const QString& text, const TBounds& bounds, Variant& value, QString& message)
{
    const QString t = text.trimmed();
    double parsed = 0;
    bool ok = false;
    switch (kind) {
    case 2: {
        int whole = 0;
        ok = TryStrToInt(t, whole);
        parsed = whole;
        break;
    }
    case 3: ok = TryStrToFloat(t, parsed); break;
    case 4: ok = TryStrToDate(t, parsed); break;
    case 5: ok = TryStrToTime(t, parsed); break;
    case 6: ok = TryStrToDateTime(t, parsed); break;
    default: return false;
    }
    if (!ok) {
        message = Stsr::_strParamEM1;
        return false;
    }
    // Bounds are inclusive and an empty one is open: with a minimum of 5, 5 passes and 4 is
    // refused.
    if (bounds.Check) {
        const double v = comparable(kind, parsed);
        if (!bounds.Min.IsEmptyOrNull() && comparable(kind, bounds.Min.ToDouble()) > v) {
            message = QString(Stsr::_strParamEM2).arg(boundText(kind, bounds.Min));
            return false;
        }
        if (!bounds.Max.IsEmptyOrNull() && comparable(kind, bounds.Max.ToDouble()) < v) {
            message = QString(Stsr::_strParamEM3).arg(boundText(kind, bounds.Max));
            return false;
        }
    }
    // Kind 2 is stored as an integer, the rest as a double.
    value = kind == 2 ? Variant(int(parsed)) : Variant(parsed);
    return true;
}

QString Text(int kind, const Variant& stored)
{
    if (stored.IsEmptyOrNull())
        return QString();
    switch (kind) {
    case 2:
    case 3: return FloatToStr(stored.ToDouble());
    case 4: return DateToStr(stored.ToDouble());
    case 5: return TimeToStr(stored.ToDouble());
    default: return DateTimeToStr(stored.ToDouble());
    }
}

}
