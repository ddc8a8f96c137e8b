#pragma once
// The database error of the access layer: what the Firebird client reported (SQL code, the gds
// codes of the status vector, the interpreted message), and the few classes of error that the
// error handling of the windows tells apart.
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Firebird {
class IStatus;
}

extern const ResourceString _strIBDatabaseNotAssigned;
extern const ResourceString _strIBDatabaseClosed;
extern const ResourceString _strIBDatabaseOpen;
extern const ResourceString _strIBTransactionNotAssigned;
extern const ResourceString _strIBTransactionNotActive;
extern const ResourceString _strIBTransactionActive;
extern const ResourceString _strIBTransactionOtherDatabase;
extern const ResourceString _strIBInvalidTPBParameter;
extern const ResourceString _strIBInvalidDPBParameter;
extern const ResourceString _strIBFieldNotFound;
extern const ResourceString _strIBParamNotFound;
extern const ResourceString _strIBFieldIndexOutOfRange;
extern const ResourceString _strIBNoCurrentRecord;
extern const ResourceString _strIBQueryClosed;
extern const ResourceString _strIBEmptySQL;
extern const ResourceString _strIBConversionError;
extern const ResourceString _strIBRefreshMismatch;
extern const ResourceString _strIBEventsNoDatabase;

class EIBError : public Exception {
public:
    // gdsCodes: every gds code of the status vector in order; the first is the IBErrorCode.
    // arguments: the text arguments of the codes in order (an I/O error's operation and file);
    // systemError: the operating system's error number the engine reported (errno), or 0.
    EIBError(int sqlCode, int ibErrorCode, const QString& message, QList<int> gdsCodes = {},
             QStringList arguments = {}, int systemError = 0);

    int SQLCode() const noexcept { return sqlCode_; }
    int IBErrorCode() const noexcept { return ibErrorCode_; }
    const QList<int>& GdsCodes() const noexcept { return gdsCodes_; }
    bool HasGdsCode(int code) const { return gdsCodes_.contains(code); }
    const QStringList& Arguments() const noexcept { return arguments_; }
    int SystemError() const noexcept { return systemError_; }

private:
    int sqlCode_;
    int ibErrorCode_;
    QList<int> gdsCodes_;
    QStringList arguments_;
    int systemError_;
};

namespace ibx {

// Gds codes the error handling looks at.
enum : int {
    gdsDeadlock = 335544336,
    gdsLockConflict = 335544345,
    gdsNoPrivilege = 335544352,
    gdsUpdateConflict = 335544451,
    gdsReadConflict = 335545096,
    gdsForeignKey = 335544466,
    gdsLogin = 335544472,
    gdsBadDatabaseFormat = 335544323,
    gdsIOError = 335544344,
    gdsInternalMessage = 335544382,
    gdsObsoleteMetadata = 335544356,
};

// Raises the EIBError that a failed client call left in the status.
[[noreturn]] void RaiseStatusError(const Firebird::IStatus* status);
// Raises an EIBError of the layer itself (no engine code).
[[noreturn]] void RaiseClientError(const QString& message);

}

// A record held by another transaction: a table lock conflict, or an update conflict on the
// row (the engine reports a row edited or locked elsewhere as a deadlock with update conflict;
// a row read WITH LOCK that another transaction changed, as a deadlock with read conflict).
bool IsLockConflict(const EIBError& e);
bool IsNoPrivilege(const EIBError& e);
bool IsForeignKeyViolation(const EIBError& e);
// The connection to the database is lost.
bool IsNetworkError(const EIBError& e);
// The engine refused to run a statement prepared before an object under its plan changed: an index
// made inactive or dropped since ("index unexpectedly deleted", an internal message of its own),
// or metadata gone out of date. The same text prepared anew runs.
bool RefusesObsoletePlan(const EIBError& e);
