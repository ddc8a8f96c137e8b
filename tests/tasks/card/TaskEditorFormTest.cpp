// The task card over a schema database, in the test's transaction as the question card hands it
// over: its modes, the lists of an existing task, the header rules, the checks stage by stage
// with their messages and focus, the storing of a new task with its executives, and the
// refusals the server makes whoever writes.
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbesr.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/LookUpEdit.h"
#include "filters/Commonlocalfilters.h"
#include "lookups/CategoryLookUps.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "support/AddPropertyTestData.h"
#include "support/DialogScript.h"
#include "support/CollectedDatabaseErrors.h"
#include "support/FormTestSupport.h"
#include "support/JournalRights.h"
#include "support/ModalAnswerer.h"
#include "support/TaskTestData.h"
#include "support/TempRegistry.h"
#include "tasks/card/Cardesr.h"
#include "tasks/card/TaskCardWindows.h"
#include "tasks/card/NextTasksParams.h"
#include "tasks/card/ResolutionTemplates.h"
#include "tasks/card/TaskEditorForm.h"
#include "properties/AddPropertiesEditFrame.h"
#include "tasks/stages/Taskdata.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

using namespace tasktest;

namespace {

// Opens the task card over the fixture's transaction and checks what it shows, refuses and stores.
// Tests either fill a TTaskData with fillNew or store a task by SQL and hand over its id. A card
// is opened in two ways: make shows it and leaves the test to drive and delete it, while
// ShowTaskEditor runs it to its end, with a DialogScript acting inside, and returns 1 for accepted
// or 2 for cancelled. ModalAnswerer answers the message boxes and keeps their texts.
// TaskEditorRights repeats the giving of a task for a range of journal rights.
class TaskEditor : public TaskSchemaTest {
protected:
    // The base class goes first, because journal_, official_ and tr_ are used from here on. The
    // appeal is inserted before the question, whose row needs the appeal's id.
    void SetUp() override
    {
        TaskSchemaTest::SetUp();
        dbtest::SignInAs(*tr_, 1, true);
        RegisterTaskCardWindows();
        // The journal's term is not controlled unless a test says so.
        dbtest::Scalar(*tr_, QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_TERM_LIMITS = 2 "
                                            "WHERE REG_JOURNAL_ID = :P1"),
                       {journal_});
        // The settings are shared by the whole program, so their values are kept for TearDown.
        // With both confirmations off, a delete or a changed card asks nothing, and a test's list
        // of texts holds just the messages it is about.
        dateMask_ = GetApplicationSettings().DateMaskedEdit;
        confirmDelete_ = GetApplicationSettings().Confirmations.DeleteRecord;
        confirmChange_ = GetApplicationSettings().Confirmations.DataChanging;
        GetApplicationSettings().DateMaskedEdit = false;
        GetApplicationSettings().Confirmations.DeleteRecord = false;
        GetApplicationSettings().Confirmations.DataChanging = false;
        // The registration moment, 10 March 2026 14:00, is the base of many expected results: a
        // task dated 9 March is refused, a journal term of 10 days ends on 20 March and one of 48
        // hours on 12 March.
        appeal_ = dbtest::Scalar(*tr_,
                                 QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                                "DECLARANT_NAME) VALUES (:J, TIMESTAMP '2026-03-10 14:00', :N, 'Заявник') "
                                                "RETURNING COMPLAINT_ID"),
                                 {journal_, NextKey()})
                      .toInt();
        // The desired date, 10 April 2026, comes back in the tests as the card's date bound, as
        // the term offered to a new executive and as the limit named in a warning.
        question_ = dbtest::Scalar(*tr_,
                                   QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_NUM, "
                                                  "COMPL_QUESTION_CONTENT, FIRST_OFFICIAL_ID, DESIRED_CONSIDERATION_DATE) "
                                                  "VALUES (:A, 1, 'Питання', :O, TIMESTAMP '2026-04-10 00:00') "
                                                  "RETURNING COMPL_QUESTION_ID"),
                                   {appeal_, official_})
                        .toInt();
    }
    void TearDown() override
    {
        // The settings go back first. Both launchers are then registered empty, because a test's
        // own launcher may point at that test's locals. Pending releases are processed before the
        // base class cleans up.
        GetApplicationSettings().DateMaskedEdit = dateMask_;
        GetApplicationSettings().Confirmations.DeleteRecord = confirmDelete_;
        GetApplicationSettings().Confirmations.DataChanging = confirmChange_;
        ShowTaskEditor.Register({});
        ShowTaskPartEditor.Register({});
        formtest::ProcessReleases();
        TaskSchemaTest::TearDown();
    }

    // A new task on the appeal question, as the question card fills it.
    void fillNew(TTaskData& task, std::uint32_t type = ttMain, std::uint32_t bitParams = 0)
    {
        // The journal's word is the caller's bitParams: 0 for a journal without times of day, 0x40
        // for one with them. The date restrictions are left empty, so a test that needs one sets
        // it on the journal afterwards.
        task.FJournal.Init(Variant(journal_), QStringLiteral("Журнал"), 0, Variant::Null(), bitParams, 0xFFFFFFFF, 0, 0,
                           TDateRestriction(), TDateRestriction(), TDateRestriction(), TDateRestriction(),
                           TDateRestriction(), 2);
        task.SetTaskType(type);
        // The appeal, the question and their two dates repeat by hand what SetUp stored. A change
        // to the SQL there has to be made here too.
        task.FDocumentId = Variant(appeal_);
        task.FDocPartId = Variant(question_);
        task.FDocDate = EncodeDate(2026, 3, 10) + EncodeTime(14, 0, 0, 0);
        task.FDocDesiredExecuteDate = EncodeDate(2026, 4, 10);
        // A reference has a key and, apart from it, the text shown for it, and both are set. First
        // official and manager are the same person here, so tests that need them to differ clear
        // or replace one.
        task.FFirstOfficial.Key = Variant(official_);
        task.FFirstOfficial.SetValue(0, Variant(QStringLiteral("Голова")));
        task.FManager.Key = Variant(official_);
        task.FManager.SetValue(0, Variant(QStringLiteral("Голова")));
    }

    // A stored task on the question with its context links, through the store procedure.
    int storedTask(int params = 1, int official = 0)
    {
        // The params argument carries the task's type; callers pass ttMain, ttAdditional or
        // ttSubordinate. An official of 0 stands for the fixture's own, and another id gives a
        // task of a different manager. The date of 11 March 9:00 and the content are fixed, and
        // tests compare with both.
        return dbtest::Scalar(*tr_,
                              QStringLiteral("SELECT TASK_ID FROM COMPL$INSTASK(NULL,:J,NULL,:A,:Q,NULL,:P,"
                                             "TIMESTAMP '2026-03-11 09:00',:O,NULL,'Розглянути',NULL,0,NULL,NULL,NULL,0,0,0)"),
                              {journal_, appeal_, question_, params, official ? official : official_})
            .toInt();
    }

    // A stored task whose one executive is its main one, both due on 1 April.
    int storedTaskWithMainExecutive()
    {
        // The part is stored first and then turned into the responsible one, type 0. Its term of 1
        // April lies before the question's desired 10 April, so a card opened on this task can be
        // accepted without a warning about terms.
        const int id = storedTask();
        AddPart(*tr_, id, executive_);
        dbtest::Scalar(*tr_, QStringLiteral("UPDATE TASK_PARTS SET TASK_PART_TYPE = 0, EXECUTE_DATE = TIMESTAMP '2026-04-01 00:00' "
                                            "WHERE TASK_ID = :P1"),
                       {id});
        dbtest::Scalar(*tr_, QStringLiteral("UPDATE TASKS SET TASK_EXECUTE_DATE = TIMESTAMP '2026-04-01 00:00' WHERE TASK_ID = :P1"),
                       {id});
        return id;
    }

    // Returns a shown card that the caller must delete. The card works on the caller's own task,
    // as later changes to it are seen by the card, so the task has to outlive the form. The
    // answerer is there while the card is built and shown, and a message told in that time fails
    // the test with its text.
    TTaskEditorForm* make(TTaskData& task)
    {
        ModalAnswerer errors;
        auto* form = CreateDBExtForm<TTaskEditorForm>(task, nullptr, database_.get(), tr_.get());
        form->show();
        EXPECT_TRUE(errors.Texts().isEmpty()) << errors.Texts().join(u'\n').toStdString();
        return form;
    }
    // Runs one record action on the card as its menu or key would. An exception is turned into a
    // test failure with its message, so the test goes on to its clean-up instead of ending there.
    static void act(TTaskEditorForm* form, TDBActionClass actionClass)
    {
        try {
            RunBetweenActions(form, [&] { form->DoRecordAction(actionClass, nullptr); });
        } catch (const std::exception& e) {
            ADD_FAILURE() << actionClass.name() << ": " << ErrorMessage(e).toStdString();
        }
    }
    // Values fill the statement's parameters in order. A NULL result reads as 0, so a test that
    // must tell the two apart uses dbtest::Scalar itself.
    int scalar(const QString& sql, const QVariantList& values) { return dbtest::Scalar(*tr_, sql, values).toInt(); }

    // The executive card: the executive given, of its class, accepted.
    void executiveCard(int person, int executiveClass = 0, int* shown = nullptr)
    {
        // The launcher registered here takes the place of the real executive card. The lambda
        // keeps the person and class by value but the counter by pointer, so the counter has to
        // live until the last add of the test. A later call replaces the launcher, which is how
        // one test gives two different executives.
        ShowTaskPartEditor.Register([person, executiveClass, shown](TTaskPartData& part, QWidget*, TIBDatabase*,
                                                                     TIBTransaction*) -> TDBExtForm* {
            if (shown)
                ++*shown;
            part.TASK_EXECUTIVE_ID.Key = Variant(person);
            part.EXECUTIVE_CLASS = executiveClass;
            // A card the user closed with OK: the launcher shows it and answers 1.
            return formtest::ClosedWindow(1);
        });
    }

    int appeal_ = 0, question_ = 0;
    bool dateMask_ = true, confirmDelete_ = true, confirmChange_ = true;
};

// The mode follows from the task: without an id the card adds, with one it edits, and a task
// locked by a child is only viewed unless it is also migrated.
TEST_F(TaskEditor, ModesOfNewEditedAndLockedTasks)
{
    {
        TTaskData task;
        fillNew(task);
        TTaskEditorForm* form = make(task);
        EXPECT_EQ(form->windowTitle(), Cesr::_strTaskAdd.toString());
        EXPECT_TRUE(form->acCommit->isVisible());
        // fillNew sets neither of these dates; opening the card fills them, and the task's date
        // starts equal to the creation date.
        EXPECT_NE(task.FCreationDate, 0.0) << "the server's time";
        EXPECT_EQ(task.FTaskDate, task.FCreationDate);
        EXPECT_EQ(form->TypeBox->currentIndex(), 0);
        EXPECT_FALSE(form->ChangePreviousTasksStageBox->isEnabled()) << "only for an additional task";
        EXPECT_FALSE(form->PageControl->isTabVisible(4)) << "no additional properties";
        // The bound was taken from the question's desired date that fillNew put in the task.
        EXPECT_EQ(form->ContextDateBounds[cdbMinDesiredConsDate], EncodeDate(2026, 4, 10));
        delete form;
    }
    // The last three fields are expectations: the window's title, whether OK is shown and whether
    // the manager is closed. The migrated row shows that they are separate, since OK comes back
    // while the manager stays closed.
    struct Case {
        const char* name;
        int locked;
        int migrated;
        QString caption;
        bool commit;
        bool authorReadOnly;
    };
    const Case cases[] = {
        {"editable", 0, 0, Cesr::_strTaskEdit, true, false},
        {"locked by a child", 1, 0, Cesr::_strTaskView, false, true},
        {"locked but migrated", 1, 1, Cesr::_strTaskEdit, true, true},
    };
    for (const Case& c : cases) {
        const int id = storedTask();
        // The two flags are written straight to the row before the card is opened, as the card
        // reads them when it loads the task.
        dbtest::Scalar(*tr_, QStringLiteral("UPDATE TASKS SET IS_LOCKED_BY_CHILD = :P1, IS_MIGRATED_TASK = :P2 WHERE TASK_ID = :P3"),
                       {c.locked, c.migrated, id});
        TTaskData task;
        task.Id = Variant(id);
        // No context given: the card takes it from the task's links, each value apart.
        TTaskEditorForm* form = make(task);
        EXPECT_EQ(form->windowTitle(), c.caption) << c.name;
        EXPECT_EQ(form->acCommit->isVisible(), c.commit) << c.name;
        EXPECT_EQ(form->AuthorEdit->isReadOnly(), c.authorReadOnly) << c.name;
        EXPECT_EQ(task.FDocumentId.ToInt64(), appeal_) << c.name;
        EXPECT_EQ(task.FDocPartId.ToInt64(), question_) << c.name;
        EXPECT_EQ(task.FJournal.Id.ToInt64(), journal_) << c.name;
        EXPECT_EQ(task.FContent, QStringLiteral("Розглянути")) << c.name;
        // An executive can be added only where OK is shown and no lock is set. For the migrated
        // row that is true && !1, so adding stays off although the card can be accepted.
        EXPECT_EQ(form->SupportedActions.Contains<TDBFAddRecord>(), c.commit && !c.locked) << c.name;
        delete form;
    }
}

