#pragma once
// The card of one question of an appeal: its base question and wording, repeated state, the
// hand-over to the first official with the desired decision date, and the results of the main
// and of the additional control. The appeal card hands it its TComplQuestionData, linked to the
// appeal's record, and its own transaction; the card edits the record in place and writes to
// the database only the first insertion of a new question (as soon as the first page's checks
// pass, so that tasks can be attached to it). The appeal card writes the returned record back
// when the card closes with OK, and takes everything back with its savepoint otherwise.
//
// The pages follow the question's phase: 0 being formed, 1 handed over (main control), 2 main
// control closed, 3 additional control, 4 additional control closed. Leaving a page runs the
// checks of that page, and the card's OK runs them all.
#include "framework/forms/DBExtForm.h"
#include "platform/SysUtils.h"
#include "shell/Windowcodes.h"

#include <QColor>
#include <QHash>
#include <QSet>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QSplitter;
class QTabWidget;
class QTimer;
class QWidget;
class TComplQuestionData;
class TComplaintData;
class TDBFCustomAction;
class TDBGColManagerAction;
class TDBGSortManagerAction;
class TDBExtGrid;
class TEXIBQuery;
class TLazyCheckBox;
class TLazyComboBox;
class TLazyEdit;
class TLazyMemo;
class TLookUpEdit;
class TLookUpEditData;
class TRegJournalWorkParams;

class TComplQuestionEditorForm : public TDBExtForm {
    Q_OBJECT
public:
    TComplQuestionEditorForm(TComplQuestionData& question, QWidget* owner, TIBDatabase* database,
                             TIBTransaction* transaction);
    ~TComplQuestionEditorForm() override;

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

    QTimer* RepeatedlyFlashTimer = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    QAction* acSetToExecuteState = nullptr;
    QAction* acPage[5] = {};
    QAction* acTaskStagesList = nullptr;
    QAction* acChangeStageAsExecutive = nullptr; // data 1
    QAction* acChangeStageAsManager = nullptr;   // data 0
    // The record commands of the task lists, bound to the card: they act on the list that holds
    // the focus, as SetCurrentList offers them.
    TDBFCustomAction* acAddRecord = nullptr;
    TDBFCustomAction* acEditRecord = nullptr;
    TDBFCustomAction* acDeleteRecord = nullptr;
    TDBFCustomAction* acRecordActionsList = nullptr;
    TDBFCustomAction* acRecordsCount = nullptr;
    TDBFCustomAction* acRefreshRecords = nullptr;
    TDBFCustomAction* acSaveSettings = nullptr;
    TDBFCustomAction* acResetSettings = nullptr;
    TDBFCustomAction* acActivateDataGrid = nullptr;
    TDBGColManagerAction* acColManager = nullptr;
    TDBGSortManagerAction* acSortManager = nullptr;
    QMenu* TasksPopupMenu = nullptr;      // the two tasks lists
    QMenu* ExecutivesPopupMenu = nullptr; // the two executives lists
    QMenu* GuiltiesPopupMenu = nullptr;   // the two guilties lists

    // Which controls are enabled, read-only and coloured how, from the phase and the rights.
    void UpdateControlStates();

    // Runs the check groups first..last (1 question, 2 hand-over and desired date, 3 insertion
    // of a new question, 4 main results, 5 additional control, 6 final results, 7 additional
    // properties); false at the first refusal or at any answer but Yes.
    bool CheckQuestionData(int first, int last);
    // Stores a new question through the insert procedure; true also when it is stored already.
    bool InsertComplQuestion(bool alreadyChecked);
    // Whether the page being left lets the user go.
    bool QuestionPagesChanging(int leftPage);
    // Makes the page active as a click on its tab would; false for the active page, a hidden
    // tab, -1, or a refused change.
    bool SelectQuestionPage(int index);
    bool SetTaskStateSavepoint();
    bool ClearTasksAutoGenState(int subtype);

    void GenerateDesiredDate();
    bool CheckDesiredDate();
    void CheckPreviousRoradozuro();
    bool CloseUnclosedSelfTasks(int subtype);

    void HandOverChanged(bool checked);
    void MainControlCloseChanged(bool checked);
    void AdditionalControlChanged(bool checked);
    void FinalCloseChanged(bool checked);
    void SetClosingDefaults(int mask);
    TDateTime GetLastAnswerDate(int kind);
    bool GetServerTime(TDateTime& value);

    // The field checks of Enter.
    bool DesiredExecuteDateEditCanSetNextControl();
    bool DesiredExecuteTimeEditCanSetNextControl();
    bool FirstOfficialDateEditCanSetNextControl();
    bool FirstOfficialTimeEditCanSetNextControl();
    bool MainControlCloseDateEditCanSetNextControl();
    bool MainControlCloseTimeEditCanSetNextControl();
    bool HighOrgSendDateEditCanSetNextControl();
    bool FinalAnswerDateEditCanSetNextControl();
    bool FinalAnswerTimeEditCanSetNextControl();
    bool FinalHighOrgSendDateEditCanSetNextControl();

    void RepeatedlyStateBoxChange();
    void RepeatedlyFlashTimerTimer();
    void RepeatedlyStateBoxDropDown();
    void RepeatedlyStateBoxCloseUp();
    void QuestionCodeEditAfterSelectData(bool changed);

