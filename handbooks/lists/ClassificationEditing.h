#pragma once
// The add, duplicate and edit of the five handbooks of additional classification categories:
// a name and a short code in the two-text dialog. The dialog's check inserts a new category on
// acceptance; the routine then saves it once more with its key and commits. An edit that
// changes nothing, a cancel and a failure roll the work transaction back, which also removes
// a category the check inserted and ends the lock of an edit.
#include "framework/forms/DBExtActions.h"

class TSimpleListHandbooks;

namespace rz::lists {

void DoClassifyCategoryAction(TSimpleListHandbooks& window, TDBActionClass actionClass);

} // namespace rz::lists
