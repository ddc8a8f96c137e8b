// The obtaining ways and external tasks window over a schema database, as the appeal card opens
// it in its own transaction: ways and manual tasks written under the window's savepoint, the
// direct-way rule of the way editor, the checks before OK, the summary handed back, and every
// close that is not OK (Cancel and the title bar) taking the writes back. The tasks list of a
// document through its procedure: manual and imported tasks, the document's own left out.
#include "appeals/card/ObtainingWayEditorForm.h"
#include "appeals/card/ObtainingWaysForm.h"
#include "appeals/card/ObtainingWaysWindows.h"
#include "filters/Localfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "shell/Appealrecords.h"
#include "shell/Asr.h"
#include "shell/ApplicationSettings.h"
#include "shell/Documentrecords.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowdispatcher.h"
#include "support/GridManagerProbe.h"
#include "support/DialogScript.h"
#include "support/DiscardCases.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/TaskCommandProbe.h"
#include "support/TaskTestData.h"
#include "support/TypedText.h"
#include "tasks/stages/Taskdata.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "tasks/stages/Taskstagedata.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QTest>

#include <tuple>

#include <cstdlib>

using namespace dbtest;
using namespace tasktest;

namespace {

// The tests compare these texts whole with what ModalAnswerer collected, so a change of one
// character in the window's wording fails every case that expects it.
const QString kDirectTwice = QStringLiteral("Звернення безпосереднє може надійти лише з однієї організації.");
const QString kNoDirect = QStringLiteral(
    "Не визначено кореспондента, від якого безпосереднє надійшло звернення. Ви дійсно бажаєте зберегти введені дані?");
const QString kNotLast = QStringLiteral("Кореспондент, від якого безпосереднє надійшло звернення не останній у "
                                        "списку надходження. Ви дійсно бажаєте зберегти введені дані?");
const QString kTasksWithoutWays =
    QStringLiteral("Не вказано жодного документа про надходження відповідно до яких сформовано зовнішні доручення.");
const QString kLinkedWay = QStringLiteral(
    "Обраний документ про надходження не може бути видалений тому, що з ним пов’язані зовнішні доручення.");

// Fixture for a card that holds one appeal. The window, the helpers and the checks all work in the
// one transaction tr_, so a helper sees what the window wrote before anything is committed. SetUp
// only gives appeal_ a fresh key and stores no row for it; a test that needs the appeal in its
// table inserts it itself.
class ObtainingWays : public TaskSchemaTest {
protected:
    void SetUp() override
    {
        // The base goes first because the lines below already use its tr_ and journal_.
        TaskSchemaTest::SetUp();
        RegisterObtainingWaysWindows();
        // These settings are shared by the whole program, so the old values are kept here and put
        // back in TearDown. With the delete confirmation off, a delete started by act() goes on
        // without a question of its own.
        dateMask_ = GetApplicationSettings().DateMaskedEdit;
        confirmDelete_ = GetApplicationSettings().Confirmations.DeleteRecord;
        GetApplicationSettings().DateMaskedEdit = false;
        GetApplicationSettings().Confirmations.DeleteRecord = false;
        appeal_.Id = Variant(NextKey());
        appeal_.RegJournalParams.Id = Variant(journal_);
        appeal_.RegJournalParams.FType = 0;
        appeal_.COMPLAINT_DATE = EncodeDate(2027, 3, 10);
        correspondent_ = AddCorrespondent(*tr_, QStringLiteral("Обласна рада"));
        // A term of 36 with unit 1 comes back from the window as 1.5, that is 36 hours / 24 in
        // days. The OK test and the incoming document test both rely on this value, and the latter
        // also on the address.
        Scalar(*tr_, QStringLiteral("UPDATE HIGHER_ORGANIZATIONS SET MAX_EXECUTE_TERM = 36, EXECUTE_TERM_UNITS = 1, "
                                    "ADDRESS = 'вул. Соборна, 1' WHERE ID = :P1"),
               {correspondent_});
        // The filter keeps the address of appeal_, not a copy. A test that gives appeal_ a new Id
        // therefore moves the next open() to another appeal without touching the filter.
        filter_.ComplaintRecord = &appeal_;
    }
    void TearDown() override
    {
        // form_ is still set only when the test left its window open, for example after a failed
        // ASSERT. deleteLater merely queues the deletion, so ProcessReleases has to follow, and
        // both must come before the base TearDown, because the window was built on database_ and
        // tr_.
        if (form_)
            form_->deleteLater();
        formtest::ProcessReleases();
        GetApplicationSettings().DateMaskedEdit = dateMask_;
        GetApplicationSettings().Confirmations.DeleteRecord = confirmDelete_;
        // The launchers registered by the tests capture the fixture, so an empty one replaces them
        // before the fixture is gone.
        ShowExternalTaskEditor.Register({});
        TaskSchemaTest::TearDown();
    }

