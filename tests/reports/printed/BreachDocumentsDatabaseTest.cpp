// The statements of the register of overdue appeals on the schema database: every kind of text
// prepares and runs, an overdue part of a task on an appeal shows in the register, in the
// mailing list and in its addressee's rows, leaves once completed, and stays hidden from a user
// without the journal's rights; the authors of external tasks are mailed their own rows.
#include "reports/printed/BreachDocumentsQuery.h"

#include "platform/IBQuery.h"
#include "support/TaskTestData.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using dbtest::Scalar;

// A correspondent with an address and an external task of his in the journal, its part for the
// executive overdue by two days; the task, linked by the caller.
int AddOverdueExternalTask(TIBTransaction& tr, int journal, int official, int executive, const QString& name,
                           const QString& email, int& author)
{
    // The id goes out through author because the tests need it to predict the mailing row and to
    // ask for that correspondent's own rows.
    author = Scalar(tr, QStringLiteral("INSERT INTO HIGHER_ORGANIZATIONS (HIGHER_ORG_FULL_NAME, EMAIL) VALUES (:N, :E) "
                                       "RETURNING HIGHER_ORGANIZATION_ID"),
                    {name, email})
                 .toInt();
    // Naming the correspondent in the last argument is what sets this task apart from the tests'
    // own tasks, which leave it out and are absent from the cut by external authors.
    const int task = tasktest::AddTask(tr, journal, official, 0, QVariant(), author);
    const int part = tasktest::AddPart(tr, task, executive);
    // The server's own CURRENT_DATE sets the term, so the part is two days late on whatever day
    // the test runs.
    Scalar(tr, QStringLiteral("UPDATE TASK_PARTS SET EXECUTE_DATE=CURRENT_DATE-2 WHERE TASK_PART_ID=:P"), {part});
    // The caller links the task, because the link differs by document: type 104 for an appeal,
    // type 103 for an incoming document.
    return task;
}

// The rows of the mailing list: "id|addressee|e-mail|documents".
QStringList MailingList(TIBDatabase* database, TIBTransaction* tr, const TBreachDocumentsQuery& p)
{
    TIBQuery list(database, tr);
    // The text is set before the parameters, since SetQueryParams() fills the parameters that this
    // text contains.
    list.SetSQLText(p.BuildSQL(TBreachDocumentsQuery::qmAddressees));
    p.SetQueryParams(list);
    list.Open();
    QStringList rows;
    // One string per row lets a test compare the addressee, the address and the count in a single
    // check, which also proves that there are no further rows.
    for (; !list.Eof(); list.Next())
        rows << QStringList{list.FieldByName(QStringLiteral("ADDRESSEEID")).AsString(),
                            list.FieldByName(QStringLiteral("ADDRESSEE")).AsString(),
                            list.FieldByName(QStringLiteral("EMAIL")).AsString(),
                            list.FieldByName(QStringLiteral("DOCUMENTS")).AsString()}
                    .join(u'|');
    list.Close();
    return rows;
}

// The register's statements on the schema database: a package of parameters for the report's
// kind and journal, the rows one of its statements selects, and every kind of statement run for
// the cuts every report has (its defaults and the three kinds of target) and for its own.
class BreachSchemaTest : public tasktest::TaskSchemaTest {
protected:
    using TSetup = std::function<void(TBreachDocParamsData&)>;
    struct Case {
        const char* what;
        TSetup setup;
    };

    // The package takes the kind and the journal from the fixture at the moment of the call, so a
    // derived SetUp() must have set both before. setup then changes only what a case is about.
    TBreachDocumentsQuery package(const TSetup& setup = {}) const
    {
        TBreachDocumentsQuery p;
        p.ReportKind = reportKind_;
        // Department 1 is also the department that the fixtures give their journals.
        p.Params.Department.Key = 1;
        p.Params.RegJournal.Key = reportJournal_;
        // The "defaults" case carries an empty function; calling it would throw
        // std::bad_function_call.
        if (setup)
            setup(p.Params);
        return p;
    }

