/*
 * Builds the statements of the tasks register in its journal and document modes and runs them over
 * a few seeded tasks, checking both the fragments of the text and the task parts returned. The
 * fixture inserts its rows with full rights and then gives them up, so the results show what the
 * journal rights let through. A test sets the shared filter and the query's fields, builds the
 * text, and runs it; parameters are then filled from the same filter, so the conditions must not
 * change between building and running. One part in a journal closed to the user accompanies the
 * tests as the row that must stay out.
 */
#include "tasks/registers/TasksRegisterQuery.h"
#include "properties/AddPropertyColumns.h"

#include "filters/Commonlocalfilters.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBQuery.h"
#include "platform/IBParam.h"
#include "platform/IBSQL.h"
#include "registers/GroupedRowsCheck.h"
#include "support/AppealRows.h"
#include "support/RegisterQueryFixture.h"
#include "support/SchemaTestDatabase.h"
#include "support/StatementParts.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace dbtest;

namespace {

// The aliases P, AR, CS and G belong to joins that the builder has to supply. Running a statement
// with these fields therefore also checks that the joins are there.
const QString kTaskFields = QStringLiteral(
    "P.TASK_TYPE AS INT_TASK_TYPE,P.REG_JOURNAL_ID,P.TASK_ID,P.TASK_PART_ID,P.TASK_CONTENT,P.EXECUTIVE_CLASS,"
    "P.TASK_EXECUTIVE_NAME,P.TASK_STAGE_CONTENT,AR.MANAGER_TASK_STAGES_MAP,AR.CX_EXECUTIVE_TASK_STAGES_MAP,"
    "P.TASK_STAGE_TYPE,P.TASK_PART_PARAMS,CS.CLOSED AS IS_CLOSED_DOCS,G.IS_GUILT,P.REG_JOURNAL_CODE,"
    "P.TASK_EXECUTIVE_CODE,P.TASK_STAGE_OWNER,P.TASK_CORRESPONDENT_NAME");
// The columns of the linked documents, read without an alias and used with kLinkedDocs alone.
const QString kDocFields = QStringLiteral(
    "DOC_ID,REG_JOURNAL_ID,REG_JOURNAL_TYPE,DOC_TYPE_NAME,DOC_YEAR,DOC_DATE,DOC_ORDINAL_NUM,DOC_NUM,DOC_INDEX,"
    "CORRESPONDENT,CORR_ADDRESS,CORR_DOC_DATE,CORR_DOC_NUM,DIRECT_TO,DOC_PART_NUM,DOC_CONTENT,HIGH_CONTROL,"
    "DOC_STATE,ORIGINALS,OBTAIN_TYPE_ID,OBTAIN_TYPE_CODE,OBTAIN_TYPE_NAME");

// Two journals: the user may see journal A (right 1) and nothing of journal B. In A an own task
// with two parts given on an appeal (link 104), an own task on its question (105), an external
// task (type 0) and an own task on an incoming document (103); in B an own task on the same
// appeal, which the user must never see.
class TasksQuery : public registertest::RegisterQueryTest<TTasksFilter, TasksRegisterQuery> {
protected:
    void SetUp() override
    {
        RegisterQueryTest::SetUp();
        // UPDATE OR INSERT with MATCHING makes the row for the user whether or not it exists
        // already.
        dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) "
                                    "VALUES (900201, 'treg-tests', 'Реєстр доручень') MATCHING (USER_ID)"));
        // Signed in with full rights for the time of seeding, because rows also have to go into
        // journal B, where the user has none.
        dbtest::SignInAs(*tr_, 900201, true);
        journalA_ = journal(QStringLiteral("ДА"));
        journalB_ = journal(QStringLiteral("ДБ"));
        // Right 1 is the bit tested by BIN_AND(AR.ACCESS_RIGHTS,1)=1. Journal B gets no row, and
        // this is what hides its task.
        dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) "
                                    "VALUES (900201, :J, 1)"),
               {journalA_});
        // The executive's name has an apostrophe, so a value of this kind takes part in the lists
        // and filters.
        executive_ = Scalar(*tr_, QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_ID, EXECUTIVE_CODE, EXECUTIVE_NAME) VALUES "
                                                 "(GEN_ID(GEN_EXECUTIVES_ID, 1), 'В1', 'Відділ О''Браєна') RETURNING ID"))
                         .toInt();
        const registertest::TAppealRows seeded = registertest::AddQuestionedAppeal(*tr_, journalA_);
        appeal_ = seeded.appeal;
        question_ = seeded.question;
        appealTask_ = task(journalA_, 1, QStringLiteral("Розглянути звернення"));
        // Two parts on one task, so that each is the other's accomplice and a whole-task row has
        // more than one part to re-read.
        appealParts_ = {part(appealTask_), part(appealTask_)};
        link(QStringLiteral("104"), QStringLiteral("PARENT_COMPLAINT_ID"), appeal_, journalA_, appealTask_);
        questionTask_ = task(journalA_, 1, QStringLiteral("Відповісти на питання"));
        questionPart_ = part(questionTask_);
        // Written out in full because a question link has two parents, the appeal and the
        // question, and link() fills one parent column.
        Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, PARENT_COMPL_QUESTION_ID, "
                                    "CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) VALUES (105, :A, :Q, :J, :T)"),
               {appeal_, question_, journalA_, questionTask_});
        // Task parameter 0 makes the task external. With link type 102 it is the one row that
        // DirectFrom 2 finds.
        externalTask_ = task(journalA_, 0, QStringLiteral("Зовнішнє"));
        externalPart_ = part(externalTask_);
        link(QStringLiteral("102"), QStringLiteral("PARENT_COMPLAINT_ID"), appeal_, journalA_, externalTask_);
        incomingTask_ = task(journalA_, 1, QStringLiteral("Вхідний"));
        incomingPart_ = part(incomingTask_);
        link(QStringLiteral("103"), QStringLiteral("PARENT_INCOMING_DOC_ID"), kIncomingDoc, journalA_, incomingTask_);
        // Linked to the same appeal as the visible task, so document mode reaches it as well and
        // just the access right can keep it out.
        hiddenTask_ = task(journalB_, 1, QStringLiteral("Чужий журнал"));
        hiddenPart_ = part(hiddenTask_);
        link(QStringLiteral("104"), QStringLiteral("PARENT_COMPLAINT_ID"), appeal_, journalB_, hiddenTask_);
        // From here on the user has only the rights of the journals.
        dbtest::SignInAs(*tr_, {}, false);
        // Journal A alone is the usual list. A test that wants to try journal B adds it to the
        // list itself.
        query_.JournalsList = QString::number(journalA_);
    }
    // The code goes in under two parameter names, once as the code and once inside the name, so it
    // is passed twice.
    int journal(const QString& code)
    {
        return Scalar(*tr_, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME) "
                                           "VALUES (:C, 'Журнал ' || :C2) RETURNING REG_JOURNAL_ID"),
                      {code, code})
            .toInt();
    }
    // All tasks get the same moment, 11 March 2026 at 09:00. The content test expects this date in
    // its text, and as a day number it is 46092, the start used by the task date case.
    int task(int journal, int params, const QString& content)
    {
        return Scalar(*tr_, QStringLiteral("INSERT INTO TASKS (REG_JOURNAL_ID, TASK_PARAMS, TASK_DATE, TASK_CONTENT) "
                                           "VALUES (:J, :P, TIMESTAMP '2026-03-11 09:00', :C) RETURNING TASK_ID"),
                      {journal, params, content})
            .toInt();
    }
    // No stage is inserted here, so whatever stage a new part is in comes from the database.
    int part(int task)
    {
        return Scalar(*tr_, QStringLiteral("INSERT INTO TASK_PARTS (TASK_ID, EXECUTIVE_ID) VALUES (:T, :E) "
                                           "RETURNING TASK_PART_ID"),
                      {task, executive_})
            .toInt();
    }
    // A column name cannot be a parameter, so it is put into the text together with the type. Both
    // come from constants in SetUp(); the keys are bound.
    void link(const QString& type, const QString& parentColumn, int parent, int journal, int task)
    {
        Scalar(*tr_,
               QStringLiteral("INSERT INTO LINKS (LINK_TYPE, %1, CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) "
                              "VALUES (%2, :P, :J, :T)")
                   .arg(parentColumn, type),
               {parent, journal, task});
    }

    // Switches the filter to document mode: kind 0 is an appeal, 1 an incoming document. Without a
    // question the third value is set to null, which also removes a question left by an earlier
    // call. The mode stays on until the filter is reset.
    void openFor(int document, int kind, QVariant questionId = {})
    {
        filter_.OpenMode = 1;
        filter_.Document.Key = Variant(document);
        filter_.Document.SetValue(1, Variant(kind));
        filter_.Document.SetValue(2, questionId.isValid() ? Variant(questionId.toInt()) : Variant());
    }

    // A query of the test's own over the same filter gives the statement its parameters in
    // place of the fixture's; then the current row's keys and the content's wording.
    void setMasters(const TMaster& master) override
    {
        // Used when a case builds its text with a query of its own. The parameters must then come
        // from that query, not from the fixture's query_.
        if (active_)
            active_->SetQueryParams([&](const QString& name) {
                // Joins two styles of lookup: SetQueryParams() wants a pointer, master gives the
                // parameter to a callback. If the statement does not have the name, the callback
                // is not run and null is returned.
                TParam* found = nullptr;
                master(name.toLatin1().constData(), [&](TParam& p) { found = &p; });
                return found;
            });
        master("TASK_ID", [&](TParam& p) { p.SetAsInteger(taskId_); });
        master("TASK_PART_ID", [&](TParam& p) {
            // No part id means a whole-task row, and the statement is told so by NULL. A zero
            // would be taken for a part's key.
            if (partId_.isValid())
                p.SetAsInteger(partId_.toInt());
            else
                p.Clear();
        });
        master("FULLCONTENT", [](TParam& p) { p.SetAsInteger(0); });
        master("CONTENTTEMPLATE", [](TParam& p) { p.SetAsString(QStringLiteral("[AUTHOR]: [CONTENT]")); });
    }

    // Runs the statement with the register's parameters and the current row's keys; the task
    // parts (or document ids) of its rows.
    std::multiset<int> run(const QString& sql, int taskId = 0, QVariant partId = {}, const char* keyField = "TASK_PART_ID")
    {
        // The keys are stored before the base class runs the statement, because setMasters() reads
        // them from the members when it fills the parameters.
        taskId_ = taskId;
        partId_ = partId;
        // A multiset keeps repeats, so a join that doubled a part would make the comparison fail.
        // A set would hide it.
        std::multiset<int> rows;
        RegisterQueryTest::run(
            sql, [&](TIBSQL& row) { rows.insert(row.FieldByName(QString::fromLatin1(keyField)).AsInteger()); });
        return rows;
    }
    // The task list with its filters and with the joins asked for, not all of them. The journals,
    // document and conditions come from the fixture's filter and query as they are at the moment
    // of the call.
    std::multiset<int> list(const QString& extra = QString())
    {
        return run(query_.BuildQueryText(kTaskFields, true, extra, false, true, TasksRegisterQuery::kTaskParts));
    }

    static constexpr int kIncomingDoc = 770001;
    // Points at a query local to a test. It has to be set back to null before that query goes out
    // of scope.
    const TasksRegisterQuery* active_ = nullptr;
    int taskId_ = 0;
    QVariant partId_;
    int journalA_ = 0, journalB_ = 0, executive_ = 0, appeal_ = 0, question_ = 0;
    int appealTask_ = 0, questionTask_ = 0, externalTask_ = 0, incomingTask_ = 0, hiddenTask_ = 0;
    std::vector<int> appealParts_;
    int questionPart_ = 0, externalPart_ = 0, incomingPart_ = 0, hiddenPart_ = 0;
};

