#include "tasks/card/Scheduleparamseditor.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/Windowservice.h"
#include "platform/ResourceString.h"
#include "tasks/card/Cardesr.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

const ResourceString _strTypeLabel{"Scheduleparamseditor", "Тип"};
const ResourceString _strTypeHint{"Scheduleparamseditor", "Тип розкладу"};
const std::array<ResourceString, ScheduleTypeCount> _strTypes{{
    {"Scheduleparamseditor", "Одноразово"},
    {"Scheduleparamseditor", "Щогодини"},
    {"Scheduleparamseditor", "Щодня"},
    {"Scheduleparamseditor", "Щотижня"},
    {"Scheduleparamseditor", "Щомісяця"},
}};
const ResourceString _strHourOrDayBox{"Scheduleparamseditor", "Параметри добового/годинного розкладу"};
const ResourceString _strRepeatEveryFem{"Scheduleparamseditor", "Повторювати кожну"};
const ResourceString _strDayOrHour{"Scheduleparamseditor", "добу/годину"};
const ResourceString _strWeekBox{"Scheduleparamseditor", "Параметри тижневого розкладу"};
const ResourceString _strRepeatEvery{"Scheduleparamseditor", "Повторювати кожний"};
const ResourceString _strWeekOnDays{"Scheduleparamseditor", "тиждень у наступні дні"};
const ResourceString _strWeekDays{"Scheduleparamseditor", "Понеділок\nВівторок\nСереда\nЧетвер\nП’ятниця\nСубота\nНеділя"};
const ResourceString _strMonthBox{"Scheduleparamseditor", "Параметри місячного розкладу"};
const ResourceString _strMonthsGroup{"Scheduleparamseditor", "Місяці"};
const ResourceString _strMonth{"Scheduleparamseditor", "місяць"};
const ResourceString _strRepeatInMonths{"Scheduleparamseditor", "Повторювати у визначені місяці"};
const ResourceString _strMonths{"Scheduleparamseditor",
                                "Січень\nЛютий\nБерезень\nКвітень\nТравень\nЧервень\nЛипень\nСерпень\nВересень\nЖовтень\n"
                                "Листопад\nГрудень"};
const ResourceString _strDaysGroup{"Scheduleparamseditor", "Дні місяця"};
const ResourceString _strRepeatInEach{"Scheduleparamseditor", "Повторювати у кожний"};
const ResourceString _strWeekGroups{"Scheduleparamseditor", "Перший\nДругий\nТретій\nЧетвертий\nОстанній"};
const ResourceString _strRepeatInMonthDays{"Scheduleparamseditor", "Повторювати у визначені дні місяця"};
const ResourceString _strLastDay{"Scheduleparamseditor", "Останній"};

constexpr int MonthDayItems = 32;  // days 1..31 and the last day

TLazyEdit* entry(QWidget* parent, const char* name)
{
    TLazyEdit* edit = NewCentredEdit(parent, name);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 12);
    return edit;
}

QSpinBox* upDown(QWidget* parent, const char* name)
{
    return NewUpDown(parent, name, 1, ScheduleMaxStep, 1);
}

TLazyCheckedComboBox* checkedBox(QWidget* parent, const char* name, const QStringList& items)
{
    auto* box = new TLazyCheckedComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    return box;
}

TLazyGroupBox* groupBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new TLazyGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setTitle(caption);
    return box;
}

QRadioButton* radio(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// The checked items as bits from the first one on: a checked item sets its bit, an unchecked
// one leaves it clear.
std::uint64_t checkedBits(const TLazyCheckedComboBox* box, int first)
{
    std::uint64_t bits = 0;
    for (int i = 0; i < box->count(); ++i)
        if (box->IsChecked(i))
            bits |= std::uint64_t(1) << (first + i);
    return bits;
}

void checkFromBits(TLazyCheckedComboBox* box, std::uint64_t word, int first)
{
    for (int i = 0; i < box->count(); ++i)
        box->SetChecked(i, rz::schedule::Bit(word, first + i));
}

// A stored step outside the offered range is shown at the nearest end of it.
void showStep(QSpinBox* spin, int step)
{
    spin->setValue(std::clamp(step, 1, ScheduleMaxStep));
}

} // namespace

