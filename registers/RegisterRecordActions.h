#pragma once
// The record actions a documents register shares with its twins, each register naming its table,
// key, list statement and the caller codes of its errors: the deletion of the chosen documents
// after one check of their existence and delete rights, the row lock of a document opened in its
// card and the end of the work transaction.
//
// Guarantees: the ids reach the statements only as integers and an empty list runs nothing; the
// DELETE is never run without its condition; every refusal rolls the work transaction back, so no
// lock and no open transaction outlives the command that refused. Database errors go to the
// register's data holder with the register's codes, shown over the register.
#include "framework/foundation/Windowservice.h"
#include "platform/Variants.h"

#include <QString>

#include <cstdint>
#include <functional>

class EIBError;
class QWidget;
class TEXIBQuery;
class TIBQuery;
class TLocalDataModule;

namespace rz::lookups {

struct TRegisterRecordDescription {
    QString Table;                  // the documents' table: "OUTGOING_DOCUMENTS"
    QString KeyField;               // its key: "OUTGOING_DOC_ID"
    QString ListKeyField;           // the key in the register's list statement: "D.OUTGOING_DOC_ID"
    std::int32_t CheckCode = 0;     // the deletion check
    std::int32_t AddCode = 0;       // the journal parameters, the insert and its commit
    std::int32_t EditCode = 0;      // the lock, the full record, the update and its commit
    std::int32_t DeleteCode = 0;    // the DELETE and its commit
};

// The outcome of a row lock.
enum class TRowLock {
    Taken,        // the row is locked until the work transaction ends
    Conflict,     // another user holds it: told, the card opens read-only
    NoPrivilege,  // no right to lock it: nothing told, registering and editing withdrawn
    Failed        // any other error: told, rolled back, the command ends
};

class TRegisterRecordActions {
public:
    TRegisterRecordActions(QWidget& window, TRegisterRecordDescription description);

    TLocalDataModule* DataModule = nullptr;
    // The register's work query with its write transaction that never waits on a lock.
    TEXIBQuery* ServiceQuery = nullptr;
    // The register's list statement over the given fields with the given extra condition,
    // without its filter conditions and order, and the values of its parameters.
    std::function<QString(const QString& fields, const QString& extra)> ListStatement;
    std::function<void(TIBQuery& query)> ListParams;
    // Re-reads the register's list from the start.
    std::function<void()> Refresh;

    const TRegisterRecordDescription& Description() const { return description_; }

    // Deletes the documents whose ids are listed (several: the plural messages) after the
    // confirmation the user's settings ask for; true when the DELETE ran and was committed.
    bool Delete(const QString& ids, bool several);
    // Locks the document's row for the card.
    TRowLock Lock(const Variant& id);
    // Commits the work transaction; a database error is told with code, rolled back, false.
    bool Commit(std::int32_t code);
    // Ends the work transaction without keeping anything (its query closed).
    void Rollback();
    // Tells a refusal over the register (with the error icon unless another is given) and rolls
    // the work transaction back.
    void Refuse(const QString& message, unsigned icon = MB_ICONERROR);
    // Tells a database error of the work query with code and rolls the work transaction back.
    void Fail(const EIBError& error, std::int32_t code);

private:
    QWidget& window_;
    TRegisterRecordDescription description_;
};

} // namespace rz::lookups
