/*
 * Builds an .xlsx workbook with libxlsxwriter and passes its bytes on to writeOutput. The library
 * writes to a named file, so the workbook is made in a temporary folder, closed and read back. The
 * pages are laid out as one grid; column and row sizes are set first, then each cell is written
 * with a format from Formats, which keeps one per distinct look, and finally the page breaks. A
 * failure to create, close or reopen the file is thrown as EReportError.
 */
#include "platform/report/XlsxExport.h"

#include "platform/report/Report.h"
#include "platform/report/ReportResources.h"
#include "platform/report/ReportTableLayout.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <map>
#include <tuple>

namespace rzreport {

// Accepts an optional minus, 1 to 15 digits and, if a comma or point follows, 1 to 15 digits more.
// Empty text, "+5", ".5", "1e5" and "1 234" stay text, and value is then left untouched.
bool PlainNumber(const QString& text, double& value)
{
    static const QRegularExpression pattern(QStringLiteral("^-?\\d{1,15}([.,]\\d{1,15})?$"));
    if (!pattern.match(text).hasMatch())
        return false;
    bool ok = false;
    value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok;
}

}

namespace {

lxw_color_t rgb(const QColor& c)
{
    // QColor packs its value as AARRGGBB while the library expects RRGGBB, so the alpha byte is
    // masked off: 0xFFFF0000 becomes 0xFF0000.
    return lxw_color_t(c.rgb() & 0xFFFFFF);
}

// Hands out one workbook format per distinct look. The formats belong to the workbook, so the
// cached pointers are valid only until workbook_close.
class Formats {
public:
    explicit Formats(lxw_workbook* book) : book_(book) {}

    lxw_format* of(const TPreparedObject& o)
    {
        // Whatever is set on the format below must be in this key, or cells that differ in it
        // would get the same format. The frame colour counts here, since the borders are coloured.
        const auto key = std::make_tuple(rzreport::FontToText(o.Font), int(o.HAlign), int(o.VAlign), o.WordWrap,
                                         o.Frame.Lines, rzreport::ColorToText(o.Frame.Color), rzreport::ColorToText(o.Fill));
        const auto found = cache_.find(key);
        if (found != cache_.end())
            return found->second;
        lxw_format* f = workbook_add_format(book_);
        const QByteArray family = o.Font.Family.toUtf8();
        format_set_font_name(f, family.constData());
        format_set_font_size(f, o.Font.Size);
        format_set_font_color(f, rgb(o.Font.Color));
        if (o.Font.Bold)
            format_set_bold(f);
        if (o.Font.Italic)
            format_set_italic(f);
        if (o.Font.Underline)
            format_set_underline(f, LXW_UNDERLINE_SINGLE);
        if (o.Font.StrikeOut)
            format_set_font_strikeout(f);
        static const uint8_t aligns[] = {LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT, LXW_ALIGN_JUSTIFY};
        static const uint8_t valigns[] = {LXW_ALIGN_VERTICAL_TOP, LXW_ALIGN_VERTICAL_CENTER, LXW_ALIGN_VERTICAL_BOTTOM};
        // One function sets both directions: the horizontal and vertical constants have different
        // values, so the second call does not undo the first.
        format_set_align(f, aligns[int(o.HAlign)]);
        format_set_align(f, valigns[int(o.VAlign)]);
        if (o.WordWrap)
            format_set_text_wrap(f);
        const lxw_color_t line = rgb(o.Frame.Color);
        struct Side {
            unsigned frameLine;
            void (*setBorder)(lxw_format*, uint8_t);
            void (*setColor)(lxw_format*, lxw_color_t);
        };
        static const Side sides[] = {{frLeft, format_set_left, format_set_left_color},
                                     {frTop, format_set_top, format_set_top_color},
                                     {frRight, format_set_right, format_set_right_color},
                                     {frBottom, format_set_bottom, format_set_bottom_color}};
        for (const Side& side : sides)
            if (o.Frame.Lines & side.frameLine) {
                side.setBorder(f, LXW_BORDER_THIN);
                side.setColor(f, line);
            }
        if (o.Fill.isValid()) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, rgb(o.Fill));
        }
        cache_[key] = f;
        return f;
    }

private:
    lxw_workbook* book_;
    std::map<std::tuple<QString, int, int, bool, unsigned, QString, QString>, lxw_format*> cache_;
};

} // namespace

