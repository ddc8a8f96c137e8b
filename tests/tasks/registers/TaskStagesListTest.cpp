// The course of execution of a task over a schema database: the statements of its lists (each
// prepared and run), the header with its maps, read-only rules and caption, the removal of the
// last stage offered, refused and done, a lock held by another user, the export mark, and the
// enabling of the window's actions.
#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "shell/ApplicationSettings.h"
#include "shell/Windowdispatcher.h"
#include "support/CollectedDatabaseErrors.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/TaskTestData.h"
#include "support/TempRegistry.h"
#include "tasks/registers/TaskRegistersWindows.h"
#include "tasks/registers/TaskStagesListForm.h"
#include "tasks/stages/Taskeditorlaunchers.h"

#include "SystemStageWrites.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace dbtest;
using namespace tasktest;

namespace {

// The grid's current row follows the query's, as a click on the row would make it.
void syncDocuments(TTaskStagesListForm* form)
{
    form->DocumentsGrid->SyncCurrentRecord();
}

// A map holds one byte for each stage: bit c of byte r allows the move from stage r to stage c,
// and bit 7 of the byte is the right to return. Byte 1 here is 0x8C, bits 2, 3 and 7, so from
// stage 1 the executive may go to 2 or 3 and may return. Byte 3 is 0, so the executive cannot
// leave stage 3.
constexpr TTaskStagesMap kExecutiveMap = 0x0000008C00008C8Eull;
// Byte 1 is 0xE0, the moves to 5 and 6 and the return; byte 3 is 0xF0, which adds the move to 4.
// Both maps must equal what the test schema gives its performers, because the header test compares
// them with the values read from the database.
constexpr TTaskStagesMap kManagerMap = 0x000000E0F0C1E0E0ull;

// A test starts with one task and one part that has no stages yet. It adds stages, sets configure_
// if the filter must differ, calls openFor and then acts on form_. The window writes its results
// back into filter_ (TaskStageType, ReadOnly, Changed), so that is where the tests look for them.
// openFor may be called again in the same test and builds a new filter and a new window each time.
class TaskStagesList : public TaskSchemaTest {
protected:
    void SetUp() override
    {
        TaskSchemaTest::SetUp();
        // Without this, each removal would stop at a question. The test that checks the question
        // turns the confirmation on again.
        collected_.WithoutDeleteConfirmation();
        // Database errors reported by the window land in errors_ as a code and a text, so tests
        // can compare the code instead of meeting a message box.
        collected_.Collect(errors_);
        task_ = AddTask(*tr_, journal_, official_);
        part_ = AddPart(*tr_, task_, executive_);
    }
    void TearDown() override
    {
        // The window goes first, while its filter, transaction and database still exist, and its
        // pending releases are processed before the collecting of errors ends. The launcher is
        // cleared because the lambdas registered by the tests capture locals that are gone by now.
        form_.reset();
        formtest::ProcessReleases();
        collected_.End();
        ShowTaskStageEditor.Register({});
        TaskSchemaTest::TearDown();
    }

    // The filter as the registers fill it: the task, its part, and the header from the database
    // unless the test gives the maps itself.
    void openFor(QVariant part, bool loadHeader = true, TIBTransaction* transaction = nullptr, bool useOwn = false)
    {
        filter_ = std::make_unique<TTaskStagesFilter>(nullptr, false);
        filter_->TaskData.Key = Variant(task_);
        // An explicit null in field 7 selects the task as a whole; otherwise it holds the id of
        // the part.
        filter_->TaskData.SetValue(7, part.isNull() ? Variant::Null() : Variant(part.toInt()));
        filter_->LoadTaskHeader = loadHeader;
        // Without the header nothing is read into the maps, so the constants are put there. The
        // current stage stays unset unless configure_ gives it.
        if (!loadHeader) {
            filter_->ExecutiveStagesMap = kExecutiveMap;
            filter_->ManagerStagesMap = kManagerMap;
        }
        // Runs after the defaults and before the window is created, so a test can override any of
        // them and the window already opens with the change.
        configure_(*filter_);
        // With useOwn and a null transaction the window works in a transaction of its own and
        // commits or rolls back itself. Otherwise it shares tr_, and the test sees its changes
        // uncommitted.
        form_.reset(CreateDBExtForm<TTaskStagesListForm>(nullptr, database_.get(),
                                                         useOwn ? transaction : tr_.get(), true, filter_.get()));
    }
    TIBQuery* stages() const { return form_->StagesQuery()->Query(); }
    void toLast()
    {
        // The query is moved directly, not through the grid, so the handler is called by hand to
        // bring the offered actions in line with the new row at once.
        stages()->Last();
        form_->StagesAfterScroll();
    }
    bool deleteOffered() const { return form_->SupportedActions.Contains<TDBFDeleteRecord>(); }
    void act(TDBActionClass actionClass)
    {
        try {
            // An exception from the action becomes a test failure with its message, and the checks
            // after the call still run.
            RunBetweenActions(form_.get(), [&] { form_->DoRecordAction(actionClass, nullptr); });
        } catch (const std::exception& e) {
            ADD_FAILURE() << ErrorMessage(e).toStdString();
        }
    }
    // An editor that the user closed with OK: the launcher shows it and answers 1.
    static TDBExtForm* committedEditor()
    {
        return formtest::ClosedWindow(1);
    }
    // The statement prepared and run as the window runs it.
    int rows(const QString& sql, const QVariantList& values)
    {
        // Values are matched to names by position: the first fills :ID, the second :TASK_STAGE_ID.
        // An invalid QVariant skips its name, so {QVariant(), first} sets only :TASK_STAGE_ID.
        // More than two values would run past the list of names.
        TIBQuery q(database_.get(), tr_.get());
        q.SetSQLText(sql);
        const QStringList names = {QStringLiteral("ID"), QStringLiteral("TASK_STAGE_ID")};
        for (int i = 0; i < values.size(); ++i)
            if (values[i].isValid())
                q.ParamByName(names[i]).SetValue(Variant::FromQVariant(values[i]));
        q.Open();
        return q.RecordCount();
    }

