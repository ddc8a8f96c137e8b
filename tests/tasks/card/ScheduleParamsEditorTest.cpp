// The schedule frame: the words it builds from its controls (and reads back), the types it
// offers, its refusals, and the rows it shows for the host's switches.
#include "framework/forms/DBLazyEdit.h"
#include "support/ModalAnswerer.h"
#include "support/UpDownKeys.h"
#include "tasks/card/Scheduleparamseditor.h"

#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Builds an expected word from bit numbers. The cast comes before the shift because the monthly
// words use bits up to 48, which a plain int cannot hold. A number given twice changes nothing.
std::uint64_t bits(std::initializer_list<int> list)
{
    std::uint64_t word = 0;
    for (int bit : list)
        word |= std::uint64_t(1) << bit;
    return word;
}

// Everything one frame needs. The frame is declared last and so destroyed first, while the window
// and the data it points to still exist; another order would leave it with dangling pointers or
// have the window delete it a second time.
struct FrameHost {
    explicit FrameHost(const std::function<void(TScheduleParamsData&)>& setup = {})
    {
        // A moment is a number of days, so the date and the time of day are simply added. The
        // setup runs after this default and before the frame is built, because the frame shows
        // what it finds in the data; an empty setup is skipped, since calling it would throw.
        data.StartDate = EncodeDate(2027, 3, 1) + EncodeTime(9, 30, 0, 0);
        if (setup)
            setup(data);
        frame = std::make_unique<TScheduleParamsEditFrame>(&window, &window, &data);
    }
    QWidget window;
    TScheduleParamsData data;
    std::unique_ptr<TScheduleParamsEditFrame> frame;
};

// One way to fill in the controls and the word it must give.
struct WordCase {
    const char* name;
    std::function<void(TScheduleParamsEditFrame&)> enter;
    std::uint64_t word;
};

// The low three bits hold the type: 0 once, 1 hourly, 2 daily, 3 weekly, 4 monthly. The rest
// depends on the type. With all types offered, an item's index in TypeBox equals its code, so the
// cases use the st constants as indexes.
TEST(ScheduleParamsEditor, ControlsMakeTheWordAndTheWordReadsBack)
{
    // For hours and days the step starts at bit 3, so "daily every day" is 2 + (1 << 3) = 10 and
    // "every 5 hours" is 1 + 40 = 41.
    const WordCase cases[] = {
        {"once", [](TScheduleParamsEditFrame& f) { f.TypeBox->setCurrentIndex(stOnce); }, 0},
        {"daily every day", [](TScheduleParamsEditFrame& f) { f.TypeBox->setCurrentIndex(stDaily); }, 10},
        {"every 5 hours",
         [](TScheduleParamsEditFrame& f) {
             f.TypeBox->setCurrentIndex(stHourly);
             f.HoursOrDaysStepUpDown->setValue(5);
         },
         1 | (5u << 3)},
        {"every 2 weeks on Saturday and Sunday",
         [](TScheduleParamsEditFrame& f) {
             // Weekly also keeps its step from bit 3, and 2 << 3 is bit 4. The week days start at
             // bit 13 with Monday, so Saturday and Sunday, indexes 5 and 6, are bits 18 and 19.
             f.TypeBox->setCurrentIndex(stWeekly);
             f.WeeksStepUpDown->setValue(2);
             f.WeekDaysBox->SetChecked(5, true);
             f.WeekDaysBox->SetChecked(6, true);
         },
         bits({0, 1, 4, 18, 19})},
        {"every 3 months on the first and the last Monday",
         [](TScheduleParamsEditFrame& f) {
             // In a monthly word bit 3 is clear for a step in months, which then starts at bit 4:
             // 3 << 4 is bits 4 and 5. Bit 16 says that weeks and week days are used. The weeks
             // start at bit 17, so the first and the last are 17 and 21, and Monday is bit 22.
             f.TypeBox->setCurrentIndex(stMonthly);
             f.MonthsStepUpDown->setValue(3);
             f.WeekDayGroupsBox->SetChecked(0, true);
             f.WeekDayGroupsBox->SetChecked(4, true);
             f.MonthWeekDaysBox->SetChecked(0, true);
         },
         bits({2, 4, 5, 16, 17, 21, 22})},
        {"in January and March on the last day",
         [](TScheduleParamsEditFrame& f) {
             // The click on the months button sets bit 3, and bits from 4 on then name months
             // instead of a step: January is 4 and March is 6. Bit 16 stays clear for days of the
             // month, which start at bit 17; index 31, the last day, is bit 48.
             f.TypeBox->setCurrentIndex(stMonthly);
             f.RepeatInMonthsButton->click();
             f.MonthsBox->SetChecked(0, true);
             f.MonthsBox->SetChecked(2, true);
             f.RepeatInMonthDaysButton->click();
             f.MonthDaysBox->SetChecked(31, true);
         },
         bits({2, 3, 4, 6, 48})},
        {"every month on days 1 and 31",
         [](TScheduleParamsEditFrame& f) {
             // Bit 4 is here the step of one month. Day 1 has index 0 and bit 17, day 31 has index
             // 30 and bit 47, next to the separate "last day" at 48.
             f.TypeBox->setCurrentIndex(stMonthly);
             f.RepeatInMonthDaysButton->click();
             f.MonthDaysBox->SetChecked(0, true);
             f.MonthDaysBox->SetChecked(30, true);
         },
         bits({2, 4, 17, 47})},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.name);
        FrameHost host;
        c.enter(*host.frame);
        // CheckScheduleParams() reads the controls and, when it accepts them, stores the word and
        // the moments in the host's data.
        ASSERT_TRUE(host.frame->CheckScheduleParams());
        EXPECT_EQ(host.data.ScheduleParams, c.word);
        // The start was not touched, so its trip through the edits' text must give the same moment
        // back.
        EXPECT_EQ(host.data.StartDate, EncodeDate(2027, 3, 1) + EncodeTime(9, 30, 0, 0));

        // A frame opened on the word shows the same choices and gives the same word back.
        FrameHost again([&](TScheduleParamsData& d) { d.ScheduleParams = c.word; });
        ASSERT_TRUE(again.frame->CheckScheduleParams());
        EXPECT_EQ(again.data.ScheduleParams, c.word);
    }
}

