#pragma once
// One connection to a mail server through libcurl, shared by the connection tests of the mail
// settings and by the sender of messages: it connects (plain, STARTTLS or TLS, optionally
// through an HTTP CONNECT proxy), exchanges the greeting and logs in; an SMTP session then takes
// commands and the message data, and leaves with QUIT when it ends.
//
// STARTTLS is required for the connection type 1 (a server that does not offer it fails), and
// types 1 and 2 verify the server's certificate and host name. Logged in, for SMTP, means that
// the server offered AUTH and answered it with 235: libcurl skips AUTH a server does not offer,
// so a server taking mail without a login never counts as logged in. Every wait is bounded by
// 5 seconds, and a whole reply must come within 5 seconds of its command, in lines of at most
// 64 KiB and at most 1,000 of them; past a bound the session ends with the error. No password is logged or kept beyond the connection; what a session reports is the
// server's own reply or the connection's error text. It runs on the calling thread and blocks it.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

struct TMailConnectionValues {
    std::int32_t Protocol = 0;     // 0 SMTP, 1 POP3, 2 IMAP4
    std::int32_t ConnectType = 0;  // 0 plain, 1 STARTTLS, 2 TLS from the first byte
    QString Server;                // host name or address, trimmed
    QString Port;                  // as the server expects it: the sending page converts its text
                                   // to a number first, the receiving page passes it as typed
    QString User;                  // trimmed
    QString Password;              // as typed
    bool UseHTTPProxy = false;
    QString HTTPProxyServer;
    QString HTTPProxyPort;
    QString HTTPProxyUser;
    QString HTTPProxyPassword;
    // Certificates trusted besides the system's (a PEM file); empty: the system's only.
    QString TrustedCertificates;
};

struct TMailConnectionOutcome {
    // Connected and logged in (for the sending server: authenticated).
    bool LoggedIn = false;
    // The connection itself failed (resolving, connecting, TLS, proxy, time-out): ErrorText
    // tells how. Otherwise the server answered, and LastReply holds its last reply.
    bool ConnectionError = false;
    QString ErrorText;
    // The last reply of the server: every line of it for SMTP (joined by CR LF), its status
    // line for POP3 and IMAP4.
    QString LastReply;
};

class TMailSession {
public:
    explicit TMailSession(const TMailConnectionValues& values);
    // Ends the dialogue (QUIT for an SMTP session) and closes the connection.
    ~TMailSession();
    TMailSession(const TMailSession&) = delete;
    TMailSession& operator=(const TMailSession&) = delete;

    // Connects and logs in; once per session.
    TMailConnectionOutcome Open();

    // SMTP, once logged in: sends the command line (CR LF added) and reads the whole reply.
    // The reply's code, or 0 when the connection failed (Outcome() tells how).
    int Command(const QByteArray& line);
    // The message data after a 354: dot-stuffed, ended by the lone dot; the reply's code.
    int SendData(const QByteArray& message);
    // The server's capability lines after the greeting (EHLO's reply for SMTP).
    const QStringList& Capabilities() const;
    const TMailConnectionOutcome& Outcome() const;

private:
    struct TState;
    std::unique_ptr<TState> state_;
};
