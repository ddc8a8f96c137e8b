// A register report of 1,000 rows read from Firebird: prepared in two passes (page numbers "N
// of M") and written to PDF through the export filter (Qt's pages, then the qpdf pass), beside
// the bare fetch of the same rows through TIBQuery. The whole report is meant to take less than
// 2 s in a Release build.
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchStart.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "reports/engine/Frreportengine.h"
#include "reports/engine/PDFFRExport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Handed to BenchTableDatabase in main and printed with the results; fetch and report take
// whatever rows the SELECT gives.
constexpr int kRows = 1000;
// Shared by fetch and report so that both times cover the same statement. Its column names are
// repeated as the field names in registerTemplate, so a column renamed here must be renamed there
// too.
const char* const kSelect = "SELECT ID, S1, S2, DT, N, FLAG FROM BENCH ORDER BY ID";

// Page header with the column captions, one band per row, page footer "Сторінка N з M".
QByteArray registerTemplate()
{
    QString columns;
    QString fields;
    struct Column {
        const char* caption;
        const char* field;
        int width;
        const char* format;
    };
    // The widths add up to 718 (50 + 140 + 268 + 90 + 100 + 70), the width of the title and the
    // page footer, so a wider column has to take its space from another.
    const Column list[] = {
        {"№", "ID", 50, ""},           {"Звернення", "S1", 140, ""}, {"Адреса", "S2", 268, ""},
        {"Дата", "DT", 90, "d:dd.mm.yyyy"}, {"Сума", "N", 100, "n:#,##0.00"}, {"Стан", "FLAG", 70, ""},
    };
    // The left edge of the next column: 0, 50, 190, 458, 548, 648. Caption and field take the same
    // value, which keeps each header cell exactly above its data.
    int left = 0;
    for (const Column& c : list) {
        columns += QStringLiteral("<text name=\"H%1\" left=\"%2\" width=\"%3\" height=\"22\" font=\"Arial,9,bold\" "
                                  "align=\"center\" frame=\"all\">%4</text>")
                       .arg(QString::fromLatin1(c.field)).arg(left).arg(c.width).arg(QString::fromUtf8(c.caption));
        // The field name fills both places of %1: S1 gives a text named FS1 with the expression
        // [<Rows."S1">]. The brackets and quotes are written as entities because the expression
        // sits inside an XML element.
        fields += QStringLiteral("<text name=\"F%1\" left=\"%2\" width=\"%3\" height=\"18\" font=\"Arial,9\" "
                                 "frame=\"all\" format=\"%4\">[&lt;Rows.&quot;%1&quot;&gt;]</text>")
                      .arg(QString::fromLatin1(c.field)).arg(left).arg(c.width).arg(QString::fromLatin1(c.format));
        left += c.width;
    }
    // The footer's total of pages is known only once all pages are laid out, hence doublePass. The
    // data band finds its rows by the name Rows, which report gives to AddDataSet.
    return QStringLiteral(
               "<report><options name=\"Реєстр звернень\" author=\"Канцелярія\"/><engine doublePass=\"1\"/>"
               "<print showDialog=\"0\"/><page>"
               "<reportTitle height=\"30\"><text name=\"Title\" width=\"718\" height=\"30\" font=\"Arial,14,bold\" "
               "align=\"center\">Реєстр звернень</text></reportTitle>"
               "<pageHeader height=\"22\">%1</pageHeader>"
               "<data name=\"RowsBand\" dataSet=\"Rows\" height=\"18\">%2</data>"
               "<pageFooter height=\"20\"><text name=\"PageNo\" width=\"718\" height=\"20\" align=\"right\">"
               "Сторінка [&lt;Page#&gt;] з [&lt;TotalPages#&gt;]</text></pageFooter>"
               "</page></report>")
        .arg(columns, fields)
        .toUtf8();
}

double fetch(TIBDatabase& db)
{
    QElapsedTimer timer;
    timer.start();
    TIBTransaction tr(&db);
    TIBQuery q(&db, &tr);
    q.SetSQLText(QString::fromLatin1(kSelect));
    q.Open();
    // Every field is turned into text and its length summed, so the time covers reading the values
    // and not only stepping through the rows. A sum of zero prints a warning, but the time is
    // still returned.
    qsizetype chars = 0;
    for (; !q.Eof(); q.Next())
        for (int i = 0; i < q.FieldCount(); ++i)
            chars += q.Fields(i).AsString().size();
    tr.Commit();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (chars == 0)
        std::printf("warning: nothing was read\n");
    return ms;
}

// Both times run from the same start, so written includes prepared; the export alone is their
// difference.
struct ReportTimes {
    double prepared = 0;
    double written = 0;
    int pages = 0;
    qint64 bytes = 0;
};

ReportTimes report(TIBDatabase& db, const QString& file)
{
    ReportTimes times;
    QElapsedTimer timer;
    timer.start();
    TIBTransaction tr(&db);
    TIBQuery q(&db, &tr);
    q.SetSQLText(QString::fromLatin1(kSelect));
    // Declared after the query and the transaction, so it is destroyed before them, also when a
    // failure below throws.
    TFRE engine(nullptr);
    engine.Report()->LoadFromBytes(registerTemplate());
    engine.AddDataSet(QStringLiteral("Rows"), &q, true);
    q.Open();
    if (!engine.Report()->PrepareReport())
        throw std::runtime_error("the report was not prepared");
    // Covers loading the template and opening the query as well as the fetch and the layout.
    times.prepared = double(timer.nsecsElapsed()) / 1e6;
    TPDFExportFilter pdf;
    pdf.ShowDialog = false;
    pdf.FileName = file;
    if (!ExportReport(engine.Report(), &pdf, nullptr))
        throw std::runtime_error("the PDF was not written");
    times.written = double(timer.nsecsElapsed()) / 1e6;
    // Pages and file size are read after the clock has been taken, so they add nothing to the
    // times.
    times.pages = engine.Report()->PreparedPages()->Count();
    times.bytes = QFileInfo(file).size();
    tr.Commit();
    return times;
}

}

int main(int argc, char** argv)
{
    return RunBench(argc, argv, [&] {
        BenchTableDatabase started(kRows);
        auto& [dir, db] = started;
        const QString file = dir.filePath(QStringLiteral("register.pdf"));
        // A warm-up of each, so that both read from the page cache and the fonts are loaded.
        fetch(db);
        report(db, file);
        double bare = 1e300;
        ReportTimes best;
        best.written = 1e300;
        // The bare time is the smallest of three on its own, while the report's figures are kept
        // together from the run with the smallest total, so prepared, pages and bytes belong to
        // one run.
        for (int i = 0; i < 3; ++i) {
            bare = std::min(bare, fetch(db));
            const ReportTimes t = report(db, file);
            if (t.written < best.written)
                best = t;
        }
        std::printf("rows: %d, pages: %d, PDF: %lld bytes\n", kRows, best.pages, static_cast<long long>(best.bytes));
        std::printf("bare fetch (TIBQuery):     %8.1f ms\n", bare);
        std::printf("fetched and prepared:      %8.1f ms\n", best.prepared);
        std::printf("prepared and PDF written:  %8.1f ms (target under 2000 ms)\n", best.written);
        // The result depends on the best total alone: 1999.9 ms gives 0, 2000 ms gives 2.
        return best.written < 2000 ? 0 : 2;
    });
}
