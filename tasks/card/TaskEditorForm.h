#pragma once
// The task card: the modal editor of one task given on an appeal question or an incoming
// document, opened only through ShowTaskEditor. It shows the task's header (type, manager, date
// and time, what becomes of the previous tasks), its executives with the content, its grounds
// (links to base and previous tasks), its linked documents, the next-tasks parameters and the
// additional properties.
//
// Everything the card writes goes into the caller's transaction at once: the task is inserted
// as soon as a list needs its identifier, the executives and the removal of links are written
// by their actions, and the task is stored again with its final values when the card is
// accepted. The card never commits nor rolls back; the caller does, when it is itself accepted
// or cancelled.
//
// Before any record action, on leaving the next-tasks sheet, when generation of next tasks is
// switched on and at acceptance, the task is checked in up to five stages (CheckTask): the
// header, the task stored, the executives with the content, grounds and terms, the next-tasks
// parameters and the additional properties. A failed check tells why and shows the control to
// correct.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"

#include <array>
#include <memory>

class QAction;
class TTaskCardLists;
class TTaskCardPanels;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
class EIBError;
class TLookUpEdit;
class TNextTasksParamsFrame;
class TAddPropertiesEditFrame;
class TResolutionTemplates;
class TTaskData;
class TVariantLookUpData;

// The window code under which the card and its companions report database errors.
inline constexpr std::int32_t TaskEditorWindowCode = 0xB01D;

// The date bounds of the documents a task is given on; 0 is no date.
enum TContextDateBound {
    cdbMinFirstOfficialDate,
    cdbMaxFirstOfficialDate,
    cdbMinDesiredConsDate,
    cdbMaxDesiredConsDate,
    cdbMinDocDate,
    cdbMaxDocDate,
};

class TTaskEditorForm : public TDBExtForm {
    Q_OBJECT
    // The checks work on the card's task, statements and controls.
    friend class TTaskCardChecks;
    // So do the commands of its lists.
    friend class TTaskCardLists;

public:
    // The sheets' Tags.
    enum TSheetTag { ExecutivesTag, GroundsTag, DocumentsTag, NextTasksTag, AddPropertiesTag };
    // The kinds of the card's writing statements in BuildQueryText's numbering.
    static constexpr std::int32_t ExecutiveInsertKind = 0x40000;
    static constexpr std::int32_t ExecutiveUpdateKind = 0x80000;
    static constexpr std::int32_t ExecutivesDeleteKind = 0x100000;
    static constexpr std::int32_t GroundsDeleteKind = 0x100001;
    static constexpr std::int32_t DocumentLinksDeleteKind = 0x100002;

    TTaskEditorForm(TTaskData& task, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction);
    ~TTaskEditorForm() override;
    // The task could not be read: its database error was told, and the card is not to be shown.
    bool Refused() const { return refused_; }

    // The header.
    QGroupBox* TaskGroupBox = nullptr;
    QLabel* TypeLabel = nullptr;
    TLazyComboBox* TypeBox = nullptr;
    QLabel* AuthorLabel = nullptr;
    TLookUpEdit* AuthorEdit = nullptr;
    QLabel* TaskDateLabel = nullptr;
    TLazyEdit* TaskDateEdit = nullptr;
    TLazyEdit* TaskTimeEdit = nullptr;
    QLabel* ChangePreviousTaskStageLabel = nullptr;
    TLazyComboBox* ChangePreviousTasksStageBox = nullptr;
    // The sheets, by their Tag: 0 executives, 1 grounds, 2 documents; then next tasks and the
    // additional properties.
    QTabWidget* PageControl = nullptr;
    QWidget* ExecutivesSheet = nullptr;
    QWidget* GroundsSheet = nullptr;
    QWidget* DocumentsSheet = nullptr;
    QWidget* NextTasksScheduleSheet = nullptr;
    QWidget* AddPropertiesSheet = nullptr;
    QWidget* AddPropertiesBox = nullptr;
    TAddPropertiesEditFrame* AddPropertiesFrame = nullptr;
    TDBExtGrid* ExecutivesGrid = nullptr;
    TDBExtGrid* ParentTasksGrid = nullptr;
    TDBExtGrid* DocumentsGrid = nullptr;
    QWidget* MainContentPanel = nullptr;
    QWidget* ParentContentPanel = nullptr;
    QWidget* LinkedDocContentPanel = nullptr;
    TLazyMemo* TaskContentMemo = nullptr;
    TLazyMemo* ParentTaskContentMemo = nullptr;
    TLazyMemo* LinkedDocContentMemo = nullptr;
    TNextTasksParamsFrame* NextTasksFrame = nullptr;
    QPushButton* AddButton_I = nullptr;
    QPushButton* EditButton_I = nullptr;
    QPushButton* DeleteButton_I = nullptr;
    QPushButton* AddButton_II = nullptr;
    QPushButton* DeleteButton_II = nullptr;
    QPushButton* AddButton_III = nullptr;
    QPushButton* DeleteButton_III = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    QAction* acExecutives = nullptr;
    QAction* acAdjustment = nullptr;
    QAction* acDocuments = nullptr;
    QAction* acNextTasksParams = nullptr;
    QAction* acAddProperties = nullptr;
    QAction* acAddTaskLink = nullptr;
    QAction* acDeleteTaskLink = nullptr;
    QAction* acAddDocLink = nullptr;
    QAction* acDeleteDocLink = nullptr;
    QAction* acResolution = nullptr;
    QAction* acResolutionTemplate = nullptr;
    // acInsExecutive_1 ... acInsExecutive_0, by the number of the executive they take.
    std::array<QAction*, 10> acInsExecutive{};
    TDBFAddRecord* acAddRecord = nullptr;
    TDBFEditRecord* acEditRecord = nullptr;
    TDBFDeleteRecord* acDeleteRecord = nullptr;
    TDBFDuplicateRecord* acDuplicateRecord = nullptr;
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;
    TDBFRecordsCount* acRecordsCount = nullptr;
    TDBFRecordActionsList* acRecordActionsList = nullptr;
    TDBFRefreshRecords* acRefreshRecords = nullptr;
    TDBFActivateDataGrid* acActivateDataGrid = nullptr;
    TDBGColManagerAction* acColManager = nullptr;
    TDBGSortManagerAction* acSortManager = nullptr;

