/*
 * Builds the SQL of the register's documents, content and tasks lists and sets the filter
 * parameters. BuildQueryText picks the text by kind; the documents text gathers joins, access
 * rights, journals and then the filter conditions, each connected through one shared where flag.
 * The filter conditions use aliases that the joins must have introduced, so the tests that add a
 * join and those that add a condition have to agree. SetQueryParams supplies values for the
 * placeholder names written here, and both sides must use the same names.
 */
#include "documents/incoming/register/IncomingRegisterQuery.h"

#include "properties/AddPropertyColumns.h"
#include "filters/Localfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "platform/IBParam.h"
#include "shell/ApplicationSettings.h"
#include "tasks/registers/DocumentTaskConditions.h"

#include <cmath>

namespace {

// Only the whole-day part counts: 0 and a bare time such as 0.5 both mean that no date is set.
bool DateSet(TDateTime value) { return std::trunc(value) != 0; }
// One end is enough, so a term may be open on either side.
bool TermSet(const TTerm& term) { return DateSet(term.StartTerm) || DateSet(term.StopTerm); }
// Holds for the two definite answers of a three-way choice; 0 or any other value puts no condition
// on the query.
bool PairSet(std::int32_t value) { return value == 1 || value == 2; }
// An empty mask and a full mask both mean no restriction. With all = 127, a value of 5 restricts,
// while 0 and 127 do not.
bool SetRestricts(std::int32_t value, std::int32_t all) { return value != 0 && value != all; }

QString Where(bool& flag) { return GetWhereOrAnd(flag); }

// A lone wildcard would match everything, so it is treated like an empty text.
bool Searches(const QString& text)
{
    return !text.isEmpty() && text != QString(GetLikeWildcard());
}

// External tasks (bit 0) and own tasks (bits 1 to 3) take part when nothing or they are asked.
bool ExternalAsked(std::int32_t taskTypes) { return taskTypes == 0 || (taskTypes & 1) != 0; }
// The mask 0xE covers bits 1 to 3. Type mask 1 asks for external tasks only, 2 for own tasks only,
// and 3 or 0 for both.
bool OwnAsked(std::int32_t taskTypes) { return taskTypes == 0 || (taskTypes & 0xE) != 0; }

// The procedure takes its arguments from the row of D, so the join itself needs no condition; ON
// 1=1 with LEFT JOIN keeps a document for which it returns no row. The callers pair kind 0 with
// alias SS and kind 1 with PS, and the conditions below rely on those aliases.
QString StatesJoin(int kind, const QString& alias)
{
    return QStringLiteral(" LEFT JOIN WF$GETINCOMINGDOCSTATES(D.INCOMING_DOC_ID,D.FIRST_OFFICIAL_DATE,"
                          "D.DESIRED_CONSIDERATION_DATE,D.DOC_STATE,D.CLOSE_DATE,") +
           QString::number(kind) + QStringLiteral(") ") + alias + QStringLiteral(" ON 1=1");
}

} // namespace

// Blanks around the number are accepted; an empty or non-numeric setting falls back to type 1.
int IncomingRegisterQuery::taskOriginalsType() const
{
    bool ok = false;
    const int type = TaskOriginalsType.trimmed().toInt(&ok);
    return ok ? type : 1;
}

// The filter switch and the extra condition reach only the documents text. An unknown kind returns
// an empty string instead of failing.
QString IncomingRegisterQuery::BuildQueryText(const QString& fields, bool withOrder, int kind, bool withFilters,
                                              bool allJoins, const QString& extra) const
{
    switch (kind) {
    case kDocuments:
    case kDocuments | kRefresh:
        return documents(fields, withOrder, kind == (kDocuments | kRefresh), withFilters, allJoins, extra);
    case kContent:
        return QStringLiteral("SELECT * FROM WF$GETINCOMINGDOCCONTENT(:CONTENTTYPE,:CONTENTELEMENTID,:CONTENTTEMPLATE)");
    case kTasks:
    case kTasks | kRefresh:
        return tasks(fields, withOrder, kind == (kTasks | kRefresh), allJoins);
    default:
        return {};
    }
}