// The card's lists are addressed by number: 0 for executives, 1 for grounds, 2 for linked
// documents. The test reads all three and then tries deletes that must be refused and one that
// must pass.
TEST_F(TaskEditor, ListsOfAStoredTask)
{
    const int id = storedTask();
    const int responsible = AddPart(*tr_, id, executive_);
    dbtest::Scalar(*tr_, QStringLiteral("UPDATE TASK_PARTS SET TASK_PART_TYPE = 0 WHERE TASK_PART_ID = :P1"), {responsible});
    // The final 1 gives the part the executive class of an official, which the executives' query
    // must return below together with his name.
    const int curator = AddPart(*tr_, id, AddOfficial(*tr_, QStringLiteral("Куратор")), 0, 1);
    const int base = storedTask(ttMain, AddOfficial(*tr_, QStringLiteral("Заступник")));
    // Link type 202 ties this task to the base task as its parent, and so makes the single row of
    // the grounds list.
    dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_TASK_ID, CHILD_TASK_ID) VALUES (202, :P1, :P2)"),
                   {base, id});
    TTaskData task;
    task.Id = Variant(id);
    TTaskEditorForm* form = make(task);
    TIBQuery* executives = form->ListQuery(0)->Query();
    ASSERT_TRUE(executives->Active());
    EXPECT_EQ(executives->RecordCount(), 2);
    // Locate both proves that the curator's row is in the list and moves the query to it for the
    // two field checks that follow.
    EXPECT_TRUE(executives->Locate(QStringLiteral("TASK_PART_ID"), Variant(curator)));
    EXPECT_EQ(executives->FieldByName(QStringLiteral("EXECUTIVE_CLASS")).AsInteger(), 1);
    EXPECT_EQ(executives->FieldByName(QStringLiteral("TASK_EXECUTIVE_NAME")).AsString(), QStringLiteral("Куратор"));
    EXPECT_EQ(form->ListQuery(1)->Query()->RecordCount(), 1) << "the grounds are read with the card";
    EXPECT_FALSE(form->ListQuery(2)->Query()->Active()) << "the documents wait for their sheet";
    EXPECT_TRUE(form->AuthorEdit->isReadOnly()) << "executives are given";
    EXPECT_EQ(form->acCommit->property("HelpContext").toInt(), 999);
    // The menu of a list of links offers that list's link commands, not the executives' ones.
    for (const auto& [grid, own, other] : {std::tuple{form->ParentTasksGrid, form->acAddTaskLink, form->acAddDocLink},
                                           std::tuple{form->DocumentsGrid, form->acDeleteDocLink, form->acDeleteTaskLink}}) {
        EXPECT_TRUE(grid->actions().contains(own)) << own->objectName().toStdString();
        EXPECT_FALSE(grid->actions().contains(other)) << other->objectName().toStdString();
        EXPECT_FALSE(grid->actions().contains(form->acEditRecord));
    }
    EXPECT_TRUE(form->ExecutivesGrid->actions().contains(form->acEditRecord));

    // Opening the sheet is what activates the documents' query, which was still closed a few lines
    // above.
    form->acDocuments->trigger();
    TIBQuery* documents = form->ListQuery(2)->Query();
    ASSERT_TRUE(documents->Active());
    EXPECT_EQ(documents->RecordCount(), 1);
    EXPECT_EQ(documents->FieldByName(QStringLiteral("REG_JOURNAL_TYPE")).AsInteger(), 0);
    EXPECT_EQ(documents->FieldByName(QStringLiteral("DOC_PART_ID")).AsInteger(), question_);
    // The memo below the list shows the content of the current document, here the one question of
    // the task's context.
    EXPECT_EQ(form->LinkedDocContentMemo->toPlainText(), QStringLiteral("Питання"));
    // The context document's link is refused with its message and stays.
    {
        ModalAnswerer answers;
        // The delete works on the list of the open sheet, so each delete in this test is preceded
        // by opening the right one. Here it meets link type 105, which ties the task to its own
        // question.
        act(form, TDBActionClass(typeid(TDBFDeleteRecord)));
        EXPECT_EQ(answers.Texts(), QStringList{Cesr::_strTaskEM18.toString()});
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM LINKS WHERE LINK_TYPE = 105 AND CHILD_TASK_ID = :P1"), {id}), 1);

    // Two executives of which one accepted: neither goes.
    dbtest::Scalar(*tr_, QStringLiteral("UPDATE TASK_PARTS SET IS_ACCEPT_BY_EXECUTIVE = 1 WHERE TASK_PART_ID = :P1"), {curator});
    form->acExecutives->trigger();
    // Both rows are chosen, and one of them cannot be deleted. The whole delete is refused with
    // the message for several rows, and the count below stays 2 rather than dropping to 1.
    form->ExecutivesGrid->selectAll();
    {
        ModalAnswerer answers;
        act(form, TDBActionClass(typeid(TDBFDeleteRecord)));
        EXPECT_EQ(answers.Texts(), QStringList{Esr::_strTaskPartEM6.toString()});
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TASK_PARTS WHERE TASK_ID = :P1"), {id}), 2);
    // The one not accepted goes alone.
    form->ExecutivesGrid->clearSelection();
    // Locate moves the query, and SyncCurrentRecord then brings the grid to that record. Without
    // the second step the delete could meet another row than the one just found.
    executives->Locate(QStringLiteral("TASK_PART_ID"), Variant(responsible));
    form->ExecutivesGrid->SyncCurrentRecord();
    act(form, TDBActionClass(typeid(TDBFDeleteRecord)));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TASK_PARTS WHERE TASK_ID = :P1"), {id}), 1);
    // Removing an executive marks the task as changed even though no field of its header was
    // touched.
    EXPECT_TRUE(task.Changed);
    delete form;
}

// Shift+F3 in the executives list tells their count in a box over the card.
TEST_F(TaskEditor, TheExecutivesCountIsToldOverTheCard)
{
    const int id = storedTask();
    AddPart(*tr_, id, executive_);
    TTaskData task;
    task.Id = Variant(id);
    TTaskEditorForm* form = make(task);
    // The key press goes to the widget that has the focus, so the window must be active and the
    // list focused first.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->ExecutivesGrid->setFocus();
    QApplication::processEvents();
    // The box is modal and would hold the test at the key press, so its answerer is created before
    // the key is sent.
    ModalAnswerer answers;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Кількість записів: 1")});
    // The box carries the card's own title, which shows that it was told for this card.
    EXPECT_EQ(answers.Captions().value(0), form->windowTitle());
    delete form;
}

// The three deletes of the card's lists: the table's name with its blank, then the condition over
// the chosen rows, which brings its own.
TEST_F(TaskEditor, DeleteStatementsOfTheListsAsComposed)
{
    // One row is made for each list, so that each statement has an id of its own to name.
    const int id = storedTask();
    const int part = AddPart(*tr_, id, executive_);
    const int base = storedTask(ttMain, AddOfficial(*tr_, QStringLiteral("Заступник")));
    const int ground = scalar(QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_TASK_ID, CHILD_TASK_ID) "
                                             "VALUES (202, :P1, :P2) RETURNING LINK_ID"),
                              {base, id});
    const int document = scalar(QStringLiteral("SELECT LINK_ID FROM LINKS WHERE LINK_TYPE = 105 AND CHILD_TASK_ID = :P1"),
                                {id});
    TTaskData task;
    task.Id = Variant(id);
    TTaskEditorForm* form = make(task);
    form->acDocuments->trigger();
    // The condition is made from the grid's current row, and this puts every grid on its single
    // record before the texts are built.
    for (TDBExtGrid* grid : {form->ExecutivesGrid, form->ParentTasksGrid, form->DocumentsGrid})
        grid->SyncCurrentRecord();
    // The query kinds for deleting run in the order of the lists: 0x100000 is executives, 0x100001
    // grounds and 0x100002 documents.
    const auto text = [form](std::int32_t kind) {
        return form->BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(kind), TFilterConditions::Without,
                                    TJoins::All, QString());
    };
    EXPECT_EQ(text(0x100000), QStringLiteral("DELETE FROM TASK_PARTS  WHERE TASK_PART_ID = %1").arg(part));
    // Type 205 is left out by the statement itself, so a cyclic link stays even if it is among the
    // chosen rows.
    EXPECT_EQ(text(0x100001), QStringLiteral("DELETE FROM LINKS  WHERE LINK_ID = %1 AND LINK_TYPE != 205").arg(ground));
    // The context question is kept by the :DOCID comparison. IS DISTINCT FROM also holds for a
    // NULL on one side, so a link that has no parent question can still be deleted; a plain
    // inequality would skip it.
    EXPECT_EQ(text(0x100002),
              QStringLiteral("DELETE FROM LINKS  WHERE LINK_ID = %1 AND PARENT_COMPL_QUESTION_ID IS DISTINCT FROM :DOCID")
                  .arg(document));
    delete form;
}

