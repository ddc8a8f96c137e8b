/*
 * Holds one mail server's settings, enciphers its two passwords and moves the record to and from a
 * registry key. Each password is bound to an account name through its first key, so the name has
 * to be in place before the password is set, and a rename through the setters deciphers under the
 * old name and enciphers under the new one. Kind, fixed at construction, decides the defaults, the
 * protocols accepted and the prefix of the stored value names. Load and Save move the passwords as
 * ciphertext and never decipher them.
 */
#include "shell/Mailserverparams.h"

#include "framework/foundation/Cryptservice.h"
#include "framework/foundation/DBExtRegistry.h"
#include "platform/UserSecret.h"

namespace {

// The user's secret stands where fixed key words of the program would otherwise be: passwords
// copied out of the hive cannot be read without it.
QString secret()
{
    // Latin-1 turns each byte into exactly one character, so arbitrary secret bytes enter the key
    // text without loss.
    return QString::fromLatin1(platform::UserSecret(QStringLiteral("mail-passwords")));
}

QString secondKey()
{
    return QStringLiteral("MailServerParams/") + secret();
}

QString encipher(const QString& text, const QString& firstKey)
{
    // Both keys, the cipher name and the last argument must match those in decipher; changing one
    // side alone makes stored passwords unreadable.
    return EncryptToHex(text, firstKey, secondKey(), QStringLiteral("AES"), 0);
}

QString decipher(const QString& hex, const QString& firstKey)
{
    // An empty field means no password was stored, so there is nothing to hand to the cipher.
    if (hex.isEmpty())
        return {};
    return DecryptHex(hex, firstKey, secondKey(), QStringLiteral("AES"), 0);
}

}

TMailServerParams::TMailServerParams(std::int32_t kind) : Kind(kind)
{
    // Runs after Kind is initialised, since the default port and protocol are chosen from it.
    SetDefaults();
}

void TMailServerParams::SetDefaults()
{
    ConnectType = 0;
    HTTPProxyPassword.clear();
    HTTPProxyPort = 80;
    HTTPProxyServer.clear();
    HTTPProxyUser.clear();
    Password.clear();
    Port = Kind == 1 ? 25 : 110;
    Protocol = Kind == 1 ? 0 : 1;
    Server.clear();
    UseHTTPProxy = false;
    User.clear();
}

QString TMailServerParams::GetKindName() const
{
    // Depends on Kind, not Protocol: a receiving record switched to IMAP4 still uses names such as
    // "POP3Port", so its stored values are found again.
    return Kind == 1 ? QStringLiteral("SMTP") : QStringLiteral("POP3");
}

QString TMailServerParams::serverFirstKey(const QString& user) const
{
    // The kind name and the "HTTPProxy/" prefix below keep the keys apart, so the same account
    // name on server and proxy still gives different first keys.
    return GetKindName() + u'/' + secret() + u'/' + user;
}

QString TMailServerParams::proxyFirstKey(const QString& user)
{
    return QStringLiteral("HTTPProxy/") + secret() + u'/' + user;
}

QString TMailServerParams::GetPassword() const
{
    return decipher(Password, serverFirstKey(User));
}

QString TMailServerParams::GetProxyPassword() const
{
    return decipher(HTTPProxyPassword, proxyFirstKey(HTTPProxyUser));
}

void TMailServerParams::SetPassword(const QString& password)
{
    Password = encipher(password, serverFirstKey(User));
}

void TMailServerParams::SetProxyPassword(const QString& password)
{
    HTTPProxyPassword = encipher(password, proxyFirstKey(HTTPProxyUser));
}

void TMailServerParams::SetUser(const QString& user)
{
    if (user == User)
        return;
    // Must be read before User changes, because GetPassword builds its key from the current name.
    const QString password = GetPassword();
    User = user;
    SetPassword(password);
}

void TMailServerParams::SetProxyUser(const QString& user)
{
    if (user == HTTPProxyUser)
        return;
    const QString password = GetProxyPassword();
    HTTPProxyUser = user;
    SetProxyPassword(password);
}

