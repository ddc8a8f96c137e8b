#pragma once
// The register of citizens' appeals (window code wcComplaintAccounting): the appeals of the
// current and the additional registration journals, narrowed by the quick filter above the list
// and by the extended filter; below the list the questions of the current appeal, the tasks given
// on it and the text of those tasks, each pane following the row above it. From the register
// appeals are added, duplicated and edited through the appeal card's launcher, deleted after the
// server's checks, and counted.
//
// Four lists live in the window's data holder in a fixed order (appeals, questions, tasks, task
// contents) on one read-only transaction; the work query has a write transaction of its own that
// fails at once on a lock, for the journal look-ups, the deletion and the counts. The detail lists
// are re-read a moment after the row above them stops moving, and the task contents 150 ms after
// the last move, so that scrolling fast through the appeals runs no statement per row passed.
#include "appeals/register/ComplaintsFilterBox.h"
#include "appeals/register/ComplaintsRegisterPanes.h"
#include "appeals/register/ComplaintsRegisterPrintouts.h"
#include "appeals/register/ComplaintsRegisterQuery.h"
#include "appeals/register/ComplaintsTaskOperations.h"
#include "framework/grid/DBExtFwd.h"
#include "framework/pickers/LookUpEditData.h"
#include "registers/JournalRegisterForm.h"
#include "registers/RegisterTaskFilter.h"
#include "shell/Reportdialoglaunchers.h"

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QMenu;
class QPushButton;
class QShowEvent;
class QSplitter;
class QTextEdit;
class QTimer;
class QToolButton;
class QWidget;
class EIBError;
struct TDataHintParams;
class TDBFQuestionsCount;
class TDBFDeclarantsCount;
class TIBQuery;
class TRoradozuroFilter;
class TRoradozuroReportEngine;
class TComplaintsRegisterPrinter;

