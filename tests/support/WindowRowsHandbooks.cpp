#include "support/WindowRowsHandbooks.h"

#include "support/WindowRowMakers.h"

namespace windowtable {

void AddHandbooksRows(std::vector<TWindowRow>&) {}

void SeedHandbooksRecords(TWalkPlace&) {}

} // namespace windowtable
