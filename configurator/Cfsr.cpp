/*
 * Defines the configurator's texts; Cfsr.h must be included, since its extern declarations give
 * these const objects external linkage.
 */
#include "configurator/Cfsr.h"

namespace Cfsr {
const ResourceString _strApplicationTitle{"Cfsr", "Конфігурація програми"};
const ResourceString _strSystemName{"Cfsr", "ІАС Korvanta"};
const ResourceString _strNoDatabaseName{"Cfsr", "Не вказано ім’я бази даних"};
const ResourceString _strSaveConfigurationError{
    "Cfsr", "Не вдалося зберегти параметри конфігурації: у вас немає прав на виконання цієї операції."};
}