// With fewer types offered, an item's index is no longer its code, and the frame has to translate
// both ways.
TEST(ScheduleParamsEditor, OffersOnlyTheAllowedTypesInCodeOrder)
{
    // Every 3 months (bits 4 and 5) on the first (17) Monday (22), counted by weeks (16).
    const std::uint64_t monthly = bits({2, 4, 5, 16, 17, 22});
    FrameHost host([&](TScheduleParamsData& d) {
        d.AllowedTypes = (1u << stDaily) | (1u << stWeekly) | (1u << stMonthly);
        d.ScheduleParams = monthly;
    });
    QStringList items;
    for (int i = 0; i < host.frame->TypeBox->count(); ++i)
        items << host.frame->TypeBox->itemText(i);
    EXPECT_EQ(items, (QStringList{QStringLiteral("Щодня"), QStringLiteral("Щотижня"), QStringLiteral("Щомісяця")}));
    // Monthly has code 4 but is the third item here, so its index is 2.
    EXPECT_EQ(host.frame->TypeBox->currentIndex(), 2);
    // The host's window is never shown in this test; isVisibleTo() asks whether the box would be
    // visible if it were.
    EXPECT_TRUE(host.frame->MonthScheduleBox->isVisibleTo(&host.window));
    ASSERT_TRUE(host.frame->CheckScheduleParams());
    EXPECT_EQ(host.data.ScheduleParams, monthly);

    // Index 0 now means daily, so the word must become 10 and not the 0 of "once"; nothing of the
    // monthly choices may stay in it.
    host.frame->TypeBox->setCurrentIndex(0);
    ASSERT_TRUE(host.frame->CheckScheduleParams());
    EXPECT_EQ(host.data.ScheduleParams, 10u);
}

// Here setup changes the data before the frame is built and enter works the controls afterwards.
// Either may be empty.
struct RefusalCase {
    const char* name;
    std::function<void(TScheduleParamsData&)> setup;
    std::function<void(TScheduleParamsEditFrame&)> enter;
    QString message;
};

