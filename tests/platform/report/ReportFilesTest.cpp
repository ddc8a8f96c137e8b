// Templates and prepared reports as files: the XML of a template survives a round trip plain
// and gzip'd, damaged data is refused with its place named and changes nothing, and the pages
// and outline of a prepared-report file come back as they were written.
#include "platform/report/Gzip.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "support/SeededMutation.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>

#include <zlib.h>

namespace {

TReportTemplate sampleTemplate()
{
    TReportTemplate t = TReportTemplate::Blank();
    t.ReportOptions.Name = QStringLiteral("Картка");
    t.ReportOptions.Author = QStringLiteral("Канцелярія");
    t.ReportOptions.VersionMajor = QStringLiteral("1");
    t.ReportOptions.VersionRelease = QStringLiteral("2");
    t.ReportOptions.Description = {QStringLiteral("Перший рядок"), QStringLiteral("Другий рядок")};
    t.ReportOptions.CreateDate = EncodeDate(2019, 5, 6) + EncodeTime(7, 8, 9, 0);
    t.PreviewOptions.ZoomMode = zmWholePage;
    t.PrintOptions.Copies = 2;
    t.Variables.push_back({QStringLiteral("Period"), QStringLiteral("\"2019\"")});
    TReportPage& page = t.Pages.front();
    page.Landscape = true;
    TReportBand band;
    band.Kind = TBandKind::Data;
    band.Name = QStringLiteral("MasterData1");
    band.DataSet = QStringLiteral("Data");
    band.Height = 20;
    TReportObject text;
    text.Name = QStringLiteral("Memo1");
    text.Rect = QRectF(1, 2, 300, 18);
    text.Text = QStringLiteral("[<Data.\"FULL_NAME\">] & <тег>");
    text.Font.Bold = true;
    text.Font.Size = 12;
    text.HAlign = THAlign::Center;
    text.Frame.Lines = frAll;
    text.DisplayFormat = QStringLiteral("n:0.00");
    band.Objects.push_back(text);
    TReportObject code;
    code.Kind = TReportObjectKind::BarCode;
    code.Name = QStringLiteral("Code");
    code.Text = QStringLiteral("<Data.\"NUM\">");
    code.BarcodeType = QStringLiteral("qr");
    band.Objects.push_back(code);
    TReportBand footer;
    footer.Kind = TBandKind::Footer;
    footer.Height = 10;
    band.Bands.push_back(footer);
    page.Bands.push_back(band);
    return t;
}

// The data as one gzip member at zlib's fastest level: a large stream made in a moment.
QByteArray fastGzip(const QByteArray& data)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const bool ended = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return ended ? out : QByteArray();
}

// 20,000 levels of the element between the head and the tail: far past the stack of a reader
// that recurses without a bound.
QByteArray nested(const QByteArray& head, const QByteArray& element, const QByteArray& tail)
{
    QByteArray data = head;
    for (int i = 0; i < 20000; ++i)
        data += "<" + element + ">";
    for (int i = 0; i < 20000; ++i)
        data += "</" + element + ">";
    return data + tail;
}

// Three pages of texts with frames, links and a check box, and an outline with a nested item.
void fillPrepared(TPreparedReport& prepared)
{
    for (int p = 0; p < 3; ++p) {
        TPreparedPage page;
        page.Width = 794;
        page.Height = 1123;
        TPreparedObject o;
        o.Name = QStringLiteral("Memo");
        o.Rect = QRectF(10, 20 + p, 200, 18);
        o.Text = QStringLiteral("Сторінка %1 <&>").arg(p + 1);
        o.Frame.Lines = frBottom;
        o.Url = QStringLiteral("https://example.org/%1").arg(p);
        page.Objects.push_back(o);
        TPreparedObject box;
        box.Kind = TReportObjectKind::CheckBox;
        box.Checked = p == 1;
        box.Rect = QRectF(0, 0, 10, 10);
        page.Objects.push_back(box);
        prepared.AddPage(page);
        prepared.Outline().Children.push_back({QStringLiteral("Пункт %1").arg(p + 1), p, 20.0 + p, {}});
    }
    prepared.Outline().Children[0].Children.push_back({QStringLiteral("Вкладений"), 2, 5, {}});
}

// A damaged file and the text its refusal must name.
struct RefusedCase {
    QByteArray data;
    const char* named;
};

// Each file is refused by the loader with the report library's error, the text named in it.
void expectRefused(const std::function<void(const QByteArray&)>& load, std::initializer_list<RefusedCase> cases)
{
    for (const RefusedCase& c : cases) {
        try {
            load(c.data);
            ADD_FAILURE() << c.data.left(80).toStdString();
        } catch (const EReportError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.named))) << e.Message().toStdString();
        }
    }
}

} // namespace

