/*
 * Runs a window's SQL through a holder that owns its queries and, when none was given, the
 * transaction they can share. Each TEXIBQuery pairs a buffered query with a second statement that
 * issues savepoint commands in the same transaction. Destruction goes from data source to query
 * and statement and then to the transaction, because the earlier objects refer to the later ones.
 * Database errors end in ProcessDatabaseError, which prefers the installed handler to its own
 * message box or exception.
 */
#include "framework/foundation/DBExtFormDataModule.h"

#include "framework/foundation/Windowservice.h"
#include "platform/IBQueryModel.h"

#include <QObject>
#include <QWidget>

#include <algorithm>

const ResourceString _strListIndexError{"DBExtFormDataModule", "Індекс списку поза межами (%1)"};

TDatabaseErrorEvent DatabaseErrorHandler;

namespace {

// A transaction about to be freed: its work is rolled back, never committed. A failing
// rollback (a broken connection) leaves the release to the layer.
void rollbackQuietly(TIBTransaction* transaction)
{
    if (!transaction || !transaction->InTransaction())
        return;
    try {
        transaction->Rollback();
    } catch (const EIBError&) {
    }
}

// Takes a raw pointer that the caller has already given up, since it is deleted here. The rollback
// runs while the transaction is still attached to its database; only then is it detached and
// freed.
void freeOwnTransaction(TIBTransaction* transaction)
{
    rollbackQuietly(transaction);
    transaction->RemoveDatabases();
    delete transaction;
}

}

// ---- TIBQueryEx ------------------------------------------------------------------------------

TIBQueryEx::TIBQueryEx() = default;

TIBQueryEx::~TIBQueryEx()
{
    // The guard in withWaitCursor normally clears this flag. A query freed with it still set gives
    // its cursor back here, as each push needs one pop.
    if (CursorPushed) {
        CursorPushed = false;
        PopCursor(1);
    }
}

// CursorPushed keeps push and pop paired. If the step enters this method again on the same query,
// the inner call pushes nothing, its guard pops the one cursor and clears the flag, and the outer
// guard then finds nothing to do.
template <class Step>
void TIBQueryEx::withWaitCursor(Step&& step)
{
    if (ShowWaitCursor && !CursorPushed) {
        CursorPushed = true;
        PushCursor(crSQLWait);
    }
    // The pop also runs when the step raises, and even when ShowWaitCursor went off meanwhile.
    struct Pop {
        TIBQueryEx* query;
        ~Pop()
        {
            if (query->CursorPushed) {
                query->CursorPushed = false;
                PopCursor(1);
            }
        }
    } pop{this};
    step();
}

void TIBQueryEx::OpenCursor()
{
    withWaitCursor([this] { TIBQuery::OpenCursor(); });
}

void TIBQueryEx::ExecuteStatement()
{
    withWaitCursor([this] { TIBQuery::ExecuteStatement(); });
}

// ---- TDataSource -----------------------------------------------------------------------------

TDataSource::TDataSource(TIBQuery* dataSet) : dataSet_(dataSet) {}

TDataSource::~TDataSource() = default;

void TDataSource::SetDataSet(TIBQuery* dataSet)
{
    if (dataSet == dataSet_)
        return;
    // The model was built over the old query, so it goes before the pointer changes. A pointer
    // from an earlier Model() call is dead after this; the next call makes a new model.
    model_.reset();
    dataSet_ = dataSet;
}

TIBQueryModel* TDataSource::Model()
{
    if (!model_ && dataSet_)
        model_ = std::make_unique<TIBQueryModel>(dataSet_);
    return model_.get();
}

// ---- TEXIBQuery ------------------------------------------------------------------------------

TEXIBQuery::TEXIBQuery(TIBDatabase* database, bool withDataSource, TIBTransaction* transaction,
                       QObject* /*owner*/)
    : database_(database)
{
    if (!database)
        ibx::RaiseClientError(_strIBDatabaseNotAssigned);
    query_ = std::make_unique<TIBQueryEx>();
    savepointSQL_ = std::make_unique<TIBSQL>();
    // transaction_ is the plain pointer used from here on in both cases. ownTransaction_ is filled
    // only for a transaction made here, which is the one the destructor frees.
    if (transaction) {
        transaction_ = transaction;
        sharedTransaction_ = true;
    } else {
        ownTransaction_ = std::make_unique<TIBTransaction>(database);
        transaction_ = ownTransaction_.get();
        sharedTransaction_ = false;
    }
    query_->SetDatabase(database);
    query_->SetTransaction(transaction_);
    savepointSQL_->SetDatabase(database);
    savepointSQL_->SetTransaction(transaction_);
    SetDataSource(withDataSource);
}

