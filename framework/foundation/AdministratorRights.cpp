/*
 * Asks the database through a system function whether the connected user has full rights, and
 * treats a database error as a no.
 */
#include "framework/foundation/AdministratorRights.h"

#include "platform/IBDatabase.h"
#include "platform/IBError.h"
#include "platform/IBField.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"

bool CurrentUserHasFullRights(TIBDatabase* database)
{
    if (!database || !database->Connected())
        return false;
    try {
        TIBTransaction read(database);
        // Read only, and nowait so that the question never hangs on a lock.
        read.Params() = QStringList{QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                                    QStringLiteral("nowait"), QStringLiteral("read")};
        read.StartTransaction();
        TIBSQL q(database, &read);
        q.SetSQLText(QStringLiteral("SELECT SYS$CURRENTUSERHASFULLRIGHTS() FROM RDB$DATABASE"));
        q.ExecQuery();
        // Only a row holding 1 counts; no row, null or another number means no.
        const bool full = !q.Eof() && !q.Fields(0).IsNull() && q.Fields(0).AsInteger() == 1;
        q.Close();
        read.Commit();
        return full;
    } catch (const EIBError&) {
        // Other exception types pass through to the caller.
        return false;
    }
}