void SetEntryEnabled(QWidget* control, bool enabled)
{
    control->setEnabled(enabled);
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, enabled ? QPalette().color(QPalette::Base) : QPalette().color(QPalette::Button));
    control->setPalette(palette);
}

TScheduleParamsEditFrame::TScheduleParamsEditFrame(QWidget* messageOwner, QWidget* owner, TScheduleParamsData* data,
                                                   TCheckFailed onCheckFailed)
    : QWidget(owner), ScheduleData(data), OnCheckFailed(std::move(onCheckFailed)), MessageOwner(messageOwner)
{
    setObjectName(QStringLiteral("ScheduleParamsEditFrame"));
    buildFrame();
    AssignEditPopupMenu(this);
    loadControls();
}

void TScheduleParamsEditFrame::buildFrame()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setWidgetResizable(true);
    // The box only holds the entries: Tab and the dialog's first entry go to them.
    ScrollBox->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(ScrollBox);
    auto* inner = new QWidget(ScrollBox);
    ScrollBox->setWidget(inner);
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(8, 2, 8, 2);

    const TScheduleParamsData& data = *ScheduleData;
    // Start row: the captions are the host's, so a longer one widens the frame through the
    // layout and a shorter one never narrows it below the boxes.
    auto* top = new QHBoxLayout;
    TypeLabel = new QLabel(_strTypeLabel, inner);
    TypeBox = new TLazyComboBox(inner, TComboStyle::DropDownList);
    TypeBox->setObjectName(QStringLiteral("TypeBox"));
    TypeBox->setToolTip(_strTypeHint);
    for (const ResourceString& item : _strTypes)
        TypeBox->addItem(item);
    StartTimeLabel = new QLabel(data.StartTimeCaption, inner);
    StartTimeLabel->setObjectName(QStringLiteral("StartTimeLabel"));
    StartTimeEdit = entry(inner, "StartTimeEdit");
    StartDateLabel = new QLabel(data.StartDateCaption, inner);
    StartDateLabel->setObjectName(QStringLiteral("StartDateLabel"));
    StartDateEdit = entry(inner, "StartDateEdit");
    top->addWidget(TypeLabel);
    top->addWidget(TypeBox, 1);
    top->addWidget(StartTimeLabel);
    top->addWidget(StartTimeEdit);
    top->addWidget(StartDateLabel);
    top->addWidget(StartDateEdit);
    column->addLayout(top);
    if (!data.UseStartTime) {
        StartTimeLabel->hide();
        StartTimeEdit->hide();
    }

    HourOrDayScheduleBox = groupBox(inner, "HourOrDayScheduleBox", _strHourOrDayBox);
    {
        auto* row = new QHBoxLayout(HourOrDayScheduleBox);
        HoursOrDaysStepUpDown = upDown(HourOrDayScheduleBox, "HoursOrDaysStepUpDown");
        row->addWidget(new QLabel(_strRepeatEveryFem, HourOrDayScheduleBox));
        row->addWidget(HoursOrDaysStepUpDown);
        row->addWidget(new QLabel(_strDayOrHour, HourOrDayScheduleBox));
        row->addStretch(1);
    }
    WeekScheduleBox = groupBox(inner, "WeekScheduleBox", _strWeekBox);
    {
        auto* grid = new QVBoxLayout(WeekScheduleBox);
        auto* row = new QHBoxLayout;
        WeeksStepUpDown = upDown(WeekScheduleBox, "WeeksStepUpDown");
        row->addWidget(new QLabel(_strRepeatEvery, WeekScheduleBox));
        row->addWidget(WeeksStepUpDown);
        row->addWidget(new QLabel(_strWeekOnDays, WeekScheduleBox));
        row->addStretch(1);
        grid->addLayout(row);
        WeekDaysBox = checkedBox(WeekScheduleBox, "WeekDaysBox", _strWeekDays.toString().split(u'\n'));
        grid->addWidget(WeekDaysBox);
    }
    MonthScheduleBox = groupBox(inner, "MonthScheduleBox", _strMonthBox);
    {
        auto* boxColumn = new QVBoxLayout(MonthScheduleBox);
        MonthsGroupBox = groupBox(MonthScheduleBox, "MonthsGroupBox", _strMonthsGroup);
        auto* months = new QGridLayout(MonthsGroupBox);
        RepeatEveryMonthsButton = radio(MonthsGroupBox, "RepeatEveryMonthsButton", _strRepeatEvery);
        RepeatEveryMonthsButton->setChecked(true);
        MonthsStepUpDown = upDown(MonthsGroupBox, "MonthsStepUpDown");
        RepeatInMonthsButton = radio(MonthsGroupBox, "RepeatInMonthsButton", _strRepeatInMonths);
        MonthsBox = checkedBox(MonthsGroupBox, "MonthsBox", _strMonths.toString().split(u'\n'));
        auto* step = new QHBoxLayout;
        step->addWidget(MonthsStepUpDown);
        step->addWidget(new QLabel(_strMonth, MonthsGroupBox));
        step->addStretch(1);
        months->addWidget(RepeatEveryMonthsButton, 0, 0);
        months->addLayout(step, 0, 1);
        months->addWidget(RepeatInMonthsButton, 1, 0);
        months->addWidget(MonthsBox, 1, 1);
        boxColumn->addWidget(MonthsGroupBox);

        DaysGroupBox = groupBox(MonthScheduleBox, "DaysGroupBox", _strDaysGroup);
        auto* days = new QGridLayout(DaysGroupBox);
        RepeatMonthWeeksButton = radio(DaysGroupBox, "RepeatMonthWeeksButton", _strRepeatInEach);
        RepeatMonthWeeksButton->setChecked(true);
        WeekDayGroupsBox = checkedBox(DaysGroupBox, "WeekDayGroupsBox", _strWeekGroups.toString().split(u'\n'));
        MonthWeekDaysBox = checkedBox(DaysGroupBox, "MonthWeekDaysBox", _strWeekDays.toString().split(u'\n'));
        RepeatInMonthDaysButton = radio(DaysGroupBox, "RepeatInMonthDaysButton", _strRepeatInMonthDays);
        QStringList dayItems;
        for (int day = 1; day <= 31; ++day)
            dayItems << QString::number(day);
        dayItems << _strLastDay.toString();
        MonthDaysBox = checkedBox(DaysGroupBox, "MonthDaysBox", dayItems);
        auto* weeks = new QHBoxLayout;
        weeks->addWidget(WeekDayGroupsBox);
        weeks->addWidget(MonthWeekDaysBox);
        days->addWidget(RepeatMonthWeeksButton, 0, 0);
        days->addLayout(weeks, 0, 1);
        days->addWidget(RepeatInMonthDaysButton, 1, 0);
        days->addWidget(MonthDaysBox, 1, 1);
        boxColumn->addWidget(DaysGroupBox);
    }
    // The three boxes share one place: at most one of them is shown.
    column->addWidget(HourOrDayScheduleBox);
    column->addWidget(WeekScheduleBox);
    column->addWidget(MonthScheduleBox);

    StopRow = new QWidget(inner);
    StopRow->setObjectName(QStringLiteral("StopRow"));
    auto* stop = new QHBoxLayout(StopRow);
    stop->setContentsMargins(0, 0, 0, 0);
    StopTermLabel = new QLabel(data.StopCaption, StopRow);
    StopTermLabel->setObjectName(QStringLiteral("StopTermLabel"));
    StopTimeEdit = entry(StopRow, "StopTimeEdit");
    StopDateEdit = entry(StopRow, "StopDateEdit");
    stop->addStretch(1);
    stop->addWidget(StopTermLabel);
    stop->addWidget(StopTimeEdit);
    stop->addWidget(StopDateEdit);
    column->addWidget(StopRow);
    column->addStretch(1);
    // Without an end the frame is shorter by the stop row.
    if (!data.UseStop)
        StopRow->hide();
    StopTimeEdit->setVisible(data.UseStopTime);
    // The frame is as wide as its rows (longer captions widen it); only its height scrolls.
    ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox->setMinimumWidth(inner->minimumSizeHint().width() + 2 * ScrollBox->frameWidth()
                               + ScrollBox->verticalScrollBar()->sizeHint().width());

    connect(TypeBox, &QComboBox::currentIndexChanged, this, [this] { TypeBoxChange(); });
    for (QRadioButton* button : {RepeatEveryMonthsButton, RepeatInMonthsButton})
        connect(button, &QRadioButton::clicked, this, [this] { MonthTypeChange(); });
    for (QRadioButton* button : {RepeatMonthWeeksButton, RepeatInMonthDaysButton})
        connect(button, &QRadioButton::clicked, this, [this] { MonthDayTypeChange(); });
    for (TLazyEdit* edit : {StartTimeEdit, StopTimeEdit})
        edit->OnCanSetNextControl = [this](QObject* sender, bool& canSet) { StartTimeEditCanSetNextControl(sender, canSet); };
    for (TLazyEdit* edit : {StartDateEdit, StopDateEdit})
        edit->OnCanSetNextControl = [this](QObject* sender, bool& canSet) { StartDateEditCanSetNextControl(sender, canSet); };
}

