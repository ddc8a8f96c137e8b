#pragma once
// The rows of the table of windows for the tasks' cards and linkers, the external tasks and the incoming register's card selector.
#include "support/WindowTable.h"

#include <vector>

namespace windowtable {

void AddTasksRows(std::vector<TWindowRow>& table);
// Seeds what these windows are opened on, once, on the walk's database, into place.Records.
void SeedTasksRecords(TWalkPlace& place);
// The task card's lists, each above the content of its current row, stored or new alike.
QList<TLeastPanes> TaskCardSplitters();

} // namespace windowtable