    // The six task lists: 0 main tasks, 1 their executives, 2 main guilties, 3 additional tasks,
    // 4 their executives, 5 additional guilties; 6 names no list.
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    // Makes the list current and offers the record actions that it allows.
    void SetCurrentList(std::int32_t list);
    QString GetSettingsPath(bool forSaving) override;
    // The card keeps its size and the grids' columns and sorting, and opens its lists itself.
    void SetSettings(const TDBExtFormSettings& settings) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;
    // Locks the current task of the active page's tasks list; false, told, when it is gone.
    bool LockCurrentTask();
    TDBExtGrid* ListGrid(int list) const;
    // The stage actions: whether each may run now, and running them.
    bool TaskStagesListAllowed() const;
    bool ChangeStateAllowed(QAction* action) const;
    void UpdateStageActions();
    void TaskStagesListExecute();
    void ChangeStateExecute(QAction* action);
    TIBQuery* ListQuery(int list) const;
    // The number of tasks of the control kind (1 main, 2 additional), counted by the list's
    // own statement.
    int CountTasks(int subtype);

    TComplQuestionData& Question() const { return question_; }
    bool Inserted() const { return inserted_; }
    bool SavepointSet() const { return savepointSet_; }
    const QString& SavepointName() const { return savepointName_; }
    std::int32_t CurrentList() const { return currentList_; }

protected:
    bool CloseQuery() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void RefreshRecords(const Variant& key, QObject* sender, bool rebuild) override;

private:
    QSplitter* splitter(Qt::Orientation orientation, const char* name, QWidget* first, QWidget* second,
                        int firstStretch, int secondStretch);
    void setFirstPaneExtent(QSplitter* splitter, int size);
    void buildWindow();
    QWidget* buildMainPage();
    QWidget* buildResultsPage();
    QWidget* buildAddControlPage();
    QWidget* buildAddControlResultPage();
    void connectHandlers();
    void setUpLookUps();
    void fillControls();
    void pageChanged(int index);

    TComplaintData& complaint() const;
    const TRegJournalWorkParams& journal() const;
    bool usesTimes() const;
    double dayOf(double value) const;
    double limitOf(double days) const;
    std::int32_t errorCode() const;
    void showDate(TLazyEdit* dateEdit, TLazyEdit* timeEdit, TDateTime value) const;
    void focusPage(QWidget* page);
    // A refusal when the day of `close` falls before that of `earlier`; the page, when given, is
    // shown first and the refusal leaves the focus on `focus`.
    bool closesInOrder(TDateTime earlier, TDateTime close, const QString& message, QWidget* page = nullptr,
                       QWidget* focus = nullptr);
    // The close date and time of a results page, entered and not before `earlier`.
    bool checkCloseDate(QWidget* page, TLazyEdit* dateEdit, TLazyEdit* timeEdit, TDateTime* close,
                        TDateTime earlier, const QString& message);
    // A refusal, on its page and with the focus on `edit`, of a value that must be chosen.
    bool chosen(bool present, QWidget* page, const QString& message, QWidget* edit);
    void revert(TLazyCheckBox* box);
    void dropRecordActions();
    void setUpTaskLists();
    void setUpCodedColumns();
    void reopenExecutives(int list);
    // The content memo of a tasks list (0 or 3) shows the content of its current task.
    void showTaskContent(int tasksList);
    void deleteTasks(int list);
    void editTask(int list, bool adding);
    void setUpStageActions();
    void setUpRecordActions();
    // The list that the focus stands in makes itself current, and leaving the pages' lists
    // takes the record commands away.
    void focusMoved(QWidget* now);
    void setListActions(std::int32_t list);
    // Shows a window that writes tasks or stages under the card's task savepoint: kept when it
    // answers accepted, taken back otherwise and when it fails (the failure then goes on).
    bool runUnderTaskSavepoint(const std::function<bool()>& show);
    bool checkHandOver();
    void stopFlashing();
    void setFlashColor(const QColor& color);
    void openHandbook(TWindowCode code, TLookUpEditData* data, int categoryKind);

    TComplQuestionData& question_;
    TEXIBQuery* serviceQuery_ = nullptr;
    bool loading_ = false;
    std::int32_t currentList_ = 0;
    QString rememberedQuestionText_;
    QString savepointName_;
    bool savepointSet_ = false;
    // The extents (screen pixels) read for splitters not shown yet, given when they first show;
    // and the splitters that have shown, whose panes have their real sizes.
    QHash<const QSplitter*, int> pendingExtents_;
    QSet<const QSplitter*> laidOut_;
    bool inserted_ = false;
    bool timerWasEnabled_ = false;
    bool changingPage_ = false;
    int activePage_ = 0;
    QColor flashColor_;
    QColor savedMemoColor_;
};

// The condition over TASK_PARTS_VIEW P that names the given task parts, one term per (task,
// part) pair joined by " OR " in parentheses; a task given as a whole (a Null or empty part)
// is named by "P.TASK_PART_ID IS NULL".
QString TaskPartsCondition(const QList<std::pair<Variant, Variant>>& parts);

// Installs the card with its launcher ShowComplQuestionEditor.
void RegisterQuestionCardWindows();
