// The wire form of a mail message: encoded header words, the date, quoted-printable text, and a
// whole message read back by the system python3's email package; control characters refuse it.
#include "platform/mail/MimeMessage.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

TEST(MimeMessage, HeaderWordsDatesAndQuotedPrintable)
{
    EXPECT_EQ(EncodeHeaderText(QStringLiteral("Plain subject")), QByteArray("Plain subject"));
    // Four Cyrillic letters are eight bytes in UTF-8, hence twelve base64 characters with one "="
    // of padding. Plain ASCII, as above, stays unencoded.
    EXPECT_EQ(EncodeHeaderText(QStringLiteral("Лист")), QByteArray("=?UTF-8?B?0JvQuNGB0YI=?="));
    // A long text becomes several words, each of at most 75 characters.
    const QByteArray folded = EncodeHeaderText(QString(60, QChar(0x0416)));
    // Sixty letters of two bytes make 120 bytes, or 160 base64 characters, too many for one word.
    // Trimming takes off the CR and the blank of the folded lines before measuring.
    for (const QByteArray& word : folded.split('\n'))
        EXPECT_LE(word.trimmed().size(), 75);
    EXPECT_GT(folded.count("=?UTF-8?B?"), 1);

    // The zone is given in seconds: 2 * 3600 must come out as "+0200". Day and month names are
    // expected in English whatever the machine's locale.
    const QDateTime date(QDate(2026, 12, 17), QTime(12, 54, 5), QTimeZone(2 * 3600));
    EXPECT_EQ(MailDateText(date), QByteArray("Thu, 17 Dec 2026 12:54:05 +0200"));

    // A blank or tab is encoded only where it ends a line or the text: in "a \t" the tab becomes
    // =09 and the blank before it stays. A bare line feed becomes CR LF, while an existing CR LF
    // is not doubled.
    const struct {
        const char* text;
        const char* encoded;
    } cases[] = {{"a=b", "a=3Db"}, {"line \nnext", "line=20\r\nnext"}, {"є", "=D1=94"}, {"x\r\ny", "x\r\ny"},
                 {"end ", "end=20"}, {"end\t", "end=09"}, {"a \t", "a =09"}};
    for (const auto& c : cases)
        EXPECT_EQ(EncodeQuotedPrintable(QByteArray(c.text)), QByteArray(c.encoded)) << c.text;
    const QByteArray longLine = EncodeQuotedPrintable(QByteArray(200, 'x'));
    // The limit is 76 characters a line; the 77th allowed here is the CR that splitting at the
    // line feed leaves behind.
    for (const QByteArray& line : longLine.split('\n'))
        EXPECT_LE(line.size(), 77);
}

TEST(MimeMessage, ControlCharactersAndMissingReceiversRefuseTheMessage)
{
    TMailMessage m;
    m.FromAddress = QStringLiteral("office@example.org");
    m.ToAddresses = {QStringLiteral("a@example.org")};
    m.Subject = QStringLiteral("Тема");
    // The unchanged message must build, so that each refusal below can only come from the one
    // thing altered.
    EXPECT_TRUE(BuildMimeMessage(m, QDateTime::currentDateTime()).Built);
    // Runs over pointers to the text fields and spoils one at a time in a fresh copy. A field that
    // went unchecked would let the text add a Bcc header of its own, and shows up as a failure.
    for (QString TMailMessage::*field : {&TMailMessage::Subject, &TMailMessage::FromName, &TMailMessage::ToName,
                                         &TMailMessage::Organization}) {
        TMailMessage bad = m;
        bad.*field = QStringLiteral("x\r\nBcc: all@example.org");
        const TMimeBuildResult r = BuildMimeMessage(bad, QDateTime::currentDateTime());
        EXPECT_FALSE(r.Built);
        // A refusal hands back no partial message that a caller could send by mistake.
        EXPECT_TRUE(r.Message.isEmpty());
    }
    TMailMessage badAddress = m;
    badAddress.ToAddresses = {QStringLiteral("a@example.org\nRCPT TO:<b@example.org>")};
    EXPECT_FALSE(BuildMimeMessage(badAddress, QDateTime::currentDateTime()).Built);
    TMailMessage nobody = m;
    // The list has two entries but neither holds an address, so blank entries must not count as
    // receivers.
    nobody.ToAddresses = {QStringLiteral("  "), QString()};
    EXPECT_FALSE(BuildMimeMessage(nobody, QDateTime::currentDateTime()).Built);
}

