#pragma once
// The CSV export: every line of texts of every page as one record, the texts as fields
// separated by ";" (quoted where they hold the separator, a quote or a line break), in UTF-8
// with a byte-order mark so that spreadsheets read the Cyrillic letters.
#include "platform/report/ReportExportFilter.h"

class TCsvExportFilter : public TPageCollectingExportFilter {
    Q_OBJECT
public:
    explicit TCsvExportFilter(QObject* owner = nullptr);

    QString Separator = QStringLiteral(";");

protected:
    void WriteDocument(const std::vector<TPreparedPage>& pages) override;
};
