// The period lists of the receive intervals, the codes stored for their entries, the entries
// shown for stored codes and the builder's default by month.
#include "reports/statistics/StatReportPeriods.h"

#include <gtest/gtest.h>

namespace {

using namespace StatReportPeriods;

// Checks each list in both directions: entry to stored code and back. Codes 0 to 11 are months, 12
// to 15 quarters, 16 and 17 half-years, 18 three quarters and 19 the year. Interval 3 is
// cumulative, so its second entry stores 16, the first half-year, and not 13.
TEST(StatReportPeriods, EachIntervalOffersItsListAndStoresItsCodes)
{
    struct Case {
        int interval;
        int size;
        QString first;
        // Codes in entry order; left empty, the loop checks only the list's size and first entry.
        std::vector<int> codes;
    };
    const Case cases[] = {
        {0, 12, QStringLiteral("Січень"), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {1, 12, QStringLiteral("Січень"), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {2, 4, QStringLiteral("Перший квартал"), {12, 13, 14, 15}},
        {3, 4, QStringLiteral("Перший квартал"), {12, 16, 18, 19}},
        {4, 2, QStringLiteral("Перше півріччя"), {16, 17}},
        {5, 2, QStringLiteral("Перше півріччя"), {16, 19}},
        {6, 1, QStringLiteral("Рік"), {19}},
        {kAnyInterval, 20, QStringLiteral("Січень"), {}},
        {8, 0, QString(), {}},
    };
    for (const Case& c : cases) {
        const QStringList entries = Entries(c.interval);
        EXPECT_EQ(entries.size(), c.size) << c.interval;
        // value(0) gives an empty string for an empty list, so interval 8 needs no special case.
        EXPECT_EQ(entries.value(0), c.first) << c.interval;
        for (std::size_t i = 0; i < c.codes.size(); ++i) {
            // No list holds -5, so getting the fallback back for a listed entry fails the test.
            EXPECT_EQ(CodeOf(c.interval, int(i), -5), c.codes[i]) << c.interval << " entry " << i;
            EXPECT_EQ(EntryOf(c.interval, c.codes[i]), int(i)) << c.interval << " code " << c.codes[i];
        }
    }
    EXPECT_EQ(Entries(3).value(2), QStringLiteral("Три квартали"));
    EXPECT_EQ(Entries(kAnyInterval).value(19), QStringLiteral("Рік"));
    EXPECT_EQ(CodeOf(8, 0, 7), 7);     // nothing offered: the code stays
    // Entry 4 is one past the four quarters, so the given code is kept.
    EXPECT_EQ(CodeOf(2, 4, 13), 13);
    EXPECT_EQ(EntryOf(3, 13), 0);      // not in the list: the first entry
    EXPECT_EQ(EntryOf(5, 18), 1);      // any code but 16 shows "Рік"
    EXPECT_EQ(EntryOf(8, 3), -1);
}

TEST(StatReportPeriods, TheBuilderProposesThePreviousMonthQuarterOrHalfYear)
{
    struct Case {
        int interval;
        int month;
        int entry;
    };
    // Month 1 stays on entry 0 instead of going back to December. For interval 2 the cases sit on
    // both sides of each change: April gives 0 and May 1, August 1 and September 2.
    const Case cases[] = {
        {0, 1, 0}, {0, 2, 0}, {0, 3, 1}, {1, 12, 10},
        {2, 1, 0}, {2, 4, 0}, {2, 5, 1}, {2, 8, 1}, {2, 9, 2}, {2, 12, 2}, {3, 12, 2},
        {4, 6, 0}, {4, 7, 1}, {5, 12, 1}, {6, 5, 0}, {7, 5, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultEntry(c.interval, c.month), c.entry) << c.interval << "/" << c.month;
}

}
