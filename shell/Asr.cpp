/*
 * Defines the Ukrainian texts the application shows for start-up checks, database errors, locked
 * records, missing rights and the status bar. Each constant pairs the key "Asr" with its text, and
 * nothing here formats or displays one. Some texts hold a placeholder that the code showing them
 * has to fill, so a reworded text must keep the same placeholder.
 */
#include "shell/Asr.h"

namespace Asr {
const ResourceString _msgDatabaseFileIsAbsent{"Asr", "Файл бази даних відсутній або недоступний. Перевірте параметри конфігурації програми й повторіть запуск додатка."};
// The placeholder is the numbered %1 that QString::arg replaces, while the other texts with a
// parameter use %s. The two are not interchangeable, so the way of filling has to match the text.
const ResourceString _msgDatabaseFileName{"Asr", "Файл: «%1»"};
const ResourceString _msgNoUser{"Asr", "Користувача %s не зареєстровано у системі."};
const ResourceString _msgUserInactive{"Asr", "Користувача %s відключено."};
const ResourceString _msgNotAccesByTime{"Asr", "Ви не маєте права на роботу із системою у цей час. За більш детальною інформацією звертайтесь до свого системного адміністратора."};
const ResourceString _msgProgramModuleDontExists{"Asr", "Запущений модуль не підтримується у встановленій системі."};
// Ends by asking whether to update now, so it needs a box that offers a yes and a no; the text
// after it only refers the user to the administrator.
const ResourceString _msgObsoleteProgramVersion{"Asr", "Ваша версія програми застаріла. Для продовження роботи з програмою необхідно оновити її версію. Ви бажаєте виконати автоматичне оновлення зараз?"};
const ResourceString _msgIncorrectProgramVersion{"Asr", "Ваша версія програми некоректна. Для приведення у відповідність програмного забезпечення звертайтесь до свого системного адміністратора."};
const ResourceString _msgVersionCheckError{"Asr", "Помилка при перевірці програмного забезпечення."};
const ResourceString _msgModuleFunctionDontExists{"Asr", "Запитувана функція не підтримується у використовуваній системі."};
const ResourceString _msgRefRecordIsLock{"Asr", "Обрані довідкові дані з таблиці «%s» не можуть бути використані тому що зараз їх редагує інший користувач системи. Спробуйте виконати операцію пізніше."};
const ResourceString _msgRecordIsLock{"Asr", "Обраний запис зараз редагує інший користувач системи. Спробуйте виконати редагування пізніше."};
const ResourceString _msgNoPermissionForAction{"Asr", "Ви не маєте права на виконання цієї операції. За більш детальною інформацією звертайтесь до свого системного адміністратора."};
const ResourceString _msgNoPrivilege{"Asr", "Ви не маєте права користуватися цією інформацією. За більш детальними поясненнями звертайтесь до свого системного адміністратора."};
// %s stands for the table that still refers to the record. The next text names no table and so
// also fits where the table is not known.
const ResourceString _msgDefForeignKeyError{"Asr", "Обраний запис не може бути видалений тому що на нього є посилання в таблиці «%s»."};
const ResourceString _msgForeignKeyError{"Asr", "Обраний запис не може бути видалений тому що на нього є посилання в інших таблицях."};
const ResourceString _msgNetworkError{"Asr", "Через мережевий збій зв’язок із базою даних втрачено. Спробувати поновити зв’язок?"};
const ResourceString _msgReconnectError{"Asr", "Помилка при поновленні зв’язку із базою даних. Спробувати ще поновити зв’язок?"};
// The \r\n puts the error's own text, filled in for %s, on a line below the heading.
const ResourceString _msgUnhandledError{"Asr", "Невідома помилка:\r\n%s"};
const ResourceString _msgWorkTimeExhaust{"Asr", "Час роботи із системою вичерпано."};
const ResourceString _msgSystemQuitConfirm{"Asr", "Ви дійсно бажаєте завершити роботу з автоматизованою системою?"};
const ResourceString _msgRecordNotExists{"Asr", "Обраний запис був видалений іншим користувачем або став недосяжним."};
const ResourceString _msgRecordsNotExists{"Asr", "Обрані записи були видалені іншим користувачем (користувачами) або стали недосяжними."};
// This mark and the next are three letters each, short enough for a status bar panel;
// _msgStatusHint4 describes the mode they show.
const ResourceString _msgInsert{"Asr", "ВСТ"};
const ResourceString _msgOverride{"Asr", "ЗАМ"};
const ResourceString _msgStatusHint1{"Asr", "Поточний користувач системи"};
const ResourceString _msgStatusHint2{"Asr", "Ім’я сервера бази даних"};
const ResourceString _msgStatusHint3{"Asr", "Протокол з’єднання із сервером бази даних"};
const ResourceString _msgStatusHint4{"Asr", "Режим введення даних"};
const ResourceString _msgStatusHint5{"Asr", "Стан клавіші Caps Lock"};
const ResourceString _msgStatusHint6{"Asr", "Стан клавіші Num Lock"};
const ResourceString _msgStatusHint7{"Asr", "Кількість вільних знаків у поточному полі"};
}
