/*
 * Checks the SQL that ComplaintsRegisterQuery builds for the appeals, questions and tasks lists,
 * both by pieces of its text and by running it on the schema database. The first fixture seeds one
 * appeal with its question, document and task; a test changes the filter or the query's public
 * fields, calls build() and counts the rows that come back. The query reads the filter it was
 * constructed with, so a change to filter_ shows in the next build, and the journal list must be
 * set first, as an empty one matches nothing. The second fixture seeds sixty appeals and compares
 * sorted lists with and without their indexes.
 */
#include "appeals/register/ComplaintsRegisterQuery.h"

#include "filters/Localfilters.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBQuery.h"
#include "platform/IBParam.h"
#include "properties/AddPropertyColumns.h"
#include "registers/GroupedRowsCheck.h"
#include "support/AppealRows.h"
#include "support/RegisterQueryFixture.h"
#include "support/SchemaTestDatabase.h"
#include "support/ListOrdersFixture.h"
#include "support/StatementParts.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace dbtest;

namespace {

// The caller supplies the select list, while the aliases in it, C for the appeal and AR for the
// access rights, come from the statement built around it. A change of an alias there breaks these
// fields.
const QString kAppealFields = QStringLiteral(
    "C.COMPLAINT_ID AS COMPLAINT_ID,C.REG_JOURNAL_ID,C.HIGH_CONTROL,C.COMPLAINT_STATE AS COMPL_STATE,"
    "C.COMPLAINT_KIND AS KIND,C.DIRECT_TO_ID,AR.ACCESS_RIGHTS,CURRENT_DATE");

// One appeal in execution (number 17, declarant "О'Нейл", address "вул. Шевченка"), with one
// question, one own task linked to both and one document of a higher organisation "12/к".
class RegisterQuery : public registertest::RegisterQueryTest<TRoradozuroFilter, ComplaintsRegisterQuery> {
protected:
    void SetUp() override
    {
        // The base goes first, because the inserts below run in the tr_ it holds.
        RegisterQueryTest::SetUp();
        journal_ = Scalar(*tr_, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME) "
                                               "VALUES ('РЗ', 'Журнал РЗ') RETURNING REG_JOURNAL_ID"))
                       .toInt();
        const registertest::TAppealRows seeded = registertest::AddQuestionedAppeal(*tr_, journal_);
        appeal_ = seeded.appeal;
        question_ = seeded.question;
        // The number 12/к is what the cases on the higher organisation's number look for: the
        // typed 12 finds it by its beginning.
        Scalar(*tr_, QStringLiteral("INSERT INTO OBTAINING_WAYS (COMPLAINT_ID, CORRESPONDENT_NAME, DOC_NUM, IS_PRINTED) "
                                    "VALUES (:A, 'Міськрада', '12/к', 1)"),
               {appeal_});
        task_ = Scalar(*tr_, QStringLiteral("INSERT INTO TASKS (REG_JOURNAL_ID, TASK_DATE, TASK_CONTENT) VALUES "
                                            "(:J, TIMESTAMP '2026-03-11 09:00', 'Розглянути') RETURNING TASK_ID"),
                       {journal_})
                    .toInt();
        // The same task is linked twice: here under the question with type 105, and below under
        // the appeal with type 104. The tasks list must find it from either side.
        Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, PARENT_COMPL_QUESTION_ID, "
                                    "CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) VALUES (105, :A, :Q, :J, :T)"),
               {appeal_, question_, journal_, task_});
        Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, CHILD_REG_JOURNAL_ID, "
                                    "CHILD_TASK_ID) VALUES (104, :A, :J, :T)"),
               {appeal_, journal_, task_});
        // The journals are given as a text of ids separated by commas, even when there is just
        // one.
        query_.Journals = QString::number(journal_);
    }

    // Builds a statement with order and without the flag for all joins, and expects success. Tests
    // of a refused kind therefore call BuildQueryText themselves.
    QString build(int kind, bool withFilters = true, const QString& extra = QString(),
                  const QString& fields = kAppealFields)
    {
        // A marker instead of an empty text, so that a build which writes nothing can be told from
        // one which wrote an empty statement.
        QString sql = QStringLiteral("untouched");
        EXPECT_TRUE(query_.BuildQueryText(fields, true, kind, withFilters, false, extra, sql));
        return sql;
    }

    // Gives the parameters that are no part of the filter, such as the keys of the parent rows.
    // Names that a statement does not have can be offered too, since one set serves all three
    // lists.
    void setMasters(const TMaster& master) override
    {
        master("COMPLAINT_ID", [&](TParam& p) { p.SetAsInteger(appeal_); });
        master("COMPL_QUESTION_ID", [&](TParam& p) { p.SetAsInteger(question_); });
        // Phase 1 is below 3, so the condition IIF(phase<3,1,2) of the tasks by question asks for
        // subtype 1.
        master("COMPL_QUESTION_FILLING_PHASE", [&](TParam& p) { p.SetAsInteger(1); });
        master("TASK_ID", [&](TParam& p) { p.SetAsInteger(task_); });
        // SetUp gives the task no part, so the part's key is NULL, and the refresh of a task must
        // still find its row.
        master("TASK_PART_ID", [&](TParam& p) { p.Clear(); });
    }

    int journal_ = 0;
    int appeal_ = 0;
    int question_ = 0;
    int task_ = 0;
};

