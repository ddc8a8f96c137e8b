/*
 * Shows a task's rules for generating its next tasks and writes them back. LoadControls fills the
 * controls from the record and StoreControls returns their values, so the owner must call
 * StoreControls and heed its result. The stop date and time and the schedule don't wait for that:
 * they reach the record when an edit loses the focus or the schedule dialog is accepted.
 * UpdateControlStates derives what is enabled from the generation box and from boxReadOnly, and
 * runs after each handled click on that box.
 */
#include "tasks/card/NextTasksParams.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/Windowservice.h"
#include "shell/ApplicationSettings.h"
#include "tasks/card/Cardesr.h"
#include "tasks/card/Externalscheduleparamseditor.h"
#include "tasks/card/Scheduleparamseditor.h"
#include "tasks/stages/Taskdata.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
const ResourceString _strGroup{"NextTasksParams", "Параметри формування наступних доручень"};
const ResourceString _strAutoGenerate{"NextTasksParams", "Автоматичне фомування наступних додаткових доручень"};
const ResourceString _strAutoGenerateHint{"NextTasksParams", "Фомувати автоматично наступні додаткові доручення"};
const ResourceString _strTerm{"NextTasksParams", "Термін на виконання наступних доручень"};
// In this list and the other item lists below, the position of a line is the number stored in the
// task. Reordering the lines would change the meaning of the stored values, and HoursUnit must
// stay the position of the hours.
const ResourceString _strUnits{"NextTasksParams", "Діб\nГодин"};
const ResourceString _strDirection{"NextTasksParams", "Варіант розрахунку дат"};
const ResourceString _strDirections{"NextTasksParams", "Від дати надання доручення\nВід дати виконання доручення"};
const ResourceString _strScheduleLabel{"NextTasksParams", "Розклад формування наступних доручень"};
const ResourceString _strStop{"NextTasksParams", "Припинити формування доручень з"};
const ResourceString _strPrevious{"NextTasksParams", "Попередні доручення"};
const ResourceString _strPreviousItems{"NextTasksParams",
                                       "Залишити без змін\nЗавершити всі незавершені та не скасовані\n"
                                       "Скасувати всі незавершені та не скасовані\nЗавершити виконані, скасувати невиконані"};

constexpr int HoursUnit = 1;
// The term as shown; the record holds one less.
constexpr int MaxTerm = 1000;

} // namespace

// Copies what the schedule editor needs out of the task; the task itself is not changed.
void FillTaskSchedule(const TTaskData& task, TScheduleParamsData& schedule)
{
    schedule.ScheduleParams = task.FScheduleParams;
    schedule.StartDate = task.FScheduleStartDate;
    // A journal that keeps no times can't run an hourly schedule, so that one bit is removed from
    // the allowed types and the others stay.
    if (!task.FJournal.UseOnLineAccounting())
        schedule.AllowedTypes &= ~(1u << stHourly);
}

// Edits a local copy of the schedule and returns true only if the task was really changed:
// cancelling, or accepting without a change, gives false.
bool EditTaskSchedule(QWidget* owner, TTaskData& task)
{
    TScheduleParamsData schedule;
    FillTaskSchedule(task, schedule);
    // Has to follow FillTaskSchedule, so that IsModified compares with the task's values and not
    // with the defaults.
    schedule.SaveOriginal();
    auto* dialog = new TExternalScheduleParamsEditorForm(owner, &schedule, Cesr::_strNextTasksScheduleHint, QString());
    // The dialog frees itself as it closes.
    const int result = dialog->exec();
    if (result != QDialog::Accepted || !schedule.IsModified())
        return false;
    // Only the parameters and the start date go back; the allowed types served the dialog alone.
    task.FScheduleParams = schedule.ScheduleParams;
    task.FScheduleStartDate = schedule.StartDate;
    return true;
}

