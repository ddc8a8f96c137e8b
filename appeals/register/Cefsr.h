#pragma once
// Resource strings of the extended filter of appeals that more than one of its units use, or
// that other windows may take over: the refusal of the overdue-days check and the column titles
// and hints of the selectors' dialogs that no handbook unit holds.
#include "platform/ResourceString.h"

namespace Cefsr {
// "Кількість прострочених днів повинна бути більше 0."
extern const ResourceString _strCQFilterEM1;

extern const ResourceString _strOfficialNameCH;         // "ПІБ"
extern const ResourceString _strQuestionNameCH;         // "Зміст"
extern const ResourceString _strExecutiveOfficialCH;    // "Керівник"
extern const ResourceString _strExecutiveOfficialCHH;   // "ПІБ керівника"
extern const ResourceString _strAdminUnitCodeCHH;
extern const ResourceString _strCorrespondentsCodeCHH;
}
