/*
 * Composes the SELECT text of the register's three lists (appeals, the questions of an appeal,
 * linked tasks) and binds the filter's values to it. BuildQueryText checks the kind and writes
 * joins and conditions; for appeals the statement and one WHERE flag travel through the append
 * methods, the quick filter before the extended parts. The conditions name parameters, and
 * SetQueryParams supplies values under the same names. Keep the filter unchanged between the two
 * calls, as both work out from it which choice applies.
 */
#include "appeals/register/ComplaintsRegisterQuery.h"

#include "filters/Localfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "platform/IBParam.h"
#include "properties/AddPropertyColumns.h"
#include "shell/ApplicationSettings.h"
#include "tasks/registers/DocumentTaskConditions.h"

#include <cmath>

namespace {

// A bound is set by its whole-day part; a time of day alone is no bound.
bool DateSet(TDateTime value) { return std::trunc(value) != 0; }

// A yes/no pair restricts only when exactly one of its two answers is chosen.
bool PairSet(std::int32_t value) { return value == 1 || value == 2; }

// A bit set restricts when something is chosen and not everything.
bool SetRestricts(std::int32_t value, std::int32_t all) { return value != 0 && value != all; }

// Yields WHERE for the first condition and AND from then on, switching the flag. Call it once per
// condition really written; a call without one would leave the next condition starting with AND
// and no WHERE before it.
QString Where(bool& flag) { return GetWhereOrAnd(flag); }

// The search of the address, the declarant and the higher organisation's number: words between
// the delimiters of the settings, the global case, trim and wildcard switches.
QString AddressLikeSearch(bool& flag, const QString& field, const QString& text)
{
    const TApplicationSettings& settings = GetApplicationSettings();
    return AddSearchCondition(GetWhereOrAnd, flag, field, text, TSqlCaseMode::Global, TSqlWildcardMode::Global,
                              TSqlTrimMode::Both, TWordSplit::Words, settings.MultiSearchLeftDelimiter,
                              settings.MultiSearchRightDelimiter, TSplitFlag::Collapse | TSplitFlag::SkipEmpty);
}

bool Searches(const QString& text)
{
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() && trimmed != QString(GetLikeWildcard());
}

// Main and additional control of own tasks take part unless only external tasks are asked for.
bool OwnTypesAsked(std::int32_t taskTypes) { return taskTypes == 0 || (taskTypes & 0xE) != 0; }

// The alias a select item is read by: "C.COMPLAINT_ID AS COMPLAINT_ID" and "P.TASK_PART_ID" give
// COMPLAINT_ID and TASK_PART_ID.
QString ItemAlias(const QString& item)
{
    const QString text = item.trimmed();
    const int as = text.lastIndexOf(QStringLiteral(" AS "), -1, Qt::CaseInsensitive);
    if (as >= 0)
        return text.mid(as + 4).trimmed();
    const int dot = text.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 ? text.mid(dot + 1) : text;
}

// The procedure takes its arguments from the question row, so Q must stand before this text and ON
// 1=1 is enough. LEFT JOIN keeps a question for which the procedure returns no row.
const QString kQuestionStatesJoin = QStringLiteral(
    "LEFT JOIN COMPL$GETCOMPLQUESTIONSTATES(Q.COMPL_QUESTION_ID,Q.COMPL_QUESTION_FILLING_PHASE,Q.FIRST_OFFICIAL_DATE,"
    "Q.DESIRED_CONSIDERATION_DATE,Q.MAIN_CLOSE_DATE,Q.AC_CLOSE_DATE) S ON 1=1");
const QString& kGuiltJoin = DocumentTaskConditions::ExecutiveGuiltJoin();
const QString& kTaskPartsJoin = DocumentTaskConditions::TaskPartsOfLinksJoin();

} // namespace

bool ComplaintsRegisterQuery::questionPartRestricts() const
{
    // A nonzero flag is enough here; SetRestricts and PairSet decide later whether its value adds
    // a condition. A new field of this part has to be listed here too, or a filter using it alone
    // would be ignored.
    const TExtComplQuestionsFilter& q = filter_.ExtendedFilter.QuestionsPart;
    return q.QuestionState != 0 || q.QuestionExpired != 0 || q.DPR != 0 || q.Repeatedly != 0 ||
           q.SelfControl != 0 || q.Validity != 0 || q.AddClassify.HasSelection() || q.Questions.HasSelection() ||
           q.QuestionContents.HasSelection() || q.ControlType.HasSelection() ||
           q.ConsiderationResult.HasSelection() || q.ConsiderationContents.HasSelection();
}