TEST(ReportFiles, TemplateRoundTripsPlainAndCompressed)
{
    for (bool compressed : {false, true}) {
        TReportTemplate t = sampleTemplate();
        t.ReportOptions.Compressed = compressed;
        const QByteArray bytes = t.ToBytes();
        EXPECT_EQ(rzreport::IsGzip(bytes), compressed);
        const TReportTemplate back = TReportTemplate::FromBytes(bytes);
        EXPECT_EQ(back.ToXml(), t.ToXml());
        EXPECT_EQ(back.ReportOptions.Compressed, compressed);
        ASSERT_EQ(back.Pages.size(), 1u);
        const TReportObject& memo = back.Pages[0].Bands[0].Objects[0];
        EXPECT_EQ(memo.Text, QStringLiteral("[<Data.\"FULL_NAME\">] & <тег>"));
        EXPECT_TRUE(memo.Font.Bold);
        EXPECT_EQ(memo.HAlign, THAlign::Center);
        EXPECT_EQ(back.Pages[0].Bands[0].Bands[0].Kind, TBandKind::Footer);
        EXPECT_EQ(back.ReportOptions.Description.size(), 2);
        EXPECT_EQ(back.ReportOptions.CreateDate, t.ReportOptions.CreateDate);
    }
}

TEST(ReportFiles, DamagedTemplatesAreRefusedAndChangeNothing)
{
    TReport report;
    report.LoadFromBytes(sampleTemplate().ToBytes());
    const QString before = report.Template().ToXml();
    QByteArray truncated = sampleTemplate().ToXml().toUtf8();
    truncated.chop(40);
    QByteArray gz = rzreport::GzipCompress(sampleTemplate().ToXml().toUtf8());
    gz.chop(10);
    const QByteArray cases[] = {
        QByteArray("not xml at all"),
        truncated,
        gz,
        QByteArray("<report><page><unknown/></page></report>"),
        QByteArray("<report><page paperWidth=\"-1\"/></report>"),
        QByteArray("<other/>"),
    };
    for (const QByteArray& data : cases) {
        EXPECT_THROW(report.LoadFromBytes(data), EReportError) << data.left(60).toStdString();
        EXPECT_EQ(report.Template().ToXml(), before);
    }
    try {
        report.LoadFromBytes("<report>\n<page>\n<bogus/></page></report>");
        FAIL();
    } catch (const EReportError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("рядок 3"))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("bogus")));
    }
}

TEST(ReportFiles, MissingTemplateFileAnswersFalseUnlessAsked)
{
    testsupport::TempFolder folder;
    TReport report;
    EXPECT_FALSE(report.LoadFromFile(folder.path() + QStringLiteral("/none.fr3")));
    EXPECT_THROW(report.LoadFromFile(folder.path() + QStringLiteral("/none.fr3"), true), EReportError);
    const QString name = folder.path() + QStringLiteral("/card.fr3");
    TReport source;
    source.LoadFromBytes(sampleTemplate().ToBytes());
    source.ReportOptions().Compressed = true;
    source.SaveToFile(name);
    EXPECT_TRUE(report.LoadFromFile(name));
    EXPECT_EQ(report.FileName, name);
    EXPECT_EQ(report.ReportOptions().Name, QStringLiteral("Картка"));
}