// The task has two grounds: a previous task by link 203 and a cyclic one by link 205. Deleting the
// cyclic one and deleting both are refused, each with its own message. Deleting the previous one
// passes and also removes the question that came with it.
TEST_F(TaskEditor, GroundsDeleteKeepsTheCyclicLinkAndCleansContextLinks)
{
    const int id = storedTask(ttAdditional);
    const int previous = storedTask(ttMain, AddOfficial(*tr_, QStringLiteral("Заступник")));
    const int cyclic = storedTask(ttMain, AddOfficial(*tr_, QStringLiteral("Помічник")));
    const int otherAppeal = scalar(QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                                  "DECLARANT_NAME) VALUES (:P1, TIMESTAMP '2026-03-01 10:00', :P2, 'Інший') "
                                                  "RETURNING COMPLAINT_ID"),
                                   {journal_, NextKey()});
    const int otherQuestion = scalar(QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_NUM) "
                                                    "VALUES (:P1, 1) RETURNING COMPL_QUESTION_ID"),
                                     {otherAppeal});
    // The other question came with the previous task only.
    dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPL_QUESTION_ID, CHILD_TASK_ID) VALUES (105, :P1, :P2)"),
                   {otherQuestion, id});
    // The same other question is linked to the previous task. This match is what lets the card
    // see, once that ground is gone, that nothing else brought the question in.
    dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPL_QUESTION_ID, CHILD_TASK_ID) VALUES (105, :P1, :P2)"),
                   {otherQuestion, previous});
    const int link203 = scalar(QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_TASK_ID, CHILD_TASK_ID) VALUES (203, :P1, :P2) "
                                              "RETURNING LINK_ID"),
                               {previous, id});
    const int link205 = scalar(QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_TASK_ID, CHILD_TASK_ID) VALUES (205, :P1, :P2) "
                                              "RETURNING LINK_ID"),
                               {cyclic, id});
    TTaskData task;
    task.Id = Variant(id);
    TTaskEditorForm* form = make(task);
    // This action opens the sheet of the grounds, on which the following deletes work.
    form->acAdjustment->trigger();
    TIBQuery* grounds = form->ListQuery(1)->Query();
    // The count makes sure that both links are listed. The cyclic one is shown to the user
    // although it cannot be removed.
    ASSERT_EQ(grounds->RecordCount(), 2);
    ASSERT_TRUE(grounds->Locate(QStringLiteral("LINK_ID"), Variant(link205)));
    form->ParentTasksGrid->SyncCurrentRecord();
    {
        ModalAnswerer answers;
        act(form, TDBActionClass(typeid(TDBFDeleteRecord)));
        EXPECT_EQ(answers.Texts(), QStringList{Cesr::_strTaskEM25.toString()});
    }
    // A choice that includes the cyclic link is refused as a whole, so the previous task's link
    // must still be there for the last delete.
    form->ParentTasksGrid->selectAll();
    {
        ModalAnswerer answers;
        act(form, TDBActionClass(typeid(TDBFDeleteRecord)));
        EXPECT_EQ(answers.Texts(), QStringList{Cesr::_strTaskEM24.toString()});
    }
    form->acAdjustment->trigger();
    // The query and the grid are put on link 203 alone, after the earlier choice of all rows.
    grounds->Locate(QStringLiteral("LINK_ID"), Variant(link203));
    form->ParentTasksGrid->SyncCurrentRecord();
    act(form, TDBActionClass(typeid(TDBFDeleteRecord)));
    const QString links = QStringLiteral("SELECT COUNT(*) FROM LINKS WHERE CHILD_TASK_ID = :P1 AND LINK_TYPE = :P2");
    EXPECT_EQ(scalar(links, {id, 203}), 0);
    EXPECT_EQ(scalar(links, {id, 205}), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM LINKS WHERE CHILD_TASK_ID = :P1 AND LINK_TYPE = 105 AND "
                                    "PARENT_COMPL_QUESTION_ID = :P2"),
                     {id, otherQuestion}),
              0)
        << "the question that only the removed ground carried";
    // The task's own question is linked in the same way as the other one, yet it must stay, as it
    // is the context in which the task was given.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM LINKS WHERE CHILD_TASK_ID = :P1 AND LINK_TYPE = 105 AND "
                                    "PARENT_COMPL_QUESTION_ID = :P2"),
                     {id, question_}),
              1);
    delete form;
}

// Checks the rules between type, manager, date and lookup on one card, each step starting from the
// state the one before left.
TEST_F(TaskEditor, HeaderRules)
{
    TTaskData task;
    fillNew(task, ttAdditional);
    TTaskEditorForm* form = make(task);
    EXPECT_TRUE(form->ChangePreviousTasksStageBox->isEnabled());
    // "Основне" under main control takes the first official of the question.
    task.FManager.Clear(true);
    // Index 0 is the main task. TypeBoxChange is called by name after the index is set, so that
    // the rule runs at this point of the test.
    form->TypeBox->setCurrentIndex(0);
    form->TypeBoxChange();
    EXPECT_EQ(task.GetTaskType(), std::uint32_t(ttMain));
    EXPECT_EQ(task.FManager.Key.ToInt64(), official_);
    EXPECT_EQ(form->AuthorEdit->text(), QStringLiteral("Голова"));
    EXPECT_FALSE(form->ChangePreviousTasksStageBox->isEnabled());
    EXPECT_EQ(form->ChangePreviousTasksStageBox->currentIndex(), 0);
    // A first official the database refuses is not taken.
    task.FFirstOfficial.Key = Variant(999999999);
    // The box already stands on the main task, so it goes to another type and back to bring about
    // the change again. The manager taken in the first round must not survive it: with an unknown
    // first official the field ends up empty.
    form->TypeBox->setCurrentIndex(1);
    form->TypeBoxChange();
    form->TypeBox->setCurrentIndex(0);
    form->TypeBoxChange();
    EXPECT_FALSE(task.FManager.HasValue());
    // The lookup's condition carries only integers and a timestamp literal.
    task.FDocPartId = Variant();
    // The question was just cleared, so the condition names the appeal and the journal but no
    // question. The task's date is written out in full with its time; in this format nn means
    // minutes, while mm is the month.
    EXPECT_EQ(form->OfficialsCondition(),
              QStringLiteral("(SELECT RESULT FROM COMPL$TESTTASKOFFICIAL(0,TIMESTAMP '%1',1,1,%2,-1,NULL,%3,999999999,ID))=1")
                  .arg(FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), task.FTaskDate))
                  .arg(appeal_)
                  .arg(journal_));
    // The managers offered are the officials of the manager's access codes that the procedure
    // accepts, named in full.
    {
        std::unique_ptr<TDirectoryLookUp> lookUp;
        // The edit's handler is called directly. It creates the lookup and hands it over through
        // the pointer passed in, so the test can look at its settings without opening a window.
        form->AuthorEdit->OnSelectData(form->AuthorEdit, lookUp);
        const auto* officials = dynamic_cast<const TOfficialsLookUp*>(lookUp.get());
        // A lookup of another kind would give a null pointer here, and the assertion stops the
        // test before it is used.
        ASSERT_NE(officials, nullptr);
        EXPECT_EQ(officials->PAG, Variant(QStringLiteral("0x0C9C0002,0x0C9C0097")));
        EXPECT_EQ(officials->ExtraCondition, form->OfficialsCondition());
    }
    // A wrong date offers no lookup.
    form->TaskDateEdit->setText(QStringLiteral("31.02.2026"));
    {
        // The condition needs the task's date, and 31 February cannot be read. The card therefore
        // tells one message and answers false before a lookup is made.
        ModalAnswerer answers;
        EXPECT_FALSE(form->AuthorLookUpAllowed());
        EXPECT_EQ(answers.Texts().size(), 1);
    }
    delete form;

    // A journal whose task date is the current one keeps the date edits closed.
    TTaskData fixed;
    fillNew(fixed);
    // The restriction has to be set before the card is made, as the edits are closed while it
    // opens.
    fixed.FJournal.FTaskDateRestriction = TDateRestriction(1u << 31);
    form = make(fixed);
    EXPECT_TRUE(form->TaskDateEdit->isReadOnly());
    EXPECT_TRUE(form->TaskTimeEdit->isReadOnly());
    delete form;
}

// What each stage refuses, with the message, the sheet shown and the control focused.
TEST_F(TaskEditor, CheckRefusals)
{
    // Prepare changes the task before its card is opened, and enter works on the open card; either
    // may be empty and is then skipped. The stage tells how far CheckTask goes. The rest is what
    // must be seen after the refusal.
    struct Case {
        const char* name;
        std::function<void(TTaskData&)> prepare;
        std::function<void(TTaskEditorForm*)> enter;
        int stage;
        QString message;
        int sheet;
        const char* focus;
    };
    // The card's task stored with a main executive, so that the checks go on past the executives.
    const auto storedWithMainExecutive = [this](TTaskEditorForm* f) {
        // 12 March lies after the registration on 10 March, so the header's checks pass. The task
        // has to be stored before AddPart, which needs its id. ASSERT_TRUE leaves only this
        // lambda, so the case itself still runs on after a failure here.
        f->TaskDateEdit->setText(DateToStr(EncodeDate(2026, 3, 12)));
        ASSERT_TRUE(f->StoreNewTask(false));
        AddPart(*tr_, f->Task().Id.ToInt(), executive_);
        dbtest::Scalar(*tr_, QStringLiteral("UPDATE TASK_PARTS SET TASK_PART_TYPE = 0 WHERE TASK_ID = :P1"),
                       {f->Task().Id.ToInt()});
    };
    // Stage 1 covers the header: manager, dates and a second main task. Stage 3 goes on to
    // executives, grounds and content, so a row for one of these must satisfy the checks before
    // it; that is why two rows first store a responsible executive.
    const Case cases[] = {
        {"no manager", [](TTaskData& t) { t.FManager.Clear(false); }, {}, 1, Cesr::_strTaskEM4, 2, "AuthorEdit"},
        {"before the registration", {},
         [](TTaskEditorForm* f) {
             // One day before the appeal's registration on 10 March. The dates alone decide here,
             // whatever the time of day.
             f->TaskDateEdit->setText(DateToStr(EncodeDate(2026, 3, 9)));
         },
         1, Cesr::_strTaskEM7, 2, "TaskDateEdit"},
        {"before the transfer to consideration", [](TTaskData& t) { t.FDocFirstOfficialDate = EncodeDate(2026, 3, 11); },
         [](TTaskEditorForm* f) { f->TaskDateEdit->setText(DateToStr(EncodeDate(2026, 3, 10))); }, 1,
         Cesr::_strTaskEM15, 2, "TaskDateEdit"},
        {"no executive", {}, [](TTaskEditorForm* f) { f->TaskDateEdit->setText(DateToStr(EncodeDate(2026, 3, 12))); }, 3,
         Cesr::_strTaskEM8, 0, "ExecutivesGrid"},
        {"subordinate without grounds", [](TTaskData& t) { t.SetTaskType(ttSubordinate); },
         [&](TTaskEditorForm* f) {
             storedWithMainExecutive(f);
             // The content is filled in, so that the missing ground is the one thing left to
             // refuse.
             f->TaskContentMemo->setPlainText(QStringLiteral("Розглянути  \n"));
         },
         3, Cesr::_strTaskEM11, 1, "ParentTasksGrid"},
        {"no content", {},
         [&](TTaskEditorForm* f) {
             storedWithMainExecutive(f);
             // Blanks, line ends and tabs alone count as no content.
             f->TaskContentMemo->setPlainText(QStringLiteral(" \n\t"));
         },
         3, Cesr::_strTaskEM5, 0, "TaskContentMemo"},
        {"a second main task of the manager", [this](TTaskData&) { storedTask(); },
         [](TTaskEditorForm* f) { f->TaskDateEdit->setText(DateToStr(EncodeDate(2026, 3, 12))); }, 1,
         Format(Cesr::_strTaskEM14.toString(), {Variant(QStringLiteral("Голова"))}), 0, "AuthorEdit"},
    };
    for (const Case& c : cases) {
        // Every case is undone at its end. Without that, a main task stored by one case would be
        // found as the manager's earlier main task by the cases after it.
        dbtest::Scalar(*tr_, QStringLiteral("SAVEPOINT CHECK_CASE"));
        TTaskData task;
        fillNew(task);
        if (c.prepare)
            c.prepare(task);
        TTaskEditorForm* form = make(task);
        // The card starts on sheet 2, so a case that expects sheet 0 or 1 proves that the check
        // itself switched the sheet.
        form->PageControl->setCurrentIndex(2);
        if (c.enter)
            c.enter(form);
        // Created after enter, so the texts it holds are those told by CheckTask.
        ModalAnswerer answers;
        EXPECT_FALSE(form->CheckTask(c.stage, false)) << c.name;
        EXPECT_EQ(answers.Texts(), QStringList{c.message}) << c.name;
        EXPECT_EQ(form->PageControl->currentIndex(), c.sheet) << c.name;
        // The form's own focusWidget is asked, not the application's. It answers with the child
        // last given the focus even when the window is not the active one.
        ASSERT_NE(form->focusWidget(), nullptr) << c.name;
        EXPECT_EQ(form->focusWidget()->objectName(), QString::fromLatin1(c.focus)) << c.name;
        // The card goes before the rollback, since its queries read the rows that are about to
        // disappear.
        delete form;
        dbtest::Scalar(*tr_, QStringLiteral("ROLLBACK TO SAVEPOINT CHECK_CASE"));
    }
}

