#pragma once
// The register of tasks (window code wcTasksAcc): the task parts of the registration journals
// the user works with, or of one appeal, appeal question or incoming document, filtered by the
// filter box and the extended selection; below the list the content of the current task, its
// co-executors and the documents it is linked with, each panel shown on demand and following the
// current row a moment after the last move. Every full query first lets the database create the
// tasks other offices directed to the listed journals or document (committed on its own).
//
// With a transaction of its own the lists are read in a read-only transaction and the service
// statements run in a write transaction committed at once; in the opener's transaction the window
// never commits.
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DetailPanels.h"
#include "framework/grid/DBExtFwd.h"
#include "registers/RegisterJournals.h"
#include "shell/Windowdispatcher.h"
#include "tasks/registers/TasksFilterBox.h"
#include "tasks/registers/TasksRegisterQuery.h"
#include "tasks/stages/TaskStageChange.h"

#include <QString>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QGroupBox;
class QMenu;
class QPushButton;
class QSplitter;
class QTextEdit;
class QTimer;
struct TDataHintParams;
class TDBFAddRegJournals;
class TDBFCommonDocInfo;
class TDBFRegJournals;
class TLookUpEdit;
class TTasksFilter;
class TTasksRegisterDetails;
class TTasksRegisterStages;
class TVariantLookUpData;
class EIBError;
class TRoradozuroReportEngine;

class TTasksAccForm : public TDBExtForm, public TTasksFilterControls {
    Q_OBJECT
    friend class TTasksRegisterDetails;
    friend class TTasksRegisterStages;

public:
    // The window's code in the messages of its database errors.
    static constexpr std::int32_t CallerCode = 0xB01F;

    TTasksAccForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                  TDBFormFilter* openParams);
    ~TTasksAccForm() override;

    // Controls.
    QWidget* MainPanel = nullptr;
    QSplitter* DetailSplitter = nullptr;       // the task list over the detail area
    QWidget* TasksPanel = nullptr;
    TTasksFilterBox* FilterBox = nullptr;
    QGroupBox* TasksBox = nullptr;
    TDBExtGrid* TasksGrid = nullptr;
    QWidget* DetailPanel = nullptr;
    QSplitter* DocumentsSplitter = nullptr;    // content and co-executors over the documents
    QWidget* ContentAndAccomplPanel = nullptr;
    QSplitter* AccomplicesSplitter = nullptr;  // content beside the co-executors
    QWidget* TaskContentPanel = nullptr;
    QGroupBox* TaskContentBox = nullptr;
    QTextEdit* TaskContentMemo = nullptr;
    QWidget* AccomplicesPanel = nullptr;
    QGroupBox* AccomplicesGroupBox = nullptr;
    TDBExtGrid* AccomplicesGrid = nullptr;
    QWidget* DocumentsPanel = nullptr;
    QGroupBox* LinkedDocumentsBox = nullptr;
    TDBExtGrid* DocumentsGrid = nullptr;
    // The filter box's controls: TTasksFilterControls, under the same names.

    QPushButton* EditButton = nullptr;
    QPushButton* TaskStagesButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QMenu* TasksPopupMenu = nullptr;
    QMenu* AccomplicesPopupMenu = nullptr;
    QMenu* DocumentsPopupMenu = nullptr;
    QMenu* ContentPopupMenu = nullptr;

    // Actions.
    TDBFEditRecord* acEditRecord = nullptr;
    TDBFRecordActionsList* acRecordActionsList = nullptr;
    TDBFRecordsCount* acRecordsCount = nullptr;
    TDBFRefreshRecords* acRefreshRecords = nullptr;
    TDBFClearFilters* acClearFilters = nullptr;
    TDBFAdvFiltering* acAdvFiltering = nullptr;
    TDBFActivateDataGrid* acActivateDataGrid = nullptr;
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFSaveSettingsAsTemplate* acSaveSettingsAsTemplate = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;
    TDBFMainButtonsState* acMainButtonsState = nullptr;
    TDBFFormTemplates* acFormTemplates = nullptr;
    TDBFRegJournals* acRegJournals = nullptr;   // journal mode only
    TDBFAddRegJournals* acAddRegJournals = nullptr;   // journal mode only
    TDBFCommonDocInfo* acCommonDocInfo = nullptr;
    TDBGDataExportAction* acDataExport = nullptr;
    TDBGDataAggregateAction* acDataAggregate = nullptr;
    TDBGSortAction* acSort = nullptr;
    TDBGVisibleAction* acVisible = nullptr;
    TDBGSortManagerAction* acSortManager = nullptr;
    TDBGColManagerAction* acColManager = nullptr;
    TDBGSelRowsCountAction* acSelRowsCount = nullptr;
    QAction* acClose = nullptr;
    QAction* acTaskContentView = nullptr;
    QAction* acAccomplicesView = nullptr;
    QAction* acLinkedDocsView = nullptr;
    QAction* acByCurrentTask = nullptr;
    QAction* acByTasksList = nullptr;
    QAction* acDescTasksOrder = nullptr;
    QAction* acTaskStagesList = nullptr;
    QAction* acTaskStagesListII = nullptr;   // on TaskStagesButton
    QAction* acTaskContentTemplate = nullptr;
    QAction* acChangeStageAsManager = nullptr;    // Tag 0
    QAction* acChangeStageAsExecutive = nullptr;  // Tag 1
    QAction* acTaskDocuments = nullptr;
    QAction* acPersonalTaskDocuments = nullptr;
    QAction* acOriginals = nullptr;

    // Called with each report engine before its action runs (where the printout goes); may be empty.
    std::function<void(TRoradozuroReportEngine&)> OnPrepareReportEngine;

    // State.
    TTasksFilter* Filter = nullptr;            // the base form's filters object
    rz::lookups::TRegisterJournals Journals;   // the current and the listed journals (journal mode)
    TVariantLookUpData* const CurrentJournal = &Journals.Current;
    QString& JournalsList = Journals.List;
    QString TaskContentTemplate;
    bool OriginalsModule = false;
    bool OwnTransaction = false;
    const QString SavepointName = QStringLiteral("TasksState");
    // The detail panels with the extents they take when shown again: the content with the
    // co-executors and the linked documents under the task list, the co-executors beside the
    // content, and the detail area holding them.
    rz::forms::TDetailPanel ContentArea{nullptr, nullptr};
    rz::forms::TDetailPanel LinkedDocsArea{nullptr, nullptr};
    rz::forms::TDetailPanel AccomplicesArea{nullptr, nullptr};
    rz::forms::TDetailPanel DetailArea{nullptr, nullptr};
    int& TasksHeight = ContentArea.Extent;
    int& LinkedDocsHeight = LinkedDocsArea.Extent;
    int& AccomplicesWidth = AccomplicesArea.Extent;
    QTimer* TasksContentTimer = nullptr;
    TEXIBQuery* ServiceQuery = nullptr;
    TEXIBQuery* CooperationQuery = nullptr;

    TEXIBQuery* TaskPartsQuery() const { return taskParts_; }
    TEXIBQuery* ContentQuery() const { return content_; }
    TEXIBQuery* AccomplicesQuery() const { return accomplices_; }
    TEXIBQuery* LinkedDocsQuery() const { return linkedDocs_; }

    // The register's statements with the grids' state of the moment (see TasksRegisterQuery).
    QString BuildTasksQueryText(const QString& fields, bool withOrder, const QString& extra, bool allJoins,
                                bool withFilters, int kind);

    // Hooks of the base form.
    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override;
    bool ValidateFilters(TDBFormFilter* filters) override;
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    // The task part the user stands on (0 for none), which a new order of the list returns to.
    std::int32_t GetCurrentRecordId() override;
    // Back in the window, the list shows what other users changed meanwhile.
    void ReturnedTo() override;
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2) override;
    void BeforeAction() override;
    void AfterAction() override;
    void ShowFormTemplates() override;
    bool IsExtendedFilterActive() override;
    QString GetTemplatesName() override;
    QString GetSettingsPath(bool forSaving) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;
    void SaveSettingsAsTemplate() override;
    bool ShowExtendedFilter() override;
    void SetSettings(const TDBExtFormSettings& settings) override;
    void ApplyFilters(TDBFormFilter* filters) override;
    void SetShowMainButtons(bool show) override;

    // The journals: the list keeps only the readable journals of appeals and incoming
    // documents, the current one first found when there is none, and the caption names them.
    void UpdateJournals();
    // The lookup of the current journal (journal mode); the list follows and the query runs again.
    void ChooseCurrentJournal();
    // The additional journals (journal mode): chosen in the journals' multi-selector, the current
    // one always among them; the query runs again after a confirmed choice.
    void ChooseAdditionalJournals();
    // The information report of the current linked document, previewed: its template is looked
    // up with the document's journal as suffix first.
    void PrintDocumentInfo();
    // The originals of the current linked document, for reading.
    void acOriginalsExecute();
    // Export and analysis of the task list's rows through the register's statements; the
    // analysis asks back for the export of its own grid, which goes to the data export.
    void TasksGridDataExport(QObject* sender);
    void TasksGridDataAggregate(QObject* sender);

    // The detail panels (each shows or hides its part and the area around it).
    void SetTaskContentVisible(bool show);
    void SetAccomplicesVisible(bool show);
    void SetLinkedDocsVisible(bool show);
    // Whether a hidden part (the content area with the co-executors, or the linked documents) has
    // room below the task list, which keeps its minimum height; a shown part always "fits".
    bool DetailPartFits(bool documents) const;
    // After every move of the task list: the details follow once the moves pause.
    void TasksAfterScroll();
    // The content, co-executors and linked documents of the current row, at once.
    void UpdateTasksContent();
    // The cooperative creation of tasks, committed in its own transaction.
    void CreateCooperativeTasks();
    // The course of execution of the focused task part, inside the savepoint.
    void acTaskStagesListExecute();
    // The change of stage of the chosen task parts as manager (Tag 0) or executive (Tag 1):
    // prepared and locked inside the savepoint, which is kept only after a stored change.
    void acChangeStateExecute(QAction* sender);
    // The answers given on the focused row: of the whole task (acTaskDocuments), or of its
    // executive's part (acPersonalTaskDocuments), in the task documents window.
    void acTaskDocumentsExecute(QAction* sender);
    // The template by which the database forms the content, edited in the message editor; the
    // content follows at once when it changed.
    void acTaskContentTemplateExecute();
    // The enabling of the window's own actions for the focused task list and its current row.
    void UpdateActions();
    // The stage column's hint: the stage's name and, under it, the stage's content.
    void TaskStageColumnDataHintShow(TDBExtGrid* grid, TDBExtGridColumn* column, int row, TDataHintParams& params,
                                     bool& processed);

protected:
    void DoClose(TCloseAction& action) override;

private:
    void buildWindow();
    void buildFilterBox();
    void buildGrids();
    void buildActions();
    void saveJournals();
    // The list of journals after a choice, then the tasks of the chosen journals.
    void showChosenJournals();
    int joinMask(const TDBExtGrid* grid) const;
    QString propertyJoin(const TDBExtGrid* grid, int index) const;
    void commitService();
    void rollbackService();
    void reportDatabaseError(const EIBError& error, std::int32_t callerCode);
    TDBExtGrid* focusedGrid() const;
    // The co-executors' list statement over the grid's columns, and its one-row refresh.
    void setAccomplicesStatements();
    void editRecord();
    void showRecordActions();
    TEXIBQuery* focusedTasksQuery() const;
    // The store of the default template of the window and the screen size, or none.
    std::unique_ptr<TBaseRegistryController> defaultTemplateStore();

    TEXIBQuery* taskParts_ = nullptr;
    TEXIBQuery* content_ = nullptr;
    TEXIBQuery* accomplices_ = nullptr;
    TEXIBQuery* linkedDocs_ = nullptr;
    std::unique_ptr<TTasksRegisterStages> stages_;
    std::unique_ptr<TTasksRegisterDetails> details_;
};