bool ComplaintsRegisterQuery::taskPartRestricts() const
{
    return DocumentTaskConditions::Restricts(filter_.ExtendedFilter.TasksPart);
}

bool ComplaintsRegisterQuery::HasExtendedConditions() const
{
    return filter_.ExtendedFilter.ComplaintsPart.IsActive() || questionPartRestricts() || taskPartRestricts();
}

int ComplaintsRegisterQuery::taskOriginalsType() const
{
    // The column's setting reaches the statement only as a number.
    bool ok = false;
    // Text that is no whole number, such as an empty setting or "2a", and a number too large for
    // int fall back to 1; " 2 " gives 2.
    const int type = TaskOriginalsType.trimmed().toInt(&ok);
    return ok ? type : 1;
}

bool ComplaintsRegisterQuery::BuildQueryText(const QString& fields, bool withOrder, int kind, bool withFilters,
                                             bool allJoins, const QString& extra, QString& sql) const
{
    // The kind is a list number in the two low bits plus the refresh bit. A foreign bit or a
    // number above kTasks is refused with false, and sql keeps its old text, since it is assigned
    // at the very end.
    const bool refresh = (kind & kRefresh) != 0;
    const int base = kind & ~kRefresh;
    if ((kind & ~(kRefresh | 3)) != 0 || base > kTasks)
        return false;

    QString text = QStringLiteral("SELECT ") + fields;
    bool where = false;
    if (base == kAppeals) {
        appendAppeals(text, where, kind, withFilters, allJoins, extra, withOrder);
    } else if (base == kQuestions) {
        // withFilters plays no part in this branch: the register's filter chooses appeals, and the
        // chosen appeal shows its questions narrowed by extra alone. A refresh ignores extra and
        // the order too.
        text += QStringLiteral(" FROM COMPLAINT_QUESTIONS_VIEW Q ") + kQuestionStatesJoin +
                MaskedAddPropertyJoins(QuestionsPropertyJoins, QuestionsJoinMask, 2, allJoins, QStringLiteral("Q.REG_JOURNAL_ID"),
                              QStringLiteral("Q.COMPL_QUESTION_ID")) +
                QStringLiteral(" WHERE Q.COMPLAINT_ID=:COMPLAINT_ID ");
        if (refresh) {
            text += QStringLiteral("AND Q.COMPL_QUESTION_ID=:COMPL_QUESTION_ID");
        } else {
            // The parentheses keep an OR inside extra from escaping: without them "X=1 OR Y=1"
            // would also bring in questions of other appeals.
            if (!extra.trimmed().isEmpty())
                text += QStringLiteral(" AND (") + extra + QLatin1Char(')');
            if (withOrder)
                text += QLatin1Char(' ') +
                        (QuestionsOrderBy.trimmed().isEmpty() ? QStringLiteral("ORDER BY Q.COMPL_QUESTION_NUM")
                                                              : QuestionsOrderBy.trimmed());
        }
    } else {
        // Collects the links first; the tasks are joined to them afterwards. Type 105 finds tasks
        // by the question and 104 by the appeal, so the parameter to bind depends on
        // ByQuestionTasks.
        QString links = QStringLiteral(
            "SELECT DISTINCT 0 AS IS_EXTERNAL,L.CHILD_REG_JOURNAL_ID AS REG_JOURNAL_ID,L.CHILD_TASK_ID AS TASK_ID,"
            "L.CHILD_TASK_PART_ID AS TASK_PART_ID,L.PARENT_COMPLAINT_ID AS COMPLAINT_ID,L.PARENT_COMPL_QUESTION_ID AS "
            "COMPL_QUESTION_ID FROM LINKS L WHERE L.LINK_TYPE=");
        links += ByQuestionTasks ? QStringLiteral("105 AND L.PARENT_COMPL_QUESTION_ID=:COMPL_QUESTION_ID")
                                 : QStringLiteral("104 AND L.PARENT_COMPLAINT_ID=:COMPLAINT_ID");
        // Bit 10 is bit 2 of the class mask used below, so asking for executive class 2 brings the
        // external links in. They bind :COMPLAINT_ID even when own tasks are listed by question,
        // and then both ids are needed. In type 107 the appeal is the child, hence the swapped
        // columns; their order must match the first select, because UNION pairs columns by
        // position.
        const bool external = (TasksFilterWord & (1 << 10)) != 0;
        if (external)
            links += QStringLiteral(
                " UNION SELECT DISTINCT 1 AS IS_EXTERNAL,L.CHILD_REG_JOURNAL_ID,L.CHILD_TASK_ID,L.CHILD_TASK_PART_ID,"
                "L.PARENT_COMPLAINT_ID,L.PARENT_COMPL_QUESTION_ID FROM LINKS L WHERE L.LINK_TYPE=102 AND "
                "L.PARENT_COMPLAINT_ID=:COMPLAINT_ID UNION SELECT DISTINCT 1 AS IS_EXTERNAL,L.PARENT_REG_JOURNAL_ID,"
                "L.PARENT_TASK_ID,L.PARENT_TASK_PART_ID,L.CHILD_COMPLAINT_ID,L.CHILD_COMPL_QUESTION_ID FROM LINKS L "
                "WHERE L.LINK_TYPE=107 AND L.CHILD_COMPLAINT_ID=:COMPLAINT_ID");
        // The parenthesis opened here is not closed in this branch: the shared join text has to
        // close it, name the links L and bring in the task parts as P, which the following joins
        // and conditions read.
        text += QStringLiteral(" FROM (") + links + kTaskPartsJoin +
                QStringLiteral(
                    "LEFT JOIN COMPL$GETLINKEDDOCSSTATE(P.TASK_ID,P.TASK_SUBTYPE) CS ON 1=1 LEFT JOIN "
                    "COMPL$GETTASKACCESSRIGHTS(P.REG_JOURNAL_ID,P.TASK_ID,P.TASK_TYPE,P.TASK_OFFICIAL_ID,"
                    "P.TASK_EXECUTIVE_TYPE,P.TASK_PART_PARAMS,P.TASK_STAGE_TYPE,NULL,P.TASK_PART_ID,P.CURATOR_ID,"
                    "P.EXECUTIVE_ID) AR ON 1=1 ") +
                kGuiltJoin;
        if (allJoins || (TasksJoinMask & 16) != 0)
            text += QStringLiteral("LEFT JOIN COMPL$HASTASKDOCUMENTSORIGINALS(P.TASK_ID,P.TASK_PART_ID,"
                                   "P.CURRENT_TASK_STAGE_ID,") +
                    QString::number(taskOriginalsType()) + QStringLiteral(") TDO ON 1=1 ");
        text += MaskedAddPropertyJoins(TasksPropertyJoins, TasksJoinMask, 2, allJoins, QStringLiteral("P.REG_JOURNAL_ID"),
                              QStringLiteral("P.TASK_ID"));
        text += QStringLiteral(" WHERE ");
        // A null :TASK_PART_ID refreshes every part of the task, a set one just that part. The
        // CAST gives the parameter a type, as a bare IS NULL test has no column to take it from.
        if (refresh) {
            text += QStringLiteral("P.TASK_ID=:TASK_ID AND (CAST(:TASK_PART_ID AS TASK_PART_ID) IS NULL OR "
                                   "P.TASK_PART_ID=:TASK_PART_ID)");
        } else {
            // Two masks share the word: stages in the low byte, executive classes above it. 0x47F
            // gives stage mask 127 and class mask 4, so stage 3 passes (1<<3 is 8, a bit of 127)
            // and class 2 passes (1<<2 is 4), while class 1 gives 2 and is dropped. A zero mask
            // lists nothing.
            text += QStringLiteral("BIN_AND(BIN_SHL(1,P.TASK_STAGE_TYPE),") + QString::number(TasksFilterWord & 0xFF) +
                    QStringLiteral(")!=0 AND BIN_AND(BIN_SHL(1,P.EXECUTIVE_CLASS),") +
                    QString::number(TasksFilterWord >> 8) + QStringLiteral(")!=0");
            // Current asks for subtype 1 while the question's phase is below 3 and for subtype 2
            // otherwise, a null phase included. By question, the caller binds the phase. By
            // appeal, one linked question in a fitting phase is enough, so a task linked to
            // questions in phases 2 and 4 passes with either subtype.
            if (OwnTasks != TOwnTasks::All) {
                QString own;
                if (OwnTasks == TOwnTasks::Current)
                    own = ByQuestionTasks
                              ? QStringLiteral("P.TASK_SUBTYPE=IIF((:COMPL_QUESTION_FILLING_PHASE)<3,1,2)")
                              : QStringLiteral(
                                    "EXISTS(SELECT * FROM LINKS LL LEFT JOIN COMPLAINT_QUESTIONS_VIEW Q ON "
                                    "Q.COMPL_QUESTION_ID=LL.PARENT_COMPL_QUESTION_ID WHERE LL.LINK_TYPE=105 AND "
                                    "LL.CHILD_TASK_ID=L.TASK_ID AND IIF(Q.COMPL_QUESTION_FILLING_PHASE<3,1,2)="
                                    "P.TASK_SUBTYPE)");
                else
                    own = QStringLiteral("P.TASK_SUBTYPE=") +
                          (OwnTasks == TOwnTasks::Main ? QStringLiteral("1") : QStringLiteral("2"));
                // External tasks pass whatever their subtype. The parentheses hold the OR
                // together; without them external tasks would also slip past the stage and class
                // masks.
                text += QStringLiteral(" AND (") + (external ? QStringLiteral("L.IS_EXTERNAL=1 OR ") : QString()) +
                        own + QLatin1Char(')');
            }
            if (!extra.trimmed().isEmpty())
                text += QStringLiteral(" AND (") + extra + QLatin1Char(')');
            if (withOrder && !TasksOrderBy.trimmed().isEmpty())
                text += QLatin1Char(' ') + TasksOrderBy.trimmed();
        }
    }
    sql = text;
    return true;
}

