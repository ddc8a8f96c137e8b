#pragma once
// The base of the two handbook windows of records with a filter and a record strip: the
// handbook of geonyms and the data by categories. It holds what both have the same: the filter
// and list boxes, the record buttons, the window's generic, record and grid actions with their
// shortcuts, the list query and the work query that locks, reads and writes in a transaction of
// its own, ended with every action. Each heir lays out its own widgets, names its own texts and
// statements and adds the actions only it has.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"

class QAction;
class QGroupBox;
class QPushButton;

class TRecordsHandbookForm : public TDBExtForm {
    Q_OBJECT
public:
    TRecordsHandbookForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, std::int32_t kind,
                         bool modal, TDBFormFilter* openParams);
    ~TRecordsHandbookForm() override;

    QGroupBox* FilterBox = nullptr;
    QGroupBox* ListBox = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* CloseButton = nullptr;

    QAction* acClose = nullptr;
    TDBFRefreshRecords* acRefreshRecords = nullptr;
    TDBFClearFilters* acClearFilters = nullptr;
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;
    TDBFAddRecord* acAddRecord = nullptr;
    TDBFDuplicateRecord* acDuplicateRecord = nullptr;
    TDBFEditRecord* acEditRecord = nullptr;
    TDBFDeleteRecord* acDeleteRecord = nullptr;
    TDBFRecordActionsList* acRecordActionsList = nullptr;
    TDBFRecordsCount* acRecordsCount = nullptr;
    TDBFMainButtonsState* acMainButtonsState = nullptr;
    TDBFActivateDataGrid* acActivateDataGrid = nullptr;
    TDBFPrint* acPrint = nullptr;
    TDBFPrintPreview* acPrintPreview = nullptr;
    TDBGColManagerAction* acColManager = nullptr;
    TDBGSortManagerAction* acSortManager = nullptr;
    QAction* acDataExport = nullptr;

    TEXIBQuery* ListQuery() const { return listQuery_; }
    TEXIBQuery* WorkQuery() const { return workQuery_; }

protected:
    // A button of the record strip, which Enter never presses.
    QPushButton* RecordButton(const char* name);
    // The add, duplicate, edit and delete actions with their keys.
    void CreateRecordActions();
    // The column and sort managers of the list's grid.
    void CreateGridActions(TDBExtGrid* grid);
    // The generic actions both windows support.
    void SupportHandbookActions();
    // Runs a statement in the work transaction and commits it.
    void ExecWork(const QString& text);
    void commitWork();
    void rollbackWork();

    TEXIBQuery* listQuery_ = nullptr;
    TEXIBQuery* workQuery_ = nullptr;
};
