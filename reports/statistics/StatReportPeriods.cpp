/*
 * Holds one table, codes(), with the period codes of each interval in list order; texts,
 * entry-to-code and code-to-entry conversions all read it. An entry is a position in that list,
 * not a code: for interval 2, entry 1 is code 13.
 */
#include "reports/statistics/StatReportPeriods.h"

#include "shell/Esr.h"

#include <array>
#include <vector>

namespace StatReportPeriods {

namespace {

// The codes each list holds, in its order.
std::vector<int> codes(int interval)
{
    switch (interval) {
    case 0:
    case 1: return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    case 2: return {12, 13, 14, 15};
    case 3: return {12, 16, 18, 19};
    case 4: return {16, 17};
    case 5: return {16, 19};
    case 6: return {19};
    case kAnyInterval: {
        std::vector<int> all(20);
        for (int i = 0; i < 20; ++i)
            all[std::size_t(i)] = i;
        return all;
    }
    default: return {};
    }
}

} // namespace

QStringList Entries(int interval)
{
    QStringList texts;
    for (int code : codes(interval))
        texts << Esr::ReportPeriods().value(code);
    return texts;
}

int CodeOf(int interval, int entry, int previous)
{
    const std::vector<int> list = codes(interval);
    if (entry < 0 || entry >= int(list.size()))
        return previous;
    return list[std::size_t(entry)];
}

int EntryOf(int interval, int code)
{
    const std::vector<int> list = codes(interval);
    if (list.empty())
        return -1;
    // Every code but 16 shows as the second entry here, so a stored 12 gives 1, where the other
    // lists fall back to 0.
    if (interval == 5)
        return code == 16 ? 0 : 1;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == code)
            return int(i);
    return 0;
}

int DefaultEntry(int interval, int month)
{
    switch (interval) {
    case 0:
    // Entries count from 0: May (5) gives 3, which is April; January and February both give 0.
    case 1: return month < 3 ? 0 : month - 2;
    case 2:
    case 3: return (month - 1) / 4;
    case 4:
    case 5: return month < 7 ? 0 : 1;
    case 6: return 0;
    default: return -1;
    }
}

}
