#pragma once
// The rows of the table of windows for the handbooks' editors that the other parts leave, and the additional properties' editors.
#include "support/WindowTable.h"

#include <vector>

namespace windowtable {

void AddHandbooksRows(std::vector<TWindowRow>& table);
// Seeds what these windows are opened on, once, on the walk's database, into place.Records.
void SeedHandbooksRecords(TWalkPlace& place);

} // namespace windowtable
