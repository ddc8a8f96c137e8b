// The generic form actions: their texts and shortcuts, enabling by exact class and its
// exceptions, the families' hook sequence, the result message and the save with a choice of
// elements.
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "framework/forms/DBExtSaveElementsSelector.h"
#include "framework/forms/DBExtStandardActions.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace formtest;

namespace {

// An application action derived from a framework one: it must be listed itself.
class TMyAddRecord : public TDBFAddRecord {
public:
    using TDBFAddRecord::TDBFAddRecord;
};

// One row of the table of actions. It holds a function that makes the action, not the action
// itself, so each lives only while its row is being checked.
struct ActionText {
    std::function<TDBFCustomAction*()> make;
    const char* caption;
    const char* hint;
    QStringList shortcuts;
};

TEST(DBExtStandardActionsTest, TextsAndShortcutsOfTheTwentyOneActions)
{
    // The shortcuts are written in their order, the main one first; an empty list means that the
    // action must have none.
    const ActionText table[] = {
        {[] { return new TDBFRefreshRecords; }, "Обновити дані", "Знайти записи, що задовольняють умовам пошуку", {"F5"}},
        {[] { return new TDBFClearFilters; }, "Очистити умови пошуку", "Очистити умови пошуку", {"Ctrl+Alt+C"}},
        {[] { return new TDBFActivateDataGrid; }, "Активувати список даних", "Активувати перший список даних поточного вікна", {"Ctrl+L", "Ctrl+Shift+L"}},
        {[] { return new TDBFAdvFiltering; }, "Розширена вибірка", "Формування розширеної вибірки записів", {"Ctrl+F5"}},
        {[] { return new TDBFResetSettings; }, "Відновити стан вікна", "Відновити стан за замовчуванням поточного активного вікна", {"Ctrl+Alt+R"}},
        {[] { return new TDBFSaveSettings; }, "Зберегти стан вікна", "Збереження стану поточного активного вікна", {"Ctrl+Alt+S"}},
        {[] { return new TDBFSaveSettingsAsTemplate; }, "Зберегти стан вікна як шаблон", "Збереження стану поточного активного вікна у якості шаблона", {"Ctrl+Alt+Shift+S"}},
        {[] { return new TDBFFormTemplates; }, "Шаблони вікна", "Реєстр шаблонів для поточного вікна", {"Ctrl+Alt+T"}},
        {[] { return new TDBFMainButtonsState; }, "Основні кнопки форми", "Показати або сховати основні кнопки форми", {"Ctrl+Alt+B"}},
        {[] { return new TDBFMaximizedFormSize; }, "Збільшити розмір форми", "Збільшити розмір форми до максимально можливого", {}},
        {[] { return new TDBFAddRecord; }, "Додати", "Додати запис", {"F6"}},
        {[] { return new TDBFAddChanges; }, "Внести зміни", "Внести зміни до поточного запису", {"Shift+F6"}},
        {[] { return new TDBFDuplicateRecord; }, "Дублювати", "Дублювати поточний запис", {"Ctrl+Alt+F6"}},
        {[] { return new TDBFEditRecord; }, "Редагувати", "Редагувати поточний запис", {"F4"}},
        {[] { return new TDBFDeleteRecord; }, "Видалити", "Видалити поточний запис", {"F8"}},
        {[] { return new TDBFChangesList; }, "Перелік змін", "Перелік змін по поточному запису", {"Ctrl+F3"}},
        {[] { return new TDBFRecordActionsList; }, "Стан поточного запису", "Інформація про стан поточного запису", {"Ctrl+Shift+I"}},
        {[] { return new TDBFRecordsCount; }, "Кількість записів", "Підрахувати кількість записів", {"Shift+F3"}},
        {[] { return new TDBFPrint; }, "Друк", "Друк поточного документа", {"Ctrl+P"}},
        {[] { return new TDBFPrintPreview; }, "Попередній перегляд", "Попередній перегляд поточного документа", {"Ctrl+Shift+P"}},
        {[] { return new TDBFModifyReport; }, "Редагування шаблона", "Редагування шаблона звіту", {"Ctrl+Alt+Shift+P", "Ctrl+Alt+Shift+E"}},
    };
    for (const ActionText& row : table) {
        // The function returns a bare pointer, which is owned here from the start, so a failed
        // check cannot leak the action.
        std::unique_ptr<TDBFCustomAction> action(row.make());
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(action->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(action->toolTip(), QString::fromUtf8(row.hint));
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts())
            keys << key.toString(QKeySequence::PortableText);
        // The portable form of a key does not depend on the platform or the language. Whole lists
        // are compared, so an extra shortcut or another order fails too.
        EXPECT_EQ(keys, row.shortcuts);
    }
    TDBFRecordsCount count;
    // The %u is filled with the number of records when the message is formatted.
    EXPECT_EQ(count.Message, QString::fromUtf8("Кількість записів: %u"));
    EXPECT_EQ(count.MessageType, 0x40u);
    TDBFAdvFiltering filtering;
    // With -1 no image is chosen until a window's code sets the indexes.
    EXPECT_EQ(filtering.ActiveImageIndex, -1);
    EXPECT_EQ(filtering.PassiveImageIndex, -1);
}

TEST(DBActiveActionsListTest, AddRemoveContainsByExactClass)
{
    TDBActiveActionsList list;
    // The third call repeats the first class and adds nothing, so the count is 2. The calls return
    // the list itself, which is what makes the chain possible.
    EXPECT_EQ(&list.Add<TDBFAddRecord>().Add<TDBFEditRecord>().Add<TDBFAddRecord>(), &list);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_TRUE(list.Contains<TDBFAddRecord>());
    // Neither a class derived from a listed one nor its base counts as listed: the types are
    // compared for equality, without regard to inheritance.
    EXPECT_FALSE(list.Contains<TMyAddRecord>());
    EXPECT_FALSE(list.Contains<TDBFCustomRecordAction>());
    // Taking out a class that is not in the list does nothing and still returns the list.
    EXPECT_EQ(&list.Remove<TDBFDeleteRecord>(), &list);
    list.Remove<TDBFAddRecord>();
    EXPECT_EQ(list.Count(), 1);
    EXPECT_FALSE(list.Contains<TDBFAddRecord>());
}

// A window names its kind by a group: a class missing from a group, or one too many, changes
// which commands every window of that kind offers.
TEST(DBActiveActionsListTest, EachGroupStandsForExactlyItsClasses)
{
    using G = TDBActionGroup;
    // Short names for the classes that several groups share; those used by one group are written
    // out in place.
    const TDBActionClass refresh = typeid(TDBFRefreshRecords), save = typeid(TDBFSaveSettings),
                         reset = typeid(TDBFResetSettings), clear = typeid(TDBFClearFilters),
                         count = typeid(TDBFRecordsCount), log = typeid(TDBFRecordActionsList);
    const struct {
        G group;
        std::vector<TDBActionClass> classes;
    } cases[] = {
        {G::Settings, {save, reset}},
        {G::View, {refresh, save, reset}},
        {G::FilteredView, {refresh, save, reset, clear}},
        {G::ListWindow, {refresh, save, reset, count}},
        {G::RecordList, {refresh, save, reset, count, log}},
        {G::FilteredList, {refresh, save, reset, clear, count}},
        {G::Register,
         {refresh, save, reset, clear, count, log, typeid(TDBFMainButtonsState),
          typeid(TDBFSaveSettingsAsTemplate), typeid(TDBFFormTemplates)}},
        {G::RecordCommands, {typeid(TDBFEditRecord), typeid(TDBFDeleteRecord)}},
        {G::Printing, {typeid(TDBFPrint), typeid(TDBFPrintPreview)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.group));
        TDBActiveActionsList list;
        // Adding the same group twice must leave the list as it was after the first time.
        EXPECT_EQ(&list.Add(c.group).Add(c.group), &list);
        // The classes of a case are all different, so an equal count and the presence of each of
        // them together mean that the list holds exactly these and no others.
        EXPECT_EQ(list.Count(), int(c.classes.size()));
        for (const TDBActionClass& actionClass : c.classes)
            EXPECT_TRUE(list.Contains(actionClass)) << actionClass.name();
    }
}

// Gives a test its window, a log of the hooks the window calls, and settings kept in a temporary
// registry. The window is made by the test itself through Make, as its kind and owner vary.
class DBExtActionsTest : public ::testing::Test {
protected:
    void SetUp() override { DefaultFormSettings.AutoCentering = false; }
    void TearDown() override
    {
        // The pointer is null if the test or an MDI subwindow has already deleted the window, and
        // deleting null does nothing. Releases that were put off are then carried out before the
        // next test.
        delete form;
        ProcessReleases();
    }
    // Makes the current window and forgets the calls logged while it was being created, so tests
    // compare only what they cause. An earlier window is not deleted here; a test that makes
    // several has to delete each before the next.
    SampleForm* Make(bool modal = false, QWidget* owner = nullptr)
    {
        form = CreateDBExtForm<SampleForm>(owner, modal, &log);
        log.calls.clear();
        return form;
    }
    bool EnabledFor(TDBFCustomAction& action, QObject* target)
    {
        // The state is flipped before the update, so an action whose answer is the same as last
        // time has to set it again and cannot pass with what was left over.
        action.setEnabled(!action.isEnabled());
        action.UpdateTarget(target);
        return action.isEnabled();
    }

