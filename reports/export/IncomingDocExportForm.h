#pragma once
// The incoming documents data export window (0xB016): the registration and execution periods,
// the extended selection of incoming documents and the 77 columns of documents, their tasks and
// executives' parts over the incoming documents statement.
#include "filters/Localfilters.h"
#include "reports/export/DataExportForm.h"
#include "reports/export/IncomingDocExportQuery.h"

class TIncomingDocExportForm
    : public TDataExportFormOf<TIncomingDataExportFilter, rz::exportdata::IncomingDocExportQuery> {
    Q_OBJECT
public:
    TIncomingDocExportForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                           TDBFormFilter* openParams);
    ~TIncomingDocExportForm() override;

    static constexpr std::int32_t kWindowCode = 0xB016;

    TLazyEdit*& ExecutionStartEdit = SecondStartEdit;
    TLazyEdit*& ExecutionStopEdit = SecondStopEdit;
    QAction*& acExecutionFiltering = acSecondFiltering;

protected:
    bool RunExtendedFilter() override;
};
