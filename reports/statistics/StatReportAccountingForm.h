#pragma once
// The register of the statistical reports that accountable organisations hand in to the current
// department (window 0xB004): the reports by the filter and, below them when shown, the strings
// of the current one. It deletes the chosen reports, counts either list, and prints or previews
// the current report by its kind's functions for its own organisation, year and period, logging
// each report actually printed. Adding and editing open the report's card in the register's work
// transaction, which the register commits after the card's OK and rolls back otherwise; a
// report is locked for its edit and a report held by another user gives the lock message. A
// report handed in as a ".csr" file is imported into the department in the work transaction.
// Either list is analysed and the reports exported once those windows are there; the row of main
// buttons, the strings' height and whether they show are kept with the window's settings.
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DetailPanels.h"
#include "framework/grid/DBExtFwd.h"
#include "reports/engine/ReportListParts.h"

#include <functional>
#include <memory>

class QPushButton;
class QSplitter;
class TLookUpEdit;
class TRegistredStatReportsFilter;
class TRoradozuroReportEngine;

class TStatReportAccountingForm : public TDBExtForm {
    Q_OBJECT
public:
    TStatReportAccountingForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                              TDBFormFilter* openParams);
    ~TStatReportAccountingForm() override;

    TLazyEdit* TermStartEdit = nullptr;
    TLazyEdit* TermStopEdit = nullptr;
    TLookUpEdit* OrganisationEdit = nullptr;
    TLookUpEdit* ReportNameEdit = nullptr;
    TLazyEdit* YearEdit = nullptr;
    TLazyComboBox* PeriodBox = nullptr;
    TReportListParts Reports;
    TReportListParts Strings;
    TDBExtGrid* StatReportsGrid = nullptr;
    TDBExtGrid* StatReportStringsGrid = nullptr;
    QSplitter* Splitter = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* ImportButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QPushButton* FindButton = nullptr;
    QPushButton* ClearFilterButton = nullptr;
    QAction* acReportStringsView = nullptr;
    QAction* acImport = nullptr;
    QAction* acUserActionsSelector = nullptr;
    QAction* acSelectDepartment = nullptr;
    QAction* acClose = nullptr;
    TDBFCustomAction* acAddRecord = nullptr;
    TDBFCustomAction* acEditRecord = nullptr;
    TDBFCustomAction* acDeleteRecord = nullptr;
    TDBFCustomAction* acPrint = nullptr;
    TDBFCustomAction* acPrintPreview = nullptr;
    TDBFCustomAction* acRecordActionsList = nullptr;
    TDBFClearFilters* acClearFilters = nullptr;
    TDBGActions* acSelRowsCount = nullptr;
    TDBGDataExportAction* acDataExport = nullptr;       // enabled while the data export is there
    TDBGDataAggregateAction* acDataAggregate = nullptr; // enabled while the data analysis is there
    TRegistredStatReportsFilter* Filter = nullptr;   // also the window's filters object, which frees it
    std::int32_t Department = 0;
    QString DepartmentName;
    int PeriodListKind = 7;
    bool Printed = false;
    // Called with the engine once the template is loaded (where to print, say); may be empty.
    std::function<void(TRoradozuroReportEngine&)> OnPrepareReportEngine;

    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override;
    bool ValidateFilters(TDBFormFilter* filters) override;
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    QString GetSettingsPath(bool forSaving) override;
    QString GetTemplatesName() override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    bool LockSelectedRecords() override;
    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void ApplyFilters(TDBFormFilter* filters) override;
    void DoClose(TCloseAction& action) override;
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;
    void SetShowMainButtons(bool show) override;
    void BeforeAction() override;
    void AfterAction() override;
    void ShowFormTemplates() override;
    void SaveSettingsAsTemplate() override;

    void FillPeriodFilterList();
    // Registers the report of the file; false (with the reason shown) when it is not registered.
    bool ImportReport(const QString& path);
    void ShowReportStrings(bool show);
    TIBTransaction* WorkTransaction() const;

    void setVisible(bool visible) override;

private:
    bool stringsFocused() const;
    void chooseDepartment();
    void editReport(bool adding);

    TEXIBQuery* reports_ = nullptr;
    TEXIBQuery* strings_ = nullptr;
    TEXIBQuery* work_ = nullptr;
    rz::forms::TDetailPanel stringsPanel_{nullptr, nullptr};
    bool placed_ = false;   // the strings took their height at the first showing
};