    // The rows of the statement, run with the package's parameters.
    int rows(const TBreachDocumentsQuery& p, int mode, const Variant& addressee = Variant())
    {
        // A new query is built for each call, so one package can be run again after the data or
        // the user has changed and gives the count as it is then.
        TIBQuery query(database_.get(), tr_.get());
        query.SetSQLText(p.BuildSQL(mode));
        p.SetQueryParams(query);
        // Only a statement that names ADDRESSEEID gets the addressee; for others the lookup gives
        // null and the argument is ignored. This lets one helper run every mode.
        if (TParam* param = query.FindParam(QStringLiteral("ADDRESSEEID")))
            param->SetValue(addressee);
        query.Open();
        // All rows are fetched before the count is taken, so that it covers the whole result and
        // not just the rows read so far.
        query.FetchAll();
        const int n = query.RecordCount();
        query.Close();
        return n;
    }

    // The caller adds the cases that suit its kind of report to four that every kind must pass.
    // Only errors count here, not rows: the keys of 1 in the common cases need not match anything
    // in the database.
    void expectEveryStatementRuns(std::initializer_list<Case> own)
    {
        std::vector<Case> cases{
            {"defaults", nullptr},
            {"curators of a category", [](auto& d) { d.TargetType = 1; d.TargetVolume = 1; d.Target.Key = 1; }},
            {"managers of a group", [](auto& d) { d.TargetType = 3; d.TargetVolume = 2; d.Target.Key = 1; }},
            {"one external author", [](auto& d) { d.TargetType = 2; d.TargetVolume = 3; d.Target.Key = 1; }},
        };
        cases.insert(cases.end(), own.begin(), own.end());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const TBreachDocumentsQuery p = package(c.setup);
            for (const int mode : {1, 2, 3, 4}) {
                // An empty text means that this package has no statement of that mode, so there is
                // nothing to run.
                if (p.BuildSQL(mode).isEmpty())
                    continue;
                // Together with the outer trace, a failure names both the case and the mode.
                SCOPED_TRACE(mode);
                // The executive is passed in every mode; statements without an addressee simply do
                // not use it.
                EXPECT_NO_THROW(rows(p, mode, executive_));
            }
        }
    }

    // The kind defaults to appeals; the fixture for incoming documents replaces it in its SetUp().
    int reportKind_ = TBreachDocumentsQuery::rkOverdueAppeals;
    int reportJournal_ = 0;
};

// One appeal with one question, and one task under that question whose single part is three days
// overdue. The counts of 1 in the tests below rest on this.
class BreachDatabase : public BreachSchemaTest {
protected:
    void SetUp() override
    {
        // The base comes first: the transaction, the journal, the official and the executive used
        // below are its work.
        TaskSchemaTest::SetUp();
        reportJournal_ = journal_;
        dbtest::SignInAs(*tr_, 1, true);
        // The journal is moved to department 1 to agree with the department that package() asks
        // for.
        Scalar(*tr_, QStringLiteral("UPDATE REGISTRATION_JOURNALS SET DEPARTMENT_INFO_ID=1 WHERE REG_JOURNAL_ID=:J"),
               {journal_});
        appeal_ = Scalar(*tr_, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                              "DECLARANT_NAME) VALUES (:J, '2026-04-10 10:00', 7, 'Заявник') "
                                              "RETURNING COMPLAINT_ID"),
                         {journal_})
                      .toInt();
        const int question = Scalar(*tr_, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, "
                                                         "COMPL_QUESTION_FILLING_PHASE, COMPL_QUESTION_CONTENT) "
                                                         "VALUES (:A, 0, 'Питання') RETURNING COMPL_QUESTION_ID"),
                                    {appeal_})
                                 .toInt();
        task_ = tasktest::AddTask(*tr_, journal_, official_);
        part_ = tasktest::AddPart(*tr_, task_, executive_);
        Scalar(*tr_, QStringLiteral("UPDATE TASK_PARTS SET EXECUTE_DATE=CURRENT_DATE-3 WHERE TASK_PART_ID=:P"), {part_});
        // The own task hangs on the question and not on the appeal, with link type 105. The
        // external task is later linked to the appeal itself with type 104, so both ways of
        // reaching an appeal are run.
        Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPL_QUESTION_ID, CHILD_TASK_ID) "
                                    "VALUES (105, :Q, :T)"),
               {question, task_});
    }

    int appeal_ = 0, task_ = 0, part_ = 0;
};

} // namespace

