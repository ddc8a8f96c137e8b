#include "appeals/register/Desiredconsiderationdate.h"

#include "shell/Commonutils.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSaturday = 7; // DayOfWeek: 1 Sunday ... 7 Saturday
constexpr int kSunday = 1;

} // namespace

TDateTime ProposeDesiredDate(const TDesiredDateTerms& terms)
{
    double term = terms.TermLimitationType == 2 ? 30.0 : terms.JournalTermDays;
    if (terms.CorrespondentTermDays != 0)
        term = std::min(term, terms.CorrespondentTermDays);
    if (terms.QuestionTermDays != 0)
        term = std::min(term, terms.QuestionTermDays);
    double offset = term - terms.ReserveDays;
    if (!terms.KeepsTimes)
        offset = std::ceil(offset);
    if (offset <= 0)
        return terms.Registered;
    const bool fromCorrespondent =
        terms.CountFromFirstRegistration && Trunc(terms.FirstCorrespondentRegistration) != 0;
    TDateTime candidate =
        (fromCorrespondent ? Trunc(terms.FirstCorrespondentRegistration) : terms.Registered) + offset;
    if (candidate < terms.Registered)
        return terms.Registered;
    // Days of rest, each move tested again from the start: a Saturday and a holiday step back one
    // day, a Sunday two.
    for (;;) {
        if (DayOfWeek(candidate) == kSaturday || IsPublicHoliday(candidate))
            candidate -= 1;
        else if (DayOfWeek(candidate) == kSunday)
            candidate -= 2;
        else
            break;
    }
    return std::max(candidate, terms.Registered);
}