TEST_F(TasksQuery, EachModeListsTheExpectedPartsAndNeverAnUnseenOne)
{
    // All seven stage bits, which count as no stage condition, so the stages do not influence
    // these lists.
    filter_.TaskStages = 0x7F;
    filter_.DirectFrom = 0;
    // DirectFrom 0 gives the five visible parts, 1 the four own ones and 2 the external one: the
    // second and third lists together make the first.
    EXPECT_EQ(list(), (std::multiset<int>{appealParts_[0], appealParts_[1], questionPart_, externalPart_, incomingPart_}));
    filter_.DirectFrom = 1;
    EXPECT_EQ(list(), (std::multiset<int>{appealParts_[0], appealParts_[1], questionPart_, incomingPart_}));
    filter_.DirectFrom = 2;
    EXPECT_EQ(list(), (std::multiset<int>{externalPart_}));
    // Journal B is not the user's: naming it shows nothing of it.
    query_.JournalsList = QStringLiteral("%1,%2").arg(journalA_).arg(journalB_);
    filter_.DirectFrom = 1;
    EXPECT_EQ(list().count(hiddenPart_), 0u);

    // In document mode the links decide. The question's part is missing from the appeal's list,
    // because its link has the type for questions, and the hidden part is missing in spite of its
    // link to this appeal.
    openFor(appeal_, 0);
    filter_.DirectFrom = 0;
    EXPECT_EQ(list(), (std::multiset<int>{appealParts_[0], appealParts_[1], externalPart_}));
    filter_.DirectFrom = 1;
    EXPECT_EQ(list(), (std::multiset<int>{appealParts_[0], appealParts_[1]}));
    filter_.DirectFrom = 2;
    EXPECT_EQ(list(), (std::multiset<int>{externalPart_}));

    // With a question chosen, own tasks come from the question's link, while external ones still
    // come from the appeal itself. This is why the combined list holds both parts.
    openFor(appeal_, 0, question_);
    filter_.DirectFrom = 1;
    EXPECT_EQ(list(), (std::multiset<int>{questionPart_}));
    filter_.DirectFrom = 0;
    EXPECT_EQ(list(), (std::multiset<int>{questionPart_, externalPart_}));

    // Kind 1 makes the key an incoming document. The same number is not looked for among the
    // appeals.
    openFor(kIncomingDoc, 1);
    filter_.DirectFrom = 1;
    EXPECT_EQ(list(), (std::multiset<int>{incomingPart_}));
}

