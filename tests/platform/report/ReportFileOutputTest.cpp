// The writing of the report layer's output: to the caller's stream or to a whole file, and the
// layer's message, naming the file, when either cannot be written.
#include "platform/report/ReportFileOutput.h"
#include "platform/report/ReportTemplate.h"

#include "support/TempFolder.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QByteArray kBytes = QByteArrayLiteral("%PDF-1.4 bytes");

// A file that cannot be opened reads as empty, so comparing the result with the non-empty kBytes
// fails for a missing file too.
QByteArray contents(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ReportFileOutput, TheBytesGoToTheStreamOrReplaceTheFile)
{
    QByteArray written;
    QBuffer stream(&written);
    stream.open(QIODevice::WriteOnly);
    const testsupport::TempFolder folder;
    const QString name = folder.file(QStringLiteral("out.pdf"));
    // The name goes in along with the stream, so the check below shows that a given stream keeps
    // the file from being created.
    rzreport::WriteReportOutput(kBytes, name, &stream);
    EXPECT_EQ(written, kBytes);
    EXPECT_FALSE(QFile::exists(name)) << "a stream takes the bytes instead of the file";

    QFile old(name);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // These 41 bytes outnumber the 14 of kBytes: an overwrite without truncation would leave 27
    // old bytes at the end and fail the comparison.
    old.write("an older and longer file of the same name");
    old.close();
    rzreport::WriteReportOutput(kBytes, name, nullptr);
    EXPECT_EQ(contents(name), kBytes);
}

TEST(ReportFileOutput, WhatCannotBeWrittenIsToldWithTheFilesName)
{
    const testsupport::TempFolder folder;
    const QString missing = folder.file(QStringLiteral("no-folder/out.pdf"));
    // Never opened, so QBuffer refuses every write.
    QBuffer closed;
    struct Case {
        const char* what;
        QString name;
        QIODevice* stream;
    } cases[] = {
        {"a file in a folder that is not there", missing, nullptr},
        {"a stream not open for writing", folder.file(QStringLiteral("stream.pdf")), &closed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            rzreport::WriteReportOutput(kBytes, c.name, c.stream);
            // Reached only when nothing was thrown; the failure is non-fatal, so the remaining
            // case still runs.
            ADD_FAILURE() << "written";
        } catch (const EReportError& e) {
            EXPECT_TRUE(e.Message().contains(c.name)) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Не вдалося записати файл"))) << e.Message().toStdString();
        }
        // For the closed stream this also rules out falling back to the named file.
        EXPECT_FALSE(QFile::exists(c.name));
    }
}
