/*
 * Builds the SQL of the register's lists and fills the parameters of their filters; nothing is
 * executed here. BuildQueryText picks the source by kind, adds the fixed and the optional joins,
 * then the conditions, and last the order. One flag, where, passes through the helpers so that the
 * first condition gets WHERE and the later ones AND, which is why text is appended strictly from
 * left to right. A filter's condition and its value live apart, in appendFilters and
 * SetQueryParams, and must agree on the parameter's name. The row keys TASK_ID and TASK_PART_ID
 * are left to the caller.
 */
#include "tasks/registers/TasksRegisterQuery.h"
#include "tasks/registers/DocumentTaskConditions.h"

#include "properties/AddPropertyColumns.h"

#include "filters/Commonlocalfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "registers/RegisterJournals.h"
#include "platform/IBParam.h"

#include <QStringList>

#include <cmath>

namespace {

// A bound is set by its whole-day part; a time of day alone is no bound.
bool DateSet(TDateTime value) { return std::trunc(value) != 0; }

// A two-answer set restricts when exactly one answer is chosen (0 and 3: any).
bool PairSet(std::int32_t value) { return value != 0 && value != 3; }

// A bit set restricts when something is chosen and not everything.
bool SetRestricts(std::int32_t value, std::int32_t all) { return value != 0 && value != all; }

// Blank text and a lone wildcard count as no search. Otherwise a wildcard alone would bring in the
// EXISTS over linked documents and drop the tasks that have none.
bool Given(const QString& text)
{
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() && trimmed != QString(GetLikeWildcard());
}

// The arguments taken from P tie the procedure to the row, so the ON clause has nothing left to
// compare; the left join keeps a task for which the procedure returns no row.
const QString kCsJoin = QStringLiteral(" LEFT JOIN COMPL$GETLINKEDDOCSSTATE(P.TASK_ID,P.TASK_SUBTYPE) CS ON 1=1");
// Gives AR.ACCESS_RIGHTS, which the task list's view condition tests. Only the eighth argument
// varies: the task list passes the curator for a task of type 0 and NULL for others, the
// co-executors' list passes NULL.
QString RightsJoin(const QString& eighth)
{
    return QStringLiteral(
               " LEFT JOIN COMPL$GETTASKACCESSRIGHTS(P.REG_JOURNAL_ID,P.TASK_ID,P.TASK_TYPE,P.TASK_OFFICIAL_ID,"
               "P.TASK_EXECUTIVE_TYPE,P.TASK_PART_PARAMS,P.TASK_STAGE_TYPE,%1,P.TASK_PART_ID,P.CURATOR_ID,"
               "P.EXECUTIVE_ID) AR ON 1=1")
        .arg(eighth);
}
// The blank at the end matters: the optional joins start with LEFT and would otherwise run into
// the closing 1=1.
const QString kGuiltJoin = QStringLiteral(
    " LEFT JOIN COMPL$GETTASKEXECUTIVEGUILT(P.TASK_ID,P.TASK_PART_ID,P.TASK_EXECUTIVE_TYPE,P.EXECUTE_DATE,"
    "P.TASK_STAGE_TYPE,P.REG_JOURNAL_BIT_PARAMS) G ON 1=1 ");
// The text stops after WHERE for the caller to finish. The three column names are the ones the
// outer query joins on, and each member of the union must give them in this order.
const QString kLinkSelect = QStringLiteral(
    "SELECT DISTINCT L.CHILD_REG_JOURNAL_ID AS REG_JOURNAL_ID,L.CHILD_TASK_ID AS TASK_ID,"
    "L.CHILD_TASK_PART_ID AS TASK_PART_ID FROM LINKS L WHERE ");

} // namespace


QString TasksRegisterQuery::ReplaceCurrentJournal(const QString& list, const QString& currentId,
                                                 const QString& chosenId)
{
    return rz::lookups::TRegisterJournals::ReplaceCurrent(list, currentId, chosenId);
}

// Value 1 of the chosen document decides, 0 meaning an appeal. An empty or null value answers
// false instead of passing for 0, so the document is then searched as an incoming one.
bool TasksRegisterQuery::DocumentIsAppeal() const
{
    const Variant kind = filter_.Document.GetValue(1);
    return !kind.IsEmptyOrNull() && kind.ToInt64() == 0;
}

// Value 2 is the same one that SetQueryParams binds to DOC_PART_ID.
bool TasksRegisterQuery::DocumentNamesQuestion() const
{
    return !filter_.Document.GetValue(2).IsEmptyOrNull();
}

