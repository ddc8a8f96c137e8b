// The ".csr" file: written, read back by Python's xml.etree and by the reader; an impersonal
// report without organisation codes; texts that are no report or declare a document type refused.

#include "reports/statistics/StatReportFile.h"
#include "reports/statistics/Stsr.h"
#include "support/SeededMutation.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>

using namespace rzstat;

namespace {

// The two strings differ in what the format has to carry: the first keeps the default Identified
// and has an organisation, the second is unidentified and has none. The impersonal flag leaves
// ORG-1 and ORG-2 in the structure, so it is the writer that must drop them, and the tests can see
// whether it did.
TStatReportFile sample(bool impersonal)
{
    TStatReportFile r;
    r.Kind = QStringLiteral("ЗГ-1");
    r.Year = 2026;
    r.Period = 7;
    r.Organisation = QStringLiteral("ORG-1");
    r.Impersonal = impersonal;
    TStatReportFileString a;
    a.Organisation = QStringLiteral("ORG-2");
    a.Category = QStringLiteral("C1");
    a.Count = 1;
    a.Values = {{QStringLiteral("RECEIVED"), 12}, {QStringLiteral("SOLVED"), 2.5}};
    TStatReportFileString b;
    b.Identified = false;
    b.Category = QStringLiteral("C2");
    b.Count = 4;
    // A zero still has to reach the file as a value of its own: the Python test expects
    // "REJECTED=0", not a missing element.
    b.Values = {{QStringLiteral("REJECTED"), 0}};
    r.Strings = {a, b};
    return r;
}

// EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value. A failed
// write is recorded and whatever text there is goes back to the caller.
QByteArray written(const TStatReportFile& r)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteStatReportFile(buffer, r));
    return buffer.data();
}

// The text is taken by value because QBuffer works on a non-const QByteArray through a pointer;
// the copy lives until the read is over. The helper does not clear r or error, so the callers pass
// fresh ones.
bool read(QByteArray text, TStatReportFile& r, QString& error)
{
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    return ReadStatReportFile(buffer, r, error);
}

// What Python sees in the file: the organisation codes, then kind;year;period and per string
// category;count;identified;param=value...
QString python(const QByteArray& text)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.csr"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    // Closed before Python starts, so that the buffered bytes are on the disk and the whole text
    // is parsed. The folder goes when dir does, after the process has been waited for.
    file.close();
    // The codes come in document order, the root's before those of the strings: "ORG-1,ORG-2". An
    // absent attribute and an empty one both count as no code.
    const QString script = QStringLiteral(
        "import sys, xml.etree.ElementTree as E\n"
        "r = E.parse(sys.argv[1]).getroot()\n"
        "orgs = [e.get('organisation') for e in r.iter() if e.get('organisation')]\n"
        "print(','.join(orgs))\n"
        "print(r.get('kind'), r.get('year'), r.get('period'), sep=';')\n"
        "for s in r.findall('string'):\n"
        "    print(s.get('category'), s.get('count'), s.get('identified'),\n"
        "          *[v.get('param') + '=' + v.text for v in s.findall('value')], sep=';')\n");
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
    process.waitForFinished(60000);
    // The error stream is appended to the output, so a parse error in Python breaks the comparison
    // and its traceback appears in the failure message.
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

} // namespace

TEST(StatReportFile, PythonReadsTheReportAndTheImpersonalOneHasNoOrganisations)
{
    EXPECT_EQ(python(written(sample(false))),
              QStringLiteral("ORG-1,ORG-2\nЗГ-1;2026;7\nC1;1;1;RECEIVED=12;SOLVED=2.5\nC2;4;0;REJECTED=0\n"));
    // The first line is empty because printing an empty join still ends the line. The rest equals
    // the report with codes: being impersonal costs the file its organisation codes and nothing
    // else.
    EXPECT_EQ(python(written(sample(true))),
              QStringLiteral("\nЗГ-1;2026;7\nC1;1;1;RECEIVED=12;SOLVED=2.5\nC2;4;0;REJECTED=0\n"));
}

TEST(StatReportFile, TheReaderAnswersWhatTheWriterWrote)
{
    for (bool impersonal : {false, true}) {
        TStatReportFile r;
        QString error;
        ASSERT_TRUE(read(written(sample(impersonal)), r, error)) << error.toStdString();
        const TStatReportFile expected = sample(impersonal);
        EXPECT_EQ(r.Kind, expected.Kind);
        EXPECT_EQ(r.Year, 2026);
        EXPECT_EQ(r.Period, 7);
        EXPECT_EQ(r.Impersonal, impersonal);
        EXPECT_EQ(r.Organisation, impersonal ? QString() : QStringLiteral("ORG-1"));
        // ASSERT, because the checks below index both strings.
        ASSERT_EQ(r.Strings.size(), 2);
        EXPECT_EQ(r.Strings[0].Organisation, impersonal ? QString() : QStringLiteral("ORG-2"));
        EXPECT_EQ(r.Strings[0].Values, expected.Strings[0].Values);
        EXPECT_FALSE(r.Strings[1].Identified);
        EXPECT_TRUE(r.Strings[1].Organisation.isEmpty());
        EXPECT_EQ(r.Strings[1].Count, 4);
        EXPECT_EQ(r.Strings[1].Category, QStringLiteral("C2"));
    }
}

