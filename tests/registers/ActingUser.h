#pragma once
// The user a connection's next transactions run as, signed in by a transaction committed at once.
#include "platform/IBDatabase.h"
#include "support/SchemaTestDatabase.h"

#include <QVariant>

namespace registertest {

inline void ActAs(TIBDatabase& database, const QVariant& user, bool fullRights)
{
    auto tr = dbtest::StartTransaction(database);
    dbtest::SignInAs(*tr, user, fullRights);
    tr->Commit();
}

} // namespace registertest
