#include "tasks/card/Cardesr.h"

namespace Cesr {
const ResourceString _strExecutionStartLabel{"Cesr", "Починаючи з"};
const ResourceString _strExecutionTimeLabel{"Cesr", "Виконувати в"};
const ResourceString _strExecutionStopLabel{"Cesr", "Припинити виконання з"};
const ResourceString _strScheduleEditEM1{"Cesr", "Не вказаний тип розкладу."};
const ResourceString _strScheduleEditEM2{"Cesr", "Не заданий жоден день тижня."};
const ResourceString _strScheduleEditEM3{"Cesr", "Не заданий жоден місяць року."};
const ResourceString _strScheduleEditEM4{"Cesr", "Не заданий жоден день місяця."};
const ResourceString _strTermErrorII{"Cesr", "Кінцева дата не може бути раніш або дорівнювати початковій даті."};
const ResourceString _strScheduleCaption{"Cesr", "Розклад"};
const ResourceString _strNextTasksScheduleHint{"Cesr", "Розклад формування наступних доручень"};
}