TEST_F(BreachDatabase, EveryKindOfStatementRuns)
{
    expectEveryStatementRuns({
        {"by questions, extended, proactive, dates",
         [](auto& d) {
             // This case joins the options that change the shape of the statement; the next one
             // joins the filters, so an error points to one group or the other.
             d.SetByQuestions(true);
             d.SetProactive(true);
             d.ProactiveDate = 46500;
             d.Term.StartTerm = 46000;
             d.Term.StopTerm = 46500;
         }},
        {"filters, control and ordering",
         [](auto& d) {
             d.ObtainingTypes.Selection = QStringLiteral("1,2");
             d.Officials.Exclude = true;
             d.Officials.Selection = QStringLiteral("3");
             d.SetControlExists(true);
             d.SetAnswersExist(true);
             d.SetAddControl(true);
             d.SetMainControl(false);
             d.SetNotifyExecutives(true);
             // Directions alternate between 1 and 2 while each entry keeps its own position: entry
             // 3 becomes 65535 * 2 + 3 = 131073. Every entry thus takes part in the ordering.
             for (int i = 0; i < TBreachDocParamsData::OrderingCount; ++i)
                 d.SetOrdering(i, 65535 * (1 + i % 2) + i);
         }},
    });
}

TEST_F(BreachDatabase, AnOverduePartShowsUntilItIsCompleted)
{
    const TBreachDocumentsQuery executives = package();
    // Volume 3 narrows the report to the single target whose key is given, here the executive of
    // the overdue part.
    const TBreachDocumentsQuery one = package([this](auto& d) {
        d.TargetVolume = 3;
        d.Target.Key = executive_;
    });
    const TBreachDocumentsQuery proactive = package([](auto& d) {
        d.SetProactive(true);
        // A value far above the 46500 used in the other cases, so that the upper limit cannot be
        // what hides the part.
        d.ProactiveDate = 1e6;
    });
    EXPECT_EQ(rows(executives, 1), 1);
    EXPECT_EQ(rows(one, 1), 1);
    EXPECT_EQ(rows(executives, 2), 1);
    EXPECT_EQ(rows(executives, 3, executive_), 1);
    // The official belongs to the task but does not carry out its part, so he has no rows of his
    // own.
    EXPECT_EQ(rows(executives, 3, official_), 0);
    EXPECT_EQ(rows(proactive, 1), 0);  // its term is already missed
    EXPECT_EQ(rows(package([](auto& d) { d.TargetType = 2; }), 1), 0);  // not an external task

    // Stage 5 completes the part. The packages stay the same, so the rows vanish only because of
    // the data.
    tasktest::AddStage(*tr_, task_, part_, 5, false);
    EXPECT_EQ(rows(executives, 1), 0);
    EXPECT_EQ(rows(executives, 2), 0);
}

// The mailing list of the external authors' cut: each correspondent who gave an overdue external
// task, with his address from the handbook, and the rows of his own tasks only.
TEST_F(BreachDatabase, TheAuthorsOfExternalTasksAreMailedTheirOwnRows)
{
    int author = 0;
    const int task = AddOverdueExternalTask(*tr_, journal_, official_, executive_, QStringLiteral("Обласна рада"),
                                            QStringLiteral("rada@oblrada.ua"), author);
    Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, CHILD_TASK_ID) VALUES (104, :A, :T)"),
           {appeal_, task});

    const TBreachDocumentsQuery authors = package([](auto& d) { d.TargetType = 2; });
    // The list holds the correspondent alone, although the appeal also carries the fixture's
    // overdue own task: that one has no external author. The last field counts one document.
    EXPECT_EQ(MailingList(database_.get(), tr_.get(), authors),
              QStringList{QStringLiteral("%1|Обласна рада|rada@oblrada.ua|1").arg(author)});
    EXPECT_EQ(rows(authors, TBreachDocumentsQuery::qmAddresseeDetails, author), 1);
    // The next id stands for an addressee without tasks here; a row would mean that the details
    // are not limited to the addressee asked for.
    EXPECT_EQ(rows(authors, TBreachDocumentsQuery::qmAddresseeDetails, author + 1), 0);
    // The own tasks' executive is listed once, without the external task.
    EXPECT_EQ(rows(package(), TBreachDocumentsQuery::qmAddressees), 1);
}

