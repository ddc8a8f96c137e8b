/*
 * Writes the workbook with libxlsxwriter. BeginWriting checks the number of records, creates the
 * workbook with its formats and writes the title and captions; WriteRecord puts a record in the
 * row that follows from its number and tracks column widths; EndWriting sets the widths and closes
 * the workbook, which produces the file. Rows and columns given to MergeCells, and rows given to
 * OnBeforeExportRow, count from 1, while the library counts from 0, hence the subtractions.
 * Library errors pass through check and become exceptions.
 */
#include "platform/export/XlsxDataExporter.h"

#include "platform/IBField.h"
#include "platform/IBQuery.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"

#include <QFile>

#include <xlsxwriter.h>

#include <algorithm>

namespace {

const ResourceString _strTooManyRows{"XlsxDataExporter",
                                     "Дані не вміщуються на аркуш: записів %1, а на аркуші лише %2 рядків."};
const ResourceString _strMergeWithoutRows{"XlsxDataExporter",
                                          "Об’єднання клітин потребує збереження рядків аркуша."};

// The most characters a cell takes; the library refuses a longer string, which would fail the
// whole export.
constexpr int kCellTextLimit = 32767;
// In characters, as are the widths collected in Book.
constexpr double kMaxAutoWidth = 80;
const lxw_color_t kLightGreen = 0xCCFFCC;

void check(lxw_error error, const QString& fileName)
{
    if (error != LXW_NO_ERROR)
        throw TDataExporter::WriteError(fileName, QString::fromUtf8(lxw_strerror(error)));
}

}

// The state of one export. The sheet and the formats belong to the workbook and go with it in
// workbook_close. Book has no destructor that closes it, so EndWriting or AbortWriting must do so
// before Book is dropped.
struct TXlsxDataExporter::Book {
    lxw_workbook* workbook = nullptr;
    lxw_worksheet* sheet = nullptr;
    lxw_format* header = nullptr;
    lxw_format* caption = nullptr;
    lxw_format* text = nullptr;
    lxw_format* integer = nullptr;
    lxw_format* real = nullptr;
    lxw_format* date = nullptr;
    lxw_format* time = nullptr;
    lxw_format* dateTime = nullptr;
    // The longest content seen in each column so far, in characters; used only with
    // AutoCalcColumnWidth.
    std::vector<double> widths;
    // With merging: the values written, by column and by record, for the merged ranges' first cells.
    std::vector<std::vector<Variant>> values;
    QByteArray fontName;

    // Makes a bordered, wrapping cell format that the workbook owns. A null numberFormat leaves
    // the general format, as texts need. Reads fontName, which must be set before the first call.
    lxw_format* dataFormat(const char* numberFormat, int fontSize)
    {
        lxw_format* f = workbook_add_format(workbook);
        format_set_border(f, LXW_BORDER_THIN);
        format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        format_set_text_wrap(f);
        format_set_font_name(f, fontName.constData());
        format_set_font_size(f, fontSize);
        if (numberFormat)
            format_set_num_format(f, numberFormat);
        return f;
    }

    // Writes a value in the format of its kind; width becomes its length in characters.
    lxw_error write(lxw_row_t r, lxw_col_t c, const Variant& value, const TField* field, double& width)
    {
        width = 0;
        switch (ExportValueKind(value, field)) {
        case TExportValueKind::Null:
            // A blank cell is still written, because the format carries the border; the width
            // stays 0.
            return worksheet_write_blank(sheet, r, c, text);
        case TExportValueKind::Integer:
            width = double(QString::number(value.ToInt64()).size());
            return worksheet_write_number(sheet, r, c, double(value.ToInt64()), integer);
        case TExportValueKind::Float:
            // Measured on the grouped text, because the cell shows separators too: 1234.5 counts
            // as 8 characters. Integers above are measured without them, as their format is "0".
            width = double(TDataExporter::FloatText(value.ToDouble()).size());
            return worksheet_write_number(sheet, r, c, value.ToDouble(), real);
        case TExportValueKind::Date:
            // Dates and times go out as their day number, whose fraction is the time of day, and
            // the format alone makes them readable. The widths are those of the longest text of
            // each format, such as 19 for "05.03.2024 19:05:07".
            width = 10;
            return worksheet_write_number(sheet, r, c, value.ToDouble(), date);
        case TExportValueKind::Time:
            width = 5;
            return worksheet_write_number(sheet, r, c, value.ToDouble(), time);
        case TExportValueKind::DateTime:
            width = 19;
            return worksheet_write_number(sheet, r, c, value.ToDouble(), dateTime);
        case TExportValueKind::Boolean:
            width = 5;
            return worksheet_write_string(sheet, r, c, TDataExporter::BooleanText(value.ToBool()).toUtf8().constData(), text);
        case TExportValueKind::Text:
            break;
        }
        // Cut before measuring. The width is that of the longest line, not of the whole text: "ab"
        // and "cdef" on two lines count as 4.
        const QString cut = value.ToString().left(kCellTextLimit);
        for (const QStringView line : QStringView(cut).split(u'\n'))
            width = std::max(width, double(line.size()));
        return worksheet_write_string(sheet, r, c, cut.toUtf8().constData(), text);
    }
};

