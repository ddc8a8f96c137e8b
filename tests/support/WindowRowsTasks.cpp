#include "support/WindowRowsTasks.h"

#include "support/WindowRowMakers.h"

namespace windowtable {

void AddTasksRows(std::vector<TWindowRow>&) {}

void SeedTasksRecords(TWalkPlace&) {}

} // namespace windowtable