using TCase = registertest::TQueryCase<TRoradozuroFilter, ComplaintsRegisterQuery>;

// Runs a table of filter settings through the appeals statement. A case names the pieces that must
// and must not be in the text and the rows it must return; -1 stands where no fixed count is
// expected.
TEST_F(RegisterQuery, AppealsStatementPerCondition)
{
    // The state set is a mask tested by shifting 1 by the state: 7 is 1+2+4 and lets states 0 to 2
    // through, 8 lets state 3 alone through, and 15 holds all four and needs no condition. The
    // seeded appeal passes 7 and fails 8.
    const QList<TCase> cases = {
        {"cleared record: access, journal and the state set 7",
         [](auto&, auto&) {},
         {"BIN_AND(AR.ACCESS_RIGHTS,1)=1", "BIN_AND(BIN_SHL(1,C.COMPLAINT_STATE),:RORADOZUROTATE)!=0"},
         {"LIKE", "OBTAINING_WAYS_VIEW", "COMPL$GETLASTHORGDOCINFO", " ORDER BY"},
         1},
        {"all four states drop the state condition",
         [](auto& f, auto&) { f.ComplQuestionState = 15; },
         {},
         {":RORADOZUROTATE"},
         1},
        {"closed only hides the appeal in execution",
         [](auto& f, auto&) { f.ComplQuestionState = 8; },
         {":RORADOZUROTATE"},
         {},
         0},
        {"empty journal list shows nothing",
         [](auto&, auto& q) { q.Journals.clear(); },
         {"C.REG_JOURNAL_ID IS NULL"},
         {},
         0},
        {"number of two words, as typed",
         [](auto& f, auto&) { f.Number = QStringLiteral("1% 99"); },
         {"(COMPLAINT_NUM LIKE '1%' OR COMPLAINT_NUM LIKE '99')"},
         {"UPPER(COMPLAINT_NUM"},
         1},
        {"declarant with a quote, doubled in the literal",
         [](auto& f, auto&) { f.Declarant = QStringLiteral("о'н"); },
         {"C.DECLARANT_NAME", "UPPER('о''н%')"},
         {},
         1},
        {"address that does not match",
         [](auto& f, auto&) { f.Address = QStringLiteral("Франка"); },
         {"C.ADDRESS"},
         {},
         0},
        {"extended address selection disables the quick address",
         [](auto& f, auto&) {
             // By itself this address hides the appeal, as the case before shows. The one row
             // expected here proves that the extended selection has replaced it.
             f.Address = QStringLiteral("Франка");
             // A selection is a ready list of SQL literals, so the quotes around the address are
             // part of the text.
             f.ExtendedFilter.ComplaintsPart.Addresses.Selection = QStringLiteral("'вул. Шевченка'");
         },
         {"C.ADDRESS"},
         {"'%ФРАНКА%'", "'ФРАНКА%'"},
         1},
        {"registration dates",
         [](auto& f, auto&) {
             // The lower bound is inclusive and the upper one strict. The appeal lies within these
             // dates, and the next case, which starts one day later at 46092, no longer finds it.
             f.Registration.StartTerm = 46091;  // 10.03.2026
             f.Registration.StopTerm = 46092;
         },
         {"C.COMPLAINT_DATE>=:REGSTARTDATE", "C.COMPLAINT_DATE<:REGSTOPDATE"},
         {},
         1},
        {"a registration range after the appeal",
         [](auto& f, auto&) { f.Registration.StartTerm = 46092; },
         {":REGSTARTDATE"},
         {":REGSTOPDATE"},
         0},
        {"consideration range",
         [](auto& f, auto&) { f.Consideration.StopTerm = 46200; },
         {"S.FIRST_CONSIDERATION_DATE<:CONSSTOPDATE"},
         {"CONSSTARTDATE"},
         -1},
        {"higher organisation's number",
         [](auto& f, auto&) { f.HighOrgDocNum = QStringLiteral("12"); },
         {"EXISTS(SELECT * FROM OBTAINING_WAYS_VIEW O WHERE O.COMPLAINT_ID=C.COMPLAINT_ID AND(", "O.DOC_NUM"},
         {},
         1},
        {"higher organisation's number of a single wildcard",
         [](auto& f, auto&) { f.HighOrgDocNum = QStringLiteral("%"); },
         {},
         {"OBTAINING_WAYS_VIEW"},
         1},
        {"only current documents",
         [](auto& f, auto&) { f.OnlyCurrentDocuments = true; },
         {"(SELECT RESULT FROM COMPL$ISCURRENTCOMPLAINT(C.COMPLAINT_ID,C.REG_JOURNAL_ID,C.DIRECT_TO_ID))=1"},
         {},
         -1},
        {"extended appeal state takes the place of the quick set",
         [](auto& f, auto&) {
             // 15 adds no condition of its own, so the :RORADOZUROTATE found in the text can only
             // come from the extended 8 below, which hides the appeal.
             f.ComplQuestionState = 15;
             f.ExtendedFilter.ComplaintsPart.RoradozurOtate = 8;
         },
         {":RORADOZUROTATE"},
         {},
         0},
        {"extended appeal conditions with their parameters",
         [](auto& f, auto&) {
             // A reference, not a copy: the settings must land in the filter that query_ reads.
             auto& c = f.ExtendedFilter.ComplaintsPart;
             c.ComplaintExpired = 2;
             c.ThroughHigherOrg = 1;
             // This one becomes a comparison with the literal 0, while the settings around it are
             // bound as parameters.
             c.Tallies = 2;
             c.HighControl = 2;
             c.DeclarantSex = 3;
             // Together with the mode 15 below this is a full set of bits, 1+2+4 here and 1+2+4+8
             // there. Full sets restrict nothing, so neither parameter may appear.
             c.ComplaintKind = 7;
             c.ComplaintMode = 15;
         },
         {"S.COMPLAINT_IS_OVERDUE=:COMPLAINTOVERDUE", "C.THROUGH_HIGHER_ORG=:THROUGHHIGHERORG",
          "C.COMPLAINT_TALLY_NUM=0", "C.HIGH_CONTROL=:HIGHCONTROL", ":DECLARANTSEX"},
         {":COMPLAINTKIND", ":COMPLAINTMODE"},
         1},
        {"originals asked bring the O join",
         [](auto& f, auto&) { f.ExtendedFilter.ComplaintsPart.DocOriginals = 1; },
         {"COMPL$HASDOCUMENTORIGINALS(0,C.COMPLAINT_ID) O ON 1=1", "O.ORIGINALS=:DOCORIGINALS"},
         {},
         0},
        {"selections of handbook rows and typed texts",
         [](auto& f, auto&) {
             auto& c = f.ExtendedFilter.ComplaintsPart;
             // As a literal the name carries its quotes and doubles the one inside it: О'Нейл is
             // written 'О''Нейл'.
             c.DeclarantNames.Selection = QStringLiteral("'О''Нейл'");
             // Handbook rows are selected by id, without quotes. The declarant fits, but the
             // seeded document was given a correspondent's name and no organisation id, so no row
             // is expected.
             c.HighOrganizations.Selection = QStringLiteral("1,2");
         },
         {"C.DECLARANT_NAME", "O.HIGHER_ORGANIZATION_ID"},
         {},
         0},
        {"question conditions in a correlated sub-select",
         [](auto& f, auto&) {
             auto& q = f.ExtendedFilter.QuestionsPart;
             // The mask 2 is 1 shifted by 1, so it asks for questions in state 1, and the seeded
             // question passes.
             q.QuestionState = 2;
             q.QuestionExpired = 2;
             q.SelfControl = 2;
             // A full set again, which leaves its parameter out even though the other question
             // settings open the sub-select.
             q.Repeatedly = 15;
         },
         {"EXISTS(SELECT * FROM COMPLAINT_QUESTIONS_VIEW Q LEFT JOIN COMPL$GETCOMPLQUESTIONSTATES(",
          "WHERE Q.COMPLAINT_ID=C.COMPLAINT_ID AND BIN_AND(BIN_SHL(1,Q.COMPL_QUESTION_STATE),:COMPLQUESTIONSTATE)!=0",
          "S.COMPL_QUESTION_IS_OVERDUE=:COMPLQUESTIONOVERDUE", "Q.SELF_CONTROL=:SELFCONTROL"},
         {":REPEATEDLY"},
         1},
        {"overdue-day bounds and the executive class add nothing",
         [](auto& f, auto&) {
             // These three settings must not even open a sub-select, as an EXISTS without a
             // condition of its own would hide appeals that have no question or task.
             f.ExtendedFilter.QuestionsPart.MinExpiredDays = 3;
             f.ExtendedFilter.QuestionsPart.MaxExpiredDays = 9;
             f.ExtendedFilter.TasksPart.ExecutiveClass = 1;
         },
         {},
         {"COMPLAINT_QUESTIONS_VIEW", "LINKS"},
         1},
        {"appeal-level stages and a task sub-select by link types",
         [](auto& f, auto&) {
             auto& t = f.ExtendedFilter.TasksPart;
             // The mask 3 takes stages 0 and 1. Without an aggregation level the stage is tested
             // on the appeal's own columns in S, outside the sub-select on the links.
             t.TaskStages = 3;
             // The type mask picks the links to follow: 2 leads to link type 104, and the 1 of the
             // next case to types 102 and 107.
             t.TaskTypes = 2;
             t.TaskSubtypes = 1;
         },
         {" AND (BIN_AND(BIN_SHL(1,S.MAIN_TASK_STAGE_TYPE),:TASKSTAGES)!=0)", "L.LINK_TYPE IN(104)",
          "(BIN_AND(BIN_SHL(1,P.TASK_TYPE),:TASKTYPES)!=0)", "P.TASK_SUBTYPE=:TASKSUBTYPE"},
         {"S.PARENT_TASK_STAGE_TYPE", "S.ADD_TASK_STAGE_TYPE", "L.LINK_TYPE=107"},
         -1},
        {"stages by question with external tasks only",
         [](auto& f, auto&) {
             auto& t = f.ExtendedFilter.TasksPart;
             t.TaskStages = 5;
             t.TaskTypes = 1;
             // Level 1 goes through the questions and tests the stage of the task itself,
             // P.TASK_STAGE_TYPE. SetUp links its task by types 104 and 105, neither of them asked
             // for here, so no row is expected.
             t.AggregationLevel = 1;
         },
         {"COMPLAINT_QUESTIONS_VIEW Q LEFT JOIN COMPL$GETCOMPLQUESTIONSTATES",
          "BIN_AND(BIN_SHL(1,P.TASK_STAGE_TYPE),:TASKSTAGES)!=0",
          " OR L.IS_EXTERNAL=1)", "L.LINK_TYPE IN(102)", "L.LINK_TYPE=107"},
         {"S.MAIN_TASK_STAGE_TYPE", "S.ADD_TASK_STAGE_TYPE"},
         0},
        {"all seven stages by question keep the question-level group",
         [](auto& f, auto&) {
             // 127 has all seven bits set, yet the condition is not dropped as with the appeal's
             // states: the question's stage columns are still tested, and just the test on the
             // single task goes.
             f.ExtendedFilter.TasksPart.TaskStages = 127;
             f.ExtendedFilter.TasksPart.AggregationLevel = 1;
         },
         {"BIN_AND(BIN_SHL(1,S.MAIN_TASK_STAGE_TYPE),:TASKSTAGES)!=0 OR BIN_AND(BIN_SHL(1,S.ADD_TASK_STAGE_TYPE)"},
         {"BIN_SHL(1,P.TASK_STAGE_TYPE)"},
         -1},
        {"task dates, documents, guilt and people",
         [](auto& f, auto&) {
             auto& t = f.ExtendedFilter.TasksPart;
             // Each date range has two independent ends. Here the task's date has a start alone
             // and the execution date a stop alone, so :TASKEXECUTESTARTDATE must be missing.
             t.TaskTerm.StartTerm = 46091;
             t.TaskExecute.StopTerm = 46500;
             // The value 2 asks for tasks without documents, hence the NOT EXISTS over a second
             // alias LL of the links.
             t.TaskDocuments = 2;
             t.TaskExpired = 2;
             t.ExecutiveTypes = 1;
             t.TaskCurators.Selection = QStringLiteral("5");
             t.TaskExecutives.Selection = QStringLiteral("6");
         },
         {"P.TASK_DATE>=:TASKSTARTDATE", "P.EXECUTE_DATE<:TASKEXECUTESTOPDATE", "NOT EXISTS(SELECT * FROM LINKS LL",
          "G.IS_GUILT=:TASKGUILT", ":TASKEXECUTIVETYPES", "P.CURATOR_ID", " OR ", "P.EXECUTIVE_ID"},
         {"TASKEXECUTESTARTDATE"},
         -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRoradozuroFilter fresh(nullptr, false);
        // Each case starts from a cleared record; otherwise the settings of the case before would
        // add their conditions to this one.
        filter_.Assign(fresh);
        // The journals belong to the query and not to the filter, so Assign does not bring them
        // back after the case that clears them.
        query_.Journals = QString::number(journal_);
        c.set(filter_, query_);
        const QString sql = build(ComplaintsRegisterQuery::kAppeals);
        registertest::ExpectStatement(sql, c.present, c.absent, rows(sql), c.rows);
        // The refresh form never carries a filter condition.
        const QString refresh = build(ComplaintsRegisterQuery::kAppeals | ComplaintsRegisterQuery::kRefresh);
        EXPECT_TRUE(refresh.endsWith(QStringLiteral("C.COMPLAINT_ID=:COMPLAINT_ID"))) << refresh.toStdString();
        // The refresh reads the current row again by its key, so it finds the appeal even where
        // the list hides it, for instance with the state set 8. The journal condition is no filter
        // and still holds, hence 0 for the empty list.
        EXPECT_EQ(rows(refresh), query_.Journals.isEmpty() ? 0 : 1);
    }
}

// Separates the three things that shape the statement apart from its fields: the filter, which a
// flag can switch off, the extra condition and the order.
TEST_F(RegisterQuery, ExtraConditionOrderAndFiltersFlag)
{
    // This state set hides the appeal, which makes the rows show whether the filter was applied.
    filter_.ComplQuestionState = 8;
    // No field of kAppealFields uses H, so the join has to come for the order's sake; without it
    // the statement could not be prepared.
    query_.AppealsOrderBy = QStringLiteral("ORDER BY H.CORR_DOC_DATE");
    query_.AppealsJoinMask = 1 | 2;
    const QString extra = QStringLiteral("C.COMPLAINT_ID IN (%1)").arg(appeal_);
    const QString unfiltered = build(ComplaintsRegisterQuery::kAppeals, false, extra);
    EXPECT_FALSE(unfiltered.contains(QStringLiteral(":RORADOZUROTATE")));
    // The brackets keep an OR inside the extra condition from loosening the conditions before it,
    // and the order must follow them all.
    EXPECT_TRUE(unfiltered.contains(QStringLiteral(" AND (") + extra + QStringLiteral(") ORDER BY H.CORR_DOC_DATE")));
    EXPECT_TRUE(unfiltered.contains(QStringLiteral("COMPL$GETLASTHORGDOCINFO")))
        << "a sorted hidden column still brings its join";
    EXPECT_EQ(rows(unfiltered), 1);
    // The same call with the filter on: the extra condition finds the appeal, but the state set 8
    // takes it away.
    EXPECT_EQ(rows(build(ComplaintsRegisterQuery::kAppeals, true, extra)), 0);

    QString sql = QStringLiteral("untouched");
    // The three lists have the kinds 0 to 2, so 3 is the first number past them. A refusal returns
    // false and does not touch the caller's text, which the check on the marker confirms.
    EXPECT_FALSE(query_.BuildQueryText(kAppealFields, true, 3, true, false, QString(), sql));
    EXPECT_FALSE(query_.BuildQueryText(kAppealFields, true, 0x20000, true, false, QString(), sql));
    EXPECT_EQ(sql, QStringLiteral("untouched"));

    // Counting passes its own select list over the same conditions.
    QString count;
    // The order is left out by the flag although AppealsOrderBy is still set: a plain COUNT(*)
    // cannot be sorted by a column of the rows it counts. One row comes back whatever the count
    // is, so this shows that the statement runs.
    ASSERT_TRUE(query_.BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), false, ComplaintsRegisterQuery::kAppeals,
                                      false, false, QString(), count));
    EXPECT_EQ(rows(count), 1);
}