QString IncomingRegisterQuery::documents(const QString& fields, bool withOrder, bool refresh, bool withFilters,
                                         bool allJoins, const QString& extra) const
{
    const TExtIncomeDocFilter& docs = filter_.ExtendedFilter.DocsPart;
    const TExtTasksFilter& tasks = filter_.ExtendedFilter.TasksPart;
    // Must match the test in appendTaskConditions that refers to SS and PS: at aggregation level 0
    // the stage condition reads the document's own state rows.
    const bool tasksByDocument = DocumentTaskConditions::Restricts(tasks) && tasks.AggregationLevel == 0;
    auto joined = [&](int bit) { return allJoins || (DocumentsJoinMask & bit) != 0; };

    QString sql = QStringLiteral("SELECT ") + fields +
                  QStringLiteral(" FROM INCOMING_DOCUMENTS_VIEW D LEFT JOIN WF$GETINCOMINGDOCACCESSRIGHTS("
                                 "D.REG_JOURNAL_ID,D.INCOMING_DOC_ID,D.INCOMING_DOC_DATE,D.DOC_STATE,"
                                 "D.FIRST_OFFICIAL_ID,D.DOC_TYPE_ID,D.NOMENCLATURE_ID,D.OBTAIN_TYPE_ID) AR ON 1=1");
    // Each optional join is added when its mask bit is set or when a filter condition needs its
    // alias. An originals filter therefore brings in O even if no shown column uses it.
    if (joined(2) || docs.DocOriginals != 0)
        sql += QStringLiteral(" LEFT JOIN COMPL$HASDOCUMENTORIGINALS(1,D.INCOMING_DOC_ID) O ON 1=1");
    if (joined(4) || TermSet(filter_.Execution) || (tasksByDocument && OwnAsked(tasks.TaskTypes)))
        sql += StatesJoin(0, QStringLiteral("SS"));
    if (joined(8) || (tasksByDocument && ExternalAsked(tasks.TaskTypes)))
        sql += StatesJoin(1, QStringLiteral("PS"));
    sql += MaskedAddPropertyJoins(DocumentsPropertyJoins, DocumentsJoinMask, 16, allJoins,
                                  QStringLiteral("D.REG_JOURNAL_ID"), QStringLiteral("D.INCOMING_DOC_ID"));

    bool where = false;
    sql += Where(where) + QStringLiteral("BIN_AND(AR.ACCESS_RIGHTS,1)=1");
    const QString journals = IntegerListText(AdditionalJournals);
    // An empty journal list must not open the register to all journals, so the query then asks for
    // documents that have no journal.
    if (journals.isEmpty())
        sql += Where(where) + QStringLiteral("D.REG_JOURNAL_ID IS NULL");
    else
        sql += AddInCondition(GetWhereOrAnd, where, QStringLiteral("D.REG_JOURNAL_ID"), journals);
    // A refresh re-reads one row by its id and leaves out the filters, the extra condition and the
    // order, so a row that stopped matching the filter can still be read. Access rights and
    // journals still apply.
    if (refresh)
        return sql + Where(where) + QStringLiteral("D.INCOMING_DOC_ID=:INCOMING_DOC_ID");
    if (withFilters)
        appendFilter(sql, where);
    // The brackets keep an OR inside the extra condition from escaping the conditions joined by
    // AND before it.
    if (!extra.trimmed().isEmpty())
        sql += Where(where) + QLatin1Char('(') + extra + QLatin1Char(')');
    // The order text is appended as it stands, so it has to bring its own ORDER BY.
    if (withOrder)
        sql += QLatin1Char(' ') + DocumentsOrderBy.trimmed();
    return sql;
}

