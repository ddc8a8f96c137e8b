#pragma once
// The desired decision date proposed when questions of an appeal are handed over: the shortest
// of the terms that bind them (the journal's, or 30 days when the journal does not control
// terms; the correspondent's; the base question's), less the days kept in reserve, counted
// from the registration (or from the first registration with the correspondent) and moved back
// over Saturdays, Sundays and public holidays, never before the registration itself.
#include "platform/SysUtils.h"

struct TDesiredDateTerms {
    TDateTime Registered = 0;             // the appeal's registration moment
    TDateTime FirstCorrespondentRegistration = 0; // 0 none
    double JournalTermDays = 0;
    std::int32_t TermLimitationType = 0;  // 2: the journal does not control terms
    double CorrespondentTermDays = 0;     // 0 none
    double QuestionTermDays = 0;          // 0 none
    std::int32_t ReserveDays = 0;
    bool KeepsTimes = false;              // else the count is rounded up to whole days
    bool CountFromFirstRegistration = false;
};

TDateTime ProposeDesiredDate(const TDesiredDateTerms& terms);