TNextTasksParamsFrame::TNextTasksParamsFrame(TTaskData& task, QWidget* owner) : QWidget(owner), task_(task)
{
    setObjectName(QStringLiteral("NextTasksParamsFrame"));
    auto* outer = new QVBoxLayout(this);
    NextTasksGroupBox = new TLazyGroupBox(this);
    NextTasksGroupBox->setObjectName(QStringLiteral("NextTasksGroupBox"));
    NextTasksGroupBox->setTitle(_strGroup);
    outer->addWidget(NextTasksGroupBox);
    outer->addStretch(1);
    auto* grid = new QGridLayout(NextTasksGroupBox);

    AutoGenerateNextTasksBox = new TLazyCheckBox(NextTasksGroupBox);
    AutoGenerateNextTasksBox->setObjectName(QStringLiteral("AutoGenerateNextTasksBox"));
    AutoGenerateNextTasksBox->setText(_strAutoGenerate);
    AutoGenerateNextTasksBox->setToolTip(_strAutoGenerateHint);
    NextTaskExecuteTermUpDown = NewUpDown(NextTasksGroupBox, "NextTaskExecuteTermUpDown", 1, MaxTerm, 1);
    NextTaskTermUnitsBox = NewItemsBox(NextTasksGroupBox, "NextTaskTermUnitsBox", _strUnits);
    NextTaskTermCalcDirecrionBox = NewItemsBox(NextTasksGroupBox, "NextTaskTermCalcDirecrionBox", _strDirections);
    NextTaskTermCalcDirecrionBox->setCurrentIndex(1);
    acNextTasksSchedule = new QAction(Cesr::_strScheduleCaption.toString(), this);
    acNextTasksSchedule->setObjectName(QStringLiteral("acNextTasksSchedule"));
    acNextTasksSchedule->setToolTip(Cesr::_strNextTasksScheduleHint);
    NextTasksScheduleButton = new QPushButton(acNextTasksSchedule->text(), NextTasksGroupBox);
    NextTasksScheduleButton->setObjectName(QStringLiteral("NextTasksScheduleButton"));
    NextTasksScheduleButton->setToolTip(acNextTasksSchedule->toolTip());
    // The button and the action are tied by hand in both directions: a click triggers the action,
    // and a change of the action's enabled state is passed to the button.
    connect(NextTasksScheduleButton, &QPushButton::clicked, acNextTasksSchedule, &QAction::trigger);
    connect(acNextTasksSchedule, &QAction::changed, this,
            [this] { NextTasksScheduleButton->setEnabled(acNextTasksSchedule->isEnabled()); });
    ScheduleStopDateEdit = NewCentredEdit(NextTasksGroupBox, "ScheduleStopDateEdit");
    ScheduleStopTimeEdit = NewCentredEdit(NextTasksGroupBox, "ScheduleStopTimeEdit");
    NextTaskCPTSBox = NewItemsBox(NextTasksGroupBox, "NextTaskCPTSBox", _strPreviousItems);

    grid->addWidget(AutoGenerateNextTasksBox, 0, 0, 1, 4);
    grid->addWidget(new QLabel(_strTerm, NextTasksGroupBox), 1, 0);
    grid->addWidget(NextTaskExecuteTermUpDown, 1, 1);
    grid->addWidget(NextTaskTermUnitsBox, 1, 2);
    grid->addWidget(new QLabel(_strDirection, NextTasksGroupBox), 2, 0);
    grid->addWidget(NextTaskTermCalcDirecrionBox, 2, 1, 1, 3);
    grid->addWidget(new QLabel(_strScheduleLabel, NextTasksGroupBox), 3, 0);
    grid->addWidget(NextTasksScheduleButton, 3, 1);
    grid->addWidget(new QLabel(_strStop, NextTasksGroupBox), 4, 0);
    grid->addWidget(ScheduleStopDateEdit, 4, 1);
    grid->addWidget(ScheduleStopTimeEdit, 4, 2);
    grid->addWidget(new QLabel(_strPrevious, NextTasksGroupBox), 5, 0);
    grid->addWidget(NextTaskCPTSBox, 5, 1, 1, 3);

    const TApplicationSettings& settings = GetApplicationSettings();
    if (settings.DateMaskedEdit)
        ScheduleStopDateEdit->SetEditMask(DateEditMask);
    if (settings.TimeMaskedEdit)
        ScheduleStopTimeEdit->SetEditMask(TimeEditMask);

    // The controls are filled before the handlers are connected and before UpdateControlStates,
    // which reads the generation box.
    LoadControls();
    // clicked, and activated below, come from the user and not from setChecked or setCurrentIndex,
    // so LoadControls and snapBack can set the controls without running these handlers.
    connect(AutoGenerateNextTasksBox, &QCheckBox::clicked, this,
            [this] { RunUserAction(this, [this] { AutoGenerateNextTasksBoxClick(); }); });
    connect(acNextTasksSchedule, &QAction::triggered, this,
            [this] { RunUserAction(this, [this] { acNextTasksScheduleExecute(); }); });
    for (TLazyComboBox* box : {NextTaskTermUnitsBox, NextTaskTermCalcDirecrionBox, NextTaskCPTSBox})
        connect(box, &QComboBox::activated, this, [this] { snapBack(); });
    // The frame watches the two stop edits to check each one as it loses the focus.
    ScheduleStopDateEdit->installEventFilter(this);
    ScheduleStopTimeEdit->installEventFilter(this);
    UpdateControlStates();
}

