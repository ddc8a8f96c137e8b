#include "shell/Csr.h"

namespace Csr {
const ResourceString _strApplicationTitle{"Csr", "ІАС Korvanta"};
const ResourceString _strModuleName{"Csr", ""};
const ResourceString _strMainFormCaption{"Csr", "Система Korvanta: облік звернень громадян"};
const ResourceString _strRegistryClientPath{"Csr", "Software\\Veltrano\\Korvanta\\Client"};
const ResourceString _strRegistrySystemPath{"Csr", "Software\\Veltrano\\Korvanta\\System"};
const ResourceString _strRegistryClientDBPath{"Csr", "Applications\\Lomvera\\Client"};
const ResourceString _strServerTypeLocal{"Csr", "Локальний"};
const ResourceString _strStatusServer{"Csr", "Сервер: %s"};
}
