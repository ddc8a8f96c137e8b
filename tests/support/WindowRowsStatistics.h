#pragma once
// The rows of the table of windows for the statistical reports' editors, the data export's and the analysis's dialogs.
#include "support/WindowTable.h"

#include <vector>

namespace windowtable {

void AddStatisticsRows(std::vector<TWindowRow>& table);
// Seeds what these windows are opened on, once, on the walk's database, into place.Records.
void SeedStatisticsRecords(TWalkPlace& place);

} // namespace windowtable
