/*
 * Compares and words task dates without keeping any state; a date whose whole part is zero counts
 * as not given.
 */
#include "tasks/card/TaskDateRules.h"

#include "shell/Regjournalworkparams.h"

bool TaskDateLater(const TRegJournalWorkParams& journal, TDateTime a, TDateTime b)
{
    return journal.DateLater(a, b);
}

bool ExecuteDateBeforeTask(TDateTime taskDate, TDateTime executeDate)
{
    return Trunc(taskDate) != 0 && taskDate > executeDate;
}

TDateTime OfferedExecuteDate(TDateTime taskDate, TDateTime wished)
{
    // Task on day 10 at 14:00, wish day 10 at 0:00: day 10 at 14:00 is offered.
    return Trunc(wished) != 0 && ExecuteDateBeforeTask(taskDate, wished) ? taskDate : wished;
}

QString TaskDateText(const TRegJournalWorkParams& journal, TDateTime value)
{
    return journal.UseOnLineAccounting() ? DateTimeToStr(value) : DateToStr(value);
}
