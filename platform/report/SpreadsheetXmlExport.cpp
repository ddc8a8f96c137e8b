/*
 * Turns the prepared pages into one SpreadsheetML document. BuildTableLayout first places the
 * objects on a grid; a first pass over the cells gives each distinct look a style id, and the
 * styles are written out before the sheet, since cells refer to them by id. Columns follow, then
 * rows with their cells, where PlainNumber from the .xlsx export decides between number and text.
 * The XML grows in memory and reaches writeOutput only when it is complete.
 */
#include "platform/report/SpreadsheetXmlExport.h"

#include "platform/report/Report.h"
#include "platform/report/ReportResources.h"
#include "platform/report/ReportTableLayout.h"
#include "platform/report/XlsxExport.h"

#include <QXmlStreamWriter>

#include <map>

TSpreadsheetXmlExportFilter::TSpreadsheetXmlExportFilter(QObject* owner) : TPageCollectingExportFilter(owner)
{
    SetKind("XMLfilter", QStringLiteral(".xml"), "XlsXMLexport");
}

void TSpreadsheetXmlExportFilter::WriteDocument(const std::vector<TPreparedPage>& pages)
{
    const rzreport::TTableLayout layout = rzreport::BuildTableLayout(pages);
    const QString ss = QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet");
    // One style per distinct look.
    std::map<QString, QString> styles;
    // Runs parallel to layout.Cells: styleOf[i] is the style id of cell i, so neither list may be
    // reordered or filtered before the rows are written.
    std::vector<QString> styleOf(layout.Cells.size());
    for (std::size_t i = 0; i < layout.Cells.size(); ++i) {
        const TPreparedObject& o = *layout.Cells[i].Object;
        // Every property written into a Style below has to be part of this key; otherwise two
        // cells that differ in it would share the style of the first. The frame colour is left out
        // because the borders are written without a colour.
        const QString key = rzreport::FontToText(o.Font) + QLatin1Char('|') + QString::number(int(o.HAlign))
                          + QString::number(int(o.VAlign)) + QString::number(o.WordWrap) + QString::number(o.Frame.Lines)
                          + rzreport::ColorToText(o.Fill);
        auto it = styles.find(key);
        // The id comes from the map's size before the insertion, so the first look gets "s1", the
        // second "s2", and a repeated look finds its old id.
        if (it == styles.end())
            it = styles.emplace(key, QStringLiteral("s%1").arg(styles.size() + 1)).first;
        styleOf[i] = it->second;
    }

    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // This instruction lets Windows open the .xml file in Excel rather than in the program
    // registered for plain XML.
    xml.writeProcessingInstruction(QStringLiteral("mso-application"), QStringLiteral("progid=\"Excel.Sheet\""));
    xml.writeStartElement(QStringLiteral("Workbook"));
    // The same URI is bound twice: as the default for the elements and to the prefix ss for the
    // attributes, because an XML attribute without a prefix belongs to no namespace.
    xml.writeDefaultNamespace(ss);
    xml.writeNamespace(ss, QStringLiteral("ss"));
    xml.writeStartElement(QStringLiteral("Styles"));
    // One cell stands for each style. emplace keeps the first cell seen with an id, which is
    // enough since cells with the same id have equal keys.
    std::map<QString, const TPreparedObject*> samples;
    for (std::size_t i = 0; i < layout.Cells.size(); ++i)
        samples.emplace(styleOf[i], layout.Cells[i].Object);
    for (const auto& [id, o] : samples) {
        xml.writeStartElement(QStringLiteral("Style"));
        xml.writeAttribute(ss, QStringLiteral("ID"), id);
        // Both tables are indexed by the numeric value of the alignment enums, so their order must
        // follow the enums, and a new enum value needs an entry here.
        static const char* const aligns[] = {"Left", "Center", "Right", "Justify"};
        static const char* const valigns[] = {"Top", "Center", "Bottom"};
        xml.writeStartElement(QStringLiteral("Alignment"));
        xml.writeAttribute(ss, QStringLiteral("Horizontal"), QLatin1String(aligns[int(o->HAlign)]));
        xml.writeAttribute(ss, QStringLiteral("Vertical"), QLatin1String(valigns[int(o->VAlign)]));
        if (o->WordWrap)
            xml.writeAttribute(ss, QStringLiteral("WrapText"), QStringLiteral("1"));
        xml.writeEndElement();
        if (o->Frame.Lines) {
            xml.writeStartElement(QStringLiteral("Borders"));
            // Frame.Lines is a bit set: with frLeft and frTop set, two Border elements are
            // written, and with no bit set the whole Borders element is left out.
            const std::pair<unsigned, const char*> sides[] = {{frLeft, "Left"}, {frTop, "Top"}, {frRight, "Right"}, {frBottom, "Bottom"}};
            for (const auto& [bit, side] : sides)
                if (o->Frame.Lines & bit) {
                    xml.writeStartElement(QStringLiteral("Border"));
                    xml.writeAttribute(ss, QStringLiteral("Position"), QLatin1String(side));
                    xml.writeAttribute(ss, QStringLiteral("LineStyle"), QStringLiteral("Continuous"));
                    xml.writeAttribute(ss, QStringLiteral("Weight"), QStringLiteral("1"));
                    xml.writeEndElement();
                }
            xml.writeEndElement();
        }
        xml.writeStartElement(QStringLiteral("Font"));
        xml.writeAttribute(ss, QStringLiteral("FontName"), o->Font.Family);
        xml.writeAttribute(ss, QStringLiteral("Size"), rzreport::NumberText(o->Font.Size));
        xml.writeAttribute(ss, QStringLiteral("Color"), o->Font.Color.name());
        if (o->Font.Bold)
            xml.writeAttribute(ss, QStringLiteral("Bold"), QStringLiteral("1"));
        if (o->Font.Italic)
            xml.writeAttribute(ss, QStringLiteral("Italic"), QStringLiteral("1"));
        if (o->Font.Underline)
            xml.writeAttribute(ss, QStringLiteral("Underline"), QStringLiteral("Single"));
        xml.writeEndElement();
        // An invalid colour stands for no fill, so the cell keeps the sheet's own background.
        if (o->Fill.isValid()) {
            xml.writeStartElement(QStringLiteral("Interior"));
            xml.writeAttribute(ss, QStringLiteral("Color"), o->Fill.name());
            xml.writeAttribute(ss, QStringLiteral("Pattern"), QStringLiteral("Solid"));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();

    // Excel takes at most 31 characters in a sheet name. Trimming comes after the cut, so a space
    // left at the cut goes too.
    QString name = Report ? Report->ReportOptions().Name.left(31).trimmed() : QString();
    if (name.isEmpty())
        name = QStringLiteral("Sheet1");
    xml.writeStartElement(QStringLiteral("Worksheet"));
    xml.writeAttribute(ss, QStringLiteral("Name"), name);
    xml.writeStartElement(QStringLiteral("Table"));
    for (double width : layout.ColumnWidths) {
        xml.writeStartElement(QStringLiteral("Column"));
        // Pixels at 96 per inch become points (72 per inch), rounded to two decimals: 101 gives
        // 75.75.
        xml.writeAttribute(ss, QStringLiteral("Width"), rzreport::NumberText(std::round(width * 0.75 * 100) / 100));
        xml.writeEndElement();
    }
    // Runs on through all rows instead of searching the cells for each one. This relies on
    // layout.Cells being sorted by row: a cell out of order would stop the inner loop for good and
    // the cells after it would be lost.
    std::size_t next = 0;
    for (int r = 0; r < layout.RowHeights.size(); ++r) {
        xml.writeStartElement(QStringLiteral("Row"));
        xml.writeAttribute(ss, QStringLiteral("Index"), QString::number(r + 1));
        xml.writeAttribute(ss, QStringLiteral("Height"), rzreport::NumberText(std::round(layout.RowHeights[r] * 0.75 * 100) / 100));
        for (; next < layout.Cells.size() && layout.Cells[next].Row == r; ++next) {
            const rzreport::TTableCell& cell = layout.Cells[next];
            xml.writeStartElement(QStringLiteral("Cell"));
            // Indexes count from 1 in this format and from 0 in the layout. Writing them out lets
            // the empty grid places between cells be skipped.
            xml.writeAttribute(ss, QStringLiteral("Index"), QString::number(cell.Col + 1));
            xml.writeAttribute(ss, QStringLiteral("StyleID"), styleOf[next]);
            // The merge attributes count the additional cells, not the whole span: a ColSpan of 3
            // is written as MergeAcross 2.
            if (cell.ColSpan > 1)
                xml.writeAttribute(ss, QStringLiteral("MergeAcross"), QString::number(cell.ColSpan - 1));
            if (cell.RowSpan > 1)
                xml.writeAttribute(ss, QStringLiteral("MergeDown"), QString::number(cell.RowSpan - 1));
            double number = 0;
            const QString plain = rzreport::PlainText(*cell.Object);
            const bool numeric = rzreport::PlainNumber(plain, number);
            xml.writeStartElement(QStringLiteral("Data"));
            xml.writeAttribute(ss, QStringLiteral("Type"), numeric ? QStringLiteral("Number") : QStringLiteral("String"));
            xml.writeCharacters(numeric ? rzreport::NumberText(number) : plain);
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    // Closes Table, Worksheet and Workbook, in that order.
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    writeOutput(out);
}
