#include "framework/foundation/DeadHolders.h"

#include "platform/IBDatabase.h"
#include "platform/IBError.h"
#include "platform/IBField.h"
#include "platform/IBParam.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"

#include <QElapsedTimer>
#include <QList>

#include <cerrno>
#include <csignal>

namespace {

// The engine runs inside every client's own process, so an attachment's server process is the
// client itself; another account's process answers EPERM and lives.
bool processRuns(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// Longer than the engine's wait before it looks for dead owners (DeadlockTimeout of the client's
// firebird.conf), so that the look is made.
const QString kNoticeWait = QStringLiteral("lock_timeout=3");

}

bool ReleaseDeadHolders(TIBDatabase* database, int intervalMs)
{
    if (!database || !database->Connected())
        return false;
    static QElapsedTimer sinceLastLook;
    if (intervalMs > 0 && sinceLastLook.isValid() && sinceLastLook.elapsed() < intervalMs)
        return false;
    sinceLastLook.start();
    QList<int> dead;
    try {
        TIBTransaction read(database);
        read.Params() = QStringList{QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                                    QStringLiteral("nowait"), QStringLiteral("read")};
        read.StartTransaction();
        TIBSQL q(database, &read);
        q.SetSQLText(QStringLiteral(
            "SELECT C.CONNECTION_ID, A.MON$SERVER_PID FROM SYS_CONNECTIONS C "
            "LEFT JOIN MON$ATTACHMENTS A ON A.MON$ATTACHMENT_ID = C.ATTACHMENT_ID "
            "WHERE C.DISCONNECT_TIME IS NULL AND C.ATTACHMENT_ID IS DISTINCT FROM CURRENT_CONNECTION"));
        q.ExecQuery();
        for (; !q.Eof(); q.Next()) {
            // An attachment the engine does not list is gone with its process.
            if (q.Fields(1).IsNull() || !processRuns(q.Fields(1).AsInt64()))
                dead << q.Fields(0).AsInteger();
        }
        q.Close();
        read.Commit();
    } catch (const EIBError&) {
        return false;
    }
    bool released = false;
    for (const int connection : dead) {
        try {
            TIBTransaction wait(database);
            wait.Params() = QStringList{QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                                        QStringLiteral("wait"), kNoticeWait};
            wait.StartTransaction();
            TIBSQL q(database, &wait);
            q.SetSQLText(QStringLiteral("SELECT CONNECTION_ID FROM SYS_CONNECTION_LOCKS WHERE CONNECTION_ID = :ID WITH LOCK"));
            q.ParamByName(QStringLiteral("ID")).SetAsInteger(connection);
            q.ExecQuery();
            q.Close();
            wait.Rollback();
            released = true;
        } catch (const EIBError&) {
        }
    }
    return released;
}
