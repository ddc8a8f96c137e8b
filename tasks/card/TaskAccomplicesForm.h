#pragma once
// The co-executors window: the modal list of a task's executives other than the one the caller
// stands on, with their class and type, term, current stage, guilt and originals marks. From a
// row the user opens that executive's stage history. The window changes no data; it reads in the
// caller's transaction (seeing its uncommitted work) or in a read-only one of its own. Opened
// only by its window code, with a TTaskStagesFilter: the task as the key of its values, the
// caller's task part as its own key, value 0 the task date, 2 the manager, 5 the caller's
// executive.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"

class QAction;
class QGroupBox;
class QMenu;
class QPushButton;
class TTaskStagesFilter;

class TTaskAccomplicesForm : public TDBExtForm {
    Q_OBJECT
public:
    TTaskAccomplicesForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                         TDBFormFilter* openParams);
    ~TTaskAccomplicesForm() override;

    TTaskStagesFilter* TaskFilter = nullptr;
    bool OwnTransaction = false;

    QWidget* MainPanel = nullptr;
    QGroupBox* AccomplicesGroupBox = nullptr;
    TDBExtGrid* AccomplicesGrid = nullptr;
    QPushButton* TaskStagesButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QMenu* PopupMenu = nullptr;

    QAction* acTaskStagesList = nullptr;
    QAction* acClose = nullptr;
    TDBFRefreshRecords* acRefreshRecords = nullptr;
    TDBFRecordsCount* acRecordsCount = nullptr;
    TDBFRecordActionsList* acRecordActionsList = nullptr;
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;
    TDBFMainButtonsState* acMainButtonsState = nullptr;
    TDBFActivateDataGrid* acActivateDataGrid = nullptr;
    TDBGSortManagerAction* acSortManager = nullptr;
    TDBGColManagerAction* acColManager = nullptr;
    TDBGSortAction* acSort = nullptr;
    TDBGVisibleAction* acVisible = nullptr;

    TIBQuery* ListQuery() const;
    // The originals' document type, from the column's "TaskDocumentType": an integer, else 1.
    int OriginalsDocumentType() const;
    // The hint of a cell: the grid's own, and on the stage column the stage's text below it.
    QString CellHint(int row, int column, int* timeout = nullptr) const;

    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2) override;
    QString GetSettingsPath(bool forSaving) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void SetShowMainButtons(bool show) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildActions();
    void showTaskStages();
    void showRecordActions();

    TEXIBQuery* listQuery_ = nullptr;
    TEXIBQuery* countQuery_ = nullptr;
};
