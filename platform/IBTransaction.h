#pragma once
// A transaction on one database, started from its parameter lines ("read_committed",
// "rec_version", "nowait", …). A transaction that is still active when it is destroyed, or
// when its database closes, is rolled back, never committed.
#include <QStringList>

#include <vector>

namespace Firebird {
class ITransaction;
}
class TIBDatabase;
class TIBTransaction;

namespace ibx {

// Told before the transaction ends (commit or rollback without retaining, or destruction), so
// the statements on it close their cursors.
class TransactionObserver {
public:
    virtual void TransactionEnding(TIBTransaction* transaction, bool destroyed) = 0;

protected:
    ~TransactionObserver() = default;
};

}

class TIBTransaction {
public:
    explicit TIBTransaction(TIBDatabase* database = nullptr);
    virtual ~TIBTransaction();
    TIBTransaction(const TIBTransaction&) = delete;
    TIBTransaction& operator=(const TIBTransaction&) = delete;

    TIBDatabase* DefaultDatabase() const { return database_; }
    // Also adds the transaction to the database's list. An active transaction moved off its
    // database is rolled back first.
    void SetDefaultDatabase(TIBDatabase* database);
    // The layer works with one database per transaction; adding it again does nothing.
    void AddDatabase(TIBDatabase* database);
    void RemoveDatabase(TIBDatabase* database);
    void RemoveDatabases();
    int DatabaseCount() const { return database_ ? 1 : 0; }

    QStringList& Params() { return params_; }
    const QStringList& Params() const { return params_; }

    void StartTransaction();
    void Commit();
    void CommitRetaining();
    void Rollback();
    void RollbackRetaining();
    bool InTransaction() const { return transaction_ != nullptr; }
    bool Active() const { return InTransaction(); }

    // The layer's own access to the running transaction (raises when not active).
    Firebird::ITransaction* Handle() const;
    void AddObserver(ibx::TransactionObserver* observer);
    void RemoveObserver(ibx::TransactionObserver* observer);

private:
    friend class TIBDatabase;
    void databaseGone();
    void endTransaction(bool commit);
    void notifyEnding(bool destroyed);

    TIBDatabase* database_ = nullptr;
    QStringList params_;
    Firebird::ITransaction* transaction_ = nullptr;
    std::vector<ibx::TransactionObserver*> observers_;
};