TEST(ScheduleParamsEditor, RefusesMissingChoicesAndAnEndNotAfterTheStart)
{
    const RefusalCase cases[] = {
        {"a stored type that is not offered",
         [](TScheduleParamsData& d) {
             // The word 17 means every 2 hours. Clearing one bit of AllowedTypes withdraws just
             // the hourly type, and TypeBox then has no item for the stored word.
             d.ScheduleParams = 1 | (2u << 3);
             d.AllowedTypes &= ~(1u << stHourly);
         },
         {}, QStringLiteral("Не вказаний тип розкладу.")},
        {"weekly without a day", {}, [](TScheduleParamsEditFrame& f) { f.TypeBox->setCurrentIndex(stWeekly); },
         QStringLiteral("Не заданий жоден день тижня.")},
        {"in chosen months without a month", {},
         [](TScheduleParamsEditFrame& f) {
             // Only the months are missing a choice first in line: the days are not chosen either,
             // yet the message is about the months, so they are checked before the days.
             f.TypeBox->setCurrentIndex(stMonthly);
             f.RepeatInMonthsButton->click();
         },
         QStringLiteral("Не заданий жоден місяць року.")},
        {"on chosen days without a day", {},
         [](TScheduleParamsEditFrame& f) {
             f.TypeBox->setCurrentIndex(stMonthly);
             f.RepeatInMonthDaysButton->click();
         },
         QStringLiteral("Не заданий жоден день місяця.")},
        {"on week days without a week", {}, [](TScheduleParamsEditFrame& f) { f.TypeBox->setCurrentIndex(stMonthly); },
         QStringLiteral("Не заданий жоден день місяця.")},
        {"on weeks without a week day", {},
         [](TScheduleParamsEditFrame& f) {
             // With no week checked the complaint is about the day of the month, as in the case
             // above; once a week is checked it moves on to the week day.
             f.TypeBox->setCurrentIndex(stMonthly);
             f.WeekDayGroupsBox->SetChecked(1, true);
         },
         QStringLiteral("Не заданий жоден день тижня.")},
        {"an end on the start's moment", [](TScheduleParamsData& d) { d.UseStop = true; },
         [](TScheduleParamsEditFrame& f) {
             // The end gets the start's own text, so the two moments are equal. That is refused as
             // well: the end has to be strictly later.
             f.TypeBox->setCurrentIndex(stDaily);
             f.StopDateEdit->setText(f.StartDateEdit->text());
             f.StopTimeEdit->setText(f.StartTimeEdit->text());
         },
         QStringLiteral("Кінцева дата не може бути раніш або дорівнювати початковій даті.")},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        FrameHost host([&](TScheduleParamsData& d) {
            // Each case starts from a valid daily word, so what is refused comes from the case's
            // own changes.
            d.ScheduleParams = 10;
            if (c.setup)
                c.setup(d);
        });
        const std::uint64_t before = host.data.ScheduleParams;
        if (c.enter)
            c.enter(*host.frame);
        int notified = 0;
        // Connected after the controls are worked, so only calls made by the check itself are
        // counted.
        host.frame->OnCheckFailed = [&](TScheduleParamsEditFrame*) { ++notified; };
        // Created before the check, because the refusal is told in a modal message that has to be
        // answered for the call to return.
        ModalAnswerer answerer;
        EXPECT_FALSE(host.frame->CheckScheduleParams());
        EXPECT_EQ(answerer.Texts(), QStringList{c.message});
        // A missing choice calls OnCheckFailed once. A wrong end only shows its message, which is
        // told apart here by its first word.
        EXPECT_EQ(notified, c.message.startsWith(QStringLiteral("Кінцева")) ? 0 : 1);
        // A refusal leaves the host's word as it was, though the controls already show something
        // else.
        EXPECT_EQ(host.data.ScheduleParams, before);
    }
}

TEST(ScheduleParamsEditor, AStoredTypeNotOfferedLeavesNothingSelected)
{
    FrameHost host([](TScheduleParamsData& d) {
        // The word 25 means every 3 hours, with the hourly type then withdrawn. The frame must not
        // fall back to another type: nothing is selected, the start cannot be edited and none of
        // the three boxes is shown.
        d.ScheduleParams = 1 | (3u << 3);
        d.AllowedTypes &= ~(1u << stHourly);
    });
    EXPECT_EQ(host.frame->TypeBox->currentIndex(), -1);
    EXPECT_FALSE(host.frame->StartDateEdit->isEnabled());
    EXPECT_FALSE(host.frame->StartTimeEdit->isEnabled());
    for (QWidget* box : {static_cast<QWidget*>(host.frame->HourOrDayScheduleBox),
                         static_cast<QWidget*>(host.frame->WeekScheduleBox),
                         static_cast<QWidget*>(host.frame->MonthScheduleBox)})
        EXPECT_FALSE(box->isVisibleTo(&host.window));
}

