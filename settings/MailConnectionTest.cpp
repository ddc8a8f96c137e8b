/*
 * Runs a single mail session for the settings dialog, words its outcome for the user and supplies
 * the preset ports.
 */
#include "settings/MailConnectionTest.h"

#include "settings/Msr.h"

TMailConnectionOutcome TestMailConnection(const TMailConnectionValues& values)
{
    return TMailSession(values).Open();
}

QString MailTestMessage(const TMailConnectionOutcome& outcome, bool sendingServer)
{
    if (outcome.LoggedIn)
        return Msr::_strMailServerConnectOk;
    // A connection that failed has only its error text to show; one that was made but refused the
    // login is explained by the server's last reply.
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
