#pragma once
// One periodic schedule as the database stores and receives it: the rule packed into one 64-bit
// word beside its first moment and its end. The hosts of the schedule frame say through the
// record which kinds are offered, whether a time of day and an end are edited, and the captions
// of the start and stop rows. Only the word and the two moments take part in IsEqual, so
// IsModified reports a change of the schedule itself.
//
// The word (bit 0 least significant, a week starts on Monday):
//   bits 0-2   the type code (TScheduleType);
//   hourly, daily: bits 3-12 the step (every N hours or days);
//   weekly: bits 3-12 the step in weeks, bits 13-19 the week days;
//   monthly: bit 3 the month mode (1 in the chosen months: bits 4-15 January..December;
//            0 every N months: bits 4-15 the step); bit 16 the day mode (1 on chosen week days,
//            bits 22-28, of chosen weeks of the month, bits 17-21 first..fourth, last;
//            0 on chosen days of the month, bits 17-47 days 1..31, bit 48 the last day).
// Every bit a type does not use is 0, so a once-only schedule is the word 0.
#include "shell/Recorddata.h"

#include <QString>

#include <cstdint>

enum TScheduleType : std::uint32_t { stOnce = 0, stHourly = 1, stDaily = 2, stWeekly = 3, stMonthly = 4 };
inline constexpr int ScheduleTypeCount = 5;
inline constexpr int ScheduleMaxStep = 100;

namespace rz::schedule {
inline std::uint32_t TypeCode(std::uint64_t word) { return std::uint32_t(word & 7u); }
// Bits 3-12: the step of hours, days and weeks.
inline int ShortStep(std::uint64_t word) { return int((word >> 3) & 0x3FFu); }
// Bits 4-15: the step of months.
inline int MonthStep(std::uint64_t word) { return int((word >> 4) & 0xFFFu); }
inline bool Bit(std::uint64_t word, int bit) { return (word >> bit) & 1u; }
} // namespace rz::schedule

class TScheduleParamsData : public TRecordData<TScheduleParamsData, TBaseIdData> {
public:
    TScheduleParamsData();

    std::uint64_t ScheduleParams = 0;
    TDateTime StartDate = 0;                // its date and its time of day
    TDateTime StopDate = 0;                 // 0: no end
    std::uint32_t AllowedTypes = 0xFFFFFFFFu;  // bit n: the type of code n is offered
    bool AllowEmptyStop = true;
    bool UseStartTime = true;
    bool UseStop = false;
    bool UseStopTime = true;
    QString StartDateCaption;
    QString StartTimeCaption;
    QString StopCaption;

    TScheduleParamsData& operator=(const TScheduleParamsData& other)
    {
        Assign(other);
        return *this;
    }
    bool TypeAllowed(std::uint32_t code) const { return code < 32 && ((AllowedTypes >> code) & 1u); }

    void Clear() override;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        f(a.ScheduleParams, b.ScheduleParams, Compared);
        f(a.StartDate, b.StartDate, Compared);
        f(a.StopDate, b.StopDate, Compared);
        f(a.AllowedTypes, b.AllowedTypes, NotCompared);
        f(a.AllowEmptyStop, b.AllowEmptyStop, NotCompared);
        f(a.UseStartTime, b.UseStartTime, NotCompared);
        f(a.UseStop, b.UseStop, NotCompared);
        f(a.UseStopTime, b.UseStopTime, NotCompared);
        f(a.StartDateCaption, b.StartDateCaption, NotCompared);
        f(a.StartTimeCaption, b.StartTimeCaption, NotCompared);
        f(a.StopCaption, b.StopCaption, NotCompared);
    }
};
