/*
 * Turns the gathered parameters into one grouped SELECT and the values of the parameters named in
 * it. The aliases T, S, SS and L are the contract between its two halves: the select list is
 * written against them, and the FROM clause has to join the ones the chosen variant reads. The
 * text grows in SQL order (columns, joins, conditions, grouping, ordering) and has to be finished
 * before any value is set, because a value is kept only if its name occurs in the text. The
 * ordering helpers carry the sort choice between its stored bytes and the codes that end up in
 * ORDER BY.
 */
#include "tasks/registers/TasksAnalysisQuery.h"

#include "framework/foundation/Dsqlservice.h"
#include "framework/pickers/HardMultiSelectorData.h"

#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>

namespace {

// Indexed like the ordering codes, so the two orders must stay the same. The last two names are
// aliases from the select list: both variants have to produce ALL_TASKS and ALL_VIOLATED_TASKS, or
// the ORDER BY would name a column that does not exist.
const char* const OrderColumns[TasksAnalysisOrderColumns] = {"TASK_EXECUTIVE_NAME", "TASK_EXECUTIVE_CODE", "ALL_TASKS",
                                                              "ALL_VIOLATED_TASKS"};

// A part counts as violated by the chosen way of computing violations, never when they are
// not computed.
QString violated(const QString& stats)
{
    // DECODE picks the figure by :VIOLATIONTYPE: 1 compares the ongoing count, 2 the result. Any
    // other value falls to the final 0, and 0!=0 is false, so the violated columns then count
    // nothing. Where the statistics are NULL the comparison is not true either, and the part is
    // not counted.
    return QStringLiteral("DECODE(:VIOLATIONTYPE,1,%1.ONGOING_VIOLATIONS_COUNT,2,%1.VIOLATED_BY_RESULT,0)!=0").arg(stats);
}

// Collects the items of the select list in the order they are added and joins them with commas.
class TColumns {
public:
    void add(const QString& condition, const QString& name)
    {
        // IIF yields NULL for a row that fails the condition, and COUNT passes over NULL. DISTINCT
        // is needed because the joins can repeat a part: one with two linked documents comes as
        // two rows but counts once. Both arguments are filled in a single pass, so a percent sign
        // inside a condition is not expanded again.
        items_ << QStringLiteral("COUNT(DISTINCT IIF(%1,T.TASK_PART_ID,NULL)) AS %2").arg(condition, name);
    }
    void raw(const QString& item) { items_ << item; }
    QString text() const { return items_.join(u','); }

private:
    QStringList items_;
};

// The given variant reads S as the state at the as-of date. In the other variant S is the state at
// the stop date and SS the state at the as-of date, so the same alias means different moments in
// the two branches.
QString variantColumns(TTasksAnalysisVariant variant)
{
    TColumns c;
    c.raw(QStringLiteral("COUNT(DISTINCT T.TASK_PART_ID) AS ALL_TASKS"));
    if (variant == TTasksAnalysisVariant::Given) {
        const QString vs = violated(QStringLiteral("S"));
        c.add(vs, QStringLiteral("ALL_VIOLATED_TASKS"));
        c.add(QStringLiteral("S.REWORKS_COUNT!=0"), QStringLiteral("ALL_REWORKED_TASKS"));
        c.add(QStringLiteral("S.REWORKS_COUNT!=0 AND ") + vs, QStringLiteral("ALL_REWORKED_VIOLATED_TASKS"));
        for (int n = 0; n <= 6; ++n) {
            const QString stage = QStringLiteral("S.LAST_STAGE_TYPE=%1").arg(n);
            c.add(stage, QStringLiteral("TASKS_S%1").arg(n));
            c.add(stage + QStringLiteral(" AND ") + vs, QStringLiteral("VIOLATED_TASKS_S%1").arg(n));
        }
        // These count documents, not parts: a part given on two complaints adds 1 to ALL_TASKS and
        // 2 here. They read L, which is joined for this variant only.
        c.raw(QStringLiteral("COUNT(DISTINCT L.PARENT_COMPLAINT_ID) AS ALL_RORADOZURO"));
        c.raw(QStringLiteral("COUNT(DISTINCT L.PARENT_INCOMING_DOC_ID) AS ALL_INCOMING_DOCUMENTS"));
        c.raw(QStringLiteral("COUNT(DISTINCT L.PARENT_COMPLAINT_ID)+COUNT(DISTINCT L.PARENT_INCOMING_DOC_ID) AS ALL_DOCUMENTS"));
        return c.text();
    }
    const QString vs = violated(QStringLiteral("S"));
    const QString vss = violated(QStringLiteral("SS"));
    // Writes the same twelve columns for either moment, told apart by the suffix. Only stages
    // below 5 enter; 5 and 6 have columns of their own further down. A part with a NULL stage
    // fails these comparisons and enters none of them.
    const auto stages = [&c](const QString& stats, const QString& v, const QString& suffix) {
        c.add(stats + QStringLiteral(".LAST_STAGE_TYPE<5"), QStringLiteral("ALL_TASKS") + suffix);
        c.add(stats + QStringLiteral(".LAST_STAGE_TYPE<5 AND ") + v, QStringLiteral("ALL_VIOLATED_TASKS") + suffix);
        for (int n = 0; n <= 4; ++n) {
            const QString stage = QStringLiteral("%1.LAST_STAGE_TYPE=%2").arg(stats).arg(n);
            c.add(stage, QStringLiteral("TASKS_S%1").arg(n) + suffix);
            c.add(stage + QStringLiteral(" AND ") + v, QStringLiteral("VIOLATED_TASKS_S%1").arg(n) + suffix);
        }
    };
    // Judged at the as-of date, as is the plain ALL_TASKS beside it; this unsuffixed name is the
    // one the ordering uses.
    c.add(vss, QStringLiteral("ALL_VIOLATED_TASKS"));
    stages(QStringLiteral("S"), vs, QStringLiteral("_S"));
    c.add(QStringLiteral("S.LAST_STAGE_TYPE IS NULL"), QStringLiteral("NEW_TASKS"));
    // Not at that stage at the stop date; at it at the as-of date, or closed or cancelled right
    // after it.
    const auto reached = [](int stage) {
        // The NULL test is written out because NULL!=3 is not true in SQL and would lose the parts
        // that had no stage at the stop date. For stage 3, a part at 1 on the stop date and at 5
        // with previous stage 3 on the as-of date counts as executed. It also counts as closed, so
        // these columns overlap and do not add up to the total.
        return QStringLiteral("(S.LAST_STAGE_TYPE IS NULL OR S.LAST_STAGE_TYPE!=%1) AND (SS.LAST_STAGE_TYPE=%1 OR "
                              "(SS.LAST_STAGE_TYPE IN (5,6) AND SS.PREV_STAGE_TYPE=%1))")
            .arg(stage);
    };
    c.add(reached(3), QStringLiteral("EXECUTED_TASKS"));
    c.add(reached(3) + QStringLiteral(" AND ") + vss, QStringLiteral("VIOLATED_EXECUTED_TASKS"));
    c.add(reached(2), QStringLiteral("REJECTED_TASKS"));
    c.add(reached(2) + QStringLiteral(" AND ") + vss, QStringLiteral("VIOLATED_REJECTED_TASKS"));
    // No comparison with S here: the last condition of the WHERE clause has already dropped the
    // parts closed or cancelled before the stop date.
    c.add(QStringLiteral("SS.LAST_STAGE_TYPE=5"), QStringLiteral("CLOSED_TASKS"));
    c.add(QStringLiteral("SS.LAST_STAGE_TYPE=5 AND ") + vss, QStringLiteral("VIOLATED_CLOSED_TASKS"));
    c.add(QStringLiteral("SS.LAST_STAGE_TYPE=6"), QStringLiteral("CANCELED_TASKS"));
    c.add(QStringLiteral("SS.LAST_STAGE_TYPE=6 AND ") + vss, QStringLiteral("VIOLATED_CANCELED_TASKS"));
    stages(QStringLiteral("SS"), vss, QStringLiteral("_E"));
    return c.text();
}

} // namespace

