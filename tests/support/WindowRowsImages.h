#pragma once
// The rows of the table of windows for the scans and the originals: the images window, its image dialogs, the originals' cards.
#include "support/WindowTable.h"

#include <vector>

namespace windowtable {

void AddImagesRows(std::vector<TWindowRow>& table);
// Seeds what these windows are opened on, once, on the walk's database, into place.Records.
void SeedImagesRecords(TWalkPlace& place);

} // namespace windowtable
