#pragma once
// The check of a register list's data analysis over the schema: the list's statement grouped by
// the grouping columns, and each group's rows counted again through the condition its row gives,
// as the analysis window opens the original rows of a group. Every count must be its group's.
#include "framework/analysis/AggregateQuery.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBQuery.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>

namespace registertest {

struct TGroupedRows {
    int rows = 0;    // the groups' counts added up
    int groups = 0;
};

// text(fields, extra): the list's statement for the analysis (every join, no order) with the
// fields and the extra condition; bind prepares a statement and gives it the list's parameters.
// titleOrder sorts the groups as the result grid's titles do.
inline TGroupedRows ExpectGroupsAddUp(TIBDatabase& database, TIBTransaction& tr, const TGroupingColumns& grouping,
                                      bool titleOrder, const std::function<QString(const QString&, const QString&)>& text,
                                      const std::function<void(TIBQuery&)>& bind)
{
    TDBExtGrid result;
    result.SelectIDFields = true;
    QString groupBy;
    TAggregatingColumns none;
    BuildAggregateColumns(&result, grouping, none, nullptr, groupBy);
    TIBQuery groups(&database, &tr);
    groups.SetSQLText(AggregateQueryText(result.GetQueryFields(), text(DerivedSourceFields(grouping, none), QString()),
                                         groupBy, true, titleOrder ? result.GetOrderByClause() : QString()));
    bind(groups);
    groups.Open();
    TGroupedRows seen;
    for (; !groups.Eof(); groups.Next(), ++seen.groups) {
        TIBQuery rows(&database, &tr);
        rows.SetSQLText(text(QStringLiteral("COUNT(*) AS RESULT"), OriginalRowsCondition(grouping, &groups)));
        bind(rows);
        BindOriginalRowsParams(grouping, &groups, &rows);
        rows.Open();
        const int count = groups.FieldByName(QStringLiteral("AGGR_0")).AsInteger();
        EXPECT_EQ(rows.FieldByName(QStringLiteral("RESULT")).AsInteger(), count);
        seen.rows += count;
    }
    return seen;
}

} // namespace registertest