void TScheduleParamsEditFrame::loadControls()
{
    const TScheduleParamsData& data = *ScheduleData;
    // Types not offered leave the list from the highest code down, so the rest keep code order.
    for (int code = ScheduleTypeCount - 1; code >= 0; --code)
        if (!data.TypeAllowed(std::uint32_t(code)))
            TypeBox->removeItem(code);
    const std::uint64_t word = data.ScheduleParams;
    const std::uint32_t stored = rz::schedule::TypeCode(word);
    int index = -1;
    if (data.TypeAllowed(stored)) {
        index = int(stored);
        for (std::uint32_t code = 0; code < stored; ++code)
            if (!data.TypeAllowed(code))
                --index;
    }
    {
        const QSignalBlocker blocker(TypeBox);
        TypeBox->setCurrentIndex(index);
    }
    TypeBoxChange();

    switch (index < 0 ? -1 : int(stored)) {
    case stHourly:
    case stDaily:
        showStep(HoursOrDaysStepUpDown, rz::schedule::ShortStep(word));
        break;
    case stWeekly:
        showStep(WeeksStepUpDown, rz::schedule::ShortStep(word));
        checkFromBits(WeekDaysBox, word, 13);
        break;
    case stMonthly:
        RepeatInMonthsButton->setChecked(rz::schedule::Bit(word, 3));
        RepeatEveryMonthsButton->setChecked(!rz::schedule::Bit(word, 3));
        if (RepeatInMonthsButton->isChecked())
            checkFromBits(MonthsBox, word, 4);
        else
            showStep(MonthsStepUpDown, rz::schedule::MonthStep(word));
        RepeatInMonthDaysButton->setChecked(!rz::schedule::Bit(word, 16));
        RepeatMonthWeeksButton->setChecked(rz::schedule::Bit(word, 16));
        if (RepeatInMonthDaysButton->isChecked()) {
            checkFromBits(MonthDaysBox, word, 17);
        } else {
            checkFromBits(WeekDayGroupsBox, word, 17);
            checkFromBits(MonthWeekDaysBox, word, 22);
        }
        break;
    default:
        break;
    }
    MonthTypeChange();
    MonthDayTypeChange();

    StartTimeEdit->setText(TimeToStr(data.StartDate));
    StartDateEdit->setText(DateToStr(data.StartDate));
    if (data.StopDate != 0) {
        StopTimeEdit->setText(TimeToStr(data.StopDate));
        StopDateEdit->setText(DateToStr(data.StopDate));
    }
}

