// The documents by tasks and the registry of task documents over a schema database: their
// statements in both modes and with each condition, prepared and run; the enabling of the
// change of stage and of the link command; the linking of marked documents to the stage rows
// of a change (a row per part and document in order, all or nothing, a malformed list refused
// before any row); the settings of each mode under its own key.
#include "filters/Commonlocalfilters.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/grid/DBExtGroupHeader.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "shell/ApplicationSettings.h"
#include "shell/Windowdispatcher.h"
#include "support/CollectedDatabaseErrors.h"
#include "support/FormTestSupport.h"
#include "support/TaskTestData.h"
#include "support/TempRegistry.h"
#include "tasks/registers/TaskDocumentsForm.h"
#include "tasks/registers/TaskDocumentsRegistryForm.h"
#include "tasks/registers/TaskRegistersWindows.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "tasks/stages/Taskstagedata.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace dbtest;
using namespace tasktest;

namespace {

// Checks two windows, the documents by tasks and the registry, against a real schema database. The
// fixture adds a task with one part and two stage rows, an answer linked to the later stage and a
// draft linked to the first. The helpers openDocuments and openRegistry fill a parameters object
// and create the window on the test's own transaction, so the window sees rows that are not
// committed. The tests set the window's Filter, let BuildQueryText produce a statement and execute
// it through run, which has the window fill the parameters. Errors shown by the windows land in
// errors_.
class TaskDocuments : public TaskSchemaTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first: the journal, the people and the transaction used below come
        // from it.
        TaskSchemaTest::SetUp();
        collected_.Collect(errors_);
        task_ = AddTask(*tr_, journal_, official_);
        part_ = AddPart(*tr_, task_, executive_);
        // Two stage rows for one part, stage 1 and then stage 3. The later one is the current
        // stage, which the tests on changing the stage depend on.
        first_ = AddStage(*tr_, task_, part_, 1, true);
        stage_ = AddStage(*tr_, task_, part_, 3, true);
        document_ = addDocument(QStringLiteral("Відповідь заявнику"), 0);
        draft_ = addDocument(QStringLiteral("Проект відповіді"), 1);
        link(document_, stage_);
        link(draft_, first_);
    }
    void TearDown() override
    {
        // The windows go while the transaction they work on is still there; the base class is torn
        // down last.
        documents_.reset();
        registry_.reset();
        formtest::ProcessReleases();
        collected_.End();
        TaskSchemaTest::TearDown();
    }
    int addDocument(const QString& content, int type)
    {
        // RETURNING gives the generated key, so no second query is needed. The date is fixed at 9
        // May 2019, and the registry's date cases are built around it.
        return Scalar(*tr_, QStringLiteral("INSERT INTO TASK_DOCUMENTS (TASK_DOCUMENT_CONTENT, TASK_DOCUMENT_TYPE, "
                                           "TASK_DOCUMENT_DATE, EXECUTIVE_ID) VALUES (:P1, :P2, DATE '2019-05-09', :P3) "
                                           "RETURNING TASK_DOCUMENT_ID"),
                      {content, type, executive_})
            .toInt();
    }
    void link(int document, int stage)
    {
        Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, CHILD_REG_JOURNAL_ID, CHILD_TASK_ID, CHILD_TASK_PART_ID, "
                                    "CHILD_TASK_STAGE_ID, PARENT_TASK_DOCUMENT_ID) VALUES (301, :P1, :P2, :P3, :P4, :P5)"),
               {journal_, task_, part_, stage, document});
    }
    // objectType says what objectId is: 1 a task part, 2 a whole task, 4 an appeal. With
    // taskDocuments false the window lists all materials instead of the documents by tasks.
    void openDocuments(int objectType, int objectId, bool taskDocuments = true)
    {
        documentsParams_ = std::make_unique<TTaskDocumentsFilter>(nullptr, false);
        documentsParams_->ObjectType = objectType;
        documentsParams_->ObjectData.Key = Variant(objectId);
        documentsParams_->TaskDocumentsList = taskDocuments;
        documents_.reset(CreateDBExtForm<TTaskDocumentsForm>(nullptr, database_.get(), tr_.get(), true,
                                                             documentsParams_.get()));
    }
    // Kind 0 selects by executive, 3 the documents of the tasks subordinate to the given one. A
    // linkMode of 1 opens the window for creating links, and lists then carries the journals,
    // tasks, parts and stages, in that order.
    void openRegistry(int kind, QVariant owner, int linkMode = 0, std::array<QString, 4> lists = {})
    {
        registryParams_ = std::make_unique<TTaskDocumentsRegFilter>(nullptr, false);
        registryParams_->LinkTargetKind = kind;
        registryParams_->LinkTarget.Key = Variant::FromQVariant(owner);
        registryParams_->LinkMode = linkMode;
        registryParams_->LinkTexts = lists;
        registry_.reset(CreateDBExtForm<TTaskDocumentsRegistryForm>(nullptr, database_.get(), tr_.get(), true,
                                                                     registryParams_.get()));
    }
    // The statement prepared and run with the window's parameters: the rows it gives.
    int run(TDBExtForm* form, const QString& sql, const QList<QPair<QString, QVariant>>& extra = {})
    {
        TIBQuery q(database_.get(), tr_.get());
        q.SetSQLText(sql);
        // The window fills the parameters it knows; extra follows for those a test gives itself,
        // such as TASK_DOCUMENT_ID for the linked documents.
        form->SetQueryParams(&q, qkList, Variant(), Variant());
        for (const auto& [name, value] : extra)
            q.ParamByName(name).SetValue(Variant::FromQVariant(value));
        q.Open();
        return q.RecordCount();
    }
    int links(int stage)
    {
        return Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM LINKS WHERE LINK_TYPE IN (301, 302) AND CHILD_TASK_STAGE_ID = :P"),
                      {stage})
            .toInt();
    }

    std::unique_ptr<TTaskDocumentsFilter> documentsParams_;
    std::unique_ptr<TTaskDocumentsForm> documents_;
    std::unique_ptr<TTaskDocumentsRegFilter> registryParams_;
    std::unique_ptr<TTaskDocumentsRegistryForm> registry_;
    QList<QPair<std::int32_t, QString>> errors_;
    testsupport::TCollectedDatabaseErrors collected_;
    int task_ = 0, part_ = 0, first_ = 0, stage_ = 0, document_ = 0, draft_ = 0;
};

