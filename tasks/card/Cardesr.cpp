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

namespace Cesr {
const ResourceString _strTaskAdd{"Cesr", "Додавання даних про доручення"};
const ResourceString _strTaskEdit{"Cesr", "Редагування даних про доручення"};
const ResourceString _strTaskView{"Cesr", "Перегляд даних про доручення"};
const ResourceString _strTaskNotFound{"Cesr", "Обране доручення не знайдене. Можливо, його видалив інший користувач системи."};
const ResourceString _strTaskEM2{"Cesr", "Дата доручення не повинна бути раніш за %s."};
const ResourceString _strTaskEM3{"Cesr", "Дата доручення не повинна бути пізніша за %s."};
const ResourceString _strTaskEM4{"Cesr", "Не вказано автора доручення."};
const ResourceString _strTaskEM5{"Cesr", "Не вказано зміст доручення."};
const ResourceString _strTaskEM7{"Cesr", "Дата доручення не може бути раніш за дату реєстрації документа."};
const ResourceString _strTaskEM8{"Cesr", "Не вказано жодного виконавця доручення."};
const ResourceString _strTaskEM9{"Cesr", "Не вказано жодного виконавця, відповідального за виконання доручення."};
const ResourceString _strTaskEM10{"Cesr", "Не вказано жодного діючого виконавця доручення."};
const ResourceString _strTaskEM11{"Cesr", "Не встановлене посилання на жодне базове або попереднє доручення."};
const ResourceString _strTaskEM12{"Cesr", "Не встановлене посилання на жодне базове або попереднє доручення що відповідає контексту поточного доручення."};
const ResourceString _strTaskEM13{"Cesr", "Для сформованого доручення доступні базові доручення. Ви бажаєте встановити посилання на ці базові доручення?"};
const ResourceString _strTaskEM14{"Cesr", "Основне доручення посадової особи %s вже існує."};
const ResourceString _strTaskEM15{"Cesr", "Дата доручення не може бути раніш за дату передачі документа на розгляд."};
const ResourceString _strTaskEM16{"Cesr", "Дата доручення не може бути раніш за дату останнього з базових доручень."};
const ResourceString _strTaskEM17{"Cesr", "Дата доручення не може бути раніш за дату останнього з попередніх доручень."};
const ResourceString _strTaskEM18{"Cesr", "Не можна видалити посилання на документ, в контексті якого здійснюється формування або редагування доручення."};
const ResourceString _strTaskEM19{"Cesr", "Термін виконання по одному з виконавців доручення перевищує максимальний бажаний термін виконання, встановлений по пов’язаних документах (до %s)."};
const ResourceString _strTaskEM20{"Cesr", "Термін виконання по одному з виконавців доручення перевищує максимальний термін виконання, встановлений для документів поточного реєстраційного журналу (%u %s, до %s)."};
const ResourceString _strTaskEM21{"Cesr", "Термін виконання по одному з виконавців доручення перевищує термін виконання, встановлений у базових дорученнях (до %s)."};
const ResourceString _strTaskEM22{"Cesr", "За дорученням призначений більш ніж один відповідальний виконавець."};
const ResourceString _strTaskEM24{"Cesr", "Не можна видалити деякі з обраних посилань."};
const ResourceString _strTaskEM25{"Cesr", "Не можна видалити посилання на попереднє доручення у ланцюжку циклічних доручень."};
const ResourceString _strTaskLinkDC{"Cesr", "Ви дійсно бажаєте видалити посилання на обране доручення?"};
const ResourceString _strTaskLinkMDC{"Cesr", "Ви дійсно бажаєте видалити посилання на обрані доручення?"};
const ResourceString _strTaskDocLinkDC{"Cesr", "Ви дійсно бажаєте видалити посилання на обраний документ?"};
const ResourceString _strTaskDocLinkMDC{"Cesr", "Ви дійсно бажаєте видалити посилання на обрані документи?"};
const ResourceString _strTaskExecutionOverdue{"Cesr", "Виконання по дорученню прострочене"};
}

namespace Esr {
const ResourceString _strTaskPartDC{"Esr", "Ви дійсно бажаєте видалити обраного виконавця?"};
const ResourceString _strTaskPartMDC{"Esr", "Ви дійсно бажаєте видалити обраних виконавців?"};
const ResourceString _strTaskPartEM5{"Esr", "Обраний виконавець вже прийняв доручення до виконання та не може бути видалений."};
const ResourceString _strTaskPartEM6{"Esr", "Один з обраних виконавців вже прийняв доручення до виконання та не може бути видалений."};
const ResourceString _strConfirmEnteredData{"Esr", "\r\nВи дійсно бажаєте зберегти ці дані?"};
const ResourceString _strTermInHours{"Esr", "годин"};
const ResourceString _strTermInDays{"Esr", "діб"};
}

namespace Cesr {
const ResourceString _strTaskEM6{"Cesr", "Встановлена дата виконання доручення не повинна бути раніш за %s."};
const ResourceString _strTaskEM23{"Cesr", "Не вказано кореспондента, від якого надійшло доручення."};
}
namespace Esr {
const ResourceString _strTaskPartAdd{"Esr", "Додавання даних про виконавця доручення"};
const ResourceString _strTaskPartEdit{"Esr", "Редагування даних про виконавця доручення"};
const ResourceString _strTaskPartView{"Esr", "Перегляд даних про виконавця доручення"};
const ResourceString _strTaskPartEM1{"Esr", "Не вказано виконавця доручення."};
const ResourceString _strTaskPartEM2{"Esr", "Обраного виконавця вже призначено."};
const ResourceString _strTaskPartEM3{"Esr", "Автор доручення не може віддавати розпорядження обраному виконавцю."};
const ResourceString _strTaskPartEM4{"Esr", "Встановлене базове питання не належить до компетенції призначеного виконавця.\r\n"
                                            "Ви дійсно бажаєте внести ці дані?"};
const ResourceString _strTaskPartEM7{"Esr", "Доручення самому собі не підтримуються."};
}
