// The resolve-by date proposed for an incoming document: the shortest term that binds it,
// moved back over the days of rest but never past the registration day.
#include "documents/incoming/card/IncomingDesiredDate.h"

#include <gtest/gtest.h>

namespace {

// Checks the proposed resolve-by date as a pure function of the registration time and the terms,
// without a database or a form. The helper gives moments at 10:00 unless told otherwise, because
// the time of day is carried into the result.
TDateTime at(int year, int month, int day, int hour = 10)
{
    return EncodeDate(year, month, day) + EncodeTime(hour, 0, 0, 0);
}

TEST(IncomingDesiredDate, TheShortestTermMovedBackOverDaysOfRestNoFurtherThanTheRegistration)
{
    struct Case {
        const char* what;
        TIncomingDesiredTerms terms;
        TDateTime expected;
    };
    // Terms that a case does not name stay 0 and bind nothing, so each case shows just the terms
    // it is about.
    const auto terms = [](TDateTime registered, double journal, int limitation = 0, double correspondent = 0,
                          double type = 0, double nomenclature = 0, bool keepsTimes = false) {
        return TIncomingDesiredTerms{registered, journal, limitation, correspondent, type, nomenclature, keepsTimes};
    };
    // The smallest binding term counts: 10, 4, 3 and 2 days from 6 April give 8 April. Limitation
    // 2 replaces the journal's 5 days by 30, so 2 March gives 1 April. When times are kept, half a
    // day from 10:00 gives 22:00 of the same day.
    const Case cases[] = {
        {"Thursday and 3 days: the Sunday becomes the Friday", terms(at(2026, 4, 2), 3), at(2026, 4, 3)},
        {"Friday and 1 day: the Saturday becomes the registration day", terms(at(2026, 4, 3), 1), at(2026, 4, 3)},
        {"31 December and 1 day: the holiday becomes 31 December", terms(at(2026, 12, 31), 1), at(2026, 12, 31)},
        {"Saturday and half a day with times: the Saturday stays", terms(at(2026, 4, 4), 0.5, 0, 0, 0, 0, true),
         at(2026, 4, 4, 22)},
        {"half a day without times counts as a whole one", terms(at(2026, 4, 6), 0.5), at(2026, 4, 7)},
        {"a journal without term control: 30 days", terms(at(2026, 3, 2), 5, 2), at(2026, 4, 1)},
        {"the correspondent's, the type's and the case's terms bind",
         terms(at(2026, 4, 6), 10, 0, 4, 3, 2), at(2026, 4, 8)},
        {"a term of less than a day of its own binds nothing", terms(at(2026, 4, 6), 2, 0, 0.5), at(2026, 4, 8)},
        {"no term: the registration itself", terms(at(2026, 4, 6), 0), at(2026, 4, 6)},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ProposeIncomingDesiredDate(c.terms), c.expected) << c.what;
}

} // namespace
