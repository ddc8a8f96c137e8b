/*
 * Copies the stage maps and date restrictions from the query's current row into the filter,
 * turning NULL into zero.
 */
#include "tasks/registers/TaskStageRights.h"

#include "filters/Commonlocalfilters.h"
#include "platform/IBQuery.h"

void ReadTaskStageRights(TIBQuery* query, TTaskStagesFilter& filter)
{
    const auto field = [query](const char* name) -> TField& { return query->FieldByName(QString::fromLatin1(name)); };
    // The maps are read as 64 bits because they hold one byte for each of eight stage types; a
    // 32-bit read would lose the bytes of types 4 to 7.
    const auto map = [&field](const char* name) {
        return field(name).IsNull() ? TTaskStagesMap(0) : TTaskStagesMap(field(name).AsInt64());
    };
    const auto restriction = [&field](const char* name) {
        return TDateRestriction(field(name).IsNull() ? 0u : std::uint32_t(field(name).AsInteger()));
    };
    filter.ExecutiveStagesMap = map("EXECUTIVE_TASK_STAGES_MAP");
    filter.ExecutiveStageDates = restriction("EXECUTIVE_TS_DATE_RESTRICTION");
    filter.ManagerStagesMap = map("MANAGER_TASK_STAGES_MAP");
    filter.ManagerTermChangesMap = map("MANAGER_TERM_CHANGES_MAP");
    filter.ManagerStageDates = restriction("MANAGER_TS_DATE_RESTRICTION");
}