    // The default does nothing, but it must be there: openFor calls it unconditionally, and an
    // empty std::function would throw. A value set by a test stays for later openFor calls until
    // it is replaced.
    std::function<void(TTaskStagesFilter&)> configure_ = [](TTaskStagesFilter&) {};
    std::unique_ptr<TTaskStagesFilter> filter_;
    std::unique_ptr<TTaskStagesListForm> form_;
    QList<QPair<std::int32_t, QString>> errors_;
    testsupport::TCollectedDatabaseErrors collected_;
    int task_ = 0;
    int part_ = 0;
};

TEST_F(TaskStagesList, StatementsOfTheLists)
{
    const int first = AddStage(*tr_, task_, part_, 1, true);
    AddStage(*tr_, task_, part_, 3, true);
    const int whole = AddTask(*tr_, journal_, official_);
    // This row has no TASK_PART_ID, so it belongs to the task as a whole. The last block of the
    // test relies on it.
    SystemWrite(*tr_, QStringLiteral("INSERT INTO TASK_STAGES (TASK_ID, TASK_STAGE_TYPE, TASK_STAGE_DATE) "
                                     "VALUES (:P, 0, CURRENT_TIMESTAMP)"),
                {whole});
    Scalar(*tr_, QStringLiteral("INSERT INTO TASK_DOCUMENTS (TASK_DOCUMENT_CONTENT, EXECUTIVE_ID) VALUES ('Відповідь', :P)"),
           {executive_});
    // GEN_ID with a step of 0 reads the generator without moving it, which gives the id of the
    // document inserted just above. An insert of another document between the two statements would
    // link the wrong one.
    Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, CHILD_TASK_ID, CHILD_TASK_PART_ID, CHILD_TASK_STAGE_ID, "
                                "PARENT_TASK_DOCUMENT_ID) VALUES (301, :P1, :P2, :P3, GEN_ID(GEN_TASK_DOCUMENTS_ID, 0))"),
           {task_, part_, first});

    openFor(part_, false);
    // The field list is taken from the grid itself, so the expected texts follow its columns and
    // the test checks only what is built around them.
    const QString fields = form_->StagesGrid->GetQueryFields();
    struct Case {
        const char* name;
        TQueryKind kind;
        QString fields;
        QString extra;
        TOrderBy order;
        QString expected;
        QVariantList values;
        int rows;
    };
    const QString list = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM TASK_STAGES_VIEW ");
    // A row count of -1 means that the text is compared but not run. The part has two stages and
    // only the later one has no next stage, so the extra condition brings 2 rows down to 1. The
    // refresh of a single row leaves out both the extra condition and the order, and a kind that
    // the window does not know gives an empty text.
    const Case cases[] = {
        {"part", qkList, fields, {}, TOrderBy::With, list + " WHERE (TASK_PART_ID=:ID) ORDER BY TASK_STAGE_NUMBER",
         {part_}, 2},
        {"extra", qkList, fields, "NEXT_TASK_STAGE_ID IS NULL", TOrderBy::Without,
         list + " WHERE (TASK_PART_ID=:ID) AND (NEXT_TASK_STAGE_ID IS NULL)", {part_}, 1},
        {"row", qkRowRefresh, fields, "ignored", TOrderBy::With,
         list + " WHERE TASK_STAGE_ID=:TASK_STAGE_ID", {}, -1},
        {"delete", qkTaskStageDelete, {}, {}, TOrderBy::Without, "DELETE FROM TASK_STAGES WHERE TASK_STAGE_ID=:ID", {}, -1},
        {"other kind", TQueryKind(TQueryOperation::Update), fields, {}, TOrderBy::With, QString(), {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = form_->BuildQueryText(c.fields, c.order, c.kind, TFilterConditions::With, TJoins::All, c.extra);
        EXPECT_EQ(text, c.expected);
        if (c.rows >= 0) {
            EXPECT_EQ(rows(text, c.values), c.rows);
        }
    }
    // This statement has no :ID, so the first value is left invalid and only the stage's id is
    // set.
    EXPECT_EQ(rows(form_->BuildQueryText(fields, TOrderBy::Without, qkRowRefresh, TFilterConditions::With, TJoins::All, {}),
                   {QVariant(), first}),
              1);

    // A sorting of the grid replaces the default order.
    FindExtColumn(form_->StagesGrid, QStringLiteral("TASK_STAGE_DATE"))->Title.SortMarker = smDownEh;
    const QString sorted = form_->BuildQueryText(fields, TOrderBy::With, qkList, TFilterConditions::With, TJoins::All, {});
    // The whole text is searched, not just its ORDER BY, so this also relies on no grid column
    // selecting TASK_STAGE_NUMBER.
    EXPECT_FALSE(sorted.contains(QStringLiteral("TASK_STAGE_NUMBER"))) << sorted.toStdString();
    EXPECT_EQ(rows(sorted, {part_}), 2);
    FindExtColumn(form_->StagesGrid, QStringLiteral("TASK_STAGE_DATE"))->Title.SortMarker = smNoneEh;

    // The documents: the originals join only with their column shown.
    const QString docFields = form_->DocumentsGrid->GetQueryFields();
    const QString plain = form_->BuildQueryText(docFields, TOrderBy::With, qkTaskStageDocuments, TFilterConditions::With,
                                                TJoins::All, {});
    EXPECT_FALSE(plain.contains(QStringLiteral("COMPL$HASDOCUMENTORIGINALS")));
    EXPECT_TRUE(plain.endsWith(QStringLiteral(" WHERE L.LINK_TYPE IN (301, 302) AND L.CHILD_TASK_STAGE_ID=:TASK_STAGE_ID ")));
    EXPECT_EQ(rows(plain, {QVariant(), first}), 1);
    FindExtColumn(form_->DocumentsGrid, QStringLiteral("ORIGINALS"))->SetVisible(true);
    // The fields are fetched again because the list taken earlier does not have the column just
    // shown. The count stays 1: a LEFT JOIN keeps the document even when the procedure returns
    // nothing for it.
    const QString withOriginals = form_->BuildQueryText(form_->DocumentsGrid->GetQueryFields(), TOrderBy::With,
                                                        qkTaskStageDocuments, TFilterConditions::With, TJoins::All, {});
    EXPECT_TRUE(withOriginals.contains(QStringLiteral(" LEFT JOIN COMPL$HASDOCUMENTORIGINALS(4,D.TASK_DOCUMENT_ID) O ON 1=1")));
    EXPECT_EQ(rows(withOriginals, {QVariant(), first}), 1);

    // A whole task lists only its own rows, none of its parts'.
    task_ = whole;
    // openFor takes the task from task_, so repointing it is enough. The null part makes the
    // window build the condition for whole tasks.
    openFor(QVariant(), false);
    const QString ofTask = form_->BuildQueryText(fields, TOrderBy::With, qkList, TFilterConditions::With, TJoins::All, {});
    // The +0 makes an expression of the column, which keeps Firebird from using an index on it.
    // The result does not change, since NULL + 0 is still NULL.
    EXPECT_EQ(ofTask, list + " WHERE (TASK_ID=:ID AND TASK_PART_ID+0 IS NULL) ORDER BY TASK_STAGE_NUMBER");
    EXPECT_EQ(rows(ofTask, {whole}), 1);
    EXPECT_EQ(stages()->RecordCount(), 1) << "the window's own list";
}

TEST_F(TaskStagesList, HeaderGivesMapsCaptionAndReadOnly)
{
    AddStage(*tr_, task_, part_, 1, true);
    openFor(part_);
    // openFor leaves the maps alone when the header is loaded, so these values can only have come
    // from the database.
    EXPECT_EQ(filter_->ExecutiveStagesMap, kExecutiveMap);
    EXPECT_EQ(filter_->ManagerStagesMap, kManagerMap);
    EXPECT_EQ(filter_->TaskStageType, 1);
    EXPECT_EQ(filter_->TaskData.GetValue(2).ToString(), QStringLiteral("Голова"));
    // Only the start is compared, because the caption goes on with the date of the task.
    EXPECT_TRUE(form_->windowTitle().startsWith(QStringLiteral("Хід виконання доручення Голова => Відділ звернень від ")))
        << form_->windowTitle().toStdString();
    EXPECT_FALSE(filter_->ReadOnly);
    EXPECT_TRUE(form_->acChangeStageAsExecutive->isEnabled());
    EXPECT_TRUE(form_->acChangeStageAsManager->isEnabled());

    // Locked by a child task: read-only, the layout kept.
    Scalar(*tr_, QStringLiteral("UPDATE TASK_PARTS SET IS_LOCKED_BY_CHILD = 1 WHERE TASK_PART_ID = :P"), {part_});
    openFor(part_);
    // Neither openFor nor configure_ sets ReadOnly here, so the flag comes from the lock on the
    // part's row.
    EXPECT_TRUE(filter_->ReadOnly);
    EXPECT_FALSE(form_->acChangeStageAsExecutive->isEnabled());
    EXPECT_FALSE(form_->acChangeStageAsManager->isEnabled());
    // isHidden reports an explicit hide, so it can be asked without the window on screen. A
    // read-only task keeps the button in place, unlike the limited mode, which hides it.
    EXPECT_FALSE(form_->DeleteButton->isHidden());

    // A task that is gone does not open.
    task_ = -1;
    EXPECT_ANY_THROW(openFor(part_));
}

TEST_F(TaskStagesList, EmptyOfficialLeavesTheBareCaption)
{
    // Fields 5 and 0 are filled, but field 2, where the header puts the official, stays unset.
    // Without an official the caption drops the executive and the date too and ends after its
    // opening words and a space.
    configure_ = [](TTaskStagesFilter& f) {
        f.TaskData.SetValue(5, Variant(QStringLiteral("Виконавець")));
        f.TaskData.SetValue(0, Variant::FromDateTime(46000));
    };
    openFor(part_, false);
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Хід виконання доручення "));
}

TEST_F(TaskStagesList, LimitedModeHidesRemovalAndChange)
{
    AddStage(*tr_, task_, part_, 1, true);
    AddStage(*tr_, task_, part_, 3, true);
    configure_ = [](TTaskStagesFilter& f) { f.LimitedMode = true; };
    openFor(part_, false);
    // The second stage was reached by the allowed move 1 -> 3, so in the normal mode its removal
    // would be offered. Only LimitedMode can be the reason that it is not.
    toLast();
    EXPECT_TRUE(form_->DeleteButton->isHidden());
    EXPECT_FALSE(form_->acDeleteRecord->isVisible());
    EXPECT_FALSE(form_->ChangeStageMenu->menuAction()->isVisible());
    EXPECT_FALSE(deleteOffered());
    EXPECT_TRUE(form_->SupportedActions.Contains<TDBFEditRecord>());
}

// Only the last stage, reached by a move of the performer's map, not the first and not linked.
TEST_F(TaskStagesList, RemovalOfferedByTheRules)
{
    AddStage(*tr_, task_, part_, 1, true);
    const int done = AddStage(*tr_, task_, part_, 3, true);
    openFor(part_, false);
    // The window opens on the first row, so the rule for the first stage is checked before any
    // move.
    EXPECT_FALSE(deleteOffered()) << "the first stage";
    toLast();
    EXPECT_TRUE(deleteOffered());
    EXPECT_TRUE(form_->SupportedActions.Contains<TDBFEditRecord>());

    // Set as executive: the executive's map decides; without the move 1 -> 3 it is not offered.
    configure_ = [](TTaskStagesFilter& f) { f.ExecutiveStagesMap = kExecutiveMap & ~(TTaskStagesMap(1) << (8 + 3)); };
    // The cleared bit is 8 * 1 + 3 = 11, which turns byte 1 from 0x8C into 0x84. The executive
    // keeps the return right and the move to 2, but not the move that led to stage 3.
    openFor(part_, false);
    toLast();
    EXPECT_FALSE(deleteOffered());
    // This replaces the earlier change as well: openFor fills in the full executive's map again,
    // and only the manager's is emptied.
    configure_ = [](TTaskStagesFilter& f) { f.ManagerStagesMap = 0; };
    openFor(part_, false);
    toLast();
    EXPECT_TRUE(deleteOffered()) << "the manager's map does not count for an executive's stage";

    configure_ = [](TTaskStagesFilter&) {};
    // The stage becomes the child side of a link, and that alone withdraws the offer; the maps are
    // back at their full values.
    Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, CHILD_TASK_ID, CHILD_TASK_STAGE_ID) VALUES (203, :P1, :P2)"),
           {task_, done});
    openFor(part_, false);
    toLast();
    EXPECT_FALSE(deleteOffered()) << "a linked stage";
}

