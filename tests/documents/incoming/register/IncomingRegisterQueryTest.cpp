/*
 * Builds register statements with IncomingRegisterQuery and runs them on a schema database, so
 * that both the wording and the returned rows are checked. A test sets fields of the filter and of
 * the query, asks BuildQueryText for one kind of statement, compares fragments of the text and
 * counts the rows. Conditions come from the filter and optional joins from the join masks, and
 * both live in objects shared by the cases of a test, so a case has to start from reset values.
 * The last fixture compares sorted lists read along indexes with the same statements run without
 * those indexes.
 */
#include "documents/incoming/register/IncomingRegisterQuery.h"

#include "filters/Localfilters.h"
#include "platform/IBParam.h"
#include "properties/AddPropertyColumns.h"
#include "support/AddPropertyTestData.h"
#include "support/RegisterQueryFixture.h"
#include "support/SchemaTestDatabase.h"
#include "support/ListOrdersFixture.h"
#include "support/StatementParts.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace dbtest;

namespace {

// Names only the aliases D and AR. The optional aliases O, SS and PS must stay out of this list,
// because several cases run it in statements that lack those joins, and the engine would reject an
// unknown alias.
const QString kDocumentFields = QStringLiteral(
    "D.INCOMING_DOC_ID AS INCOMING_DOC_ID,D.REG_JOURNAL_ID,D.FIRST_OFFICIAL_ID,D.DOC_CONTROL_TYPE,D.DOC_STATE,"
    "AR.ACCESS_RIGHTS,CURRENT_DATE");
const QString kTaskFields = QStringLiteral(
    "L.IS_EXTERNAL,L.INCOMING_DOC_ID,P.REG_JOURNAL_ID,P.TASK_ID,P.TASK_PART_ID,P.EXECUTIVE_CLASS,AR.MANAGER_TASK_STAGES_MAP,"
    "G.IS_GUILT,CS.CLOSED AS IS_CLOSED_DOCS");

// One incoming document in execution (number 12, registered 10.03.2026, content "Лист О'Нейла")
// from the correspondent "Міськрада" with its document "12/к", one own task with one
// executive's part and one external task.
class IncomingQuery : public registertest::RegisterQueryTest<TIncomeDocumentsFilter, IncomingRegisterQuery> {
protected:
    // The rows depend on each other, so the order is fixed: the journal first, then the document
    // in it, then the correspondent, the executive, the tasks and the links. Each insert passes
    // the generated key on to the next ones.
    void SetUp() override
    {
        RegisterQueryTest::SetUp();
        journal_ = Scalar(*tr_, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                                               "REG_JOURNAL_TYPE) VALUES ('ВХ', 'Вхідні', 1) RETURNING REG_JOURNAL_ID"))
                       .toInt();
        document_ = Scalar(*tr_, QStringLiteral("INSERT INTO INCOMING_DOCUMENTS (REG_JOURNAL_ID, INCOMING_DOC_DATE, "
                                                "INCOMING_DOC_NUM, DOC_FILLING_PHASE, DOC_CONTENT, FIRST_OFFICIAL_DATE) "
                                                "VALUES (:J, TIMESTAMP '2026-03-10 10:00', 12, 1, 'Лист О''Нейла', "
                                                "TIMESTAMP '2026-03-11 10:00') RETURNING INCOMING_DOC_ID"),
                           {journal_})
                        .toInt();
        Scalar(*tr_, QStringLiteral("INSERT INTO OBTAINING_WAYS (INCOMING_DOC_ID, CORRESPONDENT_NAME, DOC_NUM, IS_PRINTED) "
                                    "VALUES (:D, 'Міськрада', '12/к', 1)"),
               {document_});
        const int executive = Scalar(*tr_, QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_NAME) VALUES ('Відділ') "
                                                          "RETURNING EXECUTIVE_ID"))
                                  .toInt();
        // Link type 103 marks the own task and 101 the external one. Both passes create a task
        // with one part for the same executive and link it to the same document, so the two tasks
        // differ only in the type of their link.
        for (const int linkType : {103, 101}) {
            const int task = Scalar(*tr_, QStringLiteral("INSERT INTO TASKS (REG_JOURNAL_ID, TASK_DATE, TASK_CONTENT) "
                                                         "VALUES (:J, TIMESTAMP '2026-03-12 09:00', 'Розглянути') "
                                                         "RETURNING TASK_ID"),
                                    {journal_})
                                 .toInt();
            Scalar(*tr_, QStringLiteral("INSERT INTO TASK_PARTS (TASK_ID, EXECUTIVE_ID, EXECUTE_DATE) VALUES "
                                        "(:T, :E, TIMESTAMP '2026-04-01 00:00')"),
                   {task, executive});
            Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_REG_JOURNAL_ID, PARENT_INCOMING_DOC_ID, "
                                        "CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) VALUES (:L, :J, :D, :J2, :T)"),
                   {linkType, journal_, document_, journal_, task});
            // Keeps the key of the own task alone; the tests that refresh a task or give it a
            // property work on this one.
            if (linkType == 103)
                task_ = task;
        }
        // The query takes its journals as text, a comma-separated list. While it is empty the
        // documents statement finds nothing, so a test that expects rows needs this value.
        query_.AdditionalJournals = QString::number(journal_);
    }

    // Supplies the values of parameters that the register takes from its current row: the key of
    // the document or task to refresh and the three arguments of the content procedure.
    void setMasters(const TMaster& master) override
    {
        master("INCOMING_DOC_ID", [&](TParam& p) { p.SetAsInteger(document_); });
        master("TASK_ID", [&](TParam& p) { p.SetAsInteger(task_); });
        // A null part selects the refresh by task alone: the condition accepts any part when
        // TASK_PART_ID is null.
        master("TASK_PART_ID", [&](TParam& p) { p.Clear(); });
        master("CONTENTTYPE", [&](TParam& p) { p.SetAsInteger(0x4B); });
        master("CONTENTELEMENTID", [&](TParam& p) { p.SetAsInteger(document_); });
        master("CONTENTTEMPLATE", [&](TParam& p) { p.Clear(); });
    }

    int journal_ = 0;
    int document_ = 0;
    int task_ = 0;
};