TEST(ReportFiles, PreparedReportRoundTripAndPageEdits)
{
    testsupport::TempFolder folder;
    TPreparedReport prepared;
    fillPrepared(prepared);
    const QString name = folder.path() + QStringLiteral("/report.fp3");
    prepared.SaveToFile(name);
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(rzreport::IsGzip(file.readAll()));

    TPreparedReport back;
    back.LoadFromFile(name);
    ASSERT_EQ(back.Count(), 3);
    EXPECT_EQ(back.Page(2).Objects[0].Text, QStringLiteral("Сторінка 3 <&>"));
    EXPECT_EQ(back.Page(1).Objects[0].Url, QStringLiteral("https://example.org/1"));
    EXPECT_TRUE(back.Page(1).Objects[1].Checked);
    EXPECT_EQ(back.Page(0).Objects[0].Rect, QRectF(10, 20, 200, 18));
    EXPECT_EQ(back.Outline().Children.size(), 3u);
    EXPECT_EQ(back.Outline().Children[0].Children[0].Page, 2);

    // Pages inserted and deleted move the outline with them; items of a deleted page go.
    back.InsertEmptyPage(0);
    EXPECT_EQ(back.Count(), 4);
    EXPECT_TRUE(back.Page(1).Objects.empty());
    EXPECT_EQ(back.Outline().Children[1].Page, 2);
    EXPECT_EQ(back.Outline().Children[0].Children[0].Page, 3);
    back.DeletePage(3);
    EXPECT_EQ(back.Count(), 3);
    EXPECT_EQ(back.Outline().Children.size(), 2u);
    EXPECT_TRUE(back.Outline().Children[0].Children.empty());

    // A damaged file is refused and the report keeps what it had.
    QFile damaged(folder.path() + QStringLiteral("/bad.fp3"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(rzreport::GzipCompress("<prepared><page width=\"10\" height=\"10\"><text>open"));
    damaged.close();
    EXPECT_THROW(back.LoadFromFile(damaged.fileName()), EReportError);
    EXPECT_EQ(back.Count(), 3);
    EXPECT_THROW(back.LoadFromFile(folder.path() + QStringLiteral("/missing.fp3")), EReportError);
}

// Templates past the reader's bounds are refused with the place and the value named, before
// they cost the stack, the memory or an overflowing conversion.
TEST(ReportFiles, TemplatesPastTheirBoundsAreRefused)
{
    const QByteArray deep = nested("<report><page>", "data", "</page></report>");
    expectRefused([](const QByteArray& data) { TReportTemplate::FromBytes(data); }, {
        {deep, "64"},
        {"<report><page><data rowCount=\"2000000000\"/></page></report>", "2000000000"},
        {"<report><page><data rowCount=\"1e12\"/></page></report>", "1e12"},
        {"<report><page paperWidth=\"nan\"/></report>", "paperWidth"},
        {"<report><page paperHeight=\"inf\"/></report>", "paperHeight"},
        {"<report><page leftMargin=\"-inf\"/></report>", "leftMargin"},
        {"<report><page><data height=\"NaN\"/></page></report>", "height"},
        {"<report><page><data><text width=\"1e400\"/></data></page></report>", "1e400"},
        {"<report><page><data><line lineWidth=\"inf\"/></data></page></report>", "lineWidth"},
        {"<report><print copies=\"1e12\"/></report>", "copies"},
        {"<report><preview zoom=\"nan\"/></report>", "zoom"},
    });
    // The bounds leave real templates alone.
    EXPECT_EQ(TReportTemplate::FromBytes("<report><page><data rowCount=\"250\" height=\"1.5e1\"/></page></report>")
                  .Pages[0].Bands[0].RowCount,
              250);
}

// A compressed template stops inflating at its bound; the reader of compressed data stops at
// any bound it is given and keeps what it had.
TEST(ReportFiles, CompressedDataInflatesOnlyToItsBound)
{
    const QByteArray bomb = fastGzip(QByteArray(300 << 20, '\0'));
    ASSERT_FALSE(bomb.isEmpty());
    try {
        TReportTemplate::FromBytes(bomb);
        ADD_FAILURE();
    } catch (const EReportError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("256"))) << e.Message().toStdString();
    }
    const QByteArray small = rzreport::GzipCompress(QByteArray(1000, 'x'));
    QByteArray out = "kept";
    bool tooLarge = false;
    EXPECT_FALSE(rzreport::GzipUncompress(small, out, 999, &tooLarge));
    EXPECT_TRUE(tooLarge);
    EXPECT_EQ(out, QByteArray("kept"));
    EXPECT_TRUE(rzreport::GzipUncompress(small, out, 1000, &tooLarge));
    EXPECT_FALSE(tooLarge);
    EXPECT_EQ(out, QByteArray(1000, 'x'));
}

// Seeded mutations of a template, plain and compressed: each loads or is refused with the
// report library's error, never with another failure.
TEST(ReportFiles, MutatedTemplatesLoadOrAreRefused)
{
    const QByteArray originals[] = {sampleTemplate().ToXml().toUtf8(), rzreport::GzipCompress(sampleTemplate().ToXml().toUtf8())};
    testsupport::SeededMutation mutation;
    int loaded = 0;
    for (const QByteArray& original : originals) {
        for (int round = 0; round < 1000; ++round) {
            const QByteArray bytes = mutation.Mutated(original, 3, QByteArray("<>/\"=-9en "), true);
            try {
                TReportTemplate::FromBytes(bytes);
                ++loaded;
            } catch (const EReportError&) {
            }
        }
    }
    // Some mutations touch only texts: the loop reads templates, not only refusals.
    EXPECT_GT(loaded, 0);
}

