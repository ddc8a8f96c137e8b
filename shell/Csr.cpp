#include "shell/Csr.h"

namespace Csr {
const ResourceString _strApplicationTitle{"Csr", "ІАС Korvanta"};
const ResourceString _strModuleName{"Csr", ""};
}
