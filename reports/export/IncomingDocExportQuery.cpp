/*
 * Builds the SELECT text of the export from the columns in use and the window's filter.
 * BuildQueryText first settles a join mask, then adds joins in order of dependence: documents,
 * links, tasks, parts and what hangs on the parts. It hands the same mask to appendConditions, so
 * the conditions know which aliases exist. Joins needed by the filter alone are tested beside the
 * mask, so a condition on another alias needs a matching join test.
 */
#include "reports/export/IncomingDocExportQuery.h"

#include "filters/Localfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "reports/export/ExportConditionItems.h"
#include "reports/export/ExportTaskConditions.h"

namespace rz::exportdata {

namespace {

// The task conditions ask for the documents' aggregate states of their own (SS) or external
// (PS) tasks.
bool TasksByDocument(const TExtTasksFilter& t) { return t.IsActive() && t.AggregationLevel == 0; }

QString StatesJoin(int kind, const char* alias)
{
    // The document's columns are passed as arguments, which already ties the procedure's rows to
    // the document; ON 1=1 only completes the LEFT JOIN. Kind 0 gives the states of own tasks and
    // 1 those of external ones.
    return QStringLiteral(" LEFT JOIN WF$GETINCOMINGDOCSTATES(D.INCOMING_DOC_ID,D.FIRST_OFFICIAL_DATE,"
                          "D.DESIRED_CONSIDERATION_DATE,D.DOC_STATE,D.CLOSE_DATE,") +
           QString::number(kind) + QStringLiteral(") ") + QString::fromLatin1(alias) + QStringLiteral(" ON 1=1");
}

const char* const kDocumentKey = "D.INCOMING_DOC_ID,";

// Tasks and parts both reach the document through L. BuildQueryText adds this text once, with the
// tasks if they are joined and otherwise with the parts, because a second copy would define the
// alias twice.
const char* const kLinks = "LEFT JOIN LINKS L ON L.LINK_TYPE=103 AND L.PARENT_INCOMING_DOC_ID=D.INCOMING_DOC_ID ";

} // namespace

// Only a reference to the filter is kept: it must outlive this object, and later changes to it
// show in the next statement built.
IncomingDocExportQuery::IncomingDocExportQuery(TDBExtGrid& grid, const QHash<QString, std::uint32_t>& tags,
                                               const TIncomingDataExportFilter& filter)
    : ExportStatement(grid, tags), filter_(filter)
{
}

std::uint32_t IncomingDocExportQuery::ComputeJoinMask() const
{
    return ib::D | ColumnsJoinMask(true, {ib::PropertyBits, ib::DT, 0});
}

// The shown columns only; a shown property of tasks reads the task alias, so it brings the tasks.
std::uint32_t IncomingDocExportQuery::AnalysisJoinMask() const
{
    return ib::D | ColumnsJoinMask(false, {ib::PropertyBits, ib::DT, 0});
}

QString IncomingDocExportQuery::BuildAddPropertyColumnJoin(const QString& fieldName) const
{
    // The numbers 3 and 6 are the bits set in the 72 of kIncomingDocPropertyMasks (8 + 64). The
    // second source reads DT, which is why the join masks are given ib::DT to add.
    return PropertyColumnJoin(fieldName, {{3, "D.REG_JOURNAL_ID", "D.INCOMING_DOC_ID"}, {6, "DT.REG_JOURNAL_ID", "DT.TASK_ID"}});
}

QString IncomingDocExportQuery::BuildQueryText(const QString& fields, bool withOrder, bool applyFilters,
                                               bool allJoins, const QString& extraCondition) const
{
    const std::uint32_t mask = allJoins ? StoredJoinMask : ComputeJoinMask();
    const TExtTasksFilter& t = filter_.ExtendedFilter.TasksPart;
    const bool byDocument = TasksByDocument(t);

    QString sql = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM EXP_INCOMING_DOCUMENTS_VIEW D ");
    if (Has(mask, ib::DC))
        sql += CategoryLevelJoin(grid_, "D.DOC_TYPE_CATEGORY_ID,", "DOC_TYPE_CATEGORY_NAME", "DC");
    if (Has(mask, ib::NC))
        sql += CategoryLevelJoin(grid_, "D.NOMENCLATURE_CATEGORY_ID,", "NOMENCLATURE_CATEGORY_NAME", "NC");
    // The filter can need the own states without any SS column: an execution date tests
    // SS.CONSIDERATION_DATE, and a stage filter at document level tests SS.TASK_STAGE_TYPE.
    if (Has(mask, ib::SS) || DateSet(filter_.Execution.StartTerm) || DateSet(filter_.Execution.StopTerm) ||
        (byDocument && OwnTypesAsked(t.TaskTypes)))
        sql += StatesJoin(0, "SS");
    if (Has(mask, ib::PS) || (byDocument && ExternalAsked(t.TaskTypes)))
        sql += StatesJoin(1, "PS");
    if (Has(mask, ib::DML))
        sql += ListJoin("WF$GETINCDOCTASKMANAGERSLIST", kDocumentKey, "DOC_MANAGERS_LIST", kIncomingManagersListDefault,
                        "DML");
    if (Has(mask, ib::DEL))
        sql += ListJoin("WF$GETINCDOCEXECUTIVESLIST", kDocumentKey, "DOC_EXECUTIVES_LIST",
                        kIncomingExecutivesListDefault, "DEL");
    const bool tasks = Has(mask, ib::DT);
    // The category joins on a column of DTP and the guilt flag reads DTP.TASK_PART_ID, so either
    // brings the parts. With IS_GUILT alone the mask is 0x801: tasks is false and the parts hang
    // directly on L.CHILD_TASK_ID.
    const bool parts = Has(mask, ib::DTP | ib::EC | ib::G);
    if (tasks)
        sql += QString::fromLatin1(kLinks) + QStringLiteral("LEFT JOIN EXP_TASKS_VIEW DT ON DT.TASK_ID=L.CHILD_TASK_ID ");
    if (parts)
        sql += tasks ? QStringLiteral("LEFT JOIN EXP_TASK_PARTS_VIEW DTP ON DTP.TASK_ID=DT.TASK_ID ")
                     : QString::fromLatin1(kLinks) +
                           QStringLiteral("LEFT JOIN EXP_TASK_PARTS_VIEW DTP ON DTP.TASK_ID=L.CHILD_TASK_ID ");
    if (Has(mask, ib::EC | ib::G))
        sql += CategoryLevelJoin(grid_, "DTP.TASK_EXECUTIVE_CATEGORY_ID,", "TASK_EXECUTIVE_CATEGORY_NAME", "EC");
    if (Has(mask, ib::G))
        sql += QString::fromLatin1(kGuiltJoin);
    // These follow the task join because a task property refers to DT. For k = 2 the bit is
    // 0x4000, that of AP3.
    for (int k = 0; k < 5; ++k)
        if (Has(mask, ib::AP1 << k))
            sql += BuildAddPropertyColumnJoin(QStringLiteral("AP%1").arg(k + 1));

    // One flag serves the whole statement: the first condition opens with WHERE and the later
    // ones, including those from AppendEnd, go on with AND.
    bool where = false;
    if (applyFilters)
        appendConditions(sql, where, mask);
    AppendEnd(sql, where, extraCondition, withOrder);
    return sql;
}

void IncomingDocExportQuery::appendConditions(QString& sql, bool& where, std::uint32_t mask) const
{
    const QString journals = IntegerListText(Journals);
    if (journals.isEmpty())
        sql += GetWhereOrAnd(where) + QStringLiteral("D.REG_JOURNAL_ID IS NULL");
    else
        sql += AddInCondition(GetWhereOrAnd, where, QStringLiteral("D.REG_JOURNAL_ID"), journals);

    const TTerm& reg = filter_.Registration;
    const TTerm& exec = filter_.Execution;
    const TComplexIncDocFilter& extended = filter_.ExtendedFilter;
    const bool anyDate =
        DateSet(reg.StartTerm) || DateSet(reg.StopTerm) || DateSet(exec.StartTerm) || DateSet(exec.StopTerm);
    if (!anyDate && !extended.IsActive())
        return;
    // The connector of the statement goes on from the journal condition.
    const auto add = [&](bool when, const QString& item) {
        if (when)
            sql += GetWhereOrAnd(where) + item;
    };
    add(DateSet(reg.StartTerm), QStringLiteral("D.INCOMING_DOC_DATE>=") + SqlDateLiteral(reg.StartTerm, false));
    // The stop is exclusive and the column carries a time: a stop of 2024-02-01 keeps a document
    // registered on 31 January at 23:50 and drops one from midnight on.
    add(DateSet(reg.StopTerm), QStringLiteral("D.INCOMING_DOC_DATE<") + SqlDateLiteral(reg.StopTerm, false));
    add(DateSet(exec.StartTerm), QStringLiteral("SS.CONSIDERATION_DATE>=") + SqlDateLiteral(exec.StartTerm, false));
    add(DateSet(exec.StopTerm), QStringLiteral("SS.CONSIDERATION_DATE<") + SqlDateLiteral(exec.StopTerm, false));
    if (!extended.IsActive())
        return;

    const TExtIncomeDocFilter& d = extended.DocsPart;
    if (d.IsActive()) {
        sql += d.DocTypes.GetCondition(GetWhereOrAnd, where, QStringLiteral("D.DOC_TYPE_ID"), false);
        sql += d.NomenclatureTypes.GetCondition(GetWhereOrAnd, where, QStringLiteral("D.NOMENCLATURE_ID"), false);
        sql += d.AddClassifications.GetCondition(GetWhereOrAnd, where, QStringLiteral("D.ADD_INCOMING_DOC_CLASSIFY_ID"),
                                                 false);
        sql += d.ObtainingTypes.GetCondition(GetWhereOrAnd, where, QStringLiteral("D.OBTAIN_TYPE_ID"), false);
        sql += d.DirectTo.GetCondition(GetWhereOrAnd, where, QStringLiteral("D.DIRECT_TO"), true);
        sql += d.DocContent.GetCondition(GetWhereOrAnd, where, QStringLiteral("D.DOC_CONTENT"), true);
        if (d.Correspondents.HasSelection() || d.Addresses.HasSelection()) {
            // The flag starts as true because the subquery already has its WHERE, so both
            // conditions join with AND. Kept in one EXISTS, correspondent and address must match
            // in the same row of O.
            bool own = true;
            sql += GetWhereOrAnd(where) +
                   QStringLiteral("EXISTS(SELECT * FROM OBTAINING_WAYS_VIEW O WHERE O.INCOMING_DOC_ID=D.INCOMING_DOC_ID");
            sql += d.Correspondents.GetCondition(GetAndConnector, own, QStringLiteral("O.HIGHER_ORG_FULL_NAME"), true);
            sql += d.Addresses.GetCondition(GetAndConnector, own, QStringLiteral("O.ADDRESS"), true);
            sql += QLatin1Char(')');
        }
        add(PairSet(d.ControlType), QStringLiteral("D.DOC_CONTROL_TYPE=") + YesNo(d.ControlType));
        add(PairSet(d.VenalityInfo), QStringLiteral("D.VENALITY_INFO=") + YesNo(d.VenalityInfo));
        add(DateSet(d.Closed.StartTerm), DateItem(QStringLiteral("D.CLOSE_DATE"), ">=", d.Closed.StartTerm));
        add(DateSet(d.Closed.StopTerm), DateItem(QStringLiteral("D.CLOSE_DATE"), "<", d.Closed.StopTerm));
        // A closing date asks for closed documents whatever states are checked.
        const int states = DateSet(d.Closed.StartTerm) || DateSet(d.Closed.StopTerm) ? 4 : d.DocumentState;
        // The 4 is 1 << 2, the bit of state 2, closed. With no closing date and no state checked
        // the set is 0 and nothing is added.
        add(states != 0, CodeSet(QStringLiteral("D.DOC_STATE"), states));
    }

    const TExtTasksFilter& t = extended.TasksPart;
    if (!t.IsActive())
        return;
    // 127 has the bits of all seven stages, 0 to 6, and such a full set restricts nothing. The two
    // tests are alternatives, so they are joined by OR and need the parentheses among the AND
    // conditions around them.
    if (t.AggregationLevel == 0 && SetRestricts(t.TaskStages, 127)) {
        TConditionItems stages(GetOrConnector);
        stages.Add(ExternalAsked(t.TaskTypes), CodeSet(QStringLiteral("PS.TASK_STAGE_TYPE"), t.TaskStages));
        stages.Add(OwnTypesAsked(t.TaskTypes), CodeSet(QStringLiteral("SS.TASK_STAGE_TYPE"), t.TaskStages));
        add(!stages.IsEmpty(), QLatin1Char('(') + stages.Text() + QLatin1Char(')'));
    }
    TTaskConditionsScope scope;
    scope.ExternalTasks = QStringLiteral("COMPL$GETDOCUMENTTASKSLIST(2,D.INCOMING_DOC_ID,D.FIRST_OFFICIAL_ID,3,1) P");
    // This repeats the condition of kLinks and has to change together with it.
    scope.OwnLinks = QStringLiteral("L.LINK_TYPE=103 AND L.PARENT_INCOMING_DOC_ID=D.INCOMING_DOC_ID");
    scope.PartStagesLevel = 1;
    // These must use the same bit tests as BuildQueryText, since they tell the task conditions
    // which of the aliases DT, DTP and G the statement really has.
    scope.JoinsTasks = Has(mask, ib::DT);
    scope.JoinsParts = Has(mask, ib::DTP | ib::EC | ib::G);
    scope.JoinsGuilt = Has(mask, ib::G);
    scope.GuiltExists = true;
    const QString tasks = TaskGroupCondition(t, scope);
    add(!tasks.isEmpty(), tasks);
}

} // namespace rz::exportdata
