#pragma once
// The course of execution of one task or task part (window code wcTaskStagesList): the stages
// the task went through and the documents of the current stage. From it the last stage is
// removed or edited, the stage is changed as executive or as manager, the originals of a
// document are opened and the export mark of the last stage is taken off. Opened modally by
// the registers and cards that list tasks, with a TTaskStagesFilter that the opener keeps and
// reads back (its Changed mark); without one the window does not open.
//
// With a transaction of its own the window reads in a read-only transaction and writes only in
// the one of its work query; in the opener's transaction it never commits nor rolls back.
// Every removal and change of stage begins with the lock of the task; the server decides the
// removal again (the delete trigger of TASK_STAGES), so a stage added meanwhile is never lost.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"
#include "shell/Taskstagesmap.h"

class QAction;
class QGroupBox;
class QMenu;
class QPushButton;
class QSplitter;
class QTimer;
class QWidget;
class TTaskStageData;
class EIBError;
class TTaskStagesFilter;

// Statement kinds of the window beyond the stages list (qkList) and its row refresh.
inline constexpr TQueryKind qkTaskStageDocuments{TQueryOperation::List, 1};
inline constexpr TQueryKind qkTaskStageDelete{TQueryOperation::Delete};

class TTaskStagesListForm : public TDBExtForm {
    Q_OBJECT
public:
    // The opening parameters must be a TTaskStagesFilter; without one the creation raises.
    TTaskStagesListForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                        TDBFormFilter* openParams);
    ~TTaskStagesListForm() override;

    QWidget* MainPanel = nullptr;
    QWidget* StagesPanel = nullptr;
    QGroupBox* StagesBox = nullptr;
    TDBExtGrid* StagesGrid = nullptr;
    QSplitter* Splitter = nullptr;
    QWidget* DocumentsPanel = nullptr;
    QGroupBox* DocumentsBox = nullptr;
    TDBExtGrid* DocumentsGrid = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QMenu* StagesPopupMenu = nullptr;
    QMenu* ChangeStageMenu = nullptr;
    QMenu* DocumentsPopupMenu = nullptr;

    TDBFRecordsCount* acRecordsCount = nullptr;
    TDBFActivateDataGrid* acActivateDataGrid = nullptr;
    TDBFRefreshRecords* acRefreshRecords = nullptr;
    TDBFEditRecord* acEditRecord = nullptr;
    TDBFDeleteRecord* acDeleteRecord = nullptr;
    TDBFRecordActionsList* acRecordActionsList = nullptr;
    TDBGSortAction* acSort = nullptr;
    TDBGVisibleAction* acVisible = nullptr;
    QAction* acClose = nullptr;
    TDBGSelRowsCountAction* acSelRowsCount = nullptr;
    TDBGColManagerAction* acColManager = nullptr;
    TDBGSortManagerAction* acSortManager = nullptr;
    QAction* acChangeStageAsExecutive = nullptr;
    QAction* acChangeStageAsManager = nullptr;
    QAction* acOriginals = nullptr;
    QAction* acResetExportState = nullptr;
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;
    TDBFMainButtonsState* acMainButtonsState = nullptr;

    TTaskStagesFilter* TaskFilter = nullptr;   // not owned
    TEXIBQuery* WorkQuery = nullptr;
    bool OwnTransaction = false;
    bool OriginalsAvailable = false;

    TEXIBQuery* StagesQuery() const { return stagesQuery_; }
    TEXIBQuery* DocumentsQuery() const { return documentsQuery_; }

    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void BeforeAction() override;
    void AfterAction() override;
    void SetShowMainButtons(bool show) override;
    QString GetSettingsPath(bool forSaving) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

    // Locks the task of the current stage in the work query's transaction: true when locked.
    // A task that is gone is told and answers false (the own transaction rolled back unless
    // keep is set). A lock conflict raises EIBError to the caller.
    bool LockTask(bool keep);
    // After every move of the stages list: whether the current stage may be removed; the
    // documents of the new stage follow after a short delay.
    void StagesAfterScroll();
    // The documents of the current stage, at once (what the delay would do later).
    void RefreshDocuments();
    // Whether the current stage may be removed by the rules of the list.
    bool CurrentStageRemovable() const;

    // The enabling of the window's own actions for the current state.
    void UpdateActions();

    void acChangeStateExecute(QAction* sender);
    void acOriginalsExecute();
    void acResetExportStateExecute();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildActions();
    void readTaskHeader();
    void completeCaption();
    void deleteStage();
    void editStage();
    void showRecordActions();
    TTaskStagesMap performerMap(bool asExecutive) const;
    TIBTransaction* editorTransaction() const;
    bool documentsFocused() const;
    // The journal, task and part of the window's own task, for a first stage of a task without one.
    void fillWindowTaskKeys(TTaskStageData& data);

    TEXIBQuery* stagesQuery_ = nullptr;
    TEXIBQuery* documentsQuery_ = nullptr;
    QTimer* detailTimer_ = nullptr;
    bool limited_ = false;      // opened read-only: the removal and the change of stage are not laid out
};