TEST_F(RegisterQuery, QuestionsStatementAndRefresh)
{
    const QString fields = QStringLiteral("COMPL_QUESTION_ID,Q.COMPLAINT_ID,Q.DIRECTLY_BY_PERSONAL_RECEPTION,"
                                          "Q.COMPL_QUESTION_FILLING_PHASE");
    const QString list = build(ComplaintsRegisterQuery::kQuestions, true, QString(), fields);
    // The text is compared to its last character, including the two blanks before ORDER BY. By
    // default the questions are sorted by their number.
    EXPECT_TRUE(list.endsWith(QStringLiteral(" WHERE Q.COMPLAINT_ID=:COMPLAINT_ID  ORDER BY Q.COMPL_QUESTION_NUM")))
        << list.toStdString();
    EXPECT_EQ(rows(list), 1);
    query_.QuestionsOrderBy = QStringLiteral("ORDER BY Q.COMPL_QUESTION_CONTENT DESC");
    EXPECT_TRUE(build(ComplaintsRegisterQuery::kQuestions, true, QString(), fields)
                    .endsWith(QStringLiteral("ORDER BY Q.COMPL_QUESTION_CONTENT DESC")));
    // The extra condition narrows the list as well: the appeal's one question has no number above
    // 100.
    EXPECT_EQ(rows(build(ComplaintsRegisterQuery::kQuestions, true, QStringLiteral("Q.COMPL_QUESTION_NUM>100"), fields)),
              0);
    const QString refresh =
        build(ComplaintsRegisterQuery::kQuestions | ComplaintsRegisterQuery::kRefresh, true, QString(), fields);
    // The refresh keeps the appeal's key and adds the question's, so both parameters must be
    // bound.
    EXPECT_TRUE(refresh.endsWith(QStringLiteral("Q.COMPLAINT_ID=:COMPLAINT_ID AND Q.COMPL_QUESTION_ID=:COMPL_QUESTION_ID")));
    EXPECT_EQ(rows(refresh), 1);
}

