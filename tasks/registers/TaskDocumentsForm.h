#pragma once
// The documents by tasks (window code wcTaskDocuments): for one task part, task, appeal
// question, appeal or incoming document, the answer documents of its tasks, version by
// version, with the content of the current one and the manager's resolution of its stage or
// the task's content; from it a manager changes the stage of the part behind a document. In
// its second mode it lists every document material of an appeal. Always modal, opened with a
// TTaskDocumentsFilter that the opener keeps: the window writes only its Changed mark.
//
// With the opener's transaction (the appeal card's) both lists read in it and a change of
// stage runs inside the savepoint "TaskStagesState"; without one the lists read in a
// read-only transaction and the change runs in the work query's own write transaction.
#include "tasks/registers/TaskDocumentListsForm.h"

class QLabel;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class EIBError;
class TDBExtGrid;
class TLazyComboBox;
class TTaskDocumentsFilter;

class TTaskDocumentsForm : public TTaskDocumentListsForm {
    Q_OBJECT
public:
    TTaskDocumentsForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                       TDBFormFilter* openParams);
    ~TTaskDocumentsForm() override;

    QWidget* DocumentsPanel = nullptr;
    QLabel* TypesLabel = nullptr;
    TLazyComboBox* TypesBox = nullptr;
    QLabel* WordingLabel = nullptr;
    TLazyComboBox* WordingBox = nullptr;
    QLabel* AuthorsLabel = nullptr;
    TLazyComboBox* AuthorsBox = nullptr;
    QLabel* StateLabel = nullptr;
    TLazyComboBox* StateBox = nullptr;
    QGroupBox* DocumentsBox = nullptr;
    TDBExtGrid* DocumentsGrid = nullptr;     // first mode only
    TDBExtGrid* AllDocumentsGrid = nullptr;  // second mode only
    TDBExtGrid* ActiveGrid = nullptr;
    QSplitter* Splitter = nullptr;
    QWidget* ContentsPanel = nullptr;
    QSplitter* TextSplitter = nullptr;       // first mode only
    QWidget* ContentPanel = nullptr;
    QGroupBox* DocContentBox = nullptr;
    QPlainTextEdit* ContentMemo = nullptr;
    QWidget* ManagerResolutionPanel = nullptr; // first mode only
    QGroupBox* ResolutionBox = nullptr;
    QPlainTextEdit* ResolutionMemo = nullptr;
    QMenu* DocumentsPopupMenu = nullptr;
    QMenu* ResolutionMenu = nullptr;

    QAction* acTaskResolution = nullptr;
    QAction* acLastManagerStageContent = nullptr;
    QAction* acChangeStageAsManager = nullptr;

    TTaskDocumentsFilter* Filter = nullptr;   // the window's own (the base form's filters object)
    std::int32_t AuxQueryIndex = -1;
    bool TaskDocumentsMode() const { return taskDocumentsMode_; }

    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override;
    bool ValidateFilters(TDBFormFilter* filters) override;
    void ApplyFilters(TDBFormFilter* filters) override;
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

    void UpdateActions() override;
    void acOriginalsExecute() override;
    void acChangeStateExecute(QAction* sender);
    void ChangeResolutionData(QAction* sender);
    void WordingBoxChange();
    void TextSplitterDblClick();
    // The condition of the change of stage over the current row, from its integer keys; empty
    // when the row has no document.
    QString ChangeStageCondition() const;

protected:
    QString SettingsName() const override;
    void PrepareCount(TIBQuery* query) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildActions();
    void buildDocumentsGrid();
    void buildAllDocumentsGrid();
    void showCurrentTexts();
    bool originalsJoined() const;
    TIBQuery* list() const;

    bool taskDocumentsMode_ = true;
};