TEST_F(TasksQuery, DetailStatementsFollowTheCurrentRow)
{
    const int a = appealParts_[0], b = appealParts_[1];
    // Mode 0 has to come first: openFor() changes the shared filter and nothing in the loop
    // changes it back.
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        if (mode == 1)
            openFor(appeal_, 0);
        // The extra condition is a bare word that would not run as SQL here, so a refresh that put
        // it into the text would fail. The row is found by its own keys instead.
        EXPECT_EQ(run(query_.BuildQueryText(kTaskFields, true, QStringLiteral("ignored"), false, false,
                                            TasksRegisterQuery::kTaskParts | TasksRegisterQuery::kRefresh),
                      appealTask_, a),
                  (std::multiset<int>{a}));
        // A whole-task row (no part) re-reads every part of its task.
        EXPECT_EQ(run(query_.BuildQueryText(kTaskFields, true, QString(), false, false,
                                            TasksRegisterQuery::kTaskParts | TasksRegisterQuery::kRefresh),
                      appealTask_),
                  (std::multiset<int>{a, b}));
        // For part a the accomplices are the other parts of the task, so just b. With kRefresh, as
        // in the next check, the given part is itself the row to read again.
        EXPECT_EQ(run(query_.BuildQueryText(kTaskFields, true, QString(), true, true, TasksRegisterQuery::kAccomplices),
                      appealTask_, a),
                  (std::multiset<int>{b}));
        EXPECT_EQ(run(query_.BuildQueryText(kTaskFields, true, QString(), true, true,
                                            TasksRegisterQuery::kAccomplices | TasksRegisterQuery::kRefresh),
                      appealTask_, b),
                  (std::multiset<int>{b}));
        // Linked documents depend on the task alone, so no part is given, and the rows are
        // collected by DOC_ID.
        EXPECT_EQ(run(query_.BuildQueryText(kDocFields, true, QString(), false, true, TasksRegisterQuery::kLinkedDocs),
                      appealTask_, {}, "DOC_ID"),
                  (std::multiset<int>{appeal_}));
    }
    TIBSQL content(tr_->DefaultDatabase(), tr_.get());
    // The content statement takes nothing but the field list: the condition X and the filters must
    // leave no trace, which the comparison of the whole text proves.
    content.SetSQLText(query_.BuildQueryText(QStringLiteral("TASK_CONTENT"), true, QStringLiteral("X"), false, true,
                                             TasksRegisterQuery::kContent));
    EXPECT_EQ(content.SQLText(),
              QStringLiteral("SELECT TASK_CONTENT FROM COMPL$GETTASKCONTENT(:TASK_ID,:FULLCONTENT,:CONTENTTEMPLATE)"));
    content.Prepare();
    // Bound by hand and not through run(), because this test needs its own template. [DATE] and
    // [CONTENT] are replaced and the semicolon stays as it is written.
    content.FindParam(QStringLiteral("TASK_ID"))->SetAsInteger(appealTask_);
    content.FindParam(QStringLiteral("FULLCONTENT"))->SetAsInteger(1);
    content.FindParam(QStringLiteral("CONTENTTEMPLATE"))->SetAsString(QStringLiteral("[DATE] [CONTENT];"));
    content.ExecQuery();
    EXPECT_EQ(content.FieldByName(QStringLiteral("TASK_CONTENT")).AsString(),
              QStringLiteral("11.03.2026 Розглянути звернення;"));
    content.Close();

    // Kinds the builder does not serve give an empty text and no statement of another kind.
    for (int kind : {4, 0x10001, 0x10003, 0x40000})
        EXPECT_TRUE(query_.BuildQueryText(kTaskFields, true, QString(), false, true, kind).isEmpty()) << kind;
}

