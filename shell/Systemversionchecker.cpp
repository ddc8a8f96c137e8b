#include "shell/Systemversionchecker.h"

#include "platform/IBDatabase.h"
#include "platform/IBError.h"
#include "platform/IBField.h"
#include "platform/IBParam.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"

int CheckProgramUnitVersion(TIBDatabase* database, const QString& unitCode, int requiredVersion)
{
    if (!database || !database->Connected())
        return puvCheckFailed;
    TIBTransaction transaction(database);
    transaction.Params() = QStringList{QStringLiteral("read"), QStringLiteral("read_committed"),
                                       QStringLiteral("rec_version"), QStringLiteral("nowait")};
    TIBSQL query(database, &transaction);
    // Windows ask it as they open: the statement stays prepared on the connection.
    query.SetKeepPrepared(true);
    try {
        transaction.StartTransaction();
        query.SetSQLText(QStringLiteral(
            "SELECT UNIT_VERSION_NUM FROM SYS_PROGRAM_UNITS WHERE UNIT_SYS_CODE=:CODE"));
        query.ParamByName(QStringLiteral("CODE")).SetAsString(unitCode);
        query.ExecQuery();
        int answer = puvAbsent;
        if (!query.Eof()) {
            const int version = query.FieldByName(QStringLiteral("UNIT_VERSION_NUM")).AsInteger();
            answer = version == requiredVersion ? puvEqual
                   : version < requiredVersion  ? puvProgramNewer
                                                : puvProgramOlder;
        }
        query.Close();
        transaction.Commit();
        return answer;
    } catch (const EIBError& e) {
        if (transaction.Active()) {
            try {
                transaction.Rollback();
            } catch (...) {
            }
        }
        return IsNoPrivilege(e) ? puvNoPrivilege : puvCheckFailed;
    } catch (...) {
        if (transaction.Active()) {
            try {
                transaction.Rollback();
            } catch (...) {
            }
        }
        return puvCheckFailed;
    }
}
