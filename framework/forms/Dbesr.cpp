#include "framework/forms/Dbesr.h"

namespace Dbesr {

const ResourceString _strDateFormatError{"Dbesr", "Невірний формат дати"};
const ResourceString _strDateError{"Dbesr", "Невірна дата"};
const ResourceString _strTimeFormatError{"Dbesr", "Невірний формат часу"};
const ResourceString _strTimeError{"Dbesr", "Невірний час"};
const ResourceString _strNumericFormatError{"Dbesr", "Невірний формат числа"};
const ResourceString _strNumericError{"Dbesr", "Невірне число"};
const ResourceString _strFieldEmpty{"Dbesr", "Не заповнено поле «%1»."};
const ResourceString _strInField{"Dbesr", "Поле «%1»."};
const ResourceString _strChangeDataConfirm{"Dbesr", "Дані було змінено. Ви дійсно бажаєте прийняти зміни?"};
const ResourceString _strDiscardDataConfirm{"Dbesr", "Дані було змінено. Закрити вікно без збереження змін?"};

} // namespace Dbesr
