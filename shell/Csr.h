#pragma once
// Common resource strings of both programs.
#include "platform/ResourceString.h"

namespace Csr {
extern const ResourceString _strApplicationTitle;
extern const ResourceString _strModuleName;
}