// Only the register mode reads the first view; appendJournals, with its test of
// CHILD_REG_JOURNAL_ID, is used in that mode alone.
QString TasksRegisterQuery::viewName() const
{
    return filter_.OpenMode == 0 ? QStringLiteral("TASK_PARTS_REG_VIEW") : QStringLiteral("TASK_PARTS_VIEW");
}

// Collects the tasks linked with the chosen document, from up to three members. For an appeal with
// a question named, DirectFrom 0 gives link types 102, 105 and 107, DirectFrom 1 gives 105 alone,
// and DirectFrom 2 gives 102 and 107. For an incoming document the same three values give 101, 103
// and 106; then 103; then 101 and 106.
QString TasksRegisterQuery::documentUnion() const
{
    const bool appeal = DocumentIsAppeal();
    const bool question = appeal && DocumentNamesQuestion();
    const int from = filter_.DirectFrom;
    QString u;
    // Skipped when only the question's own links count; the next member then starts the text,
    // hence its test for an empty one.
    if (!(from == 1 && question)) {
        QString types;
        if (from == 1)
            types = appeal ? QStringLiteral("104") : QStringLiteral("103");
        else if (from == 2)
            types = appeal ? QStringLiteral("102") : QStringLiteral("101");
        else
            types = appeal ? (question ? QStringLiteral("102") : QStringLiteral("102,104")) : QStringLiteral("101,103");
        u = kLinkSelect + QStringLiteral("L.LINK_TYPE IN (") + types + QStringLiteral(") AND ")
            + (appeal ? QStringLiteral("L.PARENT_COMPLAINT_ID") : QStringLiteral("L.PARENT_INCOMING_DOC_ID"))
            + QStringLiteral("=:DOC_ID");
    }
    if ((from == 0 || from == 1) && question) {
        if (!u.isEmpty())
            u += QStringLiteral(" UNION ");
        u += kLinkSelect + QStringLiteral("L.LINK_TYPE=105 AND L.PARENT_COMPL_QUESTION_ID=:DOC_PART_ID");
    }
    // Here the link runs the other way: the task is the parent and the document the child, so the
    // parent columns are renamed to match the other members.
    if (from != 1) {
        if (!u.isEmpty())
            u += QStringLiteral(" UNION ");
        u += QStringLiteral("SELECT DISTINCT L.PARENT_REG_JOURNAL_ID AS REG_JOURNAL_ID,L.PARENT_TASK_ID AS TASK_ID,"
                            "L.PARENT_TASK_PART_ID AS TASK_PART_ID FROM LINKS L WHERE L.LINK_TYPE=")
             + (appeal ? QStringLiteral("107 AND L.CHILD_COMPLAINT_ID") : QStringLiteral("106 AND L.CHILD_INCOMING_DOC_ID"))
             + QStringLiteral("=:DOC_ID");
    }
    return u;
}

// Adds the joins that only some columns need. The mask of the list must cover each alias used by
// its fields, extra condition and order (EC, TDO, AP1 and on), or the server will not know the
// name; allJoins overrides the mask.
void TasksRegisterQuery::appendOptionalJoins(QString& sql, bool accomplices, bool allJoins) const
{
    const int mask = accomplices ? AccomplicesJoinMask : TasksJoinMask;
    const auto wanted = [&](int flag) { return allJoins || (mask & flag) != 0; };
    // The category is joined for the task list only, so EC cannot be used in the co-executors'
    // statement.
    if (!accomplices && wanted(kCategoryJoin))
        sql += QStringLiteral("LEFT JOIN COMPL$GETPARENTCATEGORYINFO(P.TASK_EXECUTIVE_CATEGORY_ID,%1) EC ON 1=1 ")
                   .arg(CategoryLevel);
    if (wanted(kOriginalsJoin))
        sql += QStringLiteral("LEFT JOIN COMPL$HASTASKDOCUMENTSORIGINALS(P.TASK_ID,P.TASK_PART_ID,"
                              "P.CURRENT_TASK_STAGE_ID,%1) TDO ON 1=1 ")
                   .arg(accomplices ? AccomplicesDocumentType : TasksDocumentType);
    // The co-executors have three property columns and the task list five; the join arrays must
    // hold at least as many.
    const int count = accomplices ? 3 : 5;
    for (int i = 0; i < count; ++i) {
        // Each property column has its own bit, counted up from the first: the column AP3 has i =
        // 2 and tests kFirstPropertyJoin shifted left by 2.
        if (!wanted(kFirstPropertyJoin << i))
            continue;
        const QString column = QStringLiteral("AP%1").arg(i + 1);
        QString join = accomplices ? AccomplicesPropertyJoins[std::size_t(i)] : TasksPropertyJoins[std::size_t(i)];
        // A column without a join text still gets one made under its alias, so a field that names
        // the alias stays valid.
        if (join.trimmed().isEmpty())
            join = AddPropertyJoinText({}, column, QStringLiteral("P.REG_JOURNAL_ID"), QStringLiteral("P.TASK_ID"));
        sql += join + u' ';
    }
}

