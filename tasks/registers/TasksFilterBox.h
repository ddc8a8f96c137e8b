#pragma once
// The filter box of the register of tasks: the document's number, correspondent and dates, the
// task's and execution's dates, where the task came from, its manager, its executive or curator
// and the stages, read into the register's TTasksFilter before a query and shown from it after.
// The box yields to the extended selection: a field the extended filter chooses by a list is not
// offered here.
#include "framework/grid/DBExtFwd.h"

#include <QGroupBox>

class QLabel;
class QPushButton;
class TDBFormFilter;
class TLookUpEdit;
class TTasksFilter;

// The controls of the box, which the register also holds under the same names for those who
// drive the window; the buttons stand once AddButtons has run.
struct TTasksFilterControls {
    TLazyEdit* DocNumberEdit = nullptr;
    TLazyEdit* DocCorrespondentEdit = nullptr;
    TLazyEdit* DocStartEdit = nullptr;
    TLazyEdit* DocStopEdit = nullptr;
    TLazyEdit* ExecutionStartEdit = nullptr;
    TLazyEdit* ExecutionStopEdit = nullptr;
    TLazyEdit* TaskStartEdit = nullptr;
    TLazyEdit* TaskStopEdit = nullptr;
    TLazyCheckBox* StageBoxes[7] = {};
    // The picture beside each stage box; a click on it toggles the box while the box is enabled.
    QLabel* StageImages[7] = {};
    TLazyComboBox* DirectFromBox = nullptr;
    TLazyComboBox* ExecutiveClassBox = nullptr;
    TLookUpEdit* ExecutiveEdit = nullptr;
    TLookUpEdit* ManagerEdit = nullptr;
    QPushButton* FindButton = nullptr;
    QPushButton* ClearFilterButton = nullptr;
    QPushButton* AdvFilteringButton = nullptr;
};

class TTasksFilterBox : public QGroupBox, public TTasksFilterControls {
    Q_OBJECT
public:
    // The lookups of the executive and manager open over form, in its database.
    TTasksFilterBox(TDBExtForm* form, TTasksFilter* filter);
    ~TTasksFilterBox() override;

    // The find and clear buttons ending the first row, the extended selection the second, and the
    // fields' tab order; the window adds them once its own controls stand, so that the buttons
    // come last in its tab order.
    void AddButtons();
    // The box into the filter: false after a wrong date, told to the user over the form.
    bool ReadFilter();
    // The filter into the box.
    void ShowFilter();
    // The opening parameters of a task register copied into its filters; false when params are
    // not a task filter (the base form's assignment then applies).
    static bool AssignParams(TDBFormFilter* params, TDBFormFilter* filters);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TDBExtForm* form_;
    TTasksFilter* filter_;
};
