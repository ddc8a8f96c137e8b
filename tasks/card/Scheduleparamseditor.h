#pragma once
// The frame that edits one TScheduleParamsData: the type of the schedule with its first moment,
// one box of parameters for the type shown (hourly or daily step, weekly step and days, monthly
// months and days) and, when the host asks for it, the end of the schedule. The host owns the
// record and keeps it alive as long as the frame; the frame writes the word back only through
// CheckScheduleParams, while the start and stop moments follow the date and time checks as they
// run. The controls of a type keep their state while another type is shown.
#include "framework/grid/DBExtFwd.h"
#include "tasks/card/Scheduleparamsdata.h"

#include <QWidget>

#include <functional>

class QLabel;
class QRadioButton;
class QScrollArea;
class QSpinBox;

class TScheduleParamsEditFrame : public QWidget {
    Q_OBJECT
public:
    using TCheckFailed = std::function<void(TScheduleParamsEditFrame* sender)>;

    TScheduleParamsEditFrame(QWidget* messageOwner, QWidget* owner, TScheduleParamsData* data,
                             TCheckFailed onCheckFailed = {});

    // Validates the controls; true: the record holds the new word and moments.
    bool CheckScheduleParams();
    void SetDateEditMask(const QString& mask);
    void SetTimeEditMask(const QString& mask);

    // The type code of the selected item; -1 when nothing is selected.
    int SelectedTypeCode() const;

    void TypeBoxChange();
    void MonthTypeChange();
    void MonthDayTypeChange();
    void StartTimeEditCanSetNextControl(QObject* sender, bool& canSet);
    void StartDateEditCanSetNextControl(QObject* sender, bool& canSet);

    TScheduleParamsData* ScheduleData = nullptr;
    TCheckFailed OnCheckFailed;
    QWidget* MessageOwner = nullptr;

    QScrollArea* ScrollBox = nullptr;
    QLabel* TypeLabel = nullptr;
    TLazyComboBox* TypeBox = nullptr;
    QLabel* StartTimeLabel = nullptr;
    TLazyEdit* StartTimeEdit = nullptr;
    QLabel* StartDateLabel = nullptr;
    TLazyEdit* StartDateEdit = nullptr;
    TLazyGroupBox* HourOrDayScheduleBox = nullptr;
    QSpinBox* HoursOrDaysStepUpDown = nullptr;
    TLazyGroupBox* WeekScheduleBox = nullptr;
    QSpinBox* WeeksStepUpDown = nullptr;
    TLazyCheckedComboBox* WeekDaysBox = nullptr;
    TLazyGroupBox* MonthScheduleBox = nullptr;
    TLazyGroupBox* MonthsGroupBox = nullptr;
    QRadioButton* RepeatEveryMonthsButton = nullptr;
    QSpinBox* MonthsStepUpDown = nullptr;
    QRadioButton* RepeatInMonthsButton = nullptr;
    TLazyCheckedComboBox* MonthsBox = nullptr;
    TLazyGroupBox* DaysGroupBox = nullptr;
    QRadioButton* RepeatMonthWeeksButton = nullptr;
    TLazyCheckedComboBox* WeekDayGroupsBox = nullptr;
    TLazyCheckedComboBox* MonthWeekDaysBox = nullptr;
    QRadioButton* RepeatInMonthDaysButton = nullptr;
    TLazyCheckedComboBox* MonthDaysBox = nullptr;
    QWidget* StopRow = nullptr;
    QLabel* StopTermLabel = nullptr;
    TLazyEdit* StopTimeEdit = nullptr;
    TLazyEdit* StopDateEdit = nullptr;

private:
    void buildFrame();
    void loadControls();
    void notify();
    bool fail(const QString& text, QWidget* focus, bool notifyFirst = true);
    bool checkStart(TLazyEdit* edit, bool silent);
    bool checkStop(TLazyEdit* edit, bool silent);
};

// Enables or disables an entry and paints it with the window colour or the button face.
void SetEntryEnabled(QWidget* control, bool enabled);