// Appends the conditions that are in use. The where flag is passed by reference and moves on with
// each condition, so every addition has to go through Where or a helper that receives the flag.
void IncomingRegisterQuery::appendFilter(QString& sql, bool& where) const
{
    const TIncomeDocumentsFilter& f = filter_;
    const TExtIncomeDocFilter& e = f.ExtendedFilter.DocsPart;
    auto add = [&](bool when, const QString& condition) {
        if (when)
            sql += Where(where) + condition;
    };
    auto pick = [&](const THardMultiSelectorData& data, const QString& field, bool isText) {
        sql += data.GetCondition(GetWhereOrAnd, where, field, isText);
    };
    // Registration numbers are compared as typed, word by word: no upper-casing, no wildcard added.
    if (Searches(f.Number))
        sql += AddSearchCondition(GetWhereOrAnd, where, QStringLiteral("D.INCOMING_DOC_NUM"), f.Number,
                                  TSqlCaseMode::Sensitive, TSqlWildcardMode::NoAppend, TSqlTrimMode::None,
                                  TWordSplit::Words, QStringLiteral(" "), QString(),
                                  TSplitFlag::Collapse | TSplitFlag::SkipEmpty);
    // The start is included and the stop excluded, here and in the other date terms: a date equal
    // to REGSTOPDATE does not match.
    add(DateSet(f.Registration.StartTerm), QStringLiteral("D.INCOMING_DOC_DATE>=:REGSTARTDATE"));
    add(DateSet(f.Registration.StopTerm), QStringLiteral("D.INCOMING_DOC_DATE<:REGSTOPDATE"));
    add(DateSet(f.Execution.StartTerm), QStringLiteral("SS.CONSIDERATION_DATE>=:CONSSTARTDATE"));
    add(DateSet(f.Execution.StopTerm), QStringLiteral("SS.CONSIDERATION_DATE<:CONSSTOPDATE"));
    pick(e.DocTypes, QStringLiteral("D.DOC_TYPE_ID"), false);
    pick(e.NomenclatureTypes, QStringLiteral("D.NOMENCLATURE_ID"), false);
    pick(e.AddClassifications, QStringLiteral("D.ADD_INCOMING_DOC_CLASSIFY_ID"), false);
    pick(e.ObtainingTypes, QStringLiteral("D.OBTAIN_TYPE_ID"), false);
    pick(e.DirectTo, QStringLiteral("D.DIRECT_TO"), true);
    // Values picked from the list take precedence; the typed text is used only when nothing is
    // selected.
    if (e.DocContent.HasSelection())
        pick(e.DocContent, QStringLiteral("D.DOC_CONTENT"), true);
    else if (Searches(f.DocContent))
        sql += AddSearchCondition(GetWhereOrAnd, where, QStringLiteral("D.DOC_CONTENT"), f.DocContent,
                                  TSqlCaseMode::Global, TSqlWildcardMode::Global, TSqlTrimMode::None,
                                  TWordSplit::Whole, QString(), QString(), TSplitFlags());

    // Number, correspondent and address go into one EXISTS, so a single obtaining way has to
    // satisfy them all. Separate subqueries would also accept a document whose number matches one
    // way and whose correspondent matches another. Inside the brackets O means the obtaining way
    // and hides the outer originals alias O.
    if (Searches(f.CorrDocNum) || Searches(f.Correspondent) || e.Correspondents.HasSelection() ||
        e.Addresses.HasSelection()) {
        const TApplicationSettings& settings = GetApplicationSettings();
        auto words = [&](const QString& field, const QString& text, TSqlCaseMode caseMode) {
            return MakeSearchCondition(QStringLiteral(" AND "), field, text, caseMode, TSqlWildcardMode::Global,
                                       TSqlTrimMode::None, TWordSplit::Words, settings.MultiSearchLeftDelimiter,
                                       settings.MultiSearchRightDelimiter, TSplitFlag::Collapse | TSplitFlag::SkipEmpty);
        };
        QString ways = QStringLiteral("EXISTS(SELECT * FROM OBTAINING_WAYS_VIEW O WHERE O.INCOMING_DOC_ID=D.INCOMING_DOC_ID ");
        if (Searches(f.CorrDocNum))
            ways += words(QStringLiteral("O.DOC_NUM"), f.CorrDocNum, TSqlCaseMode::Insensitive);
        // Starts as true because the subquery already has its WHERE, so the selector conditions
        // must continue with AND.
        bool inner = true;
        if (e.Correspondents.HasSelection())
            ways += e.Correspondents.GetCondition(GetWhereOrAnd, inner, QStringLiteral("O.HIGHER_ORG_FULL_NAME"), true);
        else if (Searches(f.Correspondent))
            ways += words(QStringLiteral("O.HIGHER_ORG_FULL_NAME"), f.Correspondent, TSqlCaseMode::Global);
        if (e.Addresses.HasSelection())
            ways += e.Addresses.GetCondition(GetWhereOrAnd, inner, QStringLiteral("O.ADDRESS"), true);
        sql += Where(where) + ways + QLatin1Char(')');
    }
    add(PairSet(e.ControlType), QStringLiteral("D.DOC_CONTROL_TYPE=:DOCCONTROLTYPE"));
    add(PairSet(e.VenalityInfo), QStringLiteral("D.VENALITY_INFO=:VENALITYINFO"));
    add(DateSet(e.Closed.StartTerm), QStringLiteral("D.CLOSE_DATE>=:DOCCLOSEDSTARTDATE"));
    add(DateSet(e.Closed.StopTerm), QStringLiteral("D.CLOSE_DATE<:DOCCLOSEDSTOPDATE"));

    // A mask of document states, where bit n stands for DOC_STATE n. A closing term forces 4,
    // state 2 alone. Otherwise the extended choice outranks the simple one, and an execution term
    // limits the result to states 1 and 2: nothing chosen gives 6, and 3 becomes 3 & 6 = 2.
    int states = 0;
    if (TermSet(e.Closed)) {
        states = 4;
    } else {
        const int chosen = e.DocumentState != 0 ? e.DocumentState : f.DocState;
        states = TermSet(f.Execution) ? (chosen == 0 ? 6 : (chosen & 6)) : chosen;
    }
    // The state is turned into a bit and tested against the mask: state 1 gives 2, which passes a
    // mask of 6, while state 0 gives 1 and does not.
    add(states != 0, QStringLiteral("BIN_AND(BIN_SHL(1,D.DOC_STATE),") + QString::number(states) +
                         QStringLiteral(")!=0"));
    add(PairSet(e.DocOriginals), QStringLiteral("O.ORIGINALS=:DOCORIGINALS"));
    add(f.OnlyCurrentDocuments, QStringLiteral("(SELECT RESULT FROM WF$ISCURRENTINCOMINGDOC(D.INCOMING_DOC_ID,"
                                               "D.REG_JOURNAL_ID,D.FIRST_OFFICIAL_ID))=1"));
    appendTaskConditions(sql, where);
}

