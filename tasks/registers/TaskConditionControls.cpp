/*
 * Makes the check box groups and date rows of a task filter dialog and carries their state to and
 * from a TExtTasksFilter. The Make methods and AddTermRow store the controls they create in
 * members, and showing and reading work through those members, so the controls must exist first.
 * For optional parts a null pointer means that the dialog does not have them. Ticks are kept as
 * bits, one integer for a group, and a static table ties the edits of each term to its filter
 * field.
 */
#include "tasks/registers/TaskConditionControls.h"

#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/FilterBoxControls.h"
#include "framework/pickers/FlexMultiSelector.h"
#include "framework/pickers/HardMultiSelector.h"
#include "lookups/FilterSelectors.h"
#include "platform/ResourceString.h"
#include "shell/Csr.h"

#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QStyle>

#include <algorithm>
#include <cstdint>

namespace {

constexpr ResourceString S(const char* text) { return ResourceString{"TaskConditions", text}; }

const ResourceString _strNoText = S("");
const ResourceString _strExist = S("Є");
const ResourceString _strNotExist = S("Нема");
const ResourceString _strPhases[] = {S("Формування"), S("Виконання"), S("Зачинені")};

// A stage box stands for 2 to the power of its "Tag" (its low five bits).
std::int32_t stageFlag(const QCheckBox* box) { return std::int32_t(1) << (box->property("Tag").toInt() & 0x1F); }

// One term as data: pointers to members name the filter field and the two edits, so the same loop
// serves the four terms on whatever dialog and filter it is given.
struct TTermRow {
    ResourceString Label;
    const char* StartName;
    const char* StopName;
    ResourceString Hint;
    TTerm TExtTasksFilter::*Term;
    TLazyEdit* TTaskConditionControls::*Start;
    TLazyEdit* TTaskConditionControls::*Stop;
};

// The rows must keep the order of TTaskTerm, which AddTermRow casts to an index: Executed is 2 and
// so picks the ExecutedStartEdit row.
const TTermRow kTermRows[] = {
    {S("Надане з"), "TaskStartEdit", "TaskStopEdit", S("Термін формування доручення"), &TExtTasksFilter::TaskTerm,
     &TTaskConditionControls::TaskStartEdit, &TTaskConditionControls::TaskStopEdit},
    {S("Виконати з"), "ExecuteStartEdit", "ExecuteStopEdit", S("Встановлений термін виконання доручення"),
     &TExtTasksFilter::TaskExecute, &TTaskConditionControls::ExecuteStartEdit, &TTaskConditionControls::ExecuteStopEdit},
    {S("Виконане з"), "ExecutedStartEdit", "ExecutedStopEdit", S("Фиктичний термін виконання доручення"),
     &TExtTasksFilter::TaskExecuted, &TTaskConditionControls::ExecutedStartEdit,
     &TTaskConditionControls::ExecutedStopEdit},
    {S("Стан з"), "CSStartEdit", "CSStopEdit", S("Поточний стан доручення"), &TExtTasksFilter::CurrentStageTerm,
     &TTaskConditionControls::CSStartEdit, &TTaskConditionControls::CSStopEdit},
};

} // namespace

