#pragma once
// Resource strings of the task card and its companions: the schedule of next tasks and its
// dialog, and the next-tasks sheet.
#include "platform/ResourceString.h"

namespace Cesr {
// The schedule frame.
extern const ResourceString _strExecutionStartLabel;  // "Починаючи з"
extern const ResourceString _strExecutionTimeLabel;   // "Виконувати в"
extern const ResourceString _strExecutionStopLabel;   // "Припинити виконання з"
extern const ResourceString _strScheduleEditEM1;      // no type
extern const ResourceString _strScheduleEditEM2;      // no week day
extern const ResourceString _strScheduleEditEM3;      // no month
extern const ResourceString _strScheduleEditEM4;      // no day of the month
extern const ResourceString _strTermErrorII;          // the stop not after the start
// The schedule dialog and the next-tasks sheet.
extern const ResourceString _strScheduleCaption;          // "Розклад"
extern const ResourceString _strNextTasksScheduleHint;    // the schedule action's hint
}
