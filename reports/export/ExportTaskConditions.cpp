#include "reports/export/ExportTaskConditions.h"

#include "framework/grid/DBExtGrid.h"
#include "reports/export/ExportConditionItems.h"

namespace rz::exportdata {

const char* const kGuiltJoin = "LEFT JOIN COMPL$GETTASKEXECUTIVEGUILT(DTP.TASK_ID,DTP.TASK_PART_ID,"
                               "DTP.TASK_EXECUTIVE_TYPE,DTP.EXECUTE_DATE,DTP.TASK_STAGE_TYPE) G ON 1=1 ";

namespace {

const char* const kGuiltCall = "COMPL$GETTASKEXECUTIVEGUILT(DTP.TASK_ID,DTP.TASK_PART_ID,DTP.TASK_EXECUTIVE_TYPE,"
                               "DTP.EXECUTE_DATE,DTP.TASK_STAGE_TYPE)";

// The curators or executives chosen, on the two fields: "(" curators " OR " executives ")".
void AddPeople(TConditionItems& items, const TExtTasksFilter& t, const QString& curatorField,
               const QString& executiveField)
{
    TConditionItems people(GetOrConnector);
    if (t.TaskCurators.HasSelection())
        people.Add(true, t.TaskCurators.BuildCondition(curatorField, false));
    if (t.TaskExecutives.HasSelection())
        people.Add(true, t.TaskExecutives.BuildCondition(executiveField, false));
    if (!people.IsEmpty())
        items.Add(true, QLatin1Char('(') + people.Text() + QLatin1Char(')'));
}

QString ExternalPart(const TExtTasksFilter& t, const TTaskConditionsScope& scope)
{
    TConditionItems items(GetWhereOrAnd);
    items.Add(t.AggregationLevel != 0 && SetRestricts(t.TaskStages, 127),
              CodeSet(QStringLiteral("P.TASK_STAGE_TYPE"), t.TaskStages));
    items.Pick(t.TaskContents, QStringLiteral("P.TASK_CONTENT"), true);
    items.Add(PairSet(t.TaskExpired), QStringLiteral("P.IS_GUILT=") + YesNo(t.TaskExpired));
    items.Add(PairSet(t.TaskDocuments),
              (t.TaskDocuments == 2 ? QStringLiteral("NOT ") : QString()) +
                  QStringLiteral("EXISTS(SELECT * FROM LINKS L WHERE L.LINK_TYPE IN (301,302) AND "
                                 "L.CHILD_TASK_ID=P.TASK_ID AND (P.TASK_PART_ID IS NULL OR "
                                 "L.CHILD_TASK_PART_ID=P.TASK_PART_ID))"));
    items.Pick(t.TaskManagers, QStringLiteral("P.TASK_OFFICIAL_ID"), false);
    items.Add(SetRestricts(t.ExecutiveTypes, 7), CodeSet(QStringLiteral("P.TASK_EXECUTIVE_TYPE"), t.ExecutiveTypes));
    AddPeople(items, t, QStringLiteral("P.CURATOR_ID"), QStringLiteral("P.EXECUTIVE_ID"));
    AddTerm(items, QStringLiteral("P.TASK_DATE"), t.TaskTerm);
    AddTerm(items, QStringLiteral("P.EXECUTE_DATE"), t.TaskExecute);
    return QStringLiteral("EXISTS(SELECT * FROM ") + scope.ExternalTasks + items.Text() + QLatin1Char(')');
}

// joinsTasks and joinsParts: what of DT and DTP the block stands on (neither inside the EXISTS
// over the links, which joins both).
QString TaskBlock(const TExtTasksFilter& t, const TTaskConditionsScope& scope, bool joinsTasks, bool joinsParts)
{
    TConditionItems items(GetAndConnector);
    items.Add(t.TaskTypes >= 2 && t.TaskTypes != 15, CodeSet(QStringLiteral("DT.TASK_TYPE"), t.TaskTypes));
    items.Add(scope.Subtypes && PairSet(t.TaskSubtypes),
              QStringLiteral("DT.TASK_SUBTYPE=") + QString::number(t.TaskSubtypes));
    if (scope.GuiltExists) {
        items.Pick(t.TaskContents, QStringLiteral("DT.TASK_CONTENT"), true);
        items.Pick(t.TaskManagers, QStringLiteral("DT.TASK_OFFICIAL_ID"), false);
    } else {
        items.Pick(t.TaskManagers, QStringLiteral("DT.TASK_OFFICIAL_ID"), false);
        items.Pick(t.TaskContents, QStringLiteral("DT.TASK_CONTENT"), true);
    }
    AddTerm(items, QStringLiteral("DT.TASK_DATE"), t.TaskTerm);
    if (items.IsEmpty())
        return {};
    if (joinsParts && !joinsTasks)
        return QStringLiteral("EXISTS(SELECT * FROM EXP_TASKS_VIEW DT WHERE DT.TASK_ID=DTP.TASK_ID AND ") +
               items.Text() + QLatin1Char(')');
    return items.Text();
}

QString TaskPartBlock(const TExtTasksFilter& t, const TTaskConditionsScope& scope, bool joinsTasks, bool joinsParts,
                      bool joinsGuilt)
{
    const bool stages = t.AggregationLevel >= scope.PartStagesLevel && SetRestricts(t.TaskStages, 127);
    const QString stageItem = CodeSet(QStringLiteral("DTP.TASK_STAGE_TYPE"), t.TaskStages);
    const bool executiveTypes = SetRestricts(t.ExecutiveTypes, 7);
    const QString executiveTypesItem = CodeSet(QStringLiteral("DTP.TASK_EXECUTIVE_TYPE"), t.ExecutiveTypes);
    const QString documents = (t.TaskDocuments == 2 ? QStringLiteral("NOT ") : QString()) +
                              QStringLiteral("EXISTS(SELECT * FROM LINKS L WHERE L.LINK_TYPE IN "
                                             "(301,302) AND L.CHILD_TASK_PART_ID=DTP.TASK_PART_ID)");
    const QString sign = YesNo(t.TaskExpired);
    TConditionItems items(GetAndConnector);
    if (scope.GuiltExists) {
        // G is joined only by the statement itself, never inside the links' EXISTS or a wrapper.
        const QString guilt = joinsGuilt ? QStringLiteral("G.IS_GUILT=") + sign
                                         : QStringLiteral("EXISTS(SELECT * FROM ") + QString::fromLatin1(kGuiltCall) +
                                               QStringLiteral(" G WHERE G.IS_GUILT=") + sign + QLatin1Char(')');
        items.Add(stages, stageItem);
        items.Add(PairSet(t.TaskExpired), guilt);
        items.Add(PairSet(t.TaskDocuments), documents);
        items.Add(executiveTypes, executiveTypesItem);
        AddPeople(items, t, QStringLiteral("DTP.CURATOR_ID"), QStringLiteral("DTP.EXECUTIVE_ID"));
        AddTerm(items, QStringLiteral("DTP.EXECUTE_DATE"), t.TaskExecute);
    } else {
        const QString guilt = (joinsTasks && !joinsParts) || (joinsParts && !joinsGuilt)
                                  ? QStringLiteral("(SELECT IS_GUILT FROM ") + QString::fromLatin1(kGuiltCall) +
                                        QStringLiteral(")=")
                                  : QStringLiteral("G.IS_GUILT=");
        items.Add(stages, stageItem);
        items.Add(executiveTypes, executiveTypesItem);
        AddPeople(items, t, QStringLiteral("DTP.CURATOR_ID"), QStringLiteral("DTP.EXECUTIVE_ID"));
        items.Add(PairSet(t.TaskDocuments), documents);
        AddTerm(items, QStringLiteral("DTP.EXECUTE_DATE"), t.TaskExecute);
        items.Add(PairSet(t.TaskExpired), guilt + sign);
    }
    if (items.IsEmpty())
        return {};
    if (joinsTasks && !joinsParts)
        return QStringLiteral("EXISTS(SELECT * FROM EXP_TASK_PARTS_VIEW DTP WHERE DTP.TASK_ID=DT.TASK_ID AND ") +
               items.Text() + QLatin1Char(')');
    return items.Text();
}

QString InternalPart(const TExtTasksFilter& t, const TTaskConditionsScope& scope)
{
    const bool joined = scope.JoinsTasks || scope.JoinsParts;
    TConditionItems blocks(GetAndConnector);
    const QString task = TaskBlock(t, scope, joined && scope.JoinsTasks, joined && scope.JoinsParts);
    const QString part =
        TaskPartBlock(t, scope, joined && scope.JoinsTasks, joined && scope.JoinsParts, joined && scope.JoinsGuilt);
    blocks.Add(!task.isEmpty(), task);
    blocks.Add(!part.isEmpty(), part);
    if (joined) {
        // A task part without items asks only that the row has a task.
        if (blocks.IsEmpty())
            return (scope.JoinsTasks ? QStringLiteral("DT") : QStringLiteral("DTP")) +
                   QStringLiteral(".TASK_ID IS NOT NULL");
        return QLatin1Char('(') + blocks.Text() + QLatin1Char(')');
    }
    QString text = QStringLiteral("EXISTS(SELECT * FROM LINKS L LEFT JOIN EXP_TASKS_VIEW DT ON "
                                  "DT.TASK_ID=L.CHILD_TASK_ID LEFT JOIN EXP_TASK_PARTS_VIEW DTP ON "
                                  "DTP.TASK_ID=DT.TASK_ID ");
    if (PairSet(t.TaskExpired) && !scope.GuiltExists)
        text += QString::fromLatin1(kGuiltJoin);
    text += QStringLiteral("WHERE ") + scope.OwnLinks + QLatin1Char(' ');
    if (!blocks.IsEmpty())
        text += QStringLiteral(" AND ") + blocks.Text();
    return text + QLatin1Char(')');
}

} // namespace

QString TaskGroupCondition(const TExtTasksFilter& t, const TTaskConditionsScope& scope)
{
    if (!t.IsActive())
        return {};
    TConditionItems parts(GetOrConnector);
    parts.Add(ExternalAsked(t.TaskTypes), ExternalPart(t, scope));
    parts.Add(OwnTypesAsked(t.TaskTypes), InternalPart(t, scope));
    if (parts.IsEmpty())
        return {};
    return QLatin1Char('(') + parts.Text() + QLatin1Char(')');
}

QString CategoryLevelJoin(const TDBExtGrid& grid, const char* fieldText, const char* columnName, const char* alias)
{
    const TDBExtGridColumn* column = grid.FindColumn(QString::fromLatin1(columnName));
    return QStringLiteral("LEFT JOIN COMPL$GETPARENTCATEGORYINFO(") + QString::fromLatin1(fieldText) +
           QString::number(IntegerParam(column, "Level", -1)) + QStringLiteral(") ") + QString::fromLatin1(alias) +
           QStringLiteral(" ON 1=1 ");
}

} // namespace rz::exportdata