QString TasksAnalysisTemplateCode(TTasksAnalysisVariant variant)
{
    return variant == TTasksAnalysisVariant::Given ? QStringLiteral("TASKSREP01") : QStringLiteral("TASKSREP02");
}

TTasksAnalysisOrdering DefaultTasksAnalysisOrdering()
{
    TTasksAnalysisOrdering ordering{};
    // With direction 0 the code is simply i, and a statement built from these defaults has no
    // ORDER BY at all.
    for (int i = 0; i < TasksAnalysisOrderColumns; ++i)
        ordering[i] = MakeOrderingCode(0, i);
    return ordering;
}

TTasksAnalysisOrdering DecodeTasksAnalysisOrdering(const QByteArray& stored)
{
    if (stored.size() != int(sizeof(std::int32_t)) * TasksAnalysisOrderColumns)
        return DefaultTasksAnalysisOrdering();
    TTasksAnalysisOrdering ordering{};
    for (int i = 0; i < TasksAnalysisOrderColumns; ++i) {
        // Read byte by byte in a fixed order, so the stored value means the same on any machine.
        // For example 65537 is direction 1, sequence 2, while 196617 is direction 3, sequence 12
        // and is clamped to 2 and 10.
        const auto code = qFromLittleEndian<std::int32_t>(stored.constData() + i * int(sizeof(std::int32_t)));
        // A negative code (a damaged value) reads as no direction and the first sequence.
        const int direction = std::clamp(code < 0 ? 0 : OrderingDirection(code), 0, TasksAnalysisMaxDirection);
        const int sequence = std::clamp(code < 0 ? 0 : OrderingSequence(code), 0, TasksAnalysisMaxSequence);
        ordering[i] = MakeOrderingCode(direction, sequence);
    }
    return ordering;
}

