#include "reports/export/RoradozuroExportQuery.h"

#include "filters/Localfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "platform/SysUtils.h"
#include "reports/export/ExportConditionItems.h"
#include "reports/export/ExportTaskConditions.h"
#include "reports/export/RoradozuroExportConditions.h"

#include <QDateTime>

namespace rz::exportdata {

int IntegerParam(const TDBExtGridColumn* column, const char* name, int defaultValue)
{
    if (!column)
        return defaultValue;
    const QVariant value = column->DynProps.value(QString::fromLatin1(name));
    if (!value.isValid() || value.isNull())
        return defaultValue;
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : defaultValue;
}

std::optional<int> GroupIdParam(const TDBExtGridColumn* column)
{
    const QVariant value = column ? column->DynProps.value(QStringLiteral("GroupId")) : QVariant();
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

QString SqlDateLiteral(double date, bool withTime)
{
    const QDateTime moment = DateTimeToQDateTime(date);
    return QLatin1Char('\'') +
           moment.toString(withTime ? QStringLiteral("yyyy-MM-dd HH:mm:ss") : QStringLiteral("yyyy-MM-dd")) +
           QLatin1Char('\'');
}

namespace {

// An additional property bound to a task brings the tasks, one bound to a question the questions.
const ExportStatement::TPropertyBits kPropertyBits{jb::PropertyBits, jb::DT, jb::CQ};

} // namespace

std::optional<TGroupingSessionField> GroupingSessionField(int session)
{
    switch (session) {
    case 0: return TGroupingSessionField{"C.DECLARANT_CATEGORY_ID", jb::C};
    case 1: return TGroupingSessionField{"C.DIRECT_TO_ID", jb::C};
    case 2: return TGroupingSessionField{"DTP.EXECUTIVE_ID", jb::DTP};
    case 4: return TGroupingSessionField{"C.ADMIN_UNIT_ID", jb::C};
    case 5: return TGroupingSessionField{"CQ.QUESTION_ID", jb::CQ};
    case 6: return TGroupingSessionField{"FH.CORR_ID", jb::FH};
    case 101: return TGroupingSessionField{"C.OBTAIN_TYPE_ID", jb::C};
    case 102: return TGroupingSessionField{"C.CLASSIFY_ID", jb::C};
    case 103: return TGroupingSessionField{"CQ.ADD_CQ_CLASSIFY_ID", jb::CQ};
    case 104: return TGroupingSessionField{"C.DECLARANT_SOCIAL_STATUS_ID", jb::C};
    case 105: return TGroupingSessionField{"CQ.COMPL_CONTROL_TYPE_ID", jb::CQ};
    case 106: return TGroupingSessionField{"CQ.CONSIDERATION_RESULT_ID", jb::CQ};
    default: return std::nullopt;
    }
}

RoradozuroExportQuery::RoradozuroExportQuery(TDBExtGrid& grid, const QHash<QString, std::uint32_t>& tags,
                                             const TComplDataExportFilter& filter)
    : ExportStatement(grid, tags), filter_(filter)
{
}

std::uint32_t RoradozuroExportQuery::NormaliseJoinMask(std::uint32_t mask, const TComplDataExportFilter& filter)
{
    const TExtTasksFilter& t = filter.ExtendedFilter.TasksPart;
    const TExtComplQuestionsFilter& q = filter.ExtendedFilter.QuestionsPart;
    const auto noLevel = [&] { return !Has(mask, jb::C | jb::CQ); };
    if (Has(mask, jb::G | jb::EC))
        mask |= jb::DTP;
    if (Has(mask, jb::OC))
        mask |= jb::C;
    if (Has(mask, jb::HC))
        mask |= jb::FH;
    if (Has(mask, jb::QC | jb::QS))
        mask |= jb::CQ;
    if (Has(mask, jb::AC | jb::O | jb::CS) && !Has(mask, jb::C))
        mask |= jb::C;
    if (Has(mask, jb::FH) && noLevel())
        mask |= jb::C;
    // The tasks, their parts and the lists of their people read the question's links when no
    // level is chosen: the main view is then the questions view.
    if (Has(mask, jb::DT | jb::DTP | jb::ML | jb::EL) && noLevel())
        mask |= jb::CQ;
    if (Has(mask, jb::FHL) && noLevel())
        mask |= jb::C;
    if (Has(mask, jb::CQ) && ((t.TaskStages != 0 && t.AggregationLevel == 1) ||
                              (q.QuestionExpired != 0 && q.QuestionExpired != 3)))
        mask |= jb::QS;
    return mask;
}

std::uint32_t RoradozuroExportQuery::ComputeJoinMask()
{
    // A question's property reads the questions view.
    std::uint32_t mask = ColumnsJoinMask(true, kPropertyBits);
    const TComplexCQFilter& ext = filter_.ExtendedFilter;
    const TExtTasksFilter& t = ext.TasksPart;
    const bool anyDate = DateSet(filter_.Registration.StartTerm) || DateSet(filter_.Registration.StopTerm) ||
                         DateSet(filter_.Consideration.StartTerm) || DateSet(filter_.Consideration.StopTerm);
    if (anyDate || ext.ComplaintsPart.IsActive() || (t.IsActive() && (t.TaskTypes == 0 || (t.TaskTypes & 1) != 0)))
        mask |= jb::C;
    const std::int32_t expired = ext.ComplaintsPart.ComplaintExpired;
    if (DateSet(filter_.Consideration.StartTerm) || DateSet(filter_.Consideration.StopTerm) ||
        (expired != 0 && expired != 3) || (t.TaskStages != 0 && t.AggregationLevel == 0))
        mask |= jb::CS;
    if (Has(mask, jb::AnalysisBits))
        RefreshAnalysisGroupColumns(mask);
    return NormaliseJoinMask(mask, filter_);
}

std::uint32_t RoradozuroExportQuery::AnalysisJoinMask()
{
    std::uint32_t mask =
        jb::C | jb::CS | jb::O | jb::FH | jb::OC | jb::HC | jb::AC | ColumnsJoinMask(false, kPropertyBits);
    if (Has(mask, jb::AnalysisBits))
        RefreshAnalysisGroupColumns(mask);
    mask &= ~(jb::FHL | jb::ML | jb::EL | jb::QL);
    if (Has(mask, jb::G | jb::EC))
        mask |= jb::DTP;
    if (Has(mask, jb::DTP))
        mask |= jb::DT | jb::G | jb::EC;
    if (Has(mask, jb::QC | jb::QS))
        mask |= jb::CQ;
    if (Has(mask, jb::CQ))
        mask |= jb::QC | jb::QS;
    return mask;
}

void RoradozuroExportQuery::RefreshAnalysisGroupColumns(std::uint32_t& mask)
{
    if (!ReadGroupPack)
        return;
    const TDBExtGridColumns& columns = grid_.Columns();
    for (int i = 0; i < columns.Count(); ++i) {
        TDBExtGridColumn* column = columns[i];
        if (!column->Visible() || !Has(ColumnTag(column), jb::AnalysisBits))
            continue;
        const std::optional<int> groupId = GroupIdParam(column);
        if (!groupId)
            continue;
        std::optional<TGroupPackInfo> pack;
        try {
            pack = ReadGroupPack(*groupId);
        } catch (...) {
            if (OnGroupPackError)
                OnGroupPackError();
            return;
        }
        if (!pack) {
            column->DynProps.insert(QStringLiteral("GroupId"), QVariant());
            column->DynProps.insert(QStringLiteral("GroupName"), QVariant());
            column->DynProps.insert(QStringLiteral("GroupingSection"), QVariant());
            continue;
        }
        column->DynProps.insert(QStringLiteral("GroupName"), pack->Name);
        column->DynProps.insert(QStringLiteral("GroupingSection"), pack->Session);
        if (const std::optional<TGroupingSessionField> field = GroupingSessionField(pack->Session))
            mask |= field->Bit;
    }
}

QString RoradozuroExportQuery::BuildAnalysisGroupJoin(const QString& fieldName) const
{
    const TDBExtGridColumn* column = grid_.FindColumn(fieldName);
    if (!column)
        return {};
    const std::optional<int> groupId = GroupIdParam(column);
    const QVariant session = column->DynProps.value(QStringLiteral("GroupingSection"));
    bool sessionOk = false;
    const int sessionNo = session.isNull() ? -1 : session.toString().toInt(&sessionOk);
    QString sql = QStringLiteral("LEFT JOIN COMPL$GETANALYSISGROUPNAME(");
    const std::optional<TGroupingSessionField> field =
        sessionOk ? GroupingSessionField(sessionNo) : std::optional<TGroupingSessionField>();
    // A session the export cannot group by names no field: the row falls into no group.
    if (!groupId || !sessionOk)
        sql += QStringLiteral("NULL,NULL");
    else
        sql += QString::number(*groupId) + QLatin1Char(',') +
               (field ? QString::fromLatin1(field->Field) : QStringLiteral("NULL"));
    sql += QLatin1Char(',') + QString::number(IntegerParam(column, "GroupingLevel", -1));
    const QString unknown = column->DynProps.value(QStringLiteral("UnknownGroupName")).toString();
    sql += unknown.isEmpty() ? QStringLiteral(",NULL") : QLatin1Char(',') + QuoteSearchText(unknown, TSqlTrimMode::None);
    return sql + QStringLiteral(") ") + column->FieldName + QStringLiteral(" ON 1=1 ");
}

QString RoradozuroExportQuery::BuildAddPropertyColumnJoin(const QString& fieldName, std::uint32_t mask) const
{
    const bool c = Has(mask, jb::C);
    return PropertyColumnJoin(fieldName, {{1, c ? "C.REG_JOURNAL_ID" : "CQ.REG_JOURNAL_ID", c ? "C.COMPLAINT_ID" : "CQ.COMPLAINT_ID"},
                                          {2, "CQ.REG_JOURNAL_ID", "CQ.COMPL_QUESTION_ID"},
                                          {6, "DT.REG_JOURNAL_ID", "DT.TASK_ID"}});
}

QString RoradozuroExportQuery::BuildQueryText(const QString& fields, bool withOrder, bool applyFilters, bool allJoins,
                                              const QString& extraCondition)
{
    const std::uint32_t mask = allJoins ? StoredJoinMask : ComputeJoinMask();
    const bool c = Has(mask, jb::C);
    const bool cq = Has(mask, jb::CQ);
    const QString level = c ? QStringLiteral("C.COMPLAINT_ID") : QStringLiteral("CQ.COMPLAINT_ID");
    const QString links = cq ? QStringLiteral("105 AND L.PARENT_COMPL_QUESTION_ID=CQ.COMPL_QUESTION_ID")
                             : QStringLiteral("104 AND L.PARENT_COMPLAINT_ID=C.COMPLAINT_ID");

    QString sql = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ");
    sql += c ? QStringLiteral("EXP_RORADOZURO_VIEW C ") : QStringLiteral("EXP_COMPLAINT_QUESTIONS_VIEW CQ ");
    if (c && cq)
        sql += QStringLiteral("LEFT JOIN EXP_COMPLAINT_QUESTIONS_VIEW CQ ON CQ.COMPLAINT_ID=C.COMPLAINT_ID ");
    if (Has(mask, jb::CS))
        sql += QStringLiteral("LEFT JOIN COMPL$GETRORADOZUROTATES(C") + (c ? QString() : QStringLiteral("Q")) +
               QStringLiteral(".COMPLAINT_ID) CS ON 1=1 ");
    if (Has(mask, jb::QS))
        sql += QString::fromLatin1(kQuestionStatesJoin);
    if (Has(mask, jb::O))
        sql += QStringLiteral("LEFT JOIN EXP_OFFICIALS_VIEW O ON O.OFFICIAL_ID=C.DIRECT_TO_ID ");
    if (Has(mask, jb::FH))
        sql += QStringLiteral("LEFT JOIN COMPL$GETLASTHORGDOCINFO(") + level + QStringLiteral(") FH ON 1=1 ");
    if (Has(mask, jb::FHL))
        sql += QStringLiteral("LEFT JOIN COMPL$GETHIGHORGSDOCLIST(") + level + QStringLiteral(") FHL ON 1=1 ");
    // The lists of people are read by the question when the questions are joined.
    const char* const listKeys = cq ? "NULL,CQ.COMPL_QUESTION_ID," : "C.COMPLAINT_ID,NULL,";
    if (Has(mask, jb::ML))
        sql += ListJoin("COMPL$GETCQTASKMANAGERSLIST", listKeys, "MANAGERS_LIST", kManagersListDefault, "ML");
    if (Has(mask, jb::EL))
        sql += ListJoin("COMPL$GETCQEXECUTIVESLIST", listKeys, "EXECUTIVES_LIST", kExecutivesListDefault, "EL");
    if (Has(mask, jb::DT))
        sql += QStringLiteral("LEFT JOIN LINKS L ON L.LINK_TYPE=") + links +
               QStringLiteral(" LEFT JOIN EXP_TASKS_VIEW DT ON DT.TASK_ID=L.CHILD_TASK_ID ");
    if (Has(mask, jb::DTP))
        sql += Has(mask, jb::DT) ? QStringLiteral(" LEFT JOIN EXP_TASK_PARTS_VIEW DTP ON DTP.TASK_ID=DT.TASK_ID ")
                                 : QStringLiteral("LEFT JOIN LINKS L ON L.LINK_TYPE=") + links +
                                       QStringLiteral(" LEFT JOIN EXP_TASK_PARTS_VIEW DTP ON DTP.TASK_ID=L.CHILD_TASK_ID ");
    if (Has(mask, jb::G))
        sql += QString::fromLatin1(kGuiltJoin);
    if (Has(mask, jb::QL))
        sql += QStringLiteral("LEFT JOIN COMPL$GETCOMPLAINTQUESTIONSLIST(") + level + QStringLiteral(") QL ON 1=1 ");
    if (Has(mask, jb::QC))
        sql += CategoryLevelJoin(grid_, "CQ.QUESTION_CATEGORY_ID,", "QUESTION_CATEGORY_NAME", "QC");
    if (Has(mask, jb::EC))
        sql += CategoryLevelJoin(grid_, "DTP.TASK_EXECUTIVE_CATEGORY_ID,", "TASK_EXECUTIVE_CATEGORY_NAME", "EC");
    if (Has(mask, jb::OC))
        sql += CategoryLevelJoin(grid_, "C.DIRECT_TO_CATEGORY_ID,", "OFFICIAL_CATEGORY_NAME", "OC");
    if (Has(mask, jb::HC))
        sql += CategoryLevelJoin(grid_, "FH.CORR_CATEGORY_ID,", "CORR_CATEGORY_NAME", "HC");
    if (Has(mask, jb::AC))
        sql += CategoryLevelJoin(grid_, "C.ADMIN_UNIT_CATEGORY_ID,", "ADMIN_UNIT_CATEGORY_NAME", "AC");
    static const char* const analysis[] = {"AN01", "AN02", "AN03"};
    for (int k = 0; k < 3; ++k)
        if (Has(mask, jb::AN01 << k))
            sql += BuildAnalysisGroupJoin(QString::fromLatin1(analysis[k]));
    for (int k = 0; k < 5; ++k)
        if (Has(mask, jb::AP1 << k))
            sql += BuildAddPropertyColumnJoin(QStringLiteral("AP%1").arg(k + 1), mask);

    bool where = false;
    if (applyFilters) {
        const QString journals = IntegerListText(Journals);
        sql += GetWhereOrAnd(where) + (c ? QStringLiteral("C") : QStringLiteral("CQ")) +
               QStringLiteral(".REG_JOURNAL_ID IN(") + (journals.isEmpty() ? QStringLiteral("0") : journals) +
               QLatin1Char(')');
        const TTerm& reg = filter_.Registration;
        const TTerm& cons = filter_.Consideration;
        const bool anyDate = DateSet(reg.StartTerm) || DateSet(reg.StopTerm) || DateSet(cons.StartTerm) ||
                             DateSet(cons.StopTerm);
        if (anyDate || filter_.ExtendedFilter.IsActive()) {
            if (DateSet(reg.StartTerm))
                sql += GetWhereOrAnd(where) + QStringLiteral("C.COMPLAINT_DATE>=") + SqlDateLiteral(reg.StartTerm, false);
            if (DateSet(reg.StopTerm))
                sql += GetWhereOrAnd(where) + QStringLiteral("C.COMPLAINT_DATE<") + SqlDateLiteral(reg.StopTerm, false);
            if (DateSet(cons.StartTerm))
                sql += GetWhereOrAnd(where) + QStringLiteral("CS.FIRST_CONSIDERATION_DATE>=") +
                       SqlDateLiteral(cons.StartTerm, false);
            if (DateSet(cons.StopTerm))
                sql += GetWhereOrAnd(where) + QStringLiteral("CS.FIRST_CONSIDERATION_DATE<") +
                       SqlDateLiteral(cons.StopTerm, false);
            AppendExtendedConditions(sql, filter_.ExtendedFilter, mask);
        }
    }
    AppendEnd(sql, where, extraCondition, withOrder);
    return sql;
}

} // namespace rz::exportdata