TEST(ScheduleParamsEditor, TheHostsSwitchesShapeTheRowsAndTheMoments)
{
    // No end edited: the stop row is not there and the end never changes.
    {
        // UseStop is left off, so the stored end must pass through the check unchanged and not be
        // cleared for want of a shown value.
        FrameHost host([](TScheduleParamsData& d) { d.StopDate = EncodeDate(2030, 1, 1); });
        EXPECT_FALSE(host.frame->StopRow->isVisibleTo(&host.window));
        host.frame->TypeBox->setCurrentIndex(stDaily);
        ASSERT_TRUE(host.frame->CheckScheduleParams());
        EXPECT_EQ(host.data.StopDate, EncodeDate(2030, 1, 1));
    }
    // Once only: no box and no stop, even with an end edited; the word is 0.
    {
        FrameHost host([](TScheduleParamsData& d) {
            d.UseStop = true;
            d.ScheduleParams = 10;
        });
        host.frame->TypeBox->setCurrentIndex(stOnce);
        EXPECT_FALSE(host.frame->StopTermLabel->isVisibleTo(&host.window));
        EXPECT_FALSE(host.frame->HourOrDayScheduleBox->isVisibleTo(&host.window));
        // A text that is no date proves that the end is not read at all for "once"; if it were,
        // the check would fail here.
        host.frame->StopDateEdit->setText(QStringLiteral("bad"));
        ASSERT_TRUE(host.frame->CheckScheduleParams());
        EXPECT_EQ(host.data.ScheduleParams, 0u);
    }
    // An empty end is no end.
    {
        FrameHost host([](TScheduleParamsData& d) {
            d.UseStop = true;
            d.ScheduleParams = 10;
            d.StopDate = EncodeDate(2030, 1, 1);
        });
        EXPECT_TRUE(host.frame->StopTermLabel->isVisibleTo(&host.window));
        // Both edits are emptied. The end is then stored as 0, which is how the data says that
        // there is none, and the end of 2030 must not remain.
        host.frame->StopDateEdit->clear();
        host.frame->StopTimeEdit->clear();
        ASSERT_TRUE(host.frame->CheckScheduleParams());
        EXPECT_EQ(host.data.StopDate, 0.0);
    }
    // Without a start time the date takes its place and the time of day stays.
    {
        FrameHost host([](TScheduleParamsData& d) {
            d.UseStartTime = false;
            d.ScheduleParams = 10;
        });
        EXPECT_FALSE(host.frame->StartTimeEdit->isVisibleTo(&host.window));
        // This text goes into a hidden edit and must be ignored: only the date changes to 2 April,
        // while 9:30 comes from the stored start.
        host.frame->StartTimeEdit->setText(QStringLiteral("23:00:00"));
        host.frame->StartDateEdit->setText(DateToStr(EncodeDate(2027, 4, 2)));
        ASSERT_TRUE(host.frame->CheckScheduleParams());
        EXPECT_EQ(host.data.StartDate, EncodeDate(2027, 4, 2) + EncodeTime(9, 30, 0, 0));
    }
    // The host's captions are shown.
    {
        FrameHost host([](TScheduleParamsData& d) {
            d.StartDateCaption = QStringLiteral("Формувати з");
            d.UseStop = true;
            d.StopCaption = QStringLiteral("Припинити формування з");
        });
        EXPECT_EQ(host.frame->StartDateLabel->text(), QStringLiteral("Формувати з"));
        EXPECT_EQ(host.frame->StopTermLabel->text(), QStringLiteral("Припинити формування з"));
        // This caption was not set by the host, so its default has to appear beside the two that
        // were.
        EXPECT_EQ(host.frame->StartTimeLabel->text(), QStringLiteral("Виконувати в"));
    }
}