    testsupport::TempRegistry hives;
    DefaultSettingsScope defaults;
    HookLog log;
    // Becomes null by itself when the window is deleted, which the clean-up after the test depends
    // on.
    QPointer<SampleForm> form;
};

// First asks the actions directly about a given window, then lets them find the active one on
// their own.
TEST_F(DBExtActionsTest, EnabledOnlyForTheExactListedClassOfTheActiveWindow)
{
    Make();
    form->SupportedActions.Add<TDBFAddRecord>().Add<TDBFPrint>();
    TDBFAddRecord add;
    TMyAddRecord mine;
    TDBFEditRecord edit;
    TDBFPrint print;
    EXPECT_TRUE(EnabledFor(add, form));
    // Its base class is listed, but it is not, so it stays disabled.
    EXPECT_FALSE(EnabledFor(mine, form));
    EXPECT_FALSE(EnabledFor(edit, form));
    EXPECT_TRUE(EnabledFor(print, form));

    // Through the update pass: the active data window is the target; with none, disabled.
    form->show();
    form->activateWindow();
    // Activation is done by the window system and takes time; without waiting for it the active
    // window could still be another one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    ASSERT_EQ(TDBFCustomAction::ActiveDataForm(), form.data());
    // No action is passed in: the pass has to reach the live actions itself and take the active
    // window as their target.
    TDBFCustomAction::UpdateAll();
    EXPECT_TRUE(add.isEnabled());
    EXPECT_FALSE(mine.isEnabled());
    form->hide();
    // A plain widget, not a data window. While it is active there is no target, although the form
    // still exists.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    TDBFCustomAction::UpdateAll();
    EXPECT_FALSE(add.isEnabled());
    // A disabled action refuses to run and says so by returning false.
    EXPECT_FALSE(add.Execute());
}

TEST_F(DBExtActionsTest, MdiChildOfTheActiveMainWindowIsTheTarget)
{
    MdiHost host;
    host.show();
    Make(false, &host);
    form->SupportedActions.Add<TDBFDeleteRecord>();
    // Puts the form into the main window as a child; its subwindow can be made active only after
    // this.
    form->Execute();
    host.area->setActiveSubWindow(form->MdiSubWindow());
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    // The active top-level window is the host, so the form has to be found through the host's
    // active subwindow.
    EXPECT_EQ(TDBFCustomAction::ActiveDataForm(), form.data());
    TDBFDeleteRecord remove;
    remove.Update();
    EXPECT_TRUE(remove.isEnabled());
    EXPECT_TRUE(remove.Execute());
    // Showing and activating the window may log calls of its own, so the comparison starts at the
    // first BeforeAction.
    EXPECT_EQ(log.calls.mid(log.calls.indexOf("BeforeAction")),
              (QStringList{"BeforeAction", QStringLiteral("DoRecordAction:") + typeid(TDBFDeleteRecord).name(),
                           "AfterAction"}));
    // The subwindow takes the form with it. Both go while the host still exists, since the host is
    // local to this test and is destroyed before the common clean-up.
    delete form->MdiSubWindow();
}

// An action bound to one window answers for that window alone. When the window is deleted the
// binding must be dropped, or the action would keep a dangling pointer and serve nobody.
TEST_F(DBExtActionsTest, BoundActionIgnoresOtherWindowsAndIsUnboundWhenItsWindowGoes)
{
    Make();
    auto* other = CreateDBExtForm<SampleForm>(nullptr, false);
    form->SupportedActions.Add<TDBFEditRecord>();
    // Both windows list the class, so the difference in the answers comes from the binding alone.
    other->SupportedActions.Add<TDBFEditRecord>();
    TDBFEditRecord edit;
    edit.SetTargetForm(other);
    EXPECT_FALSE(edit.HandlesTarget(form));
    EXPECT_TRUE(edit.HandlesTarget(other));
    delete other;
    EXPECT_EQ(edit.TargetForm(), nullptr);
    // Unbound again, the action takes any window, including the one it turned down before.
    EXPECT_TRUE(edit.HandlesTarget(form));
}

// A window's own pass runs in the idle update while the window lives, and never after it is gone.
TEST_F(DBExtActionsTest, AWindowsOwnUpdatePassRunsWhileTheWindowLives)
{
    // The pass keeps its own share of the counter, so the number stays valid for as long as the
    // pass is held anywhere.
    auto runs = std::make_shared<int>(0);
    auto* window = CreateDBExtForm<SampleForm>(nullptr, false);
    TDBFCustomAction::AddUpdatePass(window, [runs] { ++*runs; });
    TDBFCustomAction::UpdateAll();
    EXPECT_EQ(*runs, 1);
    // Nothing calls the pass here; a count above 1 comes from the idle update while the event loop
    // runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return *runs > 1; }, 2000)) << "the idle pass";
    delete window;
    // Taken after the deletion, so runs up to that moment do not matter. Both ways of running the
    // pass are then tried: directly, and by leaving the idle update time to come round.
    const int before = *runs;
    TDBFCustomAction::UpdateAll();
    QTest::qWait(600);
    EXPECT_EQ(*runs, before);
}

// The hook stands between BeforeAction and AfterAction, and the closing call is made even when the
// hook throws, so whatever a window begins in the first it can end in the second.
TEST_F(DBExtActionsTest, FamiliesBracketTheirHookAndAfterActionRunsOnFailure)
{
    Make();
    TDBFPrintPreview preview;
    // The form lists no classes here. Being listed decides whether an action is enabled, while
    // ExecuteTarget runs it all the same.
    preview.ExecuteTarget(form);
    EXPECT_EQ(log.calls, (QStringList{"BeforeAction",
                                      QStringLiteral("DoOtherAction:") + typeid(TDBFPrintPreview).name(),
                                      "AfterAction"}));
    log.calls.clear();
    // The hook logs its call and then throws. The exception must reach the caller, yet not before
    // AfterAction has been logged.
    form->RaiseInHook = true;
    // The hook is told the class of the actual action, so a derived one arrives under its own name
    // and not under that of its base.
    TMyAddRecord mine;
    EXPECT_THROW(mine.ExecuteTarget(form), Exception);
    EXPECT_EQ(log.calls, (QStringList{"BeforeAction", QStringLiteral("DoRecordAction:") + typeid(TMyAddRecord).name(),
                                      "AfterAction"}));
}

TEST_F(DBExtActionsTest, RecordsCountShowsItsMessageOnlyWhenReady)
{
    MdiHost host;
    host.show();
    Make();
    TDBFRecordsCount count;
    // Answers the message box and keeps its text; otherwise the test would wait for a user.
    ModalAnswerer answerer;
    form->Count = 5;
    count.ExecuteTarget(form);
    QApplication::processEvents();
    EXPECT_EQ(answerer.Texts(), (QStringList{QString::fromUtf8("Кількість записів: 5")}));
    // Showing the message uses it up: the flag and the text are cleared, so the next run cannot
    // repeat an old count.
    EXPECT_FALSE(count.MessageReady());
    EXPECT_TRUE(count.MessageText().isEmpty());

    form->Count = -1; // the window prepares no message
    count.ExecuteTarget(form);
    // Still one text, the one of the first run.
    EXPECT_EQ(answerer.Texts().size(), 1);

    // A failing hook shows nothing; the prepared message waits for the next execution.
    form->Count = 7;
    // The message is prepared by hand, as if the window had done so, and then the hook fails. The
    // box must not appear, but the flag stays set.
    count.FormatMessage({9});
    count.SetMessageReady(true);
    form->RaiseInHook = true;
    EXPECT_THROW(count.ExecuteTarget(form), Exception);
    EXPECT_TRUE(count.MessageReady());
    EXPECT_EQ(answerer.Texts().size(), 1);
    // The format asks for two strings and gets one number, so formatting has to throw and not
    // build a text from missing values.
    count.Message = QStringLiteral("%s %s");
    EXPECT_THROW(count.FormatMessage({1}), Exception);
}

// Refreshing and clearing go straight to the window without the bracketing calls. The advanced
// filter, checked last for contrast, does have them.
TEST_F(DBExtActionsTest, DirectActionsCallTheirHookWithoutBrackets)
{
    Make();
    form->SupportedActions.Add<TDBFRefreshRecords>().Add<TDBFClearFilters>();
    TDBFRefreshRecords refresh;
    refresh.ExecuteTarget(form);
    TDBFClearFilters clear;
    clear.ExecuteTarget(form);
    // Refreshing makes the first call and clearing the other two, in this order: the filters are
    // emptied before they are applied.
    EXPECT_EQ(log.calls, (QStringList{"QueryData(self)", "ClearFilters", "ApplyFilters"}));
    log.calls.clear();

    TDBFAdvFiltering filtering;
    // The window's filter dialog is taken as accepted, which is why the filters are applied after
    // it.
    form->ShowExtendedAnswer = true;
    filtering.ExecuteTarget(form);
    EXPECT_EQ(log.calls, (QStringList{"BeforeAction", "ShowExtendedFilter", "ApplyFilters", "AfterAction"}));
}

// Goes through the actions for which a place in the list is not enough, or not all that shows. One
// condition is changed at a time, so each answer has one cause.
TEST_F(DBExtActionsTest, ExceptionsToPlainMembership)
{
    Make();
    TDBFSaveSettingsAsTemplate asTemplate;
    TDBFFormTemplates templates;
    TDBFClearFilters clear;
    form->SupportedActions.Add<TDBFSaveSettingsAsTemplate>().Add<TDBFFormTemplates>().Add<TDBFClearFilters>();
    form->TemplatesName = QStringLiteral("Register");
    EXPECT_FALSE(EnabledFor(asTemplate, form)) << "needs the save action listed as well";
    form->SupportedActions.Add<TDBFSaveSettings>();
    EXPECT_TRUE(EnabledFor(asTemplate, form));
    EXPECT_TRUE(EnabledFor(templates, form));
    // Templates are kept under a name, so without one both template actions are off, even though
    // everything they need is listed.
    form->TemplatesName.clear();
    EXPECT_FALSE(EnabledFor(asTemplate, form));
    EXPECT_FALSE(EnabledFor(templates, form));

    EXPECT_TRUE(EnabledFor(clear, form));
    // A window made without a filters object. It lists the class as the first one does, so only
    // the missing object can turn the action off.
    auto* bare = CreateDBExtForm<SampleForm>(nullptr, false, nullptr, false);
    bare->SupportedActions.Add<TDBFClearFilters>();
    EXPECT_FALSE(EnabledFor(clear, bare)) << "no filters object";
    delete bare;

    TDBFMainButtonsState buttons;
    form->SupportedActions.Add<TDBFMainButtonsState>();
    EXPECT_TRUE(EnabledFor(buttons, form));
    EXPECT_TRUE(buttons.isChecked());
    // Running the action changes the window. The tick is asserted after the next update, in which
    // the action reads the window's state again.
    buttons.ExecuteTarget(form);
    EXPECT_FALSE(form->MainButtonsShown);
    buttons.UpdateTarget(form);
    EXPECT_FALSE(buttons.isChecked());

    const QList<QIcon> images{QIcon(), QIcon()};
    TDBFAdvFiltering filtering;
    // Different indexes for the two states, so the check can tell which one was chosen.
    filtering.ActiveImageIndex = 1;
    filtering.PassiveImageIndex = 0;
    form->ExtendedActive = true;
    // The window's filter is active, but the class is not listed yet. Being disabled outweighs the
    // active filter when the image is chosen.
    EXPECT_FALSE(EnabledFor(filtering, form));
    EXPECT_EQ(filtering.ImageIndex(), 0) << "a disabled action shows the passive image";
    form->SupportedActions.Add<TDBFAdvFiltering>();
    EXPECT_TRUE(EnabledFor(filtering, form));
    EXPECT_EQ(filtering.ImageIndex(), 1);
}

// The action depends on what kind of window it meets and not on the list: the window has to be an
// MDI child, not modal, and have a sizeable border. Each of these is taken away in turn.
TEST_F(DBExtActionsTest, MaximizedFormSizeOnlyForASizeableMdiChild)
{
    MdiHost host;
    host.show();
    TDBFMaximizedFormSize maximize;
    Make();
    EXPECT_FALSE(EnabledFor(maximize, form)) << "top-level";
    // Make does not delete the earlier window, so this is done by hand before the pointer is used
    // for the next.
    delete form;
    Make(true, &host);
    EXPECT_FALSE(EnabledFor(maximize, form)) << "modal";
    delete form;
    Make(false, &host);
    EXPECT_TRUE(EnabledFor(maximize, form)) << "listed or not";
    form->SetBorderStyle(bsSingle);
    EXPECT_FALSE(EnabledFor(maximize, form));
    form->SetBorderStyle(bsSizeable);
    // The size is changed on a window that is already shown inside the host, so it has to be
    // executed first.
    form->Execute();
    maximize.ExecuteTarget(form);
    // The form is made 10 narrower than the host: in a host 800 wide it would be 790.
    EXPECT_EQ(form->Width(), host.width() - 10);
    delete form->MdiSubWindow();
}

TEST_F(DBExtActionsTest, ActivateDataGridCyclesThroughTheGridsThatCanTakeTheFocus)
{
    Make();
    TDBFActivateDataGrid activate;
    EXPECT_FALSE(EnabledFor(activate, form)) << "no grid";
    // A widget that takes the focus but is not a grid, used below as a starting point outside the
    // cycle.
    auto* box = new QWidget(form);
    // The order in which the grids are made is the order of the cycle.
    FakeGrid* grids[] = {new FakeGrid(form), new FakeGrid(form), new FakeGrid(form)};
    box->setFocusPolicy(Qt::StrongFocus);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    EXPECT_TRUE(EnabledFor(activate, form)) << "without any listed class";

    // From the last grid the step wraps round to the first, and the next one goes on to the
    // second. The box is passed over although it can take the focus.
    grids[2]->setFocus();
    activate.ExecuteTarget(form);
    EXPECT_EQ(form->focusWidget(), grids[0]) << "from the last grid to the first";
    activate.ExecuteTarget(form);
    EXPECT_EQ(form->focusWidget(), grids[1]);

    // With the third grid disabled the last one left is the second, so going backward from the box
    // must end at index 1.
    grids[2]->setEnabled(false);
    box->setFocus();
    // Backward from outside the grids: the last grid that can take the focus.
    struct ShiftScope {
        // Holds Shift for as long as the object lives. The key is released in the destructor, so
        // skipping the test halfway does not leave it pressed for those that follow.
        ShiftScope() { QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift, Qt::ShiftModifier); }
        ~ShiftScope() { QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift); }
    };
    {
        ShiftScope shift;
        // The direction is taken from the keyboard state. Where a simulated key does not change
        // that state, the backward step cannot be tried.
        if (!(QApplication::keyboardModifiers() & Qt::ShiftModifier))
            GTEST_SKIP() << "the platform does not report the Shift state";
        activate.ExecuteTarget(form);
    }
    EXPECT_EQ(form->focusWidget(), grids[1]);
    for (FakeGrid* grid : grids)
        grid->setEnabled(false);
    // Grids that exist but cannot take the focus count as none.
    EXPECT_FALSE(EnabledFor(activate, form));
}

