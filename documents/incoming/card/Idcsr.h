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
// Why a task cannot be given on the document now (the grey "Додати" tells it).
extern const ResourceString _strNoTaskBeforeTransfer;
extern const ResourceString _strNoTaskOnClosed;
extern const ResourceString _strNoTaskRight;

} // namespace Idcsr
