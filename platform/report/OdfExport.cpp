/*
 * Writes the collected pages as OpenDocument packages, a spreadsheet or a text document. The
 * spreadsheet rebuilds the objects into a grid of cells through BuildTableLayout, while the text
 * document keeps each object in a frame at its own place. Both first gather the distinct looks of
 * the objects and write one automatic style for each, then write a body that refers to those
 * styles by name. The XML parts are built in memory, listed in a manifest and zipped by package,
 * whose bytes go to writeOutput.
 */
#include "platform/report/OdfExport.h"

#include "platform/report/HtmlExport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportResources.h"
#include "platform/report/ReportTableLayout.h"
#include "platform/report/XlsxExport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <zip.h>

#include <map>
#include <set>

namespace {

// Readers recognise elements by these exact strings, not by the prefixes that beginDocument binds
// to them.
const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kStyle = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kTable = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kDraw = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");
const QString kFo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString kSvg = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");
const QString kXlink = QStringLiteral("http://www.w3.org/1999/xlink");
const QString kManifest = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");

// Report coordinates are pixels at 96 per inch: 96 gives 2.540cm and 48 gives 1.270cm.
QString cm(double pixels)
{
    return QString::number(pixels * 2.54 / 96, 'f', 3) + QStringLiteral("cm");
}

// One member of the zip archive: its path inside the package and its bytes.
struct Entry {
    QString name;
    QByteArray data;
};

// Writes the package: "mimetype" first and stored, then the entries; raises on failure.
QByteArray package(const QString& mimeType, const std::vector<Entry>& entries, const QString& errorName)
{
    // libzip writes to a file here, so the archive is built in a temporary folder, which is
    // removed when the function is left, by an exception too.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("package.zip"));
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // Always throws, so the code after a call to it may count on the step having succeeded.
    const auto fail = [&] {
        throw EReportError(ReportResourceText(QStringLiteral("ErrWrite")).arg(errorName, QStringLiteral("zip")));
    };
    if (!zip)
        fail();
    // libzip reads the buffers only in zip_close, so this list must keep the bytes alive and
    // unchanged until then.
    std::vector<Entry> all;
    all.push_back({QStringLiteral("mimetype"), mimeType.toLatin1()});
    all.insert(all.end(), entries.begin(), entries.end());
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The last argument, 0, leaves the buffer's ownership here; libzip does not free it.
        zip_source_t* source = zip_source_buffer(zip, all[i].data.constData(), zip_uint64_t(all[i].data.size()), 0);
        const QByteArray name = all[i].name.toUtf8();
        const zip_int64_t index = source ? zip_file_add(zip, name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // After a failed add the source still belongs to the caller; after a successful one it
            // belongs to the archive and must not be freed.
            if (source)
                zip_source_free(source);
            zip_discard(zip);
            fail();
        }
        // ODF wants the type uncompressed at the head of the package, where a reader finds it
        // without unpacking. The other entries keep libzip's default compression.
        if (i == 0)
            zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    // The archive is really written here. When that fails the handle stays open and has to be
    // discarded.
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        fail();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail();
    return file.readAll();
}

// Lists the package's contents with their types. The caller names every part it adds, except the
// manifest itself and the mimetype entry, which are not listed.
QByteArray manifest(const QString& mimeType, const QStringList& files)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument();
    // Called before the first element, so the declaration lands on that element; without it the
    // writer would make up a prefix.
    xml.writeNamespace(kManifest, QStringLiteral("manifest"));
    xml.writeStartElement(kManifest, QStringLiteral("manifest"));
    xml.writeAttribute(kManifest, QStringLiteral("version"), QStringLiteral("1.2"));
    const auto entry = [&](const QString& path, const QString& type) {
        xml.writeStartElement(kManifest, QStringLiteral("file-entry"));
        xml.writeAttribute(kManifest, QStringLiteral("full-path"), path);
        xml.writeAttribute(kManifest, QStringLiteral("media-type"), type);
        xml.writeEndElement();
    };
    // The path "/" stands for the package as a whole and carries the document's type, the same
    // string as in the mimetype entry.
    entry(QStringLiteral("/"), mimeType);
    // The type follows from the ending alone: a part of another sort than PNG or XML needs a case
    // of its own here.
    for (const QString& file : files)
        entry(file, file.endsWith(QLatin1String(".png")) ? QStringLiteral("image/png") : QStringLiteral("text/xml"));
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

// Leaves the root element open with all prefixes declared on it. The caller writes the children,
// closes the root and ends the document.
void beginDocument(QXmlStreamWriter& xml, const QString& root)
{
    xml.writeStartDocument();
    xml.writeNamespace(kOffice, QStringLiteral("office"));
    xml.writeNamespace(kStyle, QStringLiteral("style"));
    xml.writeNamespace(kText, QStringLiteral("text"));
    xml.writeNamespace(kTable, QStringLiteral("table"));
    xml.writeNamespace(kDraw, QStringLiteral("draw"));
    xml.writeNamespace(kFo, QStringLiteral("fo"));
    xml.writeNamespace(kSvg, QStringLiteral("svg"));
    xml.writeNamespace(kXlink, QStringLiteral("xlink"));
    xml.writeStartElement(kOffice, root);
    xml.writeAttribute(kOffice, QStringLiteral("version"), QStringLiteral("1.2"));
}

// Writes a complete child element, so it must be called inside an open style and after that
// style's other properties.
void textProperties(QXmlStreamWriter& xml, const TReportFont& font)
{
    xml.writeStartElement(kStyle, QStringLiteral("text-properties"));
    xml.writeAttribute(kFo, QStringLiteral("font-family"), font.Family);
    xml.writeAttribute(kFo, QStringLiteral("font-size"), rzreport::NumberText(font.Size) + QStringLiteral("pt"));
    xml.writeAttribute(kFo, QStringLiteral("color"), font.Color.name());
    if (font.Bold)
        xml.writeAttribute(kFo, QStringLiteral("font-weight"), QStringLiteral("bold"));
    if (font.Italic)
        xml.writeAttribute(kFo, QStringLiteral("font-style"), QStringLiteral("italic"));
    if (font.Underline) {
        // The style attribute turns the underline on, and the width attribute leaves its thickness
        // to the reader.
        xml.writeAttribute(kStyle, QStringLiteral("text-underline-style"), QStringLiteral("solid"));
        xml.writeAttribute(kStyle, QStringLiteral("text-underline-width"), QStringLiteral("auto"));
    }
    xml.writeEndElement();
}

// Adds attributes only, so it must run right after the caller opens the properties element, before
// a child or text is written into it.
void borderProperties(QXmlStreamWriter& xml, const TPreparedObject& o)
{
    // Frame widths are in pixels and become points: 96 pixels are 72 points, so a width of 2 gives
    // 1.5pt.
    const QString line = QStringLiteral("%1pt solid %2").arg(rzreport::NumberText(o.Frame.Width * 0.75), o.Frame.Color.name());
    const std::pair<unsigned, const char*> sides[] = {{frLeft, "border-left"}, {frTop, "border-top"},
                                                      {frRight, "border-right"}, {frBottom, "border-bottom"}};
    // All four sides are written, with "none" for those whose bit is not set.
    for (const auto& [bit, name] : sides)
        xml.writeAttribute(kFo, QLatin1String(name), (o.Frame.Lines & bit) ? line : QStringLiteral("none"));
    // Without a fill no background is written, and the cell or frame keeps the reader's default.
    if (o.Fill.isValid())
        xml.writeAttribute(kFo, QStringLiteral("background-color"), o.Fill.name());
}

const char* textAlign(THAlign align)
{
    // Indexed by THAlign's value, so the order must follow the enum. ODF's start and end are the
    // left and right edges in left-to-right text.
    static const char* const aligns[] = {"start", "center", "end", "justify"};
    return aligns[int(align)];
}

const char* verticalAlign(TVAlign align)
{
    // Also indexed by the enum's value; the words serve both the cells of the spreadsheet and the
    // text boxes of the text document.
    static const char* const valigns[] = {"top", "middle", "bottom"};
    return valigns[int(align)];
}

// The start of an automatic style of the family.
void beginStyle(QXmlStreamWriter& xml, const QString& name, const QString& family)
{
    // The element stays open: the caller adds the property elements of the family and closes it.
    xml.writeStartElement(kStyle, QStringLiteral("style"));
    xml.writeAttribute(kStyle, QStringLiteral("name"), name);
    xml.writeAttribute(kStyle, QStringLiteral("family"), family);
}

// How a text object's paragraphs are aligned and its font, in its style.
void paragraphLook(QXmlStreamWriter& xml, const TPreparedObject& o)
{
    // The paragraph's properties come before the text's, the order the ODF schema gives for a
    // style's children.
    xml.writeStartElement(kStyle, QStringLiteral("paragraph-properties"));
    xml.writeAttribute(kFo, QStringLiteral("text-align"), QLatin1String(textAlign(o.HAlign)));
    xml.writeEndElement();
    textProperties(xml, o.Font);
}

// Writes one paragraph for the whole text, however many lines it has, so a single style covers it.
void paragraph(QXmlStreamWriter& xml, const QString& style, const QString& text)
{
    xml.writeStartElement(kText, QStringLiteral("p"));
    // Spreadsheet cells pass no style, since their cell style already holds the font and
    // alignment.
    if (!style.isEmpty())
        xml.writeAttribute(kText, QStringLiteral("style-name"), style);
    // A raw line feed counts as a mere space in ODF, so breaks need an element. The text "a\r\nb"
    // gives a, a line-break and b; an empty text gives one empty line and so a paragraph without
    // content.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            xml.writeEmptyElement(kText, QStringLiteral("line-break"));
        xml.writeCharacters(QString(lines[i]).remove(QLatin1Char('\r')));
    }
    xml.writeEndElement();
}

