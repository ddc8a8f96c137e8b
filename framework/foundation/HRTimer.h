#pragma once
// A stopwatch on the machine's high-resolution counter, for the time a long preparation or
// query took. Callers look at `Available` before they ask for the time.
#include <cstdint>

class THRTimer {
public:
    THRTimer();
    virtual ~THRTimer() = default;

    // Takes the current counter value as the start; false when the counter cannot be read.
    bool StartTimer();
    // Milliseconds since the start (since counter value 0 without a start), with the
    // fraction; 0 when the counter cannot be read or has no frequency.
    double ReadTimer();

    std::int64_t Frequency = 0;    // counts per second
    std::int64_t StartCount = 0;   // counter value at the start
    bool Available = false;        // the counter's frequency could be read
};
