// The sending of a built message to the test's own SMTP servers on loopback, over each kind of
// connection, read back by the system python3's email package; what must send nothing sends
// nothing.
#include "platform/mail/MailSender.h"
#include "platform/mail/MimeMessage.h"
#include "support/MailServersFixture.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using mailtest::kPassword;
using mailtest::kProxyPassword;
using mailtest::kProxyUser;

// Both helpers are static and only build input. The tests then ask the inherited servers_ what
// really arrived, so a send is judged by the server's side as well as by the outcome the client
// reports.
class MailSender : public mailtest::MailServersSuite<false> {
protected:
    static TMailConnectionValues values(int connectType, const char* server)
    {
        // The qualified call is needed because this two-argument overload hides the base's
        // function of the same name. The leading 0 is the same for every case in these tests.
        return MailServersSuite::values(0, connectType, server);
    }
    static QByteArray message(const QStringList& receivers)
    {
        // The text holds a line that starts with a dot and a line that is only a dot. In SMTP the
        // latter ends the data, so without dot-stuffing the message would be cut there.
        TMailMessage m;
        m.FromName = QStringLiteral("Управління");
        m.FromAddress = QStringLiteral("office@rada.ua");
        m.ToAddresses = receivers;
        m.Subject = QStringLiteral("Реєстр документів");
        m.Text = QStringLiteral("Перший рядок\r\n.рядок з крапкою\r\n.\r\nкінець\r\n");
        // The length is given because the bytes hold a zero, where a plain C string would end. 16
        // is the fifteen bytes written out plus the literal's closing zero; the arrival check
        // below compares the same 16.
        m.Attachments = {{QStringLiteral("реєстр.pdf"), QByteArray("%PDF-1.4\r\n.\r\n\x00\xff", 16)}};
        const TMimeBuildResult built = BuildMimeMessage(m, QDateTime::currentDateTime());
        // ASSERT can't be used in a function that returns a value, so a failed build is recorded
        // here and the test goes on with what Message holds.
        EXPECT_TRUE(built.Built) << built.Error.toStdString();
        return built.Message;
    }
};

TEST_F(MailSender, SendsOverEachKindOfConnectionAndTheMessageArrivesWhole)
{
    struct Case {
        const char* name;
        TMailConnectionValues values;
        // The mail server whose messages are read back. For a proxied case this is still the
        // server behind the proxy, not the proxy.
        const char* server;
    };
    // Built ahead of the table because it needs credentials for the proxy besides those for the
    // mail server.
    TMailConnectionValues proxied = viaProxy(values(2, "smtp-tls"), "proxy-auth");
    proxied.HTTPProxyUser = kProxyUser;
    proxied.HTTPProxyPassword = kProxyPassword;
    const Case cases[] = {
        {"authentication without TLS", values(0, "smtp-auth"), "smtp-auth"},
        {"STARTTLS", values(1, "smtp-starttls"), "smtp-starttls"},
        {"TLS", values(2, "smtp-tls"), "smtp-tls"},
        {"STARTTLS through a proxy", viaProxy(values(1, "smtp-starttls"), "proxy"), "smtp-starttls"},
        {"TLS through a proxy with credentials", proxied, "smtp-tls"},
    };
    const QStringList receivers{QStringLiteral("first@rada.ua"), QStringLiteral("second@rada.ua")};
    for (const Case& c : cases) {
        const QByteArray sent = message(receivers);
        const TMailSendOutcome outcome = SendMailMessage(c.values, QStringLiteral("office@rada.ua"), receivers, sent);
        EXPECT_TRUE(outcome.Sent) << c.name << ": " << outcome.Connection.ErrorText.toStdString() << " / "
                                  << outcome.LastReply.toStdString();
        // 250 is SMTP's acceptance, so the reply kept in the outcome is not the 221 with which a
        // server answers QUIT.
        EXPECT_TRUE(outcome.LastReply.startsWith(QStringLiteral("250"))) << c.name;
        // Two cases share smtp-starttls and two share smtp-tls, so a count of exactly one also
        // depends on the earlier case's message having been taken away.
        const std::vector<QJsonObject> got = servers_->TakeMessages(QString::fromLatin1(c.server));
        // ASSERT, because front() on an empty vector is undefined.
        ASSERT_EQ(got.size(), 1u) << c.name;
        const QJsonObject& m = got.front();
        // The envelope is what the dialogue named as sender and receivers; it is passed to the
        // send apart from the message, so it is checked apart from the headers.
        EXPECT_EQ(m["envelope"]["from"].toString(), QStringLiteral("office@rada.ua")) << c.name;
        EXPECT_EQ(m["envelope"]["to"].toArray(), QJsonArray({"first@rada.ua", "second@rada.ua"})) << c.name;
        EXPECT_EQ(m["headers"]["subject"][0].toString(), QStringLiteral("Реєстр документів")) << c.name;
        EXPECT_TRUE(m["defects"].toArray().isEmpty()) << c.name;
        // The lines that begin with a dot came through the data's dot-stuffing unchanged.
        EXPECT_EQ(m["text"].toString().remove(u'\r'), QStringLiteral("Перший рядок\n.рядок з крапкою\n.\nкінець\n"))
            << c.name;
        const QJsonArray attachments = m["attachments"].toArray();
        ASSERT_EQ(attachments.size(), 1) << c.name;
        EXPECT_EQ(attachments[0]["name"].toString(), QStringLiteral("реєстр.pdf")) << c.name;
        // The JSON carries the attachment as base64, since its bytes include a zero and 0xFF,
        // which are not text.
        EXPECT_EQ(QByteArray::fromBase64(attachments[0]["data"].toString().toLatin1()),
                  QByteArray("%PDF-1.4\r\n.\r\n\x00\xff", 16))
            << c.name;
    }
}

