// Every export format written from one prepared report and read back by a reader that is not
// ours (Python's readers, unrtf, poppler and qpdf), and the rules of PDF passwords.
#include "platform/report/CsvExport.h"
#include "platform/report/HtmlExport.h"
#include "platform/report/ImageExport.h"
#include "platform/report/OdfExport.h"
#include "platform/report/PdfDocument.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPainter.h"
#include "platform/report/RtfExport.h"
#include "platform/report/SpreadsheetXmlExport.h"
#include "platform/report/XlsxExport.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>

namespace {

// Runs a program and answers its standard output (UTF-8); the exit code goes to code.
QString run(const QString& program, const QStringList& arguments, int* code = nullptr)
{
    // Standard error is appended after standard output, so a tool's complaint ends up in the
    // failure message of the check. It also means that a warning changes the answer, which matters
    // where a test compares the whole output or parses it as JSON. The wait lasts 60 seconds at
    // most.
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (code)
        *code = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput()) + QString::fromUtf8(process.readAllStandardError());
}

QString python(const QString& script, const QString& file, int* code = nullptr)
{
    // With -c the script itself takes the place of the program's name, so the file reaches it as
    // sys.argv[1].
    return run(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, file}, code);
}

// Leaves Kind at its default, which is a text, and frames the object on all four sides. A caller
// that wants no frame sets Frame.Lines to 0 afterwards.
TPreparedObject text(const QString& name, const QRectF& rect, const QString& value)
{
    TPreparedObject o;
    o.Name = name;
    o.Rect = rect;
    o.Text = value;
    o.Frame.Lines = frAll;
    return o;
}

// Two pages: a title, a row of three cells with a number, a line, a shape, a check box, a bar
// code, a rich text and a small picture.
void fill(TPreparedReport& prepared)
{
    // Pages are built by hand, so exports are tested without a template or a database. The size of
    // 794 x 1123 is an A4 sheet at 96 units an inch: 210 mm gives 793.7 and 297 mm gives 1122.5.
    // Coordinates below are repeated as pixel positions in later tests, so moving an object means
    // changing those too.
    for (int p = 0; p < 2; ++p) {
        TPreparedPage page;
        page.Width = 794;
        page.Height = 1123;
        TPreparedObject title = text(QStringLiteral("Title"), QRectF(40, 40, 700, 30), QStringLiteral("Реєстр звернень громадян"));
        title.Font.Size = 14;
        title.Font.Bold = true;
        title.HAlign = THAlign::Center;
        title.Frame.Lines = 0;
        page.Objects.push_back(title);
        // This cell differs between the pages, 1 and 2, and looks like a number, as does the sum
        // 12,50; the spreadsheet tests expect both as numbers.
        page.Objects.push_back(text(QStringLiteral("Num"), QRectF(40, 80, 60, 20), QString::number(p + 1)));
        // The name holds a semicolon and quotes, the characters a CSV writer has to quote when the
        // semicolon is its delimiter.
        page.Objects.push_back(text(QStringLiteral("Name"), QRectF(100, 80, 400, 20), QStringLiteral("Петренко Ївга; \"Оксана\"")));
        page.Objects.push_back(text(QStringLiteral("Sum"), QRectF(500, 80, 100, 20), QStringLiteral("12,50")));
        TPreparedObject line;
        line.Kind = TReportObjectKind::Line;
        // A horizontal line is a rectangle of zero height; its thickness comes from LineWidth.
        line.Rect = QRectF(40, 110, 700, 0);
        line.LineWidth = 2;
        page.Objects.push_back(line);
        TPreparedObject shape;
        shape.Kind = TReportObjectKind::Shape;
        shape.Rect = QRectF(40, 120, 100, 50);
        shape.Fill = QColor(200, 220, 255);
        page.Objects.push_back(shape);
        TPreparedObject check;
        check.Kind = TReportObjectKind::CheckBox;
        check.Rect = QRectF(160, 120, 16, 16);
        check.Checked = true;
        page.Objects.push_back(check);
        TPreparedObject code;
        code.Kind = TReportObjectKind::BarCode;
        code.Rect = QRectF(200, 120, 200, 60);
        code.BarcodeType = QStringLiteral("code128");
        code.Text = QStringLiteral("123-2019");
        page.Objects.push_back(code);
        TPreparedObject rich;
        rich.Kind = TReportObjectKind::RichText;
        rich.Rect = QRectF(40, 200, 700, 40);
        rich.Text = QStringLiteral("<b>Жирний</b> і <i>похилий</i>");
        page.Objects.push_back(rich);
        TPreparedObject picture;
        picture.Kind = TReportObjectKind::Picture;
        picture.Rect = QRectF(600, 120, 40, 40);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The buffer writes the PNG straight into picture.Image, so the bytes are complete before
        // the object is copied into the page. The image is 8 x 8 and is drawn into a square of 40
        // x 40.
        QBuffer buffer(&picture.Image);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        page.Objects.push_back(picture);
        prepared.AddPage(page);
    }
}

class ReportExportTest : public ::testing::Test {
protected:
    // The pages are put directly into the report's prepared pages and PrepareReport is not called.
    // The report's name reappears as the worksheet's name in the spreadsheet tests.
    ReportExportTest()
    {
        report_.ReportOptions().Name = QStringLiteral("Реєстр");
        fill(*report_.PreparedPages());
    }