TEST(ScheduleParamsEditor, AMonthlyScheduleAfterOnceShowsTheDesignDefaults)
{
    // The word is 0 for "once" and holds no monthly choices, so the frame shows its own defaults:
    // every single month, by weeks and week days, with nothing checked.
    FrameHost host;
    host.frame->TypeBox->setCurrentIndex(stMonthly);
    EXPECT_TRUE(host.frame->MonthScheduleBox->isVisibleTo(&host.window));
    EXPECT_TRUE(host.frame->RepeatEveryMonthsButton->isChecked());
    EXPECT_EQ(host.frame->MonthsStepUpDown->value(), 1);
    // Of each pair of choices only the selected one can be edited: the list of months waits for
    // the "in months" button and the days for the "in days" button.
    EXPECT_FALSE(host.frame->MonthsBox->isEnabled());
    EXPECT_TRUE(host.frame->RepeatMonthWeeksButton->isChecked());
    EXPECT_FALSE(host.frame->MonthDaysBox->isEnabled());
    EXPECT_EQ(host.frame->WeekDayGroupsBox->GetCheckedCount() + host.frame->MonthWeekDaysBox->GetCheckedCount(), 0);

    // Switching away and back keeps what was chosen.
    host.frame->WeekDayGroupsBox->SetChecked(2, true);
    // Changing the type only swaps the boxes shown. Clearing them would lose the user's choice
    // after a mere look at another type.
    host.frame->TypeBox->setCurrentIndex(stWeekly);
    host.frame->TypeBox->setCurrentIndex(stMonthly);
    EXPECT_TRUE(host.frame->WeekDayGroupsBox->IsChecked(2));
}

TEST(ScheduleParamsEditor, EnterChecksTheEditThatReceivedIt)
{
    // The flags stop and date pick one of the four edits. The expected moments count only when
    // passes is true; the zeros of the refused case are never compared.
    struct Case {
        const char* name;
        bool stop;
        bool date;
        QString text;
        bool passes;
        TDateTime start;
        TDateTime stopDate;
        QStringList messages;
    };
    // An empty start date is an error, but an empty stop date is accepted and means no end. A
    // change of the start's date keeps its time of day, and the other way round.
    const TDateTime start = EncodeDate(2027, 3, 1) + EncodeTime(9, 30, 0, 0);
    const Case cases[] = {
        {"a start date", false, true, DateToStr(EncodeDate(2027, 4, 5)), true, EncodeDate(2027, 4, 5) + EncodeTime(9, 30, 0, 0),
         0, {}},
        {"a start time", false, false, QStringLiteral("14:15:00"), true, EncodeDate(2027, 3, 1) + EncodeTime(14, 15, 0, 0), 0,
         {}},
        {"an empty start date", false, true, QString(), false, 0, 0, {QStringLiteral("Невірний формат дати")}},
        {"an empty stop date", true, true, QString(), true, start, 0, {}},
        {"a stop date", true, true, DateToStr(EncodeDate(2028, 1, 1)), true, start, EncodeDate(2028, 1, 1), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameHost host([](TScheduleParamsData& d) {
            d.UseStop = true;
            d.ScheduleParams = 10;
        });
        TLazyEdit* edit = c.stop ? (c.date ? host.frame->StopDateEdit : host.frame->StopTimeEdit)
                                 : (c.date ? host.frame->StartDateEdit : host.frame->StartTimeEdit);
        edit->setText(c.text);
        // Begins as true, so a refusal shows only if the handler itself turns it off.
        bool canSet = true;
        ModalAnswerer answerer;
        // The handlers are called directly in place of a key press. Start and stop share one
        // handler for dates and one for times, so the edit passed in decides what is checked.
        if (c.date)
            host.frame->StartDateEditCanSetNextControl(edit, canSet);
        else
            host.frame->StartTimeEditCanSetNextControl(edit, canSet);
        EXPECT_EQ(canSet, c.passes);
        EXPECT_EQ(answerer.Texts().size(), c.messages.size());
        if (!c.messages.isEmpty() && !answerer.Texts().isEmpty())
            EXPECT_TRUE(answerer.Texts()[0].startsWith(c.messages[0])) << answerer.Texts()[0].toStdString();
        if (c.passes) {
            // The moments are fractions of a day and went through text, so they are compared
            // within 1e-7 of a day, about 9 milliseconds.
            EXPECT_NEAR(host.data.StartDate, c.start, 1e-7);
            EXPECT_NEAR(host.data.StopDate, c.stopDate, 1e-7);
        }
    }
}

TEST(ScheduleParamsEditor, MasksKeepTheMomentsShown)
{
    FrameHost host([](TScheduleParamsData& d) {
        d.UseStop = true;
        d.ScheduleParams = 10;
        d.StopDate = EncodeDate(2028, 1, 2) + EncodeTime(18, 0, 0, 0);
    });
    // Typed but not checked, so the data still holds 1 March. Setting a mask changes how the edit
    // treats its text, so the frame has to read the shown moments first.
    host.frame->StartDateEdit->setText(DateToStr(EncodeDate(2027, 3, 9)));
    host.frame->SetDateEditMask(QStringLiteral("!99/99/9999;0; "));
    host.frame->SetTimeEditMask(QStringLiteral("!99:99:99;0; "));
    EXPECT_EQ(host.frame->StartDateEdit->EditMask(), QStringLiteral("!99/99/9999;0; "));
    EXPECT_EQ(host.frame->StopTimeEdit->EditMask(), QStringLiteral("!99:99:99;0; "));
    EXPECT_EQ(host.data.StartDate, EncodeDate(2027, 3, 9) + EncodeTime(9, 30, 0, 0));  // read silently first
    // Checked again with the masks in place: the masked texts must still read as the same moments,
    // the stop's 18:00 included.
    ASSERT_TRUE(host.frame->CheckScheduleParams());
    EXPECT_NEAR(host.data.StartDate, EncodeDate(2027, 3, 9) + EncodeTime(9, 30, 0, 0), 1e-7);
    EXPECT_NEAR(host.data.StopDate, EncodeDate(2028, 1, 2) + EncodeTime(18, 0, 0, 0), 1e-7);
}

TEST(ScheduleParamsData, OnlyTheWordAndTheMomentsCountAsAChange)
{
    TScheduleParamsData data;
    data.ScheduleParams = 10;
    // IsModified() compares with the state kept here. The three settings changed next belong to
    // the host and not to the schedule, so they must not count.
    data.SaveOriginal();
    data.AllowedTypes = 4;
    data.UseStop = true;
    data.StopCaption = QStringLiteral("x");
    EXPECT_FALSE(data.IsModified());
    data.StopDate = 1;
    EXPECT_TRUE(data.IsModified());

    TScheduleParamsData copy;
    // Assignment takes the host's settings along with the schedule, though they do not count as a
    // change.
    copy = data;
    EXPECT_EQ(copy.AllowedTypes, 4u);
    EXPECT_EQ(copy.StopCaption, QStringLiteral("x"));
    EXPECT_TRUE(copy.UseStop);
    copy.Clear();
    EXPECT_EQ(copy.ScheduleParams, 0u);
    // Clear() returns the settings to their defaults too: all 32 bits set means that no type is
    // withheld.
    EXPECT_EQ(copy.AllowedTypes, 0xFFFFFFFFu);
    EXPECT_EQ(copy.StartDateCaption, QStringLiteral("Починаючи з"));
}

} // namespace

