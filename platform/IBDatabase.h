#pragma once
// The connection to one database file through the embedded Firebird engine: its name, its
// connection parameters as text lines ("user_name=…", "password=…", "lc_ctype=UTF8"), the
// transactions that work on it and the hooks around connecting and disconnecting.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace Firebird {
class IAttachment;
class IStatement;
}
class TIBTransaction;
class TIBDatabase;

namespace ibx {

// Told by the database before it detaches or dies, so statements and event queues let go of
// what belongs to the attachment.
class DatabaseObserver {
public:
    virtual void DatabaseClosing(TIBDatabase* db, bool destroyed) = 0;

protected:
    ~DatabaseObserver() = default;
};

}

class TIBDatabase {
public:
    TIBDatabase();
    virtual ~TIBDatabase();
    TIBDatabase(const TIBDatabase&) = delete;
    TIBDatabase& operator=(const TIBDatabase&) = delete;

    const QString& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const QString& name);
    // Lines "name=value": user_name, password, lc_ctype, sql_role_name, force_write (0 or 1:
    // the database's synchronous-write switch, kept in its file), page_size (creation
    // only), config (added to the engine configuration of the connection).
    QStringList& Params() { return params_; }
    const QStringList& Params() const { return params_; }

    TIBTransaction* DefaultTransaction() const { return defaultTransaction_; }
    void SetDefaultTransaction(TIBTransaction* transaction);

    // Attaches through the embedded engine; AfterConnect runs once the attachment is open.
    void Open();
    // BeforeDisconnect runs first; then the active transactions are rolled back and the
    // attachment is detached.
    void Close();
    // Detaches without the hook, dropping whatever cannot be released (a broken connection).
    void ForceClose();
    bool Connected() const { return attachment_ != nullptr; }
    void SetConnected(bool connected);
    // True when the attachment still answers.
    bool TestConnected();
    // The major version of the database's on-disk structure (isc_info_ods_version; 12 for
    // Firebird 3); raises when not connected.
    virtual int OdsMajorVersion() const;

    // Creates the file named by DatabaseName (default character set UTF8) and stays connected.
    void CreateDatabase();
    // Drops the connected database file.
    void DropDatabase();

    std::function<void(TIBDatabase*)> AfterConnect;
    std::function<void(TIBDatabase*)> BeforeDisconnect;

    int TransactionCount() const { return int(transactions_.size()); }
    TIBTransaction* Transactions(int index) const;
    void AddTransaction(TIBTransaction* transaction);
    void RemoveTransaction(TIBTransaction* transaction);

    // The layer's own access to the open attachment (raises when not connected).
    Firebird::IAttachment* Attachment() const;
    void AddObserver(ibx::DatabaseObserver* observer);
    void RemoveObserver(ibx::DatabaseObserver* observer);
    // Prepared statements that their last user let go, kept for the next one of the same text
    // (TIBSQL::SetKeepPrepared): the latest few, freed when the connection closes. Take removes
    // the statement it returns, so no two users share one.
    Firebird::IStatement* TakeKeptStatement(const QByteArray& text);
    void KeepStatement(const QByteArray& text, Firebird::IStatement* statement);

private:
    void attach(bool create);
    void releaseAttachment(bool force);
    void notifyClosing(bool destroyed);
    void freeKeptStatements();

    struct KeptStatement {
        QByteArray text; // as the engine is given it
        Firebird::IStatement* statement;
    };

    QString databaseName_;
    QStringList params_;
    TIBTransaction* defaultTransaction_ = nullptr;
    Firebird::IAttachment* attachment_ = nullptr;
    std::vector<TIBTransaction*> transactions_;
    std::vector<ibx::DatabaseObserver*> observers_;
    std::vector<KeptStatement> kept_; // the latest last
};
