// The spreadsheet and RTF writers of a query's rows: their files read back by openpyxl and
// unrtf (which the install provides, so a missing reader fails the test), the order of their callbacks, the merged
// ranges, the sheet's row limit and the texts of values.
#include "platform/export/RtfDataExporter.h"
#include "platform/export/XlsxDataExporter.h"

#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "support/TempDatabase.h"
#include "support/ReadBack.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using testsupport::PythonOnFile;

// Four records of every kind of value, the last with nulls.
const char* const kTypedRows =
    "SELECT 1 AS N, CAST(2.5 AS DOUBLE PRECISION) AS F, CAST('2024-01-02' AS DATE) AS D, CAST('10:30:00' AS TIME) AS T, "
    "CAST('2024-01-02 10:30:05' AS TIMESTAMP) AS TS, CAST('Київ' AS VARCHAR(20)) AS S FROM RDB$DATABASE "
    "UNION ALL SELECT 1, 2.5, NULL, NULL, NULL, 'Київ' FROM RDB$DATABASE "
    "UNION ALL SELECT 1, 3, NULL, NULL, NULL, 'Львів' FROM RDB$DATABASE "
    "UNION ALL SELECT 2, NULL, NULL, NULL, NULL, NULL FROM RDB$DATABASE";

// Each test gets its own database, with the query already open on the first of four records, and
// its own folder for output. The order of the members matters: transaction_ and query_ are
// constructed from the address of db_'s database, so db_ has to be declared before them.
// Destruction runs the other way, so the query goes first of these three and the database last.
class DataExporterTest : public ::testing::Test {
protected:
    DataExporterTest() : transaction_(&db_.database()), query_(&db_.database(), &transaction_)
    {
        // The SQL holds Cyrillic literals, so its bytes are decoded as UTF-8 before they become a
        // QString.
        query_.SetSQLText(QString::fromUtf8(kTypedRows));
        query_.Open();
    }

    // Points the exporter at the fixture's query and gives it one column for each alias of
    // kTypedRows. Columns are numbered from 0 in the order added here, so N is 0 and S is 5; the
    // callbacks in the tests rely on these positions.
    void columns(TDataExporter& exporter)
    {
        exporter.DataSet = &query_;
        // Heading and note are both built from the field's name, so a value read back from a file
        // shows which column it came from.
        for (const char* field : {"N", "F", "D", "T", "TS", "S"})
            exporter.Columns.push_back({QString::fromLatin1(field), QStringLiteral("Стовпець ") + QString::fromLatin1(field),
                                        QStringLiteral("Примітка ") + QString::fromLatin1(field), 12});
    }

    testsupport::TempDatabase db_;
    TIBTransaction transaction_;
    TIBQuery query_;
    testsupport::TempFolder folder_;
};

TEST(DataExporterTexts, NumbersAndBooleans)
{
    // The thousands are separated by the no-break space U+00A0; an ordinary space in the expected
    // texts would not compare equal.
    const QString nbsp(QChar(0x00A0));
    EXPECT_EQ(TDataExporter::IntegerText(0), QStringLiteral("0"));
    EXPECT_EQ(TDataExporter::IntegerText(1234567), QStringLiteral("1") + nbsp + QStringLiteral("234") + nbsp + QStringLiteral("567"));
    EXPECT_EQ(TDataExporter::IntegerText(-1000), QStringLiteral("-1") + nbsp + QStringLiteral("000"));
    // The smallest 64-bit integer has no positive counterpart, so a formatter that negates it
    // first would overflow. Its text is a minus, 19 digits and six separators: 1 + 19 + 6 = 26
    // characters.
    EXPECT_EQ(TDataExporter::IntegerText(INT64_MIN).size(), 26);
    EXPECT_EQ(TDataExporter::FloatText(1234.5), QStringLiteral("1") + nbsp + QStringLiteral("234.50"));
    // A negative number that rounds to nothing at two decimals must also lose its sign: "0.00",
    // not "-0.00".
    EXPECT_EQ(TDataExporter::FloatText(-0.004), QStringLiteral("0.00"));
    EXPECT_EQ(TDataExporter::FloatText(-12.345), QStringLiteral("-12.35"));
    EXPECT_EQ(TDataExporter::BooleanText(true), QStringLiteral("true"));
    EXPECT_EQ(TDataExporter::BooleanText(false), QStringLiteral("false"));
}

