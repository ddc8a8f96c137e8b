/*
 * Writes the RTF document in two stages. BeginWriting and WriteRecord stream the title and the
 * table rows into a temporary body file, while Document numbers the fonts they use. EndWriting
 * then creates the result, writes the head with the finished font table and copies the body after
 * it. Document lives from BeginWriting until EndWriting or AbortWriting drops it.
 */
#include "platform/export/RtfDataExporter.h"

#include "platform/IBField.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"
#include "platform/report/RtfExport.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>

namespace {


// A4 across, with margins of half an inch (twips).
constexpr int kPageWidth = 16838;
constexpr int kPageHeight = 11906;
constexpr int kMargin = 720;
constexpr int kCaptionFontSize = 10;
// Font sizes are in points; \fs counts half-points, so each use doubles them.
constexpr int kHeaderFontSize = 14;

QByteArray number(int value)
{
    return QByteArray::number(value);
}

}

// The state of one export. Destroying it also removes the temporary body file from the disk.
struct TRtfDataExporter::Document {
    // The body goes to a file beside the result while the fonts it uses are collected: the font
    // table stands before it.
    QTemporaryFile body;
    // A font's position is its \f number. The title relies on \f0, the captions on \f1 and the
    // head on \deff1, so these two must stay first and in this order.
    QStringList fonts{QStringLiteral("Times New Roman"), QStringLiteral("Arial")};
    QByteArray rowDefinition;

    // Returns the font's number, adding an unknown name at the end so that numbers already written
    // to the body stay valid. The comparison minds case: the default "arial" is not "Arial" and
    // becomes \f2.
    int font(const QString& name)
    {
        const qsizetype i = fonts.indexOf(name, 0);
        if (i >= 0)
            return int(i);
        fonts << name;
        return int(fonts.size() - 1);
    }

    // A short write counts as a failure. The error names the result file, which the user knows,
    // not the temporary one.
    void write(const QByteArray& bytes, const QString& fileName)
    {
        if (body.write(bytes) != bytes.size())
            throw TDataExporter::WriteError(fileName, body.errorString());
    }
};

TRtfDataExporter::TRtfDataExporter() = default;
TRtfDataExporter::~TRtfDataExporter() = default;

// Half past nine on 5 March 2024 gives "05.03.2024" as a Date, "9:30" as a Time, which drops the
// seconds, and "05.03.2024 9:30:00" as a DateTime. Null gives an empty text.
QString TRtfDataExporter::ValueText(const Variant& value, const TField* field)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    switch (ExportValueKind(value, field)) {
    case TExportValueKind::Null:
        return {};
    case TExportValueKind::Integer:
        return IntegerText(value.ToInt64());
    case TExportValueKind::Float:
        return FloatText(value.ToDouble());
    case TExportValueKind::Boolean:
        return BooleanText(value.ToBool());
    case TExportValueKind::Date:
        DecodeDate(value.ToDateTime(), y, mo, d);
        return QString::asprintf("%02d.%02d.%04d", d, mo, y);
    case TExportValueKind::Time:
        DecodeTime(value.ToDateTime(), h, mi, s, ms);
        return QString::asprintf("%d:%02d", h, mi);
    case TExportValueKind::DateTime:
        DecodeDateTime(value.ToDateTime(), y, mo, d, h, mi, s, ms);
        return QString::asprintf("%02d.%02d.%04d %d:%02d:%02d", d, mo, y, h, mi, s);
    case TExportValueKind::Text:
        break;
    }
    return value.ToString();
}

