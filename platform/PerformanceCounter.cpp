#include "platform/PerformanceCounter.h"

#include <time.h>

namespace platform {

namespace {
// One tick is a nanosecond of CLOCK_MONOTONIC.
constexpr std::int64_t kTicksPerSecond = 1'000'000'000;
}

bool QueryPerformanceFrequency(std::int64_t& frequency)
{
    timespec resolution{};
    if (clock_getres(CLOCK_MONOTONIC, &resolution) != 0)
        return false;
    frequency = kTicksPerSecond;
    return true;
}

bool QueryPerformanceCounter(std::int64_t& count)
{
    timespec now{};
    if (clock_gettime(CLOCK_MONOTONIC, &now) != 0)
        return false;
    count = static_cast<std::int64_t>(now.tv_sec) * kTicksPerSecond + now.tv_nsec;
    return true;
}

}
