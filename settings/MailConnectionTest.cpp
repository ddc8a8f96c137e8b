#include "settings/MailConnectionTest.h"

#include "settings/Msr.h"
#include "shell/Mailserverparams.h"

TMailConnectionOutcome TestMailConnection(const TMailConnectionValues& values)
{
    return TMailSession(values).Open();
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

TMailConnectionValues MailConnectionValuesOf(const TMailServerParams& params)
{
    TMailConnectionValues values;
    values.Protocol = params.Kind == 1 ? 0 : params.Protocol;
    values.ConnectType = params.ConnectType;
    values.Server = params.Server.trimmed();
    values.Port = QString::number(params.Port);
    values.User = params.User.trimmed();
    values.Password = params.GetPassword();
    values.UseHTTPProxy = params.UseHTTPProxy;
    if (values.UseHTTPProxy) {
        values.HTTPProxyServer = params.HTTPProxyServer.trimmed();
        values.HTTPProxyPort = QString::number(params.HTTPProxyPort);
        values.HTTPProxyUser = params.HTTPProxyUser.trimmed();
        values.HTTPProxyPassword = params.GetProxyPassword();
    }
    return values;
}

QString MailFailureMessage(const QString& base, const QString& detail)
{
    QString text = base;
    while (text.endsWith(u'.'))
        text.chop(1);
    return detail.isEmpty() ? text + u'.' : text + QStringLiteral(":\r\n") + detail;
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
