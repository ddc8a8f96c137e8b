#pragma once
// The spreadsheet writer (.xlsx): one sheet, "Експортовані дані", whose two top lines stay
// empty, then a line with the title over the exported columns, the line of the captions (bold
// italic on a light-green fill, each with its note when asked) and a line for each record.
// Numbers, dates and times stay numbers with their formats ("0", "#,###,##0.00", "dd.mm.yyyy",
// "h:mm", "dd.mm.yyyy h:mm:ss"), texts longer than a cell holds are cut, booleans are "true" and
// "false". The owner may change a cell's value before it is written and merge ranges of
// written cells. Without merging the writer keeps no rows in memory; with it (KeepRowsForMerging)
// it keeps the workbook in memory, since a merged range is written over rows already written.
// A query with more records than a sheet has rows is refused before anything is written.
#include "platform/export/DataExporter.h"

#include <memory>

class TXlsxDataExporter : public TDataExporter {
public:
    TXlsxDataExporter();
    ~TXlsxDataExporter() override;

    // The rows of a sheet.
    static constexpr std::uint32_t kSheetRows = 1048576;
    // The sheet row (from 1) of the first record.
    static constexpr std::uint32_t FirstDataRow() { return 5; }

    bool MakeComments = false;
    // Widths from the longest text of each column (captions included), else Columns' widths.
    bool AutoCalcColumnWidth = false;
    bool KeepRowsForMerging = false;
    // The rows the sheet may take (a smaller number only in tests).
    std::uint32_t MaxRows = kSheetRows;

    // Before a record's row is written: its sheet row (from 1); a cleared accept skips it.
    std::function<void(TXlsxDataExporter*, std::uint32_t row, bool& accept)> OnBeforeExportRow;
    // The value of a cell of the current record (column from 0), which the handler may change.
    std::function<void(TXlsxDataExporter*, int column, Variant& data)> OnGetExportData;

    // Merges the written cells from row firstRow to lastRow and from column firstColumn to
    // lastColumn (all from 1), keeping the value of the first cell. Only while the workbook
    // is kept in memory (KeepRowsForMerging); raises otherwise.
    void MergeCells(std::uint32_t firstRow, std::uint32_t firstColumn, std::uint32_t lastRow,
                    std::uint32_t lastColumn);

protected:
    void BeginWriting() override;
    void WriteRecord(int recordNo) override;
    void EndWriting() override;
    void AbortWriting() override;

private:
    struct Book;
    std::unique_ptr<Book> book_;
};
