#pragma once
// The appeals data export window (0xB00F): the registration and consideration periods, the
// extended selection of appeals, the registration journals and the columns chosen from the
// catalogue fill its grid through one statement over the export views, which the window counts,
// writes to a file through the grid data export and analyses through the aggregate preview. It
// keeps its layout, its filter and its journals from one opening to the next.
#include "framework/forms/DBExtForm.h"
#include "reports/export/ExportRegJournals.h"

#include <QHash>

#include <cstdint>
#include <memory>

class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class TComplDataExportFilter;
class TDBExtGrid;
class TDBExtGridColumn;
class TDBFAdvFiltering;
class TDBFClearFilters;
class TDBFRecordsCount;
class TDBFRefreshRecords;
class TDBFRegJournals;
class TDBGColManagerAction;
class TDBGDataAggregateAction;
class TDBGDataExportAction;
class TDBGSortManagerAction;
class TEXIBQuery;
class TLazyEdit;

namespace rz::exportdata {
class RoradozuroExportQuery;
}

class TRoradozuroExportForm : public TDBExtForm {
    Q_OBJECT
public:
    TRoradozuroExportForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                          TDBFormFilter* openParams);
    ~TRoradozuroExportForm() override;

    static constexpr std::int32_t kWindowCode = 0xB00F;

    // The join mask the data analysis prepared; all joins of a statement built for it.
    std::uint32_t StoredJoinMask = 0;
    TComplDataExportFilter* ExportFilter = nullptr; // the form's filters, freed by the base
    rz::exportdata::TExportRegJournals Journals;

    QGroupBox* FilterBox = nullptr;
    QLabel* TermStartLabel = nullptr;
    TLazyEdit* TermStartEdit = nullptr;
    QLabel* TermStopLabel = nullptr;
    TLazyEdit* TermStopEdit = nullptr;
    QLabel* ConsiderationStartLabel = nullptr;
    TLazyEdit* ConsiderationStartEdit = nullptr;
    QLabel* ConsiderationStopLabel = nullptr;
    TLazyEdit* ConsiderationStopEdit = nullptr;
    QToolButton* FindButton = nullptr;
    QToolButton* ClearFilterButton = nullptr;
    QToolButton* AdvFilteringButton = nullptr;
    QToolButton* ColManagerButton = nullptr;
    QGroupBox* ExportBox = nullptr;
    TDBExtGrid* ExportGrid = nullptr;
    QPushButton* ExportButton = nullptr;
    QPushButton* AggregateButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QMenu* PopupMenu = nullptr;

    TDBFRecordsCount* acRecordsCount = nullptr;
    TDBFRefreshRecords* acRefreshRecords = nullptr;
    TDBFClearFilters* acClearFilters = nullptr;
    TDBFAdvFiltering* acAdvFiltering = nullptr;
    TDBGSortManagerAction* acSortManager = nullptr;
    TDBGColManagerAction* acColManager = nullptr;
    TDBGDataExportAction* acDataExport = nullptr;
    TDBGDataAggregateAction* acDataAggregate = nullptr;
    TDBFRegJournals* acRegJournals = nullptr;
    QAction* acClose = nullptr;
    QAction* acTermFiltering = nullptr;
    QAction* acConsiderationFiltering = nullptr;

    TEXIBQuery* ListQuery = nullptr; // the grid's rows
    TEXIBQuery* AuxQuery = nullptr;  // journals, template, count, group packs

    // The statement of the grid, the count, the export and the analysis.
    rz::exportdata::RoradozuroExportQuery& Query();

    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override;
    bool ValidateFilters(TDBFormFilter* filters) override;
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void BeforeAction() override;
    void AfterAction() override;
    void ClearFilters() override;
    void ShowFormTemplates() override;
    bool IsExtendedFilterActive() override;
    QString GetTemplatesName() override;
    QString GetSettingsPath(bool forSaving) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void LoadSettings(TBaseRegistryController* store) override;
    bool ShowExtendedFilter() override;
    void SetSettings(const TDBExtFormSettings& settings) override;
    void ApplyFilters(TDBFormFilter* filters) override;
    void SetShowMainButtons(bool show) override;
    void SaveSettingsAsTemplate() override;

    void SelectRegJournals();
    void ExportGridDataExport();
    void ExportGridDataAggregate();
    bool ExportGridColumnCanShowing(TDBExtGridColumn* column) const;

private:
    void buildWindow();
    void buildActions();
    bool checkDate(TLazyEdit* edit, double& date, bool silent);
    bool hasVisibleColumn() const;
    void refreshAdvFilteringButton();

    QHash<QString, std::uint32_t> tags_;
    std::unique_ptr<rz::exportdata::RoradozuroExportQuery> query_;
};

namespace rz::exportdata {
// Registers the appeals export window with the dispatcher.
void RegisterExportWindows();
} // namespace rz::exportdata