// Limits the list to the chosen journals. For journals 5 and 7, a row of journal 5 passes by its
// own journal; a row of journal 9 whose child journal is 7 passes by the second branch, unless
// DirectFrom is 1.
void TasksRegisterQuery::appendJournals(QString& sql, bool& where) const
{
    const QString journals = IntegerListText(JournalsList);
    // An empty list must not lift the limit, nor can it be written as an IN list, so it becomes a
    // test for a null journal.
    if (journals.isEmpty()) {
        sql += GetWhereOrAnd(where) + QStringLiteral("P.REG_JOURNAL_ID IS NULL");
        return;
    }
    sql += AddInCondition(GetWhereOrAnd, where, QStringLiteral("((P.REG_JOURNAL_ID"), journals);
    // The test of the task type sits inside the inner bracket and binds the first branch only;
    // rows that come in by the child journal are not tested by type.
    if (filter_.DirectFrom == 1)
        sql += QStringLiteral(" AND P.TASK_TYPE!=0");
    else if (filter_.DirectFrom == 2)
        sql += QStringLiteral(" AND P.TASK_TYPE=0");
    sql += u')';
    if (filter_.DirectFrom != 1) {
        sql += MakeInCondition(QStringLiteral(" OR ("), QStringLiteral("P.REG_JOURNAL_ID"), journals,
                               TInNegation::NotIn);
        sql += MakeInCondition(QStringLiteral(" AND "), QStringLiteral("P.CHILD_REG_JOURNAL_ID"), journals);
        sql += u')';
    }
    // Closes the outer of the two brackets opened above. It holds the OR together, so that the
    // conditions joined later by AND apply to both branches.
    sql += u')';
}