    // Stores a way through the server procedure, past the window: SavepointSet and
    // filter_.Modified stay as they are. Tests use it for the ways that were there before the
    // window opened. Returns the new way's identifier.
    int addWay(const QString& date, const QString& number, bool direct)
    {
        return Scalar(*tr_, QStringLiteral("SELECT OBTAIN_WAY_ID FROM COMPL$INSOBTAININGWAY(:P1,NULL,:P2,:P3,:P4,NULL,"
                                           "NULL,:P5,NULL)"),
                      {appeal_.Id.ToInt(), date, number, correspondent_, direct ? 1 : 0})
            .toInt();
    }
    // An external task of the appeal set through its direct way, with one part.
    struct TExternalTask {
        int task = 0;
        int part = 0;
    };
    // Builds the smallest external task with a stage to change: a direct way, a task set through
    // it, the link to the appeal and one part. Returns the task and the part, since the stage
    // tests work on the part.
    TExternalTask addExternalTask()
    {
        const int way = addWay(QStringLiteral("2027-03-01"), QStringLiteral("1"), true);
        const int task = AddTask(*tr_, journal_, official_, 0, way);
        // The link type tells the kinds of task apart in these tests: 102 ties a manual external
        // task to the appeal, 107 an imported task to the appeal and its way, 104 the appeal's own
        // task, and 202 a child task to its parent task.
        Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, CHILD_TASK_ID) VALUES (102, :P1, :P2)"),
               {appeal_.Id.ToInt(), task});
        return {task, AddPart(*tr_, task, executive_)};
    }
    int ways() { return Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM OBTAINING_WAYS WHERE COMPLAINT_ID = :P1"), {appeal_.Id.ToInt()}).toInt(); }
    // Counts only tasks that name a way of this appeal. A task without a way is not counted, and a
    // task whose way was rolled back drops out too.
    int tasksOfWays()
    {
        return Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM TASKS T JOIN OBTAINING_WAYS W ON W.OBTAIN_WAY_ID = "
                                           "T.TASK_OBTAIN_WAY_ID WHERE W.COMPLAINT_ID = :P1"),
                      {appeal_.Id.ToInt()})
            .toInt();
    }

    // Opens the window on the card's own transaction. form_ is overwritten, so a previous window
    // has to be closed first; closeBy() does that and clears the pointer. filter_ is used again as
    // it stands.
    void open()
    {
        form_ = CreateDBExtForm<TObtainWaysAndExtTasksEditorForm>(nullptr, database_.get(), tr_.get(), false, &filter_);
        form_->show();
        QTest::qWaitForWindowExposed(form_);
    }
    // Runs a record action on list 0 (ways) or 1 (tasks). The list is chosen first because the
    // supported actions depend on it. An exception becomes a test failure here and the test goes
    // on, so a test that expects the write to fail must call DoRecordAction itself, as failingTask
    // does.
    void act(TDBActionClass actionClass, std::int32_t list)
    {
        form_->SetCurrentList(list);
        try {
            RunBetweenActions(form_, [&] { form_->DoRecordAction(actionClass, nullptr); });
        } catch (const std::exception& e) {
            ADD_FAILURE() << ErrorMessage(e).toStdString();
        }
    }
    // Closes through an action (or the title bar with none); true when the window closed.
    bool closeBy(QAction* action)
    {
        if (action)
            action->trigger();
        else
            form_->close();
        // Visibility is read before ProcessReleases, which may delete a closed window. form_ is
        // cleared for the same reason: otherwise TearDown would call deleteLater on a window that
        // no longer exists. A refused close leaves form_ set, so the test can go on with it.
        const bool closed = !form_->isVisible();
        if (closed)
            form_ = nullptr;
        formtest::ProcessReleases();
        return closed;
    }
    // The way editor as the user fills it: a date, a number, the handbook's correspondent.
    static void fillWay(TObtainingWayEditorForm* editor, const QString& date, bool direct, int correspondent)
    {
        editor->DateEdit->setText(date);
        editor->NumberEdit->setText(QStringLiteral("12/3"));
        // Stands in for a choice from the handbook: the key and the name in value 1 are set in the
        // lookup's data, and UpdateEditors then brings the edit in line with them.
        auto* data = static_cast<TVariantLookUpData*>(editor->OrganizationEdit->Data());
        data->Key = Variant(correspondent);
        data->SetValue(1, Variant(QStringLiteral("Обласна рада")));
        data->UpdateEditors(nullptr);
        editor->DirectlyFromBox->setChecked(direct);
        editor->acCommit->trigger();
        // A commit that was refused leaves the editor on the screen. Cancelling it here ends the
        // modal call with result 2 instead of letting the test hang, and the caller tells the two
        // outcomes apart by that result.
        if (editor->isVisible())
            editor->acCancel->trigger();
    }

    // "Додати" in the open window, its editor filled with a direct way of 05.03.2027.
    void addDirectWay()
    {
        // The script has to exist before act(), because the editor opens and closes inside that
        // call. Count then proves that exactly one editor was shown.
        DialogScript<TObtainingWayEditorForm> script(
            [&](TObtainingWayEditorForm* editor) { fillWay(editor, QStringLiteral("05.03.2027"), true, correspondent_); });
        act(TDBActionClass(typeid(TDBFAddRecord)), 0);
        EXPECT_EQ(script.Count, 1);
    }

    TComplaintData appeal_;
    TObtainingWaysFilter filter_;
    // Null whenever no window is open. A test that closes the window by other means than closeBy()
    // must clear it itself.
    TObtainWaysAndExtTasksEditorForm* form_ = nullptr;
    int correspondent_ = 0;
    bool dateMask_ = false;
    bool confirmDelete_ = true;
};

