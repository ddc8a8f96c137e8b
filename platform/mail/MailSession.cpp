#include "platform/mail/MailSession.h"

#include <curl/curl.h>

#include <QElapsedTimer>

#include <sys/select.h>

// Named, not anonymous: the session's state holds these types.
namespace mailsession {

constexpr long kTimeoutSeconds = 5;
// Bounds of one reply, far past any server's (a line of 512 bytes and some twenty lines is
// what the standard and the servers use): a reply past them ends the session.
constexpr qsizetype kReplyLineBytes = 64 * 1024;
constexpr qsizetype kReplyLines = 1000;

// What the debug callback gathers: the server's replies line by line, whether a login command
// went out and was accepted, and the capabilities the last EHLO got. Outgoing lines are only
// looked at, never kept: they hold the credentials.
struct TDialogue {
    std::int32_t Protocol = 0;
    QStringList Reply;         // the lines of the last reply
    bool ReplyEnded = true;    // a command went out after the last reply line
    bool LoginSent = false;
    bool LoginAccepted = false;  // SMTP: a 235 after the AUTH
    bool AfterEhlo = false;    // the reply being read answers an EHLO
    QStringList Capabilities;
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
        dialogue->AfterEhlo = chunk.trimmed().toUpper().startsWith("EHLO ");
        if (isLoginCommand(dialogue->Protocol, chunk))
            dialogue->LoginSent = true;
    } else if (type == CURLINFO_HEADER_IN) {
        if (dialogue->ReplyEnded) {
            dialogue->Reply.clear();
            if (dialogue->AfterEhlo)
                dialogue->Capabilities.clear();
            dialogue->ReplyEnded = false;
        }
        for (const QByteArray& line : chunk.split('\n')) {
            const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
            // libcurl bounds the login's dialogue by its time-out; what it keeps of it is bounded here.
            if (text.isEmpty() || dialogue->Reply.size() >= kReplyLines)
                continue;
            dialogue->Reply << QString::fromUtf8(text);
            if (dialogue->AfterEhlo)
                dialogue->Capabilities << QString::fromUtf8(text.mid(4));
            if (dialogue->Protocol == 0 && dialogue->LoginSent && text.startsWith("235"))
                dialogue->LoginAccepted = true;
        }
    }
    return 0;
}

// The server answered, and what it answered ended the login: the reply tells why.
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

} // namespace mailsession

using namespace mailsession;

struct TMailSession::TState {
    TMailConnectionValues Values;
    TMailConnectionOutcome Outcome;
    TDialogue Dialogue;
    std::unique_ptr<CURL, CurlDeleter> Curl;
    QByteArray Received;  // read past the last reply line
    bool Opened = false;

    // Ends the session: nothing more is sent or read on it.
    void fail(const QString& text)
    {
        Outcome.LoggedIn = false;
        Outcome.ConnectionError = true;
        Outcome.ErrorText = text;
        Curl.reset();
    }
    // Waits until the socket can be read or written; false after the time-out.
    bool wait(bool forWriting, QElapsedTimer& timer)
    {
        curl_socket_t socket = CURL_SOCKET_BAD;
        if (curl_easy_getinfo(Curl.get(), CURLINFO_ACTIVESOCKET, &socket) != CURLE_OK || socket == CURL_SOCKET_BAD)
            return false;
        const qint64 left = kTimeoutSeconds * 1000 - timer.elapsed();
        if (left <= 0)
            return false;
        fd_set set;
        FD_ZERO(&set);
        FD_SET(socket, &set);
        // In short slices: data the TLS layer holds already is found by the next read.
        timeval slice{0, int(std::min<qint64>(left, 200) * 1000)};
        select(socket + 1, forWriting ? nullptr : &set, forWriting ? &set : nullptr, nullptr, &slice);
        return true;
    }
    bool send(const QByteArray& bytes)
    {
        QElapsedTimer timer;
        timer.start();
        qsizetype done = 0;
        while (done < bytes.size()) {
            size_t sent = 0;
            const CURLcode code = curl_easy_send(Curl.get(), bytes.constData() + done, size_t(bytes.size() - done), &sent);
            if (code == CURLE_AGAIN) {
                if (!wait(true, timer)) {
                    fail(QStringLiteral("Timeout while sending to the server"));
                    return false;
                }
                continue;
            }
            if (code != CURLE_OK) {
                fail(QString::fromUtf8(curl_easy_strerror(code)));
                return false;
            }
            done += qsizetype(sent);
            timer.restart();
        }
        return true;
    }
    // One whole SMTP reply: lines up to the one with a blank after its code. The whole reply
    // must come within the time-out from its command, in lines and a count of lines within
    // the bounds; each byte received is looked at once.
    int readReply()
    {
        QStringList lines;
        QElapsedTimer timer;
        timer.start();
        const QString tooLong = QStringLiteral("The server's reply is too long");
        const QString late = QStringLiteral("Timeout while waiting for the server's reply");
        qsizetype scanned = 0;  // Received holds no line end before this
        for (;;) {
            const qsizetype end = Received.indexOf('\n', scanned);
            if (end >= 0) {
                QByteArray line = Received.left(end);
                Received.remove(0, end + 1);
                scanned = 0;
                if (line.endsWith('\r'))
                    line.chop(1);
                if (line.size() > kReplyLineBytes || lines.size() >= kReplyLines) {
                    fail(tooLong);
                    return 0;
                }
                lines << QString::fromUtf8(line);
                if (line.size() < 4 || line.at(3) != '-') {
                    Outcome.LastReply = lines.join(QStringLiteral("\r\n"));
                    bool ok = false;
                    const int code = line.left(3).toInt(&ok);
                    if (!ok)
                        fail(QStringLiteral("The server's reply is not understood"));
                    return ok ? code : 0;
                }
                continue;
            }
            scanned = Received.size();
            if (Received.size() > kReplyLineBytes + 1) {
                fail(tooLong);
                return 0;
            }
            if (timer.elapsed() >= kTimeoutSeconds * 1000) {
                fail(late);
                return 0;
            }
            char buffer[4096];
            size_t got = 0;
            const CURLcode code = curl_easy_recv(Curl.get(), buffer, sizeof buffer, &got);
            if (code == CURLE_AGAIN) {
                if (!wait(false, timer)) {
                    fail(late);
                    return 0;
                }
                continue;
            }
            if (code != CURLE_OK || got == 0) {
                fail(code != CURLE_OK ? QString::fromUtf8(curl_easy_strerror(code))
                                      : QStringLiteral("The server closed the connection"));
                return 0;
            }
            Received.append(buffer, qsizetype(got));
        }
    }
};

