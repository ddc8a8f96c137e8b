// The grid data export's writers against bare loops that write the same cells: 100,000 records
// of 20 columns (the bench table's ten columns twice) to an .xlsx workbook and to an RTF
// document, the query fetched beforehand so that only the writing is timed. Targets: within 1.5
// times the bare loop; the writers' own memory flat in the number of records (no merging).
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchStart.h"
#include "FirstScreenBench.h"

#include "platform/FirebirdEnvironment.h"
#include "platform/IBDatabase.h"
#include "platform/IBField.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/SysUtils.h"
#include "platform/export/RtfDataExporter.h"
#include "platform/export/XlsxDataExporter.h"
#include "platform/report/RtfExport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <cstdio>

namespace {

// Also the bound on ID in the full SELECT. With the first record at zero-based row 4, the last of
// 100,000 lands at row 100003, well below the 1,048,576 rows an .xlsx sheet can hold.
constexpr int kRows = 100000;
const char* const kFields[] = {"ID", "I2", "BI", "D", "N", "S1", "S2", "DT", "TS", "FLAG"};

// Each column is taken twice under a numbered alias, which keeps the 20 names distinct: ID AS
// ID_0, I2 AS I2_0 and so on to FLAG AS FLAG_1. The first arg() fills both places of %1, the
// second the remaining %2.
QString selectList()
{
    QStringList items;
    for (int copy = 0; copy < 2; ++copy)
        for (const char* f : kFields)
            items << QStringLiteral("%1 AS %1_%2").arg(QString::fromLatin1(f)).arg(copy);
    return items.join(u',');
}

// Builds the names by the same pattern and in the same order as selectList(), so the two must
// change together. Columns are appended, so each exporter has to come here new: a second call
// would leave it with 40. The exporter keeps a pointer to the query, which must stay alive until
// Execute() is done.
void columns(TDataExporter& exporter, TIBQuery& query)
{
    exporter.DataSet = &query;
    for (int copy = 0; copy < 2; ++copy)
        for (const char* f : kFields) {
            const QString name = QStringLiteral("%1_%2").arg(QString::fromLatin1(f)).arg(copy);
            exporter.Columns.push_back({name, name, QString(), 12});
        }
}

// The growth is what is still resident after Execute() compared with before it, not the peak in
// between, and it can be negative when memory was given back. The time is taken before the second
// memory reading, which therefore isn't counted.
double writer(TDataExporter& exporter, const QString& file, long& growthKb)
{
    exporter.FileName = file;
    const long before = ResidentKb();
    QElapsedTimer timer;
    timer.start();
    exporter.Execute();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    growthKb = ResidentKb() - before;
    return ms;
}

// libxlsxwriter alone: the same cells with the same formats, in constant memory.
double bareXlsx(TIBQuery& query, const QString& file)
{
    QElapsedTimer timer;
    timer.start();
    lxw_workbook_options options{};
    // In this mode the library holds only the current row and flushes it once a later one begins,
    // so cells must be written in row order, as the loop below does.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(QFile::encodeName(file).constData(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* text = workbook_add_format(book);
    lxw_format* integer = workbook_add_format(book);
    format_set_num_format(integer, "0");
    lxw_format* real = workbook_add_format(book);
    format_set_num_format(real, "#,###,##0.00");
    lxw_format* date = workbook_add_format(book);
    format_set_num_format(date, "dd.mm.yyyy");
    const int n = query.FieldCount();
    lxw_row_t row = 4;
    // First() rewinds the fetched rows, since the exporter that ran before has already walked
    // through the same query.
    for (query.First(); !query.Eof(); query.Next(), ++row)
        for (int c = 0; c < n; ++c) {
            const Variant v = query.Fields(c).Value();
            // The order of the tests matters: nulls leave before any conversion, dates get their
            // own format before the number tests, and whole numbers take "0" before the general
            // numeric branch would give them two decimals.
            if (v.IsEmptyOrNull())
                worksheet_write_blank(sheet, row, lxw_col_t(c), text);
            else if (v.VarType() == varDate)
                worksheet_write_number(sheet, row, lxw_col_t(c), v.ToDouble(), date);
            else if (v.IsOrdinal())
                worksheet_write_number(sheet, row, lxw_col_t(c), double(v.ToInt64()), integer);
            else if (v.IsNumeric())
                worksheet_write_number(sheet, row, lxw_col_t(c), v.ToDouble(), real);
            else
                worksheet_write_string(sheet, row, lxw_col_t(c), v.ToString().toUtf8().constData(), text);
        }
    // Closing assembles and compresses the workbook file and frees the book with its formats, so
    // it belongs inside the measured time.
    workbook_close(book);
    return double(timer.nsecsElapsed()) / 1e6;
}

// A plain RTF table of the same texts.
double bareRtf(TIBQuery& query, const QString& file)
{
    QElapsedTimer timer;
    timer.start();
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fnil\\fcharset204 Arial;}}\\landscape\n");
    const int n = query.FieldCount();
    QByteArray rowDefinition = "\\trowd";
    // \cellx gives a cell's right edge, not its width, hence the running multiple: 700 twips for
    // the first column, 14000 for the twentieth. The definition is the same for each row, so it is
    // built once.
    for (int c = 0; c < n; ++c)
        rowDefinition += "\\cellx" + QByteArray::number((c + 1) * 700);
    for (query.First(); !query.Eof(); query.Next()) {
        QByteArray row = rowDefinition + "\n";
        // The text comes from the exporter's own ValueText() and the shared escaping, so both
        // sides of the ratio pay for the same conversion.
        for (int c = 0; c < n; ++c)
            row += "\\pard\\intbl{\\f0\\fs20 "
                 + rzreport::RtfEscape(TRtfDataExporter::ValueText(query.Fields(c).Value(), &query.Fields(c))) + "}\\cell\n";
        out.write(row + "\\row\n");
    }
    out.write("}\n");
    // Closed before the clock is read, so that buffered output is counted too.
    out.close();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

