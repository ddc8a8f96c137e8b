#pragma once
// A connection test of a mail server with the values as they stand in the settings dialog's
// mail pages, saved or not: it connects (plain, STARTTLS or TLS, optionally through an HTTP
// CONNECT proxy), exchanges the greeting and logs in, then leaves. It changes no settings and
// never logs or keeps a password; what it reports is the server's own reply or the connection's
// error text.
//
// STARTTLS is required for the connection type 1 (a server that does not offer it fails the
// test), and types 1 and 2 verify the server's certificate and host name. Every wait is bounded
// by 5 seconds. The test runs on the calling thread and blocks it until it ends.
#include <QString>

#include <cstdint>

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
    // The last reply of the server: every line of it for SMTP, its status line for POP3 and
    // IMAP4.
    QString LastReply;
};

// Runs the test of the protocol of the values.
TMailConnectionOutcome TestMailConnection(const TMailConnectionValues& values);

// The message the dialog shows for the outcome. The sending test ends a failure without detail
// with "." and the receiving test with ":" and an empty line, as the two pages always did.
QString MailTestMessage(const TMailConnectionOutcome& outcome, bool sendingServer);

// The port a page presets when its connection type or protocol changes: the sending page
// "465" for TLS, else "25"; the receiving page "995"/"993" for TLS and "110"/"143" otherwise,
// for POP3 (protocol index 0) and IMAP4 (any other index).
QString SendingServerPort(int connectTypeIndex);
QString ReceivingServerPort(int connectTypeIndex, int protocolIndex);
