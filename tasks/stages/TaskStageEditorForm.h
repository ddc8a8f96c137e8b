#pragma once
// The stage editor: the modal dialog in which a user moves one task part, a whole task or a
// batch of them to another stage, as their executive or as their manager, or opens a stored
// stage to edit or view it. It offers the stages the prepared change permits, the new term
// only to a manager and only for the stages whose move may change it, and lists the answer
// documents of the stage, which may be added, edited and removed from it.
//
// Everything it writes goes into the caller's transaction inside its savepoint
// "InsTaskStage", set before the first write: the stage rows (one per part, written as soon as
// an answer needs their identifiers, rewritten with the final entries at acceptance), the
// answers and their links. Acceptance releases the savepoint; any other way of closing rolls
// back to it, so nothing of the dialog remains. Committing is the caller's business.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"
#include "tasks/stages/Taskstagestore.h"

#include <array>
#include <memory>

class QAction;
class QMenu;
class QGroupBox;
class QPushButton;
class TTaskDocumentData;
class TTaskStageData;

class TTaskStageEditorForm : public TDBExtForm {
    Q_OBJECT
public:
    TTaskStageEditorForm(TTaskStageData& data, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction);
    ~TTaskStageEditorForm() override;

    QGroupBox* AnswerBox = nullptr;
    TLazyEdit* StageDateEdit = nullptr;
    TLazyEdit* StageTimeEdit = nullptr;
    TLazyComboBox* StageBox = nullptr;
    TLazyEdit* ExecuteDateEdit = nullptr;
    TLazyEdit* ExecuteTimeEdit = nullptr;
    TLazyMemo* ResolutionMemo = nullptr;
    QGroupBox* DocumentsGroupBox = nullptr;
    TDBExtGrid* DocumentsGrid = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

    TDBFAddRecord* acAddRecord = nullptr;
    TDBFEditRecord* acEditRecord = nullptr;
    TDBFDeleteRecord* acDeleteRecord = nullptr;
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;
    TDBFRecordsCount* acRecordsCount = nullptr;
    TDBFActivateDataGrid* acActivateDataGrid = nullptr;
    TDBFRefreshRecords* acRefreshRecords = nullptr;
    TDBFRecordActionsList* acRecordActionsList = nullptr;
    TDBGColManagerAction* acColManager = nullptr;
    TDBGSortManagerAction* acSortManager = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    QAction* acOriginals = nullptr;
    QAction* acAddLinkToSelf = nullptr;
    QAction* acAddLinkToChild = nullptr;
    // "Додати посилання" of the documents' menu, holding the two link commands.
    QMenu* LinksMenu = nullptr;

    static const QString StageSavepoint;      // "InsTaskStage"
    static const QString DocumentsSavepoint;  // "InsTaskStageDocs", around one added answer

    // The stage type each item of the stage box stands for, and each stage's item; -1: none.
    const std::array<std::int32_t, 7>& ItemStageTypes() const { return itemStageTypes_; }
    const std::array<std::int32_t, 7>& StageTypeItems() const { return stageTypeItems_; }
    bool OriginalsAvailable() const { return originalsAvailable_; }
    bool StageSavepointSet() const { return store_->SavepointSet(); }

    // Checks the entries in their order and stores the stage rows unless stored: step 2 before an
    // answer is added or linked, step 3 at acceptance, which also wants the result documents the
    // parts demand. False after the first refusal's message.
    bool CheckAndStore(int step);
    bool StoreStage();
    bool SetSavepointOnce();
    void FillStageBox();
    void SelectStage(std::int32_t stageType);
    void UpdateControls();

    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void BeforeAction() override;
    QString GetSettingsPath(bool forSaving) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void AfterAction() override;
    void SetSettings(const TDBExtFormSettings& settings) override;
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2) override;

protected:
    bool CloseQuery() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildDocumentsGrid();
    void readServerTime();
    void showDate(TLazyEdit* dateEdit, TLazyEdit* timeEdit, TDateTime value);
    std::int32_t selectedStageType() const;
    bool checkEntries(int step);
    // The final write of a new change at acceptance, and the rewrite of an existing stage.
    bool writeNewStage();
    bool updateStoredStage();
    void dropStage();
    // The statements of the answers, with the document's values where they take them.
    void setDocumentParams(TIBQuery* query, TQueryKind kind, const TTaskDocumentData* document);
    void offerAnswerActions(bool listed);
    void addAnswer();
    // Opens the registry of task documents in link mode for the own documents or those of the
    // subordinate tasks; the links it writes are listed again.
    void addLinkTo(QAction* sender);
    void editAnswer();
    void deleteAnswers();
    // The originals of the current answer document, in the stage's transaction under its savepoint.
    void openOriginals();
    void showActionsLog();
    void rollbackDocuments();

    TTaskStageData& data_;
    std::array<std::int32_t, 7> itemStageTypes_{};
    std::array<std::int32_t, 7> stageTypeItems_{};
    bool originalsAvailable_ = false;
    TEXIBQuery* listQuery_ = nullptr;
    TEXIBQuery* WorkQuery = nullptr;
    std::unique_ptr<TTaskStageStore> store_;
};
