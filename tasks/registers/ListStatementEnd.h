#pragma once
// The end of a task list's statement as the windows build it: the caller's extra condition,
// joined by WHERE or AND after what the statement has, and the grid's order when the statement
// is ordered (a default order, or none, when the grid has no sorting).
#include "framework/foundation/QueryDescription.h"

#include <QString>

class TDBExtGrid;

QString ListStatementEnd(bool& where, const QString& extraCondition, TOrderBy orderBy, const TDBExtGrid* grid,
                         const QString& defaultOrder = QString());
