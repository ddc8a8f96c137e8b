#pragma once
// The appeals data export window (0xB00F): the registration and consideration periods, the
// extended selection of appeals and the 163 columns of appeals, their questions, tasks and
// executives' parts over the appeals statement.
#include "filters/Localfilters.h"
#include "reports/export/DataExportForm.h"
#include "reports/export/RoradozuroExportQuery.h"

class TRoradozuroExportForm : public TDataExportFormOf<TComplDataExportFilter, rz::exportdata::RoradozuroExportQuery> {
    Q_OBJECT
public:
    TRoradozuroExportForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                          TDBFormFilter* openParams);
    ~TRoradozuroExportForm() override;

    static constexpr std::int32_t kWindowCode = 0xB00F;

    TLazyEdit*& ConsiderationStartEdit = SecondStartEdit;
    TLazyEdit*& ConsiderationStopEdit = SecondStopEdit;
    QAction*& acConsiderationFiltering = acSecondFiltering;

protected:
    bool RunExtendedFilter() override;
};

namespace rz::exportdata {
// Registers the export windows with the dispatcher.
void RegisterExportWindows();
} // namespace rz::exportdata
