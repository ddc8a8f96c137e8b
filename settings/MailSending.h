#pragma once
// What the windows that send mail share of the settings: the session values of the sending
// server of the application settings, the failure messages of a sending, and the text of a
// message with the system's signature.
#include "platform/mail/MailSession.h"

#include <QString>

class TMailServerParams;

// The values of a server record of the settings for a session, its passwords deciphered.
TMailConnectionValues MailConnectionValuesOf(const TMailServerParams& params);

// A failure message of the mail: the base text without its final period, ":" and the detail on
// the next line (CR LF); without a detail the base text ending in exactly one period.
QString MailFailureMessage(const QString& base, const QString& detail);

// The system's name and its product version: the producer of its PDF files and the mailer of
// every message it sends.
QString SystemProducerText();

// The text, a line break, an empty line, the signature with the program's version and a final
// line break (CR LF; the signature's own lines split by line feeds).
QString MailMessageText(const QString& text);