// Goes through the states of the tasks pane, which come from three fields of the query and not
// from the filter record.
TEST_F(RegisterQuery, TasksStatementPerPaneState)
{
    // The fields draw on five aliases, P, L, AR, CS and G, so the statement runs only if it
    // supplies a source for each of them.
    const QString fields = QStringLiteral("P.TASK_PART_ID,L.IS_EXTERNAL,P.TASK_ID,AR.MANAGER_TASK_STAGES_MAP,"
                                          "CS.CLOSED AS IS_CLOSED_DOCS,G.IS_GUILT");
    struct TPane {
        const char* name;
        // Two masks packed into one number: the stages in the low bits and the executive classes
        // from bit 8 on. 319 is 256 + 63, so stages 63 and classes 1; with 1024 added, the high
        // part is 1280 / 256 = 5, the mask that the main pane expects.
        std::int32_t word;
        ComplaintsRegisterQuery::TOwnTasks own;
        // Chooses the parent key: the question with link type 105 if true, the appeal with type
        // 104 if false.
        bool byQuestion;
        QStringList present;
    };
    using Own = ComplaintsRegisterQuery::TOwnTasks;
    const QList<TPane> panes = {
        {"current by appeal", 319, Own::Current, false,
         {"L.LINK_TYPE=104 AND L.PARENT_COMPLAINT_ID=:COMPLAINT_ID", "BIN_SHL(1,P.TASK_STAGE_TYPE),63)!=0",
          "BIN_SHL(1,P.EXECUTIVE_CLASS),1)!=0", "LL.LINK_TYPE=105"}},
        {"current by question", 319, Own::Current, true,
         {"L.LINK_TYPE=105 AND L.PARENT_COMPL_QUESTION_ID=:COMPL_QUESTION_ID",
          "P.TASK_SUBTYPE=IIF((:COMPL_QUESTION_FILLING_PHASE)<3,1,2)"}},
        {"main with external tasks", 319 | 1024, Own::Main, false,
         {"L.LINK_TYPE=102", "L.LINK_TYPE=107", " AND (L.IS_EXTERNAL=1 OR P.TASK_SUBTYPE=1)",
          "BIN_SHL(1,P.EXECUTIVE_CLASS),5)!=0"}},
        {"additional control", 127 | 256, Own::Additional, false, {" AND (P.TASK_SUBTYPE=2)"}},
        {"all own tasks", 319, Own::All, false, {}},
    };
    for (const TPane& p : panes) {
        SCOPED_TRACE(p.name);
        // The three fields are set together for each pane, so nothing is carried over from the one
        // before.
        query_.TasksFilterWord = p.word;
        query_.OwnTasks = p.own;
        query_.ByQuestionTasks = p.byQuestion;
        const QString sql = build(ComplaintsRegisterQuery::kTasks, true, QString(), fields);
        for (const QString& part : p.present)
            EXPECT_TRUE(sql.contains(part)) << part.toStdString() << "\n" << sql.toStdString();
        // build() asks for an order, but no order is set for the tasks, and the statement must
        // then end without one.
        EXPECT_FALSE(sql.contains(QStringLiteral("ORDER BY")));
        // The count is left open here, since the panes differ in what they let through; the
        // statement has to prepare and run.
        EXPECT_NO_THROW(rows(sql)) << sql.toStdString();
        const QString refresh =
            build(ComplaintsRegisterQuery::kTasks | ComplaintsRegisterQuery::kRefresh, true, QString(), fields);
        // The refresh finds the task by its key in every pane, whatever the filter word says.
        EXPECT_EQ(rows(refresh), 1) << refresh.toStdString();
    }
}