TEST_F(TaskDocuments, DocumentsByTasksStatements)
{
    openDocuments(1, part_);
    ASSERT_TRUE(documents_->ListQuery());
    const QString fields = documents_->DocumentsGrid->GetQueryFields();
    const QString from = QStringLiteral("SELECT ") + fields
                         + " FROM COMPL$GETTASKDOCUMENTSLIST(:OBJECTTYPE,:OBJECTID,:ONLYLASTDOCUMENTS,:AUTHOR) P";
    struct Case {
        const char* name;
        int types;       // 0 all, 1 documents, 2 drafts
        int authors;     // 0 all, 1 executives, 2 managers
        bool lastOnly;
        QString extra;
        // What must follow the procedure call, compared exactly; empty means no WHERE at all.
        QString tail;
        int rows;
    };
    // The author choice and the latest-only mark travel as procedure arguments and leave no trace
    // in the text. That is why "managers" has an empty tail and still gives no row: both documents
    // are by an executive. An extra condition is put in brackets, so that an OR inside it could
    // not widen the filter; a blank one is dropped.
    const Case cases[] = {
        {"all", 0, 0, false, {}, {}, 2},
        {"documents", 1, 1, true, {}, " WHERE P.TASK_DOCUMENT_TYPE=:TASKDOCTYPE", 1},
        {"drafts", 2, 1, true, "P.TASK_ID>0", " WHERE P.TASK_DOCUMENT_TYPE=:TASKDOCTYPE AND (P.TASK_ID>0)", 1},
        {"managers", 0, 2, true, {}, {}, 0},
        {"blank extra", 0, 1, true, "   ", {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        documents_->Filter->Types = c.types;
        documents_->Filter->AuthorTypes = c.authors;
        documents_->Filter->LastOnly = c.lastOnly;
        const QString text =
            documents_->BuildQueryText(fields, TOrderBy::Without, qkList, TFilterConditions::With, TJoins::All, c.extra);
        EXPECT_EQ(text, from + c.tail);
        EXPECT_EQ(run(documents_.get(), text), c.rows);
    }
    // The author mask and the codes of the lists as the parameters carry them.
    TIBQuery q(database_.get(), tr_.get());
    documents_->Filter->Types = 2;
    q.SetSQLText(documents_->BuildQueryText(fields, TOrderBy::Without, qkList, TFilterConditions::With, TJoins::All, {}));
    // The mask sent: all authors give 7, executives 2, managers 1. The statement text is set once
    // and only its parameters are filled again.
    for (auto [authors, mask] : {std::pair{0, 7}, std::pair{1, 2}, std::pair{2, 1}}) {
        documents_->Filter->AuthorTypes = authors;
        documents_->SetQueryParams(&q, qkList, Variant(), Variant());
        EXPECT_EQ(q.ParamByName(QStringLiteral("AUTHOR")).Value().ToInt(), mask);
    }
    // Types 2 means drafts, stored as document type 1: the value sent is one less than the choice,
    // since 0 there stands for all.
    EXPECT_EQ(q.ParamByName(QStringLiteral("TASKDOCTYPE")).Value().ToInt(), 1);

    // The originals join follows the column; the whole task and the appeal kinds prepare too.
    FindExtColumn(documents_->DocumentsGrid, QStringLiteral("ORIGINALS"))->SetVisible(true);
    documents_->Filter->Types = 0;
    documents_->Filter->AuthorTypes = 0;
    documents_->Filter->LastOnly = false;
    // GetQueryFields is called again because showing the column changes the field list and with it
    // the joins.
    const QString joined = documents_->BuildQueryText(documents_->DocumentsGrid->GetQueryFields(), TOrderBy::With, qkList,
                                                      TFilterConditions::With, TJoins::All, {});
    EXPECT_TRUE(joined.contains(" LEFT JOIN COMPL$HASDOCUMENTORIGINALS(4,P.TASK_DOCUMENT_ID) O ON 1=1"));
    EXPECT_EQ(run(documents_.get(), joined), 2);
    // The same text serves here: the kind and id of the object are parameters, so switching from
    // part to task needs no new statement.
    documents_->Filter->ObjectType = 2;
    documents_->Filter->ObjectData.Key = Variant(task_);
    EXPECT_EQ(run(documents_.get(), joined), 2);
    documents_->Filter->ObjectType = 4;
    EXPECT_EQ(run(documents_.get(), joined), 0) << "the task hangs under no appeal";
}

TEST_F(TaskDocuments, AllMaterialsStatement)
{
    // No appeal is added in this test, so the runs below return no rows; what they show is that
    // the server accepts the statement.
    openDocuments(4, 0, false);
    EXPECT_EQ(documents_->windowTitle(), QStringLiteral("Документи по справі"));
    EXPECT_FALSE(documents_->DocumentsGrid);
    EXPECT_FALSE(documents_->StateBox->isHidden());
    EXPECT_TRUE(documents_->TypesBox->isHidden());
    EXPECT_EQ(documents_->AllDocumentsGrid->FindColumn(QStringLiteral("DOC_INDEX"))->Title.Hint,
              QStringLiteral("Реєстраційний номер або індекс документа"));
    const QString fields = documents_->AllDocumentsGrid->GetQueryFields();
    const QString text =
        documents_->BuildQueryText(fields, TOrderBy::With, qkList, TFilterConditions::With, TJoins::All, {});
    // The conditions go in as procedure arguments, so there is no WHERE even with conditions asked
    // for.
    EXPECT_EQ(text, QStringLiteral("SELECT ") + fields
                        + " FROM COMPL$GETALLDOCMATERIALS(:OBJECTTYPE,:OBJECTID,:AUTHOR,:ONLYLASTDOCUMENTS,:ACCEPTEDFILTER)");
    for (int accepted : {0, 1, 2}) {
        documents_->Filter->AcceptedFilter = accepted;
        EXPECT_EQ(run(documents_.get(), text), 0);
    }
    TIBQuery q(database_.get(), tr_.get());
    q.SetSQLText(text);
    documents_->Filter->AcceptedFilter = 0;
    documents_->SetQueryParams(&q, qkList, Variant(), Variant());
    // Choice 0, any state, is sent as -1 and not as 0.
    EXPECT_EQ(q.ParamByName(QStringLiteral("ACCEPTEDFILTER")).Value().ToInt(), -1);

    // "Всі" of the versions greys the acceptance state out; "Останні" brings it back.
    documents_->WordingBox->setCurrentIndex(0);
    EXPECT_FALSE(documents_->StateBox->isEnabled());
    documents_->WordingBox->setCurrentIndex(1);
    EXPECT_TRUE(documents_->StateBox->isEnabled());
}

TEST_F(TaskDocuments, ChangeOfStageOfferedOnTheLatestStageOnly)
{
    openDocuments(1, part_);
    documents_->Filter->LastOnly = false;
    documents_->RefreshRecords(Variant(), nullptr, true);
    TIBQuery* list = documents_->ListQuery()->Query();
    ASSERT_EQ(list->RecordCount(), 2);
    ASSERT_TRUE(list->Locate(QStringLiteral("TASK_DOCUMENT_ID"), Variant(document_)));
    // The enabling depends on the current record, so it is brought up to date by hand after each
    // move of the cursor.
    documents_->UpdateActions();
    EXPECT_TRUE(documents_->acChangeStageAsManager->isEnabled()) << "the document of the current stage";
    // The condition names the stage as well as the document, because one document can be linked to
    // several stages and its id alone might match several rows.
    EXPECT_EQ(documents_->ChangeStageCondition(), QStringLiteral("P.TASK_DOCUMENT_ID=%1 AND P.DOC_TASK_STAGE_ID=%2")
                                                      .arg(document_)
                                                      .arg(stage_));
    ASSERT_TRUE(list->Locate(QStringLiteral("TASK_DOCUMENT_ID"), Variant(draft_)));
    documents_->UpdateActions();
    EXPECT_FALSE(documents_->acChangeStageAsManager->isEnabled()) << "a document of an earlier stage";
    EXPECT_TRUE(documents_->acOriginals->isEnabled());
}

TEST_F(TaskDocuments, RegistryStatementsWithEachCondition)
{
    openRegistry(0, executive_);
    EXPECT_EQ(registry_->windowTitle(), QStringLiteral("Реєстр документів по дорученнях"));
    EXPECT_FALSE(registry_->acCreateLink->isVisible());
    const QString fields = registry_->TaskDocumentsGrid->GetQueryFields();
    TTaskDocumentsRegFilter& f = *registry_->Filter;
    // The expected start for every case: the owner's condition comes first, so each filter
    // condition can begin with AND.
    const QString base = QStringLiteral("SELECT ") + fields + " FROM TASK_DOCUMENTS_VIEW D WHERE D.EXECUTIVE_ID=:SELECTIONID";
    struct Case {
        const char* name;
        std::function<void(TTaskDocumentsRegFilter&)> set;
        QString contains;
        int rows;
    };
    // Both documents are dated 9 May. As an exclusive stop, 10 May keeps both; as a start, it
    // leaves none.
    const TDateTime may10 = EncodeDate(2019, 5, 10);
    // Each case sets its condition on a cleared filter, then checks its fragment in the text and
    // the rows it leaves. A type choice of 2 means drafts, one of the two documents. For the stage
    // list, the answer is already linked to stage_ and is excluded, so the draft remains. The
    // correspondent and linked date cases give no rows, since the fixture's task hangs under no
    // appeal.
    const Case cases[] = {
        {"cleared", [](TTaskDocumentsRegFilter&) {}, " AND IS_LAST_VERSION=1", 2},
        {"type", [](TTaskDocumentsRegFilter& r) { r.TaskDocType = 2; }, " AND D.TASK_DOCUMENT_TYPE=:TASKDCOTYPE", 1},
        {"stop excludes its day", [may10](TTaskDocumentsRegFilter& r) { r.TaskDocTerm.StopTerm = may10; },
         " AND D.TASK_DOCUMENT_DATE<:TASKDOCSTOPDATE", 2},
        {"start", [may10](TTaskDocumentsRegFilter& r) { r.TaskDocTerm.StartTerm = may10; },
         " AND D.TASK_DOCUMENT_DATE>=:TASKDOCSTARTDATE", 0},
        {"content", [](TTaskDocumentsRegFilter& r) { r.TaskDocContent = QStringLiteral("Проект"); },
         "D.TASK_DOCUMENT_CONTENT", 1},
        {"number", [](TTaskDocumentsRegFilter& r) { r.TaskDocNum = QStringLiteral("7"); }, "D.TASK_DOCUMENT_NUMBER", 0},
        {"correspondent only", [](TTaskDocumentsRegFilter& r) { r.LinkedDocCorr = QStringLiteral("Петренко"); },
         "EXISTS(SELECT * FROM COMPL$GETTASKDOCLINKEDDOCUMENTS(D.TASK_DOCUMENT_ID) LD WHERE ", 0},
        {"linked dates", [may10](TTaskDocumentsRegFilter& r) { r.LinkedDocTerm = {may10, may10 + 1}; },
         "LD WHERE LD.DOC_DATE>=:LINKEDDOCSTARTDATE AND LD.DOC_DATE<:LINKEDDOCSTOPDATE)", 0},
        {"already linked to the stage", [this](TTaskDocumentsRegFilter& r) { r.LinkTexts[tdlStages] = QString::number(stage_); },
         "NOT EXISTS(SELECT * FROM LINKS L WHERE L.LINK_TYPE IN (301,302) AND L.PARENT_TASK_DOCUMENT_ID=D.TASK_DOCUMENT_ID", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The filter is shared between the cases, so what the last one set must go first; the link
        // lists are reset separately.
        f.Clear(1, false);
        f.LinkTexts = {};
        c.set(f);
        const QString text =
            registry_->BuildQueryText(fields, TOrderBy::With, qkList, TFilterConditions::With, TJoins::All, {});
        EXPECT_TRUE(text.startsWith(base)) << text.toStdString();
        EXPECT_TRUE(text.contains(c.contains)) << text.toStdString();
        EXPECT_EQ(run(registry_.get(), text), c.rows);
    }
    f.Clear(1, false);
    f.LinkTexts = {};
    // A cleared content or correspondent edit holds just a wildcard, and such a pattern must add
    // no condition.
    const QString plain = registry_->BuildQueryText(fields, TOrderBy::With, qkList, TFilterConditions::With, TJoins::All, {});
    EXPECT_FALSE(plain.contains(QStringLiteral("LIKE"))) << "the bare wildcards ask for nothing";
    EXPECT_FALSE(plain.contains(QStringLiteral("EXISTS")));

    // A malformed stage list never reaches the statement.
    f.LinkTexts[tdlStages] = QStringLiteral("1) OR (1=1");
    // The list may hold ids and nothing else: the builder throws instead of returning a statement.
    EXPECT_ANY_THROW(registry_->BuildQueryText(fields, TOrderBy::With, qkList, TFilterConditions::With, TJoins::All, {}));

    // The linked documents and the link insertion.
    const QString linked = registry_->BuildQueryText(registry_->LinkedDocumentsGrid->GetQueryFields(), TOrderBy::Without,
                                                     qkLinkedDocuments, TFilterConditions::With, TJoins::All, {});
    EXPECT_TRUE(linked.endsWith(" FROM COMPL$GETTASKDOCLINKEDDOCUMENTS(:TASK_DOCUMENT_ID) D"));
    // The document id is passed by hand because the run has no current record to take it from. No
    // rows come back, as the document's task is under no appeal.
    EXPECT_EQ(run(registry_.get(), linked, {{QStringLiteral("TASK_DOCUMENT_ID"), document_}}), 0);
    const QString insert = registry_->BuildQueryText({}, TOrderBy::Without, qkTaskDocumentLinkInsert,
                                                     TFilterConditions::Without, TJoins::All, {});
    EXPECT_TRUE(insert.startsWith(QStringLiteral("INSERT INTO LINKS(LINK_TYPE,PARENT_TASK_DOCUMENT_ID,")));
    TIBQuery q(database_.get(), tr_.get());
    q.SetSQLText(insert);
    // Preparing checks the table and column names against the schema without writing a row.
    EXPECT_NO_THROW(q.Prepare());

    // Documents of the subordinate tasks of a task come from their own procedure.
    openRegistry(3, task_);
    EXPECT_EQ(registry_->windowTitle(), QStringLiteral("Реєстр документів по дорученнях - документи по підлеглих дорученнях"));
    EXPECT_TRUE(registry_->TaskDocumentsGrid->DefaultQueriedFields.contains(QStringLiteral("L.LINK_ID")));
    const QString child = registry_->BuildQueryText(registry_->TaskDocumentsGrid->GetQueryFields(), TOrderBy::With, qkList,
                                                    TFilterConditions::With, TJoins::All, {});
    EXPECT_TRUE(child.contains(" FROM COMPL$GETCHILDTASKDOCUMENTSLIST(:SELECTIONID,NULL) L LEFT JOIN TASK_DOCUMENTS_VIEW D"));
    // The selection is already an argument of the procedure, so it must not come back as a
    // condition on a column.
    EXPECT_FALSE(child.contains(QStringLiteral("_ID=:SELECTIONID")));
    EXPECT_EQ(run(registry_.get(), child), 0);
    EXPECT_TRUE(registry_->GetSettingsPath(true).endsWith(QStringLiteral("ChildTaskDocuments")));
}

TEST_F(TaskDocuments, LinkRowsPartByPartInDocumentOrder)
{
    // The lists run in parallel: journals, tasks, parts, stages. The second position is task 12
    // with NULL for the part, meaning the whole task, and stage 32.
    const std::array<QString, 4> lists = {QStringLiteral("7,8"), QStringLiteral("11,12"), QStringLiteral("21,NULL"),
                                          QStringLiteral("31,32")};
    const QList<TTaskDocumentLinkRow> rows = TaskDocumentLinkRows(lists, QStringLiteral("1,2,3"), {}, false);
    ASSERT_EQ(rows.size(), 6);
    // Stage, document and part of each row, with 0 for a null part. Two stage rows times three
    // documents give six, with the parts in the outer loop and the documents in the inner one.
    const int expected[6][3] = {{31, 1, 21}, {31, 2, 21}, {31, 3, 21}, {32, 1, 0}, {32, 2, 0}, {32, 3, 0}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(rows[i].stage.ToInt(), expected[i][0]);
        EXPECT_EQ(rows[i].document.ToInt(), expected[i][1]);
        if (expected[i][2])
            EXPECT_EQ(rows[i].part.ToInt(), expected[i][2]);
        else
            EXPECT_TRUE(rows[i].part.IsNull()) << "a whole task";
        EXPECT_TRUE(rows[i].parentLink.IsNull());
    }
    // One document and two parts give two rows; the second still carries parent link 90, since
    // parent links go with the documents and not with the parts.
    EXPECT_EQ(TaskDocumentLinkRows(lists, QStringLiteral("1"), QStringLiteral("90"), true)[1].parentLink.ToInt(), 90);
    // The input is checked before any row is returned: a part may be NULL but a task may not, the
    // four lists must be of one length, there must be a document, and for child documents the
    // parent links must match the documents in number. In the last case two documents come with
    // one link.
    const struct {
        const char* name;
        std::array<QString, 4> lists;
        QString documents, parents;
        bool child;
    } refused[] = {
        {"text in the stages", {"7", "11", "21", "31 OR 1=1"}, "1", {}, false},
        {"NULL task", {"7", "NULL", "21", "31"}, "1", {}, false},
        {"lists of other lengths", {"7", "11,12", "21,22", "31"}, "1", {}, false},
        {"no document", {"7", "11", "21", "31"}, "", {}, false},
        {"parent links missing", {"7", "11", "21", "31"}, "1,2", "90", true},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        EXPECT_ANY_THROW(TaskDocumentLinkRows(r.lists, r.documents, r.parents, r.child));
    }
}

TEST_F(TaskDocuments, CreateLinkWritesEveryRowOrNone)
{
    // A second task part changed with the first, each with its new stage row.
    const int other = AddPart(*tr_, task_, AddExecutive(*tr_, QStringLiteral("Сектор")));
    const int otherStage = AddStage(*tr_, task_, other, 1, true);
    const int newStage = AddStage(*tr_, task_, part_, 6, false);
    const int third = addDocument(QStringLiteral("Довідка"), 0);
    // The first position of each list describes the first part, the second the other one. Journal
    // and task repeat because both parts belong to the same task.
    const std::array<QString, 4> lists = {QString::number(journal_) + ',' + QString::number(journal_),
                                          QString::number(task_) + ',' + QString::number(task_),
                                          QString::number(part_) + ',' + QString::number(other),
                                          QString::number(newStage) + ',' + QString::number(otherStage)};
    openRegistry(0, executive_, 1, lists);
    EXPECT_EQ(registry_->windowTitle(), QStringLiteral("Формування посилань на документи по дорученнях"));
    registry_->RefreshRecords(Variant(), nullptr, true);
    TIBQuery* list = registry_->ListQuery()->Query();
    ASSERT_EQ(list->RecordCount(), 3);
    registry_->UpdateActions();
    EXPECT_TRUE(registry_->acCreateLink->isEnabled());

    // One document already on the second part's new stage: the whole attempt is undone.
    Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, CHILD_REG_JOURNAL_ID, CHILD_TASK_ID, CHILD_TASK_PART_ID, "
                                "CHILD_TASK_STAGE_ID, PARENT_TASK_DOCUMENT_ID) VALUES (301, :P1, :P2, :P3, :P4, :P5)"),
           {journal_, task_, other, otherStage, third});
    // The rows for newStage are written first, and the failure comes only when the third document
    // reaches otherStage. That makes the rollback visible: rows already finished have to go too.
    registry_->TaskDocumentsGrid->SelectAllRows();
    registry_->acCreateLinkExecute();
    EXPECT_EQ(registry_->ExecResult, 0);
    ASSERT_EQ(errors_.size(), 1);
    EXPECT_EQ(errors_[0].first, 0xB021);
    EXPECT_EQ(links(newStage), 0) << "the rows of the first part went with the savepoint";
    // The row written by hand before the attempt lies outside the savepoint and stays.
    EXPECT_EQ(links(otherStage), 1);

    // With the clashing row removed, the same window tries again in the same transaction: a failed
    // attempt must leave both usable.
    Scalar(*tr_, QStringLiteral("DELETE FROM LINKS WHERE CHILD_TASK_STAGE_ID = :P"), {otherStage});
    registry_->TaskDocumentsGrid->SelectAllRows();
    registry_->acCreateLinkExecute();
    EXPECT_EQ(registry_->ExecResult, 1);
    EXPECT_EQ(links(newStage), 3);
    EXPECT_EQ(links(otherStage), 3);
    // LINK_ID order shows the order in which the rows were inserted: the first stage three times,
    // then the second three times.
    const QVariant order = Scalar(*tr_, QStringLiteral("SELECT LIST(CHILD_TASK_STAGE_ID, ',') FROM (SELECT CHILD_TASK_STAGE_ID "
                                                       "FROM LINKS WHERE CHILD_TASK_STAGE_ID IN (:P1, :P2) ORDER BY LINK_ID)"),
                                  {newStage, otherStage});
    EXPECT_EQ(order.toString(), QStringLiteral("%1,%1,%1,%2,%2,%2").arg(newStage).arg(otherStage));

    // Opened again for the same rows, nothing linked is offered.
    openRegistry(0, executive_, 1, lists);
    registry_->RefreshRecords(Variant(), nullptr, true);
    // All three documents are now on the listed stages, so the NOT EXISTS condition drops them.
    EXPECT_TRUE(registry_->ListQuery()->Query()->IsEmpty());
    registry_->UpdateActions();
    EXPECT_FALSE(registry_->acCreateLink->isEnabled());
}

TEST_F(TaskDocuments, ServerRefusesALinkToAnotherTasksStage)
{
    const int otherTask = AddTask(*tr_, journal_, official_);
    // Written straight with SQL, past the windows: the refusal comes from the database itself,
    // whatever the client checks.
    EXPECT_ANY_THROW(Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, CHILD_TASK_ID, CHILD_TASK_PART_ID, "
                                                 "CHILD_TASK_STAGE_ID, PARENT_TASK_DOCUMENT_ID) VALUES (301, :P1, NULL, :P2, :P3)"),
                            {otherTask, stage_, document_}));
}