QByteArray EncodeTasksAnalysisOrdering(const TTasksAnalysisOrdering& ordering)
{
    // The length is always the one the decoder accepts. Codes are written as they are; clamping
    // happens on reading.
    QByteArray bytes(int(sizeof(std::int32_t)) * TasksAnalysisOrderColumns, '\0');
    for (int i = 0; i < TasksAnalysisOrderColumns; ++i)
        qToLittleEndian<std::int32_t>(ordering[i], bytes.data() + i * int(sizeof(std::int32_t)));
    return bytes;
}

int TTasksAnalysisParams::TaskTypesMask() const
{
    // Each bit is 1 shifted by the TASK_TYPE it admits, so types 1, 2 and 3 give 2, 4 and 8. The
    // SQL condition makes the same shift, and the two must agree.
    return (MainTasks ? 2 : 0) | (SubordinateTasks ? 4 : 0) | (AdditionalTasks ? 8 : 0);
}

int TTasksAnalysisParams::ExecutiveTypesMask() const
{
    // Here the types start at 0, so the bits are 1, 2 and 4 and the full set is 7. The default
    // choice gives 3.
    return (MainExecutive ? 1 : 0) | (AddExecutive ? 2 : 0) | (OtherExecutive ? 4 : 0);
}

TTasksAnalysisStatement BuildTasksAnalysisStatement(const TTasksAnalysisParams& p, TDateTime today)
{
    // Also decides where the period ends: at the stop date for the given variant, at the as-of
    // date for the other. The end is excluded in both, so a task dated on that very day is not
    // counted.
    const bool given = p.ReportVariant == TTasksAnalysisVariant::Given;
    const bool curators = p.TargetType == 1;
    TTasksAnalysisStatement st;
    QString& sql = st.Text;
    // The four plain columns must be repeated exactly in the GROUP BY, since everything else in
    // the list is an aggregate.
    sql = QStringLiteral("SELECT T.TASK_EXECUTIVE_ID,T.TASK_EXECUTIVE_CODE,T.TASK_EXECUTIVE_NAME,T.TASK_EXECUTIVE_OFFICIAL,") +
          variantColumns(p.ReportVariant);
    sql += QStringLiteral(" FROM TASKS_ANALYSIS_VIEW T ");
    // Volumes 1 and 2 narrow the rows by an inner join with a list built from :ID; volumes 0 and 3
    // are handled by a condition in the WHERE clause.
    if (p.TargetVolume == 1)
        sql += QStringLiteral("INNER JOIN COMPL$CATEGORIESTOLIST(:ID,1) C ON C.CATEGORY_ID=T.") +
               (curators ? QStringLiteral("CURATOR_CATEGORY_ID ") : QStringLiteral("EXECUTIVE_CATEGORY_ID "));
    else if (p.TargetVolume == 2)
        // G: apart from T, C, S, SS and the L of the links.
        sql += QStringLiteral("INNER JOIN COMPL$GROUPPACKROLLOUT(:ID) G ON G.ROLLOUT_ID=T.") +
               (curators ? QStringLiteral("CURATOR_ID ") : QStringLiteral("EXECUTIVE_ID "));
    if (given) {
        // A left join, so that tasks without a linked document stay in the counts.
        sql += QStringLiteral("LEFT JOIN LINKS L ON L.LINK_TYPE IN (103,104) AND L.CHILD_TASK_ID=T.TASK_ID ");
        sql += QStringLiteral("LEFT JOIN COMPL$CALCTASKSTATISTICS(T.TASK_ID,T.TASK_PART_ID,:OTHERDATE,:ONLINEACCOUNTING) S ON 1=1 ");
    } else {
        // The procedure is called twice for each part, once per date. ON 1=1 with a left join
        // keeps a part for which it returns no row, and its NULL stage is then what NEW_TASKS
        // looks for.
        sql += QStringLiteral("LEFT JOIN COMPL$CALCTASKSTATISTICS(T.TASK_ID,T.TASK_PART_ID,:STOPDATE,:ONLINEACCOUNTING) S ON 1=1 ");
        sql += QStringLiteral("LEFT JOIN COMPL$CALCTASKSTATISTICS(T.TASK_ID,T.TASK_PART_ID,:OTHERDATE,:ONLINEACCOUNTING) SS ON 1=1 ");
    }
    // One flag goes through all the conditions, the managers' included, so that WHERE is written
    // once and AND after it.
    bool flag = false;
    const auto where = [&](const QString& condition) { sql += GetWhereOrAnd(flag) + condition; };
    where(QStringLiteral("T.DEPARTMENT_INFO_ID=:DEPARTMENTID"));
    if (p.JournalType != 0)
        where(QStringLiteral("T.REG_JOURNAL_TYPE=:REGJOURNALTYPE"));
    if (!p.JournalId.IsEmptyOrNull())
        where(QStringLiteral("T.REG_JOURNAL_ID=:REGJOURNALID"));
    where(given ? QStringLiteral("T.TASK_DATE>=:STARTDATE AND T.TASK_DATE<:STOPDATE")
                : QStringLiteral("T.TASK_DATE>=:STARTDATE AND T.TASK_DATE<:OTHERDATE"));
    if (p.TargetVolume == 0 || p.TargetVolume == 3)
        where((curators ? QStringLiteral("T.CURATOR_ID") : QStringLiteral("T.EXECUTIVE_ID")) +
              (p.TargetVolume == 0 ? QStringLiteral(" IS NOT NULL") : QStringLiteral("=:ID")));
    // A single chosen executive is reported even when marked unused.
    if (p.TargetVolume != 3 && !p.IncludeUnused)
        where(QStringLiteral("T.TASK_EXECUTIVE_UNUSED=0"));
    // Both kinds ticked and neither ticked mean the same: no condition on the subtype.
    const bool oneControl = p.MainControl != p.AdditionalControl;
    if (oneControl)
        where(QStringLiteral("T.TASK_SUBTYPE=:TASKSUBTYPE"));
    const int taskTypes = p.TaskTypesMask();
    // An empty mask and the full 14 both leave the condition out. With main and additional tasks
    // the mask is 10: type 1 shifts to 2 and passes, type 2 shifts to 4 and is dropped.
    if (taskTypes != 0 && taskTypes != 14)
        where(QStringLiteral("BIN_AND(BIN_SHL(1,T.TASK_TYPE),:TASKTYPES)!=0"));
    if (p.Managers && p.Managers->HasSelection())
        sql += p.Managers->GetCondition(GetWhereOrAnd, flag, QStringLiteral("T.TASK_OFFICIAL_ID"), false);
    const int executiveTypes = p.ExecutiveTypesMask();
    if (executiveTypes != 0 && executiveTypes != 7)
        where(QStringLiteral("BIN_AND(BIN_SHL(1,T.TASK_EXECUTIVE_TYPE),:EXECUTIVETYPES)!=0"));
    if (!given)
        where(QStringLiteral("NOT(T.CURRENT_TASK_STAGE_TYPE IN (5,6) AND T.CURRENT_TASK_STAGE_DATE<:STOPDATE)"));
    sql += QStringLiteral(" GROUP BY T.TASK_EXECUTIVE_ID,T.TASK_EXECUTIVE_CODE,T.TASK_EXECUTIVE_NAME,T.TASK_EXECUTIVE_OFFICIAL");

    QString order;
    // Walks the sequences outside and the columns inside, so columns sharing a sequence keep the
    // list order. With code 131070 for all tasks and 65536 for the name, the others having no
    // direction, the result is ALL_TASKS DESC,TASK_EXECUTIVE_NAME.
    for (int sequence = 0; sequence < TasksAnalysisOrderColumns; ++sequence)
        for (int column = 0; column < TasksAnalysisOrderColumns; ++column) {
            const int direction = OrderingDirection(p.Ordering[column]);
            if (direction == 0 || OrderingSequence(p.Ordering[column]) != sequence)
                continue;
            AppendSQLPart(order, QString::fromLatin1(OrderColumns[column]), QStringLiteral(","),
                          TPartPlacement::SeparatorBefore);
            if (direction == 2)
                order += QStringLiteral(" DESC");
        }
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order;

    // Each parameter only when the text names it.
    const auto set = [&](const char* name, const Variant& value) {
        // The word boundary keeps a short name from matching a longer one that begins with it. The
        // calls made without a test of their own, such as those for the two masks, rely on this
        // check to stay out when their condition was not written.
        if (sql.contains(QRegularExpression(QStringLiteral(":%1\\b").arg(QString::fromLatin1(name)))))
            st.Params[QString::fromLatin1(name)] = value;
    };
    set("DEPARTMENTID", Variant(p.DepartmentId));
    if (p.JournalType != 0)
        set("REGJOURNALTYPE", Variant(p.JournalType - 1));
    if (!p.JournalId.IsEmptyOrNull())
        set("REGJOURNALID", p.JournalId);
    if (p.TargetVolume != 0)
        set("ID", p.TargetId);
    set("STARTDATE", Variant::FromDateTime(Trunc(p.StartDate)));
    set("STOPDATE", Variant::FromDateTime(Trunc(p.StopDate) != 0 ? Trunc(p.StopDate) : Trunc(today)));
    set("OTHERDATE", Variant::FromDateTime(Trunc(p.OtherDate) != 0 ? Trunc(p.OtherDate) : Trunc(today)));
    // Exactly one of the two flags is set here, so testing the main one is enough.
    if (oneControl)
        set("TASKSUBTYPE", Variant(p.MainControl ? 1 : 2));
    set("TASKTYPES", Variant(taskTypes));
    set("EXECUTIVETYPES", Variant(executiveTypes));
    set("ONLINEACCOUNTING", p.TimePart != 0 ? Variant(p.TimePart - 1) : Variant::Null());
    set("VIOLATIONTYPE", Variant(p.Violations));
    return st;
}
