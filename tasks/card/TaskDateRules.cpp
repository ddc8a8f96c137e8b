#include "tasks/card/TaskDateRules.h"

#include "shell/Regjournalworkparams.h"

bool TaskDateLater(const TRegJournalWorkParams& journal, TDateTime a, TDateTime b)
{
    return journal.DateLater(a, b);
}

QString TaskDateText(const TRegJournalWorkParams& journal, TDateTime value)
{
    return journal.UseOnLineAccounting() ? DateTimeToStr(value) : DateToStr(value);
}
