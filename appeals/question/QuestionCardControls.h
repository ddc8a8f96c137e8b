#pragma once
// The controls of the question card, built in code with the names the card gives them: five
// pages (the forming and execution of the question with its hand-over and main tasks, the main
// results, the additional control with its tasks, the final results, the hidden additional
// properties), their splitters and lists; and which of them are enabled, read-only and painted
// as active for the question's phase and the user's rights. The card holds them as its own.
#include "framework/grid/DBExtFwd.h"

#include <cstdint>
#include <functional>

class QGroupBox;
class ResourceString;
class QLabel;
class QSplitter;
class QTabWidget;
class QTimer;
class QWidget;
class TLookUpEdit;

// What the states of the controls follow.
struct TQuestionControlStates {
    int Phase = 0;                // 0 being formed ... 4 additional control closed
    std::uint32_t Rights = 0;     // the appeal's ACCESS_RIGHTS
    bool HandOverDateFixed = false;     // the journal fixes the hand-over date to the current one
    bool PersonalReceptionKind = false; // the appeal's kind allows "directly by personal reception"
    // The number of tasks of the control kind (1 main, 2 additional), asked when it matters.
    std::function<int(int subtype)> CountTasks;
};

struct TQuestionCardControls {
    // Page indexes of QuestionPages.
    static constexpr int kMainPage = 0;
    static constexpr int kResultsPage = 1;
    static constexpr int kAddControlPage = 2;
    static constexpr int kAddControlResultPage = 3;
    static constexpr int kAddPropertiesPage = 4;

    QTabWidget* QuestionPages = nullptr;
    QWidget* MainTabSheet = nullptr;
    QWidget* ResultsTabSheet = nullptr;
    QWidget* AddControlTabSheet = nullptr;
    QWidget* AddControlResultTabSheet = nullptr;
    QWidget* AddPropertiesSheet = nullptr;
    QGroupBox* AddPropertiesBox = nullptr;

    // The question.
    QWidget* TopQuestionPanel = nullptr;
    // The question above, the hand-over and the task lists below; the lists over the task's
    // content; the tasks beside their executives. The user moves the splitters, the window keeps
    // where they stand.
    QSplitter* MainPageSplitter = nullptr;
    QSplitter* MainGridsSplitter = nullptr;
    QSplitter* MainTasksGridsPanel = nullptr;
    QSplitter* AddGridsSplitter = nullptr;
    QSplitter* AddTasksGridsPanel = nullptr;
    QLabel* PreviousComplaintLabel = nullptr;
    TLookUpEdit* PreviousComplaintEdit = nullptr;
    QLabel* RepeatedlyStateLabel = nullptr;
    TLazyComboBox* RepeatedlyStateBox = nullptr;
    TLazyCheckBox* SelfControlCheckBox = nullptr;
    TLookUpEdit* QuestionCodeEdit = nullptr;
    TLookUpEdit* QuestionNameEdit = nullptr;
    TLazyMemo* ContentMemo = nullptr;
    QLabel* AddClassifyLabel = nullptr;
    TLookUpEdit* AddClassifyEdit = nullptr;
    // The hand-over.
    TLazyCheckBox* ExecutionCheckBox = nullptr;
    TLookUpEdit* FirstOfficialEdit = nullptr;
    TLazyEdit* FirstOfficialDateEdit = nullptr;
    TLazyEdit* FirstOfficialTimeEdit = nullptr;
    TLazyEdit* DesiredExecuteDateEdit = nullptr;
    TLazyEdit* DesiredExecuteTimeEdit = nullptr;
    QGroupBox* MainTasksBox = nullptr;
    TDBExtGrid* MainTasksGrid = nullptr;
    QGroupBox* MainExecutivesBox = nullptr;
    TDBExtGrid* MainExecutivesGrid = nullptr;
    TLazyMemo* MainTaskContentMemo = nullptr;
    // The main results.
    TLookUpEdit* ControlTypeEdit = nullptr;
    TLookUpEdit* ConsiderationResultEdit = nullptr;
    TLazyComboBox* ValidityBox = nullptr;
    TLazyEdit* HighOrgSendDateEdit = nullptr;
    TLazyCheckBox* MainCloseCheckBox = nullptr;
    TLazyEdit* MainControlCloseDateEdit = nullptr;
    TLazyEdit* MainControlCloseTimeEdit = nullptr;
    TLazyCheckBox* DirectlyByPersonalReceptionBox = nullptr;
    TLazyMemo* ConsiderationContentMemo = nullptr;
    QGroupBox* GuiltiesBox = nullptr;
    TDBExtGrid* MainGuiltiesGrid = nullptr;
    // The additional control.
    TLazyCheckBox* IsAddControlBox = nullptr;
    QGroupBox* AddTasksBox = nullptr;
    TDBExtGrid* AddTasksGrid = nullptr;
    QGroupBox* AddExecutivesBox = nullptr;
    TDBExtGrid* AddExecutivesGrid = nullptr;
    TLazyMemo* AddTaskContentMemo = nullptr;
    // The final results.
    TLookUpEdit* ACControlTypeEdit = nullptr;
    TLookUpEdit* ACConsiderationResultEdit = nullptr;
    TLazyComboBox* ACValidityBox = nullptr;
    TLazyEdit* FinalHighOrgSendDateEdit = nullptr;
    TLazyCheckBox* FinalCloseCheckBox = nullptr;
    TLazyEdit* FinalAnswerDateEdit = nullptr;
    TLazyEdit* FinalAnswerTimeEdit = nullptr;
    TLazyMemo* ACConsiderationContentMemo = nullptr;
    QGroupBox* ACGuiltiesBox = nullptr;
    TDBExtGrid* AddGuiltiesGrid = nullptr;

    // Builds the pages into the owner's tab widget QuestionPages, the first page current.
    void BuildQuestionPages(TDBExtForm* owner);
    // Which controls are enabled, read-only and coloured how; the check boxes' states count too.
    void ApplyControlStates(const TQuestionControlStates& states);

private:
    QWidget* buildMainPage();
    QWidget* buildAddControlPage();
    QSplitter* buildTasksPart(QWidget* page, const char* prefix, const ResourceString& title, int listsStretch,
                              TDBExtGrid*& tasks, TDBExtGrid*& executives, QGroupBox*& tasksBox,
                              QGroupBox*& executivesBox, TLazyMemo*& content, QSplitter*& panel);

    TDBExtForm* owner_ = nullptr; // whose scale the widths take
};
