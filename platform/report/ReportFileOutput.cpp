/*
 * Hands finished bytes to one of two targets and turns a short write on either into an exception.
 */
#include "platform/report/ReportFileOutput.h"

#include "platform/report/ReportResources.h"
#include "platform/report/ReportTemplate.h"

#include <QByteArray>
#include <QIODevice>
#include <QSaveFile>
#include <QString>

namespace rzreport {

void RaiseWriteError(const QString& fileName, const QString& reason)
{
    throw EReportError(ReportResourceText(QStringLiteral("ErrWrite")).arg(fileName, reason));
}

void WriteReportOutput(const QByteArray& bytes, const QString& fileName, QIODevice* stream)
{
    if (stream) {
        if (stream->write(bytes) != bytes.size())
            RaiseWriteError(fileName, stream->errorString());
        // The stream is left open and unflushed for the caller.
        return;
    }
    QSaveFile file(fileName);
    // Until commit() renames the temporary file into place, a throw leaves any old file untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        RaiseWriteError(fileName, file.errorString());
}

} // namespace rzreport