// Calls the way editor directly, without the window. The stored direct way clashes with a new
// ticked way of the same appeal (result 2 and one message), but not with itself when it is the way
// being edited (result 1).
TEST_F(ObtainingWays, EditorCountsOtherDirectWaysOfTheSameOwnerOnly)
{
    const int direct = addWay(QStringLiteral("2027-03-01"), QStringLiteral("1"), true);
    struct TCase {
        const char* name;
        bool ownDirect;      // the edited way is the direct one itself
        bool tick;
        int owner;           // 0: no owner with an identifier
        int result;
        QStringList messages;
    };
    const TCase cases[] = {
        {"new way ticked while another is direct", false, true, 1, 2, {kDirectTwice}},
        {"new way not ticked", false, false, 1, 1, {}},
        {"the direct way kept direct", true, true, 1, 1, {}},
        {"a way without owner counts nothing", false, true, 0, 1, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TObtainingWayData way;
        // An owner of 0 stands for a way whose document has no identifier yet. The editor then has
        // nothing to count by, its count text is empty, and the tick is accepted although a direct
        // way of appeal_ exists.
        way.COMPLAINT_ID = c.owner ? appeal_.Id.ToInt() : 0;
        if (c.ownDirect) {
            way.Id = Variant(direct);
            way.DIRECTLY = 1;
        }
        ModalAnswerer answers(QStringLiteral("ОК"));
        QString countText;
        DialogScript<TObtainingWayEditorForm> script([&](TObtainingWayEditorForm* editor) {
            // Read inside the script, because the editor is no longer available once
            // ShowObtainingWayEditor has returned.
            countText = editor->DirectWayCountText();
            fillWay(editor, QStringLiteral("05.03.2027"), c.tick, correspondent_);
        });
        const int result = ShowObtainingWayEditor(way, nullptr, database_.get(), tr_.get());
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(answers.Texts(), c.messages);
        if (c.owner)
            EXPECT_TRUE(countText.contains(QStringLiteral("COMPLAINT_ID=") + QString::number(appeal_.Id.ToInt())));
        else
            EXPECT_TRUE(countText.isEmpty());
        formtest::ProcessReleases();
    }
}

// The checks run one at a time, the number before the correspondent. The first commit stops at the
// missing number; once "7" is typed, the second gets as far as the missing correspondent. The
// editor stays open after each refusal, so the script has to cancel it, which gives result 2.
TEST_F(ObtainingWays, EditorRefusesAnAppealWayWithoutNumberOrCorrespondent)
{
    TObtainingWayData way;
    way.COMPLAINT_ID = appeal_.Id.ToInt();
    ModalAnswerer answers(QStringLiteral("ОК"));
    DialogScript<TObtainingWayEditorForm> script([&](TObtainingWayEditorForm* editor) {
        editor->DateEdit->setText(QStringLiteral("05.03.2027"));
        editor->acCommit->trigger();   // no number
        editor->NumberEdit->setText(QStringLiteral("7"));
        editor->acCommit->trigger();   // no correspondent
        editor->acCancel->trigger();
    });
    EXPECT_EQ(ShowObtainingWayEditor(way, nullptr, database_.get(), tr_.get()), 2);
    EXPECT_EQ(answers.Texts(), (QStringList{QStringLiteral("Не вказано номер документа."),
                                            QStringLiteral("Не вказана організація, з якої надійшло звернення.")}));
    formtest::ProcessReleases();
}

// The column and sort managers of the focused list, by their keys, each with its help topic.
TEST_F(ObtainingWays, TheGridManagersOpenWithTheirHelpTopics)
{
    open();
    GridManagerProbe managers;
    ASSERT_TRUE(testsupport::ActivateWindowOf(form_));
    form_->WaysGrid->setFocus();
    QApplication::processEvents();
    // The keys below go to whatever widget has the focus, so the test stops here if the ways list
    // did not get it.
    ASSERT_EQ(QApplication::focusWidget(), form_->WaysGrid);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
    // A list of exactly one topic also proves that each key opened its manager once.
    EXPECT_EQ(managers.Columns, QList<int>{1013});
    EXPECT_EQ(managers.Sorts, QList<int>{1023});
}

TEST_F(ObtainingWays, WaysAndManualTasksAreWrittenUnderTheSavepointAndCancelTakesThemBack)
{
    open();
    // Opening the window sets no savepoint; the first write does. That lets an untouched window
    // close with nothing to roll back.
    EXPECT_FALSE(form_->SavepointSet);
    {
        DialogScript<TObtainingWayEditorForm> script([&](TObtainingWayEditorForm* editor) {
            // The first way of the appeal is proposed as the direct one.
            EXPECT_TRUE(editor->DirectlyFromBox->isChecked());
            fillWay(editor, QStringLiteral("05.03.2027"), true, correspondent_);
        });
        // The clerk adds a way with the framework's key for adding, from the ways list.
        ASSERT_TRUE(testsupport::ActivateWindowOf(form_));
        form_->WaysGrid->setFocus();
        QApplication::processEvents();
        // The key is sent to the focused widget, so this goes the whole way from the grid's
        // keyboard handling to the add action, unlike act(), which calls the action directly.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        EXPECT_EQ(script.Count, 1);
    }
    EXPECT_TRUE(form_->SavepointSet);
    EXPECT_TRUE(filter_.Modified);
    ASSERT_EQ(ways(), 1);
    const int way = Scalar(*tr_, QStringLiteral("SELECT OBTAIN_WAY_ID FROM OBTAINING_WAYS WHERE COMPLAINT_ID = :P1"),
                           {appeal_.Id.ToInt()})
                        .toInt();
    // Stands in for the task editor: it checks what the window prepared, fills the task as a user
    // would and reports acceptance with 1. The window then writes the task itself.
    ShowExternalTaskEditor.Register([this, way](TTaskData& task, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        EXPECT_TRUE(task.FCorrespondentEditable);
        // The earliest date allowed for the task is the date of the way just entered, 05.03.2027,
        // so the task date of 11.03.2027 below lies within the range.
        EXPECT_EQ(task.FMinTaskDate, EncodeDate(2027, 3, 5));
        EXPECT_EQ(task.GetTaskType(), 0u);
        task.FObtainWay.Key = Variant(way);
        task.FManager.Key = Variant(official_);
        task.FContent = QStringLiteral("Розглянути та повідомити");
        task.FTaskDate = EncodeDate(2027, 3, 11);
        task.FExecuteDate = EncodeDate(2027, 4, 10);
        return formtest::ClosedWindow(1);
    });
    act(TDBActionClass(typeid(TDBFAddRecord)), 1);
    EXPECT_EQ(tasksOfWays(), 1);
    EXPECT_EQ(form_->TasksQuery()->Query()->RecordCount(), 1);
    // A row without LINK_ID is a task entered by hand; an imported task carries the identifier of
    // its link.
    EXPECT_TRUE(form_->TasksQuery()->Query()->FieldByName(QStringLiteral("LINK_ID")).IsNull());
    EXPECT_EQ(form_->TasksQuery()->Query()->FieldByName(QStringLiteral("TASK_CONTENT")).AsString(),
              QStringLiteral("Розглянути та повідомити"));

    {
        ModalAnswerer answers(QStringLiteral("Так"));
        ASSERT_TRUE(closeBy(form_->acCancel));
    }
    // One Cancel takes back both writes, the way and the task, because both were made after the
    // same savepoint.
    EXPECT_EQ(ways(), 0);
    EXPECT_EQ(tasksOfWays(), 0);
    EXPECT_FALSE(filter_.Modified);
    EXPECT_EQ(filter_.WaysCount, 0);
    // Only the window's part is undone. The transaction belongs to the card and must still be
    // running for the card's other changes.
    EXPECT_TRUE(tr_->InTransaction());
}

// A write the store refuses takes back only itself: the way entered before stays with the
// window's savepoint, and the window still counts as changed. A refused first write leaves no
// savepoint behind.
TEST_F(ObtainingWays, AFailedWriteTakesBackOnlyItselfBeforeItIsShown)
{
    // This way is stored before the window opens, so it makes one of the two ways counted after
    // addDirectWay().
    addWay(QStringLiteral("2027-03-01"), QStringLiteral("1"), false);
    open();
    ShowExternalTaskEditor.Register([this](TTaskData& task, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        task.FManager.Key = Variant(official_);
        task.FContent = QString(5000, u'д');   // longer than the column: the store refuses it
        task.FTaskDate = EncodeDate(2027, 3, 11);
        return formtest::ClosedWindow(1);
    });
    // Adds a task without act(), which would report the expected exception as a failure. True
    // means that the store refused the write.
    const auto failingTask = [this] {
        form_->SetCurrentList(1);
        try {
            RunBetweenActions(form_, [&] { form_->DoRecordAction(TDBActionClass(typeid(TDBFAddRecord)), nullptr); });
        } catch (const std::exception&) {
            return true;
        }
        return false;
    };
    // The first round fails with nothing written before it, so the savepoint set for that write
    // must go too. The second round, after a way was entered, must keep the window's savepoint, or
    // Cancel could no longer take that way back.
    EXPECT_TRUE(failingTask());
    EXPECT_FALSE(form_->SavepointSet) << "nothing of the window was written before";
    EXPECT_FALSE(filter_.Modified);

    addDirectWay();
    ASSERT_EQ(ways(), 2);
    ASSERT_TRUE(filter_.Modified);
    EXPECT_TRUE(failingTask());
    EXPECT_TRUE(form_->SavepointSet);
    EXPECT_EQ(ways(), 2) << "the way entered before stays";
    EXPECT_EQ(tasksOfWays(), 0) << "the refused task is not half made";
    EXPECT_TRUE(filter_.Modified);
    EXPECT_TRUE(tr_->InTransaction());
}

// The title bar's close is not Cancel: no check, no question, nothing rolled back or released;
// the ways entered stay in the card's transaction, and the card learns of them.
TEST_F(ObtainingWays, TitleBarCloseLeavesTheWritesToTheCard)
{
    open();
    addDirectWay();
    ASSERT_EQ(ways(), 1);
    // Copied out because the answerer lives only in the block below, while the texts are checked
    // after it.
    QStringList shown;
    {
        ModalAnswerer answers(QStringLiteral("Так"));
        ASSERT_TRUE(closeBy(nullptr));
        shown = answers.Texts();
    }
    EXPECT_EQ(shown, QStringList{}) << shown.join('|').toStdString();
    EXPECT_EQ(ways(), 1);
    EXPECT_TRUE(filter_.Modified);
    EXPECT_EQ(filter_.WaysCount, 1);
    // Neither released nor rolled back: the savepoint is still there.
    EXPECT_NO_THROW(Scalar(*tr_, QStringLiteral("ROLLBACK TO SAVEPOINT ObtainingWaysState")));
}

// Looking at the course of a task (its stages window closed without a change) and a change of
// stage whose editor was not accepted write nothing: Esc then asks nothing and closes.
TEST_F(ObtainingWays, TaskCommandsThatWroteNothingLeaveCancelNothingToAsk)
{
    addExternalTask();
    const bool confirmations = GetApplicationSettings().Confirmations.DataChanging;
    // The confirmation is switched on so that a missing question can only mean that nothing was
    // changed, not that the user's settings suppress it.
    GetApplicationSettings().Confirmations.DataChanging = true;
    // Records the stage windows and stage editors that the commands open, for the counts at the
    // end of the test.
    cardtest::TaskCommandProbe probe;
    const std::pair<const char*, QKeyCombination> commands[] = {
        {"course of the task", QKeyCombination(Qt::Key_F7)},
        {"stage change not accepted", Qt::SHIFT | Qt::CTRL | Qt::Key_M},
    };
    for (const auto& [name, key] : commands) {
        SCOPED_TRACE(name);
        open();
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
        cardtest::ClickGridRow(form_->TasksGrid, 0);
        ASSERT_EQ(QApplication::focusWidget(), form_->TasksGrid);
        {
            ModalAnswerer answers(QStringLiteral("ОК"));
            QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        }
        // The command sets the savepoint before its child window opens, so here it is set although
        // nothing was written. The question on closing must therefore follow Modified and not
        // SavepointSet.
        EXPECT_TRUE(form_->SavepointSet);
        EXPECT_FALSE(filter_.Modified);
        // Without a window manager nothing gives the activation back after the child window.
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
        form_->TasksGrid->setFocus();
        QStringList shown;
        {
            ModalAnswerer answers(QStringLiteral("Так"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            shown = answers.Texts();
        }
        EXPECT_EQ(shown, QStringList{}) << shown.join('|').toStdString();
        ASSERT_FALSE(form_->isVisible());
        // Esc closed the window without closeBy(), so the pointer is cleared by hand before the
        // releases are processed.
        form_ = nullptr;
        formtest::ProcessReleases();
    }
    // Each command ran once: F7 opened the list of stages and the other key opened the stage
    // editor, so each count is 1 and not 2.
    EXPECT_EQ(probe.StagesReadOnly.size(), 1);
    EXPECT_EQ(probe.StageEditors, 1);
    GetApplicationSettings().Confirmations.DataChanging = confirmations;
}

// Cancel after a way was entered asks before the writes are taken back; "Ні" keeps the window
// with the way. Nothing is asked when nothing was entered (the ways stored before are only
// shown) or the user's settings ask no confirmation of changes.
TEST_F(ObtainingWays, CancelAfterAWayWasEnteredAsksBeforeItIsTakenBack)
{
    const bool confirmations = GetApplicationSettings().Confirmations.DataChanging;
    const QString question = DiscardQuestion();
    // The cases are shared with other windows' tests. Here "typed" means that a way was entered;
    // in the delete test below it means that the stored way was deleted.
    for (const TDiscardCase& c : DiscardCases()) {
        GetApplicationSettings().Confirmations.DataChanging = c.confirm;
        open();
        if (c.typed)
            addDirectWay();
        // Counted before Cancel, so that after the answer "Ні" the test can tell that the window
        // kept the way.
        const int entered = ways();
        QStringList shown;
        bool closed = false;
        {
            ModalAnswerer answers(QString::fromUtf8(c.answer));
            closed = closeBy(form_->acCancel);
            shown = answers.Texts();
        }
        EXPECT_EQ(closed, c.closed) << c.name;
        EXPECT_EQ(shown.contains(question), c.asked) << c.name << ": " << shown.join('|').toStdString();
        if (!closed) {
            EXPECT_EQ(ways(), entered) << c.name;
            // The window stayed open, so it is closed a second time with the confirmation off.
            // This Cancel asks nothing and still rolls back.
            GetApplicationSettings().Confirmations.DataChanging = false;
            ASSERT_TRUE(closeBy(form_->acCancel)) << c.name;
        }
        // Each case ends with no ways, whichever way it was closed, so the next one starts from
        // the same state.
        EXPECT_EQ(ways(), 0) << c.name;
    }
    GetApplicationSettings().Confirmations.DataChanging = confirmations;
}

// A way deleted here comes back with Cancel only when the user says so: the delete asked its
// own question, not the one of the typed changes.
TEST_F(ObtainingWays, CancelAfterAWayWasDeletedAsksBeforeItComesBack)
{
    const bool confirmations = GetApplicationSettings().Confirmations.DataChanging;
    const QString question = DiscardQuestion();
    addWay(QStringLiteral("2027-03-01"), QStringLiteral("1"), false);
    for (const TDiscardCase& c : DiscardCases()) {
        GetApplicationSettings().Confirmations.DataChanging = c.confirm;
        open();
        if (c.typed)
            act(TDBActionClass(typeid(TDBFDeleteRecord)), 0);
        // This is 0 when the way was deleted and 1 otherwise. A window kept open must still show
        // the same count, and after the final Cancel it is 1 again in every case.
        const int left = ways();
        QStringList shown;
        bool closed = false;
        {
            ModalAnswerer answers(QString::fromUtf8(c.answer));
            closed = closeBy(form_->acCancel);
            shown = answers.Texts();
        }
        EXPECT_EQ(closed, c.closed) << c.name;
        EXPECT_EQ(shown.contains(question), c.asked) << c.name << ": " << shown.join('|').toStdString();
        if (!closed) {
            EXPECT_EQ(ways(), left) << c.name;
            GetApplicationSettings().Confirmations.DataChanging = false;
            ASSERT_TRUE(closeBy(form_->acCancel)) << c.name;
        }
        EXPECT_EQ(ways(), 1) << c.name;
    }
    GetApplicationSettings().Confirmations.DataChanging = confirmations;
}

TEST_F(ObtainingWays, OkReleasesTheSavepointAndHandsTheSummaryBack)
{
    // The stored way is the earlier one and not direct, the entered one is direct and later. This
    // satisfies both closing checks, so OK asks nothing, and it gives the summary two different
    // dates: 01.03 as the first and 05.03 as the last.
    addWay(QStringLiteral("2027-03-01"), QStringLiteral("1"), false);
    open();
    addDirectWay();
    EXPECT_EQ(form_->acCommit->property("HelpContext").toInt(), 999);
    ASSERT_TRUE(closeBy(form_->acCommit));
    EXPECT_EQ(ways(), 2);
    EXPECT_TRUE(filter_.Modified);
    EXPECT_EQ(filter_.WaysCount, 2);
    EXPECT_EQ(filter_.FirstDate, EncodeDate(2027, 3, 1));
    EXPECT_EQ(filter_.LastDate, EncodeDate(2027, 3, 5));
    // The text is made from the way of 05.03.2027, with the number 12/3 that fillWay typed.
    EXPECT_EQ(filter_.ResultText, QStringLiteral("Обласна рада, 12/3 від ") + DateToStr(EncodeDate(2027, 3, 5)));
    // OK also writes to the card's own record, not just to the filter: the correspondent's 36 / 24
    // gives 1.5.
    EXPECT_DOUBLE_EQ(appeal_.CORR_MAX_EXECUTE_TERM, 1.5);   // 36 hours
    // Released, not rolled back: a rollback to the savepoint now fails.
    EXPECT_ANY_THROW(Scalar(*tr_, QStringLiteral("ROLLBACK TO SAVEPOINT ObtainingWaysState")));
}

// Shows which findings block OK and which merely ask. Tasks without any way block it; a missing
// direct way, or a way later than the direct one, is a question that "Так" lets through and "Ні"
// does not. An appeal with neither ways nor tasks closes without a word.
TEST_F(ObtainingWays, ClosingChecksOfAnAppeal)
{
    struct TCase {
        const char* name;
        int ways;             // 0 none; 1 one not direct; 2 direct then a later one
        bool task;            // a manual task of the first way, or of none
        QString answer;
        bool closes;
        QStringList messages;
    };
    const TCase cases[] = {
        {"nothing at all", 0, false, QStringLiteral("ОК"), true, {}},
        {"tasks without a way", 0, true, QStringLiteral("ОК"), false, {kTasksWithoutWays}},
        {"no direct way, No", 1, false, QStringLiteral("Ні"), false, {kNoDirect}},
        {"no direct way, Yes", 1, false, QStringLiteral("Так"), true, {kNoDirect}},
        {"a later way than the direct one, No", 2, false, QStringLiteral("Ні"), false, {kNotLast}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The ways of the earlier cases may still be in the transaction, so each case gets its own
        // appeal. The window sees the new key through the pointer in filter_.
        appeal_.Id = Variant(NextKey());
        // With ways = 1 this single way is not direct. With ways = 2 it is the direct one of
        // 01.03, and the next line adds a later one of 04.03 that is not direct, so the direct way
        // is not the last.
        if (c.ways >= 1)
            addWay(QStringLiteral("2027-03-01"), QStringLiteral("1"), c.ways == 2);
        if (c.ways == 2)
            addWay(QStringLiteral("2027-03-04"), QStringLiteral("2"), false);
        if (c.task) {
            const int task = AddTask(*tr_, journal_, official_, 0);
            Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, CHILD_TASK_ID) VALUES (102, :P1, :P2)"),
                   {appeal_.Id.ToInt(), task});
        }
        open();
        ModalAnswerer answers(c.answer);
        EXPECT_EQ(closeBy(form_->acCommit), c.closes);
        EXPECT_EQ(answers.Texts(), c.messages);
        // Only a refused OK leaves form_ set; the window is then cancelled so that the next case
        // can open its own.
        if (form_)
            closeBy(form_->acCancel);
    }
}

TEST_F(ObtainingWays, AWayThatBroughtAnImportedTaskIsNotDeleted)
{
    const int way = addWay(QStringLiteral("2027-03-01"), QStringLiteral("1"), true);
    const int task = AddTask(*tr_, journal_, official_, 0);
    // The link names the way as well as the appeal. This is what ties the imported task to the way
    // and blocks the way's delete.
    Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_TASK_ID, CHILD_COMPLAINT_ID, CHILD_OBTAIN_WAY_ID) "
                                "VALUES (107, :P1, :P2, :P3)"),
           {task, appeal_.Id.ToInt(), way});
    open();
    ASSERT_EQ(form_->TasksQuery()->Query()->RecordCount(), 1);
    EXPECT_FALSE(form_->TasksQuery()->Query()->FieldByName(QStringLiteral("LINK_ID")).IsNull());
    ModalAnswerer answers(QStringLiteral("ОК"));
    act(TDBActionClass(typeid(TDBFDeleteRecord)), 0);
    EXPECT_EQ(answers.Texts(), QStringList{kLinkedWay});
    EXPECT_EQ(ways(), 1);
    // The refusal comes before any write, so the window has set no savepoint and Cancel would have
    // nothing to take back.
    EXPECT_FALSE(form_->SavepointSet);
    // Removing the imported task removes its link only.
    act(TDBActionClass(typeid(TDBFDeleteRecord)), 1);
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM LINKS WHERE LINK_TYPE = 107 AND CHILD_COMPLAINT_ID = :P1"),
                     {appeal_.Id.ToInt()})
                  .toInt(),
              0);
    // The imported task is only linked to the appeal, so its row outlives the removal from this
    // list.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM TASKS WHERE TASK_ID = :P1"), {task}).toInt(), 1);
    EXPECT_TRUE(filter_.Modified);
}

