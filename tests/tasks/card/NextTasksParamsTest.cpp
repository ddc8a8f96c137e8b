// The next-tasks parameters of a task: the values set when generation is switched on, the
// states of the controls, and what goes back into the task's word.
#include "framework/forms/DBLazyEdit.h"
#include "support/UpDownKeys.h"
#include "tasks/card/NextTasksParams.h"
#include "tasks/stages/Taskdata.h"

#include <QAction>
#include <QSpinBox>
#include <QTest>

#include <QApplication>

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const TDateTime TaskDate = EncodeDate(2027, 6, 1) + EncodeTime(9, 0, 0, 0);

// Bit 6 of the journal's parameters stands for on-line accounting, which allows times of day. An
// execute date of 0 means that there is none.
void makeTask(TTaskData& task, bool onLine, TDateTime executeDate)
{
    task.FJournal.FMainBitParams = onLine ? (1u << 6) : 0u;
    task.FTaskDate = TaskDate;
    task.FExecuteDate = executeDate;
}

// The proposed term is the distance from the task date to the execute date. It is given in hours
// only where times of day are kept and the span is short: 10 hours stay 10 hours on-line but
// become 1 day otherwise, and 45 days are given in days. Without an execute date the proposal is 1
// day.
TEST(NextTasksParams, SwitchingGenerationOnProposesTheTerm)
{
    struct Case {
        const char* name;
        bool onLine;
        TDateTime execute;
        QString unit;
        int term;
    };
    const Case cases[] = {
        {"10 hours with times of day", true, TaskDate + 10.0 / 24.0, QStringLiteral("Годин"), 10},
        {"45 days with times of day", true, TaskDate + 45.0, QStringLiteral("Діб"), 45},
        {"10 hours without times of day", false, TaskDate + 10.0 / 24.0, QStringLiteral("Діб"), 1},
        {"3 days without times of day", false, TaskDate + 3.0, QStringLiteral("Діб"), 3},
        {"no execute date", true, 0, QStringLiteral("Діб"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTaskData task;
        makeTask(task, c.onLine, c.execute);
        TNextTasksParamsFrame frame(task, nullptr);
        // The click already marks the schedule as used and starts it at the task date; the term
        // and its unit reach the task's word only through StoreControls().
        frame.AutoGenerateNextTasksBox->click();
        EXPECT_TRUE(frame.AutoGenerateNextTasksBox->isChecked());
        EXPECT_EQ(frame.NextTaskTermUnitsBox->currentText(), c.unit);
        EXPECT_EQ(frame.NextTaskExecuteTermUpDown->value(), c.term);
        EXPECT_TRUE(task.GetScheduleUsed());
        EXPECT_EQ(task.FScheduleStartDate, TaskDate);
        // Without times of day there is nothing but days to choose, so the unit is locked.
        EXPECT_EQ(frame.NextTaskTermUnitsBox->isEnabled(), c.onLine);
        EXPECT_TRUE(frame.acNextTasksSchedule->isEnabled());

        ASSERT_TRUE(frame.StoreControls());
        EXPECT_TRUE(task.GetAutoGenerateNextTasks());
        // The word keeps the term less one, so 45 is stored as 44 and the smallest term, 1, as 0.
        EXPECT_EQ(task.GetNextTaskTerm(), std::uint32_t(c.term - 1));
        // The unit bit is 1 for hours and 0 for days.
        EXPECT_EQ(task.GetNextTaskTermUnits(), c.unit == QStringLiteral("Годин") ? 1u : 0u);
        EXPECT_EQ(task.GetNextTaskTermDirection(), 0u);  // as the task had it
        EXPECT_EQ(task.GetTaskType(), 1u);               // the other bits stay
    }
}

TEST(NextTasksParams, AFailedCheckKeepsGenerationOff)
{
    TTaskData task;
    makeTask(task, true, TaskDate + 2.0);
    TNextTasksParamsFrame frame(task, nullptr);
    int checks = 0;
    // Asked when generation is being switched on. A false answer takes the tick back and leaves
    // the task and the dependent controls as they were.
    frame.CheckBeforeGeneration = [&] {
        ++checks;
        return false;
    };
    frame.AutoGenerateNextTasksBox->click();
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(frame.AutoGenerateNextTasksBox->isChecked());
    EXPECT_FALSE(task.GetScheduleUsed());
    EXPECT_FALSE(frame.NextTaskExecuteTermUpDown->isEnabled());
    EXPECT_FALSE(frame.acNextTasksSchedule->isEnabled());
}

// Three different flags make a task unchangeable here, and the frame must treat them alike: stored
// values are shown, and attempts to change them are undone.
TEST(NextTasksParams, AReadOnlyTaskShowsItsValuesAndKeepsThem)
{
    for (const char* which : {"read-only", "locked", "linked"}) {
        SCOPED_TRACE(which);
        TTaskData task;
        makeTask(task, true, 0);
        task.SetAutoGenerateNextTasks(true);
        // Stored less one, so the control shows 5.
        task.SetNextTaskTerm(4);
        task.SetNextTasksStageChange(ptscCancelAll);
        task.FScheduleStopDate = EncodeDate(2027, 12, 31);
        // Exactly one of the three flags is set in a pass, so each is proved to be enough by
        // itself.
        task.ReadOnly = std::string(which) == "read-only";
        task.FLocked = std::string(which) == "locked";
        task.FIsLinked = std::string(which) == "linked";
        TNextTasksParamsFrame frame(task, nullptr);
        EXPECT_TRUE(frame.AutoGenerateNextTasksBox->ReadOnly());
        EXPECT_TRUE(frame.AutoGenerateNextTasksBox->isChecked());
        EXPECT_EQ(frame.NextTaskExecuteTermUpDown->value(), 5);
        EXPECT_FALSE(frame.NextTaskExecuteTermUpDown->isEnabled());
        EXPECT_TRUE(frame.ScheduleStopDateEdit->isReadOnly());
        EXPECT_EQ(frame.ScheduleStopDateEdit->text(), DateToStr(EncodeDate(2027, 12, 31)));
        frame.NextTaskCPTSBox->setCurrentIndex(0);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is
        // emitted by hand to let the frame restore the stored choice.
        emit frame.NextTaskCPTSBox->activated(0);
        EXPECT_EQ(frame.NextTaskCPTSBox->currentIndex(), int(ptscCancelAll));
        frame.AutoGenerateNextTasksBox->click();
        EXPECT_TRUE(frame.AutoGenerateNextTasksBox->isChecked());
    }
}

// The term is set by its arrows: typed digits do not change it, Up steps it.
TEST(NextTasksParams, StoringWritesTheWordAndTheStop)
{
    // Stores three times through the same frame: with generation off, with it on and a stop
    // entered, and with the stop cleared.
    TTaskData task;
    makeTask(task, true, 0);
    // The word is 3 + 16 = 19, and both parts have to survive the first store unchanged.
    task.FTaskParams = 3 | (1u << 4);  // an additional task that closes its previous ones
    TNextTasksParamsFrame frame(task, nullptr);
    ASSERT_TRUE(frame.StoreControls());
    EXPECT_EQ(task.FTaskParams, 3u | (1u << 4));  // generation off writes only its bit

    frame.AutoGenerateNextTasksBox->click();
    // 12 on screen is expected as 11 in the word.
    frame.NextTaskExecuteTermUpDown->setValue(12);
    frame.NextTaskTermCalcDirecrionBox->setCurrentIndex(0);
    frame.NextTaskCPTSBox->setCurrentIndex(int(ptscCompleteExecuted));
    frame.ScheduleStopDateEdit->setText(DateToStr(EncodeDate(2028, 2, 3)));
    // Date and time are separate fields that are stored as one value, 03.02.2028 at 17:30.
    frame.ScheduleStopTimeEdit->setText(QStringLiteral("17:30:00"));
    ASSERT_TRUE(frame.StoreControls());
    EXPECT_EQ(task.GetNextTaskTerm(), 11u);
    EXPECT_EQ(task.GetNextTaskTermDirection(), 0u);
    EXPECT_EQ(task.GetNextTasksStageChange(), std::uint32_t(ptscCompleteExecuted));
    // Comes from bit 4 of the original word: setting the change for the next tasks must not
    // disturb the one for the previous tasks.
    EXPECT_EQ(task.GetPreviousTasksStageChange(), 1u);
    EXPECT_TRUE(task.GetAutoGenerateNextTasks() && task.GetScheduleUsed());
    // The time is a fraction of a day, and 17:30 has no exact binary form. The tolerance of 1e-6
    // day is about 0.09 seconds.
    EXPECT_NEAR(task.FScheduleStopDate, EncodeDate(2028, 2, 3) + EncodeTime(17, 30, 0, 0), 1e-6);

    // An empty stop is no stop.
    frame.ScheduleStopDateEdit->clear();
    // Both parts are cleared, and the result must be 0, not the stop stored a moment ago.
    frame.ScheduleStopTimeEdit->clear();
    ASSERT_TRUE(frame.StoreControls());
    EXPECT_EQ(task.FScheduleStopDate, 0.0);
}

} // namespace

namespace {

// The term of the next tasks is read-only text: typing into it changes nothing, its arrow keys do.
TEST(NextTasksParams, TheTermChangesOnlyByItsArrows)
{
    TTaskData task;
    makeTask(task, true, 0);
    TNextTasksParamsFrame frame(task, nullptr);
    frame.show();
    // Key presses need a focused control in an active window, so the frame is shown and waited for
    // before typing.
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    // The term control is disabled while generation is off, and a disabled control would ignore
    // the arrows as well. With no execute date the term starts at 1.
    frame.AutoGenerateNextTasksBox->click();
    const auto [before, typed, stepped] = formtest::TypeThenStepUp(frame.NextTaskExecuteTermUpDown);
    EXPECT_EQ(typed, before);
    // One press of Up adds one, here from 1 to 2; typing before it must have left the value alone.
    EXPECT_EQ(stepped, before + 1);
    EXPECT_EQ(frame.NextTaskExecuteTermUpDown->maximum(), 1000);
}

} // namespace
