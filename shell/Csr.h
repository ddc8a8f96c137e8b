#pragma once
// Common resource strings of both programs: registry paths, titles and status-bar texts.
#include "platform/ResourceString.h"

namespace Csr {
extern const ResourceString _strApplicationTitle;
extern const ResourceString _strModuleName;
extern const ResourceString _strMainFormCaption;
extern const ResourceString _strRegistryClientPath;
extern const ResourceString _strRegistrySystemPath;
extern const ResourceString _strRegistryClientDBPath;
extern const ResourceString _strServerTypeLocal;
extern const ResourceString _strStatusServer;
}