// rows: the task parts listed in journal mode over the fixture; -1: only prepared and run.
using TCase = registertest::TQueryCase<TTasksFilter, TasksRegisterQuery>;

TEST_F(TasksQuery, TaskListPerCondition)
{
    filter_.DirectFrom = 0;
    // The base of each case is journal A, DirectFrom 0 and stages 0 to 4 (mask 31), which lists
    // five parts. A smaller number shows what the condition removed: 4 when the incoming
    // document's part does not match, 1 for external tasks alone.
    const QList<TCase> cases = {
        {"cleared record: journal, view right, stages 0 to 4",
         [](auto&, auto&) {},
         {"((P.REG_JOURNAL_ID", " OR (", "P.CHILD_REG_JOURNAL_ID", "BIN_AND(AR.ACCESS_RIGHTS,1)=1",
          "BIN_AND(BIN_SHL(1,P.TASK_STAGE_TYPE),:STAGESMASK)!=0"},
         {"EXISTS", "EC ON", "TDO ON", "AP1 ON"},
         5},
        {"no journal chosen",
         [](auto&, auto& q) { q.JournalsList.clear(); },
         {" WHERE P.REG_JOURNAL_ID IS NULL AND BIN_AND(AR.ACCESS_RIGHTS,1)=1"},
         {},
         0},
        {"journal list with a foreign item keeps its integers",
         [](auto&, auto& q) { q.JournalsList += QStringLiteral(",1) OR (1=1"); },
         {},
         {"(1=1"},
         5},
        {"own tasks only: no branch of directed parts",
         [](auto& f, auto&) { f.DirectFrom = 1; },
         {" AND P.TASK_TYPE!=0)"},
         {" OR ("},
         4},
        {"external tasks with the branch",
         [](auto& f, auto&) { f.DirectFrom = 2; },
         {" AND P.TASK_TYPE=0)", " OR ("},
         {},
         1},
        {"no stage box and all seven add no stage condition",
         [](auto& f, auto&) { f.TaskStages = 0; },
         {},
         {":STAGESMASK"},
         5},
        {"a stage nobody is in",
         [](auto& f, auto&) { f.TaskStages = 8; },
         {":STAGESMASK"},
         {},
         0},
        {"document number of two words with blanks between",
         [](auto& f, auto&) { f.DocNumber = QStringLiteral("17   1'8"); },
         {"EXISTS(SELECT * FROM COMPL$GETTASKLINKEDDOCUMENTS(P.TASK_ID) D WHERE (D.DOC_NUM LIKE '17' OR "
          "D.DOC_NUM LIKE '1''8'))"},
         {"UPPER(D.DOC_NUM"},
         4},
        {"correspondent with a quote",
         [](auto& f, auto&) { f.DocCorrespondent = QStringLiteral("о'н"); },
         {"D.CORRESPONDENT", "UPPER('о''н%')"},
         {},
         4},
        {"correspondent wildcard and empty number add no EXISTS",
         [](auto& f, auto&) {
             // A lone wildcard would match everything and blanks are no number, so both count as
             // not set and all five parts stay.
             f.DocCorrespondent = QStringLiteral("%");
             f.DocNumber = QStringLiteral("  ");
         },
         {},
         {"EXISTS"},
         5},
        {"document dates",
         [](auto& f, auto&) {
             // The days 10 and 11 March 2026. The condition is put on the linked documents, so a
             // part without a matching document drops out, here the incoming one.
             f.DocDate.StartTerm = 46091;
             f.DocDate.StopTerm = 46092;
         },
         {"D.DOC_DATE>=:DOCSTARTDATE", "D.DOC_DATE<:DOCSTOPDATE"},
         {},
         4},
        {"a date with only a time of day is unset",
         [](auto& f, auto&) { f.TaskDate.StartTerm = 0.5; },
         {},
         {"TASKSTARTDATE"},
         5},
        {"task dates, manager, executive, execution term",
         [&](auto& f, auto&) {
             // One bound of the execution term is left open, so EXECUTESTOPDATE must be written
             // and EXECUTESTARTDATE must not.
             f.TaskDate.StartTerm = 46092;
             f.TaskDate.StopTerm = 46093;
             f.TaskExecuteDate.StopTerm = 47000;
             f.Executive.Key = Variant(executive_);
         },
         {"P.TASK_DATE>=:TASKSTARTDATE", "P.TASK_DATE<:TASKSTOPDATE", "P.EXECUTE_DATE<:EXECUTESTOPDATE",
          "P.EXECUTIVE_ID=:TASKEXECUTIVEID"},
         {"EXECUTESTARTDATE"},
         -1},
        {"curator class of the simple executive",
         [&](auto& f, auto&) {
             // The same key is compared with the curator when the class is 1. The seeded parts
             // have no such curator, so the list is empty, while a comparison with the executive
             // would have found five.
             f.Executive.Key = Variant(executive_);
             f.ExecutiveClass = 1;
         },
         {"P.CURATOR_ID=:TASKEXECUTIVEID"},
         {},
         0},
        {"manager",
         [](auto& f, auto&) { f.Manager.Key = Variant(1); },
         {"P.TASK_OFFICIAL_ID=:TASKOFFICIALID"},
         {},
         0},
        {"extended executives replace the simple executive",
         [&](auto& f, auto&) {
             // The simple executive is a key that none of the parts has. If it were applied
             // together with the extended selection, the list would be empty; five rows show that
             // the selection took its place.
             f.Executive.Key = Variant(executive_ + 1);
             f.Extended.TasksPart.TaskExecutives.Selection = QString::number(executive_);
         },
         {"P.EXECUTIVE_ID = "},
         {":TASKEXECUTIVEID"},
         5},
        {"extended task part with its parameters",
         [](auto& f, auto&) {
             // Sets most of the task part at once, to see that the conditions can stand together
             // and each gets its parameter. The rows are not compared.
             auto& t = f.Extended.TasksPart;
             t.TaskSubtypes = 1;
             t.TaskTypes = 2;
             t.TaskExpired = 2;
             t.TaskDocuments = 2;
             t.ExecutiveTypes = 3;
             t.ExecutiveClass = 1;
             t.TaskExecuted.StartTerm = 40000;
             t.CurrentStageTerm.StopTerm = 50000;
         },
         {"P.TASK_SUBTYPE=:TASKSUBTYPE", "BIN_AND(BIN_SHL(1,P.TASK_TYPE),:TASKTYPES)!=0", "G.IS_GUILT=:ISGUILT",
          "NOT EXISTS(SELECT * FROM LINKS L WHERE L.LINK_TYPE IN (301,302)",
          "BIN_AND(BIN_SHL(1,P.TASK_EXECUTIVE_TYPE),:EXECUTIVETYPES)!=0",
          "BIN_AND(BIN_SHL(1,P.EXECUTIVE_CLASS),:EXECUTIVECLASS)!=0", "P.EXECUTED>=:EXECUTEDSTARTDATE",
          "P.TASK_STAGE_DATE<:CSSTOPDATE"},
         {},
         -1},
        {"extended task contents with a quote",
         [](auto& f, auto&) { f.Extended.TasksPart.TaskContents.Selection = QStringLiteral("О'Б"); },
         {"P.TASK_CONTENT"},
         {},
         -1},
        {"extended document part with its parameters",
         [](auto& f, auto&) {
             // The correspondent contains an apostrophe, so running the text also checks that it
             // is doubled inside the literal.
             auto& d = f.Extended.DocsPart;
             d.DocumentState = 3;
             d.ControlType = 2;
             d.DocOriginals = 2;
             d.Correspondents.Selection = QStringLiteral("О'Нейл");
         },
         {"EXISTS(SELECT * FROM COMPL$GETTASKLINKEDDOCUMENTS(P.TASK_ID) D WHERE ", ":DOCSTAGESMASK",
          "HIGH_CONTROL=:DOCCONTROL", "ORIGINALS=:DOCORIGINALS", "D.CORRESPONDENT"},
         {},
         -1},
        {"all joins",
         [](auto&, auto&) {},
         {"COMPL$GETPARENTCATEGORYINFO(P.TASK_EXECUTIVE_CATEGORY_ID,-1) EC", "TDO ON", " AP1 ON", " AP5 ON"},
         {},
         -2},
        {"joins of the shown columns, with their parameters",
         [](auto&, auto& q) {
             // Joins are added by bits. Bit 64 brings in the third property join, AP3, whose text
             // sits at index 2, while AP1 and AP2 stay out.
             q.TasksJoinMask = TasksRegisterQuery::kCategoryJoin | TasksRegisterQuery::kOriginalsJoin | 64;
             // The chosen level replaces the -1 that the case with all joins shows as the last
             // argument of the category procedure.
             q.CategoryLevel = 2;
             q.TasksDocumentType = 0;
             // The object type is an integer whatever a settings file holds.
             q.TasksPropertyJoins[2] = AddPropertyJoinText(
                 {{QStringLiteral("Code"), QStringLiteral("O'K")}, {QStringLiteral("ObjectType"), QStringLiteral("2) X")}},
                 QStringLiteral("AP3"), QStringLiteral("P.REG_JOURNAL_ID"), QStringLiteral("P.TASK_ID"));
         },
         {"COMPL$GETPARENTCATEGORYINFO(P.TASK_EXECUTIVE_CATEGORY_ID,2) EC", "P.CURRENT_TASK_STAGE_ID,0) TDO",
          "COMPL$GETADDPROPERTYDATA('O''K',P.REG_JOURNAL_ID,0,P.TASK_ID) AP3 ON 1=1"},
         {" AP1 ON", " AP2 ON"},
         5},
        {"extra condition and order",
         [](auto&, auto& q) { q.TasksOrderBy = QStringLiteral("ORDER BY P.TASK_DATE DESC"); },
         {"(P.TASK_ID>0) ORDER BY P.TASK_DATE DESC"},
         {},
         5},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new filter is copied over the shared one before each case, since a condition left from
        // the case before would change both the text and the rows.
        TTasksFilter fresh(nullptr, false);
        filter_.Assign(fresh);
        filter_.DirectFrom = 0;
        filter_.TaskStages = 31;
        // Built over the filter before the case changes it. The query reads the filter when the
        // text is made, so the changes below still count.
        TasksRegisterQuery q(filter_);
        active_ = &q;
        q.JournalsList = QString::number(journalA_);
        c.set(filter_, q);
        // A row count of -2 is a mark for the case with all joins and not an expected number.
        const bool allJoins = c.rows == -2;
        // The extra condition is chosen by the case's name, so a case renamed to begin with
        // "extra", or no longer so, changes what is tested.
        const QString extra = QString::fromLatin1(c.name).startsWith(QLatin1String("extra")) ? QStringLiteral("P.TASK_ID>0")
                                                                                            : QString();
        const QString sql = q.BuildQueryText(kTaskFields, true, extra, allJoins, true, TasksRegisterQuery::kTaskParts);
        // Run before the text is examined, because the number of rows is one of the things
        // compared.
        const std::multiset<int> rows = run(sql);
        registertest::ExpectStatement(sql, c.present, c.absent, int(rows.size()), c.rows);
        EXPECT_EQ(rows.count(hiddenPart_), 0u);
        // Without filters none of their conditions is written.
        const QString bare = q.BuildQueryText(kTaskFields, false, QString(), false, false, TasksRegisterQuery::kTaskParts);
        EXPECT_FALSE(bare.contains(QLatin1String(":STAGESMASK")));
        EXPECT_FALSE(bare.contains(QLatin1String("ORDER BY")));
        // The bare statement is run with the same parameter set, though it lacks many of the
        // names. Those it does not have are skipped by the lookup.
        run(bare);
        // The query ends with this pass of the loop, and a later run would otherwise follow a
        // dangling pointer.
        active_ = nullptr;
    }
}