    // Exports without a dialog into the temporary folder and answers the path. An empty page list
    // means all pages. The check is an EXPECT because the fatal ASSERT macros cannot stand in a
    // function that returns a value, so a test goes on to read the file after a failed export.
    QString exportTo(TReportExportFilter& filter, const QString& name, const QString& pages = {})
    {
        filter.ShowDialog = false;
        filter.FileName = folder_.file(name);
        filter.PageNumbers = pages;
        EXPECT_TRUE(ExportReport(&report_, &filter, nullptr, 1)) << name.toStdString();
        return filter.FileName;
    }

    testsupport::TempFolder folder_;
    TReport report_;
};

} // namespace

TEST_F(ReportExportTest, EveryLiveFilterStandsInTheListUntilItGoes)
{
    // The list is shared by the whole program, so the test counts from what it finds instead of
    // assuming an empty list.
    const int before = TReportExportFilter::ExportFilters().size();
    {
        TCsvExportFilter a;
        TRtfExportFilter b;
        // A filter enters the list in its constructor and is appended, so a stands before b.
        // Leaving the inner block destroys both, and the list must return to its former size.
        ASSERT_EQ(TReportExportFilter::ExportFilters().size(), before + 2);
        EXPECT_EQ(TReportExportFilter::ExportFilters().at(before), &a);
        EXPECT_EQ(TReportExportFilter::ExportFilters().at(before + 1), &b);
    }
    EXPECT_EQ(TReportExportFilter::ExportFilters().size(), before);
}

TEST(ReportExportPages, PageNumberLists)
{
    EXPECT_EQ(rzreport::ParsePageNumbers(QString(), 3), (QList<int>{1, 2, 3}));
    // The range 5-12 is cut at the last page, 7, and is not rejected for going past it.
    EXPECT_EQ(rzreport::ParsePageNumbers(QStringLiteral("1,3,5-12"), 7), (QList<int>{1, 3, 5, 6, 7}));
    // Spaces are ignored, and page 2, named twice, is given once.
    EXPECT_EQ(rzreport::ParsePageNumbers(QStringLiteral(" 2 - 3 , 2"), 5), (QList<int>{2, 3}));
    // One faulty item spoils the whole list: an empty item or a letter gives no pages at all, not
    // the readable part of the list. An empty result for a non-empty text therefore stands for an
    // error.
    EXPECT_TRUE(rzreport::ParsePageNumbers(QStringLiteral("1,,2"), 5).isEmpty());
    EXPECT_TRUE(rzreport::ParsePageNumbers(QStringLiteral("a"), 5).isEmpty());
    EXPECT_FALSE(rzreport::ValidPageNumbers(QStringLiteral("3-")));
    // The input alternates titles and masks separated by bars, and Qt wants them joined by two
    // semicolons with the mask in parentheses. A title that already ends with its mask does not
    // get it twice, while "Усі" has (*) added.
    EXPECT_EQ(rzreport::QtFileFilter(QStringLiteral("Файл PDF (*.pdf)|*.pdf|Усі|*")), QStringLiteral("Файл PDF (*.pdf);;Усі (*)"));
}

// The name an export's save dialog offers: never the extension alone.
TEST(ReportExportPages, TheSaveDialogOffersANameOfTheReport)
{
    struct Case {
        const char* file;
        const char* name;
        const char* offered;
    };
    // The file's name wins over the report's name, and its folder and extension are dropped even
    // with backslashes on a system that does not use them. In the third case the outer spaces and
    // the final dot go away, and each of : / " ? becomes an underscore, so the closing quote and
    // the question mark give two in a row. A blank name falls back to "Звіт".
    const Case cases[] = {
        {"C:\\Reports\\Реєстр документів.fr3", "Інше", "Реєстр документів.csv"},
        {"", "Інформація про документ", "Інформація про документ.csv"},
        {"", " Звіт: 1/2 за \"січень\"?. ", "Звіт_ 1_2 за _січень__.csv"},
        {"", "  ", "Звіт.csv"},
    };
    for (const Case& c : cases) {
        TReport report;
        report.FileName = QString::fromUtf8(c.file);
        report.ReportOptions().Name = QString::fromUtf8(c.name);
        EXPECT_EQ(rzreport::ExportFileName(&report, QStringLiteral(".csv")), QString::fromUtf8(c.offered)) << c.name;
    }
    // Without a report the fallback name is used as well.
    EXPECT_EQ(rzreport::ExportFileName(nullptr, QStringLiteral(".pdf")), QStringLiteral("Звіт.pdf"));
}

