// The schedule dialog: what reaches the caller's record on accept and on cancel, and how the
// task card hands its task's schedule through it.
#include "framework/forms/DBLazyEdit.h"
#include "support/DialogScript.h"
#include "support/ModalAnswerer.h"
#include "tasks/card/Externalscheduleparamseditor.h"
#include "tasks/card/NextTasksParams.h"
#include "tasks/card/Scheduleparamseditor.h"
#include "tasks/stages/Taskdata.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Act = std::function<void(TExternalScheduleParamsEditorForm*)>;

// Shared by the cases that change something: accepted, this edit gives the word 2 | (2 << 3) = 18.
// stDaily is passed as a list index, so it matches only while TypeBox lists the types in the order
// of their values.
void chooseEveryTwoDays(TExternalScheduleParamsEditorForm* d)
{
    d->ScheduleFrame->TypeBox->setCurrentIndex(stDaily);
    d->ScheduleFrame->HoursOrDaysStepUpDown->setValue(2);
}

// One way of leaving the dialog. The act runs while exec() is blocking, so it has to end the
// dialog itself, or the test would hang.
struct CopyBackCase {
    const char* name;
    Act act;
    int result;
    std::uint64_t word;  // the caller's word afterwards
    // What IsModified() reports, measured against the values held at SaveOriginal().
    bool modified;
};

TEST(ExternalScheduleDialog, CopiesTheAcceptedValuesBackAndNothingOnCancel)
{
    // The low three bits hold the schedule type, the step starts at bit 3 and the weekdays at bit
    // 13. Type 3, step 1 and the first weekday give 3 + 8 + 8192 = 8203.
    const std::uint64_t weekly = 3 | (1u << 3) | (1u << 13);
    const CopyBackCase cases[] = {
        {"accept button", [](auto* d) { chooseEveryTwoDays(d); d->OkButton->click(); }, QDialog::Accepted, 2 | (2u << 3), true},
        // A shortcut reaches only the active window, which a loaded machine may not have made it yet.
        {"Ctrl+S",
         [](auto* d) {
             chooseEveryTwoDays(d);
             d->activateWindow();
             if (!QTest::qWaitForWindowActive(d)) {
                 ADD_FAILURE() << "the dialog never became active";
                 // Closing lets exec() return, so an inactive window shows up as a failure instead
                 // of blocking the run.
                 d->close();
                 return;
             }
             QTest::keyClick(d, Qt::Key_S, Qt::ControlModifier);
         },
         QDialog::Accepted, 2 | (2u << 3), true},
        {"cancel after changes", [](auto* d) { chooseEveryTwoDays(d); d->CancelButton->click(); }, QDialog::Rejected,
         weekly, false},
        {"close box after changes", [](auto* d) { chooseEveryTwoDays(d); d->close(); }, QDialog::Rejected, weekly, false},
        {"accept without changes", [](auto* d) { d->acCommit->trigger(); }, QDialog::Accepted, weekly, false},
    };
    for (const CopyBackCase& c : cases) {
        SCOPED_TRACE(c.name);
        TScheduleParamsData caller;
        caller.ScheduleParams = weekly;
        caller.StartDate = EncodeDate(2027, 5, 3) + EncodeTime(8, 0, 0, 0);
        // Taken after both fields are set: this is the baseline for IsModified(), and an earlier
        // snapshot would make the unchanged cases look modified.
        caller.SaveOriginal();
        // QPointer turns null when the dialog is destroyed, which is how the self-deletion is
        // observed further down.
        QPointer<TExternalScheduleParamsEditorForm> dialog =
            new TExternalScheduleParamsEditorForm(nullptr, &caller, QStringLiteral("Розклад формування"), QString());
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Розклад формування"));
        EXPECT_EQ(dialog->ScheduleGroupBox->title(), QStringLiteral("Розклад"));
        // Has to exist before exec(), which does not return until the act has closed the dialog.
        DialogScript<TExternalScheduleParamsEditorForm> script(c.act);
        EXPECT_EQ(dialog->exec(), c.result);
        // Deferred deletes wait for an event loop, and none runs here after exec() returns, so
        // they are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull());  // the dialog frees itself
        EXPECT_EQ(caller.ScheduleParams, c.word);
        EXPECT_EQ(caller.IsModified(), c.modified);
    }
}