TEST_F(TaskDocuments, LinkedDocumentKinds)
{
    EXPECT_EQ(TTaskDocumentsRegistryForm::LinkedDocumentTable(Variant(0)), QStringLiteral("RORADOZURO"));
    // A null kind is treated like 0, an appeal. Kind 2 further down gives an empty table name
    // instead of an error, so callers have to expect one.
    EXPECT_EQ(TTaskDocumentsRegistryForm::LinkedDocumentTable(Variant::Null()), QStringLiteral("RORADOZURO"));
    EXPECT_EQ(TTaskDocumentsRegistryForm::LinkedDocumentTable(Variant(3)), QStringLiteral("INCOMING_DOCUMENTS"));
    EXPECT_TRUE(TTaskDocumentsRegistryForm::LinkedDocumentTable(Variant(2)).isEmpty());
    EXPECT_EQ(TTaskDocumentsRegistryForm::LinkedDocumentOriginalsKind(0), 0);
    // The originals use another numbering: an incoming document is kind 3 here but 1 there, so the
    // code cannot be passed on unchanged.
    EXPECT_EQ(TTaskDocumentsRegistryForm::LinkedDocumentOriginalsKind(3), 1);
}

TEST_F(TaskDocuments, SettingsOfEachModeUnderItsOwnKey)
{
    // Declared before any window opens, so that what is saved and loaded below stays within the
    // test.
    testsupport::TempRegistry registry;
    openDocuments(1, part_);
    EXPECT_TRUE(documents_->GetSettingsPath(true).endsWith(QStringLiteral("TaskDocuments")));
    documents_->acTaskResolution->setChecked(true);
    documents_->SaveSettings(sfSize | sfElements, nullptr);
    openDocuments(1, part_);
    EXPECT_TRUE(documents_->acTaskResolution->isChecked()) << "the task's content shown again";
    openDocuments(4, 0, false);
    EXPECT_TRUE(documents_->GetSettingsPath(true).endsWith(QStringLiteral("AllDocMaterials")));

    openRegistry(0, executive_);
    EXPECT_TRUE(registry_->GetSettingsPath(true).endsWith(QStringLiteral("TaskDocumentsReg")));
    registry_->TaskDocNumEdit->setText(QStringLiteral("15"));
    {
        // As the window saves itself when it closes.
        std::unique_ptr<TBaseRegistryController> store = registry_->CreateSettingsStore();
        ASSERT_TRUE(store && store->OpenKey(registry_->GetSettingsPath(true), true));
        registry_->SaveSettings(0xFF, store.get());
    }
    openRegistry(0, executive_);
    EXPECT_EQ(registry_->Filter->TaskDocNum, QStringLiteral("15")) << "saved conditions load despite the parameters";
    openRegistry(3, task_);
    // Kind 3 has a settings path of its own, so the 15 saved under TaskDocumentsReg must not show
    // up.
    EXPECT_NE(registry_->Filter->TaskDocNum, QStringLiteral("15")) << "the child documents keep their own";
}

