#pragma once
// A journal's term limits as its work parameters hold them (FTermLimits), for the appeals' cards
// and dialogs that work out the terms of a question.
#include <cstdint>

namespace appealtest {

// The control type in bits 0-1, hours in bit 2, the term less one from bit 3.
inline std::uint32_t TermLimits(int control, int term, bool hours = false)
{
    return std::uint32_t(control) | (hours ? 4u : 0u) | (std::uint32_t(term - 1) << 3);
}

} // namespace appealtest
