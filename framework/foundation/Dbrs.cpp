/*
 * Defines the settings-store messages; the header's extern declarations give these constants
 * external linkage.
 */
#include "framework/foundation/Dbrs.h"

namespace Dbrs {
const ResourceString _strValueNotExists{"Dbrs", "Параметр не знайдений"};
const ResourceString _strValueTypeNotMatch{"Dbrs", "Невірний тип"};
const ResourceString _strValueAlreadyExists{"Dbrs", "Параметр вже існує"};
}