TEST_F(TaskStagesList, RemovalRefusedOrDone)
{
    AddStage(*tr_, task_, part_, 1, true);
    const int done = AddStage(*tr_, task_, part_, 3, true);

    // The offered removal still needs the return right (bit 7 of the previous stage's row).
    configure_ = [](TTaskStagesFilter& f) { f.ExecutiveStagesMap = kExecutiveMap & ~(TTaskStagesMap(0x80) << 8); };
    // The cleared bit is 8 + 7 = 15, so byte 1 goes from 0x8C to 0x0C. The move 1 -> 3 remains, so
    // the removal is offered, and the missing return right is noticed only when the action runs.
    openFor(part_, false);
    toLast();
    ASSERT_TRUE(deleteOffered());
    {
        // The answerer has to exist before the action starts, because a modal message does not
        // return until something closes it.
        ModalAnswerer answers;
        act(TDBActionClass(typeid(TDBFDeleteRecord)));
        EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Ви не маєте прав для повернення доручення на попередній етап.")});
    }
    EXPECT_EQ(StageRows(*tr_, task_), 2);

    // An imported stage.
    configure_ = [](TTaskStagesFilter&) {};
    Scalar(*tr_, QStringLiteral("UPDATE TASK_STAGES SET IS_LINKED = 1 WHERE TASK_STAGE_ID = :P"), {done});
    openFor(part_, false);
    toLast();
    {
        ModalAnswerer answers;
        act(TDBActionClass(typeid(TDBFDeleteRecord)));
        // Both sides are cut to 40 characters, so the rest of the message may vary. value(0) gives
        // an empty string when no message came, which fails the comparison instead of reading past
        // the list.
        EXPECT_EQ(answers.Texts().value(0).left(40), QStringLiteral("Обраний етап може бути видалений тільки після").left(40));
    }
    EXPECT_EQ(StageRows(*tr_, task_), 2);
    Scalar(*tr_, QStringLiteral("UPDATE TASK_STAGES SET IS_LINKED = 0 WHERE TASK_STAGE_ID = :P"), {done});

    // Confirmed and done in the opener's transaction: the task goes back to "В роботі".
    GetApplicationSettings().Confirmations.DeleteRecord = true;
    // The header is loaded this time, so the stage that the filter starts with comes from the
    // database and its return to 1 below is the work of the removal.
    openFor(part_);
    toLast();
    {
        ModalAnswerer answers(QStringLiteral("Так"));
        act(TDBActionClass(typeid(TDBFDeleteRecord)));
        EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Ви дійсно бажаєте видалити обраний етап доручення?")});
    }
    EXPECT_TRUE(errors_.isEmpty()) << errors_.value(0).second.toStdString();
    EXPECT_EQ(StageRows(*tr_, task_), 1);
    // The filter carries the outcome to the opener: the stage the task went back to, and Changed
    // as the sign that something was done.
    EXPECT_EQ(filter_->TaskStageType, 1);
    EXPECT_TRUE(filter_->Changed);
    EXPECT_EQ(stages()->RecordCount(), 1) << "the list read again";
    EXPECT_FALSE(deleteOffered());
    // The part's own stage is checked as well as the count of stages, since it too has to go back
    // to 1.
    EXPECT_EQ(PartStage(*tr_, part_), 1);
}