TEST_F(ObtainingWays, StageActionsFollowTheCurrentTaskRow)
{
    const auto [task, part] = addExternalTask();
    int editorCalls = 0;
    ShowTaskStageEditor.Register([&](TTaskStageData& data, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        ++editorCalls;
        EXPECT_FALSE(data.FAsExecutive);
        // The editor is given the parts as text; for the one part of this task that is simply its
        // identifier.
        EXPECT_EQ(data.FTaskPartIds, QString::number(part));
        return formtest::ClosedWindow(1);
    });
    open();
    form_->SetCurrentList(0);
    EXPECT_FALSE(form_->acChangeStageAsManager->isEnabled());
    EXPECT_FALSE(form_->acChangeStageAsExecutive->isEnabled());
    // The ways list's menu hides the task items; the task keys work on in the tasks list after it.
    emit form_->WaysGrid->customContextMenuRequested(QPoint(5, 5));
    EXPECT_FALSE(form_->acChangeStageAsManager->isVisible());
    form_->PopupMenu->hide();
    form_->SetCurrentList(1);
    EXPECT_TRUE(form_->acChangeStageAsManager->isEnabled());
    EXPECT_TRUE(form_->acChangeStageAsExecutive->isEnabled());
    ModalAnswerer answers(QStringLiteral("ОК"));
    form_->acChangeStageAsManager->trigger();
    EXPECT_EQ(answers.Texts(), QStringList{});
    EXPECT_EQ(editorCalls, 1);
    EXPECT_TRUE(filter_.Modified);
    EXPECT_TRUE(form_->SavepointSet);
    // This launcher refers to local variables of the test, and TearDown clears only the external
    // task editor's launcher, so it has to be removed here.
    ShowTaskStageEditor.Register({});

    // The stage column's hint carries the text of the current stage.
    Scalar(*tr_, QStringLiteral("SELECT TASK_STAGE_ID FROM COMPL$INSTASKSTAGE(NULL,:P1,:P2,NULL,1,CURRENT_TIMESTAMP,"
                                "'Прийнято до розгляду',1,NULL,CURRENT_TIMESTAMP,NULL,NULL,0)"),
           {task, part});
    // The stage was written with plain SQL behind the window's back, so the list must be read
    // again before its hint can show it.
    RunBetweenActions(form_, [&] { form_->RefreshRecords(Variant(), nullptr, true); });
    int stageColumn = -1;
    // The column is found by its field name, so the test does not depend on the order of the
    // grid's columns.
    for (int i = 0; i < form_->TasksGrid->Columns().Count(); ++i)
        if (form_->TasksGrid->Columns()[i]->FieldName == QStringLiteral("TASK_STAGE_TYPE"))
            stageColumn = i;
    ASSERT_GE(stageColumn, 0);
    EXPECT_TRUE(form_->TasksCellHint(0, stageColumn).endsWith(QStringLiteral("\nПрийнято до розгляду")));
    EXPECT_FALSE(form_->TasksCellHint(0, stageColumn - 1).contains(QStringLiteral("Прийнято")));

    // A part locked by a child task keeps its stage here.
    Scalar(*tr_, QStringLiteral("UPDATE TASK_PARTS SET IS_LOCKED_BY_CHILD = 1 WHERE TASK_PART_ID = :P1"), {part});
    form_->SetCurrentList(1);
    RunBetweenActions(form_, [&] { form_->RefreshRecords(Variant(), nullptr, true); });
    form_->SetCurrentList(1);
    EXPECT_FALSE(form_->acChangeStageAsManager->isEnabled());
    EXPECT_FALSE(form_->acChangeStageAsExecutive->isEnabled());
}