TEST_F(ReportExportTest, TextFormatsReadBack)
{
    TCsvExportFilter csv;
    const QString csvFile = exportTo(csv, QStringLiteral("a.csv"));
    // The reader's utf-8-sig skips a byte order mark at the start, which would otherwise stick to
    // the first cell. Six rows are three for each page; row 1 holds the cells, and its field 1
    // must come back with the semicolon and quotes intact.
    EXPECT_EQ(python(QStringLiteral("import csv,sys\nrows=list(csv.reader(open(sys.argv[1],encoding='utf-8-sig'),delimiter=';'))\n"
                                    "print(len(rows)); print(rows[1][1])"),
                     csvFile).trimmed(),
              QStringLiteral("6\nПетренко Ївга; \"Оксана\""));

    THtmlExportFilter html;
    const QString htmlFile = exportTo(html, QStringLiteral("a.html"));
    const QString htmlText = python(QStringLiteral(
        "import sys\nfrom html.parser import HTMLParser\nclass P(HTMLParser):\n"
        "  def __init__(s): super().__init__(); s.t=[]; s.img=0\n"
        "  def handle_data(s,d): s.t.append(d)\n"
        "  def handle_starttag(s,t,a): s.img+= t=='img'\n"
        "p=P(); p.feed(open(sys.argv[1],encoding='utf-8').read()); print(' '.join(p.t)); print('images', p.img)"), htmlFile);
    EXPECT_TRUE(htmlText.contains(QStringLiteral("Реєстр звернень громадян")));
    EXPECT_TRUE(htmlText.contains(QStringLiteral("Жирний")));
    // Ten images are five for each of the two pages, as many as there are objects in fill that are
    // neither plain nor rich text: the line, the shape, the check box, the bar code and the
    // picture.
    EXPECT_TRUE(htmlText.contains(QStringLiteral("images 10"))) << htmlText.toStdString();

    TRtfExportFilter rtf;
    // Exports the second page alone, so this also takes a page list through a filter.
    const QString rtfFile = exportTo(rtf, QStringLiteral("a.rtf"), QStringLiteral("2"));
    // unrtf reads the Unicode characters in its HTML output.
    const QString rtfText = python(QStringLiteral("import sys, subprocess\nfrom html.parser import HTMLParser\n"
                                                  "class P(HTMLParser):\n  t=''\n  def handle_data(s,d): s.t+=d\n"
                                                  "p=P(); p.feed(subprocess.run(['unrtf','--nopict','--html',sys.argv[1]],capture_output=True,text=True).stdout); print(p.t)"),
                                   rtfFile);
    EXPECT_TRUE(rtfText.contains(QStringLiteral("Реєстр звернень громадян"))) << rtfText.toStdString();
    EXPECT_TRUE(rtfText.contains(QStringLiteral("Петренко Ївга")));

    TOdtExportFilter odt;
    const QString odtFile = exportTo(odt, QStringLiteral("a.odt"));
    // Only paragraphs directly inside text boxes are looked at. The title is found twice, once for
    // each page, and the images number ten as in the HTML file.
    EXPECT_EQ(python(QStringLiteral("import sys\nfrom odf.opendocument import load\nfrom odf import text, teletype, draw\n"
                                    "d=load(sys.argv[1]); ps=[teletype.extractText(p) for p in d.getElementsByType(text.P) if p.parentNode.qname[1]=='text-box']\n"
                                    "print(sum('Реєстр звернень громадян' in p for p in ps), len(d.getElementsByType(draw.Image)))"),
                     odtFile).trimmed(),
              QStringLiteral("2 10"));
}

TEST_F(ReportExportTest, SpreadsheetFormatsReadBack)
{
    TXlsxExportFilter xlsx;
    const QString xlsxFile = exportTo(xlsx, QStringLiteral("a.xlsx"));
    const QString cells = python(QStringLiteral(
        "import sys, openpyxl\nws=openpyxl.load_workbook(sys.argv[1]).active\n"
        "v=[c.value for r in ws.iter_rows() for c in r if c.value is not None]\nprint(ws.title); print(v)"), xlsxFile);
    EXPECT_TRUE(cells.startsWith(QStringLiteral("Реєстр\n"))) << cells.toStdString();
    // The printed list shows strings in quotes and numbers without them, so this line proves that
    // "1" and "12,50" were stored as the numbers 1 and 12.5. It also fixes the order of the cells:
    // the title first, then the row from left to right.
    EXPECT_TRUE(cells.contains(QStringLiteral("'Реєстр звернень громадян', 1, 'Петренко Ївга; \"Оксана\"', 12.5"))) << cells.toStdString();
    // A rich text loses its tags in a cell and keeps its words.
    EXPECT_TRUE(cells.contains(QStringLiteral("Жирний і похилий")));

    TSpreadsheetXmlExportFilter xml;
    const QString xmlFile = exportTo(xml, QStringLiteral("a.xml"));
    // Data elements come in the order of the file, so d[1] is the cell after the title, the page
    // number 1. The title is counted twice because both pages are exported.
    EXPECT_EQ(python(QStringLiteral("import sys, xml.etree.ElementTree as E\nns='{urn:schemas-microsoft-com:office:spreadsheet}'\n"
                                    "r=E.parse(sys.argv[1]).getroot()\nd=[x.text for x in r.iter(ns+'Data')]\n"
                                    "print(d.count('Реєстр звернень громадян'), d[1], r.find(ns+'Worksheet').get(ns+'Name'))"),
                     xmlFile).trimmed(),
              QStringLiteral("2 1 Реєстр"));

    TOdsExportFilter ods;
    const QString odsFile = exportTo(ods, QStringLiteral("a.ods"), QStringLiteral("1"));
    // Only page 1 is exported here, so the title is counted once. The value type float on some
    // cell shows that numbers are stored as such and not as text.
    EXPECT_EQ(python(QStringLiteral("import sys\nfrom odf.opendocument import load\nfrom odf import table, teletype\n"
                                    "d=load(sys.argv[1]); c=d.getElementsByType(table.TableCell)\n"
                                    "t=[teletype.extractText(x) for x in c]; f=[x.getAttribute('valuetype') for x in c]\n"
                                    "print(t.count('Реєстр звернень громадян'), 'float' in f)"),
                     odsFile).trimmed(),
              QStringLiteral("1 True"));
}

