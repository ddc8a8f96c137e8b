#pragma once
// The rows of the table of windows for the settings' dialogs and the framework's pickers, selectors and text editors.
#include "support/WindowTable.h"

#include <vector>

namespace windowtable {

void AddSettingsRows(std::vector<TWindowRow>& table);
// Seeds what these windows are opened on, once, on the walk's database, into place.Records.
void SeedSettingsRecords(TWalkPlace& place);

} // namespace windowtable
