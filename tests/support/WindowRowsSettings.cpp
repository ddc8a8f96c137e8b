#include "support/WindowRowsSettings.h"

#include "support/WindowRowMakers.h"

namespace windowtable {

void AddSettingsRows(std::vector<TWindowRow>&) {}

void SeedSettingsRecords(TWalkPlace&) {}

} // namespace windowtable
