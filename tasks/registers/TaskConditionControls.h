#pragma once
// The conditions on tasks that the extended selections of tasks, of appeals and of incoming
// documents share: the groups of check boxes of the tasks' stage, overdue, type, executives'
// type and class, documents and control, the rows of the tasks' terms, and the showing and reading of the
// tasks' part of a filter through them. A dialog holds this part as a base, makes the groups it
// has in the order its page takes them (the order Tab takes), lays them out itself and makes its
// own selectors; a control the dialog does not have stays null and its condition is neither
// shown nor read here. The dates are only shown: each dialog checks them in its own way.
#include "framework/foundation/Dbextsimpledatatypes.h"

#include <QList>
#include <QStringList>

#include <utility>

class QCheckBox;
class QGridLayout;
class QWidget;
class ResourceString;
class TExtTasksFilter;
class TFlexMultiSelector;
class THardMultiSelector;
class TLazyCheckBox;
class TLazyComboBox;
class TLazyEdit;
class TLazyGroupBox;

struct TTaskConditionControls {
    // Where "Зовнішнє" stands among the task types, if at all.
    enum class TExternalTasks { None, First, Last };
    // The icons of the stage box: one at the beginning of the forming, the execution and the
    // closed stages, or one beside every stage telling its phase.
    enum class TStageIcons { AtPhaseStarts, BesideEachStage };
    // The terms of a task, in the order their rows stand.
    enum class TTaskTerm { Given, Execute, Executed, CurrentStage };
    // The date edit of one bound: the dialog's own look of it.
    using TMakeDateEdit = TLazyEdit* (*)(QWidget* parent, const char* name, const ResourceString& hint);

    // Made by the dialog itself.
    TFlexMultiSelector* TaskContentSelector = nullptr;
    THardMultiSelector* ManagerSelector = nullptr;
    THardMultiSelector* CuratorSelector = nullptr;
    THardMultiSelector* ExecutiveSelector = nullptr;

    TLazyGroupBox* TaskStageBox = nullptr;
    TLazyCheckBox *St00Box = nullptr, *St01Box = nullptr, *St02Box = nullptr, *St03Box = nullptr,
                  *St04Box = nullptr, *St05Box = nullptr, *St06Box = nullptr;
    TLazyComboBox* AggregationLevelBox = nullptr;
    TLazyGroupBox* ExecutiveTypesGroupBox = nullptr;
    TLazyCheckBox *MainExecutiveBox = nullptr, *AddExecutiveBox = nullptr, *OtherExecutiveBox = nullptr;
    TLazyGroupBox* ExecutiveClassGroupBox = nullptr;
    TLazyCheckBox *ExecutiveBox = nullptr, *OfficialBox = nullptr;
    TLazyGroupBox* TaskExpiredBox = nullptr;
    TLazyCheckBox *ExpiredYesBox = nullptr, *ExpiredNoBox = nullptr;
    TLazyGroupBox* DocumentsBox = nullptr;
    TLazyCheckBox *DocumentExistBox = nullptr, *DocumentNotExistBox = nullptr;
    TLazyGroupBox* TaskTypeBox = nullptr;
    TLazyCheckBox *ExtTasksBox = nullptr, *MainTasksBox = nullptr, *SubordinateTasksBox = nullptr,
                  *AdditionalTasksBox = nullptr;
    TLazyGroupBox* TaskControlBox = nullptr;
    TLazyCheckBox *MainControlBox = nullptr, *AdditionalControlBox = nullptr;
    TLazyEdit *TaskStartEdit = nullptr, *TaskStopEdit = nullptr;
    TLazyEdit *ExecuteStartEdit = nullptr, *ExecuteStopEdit = nullptr;
    TLazyEdit *ExecutedStartEdit = nullptr, *ExecutedStopEdit = nullptr;
    TLazyEdit *CSStartEdit = nullptr, *CSStopEdit = nullptr;

    // The stage boxes "St00Box" … "St06Box" (their "Tag" the stage, their tool tip its name)
    // with the aggregation level box after them, its items the levels.
    void MakeTaskStageBox(QWidget* parent, TStageIcons icons, const QStringList& levels);
    // The executive types' group is named by the dialog: the dialogs name it differently.
    void MakeExecutiveTypesBox(QWidget* parent, const char* groupName);
    void MakeExecutiveClassBox(QWidget* parent);
    void MakeTaskExpiredBox(QWidget* parent);
    void MakeDocumentsBox(QWidget* parent);
    void MakeTaskTypeBox(QWidget* parent, TExternalTasks external);
    void MakeTaskControlBox(QWidget* parent);
    // The row of one term, "from" [start] "по" [stop]; label: the dialog's own caption of the
    // row in place of the usual one.
    void AddTermRow(QGridLayout* grid, int row, QWidget* parent, TTaskTerm term, TMakeDateEdit makeEdit,
                    const ResourceString* label = nullptr);

    void ShowTaskConditions(const TExtTasksFilter& tasks) const;
    // Reads every condition that has its controls here; the others keep their values.
    void ReadTaskConditions(TExtTasksFilter& tasks) const;
    // The date edits made, each with the bound of the filter it fills, in the order of the rows.
    QList<std::pair<TLazyEdit*, TDateTime*>> TaskDateEdits(TExtTasksFilter& tasks) const;
    QList<QCheckBox*> StageBoxes() const;
};