TEXIBQuery::~TEXIBQuery()
{
    SetDataSource(false);
    // Only the query's own work is undone. A shared transaction may hold the work of other
    // queries, so it is left as it stands.
    if (!sharedTransaction_)
        rollbackQuietly(transaction_);
    query_->Close();
    query_->SetTransaction(nullptr);
    query_->SetDatabase(nullptr);
    query_.reset();
    savepointSQL_->Close();
    savepointSQL_->SetTransaction(nullptr);
    savepointSQL_->SetDatabase(nullptr);
    savepointSQL_.reset();
    // release() hands the pointer over, because freeOwnTransaction deletes it and the unique_ptr
    // must not do so a second time.
    if (ownTransaction_)
        freeOwnTransaction(ownTransaction_.release());
}

TParam& TEXIBQuery::ParamByName(const QString& name)
{
    return query_->ParamByName(name);
}

void TEXIBQuery::SetDataSource(bool withDataSource)
{
    if (withDataSource == HasDataSource())
        return;
    if (withDataSource) {
        dataSource_ = std::make_unique<TDataSource>(query_.get());
    } else {
        dataSource_->SetDataSet(nullptr);
        dataSource_.reset();
    }
}

void TEXIBQuery::executeSavepoint(const QString& text)
{
    // The savepoint belongs to whatever transaction the query works in now.
    savepointSQL_->SetTransaction(query_->Transaction());
    savepointSQL_->SetSQLText(text);
    savepointSQL_->ExecQuery();
    savepointSQL_->Close();
}

namespace {

// A step on a whole transaction runs only where it applies: a start on one not yet started, a
// commit or a rollback on a started one.
void WholeTransactionStep(TIBTransaction* transaction, bool whileRunning, void (TIBTransaction::*step)())
{
    // Start passes false and so runs on an idle transaction only; Commit and Rollback pass true
    // and run on an active one only. In the other state, or with a null transaction, the call does
    // nothing and raises nothing.
    if (transaction && transaction->InTransaction() == whileRunning)
        (transaction->*step)();
}

} // namespace

void TEXIBQuery::StartTransaction(const QString& savepointName, bool wholeTransaction)
{
    if (wholeTransaction)
        WholeTransactionStep(query_->Transaction(), false, &TIBTransaction::StartTransaction);
    else
        executeSavepoint(QStringLiteral("SAVEPOINT ") + savepointName);
}

// Releasing a savepoint keeps its changes as part of the open transaction; they become permanent
// only when the whole is committed. Neither form touches savepointSet_: WriteUnderSavepoint clears
// it itself, and other callers have ForgetSavepoint.
void TEXIBQuery::Commit(const QString& savepointName, bool wholeTransaction)
{
    if (wholeTransaction)
        WholeTransactionStep(query_->Transaction(), true, &TIBTransaction::Commit);
    else
        executeSavepoint(QStringLiteral("RELEASE SAVEPOINT ") + savepointName);
}

void TEXIBQuery::Rollback(const QString& savepointName, bool wholeTransaction)
{
    if (wholeTransaction)
        WholeTransactionStep(query_->Transaction(), true, &TIBTransaction::Rollback);
    else
        executeSavepoint(QStringLiteral("ROLLBACK TO ") + savepointName);
}

void TEXIBQuery::SetSavepoint(const QString& savepointName)
{
    // One savepoint at a time: after SetSavepoint("A"), a call with "B" sends nothing, and A stays
    // the one that is later released or rolled back to.
    if (savepointSet_)
        return;
    StartTransaction(savepointName, false);
    savepointName_ = savepointName;
    savepointSet_ = true;
}

bool TEXIBQuery::WriteUnderSavepoint(const std::function<void()>& write,
                                     const std::function<void(const EIBError&)>& report)
{
    try {
        write();
        // The release is inside the try, so a release that fails is handled like a failed write.
        Commit(savepointName_, false);
        savepointSet_ = false;
        return true;
    } catch (const EIBError& e) {
        query_->Close();
        DropSavepoint();
        // Reported last: the savepoint is already dropped, so even a report that raises leaves the
        // flag clear.
        report(e);
        return false;
    }
}

void TEXIBQuery::DropSavepoint()
{
    if (!savepointSet_)
        return;
    savepointSet_ = false;
    try {
        Rollback(savepointName_, false);
    } catch (const EIBError&) {
        // The error that brought us here is the one the user is shown.
    }
}

// ---- TLocalDataModule ------------------------------------------------------------------------

TLocalDataModule::TLocalDataModule(TIBDatabase* database, TIBTransaction* transaction, QObject* owner)
    : storageKind_(skDatabase), owner_(owner), database_(database), transaction_(transaction)
{
    if (!database)
        ibx::RaiseClientError(_strIBDatabaseNotAssigned);
}

TLocalDataModule::TLocalDataModule(QObject* owner) : storageKind_(skRegistryOnly), owner_(owner) {}