// Prepared-report files past the reader's bounds are refused with the value named, before an
// overflowing conversion or a size that is no number reaches the pages; the report keeps what it
// had.
TEST(ReportFiles, PreparedReportsPastTheirBoundsAreRefused)
{
    const QByteArray deep = nested("<prepared><page width=\"10\" height=\"10\"/><outline>", "item", "</outline></prepared>");
    const QByteArray page = "<page width=\"794\" height=\"1123\"/>";
    TPreparedReport report;
    report.LoadFromBytes("<prepared>" + page + "</prepared>");
    const auto load = [&report](const QByteArray& data) {
        try {
            report.LoadFromBytes(data);
        } catch (const EReportError&) {
            EXPECT_EQ(report.Count(), 1);
            throw;
        }
    };
    expectRefused(load, {
        {deep, "256"},
        {"<prepared><page width=\"nan\" height=\"10\"/></prepared>", "width"},
        {"<prepared><page width=\"10\" height=\"inf\"/></prepared>", "height"},
        {"<prepared><page width=\"10\" height=\"10\" paperSize=\"1e12\"/></prepared>", "paperSize"},
        {"<prepared><page width=\"10\" height=\"10\" topMargin=\"-inf\"/></prepared>", "topMargin"},
        {"<prepared><page width=\"10\" height=\"10\"><text width=\"1e400\"/></page></prepared>", "1e400"},
        {"<prepared><page width=\"10\" height=\"10\"><text left=\"NaN\"/></page></prepared>", "left"},
        {"<prepared><page width=\"10\" height=\"10\"><line lineWidth=\"inf\"/></page></prepared>", "lineWidth"},
        {"<prepared><page width=\"10\" height=\"10\"><shape shape=\"nan\"/></page></prepared>", "shape"},
        {"<prepared>" + page + "<outline><item page=\"1e12\"/></outline></prepared>", "1e12"},
        {"<prepared>" + page + "<outline><item page=\"0\" top=\"nan\"/></outline></prepared>", "top"},
    });
    // The bounds leave real files alone.
    report.LoadFromBytes("<prepared>" + page + "<outline><item page=\"0\" top=\"1.5e2\"/></outline></prepared>");
    EXPECT_EQ(report.Outline().Children.at(0).Top, 150);
}

// Seeded mutations of a prepared-report file: each loads or is refused with the report library's
// error, never with another failure.
TEST(ReportFiles, MutatedPreparedReportsLoadOrAreRefused)
{
    TPreparedReport prepared;
    fillPrepared(prepared);
    const QByteArray packed = prepared.SaveToBytes();
    QByteArray plain;
    ASSERT_TRUE(rzreport::GzipUncompress(packed, plain, qsizetype(1) << 20));
    testsupport::SeededMutation mutation;
    int loaded = 0;
    for (const QByteArray& original : {plain, packed}) {
        for (int round = 0; round < 1000; ++round) {
            TPreparedReport back;
            try {
                back.LoadFromBytes(mutation.Mutated(original, 3, QByteArray("<>/\"=-9en "), true));
                ++loaded;
            } catch (const EReportError&) {
            }
        }
    }
    EXPECT_GT(loaded, 0);
}

// A file past its reader's bound is refused before it is read whole (the files here are sparse:
// nothing is written or read); the report keeps what it had.
TEST(ReportFiles, FilesPastTheirBoundsAreRefusedUnread)
{
    testsupport::TempFolder folder;
    const auto sparse = [&folder](const QString& name, qint64 size) {
        QFile file(folder.path() + u'/' + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(size));
        return file.fileName();
    };
    TReport report;
    report.LoadFromBytes(sampleTemplate().ToBytes());
    const QString bound = QString::number(TReportTemplate::MaxBytes() >> 20);
    try {
        report.LoadFromFile(sparse(QStringLiteral("big.fr3"), TReportTemplate::MaxBytes() + 1));
        ADD_FAILURE();
    } catch (const EReportError& e) {
        EXPECT_TRUE(e.Message().contains(bound)) << e.Message().toStdString();
    }
    EXPECT_EQ(report.ReportOptions().Name, QStringLiteral("Картка"));

    TPreparedReport prepared;
    fillPrepared(prepared);
    try {
        prepared.LoadFromFile(sparse(QStringLiteral("big.fp3"), (qint64(1) << 30) + 1));
        ADD_FAILURE();
    } catch (const EReportError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("1024"))) << e.Message().toStdString();
    }
    EXPECT_EQ(prepared.Count(), 3);
}
