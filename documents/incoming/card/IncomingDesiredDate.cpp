/*
 * Picks the shortest binding term, rounds it where needed and turns it into a date off days of
 * rest.
 */
#include "documents/incoming/card/IncomingDesiredDate.h"

#include "shell/Commonutils.h"

#include <algorithm>
#include <cmath>

TDateTime ProposeIncomingDesiredDate(const TIncomingDesiredTerms& terms)
{
    double term = terms.TermLimitationType == 2 ? 30.0 : terms.JournalTermDays;
    for (const double own : {terms.CorrespondentTermDays, terms.DocTypeTermDays, terms.CaseTermDays})
        if (std::int64_t(own) != 0)
            term = std::min(term, own);
    if (!terms.KeepsTimes)
        term = std::ceil(term);
    // Reached with 0 when the journal's term is 0 and no other binds; the registration itself is
    // returned.
    if (term <= 0)
        return terms.Registered;
    const TDateTime proposed = MoveBackOverDaysOfRest(terms.Registered + term, terms.Registered, true);
    return std::max(proposed, terms.Registered);
}
