#pragma once
// The window that lists the reports having parameters of their own (REPORTS_WITH_SETTINGS_VIEW)
// and opens the report-parameters editor (window 0xB00D) for the chosen one; the opening
// parameters of that editor are a TReportParamsSelectFilter.
#include "filters/Localfilters.h"
#include "reports/engine/ReportListForm.h"
#include "reports/engine/ReportListParts.h"

#include <QString>

class QPushButton;
class TEXIBQuery;

class TParamReportSettingsForm : public TReportListForm {
    Q_OBJECT
public:
    TParamReportSettingsForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                             TDBFormFilter* openParams);
    ~TParamReportSettingsForm() override;

    TReportListParts List;
    TDBExtGrid* ReportsGrid = nullptr;
    QPushButton* ParamsButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QAction* acParams = nullptr;
    QAction* acClose = nullptr;

    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;

    void acParamsExecute();

private:
    TEXIBQuery* listQuery_ = nullptr;
};