void ComplaintsRegisterQuery::appendAppeals(QString& sql, bool& where, int kind, bool withFilters, bool allJoins,
                                            const QString& extra, bool withOrder) const
{
    auto joined = [&](int bit) { return allJoins || (AppealsJoinMask & bit) != 0; };
    sql += QStringLiteral(
        " FROM RORADOZURO_VIEW C  LEFT JOIN COMPL$GETCOMPLAINTACCESSRIGHTS(C.REG_JOURNAL_ID,C.COMPLAINT_ID,"
        "C.COMPLAINT_DATE,C.OBTAIN_TYPE_ID,C.DIRECT_TO_ID) AR ON 1=1 LEFT JOIN COMPL$GETRORADOZUROTATES(C.COMPLAINT_ID) "
        "S ON 1=1");
    if (joined(2))
        sql += QStringLiteral(" LEFT JOIN COMPL$GETLASTHORGDOCINFO(C.COMPLAINT_ID) H ON 1=1");
    if (joined(4))
        sql += QStringLiteral(" LEFT JOIN COMPL$GETFULLADDRESSNAME(C.ADDRESS_ID) A ON 1=1");
    // The originals filter tests O.ORIGINALS, so it forces this join even without bit 8 in the
    // mask; otherwise the condition would name a missing alias.
    if (joined(8) || filter_.ExtendedFilter.ComplaintsPart.DocOriginals != 0)
        sql += QStringLiteral(" LEFT JOIN COMPL$HASDOCUMENTORIGINALS(0,C.COMPLAINT_ID) O ON 1=1");
    sql += MaskedAddPropertyJoins(AppealsPropertyJoins, AppealsJoinMask, 16, allJoins, QStringLiteral("C.REG_JOURNAL_ID"),
                                QStringLiteral("C.COMPLAINT_ID"));

    // Written before the refresh branch, so a re-read row is held to the same right and journals
    // as the list. If the procedure gives no row, the right is null and the appeal is left out.
    sql += Where(where) + QStringLiteral("BIN_AND(AR.ACCESS_RIGHTS,1)=1");
    // An empty journal list narrows to rows without a journal instead of lifting the journal
    // restriction.
    if (Journals.trimmed().isEmpty())
        sql += Where(where) + QStringLiteral("C.REG_JOURNAL_ID IS NULL");
    else
        sql += AddInCondition(GetWhereOrAnd, where, QStringLiteral("C.REG_JOURNAL_ID"), Journals);

    // Filters, extra and order are skipped, so an appeal that was edited and no longer fits the
    // filter can still be read again.
    if (kind == (kAppeals | kRefresh)) {
        sql += Where(where) + QStringLiteral("C.COMPLAINT_ID=:COMPLAINT_ID");
        return;
    }
    if (withFilters) {
        appendQuick(sql, where);
        if (HasExtendedConditions()) {
            appendExtendedAppeal(sql, where);
            appendExtendedQuestions(sql, where);
            appendExtendedTasks(sql, where);
        }
    }
    if (!extra.trimmed().isEmpty())
        sql += Where(where) + QLatin1Char('(') + extra + QLatin1Char(')');
    if (withOrder && !AppealsOrderBy.trimmed().isEmpty())
        sql += QLatin1Char(' ') + AppealsOrderBy.trimmed();
}

