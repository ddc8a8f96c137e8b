#pragma once
// What a register test changes of the application for its window: no confirmation before a
// deletion, and the database errors collected as "<caller code in hex> <message>" instead of
// shown; End gives the confirmation and the handler back.
#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/IBError.h"
#include "shell/ApplicationSettings.h"

#include <QStringList>

#include <cstdint>

namespace testsupport {

class TCollectedDatabaseErrors {
public:
    void Begin(QStringList& errors)
    {
        confirmDelete_ = GetApplicationSettings().Confirmations.DeleteRecord;
        GetApplicationSettings().Confirmations.DeleteRecord = false;
        savedHandler_ = DatabaseErrorHandler;
        DatabaseErrorHandler = [&errors](const EIBError& e, std::int32_t code, QObject*, const TDatabaseErrorRaiseProc&, bool) {
            errors << QStringLiteral("%1 %2").arg(code, 0, 16).arg(e.Message());
            return false;
        };
    }
    void End()
    {
        DatabaseErrorHandler = savedHandler_;
        GetApplicationSettings().Confirmations.DeleteRecord = confirmDelete_;
    }

private:
    TDatabaseErrorEvent savedHandler_;
    bool confirmDelete_ = true;
};

} // namespace testsupport