// The external task clicked in the tasks list, locked by a subordinate task before the change:
// the current record alone has vanished, in the singular; the click chose no rows.
TEST_F(ObtainingWays, AClickedTaskGoneIsNamedInTheSingular)
{
    const auto [task, part] = addExternalTask();
    (void)task;
    int editorCalls = 0;
    ShowTaskStageEditor.Register([&](TTaskStageData&, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        ++editorCalls;
        return formtest::ClosedWindow(2);
    });
    open();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
    form_->TasksGrid->setFocus();
    cardtest::ClickGridRow(form_->TasksGrid, 0);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), form_->TasksGrid);
    // The action is still enabled because the window read the task before it was locked. The lock
    // is set afterwards without a refresh, so it has to be noticed when the action is pressed.
    ASSERT_TRUE(form_->acChangeStageAsManager->isEnabled());
    Scalar(*tr_, QStringLiteral("UPDATE TASK_PARTS SET IS_LOCKED_BY_CHILD = 1 WHERE TASK_PART_ID = :P1"), {part});
    const QStringList texts = cardtest::PressChangeStageAsManager();
    ShowTaskStageEditor.Register({});
    // The check comes before the editor opens: the user gets one message and never fills in a
    // stage that could not be stored.
    EXPECT_EQ(editorCalls, 0);
    EXPECT_EQ(texts, QStringList{Asr::_msgRecordNotExists.toString()});
}