void TasksRegisterQuery::appendFilters(QString& sql, bool& where) const
{
    const TTasksFilter& f = filter_;
    const TExtTasksFilter& t = f.Extended.TasksPart;
    const TExtTaskDocsFilter& d = f.Extended.DocsPart;
    // GetWhereOrAnd is asked once for each condition, at the moment it is written, since the
    // shared flag decides which word it gets.
    const auto add = [&](const QString& condition) { sql += GetWhereOrAnd(where) + condition; };
    const auto addTerm = [&](const TTerm& term, const QString& field, const QString& param) {
        for (const QString& condition : DocumentTaskConditions::TermConditions(term, field, param))
            add(condition);
    };

    // The last argument is the prefix of the parameter names; SetQueryParams fills TASKSTARTDATE
    // and TASKSTOPDATE for this one.
    addTerm(f.TaskDate, QStringLiteral("P.TASK_DATE"), QStringLiteral("TASK"));
    // The single manager of the plain filter gives way to the extended filter's selection, so the
    // two do not narrow each other.
    if (!t.TaskManagers.HasSelection() && f.Manager.HasValue())
        add(QStringLiteral("P.TASK_OFFICIAL_ID=:TASKOFFICIALID"));
    addTerm(f.TaskExecuteDate, QStringLiteral("P.EXECUTE_DATE"), QStringLiteral("EXECUTE"));
    // A selection of either curators or executives sets the plain filter's person aside.
    // ExecutiveClass then chooses the column, with one parameter serving both.
    if (!t.TaskCurators.HasSelection() && !t.TaskExecutives.HasSelection() && f.Executive.HasValue())
        add(f.ExecutiveClass == 0 ? QStringLiteral("P.EXECUTIVE_ID=:TASKEXECUTIVEID")
                                  : QStringLiteral("P.CURATOR_ID=:TASKEXECUTIVEID"));
    // Stages are bits: stage 2 is shifted to 4, so a mask of 5 lets stages 0 and 2 through. 0x7F
    // holds all seven, 0 to 6, and needs no condition.
    if (SetRestricts(f.TaskStages, 0x7F))
        add(QStringLiteral("BIN_AND(BIN_SHL(1,P.TASK_STAGE_TYPE),:STAGESMASK)!=0"));

    // The document conditions share one EXISTS, so a single linked document has to meet them all;
    // separate ones could be met by different documents.
    const bool docsActive = d.IsActive();
    if (docsActive || DateSet(f.DocDate.StartTerm) || DateSet(f.DocDate.StopTerm) || Given(f.DocNumber)
        || Given(f.DocCorrespondent)) {
        add(QStringLiteral("EXISTS(SELECT * FROM COMPL$GETTASKLINKEDDOCUMENTS(P.TASK_ID) D"));
        // The subquery has a WHERE of its own and needs its own flag; with the outer one its first
        // condition would start with AND.
        bool inner = false;
        if (Given(f.DocNumber))
            sql += AddSearchCondition(GetWhereOrAnd, inner, QStringLiteral("D.DOC_NUM"), f.DocNumber,
                                      TSqlCaseMode::Sensitive, TSqlWildcardMode::NoAppend, TSqlTrimMode::None,
                                      TWordSplit::Words, QStringLiteral(" "), QString(),
                                      TSplitFlag::Collapse | TSplitFlag::SkipEmpty);
        if (DateSet(f.DocDate.StartTerm))
            sql += GetWhereOrAnd(inner) + QStringLiteral("D.DOC_DATE>=:DOCSTARTDATE");
        // The upper bound is exclusive: a document dated exactly at the stop value is not found.
        if (DateSet(f.DocDate.StopTerm))
            sql += GetWhereOrAnd(inner) + QStringLiteral("D.DOC_DATE<:DOCSTOPDATE");
        if (!d.Correspondents.HasSelection() && Given(f.DocCorrespondent))
            sql += AddSearchCondition(GetWhereOrAnd, inner, QStringLiteral("D.CORRESPONDENT"), f.DocCorrespondent,
                                      TSqlCaseMode::Global, TSqlWildcardMode::Global, TSqlTrimMode::None,
                                      TWordSplit::Whole, QString(), QString(), TSplitFlags());
        if (docsActive) {
            // States 0 and 1 are taken as they are; from 2 on they count as 3, except in a journal
            // of type 0. State 2 in a journal of type 3 thus tests bit 8, in a journal of type 0
            // bit 4.
            if (SetRestricts(d.DocumentState, 15))
                sql += GetWhereOrAnd(inner)
                       + QStringLiteral("BIN_AND(BIN_SHL(1,IIF((D.REG_JOURNAL_TYPE=0 OR D.DOC_STATE<2),D.DOC_STATE,3)),"
                                        ":DOCSTAGESMASK)!=0");
            sql += d.ObtainingTypes.GetCondition(GetWhereOrAnd, inner, QStringLiteral("D.OBTAIN_TYPE_ID"), false);
            if (PairSet(d.ControlType))
                sql += GetWhereOrAnd(inner) + QStringLiteral("HIGH_CONTROL=:DOCCONTROL");
            sql += d.Correspondents.GetCondition(GetWhereOrAnd, inner, QStringLiteral("D.CORRESPONDENT"), true);
            sql += d.Addresses.GetCondition(GetWhereOrAnd, inner, QStringLiteral("D.CORR_ADDRESS"), true);
            sql += d.DirectTo.GetCondition(GetWhereOrAnd, inner, QStringLiteral("D.DIRECT_TO"), true);
            sql += d.DocContent.GetCondition(GetWhereOrAnd, inner, QStringLiteral("D.DOC_CONTENT"), true);
            if (PairSet(d.DocOriginals))
                sql += GetWhereOrAnd(inner) + QStringLiteral("ORIGINALS=:DOCORIGINALS");
        }
        sql += u')';
    }

    if (t.IsActive()) {
        if (PairSet(t.TaskSubtypes))
            add(QStringLiteral("P.TASK_SUBTYPE=:TASKSUBTYPE"));
        // 14 is 2 + 4 + 8, the bits of types 1 to 3, so a full choice adds no condition.
        if (SetRestricts(t.TaskTypes, 14))
            add(QStringLiteral("BIN_AND(BIN_SHL(1,P.TASK_TYPE),:TASKTYPES)!=0"));
        sql += t.TaskContents.GetCondition(GetWhereOrAnd, where, QStringLiteral("P.TASK_CONTENT"), true);
        // Relies on the guilt join, which BuildQueryText adds to the task list whatever the masks
        // say.
        if (PairSet(t.TaskExpired))
            add(QStringLiteral("G.IS_GUILT=:ISGUILT"));
        // Answer 1 asks for a link of type 301 or 302, answer 2 for none. A task row without a
        // part accepts a link to any part of the task, a row with one only a link to that part.
        if (PairSet(t.TaskDocuments))
            add((t.TaskDocuments == 2 ? QStringLiteral("NOT ") : QString())
                + QStringLiteral("EXISTS(SELECT * FROM LINKS L WHERE L.LINK_TYPE IN (301,302) AND "
                                 "L.CHILD_TASK_ID=P.TASK_ID AND (P.TASK_PART_ID IS NULL OR "
                                 "L.CHILD_TASK_PART_ID=P.TASK_PART_ID))"));
        sql += t.TaskManagers.GetCondition(GetWhereOrAnd, where, QStringLiteral("P.TASK_OFFICIAL_ID"), false);
        if (SetRestricts(t.ExecutiveTypes, 7))
            add(QStringLiteral("BIN_AND(BIN_SHL(1,P.TASK_EXECUTIVE_TYPE),:EXECUTIVETYPES)!=0"));
        // The answer itself serves as the mask: 1 matches class 0 and 2 matches class 1.
        if (PairSet(t.ExecutiveClass))
            add(QStringLiteral("BIN_AND(BIN_SHL(1,P.EXECUTIVE_CLASS),:EXECUTIVECLASS)!=0"));
        const QString people = DocumentTaskConditions::CuratorsOrExecutives(t);
        if (!people.isEmpty())
            add(people);
        addTerm(t.TaskExecuted, QStringLiteral("P.EXECUTED"), QStringLiteral("EXECUTED"));
        addTerm(t.CurrentStageTerm, QStringLiteral("P.TASK_STAGE_DATE"), QStringLiteral("CS"));
    }
}