// The type of originals is held as text but stands in the statement as an argument of a procedure,
// so it has to be turned into a number on the way.
TEST_F(RegisterQuery, TaskOriginalsTypeReachesSqlOnlyAsNumber)
{
    // The select list below reads TDO.ORIGINALS, so the mask has to bring the TDO join into the
    // statement.
    query_.TasksJoinMask = 1 | 16;
    const QString fields = QStringLiteral("P.TASK_PART_ID,P.TASK_ID,TDO.ORIGINALS");
    const auto refresh = ComplaintsRegisterQuery::kTasks | ComplaintsRegisterQuery::kRefresh;
    // Pairs of a setting and the number expected from it: blanks around a number are ignored, so "
    // 2 " gives 2, and a text that is not a plain number gives 1.
    for (const auto& [type, shown] : QList<std::pair<QString, QString>>{{" 2 ", "2"},
                                                                        {"1) TDO ON 1=1; DROP TABLE LINKS --", "1"},
                                                                        {"", "1"}}) {
        query_.TaskOriginalsType = type;
        const QString sql = build(refresh, true, QString(), fields);
        EXPECT_TRUE(sql.contains(QStringLiteral("P.CURRENT_TASK_STAGE_ID,") + shown + QStringLiteral(") TDO ON 1=1")))
            << sql.toStdString();
        EXPECT_FALSE(sql.contains(QStringLiteral("DROP")));
        EXPECT_EQ(rows(sql), 1);
    }
}

