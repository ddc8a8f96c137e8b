#pragma once
// The small dialog in which the printing of registration-control cards chooses the tasks a card
// lists: their types, their current stages and the period in which they were given. It works on
// copies and writes the caller's values back only when accepted with every check passed; bits of
// the caller's masks outside the boxes' ranges travel through unchanged. It reads and writes
// nothing in the database, keeps no settings, and frees itself when it closes.
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "framework/grid/DBExtFwd.h"

#include <QDialog>

#include <cstdint>

class QAction;
class QLabel;
class QPushButton;

class TCardTasksFilterForm : public QDialog {
    Q_OBJECT
public:
    // Task types: bits 1 to 3 (main, subordinate, additional); stages: bits 0 to 6. Each pointer
    // may be null: the dialog then starts from all types (14), all stages (127), an empty period.
    TCardTasksFilterForm(QWidget* owner, TTerm* term, std::int32_t* taskTypes, std::int32_t* taskStages);

    static constexpr std::int32_t DefaultTaskTypes = 14;
    static constexpr std::int32_t DefaultTaskStages = 127;

    // Accepting runs the checks in their order and keeps the dialog open at the first failure.
    void done(int result) override;

    TLazyGroupBox* FilterBox = nullptr;
    QLabel* TaskTypesLabel = nullptr;
    TLazyCheckedComboBox* TaskTypesBox = nullptr;
    QLabel* TaskStagesLabel = nullptr;
    TLazyCheckedComboBox* TaskStagesBox = nullptr;
    QLabel* TasksStartLabel = nullptr;
    TLazyEdit* TasksStartEdit = nullptr;
    QLabel* TasksStopLabel = nullptr;
    TLazyEdit* TasksStopEdit = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;

private:
    bool checkStart(bool silent);
    bool checkStop(bool silent);

    TTerm* resultTerm_ = nullptr;
    std::int32_t* resultTypes_ = nullptr;
    std::int32_t* resultStages_ = nullptr;
    TTerm term_;
    std::int32_t types_ = DefaultTaskTypes;
    std::int32_t stages_ = DefaultTaskStages;
};

// Shows the dialog modally over the caller's period and masks, which it overwrites only when
// accepted. The dialog frees itself on closing, so it is made here on the heap, never on a stack.
void ShowCardTasksFilter(QWidget* owner, TTerm& period, std::int32_t& typesMask, std::int32_t& stagesMask);