class TComplaintAccountingForm : public TJournalRegisterForm, public TRegisterTaskFilter {
    Q_OBJECT
public:
    TComplaintAccountingForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                             TDBFormFilter* openParams);
    ~TComplaintAccountingForm() override;

    // The built-in template of the task contents: a tab, the date and author, the text.
    static QString DefaultTaskContentTemplate();

    // The quick filter, first of the members: the window's names of its controls refer to it.
    TComplaintsFilterBox QuickFilter;

    // ---- Layout ----
    QWidget* RoradozuroPanel = nullptr;
    QGroupBox*& FilterBox = QuickFilter.Box;
    QGroupBox* RoradozuroBox = nullptr;
    TDBExtGrid* RoradozuroGrid = nullptr;
    QWidget* DetailPanel = nullptr;
    QWidget* QuestionsPanel = nullptr;
    QWidget* QuestionsGridPanel = nullptr;
    QGroupBox* QuestionsBox = nullptr;
    TDBExtGrid* QuestionsGrid = nullptr;
    QWidget* ResolutionsPanel = nullptr;
    QGroupBox* TasksContentBox = nullptr;
    QTextEdit* ResolutionsMemo = nullptr;
    QWidget* TasksPanel = nullptr;
    QGroupBox* TasksGroupBox = nullptr;
    TDBExtGrid* TasksGrid = nullptr;
    QPushButton* DuplicateButton = nullptr;
    QPushButton* OriginalsButton = nullptr;
    QPushButton* AnswersButton = nullptr;
    QToolButton*& FindButton = QuickFilter.FindButton;
    QToolButton*& ClearFilterButton = QuickFilter.ClearFilterButton;
    QToolButton*& ImportButton = QuickFilter.ImportButton;
    QToolButton*& AdvFilteringButton = QuickFilter.AdvFilteringButton;
    QMenu* RoradozuroListPopupMenu = nullptr;
    QMenu* QuestionsListPopupMenu = nullptr;
    QMenu* TasksListPopupMenu = nullptr;
    QMenu* ResolutionsPopupMenu = nullptr;
    QMenu* ImportPopupMenu = nullptr;
    QTimer* TasksContentTimer = nullptr;
    QTimer* FlashTimer = nullptr;

    // The quick filter.
    TLazyEdit*& TermStartEdit = QuickFilter.TermStartEdit;
    TLazyEdit*& TermStopEdit = QuickFilter.TermStopEdit;
    TLazyEdit*& ComplNumEdit = QuickFilter.ComplNumEdit;
    TLazyEdit*& DeclarantEdit = QuickFilter.DeclarantEdit;
    TLazyEdit*& AddressEdit = QuickFilter.AddressEdit;
    TLazyEdit*& HighOrgDocNumberEdit = QuickFilter.HighOrgDocNumberEdit;
    TLazyCheckBox*& DefinitionBox = QuickFilter.DefinitionBox;
    TLazyCheckBox*& ConsiderationBox = QuickFilter.ConsiderationBox;
    TLazyCheckBox*& AddControlBox = QuickFilter.AddControlBox;
    TLazyCheckBox*& ClosedBox = QuickFilter.ClosedBox;
    TLazyEdit*& ConsiderationStartEdit = QuickFilter.ConsiderationStartEdit;
    TLazyEdit*& ConsiderationStopEdit = QuickFilter.ConsiderationStopEdit;
    TLazyCheckBox*& OnlyCurrentDocumentsBox = QuickFilter.OnlyCurrentDocumentsBox;

    // ---- Commands ----
    TDBFDuplicateRecord* acDuplicateRecord = nullptr;
    TDBFQuestionsCount* acQuestionsCount = nullptr;
    TDBFDeclarantsCount* acDeclarantsCount = nullptr;
    QAction* acMakeAffair = nullptr;
    QAction* acMakeAddControlCards = nullptr;
    QAction* acAnswerNumber = nullptr;
    QAction* acImport = nullptr;
    QAction* acImportFromTasks = nullptr;
    QAction* acUserActionsSelector = nullptr;
    QAction* acTermFiltering = nullptr;
    QAction* acNumberFiltering = nullptr;
    QAction* acDeclarantFiltering = nullptr;
    QAction* acAddressFiltering = nullptr;
    QAction* acHighDocumentFiltering = nullptr;
    QAction* acConsiderationFiltering = nullptr;
    QAction* acDeclarantToFilter = nullptr;
    QAction* acAddressToFilter = nullptr;
    QAction* acQuestionsView = nullptr;
    QAction* acTasksContentView = nullptr;
    QAction* acTasksView = nullptr;
    QAction* acShowMainTasks = nullptr;
    QAction* acShowAddTasks = nullptr;
    QAction* acShowCurrentTasks = nullptr;
    QAction* acShowAllTasks = nullptr;
    QAction* acByQuestionTasks = nullptr;
    QAction* acByComplaintTasks = nullptr;
    // Task contents actions by bit (Tag) of TaskContentType.
    QAction* acTCByComplaint = nullptr;
    QAction* acTCByComplQuestion = nullptr;
    QAction* acTCByTask = nullptr;
    QAction* acByExternalTasks = nullptr;
    QAction* acByMainTasks = nullptr;
    QAction* acByAddTasks = nullptr;
    QAction* acByCurrentTasks = nullptr;
    QAction* acByAbortedTasks = nullptr;
    QAction* acDescTasksOrder = nullptr;
    QAction* acTaskContentTemplate = nullptr;
    // Task operations: each enabled only once the window or editor it opens is registered.
    QAction* acTaskStagesList = nullptr;
    QAction* acChangeStageAsManager = nullptr;
    QAction* acChangeStageAsExecutive = nullptr;
    QAction* acSelfTasks = nullptr;
    QAction* acExternalTasks = nullptr;
    QAction* acAllTasks = nullptr;
    QAction* acTaskDocuments = nullptr;
    QAction* acTaskDocumentsII = nullptr;
    QAction* acOriginals = nullptr;
    QAction* acToExecute = nullptr;
    QAction* acAllDocMaterials = nullptr;

    // ---- State ----
    TRoradozuroFilter* RoradozuroFilter = nullptr; // the form's filters object
    QString& LastJournals = Journals.List;          // ids of the listed journals, joined by ","
    QString TaskContentTemplate;
    std::int32_t TaskContentType = 65;
    bool OriginalsModulePresent = false;
    TEXIBQuery* AppealsQuery = nullptr;
    TEXIBQuery* QuestionsQuery = nullptr;
    TEXIBQuery* TasksQuery = nullptr;
    TEXIBQuery* TasksContentQuery = nullptr;
    TEXIBQuery* WriteQuery = nullptr;

    // ---- Hooks ----
    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override;
    bool ValidateFilters(TDBFormFilter* filters) override;
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void ClearFilters() override;
    // The appeal the user stands on (0 for none), which a new order of the list returns to.
    std::int32_t GetCurrentRecordId() override;
    bool IsExtendedFilterActive() override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void Activate() override;
    void Deactivate() override;
    bool ShowExtendedFilter() override;
    void ApplyFilters(TDBFormFilter* filters) override;
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2) override;

    // ---- Operations ----
    // Checks the current journal and the listed ones against the database and writes the caption.
    void UpdateJournalsCaption();
    void SetQuestionsVisible(bool visible);
    void SetTasksContentVisible(bool visible);
    void SetTasksVisible(bool visible);
    // The one-line title of the focused appeal, question or task row; false for an empty list or
    // a database error (the outputs untouched then).
    bool GetDocumentTitle(QString& title, TDBExtGrid* grid, QString* typeText, std::int32_t* accessRights,
                          bool withoutExecutive);
    // Rebuilds the task contents at once.
    void UpdateTasksContent();
    // After a move of one of the three lists.
    void DetailDataAfterScroll(TIBQuery* dataSet);
    // The detail lists re-read at once for the current rows above them (what the delay does).
    void RefreshDetails();
    void RoradozuroGridDblClick();
    // The focused list level: 0 appeals, 1 questions, 2 tasks.
    int FocusLevel() const;
    // The number of statements the contents pane ran (each rebuild opens one).
    int TasksContentRebuilds() const { return contentRebuilds_; }

    // The printouts the print dialogs call back (made on first use, living with the window).
    TComplaintsRegisterPrinter& Printer();
    // The affair covers of the chosen appeals through the cards dialog.
    void acMakeAffairExecute();
    // The additional-control cards through their dialog, which prints by PrintAddControlCards.
    void acMakeAddControlCardsExecute();
    // The answer numbers of the current appeal.
    void acAnswerNumberExecute();
    // Offered only while this register is the active window and lists appeals.
    void acAnswerNumberUpdate();
    // The data analysis of a list (the export its preview asks for goes to the data export).
    void GridDataAggregate(TDBExtGrid* grid);
    // The move of the chosen appeals into another journal.
    void ChangeRegJournal();
    // Where a printout goes before its action runs (a file, no dialog); empty: as the user set it.
    std::function<void(TRoradozuroReportEngine&)> OnPrepareReportEngine;

    // ---- Task operations ----
    // The course of execution of the current task (window of the task stages).
    void acTaskStagesListExecute();
    // A change of stage of the chosen tasks, as executive (Tag 1) or as manager (Tag 0).
    void acChangeStateExecute(QAction* action);
    // The hand-over of the current appeal's questions for consideration.
    void acToExecuteExecute();
    // The tasks register over the appeal's tasks: any (Tag 0), own (1), external (2).
    void acTasksExecute(QAction* action);
    // The answers of the focused row's object; the materials of the whole appeal.
    void acTaskDocumentsExecute(QAction* action);
    void acAllDocMaterialsExecute();
    void TasksGridDblClick();
    // The current task in its card, read-only (the double click with Ctrl).
    void ShowTaskReadOnly();
    // The stage column's hint: the stage and, under it, the stage's content.
    void TaskStageDataHintShow(TDBExtGrid* grid, TDBExtGridColumn* column, int row, TDataHintParams& params,
                               bool& processed);
    // The originals of the current appeal.
    void acOriginalsExecute();
    // The enabled states of the task operations by the focused list and its row.
    void TaskActionsUpdate();

    void acQuestionsViewExecute();
    void acTasksViewExecute();
    void acTasksContentViewExecute();
    void acChangeTasksFilterExecute(QAction* action);
    void acShowMainTasksExecute();
    void ChangeTaskContentExecute(QAction* action);
    void ChangeTaskContentUpdate();
    // The template of the task contents in the message editor.
    void acTaskContentTemplateExecute();

    // The sizes the user may give the window (while it is shown): a lower window keeps the appeals
    // list at its minimum height beside the detail pane, a narrower one the questions at their
    // minimum width beside the tasks. The detail pane grows only while the appeals list keeps its
    // minimum. Applied as the window's minimum size.
    bool FormCanResize(int newWidth, int newHeight) const;
    bool DetailPanelCanResize(int newHeight) const;
    void UpdateSizeLimits();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    TDBExtGrid* mainGrid() const override;
    TEXIBQuery* workQuery() const override;
    QList<QPushButton*> mainButtons() const override;
    QList<std::pair<QPushButton*, QAction*>> recordButtons() const override;
    TSearchButtons searchButtons() const override;
    std::unique_ptr<TBaseRegistryController> defaultTemplate(TBaseRegistryController& store) override;
    void loadFormSettings(TBaseRegistryController* store) override;
    void readRegisterSettings(TBaseRegistryController& store) override;
    // The saved names of the detail panes' extents: the questions' and contents' heights, the tasks' width.
    std::array<std::pair<QString, rz::forms::TDetailPanel*>, 3> paneExtents();
    void writeRegisterSettings(std::uint8_t flags, TBaseRegistryController& store) override;
    void refreshJournals() override;
    void transferChosenDocuments() override;

private:
    void buildWindow();
    void buildGrids();
    void syncQueryState() const;
    void deleteRecords();
    void editRecord(TDBActionClass actionClass);
    void showRecordActions();
    bool runCooperativeTaskCreation(const Variant& appealId, bool wholeJournals);
    void openDetail(TEXIBQuery* detail, TEXIBQuery* master);
    void updateRecordGroup(bool present);
    void updateTasksCaption();
    // Whether a view switch just run shows or hides its pane; else its check is taken back.
    bool paneSwitchActs(QAction* viewSwitch);

    // The parts of the window: the task operations and the panes reach its lists, its write
    // query, its focus and the detail lists' delay.
    friend class TComplaintsTaskOperations;
    friend class TComplaintsRegisterPanes;
    TComplaintsTaskOperations taskOperations_{*this};
    TComplaintsRegisterPanes panes_{*this};
    TComplaintsRegisterPrintouts printouts_{*this};
    std::unique_ptr<ComplaintsRegisterQuery> query_;
    QHash<const TDBExtGridColumn*, int> columnTags_;
    QTimer* detailTimer_ = nullptr;
    int contentRebuilds_ = 0;
};

// The name the window registrations know the register by.
using TComplaintsAccForm = TComplaintAccountingForm;