// Opened from a card that stores nothing (another user holds its document), the window changes
// no stage of an external task and shows the course of execution only to read.
TEST_F(ObtainingWays, ACardThatStoresNothingGetsNoStageChange)
{
    addExternalTask();
    cardtest::TaskCommandProbe probe;
    // The ordinary card comes first and the view-only one second, and the probe keeps the order of
    // calls. Hence the expected {false, true} at the end: the course of execution opens both
    // times, the second time only to read.
    for (const bool viewOnly : {false, true}) {
        SCOPED_TRACE(viewOnly);
        filter_.CardViewOnly = viewOnly;
        open();
        form_->SetCurrentList(1);
        EXPECT_EQ(form_->acChangeStageAsManager->isEnabled(), !viewOnly);
        EXPECT_EQ(form_->acChangeStageAsExecutive->isEnabled(), !viewOnly);
        form_->acTaskStagesList->trigger();
        ModalAnswerer answers(QStringLiteral("Так"));
        closeBy(form_->acCancel);
    }
    // The loop checks only whether the stage actions are enabled and never triggers them, so no
    // stage editor may have been opened.
    EXPECT_EQ(probe.StageEditors, 0);
    EXPECT_EQ(probe.StagesReadOnly, (QList<bool>{false, true}));
}

TEST_F(ObtainingWays, AnIncomingDocumentNeedsItsDirectWayAndGetsItBack)
{
    TIncomingDocData document;
    document.Id = Variant(NextKey());
    TObtainingWayData direct;
    TObtainingWaysFilter filter;
    // A document uses a filter and a record of its own instead of filter_, which is why the window
    // is created here and not through open(). It is still stored in form_, so closeBy() and
    // TearDown work as usual.
    filter.IncomingDocRecord = &document;
    // On OK the window puts the direct way in here for the document's card.
    filter.CorrespondentPick = &direct;
    // The same procedure as in addWay(), but the appeal's argument is NULL and the document's
    // identifier is passed as the second one.
    const auto addDocWay = [&](const QString& date, bool isDirect) {
        return Scalar(*tr_, QStringLiteral("SELECT OBTAIN_WAY_ID FROM COMPL$INSOBTAININGWAY(NULL,:P1,:P2,'5',:P3,NULL,"
                                           "'вул. Соборна, 1',:P4,NULL)"),
                      {document.Id.ToInt(), date, correspondent_, isDirect ? 1 : 0})
            .toInt();
    };
    addDocWay(QStringLiteral("2027-03-01"), false);
    form_ = CreateDBExtForm<TObtainWaysAndExtTasksEditorForm>(nullptr, database_.get(), tr_.get(), false, &filter);
    form_->show();
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Шлях надходження документа та зовнішні доручення"));
    EXPECT_TRUE(form_->GetSettingsPath(true).endsWith(QStringLiteral("DocObtainingWaysHB")));
    EXPECT_TRUE(form_->BuildText(QStringLiteral("*"), false, okWaysList).contains(QStringLiteral("INCOMING_DOC_ID=:DOCID")));
    {
        // For a document the missing direct way is a plain refusal. For an appeal the same gap is
        // a question that the user may answer with "Так".
        ModalAnswerer answers(QStringLiteral("ОК"));
        EXPECT_FALSE(closeBy(form_->acCommit));
        EXPECT_EQ(answers.Texts(),
                  QStringList{QStringLiteral("Не визначено кореспондента, від якого безпосереднє надійшов документ.")});
    }
    // Written past the open window and without a refresh. The second OK still accepts it and
    // counts 2 ways, so the closing check does not depend on the rows the list showed before.
    const int way = addDocWay(QStringLiteral("2027-03-02"), true);
    ASSERT_TRUE(closeBy(form_->acCommit));
    EXPECT_EQ(filter.WaysCount, 2);
    EXPECT_EQ(direct.Id.ToInt(), way);
    EXPECT_EQ(direct.CORR_ID.Key.ToInt(), correspondent_);
    EXPECT_EQ(direct.CORR_ID.GetValue(1).ToString(), QStringLiteral("Обласна рада"));
    // Value 4 of the picked correspondent is the term in days, again 36 / 24 = 1.5.
    EXPECT_DOUBLE_EQ(direct.CORR_ID.GetValue(4).ToDouble(), 1.5);
    EXPECT_EQ(direct.CORR_DOC_DATE, EncodeDate(2027, 3, 2));
    EXPECT_EQ(direct.CORR_ADDRESS, QStringLiteral("вул. Соборна, 1"));
}