TXlsxExportFilter::TXlsxExportFilter(QObject* owner) : TPageCollectingExportFilter(owner)
{
    SetKind("XLSfilter", QStringLiteral(".xlsx"), "XlsOLEexport");
}

void TXlsxExportFilter::WriteDocument(const std::vector<TPreparedPage>& pages)
{
    // The folder and the file in it are deleted when this object goes out of scope, also when an
    // exception leaves the method.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("export.xlsx"));
    lxw_workbook* book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        throw EReportError(ReportResourceText(QStringLiteral("ErrWrite")).arg(FileName, QStringLiteral("xlsx")));
    QString sheetName = Report ? Report->ReportOptions().Name.left(31) : QString();
    // Excel refuses these characters in sheet names. Each is replaced by one space, so "A/B"
    // becomes "A B" and the limit of 31 characters still holds.
    static const QRegularExpression forbidden(QStringLiteral("[\\[\\]:*?/\\\\]"));
    sheetName.replace(forbidden, QStringLiteral(" "));
    const QByteArray sheetUtf8 = sheetName.trimmed().toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(book, sheetUtf8.isEmpty() ? nullptr : sheetUtf8.constData());
    // The library can still refuse the name, for example one that starts with an apostrophe; the
    // sheet then gets the library's default name, as it does for an empty name.
    if (!sheet)
        sheet = workbook_add_worksheet(book, nullptr);
    Formats formats(book);
    const rzreport::TTableLayout layout = rzreport::BuildTableLayout(pages);
    for (int c = 0; c < layout.ColumnWidths.size(); ++c)
        worksheet_set_column_pixels(sheet, lxw_col_t(c), lxw_col_t(c), uint32_t(std::max(1.0, std::round(layout.ColumnWidths[c]))), nullptr);
    for (int r = 0; r < layout.RowHeights.size(); ++r)
        worksheet_set_row_pixels(sheet, lxw_row_t(r), uint32_t(std::max(1.0, std::round(layout.RowHeights[r]))), nullptr);
    for (const rzreport::TTableCell& cell : layout.Cells) {
        const TPreparedObject& o = *cell.Object;
        lxw_format* format = formats.of(o);
        const QString plain = rzreport::PlainText(o);
        const QByteArray value = plain.toUtf8();
        double number = 0;
        const bool numeric = rzreport::PlainNumber(plain, number);
        // Single cells skip the merge, as the library rejects a range of one cell. The last row
        // and column are inclusive: Row 2 with RowSpan 3 covers rows 2 to 4.
        if (cell.RowSpan > 1 || cell.ColSpan > 1) {
            worksheet_merge_range(sheet, lxw_row_t(cell.Row), lxw_col_t(cell.Col), lxw_row_t(cell.Row + cell.RowSpan - 1),
                                  lxw_col_t(cell.Col + cell.ColSpan - 1), "", format);
        }
        // Has to come after the merge, which fills the range's first cell with an empty string;
        // this write replaces it with the real value.
        if (numeric)
            worksheet_write_number(sheet, lxw_row_t(cell.Row), lxw_col_t(cell.Col), number, format);
        else
            worksheet_write_string(sheet, lxw_row_t(cell.Row), lxw_col_t(cell.Col), value.constData(), format);
    }
    // The library reads this list up to the first 0, hence the closing 0 and the skipping of
    // starts at row 0. Page starts 0, 40 and 80 give 40, 80, 0; a list holding only the 0 is not
    // passed on.
    std::vector<lxw_row_t> breaks;
    for (int i = 1; i < layout.PageStarts.size(); ++i)
        if (layout.PageStarts[i] > 0)
            breaks.push_back(lxw_row_t(layout.PageStarts[i]));
    breaks.push_back(0);
    if (breaks.size() > 1)
        worksheet_set_h_pagebreaks(sheet, breaks.data());
    // Closing is what writes the file, and it frees the workbook, its sheet and its formats; none
    // of them may be used after this.
    if (workbook_close(book) != LXW_NO_ERROR)
        throw EReportError(ReportResourceText(QStringLiteral("ErrWrite")).arg(FileName, QStringLiteral("xlsx")));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EReportError(ReportResourceText(QStringLiteral("ErrWrite")).arg(FileName, file.errorString()));
    writeOutput(file.readAll());
}
