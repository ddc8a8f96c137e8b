/*
 * Composes the SQL of the pre-registration register: its three lists, the re-reading of single
 * rows, the full record, the update and the row counts. BuildQueryText chooses the statement by
 * kind and reads the object's state, namely the join mask, department, sort orders, executives
 * mode and filter_. The filter's conditions come from appendFilter, and CountText reuses
 * BuildQueryText so that a count follows the same conditions as its list. The texts are only built
 * here; callers bind the named parameters and run them.
 */
#include "appeals/reception/PrerecordsRegisterQuery.h"

#include "appeals/reception/PrerecordRow.h"

#include "filters/Localfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "shell/ApplicationSettings.h"

#include <cmath>

namespace {

// The whole part of a TDateTime is the day, so a value with no day, such as 0 or the bare time
// 0.75, counts as no date.
bool DateSet(TDateTime value) { return std::trunc(value) != 0; }

// The time of day is cut off so that a term boundary falls on midnight.
QString DateLiteral(TDateTime value) { return QLatin1Char('\'') + SqlDateText(std::trunc(value)) + QLatin1Char('\''); }

// The declarant and the address: words between the delimiters of the settings, the global case
// and wildcard switches.
QString NameSearch(bool& where, const QString& field, const QString& text)
{
    // The settings are read at each call, so changed delimiters apply to the next query built.
    const TApplicationSettings& settings = GetApplicationSettings();
    return AddSearchCondition(GetWhereOrAnd, where, field, text, TSqlCaseMode::Global, TSqlWildcardMode::Global,
                              TSqlTrimMode::None, TWordSplit::Words, settings.MultiSearchLeftDelimiter,
                              settings.MultiSearchRightDelimiter, TSplitFlag::Collapse | TSplitFlag::SkipEmpty);
}

// The left joins keep the record even when a reference in it is empty or finds nothing.
// COMPL$GETFULLADDRESSNAME is tied to the row through its argument, which is why its join
// condition is just 1=1 and why it has to come after C. The parameter row is joined by name to
// bring a global setting along with the record.
const QString kRecordText = QStringLiteral(
    "SELECT C.*,P.SHORTNAME,P.WHAT_CONSIDER,DATETIMETOSTR(R.RECEPTION_DATE,'DD.MM.YYYY') AS RECEPTION_DATE_STR,"
    "D.CATEGORY_FULL_NAME,S.SOCIAL_STATUS_NAME,A.NAME AS ADMIN_UNIT_NAME,T.OBTAIN_TYPE_NAME,T.COMPLAINT_KINDS,"
    "CL.NAME AS ADD_COMPL_CLASSIFY_NAME, BA.ADDRESS AS BASE_ADDRESS,BA.ADMIN_UNIT_ID AS BASE_ADMIN_UNIT_ID,"
    "BA.ADMIN_UNIT_NAME AS BASE_ADMIN_UNIT_NAME,PR1.PARAM_INT_VALUE AS ADD_CLASSIFY_REQ FROM PRERECORDED_RORADOZURO C"
    " LEFT JOIN CITIZEN_PICKUPS_VIEW P ON P.ID=C.CITIZEN_PICKUP_ID"
    " LEFT JOIN PRS_VIEW R ON R.RECEPTION_SCHEDULE_ID=C.RECEPTION_SCHEDULE_ID"
    " LEFT JOIN DECLARANT_CATEGORIES_VIEW D ON D.DECLARANT_CATEGORY_ID=C.DECLARANT_CATEGORY_ID"
    " LEFT JOIN DECLARANT_SOCIAL_STATUSES_VIEW S ON S.DECLARANT_SOCIAL_STATUS_ID=C.DECLARANT_SOCIAL_STATUS_ID"
    " LEFT JOIN ADMINISTRATIVE_UNITS_VIEW A ON A.ID=C.ADMIN_UNIT_ID"
    " LEFT JOIN OBTAINING_TYPES_VIEW T ON T.OBTAIN_TYPE_ID=C.OBTAIN_TYPE_ID"
    " LEFT JOIN ADD_COMPL_CLASSIFY_VIEW CL ON CL.ADD_COMPL_CLASSIFY_ID=C.ADD_COMPL_CLASSIFY_ID"
    " LEFT JOIN COMPL$GETFULLADDRESSNAME(C.ADDRESS_ID) BA ON 1=1"
    " LEFT JOIN SYS_GLOBAL_PARAMS PR1 ON PR1.GLOBAL_PARAM_NAME='ADDCOMPLCLASSIFYREQ'"
    " WHERE C.PRERECORD_ID=:ID");

} // namespace