TEST_F(DataExporterTest, CallbacksComeInTheirOrder)
{
    TRtfDataExporter exporter;
    columns(exporter);
    exporter.FileName = folder_.file(QStringLiteral("a.doc"));
    QStringList events;
    exporter.OnBeginExport = [&](TDataExporter*) { events << QStringLiteral("begin"); };
    // The callback runs after the query has moved on: with record 1 just written, RecNo() is
    // already 2. After the fourth record the query is at its end, so the text "end" stands in
    // place of a record number.
    exporter.OnExportedRecord = [&](TDataExporter*, int n) {
        events << QStringLiteral("record %1 %2").arg(n).arg(query_.Eof() ? QStringLiteral("end") : QString::number(query_.RecNo()));
    };
    exporter.OnEndExport = [&](TDataExporter*) { events << QStringLiteral("end"); };
    exporter.OnBeforeShowResult = [&](TDataExporter*) { events << QStringLiteral("show"); };
    exporter.Execute();
    // The end of the export is reported before the showing of the result, and both come once,
    // after the last record.
    EXPECT_EQ(events, QStringList({"begin", "record 1 2", "record 2 3", "record 3 4", "record 4 end", "end", "show"}));
}

// Checks the sheet by cell address. The title is in row 3, the headings in row 4 and record n in
// row n + 4. The extra leading column moves each field one place to the right, so N is in B, F in
// C and S in G.
TEST_F(DataExporterTest, SpreadsheetReadsBackWithItsTypesNotesAndMergedRanges)
{
    TXlsxDataExporter exporter;
    columns(exporter);
    // A leading column that the owner fills.
    exporter.Columns.insert(exporter.Columns.begin(), TExportColumn{QString(), QStringLiteral("№"), QString(), 4});
    // Unlike OnExportedRecord, this one is called while the query still stands on the record being
    // written, so RecNo() runs from 1 to 4 and column A receives 10, 20, 30 and 40. The other
    // columns leave data as it came.
    exporter.OnGetExportData = [&](TXlsxDataExporter*, int column, Variant& data) {
        if (column == 0)
            data = Variant(query_.RecNo() * 10);
    };
    exporter.FileName = folder_.file(QStringLiteral("a.xlsx"));
    exporter.Title = QStringLiteral("Звернення за 2024 рік");
    exporter.MakeComments = true;
    exporter.AutoCalcColumnWidth = true;
    // Without this setting a merge that reaches back to rows already written throws, as
    // MergingNeedsTheRowsKept shows.
    exporter.KeepRowsForMerging = true;
    // The arguments of MergeCells are first row, first column, last row and last column, counted
    // from 1 in the sheet, whereas the column passed to OnGetExportData counts from 0.
    exporter.OnExportedRecord = [&](TDataExporter*, int n) {
        // Column N (sheet column 2) holds 1, 1, 1, 2: rows 5 to 7 merge once the third is written.
        if (n == 3)
            exporter.MergeCells(5, 2, 7, 2);
    };
    exporter.Execute();

    // The script prints eleven lines: sheet name, title cell, headings, two cell notes, heading
    // style, the four records, the number formats and the merged ranges. The indices into lines
    // below follow this order, so a print added in the middle shifts all those after it.
    const QString out = PythonOnFile(QStringLiteral(
        "import sys, openpyxl\nwb=openpyxl.load_workbook(sys.argv[1]); ws=wb.active\n"
        "print(ws.title)\nprint(ws['A3'].value, ws['A3'].font.b, ws['A3'].font.name)\n"
        "print([c.value for c in ws[4]])\nprint(ws['C4'].comment.text if ws['C4'].comment else None, ws['A4'].comment)\n"
        "print(ws['B4'].font.b, ws['B4'].font.i, ws['B4'].fill.fgColor.rgb)\n"
        "for r in ws.iter_rows(min_row=5, max_row=8): print([type(c.value).__name__ + ':' + str(c.value) for c in r])\n"
        "print(ws['C5'].number_format, ws['D5'].number_format, ws['E5'].number_format, ws['F5'].number_format, ws['B5'].number_format)\n"
        "print(sorted(str(m) for m in ws.merged_cells.ranges))"),
        exporter.FileName);
    const QStringList lines = out.split(u'\n');
    // An ASSERT, since the indexing below would run past the list if the script had failed and
    // printed less.
    ASSERT_GE(lines.size(), 11) << out.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Експортовані дані"));
    EXPECT_EQ(lines[1], QStringLiteral("Звернення за 2024 рік True Times New Roman"));
    EXPECT_EQ(lines[2], QStringLiteral("['№', 'Стовпець N', 'Стовпець F', 'Стовпець D', 'Стовпець T', 'Стовпець TS', 'Стовпець S']"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Примітка F"))) << lines[3].toStdString();
    // The leading column was given an empty note, and its heading A4 carries no comment at all
    // rather than an empty one.
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("None")));
    // The fill reads back as ARGB: an opaque FF, then the colour CCFFCC.
    EXPECT_EQ(lines[4], QStringLiteral("True True FFCCFFCC"));
    // The type names show that values are stored as numbers, dates and times, not as text. A pure
    // date comes back from openpyxl as a datetime at midnight, while a pure time stays a time.
    EXPECT_EQ(lines[5], QStringLiteral("['int:10', 'int:1', 'float:2.5', 'datetime:2024-01-02 00:00:00', 'time:10:30:00', "
                                       "'datetime:2024-01-02 10:30:05', 'str:Київ']"));
    // The merged cells after the first are empty; nulls are empty cells.
    EXPECT_EQ(lines[6], QStringLiteral("['int:20', 'NoneType:None', 'float:2.5', 'NoneType:None', 'NoneType:None', "
                                       "'NoneType:None', 'str:Київ']"));
    EXPECT_EQ(lines[8], QStringLiteral("['int:40', 'int:2', 'NoneType:None', 'NoneType:None', 'NoneType:None', "
                                       "'NoneType:None', 'NoneType:None']"));
    // The cells are printed as C, D, E, F and then B, so the formats are those of the float, date,
    // time, timestamp and, last, the integer.
    EXPECT_EQ(lines[9], QStringLiteral("#,###,##0.00 dd.mm.yyyy h:mm dd.mm.yyyy h:mm:ss 0"));
    // The title is merged across all seven columns, A to G; the second range is the one made in
    // the callback.
    EXPECT_EQ(lines[10], QStringLiteral("['A3:G3', 'B5:B7']"));
}

