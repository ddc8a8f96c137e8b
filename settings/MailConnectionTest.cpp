#include "settings/MailConnectionTest.h"

#include "settings/Msr.h"

#include <curl/curl.h>

#include <QByteArray>
#include <QStringList>

#include <memory>

namespace {

constexpr long kTimeoutSeconds = 5;

// What the debug callback gathers: the server's replies line by line, and whether a login
// command went out. Outgoing lines are only looked at, never kept: they hold the credentials.
struct TDialogue {
    std::int32_t Protocol = 0;
    QStringList Reply;       // the lines of the last reply
    bool ReplyEnded = true;  // a command went out after the last reply line
    bool LoginSent = false;
};

bool isLoginCommand(std::int32_t protocol, const QByteArray& line)
{
    const QByteArray upper = line.trimmed().toUpper();
    if (protocol == 0)
        return upper.startsWith("AUTH ");
    if (protocol == 1)
        return upper.startsWith("PASS ") || upper.startsWith("AUTH ") || upper.startsWith("APOP ");
    // IMAP4: a tagged LOGIN or AUTHENTICATE.
    const int space = upper.indexOf(' ');
    const QByteArray command = space < 0 ? QByteArray() : upper.mid(space + 1);
    return command.startsWith("LOGIN ") || command.startsWith("AUTHENTICATE ");
}

int debugCallback(CURL*, curl_infotype type, char* data, size_t size, void* context)
{
    auto* dialogue = static_cast<TDialogue*>(context);
    const QByteArray chunk(data, qsizetype(size));
    if (type == CURLINFO_HEADER_OUT) {
        dialogue->ReplyEnded = true;
        if (isLoginCommand(dialogue->Protocol, chunk))
            dialogue->LoginSent = true;
    } else if (type == CURLINFO_HEADER_IN) {
        if (dialogue->ReplyEnded) {
            dialogue->Reply.clear();
            dialogue->ReplyEnded = false;
        }
        for (const QByteArray& line : chunk.split('\n')) {
            const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
            if (!text.isEmpty())
                dialogue->Reply << QString::fromUtf8(text);
        }
    }
    return 0;
}

// The server answered, and what it answered ended the test: the reply tells why.
bool isServerAnswer(CURLcode code)
{
    return code == CURLE_LOGIN_DENIED || code == CURLE_WEIRD_SERVER_REPLY || code == CURLE_REMOTE_ACCESS_DENIED
           || code == CURLE_AUTH_ERROR;
}

QString schemeOf(const TMailConnectionValues& values)
{
    const bool tls = values.ConnectType > 1;
    switch (values.Protocol) {
    case 0:
        return tls ? QStringLiteral("smtps") : QStringLiteral("smtp");
    case 1:
        return tls ? QStringLiteral("pop3s") : QStringLiteral("pop3");
    default:
        return tls ? QStringLiteral("imaps") : QStringLiteral("imap");
    }
}

struct CurlUrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

// The address of the server or proxy, put together part by part so that no text typed in a
// host or port edit can add a path, a user or another scheme to it.
QByteArray buildUrl(const QString& scheme, const QString& host, const QString& port, QString& error)
{
    std::unique_ptr<CURLU, CurlUrlDeleter> url(curl_url());
    CURLUcode code = curl_url_set(url.get(), CURLUPART_SCHEME, scheme.toUtf8().constData(), 0);
    if (code == CURLUE_OK)
        code = curl_url_set(url.get(), CURLUPART_HOST, host.toUtf8().constData(), 0);
    if (code == CURLUE_OK && !port.isEmpty())
        code = curl_url_set(url.get(), CURLUPART_PORT, port.toUtf8().constData(), 0);
    if (code == CURLUE_OK && host.isEmpty())
        code = CURLUE_NO_HOST;
    char* text = nullptr;
    if (code == CURLUE_OK)
        code = curl_url_get(url.get(), CURLUPART_URL, &text, 0);
    if (code != CURLUE_OK) {
        error = QString::fromUtf8(curl_url_strerror(code));
        return {};
    }
    QByteArray result(text);
    curl_free(text);
    return result;
}

} // namespace

