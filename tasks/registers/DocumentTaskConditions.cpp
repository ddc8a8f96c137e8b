/*
 * Words the task conditions of a document selection as SQL text and binds their values in a
 * separate step. TasksSubSelect wraps the caller's links query, joins the task parts and their
 * guilt, and appends a condition for each choice that narrows the list; SetParams then supplies
 * the values under the same parameter names. The two halves agree only through those names, so a
 * parameter renamed in one must be renamed in the other. The last two functions prepare a query
 * that creates cooperative tasks and leave opening it to the caller.
 */
#include "tasks/registers/DocumentTaskConditions.h"

#include "filters/Localfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "platform/IBParam.h"
#include "platform/IBQuery.h"
#include "platform/Variants.h"

#include <cmath>

namespace {

// The whole part of a TDateTime counts days and the fraction is the time: 0.5 is noon without a
// date and counts as not set, 45000.25 counts as set.
bool DateSet(TDateTime value) { return std::trunc(value) != 0; }
// Only 1 and 2 choose a side; 0 and 3, neither or both, add no condition.
bool PairSet(std::int32_t value) { return value == 1 || value == 2; }
// Nothing checked and everything checked both mean no restriction, so neither adds a condition.
bool SetRestricts(std::int32_t value, std::int32_t all) { return value != 0 && value != all; }
bool TermSet(const TTerm& term) { return term.StartTerm != 0 || term.StopTerm != 0; }

}

void TNamedParams::Date(const char* name, TDateTime value) const
{
    if (TParam* p = findParam_(QString::fromLatin1(name)))
        p->SetAsDateTime(value);
}

void TNamedParams::Integer(const char* name, int value) const
{
    if (TParam* p = findParam_(QString::fromLatin1(name)))
        p->SetAsInteger(value);
}

void TNamedParams::Key(const char* name, const Variant& value) const
{
    if (TParam* p = findParam_(QString::fromLatin1(name))) {
        if (value.IsEmptyOrNull())
            p->Clear();
        else
            p->SetAsInt64(value.ToInt64());
    }
}

