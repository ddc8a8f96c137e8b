#pragma once
// Resource strings of the configurator: its title, the system name in its window's caption and
// the messages of its one window.
#include "platform/ResourceString.h"

namespace Cfsr {
extern const ResourceString _strApplicationTitle;
extern const ResourceString _strSystemName;
extern const ResourceString _strNoDatabaseName;
extern const ResourceString _strSaveConfigurationError;
}
