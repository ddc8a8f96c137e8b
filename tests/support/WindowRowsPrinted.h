#pragma once
// The rows of the table of windows for the printed cards and the report engine's dialogs: the report parameter dialogs, the card selector, the report preview and its exports.
#include "support/WindowTable.h"

#include <vector>

namespace windowtable {

void AddPrintedRows(std::vector<TWindowRow>& table);
// Seeds what these windows are opened on, once, on the walk's database, into place.Records.
void SeedPrintedRecords(TWalkPlace& place);

} // namespace windowtable
