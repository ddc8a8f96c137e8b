#pragma once
// The names of the rows a manager's list shows, in their order, for the column and sort manager
// tests.
#include "framework/grid/DBExtColumnLists.h"

#include <QStringList>

#include <vector>

inline QStringList ManagerListNames(const std::vector<rz::gridmgr::ListRow>& rows)
{
    QStringList result;
    for (const rz::gridmgr::ListRow& row : rows)
        result << row.Name;
    return result;
}