void ComplaintsRegisterQuery::appendQuick(QString& sql, bool& where) const
{
    const TRoradozuroFilter& f = filter_;
    const TExtRoradozuroFilter& ext = f.ExtendedFilter.ComplaintsPart;
    // Registration numbers are compared as typed: no upper-casing, no wildcard added.
    sql += AddSearchCondition(GetWhereOrAnd, where, QStringLiteral("COMPLAINT_NUM"), f.Number, TSqlCaseMode::Sensitive,
                              TSqlWildcardMode::NoAppend, TSqlTrimMode::Both, TWordSplit::Words, QStringLiteral(" "),
                              QString(), TSplitFlag::Collapse | TSplitFlag::SkipEmpty);
    // A period includes its start and excludes its end: bound to midnight of days 5 and 8, it
    // covers days 5, 6 and 7. An unset side gets no condition and stays open.
    if (DateSet(f.Registration.StartTerm))
        sql += Where(where) + QStringLiteral("C.COMPLAINT_DATE>=:REGSTARTDATE");
    if (DateSet(f.Registration.StopTerm))
        sql += Where(where) + QStringLiteral("C.COMPLAINT_DATE<:REGSTOPDATE");
    if (DateSet(f.Consideration.StartTerm))
        sql += Where(where) + QStringLiteral("S.FIRST_CONSIDERATION_DATE>=:CONSSTARTDATE");
    if (DateSet(f.Consideration.StopTerm))
        sql += Where(where) + QStringLiteral("S.FIRST_CONSIDERATION_DATE<:CONSSTOPDATE");
    // A selection in the extended filter replaces the quick text for the same column, so the two
    // are not combined; the names below follow the same rule.
    if (!ext.Addresses.HasSelection())
        sql += AddressLikeSearch(where, QStringLiteral("C.ADDRESS"), f.Address);
    if (!ext.DeclarantNames.HasSelection())
        sql += AddressLikeSearch(where, QStringLiteral("C.DECLARANT_NAME"), f.Declarant);
    // Both state conditions share :RORADOZUROTATE, so the quick one gives way once the extended
    // filter holds a state choice. 15 covers the four states and needs no test. With 5 (bits 0 and
    // 2), state 2 passes, as 1<<2 is 4, and state 1 does not.
    if (ext.RoradozurOtate == 0 && f.ComplQuestionState != 15)
        sql += Where(where) + QStringLiteral("BIN_AND(BIN_SHL(1,C.COMPLAINT_STATE),:RORADOZUROTATE)!=0");
    if (Searches(f.HighOrgDocNum)) {
        const TApplicationSettings& settings = GetApplicationSettings();
        // Joined with AND because the subselect below already has its WHERE. An empty result is
        // dropped, or the EXISTS would merely demand some obtaining row.
        const QString cond = MakeSearchCondition(
            QStringLiteral("AND"), QStringLiteral("O.DOC_NUM"), f.HighOrgDocNum, TSqlCaseMode::Global,
            TSqlWildcardMode::Global, TSqlTrimMode::Both, TWordSplit::Words, settings.MultiSearchLeftDelimiter,
            settings.MultiSearchRightDelimiter, TSplitFlag::Collapse | TSplitFlag::SkipEmpty);
        if (!cond.isEmpty())
            sql += Where(where) +
                   QStringLiteral("EXISTS(SELECT * FROM OBTAINING_WAYS_VIEW O WHERE O.COMPLAINT_ID=C.COMPLAINT_ID ") +
                   cond + QLatin1Char(')');
    }
    if (f.OnlyCurrentDocuments)
        sql += Where(where) + QStringLiteral("(SELECT RESULT FROM COMPL$ISCURRENTCOMPLAINT(C.COMPLAINT_ID,"
                                             "C.REG_JOURNAL_ID,C.DIRECT_TO_ID))=1");
}

