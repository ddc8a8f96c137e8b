#pragma once
// The text of a printed PDF file as pdftotext lays it out.
#include <QProcess>
#include <QString>

namespace testsupport {

inline QString PdfText(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace testsupport