// Adds up to two conditions: the stage test on the document's state rows, at aggregation level 0
// only, and an EXISTS over the tasks linked to the document.
void IncomingRegisterQuery::appendTaskConditions(QString& sql, bool& where) const
{
    const TExtTasksFilter& t = filter_.ExtendedFilter.TasksPart;
    if (!DocumentTaskConditions::Restricts(t))
        return;
    const bool external = ExternalAsked(t.TaskTypes);
    const bool own = OwnAsked(t.TaskTypes);
    if (t.AggregationLevel == 0 && SetRestricts(t.TaskStages, 127)) {
        QString group;
        // The stage tests are alternatives, so they are joined by OR and bracketed as one
        // condition. With both kinds asked, a match in either PS or SS is enough.
        bool orFlag = false;
        if (external)
            group += GetOrConnector(orFlag) + QStringLiteral("BIN_AND(BIN_SHL(1,PS.TASK_STAGE_TYPE),:TASKSTAGES)!=0");
        if (own)
            group += GetOrConnector(orFlag) + QStringLiteral("BIN_AND(BIN_SHL(1,SS.TASK_STAGE_TYPE),:TASKSTAGES)!=0");
        sql += Where(where) + QLatin1Char('(') + group + QLatin1Char(')');
    }
    // Link type 101 leads to external tasks and 103 to the others, as the IS_EXTERNAL column
    // shows. Type mask 2 therefore reads only 103.
    const QString linkTypes = external && own ? QStringLiteral("101,103")
                                              : (external ? QStringLiteral("101") : QStringLiteral("103"));
    QString links = QStringLiteral("SELECT DISTINCT DECODE(L.LINK_TYPE,101,1,0) AS IS_EXTERNAL,L.CHILD_REG_JOURNAL_ID AS "
                                   "REG_JOURNAL_ID,L.CHILD_TASK_ID AS TASK_ID,L.CHILD_TASK_PART_ID AS TASK_PART_ID FROM "
                                   "LINKS L WHERE L.PARENT_INCOMING_DOC_ID=D.INCOMING_DOC_ID AND L.LINK_TYPE IN(") +
                    linkTypes + QLatin1Char(')');
    // Links of type 106 run the other way, with the task as parent and the document as child. A
    // UNION takes its column names from the first select, so the columns here must keep the same
    // order.
    if (external)
        links += QStringLiteral(" UNION SELECT DISTINCT 1 AS IS_EXTERNAL,L.PARENT_REG_JOURNAL_ID,L.PARENT_TASK_ID,"
                                "L.PARENT_TASK_PART_ID FROM LINKS L WHERE L.LINK_TYPE=106 AND "
                                "L.CHILD_INCOMING_DOC_ID=D.INCOMING_DOC_ID");
    sql += Where(where) + QStringLiteral("EXISTS(") + DocumentTaskConditions::TasksSubSelect(t, links) +
           QLatin1Char(')');
}