TEST_F(ReportExportTest, ImageFormatsReadBack)
{
    TBmpExportFilter bmp;
    TJpegExportFilter jpeg;
    TTiffExportFilter tiff;
    TGifExportFilter gif;
    const std::pair<TImageExportFilter*, const char*> filters[] = {
        {&bmp, "BMP"}, {&jpeg, "JPEG"}, {&tiff, "TIFF"}, {&gif, "GIF"}};
    for (const auto& [filter, format] : filters) {
        // Half of 96 halves the page: 794 gives 397, and 1123 gives 561.5, which is rounded up to
        // 562.
        filter->Resolution = 48;
        exportTo(*filter, QStringLiteral("page") + filter->DefaultExt);
        // Several pages go to several files, with _1, _2 and so on put before the extension.
        // DefaultExt carries its own dot, so names are joined without one.
        ASSERT_EQ(filter->WrittenFiles().size(), 2);
        for (const QString& file : filter->WrittenFiles()) {
            // A page of 794 x 1123 report pixels at half the resolution.
            EXPECT_EQ(python(QStringLiteral("import sys\nfrom PIL import Image\ni=Image.open(sys.argv[1]); print(i.format, i.size[0], i.size[1])"),
                             file).trimmed(),
                      QStringLiteral("%1 397 562").arg(QLatin1String(format)))
                << file.toStdString();
        }
        EXPECT_TRUE(filter->WrittenFiles().first().endsWith(QStringLiteral("page_1") + filter->DefaultExt));
        // One page goes into the file named.
        exportTo(*filter, QStringLiteral("single") + filter->DefaultExt, QStringLiteral("2"));
        // The list describes the last export alone: after two files for the first export it holds
        // one, and that one has no number in its name.
        EXPECT_EQ(filter->WrittenFiles(), QStringList{folder_.file(QStringLiteral("single") + filter->DefaultExt)});
    }
    // The drawing itself: the red picture and the title's black text are on the image.
    const QImage page = rzreport::RenderPage(report_.PreparedPages()->Page(0), 96);
    // At 96 the pixels match the report's units. The picture covers 600 to 640 across and 120 to
    // 160 down, so this is its centre.
    EXPECT_EQ(page.pixelColor(620, 140), QColor(Qt::red));
    bool dark = false;
    // The title is centred between 40 and 740, around 390, so its letters cross this area. One
    // dark pixel is enough, since exact positions depend on the fonts; both loops end when it is
    // found.
    for (int x = 300; x < 500 && !dark; ++x)
        for (int y = 45; y < 65 && !dark; ++y)
            dark = page.pixelColor(x, y).lightness() < 100;
    EXPECT_TRUE(dark);
}

// Frames and lines of width 1 print as solid hairlines, smoothed (a drawn line) or not (a text's
// frame); a line of width 2 keeps its width.
TEST_F(ReportExportTest, ThinFramesPrintSolid)
{
    // The line lies in the gap between the bar code, which ends at 180, and the rich text, which
    // starts at 200, so nothing else can darken the pixels examined around it.
    TPreparedObject thin;
    thin.Kind = TReportObjectKind::Line;
    thin.Rect = QRectF(40, 190, 700, 0);
    thin.LineWidth = 1;
    report_.PreparedPages()->Page(0).Objects.push_back(thin);
    // With the dialog off and a file name given, printing writes a PDF, which goes through the
    // same drawing as paper would.
    report_.PrintOptions().ShowDialog = false;
    report_.PrintOptions().OutputFileName = folder_.file(QStringLiteral("printed.pdf"));
    ASSERT_TRUE(report_.Print());
    const QString prefix = folder_.file(QStringLiteral("printed"));
    int code = -1;
    // At 96 dots an inch one pixel of the result is one unit of the report. With -singlefile the
    // output is the prefix plus .png, without a page number.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-gray"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                                     report_.PrintOptions().OutputFileName, prefix},
        &code);
    ASSERT_EQ(code, 0);
    const QImage page(prefix + QStringLiteral(".png"));
    // Confirms the scale before any pixel is read; at another width the coordinates below would
    // point beside the lines.
    ASSERT_EQ(page.width(), 794);
    // The darkest pixel across a line: the top and bottom of the cells, the left of the first,
    // the line under them.
    auto darkest = [&](int x0, int y0, bool across) {
        int dark = 255;
        for (int d = -3; d <= 3; ++d)
            dark = std::min(dark, qGray(page.pixel(across ? x0 : x0 + d, across ? y0 + d : y0)));
        return dark;
    };
    // The points lie away from corners and texts: 300 is the middle of the Name cell, which spans
    // 100 to 500, and 90 is half the height of the row.
    const struct {
        const char* where;
        int x, y;
        bool horizontal;
    } lines[] = {{"top of a cell", 300, 80, true}, {"bottom of a cell", 300, 100, true},
                 {"left of the first cell", 40, 90, false}, {"line of width 2", 300, 110, true},
                 {"line of width 1", 300, 190, true}};
    // The limit of 100 separates solid from washed-out lines: a black hairline smeared evenly over
    // two pixels would leave both near 128.
    for (const auto& l : lines)
        EXPECT_LT(darkest(l.x, l.y, l.horizontal), 100) << l.where;
}