void TTaskConditionControls::MakeTaskStageBox(QWidget* parent, TStageIcons icons, const QStringList& levels)
{
    TaskStageBox = MakeFilterGroup(parent, "TaskStageBox", S("Поточний етап виконання"),
                                   S("Відбір за поточним етапом виконання доручень"));
    // One name stands on each line, and its index is the stage's tag; carriage returns are dropped
    // so that they do not end up in the tool tips.
    const QStringList names = QString(Csr::_strTaskStagesList).remove(u'\r').split(u'\n');
    const QStyle::StandardPixmap pixmaps[] = {QStyle::SP_FileIcon, QStyle::SP_MediaPlay, QStyle::SP_DialogApplyButton};
    TLazyCheckBox** stages[] = {&St00Box, &St01Box, &St02Box, &St03Box, &St04Box, &St05Box, &St06Box};
    for (int tag = 0; tag < 7; ++tag) {
        // Stages 0 and 3 are of the forming, 1 and 4 of the execution, the rest of the closing.
        const int phase = icons == TStageIcons::BesideEachStage ? ((tag == 0 || tag == 3) ? 0 : (tag == 1 || tag == 4) ? 1 : 2)
                                                                : (tag == 0 ? 0 : tag == 1 ? 1 : tag == 5 ? 2 : -1);
        if (phase >= 0) {
            auto* image = new QLabel(TaskStageBox);
            image->setPixmap(TaskStageBox->style()->standardIcon(pixmaps[phase]).pixmap(16, 16));
            image->setToolTip(_strPhases[phase]);
            TaskStageBox->layout()->addWidget(image);
        }
        const QByteArray name = QByteArray("St0") + QByteArray::number(tag) + "Box";
        TLazyCheckBox* box = AddFilterCheck(TaskStageBox, name.constData(), _strNoText);
        // stageFlag reads this property back, so tag 3 becomes the value 8 in TaskStages.
        box->setProperty("Tag", tag);
        box->setToolTip(tag < names.size() ? names.at(tag) : QString());
        *stages[tag] = box;
    }
    AggregationLevelBox = new TLazyComboBox(TaskStageBox, TComboStyle::DropDownList);
    AggregationLevelBox->setObjectName(QStringLiteral("AggregationLevelBox"));
    // The filter stores the position of the chosen item as AggregationLevel, so the order of the
    // levels carries meaning.
    AggregationLevelBox->addItems(levels);
    TaskStageBox->layout()->addWidget(AggregationLevelBox);
}

void TTaskConditionControls::MakeExecutiveTypesBox(QWidget* parent, const char* groupName)
{
    ExecutiveTypesGroupBox = MakeFilterGroup(parent, groupName, S("Тип виконавця"), S("Відбір за типом виконавця"));
    MainExecutiveBox = AddFilterCheck(ExecutiveTypesGroupBox, "MainExecutiveBox", S("Відповідальний"),
                                      S("Відповідальні виконавці"));
    AddExecutiveBox = AddFilterCheck(ExecutiveTypesGroupBox, "AddExecutiveBox", S("Співвиконавець"), S("Співвиконавці"));
    OtherExecutiveBox = AddFilterCheck(ExecutiveTypesGroupBox, "OtherExecutiveBox", S("\"До відома\""),
                                       S("Виконавці, що отримують матеріали до відома"));
}

// Optional: while this group is not made, ExecutiveClass is neither shown nor overwritten.
void TTaskConditionControls::MakeExecutiveClassBox(QWidget* parent)
{
    ExecutiveClassGroupBox = MakeFilterGroup(parent, "ExecutiveClassGroupBox", S("Клас виконавця"), S("Відбір за класом виконавця"));
    ExecutiveBox = AddFilterCheck(ExecutiveClassGroupBox, "ExecutiveBox", S("Виконавець"), S("Виконавці"));
    OfficialBox = AddFilterCheck(ExecutiveClassGroupBox, "OfficialBox", S("Куратор"), S("Куратори (посадові особи)"));
}

void TTaskConditionControls::MakeTaskExpiredBox(QWidget* parent)
{
    TaskExpiredBox = MakeFilterGroup(parent, "TaskExpiredBox", S("Прострочення"), S("Відбір за ознакою прострочення виконання"));
    ExpiredYesBox = AddFilterCheck(TaskExpiredBox, "ExpiredYesBox", S("Так"));
    ExpiredNoBox = AddFilterCheck(TaskExpiredBox, "ExpiredNoBox", S("Ні"));
}

