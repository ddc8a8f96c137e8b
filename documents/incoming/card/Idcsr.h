#pragma once
// The texts of the incoming card that more than one of its units shows: the refusals of the
// number, the correspondent, the pages and the dates of the answer and of the closing.
#include "platform/ResourceString.h"

namespace Idcsr {

extern const ResourceString _strIncomingDocEM1;
extern const ResourceString _strIncomingDocEM5;
extern const ResourceString _strIncomingDocEM9;
extern const ResourceString _strIncomingDocEM13;
extern const ResourceString _strIncomingDocEM15;
extern const ResourceString _strIncomingDocEM16;

} // namespace Idcsr