void ComplaintsRegisterQuery::appendExtendedAppeal(QString& sql, bool& where) const
{
    const TExtRoradozuroFilter& e = filter_.ExtendedFilter.ComplaintsPart;
    if (!e.IsActive())
        return;
    auto add = [&](bool when, const QString& condition) {
        if (when)
            sql += Where(where) + condition;
    };
    auto pick = [&](const THardMultiSelectorData& data, const QString& field, bool isText) {
        sql += data.GetCondition(GetWhereOrAnd, where, field, isText);
    };
    add(SetRestricts(e.RoradozurOtate, 15), QStringLiteral("BIN_AND(BIN_SHL(1,C.COMPLAINT_STATE),:RORADOZUROTATE)!=0"));
    add(PairSet(e.ComplaintExpired), QStringLiteral("S.COMPLAINT_IS_OVERDUE=:COMPLAINTOVERDUE"));
    pick(e.DeclarantNames, QStringLiteral("C.DECLARANT_NAME"), true);
    pick(e.DeclarantCategories, QStringLiteral("C.DECLARANT_CATEGORY_ID"), false);
    pick(e.DeclarantSocialStatus, QStringLiteral("C.DECLARANT_SOCIAL_STATUS_ID"), false);
    add(SetRestricts(e.DeclarantSex, 7), QStringLiteral("BIN_AND(BIN_SHL(1,C.DECLARANT_SEX),:DECLARANTSEX)!=0"));
    pick(e.AdminUnits, QStringLiteral("C.ADMIN_UNIT_ID"), false);
    pick(e.Addresses, QStringLiteral("C.ADDRESS"), true);
    add(PairSet(e.ThroughHigherOrg), QStringLiteral("C.THROUGH_HIGHER_ORG=:THROUGHHIGHERORG"));
    add(PairSet(e.Tallies), QStringLiteral("C.COMPLAINT_TALLY_NUM") +
                                (e.Tallies == 1 ? QStringLiteral(">0") : QStringLiteral("=0")));
    add(SetRestricts(e.ComplaintKind, 7), QStringLiteral("BIN_AND(BIN_SHL(1,C.COMPLAINT_KIND),:COMPLAINTKIND)!=0"));
    add(SetRestricts(e.ComplaintType, 7), QStringLiteral("BIN_AND(BIN_SHL(1,C.COMPLAINT_TYPE),:COMPLAINTTYPE)!=0"));
    pick(e.DirectedTo, QStringLiteral("C.DIRECT_TO_ID"), false);
    pick(e.ObtainingTypes, QStringLiteral("C.OBTAIN_TYPE_ID"), false);
    add(SetRestricts(e.ComplaintMode, 15), QStringLiteral("BIN_AND(BIN_SHL(1,C.COMPLAINT_MODE),:COMPLAINTMODE)!=0"));
    // The whole EXISTS is passed as the field, the bracketed column marking the place of the
    // selection's test. The organisation and IS_PRINTED=1 are thus asked of the same row; separate
    // subselects could be met by different rows.
    pick(e.HighOrganizations,
         QStringLiteral("EXISTS(SELECT * FROM OBTAINING_WAYS_VIEW O WHERE O.COMPLAINT_ID=C.COMPLAINT_ID AND "
                        "[O.HIGHER_ORGANIZATION_ID]") +
             (e.HighOrganizations.OtherCheck ? QStringLiteral(" AND O.IS_PRINTED=1") : QString()) + QLatin1Char(')'),
         false);
    add(PairSet(e.HighControl), QStringLiteral("C.HIGH_CONTROL=:HIGHCONTROL"));
    pick(e.AddClassify, QStringLiteral("C.CLASSIFY_ID"), false);
    pick(e.AdditionalInfo, QStringLiteral("C.ADD_RECEIVE_INFO"), true);
    add(PairSet(e.DocOriginals), QStringLiteral("O.ORIGINALS=:DOCORIGINALS"));
}

