// The engine component: export filters by mask with one default folder, data sets under their
// user names, text variables that stay texts whatever they hold, and the notification after a
// print, which a print into a PDF file shows with the same pages.
#include "ReportTestSupport.h"

#include "framework/forms/DBExtStandardActions.h"
#include "platform/IBQuery.h"
#include "platform/report/CsvExport.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"
#include "reports/engine/FRDBReportEngine.h"
#include "reports/engine/Frreportengine.h"
#include "reports/engine/PDFFRExport.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <type_traits>

namespace {

// The list is shared by all engines and by filters made on their own, so the tests compare it with
// a count taken at their start and do not assume that it was empty.
int live()
{
    return TReportExportFilter::ExportFilters().size();
}

} // namespace

TEST(Frreportengine, ExportFiltersFollowTheMask)
{
    const int before = live();
    TFRE engine(nullptr);
    // The folder is set before any filter exists; each one made later receives it, as the check on
    // filter 10 shows.
    engine.SetExportPath(QStringLiteral("/reports"));
    engine.SetExportFilters(0);
    EXPECT_EQ(live(), before);

    engine.SetExportFilters(AllExportFilters);
    ASSERT_EQ(live(), before + 12);
    // Bits 2, 11 and 12 (0x4, 0x800, 0x1000) belong to the full mask but have no filter. The loop
    // runs over all 32 bits, so a bit outside the mask must answer null too.
    const unsigned withFilters = AllExportFilters & ~(0x4u | 0x800u | 0x1000u);
    for (int bit = 0; bit < 32; ++bit)
        EXPECT_EQ(engine.ExportFilter(bit) != nullptr, bool(withFilters & (1u << bit))) << bit;
    // Made in the order RTF, PDF, HTML, XLS, XML, BMP, JPEG, TIFF, GIF, CSV, ODS, ODT.
    const int order[] = {0, 1, 3, 4, 5, 6, 7, 9, 8, 10, 13, 14};
    // Creation order is not bit order: bit 9 comes before bit 8. The export menus follow this
    // list, so a change here would move their items.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(TReportExportFilter::ExportFilters().at(before + i), engine.ExportFilter(order[i])) << i;
    EXPECT_NE(dynamic_cast<TPDFExportFilter*>(engine.ExportFilter(1)), nullptr);
    EXPECT_EQ(engine.ExportFilter(10)->DefaultPath, QStringLiteral("/reports"));

    // The same mask again changes nothing, not even the default folders.
    TReportExportFilter* csv = engine.ExportFilter(10);
    // The folder is changed on one filter by hand; a repeated mask that was handled as a change
    // would overwrite it.
    csv->DefaultPath = QStringLiteral("/elsewhere");
    engine.SetExportFilters(AllExportFilters);
    EXPECT_EQ(engine.ExportFilter(10), csv);
    EXPECT_EQ(csv->DefaultPath, QStringLiteral("/elsewhere"));

    // Clearing one bit frees that filter alone; setting it again makes a new one.
    TReportExportFilter* pdf = engine.ExportFilter(1);
    // 0x400 is bit 10, the CSV filter. The PDF filter must remain the same object, because
    // pointers to it may still be held.
    engine.SetExportFilters(AllExportFilters & ~0x400u);
    EXPECT_EQ(engine.ExportFilter(10), nullptr);
    EXPECT_EQ(engine.ExportFilter(1), pdf);
    EXPECT_EQ(live(), before + 11);
    engine.SetExportFilters(AllExportFilters);
    EXPECT_NE(engine.ExportFilter(10), nullptr);

    // Bits without a filter make none, but count as a change: every live filter gets the folder.
    TCsvExportFilter stranger;
    // This filter belongs to no engine, yet it is in the shared list like the rest.
    stranger.DefaultPath = QStringLiteral("/mine");
    TFRE other(nullptr);
    other.SetExportPath(QStringLiteral("/shared"));
    // The folder is set once more after SetExportPath, so that only SetExportFilters can be the
    // call that changes it.
    stranger.DefaultPath = QStringLiteral("/mine");
    const int now = live();
    other.SetExportFilters(0x4 | 0x800 | 0x1000);
    EXPECT_EQ(live(), now);
    EXPECT_EQ(stranger.DefaultPath, QStringLiteral("/shared"));
}