// The field list, the extra condition and the orders must use the aliases set here: P for the
// view, CS, AR and G for the fixed joins. A kind not listed gives an empty text.
QString TasksRegisterQuery::BuildQueryText(const QString& fields, bool withOrder, const QString& extra,
                                           bool allJoins, bool withFilters, int kind) const
{
    bool where = false;
    const auto appendExtra = [&](QString& sql) {
        // The brackets keep an OR inside the extra condition from undoing what stands before it:
        // without them "rights AND a OR b" would let rows through on b alone.
        if (!extra.trimmed().isEmpty())
            sql += GetWhereOrAnd(where) + u'(' + extra + u')';
    };
    const auto appendOrder = [&](QString& sql, const QString& orderBy) {
        if (withOrder && !orderBy.trimmed().isEmpty())
            sql += u' ' + orderBy;
    };
    const QString select = QStringLiteral("SELECT ") + fields;

    switch (kind) {
    case kContent:
        return select + QStringLiteral(" FROM COMPL$GETTASKCONTENT(:TASK_ID,:FULLCONTENT,:CONTENTTEMPLATE)");
    case kLinkedDocs: {
        QString sql = select + QStringLiteral(" FROM COMPL$GETTASKLINKEDDOCUMENTS(:TASK_ID)");
        appendExtra(sql);
        appendOrder(sql, DocumentsOrderBy);
        return sql;
    }
    case kAccomplices:
    case kAccomplices | kRefresh: {
        QString sql = select + QStringLiteral(" FROM ") + viewName() + QStringLiteral(" P") + kCsJoin
                      + RightsJoin(QStringLiteral("NULL")) + kGuiltJoin;
        appendOptionalJoins(sql, true, allJoins);
        if (kind == kAccomplices) {
            // The current part is left out, so the list shows the others working on the same task.
            sql += GetWhereOrAnd(where) + QStringLiteral("P.TASK_ID=:TASK_ID AND P.TASK_PART_ID!=:TASK_PART_ID");
            appendExtra(sql);
            appendOrder(sql, AccomplicesOrderBy);
        } else {
            // A refresh reads one row by its full key, without the extra condition or the order.
            sql += GetWhereOrAnd(where) + QStringLiteral("P.TASK_ID=:TASK_ID AND P.TASK_PART_ID=:TASK_PART_ID");
        }
        return sql;
    }
    case kTaskParts:
    case kTaskParts | kRefresh: {
        QString sql = select;
        // A link without a part brings all parts of its task, a link with one only that part. A
        // refresh does not need the union, because it already knows the key.
        if (kind == kTaskParts && filter_.OpenMode == 1)
            sql += QStringLiteral(" FROM (") + documentUnion() + QStringLiteral(") L LEFT JOIN ") + viewName()
                   + QStringLiteral(" P ON P.REG_JOURNAL_ID=L.REG_JOURNAL_ID AND P.TASK_ID=L.TASK_ID AND "
                                    "(L.TASK_PART_ID IS NULL OR P.TASK_PART_ID=L.TASK_PART_ID)");
        else
            sql += QStringLiteral(" FROM ") + viewName() + QStringLiteral(" P");
        sql += kCsJoin + RightsJoin(QStringLiteral("IIF(P.TASK_TYPE=0,P.CURATOR_ID,NULL)")) + kGuiltJoin;
        appendOptionalJoins(sql, false, allJoins);
        // A refresh stops before the rights, the filters and the extra condition, so a row is
        // still read again after a change that takes it out of the filter.
        if (kind != kTaskParts) {
            sql += GetWhereOrAnd(where)
                   + QStringLiteral("P.TASK_ID=:TASK_ID AND (CAST(:TASK_PART_ID AS TASK_PART_ID) IS NULL OR "
                                    "P.TASK_PART_ID=:TASK_PART_ID)");
            return sql;
        }
        if (filter_.OpenMode == 0)
            appendJournals(sql, where);
        // The view right holds in every mode: a document's tasks are listed only as far as the
        // user may see them.
        sql += GetWhereOrAnd(where) + QStringLiteral("BIN_AND(AR.ACCESS_RIGHTS,1)=1");
        if (withFilters)
            appendFilters(sql, where);
        appendExtra(sql);
        appendOrder(sql, TasksOrderBy);
        return sql;
    }
    default:
        return QString();
    }
}