TEST_F(BreachDatabase, AUserWithoutTheJournalsRightsSeesNoneWithOrWithoutAJournal)
{
    const TBreachDocumentsQuery executives = package();
    // No journal chosen: the journals the user may read, never every journal.
    const TBreachDocumentsQuery anyJournal = package([this](auto& d) {
        d.RegJournal.Clear(false);
        // With no journal chosen, other journals could add rows of their own. Narrowing to the
        // fixture's executive keeps the expected count at 1.
        d.TargetVolume = 3;
        d.Target.Key = executive_;
    });
    // The rows must be visible to the first user, or the zeros further down would say nothing
    // about rights.
    ASSERT_EQ(rows(executives, 1), 1);
    ASSERT_EQ(rows(anyJournal, 1), 1);
    // The insert updates the user if the id is already there, so the statement can be repeated
    // without a duplicate key.
    dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) "
                                "VALUES (900006, 'no-breach-rights', 'Без прав') MATCHING (USER_ID)"));
    dbtest::SignInAs(*tr_, 900006, false);
    // The same packages run again, so the signed-in user is the only thing that has changed. The
    // register and the mailing list must both respect the rights.
    EXPECT_EQ(rows(executives, 1), 0);
    EXPECT_EQ(rows(executives, 2), 0);
    EXPECT_EQ(rows(anyJournal, 1), 0);
    // Puts the first user back, so that later work on this transaction does not run as one without
    // rights.
    dbtest::SignInAs(*tr_, 1, true);
}

namespace {

// An incoming document of a journal of incoming documents with two overdue parts of its tasks
// for one executive.
class IncomingBreachDatabase : public BreachSchemaTest {
protected:
    void SetUp() override
    {
        TaskSchemaTest::SetUp();
        // The kind has to be set before the first package(), which copies it.
        reportKind_ = TBreachDocumentsQuery::rkOverdueIncomingDocuments;
        dbtest::SignInAs(*tr_, 1, true);
        // The report needs a journal of incoming documents, so one is added here, in department 1
        // like the packages, instead of using the base's journal.
        incoming_ = Scalar(*tr_, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                                                "REG_JOURNAL_TYPE, DEPARTMENT_INFO_ID) VALUES ('ВХП', 'Вхідні прострочені', 1, 1) "
                                                "RETURNING REG_JOURNAL_ID"))
                        .toInt();
        reportJournal_ = incoming_;
        // The content is 3000 Cyrillic letters, long enough to show whether the statements can
        // still gather the parts of a document with a long text into one line. Control type 1
        // makes the document count as controlled.
        document_ = Scalar(*tr_, QStringLiteral("INSERT INTO INCOMING_DOCUMENTS (REG_JOURNAL_ID, INCOMING_DOC_DATE, "
                                                "INCOMING_DOC_NUM, DOC_FILLING_PHASE, DOC_CONTENT, DOC_CONTROL_TYPE) "
                                                "VALUES (:J, TIMESTAMP '2026-03-10 10:00', 12, 1, :C, 1) "
                                                "RETURNING INCOMING_DOC_ID"),
                           {incoming_, QString(3000, QChar(0x0416))})
                        .toInt();
        // Two separate tasks, each with one part for the same executive. The parts are two and
        // three days late, so one line for the document cannot come merely from equal terms.
        for (int i = 0; i < 2; ++i) {
            const int task = tasktest::AddTask(*tr_, incoming_, official_);
            parts_[i] = tasktest::AddPart(*tr_, task, executive_);
            tasks_[i] = task;
            // The cast gives the parameter a type, which the server cannot work out from a bare
            // placeholder behind a minus sign. For i = 0 the term is two days back, for i = 1
            // three.
            Scalar(*tr_, QStringLiteral("UPDATE TASK_PARTS SET EXECUTE_DATE=DATEADD(-CAST(:N AS INTEGER) DAY TO CURRENT_DATE) WHERE TASK_PART_ID=:P"),
                   {2 + i, parts_[i]});
            // The journal stands on both sides of the link, for the document and for the task. J
            // occurs twice in the text but takes one value, so three values are enough.
            Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_REG_JOURNAL_ID, PARENT_INCOMING_DOC_ID, "
                                        "CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) VALUES (103, :J, :D, :J, :T)"),
                   {incoming_, document_, task});
        }
    }

    int incoming_ = 0, document_ = 0;
    // The ids are kept so that a test can complete the two parts one at a time.
    int tasks_[2] = {}, parts_[2] = {};
};

} // namespace