TEST(Frreportengine, DataSetsTakeTheirNames)
{
    TFRE engine(nullptr);
    TIBQuery first;
    TIBQuery second;
    // AddDataSet returns the index of the new entry. Without a name it is called frxDBDataset and
    // its number counted from one, so index 0 becomes frxDBDataset1.
    EXPECT_EQ(engine.AddDataSet(QString(), &first, true), 0);
    EXPECT_EQ(engine.AddDataSet(QString(), &second, false), 1);
    // The same query may be added twice under different names, here once disabled and once
    // enabled.
    EXPECT_EQ(engine.AddDataSet(QStringLiteral("Data"), &second, true), 2);
    EXPECT_EQ(engine.DataSet(0)->UserName, QStringLiteral("frxDBDataset1"));
    EXPECT_EQ(engine.DataSet(1)->UserName, QStringLiteral("frxDBDataset2"));
    EXPECT_EQ(engine.DataSet(0)->DataSet(), &first);
    EXPECT_EQ(engine.Report()->EnabledDataSets().size(), 2);
    // Names are found whatever their case, and only among the enabled sets: "data" finds "Data",
    // while the disabled frxDBDataset2 is not found.
    EXPECT_NE(engine.Report()->FindDataSet(QStringLiteral("data")), nullptr);
    EXPECT_EQ(engine.Report()->FindDataSet(QStringLiteral("frxDBDataset2")), nullptr);
    engine.ClearDataSets();
    EXPECT_EQ(engine.DataSetCount(), 0);
    EXPECT_TRUE(engine.Report()->EnabledDataSets().isEmpty());
}

TEST(Frreportengine, StringVariablesArePrintedAsTheyWereGiven)
{
    // The values hold what could end or alter a quoted text: quotes, a backslash at the very end,
    // a backslash before a quote, a line break and an apostrophe.
    const QString values[] = {QStringLiteral("просто"), QStringLiteral("з \"лапками\""), QStringLiteral("C:\\шлях\\"),
                              QStringLiteral("кінець\\\""), QStringLiteral("два\nрядки"), QStringLiteral("O'Brien"),
                              QString()};
    // Each script language has its own way of writing a text, so every value is tried in each,
    // including a language name that is not known.
    for (const QString& dialect : {QStringLiteral("C++Script"), QStringLiteral("pascalscript"), QStringLiteral("Other")}) {
        for (const QString& value : values) {
            // A new engine for each value keeps a variable or a page of the previous round from
            // hiding a failure.
            TFRE engine(nullptr);
            engine.Report()->LoadFromBytes(reporttest::SampleTemplate(QStringLiteral("[<Who>]"), 1));
            engine.Report()->SetScriptLanguage(dialect);
            engine.SetStringVariable(QStringLiteral("Who"), value);
            ASSERT_TRUE(engine.Report()->PrepareReport());
            // The title consists of the variable alone, so the first object on the page has to
            // equal the value character for character.
            EXPECT_EQ(engine.Report()->PreparedPages()->Page(0).Objects.at(0).Text, value)
                << dialect.toStdString() << ": " << value.toStdString();
        }
    }
    TFRE engine(nullptr);
    engine.SetStringVariable(QStringLiteral("A"), QStringLiteral("a\"b"));
    // The stored value is an expression: a"b is kept in quotes with the inner quote escaped.
    // Setting the name again replaces the value, so the count stays at one.
    EXPECT_EQ(engine.Report()->Variables().Value(QStringLiteral("A")).ToString(), QStringLiteral("\"a\\\"b\""));
    engine.SetStringVariable(QStringLiteral("A"), QString());
    EXPECT_EQ(engine.Report()->Variables().Value(QStringLiteral("A")).ToString(), QStringLiteral("\"\""));
    EXPECT_EQ(engine.Report()->Variables().Count(), 1);
}