void ComplaintsRegisterQuery::appendExtendedQuestions(QString& sql, bool& where) const
{
    const TExtComplQuestionsFilter& q = filter_.ExtendedFilter.QuestionsPart;
    const TExtTasksFilter& t = filter_.ExtendedFilter.TasksPart;
    // Stages at aggregation level 1 are judged per question, so they are written here although
    // they belong to the tasks part, even when no question choice was made. Level 0 is handled in
    // appendExtendedTasks.
    const bool questionStages = t.TaskStages != 0 && t.AggregationLevel == 1;
    if (!questionPartRestricts() && !questionStages)
        return;
    // One subselect carries the whole part, so a single question must meet all its conditions; an
    // overdue question and a different valid one do not make a match.
    sql += Where(where) + QStringLiteral("EXISTS(SELECT * FROM COMPLAINT_QUESTIONS_VIEW Q ");
    // Joined when a condition reads S. Inside the subselect this S hides the appeal's S; without
    // the join the name would reach the outer one, which holds the appeal's states.
    if (questionStages || PairSet(q.QuestionExpired))
        sql += kQuestionStatesJoin + QLatin1Char(' ');
    // The subselect needs its own flag: the outer one is already past WHERE and would start the
    // inner conditions with AND.
    bool inner = false;
    sql += GetWhereOrAnd(inner) + QStringLiteral("Q.COMPLAINT_ID=C.COMPLAINT_ID");
    auto add = [&](bool when, const QString& condition) {
        if (when)
            sql += GetWhereOrAnd(inner) + condition;
    };
    auto pick = [&](const THardMultiSelectorData& data, const QString& field, bool isText) {
        sql += data.GetCondition(GetWhereOrAnd, inner, field, isText);
    };
    add(SetRestricts(q.QuestionState, 15),
        QStringLiteral("BIN_AND(BIN_SHL(1,Q.COMPL_QUESTION_STATE),:COMPLQUESTIONSTATE)!=0"));
    add(PairSet(q.QuestionExpired), QStringLiteral("S.COMPL_QUESTION_IS_OVERDUE=:COMPLQUESTIONOVERDUE"));
    pick(q.AddClassify, QStringLiteral("Q.ADD_CQ_CLASSIFY_ID"), false);
    pick(q.Questions, QStringLiteral("Q.QUESTION_ID"), false);
    pick(q.QuestionContents, QStringLiteral("Q.COMPL_QUESTION_CONTENT"), true);
    add(SetRestricts(q.Repeatedly, 15), QStringLiteral("BIN_AND(BIN_SHL(1,Q.REPEATEDLY),:REPEATEDLY)!=0"));
    pick(q.ControlType, QStringLiteral("Q.COMPL_CONTROL_TYPE_ID"), false);
    pick(q.ConsiderationResult,
         q.ConsiderationResult.OtherCheck ? QStringLiteral("Q.FINAL_CONSIDERATION_RESULT_ID")
                                          : QStringLiteral("Q.CONSIDERATION_RESULT_ID"),
         false);
    pick(q.ConsiderationContents, QStringLiteral("Q.CONSIDERATION_CONTENT"), true);
    add(PairSet(q.DPR), QStringLiteral("Q.DIRECTLY_BY_PERSONAL_RECEPTION=:DIRECTLYBYRECEPTION"));
    add(PairSet(q.SelfControl), QStringLiteral("Q.SELF_CONTROL=:SELFCONTROL"));
    add(PairSet(q.Validity), QStringLiteral("Q.VALIDITY=:VALIDITY"));
    // Subtype bit 1 asks for the main task's stage, bit 2 for the additional one's, and 0 for
    // both, joined by OR: with 2, just ADD_TASK_STAGE_TYPE is tested. For external tasks alone the
    // group stays empty and is skipped, since "AND ()" is no valid SQL.
    if (questionStages) {
        QString group;
        bool orFlag = false;
        if ((t.TaskSubtypes == 0 || (t.TaskSubtypes & 1) != 0) && OwnTypesAsked(t.TaskTypes))
            group += GetOrConnector(orFlag) + QStringLiteral("BIN_AND(BIN_SHL(1,S.MAIN_TASK_STAGE_TYPE),:TASKSTAGES)!=0");
        if ((t.TaskSubtypes == 0 || (t.TaskSubtypes & 2) != 0) && OwnTypesAsked(t.TaskTypes))
            group += GetOrConnector(orFlag) + QStringLiteral("BIN_AND(BIN_SHL(1,S.ADD_TASK_STAGE_TYPE),:TASKSTAGES)!=0");
        if (!group.isEmpty())
            sql += QStringLiteral(" AND (") + group + QLatin1Char(')');
    }
    sql += QLatin1Char(')');
}