// The task's and the document's columns share captions ("Дата", "Керівник"): each title shows
// its group above its caption, the hint only what the column holds.
TEST_F(TaskDocuments, EachTitleShowsItsGroupAboveItsCaption)
{
    openDocuments(1, part_);
    documents_->show();
    // The header's height is measured below, so the window is shown and its pending layout events
    // are handled first.
    QCoreApplication::processEvents();
    TDBExtGrid* grid = documents_->DocumentsGrid;
    EXPECT_TRUE(grid->UseMultiTitle);
    const struct {
        const char* field;
        QString shared, own, hint;
    } cases[] = {
        {"TASK_DATE", QStringLiteral("Доручення"), QStringLiteral("Дата"), QStringLiteral("Дата та час формування доручення")},
        {"TASK_OFFICIAL", QStringLiteral("Доручення"), QStringLiteral("Керівник"), QStringLiteral("Керівник доручення")},
        {"TASK_DOCUMENT_DATE", QStringLiteral("Документ"), QStringLiteral("Дата"), QStringLiteral("Дата документа")},
        {"DOC_EXECUTIVE_OFFICIAL", QStringLiteral("Документ"), QStringLiteral("Керівник"),
         QStringLiteral("Прізвище та ініціали керівника виконавця документа")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const TDBExtGridColumn* column = FindExtColumn(grid, QString::fromLatin1(c.field));
        // The caption holds both lines in one string, and SplitTitle takes it apart into the group
        // and the column's own caption. Comparing them with the hint as one tuple lets a failure
        // show all three.
        const rz::grid::TTitleParts title = rz::grid::SplitTitle(column->Title.Caption);
        EXPECT_EQ(std::tuple(title.Shared, title.Own, column->Title.Hint), std::tuple(c.shared, c.own, c.hint));
    }
    EXPECT_GE(grid->horizontalHeader()->height(), 2 * grid->horizontalHeader()->fontMetrics().height())
        << "two lines of title";
    documents_->hide();
}

// The number edits start empty and are empty again after the conditions are cleared; the
// content and the correspondent show the pattern of any text.
TEST_F(TaskDocuments, TheRegistrysNumberEditsStartAndClearEmpty)
{
    openRegistry(0, executive_);
    registry_->show();
    // Key events below go to whichever widget has the focus, so the window should be active before
    // setFocus is called.
    registry_->activateWindow();
    QCoreApplication::processEvents();
    const auto shown = [this] {
        return QStringList{registry_->TaskDocNumEdit->text(), registry_->LinkedDocNumEdit->text(),
                           registry_->TaskDocContentEdit->text(), registry_->LinkedDocCorrEdit->text()};
    };
    const QStringList cleared{QString(), QString(), QStringLiteral("%"), QStringLiteral("%")};
    EXPECT_EQ(shown(), cleared);
    registry_->TaskDocNumEdit->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    registry_->LinkedDocNumEdit->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    // "12" and "7" joined: this proves that both entries arrived, so that finding the edits empty
    // after clearing means something.
    EXPECT_EQ(shown()[0] + shown()[1], QStringLiteral("127"));
    // Ctrl+Alt+C is the shortcut for clearing the filter, and the focus being in an edit must not
    // keep it from working.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), cleared);
    registry_->hide();
}

// The filter's search and clearing buttons carry no caption: both windows show their pictures,
// none is left a blank button.
TEST_F(TaskDocuments, TheFiltersPictureButtonsShowTheirPictures)
{
    openDocuments(1, part_);
    openRegistry(0, executive_);
    for (TTaskDocumentListsForm* form : {static_cast<TTaskDocumentListsForm*>(documents_.get()),
                                         static_cast<TTaskDocumentListsForm*>(registry_.get())}) {
        SCOPED_TRACE(form->objectName().toStdString());
        for (QPushButton* button : {form->FindButton, form->ClearFilterButton}) {
            EXPECT_TRUE(button->text().isEmpty()) << button->objectName().toStdString();
            EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        }
    }
}

// Even at its least width the registry's filter shows each caption whole and each date entry
// holds a whole date.
TEST_F(TaskDocuments, TheRegistrysFilterKeepsItsCaptionsAndDatesWhole)
{
    openRegistry(0, executive_);
    registry_->show();
    // The narrowest width the window allows is the hardest case for the layout.
    registry_->resize(registry_->minimumWidth(), registry_->height());
    QCoreApplication::processEvents();
    for (QLabel* label : registry_->FilterBox->findChildren<QLabel*>())
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    // 28 December 2000 has two digits in both day and month, so its text has the full length. The
    // width must exceed it strictly, since an edit also needs room for its frame.
    for (TLazyEdit* date : {registry_->TaskDocStartEdit, registry_->TaskDocStopEdit, registry_->LinkedDocStartEdit,
                            registry_->LinkedDocStopEdit})
        EXPECT_GT(date->width(), date->fontMetrics().horizontalAdvance(DateToStr(EncodeDate(2000, 12, 28))))
            << date->objectName().toStdString();
    registry_->hide();
}

TEST_F(TaskDocuments, RegisteredForTheirCodes)
{
    RegisterTaskRegistersWindows();
    EXPECT_TRUE(IsWindowRegistered(wcTaskDocuments));
    EXPECT_TRUE(IsWindowRegistered(wcTaskDocumentsRegistry));
}

// An appeal whose task the answers belong to: its materials, the acceptance of the latest
// versions, the action log of each material under its own table, and the appeal as the
// registered document the answers answer.
TEST_F(TaskDocuments, MaterialsOfAnAppeal)
{
    dbtest::SignInAs(*tr_, 1, true);
    const int appeal = Scalar(*tr_, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                                   "DECLARANT_NAME) VALUES (:P1, TIMESTAMP '2019-05-01 10:00', 17, "
                                                   "'Петренко') RETURNING COMPLAINT_ID"),
                              {journal_})
                           .toInt();
    // Puts the task under the appeal, the step that the other tests leave out: the by-task
    // statement gave no rows for an appeal there and gives two here. Both sides share the journal,
    // hence P1 twice.
    Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_REG_JOURNAL_ID, PARENT_COMPLAINT_ID, "
                                "CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) VALUES (104, :P1, :P2, :P1, :P3)"),
           {journal_, appeal, task_});

    openDocuments(4, appeal);
    documents_->Filter->AuthorTypes = 0;
    documents_->Filter->LastOnly = false;
    const QString byTasks = documents_->BuildQueryText(documents_->DocumentsGrid->GetQueryFields(), TOrderBy::With, qkList,
                                                       TFilterConditions::With, TJoins::All, {});
    EXPECT_EQ(run(documents_.get(), byTasks), 2);

    openDocuments(4, appeal, false);
    TTaskDocumentsFilter& f = *documents_->Filter;
    f.AuthorTypes = 0;
    // Built once and run for all cases: the choices below are sent as parameters, so changing f is
    // enough.
    const QString text = documents_->BuildQueryText(documents_->AllDocumentsGrid->GetQueryFields(), TOrderBy::With, qkList,
                                                    TFilterConditions::With, TJoins::All, {});
    // Three rows are the appeal and its two documents. With the latest versions only, acceptance 1
    // leaves two and 2 leaves one. With all versions the acceptance choice has no effect, so the
    // last case again gives three.
    const struct {
        bool lastOnly;
        int accepted, rows;
    } cases[] = {{false, 0, 3}, {true, 0, 3}, {true, 1, 2}, {true, 2, 1}, {false, 2, 3}};
    for (const auto& c : cases) {
        f.LastOnly = c.lastOnly;
        f.AcceptedFilter = c.accepted;
        EXPECT_EQ(run(documents_.get(), text), c.rows) << c.lastOnly << " " << c.accepted;
    }
    // The refresh takes the lists into the filter: every version of every author.
    documents_->WordingBox->setCurrentIndex(0);
    documents_->AuthorsBox->setCurrentIndex(0);
    documents_->RefreshRecords(Variant(), nullptr, true);
    TIBQuery* list = documents_->ListQuery()->Query();
    ASSERT_EQ(list->RecordCount(), 3);
    QStringList tables;
    // Takes the place of the action log window: it notes the table it was asked for and returns a
    // window that is already closed.
    RegisterWindow(wcUserActions, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        tables << static_cast<TUserActionsFilter*>(a.OpenParams)->ObjectName;
        return formtest::ClosedWindow();
    });
    for (list->First(); !list->Eof(); list->Next()) {
        // The action works on the grid's current record, so the grid is brought into step after
        // each move of the query.
        documents_->AllDocumentsGrid->SyncCurrentRecord();
        documents_->DoRecordAction(TDBActionClass(typeid(TDBFRecordActionsList)), nullptr);
    }
    // The handler refers to the local list of tables, so it must be taken off before the test
    // ends.
    RegisterWindow(wcUserActions, {});
    EXPECT_EQ(tables, (QStringList{QStringLiteral("RORADOZURO"), QStringLiteral("TASK_DOCUMENTS"),
                                   QStringLiteral("TASK_DOCUMENTS")}));

    openRegistry(0, executive_);
    TTaskDocumentsRegFilter& r = *registry_->Filter;
    r.LastOnly = false;
    r.LinkedDocCorr = QStringLiteral("Петренко");
    const QString linkedBy = registry_->BuildQueryText(registry_->TaskDocumentsGrid->GetQueryFields(), TOrderBy::With,
                                                       qkList, TFilterConditions::With, TJoins::All, {});
    EXPECT_EQ(run(registry_.get(), linkedBy), 2);
    const QString linked = registry_->BuildQueryText(registry_->LinkedDocumentsGrid->GetQueryFields(), TOrderBy::With,
                                                     qkLinkedDocuments, TFilterConditions::With, TJoins::All, {});
    // One linked document for this answer: the appeal itself, reached through the task.
    EXPECT_EQ(run(registry_.get(), linked, {{QStringLiteral("TASK_DOCUMENT_ID"), document_}}), 1);
}

