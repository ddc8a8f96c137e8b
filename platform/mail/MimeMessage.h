#pragma once
// A mail message in the form an SMTP server takes it: the header lines (Date, Message-ID,
// From, To, Subject, Organization, X-Mailer, MIME-Version) with non-ASCII texts as RFC 2047
// encoded words (a display name as one word), a multipart/mixed body whose first part is the text (UTF-8, quoted-printable)
// and whose further parts are the attachments (base64, their names as RFC 2231 parameters), every
// line ended by CR LF. A header value or an address holding a control character refuses the
// message: nothing is built.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

struct TMailAttachment {
    QString FileName;
    QByteArray Content;
};

struct TMailMessage {
    QString FromName;                 // empty: the address alone
    QString FromAddress;
    QString ToName;                   // the same name before every receiver; empty: none
    QStringList ToAddresses;
    QString Subject;
    QString Organization;             // empty: no header line
    QString Mailer;                   // X-Mailer; empty: no header line
    QString Text;
    QList<TMailAttachment> Attachments;
};

struct TMimeBuildResult {
    bool Built = false;
    QString Error;                    // why not
    QByteArray Message;
};

// Builds the message dated `date` with a Message-ID in the domain (the sender's when empty).
TMimeBuildResult BuildMimeMessage(const TMailMessage& message, const QDateTime& date, const QString& domain = {});

// The pieces, for the sender and the tests.
QByteArray EncodeHeaderText(const QString& text);       // RFC 2047 words where needed, else as is
QByteArray MailDateText(const QDateTime& date);         // "Thu, 17 Dec 2026 12:54:25 +0000"
QByteArray EncodeQuotedPrintable(const QByteArray& utf8);
bool HasControlCharacter(const QString& text);          // tab counts as none