// The dialog offers the parts of the window's state with ticks set from its settings. What the
// user leaves ticked decides what is written, even against those settings.
TEST_F(DBExtActionsTest, SaveSettingsWritesExactlyTheChosenElements)
{
    Make();
    form->Settings.SaveFormFilters = false; // the user's settings exclude the main filters
    form->SetBounds(140, 150, 320, 210);
    form->Filter()->Main = QStringLiteral("m");
    // Set inside the callback. If the dialog never opens it stays false, and the test fails
    // instead of passing with no dialog seen.
    bool checked = false;
    // The save opens a modal dialog and does not return until it is closed. The callback is
    // therefore queued beforehand and runs inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TSaveElementsSelectorForm*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Bits the window lacks are disabled and unticked; excluded ones enabled and unticked.
        checked = !dialog->ExtendedFiltersBox->isEnabled() && !dialog->ExtendedFiltersBox->isChecked()
                  && dialog->MainFiltersBox->isEnabled() && !dialog->MainFiltersBox->isChecked()
                  && dialog->PositionBox->isChecked() && dialog->SizeBox->isChecked()
                  && dialog->acCommit->isEnabled();
        // Two parts that were on are taken out and one that was off is put in, so the outcome
        // differs from the settings in both directions.
        dialog->PositionBox->setChecked(false);
        dialog->ElementsStateBox->setChecked(false);
        dialog->MainFiltersBox->setChecked(true);
        dialog->OkButton->click();
    });
    TDBFSaveSettings save;
    save.ExecuteTarget(form);
    EXPECT_TRUE(checked);
    // Opened without creating the key, so a result also shows that the save made it.
    auto store = StoreAt(kSamplePath, false);
    ASSERT_TRUE(store);
    // The position and the state of the elements were unticked and leave no values, while the
    // size, which kept its tick, is written with the width set above.
    EXPECT_FALSE(store->ValueExists(QStringLiteral("Left")));
    EXPECT_FALSE(store->ValueExists(QStringLiteral("ShowMainButtons")));
    EXPECT_EQ(store->ReadInteger(QStringLiteral("ClientWidth")), 320);
    ASSERT_TRUE(store->OpenKey(QStringLiteral("Filters"), false));
    // The main filter is written although the settings exclude it, because the tick in the dialog
    // has the last word.
    EXPECT_EQ(store->ReadString(QStringLiteral("Main")), "m");
    EXPECT_EQ(log.calls.first(), "BeforeAction");
    EXPECT_EQ(log.calls.last(), "AfterAction");

    // Cancelled: nothing is written.
    StoreAt(QString())->DeleteKey(kSamplePath);
    // The key was deleted just before, so anything found after this run could only come from the
    // cancelled save.
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<TSaveElementsSelectorForm*>(QApplication::activeModalWidget()))
            dialog->CancelButton->click();
    });
    save.ExecuteTarget(form);
    // The key must not even be created: the answer of the dialog has to be known before the store
    // is opened for writing.
    EXPECT_FALSE(StoreAt(kSamplePath, false));
}

} // namespace