// The manager changes the stage of the part behind the current document inside the opener's
// transaction: an accepted editor marks the opener's parameters and the list is read again; a
// cancelled one undoes what the editor wrote and leaves the mark alone.
TEST_F(TaskDocuments, ChangeOfStageInTheOpenersTransaction)
{
    openDocuments(1, part_);
    documents_->RefreshRecords(Variant(), nullptr, true);
    TIBQuery* list = documents_->ListQuery()->Query();
    ASSERT_TRUE(list->Locate(QStringLiteral("TASK_DOCUMENT_ID"), Variant(document_)));
    documents_->ActiveGrid->SyncCurrentRecord();
    // Builds a replacement for the stage editor that checks what it is given, writes stage 6 in
    // the opener's transaction and closes with the given result. The writing matters: without it a
    // rollback would have nothing to undo. The opened flag proves that the action got as far as
    // the editor.
    const auto editor = [this](int result, bool& opened) {
        ShowTaskStageEditor.Register([this, result, &opened](TTaskStageData& data, QWidget*, TIBDatabase*,
                                                               TIBTransaction* tr) -> TDBExtForm* {
            opened = true;
            EXPECT_FALSE(data.FAsExecutive);
            EXPECT_EQ(data.FTaskPartIds, QString::number(part_));
            EXPECT_EQ(tr, tr_.get()) << "no transaction of its own";
            AddStage(*tr, task_, part_, 6, false);
            return formtest::ClosedWindow(result);
        });
    };
    bool opened = false;
    // Result 2 stands for cancelling. Stage 6 has already been written by then, so finding 3
    // afterwards shows that the editor's work was undone while the rest of the transaction was
    // kept.
    editor(2, opened);
    documents_->acChangeStateExecute(documents_->acChangeStageAsManager);
    EXPECT_TRUE(opened);
    EXPECT_EQ(PartStage(*tr_, part_), 3) << "rolled back to the savepoint";
    EXPECT_FALSE(documentsParams_->Changed);
    EXPECT_TRUE(errors_.isEmpty());

    ASSERT_TRUE(list->Locate(QStringLiteral("TASK_DOCUMENT_ID"), Variant(document_)));
    documents_->ActiveGrid->SyncCurrentRecord();
    opened = false;
    editor(1, opened);
    documents_->acChangeStateExecute(documents_->acChangeStageAsManager);
    // The registered function holds a reference to a local of this test, so it is removed before
    // that local goes.
    ShowTaskStageEditor.Register({});
    EXPECT_TRUE(opened);
    EXPECT_EQ(PartStage(*tr_, part_), 6);
    // The mark is looked for on the opener's parameters object and not on the window's own filter:
    // that is how the opener learns of the change.
    EXPECT_TRUE(documentsParams_->Changed);
    EXPECT_TRUE(errors_.isEmpty());
}

}