void TRtfDataExporter::BeginWriting()
{
    document_ = std::make_unique<Document>();
    Document& doc = *document_;
    // The body lies in the result's own directory, so that directory must allow a second file to
    // be created.
    doc.body.setFileTemplate(QFileInfo(FileName).absolutePath() + QStringLiteral("/.rtf-body-XXXXXX"));
    if (!doc.body.open())
        throw TDataExporter::WriteError(FileName, doc.body.errorString());

    // The table's columns share the text width of the page by their widths.
    int total = 0;
    // A width of 0 counts as ten here and in the loop below; both must agree, or the last cell
    // would miss the right margin.
    for (const TExportColumn& column : Columns)
        total += column.Width > 0 ? column.Width : 10;
    const int textWidth = kPageWidth - 2 * kMargin;
    QByteArray row = "\\trowd\\trgaph60\\trleft0";
    int sum = 0;
    for (const TExportColumn& column : Columns) {
        // \cellx takes the right edge of a cell, not its width, hence the running sum. Widths 10,
        // 20 and 0 over 15398 twips give the edges 3849, 11548 and 15398; dividing the sum each
        // time keeps rounding from piling up.
        sum += column.Width > 0 ? column.Width : 10;
        row += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10"
               "\\clvertalc\\cellx"
             + number(total > 0 ? int(std::int64_t(textWidth) * sum / total) : textWidth);
    }
    doc.rowDefinition = row;

    if (!Title.isEmpty())
        doc.write("{\\pard\\qc\\f0\\fs" + number(2 * kHeaderFontSize) + "\\b " + rzreport::RtfEscape(Title)
                      + "\\par}\n",
                  FileName);
    if (Columns.empty())
        return;
    // \trhdr makes the caption row repeat at the top of each page the table runs on to.
    QByteArray captions = doc.rowDefinition + "\\trhdr\n";
    for (const TExportColumn& column : Columns)
        captions += "\\pard\\intbl\\qc{\\f1\\fs" + number(2 * kCaptionFontSize) + "\\b\\i "
                  + rzreport::RtfEscape(column.Caption) + "}\\cell\n";
    doc.write(captions + "\\row\n", FileName);
}

void TRtfDataExporter::WriteRecord(int recordNo)
{
    Document& doc = *document_;
    if (Columns.empty())
        return;
    const int size = DataFontSize > 0 ? DataFontSize : 10;
    QByteArray row = doc.rowDefinition + "\n";
    for (int c = 0; c < int(Columns.size()); ++c) {
        // The handler gets the formatted text and returns plain text; escaping comes after it, so
        // RTF codes put in by a handler would show as text.
        QString text = ValueText(FieldValue(c), ColumnField(c));
        if (OnGetExportText)
            OnGetExportText(this, c, text);
        QString fontName = DataFontName;
        if (OnGetDataStyle)
            OnGetDataStyle(this, recordNo, c, fontName);
        row += "\\pard\\intbl\\ql{\\f" + number(doc.font(fontName)) + "\\fs" + number(2 * size) + " "
             + rzreport::RtfEscape(text) + "}\\cell\n";
    }
    doc.write(row + "\\row\n", FileName);
}

void TRtfDataExporter::EndWriting()
{
    Document& doc = *document_;
    // The result file is first opened here, so a failure in an earlier step leaves an existing
    // file of that name untouched.
    QFile out(FileName);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw TDataExporter::WriteError(FileName, out.errorString());
    // The group opened here stays open across the copied body and is closed by the last brace
    // written below.
    QByteArray head = "{\\rtf1\\ansi\\ansicpg1251\\deff1\\uc1\n{\\fonttbl";
    for (int i = 0; i < doc.fonts.size(); ++i)
        head += "{\\f" + number(i) + "\\fnil\\fcharset204 " + rzreport::RtfEscape(doc.fonts[i]) + ";}";
    head += "}\n\\paperw" + number(kPageWidth) + "\\paperh" + number(kPageHeight) + "\\margl" + number(kMargin)
          + "\\margr" + number(kMargin) + "\\margt" + number(kMargin) + "\\margb" + number(kMargin)
          + "\\landscape\n\\sectd\\lndscpsxn\\pgwsxn" + number(kPageWidth) + "\\pghsxn" + number(kPageHeight) + "\n";
    bool ok = out.write(head) == head.size();
    // Writing left the position at the end of the body; without this the copy would be empty.
    doc.body.seek(0);
    while (ok && !doc.body.atEnd()) {
        // Copies a mebibyte at a time, so the size of the table does not decide the memory used.
        const QByteArray chunk = doc.body.read(1 << 20);
        ok = out.write(chunk) == chunk.size();
    }
    ok = ok && out.write("\\pard\\par}\n") > 0;
    // Fetched before close, which clears the error text.
    const QString error = out.errorString();
    out.close();
    document_.reset();
    if (!ok)
        throw TDataExporter::WriteError(FileName, error);
}

void TRtfDataExporter::AbortWriting()
{
    document_.reset();
}
