// The connection tests of the mail pages against servers of the test's own on loopback.
#include "settings/MailConnectionTest.h"
#include "support/MailServersFixture.h"
#include "settings/Msr.h"

#include <gtest/gtest.h>

namespace {

using mailtest::kPassword;
using mailtest::kProxyPassword;
using mailtest::kProxyUser;
using mailtest::kUser;

using MailConnectionTest = mailtest::MailServersSuite<true>;

TEST_F(MailConnectionTest, LogsInOverEachKindOfConnection)
{
    // The first argument of values() is the protocol: 0 for SMTP, 1 for POP3, 2 for IMAP4. The
    // second is the connection: 0 plain, 1 STARTTLS, 2 TLS from the start. The third names the
    // test server, so values(1, 2, "pop3s") is POP3 over TLS.
    struct Case {
        const char* name;
        TMailConnectionValues values;
    };
    // Built apart from the table because a proxy that asks for a login needs two more fields than
    // viaProxy() is given here.
    TMailConnectionValues proxied = viaProxy(values(0, 2, "smtp-tls"), "proxy-auth");
    proxied.HTTPProxyUser = kProxyUser;
    proxied.HTTPProxyPassword = kProxyPassword;
    const Case cases[] = {
        {"SMTP plain", values(0, 0, "smtp-auth")},
        {"SMTP STARTTLS", values(0, 1, "smtp-starttls")},
        {"SMTP TLS", values(0, 2, "smtp-tls")},
        {"SMTP through a proxy", viaProxy(values(0, 1, "smtp-starttls"), "proxy")},
        {"SMTP through a proxy with credentials", proxied},
        {"POP3 plain", values(1, 0, "pop3")},
        {"POP3 STARTTLS", values(1, 1, "pop3")},
        {"POP3 TLS", values(1, 2, "pop3s")},
        {"POP3 through a proxy", viaProxy(values(1, 2, "pop3s"), "proxy")},
        {"IMAP4 plain", values(2, 0, "imap")},
        {"IMAP4 STARTTLS", values(2, 1, "imap")},
        {"IMAP4 TLS", values(2, 2, "imaps")},
        {"IMAP4 through a proxy", viaProxy(values(2, 0, "imap"), "proxy")},
    };
    for (const Case& c : cases) {
        const TMailConnectionOutcome outcome = TestMailConnection(c.values);
        EXPECT_TRUE(outcome.LoggedIn) << c.name << ": " << outcome.ErrorText.toStdString() << " / "
                                      << outcome.LastReply.toStdString();
        // The second argument says whether the message is for the sending page, which is the one
        // with protocol 0. A success reads the same on both.
        EXPECT_EQ(MailTestMessage(outcome, c.values.Protocol == 0), Msr::_strMailServerConnectOk.toString()) << c.name;
    }
}

// A server that answers but where no login took place fails the test with the server's reply.
TEST_F(MailConnectionTest, FailsWithTheServersReplyWhenNoLoginTookPlace)
{
    struct Case {
        const char* name;
        TMailConnectionValues values;
        const char* replyPart;
    };
    // The server does offer authentication here. What is missing is an account to log in with, so
    // the last reply is a good one and the test must fail all the same.
    TMailConnectionValues noCredentials = values(0, 0, "smtp-auth");
    noCredentials.User.clear();
    noCredentials.Password.clear();
    TMailConnectionValues wrongPop3 = values(1, 0, "pop3");
    wrongPop3.Password = QStringLiteral("wrong");
    TMailConnectionValues wrongImap = values(2, 2, "imaps");
    wrongImap.Password = QStringLiteral("wrong");
    // Shows that a positive answer is not yet a login: the last reply is "+OK", but no account was
    // ever presented.
    TMailConnectionValues noPop3User = values(1, 0, "pop3");
    noPop3User.User.clear();
    noPop3User.Password.clear();
    const Case cases[] = {
        // Every line of the last reply, the capabilities that list no authentication.
        {"SMTP offering no authentication", values(0, 0, "smtp-plain"), "250-"},
        {"SMTP with empty credentials", noCredentials, "250 HELP"},
        {"SMTP authentication only after STARTTLS", values(0, 0, "smtp-starttls"), "STARTTLS"},
        {"POP3 wrong password", wrongPop3, "-ERR"},
        {"POP3 without an account", noPop3User, "+OK"},   // the answer to the capabilities
        {"IMAP4 wrong password", wrongImap, "NO"},
    };
    for (const Case& c : cases) {
        const TMailConnectionOutcome outcome = TestMailConnection(c.values);
        EXPECT_FALSE(outcome.LoggedIn) << c.name;
        // Keeps this kind of failure apart from the next test's: the server was reached and it
        // answered, so the outcome carries its reply and reports no connection error.
        EXPECT_FALSE(outcome.ConnectionError) << c.name << ": " << outcome.ErrorText.toStdString();
        EXPECT_TRUE(outcome.LastReply.contains(QString::fromLatin1(c.replyPart))) << c.name << ": "
                                                                                    << outcome.LastReply.toStdString();
        EXPECT_EQ(MailTestMessage(outcome, c.values.Protocol == 0),
                  Msr::_strMailServerConnectError + QStringLiteral(":\r\n") + outcome.LastReply)
            << c.name;
        // The reply goes into the message shown to the user, so the account's password must not
        // turn up in it.
        EXPECT_FALSE(outcome.LastReply.contains(kPassword)) << c.name;
    }
    // The lines of an SMTP reply stay together, a POP3 or IMAP4 reply is its status line.
    EXPECT_TRUE(TestMailConnection(values(0, 0, "smtp-plain")).LastReply.contains(QStringLiteral("\r\n")));
    EXPECT_FALSE(TestMailConnection(wrongPop3).LastReply.contains(QStringLiteral("\n")));
}

// STARTTLS is required where it is chosen; the certificate and the host name are checked.
TEST_F(MailConnectionTest, FailsOnTheConnectionWhereItIsNotSecureAsChosen)
{
    struct Case {
        const char* name;
        TMailConnectionValues values;
    };
    TMailConnectionValues otherName = values(0, 2, "smtp-tls");
    // The address leads to the same loopback server, but the certificate does not hold it as a
    // name. Only the check of the host name can fail here.
    otherName.Server = QStringLiteral("127.0.0.1");
    TMailConnectionValues untrusted = values(2, 2, "imaps");
    // The counterpart of the case above: the name is right, but without the test's own
    // certificates nothing vouches for the server.
    untrusted.TrustedCertificates.clear();
    TMailConnectionValues wrongProxyCredentials = viaProxy(values(0, 2, "smtp-tls"), "proxy-auth");
    wrongProxyCredentials.HTTPProxyUser = kProxyUser;
    wrongProxyCredentials.HTTPProxyPassword = QStringLiteral("wrong");
    TMailConnectionValues refused = values(1, 0, "pop3");
    // Needs a port other than the POP3 server's. Port 1 serves unless that server itself was given
    // 1, and then 2 is taken.
    refused.Port = QString::number(servers_->Port(QStringLiteral("pop3")) == 1 ? 2 : 1);
    TMailConnectionValues badPort = values(1, 0, "pop3");
    // Begins with a valid number on purpose: reading only the leading digits would give 587 and
    // hide the mistake.
    badPort.Port = QStringLiteral("587a");
    TMailConnectionValues noServer = values(0, 0, "smtp-auth");
    noServer.Server.clear();
    TMailConnectionValues pathInHost = values(0, 0, "smtp-auth");
    // The host has to be refused as a whole, not cut down to the "localhost" it begins with.
    pathInHost.Server = QStringLiteral("localhost/relay?x=1");
    const Case cases[] = {
        {"STARTTLS chosen, not offered", values(0, 1, "smtp-auth")},
        {"TLS to a name the certificate does not hold", otherName},
        {"TLS with an untrusted certificate", untrusted},
        {"proxy refusing the credentials", wrongProxyCredentials},
        {"connection refused", refused},
        {"port that is not a number", badPort},
        {"no server", noServer},
        {"a path in the host", pathInHost},
    };
    for (const Case& c : cases) {
        const TMailConnectionOutcome outcome = TestMailConnection(c.values);
        EXPECT_FALSE(outcome.LoggedIn) << c.name;
        EXPECT_TRUE(outcome.ConnectionError) << c.name;
        // The expected message below is built from this text, so an empty one would leave the user
        // without a reason.
        EXPECT_FALSE(outcome.ErrorText.isEmpty()) << c.name;
        EXPECT_EQ(MailTestMessage(outcome, true), Msr::_strMailServerConnectError + QStringLiteral(":\r\n") + outcome.ErrorText)
            << c.name;
    }
}

TEST(MailTestMessage, EndsAFailureWithoutDetailAsEachPageDoes)
{
    // A default outcome has no login, no error text and no reply. The sending page then ends its
    // message with a period, while the receiving page keeps the colon and line break with nothing
    // after them.
    const TMailConnectionOutcome silent;
    EXPECT_EQ(MailTestMessage(silent, true), Msr::_strMailServerConnectError + QStringLiteral("."));
    EXPECT_EQ(MailTestMessage(silent, false), Msr::_strMailServerConnectError + QStringLiteral(":\r\n"));
}

TEST(MailServerPorts, FollowTheConnectionTypeAndTheProtocol)
{
    EXPECT_EQ(SendingServerPort(2), QStringLiteral("465"));
    // Every type but 2 gets the plain port, STARTTLS included, since it starts on an ordinary
    // connection. The same goes for -1, which is none of the types.
    for (int type : {-1, 0, 1})
        EXPECT_EQ(SendingServerPort(type), QStringLiteral("25")) << type;
    struct Case {
        // The protocol counts differently here than in TMailConnectionValues: 0 is POP3 and 1 is
        // IMAP4, with no place for SMTP. A protocol of -1 gets the IMAP4 ports, so {2, -1} gives
        // 993 and {1, -1} gives 143.
        int type, protocol;
        const char* port;
    };
    for (const Case& c : {Case{2, 0, "995"}, Case{2, 1, "993"}, Case{2, -1, "993"}, Case{0, 0, "110"},
                          Case{1, 0, "110"}, Case{-1, 0, "110"}, Case{0, 1, "143"}, Case{1, 1, "143"},
                          Case{1, -1, "143"}})
        EXPECT_EQ(ReceivingServerPort(c.type, c.protocol), QString::fromLatin1(c.port)) << c.type << "/" << c.protocol;
}

} // namespace