// A stage added after the list was read: the list still offers the removal of the stage it
// shows last, and the server refuses it, so the new stage stays.
TEST_F(TaskStagesList, ServerDecidesTheRemovalAgain)
{
    AddStage(*tr_, task_, part_, 1, true);
    const int done = AddStage(*tr_, task_, part_, 3, true);
    openFor(part_);
    toLast();
    ASSERT_TRUE(deleteOffered());
    // The window is not told about this stage, so its list still takes stage 3 for the last one
    // and keeps offering the removal.
    const int added = AddStage(*tr_, task_, part_, 5, false);
    act(TDBActionClass(typeid(TDBFDeleteRecord)));
    // An ASSERT, because the next line reads the first error and must not run on an empty list.
    ASSERT_EQ(errors_.size(), 1);
    EXPECT_EQ(errors_[0].first, 0x1B020);
    EXPECT_EQ(StageRows(*tr_, task_), 3);
    EXPECT_FALSE(filter_->Changed);
    // The count alone could hide a swap, so both stages are also looked up by their ids.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM TASK_STAGES WHERE TASK_STAGE_ID IN (:P1, :P2)"), {done, added})
                  .toInt(),
              2);
}

// Another user holds the task: the error is told with the window's code, the own transaction
// rolled back, the stage kept and the window goes on.
TEST_F(TaskStagesList, LockHeldElsewhereIsReported)
{
    AddStage(*tr_, task_, part_, 1, true);
    AddStage(*tr_, task_, part_, 3, true);
    // Another transaction cannot see uncommitted rows, so the task is committed before it can be
    // locked there. From here on a rollback of tr_ no longer removes the task, which is why the
    // test deletes it at the end.
    tr_->Commit();
    tr_->StartTransaction();
    // The lock lasts as long as the transaction inside the holder is open, so it stays in force
    // through both attempts below.
    THolder other = HoldElsewhere(QStringLiteral("SELECT TASK_ID FROM COMPL$LOCKTASK(:P)"), {task_});
    openFor(part_, true, nullptr, true);
    ASSERT_TRUE(form_->OwnTransaction);
    toLast();
    ASSERT_TRUE(deleteOffered());
    act(TDBActionClass(typeid(TDBFDeleteRecord)));
    ASSERT_EQ(errors_.size(), 1);
    EXPECT_EQ(errors_[0].first, 0xB01E);
    // The failed attempt must not leave the window's own transaction open, or it would go on
    // holding whatever it had read or locked.
    EXPECT_FALSE(form_->WorkQuery->Transaction()->Active());
    EXPECT_FALSE(filter_->Changed);
    EXPECT_EQ(StageRows(*tr_, task_), 2);

    // The change of stage meets the same lock the same way.
    ShowTaskStageEditor.Register([](TTaskStageData&, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        ADD_FAILURE() << "the editor opened over a held task";
        return nullptr;
    });
    // The lock is tried before the editor is shown, so the launcher above must not be reached and
    // a second error is added to the list.
    form_->acChangeStateExecute(form_->acChangeStageAsManager);
    EXPECT_EQ(errors_.size(), 2);

    // Once the other user is done, the removal goes through and is committed.
    other.transaction->Rollback();
    toLast();
    act(TDBActionClass(typeid(TDBFDeleteRecord)));
    EXPECT_EQ(errors_.size(), 2);
    // The window removed the stage in its own transaction while this count is read through tr_, so
    // finding 1 row shows that the removal was really committed.
    EXPECT_EQ(StageRows(*tr_, task_), 1);
    EXPECT_TRUE(filter_->Changed);
    Scalar(*tr_, QStringLiteral("DELETE FROM TASKS WHERE TASK_ID = :P"), {task_});
    tr_->Commit();
}