void ComplaintsRegisterQuery::appendExtendedTasks(QString& sql, bool& where) const
{
    const TExtTasksFilter& t = filter_.ExtendedFilter.TasksPart;
    if (!taskPartRestricts())
        return;
    const bool externalAsked = t.TaskTypes == 0 || (t.TaskTypes & 1) != 0;
    const bool ownAsked = OwnTypesAsked(t.TaskTypes);
    // At level 0 the stages are compared with the appeal's S columns. Neither 0 nor 127, the full
    // set of seven, needs a test. A plain AND fits, as the access condition has already opened the
    // WHERE.
    if (t.AggregationLevel == 0 && SetRestricts(t.TaskStages, 127)) {
        QString group;
        bool orFlag = false;
        if (externalAsked)
            group += GetOrConnector(orFlag) +
                     QStringLiteral("BIN_AND(BIN_SHL(1,S.PARENT_TASK_STAGE_TYPE),:TASKSTAGES)!=0");
        if ((t.TaskSubtypes == 0 || (t.TaskSubtypes & 1) != 0) && ownAsked)
            group += GetOrConnector(orFlag) + QStringLiteral("BIN_AND(BIN_SHL(1,S.MAIN_TASK_STAGE_TYPE),:TASKSTAGES)!=0");
        if ((t.TaskSubtypes == 0 || (t.TaskSubtypes & 2) != 0) && ownAsked)
            group += GetOrConnector(orFlag) + QStringLiteral("BIN_AND(BIN_SHL(1,S.ADD_TASK_STAGE_TYPE),:TASKSTAGES)!=0");
        if (!group.isEmpty())
            sql += QStringLiteral(" AND (") + group + QLatin1Char(')');
    }

    // Types 0, 3 and 15 give "102,104", 1 gives "102" and 14 gives "104".
    const QString linkList = t.TaskTypes == 0 || ((t.TaskTypes & 1) != 0 && (t.TaskTypes & 0xE) != 0)
                                 ? QStringLiteral("102,104")
                                 : ((t.TaskTypes & 1) != 0 ? QStringLiteral("102") : QStringLiteral("104"));
    QString links = QStringLiteral(
                        "SELECT DISTINCT DECODE(L.LINK_TYPE,102,1,0) AS IS_EXTERNAL,L.CHILD_REG_JOURNAL_ID AS "
                        "REG_JOURNAL_ID,L.CHILD_TASK_ID AS TASK_ID,L.CHILD_TASK_PART_ID AS TASK_PART_ID FROM LINKS L "
                        "WHERE L.PARENT_COMPLAINT_ID=C.COMPLAINT_ID AND L.LINK_TYPE IN(") +
                    linkList + QLatin1Char(')');
    // Type 107 links the other way round, with the appeal as child, so the task comes from the
    // parent columns.
    if (externalAsked)
        links += QStringLiteral(" UNION SELECT DISTINCT 1 AS IS_EXTERNAL,L.PARENT_REG_JOURNAL_ID,L.PARENT_TASK_ID,"
                                "L.PARENT_TASK_PART_ID FROM LINKS L WHERE L.LINK_TYPE=107 AND "
                                "L.CHILD_COMPLAINT_ID=C.COMPLAINT_ID");
    const QString sub = DocumentTaskConditions::TasksSubSelect(t, links);
    // The links refer to C.COMPLAINT_ID of the outer statement, so this subselect depends on the
    // appeals query around it.
    sql += Where(where) + QStringLiteral("EXISTS(") + sub + QLatin1Char(')');
}

