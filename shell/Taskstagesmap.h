#pragma once
// The seven stages a task part moves through and the stage transition map: a 64-bit value whose
// byte r is the row of current stage r. Bit c of a row set: a part at stage r may be moved to
// stage c; bit 7 of a row: the reverse move is permitted from stage r. Byte 7 belongs to no
// stage and is always 0 in a map the system makes. The same layout serves the term-change map
// (bit c of row r: a manager moving a part from r to c may change its term too). The filter
// states and the global parameters hold these values; the editor of a map comes with the task
// stages.
#include <cstdint>

enum TTaskStageType : std::int32_t {
    tstAssigned = 0,   // "Призначене"
    tstInWork = 1,     // "В роботі"
    tstRejected = 2,   // "Відхилене"
    tstExecuted = 3,   // "Виконане"
    tstRevision = 4,   // "Доопрацювання"
    tstCompleted = 5,  // "Завершене"
    tstCancelled = 6,  // "Скасоване"
};
inline constexpr int TaskStageCount = 7;

using TTaskStagesMap = std::uint64_t;

inline constexpr TTaskStagesMap DefaultExecutiveStagesMap = 0x0000008C00008C8EULL;
inline constexpr TTaskStagesMap DefaultManagerStagesMap = 0x000000E0F0C1E0E0ULL;
inline constexpr TTaskStagesMap DefaultManagerTermChangesMap = 0x0000000010010000ULL;

// Bit 7 of a row.
inline constexpr std::uint8_t ReverseMoveBit = 0x80;

// The row of stage r (0 for a stage outside 0-7).
constexpr std::uint8_t TaskStagesMapRow(TTaskStagesMap map, int stage)
{
    return stage < 0 || stage > 7 ? 0 : std::uint8_t((map >> (8 * stage)) & 0xFF);
}

// Whether a part at stage `from` may be moved to stage `to`.
constexpr bool TaskStageMovePermitted(TTaskStagesMap map, int from, int to)
{
    return to >= 0 && to < 8 && (TaskStagesMapRow(map, from) >> to) & 1;
}

// Rows of several parts combine by AND: only the moves every part permits remain.
constexpr std::uint8_t CombineTaskStagesRows(std::uint8_t a, std::uint8_t b)
{
    return std::uint8_t(a & b);
}