TEST(MimeMessage, AWholeMessageReadsBackWithPythonsEmailPackage)
{
    TMailMessage m;
    m.FromName = QStringLiteral("Відділ роботи зі зверненнями громадян");
    m.FromAddress = QStringLiteral("office@example.org");
    m.ToName = QStringLiteral("Заявник");
    // The blanks around the second address, like those around the subject below, must be gone when
    // the message is read back.
    m.ToAddresses = {QStringLiteral("a@example.org"), QStringLiteral(" b@example.org ")};
    m.Subject = QStringLiteral("  Оригінали документа №12  ");
    m.Organization = QStringLiteral("Міська рада");
    m.Mailer = QStringLiteral("ІАС Korvanta 1.0");
    // Written with bare line feeds on purpose; the wire form must turn them into CR LF.
    m.Text = QStringLiteral("Добрий день.\n\n-----\nЦе повідомлення");
    QByteArray binary;
    // A thousand bytes go through every value from 0 to 255 at least three times, so zeros, CR and
    // LF must all survive the attachment's encoding.
    for (int i = 0; i < 1000; ++i)
        binary += char(i % 256);
    m.Attachments = {{QStringLiteral("Заява.pdf"), binary}, {QStringLiteral("note.txt"), QByteArray("plain")}};
    // A fixed time in UTC lets the Date header be compared as exact text.
    const TMimeBuildResult r = BuildMimeMessage(m, QDateTime(QDate(2026, 3, 1), QTime(9, 0), QTimeZone::utc()));
    ASSERT_TRUE(r.Built) << r.Error.toStdString();
    EXPECT_FALSE(r.Message.contains("\n\n")) << "every line ends with CR LF";
    // Each CR LF holds one line feed, so equal counts mean that no bare line feed is left.
    EXPECT_EQ(r.Message.count('\n'), r.Message.count("\r\n"));

    // The first part is the text and the rest are attachments. The hash is taken of the first
    // attachment because its content comes back as bytes; a text/plain part would come back as a
    // string. json.dumps escapes non-ASCII letters, so the output doesn't depend on the console's
    // encoding.
    const char* script = R"(
import sys, json, email, email.policy, hashlib
msg = email.message_from_bytes(sys.stdin.buffer.read(), policy=email.policy.default)
parts = list(msg.iter_parts())
sender = msg["from"].addresses[0]
out = {"subject": str(msg["subject"]), "from": [sender.display_name, sender.addr_spec],
       "to": [a.display_name + "|" + a.addr_spec for a in msg["to"].addresses],
       "org": str(msg["organization"]), "mailer": str(msg["x-mailer"]), "date": str(msg["date"]),
       "type": msg.get_content_type(), "text": parts[0].get_content().replace("\r\n", "\n"),
       "names": [p.get_filename() for p in parts[1:]],
       "types": [p.get_content_type() for p in parts[1:]],
       "sha": hashlib.sha1(parts[1].get_content()).hexdigest(), "id": str(msg["message-id"])}
print(json.dumps(out))
)";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script)});
    ASSERT_TRUE(python.waitForStarted());
    python.write(r.Message);
    // The script reads its input to the end, so without this it would go on waiting and the wait
    // below would run out.
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished(20000));
    const QByteArray output = python.readAllStandardOutput();
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonObject o = QJsonDocument::fromJson(output).object();
    EXPECT_EQ(o["subject"].toString(), QStringLiteral("Оригінали документа №12"));
    EXPECT_EQ(o["from"].toVariant().toStringList(),
              (QStringList{QStringLiteral("Відділ роботи зі зверненнями громадян"), QStringLiteral("office@example.org")}));
    // The one receiver name is put before every address.
    EXPECT_EQ(o["to"].toVariant().toStringList(),
              (QStringList{QStringLiteral("Заявник|a@example.org"), QStringLiteral("Заявник|b@example.org")}));
    EXPECT_EQ(o["org"].toString(), QStringLiteral("Міська рада"));
    EXPECT_EQ(o["mailer"].toString(), QStringLiteral("ІАС Korvanta 1.0"));
    EXPECT_EQ(o["date"].toString(), QStringLiteral("Sun, 01 Mar 2026 09:00:00 +0000"));
    EXPECT_EQ(o["type"].toString(), QStringLiteral("multipart/mixed"));
    EXPECT_EQ(o["text"].toString(), QStringLiteral("Добрий день.\n\n-----\nЦе повідомлення"));
    EXPECT_EQ(o["names"].toVariant().toStringList(), (QStringList{QStringLiteral("Заява.pdf"), QStringLiteral("note.txt")}));
    // The attachments were given just a name and bytes, so the types are worked out while the
    // message is built.
    EXPECT_EQ(o["types"].toVariant().toStringList(),
              (QStringList{QStringLiteral("application/pdf"), QStringLiteral("text/plain")}));
    EXPECT_EQ(o["sha"].toString(), QString::fromLatin1(QCryptographicHash::hash(binary, QCryptographicHash::Sha1).toHex()));
    // Only the end of the identifier is compared, as the part before the domain is not set by the
    // test.
    EXPECT_TRUE(o["id"].toString().endsWith(QStringLiteral("@example.org>")));
}

} // namespace
