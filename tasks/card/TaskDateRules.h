#pragma once
// How the task card and its companions compare and show the dates of a task: a journal with
// on-line accounting keeps the time of day, so its dates are compared and shown with it; without
// it both sides are cut to whole days, and dates are shown without time.
#include "platform/SysUtils.h"

class TRegJournalWorkParams;

// Whether a lies after b as the journal keeps dates.
bool TaskDateLater(const TRegJournalWorkParams& journal, TDateTime a, TDateTime b);
// The date with its time when the journal keeps times, else the date alone.
QString TaskDateText(const TRegJournalWorkParams& journal, TDateTime value);
// Whether an executive's term lies before the task (a task without a date has no bound). The
// moments are compared even where the journal keeps no times: a term on the task's own day ends
// at its midnight, before a task given later that day.
bool ExecuteDateBeforeTask(TDateTime taskDate, TDateTime executeDate);
// The term to offer a new executive instead of the one wished (0: none): a wish that lies
// before the task, which the executive card would refuse, gives way to the task's own moment.
TDateTime OfferedExecuteDate(TDateTime taskDate, TDateTime wished);