void TNextTasksParamsFrame::LoadControls()
{
    const QSignalBlocker blocker(AutoGenerateNextTasksBox);
    AutoGenerateNextTasksBox->setChecked(task_.GetAutoGenerateNextTasks());
    // The stored term counts from 0 and the shown one from 1: a stored 13 appears as 14.
    // StoreControls subtracts the 1 again.
    NextTaskExecuteTermUpDown->setValue(int(task_.GetNextTaskTerm()) + 1);
    NextTaskTermUnitsBox->setCurrentIndex(int(task_.GetNextTaskTermUnits()));
    NextTaskTermCalcDirecrionBox->setCurrentIndex(int(task_.GetNextTaskTermDirection()));
    const TDateTime stop = task_.FScheduleStopDate;
    // A value without a day clears the edit, so a second load leaves no old text behind.
    ScheduleStopDateEdit->setText(Trunc(stop) != 0 ? DateToStr(stop) : QString());
    // The time is shown when there is one, or with on-line accounting even at midnight; otherwise
    // the edit is cleared.
    ScheduleStopTimeEdit->setText(Frac(stop) != 0 || task_.FJournal.UseOnLineAccounting() ? TimeToStr(stop) : QString());
    NextTaskCPTSBox->setCurrentIndex(int(task_.GetNextTasksStageChange()));
}

// An empty date is accepted, as the stop is optional. The date and the time share
// FScheduleStopDate, so this check keeps the time part and checkStopTime keeps the date part.
bool TNextTasksParamsFrame::checkStopDate(bool silent)
{
    return CheckDateEdit(this, ScheduleStopDateEdit, &task_.FScheduleStopDate, TAllowEmpty::Yes, nullptr,
                         TClearTime::No, nullptr, silent ? TSilent::Yes : TSilent::No);
}

bool TNextTasksParamsFrame::checkStopTime(bool silent)
{
    return CheckTimeEdit(this, ScheduleStopTimeEdit, &task_.FScheduleStopDate, TAllowEmpty::Yes, nullptr,
                         TClearDate::No, silent ? TSilent::Yes : TSilent::No);
}

// Returns false when the stop date or time is refused; what was set before that point stays in the
// task, and the choice for the previous tasks is not yet stored.
bool TNextTasksParamsFrame::StoreControls()
{
    const bool generate = AutoGenerateNextTasksBox->isChecked();
    task_.SetAutoGenerateNextTasks(generate);
    // With generation off only the switch is stored; the other parameters keep their earlier
    // values in the task.
    if (!generate)
        return true;
    task_.SetNextTaskTerm(std::uint32_t(NextTaskExecuteTermUpDown->value() - 1));
    // A combo box without a selection reports -1, which as an unsigned number would be 4294967295;
    // it is stored as item 0 instead.
    task_.SetNextTaskTermUnits(std::uint32_t(std::max(0, NextTaskTermUnitsBox->currentIndex())));
    task_.SetNextTaskTermDirection(std::uint32_t(std::max(0, NextTaskTermCalcDirecrionBox->currentIndex())));
    if (!checkStopDate(false) || !checkStopTime(false))
        return false;
    task_.SetNextTasksStageChange(std::uint32_t(std::max(0, NextTaskCPTSBox->currentIndex())));
    return true;
}

// The one test of whether the user may change anything here: a read-only, a locked and a linked
// task are treated alike.
bool TNextTasksParamsFrame::boxReadOnly() const
{
    return task_.ReadOnly || task_.FLocked || task_.FIsLinked;
}