namespace {

// A white page of the object alone at twice the report's resolution, drawn by DrawPage; with
// clipped, the painter is clipped to the object first.
QImage drawnAlone(const TPreparedObject& o, bool clipped)
{
    TPreparedPage page;
    page.Width = 400;
    page.Height = 200;
    page.Objects.push_back(o);
    QImage image(800, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The scale is set before the clip, so the clip rectangle below is read in the report's units,
    // like the object's own.
    painter.scale(2, 2);
    if (clipped)
        painter.setClipRect(o.Rect);
    rzreport::DrawPage(painter, page);
    return image;
}

// Guards comparisons of two images, which would also succeed if both had stayed white.
bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

} // namespace

// Every text stays inside its object, however it overflows it: the page drawn as it is equals the
// page clipped to the object.
TEST(ReportPainting, TextsStayInsideTheirObjects)
{
    // At size 8 this sentence is far wider than the 120 units of the objects that use it, so it
    // overflows sideways without wrapping and downwards with it.
    const QString longLine = QStringLiteral("Обласна державна адміністрація, відділ звернень громадян");
    struct Case {
        const char* what;
        QRectF rect;
        QString text;
        bool wrap;
        THAlign halign;
        TVAlign valign;
    };
    const Case cases[] = {
        {"a short text", QRectF(50, 50, 150, 16), QStringLiteral("Заявник 12"), true, THAlign::Left, TVAlign::Top},
        {"a short text on the right", QRectF(50, 50, 150, 16), QStringLiteral("12.01.2027"), true, THAlign::Right, TVAlign::Center},
        {"one line too long, left", QRectF(50, 50, 120, 16), longLine, false, THAlign::Left, TVAlign::Top},
        {"one line too long, right", QRectF(50, 50, 120, 16), longLine, false, THAlign::Right, TVAlign::Top},
        {"one line too long, centred", QRectF(50, 50, 120, 16), longLine, false, THAlign::Center, TVAlign::Top},
        {"wrapped lines taller than the object", QRectF(50, 50, 120, 16), longLine, true, THAlign::Left, TVAlign::Top},
        {"wrapped lines taller, from the bottom", QRectF(50, 50, 120, 16), longLine, true, THAlign::Left, TVAlign::Bottom},
        {"a line break in a one-line object", QRectF(50, 50, 150, 16), QStringLiteral("Перший\nДругий"), true, THAlign::Left, TVAlign::Top},
        {"a single word wider than the object", QRectF(50, 50, 30, 16), QStringLiteral("Адміністрація"), true, THAlign::Left, TVAlign::Top},
        {"a text in an object lower than a line", QRectF(50, 50, 150, 8), QStringLiteral("Заявник"), true, THAlign::Left, TVAlign::Top},
        {"an object narrower than the gaps", QRectF(50, 50, 3, 16), QStringLiteral("Заявник"), false, THAlign::Center, TVAlign::Top},
    };
    for (const Case& c : cases) {
        // The object is made bare and not by text(), since a pen is centred on the edge it draws:
        // the clip would cut off the outer half of a frame and the images would differ for that
        // reason alone.
        TPreparedObject o;
        o.Rect = c.rect;
        o.Text = c.text;
        o.Font.Size = 8;
        o.WordWrap = c.wrap;
        o.HAlign = c.halign;
        o.VAlign = c.valign;
        const QImage drawn = drawnAlone(o, false);
        EXPECT_TRUE(hasInk(drawn)) << c.what;
        // Any ink outside the object is missing from the clipped drawing, so one stray pixel makes
        // the images unequal.
        EXPECT_EQ(drawn, drawnAlone(o, true)) << c.what;
    }
}

// A text in an object as high as the measure says it needs is drawn whole, however it wraps:
// the painter breaks its lines where the measure did. A narrow column's caption whose word is a
// little wider than the column lost its last line when the measure broke anywhere.
TEST(ReportPainting, ATextAsHighAsMeasuredIsDrawnWhole)
{
    // The captions contain a hyphen followed by a space, so they can break there, and the widths
    // are chosen on both sides of what the words need: the same caption has to break inside a word
    // at 44 and fits at 48.
    const struct {
        const char* what;
        QString text;
        double width;
        double size;
        bool bold;
        TVAlign valign;
    } cases[] = {
        {"a word a little wider than the column", QStringLiteral("З порушен- нями"), 44, 7, true, TVAlign::Center},
        {"the words fit their lines", QStringLiteral("З порушен- нями"), 48, 7, true, TVAlign::Center},
        {"broken words, from the bottom", QStringLiteral("На доопра- цюванні"), 40, 7, true, TVAlign::Bottom},
        {"a long line in a narrow column", QStringLiteral("Обласна державна адміністрація, відділ звернень громадян"), 90, 8, false, TVAlign::Top},
        {"a single word wider than the column", QStringLiteral("Адміністрація"), 30, 8, false, TVAlign::Center},
    };
    for (const auto& c : cases) {
        TPreparedObject o;
        o.Text = c.text;
        o.Font.Size = c.size;
        o.Font.Bold = c.bold;
        o.WordWrap = true;
        o.HAlign = THAlign::Center;
        o.VAlign = c.valign;
        // The object gets exactly the measured height, with nothing added. Too small a measure
        // loses a line, and too large a one shifts texts aligned to the centre or the bottom, so
        // the comparison below notices errors in both directions.
        const double height = rzreport::MeasureTextHeight(o.Text, o.Font, c.width, true);
        o.Rect = QRectF(50, 20, c.width, height);
        const QImage measured = drawnAlone(o, false);
        // The same text with room to spare, from the top: every line it has.
        o.VAlign = TVAlign::Top;
        // From 20 the object now reaches down to 180, still inside the page of 200, so the
        // reference drawing is not cut either.
        o.Rect.setHeight(160);
        const QImage whole = drawnAlone(o, false);
        EXPECT_EQ(measured, whole) << c.what << ", measured " << height;
    }
}

// A page draws its objects as each drawn alone would be: no pen, brush, font or hint of one
// object is left to the next.
TEST(ReportPainting, APageDrawsAsItsObjectsOneByOne)
{
    TPreparedReport prepared;
    fill(prepared);
    // The page is copied, and the objects added below do not reach the prepared report.
    TPreparedPage page = prepared.Page(0);
    // After the filled shape and the check box: a red italic text without a frame, then plain
    // texts in the default font and colour, one framed with a dashed thick frame.
    TPreparedObject red = text(QStringLiteral("Red"), QRectF(40, 250, 200, 20), QStringLiteral("Червоний"));
    red.Font.Color = Qt::red;
    red.Font.Italic = true;
    red.Font.Size = 14;
    red.Frame.Lines = 0;
    page.Objects.push_back(red);
    page.Objects.push_back(text(QStringLiteral("Plain"), QRectF(240, 250, 200, 20), QStringLiteral("Звичайний")));
    TPreparedObject dashed = text(QStringLiteral("Dashed"), QRectF(440, 250, 200, 20), QStringLiteral("Пунктир"));
    dashed.Frame.Style = Qt::DashLine;
    dashed.Frame.Width = 3;
    page.Objects.push_back(dashed);
    // This shape follows the dashed frame of width 3 and sets no pen or fill of its own, so a pen
    // or brush left over would be visible in it.
    TPreparedObject shapeAfter;
    shapeAfter.Kind = TReportObjectKind::Shape;
    shapeAfter.Rect = QRectF(40, 280, 60, 30);
    page.Objects.push_back(shapeAfter);
    page.Objects.push_back(text(QStringLiteral("Last"), QRectF(120, 280, 200, 20), QStringLiteral("Останній")));

    // Both drawings start from the same white image. Its height of 400 is enough, since the lowest
    // object ends at 310.
    auto image = [] {
        QImage i(794, 400, QImage::Format_RGB32);
        i.fill(Qt::white);
        return i;
    };
    // The inner block ends the painter before the image is used further; an image should not be
    // read while a painter is still active on it.
    QImage together = image();
    {
        QPainter painter(&together);
        rzreport::DrawPage(painter, page);
    }
    QImage oneByOne = image();
    {
        QPainter painter(&oneByOne);
        for (const TPreparedObject& o : page.Objects)
            rzreport::DrawObject(painter, o);
    }
    EXPECT_EQ(together, oneByOne);
}

// A text's frame, its lines drawn in one call, looks as its lines drawn one by one: solid and
// dashed, thin and thick.
TEST(ReportPainting, FramesLookAsTheirLinesOneByOne)
{
    struct Case {
        const char* what;
        double width;
        Qt::PenStyle style;
        unsigned lines;
    };
    const Case cases[] = {{"thin, every side", 1, Qt::SolidLine, frAll},
                          {"thick dashed, every side", 3, Qt::DashLine, frAll},
                          {"dotted, left and bottom", 2, Qt::DotLine, frLeft | frBottom}};
    for (const Case& c : cases) {
        TPreparedObject o;
        // The half units put the centre of a pen of width 1 in the middle of a pixel row, so the
        // thin frame covers whole pixels.
        o.Rect = QRectF(20.5, 20.5, 120, 40);
        o.Frame.Lines = c.lines;
        o.Frame.Width = c.width;
        o.Frame.Style = c.style;
        QImage framed(200, 100, QImage::Format_RGB32);
        framed.fill(Qt::white);
        {
            QPainter painter(&framed);
            rzreport::DrawObject(painter, o);
        }
        QImage lines(200, 100, QImage::Format_RGB32);
        lines.fill(Qt::white);
        {
            QPainter painter(&lines);
            // The reference pen has square caps, which extend each line by half its width and so
            // close the corners of a thick frame.
            QPen pen(Qt::black, c.width, c.style);
            pen.setCapStyle(Qt::SquareCap);
            painter.setPen(pen);
            const QRectF& r = o.Rect;
            // The direction of each line matters: a dash pattern starts at a line's first point,
            // so drawing the left side upwards would shift its dashes and the images would differ.
            // Sides run from top to bottom and from left to right.
            if (c.lines & frLeft)
                painter.drawLine(r.topLeft(), r.bottomLeft());
            if (c.lines & frTop)
                painter.drawLine(r.topLeft(), r.topRight());
            if (c.lines & frRight)
                painter.drawLine(r.topRight(), r.bottomRight());
            if (c.lines & frBottom)
                painter.drawLine(r.bottomLeft(), r.bottomRight());
        }
        EXPECT_TRUE(hasInk(framed)) << c.what;
        EXPECT_EQ(framed, lines) << c.what;
    }
}

TEST(PdfDocument, PasswordsByMethod)
{
    struct Case {
        const char* password;
        TPdfEncryption method;
        bool usable;
    };
    // The older methods take a password in PDFDocEncoding, which has no Cyrillic letters, while
    // AES-256 takes Unicode that is first normalised, hence the different answers for the same
    // word. The literal "a\x01" "b" is written in two parts because a hexadecimal escape takes
    // every hex digit that follows, and b is one.
    const Case cases[] = {
        {"secret", TPdfEncryption::RC4_40, true},
        {"Пароль", TPdfEncryption::RC4_40, false},
        {"Пароль", TPdfEncryption::RC4_128, false},
        {"Пароль", TPdfEncryption::AES_128, false},
        {"Пароль", TPdfEncryption::AES_256, true},
        {"café", TPdfEncryption::RC4_128, true},      // PDFDocEncoding holds Latin-1 letters
        {"a\x01" "b", TPdfEncryption::AES_256, false}, // control characters never
        {"a\x01" "b", TPdfEncryption::RC4_40, false},
        {"\xEE\x80\x80", TPdfEncryption::AES_256, false},  // private use
        {"x\xC2\xA0y", TPdfEncryption::AES_256, true},     // a non-breaking space maps to a space
        {"anything", TPdfEncryption::None, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TPdfDocument::CheckPassword(QString::fromUtf8(c.password), c.method).isEmpty(), c.usable) << c.password;
}

TEST(PdfDocument, InformationBookmarksLinksAndEncryption)
{
    testsupport::TempFolder folder;
    struct Case {
        TPdfEncryption method;
        const char* expected;   // what --show-encryption says of the method
    };
    // R is the revision of the PDF security handler, the figure that tells the methods apart in
    // the output of qpdf.
    const Case cases[] = {{TPdfEncryption::None, "not encrypted"},
                          {TPdfEncryption::RC4_40, "R = 2"},
                          {TPdfEncryption::RC4_128, "R = 3"},
                          {TPdfEncryption::AES_128, "R = 4"},
                          {TPdfEncryption::AES_256, "R = 6"}};
    for (const Case& c : cases) {
        const QString name = folder.file(QStringLiteral("doc%1.pdf").arg(int(c.method)));
        TPdfDocument pdf;
        pdf.FileName = name;
        pdf.DocumentInfo.Title = QStringLiteral("Реєстр");
        pdf.DocumentInfo.Author = QStringLiteral("Канцелярія");
        pdf.DocumentInfo.Subject = QStringLiteral("Звернення");
        pdf.DocumentInfo.Keywords = QStringLiteral("звіт, реєстр");
        // Compression is off for the plain document and on for the encrypted ones, so the last
        // check of the loop sees both settings.
        pdf.Compression = c.method != TPdfEncryption::None;
        pdf.ViewerPreferences = pdfHideToolBar | pdfFitWindow;
        pdf.Security.Encryption = c.method;
        const bool aes256 = c.method == TPdfEncryption::AES_256;
        // The Cyrillic password is used just with AES-256, since the table in the test above shows
        // the other methods refusing it.
        pdf.Security.UserPassword = aes256 ? QStringLiteral("Відкрий") : QStringLiteral("user");
        pdf.Security.OwnerPassword = QStringLiteral("owner");
        pdf.Security.Permissions = pdfAllowPrint | pdfAllowCopyInformation;
        // An entry holds its title, its page counted from 0, the position on the page and its
        // children. Page 0 comes back from qpdf as 1, because destpageposfrom1 counts from 1.
        pdf.Outlines = {{QStringLiteral("Перша"), 0, 10, {{QStringLiteral("Вкладена"), 1, 500, {}}}},
                        {QStringLiteral("Друга"), 1, 0, {}}};
        pdf.BeginDoc();
        for (int p = 0; p < 2; ++p) {
            pdf.NewPage(794, 1123);
            // The font is made for the canvas's own device, so its size is worked out with the
            // resolution of the PDF and not with that of a screen.
            pdf.Canvas()->setFont(TReportFont().ToQFont(pdf.Canvas()->device()));
            pdf.Canvas()->drawText(QPointF(100, 100), QStringLiteral("Сторінка звернення %1").arg(p + 1));
        }
        // The link is added after both pages were started, so it belongs to the second one; the
        // annotation checks below rely on that.
        pdf.AddLink(QRectF(100, 80, 200, 30), QStringLiteral("https://example.org/"));
        pdf.EndDoc();

        // Stays empty for the plain document, and the commands below then leave the option out.
        // qpdf takes the password in this form, while pdfinfo and pdftotext take it after -upw.
        const QString password = c.method == TPdfEncryption::None ? QString()
                               : QStringLiteral("--password=") + pdf.Security.UserPassword;
        QStringList check{QStringLiteral("--check")};
        if (!password.isEmpty())
            check << password;
        int code = -1;
        const QString checked = run(QStringLiteral("qpdf"), check << name, &code);
        EXPECT_EQ(code, 0) << checked.toStdString();
        QStringList show{QStringLiteral("--show-encryption")};
        if (!password.isEmpty())
            show << password;
        const QString encryption = run(QStringLiteral("qpdf"), show << name);
        EXPECT_TRUE(encryption.contains(QLatin1String(c.expected))) << encryption.toStdString();
        if (c.method != TPdfEncryption::None) {
            // Printing and copying were granted in Permissions, and modifying was not, so both
            // sides of the permission bits are checked.
            EXPECT_TRUE(encryption.contains(QStringLiteral("print high resolution: allowed"))) << encryption.toStdString();
            EXPECT_TRUE(encryption.contains(QStringLiteral("extract for any purpose: allowed")));
            EXPECT_TRUE(encryption.contains(QStringLiteral("modify other: not allowed")));
            // A wrong password does not open it.
            int wrong = 0;
            // The file is encrypted with two passwords, user and owner, and this one is neither,
            // so qpdf must end with an error code.
            run(QStringLiteral("qpdf"), {QStringLiteral("--check"), QStringLiteral("--password=wrong"), name}, &wrong);
            EXPECT_NE(wrong, 0);
        }
        QStringList infoArgs;
        if (!password.isEmpty())
            infoArgs << QStringLiteral("-upw") << pdf.Security.UserPassword;
        const QString info = run(QStringLiteral("pdfinfo"), infoArgs << name);
        EXPECT_TRUE(info.contains(QStringLiteral("Реєстр"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("Канцелярія")));
        EXPECT_TRUE(info.contains(QStringLiteral("звіт, реєстр")));
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
        QStringList textArgs;
        if (!password.isEmpty())
            textArgs << QStringLiteral("-upw") << pdf.Security.UserPassword;
        // The final dash sends the text to standard output. Finding the words of page 2 shows that
        // the text is stored as characters that can be extracted, Cyrillic included.
        const QString words = run(QStringLiteral("pdftotext"), textArgs << name << QStringLiteral("-"));
        EXPECT_TRUE(words.contains(QStringLiteral("Сторінка звернення 2"))) << words.toStdString();

        QStringList json{QStringLiteral("--json")};
        if (!password.isEmpty())
            json << password;
        // The output has to be pure JSON: with a warning mixed in, fromJson would give an empty
        // document and the checks below would fail.
        const QJsonObject structure = QJsonDocument::fromJson(run(QStringLiteral("qpdf"), json << name).toUtf8()).object();
        QStringList outline;
        // The walk calls itself for the children, so it needs a std::function it can refer to by
        // name; a lambda held in auto could not do that. Depth becomes two spaces, as in the
        // expected list.
        std::function<void(const QJsonArray&, int)> walk = [&](const QJsonArray& items, int depth) {
            for (const QJsonValue& item : items) {
                outline << QString(depth * 2, QLatin1Char(' ')) + item[QStringLiteral("title")].toString() + QLatin1Char('@')
                               + QString::number(item[QStringLiteral("destpageposfrom1")].toInt());
                walk(item[QStringLiteral("kids")].toArray(), depth + 1);
            }
        };
        walk(structure[QStringLiteral("outlines")].toArray(), 0);
        EXPECT_EQ(outline, (QStringList{QStringLiteral("Перша@1"), QStringLiteral("  Вкладена@2"), QStringLiteral("Друга@2")}));
        const QJsonArray pages = structure[QStringLiteral("pages")].toArray();
        ASSERT_EQ(pages.size(), 2);
        // In qpdf's JSON the second element of this array maps keys such as "obj:5 0 R" to the
        // objects of the file, and a reference elsewhere is the same text without "obj:".
        const QJsonObject objects = structure[QStringLiteral("qpdf")].toArray().at(1).toObject();
        // Follows such a reference to its dictionary. An unknown one gives an empty object, so the
        // checks fail on missing keys without a crash.
        const auto value = [&](const QString& reference) {
            return objects[QStringLiteral("obj:") + reference].toObject()[QStringLiteral("value")].toObject();
        };
        // The page's annotations, an array of its own or an object of the file.
        const auto annotations = [&](int page) {
            const QJsonValue annots = value(pages[page][QStringLiteral("object")].toString())[QStringLiteral("/Annots")];
            return annots.isString() ? objects[QStringLiteral("obj:") + annots.toString()].toObject()[QStringLiteral("value")].toArray()
                                     : annots.toArray();
        };
        EXPECT_TRUE(annotations(0).isEmpty());
        ASSERT_EQ(annotations(1).size(), 1);
        const QJsonObject link = value(annotations(1).at(0).toString());
        EXPECT_EQ(link[QStringLiteral("/Subtype")].toString(), QStringLiteral("/Link"));
        if (c.method == TPdfEncryption::None) {
            // The address is searched for and not compared whole, since qpdf writes a string in
            // this JSON with a prefix that tells its kind.
            EXPECT_TRUE(link[QStringLiteral("/A")].toObject()[QStringLiteral("/URI")].toString().contains(QStringLiteral("example.org")));
        }
        // Without compression no stream is filtered.
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The raw bytes can be searched even in an encrypted file, because PDF encryption covers
        // strings and the contents of streams but leaves names such as this filter readable. The
        // check works both ways: the name must be present with compression and absent without it.
        EXPECT_EQ(file.readAll().contains("/FlateDecode"), pdf.Compression);
    }
}
