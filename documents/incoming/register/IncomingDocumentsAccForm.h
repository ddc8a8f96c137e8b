#pragma once
// The register of incoming documents (window code wcIncomingDocumentsAcc): the documents of the
// current and the additional registration journals, narrowed by the filter box above the list
// and by the extended selection; below the list, on demand, the content of the current document
// (or of its tasks) and the executives of the tasks given on it. From the register documents are
// added and edited through the incoming card's launcher (the commands stay disabled until it is
// registered), deleted after the server's checks, and counted.
//
// Three lists live in the window's data holder in a fixed order (documents, content, tasks) on
// one read-only transaction; the service query has a write transaction of its own that fails at
// once on a lock, for the journal checks, the cooperative tasks, the deletion and the counts. The
// content is re-read 150 ms after the last move of the row it follows, so that scrolling fast
// runs one statement, not one per row passed.
#include "documents/incoming/register/IncomingFilterBox.h"
#include "documents/incoming/register/IncomingRegisterQuery.h"
#include "framework/forms/DetailPanels.h"
#include "framework/grid/DBExtFwd.h"
#include "registers/JournalRegisterForm.h"
#include "registers/RegisterTaskFilter.h"
#include "tasks/registers/RegisterTaskStages.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QGroupBox;
class QMenu;
class QPushButton;
class QTextEdit;
class QTimer;
class QToolButton;
class QWidget;
class TIncomingRegisterPrintouts;
class TRoradozuroReportEngine;
class TIBQuery;
class TIncomeDocumentsFilter;