TMailConnectionOutcome TestMailConnection(const TMailConnectionValues& values)
{
    TMailConnectionOutcome outcome;
    QString urlError;
    const QByteArray url = buildUrl(schemeOf(values), values.Server, values.Port, urlError);
    QByteArray proxy;
    if (urlError.isEmpty() && values.UseHTTPProxy)
        proxy = buildUrl(QStringLiteral("http"), values.HTTPProxyServer, values.HTTPProxyPort, urlError);
    if (!urlError.isEmpty()) {
        outcome.ConnectionError = true;
        outcome.ErrorText = urlError;
        return outcome;
    }

    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    TDialogue dialogue;
    dialogue.Protocol = values.Protocol;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const QByteArray user = values.User.toUtf8();
    const QByteArray password = values.Password.toUtf8();
    const QByteArray proxyUser = values.HTTPProxyUser.toUtf8();
    const QByteArray proxyPassword = values.HTTPProxyPassword.toUtf8();
    const QByteArray certificates = values.TrustedCertificates.toUtf8();

    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, 4 * kTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, debugCallback);
    curl_easy_setopt(h, CURLOPT_DEBUGDATA, &dialogue);
    if (!user.isEmpty() || !password.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
    }
    if (values.ConnectType == 1)
        curl_easy_setopt(h, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!certificates.isEmpty())
        curl_easy_setopt(h, CURLOPT_CAINFO, certificates.constData());
    if (!proxy.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_PROXY, proxy.constData());
        curl_easy_setopt(h, CURLOPT_HTTPPROXYTUNNEL, 1L);
        if (!proxyUser.isEmpty() || !proxyPassword.isEmpty()) {
            curl_easy_setopt(h, CURLOPT_PROXYUSERNAME, proxyUser.constData());
            curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, proxyPassword.constData());
        }
    }

    const CURLcode code = curl_easy_perform(h);
    curl.reset(); // leaves the server (QUIT or LOGOUT)

    const QStringList reply = dialogue.Reply;
    // SMTP: every line of the reply; POP3: its status line, the first; IMAP4: its tagged line,
    // the last.
    if (values.Protocol == 0)
        outcome.LastReply = reply.join(QStringLiteral("\r\n"));
    else if (!reply.isEmpty())
        outcome.LastReply = values.Protocol == 1 ? reply.first() : reply.last();
    if (code == CURLE_OK) {
        outcome.LoggedIn = dialogue.LoginSent;
    } else if (!isServerAnswer(code)) {
        outcome.ConnectionError = true;
        outcome.ErrorText = errorBuffer[0] ? QString::fromUtf8(errorBuffer) : QString::fromUtf8(curl_easy_strerror(code));
    }
    return outcome;
}

QString MailTestMessage(const TMailConnectionOutcome& outcome, bool sendingServer)
{
    if (outcome.LoggedIn)
        return Msr::_strMailServerConnectOk;
    const QString detail = outcome.ConnectionError ? outcome.ErrorText : outcome.LastReply;
    if (sendingServer && detail.isEmpty())
        return Msr::_strMailServerConnectError + QStringLiteral(".");
    return Msr::_strMailServerConnectError + QStringLiteral(":\r\n") + detail;
}

QString SendingServerPort(int connectTypeIndex)
{
    return connectTypeIndex == 2 ? QStringLiteral("465") : QStringLiteral("25");
}

QString ReceivingServerPort(int connectTypeIndex, int protocolIndex)
{
    const bool pop3 = protocolIndex == 0;
    if (connectTypeIndex == 2)
        return pop3 ? QStringLiteral("995") : QStringLiteral("993");
    return pop3 ? QStringLiteral("110") : QStringLiteral("143");
}