// OK on a stored task checks whom its executives make responsible, then their terms against the
// question's desired date, the journal's term (counted from the appeal's registration, 10.03.2026
// 14:00) and the base task's term; a warning answered No and a refusal both leave the card on
// the executives.
TEST_F(TaskEditor, ExecutivesAndTheirTermsAreCheckedAtOk)
{
    // Warnings end with this question and can be answered, while refusals are told without it. In
    // the table the suffix therefore goes together with the Warning icon.
    const QString suffix = Esr::_strConfirmEnteredData.toString();
    // The defaults describe the usual case: the refusal ends on the executives' sheet, and a base
    // task belongs to the same question and is earlier than the task. A row names them only where
    // it differs.
    struct Case {
        const char* name;
        std::uint32_t type;
        int termLimits; // control kind, unit (4: hours) and term - 1 from bit 3
        const char* executeDate;
        std::vector<int> partTypes; // 0: responsible
        QString message;
        QMessageBox::Icon icon;
        const char* focus = "ExecutivesGrid";
        const char* baseDate = "2026-03-11 09:00"; // of the base task of a subordinate one
        bool baseOnTheQuestion = true;
        int sheet = TTaskEditorForm::ExecutivesTag;
        bool cancelled = false; // every executive's task part cancelled
    };
    // The term words work out as follows. 1 | (9 << 3) is kind 1, a warning, with 9 + 1 = 10 days:
    // 10 March becomes 20 March. 0 | 4 | (47 << 3) is kind 0, a refusal, in hours with 47 + 1 =
    // 48: 10 March 14:00 becomes 12 March. The plain 2 leaves the journal's term out of the check,
    // so the other rows meet just their own rule.
    const Case cases[] = {
        {"every executive cancelled", ttMain, 2, "2026-03-25 00:00", {0},
         QStringLiteral("Не вказано жодного діючого виконавця доручення."), QMessageBox::Critical, "ExecutivesGrid",
         "2026-03-11 09:00", true, TTaskEditorForm::ExecutivesTag, true},
        {"no responsible executive", ttMain, 2, "2026-03-25 00:00", {1},
         QStringLiteral("Не вказано жодного виконавця, відповідального за виконання доручення.") + suffix,
         QMessageBox::Warning},
        {"two responsible executives", ttMain, 2, "2026-03-25 00:00", {0, 0},
         QStringLiteral("За дорученням призначений більш ніж один відповідальний виконавець.") + suffix,
         QMessageBox::Warning},
        {"beyond the desired date", ttMain, 2, "2026-04-15 00:00", {0},
         QStringLiteral("Термін виконання по одному з виконавців доручення перевищує максимальний бажаний термін "
                        "виконання, встановлений по пов’язаних документах (до 10.04.2026).")
             + suffix,
         QMessageBox::Warning},
        {"beyond the journal's term of days, warned", ttMain, 1 | (9 << 3), "2026-03-25 00:00", {0},
         QStringLiteral("Термін виконання по одному з виконавців доручення перевищує максимальний термін виконання, "
                        "встановлений для документів поточного реєстраційного журналу (10 діб, до 20.03.2026).")
             + suffix,
         QMessageBox::Warning},
        {"beyond the journal's term of hours, refused", ttMain, 0 | 4 | (47 << 3), "2026-03-13 00:00", {0},
         QStringLiteral("Термін виконання по одному з виконавців доручення перевищує максимальний термін виконання, "
                        "встановлений для документів поточного реєстраційного журналу (48 годин, до 12.03.2026)."),
         QMessageBox::Critical},
        {"beyond the base task's term", ttSubordinate, 2, "2026-03-25 00:00", {0},
         QStringLiteral("Термін виконання по одному з виконавців доручення перевищує термін виконання, встановлений у "
                        "базових дорученнях (до 20.03.2026)."),
         QMessageBox::Critical},
        {"a base task of a later day", ttSubordinate, 2, "2026-03-18 00:00", {0},
         QStringLiteral("Дата доручення не може бути раніш за дату останнього з попередніх доручень."),
         QMessageBox::Critical, "TaskDateEdit", "2026-03-12 08:00"},
        {"a base task given on another question", ttSubordinate, 2, "2026-03-18 00:00", {0},
         QStringLiteral("Не встановлене посилання на жодне базове або попереднє доручення що відповідає контексту "
                        "поточного доручення."),
         QMessageBox::Critical, "ParentTasksGrid", "2026-03-11 09:00", false, TTaskEditorForm::GroundsTag},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The savepoint takes in the journal's term as well as the tasks, so each case sets its
        // own term on an unchanged journal.
        dbtest::Scalar(*tr_, QStringLiteral("SAVEPOINT TERM_CASE"));
        dbtest::Scalar(*tr_, QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_TERM_LIMITS = :P1 WHERE REG_JOURNAL_ID = :P2"),
                       {c.termLimits, journal_});
        const int id = storedTask(int(c.type));
        // One executive is added for each entry, named with a fresh key so that no two are alike.
        // Two zeros thus give two responsible executives, and a single 1 gives none.
        for (const int partType : c.partTypes) {
            const int part = AddPart(*tr_, id, AddExecutive(*tr_, QStringLiteral("Відділ %1").arg(NextKey())));
            dbtest::Scalar(*tr_, QStringLiteral("UPDATE TASK_PARTS SET TASK_PART_TYPE = :P1, EXECUTE_DATE = CAST(:P2 AS TIMESTAMP) "
                                                "WHERE TASK_PART_ID = :P3"),
                           {partType, QString::fromLatin1(c.executeDate), part});
            // The part stays in the table and only receives a stage that cancels it, so the card
            // must tell acting executives from listed ones.
            if (c.cancelled)
                AddStage(*tr_, id, part, 6, false);
        }
        if (c.type == ttSubordinate) {
            // The base task, given on the same question or on another one, due on 20 March.
            int question = question_;
            // The other question belongs to the same appeal. The base task is then properly
            // linked, but its context is not that of the checked task, which must be refused as if
            // there were no ground.
            if (!c.baseOnTheQuestion)
                question = scalar(QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_NUM) "
                                                 "VALUES (:P1, 2) RETURNING COMPL_QUESTION_ID"),
                                  {appeal_});
            const int base = scalar(QStringLiteral("SELECT TASK_ID FROM COMPL$INSTASK(NULL,:J,NULL,:A,:Q,NULL,1,"
                                                   "TIMESTAMP '2026-03-11 09:00',:O,NULL,'Розглянути',NULL,0,NULL,NULL,"
                                                   "NULL,0,0,0)"),
                                    {journal_, appeal_, question, AddOfficial(*tr_, QStringLiteral("Заступник"))});
            // The procedure stored the base task with a fixed date, and the case's own date
            // replaces it. The term of 20 March separates the rows: an executive due on 25 March
            // is beyond it, while the two rows due on 18 March pass it and reach their own
            // refusal.
            dbtest::Scalar(*tr_, QStringLiteral("UPDATE TASKS SET TASK_EXECUTE_DATE = TIMESTAMP '2026-03-20 00:00', "
                                                "TASK_DATE = CAST(:P1 AS TIMESTAMP) WHERE TASK_ID = :P2"),
                           {QString::fromLatin1(c.baseDate), base});
            dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_TASK_ID, CHILD_TASK_ID) VALUES (202, :P1, :P2)"),
                           {base, id});
        }
        TTaskData task;
        task.Id = Variant(id);
        // The warning is answered No, which must leave the card open just as a refusal does.
        ModalAnswerer answers(QStringLiteral("Ні"));
        int sheet = -1;
        QString focus;
        bool open = false;
        DialogScript<TTaskEditorForm> script([&](TTaskEditorForm* form) {
            // The card is moved to the documents first, so the sheet found after OK shows where
            // the check led.
            form->PageControl->setCurrentIndex(TTaskEditorForm::DocumentsTag);
            form->acCommit->trigger();
            // The state is noted down before the card is closed, because the form cannot be asked
            // once ShowTaskEditor has returned.
            open = form->isVisible();
            sheet = form->PageControl->currentIndex();
            focus = form->focusWidget() ? form->focusWidget()->objectName() : QString();
            // From here a question is answered Yes, so that cancelling the card can go through if
            // it asks.
            answers.SetButton(QStringLiteral("Так"));
            if (form->isVisible())
                form->acCancel->trigger();
        });
        EXPECT_EQ(ShowTaskEditor(task, nullptr, database_.get(), tr_.get()), 2);
        // Only the first message belongs to the check at OK; a later one may come from the
        // cancelling.
        ASSERT_FALSE(answers.Texts().isEmpty());
        EXPECT_EQ(answers.Texts().first(), c.message);
        EXPECT_EQ(answers.Icons().first(), c.icon);
        EXPECT_TRUE(open);
        EXPECT_EQ(sheet, c.sheet);
        EXPECT_EQ(focus, QString::fromLatin1(c.focus));
        dbtest::Scalar(*tr_, QStringLiteral("ROLLBACK TO SAVEPOINT TERM_CASE"));
    }
}

// The user leaves the next-tasks sheet by its tabs only past its check; Enter on the executives
// goes on to the content.
TEST_F(TaskEditor, NextTasksSheetIsLeftPastItsCheckAndEnterGoesToTheContent)
{
    // The wrong stop date is left in place while the user tries to leave by mouse and by keyboard,
    // then cleared to let him go.
    TTaskData task;
    task.Id = Variant(storedTaskWithMainExecutive());
    TTaskEditorForm* form = make(task);
    QTabBar* tabs = form->PageControl->tabBar();
    form->PageControl->setCurrentIndex(TTaskEditorForm::NextTasksTag);
    {
        // The box's signals are held back so that ticking it starts nothing by itself.
        // UpdateControlStates is then called once to open the edits that depend on it.
        const QSignalBlocker blocker(form->NextTasksFrame->AutoGenerateNextTasksBox);
        form->NextTasksFrame->AutoGenerateNextTasksBox->setChecked(true);
    }
    form->NextTasksFrame->UpdateControlStates();
    form->NextTasksFrame->ScheduleStopDateEdit->setText(QStringLiteral("31.02.2027"));
    {
        ModalAnswerer answers;
        // A real click on the tab is needed, since it is the user's way of leaving that is
        // checked. Changing the index from code, as above, does not show it.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TTaskEditorForm::ExecutivesTag).center());
        EXPECT_EQ(answers.Texts().size(), 1) << "the wrong stop date is told";
        EXPECT_EQ(form->PageControl->currentIndex(), int(TTaskEditorForm::NextTasksTag));
        // Ctrl+Tab has to meet the same check as the mouse. The answerer keeps its texts from
        // before, hence two in all.
        QTest::keyClick(form->PageControl, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(answers.Texts().size(), 2);
        EXPECT_EQ(form->PageControl->currentIndex(), int(TTaskEditorForm::NextTasksTag));
    }
    // An empty stop date is accepted, so the next click leaves the sheet without a message.
    form->NextTasksFrame->ScheduleStopDateEdit->clear();
    ModalAnswerer none;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TTaskEditorForm::ExecutivesTag).center());
    EXPECT_TRUE(none.Texts().isEmpty()) << none.Texts().join(u'|').toStdString();
    EXPECT_EQ(form->PageControl->currentIndex(), int(TTaskEditorForm::ExecutivesTag));

    form->ExecutivesGrid->setFocus();
    QTest::keyClick(form->ExecutivesGrid, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), form->TaskContentMemo);
    delete form;
}

// Shift+Ctrl+n puts the head of the n-th executive into the content; past the last executive
// nothing.
TEST_F(TaskEditor, ShortcutsInsertTheHeadsOfTheExecutives)
{
    // The last name and first name are given apart, and the inserted text joins them in this order
    // with one blank.
    dbtest::Scalar(*tr_, QStringLiteral("UPDATE EXECUTIVES SET OFFICIAL_LASTNAME = 'Коваль', OFFICIAL_FIRSTNAME = 'Петро' "
                                        "WHERE EXECUTIVE_ID = :P1"),
                   {executive_});
    TTaskData task;
    task.Id = Variant(storedTaskWithMainExecutive());
    TTaskEditorForm* form = make(task);
    form->activateWindow();
    form->TaskContentMemo->setPlainText(QString());
    form->TaskContentMemo->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->TaskContentMemo->hasFocus(); }, 1000));
    // The array counts from 0 and the keys from 1, so item 1 answers to the digit 2. The last
    // item, 9, takes the digit 0, as its name shows.
    EXPECT_EQ(form->acInsExecutive[1]->shortcut(), QKeySequence(QStringLiteral("Shift+Ctrl+2")));
    EXPECT_EQ(form->acInsExecutive[9]->objectName(), QStringLiteral("acInsExecutive_0"));
    // The task has one executive, so the second shortcut has nobody to insert and must leave the
    // content empty. It is tried first, while the memo is still clean.
    form->acInsExecutive[1]->trigger();
    EXPECT_EQ(form->TaskContentMemo->toPlainText(), QString());
    form->acInsExecutive[0]->trigger();
    EXPECT_EQ(form->TaskContentMemo->toPlainText(), QStringLiteral("Коваль Петро"));
    // The templates list opens only from the content: Ctrl+R elsewhere leaves the focus there.
    form->ExecutivesGrid->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->ExecutivesGrid->hasFocus(); }, 1000));
    form->acResolutionTemplate->trigger();
    EXPECT_TRUE(form->ExecutivesGrid->hasFocus());
    delete form;
}