using TCase = registertest::TQueryCase<TIncomeDocumentsFilter, IncomingRegisterQuery>;

TEST_F(IncomingQuery, DocumentsStatementPerCondition)
{
    // Each entry gives a name, a setter for the filter and the query, the fragments that must
    // occur, the fragments that must not, and the number of rows expected from the single document
    // of the fixture.
    const QList<TCase> cases = {
        {"cleared record: access, journal and the states forming and execution",
         [](auto&, auto&) {},
         {"SELECT D.INCOMING_DOC_ID", "BIN_AND(AR.ACCESS_RIGHTS,1)=1", "D.REG_JOURNAL_ID = ",
          "BIN_AND(BIN_SHL(1,D.DOC_STATE),3)!=0"},
         {"LIKE", "OBTAINING_WAYS_VIEW", " O ON", " SS ON", " PS ON", "EXISTS"},
         1},
        {"empty journal list shows nothing",
         [](auto&, auto& q) { q.AdditionalJournals.clear(); },
         {"D.REG_JOURNAL_ID IS NULL"},
         {},
         0},
        {"a journal list reaches the text only as integers",
         [this](auto&, auto& q) { q.AdditionalJournals = QString::number(journal_) + QStringLiteral(",7,0) OR (1=1"); },
         {"D.REG_JOURNAL_ID IN ("},
         {"OR (1=1"},
         1},
        {"two number words, each its LIKE, as typed",
         [](auto& f, auto&) { f.Number = QStringLiteral("12 1'5"); },
         {"(D.INCOMING_DOC_NUM LIKE '12' OR D.INCOMING_DOC_NUM LIKE '1''5')"},
         {"UPPER", "'12%'"},
         1},
        {"the content with a quote",
         [](auto& f, auto&) { f.DocContent = QStringLiteral("%О'Нейла"); },
         {"DOC_CONTENT) LIKE UPPER('%О''Нейла%')"},
         {},
         1},
        {"the correspondent's number and name search the obtaining ways",
         [](auto& f, auto&) {
             // The number given here is the one stored for the document, so the empty result comes
             // from the name in the next line.
             f.CorrDocNum = QStringLiteral("12/к");
             // The name gets a closing % and so matches from its beginning, while its quote is
             // doubled inside the literal. The stored correspondent is "Міськрада", which does not
             // begin this way, hence no rows.
             f.Correspondent = QStringLiteral("Д'Артаньян");
         },
         {"EXISTS(SELECT * FROM OBTAINING_WAYS_VIEW O WHERE O.INCOMING_DOC_ID=D.INCOMING_DOC_ID ",
          "HIGHER_ORG_FULL_NAME) LIKE UPPER('Д''Артаньян%')"},
         {},
         0},
        {"wildcards alone search nothing",
         [](auto& f, auto&) {
             // A lone % would match any text, but as a condition it would still demand a row in
             // the obtaining ways. The absent fragment checks that no such subquery is written.
             f.CorrDocNum = QStringLiteral("%");
             f.Correspondent = QStringLiteral("%");
         },
         {},
         {"OBTAINING_WAYS_VIEW"},
         1},
        {"execution bound with forming only: no state condition at all",
         [](auto& f, auto&) {
             // DocState is a set of bits in which bit n admits DOC_STATE n: 1 is forming, 2 is
             // execution, 4 is closed. With a bound on the execution term forming no longer
             // counts; here nothing remains of 1, and the condition is left out, since a mask of 0
             // would let no row through.
             f.Execution.StartTerm = 46000;
             f.DocState = 1;
         },
         {" SS ON 1=1", "SS.CONSIDERATION_DATE>=:CONSSTARTDATE"},
         {"BIN_SHL(1,D.DOC_STATE)"},
         1},
        {"execution bound with forming and execution: execution",
         [](auto& f, auto&) {
             // The same bound with both bits set: 3 is narrowed to 2. The document passes because
             // its state is 1, and 1 shifted left by 1 is 2, which shares a bit with the mask.
             f.Execution.StartTerm = 46000;
             f.DocState = 3;
         },
         {"BIN_AND(BIN_SHL(1,D.DOC_STATE),2)!=0"},
         {},
         1},
        {"a closing bound asks for closed documents whatever the state",
         [](auto& f, auto&) {
             // The closing bound replaces the chosen states 3 with the mask 4. The fixture gives
             // its document no closing date, so no row is expected although the text is right.
             f.ExtendedFilter.DocsPart.Closed.StartTerm = 46000;
             f.DocState = 3;
         },
         {"D.CLOSE_DATE>=:DOCCLOSEDSTARTDATE", "BIN_AND(BIN_SHL(1,D.DOC_STATE),4)!=0"},
         {},
         0},
        {"the originals column joins without a condition for either answer",
         [](auto& f, auto& q) {
             // Bit 2 of the mask shows the originals column, and this alone needs the join.
             // DocOriginals 3 holds both answers, so a condition would exclude nothing and must
             // not appear. The next case is the reverse: the column is hidden, and the filter
             // brings the join by itself.
             q.DocumentsJoinMask = 1 | 2;
             f.ExtendedFilter.DocsPart.DocOriginals = 3;
         },
         {"COMPL$HASDOCUMENTORIGINALS(1,D.INCOMING_DOC_ID) O ON 1=1"},
         {"O.ORIGINALS="},
         1},
        {"documents without originals",
         [](auto& f, auto&) { f.ExtendedFilter.DocsPart.DocOriginals = 2; },
         {" O ON 1=1", "O.ORIGINALS=:DOCORIGINALS"},
         {},
         1},
        {"control and corruption flags are parameters",
         [](auto& f, auto&) {
             // The text must carry the parameter names and not the number 2. The values are bound
             // when the statement is run, so the row count also shows that both parameters receive
             // something the engine accepts.
             f.ExtendedFilter.DocsPart.ControlType = 2;
             f.ExtendedFilter.DocsPart.VenalityInfo = 2;
         },
         {"D.DOC_CONTROL_TYPE=:DOCCONTROLTYPE", "D.VENALITY_INFO=:VENALITYINFO"},
         {},
         1},
        {"only current documents",
         [](auto& f, auto&) { f.OnlyCurrentDocuments = true; },
         {"WF$ISCURRENTINCOMINGDOC(D.INCOMING_DOC_ID,D.REG_JOURNAL_ID,D.FIRST_OFFICIAL_ID))=1"},
         {},
         1},
        {"task stages by document look at both states",
         [](auto& f, auto&) { f.ExtendedFilter.TasksPart.TaskStages = 1; },
         {" SS ON 1=1", " PS ON 1=1",
          "(BIN_AND(BIN_SHL(1,PS.TASK_STAGE_TYPE),:TASKSTAGES)!=0 OR BIN_AND(BIN_SHL(1,SS.TASK_STAGE_TYPE),:TASKSTAGES)!=0)",
          "L.LINK_TYPE IN(101,103)", "L.LINK_TYPE=106"},
         {"BIN_SHL(1,P.TASK_STAGE_TYPE)"},
         1},
        {"every stage, type and executive type restrict nothing but the tasks' presence",
         [](auto& f, auto&) {
             // All bits are set: seven stages, four task types, three executive types. A full mask
             // excludes nothing, so its parameter disappears, but the EXISTS stays and still
             // demands that the document has a task. In the cleared record, with none of these
             // set, there is no EXISTS at all.
             f.ExtendedFilter.TasksPart.TaskStages = 127;
             f.ExtendedFilter.TasksPart.TaskTypes = 15;
             f.ExtendedFilter.TasksPart.ExecutiveTypes = 7;
         },
         {"EXISTS(SELECT * FROM ("},
         {":TASKSTAGES", ":TASKTYPES", ":TASKEXECUTIVETYPES"},
         1},
        {"external tasks by tasks",
         [](auto& f, auto&) {
             // Level 1 tests the stage of the task itself, P.TASK_STAGE_TYPE, so the joins SS and
             // PS used by the document level are not needed. Task type 1 narrows the links to type
             // 101 and keeps the branch for 106.
             f.ExtendedFilter.TasksPart.AggregationLevel = 1;
             f.ExtendedFilter.TasksPart.TaskTypes = 1;
             f.ExtendedFilter.TasksPart.TaskStages = 2;
         },
         {"L.LINK_TYPE IN(101)", "L.LINK_TYPE=106", "BIN_AND(BIN_SHL(1,P.TASK_STAGE_TYPE),:TASKSTAGES)!=0",
          " OR L.IS_EXTERNAL=1)"},
         {" SS ON", " PS ON"},
         0},
        {"own tasks with their content and term",
         [](auto& f, auto&) {
             // Task type 2 is the own tasks: links of type 103 only, without the branch for 106.
             f.ExtendedFilter.TasksPart.TaskTypes = 2;
             // The selection arrives as a finished SQL literal, with its own quotes and the inner
             // quote doubled. It stands for a text with an apostrophe, while the stored content is
             // "Розглянути", so no row matches.
             f.ExtendedFilter.TasksPart.TaskContents.Selection = QStringLiteral("'Розгляну''ти'");
             f.ExtendedFilter.TasksPart.TaskTerm.StartTerm = 46000;
         },
         {"L.LINK_TYPE IN(103)", "P.TASK_CONTENT", "P.TASK_DATE>=:TASKSTARTDATE"},
         {"L.LINK_TYPE=106"},
         0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new filter is assigned over the shared one because the query was built on filter_ and
        // goes on reading that object. The journals and the join mask belong to the query, so they
        // are reset separately. All this must come before c.set, which would otherwise be
        // overwritten.
        TIncomeDocumentsFilter fresh(nullptr, false);
        filter_.Assign(fresh);
        query_.AdditionalJournals = QString::number(journal_);
        query_.DocumentsJoinMask = 1;
        c.set(filter_, query_);
        const QString sql = query_.BuildQueryText(kDocumentFields, true, IncomingRegisterQuery::kDocuments, true,
                                                  false, QString());
        // The count comes from running the text on the database, so a statement with the right
        // fragments but wrong syntax fails here too.
        registertest::ExpectStatement(sql, c.present, c.absent, rows(sql), c.rows);
        // The refresh form never carries a filter condition, an extra one or an order.
        const QString refresh = query_.BuildQueryText(kDocumentFields, true,
                                                      IncomingRegisterQuery::kDocuments | IncomingRegisterQuery::kRefresh,
                                                      true, false, QStringLiteral("1=0"));
        // The extra condition 1=0 passed above would empty the result if it were used. The ending
        // proves that after the fixed conditions only the key follows, whatever the case has put
        // into the filter.
        EXPECT_TRUE(refresh.endsWith(QStringLiteral(" AND D.INCOMING_DOC_ID=:INCOMING_DOC_ID"))) << refresh.toStdString();
        // A refresh finds the document even in cases whose filter excludes it, because only the
        // journal list still limits it. Hence the single exception for the case that clears the
        // list.
        EXPECT_EQ(rows(refresh), query_.AdditionalJournals.isEmpty() ? 0 : 1);
    }
}

TEST_F(IncomingQuery, ExtraConditionOrderAllJoinsAndOtherKinds)
{
    query_.DocumentsOrderBy = QStringLiteral("ORDER BY D.INCOMING_DOC_DATE DESC");
    // No document has the number 99, so a statement that returns the document below shows that the
    // filter was not applied.
    filter_.Number = QStringLiteral("99");
    // The callers' own select list and condition without the box's filter, and every join.
    const QString check = query_.BuildQueryText(
        QStringLiteral("COUNT(*) AS CNT,MAX((SELECT RESULT FROM WF$CANDELETEINCOMINGDOCUMENT(D.INCOMING_DOC_ID,"
                       "D.DOC_STATE))) AS DEPENDS"),
        false, IncomingRegisterQuery::kDocuments, false, true, QStringLiteral("D.INCOMING_DOC_ID=%1").arg(document_));
    EXPECT_FALSE(check.contains(QStringLiteral("ORDER BY")));
    EXPECT_FALSE(check.contains(QStringLiteral("LIKE")));
    // Every join is asked for by the argument, not by the mask, so all three must be present
    // although no filter condition needs them.
    for (const char* join : {" O ON 1=1", " SS ON 1=1", " PS ON 1=1"})
        EXPECT_TRUE(check.contains(QString::fromLatin1(join))) << join;
    // The callers' condition is added in parentheses. Without them an OR inside it would bind more
    // weakly than the AND before it and let rows past the access and journal conditions.
    EXPECT_TRUE(check.endsWith(QStringLiteral(" AND (D.INCOMING_DOC_ID=%1)").arg(document_))) << check.toStdString();
    // COUNT and MAX without GROUP BY always give one row, so this shows that the statement with
    // every join can be run, not how many documents it covers.
    EXPECT_EQ(rows(check), 1);
    const QString ordered = query_.BuildQueryText(kDocumentFields, true, 0, false, false, QString());
    EXPECT_TRUE(ordered.endsWith(QStringLiteral(" ORDER BY D.INCOMING_DOC_DATE DESC")));
    EXPECT_EQ(rows(ordered), 1);

    // The fields, the filter, the joins and the condition 1=0 are all passed and all ignored: the
    // content statement is a fixed text with three parameters, which setMasters fills.
    const QString content = query_.BuildQueryText(kDocumentFields, true, IncomingRegisterQuery::kContent, true, true,
                                                  QStringLiteral("1=0"));
    EXPECT_EQ(content,
              QStringLiteral("SELECT * FROM WF$GETINCOMINGDOCCONTENT(:CONTENTTYPE,:CONTENTELEMENTID,:CONTENTTEMPLATE)"));
    EXPECT_EQ(rows(content), 1);
    // Numbers that are no kind of statement give an empty text, so a caller can tell them from a
    // statement to run.
    for (const int kind : {3, 0x10001, 0x20000})
        EXPECT_TRUE(query_.BuildQueryText(kDocumentFields, true, kind, true, false, QString()).isEmpty()) << kind;
}

TEST_F(IncomingQuery, TasksStatementPerPaneState)
{
    // One number carries the whole state of the tasks pane. In 0x13F the low part 0x3F appears in
    // the stage condition as 63, and 0x100 appears in the executive class condition as 1. With
    // 0x7FF the external tasks join through a UNION, giving two rows instead of one. With 0x001 a
    // single stage bit is left and the list is empty.
    const struct {
        std::int32_t tasksFilter;
        QStringList present;
        QStringList absent;
        int rows;
    } cases[] = {
        // Stages 0-5, executives only, no external tasks.
        {0x13F, {"BIN_AND(BIN_SHL(1,P.TASK_STAGE_TYPE),63)!=0", "BIN_AND(BIN_SHL(1,P.EXECUTIVE_CLASS),1)!=0",
                 "L.LINK_TYPE IN (103)"},
         {"UNION", "TDO"}, 1},
        {0x7FF, {"L.LINK_TYPE IN (103,101) UNION", "L.LINK_TYPE=106"}, {}, 2},
        {0x001, {",1)!=0 AND"}, {}, 0},
    };
    for (const auto& c : cases) {
        query_.TasksFilter = c.tasksFilter;
        const QString sql = query_.BuildQueryText(kTaskFields, true, IncomingRegisterQuery::kTasks, true, false, QString());
        registertest::ExpectStatement(sql, c.present, c.absent, rows(sql), c.rows);
    }
    // The originals column's "Type" reaches the text only as a number, after one blank.
    query_.TasksFilter = 0x7FF;
    // Shows the originals column of the tasks; its join takes the type as the last argument of the
    // procedure, written into the text and not bound.
    query_.TasksJoinMask = 16;
    // Each pair is the type as set and the number expected in the text. From the second value only
    // the leading 1 may remain; the bracket, the alias and the comment sign after it must be gone.
    for (const auto& [type, number] : {std::pair{"2", "2"}, std::pair{"1) TDO ON 1=1 --", "1"}}) {
        query_.TaskOriginalsType = QString::fromUtf8(type);
        const QString sql = query_.BuildQueryText(kTaskFields, false, IncomingRegisterQuery::kTasks, true, false,
                                                  QString());
        EXPECT_TRUE(sql.contains(QStringLiteral("G ON 1=1 LEFT JOIN COMPL$HASTASKDOCUMENTSORIGINALS(P.TASK_ID,"
                                                "P.TASK_PART_ID,P.CURRENT_TASK_STAGE_ID,%1) TDO ON 1=1 ")
                                     .arg(QString::fromUtf8(number))))
            << sql.toStdString();
        EXPECT_FALSE(sql.contains(QStringLiteral("--")));
        EXPECT_EQ(rows(sql), 2);
    }
    const QString refresh = query_.BuildQueryText(kTaskFields, true, IncomingRegisterQuery::kTasks |
                                                                        IncomingRegisterQuery::kRefresh,
                                                  true, false, QString());
    EXPECT_TRUE(refresh.endsWith(QStringLiteral(
        " WHERE P.TASK_ID=:TASK_ID AND (CAST(:TASK_PART_ID AS TASK_PART_ID) IS NULL OR P.TASK_PART_ID=:TASK_PART_ID)")))
        << refresh.toStdString();
    // The own task has one part, so the refresh by task alone gives one row.
    EXPECT_EQ(rows(refresh), 1);
}

// A property bound to the journal for documents and for tasks reaches each list through the join
// of its spare column, only while the column is shown or all joins are asked for.
TEST_F(IncomingQuery, SpareColumnsBringTheBoundPropertyOfDocumentsAndTasks)
{
    // What differs between the two lists: the kind of statement, the object the property belongs
    // to, the mask and slot of the spare column, and the SQL names its join uses.
    const struct {
        int kind;
        int objectType;
        int id;
        const char* value;
        int IncomingRegisterQuery::*mask;
        // The bit is that of the first spare column shifted by the index of the slot. AP5 of the
        // documents has index 4, so 16 << 4 = 256; AP2 of the tasks has index 1, so 2 << 1 = 4.
        // The slot, the bit and the alias of an entry must name the same column.
        int bit;
        QString* join;
        const char* column;
        const char* journal;
        const char* object;
    } lists[] = {
        {IncomingRegisterQuery::kDocuments, 3, document_, "документ", &IncomingRegisterQuery::DocumentsJoinMask, 16 << 4,
         &query_.DocumentsPropertyJoins[4], "AP5", "D.REG_JOURNAL_ID", "D.INCOMING_DOC_ID"},
        {IncomingRegisterQuery::kTasks, 6, task_, "доручення", &IncomingRegisterQuery::TasksJoinMask, 2 << 1,
         &query_.TasksPropertyJoins[1], "AP2", "P.REG_JOURNAL_ID", "P.TASK_ID"},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.value);
        const QString code = QStringLiteral("ШД") + QString::fromLatin1(l.column);
        // The property is bound to the journal first, and the value is then stored under the
        // binding just made. The object type has to be the same here and in the join text below,
        // or the join would look for another kind of object.
        proptest::StoreTextValue(*tr_, proptest::BindTextProperty(*tr_, journal_, l.objectType, code, QString::fromUtf8(l.value)),
                                 l.objectType, l.id, QString::fromUtf8(l.value));
        const QString fields = QStringLiteral("1,") + QString::fromLatin1(l.column) + QStringLiteral(".STRING_DATA");
        // Reads the property of the one record that the refresh key picks. The value is the second
        // field, after the constant 1, and "none" remains if no row arrives, which differs from a
        // row with an empty value.
        const auto shown = [&](bool allJoins) {
            QString value = QStringLiteral("none");
            run(query_.BuildQueryText(fields, false, l.kind | IncomingRegisterQuery::kRefresh, false, allJoins, QString()),
                [&](TIBSQL& row) { value = row.Fields(1).AsString(); });
            return value;
        };
        const TDynVarsEh props{{QStringLiteral("Code"), code}, {QStringLiteral("ObjectType"), l.objectType}};
        *l.join = AddPropertyJoinText(props, QString::fromLatin1(l.column), QString::fromLatin1(l.journal),
                                      QString::fromLatin1(l.object));
        // The join text is already in its slot, but the bit is not set, so it must not be used.
        // This statement is only built: its field list names an alias that has no join here.
        EXPECT_FALSE(query_.BuildQueryText(fields, false, l.kind, false, false, QString())
                         .contains(QStringLiteral("GETADDPROPERTYDATA")))
            << "the column is hidden";
        // Has to be checked before the bit is set, so that the join can come only from asking for
        // all of them.
        EXPECT_EQ(shown(true), QString::fromUtf8(l.value));
        query_.*l.mask |= l.bit;
        EXPECT_EQ(shown(false), QString::fromUtf8(l.value));
    }
}


