#pragma once
// The engine's DATE (days since 17.11.1858) and TIME (1/10000 s since midnight) against the
// runtime's TDateTime (days since 30.12.1899; for days before it the fraction still counts
// forward from midnight, so -1.25 is 29.12.1899 06:00).
#include "platform/SysUtils.h"

#include <cstdint>

namespace ibx {

struct EngineDateTime {
    int32_t date;
    uint32_t time;
};

EngineDateTime ToEngineDateTime(TDateTime value);
TDateTime FromEngineDateTime(int32_t date, uint32_t time);

}