int TScheduleParamsEditFrame::SelectedTypeCode() const
{
    int index = TypeBox->currentIndex();
    if (index < 0)
        return -1;
    for (int code = 0; code < ScheduleTypeCount; ++code) {
        if (!ScheduleData->TypeAllowed(std::uint32_t(code)))
            continue;
        if (index-- == 0)
            return code;
    }
    return -1;
}

void TScheduleParamsEditFrame::TypeBoxChange()
{
    const int code = SelectedTypeCode();
    const bool any = code >= 0;
    SetEntryEnabled(StartTimeEdit, any);
    SetEntryEnabled(StartDateEdit, any);
    if (ScheduleData->UseStop) {
        if (ScheduleData->UseStopTime)
            SetEntryEnabled(StopTimeEdit, any);
        SetEntryEnabled(StopDateEdit, any);
        // A once-only schedule has no end; the row stays below whichever box is shown.
        const bool stopShown = code != stOnce;
        StopTermLabel->setVisible(stopShown);
        StopTimeEdit->setVisible(stopShown && ScheduleData->UseStopTime);
        StopDateEdit->setVisible(stopShown);
    }
    HourOrDayScheduleBox->setVisible(code == stHourly || code == stDaily);
    HourOrDayScheduleBox->setEnabled(HourOrDayScheduleBox->isVisibleTo(this));
    WeekScheduleBox->setVisible(code == stWeekly);
    WeekScheduleBox->setEnabled(code == stWeekly);
    MonthScheduleBox->setVisible(code == stMonthly);
    MonthScheduleBox->setEnabled(code == stMonthly);
}