// The analysis wraps the appeals and questions statements: without order they end without ORDER BY,
// they take every join and an extra condition, a GROUP BY at their end, and the rows of each
// group through its condition add up to the group's count.
TEST_F(RegisterQuery, AnalysisGroupsTheAppealsAndQuestionsLists)
{
    // The kind picks the statement, the field names the grid column, and the expression is what
    // the rows are grouped by.
    struct List {
        int kind;
        const char* field;
        const char* expression;
    };
    for (const List& list : {List{ComplaintsRegisterQuery::kAppeals, "COMPL_STATE", "C.COMPLAINT_STATE"},
                             List{ComplaintsRegisterQuery::kQuestions, "QUESTION_PHASE", "Q.COMPL_QUESTION_FILLING_PHASE"}}) {
        // No order, but the filter and all joins: the analysis can group by a column whose join
        // the visible list would leave out.
        const auto text = [&](const QString& fields, const QString& extra) {
            QString sql;
            EXPECT_TRUE(query_.BuildQueryText(fields, false, list.kind, true, true, extra, sql));
            return sql;
        };
        // The parameters can be looked up by name once the statement is prepared, so Prepare comes
        // first. COMPLAINT_ID is in the questions statement alone, hence the test for null.
        const auto bind = [&](TIBQuery& q) {
            q.Prepare();
            query_.SetQueryParams([&](const QString& name) { return q.FindParam(name); });
            if (TParam* p = q.FindParam(QStringLiteral("COMPLAINT_ID")))
                p->SetAsInteger(appeal_);
        };
        EXPECT_FALSE(text(kAppealFields, QStringLiteral("1=1")).contains(QStringLiteral(" ORDER BY")));
        TDBExtGrid source;
        TDBExtGridColumn* column =
            source.AddColumn(QString::fromLatin1(list.field), QStringLiteral("Стан"), QString::fromLatin1(list.expression));
        // One appeal with one question is seeded, so the groups must add up to 1 for either list.
        EXPECT_EQ(registertest::ExpectGroupsAddUp(*database_, *tr_, {column}, true, text, bind).rows, 1) << list.kind;
    }
}

