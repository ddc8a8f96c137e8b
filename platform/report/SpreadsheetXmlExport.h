#pragma once
// The Excel 2003 XML export (SpreadsheetML): the same grid as the .xlsx export, written as one
// XML document with a style per distinct look of a cell.
#include "platform/report/ReportExportFilter.h"

class TSpreadsheetXmlExportFilter : public TPageCollectingExportFilter {
    Q_OBJECT
public:
    explicit TSpreadsheetXmlExportFilter(QObject* owner = nullptr);

protected:
    void WriteDocument(const std::vector<TPreparedPage>& pages) override;
};