TEST_F(DataExporterTest, MergingNeedsTheRowsKept)
{
    TXlsxDataExporter exporter;
    columns(exporter);
    exporter.FileName = folder_.file(QStringLiteral("a.xlsx"));
    // When record 2 is reported, row 5 already belongs to an earlier record. The exception is
    // raised inside the callback and must pass out through Execute.
    exporter.OnExportedRecord = [&](TDataExporter*, int n) {
        if (n == 2)
            exporter.MergeCells(5, 1, 6, 1);
    };
    EXPECT_THROW(exporter.Execute(), Exception);
}

// The older spreadsheet format ends at 65,536 rows, so 65,540 records prove that this limit is
// gone. The same query and exporter then run twice more with MaxRows set one row below what is
// needed and exactly at it.
TEST(DataExporterSheet, RowsPastTheOldSheetLimitAndTheRefusalOfMoreThanASheetHolds)
{
    testsupport::TempFolder folder;
    testsupport::TempDatabase db;
    TIBTransaction transaction(&db.database());
    TIBQuery table(&db.database(), &transaction);
    // 65,540 numbers from five joined lists of ten digits.
    table.SetSQLText(QStringLiteral(
        "WITH D(N) AS (SELECT 0 FROM RDB$DATABASE UNION ALL SELECT 1 FROM RDB$DATABASE UNION ALL SELECT 2 FROM RDB$DATABASE "
        "UNION ALL SELECT 3 FROM RDB$DATABASE UNION ALL SELECT 4 FROM RDB$DATABASE UNION ALL SELECT 5 FROM RDB$DATABASE "
        "UNION ALL SELECT 6 FROM RDB$DATABASE UNION ALL SELECT 7 FROM RDB$DATABASE UNION ALL SELECT 8 FROM RDB$DATABASE "
        "UNION ALL SELECT 9 FROM RDB$DATABASE) "
        "SELECT A.N + 10 * B.N + 100 * C.N + 1000 * E.N + 10000 * F.N + 1 AS V FROM D A, D B, D C, D E, D F "
        "WHERE A.N + 10 * B.N + 100 * C.N + 1000 * E.N + 10000 * F.N < 65540 ORDER BY 1"));
    table.Open();
    TXlsxDataExporter exporter;
    exporter.DataSet = &table;
    exporter.Columns.push_back({QStringLiteral("V"), QStringLiteral("Значення"), QString(), 10});
    exporter.FileName = folder.file(QStringLiteral("big.xlsx"));
    exporter.Execute();
    // Record n is in row n + 4 here too, although no title is set, so the last record is in row
    // 65,544. Reading from row 65,540 on gives five rows, the last holding 65540.
    EXPECT_EQ(PythonOnFile(QStringLiteral("import sys, openpyxl\nws=openpyxl.load_workbook(sys.argv[1], read_only=True).active\n"
                                          "r=list(ws.iter_rows(min_row=65540, values_only=True)); print(len(r), r[-1][0])"),
                           exporter.FileName),
              QStringLiteral("5 65540"));

    EXPECT_EQ(TXlsxDataExporter::kSheetRows, 1048576u);
    // Four lines above the records: a sheet of 65,543 rows takes 65,539 records, not 65,540.
    exporter.MaxRows = 65543;
    exporter.FileName = folder.file(QStringLiteral("refused.xlsx"));
    bool ended = false;
    exporter.OnEndExport = [&](TDataExporter*) { ended = true; };
    // A try block instead of EXPECT_THROW, because the message is checked as well: it must name
    // the number of records that did not fit.
    try {
        exporter.Execute();
        ADD_FAILURE() << "more records than rows were written";
    } catch (const Exception& error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("65540"))) << error.Message().toStdString();
    }
    // A refused export still reports its end, so an owner that cleans up in OnEndExport can count
    // on the call, and no file is left under the requested name.
    EXPECT_TRUE(ended);
    EXPECT_FALSE(QFileInfo::exists(exporter.FileName));
    // 65,540 records and the four lines above them make 65,544 rows, which is the smallest limit
    // that passes.
    exporter.MaxRows = 65544;
    EXPECT_NO_THROW(exporter.Execute());
}