// The templates list over the content of the card the clerk works in (its window active): Esc
// closes the list alone and the card stays open; a click on a row puts that template in.
TEST_F(TaskEditor, TheShownTemplatesListTakesEscAndAClickBeforeTheCard)
{
    {
        // The template is stored in a transaction of its own and committed, so it can be read
        // outside the test's transaction and is not undone with it.
        auto tr = dbtest::StartTransaction(*database_);
        dbtest::SignInAs(*tr, 1);
        dbtest::Scalar(*tr, QStringLiteral("INSERT INTO RESOLUTION_TEMPLATES (RES_TEMPLATE_CONTENT) VALUES (:C)"),
                       {QStringLiteral("Вжити заходів")});
        tr->Commit();
    }
    TTaskData task;
    task.Id = Variant(storedTaskWithMainExecutive());
    TTaskEditorForm* form = make(task);
    // The list's object belongs to the form and is found among its children, so the test uses the
    // very one that the card's shortcut works with.
    auto* templates = form->findChild<TResolutionTemplates*>();
    ASSERT_NE(templates, nullptr);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->TaskContentMemo->setPlainText(QString());
    form->TaskContentMemo->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == form->TaskContentMemo; }, 1000));
    // If Esc reached the card as well, its cancelling could ask a question. The answerer would
    // answer No and keep the text, and the check for no texts would fail.
    ModalAnswerer answers(QStringLiteral("Ні"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(templates->IsListVisible());
    // The key is sent to the widget focused now, after the list was opened, as it would be for a
    // user.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(templates->IsListVisible());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(u'|').toStdString();
    // Closing the list must give the focus back to the content, otherwise the next Ctrl+R would
    // open nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == form->TaskContentMemo; }, 1000));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(templates->IsListVisible());
    QListView* list = templates->ResolutionList;
    // The last row is taken from the model itself, because other templates may be listed besides
    // the one added here.
    const QModelIndex last = list->model()->index(list->model()->rowCount() - 1, 0);
    // The text is copied before the click, as the list closes on it.
    const QString chosen = last.data().toString();
    // A row outside the visible part has no place to click, so it is scrolled into view before its
    // rectangle is asked for.
    list->scrollTo(last);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(last).center());
    QApplication::processEvents();
    EXPECT_FALSE(templates->IsListVisible());
    EXPECT_EQ(form->TaskContentMemo->toPlainText(), chosen);
    delete form;
}

// Without times of day a task dated on the registration day passes whatever the times; with
// them an earlier time of that day is refused.
TEST_F(TaskEditor, RegistrationDayCutFollowsTheJournal)
{
    // Both passes enter the same 10 March 9:00 against a registration at 14:00 that day. Without
    // times of day the two dates are equal and the check passes. With them 9:00 is earlier than
    // 14:00, and the card refuses.
    for (const bool online : {false, true}) {
        TTaskData task;
        fillNew(task, ttMain, online ? 0x40 : 0);
        TTaskEditorForm* form = make(task);
        form->TaskDateEdit->setText(DateToStr(EncodeDate(2026, 3, 10)));
        form->TaskTimeEdit->setText(TimeToStr(EncodeTime(9, 0, 0, 0)));
        ModalAnswerer answers;
        EXPECT_EQ(form->CheckTask(1, true), !online) << online;
        EXPECT_EQ(answers.Texts(), online ? QStringList{Cesr::_strTaskEM7.toString()} : QStringList()) << online;
        delete form;
    }
}

// A lower limit of 36 hours on the task's date, in a journal without times of day, counts two
// whole days back from the day the task is created; OK refuses a date before them and names it.
TEST_F(TaskEditor, ALowerTaskDateLimitInHoursCountsWholeDays)
{
    TTaskData task;
    fillNew(task);
    // 36 hours are one day and a half, which is rounded up to 2 whole days. A task created on the
    // 20th may thus be dated the 18th but not the 17th.
    task.FJournal.FTaskDateRestriction = TDateRestriction(36u | (1u << 12) | (1u << 14));
    QStringList passed, refused;
    TDateTime created = 0;
    DialogScript<TTaskEditorForm> script([&](TTaskEditorForm* form) {
        // The card sets the creation date from the server's time while it opens, so the bound can
        // be worked out only inside the script. Trunc leaves the day without its time.
        created = Trunc(form->Task().FCreationDate);
        // The checks run up to the header's: with no executive the card then stops at EM8.
        for (const auto& [days, texts] : {std::pair{2, &passed}, std::pair{3, &refused}}) {
            // Two days back must pass the header and stop at the missing executive, which proves
            // the limit was not hit. Three days back must stop at the limit.
            form->TaskDateEdit->setText(DateToStr(created - days));
            ModalAnswerer answers;
            form->acCommit->trigger();
            *texts = answers.Texts();
        }
        ModalAnswerer discard(QStringLiteral("Так"));
        if (form->isVisible())
            form->acCancel->trigger();
    });
    // The answer is not checked, since the card is cancelled in both outcomes and the collected
    // texts hold the result.
    ShowTaskEditor(task, nullptr, database_.get(), tr_.get());
    EXPECT_EQ(passed, QStringList{Cesr::_strTaskEM8.toString()});
    EXPECT_EQ(refused, QStringList{Format(Cesr::_strTaskEM2.toString(), {Variant(DateToStr(created - 2))})});
}

// Follows a new task from an empty card to its rows: the first executive causes the task to be
// inserted, the second is added to it, and OK stores it again with its content.
TEST_F(TaskEditor, NewTaskStoredWithItsExecutives)
{
    TTaskData task;
    fillNew(task);
    const int curator = AddOfficial(*tr_, QStringLiteral("Куратор"));
    int shown = 0;
    DialogScript<TTaskEditorForm> script([&](TTaskEditorForm* form) {
        // 12 March is after the registration and before the desired 10 April, so neither the
        // header nor the terms stop the card.
        form->TaskDateEdit->setText(DateToStr(EncodeDate(2026, 3, 12)));
        executiveCard(executive_, 0, &shown);
        act(form, TDBActionClass(typeid(TDBFAddRecord)));
        ASSERT_TRUE(task.HasId()) << "the task is inserted before its first executive";
        // A second launcher takes over for the next add. Class 1 makes this person an official,
        // who is stored in another column than an executive.
        executiveCard(curator, 1, &shown);
        act(form, TDBActionClass(typeid(TDBFAddRecord)));
        EXPECT_EQ(form->ListQuery(0)->Query()->RecordCount(), 2);
        EXPECT_TRUE(form->AuthorEdit->isReadOnly());
        // The line end is there on purpose: the stored content is expected without it.
        form->TaskContentMemo->setPlainText(QStringLiteral("Розглянути та доповісти\n"));
        form->acCommit->trigger();
    });
    // The answerer is ready to say Yes, yet nothing may be asked.
    ModalAnswerer answers(QStringLiteral("Так"));
    EXPECT_EQ(ShowTaskEditor(task, nullptr, database_.get(), tr_.get()), 1);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(answers.Texts(), QStringList{}) << "one responsible, one co-executive";
    const int id = task.Id.ToInt();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TASKS WHERE TASK_ID = :P1"), {id}), 1);
    EXPECT_EQ(dbtest::Scalar(*tr_, QStringLiteral("SELECT TASK_CONTENT FROM TASKS WHERE TASK_ID = :P1"), {id}).toString(),
              QStringLiteral("Розглянути та доповісти"));
    const QString links = QStringLiteral("SELECT COUNT(*) FROM LINKS WHERE CHILD_TASK_ID = :P1 AND LINK_TYPE = :P2");
    // The task was written twice, at the first executive and at OK, and its links to the context
    // must still be single.
    EXPECT_EQ(scalar(links, {id, 104}), 1) << "the second store doubles nothing";
    EXPECT_EQ(scalar(links, {id, 105}), 1);
    // Sorted by id, so the row is the executive added first. Both his columns are read because
    // exactly one of them, the executive's, may be filled.
    const QVariantList first = dbtest::FirstRow(*tr_, QStringLiteral("SELECT EXECUTIVE_ID, CURATOR_ID, TASK_PART_TYPE, EXECUTE_DATE "
                                                                     "FROM TASK_PARTS WHERE TASK_ID = :P1 ORDER BY TASK_PART_ID"),
                                                {id});
    ASSERT_EQ(first.size(), 4);
    EXPECT_EQ(first[0].toInt(), executive_);
    EXPECT_TRUE(first[1].isNull());
    EXPECT_EQ(first[2].toInt(), 0) << "the first executive is responsible";
    // Neither launcher set a term, so both parts carry the date offered by the card.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TASK_PARTS WHERE TASK_ID = :P1 AND "
                                    "EXECUTE_DATE = TIMESTAMP '2026-04-10 00:00'"),
                     {id}),
              2)
        << "the desired date of the question";
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TASK_PARTS WHERE TASK_ID = :P1 AND CURATOR_ID = :P2 AND "
                                    "EXECUTIVE_ID IS NULL AND TASK_PART_TYPE = 1"),
                     {id, curator}),
              1)
        << "a curator in his column, as a co-executive";
}

