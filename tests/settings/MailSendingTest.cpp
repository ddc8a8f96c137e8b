// The settings' share of sending mail: the failure messages and the values of a server record.
#include "settings/MailSending.h"

#include "shell/Mailserverparams.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

namespace {

TEST(MailSending, AFailureMessageEndsInOnePeriodOrItsDetail)
{
    // All periods at the end of the base are dropped before a detail is added: "Помилка.." with
    // "x" becomes "Помилка:" and "x" on the next line. Without a detail the message ends in one
    // period, whether the base had it or not.
    const struct {
        const char* base;
        const char* detail;
        const char* message;
    } cases[] = {
        {"Повідомлення не відправлене.", "", "Повідомлення не відправлене."},
        {"Повідомлення не відправлене.", "550 refused", "Повідомлення не відправлене:\r\n550 refused"},
        {"Помилка при під’єднанні до поштового сервера", "", "Помилка при під’єднанні до поштового сервера."},
        {"Помилка..", "x", "Помилка:\r\nx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MailFailureMessage(QString::fromUtf8(c.base), QString::fromUtf8(c.detail)), QString::fromUtf8(c.message))
            << c.base << " / " << c.detail;
}

TEST(MailSending, TheSendingServersValuesCarryTheDecipheredPasswordsAndTheProxyOnlyWhenUsed)
{
    // Declared before params, so it is in place when the record is made and outlives it.
    testsupport::TempRegistry registry;
    TMailServerParams params(1);
    // The blanks around the name are there to be trimmed: the values must hold "smtp.rada.ua".
    params.Server = QStringLiteral(" smtp.rada.ua ");
    params.Port = 587;
    params.ConnectType = 1;
    params.SetUser(QStringLiteral("clerk"));
    params.SetPassword(QStringLiteral("Secret-1"));
    params.HTTPProxyServer = QStringLiteral("proxy.rada.ua");
    params.SetProxyUser(QStringLiteral("relay"));
    params.SetProxyPassword(QStringLiteral("tunnel"));
    // The values are a copy taken at this moment, so they are built again after UseHTTPProxy
    // changes below.
    TMailConnectionValues values = MailConnectionValuesOf(params);
    EXPECT_EQ(values.Protocol, 0);
    EXPECT_EQ(values.Server, QStringLiteral("smtp.rada.ua"));
    EXPECT_EQ(values.Port, QStringLiteral("587"));
    EXPECT_EQ(values.ConnectType, 1);
    EXPECT_EQ(values.Password, QStringLiteral("Secret-1"));
    EXPECT_FALSE(values.UseHTTPProxy);
    // The record does have a proxy server, but while the proxy is not in use its name must not
    // reach the connection.
    EXPECT_TRUE(values.HTTPProxyServer.isEmpty());
    params.UseHTTPProxy = true;
    values = MailConnectionValuesOf(params);
    EXPECT_EQ(values.HTTPProxyServer, QStringLiteral("proxy.rada.ua"));
    // The test never sets a proxy port, so 80 is what the record gives by itself.
    EXPECT_EQ(values.HTTPProxyPort, QStringLiteral("80"));
    EXPECT_EQ(values.HTTPProxyPassword, QStringLiteral("tunnel"));
}

} // namespace