TEST_F(TasksQuery, DocumentModeUnionPerOrigin)
{
    // What a document's tasks are collected from: the origin asked for, the kind of document,
    // whether a question is chosen, and the ending of each SELECT in the order expected.
    struct TUnion {
        int from;
        bool incoming;
        bool question;
        QStringList selects;
    };
    // For an appeal without a question the external and own links share one SELECT, (102,104).
    // With a question the own tasks move to a SELECT on link 105 and 102 stays alone. Links 106
    // and 107, where the document is the child, come in unless own tasks alone are asked for.
    const QList<TUnion> cases = {
        {0, false, true, {"L.LINK_TYPE IN (102) AND L.PARENT_COMPLAINT_ID=:DOC_ID",
                          "L.LINK_TYPE=105 AND L.PARENT_COMPL_QUESTION_ID=:DOC_PART_ID",
                          "L.LINK_TYPE=107 AND L.CHILD_COMPLAINT_ID=:DOC_ID"}},
        {1, false, true, {"L.LINK_TYPE=105 AND L.PARENT_COMPL_QUESTION_ID=:DOC_PART_ID"}},
        {0, false, false, {"L.LINK_TYPE IN (102,104) AND L.PARENT_COMPLAINT_ID=:DOC_ID",
                           "L.LINK_TYPE=107 AND L.CHILD_COMPLAINT_ID=:DOC_ID"}},
        {1, true, false, {"L.LINK_TYPE IN (103) AND L.PARENT_INCOMING_DOC_ID=:DOC_ID"}},
        {2, true, false, {"L.LINK_TYPE IN (101) AND L.PARENT_INCOMING_DOC_ID=:DOC_ID",
                          "L.LINK_TYPE=106 AND L.CHILD_INCOMING_DOC_ID=:DOC_ID"}},
    };
    for (const TUnion& c : cases) {
        SCOPED_TRACE(c.from * 10 + c.incoming);
        openFor(c.incoming ? kIncomingDoc : appeal_, c.incoming ? 1 : 0, c.question ? QVariant(question_) : QVariant());
        filter_.DirectFrom = c.from;
        // Built without filters: the origin is still obeyed, because it shapes the source of the
        // rows and is not a condition added to them.
        const QString sql =
            query_.BuildQueryText(kTaskFields, false, QString(), false, true, TasksRegisterQuery::kTaskParts);
        const int from = sql.indexOf(QLatin1String(" FROM ("));
        const int to = sql.indexOf(QLatin1String(") L LEFT JOIN TASK_PARTS_VIEW P"));
        ASSERT_TRUE(from > 0 && to > from) << sql.toStdString();
        // Cuts out the text between the opening bracket and the join with the parts. The 7 is the
        // length of " FROM (", blank and bracket included.
        const QStringList selects = sql.mid(from + 7, to - from - 7).split(QStringLiteral(" UNION "));
        // Stops the test on a different number, since the loop below uses one index for both
        // lists.
        ASSERT_EQ(selects.size(), c.selects.size()) << sql.toStdString();
        for (int i = 0; i < selects.size(); ++i)
            EXPECT_TRUE(selects[i].endsWith(c.selects[i])) << selects[i].toStdString();
        // The tasks of a document are not limited to the chosen journals, so the list must not be
        // written. The right to view a journal is still required.
        EXPECT_FALSE(sql.contains(QLatin1String("P.REG_JOURNAL_ID IN")));
        EXPECT_TRUE(sql.contains(QLatin1String("BIN_AND(AR.ACCESS_RIGHTS,1)=1")));
        run(sql);
    }
}

