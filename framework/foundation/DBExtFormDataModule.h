#pragma once
// The data holder of a window: its database, one shared transaction made on first use and a
// numbered list of queries that it owns. Each query (`TEXIBQuery`) wraps the framework's query
// `TIBQueryEx`, which shows the SQL wait cursor while it opens or executes, with a statement
// for savepoints and a transaction of its own or the shared one. The unit also carries the one
// road for database errors: `ProcessDatabaseError` hands an error to the handler that the
// application installs into `DatabaseErrorHandler`.
//
// Freeing a holder or a query rolls back the work of the transaction it owns; a shared
// transaction given by the caller is never touched.
#include "platform/IBDatabase.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QObject;
class TIBQueryModel;

// "Індекс списку поза межами (%1)": an index outside the holder's list of queries.
extern const ResourceString _strListIndexError;

// The index error of a list.
class EListError : public Exception {
public:
    using Exception::Exception;
};

// The framework's query: the layer's buffered query that shows the SQL wait cursor while it
// opens its cursor or executes a statement without a result set.
class TIBQueryEx : public TIBQuery {
public:
    TIBQueryEx();
    ~TIBQueryEx() override;

    // The query's name within its holder ("IBQuery1", "IBQuery2" ...).
    const QString& Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }

    // Set while this query has a wait cursor pushed.
    bool CursorPushed = false;
    bool ShowWaitCursor = true;

protected:
    void OpenCursor() override;
    void ExecuteStatement() override;

private:
    template <class Step>
    void withWaitCursor(Step&& step);

    QString name_;
};

// What data-aware controls bind to: a query, and the table model over it that grids show.
class TDataSource {
public:
    explicit TDataSource(TIBQuery* dataSet = nullptr);
    ~TDataSource();
    TDataSource(const TDataSource&) = delete;
    TDataSource& operator=(const TDataSource&) = delete;

    TIBQuery* DataSet() const { return dataSet_; }
    void SetDataSet(TIBQuery* dataSet);
    // Made on first use; null without a data set.
    TIBQueryModel* Model();

private:
    TIBQuery* dataSet_ = nullptr;
    std::unique_ptr<TIBQueryModel> model_;
};

// One query of a holder: the query itself, a statement for savepoints on the same transaction,
// the transaction (the caller's shared one, or its own) and, when asked, a data source.
class TEXIBQuery {
public:
    // The database is required; without a transaction the query makes its own.
    TEXIBQuery(TIBDatabase* database, bool withDataSource, TIBTransaction* transaction,
               QObject* owner = nullptr);
    virtual ~TEXIBQuery();
    TEXIBQuery(const TEXIBQuery&) = delete;
    TEXIBQuery& operator=(const TEXIBQuery&) = delete;

    TIBDatabase* Database() const { return database_; }
    TDataSource* DataSource() const { return dataSource_.get(); }
    TIBQueryEx* Query() const { return query_.get(); }
    TIBSQL* SavepointSQL() const { return savepointSQL_.get(); }
    TIBTransaction* Transaction() const { return transaction_; }
    bool SharedTransaction() const { return sharedTransaction_; }

    // Raises the layer's error when the query has no parameter of that name.
    TParam& ParamByName(const QString& name);
    bool HasDataSource() const { return dataSource_ != nullptr; }
    void SetDataSource(bool withDataSource);

    // With wholeTransaction the query's transaction is started, committed or rolled back (each
    // only when that makes sense for its state); else the named savepoint is set, released or
    // rolled back to, on the query's active transaction.
    void StartTransaction(const QString& savepointName, bool wholeTransaction);
    void Commit(const QString& savepointName, bool wholeTransaction);
    void Rollback(const QString& savepointName, bool wholeTransaction);

    // One named savepoint held open across a window's steps (a card's changes of its parts):
    // set once, released by the write that follows it, or rolled back to. The flag tells whether
    // the window believes it open.
    bool SavepointSet() const { return savepointSet_; }
    // Sets the savepoint unless it is set already; a failure raises and leaves the flag clear.
    void SetSavepoint(const QString& savepointName);
    // Runs the write and releases the savepoint. On a database error the work is taken back to
    // the savepoint and its flag cleared before `report` shows the error; false then.
    bool WriteUnderSavepoint(const std::function<void()>& write,
                             const std::function<void(const EIBError&)>& report);
    // Rolls back to the savepoint; the flag is cleared first, so that a failing rollback leaves
    // no savepoint believed open, and its error is not raised (the one that led here counts).
    void DropSavepoint();
    // The transaction ended with the savepoint in it.
    void ForgetSavepoint() { savepointSet_ = false; }

private:
    void executeSavepoint(const QString& text);