void TNextTasksParamsFrame::UpdateControlStates()
{
    const bool readOnly = boxReadOnly();
    AutoGenerateNextTasksBox->SetReadOnly(readOnly);
    const bool on = AutoGenerateNextTasksBox->isChecked();
    // These four depend only on the tick and so stay enabled in a read-only card. The edits are
    // made read-only below, and the boxes are put back by snapBack.
    for (QWidget* control :
         {static_cast<QWidget*>(ScheduleStopDateEdit), static_cast<QWidget*>(ScheduleStopTimeEdit),
          static_cast<QWidget*>(NextTaskTermCalcDirecrionBox), static_cast<QWidget*>(NextTaskCPTSBox)})
        SetEntryEnabled(control, on);
    SetEntryEnabled(NextTaskExecuteTermUpDown, on && !readOnly);
    // The choice between days and hours is open only with on-line accounting.
    SetEntryEnabled(NextTaskTermUnitsBox, on && !readOnly && task_.FJournal.UseOnLineAccounting());
    acNextTasksSchedule->setEnabled(on);
    NextTasksScheduleButton->setEnabled(on);
    ScheduleStopDateEdit->setReadOnly(readOnly);
    ScheduleStopTimeEdit->setReadOnly(readOnly);
}

// Undoes a choice in a read-only card by showing the task's values again. In an editable one it
// does nothing, and the choice waits for StoreControls.
void TNextTasksParamsFrame::snapBack()
{
    if (!boxReadOnly())
        return;
    NextTaskTermUnitsBox->setCurrentIndex(int(task_.GetNextTaskTermUnits()));
    NextTaskTermCalcDirecrionBox->setCurrentIndex(int(task_.GetNextTaskTermDirection()));
    NextTaskCPTSBox->setCurrentIndex(int(task_.GetNextTasksStageChange()));
}

void TNextTasksParamsFrame::AutoGenerateNextTasksBoxClick()
{
    // A read-only box keeps its state; its click changes nothing.
    if (AutoGenerateNextTasksBox->ReadOnly())
        return;
    // The box has already changed when clicked arrives, so this is the new state.
    const bool on = AutoGenerateNextTasksBox->isChecked();
    // The owner's check is optional. If it refuses, the tick is taken back before anything in the
    // task is touched.
    if (on && CheckBeforeGeneration && !CheckBeforeGeneration()) {
        const QSignalBlocker blocker(AutoGenerateNextTasksBox);
        AutoGenerateNextTasksBox->setChecked(false);
        UpdateControlStates();
        return;
    }
    // Turning generation on also puts the schedule into use; turning it off doesn't undo that.
    if (on && !task_.GetScheduleUsed())
        task_.SetScheduleUsed(true);
    // A shown term of 1 is a stored 0 and is taken as not chosen yet, so a term is proposed from
    // the task's own dates. Any other term is kept.
    if (on && NextTaskExecuteTermUpDown->value() == 1) {
        if (task_.FScheduleStartDate == 0)
            task_.FScheduleStartDate = task_.FTaskDate;
        const TDateTime span = task_.FExecuteDate - task_.FTaskDate;
        // Hours are proposed only for a known term of less than 30 days, which keeps the number at
        // 720 or below and so within MaxTerm.
        if (task_.FJournal.UseOnLineAccounting() && task_.FExecuteDate != 0 && span < 30.0) {
            // A task from 45000.25 to 45002.5 spans 2.25 days, which is 194400000 ms, and so gets
            // 54 hours.
            NextTaskTermUnitsBox->setCurrentIndex(HoursUnit);
            // Whole hours of the span counted in milliseconds, so that a span of exact hours
            // stored as a fraction of a day is not cut an hour short.
            NextTaskExecuteTermUpDown->setValue(int(std::llround(span * 86400000.0) / 3600000));
        } else {
            NextTaskTermUnitsBox->setCurrentIndex(0);
            // Whole dates are subtracted, not moments: from 45000.9 to 45002.1 makes 2 days,
            // though only 1.2 have passed.
            const int days = int(Trunc(task_.FExecuteDate) - Trunc(task_.FTaskDate));
            // Without an execution date the difference is negative, and the maximum keeps the term
            // at 1.
            NextTaskExecuteTermUpDown->setValue(std::max(NextTaskExecuteTermUpDown->value(), days));
        }
    }
    UpdateControlStates();
}

void TNextTasksParamsFrame::acNextTasksScheduleExecute()
{
    // The result is not needed: EditTaskSchedule writes to the task itself, and no control of the
    // frame shows the schedule.
    EditTaskSchedule(window(), task_);
}

// Leaving a stop edit checks it and writes its value to the task. The outcome is ignored and the
// focus is let go, because StoreControls checks both edits again and can refuse there.
bool TNextTasksParamsFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && !boxReadOnly()) {
        if (watched == ScheduleStopDateEdit)
            checkStopDate(false);
        else if (watched == ScheduleStopTimeEdit)
            checkStopTime(false);
    }
    return QWidget::eventFilter(watched, event);
}
