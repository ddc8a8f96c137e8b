/*
 * Defines the Ukrainian captions, column hints and not-found message of the obtaining types, with
 * one administrative unit hint; ShowLookUpNotFound puts the search text in place of "%s".
 */
#include "lookups/Lusr.h"

namespace Lusr {
const ResourceString _strObtainTypeDFC{"Lusr", "Варіанти надходження документів"};
const ResourceString _strObtainTypeDBC{"Lusr", "Перелік варіантів надходження"};
const ResourceString _strObtainTypeNameCHH{"Lusr", "Назва варіанта надходження"};
const ResourceString _strObtainTypeCodeCHH{"Lusr", "Код варіанта надходження"};
const ResourceString _strObtainTypeLEM1{"Lusr", "Варіант надходження «%s» не знайдено у довіднику."};
const ResourceString _strAdminUnitNameCHH{"Lusr", "Назва адміністративної одиниці"};
}
