// The stage rights of a task part's row: each map and restriction lands in its own member of
// the course-of-execution parameters, a map keeps all 64 bits, a restriction its high bit, and a
// NULL allows nothing.
#include "filters/Commonlocalfilters.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "support/TempDatabase.h"
#include "tasks/registers/TaskStageRights.h"

#include <gtest/gtest.h>

namespace {

// The rights are read from one row of constants cast to the column types, so the column names and
// types are tested without a task in the database. Both cases share one query, which is closed
// before its text is replaced.
TEST(TaskStageRights, EveryMapAndRestrictionInItsPlace)
{
    testsupport::TempDatabase db;
    struct Case {
        const char* values[5];   // in the order of the columns below
        TTaskStagesMap executiveMap;
        std::uint32_t executiveDates;
        TTaskStagesMap managerMap, termChanges;
        std::uint32_t managerDates;
    };
    const char* const columns[5] = {"EXECUTIVE_TASK_STAGES_MAP", "EXECUTIVE_TS_DATE_RESTRICTION",
                                    "MANAGER_TASK_STAGES_MAP", "MANAGER_TERM_CHANGES_MAP",
                                    "MANAGER_TS_DATE_RESTRICTION"};
    const char* const types[5] = {"BIGINT", "INTEGER", "BIGINT", "BIGINT", "INTEGER"};
    // The first case uses values whose sign bit matters. -9223372036854775807 is -2^63 + 1, which
    // as an unsigned 64-bit map is 0x8000000000000001, so losing either half would show.
    // -2147483648 becomes 0x80000000 in the same way.
    const Case cases[] = {
        {{"140", "16386", "-9223372036854775807", "7", "-2147483648"}, 140, 16386, 0x8000000000000001ull, 7,
         0x80000000u},
        {{"NULL", "NULL", "NULL", "NULL", "NULL"}, 0, 0, 0, 0, 0},
    };
    TIBTransaction tr(&db.database());
    tr.StartTransaction();
    TIBQuery q(&db.database(), &tr);
    for (const Case& c : cases) {
        QStringList fields;
        for (int i = 0; i < 5; ++i)
            fields << QStringLiteral("CAST(%1 AS %2) AS %3").arg(QString::fromLatin1(c.values[i]),
                                                                QString::fromLatin1(types[i]),
                                                                QString::fromLatin1(columns[i]));
        // RDB$DATABASE holds exactly one row, so the constants come back once.
        const QString sql = QStringLiteral("SELECT %1 FROM RDB$DATABASE").arg(fields.join(u','));
        SCOPED_TRACE(sql.toStdString());
        q.SetSQLText(sql);
        q.Open();
        TTaskStagesFilter filter(nullptr, false);
        // Every member starts at 0xFF, a value that neither case expects, so a member left
        // unwritten fails even in the NULL case, where the expected value is 0.
        filter.ExecutiveStagesMap = filter.ManagerStagesMap = filter.ManagerTermChangesMap = 0xFF;
        filter.ExecutiveStageDates = filter.ManagerStageDates = TDateRestriction(0xFF);
        ReadTaskStageRights(&q, filter);
        q.Close();
        EXPECT_EQ(filter.ExecutiveStagesMap, c.executiveMap);
        EXPECT_EQ(filter.ExecutiveStageDates, TDateRestriction(c.executiveDates));
        EXPECT_EQ(filter.ManagerStagesMap, c.managerMap);
        EXPECT_EQ(filter.ManagerTermChangesMap, c.termChanges);
        EXPECT_EQ(filter.ManagerStageDates, TDateRestriction(c.managerDates));
    }
    tr.Commit();
}

} // namespace
