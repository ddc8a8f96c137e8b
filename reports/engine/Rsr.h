#pragma once
// Texts of the report dialogs that choose what to print.
#include "platform/ResourceString.h"

namespace Rsr {
extern const ResourceString _strRegisterCardsEM2;
extern const ResourceString _strRegisterCardsEM3;
}
