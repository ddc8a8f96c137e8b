#include "support/WindowRowsStatistics.h"

#include "support/WindowRowMakers.h"

namespace windowtable {

void AddStatisticsRows(std::vector<TWindowRow>&) {}

void SeedStatisticsRecords(TWalkPlace&) {}

} // namespace windowtable