TEST_F(TaskStagesList, ChangeOfStageFollowsEachPerformersMap)
{
    AddStage(*tr_, task_, part_, 1, true);
    // The executive's map is empty, so from stage 1 only the manager has moves, and one action
    // must be disabled while the other stays enabled.
    configure_ = [](TTaskStagesFilter& f) {
        f.TaskStageType = 1;
        f.ExecutiveStagesMap = 0;
    };
    openFor(part_, false);
    EXPECT_FALSE(form_->acChangeStageAsExecutive->isEnabled());
    EXPECT_TRUE(form_->acChangeStageAsManager->isEnabled());

    // The editor adds a stage in the opener's transaction; the list follows.
    TTaskStageData seen;
    ShowTaskStageEditor.Register([&](TTaskStageData& data, QWidget*, TIBDatabase*, TIBTransaction* tr) -> TDBExtForm* {
        // The data is copied because the checks run after the launcher has returned. The stage is
        // then added through the transaction that the launcher receives, as an editor would do.
        seen.Assign(data);
        AddStage(*tr, data.FTaskIds.toInt(), data.FTaskPartIds.toInt(), 5, false);
        // The launcher hands the chosen stage back through the data, and the window passes it on
        // to the filter as the new current stage.
        data.FStageType = 5;
        return committedEditor();
    });
    form_->acChangeStateExecute(form_->acChangeStageAsManager);
    EXPECT_FALSE(seen.FAsExecutive);
    // Byte 1 of the manager's map is 0xE0; without bit 7 it leaves 0x60, the moves to 5 and 6.
    EXPECT_EQ(seen.FStagesMap, 0x60u) << "row 1 of the manager's map without the return bit";
    EXPECT_EQ(seen.FTaskPartIds, QString::number(part_));
    EXPECT_EQ(filter_->TaskStageType, 5);
    EXPECT_TRUE(filter_->Changed);
    EXPECT_EQ(stages()->RecordCount(), 2);
}