TEST(Frreportengine, APrintIntoAFileNamesThePrinterAndHandsOverThePages)
{
    testsupport::TempFolder folder;
    TFRE engine(nullptr);
    TReport& report = *engine.Report();
    report.LoadFromBytes(reporttest::SampleTemplate(QStringLiteral("Друк реєстру"), 70));
    report.Variables().Set(QStringLiteral("Who"), QStringLiteral("\"Київ\""));
    QList<std::int32_t> actions;
    QString target;
    QByteArray pages;
    engine.OnReportNotify = [&](std::int32_t action, const QString& name, QIODevice* stream, std::int32_t zero,
                                const QString& empty) {
        actions << action;
        target = name;
        // The pages are written out as they are first read, in pieces as well as whole.
        const qint64 size = stream->size();
        pages = stream->read(16);
        pages += stream->readAll();
        EXPECT_EQ(pages.size(), size);
        EXPECT_TRUE(stream->atEnd());
        EXPECT_EQ(zero, 0);
        EXPECT_TRUE(empty.isEmpty());
    };
    // Without this the print would wait for a user in its dialog.
    report.PrintOptions().ShowDialog = false;
    report.PrintOptions().Printer = QStringLiteral("Тестовий принтер");
    report.PrintOptions().OutputFileName = folder.file(QStringLiteral("print.pdf"));
    ASSERT_TRUE(engine.Report()->PrepareReport());
    const int count = report.PreparedPages()->Count();
    ASSERT_GE(count, 2);
    ASSERT_TRUE(report.Print());
    // A print into a file notifies once, like a print on paper, and still gives the printer's name
    // and not the file's.
    EXPECT_EQ(actions, QList<std::int32_t>{rnPrinted});
    EXPECT_EQ(target, QStringLiteral("Тестовий принтер"));
    TPreparedReport handed;
    // Loading the bytes into an empty report proves that they are complete; the page count must
    // match the printed one.
    handed.LoadFromBytes(pages);
    EXPECT_EQ(handed.Count(), count);
    // The "-" makes pdftotext write to its standard output, from which the text is taken. The last
    // page and the last row show that no page was cut off.
    const QString text = reporttest::Run(QStringLiteral("pdftotext"), {report.PrintOptions().OutputFileName, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Друк реєстру")));
    EXPECT_TRUE(text.contains(QStringLiteral("Сторінка %1 з %1").arg(count))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Рядок 70 для Київ")));
    const QString info = reporttest::Run(QStringLiteral("pdfinfo"), {report.PrintOptions().OutputFileName});
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           %1").arg(count))) << info.toStdString();
    // An A4 page is 210 mm wide, which is 595.28 points; pdfinfo may write the size as a number,
    // by its name or both, so either is accepted.
    EXPECT_TRUE(info.contains(QStringLiteral("595.2")) || info.contains(QStringLiteral("(A4)"))) << info.toStdString();

    // Printing chosen pages, and without a notification nothing is called.
    engine.OnReportNotify = nullptr;
    // The second print writes to the same file, so a page count of 1 also shows that the earlier
    // pages were replaced. The list of actions stays at the one entry from before.
    report.PrintOptions().PageNumbers = QStringLiteral("2");
    ASSERT_TRUE(report.Print());
    EXPECT_TRUE(reporttest::Run(QStringLiteral("pdfinfo"), {report.PrintOptions().OutputFileName}).contains(QStringLiteral("Pages:           1")));
    EXPECT_EQ(actions.size(), 1);
}

// The clear-last flag and the start time cannot change places in a call.
static_assert(!std::is_convertible_v<double, TClearLastReport>);
// is_convertible tests implicit conversion, the kind a call's arguments go through, so a plain
// true or 2500.0 given in the flag's place does not compile.
static_assert(!std::is_convertible_v<bool, TClearLastReport>);
static_assert(!std::is_convertible_v<TClearLastReport, double>);
