#pragma once
// The editing of the standard resolutions: one long text in the message editor. An edit locks
// its row and opens it read-only when another user holds it; a duplicate reads the current
// text without a lock; add and duplicate insert, an edit updates, and each writes only when the
// text was really changed. Every way out that writes nothing rolls the work transaction back.
#include "framework/forms/DBExtActions.h"

class TSimpleListHandbooks;

namespace rz::lists {

void EditResolutionTemplate(TSimpleListHandbooks& window, TDBActionClass actionClass);

} // namespace rz::lists