void ComplaintsRegisterQuery::SetQueryParams(const std::function<TParam*(const QString&)>& findParam) const
{
    const TRoradozuroFilter& f = filter_;
    const TExtRoradozuroFilter& e = f.ExtendedFilter.ComplaintsPart;
    const TExtComplQuestionsFilter& q = f.ExtendedFilter.QuestionsPart;
    const TExtTasksFilter& t = f.ExtendedFilter.TasksPart;
    // Values are offered by name without checking whether the text holds their conditions, so a
    // parameter must be renamed in both places. :COMPLAINT_ID and the question's phase are not set
    // in this list; whoever runs the statement binds them.
    const TNamedParams params(findParam);
    params.Date("REGSTARTDATE", f.Registration.StartTerm);
    params.Date("REGSTOPDATE", f.Registration.StopTerm);
    params.Date("CONSSTARTDATE", f.Consideration.StartTerm);
    params.Date("CONSSTOPDATE", f.Consideration.StopTerm);
    // Follows the precedence of the text: extended 4 with quick 5 binds 4, and the quick 5 counts
    // when the extended value is 0.
    params.Integer("RORADOZUROTATE", e.RoradozurOtate != 0 ? e.RoradozurOtate : f.ComplQuestionState);
    // Turns a yes/no choice into the column's value: 1 gives 1 and 2 gives 0. An unset 0 would
    // give 2, but PairSet then keeps the condition out of the text.
    params.Integer("COMPLAINTOVERDUE", 2 - e.ComplaintExpired);
    params.Integer("DECLARANTSEX", e.DeclarantSex);
    params.Integer("THROUGHHIGHERORG", 2 - e.ThroughHigherOrg);
    params.Integer("COMPLAINTKIND", e.ComplaintKind);
    params.Integer("COMPLAINTTYPE", e.ComplaintType);
    params.Integer("COMPLAINTMODE", e.ComplaintMode);
    params.Integer("HIGHCONTROL", 2 - e.HighControl);
    params.Integer("DOCORIGINALS", e.DocOriginals == 1 ? 1 : 0);
    params.Integer("COMPLQUESTIONSTATE", q.QuestionState);
    params.Integer("COMPLQUESTIONOVERDUE", 2 - q.QuestionExpired);
    params.Integer("REPEATEDLY", q.Repeatedly);
    params.Integer("DIRECTLYBYRECEPTION", 2 - q.DPR);
    params.Integer("SELFCONTROL", 2 - q.SelfControl);
    params.Integer("VALIDITY", 2 - q.Validity);
    // :TASKSTAGES, which the stage groups test, is not set above, so it has to come from this
    // call.
    DocumentTaskConditions::SetParams(t, findParam);
}