TMailSession::TMailSession(const TMailConnectionValues& values)
    : state_(std::make_unique<TState>())
{
    state_->Values = values;
    state_->Dialogue.Protocol = values.Protocol;
}

TMailSession::~TMailSession()
{
    if (state_->Curl && state_->Values.Protocol == 0 && state_->send("QUIT\r\n"))
        state_->readReply();
}

const QStringList& TMailSession::Capabilities() const
{
    return state_->Dialogue.Capabilities;
}

const TMailConnectionOutcome& TMailSession::Outcome() const
{
    return state_->Outcome;
}

TMailConnectionOutcome TMailSession::Open()
{
    TState& s = *state_;
    if (s.Opened)
        return s.Outcome;
    s.Opened = true;
    const TMailConnectionValues& values = s.Values;
    TMailConnectionOutcome& outcome = s.Outcome;
    QString urlError;
    const QByteArray url = buildUrl(schemeOf(values), values.Server, values.Port, urlError);
    QByteArray proxy;
    if (urlError.isEmpty() && values.UseHTTPProxy)
        proxy = buildUrl(QStringLiteral("http"), values.HTTPProxyServer, values.HTTPProxyPort, urlError);
    if (!urlError.isEmpty()) {
        s.fail(urlError);
        return outcome;
    }

    s.Curl.reset(curl_easy_init());
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const QByteArray user = values.User.toUtf8();
    const QByteArray password = values.Password.toUtf8();
    const QByteArray proxyUser = values.HTTPProxyUser.toUtf8();
    const QByteArray proxyPassword = values.HTTPProxyPassword.toUtf8();
    const QByteArray certificates = values.TrustedCertificates.toUtf8();

    CURL* h = s.Curl.get();
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, 4 * kTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, debugCallback);
    curl_easy_setopt(h, CURLOPT_DEBUGDATA, &s.Dialogue);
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
    // The credentials and the error buffer live only as long as this call.
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(h, CURLOPT_VERBOSE, 0L);

    const QStringList reply = s.Dialogue.Reply;
    // SMTP: every line of the reply; POP3: its status line, the first; IMAP4: its tagged line,
    // the last.
    if (values.Protocol == 0)
        outcome.LastReply = reply.join(QStringLiteral("\r\n"));
    else if (!reply.isEmpty())
        outcome.LastReply = values.Protocol == 1 ? reply.first() : reply.last();
    if (code == CURLE_OK) {
        outcome.LoggedIn = s.Dialogue.LoginSent && (values.Protocol != 0 || s.Dialogue.LoginAccepted);
    } else if (!isServerAnswer(code)) {
        outcome.ConnectionError = true;
        outcome.ErrorText = errorBuffer[0] ? QString::fromUtf8(errorBuffer) : QString::fromUtf8(curl_easy_strerror(code));
    }
    if (code != CURLE_OK)
        s.Curl.reset();
    return outcome;
}

int TMailSession::Command(const QByteArray& line)
{
    TState& s = *state_;
    if (!s.Curl || !s.Outcome.LoggedIn || s.Values.Protocol != 0)
        return 0;
    if (!s.send(line + "\r\n"))
        return 0;
    return s.readReply();
}

int TMailSession::SendData(const QByteArray& message)
{
    TState& s = *state_;
    if (!s.Curl || !s.Outcome.LoggedIn || s.Values.Protocol != 0)
        return 0;
    QByteArray data;
    data.reserve(message.size() + message.size() / 64 + 8);
    bool lineStart = true;
    for (const char c : message) {
        if (lineStart && c == '.')
            data += '.';
        data += c;
        lineStart = c == '\n';
    }
    if (!data.endsWith("\r\n"))
        data += "\r\n";
    data += ".\r\n";
    if (!s.send(data))
        return 0;
    return s.readReply();
}
