#pragma once
// A card's hold on the row of its record: whoever may change the record locks the row in the
// card's transaction, so that no second card changes it meanwhile. A row that another card
// holds opens read-only with the lock message; without the right to lock it (the server's
// refusal) it opens read-only without one; any other error is shown and the card does not open.
// A holder whose process died is no holder: the card waits for the engine to let go of it.
#include "platform/Variants.h"

#include <QString>

#include <cstdint>
#include <functional>

class QObject;
class TEXIBQuery;
class TLocalDataModule;

enum class TRecordLock { Locked, ReadOnly, Failed };

// The statement locks the row by its :ID ("SELECT … WHERE …=:ID WITH LOCK"). The messages are
// shown over the owner and logged under the caller code; on a failure `undo` (the card's
// rollback) runs before the error is shown.
TRecordLock LockCardRecord(TEXIBQuery* query, const QString& lockStatement, const Variant& id,
                           TLocalDataModule* module, std::int32_t errorCode, QObject* owner,
                           const std::function<void()>& undo = {});

// The caption of a card that may change nothing of its record (it could not hold its row, or the
// user's rights allow no change): the card's own caption with a mark that says so, since the
// caption of an existing record reads as an edit. The cards show it through the base form's
// SetViewOnly.
QString ReadOnlyCardCaption(const QString& caption);
