#pragma once
// The connection parameters of one mail server: the sending server (SMTP, kind 1) or the
// receiving one (POP3 or IMAP4, kind 0), with an optional HTTP proxy tunnel. Both passwords are
// kept enciphered at all times, in memory and in the store, as the hexadecimal text of the
// cipher service, and are deciphered only when a connection asks for them. The key they are
// enciphered under is made of the user's random secret (platform/UserSecret) and the account
// name, so a password follows its account: renaming the account enciphers it anew.
#include <QString>

#include <cstdint>

class TBaseRegistryController;

class TMailServerParams {
public:
    std::int32_t ConnectType = 0;   // 0 plain, 1 STARTTLS on the standard port, 2 TLS on the special port
    QString HTTPProxyPassword;      // enciphered
    std::int32_t HTTPProxyPort = 80;
    QString HTTPProxyServer;
    QString HTTPProxyUser;          // change through SetProxyUser
    std::int32_t Kind = 0;          // 0 receiving, 1 sending; set by the constructor
    QString Password;               // enciphered
    std::int32_t Port = 110;
    std::int32_t Protocol = 1;      // 0 SMTP, 1 POP3, 2 IMAP4; change through SetProtocol
    QString Server;
    bool UseHTTPProxy = false;
    QString User;                   // change through SetUser

    explicit TMailServerParams(std::int32_t kind);

    // Every field but Kind to its default: port 25 and SMTP for the sending kind, 110 and POP3
    // for the receiving one.
    void SetDefaults();
    // The copy takes all twelve fields, Kind too, the passwords as enciphered.

    // "SMTP" for the sending kind, "POP3" for any other: the name of the record's key and the
    // prefix of its value names.
    QString GetKindName() const;

    // The deciphered passwords; empty when they cannot be deciphered.
    QString GetPassword() const;
    QString GetProxyPassword() const;
    // Enciphers the text under the current account name (set the name first).
    void SetPassword(const QString& password);
    void SetProxyPassword(const QString& password);
    // A new account name enciphers the stored password again under it; the same name changes
    // nothing.
    void SetUser(const QString& user);
    void SetProxyUser(const QString& user);
    // The sending kind takes only 0, the receiving kind only 1 and 2; other values are ignored.
    void SetProtocol(std::int32_t protocol);

    // The record from the store's current key: a missing value gives its default (not the value
    // held before); a protocol the kind does not take gives the kind's default. Nothing without
    // a store.
    void Load(TBaseRegistryController* store);
    // Into the store's current key; a value equal to its default is deleted. Nothing without a
    // store.
    void Save(TBaseRegistryController* store) const;

private:
    QString serverFirstKey(const QString& user) const;
    static QString proxyFirstKey(const QString& user);
};