// Starts from the links of one document, joins the task parts and their details to them, and then
// narrows by stage and executive class. INCOMING_DOC_ID is needed for a refresh as well, since the
// links are always read through it.
QString IncomingRegisterQuery::tasks(const QString& fields, bool withOrder, bool refresh, bool allJoins) const
{
    QString links = QStringLiteral(
        "SELECT DISTINCT DECODE(L.LINK_TYPE,101,1,0) AS IS_EXTERNAL,L.CHILD_REG_JOURNAL_ID AS REG_JOURNAL_ID,"
        "L.CHILD_TASK_ID AS TASK_ID,L.CHILD_TASK_PART_ID AS TASK_PART_ID,L.PARENT_INCOMING_DOC_ID AS INCOMING_DOC_ID "
        "FROM LINKS L WHERE L.PARENT_INCOMING_DOC_ID=:INCOMING_DOC_ID AND L.LINK_TYPE IN (103");
    // Bit 10 of the filter is bit 2 of the class mask used below, so external links are read only
    // when executive class 2 is wanted. Each branch closes the IN list left open above.
    if ((TasksFilter & (1 << 10)) != 0)
        links += QStringLiteral(",101) UNION SELECT DISTINCT 1 AS IS_EXTERNAL,L.PARENT_REG_JOURNAL_ID,L.PARENT_TASK_ID,"
                                "L.PARENT_TASK_PART_ID,L.CHILD_INCOMING_DOC_ID FROM LINKS L WHERE L.LINK_TYPE=106 AND "
                                "L.CHILD_INCOMING_DOC_ID=:INCOMING_DOC_ID");
    else
        links += QLatin1Char(')');
    QString sql = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM (") + links +
                  DocumentTaskConditions::TaskPartsOfLinksJoin() +
                  QStringLiteral("LEFT JOIN COMPL$GETLINKEDDOCSSTATE(P.TASK_ID,P.TASK_SUBTYPE) CS ON 1=1 LEFT JOIN "
                                 "COMPL$GETTASKACCESSRIGHTS(P.REG_JOURNAL_ID,P.TASK_ID,P.TASK_TYPE,P.TASK_OFFICIAL_ID,"
                                 "P.TASK_EXECUTIVE_TYPE,P.TASK_PART_PARAMS,P.TASK_STAGE_TYPE,NULL,P.TASK_PART_ID,"
                                 "P.CURATOR_ID,P.EXECUTIVE_ID) AR ON 1=1 ") +
                  DocumentTaskConditions::ExecutiveGuiltJoin() +
                  MaskedAddPropertyJoins(TasksPropertyJoins, TasksJoinMask, 2, allJoins, QStringLiteral("P.REG_JOURNAL_ID"),
                                         QStringLiteral("P.TASK_ID"));
    // The originals join follows the guilt join after its own blank.
    if (allJoins || (TasksJoinMask & 16) != 0)
        sql += QStringLiteral("LEFT JOIN COMPL$HASTASKDOCUMENTSORIGINALS(P.TASK_ID,P.TASK_PART_ID,P.CURRENT_TASK_STAGE_ID,") +
               QString::number(taskOriginalsType()) + QStringLiteral(") TDO ON 1=1 ");
    sql += QStringLiteral(" WHERE ");
    // A refresh skips the stage and class conditions, so a changed task is still found. A null
    // part id selects all parts of the task; the CAST gives the parameter a type, which a bare IS
    // NULL test would not.
    if (refresh)
        return sql + QStringLiteral("P.TASK_ID=:TASK_ID AND (CAST(:TASK_PART_ID AS TASK_PART_ID) IS NULL OR "
                                    "P.TASK_PART_ID=:TASK_PART_ID)");
    // The low byte is the stage mask and the bits above it the class mask. A filter of 0x47F
    // splits into 127, stages 0 to 6, and 4, class 2.
    sql += QStringLiteral("BIN_AND(BIN_SHL(1,P.TASK_STAGE_TYPE),") + QString::number(TasksFilter & 0xFF) +
           QStringLiteral(")!=0 AND BIN_AND(BIN_SHL(1,P.EXECUTIVE_CLASS),") + QString::number(TasksFilter >> 8) +
           QStringLiteral(")!=0");
    if (withOrder)
        sql += QLatin1Char(' ') + TasksOrderBy.trimmed();
    return sql;
}

// Offers a value for every filter placeholder, whether or not the current text contains it, and
// leaves the lookup to findParam. A new condition with a parameter in appendFilter needs its line
// here.
void IncomingRegisterQuery::SetQueryParams(const std::function<TParam*(const QString&)>& findParam) const
{
    const TIncomeDocumentsFilter& f = filter_;
    const TExtIncomeDocFilter& e = f.ExtendedFilter.DocsPart;
    const TNamedParams params(findParam);
    params.Date("REGSTARTDATE", f.Registration.StartTerm);
    params.Date("REGSTOPDATE", f.Registration.StopTerm);
    params.Date("CONSSTARTDATE", f.Execution.StartTerm);
    params.Date("CONSSTOPDATE", f.Execution.StopTerm);
    // Turns the choice into the stored flag: 1 becomes 1 and 2 becomes 0. A choice of 0 would give
    // 2, but appendFilter writes no condition for it.
    params.Integer("DOCCONTROLTYPE", 2 - e.ControlType);
    params.Integer("VENALITYINFO", 2 - e.VenalityInfo);
    params.Date("DOCCLOSEDSTARTDATE", e.Closed.StartTerm);
    params.Date("DOCCLOSEDSTOPDATE", e.Closed.StopTerm);
    // Choice 1 asks for documents with ORIGINALS = 1 and choice 2 for those with 0.
    params.Integer("DOCORIGINALS", e.DocOriginals == 1 ? 1 : 0);
    DocumentTaskConditions::SetParams(f.ExtendedFilter.TasksPart, findParam);
}
