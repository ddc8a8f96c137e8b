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
// The detail under a check's message: the required field left empty, or the field it is about.
extern const ResourceString _strFieldEmpty;
extern const ResourceString _strInField;
extern const ResourceString _strChangeDataConfirm;
// Asked when a window the user typed into is closed without storing.
extern const ResourceString _strDiscardDataConfirm;

} // namespace Dbesr
