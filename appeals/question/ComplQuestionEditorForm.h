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
#include "appeals/question/QuestionCardControls.h"
#include "appeals/question/QuestionControlClosing.h"
#include "appeals/question/QuestionRepeatedState.h"
#include "appeals/question/QuestionTaskActions.h"
#include "appeals/question/QuestionTerms.h"
#include "framework/forms/DBExtForm.h"
#include "framework/forms/SplitterExtents.h"
#include "platform/SysUtils.h"
#include "shell/Windowcodes.h"
#include "tasks/stages/TaskStageChange.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

class QAction;
class QWidget;
class TComplQuestionData;
class TComplaintData;
class TEXIBQuery;
class TLookUpEditData;
class TPageChangeVeto;
class TQuestionTaskLists;
class TRegJournalWorkParams;

// The card holds its controls and its task commands as its own members; its task lists, terms,
// repeated state, page veto and splitter extents are parts of their own.
class TAddPropertiesEditFrame;

class TComplQuestionEditorForm : public TDBExtForm, public TQuestionCardControls, public TQuestionTaskActions {
    Q_OBJECT
public:
    // The card's own code: its task lists' errors carry it, and its properties frame, which marks
    // the code of its writes as such.
    static constexpr std::int32_t kCardCode = 0xB000;

    TComplQuestionEditorForm(TComplQuestionData& question, QWidget* owner, TIBDatabase* database,
                             TIBTransaction* transaction);
    ~TComplQuestionEditorForm() override;

    QTimer* RepeatedlyFlashTimer = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    QAction* acSetToExecuteState = nullptr;
    QAction* acPage[5] = {};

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

    void GenerateDesiredDate() { terms_->GenerateDesiredDate(); }
    bool CheckDesiredDate() { return terms_->CheckDesiredDate(); }
    void CheckPreviousRoradozuro();
    bool CloseUnclosedSelfTasks(int subtype);

    void HandOverChanged(bool checked);
    void MainControlCloseChanged(bool checked) { closeChanged(true, checked); }
    void AdditionalControlChanged(bool checked);
    void FinalCloseChanged(bool checked) { closeChanged(false, checked); }
    void SetClosingDefaults(int mask);
    TDateTime GetLastAnswerDate(int kind);
    bool GetServerTime(TDateTime& value);

    // The field checks of Enter.
    bool DesiredExecuteDateEditCanSetNextControl() { return terms_->DesiredExecuteDateFits(); }
    bool DesiredExecuteTimeEditCanSetNextControl() { return terms_->DesiredExecuteTimeFits(); }
    bool FirstOfficialDateEditCanSetNextControl() { return terms_->FirstOfficialDateFits(); }
    bool FirstOfficialTimeEditCanSetNextControl() { return terms_->FirstOfficialTimeFits(); }
    bool MainControlCloseDateEditCanSetNextControl() { return terms_->MainControlCloseDateFits(); }
    bool MainControlCloseTimeEditCanSetNextControl() { return terms_->MainControlCloseTimeFits(); }
    bool HighOrgSendDateEditCanSetNextControl() { return terms_->HighOrgSendDateFits(); }
    bool FinalAnswerDateEditCanSetNextControl() { return terms_->FinalAnswerDateFits(); }
    bool FinalAnswerTimeEditCanSetNextControl() { return terms_->FinalAnswerTimeFits(); }
    bool FinalHighOrgSendDateEditCanSetNextControl() { return terms_->FinalHighOrgSendDateFits(); }

    void RepeatedlyStateBoxChange();
    void RepeatedlyFlashTimerTimer() { flash_->Toggle(); }
    void RepeatedlyStateBoxDropDown() { flash_->Pause(); }
    void RepeatedlyStateBoxCloseUp() { flash_->Resume(); }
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
    bool SavepointSet() const { return taskSavepoint_.IsSet(); }
    const QString& SavepointName() const { return taskSavepoint_.Name(); }
    std::int32_t CurrentList() const { return currentList_; }

protected:
    bool CloseQuery() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void RefreshRecords(const Variant& key, QObject* sender, bool rebuild) override;

private:
    QList<TSplitterExtents::TPane> paneValues() const;
    void buildWindow();
    void connectHandlers();
    void setUpLookUps();
    void fillControls();

    TComplaintData& complaint() const { return terms_->Complaint(); }
    const TRegJournalWorkParams& journal() const { return terms_->Journal(); }
    bool usesTimes() const { return terms_->UsesTimes(); }
    std::int32_t errorCode() const;
    // The code of a write on the question's own rows: whether the question stands in the
    // database, however it came there.
    std::int32_t storedErrorCode() const;
    void focusPage(QWidget* page);
    // A refusal, on its page and with the focus on `edit`, of a value that must be chosen.
    bool chosen(bool present, QWidget* page, const QString& message, QWidget* edit);
    bool checkResults(bool main);
    // Runs the step on the service query; a database error closes it and is told with the card's
    // code, and the answer is false.
    bool serviceStep(const std::function<void(TIBQuery&)>& step);
    void closeChanged(bool main, bool checked);
    void revert(TLazyCheckBox* box);
    void dropRecordActions();
    void setListActions(std::int32_t list);
    void openHandbook(TWindowCode code, TLookUpEditData* data, int categoryKind);

    friend class TQuestionTaskCommands;

    TComplQuestionData& question_;
    std::unique_ptr<class TQuestionTaskCommands> commands_;
    TEXIBQuery* serviceQuery_ = nullptr;
    bool loading_ = false;
    std::int32_t currentList_ = 0;
    QString rememberedQuestionText_;
    TTaskStateSavepoint taskSavepoint_{QStringLiteral("ComplTaskState")};
    // The extents of the splitters' first panes, kept in the layout values.
    TSplitterExtents* extents_ = nullptr;
    bool inserted_ = false;
    TPageChangeVeto* pageVeto_ = nullptr;
    std::unique_ptr<TQuestionTaskLists> lists_;
    std::unique_ptr<TQuestionTerms> terms_;
    TAddPropertiesEditFrame* addProperties_ = nullptr;
    // The state of the question that selects its properties' access codes.
    TRepeatedStateFlash* flash_ = nullptr;
    QColor savedMemoColor_;
};

// Installs the card with its launcher ShowComplQuestionEditor.
void RegisterQuestionCardWindows();
