/*
 * Settles whether two task records share a manager, the comparison that ForEachMember leaves out.
 */
#include "tasks/stages/Taskdata.h"

bool TTaskData::SameSpecial(const TTaskData& other) const
{
    if (VarSameValue(FManager.Key, other.FManager.Key))
        return true;
    return FManager.GetValue(0).ToString() == other.FManager.GetValue(0).ToString();
}