// On an unknown kind the answer is false and sql is left as it was. extra is a bare condition
// without WHERE or AND; if it reads A, J or Q, the matching join must be on through allJoins or
// JoinMask.
bool TPrerecordsRegisterQuery::BuildQueryText(const QString& fields, bool withOrder, int kind, bool withFilters,
                                              bool allJoins, const QString& extra, QString& sql) const
{
    switch (kind) {
    case kPrerecords:
    case kPrerecords | kRefresh: {
        QString text = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM PRERECORDED_RORADOZURO_VIEW C");
        // The optional joins call a procedure for the rows read, so they are added when a needed
        // column asks for them or the caller wants them all.
        if (allJoins || (JoinMask & kAddressJoin))
            text += QStringLiteral(" LEFT JOIN COMPL$GETFULLADDRESSNAME(C.ADDRESS_ID) A ON 1=1");
        if (allJoins || (JoinMask & kRegisterInfoJoin))
            text += QStringLiteral(" LEFT JOIN COMPL$GETPRERECORDREGISTERINFO(C.PRERECORD_ID,C.PRERECORD_STATE,"
                                   "C.COMPLAINT_ID) J ON 1=1");
        if (allJoins || (JoinMask & kQuestionsListJoin))
            text += QStringLiteral(" LEFT JOIN COMPL$GETPRERECORDQUESTIONSLIST(C.PRERECORD_ID) Q ON 1=1");
        // A refresh goes by the key alone, leaving out department and filter, so a row just edited
        // can still be re-read when it no longer fits the filter.
        if (kind & kRefresh) {
            sql = text + QStringLiteral(" WHERE C.PRERECORD_ID=:PRERECORD_ID");
            return true;
        }
        // The flag is passed on through all the conditions: the first one gets WHERE and sets it,
        // the later ones get AND.
        bool where = false;
        // Department 0 means none and is searched as NULL, because a comparison with 0 would not
        // find rows whose department is empty.
        text += GetWhereOrAnd(where)
                + (DepartmentId != 0 ? QStringLiteral("C.DEPARTMENT_INFO_ID=%1 ").arg(DepartmentId)
                                     : QStringLiteral("C.DEPARTMENT_INFO_ID IS NULL "));
        // The brackets keep an OR inside extra from escaping the department condition, as AND
        // binds more tightly than OR.
        if (!extra.trimmed().isEmpty())
            text += GetWhereOrAnd(where) + QLatin1Char('(') + extra + QLatin1Char(')');
        if (withFilters)
            appendFilter(text, where);
        // The order text is appended as it stands, so it has to bring its own ORDER BY.
        if (withOrder)
            text += QLatin1Char(' ') + PrerecordsOrderBy;
        sql = text;
        return true;
    }
    case kQuestions:
    case kQuestions | kRefresh:
        sql = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM PRERECORDED_QUESTIONS_VIEW WHERE ");
        if (kind & kRefresh)
            sql += QStringLiteral("PRERECORDED_QUESTION_ID=:PRERECORDED_QUESTION_ID");
        else {
            sql += QStringLiteral("PRERECORD_ID=:PRERECORD_ID");
            // The analysis picks a group's questions by its condition.
            if (!extra.trimmed().isEmpty())
                sql += QStringLiteral(" AND (") + extra + QLatin1Char(')');
            if (withOrder)
                sql += QLatin1Char(' ') + (QuestionsOrderBy.trimmed().isEmpty()
                                               ? QStringLiteral("ORDER BY COMPL_QUESTION_NUM")
                                               : QuestionsOrderBy.trimmed());
        }
        return true;
    case kExecutives:
    case kExecutives | kRefresh:
        // Without a chosen question the list covers the whole pre-record, and DISTINCT merges an
        // executive named under several questions. This works only while the selected fields hold
        // nothing that differs between those questions.
        sql = QStringLiteral("SELECT ") + (ExecutivesByQuestion ? QString() : QStringLiteral("DISTINCT ")) + fields
              + QStringLiteral(" FROM PRERECORDED_ERRANDS_VIEW WHERE ");
        // A merged row stands for several errands and has no single errand id, so in that mode a
        // refresh continues below and reads by the pre-record instead.
        if ((kind & kRefresh) && ExecutivesByQuestion) {
            sql += QStringLiteral("PRERECORDED_ERRAND_ID=:PRERECORDED_ERRAND_ID");
            return true;
        }
        sql += QStringLiteral("PRERECORD_ID=:PRERECORD_ID");
        if (ExecutivesByQuestion)
            sql += QStringLiteral(" AND PRERECORDED_QUESTION_ID=:PRERECORDED_QUESTION_ID");
        if (withOrder && !(kind & kRefresh))
            sql += QLatin1Char(' ') + ExecutivesOrderBy;
        return true;
    case kRecord:
        sql = kRecordText;
        return true;
    case kUpdate:
        sql = PrerecordUpdateText();
        return true;
    default:
        return false;
    }
}