    TIBDatabase* database_;
    std::unique_ptr<TDataSource> dataSource_;
    std::unique_ptr<TIBQueryEx> query_;
    std::unique_ptr<TIBSQL> savepointSQL_;
    TIBTransaction* transaction_ = nullptr;
    bool sharedTransaction_ = false;
    std::unique_ptr<TIBTransaction> ownTransaction_;
    QString savepointName_;
    bool savepointSet_ = false;
};

// The data holder of a window.
class TLocalDataModule {
public:
    // A holder on a database (required); the transaction, when given, is shared and not owned.
    TLocalDataModule(TIBDatabase* database, TIBTransaction* transaction, QObject* owner);
    // A holder without a database: its settings can live in the registry only.
    explicit TLocalDataModule(QObject* owner);
    virtual ~TLocalDataModule();
    TLocalDataModule(const TLocalDataModule&) = delete;
    TLocalDataModule& operator=(const TLocalDataModule&) = delete;

    // The storage kinds.
    static constexpr std::int32_t skDatabase = 0;
    static constexpr std::int32_t skRegistryOnly = 2;

    // The wait-cursor setting that queries made with cursor mode 0 take.
    bool WaitCursorDefault = true;

    std::int32_t StorageKind() const { return storageKind_; }
    QObject* Owner() const { return owner_; }
    TIBDatabase* Database() const { return database_; }
    bool OwnsTransaction() const { return ownsTransaction_; }
    std::int32_t QueryCounter() const { return queryCounter_; }
    std::int32_t QueryCount() const { return std::int32_t(queries_.size()); }

    // The shared transaction, made on first use (default parameters) when none was given.
    TIBTransaction* GetTransaction();
    // Raises EListError for an index outside the list.
    TEXIBQuery* GetQuery(std::int32_t index) const;
    // Makes count queries, each on the holder's transaction or on its own; cursor mode 0 takes
    // WaitCursorDefault, 1 shows the wait cursor, any other shows none. Answers the index of the
    // last query made, 0 when none was.
    std::int32_t CreateQueries(std::int32_t count, bool withDataSource, bool onHolderTransaction,
                               std::int32_t cursorMode);
    TEXIBQuery* AddQuery(bool withDataSource, bool onHolderTransaction, std::int32_t cursorMode);
    void ClearQueries();
    void DeleteQuery(std::int32_t index);
    // The query must be one of the holder's (else EListError, nothing freed).
    void RemoveQuery(TEXIBQuery* query);
    std::int32_t IndexOfQuery(const TEXIBQuery* query) const;

    // The default raise procedure: raises the general exception with the message.
    [[noreturn]] void RaiseError(const QString& message);

private:
    void checkIndex(std::int32_t index) const;

    std::int32_t storageKind_;
    QObject* owner_;
    TIBDatabase* database_ = nullptr;
    bool ownsTransaction_ = false;
    TIBTransaction* transaction_ = nullptr;
    std::int32_t queryCounter_ = 0;
    std::vector<std::unique_ptr<TEXIBQuery>> queries_;
};

// Turns a message into an exception for the error handler that is not to show it itself.
using TDatabaseErrorRaiseProc = std::function<void(const QString& message)>;

// The application's handler of database errors: the error, the caller code (a window code,
// written to the error log), the owner control of message boxes (may be null), the raise
// procedure and whether to show the message; answers true when the caller may repeat its work.
using TDatabaseErrorEvent = std::function<bool(const EIBError& error, std::int32_t callerCode,
                                               QObject* owner,
                                               const TDatabaseErrorRaiseProc& raiseProc,
                                               bool showMessage)>;

// Empty until the application installs its handler.
extern TDatabaseErrorEvent DatabaseErrorHandler;

// A caller code names the window in its low 16 bits; any of bits 16 to 19 says that the failed
// statement was a write the user asked for, and a refusal of it is then told as a refused
// operation rather than as information the user may not read. Every write of a window passes
// the code of its write, the window's own code marked so.
inline constexpr std::int32_t kWriteOperationBits = 0xF0000;
constexpr std::int32_t WriteOperationCode(std::int32_t windowCode)
{
    return (windowCode & kWriteOperationBits) ? windowCode : windowCode | 0x10000;
}
constexpr bool IsWriteOperation(std::int32_t callerCode) { return (callerCode & kWriteOperationBits) != 0; }

// Hands a database error to the installed handler (with the holder's RaiseError when no raise
// procedure is given) and answers its result. Without a handler: shows the message with the
// error icon and answers false, or, with showMessage clear, raises a copy of the error.
bool ProcessDatabaseError(TLocalDataModule* dataModule, const EIBError& error,
                          std::int32_t callerCode, QObject* owner,
                          const TDatabaseErrorRaiseProc& raiseProc, bool showMessage);