// A new executive of a task under main control is offered the question's desired date, unless
// that date lies before the task: then the task's own date, as the executive card accepts it.
TEST_F(TaskEditor, ANewExecutiveIsOfferedATermTheExecutiveCardAccepts)
{
    // The journal's word is part of the case, because the offer must be the same in journals with
    // and without times of day.
    struct Case {
        const char* name;
        std::uint32_t bitParams; // 0x40: dates with their time of day
        TDateTime desired, offered;
    };
    const TDateTime march12 = EncodeDate(2026, 3, 12), at10 = EncodeTime(10, 0, 0, 0);
    // Worked through for a task of 12 March 10:00: 10 April is later and is offered as it is. 12
    // March means midnight, ten hours before the task, so the task's own moment is offered. 5
    // March is earlier in any case and gives the same.
    const Case cases[] = {
        {"a desired date after the task", 0, EncodeDate(2026, 4, 10), EncodeDate(2026, 4, 10)},
        // The executive card compares the moments, so the task's day alone would lie before it.
        {"a desired date on the task's day", 0, march12, march12 + at10},
        {"a desired date already past", 0, EncodeDate(2026, 3, 5), march12 + at10},
        {"on-line: a desired date already past", 0x40, EncodeDate(2026, 3, 5), march12 + at10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTaskData task;
        fillNew(task, ttMain, c.bitParams);
        task.FDocDesiredExecuteDate = c.desired;
        // No case expects -1, so it shows up in the comparison if the executive card was never
        // launched.
        TDateTime offered = -1;
        // The launcher notes the term the card prepared and then answers 2, as a cancelled
        // executive card does, so no executive is added.
        ShowTaskPartEditor.Register([&offered](TTaskPartData& part, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
            offered = part.EXECUTE_DATE;
            return formtest::ClosedWindow(2);
        });
        DialogScript<TTaskEditorForm> script([&](TTaskEditorForm* form) {
            form->TaskDateEdit->setText(DateToStr(march12));
            form->TaskTimeEdit->setText(TimeToStr(at10));
            act(form, TDBActionClass(typeid(TDBFAddRecord)));
            form->acCancel->trigger();
        });
        // Each case's task is the question's only main task.
        dbtest::Scalar(*tr_, QStringLiteral("SAVEPOINT OFFERED_TERM"));
        ModalAnswerer answers(QStringLiteral("Так"));
        ShowTaskEditor(task, nullptr, database_.get(), tr_.get());
        // The terms are day counts with a fraction for the time, such as 10/24, so they are
        // compared as floating-point numbers.
        EXPECT_DOUBLE_EQ(offered, c.offered);
        dbtest::Scalar(*tr_, QStringLiteral("ROLLBACK TO SAVEPOINT OFFERED_TERM"));
    }
}

// A task the server fails to read for the card: the error goes to the database-error handler
// under the card's code, once, and the card is not shown; the caller reads it as cancelled.
TEST_F(TaskEditor, ATaskTheServerFailsToReadIsToldAsADatabaseError)
{
    QList<QPair<std::int32_t, QString>> errors;
    // While this object collects, the database errors land in the list instead of being shown,
    // which also explains why no message box is expected.
    testsupport::TCollectedDatabaseErrors collected;
    collected.Collect(errors);
    // A key beyond the procedure's integer parameter: the server refuses the statement.
    TTaskData task;
    // 2 to the 40th is 1099511627776, far above 2147483647, the largest 32-bit integer.
    task.Id = Variant(std::int64_t(1) << 40);
    // The card should never appear. If it did, the script would cancel it, so the test would fail
    // on the count instead of waiting.
    DialogScript<TTaskEditorForm> script([](TTaskEditorForm* form) { form->acCancel->trigger(); });
    ModalAnswerer answers;
    EXPECT_EQ(ShowTaskEditor(task, nullptr, database_.get(), tr_.get()), 2);
    EXPECT_EQ(script.Count, 0);
    EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(u'|').toStdString();
    ASSERT_EQ(errors.size(), 1);
    // The number is the code under which the card reports its errors, so a handler can tell where
    // the failure came from.
    EXPECT_EQ(errors[0].first, 0xB01D) << errors[0].second.toStdString();
}

// Two halves on one question: a stored task accepted without a change, then a new one cancelled
// after its first executive.
TEST_F(TaskEditor, UnchangedTaskStoresNothingAndCancelKeepsTheInsertedTask)
{
    // The stored task goes before the new one is given: a second main task of the same manager
    // on the question is refused.
    dbtest::Scalar(*tr_, QStringLiteral("SAVEPOINT UNCHANGED_TASK"));
    const int id = storedTaskWithMainExecutive();
    TTaskData task;
    task.Id = Variant(id);
    // Storing on accept is switched on, so that the absence of changes is the only reason why
    // nothing is stored.
    task.FStoreOnAccept = true;
    {
        // Each script lives only while its card is shown: a script still polling would take the
        // next card of its class first and leave that card's own script waiting for ever.
        DialogScript<TTaskEditorForm> script([](TTaskEditorForm* form) { form->acCommit->trigger(); });
        ModalAnswerer answers(QStringLiteral("Ні"));
        EXPECT_EQ(ShowTaskEditor(task, nullptr, database_.get(), tr_.get()), 1);
        EXPECT_TRUE(answers.Texts().isEmpty()) << "nothing changed, nothing asked";
        EXPECT_EQ(script.Count, 1);
    }
    // Accepting must not mark the task as modified, since the caller goes by that mark.
    EXPECT_FALSE(task.IsModified());
    dbtest::Scalar(*tr_, QStringLiteral("ROLLBACK TO SAVEPOINT UNCHANGED_TASK"));

    ModalAnswerer answers;
    TTaskData fresh;
    fillNew(fresh);
    DialogScript<TTaskEditorForm> cancel([&](TTaskEditorForm* form) {
        form->TaskDateEdit->setText(DateToStr(EncodeDate(2026, 3, 12)));
        executiveCard(executive_);
        act(form, TDBActionClass(typeid(TDBFAddRecord)));
        form->acCancel->trigger();
    });
    // Cancel returns 2 although the task and its executive were already inserted. The card does
    // not undo them, and the caller decides whether its transaction keeps the rows.
    EXPECT_EQ(ShowTaskEditor(fresh, nullptr, database_.get(), tr_.get()), 2);
    EXPECT_EQ(cancel.Count, 1);
    EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(u'|').toStdString();
    // The id given by the insert stays in the caller's object, which is how he can find the row.
    ASSERT_TRUE(fresh.HasId());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TASKS WHERE TASK_ID = :P1"), {fresh.Id.ToInt()}), 1)
        << "left to the caller's transaction";
}

// A changed stored task: asked about when the confirmation is on, stored on Так, left on Ні (the
// card then answers as cancelled); without storing on accept the card writes nothing.
TEST_F(TaskEditor, AChangedTaskIsAskedAboutAndStoredAsTheCallerWants)
{
    // The confirm flag decides whether the card asks, and store whether it writes by itself. The
    // result and the stored content are what the caller then finds.
    struct Case {
        const char* name;
        bool confirm;
        bool store;
        QString answer;
        int result;
        QString stored;
    };
    // In the second row the answer No gives both a cancelled card and the old content. In the
    // third the card is accepted, but the row keeps its old content, as writing is left to the
    // caller.
    const Case cases[] = {
        {"kept", true, true, QStringLiteral("Так"), 1, QStringLiteral("Нове")},
        {"dropped", true, true, QStringLiteral("Ні"), 2, QStringLiteral("Розглянути")},
        {"left to the caller", false, false, QString(), 1, QStringLiteral("Розглянути")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dbtest::Scalar(*tr_, QStringLiteral("SAVEPOINT CHANGED_TASK"));
        // SetUp switched this confirmation off; TearDown brings the user's value back.
        GetApplicationSettings().Confirmations.DataChanging = c.confirm;
        TTaskData task;
        task.Id = Variant(storedTaskWithMainExecutive());
        task.FStoreOnAccept = c.store;
        {
            DialogScript<TTaskEditorForm> script([](TTaskEditorForm* form) {
                form->TaskContentMemo->setPlainText(QStringLiteral("Нове"));
                form->acCommit->trigger();
            });
            // A case without an answer expects no question, so the button named there is merely a
            // filler.
            ModalAnswerer answers(c.answer.isEmpty() ? QStringLiteral("ОК") : c.answer);
            EXPECT_EQ(ShowTaskEditor(task, nullptr, database_.get(), tr_.get()), c.result);
            EXPECT_EQ(answers.Texts(), c.confirm ? QStringList{Dbesr::_strChangeDataConfirm.toString()} : QStringList());
            if (c.confirm) {
                ASSERT_EQ(answers.Icons().size(), 1);
                EXPECT_EQ(answers.Icons()[0], QMessageBox::Warning);
            }
        }
        // This holds for all three cases, the dropped one included: the new text reaches the
        // caller's object before the question is asked, so the object alone does not tell whether
        // the row was written.
        EXPECT_EQ(task.FContent, QStringLiteral("Нове")) << "the caller reads the checked values back";
        EXPECT_EQ(dbtest::Scalar(*tr_, QStringLiteral("SELECT TASK_CONTENT FROM TASKS WHERE TASK_ID = :P1"), {task.Id.ToInt()})
                      .toString(),
                  c.stored);
        dbtest::Scalar(*tr_, QStringLiteral("ROLLBACK TO SAVEPOINT CHANGED_TASK"));
    }
}

// One mandatory property is bound to the journal's tasks. OK is pressed with it empty and then
// with it filled.
TEST_F(TaskEditor, AdditionalPropertiesOfTheTaskAreCheckedAndSavedWithIt)
{
    const int id = storedTaskWithMainExecutive();
    // The code contains the journal's id, which keeps it apart from the codes made by other tests.
    const int info = scalar(QStringLiteral("INSERT INTO ADD_PROPERTIES_INFO (ADD_PROPERTY_NAME, ADD_PROPERTY_CODE, "
                                           "ADD_PROPERTY_ATTRIBUTES) VALUES ('Шифр', :C, 4) RETURNING ADD_PROPERTY_INFO_ID"),
                            {QStringLiteral("Ш%1").arg(journal_)});
    // The property is described once and then bound to the journal. The id of the binding, not of
    // the description, is what the card's editor and the stored value go by.
    const int link = scalar(QStringLiteral("SELECT ADD_PROPERTY_LINK_ID FROM COMPL$INSADDPROPERTYLINK(:J,6,:I,0,2,-1,NULL,"
                                           "NULL,NULL,0,0,0,0,1,NULL,NULL)"),
                            {journal_, info});
    TTaskData task;
    task.Id = Variant(id);
    ModalAnswerer answers;
    DialogScript<TTaskEditorForm> script([&](TTaskEditorForm* form) {
        EXPECT_TRUE(form->PageControl->isTabVisible(TTaskEditorForm::AddPropertiesTag));
        ASSERT_TRUE(form->AddPropertiesFrame);
        // The editor is looked up by the binding's id and must be a plain text edit, as a value is
        // typed into it below.
        auto* edit = qobject_cast<TLazyEdit*>(form->AddPropertiesFrame->EditorOf(link));
        ASSERT_TRUE(edit);
        // Mandatory: OK refuses it empty and shows its page.
        form->acCommit->trigger();
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->PageControl->currentIndex(), int(TTaskEditorForm::AddPropertiesTag));
        edit->setText(QStringLiteral("А-17"));
        form->acCommit->trigger();
        // If OK was refused again, the card is cancelled so that ShowTaskEditor returns. The test
        // then fails on the result instead of staying in the open card.
        if (form->isVisible())
            form->acCancel->trigger();
    });
    EXPECT_EQ(ShowTaskEditor(task, nullptr, database_.get(), tr_.get()), 1);
    // One text in all: the first OK named the property, and the second had nothing to tell.
    EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Не вказано реквізит \"Шифр\".")});
    EXPECT_EQ(dbtest::Scalar(*tr_, QStringLiteral("SELECT STRING_DATA FROM ADD_PROPERTIES WHERE ADD_PROPERTY_LINK_ID=:L "
                                                  "AND ADD_PROPERTY_OBJECT_ID=:T"),
                             {link, id})
                  .toString(),
              QStringLiteral("А-17"));
    // The caller keeps what the card wrote only for a changed task: a value alone changes it.
    EXPECT_TRUE(task.IsModified());
}

// A viewed task leaves its properties' editors to their own access: one editable in the task's
// state, though not in a record the user only views, still takes the clerk's typing, and since
// the card cannot be confirmed nothing of it is saved.
TEST_F(TaskEditor, AViewedTaskLeavesItsPropertiesToTheirOwnAccess)
{
    // The card is opened as a view with a stored value, one character is typed into the property,
    // and the card is left by cancelling.
    const int id = storedTaskWithMainExecutive();
    const int link = proptest::BindProperty(*tr_, journal_, 6, QStringLiteral("Ш%1").arg(journal_),
                                            QStringLiteral("Номер справи"), 4, 2);
    proptest::StoreTextValue(*tr_, link, 6, id, QStringLiteral("А-1"));
    TTaskData task;
    task.Id = Variant(id);
    // Set on the task itself, which is not locked, so the view comes from the caller's wish alone.
    task.ReadOnly = true;
    QString typed;
    ModalAnswerer answers(QStringLiteral("Так"));
    DialogScript<TTaskEditorForm> script([&](TTaskEditorForm* form) {
        EXPECT_EQ(form->windowTitle(), Cesr::_strTaskView.toString());
        // The 7 is typed behind the stored А-1, so the editor should show А-17. If it were closed,
        // the text would stay as stored.
        proptest::TypeIntoProperty(form->PageControl, form->AddPropertiesSheet, form->AddPropertiesFrame, link,
                                   QStringLiteral("7"));
        if (auto* edit = qobject_cast<TLazyEdit*>(QApplication::focusWidget()))
            typed = edit->text();
        // Esc may already close the card, so the next step cancels it only if it is still visible.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        if (form->isVisible())
            form->acCancel->trigger();
    });
    EXPECT_EQ(ShowTaskEditor(task, nullptr, database_.get(), tr_.get()), 2);
    EXPECT_EQ(typed, QStringLiteral("А-17"));
    // The typed text was seen in the editor, and the row must still hold the old value.
    EXPECT_EQ(proptest::StoredTextValue(*tr_, link, id).toString(), QStringLiteral("А-1"));
}