// A property of the same code bound to the journal for appeals, questions and tasks reaches each
// list through the joins of its spare columns; an unbound column joins a row of NULLs.
TEST_F(RegisterQuery, SpareColumnsBringTheBoundPropertyOfEachList)
{
    // The code О'Ш has a quote in it and is asked for below in small letters, which tests both the
    // quoting and the comparison without regard to case.
    const int info = Scalar(*tr_, QStringLiteral("INSERT INTO ADD_PROPERTIES_INFO (ADD_PROPERTY_NAME, ADD_PROPERTY_CODE, "
                                                 "ADD_PROPERTY_ATTRIBUTES) VALUES ('Шифр', 'О''Ш', 4) "
                                                 "RETURNING ADD_PROPERTY_INFO_ID"))
                         .toInt();
    struct TList {
        int kind;
        int objectType;
        int id;
        const char* value;
        // A pointer to the member of the query that holds the list's join mask, so that one loop
        // can serve three differently named fields.
        int ComplaintsRegisterQuery::*mask;
        int bit;
        QString* join;
    };
    // The bit and the join text must belong to the same spare column. Appeals use index 4 with 16
    // << 4 = 256, questions and tasks index 2 with 2 << 2 = 8.
    const QList<TList> lists = {
        {ComplaintsRegisterQuery::kAppeals, 1, appeal_, "звернення", &ComplaintsRegisterQuery::AppealsJoinMask, 16 << 4,
         &query_.AppealsPropertyJoins[4]},
        {ComplaintsRegisterQuery::kQuestions, 2, question_, "питання", &ComplaintsRegisterQuery::QuestionsJoinMask, 2 << 2,
         &query_.QuestionsPropertyJoins[2]},
        {ComplaintsRegisterQuery::kTasks, 6, task_, "доручення", &ComplaintsRegisterQuery::TasksJoinMask, 2 << 2,
         &query_.TasksPropertyJoins[2]},
    };
    // Indexed by the kind, as is the next array, so the order must stay appeals, questions, tasks.
    const QString journal[] = {QStringLiteral("C.REG_JOURNAL_ID"), QStringLiteral("Q.REG_JOURNAL_ID"),
                               QStringLiteral("P.REG_JOURNAL_ID")};
    const QString object[] = {QStringLiteral("C.COMPLAINT_ID"), QStringLiteral("Q.COMPL_QUESTION_ID"),
                              QStringLiteral("P.TASK_ID")};
    for (const TList& l : lists) {
        SCOPED_TRACE(l.value);
        // The SELECT from the procedure does the insert and returns the new link's id, which the
        // value below needs to refer to.
        const int link = Scalar(*tr_, QStringLiteral("SELECT ADD_PROPERTY_LINK_ID FROM COMPL$INSADDPROPERTYLINK(:J,:T,:I,0,"
                                                     "0,-1,NULL,NULL,NULL,0,0,0,0,1,NULL,NULL)"),
                                {journal_, l.objectType, info})
                             .toInt();
        Scalar(*tr_, QStringLiteral("INSERT INTO ADD_PROPERTIES (ADD_PROPERTY_LINK_ID, ADD_PROPERTY_OBJECT_TYPE, "
                                    "ADD_PROPERTY_OBJECT_ID, STRING_DATA) VALUES (:L, :T, :O, :V)"),
                     {link, l.objectType, l.id, QString::fromUtf8(l.value)});
        // The names count from one and the joins from zero: index 4 is AP5 and index 2 is AP3.
        const QString name = l.kind == ComplaintsRegisterQuery::kAppeals ? QStringLiteral("AP5") : QStringLiteral("AP3");
        const QString fields = QStringLiteral("1,") + name + QStringLiteral(".STRING_DATA");
        query_.*l.mask = 1 | l.bit;
        const auto value = [&] {
            // "none" stays if no row comes back, which tells a lost row from a row whose property
            // is empty.
            QString shown = QStringLiteral("none");
            run(build(l.kind | ComplaintsRegisterQuery::kRefresh, false, QString(), fields), [&](TIBSQL& row) { shown = row.Fields(1).AsString(); });
            return shown;
        };
        // The mask asks for the column while its join text is still unset. The row must remain,
        // with an empty value, and not vanish through the join.
        EXPECT_EQ(value(), QString()) << "no property chosen";
        const TDynVarsEh props{{QStringLiteral("Code"), QStringLiteral("о'ш")},
                               {QStringLiteral("ObjectType"), l.objectType}};
        *l.join = AddPropertyJoinText(props, name, journal[l.kind], object[l.kind]);
        EXPECT_EQ(value(), QString::fromUtf8(l.value));
        query_.*l.mask = 1;
        // The join text is still set in the query, but with its bit gone from the mask the
        // statement must not carry it.
        EXPECT_FALSE(build(l.kind, false, QString(), QStringLiteral("1")).contains(QStringLiteral("GETADDPROPERTYDATA")));
    }
}


// The indexes of the orders a title click gives the appeals list.
const QStringList kAppealOrderIndexes = {"IX_RORADOZURO_DATE",          "IX_RORADOZURO_JOURNAL_DATE_DESC",
                                         "IX_RORADOZURO_DATE_ORDER",     "IX_RORADOZURO_DATE_ORDER_DESC",
                                         "IX_RORADOZURO_DECLARANT",      "IX_RORADOZURO_DECLARANT_DESC",
                                         "IX_RORADOZURO_NUM_TEXT",       "IX_RORADOZURO_NUM_TEXT_DESC"};

