#include "reports/export/RoradozuroExportConditions.h"

#include "filters/Localfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "reports/export/RoradozuroExportQuery.h"

namespace rz::exportdata {

const char* const kQuestionStatesJoin =
    "LEFT JOIN COMPL$GETCOMPLQUESTIONSTATES(CQ.COMPL_QUESTION_ID,CQ.COMPL_QUESTION_FILLING_PHASE,"
    "CQ.FIRST_OFFICIAL_DATE,CQ.DESIRED_CONSIDERATION_DATE,CQ.MAIN_CLOSE_DATE,CQ.AC_CLOSE_DATE) QS ON 1=1 ";
const char* const kGuiltJoin = "LEFT JOIN COMPL$GETTASKEXECUTIVEGUILT(DTP.TASK_ID,DTP.TASK_PART_ID,"
                               "DTP.TASK_EXECUTIVE_TYPE,DTP.EXECUTE_DATE,DTP.TASK_STAGE_TYPE) G ON 1=1 ";

namespace {

// A yes/no value asks for a condition when exactly one of its two boxes is checked.
bool PairSet(std::int32_t value) { return value == 1 || value == 2; }
// A set of codes restricts when some but not all of its codes are checked.
bool SetRestricts(std::int32_t value, std::int32_t all) { return value != 0 && value != all; }
QString YesNo(std::int32_t value) { return QString::number(2 - value); }
QString CodeSet(const QString& field, std::int32_t value)
{
    return QStringLiteral("BIN_AND(BIN_SHL(1,") + field + QStringLiteral("),") + QString::number(value) +
           QStringLiteral(")!=0");
}
bool OwnTypesAsked(std::int32_t taskTypes) { return taskTypes == 0 || (taskTypes & 0xE) != 0; }
bool ExternalAsked(std::int32_t taskTypes) { return taskTypes == 0 || (taskTypes & 1) != 0; }
bool MainAsked(std::int32_t subtypes) { return subtypes == 0 || (subtypes & 1) != 0; }
bool AddAsked(std::int32_t subtypes) { return subtypes == 0 || (subtypes & 2) != 0; }
bool DateSet(double date) { return static_cast<long long>(date) != 0; }

// Items joined by a connector; the caller wraps them.
class Items {
public:
    explicit Items(TConnectorFunction connector) : connector_(connector) {}
    void Add(bool when, const QString& item)
    {
        if (when)
            text_ += connector_(flag_) + item;
    }
    void Pick(const THardMultiSelectorData& data, const QString& field, bool isText)
    {
        text_ += data.GetCondition(connector_, flag_, field, isText);
    }
    bool IsEmpty() const { return text_.isEmpty(); }
    const QString& Text() const { return text_; }

private:
    TConnectorFunction connector_;
    bool flag_ = false;
    QString text_;
};

void AppendAppeal(QString& sql, const TExtRoradozuroFilter& e)
{
    if (!e.IsActive())
        return;
    Items items(GetAndConnector);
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
    Items items(GetAndConnector);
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
        Items stages(GetOrConnector);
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

QString DateItem(const QString& field, const char* op, double date)
{
    return field + QString::fromLatin1(op) + SqlDateLiteral(date, true);
}

void AddTerm(Items& items, const QString& field, const TTerm& term)
{
    items.Add(DateSet(term.StartTerm), DateItem(field, ">=", term.StartTerm));
    items.Add(DateSet(term.StopTerm), DateItem(field, "<", term.StopTerm));
}

// The curators or executives chosen, on the two fields: "(" curators " OR " executives ")".
void AddPeople(Items& items, const TExtTasksFilter& t, const QString& curatorField, const QString& executiveField)
{
    Items people(GetOrConnector);
    if (t.TaskCurators.HasSelection())
        people.Add(true, t.TaskCurators.BuildCondition(curatorField, false));
    if (t.TaskExecutives.HasSelection())
        people.Add(true, t.TaskExecutives.BuildCondition(executiveField, false));
    if (!people.IsEmpty())
        items.Add(true, QLatin1Char('(') + people.Text() + QLatin1Char(')'));
}

QString ExternalPart(const TExtTasksFilter& t)
{
    Items items(GetWhereOrAnd);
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
    return QStringLiteral("EXISTS(SELECT * FROM COMPL$GETDOCUMENTTASKSLIST(0,C.COMPLAINT_ID,C.DIRECT_TO_ID,3,1) P") +
           (items.IsEmpty() ? QString() : items.Text()) + QLatin1Char(')');
}

QString TaskBlock(const TExtTasksFilter& t, std::uint32_t mask)
{
    Items items(GetAndConnector);
    items.Add(t.TaskTypes >= 2 && t.TaskTypes != 15, CodeSet(QStringLiteral("DT.TASK_TYPE"), t.TaskTypes));
    items.Add(PairSet(t.TaskSubtypes), QStringLiteral("DT.TASK_SUBTYPE=") + QString::number(t.TaskSubtypes));
    items.Pick(t.TaskManagers, QStringLiteral("DT.TASK_OFFICIAL_ID"), false);
    items.Pick(t.TaskContents, QStringLiteral("DT.TASK_CONTENT"), true);
    AddTerm(items, QStringLiteral("DT.TASK_DATE"), t.TaskTerm);
    if (items.IsEmpty())
        return {};
    if ((mask & jb::DTP) != 0 && (mask & jb::DT) == 0)
        return QStringLiteral("EXISTS(SELECT * FROM EXP_TASKS_VIEW DT WHERE DT.TASK_ID=DTP.TASK_ID AND ") +
               items.Text() + QLatin1Char(')');
    return items.Text();
}

QString TaskPartBlock(const TExtTasksFilter& t, std::uint32_t mask)
{
    Items items(GetAndConnector);
    items.Add(t.AggregationLevel >= 2 && SetRestricts(t.TaskStages, 127),
              CodeSet(QStringLiteral("DTP.TASK_STAGE_TYPE"), t.TaskStages));
    items.Add(SetRestricts(t.ExecutiveTypes, 7), CodeSet(QStringLiteral("DTP.TASK_EXECUTIVE_TYPE"), t.ExecutiveTypes));
    AddPeople(items, t, QStringLiteral("DTP.CURATOR_ID"), QStringLiteral("DTP.EXECUTIVE_ID"));
    items.Add(PairSet(t.TaskDocuments), (t.TaskDocuments == 2 ? QStringLiteral("NOT ") : QString()) +
                                            QStringLiteral("EXISTS(SELECT * FROM LINKS L WHERE L.LINK_TYPE IN "
                                                           "(301,302) AND L.CHILD_TASK_PART_ID=DTP.TASK_PART_ID)"));
    AddTerm(items, QStringLiteral("DTP.EXECUTE_DATE"), t.TaskExecute);
    const bool dt = (mask & jb::DT) != 0;
    const bool dtp = (mask & jb::DTP) != 0;
    const bool g = (mask & jb::G) != 0;
    const QString guilt = (dt && !dtp) || (dtp && !g)
                              ? QStringLiteral("(SELECT IS_GUILT FROM COMPL$GETTASKEXECUTIVEGUILT(DTP.TASK_ID,"
                                               "DTP.TASK_PART_ID,DTP.TASK_EXECUTIVE_TYPE,DTP.EXECUTE_DATE,"
                                               "DTP.TASK_STAGE_TYPE))=")
                              : QStringLiteral("G.IS_GUILT=");
    items.Add(PairSet(t.TaskExpired), guilt + YesNo(t.TaskExpired));
    if (items.IsEmpty())
        return {};
    if (dt && !dtp)
        return QStringLiteral("EXISTS(SELECT * FROM EXP_TASK_PARTS_VIEW DTP WHERE DTP.TASK_ID=DT.TASK_ID AND ") +
               items.Text() + QLatin1Char(')');
    return items.Text();
}

QString InternalPart(const TExtTasksFilter& t, std::uint32_t mask)
{
    const bool joined = (mask & (jb::DT | jb::DTP)) != 0;
    Items blocks(GetAndConnector);
    const QString task = TaskBlock(t, joined ? mask : 0);
    const QString part = TaskPartBlock(t, joined ? mask : 0);
    blocks.Add(!task.isEmpty(), task);
    blocks.Add(!part.isEmpty(), part);
    if (joined) {
        // A task part without items asks only that the row has a task.
        if (blocks.IsEmpty())
            return ((mask & jb::DT) != 0 ? QStringLiteral("DT") : QStringLiteral("DTP")) +
                   QStringLiteral(".TASK_ID IS NOT NULL");
        return QLatin1Char('(') + blocks.Text() + QLatin1Char(')');
    }
    QString text = QStringLiteral("EXISTS(SELECT * FROM LINKS L LEFT JOIN EXP_TASKS_VIEW DT ON "
                                  "DT.TASK_ID=L.CHILD_TASK_ID LEFT JOIN EXP_TASK_PARTS_VIEW DTP ON "
                                  "DTP.TASK_ID=DT.TASK_ID ");
    if (PairSet(t.TaskExpired))
        text += QString::fromLatin1(kGuiltJoin);
    text += (mask & jb::CQ) != 0
                ? QStringLiteral("WHERE L.LINK_TYPE=105 AND L.PARENT_COMPL_QUESTION_ID=CQ.COMPL_QUESTION_ID ")
                : QStringLiteral("WHERE L.LINK_TYPE=104 AND L.PARENT_COMPLAINT_ID=C.COMPLAINT_ID ");
    if (!blocks.IsEmpty())
        text += QStringLiteral(" AND ") + blocks.Text();
    return text + QLatin1Char(')');
}

void AppendTasks(QString& sql, const TExtTasksFilter& t, std::uint32_t mask)
{
    if (!t.IsActive())
        return;
    if (t.AggregationLevel == 0 && SetRestricts(t.TaskStages, 127)) {
        Items stages(GetOrConnector);
        stages.Add(ExternalAsked(t.TaskTypes), CodeSet(QStringLiteral("CS.PARENT_TASK_STAGE_TYPE"), t.TaskStages));
        stages.Add(MainAsked(t.TaskSubtypes) && OwnTypesAsked(t.TaskTypes),
                   CodeSet(QStringLiteral("CS.MAIN_TASK_STAGE_TYPE"), t.TaskStages));
        stages.Add(AddAsked(t.TaskSubtypes) && OwnTypesAsked(t.TaskTypes),
                   CodeSet(QStringLiteral("CS.ADD_TASK_STAGE_TYPE"), t.TaskStages));
        if (!stages.IsEmpty())
            sql += QStringLiteral(" AND (") + stages.Text() + QLatin1Char(')');
    }
    Items parts(GetOrConnector);
    parts.Add(ExternalAsked(t.TaskTypes), ExternalPart(t));
    parts.Add(OwnTypesAsked(t.TaskTypes), InternalPart(t, mask));
    if (!parts.IsEmpty())
        sql += QStringLiteral(" AND (") + parts.Text() + QLatin1Char(')');
}

} // namespace

void AppendExtendedConditions(QString& sql, const TComplexCQFilter& filter, std::uint32_t mask)
{
    AppendAppeal(sql, filter.ComplaintsPart);
    AppendQuestions(sql, filter.QuestionsPart, filter.TasksPart, mask);
    AppendTasks(sql, filter.TasksPart, mask);
}

} // namespace rz::exportdata