// One query serves all the writers: it is filled with half the records for the memory comparison,
// then with all of them for the timed rounds, where each exporter is followed directly by its bare
// loop.
int main(int argc, char** argv)
{
    return RunBench(argc, argv, [&] {
        BenchTableDatabase started(kRows);
        auto& [dir, db] = started;
        TIBTransaction transaction(&db);
        TIBQuery query(&db, &transaction);
        // Closes first because it is called twice with different texts. FetchAll() brings in the
        // rows here, outside the timers. The printed record counts hold only if the IDs run from 1
        // without gaps.
        const auto select = [&](int rows) {
            query.Close();
            query.SetSQLText(QStringLiteral("SELECT %1 FROM BENCH WHERE ID <= %2 ORDER BY ID").arg(selectList()).arg(rows));
            query.Open();
            query.FetchAll();
        };
        const int runs = BenchRuns(3);
        QList<double> xlsx, bareX, rtf, bareR;
        long xlsxGrowth = 0, rtfGrowth = 0, halfXlsxGrowth = 0, halfRtfGrowth = 0;
        // Half the records first: the writers' memory must not grow with them.
        select(kRows / 2);
        {
            TXlsxDataExporter x;
            columns(x, query);
            writer(x, dir.filePath(QStringLiteral("half.xlsx")), halfXlsxGrowth);
            TRtfDataExporter r;
            columns(r, query);
            writer(r, dir.filePath(QStringLiteral("half.doc")), halfRtfGrowth);
        }
        select(kRows);
        // One round more than runs, as round 0 only warms up: 3 runs make 4 rounds, and 3 times
        // enter each list.
        for (int i = 0; i <= runs; ++i) {
            long growth = 0;
            TXlsxDataExporter x;
            columns(x, query);
            const double tx = writer(x, dir.filePath(QStringLiteral("a.xlsx")), growth);
            // Growth is kept from round 0 alone, since later rounds can reuse memory the process
            // already holds. It must be saved here, before the RTF writer overwrites the variable.
            if (i == 0)
                xlsxGrowth = growth;
            const double bx = bareXlsx(query, dir.filePath(QStringLiteral("b.xlsx")));
            TRtfDataExporter r;
            columns(r, query);
            const double tr = writer(r, dir.filePath(QStringLiteral("a.doc")), growth);
            if (i == 0)
                rtfGrowth = growth;
            const double br = bareRtf(query, dir.filePath(QStringLiteral("b.doc")));
            if (i == 0)
                continue; // the warm-up
            xlsx << tx;
            bareX << bx;
            rtf << tr;
            bareR << br;
        }
        const double ratioX = Best(xlsx) / Best(bareX);
        const double ratioR = Best(rtf) / Best(bareR);
        std::printf("records: %d, columns: 20\n", kRows);
        std::printf(".xlsx writer:  %8.1f ms, bare libxlsxwriter loop %8.1f ms: %.2fx (target at most 1.5x)\n",
                    Best(xlsx), Best(bareX), ratioX);
        std::printf("RTF writer:    %8.1f ms, bare RTF loop           %8.1f ms: %.2fx (target at most 1.5x)\n",
                    Best(rtf), Best(bareR), ratioR);
        std::printf("memory growth while writing, %d / %d records: .xlsx %ld / %ld KB, RTF %ld / %ld KB\n",
                    kRows / 2, kRows, halfXlsxGrowth, xlsxGrowth, halfRtfGrowth, rtfGrowth);
        // Only the two time ratios decide the exit code; the memory growth is printed for the
        // reader to judge. Exactly 1.5 passes, for example 300 ms against 200 ms.
        return ratioX <= 1.5 && ratioR <= 1.5 ? 0 : 2;
    });
}