// Makes a text key of an object's look. Objects with equal keys share one style, written from the
// first of them, so this decides how many styles a document gets.
QString lookKey(const TPreparedObject& o)
{
    return rzreport::FontToText(o.Font) + QLatin1Char('|') + QString::number(int(o.HAlign)) + QString::number(int(o.VAlign))
         + QString::number(o.WordWrap) + QString::number(o.Frame.Lines) + rzreport::ColorToText(o.Frame.Color)
         + rzreport::ColorToText(o.Fill);
}

} // namespace

// ---- ODS --------------------------------------------------------------------------------------------

TOdsExportFilter::TOdsExportFilter(QObject* owner) : TPageCollectingExportFilter(owner)
{
    SetKind("ODSfilter", QStringLiteral(".ods"), "ODSExport");
}

void TOdsExportFilter::WriteDocument(const std::vector<TPreparedPage>& pages)
{
    // The layout gives column widths, row heights and cells with their position, spans and source
    // object; everything below is driven by it and not by the pages.
    const rzreport::TTableLayout layout = rzreport::BuildTableLayout(pages);
    const int columns = layout.ColumnWidths.size();
    // From look key to style name. Names are numbered in the order the looks turn up: ce1, ce2 and
    // so on.
    std::map<QString, QString> looks;
    // Runs parallel to layout.Cells: the entry at i is the style name of cell i, so keys need not
    // be built again later.
    std::vector<QString> styleOf(layout.Cells.size());
    // From row and column to the index of the cell that begins there.
    std::map<std::pair<int, int>, std::size_t> starts;
    std::set<std::pair<int, int>> covered;
    for (std::size_t i = 0; i < layout.Cells.size(); ++i) {
        const rzreport::TTableCell& cell = layout.Cells[i];
        const QString key = lookKey(*cell.Object);
        auto it = looks.find(key);
        // The number comes from the map's size before the insertion, so the first look gets ce1.
        if (it == looks.end())
            it = looks.emplace(key, QStringLiteral("ce%1").arg(looks.size() + 1)).first;
        styleOf[i] = it->second;
        starts[{cell.Row, cell.Col}] = i;
        // Marks the positions a spanning cell hides, without its own corner. A cell at row 2,
        // column 1 that spans two rows and two columns covers (2,2), (3,1) and (3,2).
        for (int r = 0; r < cell.RowSpan; ++r)
            for (int c = 0; c < cell.ColSpan; ++c)
                if (r || c)
                    covered.insert({cell.Row + r, cell.Col + c});
    }

    QByteArray content;
    QXmlStreamWriter xml(&content);
    beginDocument(xml, QStringLiteral("document-content"));
    xml.writeStartElement(kOffice, QStringLiteral("automatic-styles"));
    // Each column gets its own style even where widths repeat, so the table can name it by its
    // number alone; rows work the same way.
    for (int c = 0; c < columns; ++c) {
        beginStyle(xml, QStringLiteral("co%1").arg(c + 1), QStringLiteral("table-column"));
        xml.writeStartElement(kStyle, QStringLiteral("table-column-properties"));
        xml.writeAttribute(kStyle, QStringLiteral("column-width"), cm(layout.ColumnWidths[c]));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    for (int r = 0; r < layout.RowHeights.size(); ++r) {
        beginStyle(xml, QStringLiteral("ro%1").arg(r + 1), QStringLiteral("table-row"));
        xml.writeStartElement(kStyle, QStringLiteral("table-row-properties"));
        xml.writeAttribute(kStyle, QStringLiteral("row-height"), cm(layout.RowHeights[r]));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    // Several cells may share a style name, and a name may be defined only once; insert returns
    // false in second for one already written.
    std::set<QString> written;
    for (std::size_t i = 0; i < layout.Cells.size(); ++i) {
        if (!written.insert(styleOf[i]).second)
            continue;
        const TPreparedObject& o = *layout.Cells[i].Object;
        beginStyle(xml, styleOf[i], QStringLiteral("table-cell"));
        xml.writeStartElement(kStyle, QStringLiteral("table-cell-properties"));
        // Attributes first: these and the two that follow must be on the element before it is
        // closed.
        borderProperties(xml, o);
        xml.writeAttribute(kStyle, QStringLiteral("vertical-align"), QLatin1String(verticalAlign(o.VAlign)));
        // Without the attribute the text is left unwrapped, the ODF default.
        if (o.WordWrap)
            xml.writeAttribute(kFo, QStringLiteral("wrap-option"), QStringLiteral("wrap"));
        xml.writeEndElement();
        paragraphLook(xml, o);
        xml.writeEndElement();
    }
    xml.writeEndElement();   // automatic-styles

    xml.writeStartElement(kOffice, QStringLiteral("body"));
    xml.writeStartElement(kOffice, QStringLiteral("spreadsheet"));
    xml.writeStartElement(kTable, QStringLiteral("table"));
    // The sheet takes the report's name; a missing report or a blank name leaves the fixed
    // fallback.
    QString name = Report ? Report->ReportOptions().Name.trimmed() : QString();
    xml.writeAttribute(kTable, QStringLiteral("name"), name.isEmpty() ? QStringLiteral("Аркуш1") : name);
    for (int c = 0; c < columns; ++c) {
        xml.writeStartElement(kTable, QStringLiteral("table-column"));
        xml.writeAttribute(kTable, QStringLiteral("style-name"), QStringLiteral("co%1").arg(c + 1));
        xml.writeEndElement();
    }
    for (int r = 0; r < layout.RowHeights.size(); ++r) {
        xml.writeStartElement(kTable, QStringLiteral("table-row"));
        xml.writeAttribute(kTable, QStringLiteral("style-name"), QStringLiteral("ro%1").arg(r + 1));
        // Cells carry no coordinates in ODF, only their order counts, so every position in the row
        // must yield exactly one element. In a row of three columns whose first cell spans two,
        // these are a cell, a covered cell and an empty cell.
        for (int c = 0; c < columns; ++c) {
            // Looked up before the covered positions, so a cell that begins at a position is
            // written even if another one spans over it.
            const auto start = starts.find({r, c});
            if (start != starts.end()) {
                const rzreport::TTableCell& cell = layout.Cells[start->second];
                const QString text = rzreport::PlainText(*cell.Object);
                xml.writeStartElement(kTable, QStringLiteral("table-cell"));
                xml.writeAttribute(kTable, QStringLiteral("style-name"), styleOf[start->second]);
                // Spans of 1 are the default and are left out.
                if (cell.ColSpan > 1)
                    xml.writeAttribute(kTable, QStringLiteral("number-columns-spanned"), QString::number(cell.ColSpan));
                if (cell.RowSpan > 1)
                    xml.writeAttribute(kTable, QStringLiteral("number-rows-spanned"), QString::number(cell.RowSpan));
                double number = 0;
                // Text that reads as a number is stored as a value, so the spreadsheet can
                // calculate with it; the paragraph below still holds the text as the report
                // printed it.
                if (rzreport::PlainNumber(text, number)) {
                    xml.writeAttribute(kOffice, QStringLiteral("value-type"), QStringLiteral("float"));
                    xml.writeAttribute(kOffice, QStringLiteral("value"), rzreport::NumberText(number));
                } else {
                    xml.writeAttribute(kOffice, QStringLiteral("value-type"), QStringLiteral("string"));
                }
                paragraph(xml, QString(), text);
                xml.writeEndElement();
            } else if (covered.count({r, c})) {
                // Keeps the place of a position hidden by a span; an ordinary cell here would
                // contradict that span.
                xml.writeEmptyElement(kTable, QStringLiteral("covered-table-cell"));
            } else {
                xml.writeEmptyElement(kTable, QStringLiteral("table-cell"));
            }
        }
        xml.writeEndElement();
    }
    // Closes table, spreadsheet, body and root, in that order.
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();

    const QString mime = QStringLiteral("application/vnd.oasis.opendocument.spreadsheet");
    // FileName only serves the error message here; the bytes themselves go out through
    // writeOutput.
    writeOutput(package(mime, {{QStringLiteral("META-INF/manifest.xml"), manifest(mime, {QStringLiteral("content.xml")})},
                               {QStringLiteral("content.xml"), content}},
                        FileName));
}

// ---- ODT --------------------------------------------------------------------------------------------

TOdtExportFilter::TOdtExportFilter(QObject* owner) : TPageCollectingExportFilter(owner)
{
    SetKind("ODTfilter", QStringLiteral(".odt"), "ODTExport");
}

void TOdtExportFilter::WriteDocument(const std::vector<TPreparedPage>& pages)
{
    // One page layout serves the whole document, and the first page gives its size. With no pages
    // the fallback works out at 21.008 by 29.713 cm.
    const double pageWidth = pages.empty() ? 794 : pages.front().Width;
    const double pageHeight = pages.empty() ? 1123 : pages.front().Height;

    // The page size goes into styles.xml, since page layouts and master pages belong there and not
    // in content.xml.
    QByteArray styles;
    {
        QXmlStreamWriter xml(&styles);
        beginDocument(xml, QStringLiteral("document-styles"));
        xml.writeStartElement(kOffice, QStringLiteral("automatic-styles"));
        xml.writeStartElement(kStyle, QStringLiteral("page-layout"));
        xml.writeAttribute(kStyle, QStringLiteral("name"), QStringLiteral("pm1"));
        xml.writeStartElement(kStyle, QStringLiteral("page-layout-properties"));
        xml.writeAttribute(kFo, QStringLiteral("page-width"), cm(pageWidth));
        xml.writeAttribute(kFo, QStringLiteral("page-height"), cm(pageHeight));
        // With no margins the text area begins at the paper's corner, so the positions of the
        // frames count from there, as the objects' own do.
        for (const char* margin : {"margin-top", "margin-bottom", "margin-left", "margin-right"})
            xml.writeAttribute(kFo, QLatin1String(margin), QStringLiteral("0cm"));
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeStartElement(kOffice, QStringLiteral("master-styles"));
        xml.writeStartElement(kStyle, QStringLiteral("master-page"));
        // The document's only master page, tied to the layout above by the name pm1; the two names
        // must stay equal.
        xml.writeAttribute(kStyle, QStringLiteral("name"), QStringLiteral("Standard"));
        xml.writeAttribute(kStyle, QStringLiteral("page-layout-name"), QStringLiteral("pm1"));
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndDocument();
    }

    std::vector<Entry> pictures;
    // From look key to a bare number, which the prefixes F and P turn into the names of the frame
    // style and its paragraph style.
    std::map<QString, QString> looks;
    QByteArray content;
    QXmlStreamWriter xml(&content);
    beginDocument(xml, QStringLiteral("document-content"));
    // Styles: one graphic and one paragraph style per look of a text; one graphic style for pictures.
    xml.writeStartElement(kOffice, QStringLiteral("automatic-styles"));
    // Put on the anchor paragraph of every page but the first, to start a new sheet.
    beginStyle(xml, QStringLiteral("Break"), QStringLiteral("paragraph"));
    xml.writeStartElement(kStyle, QStringLiteral("paragraph-properties"));
    xml.writeAttribute(kFo, QStringLiteral("break-before"), QStringLiteral("page"));
    xml.writeEndElement();
    xml.writeEndElement();
    beginStyle(xml, QStringLiteral("Img"), QStringLiteral("graphic"));
    xml.writeStartElement(kStyle, QStringLiteral("graphic-properties"));
    // Lets frames overlap and keeps them from pushing the anchor paragraphs aside, so each one
    // stays at its coordinates.
    xml.writeAttribute(kStyle, QStringLiteral("wrap"), QStringLiteral("run-through"));
    xml.writeAttribute(kStyle, QStringLiteral("run-through"), QStringLiteral("foreground"));
    xml.writeAttribute(kFo, QStringLiteral("border"), QStringLiteral("none"));
    xml.writeAttribute(kFo, QStringLiteral("padding"), QStringLiteral("0cm"));
    xml.writeEndElement();
    xml.writeEndElement();
    for (const TPreparedPage& page : pages)
        for (const TPreparedObject& o : page.Objects) {
            // The body looks up styles for these same two kinds; a kind treated as text there and
            // skipped here would get a name without a number.
            if (o.Kind != TReportObjectKind::Text && o.Kind != TReportObjectKind::RichText)
                continue;
            const QString key = lookKey(o);
            if (looks.count(key))
                continue;
            // Taken before the new entry goes in, so the first look gets 1 and its styles are F1
            // and P1.
            const QString id = QString::number(looks.size() + 1);
            looks[key] = id;
            beginStyle(xml, QStringLiteral("F") + id, QStringLiteral("graphic"));
            xml.writeStartElement(kStyle, QStringLiteral("graphic-properties"));
            xml.writeAttribute(kStyle, QStringLiteral("wrap"), QStringLiteral("run-through"));
            xml.writeAttribute(kStyle, QStringLiteral("run-through"), QStringLiteral("foreground"));
            xml.writeAttribute(kFo, QStringLiteral("padding"), QStringLiteral("0.05cm"));
            xml.writeAttribute(kDraw, QStringLiteral("textarea-vertical-align"), QLatin1String(verticalAlign(o.VAlign)));
            borderProperties(xml, o);
            xml.writeEndElement();
            xml.writeEndElement();
            beginStyle(xml, QStringLiteral("P") + id, QStringLiteral("paragraph"));
            paragraphLook(xml, o);
            xml.writeEndElement();
        }
    xml.writeEndElement();   // automatic-styles

    xml.writeStartElement(kOffice, QStringLiteral("body"));
    xml.writeStartElement(kOffice, QStringLiteral("text"));
    // Runs on across pages, so each object lies above those written before it and no two share an
    // index.
    int z = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // A paragraph per page makes the page exist; the frames are anchored to it.
        xml.writeStartElement(kText, QStringLiteral("p"));
        if (p > 0)
            xml.writeAttribute(kText, QStringLiteral("style-name"), QStringLiteral("Break"));
        for (const TPreparedObject& o : pages[p].Objects) {
            const bool textual = o.Kind == TReportObjectKind::Text || o.Kind == TReportObjectKind::RichText;
            // A picture without data gets neither a frame nor an entry in the package.
            if (o.Kind == TReportObjectKind::Picture && o.Image.isEmpty())
                continue;
            xml.writeStartElement(kDraw, QStringLiteral("frame"));
            // The key is built again from the object, which finds the number stored while the
            // styles were written.
            xml.writeAttribute(kDraw, QStringLiteral("style-name"), textual ? QStringLiteral("F") + looks[lookKey(o)] : QStringLiteral("Img"));
            xml.writeAttribute(kText, QStringLiteral("anchor-type"), QStringLiteral("paragraph"));
            xml.writeAttribute(kSvg, QStringLiteral("x"), cm(o.Rect.left()));
            xml.writeAttribute(kSvg, QStringLiteral("y"), cm(o.Rect.top()));
            // Lines can have no width or no height; at least one pixel, 0.026cm, keeps the frame
            // from collapsing.
            xml.writeAttribute(kSvg, QStringLiteral("width"), cm(std::max(1.0, o.Rect.width())));
            xml.writeAttribute(kSvg, QStringLiteral("height"), cm(std::max(1.0, o.Rect.height())));
            xml.writeAttribute(kDraw, QStringLiteral("z-index"), QString::number(z++));
            if (textual) {
                xml.writeStartElement(kDraw, QStringLiteral("text-box"));
                // The box's content is one paragraph with plain text, so the inner formatting of a
                // rich text is not carried over.
                paragraph(xml, QStringLiteral("P") + looks[lookKey(o)], rzreport::PlainText(o));
                xml.writeEndElement();
            } else {
                // The name is used three times and must match each time: in the link below, in the
                // manifest and as the archive entry. The first picture becomes object1.png.
                const QString name = QStringLiteral("Pictures/object%1.png").arg(pictures.size() + 1);
                // Twice the density of the page's pixels; the frame sets the shown size, so this
                // adds only sharpness.
                pictures.push_back({name, rzreport::RenderObjectPng(o, 192)});
                xml.writeStartElement(kDraw, QStringLiteral("image"));
                xml.writeAttribute(kXlink, QStringLiteral("href"), name);
                xml.writeAttribute(kXlink, QStringLiteral("type"), QStringLiteral("simple"));
                xml.writeAttribute(kXlink, QStringLiteral("show"), QStringLiteral("embed"));
                xml.writeAttribute(kXlink, QStringLiteral("actuate"), QStringLiteral("onLoad"));
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    // Closes text, body and root.
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();

    const QString mime = QStringLiteral("application/vnd.oasis.opendocument.text");
    QStringList files{QStringLiteral("content.xml"), QStringLiteral("styles.xml")};
    // Every picture must be in the manifest as well as in the archive, so both lists are made from
    // the same vector.
    for (const Entry& picture : pictures)
        files << picture.name;
    std::vector<Entry> entries{{QStringLiteral("META-INF/manifest.xml"), manifest(mime, files)},
                               {QStringLiteral("content.xml"), content},
                               {QStringLiteral("styles.xml"), styles}};
    // The pictures follow the XML parts; package itself puts the mimetype entry before them all.
    entries.insert(entries.end(), pictures.begin(), pictures.end());
    writeOutput(package(mime, entries, FileName));
}
