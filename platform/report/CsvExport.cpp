/*
 * Turns the text lines that TextLines makes of the collected pages into records and writes them in
 * one go.
 */
#include "platform/report/CsvExport.h"

#include "platform/report/ReportResources.h"
#include "platform/report/ReportTableLayout.h"

TCsvExportFilter::TCsvExportFilter(QObject* owner) : TPageCollectingExportFilter(owner)
{
    SetKind("CSVfilter", QStringLiteral(".csv"), "CSVexport");
}

void TCsvExportFilter::WriteDocument(const std::vector<TPreparedPage>& pages)
{
    QString out;
    for (const QStringList& line : rzreport::TextLines(pages)) {
        QStringList fields;
        for (const QString& field : line) {
            // Quotes inside a quoted field are doubled: with the default separator, a;b"c becomes
            // "a;b""c". The test follows Separator when a caller changes it.
            if (field.contains(Separator) || field.contains(QLatin1Char('"')) || field.contains(QLatin1Char('\n'))
                || field.contains(QLatin1Char('\r')))
                fields << QLatin1Char('"') + QString(field).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
            else
                fields << field;
        }
        out += fields.join(Separator) + QStringLiteral("\r\n");
    }
    // The mark must be the very first bytes.
    writeOutput(QByteArray("\xEF\xBB\xBF") + out.toUtf8());
}
