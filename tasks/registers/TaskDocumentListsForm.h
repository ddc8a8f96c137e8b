#pragma once
// The base of the two windows over task documents: the documents by tasks and the registry of
// task documents. It holds what both have the same: the filter box with its find and clear
// buttons, the originals and close buttons of the main strip, the window's generic actions, the
// service query of the record actions with its transaction, the originals module's presence, the
// binding of the filter buttons around every generic action, the main list's query, the records
// count and the settings path by the window's mode. Each heir builds its own widgets into these
// members and keeps its own lists, statements and settings.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"

class QAction;
class QGroupBox;
class QPushButton;
class QWidget;
class ResourceString;

class TTaskDocumentListsForm : public TDBExtForm {
    Q_OBJECT
public:
    // Notes the opener's transaction (none: the window writes in its own) and whether the
    // originals module of the database is the one this client reads.
    TTaskDocumentListsForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                           TDBFormFilter* openParams, std::int32_t windowCode);
    ~TTaskDocumentListsForm() override;

    QWidget* MainPanel = nullptr;
    QGroupBox* FilterBox = nullptr;
    QPushButton* FindButton = nullptr;
    QPushButton* ClearFilterButton = nullptr;
    QPushButton* OriginalsButton = nullptr;
    QPushButton* CloseButton = nullptr;

    QAction* acOriginals = nullptr;
    QAction* acClose = nullptr;
    TDBFRefreshRecords* acRefreshRecords = nullptr;
    TDBFClearFilters* acClearFilters = nullptr;
    TDBFRecordsCount* acRecordsCount = nullptr;
    TDBFRecordActionsList* acRecordActionsList = nullptr;
    TDBFActivateDataGrid* acActivateDataGrid = nullptr;
    TDBGSelRowsCountAction* acSelRowsCount = nullptr;
    TDBGSortManagerAction* acSortManager = nullptr;
    TDBGColManagerAction* acColManager = nullptr;
    TDBGDataExportAction* acDataExport = nullptr;
    TDBGDataAggregateAction* acDataAggregate = nullptr;
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;

    TEXIBQuery* AuxQuery = nullptr;
    bool OwnTransaction = false;
    bool OriginalsModulePresent = false;
    // The window's code in the messages of its database errors.
    const std::int32_t WindowCode;

    // The main list of the window; none without a database.
    TEXIBQuery* ListQuery() const { return listQuery_; }

    QString GetSettingsPath(bool forSaving) override;
    // The records count of the list the heir names (PrepareCount), in the service query.
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void BeforeAction() override;
    void AfterAction() override;
    void SetShowMainButtons(bool show) override;

    // The enabling of the window's own actions for the current row.
    virtual void UpdateActions() = 0;
    // The originals of the current document ("Оригінали", F12 or Ctrl+O).
    virtual void acOriginalsExecute() = 0;

protected:
    // The design pixels of the main buttons' row, which hiding them gives back.
    static constexpr int kMainButtonsStrip = 31;
    // The main list's query, shown in grid until the window goes.
    TEXIBQuery* AddListQuery(TDBExtGrid* grid);
    // The name the window's settings are kept under in its present mode.
    virtual QString SettingsName() const = 0;
    // The statement of the count and its parameters, into the service query.
    virtual void PrepareCount(TIBQuery* query) = 0;
    // The service query of the record actions and stage changes, in the opener's transaction or
    // the window's own write transaction; answers its place among the data module's queries.
    int AddAuxQuery();
    // The generic actions both windows support.
    void SupportListActions();
    // The commands of the main strip's buttons, bound to them: the originals, disabled until the
    // heir enables them for a row, and the close (Esc), with the heir's hint.
    void AddMainStripActions(const ResourceString& closeHint);
    // The heir's own buttons of the main strip, shown and hidden with the others.
    virtual void ShowOwnMainButtons(bool show);

private:
    TEXIBQuery* listQuery_ = nullptr;
    TDBExtGrid* listGrid_ = nullptr;
};
