#pragma once
// The RTF writer: a landscape A4 document with the title (Times New Roman, bold, centred) and one
// table, whose first row holds the captions (bold italic, centred) and each further row a
// record in the data font. Numbers, dates and times are written as texts in the formats of the
// spreadsheet ("#,###,##0" for integers here). The owner may change a cell's text and its font
// before it is written.
#include "platform/export/DataExporter.h"

#include <memory>

class TRtfDataExporter : public TDataExporter {
public:
    TRtfDataExporter();
    ~TRtfDataExporter() override;

    // The text of a cell of the current record (column from 0), which the handler may change.
    std::function<void(TRtfDataExporter*, int column, QString& text)> OnGetExportText;
    // The font name of a data cell (the record's row from 1, column from 0), which the handler
    // may change; it enters as DataFontName.
    std::function<void(TRtfDataExporter*, int row, int column, QString& fontName)> OnGetDataStyle;

    // The text a value is written as.
    static QString ValueText(const Variant& value, const TField* field);

protected:
    void BeginWriting() override;
    void WriteRecord(int recordNo) override;
    void EndWriting() override;
    void AbortWriting() override;

private:
    struct Document;
    std::unique_ptr<Document> document_;
};
