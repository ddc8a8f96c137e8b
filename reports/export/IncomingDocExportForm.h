#pragma once
// The incoming documents data export window (0xB016): the registration and execution periods,
// the extended selection of incoming documents and the 77 columns of documents, their tasks and
// executives' parts over the incoming documents statement.
#include "reports/export/DataExportForm.h"

#include <memory>

class TIncomingDataExportFilter;

namespace rz::exportdata {
class IncomingDocExportQuery;
}

class TIncomingDocExportForm : public TDataExportForm {
    Q_OBJECT
public:
    TIncomingDocExportForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                           TDBFormFilter* openParams);
    ~TIncomingDocExportForm() override;

    static constexpr std::int32_t kWindowCode = 0xB016;

    TIncomingDataExportFilter* ExportFilter = nullptr; // the form's filters, freed by the base
    TLazyEdit*& ExecutionStartEdit = SecondStartEdit;
    TLazyEdit*& ExecutionStopEdit = SecondStopEdit;
    QAction*& acExecutionFiltering = acSecondFiltering;

    rz::exportdata::IncomingDocExportQuery& Query();

protected:
    QString BuildStatement(const QString& fields, bool withOrder, bool applyFilters, bool allJoins,
                           const QString& extraCondition) override;
    std::uint32_t AnalysisJoinMask() override;
    std::uint32_t ColumnTag(const TDBExtGridColumn* column) const override;
    bool CopyOwnFilter(TDBFormFilter* params) override;
    bool RunExtendedFilter() override;
    bool ExtendedFilterActive() override;

private:
    std::unique_ptr<rz::exportdata::IncomingDocExportQuery> query_;
};