class TIncomingDocumentsAccForm : public TJournalRegisterForm, public TRegisterTaskFilter {
    Q_OBJECT
public:
    TIncomingDocumentsAccForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                              TDBFormFilter* openParams);
    ~TIncomingDocumentsAccForm() override;

    static QString DefaultTaskContentTemplate();
    static constexpr std::int32_t kDefaultContentType = 0x49;

    // The filter box, first of the members: the window's names of its controls refer to it.
    TIncomingFilterBox FilterPanel;

    // ---- Layout ----
    QWidget* DocumentsPanel = nullptr;
    QGroupBox*& FilterBox = FilterPanel.Box;
    QGroupBox* DocumentsBox = nullptr;
    TDBExtGrid* DocumentsGrid = nullptr;
    QWidget* DetailPanel = nullptr;
    QWidget* ContentPanel = nullptr;
    QGroupBox* ContentBox = nullptr;
    QTextEdit* ContentMemo = nullptr;
    QWidget* TasksPanel = nullptr;
    QGroupBox* TasksGroupBox = nullptr;
    TDBExtGrid* TasksGrid = nullptr;
    QPushButton* OriginalsButton = nullptr;
    QPushButton* AnswersButton = nullptr;
    QMenu* RoradozuroListPopupMenu = nullptr;
    QMenu* TasksListPopupMenu = nullptr;
    QMenu* ContentPopupMenu = nullptr;
    QTimer* ContentUpdateTimer = nullptr;

    // ---- Commands ----
    QAction* acDetailsView = nullptr;
    QAction* acTermFiltering = nullptr;
    QAction* acNumberFiltering = nullptr;
    QAction* acExecutionFiltering = nullptr;
    QAction* acCorrespondentFiltering = nullptr;
    QAction* acCorrDocFiltering = nullptr;
    QAction* acContentFiltering = nullptr;
    // The content choice, each by its bit (Tag) of ContentType.
    QAction* acDocContent = nullptr;
    QAction* acConsiderationResults = nullptr;
    QAction* acTasksContent = nullptr;
    QAction* acTCByDocument = nullptr;
    QAction* acTCByTask = nullptr;
    QAction* acByExternalTasks = nullptr;
    QAction* acBySelfTasks = nullptr;
    QAction* acByAbortedTasks = nullptr;
    QAction* acDescTasksOrder = nullptr;
    // The tasks: their course of execution, the change of stage (Tag 0 manager, 1 executive).
    QAction* acTaskStagesList = nullptr;
    QAction* acChaneStageAsManager = nullptr;
    QAction* acChaneStageAsExecutive = nullptr;
    QAction* acTaskDocuments = nullptr;
    QAction* acOriginals = nullptr;
    QAction* acTaskDocumentsII = nullptr;
    // The tasks register over the current document: any (Tag 0), own (1), external (2) tasks.
    QAction* acSelfTasks = nullptr;
    QAction* acExternalTasks = nullptr;
    QAction* acAllTasks = nullptr;
    QAction* acTaskContentTemplate = nullptr;

    // ---- State ----
    TIncomeDocumentsFilter* Filter = nullptr;   // the form's filters object
    QString& AdditionalJournals = Journals.List;
    QString TaskContentTemplate;
    std::int32_t ContentType = kDefaultContentType;
    TEXIBQuery* DocumentsQuery = nullptr;
    TEXIBQuery* ContentQuery = nullptr;
    TEXIBQuery* TasksQuery = nullptr;
    TEXIBQuery* ServiceQuery = nullptr;

    // ---- Hooks ----
    bool ValidateFilters(TDBFormFilter* filters) override;
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    // The document the user stands on (0 for none), which a new order of the list returns to.
    std::int32_t GetCurrentRecordId() override;
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2) override;
    bool IsExtendedFilterActive() override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void Activate() override;
    void Deactivate() override;
    bool ShowExtendedFilter() override;
    void ApplyFilters(TDBFormFilter* filters) override;

    // ---- Operations ----
    // Checks the journals against the database and writes the caption; a database error is
    // shown and the journals stay as they were.
    void RefreshJournals();
    // The move of the chosen documents into another journal.
    void ChangeDocumentsRegJournal();
    // Called with each report engine before it prints or previews (where to print, say).
    std::function<void(TRoradozuroReportEngine&)> OnPrepareReportEngine;
    // Called with each registration-control cards' dialog before it is shown.
    std::function<void(class TIncomingRegisterCardForm&)> OnCardsDialog;
    // Shows the transfer's report of several documents; empty: the read-only message window.
    std::function<void(const QString& text)> OnShowTransferReport;
    void SetDetailsVisible(bool show);
    // The choice of the content by one of the content actions.
    void ContentTypeChange(QAction* action);
    // The content of the followed row, read at once.
    void ContentUpdate();
    // After a move of the documents or the tasks list.
    void ContentAfterScroll(TIBQuery* dataSet);
    // The number of statements the content ran (each read opens one).
    int ContentReads() const { return contentReads_; }
    // The caption of the content box by ContentType's content kind.
    void UpdateContentCaption();
    // The enabled states of the task commands by the focused list and its row.
    void TaskActionsUpdate();
    // The one-line title of the current document ("type index від date, correspondent"); false
    // for an empty list or a database error (shown).
    bool GetRecordTitle(QString& title);
    // The originals of the current document, in a list of their own transactions.
    void acOriginalsExecute();
    // The title of the tasks list's current row ("official => executive від date"; the official
    // alone with omitExecutive); false for an empty list or a database error (shown).
    bool GetTaskTitle(QString& title, bool omitExecutive);
    // The executives' answers of the focused list's row: of its task part, of the whole task
    // (acTaskDocumentsII or a row without a part), or of the document.
    void ShowTaskDocuments(QAction* action);
    // A double click on a task row: the course of execution, or with Ctrl the task part's card
    // read-only (the register's write transaction ends without a change).
    void TasksGridDblClick(bool withCtrl);
    // The tasks register over the current document's tasks of the action's kind (its Tag).
    void ShowDocumentTasks(QAction* action);
    // The template of the tasks' content in the message editor.
    void EditTaskContentTemplate();
    // A tasks filter action toggled: its bit of TasksFilter follows, the lists are read again.
    void ChangeTasksFilter(QAction* action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool CloseQuery() override;
    TDBExtGrid* mainGrid() const override;
    TEXIBQuery* workQuery() const override;
    QList<QPushButton*> mainButtons() const override;
    TSearchButtons searchButtons() const override;
    std::unique_ptr<TBaseRegistryController> defaultTemplate(TBaseRegistryController& store) override;
    void readRegisterSettings(TBaseRegistryController& store) override;
    void writeRegisterSettings(std::uint8_t flags, TBaseRegistryController& store) override;
    void refreshJournals() override;
    void transferChosenDocuments() override;

private:
    void buildWindow();
    void buildMenus();
    void syncQueryState() const;
    bool runCooperativeTaskCreation(bool ofDocument);
    void updateRecordGroup(bool present);
    void deleteRecords();
    void editRecord(TDBActionClass actionClass);
    void showRecordActions();
    TEXIBQuery* followedList() const;
    // Whether the originals' module is installed: asked of the database when first needed.
    bool originalsModule();

    rz::tasks::TRegisterTaskList taskList() const;

    // The window's commands reach its tasks list and its tasks filter's commands.
    friend void BuildIncomingRegisterActions(TIncomingDocumentsAccForm& window);

    std::unique_ptr<IncomingRegisterQuery> query_;
    std::unique_ptr<TIncomingRegisterPrintouts> printouts_;
    QHash<const TDBExtGridColumn*, int> columnTags_;
    int contentReads_ = 0;
    bool ctrlDoubleClick_ = false;
    std::optional<bool> originalsModule_;
    // The details under the list and the tasks beside the content keep their extents while
    // hidden and until the window first lays them out.
    rz::forms::TDetailPanel details_{nullptr, nullptr};
    rz::forms::TDetailPanel tasksPane_{nullptr, nullptr};
};
