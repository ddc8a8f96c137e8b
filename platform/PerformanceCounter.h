#pragma once
// The machine's high-resolution counter: a monotonic count of ticks and its ticks per second,
// the pair a stopwatch needs. The count never goes backwards and does not follow changes of
// the wall clock.
#include <cstdint>

namespace platform {

// Ticks per second of the counter; false when the system has no monotonic clock.
bool QueryPerformanceFrequency(std::int64_t& frequency);

// The current tick count; false when the counter cannot be read.
bool QueryPerformanceCounter(std::int64_t& count);

}