// A refused accept must leave the dialog usable and the caller's word as it was. The message box
// raised by the check is answered by ModalAnswerer, otherwise it would block inside the click.
TEST(ExternalScheduleDialog, StaysOpenWhileTheCheckFails)
{
    TScheduleParamsData caller;
    caller.ScheduleParams = 3 | (1u << 3) | (1u << 13);
    auto* dialog = new TExternalScheduleParamsEditorForm(nullptr, &caller, QStringLiteral("Р"), QStringLiteral("Інший"));
    EXPECT_EQ(dialog->ScheduleGroupBox->title(), QStringLiteral("Інший"));
    int tries = 0;
    ModalAnswerer answerer;
    DialogScript<TExternalScheduleParamsEditorForm> script([&](TExternalScheduleParamsEditorForm* d) {
        // The word has just one weekday, bit 13, so unticking item 0 leaves a weekly schedule
        // without days.
        d->ScheduleFrame->WeekDaysBox->SetChecked(0, false);
        d->OkButton->click();
        // Shows that the click came back and that the script ran; the visibility check inside the
        // lambda would otherwise be skipped unnoticed.
        ++tries;
        EXPECT_TRUE(d->isVisible());
        // The refusal keeps exec() running, so the script still has to end it.
        d->CancelButton->click();
    });
    EXPECT_EQ(dialog->exec(), QDialog::Rejected);
    EXPECT_EQ(tries, 1);
    EXPECT_EQ(answerer.Texts(), QStringList{QStringLiteral("Не заданий жоден день тижня.")});
    EXPECT_EQ(caller.ScheduleParams, 3 | (1u << 3) | (1u << 13));
}

// Runs the dialog through EditTaskSchedule, whose result tells whether the task's schedule
// changed, not merely whether the dialog was accepted: accepting without an edit gives false.
TEST(ExternalScheduleDialog, TheTaskTakesOnlyAnAcceptedChange)
{
    struct Case {
        const char* name;
        bool onLine;
        std::uint64_t stored;
        Act act;
        bool changed;
        std::uint64_t word;
        QStringList messages;
    };
    // Type 1 with step 4: 1 + 32 = 33.
    const std::uint64_t hourly = 1 | (4u << 3);
    const Case cases[] = {
        {"accepted change", true, hourly, [](auto* d) { chooseEveryTwoDays(d); d->OkButton->click(); }, true,
         2 | (2u << 3), {}},
        {"accepted without change", true, hourly, [](auto* d) { d->OkButton->click(); }, false, hourly, {}},
        {"cancelled change", true, hourly, [](auto* d) { chooseEveryTwoDays(d); d->CancelButton->click(); }, false,
         hourly, {}},
        // A journal without times of day offers no hourly schedule: nothing is selected, and
        // accepting is refused until a type is chosen.
        {"hourly without times of day", false, hourly,
         [](auto* d) {
             EXPECT_EQ(d->ScheduleFrame->TypeBox->count(), 4);
             EXPECT_EQ(d->ScheduleFrame->TypeBox->currentIndex(), -1);
             // With index -1 this click only raises the message. The stored hourly word stays 33
             // because the dialog is then cancelled.
             d->OkButton->click();
             EXPECT_TRUE(d->isVisible());
             d->CancelButton->click();
         },
         false, hourly, {QStringLiteral("Не вказаний тип розкладу.")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTaskData task;
        // Bit 6 of the journal's parameters switches on-line accounting, and with it times of day.
        task.FJournal.FMainBitParams = c.onLine ? (1u << 6) : 0u;
        task.FScheduleParams = c.stored;
        task.FScheduleStartDate = EncodeDate(2027, 5, 3) + EncodeTime(8, 0, 0, 0);
        task.FScheduleStopDate = EncodeDate(2028, 1, 1);
        ModalAnswerer answerer;
        DialogScript<TExternalScheduleParamsEditorForm> script([&](TExternalScheduleParamsEditorForm* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Розклад формування наступних доручень"));
            // isVisibleTo asks whether the row would show along with the dialog, so the answer
            // does not depend on the dialog being on screen.
            EXPECT_FALSE(d->ScheduleFrame->StopRow->isVisibleTo(d));
            c.act(d);
        });
        EXPECT_EQ(EditTaskSchedule(nullptr, task), c.changed);
        // The expectations inside the script count only if it ran, so exactly one opened dialog is
        // required.
        EXPECT_EQ(script.Count, 1);
        EXPECT_EQ(task.FScheduleParams, c.word);
        // The stop row is hidden in this use of the dialog, so the stop date has to survive an
        // accepted change too.
        EXPECT_EQ(task.FScheduleStopDate, EncodeDate(2028, 1, 1));
        EXPECT_EQ(answerer.Texts(), c.messages);
    }
}

} // namespace
