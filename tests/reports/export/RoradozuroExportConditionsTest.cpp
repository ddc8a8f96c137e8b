// The extended selection's conditions in the appeals export: in line on the joined aliases,
// inside EXISTS where the rows are not questions or tasks, dates as ISO literals, and no empty
// group ever written.
#include "ExportQueryFixture.h"

#include "platform/SysUtils.h"
#include "reports/export/RoradozuroExportConditions.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <functional>

using namespace rz::exportdata;
using exporttest::ExportGrid;

namespace {

// The conditions after the journal condition of the statement.
QString Where(ExportGrid& g)
{
    // The cut runs to the end of the statement, so anything written after the conditions would
    // show up in the comparison as well. If the journal condition were missing, indexOf() would
    // give -1 and the cut would start near the beginning, which fails the case with the statement
    // in the message.
    const QString sql = g.Query().BuildQueryText(QStringLiteral("X"), false, true, false, QString());
    const QString journal = QStringLiteral("REG_JOURNAL_ID IN(1)");
    return sql.mid(sql.indexOf(journal) + journal.size());
}

} // namespace

// The shown column decides which aliases the statement joins, and so whether a condition is
// written in line or inside EXISTS. The filter values are then the only other input of a case.
TEST(RoradozuroExportConditions, TableOfCases)
{
    struct Case {
        const char* what;
        QStringList shown;
        std::function<void(TComplexCQFilter&)> setup;
        const char* where;
    };
    const Case cases[] = {
        {"yes/no values: 1 asks yes, 2 no, 3 nothing",
         {"DECLARANT_NAME"},
         [](TComplexCQFilter& f) {
             f.ComplaintsPart.ThroughHigherOrg = 1;
             f.ComplaintsPart.Tallies = 2;
             // A 3 asks for yes and no together, which excludes nothing, so the expected text has
             // no third condition.
             f.ComplaintsPart.HighControl = 3;
         },
         " AND C.HIGHER_ORG_COUNT!=0 AND C.COMPLAINT_TALLY_NUM=0"},
        {"code sets, all codes checked add nothing",
         {"DECLARANT_NAME"},
         [](TComplexCQFilter& f) {
             f.ComplaintsPart.RoradozurOtate = 15;
             // The value is a set of bits, one for each code: 5 holds codes 0 and 2. For code 2
             // the statement computes 1 shifted by 2, that is 4, and 4 AND 5 is not 0, so the row
             // stays; code 1 gives 2 AND 5 = 0 and drops out.
             f.ComplaintsPart.DeclarantSex = 5;
             f.ComplaintsPart.ComplaintExpired = 2;
         },
         " AND CS.COMPLAINT_IS_OVERDUE=0 AND BIN_AND(BIN_SHL(1,C.DECLARANT_SEX),5)!=0"},
        {"a text selector with a quote",
         {"DECLARANT_NAME"},
         [](TComplexCQFilter& f) { f.ComplaintsPart.DeclarantNames.Selection = QStringLiteral("'О''Нейл'"); },
         " AND (  UPPER(C.DECLARANT_NAME) = UPPER('О''Нейл'))"},
        {"the correspondents with their printed check",
         {"DECLARANT_NAME"},
         [](TComplexCQFilter& f) {
             f.ComplaintsPart.HighOrganizations.Selection = QStringLiteral("4");
             // The printed check goes into the same EXISTS as the organization, so one and the
             // same correspondent row must meet both.
             f.ComplaintsPart.HighOrganizations.OtherCheck = true;
         },
         " AND (EXISTS(SELECT * FROM OBTAINING_WAYS_VIEW O WHERE O.COMPLAINT_ID=C.COMPLAINT_ID AND "
         "(  O.HIGHER_ORGANIZATION_ID = 4) AND O.IS_PRINTED=1))"},
        {"question conditions on appeal rows go into EXISTS with the question states",
         {"DECLARANT_NAME"},
         [](TComplexCQFilter& f) {
             // Appeal rows have no question joined, so the subquery brings its own CQ and QS. Both
             // conditions share one EXISTS: a single question has to be overdue and have validity
             // 0, not two different ones.
             f.QuestionsPart.QuestionExpired = 1;
             f.QuestionsPart.Validity = 2;
         },
         " AND EXISTS(SELECT * FROM EXP_COMPLAINT_QUESTIONS_VIEW CQ LEFT JOIN COMPL$GETCOMPLQUESTIONSTATES("
         "CQ.COMPL_QUESTION_ID,CQ.COMPL_QUESTION_FILLING_PHASE,CQ.FIRST_OFFICIAL_DATE,CQ.DESIRED_CONSIDERATION_DATE,"
         "CQ.MAIN_CLOSE_DATE,CQ.AC_CLOSE_DATE) QS ON 1=1 WHERE CQ.COMPLAINT_ID=C.COMPLAINT_ID  AND "
         "QS.COMPL_QUESTION_IS_OVERDUE=1 AND CQ.VALIDITY=0)"},
        {"question conditions on question rows are written in line",
         {"COMPL_QUESTION_NUM"},
         [](TComplexCQFilter& f) {
             // The question number column already joins CQ, so the condition can use that alias
             // directly and tests the very question of the row.
             f.QuestionsPart.ConsiderationResult.Selection = QStringLiteral("2");
             f.QuestionsPart.ConsiderationResult.OtherCheck = true;
         },
         " AND (  CQ.FINAL_CONSIDERATION_RESULT_ID = 2)"},
        {"question stages of external tasks only leave no empty group",
         {"COMPL_QUESTION_NUM"},
         [](TComplexCQFilter& f) {
             // Stages 3 hold codes 0 and 1. Task type 1 alone leaves only the external tasks, so
             // no OR and no empty brackets may follow their EXISTS.
             f.TasksPart.TaskStages = 3;
             f.TasksPart.AggregationLevel = 1;
             f.TasksPart.TaskTypes = 1;
         },
         " AND (EXISTS(SELECT * FROM COMPL$GETDOCUMENTTASKSLIST(0,C.COMPLAINT_ID,C.DIRECT_TO_ID,3,1) P WHERE "
         "BIN_AND(BIN_SHL(1,P.TASK_STAGE_TYPE),3)!=0))"},
        {"a task term alone tests the external and the own tasks",
         {"DECLARANT_NAME"},
         [](TComplexCQFilter& f) {
             // With no task type chosen both sources are asked. The outer brackets keep the OR
             // from swallowing the AND conditions before it.
             f.TasksPart.TaskTerm.StartTerm = DateTimeFromQDateTime(QDateTime(QDate(2026, 2, 3), QTime(8, 15)));
         },
         " AND (EXISTS(SELECT * FROM COMPL$GETDOCUMENTTASKSLIST(0,C.COMPLAINT_ID,C.DIRECT_TO_ID,3,1) P WHERE "
         "P.TASK_DATE>='2026-02-03 08:15:00') OR EXISTS(SELECT * FROM LINKS L LEFT JOIN EXP_TASKS_VIEW DT ON "
         "DT.TASK_ID=L.CHILD_TASK_ID LEFT JOIN EXP_TASK_PARTS_VIEW DTP ON DTP.TASK_ID=DT.TASK_ID WHERE "
         "L.LINK_TYPE=104 AND L.PARENT_COMPLAINT_ID=C.COMPLAINT_ID  AND DT.TASK_DATE>='2026-02-03 08:15:00'))"},
        {"external tasks only: no internal part",
         {"DECLARANT_NAME"},
         [](TComplexCQFilter& f) {
             f.TasksPart.TaskTypes = 1;
             // The value 2 asks for tasks without linked documents. A row with no part number is
             // matched by a link to its task, while a row with one needs a link to that very part.
             f.TasksPart.TaskDocuments = 2;
         },
         " AND (EXISTS(SELECT * FROM COMPL$GETDOCUMENTTASKSLIST(0,C.COMPLAINT_ID,C.DIRECT_TO_ID,3,1) P WHERE NOT "
         "EXISTS(SELECT * FROM LINKS L WHERE L.LINK_TYPE IN (301,302) AND L.CHILD_TASK_ID=P.TASK_ID AND "
         "(P.TASK_PART_ID IS NULL OR L.CHILD_TASK_PART_ID=P.TASK_PART_ID))))"},
        {"an inline task part without items asks only for a task",
         {"TASK_DATE"},
         [](TComplexCQFilter& f) {
             // 127 has all seven stage bits set and so restricts nothing. What remains is the
             // question whether there is a task at all, asked of the external source and of the
             // joined DT.
             f.TasksPart.TaskStages = 127;
             f.TasksPart.AggregationLevel = 0;
         },
         " AND (EXISTS(SELECT * FROM COMPL$GETDOCUMENTTASKSLIST(0,C.COMPLAINT_ID,C.DIRECT_TO_ID,3,1) P) OR "
         "DT.TASK_ID IS NOT NULL)"},
        {"joined parts without tasks: the task block looks its task up, the guilt is computed",
         {"TASK_EXECUTIVE_NAME"},
         [](TComplexCQFilter& f) {
             // Only DTP is joined here, so the task type, a column of DT, needs a lookup by
             // TASK_ID. Type set 4 holds code 2 and lacks bit 1, so the external source is not
             // asked.
             f.TasksPart.TaskTypes = 4;
             f.TasksPart.TaskExpired = 1;
         },
         " AND ((EXISTS(SELECT * FROM EXP_TASKS_VIEW DT WHERE DT.TASK_ID=DTP.TASK_ID AND "
         "BIN_AND(BIN_SHL(1,DT.TASK_TYPE),4)!=0) AND (SELECT IS_GUILT FROM COMPL$GETTASKEXECUTIVEGUILT(DTP.TASK_ID,"
         "DTP.TASK_PART_ID,DTP.TASK_EXECUTIVE_TYPE,DTP.EXECUTE_DATE,DTP.TASK_STAGE_TYPE))=1))"},
        {"joined tasks without parts: the part block is a subquery over the parts",
         {"TASK_DATE"},
         [](TComplexCQFilter& f) {
             // The curator and executive selections are alternatives, joined by OR, but the
             // executive type must hold for the same part, which is why all three stand in one
             // EXISTS.
             f.TasksPart.TaskTypes = 2;
             f.TasksPart.ExecutiveTypes = 1;
             f.TasksPart.TaskCurators.Selection = QStringLiteral("5");
             f.TasksPart.TaskExecutives.Selection = QStringLiteral("6");
         },
         " AND ((BIN_AND(BIN_SHL(1,DT.TASK_TYPE),2)!=0 AND EXISTS(SELECT * FROM EXP_TASK_PARTS_VIEW DTP WHERE "
         "DTP.TASK_ID=DT.TASK_ID AND BIN_AND(BIN_SHL(1,DTP.TASK_EXECUTIVE_TYPE),1)!=0 AND ((  DTP.CURATOR_ID = 5) OR "
         "(  DTP.EXECUTIVE_ID = 6)))))"},
    };
    for (const Case& c : cases) {
        // A new grid for each case keeps filter values and shown columns from leaking into the
        // next one.
        ExportGrid g;
        g.Show(c.shown);
        if (c.setup)
            c.setup(g.filter.ExtendedFilter);
        // The match is exact, down to double spaces, so a change in how the conditions are spaced
        // also needs new expected texts.
        EXPECT_EQ(Where(g).toStdString(), std::string(c.where)) << c.what;
    }
}