// The appeals list in each order a title click gives it, walked along the indexes of those orders,
// against the same statement sorted by the engine with those indexes off (the road it took before
// they were there): the same rows in the same order, over two journals, declarants missing and
// repeated, numbers with a tally, and a user whose rights hide some appeals.
class RegisterOrders : public ListOrdersFixture {
protected:
    void SetUp() override
    {
        // Every fifth declarant missing, the names repeating by sevens; each seventh number
        // with a tally; the dates a day apart, the journals taking turns.
        open(0, QStringLiteral("2026-01-20 00:00"), [this](TIBTransaction& tr) {
            // Row 35, traced: an odd number goes to the second journal, 35 / 2 + 1 gives the
            // number 18, 35 is divisible by 7 and gets a tally, and by 5, so its declarant is
            // NULL. Rows 2 and 3 share the number 2 in different journals, which gives the sort by
            // number equal keys.
            Scalar(tr, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 60) DO BEGIN "
                                      "INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                      "COMPLAINT_TALLY_NUM, DECLARANT_NAME) VALUES (IIF(MOD(:I, 2) = 0, %1, %2), "
                                      "TIMESTAMP '2026-01-01 09:00' + :I, :I / 2 + 1, IIF(MOD(:I, 7) = 0, 1, 0), "
                                      "IIF(MOD(:I, 5) = 0, NULL, 'Заявник ' || MOD(:I * 13, 7))); I = I + 1; END END")
                           .arg(journals_[0])
                           .arg(journals_[1]));
        });
    }
};

// Builds a statement for each pair of case and order, runs them with and without the indexes, and
// compares. The counts are checked too, since two empty results would also agree.
TEST_F(RegisterOrders, EveryTitleOrderGivesTheRowsOfTheSortedStatement)
{
    struct Case {
        QString journals;
        bool fullRights;
        int rows;
    };
    const QString first = QString::number(journals_[0]);
    const QString both = first + QLatin1Char(',') + QString::number(journals_[1]);
    // The sixty rows alternate between the journals, which gives 30 for one and 60 for both. 21
    // equals one journal's share from 20 January on: rows 19 to 60 are 42, half of them in each
    // journal.
    const Case cases[] = {{first, true, 30}, {both, true, 60}, {both, false, 21}};
    const QStringList orders = {"C.COMPLAINT_DATE", "C.COMPLAINT_DATE DESC", "C.COMPLAINT_NUM",
                                "C.COMPLAINT_NUM DESC", "C.DECLARANT_NAME", "C.DECLARANT_NAME DESC"};
    QList<OrderedStatement> statements;
    // Runs parallel to statements, one entry for each, and must be filled in the same step: the
    // session below is chosen by the statement's index.
    QList<bool> rights;
    for (const Case& c : cases)
        for (const QString& order : orders) {
            // The query lives with its statement: it binds the parameters once that is prepared.
            auto filter = std::make_shared<TRoradozuroFilter>(nullptr, false);
            // The query refers to the filter without owning it, so the binding lambda below
            // captures both pointers; with the query alone it would read a filter already
            // destroyed.
            auto query = std::make_shared<ComplaintsRegisterQuery>(*filter);
            query->Journals = c.journals;
            query->AppealsOrderBy = QStringLiteral("ORDER BY ") + order;
            QString sql;
            EXPECT_TRUE(query->BuildQueryText(QStringLiteral("C.COMPLAINT_ID AS COMPLAINT_ID,C.COMPLAINT_DATE,"
                                                             "C.COMPLAINT_NUM,C.DECLARANT_NAME,C.REG_JOURNAL_CODE"),
                                              true, ComplaintsRegisterQuery::kAppeals, true, false, QString(), sql));
            // Besides the text a statement carries a name for messages, its binding and the sorted
            // column. The column is cut out of the order: "C.COMPLAINT_DATE DESC" loses what
            // stands before the point and after the blank and gives COMPLAINT_DATE.
            statements << OrderedStatement{order + QStringLiteral(" over ") + c.journals +
                                               (c.fullRights ? QString() : QStringLiteral(" with rights")),
                                           sql,
                                           [filter, query](TIBSQL& s) {
                                               query->SetQueryParams([&](const QString& n) { return s.FindParam(n); });
                                           },
                                           order.section(QLatin1Char('.'), 1).section(QLatin1Char(' '), 0, 0)};
            rights << c.fullRights;
        }
    QList<int> counts;
    // Returns a description of the differences, empty when the rows agree, and fills counts as it
    // goes. The callback signs in with the rights of statement i before it is run.
    const QString differences = SameRowsWithoutIndexes(
        *database_, kAppealOrderIndexes, statements,
        [&](TIBTransaction& tr, int i) { session(tr, rights[i]); },
        &counts);
    EXPECT_TRUE(differences.isEmpty()) << differences.toStdString();
    // The orders are the inner loop above, six to a case, so dividing by six gives the case:
    // statement 7 belongs to case 1, both journals with full rights, and must have 60 rows.
    for (int i = 0; i < counts.size(); ++i)
        EXPECT_EQ(counts[i], cases[i / orders.size()].rows) << statements[i].name.toStdString();
}

} // namespace