void TMailServerParams::SetProtocol(std::int32_t protocol)
{
    if (protocol == Protocol)
        return;
    // The conditional covers the whole test: kind 1 accepts 0, any other kind accepts 1 or 2. A
    // refused value leaves the current protocol standing.
    if (Kind == 1 ? protocol == 0 : protocol == 1 || protocol == 2)
        Protocol = protocol;
}

void TMailServerParams::Load(TBaseRegistryController* store)
{
    if (!store)
        return;
    // Values are read into a fresh record, so each default is the kind's own and this object
    // changes only in the final assignment.
    TMailServerParams read(Kind);
    const QString kind = read.GetKindName();
    store->ReadStringDef(kind + QStringLiteral("Server"), read.Server, read.Server);
    store->ReadIntegerDef(kind + QStringLiteral("ConnectType"), read.ConnectType, read.ConnectType);
    store->ReadIntegerDef(kind + QStringLiteral("Port"), read.Port, read.Port);
    // Read into a local so that SetProtocol can check it: for the receiving kind a stored 2 is
    // taken, while a stored 0 leaves the default 1.
    std::int32_t protocol = read.Protocol;
    store->ReadIntegerDef(kind + QStringLiteral("Protocol"), protocol, read.Protocol);
    read.SetProtocol(protocol);
    // Written straight to the field, not through SetUser: the stored password is already
    // enciphered under this name.
    store->ReadStringDef(kind + QStringLiteral("User"), read.User, read.User);
    store->ReadStringDef(kind + QStringLiteral("Password"), read.Password, read.Password);
    // The proxy names carry no kind prefix, so two records saved into the same key would share one
    // set of proxy values.
    store->ReadBoolDef(QStringLiteral("UseHTTPProxy"), read.UseHTTPProxy, read.UseHTTPProxy);
    store->ReadStringDef(QStringLiteral("HTTPProxyServer"), read.HTTPProxyServer, read.HTTPProxyServer);
    store->ReadIntegerDef(QStringLiteral("HTTPProxyPort"), read.HTTPProxyPort, read.HTTPProxyPort);
    store->ReadStringDef(QStringLiteral("HTTPProxyUser"), read.HTTPProxyUser, read.HTTPProxyUser);
    store->ReadStringDef(QStringLiteral("HTTPProxyPassword"), read.HTTPProxyPassword, read.HTTPProxyPassword);
    *this = read;
}

void TMailServerParams::Save(TBaseRegistryController* store) const
{
    if (!store)
        return;
    // Built with the same Kind, so the defaults match those Load falls back on: a sending record
    // on port 25 stores no port, one on 587 stores "SMTPPort". Changing a default in SetDefaults
    // also changes what such records load.
    const TMailServerParams def(Kind);
    const QString kind = GetKindName();
    store->WriteStringDef(kind + QStringLiteral("Server"), Server, def.Server);
    store->WriteIntegerDef(kind + QStringLiteral("ConnectType"), ConnectType, def.ConnectType);
    store->WriteIntegerDef(kind + QStringLiteral("Port"), Port, def.Port);
    store->WriteIntegerDef(kind + QStringLiteral("Protocol"), Protocol, def.Protocol);
    store->WriteStringDef(kind + QStringLiteral("User"), User, def.User);
    store->WriteStringDef(kind + QStringLiteral("Password"), Password, def.Password);
    store->WriteBoolDef(QStringLiteral("UseHTTPProxy"), UseHTTPProxy, def.UseHTTPProxy);
    store->WriteStringDef(QStringLiteral("HTTPProxyServer"), HTTPProxyServer, def.HTTPProxyServer);
    store->WriteIntegerDef(QStringLiteral("HTTPProxyPort"), HTTPProxyPort, def.HTTPProxyPort);
    store->WriteStringDef(QStringLiteral("HTTPProxyUser"), HTTPProxyUser, def.HTTPProxyUser);
    store->WriteStringDef(QStringLiteral("HTTPProxyPassword"), HTTPProxyPassword, def.HTTPProxyPassword);
}