// Adds the user's conditions to a text that may already have a WHERE, which the where flag tells.
// They read alias C only, so they work whichever optional joins are present.
void TPrerecordsRegisterQuery::appendFilter(QString& sql, bool& where) const
{
    const TPrerecordsFilter& f = filter_;
    if (DateSet(f.Registration.StartTerm))
        sql += GetWhereOrAnd(where) + QStringLiteral("C.REGISTER_DATE>=") + DateLiteral(f.Registration.StartTerm);
    // The upper bound is exclusive: a StopTerm of 1 February admits dates up to the end of 31
    // January.
    if (DateSet(f.Registration.StopTerm))
        sql += GetWhereOrAnd(where) + QStringLiteral("C.REGISTER_DATE<") + DateLiteral(f.Registration.StopTerm);
    // Numbers are compared as typed: no upper-casing, no wildcard added.
    sql += AddSearchCondition(GetWhereOrAnd, where, QStringLiteral("C.REGISTER_NUMBER"), f.Number,
                              TSqlCaseMode::Sensitive, TSqlWildcardMode::NoAppend, TSqlTrimMode::None,
                              TWordSplit::Words, QStringLiteral(" "), QString(),
                              TSplitFlag::Collapse | TSplitFlag::SkipEmpty);
    // An id of 0 means that nothing is chosen, and the condition is left out.
    if (const int official = VarToId(f.Official.Key))
        sql += GetWhereOrAnd(where) + QStringLiteral("C.DIRECT_TO_ID=%1").arg(official);
    if (const int reception = VarToId(f.Reception.Key))
        sql += GetWhereOrAnd(where) + QStringLiteral("C.RECEPTION_SCHEDULE_ID=%1").arg(reception);
    sql += NameSearch(where, QStringLiteral("C.DECLARANT_NAME"), f.Declarant);
    sql += NameSearch(where, QStringLiteral("C.ADDRESS"), f.Address);
    // With the four bits set no condition is added, so rows with an empty stage are listed too.
    // Otherwise at least one bit must be set, which the filter box ensures, or the brackets below
    // would be empty.
    if ((f.PrerecordState & 15) != 15) {
        QString states;
        bool or_ = false;
        // A state of 5 has bits 1 and 4 set and gives C.PRERECORD_STATE=0 OR C.PRERECORD_STATE=2.
        for (int stage = 0; stage < 4; ++stage)
            if (f.PrerecordState & (1 << stage))
                states += GetOrConnector(or_) + QStringLiteral("C.PRERECORD_STATE=%1").arg(stage);
        sql += GetWhereOrAnd(where) + QLatin1Char('(') + states + QLatin1Char(')');
    }
}

QString TPrerecordsRegisterQuery::CountText(int kind, const QString& listFields) const
{
    QString sql;
    // Here the DISTINCT rows have to be formed before they are counted: three errands of two
    // executives must give 2, while DISTINCT beside COUNT(*) would still give 3. That is why the
    // list's own fields are needed in the inner query.
    if (kind == kExecutives && !ExecutivesByQuestion) {
        BuildQueryText(listFields, false, kind, false, false, QString(), sql);
        return QStringLiteral("SELECT COUNT(*) AS RESULT FROM (") + sql + QLatin1Char(')');
    }
    // No order is asked for, as the result is a single row. An unknown kind leaves the text empty.
    BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), false, kind, true, false, QString(), sql);
    return sql;
}
