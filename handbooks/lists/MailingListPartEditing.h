#pragma once
// The add, duplicate and edit of the entries of one mailing-list template, in the entries window
// its handbook opens. Everything runs in the transaction of that handbook, which commits or
// rolls back the template with its entries after the window closes: nothing is locked,
// committed or rolled back here, and the opening parameters learn of every entry written. A
// saved duplicate offers the next copy of itself. A database error is reported with the window
// code (reading), + 0x10000 (insert) or + 0x10001 (update).
#include "framework/forms/DBExtActions.h"

class TSimpleListHandbooks;

namespace rz::lists {

void DoMailingListPartAction(TSimpleListHandbooks& window, TDBActionClass actionClass);

} // namespace rz::lists
