#include "support/WindowRowsAppeals.h"

#include "support/WindowRowMakers.h"

namespace windowtable {

void AddAppealsRows(std::vector<TWindowRow>&) {}

void SeedAppealsRecords(TWalkPlace&) {}

} // namespace windowtable
