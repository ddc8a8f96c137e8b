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

// The task card.
namespace Cesr {
extern const ResourceString _strTaskAdd;
extern const ResourceString _strTaskEdit;
extern const ResourceString _strTaskView;
extern const ResourceString _strTaskNotFound;
// The checks of the card, EM2 ... EM22, and the refusals of its lists.
extern const ResourceString _strTaskEM2, _strTaskEM3, _strTaskEM4, _strTaskEM5, _strTaskEM7, _strTaskEM8, _strTaskEM9,
    _strTaskEM10, _strTaskEM11, _strTaskEM12, _strTaskEM13, _strTaskEM14, _strTaskEM15, _strTaskEM16, _strTaskEM17,
    _strTaskEM18, _strTaskEM19, _strTaskEM20, _strTaskEM21, _strTaskEM22, _strTaskEM24, _strTaskEM25;
extern const ResourceString _strTaskLinkDC, _strTaskLinkMDC, _strTaskDocLinkDC, _strTaskDocLinkMDC;
extern const ResourceString _strTaskExecutionOverdue;
}

// The executives of the task card and the confirmation of warnings.
namespace Esr {
extern const ResourceString _strTaskPartDC, _strTaskPartMDC, _strTaskPartEM5, _strTaskPartEM6;
extern const ResourceString _strConfirmEnteredData;   // a line break, then the question
extern const ResourceString _strTermInHours, _strTermInDays;
}

// The executive card and the external task card.
namespace Cesr {
extern const ResourceString _strTaskEM6;    // the execute date before the task date
extern const ResourceString _strTaskEM23;   // no correspondent
}
namespace Esr {
extern const ResourceString _strTaskPartAdd, _strTaskPartEdit, _strTaskPartView;
extern const ResourceString _strTaskPartEM1, _strTaskPartEM2, _strTaskPartEM3, _strTaskPartEM4, _strTaskPartEM7;
}
