#pragma once
// The base of the two handbook windows of records with a filter and a record strip: the
// handbook of geonyms and the data by categories. It holds what both have the same: the filter
// and list boxes, the record buttons, the window's generic, record and grid actions with their
// shortcuts, the list query and the work query that locks, reads and writes in a transaction of
// its own, ended with every action. Each heir lays out its own widgets, names its own texts and
// statements and adds the actions only it has.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"

#include <functional>

class QAction;
class QGroupBox;
class QPushButton;
class QToolButton;
class TIBQuery;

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
    TDBGSelRowsCountAction* acSelRowsCount = nullptr;
    QAction* acDataExport = nullptr;

    TEXIBQuery* ListQuery() const { return listQuery_; }
    TEXIBQuery* WorkQuery() const { return workQuery_; }

protected:
    // A button of the record strip, which Enter never presses.
    QPushButton* RecordButton(const char* name);
    // The add, duplicate, edit and delete actions with their keys.
    void CreateRecordActions();
    // The window's generic and record actions (refresh and clear with their images, the
    // settings, the record actions, the action log, the count, the main buttons, the grid's
    // activation, print and preview), bound to the window with its shortcuts.
    void CreateHandbookActions();
    // The column and sort managers and the selected rows' count of the list's grid.
    void CreateGridActions(TDBExtGrid* grid);
    // The generic actions both windows support.
    void SupportHandbookActions();
    // While an action runs the buttons start nothing: the record strip's (with the duplicate
    // button of a heir that has one) and the filter's find and clear image buttons. After it
    // they run their actions again, the strip's while it is shown.
    void ReleaseActionButtons(QToolButton* find, QToolButton* clear, QPushButton* duplicate = nullptr);
    void TakeActionButtonsBack(QToolButton* find, QToolButton* clear, bool stripShown,
                               QPushButton* duplicate = nullptr);
    // Whether the command is the records count and the filters let it run.
    bool CountRequested(TDBActionClass actionClass);
    // The records count: the statement (empty: nothing is counted) runs on the work query with
    // the parameters bind gives, its RESULT becomes the command's message and the work
    // transaction is committed; a database error rolls it back and is shown with the code.
    void CountRecords(TDBFCustomAction* action, const QString& text, std::int32_t errorCode,
                      const std::function<void(TIBQuery*)>& bind = {});
    // Runs a statement in the work transaction and commits it.
    void ExecWork(const QString& text);
    void commitWork();
    void rollbackWork();

    TEXIBQuery* listQuery_ = nullptr;
    TEXIBQuery* workQuery_ = nullptr;
};