TEST_F(IncomingBreachDatabase, EveryKindOfStatementRuns)
{
    expectEveryStatementRuns({
        {"content, course of execution, proactive, dates",
         [](auto& d) {
             d.SetByQuestions(true);
             d.SetShowConsiderationContent(true);
             d.SetProactive(true);
             d.ProactiveDate = 46500;
             d.Term.StartTerm = 46000;
             d.Term.StopTerm = 46500;
         }},
        {"filters, control, no executive kind and ordering",
         [](auto& d) {
             d.ObtainingTypes.Selection = QStringLiteral("1,2");
             d.DocumentTypes.Selection = QStringLiteral("1");
             d.Officials.Exclude = true;
             d.Officials.Selection = QStringLiteral("3");
             d.SetControlNotExists(true);
             d.SetAnswersNotExist(true);
             // With both kinds of executive switched off, the statement still has to be valid and
             // run.
             d.SetMainExecutives(false);
             d.SetAccomplices(false);
             // Only the first seven entries are changed; the other four keep their defaults,
             // direction 0.
             for (int i = 0; i < 7; ++i)
                 d.SetOrdering(i, 65535 * (1 + i % 2) + i);
         }},
    });
}

TEST_F(IncomingBreachDatabase, ADocumentShowsOnceForItsExecutiveUntilEveryPartIsCompleted)
{
    const TBreachDocumentsQuery executives = package();
    // The fixture's document is under control, so this package must find it and the opposite one
    // must not.
    const TBreachDocumentsQuery controlled = package([](auto& d) { d.SetControlExists(true); });
    const TBreachDocumentsQuery uncontrolled = package([](auto& d) { d.SetControlNotExists(true); });
    // Both parts in one line of the register, however long the document's summary.
    EXPECT_EQ(rows(executives, 1), 1);
    EXPECT_EQ(rows(executives, 2), 1);
    EXPECT_EQ(rows(executives, 3, executive_), 1);
    EXPECT_EQ(rows(controlled, 1), 1);
    EXPECT_EQ(rows(uncontrolled, 1), 0);
    EXPECT_EQ(rows(package([](auto& d) { d.TargetType = 2; }), 1), 0);  // not an external task

    // After the first part is completed the second is still overdue, so the document keeps its one
    // line. It leaves only when no overdue part remains.
    tasktest::AddStage(*tr_, tasks_[0], parts_[0], 5, false);
    EXPECT_EQ(rows(executives, 1), 1);
    tasktest::AddStage(*tr_, tasks_[1], parts_[1], 5, false);
    EXPECT_EQ(rows(executives, 1), 0);
}

TEST_F(IncomingBreachDatabase, TheAuthorsOfExternalTasksAreMailedTheirOwnRows)
{
    int author = 0;
    // The term is set in the helper; the task becomes part of the report only through the link
    // added next.
    const int task = AddOverdueExternalTask(*tr_, incoming_, official_, executive_, QStringLiteral("Міністерство"),
                                            QStringLiteral("min@gov.ua"), author);
    Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_REG_JOURNAL_ID, PARENT_INCOMING_DOC_ID, "
                                "CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) VALUES (103, :J, :D, :J, :T)"),
           {incoming_, document_, task});

    const TBreachDocumentsQuery authors = package([](auto& d) { d.TargetType = 2; });
    // The document now has three overdue tasks, two own and one external. The author's row still
    // counts one document, and the own tasks add no addressee.
    EXPECT_EQ(MailingList(database_.get(), tr_.get(), authors),
              QStringList{QStringLiteral("%1|Міністерство|min@gov.ua|1").arg(author)});
    EXPECT_EQ(rows(authors, TBreachDocumentsQuery::qmAddresseeDetails, author), 1);
    EXPECT_EQ(rows(authors, TBreachDocumentsQuery::qmAddresseeDetails, author + 1), 0);
}

TEST_F(IncomingBreachDatabase, AUserWithoutTheJournalsRightsSeesNone)
{
    // Only the journal is cleared and the target stays at its default, so the count of 1 also
    // requires that no other journal adds a row.
    const TBreachDocumentsQuery anyJournal = package([](auto& d) { d.RegJournal.Clear(false); });
    ASSERT_EQ(rows(anyJournal, 1), 1);
    dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) "
                                "VALUES (900006, 'no-breach-rights', 'Без прав') MATCHING (USER_ID)"));
    dbtest::SignInAs(*tr_, 900006, false);
    EXPECT_EQ(rows(anyJournal, 1), 0);
    // The mailing list is asked with the journal chosen, so naming a journal outright does not get
    // round the missing rights either.
    EXPECT_EQ(rows(package(), 2), 0);
    dbtest::SignInAs(*tr_, 1, true);
}
