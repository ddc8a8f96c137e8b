#pragma once
// The HTML export: one document with every exported page as a block of its own size, each
// object at its place (texts with their fonts, frames and fills; lines and shapes; pictures,
// bar codes and check boxes as embedded images). Links keep only web and mail targets.
#include "platform/report/ReportExportFilter.h"

class THtmlExportFilter : public TPageCollectingExportFilter {
    Q_OBJECT
public:
    explicit THtmlExportFilter(QObject* owner = nullptr);

protected:
    void WriteDocument(const std::vector<TPreparedPage>& pages) override;
};

namespace rzreport {
// The link target when its scheme is http, https, ftp or mailto; else "".
QString SafeLinkTarget(const QString& url);
// The object drawn alone on a transparent image at the given resolution, as PNG bytes.
QByteArray RenderObjectPng(const TPreparedObject& object, int dotsPerInch);
}
