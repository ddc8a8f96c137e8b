#pragma once
// The OpenDocument exports. ODS: the grid of the spreadsheet exports as one table, merged
// cells and their looks kept. ODT: a text document of the first page's size with every object
// in a frame at its place on its page (texts as text, the other objects as pictures).
#include "platform/report/ReportExportFilter.h"

class TOdsExportFilter : public TPageCollectingExportFilter {
    Q_OBJECT
public:
    explicit TOdsExportFilter(QObject* owner = nullptr);

protected:
    void WriteDocument(const std::vector<TPreparedPage>& pages) override;
};

class TOdtExportFilter : public TPageCollectingExportFilter {
    Q_OBJECT
public:
    explicit TOdtExportFilter(QObject* owner = nullptr);

protected:
    void WriteDocument(const std::vector<TPreparedPage>& pages) override;
};
