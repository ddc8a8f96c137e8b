#pragma once
// The resolve-by date proposed when an incoming document is passed for consideration: the
// shortest of the terms that bind it (the journal's, or 30 days when the journal does not
// control terms; the correspondent's, the document type's, the case's), counted from the
// registration and moved back over Saturdays, Sundays and public holidays, but never past the
// registration day: a day of rest that only a step before the registration would leave stays.
#include "platform/SysUtils.h"

#include <cstdint>

struct TIncomingDesiredTerms {
    TDateTime Registered = 0;
    double JournalTermDays = 0;
    std::int32_t TermLimitationType = 0;  // 2: the journal does not control terms
    double CorrespondentTermDays = 0;     // 0 none; like the two below, a term of less than a day is none
    double DocTypeTermDays = 0;
    double CaseTermDays = 0;
    bool KeepsTimes = false;              // else the term is rounded up to whole days
};

TDateTime ProposeIncomingDesiredDate(const TIncomingDesiredTerms& terms);
