#pragma once
// The sending of one built message (MimeMessage) over one SMTP session: MAIL FROM with the size
// when the server takes it, RCPT TO for each receiver in turn until one is refused, then DATA.
// Nothing is sent unless the session logged in (authenticated); an envelope address with a
// control character or an angle bracket refuses the sending before any connection.
#include "platform/mail/MailSession.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

struct TMailSendOutcome {
    // Refused before connecting: Error tells why.
    bool Refused = false;
    QString Error;
    // The login as the session reports it; not logged in means nothing was sent.
    TMailConnectionOutcome Connection;
    // The server took the message.
    bool Sent = false;
    // The server's last full reply (every line, joined by CR LF).
    QString LastReply;
};

TMailSendOutcome SendMailMessage(const TMailConnectionValues& server, const QString& sender,
                                 const QStringList& receivers, const QByteArray& message);