void TTaskConditionControls::MakeDocumentsBox(QWidget* parent)
{
    DocumentsBox = MakeFilterGroup(parent, "DocumentsBox", S("Документи"), S("Відбір за наявністю документів по дорученнях"));
    DocumentExistBox = AddFilterCheck(DocumentsBox, "DocumentExistBox", _strExist);
    DocumentNotExistBox = AddFilterCheck(DocumentsBox, "DocumentNotExistBox", _strNotExist);
}

void TTaskConditionControls::MakeTaskTypeBox(QWidget* parent, TExternalTasks external)
{
    TaskTypeBox = MakeFilterGroup(parent, "TaskTypeBox", S("Тип доручення"), S("Відбір за типом доручення"));
    // A lambda, so that the box can be made either before or after the other three; with None it
    // is not run and ExtTasksBox stays null.
    const auto addExternal = [this] { ExtTasksBox = AddFilterCheck(TaskTypeBox, "ExtTasksBox", S("Зовнішнє")); };
    if (external == TExternalTasks::First)
        addExternal();
    MainTasksBox = AddFilterCheck(TaskTypeBox, "MainTasksBox", S("Основне"));
    SubordinateTasksBox = AddFilterCheck(TaskTypeBox, "SubordinateTasksBox", S("Підлегле"));
    AdditionalTasksBox = AddFilterCheck(TaskTypeBox, "AdditionalTasksBox", S("Додаткове"));
    if (external == TExternalTasks::Last)
        addExternal();
}

void TTaskConditionControls::MakeTaskControlBox(QWidget* parent)
{
    TaskControlBox = MakeFilterGroup(parent, "TaskControlBox", S("Контроль"), S("Відбір за видом контролю"));
    MainControlBox = AddFilterCheck(TaskControlBox, "MainControlBox", S("Основний"));
    AdditionalControlBox = AddFilterCheck(TaskControlBox, "AdditionalControlBox", S("Додатковий"));
}

void TTaskConditionControls::AddTermRow(QGridLayout* grid, int row, QWidget* parent, TTaskTerm term,
                                        TMakeDateEdit makeEdit, const ResourceString* label)
{
    const TTermRow& r = kTermRows[static_cast<int>(term)];
    TLazyEdit* start = makeEdit(parent, r.StartName, r.Hint);
    TLazyEdit* stop = makeEdit(parent, r.StopName, r.Hint);
    // Both edits are stored together, so a set Start means that Stop is set too; the loops over
    // kTermRows rely on this and test Start alone.
    this->*r.Start = start;
    this->*r.Stop = stop;
    grid->addWidget(new QLabel(label ? *label : r.Label, parent), row, 0);
    grid->addWidget(start, row, 1);
    grid->addWidget(new QLabel(S("по"), parent), row, 2);
    grid->addWidget(stop, row, 3);
}

// The group pointer stands for all seven boxes, which MakeTaskStageBox fills together; without the
// group the list is empty, so a caller's loop meets no null box.
QList<QCheckBox*> TTaskConditionControls::StageBoxes() const
{
    if (!TaskStageBox)
        return {};
    return {St00Box, St01Box, St02Box, St03Box, St04Box, St05Box, St06Box};
}

// The pairs point into tasks and are valid only while that filter lives. Each row made adds two,
// start before stop: a dialog with the Given and Execute rows gets four pairs.
QList<std::pair<TLazyEdit*, TDateTime*>> TTaskConditionControls::TaskDateEdits(TExtTasksFilter& tasks) const
{
    QList<std::pair<TLazyEdit*, TDateTime*>> edits;
    for (const TTermRow& r : kTermRows)
        if (this->*r.Start) {
            TTerm& t = tasks.*r.Term;
            edits.append({this->*r.Start, &t.StartTerm});
            edits.append({this->*r.Stop, &t.StopTerm});
        }
    return edits;
}