namespace DocumentTaskConditions {

// The leading bracket closes the one TasksSubSelect opens before the links. A link without a part
// number joins every part of its task, and the left join keeps a link that finds no part, with P's
// columns NULL.
const QString& TaskPartsOfLinksJoin()
{
    static const QString text = QStringLiteral(
        ") L LEFT JOIN TASK_PARTS_VIEW P ON P.REG_JOURNAL_ID=L.REG_JOURNAL_ID AND P.TASK_ID=L.TASK_ID AND "
        "(L.TASK_PART_ID IS NULL OR P.TASK_PART_ID=L.TASK_PART_ID) ");
    return text;
}

// The procedure takes its arguments from P's columns, so this text has to follow the join that
// introduces P. The row is already tied to its part by those arguments, hence the ON 1=1.
const QString& ExecutiveGuiltJoin()
{
    static const QString text = QStringLiteral(
        "LEFT JOIN COMPL$GETTASKEXECUTIVEGUILT(P.TASK_ID,P.TASK_PART_ID,P.TASK_EXECUTIVE_TYPE,P.EXECUTE_DATE,"
        "P.TASK_STAGE_TYPE,P.REG_JOURNAL_BIT_PARAMS) G ON 1=1 ");
    return text;
}

// Wider than the tests in TasksSubSelect: a full mask such as TaskStages 127 counts here, though
// it adds no condition there.
bool Restricts(const TExtTasksFilter& t)
{
    return t.TaskStages != 0 || t.TaskExpired != 0 || t.TaskDocuments != 0 || t.TaskSubtypes != 0 ||
           t.TaskTypes != 0 || t.ExecutiveTypes != 0 || t.TaskContents.HasSelection() ||
           t.TaskCurators.HasSelection() || t.TaskExecutives.HasSelection() || t.TaskManagers.HasSelection() ||
           TermSet(t.TaskTerm) || TermSet(t.TaskExecute) || TermSet(t.TaskExecuted) || TermSet(t.CurrentStageTerm);
}

QString TasksSubSelect(const TExtTasksFilter& t, const QString& links)
{
    QString sub = QStringLiteral("SELECT * FROM (") + links + TaskPartsOfLinksJoin() + ExecutiveGuiltJoin();
    // Shared by both lambdas, so that whichever condition comes first gets WHERE and the later
    // ones AND. A condition appended past them would break that sequence.
    bool inner = false;
    auto add = [&](bool when, const QString& condition) {
        if (when)
            sub += GetWhereOrAnd(inner) + condition;
    };
    auto pick = [&](const THardMultiSelectorData& data, const QString& field, bool isText) {
        sub += data.GetCondition(GetWhereOrAnd, inner, field, isText);
    };
    // The stage number becomes a bit: stage 3 gives 8, which matches a mask of 12 and not one of
    // 4.
    add(t.AggregationLevel != 0 && SetRestricts(t.TaskStages, 127),
        QStringLiteral("BIN_AND(BIN_SHL(1,P.TASK_STAGE_TYPE),:TASKSTAGES)!=0"));
    // Bit 0 also lets through links marked external, whatever the type of their task. The outer
    // brackets keep this OR from swallowing the conditions joined by AND around it.
    add(SetRestricts(t.TaskTypes, 15), QStringLiteral("(BIN_AND(BIN_SHL(1,P.TASK_TYPE),:TASKTYPES)!=0") +
                                           ((t.TaskTypes & 1) != 0 ? QStringLiteral(" OR L.IS_EXTERNAL=1") : QString()) +
                                           QLatin1Char(')'));
    // With 0 and 3 excluded, the mask value 1 or 2 serves directly as the subtype to compare with.
    add(SetRestricts(t.TaskSubtypes, 3), QStringLiteral("P.TASK_SUBTYPE=:TASKSUBTYPE"));
    pick(t.TaskContents, QStringLiteral("P.TASK_CONTENT"), true);
    add(PairSet(t.TaskExpired), QStringLiteral("G.IS_GUILT=:TASKGUILT"));
    // NULL equals nothing in SQL, so a link to the whole task needs its own IS NULL branch. The +0
    // keeps Firebird from using an index on that column there.
    add(PairSet(t.TaskDocuments),
        (t.TaskDocuments == 2 ? QStringLiteral("NOT ") : QString()) +
            QStringLiteral("EXISTS(SELECT * FROM LINKS LL WHERE LL.LINK_TYPE IN (301,302) AND LL.CHILD_TASK_ID=P.TASK_ID "
                           "AND ((P.TASK_PART_ID IS NULL AND LL.CHILD_TASK_PART_ID+0 IS NULL) OR (P.TASK_PART_ID IS "
                           "NOT NULL AND LL.CHILD_TASK_PART_ID=P.TASK_PART_ID)))"));
    pick(t.TaskManagers, QStringLiteral("P.TASK_OFFICIAL_ID"), false);
    add(SetRestricts(t.ExecutiveTypes, 7),
        QStringLiteral("BIN_AND(BIN_SHL(1,P.TASK_EXECUTIVE_TYPE),:TASKEXECUTIVETYPES)!=0"));
    // Curators and executives form one bracketed alternative: a part matches if either its curator
    // or its executive is among those chosen.
    const QString people = CuratorsOrExecutives(t);
    add(!people.isEmpty(), people);
    auto term = [&](const TTerm& range, const QString& field, const QString& param) {
        for (const QString& condition : TermConditions(range, field, param))
            add(true, condition);
    };
    term(t.TaskTerm, QStringLiteral("P.TASK_DATE"), QStringLiteral("TASK"));
    term(t.TaskExecute, QStringLiteral("P.EXECUTE_DATE"), QStringLiteral("TASKEXECUTE"));
    term(t.TaskExecuted, QStringLiteral("P.EXECUTED"), QStringLiteral("TASKEXECUTED"));
    term(t.CurrentStageTerm, QStringLiteral("P.TASK_STAGE_DATE"), QStringLiteral("TASKSTAGE"));
    return sub;
}

QString CuratorsOrExecutives(const TExtTasksFilter& t)
{
    if (!t.TaskCurators.HasSelection() && !t.TaskExecutives.HasSelection())
        return QString();
    QString people(u'(');
    if (t.TaskCurators.HasSelection())
        people += t.TaskCurators.BuildCondition(QStringLiteral("P.CURATOR_ID"), false);
    if (t.TaskCurators.HasSelection() && t.TaskExecutives.HasSelection())
        people += QStringLiteral(" OR ");
    if (t.TaskExecutives.HasSelection())
        people += t.TaskExecutives.BuildCondition(QStringLiteral("P.EXECUTIVE_ID"), false);
    return people + u')';
}

// The start is included and the stop excluded: 45000 to 45001 covers exactly one day. The prefix
// TASK yields TASKSTARTDATE and TASKSTOPDATE, the names SetParams fills.
QStringList TermConditions(const TTerm& term, const QString& field, const QString& param)
{
    QStringList conditions;
    if (DateSet(term.StartTerm))
        conditions << field + QStringLiteral(">=:") + param + QStringLiteral("STARTDATE");
    if (DateSet(term.StopTerm))
        conditions << field + QStringLiteral("<:") + param + QStringLiteral("STOPDATE");
    return conditions;
}

// Sets values without repeating the tests of TasksSubSelect, since a condition left out has no
// parameter to find.
void SetParams(const TExtTasksFilter& t, const std::function<TParam*(const QString&)>& findParam)
{
    const TNamedParams params(findParam);
    params.Integer("TASKSTAGES", t.TaskStages);
    params.Integer("TASKTYPES", t.TaskTypes);
    params.Integer("TASKSUBTYPE", t.TaskSubtypes);
    // Turns the choice into the procedure's flag: 1 becomes IS_GUILT=1, 2 becomes IS_GUILT=0.
    params.Integer("TASKGUILT", 2 - t.TaskExpired);
    params.Integer("TASKEXECUTIVETYPES", t.ExecutiveTypes);
    params.Date("TASKSTARTDATE", t.TaskTerm.StartTerm);
    params.Date("TASKSTOPDATE", t.TaskTerm.StopTerm);
    params.Date("TASKEXECUTESTARTDATE", t.TaskExecute.StartTerm);
    params.Date("TASKEXECUTESTOPDATE", t.TaskExecute.StopTerm);
    params.Date("TASKEXECUTEDSTARTDATE", t.TaskExecuted.StartTerm);
    params.Date("TASKEXECUTEDSTOPDATE", t.TaskExecuted.StopTerm);
    params.Date("TASKSTAGESTARTDATE", t.CurrentStageTerm.StartTerm);
    params.Date("TASKSTAGESTOPDATE", t.CurrentStageTerm.StopTerm);
}

void PrepareJournalsCooperativeTasks(TIBQuery& q, const QString& journals, const Variant& currentJournal)
{
    q.Close();
    // UNION merges the listed journals with the parent journals, so one found in both is passed
    // once.
    q.SetSQLText(QStringLiteral(
        "SELECT * FROM COMPL$COOPERATIVETASKCREATION(2,(SELECT LIST(DISTINCT REG_JOURNAL_ID) FROM "
        "(SELECT ITEM AS REG_JOURNAL_ID FROM SYS$GETINTEGERLISTITEMS(:JOURNALSLIST,',',0) UNION SELECT "
        "AP.PARENT_REG_JOURNAL_ID FROM ACCESS_PARAMS AP WHERE AP.ACCESS_PARAM_GROUP_TYPE=0X00080001 AND "
        "AP.REG_JOURNAL_ID=:TARGETJOURNALID)))"));
    q.ParamByName(QStringLiteral("JOURNALSLIST")).SetValue(Variant(IntegerListText(journals)));
    q.ParamByName(QStringLiteral("TARGETJOURNALID")).SetValue(currentJournal);
}

void PrepareDocumentCooperativeTasks(TIBQuery& q, int kind, const Variant& document)
{
    q.Close();
    q.SetSQLText(QStringLiteral("SELECT * FROM COMPL$COOPERATIVETASKCREATION(") + QString::number(kind)
                 + QStringLiteral(",:DOCID)"));
    // An unassigned id is turned into an explicit NULL before binding.
    q.ParamByName(QStringLiteral("DOCID")).SetValue(document.IsEmpty() ? Variant::Null() : document);
}

}
