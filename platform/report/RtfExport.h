#pragma once
// The RTF export: one section per exported page, of the page's size, with every text in a
// frame at its place (font, size, style, colour, alignment, frame lines, fill) and every other
// object (lines, shapes, pictures, bar codes, check boxes) as a picture in a frame.
#include "platform/report/ReportExportFilter.h"

class TRtfExportFilter : public TPageCollectingExportFilter {
    Q_OBJECT
public:
    explicit TRtfExportFilter(QObject* owner = nullptr);

protected:
    void WriteDocument(const std::vector<TPreparedPage>& pages) override;
};

namespace rzreport {
// The text as RTF: control characters of RTF escaped, line breaks as \line, every character
// beyond ASCII as \uN followed by its byte in code page 1251 (or "?") for older readers.
QByteArray RtfEscape(const QString& text);
}