// A date typed alone in a date-and-time property, with the clerk's usual masks, is taken at its
// midnight.
TEST_F(TaskEditor, ADateAloneInADateAndTimePropertyIsItsMidnight)
{
    // SetUp turned masked dates off. This object is declared before the card is made and lasts to
    // the end of the test, so the property's editor works with the masks.
    const proptest::DefaultEntryMasks masks;
    const int id = storedTaskWithMainExecutive();
    const int link = proptest::BindDateTimeProperty(*tr_, journal_, 6, QStringLiteral("ДЧ%1").arg(journal_));
    TTaskData task;
    task.Id = Variant(id);
    ModalAnswerer answers;
    DialogScript<TTaskEditorForm> script([&](TTaskEditorForm* form) {
        // The helper opens the properties' sheet and types into the editor of this binding; just
        // the date is given, with no time behind it.
        proptest::TypeIntoProperty(form->PageControl, form->AddPropertiesSheet, form->AddPropertiesFrame, link,
                                   proptest::kDateAlone);
        form->acCommit->trigger();
        if (form->isVisible())
            form->acCancel->trigger();
    });
    EXPECT_EQ(ShowTaskEditor(task, nullptr, database_.get(), tr_.get()), 1);
    // An unfinished time part must not be told as an error at OK.
    EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(u'|').toStdString();
    EXPECT_EQ(proptest::StoredTimestamp(*tr_, link, id), proptest::kDateAloneMidnight);
}

// The properties bound to tasks for a period are those of the task's date, or of its creation
// when it has no date.
TEST_F(TaskEditor, PropertiesBoundForAPeriodFollowTheTasksDate)
{
    const int info = scalar(QStringLiteral("INSERT INTO ADD_PROPERTIES_INFO (ADD_PROPERTY_NAME, ADD_PROPERTY_CODE, "
                                           "ADD_PROPERTY_ATTRIBUTES) VALUES ('Період', :C, 0) RETURNING ADD_PROPERTY_INFO_ID"),
                            {QStringLiteral("П%1").arg(journal_)});
    // The last two arguments limit the binding to 1 to 31 March 2026. The id is not needed, since
    // the test looks only at whether the sheet appears.
    scalar(QStringLiteral("SELECT ADD_PROPERTY_LINK_ID FROM COMPL$INSADDPROPERTYLINK(:J,6,:I,0,0,-1,NULL,NULL,NULL,0,0,0,0,1,"
                          "DATE '2026-03-01',DATE '2026-03-31')"),
           {journal_, info});
    struct Case {
        const char* name;
        const char* taskDate;
        bool bound;
    };
    // 20 March lies in the period and 2 April after it. The third task has no date, so its
    // creation on 11 March counts, which is in the period. The second task was created on that
    // same day and is still left out, which shows that the task's date goes first.
    const Case cases[] = {{"dated in the period", "TIMESTAMP '2026-03-20 10:00'", true},
                          {"dated after it", "TIMESTAMP '2026-04-02 10:00'", false},
                          {"created in it, not dated", "NULL", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int id = storedTaskWithMainExecutive();
        // The date is put into the text of the statement because it is either a literal or the
        // word NULL. It comes from the fixed table above and not from any input.
        dbtest::Scalar(*tr_, QStringLiteral("UPDATE TASKS SET TASK_DATE = %1, TASK_CREATION_DATE = TIMESTAMP '2026-03-11 09:00' "
                                            "WHERE TASK_ID = :P1")
                                 .arg(QString::fromLatin1(c.taskDate)),
                       {id});
        TTaskData task;
        task.Id = Variant(id);
        TTaskEditorForm* form = make(task);
        // It is the only property bound to this journal's tasks, so the sheet is hidden when it
        // does not apply.
        EXPECT_EQ(form->PageControl->isTabVisible(TTaskEditorForm::AddPropertiesTag), c.bound);
        delete form;
    }
}

// The server refuses what the card must not change, whoever writes it.
TEST_F(TaskEditor, ServerRefusals)
{
    // The statements go to the database directly, past the card, so the refusals proved here are
    // those of the server. A second task supplies the parent of the cyclic link.
    const int id = storedTask();
    const int part = AddPart(*tr_, id, executive_);
    const int cyclic = storedTask();
    dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_TASK_ID, CHILD_TASK_ID) VALUES (205, :P1, :P2)"),
                   {cyclic, id});
    // The acceptance is set last, when the part has everything the cases need.
    dbtest::Scalar(*tr_, QStringLiteral("UPDATE TASK_PARTS SET IS_ACCEPT_BY_EXECUTIVE = 1 WHERE TASK_PART_ID = :P1"), {part});
    struct Case {
        const char* name;
        QString sql;
        QVariantList values;
        QString text;  // part of the refusal
    };
    const Case cases[] = {
        {"an accepted executive", QStringLiteral("DELETE FROM TASK_PARTS WHERE TASK_PART_ID = :P1"), {part},
         Esr::_strTaskPartEM5.toString()},
        {"a cyclic link", QStringLiteral("DELETE FROM LINKS WHERE LINK_TYPE = 205 AND CHILD_TASK_ID = :P1"), {id},
         Cesr::_strTaskEM25.toString()},
        {"the context link", QStringLiteral("DELETE FROM LINKS WHERE LINK_TYPE = 105 AND CHILD_TASK_ID = :P1"), {id},
         Cesr::_strTaskEM18.toString()},
    };
    for (const Case& c : cases) {
        // A refused or, in a failing test, an accepted statement is undone, so the next case finds
        // all rows in place.
        dbtest::Scalar(*tr_, QStringLiteral("SAVEPOINT REFUSAL"));
        try {
            dbtest::Scalar(*tr_, c.sql, c.values);
            // Reached only if the statement went through without an exception.
            ADD_FAILURE() << c.name << " was removed";
        } catch (const EIBError& e) {
            // The message may stand in the exception's own text or in the form prepared for the
            // user, and either will do.
            EXPECT_TRUE(QString::fromStdString(e.what()).contains(c.text) || ErrorMessage(e).contains(c.text))
                << c.name << ": " << ErrorMessage(e).toStdString();
        }
        dbtest::Scalar(*tr_, QStringLiteral("ROLLBACK TO SAVEPOINT REFUSAL"));
    }
    // A user who may only view the journal stores no task and no executive.
    dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) "
                                        "VALUES (900002, 'task-viewer', 'Перегляд доручень') MATCHING (USER_ID)"));
    // This row is the user's whole access to the journal, so the refusals below come from the
    // journal's rights and not from the state of the task.
    dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) "
                                        "VALUES (900002, :P1, 1)"),
                   {journal_});
    // The sign-in is changed for the rest of the test, which is why these two statements stand at
    // its end.
    dbtest::SignInAs(*tr_, 900002, false);
    // Both statements take the task's id as their single parameter, so one loop can run them.
    for (const QString& sql : {QStringLiteral("UPDATE TASKS SET TASK_CONTENT = 'Інше' WHERE TASK_ID = :P1"),
                               QStringLiteral("SELECT TASK_PART_ID FROM COMPL$INSTASKPART(:P1,NULL,NULL,1,NULL,0,NULL)")}) {
        dbtest::Scalar(*tr_, QStringLiteral("SAVEPOINT REFUSAL"));
        EXPECT_THROW(dbtest::Scalar(*tr_, sql, {id}), EIBError) << sql.toStdString();
        dbtest::Scalar(*tr_, QStringLiteral("ROLLBACK TO SAVEPOINT REFUSAL"));
    }
}

// Ctrl+Alt+H on the manager's edit opens the handbook of data by categories on the managers,
// positioned on the task's manager.
TEST_F(TaskEditor, TheManagersDirectoryOpensOnTheCurrentManager)
{
    // The shortcut is tried as a user would press it, with a recording launcher in place of the
    // handbook.
    TTaskData task;
    fillNew(task);
    TTaskEditorForm* form = make(task);
    // The card is made by itself here, so the action with this shortcut is added to it. The form
    // is its parent and deletes it.
    form->addAction(new TDBLRelDirectory(form));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    ASSERT_EQ(task.FManager.Key.ToInt64(), official_);
    QList<std::pair<int, std::int64_t>> opened;
    // The launcher writes down which category was asked for and on which record. It refers to the
    // local list, so it is taken out again right after the key press.
    RegisterWindow(wcCategoryItems, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        // The parameters come as an untyped pointer; the cast relies on this window code being
        // opened with this kind of filter.
        const auto* f = static_cast<TCategoryItemsSelectFilter*>(a.OpenParams);
        // An empty key is noted as 0, so a handbook opened without a position would be seen as a
        // difference and not fail on the conversion.
        opened.append({f->CategoryKind, f->Key.IsEmptyOrNull() ? 0 : f->Key.ToInt64()});
        return formtest::ClosedWindow();
    });
    form->AuthorEdit->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), form->AuthorEdit);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
    RegisterWindow(wcCategoryItems, {});
    // One opening is expected, for category kind 1 and with the key of the task's manager.
    EXPECT_EQ(opened, (QList<std::pair<int, std::int64_t>>{{1, official_}}));
    delete form;
}

