#pragma once
// Resource strings of the settings stores: the messages a store raises when a value is missing,
// of another type, or already there.
#include "platform/ResourceString.h"

namespace Dbrs {
extern const ResourceString _strValueNotExists;
extern const ResourceString _strValueTypeNotMatch;
extern const ResourceString _strValueAlreadyExists;
}