// A task given a moment ago has no stage yet: its course of execution still changes its stage,
// the editor taking the window's own task, part and journal, and the list shows the first stage.
TEST_F(TaskStagesList, ATaskWithoutStagesTakesItsFirstStage)
{
    // Stage 0 stands for a task without stages, so byte 0 of the map decides. For the executive it
    // is 0x8E, the moves to 1, 2 and 3 and the return, so the action is enabled and the 3 set
    // below is an allowed move.
    configure_ = [](TTaskStagesFilter& f) { f.TaskStageType = 0; };
    openFor(part_, false);
    ASSERT_EQ(stages()->RecordCount(), 0);
    ASSERT_TRUE(form_->acChangeStageAsExecutive->isEnabled());
    int opened = 0;
    TTaskStageData seen;
    ShowTaskStageEditor.Register([&](TTaskStageData& data, QWidget*, TIBDatabase*, TIBTransaction* tr) -> TDBExtForm* {
        ++opened;
        seen.Assign(data);
        AddStage(*tr, data.FTaskIds.toInt(), data.FTaskPartIds.toInt(), 3, true);
        data.FStageType = 3;
        return committedEditor();
    });
    {
        // No message is expected. The answerer is here so that an unexpected one fails the check
        // below instead of blocking the run.
        ModalAnswerer answers;
        form_->acChangeStateExecute(form_->acChangeStageAsExecutive);
        EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(u'\n').toStdString();
    }
    ASSERT_EQ(opened, 1);
    EXPECT_TRUE(seen.FAsExecutive);
    EXPECT_EQ(seen.FTaskIds, QString::number(task_));
    EXPECT_EQ(seen.FTaskPartIds, QString::number(part_));
    // Neither openFor nor configure_ gives the journal, so the window had to find it out from the
    // task itself.
    EXPECT_EQ(seen.FRegJournalIds, QString::number(journal_));
    EXPECT_EQ(filter_->TaskStageType, 3);
    EXPECT_TRUE(filter_->Changed);
    EXPECT_EQ(stages()->RecordCount(), 1);
}

TEST_F(TaskStagesList, ExportMarkOfTheLastStage)
{
    AddStage(*tr_, task_, part_, 1, true);
    const int last = AddStage(*tr_, task_, part_, 3, true);
    // Both stages get the mark, so the action being disabled on the first one is due to its place
    // and not to a mark that is absent.
    SystemWrite(*tr_, QStringLiteral("UPDATE TASK_STAGES SET EXPORT_DATE = CURRENT_TIMESTAMP WHERE TASK_ID = :P"), {task_});
    openFor(part_, false);
    EXPECT_FALSE(form_->acResetExportState->isEnabled()) << "the first stage";
    toLast();
    EXPECT_TRUE(form_->acResetExportState->isEnabled());
    {
        ModalAnswerer answers(QStringLiteral("Так"));
        form_->acResetExportStateExecute();
        EXPECT_EQ(answers.Texts().size(), 1);
    }
    EXPECT_TRUE(errors_.isEmpty()) << errors_.value(0).second.toStdString();
    EXPECT_TRUE(Scalar(*tr_, QStringLiteral("SELECT EXPORT_DATE FROM TASK_STAGES WHERE TASK_STAGE_ID = :P"), {last}).isNull());
    EXPECT_TRUE(filter_->Changed);
    // With its mark gone, the last stage has nothing left to reset, so the action is disabled
    // again.
    EXPECT_FALSE(form_->acResetExportState->isEnabled());

    // Refused by the server (a later stage came meanwhile): told with 0x1B01E, nothing marked.
    filter_->Changed = false;
    SystemWrite(*tr_, QStringLiteral("UPDATE TASK_STAGES SET EXPORT_DATE = CURRENT_TIMESTAMP WHERE TASK_STAGE_ID = :P"), {last});
    // The mark was written behind the window's back, so the list is read again before the action
    // can be offered. The next stage is added only after that, which leaves the window with an
    // outdated last stage.
    RunBetweenActions(form_.get(), [&] { form_->RefreshRecords(Variant(), nullptr, true); });
    toLast();
    AddStage(*tr_, task_, part_, 5, false);
    {
        ModalAnswerer answers(QStringLiteral("Так"));
        form_->acResetExportStateExecute();
    }
    ASSERT_EQ(errors_.size(), 1);
    EXPECT_EQ(errors_[0].first, 0x1B01E);
    EXPECT_FALSE(filter_->Changed);
}

