/*
 * Defines the filter's shared texts; including the header matters because its extern declarations
 * give these const objects external linkage, without which other units would not link.
 */
#include "appeals/register/Cefsr.h"

namespace Cefsr {
const ResourceString _strCQFilterEM1{"Cefsr", "Кількість прострочених днів повинна бути більше 0."};

const ResourceString _strOfficialNameCH{"Cefsr", "ПІБ"};
const ResourceString _strQuestionNameCH{"Cefsr", "Зміст"};
const ResourceString _strExecutiveOfficialCH{"Cefsr", "Керівник"};
const ResourceString _strExecutiveOfficialCHH{"Cefsr", "ПІБ керівника"};
const ResourceString _strAdminUnitCodeCHH{"Cefsr", "Код адміністративної одиниці"};
const ResourceString _strCorrespondentsCodeCHH{"Cefsr", "Код кореспондента"};
}
