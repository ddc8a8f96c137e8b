#pragma once
// What a test changes of the application for its window: the database errors collected instead
// of shown, and for a register no confirmation before a deletion; End (or the destructor) gives
// the handler and the confirmation back.
#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/IBError.h"
#include "shell/ApplicationSettings.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <utility>

namespace testsupport {

class TCollectedDatabaseErrors {
public:
    // What one error leaves behind: the error, the caller's code, and whether it would be shown.
    using TRecord = std::function<void(const EIBError&, std::int32_t, bool)>;

    TCollectedDatabaseErrors() = default;
    TCollectedDatabaseErrors(const TCollectedDatabaseErrors&) = delete;
    TCollectedDatabaseErrors& operator=(const TCollectedDatabaseErrors&) = delete;
    ~TCollectedDatabaseErrors() { End(); }

    // A register window's set-up: deletions unconfirmed, errors as "<caller code in hex> <message>".
    void Begin(QStringList& errors)
    {
        WithoutDeleteConfirmation();
        Collect(errors);
    }

    void Collect(QStringList& errors)
    {
        Collect([&errors](const EIBError& e, std::int32_t code, bool) {
            errors << QStringLiteral("%1 %2").arg(code, 0, 16).arg(e.Message());
        });
    }
    void Collect(QList<QPair<std::int32_t, QString>>& errors)
    {
        Collect([&errors](const EIBError& e, std::int32_t code, bool) { errors << qMakePair(code, e.Message()); });
    }
    void Collect(QList<std::int32_t>& codes)
    {
        Collect([&codes](const EIBError&, std::int32_t code, bool) { codes << code; });
    }
    void Collect(TRecord record)
    {
        if (!collecting_)
            savedHandler_ = DatabaseErrorHandler;
        collecting_ = true;
        DatabaseErrorHandler = [record = std::move(record)](const EIBError& e, std::int32_t code, QObject*,
                                                            const TDatabaseErrorRaiseProc&, bool show) {
            record(e, code, show);
            return false;
        };
    }

    void WithoutDeleteConfirmation()
    {
        if (!confirmTaken_)
            confirmDelete_ = GetApplicationSettings().Confirmations.DeleteRecord;
        confirmTaken_ = true;
        GetApplicationSettings().Confirmations.DeleteRecord = false;
    }

    void End()
    {
        if (collecting_)
            DatabaseErrorHandler = savedHandler_;
        if (confirmTaken_)
            GetApplicationSettings().Confirmations.DeleteRecord = confirmDelete_;
        collecting_ = confirmTaken_ = false;
    }

private:
    TDatabaseErrorEvent savedHandler_;
    bool collecting_ = false;
    bool confirmTaken_ = false;
    bool confirmDelete_ = true;
};

} // namespace testsupport