// Sets the filter values by name for the conditions written by documentUnion and appendFilters.
// Values are passed even when their filter does not restrict; the statement then has no condition
// that uses them.
void TasksRegisterQuery::SetQueryParams(const std::function<TParam*(const QString&)>& findParam) const
{
    const TTasksFilter& f = filter_;
    const TExtTasksFilter& t = f.Extended.TasksPart;
    const TExtTaskDocsFilter& d = f.Extended.DocsPart;
    const TNamedParams params(findParam);
    params.Key("TARGETJOURNALID", f.JournalParams.Id);
    // 0 stands for an appeal, 1 for a question of an appeal and 2 for any other document,
    // including one whose kind is not given.
    params.Integer("TARGET_TYPE", DocumentIsAppeal() ? (DocumentNamesQuestion() ? 1 : 0) : 2);
    params.Key("DOC_ID", f.Document.Key);
    params.Key("DOC_PART_ID", f.Document.GetValue(2));
    params.Date("TASKSTARTDATE", f.TaskDate.StartTerm);
    params.Date("TASKSTOPDATE", f.TaskDate.StopTerm);
    params.Key("TASKOFFICIALID", f.Manager.Key);
    params.Date("EXECUTESTARTDATE", f.TaskExecuteDate.StartTerm);
    params.Date("EXECUTESTOPDATE", f.TaskExecuteDate.StopTerm);
    params.Key("TASKEXECUTIVEID", f.Executive.Key);
    params.Integer("STAGESMASK", f.TaskStages);
    params.Date("DOCSTARTDATE", f.DocDate.StartTerm);
    params.Date("DOCSTOPDATE", f.DocDate.StopTerm);
    params.Integer("TASKSUBTYPE", t.TaskSubtypes);
    params.Integer("TASKTYPES", t.TaskTypes);
    // Turns the answer into the procedure's flag: 1 becomes 1 and 2 becomes 0. For 0 and 3 the
    // result means nothing, and PairSet leaves the condition out.
    params.Integer("ISGUILT", 2 - t.TaskExpired);
    params.Integer("EXECUTIVETYPES", t.ExecutiveTypes);
    params.Integer("EXECUTIVECLASS", t.ExecutiveClass);
    params.Date("EXECUTEDSTARTDATE", t.TaskExecuted.StartTerm);
    params.Date("EXECUTEDSTOPDATE", t.TaskExecuted.StopTerm);
    params.Date("CSSTARTDATE", t.CurrentStageTerm.StartTerm);
    params.Date("CSSTOPDATE", t.CurrentStageTerm.StopTerm);
    params.Integer("DOCSTAGESMASK", d.DocumentState);
    // The same pair of answers as above, 1 for yes and 2 for no, is brought to 1 and 0 here and
    // for the originals.
    params.Integer("DOCCONTROL", d.ControlType == 1 ? 1 : 0);
    params.Integer("DOCORIGINALS", d.DocOriginals == 1 ? 1 : 0);
}
