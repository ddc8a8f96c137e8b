#pragma once
// A connection test of a mail server with the values as they stand in the settings dialog's
// mail pages, saved or not: one mail session (platform/mail/MailSession) connects, exchanges the
// greeting and logs in, then leaves. It changes no settings and never logs or keeps a password;
// what it reports is the server's own reply or the connection's error text.
#include "platform/mail/MailSession.h"

#include <QString>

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
