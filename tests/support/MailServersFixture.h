#pragma once
// Mail servers of a test on loopback: an SMTP server (aiosmtpd) in each of its modes, a POP3
// and IMAP4 server (dovecot, with a private configuration) with plain, STARTTLS and TLS ports,
// and an HTTP CONNECT proxy, all with a self-signed certificate for "localhost" made for the
// test. Every server stops with the fixture. The SMTP servers keep each message they take in a
// folder of their own; the test reads them back through the system python3's email package.
#include "platform/mail/MailSession.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace mailtest {

inline const QString kUser = QStringLiteral("clerk");
inline const QString kPassword = QStringLiteral("Secret-1");
inline const QString kProxyUser = QStringLiteral("relay");
inline const QString kProxyPassword = QStringLiteral("tunnel");

// The mailer the system names in its messages: its name and the program's version of four numbers.
inline bool IsSystemMailer(const QString& text)
{
    return QRegularExpression(QStringLiteral("^ІАС Korvanta \\d+(\\.\\d+){3}$")).match(text).hasMatch();
}

class MailServers {
public:
    // Ports of the servers by name: "smtp-plain" (no authentication offered), "smtp-auth",
    // "smtp-starttls", "smtp-tls", "pop3", "pop3s", "imap", "imaps", "proxy" (no credentials)
    // and "proxy-auth". Start() makes the certificate and starts everything; false with Error
    // set when a server could not start.
    bool Start();
    ~MailServers();

    // Starts only what the test needs: the SMTP servers and the proxies, without dovecot.
    bool StartSmtp();

    int Port(const QString& name) const { return ports_.at(name); }
    QString CertificateFile() const { return folder_.file(QStringLiteral("cert.pem")); }
    QString Error;

    // The messages the SMTP server of that name took since the last call, oldest first, as the
    // email package reads them: {"headers": {name: [values]}, "text", "attachments": [{"name",
    // "type", "disposition", "data" (base64)}], "defects", "type"} and "envelope": {"from", "to"}.
    // Taken messages are removed.
    std::vector<QJsonObject> TakeMessages(const QString& server);

private:
    // Each starts its server on free ports, again on new ones when it could not start.
    bool startPython(const QString& name, const QString& script, const QStringList& args);
    bool startDovecot();
    bool startDovecotOnce();
    bool startCertificate();
    QString messagesFolder(const QString& server) const;

    testsupport::TempFolder folder_;
    std::map<QString, int> ports_;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

// A test suite on the servers, started once for the suite: the SMTP servers and proxies alone,
// or every server; a server that could not start fails each test with its error.
template <bool AllServers> class MailServersSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        servers_ = new MailServers;
        if (!(AllServers ? servers_->Start() : servers_->StartSmtp()))
            startError_ = servers_->Error;
    }
    static void TearDownTestSuite()
    {
        delete servers_;
        servers_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(startError_.isEmpty()) << startError_.toStdString(); }

    // The values of the named server on "localhost" with the test's account, its certificate trusted.
    static TMailConnectionValues values(int protocol, int connectType, const char* server)
    {
        TMailConnectionValues v;
        v.Protocol = protocol;
        v.ConnectType = connectType;
        v.Server = QStringLiteral("localhost");
        v.Port = QString::number(servers_->Port(QString::fromLatin1(server)));
        v.User = kUser;
        v.Password = kPassword;
        v.TrustedCertificates = servers_->CertificateFile();
        return v;
    }
    static TMailConnectionValues viaProxy(TMailConnectionValues v, const char* proxy)
    {
        v.UseHTTPProxy = true;
        v.HTTPProxyServer = QStringLiteral("127.0.0.1");
        v.HTTPProxyPort = QString::number(servers_->Port(QString::fromLatin1(proxy)));
        return v;
    }

    static inline MailServers* servers_ = nullptr;
    static inline QString startError_;
};

} // namespace mailtest
