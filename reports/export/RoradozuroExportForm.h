#pragma once
// The appeals data export window (0xB00F): the registration and consideration periods, the
// extended selection of appeals and the 163 columns of appeals, their questions, tasks and
// executives' parts over the appeals statement.
#include "reports/export/DataExportForm.h"

#include <memory>

class TComplDataExportFilter;

namespace rz::exportdata {
class RoradozuroExportQuery;
}

class TRoradozuroExportForm : public TDataExportForm {
    Q_OBJECT
public:
    TRoradozuroExportForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                          TDBFormFilter* openParams);
    ~TRoradozuroExportForm() override;

    static constexpr std::int32_t kWindowCode = 0xB00F;

    TComplDataExportFilter* ExportFilter = nullptr; // the form's filters, freed by the base
    TLazyEdit*& ConsiderationStartEdit = SecondStartEdit;
    TLazyEdit*& ConsiderationStopEdit = SecondStopEdit;
    QAction*& acConsiderationFiltering = acSecondFiltering;

    // The statement of the grid, the count, the export and the analysis.
    rz::exportdata::RoradozuroExportQuery& Query();

protected:
    QString BuildStatement(const QString& fields, bool withOrder, bool applyFilters, bool allJoins,
                           const QString& extraCondition) override;
    std::uint32_t AnalysisJoinMask() override;
    std::uint32_t ColumnTag(const TDBExtGridColumn* column) const override;
    bool CopyOwnFilter(TDBFormFilter* params) override;
    bool RunExtendedFilter() override;
    bool ExtendedFilterActive() override;

private:
    std::unique_ptr<rz::exportdata::RoradozuroExportQuery> query_;
};

namespace rz::exportdata {
// Registers the export windows with the dispatcher.
void RegisterExportWindows();
} // namespace rz::exportdata
