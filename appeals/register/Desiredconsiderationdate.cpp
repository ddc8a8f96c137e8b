/*
 * Finds the shortest term, takes off the reserve, adds the rest to the starting day and keeps the
 * result from falling before the registration.
 */
#include "appeals/register/Desiredconsiderationdate.h"

#include "shell/Commonutils.h"

#include <algorithm>
#include <cmath>

TDateTime ProposeDesiredDate(const TDesiredDateTerms& terms)
{
    double term = terms.TermLimitationType == 2 ? 30.0 : terms.JournalTermDays;
    // Zero means no term, so it is skipped; otherwise it would always win the minimum.
    if (terms.CorrespondentTermDays != 0)
        term = std::min(term, terms.CorrespondentTermDays);
    if (terms.QuestionTermDays != 0)
        term = std::min(term, terms.QuestionTermDays);
    double offset = term - terms.ReserveDays;
    // A term of 7.5 days less 2 in reserve leaves 5.5, counted as 6.
    if (!terms.KeepsTimes)
        offset = std::ceil(offset);
    if (offset <= 0)
        return terms.Registered;
    const bool fromCorrespondent =
        terms.CountFromFirstRegistration && Trunc(terms.FirstCorrespondentRegistration) != 0;
    // The first registration counts from midnight, while the appeal's own keeps its time of day.
    TDateTime candidate =
        (fromCorrespondent ? Trunc(terms.FirstCorrespondentRegistration) : terms.Registered) + offset;
    if (candidate < terms.Registered)
        return terms.Registered;
    return std::max(MoveBackOverDaysOfRest(candidate, terms.Registered, false), terms.Registered);
}