// Nothing reaches a server where the login was not authenticated, a receiver was refused or an
// address would change the dialogue; the password shows in no reply or error text.
TEST_F(MailSender, SendsNothingWithoutAnAuthenticatedLoginOrWithARefusedReceiver)
{
    struct Case {
        const char* name;
        TMailConnectionValues values;
        const char* server;
        QString sender;
        QStringList receivers;
        // Tells a failure of the connection itself from one where the server was reached and the
        // mail still not sent.
        bool connectionError;
        const char* replyPart;
    };
    const QString office = QStringLiteral("office@rada.ua");
    const QStringList one{QStringLiteral("first@rada.ua")};
    // Uses the same server as the sending test's authenticated case, so the missing login is the
    // one difference that stops the mail.
    TMailConnectionValues noCredentials = values(0, "smtp-auth");
    noCredentials.User.clear();
    noCredentials.Password.clear();
    // In the last case the receivers on both sides of the refused one are ordinary addresses. One
    // 550 must stop the whole message, not just drop that receiver and send to the other two.
    const Case cases[] = {
        {"a server offering no authentication", values(0, "smtp-plain"), "smtp-plain", office, one, false, "250"},
        {"no credentials", noCredentials, "smtp-auth", office, one, false, "250"},
        {"STARTTLS chosen, not offered", values(1, "smtp-auth"), "smtp-auth", office, one, true, ""},
        {"a refused receiver between two others", values(0, "smtp-auth"), "smtp-auth", office,
         {QStringLiteral("first@rada.ua"), QStringLiteral("refused@rada.ua"), QStringLiteral("third@rada.ua")},
         false, "550"},
    };
    for (const Case& c : cases) {
        const TMailSendOutcome outcome = SendMailMessage(c.values, c.sender, c.receivers, message(c.receivers));
        EXPECT_FALSE(outcome.Sent) << c.name;
        // Refused stands for input turned down before any dialogue, as in the address checks
        // below. These cases fail later, so the flag must stay false.
        EXPECT_FALSE(outcome.Refused) << c.name;
        EXPECT_EQ(outcome.Connection.ConnectionError, c.connectionError) << c.name;
        EXPECT_TRUE(outcome.LastReply.contains(QString::fromLatin1(c.replyPart))) << c.name << ": "
                                                                                  << outcome.LastReply.toStdString();
        EXPECT_FALSE(outcome.LastReply.contains(kPassword) || outcome.Connection.ErrorText.contains(kPassword))
            << c.name;
        // Asked after each case, so a message that slipped through is reported under the name of
        // the case that sent it.
        EXPECT_TRUE(servers_->TakeMessages(QString::fromLatin1(c.server)).empty()) << c.name;
    }
    // A line break in an envelope address would be a command of its own: refused unsent.
    for (const QString& sender : {QStringLiteral("office@rada.ua\r\nRCPT TO:<x@rada.ua>"), QStringLiteral("a>b@rada.ua")}) {
        // The second sender has no line break, but its ">" would close the bracketed address of
        // MAIL FROM early. Receiver and message are valid, so the sender alone causes the refusal.
        const TMailSendOutcome outcome = SendMailMessage(values(0, "smtp-auth"), sender, one, message(one));
        EXPECT_TRUE(outcome.Refused);
        EXPECT_FALSE(outcome.Sent);
    }
    // Here a bare line feed stands in a receiver. The message is built for the valid list, because
    // BuildMimeMessage turns down such an address too and the helper would then record a failure
    // of its own.
    const TMailSendOutcome injected = SendMailMessage(values(0, "smtp-auth"), office,
                                                      {QStringLiteral("first@rada.ua\nDATA")}, message(one));
    EXPECT_TRUE(injected.Refused);
    // One look covers the three refused sends above, which all named this server.
    EXPECT_TRUE(servers_->TakeMessages(QStringLiteral("smtp-auth")).empty());
}

} // namespace