TEST_F(DataExporterTest, RtfReadsBackWithItsTextsLandscapeAndColumnFonts)
{
    TRtfDataExporter exporter;
    columns(exporter);
    exporter.FileName = folder_.file(QStringLiteral("a.doc"));
    // Braces and the backslash are control characters in RTF. Written unescaped they would open a
    // group or a control word and vanish from the text read back.
    exporter.Title = QStringLiteral("Звернення {за} 2024\\рік");
    exporter.DataFontName = QStringLiteral("Courier New");
    // The font is asked for by cell, and column 5 is S. Tahoma is named nowhere else, so the font
    // table has to be complete after the callbacks have had their say.
    exporter.OnGetDataStyle = [](TRtfDataExporter*, int, int column, QString& font) {
        if (column == 5)
            font = QStringLiteral("Tahoma");
    };
    // The callback receives the formatted text and may change it in place, so the 1 of column N
    // becomes <1>.
    exporter.OnGetExportText = [](TRtfDataExporter*, int column, QString& text) {
        if (column == 0)
            text = QStringLiteral("<") + text + QStringLiteral(">");
    };
    exporter.Execute();
    QFile file(exporter.FileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    EXPECT_TRUE(raw.startsWith("{\\rtf1"));
    EXPECT_TRUE(raw.contains("\\landscape"));
    // Character set 204 is the Cyrillic one; both the default data font and the one chosen by the
    // callback must be declared with it.
    EXPECT_TRUE(raw.contains("\\fcharset204 Tahoma;"));
    EXPECT_TRUE(raw.contains("\\fcharset204 Courier New;"));
    // No body file is left beside the document.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // The raw HTML is kept for the font check at the end, since the parser below keeps only the
    // texts and drops the tags with their attributes.
    const QString html = testsupport::RunProgram(QStringLiteral("unrtf"), {QStringLiteral("--nopict"), QStringLiteral("--html"), exporter.FileName});
    // The texts of the HTML that unrtf makes, joined by "|".
    const QString text = PythonOnFile(QStringLiteral("import sys, subprocess, html.parser\nclass P(html.parser.HTMLParser):\n  t=[]\n"
                                               "  def handle_data(s,d):\n    d=d.strip()\n    if d: s.t.append(d)\n"
                                               "p=P(); p.feed(subprocess.run(['unrtf','--nopict','--html',sys.argv[1]],capture_output=True,text=True).stdout)\n"
                                               "print('|'.join(p.t))"),
                                exporter.FileName);
    EXPECT_TRUE(text.contains(QStringLiteral("{за} 2024\\рік"))) << text.toStdString();
    // Headings and first record are expected as one unbroken run, which fixes the order of the
    // cells as well as their texts.
    EXPECT_TRUE(text.contains(QStringLiteral("Стовпець N|Стовпець F|Стовпець D|Стовпець T|Стовпець TS|Стовпець S|<1>|2.50|02.01.2024|10:30|02.01.2024 10:30:05|Київ")))
        << text.toStdString();
    // Nulls become empty cells, and the parser skips empty texts. In the third record the 3.00 is
    // therefore followed directly by its last column, and then by the <2> that starts the fourth.
    EXPECT_TRUE(text.contains(QStringLiteral("<1>|3.00|Львів|<2>")));
    EXPECT_TRUE(html.contains(QStringLiteral("Tahoma"))) << html.toStdString();
}

} // namespace
