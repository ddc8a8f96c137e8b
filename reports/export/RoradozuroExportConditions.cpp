#include "reports/export/RoradozuroExportConditions.h"

#include "filters/Localfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "reports/export/ExportConditionItems.h"
#include "reports/export/ExportTaskConditions.h"
#include "reports/export/RoradozuroExportQuery.h"

namespace rz::exportdata {

const char* const kQuestionStatesJoin =
    "LEFT JOIN COMPL$GETCOMPLQUESTIONSTATES(CQ.COMPL_QUESTION_ID,CQ.COMPL_QUESTION_FILLING_PHASE,"
    "CQ.FIRST_OFFICIAL_DATE,CQ.DESIRED_CONSIDERATION_DATE,CQ.MAIN_CLOSE_DATE,CQ.AC_CLOSE_DATE) QS ON 1=1 ";

namespace {

bool MainAsked(std::int32_t subtypes) { return subtypes == 0 || (subtypes & 1) != 0; }
bool AddAsked(std::int32_t subtypes) { return subtypes == 0 || (subtypes & 2) != 0; }

void AppendAppeal(QString& sql, const TExtRoradozuroFilter& e)
{
    if (!e.IsActive())
        return;
    TConditionItems items(GetAndConnector);
    items.Add(SetRestricts(e.RoradozurOtate, 15), CodeSet(QStringLiteral("C.COMPLAINT_STATE"), e.RoradozurOtate));
    items.Add(PairSet(e.ComplaintExpired), QStringLiteral("CS.COMPLAINT_IS_OVERDUE=") + YesNo(e.ComplaintExpired));
    items.Pick(e.DeclarantNames, QStringLiteral("C.DECLARANT_NAME"), true);
    items.Pick(e.DeclarantCategories, QStringLiteral("C.DECLARANT_CATEGORY_ID"), false);
    items.Pick(e.DeclarantSocialStatus, QStringLiteral("C.DECLARANT_SOCIAL_STATUS_ID"), false);
    items.Add(SetRestricts(e.DeclarantSex, 7), CodeSet(QStringLiteral("C.DECLARANT_SEX"), e.DeclarantSex));
    items.Pick(e.AdminUnits, QStringLiteral("C.ADMIN_UNIT_ID"), false);
    items.Pick(e.Addresses, QStringLiteral("C.DECLARANT_ADDRESS"), true);
    items.Add(PairSet(e.ThroughHigherOrg), QStringLiteral("C.HIGHER_ORG_COUNT") +
                                               (e.ThroughHigherOrg == 1 ? QStringLiteral("!=0") : QStringLiteral("=0")));
    items.Add(PairSet(e.Tallies),
              QStringLiteral("C.COMPLAINT_TALLY_NUM") + (e.Tallies == 1 ? QStringLiteral(">0") : QStringLiteral("=0")));
    items.Add(SetRestricts(e.ComplaintKind, 7), CodeSet(QStringLiteral("C.COMPLAINT_KIND"), e.ComplaintKind));
    items.Add(SetRestricts(e.ComplaintType, 7), CodeSet(QStringLiteral("C.COMPLAINT_TYPE"), e.ComplaintType));
    items.Pick(e.DirectedTo, QStringLiteral("C.DIRECT_TO_ID"), false);
    items.Pick(e.ObtainingTypes, QStringLiteral("C.OBTAIN_TYPE_ID"), false);
    items.Add(SetRestricts(e.ComplaintMode, 15), CodeSet(QStringLiteral("C.COMPLAINT_MODE"), e.ComplaintMode));
    items.Pick(e.HighOrganizations,
               QStringLiteral("EXISTS(SELECT * FROM OBTAINING_WAYS_VIEW O WHERE O.COMPLAINT_ID=C.COMPLAINT_ID AND "
                              "[O.HIGHER_ORGANIZATION_ID]") +
                   (e.HighOrganizations.OtherCheck ? QStringLiteral(" AND O.IS_PRINTED=1") : QString()) +
                   QLatin1Char(')'),
               false);
    items.Add(PairSet(e.HighControl), QStringLiteral("C.HIGH_CONTROL=") + YesNo(e.HighControl));
    items.Pick(e.AddClassify, QStringLiteral("C.CLASSIFY_ID"), false);
    items.Pick(e.AdditionalInfo, QStringLiteral("C.ADD_RECEIVE_INFO"), true);
    if (!items.IsEmpty())
        sql += QStringLiteral(" AND ") + items.Text();
}

void AppendQuestions(QString& sql, const TExtComplQuestionsFilter& q, const TExtTasksFilter& t, std::uint32_t mask)
{
    const bool questionStages = t.TaskStages != 0 && t.AggregationLevel == 1;
    if (!q.IsActive() && !questionStages)
        return;
    TConditionItems items(GetAndConnector);
    items.Add(SetRestricts(q.QuestionState, 15), CodeSet(QStringLiteral("CQ.COMPL_QUESTION_STATE"), q.QuestionState));
    items.Add(PairSet(q.QuestionExpired), QStringLiteral("QS.COMPL_QUESTION_IS_OVERDUE=") + YesNo(q.QuestionExpired));
    items.Pick(q.AddClassify, QStringLiteral("CQ.ADD_CQ_CLASSIFY_ID"), false);
    items.Pick(q.Questions, QStringLiteral("CQ.QUESTION_ID"), false);
    items.Pick(q.QuestionContents, QStringLiteral("CQ.COMPL_QUESTION_CONTENT"), true);
    items.Add(SetRestricts(q.Repeatedly, 15), CodeSet(QStringLiteral("CQ.REPEATEDLY"), q.Repeatedly));
    items.Pick(q.ControlType, QStringLiteral("CQ.COMPL_CONTROL_TYPE_ID"), false);
    items.Pick(q.ConsiderationResult,
               q.ConsiderationResult.OtherCheck ? QStringLiteral("CQ.FINAL_CONSIDERATION_RESULT_ID")
                                                : QStringLiteral("CQ.CONSIDERATION_RESULT_ID"),
               false);
    items.Pick(q.ConsiderationContents, QStringLiteral("CQ.CONSIDERATION_CONTENT"), true);
    items.Add(PairSet(q.DPR), QStringLiteral("CQ.DIRECTLY_BY_PERSONAL_RECEPTION=") + YesNo(q.DPR));
    items.Add(PairSet(q.SelfControl), QStringLiteral("CQ.SELF_CONTROL=") + YesNo(q.SelfControl));
    items.Add(PairSet(q.Validity), QStringLiteral("CQ.VALIDITY=") + YesNo(q.Validity));
    if (questionStages) {
        TConditionItems stages(GetOrConnector);
        stages.Add(MainAsked(t.TaskSubtypes) && OwnTypesAsked(t.TaskTypes),
                   CodeSet(QStringLiteral("QS.MAIN_TASK_STAGE_TYPE"), t.TaskStages));
        stages.Add(AddAsked(t.TaskSubtypes) && OwnTypesAsked(t.TaskTypes),
                   CodeSet(QStringLiteral("QS.ADD_TASK_STAGE_TYPE"), t.TaskStages));
        if (!stages.IsEmpty())
            items.Add(true, QLatin1Char('(') + stages.Text() + QLatin1Char(')'));
    }
    if ((mask & jb::CQ) != 0) {
        if (!items.IsEmpty())
            sql += QStringLiteral(" AND ") + items.Text();
        return;
    }
    sql += QStringLiteral(" AND EXISTS(SELECT * FROM EXP_COMPLAINT_QUESTIONS_VIEW CQ ");
    if (questionStages || PairSet(q.QuestionExpired))
        sql += QString::fromLatin1(kQuestionStatesJoin);
    sql += QStringLiteral("WHERE CQ.COMPLAINT_ID=C.COMPLAINT_ID ");
    if (!items.IsEmpty())
        sql += QStringLiteral(" AND ") + items.Text();
    sql += QLatin1Char(')');
}

void AppendTasks(QString& sql, const TExtTasksFilter& t, std::uint32_t mask)
{
    if (!t.IsActive())
        return;
    if (t.AggregationLevel == 0 && SetRestricts(t.TaskStages, 127)) {
        TConditionItems stages(GetOrConnector);
        stages.Add(ExternalAsked(t.TaskTypes), CodeSet(QStringLiteral("CS.PARENT_TASK_STAGE_TYPE"), t.TaskStages));
        stages.Add(MainAsked(t.TaskSubtypes) && OwnTypesAsked(t.TaskTypes),
                   CodeSet(QStringLiteral("CS.MAIN_TASK_STAGE_TYPE"), t.TaskStages));
        stages.Add(AddAsked(t.TaskSubtypes) && OwnTypesAsked(t.TaskTypes),
                   CodeSet(QStringLiteral("CS.ADD_TASK_STAGE_TYPE"), t.TaskStages));
        if (!stages.IsEmpty())
            sql += QStringLiteral(" AND (") + stages.Text() + QLatin1Char(')');
    }
    TTaskConditionsScope scope;
    scope.ExternalTasks = QStringLiteral("COMPL$GETDOCUMENTTASKSLIST(0,C.COMPLAINT_ID,C.DIRECT_TO_ID,3,1) P");
    scope.OwnLinks = (mask & jb::CQ) != 0
                         ? QStringLiteral("L.LINK_TYPE=105 AND L.PARENT_COMPL_QUESTION_ID=CQ.COMPL_QUESTION_ID")
                         : QStringLiteral("L.LINK_TYPE=104 AND L.PARENT_COMPLAINT_ID=C.COMPLAINT_ID");
    scope.Subtypes = true;
    scope.PartStagesLevel = 2;
    scope.JoinsTasks = (mask & jb::DT) != 0;
    scope.JoinsParts = (mask & jb::DTP) != 0;
    scope.JoinsGuilt = (mask & jb::G) != 0;
    const QString tasks = TaskGroupCondition(t, scope);
    if (!tasks.isEmpty())
        sql += QStringLiteral(" AND ") + tasks;
}

} // namespace

void AppendExtendedConditions(QString& sql, const TComplexCQFilter& filter, std::uint32_t mask)
{
    AppendAppeal(sql, filter.ComplaintsPart);
    AppendQuestions(sql, filter.QuestionsPart, filter.TasksPart, mask);
    AppendTasks(sql, filter.TasksPart, mask);
}

} // namespace rz::exportdata