void TScheduleParamsEditFrame::MonthTypeChange()
{
    const bool every = RepeatEveryMonthsButton->isChecked();
    SetEntryEnabled(MonthsStepUpDown, every);
    SetEntryEnabled(MonthsBox, RepeatInMonthsButton->isChecked());
}

void TScheduleParamsEditFrame::MonthDayTypeChange()
{
    const bool weeks = RepeatMonthWeeksButton->isChecked();
    SetEntryEnabled(WeekDayGroupsBox, weeks);
    SetEntryEnabled(MonthWeekDaysBox, weeks);
    SetEntryEnabled(MonthDaysBox, RepeatInMonthDaysButton->isChecked());
}

bool TScheduleParamsEditFrame::checkStart(TLazyEdit* edit, bool silent)
{
    const TSilent mode = silent ? TSilent::Yes : TSilent::No;
    if (edit == StartTimeEdit)
        return CheckTimeEdit(MessageOwner, edit, &ScheduleData->StartDate, TAllowEmpty::No, nullptr, TClearDate::No, mode);
    return CheckDateEdit(MessageOwner, edit, &ScheduleData->StartDate, TAllowEmpty::No, nullptr, TClearTime::No, nullptr,
                         mode);
}

bool TScheduleParamsEditFrame::checkStop(TLazyEdit* edit, bool silent)
{
    const TSilent mode = silent ? TSilent::Yes : TSilent::No;
    const TAllowEmpty empty = ScheduleData->AllowEmptyStop ? TAllowEmpty::Yes : TAllowEmpty::No;
    if (edit == StopTimeEdit)
        return CheckTimeEdit(MessageOwner, edit, &ScheduleData->StopDate, empty, nullptr, TClearDate::No, mode);
    return CheckDateEdit(MessageOwner, edit, &ScheduleData->StopDate, empty, nullptr, TClearTime::No, nullptr, mode);
}

void TScheduleParamsEditFrame::StartTimeEditCanSetNextControl(QObject* sender, bool& canSet)
{
    auto* edit = qobject_cast<TLazyEdit*>(sender);
    canSet = edit == StopTimeEdit ? checkStop(edit, false) : checkStart(StartTimeEdit, false);
}

void TScheduleParamsEditFrame::StartDateEditCanSetNextControl(QObject* sender, bool& canSet)
{
    auto* edit = qobject_cast<TLazyEdit*>(sender);
    canSet = edit == StopDateEdit ? checkStop(edit, false) : checkStart(StartDateEdit, false);
}