// Leaving the task's date or time by Tab checks it as Enter does: a wrong text is told once and
// keeps the focus; a right one lets the focus go on.
TEST_F(TaskEditor, LeavingTheTaskDateOrTimeChecksIt)
{
    // The edit is chosen by a function of the form, since no form exists yet when the table is
    // written.
    struct Case {
        const char* name;
        QLineEdit* (*edit)(TTaskEditorForm*);
        QString text;
        bool refused;
    };
    // The right date, 27 February, lies before the appeal's registration and is still let through.
    // Leaving the edit checks only that the text is a date, and the rules about other dates wait
    // for the card's own checks.
    const Case cases[] = {
        {"an impossible date", [](TTaskEditorForm* f) { return static_cast<QLineEdit*>(f->TaskDateEdit); },
         QStringLiteral("31.02.2026"), true},
        {"an empty date", [](TTaskEditorForm* f) { return static_cast<QLineEdit*>(f->TaskDateEdit); }, QString(), true},
        {"a right date", [](TTaskEditorForm* f) { return static_cast<QLineEdit*>(f->TaskDateEdit); },
         QStringLiteral("27.02.2026"), false},
        {"an impossible time", [](TTaskEditorForm* f) { return static_cast<QLineEdit*>(f->TaskTimeEdit); },
         QStringLiteral("25:61"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTaskData task;
        fillNew(task);
        TTaskEditorForm* form = make(task);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        QLineEdit* edit = c.edit(form);
        edit->setFocus();
        QApplication::processEvents();
        // Every key goes to the focused widget, so the test stops here if that is not the edit of
        // the case.
        ASSERT_EQ(QApplication::focusWidget(), edit);
        // The edit already holds the new task's date or time, which is removed first so that the
        // typed text stands alone.
        edit->selectAll();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        if (!c.text.isEmpty())
            QTest::keyClicks(QApplication::focusWidget(), c.text);
        {
            ModalAnswerer answers;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
            // Exactly one message is expected: leaving the edit must not lead to the same check
            // being told twice.
            EXPECT_EQ(answers.Texts().size(), c.refused ? 1 : 0) << answers.Texts().join(u'\n').toStdString();
        }
        // The focus stays in the edit when the text was refused and has moved on when it was
        // accepted.
        EXPECT_EQ(QApplication::focusWidget() == edit, c.refused);
        delete form;
    }
}

// Each clerk of the office gives a task as his rights in the journal say: the task card stores a
// new task with its executive for whoever may give tasks (0x40), whatever else he may do, and the
// database refuses it to anyone else as a refused operation; a stored task opened read-only, as
// the cards open it without that right, offers nothing to change and stores nothing.
class TaskEditorRights : public TaskEditor, public ::testing::WithParamInterface<dbtest::JournalRightsWord> {
protected:
    // All rows are prepared by the earlier sign-in, and the clerk signs in after them, because his
    // rights may not allow these inserts. The collecting starts last, so errors of the preparation
    // are not counted.
    void SetUp() override
    {
        TaskEditor::SetUp();
        // A task of another question of the appeal: the new one is the first of its own.
        const int other = scalar(QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_NUM, "
                                                "COMPL_QUESTION_CONTENT) VALUES (:P1, 2, 'Інше питання') "
                                                "RETURNING COMPL_QUESTION_ID"),
                                 {appeal_});
        stored_ = scalar(QStringLiteral("SELECT TASK_ID FROM COMPL$INSTASK(NULL,:P1,NULL,:P2,:P3,NULL,1,"
                                        "TIMESTAMP '2026-03-11 09:00',:P4,NULL,'Розглянути',NULL,0,NULL,NULL,NULL,0,0,0)"),
                         {journal_, appeal_, other, official_});
        AddPart(*tr_, stored_, executive_);
        dbtest::SignInAsClerk(*tr_, journal_, GetParam());
        errors_.Collect([this](const EIBError& e, std::int32_t code, bool) {
            // A refused write is noted in fixed words that the test can compare. Anything else is
            // noted with its code in hexadecimal and its message, so an unexpected error shows
            // itself in the failure.
            refusals_ << (IsNoPrivilege(e) && IsWriteOperation(code) ? QStringLiteral("refused write")
                                                                     : QStringLiteral("%1 %2").arg(code, 0, 16).arg(e.Message()));
        });
    }
    void TearDown() override
    {
        // The collecting ends before the base class cleans up, as its handler writes into this
        // object.
        errors_.End();
        TaskEditor::TearDown();
    }
    int stored_ = 0;
    QStringList refusals_;
    // Declared after the list it fills, and so destroyed before it.
    testsupport::TCollectedDatabaseErrors errors_;
};

// The same steps run for every rights word, and the expectations turn on the single right 0x40.
TEST_P(TaskEditorRights, ATaskIsGivenWithTheRightToGiveTasksAndRefusedAsAnOperationWithout)
{
    const bool gives = dbtest::Holds(GetParam(), 0x40);
    // Executives are counted through the link to the question, because a refused task has no id to
    // search by.
    const QString executives = QStringLiteral("SELECT COUNT(*) FROM TASK_PARTS P JOIN LINKS L ON L.CHILD_TASK_ID = P.TASK_ID "
                                              "WHERE L.LINK_TYPE = 105 AND L.PARENT_COMPL_QUESTION_ID = :P1");
    // A new task with its executive.
    TTaskData task;
    fillNew(task);
    int shown = 0;
    executiveCard(executive_, 0, &shown);
    bool offered = false;
    {
        DialogScript<TTaskEditorForm> script([&](TTaskEditorForm* form) {
            // Noted inside the script: the card offers OK to every clerk here, and the refusal
            // comes from the database.
            offered = form->acCommit->isEnabled();
            // Dated before the question's desired date, which the executive is then offered.
            form->TaskDateEdit->setText(DateToStr(EncodeDate(2026, 3, 12)));
            act(form, TDBActionClass(typeid(TDBFAddRecord)));
            form->TaskContentMemo->setPlainText(QStringLiteral("Розглянути та доповісти"));
            form->acCommit->trigger();
            if (form->isVisible())
                form->acCancel->trigger();
        });
        ModalAnswerer answers(QStringLiteral("Так"));
        EXPECT_EQ(ShowTaskEditor(task, nullptr, database_.get(), tr_.get()), gives ? 1 : 2);
        EXPECT_EQ(answers.Texts(), QStringList{}) << answers.Texts().join(u'|').toStdString();
    }
    EXPECT_TRUE(offered);
    // The task is inserted before the executive card is launched. When that insert is refused the
    // launcher is not reached, and the counter stays 0.
    EXPECT_EQ(shown, gives ? 1 : 0) << "no executive is chosen for a task that cannot be stored";
    EXPECT_EQ(scalar(executives, {question_}), gives ? 1 : 0);
    // Every refusal is told in the words of a refused operation: the task's insert, tried again by OK.
    const QStringList refused{QStringLiteral("refused write"), QStringLiteral("refused write")};
    // Without the right there are two refusals in a row, one from adding the executive and one
    // from OK. With it there is none.
    EXPECT_EQ(refusals_, gives ? QStringList{} : refused);

    // The stored task as the cards open it for a user who may not change it.
    if (!gives) {
        TTaskData view;
        fillNew(view);
        view.Id = Variant(stored_);
        view.ReadOnly = true;
        // The flags start as true, the opposite of what is expected, so they also fail the test if
        // the script did not run.
        bool addOffered = true, commitOffered = true, contentOpen = true;
        DialogScript<TTaskEditorForm> viewing([&](TTaskEditorForm* form) {
            // The actions' states are brought up to date by hand, so that the flags below do not
            // hold an older state.
            TDBFCustomAction::UpdateAll();
            addOffered = form->SupportedActions.Contains<TDBFAddRecord>();
            commitOffered = form->acCommit->isEnabled();
            contentOpen = !form->TaskContentMemo->isReadOnly();
            // OK is tried although it is closed. It must do nothing, and the card is then
            // cancelled with the result 2.
            form->acCommit->trigger();
            if (form->isVisible())
                form->acCancel->trigger();
        });
        EXPECT_EQ(ShowTaskEditor(view, nullptr, database_.get(), tr_.get()), 2);
        EXPECT_FALSE(addOffered);
        EXPECT_FALSE(commitOffered);
        EXPECT_FALSE(contentOpen);
    }
    // The database takes the task's writes with that right alone.
    EXPECT_EQ(dbtest::WriteRefused(*tr_, QStringLiteral("UPDATE TASKS SET TASK_CONTENT = 'Інше' WHERE TASK_ID = :P1"), {stored_}),
              !gives);
    EXPECT_EQ(dbtest::WriteRefused(*tr_, QStringLiteral("SELECT TASK_PART_ID FROM COMPL$INSTASKPART(:P1,NULL,:P2,1,NULL,0,NULL)"),
                                   {stored_, executive_}),
              !gives);
}

// Each rights word becomes a test of its own, named after it, so a failure tells which clerk it
// concerns.
INSTANTIATE_TEST_SUITE_P(Clerks, TaskEditorRights, ::testing::ValuesIn(dbtest::ClerkRightsWords()), dbtest::RightsWordName);

} // namespace

namespace {

// Each content panel comes back at the height the settings hold (never below its least one),
// keeps it while the card grows, and writes back what it has, a sheet never shown included;
// a height the user dragged to is what the next card opens with. The templates' list keeps its
// width and rows beside them.
TEST_F(TaskEditor, ContentPanelsKeepTheirStoredHeights)
{
    // Two places in a temporary registry are used: the card reads from given and writes to saved,
    // so a value it wrote cannot be mistaken for one it was given.
    testsupport::TempRegistry registry;
    auto given = formtest::StoreAt(QStringLiteral("Software\\RzTaskCardPanelsTest\\Given"));
    auto saved = formtest::StoreAt(QStringLiteral("Software\\RzTaskCardPanelsTest\\Saved"));
    ASSERT_TRUE(given && saved);
    // The documents' height is missing: that panel keeps its design height.
    given->WriteInteger(QStringLiteral("MainContentHeight"), 150);
    given->WriteInteger(QStringLiteral("ParentContentHeight"), 40);
    given->WriteInteger(QStringLiteral("RLBWidth"), 240);
    given->WriteInteger(QStringLiteral("RLBRows"), 9);
    struct Case {
        const char* name;
        const char* splitter;
        int height;
    };
    // 150 is taken as stored. 40 is below the least height of its panel and becomes 91. The third
    // name is missing from the settings, so 118 is the height from the design.
    const Case cases[] = {{"MainContentHeight", "MainContentSplitter", 150},
                          {"ParentContentHeight", "ParentContentSplitter", 91},
                          {"DocContentHeight", "LinkedDocContentSplitter", 118}};

    TTaskData task;
    fillNew(task);
    TTaskEditorForm* form = make(task);
    // The size comes back first, high enough for the executives' list above that content.
    form->resize(form->width(), form->height() + form->ScaleValue(120));
    QApplication::processEvents();
    form->LoadSettings(given.get());
    QApplication::processEvents();
    // Saved before any other sheet is opened: a panel that was not laid out yet must write its
    // remembered height and not what it happens to measure.
    form->SaveSettings(sfSize, saved.get());
    for (const Case& c : cases) {
        std::int32_t value = 0;
        EXPECT_TRUE(saved->ReadIntegerDef(QString::fromLatin1(c.name), value, 0)) << c.name;
        EXPECT_EQ(value, c.height) << c.name << " written before its sheet was shown";
    }
    // The templates' list comes back and is written with them.
    auto* templates = form->findChild<TResolutionTemplates*>();
    ASSERT_NE(templates, nullptr);
    // The list keeps its width in screen units, so the stored 240 is scaled on reading. It is
    // written back unscaled, as the checks below show, while the number of rows is not scaled at
    // all.
    EXPECT_EQ(templates->ListWidth, form->ScaleValue(240));
    EXPECT_EQ(templates->ListRows, 9);
    std::int32_t width = 0, rows = 0;
    saved->ReadIntegerDef(QStringLiteral("RLBWidth"), width, 0);
    saved->ReadIntegerDef(QStringLiteral("RLBRows"), rows, 0);
    EXPECT_EQ(width, 240);
    EXPECT_EQ(rows, 9);
    // The card grows by another 60, and the contents must keep their heights, so the added space
    // goes to the lists above them.
    form->resize(form->width(), form->height() + form->ScaleValue(60));
    for (const Case& c : cases) {
        auto* splitter = form->findChild<QSplitter*>(QString::fromLatin1(c.splitter));
        ASSERT_NE(splitter, nullptr) << c.splitter;
        // The splitter's parent is its sheet. Opening it lays the panel out, and only then is the
        // measured height worth comparing.
        form->PageControl->setCurrentWidget(splitter->parentWidget());
        QApplication::processEvents();
        EXPECT_EQ(splitter->widget(1)->height(), form->ScaleValue(c.height)) << c.splitter << " shown";
    }

    auto* main = form->findChild<QSplitter*>(QStringLiteral("MainContentSplitter"));
    // The sum of both parts is kept, so setting new sizes moves the border between them as a drag
    // by hand would.
    const int whole = main->sizes().value(0) + main->sizes().value(1);
    main->setSizes({whole - form->ScaleValue(170), form->ScaleValue(170)});
    form->SaveSettings(sfSize, saved.get());
    delete form;
    // A high content of a card that was made high comes back whole on its sheet's first showing.
    saved->WriteInteger(QStringLiteral("DocContentHeight"), 300);
    form = make(task);
    // The new card is made higher before the settings are read, so that there is room for the 300.
    form->resize(form->width(), form->height() + form->ScaleValue(180));
    QApplication::processEvents();
    form->LoadSettings(saved.get());
    QApplication::processEvents();
    // 170 is the height set by the drag in the first card, read back by the second.
    EXPECT_EQ(form->MainContentPanel->height(), form->ScaleValue(170));
    // The documents' sheet is opened here for the first time in this card, after the settings were
    // loaded.
    form->PageControl->setCurrentWidget(form->DocumentsSheet);
    QApplication::processEvents();
    EXPECT_EQ(form->LinkedDocContentPanel->height(), form->ScaleValue(300));
    delete form;
}

} // namespace

namespace {

// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) the card of a stored task is
// saved as a picture with its executives sheet.
TEST_F(TaskEditor, Screenshot)
{
    const char* dir = std::getenv("RZ_SCREENSHOT_DIR");
    if (!dir)
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the picture";
    // The task gets one executive and one official, so the picture shows both classes in the list.
    const int id = storedTask();
    AddPart(*tr_, id, executive_);
    AddPart(*tr_, id, AddOfficial(*tr_, QStringLiteral("Куратор")), 0, 1);
    TTaskData task;
    task.Id = Variant(id);
    TTaskEditorForm* form = make(task);
    form->activateWindow();
    // The waiting runs the event loop, so the card is laid out and painted before it is grabbed.
    QTest::qWait(300);
    // The form draws itself into the picture, so other windows on the screen do not appear in it.
    // A file that cannot be written fails the test.
    EXPECT_TRUE(form->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("task-card.png"))));
    form->acDocuments->trigger();
    QTest::qWait(200);
    EXPECT_TRUE(form->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("task-card-documents.png"))));
    delete form;
}

} // namespace
