#pragma once
// The stage rows a test writes as the database writes its own: past the triggers' check of the
// moves between stages, which the transaction's "RZ_SYSTEM_STAGES" context lifts.
#include "support/SchemaTestDatabase.h"

namespace tasktest {

// The statement with the check lifted for it alone.
inline void SystemWrite(TIBTransaction& tr, const QString& sql, const QVariantList& values)
{
    dbtest::Scalar(tr, QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'RZ_SYSTEM_STAGES', '1') FROM RDB$DATABASE"));
    dbtest::Scalar(tr, sql, values);
    dbtest::Scalar(tr, QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'RZ_SYSTEM_STAGES', NULL) FROM RDB$DATABASE"));
}

} // namespace tasktest