// The documents list in each order a title click on the date or the number gives it, walked along
// the indexes of those orders, against the same statement sorted by the engine with those indexes
// off: the same rows in the same order, over two journals and for a user whose rights hide some
// documents.
class IncomingOrders : public ListOrdersFixture {
protected:
    void SetUp() override
    {
        // The journals taking turns, the dates a day apart, the numbers repeating across them.
        open(1, QStringLiteral("2026-01-20 00:00"), [this](TIBTransaction& tr) {
            Scalar(tr, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 40) DO BEGIN "
                                      "INSERT INTO INCOMING_DOCUMENTS (REG_JOURNAL_ID, INCOMING_DOC_DATE, "
                                      "INCOMING_DOC_NUM, DOC_FILLING_PHASE, DOC_CONTENT) VALUES (IIF(MOD(:I, 2) = 0, "
                                      "%1, %2), TIMESTAMP '2026-01-01 09:00' + :I, :I / 2 + 1, 1, "
                                      "IIF(MOD(:I, 3) = 0, NULL, 'Лист ' || :I)); I = I + 1; END END")
                           .arg(journals_[0])
                           .arg(journals_[1]));
        });
    }
};

TEST_F(IncomingOrders, DateAndNumberOrdersGiveTheRowsOfTheSortedStatement)
{
    const QString both = QString::number(journals_[0]) + QLatin1Char(',') + QString::number(journals_[1]);
    const QStringList orders = {"D.INCOMING_DOC_DATE", "D.INCOMING_DOC_DATE DESC", "D.INCOMING_DOC_NUM",
                                "D.INCOMING_DOC_NUM DESC"};
    QList<OrderedStatement> statements;
    // Full rights come first, so statements 0 to 3 belong to that session and 4 to 7 to the
    // restricted one. The session callback and the expected counts below rely on this order
    // through i < orders.size().
    for (const bool fullRights : {true, false})
        for (const QString& order : orders) {
            // Held by shared pointers because the parameters are bound after this loop has ended.
            // The query refers to the filter, so the callback keeps both alive.
            auto filter = std::make_shared<TIncomeDocumentsFilter>(nullptr, false);
            auto query = std::make_shared<IncomingRegisterQuery>(*filter);
            query->AdditionalJournals = both;
            query->DocumentsOrderBy = QStringLiteral("ORDER BY ") + order;
            // The last member is the bare column of the order: "D.INCOMING_DOC_DATE DESC" is cut
            // after the dot and before the blank, which leaves INCOMING_DOC_DATE.
            statements << OrderedStatement{
                order + (fullRights ? QString() : QStringLiteral(" with rights")),
                query->BuildQueryText(QStringLiteral("D.INCOMING_DOC_ID AS INCOMING_DOC_ID,D.INCOMING_DOC_DATE,"
                                                     "D.INCOMING_DOC_NUM,D.REG_JOURNAL_CODE"),
                                      true, IncomingRegisterQuery::kDocuments, true, false, QString()),
                [filter, query](TIBSQL& s) { query->SetQueryParams([&](const QString& n) { return s.FindParam(n); }); },
                order.section(QLatin1Char('.'), 1).section(QLatin1Char(' '), 0, 0)};
        }
    QList<int> counts;
    const QString differences = SameRowsWithoutIndexes(
        *database_,
        {"IX_INCOMING_DOCS_DATE_ORDER", "IX_INCOMING_DOCS_DATE_ORD_DESC", "IX_INCOMING_DOCS_NUM_ORDER",
         "IX_INCOMING_DOCS_NUM_ORDER_DESC"},
        statements,
        [&](TIBTransaction& tr, int i) { session(tr, i < orders.size()); },
        &counts);
    EXPECT_TRUE(differences.isEmpty()) << differences.toStdString();
    for (int i = 0; i < counts.size(); ++i)
        EXPECT_EQ(counts[i], i < orders.size() ? 40 : 11) << statements[i].name.toStdString();
}

}
