#include "tasks/card/TaskDateRules.h"

#include "shell/Regjournalworkparams.h"

bool TaskDateLater(const TRegJournalWorkParams& journal, TDateTime a, TDateTime b)
{
    if (journal.UseOnLineAccounting())
        return a > b;
    return Trunc(a) > Trunc(b);
}

QString TaskDateText(const TRegJournalWorkParams& journal, TDateTime value)
{
    return journal.UseOnLineAccounting() ? DateTimeToStr(value) : DateToStr(value);
}
