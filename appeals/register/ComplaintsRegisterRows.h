#pragma once
// The reads of the appeals register's lists (those of every register) and the caller code of
// its database errors.
#include "framework/foundation/RegisterRows.h"

#include <cstdint>

constexpr std::int32_t ComplaintsCallerCode = 0xB000;