void TScheduleParamsEditFrame::SetDateEditMask(const QString& mask)
{
    if (StartDateEdit->EditMask() == mask)
        return;
    checkStart(StartDateEdit, true);
    StartDateEdit->SetEditMask(mask);
    StartDateEdit->setText(DateToStr(ScheduleData->StartDate));
    checkStop(StopDateEdit, true);
    StopDateEdit->SetEditMask(mask);
    if (ScheduleData->StopDate != 0)
        StopDateEdit->setText(DateToStr(ScheduleData->StopDate));
}

void TScheduleParamsEditFrame::SetTimeEditMask(const QString& mask)
{
    if (StartTimeEdit->EditMask() == mask)
        return;
    checkStart(StartTimeEdit, true);
    StartTimeEdit->SetEditMask(mask);
    StartTimeEdit->setText(TimeToStr(ScheduleData->StartDate));
    checkStop(StopTimeEdit, true);
    StopTimeEdit->SetEditMask(mask);
    if (ScheduleData->StopDate != 0)
        StopTimeEdit->setText(TimeToStr(ScheduleData->StopDate));
}

void TScheduleParamsEditFrame::notify()
{
    if (OnCheckFailed)
        OnCheckFailed(this);
}

bool TScheduleParamsEditFrame::fail(const QString& text, QWidget* focus, bool notifyFirst)
{
    if (notifyFirst)
        notify();
    ShowMessageBox(MessageOwner, text, 0x10, focus);
    return false;
}

bool TScheduleParamsEditFrame::CheckScheduleParams()
{
    const int code = SelectedTypeCode();
    if (code < 0)
        return fail(Cesr::_strScheduleEditEM1, TypeBox);
    TScheduleParamsData& data = *ScheduleData;
    if (data.UseStartTime && !checkStart(StartTimeEdit, false))
        return false;
    if (!checkStart(StartDateEdit, false))
        return false;

    std::uint64_t word = std::uint64_t(code);
    switch (code) {
    case stMonthly:
        if (RepeatInMonthsButton->isChecked()) {
            word |= std::uint64_t(1) << 3;
            if (MonthsBox->GetCheckedCount() == 0)
                return fail(Cesr::_strScheduleEditEM3, MonthsBox);
            word |= checkedBits(MonthsBox, 4);
        } else {
            word |= std::uint64_t(MonthsStepUpDown->value() & 0xFFF) << 4;
        }
        if (RepeatInMonthDaysButton->isChecked()) {
            if (MonthDaysBox->GetCheckedCount() == 0)
                return fail(Cesr::_strScheduleEditEM4, MonthDaysBox);
            word |= checkedBits(MonthDaysBox, 17);
        } else {
            word |= std::uint64_t(1) << 16;
            if (WeekDayGroupsBox->GetCheckedCount() == 0)
                return fail(Cesr::_strScheduleEditEM4, WeekDayGroupsBox);
            word |= checkedBits(WeekDayGroupsBox, 17);
            if (MonthWeekDaysBox->GetCheckedCount() == 0)
                return fail(Cesr::_strScheduleEditEM2, MonthWeekDaysBox);
            word |= checkedBits(MonthWeekDaysBox, 22);
        }
        break;
    case stWeekly:
        word |= std::uint64_t(WeeksStepUpDown->value() & 0x3FF) << 3;
        if (WeekDaysBox->GetCheckedCount() == 0)
            return fail(Cesr::_strScheduleEditEM2, WeekDaysBox);
        word |= checkedBits(WeekDaysBox, 13);
        break;
    case stHourly:
    case stDaily:
        word |= std::uint64_t(HoursOrDaysStepUpDown->value() & 0x3FF) << 3;
        break;
    default:
        break;
    }

    if (data.UseStop && code != stOnce) {
        if (data.UseStopTime && !checkStop(StopTimeEdit, false))
            return false;
        if (!checkStop(StopDateEdit, false))
            return false;
        if (data.StopDate != 0 && !(data.StartDate < data.StopDate))
            return fail(Cesr::_strTermErrorII, data.UseStopTime ? static_cast<QWidget*>(StopTimeEdit) : StopDateEdit,
                        false);
    }
    data.ScheduleParams = word;
    return true;
}