namespace {

// A step is read-only text: digits typed into the focused step change nothing, its arrow keys do.
TEST(ScheduleParamsEditor, AStepChangesOnlyByItsArrows)
{
    struct Case {
        const char* name;
        std::uint64_t word;
        // A pointer to a member, so one loop can take a different spin box from each frame.
        QSpinBox* TScheduleParamsEditFrame::*step;
    };
    // Each word opens the frame on a type whose step is shown: every day, every 2 weeks on
    // Saturday, and every 3 months on the first Monday.
    const Case cases[] = {
        {"daily", 2 | (1u << 3), &TScheduleParamsEditFrame::HoursOrDaysStepUpDown},
        {"weekly", 3 | (2u << 3) | (1u << 18), &TScheduleParamsEditFrame::WeeksStepUpDown},
        {"monthly", 4 | (3u << 4) | (1u << 16) | (1u << 17) | (1u << 22), &TScheduleParamsEditFrame::MonthsStepUpDown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameHost host([&c](TScheduleParamsData& d) { d.ScheduleParams = c.word; });
        (new QVBoxLayout(&host.window))->addWidget(host.frame.get());
        // Unlike the tests above, this one needs the window shown and active, because the keys go
        // to the focused step.
        host.window.show();
        host.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window));
        QSpinBox* step = host.frame.get()->*c.step;
        ASSERT_TRUE(step->isVisible());
        // The helper gives the value at the start, after typed digits and after one step up. The
        // second must equal the first and the third be one more, which also shows that typing left
        // no hidden remainder.
        const auto [before, typed, stepped] = formtest::TypeThenStepUp(step);
        EXPECT_EQ(typed, before);
        EXPECT_EQ(stepped, before + 1);
    }
}

} // namespace
