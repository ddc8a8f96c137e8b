/*
 * Settles whether a card may close before its entries are checked, and ends the store step in a
 * fixed order: properties, held number, commit.
 */
#include "appeals/card/RegisteredCardClosing.h"

#include "framework/forms/DBExtForm.h"
#include "framework/forms/TypedChanges.h"
#include "framework/foundation/FreeNumberReservation.h"
#include "platform/IBTransaction.h"
#include "properties/AddPropertiesPage.h"
#include "shell/Cardclosing.h"

namespace rz::cards {

std::optional<bool> DecideRegisteredCardClose(TDBExtForm& card, bool refused, bool storesNothing, bool written,
                                              const std::function<void()>& drop)
{
    if (refused)
        return true;
    const bool accepted = card.ExecResult == 1;
    // The answer is kept in accepted first; resetting to 2 means that a store step which fails
    // leaves no stale 1.
    card.ExecResult = 2;
    if (accepted && !storesNothing)
        return std::nullopt;
    if (!storesNothing && !ConfirmDiscardChanges(&card, written || TTypedChanges::Typed(&card)))
        return false;
    drop();
    return true;
}

bool StoreWithAddProperties(TAddPropertiesEditFrame* frame, const Variant& id, TFreeNumberReservation& number,
                            const Variant& journal, TIBTransaction* own)
{
    if (!SaveAddProperties(frame, id))
        return false;
    // Without an own transaction the caller still has to commit and to return the number.
    if (own) {
        number.GiveBackIn(own, journal);
        own->Commit();
    }
    return true;
}

} // namespace rz::cards
