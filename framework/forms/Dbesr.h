#pragma once
// Messages of the input checks of the entry controls, and the question the cards and text
// dialogs ask when they are closed with changed data.
#include "platform/ResourceString.h"

namespace Dbesr {

extern const ResourceString _strDateFormatError;
extern const ResourceString _strDateError;
extern const ResourceString _strTimeFormatError;
extern const ResourceString _strTimeError;
extern const ResourceString _strNumericFormatError;
extern const ResourceString _strNumericError;
extern const ResourceString _strChangeDataConfirm;

} // namespace Dbesr
