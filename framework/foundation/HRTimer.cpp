#include "framework/foundation/HRTimer.h"

#include "platform/PerformanceCounter.h"

THRTimer::THRTimer()
{
    Available = platform::QueryPerformanceFrequency(Frequency);
}

bool THRTimer::StartTimer()
{
    std::int64_t count = 0;
    if (!platform::QueryPerformanceCounter(count))
        return false;
    StartCount = count;
    return true;
}

double THRTimer::ReadTimer()
{
    std::int64_t count = 0;
    // Without a frequency there is no time to give, only a division by zero.
    if (Frequency == 0 || !platform::QueryPerformanceCounter(count))
        return 0;
    return double(count - StartCount) * 1000.0 / double(Frequency);
}
