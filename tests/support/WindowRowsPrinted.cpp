#include "support/WindowRowsPrinted.h"

#include "support/WindowRowMakers.h"

namespace windowtable {

void AddPrintedRows(std::vector<TWindowRow>&) {}

void SeedPrintedRecords(TWalkPlace&) {}

} // namespace windowtable
