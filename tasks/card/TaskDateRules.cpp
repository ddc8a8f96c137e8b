#include "tasks/card/TaskDateRules.h"

#include "shell/Regjournalworkparams.h"

bool TaskDateLater(const TRegJournalWorkParams& journal, TDateTime a, TDateTime b)
{
    return journal.DateLater(a, b);
}

TDateTime OfferedExecuteDate(const TRegJournalWorkParams& journal, TDateTime taskDate, TDateTime wished)
{
    if (Trunc(wished) == 0 || Trunc(taskDate) == 0 || !TaskDateLater(journal, taskDate, wished))
        return wished;
    return journal.UseOnLineAccounting() ? taskDate : TDateTime(Trunc(taskDate));
}

QString TaskDateText(const TRegJournalWorkParams& journal, TDateTime value)
{
    return journal.UseOnLineAccounting() ? DateTimeToStr(value) : DateToStr(value);
}