void TTaskConditionControls::ShowTaskConditions(const TExtTasksFilter& t) const
{
    if (TaskStageBox) {
        for (QCheckBox* box : StageBoxes())
            box->setChecked((t.TaskStages & stageFlag(box)) != 0);
        AggregationLevelBox->setCurrentIndex(t.AggregationLevel);
    }
    // The four selectors are used without a null test, so the dialog must have set them before it
    // shows or reads conditions.
    TaskContentSelector->SetData(t.TaskContents);
    ManagerSelector->SetData(t.TaskManagers);
    CuratorSelector->SetData(t.TaskCurators);
    ExecutiveSelector->SetData(t.TaskExecutives);
    // Each pair is a box and its bit: ExecutiveTypes 5 is 1 + 4 and stands for MainExecutiveBox
    // and OtherExecutiveBox.
    ShowBits({{MainExecutiveBox, 1}, {AddExecutiveBox, 2}, {OtherExecutiveBox, 4}}, t.ExecutiveTypes);
    if (ExecutiveClassGroupBox)
        ShowBits({{ExecutiveBox, 1}, {OfficialBox, 2}}, t.ExecutiveClass);
    ShowBits({{ExpiredYesBox, 1}, {ExpiredNoBox, 2}}, t.TaskExpired);
    ShowBits({{DocumentExistBox, 1}, {DocumentNotExistBox, 2}}, t.TaskDocuments);
    // The external type, bit 1, is not in this list because its box may be missing; it is shown on
    // its own below. TaskTypes 5 thus stands for ExtTasksBox and SubordinateTasksBox.
    ShowBits({{MainTasksBox, 2}, {SubordinateTasksBox, 4}, {AdditionalTasksBox, 8}}, t.TaskTypes);
    if (ExtTasksBox)
        ExtTasksBox->setChecked((t.TaskTypes & 1) != 0);
    if (TaskControlBox)
        ShowBits({{MainControlBox, 1}, {AdditionalControlBox, 2}}, t.TaskSubtypes);
    // Rows the dialog did not add have a null Start and are passed over.
    for (const TTermRow& r : kTermRows)
        if (this->*r.Start)
            (t.*r.Term).ShowDates(this->*r.Start, this->*r.Stop);
}

void TTaskConditionControls::ReadTaskConditions(TExtTasksFilter& t) const
{
    if (TaskStageBox) {
        // Cleared first because the loop only adds bits: boxes 0 and 3 ticked give 1 + 8 = 9.
        t.TaskStages = 0;
        for (QCheckBox* box : StageBoxes())
            if (box->isChecked())
                t.TaskStages |= stageFlag(box);
        // A combo box with nothing selected has the index -1, which is stored as level 0.
        t.AggregationLevel = std::max(AggregationLevelBox->currentIndex(), 0);
    }
    t.TaskContents = TaskContentSelector->GetData();
    t.TaskManagers = ManagerSelector->GetData();
    t.TaskCurators = CuratorSelector->GetData();
    t.TaskExecutives = ExecutiveSelector->GetData();
    t.ExecutiveTypes = ReadBits({{MainExecutiveBox, 1}, {AddExecutiveBox, 2}, {OtherExecutiveBox, 4}});
    if (ExecutiveClassGroupBox)
        t.ExecutiveClass = ReadBits({{ExecutiveBox, 1}, {OfficialBox, 2}});
    t.TaskExpired = ReadBits({{ExpiredYesBox, 1}, {ExpiredNoBox, 2}});
    t.TaskDocuments = ReadBits({{DocumentExistBox, 1}, {DocumentNotExistBox, 2}});
    // This replaces the whole value, so the external bit has to be added after it; with the
    // external and main boxes ticked the result is 3.
    t.TaskTypes = ReadBits({{MainTasksBox, 2}, {SubordinateTasksBox, 4}, {AdditionalTasksBox, 8}});
    if (ExtTasksBox && ExtTasksBox->isChecked())
        t.TaskTypes |= 1;
    if (TaskControlBox)
        t.TaskSubtypes = ReadBits({{MainControlBox, 1}, {AdditionalControlBox, 2}});
}