TEST_F(ObtainingWays, ReadOnlyListsOfferOnlyTheEditOfTheirRows)
{
    struct TCase {
        bool waysReadOnly, tasksReadOnly, withWay;
        bool add0, edit0, delete0, add1, edit1, delete1;
    };
    // Without rows only Add can be offered. A read-only ways list keeps Edit for its row but loses
    // Add and Delete, while the tasks list loses its Add only through its own flag. No case has a
    // task, so edit1 and delete1 are false throughout.
    const TCase cases[] = {
        {false, false, false, true, false, false, true, false, false},
        {false, false, true, true, true, true, true, false, false},
        {true, false, true, false, true, false, true, false, false},
        {true, true, true, false, true, false, false, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.waysReadOnly << c.tasksReadOnly << c.withWay);
        appeal_.Id = Variant(NextKey());
        if (c.withWay)
            addWay(QStringLiteral("2027-03-01"), QStringLiteral("1"), true);
        // The two flags work separately: CardReadOnly limits the ways and RightsReadOnly the
        // tasks, as the third case shows with the first set and the second not.
        filter_.CardReadOnly = c.waysReadOnly;
        filter_.RightsReadOnly = c.tasksReadOnly;
        open();
        const auto offered = [this](std::int32_t list) {
            // SupportedActions describes the current list only, so the list must be chosen before
            // the set is read.
            form_->SetCurrentList(list);
            return std::tuple{form_->SupportedActions.Contains<TDBFAddRecord>(),
                              form_->SupportedActions.Contains<TDBFEditRecord>(),
                              form_->SupportedActions.Contains<TDBFDeleteRecord>()};
        };
        EXPECT_EQ(offered(0), std::make_tuple(c.add0, c.edit0, c.delete0));
        EXPECT_EQ(offered(1), std::make_tuple(c.add1, c.edit1, c.delete1));
        closeBy(form_->acCancel);
    }
}

TEST_F(ObtainingWays, AnUnchangedWayWritesNothing)
{
    addWay(QStringLiteral("2027-03-01"), QStringLiteral("1"), true);
    open();
    // The script accepts the editor without typing anything. The window has to see that the way is
    // unchanged, for otherwise Cancel would ask about a change nobody made.
    DialogScript<TObtainingWayEditorForm> script([&](TObtainingWayEditorForm* editor) {
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("Редагування даних про надходження"));
        editor->acCommit->trigger();
    });
    act(TDBActionClass(typeid(TDBFEditRecord)), 0);
    EXPECT_EQ(script.Count, 1);
    EXPECT_FALSE(form_->SavepointSet);
    EXPECT_FALSE(filter_.Modified);
}

TEST_F(ObtainingWays, WrongOpeningParametersOpenNothing)
{
    // A filter of the base class is not the one this window needs. The constructor must throw; a
    // window that opened anyway is reported by ADD_FAILURE.
    TDBFormFilter other(nullptr, false);
    try {
        CreateDBExtForm<TObtainWaysAndExtTasksEditorForm>(nullptr, database_.get(), tr_.get(), false, &other);
        ADD_FAILURE() << "the window opened";
    } catch (const std::exception& e) {
        EXPECT_EQ(ErrorMessage(e), QStringLiteral("Incorrect filter type"));
    }
}

TEST_F(ObtainingWays, TasksListOfADocumentKeepsExternalAndOwnTasksApart)
{
    const int way = addWay(QStringLiteral("2027-03-01"), QStringLiteral("1"), true);
    const int manual = AddTask(*tr_, journal_, official_, 0, way);
    Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, CHILD_TASK_ID) VALUES (102, :P1, :P2)"),
           {appeal_.Id.ToInt(), manual});
    const int imported = AddTask(*tr_, journal_, official_, 0);
    AddPart(*tr_, imported, executive_);
    AddPart(*tr_, imported, AddExecutive(*tr_, QStringLiteral("Другий")));
    Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_TASK_ID, CHILD_COMPLAINT_ID, CHILD_OBTAIN_WAY_ID) "
                                "VALUES (107, :P1, :P2, :P3)"),
           {imported, appeal_.Id.ToInt(), way});
    const int own = AddTask(*tr_, journal_, official_, 1);
    Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, CHILD_TASK_ID) VALUES (104, :P1, :P2)"),
           {appeal_.Id.ToInt(), own});
    // With these inputs the procedure gives the external tasks: one row for the manual task, which
    // has no part, and two for the imported one, one for each part, 3 in all. The call further
    // down with other inputs gives just the appeal's own task.
    const QString external = QStringLiteral("FROM COMPL$GETDOCUMENTTASKSLIST(0, :P1, NULL, 3, 1)");
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) ") + external, {appeal_.Id.ToInt()}).toInt(), 3);
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) ") + external + QStringLiteral(" WHERE LINK_ID IS NOT NULL "
                                                                                       "AND TASK_OBTAIN_WAY_ID = :P2"),
                     {appeal_.Id.ToInt(), way})
                  .toInt(),
              2);   // one row per part of the imported task, through its way
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT MAX(IS_LINKED) ") + external, {appeal_.Id.ToInt()}).toInt(), 0);
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT LIST(TASK_ID) FROM COMPL$GETDOCUMENTTASKSLIST(0, :P1, NULL, 1)"),
                     {appeal_.Id.ToInt()})
                  .toString(),
              QString::number(own));
}