TXlsxDataExporter::TXlsxDataExporter() = default;

TXlsxDataExporter::~TXlsxDataExporter()
{
    // Closes a workbook that is still open; destroying book_ alone would free the struct but not
    // the library's objects.
    AbortWriting();
}

void TXlsxDataExporter::BeginWriting()
{
    const std::int64_t records = DataSet ? DataSet->RecordCount() : 0;
    // Four lines stand above the records, so a full sheet of 1048576 rows takes 1048572 of them.
    // Computed in 64 bits, so that a huge count cannot wrap round and pass.
    if (std::int64_t(FirstDataRow()) - 1 + records > std::int64_t(MaxRows))
        throw Exception(_strTooManyRows.toString().arg(records).arg(MaxRows));

    book_ = std::make_unique<Book>();
    Book& b = *book_;
    lxw_workbook_options options{};
    // With constant memory the library lets go of a row once a later one is begun, so the title,
    // the captions and the records must be written in ascending order of rows.
    options.constant_memory = KeepRowsForMerging ? LXW_FALSE : LXW_TRUE;
    b.workbook = workbook_new_opt(QFile::encodeName(FileName).constData(), &options);
    // The null pointer stays in Book, and AbortWriting then finds nothing to close.
    if (!b.workbook)
        throw TDataExporter::WriteError(FileName, QString::fromUtf8(lxw_strerror(LXW_ERROR_CREATING_XLSX_FILE)));
    b.sheet = workbook_add_worksheet(b.workbook, "Експортовані дані");
    b.fontName = DataFontName.toUtf8();

    b.header = workbook_add_format(b.workbook);
    format_set_font_name(b.header, "Times New Roman");
    format_set_font_size(b.header, 14);
    format_set_bold(b.header);
    format_set_align(b.header, LXW_ALIGN_CENTER);
    format_set_align(b.header, LXW_ALIGN_VERTICAL_CENTER);
    format_set_text_wrap(b.header);

    b.caption = workbook_add_format(b.workbook);
    format_set_bold(b.caption);
    format_set_italic(b.caption);
    format_set_border(b.caption, LXW_BORDER_THIN);
    format_set_pattern(b.caption, LXW_PATTERN_SOLID);
    format_set_bg_color(b.caption, kLightGreen);
    format_set_align(b.caption, LXW_ALIGN_CENTER);
    format_set_align(b.caption, LXW_ALIGN_VERTICAL_CENTER);
    format_set_text_wrap(b.caption);

    const int size = DataFontSize > 0 ? DataFontSize : 10;
    b.text = b.dataFormat(nullptr, size);
    b.integer = b.dataFormat("0", size);
    b.real = b.dataFormat("#,###,##0.00", size);
    b.date = b.dataFormat("dd.mm.yyyy", size);
    b.time = b.dataFormat("h:mm", size);
    b.dateTime = b.dataFormat("dd.mm.yyyy h:mm:ss", size);

    worksheet_set_default_row(b.sheet, 12.75, LXW_FALSE);
    worksheet_set_footer(b.sheet, "&CPage &P of &N");

    const int columns = int(Columns.size());
    b.widths.assign(std::size_t(columns), 0);
    if (KeepRowsForMerging)
        b.values.assign(std::size_t(columns), {});
    // Counted from 0: with the first record in sheet row 5, the title gets index 2 (row 3) and the
    // captions index 3 (row 4).
    const std::uint32_t titleRow = FirstDataRow() - 3;
    const std::uint32_t captionRow = FirstDataRow() - 2;
    // The library refuses to merge a single cell, so a title over one column, or over none, is
    // written as a plain cell.
    if (columns > 1 && !Title.isEmpty())
        check(worksheet_merge_range(b.sheet, titleRow, 0, titleRow, lxw_col_t(columns - 1), Title.toUtf8().constData(),
                                    b.header),
              FileName);
    else if (!Title.isEmpty())
        check(worksheet_write_string(b.sheet, titleRow, 0, Title.toUtf8().constData(), b.header), FileName);
    // A title of several lines takes their height.
    if (!Title.isEmpty())
        worksheet_set_row(b.sheet, titleRow, 18.75 * double(Title.count(u'\n') + 1), nullptr);
    for (int c = 0; c < columns; ++c) {
        const TExportColumn& column = Columns[std::size_t(c)];
        check(worksheet_write_string(b.sheet, captionRow, lxw_col_t(c), column.Caption.toUtf8().constData(), b.caption),
              FileName);
        if (MakeComments && !column.Comment.isEmpty()) {
            lxw_comment_options note{};
            note.font_name = const_cast<char*>("Tahoma");
            note.font_size = 8;
            check(worksheet_write_comment_opt(b.sheet, captionRow, lxw_col_t(c), column.Comment.toUtf8().constData(), &note),
                  FileName);
        }
        // The longest word of a caption, since captions wrap.
        for (const QString& word : column.Caption.split(u' ', Qt::SkipEmptyParts))
            b.widths[std::size_t(c)] = std::max(b.widths[std::size_t(c)], double(word.size()));
    }
}

