#pragma once
// The spreadsheet export (.xlsx): the exported pages one below the other on one sheet, laid
// out as a grid (ReportTableLayout): each text a cell, merged over the columns and rows it
// covers, with its font, alignment, frame lines and fill; texts that are plain numbers become
// numbers. A page break stands before every page but the first.
#include "platform/report/ReportExportFilter.h"

class TXlsxExportFilter : public TPageCollectingExportFilter {
    Q_OBJECT
public:
    explicit TXlsxExportFilter(QObject* owner = nullptr);

protected:
    void WriteDocument(const std::vector<TPreparedPage>& pages) override;
};

namespace rzreport {
// A text that is a plain decimal number ("12", "-3,5", "0.25"), and its value.
bool PlainNumber(const QString& text, double& value);
}