// Read link by link, the list still gives a task once through its first part without the task
// kinds, each part with them, sorted by the control kind, and counts a child task as linked.
TEST_F(ObtainingWays, TasksListOfADocumentGivesATaskOnceOrEachOfItsParts)
{
    const int main = AddTask(*tr_, journal_, official_, 1);
    AddPart(*tr_, main, executive_);
    AddPart(*tr_, main, AddExecutive(*tr_, QStringLiteral("Другий")));
    const int additional = AddTask(*tr_, journal_, official_, 9);
    const int child = AddTask(*tr_, journal_, official_, 1);
    // The child is left out on purpose: it hangs on the main task through link 202, not on the
    // appeal. It must not get a row of its own, but it makes the main task's IS_LINKED 1.
    for (const int task : {main, additional})
        Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, CHILD_TASK_ID) VALUES (104, :P1, :P2)"),
               {appeal_.Id.ToInt(), task});
    Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_TASK_ID, CHILD_TASK_ID) VALUES (202, :P1, :P2)"),
           {main, child});
    // Puts the result into one text of task:part:linked entries. The inputs are added as text with
    // a leading comma, so leaving them empty uses the procedure's defaults. COALESCE is needed
    // because joining a NULL part would make the whole entry NULL, and LIST skips NULL values.
    const auto rows = [this](const QString& inputs) {
        return Scalar(*tr_, QStringLiteral("SELECT LIST(TASK_ID || ':' || COALESCE(TASK_PART_ID, 0) || ':' || IS_LINKED) "
                                           "FROM (SELECT * FROM COMPL$GETDOCUMENTTASKSLIST(0, :P1, NULL%1) "
                                           "ORDER BY TASK_ID, TASK_PART_ID)")
                                .arg(inputs),
                      {appeal_.Id.ToInt()})
            .toString();
    };
    const int first = Scalar(*tr_, QStringLiteral("SELECT MIN(TASK_PART_ID) FROM TASK_PARTS WHERE TASK_ID = :P1"), {main}).toInt();
    const int second = Scalar(*tr_, QStringLiteral("SELECT MAX(TASK_PART_ID) FROM TASK_PARTS WHERE TASK_ID = :P1"), {main}).toInt();
    // Without the kinds, the main task appears once although it has two parts, and the part is
    // empty, hence 0.
    EXPECT_EQ(rows({}), QStringLiteral("%1:0:1,%2:0:0").arg(main).arg(additional));
    EXPECT_EQ(rows(QStringLiteral(", 1")), QStringLiteral("%1:0:1").arg(main));
    // Kind 3 takes both tasks: the main one once for each of its two parts, the additional one,
    // which has no part, once with 0. Kind 1 gave the main task alone, and kind 2 below gives just
    // the additional one.
    EXPECT_EQ(rows(QStringLiteral(", 3, 0")),
              QStringLiteral("%1:%2:1,%1:%3:1,%4:0:0").arg(main).arg(first).arg(second).arg(additional));
    EXPECT_EQ(rows(QStringLiteral(", 2, 0")), QStringLiteral("%1:0:0").arg(additional));
}

// Checks the rule at the server, without any window. The same two writes, a new way and a change
// of a stored one, are tried by users with different rights in the appeal's journal.
TEST_F(ObtainingWays, TheServerRefusesWaysOfAnAppealTheUserMayNotChange)
{
    const auto actAs = [this](int user, bool full) {
        dbtest::SignInAs(*tr_, user, full ? QStringLiteral("1") : QStringLiteral("0"));
    };
    actAs(1, true);
    // Here the appeal must be a real row: the rights are given for a journal, and the row says
    // which journal the appeal belongs to.
    const int stored = Scalar(*tr_, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                                   "DECLARANT_NAME) VALUES (:P1, '2027-03-10 10:00', :P2, 'Заявник') "
                                                   "RETURNING COMPLAINT_ID"),
                              {journal_, NextKey()})
                           .toInt();
    appeal_.Id = Variant(stored);
    const int way = addWay(QStringLiteral("2027-03-01"), QStringLiteral("1"), true);
    struct TCase {
        int rights;   // -1: no access parameters in the journal
        bool write;
    };
    // Right 1 alone does not allow writing; together with 2 or with 4 it does. A user with no row
    // for the journal may not write either.
    const TCase cases[] = {{-1, false}, {1, false}, {1 | 2, true}, {1 | 4, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.rights);
        // A new user for each case, so the rights given in an earlier case cannot carry over.
        const int user = NextKey();
        // The previous case ended signed in as its limited user, so the first user is restored
        // before the next one is set up.
        actAs(1, true);
        dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) VALUES (:P1, :P2, 'К')"),
               {user, QStringLiteral("ways%1").arg(user)});
        if (c.rights >= 0)
            dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) "
                                        "VALUES (:P1, :P2, :P3)"),
                   {user, journal_, c.rights});
        actAs(user, false);
        // Only the database's own error counts as a refusal; another exception still breaks the
        // test. A failed statement does not end the transaction, so the following attempts and
        // cases can go on in it.
        const auto allowed = [&](const QString& sql, const QVariantList& values) {
            try {
                Scalar(*tr_, sql, values);
                return true;
            } catch (const EIBError&) {
                return false;
            }
        };
        EXPECT_EQ(allowed(QStringLiteral("SELECT OBTAIN_WAY_ID FROM COMPL$INSOBTAININGWAY(:P1,NULL,NULL,'2',NULL,'Рада',"
                                         "NULL,0,NULL)"),
                          {stored}),
                  c.write);
        // A plain UPDATE without a procedure, so the rule must hold for the table itself and not
        // just inside COMPL$INSOBTAININGWAY.
        EXPECT_EQ(allowed(QStringLiteral("UPDATE OBTAINING_WAYS SET DOC_NUM = 'інший' WHERE OBTAIN_WAY_ID = :P1"), {way}),
                  c.write);
    }
    actAs(1, true);
}

TEST_F(ObtainingWays, Screenshot)
{
    // An ordinary run skips this test, since it only saves pictures for a person to look at;
    // TearDown still follows.
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    const int way = addWay(QStringLiteral("2027-03-01"), QStringLiteral("01-12/45"), true);
    addWay(QStringLiteral("2027-02-20"), QStringLiteral("7"), false);
    const int task = AddTask(*tr_, journal_, official_, 0, way);
    Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, CHILD_TASK_ID) VALUES (102, :P1, :P2)"),
           {appeal_.Id.ToInt(), task});
    AddPart(*tr_, task, executive_);
    open();
    // Gives the window time to lay itself out and paint before it is grabbed.
    QTest::qWait(200);
    const QDir dir(QString::fromLocal8Bit(std::getenv("RZ_SCREENSHOT_DIR")));
    EXPECT_TRUE(form_->grab().save(dir.filePath("obtaining-ways.png")));
    TObtainingWayData data;
    data.COMPLAINT_ID = appeal_.Id.ToInt();
    DialogScript<TObtainingWayEditorForm> script([&](TObtainingWayEditorForm* editor) {
        editor->DateEdit->setText(QStringLiteral("05.03.2027"));
        editor->NumberEdit->setText(QStringLiteral("12/3"));
        QTest::qWait(100);
        EXPECT_TRUE(editor->grab().save(dir.filePath("obtaining-way-editor.png")));
        // Cancelling ends the modal editor after its picture, and the way typed in for the picture
        // is not stored.
        editor->acCancel->trigger();
    });
    ShowObtainingWayEditor(data, nullptr, database_.get(), tr_.get());
    closeBy(form_->acCancel);
}

}
