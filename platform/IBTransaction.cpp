/*
 * Runs one engine transaction for one database and keeps the database's transaction list in step
 * with it. A non-null transaction_ is the sole sign that work is active, so each path that ends
 * the work clears it. Commit and Rollback meet in endTransaction, which tells the observers while
 * the engine transaction still exists. The retaining variants tell nobody, because the same
 * transaction goes on.
 */
#include "platform/IBTransaction.h"

#include "platform/IBClient.h"
#include "platform/IBDatabase.h"
#include "platform/TPBBuilder.h"

#include <algorithm>

using namespace Firebird;

TIBTransaction::TIBTransaction(TIBDatabase* database)
{
    if (database)
        SetDefaultDatabase(database);
}

TIBTransaction::~TIBTransaction()
{
    // Observers are told even when nothing is active, since they hold a pointer to this object
    // that is about to become invalid.
    notifyEnding(true);
    if (transaction_) {
        ibx::ClientStatus status;
    ThrowStatusWrapper* st = status.get();
        try {
            transaction_->rollback(st);
            // A successful rollback releases the engine's interface, so the pointer is only
            // cleared. After a failure the reference is still held and has to be released.
            transaction_ = nullptr;
        } catch (const FbException&) {
            ibx::ReleaseQuietly(transaction_);
        }
    }
    if (database_)
        database_->RemoveTransaction(this);
}

void TIBTransaction::SetDefaultDatabase(TIBDatabase* database)
{
    if (database == database_)
        return;
    // Work that loses its database is rolled back, never committed (this also runs from the
    // destructors of the holders that detach their transactions).
    if (transaction_) {
        notifyEnding(false);
        ibx::ClientStatus status;
        try {
            transaction_->rollback(status.get());
            transaction_ = nullptr;
        } catch (const FbException&) {
            ibx::ReleaseQuietly(transaction_);
        }
    }
    TIBDatabase* old = database_;
    // The new database is stored before either list changes, so database_ is already current
    // during both calls.
    database_ = database;
    if (old)
        old->RemoveTransaction(this);
    if (database)
        database->AddTransaction(this);
}

void TIBTransaction::AddDatabase(TIBDatabase* database)
{
    if (!database || database == database_)
        return;
    // Unlike SetDefaultDatabase, this refuses to replace another database, so a running
    // transaction is not rolled back by an add.
    if (database_)
        ibx::RaiseClientError(_strIBTransactionOtherDatabase);
    SetDefaultDatabase(database);
}

void TIBTransaction::RemoveDatabase(TIBDatabase* database)
{
    if (database && database == database_)
        SetDefaultDatabase(nullptr);
}

void TIBTransaction::RemoveDatabases()
{
    SetDefaultDatabase(nullptr);
}

void TIBTransaction::databaseGone()
{
    // The database is being destroyed and has rolled back what it could.
    if (transaction_)
        ibx::ReleaseQuietly(transaction_);
    database_ = nullptr;
}

void TIBTransaction::StartTransaction()
{
    if (transaction_)
        ibx::RaiseClientError(_strIBTransactionActive);
    if (!database_)
        ibx::RaiseClientError(_strIBDatabaseNotAssigned);
    IAttachment* attachment = database_->Attachment();
    // The parameter block is built at each start, so changes made through Params() apply from the
    // next transaction on.
    const QByteArray tpb = ibx::BuildTPB(params_);
    ibx::ClientStatus status;
    ThrowStatusWrapper* st = status.get();
    ibx::Guarded([&] {
        // If the engine throws, the assignment does not happen and the transaction stays inactive.
        transaction_ = attachment->startTransaction(st, unsigned(tpb.size()),
                                                    reinterpret_cast<const unsigned char*>(tpb.constData()));
    });
}

void TIBTransaction::Commit()
{
    endTransaction(true);
}

void TIBTransaction::Rollback()
{
    endTransaction(false);
}

void TIBTransaction::endTransaction(bool commit)
{
    if (!transaction_)
        ibx::RaiseClientError(_strIBTransactionNotActive);
    notifyEnding(false);
    ibx::ClientStatus status;
    ThrowStatusWrapper* st = status.get();
    ibx::Guarded([&] {
        if (commit)
            transaction_->commit(st);
        else
            transaction_->rollback(st);
    });
    // Not reached when the commit or rollback raises. The transaction then still counts as active
    // and can be rolled back, though the observers have already been told of its end.
    transaction_ = nullptr;
}

void TIBTransaction::CommitRetaining()
{
    if (!transaction_)
        ibx::RaiseClientError(_strIBTransactionNotActive);
    ibx::ClientStatus status;
    ThrowStatusWrapper* st = status.get();
    ibx::Guarded([&] { transaction_->commitRetaining(st); });
}

void TIBTransaction::RollbackRetaining()
{
    if (!transaction_)
        ibx::RaiseClientError(_strIBTransactionNotActive);
    ibx::ClientStatus status;
    ThrowStatusWrapper* st = status.get();
    ibx::Guarded([&] { transaction_->rollbackRetaining(st); });
}

ITransaction* TIBTransaction::Handle() const
{
    if (!transaction_)
        ibx::RaiseClientError(_strIBTransactionNotActive);
    return transaction_;
}

void TIBTransaction::AddObserver(ibx::TransactionObserver* observer)
{
    // An observer is listed once however often it is added, so one RemoveObserver is enough. The
    // pointers are not owned.
    if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void TIBTransaction::RemoveObserver(ibx::TransactionObserver* observer)
{
    std::erase(observers_, observer);
}

void TIBTransaction::notifyEnding(bool destroyed)
{
    // Walks a copy, because an observer may take itself off the list from within
    // TransactionEnding.
    for (ibx::TransactionObserver* o : std::vector<ibx::TransactionObserver*>(observers_))
        o->TransactionEnding(this, destroyed);
}