// Only the last stage, reached by a move the performer may still make, opens for change; an
// editor closed with OK but nothing changed leaves no mark.
TEST_F(TaskStagesList, EditOnlyTheLastStage)
{
    const int first = AddStage(*tr_, task_, part_, 1, true);
    const int last = AddStage(*tr_, task_, part_, 3, true);
    TTaskStageData seen;
    bool change = false;
    ShowTaskStageEditor.Register([&](TTaskStageData& data, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        seen.Assign(data);
        // ReadOnly is copied by itself, so the checks do not depend on Assign carrying it over.
        seen.ReadOnly = data.ReadOnly;
        // While change is false the editor answers OK with the data untouched, which lets the test
        // tell a confirmed window from a real change.
        if (change)
            data.FContent = QStringLiteral("Виконано повністю");
        return committedEditor();
    });
    openFor(part_, false);
    act(TDBActionClass(typeid(TDBFEditRecord)));
    EXPECT_TRUE(seen.ReadOnly) << "the first stage is only viewed";
    EXPECT_EQ(seen.Id.ToInt(), first);

    toLast();
    act(TDBActionClass(typeid(TDBFEditRecord)));
    EXPECT_FALSE(seen.ReadOnly);
    EXPECT_EQ(seen.Id.ToInt(), last);
    EXPECT_EQ(seen.FStageType, 3);
    EXPECT_TRUE(seen.FAsExecutive);
    // An existing stage is edited with the moves of the stage before it: the choice is again where
    // to go from 1, not from 3. Byte 1 is 0x8C, and 0x0C remains without bit 7.
    EXPECT_EQ(seen.FStagesMap, 0x0Cu) << "row 1 of the executive's map without the return bit";
    EXPECT_EQ(seen.FActor.Key.ToInt(), 0) << "the opener gave no executive";
    EXPECT_FALSE(filter_->Changed) << "nothing was changed";

    change = true;
    // The list may have been read again after the previous editing, so the last stage is made
    // current once more.
    toLast();
    act(TDBActionClass(typeid(TDBFEditRecord)));
    EXPECT_TRUE(filter_->Changed);

    // A read-only task opens even its last stage for viewing.
    configure_ = [](TTaskStagesFilter& f) { f.ReadOnly = true; };
    openFor(part_, false);
    toLast();
    act(TDBActionClass(typeid(TDBFEditRecord)));
    EXPECT_TRUE(seen.ReadOnly);
    EXPECT_FALSE(deleteOffered());
}

TEST_F(TaskStagesList, RecordsCountOfTheStages)
{
    AddStage(*tr_, task_, part_, 1, true);
    AddStage(*tr_, task_, part_, 3, true);
    openFor(part_, false);
    form_->DoLocalReportAction(TDBActionClass(typeid(TDBFRecordsCount)), form_->acRecordsCount);
    EXPECT_TRUE(form_->acRecordsCount->MessageReady());
    // The message is compared by its end alone, so its wording may change while the count of 2
    // must be right.
    EXPECT_TRUE(form_->acRecordsCount->MessageText().endsWith(QStringLiteral(" 2"))) << form_->acRecordsCount->MessageText().toStdString();
    form_->acRecordsCount->ResetMessage();
}

TEST_F(TaskStagesList, DocumentsPanelHeightRoundTrip)
{
    // The settings are written under a temporary registry, so the round trip does not touch those
    // of the user who runs the tests.
    testsupport::TempRegistry registry;
    openFor(part_, false);
    EXPECT_TRUE(form_->GetSettingsPath(true).endsWith(QStringLiteral("TaskStages")));
    auto store = formtest::StoreAt(QStringLiteral("Software\\RzTaskStagesTest"));
    ASSERT_TRUE(store);
    // The panel gets 150 scaled to the screen, while the stored number must be the plain 150. A
    // height saved at one scale therefore still fits when it is loaded at another.
    form_->DocumentsPanel->resize(form_->DocumentsPanel->width(), form_->ScaleValue(150));
    form_->SaveSettings(sfPosition, store.get());
    EXPECT_FALSE(store->ValueExists(QStringLiteral("DocumentsPanelHeight"))) << "only with the window size";
    form_->SaveSettings(sfSize, store.get());
    std::int32_t height = 0;
    store->ReadIntegerDef(QStringLiteral("DocumentsPanelHeight"), height, 0);
    EXPECT_EQ(height, 150);

    // A new window starts without the resized panel, so the height checked next can only come from
    // the store.
    openFor(part_, false);
    form_->LoadSettings(store.get());
    EXPECT_EQ(form_->DocumentsPanel->height(), form_->ScaleValue(150));
}

// Another user moved the task on since the window read it: told, the lists read again, and
// the change goes on from the new stage only when this performer may leave it.
TEST_F(TaskStagesList, StageChangedElsewhereMeanwhile)
{
    // The filter says stage 1 while the database has already reached 3. That difference is how the
    // window notices that the task was moved by somebody else.
    AddStage(*tr_, task_, part_, 1, true);
    AddStage(*tr_, task_, part_, 3, true);
    configure_ = [](TTaskStagesFilter& f) { f.TaskStageType = 1; };
    openFor(part_, false);
    int opened = 0;
    TTaskStageData seen;
    ShowTaskStageEditor.Register([&](TTaskStageData& data, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        ++opened;
        seen.Assign(data);
        // A null window stands for an editor that was cancelled, so nothing may be marked as
        // changed.
        return nullptr;
    });
    {
        ModalAnswerer answers;
        form_->acChangeStateExecute(form_->acChangeStageAsExecutive);
        EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Етап доручення було змінено іншим користувачем.")});
    }
    // After the reread the move would start from stage 3, and byte 3 of the executive's map is 0,
    // so the change ends after the message.
    EXPECT_EQ(opened, 0) << "the executive may not leave \"Виконане\"";
    EXPECT_EQ(filter_->TaskStageType, 3);
    EXPECT_FALSE(filter_->Changed);

    // The first attempt brought the filter up to date, so it is made outdated again to take the
    // manager down the same path.
    filter_->TaskStageType = 1;
    {
        ModalAnswerer answers;
        form_->acChangeStateExecute(form_->acChangeStageAsManager);
        EXPECT_EQ(answers.Texts().size(), 1);
    }
    EXPECT_EQ(opened, 1);
    // Byte 3 of the manager's map is 0xF0; without bit 7 it leaves 0x70, the moves to 4, 5 and 6
    // from the new stage and not from the outdated 1.
    EXPECT_EQ(seen.FStagesMap, 0x70u) << "row 3 of the manager's map";
    EXPECT_FALSE(filter_->Changed) << "the editor was cancelled";
    EXPECT_EQ(filter_->TaskStageType, 3);
}

