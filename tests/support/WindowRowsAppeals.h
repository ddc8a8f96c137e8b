#pragma once
// The rows of the table of windows for the appeals, their questions and the personal reception: their smaller cards, selectors and batch dialogs, and the shell's own dialogs.
#include "support/WindowTable.h"

#include <vector>

namespace windowtable {

void AddAppealsRows(std::vector<TWindowRow>& table);
// Seeds what these windows are opened on, once, on the walk's database, into place.Records.
void SeedAppealsRecords(TWalkPlace& place);

} // namespace windowtable