void TXlsxDataExporter::WriteRecord(int recordNo)
{
    Book& b = *book_;
    // Record 1 goes to row 5. The row follows from recordNo alone, so a record that the handler
    // refuses leaves its row empty and later records do not move up.
    const std::uint32_t row = FirstDataRow() + std::uint32_t(recordNo) - 1;
    // Holds the limit even if the query delivers more records than its RecordCount announced.
    if (row > MaxRows)
        throw Exception(_strTooManyRows.toString().arg(recordNo).arg(MaxRows));
    bool accept = true;
    if (OnBeforeExportRow)
        OnBeforeExportRow(this, row, accept);
    if (!accept)
        return;
    for (int c = 0; c < int(Columns.size()); ++c) {
        Variant value = FieldValue(c);
        if (OnGetExportData)
            OnGetExportData(this, c, value);
        // Kept after the handler ran, so it is the changed value that is stored.
        if (KeepRowsForMerging)
            b.values[std::size_t(c)].push_back(value);
        double width = 0;
        check(b.write(row - 1, lxw_col_t(c), value, ColumnField(c), width), FileName);
        b.widths[std::size_t(c)] = std::max(b.widths[std::size_t(c)], width);
    }
}

void TXlsxDataExporter::MergeCells(std::uint32_t firstRow, std::uint32_t firstColumn, std::uint32_t lastRow,
                                   std::uint32_t lastColumn)
{
    // book_ exists only between BeginWriting and the end of EndWriting, so merging has to be done
    // from a callback during the writing, such as OnExportedRecord. In OnEndExport it is already
    // too late and raises.
    if (!book_ || !KeepRowsForMerging)
        throw Exception(_strMergeWithoutRows);
    Book& b = *book_;
    // Merging writes the empty string into the first cell and blanks into the others, which is why
    // the value is written again below.
    check(worksheet_merge_range(b.sheet, firstRow - 1, lxw_col_t(firstColumn - 1), lastRow - 1,
                                lxw_col_t(lastColumn - 1), "", b.text),
          FileName);
    // The range keeps the value of its first cell, with that cell's format.
    const int column = int(firstColumn) - 1;
    // Signed, so that a range beginning above the records can be told: row 4 gives -1. Such a
    // range is merged and stays empty.
    const std::int64_t record = std::int64_t(firstRow) - FirstDataRow();
    if (column < 0 || column >= int(b.values.size()) || record < 0 || record >= std::int64_t(b.values[column].size()))
        return;
    double width = 0;
    check(b.write(firstRow - 1, lxw_col_t(column), b.values[std::size_t(column)][std::size_t(record)],
                  ColumnField(column), width),
          FileName);
}

void TXlsxDataExporter::EndWriting()
{
    Book& b = *book_;
    for (int c = 0; c < int(Columns.size()); ++c) {
        const TExportColumn& column = Columns[std::size_t(c)];
        // The column's own width, or ten for 0. The automatic width adds two characters of padding
        // and stays within 4 to 80: a longest text of 1 gives 4, of 12 gives 14 and of 200 gives
        // 80.
        double width = column.Width > 0 ? column.Width : 10;
        if (AutoCalcColumnWidth)
            width = std::clamp(b.widths[std::size_t(c)] + 2, 4.0, kMaxAutoWidth);
        worksheet_set_column(b.sheet, lxw_col_t(c), lxw_col_t(c), width, nullptr);
    }
    lxw_workbook* workbook = b.workbook;
    // The workbook is taken out of Book before it is closed, since workbook_close frees it even
    // when it fails. If check then raises, Execute calls AbortWriting, which finds no book and
    // does not close it a second time.
    b.workbook = nullptr;
    book_.reset();
    check(workbook_close(workbook), FileName);
}

// Closing is what releases the workbook, though it may also leave a file under FileName. Its
// result is ignored, so that the exception that led here is the one reported. A repeated call, as
// from the destructor, does nothing.
void TXlsxDataExporter::AbortWriting()
{
    if (book_ && book_->workbook)
        workbook_close(book_->workbook);
    book_.reset();
}