TEST_F(TaskStagesList, OriginalsOfTheStagesDocuments)
{
    AddStage(*tr_, task_, part_, 1, true);
    const int last = AddStage(*tr_, task_, part_, 3, true);
    const auto document = [&](const char* content, int linkType) {
        const int id = Scalar(*tr_, QStringLiteral("INSERT INTO TASK_DOCUMENTS (TASK_DOCUMENT_CONTENT, EXECUTIVE_ID) "
                                                   "VALUES (:P1, :P2) RETURNING TASK_DOCUMENT_ID"),
                              {QString::fromUtf8(content), executive_})
                           .toInt();
        Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, CHILD_TASK_ID, CHILD_TASK_PART_ID, CHILD_TASK_STAGE_ID, "
                                    "PARENT_TASK_DOCUMENT_ID) VALUES (:P1, :P2, :P3, :P4, :P5)"),
               {linkType, task_, part_, last, id});
        return id;
    };
    // The two link types differ in what may be done with the originals: for a document linked by
    // 301 they open for change, for one linked by 302 they are only viewed.
    document("Звіт", 301);
    document("Перенесений звіт", 302);
    openFor(part_, false);
    toLast();
    form_->RefreshDocuments();
    EXPECT_TRUE(form_->acOriginals->isEnabled());
    EXPECT_EQ(form_->DocumentsQuery()->Query()->RecordCount(), 2);

    // Whether originals are supported is found out by the window, so the refusal is checked only
    // where they are not. The flag is then set by hand, and the rest of the test runs the same in
    // both cases.
    if (!form_->OriginalsAvailable) {
        ModalAnswerer answers;
        form_->acOriginalsExecute();
        EXPECT_EQ(answers.Texts(),
                  QStringList{QStringLiteral("Запитувана функція не підтримується у використовуваній системі.")});
    }
    form_->OriginalsAvailable = true;
    QList<QPair<QString, bool>> opened;
    RegisterWindow(wcDocOriginalsList, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        auto* f = static_cast<TDocOriginalsFilter*>(a.OpenParams);
        opened << qMakePair(f->Caption, f->ReadOnly);
        // The same kind 4 is passed to COMPL$HASDOCUMENTORIGINALS in the statement of the
        // documents.
        EXPECT_EQ(f->DocumentKind, 4);
        // The originals window reports a change through its parameters, and the stages window must
        // pass it on to its own filter.
        f->Changed = true;
        return formtest::ClosedWindow();
    });
    TIBQuery* documents = form_->DocumentsQuery()->Query();
    // The query is moved directly, so the grid is brought to the same row before each call. The
    // action may cause the documents to be read again, and Next makes no sense on a closed query,
    // hence the check of Active.
    for (documents->First(); !documents->Eof(); documents->Next()) {
        syncDocuments(form_.get());
        form_->acOriginalsExecute();
        if (!documents->Active())
            break;
    }
    // The registration outlives the test and its lambda refers to locals, so it is withdrawn
    // before the ASSERT below can leave the function.
    RegisterWindow(wcDocOriginalsList, {});
    ASSERT_EQ(opened.size(), 2);
    const QPair<QString, bool> expected[] = {{QStringLiteral("Звіт - оригінали"), false},
                                             {QStringLiteral("Перенесений звіт - оригінали"), true}};
    // The order of the documents is not fixed by the test, so each expected pair is looked for
    // anywhere in the list.
    for (const auto& e : expected)
        EXPECT_TRUE(opened.contains(e)) << e.first.toStdString();
    EXPECT_TRUE(filter_->Changed);
}

TEST_F(TaskStagesList, ActionLogOfTheCurrentStage)
{
    AddStage(*tr_, task_, part_, 1, true);
    const int last = AddStage(*tr_, task_, part_, 3, true);
    openFor(part_, false);
    toLast();
    QString object;
    Variant record;
    RegisterWindow(wcUserActions, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        auto* f = static_cast<TUserActionsFilter*>(a.OpenParams);
        object = f->ObjectName;
        record = f->RecordId;
        // The log has to be opened in tr_, because the stages of this test are not committed and
        // another transaction would not see them.
        EXPECT_EQ(a.Transaction, tr_.get()) << "the opener's transaction";
        return formtest::ClosedWindow();
    });
    act(TDBActionClass(typeid(TDBFRecordActionsList)));
    RegisterWindow(wcUserActions, {});
    EXPECT_EQ(object, QStringLiteral("TASK_STAGES"));
    // The log is asked for the current stage, here the last one, and not for the task or its part.
    EXPECT_EQ(record.ToInt(), last);
}

TEST_F(TaskStagesList, RegisteredForItsCode)
{
    // One call registers the windows of the whole group, so a second code is checked along with
    // the one tested here.
    RegisterTaskRegistersWindows();
    EXPECT_TRUE(IsWindowRegistered(wcTaskStagesList));
    EXPECT_TRUE(IsWindowRegistered(wcTasksAcc)) << "the register of tasks beside it";
}

}