    std::array<TDateTime, 6> ContextDateBounds{};
    bool ContextDocumentGiven = false;

    TTaskData& Task() const { return task_; }
    // The query of a list sheet (0-2) and the query of single statements.
    TEXIBQuery* ListQuery(int sheet) const { return listQueries_[std::size_t(sheet)]; }
    TEXIBQuery* WorkQuery() const { return workQuery_; }
    TDBExtGrid* ListGrid(int sheet) const;
    // The Tag of the active sheet: 0-2 the lists, 3 next tasks, 4 the additional properties.
    int ActiveSheetTag() const;

    // The stages 1-5 of the checks: stage k runs when it is the stage asked for, or when only is
    // clear and k is not above it. True when every stage that ran passed.
    bool CheckTask(int stage, bool only);
    // Inserts the task unless it has its identifier; false when the header check failed.
    bool StoreNewTask(bool skipCheck);
    // Whether the manager may give this task; an empty manager may.
    bool TestTaskOfficial(const TVariantLookUpData& manager);
    // The read-only, enabled and colour state of the header and of the next-tasks sheet.
    void UpdateControlStates();
    // The date bounds again from the task's linked documents other than the context one.
    void RecomputeContextDateBounds();
    void TypeBoxChange();
    void ChangePreviousTasksStageBoxChange();
    // The lookup of the officials that may manage the task, for the manager edit; none while
    // the date or the time is wrong.
    QString OfficialsCondition() const;
    bool AuthorLookUpAllowed();

    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2) override;
    void BeforeAction() override;
    void AfterAction() override;
    QString GetSettingsPath(bool forSaving) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void SetSettings(const TDBExtFormSettings& settings) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

protected:
    bool CloseQuery() override;
    // The user's ways off the next-tasks sheet (its tabs, by mouse, wheel or keys) ask its check
    // first; Enter on a filled executives list goes on to the task's content.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool checkTaskDate();
    bool checkTaskTime();
    void buildWindow();
    void buildColumns();
    void buildActions();
    // The stored task, or the server's time for a new one; false after a database error, told.
    bool readTask();
    void loadTask();
    void readServerTime();
    void showHeader();
    void applyBounds(TIBQuery& row);
    void showCurrentContents();
    void insertExecutiveOfficial(int n);
    void refreshSheet(int tag, const Variant& key);
    // A statement of the work query that reads one integer ("RESULT" and the like).
    int workCount(const QString& sql, const QString& field, const std::function<void(TIBQuery&)>& params);
    // Reads report under the card's code, the writes of the task and its lists under the code of
    // the card's write.
    void reportDatabaseError(const EIBError& error, bool write = false);
    void showRecordActions();
    bool storeOnAccept();
    void showGrounds();

    TTaskData& task_;
    std::array<TEXIBQuery*, 3> listQueries_{};
    TEXIBQuery* workQuery_ = nullptr;
    std::unique_ptr<TTaskCardLists> lists_;
    std::unique_ptr<TTaskCardPanels> panels_;
    TResolutionTemplates* templates_ = nullptr;
    bool constructing_ = true;
    bool checkingLeave_ = false;
    bool refused_ = false;
};