TEST(TasksJournals, ChoosingAnotherCurrentJournal)
{
    // The inputs are the journal list, the current journal and the one just chosen. The last field
    // is the list expected back.
    struct TChoice {
        const char* list;
        const char* current;
        const char* chosen;
        const char* result;
    };
    const TChoice cases[] = {
        {"5,7", "5", "9", "9,7"},   // the current journal gives its place
        {"5,7", "5", "7", "5,7"},   // the chosen one is listed already
        {"", "5", "9", "9"},
        {"5,x,7", "", "9", "5,7"},  // no current journal: the list stays, integers only
    };
    // The function is static and works on text alone, so no fixture or database is needed.
    for (const TChoice& c : cases)
        EXPECT_EQ(TasksRegisterQuery::ReplaceCurrentJournal(QString::fromLatin1(c.list), QString::fromLatin1(c.current),
                                                            QString::fromLatin1(c.chosen)),
                  QString::fromLatin1(c.result))
            << c.list << " " << c.chosen;
}

// The analysis wraps the task list: without order it ends without ORDER BY, it takes every join and
// an extra condition, a GROUP BY at its end, and the parts of each group through its condition add
// up to the group's count.
TEST_F(TasksQuery, AnalysisGroupsTheTaskList)
{
    // All stages and both origins leave nothing filtered. The grouped text below is built without
    // filters and list() with them, and just under these settings may their row counts be
    // compared.
    filter_.TaskStages = 0x7F;
    filter_.DirectFrom = 0;
    // Takes all joins because a group can be made by a column of one of them, whether or not it is
    // shown in the list.
    const auto text = [&](const QString& fields, const QString& extra) {
        return query_.BuildQueryText(fields, false, extra, true, true, TasksRegisterQuery::kTaskParts);
    };
    // The parameters are looked up in the prepared query, so each text that is grouped or narrowed
    // to one group gets its values from the fixture's filter.
    const auto bind = [&](TIBQuery& q) {
        q.Prepare();
        query_.SetQueryParams([&](const QString& name) { return q.FindParam(name); });
    };
    EXPECT_FALSE(text(kTaskFields, QStringLiteral("1=1")).contains(QStringLiteral(" ORDER BY")));
    // The grid is not shown. It owns the two columns, whose expressions are what the rows are
    // grouped by, and so has to live until the check is done.
    TDBExtGrid source;
    TDBExtGridColumn* journal = source.AddColumn(QStringLiteral("REG_JOURNAL_ID"), QStringLiteral("Журнал"),
                                                 QStringLiteral("P.REG_JOURNAL_ID"));
    TDBExtGridColumn* type =
        source.AddColumn(QStringLiteral("INT_TASK_TYPE"), QStringLiteral("Тип"), QStringLiteral("P.TASK_TYPE"));
    const registertest::TGroupedRows grouped =
        registertest::ExpectGroupsAddUp(*database_, *tr_, {journal, type}, false, text, bind);
    // The groups must account for the whole list, five parts. They fall into journal A with four
    // own parts and journal A with one external part; a third group would mean that the hidden
    // journal was counted.
    EXPECT_EQ(grouped.rows, int(list().size()));
    EXPECT_EQ(grouped.groups, 2) << "own and external tasks of one journal";
}

} // namespace
