/*
 * Prepares what sending mail needs: session values from a server record, failure messages and the
 * signed message text.
 */
#include "settings/MailSending.h"

#include "framework/foundation/Fileservice.h"
#include "platform/Format.h"
#include "settings/Msr.h"
#include "shell/Mailserverparams.h"


TMailConnectionValues MailConnectionValuesOf(const TMailServerParams& params)
{
    TMailConnectionValues values;
    // A record of Kind 1 gets protocol 0 whatever its Protocol field says.
    values.Protocol = params.Kind == 1 ? 0 : params.Protocol;
    values.ConnectType = params.ConnectType;
    values.Server = params.Server.trimmed();
    values.Port = QString::number(params.Port);
    values.User = params.User.trimmed();
    values.Password = params.GetPassword();
    values.UseHTTPProxy = params.UseHTTPProxy;
    // Without a proxy its fields keep their initial values, and the proxy password is not even
    // fetched.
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
    // Strips all final periods, not just one: "Failed..." becomes "Failed." without a detail, and
    // "Failed:" with the detail on the next line otherwise.
    while (text.endsWith(u'.'))
        text.chop(1);
    return detail.isEmpty() ? text + u'.' : text + QStringLiteral(":\r\n") + detail;
}

QString SystemProducerText() { return QStringLiteral("ІАС Korvanta ") + ProgramProductVersion(); }

QString MailMessageText(const QString& text)
{
    const QString signature = Format(Msr::_strRSREMailTemplate3, QStringList{ProgramProductVersion()});
    return text + QStringLiteral("\r\n\r\n") + signature + QStringLiteral("\r\n");
}
