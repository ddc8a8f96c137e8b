/*
 * Converts between the engine's day and tick pair and TDateTime, with the fraction taken by its
 * size on either side of day zero.
 */
#include "platform/IBDateTime.h"

#include <cmath>

namespace ibx {
namespace {
constexpr int32_t kDaysFrom1858To1899 = 15018;
constexpr int64_t kTicksPerDay = 864000000;
}

EngineDateTime ToEngineDateTime(TDateTime value)
{
    double days = std::trunc(value);
    int64_t ticks = std::llround(std::fabs(value - days) * double(kTicksPerDay));
    // Rounding can fill the day: 1.99999999999 gives 864000000 ticks, which become day 2 with 0
    // ticks.
    if (ticks >= kTicksPerDay) {
        ticks -= kTicksPerDay;
        days += 1;
    }
    return {int32_t(days) + kDaysFrom1858To1899, uint32_t(ticks)};
}

TDateTime FromEngineDateTime(int32_t date, uint32_t time)
{
    const double days = double(date - kDaysFrom1858To1899);
    const double fraction = double(time) / double(kTicksPerDay);
    return days >= 0 ? days + fraction : days - fraction;
}

}