TLocalDataModule::~TLocalDataModule()
{
    // Queries may work in the holder's transaction, so they are gone before it is freed. A
    // transaction given to the constructor does not set ownsTransaction_ and stays alive.
    ClearQueries();
    if (ownsTransaction_ && transaction_)
        freeOwnTransaction(transaction_);
}

TIBTransaction* TLocalDataModule::GetTransaction()
{
    if (!transaction_) {
        if (!database_)
            ibx::RaiseClientError(_strIBDatabaseNotAssigned);
        // The constructor adds the transaction to the database and makes it the default one.
        transaction_ = new TIBTransaction(database_);
        ownsTransaction_ = true;
    }
    return transaction_;
}

void TLocalDataModule::checkIndex(std::int32_t index) const
{
    // Also covers RemoveQuery: a query that is not in the list arrives here as -1 and raises
    // before anything is freed.
    if (index < 0 || index >= QueryCount())
        throw EListError(_strListIndexError.toString().arg(index));
}

TEXIBQuery* TLocalDataModule::GetQuery(std::int32_t index) const
{
    checkIndex(index);
    return queries_[size_t(index)].get();
}

std::int32_t TLocalDataModule::CreateQueries(std::int32_t count, bool withDataSource,
                                             bool onHolderTransaction, std::int32_t cursorMode)
{
    if (count <= 0)
        return 0;
    TIBTransaction* transaction = onHolderTransaction ? GetTransaction() : nullptr;
    for (std::int32_t i = 0; i < count; ++i) {
        auto query = std::make_unique<TEXIBQuery>(database_, withDataSource, transaction, owner_);
        // The counter only goes up, so names are not reused: after IBQuery1 and IBQuery2 are made
        // and one is deleted, the next is IBQuery3, whatever its index.
        ++queryCounter_;
        query->Query()->SetName(QStringLiteral("IBQuery") + QString::number(queryCounter_));
        query->Query()->ShowWaitCursor = cursorMode != 0 ? cursorMode == 1 : WaitCursorDefault;
        queries_.push_back(std::move(query));
    }
    // With three queries in the list and a count of 2, the new ones get indexes 3 and 4, and the
    // answer is 4.
    return QueryCount() - 1;
}

TEXIBQuery* TLocalDataModule::AddQuery(bool withDataSource, bool onHolderTransaction,
                                       std::int32_t cursorMode)
{
    return GetQuery(CreateQueries(1, withDataSource, onHolderTransaction, cursorMode));
}

void TLocalDataModule::ClearQueries()
{
    // Freed last first, so later queries never outlive the ones made before them.
    while (!queries_.empty())
        queries_.pop_back();
}

void TLocalDataModule::DeleteQuery(std::int32_t index)
{
    checkIndex(index);
    // The query is moved out and its slot erased before it is destroyed at the end of the method,
    // so the list is already consistent while the destructor runs. Later queries move down by one:
    // after DeleteQuery(0), the former index 2 is 1.
    std::unique_ptr<TEXIBQuery> query = std::move(queries_[size_t(index)]);
    queries_.erase(queries_.begin() + index);
}

void TLocalDataModule::RemoveQuery(TEXIBQuery* query)
{
    DeleteQuery(IndexOfQuery(query));
}

std::int32_t TLocalDataModule::IndexOfQuery(const TEXIBQuery* query) const
{
    const auto it = std::find_if(queries_.begin(), queries_.end(),
                                 [query](const std::unique_ptr<TEXIBQuery>& q) { return q.get() == query; });
    return it == queries_.end() ? -1 : std::int32_t(it - queries_.begin());
}

void TLocalDataModule::RaiseError(const QString& message)
{
    throw Exception(message);
}

// ---- Database errors -------------------------------------------------------------------------

bool ProcessDatabaseError(TLocalDataModule* dataModule, const EIBError& error,
                          std::int32_t callerCode, QObject* owner,
                          const TDatabaseErrorRaiseProc& raiseProc, bool showMessage)
{
    if (DatabaseErrorHandler) {
        TDatabaseErrorRaiseProc raise = raiseProc;
        // An empty raiseProc is replaced, so the handler gets a procedure it can call in either
        // case: the holder's RaiseError, or a plain exception without a holder.
        if (!raise) {
            if (dataModule)
                raise = [dataModule](const QString& message) { dataModule->RaiseError(message); };
            else
                raise = [](const QString& message) { throw Exception(message); };
        }
        return DatabaseErrorHandler(error, callerCode, owner, raise, showMessage);
    }
    if (showMessage) {
        // The box's parent is the owner itself if it is a widget, else the form found for it;
        // without an owner it stays null.
        QWidget* widget = qobject_cast<QWidget*>(owner);
        if (!widget && owner)
            widget = GetOwnerForm(owner);
        ShowMessageBox(widget, error.Message(), MB_ICONERROR, nullptr, 0);
        return false;
    }
    throw EIBError(error.SQLCode(), error.IBErrorCode(), error.Message(), error.GdsCodes());
}