TEST(StatReportFile, TextsThatAreNoReportAreRefused)
{
    // In order: a declared document type, another root element, no kind, a string without
    // category, a value that is no number, a root never closed and an empty text. The document
    // type must stay first, as the loop below looks for it at index 0.
    const char* texts[] = {
        "<?xml version=\"1.0\"?><!DOCTYPE statReport [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
        "<statReport kind=\"K\" year=\"2026\" period=\"1\"><string category=\"C\" count=\"1\">"
        "<value param=\"P\">&x;</value></string></statReport>",
        "<other kind=\"K\" year=\"2026\" period=\"1\"/>",
        "<statReport year=\"2026\" period=\"1\"/>",
        "<statReport kind=\"K\" year=\"2026\" period=\"1\"><string count=\"1\"/></statReport>",
        "<statReport kind=\"K\" year=\"2026\" period=\"1\"><string category=\"C\" count=\"1\">"
        "<value param=\"P\">many</value></string></statReport>",
        "<statReport kind=\"K\" year=\"2026\" period=\"1\">",
        "",
    };
    for (const char* text : texts) {
        TStatReportFile r;
        QString error;
        EXPECT_FALSE(read(QByteArray(text), r, error)) << text;
        EXPECT_FALSE(error.isEmpty()) << text;
        // Compares addresses, not contents. This text must be refused for its document type in
        // particular, not for a later reason such as the value that does not parse.
        if (text == texts[0]) {
            EXPECT_EQ(error, QString(Stsr::_strCsrDocumentType));
        }
    }
}

// Values the register does not keep are refused by the reader, with the string and the value
// as the file holds them named in the message.
TEST(StatReportFile, ValuesOutsideTheRegistersBoundsAreRefusedWithTheirPlace)
{
    // The first string is sound in each text and the faulty figure sits in the second, so the
    // expected "рядок 2" also shows that strings are counted from 1.
    const auto report = [](const char* header, const char* count, const char* value) {
        return QStringLiteral("<statReport kind=\"K\" %1><string category=\"C\" count=\"1\"><value param=\"P\">1</value>"
                              "</string><string category=\"D\" count=\"%2\"><value param=\"Q\">%3</value></string>"
                              "</statReport>")
            .arg(QString::fromLatin1(header), QString::fromLatin1(count), QString::fromLatin1(value))
            .toUtf8();
    };
    const char* sound = "year=\"2026\" period=\"7\"";
    // The parts in `named` must all occur in the message. 1e400 is beyond a double, whose largest
    // value is about 1.8e308, and 99999999999 is beyond a 32-bit int; the message must still quote
    // them as written. The header cases name the year or the period instead of a string.
    const struct {
        QByteArray text;
        QStringList named;
    } cases[] = {
        {report(sound, "1", "nan"), {"рядок 2", "«nan»", "«Q»"}},
        {report(sound, "1", "inf"), {"рядок 2", "«inf»"}},
        {report(sound, "1", "-inf"), {"рядок 2", "«-inf»"}},
        {report(sound, "1", "1e400"), {"рядок 2", "«1e400»"}},
        {report(sound, "1", "-0.5"), {"рядок 2", "«-0.5»"}},
        {report(sound, "0", "1"), {"рядок 2", "кількість", "«0»"}},
        {report(sound, "-3", "1"), {"рядок 2", "«-3»"}},
        {report(sound, "99999999999", "1"), {"рядок 2", "«99999999999»"}},
        {report("year=\"-1\" period=\"7\"", "1", "1"), {"рік", "«-1»"}},
        {report("year=\"1900\" period=\"7\"", "1", "1"), {"рік", "«1900»"}},
        {report("year=\"2026\" period=\"999\"", "1", "1"), {"період", "«999»"}},
        {report("year=\"2026\" period=\"-1\"", "1", "1"), {"період", "«-1»"}},
    };
    for (const auto& c : cases) {
        TStatReportFile r;
        QString error;
        EXPECT_FALSE(read(c.text, r, error)) << c.text.toStdString();
        for (const QString& part : c.named)
            EXPECT_TRUE(error.contains(part)) << part.toStdString() << " in " << error.toStdString();
        // Nothing of a refused file is answered.
        EXPECT_TRUE(r.Strings.isEmpty() && r.Kind.isEmpty());
    }
    TStatReportFile r;
    QString error;
    // The bounds themselves are accepted: 1901 is the year after the refused 1900, 19 the last
    // period, 2147483647 the largest 32-bit count and 0 the smallest value.
    EXPECT_TRUE(read(report("year=\"1901\" period=\"19\"", "2147483647", "0"), r, error)) << error.toStdString();
}

// Seeded mutations of a written report: each is read within the register's bounds or refused
// with a reason, and a refused one answers nothing.
TEST(StatReportFile, MutatedFilesAreReadWithinTheBoundsOrRefused)
{
    const QByteArray original = written(sample(false));
    testsupport::SeededMutation mutation;
    for (int round = 0; round < 2000; ++round) {
        // The characters offered matter to the numbers (sign, digits, point, exponent, the letters
        // of "nan" and "inf") or to the markup (brackets, quote, ampersand), so changes can reach
        // both kinds of check.
        const QByteArray bytes = mutation.Mutated(original, 3, QByteArray("-09e.ni<>\"& "));
        TStatReportFile r;
        QString error;
        // Either outcome is right: a change inside a name may leave a good file, one in a tag may
        // not. The round is printed so that a failing text can be found again.
        if (!read(bytes, r, error)) {
            EXPECT_FALSE(error.isEmpty()) << round;
            EXPECT_TRUE(r.Strings.isEmpty() && r.Kind.isEmpty()) << round;
            continue;
        }
        EXPECT_TRUE(r.Year > 1900 && r.Year <= 9999 && r.Period >= 0 && r.Period <= 19) << round;
        for (const TStatReportFileString& s : r.Strings) {
            EXPECT_GE(s.Count, 1) << round;
            for (const auto& value : s.Values)
                EXPECT_TRUE(std::isfinite(value.second) && value.second >= 0) << round;
        }
    }
}
